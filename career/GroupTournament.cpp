// Group tournaments of national sides: groups of four playing a round
// robin at their two grounds, then either a second round robin of the top
// two of each group (the Super Eight) or straight semi-finals, and a final.
// The tour that carries the tournament sets it up and moves it from stage
// to stage; the end of the day books every finished match here, which also
// plays the semi-finals into the final and closes the tournament.
//
// The world may not hold everything a step needs (a competition record, a
// group place, a round entry, a nation): that fixture, row or booking is
// left out and one problem line says why. A missing record never stands in
// for another.
#include "world/Competition.h"

#include "career/CareerProblems.h"
#include "career/Internationals.h"
#include "career/NationalSquads.h"
#include "career/News.h"
#include "career/ResultCodes.h"
#include "world/Calendar.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The first group tournament: its competition record holds the points that
// count whenever a tournament's own do not, and its id marks the rows of
// every second-stage table.
constexpr int32_t BASE_TOURNAMENT = 505;

// A team list holds at most this many of the tournament's members.
constexpr int MAX_LISTED_MEMBERS = 31;

// The nation coached by the human coach the calendar serves; 0 when there
// is none.
int32_t ServedNation()
{
    if (!g_pCalendar)
        return 0;
    const int32_t index = g_pCalendar->mi_userCoachIndex;
    if (index < 0 || static_cast<size_t>(index) >= g_UserCoaches.size())
        return 0;
    return g_UserCoaches[static_cast<size_t>(index)].m_coach.mi_countryId;
}

// The team in place `place` (from 1) of group `group` (from 1) as its table
// stands; -1 when the group or the place does not exist.
int32_t GroupPlace(const CGroupTournament& t, int group, int place)
{
    if (group < 1 || static_cast<size_t>(group) > t.mv_groups.size())
        return -1;
    const std::vector<CTableRow>& table = t.mv_groups[static_cast<size_t>(group - 1)].mv_table;
    if (place < 1 || static_cast<size_t>(place) > table.size())
        return -1;
    return table[static_cast<size_t>(place - 1)].mi_teamId;
}

// The team in place `place` (from 1) of the second-stage table; -1 when it
// has no such place.
int32_t OverallPlace(const CGroupTournament& t, int place)
{
    if (place < 1 || static_cast<size_t>(place) > t.mv_overallTable.size())
        return -1;
    return t.mv_overallTable[static_cast<size_t>(place - 1)].mi_teamId;
}

// Whether the team has a row in any group.
bool IsInAGroup(const CGroupTournament& t, int32_t team)
{
    for (const CTournamentGroup& group : t.mv_groups) {
        for (const CTableRow& row : group.mv_table) {
            if (row.mi_teamId == team)
                return true;
        }
    }
    return false;
}

// The first ground the host's grounds give, with some excluded.
int32_t FirstHostGround(int32_t host, const std::vector<int32_t>& excluded)
{
    const std::vector<int32_t> grounds = PickGroundsForCountry(host, excluded, 1);
    return grounds.empty() ? 1 : grounds.front();
}

// The day a round entry names: start day + the entry's offset, in a season.
CDate RoundDate(const CGroupTournament& t, const CCompetitionRound& round, int32_t season)
{
    // Both values come from the database; the calendar clamps the day.
    const int64_t day = std::clamp<int64_t>(static_cast<int64_t>(t.mi_startDay) + round.mi_dayNumber, -1, 366);
    CDate date = DayNumberToDate(static_cast<int>(day), season);
    date.mi_seasonId = CurrentDate().mi_seasonId;
    return date;
}

