// The fielding side: interception plans, the chase, pick-ups, catches and
// their comments, the throw back and walking markers.
#include "BallFixture.h"

#include "engine/Fielders.h"
#include "world/GameRand.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace fielderstest {

namespace {

// The contact point and tick are shared by ResetBall and by the expected values worked out in the
// tests. They must stay the same on both sides, because many results are compared exactly.
constexpr float CONTACT_X = 391.0f;
constexpr float CONTACT_Y = 255.0f;
constexpr int CONTACT_TICK = 100;

} // namespace

// A struck ball in play, a few ticks after contact: every marker stands far
// down the screen out of the way, the bowler's marker holds away slot 0, the
// keeper's away slot 10 and the nine fielders away slots 1..9 at fielding
// positions 0..8. A chaser is already assigned so nobody sets off unasked.
class FieldersTest : public BallTest {
protected:
    // The base set-up has to come first, since ResetBall writes into the match object and the
    // marker scene and does not create them.
    void SetUp() override
    {
        BallTest::SetUp();
        ResetBall();
    }

    // A fresh match and ball for the next case of a table.
    void Fresh()
    {
        // The order matters: skills go onto the new match's players before SetUpMatch, and
        // ResetBall comes last so that its marker and ball values are the ones a case starts from.
        // A case changes skills, markers or the watched state after this call.
        NewMatch();
        // Players 0..10 get 0, players 11..17 get 0..6 and the rest of the second side gets 2.
        // Player 18, for example, would be 7, which is over 6, so he gets 2.
        for (int i = 0; i < static_cast<int>(g_Players.size()); ++i)
            SetSkills(g_Players[i], i >= 11 ? (i - 11 <= 6 ? i - 11 : 2) : 0);
        SetUpMatch();
        ResetBall();
    }

    // Replaces the whole ball in play but clears just two flags of the replay, so posted events
    // are not emptied here. Tests that count texts start from a fresh match.
    void ResetBall()
    {
        g_ballInPlay = CBallInPlay{};
        g_liveBallReplay.mb_wicket = 0;
        g_liveBallReplay.mb_chance = 0;
        // Markers stand 10 apart in x on the row y = 600. Marker 7 is at x = 370, so a test can
        // move one or two of them to the ball and leave the others out of reach.
        for (int i = 0; i < MARKER_COUNT; ++i) {
            CViewMarker& mk = M(i);
            mk.mi_state = MARKER_STANDING;
            mk.mf_x = 300.0f + 10.0f * static_cast<float>(i);
            mk.mf_y = 600.0f;
            mk.mf_z = 0.0f;
            mk.mi_pathStep = mk.mi_pathSteps = 0;
        }
        M(SLOT_BOWLER).mi_player = 11;
        M(SLOT_BOWLER).mi_position = POSITION_BOWLER;
        M(SLOT_KEEPER).mi_player = 21;
        M(SLOT_KEEPER).mi_position = POSITION_KEEPER;
        // Players follow the slots in order, which ties marker numbers to the names expected in
        // the texts. Marker 5 is player 12, marker 6 is player 13 (Away2), and marker 7 is player
        // 14 (Away3) at fielding position 2.
        for (int k = 0; k < 9; ++k) {
            M(SLOT_FIRST_FIELDER + k).mi_player = 12 + k;
            M(SLOT_FIRST_FIELDER + k).mi_position = k;
        }

        // These values describe a ball 20 ticks after contact. Tests of the plans at contact set
        // the phase back to 3 and the tick back to CONTACT_TICK.
        CBallWork& b = m->m_ball;
        b.mi_phase = 4;
        b.mi_viewTickNow = CONTACT_TICK + 20;
        b.mi_viewTick = -1;
        b.mf_shotDirection = 1.0f;
        b.mf_shotStrength = 200.0f;
        b.mf_ballSpeed = 0.2f;
        b.mf_distanceTravelled = 30.0f;
        b.mi_shot = SHOT_STRAIGHT_DRIVE;
        // With a chaser marked as assigned no new one is chosen. A test that wants a plan or a
        // chase has to clear this flag before calling MoveFielders.
        b.mb_chaserAssigned = 1;
        CBallInPlay& p = g_ballInPlay;
        p.mi_contactTick = CONTACT_TICK;
        p.mf_lineX = CONTACT_X;
        p.mf_lineY = CONTACT_Y;
        p.mb_struck = 1;
        p.mf_carry = -1.0f;
    }

    static CViewMarker& M(int i) { return g_viewScene.m_markers[i]; }
    CBallWork& Ball() { return m->m_ball; }

    static void PutBall(float x, float y, float z)
    {
        M(SLOT_BALL).mf_x = x;
        M(SLOT_BALL).mf_y = y;
        M(SLOT_BALL).mf_z = z;
    }


    // A ball in the air, not yet down, within reach of marker i.
    void CatchableBallAt(int i, bool runningChaser)
    {
        // The ball is placed relative to the marker, so move the marker before this call. With
        // several calls the last one decides where the ball is.
        PutBall(M(i).mf_x + 1.0f, M(i).mf_y + 1.0f, 3.0f);
        Ball().mb_touchedGround = 0;
        if (runningChaser) {
            // A running marker at his last step counts as arriving, which takes a different path
            // through the catch code than a standing fielder whom the ball reaches.
            M(i).mi_state = MARKER_RUNNING;
            M(i).mi_pathStep = M(i).mi_pathSteps = 5; // already at his target
            // Start and target are both his own spot, so working out his place along the path
            // cannot carry him away from the ball.
            M(i).mf_startX = M(i).mf_targetX = M(i).mf_x;
            M(i).mf_startY = M(i).mf_targetY = M(i).mf_y;
        }
    }

    // A seed whose first draw modulo `divisor` is `wanted`.
    static uint32_t SeedForDraw(int divisor, int wanted)
    {
        // Tries seeds upward until one fits, so `wanted` must be below `divisor` or the search
        // would not end. The search leaves the generator one draw on. Callers therefore seed again
        // with the result, right before the tick whose first draw matters.
        for (uint32_t seed = 1;; ++seed) {
            GameSrand(seed);
            if (GameRand() % divisor == wanted)
                return seed;
        }
    }
};

// ------------------------------------------------------------ the solver

