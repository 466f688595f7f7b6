// The batsman's response: intent, leave or stroke, which stroke, his skill
// for it and the risks of the ball.
#include "BallFixture.h"

#include "engine/MatchKind.h"
#include "engine/Response.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace responsetest {

namespace {

// Positions outside the set of deep fielders that make a batsman go aerial.
constexpr int NEUTRAL_FIELD[CFieldSetting::FIELDERS] = {1, 2, 3, 4, 5, 6, 7, 8, 9};

} // namespace

class ResponseTest : public BallTest {
protected:
    void SetUp() override
    {
        BallTest::SetUp();
        m->mi_matchType = MATCHTYPE_ODI;
        SetField({});
        SetBall(LENGTH_GOOD, MOVE_STRAIGHT, 0);
    }

    // The current field: the given positions, the rest from NEUTRAL_FIELD.
    void SetField(std::initializer_list<int> positions)
    {
        ASSERT_FALSE(g_FieldSettings.empty());
        CFieldSetting& field = g_FieldSettings[0];
        std::copy(std::begin(NEUTRAL_FIELD), std::end(NEUTRAL_FIELD), field.mi_positions);
        std::copy(positions.begin(), positions.end(), field.mi_positions);
        m->mi_fieldSetting = 0;
    }

    // The delivery as the delivery step leaves it; home slot 0 faces away
    // slot 0, who bowls `bowlingType`.
    void SetBall(int length, int movement, int bowlingType, bool leavable = false)
    {
        CBallWork& b = m->m_ball;
        b.mi_lengthCode = length;
        b.mi_movementCode = movement;
        b.mi_bowlerType = bowlingType;
        b.mb_leavable = leavable ? 1 : 0;
        b.mb_wide = 0;
        b.mb_noBall = 0;
        b.mf_deliveryQuality = 60.0f;
        b.mi_striker = 0;
        Bowl(0);
    }

    CMatchPlayer& Striker() { return m->m_home.m_players[0]; }

    static void SetBattingSkills(CPlayer& p, int skill)
    {
        p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = skill;
    }

    // The work area's values that the risks are computed from.
    void SetRiskInputs(float skill, float confidence, float energy, int aggression, float quality, float bounce,
                       int matchType, bool wide)
    {
        CBallWork& b = m->m_ball;
        b.mf_shotSkill = skill;
        b.mf_confidence = confidence;
        b.mf_strikerEnergy = energy;
        b.mi_aggression = aggression;
        b.mf_deliveryQuality = quality;
        b.mb_wide = wide ? 1 : 0;
        m->m_pitch.mf_bounce = bounce;
        m->mi_matchType = matchType;
    }

    float Risk(int index) const { return m->m_ball.mf_risks[index]; }
};

TEST_F(ResponseTest, ShotSkillWeighsTheFourBattingSkillsByShot)
{
    CPlayer p;
    p.mi_frontFoot = 80;
    p.mi_backFoot = 40;
    p.mi_offSide = 70;
    p.mi_onSide = 30;
    const struct {
        int shot;
        float skill;
    } cases[] = {
        {SHOT_LEAVE, 59.0f},          {SHOT_FORWARD_DEFENCE, 65.0f}, {SHOT_BACK_DEFENCE, 45.0f},
        {SHOT_STRAIGHT_DRIVE, 65.0f}, {SHOT_COVER_DRIVE, 75.0f},     {SHOT_LEG_GLANCE, 59.0f},
        {SHOT_CUT, 55.0f},            {SHOT_PULL, 35.0f},            {SHOT_HOOK, 35.0f},
        {SHOT_SWEEP, 55.0f},          {SHOT_ON_DRIVE, 59.0f},        {SHOT_OFF_DRIVE, 71.0f},
        {20110, 59.0f},               {CONTACT_2, 59.0f}, // anything else weighs as the leave
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ShotSkillFor(p, c.shot), c.skill, 1e-4f) << c.shot;
}

