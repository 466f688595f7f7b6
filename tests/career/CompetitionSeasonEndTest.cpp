/*
 * Exercises the knockout rounds and the season end of CCompetition in a small world that each test
 * builds for itself. A test lays out finished tables or fills knockout slots by hand, calls one of
 * the MakeQuarterFinals, MakeSemiFinals, MakeFinal or EndSeason methods, and reads back the
 * fixtures, slots, stage, history, balances, news and problem lines. The slots carry one round to
 * the next: 1 to 8 hold the quarter-finalists, 9 to 12 the semi-finalists, 13 and 14 the finalists
 * and 15 the winner, with -1 for empty. Fixtures and problem lines pile up in shared lists, so
 * loops that count fixtures of several draws clear g_Fixtures first.
 */
#include "CompetitionFixture.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>

namespace competitionseasonendtest {

namespace {

// Adds shorthand over CompetitionWorldTest for building finished seasons and for reading results
// in a form that compares in one line. The world starts in season 364, which the expected dates
// rely on.
class CompetitionSeasonEndTest : public CompetitionWorldTest {
protected:
    // A league whose season is over: its table laid out in team-list order
    // with these points, so that the sorted table reads by points.
    CCompetition& FinishedLeague(int32_t id, std::initializer_list<int32_t> teams,
                                 std::initializer_list<int32_t> points, int rounds = 12)
    {
        for (int32_t team : teams) {
            // A club that is already there is kept as it is. Tests use this to add a club with a
            // coach or another country first, and loops can build several leagues from the same
            // clubs.
            if (!FindTeam(team))
                AddClubWithGround(team);
        }
        CCompetition& c = AddCompetition(id, teams, rounds);
        LayOutTable(c);
        // Points go to rows by position, the first number to the first listed team. The index is
        // not checked against the table, so the points list must not be longer than the team list.
        size_t i = 0;
        for (int32_t p : points)
            c.mv_table[i++].mi_points = p;
        return c;
    }

    // Round entry k falls on day 10 + 7k, so entry 0 is day 10 and entry 10 is day 80. This has to
    // agree with the round dates that AddCompetition hands out. With the default 12 rounds the
    // last entry is 11.
    static CDate RoundDay(int roundEntry) { return DayNumberToDate(10 + 7 * roundEntry, 364); }

    // Takes slot numbers counted from 1, both ends included, while the array counts from 0: slots
    // 9 to 12 are copied from indexes 8 to 11.
    static std::vector<int32_t> Slots(const CCompetition& c, int first, int last)
    {
        return std::vector<int32_t>(c.mi_knockout + first - 1, c.mi_knockout + last);
    }

    // Keeps the booking order and puts the home club first, so one comparison checks who meets,
    // who is at home and in which order the matches were made.
    static std::vector<std::pair<int32_t, int32_t>> Pairs(const std::vector<CFixture>& fixtures)
    {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const CFixture& f : fixtures)
            out.emplace_back(f.mi_homeId, f.mi_awayId);
        return out;
    }

    // The words may stand anywhere in the line and in any order, which leaves the rest of a
    // message free to change. An empty word list gives true.
    static bool MentionsAll(const std::string& line, const std::vector<const char*>& words)
    {
        return std::all_of(words.begin(), words.end(),
                           [&](const char* w) { return line.find(w) != std::string::npos; });
    }

    // Competition 5's three groups: 6 of two clubs, 7 and 8 of three, each
    // ordered by points against its list order.
    void GroupsOfCompetition5()
    {
        FinishedLeague(6, {1001, 1002}, {2, 8});             // 1002, 1001
        FinishedLeague(7, {1003, 1004, 1005}, {1, 9, 5});    // 1004, 1005, 1003
        FinishedLeague(8, {1006, 1007, 1008}, {7, 3, 11});   // 1008, 1006, 1007
        // The list starts with 1001 although 1002 won group 6, so the later check on the head of
        // the list can tell that the draw wrote there.
        AddCompetition(5, {1001, 1003, 1006});
    }

