// Group tournaments: set-up, group fixtures, the Super Eight, the
// semi-finals and the final, the results and the end of a tournament, and
// the squads of the tournaments' nations.
#include "CompetitionFixture.h"
#include "SquadFixture.h"
#include "ResultChecks.h"

#include "career/NationalSquads.h"
#include "world/Competition.h"
#include "world/Fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace grouptournamenttest {

namespace {

constexpr int32_t HOST = 1;
constexpr int32_t START_DAY = 40;
constexpr int32_t SEASON = 364; // the fixture's calendar season
constexpr int32_t FIRST_GROUND = 201;

// The nation in row `row` (from 0) of group `group` (from 1) as set up:
// group 1 holds nations 1..4, group 2 5..8, and so on.
constexpr int32_t Nation(int group, int row) { return 4 * (group - 1) + row + 1; }

// The group (from 1) of a nation as set up.
int GroupOf(int32_t nation) { return (nation - 1) / 4 + 1; }

int CountProblemsWith(const std::string& text)
{
    const std::vector<std::string>& lines = CareerProblems();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

std::pair<int32_t, int32_t> Sides(const CFixture& f) { return {f.mi_homeId, f.mi_awayId}; }

bool SameDay(const CDate& a, const CDate& b)
{
    return a.mi_day == b.mi_day && a.mi_month == b.mi_month && a.mi_year == b.mi_year;
}

bool IsDatedOn(const CNewsEvent& e, const CDate& d)
{
    return e.mi_day == d.mi_day && e.mi_month == d.mi_month && e.mi_year == d.mi_year;
}

} // namespace

class GroupTournamentTest : public CompetitionWorldTest {
protected:
    void SetUp() override
    {
        CompetitionWorldTest::SetUp();
        BuildWorld();
    }

    // Sixteen nations with coaches (staff 100 + id), eight grounds of the
    // host in ground order 201..208, and the competition records 505, 506
    // and 507 with points that tell them apart.
    void BuildWorld()
    {
        g_GroupTournaments.reserve(8);
        for (int32_t n = 1; n <= 16; ++n) {
            AddCoach(100 + n);
            CCountry& nation = AddNation(n, 100 + n);
            nation.mf_jobSecurity = 90.0f;
        }
        for (int32_t g = 0; g < 8; ++g)
            AddGround(FIRST_GROUND + g, HOST, g + 1);
        SetPoints(AddCompetition(505, {}, 0), 2, 1, 1, 0);
        SetPoints(AddCompetition(506, {}, 0), 5, 3, 3, 1);
        SetPoints(AddCompetition(507, {}, 0), 4, 2, 2, 0);
    }

    // The next case of a table: a fresh world.
    void Rebuild()
    {
        TearDown();
        SetUp();
    }

    static void SetPoints(CCompetition& c, int win, int tie, int draw, int loss)
    {
        c.mi_winPoints = win;
        c.mi_tiePoints = tie;
        c.mi_drawPoints = draw;
        c.mi_lossPoints = loss;
    }

    // A tournament of `groups` groups of four (nations by Nation()), each
    // group with three matchdays of two round entries, the matchdays three
    // days apart; the second stage on days 20..43 after the start, the
    // semi-finals on 50 and 51, the final on 55.
    CGroupTournament& AddTournament(int32_t id, int groups, int entriesPerGroup = 6)
    {
        CGroupTournament t;
        t.mi_id = id;
        t.mi_host = HOST;
        t.mi_startDay = START_DAY;
        t.mi_numGroups = groups;
        t.mv_groups.resize(static_cast<size_t>(groups));
        for (int g = 1; g <= groups; ++g) {
            for (int e = 0; e < entriesPerGroup; ++e)
                t.mv_groups[static_cast<size_t>(g - 1)].mv_rounds.push_back({e, id, 3 * (e / 2)});
            for (int row = 0; row < 4; ++row)
                t.mv_memberSources.push_back({g, 10000 + Nation(g, row), 0});
        }
        for (int k = 0; k < 24; ++k)
            t.mv_secondStageRounds.push_back({k, id, 20 + k});
        t.mv_semiFinalRounds = {{0, id, 50}, {1, id, 51}};
        t.mv_finalRounds = {{0, id, 55}};
        g_GroupTournaments.push_back(t);
        return g_GroupTournaments.back();
    }

    static CGroupTournament& SetUpTournament(CGroupTournament& t)
    {
        t.ClearResults();
        t.Setup();
        return t;
    }

    // A user coach who coaches `nation`, served by the calendar.
    void ServeCoachOf(int32_t nation)
    {
        AddObserver();
        g_UserCoaches.back().m_coach.mi_countryId = nation;
        m_calendar.mi_userCoachIndex = static_cast<int32_t>(g_UserCoaches.size() - 1);
    }

    std::vector<CNewsEvent> NewsOfType(int32_t type) const
    {
        std::vector<CNewsEvent> out;
        if (g_UserCoaches.empty())
            return out;
        for (const CNewsEvent& e : g_UserCoaches[0].mv_pendingNews) {
            if (e.mi_newsType == type)
                out.push_back(e);
        }
        return out;
    }

