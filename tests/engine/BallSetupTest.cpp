// Before each delivery: the computer captain's plan level, plan choice and
// batting intent, the current plan ball, clearing the last ball and placing
// the field.
#include "BallFixture.h"

#include "world/GameRand.h"
#include "world/PlanRules.h"

#include <algorithm>
#include <set>
#include <string>

namespace ballsetuptest {

namespace {

// A plan of the given balls' movements, allowed under fielding restrictions.
CBowlingPlan MakePlan(std::vector<int> movements, int fieldSetting = 0)
{
    CBowlingPlan plan;
    for (int movement : movements) {
        CBowlingPlanBall ball;
        ball.mi_fieldSetting = fieldSetting;
        ball.mi_length = LENGTH_GOOD;
        ball.mi_movement = movement;
        plan.mv_balls.push_back(ball);
    }
    plan.mb_restriction = 1;
    return plan;
}

std::vector<CBowlingPlan> MakePlans(int count)
{
    return std::vector<CBowlingPlan>(static_cast<size_t>(count), MakePlan({MOVE_STRAIGHT}));
}

// With 201 plans the chosen index is 2P - 1 or 2P, so the plan level shows.
constexpr int LEVEL_PLANS = 201;

} // namespace

class BallSetupTest : public BallTest {
protected:
    void SetUp() override
    {
        BallTest::SetUp();
        g_PaceBowlingPlans = MakePlans(LEVEL_PLANS);
        m->mb_decisionFrequency = 0; // as in a match with a user side
    }

    // A fresh match for one case of a table.
    void Fresh()
    {
        NewMatch();
        SetUpMatch();
        m->mb_decisionFrequency = 0;
    }

    CInnings& Current() { return m->CurrentInnings(); }
    CMatchPlayer& Bowler() { return m->FieldingSide().m_players[m->mi_currentBowler]; }
    CMatchPlayer& Striker() { return m->BattingSide().m_players[Current().mi_battingOrder[m->mi_striker]]; }
    float Intent() { return Striker().mf_aggression[m->mi_currentBowler]; }
    int PlanIndex() { return Bowler().mi_bowlingPlans[m->mi_striker]; }
    int PlanLevel() { return (PlanIndex() + 1) / 2; }

    // Makes `slot` the current innings with the batsmen of innings 0 and no
    // runs; totals are then set with SetTotal.
    void MoveToInnings(int slot)
    {
        if (slot != 0)
            m->m_innings[slot] = m->m_innings[0];
        for (CInnings& innings : m->m_innings)
            std::fill(std::begin(innings.mi_extras), std::end(innings.mi_extras), 0);
        m->mi_currentInnings = slot;
    }

    // Runs of innings `slot`, held as byes.
    void SetTotal(int slot, int runs)
    {
        CInnings& innings = m->m_innings[slot];
        innings.mi_extras[EXTRAS_BYES] += runs - innings.GetTotal();
    }

    void SetBallsFaced(int balls) { Current().m_batting[Current().mi_battingOrder[m->mi_striker]].mi_dots = balls; }

    // Percent of a 50-over innings used. The computer decides at the first
    // ball of an over, so the cases use even percents (whole overs).
    void SetOversUsed(int percent) { Current().mi_balls = percent * 3; }

