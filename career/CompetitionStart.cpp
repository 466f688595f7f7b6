// A domestic competition's new season: last season's places carried over
// between paired divisions, the team list shuffled, the league schedule
// drawn up, the user's board saying what it expects, and a fresh table.
#include "career/CareerProblems.h"
#include "career/News.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Fixture.h"
#include "world/GameRand.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr int BOARD_NEWS_DAYS_AHEAD = 3;

// The teams in use: the number of teams, never more than the list holds.
int TeamsInList(const CCompetition& c) { return std::clamp<int>(c.mi_numTeams, 0, CCompetition::MAX_TEAMS); }

// The name as stored, never read past its field.
std::string NameOf(const CCompetition& c) { return std::string(c.ms_name, strnlen(c.ms_name, sizeof c.ms_name)); }

bool ListsTeam(const CCompetition& c, int32_t teamId)
{
    const int n = TeamsInList(c);
    return std::find(c.mi_teamIds, c.mi_teamIds + n, teamId) != c.mi_teamIds + n;
}

// Writes the (sorted) table back as the team list: row i into entry i.
void WriteTableAsTeamList(CCompetition& c)
{
    const size_t rows = std::min<size_t>(c.mv_table.size(), CCompetition::MAX_TEAMS);
    for (size_t i = 0; i < rows; ++i)
        c.mi_teamIds[i] = c.mv_table[i].mi_teamId;
}

// A division can give up (or take) the team at a place when it has a table
// row and a team-list entry there.
bool HoldsPlace(const CCompetition& c, int place)
{
    return place >= 1 && place <= TeamsInList(c) && static_cast<size_t>(place) <= c.mv_table.size();
}

// The promoted and relegated clubs change places: each pair swaps the upper
// division's entry at `upper` with the lower division's at `lower`. Either
// all of a pair of divisions' exchanges happen or none: a missing division,
// or one smaller than the places named, keeps both lists as they are.
void ExchangePlaces(int32_t upperId, int32_t lowerId, std::initializer_list<std::pair<int, int>> places)
{
    CCompetition* upper = FindCompetition(upperId);
    CCompetition* lower = FindCompetition(lowerId);
    if (!upper || !lower) {
        AddCareerProblem("Promotion between competitions %d and %d skipped: competition %d is not in the world",
                         upperId, lowerId, upper ? lowerId : upperId);
        return;
    }
    for (const auto& [upperPlace, lowerPlace] : places) {
        if (!HoldsPlace(*upper, upperPlace) || !HoldsPlace(*lower, lowerPlace)) {
            AddCareerProblem("Promotion between competitions %d and %d skipped: places %d and %d are not both held "
                             "(%d and %d teams, %zu and %zu rows)",
                             upperId, lowerId, upperPlace, lowerPlace, upper->mi_numTeams, lower->mi_numTeams,
                             upper->mv_table.size(), lower->mv_table.size());
            return;
        }
    }
    for (const auto& [upperPlace, lowerPlace] : places)
        std::swap(upper->mi_teamIds[upperPlace - 1], lower->mi_teamIds[lowerPlace - 1]);
}

// A following competition takes over the division's list, entry by entry,
// over as many entries as it has table rows.
void CopyTeamList(int32_t fromId, int32_t toId)
{
    const CCompetition* from = FindCompetition(fromId);
    CCompetition* to = FindCompetition(toId);
    if (!from || !to) {
        AddCareerProblem("Competition %d cannot take the teams of competition %d: competition %d is not in the world",
                         toId, fromId, from ? toId : fromId);
        return;
    }
    const size_t entries = to->mv_table.size();
    if (entries > static_cast<size_t>(TeamsInList(*from))) {
        AddCareerProblem("Competition %d cannot take the teams of competition %d: %zu rows but only %d teams", toId,
                         fromId, entries, TeamsInList(*from));
        return;
    }
    std::copy(from->mi_teamIds, from->mi_teamIds + entries, to->mi_teamIds);
}

void SortAndWriteBack(int32_t competitionId)
{
    if (CCompetition* c = FindCompetition(competitionId)) {
        c->SortTable();
        WriteTableAsTeamList(*c);
    }
}

// The date `days` days after today, day by day through the months.
CDate DaysFromToday(int days)
{
    CDate date = CurrentDate();
    for (int i = 0; i < days; ++i)
        date.NextDay();
    return date;
}

} // namespace

