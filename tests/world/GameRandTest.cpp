#include "world/GameRand.h"

#include <gtest/gtest.h>

TEST(GameRand, FirstValuesForPinnedSeeds)
{
    GameSrand(1);
    EXPECT_EQ(GameRand(), 41);
    EXPECT_EQ(GameRand(), 18467);
    EXPECT_EQ(GameRand(), 6334);

    GameSrand(12345);
    const int expected[] = {7584, 19164, 25795, 22125, 5828, 23405, 27477, 5413};
    for (int value : expected)
        EXPECT_EQ(GameRand(), value);
}

TEST(GameRand, StaysInRangeAndReplaysFromState)
{
    GameSrand(987654321u);
    for (int i = 0; i < 100000; ++i) {
        int v = GameRand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, GAME_RAND_MAX);
    }
    uint32_t state = GameRandState();
    int a = GameRand(), b = GameRand();
    GameRandSetState(state);
    EXPECT_EQ(GameRand(), a);
    EXPECT_EQ(GameRand(), b);
}
