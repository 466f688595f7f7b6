// What a twenty-over international's scorecards are made of, over many
// matches of the generated world between sides of every strength: the
// totals and the pace of the real game's first innings, most wickets caught
// and few run out, its fours and sixes and extras an innings; and the
// interval between the innings, twenty minutes where a one-day
// international takes lunch.
#include "tests/engine/WorldMatchFixture.h"

#include "engine/Match.h"
#include "world/Competition.h"
#include "world/GameRand.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace twentyovershapetest {

namespace {

using worldmatch_fixture::Pair;

constexpr int MATCHES = 800; // 1,600 innings

// Pairs of nations drawn from every nation with a one-day squad, as the
// twenty-over internationals of a career meet them: strong and weak alike.
std::vector<Pair> DrawPairs(int count)
{
    std::vector<int> nations;
    for (const CCountry& country : g_Countries)
        if (country.mv_oneDaySelection.size() >= SIDE_PLAYERS)
            nations.push_back(country.mi_id);
    std::vector<Pair> pairs;
    if (nations.size() < 2)
        return pairs;
    GameSrand(105);
    const int n = static_cast<int>(nations.size());
    while (static_cast<int>(pairs.size()) < count) {
        const int home = nations[static_cast<size_t>(GameRand() % n)];
        const int away = nations[static_cast<size_t>(GameRand() % n)];
        if (home != away)
            pairs.push_back({home, away});
    }
    return pairs;
}

struct Tally {
    int matches = 0;
    int innings = 0;
    long long firstRuns = 0;
    long long firstBalls = 0;
    int dismissals = 0;
    int caught = 0;
    int runOut = 0;
    long long fours = 0;
    long long sixes = 0;
    long long extras = 0;
    int allOut = 0;

    double PerInnings(long long n) const { return static_cast<double>(n) / innings; }
    double Share(int n) const { return 100.0 * n / dismissals; }
};

// Minutes of the day on the match clock.
double MinutesOf(const CDate& clock)
{
    return clock.mi_hours * 60.0 + clock.mi_minutes + clock.mi_seconds / 60.0;
}

// A finished match's figures into the tally.
void Add(const CMatch& m, Tally& t)
{
    ++t.matches;
    const CInnings& first = m.m_innings[0];
    t.firstRuns += first.GetTotal();
    t.firstBalls += first.mi_balls;
    for (int slot : m.PlayedInningsSlots()) {
        const CInnings& innings = m.m_innings[slot];
        ++t.innings;
        EXPECT_LE(innings.mi_balls, 120);
        t.allOut += innings.CountWickets() >= 10 ? 1 : 0;
        for (int e : innings.mi_extras)
            t.extras += e;
        for (const CBattingLine& line : innings.m_batting) {
            t.fours += line.mi_fours;
            t.sixes += line.mi_sixes;
            if (!line.IsOut())
                continue;
            ++t.dismissals;
            t.caught += line.mi_howOut == DISMISSAL_CAUGHT ? 1 : 0;
            t.runOut += line.mi_howOut == DISMISSAL_RUN_OUT ? 1 : 0;
        }
    }
}

} // namespace

class TwentyOverShapeTest : public worldmatch_fixture::WorldMatchTest {};

