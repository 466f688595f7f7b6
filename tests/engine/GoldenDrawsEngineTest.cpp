// Golden tests for the order of the random draws of one delivery and one
// stroke: a fixed seed and a ball set up by hand in, every field of the
// current-ball work area and the ball in play out, with the commentary and
// the counts, compared with tables worked out by hand from the rules (each
// drawn value is noted next to what it gives). Moving, adding or dropping a
// draw anywhere in the ball changes these tables.
#include "BallFixture.h"
#include "tests/common/RecordDiff.h"

#include "engine/ViewScene.h"
#include "world/Ground.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace goldendrawsenginetest {

namespace {

// Every field of the current-ball work area, by its name.
#define KB_BALL_FIELDS(X)                                                                                              \
    X(mf_bowlerSkill) X(mi_bowlerForm) X(mf_bowlerEnergy) X(mf_bowlerMorale) X(mi_bowlerType)                           \
    X(mi_bowlerConsistency) X(mi_effort) X(mi_spare8) X(mf_bowlerMovement) X(mi_aggression) X(mi_scoringSpeed)          \
    X(mf_shotSkill) X(mf_strikerEnergy) X(mi_contactClass) X(mb_lofted) X(mf_confidence) X(mi_outcome)                 \
    X(mf_wideChance) X(mf_risks[0]) X(mf_risks[1]) X(mf_risks[2]) X(mf_risks[3]) X(mf_risks[4]) X(mf_risks[5])          \
    X(mb_noBall) X(mb_wide) X(mi_wicketLinesPending) X(mi_runUpTick) X(mi_releaseTick) X(mi_bounceTick)                \
    X(mi_arrivalTick) X(mf_bounceX) X(mf_bounceY) X(mi_viewTickNow) X(mi_runStartTickA) X(mi_runStartTickB)            \
    X(mf_runSpeed) X(mi_followThroughTicks) X(mb_spare39) X(mi_lastRunTick) X(mi_contactTickValue) X(mi_contactX)       \
    X(mi_contactY) X(mb_spare44) X(mb_touchedGround) X(mf_noBallChance) X(mf_deliveryQuality) X(mi_lengthCode)         \
    X(mi_movementCode) X(mi_spare50[0]) X(mi_spare50[1]) X(mi_viewTick) X(mi_contactDraw) X(mi_shot) X(mi_runs)        \
    X(mf_shotDirection) X(mf_distanceTravelled) X(mf_shotStrength) X(mf_spare59) X(mf_shotHeight) X(mb_field61)         \
    X(mi_striker) X(mi_bowler) X(mi_overNumber) X(mi_ballOfOver) X(mf_ballSpeed) X(mi_spare67) X(mi_phase)             \
    X(mb_chaserAssigned) X(mb_field70) X(mf_ballX) X(mf_ballY) X(mi_ticksSinceContact) X(mb_leavable)                  \
    X(mf_positionA) X(mf_positionB) X(mi_runsA) X(mi_runsB) X(mb_runningA) X(mb_runningB) X(mb_stop)                   \
    X(mb_directionA) X(mb_directionB) X(mb_endA) X(mb_ballStopped) X(mb_edged) X(mb_done) X(mf_releaseX)               \
    X(mf_releaseY) X(mf_followStartX) X(mf_followStartY) X(mf_followEndX) X(mf_followEndY)

void ExpectSameBall(const CBallWork& expected, const CBallWork& actual)
{
#define KB_COMPARE(field)                                                                                              \
    if (!(expected.field == actual.field))                                                                             \
        ADD_FAILURE() << "work area " #field " is " << +actual.field << ", expected " << +expected.field;
    KB_BALL_FIELDS(KB_COMPARE)
#undef KB_COMPARE
}

// One view event as the test writes it: code, ticks and, for a text, the
// text and colour.
struct CEvent {
    int code;
    int start;
    int end;
    std::string text;
    uint32_t colour;
};

std::string Describe(const CEvent& e)
{
    std::ostringstream out;
    out << e.code << " " << e.start << ".." << e.end;
    if (e.code == VIEW_TEXT)
        out << " \"" << e.text << "\" " << std::hex << e.colour;
    return out.str();
}

std::vector<std::string> PostedEvents()
{
    std::vector<std::string> out;
    for (const CMatchViewEvent& e : g_liveBallReplay.mv_events)
        out.push_back(Describe({e.mi_code, e.mi_start, e.mi_end, e.mi_code == VIEW_TEXT ? e.ms_text : "",
                                e.mi_code == VIEW_TEXT ? e.mi_colour : 0u}));
    return out;
}

std::vector<std::string> Described(const std::vector<CEvent>& events)
{
    std::vector<std::string> out;
    for (const CEvent& e : events)
        out.push_back(Describe(e));
    return out;
}

// How many draws the generator made since `seed`.
int DrawsSince(uint32_t seed)
{
    const uint32_t now = GameRandState();
    GameSrand(seed);
    int n = 0;
    while (GameRandState() != now && n < 1000) {
        GameRand();
        ++n;
    }
    return n;
}

} // namespace