// Books one of the tournament's fixtures on the day of a round entry, or
// says in one problem line why it cannot. True when it joined the schedule.
bool BookFixture(const CGroupTournament& t, const std::string& what, int32_t home, int32_t away, int32_t ground,
                 const std::vector<CCompetitionRound>& rounds, int entry)
{
    char why[96] = "";
    if (entry < 0 || static_cast<size_t>(entry) >= rounds.size())
        std::snprintf(why, sizeof why, "there is no round entry %d", entry);
    else if (home < 1 || away < 1)
        std::snprintf(why, sizeof why, "a side is missing (%d v %d)", home, away);
    else if (home == away)
        std::snprintf(why, sizeof why, "team %d would meet itself", home);
    if (why[0] != '\0') {
        AddCareerProblem("Group tournament %d: no fixture for %s, %s", t.mi_id, what.c_str(), why);
        return false;
    }
    CFixture fixture;
    fixture.mi_homeId = home;
    fixture.mi_awayId = away;
    fixture.mi_competitionId = t.mi_id;
    fixture.mi_stage = FIXTURE_LEAGUE;
    fixture.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
    fixture.mi_status = FIXTURE_SCHEDULED;
    fixture.mi_groundId = ground;
    fixture.m_date = RoundDate(t, rounds[static_cast<size_t>(entry)], t.m_date.mi_seasonId);
    fixture.mi_matchId = 0;
    AddFixture(fixture);
    return true;
}

std::string FormatText(const char* format, int a, int b = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// A nation's news about its progress (qualified or out, through or out):
// the tournament and the nation, seen by every user coach from tomorrow.
void PostProgressNews(int32_t newsType, int32_t tournamentId, int32_t nation)
{
    CNewsEvent event = MakeNewsEvent(newsType, TomorrowsDate());
    event.mv_bindings = {{LINK_COMPETITION, tournamentId}, {LINK_NATION, nation}};
    event.mi_subject2 = tournamentId;
    event.mi_team1 = nation;
    CNews::PostEvent(event);
}

// One side's share of a table booking.
struct SideResult {
    int32_t battingBonus;
    int32_t bowlingBonus;
    int32_t runsFor;
    int32_t ballsFaced;
    int32_t runsAgainst;
    int32_t ballsBowled;
};

// Books a result into one row: counters, the four runs, bonus counters and
// points from the given competition record; a no-result only adds the runs
// and balls.
void BookRow(CTableRow& row, const CCompetition& points, int32_t kind, bool won, const SideResult& side)
{
    row.mi_runsFor += side.runsFor;
    row.mi_ballsFaced += side.ballsFaced;
    row.mi_runsAgainst += side.runsAgainst;
    row.mi_ballsBowled += side.ballsBowled;
    if (kind == KIND_NO_RESULT)
        return;
    row.mi_battingBonus += side.battingBonus;
    row.mi_bowlingBonus += side.bowlingBonus;
    const int32_t bonus = side.battingBonus + side.bowlingBonus;
    if (HasWinner(kind)) {
        if (won) {
            ++row.mi_wins;
            row.CountRunsAfterWin();
            row.mi_points += points.mi_winPoints + bonus;
        } else {
            ++row.mi_losses;
            row.CountRunsAfterLoss();
            row.mi_points += points.mi_lossPoints + bonus;
        }
    } else if (kind == KIND_TIED) {
        ++row.mi_ties;
        row.CountRunsAfterNoDecision();
        row.mi_points += points.mi_tiePoints + bonus;
    } else {
        ++row.mi_draws;
        row.CountRunsAfterNoDecision();
        row.mi_points += points.mi_drawPoints + bonus;
    }
}

// Orders a table by points, then net run rate, each higher first.
void SortByPointsAndRunRate(std::vector<CTableRow>& table)
{
    for (CTableRow& row : table)
        row.ComputeNetRunRate();
    std::stable_sort(table.begin(), table.end(), [](const CTableRow& a, const CTableRow& b) {
        if (a.mi_points != b.mi_points)
            return a.mi_points > b.mi_points;
        return a.mf_netRunRate > b.mf_netRunRate;
    });
}

// A nation's coach records the result and its job security moves, against
// the opponent's rating.
void BookMemberResult(int32_t tournamentId, int32_t nationId, int coachCode, int securityCode, float opponentRating)
{
    CCountry* nation = FindCountry(nationId);
    if (!nation) {
        AddCareerProblem("Group tournament %d: nation %d is not in the world; no coach record or job security",
                         tournamentId, nationId);
        return;
    }
    BookNationResult(nation, coachCode, securityCode, opponentRating, "Group tournament", tournamentId);
}

float ElevenRating(int32_t nationId)
{
    const CCountry* nation = FindCountry(nationId);
    return nation ? nation->GetElevenRating() : 0.0f;
}

} // namespace

