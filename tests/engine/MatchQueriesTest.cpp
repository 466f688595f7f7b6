// The read-only match queries: how much of the innings or match is used,
// the chase's required rate, bowling plans under fielding restrictions, the
// current field's positions and the pitching points of recorded balls.
#include "engine/Match.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <vector>

namespace matchqueriestest {

class QueriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearWorldTables();
        m.mi_homeId = 1101;
        m.mi_awayId = 1102;
    }
    void TearDown() override { ClearWorldTables(); }

    // Total of an innings, put in its leg byes.
    void SetTotal(int slot, int runs) { m.m_innings[slot].mi_extras[0] = runs; }

    CMatch m;
};

CBowlingPlan Plan(bool restriction)
{
    CBowlingPlan plan;
    plan.mb_restriction = restriction ? 1 : 0;
    return plan;
}

TEST_F(QueriesTest, OversUsedPercent)
{
    struct Case {
        int matchType;
        int length;
        int balls;        // of the current innings (slot 1)
        int dayIndex;
        int oversPerDay;
        int oversLeft;
        float percent;
    };
    const Case cases[] = {
        {4, 50, 180, 0, 0, 0, 60.0f},   // thirty overs of fifty
        {2, 0, 7, 0, 0, 0, 700.0f},     // no length: 100 a ball
        {8, 20, 120, 0, 0, 0, 100.0f},
        {3, 4, 0, 2, 90, 45, 62.5f},    // 50 for two days + 12.5 for half of the third
        {1, 5, 0, 0, 90, 90, 0.0f},
        {5, 3, 0, 1, 100, 0, 200.0f / 3.0f},
        {3, 0, 0, 3, 90, 0, 100.0f},    // no length: today only, as a whole match
        {3, 4, 0, 1, 0, 0, 25.0f},      // no overs in a day: the whole days alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matchType * 1000 + c.length);
        m.mi_matchType = c.matchType;
        m.mi_length = c.length;
        m.mi_currentInnings = 1;
        m.m_innings[1].mi_balls = c.balls;
        m.mi_dayIndex = c.dayIndex;
        m.m_conditions.mi_oversPerDay = c.oversPerDay;
        m.mi_oversLeftToday = c.oversLeft;
        EXPECT_FLOAT_EQ(m.GetOversUsedPercent(), c.percent);
    }
}

TEST_F(QueriesTest, RequiredRunRate)
{
    struct Case {
        int matchType;
        int target;       // first innings total
        int chased;       // second innings total
        int balls;        // second innings balls
        float rate;
    };
    const Case cases[] = {
        {4, 250, 180, 200, 4.26f},
        {4, 250, 180, 300, 0.0f},     // the last ball is bowled, whatever the score
        {4, 250, 260, 300, 0.0f},
        {2, 250, 180, 310, -42.6f},   // past the end: the same formula
        {8, 100, 0, 0, 101.0f / 120.0f * 6.0f}, // the first innings: nothing chased yet
        {3, 250, 180, 200, 0.0f},     // only limited-overs matches chase a rate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matchType * 1000 + c.balls);
        m.mi_matchType = c.matchType;
        m.mi_length = c.matchType == 8 ? 20 : 50;
        SetTotal(0, c.target);
        SetTotal(1, c.chased);
        m.m_innings[1].mi_balls = c.balls;
        EXPECT_FLOAT_EQ(m.GetRequiredRunRate(), c.rate);
    }
}

TEST_F(QueriesTest, PlansUnderFieldingRestrictions)
{
    // Pace plan 0 may not be used under restrictions, pace plan 1 may; the
    // spin list is the other way round.
    g_PaceBowlingPlans = {Plan(false), Plan(true)};
    g_SpinBowlingPlans = {Plan(true), Plan(false)};
    CPlayer pace, spin;
    pace.mi_bowlingType = 2;
    spin.mi_bowlingType = 5;
    g_Players = {CPlayer(), pace, spin};

    // The away side fields; its slot 4 bowls pace, slot 5 spin. Against
    // batting position 3 both use plan 0, against position 6 plan 1.
    m.m_away.m_players[4].mi_player = 1;
    m.m_away.m_players[5].mi_player = 2;
    for (int s : {4, 5}) {
        m.m_away.m_players[s].mi_bowlingPlans[3] = 0;
        m.m_away.m_players[s].mi_bowlingPlans[6] = 1;
    }
    m.m_home.m_players[4].mi_player = 2; // the other side's slot 4 is not asked

    struct Case {
        int matchType;
        int balls;          // of the current innings; the length is 20 overs
        bool powerplay;
        int bowler;
        int position;
        bool fits;
        bool currentFits;
    };
    const Case cases[] = {
        {2, 0, false, 4, 3, true, true},       // a one-day international outside its powerplays
        {2, 0, true, 4, 3, false, false},
        {2, 0, true, 4, 6, true, true},
        {2, 0, true, 5, 3, true, true},        // a spinner reads the spin list
        {2, 0, true, 5, 6, false, false},
        {8, 35, false, 4, 3, false, false},    // 29.2 percent of twenty overs
        {8, 36, false, 4, 3, true, true},      // 30 percent
        {7, 10, false, 4, 3, false, false},
        {4, 12, false, 4, 3, true, false},     // domestic one-day: only the ball about to be bowled
        {4, 12, false, 4, 6, true, true},
        {4, 100, false, 4, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matchType * 10000 + c.balls * 10 + c.bowler);
        m.mi_matchType = c.matchType;
        m.mi_length = 20;
        m.mi_currentInnings = 0;
        m.m_innings[0] = CInnings();
        m.m_innings[0].mi_fieldingSide = 1102;
        m.m_innings[0].mi_balls = c.balls;
        if (c.powerplay)
            m.m_innings[0].StartPowerplay();
        m.mi_currentBowler = c.bowler;
        m.mi_striker = c.position;
        EXPECT_EQ(m.PlanFitsRestrictions(c.bowler, c.position), c.fits);
        EXPECT_EQ(m.CurrentPlanFitsRestrictions(), c.currentFits);
    }
}

