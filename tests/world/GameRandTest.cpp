/*
 * Pins the generator's output for known seeds, which hand-worked draw tables rely on, and checks
 * that restoring or skipping its state matches drawing one value at a time.
 */
#include "world/GameRand.h"

#include <gtest/gtest.h>

namespace gamerandtest {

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
    // Declarators are evaluated left to right, so a is the earlier draw and must come back first.
    int a = GameRand(), b = GameRand();
    GameRandSetState(state);
    EXPECT_EQ(GameRand(), a);
    EXPECT_EQ(GameRand(), b);
}

TEST(GameRand, SkipLandsWhereThatManyDrawsWould)
{
    // 0 must leave the seeded state as it is; 65537 is 65536 + 1, so a count cut to 16 bits would
    // skip only one draw and fail.
    for (uint32_t n : {0u, 1u, 2u, 7u, 16u, 1000u, 2999u, 65537u}) {
        GameSrand(4242u);
        for (uint32_t i = 0; i < n; ++i)
            GameRand();
        const uint32_t drawn = GameRandState();
        GameSrand(4242u);
        GameRandSkip(n);
        EXPECT_EQ(GameRandState(), drawn) << n;
    }
}

} // namespace gamerandtest