TEST_F(ResponseTest, ContactClassFollowsTheAggressionBands)
{
    const struct {
        float aggression;
        int truncated;
        std::array<int, 5> weights;
    } cases[] = {
        {95.0f, 95, {0, 3, 20, 33, 40}},   {150.0f, 150, {0, 3, 20, 33, 40}}, {89.9f, 89, {2, 5, 24, 35, 20}},
        {70.0f, 70, {5, 10, 40, 30, 15}},  {55.0f, 55, {13, 18, 65, 27, 5}},  {40.0f, 40, {20, 32, 65, 15, 3}},
        {25.0f, 25, {35, 60, 85, 15, 2}},  {10.0f, 10, {40, 70, 45, 3, 0}},   {5.0f, 5, {60, 50, 12, 3, 0}},
        {-3.0f, -3, {60, 50, 12, 3, 0}},
        // Damaged saved-game values stay in their band.
        {1e30f, 1000, {0, 3, 20, 33, 40}}, {-1e30f, -1000, {60, 50, 12, 3, 0}},
        {std::nanf(""), -1000, {60, 50, 12, 3, 0}},
    };
    for (const auto& c : cases) {
        Striker().mf_aggression[0] = c.aggression;
        int sum = 0;
        for (int w : c.weights)
            sum += w;
        std::array<int, 5> seen{};
        for (uint32_t seed = 1; seed <= 1000; ++seed) {
            GameSrand(seed);
            const int expectedDraw = GameRand() % sum;
            GameSrand(seed);
            m->PlayShot();
            const CBallWork& b = m->m_ball;
            ASSERT_EQ(b.mi_aggression, c.truncated);
            ASSERT_EQ(b.mi_contactDraw, expectedDraw) << "the contact class is the ball's first draw";
            int cls = 0;
            for (int running = c.weights[0]; cls < 4 && expectedDraw >= running; running += c.weights[++cls]) {
            }
            ASSERT_EQ(b.mi_contactClass, CONTACT_0 + cls) << c.aggression << " draw " << expectedDraw;
            ++seen[static_cast<size_t>(cls)];
        }
        for (size_t k = 0; k < 5; ++k)
            EXPECT_EQ(seen[k] > 0, c.weights[k] > 0) << c.aggression << " class " << k;
    }
}

// The whole draw order of a response: contact class, the leave draw of a
// leavable ball, the stroke, the line selector, the mistime and the second
// thought about a leave. A wide or a no ball is always answered with the
// leave; a no ball's leave may still be driven.
TEST_F(ResponseTest, ExtrasAreLeftAndDrawsComeInOrder)
{
    CPlayer& p = g_Players[0];
    p.mi_frontFoot = 80;
    p.mi_backFoot = 40;
    p.mi_offSide = 70;
    p.mi_onSide = 30; // leave 59, straight drive 65
    const float leaveSkill = 59.0f;
    const int contactSum = 20 + 32 + 65 + 15 + 3; // aggression 40

    const struct {
        bool wide;
        bool noBall;
        bool leavable;
    } cases[] = {{true, false, false}, {true, false, true}, {false, true, false},
                 {false, true, true},  {true, true, false}};
    for (const auto& c : cases) {
        int leaves = 0;
        int drives = 0;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            SetBall(LENGTH_GOOD, MOVE_STRAIGHT, 1, c.leavable);
            m->m_ball.mb_wide = c.wide ? 1 : 0;
            m->m_ball.mb_noBall = c.noBall ? 1 : 0;
            GameSrand(seed);
            int d[6];
            for (int& x : d)
                x = GameRand();
            GameSrand(seed);
            m->PlayShot();
            const CBallWork& b = m->m_ball;
            ASSERT_EQ(b.mi_contactDraw, d[0] % contactSum);
            // A leavable ball draws for the leave after the contact class;
            // when it is left (one-day, scoring speed 60: thresholds 53, 75
            // and 93 for the three defensive classes) no stroke is drawn.
            const int cls = b.mi_contactClass;
            const int threshold = cls == CONTACT_0 ? 53 : cls == CONTACT_1 ? 75 : cls == CONTACT_2 ? 93 : 100;
            const bool left = c.leavable && d[1] % 100 >= threshold;
            const int k = (c.leavable ? 1 : 0) + (left ? 0 : 1); // draws before the line selector, less one
            ASSERT_EQ(g_ballInPlay.mi_lineSelector, d[1 + k] % 100) << "seed " << seed;
            ASSERT_EQ(g_ballInPlay.mb_mistimed != 0, static_cast<float>(d[2 + k] % 1001) < b.mf_risks[3] * 1000.0f);
            ASSERT_NEAR(b.mf_shotSkill, leaveSkill, 1e-4f) << "the skill is the leave's, even when driven";
            if (c.wide) {
                ASSERT_EQ(b.mi_shot, SHOT_LEAVE);
            } else {
                const bool driven = static_cast<float>(d[3 + k] % 2000) > 10.0f * (leaveSkill + 100.0f);
                ASSERT_EQ(b.mi_shot, driven ? SHOT_STRAIGHT_DRIVE : SHOT_LEAVE) << seed;
            }
            (b.mi_shot == SHOT_LEAVE ? leaves : drives) += 1;
        }
        EXPECT_GT(leaves, 0);
        EXPECT_EQ(drives > 0, !c.wide) << "only a no ball's leave is driven";
    }
}

