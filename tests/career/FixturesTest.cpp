#include "CompetitionFixture.h"

#include "career/CareerProblems.h"
#include "world/Date.h"

#include <cstring>
#include <string>

namespace fixturestest {

using FixturesTest = CompetitionWorldTest;

// Names come from each side's own table, by its own id; an id that is
// neither side, or a side with no record, gives "" rather than stale text.
TEST_F(FixturesTest, SideNamesComeFromEachSidesOwnTable)
{
    std::snprintf(AddClub(1201).ms_name, 50, "Harbour Gulls");
    std::snprintf(AddNation(7).ms_name, 20, "Tarnland");

    CFixture tour; // a club at home to a touring nation
    tour.mi_homeId = 1201;
    tour.mi_awayId = 7;
    const char* home = tour.GetSideName(1201);
    const char* away = tour.GetSideName(7);
    EXPECT_STREQ(home, "Harbour Gulls");
    EXPECT_STREQ(away, "Tarnland"); // both names of one fixture stay valid together

    CFixture reversed; // a nation at home to a club
    reversed.mi_homeId = 7;
    reversed.mi_awayId = 1201;
    EXPECT_STREQ(reversed.GetSideName(7), "Tarnland");
    EXPECT_STREQ(reversed.GetSideName(1201), "Harbour Gulls");

    EXPECT_STREQ(tour.GetSideName(1202), "");   // neither side
    CFixture unknown;
    unknown.mi_homeId = 1299;
    unknown.mi_awayId = 99;
    EXPECT_STREQ(unknown.GetSideName(1299), ""); // no such club
    EXPECT_STREQ(unknown.GetSideName(99), "");   // no such nation
}

TEST_F(FixturesTest, AddFixtureDropsUndecidedAndSameSideFixtures)
{
    struct Case {
        int32_t home, away;
        bool kept;
    } cases[] = {{1201, 1202, true}, {0, 1202, false}, {1201, 0, false}, {-1, 1202, false},
                 {1201, 1201, false}, {3, 7, true}};
    for (const Case& c : cases) {
        g_Fixtures.clear();
        CFixture f;
        f.mi_homeId = c.home;
        f.mi_awayId = c.away;
        f.mi_fixtureNumber = 1;
        AddFixture(f);
        EXPECT_EQ(g_Fixtures.size(), c.kept ? 1u : 0u) << c.home << " v " << c.away;
    }
    EXPECT_EQ(FindFixture(1), &g_Fixtures[0]);
    EXPECT_EQ(FindFixture(2), nullptr);
}

// ------------------------------------------------------------ grounds

// A country with two clubs and a ground of neither; a Test at the first
// club's ground, the country's first by order, over five days from day 20
// of the season; a four-day cup; a second country with a ground of its own.
class GroundBookingTest : public CompetitionWorldTest {
protected:
    static constexpr int32_t SEASON = 365;
    static constexpr int32_t CUP = 10;
    static constexpr int32_t TEST_SERIES = 601;   // odd: Tests, five days
    static constexpr int32_t ONE_DAY_SERIES = 600; // even: one day
    static constexpr int32_t TEST_GROUND = 105, OTHER_CLUB_GROUND = 101, SPARE_GROUND = 107, ABROAD = 201;

    void SetUp() override
    {
        CompetitionWorldTest::SetUp();
        MakeWorld();
    }

    void MakeWorld()
    {
        ResetWorld();
        AddNation(1);
        AddNation(2);
        AddNation(3);
        AddGround(TEST_GROUND, 1, 1);
        AddGround(OTHER_CLUB_GROUND, 1, 2);
        AddGround(SPARE_GROUND, 1, 7);
        AddGround(ABROAD, 2, 1);
        AddClub(1105).mi_homeGroundId = TEST_GROUND;
        AddClub(1101).mi_homeGroundId = OTHER_CLUB_GROUND;
        AddCompetition(CUP, {1105, 1101}).mi_matchLength = 4;
        AddFixture(Booking(TEST_SERIES, 1, 2, TEST_GROUND, 20));
    }