void CCompetition::Start()
{
    mi_runSeason = CurrentDate().mi_seasonId;
    if (mi_state == 2)
        ApplyPromotionAndRelegation(); // it ran last season
    else
        mi_state = 2;
    mi_stage = mi_format == 1 ? 0 : -1;
    ShuffleTeams();
    BuildSchedule();

    mv_table.clear();
    mv_table.shrink_to_fit();
    const int n = TeamsInList(*this);
    for (int i = 0; i < n; ++i)
        mv_table.emplace_back(mi_teamIds[i], mi_id);
    std::fill(mi_knockout, mi_knockout + KNOCKOUT_SLOTS, -1);
}

void CCompetition::ShuffleTeams()
{
    const int n = TeamsInList(*this);
    if (n < 1)
        return;
    for (int i = 0; i < 3 * n; ++i) {
        const int first = GameRand() % n;
        const int second = GameRand() % n;
        std::swap(mi_teamIds[first], mi_teamIds[second]);
    }
}

void CCompetition::BuildSchedule()
{
    const int teams = TeamsInList(*this);
    if (mi_format == 1) {
        // An odd number of teams gets a bye slot: whoever meets it rests.
        int n = teams;
        int bye = 0;
        if (n % 2 == 1) {
            ++n;
            bye = n;
        }
        int rounds = 0;
        if (mi_roundRobinType == 0)
            rounds = n - 1;
        else if (mi_roundRobinType == 1)
            rounds = 2 * n - 2;
        rounds = std::max(rounds, 0);
        if (mv_rounds.size() < static_cast<size_t>(rounds)) {
            // A season without fixtures must not pass unnoticed: the line
            // goes to the trace and to the problem list.
            AddCareerProblem("Not enough round dates to generate schedule for competition %s (%d)", NameOf(*this).c_str(),
                             mi_id);
            return;
        }

        const int32_t season = CurrentDate().mi_seasonId;
        // The circle method: slot 1 stays put and the others turn one place
        // to the right each round, so every slot meets every other once in
        // n - 1 rounds; a double round robin simply goes round again, and as
        // n - 1 is odd the second time round has home and away reversed.
        std::vector<int> round(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            round[static_cast<size_t>(i)] = i + 1;
        std::vector<int32_t> missingClubs;
        for (int r = 0; r < rounds; ++r) {
            if (r > 0)
                std::rotate(round.begin() + 1, round.end() - 1, round.end());
            CDate matchDay = DayNumberToDate(mv_rounds[static_cast<size_t>(r)].mi_dayNumber, season);
            matchDay.mi_seasonId = season;
            std::vector<CFixture> roundFixtures;
            for (int k = 0; k < n / 2; ++k) {
                const int a = round[static_cast<size_t>(k)];
                const int b = round[static_cast<size_t>(n - 1 - k)];
                if (a == bye || b == bye)
                    continue;
                bool aAtHome = r % 2 == 1;
                // Competitions 6, 7 and 8 play the last pair of the second
                // round the other way round.
                if (bye == 0 && r == 1 && k == n / 2 - 1 && mi_id >= 6 && mi_id <= 8)
                    aAtHome = false;
                CFixture fixture;
                fixture.mi_homeId = mi_teamIds[(aAtHome ? a : b) - 1];
                fixture.mi_awayId = mi_teamIds[(aAtHome ? b : a) - 1];
                if (fixture.mi_homeId < 1 || fixture.mi_awayId < 1 || fixture.mi_homeId == fixture.mi_awayId) {
                    AddCareerProblem("Competition %d round %d: %d v %d is not a match between two clubs; not scheduled",
                                     mi_id, r + 1, fixture.mi_homeId, fixture.mi_awayId);
                    continue;
                }
                fixture.mi_competitionId = mi_id;
                fixture.mi_stage = FIXTURE_LEAGUE;
                fixture.mi_status = FIXTURE_SCHEDULED;
                if (mi_id < COMPID_TEST_RANKING) {
                    if (const CTeam* home = FindTeam(fixture.mi_homeId)) {
                        fixture.mi_groundId = home->mi_homeGroundId;
                    } else if (std::find(missingClubs.begin(), missingClubs.end(), fixture.mi_homeId) ==
                               missingClubs.end()) {
                        // Ground 0 leaves the choice to the match.
                        missingClubs.push_back(fixture.mi_homeId);
                        AddCareerProblem("Competition %d: club %d is not in the world; its home matches have no ground",
                                         mi_id, fixture.mi_homeId);
                    }
                }
                fixture.m_date = matchDay;
                fixture.mi_matchId = 0;
                roundFixtures.push_back(fixture);
            }
            // A ground an international already holds on one of a match's
            // days sends the match to a free ground of the country, not to
            // the ground of another side at home in the round.
            std::vector<int32_t> homeGrounds;
            for (const CFixture& f : roundFixtures)
                homeGrounds.push_back(f.mi_groundId);
            for (CFixture& fixture : roundFixtures) {
                fixture.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
                std::vector<int32_t> keptFor = homeGrounds;
                std::erase(keptFor, fixture.mi_groundId);
                BookFreeGround(fixture, keptFor);
                g_Fixtures.push_back(fixture);
            }
        }
    } else if (mi_format == 2) {
        return; // knockout only: its rounds are drawn later, and no board news
    }

    // The board tells the user what it expects of his club, once, from the
    // competition that speaks for its group of divisions.
    if (!g_pCalendar || mi_leadCompetition != mi_id)
        return;
    const int32_t userTeam = g_pCalendar->mi_userTeamId;
    if (userTeam < 1 || !ListsTeam(*this, userTeam))
        return;
    const int coachIndex = g_pCalendar->mi_userCoachIndex;
    if (coachIndex < 0 || static_cast<size_t>(coachIndex) >= g_UserCoaches.size()) {
        AddCareerProblem("Competition %d: user coach %d is not in the world; no board expectation news", mi_id,
                         coachIndex);
        return;
    }
    CNewsEvent event = MakeNewsEvent(NEWS_COACH_TARGETS, DaysFromToday(BOARD_NEWS_DAYS_AHEAD));
    event.mv_bindings = {{LINK_COMPETITION, mi_id}, {LINK_CLUB, userTeam}};
    event.mi_subject3 = GetBoardExpectation(userTeam);
    g_UserCoaches[static_cast<size_t>(coachIndex)].mv_pendingNews.push_back(event);
}

void CCompetition::ApplyPromotionAndRelegation()
{
    // Each top division, when it starts, sorts its own and its partners'
    // final tables into next season's team lists and swaps the clubs that go
    // up and down. The divisions are of fixed sizes: the places are fixed.
    switch (mi_id) {
    case 1:
        SortAndWriteBack(1);
        SortAndWriteBack(2);
        ExchangePlaces(1, 2, {{9, 1}, {8, 2}});
        break;
    case 3:
        SortAndWriteBack(3);
        SortAndWriteBack(4);
        ExchangePlaces(3, 4, {{9, 1}, {8, 2}, {7, 3}});
        break;
    case 21:
        for (int32_t id = 21; id <= 24; ++id)
            SortAndWriteBack(id);
        ExchangePlaces(21, 23, {{8, 1}});
        ExchangePlaces(22, 24, {{7, 1}});
        break;
    case 44:
        SortAndWriteBack(44);
        SortAndWriteBack(45);
        ExchangePlaces(44, 45, {{7, 1}});
        // The two divisions' other competitions keep the same clubs.
        CopyTeamList(44, 46);
        CopyTeamList(45, 47);
        CopyTeamList(44, 48);
        CopyTeamList(45, 49);
        break;
    default:
        break;
    }
}

int CCompetition::GetBoardExpectation(int32_t teamId) const
{
    // The board rates the club by its squad among the league's squads: in a
    // league of three or fewer it wants the title; otherwise a club in the
    // stronger half (or clear of the relegation fight) should finish in the
    // middle or respectably, the weakest should stay up.
    const int n = TeamsInList(*this);
    if (n <= 3)
        return 1;
    std::vector<float> ratings(static_cast<size_t>(n), 0.0f);
    int own = -1;
    for (int i = 0; i < n; ++i) {
        if (const CTeam* club = FindTeam(mi_teamIds[i]))
            ratings[static_cast<size_t>(i)] = club->GetAverageSkillSum();
        if (own < 0 && mi_teamIds[i] == teamId)
            own = i;
    }
    if (own < 0)
        return 4; // not in this league: nothing particular is expected
    // Rank from 1: the stronger squads, and equal ones listed earlier, go first.
    int rank = 1;
    for (int i = 0; i < n; ++i) {
        const float r = ratings[static_cast<size_t>(i)];
        const float mine = ratings[static_cast<size_t>(own)];
        if (r > mine || (r == mine && i < own))
            ++rank;
    }
    const int relegationPlaces = std::max<int>(mi_relegationPlaces, 0);
    if (relegationPlaces == 0)
        return rank <= (n + 1) / 2 ? 2 : 4;
    return rank > n - 2 * relegationPlaces ? 3 : 4;
}