class GoldenDrawsEngineTest : public BallTest {
protected:
    void SetUp() override
    {
        BallTest::SetUp();
        CGround& ground = g_Grounds.at(static_cast<size_t>(FindGroundIndex(m->mi_groundId)));
        rec::SetText(ground.ms_extraText1, "Pavilion End");
        rec::SetText(ground.ms_extraText2, "Sea End");
        ground.mb_hasExtraTexts = 1;
        g_FieldSettings.at(0).mb_keeperUp = 0;
    }

    // The ball's surroundings: 27 legal balls into the innings (not the
    // first of an over, so neither the cached bowler values nor the weather
    // are read again unless the cached type is 0), a twelve-over-old ball,
    // bounce 5, turn 2, weather category 2, the keeper 15 pixels behind the
    // batsman's line.
    void Surroundings(int slot, bool watched, bool otherSide)
    {
        m->mb_watched = watched ? 1 : 0;
        g_liveBallReplay.mv_events.clear();
        g_liveBallReplay.mv_samples.clear();
        Innings().mi_balls = 27;
        Innings().m_currentOver.mi_runs = 3;
        m->mi_extrasThisOver = 0;
        m->mb_extraDelivery = 1;
        m->mb_decisionFrequency = 1;
        m->mi_ballAge = 12;
        m->m_pitch.mf_bounce = 5.0f;
        m->m_pitch.mf_turn = 2.0f;
        m->m_pitch.mi_weatherCategory = 2;
        m->mb_deliverySide = otherSide ? 1 : 0;
        m->mb_endToggle = 0;
        g_viewScene.m_markers[SLOT_KEEPER].mf_y = 240.0f;
        g_ballInPlay = CBallInPlay{};
        Bowl(slot);
    }

    // A two-ball plan for the bowler against the striker, its second ball
    // due next.
    void Plan(int slot, int length, int movement, int effort)
    {
        CBowlingPlan plan;
        CBowlingPlanBall first;
        first.mi_length = LENGTH_YORKER;
        first.mi_movement = MOVE_SPECIALITY;
        first.mi_effort = 1;
        CBowlingPlanBall second;
        second.mi_length = length;
        second.mi_movement = movement;
        second.mi_effort = effort;
        plan.mv_balls = {first, second};
        std::vector<CBowlingPlan>& list =
            g_Players[static_cast<size_t>(11 + slot)].mi_bowlingType < 5 ? g_PaceBowlingPlans : g_SpinBowlingPlans;
        list.push_back(plan);
        CMatchPlayer& bowler = m->m_away.m_players[slot];
        bowler.mi_bowlingPlans[m->mi_striker] = static_cast<int>(list.size()) - 1;
        bowler.mi_nextPlanBall[m->mi_striker] = 1;
    }

    // Stale values in the work area, so that what the delivery writes shows.
    static void Stale(CBallWork& b)
    {
        b.mf_wideChance = 0.5f;
        b.mf_risks[0] = b.mf_risks[1] = b.mf_risks[2] = 0.25f;
        b.mi_spare50[0] = b.mi_spare50[1] = 7;
        b.mi_viewTick = 999;
        b.mi_contactDraw = 55;
        b.mi_shot = 66;
        b.mb_noBall = b.mb_wide = b.mb_leavable = 1;
        b.mi_lengthCode = 8003;
        b.mi_movementCode = 9011;
        b.mf_shotDirection = b.mf_distanceTravelled = b.mf_shotStrength = 12.0f;
        b.mi_runs = 4;
        b.mf_deliveryQuality = 50.0f;
        b.mi_runUpTick = 33;
        b.mi_releaseTick = b.mi_bounceTick = b.mi_arrivalTick = 1;
        b.mf_bounceX = b.mf_bounceY = 1.0f;
        b.mi_effort = 3;
        b.mf_noBallChance = 0.5f;
    }