    static void Win(CGroupTournament& t, int32_t home, int32_t away, int32_t winner)
    {
        t.RecordResult(home, away, winner, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    }

    static CDate RoundDay(int offset) { return DayNumberToDate(START_DAY + offset, SEASON); }
};

// ------------------------------------------------------------------ set-up

TEST_F(GroupTournamentTest, FourGroupsPlaySixMatchesOverThreeMatchdaysAtTheirTwoGrounds)
{
    ServeCoachOf(6);
    CGroupTournament& t = SetUpTournament(AddTournament(506, 4));

    EXPECT_EQ(t.mb_setUp, 1);
    EXPECT_EQ(t.mi_stage, 1);
    EXPECT_EQ(t.mi_year, 2007);
    EXPECT_EQ(t.m_date.mi_seasonId, SEASON);
    EXPECT_EQ(t.mi_semiFinalists[0], 0);
    EXPECT_EQ(t.mi_finalists[1], 0);
    ASSERT_EQ(g_Fixtures.size(), 24u);
    for (size_t i = 0; i < g_Fixtures.size(); ++i)
        EXPECT_EQ(g_Fixtures[i].mi_fixtureNumber, static_cast<int32_t>(i) + 1);

    for (int g = 1; g <= 4; ++g) {
        SCOPED_TRACE(g);
        const CTournamentGroup& group = t.mv_groups[static_cast<size_t>(g - 1)];
        // The first groups take the first and the last grounds, inwards.
        EXPECT_EQ(group.mi_ground1Id, FIRST_GROUND + g - 1);
        EXPECT_EQ(group.mi_ground2Id, FIRST_GROUND + 8 - g);
        EXPECT_EQ(group.mi_firstGroundId, group.mi_ground1Id);
        ASSERT_EQ(group.mv_table.size(), 4u);
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(group.mv_table[static_cast<size_t>(row)].mi_teamId, Nation(g, row));
            EXPECT_EQ(group.mv_table[static_cast<size_t>(row)].mi_competitionId, 506);
        }

        std::set<std::pair<int32_t, int32_t>> pairs;
        int matches = 0;
        for (const CFixture& f : g_Fixtures) {
            if (GroupOf(f.mi_homeId) != g)
                continue;
            ++matches;
            EXPECT_EQ(GroupOf(f.mi_awayId), g);
            EXPECT_EQ(f.mi_competitionId, 506);
            EXPECT_EQ(f.mi_stage, FIXTURE_LEAGUE);
            EXPECT_EQ(f.mi_status, FIXTURE_SCHEDULED);
            EXPECT_EQ(f.m_date.mi_seasonId, SEASON);
            pairs.insert(std::minmax(f.mi_homeId, f.mi_awayId));
        }
        EXPECT_EQ(matches, 6);
        EXPECT_EQ(pairs.size(), 6u); // every pair once

        // Each matchday: row 0 at home at ground 1, the other match at ground 2.
        const std::pair<int, int> days[3][2] = {{{0, 2}, {1, 3}}, {{0, 3}, {2, 1}}, {{0, 1}, {3, 2}}};
        for (int day = 0; day < 3; ++day) {
            for (int m = 0; m < 2; ++m) {
                const auto [home, away] = days[day][m];
                const auto it = std::find_if(g_Fixtures.begin(), g_Fixtures.end(), [&](const CFixture& f) {
                    return Sides(f) == std::pair{Nation(g, home), Nation(g, away)};
                });
                ASSERT_NE(it, g_Fixtures.end()) << "matchday " << day << " match " << m;
                EXPECT_EQ(it->mi_groundId, m == 0 ? group.mi_ground1Id : group.mi_ground2Id);
                EXPECT_TRUE(SameDay(it->m_date, RoundDay(3 * day)));
            }
        }
    }

