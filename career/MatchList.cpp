// The match filter and the fixtures-and-results rows (MatchList.h).
#include "career/MatchList.h"

#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <memory>

namespace {

bool ListAccepts(const std::vector<int32_t>& list, int32_t id)
{
    return list.empty() || std::find(list.begin(), list.end(), id) != list.end();
}

// Ids below this are domestic competitions with a record of their own.
constexpr int32_t FIRST_INTERNATIONAL_COMPETITION = 500;
// Two group tournaments and one more one-day competition of the
// international calendar whose fixtures are single days.
constexpr int32_t GROUP_TOURNAMENT_505 = 505;
constexpr int32_t GROUP_TOURNAMENT_507 = 507;
constexpr int32_t ONE_DAY_508 = 508;

// Only the calendar date of a day; the clock and the season fields mean
// nothing in a row.
CDate DayOnly(int32_t day, int32_t month, int32_t year)
{
    CDate date;
    date.mi_day = day;
    date.mi_month = month;
    date.mi_year = year;
    return date;
}

// The start advanced by days - 1 days. A match runs five days at the most,
// so a damaged length cannot keep the loop going.
CDate AfterDays(CDate start, int days)
{
    const int extra = std::min(days, MAX_MATCH_DAYS) - 1;
    for (int i = 0; i < extra; ++i)
        start.NextDay();
    return start;
}

// A multi-day format of more than one day lasts its length, anything else
// a day.
CDate EndOfFormat(const CDate& start, int matchType, int length)
{
    if (IsMultiDayType(matchType) && length > 1)
        return AfterDays(start, length);
    return start;
}

// Earlier than the current month, or than the current day of it.
bool BeforeThisMonth(const CDate& d, const CDate& today)
{
    return d.mi_year < today.mi_year || (d.mi_year == today.mi_year && d.mi_month < today.mi_month);
}
bool EarlierThisMonth(const CDate& d, const CDate& today)
{
    return d.mi_year == today.mi_year && d.mi_month == today.mi_month && d.mi_day < today.mi_day;
}

// Latest start day first.
bool StartsLater(const CMatchListRow& a, const CMatchListRow& b)
{
    if (a.m_start.mi_year != b.m_start.mi_year)
        return a.m_start.mi_year > b.m_start.mi_year;
    if (a.m_start.mi_month != b.m_start.mi_month)
        return a.m_start.mi_month > b.m_start.mi_month;
    return a.m_start.mi_day > b.m_start.mi_day;
}

void AddMatchRows(const CMatchFilter& filter, const std::vector<std::unique_ptr<CMatch>>& matches, int kind,
                  std::vector<CMatchListRow>& rows)
{
    for (const std::unique_ptr<CMatch>& match : matches) {
        if (!match)
            continue;
        const CMatch& m = *match;
        if (!filter.AcceptsCompetition(m.mi_competitionId) ||
            !(filter.AcceptsTeam(m.mi_homeId) || filter.AcceptsTeam(m.mi_awayId)) ||
            !filter.AcceptsSeason(m.mi_seasonId))
            continue;
        CMatchListRow row;
        row.mi_kind = kind;
        row.mi_matchId = m.mi_matchId;
        row.mi_firstTeamId = m.mi_homeId;
        row.mi_secondTeamId = m.mi_awayId;
        row.mi_competitionId = m.mi_competitionId;
        row.mi_groundId = m.mi_groundId;
        row.m_start = DayOnly(m.m_startDate.mi_day, m.m_startDate.mi_month, m.m_startDate.mi_year);
        row.m_end = MatchEndDate(m);
        rows.push_back(row);
    }
}

// The venue of a fixture: its own ground, or, when it names none, the home
// club's ground, where the match will be played.
int32_t FixtureGround(const CFixture& f)
{
    if (f.mi_groundId >= 1)
        return f.mi_groundId;
    if (f.mi_homeId >= FIRST_TEAM_ID) {
        if (const CTeam* club = FindTeam(f.mi_homeId))
            return club->mi_homeGroundId;
    }
    return f.mi_groundId;
}

void AddFixtureRows(const CMatchFilter& filter, const CDate* today, std::vector<CMatchListRow>& rows)
{
    for (size_t i = 0; i < g_Fixtures.size(); ++i) {
        const CFixture& f = g_Fixtures[i];
        if (!filter.AcceptsCompetition(f.mi_competitionId) ||
            !(filter.AcceptsTeam(f.mi_homeId) || filter.AcceptsTeam(f.mi_awayId)) ||
            !filter.AcceptsSeason(f.m_date.mi_seasonId))
            continue;
        // A fixture whose match exists is listed through the match.
        if (f.mi_status == FIXTURE_MATCH_CREATED)
            continue;
        const bool played = f.mi_status == FIXTURE_PLAYED;
        if (!played && today) {
            if (BeforeThisMonth(f.m_date, *today))
                continue;
            // A user side's match of an earlier day of this month still
            // waits for him.
            if (EarlierThisMonth(f.m_date, *today) && f.mi_status != FIXTURE_HUMAN_TODAY)
                continue;
        }
        CMatchListRow row;
        row.mi_kind = played ? MATCHROW_PLAYED_FIXTURE : MATCHROW_FIXTURE;
        if (played)
            row.mi_fixtureIndex = static_cast<int32_t>(i);
        row.mi_matchId = -1;
        row.mi_firstTeamId = f.mi_homeId;
        row.mi_secondTeamId = f.mi_awayId;
        row.mi_competitionId = f.mi_competitionId;
        row.mi_groundId = FixtureGround(f);
        row.m_start = DayOnly(f.m_date.mi_day, f.m_date.mi_month, f.m_date.mi_year);
        row.m_end = FixtureEndDate(f);
        rows.push_back(row);
    }
}

void Collect(const CMatchFilter& filter, std::vector<CMatchListRow>& rows, const CDate* today)
{
    rows.clear();
    AddMatchRows(filter, g_FinishedMatches, MATCHROW_FINISHED, rows);
    AddMatchRows(filter, g_LiveMatches, MATCHROW_LIVE, rows);
    AddFixtureRows(filter, today, rows);
    std::stable_sort(rows.begin(), rows.end(), StartsLater);
}

} // namespace