TEST_F(FieldersTest, SolveInterceptGivesEveryStateAndHonoursTheCarry)
{
    // The ball leaves the contact point on bearing 1 (up the screen); the
    // point 100 along that line is in its path.
    float onX, onY, behindX, behindY;
    // Bearing 181 is bearing 1 turned by 180 degrees, so the two points lie 100 from contact on
    // opposite sides of it, one ahead of the ball and one behind.
    PolarToScreen(CONTACT_X, CONTACT_Y, 1.0f, 100.0f, onX, onY);
    PolarToScreen(CONTACT_X, CONTACT_Y, 181.0f, 100.0f, behindX, behindY);
    // The ball's line is the same in every row. The first and last rows also share the fielder's
    // spot, so the change from no meeting to a mixed result comes from the speed alone, 10 against
    // 1.
    struct Case {
        const char* what;
        float speed; // u
        float fx, fy;
        int state;
    } cases[] = {
        {"fast ball, fielder off its line", 10.0f, CONTACT_X + 100.0f, CONTACT_Y, INTERCEPT_NONE},
        {"fielder on the contact point", 1.0f, CONTACT_X, CONTACT_Y, INTERCEPT_TOUCHING},
        {"slow ball coming at him", 1.0f, onX, onY, INTERCEPT_FOUND},
        {"ball going away from him", 1.0f, behindX, behindY, INTERCEPT_BEHIND},
        {"slow ball, fielder square", 1.0f, CONTACT_X + 100.0f, CONTACT_Y, INTERCEPT_MIXED},
    };
    for (const Case& c : cases) {
        CInterceptProblem q;
        q.mf_startX = CONTACT_X;
        q.mf_startY = CONTACT_Y;
        q.mf_bearing = 1.0f;
        q.mf_speed = c.speed;
        q.mf_fielderX = c.fx;
        q.mf_fielderY = c.fy;
        // The state is written back into the problem, so each case builds a new one and nothing is
        // carried over from the row before.
        SolveIntercept(q, INTERCEPT_SMALLER_ROOT);
        EXPECT_EQ(q.mi_state, c.state) << c.what;
    }

    // On the line at 100 with u = 1: disc = 2 x 100^2, so t = 200 - 141.4.
    CInterceptProblem q;
    q.mf_startX = CONTACT_X;
    q.mf_startY = CONTACT_Y;
    q.mf_bearing = 1.0f;
    q.mf_speed = 1.0f;
    q.mf_fielderX = onX;
    q.mf_fielderY = onY;
    SolveIntercept(q, INTERCEPT_SMALLER_ROOT);
    EXPECT_NEAR(q.mf_time, 58.58f, 0.2f);
    float x, y;
    // At u = 1 the ball covers 0.01 per unit of time, so a time of 58.58 puts the meeting point
    // about 0.586 along the line. The point is rebuilt from the solver's own time, which allows
    // the tight comparison.
    PolarToScreen(CONTACT_X, CONTACT_Y, 1.0f, q.mf_time * 0.01f, x, y);
    EXPECT_FLOAT_EQ(q.mf_pointX, x);
    EXPECT_FLOAT_EQ(q.mf_pointY, y);
    // Solving on a copy keeps the smaller root in q for the carry cases below. The larger root
    // takes the other sign: 200 + 141.4 = 341.4.
    CInterceptProblem larger = q;
    SolveIntercept(larger, INTERCEPT_LARGER_ROOT);
    EXPECT_NEAR(larger.mf_time, 341.4f, 0.5f);

    // Lofted to come down at 20: never met before it lands (t = 20 / 0.1 x 10).
    q.mf_carry = 20.0f;
    SolveIntercept(q, INTERCEPT_SMALLER_ROOT);
    EXPECT_EQ(q.mi_state, INTERCEPT_FOUND);
    EXPECT_FLOAT_EQ(q.mf_time, 2000.0f);
    // The landing time replaces the root, and 2000 x 0.01 = 20 leads back to the landing point at
    // the full carry.
    PolarToScreen(CONTACT_X, CONTACT_Y, 1.0f, 20.0f, x, y);
    EXPECT_NEAR(q.mf_pointX, x, 1e-3f);
    EXPECT_NEAR(q.mf_pointY, y, 1e-3f);
    // A carry that comes down before the fielder could get there changes nothing.
    q.mf_carry = 0.1f;
    // A carry of 0.1 is down at time 0.1 / 0.1 x 10 = 10, which is before 58.58, so the root
    // stands as it did without a carry.
    SolveIntercept(q, INTERCEPT_SMALLER_ROOT);
    EXPECT_NEAR(q.mf_time, 58.58f, 0.2f);
}

// ------------------------------------------------------ plans and chase

// Fielder 5 stands on the ball's line at `distance`; with u = 2 his time is
// about 2.586 x distance.
static void FielderOnLine(float distance)
{
    // Sets the first fielder's marker and nothing else. It has to run after Fresh, which would put
    // him back on the row at y = 600, and before the tick that makes the plan.
    float x, y;
    PolarToScreen(CONTACT_X, CONTACT_Y, 1.0f, distance, x, y);
    g_viewScene.m_markers[SLOT_FIRST_FIELDER].mf_x = x;
    g_viewScene.m_markers[SLOT_FIRST_FIELDER].mf_y = y;
}

// A fielder at 100 needs about 258.6, over the limit of 160, and gets int(258.6 x 0.125) = 32 path
// steps. At 50 he needs 129.3 and stays where he is. The full distance is tested on both sides of
// its limit, 34 and 35, and the two defensive shots give no plan even with time and distance to
// spare.
TEST_F(FieldersTest, PlansAtContactNeedTimeAboveOneSixtyAndAFullDistanceOf35)
{
    struct Case {
        const char* what;
        float fielderDistance;
        float fullDistance;
        int shot;
        bool plans;
    } cases[] = {
        {"far enough to need a run", 100.0f, 200.0f, SHOT_STRAIGHT_DRIVE, true},
        {"time 129: stands", 50.0f, 200.0f, SHOT_STRAIGHT_DRIVE, false},
        {"full distance 34", 100.0f, 34.0f, SHOT_STRAIGHT_DRIVE, false},
        {"full distance 35", 100.0f, 35.0f, SHOT_STRAIGHT_DRIVE, true},
        {"forward defence", 100.0f, 200.0f, SHOT_FORWARD_DEFENCE, false},
        {"back defence", 100.0f, 200.0f, SHOT_BACK_DEFENCE, false},
    };
    for (const Case& c : cases) {
        Fresh();
        CBallWork& b = Ball();
        // Three things together open the planning: no chaser assigned, phase 3, and the view tick
        // equal to the contact tick.
        b.mb_chaserAssigned = 0;
        b.mi_phase = 3;
        b.mi_viewTickNow = CONTACT_TICK;
        // The shot strength serves as the ball's full distance, so this is the value tested
        // against 35.
        b.mf_shotStrength = c.fullDistance;
        b.mi_shot = c.shot;
        FielderOnLine(c.fielderDistance);
        // Kept so that the end of the case can show that a fielder without a plan has not moved at
        // all, hence the exact comparison.
        const float startX = M(SLOT_FIRST_FIELDER).mf_x;
        m->MoveFielders();
        if (c.plans) {
            EXPECT_EQ(g_ballInPlay.mi_chaser, SLOT_FIRST_FIELDER) << c.what;
            EXPECT_EQ(M(SLOT_FIRST_FIELDER).mi_state, MARKER_RUNNING) << c.what;
            // One path step stands for 8 units of intercept time, and the fraction is cut off, not
            // rounded.
            EXPECT_EQ(M(SLOT_FIRST_FIELDER).mi_pathSteps, static_cast<int>(2.586f * c.fielderDistance * 0.125f))
                << c.what;
            EXPECT_EQ(b.mb_chaserAssigned, 1) << c.what;
        } else {
            // A chaser of -1 means that nobody has been picked. The flag stays 0 as well, so a
            // chase can still be started on a later tick.
            EXPECT_EQ(g_ballInPlay.mi_chaser, -1) << c.what;
            EXPECT_EQ(M(SLOT_FIRST_FIELDER).mi_state, MARKER_STANDING) << c.what;
            EXPECT_EQ(b.mb_chaserAssigned, 0) << c.what;
        }
        // The plan is made once: a tick later nothing is planned again.
        const int chaser = g_ballInPlay.mi_chaser;
        // Moves on to the next phase and tick. In the rows without a plan the flag is still 0, so
        // this also shows that one tick after contact is not yet enough to set a fielder off.
        b.mi_phase = 4;
        b.mi_viewTickNow = CONTACT_TICK + 1;
        m->MoveFielders();
        EXPECT_EQ(g_ballInPlay.mi_chaser, chaser) << c.what;
        if (!c.plans) {
            EXPECT_EQ(M(SLOT_FIRST_FIELDER).mf_x, startX) << c.what;
        }
    }
}

