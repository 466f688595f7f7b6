// The ball fixture itself: the generated tables are in place for each test
// and the world's own come back afterwards.
#include "BallFixture.h"

TEST_F(BallTest, FixtureHoldsGeneratedTablesAndBowlersOfEachType)
{
    EXPECT_EQ(g_FieldingPositions.size(), 45u);
    EXPECT_FALSE(g_FieldSettings.empty());
    EXPECT_FALSE(g_PaceBowlingPlans.empty());
    EXPECT_FALSE(g_SpinBowlingPlans.empty());
    EXPECT_FALSE(g_Grounds.empty());
    for (int k = 0; k <= 6; ++k)
        EXPECT_EQ(g_Players[11 + k].mi_bowlingType, k);
}