void CGroupTournament::ClearResults()
{
    for (CTournamentGroup& group : mv_groups)
        group.mv_table.clear();
    mv_overallTable.clear();
    std::fill(std::begin(mi_semiFinalists), std::end(mi_semiFinalists), -1);
    std::fill(std::begin(mi_finalists), std::end(mi_finalists), -1);
    mi_stage = 1;
}

void CGroupTournament::Setup()
{
    // The tournament's own record takes its team list and its history and
    // gives its home winners' points; 505's gives every other result's.
    // Without them nothing is made, and the flag tells the caller so.
    CCompetition* own = FindCompetition(mi_id);
    if (!own || !FindCompetition(BASE_TOURNAMENT)) {
        AddCareerProblem("Group tournament %d: competition %d is not in the world; the tournament is not set up", mi_id,
                         own ? BASE_TOURNAMENT : mi_id);
        mb_setUp = 0;
        return;
    }

    // 1. A fresh start.
    const CDate& today = CurrentDate();
    mb_setUp = 1;
    mi_stage = 1;
    m_date.mi_year = today.mi_year;
    m_date.mi_seasonId = today.mi_seasonId;
    std::fill(std::begin(mi_semiFinalists), std::end(mi_semiFinalists), 0);
    std::fill(std::begin(mi_finalists), std::end(mi_finalists), 0);
    mi_champion = 0;
    mi_runnerUp = 0;
    std::fill(std::begin(mi_furtherPlaces), std::end(mi_furtherPlaces), 0);

    // 2. Each group plays at two of the host's grounds: the first groups
    // take the first grounds and the last ones, working inwards.
    const size_t groupCount = mv_groups.size();
    const std::vector<int32_t> grounds = PickGroundsForCountry(mi_host, {}, static_cast<int>(2 * groupCount));
    for (size_t i = 0; i < groupCount && grounds.size() == 2 * groupCount; ++i) {
        CTournamentGroup& group = mv_groups[i];
        group.mi_ground1Id = grounds[i];
        group.mi_ground2Id = grounds[2 * groupCount - 1 - i];
        group.mi_firstGroundId = group.mi_ground1Id;
    }

    // 3. The members, each into the group its source names.
    for (const CGroupMemberSource& source : mv_memberSources) {
        if (source.mi_group < 1 || static_cast<size_t>(source.mi_group) > groupCount) {
            AddCareerProblem("Group tournament %d: a member source names group %d of %zu; no row", mi_id,
                             source.mi_group, groupCount);
            continue;
        }
        std::string why;
        const int32_t team = MemberSourceTeam(source, why);
        if (team < 1) {
            AddCareerProblem("Group tournament %d: no row in group %d, %s", mi_id, source.mi_group, why.c_str());
            continue;
        }
        mv_groups[static_cast<size_t>(source.mi_group - 1)].mv_table.emplace_back(team, mi_id);
    }

    // 4. The served coach's nation learns its group.
    const int32_t served = ServedNation();
    for (const CTournamentGroup& group : mv_groups) {
        if (served < 1)
            break;
        for (const CTableRow& row : group.mv_table) {
            if (row.mi_teamId != served)
                continue;
            CNewsEvent event = MakeNewsEvent(NEWS_INTERNATIONAL_GROUP, TomorrowsDate());
            event.mv_bindings = {{LINK_COMPETITION, mi_id}};
            // The other members, in row order, in value fields 7, 8 and 5.
            int32_t* others[] = {&event.mi_team1, &event.mi_team2, &event.mi_subject1};
            size_t named = 0;
            for (const CTableRow& other : group.mv_table) {
                if (&other == &row)
                    continue;
                event.mv_bindings.push_back({LINK_NATION, other.mi_teamId});
                if (named < std::size(others))
                    *others[named++] = other.mi_teamId;
            }
            event.mi_number2 = served;
            event.mi_subject2 = mi_id;
            CNews::PostEvent(event);
        }
    }

    // 5. The group matches: over three matchdays every pair meets once,
    // two matches a day, one at each of the group's grounds (0 v 2 and
    // 1 v 3; 0 v 3 and 2 v 1; 0 v 1 and 3 v 2). Each matchday takes two
    // round entries; an entry left without a partner gets no match.
    for (size_t g = 0; g < groupCount; ++g) {
        const CTournamentGroup& group = mv_groups[g];
        const size_t entries = group.mv_rounds.size();
        if (entries % 2 != 0)
            AddCareerProblem("Group tournament %d: group %zu has %zu round entries; the last one, without a "
                             "partner, gets no match",
                             mi_id, g + 1, entries);
        auto rowTeam = [&group](int row) {
            const size_t r = static_cast<size_t>(row);
            return r < group.mv_table.size() ? group.mv_table[r].mi_teamId : -1;
        };
        int x = 2, y = 1, z = 3;
        for (size_t day = 0; day < entries / 2; ++day) {
            const int first = static_cast<int>(2 * day);
            mi_year = RoundDate(*this, group.mv_rounds[static_cast<size_t>(first)], m_date.mi_seasonId).mi_year;
            const std::string what =
                FormatText("group %d, matchday %d", static_cast<int>(g + 1), static_cast<int>(day + 1));
            BookFixture(*this, what, rowTeam(0), rowTeam(x), group.mi_ground1Id, group.mv_rounds, first);
            BookFixture(*this, what, rowTeam(y), rowTeam(z), group.mi_ground2Id, group.mv_rounds, first + 1);
            const int oldX = x;
            x = z;
            z = y;
            y = oldX;
        }
    }

    // 6. The start news, on the day before the first matches.
    CDate start = today;
    for (int day = 1; day < std::min(mi_startDay, 366); ++day)
        start.NextDay();
    CNewsEvent event = MakeNewsEvent(NEWS_INTERNATIONAL_TOURNAMENT_START, start);
    event.mv_bindings = {{LINK_COMPETITION, mi_id}, {LINK_NATION, mi_host}};
    event.mi_subject2 = mi_id;
    CNews::PostEvent(event);

    // 7. The competition's team list: the members, group by group.
    int listed = 0;
    int members = 0;
    for (const CTournamentGroup& group : mv_groups) {
        for (const CTableRow& row : group.mv_table) {
            ++members;
            if (listed < MAX_LISTED_MEMBERS)
                own->mi_teamIds[listed++] = row.mi_teamId;
        }
    }
    own->mi_numTeams = listed;
    if (members > listed)
        AddCareerProblem("Group tournament %d: %d members, its team list keeps the first %d", mi_id, members, listed);
}