// Fielders placed far off the field or nowhere (a damaged fielding
// position): the plans at contact give path steps and a return tick in the
// int range, held to what no ball needs.
TEST_F(FieldersTest, FieldersFarOffTheFieldGivePlansInRange)
{
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float INF = std::numeric_limits<float>::infinity();
    // The values cover huge finite distances on both sides, 3e9, which is just beyond the range of
    // a 32-bit int, and the three values that are not finite. Converting such a float to int is
    // undefined in C++, so the plan has to be limited before the conversion.
    for (float far : {1e30f, -1e30f, 3e9f, NaN, INF, -INF}) {
        for (bool watched : {false, true}) {
            SCOPED_TRACE(std::to_string(far) + (watched ? " watched" : ""));
            Fresh();
            if (watched)
                Watch();
            CBallWork& b = Ball();
            b.mb_chaserAssigned = 0;
            b.mb_edged = 1;
            b.mi_phase = 3;
            b.mi_viewTickNow = CONTACT_TICK;
            for (int i = SLOT_BOWLER; i <= SLOT_LAST_FIELDER; ++i) {
                // The whole fielding side, bowler and keeper included, is moved. Odd and even
                // slots get opposite signs in y, so both directions occur in one plan.
                M(i).mf_x = far;
                M(i).mf_y = i % 2 ? far : -far;
            }
            // One fielder far down the ball's line: the ball reaches him,
            // after an age.
            if (std::isfinite(far))
                FielderOnLine(std::fabs(far));
            m->MoveFielders();
            // Widened to 64 bits before abs, because the absolute value of the lowest int does not
            // fit in an int, and that is one of the values a bad conversion could leave here.
            EXPECT_LE(std::abs(static_cast<int64_t>(g_ballInPlay.mi_returnTick)), 200000000);
            for (int i = SLOT_BOWLER; i <= SLOT_LAST_FIELDER; ++i)
                EXPECT_LE(std::abs(static_cast<int64_t>(M(i).mi_pathSteps)), 4 * BALL_TICK_LIMIT) << i;
        }
    }
}

// Checks the plan against a separate call of SolveIntercept with the same inputs. The target is
// the solver's point, the steps are its time over 8, and the return tick adds the way back.
// Neither the edge flag nor watching may change any of it.
TEST_F(FieldersTest, PlannedChaserTargetStepsAndReturnTick)
{
    struct Case {
        const char* what;
        float bearing, distance;
        bool watched, edged;
    } cases[] = {
        {"plain plan", 1.0f, 100.0f, false, false},
        {"edge, not watched: the same plan", 1.0f, 100.0f, false, true},
        {"edge, watched: the same plan", 1.0f, 100.0f, true, true},
        {"cut off beside the pitch: no time to run", 260.0f, 200.0f, false, false},
    };
    for (const Case& c : cases) {
        Fresh();
        if (c.watched)
            Watch();
        CBallWork& b = Ball();
        b.mb_chaserAssigned = 0;
        b.mi_phase = 3;
        b.mi_viewTickNow = CONTACT_TICK;
        b.mf_shotDirection = c.bearing;
        b.mb_edged = c.edged ? 1 : 0;
        float fx, fy;
        // The fielder stands on the line of the ball for this row's bearing, so a meeting exists
        // and he is the one to be planned for.
        PolarToScreen(CONTACT_X, CONTACT_Y, c.bearing, c.distance, fx, fy);
        M(5).mf_x = fx;
        M(5).mf_y = fy;
        m->MoveFielders();
        // Stops here if someone else was chosen, since the comparisons below read marker 5.
        ASSERT_EQ(g_ballInPlay.mi_chaser, 5) << c.what;

        CInterceptProblem q;
        q.mf_startX = CONTACT_X;
        q.mf_startY = CONTACT_Y;
        q.mf_bearing = c.bearing;
        // Must agree with the ball speed of 0.2 set in ResetBall, which gives u = 2. If one
        // changes without the other, the exact comparisons below fail.
        q.mf_speed = 2.0f;
        q.mf_fielderX = fx;
        q.mf_fielderY = fy;
        SolveIntercept(q, INTERCEPT_SMALLER_ROOT);
        ASSERT_EQ(q.mi_state, INTERCEPT_FOUND);
        EXPECT_EQ(M(5).mf_targetX, q.mf_pointX) << c.what;
        EXPECT_EQ(M(5).mf_targetY, q.mf_pointY) << c.what;
        EXPECT_EQ(M(5).mi_pathSteps, static_cast<int>(q.mf_time * 0.125f)) << c.what;
        // A meeting point inside this box beside the pitch leaves the batsmen no time. The lower
        // bounds belong to the box and the upper ones do not.
        const bool nearPitch = q.mf_pointX >= 295.0f && q.mf_pointX < 383.0f && q.mf_pointY >= 250.0f &&
                               q.mf_pointY < 300.0f;
        // Guards the table itself: the row with bearing 260 has to land in the box and the others
        // outside it, or the two formulas for the return tick would not both be tested.
        EXPECT_EQ(nearPitch, c.bearing == 260.0f) << c.what;
        // The way back is measured from where the fielder stood at contact, not from the meeting
        // point, and is cut to a whole number before it enters the sum.
        const int back = static_cast<int>(0.625f * FastDistance(fx, fy, 392.0f, 274.0f));
        // The sum is made in float and cut once at the end. For the plain plan it is 100 + back +
        // 258.6 + 55, which gives 413 + back. Cutting the time first could give a different tick
        // in other cases.
        const int expected =
            nearPitch ? CONTACT_TICK
                      : static_cast<int>(static_cast<float>(CONTACT_TICK) + static_cast<float>(back) + q.mf_time + 55.0f);
        EXPECT_EQ(g_ballInPlay.mi_returnTick, expected) << c.what;
    }
}