    // The ball's fixed points: the release, the start of the run-up and the
    // end of the follow-through (y 307, y 290).
    static void Points(CBallWork& e, float releaseX, float runUpX, float runUpY, float followEndX)
    {
        e.mf_releaseX = releaseX;
        e.mf_releaseY = 307.0f;
        e.mf_followStartX = runUpX;
        e.mf_followStartY = runUpY;
        e.mf_followEndX = followEndX;
        e.mf_followEndY = 290.0f;
    }

    // Where the ball reaches the batsman (y 255) and the keeper's take.
    static void ExpectLineAndTake(float lineX, int through, int takeTick, int takeX)
    {
        EXPECT_EQ(g_ballInPlay.mf_lineX, lineX);
        EXPECT_EQ(g_ballInPlay.mf_lineY, 255.0f);
        EXPECT_EQ(g_ballInPlay.mb_throughToKeeper, through);
        EXPECT_EQ(g_ballInPlay.mi_keeperTakeTick, takeTick);
        EXPECT_EQ(g_ballInPlay.mi_keeperTakeX, takeX);
    }

    // A no ball or a wide: the over's extras and tally move (from 0 and 3),
    // the innings' and the bowler's counts do not.
    void ExpectExtraCounts(const CBowlingLine& lineBefore, int slot)
    {
        EXPECT_EQ(Innings().mi_balls, 27);
        EXPECT_EQ(m->mi_extrasThisOver, 1);
        EXPECT_EQ(m->mb_extraDelivery, 1);
        EXPECT_EQ(Innings().m_currentOver.mi_runs, 4);
        ExpectSameRecord(lineBefore, Innings().m_bowling[slot], "bowling line");
    }

    // The fields every delivery resets, as they are before its own values.
    static void ExpectReset(CBallWork& e)
    {
        e.mf_risks[0] = e.mf_risks[1] = 0.0f;
        e.mi_spare50[0] = e.mi_spare50[1] = 0;
        e.mi_viewTick = -1;
        e.mi_contactDraw = 0;
        e.mi_shot = 0;
        e.mb_noBall = e.mb_wide = e.mb_leavable = 0;
        e.mf_shotDirection = e.mf_distanceTravelled = e.mf_shotStrength = 0.0f;
        e.mi_runs = 0;
        e.mi_runUpTick = 0;
    }
};