// Left wides, so that the stroke that follows the response sets none of
// these again.
TEST_F(ResponseTest, StepOneClearsTheLastBall)
{
    CBallWork& b = m->m_ball;
    b.mf_ballSpeed = 0.6f;
    b.mi_outcome = BALL_CAUGHT;
    b.mb_edged = 1;
    g_ballInPlay.mf_carry = 120.0f;
    g_ballInPlay.mb_bowled = g_ballInPlay.mb_lbwOut = g_ballInPlay.mb_lbwNotOut = 1;
    g_ballInPlay.mi_cue = 125;
    rec::SetText(g_ballInPlay.ms_commentary, "Pull shot by Home0");
    b.mb_wide = 1;
    m->PlayShot();
    EXPECT_NE(b.mf_ballSpeed, 0.6f);
    EXPECT_NE(b.mi_outcome, BALL_CAUGHT);
    EXPECT_EQ(b.mb_edged, 0);
    EXPECT_FLOAT_EQ(g_ballInPlay.mf_carry, -1.0f);
    EXPECT_EQ(g_ballInPlay.mb_bowled + g_ballInPlay.mb_lbwOut + g_ballInPlay.mb_lbwNotOut, 0);
    EXPECT_EQ(g_ballInPlay.mi_cue, 0);
    EXPECT_EQ(g_ballInPlay.ms_commentary[0], '\0');
    EXPECT_EQ(b.mi_shot, SHOT_LEAVE);
    EXPECT_FLOAT_EQ(b.mf_strikerEnergy, 100.0f);
    EXPECT_EQ(b.mi_scoringSpeed, 60);
    EXPECT_EQ(b.mb_lofted, 0);
}

// Whether the leave is considered at all, and whether the leave draw is
// made: the state of the generator after the choice is compared with a
// direct stroke choice after the same number of draws.
TEST_F(ResponseTest, OnlyDefensiveClassesLeaveALeavableBall)
{
    const struct {
        bool leavable;
        int cls;
        bool mayLeave;
    } cases[] = {
        {false, CONTACT_0, false}, {false, CONTACT_2, false}, {true, CONTACT_3, false},
        {true, CONTACT_4, false},  {true, CONTACT_0, true},   {true, CONTACT_2, true},
    };
    m->m_ball.mi_scoringSpeed = 60;
    for (const auto& c : cases) {
        SetBall(LENGTH_GOOD, MOVE_OUT_SWING, 1, c.leavable);
        m->m_ball.mi_contactClass = c.cls;
        int left = 0;
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            GameSrand(seed);
            const int shot = m->ChooseShot();
            const uint32_t after = GameRandState();
            GameSrand(seed);
            if (c.leavable)
                GameRand(); // the leave draw, made for every class
            if (shot == SHOT_LEAVE) {
                ++left;
                ASSERT_TRUE(c.mayLeave);
            } else {
                ASSERT_EQ(shot, m->PickStroke(LENGTH_GOOD, MOVE_OUT_SWING, c.cls));
            }
            ASSERT_EQ(after, GameRandState()) << "class " << c.cls << " seed " << seed;
        }
        EXPECT_EQ(left > 0, c.mayLeave) << c.cls;
    }
}