    CFieldSetting& Field() { return g_FieldSettings[0]; }
};

// ------------------------------------------------------------- when to decide

// The computer captains act at the first ball of an over in every match,
// also in one decided at every ball (a match with a user side): there only
// the user's own side has its plan ball read afresh at every ball.
TEST_F(BallSetupTest, ComputerDecidesAtOverStartOnlyAndNotForARebowledBall)
{
    struct Case {
        int frequency;
        int balls;
        int extrasThisOver;
        bool userFields;
        bool decides;   // the computer sets the intent (and the plan when it fields)
        bool fieldRead; // the user's plan ball gives the field
    };
    const Case cases[] = {
        {1, 6, 0, false, true, false},  {1, 7, 0, false, false, false},
        {1, 6, 1, false, false, false}, // a wide re-bowled at the over's first ball
        {0, 6, 0, false, true, false},  {0, 7, 0, false, false, false}, {0, 6, 2, false, false, false},
        {2, 6, 0, false, false, false}, {0, 7, 0, true, false, true},   {1, 7, 0, true, false, false},
        {0, 6, 0, true, true, true},
    };
    for (const Case& c : cases) {
        Fresh();
        m->mb_decisionFrequency = static_cast<uint8_t>(c.frequency);
        if (c.userFields)
            (Current().mi_fieldingSide == m->mi_homeId ? m->mb_homeHuman : m->mb_awayHuman) = 1;
        g_PaceBowlingPlans[7] = MakePlan({MOVE_STRAIGHT}, 1);
        m->mi_fieldSetting = 0;
        Current().mi_balls = c.balls;
        m->mi_extrasThisOver = c.extrasThisOver;
        Striker().mf_aggression[0] = 40.0f;
        Bowler().mi_bowlingPlans[0] = 7;
        m->PrepareBall();
        SCOPED_TRACE("frequency " + std::to_string(c.frequency) + " balls " + std::to_string(c.balls) +
                     (c.userFields ? ", the user fields" : ""));
        // One-day first innings, no wicket, early: intent 85, plan level 90.
        EXPECT_EQ(Intent(), c.decides ? 85.0f : 40.0f);
        EXPECT_EQ(PlanLevel(), c.decides && !c.userFields ? 90 : 4);
        if (c.userFields) {
            EXPECT_EQ(m->mi_fieldSetting, c.fieldRead ? 1 : 0);
        }
    }
}

TEST_F(BallSetupTest, HumanSidesKeepTheirOwnPlanAndIntentButTheFieldFollowsThePlan)
{
    g_PaceBowlingPlans = {MakePlan({MOVE_STRAIGHT}, 0), MakePlan({MOVE_STRAIGHT, MOVE_IN_SWING}, 1)};
    m->mb_homeHuman = 1;
    m->mb_awayHuman = 1;
    m->mb_decisionFrequency = 0;
    Bowler().mi_bowlingPlans[0] = 1;
    Bowler().mi_nextPlanBall[0] = 0;
    m->PrepareBall();
    EXPECT_EQ(Intent(), 40.0f);
    EXPECT_EQ(PlanIndex(), 1);
    EXPECT_EQ(m->mi_fieldSetting, 1);
}

// --------------------------------------------------------------- plan level

TEST_F(BallSetupTest, PlanLevelOneDaySettingAndChase)
{
    struct Case {
        const char* what;
        int slot;
        int oversUsed;  // percent
        int wickets;
        int total;      // of the current innings
        int target;     // innings 0's total in a chase
        int ballsFaced;
        float aggression;
        int level;
    };
    const Case cases[] = {
        {"early", 0, 10, 0, 0, 0, 0, 40.0f, 90},
        {"early, flying after 3 overs", 0, 10, 0, 100, 0, 0, 40.0f, 20}, // 100 off 30 balls: 20 an over
        {"early, brisk", 0, 10, 0, 35, 0, 0, 40.0f, 50},                 // 7 an over
        {"20-40, 4 down", 0, 30, 4, 100, 0, 0, 40.0f, 85 - 40},           // 6.67 an over
        {"40-60, 2 down", 0, 50, 2, 100, 0, 0, 40.0f, 40},                // 4 an over
        {"40-60, 5 down, 7 an over", 0, 50, 5, 175, 0, 0, 40.0f, 70 - 25},
        {"60-80, 8 down, 9 an over", 0, 70, 8, 315, 0, 0, 40.0f, 75 - 50},
        {"80-93, 8 down", 0, 86, 8, 200, 0, 0, 40.0f, 70},
        {"93 on, 9 down", 0, 96, 9, 200, 0, 0, 40.0f, 60},
        {"striker going hard", 0, 50, 5, 100, 0, 0, 90.0f, 70 - 50},
        {"striker fairly hard", 0, 50, 5, 100, 0, 0, 75.0f, 70 - 30},
        {"clamped at 0", 0, 96, 0, 200, 0, 0, 90.0f, 0},
        {"chase, new batsman", 1, 10, 0, 0, 250, 0, 40.0f, 95},
        {"chase, 20 balls faced", 1, 10, 0, 0, 250, 20, 40.0f, 65},
        {"chase, 130 balls faced", 1, 10, 0, 0, 250, 130, 40.0f, 0},
        {"chase, 6 down, far behind", 1, 10, 6, 0, 250, 50, 40.0f, 25 + 18},
        // 70 % used (210 balls): 180 scored, rate 5.14 an over.
        {"chase, 20 needed, asking far below", 1, 70, 0, 180, 200, 0, 40.0f, 95 - 60},
        {"chase, 59 needed, asking below", 1, 70, 0, 180, 239, 0, 40.0f, 95 - 40},
        {"chase, 200 needed, asking far above", 1, 70, 0, 100, 300, 50, 40.0f, 25 + 15},
        {"chase, 15 needed", 1, 70, 0, 185, 200, 0, 40.0f, 60},
        {"third innings slot keeps 50", 2, 50, 0, 0, 0, 0, 40.0f, 50},
    };
    for (const Case& c : cases) {
        Fresh();
        SetCrease(2, 3, c.wickets);
        MoveToInnings(c.slot);
        SetOversUsed(c.oversUsed);
        SetTotal(c.slot, c.total);
        if (c.slot == 1)
            SetTotal(0, c.target);
        SetBallsFaced(c.ballsFaced);
        Striker().mf_aggression[0] = c.aggression;
        m->PrepareBall();
        EXPECT_EQ(PlanLevel(), c.level) << c.what;
    }
}

TEST_F(BallSetupTest, PlanLevelOtherMatchTypes)
{
    struct Case {
        const char* what;
        int type;
        int position;   // the striker's slot (batting order is the eleven's)
        int ballsFaced;
        int wickets;
        int ballAge;
        int sessionBalls;
        int rank;       // the bowler's place in the bowling ranking, -1 none
        int level;
    };
    const Case cases[] = {
        {"opener, new ball", 1, 0, 0, 0, 5, 100, -1, 95},
        {"opener, ball 15 overs old", 1, 0, 100, 0, 15, 100, -1, 90},
        {"opener in, old ball", 1, 0, 13, 0, 30, 100, -1, 80},
        {"middle order, 61 balls", 3, 5, 61, 0, 30, 100, -1, 65},
        {"tail, 81 balls", 5, 8, 81, 0, 30, 100, -1, 45},
        {"tail, 25 balls, fresh session", 1, 7, 25, 0, 30, 30, -1, 85 + 5},
        {"top order with 7 down", 1, 5, 60, 7, 30, 100, -1, 80 - 35},
        {"best bowler", 1, 0, 100, 0, 30, 100, 0, 30 + 4},
        {"second best bowler", 1, 0, 100, 0, 30, 100, 1, 30 + 3},
        {"everything up, clamped", 1, 7, 0, 0, 25, 0, 0, 100},
        {"ODI uses the same rules", 2, 0, 24, 0, 30, 100, -1, 80},
        {"twenty overs too", 8, 9, 70, 0, 30, 100, -1, 70},
    };
    for (const Case& c : cases) {
        Fresh();
        m->mi_matchType = c.type;
        m->mi_length = c.type == 8 ? 20 : 5;
        SetCrease(c.position, c.position == 0 ? 1 : 0, c.wickets);
        SetBallsFaced(c.ballsFaced);
        m->mi_ballAge = c.ballAge;
        m->mi_sessionIndex = 2;
        m->m_sessions[2].mi_balls = c.sessionBalls;
        std::fill(std::begin(m->mi_bowlingPreference), std::end(m->mi_bowlingPreference), 9);
        if (c.rank >= 0)
            m->mi_bowlingPreference[c.rank] = 0;
        m->PrepareBall();
        EXPECT_EQ(PlanLevel(), c.level) << c.what;
    }
}

// -------------------------------------------------------------- plan choice

TEST_F(BallSetupTest, PlanIndexReachesBothEndsOfTheList)
{
    // Test match, tail-ender new at the crease, best bowler: level 100.
    for (int plans : {1, 2, 6, 11, 21, 44}) {
        Fresh();
        m->mi_matchType = MATCHTYPE_TEST;
        m->mi_ballAge = 25;
        SetCrease(7, 8, 0);
        m->mi_bowlingPreference[0] = 0;
        g_PaceBowlingPlans = MakePlans(plans);
        m->PrepareBall();
        EXPECT_EQ(PlanIndex(), plans - 1) << plans << " plans";
    }
    // One plan is always plan 0, whatever the level.
    Fresh();
    g_PaceBowlingPlans = MakePlans(1);
    m->PrepareBall();
    EXPECT_EQ(PlanIndex(), 0);
}

// Level 0: a one-day innings beyond 93 % with the striker going hard.
class SpinPlanTest : public BallSetupTest {
protected:
    // Bowls `type` with the computer at plan level `level` (0 or 100).
    int ChooseFor(int bowlingType, int level)
    {
        Fresh();
        Bowl(bowlingType); // away slot k bowls type k
        if (level == 0) {
            SetOversUsed(96);
            Striker().mf_aggression[bowlingType] = 90.0f;
        } else {
            m->mi_matchType = MATCHTYPE_TEST;
            m->mi_ballAge = 25;
            SetCrease(7, 8, 0);
            m->mi_bowlingPreference[0] = bowlingType;
        }
        Bowler().mi_bowlingPlans[m->mi_striker] = -1;
        m->PrepareBall();
        return PlanIndex();
    }
};

TEST_F(SpinPlanTest, SpinnersAvoidTheOtherKindOfSpin)
{
    const CBowlingPlan plain = MakePlan({MOVE_STRAIGHT_ONE});
    const CBowlingPlan legBreak = MakePlan({MOVE_STRAIGHT_ONE, MOVE_LEG_BREAK});
    const CBowlingPlan offBreak = MakePlan({MOVE_OFF_BREAK});

    g_SpinBowlingPlans = {legBreak, plain, legBreak};
    EXPECT_EQ(ChooseFor(BOWLING_TYPE_FINGER_SPIN, 0), 0); // no plan below the first
    EXPECT_EQ(ChooseFor(BOWLING_TYPE_FINGER_SPIN, 100), 1);
    EXPECT_EQ(ChooseFor(BOWLING_TYPE_WRIST_SPIN, 0), 0);  // a wrist spinner may bowl leg breaks

    g_SpinBowlingPlans = {offBreak, plain, offBreak};
    EXPECT_EQ(ChooseFor(BOWLING_TYPE_WRIST_SPIN, 0), 1);
    EXPECT_EQ(ChooseFor(BOWLING_TYPE_WRIST_SPIN, 100), 0); // past the last plan: the first
    EXPECT_EQ(ChooseFor(BOWLING_TYPE_FINGER_SPIN, 100), 2);

    // A pace bowler draws from the pace list, never the spin list.
    g_PaceBowlingPlans = MakePlans(4);
    EXPECT_EQ(ChooseFor(1, 100), 3);
}

TEST_F(BallSetupTest, FieldingRestrictionsReplaceAPlanThatBreaksThem)
{
    // Inside the first 30 % of a one-day innings restrictions are in force;
    // level 90 there picks trunc((N - 1) * 0.9).
    struct Case {
        const char* what;
        std::string flags; // restriction flag of each plan
        int result;
    };
    const Case cases[] = {
        {"allowed plan kept", "11111111111", 9},
        {"next plan allowed", "111111111011", 10},
        {"next plan is the last, taken as it is", "11111111100", 10},
        {"next plan not allowed", "1111111111000", 0},
    };
    for (const Case& c : cases) {
        Fresh();
        SetOversUsed(10);
        g_PaceBowlingPlans = MakePlans(static_cast<int>(c.flags.size()));
        for (size_t i = 0; i < c.flags.size(); ++i)
            g_PaceBowlingPlans[i].mb_restriction = c.flags[i] == '1' ? 1 : 0;
        m->PrepareBall();
        EXPECT_EQ(PlanIndex(), c.result) << c.what;
    }

    // The last plan breaking them: back to the first (twenty overs, level 100).
    Fresh();
    m->mi_matchType = MATCHTYPE_20_OVERS;
    m->mi_length = 20;
    m->mi_ballAge = 25;
    SetCrease(7, 8, 0);
    g_PaceBowlingPlans = MakePlans(4);
    g_PaceBowlingPlans[3].mb_restriction = 0;
    m->PrepareBall();
    EXPECT_EQ(PlanIndex(), 0);

    // After 30 % of the overs, the restriction flags no longer matter.
    Fresh();
    SetOversUsed(36);
    g_PaceBowlingPlans = MakePlans(11);
    for (CBowlingPlan& plan : g_PaceBowlingPlans)
        plan.mb_restriction = 0;
    m->PrepareBall();
    EXPECT_EQ(PlanIndex(), 7); // level 75: trunc(10 * 0.75)
}

TEST_F(BallSetupTest, RestrictionReplacementHonoursTheSpinRule)
{
    Fresh();
    Bowl(BOWLING_TYPE_FINGER_SPIN);
    SetOversUsed(10); // level 90
    const CBowlingPlan plain = MakePlan({MOVE_STRAIGHT_ONE});
    g_SpinBowlingPlans = std::vector<CBowlingPlan>(13, plain);
    g_SpinBowlingPlans[10].mb_restriction = 0;                              // chosen: trunc(12 * 0.9) = 10
    g_SpinBowlingPlans[11] = MakePlan({MOVE_LEG_BREAK});                    // next: allowed but a leg break
    m->PrepareBall();
    EXPECT_EQ(PlanIndex(), 0);
}

TEST_F(BallSetupTest, NewPlanStartsAtItsFirstBallAndAnOldNumberWrapsInsideThePlan)
{
    g_PaceBowlingPlans = MakePlans(11);
    g_PaceBowlingPlans[9] = MakePlan({MOVE_STRAIGHT, MOVE_IN_SWING, MOVE_OUT_SWING});
    for (int i = 0; i < 3; ++i)
        g_PaceBowlingPlans[9].mv_balls[static_cast<size_t>(i)].mi_fieldSetting = 10 + i;

    // Level 90 chooses plan 9.
    Bowler().mi_bowlingPlans[0] = 4;
    Bowler().mi_nextPlanBall[0] = 5;
    m->PrepareBall();
    EXPECT_EQ(PlanIndex(), 9);
    EXPECT_EQ(Bowler().mi_nextPlanBall[0], 0);
    EXPECT_EQ(m->mi_fieldSetting, 10);

    // The same plan keeps its place; a number past its end wraps first.
    Fresh();
    Bowler().mi_bowlingPlans[0] = 9;
    Bowler().mi_nextPlanBall[0] = 7;
    m->PrepareBall();
    EXPECT_EQ(Bowler().mi_nextPlanBall[0], 1);
    EXPECT_EQ(m->mi_fieldSetting, 11);
}

TEST_F(BallSetupTest, DeliverySideWhenPlanSideAndBowlingArmAgree)
{
    struct Case {
        int side;
        int arm;
        int sideBall;
        uint8_t flag;
    };
    const Case cases[] = {
        {1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 0}, {0, 0, 0, 0},
        {1, 0, 1, 0}, // the side ball is the plan's second ball, over the wicket
        {1, 0, 5, 0}, // a side ball the plan does not have reads as over the wicket
    };
    for (const Case& c : cases) {
        Fresh();
        g_PaceBowlingPlans = {MakePlan({MOVE_STRAIGHT, MOVE_STRAIGHT})};
        g_PaceBowlingPlans[0].mv_balls[0].mi_side = c.side;
        g_PaceBowlingPlans[0].mi_sideBall = c.sideBall;
        g_Players[11].mi_bowlingArm = c.arm;
        m->PrepareBall();
        EXPECT_EQ(m->mb_deliverySide, c.flag) << "side " << c.side << " arm " << c.arm << " ball " << c.sideBall;
    }
}

// --------------------------------------------------------------- powerplay

TEST_F(BallSetupTest, ComputerCallsAPowerplayInAnOdi)
{
    // Half the overs used: chance 50 x 25, always.
    m->mi_matchType = MATCHTYPE_ODI;
    Current().mb_powerplayTaken[0] = 1;
    SetOversUsed(50);
    m->PrepareBall();
    EXPECT_TRUE(Current().IsPowerplayTaken(1));
    EXPECT_TRUE(Current().IsPowerplayActive());

    // Before 40 %, a set partnership: one in four, by the draw.
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        Fresh();
        m->mi_matchType = MATCHTYPE_ODI;
        Current().mb_powerplayTaken[0] = 1;
        Current().m_partnerships[0].mi_balls1 = 30;
        SetOversUsed(30);
        GameSrand(seed);
        const bool expected = GameRand() % 100 < 25;
        GameSrand(seed);
        m->PrepareBall();
        EXPECT_EQ(Current().IsPowerplayTaken(1), expected) << "seed " << seed;
    }

