// The match day the screen's tests start from is the one the day advance
// would make: three live matches, the user's the first and watched, every
// match tossed and waiting for its day to open.
#include "tests/matchday/MatchDayFixture.h"

namespace matchdayfixturetest {

TEST_F(MatchDayWorldTest, TheDayHasTheUsersMatchAndTwoOthers)
{
    ASSERT_EQ(g_LiveMatches.size(), 3u);
    const CMatch& user = *g_LiveMatches[0];
    EXPECT_TRUE(user.HasHumanSide());
    EXPECT_EQ(user.mi_homeId, matchday_fixture::USER_CLUB);
    EXPECT_TRUE(user.IsWatched());
    for (size_t i = 0; i < g_LiveMatches.size(); ++i) {
        const CMatch& m = *g_LiveMatches[i];
        EXPECT_EQ(m.mi_competitionId, matchday_fixture::CUP);
        EXPECT_GT(m.mi_tossWinner, 0) << i;
        EXPECT_GE(m.mi_tossChoice, TOSS_BAT) << i;
        EXPECT_EQ(m.mb_dayStarted, 0) << i;
        if (i > 0) {
            EXPECT_FALSE(m.HasHumanSide()) << i;
        }
    }
}

} // namespace matchdayfixturetest