// The leave threshold by match type, class and scoring speed: the ball is
// left exactly when the leave draw reaches it.
TEST_F(ResponseTest, LeaveThresholdByMatchTypeAndScoringSpeed)
{
    const struct {
        int matchType;
        int cls;
        int speed;
        int threshold;
    } cases[] = {
        {MATCHTYPE_ODI, CONTACT_0, 90, 73},       // 45 + 11 + 7 = 63, then + 10
        {MATCHTYPE_TEST, CONTACT_0, 60, 30},      // no speed step, no type step
        {MATCHTYPE_TEST, CONTACT_2, 90, 93},      // 75 + 11 + 7
        {MATCHTYPE_MULTI_DAY, CONTACT_1, 86, 57}, // 40 + 10 + 7
        {MATCHTYPE_6, CONTACT_1, 70, 73},         // 65 + 8, no type step
        {MATCHTYPE_ONE_DAY, CONTACT_0, 10, 53},   // 45 + 8
        {MATCHTYPE_ONE_DAY, CONTACT_1, 66, 83},   // 65 + 8 + 10
        {MATCHTYPE_20_OVERS, CONTACT_0, 40, 55},  // 45 + 10
        {MATCHTYPE_7, CONTACT_2, 60, 97},         // 83 + 15 held to 97
    };
    for (const auto& c : cases) {
        m->mi_matchType = c.matchType;
        SetBall(LENGTH_GOOD, MOVE_OUT_SWING, 1, true);
        m->m_ball.mi_contactClass = c.cls;
        m->m_ball.mi_scoringSpeed = c.speed;
        bool sawBelow = false;
        bool sawAt = false;
        for (uint32_t seed = 1; seed <= 4000; ++seed) {
            GameSrand(seed);
            const int draw = GameRand() % 100;
            GameSrand(seed);
            const int shot = m->ChooseShot();
            ASSERT_EQ(shot == SHOT_LEAVE, draw >= c.threshold)
                << "type " << c.matchType << " class " << c.cls << " speed " << c.speed << " draw " << draw;
            sawBelow |= draw == c.threshold - 1;
            sawAt |= draw == c.threshold;
        }
        EXPECT_TRUE(sawBelow && sawAt) << "both sides of " << c.threshold << " were drawn";
    }
}

TEST_F(ResponseTest, PickStrokeKeepsSweepsForSpinAndHooksForPace)
{
    const int lengths[] = {LENGTH_GOOD, LENGTH_SHORT_OUTSIDE_OFF, LENGTH_YORKER, LENGTH_BOUNCER};
    for (int glanceFielder : {0, 29}) {
        SetField({glanceFielder == 0 ? 10 : glanceFielder});
        std::array<int, 7> sweeps{};
        std::array<int, 7> hooks{};
        int glances = 0;
        for (int type = 0; type <= 6; ++type)
            for (int length : lengths)
                for (int movement = 9000; movement <= 9011; ++movement) // 9000: no such movement
                    for (int cls = CONTACT_0; cls <= CONTACT_4; ++cls) {
                        SetBall(length, movement, type);
                        for (uint32_t seed = 1; seed <= 15; ++seed) {
                            GameSrand(seed * 7919u + static_cast<uint32_t>(movement));
                            const int shot = m->PickStroke(length, movement, cls);
                            ASSERT_NE(shot, SHOT_LEAVE);
                            ASSERT_FALSE(type < 5 && shot == SHOT_SWEEP) << "a sweep against pace";
                            ASSERT_FALSE(type > 5 && shot == SHOT_HOOK) << "a hook against wrist spin";
                            sweeps[static_cast<size_t>(type)] += shot == SHOT_SWEEP;
                            hooks[static_cast<size_t>(type)] += shot == SHOT_HOOK;
                            glances += shot == SHOT_LEG_GLANCE;
                        }
                    }
        EXPECT_GT(sweeps[5] + sweeps[6], 0);
        EXPECT_GT(hooks[0] + hooks[5], 0) << "finger spin may still be hooked here";
        EXPECT_EQ(glances > 0, glanceFielder == 0) << "a fine leg turns the glance into a drive";
    }
}

