#pragma once
// Checks shared by the tournament tests: what one result leaves in the two
// sides' table rows.
#include "world/Competition.h"

#include <gtest/gtest.h>

#include <cstdint>

// The points and counters a result should leave in the home and away rows;
// ties and draws count for both sides alike.
struct RowTally {
    int32_t homePoints, awayPoints;
    int32_t homeWins, awayWins, homeLosses, awayLosses, ties, draws;
};

inline void ExpectRowTally(const CTableRow& home, const CTableRow& away, const RowTally& t)
{
    EXPECT_EQ(home.mi_points, t.homePoints);
    EXPECT_EQ(away.mi_points, t.awayPoints);
    EXPECT_EQ(home.mi_wins, t.homeWins);
    EXPECT_EQ(away.mi_wins, t.awayWins);
    EXPECT_EQ(home.mi_losses, t.homeLosses);
    EXPECT_EQ(away.mi_losses, t.awayLosses);
    EXPECT_EQ(home.mi_ties, t.ties);
    EXPECT_EQ(away.mi_ties, t.ties);
    EXPECT_EQ(home.mi_draws, t.draws);
    EXPECT_EQ(away.mi_draws, t.draws);
}