    // Not in other match types, nor with a user in the field, nor when all are used.
    for (int variant = 0; variant < 3; ++variant) {
        Fresh();
        m->mi_matchType = variant == 0 ? MATCHTYPE_ONE_DAY : MATCHTYPE_ODI;
        m->mb_awayHuman = variant == 1;
        for (int n = 0; n < POWERPLAYS; ++n)
            Current().mb_powerplayTaken[n] = variant == 2 || n == 0;
        SetOversUsed(50);
        m->PrepareBall();
        EXPECT_EQ(Current().mi_powerplaysTaken, 0) << "variant " << variant;
    }
}

// ----------------------------------------------------------- batting intent

TEST_F(BallSetupTest, BattingIntentLimitedOvers)
{
    struct Case {
        const char* what;
        int type;
        int slot;
        int oversUsed;  // percent of 50 overs (types 7 and 8 use the same balls of 20 overs)
        int wickets;
        bool powerplay;
        int needed;     // chase: innings 0 total minus innings 1 total, plus 1
        int intent;
    };
    const Case cases[] = {
        {"ODI powerplay, 2 down", 2, 0, 10, 2, true, 0, 70},
        {"ODI powerplay, 6 down", 2, 0, 10, 6, true, 0, 60},
        {"ODI 50 %, 3 down", 2, 0, 50, 3, false, 0, 60},
        {"ODI 70 %, 8 down", 2, 0, 70, 8, false, 0, 55},
        {"ODI 90 %, 1 down", 2, 0, 90, 1, false, 0, 100},
        {"ODI chase asking 1, powerplay", 2, 1, 10, 0, true, 45, 30},
        {"ODI chase asking 5, powerplay, 2 down", 2, 1, 10, 2, true, 225, 70},
        {"ODI chase asking 8, powerplay, 2 down", 2, 1, 10, 2, true, 360, 75},
        {"ODI chase, no powerplay, 2 down", 2, 1, 10, 2, false, 120, 50},
        {"ODI chase, no powerplay, 6 down", 2, 1, 10, 6, false, 120, 40},
        {"ODI chase, 90 % used", 2, 1, 90, 6, false, 10, 100},
        {"one-day 10 %, 0 down", 4, 0, 10, 0, false, 0, 85},
        {"one-day 30 %, 7 down", 6, 0, 30, 7, false, 0, 35},
        {"one-day 70 %, 5 down", 4, 0, 70, 5, false, 0, 50},
        {"one-day 90 %, 9 down", 4, 0, 90, 9, false, 0, 30},
        {"one-day 96 %, 5 down", 4, 0, 96, 5, false, 0, 85},
        {"one-day chase asking 4", 4, 1, 10, 0, false, 180, 40},
        {"one-day chase asking 8, 3 down", 6, 1, 10, 3, false, 360, 80},
        {"one-day chase, 90 % used", 4, 1, 90, 3, false, 10, 100},
        {"twenty overs, no powerplay, 3 down", 8, 0, 10, 3, false, 0, 60},
        {"twenty overs, no powerplay, 6 down", 7, 0, 10, 6, false, 0, 60},
        {"twenty overs, powerplay, 4 down", 8, 0, 10, 4, true, 0, 90},
        {"twenty overs, powerplay, 75 %", 8, 0, 75, 8, true, 0, 100},
        {"twenty overs, no powerplay, 75 %", 8, 0, 75, 8, false, 0, 50},
        {"twenty overs chase asking 0.3, powerplay", 8, 1, 10, 1, true, 5, 50},
        {"twenty overs chase asking 9, powerplay, 2 down", 8, 1, 10, 2, true, 162, 90},
        {"twenty overs chase, no powerplay, 2 down", 8, 1, 10, 2, false, 40, 80},
        {"twenty overs chase, no powerplay, 6 down", 8, 1, 10, 6, false, 40, 60},
        {"twenty overs chase, 85 % used", 7, 1, 85, 6, false, 40, 100},
        {"limited overs, other innings", 4, 2, 50, 0, false, 0, 50},
    };
    for (const Case& c : cases) {
        Fresh();
        m->mi_matchType = c.type;
        SetCrease(2, 3, c.wickets);
        MoveToInnings(c.slot);
        SetOversUsed(c.oversUsed);
        if (c.type >= 7) { // the same share of 20 overs
            m->mi_length = 20;
            Current().mi_balls = c.oversUsed * 120 / 100;
        }
        if (c.powerplay) {
            Current().mb_powerplayTaken[0] = 1;
            Current().mi_powerplayStartCount[0] = Current().mi_balls;
        } else { // all three taken long ago
            for (int n = 0; n < POWERPLAYS; ++n) {
                Current().mb_powerplayTaken[n] = 1;
                Current().mi_powerplayStartCount[n] = -1000;
            }
        }
        if (c.slot == 1) {
            // Required rate = needed / balls left x 6; innings 1 has 0 runs.
            SetTotal(0, c.needed - 1);
        }
        m->PrepareBall();
        EXPECT_EQ(Intent(), static_cast<float>(c.intent)) << c.what;
    }
}