// After the second thoughts nobody hooks a spinner and nobody pulls a
// yorker; the hook against pace stays.
TEST_F(ResponseTest, SecondThoughtsRemoveHooksAgainstSpinAndPullsAtYorkers)
{
    const struct {
        int type;
        int length;
        int movement;
        int shot;
        bool played;
    } cases[] = {
        {5, LENGTH_BOUNCER, MOVE_STRAIGHT, SHOT_HOOK, false},
        {6, LENGTH_BOUNCER, MOVE_STRAIGHT, SHOT_HOOK, false},
        {2, LENGTH_BOUNCER, MOVE_STRAIGHT, SHOT_HOOK, true},
        {0, LENGTH_YORKER, MOVE_OFF_BREAK, SHOT_PULL, false},
        {0, LENGTH_GOOD, MOVE_OFF_BREAK, SHOT_PULL, true},
    };
    Striker().mf_aggression[0] = 95.0f;
    for (const auto& c : cases) {
        int played = 0;
        for (uint32_t seed = 1; seed <= 800; ++seed) {
            SetBall(c.length, c.movement, c.type);
            GameSrand(seed);
            m->PlayShot();
            played += m->m_ball.mi_shot == c.shot;
        }
        EXPECT_EQ(played > 0, c.played) << "type " << c.type << " shot " << c.shot;
    }
}

// The aerial route needs six of the listed deep fielders; with them the
// batsman goes up one time in three, by rand() % 6 < 2 when his skill for
// the stroke is 65 or more and by rand() % 3 == 1 below.
TEST_F(ResponseTest, LoftedStrokesOnlyWithSixDeepFielders)
{
    const struct {
        std::initializer_list<int> deep;
        int skill;
        bool draws;
    } cases[] = {
        {{12, 14, 15, 16, 17}, 80, false},
        {{31, 32, 33, 34, 35}, 60, false},
        {{12, 14, 15, 16, 17, 18}, 80, true},
        {{22, 23, 24, 25, 26, 36}, 60, true},
    };
    for (const auto& c : cases) {
        SetField(c.deep);
        SetBattingSkills(g_Players[0], c.skill);
        int lofted = 0;
        const int balls = 600;
        for (uint32_t seed = 1; seed <= balls; ++seed) {
            m->m_ball.mb_lofted = 0;
            GameSrand(seed);
            m->PickStroke(LENGTH_GOOD, MOVE_STRAIGHT, CONTACT_3);
            const uint32_t after = GameRandState();
            GameSrand(seed);
            GameRand(); // the stroke
            if (c.draws) {
                const int loft = GameRand();
                const bool expected = c.skill >= 65 ? loft % 6 < 2 : loft % 3 == 1;
                ASSERT_EQ(m->m_ball.mb_lofted != 0, expected) << seed;
            } else {
                ASSERT_EQ(m->m_ball.mb_lofted, 0);
            }
            ASSERT_EQ(after, GameRandState()) << "the loft draw is made only with six deep fielders";
            lofted += m->m_ball.mb_lofted;
        }
        if (c.draws) {
            EXPECT_NEAR(lofted, balls / 3, balls / 10);
        }
    }
}

// A twenty-over batsman means to hit a share of his strokes of intent
// (classes 19002 to 19004) in the air whatever the field; never a leave, a
// defensive push or a stroke of the two defensive classes, and a one-day
// batsman (with nobody deep) never.
TEST_F(ResponseTest, TwentyOverBatsmanGoesOverTheTopWithSomeStrokesOfIntent)
{
    Striker().mf_aggression[0] = 95.0f; // classes 19001 to 19004
    SetBall(LENGTH_GOOD, MOVE_STRAIGHT, 0, true);
    for (int type : {MATCHTYPE_ODI, MATCHTYPE_20_OVERS, MATCHTYPE_7}) {
        m->mi_matchType = type;
        std::array<int, 5> strokes{};
        std::array<int, 5> lofted{};
        for (uint32_t seed = 1; seed <= 3000; ++seed) {
            GameSrand(seed);
            m->PlayShot();
            const CBallWork& b = m->m_ball;
            const size_t cls = static_cast<size_t>(b.mi_contactClass - CONTACT_0);
            const bool stroke = b.mi_shot != SHOT_LEAVE && b.mi_shot != SHOT_FORWARD_DEFENCE &&
                                b.mi_shot != SHOT_BACK_DEFENCE;
            if (!stroke) {
                EXPECT_EQ(b.mb_lofted, 0) << type << " shot " << b.mi_shot;
                continue;
            }
            ++strokes[cls];
            lofted[cls] += b.mb_lofted;
        }
        for (size_t cls = 1; cls < 5; ++cls) {
            ASSERT_GT(strokes[cls], 50) << type << " class " << cls;
            if (type == MATCHTYPE_ODI || cls < 2) {
                EXPECT_EQ(lofted[cls], 0) << type << " class " << cls;
            } else {
                EXPECT_GT(lofted[cls], strokes[cls] / 20) << type << " class " << cls;
                EXPECT_LT(lofted[cls], strokes[cls] * 19 / 20) << type << " class " << cls;
            }
        }
    }
}