// Follows one ball through three stages: no chase while it lies far from everybody, the pick-up
// when a fielder is close, and the holder's first tick with the ball in hand.
TEST_F(FieldersTest, ShortBallBringsNoChaseAndOnlyAFielderItReachesPicksItUp)
{
    CBallWork& b = Ball();
    b.mb_chaserAssigned = 0;
    b.mf_shotStrength = 30.0f;
    b.mf_distanceTravelled = 30.0f; // stopped short of the 40 a chase needs
    PutBall(700.0f, 100.0f, 0.0f);
    // Runs ticks 111 to 159 with the assigned flag clear, so a chase could start on any of them if
    // the distance test let it.
    for (int t = CONTACT_TICK + 11; t < CONTACT_TICK + 60; ++t) {
        b.mi_viewTickNow = t;
        m->MoveFielders();
    }
    EXPECT_EQ(g_ballInPlay.mi_chaser, -1);
    EXPECT_EQ(b.mb_chaserAssigned, 0);

    // Fielder 8 stands 3 away: he picks it up and the others stop running.
    M(8).mf_x = 697.0f;
    M(8).mf_y = 100.0f;
    // Fielder 9 is set running so that the pick-up has somebody to stop.
    M(9).mi_state = MARKER_RUNNING;
    M(9).mi_pathStep = M(9).mi_pathSteps = 10;
    b.mi_viewTickNow = 300;
    m->MoveFielders();
    EXPECT_EQ(M(8).mi_state, MARKER_HOLDING_BALL);
    // The fielder takes the ball's place, moving from 697 to 700, and the ball is not brought to
    // him.
    EXPECT_EQ(M(8).mf_x, 700.0f);
    EXPECT_EQ(g_ballInPlay.mi_chaser, 8);
    EXPECT_EQ(g_ballInPlay.mb_held, 1);
    EXPECT_EQ(g_ballInPlay.mi_returnTick, 315); // now + 0.5 x 30
    EXPECT_EQ(M(9).mi_state, MARKER_STANDING);
    // His first tick holding it: the throw waits 95 ticks and nobody runs.
    b.mi_viewTickNow = 301;
    // The first holding tick sets the throw to 301 + 95 = 396 and pulls the return tick back from
    // 315 to the present one, so the batsmen see no time left for a run.
    m->MoveFielders();
    EXPECT_EQ(g_ballInPlay.mi_throwTick, 396);
    EXPECT_EQ(g_ballInPlay.mi_returnTick, 301);
    EXPECT_EQ(g_ballInPlay.mb_throwing, 0);
}

// The chase is judged from the spot where the ball will stop, its full distance of 100 along the
// line, and not from where it is now. Markers 6 and 7 are both 20 from that spot, so the choice
// rests on the tie.
TEST_F(FieldersTest, ChaserIsTheNearestFielderAndTheWatchedMatchSaysSo)
{
    Watch();
    CBallWork& b = Ball();
    b.mb_chaserAssigned = 0;
    b.mf_shotStrength = 100.0f;
    // 45 is beyond the 40 a chase needs. At 30, as ResetBall leaves it, nobody would set off.
    b.mf_distanceTravelled = 45.0f;
    float sx, sy;
    PolarToScreen(CONTACT_X, CONTACT_Y, 1.0f, 100.0f, sx, sy);
    M(7).mf_x = sx + 20.0f;
    M(7).mf_y = sy;
    M(6).mf_x = sx - 20.0f; // as near: the lower marker wins
    M(6).mf_y = sy;
    b.mi_viewTickNow = CONTACT_TICK + 11;
    m->MoveFielders();
    EXPECT_EQ(g_ballInPlay.mi_chaser, 6);
    EXPECT_EQ(M(6).mi_state, MARKER_RUNNING);
    // Five steps for each unit of distance and one more, so about 101 steps for a fielder 20 away.
    // The extra step keeps the count above zero for a fielder who is already on the spot.
    EXPECT_EQ(M(6).mi_pathSteps, 1 + static_cast<int>(5.0f * FastDistance(sx - 20.0f, sy, sx, sy)));
    EXPECT_EQ(b.mb_chaserAssigned, 1);
    // Here the way back starts from the spot where the ball stops, unlike the plan at contact,
    // which measures it from the fielder's own place.
    const int back = static_cast<int>(0.625f * FastDistance(sx, sy, 392.0f, 274.0f));
    // The chaser's first step already counts his remaining steps.
    EXPECT_EQ(M(6).mi_pathStep, 0);
    EXPECT_EQ(g_ballInPlay.mi_returnTick, CONTACT_TICK + 11 + back + M(6).mi_pathSteps + 20);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], "Away2 races after the ball...");
}

// ------------------------------------------------------------- catches

TEST_F(FieldersTest, CatchDivisorByMatchTypeAndOvers)
{
    struct Case {
        int type, overs, divisor;
    } cases[] = {
        {MATCHTYPE_ODI, 0, 140},   {MATCHTYPE_ODI, 30, 140},       {MATCHTYPE_ODI, 31, 130},
        {MATCHTYPE_ODI, 35, 130},  {MATCHTYPE_ODI, 40, 130},       {MATCHTYPE_ODI, 45, 120},
        {MATCHTYPE_ONE_DAY, 41, 120}, {MATCHTYPE_6, 10, 140},      {MATCHTYPE_7, 12, 125},
        {MATCHTYPE_20_OVERS, 13, 110}, {MATCHTYPE_TEST, 100, 150}, {MATCHTYPE_MULTI_DAY, 0, 150},
        {MATCHTYPE_5, 45, 150},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CatchDivisor(c.type, c.overs), c.divisor) << c.type << " " << c.overs;
}

TEST_F(FieldersTest, EdgeInAnOdiUsesTheDivisorOfItsOvers)
{
    // Near catching c decides: rand() % m < c. With a draw of exactly c the
    // chance is missed, with c + 1 taken.
    struct Case {
        int overs, divisor;
    } cases[] = {{35, 130}, {45, 120}};
    for (const Case& c : cases) {
        for (int extra = 0; extra <= 1; ++extra) {
            const int draw = 40;
            // The seed is searched for before Fresh and set again just before the tick, so neither
            // the search nor the new match can use up the draw the case depends on.
            const uint32_t seed = SeedForDraw(c.divisor, draw);
            Fresh();
            m->mi_matchType = MATCHTYPE_ODI;
            // Overs are counted in balls, so 35 overs are 210 balls and 45 overs are 270.
            Innings().mi_balls = c.overs * 6;
            Ball().mb_edged = 1;
            // Player 14 stands at marker 7. With a draw of 40 a skill of 40 misses, since 40 < 40
            // is false, and a skill of 41 holds it. A wrong divisor would in general turn the same
            // seed into another draw.
            g_Players[14].mi_nearCatching = draw + extra;
            CatchableBallAt(7, false);
            GameSrand(seed);
            m->MoveFielders();
            EXPECT_EQ(g_ballInPlay.mb_caught, extra) << c.overs << " overs, skill " << draw + extra;
            }
    }
}

// Checks the catch tick in full, then steps the celebration to its end. The result, the stop flags
// and the catcher are all set in the one call of MoveFielders that sees the ball within reach.
TEST_F(FieldersTest, CatchStopsTheBallAndRecordsTheCatcher)
{
    g_Players[14].mi_nearCatching = 100; // 100 of 140: seed chosen to be under it
    CatchableBallAt(7, false);
    GameSrand(SeedForDraw(140, 10));
    Ball().mi_viewTickNow = 250;
    m->MoveFielders();
    EXPECT_EQ(Ball().mi_outcome, BALL_CAUGHT);
    EXPECT_EQ(Ball().mb_stop, 1);
    EXPECT_EQ(Ball().mb_ballStopped, 1);
    EXPECT_EQ(g_ballInPlay.mb_caught, 1);
    // The catcher is recorded as a player index, 14, and not as marker 7.
    EXPECT_EQ(g_ballInPlay.mi_fielder, 14);
    EXPECT_EQ(g_liveBallReplay.mb_wicket, 1);
    EXPECT_EQ(M(7).mi_state, MARKER_CELEBRATING);
    // The celebration ends 200 ticks after the catch: 250 + 200 = 450.
    EXPECT_EQ(g_ballInPlay.mi_celebrateUntil, 450);
    // Nobody watches: nothing is posted, nobody walks, the loop may end.
    EXPECT_TRUE(g_liveBallReplay.mv_events.empty());
    EXPECT_EQ(M(8).mi_state, MARKER_STANDING);
    EXPECT_EQ(Ball().mb_done, 1);

    // The catcher holds the ball up until his end tick, then brings it down.
    Ball().mb_done = 0;
    // The height is read after the catch tick, so the next check measures the rise of a single
    // tick, 0.25.
    const float z0 = M(SLOT_BALL).mf_z;
    Ball().mi_viewTickNow = 449;
    m->MoveFielders();
    EXPECT_FLOAT_EQ(M(SLOT_BALL).mf_z, z0 + 0.25f);
    // The bound of 500 ends the loop even if the catcher never stops celebrating. The state check
    // after it then fails instead of the test hanging.
    for (int t = 450; t < 500 && M(7).mi_state == MARKER_CELEBRATING; ++t) {
        Ball().mi_viewTickNow = t;
        m->MoveFielders();
    }
    EXPECT_EQ(M(7).mi_state, MARKER_STANDING);
    EXPECT_EQ(M(SLOT_BALL).mf_z, 0.0f);
}