void CGroupTournament::AssignSquadTypes()
{
    // Every member names a one-day squad for the tournament: the computer
    // at once, a human coach when asked.
    int32_t squadType = SQUAD_GROUP_ONE_DAY;
    if (mi_id == 506)
        squadType = SQUAD_GROUP_ONE_DAY_506;
    else if (mi_id == 507)
        squadType = SQUAD_GROUP_ONE_DAY_507;
    const size_t groups = std::min(static_cast<size_t>(std::max(mi_numGroups, 0)), mv_groups.size());
    for (size_t g = 0; g < groups; ++g) {
        for (const CTableRow& row : mv_groups[g].mv_table) {
            CCountry* nation = FindCountry(row.mi_teamId);
            if (!nation) {
                AddCareerProblem("Group tournament %d: member %d is not a nation in the world; it names no squad",
                                 mi_id, row.mi_teamId);
                continue;
            }
            nation->SetRequestedSquadType(squadType);
            if (nation->mb_humanManaged)
                RequestNationalSquad(nation->mi_id, mi_id, mi_host, 2);
            else
                nation->AutoSelectOneDaySquad(0);
        }
    }
}

void CGroupTournament::MakeSuperEight()
{
    // 1. The groups' final order.
    mi_stage = 2;
    const std::vector<int32_t> grounds = PickGroundsForCountry(mi_host, {}, 4);
    auto ground = [&grounds](size_t i) { return i < grounds.size() ? grounds[i] : 1; };
    SortTables();

    // 2. The top two of each group: A1, A2, B1, B2, C1, C2, D1, D2.
    int32_t teams[8];
    mv_overallTable.clear();
    for (int i = 0; i < 8; ++i) {
        const int group = i / 2 + 1;
        const int place = i % 2 + 1;
        teams[i] = GroupPlace(*this, group, place);
        if (teams[i] < 1) {
            AddCareerProblem("Group tournament %d: group %d has no team in place %d; the second stage goes without it",
                             mi_id, group, place);
            continue;
        }
        mv_overallTable.emplace_back(teams[i], BASE_TOURNAMENT);
    }

    // 3. Every team meets the six that did not share its group, once.
    enum { A1, A2, B1, B2, C1, C2, D1, D2 };
    static constexpr int MATCHES[24][2] = {
        {D2, A1}, {A2, B1}, {D2, C1}, {D1, C2}, {A1, B2}, {D2, B1}, {B2, C1}, {D1, A2},
        {C2, B1}, {B2, A2}, {A1, C2}, {D1, C1}, {D2, A2}, {C2, B2}, {B1, C1}, {A1, D1},
        {A2, C1}, {B2, D1}, {A1, B1}, {A2, C2}, {D1, B1}, {D2, B2}, {A1, C1}, {D2, C2},
    };
    for (int k = 0; k < 24; ++k) {
        // The first twelve alternate the first and third grounds, the last
        // twelve the second and fourth.
        const size_t g = (k < 12 ? 0 : 1) + (k % 2 == 0 ? 0 : 2);
        BookFixture(*this, FormatText("second-stage match %d", k + 1), teams[MATCHES[k][0]], teams[MATCHES[k][1]],
                    ground(g), mv_secondStageRounds, k);
    }

    // 4. The served coach's nation learns whether it went through.
    const int32_t served = ServedNation();
    for (size_t g = 0; served > 0 && g < mv_groups.size(); ++g) {
        const std::vector<CTableRow>& table = mv_groups[g].mv_table;
        for (size_t r = 0; r < table.size(); ++r) {
            if (table[r].mi_teamId == served)
                PostProgressNews(r < 2 ? NEWS_INTERNATIONAL_QUALIFIED : NEWS_INTERNATIONAL_OUT_IN_GROUP, mi_id, served);
        }
    }
}