bool CMatchFilter::AcceptsCompetition(int32_t id) const
{
    return ListAccepts(mv_competitions, id);
}

bool CMatchFilter::AcceptsTeam(int32_t id) const
{
    return ListAccepts(mv_teams, id);
}

bool CMatchFilter::AcceptsSeason(int32_t id) const
{
    return ListAccepts(mv_seasons, id);
}

bool CIdListPair::AcceptsCompetition(int32_t id) const
{
    return ListAccepts(mv_competitions, id);
}

bool CIdListPair::AcceptsTeam(int32_t id) const
{
    return ListAccepts(mv_teams, id);
}

void OrderEarliestFirst(std::vector<CMatchListRow>& rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CMatchListRow& a, const CMatchListRow& b) { return StartsLater(b, a); });
}

CDate MatchEndDate(const CMatch& match)
{
    const CDate start = DayOnly(match.m_startDate.mi_day, match.m_startDate.mi_month, match.m_startDate.mi_year);
    return EndOfFormat(start, match.mi_matchType, match.mi_length);
}

CDate FixtureEndDate(const CFixture& fixture)
{
    const CDate start = DayOnly(fixture.m_date.mi_day, fixture.m_date.mi_month, fixture.m_date.mi_year);
    const int32_t id = fixture.mi_competitionId;
    if (id < FIRST_INTERNATIONAL_COMPETITION) {
        const CCompetition* c = FindCompetition(id);
        return c ? EndOfFormat(start, c->mi_matchType, c->mi_matchLength) : start;
    }
    switch (id) {
    case COMPID_TEST_RANKING:
        return AfterDays(start, 5);     // a Test
    case COMPID_ODI_RANKING:
        return start;                   // a one-day international
    case COMPID_TOUR_3DAY:
        return AfterDays(start, 3);
    case COMPID_TOUR_4DAY:
        return AfterDays(start, 4);
    case COMPID_TOUR_ONEDAY:
    case GROUP_TOURNAMENT_505:
    case GROUP_TOURNAMENT_507:
    case ONE_DAY_508:
    case COMPID_INT_T20:
        return start;
    default:
        // A series: odd ids play Tests, even ids one-day internationals.
        return id % 2 != 0 ? AfterDays(start, 5) : start;
    }
}

int FindFinishedMatchIndex(int32_t matchId)
{
    for (size_t i = 0; i < g_FinishedMatches.size(); ++i) {
        if (g_FinishedMatches[i] && g_FinishedMatches[i]->mi_matchId == matchId)
            return static_cast<int>(i);
    }
    return 0;
}

CMatch* FindFinishedMatch(int32_t matchId)
{
    for (const std::unique_ptr<CMatch>& match : g_FinishedMatches) {
        if (match && match->mi_matchId == matchId)
            return match.get();
    }
    return nullptr;
}

void CollectMatchListRows(CMatchFilter filter, std::vector<CMatchListRow>& rows)
{
    Collect(filter, rows, g_pCalendar ? &g_pCalendar->m_date : nullptr);
}

void CollectMatchListRows(const CMatchFilter& filter, std::vector<CMatchListRow>& rows, const CDate& today)
{
    Collect(filter, rows, &today);
}