TEST_F(BallSetupTest, BattingIntentMultiDay)
{
    struct Case {
        const char* what;
        int slot;
        bool followOn;
        int ballsFaced;
        int runs;       // the striker's, as fours
        int wickets;
        int totals[4];
        int intent;
    };
    // Balls faced 39 give the base 60.
    const Case cases[] = {
        {"first innings, new batsman, low total", 0, false, 0, 0, 0, {100, 0, 0, 0}, 40},
        {"first innings, 4 down, low total", 0, false, 30, 0, 4, {100, 0, 0, 0}, 46},    // 60 x 14/18
        {"first innings, 48 runs, 300 total", 0, false, 70, 48, 2, {300, 0, 0, 0}, 100}, // 70 x 1.24 x 26/18
        {"first innings, 380 total, 4 down", 0, false, 39, 0, 4, {380, 0, 0, 0}, 82},    // 60 x 22/16
        {"first innings, 450 total", 0, false, 20, 0, 8, {450, 0, 0, 0}, 68},            // 60 x 16/14
        {"second innings far behind keeps the base", 1, false, 45, 0, 8, {400, 240, 0, 0}, 65},
        {"second innings close", 1, false, 45, 0, 8, {300, 240, 0, 0}, 36},              // 65 x 10/18
        {"third innings, lead exactly 300", 2, false, 39, 0, 4, {100, 160, 360, 0}, 82}, // total: 60 x 22/16
        {"third innings, lead 301", 2, false, 39, 0, 4, {100, 159, 360, 0}, 80},         // 60 x 24/18
        {"third innings, lead 299", 2, false, 39, 0, 4, {100, 161, 360, 0}, 46},         // 60 x 14/18
        {"third innings, lead 150, 8 down", 2, false, 39, 0, 8, {200, 150, 100, 0}, 66}, // 60 x 20/18
        {"third innings, lead exactly -100", 2, false, 39, 0, 2, {100, 300, 100, 0}, 53}, // total: 60 x 16/18
        {"third innings, far behind, 5 down", 2, false, 39, 0, 5, {100, 400, 100, 0}, 43},
        {"third innings, far behind, 3 down", 2, false, 39, 0, 3, {100, 400, 100, 0}, 48},
        {"third innings, level, 7 down", 2, false, 39, 0, 7, {200, 200, 0, 0}, 36},
        {"third innings, level, 5 down", 2, false, 39, 0, 5, {200, 200, 0, 0}, 60},
        {"last innings", 3, false, 100, 0, 5, {200, 200, 200, 100}, 58},
        {"follow-on, last innings in slot 2", 2, true, 100, 0, 3, {400, 150, 50, 200}, 59},
        {"follow-on, slot 3 behind", 3, true, 0, 0, 5, {400, 150, 0, 100}, 28},          // 40 x 13/18
    };
    for (const Case& c : cases) {
        Fresh();
        m->mi_matchType = MATCHTYPE_TEST;
        m->mi_length = 5;
        m->mi_followOnState = c.followOn ? FOLLOW_ON_ENFORCED : 0;
        SetCrease(2, 3, c.wickets);
        MoveToInnings(c.slot);
        SetBallsFaced(c.ballsFaced);
        Current().m_batting[Current().mi_battingOrder[2]].mi_fours = c.runs / 4;
        for (int s = 0; s < INNINGS_SLOTS; ++s)
            SetTotal(s, c.totals[s]);
        m->PrepareBall();
        EXPECT_EQ(Intent(), static_cast<float>(c.intent)) << c.what;
    }
}