// The draws lie on both sides of each limit. For the bowler 0.15 x 50 = 7.5, so 7 is caught and 8
// is not, while a draw of 49, good enough for a fielder, is far too high for him.
TEST_F(FieldersTest, BowlersReturnCatchUsesFifteenHundredthsOfHisSkill)
{
    // Catching skill 50 everywhere: a fielder catches draws 0..49 of 140, the
    // bowler (7.5) only draws 0..7.
    struct Case {
        int marker, draw;
        bool caught;
    } cases[] = {
        {SLOT_BOWLER, 0, true}, {SLOT_BOWLER, 7, true}, {SLOT_BOWLER, 8, false}, {SLOT_BOWLER, 49, false},
        {7, 49, true},          {7, 50, false},
    };
    for (const Case& c : cases) {
        Fresh();
        CatchableBallAt(c.marker, true);
        GameSrand(SeedForDraw(140, c.draw));
        m->MoveFielders();
        EXPECT_EQ(g_ballInPlay.mb_caught, c.caught ? 1 : 0) << c.marker << " draw " << c.draw;
        if (!c.caught) {
            // A missed catch still ends in a pick-up: the man holds the ball and it is stopped, so
            // play goes on to the throw.
            EXPECT_EQ(M(c.marker).mi_state, MARKER_HOLDING_BALL) << "draw " << c.draw;
            EXPECT_EQ(Ball().mb_ballStopped, 1);
        }
    }
}

// The wording depends on who took the catch. The keeper and the bowler have lines of their own,
// and a fielder's line names his position whether he was arriving or the ball came to him.
TEST_F(FieldersTest, WatchedCatchTexts)
{
    struct Case {
        int marker;
        bool arriving;
        const char* line;
    } cases[] = {
        {7, false, "Caught by Away3 at %s.."},
        {7, true, "Caught by Away3 at %s.."},
        {SLOT_KEEPER, true, "Caught by Away10 behind the stumps"},
        {SLOT_BOWLER, true, "Return catch taken by Away0.."},
    };
    for (const Case& c : cases) {
        Fresh();
        Watch();
        // Even the bowler is sure of the catch: 0.15 x 100 = 15, and the draw is 0.
        for (CPlayer& p : g_Players)
            p.mi_nearCatching = p.mi_keepingCatching = 100;
        CatchableBallAt(c.marker, c.arriving);
        GameSrand(SeedForDraw(140, 0));
        Ball().mi_viewTickNow = 250;
        m->MoveFielders();
        char expected[200];
        // Lines without a %s leave the position text unused, which printf formatting allows, so
        // one call serves every row.
        std::snprintf(expected, sizeof expected, c.line, GetFieldingPositionText(2));
        const std::vector<std::string> texts = Texts();
        ASSERT_EQ(texts.size(), 2u) << c.line;
        EXPECT_EQ(texts[0], "OUT! Caught!");
        EXPECT_EQ(texts[1], expected);
        EXPECT_TRUE(HasEvent(158));
        EXPECT_TRUE(HasEvent(VIEW_FLAG_MOMENT));
        // Every other fielder walks over to the catcher.
        for (int i = SLOT_BOWLER; i <= SLOT_LAST_FIELDER; ++i)
            if (i != c.marker) {
                EXPECT_EQ(M(i).mi_state, MARKER_WALKING) << i;
            }
        // The crowd's roar comes with a catch by a running fielder only.
        bool crowd = false;
        for (const CMatchViewEvent& e : g_liveBallReplay.mv_events)
            if (e.mi_code >= 144 && e.mi_code <= 147) {
                crowd = true;
                // The roar is dated from the contact, tick 115, and not from the catch at tick
                // 250.
                EXPECT_EQ(e.mi_start, CONTACT_TICK + 15);
            }
        EXPECT_EQ(crowd, c.arriving) << c.line;
    }
}

// Each kind of chance can be told as a drop, as a ball falling short or as a bump ball. The first
// two count as a chance in the replay and the bump ball does not. The sound with code 153 goes
// with a drop alone.
TEST_F(FieldersTest, WatchedChanceNotTakenTexts)
{
    struct Case {
        int marker;
        bool arriving;
        bool dropped;
        const char* line;
        uint32_t colour;
        bool chance;
    } cases[] = {
        {7, false, true, "DROPPED!.... Ball put down by Away3 at %s..", 0xFFFAFA00u, true},
        {7, false, false, "The ball just falls short of Away3 at %s!", 0xFFFFFFFFu, true},
        {7, false, false, "The crowd cheers but it was a bump ball, so no catch on offer", 0xFFFFFFFFu, false},
        {7, true, true, "DROPPED! The ball slips through Away3's fingers at %s..", 0xFFFAFA00u, true},
        {7, true, false, "The ball just falls short of Away3 at %s..", 0xFFFFFFFFu, true},
        {7, true, false, "The crowd cheers but it was a bump ball...", 0xFFFFFFFFu, false},
        {SLOT_KEEPER, true, true, "DROPPED!...The ball is fumbled by Away10..", 0xFFFAFA00u, true},
        {SLOT_KEEPER, true, false, "The ball bounces just short of the keeper..", 0xFFFFFFFFu, true},
        {SLOT_KEEPER, true, false, "Away10 takes it behind the stumps but it was hit into the ground so no catch..",
         0xFFFFFFFFu, false},
    };
    // The comment is the view's own draw: the game's generator gives only
    // the catch draw, as unwatched; every comment comes up in a few chances.
    for (const Case& c : cases) {
        char expected[200];
        std::snprintf(expected, sizeof expected, c.line, GetFieldingPositionText(2));
        bool seen = false;
        // The game's seed is 77 on every try, so the comment can vary only through the view's own
        // draws. The tries go on until this row's line turns up, and 100 without it fail the row.
        for (int chance = 0; chance < 100 && !seen; ++chance) {
            Fresh();
            Watch();
            for (CPlayer& p : g_Players)
                p.mi_nearCatching = p.mi_keepingCatching = 0; // never a catch
            CatchableBallAt(c.marker, c.arriving);
            GameSrand(77);
            // Takes one draw by hand and notes the state. The tick then starts from the same seed
            // and has to end in that state, which shows that it used one draw of the game's
            // generator and no more.
            GameRand();
            const uint32_t afterOneDraw = GameRandState();
            GameSrand(77);
            Ball().mi_viewTickNow = 250;
            m->MoveFielders();
            ASSERT_EQ(GameRandState(), afterOneDraw) << c.line;
            ASSERT_EQ(Texts().size(), 1u) << c.line;
            EXPECT_EQ(g_ballInPlay.mb_caught, 0);
            EXPECT_EQ(M(c.marker).mi_state, MARKER_HOLDING_BALL);
            // Another comment of the same kind is no failure. The checks above have already been
            // made for it, and the row tries again.
            if (Texts()[0] != expected)
                continue;
            seen = true;
            EXPECT_EQ(g_liveBallReplay.mv_events.back().mi_colour, c.colour) << c.line;
            EXPECT_EQ(g_liveBallReplay.mb_chance, c.chance ? 1 : 0) << c.line;
            EXPECT_EQ(HasEvent(153), c.dropped) << c.line;
        }
        EXPECT_TRUE(seen) << c.line;
    }
}

