// The ball in play: flight, boundary, running and the run out at the throw's
// arrival, with contact values injected as the batsman's response leaves them.
#include "BallFixture.h"

#include "engine/ViewScene.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace fieldandruntest {

namespace {

constexpr int CONTACT = 200; // the delivery reaches the bat at this view tick

class FieldAndRunTest : public BallTest {
protected:
    void SetUp() override
    {
        BallTest::SetUp();
        g_liveBallReplay = CBallReplay{};
        m->mi_matchType = MATCHTYPE_ONE_DAY;
        SetDelivery();
        PlaceFieldersFar();
    }

    // The delivery's tick marks and points; the response's reset values.
    void SetDelivery()
    {
        CBallWork& b = m->m_ball;
        b.mi_viewTickNow = 0;
        b.mi_viewTick = -1;
        b.mi_outcome = BALL_RUNS;
        b.mi_runUpTick = 10;
        b.mi_releaseTick = 100;
        b.mi_bounceTick = 170;
        b.mi_arrivalTick = CONTACT;
        b.mf_releaseX = 392.0f;
        b.mf_releaseY = 330.0f;
        b.mf_bounceX = 392.0f;
        b.mf_bounceY = 270.0f;
        b.mf_followStartX = 392.0f;
        b.mf_followStartY = 500.0f;
        b.mf_followEndX = 392.0f;
        b.mf_followEndY = 740.0f;
        b.mi_bowlerType = 0;
        b.mf_bowlerSkill = 60.0f;
        b.mf_shotSkill = 60.0f;
        g_ballInPlay.mf_lineX = 391.0f;
        g_ballInPlay.mf_lineY = 255.0f;
    }

    // Every fielder, the bowler and the keeper far down the screen, out of
    // reach of any ball played up the field.
    void PlaceFieldersFar()
    {
        for (int i = 0; i < MARKER_COUNT; ++i) {
            CViewMarker& mk = g_viewScene.m_markers[i];
            mk = CViewMarker{};
            mk.mi_slot = i;
            mk.mi_kind = CViewScene::KindOfSlot(i);
        }
        for (int i = SLOT_BOWLER; i <= SLOT_LAST_FIELDER; ++i) {
            CViewMarker& mk = g_viewScene.m_markers[i];
            mk.mi_player = 11 + (i == SLOT_KEEPER ? 10 : i - SLOT_BOWLER);
            mk.mi_position = i == SLOT_BOWLER ? POSITION_BOWLER : i == SLOT_KEEPER ? POSITION_KEEPER : i - SLOT_FIRST_FIELDER;
            mk.mf_x = 100.0f + 50.0f * static_cast<float>(i - SLOT_BOWLER);
            mk.mf_y = 740.0f;
        }
        g_viewScene.m_markers[SLOT_STRIKER].mf_x = 393.0f;
        g_viewScene.m_markers[SLOT_STRIKER].mf_y = 257.0f;
        g_viewScene.m_markers[SLOT_NON_STRIKER].mf_x = 400.0f;
        g_viewScene.m_markers[SLOT_NON_STRIKER].mf_y = 310.0f;
    }

    // The response's struck ball: bearing, full distance, loft height, carry
    // and speed.
    void Strike(float bearing, float distance, float height, float carry, float speed)
    {
        CBallWork& b = m->m_ball;
        b.mf_shotDirection = bearing;
        b.mf_shotStrength = distance;
        b.mf_shotHeight = height;
        b.mf_ballSpeed = speed;
        g_ballInPlay.mf_carry = carry;
        g_ballInPlay.mb_struck = 1;
    }


    // A fresh match and world for the next case of a table.
    void Fresh()
    {
        TearDown();
        SetUp();
    }

    bool HasText(const char* text) const
    {
        for (const CMatchViewEvent& e : g_liveBallReplay.mv_events)
            if (e.mi_code == VIEW_TEXT && std::strcmp(e.ms_text, text) == 0)
                return true;
        return false;
    }

    int CountEvents(int code) const
    {
        int n = 0;
        for (const CMatchViewEvent& e : g_liveBallReplay.mv_events)
            n += e.mi_code == code;
        return n;
    }

    // Phase 4 with the batsmen at positions a and b heading for the far
    // ends (running when `running`), speed s, at tick `now` with the ball
    // expected back at `returnTick`.
    CBallWork& Running(bool running, float a, float bPos, float speed, int now, int returnTick)
    {
        CBallWork& b = m->m_ball;
        b.mi_phase = 4;
        b.mb_runningA = b.mb_runningB = running;
        b.mf_positionA = a;
        b.mf_positionB = bPos;
        b.mb_directionA = b.mb_directionB = 1;
        b.mf_runSpeed = speed;
        b.mi_viewTickNow = now;
        g_ballInPlay.mi_contactTick = CONTACT;
        g_ballInPlay.mi_returnTick = returnTick;
        return b;
    }

    // The state of a ball after contact with a throw in flight from
    // (x, y) to the given end: the batsmen at positions a and b.
    void InjectThrow(int end, float a, float bPos, uint8_t dirA, uint8_t dirB)
    {
        CBallWork& b = m->m_ball;
        CBallInPlay& p = g_ballInPlay;
        b.mi_phase = 4;
        b.mi_viewTickNow = 400;
        b.mi_viewTick = -1;
        b.mb_ballStopped = 1;
        b.mf_distanceTravelled = 100.0f;
        b.mf_ballX = 450.0f;
        b.mf_ballY = 150.0f;
        p.mb_struck = 1;
        p.mb_throwing = 1;
        p.mf_fieldedX = 450.0f;
        p.mf_fieldedY = 150.0f;
        p.mi_throwEnd = end;
        const bool toStriker = end == THROW_STRIKER_STUMPS || end == THROW_TO_KEEPER;
        p.mf_throwTargetX = 392.0f;
        p.mf_throwTargetY = toStriker ? 248.0f : 307.0f;
        p.mi_throwSteps = 4;
        p.mi_throwStep = 0;
        p.mf_throwHeight = 10.0f;
        b.mb_endA = toStriker ? 1 : 0;
        b.mf_positionA = a;
        b.mf_positionB = bPos;
        b.mb_directionA = dirA;
        b.mb_directionB = dirB;
    }