// Nerves in the nineties (of each hundred) shake the working copy of the
// striker's confidence; his stored confidence is never touched here.
TEST_F(ResponseTest, NervesOnlyWhenNearingAHundred)
{
    const struct {
        int runs;
        bool nervous;
    } cases[] = {
        {89, false},  {90, true},   {95, true},  {99, true},   {100, false}, {150, false}, {189, false},
        {190, true},  {199, true},  {200, false}, {290, true}, {299, true},  {300, false}, {395, false},
    };
    const float stored = 5.0f;
    Striker().mf_confidence[0] = stored;
    for (const auto& c : cases) {
        Innings().m_batting[0].mi_ones = c.runs;
        SetBall(LENGTH_GOOD, MOVE_STRAIGHT, 1);
        m->PlayShot();
        const float s = m->m_ball.mf_shotSkill; // 60 for every stroke
        const float expected = c.nervous ? stored * (1.0f - 0.001f * (100.0f - s) - 0.001f * c.runs) : stored;
        EXPECT_NEAR(m->m_ball.mf_confidence, expected, 1e-4f) << c.runs;
        EXPECT_FLOAT_EQ(Striker().mf_confidence[0], stored);
    }
    Innings().m_batting[0].mi_ones = 95;
    m->PlayShot();
    EXPECT_NEAR(m->m_ball.mf_confidence, 4.325f, 1e-4f); // 5 x (1 - 0.04 - 0.095)
}

// Whole risk computations, one per row: the expected values were worked out
// by hand from the factor tables.
TEST_F(ResponseTest, RiskValuesFromSkillConfidencePitchEnergyAggressionAndQuality)
{
    const struct {
        float skill, confidence, energy;
        int aggression;
        float quality, bounce;
        int matchType;
        bool wide;
        float r1, r2, r4, r5;
    } cases[] = {
        {60, 0, 100, 50, 60, 5, 2, false, 0.00049131414f, 0.000387879584f, 0.00103434556f, 0.005973345f},
        {90, 9.5f, 70, 95, 90, 8, 2, false, 0.0540976859f, 0.0427086994f, 0.113889865f, 0.00249134076f},
        {45, 3, 50, 95, 75, 6, 1, false, 1.05374145f, 0.831901145f, 2.21840305f, 1.51912386f},
        {75, 5, 30, 92, 40, 1, 2, false, 0.26504416f, 0.209245389f, 0.557987705f, 0.0944979178f},
        {35, 15, 60, 85, 83, 5, 1, false, 0.463444874f, 0.365877532f, 0.975673419f, 0.0426857149f},
        {25, 1, 20, 3, 50, 3, 1, false, 0.0031051776f, 0.002451456f, 0.006537216f, 0.034320384f},
        {60, 0, 100, 50, 60, 5, 2, true, 0.00443333333f, 0.0f, 0.00933333333f, 0.0049f},
        {80, 1, 80, 65, 70, 7.5f, 8, false, 0.000744029383f, 0.000587391618f, 0.00156637765f, 0.00150763845f},
    };
    for (const auto& c : cases) {
        SetRiskInputs(c.skill, c.confidence, c.energy, c.aggression, c.quality, c.bounce, c.matchType, c.wide);
        m->ComputeRisks();
        const float expected[] = {c.r1, c.r2, c.r4, c.r5};
        const int field[] = {0, 1, 3, 4};
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(Risk(field[k]), expected[k], expected[k] * 1e-4f)
                << "skill " << c.skill << " risk " << field[k];
    }
    // The working confidence is held to 10 (the wide above leaves it alone).
    SetRiskInputs(35, 15, 60, 85, 83, 5, 1, false);
    m->ComputeRisks();
    EXPECT_FLOAT_EQ(m->m_ball.mf_confidence, 10.0f);
}