    // The club must be in the world, as the pointer is used unchecked. The amounts compared are
    // whole numbers small enough for a float to hold exactly, so EXPECT_EQ is fitting.
    static float Balance(int32_t club) { return FindTeam(club)->mf_balance; }
};

// ------------------------------------------------------------ quarter-finals

TEST_F(CompetitionSeasonEndTest, Competition5DrawsEachPotEntryOnceAndReplaysWithTheSeed)
{
    GroupsOfCompetition5();
    // Three winners, three runners-up and the third places of groups 7 and 8 make eight; group 6
    // has two clubs and so no third. Comparing as multisets ignores the order of the draw but
    // still notices a club drawn twice.
    const std::multiset<int32_t> pot = {1002, 1004, 1008, 1001, 1005, 1006, 1003, 1007};
    std::set<std::vector<int32_t>> draws;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Each draw appends its fixtures, so without this the second seed would find eight instead
        // of four.
        g_Fixtures.clear();
        CCompetition& c = *FindCompetition(5);
        // Seeding comes right before the draw, because any random number taken in between would
        // shift the result.
        GameSrand(seed);
        c.MakeQuarterFinals();
        const std::vector<int32_t> slots = Slots(c, 1, 8);
        EXPECT_EQ(std::multiset<int32_t>(slots.begin(), slots.end()), pot) << "seed " << seed;
        EXPECT_EQ(c.mi_stage, 3);
        EXPECT_EQ(c.mi_teamIds[0], 1002); // the first group's winner heads the team list

        const std::vector<CFixture> fixtures = FixturesOf(5);
        ASSERT_EQ(fixtures.size(), 4u) << "seed " << seed;
        // Pair p is made of slots 2p + 1 and 2p + 2, the first at home. For p = 3 that is slots[6]
        // against slots[7].
        for (size_t p = 0; p < 4; ++p) {
            const CFixture& f = fixtures[p];
            EXPECT_EQ(f.mi_homeId, slots[2 * p]);
            EXPECT_EQ(f.mi_awayId, slots[2 * p + 1]);
            EXPECT_NE(f.mi_homeId, f.mi_awayId);
            EXPECT_EQ(f.mi_stage, FIXTURE_QUARTER_FINAL);
            EXPECT_EQ(f.mi_groundId, FindTeam(f.mi_homeId)->mi_homeGroundId);
            EXPECT_EQ(f.m_date, RoundDay(0));
        }
        draws.insert(slots);

        g_Fixtures.clear();
        // The second draw starts with full slots and an already changed team list. Getting the
        // same slots again shows that neither has any influence on the draw, just the group tables
        // and the seed.
        GameSrand(seed);
        c.MakeQuarterFinals();
        EXPECT_EQ(Slots(c, 1, 8), slots) << "same seed, same draw";
    }
    // A draw that ignored the seed would leave one entry here. The limit of 20 out of 40 leaves
    // room for some seeds to give the same order.
    EXPECT_GT(draws.size(), 20u); // the draw really depends on the seed
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(CompetitionSeasonEndTest, FixedQuarterFinalPairsFromTheGroupTables)
{
    // Competition 56: two groups of four, ordered against their list order.
    FinishedLeague(54, {1001, 1002, 1003, 1004}, {1, 2, 3, 4}); // 1004 1003 1002 1001
    FinishedLeague(55, {1011, 1012, 1013, 1014}, {4, 3, 2, 1}); // 1011 1012 1013 1014
    CCompetition& c56 = AddCompetition(56, {});
    c56.MakeQuarterFinals();
    // The pairs are first of 54 against second of 55, second against first, third against fourth
    // and fourth against third. With 54 reading 1004, 1003, 1002, 1001 the first pair is 1004 v
    // 1012.
    EXPECT_EQ(Slots(c56, 1, 8), (std::vector<int32_t>{1004, 1012, 1003, 1011, 1002, 1014, 1001, 1013}));

    // Competition 33: six groups of two; group g's clubs are 1100+10g+1 and
    // +2, with the second ahead on points.
    for (int32_t g = 25; g <= 30; ++g)
        FinishedLeague(g, {1100 + 10 * g + 1, 1100 + 10 * g + 2}, {0, 3});
    CCompetition& c33 = AddCompetition(33, {});
    c33.MakeQuarterFinals();
    // Six winners leave two places, which go to the runners-up of groups 25 and 26. Group 25 holds
    // 1351 and 1352, so its winner 1352 meets 26's runner-up 1361, and its runner-up 1351 meets
    // 26's winner 1362 in the last pair; between them 27 meets 28 and 29 meets 30.
    EXPECT_EQ(Slots(c33, 1, 8), (std::vector<int32_t>{1352, 1361, 1372, 1382, 1392, 1402, 1351, 1362}));
    EXPECT_EQ(Pairs(FixturesOf(33)), (std::vector<std::pair<int32_t, int32_t>>{
                                         {1352, 1361}, {1372, 1382}, {1392, 1402}, {1351, 1362}}));
    EXPECT_EQ(FixturesOf(56).size(), 4u);
    EXPECT_EQ(c33.mi_stage, 3);

    // Fixture numbers follow the list's size; status and match id start at 0.
    for (size_t i = 0; i < g_Fixtures.size(); ++i) {
        // The numbers run on across competitions: 56's four matches are 1 to 4 and 33's are 5 to
        // 8.
        EXPECT_EQ(g_Fixtures[i].mi_fixtureNumber, static_cast<int32_t>(i + 1));
        EXPECT_EQ(g_Fixtures[i].mi_status, 0);
        EXPECT_EQ(g_Fixtures[i].mi_matchId, 0);
        EXPECT_EQ(g_Fixtures[i].m_date.mi_seasonId, 364);
    }
}

TEST_F(CompetitionSeasonEndTest, CompetitionsWithoutKnockoutRoundsAreLeftAlone)
{
    CCompetition& c = FinishedLeague(10, {1001, 1002, 1003, 1004}, {1, 2, 3, 4});
    c.MakeQuarterFinals();
    c.MakeSemiFinals(); // 10 has a final only
    EXPECT_EQ(c.mi_stage, 0);
    CCompetition& other = FinishedLeague(2, {1011, 1012}, {1, 2});
    other.MakeFinal();
    other.EndSeason(); // 2 has no final; the season end still works
    EXPECT_TRUE(g_Fixtures.empty());
    // A round that a competition does not have must leave the slots untouched as well, since later
    // steps read them as real entrants.
    EXPECT_EQ(Slots(c, 1, 14), std::vector<int32_t>(14, -1));
}

// --------------------------------------------------------------- semi-finals

TEST_F(CompetitionSeasonEndTest, SemiFinalsOfEachCompetition)
{
    struct Case {
        // The round entry is fixed for each competition and is not derived from the number of
        // teams: all four have four clubs here, yet their semi-finals fall on entries 10, 5, 5 and
        // 1.
        int32_t id;
        int roundEntry;
    } ownTable[] = {{15, 10}, {19, 5}, {20, 5}, {38, 1}};
    for (const Case& k : ownTable) {
        g_Fixtures.clear();
        // Points against list order: the table reads 1004 1003 1002 1001.
        CCompetition& c = FinishedLeague(k.id, {1001, 1002, 1003, 1004}, {1, 2, 3, 4});
        c.MakeSemiFinals();
        // First meets fourth and second meets third, with the better placed club in the home slot.
        EXPECT_EQ(Slots(c, 9, 12), (std::vector<int32_t>{1004, 1001, 1003, 1002})) << k.id;
        const std::vector<CFixture> f = FixturesOf(k.id);
        ASSERT_EQ(f.size(), 2u) << k.id;
        EXPECT_EQ(Pairs(f), (std::vector<std::pair<int32_t, int32_t>>{{1004, 1001}, {1003, 1002}})) << k.id;
        for (const CFixture& fixture : f) {
            EXPECT_EQ(fixture.mi_stage, FIXTURE_SEMI_FINAL);
            EXPECT_EQ(fixture.mi_groundId, FindTeam(fixture.mi_homeId)->mi_homeGroundId) << k.id;
            EXPECT_EQ(fixture.m_date, RoundDay(k.roundEntry)) << k.id;
        }
        EXPECT_EQ(c.mi_stage, 4);
    }

    // Two groups: each winner at home to the other group's runner-up.
    g_Fixtures.clear();
    FinishedLeague(21, {1021, 1022}, {0, 5}); // 1022 1021
    FinishedLeague(22, {1031, 1032}, {5, 0}); // 1031 1032
    CCompetition& c31 = AddCompetition(31, {});
    c31.MakeSemiFinals();
    EXPECT_EQ(Pairs(FixturesOf(31)), (std::vector<std::pair<int32_t, int32_t>>{{1022, 1032}, {1031, 1021}}));
    EXPECT_EQ(FixturesOf(31)[0].m_date, RoundDay(0));

    // Four group winners, in group order.
    for (int32_t g = 57; g <= 60; ++g)
        FinishedLeague(g, {1000 + 10 * g, 1000 + 10 * g + 1}, {0, 1});
    CCompetition& c61 = AddCompetition(61, {});
    c61.MakeSemiFinals();
    // Group g holds clubs 1000 + 10g and the next id, the latter one point ahead. Group 57 gives
    // 1570 and 1571, so 1571 hosts 58's winner 1581, and 59's winner 1591 hosts 60's 1601.
    EXPECT_EQ(Pairs(FixturesOf(61)), (std::vector<std::pair<int32_t, int32_t>>{{1571, 1581}, {1591, 1601}}));
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(CompetitionSeasonEndTest, SemiFinalsFromTheQuarterFinalWinners)
{
    for (int32_t club = 1001; club <= 1004; ++club)
        AddClubWithGround(club);
    for (int32_t id : {5, 33}) {
        g_Fixtures.clear();
        // No table is laid out, because these two competitions take their semi-finalists from
        // slots 9 to 12, which the test fills in place of played quarter-finals.
        CCompetition& c = AddCompetition(id, {1001, 1002, 1003, 1004});
        // Booked in this order: 1003 and 1001 won first, so they meet.
        c.mi_knockout[8] = 1003;
        c.mi_knockout[9] = 1001;
        c.mi_knockout[10] = 1004;
        c.mi_knockout[11] = 1002;
        c.MakeSemiFinals();
        // The pairs follow the slots and not the team list, which would have given 1001 v 1002
        // first.
        EXPECT_EQ(Pairs(FixturesOf(id)), (std::vector<std::pair<int32_t, int32_t>>{{1003, 1001}, {1004, 1002}}));
        EXPECT_EQ(FixturesOf(id)[1].m_date, RoundDay(1));
        // Only competition 5 puts its first semi-finalist at the head of its list.
        EXPECT_EQ(c.mi_teamIds[0], id == 5 ? 1003 : 1001) << id;
    }
}

// ------------------------------------------------------------------- finals

TEST_F(CompetitionSeasonEndTest, Competition10FinalIsFirstAgainstSecondAtTheHomeGround)
{
    CCompetition& c = FinishedLeague(10, {1001, 1002, 1003, 1004}, {6, 14, 2, 12});
    c.MakeFinal();
    const std::vector<CFixture> f = FixturesOf(10);
    ASSERT_EQ(f.size(), 1u);
    // Sorted by points the table reads 1002, 1004, 1001, 1003, so the home side is the leader
    // although it is second in the list.
    EXPECT_EQ(f[0].mi_homeId, 1002);
    EXPECT_EQ(f[0].mi_awayId, 1004);
    EXPECT_EQ(f[0].mi_stage, FIXTURE_FINAL);
    EXPECT_EQ(f[0].mi_groundId, FindTeam(1002)->mi_homeGroundId);
    EXPECT_EQ(f[0].m_date, RoundDay(10));
    EXPECT_EQ(f[0].m_date.mi_seasonId, 364);
    // The finalists from the table are also written to slots 13 and 14, where the season end looks
    // when it needs to name the runner-up of a decided final.
    EXPECT_EQ(c.mi_knockout[12], 1002);
    EXPECT_EQ(c.mi_knockout[13], 1004);
    EXPECT_EQ(c.mi_stage, 5);
}

TEST_F(CompetitionSeasonEndTest, CountryGroundFinalsUseTheHomeClubsCountry)
{
    // The home club is from country 2, whose grounds are listed by order.
    AddClubWithGround(1001).mi_countryId = 2;
    // The grounds are set up so that wrong picks show: 902 is added before 901 but has the higher
    // order, and 800 has a lower order than both but lies in another country.
    AddGround(902, 2, 5);
    AddGround(901, 2, 3); // first in country 2's order
    AddGround(800, 1, 0); // the away club's country
    AddClubWithGround(1002);

    // These entries cannot be worked out from the semi-finals. Competition 15 goes from entry 10
    // to 11 and 19 from 5 to 6, but 38 jumps from 1 to 11.
    struct Case {
        int32_t id;
        int roundEntry;
    } slotFinals[] = {{5, 2}, {15, 11}, {19, 6}, {31, 1}, {33, 2}, {38, 11}, {50, 1}, {56, 2}, {61, 1}};
    for (const Case& k : slotFinals) {
        g_Fixtures.clear();
        CCompetition& c = AddCompetition(k.id, {});
        // Slot 13 is the home side, so 1001's country decides the ground. The team list is empty
        // and plays no part.
        c.mi_knockout[12] = 1001;
        c.mi_knockout[13] = 1002;
        c.MakeFinal();
        const std::vector<CFixture> f = FixturesOf(k.id);
        ASSERT_EQ(f.size(), 1u) << k.id;
        EXPECT_EQ(f[0].mi_groundId, 901) << k.id;
        EXPECT_EQ(f[0].m_date, RoundDay(k.roundEntry)) << k.id;
        EXPECT_EQ(f[0].mi_stage, FIXTURE_FINAL);
    }

    // Table finals at a country ground.
    for (const Case& k : std::initializer_list<Case>{{14, 10}, {16, 6}, {37, 10}, {44, 7}, {45, 6}, {46, 7}, {47, 6}}) {
        g_Fixtures.clear();
        // Club 1001 is listed second but leads on points, so it is at home and the ground again
        // comes from country 2.
        CCompetition& c = FinishedLeague(k.id, {1002, 1001}, {0, 4});
        c.MakeFinal();
        const std::vector<CFixture> f = FixturesOf(k.id);
        ASSERT_EQ(f.size(), 1u) << k.id;
        EXPECT_EQ(Pairs(f), (std::vector<std::pair<int32_t, int32_t>>{{1001, 1002}})) << k.id;
        EXPECT_EQ(f[0].mi_groundId, 901) << k.id;
        EXPECT_EQ(f[0].m_date, RoundDay(k.roundEntry)) << k.id;
    }
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(CompetitionSeasonEndTest, FinalsBetweenGroupWinnersAndThePlayOff)
{
    // Competition 13: the winner of 12 at home to the winner of 11, at the
    // home club's ground.
    FinishedLeague(11, {1011, 1012}, {1, 0});
    FinishedLeague(12, {1021, 1022}, {0, 1});
    CCompetition& c13 = AddCompetition(13, {});
    c13.MakeFinal();
    ASSERT_EQ(FixturesOf(13).size(), 1u);
    EXPECT_EQ(Pairs(FixturesOf(13)), (std::vector<std::pair<int32_t, int32_t>>{{1022, 1011}}));
    EXPECT_EQ(FixturesOf(13)[0].mi_groundId, FindTeam(1022)->mi_homeGroundId);
    EXPECT_EQ(FixturesOf(13)[0].m_date, RoundDay(0));

    // Competition 3's play-off: its seventh against the lower division's
    // third, a league match on round entry 9; the stage stays.
    CCompetition& c3 = FinishedLeague(3, {1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109},
                                      {9, 8, 7, 6, 5, 4, 3, 2, 1});
    // c3 is still used after this call adds another competition, so the test depends on earlier
    // references staying valid as the world grows.
    FinishedLeague(4, {1201, 1202, 1203, 1204}, {4, 3, 2, 1});
    c3.MakeFinal();
    const std::vector<CFixture> f = FixturesOf(3);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].mi_homeId, 1107);
    EXPECT_EQ(f[0].mi_awayId, 1203);
    EXPECT_EQ(f[0].mi_stage, FIXTURE_LEAGUE);
    EXPECT_EQ(f[0].m_date, RoundDay(9));
    EXPECT_EQ(c3.mi_stage, 0);
    // The play-off clubs go into the finalist slots as in a real final, even though the fixture is
    // a league match and the stage does not move to 5.
    EXPECT_EQ(c3.mi_knockout[12], 1107);
    EXPECT_EQ(c3.mi_knockout[13], 1203);
}

// Whatever a round lacks, that fixture alone is left out, with one line.
TEST_F(CompetitionSeasonEndTest, ARoundMissingWhatItNeedsSkipsThatFixtureWithAProblemLine)
{
    struct Case {
        const char* what;
        int32_t id;
        // The set-up is kept as a function because it has to run after ResetWorld, which would
        // throw away anything built in advance.
        std::function<void()> setUp;
        void (CCompetition::*round)();
        size_t fixtures;
        std::vector<const char*> words;
    } cases[] = {
        {"group competition missing", 13,
         [this] {
             FinishedLeague(12, {1021, 1022}, {0, 1});
             AddCompetition(13, {});
         },
         &CCompetition::MakeFinal, 0, {"Competition 13 final", "competition 11 is not in the world"}},
        {"round entry missing", 10,
         [this] { FinishedLeague(10, {1001, 1002, 1003}, {1, 2, 3}, 5); },
         &CCompetition::MakeFinal, 0, {"Competition 10 final", "no round entry 10"}},
        {"table too short for 1 v 4", 15,
         [this] { FinishedLeague(15, {1001, 1002, 1003}, {1, 2, 3}); },
         &CCompetition::MakeSemiFinals, 1, {"Competition 15 semi-final 1", "no place 4"}},
        {"empty finalist slot", 5,
         [this] {
             // Slot 13 is filled and slot 14, at index 13, stays at -1. The expected message
             // counts slots from 1.
             AddClubWithGround(1001);
             AddCompetition(5, {1001}).mi_knockout[12] = 1001;
         },
         &CCompetition::MakeFinal, 0, {"Competition 5 final", "knockout slot 14 is empty"}},
        {"home side not a club", 10,
         [this] {
             AddClubWithGround(1002);
             // This bypasses FinishedLeague, which would add 1999 as a club and so remove the very
             // gap being tested.
             CCompetition& c = AddCompetition(10, {1999, 1002});
             LayOutTable(c);
             // Five points lift 1999 to first place, which makes it the home side of the final.
             c.mv_table[0].mi_points = 5;
         },
         &CCompetition::MakeFinal, 0, {"Competition 10 final", "1999 is not a club"}},
        {"a group with too few places", 56,
         [this] {
             FinishedLeague(54, {1001, 1002, 1003, 1004}, {4, 3, 2, 1});
             // With no fourth place in 55, third of 54 has no opponent and quarter-final 3 drops
             // out. The other three pairs need places 1 to 3 of this table and are still made.
             FinishedLeague(55, {1011, 1012, 1013}, {4, 3, 2});
             AddCompetition(56, {});
         },
         &CCompetition::MakeQuarterFinals, 3,
         {"Competition 56 quarter-final 3", "competition 55's table has no place 4"}},
    };
    for (const Case& k : cases) {
        // Cases share competition ids, and the checks below count problem lines from zero, so
        // nothing may remain from the case before.
        ResetWorld();
        k.setUp();
        CCompetition& c = *FindCompetition(k.id);
        (c.*k.round)();
        EXPECT_EQ(FixturesOf(k.id).size(), k.fixtures) << k.what;
        // A full round has four, two or one fixtures, and each one left out must give its own
        // line. For competition 56 that is 4 - 3 = 1.
        const size_t skipped = k.round == &CCompetition::MakeQuarterFinals ? 4 - k.fixtures
                               : k.round == &CCompetition::MakeSemiFinals ? 2 - k.fixtures
                                                                           : 1 - k.fixtures;
        ASSERT_EQ(CareerProblems().size(), skipped) << k.what;
        EXPECT_TRUE(MentionsAll(CareerProblems()[0], k.words)) << k.what << ": " << CareerProblems()[0];
    }
}

TEST_F(CompetitionSeasonEndTest, Competition5DrawWithAGroupMissingStillUsesEveryPotEntryOnce)
{
    FinishedLeague(7, {1003, 1004, 1005}, {1, 9, 5});
    FinishedLeague(8, {1006, 1007, 1008}, {7, 3, 11});
    CCompetition& c = AddCompetition(5, {1001, 1003});
    GameSrand(7);
    c.MakeQuarterFinals();
    const std::vector<int32_t> slots = Slots(c, 1, 8);
    EXPECT_EQ(std::count(slots.begin(), slots.end(), -1), 2); // group 6's two places
    // Six different clubs and the value -1 make seven, which together with the two gaps above
    // means that no club was drawn twice.
    EXPECT_EQ(std::set<int32_t>(slots.begin(), slots.end()).size(), 7u);
    EXPECT_EQ(c.mi_teamIds[0], 1001); // no group winner to put at the head
    // Both gaps may fall in the same pair or in two different ones, so the draw yields three or
    // two fixtures. Counting the affected pairs keeps the test independent of what seed 7 happens
    // to give.
    size_t pairsWithGap = 0;
    for (int p = 0; p < 4; ++p)
        pairsWithGap += slots[2 * p] == -1 || slots[2 * p + 1] == -1;
    EXPECT_EQ(FixturesOf(5).size(), 4 - pairsWithGap);
    EXPECT_EQ(CareerProblems().size(), pairsWithGap);
}

// --------------------------------------------------------------- season end

TEST_F(CompetitionSeasonEndTest, TheFinalsWinnerTakesTheTitleWhateverTheTable)
{
    CUserCoach& user = AddObserver();
    AddCoach(501);
    AddCoach(502);
    // The two finalists are added before the league is built, so that FinishedLeague keeps them
    // with their coaches.
    AddClubWithGround(1003, 501);
    AddClubWithGround(1004, 502);
    CCompetition& c = FinishedLeague(10, {1001, 1002, 1003, 1004}, {20, 15, 10, 5});
    c.mi_knockout[12] = 1003;
    c.mi_knockout[13] = 1004;
    c.mi_knockout[14] = 1004; // the second finalist won the final
    c.EndSeason();

    ASSERT_EQ(c.mv_history.size(), 1u);
    EXPECT_EQ(c.mv_history[0].mi_seasonId, 364);
    EXPECT_EQ(c.mv_history[0].mi_competitionId, 10);
    EXPECT_EQ(c.mv_history[0].mi_winner, 1004);
    // The runner-up is the finalist who is not in slot 15. The table would have named 1002.
    EXPECT_EQ(c.mv_history[0].mi_runnerUp, 1003);

    const CStaff& coach = *FindStaff(502);
    ASSERT_EQ(coach.mv_trophies.size(), 1u);
    EXPECT_EQ(coach.mv_trophies[0].mi_teamId, 1004);
    EXPECT_EQ(coach.mv_trophies[0].mi_competitionId, 10);
    EXPECT_EQ(coach.mv_trophies[0].mb_won, 1);
    EXPECT_EQ(coach.mv_trophies[0].m_date, CurrentDate());
    EXPECT_TRUE(FindStaff(501)->mv_trophies.empty());

    EXPECT_EQ(Balance(1004), 100000.0f);
    EXPECT_EQ(Balance(1003), 50000.0f);
    // Prize money is also booked by month, counted from 0, so the fifth month is index 4.
    EXPECT_EQ(FindTeam(1004)->mf_prizeMoney[4], 100000.0f); // May
    // Leading the table earns nothing once a final has been decided.
    EXPECT_EQ(Balance(1001), 0.0f);

    ASSERT_EQ(NewsTypes(user), (std::vector<int32_t>{NEWS_COMPETITION_WON}));
    const CNewsEvent& news = user.mv_pendingNews[0];
    EXPECT_EQ(news.mv_bindings, Bindings({{LINK_CLUB, 1004}, {LINK_CLUB, 1003}, {LINK_COMPETITION, 10}}));
    EXPECT_EQ(news.mi_bodyType, NEWS_COMPETITION_WON);
    EXPECT_EQ(news.mi_spare[0], -300);
    EXPECT_EQ(news.mi_spare[1], -300);
    EXPECT_TRUE(IsTomorrow(news));
    EXPECT_EQ(news.mi_number1, 0);
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(CompetitionSeasonEndTest, WithoutADecidedFinalTheTableLeaderIsChampion)
{
    CUserCoach& user = AddObserver();
    AddCoach(501);
    AddClubWithGround(1003, 501);
    CCompetition& c = FinishedLeague(10, {1001, 1002, 1003, 1004}, {10, 4, 12, 11});
    c.mi_knockout[12] = 1001;
    c.mi_knockout[13] = 1002;
    c.mi_knockout[14] = -1; // the final was never decided
    // With slot 15 empty the season end falls back on the table, and the finalists 1001 and 1002
    // are passed over for 1003 with 12 points and 1004 with 11.
    c.EndSeason();
    ASSERT_EQ(c.mv_history.size(), 1u);
    EXPECT_EQ(c.mv_history[0].mi_winner, 1003);
    EXPECT_EQ(c.mv_history[0].mi_runnerUp, 1004);
    EXPECT_EQ(FindStaff(501)->mv_trophies.size(), 1u);
    EXPECT_EQ(Balance(1003), 100000.0f);
    EXPECT_EQ(Balance(1004), 50000.0f);
    ASSERT_EQ(user.mv_pendingNews.size(), 1u);
    EXPECT_EQ(user.mv_pendingNews[0].mv_bindings,
              Bindings({{LINK_CLUB, 1003}, {LINK_CLUB, 1004}, {LINK_COMPETITION, 10}}));
}

TEST_F(CompetitionSeasonEndTest, NoChampionStillRelegatesAndPromotes)
{
    CUserCoach& user = AddObserver();
    CCompetition& c = FinishedLeague(
        2, {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009}, {5, 9, 1, 7, 3, 8, 2, 6, 4});
    // Sorted: 1002 1006 1004 1008 1001 1009 1005 1007 1003
    c.mb_champion = 0;
    c.mi_relegationPlaces = 2;
    c.mi_promotionPlaces = 2;
    c.EndSeason();
    EXPECT_TRUE(c.mv_history.empty());
    EXPECT_EQ(NewsTypes(user), (std::vector<int32_t>{NEWS_COMPETITION_RELEGATED, NEWS_COMPETITION_RELEGATED,
                                                     NEWS_COMPETITION_PROMOTED, NEWS_COMPETITION_PROMOTED}));
    // Ninth place first, then eighth; then first and second.
    const int32_t expected[] = {1003, 1007, 1002, 1006};
    for (size_t i = 0; i < 4; ++i) {
        const CNewsEvent& e = user.mv_pendingNews[i];
        EXPECT_EQ(e.mv_bindings, Bindings({{LINK_CLUB, expected[i]}, {LINK_COMPETITION, 2}})) << i;
        EXPECT_EQ(e.mi_bodyType, e.mi_newsType);
        EXPECT_TRUE(IsTomorrow(e));
    }
    for (int32_t club = 1001; club <= 1009; ++club)
        EXPECT_EQ(Balance(club), 0.0f) << club;

    // The same division speaking through another competition: no promotion news.
    user.mv_pendingNews.clear();
    // The lead competition now differs from the competition's own id of 2. That silences the
    // promotion news but not the relegation news.
    c.mi_leadCompetition = 1;
    c.EndSeason();
    EXPECT_EQ(NewsTypes(user), (std::vector<int32_t>{NEWS_COMPETITION_RELEGATED, NEWS_COMPETITION_RELEGATED}));
}

TEST_F(CompetitionSeasonEndTest, RelegationNewsReadsOnlyRowsTheTableHolds)
{
    CUserCoach& user = AddObserver();
    // Meant for nine teams, but only seven rows: places 9 and 8 are absent.
    CCompetition& c = FinishedLeague(2, {1001, 1002, 1003, 1004, 1005, 1006, 1007}, {7, 6, 5, 4, 3, 2, 1});
    c.mb_champion = 0;
    // Relegation places are counted down from the team count, not from the number of rows. Three
    // places from nine are 9, 8 and 7, and just 7 has a row, hence two problem lines; promotion
    // place 8 adds the third.
    c.mi_numTeams = 9;
    c.mi_relegationPlaces = 3;
    c.mi_promotionPlaces = 8; // more places than rows
    c.EndSeason();
    ASSERT_EQ(user.mv_pendingNews.size(), 8u); // place 7 relegated, places 1..7 promoted
    EXPECT_EQ(user.mv_pendingNews[0].mv_bindings, Bindings({{LINK_CLUB, 1007}, {LINK_COMPETITION, 2}}));
    ASSERT_EQ(CareerProblems().size(), 3u);
    EXPECT_TRUE(MentionsAll(CareerProblems()[0], {"relegation", "place 9", "7 rows"}));
    EXPECT_TRUE(MentionsAll(CareerProblems()[1], {"relegation", "place 8"}));
    EXPECT_TRUE(MentionsAll(CareerProblems()[2], {"promotion", "place 8"}));
}

TEST_F(CompetitionSeasonEndTest, HistoryShowsTheNewestSeasonFirst)
{
    CCompetition& c = FinishedLeague(10, {1001, 1002}, {3, 1});
    c.EndSeason();
    m_calendar.m_date.mi_seasonId = 366;
    // Row 1 is still 1002, because the first season end found the rows already in points order.
    // Nine points now put it ahead of 1001.
    c.mv_table[1].mi_points = 9;
    c.EndSeason();
    m_calendar.m_date.mi_seasonId = 365; // a season out of order still sorts
    c.EndSeason();
    // Season 365 was recorded last but has to land between the other two.
    ASSERT_EQ(c.mv_history.size(), 3u);
    EXPECT_EQ(c.mv_history[0].mi_seasonId, 366);
    EXPECT_EQ(c.mv_history[0].mi_winner, 1002);
    EXPECT_EQ(c.mv_history[1].mi_seasonId, 365);
    EXPECT_EQ(c.mv_history[2].mi_seasonId, 364);
    EXPECT_EQ(c.mv_history[2].mi_winner, 1001);
}

TEST_F(CompetitionSeasonEndTest, PrizeMoneyByCompetition)
{
    struct Case {
        int32_t id;
        float winner, runnerUp;
    } cases[] = {{1, 100000, 40000}, {2, 30000, 15000}, {3, 44000, 22000}, {4, 15000, 7000},
                 {5, 42000, 21000},  {34, 43000, 22000}, {10, 100000, 50000}, {47, 100000, 50000}};
    int32_t club = 1001;
    for (const Case& k : cases) {
        // The middle club wins, the last one is second and the first one third, so list order
        // cannot pass for table order.
        CCompetition& c = FinishedLeague(k.id, {club, club + 1, club + 2}, {1, 3, 2});
        c.EndSeason();
        EXPECT_EQ(Balance(club + 1), k.winner) << k.id;
        EXPECT_EQ(Balance(club + 2), k.runnerUp) << k.id;
        EXPECT_EQ(Balance(club), 0.0f) << k.id;
        // Each case moves on to three new clubs, so balances start at zero and prizes from
        // different competitions do not add up.
        club += 3;
    }
}

TEST_F(CompetitionSeasonEndTest, KnockoutOnlySeasonEnds)
{
    CUserCoach& user = AddObserver();
    AddCoach(501);
    AddClubWithGround(1001, 501);
    AddClubWithGround(1002);
    CCompetition& c = AddCompetition(31, {1001, 1002});
    // Format 2 has no league table to fall back on, so an empty winner slot means no champion
    // here, unlike in a league format.
    c.mi_format = 2;
    c.mi_knockout[12] = 1001;
    c.mi_knockout[13] = 1002;

    // The final ended without a winner: a season with no winner, nothing more.
    c.mi_knockout[14] = -1;
    c.EndSeason();
    ASSERT_EQ(c.mv_history.size(), 1u);
    EXPECT_EQ(c.mv_history[0].mi_winner, HISTORY_NO_WINNER);
    // Both finalists are known, yet neither is recorded as runner-up when nobody won.
    EXPECT_EQ(c.mv_history[0].mi_runnerUp, -1);
    EXPECT_TRUE(user.mv_pendingNews.empty());
    EXPECT_TRUE(FindStaff(501)->mv_trophies.empty());
    EXPECT_EQ(Balance(1001), 0.0f);
    EXPECT_EQ(Balance(1002), 0.0f);

    // Next season the first finalist wins it.
    m_calendar.m_date.mi_seasonId = 365;
    c.mi_knockout[14] = 1001;
    c.EndSeason();
    // The season without a winner keeps its place in the history, below the new one.
    ASSERT_EQ(c.mv_history.size(), 2u);
    EXPECT_EQ(c.mv_history[0].mi_seasonId, 365);
    EXPECT_EQ(c.mv_history[0].mi_winner, 1001);
    EXPECT_EQ(c.mv_history[0].mi_runnerUp, 1002);
    EXPECT_EQ(FindStaff(501)->mv_trophies.size(), 1u);
    EXPECT_EQ(NewsTypes(user), (std::vector<int32_t>{NEWS_COMPETITION_WON}));
    EXPECT_EQ(Balance(1001), 100000.0f);
    EXPECT_EQ(Balance(1002), 50000.0f);
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(CompetitionSeasonEndTest, ShortTableNamesStandInsThatAreNeverPaid)
{
    CUserCoach& user = AddObserver();
    AddCoach(502);
    AddClubWithGround(1301);
    AddClubWithGround(1302, 502); // a real club that happens to carry a stand-in's id
    CCompetition& c = FinishedLeague(10, {1001}, {4});
    c.EndSeason();
    ASSERT_EQ(c.mv_history.size(), 1u);
    EXPECT_EQ(c.mv_history[0].mi_winner, 1001);
    EXPECT_EQ(c.mv_history[0].mi_runnerUp, 1302);
    EXPECT_EQ(Balance(1001), 100000.0f);
    EXPECT_EQ(Balance(1302), 0.0f);
    ASSERT_EQ(CareerProblems().size(), 1u);

    c.mv_table.clear();
    c.EndSeason();
    // Both seasons carry id 364, and the later entry comes after the earlier one, so back() is the
    // season with the empty table. Its two missing places are filled by 1301 and 1302.
    EXPECT_EQ(c.mv_history.back().mi_winner, 1301);
    EXPECT_EQ(c.mv_history.back().mi_runnerUp, 1302);
    EXPECT_EQ(Balance(1301), 0.0f);
    EXPECT_EQ(Balance(1302), 0.0f);
    EXPECT_TRUE(FindStaff(502)->mv_trophies.empty());
    EXPECT_EQ(user.mv_pendingNews.size(), 2u); // the title news names them as they are
    // Each season end adds one line, even the second, where two places are missing.
    EXPECT_EQ(CareerProblems().size(), 2u);
}

TEST_F(CompetitionSeasonEndTest, ChampionWithoutACoachOrWithAMissingOneGetsNoTrophy)
{
    CCompetition& c = FinishedLeague(10, {1001, 1002}, {3, 1});
    c.EndSeason(); // no coach: nothing to report
    EXPECT_TRUE(CareerProblems().empty());
    // A coach id that leads to no staff record is reported, unlike a club that has no coach at
    // all.
    FindTeam(1001)->mi_coachId = 777; // not in the world
    c.EndSeason();
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_TRUE(MentionsAll(CareerProblems()[0], {"777", "no trophy"}));
    // Two season ends at 100000 each: the failed trophy does not stop the second payment.
    EXPECT_EQ(Balance(1001), 200000.0f); // the prize is paid all the same
}

} // namespace

} // namespace competitionseasonendtest