// A watched no ball from a bowler of type 0 (not yet in the cache): a
// bouncer, the slower ball, effort 7, his fifth no ball of the innings.
TEST_F(GoldenDrawsEngineTest, DeliveryNoBallFromABowlerNewToTheCache)
{
    constexpr int SLOT = 0; // player 11, type 0
    Surroundings(SLOT, true, false);
    Plan(SLOT, LENGTH_BOUNCER, MOVE_SLOWER, 7);
    CPlayer& bowler = g_Players[11];
    bowler.mi_bowlingSkill = 82;
    bowler.mi_consistency = 55;
    bowler.mi_movement = 64;
    bowler.mf_bowlingForm = 3.7f;
    m->m_away.m_players[SLOT].mf_energy = 75.0f;
    m->m_away.m_players[SLOT].mf_morale = 90.0f;
    Innings().m_bowling[SLOT].mi_noBalls = 4;
    Innings().m_bowling[SLOT].mi_balls = 40;
    Stale(m->m_ball);
    m->m_ball.mi_bowlerType = 0; // the cache holds nobody: it is read
    m->m_ball.mf_bowlerSkill = 10.0f;
    CBallWork e = m->m_ball;
    const CBowlingLine lineBefore = Innings().m_bowling[SLOT];

    GameSrand(1);
    ViewSrand(1);
    m->DeliverBall();

    // Seed 1 gives 41 18467 6334 26500 19169 15724 11478; the view's generator from 1 gives
    // 16838 5758 10113.
    ExpectReset(e);
    e.mi_bowlerType = 0;
    e.mf_bowlerSkill = 82.0f;
    e.mi_bowlerConsistency = 55;
    e.mf_bowlerMovement = 64.0f;
    e.mi_bowlerForm = 3;
    e.mf_bowlerEnergy = 75.0f;
    e.mf_bowlerMorale = 90.0f;
    e.mi_lengthCode = LENGTH_BOUNCER;
    e.mi_movementCode = MOVE_SLOWER;
    e.mi_effort = 7;
    // 82 x 1.164, x (0.004 x 90 + 0.8), x (0.005 x 75 + 0.55), x (1.2 - 0.071428575 x 5) for pace,
    // x (0.001 x 64 + 0.9) for a twelve-over ball; no weather factor for type 0.
    e.mf_deliveryQuality = 83.2142333984375f;
    e.mf_noBallChance = 0.03f * 1.65f; // type 0 (no effort factor), his fifth
    e.mb_noBall = 1;                   // 41 % 1001 = 41 < 49.5
    e.mf_wideChance = 0.035f * 0.8f;   // one-day match, type 0, effort 7, skill above 80
    //                                    18467 % 1001 = 449: no wide
    e.mi_releaseTick = 100;
    e.mi_bounceTick = 115; // a bouncer: 100 + trunc(0.3 x 51)
    e.mi_arrivalTick = 151;
    // Type 0 pitches at 386 + (6334 % 140) / 10, 254 + (26500 % 160) / 10, then the
    // bouncer's 390 + (19169 % 40) / 10 = 390.9 and 284 - (15724 % 100) / 10 = 281.6.
    e.mf_bounceX = 390.9f;
    e.mf_bounceY = 281.6f;
    Points(e, 388.0f, 388.0f, 334.0f, 381.0f);
    // The keeper (standing back for type 0: 62) takes it at 151 + 62, 391 + 5758 % 2 - 1.
    e.mi_viewTick = 213 + 115;
    e.mb_leavable = 1; // the slower ball: 11478 % 10 = 8 is above 7
    ExpectSameBall(e, m->m_ball);

    ExpectLineAndTake(391.0f, 1, 213, 390);

    // The call at 100 + 16838 % 5 = 103; the run-up line 10113 % 3 = 0.
    const std::vector<CEvent> events = {
        {103, 103, 103, "", 0u},
        {VIEW_TEXT, 103, 123, "NO BALL!", 0xFFFFFF00u},
        {VIEW_TEXT, 113, 133, "That's his 5th so far this innings, not good at all", 0xFFFFFFFFu},
        {VIEW_TEXT, 0, 0, "Away0 runs in to bowl to Home0", 0xFFFFFFFFu},
    };
    EXPECT_EQ(PostedEvents(), Described(events));

    ExpectExtraCounts(lineBefore, SLOT);
    EXPECT_EQ(m->m_away.m_players[SLOT].mi_nextPlanBall[m->mi_striker], 0); // past the last ball: the first
    EXPECT_EQ(DrawsSince(1), 7); // the view's draws take none of the game's
}