namespace {

// Books the two semi-finals (first v second, third v fourth semi-finalist)
// at two grounds other than the final's, and tells the served coach's
// nation whether it is through.
void BookSemiFinals(CGroupTournament& t, bool servedTakesPart)
{
    const int32_t finalGround = FirstHostGround(t.mi_host, {});
    const std::vector<int32_t> grounds = PickGroundsForCountry(t.mi_host, {finalGround}, 2);
    auto ground = [&grounds](size_t i) { return i < grounds.size() ? grounds[i] : 1; };
    BookFixture(t, "semi-final 1", t.mi_semiFinalists[0], t.mi_semiFinalists[1], ground(0), t.mv_semiFinalRounds, 0);
    BookFixture(t, "semi-final 2", t.mi_semiFinalists[2], t.mi_semiFinalists[3], ground(1), t.mv_semiFinalRounds, 1);

    const int32_t served = ServedNation();
    if (served < 1 || !servedTakesPart)
        return;
    const bool through = std::find(std::begin(t.mi_semiFinalists), std::end(t.mi_semiFinalists), served) !=
                         std::end(t.mi_semiFinalists);
    PostProgressNews(through ? NEWS_INTERNATIONAL_THROUGH : NEWS_INTERNATIONAL_OUT, t.mi_id, served);
}

// Fills a semi-finalist slot, with one problem line when the place is empty.
void SetSemiFinalist(CGroupTournament& t, int slot, int32_t team, const char* place)
{
    t.mi_semiFinalists[slot] = team;
    if (team < 1)
        AddCareerProblem("Group tournament %d: %s is empty; semi-final %d goes without a side", t.mi_id, place,
                         slot / 2 + 1);
}

} // namespace