// ---------------------------------------------------------- clearing the ball

TEST_F(BallSetupTest, ClearsTheLastBallAndSetsThePeopleOfThisOne)
{
    m->m_ball.mi_viewTickNow = 900;
    m->m_ball.mf_positionA = 40.0f;
    m->m_ball.mf_positionB = 3.0f;
    m->m_ball.mi_runsA = m->m_ball.mi_runsB = 2;
    m->m_ball.mb_runningA = m->m_ball.mb_directionA = m->m_ball.mb_directionB = 0;
    m->m_ball.mb_stop = 1;
    m->m_ball.mi_runs = 2;
    m->m_ball.mi_arrivalTick = 321;
    m->m_ball.mi_runUpTick = 12;
    m->m_ball.mi_wicketLinesPending = 1;
    g_viewScene.m_markers[7].mf_prevX = 55.0f;
    g_viewScene.m_markers[7].mi_state = MARKER_RUNNING;
    g_liveBallReplay.mv_samples.resize(3);
    g_liveBallReplay.mv_events.resize(2);
    g_liveBallReplay.mi_runs = 4;
    g_liveBallReplay.mb_wicket = g_liveBallReplay.mb_chance = g_liveBallReplay.mb_celebration = 1;
    g_ballInPlay.mb_struck = 1;
    g_ballInPlay.mb_throughToKeeper = 1;
    g_ballInPlay.mi_keeperTakeTick = 77;
    Current().mi_balls = 20;
    m->mi_striker = 1;
    m->mi_currentBowler = 3;

    m->PrepareBall();

    const CBallWork& ball = m->m_ball;
    EXPECT_EQ(ball.mi_viewTickNow, 0);
    EXPECT_EQ(ball.mf_positionA, 0.0f);
    EXPECT_EQ(ball.mf_positionB, 53.0f);
    EXPECT_EQ(ball.mi_runsA + ball.mi_runsB + ball.mi_runs + ball.mb_runningA + ball.mb_stop, 0);
    EXPECT_EQ(ball.mb_directionA, 1);
    EXPECT_EQ(ball.mb_directionB, 1);
    EXPECT_EQ(ball.mi_runStartTickA, 321);
    EXPECT_EQ(ball.mi_runStartTickB, 321);
    EXPECT_EQ(ball.mi_runUpTick + ball.mi_arrivalTick, 0);
    EXPECT_EQ(ball.mi_wicketLinesPending, 0);
    EXPECT_EQ(g_viewScene.m_markers[7].mf_prevX, -1.0f);
    EXPECT_EQ(g_viewScene.m_markers[7].mi_state, MARKER_STANDING);
    EXPECT_TRUE(g_liveBallReplay.mv_samples.empty());
    EXPECT_EQ(g_ballInPlay.mb_struck, 0);
    EXPECT_EQ(g_ballInPlay.mb_throughToKeeper, 0);
    EXPECT_EQ(g_ballInPlay.mi_keeperTakeTick, 0);
    // A match nobody watches clears only the replay's outcome bytes.
    EXPECT_EQ(g_liveBallReplay.mv_events.size(), 2u);
    EXPECT_EQ(g_liveBallReplay.mi_runs + g_liveBallReplay.mb_wicket + g_liveBallReplay.mb_chance +
                  g_liveBallReplay.mb_celebration,
              0);

    EXPECT_EQ(ball.mi_striker, 1);
    EXPECT_EQ(ball.mi_bowler, 14);
    EXPECT_EQ(ball.mi_overNumber, 3);
    EXPECT_EQ(ball.mi_ballOfOver, 3);
}