// A watched wide from a finger spinner whose cached values stand (not the
// first ball of an over), bowled from the other side of the stumps: short
// outside off, the off break, effort 10, his fifth wide.
TEST_F(GoldenDrawsEngineTest, DeliveryWideFromTheOtherSideWithCachedValues)
{
    constexpr int SLOT = 5; // player 16, type 5
    Surroundings(SLOT, true, true);
    Plan(SLOT, LENGTH_SHORT_OUTSIDE_OFF, MOVE_OFF_BREAK, 10);
    Innings().m_bowling[SLOT].mi_wides = 4;
    Stale(m->m_ball);
    CBallWork& b = m->m_ball;
    b.mi_bowlerType = 5;
    b.mf_bowlerSkill = 71.0f; // the record says 60: the cache is not read again
    b.mi_bowlerConsistency = 33;
    b.mf_bowlerMovement = 40.0f;
    b.mi_bowlerForm = 2;
    b.mf_bowlerEnergy = 66.0f;
    b.mf_bowlerMorale = 55.0f;
    CBallWork e = b;
    const CBowlingLine lineBefore = Innings().m_bowling[SLOT];

    GameSrand(294);
    ViewSrand(1);
    m->DeliverBall();

    // Seed 294 gives 998 22023 30424 31931 26684 19375 5922 23634; the view's generator from 1
    // gives 16838 5758.
    ExpectReset(e);
    e.mi_lengthCode = LENGTH_SHORT_OUTSIDE_OFF;
    e.mi_movementCode = MOVE_OFF_BREAK;
    e.mi_effort = 10;
    // 71 x (0.004 x 55 + 0.8), x (0.005 x 66 + 0.55), x (1.1 - 0.071428575 x 5) for spin,
    // x ((1 - 2) x 0.04 + 1.03) for the turn (70 <= s < 80), x 0.65 for a twelve-over ball,
    // x (0.001 x 40 + 0.65) for weather 2.
    e.mf_deliveryQuality = 21.020549774169922f;
    e.mf_noBallChance = 0.003f;            // spin of skill 60..80, effort 10 has no factor
    //                                        998 % 1001 = 998: no no ball
    e.mf_wideChance = 0.002f * 2.5f * 1.6f; // one-day, spin, effort 10, his fifth
    e.mb_wide = 1;                          // 22023 % 1001 = 1 < 8
    e.mi_releaseTick = 50;
    e.mi_bounceTick = 108;
    e.mi_arrivalTick = 126;
    // Short outside off: x 389 + (30424 % 40) / 10, y 264 + (31931 % 90) / 10 = 271.1; the wide
    // then pitches at 398 + 26684 % 3 = 400.
    e.mf_bounceX = 400.0f;
    e.mf_bounceY = 271.1f;
    Points(e, 396.0f, 786.0f - 382.0f, 322.0f, 786.0f - 381.0f);
    e.mb_leavable = 1; // 5922 % 10 = 2 is not above 7; 23634 % 20 = 14 is above 13
    ExpectSameBall(e, b);

    // The off break's line (395, mirrored to 391) gives way to the wide's 403 + 19375 % 4;
    // the keeper, 15 pixels behind, k = 15 / trunc(271.1 - 255) = 0.9375, takes it at
    // trunc(406 - (400 - 406) x 0.9375) = 411, at 126 + 71 (a spinner, keeper back).
    ExpectLineAndTake(406.0f, 1, 197, 411);

    // The call at 126 + 5 + 16838 % 8 = 137; the run-up line 5758 % 3 = 1.
    const std::vector<CEvent> events = {
        {105, 137, 137, "", 0u},
        {VIEW_TEXT, 137, 157, "WIDE!", 0xFFFFFF00u},
        {VIEW_TEXT, 147, 167, "That's his 5th wide so far this innings, not good at all", 0xFFFFFFFFu},
        {VIEW_TEXT, 0, 0, "Away5 on his way in", 0xFFFFFFFFu},
    };
    EXPECT_EQ(PostedEvents(), Described(events));

    ExpectExtraCounts(lineBefore, SLOT);
    EXPECT_EQ(DrawsSince(294), 8); // the view's draws take none of the game's
}