// A watched ball plays on past its kept result only to show it: a ball in
// the air reaching a fielder then is not caught, whoever he is, and the
// view says nothing of a catch.
TEST_F(FieldersTest, NoCatchWhileTheBallPlaysOnForItsReplay)
{
    struct Case {
        int marker;
        bool arriving;
    } cases[] = {{7, false}, {7, true}, {SLOT_KEEPER, true}, {SLOT_BOWLER, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.marker) + (c.arriving ? " arriving" : " reaching"));
        Fresh();
        Watch();
        for (CPlayer& p : g_Players)
            p.mi_nearCatching = p.mi_keepingCatching = 100;
        CatchableBallAt(c.marker, c.arriving);
        Ball().mi_outcome = BALL_RUNS; // booked as runs when the result was kept
        g_ballInPlay.mi_fielder = 12;
        g_ballInPlay.mb_resultKept = 1;
        // Skill 100 and a draw of 0 would be a catch for each of the four, the bowler included, so
        // the kept result is the one thing that prevents it.
        GameSrand(SeedForDraw(140, 0)); // a certain catch
        Ball().mi_viewTickNow = 250;
        m->MoveFielders();
        EXPECT_EQ(Ball().mi_outcome, BALL_RUNS);
        EXPECT_EQ(g_ballInPlay.mb_caught, 0);
        EXPECT_EQ(g_ballInPlay.mi_fielder, 12);
        EXPECT_EQ(g_liveBallReplay.mb_wicket, 0);
        EXPECT_FALSE(HasEvent(158)) << "no catch's sound";
        const std::vector<std::string> texts = Texts();
        ASSERT_EQ(texts.size(), 1u) << "one comment on a chance not taken";
        EXPECT_EQ(texts[0].find("Caught"), std::string::npos) << texts[0];
        EXPECT_NE(texts[0], "OUT! Caught!");
        // The pick-up still takes place, so the replay can go on to the throw.
        EXPECT_EQ(M(c.marker).mi_state, MARKER_HOLDING_BALL);
        EXPECT_EQ(Ball().mb_ballStopped, 1);
    }
}

// The counterpart of the watched test: the same single draw is used, but no comment, no event and
// no chance flag come out of it. A match must run the same way whether or not somebody watches.
TEST_F(FieldersTest, UnwatchedChanceDrawsOnlyTheCatchDraw)
{
    CatchableBallAt(7, false);
    g_Players[14].mi_nearCatching = 0;
    GameSrand(77);
    GameRand();
    const uint32_t afterOneDraw = GameRandState();
    GameSrand(77);
    m->MoveFielders();
    EXPECT_EQ(GameRandState(), afterOneDraw);
    EXPECT_TRUE(g_liveBallReplay.mv_events.empty());
    EXPECT_EQ(g_liveBallReplay.mb_chance, 0);
}

TEST_F(FieldersTest, NoSecondCatchOrHolderOnceTheBallIsTaken)
{
    // Fielder 7 caught it; fielder 9 is still running at the ball.
    g_Players[14].mi_nearCatching = 100;
    // This call makes marker 9 an arriving runner. He is then moved to 2 beside marker 7, and the
    // next call puts the ball between them, 1 from each in x and in y, so both men are within
    // reach.
    CatchableBallAt(9, true);
    M(9).mf_x = M(9).mf_startX = M(9).mf_targetX = M(7).mf_x + 2.0f;
    M(9).mf_y = M(9).mf_startY = M(9).mf_targetY = M(7).mf_y;
    CatchableBallAt(7, false);
    GameSrand(SeedForDraw(140, 0));
    m->MoveFielders();
    ASSERT_EQ(g_ballInPlay.mi_fielder, 14);
    // On the second tick the runner is still within reach of the ball. He must neither catch it
    // nor pick it up, so he stays in the running state.
    Ball().mi_viewTickNow += 1;
    m->MoveFielders();
    EXPECT_EQ(g_ballInPlay.mi_fielder, 14);
    EXPECT_EQ(M(9).mi_state, MARKER_RUNNING);
}

// -------------------------------------------------------------- throws

TEST_F(FieldersTest, ThrowEndChoice)
{
    struct Case {
        const char* what;
        bool keeper, running;
        int runsA, ra, rb;
        float pa, pb;
        int end;
    } cases[] = {
        {"nobody running, fielder", false, false, 0, 9999, 9999, 200, 200, THROW_TO_KEEPER},
        {"nobody running, keeper", true, false, 0, 9999, 9999, 20, 60, THROW_TO_BOWLER},
        {"short of the striker's end, near it", false, true, 1, 30, 9999, 100, 120, THROW_STRIKER_STUMPS},
        {"7 to go is too close to beat", false, true, 1, 7, 9999, 100, 150, THROW_TO_KEEPER},
        {"striker's end too far to throw at", false, true, 1, 30, 9999, 140, 150, THROW_TO_KEEPER},
        {"short of the bowler's end, near it", false, true, 1, 9999, 30, 150, 139, THROW_BOWLER_STUMPS},
        {"both far: keeper side nearer", false, true, 1, 5, 6, 200, 200, THROW_TO_KEEPER},
        {"both far: bowler side nearer", false, true, 1, 6, 5, 200, 200, THROW_TO_BOWLER},
        {"equal: the keeper", false, true, 1, 5, 5, 200, 200, THROW_TO_KEEPER},
        {"stopped after a run: nearer the bowler", false, false, 1, 9999, 9999, 300, 250, THROW_TO_BOWLER},
        {"keeper may throw to himself", true, false, 2, 9999, 9999, 150, 180, THROW_TO_KEEPER},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseThrowEnd(c.keeper, c.running, c.runsA, c.ra, c.rb, c.pa, c.pb), c.end) << c.what;
    // The height jumps from 5 to 10 at a length of 10, so both sides of that step are tested. The
    // longer throws show it growing with the length.
    EXPECT_EQ(ThrowHeight(9.9f), 5.0f);
    EXPECT_EQ(ThrowHeight(10.0f), 10.0f);
    EXPECT_EQ(ThrowHeight(40.0f), 15.0f);
    EXPECT_EQ(ThrowHeight(80.0f), 35.0f);
}