void CGroupTournament::MakeSemiFinalsFromGroups()
{
    mi_stage = 3;
    SortTables();
    if (mi_numGroups == 2) {
        // The winners of one group meet the runners-up of the other.
        SetSemiFinalist(*this, 0, GroupPlace(*this, 1, 1), "group 1's first place");
        SetSemiFinalist(*this, 1, GroupPlace(*this, 2, 2), "group 2's second place");
        SetSemiFinalist(*this, 2, GroupPlace(*this, 2, 1), "group 2's first place");
        SetSemiFinalist(*this, 3, GroupPlace(*this, 1, 2), "group 1's second place");
    } else if (mi_numGroups == 4) {
        SetSemiFinalist(*this, 0, GroupPlace(*this, 1, 1), "group 1's first place");
        SetSemiFinalist(*this, 1, GroupPlace(*this, 2, 1), "group 2's first place");
        SetSemiFinalist(*this, 2, GroupPlace(*this, 3, 1), "group 3's first place");
        SetSemiFinalist(*this, 3, GroupPlace(*this, 4, 1), "group 4's first place");
    }
    BookSemiFinals(*this, IsInAGroup(*this, ServedNation()));
}

void CGroupTournament::MakeSemiFinals()
{
    mi_stage = 3;
    SortTables();
    // The second stage's first meets its fourth, its second its third.
    SetSemiFinalist(*this, 0, OverallPlace(*this, 1), "the second stage's first place");
    SetSemiFinalist(*this, 1, OverallPlace(*this, 4), "the second stage's fourth place");
    SetSemiFinalist(*this, 2, OverallPlace(*this, 2), "the second stage's second place");
    SetSemiFinalist(*this, 3, OverallPlace(*this, 3), "the second stage's third place");
    BookSemiFinals(*this, FindRowIndex(ServedNation()) >= 0);
}

void CGroupTournament::MakeFinal()
{
    mi_stage = 4;
    BookFixture(*this, "the final", mi_finalists[0], mi_finalists[1], FirstHostGround(mi_host, {}), mv_finalRounds, 0);

    const int32_t served = ServedNation();
    if (served < 1 || std::find(std::begin(mi_semiFinalists), std::end(mi_semiFinalists), served) ==
                          std::end(mi_semiFinalists))
        return;
    const bool finalist = served == mi_finalists[0] || served == mi_finalists[1];
    PostProgressNews(finalist ? NEWS_INTERNATIONAL_THROUGH : NEWS_INTERNATIONAL_OUT, mi_id, served);
}

void CGroupTournament::Finish()
{
    // 1. The news of the title.
    CNewsEvent event = MakeNewsEvent(NEWS_INTERNATIONAL_TOURNAMENT_WON, TomorrowsDate());
    event.mv_bindings = {{LINK_COMPETITION, mi_id}, {LINK_NATION, mi_champion}, {LINK_NATION, mi_runnerUp}};
    CNews::PostEvent(event);

    // 2. The honours board, newest season first.
    if (CCompetition* own = FindCompetition(mi_id)) {
        CCompetitionHistoryEntry entry;
        entry.mi_seasonId = CurrentDate().mi_seasonId;
        entry.mi_competitionId = mi_id;
        entry.mi_winner = mi_champion;
        entry.mi_runnerUp = mi_runnerUp;
        own->mv_history.push_back(entry);
        std::stable_sort(own->mv_history.begin(), own->mv_history.end(),
                         [](const CCompetitionHistoryEntry& a, const CCompetitionHistoryEntry& b) {
                             return a.mi_seasonId > b.mi_seasonId;
                         });
    } else {
        AddCareerProblem("Group tournament %d: competition %d is not in the world; no history line", mi_id, mi_id);
    }

    // 3. The trophy goes to the champion nation's coach.
    if (mi_champion > 0 && mi_champion < 1000) {
        const CCountry* champion = FindCountry(mi_champion);
        if (champion && champion->mi_coachId > 0) {
            if (CStaff* coach = FindStaff(champion->mi_coachId)) {
                CStaffTrophy trophy;
                trophy.mi_teamId = mi_champion;
                trophy.mi_competitionId = mi_id;
                trophy.mb_won = 1;
                trophy.m_date = CurrentDate();
                coach->mv_trophies.push_back(trophy);
            } else {
                AddCareerProblem("Group tournament %d: champion %d's coach %d is not in the world; no trophy", mi_id,
                                 mi_champion, champion->mi_coachId);
            }
        }
    }

    // 4. Every member's squad goes home.
    ReleaseMembers();
}