    // A field set by the computer around the delivered ball, kept so that
    // every strike of a long table starts from the same field and ball.
    void KeepComputerField()
    {
        m->PrepareBall();
        m->PlaceFielders();
        m->m_ball.mf_followEndX = 392.0f;
        m->m_ball.mf_followEndY = 290.0f;
        std::copy(std::begin(g_viewScene.m_markers), std::end(g_viewScene.m_markers), m_keptField);
        m_keptWork = m->m_ball;
    }

    // The kept field and ball back, nothing in play, ready for a strike.
    void RestoreComputerField()
    {
        std::copy(std::begin(m_keptField), std::end(m_keptField), g_viewScene.m_markers);
        m->m_ball = m_keptWork;
        g_ballInPlay = CBallInPlay{};
        g_liveBallReplay.mb_wicket = 0;
        SetDelivery();
    }

    CViewMarker m_keptField[MARKER_COUNT];
    CBallWork m_keptWork;
};

// ---------------------------------------------------------- boundaries

TEST_F(FieldAndRunTest, LoftedBallClearingTheRopeIsASix)
{
    Strike(45.0f, 320.0f, 40.0f, 300.0f, 3.0f);
    m->PlayFieldAndRun();
    const CBallWork& b = m->m_ball;
    EXPECT_EQ(b.mi_runs, 6);
    EXPECT_EQ(g_ballInPlay.mb_six, 1);
    EXPECT_EQ(b.mb_touchedGround, 0);
    EXPECT_EQ(b.mi_outcome, BALL_RUNS);
    EXPECT_FALSE(IsInsideBoundary(b.mf_ballX, b.mf_ballY));
    // Not watched: done at the boundary, no replay, end time 0.
    EXPECT_EQ(b.mi_viewTick, 0);
    EXPECT_TRUE(g_liveBallReplay.mv_events.empty());
    EXPECT_LT(b.mi_viewTickNow, CONTACT + 100);
}

TEST_F(FieldAndRunTest, BallLandingInsideAndRunningOverIsAFour)
{
    Strike(45.0f, 300.0f, 20.0f, 150.0f, 3.0f);
    m->PlayFieldAndRun();
    EXPECT_EQ(m->m_ball.mi_runs, 4);
    EXPECT_EQ(g_ballInPlay.mb_six, 0);
    EXPECT_EQ(m->m_ball.mb_touchedGround, 1);
}

TEST_F(FieldAndRunTest, GroundShotOverTheRopeIsAFour)
{
    Strike(100.0f, 300.0f, 0.0f, -1.0f, 2.5f);
    m->PlayFieldAndRun();
    EXPECT_EQ(m->m_ball.mi_runs, 4);
    EXPECT_EQ(g_ballInPlay.mb_six, 0);
}

// A ball coming down beyond 260 and outside the rope never touched the field
// (the watched ball flies on after crossing the rope).
TEST_F(FieldAndRunTest, BallComingDownBeyondTheRopeIsASix)
{
    Watch();
    Strike(45.0f, 300.0f, 10.0f, 265.0f, 3.0f);
    m->PlayFieldAndRun();
    EXPECT_EQ(m->m_ball.mi_runs, 6);
    EXPECT_EQ(m->m_ball.mb_touchedGround, 0);
}

TEST_F(FieldAndRunTest, NoBoundaryOnceAWicketIsRecordedOrTheBallWasBowled)
{
    struct Case {
        const char* name;
        bool wicket, bowled, lbw;
    } cases[] = {{"wicket", true, false, false}, {"bowled", false, true, false}, {"lbw", false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strike(45.0f, 300.0f, 20.0f, 150.0f, 3.0f);
        g_liveBallReplay.mb_wicket = c.wicket;
        g_ballInPlay.mb_bowled = c.bowled;
        g_ballInPlay.mb_lbwOut = c.lbw;
        m->mb_watched = 1; // the boundary would stop an unwatched ball at once
        m->PlayFieldAndRun();
        EXPECT_FALSE(HasText("FOUR!"));
        EXPECT_FALSE(HasText("SIX!!!"));
        Fresh();
    }
}

TEST_F(FieldAndRunTest, WatchedSixPostsItsTextFlagAndSamples)
{
    Watch();
    Strike(45.0f, 320.0f, 40.0f, 300.0f, 3.0f);
    m->PlayFieldAndRun();
    const CBallWork& b = m->m_ball;
    EXPECT_EQ(b.mi_runs, 6);
    EXPECT_TRUE(HasText("SIX!!!"));
    EXPECT_FALSE(HasText("FOUR!"));
    EXPECT_EQ(CountEvents(154), 1);
    ASSERT_EQ(CountEvents(VIEW_FLAG_MOMENT), 1);
    for (const CMatchViewEvent& e : g_liveBallReplay.mv_events) {
        if (e.mi_code == VIEW_FLAG_MOMENT) {
            EXPECT_EQ(e.mi_start, b.mi_lastRunTick);
        }
        if (e.mi_code == VIEW_TEXT && std::strcmp(e.ms_text, "SIX!!!") == 0) {
            EXPECT_EQ(e.mi_colour, 0xFF00FE00u);
        }
    }
    // The watched ball runs from tick 0 until 125 ticks after the boundary.
    EXPECT_EQ(b.mi_viewTickNow, b.mi_viewTick + 1);
    ASSERT_FALSE(g_liveBallReplay.mv_samples.empty());
    EXPECT_EQ(g_liveBallReplay.mv_samples.front().mi_slot, SLOT_BALL);
    int umpireSamples = 0;
    for (const CReplaySample& s : g_liveBallReplay.mv_samples) {
        EXPECT_LT(s.mi_slot, SLOT_UMPIRE_SQUARE_LEG);
        umpireSamples += s.mi_slot == SLOT_UMPIRE_BOWLER_END;
    }
    EXPECT_EQ(umpireSamples, 1); // he never moves: one sample at the start
}

// Until someone chases it, the struck ball is expected back 1.5555556 ticks
// per unit it has travelled after the tick in which it is seen: a tick
// counted from now, as every other return tick is.
TEST_F(FieldAndRunTest, ReturnTickBeforeTheChaseCountsFromNow)
{
    struct Case {
        const char* name;
        float bearing;
        float before;       // distance travelled before the tick (speed 1)
        bool chaserAssigned;
        int expected;       // the return tick after the tick at now = 400
    } cases[] = {
        {"20 travelled: not yet", 45.0f, 19.0f, false, 123},
        {"30 travelled", 45.0f, 29.0f, false, 400 + 46},   // 1.5555556 x 30 = 46.67
        {"90 travelled", 90.0f, 89.0f, false, 400 + 140},  // 140.0
        {"back to the bowler, 10", 180.0f, 9.0f, false, 400},
        {"back to the bowler, 30", 180.0f, 29.0f, false, 400 + 46},
        {"a chaser is on his way", 45.0f, 29.0f, true, 123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strike(c.bearing, 200.0f, 0.0f, -1.0f, 1.0f);
        CBallWork& b = m->m_ball;
        b.mi_phase = 4;
        b.mi_viewTickNow = 400;
        b.mf_distanceTravelled = c.before;
        b.mb_chaserAssigned = c.chaserAssigned;
        g_ballInPlay.mi_contactTick = CONTACT;
        g_ballInPlay.mi_returnTick = 123;
        m->MoveBall();
        EXPECT_EQ(g_ballInPlay.mi_returnTick, c.expected);
        Fresh();
    }
}

// ------------------------------------------------------ short and stuck

TEST_F(FieldAndRunTest, BallStoppedShortBackToTheBowlerScoresNothing)
{
    Strike(180.0f, 30.0f, 0.0f, -1.0f, 1.0f);
    m->PlayFieldAndRun();
    const CBallWork& b = m->m_ball;
    EXPECT_EQ(b.mi_runs, 0);
    EXPECT_EQ(b.mi_runsA, 0);
    EXPECT_EQ(b.mb_ballStopped, 1);
    EXPECT_FLOAT_EQ(b.mf_distanceTravelled, 30.0f);
    EXPECT_EQ(g_viewScene.m_markers[SLOT_BALL].mf_z, 0.0f); // a ground ball lies on the ground
}

// The point of the last ball (over the rope) does not score for a struck
// ball that has not moved yet when it ends.
TEST_F(FieldAndRunTest, LastBallsPointOverTheRopeDoesNotCount)
{
    m->m_ball.mf_ballX = 700.0f;
    m->m_ball.mf_ballY = 20.0f;
    Strike(45.0f, 200.0f, 0.0f, -1.0f, 2.0f);
    m->m_ball.mi_viewTick = CONTACT - 10; // the ball is dead before the bat
    m->PlayFieldAndRun();
    EXPECT_EQ(m->m_ball.mi_runs, 0);
}

TEST_F(FieldAndRunTest, BallThatNeverDiesEndsAtTheTickLimit)
{
    for (int watched = 0; watched < 2; ++watched) {
        SCOPED_TRACE(watched);
        m->mb_watched = static_cast<uint8_t>(watched);
        Strike(90.0f, 100.0f, 0.0f, -1.0f, 0.0f); // a ball that does not move
        m->PlayFieldAndRun();
        EXPECT_EQ(m->m_ball.mi_viewTickNow, BALL_TICK_LIMIT + 1);
        EXPECT_EQ(m->m_ball.mi_runs, 0);
        Fresh();
    }
}

// ------------------------------------------------------------- massive

TEST_F(FieldAndRunTest, MassiveShotBatsmenStayOrJogAndTheBoundaryDecides)
{
    int stayed = 0, jogged = 0;
    for (int seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        GameSrand(static_cast<unsigned>(seed));
        Strike(45.0f, 400.0f, 60.0f, 320.0f, 3.0f);
        m->PlayFieldAndRun();
        const CBallWork& b = m->m_ball;
        EXPECT_EQ(g_ballInPlay.mb_massive, 1);
        EXPECT_EQ(b.mi_runs, 6);
        EXPECT_EQ(b.mi_runsA, 0);
        if (b.mb_stop) {
            ++stayed;
            EXPECT_EQ(b.mb_runningA, 0);
        } else {
            ++jogged;
            EXPECT_FLOAT_EQ(b.mf_runSpeed, 0.05f);
        }
        Fresh();
    }
    EXPECT_GT(stayed, 0);
    EXPECT_GT(jogged, 0);
}

TEST_F(FieldAndRunTest, WatchedMassiveShotShowsItsLine)
{
    Watch();
    Strike(45.0f, 400.0f, 60.0f, 320.0f, 3.0f);
    m->PlayFieldAndRun();
    ASSERT_TRUE(HasText("Wow! Massive shot, that's going all the way!...."));
    for (const CMatchViewEvent& e : g_liveBallReplay.mv_events) {
        if (e.mi_code == VIEW_TEXT && std::strncmp(e.ms_text, "Wow!", 4) == 0) {
            EXPECT_EQ(e.mi_start, CONTACT + 100);
            EXPECT_EQ(e.mi_colour, 0xFFFFFFFFu);
        }
    }
    // No calling sound after a massive shot; the crowd roars once.
    EXPECT_EQ(CountEvents(141) + CountEvents(142) + CountEvents(143), 0);
    ASSERT_EQ(CountEvents(170), 1);
    ASSERT_EQ(CountEvents(171), 1);
    int roar = 0, after = 0;
    for (const CMatchViewEvent& e : g_liveBallReplay.mv_events) {
        roar = e.mi_code == 170 ? e.mi_start : roar;
        after = e.mi_code == 171 ? e.mi_start : after;
    }
    EXPECT_GT(roar, CONTACT + 15);
    EXPECT_EQ(after, roar + 30);
}

// ------------------------------------------------------- running speed

TEST_F(FieldAndRunTest, RunningSpeedByAggressionStateAndSkillNeverBelowMinimum)
{
    struct Case {
        int type;
        float aggression;
        int total, balls;
        int bowlerType;
        float q; // bowler skill - shot skill
        float speed;
    } cases[] = {
        // one-day: overs < 20 +0.01, no ball yet: run rate 0 +0.3
        {MATCHTYPE_ONE_DAY, 40.0f, 0, 0, 0, 0.0f, 0.2f + 0.01f + 0.3f},
        {MATCHTYPE_ODI, 10.0f, 100, 90, 0, 0.0f, 0.19f + 0.01f - 0.1f},          // rate 6.67
        {MATCHTYPE_ODI, 70.0f, 200, 150, 5, -35.0f, 0.215f + 0.005f - 0.2f + 0.03f + 0.015f},
        {MATCHTYPE_ODI, 90.0f, 240, 270, 0, 20.0f, 0.23f + 0.03f + 0.0f - 0.007f},
        {MATCHTYPE_20_OVERS, 150.0f, 0, 0, 6, 45.0f, 0.17f + 0.04f + 0.03f - 0.025f},
        {MATCHTYPE_TEST, 40.0f, 100, 300, 0, 0.0f, 0.2f + 0.2f},                  // rate 2
        {MATCHTYPE_TEST, 40.0f, 215, 300, 0, -50.0f, 0.2f - 0.1f + 0.03f},        // rate 4.3
        // a slow batsman scoring fast against a far better bowler: the
        // formula gives -0.025; the batsmen still move
        {MATCHTYPE_ODI, 10.0f, 100, 60, 0, 50.0f, 0.05f},
        {MATCHTYPE_TEST, 10.0f, 300, 300, 0, 50.0f, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " aggression " << c.aggression << " q " << c.q);
        m->mi_matchType = c.type;
        m->m_home.m_players[0].mf_aggression[0] = c.aggression;
        Innings().mi_extras[EXTRAS_BYES] = c.total;
        Innings().mi_balls = c.balls;
        m->m_ball.mi_bowlerType = c.bowlerType;
        m->m_ball.mf_bowlerSkill = 50.0f + c.q;
        m->m_ball.mf_shotSkill = 50.0f;
        // Through to the keeper: an unwatched ball ends at once, before
        // any run changes the speed.
        g_ballInPlay.mb_throughToKeeper = 1;
        m->PlayFieldAndRun();
        EXPECT_NEAR(m->m_ball.mf_runSpeed, c.speed, 1e-5f);
        EXPECT_GE(m->m_ball.mf_runSpeed, 0.05f);
        Fresh();
    }
}

TEST_F(FieldAndRunTest, FollowThroughLengthByBowlingType)
{
    const int expected[] = {50, 50, 50, 50, 50, 80, 80, 80, 0};
    for (int type = 0; type <= 8; ++type) {
        m->m_ball.mi_bowlerType = type;
        g_ballInPlay.mb_throughToKeeper = 1;
        m->PlayFieldAndRun();
        EXPECT_EQ(m->m_ball.mi_followThroughTicks, expected[type]) << type;
        Fresh();
    }
}

// ------------------------------------------------------------- running

// Phase 4 with the return tick far away: both batsmen run until the loop's
// cap, the striker's speed dropping by 0.03 at every turn.
TEST_F(FieldAndRunTest, BatsmenTurnAndSlowDownAtEachEnd)
{
    CBallWork& b = Running(false, 0.0f, PITCH_RUN_LENGTH, 0.5f, CONTACT + 60, 100000);
    // Pass the run delay and start them.
    m->RunBetweenWickets();
    ASSERT_EQ(b.mb_runningA, 1);
    ASSERT_EQ(b.mb_runningB, 1);
    // The striker's turn slows both in that tick, so the non-striker
    // falls a little behind and completes his runs a tick or two later.
    int ticks = 0, lastRunA = 0;
    while (!(b.mi_runsA >= 4 && b.mi_runsB >= 4) && ticks < 2000) {
        ++b.mi_viewTickNow;
        const int before = b.mi_runsA;
        m->RunBetweenWickets();
        if (b.mi_runsA != before)
            lastRunA = b.mi_viewTickNow;
        ++ticks;
        EXPECT_NEAR(b.mf_positionA + b.mf_positionB, PITCH_RUN_LENGTH, 0.5f);
    }
    EXPECT_EQ(b.mi_runsA, 4);
    EXPECT_EQ(b.mi_runsB, 4);
    EXPECT_NEAR(b.mf_runSpeed, 0.5f - 4 * 0.03f, 1e-5f);
    // The non-striker's run ended at the bowler's end: only the striker's
    // arrival counts as the last run.
    EXPECT_EQ(b.mi_lastRunTick, lastRunA);
}

TEST_F(FieldAndRunTest, TurnSpeedNeverFallsBelowMinimum)
{
    CBallWork& b = Running(true, 52.99f, 0.01f, 0.06f, CONTACT + 60, 100000);
    m->RunBetweenWickets();
    EXPECT_EQ(b.mi_runsA, 1);
    EXPECT_EQ(b.mb_directionA, 0);
    EXPECT_FLOAT_EQ(b.mf_runSpeed, 0.05f);
}

// Reaching an end with no time for another run: the striker stops and calls
// off the next; the non-striker completes his run and stops too.
TEST_F(FieldAndRunTest, StrikerStopsWhenTheNextRunWouldMissTheReturn)
{
    CBallWork& b = Running(true, 52.9f, 0.1f, 0.25f, 300, 300 + 211); // one run takes 212 ticks
    m->RunBetweenWickets();
    EXPECT_EQ(b.mi_runsA, 1);
    EXPECT_EQ(b.mi_runsB, 1);
    EXPECT_EQ(b.mb_stop, 1);
    EXPECT_EQ(b.mb_runningA, 0);
    EXPECT_EQ(b.mb_runningB, 0);
    EXPECT_EQ(b.mi_lastRunTick, 300);
}

TEST_F(FieldAndRunTest, DecideToRunRefusesWhenTheBallCannotBeBeaten)
{
    struct Case {
        const char* name;
        bool stopped, running, throwing;
        int returnTick;
        bool run;
    } cases[] = {
        {"time enough", false, false, false, 300 + 213, true},
        {"exactly the run time", false, false, false, 300 + 212, false},
        {"ball stopped", true, false, false, 10000, false},
        {"already running", false, true, false, 10000, false},
        {"throw in flight", false, false, true, 10000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBallWork& b = m->m_ball;
        b.mi_viewTickNow = 300;
        b.mf_runSpeed = 0.25f; // 212 ticks a run
        b.mb_ballStopped = c.stopped;
        b.mb_runningB = c.running;
        g_ballInPlay.mb_throwing = c.throwing;
        g_ballInPlay.mi_returnTick = c.returnTick;
        EXPECT_EQ(m->DecideToRun(), c.run);
    }
}

TEST_F(FieldAndRunTest, WatchedCallPostsOneCallingSoundBeforeTheStart)
{
    Watch();
    CBallWork& b = m->m_ball;
    b.mi_viewTickNow = 300;
    b.mf_runSpeed = 0.25f;
    g_ballInPlay.mi_returnTick = 10000;
    ASSERT_TRUE(m->DecideToRun());
    ASSERT_EQ(g_liveBallReplay.mv_events.size(), 1u);
    const CMatchViewEvent& e = g_liveBallReplay.mv_events[0];
    EXPECT_TRUE(e.mi_code >= 141 && e.mi_code <= 143);
    EXPECT_EQ(e.mi_start, 300 - 10); // one-day match
}

// --------------------------------------------------------------- run out

TEST_F(FieldAndRunTest, ThrowArrivingRunsOutTheBatsmanShortOfHisGround)
{
    struct Case {
        const char* name;
        int end;
        float a, b;
        uint8_t dirA, dirB;
        int outcome; // 0 nobody out
    } cases[] = {
        // A at 10 heading home, B past him: the striker's end throw gets A.
        {"striker's end, A short", THROW_STRIKER_STUMPS, 10.0f, 43.0f, 0, 0, BALL_RUN_OUT_STRIKER},
        // Crossed: B is nearer the striker's end.
        {"striker's end, B short", THROW_STRIKER_STUMPS, 40.0f, 13.0f, 1, 1, BALL_RUN_OUT_NON_STRIKER},
        {"striker's end, made his ground", THROW_STRIKER_STUMPS, 0.0f, 53.0f, 0, 0, 0},
        {"bowler's end, A short", THROW_BOWLER_STUMPS, 45.0f, 8.0f, 1, 1, BALL_RUN_OUT_STRIKER},
        {"bowler's end, B short", THROW_BOWLER_STUMPS, 5.0f, 48.0f, 0, 0, BALL_RUN_OUT_NON_STRIKER},
        {"bowler's end, made his ground", THROW_BOWLER_STUMPS, 0.0f, 53.0f, 1, 1, 0},
        // Throws to the keeper or bowler reach no stumps.
        {"to the keeper", THROW_TO_KEEPER, 10.0f, 43.0f, 0, 0, 0},
        {"to the bowler", THROW_TO_BOWLER, 45.0f, 8.0f, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InjectThrow(c.end, c.a, c.b, c.dirA, c.dirB);
        CBallWork& b = m->m_ball;
        const CViewMarker& ball = g_viewScene.m_markers[SLOT_BALL];
        for (int k = 1; k <= 4; ++k) {
            m->MoveBall();
            EXPECT_EQ(g_ballInPlay.mi_returnTick, b.mi_viewTickNow - k + 4 - 20);
            ++b.mi_viewTickNow;
        }
        EXPECT_FLOAT_EQ(ball.mf_x, g_ballInPlay.mf_throwTargetX);
        EXPECT_FLOAT_EQ(ball.mf_y, g_ballInPlay.mf_throwTargetY);
        EXPECT_EQ(ball.mf_z, 0.0f);
        EXPECT_EQ(b.mb_done, 0);
        m->MoveBall(); // the first tick after the last step
        EXPECT_EQ(g_ballInPlay.mi_returnTick, b.mi_viewTickNow);
        EXPECT_EQ(b.mi_viewTick, b.mi_viewTickNow + 175);
        EXPECT_EQ(g_ballInPlay.mb_arrivedA, c.end == THROW_STRIKER_STUMPS);
        EXPECT_EQ(g_ballInPlay.mb_arrivedB, c.end == THROW_BOWLER_STUMPS);
        EXPECT_EQ(b.mi_outcome, c.outcome);
        EXPECT_EQ(g_liveBallReplay.mb_wicket, c.outcome != 0);
        EXPECT_EQ(b.mb_done, c.outcome != 0);
        // Later ticks change nothing more.
        ++b.mi_viewTickNow;
        m->MoveBall();
        EXPECT_EQ(b.mi_viewTick, b.mi_viewTickNow - 1 + 175);
        Fresh();
    }
}

TEST_F(FieldAndRunTest, WatchedRunOutShowsTheLineAndTheArrival)
{
    Watch();
    InjectThrow(THROW_STRIKER_STUMPS, 10.0f, 43.0f, 0, 0);
    for (int k = 0; k <= 4; ++k) {
        m->MoveBall();
        ++m->m_ball.mi_viewTickNow;
    }
    EXPECT_EQ(m->m_ball.mi_outcome, BALL_RUN_OUT_STRIKER);
    EXPECT_TRUE(HasText("Run out!"));
    EXPECT_EQ(CountEvents(VIEW_THROW_STRIKER_END), 1);
    EXPECT_EQ(CountEvents(VIEW_THROW_BOWLER_END), 0);
}

TEST_F(FieldAndRunTest, NoRunOutAfterACatch)
{
    InjectThrow(THROW_STRIKER_STUMPS, 10.0f, 43.0f, 0, 0);
    g_ballInPlay.mb_caught = 1;
    m->m_ball.mi_outcome = BALL_CAUGHT;
    g_liveBallReplay.mb_wicket = 1;
    for (int k = 0; k <= 4; ++k) {
        m->MoveBall();
        ++m->m_ball.mi_viewTickNow;
    }
    EXPECT_EQ(m->m_ball.mi_outcome, BALL_CAUGHT);
    EXPECT_EQ(m->m_ball.mb_done, 1);
}

// The watched ball playing on past its kept result for its replay: a throw
// that beats a batsman still breaks the stumps, but nobody is out and the
// view does not say so.
TEST_F(FieldAndRunTest, NoRunOutWhileTheBallPlaysOnForItsReplay)
{
    Watch();
    InjectThrow(THROW_STRIKER_STUMPS, 10.0f, 43.0f, 0, 0);
    m->m_ball.mi_outcome = BALL_RUNS;
    g_ballInPlay.mb_resultKept = 1;
    for (int k = 0; k <= 4; ++k) {
        m->MoveBall();
        ++m->m_ball.mi_viewTickNow;
    }
    EXPECT_EQ(CountEvents(VIEW_THROW_STRIKER_END), 1) << "the throw hits the stumps";
    EXPECT_EQ(m->m_ball.mi_outcome, BALL_RUNS);
    EXPECT_FALSE(HasText("Run out!"));
    EXPECT_EQ(g_liveBallReplay.mb_wicket, 0);
    EXPECT_EQ(m->m_ball.mb_done, 1);
}

// ------------------------------------------------------------- phases

TEST_F(FieldAndRunTest, PhasesFollowTheDeliveryTicks)
{
    CBallWork& b = m->m_ball;
    b.mi_phase = 1;
    g_ballInPlay.mi_contactTick = CONTACT;
    const int changes[][2] = {{9, 1}, {10, 2}, {99, 2}, {100, 3}, {199, 3}, {200, 4}, {201, 4}};
    for (const auto& c : changes) {
        b.mi_viewTickNow = c[0];
        m->AdvancePhase();
        EXPECT_EQ(b.mi_phase, c[1]) << c[0];
    }
}

TEST_F(FieldAndRunTest, DeliveredBallFliesFromReleaseToBounceToBat)
{
    CBallWork& b = m->m_ball;
    const CViewMarker& ball = g_viewScene.m_markers[SLOT_BALL];
    g_ballInPlay.mi_contactTick = CONTACT;
    b.mi_phase = 2;
    b.mi_viewTickNow = 50;
    m->MoveBall();
    EXPECT_EQ(ball.mf_x, -1.0f);
    EXPECT_EQ(ball.mf_y, -1.0f);
    b.mi_phase = 3;
    b.mi_viewTickNow = 100;
    m->MoveBall();
    EXPECT_FLOAT_EQ(ball.mf_y, 330.0f);
    EXPECT_FLOAT_EQ(ball.mf_z, 6.0f * g_sinTable[80]);
    b.mi_viewTickNow = 135; // halfway to the bounce
    m->MoveBall();
    EXPECT_FLOAT_EQ(ball.mf_y, 300.0f);
    EXPECT_FLOAT_EQ(ball.mf_z, 6.0f * g_sinTable[130]);
    b.mi_viewTickNow = CONTACT;
    m->MoveBall();
    EXPECT_FLOAT_EQ(ball.mf_x, 391.0f);
    EXPECT_FLOAT_EQ(ball.mf_y, 255.0f);
    EXPECT_FLOAT_EQ(ball.mf_z, 5.0f * g_sinTable[60]);
}

TEST_F(FieldAndRunTest, WatchedBallThroughToTheKeeperDiesAfterTheTake)
{
    Watch();
    g_ballInPlay.mb_throughToKeeper = 1;
    g_ballInPlay.mi_keeperTakeTick = CONTACT + 20;
    g_ballInPlay.mi_keeperTakeX = 391;
    g_viewScene.m_markers[SLOT_KEEPER].mf_y = 225.0f;
    m->m_ball.mi_viewTick = CONTACT + 20 + 115; // as the response leaves it
    m->PlayFieldAndRun();
    EXPECT_EQ(m->m_ball.mi_viewTick, CONTACT + 20 + 125);
    EXPECT_EQ(m->m_ball.mi_viewTickNow, CONTACT + 20 + 126);
    EXPECT_EQ(m->m_ball.mi_runs, 0);
    EXPECT_FLOAT_EQ(g_viewScene.m_markers[SLOT_BALL].mf_y, 225.0f);
}

} // namespace

namespace {

// ------------------------------------------------- with the fielders

// A ball left in the outfield far from every fielder: the chase is long, so
// the batsmen run until both have four and the ball ends there.
TEST_F(FieldAndRunTest, BatsmenRunAtMostFour)
{
    Strike(45.0f, 150.0f, 0.0f, -1.0f, 2.0f);
    m->PlayFieldAndRun();
    const CBallWork& b = m->m_ball;
    EXPECT_EQ(b.mi_runsA, 4);
    EXPECT_EQ(b.mi_runsB, 4);
    EXPECT_EQ(b.mi_runs, 4);
    EXPECT_EQ(b.mi_outcome, BALL_RUNS);
    EXPECT_LT(b.mi_viewTickNow, BALL_TICK_LIMIT);
}

// A lofted drive at a fielder in the deep, the batsmen crossing while the
// ball is in the air: the catch holds (seed found by search, kept fixed).
TEST_F(FieldAndRunTest, CaughtBallScoresNothingEvenWhenTheBatsmenCrossed)
{
    GameSrand(3);
    float x, y;
    PolarToScreen(391.0f, 255.0f, 45.0f, 100.0f, x, y);
    CViewMarker& fielder = g_viewScene.m_markers[7];
    fielder.mf_x = x;
    fielder.mf_y = y;
    Strike(45.0f, 250.0f, 30.0f, 150.0f, 1.5f);
    m->PlayFieldAndRun();
    const CBallWork& b = m->m_ball;
    ASSERT_EQ(g_ballInPlay.mb_caught, 1);
    EXPECT_EQ(b.mi_outcome, BALL_CAUGHT);
    EXPECT_EQ(g_ballInPlay.mi_fielder, fielder.mi_player);
    EXPECT_GT(b.mf_positionA, b.mf_positionB); // they had crossed
    EXPECT_EQ(b.mi_runs, 0);
    EXPECT_EQ(b.mb_touchedGround, 0);
}

// An unwatched ball that can no longer change jumps to the tick limit: the
// same runs, outcome, final tick and generator state as playing every tick,
// over a spread of shots into a field set by the computer.
TEST_F(FieldAndRunTest, SettledBallJumpsToTheLimitAsIfPlayedOut)
{
    KeepComputerField();
    CBallWork& b = m->m_ball;
    int skipped = 0, thrown = 0;
    for (int ball = 0; ball < 400; ++ball) {
        RestoreComputerField();
        const bool lofted = GameRand() % 4 == 0;
        const float strength = 10.0f + static_cast<float>(GameRand() % 300);
        Strike(static_cast<float>(GameRand() % 360), strength, lofted ? 20.0f + static_cast<float>(GameRand() % 60) : 0.0f,
               lofted ? strength * 0.6f : -1.0f, 0.3f + 0.1f * static_cast<float>(GameRand() % 5));

        const uint32_t seed = GameRandState();
        const CBallInPlay startPlay = g_ballInPlay;
        const CBallWork startWork = b;
        CViewMarker startField[MARKER_COUNT];
        std::copy(std::begin(g_viewScene.m_markers), std::end(g_viewScene.m_markers), startField);

        g_skipSettledBalls = false;
        m->PlayFieldAndRun();
        const CBallWork full = b;
        const uint32_t fullState = GameRandState();

        std::copy(std::begin(startField), std::end(startField), g_viewScene.m_markers);
        g_ballInPlay = startPlay;
        b = startWork;
        g_liveBallReplay.mb_wicket = 0;
        GameRandSetState(seed);
        g_skipSettledBalls = true;
        m->PlayFieldAndRun();

        SCOPED_TRACE(ball);
        EXPECT_EQ(b.mi_runs, full.mi_runs);
        EXPECT_EQ(b.mi_outcome, full.mi_outcome);
        EXPECT_EQ(b.mi_viewTickNow, full.mi_viewTickNow);
        EXPECT_EQ(b.mi_runsA, full.mi_runsA);
        EXPECT_EQ(b.mb_stop, full.mb_stop);
        ASSERT_EQ(GameRandState(), fullState);
        skipped += full.mi_viewTickNow > BALL_TICK_LIMIT;
        thrown += g_ballInPlay.mb_throwing && g_ballInPlay.mi_throwStep > g_ballInPlay.mi_throwSteps;
    }
    g_skipSettledBalls = true;
    EXPECT_GT(skipped, 0);
    EXPECT_GT(thrown, 0);
}

// An unwatched ball plays its quiet ticks in a tight loop (and glides over
// the ones in which only the ball or the batsmen move on): every value the
// ball in play leaves, the markers where they stand and the generator must
// be what playing those ticks in full leaves, over strikes of every kind
// into a field set by the computer, with the batsmen often running and
// thrown at.
TEST_F(FieldAndRunTest, QuietTicksLeaveEveryValueAsPlayingEveryTick)
{
    KeepComputerField();
    CBallWork& b = m->m_ball;

    struct End {
        CBallWork work;
        CBallInPlay play;
        CViewMarker markers[MARKER_COUNT];
        uint32_t rand;
    };
    auto play = [&](bool quiet, End& end) {
        g_skipQuietTicks = quiet;
        m->PlayFieldAndRun();
        end.work = b;
        end.play = g_ballInPlay;
        std::copy(std::begin(g_viewScene.m_markers), std::end(g_viewScene.m_markers), end.markers);
        end.rand = GameRandState();
    };

    GameSrand(77);
    int ran = 0, thrown = 0, held = 0, caught = 0;
    for (int ball = 0; ball < 600; ++ball) {
        RestoreComputerField();
        b.mi_bowlerType = GameRand() % 7;
        const bool lofted = GameRand() % 3 == 0;
        const float strength = 20.0f + static_cast<float>(GameRand() % 320);
        Strike(static_cast<float>(GameRand() % 360), strength,
               lofted ? 10.0f + static_cast<float>(GameRand() % 70) : 0.0f,
               lofted ? strength * (0.3f + 0.1f * static_cast<float>(GameRand() % 7)) : -1.0f,
               0.2f + 0.05f * static_cast<float>(GameRand() % 30));

        const uint32_t seed = GameRandState();
        const CBallInPlay startPlay = g_ballInPlay;
        const CBallWork startWork = b;
        CViewMarker startField[MARKER_COUNT];
        std::copy(std::begin(g_viewScene.m_markers), std::end(g_viewScene.m_markers), startField);

        End full, quick;
        play(false, full);
        std::copy(std::begin(startField), std::end(startField), g_viewScene.m_markers);
        g_ballInPlay = startPlay;
        b = startWork;
        g_liveBallReplay.mb_wicket = 0;
        GameRandSetState(seed);
        play(true, quick);

        SCOPED_TRACE(ball);
        const CBallWork& f = full.work;
        const CBallWork& q = quick.work;
        EXPECT_EQ(q.mi_runs, f.mi_runs);
        EXPECT_EQ(q.mi_outcome, f.mi_outcome);
        EXPECT_EQ(q.mi_viewTickNow, f.mi_viewTickNow);
        EXPECT_EQ(q.mi_ticksSinceContact, f.mi_ticksSinceContact);
        EXPECT_EQ(q.mi_viewTick, f.mi_viewTick);
        EXPECT_EQ(q.mf_distanceTravelled, f.mf_distanceTravelled);
        EXPECT_EQ(q.mf_ballX, f.mf_ballX);
        EXPECT_EQ(q.mf_ballY, f.mf_ballY);
        EXPECT_EQ(q.mb_touchedGround, f.mb_touchedGround);
        EXPECT_EQ(q.mi_contactTickValue, f.mi_contactTickValue);
        EXPECT_EQ(q.mb_ballStopped, f.mb_ballStopped);
        EXPECT_EQ(q.mb_chaserAssigned, f.mb_chaserAssigned);
        EXPECT_EQ(q.mf_positionA, f.mf_positionA);
        EXPECT_EQ(q.mf_positionB, f.mf_positionB);
        EXPECT_EQ(q.mi_runsA, f.mi_runsA);
        EXPECT_EQ(q.mi_runsB, f.mi_runsB);
        EXPECT_EQ(q.mb_runningA, f.mb_runningA);
        EXPECT_EQ(q.mb_runningB, f.mb_runningB);
        EXPECT_EQ(q.mb_stop, f.mb_stop);
        EXPECT_EQ(q.mf_runSpeed, f.mf_runSpeed);
        EXPECT_EQ(q.mi_lastRunTick, f.mi_lastRunTick);
        EXPECT_EQ(quick.play.mi_returnTick, full.play.mi_returnTick);
        EXPECT_EQ(quick.play.mi_chaser, full.play.mi_chaser);
        EXPECT_EQ(quick.play.mb_held, full.play.mb_held);
        EXPECT_EQ(quick.play.mb_caught, full.play.mb_caught);
        EXPECT_EQ(quick.play.mb_throwing, full.play.mb_throwing);
        EXPECT_EQ(quick.play.mi_throwTick, full.play.mi_throwTick);
        EXPECT_EQ(quick.play.mi_fielder, full.play.mi_fielder);
        for (int i = 0; i < MARKER_COUNT; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(quick.markers[i].mf_x, full.markers[i].mf_x);
            EXPECT_EQ(quick.markers[i].mf_y, full.markers[i].mf_y);
            EXPECT_EQ(quick.markers[i].mf_z, full.markers[i].mf_z);
            EXPECT_EQ(quick.markers[i].mi_state, full.markers[i].mi_state);
            EXPECT_EQ(quick.markers[i].mi_pathStep, full.markers[i].mi_pathStep);
        }
        ASSERT_EQ(quick.rand, full.rand);
        ran += f.mi_runsA > 0 || f.mb_runningA;
        thrown += full.play.mb_throwing;
        held += full.play.mb_held;
        caught += full.play.mb_caught;
    }
    g_skipQuietTicks = true;
    // The spread reached what the shortcuts must get right.
    EXPECT_GT(ran, 20);
    EXPECT_GT(thrown, 20);
    EXPECT_GT(held, 20);
    EXPECT_GT(caught, 0);
}

} // namespace

} // namespace fieldandruntest