    static CFixture Booking(int32_t competition, int32_t home, int32_t away, int32_t ground, int32_t day)
    {
        CFixture f;
        f.mi_homeId = home;
        f.mi_awayId = away;
        f.mi_competitionId = competition;
        f.mi_groundId = ground;
        f.m_date = DayNumberToDate(day, SEASON);
        f.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
        return f;
    }
};

// A match whose days take in a day of the Test at the Test's ground goes
// to the first ground of the country, by its order, that is free on all of
// them, a cup match passing over the visitors' own ground while another is
// free; one that only touches the days before or after keeps its ground,
// as does a match abroad. The Test, booked first, keeps its own.
TEST_F(GroundBookingTest, AMatchOnTheDaysOfAnotherAtItsGroundGoesToAFreeOne)
{
    const struct {
        const char* name;
        int32_t competition;
        int32_t home, away;
        int32_t ground;
        int32_t day;
        int32_t expected;
    } cases[] = {
        {"a cup match over the Test's last two days", CUP, 1105, 1101, TEST_GROUND, 23, SPARE_GROUND},
        {"a cup match ending on the Test's first day", CUP, 1105, 1101, TEST_GROUND, 17, SPARE_GROUND},
        {"a cup match ending the day before the Test", CUP, 1105, 1101, TEST_GROUND, 16, TEST_GROUND},
        {"a cup match from the day after the Test", CUP, 1105, 1101, TEST_GROUND, 25, TEST_GROUND},
        {"a one-day international on the Test's last day", ONE_DAY_SERIES, 1, 3, TEST_GROUND, 24, OTHER_CLUB_GROUND},
        {"a one-day international abroad on the Test's days", ONE_DAY_SERIES, 2, 3, ABROAD, 22, ABROAD},
        {"a cup match at the other club's ground", CUP, 1101, 1105, OTHER_CLUB_GROUND, 22, OTHER_CLUB_GROUND},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeWorld();
        AddFixture(Booking(c.competition, c.home, c.away, c.ground, c.day));
        ASSERT_EQ(g_Fixtures.size(), 2u);
        EXPECT_EQ(g_Fixtures[0].mi_groundId, TEST_GROUND);
        EXPECT_EQ(g_Fixtures[1].mi_groundId, c.expected);
        EXPECT_TRUE(CareerProblems().empty());
    }
}

// The grounds taken one after another: each match of the same days goes
// to the next free ground by order; with every ground of the country
// taken, the last keeps the ground it was given, and a problem line says
// so.
TEST_F(GroundBookingTest, WithEveryGroundTakenAMatchKeepsItsOwnAndSaysSo)
{
    AddFixture(Booking(ONE_DAY_SERIES, 1, 3, TEST_GROUND, 21));
    AddFixture(Booking(ONE_DAY_SERIES, 3, 1, TEST_GROUND, 21));
    ASSERT_EQ(g_Fixtures.size(), 3u);
    EXPECT_EQ(g_Fixtures[1].mi_groundId, OTHER_CLUB_GROUND);
    EXPECT_EQ(g_Fixtures[2].mi_groundId, SPARE_GROUND);
    EXPECT_TRUE(CareerProblems().empty());

    AddFixture(Booking(CUP, 1105, 1101, TEST_GROUND, 19));
    ASSERT_EQ(g_Fixtures.size(), 4u);
    EXPECT_EQ(g_Fixtures[3].mi_groundId, TEST_GROUND);
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_NE(CareerProblems().front().find("every ground of its country is taken"), std::string::npos)
        << CareerProblems().front();
}

// The cup's season made after the tours' Tests, one at every club's home
// ground on the days of the cup's first round: that round is played at the
// country's grounds no match holds (the first by order first), and every
// later round at the home clubs' grounds, whoever is drawn at home.
TEST_F(GroundBookingTest, TheCupsRoundAroundTheTestsGoesToTheFreeGrounds)
{
    ResetWorld();
    for (int32_t nation = 1; nation <= 5; ++nation)
        AddNation(nation);
    CCompetition& cup = AddCompetition(CUP, {1101, 1102, 1103, 1104}, 3);
    cup.mi_matchLength = 4;
    for (int32_t club : {1101, 1102, 1103, 1104})
        AddClubWithGround(club); // grounds 201 to 204, order 0
    AddGround(290, 1, 8);
    AddGround(291, 1, 9);
    AddGround(292, 1, 10);
    m_calendar.m_date = DayNumberToDate(0, SEASON);
    // The first round is on day 10, the next two on 17 and 24 (four days
    // each); Tests at every club's ground from day 8 to 12.
    const int32_t pairs[4][2] = {{1, 2}, {3, 4}, {5, 1}, {2, 3}};
    for (int i = 0; i < 4; ++i)
        AddFixture(Booking(TEST_SERIES + 2 * i, pairs[i][0], pairs[i][1], 201 + i, 8));
    ASSERT_EQ(g_Fixtures.size(), 4u);
    cup.Start();
    const std::vector<CFixture> fixtures = FixturesOf(CUP);
    ASSERT_EQ(fixtures.size(), 6u);
    std::vector<int32_t> firstRound;
    for (const CFixture& f : fixtures) {
        SCOPED_TRACE("fixture " + std::to_string(f.mi_fixtureNumber) + " on day " +
                     std::to_string(f.m_date.mi_dayNumber));
        if (f.m_date.mi_dayNumber == 10)
            firstRound.push_back(f.mi_groundId);
        else
            EXPECT_EQ(f.mi_groundId, FindTeam(f.mi_homeId)->mi_homeGroundId);
    }
    EXPECT_EQ(firstRound, (std::vector<int32_t>{290, 291}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g_Fixtures[static_cast<size_t>(i)].mi_groundId, 201 + i) << "the Tests keep their grounds";
    EXPECT_TRUE(CareerProblems().empty());
}

// A cup round with one home side's ground taken by a Test: that match goes
// to a free ground, but neither to the ground of the round's other home
// side (whose match is still to be booked) nor to the visitors' own, while
// a ground of a side away that day is free; the other match stays at home.
// The team list in order: round 0 is 1104 v 1101 and 1103 v 1102.
TEST_F(GroundBookingTest, ADisplacedCupMatchLeavesTheOtherHomeSidesGroundAndTheVisitorsOwn)
{
    ResetWorld();
    AddNation(1);
    AddNation(2);
    CCompetition& cup = AddCompetition(CUP, {1101, 1102, 1103, 1104}, 3);
    cup.mi_matchLength = 4;
    for (int32_t club : {1101, 1102, 1103, 1104})
        AddClubWithGround(club); // grounds 201 to 204
    // By order: 1103's ground first, then the visitors', then 1102's.
    for (const auto& [ground, order] : {std::pair{203, 1}, {201, 2}, {202, 3}, {204, 4}})
        FindGround(ground)->mi_order = order;
    m_calendar.m_date = DayNumberToDate(0, SEASON);
    AddFixture(Booking(TEST_SERIES, 1, 2, 204, 9));
    cup.BuildSchedule();
    const std::vector<CFixture> fixtures = FixturesOf(CUP);
    ASSERT_EQ(fixtures.size(), 6u);
    ASSERT_EQ(fixtures[0].mi_homeId, 1104);
    ASSERT_EQ(fixtures[0].mi_awayId, 1101);
    ASSERT_EQ(fixtures[1].mi_homeId, 1103);
    EXPECT_EQ(fixtures[0].mi_groundId, 202);
    EXPECT_EQ(fixtures[1].mi_groundId, 203);
    for (size_t i = 2; i < fixtures.size(); ++i)
        EXPECT_EQ(fixtures[i].mi_groundId, FindTeam(fixtures[i].mi_homeId)->mi_homeGroundId) << i;
    EXPECT_TRUE(CareerProblems().empty());
}

} // namespace fixturestest