// The bands of the real game of the time (first innings 150 to 165 at 7.5 to
// 8 an over; catches 45 per cent of the wickets or more, run outs 12 or
// fewer; 12 to 16 fours and 4.5 to 7 sixes an innings; extras near 7), a
// little wider where a sample of 800 matches may stray.
TEST_F(TwentyOverShapeTest, ScorecardsReadLikeTheRealGame)
{
    const std::vector<Pair> pairs = DrawPairs(MATCHES);
    ASSERT_EQ(static_cast<int>(pairs.size()), MATCHES);
    Tally t;
    int seed = 0;
    for (const Pair& pair : pairs) {
        CMatch& m = Start(COMPID_INT_T20, pair, ++seed);
        ASSERT_EQ(m.mi_matchType, MATCHTYPE_20_OVERS);
        ASSERT_NO_FATAL_FAILURE(PlayOut(m));
        ASSERT_EQ(m.mi_dayIndex, 0) << "a limited-overs match plays in one day";
        Add(m, t);
    }
    const double firstMean = static_cast<double>(t.firstRuns) / t.matches;
    const double firstRate = 6.0 * static_cast<double>(t.firstRuns) / static_cast<double>(t.firstBalls);
    std::printf("figure: %d matches: first innings %.1f at %.2f an over; caught %.1f%%, run out %.1f%% of %d "
                "wickets; an innings %.2f fours, %.2f sixes, %.2f extras; all out %.1f%%\n",
                t.matches, firstMean, firstRate, t.Share(t.caught), t.Share(t.runOut), t.dismissals,
                t.PerInnings(t.fours), t.PerInnings(t.sixes), t.PerInnings(t.extras),
                100.0 * t.allOut / t.innings);
    EXPECT_GE(firstMean, 147.0);
    EXPECT_LE(firstMean, 168.0);
    EXPECT_GE(firstRate, 7.45);
    EXPECT_LE(firstRate, 8.1);
    EXPECT_GE(t.Share(t.caught), 45.0);
    EXPECT_LE(t.Share(t.runOut), 12.0);
    EXPECT_GE(t.PerInnings(t.fours), 12.0);
    EXPECT_LE(t.PerInnings(t.fours), 16.0);
    EXPECT_GE(t.PerInnings(t.sixes), 4.5);
    EXPECT_LE(t.PerInnings(t.sixes), 7.0);
    EXPECT_GE(t.PerInnings(t.extras), 5.5);
    EXPECT_LE(t.PerInnings(t.extras), 9.0);
    // Some innings are all out, most are not.
    EXPECT_GT(t.allOut, t.innings / 50);
    EXPECT_LT(t.allOut, t.innings / 4);
}

// The clock between the innings: a twenty-over international starts its
// second innings twenty minutes after the first ended; a one-day
// international at the end of its lunch.
TEST_F(TwentyOverShapeTest, TheInningsBreakTakesTwentyMinutesWhereAOneDayMatchTakesLunch)
{
    struct Case {
        int competition;
        double fromMinutes; // after the first innings' last ball
        double toMinutes;
        bool atEndOfLunch;
    };
    const std::vector<Pair> pairs = DrawPairs(5);
    ASSERT_EQ(pairs.size(), 5u);
    for (const Case& c : {Case{COMPID_INT_T20, 20.0, 21.0, false}, Case{COMPID_ODI_RANKING, 0.0, 0.0, true}}) {
        for (int seed = 1; seed <= 5; ++seed) {
            CMatch& m = Start(c.competition, pairs[static_cast<size_t>(seed - 1)], seed);
            // Kept to the pace of a watched match one second a ball: a
            // slice bowls one ball, so the clock is seen after every ball.
            m.mb_synchronised = 1;
            g_ballTimeBudget = 1;
            double before = MinutesOf(m.m_clock);
            double lastOfFirst = -1.0;
            double startOfSecond = -1.0;
            ASSERT_NO_FATAL_FAILURE(PlayOut(m, [&] {
                if (startOfSecond < 0.0 && m.CurrentInningsSlot() == 1) {
                    lastOfFirst = before;
                    startOfSecond = MinutesOf(m.m_clock);
                }
                before = MinutesOf(m.m_clock);
            }));
            ASSERT_GE(startOfSecond, 0.0);
            // The slice that ended the first innings bowled its last ball too
            // (a ball takes under a minute).
            const double gap = startOfSecond - lastOfFirst;
            std::printf("figure: competition %d, seed %d: first innings ended about %02d:%02d, second began "
                        "%02d:%02d\n",
                        c.competition, seed, static_cast<int>(lastOfFirst) / 60, static_cast<int>(lastOfFirst) % 60,
                        static_cast<int>(startOfSecond) / 60, static_cast<int>(startOfSecond) % 60);
            if (c.atEndOfLunch) {
                const CDate& endOfLunch = m.m_conditions.m_endOfLunch;
                EXPECT_GE(startOfSecond, endOfLunch.mi_hours * 60.0 + endOfLunch.mi_minutes);
                EXPECT_LT(startOfSecond, endOfLunch.mi_hours * 60.0 + endOfLunch.mi_minutes + 1.0);
            } else {
                EXPECT_GE(gap, c.fromMinutes) << seed;
                EXPECT_LT(gap, c.toMinutes) << seed;
            }
        }
    }
}

} // namespace twentyovershapetest