// The aggression factor against the neutral band at the same confidence;
// the very top band also multiplies the edge below confidence 7.
TEST_F(ResponseTest, AggressionFactorByBand)
{
    const struct {
        int aggression;
        float confidence;
        float factor;
        bool edgeToo;
    } cases[] = {
        {-5, 5, 0.1f, false},  {4, 5, 0.1f, false},   {5, 5, 0.15f, false},  {9, 5, 0.15f, false},
        {10, 5, 0.2f, false},  {19, 5, 0.2f, false},  {20, 5, 0.4f, false},  {30, 5, 0.55f, false},
        {40, 5, 0.7f, false},  {44, 5, 0.7f, false},  {45, 5, 1.0f, false},  {55, 5, 1.0f, false},
        {56, 5, 1.25f, false}, {60, 4, 2.0f, false},  {69, 5, 1.6f, false},  {70, 4, 10.0f, false},
        {79, 4.5f, 6.5f, false}, {80, 5, 25.0f, false}, {89, 5.5f, 20.0f, false}, {90, 3.9f, 60.0f, true},
        {100, 4, 35.0f, true}, {95, 6.9f, 35.0f, true}, {95, 7, 40.0f, false}, {101, 3, 1.0f, false},
    };
    for (const auto& c : cases) {
        SetRiskInputs(70, c.confidence, 90, 50, 60, 5, MATCHTYPE_ODI, false);
        m->ComputeRisks();
        const float neutral[] = {Risk(0), Risk(1), Risk(3), Risk(4)};
        m->m_ball.mi_aggression = c.aggression;
        m->ComputeRisks();
        EXPECT_NEAR(Risk(0) / neutral[0], c.factor, c.factor * 1e-5f) << c.aggression;
        EXPECT_NEAR(Risk(1) / neutral[1], c.factor, c.factor * 1e-5f) << c.aggression;
        EXPECT_NEAR(Risk(3) / neutral[2], c.factor, c.factor * 1e-5f) << c.aggression;
        const float edge = c.edgeToo ? c.factor : 1.0f;
        EXPECT_NEAR(Risk(4) / neutral[3], edge, edge * 1e-5f) << c.aggression;
    }
}

// The energy factor against a multi-day striker below 35 (no factor); the
// edge is never tired.
TEST_F(ResponseTest, EnergyFactorByMatchKind)
{
    const struct {
        int matchType;
        float energy;
        float factor;
    } cases[] = {
        {MATCHTYPE_ODI, 100, 0.0909091f},      {MATCHTYPE_ONE_DAY, 80, 0.2727273f},
        {MATCHTYPE_6, 79, 0.5357143f},         {MATCHTYPE_7, 65, 0.6357143f},
        {MATCHTYPE_20_OVERS, 64, 1.3111111f},  {MATCHTYPE_ODI, 45, 1.5222222f},
        {MATCHTYPE_ODI, 44, 1.7f},             {MATCHTYPE_ODI, 0, 6.1f},
        {MATCHTYPE_TEST, 75, 0.3181818f},      {MATCHTYPE_MULTI_DAY, 74, 0.4833333f},
        {MATCHTYPE_5, 54, 0.65f},              {MATCHTYPE_TEST, 53, 0.7466667f},
        {MATCHTYPE_TEST, 35, 0.8666667f},      {MATCHTYPE_TEST, 34, 1.0f},
        {MATCHTYPE_20_OVERS, 79, 0.5357143f},
    };
    for (const auto& c : cases) {
        SetRiskInputs(70, 3, 20, 50, 60, 5, MATCHTYPE_TEST, false);
        m->ComputeRisks();
        const float rested[] = {Risk(0), Risk(1), Risk(3), Risk(4)};
        SetRiskInputs(70, 3, c.energy, 50, 60, 5, c.matchType, false);
        m->ComputeRisks();
        EXPECT_NEAR(Risk(0) / rested[0], c.factor, c.factor * 1e-5f) << c.matchType << " " << c.energy;
        EXPECT_NEAR(Risk(1) / rested[1], c.factor, c.factor * 1e-5f);
        EXPECT_NEAR(Risk(3) / rested[2], c.factor, c.factor * 1e-5f);
        EXPECT_FLOAT_EQ(Risk(4), rested[3]);
    }
}