// A legal ball of a match that is not watched: a fast bowler's good-length
// out-swinger, effort 9. No commentary draws; the out-swinger may be left
// without a draw.
TEST_F(GoldenDrawsEngineTest, DeliveryLegalBallUnwatched)
{
    constexpr int SLOT = 1; // player 12, type 1
    Surroundings(SLOT, false, false);
    Plan(SLOT, LENGTH_GOOD, MOVE_OUT_SWING, 9);
    Innings().m_bowling[SLOT].mi_balls = 12;
    Innings().m_bowling[SLOT].mi_spellBalls = 6;
    Stale(m->m_ball);
    CBallWork& b = m->m_ball;
    b.mi_bowlerType = 1;
    b.mf_bowlerSkill = 77.0f;
    b.mi_bowlerConsistency = 20;
    b.mf_bowlerMovement = 50.0f;
    b.mi_bowlerForm = 1;
    b.mf_bowlerEnergy = 100.0f;
    b.mf_bowlerMorale = 80.0f;
    CBallWork e = b;
    CBowlingLine line = Innings().m_bowling[SLOT];

    GameSrand(1000);
    m->DeliverBall();

    // Seed 1000 gives 3304 8221 26849 14038.
    ExpectReset(e);
    e.mi_lengthCode = LENGTH_GOOD;
    e.mi_movementCode = MOVE_OUT_SWING;
    e.mi_effort = 9;
    // 77 x (1 + 0.001 x 77), x (0.004 x 80 + 0.8), energy 100 leaves it, x (1.2 - 0.071428575 x 5),
    // x (0.001 x 50 + 0.9), x (0.001 x 50 + 1.004) for a fast bowler in weather 2.
    e.mf_deliveryQuality = 78.3867416381836f;
    e.mf_noBallChance = 0.02f * 1.4f;  // fast, skill above 70, effort 9: 3304 % 1001 = 301
    e.mf_wideChance = 0.016f * 1.4f;   // one-day, fast, effort 9: 8221 % 1001 = 213
    e.mi_releaseTick = 100;
    e.mi_bounceTick = 140;
    e.mi_arrivalTick = 151;
    e.mf_bounceX = 389.9f; // 389 + (26849 % 40) / 10
    e.mf_bounceY = 262.8f; // 259 + (14038 % 70) / 10
    Points(e, 388.0f, 388.0f, 330.0f, 381.0f);
    e.mb_leavable = 1;
    ExpectSameBall(e, b);

    ExpectLineAndTake(388.0f, 0, 0, 0);
    EXPECT_TRUE(g_liveBallReplay.mv_events.empty());
    EXPECT_TRUE(g_liveBallReplay.mv_samples.empty());

    EXPECT_EQ(Innings().mi_balls, 28);
    EXPECT_EQ(m->mi_extrasThisOver, 0);
    EXPECT_EQ(m->mb_extraDelivery, 0);
    EXPECT_EQ(Innings().m_currentOver.mi_runs, 3);
    line.mi_balls = 13;
    line.mi_spellBalls = 7;
    ExpectSameRecord(line, Innings().m_bowling[SLOT], "bowling line");
    EXPECT_EQ(DrawsSince(1000), 4);
}

// ------------------------------------------------------------------ strokes

namespace {

// The fields of the ball in play that the stroke reads or writes.
#define KB_BALL_IN_PLAY_FIELDS(X)                                                                                      \
    X(mb_ballDecided) X(mf_lineX) X(mf_lineY) X(mb_throughToKeeper) X(mi_keeperTakeTick) X(mi_keeperTakeX) X(mf_carry) \
    X(mb_struck) X(mb_bowled) X(mb_lbwOut) X(mb_lbwNotOut) X(mb_mistimed) X(mi_lineSelector) X(mi_cue)                 \
    X(mi_contactTick) X(mi_returnTick) X(mi_chaser) X(mb_held) X(mb_six) X(mb_massive)

void ExpectSameBallInPlay(const CBallInPlay& expected, const CBallInPlay& actual)
{
#define KB_COMPARE(field)                                                                                              \
    if (!(expected.field == actual.field))                                                                             \
        ADD_FAILURE() << "ball in play " #field " is " << +actual.field << ", expected " << +expected.field;
    KB_BALL_IN_PLAY_FIELDS(KB_COMPARE)
#undef KB_COMPARE
    EXPECT_STREQ(actual.ms_commentary, expected.ms_commentary);
}


} // namespace

class GoldenDrawsStrokeTest : public BallTest {
protected:
    // The response's values and a good-length straight ball pitching at
    // (391, 262) that reaches the batsman at tick 100; the rest of the work
    // area as the delivery left it.
    void Ready(const CStrokeInput& in, bool watched)
    {
        m->mb_watched = watched ? 1 : 0;
        Innings().mi_balls = 30;
        HandOverStroke(in);
        CBallWork& b = m->m_ball;
        b.mi_releaseTick = 49;
        b.mi_bounceTick = 89;
        b.mi_arrivalTick = 100;
        b.mf_bounceX = 391.0f;
        b.mf_bounceY = 262.0f;
        b.mi_striker = 0;
        b.mi_bowler = 15;
        b.mi_bowlerType = 4;
        b.mf_deliveryQuality = 60.0f;
        g_ballInPlay.mi_contactTick = 100;
    }

    // Readies the ball, seeds the generator and plays the stroke; returns the
    // work area and the ball in play as they were before it.
    std::pair<CBallWork, CBallInPlay> Play(const CStrokeInput& in, bool watched, uint32_t seed)
    {
        Ready(in, watched);
        return Replay(seed);
    }
    std::pair<CBallWork, CBallInPlay> Replay(uint32_t seed)
    {
        std::pair<CBallWork, CBallInPlay> before{m->m_ball, g_ballInPlay};
        GameSrand(seed);
        m->ResolveStroke();
        return before;
    }
};