void CGroupTournament::ReleaseMembers()
{
    for (const CTournamentGroup& group : mv_groups) {
        for (const CTableRow& row : group.mv_table) {
            CCountry* nation = FindCountry(row.mi_teamId);
            if (!nation) {
                AddCareerProblem("Group tournament %d: member %d is not a nation in the world; no squad to release",
                                 mi_id, row.mi_teamId);
                continue;
            }
            nation->mi_squadType = SQUAD_ONE_DAY;
            nation->StandDownOneDaySquad();
        }
    }
}

void CGroupTournament::RecordResult(int32_t homeId, int32_t awayId, int32_t winnerId, int32_t resultKind,
                                    int32_t homeBattingBonus, int32_t awayBattingBonus, int32_t homeBowlingBonus,
                                    int32_t awayBowlingBonus, int32_t homeRuns, int32_t homeBalls, int32_t awayRuns,
                                    int32_t awayBalls)
{
    if (resultKind < KIND_WON_BY_WICKETS || resultKind > KIND_NO_RESULT) {
        AddCareerProblem("Group tournament %d: result kind %d of %d v %d is unknown; the result is not recorded",
                         mi_id, resultKind, homeId, awayId);
        return;
    }
    const bool decided = HasWinner(resultKind);
    const bool homeWon = decided && winnerId == homeId;
    if (decided && !homeWon && winnerId != awayId) {
        AddCareerProblem("Group tournament %d: winner %d of %d v %d is neither side; the result is not recorded",
                         mi_id, winnerId, homeId, awayId);
        return;
    }

    // The coaches and job security first, while both sides still hold the
    // elevens that played: the final's booking sends the squads home.
    const float homeRating = ElevenRating(homeId);
    const float awayRating = ElevenRating(awayId);
    if (decided) {
        const int32_t loserId = homeWon ? awayId : homeId;
        BookMemberResult(mi_id, winnerId, COACH_WIN, SECURITY_WIN, homeWon ? awayRating : homeRating);
        BookMemberResult(mi_id, loserId, COACH_LOSS, SECURITY_LOSS, homeWon ? homeRating : awayRating);
    } else if (resultKind == KIND_TIED || resultKind == KIND_DRAWN) {
        const bool tied = resultKind == KIND_TIED;
        BookMemberResult(mi_id, homeId, tied ? COACH_TIE : COACH_DRAW, tied ? SECURITY_TIE : SECURITY_DRAW, awayRating);
        BookMemberResult(mi_id, awayId, tied ? COACH_TIE : COACH_DRAW, tied ? SECURITY_TIE : SECURITY_DRAW, homeRating);
    }

    const SideResult home{homeBattingBonus, homeBowlingBonus, homeRuns, homeBalls, awayRuns, awayBalls};
    const SideResult away{awayBattingBonus, awayBowlingBonus, awayRuns, awayBalls, homeRuns, homeBalls};
    auto isPair = [&](int32_t a, int32_t b) {
        return a > 0 && b > 0 && ((homeId == a && awayId == b) || (homeId == b && awayId == a));
    };

    switch (mi_stage) {
    case 1: {
        // A home win takes the tournament's own points, anything else 505's.
        const int32_t pointsId = homeWon ? mi_id : BASE_TOURNAMENT;
        const CCompetition* points = FindCompetition(pointsId);
        int32_t group = 0, homePosition = -1, awayPosition = -1;
        FindTeamGroup(homeId, awayId, group, homePosition, awayPosition);
        if (!points) {
            AddCareerProblem("Group tournament %d: competition %d is not in the world; %d v %d is not tabled", mi_id,
                             pointsId, homeId, awayId);
        } else if (group < 1 || homePosition < 0 || awayPosition < 0) {
            AddCareerProblem("Group tournament %d: %d and %d do not share a group; the result is not tabled", mi_id,
                             homeId, awayId);
        } else {
            std::vector<CTableRow>& table = mv_groups[static_cast<size_t>(group - 1)].mv_table;
            BookRow(table[static_cast<size_t>(homePosition)], *points, resultKind, homeWon, home);
            BookRow(table[static_cast<size_t>(awayPosition)], *points, resultKind, decided && !homeWon, away);
        }
        break;
    }
    case 2: {
        const CCompetition* points = FindCompetition(BASE_TOURNAMENT);
        if (!points) {
            AddCareerProblem("Group tournament %d: competition %d is not in the world; %d v %d is not tabled", mi_id,
                             BASE_TOURNAMENT, homeId, awayId);
            break;
        }
        const int homeRow = FindRowIndex(homeId);
        const int awayRow = FindRowIndex(awayId);
        for (auto [row, team] : {std::pair{homeRow, homeId}, std::pair{awayRow, awayId}}) {
            if (row < 0)
                AddCareerProblem("Group tournament %d: %d has no second-stage row; the result leaves it out", mi_id,
                                 team);
        }
        if (homeRow >= 0)
            BookRow(mv_overallTable[static_cast<size_t>(homeRow)], *points, resultKind, homeWon, home);
        if (awayRow >= 0)
            BookRow(mv_overallTable[static_cast<size_t>(awayRow)], *points, resultKind, decided && !homeWon, away);
        break;
    }
    case 3: {
        // Each semi-final fills its own finalist, in whichever order they
        // are booked; one without a winner sends its first-named side
        // through. The final follows once both are known.
        int semi = -1;
        if (isPair(mi_semiFinalists[0], mi_semiFinalists[1]))
            semi = 0;
        else if (isPair(mi_semiFinalists[2], mi_semiFinalists[3]))
            semi = 1;
        if (semi < 0) {
            AddCareerProblem("Group tournament %d: %d v %d is not a semi-final; nobody goes through", mi_id, homeId,
                             awayId);
            break;
        }
        mi_finalists[semi] = decided ? winnerId : mi_semiFinalists[2 * semi];
        if (mi_finalists[0] > 0 && mi_finalists[1] > 0)
            MakeFinal();
        break;
    }
    case 4: {
        if (mi_champion > 0) {
            AddCareerProblem("Group tournament %d: %d v %d comes after the final; the tournament is over", mi_id,
                             homeId, awayId);
            break;
        }
        if (!isPair(mi_finalists[0], mi_finalists[1])) {
            AddCareerProblem("Group tournament %d: %d v %d is not the final; nobody wins", mi_id, homeId, awayId);
            break;
        }
        // A final without a winner goes to finalist 1, so that the
        // tournament always ends and its squads go home.
        mi_champion = decided ? winnerId : mi_finalists[0];
        mi_runnerUp = mi_champion == homeId ? awayId : homeId;
        Finish();
        break;
    }
    default:
        AddCareerProblem("Group tournament %d: stage %d takes no results; %d v %d is not tabled", mi_id, mi_stage,
                         homeId, awayId);
        break;
    }
}