TEST_F(BallSetupTest, WatchedMatchStartsItsReplayAfresh)
{
    m->mb_watched = 1;
    g_liveBallReplay.mv_events.resize(2);
    g_liveBallReplay.mi_over = 9;
    m->PrepareBall();
    EXPECT_TRUE(g_liveBallReplay.mv_events.empty());
    EXPECT_EQ(g_liveBallReplay.mi_over, 0);
}

TEST_F(BallSetupTest, IndicesOutsideTheirTablesDoNotReachAnArray)
{
    Innings().m_batting[0].mi_player = 500;
    Innings().m_bowling[0].mi_player = -3;
    m->m_away.m_players[0].mi_player = 999;
    m->mi_fieldSetting = 9999;
    m->PrepareBall();
    EXPECT_EQ(m->m_ball.mi_striker, 0);
    EXPECT_EQ(m->m_ball.mi_bowler, 0);
    m->PlaceFielders();
    EXPECT_EQ(g_viewScene.m_markers[SLOT_BOWLER].mi_player, 0);

    // Slots outside the eleven, empty tables and a plan without balls.
    for (int variant = 0; variant < 4; ++variant) {
        Fresh();
        m->mi_currentBowler = variant == 0 ? 11 : -1;
        m->mi_striker = variant == 0 ? -4 : 20;
        if (variant == 1)
            g_PaceBowlingPlans.clear();
        if (variant == 2) {
            g_FieldSettings.clear();
            g_FieldingPositions.clear();
        }
        if (variant == 3)
            g_PaceBowlingPlans = {CBowlingPlan{}};
        for (int i = 0; i < REMEMBERED_FIELDERS; ++i)
            m->mi_rememberedFielders[i] = -7;
        m->PrepareBall();
        m->PlaceFielders();
        Current().mi_balls = 1;
        m->PrepareBall();
        m->PlaceFielders();
        for (int slot = SLOT_FIRST_FIELDER; slot <= SLOT_LAST_FIELDER; ++slot)
            EXPECT_GE(g_viewScene.m_markers[slot].mi_player, 0);
    }
}