    // The competition's team list holds the members, group by group.
    const CCompetition* own = FindCompetition(506);
    ASSERT_EQ(own->mi_numTeams, 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(own->mi_teamIds[i], i + 1);

    // The start news for the day before the first matches, and the served
    // coach's nation learns its group.
    const std::vector<CNewsEvent> start = NewsOfType(NEWS_INTERNATIONAL_TOURNAMENT_START);
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].mv_bindings, Bindings({{LINK_COMPETITION, 506}, {LINK_NATION, HOST}}));
    EXPECT_EQ(start[0].mi_subject2, 506);
    EXPECT_TRUE(IsDatedOn(start[0], DayNumberToDate(m_calendar.m_date.mi_dayNumber + START_DAY - 1, SEASON)));
    const std::vector<CNewsEvent> group = NewsOfType(NEWS_INTERNATIONAL_GROUP);
    ASSERT_EQ(group.size(), 1u);
    EXPECT_EQ(group[0].mv_bindings,
              Bindings({{LINK_COMPETITION, 506}, {LINK_NATION, 5}, {LINK_NATION, 7}, {LINK_NATION, 8}}));
    EXPECT_EQ(group[0].mi_number2, 6);
    EXPECT_EQ(group[0].mi_team1, 5);
    EXPECT_EQ(group[0].mi_team2, 7);
    EXPECT_EQ(group[0].mi_subject1, 8);
    EXPECT_EQ(group[0].mi_subject2, 506);
    EXPECT_TRUE(IsTomorrow(group[0]));
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(GroupTournamentTest, SetUpOnlyWithItsOwnAnd505sCompetition)
{
    for (int32_t missing : {506, 505}) {
        SCOPED_TRACE(missing);
        Rebuild();
        ServeCoachOf(1);
        g_Competitions.erase(g_Competitions.begin() + FindCompetitionIndex(missing));
        CGroupTournament& t = AddTournament(506, 4);
        t.mb_setUp = 1; // set up for an earlier tour
        SetUpTournament(t);
        EXPECT_EQ(t.mb_setUp, 0);
        EXPECT_TRUE(g_Fixtures.empty());
        EXPECT_TRUE(t.mv_groups[0].mv_table.empty());
        EXPECT_TRUE(g_UserCoaches[0].mv_pendingNews.empty());
        EXPECT_EQ(CountProblemsWith("competition " + std::to_string(missing) + " is not in the world"), 1);
    }
}

TEST_F(GroupTournamentTest, MemberSourcesThatNameNobodyAddNoRow)
{
    // A ranking table of three rows, and an earlier tournament's places.
    CCompetition& ranking = AddCompetition(COMPID_TEST_RANKING, {11, 12, 13}, 0);
    LayOutTable(ranking);
    CGroupTournament& earlier = AddTournament(507, 1);
    earlier.mi_champion = 14;
    earlier.mi_runnerUp = 15;

    CGroupTournament& t = AddTournament(506, 1, 0);
    struct Case {
        int32_t sourceId;
        int32_t position;
        int32_t team; // -1: no row
    };
    const Case cases[] = {
        {COMPID_TEST_RANKING, 2, 12},
        {COMPID_TEST_RANKING, 4, -1}, // beyond its table
        {COMPID_TEST_RANKING, 0, -1},
        {77, 1, -1},                  // no such competition
        {507, 1, 14},
        {507, 2, 15},
        {507, 3, -1},                 // the further places are never filled
        {507, 5, -1},
        {507, 6, -1},
        {508, 1, -1},                 // no such tournament
        {502, 1, -1},                 // unknown sources
        {8000, 0, -1},
        {1000, 0, -1},
        {1001, 0, 1001},
        {6999, 0, 6999},
        {10003, 0, 3},
    };
    t.mv_memberSources.clear();
    std::vector<int32_t> expected;
    for (const Case& c : cases) {
        t.mv_memberSources.push_back({1, c.sourceId, c.position});
        if (c.team > 0)
            expected.push_back(c.team);
    }
    t.mv_memberSources.push_back({2, 10004, 0}); // a group the tournament does not have
    SetUpTournament(t);

    std::vector<int32_t> rows;
    for (const CTableRow& row : t.mv_groups[0].mv_table)
        rows.push_back(row.mi_teamId);
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(CareerProblems().size(), std::size(cases) - expected.size() + 1);
    EXPECT_EQ(CountProblemsWith("names group 2"), 1);
}

TEST_F(GroupTournamentTest, GroupMatchesNeedTheirRoundEntryAndBothRows)
{
    // Five round entries: the fifth has no partner and gets no match.
    CGroupTournament& odd = SetUpTournament(AddTournament(506, 1, 5));
    EXPECT_EQ(g_Fixtures.size(), 4u);
    EXPECT_EQ(CountProblemsWith("the last one, without a partner"), 1);
    for (const CFixture& f : g_Fixtures)
        EXPECT_FALSE(SameDay(f.m_date, RoundDay(6)));
    EXPECT_EQ(odd.mv_groups[0].mv_table.size(), 4u);

    // A group of three: every match of its missing fourth row is left out,
    // one problem line each.
    Rebuild();
    CGroupTournament& three = AddTournament(506, 1);
    three.mv_memberSources.pop_back();
    SetUpTournament(three);
    std::vector<std::pair<int32_t, int32_t>> made;
    for (const CFixture& f : g_Fixtures)
        made.push_back(Sides(f));
    EXPECT_EQ(made, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}, {3, 2}, {1, 2}}));
    EXPECT_EQ(CountProblemsWith("a side is missing"), 3);
}

// ----------------------------------------------------------------- results

TEST_F(GroupTournamentTest, FindTeamGroupWalksTheGroupsAndRowsThatExist)
{
    CGroupTournament& t = SetUpTournament(AddTournament(506, 3));
    t.mv_groups[2].mv_table.resize(2); // group 3 holds only nations 9 and 10
    struct Case {
        int32_t a, b;
        int32_t group, positionA, positionB;
    };
    const Case cases[] = {
        {6, 8, 2, 1, 3},
        {8, 6, 2, 3, 1},
        {2, 99, 1, 1, -1},
        {99, 10, 3, -1, 1},
        {3, 9, 1, 2, -1},   // the first group holding either team
        {11, 12, -1, -1, -1}, // rows group 3 no longer has
        {13, 14, -1, -1, -1}, // a group the tournament does not have
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " v " << c.b);
        int32_t group = -7, a = -7, b = -7;
        t.FindTeamGroup(c.a, c.b, group, a, b);
        EXPECT_EQ(group, c.group < 0 ? 0 : c.group);
        EXPECT_EQ(a, c.positionA);
        EXPECT_EQ(b, c.positionB);
    }

    // Sides that do not share a group are not tabled.
    Win(t, 3, 9, 3);
    for (const CTournamentGroup& group : t.mv_groups) {
        for (const CTableRow& row : group.mv_table)
            EXPECT_EQ(row.mi_wins + row.mi_losses, 0);
    }
    EXPECT_EQ(CountProblemsWith("do not share a group"), 1);
}