// A watched lofted pull by a left-hander, class 3, skill 70, with deep
// midwicket out: the loft test is drawn and passed, so the ball stays up.
TEST_F(GoldenDrawsStrokeTest, LoftedPullByALeftHander)
{
    Field({16, 1, 2, 3, 5, 7, 8, 9, 10});
    g_Players[0].mi_battingHand = 1;
    auto [e, bip] = Play({SHOT_PULL, CONTACT_3, 70.0f, true, false, 60, 0.002f, 0.0f, 0.5f, 95}, true, 17);

    // Seed 17 gives 94 26602 30017 18297 20363 13015 28509 15290 29003.
    // Direction 92 + 94 % 48 = 138; loft test 26602 % 100 = 2 < 70, but 30017 % 3 = 2: stays up;
    // strength (147 - 35) + 0.5 x 20 + 18297 % trunc(205 + 70 - 50) = 194; height 8 + 20363 % 35 = 36.
    // Lofted: 194 + 7 + 10 = 211; left-handed: 360 - 138 = 222.
    e.mf_shotDirection = 222.0f;
    e.mf_shotStrength = 211.0f;
    e.mf_shotHeight = 36.0f;
    // Bowled 13015 % 1001 = 2 is not below 2; pad 28509 % 1001 is not below 0; edge 15290 % 100 = 90
    // is not below 0.5; miss 29003 % 4000 = 1003 is not below 250 - 70.
    e.mf_ballSpeed = 0.59f; // class 3, strength 150 and above
    ExpectSameBall(e, m->m_ball);

    bip.mf_carry = 211.0f * 0.7f; // speed above 0.5
    bip.mb_struck = 1;
    bip.mi_cue = 124;
    std::snprintf(bip.ms_commentary, sizeof bip.ms_commentary, "Home0 pulls the ball away"); // selector 60
    ExpectSameBallInPlay(bip, g_ballInPlay);

    const std::vector<CEvent> events = {
        {VIEW_TEXT, 100, 100, "Home0 pulls the ball away", 0xFFFFFFFFu},
        {124, 101, 101, "", 0u},
        {150, 125, 125, "", 0u}, // in the air (36) and short of 230
    };
    EXPECT_EQ(PostedEvents(), Described(events));
    EXPECT_EQ(g_liveBallReplay.mb_wicket, 0);
    EXPECT_EQ(DrawsSince(17), 9);
}