TEST_F(QueriesTest, PlanIndicesAndSlotsAreHeldToTheirTables)
{
    g_PaceBowlingPlans = {Plan(true), Plan(false)};
    g_Players = {CPlayer()};
    m.mi_matchType = 8;
    m.mi_length = 20;
    m.m_innings[0].mi_fieldingSide = 1101; // the home side fields
    m.m_home.m_players[0].mi_bowlingPlans[0] = -5;  // reads plan 0: allowed
    m.m_home.m_players[10].mi_bowlingPlans[10] = 99; // reads plan 1: not allowed
    m.m_home.m_players[10].mi_player = 12345;        // no such player: a pace bowler
    EXPECT_TRUE(m.PlanFitsRestrictions(-3, -3));
    EXPECT_FALSE(m.PlanFitsRestrictions(40, 11));
    // With no plans at all nothing is forbidden.
    g_PaceBowlingPlans.clear();
    EXPECT_TRUE(m.PlanFitsRestrictions(10, 10));
}

TEST_F(QueriesTest, CurrentFieldPositions)
{
    CFieldSetting ring, deep;
    const int ringPositions[9] = {12, 12, 13, 21, 30, 14, 36, 0, 5};
    const int deepPositions[9] = {15, 16, 17, 18, 19, 20, 22, 23, 24};
    std::copy(ringPositions, ringPositions + 9, ring.mi_positions);
    std::copy(deepPositions, deepPositions + 9, deep.mi_positions);
    g_FieldSettings = {ring, deep};

    m.mi_fieldSetting = 0;
    EXPECT_EQ(m.CountFieldersInPositionSet(), 3); // 12 once, 14, 36; never 13, 21, 30
    EXPECT_TRUE(m.FieldSettingHasPosition(13));
    EXPECT_TRUE(m.FieldSettingHasPosition(0));
    EXPECT_FALSE(m.FieldSettingHasPosition(15));

    m.mi_fieldSetting = 1;
    EXPECT_EQ(m.CountFieldersInPositionSet(), 9);
    m.mi_fieldSetting = 7; // held to the last setting
    EXPECT_TRUE(m.FieldSettingHasPosition(24));
    m.mi_fieldSetting = -2; // held to the first
    EXPECT_TRUE(m.FieldSettingHasPosition(30));

    g_FieldSettings.clear();
    EXPECT_EQ(m.CountFieldersInPositionSet(), 0);
    EXPECT_FALSE(m.FieldSettingHasPosition(0));
}

TEST_F(QueriesTest, ShotPointsFilterTheReplayList)
{
    struct Ball {
        int innings, bowler, striker, runs;
        bool wicket, chance;
    };
    const Ball balls[] = {
        {0, 30, 1, 4, false, false}, {1, 31, 2, 0, false, true}, {1, 32, 2, 1, true, false},
        {1, 31, 3, 6, false, false}, {2, 31, 2, 0, false, false}, {1, 31, 2, 2, true, false},
    };
    for (size_t i = 0; i < std::size(balls); ++i) {
        CBallReplay r;
        r.mi_innings = balls[i].innings;
        r.mi_bowler = balls[i].bowler;
        r.mi_striker = balls[i].striker;
        r.mi_runs = balls[i].runs;
        r.mb_wicket = balls[i].wicket;
        r.mb_chance = balls[i].chance;
        r.mf_delivery[0] = 385.0f + static_cast<float>(i);
        r.mf_delivery[1] = 200.0f;
        m.mv_replays.push_back(r);
    }
    auto runs = [&](int innings, int bowler, int striker, int kind) {
        std::vector<int> out;
        for (const CShotPoint& p : m.CollectShotPoints(innings, bowler, striker, kind))
            out.push_back(p.mi_runs);
        return out;
    };
    struct Case {
        int innings, bowler, striker, kind;
        std::vector<int> runs;
    };
    const Case cases[] = {
        {1, -1, -1, -1, {0, 1, 6}},   // stops at the first ball of innings 2
        {-1, -1, -1, -1, {4, 0, 1, 6, 0, 2}},
        {1, 31, -1, -1, {0, 6}},
        {1, -1, 2, -1, {0, 1}},
        {1, -1, -1, 0, {1}},          // wickets
        {1, -1, -1, 1, {0, 1}},       // wickets and chances
        {1, -1, -1, 2, {0, 1, 6}},
        {-1, 31, 2, 0, {2}},
        {3, -1, -1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.innings * 1000 + c.bowler * 10 + c.kind);
        EXPECT_EQ(runs(c.innings, c.bowler, c.striker, c.kind), c.runs);
    }

    const std::vector<CShotPoint> points = m.CollectShotPoints(1, 32, -1, -1);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].mi_innings, 1);
    EXPECT_EQ(points[0].mi_bowler, 32);
    EXPECT_EQ(points[0].mi_striker, 2);
    EXPECT_EQ(points[0].mb_wicket, 1);
    EXPECT_EQ(points[0].mb_chance, 0);
    EXPECT_EQ(points[0].mf_x, 2.0f);   // pitched at 387, 200 less 385, 244
    EXPECT_EQ(points[0].mf_y, -44.0f);
}

} // namespace matchqueriestest
