#include "CompetitionFixture.h"

#include <cstring>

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

} // namespace fixturestest