// A watched mistimed cut, class 1, skill 55, that hits the pad: not out, with
// the appeal, the umpire's delay and the reason drawn in the watched match.
TEST_F(GoldenDrawsStrokeTest, MistimedCutOnThePadNotOut)
{
    Field({0, 1, 2, 3, 5, 7, 8, 9, 10});
    Ready({SHOT_CUT, CONTACT_1, 55.0f, false, true, 30, 0.0f, 0.2f, 0.0f, 95}, true);
    m->m_ball.mi_lengthCode = LENGTH_SHORT_OUTSIDE_OFF;
    ViewSrand(1);
    auto [e, bip] = Replay(4);

    // Seed 4 gives 51 17945 27159 386 17345 27504 20815 20576 10960 6020 5261; the view's
    // generator from 1 gives 16838 5758 10113 17515.
    // The cut: direction 260 + 51 % 50, strength (130 - 35) + 2.5 + 17945 % 185 (not lofted: no
    // loft test, no height); mistimed: 27159 % 2 = 1, skied: height 65 + 386 % 50 = 101, strength
    // 80 + 17345 % 140 = 205, direction 230 + 27504 % 80 = 294.
    e.mf_shotDirection = 294.0f;
    e.mf_shotHeight = 101.0f;
    // Bowled 20815 % 1001 = 795 is not below 0; pad 20576 % 1001 = 556 < 1000; 10960 % 5 = 0 is
    // not 2: not out. After the pad the strength is 30.
    e.mf_shotStrength = 30.0f;
    // Not out, the ball is still live: no view tick ends it.
    // Edge 6020 % 100 = 20 is not below 0; miss 5261 % 4000 = 1261 is not below 100.
    e.mf_ballSpeed = 0.2f; // class 1, strength below 80
    ExpectSameBall(e, m->m_ball);

    bip.mb_lbwNotOut = 1;
    bip.mf_carry = 30.0f * 0.35f; // speed 0.2 is not above 0.2
    bip.mb_struck = 1;
    bip.mi_cue = 122;
    std::snprintf(bip.ms_commentary, sizeof bip.ms_commentary, "Home0 cuts but its gone high!"); // selector 30
    ExpectSameBallInPlay(bip, g_ballInPlay);

    // The umpire takes trunc((16838 % 3 + 1) x 100) = 300 ticks. Appeal 5758 % 8 = 6, shout
    // 144 + 10113 % 4; the reason 17515 % 3 = 1 for a straight ball short outside off.
    const std::vector<CEvent> events = {
        {145, 115, 115, "", 0u},
        {VIEW_TEXT, 102, 102, "The ball thumps into the batsmans pads!", 0xFFFAFA00u},
        {VIEW_TEXT, 110, 110, "Howzat?...", 0xFFFAFA00u},
        {VIEW_TEXT, 405, 410, "NOT OUT!", 0xFF0A5E0Au},
        {VIEW_TEXT, 430, 431, "The ball was bouncing too high", 0xFFFAFA00u},
        {122, 101, 101, "", 0u},
        {150, 125, 125, "", 0u},
    };
    EXPECT_EQ(PostedEvents(), Described(events));
    EXPECT_EQ(g_liveBallReplay.mb_chance, 1);
    EXPECT_EQ(g_liveBallReplay.mb_wicket, 0);
    EXPECT_EQ(DrawsSince(4), 11); // the view's draws take none of the game's
}

// An unwatched lofted straight drive, class 4, skill 90, in the first tenth
// of a twenty-over innings, by a fast scorer: it flies flat as the kind's
// lofted strokes do, twenty-over hitting sends it higher and further, and
// the massive hit is certain.
TEST_F(GoldenDrawsStrokeTest, TwentyOverStraightDriveMassiveHitUnwatched)
{
    Field({0, 1, 2, 3, 5, 7, 8, 9, 10});
    m->mi_matchType = MATCHTYPE_20_OVERS;
    m->mi_length = 20;
    Ready({SHOT_STRAIGHT_DRIVE, CONTACT_4, 90.0f, true, false, 95, 0.0f, 0.0f, 0.0f, 95}, false);
    Innings().mi_balls = 12; // 10% of the overs used
    auto [e, bip] = Replay(19);

    // Seed 19 gives 100 15331 209 888 8224 20869 1966 9435 29258 12103 3043 28937.
    // Direction 165 + 100 % 30 = 175; loft test 15331 % 100 = 31 < 90, 209 % 3 = 2 (and nobody at
    // 16 or 17 anyway); strength (160 - 35) + 20 + 888 % 265 = 238; the kind's lofted height
    // 5 + 8224 % 15 = 9. Lofted: 238 + 9 + 10 = 257. Early overs, class 4, above 140:
    // 20869 % 6 = 1, height 40 + 1966 % 50 = 56; x 1.2 (a lofted stroke takes no stroke power)
    // = 308.4.
    // Bowled, pad, edge and miss (3043 % 4000 against trunc(trunc(365 - 135) x 0.6) = 138) all fail.
    // Massive: m = 12 x (0.010526316 x 95 + 1.1) x 5 = 126; 28937 % 1000 = 937 <= 1260: the carry
    // is 308.4, the strength x 1.25, the height x 3.
    e.mf_shotDirection = 175.0f;
    e.mf_shotStrength = 257.0f * 1.2f * 1.25f;
    e.mf_shotHeight = 168.0f;
    e.mf_ballSpeed = 0.69f;
    ExpectSameBall(e, m->m_ball);

    bip.mf_carry = 257.0f * 1.2f;
    bip.mb_struck = 1;
    bip.mi_cue = 122;
    ExpectSameBallInPlay(bip, g_ballInPlay);
    EXPECT_TRUE(g_liveBallReplay.mv_events.empty());
    EXPECT_EQ(DrawsSince(19), 12);
}

} // namespace goldendrawsenginetest