TEST_F(FieldersTest, NobodyRunningFielderThrowsToKeeperAndKeeperToBowler)
{
    struct Case {
        int holder, end;
    } cases[] = {{7, THROW_TO_KEEPER}, {SLOT_KEEPER, THROW_TO_BOWLER}};
    for (const Case& c : cases) {
        Fresh();
        Watch();
        g_ballInPlay.mi_fielder = 3; // an old catch of the other innings: a batsman now
        M(SLOT_KEEPER).mf_x = 392.0f;
        M(SLOT_KEEPER).mf_y = 208.0f;
        M(SLOT_BOWLER).mf_x = 381.0f;
        M(SLOT_BOWLER).mf_y = 290.0f;
        M(c.holder).mi_state = MARKER_HOLDING_BALL;
        PutBall(M(c.holder).mf_x, M(c.holder).mf_y, 2.0f);
        g_ballInPlay.mi_chaser = c.holder;
        g_ballInPlay.mb_held = 1;
        // The throw tick equals the present tick, so this very call lets the ball go.
        g_ballInPlay.mi_throwTick = 500;
        Ball().mi_viewTickNow = 500;
        m->MoveFielders();
        EXPECT_EQ(g_ballInPlay.mb_throwing, 1);
        EXPECT_EQ(g_ballInPlay.mi_throwEnd, c.end);
        // This flag marks the striker's end, so it is set for a throw to the keeper and clear for
        // one to the bowler. The matching receiver is the one told to move.
        EXPECT_EQ(Ball().mb_endA, c.end == THROW_TO_KEEPER ? 1 : 0);
        EXPECT_EQ(g_ballInPlay.mb_keeperMoves, c.end == THROW_TO_KEEPER ? 1 : 0);
        EXPECT_EQ(g_ballInPlay.mb_bowlerMoves, c.end == THROW_TO_BOWLER ? 1 : 0);
        EXPECT_EQ(M(c.holder).mi_state, MARKER_STANDING);
        EXPECT_EQ(g_ballInPlay.mi_fielder, M(c.holder).mi_player); // the thrower fielded it
        EXPECT_EQ(g_ballInPlay.mf_fieldedX, M(SLOT_BALL).mf_x);
        EXPECT_EQ(g_ballInPlay.mf_fieldedY, M(SLOT_BALL).mf_y);
        EXPECT_EQ(M(SLOT_BALL).mf_z, 0.0f);
        EXPECT_EQ(Ball().mb_ballStopped, 1);
        const float length = FastDistance(g_ballInPlay.mf_fieldedX, g_ballInPlay.mf_fieldedY,
                                          g_ballInPlay.mf_throwTargetX, g_ballInPlay.mf_throwTargetY);
        // A throw covers 1.25 a step, and the one added keeps the count above zero for a very
        // short one. A length of 100 gives 80 + 1 = 81 steps.
        const int steps = static_cast<int>(length / 1.25f) + 1;
        EXPECT_EQ(g_ballInPlay.mi_throwSteps, steps);
        EXPECT_EQ(g_ballInPlay.mi_throwStep, 0);
        EXPECT_EQ(g_ballInPlay.mf_throwHeight, ThrowHeight(length));
        // The batsmen are given until 50 ticks before the throw arrives. With 81 steps that is 500
        // + 81 - 50 = 531.
        EXPECT_EQ(g_ballInPlay.mi_returnTick, 500 + steps - 50);
        ASSERT_EQ(Texts().size(), 1u);
        EXPECT_EQ(Texts()[0], std::string(c.holder == SLOT_KEEPER ? "Away10" : "Away3") + " returns the ball...");
    }
}

TEST_F(FieldersTest, ThrowToKeeperLandsWithinTwentyOfHimAndHeMovesToMeetIt)
{
    M(SLOT_KEEPER).mf_x = 392.0f;
    M(SLOT_KEEPER).mf_y = 208.0f;
    // The start values lie outside the possible range, so the first throw replaces all four.
    int lowX = 100, highX = -100, lowY = 100, highY = -100;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // Each round undoes what the last throw changed: the throwing flag, the holder's state,
        // the ball's place and the throw tick. Without that no second throw would start.
        g_ballInPlay.mb_throwing = 0;
        g_ballInPlay.mb_keeperMoves = 0;
        M(7).mi_state = MARKER_HOLDING_BALL;
        PutBall(M(7).mf_x, M(7).mf_y, 0.0f);
        g_ballInPlay.mi_throwTick = Ball().mi_viewTickNow;
        GameSrand(seed);
        m->MoveFielders();
        ASSERT_EQ(g_ballInPlay.mi_throwEnd, THROW_TO_KEEPER);
        const int dx = static_cast<int>(g_ballInPlay.mf_throwTargetX - 392.0f);
        const int dy = static_cast<int>(g_ballInPlay.mf_throwTargetY - 208.0f);
        lowX = std::min(lowX, dx);
        highX = std::max(highX, dx);
        lowY = std::min(lowY, dy);
        highY = std::max(highY, dy);
    }
    // The offsets are whole numbers from -20 to 19, 40 values on each axis. The 300 fixed seeds
    // are enough to meet both ends, and the result is the same on every run.
    EXPECT_EQ(lowX, -20);
    EXPECT_EQ(highX, 19);
    EXPECT_EQ(lowY, -20);
    EXPECT_EQ(highY, 19);

    // While the throw is more than 20 steps from him he moves in proportion.
    g_ballInPlay.mi_throwStep = g_ballInPlay.mi_throwSteps / 2;
    ASSERT_GT(g_ballInPlay.mi_throwSteps - g_ballInPlay.mi_throwStep, 20);
    Ball().mi_viewTickNow += 1;
    m->MoveFielders();
    // The step is read after the tick, so the fraction fits wherever that tick left the throw. The
    // keeper goes from where he stood at the release towards the landing point by the same
    // fraction.
    const float f = static_cast<float>(g_ballInPlay.mi_throwStep) / static_cast<float>(g_ballInPlay.mi_throwSteps);
    EXPECT_NEAR(M(SLOT_KEEPER).mf_x, 392.0f + f * (g_ballInPlay.mf_throwTargetX - 392.0f), 1e-3f);
    EXPECT_NEAR(M(SLOT_KEEPER).mf_y, 208.0f + f * (g_ballInPlay.mf_throwTargetY - 208.0f), 1e-3f);
}