TEST_F(GroupTournamentTest, AGroupResultScoresTheHomeWinnersOwnPointsAndOtherwise505s)
{
    // 506 pays 5 a win and 1 a loss, 505 2 and 0; ties and draws 3 in 506,
    // 1 in 505. Home batting bonus 2 and bowling 1, away 1 and 0.
    struct Case {
        const char* what;
        int32_t winner;
        int32_t kind;
        RowTally tally;
        int homeBonus;
    };
    const Case cases[] = {
        {"home win", 1, 1, {5 + 3, 1 + 1, 1, 0, 0, 1, 0, 0}, 3},
        {"away win", 3, 2, {0 + 3, 2 + 1, 0, 1, 1, 0, 0, 0}, 3},
        {"away win by an innings", 3, 5, {0 + 3, 2 + 1, 0, 1, 1, 0, 0, 0}, 3},
        {"tie", 0, 3, {1 + 3, 1 + 1, 0, 0, 0, 0, 1, 0}, 3},
        {"draw", -1, 4, {1 + 3, 1 + 1, 0, 0, 0, 0, 0, 1}, 3},
        {"no result", 0, 6, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rebuild();
        CGroupTournament& t = SetUpTournament(AddTournament(506, 4));
        t.RecordResult(1, 3, c.winner, c.kind, 2, 1, 1, 0, 250, 300, 240, 290);
        const CTableRow& home = t.mv_groups[0].mv_table[0];
        const CTableRow& away = t.mv_groups[0].mv_table[2];
        ExpectRowTally(home, away, c.tally);
        EXPECT_EQ(home.mi_battingBonus + home.mi_bowlingBonus, c.homeBonus);
        EXPECT_EQ(home.mi_winningRun, c.tally.homeWins);
        EXPECT_EQ(home.mi_unbeatenRun, c.tally.homeLosses == 0 && c.kind != 6 ? 1 : 0);
        // Every kind adds the runs and balls, a no-result too.
        EXPECT_EQ(home.mi_runsFor, 250);
        EXPECT_EQ(home.mi_ballsFaced, 300);
        EXPECT_EQ(home.mi_runsAgainst, 240);
        EXPECT_EQ(home.mi_ballsBowled, 290);
        EXPECT_EQ(away.mi_runsFor, 240);
        EXPECT_EQ(away.mi_ballsBowled, 300);
        EXPECT_TRUE(CareerProblems().empty());
    }
}

TEST_F(GroupTournamentTest, CoachesAndJobSecurityFollowEveryResult)
{
    // Both elevens are empty, so each side is as strong as the other: a
    // computer-run nation moves by x 1.0375 for a win, x 0.9775 for a loss,
    // x 1.03125 for a tie or a draw.
    struct Case {
        const char* what;
        int32_t winner;
        int32_t kind;
        int counterHome, counterAway; // the coach counter that grows
        float factorHome, factorAway;
    };
    const Case cases[] = {
        {"home win", 1, 1, STAFFCOUNT_WINS, STAFFCOUNT_LOSSES, 1.0375f, 0.9775f},
        {"away win", 3, 2, STAFFCOUNT_LOSSES, STAFFCOUNT_WINS, 0.9775f, 1.0375f},
        {"tie", 0, 3, STAFFCOUNT_TIES, STAFFCOUNT_TIES, 1.03125f, 1.03125f},
        {"draw", -1, 4, STAFFCOUNT_DRAWS, STAFFCOUNT_DRAWS, 1.03125f, 1.03125f},
        {"no result", 0, 6, -1, -1, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rebuild();
        CGroupTournament& t = SetUpTournament(AddTournament(506, 4));
        t.RecordResult(1, 3, c.winner, c.kind, 0, 0, 0, 0, 0, 0, 0, 0);
        const CStaff& homeCoach = *FindStaff(101);
        const CStaff& awayCoach = *FindStaff(103);
        ExpectCoachRecords(homeCoach, awayCoach, c.counterHome, c.counterAway);
        EXPECT_FLOAT_EQ(FindCountry(1)->mf_jobSecurity, 90.0f * c.factorHome);
        EXPECT_FLOAT_EQ(FindCountry(3)->mf_jobSecurity, 90.0f * c.factorAway);
    }

    // A result whose winner played in neither side books nothing at all.
    Rebuild();
    CGroupTournament& t = SetUpTournament(AddTournament(506, 4));
    Win(t, 1, 3, 2);
    EXPECT_EQ(FindStaff(101)->mi_careerCounters[STAFFCOUNT_MATCHES], 0);
    EXPECT_EQ(t.mv_groups[0].mv_table[0].mi_points, 0);
    EXPECT_EQ(CountProblemsWith("is neither side"), 1);
}

// ------------------------------------------------------------ second stage

TEST_F(GroupTournamentTest, TheSuperEightNeverPairsTwoTeamsOfOneGroup)
{
    struct Case {
        int32_t served;
        int32_t news; // 0 none
    };
    const Case cases[] = {
        {1, NEWS_INTERNATIONAL_QUALIFIED},
        {2, NEWS_INTERNATIONAL_OUT_IN_GROUP},
        {5, NEWS_INTERNATIONAL_QUALIFIED},
        {16, NEWS_INTERNATIONAL_OUT_IN_GROUP},
        {40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.served);
        Rebuild();
        ServeCoachOf(c.served);
        CGroupTournament& t = SetUpTournament(AddTournament(506, 4));
        // Group 1 ends 3, 1, 2, 4: nations 2 and 4 are level on points and
        // 2 has the better run rate. Groups 2 to 4 end in row order.
        std::vector<CTableRow>& group1 = t.mv_groups[0].mv_table;
        group1[0].mi_points = 5;
        group1[1].mi_points = 3;
        group1[2].mi_points = 9;
        group1[3].mi_points = 3;
        group1[1].mi_runsFor = 300;
        group1[1].mi_ballsFaced = 300;
        group1[3].mi_runsFor = 150;
        group1[3].mi_ballsFaced = 300;
        g_Fixtures.clear();
        g_UserCoaches[0].mv_pendingNews.clear();

        t.MakeSuperEight();
        EXPECT_EQ(t.mi_stage, 2);
        std::vector<int32_t> order;
        for (const CTableRow& row : group1)
            order.push_back(row.mi_teamId);
        EXPECT_EQ(order, (std::vector<int32_t>{3, 1, 2, 4}));

        const int32_t A1 = 3, A2 = 1, B1 = 5, B2 = 6, C1 = 9, C2 = 10, D1 = 13, D2 = 14;
        std::vector<int32_t> overall;
        for (const CTableRow& row : t.mv_overallTable) {
            overall.push_back(row.mi_teamId);
            EXPECT_EQ(row.mi_competitionId, 505);
        }
        EXPECT_EQ(overall, (std::vector<int32_t>{A1, A2, B1, B2, C1, C2, D1, D2}));

        ASSERT_EQ(g_Fixtures.size(), 24u);
        std::set<std::pair<int32_t, int32_t>> pairs;
        std::vector<int> a1Home, a1Away;
        for (int k = 0; k < 24; ++k) {
            const CFixture& f = g_Fixtures[static_cast<size_t>(k)];
            EXPECT_NE(GroupOf(f.mi_homeId), GroupOf(f.mi_awayId)) << k;
            pairs.insert(std::minmax(f.mi_homeId, f.mi_awayId));
            const int32_t ground = FIRST_GROUND + (k < 12 ? 0 : 1) + (k % 2 == 0 ? 0 : 2);
            EXPECT_EQ(f.mi_groundId, ground) << k;
            EXPECT_TRUE(SameDay(f.m_date, RoundDay(20 + k))) << k;
            EXPECT_EQ(f.mi_competitionId, 506);
            if (f.mi_homeId == A1)
                a1Home.push_back(k);
            if (f.mi_awayId == A1)
                a1Away.push_back(k);
        }
        EXPECT_EQ(pairs.size(), 24u); // each of the eight meets the six others of other groups once
        EXPECT_EQ(a1Home, (std::vector<int>{4, 10, 15, 18, 22}));
        EXPECT_EQ(a1Away, (std::vector<int>{0}));

        const std::vector<int32_t> types = NewsTypes(g_UserCoaches[0]);
        if (c.news == 0) {
            EXPECT_TRUE(types.empty());
            continue;
        }
        ASSERT_EQ(types, (std::vector<int32_t>{c.news}));
        const CNewsEvent& news = g_UserCoaches[0].mv_pendingNews[0];
        EXPECT_EQ(news.mv_bindings, Bindings({{LINK_COMPETITION, 506}, {LINK_NATION, c.served}}));
        EXPECT_EQ(news.mi_subject2, 506);
        EXPECT_EQ(news.mi_team1, c.served);
        EXPECT_TRUE(IsTomorrow(news));
    }
}

TEST_F(GroupTournamentTest, SecondStageResultsTakeTheirPointsFrom505)
{
    CGroupTournament& t = SetUpTournament(AddTournament(506, 4));
    t.MakeSuperEight();
    // 506 would pay 5 for a home win; the second stage pays 505's 2.
    t.RecordResult(1, 6, 1, 1, 1, 0, 0, 0, 200, 300, 150, 300);
    const CTableRow& home = t.mv_overallTable[static_cast<size_t>(t.FindRowIndex(1))];
    const CTableRow& away = t.mv_overallTable[static_cast<size_t>(t.FindRowIndex(6))];
    EXPECT_EQ(home.mi_points, 2 + 1);
    EXPECT_EQ(home.mi_wins, 1);
    EXPECT_EQ(away.mi_losses, 1);
    EXPECT_EQ(away.mi_runsFor, 150);
    EXPECT_EQ(t.FindRowIndex(3), -1); // out after the groups
    EXPECT_TRUE(CareerProblems().empty());

    // A side without a second-stage row is left out, the other is booked.
    Win(t, 1, 3, 1);
    EXPECT_EQ(home.mi_wins, 2);
    EXPECT_EQ(CountProblemsWith("3 has no second-stage row"), 1);

    // Twenty second-stage round entries: the last four matches have no day.
    Rebuild();
    CGroupTournament& short20 = SetUpTournament(AddTournament(506, 4));
    short20.mv_secondStageRounds.resize(20);
    g_Fixtures.clear();
    short20.MakeSuperEight();
    EXPECT_EQ(g_Fixtures.size(), 20u);
    EXPECT_EQ(CountProblemsWith("there is no round entry"), 4);
}

// ------------------------------------------------------------ semi-finals

TEST_F(GroupTournamentTest, SemiFinalsFromTheGroups)
{
    struct Case {
        int groups;
        int32_t served;
        std::pair<int32_t, int32_t> semi1, semi2;
        int32_t news;
    };
    // Every group ends in row order: group 1 is 1, 2, 3, 4; group 2 5..8.
    const Case cases[] = {
        {2, 6, {1, 6}, {5, 2}, NEWS_INTERNATIONAL_THROUGH}, // A1 v B2, B1 v A2
        {2, 3, {1, 6}, {5, 2}, NEWS_INTERNATIONAL_OUT},
        {4, 9, {1, 5}, {9, 13}, NEWS_INTERNATIONAL_THROUGH}, // the four group winners
        {4, 2, {1, 5}, {9, 13}, NEWS_INTERNATIONAL_OUT},
        {4, 30, {1, 5}, {9, 13}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.groups << " groups, served " << c.served);
        Rebuild();
        ServeCoachOf(c.served);
        CGroupTournament& t = SetUpTournament(AddTournament(507, c.groups));
        g_Fixtures.clear();
        g_UserCoaches[0].mv_pendingNews.clear();

        t.MakeSemiFinalsFromGroups();
        EXPECT_EQ(t.mi_stage, 3);
        ASSERT_EQ(g_Fixtures.size(), 2u);
        EXPECT_EQ(Sides(g_Fixtures[0]), c.semi1);
        EXPECT_EQ(Sides(g_Fixtures[1]), c.semi2);
        // The final's ground (the host's first) is kept for the final.
        EXPECT_EQ(g_Fixtures[0].mi_groundId, FIRST_GROUND + 1);
        EXPECT_EQ(g_Fixtures[1].mi_groundId, FIRST_GROUND + 2);
        EXPECT_TRUE(SameDay(g_Fixtures[0].m_date, RoundDay(50)));
        EXPECT_TRUE(SameDay(g_Fixtures[1].m_date, RoundDay(51)));
        EXPECT_EQ(g_Fixtures[0].mi_stage, 0);
        EXPECT_EQ(NewsTypes(g_UserCoaches[0]), c.news ? std::vector<int32_t>{c.news} : std::vector<int32_t>{});
    }
}

TEST_F(GroupTournamentTest, SemiFinalsFromTheSecondStagePairFirstWithFourth)
{
    ServeCoachOf(14);
    CGroupTournament& t = SetUpTournament(AddTournament(506, 4));
    t.MakeSuperEight();
    const std::pair<int32_t, int> points[] = {{1, 2}, {5, 8}, {9, 6}, {13, 4}, {14, 1}};
    for (auto [team, value] : points)
        t.mv_overallTable[static_cast<size_t>(t.FindRowIndex(team))].mi_points = value;
    g_Fixtures.clear();
    g_UserCoaches[0].mv_pendingNews.clear();

    t.MakeSemiFinals();
    ASSERT_EQ(g_Fixtures.size(), 2u);
    EXPECT_EQ(Sides(g_Fixtures[0]), (std::pair<int32_t, int32_t>{5, 1}));
    EXPECT_EQ(Sides(g_Fixtures[1]), (std::pair<int32_t, int32_t>{9, 13}));
    EXPECT_EQ(NewsTypes(g_UserCoaches[0]), (std::vector<int32_t>{NEWS_INTERNATIONAL_OUT}));

    // A second stage of three rows has no fourth place: that semi-final is
    // not made.
    Rebuild();
    CGroupTournament& short3 = SetUpTournament(AddTournament(506, 4));
    short3.MakeSuperEight();
    short3.mv_overallTable.resize(3);
    g_Fixtures.clear();
    short3.MakeSemiFinals();
    ASSERT_EQ(g_Fixtures.size(), 1u);
    EXPECT_EQ(short3.mi_semiFinalists[1], -1);
    EXPECT_EQ(CountProblemsWith("fourth place is empty"), 1);
    EXPECT_EQ(CountProblemsWith("no fixture for semi-final 1"), 1);
}

TEST_F(GroupTournamentTest, TheFinalFollowsBothSemiFinalsInEitherOrder)
{
    // The semi-finals are 1 v 5 and 9 v 13.
    struct Booking {
        int32_t home, away, winner, kind;
    };
    struct Case {
        const char* what;
        Booking first, second;
        std::pair<int32_t, int32_t> final;
    };
    const Case cases[] = {
        {"semi-final 1 first", {1, 5, 5, 1}, {9, 13, 13, 2}, {5, 13}},
        {"semi-final 2 first", {9, 13, 13, 2}, {1, 5, 5, 1}, {5, 13}},
        {"no winners: the first-named sides go through", {9, 13, 0, 3}, {1, 5, 0, 6}, {1, 9}},
        {"a draw", {1, 5, -1, 4}, {9, 13, 9, 5}, {1, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rebuild();
        CGroupTournament& t = SetUpTournament(AddTournament(506, 4));
        t.MakeSemiFinalsFromGroups();
        const size_t before = g_Fixtures.size();

        t.RecordResult(c.first.home, c.first.away, c.first.winner, c.first.kind, 0, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(g_Fixtures.size(), before);
        EXPECT_EQ(t.mi_stage, 3);

        t.RecordResult(c.second.home, c.second.away, c.second.winner, c.second.kind, 0, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(t.mi_stage, 4);
        EXPECT_EQ((std::pair{t.mi_finalists[0], t.mi_finalists[1]}), c.final);
        ASSERT_EQ(g_Fixtures.size(), before + 1);
        const CFixture& final = g_Fixtures.back();
        EXPECT_EQ(Sides(final), c.final);
        EXPECT_EQ(final.mi_groundId, FIRST_GROUND);
        EXPECT_TRUE(SameDay(final.m_date, RoundDay(55)));
        EXPECT_EQ(t.mi_champion, 0); // not over yet
        EXPECT_TRUE(CareerProblems().empty());
    }

    // A match that is neither semi-final sends nobody through.
    Rebuild();
    CGroupTournament& t = SetUpTournament(AddTournament(506, 4));
    t.MakeSemiFinalsFromGroups();
    Win(t, 1, 9, 1);
    EXPECT_EQ(t.mi_finalists[0], 0);
    EXPECT_EQ(t.mi_finalists[1], 0);
    EXPECT_EQ(CountProblemsWith("is not a semi-final"), 1);

    // Without a final round entry there is no day for the final.
    t.mv_finalRounds.clear();
    const size_t before = g_Fixtures.size();
    Win(t, 1, 5, 1);
    Win(t, 9, 13, 9);
    EXPECT_EQ(t.mi_stage, 4);
    EXPECT_EQ(g_Fixtures.size(), before);
    EXPECT_EQ(CountProblemsWith("no fixture for the final, there is no round entry 0"), 1);
}

TEST_F(GroupTournamentTest, TheFinalAlwaysEndsTheTournament)
{
    struct Case {
        const char* what;
        int32_t winner, kind;
        int32_t champion, runnerUp;
    };
    // The final is 5 (finalist 1) v 13.
    const Case cases[] = {
        {"finalist 2 wins", 13, 1, 13, 5},
        {"finalist 1 wins", 5, 2, 5, 13},
        {"tie", 0, 3, 5, 13},
        {"draw", -1, 4, 5, 13},
        {"no result", 0, 6, 5, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rebuild();
        ServeCoachOf(40);
        CGroupTournament& t = SetUpTournament(AddTournament(506, 4));
        t.MakeSemiFinalsFromGroups();
        Win(t, 1, 5, 5);
        Win(t, 9, 13, 13);
        g_UserCoaches[0].mv_pendingNews.clear();

        t.RecordResult(5, 13, c.winner, c.kind, 0, 0, 0, 0, 0, 0, 0, 0);
        EXPECT_EQ(t.mi_champion, c.champion);
        EXPECT_EQ(t.mi_runnerUp, c.runnerUp);
        const std::vector<CNewsEvent> won = NewsOfType(NEWS_INTERNATIONAL_TOURNAMENT_WON);
        ASSERT_EQ(won.size(), 1u);
        EXPECT_EQ(won[0].mv_bindings,
                  Bindings({{LINK_COMPETITION, 506}, {LINK_NATION, c.champion}, {LINK_NATION, c.runnerUp}}));
        EXPECT_TRUE(IsTomorrow(won[0]));
        ASSERT_EQ(FindCompetition(506)->mv_history.size(), 1u);
        EXPECT_EQ(FindCompetition(506)->mv_history[0].mi_winner, c.champion);

        // A further result cannot finish it again.
        Win(t, 5, 13, 5);
        EXPECT_EQ(t.mi_champion, c.champion);
        EXPECT_EQ(NewsOfType(NEWS_INTERNATIONAL_TOURNAMENT_WON).size(), 1u);
        EXPECT_EQ(CountProblemsWith("comes after the final"), 1);
    }
}

// ---------------------------------------------------------------- the end

TEST_F(GroupTournamentTest, FinishRecordsTheTitleAndSendsTheSquadsHome)
{
    CGroupTournament& t = SetUpTournament(AddTournament(506, 4));
    CCompetition& own = *FindCompetition(506);
    own.mv_history = {{366, 506, 2, 3}, {362, 506, 4, 5}};
    // Every member has a named one-day squad on duty, with an eleven.
    const int player = AddPlayer(50);
    for (int32_t n = 1; n <= 16; ++n) {
        CCountry& nation = *FindCountry(n);
        nation.mi_squadType = SQUAD_GROUP_ONE_DAY_506;
        nation.mb_squadNamed[NAMED_ONE_DAY] = 1;
        nation.mv_oneDaySelection = {player};
        nation.mi_eleven[0] = player;
        nation.mi_captain = player;
    }
    g_Players[static_cast<size_t>(player)].mb_onNationalDuty = 1;
    t.mi_champion = 9;
    t.mi_runnerUp = 1;

    t.Finish();
    std::vector<int32_t> seasons;
    for (const CCompetitionHistoryEntry& entry : own.mv_history)
        seasons.push_back(entry.mi_seasonId);
    EXPECT_EQ(seasons, (std::vector<int32_t>{366, 364, 362}));
    EXPECT_EQ(own.mv_history[1].mi_competitionId, 506);
    EXPECT_EQ(own.mv_history[1].mi_winner, 9);
    EXPECT_EQ(own.mv_history[1].mi_runnerUp, 1);

    const CStaff& championCoach = *FindStaff(109);
    ASSERT_EQ(championCoach.mv_trophies.size(), 1u);
    EXPECT_EQ(championCoach.mv_trophies[0].mi_teamId, 9);
    EXPECT_EQ(championCoach.mv_trophies[0].mi_competitionId, 506);
    EXPECT_EQ(championCoach.mv_trophies[0].mb_won, 1);
    EXPECT_EQ(championCoach.mv_trophies[0].m_date, m_calendar.m_date);
    EXPECT_TRUE(FindStaff(101)->mv_trophies.empty());

    for (int32_t n = 1; n <= 16; ++n) {
        const CCountry& nation = *FindCountry(n);
        EXPECT_EQ(nation.mi_squadType, SQUAD_ONE_DAY) << n;
        EXPECT_EQ(nation.mb_squadNamed[NAMED_ONE_DAY], 0) << n;
        EXPECT_EQ(nation.mi_eleven[0], -1) << n;
        EXPECT_EQ(nation.mi_captain, -1) << n;
        EXPECT_EQ(nation.mv_oneDaySelection.size(), 1u) << n; // the list keeps its players
    }
    EXPECT_EQ(g_Players[static_cast<size_t>(player)].mb_onNationalDuty, 0);

    // A champion without a coach gets no trophy and needs none.
    FindCountry(5)->mi_coachId = 0;
    t.mi_champion = 5;
    t.Finish();
    EXPECT_TRUE(FindStaff(105)->mv_trophies.empty());
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(GroupTournamentTest, TheFinalIsMeasuredByTheElevensThatPlayedIt)
{
    // The champion's eleven is the weaker one: a win against a stronger side
    // moves a computer-run nation by x 1.05, not by the x 1.0375 it would get
    // once the squads have gone home and both elevens rate 0.
    CGroupTournament& t = SetUpTournament(AddTournament(506, 4));
    t.MakeSemiFinalsFromGroups();
    Win(t, 1, 5, 5);
    Win(t, 9, 13, 13);
    const int weak = AddPlayer(20);
    const int strong = AddPlayer(60);
    FindCountry(13)->mi_eleven[0] = weak;
    FindCountry(5)->mi_eleven[0] = strong;
    FindCountry(13)->mf_jobSecurity = 90.0f;
    FindCountry(5)->mf_jobSecurity = 90.0f;

    Win(t, 5, 13, 13);
    EXPECT_EQ(t.mi_champion, 13);
    EXPECT_FLOAT_EQ(FindCountry(13)->mf_jobSecurity, 90.0f * 1.05f);
    EXPECT_FLOAT_EQ(FindCountry(5)->mf_jobSecurity, 90.0f * 0.9775f);
    EXPECT_EQ(FindCountry(13)->mi_eleven[0], -1); // and then they went home
}

// ------------------------------------------------------------------ squads

TEST_F(GroupTournamentTest, MembersNameTheirOneDaySquadsForTheTournament)
{
    struct Case {
        int32_t tournament;
        int32_t squadType;
    };
    for (const Case c : {Case{505, SQUAD_GROUP_ONE_DAY}, Case{506, SQUAD_GROUP_ONE_DAY_506},
                         Case{507, SQUAD_GROUP_ONE_DAY_507}}) {
        SCOPED_TRACE(c.tournament);
        Rebuild();
        // Nation 2 has sixteen fit players; nation 3 is human-managed and
        // waits for its coach; member 17 is no nation at all.
        for (int i = 0; i < 16; ++i) {
            // A keeper, five openers, four middle-order batsmen, six bowlers.
            CPlayer p = i == 0 ? Keeper(5, 60) : i < 6 ? Batsman(1, 50 + i) : i < 10 ? Batsman(4, 50 + i)
                                                                                    : Bowler(i % 6 + 1, 50 + i);
            p.mi_nationality = 2;
            g_Players.push_back(p);
        }
        FindCountry(3)->mb_humanManaged = 1;
        CGroupTournament& t = AddTournament(c.tournament, 4);
        t.mv_memberSources.push_back({4, 10017, 0});
        SetUpTournament(t);
        ClearCareerProblems();

        t.AssignSquadTypes();
        const CCountry& computer = *FindCountry(2);
        EXPECT_EQ(computer.mi_squadType, c.squadType);
        EXPECT_EQ(computer.mv_oneDaySelection.size(), static_cast<size_t>(GROUP_ONE_DAY_SQUAD_SIZE));
        EXPECT_EQ(computer.mb_squadNamed[NAMED_ONE_DAY], 1);
        EXPECT_TRUE(computer.mv_testSelection.empty());
        for (int32_t p : computer.mv_oneDaySelection)
            EXPECT_EQ(g_Players[static_cast<size_t>(p)].mb_onNationalDuty, 1);
        EXPECT_NE(computer.mi_eleven[0], -1); // a one-day eleven from the one-day list

        const CCountry& human = *FindCountry(3);
        EXPECT_EQ(human.mi_squadType, c.squadType);
        EXPECT_TRUE(human.mv_oneDaySelection.empty());
        EXPECT_EQ(human.mb_squadNamed[NAMED_ONE_DAY], 0);
        EXPECT_EQ(CountProblemsWith("member 17 is not a nation"), 1);
    }
}

class GroupSquadTypes : public SquadWorldTest {};

TEST_F(GroupSquadTypes, TypesFourAndFiveWorkAsAGroupOneDaySquad)
{
    EXPECT_EQ(SquadRulesType(4), SQUAD_GROUP_ONE_DAY);
    EXPECT_EQ(SquadRulesType(5), SQUAD_GROUP_ONE_DAY);
    EXPECT_EQ(SquadRulesType(SQUAD_TOURING_TEST), SQUAD_TOURING_TEST);
    EXPECT_EQ(SquadRulesType(6), 6);
    const std::pair<int32_t, int> sizes[] = {{0, 12}, {1, 16}, {2, 16}, {3, 15}, {4, 15}, {5, 15}, {6, 0}, {-1, 0}};
    for (auto [type, size] : sizes)
        EXPECT_EQ(NamedSquadSize(type), size) << type;

    for (int32_t type : {SQUAD_GROUP_ONE_DAY, SQUAD_GROUP_ONE_DAY_506, SQUAD_GROUP_ONE_DAY_507}) {
        SCOPED_TRACE(type);
        TearDown();
        SetUp();
        std::vector<int> ids = AddBalancedPlayers();
        ids.push_back(Add(Batsman(3, 45)));
        ids.push_back(Add(Bowler(2, 45)));
        CCountry& nation = AddNation();
        nation.mi_squadType = type;

        // The one-day list and its named byte.
        EXPECT_TRUE(nation.AddToSelectionList(ids[0]));
        EXPECT_TRUE(nation.IsInSelectionList(ids[0]));
        EXPECT_FALSE(nation.AddToSelectionList(ids[0]));
        EXPECT_EQ(nation.mv_oneDaySelection, (std::vector<int32_t>{ids[0]}));
        EXPECT_TRUE(nation.mv_testSelection.empty());
        nation.mb_squadNamed[NAMED_ONE_DAY] = 1;
        EXPECT_FALSE(nation.AddToSelectionList(ids[1]));
        EXPECT_FALSE(nation.ClearSelectionList());
        nation.mb_squadNamed[NAMED_ONE_DAY] = 0;
        EXPECT_TRUE(nation.ClearSelectionList());
        EXPECT_TRUE(nation.mv_oneDaySelection.empty());

        // Fifteen players, and a one-day eleven picked from them.
        nation.AutoSelectOneDaySquad(1);
        EXPECT_EQ(nation.mv_oneDaySelection.size(), 15u);
        EXPECT_TRUE(nation.IsSquadFit());
        for (int32_t slot : nation.mi_eleven)
            EXPECT_TRUE(Contains(nation.mv_oneDaySelection, slot));
        EXPECT_EQ(nation.mi_squadType, type);
    }
}

} // namespace grouptournamenttest