void CGroupTournament::SortTables()
{
    for (CTournamentGroup& group : mv_groups)
        SortByPointsAndRunRate(group.mv_table);
    SortByPointsAndRunRate(mv_overallTable);
}

void CGroupTournament::FindTeamGroup(int32_t teamA, int32_t teamB, int32_t& group, int32_t& positionA,
                                     int32_t& positionB) const
{
    group = 0;
    positionA = -1;
    positionB = -1;
    for (size_t g = 0; g < mv_groups.size(); ++g) {
        const std::vector<CTableRow>& table = mv_groups[g].mv_table;
        int32_t a = -1, b = -1;
        for (size_t r = 0; r < table.size(); ++r) {
            if (a < 0 && table[r].mi_teamId == teamA)
                a = static_cast<int32_t>(r);
            if (b < 0 && table[r].mi_teamId == teamB)
                b = static_cast<int32_t>(r);
        }
        if (a >= 0 || b >= 0) {
            group = static_cast<int32_t>(g + 1);
            positionA = a;
            positionB = b;
            return;
        }
    }
}

int CGroupTournament::FindRowIndex(int32_t teamId) const
{
    for (size_t i = 0; i < mv_overallTable.size(); ++i) {
        if (mv_overallTable[i].mi_teamId == teamId)
            return static_cast<int>(i);
    }
    return -1;
}