// ---------------------------------------------------------------- the field

class PlaceFieldersTest : public BallSetupTest {
protected:
    void SetUp() override
    {
        BallSetupTest::SetUp();
        // Ten positions: attack values give close (0..2), ring (3..5), deep (6..8).
        g_FieldingPositions.assign(10, CFieldingPosition{});
        const int attack[10] = {5, 4, 9, 0, 3, 1, -1, -5, -2, 2};
        for (int id = 0; id < 10; ++id) {
            g_FieldingPositions[id].mi_x = 100 + 10 * id;
            g_FieldingPositions[id].mi_y = 400 + id;
            g_FieldingPositions[id].mi_attack = attack[id];
        }
        const int ids[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        std::copy(std::begin(ids), std::end(ids), Field().mi_positions);
        Field().mb_keeperUp = 0;
        m->mi_fieldSetting = 0;
        // Every fielder likes mid and covers unless a test says otherwise.
        for (int i = 11; i < 22; ++i)
            g_Players[i].mi_fieldingPosition = 0;
    }

    const CViewMarker& Marker(int slot) { return g_viewScene.m_markers[slot]; }

    void Place()
    {
        m->PrepareBall();
        m->PlaceFielders();
    }
};

TEST_F(PlaceFieldersTest, FixedMarkersAndTheFieldForARightHander)
{
    Place();
    EXPECT_EQ(Marker(SLOT_BALL).mf_x, -1.0f);
    EXPECT_EQ(Marker(SLOT_STRIKER).mf_x, 394.0f);
    EXPECT_EQ(Marker(SLOT_STRIKER).mf_y, 257.0f);
    EXPECT_EQ(Marker(SLOT_NON_STRIKER).mf_x, 400.0f);
    EXPECT_EQ(Marker(SLOT_NON_STRIKER).mf_y, 310.0f);
    EXPECT_EQ(Marker(SLOT_BOWLER).mf_x, -1.0f);
    EXPECT_EQ(Marker(SLOT_BOWLER).mi_player, 11);
    EXPECT_EQ(Marker(SLOT_BOWLER).mi_position, POSITION_BOWLER);
    EXPECT_EQ(Marker(SLOT_KEEPER).mi_player, 21);
    EXPECT_EQ(Marker(SLOT_KEEPER).mi_position, POSITION_KEEPER);
    EXPECT_EQ(Marker(SLOT_KEEPER).mf_x, 392.0f);
    EXPECT_EQ(Marker(SLOT_KEEPER).mf_y, 208.0f);
    EXPECT_EQ(Marker(SLOT_UMPIRE_BOWLER_END).mf_x, 395.0f);
    EXPECT_EQ(Marker(SLOT_UMPIRE_BOWLER_END).mf_y, 330.0f);
    EXPECT_EQ(Marker(SLOT_UMPIRE_SQUARE_LEG).mf_x, 520.0f);
    EXPECT_EQ(Marker(SLOT_UMPIRE_SQUARE_LEG).mf_y, 265.0f);

    std::set<int> players = {Marker(SLOT_BOWLER).mi_player, Marker(SLOT_KEEPER).mi_player};
    for (int i = 0; i < 9; ++i) {
        const CViewMarker& f = Marker(SLOT_FIRST_FIELDER + i);
        EXPECT_EQ(f.mi_kind, 50);
        EXPECT_EQ(f.mi_position, i);
        EXPECT_EQ(f.mf_x, 100.0f + 10.0f * static_cast<float>(i));
        EXPECT_EQ(f.mf_y, 400.0f + static_cast<float>(i));
        EXPECT_EQ(m->mi_rememberedFielders[i], f.mi_player);
        players.insert(f.mi_player);
    }
    EXPECT_EQ(players.size(), 11u); // the whole eleven, nobody twice
    for (int slot = SLOT_BOWLER; slot <= SLOT_LAST_FIELDER; ++slot) {
        const CMarkerTrack& track = g_liveBallReplay.m_tracks[slot];
        EXPECT_EQ(track.mi_player, Marker(slot).mi_player);
        EXPECT_EQ(track.mi_position, Marker(slot).mi_position);
        EXPECT_EQ(track.mf_x, Marker(slot).mf_x);
        EXPECT_EQ(track.mf_y, Marker(slot).mf_y);
    }
}

TEST_F(PlaceFieldersTest, LeftHanderMirrorsTheFieldKeeperUpAndOtherSide)
{
    g_Players[0].mi_battingHand = 1;
    Field().mb_keeperUp = 1;
    g_PaceBowlingPlans = {MakePlan({MOVE_STRAIGHT})};
    g_PaceBowlingPlans[0].mv_balls[0].mi_side = 1; // round the wicket, right arm
    Place();
    EXPECT_EQ(m->mb_deliverySide, 1);
    EXPECT_EQ(Marker(SLOT_STRIKER).mf_x, 391.0f);
    EXPECT_EQ(Marker(SLOT_NON_STRIKER).mf_x, 393.0f);
    EXPECT_EQ(Marker(SLOT_KEEPER).mf_y, 245.0f);
    EXPECT_EQ(Marker(SLOT_UMPIRE_SQUARE_LEG).mf_x, 270.0f);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Marker(SLOT_FIRST_FIELDER + i).mf_x, 782.0f - (100.0f + 10.0f * static_cast<float>(i)));
        EXPECT_EQ(g_liveBallReplay.m_tracks[SLOT_FIRST_FIELDER + i].mf_x, Marker(SLOT_FIRST_FIELDER + i).mf_x);
    }
}