// A twenty-over striker fresher than his kind's risk cap goes at it as one at
// the cap: fresh or at the cap he carries the same risks, more than a fresh
// one-day striker; below the cap he is as tired as a one-day striker.
TEST_F(ResponseTest, TwentyOverStrikerCountsHisEnergyAtMostAtTheKindsCap)
{
    const float cap = MatchKindPlay(MATCHTYPE_20_OVERS).mf_riskEnergyCap;
    ASSERT_LT(cap, 100.0f);
    const auto risks = [&](int matchType, float energy) {
        SetRiskInputs(70, 3, energy, 50, 60, 5, matchType, false);
        m->ComputeRisks();
        return std::array<float, 4>{Risk(0), Risk(1), Risk(3), Risk(4)};
    };
    for (int type : {MATCHTYPE_7, MATCHTYPE_20_OVERS}) {
        const auto fresh = risks(type, 100.0f);
        const auto atCap = risks(type, cap);
        const auto oneDayFresh = risks(MATCHTYPE_ONE_DAY, 100.0f);
        const auto oneDayAtCap = risks(MATCHTYPE_ONE_DAY, cap);
        const auto tired = risks(type, cap - 15.0f);
        const auto oneDayTired = risks(MATCHTYPE_ONE_DAY, cap - 15.0f);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(fresh[k], atCap[k]) << type << " risk " << k;
            EXPECT_EQ(atCap[k], oneDayAtCap[k]) << type << " risk " << k;
            EXPECT_GT(fresh[k], oneDayFresh[k]) << type << " risk " << k;
            EXPECT_EQ(tired[k], oneDayTired[k]) << type << " risk " << k;
        }
        EXPECT_EQ(fresh[3], oneDayFresh[3]) << "the edge is never tired";
    }
}

TEST_F(ResponseTest, InningsTotalAbove700MultipliesRisksByEight)
{
    SetRiskInputs(65, 3, 90, 60, 75, 4, MATCHTYPE_TEST, false);
    Innings().mi_extras[EXTRAS_BYES] = 700;
    m->ComputeRisks();
    const float at700[] = {Risk(0), Risk(1), Risk(3), Risk(4)};
    Innings().mi_extras[EXTRAS_BYES] = 701;
    m->ComputeRisks();
    EXPECT_FLOAT_EQ(Risk(0), 8.0f * at700[0]);
    EXPECT_FLOAT_EQ(Risk(1), 8.0f * at700[1]);
    EXPECT_FLOAT_EQ(Risk(3), 8.0f * at700[2]);
    EXPECT_FLOAT_EQ(Risk(4), 8.0f * at700[3]);
}

// A player record without batting skills (a damaged database) gives finite
// risks rather than a division by zero.
TEST_F(ResponseTest, StrikerWithoutSkillsGetsFiniteRisks)
{
    SetBattingSkills(g_Players[0], 0);
    m->m_ball.mi_striker = 0;
    m->PlayShot();
    for (float r : m->m_ball.mf_risks)
        EXPECT_TRUE(std::isfinite(r));
    EXPECT_FLOAT_EQ(m->m_ball.mf_shotSkill, 0.0f);
    // An index outside the player table reads as such a record.
    SetBattingSkills(g_Players[0], 60);
    m->m_ball.mi_striker = 999;
    m->PlayShot();
    EXPECT_FLOAT_EQ(m->m_ball.mf_shotSkill, 0.0f);
    for (float r : m->m_ball.mf_risks)
        EXPECT_TRUE(std::isfinite(r));
}

} // namespace responsetest
