#include "CompetitionFixture.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace competitionstarttest {

namespace {

using Pair = std::pair<int32_t, int32_t>; // home, away

bool AnyProblemContains(const std::string& text)
{
    for (const std::string& line : CareerProblems()) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

// The fixtures of a competition grouped by match day (day number), in
// booking order within each day.
std::map<int32_t, std::vector<Pair>> PairsByRound(const std::vector<CFixture>& fixtures)
{
    std::map<int32_t, std::vector<Pair>> rounds;
    for (const CFixture& f : fixtures)
        rounds[f.m_date.mi_dayNumber].push_back({f.mi_homeId, f.mi_awayId});
    return rounds;
}

std::vector<int32_t> TeamList(const CCompetition& c)
{
    return std::vector<int32_t>(c.mi_teamIds, c.mi_teamIds + c.mi_numTeams);
}

std::vector<int32_t> Sorted(std::vector<int32_t> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

class CompetitionStartTest : public CompetitionWorldTest {
protected:
    // Clubs 1201.. with their grounds.
    void AddClubs(int count, int32_t first = 1201)
    {
        for (int i = 0; i < count; ++i)
            AddClubWithGround(first + i);
    }

    // The user's club 1201 managed by user coach 0.
    CUserCoach& UserManages(int32_t clubId)
    {
        AddHumanCoach(900);
        m_calendar.mi_userTeamId = clubId;
        m_calendar.mi_userCoachIndex = 0;
        return g_UserCoaches.back();
    }

    // A club whose squad is one player of the given skill part.
    void GiveSquad(int32_t clubId, int skillPart) { FindTeam(clubId)->mi_squad[0] = AddPlayer(skillPart); }

    // A finished table whose order is the given list: points fall down it.
    static void FinishedTable(CCompetition& c, const std::vector<int32_t>& order)
    {
        c.mi_state = 2;
        c.mv_table.clear();
        int32_t points = 100;
        for (int32_t team : order) {
            CTableRow row(team, c.mi_id);
            row.mi_points = points--;
            c.mv_table.push_back(row);
        }
        // Listed the other way round, so the sort has work to do.
        std::reverse(c.mv_table.begin(), c.mv_table.end());
    }

    static std::vector<int32_t> Range(int32_t first, int count)
    {
        std::vector<int32_t> ids;
        for (int i = 0; i < count; ++i)
            ids.push_back(first + i);
        return ids;
    }

    CCompetition& CompetitionOf(int32_t id, const std::vector<int32_t>& teams, int rounds = 12)
    {
        CCompetition& c = AddCompetition(id, {}, rounds);
        for (int32_t t : teams)
            c.mi_teamIds[c.mi_numTeams++] = t;
        return c;
    }
};

// The circle method with its home rule: the edge case of four teams.
TEST_F(CompetitionStartTest, FourTeamsPlayThreeRoundsWithTheRoundParityHomeRule)
{
    AddClubs(4);
    CCompetition& c = AddCompetition(20, {1201, 1202, 1203, 1204});
    c.BuildSchedule();
    const std::vector<CFixture> fixtures = FixturesOf(20);
    ASSERT_EQ(fixtures.size(), 6u);
    const std::vector<Pair> expected = {
        {1204, 1201}, {1203, 1202}, // (1 2 3 4): entry 3 hosts 0, entry 2 hosts 1
        {1201, 1203}, {1204, 1202}, // (1 4 2 3): entry 0 hosts 2, entry 3 hosts 1
        {1202, 1201}, {1204, 1203}, // (1 3 4 2): entry 1 hosts 0, entry 3 hosts 2
    };
    for (size_t i = 0; i < fixtures.size(); ++i) {
        const CFixture& f = fixtures[i];
        const int round = static_cast<int>(i / 2);
        SCOPED_TRACE(testing::Message() << "fixture " << i);
        EXPECT_EQ(Pair(f.mi_homeId, f.mi_awayId), expected[i]);
        EXPECT_EQ(f.mi_competitionId, 20);
        EXPECT_EQ(f.mi_stage, FIXTURE_LEAGUE);
        EXPECT_EQ(f.mi_fixtureNumber, static_cast<int32_t>(i + 1));
        EXPECT_EQ(f.mi_status, FIXTURE_SCHEDULED);
        EXPECT_EQ(f.mi_groundId, f.mi_homeId - 1000 + 100); // the home club's ground
        EXPECT_EQ(f.mi_matchId, 0);
        CDate day = DayNumberToDate(10 + 7 * round, 364);
        EXPECT_EQ(f.m_date, day);
        EXPECT_EQ(f.m_date.mi_seasonId, 364);
    }
    // Numbers carry on from the fixtures already in the list.
    c.BuildSchedule();
    EXPECT_EQ(g_Fixtures.back().mi_fixtureNumber, 12);
    EXPECT_EQ(FindFixture(7)->mi_homeId, 1204);
}

TEST_F(CompetitionStartTest, OddTeamCountsRestInTurnAgainstTheBye)
{
    AddClubs(5);
    struct Case {
        int32_t roundRobinType;
        size_t rounds;
        int meetings; // times each pair meets
    } cases[] = {{0, 5, 1}, {1, 10, 2}};
    for (const Case& k : cases) {
        g_Fixtures.clear();
        g_Competitions.clear();
        CCompetition& c = AddCompetition(20, {1201, 1202, 1203, 1204, 1205});
        c.mi_roundRobinType = k.roundRobinType;
        c.BuildSchedule();
        const auto rounds = PairsByRound(FixturesOf(20));
        SCOPED_TRACE(testing::Message() << "round robin type " << k.roundRobinType);
        ASSERT_EQ(rounds.size(), k.rounds);
        std::map<int32_t, int> restingRounds;
        std::map<Pair, int> meetings; // by (lower, higher) id
        std::map<Pair, int> hosted;   // by (home, away)
        for (const auto& [day, pairs] : rounds) {
            EXPECT_EQ(pairs.size(), 2u) << "day " << day;
            std::set<int32_t> playing;
            for (const Pair& p : pairs) {
                playing.insert(p.first);
                playing.insert(p.second);
                ++meetings[{std::min(p.first, p.second), std::max(p.first, p.second)}];
                ++hosted[p];
            }
            EXPECT_EQ(playing.size(), 4u);
            for (int32_t team = 1201; team <= 1205; ++team) {
                if (!playing.count(team))
                    ++restingRounds[team];
            }
        }
        for (int32_t team = 1201; team <= 1205; ++team)
            EXPECT_EQ(restingRounds[team], k.meetings) << team << " rests once in every five rounds";
        EXPECT_EQ(meetings.size(), 10u);
        for (const auto& [pair, n] : meetings)
            EXPECT_EQ(n, k.meetings);
        if (k.roundRobinType == 1) {
            // The second time round each pair meets with home and away changed.
            for (const auto& [pair, n] : hosted)
                EXPECT_EQ(n, 1) << pair.first << " v " << pair.second;
        }
    }
}

// Competitions 6, 7 and 8 play the last pair of the second round the other
// way round; its return match follows the rule, so that pair meets twice
// with the same side at home.
TEST_F(CompetitionStartTest, SecondRoundQuirkOfCompetitionsSixToEight)
{
    AddClubs(6);
    struct Case {
        int32_t id;
        bool quirk;
    } cases[] = {{6, true}, {7, true}, {8, true}, {5, false}, {9, false}, {20, false}};
    for (const Case& k : cases) {
        g_Fixtures.clear();
        g_Competitions.clear();
        CCompetition& c = AddCompetition(k.id, {1201, 1202, 1203, 1204, 1205, 1206});
        c.mi_roundRobinType = 1;
        c.BuildSchedule();
        const auto rounds = PairsByRound(FixturesOf(k.id));
        SCOPED_TRACE(testing::Message() << "competition " << k.id);
        ASSERT_EQ(rounds.size(), 10u);
        // Round 1 is (1 6 2 3 4 5): its last pair is entries 1 and 2.
        const std::vector<Pair>& second = rounds.at(10 + 7 * 1);
        ASSERT_EQ(second.size(), 3u);
        EXPECT_EQ(second[0], Pair(1201, 1205));
        EXPECT_EQ(second[1], Pair(1206, 1204));
        EXPECT_EQ(second[2], k.quirk ? Pair(1203, 1202) : Pair(1202, 1203));
        // Round 6 repeats round 1's pairs with the even-round rule.
        const std::vector<Pair>& seventh = rounds.at(10 + 7 * 6);
        EXPECT_EQ(seventh[0], Pair(1205, 1201));
        EXPECT_EQ(seventh[2], Pair(1203, 1202));
    }

    // With a bye the quirk does not apply.
    g_Fixtures.clear();
    g_Competitions.clear();
    CCompetition& odd = AddCompetition(7, {1201, 1202, 1203, 1204, 1205});
    odd.BuildSchedule();
    // Round 1 is (1 6 2 3 4 5): entry 3 rests against the bye; 1 v 5 and
    // 2 v 3 by the rule.
    const std::vector<Pair> second = PairsByRound(FixturesOf(7)).at(17);
    EXPECT_EQ(second, (std::vector<Pair>{{1201, 1205}, {1202, 1203}}));
}

// A season without fixtures is reported: too few round entries leave no
// fixtures and no news, but the table is still laid out.
TEST_F(CompetitionStartTest, TooFewRoundEntriesScheduleNothingButLayOutTheTable)
{
    AddClubs(6);
    CUserCoach& user = UserManages(1201);
    struct Case {
        int teams;
        int32_t roundRobinType;
        int roundEntries;
    } cases[] = {{4, 0, 2}, {5, 0, 4}, {5, 1, 9}, {6, 1, 9}};
    for (const Case& k : cases) {
        g_Fixtures.clear();
        g_Competitions.clear();
        ClearCareerProblems();
        user.mv_pendingNews.clear();
        CCompetition& c = CompetitionOf(20, Range(1201, k.teams), k.roundEntries);
        c.mi_roundRobinType = k.roundRobinType;
        c.Start();
        SCOPED_TRACE(testing::Message() << k.teams << " teams, type " << k.roundRobinType);
        EXPECT_TRUE(g_Fixtures.empty());
        EXPECT_TRUE(user.mv_pendingNews.empty());
        ASSERT_EQ(CareerProblems().size(), 1u);
        EXPECT_EQ(CareerProblems()[0], "Not enough round dates to generate schedule for competition Cup 20 (20)");
        ASSERT_EQ(c.mv_table.size(), static_cast<size_t>(k.teams));
        EXPECT_EQ(c.mi_state, 2);
    }
    // Just enough entries: a full schedule and no line.
    g_Competitions.clear();
    ClearCareerProblems();
    CCompetition& c = CompetitionOf(20, Range(1201, 5), 10);
    c.mi_roundRobinType = 1;
    c.Start();
    EXPECT_EQ(g_Fixtures.size(), 20u);
    EXPECT_TRUE(CareerProblems().empty());
}

// The board tells the user's coach what it expects, three days ahead, only
// from a competition that lists his club and speaks for itself; a league
// with no rounds to play still tells him, a knockout-only one does not.
TEST_F(CompetitionStartTest, BoardExpectationNewsReachesTheUserThreeDaysAhead)
{
    AddClubs(6);
    CUserCoach& user = UserManages(1203);
    struct Case {
        const char* what;
        int32_t format;
        int32_t roundRobinType;
        int32_t leadCompetition;
        int32_t userTeam;
        size_t fixtures;
        bool news;
    } cases[] = {
        {"listed, speaks for itself", 1, 0, 20, 1203, 6, true},
        {"another competition speaks for it", 1, 0, 19, 1203, 6, false},
        {"the user's club is not listed", 1, 0, 20, 1206, 6, false},
        {"no user club", 1, 0, 20, 0, 6, false},
        {"round-robin type 2", 1, 2, 20, 1203, 0, true},
        {"no league format", 0, 0, 20, 1203, 0, true},
        {"knockout only", 2, 0, 20, 1203, 0, false},
    };
    for (const Case& k : cases) {
        g_Fixtures.clear();
        g_Competitions.clear();
        user.mv_pendingNews.clear();
        m_calendar.mi_userTeamId = k.userTeam;
        CCompetition& c = AddCompetition(20, {1201, 1202, 1203, 1204});
        c.mi_format = k.format;
        c.mi_roundRobinType = k.roundRobinType;
        c.mi_leadCompetition = k.leadCompetition;
        c.BuildSchedule();
        SCOPED_TRACE(k.what);
        EXPECT_EQ(g_Fixtures.size(), k.fixtures);
        ASSERT_EQ(user.mv_pendingNews.size(), k.news ? 1u : 0u);
        if (!k.news)
            continue;
        const CNewsEvent& event = user.mv_pendingNews[0];
        EXPECT_EQ(event.mi_newsType, 12);
        EXPECT_EQ(event.mi_bodyType, 12);
        EXPECT_EQ(event.mi_spare[0], -300);
        EXPECT_EQ(event.mi_spare[1], -300);
        EXPECT_EQ(event.mv_bindings, Bindings({{LINK_COMPETITION, 20}, {LINK_CLUB, 1203}}));
        EXPECT_EQ(event.mi_subject3, c.GetBoardExpectation(1203));
        EXPECT_EQ(event.mi_subject3, 4); // equal squads: the third listed of four is in the weaker half
        EXPECT_EQ(event.mi_day, 13);
        EXPECT_EQ(event.mi_month, 5);
        EXPECT_EQ(event.mi_year, 2007);
        EXPECT_EQ(event.mi_number1 + event.mi_number2 + event.mi_subject1 + event.mi_team1 + event.mb_out, 0);
    }
    EXPECT_TRUE(CareerProblems().empty());

    // Three days ahead across the turn of a month and of a year.
    struct Day {
        int day, month, year;
        int expectedDay, expectedMonth, expectedYear;
    } days[] = {{29, 4, 2007, 2, 5, 2007}, {27, 2, 2008, 2, 3, 2008}, {30, 12, 2007, 2, 1, 2008}};
    m_calendar.mi_userTeamId = 1203;
    for (const Day& d : days) {
        g_Competitions.clear();
        user.mv_pendingNews.clear();
        m_calendar.m_date.mi_day = d.day;
        m_calendar.m_date.mi_month = d.month;
        m_calendar.m_date.mi_year = d.year;
        AddCompetition(20, {1201, 1202, 1203, 1204}).BuildSchedule();
        ASSERT_EQ(user.mv_pendingNews.size(), 1u);
        const CNewsEvent& event = user.mv_pendingNews[0];
        EXPECT_EQ(event.mi_day, d.expectedDay);
        EXPECT_EQ(event.mi_month, d.expectedMonth);
        EXPECT_EQ(event.mi_year, d.expectedYear);
    }

    // The calendar serves a user coach that is not there: a line, no news.
    g_Competitions.clear();
    user.mv_pendingNews.clear();
    m_calendar.mi_userCoachIndex = 3;
    AddCompetition(20, {1201, 1202, 1203, 1204}).BuildSchedule();
    EXPECT_TRUE(user.mv_pendingNews.empty());
    EXPECT_TRUE(AnyProblemContains("user coach 3 is not in the world"));
}

TEST_F(CompetitionStartTest, BoardExpectationRanksTheClubsSquadAmongTheOthers)
{
    AddClubs(8);
    // Skill parts: 1201 strongest ... 1208 weakest; 1204 and 1205 equal.
    const int parts[] = {80, 70, 60, 50, 50, 40, 30, 20};
    for (int i = 0; i < 8; ++i)
        GiveSquad(1201 + i, parts[i]);
    struct Case {
        int teams;
        int32_t relegationPlaces;
        int32_t club;
        int expected;
    } cases[] = {
        {3, 0, 1203, 1}, {3, 1, 1203, 1}, {2, 0, 1202, 1},
        // No relegation: the stronger half (rounded up) aims for midtable.
        {8, 0, 1201, 2}, {8, 0, 1204, 2}, {8, 0, 1205, 4}, {8, 0, 1208, 4},
        {7, 0, 1204, 2}, {7, 0, 1205, 4},
        // One relegation place: the weakest two fight to stay up.
        {8, 1, 1206, 4}, {8, 1, 1207, 3}, {8, 1, 1208, 3},
        // Two places of eight: the weakest four; equal squads by list order.
        {8, 2, 1204, 4}, {8, 2, 1205, 3}, {8, 2, 1201, 4},
        // More places than the league can fill: everyone fights.
        {4, 3, 1201, 3},
        // A club that is not in the league.
        {4, 0, 1299, 4},
    };
    for (const Case& k : cases) {
        g_Competitions.clear();
        CCompetition& c = CompetitionOf(20, Range(1201, k.teams));
        c.mi_relegationPlaces = k.relegationPlaces;
        EXPECT_EQ(c.GetBoardExpectation(k.club), k.expected)
            << k.teams << " teams, " << k.relegationPlaces << " down, club " << k.club;
    }

    // A listed club with no record counts as the weakest squad.
    g_Competitions.clear();
    CCompetition& c = CompetitionOf(20, {1201, 1299, 1208, 1207});
    EXPECT_EQ(c.GetBoardExpectation(1207), 2);
    EXPECT_EQ(c.GetBoardExpectation(1208), 4);
    EXPECT_EQ(c.GetBoardExpectation(1299), 4);
}

TEST_F(CompetitionStartTest, StartLaysOutAFreshSeason)
{
    AddClubs(8);
    CCompetition& league = AddCompetition(20, {1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208});
    league.mi_runSeason = 300;
    league.mi_stage = 5;
    league.mv_table.emplace_back(1299, 20);
    league.mi_knockout[14] = 0;
    CCompetition& cup = AddCompetition(21, {1201, 1202, 1203, 1204});
    cup.mi_format = 2;
    GameSrand(7);
    league.Start();
    cup.Start();
    for (CCompetition* c : {&league, &cup}) {
        SCOPED_TRACE(c->mi_id);
        EXPECT_EQ(c->mi_runSeason, 364);
        EXPECT_EQ(c->mi_state, 2);
        ASSERT_EQ(c->mv_table.size(), static_cast<size_t>(c->mi_numTeams));
        for (int i = 0; i < c->mi_numTeams; ++i) {
            const CTableRow& row = c->mv_table[static_cast<size_t>(i)];
            EXPECT_EQ(row.mi_teamId, c->mi_teamIds[i]); // the shuffled list's order
            EXPECT_EQ(row.mi_competitionId, c->mi_id);
            EXPECT_EQ(row.mi_position + row.mi_points + row.mi_wins, 0);
        }
        for (int32_t slot : c->mi_knockout)
            EXPECT_EQ(slot, -1);
    }
    EXPECT_EQ(league.mi_stage, 0);
    EXPECT_EQ(cup.mi_stage, -1);
    EXPECT_EQ(Sorted(TeamList(league)), Range(1201, 8));
    EXPECT_EQ(FixturesOf(20).size(), 28u);
    EXPECT_TRUE(FixturesOf(21).empty());

    // The same seed shuffles the same way.
    const std::vector<int32_t> shuffled = TeamList(league);
    CCompetition& again = AddCompetition(22, {1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208});
    GameSrand(7);
    again.ShuffleTeams();
    EXPECT_EQ(TeamList(again), shuffled);
    EXPECT_NE(shuffled, Range(1201, 8));
}

// A team count beyond the list, or sides that are no clubs, never read
// past the list or book a match without two clubs.
TEST_F(CompetitionStartTest, TeamListsAreReadOnlyAsFarAsTheyGo)
{
    AddClubs(4);
    CCompetition& big = AddCompetition(20, {}, 62);
    big.mi_numTeams = 40;
    for (int i = 0; i < CCompetition::MAX_TEAMS; ++i)
        big.mi_teamIds[i] = 1301 + i;
    GameSrand(3);
    big.Start();
    EXPECT_EQ(big.mv_table.size(), 32u);
    EXPECT_EQ(FixturesOf(20).size(), 32u * 31u / 2u);
    EXPECT_EQ(Sorted(std::vector<int32_t>(big.mi_teamIds, big.mi_teamIds + CCompetition::MAX_TEAMS)),
              Range(1301, 32));
    // The clubs have no records: their matches have no ground, one line each.
    EXPECT_EQ(CareerProblems().size(), 32u);
    EXPECT_TRUE(AnyProblemContains("club 1301 is not in the world"));

    // An empty entry or a club listed twice makes no fixture.
    g_Fixtures.clear();
    ClearCareerProblems();
    CCompetition& holes = AddCompetition(23, {1201, 0, 1202, 1202});
    holes.BuildSchedule();
    const std::vector<CFixture> fixtures = FixturesOf(23);
    EXPECT_EQ(fixtures.size(), 2u); // 1201 v 1202 twice; every pair with 0 or twice 1202 is left out
    for (const CFixture& f : fixtures) {
        EXPECT_GE(f.mi_homeId, 1201);
        EXPECT_GE(f.mi_awayId, 1201);
        EXPECT_NE(f.mi_homeId, f.mi_awayId);
    }
    EXPECT_EQ(CareerProblems().size(), 4u);
    EXPECT_TRUE(AnyProblemContains("Competition 23 round 1: 1202 v 0 is not a match between two clubs"));

    // No teams at all: nothing to shuffle, schedule or lay out.
    CCompetition& none = AddCompetition(24, {});
    none.Start();
    EXPECT_TRUE(none.mv_table.empty());
    EXPECT_TRUE(FixturesOf(24).empty());
}

// Starting a top division again carries last season's places over into
// both divisions' lists: the bottom two go down, the top two come up.
TEST_F(CompetitionStartTest, PromotionAndRelegationExchangeTheDivisionsPlaces)
{
    const std::vector<int32_t> first = Range(1301, 9);   // final order of division 1
    const std::vector<int32_t> second = Range(1401, 9);  // final order of division 2
    CCompetition& one = CompetitionOf(1, first, 20);
    CCompetition& two = CompetitionOf(2, second, 20);
    FinishedTable(one, first);
    FinishedTable(two, second);
    one.ApplyPromotionAndRelegation();
    EXPECT_EQ(TeamList(one), (std::vector<int32_t>{1301, 1302, 1303, 1304, 1305, 1306, 1307, 1402, 1401}));
    EXPECT_EQ(TeamList(two), (std::vector<int32_t>{1309, 1308, 1403, 1404, 1405, 1406, 1407, 1408, 1409}));
    EXPECT_TRUE(CareerProblems().empty());

    // Starting the second division leaves the first alone.
    const std::vector<int32_t> oneBefore = TeamList(one);
    const std::vector<int32_t> twoBefore = TeamList(two);
    FinishedTable(one, first);
    FinishedTable(two, second);
    two.Start();
    EXPECT_EQ(TeamList(one), oneBefore);
    EXPECT_EQ(one.mv_table.size(), 9u);
    EXPECT_EQ(one.mv_table[0].mi_teamId, 1309); // still as it was left
    EXPECT_EQ(Sorted(TeamList(two)), Sorted(twoBefore));

    // Starting the first again rewrites both lists from the final tables.
    FinishedTable(one, first);
    FinishedTable(two, second);
    one.Start();
    EXPECT_EQ(Sorted(TeamList(one)), (std::vector<int32_t>{1301, 1302, 1303, 1304, 1305, 1306, 1307, 1401, 1402}));
    EXPECT_EQ(TeamList(two), (std::vector<int32_t>{1309, 1308, 1403, 1404, 1405, 1406, 1407, 1408, 1409}));

    // Division 3 sends three down; 21 and 22 each one, to 23 and 24.
    g_Competitions.clear();
    CCompetition& three = CompetitionOf(3, Range(1301, 9));
    CCompetition& four = CompetitionOf(4, Range(1401, 6));
    FinishedTable(three, Range(1301, 9));
    FinishedTable(four, Range(1401, 6));
    three.ApplyPromotionAndRelegation();
    EXPECT_EQ(TeamList(three), (std::vector<int32_t>{1301, 1302, 1303, 1304, 1305, 1306, 1403, 1402, 1401}));
    EXPECT_EQ(TeamList(four), (std::vector<int32_t>{1309, 1308, 1307, 1404, 1405, 1406}));

    g_Competitions.clear();
    ClearCareerProblems(); // the starts above found no club records for their grounds
    const int32_t firsts[] = {1301, 1401, 1501, 1601};
    const int sizes[] = {8, 7, 5, 5};
    for (int i = 0; i < 4; ++i) {
        CCompetition& c = CompetitionOf(21 + i, Range(firsts[i], sizes[i]));
        FinishedTable(c, Range(firsts[i], sizes[i]));
    }
    FindCompetition(21)->ApplyPromotionAndRelegation();
    EXPECT_EQ(TeamList(*FindCompetition(21)), (std::vector<int32_t>{1301, 1302, 1303, 1304, 1305, 1306, 1307, 1501}));
    EXPECT_EQ(TeamList(*FindCompetition(22)), (std::vector<int32_t>{1401, 1402, 1403, 1404, 1405, 1406, 1601}));
    EXPECT_EQ(TeamList(*FindCompetition(23)), (std::vector<int32_t>{1308, 1502, 1503, 1504, 1505}));
    EXPECT_EQ(TeamList(*FindCompetition(24)), (std::vector<int32_t>{1407, 1602, 1603, 1604, 1605}));
    EXPECT_TRUE(CareerProblems().empty());

    // Any other competition carries nothing over.
    const std::vector<int32_t> before = TeamList(*FindCompetition(22));
    FindCompetition(22)->ApplyPromotionAndRelegation();
    EXPECT_EQ(TeamList(*FindCompetition(22)), before);
}

// Competitions 46 to 49 follow the two divisions 44 and 45, each over as
// many entries as it has rows.
TEST_F(CompetitionStartTest, FollowingCompetitionsTakeTheDivisionsLists)
{
    CCompetition& top = CompetitionOf(44, Range(1301, 7));
    CCompetition& low = CompetitionOf(45, Range(1401, 6));
    FinishedTable(top, Range(1301, 7));
    FinishedTable(low, Range(1401, 6));
    const int rows[] = {7, 6, 3, 2};
    for (int i = 0; i < 4; ++i) {
        CCompetition& c = CompetitionOf(46 + i, Range(1901, 8));
        c.mv_table.assign(static_cast<size_t>(rows[i]), CTableRow(1900, 46 + i));
    }
    top.ApplyPromotionAndRelegation();
    const std::vector<int32_t> topList = {1301, 1302, 1303, 1304, 1305, 1306, 1401};
    const std::vector<int32_t> lowList = {1307, 1402, 1403, 1404, 1405, 1406};
    EXPECT_EQ(TeamList(*FindCompetition(44)), topList);
    EXPECT_EQ(TeamList(*FindCompetition(45)), lowList);
    EXPECT_EQ(TeamList(*FindCompetition(46)), (std::vector<int32_t>{1301, 1302, 1303, 1304, 1305, 1306, 1401, 1908}));
    EXPECT_EQ(TeamList(*FindCompetition(47)), (std::vector<int32_t>{1307, 1402, 1403, 1404, 1405, 1406, 1907, 1908}));
    EXPECT_EQ(TeamList(*FindCompetition(48)), (std::vector<int32_t>{1301, 1302, 1303, 1904, 1905, 1906, 1907, 1908}));
    EXPECT_EQ(TeamList(*FindCompetition(49)), (std::vector<int32_t>{1307, 1402, 1903, 1904, 1905, 1906, 1907, 1908}));
    EXPECT_TRUE(CareerProblems().empty());
}

// An exchange is made only when both divisions are there and hold the
// places it names; otherwise both lists stay as their tables wrote them.
TEST_F(CompetitionStartTest, PromotionIsSkippedWhenAPartnerIsMissingOrTooSmall)
{
    struct Case {
        const char* what;
        int firstTeams, firstRows;  // division 1
        int secondTeams, secondRows; // division 2; 0 teams: no competition 2
        const char* problem;
    } cases[] = {
        {"no division 2", 9, 9, 0, 0, "competition 2 is not in the world"},
        {"division 2 has one row", 9, 9, 9, 1, "places 8 and 2 are not both held"},
        {"division 2 has one team", 9, 9, 1, 9, "places 8 and 2 are not both held"},
        {"division 1 has eight teams", 8, 8, 9, 9, "places 9 and 1 are not both held"},
        {"division 1 has eight rows", 9, 8, 9, 9, "places 9 and 1 are not both held"},
    };
    for (const Case& k : cases) {
        g_Competitions.clear();
        ClearCareerProblems();
        CCompetition& one = CompetitionOf(1, Range(1301, k.firstTeams));
        FinishedTable(one, Range(1301, k.firstRows));
        std::vector<int32_t> secondList;
        if (k.secondTeams > 0) {
            CCompetition& two = CompetitionOf(2, Range(1401, k.secondTeams));
            FinishedTable(two, Range(1401, k.secondRows));
            secondList = Range(1401, k.secondRows);
            for (int i = k.secondRows; i < k.secondTeams; ++i)
                secondList.push_back(1401 + i);
            secondList.resize(static_cast<size_t>(k.secondTeams));
        }
        FindCompetition(1)->ApplyPromotionAndRelegation();
        SCOPED_TRACE(k.what);
        ASSERT_EQ(CareerProblems().size(), 1u);
        EXPECT_TRUE(AnyProblemContains(k.problem)) << CareerProblems()[0];
        EXPECT_TRUE(AnyProblemContains("Promotion between competitions 1 and 2 skipped"));
        // Division 1's table is still written back in its final order.
        EXPECT_EQ(TeamList(*FindCompetition(1)), Range(1301, k.firstTeams));
        if (k.secondTeams > 0) {
            EXPECT_EQ(TeamList(*FindCompetition(2)), secondList);
        }
    }

    // 21's partner 23 missing: its exchange is skipped, 22 and 24 still swap.
    g_Competitions.clear();
    ClearCareerProblems();
    for (int32_t id : {21, 22, 24}) {
        CCompetition& c = CompetitionOf(id, Range(1000 + 100 * id, 8));
        FinishedTable(c, Range(1000 + 100 * id, 8));
    }
    FindCompetition(21)->ApplyPromotionAndRelegation();
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_TRUE(AnyProblemContains("Promotion between competitions 21 and 23 skipped"));
    EXPECT_EQ(FindCompetition(21)->mi_teamIds[7], 3107);
    EXPECT_EQ(FindCompetition(22)->mi_teamIds[6], 3400);
    EXPECT_EQ(FindCompetition(24)->mi_teamIds[0], 3206);

    // A following competition missing, or bigger than the list it copies.
    g_Competitions.clear();
    ClearCareerProblems();
    CCompetition& top = CompetitionOf(44, Range(1301, 7));
    CCompetition& low = CompetitionOf(45, Range(1401, 6));
    FinishedTable(top, Range(1301, 7));
    FinishedTable(low, Range(1401, 6));
    CCompetition& wide = CompetitionOf(47, Range(1901, 8));
    wide.mv_table.assign(8, CTableRow(1900, 47));
    CCompetition& fits = CompetitionOf(48, Range(1901, 8));
    fits.mv_table.assign(2, CTableRow(1900, 48));
    top.ApplyPromotionAndRelegation();
    EXPECT_EQ(CareerProblems().size(), 3u);
    EXPECT_TRUE(AnyProblemContains("Competition 46 cannot take the teams of competition 44"));
    EXPECT_TRUE(AnyProblemContains("Competition 47 cannot take the teams of competition 45: 8 rows but only 6 teams"));
    EXPECT_TRUE(AnyProblemContains("Competition 49 cannot take the teams of competition 45"));
    EXPECT_EQ(TeamList(*FindCompetition(47)), Range(1901, 8));
    EXPECT_EQ(FindCompetition(48)->mi_teamIds[1], 1302);
}

} // namespace competitionstarttest