TEST_F(PlaceFieldersTest, FieldersGoWhereTheyLikeToFieldAndTheRestingBowlerAtPositionFour)
{
    // Away slots: 2 slips (close), 5 boundary (deep), 6 slips with better
    // hands than 2, 1 the bowler at the other end.
    g_Players[13].mi_fieldingPosition = 1;
    g_Players[16].mi_fieldingPosition = 2;
    g_Players[17].mi_fieldingPosition = 3;
    g_Players[17].mi_nearCatching = 80;
    g_Players[14].mi_throwingAccuracy = 90; // the best arm of the rest
    const int ids[9] = {4, 0, 1, 2, 3, 5, 6, 7, 8};
    std::copy(std::begin(ids), std::end(ids), Field().mi_positions);
    Place();
    // Position 4: the resting bowler; three close catchers: the better slip,
    // the other slip, the best arm; ring and deep in slot order, except the
    // boundary rider who takes the first deep position.
    const int expected[9] = {12, 17, 13, 14, 15, 18, 16, 19, 20};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Marker(SLOT_FIRST_FIELDER + i).mi_player, expected[i]) << "position " << ids[i];
}

TEST_F(PlaceFieldersTest, WhenNobodySuitsAPositionTheFirstFreePlayerTakesIt)
{
    for (int i = 11; i < 22; ++i) {
        g_Players[i].mi_fieldingPosition = 2;
        g_Players[i].mi_farCatching = -1000;
    }
    m->mi_bowler1 = 0;
    m->mi_bowler2 = 0;
    Place();
    // Bowler (away slot 0) and keeper (slot 10) stand elsewhere: slots 1..9 in order.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Marker(SLOT_FIRST_FIELDER + i).mi_player, 12 + i);
}

TEST_F(PlaceFieldersTest, FieldersStayPutDuringTheOverAndChangeAtItsStart)
{
    Place();
    int first[9];
    for (int i = 0; i < 9; ++i)
        first[i] = Marker(SLOT_FIRST_FIELDER + i).mi_player;
    EXPECT_EQ(m->mb_overStart, 1);

    // Mid-over: the remembered players stand where the field now says.
    const int moved[9] = {8, 7, 6, 5, 4, 3, 2, 1, 0};
    std::copy(std::begin(moved), std::end(moved), Field().mi_positions);
    g_Players[13].mi_fieldingPosition = 1;
    Current().mi_balls = 3;
    Place();
    EXPECT_EQ(m->mb_overStart, 0);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Marker(SLOT_FIRST_FIELDER + i).mi_player, first[i]);
        EXPECT_EQ(Marker(SLOT_FIRST_FIELDER + i).mi_position, moved[i]);
    }

    // Next over: chosen again (the new slip takes the first close position, id 2).
    Current().mi_balls = 6;
    Place();
    EXPECT_EQ(m->mb_overStart, 1);
    EXPECT_EQ(Marker(SLOT_FIRST_FIELDER + 6).mi_player, 13);
}

} // namespace ballsetuptest
