#pragma once
// Checks shared by the tournament tests: what one result leaves in the two
// sides' table rows and in their coaches' records.
#include "world/Competition.h"
#include "world/Team.h"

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

// Each coach's record after one result: one match more and the counter of
// the result (STAFFCOUNT_WINS...), or no change at all for a counter of -1
// (a match without a result).
inline void ExpectCoachRecords(const CStaff& home, const CStaff& away, int homeCounter, int awayCounter)
{
    EXPECT_EQ(home.mi_careerCounters[STAFFCOUNT_MATCHES], homeCounter < 0 ? 0 : 1);
    EXPECT_EQ(away.mi_careerCounters[STAFFCOUNT_MATCHES], awayCounter < 0 ? 0 : 1);
    if (homeCounter >= 0) {
        EXPECT_EQ(home.mi_careerCounters[homeCounter], 1);
    }
    if (awayCounter >= 0) {
        EXPECT_EQ(away.mi_careerCounters[awayCounter], 1);
    }
}