// In the first row the holder is 248 - 150 = 98 from the striker's stumps. In the second he is 400
// - 307 = 93 from the bowler's stumps but 152 from the striker's, too far to aim there, although B
// is also short of that end.
TEST_F(FieldersTest, RunningBatsmanShortOfHisGroundDrawsTheThrowAtHisStumps)
{
    struct Case {
        const char* what;
        uint8_t directionA, directionB;
        float posA, posB;
        float holderX, holderY;
        int end;
    } cases[] = {
        // A turned for home at 30 to go; the holder is near the striker's end.
        {"A heading home", 0, 0, 30.0f, 23.0f, 392.0f, 150.0f, THROW_STRIKER_STUMPS},
        // Both set off: B heads for the striker's end 40 away, A for the
        // bowler's end 40 short; the holder is near the bowler's end only.
        {"B heading for the striker's end", 1, 1, 13.0f, 40.0f, 392.0f, 400.0f, THROW_BOWLER_STUMPS},
    };
    for (const Case& c : cases) {
        Fresh();
        CBallWork& b = Ball();
        b.mb_runningA = b.mb_runningB = 1;
        b.mb_directionA = c.directionA;
        b.mb_directionB = c.directionB;
        b.mf_positionA = c.posA;
        b.mf_positionB = c.posB;
        // With a run already made, the choice does not fall under the rule for nobody having run.
        b.mi_runsA = 1;
        M(7).mf_x = c.holderX;
        M(7).mf_y = c.holderY;
        M(7).mi_state = MARKER_HOLDING_BALL;
        PutBall(c.holderX, c.holderY, 0.0f);
        g_ballInPlay.mi_throwTick = b.mi_viewTickNow;
        g_ballInPlay.mi_fielder = 3; // an old catch of the other innings: a batsman now
        m->MoveFielders();
        EXPECT_EQ(g_ballInPlay.mi_throwEnd, c.end) << c.what;
        EXPECT_EQ(g_ballInPlay.mi_fielder, 14) << c.what; // the thrower, Away3: a run out is his
        // A throw at the stumps is faster than one to the keeper or the bowler, whose step count
        // is worked out at 1.25.
        EXPECT_EQ(g_ballInPlay.mf_throwSpeed, 1.5f) << c.what;
        EXPECT_EQ(g_ballInPlay.mf_throwTargetX, 392.0f) << c.what;
        EXPECT_EQ(g_ballInPlay.mf_throwTargetY, c.end == THROW_STRIKER_STUMPS ? 248.0f : 307.0f) << c.what;
        EXPECT_EQ(b.mb_endA, c.end == THROW_STRIKER_STUMPS ? 1 : 0) << c.what;
    }
}

// ------------------------------------------------------- moving markers

TEST_F(FieldersTest, MarkersWalkOnlyInTheWatchedMatchAndStepAlongTheirPaths)
{
    M(7).mf_x = 500.0f;
    M(7).mf_y = 100.0f;
    m->SendMarkersWalking(1, 7);
    m->SendMarkersWalking(2, SLOT_STRIKER);
    EXPECT_EQ(M(5).mi_state, MARKER_STANDING);
    EXPECT_EQ(M(SLOT_STRIKER).mi_state, MARKER_STANDING);

    Watch();
    m->SendMarkersWalking(1, 7);
    for (int i = SLOT_BOWLER; i <= SLOT_LAST_FIELDER; ++i) {
        if (i == 7) {
            EXPECT_EQ(M(i).mi_state, MARKER_STANDING);
            continue;
        }
        EXPECT_EQ(M(i).mi_state, MARKER_WALKING) << i;
        EXPECT_EQ(M(i).mf_targetX, 500.0f);
        // Five steps for each unit of distance and two more, added before the cut, so a marker
        // already at the target still gets a path of 2 steps.
        EXPECT_EQ(M(i).mi_pathSteps, static_cast<int>(5.0f * FastDistance(M(i).mf_x, M(i).mf_y, 500.0f, 100.0f) + 2.0f));
    }
    EXPECT_EQ(M(SLOT_UMPIRE_BOWLER_END).mi_state, MARKER_STANDING);

    M(SLOT_STRIKER).mf_x = 393.0f;
    M(SLOT_STRIKER).mf_y = 270.0f;
    m->SendMarkersWalking(2, SLOT_STRIKER);
    m->SendMarkersWalking(3, SLOT_NON_STRIKER);
    m->SendMarkersWalking(2, 5); // not a batsman: nothing
    EXPECT_EQ(M(SLOT_STRIKER).mi_state, MARKER_WALKING);
    EXPECT_EQ(M(SLOT_STRIKER).mf_targetX, 100.0f);
    EXPECT_EQ(M(SLOT_STRIKER).mf_targetY, 200.0f);
    EXPECT_EQ(M(SLOT_NON_STRIKER).mi_state, MARKER_STANDING);

    // One step a tick; the return tick counts the steps left.
    const int n = M(SLOT_STRIKER).mi_pathSteps;
    Ball().mi_phase = 1; // stepping happens in every phase
    Ball().mi_viewTickNow = 10;
    // Stops the fielders, so the return tick comes from the striker's walk alone.
    for (int i = SLOT_BOWLER; i <= SLOT_LAST_FIELDER; ++i)
        M(i).mi_state = MARKER_STANDING;
    m->MoveFielders();
    EXPECT_EQ(M(SLOT_STRIKER).mi_pathStep, 1);
    EXPECT_NEAR(M(SLOT_STRIKER).mf_x, 393.0f + (100.0f - 393.0f) / static_cast<float>(n), 1e-3f);
    // One step has been made in this tick, so n - 1 are left, counted from tick 10.
    EXPECT_EQ(g_ballInPlay.mi_returnTick, 10 + n - 1);
}

// The bowler's place comes straight from the tick and not from path steps, so the test can jump
// between ticks. At tick 60 he is 50 of 100 ticks into the run-up, at y = 320.5. At 135 he is 25
// of 50 into the follow-through, at x = 384.5.
TEST_F(FieldersTest, BowlerRunsInAndFollowsThrough)
{
    CBallWork& b = Ball();
    b.mi_runUpTick = 10;
    b.mi_releaseTick = 110;
    b.mi_followThroughTicks = 50;
    // Despite the name, this is where the run-up begins. The follow-through begins at the release
    // point.
    b.mf_followStartX = 388.0f;
    b.mf_followStartY = 334.0f;
    b.mf_releaseX = 388.0f;
    b.mf_releaseY = 307.0f;
    b.mf_followEndX = 381.0f;
    b.mf_followEndY = 290.0f;
    b.mi_phase = 2;
    b.mi_viewTickNow = 60;
    m->MoveFielders();
    EXPECT_FLOAT_EQ(M(SLOT_BOWLER).mf_y, 334.0f + 0.5f * (307.0f - 334.0f));
    b.mi_phase = 3;
    b.mi_viewTickNow = 135;
    m->MoveFielders();
    EXPECT_FLOAT_EQ(M(SLOT_BOWLER).mf_x, 388.0f + 0.5f * (381.0f - 388.0f));
    b.mi_viewTickNow = 170; // past the follow-through: he stays at its end
    m->MoveFielders();
    EXPECT_FLOAT_EQ(M(SLOT_BOWLER).mf_x, 381.0f);
    EXPECT_FLOAT_EQ(M(SLOT_BOWLER).mf_y, 290.0f);
}

// The limit itself does not count: at 50 the keeper stays and at 51 he sets off. His target lies
// 10 from the striker's stumps on the side away from the shot, so it turns with the shot's
// direction.
TEST_F(FieldersTest, KeeperWalksUpBehindTheStumpsOnceTheBallIsAway)
{
    M(SLOT_KEEPER).mf_x = 392.0f;
    M(SLOT_KEEPER).mf_y = 208.0f;
    Ball().mf_distanceTravelled = 50.0f;
    m->MoveFielders();
    EXPECT_EQ(M(SLOT_KEEPER).mi_state, MARKER_STANDING);
    Ball().mf_distanceTravelled = 51.0f;
    m->MoveFielders();
    EXPECT_EQ(M(SLOT_KEEPER).mi_state, MARKER_WALKING);
    float x, y;
    PolarToScreen(392.0f, 248.0f, 181.0f, 10.0f, x, y); // bearing 1 + 180
    EXPECT_EQ(M(SLOT_KEEPER).mf_targetX, x);
    EXPECT_EQ(M(SLOT_KEEPER).mf_targetY, y);
}

} // namespace fielderstest
