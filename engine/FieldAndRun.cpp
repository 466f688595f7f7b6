// The ball in play: flight, boundary, running between the wickets.
//
// Every match plays the rest of a struck ball as a small time-stepped
// simulation on the 2D field (scene pixels, view ticks). The watched match
// also records marker samples, sounds and texts for its replay; nothing is
// formatted or allocated per tick for any other match.
#include "engine/Match.h"

#include "engine/BallInPlay.h"
#include "engine/Fielders.h"
#include "engine/MatchKind.h"
#include "engine/ViewScene.h"
#include "world/GameRand.h"

#include <algorithm>
#include <bit>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// A thrown ball is dead this many ticks after it reaches its target.
constexpr int THROW_DEAD_TICKS = 175;

// The slowest the batsmen ever run: the run time 53 / s must stay finite.
constexpr float MIN_RUN_SPEED = 0.05f;

// Batsmen are drawn at these x on the pitch, at y = 257 + their position.
constexpr float BATSMAN_A_X = 393.0f;
constexpr float BATSMAN_B_X = 400.0f;
constexpr float BATSMAN_BASE_Y = 257.0f;

// Sine of whole degrees from the scene's table. A ball that has come down
// (180) or not yet risen (0) is exactly on the ground, so both ends give 0
// rather than the table's rounding residue.
float SineOfDegrees(int degrees)
{
    if (degrees <= 0 || degrees >= 180)
        return 0.0f;
    return g_sinTable[degrees];
}

// Before anyone chases the struck ball, the batsmen judge it to be back at
// the stumps this many ticks after the tick it has travelled d.
int ReturnTicksFromDistance(float d)
{
    return static_cast<int>(1.5555556f * d);
}

// Ticks a batsman needs for one length of the pitch at speed s.
int RunTicks(float speed)
{
    return static_cast<int>(PITCH_RUN_LENGTH / speed);
}

// The ticks by which the batsmen judge whether to set off: one length of
// the pitch, less the margin their match kind has them back themselves by.
int SetOffTicks(const CMatch& m, float speed)
{
    return RunTicks(speed) - MatchKindPlay(m.mi_matchType).mi_runMargin;
}

// The striker's aggression against the bowler in this ball (0..100).
float StrikerAggression(CMatch& m)
{
    const int slot = m.CurrentInnings().LineIndexAtPosition(m.mi_striker);
    return m.BattingSide().m_players[slot].mf_aggression[ClampIndex(m.mi_currentBowler, SIDE_PLAYERS)];
}

// How fast the batsmen run this ball: the striker's aggression, the state of
// the innings, the bowler's type and the bowler's edge over the striker.
float ComputeRunSpeed(CMatch& m)
{
    const float a = StrikerAggression(m);
    float s;
    if (a <= 20.0f)
        s = 0.19f;
    else if (a <= 60.0f)
        s = 0.2f;
    else if (a <= 80.0f)
        s = 0.215f;
    else if (a <= 100.0f)
        s = 0.23f;
    else
        s = 0.17f;

    const CInnings& innings = m.CurrentInnings();
    const float rate = innings.GetRunRate();
    const int type = m.mi_matchType;
    if (IsFiftyOverType(type)) {
        const int overs = innings.GetOvers();
        if (overs < 20)
            s += 0.01f;
        else if (overs <= 42)
            s += 0.005f;
        else
            s += 0.03f;
        if (rate < 3.8f)
            s += 0.3f;
        else if (rate < 4.1f)
            s += 0.1f;
        else if (rate > 7.0f)
            s -= 0.2f;
        else if (rate > 6.2f)
            s -= 0.1f;
    } else if (IsTwentyOverType(type)) {
        s += 0.04f;
    } else {
        if (rate < 2.5f)
            s += 0.2f;
        else if (rate < 3.05f)
            s += 0.1f;
        else if (rate > 4.5f)
            s -= 0.2f;
        else if (rate > 4.2f)
            s -= 0.1f;
    }

    const CBallWork& b = m.m_ball;
    if (b.mi_bowlerType == 5 || b.mi_bowlerType == 6)
        s += 0.03f;

    const float q = b.mf_bowlerSkill - b.mf_shotSkill;
    if (q > 40.0f)
        s -= 0.025f;
    else if (q > 30.0f)
        s -= 0.015f;
    else if (q > 15.0f)
        s -= 0.007f;
    else if (q < -40.0f)
        s += 0.03f;
    else if (q < -30.0f)
        s += 0.015f;
    else if (q < -15.0f)
        s += 0.005f;
    return std::max(s, MIN_RUN_SPEED);
}

// Clears the ball-in-play state for a new struck ball.
void SetUpBallInPlay(CMatch& m)
{
    CBallWork& b = m.m_ball;
    CBallInPlay& p = g_ballInPlay;

    p.mi_contactTick = b.mi_arrivalTick;
    p.mi_returnTick = b.mi_viewTickNow;
    b.mi_lastRunTick = 0;
    b.mi_phase = 1;
    p.mb_caught = 0; // the fielder stays from the last catch or throw
    p.mf_fieldedX = -1.0f;
    p.mb_held = 0;
    b.mb_chaserAssigned = 0;
    p.mb_keeperMoves = 0;
    p.mb_bowlerMoves = 0;
    p.mb_arrivedA = 0;
    p.mb_arrivedB = 0;
    g_viewScene.m_markers[SLOT_BALL].mf_z = 0.0f;
    b.mi_runStartTickA = 0;
    b.mi_runStartTickB = 0;
    b.ResetRunning();
    b.mb_endA = 1;
    p.mb_throwing = 0;
    p.mi_throwStep = 0;
    p.mi_throwTick = -1;
    p.mi_chaser = -1;
    b.mf_distanceTravelled = 0.0f;
    // The struck ball starts at the bat; the last ball's point (perhaps over
    // the rope) must not count for a ball that ends before it moves.
    b.mf_ballX = p.mf_lineX;
    b.mf_ballY = p.mf_lineY;
    b.mb_touchedGround = 0;
    p.mb_six = 0;
    b.mi_ticksSinceContact = 0;
    // A ball stopped by the last ball's fielder must not hold this one.
    b.mb_ballStopped = 0;
    b.mb_done = 0;
    p.mb_crowdSoundPosted = 0;

    if (b.mi_bowlerType >= 0 && b.mi_bowlerType <= 4)
        b.mi_followThroughTicks = 50;
    else if (b.mi_bowlerType >= 5 && b.mi_bowlerType <= 7)
        b.mi_followThroughTicks = 80;
    else
        b.mi_followThroughTicks = 0;

    // Values the saved game keeps; the ball in play does not read them.
    b.mi_contactTickValue = p.mi_contactTick;
    b.mi_contactX = static_cast<int32_t>(p.mf_lineX);
    b.mi_contactY = static_cast<int32_t>(p.mf_lineY);
    b.mf_spare59 = 0.0f;
    b.mb_field61 = 1;
    b.mb_field70 = 0;
}

// The throw's flight and, when it reaches the stumps, the run out.
void MoveThrow(CMatch& m, CViewMarker& ball)
{
    CBallWork& b = m.m_ball;
    CBallInPlay& p = g_ballInPlay;
    const int now = b.mi_viewTickNow;
    const int n = std::max(p.mi_throwSteps, 1);

    if (p.mi_throwStep < n) {
        const int k = ++p.mi_throwStep;
        const float f = static_cast<float>(k) / static_cast<float>(n);
        ball.mf_x = p.mf_fieldedX + f * (p.mf_throwTargetX - p.mf_fieldedX);
        ball.mf_y = p.mf_fieldedY + f * (p.mf_throwTargetY - p.mf_fieldedY);
        ball.mf_z = p.mf_throwHeight * SineOfDegrees(180 * k / n);
        p.mi_returnTick = now - k + n - 20;
        return;
    }

    p.mi_returnTick = now;
    if (p.mi_throwStep > n)
        return; // already arrived; the ball dies at its end time
    p.mi_throwStep = n + 1;
    b.mi_viewTick = now + THROW_DEAD_TICKS;

    if (p.mi_throwEnd == THROW_STRIKER_STUMPS) {
        p.mb_arrivedA = 1;
        PostViewEvent(VIEW_THROW_STRIKER_END, -1, -1, -1, -1, 0, now, now, 0);
    } else if (p.mi_throwEnd == THROW_BOWLER_STUMPS) {
        p.mb_arrivedB = 1;
        PostViewEvent(VIEW_THROW_BOWLER_END, -1, -1, -1, -1, 0, now, now, 0);
    }

    int victim = 0; // 1 batsman A, 2 batsman B
    if (b.mb_endA && p.mb_arrivedA) {
        victim = b.mf_positionA < b.mf_positionB ? 1 : 2;
        if ((victim == 1 ? b.mf_positionA : b.mf_positionB) <= 0.0f)
            victim = 0;
    } else if (!b.mb_endA && p.mb_arrivedB) {
        victim = b.mf_positionA > b.mf_positionB ? 1 : 2;
        if ((victim == 1 ? b.mf_positionA : b.mf_positionB) >= PITCH_RUN_LENGTH)
            victim = 0;
    }
    if (victim == 0)
        return;

    if (!p.mb_caught && !PlayingOnForReplay()) {
        b.mi_outcome = victim == 1 ? BALL_RUN_OUT_STRIKER : BALL_RUN_OUT_NON_STRIKER;
        g_liveBallReplay.mb_wicket = 1;
        if (m.IsWatched()) {
            PostViewText("Run out!", now + 5, now + 5, COLOUR_TEXT_OUT);
            m.SendMarkersWalking(2, victim == 1 ? SLOT_STRIKER : SLOT_NON_STRIKER);
        }
    }
    b.mb_done = 1;
}

// One batsman's step along the pitch. `towardsBowler` is the way he runs
// now. Gives true when he reached an end this tick.
bool StepBatsman(float& position, bool towardsBowler, float speed)
{
    if (towardsBowler) {
        position += speed;
        if (position >= PITCH_RUN_LENGTH) {
            position = PITCH_RUN_LENGTH;
            return true;
        }
    } else {
        position -= speed;
        if (position <= 0.0f) {
            position = 0.0f;
            return true;
        }
    }
    return false;
}

// Ticks before the batsmen set off after contact, by match type.
int RunDelay(int type)
{
    return IsFiftyOverType(type) ? 35 : IsTwentyOverType(type) ? 25 : 47;
}

// How early the calling sound comes before the batsmen set off.
int CallLead(int type)
{
    return IsFiftyOverType(type) ? 10 : IsTwentyOverType(type) ? 5 : 15;
}

// Whether the field stays as it is from here on: the chase and the keeper's
// walk can no longer begin, every path has ended, and nobody but the marker
// `except` (-1 none) is doing anything or stands within reach of the ball.
bool FieldStaysStill(const CMatch& m, int except)
{
    const CBallWork& b = m.m_ball;
    const CBallInPlay& p = g_ballInPlay;
    const CViewMarker* markers = g_viewScene.m_markers;
    const float d = b.mf_distanceTravelled;
    if (!b.mb_chaserAssigned && p.mb_struck && d > 40.0f)
        return false; // the chase can still start
    const CViewMarker& keeper = markers[SLOT_KEEPER];
    const bool keeperBusy = keeper.mi_state == MARKER_WALKING || keeper.mi_state == MARKER_RUNNING;
    if (p.mi_chaser != SLOT_KEEPER && !p.mb_keeperMoves && !keeperBusy && d > 50.0f)
        return false; // the keeper can still walk up
    const CViewMarker& ball = markers[SLOT_BALL];
    for (int i = SLOT_BOWLER; i <= SLOT_LAST_FIELDER; ++i) {
        if (i == except)
            continue;
        const CViewMarker& mk = markers[i];
        if (mk.mi_state == MARKER_WALKING || mk.mi_state == MARKER_RUNNING) {
            if (mk.mi_pathStep <= mk.mi_pathSteps)
                return false;
        } else if (mk.mi_state != MARKER_STANDING) {
            return false;
        }
        const float dx = mk.mf_x - ball.mf_x;
        const float dy = mk.mf_y - ball.mf_y;
        if (dx > -5.0f && dx < 5.0f && dy > -5.0f && dy < 5.0f)
            return false; // within reach, or nearly
    }
    return true;
}

// The last tick an unwatched ball would still play when nothing can change
// its result any more, or -1 while something still can. Nothing can once
// nobody runs and either
// - a throw has been made (a thrown ball is never picked up again, the chase
//   and the keeper's walk never start during a throw) and nobody holds the
//   ball or celebrates: the ball is dead at its end time, or its fixed time
//   after the throw arrives; or
// - no throw has been made, the ball lies still and free, no fielder is on
//   his way (every path has ended) and none stands within reach of it, and
//   neither the chase nor the keeper's walk can still begin: the ball waits
//   for the tick limit.
// From there every tick only draws the running decision's number while the
// stop flag is clear.
int SettledUntil(const CMatch& m)
{
    const CBallWork& b = m.m_ball;
    const CBallInPlay& p = g_ballInPlay;
    if (b.mi_phase != 4 || p.mb_caught || b.mb_runningA || b.mb_runningB)
        return -1;
    const CViewMarker* markers = g_viewScene.m_markers;
    if (p.mb_throwing) {
        for (int i = SLOT_BOWLER; i <= SLOT_LAST_FIELDER; ++i)
            if (markers[i].mi_state == MARKER_HOLDING_BALL || markers[i].mi_state == MARKER_CELEBRATING)
                return -1;
        if (p.mi_throwStep > p.mi_throwSteps)
            return b.mi_viewTick < 0 ? -1 : std::min(b.mi_viewTick, BALL_TICK_LIMIT);
        // Still in the air with nobody running: both batsmen are in their
        // ground, so the throw runs nobody out, and the ball dies its fixed
        // time after it arrives. (A stopped short ball ends on its own.)
        if (b.mb_stop && b.mf_shotStrength < 230.0f)
            return -1;
        const int arrival = b.mi_viewTickNow + std::max(p.mi_throwSteps, 1) - p.mi_throwStep;
        return std::min(arrival + THROW_DEAD_TICKS, BALL_TICK_LIMIT);
    }
    if (!b.mb_ballStopped || p.mb_held || b.mi_viewTick >= 0)
        return -1;
    return FieldStaysStill(m, -1) ? BALL_TICK_LIMIT : -1;
}

// The tick at which the fielder holding an unwatched ball will throw it,
// when nothing can happen before then, or -1. While he holds it the
// batsmen never set off (the ball is expected back at once), so nothing
// changes as long as nobody runs, celebrates or walks, nobody else stands
// within reach of the ball, and neither the chase nor the keeper's walk can
// begin; every tick only draws the running decision's number while the stop
// flag is clear.
int HeldUntil(const CMatch& m)
{
    const CBallWork& b = m.m_ball;
    const CBallInPlay& p = g_ballInPlay;
    if (b.mi_phase != 4 || p.mb_caught || p.mb_throwing || !p.mb_held || b.mb_runningA || b.mb_runningB ||
        b.mi_viewTick >= 0 || p.mi_throwTick <= b.mi_viewTickNow || (b.mb_stop && b.mf_shotStrength < 230.0f))
        return -1;
    const int holder = p.mi_chaser;
    const CViewMarker* markers = g_viewScene.m_markers;
    if (holder < SLOT_BOWLER || holder > SLOT_LAST_FIELDER || markers[holder].mi_state != MARKER_HOLDING_BALL)
        return -1;
    if (!FieldStaysStill(m, holder))
        return -1;
    return std::min(p.mi_throwTick, BALL_TICK_LIMIT + 1);
}

// ---- the quiet stretches of an unwatched ball
//
// Most ticks of a ball nobody watches change nothing but the positions of
// the ball and of the markers on their paths, the return tick and the
// batsmen's positions while they run, and draw the running decision's
// number when its value cannot matter. SkipQuietTicks plays such ticks in a
// tight loop and stops, without playing it, at the first tick where
// anything else might happen (a pick-up, a catch, a chase, the keeper's
// walk, a throw, a batsman reaching his ground, the ball stopping or
// crossing the rope, a possible run, a settled-ball check that could jump,
// the tick limit): the full tick takes over there. Every value it leaves is
// the one the full ticks would have left, float for float.

// Pixels of rounding allowed for when bounding how soon a marker can come
// within reach of the ball; far larger than the few float steps between
// the positions.
constexpr double REACH_BOUND_SLACK = 0.05;
// Beyond this (or not a number) a coordinate's rounding is no longer small
// against the slack: such a marker is looked at every tick.
constexpr float REACH_BOUND_RANGE = 100000.0f;
constexpr int NEVER = 0x3FFFFFFF;

// A marker stepping along his path during the quiet ticks.
struct QuietPath {
    CViewMarker* mk;
    int32_t step0; // his path step before the first quiet tick
    int32_t last;  // the last tick he steps
};

// Where StepPaths puts a marker of the path at a path step.
void PathPoint(const CViewMarker& mk, int step, float& x, float& y)
{
    const int n = mk.mi_pathSteps;
    const float fraction = n > 0 ? static_cast<float>(step) / static_cast<float>(n) : 1.0f;
    x = mk.mf_startX + fraction * (mk.mf_targetX - mk.mf_startX);
    y = mk.mf_startY + fraction * (mk.mf_targetY - mk.mf_startY);
}

// A marker who could come within reach of the ball: he is looked at again
// at tick `next`, before which he cannot be within reach.
struct QuietReach {
    const CViewMarker* mk;
    const QuietPath* path; // nullptr: he stands still
    double speed;          // the most he and the ball close in x or y per tick
    int next;
    bool running;          // a runner meets the ball on reaching it
};

// First tick after `now` at which a marker `gap` pixels (the larger of x and
// y) from the ball, the two closing by at most `speed` per tick, could be
// within reach.
int NextReachCheck(int now, float gap, double speed, double slack)
{
    const double room = static_cast<double>(gap) - FIELDER_REACH - slack;
    if (!(room > 0.0))
        return now + 1;
    if (speed <= 0.0)
        return NEVER;
    const double ticks = room / speed;
    return ticks >= 1e6 ? NEVER : now + 1 + static_cast<int>(ticks);
}

// Whether marker r is within reach of the ball at (bx, by) at tick t
// (dx, dy: his offset from it). When he is not, sets when to look at him
// again.
bool WithinReachAt(QuietReach& r, int t, int t0, float bx, float by, double slack, float& dx, float& dy)
{
    float mx = r.mk->mf_x, my = r.mk->mf_y;
    if (r.path)
        PathPoint(*r.mk, r.path->step0 + std::min(t, r.path->last) - t0 + 1, mx, my);
    dx = mx - bx;
    dy = my - by;
    if (dx < FIELDER_REACH && dx > -FIELDER_REACH && dy < FIELDER_REACH && dy > -FIELDER_REACH)
        return true;
    const bool bounded = std::fabs(mx) <= REACH_BOUND_RANGE && std::fabs(my) <= REACH_BOUND_RANGE &&
                         std::fabs(bx) <= REACH_BOUND_RANGE && std::fabs(by) <= REACH_BOUND_RANGE;
    r.next = bounded ? NextReachCheck(t, std::max(std::fabs(dx), std::fabs(dy)), r.speed, slack) : t + 1;
    return false;
}

// Whether a marker within reach does anything with the ball (height bz) in
// the fielders' step: a runner meets it; anyone else picks it up, or has a
// chance of a catch, when it is also within the reach circle and low enough.
bool ActsOnBall(const QuietReach& r, float dx, float dy, float bz, bool touched)
{
    return r.running ||
           (dx * dx + dy * dy < FIELDER_REACH_SQUARED && (bz <= 0.0f || (!touched && !g_ballInPlay.mb_held)));
}

int SkipQuietTicks(CMatch& m)
{
    CBallWork& b = m.m_ball;
    CBallInPlay& p = g_ballInPlay;
    CViewMarker* markers = g_viewScene.m_markers;
    CViewMarker& ball = markers[SLOT_BALL];
    const int t0 = b.mi_viewTickNow;
    if (b.mi_phase != 4 || t0 <= p.mi_contactTick || t0 > BALL_TICK_LIMIT || !p.mb_struck || p.mb_caught ||
        p.mb_throwing || p.mb_throughToKeeper || p.mb_keeperMoves || p.mb_bowlerMoves || b.mi_viewTick >= 0 ||
        b.mb_done || (b.mb_stop && b.mf_shotStrength < 230.0f))
        return 0;
    const bool moving = !b.mb_ballStopped && !p.mb_held;
    const bool boundaryPossible = !p.mb_bowled && !p.mb_lbwOut && !g_liveBallReplay.mb_wicket;
    if (!moving && boundaryPossible && b.mf_distanceTravelled > 180.0f && !IsInsideBoundary(b.mf_ballX, b.mf_ballY))
        return 0;

    // The markers: who steps, whether someone holds the ball.
    QuietPath paths[MARKER_COUNT];
    int pathCount = 0;
    int lastFielderStep = -NEVER; // the last tick a fielder still steps
    int lastStep = -NEVER;        // the last tick anyone still steps
    const QuietPath* pathOf[MARKER_COUNT];
    bool holder = false;
    for (int i = SLOT_STRIKER; i <= SLOT_LAST_FIELDER; ++i) {
        CViewMarker& mk = markers[i];
        const int state = mk.mi_state;
        pathOf[i] = nullptr;
        if (i >= SLOT_BOWLER) {
            if (state == MARKER_HOLDING_BALL)
                holder = true;
            else if (state != MARKER_STANDING && state != MARKER_WALKING && state != MARKER_RUNNING)
                return 0;
        }
        if ((state == MARKER_WALKING || state == MARKER_RUNNING) && mk.mi_pathStep <= mk.mi_pathSteps) {
            QuietPath& path = paths[pathCount++];
            path.mk = &mk;
            path.step0 = mk.mi_pathStep;
            const int64_t left = static_cast<int64_t>(mk.mi_pathSteps) - mk.mi_pathStep;
            path.last = t0 + static_cast<int>(std::min<int64_t>(left, 2 * BALL_TICK_LIMIT));
            pathOf[i] = &path;
            lastStep = std::max(lastStep, path.last);
            if (i >= SLOT_BOWLER)
                lastFielderStep = std::max(lastFielderStep, path.last);
        }
    }
    // The holder waits for his throw; his first tick holding fixes it.
    if (holder && (!p.mb_held || p.mi_throwTick < 0 || t0 >= p.mi_throwTick))
        return 0;

    // Who could reach the ball, and the most the ball moves per tick.
    const float ballSpeed = b.mf_ballSpeed;
    const CScreenRay ray(p.mf_lineX, p.mf_lineY, b.mf_shotDirection);
    double slack = REACH_BOUND_SLACK;
    if (moving) {
        // The ball may not yet stand on its line (the tick after contact).
        float rx, ry;
        ray.At(b.mf_distanceTravelled, rx, ry);
        slack += std::max(std::fabs(static_cast<double>(rx) - ball.mf_x), std::fabs(static_cast<double>(ry) - ball.mf_y));
    }
    const double ballStep = moving ? std::fabs(static_cast<double>(ballSpeed)) + 1e-4 : 0.0;
    QuietReach reach[MARKER_COUNT];
    int reachCount = 0;
    for (int i = SLOT_BOWLER; i <= SLOT_LAST_FIELDER; ++i) {
        const CViewMarker& mk = markers[i];
        const bool running = mk.mi_state == MARKER_RUNNING;
        if (running ? p.mb_held : mk.mi_state == MARKER_HOLDING_BALL || i == SLOT_KEEPER)
            continue;
        QuietReach& r = reach[reachCount++];
        r.mk = &mk;
        r.path = pathOf[i];
        r.speed = ballStep;
        r.running = running;
        r.next = t0;
        if (r.path) {
            const int n = mk.mi_pathSteps;
            const double dx = std::fabs(static_cast<double>(mk.mf_targetX) - mk.mf_startX);
            const double dy = std::fabs(static_cast<double>(mk.mf_targetY) - mk.mf_startY);
            r.speed += n > 0 ? std::max(dx, dy) / n : std::max(dx, dy) + 1.0;
        }
    }

    const bool chaserAssigned = b.mb_chaserAssigned;
    const bool keeperMayWalk = p.mi_chaser != SLOT_KEEPER && markers[SLOT_KEEPER].mi_state != MARKER_WALKING &&
                               markers[SLOT_KEEPER].mi_state != MARKER_RUNNING;
    const bool bearingBack = b.mf_shotDirection > 165.0f && b.mf_shotDirection < 195.0f;
    const int contact = p.mi_contactTick;
    const int throwTick = p.mi_throwTick;
    const bool held = p.mb_held;
    const int runFrom = contact + RunDelay(m.mi_matchType) - 8;
    const float runSpeed = b.mf_runSpeed;
    // (The batsmen never run slower than MIN_RUN_SPEED; anything slower
    // could not run in the ball's time.)
    const int runTicks = runSpeed >= MIN_RUN_SPEED ? SetOffTicks(m, runSpeed) : NEVER;
    const float h = b.mf_shotHeight;
    const float carry = p.mf_carry;
    const float strength = b.mf_shotStrength;
    const bool stop = b.mb_stop;
    const bool stopped = b.mb_ballStopped;
    const bool runningA = b.mb_runningA;
    const bool runningB = b.mb_runningB;
    const bool running = runningA || runningB;
    const bool towardsBowlerA = b.mb_directionA != 0;
    const bool towardsBowlerB = b.mb_directionB == 0;

    float d = b.mf_distanceTravelled;
    float ballX = b.mf_ballX, ballY = b.mf_ballY;
    float bx = ball.mf_x, by = ball.mf_y, bz = ball.mf_z;
    int returnTick = p.mi_returnTick;
    bool touched = b.mb_touchedGround != 0;
    int contactValue = b.mi_contactTickValue;
    float posA = b.mf_positionA, posB = b.mf_positionB;
    int sinceContact = b.mi_ticksSinceContact;
    int nextReach = t0;
    int stillReturnTick = NEVER; // the return tick of a field come to rest
    int glideFrom = t0;
    // Up to this distance the moving ball stays inside the rope, with room
    // to spare for rounding (and so on the screen as well).
    float insideRope = 0.0f;
    if (moving) {
        float x0, y0, x1, y1;
        ray.At(0.0f, x0, y0);
        ray.At(1000.0f, x1, y1);
        const double ux = (static_cast<double>(x1) - x0) / 1000.0;
        const double uy = (static_cast<double>(y1) - y0) / 1000.0;
        const double ox = static_cast<double>(x0) - BOUNDARY_CENTRE_X;
        const double oy = static_cast<double>(y0) - BOUNDARY_CENTRE_Y;
        const double a = ux * ux + uy * uy;
        const double half = ox * ux + oy * uy;
        const double c = ox * ox + oy * oy - static_cast<double>(BOUNDARY_RADIUS_SQUARED);
        const double disc = half * half - a * c;
        if (c < 0.0 && disc > 0.0 && a > 0.0)
            insideRope = static_cast<float>(std::max(0.0, (std::sqrt(disc) - half) / a - 0.5));
    }

    int t = t0;
    for (;; ++t) {
        // The loop top: the tick limit, and the settled checks every 16
        // ticks (a field that has come to rest is jumped over below, as
        // those checks would).
        if (t > BALL_TICK_LIMIT)
            break;
        const bool still = !moving && !running && t > lastStep;
        if (t != t0 && (t & 15) == 0 && !moving && !running && t > lastFielderStep && !still)
            break;

        // A glide over the ticks in which nothing can happen but the ball
        // or a batsman passing a mark: the bounds below rule everything else
        // out, so only those two are moved on tick by tick and the rest is
        // worked out once for the last tick.
        if (!still && t >= glideFrom) {
            int top = -1; // the last path in marker order still stepping: it sets the return tick
            for (int j = pathCount - 1; j >= 0; --j)
                if (t <= paths[j].last) {
                    top = j;
                    break;
                }
            int horizon = BALL_TICK_LIMIT + 1 - t;
            if (top >= 0)
                horizon = std::min(horizon, paths[top].last + 1 - t);
            if (!moving && !running)
                horizon = std::min(horizon, std::min(lastFielderStep, lastStep) + 1 - t);
            if (holder)
                horizon = std::min(horizon, throwTick - t);
            if ((!chaserAssigned && d > 40.0f) || (keeperMayWalk && d > 50.0f) || (moving && !(ballSpeed > 0.0f)))
                horizon = 0;
            float dLimit = insideRope; // the ball glides while it stays at or below
            float dBelow = 1e30f;      // and below this
            bool rtFollows = holder;   // the return tick is the tick itself
            bool rtFromDistance = false;
            if (moving) {
                if (keeperMayWalk)
                    dLimit = std::min(dLimit, 50.0f);
                dLimit = std::min(dLimit, strength);
                if (h > 0.0f) {
                    if (d < carry)
                        dBelow = carry;
                    else if (!touched)
                        horizon = 0;
                }
                if (bearingBack && d < 50.0f) {
                    dBelow = std::min(dBelow, 50.0f);
                    rtFollows = true;
                }
                // Before the chase the return tick follows the distance
                // from 20 on, and the chase starts once it passes 40.
                if (!chaserAssigned) {
                    rtFromDistance = d > 20.0f;
                    dLimit = std::min(dLimit, rtFromDistance ? 40.0f : 20.0f);
                }
            }
            const int rtKept = top >= 0 ? paths[top].last - 1 : returnTick;
            const bool mayRun = !stop && !running && !stopped;
            if (mayRun && !rtFromDistance && !rtFollows && t + runTicks < rtKept)
                horizon = std::min(horizon, runFrom + 1 - t); // a run could start after runFrom
            const bool runEachTick = mayRun && rtFromDistance;
            if (horizon > 1 && nextReach - t < horizon) {
                nextReach = NEVER;
                for (int k = 0; k < reachCount; ++k) {
                    QuietReach& r = reach[k];
                    float dx, dy;
                    if (r.next <= t)
                        WithinReachAt(r, t, t0, bx, by, slack, dx, dy); // within reach: left due now
                    nextReach = std::min(nextReach, r.next);
                }
                horizon = std::min(horizon, nextReach - t);
            }

            int k = 0;
            if (horizon > 1) {
                float dd = d, pa = posA, pb = posB;
                if (!moving && !running) {
                    k = horizon;
                } else if (moving && !running && !runEachTick) {
                    // The usual glide: the ball alone, up to a mark.
                    const float dMost = std::min(dLimit, std::nextafter(dBelow, 0.0f));
                    for (; k < horizon; ++k) {
                        const float dn = dd + ballSpeed;
                        if (dn > dMost)
                            break;
                        dd = dn;
                    }
                }
                for (; k < horizon; ++k) {
                    float dn = dd, na = pa, nb = pb;
                    if (moving) {
                        dn = dd + ballSpeed;
                        if (dn > dLimit || dn >= dBelow)
                            break;
                        if (runEachTick && runFrom < t + k && runTicks < ReturnTicksFromDistance(dn))
                            break;
                    }
                    if ((runningA && StepBatsman(na, towardsBowlerA, runSpeed)) ||
                        (runningB && StepBatsman(nb, towardsBowlerB, runSpeed)))
                        break; // he reaches his ground
                    dd = dn;
                    pa = na;
                    pb = nb;
                }
                if (k > 0) {
                    if (moving) {
                        d = dd;
                        ray.At(d, ballX, ballY);
                        bx = ballX;
                        by = ballY;
                        if (h > 0.0f) {
                            const float deg = carry > 0.0f ? std::min(100.0f / carry * d * 1.8f, 180.0f) : 180.0f;
                            bz = h * SineOfDegrees(static_cast<int>(deg));
                            if (d >= carry)
                                contactValue = contact + sinceContact + k - 1;
                        } else {
                            touched = true;
                            bz = 0.0f;
                        }
                    }
                    posA = pa;
                    posB = pb;
                    returnTick = rtFromDistance ? t + k - 1 + ReturnTicksFromDistance(d)
                                 : rtFollows        ? t + k - 1
                                                    : rtKept;
                    sinceContact += k;
                    t += k - 1; // and the loop's step
                    continue;
                }
            }
            glideFrom = t + 2;
        }

        // The fielders: their paths, the chase, the keeper's walk, the ball
        // within anyone's reach, the holder's wait.
        if (!chaserAssigned && t - contact > 10 && d > 40.0f)
            break;
        if (keeperMayWalk && d > 50.0f)
            break;
        int rt = returnTick;
        for (int j = pathCount - 1; j >= 0; --j)
            if (t <= paths[j].last) {
                rt = paths[j].last - 1; // now + steps - step, the same every tick
                break;
            }
        const bool reachable = bz <= FIELDER_REACH_HEIGHT;
        if (reachable || held) {
            if (holder) {
                if (t >= throwTick)
                    break;
                rt = t;
            }
            if (reachable && (t >= nextReach || still)) {
                bool reaches = false;
                nextReach = NEVER;
                for (int k = 0; k < reachCount; ++k) {
                    QuietReach& r = reach[k];
                    float dx, dy;
                    if ((t >= r.next || still) && WithinReachAt(r, t, t0, bx, by, slack, dx, dy)) {
                        if (ActsOnBall(r, dx, dy, bz, touched)) {
                            reaches = true;
                            break;
                        }
                        // Near but doing nothing: while neither he nor the
                        // ball moves, that stays so.
                        r.next = !moving && (!r.path || t > r.path->last) ? NEVER : t + 1;
                    }
                    nextReach = std::min(nextReach, r.next);
                }
                if (reaches)
                    break;
            }
        }

        if (still) {
            stillReturnTick = rt;
            break;
        }

        // The ball.
        float dNew = d, xNew = ballX, yNew = ballY, zNew = bz;
        bool touchedNew = touched;
        int contactNew = contactValue;
        if (moving) {
            dNew = d + ballSpeed;
            if (dNew < 50.0f && bearingBack)
                rt = t;
            ray.At(dNew, xNew, yNew);
            if (!(xNew > 0.0f && xNew < 788.0f && yNew > 0.0f && yNew < 788.0f))
                break;
            if (!chaserAssigned && dNew > 20.0f)
                rt = t + ReturnTicksFromDistance(dNew);
            if (h > 0.0f) {
                const float deg = carry > 0.0f ? std::min(100.0f / carry * dNew * 1.8f, 180.0f) : 180.0f;
                zNew = h * SineOfDegrees(static_cast<int>(deg));
                if (dNew >= carry) {
                    contactNew = contact + sinceContact;
                    if (dNew <= 260.0f || IsInsideBoundary(xNew, yNew))
                        touchedNew = true;
                }
            } else {
                touchedNew = true;
                zNew = 0.0f;
            }
            if (dNew > strength)
                break; // it stops
            if (boundaryPossible && dNew > 180.0f && !IsInsideBoundary(xNew, yNew))
                break; // over the rope
        }

        // The batsmen: a run that could start, a batsman reaching his ground.
        if (!stop && !running && !stopped && t + runTicks < rt && runFrom < t)
            break;
        float posANew = posA, posBNew = posB;
        if ((runningA && StepBatsman(posANew, towardsBowlerA, runSpeed)) ||
            (runningB && StepBatsman(posBNew, towardsBowlerB, runSpeed)))
            break;

        // Nothing else happens this tick.
        d = dNew;
        ballX = bx = xNew;
        ballY = by = yNew;
        bz = zNew;
        touched = touchedNew;
        contactValue = contactNew;
        returnTick = rt;
        posA = posANew;
        posB = posBNew;
        ++sinceContact;
    }

    // A field come to rest at tick t: nothing moves and nobody can reach
    // the ball, so every tick from here is tick t, up to the tick limit, the
    // throw or the chase. Played on to the first settled check, where the
    // full ticks would look whether the ball has settled.
    const bool still = stillReturnTick != NEVER;
    int end = BALL_TICK_LIMIT + 1;
    int check = 0;
    if (still) {
        if (holder)
            end = std::min(end, throwTick);
        if (!chaserAssigned && d > 40.0f)
            end = std::min(end, contact + 11);
        check = t != t0 && (t & 15) == 0 ? t : (t | 15) + 1;
        const int upTo = std::min(check, end);
        if (upTo > t) {
            returnTick = holder ? upTo - 1 : stillReturnTick;
            sinceContact += upTo - t;
            t = upTo;
        }
    }

    const int ticks = t - t0;
    if (ticks == 0)
        return 0;
    b.mi_viewTickNow = t;
    b.mi_ticksSinceContact = sinceContact;
    p.mi_returnTick = returnTick;
    if (moving) {
        b.mf_distanceTravelled = d;
        b.mf_ballX = ballX;
        b.mf_ballY = ballY;
        ball.mf_x = bx;
        ball.mf_y = by;
        ball.mf_z = bz;
        b.mb_touchedGround = touched ? 1 : 0;
        b.mi_contactTickValue = contactValue;
    }
    for (int j = 0; j < pathCount; ++j) {
        QuietPath& path = paths[j];
        const int steps = std::min(t - 1, path.last) - t0 + 1;
        if (steps <= 0)
            continue;
        path.mk->mi_pathStep = path.step0 + steps;
        PathPoint(*path.mk, path.mk->mi_pathStep, path.mk->mf_x, path.mk->mf_y);
    }
    if (runningA) {
        b.mf_positionA = posA;
        markers[SLOT_STRIKER].mf_x = BATSMAN_A_X;
        markers[SLOT_STRIKER].mf_y = BATSMAN_BASE_Y + posA;
    }
    if (runningB) {
        b.mf_positionB = posB;
        markers[SLOT_NON_STRIKER].mf_x = BATSMAN_B_X;
        markers[SLOT_NON_STRIKER].mf_y = BATSMAN_BASE_Y + posB;
    }
    // The running decision's number, drawn every tick and never used.
    if (!stop)
        GameRandSkip(static_cast<uint32_t>(ticks));
    if (!still || check >= end)
        return ticks;

    // At the check the full ticks would jump when the ball has settled (and
    // leave its done flag as it is): the loop does that. Otherwise the check
    // finds the same at every later one while nothing moves, and the ticks
    // run on to the end of the rest.
    if (SettledUntil(m) >= t || HeldUntil(m) > t)
        return ticks;
    const int rest = end - t;
    b.mi_viewTickNow = end;
    b.mi_ticksSinceContact += rest;
    p.mi_returnTick = holder ? end - 1 : stillReturnTick;
    if (!stop)
        GameRandSkip(static_cast<uint32_t>(rest));
    return end - t0;
}

} // namespace

bool g_skipSettledBalls = true;
bool g_skipQuietTicks = true;

void SettleBallResult(CMatch& m)
{
    if (m.IsWatched())
        g_ballInPlay.mb_resultDue = 1;
    else
        m.m_ball.mb_done = 1;
}

namespace {

// The watched ball's result at the end of an unwatched ball (once a ball).
void KeepBallResult(CMatch& m)
{
    CBallInPlay& p = g_ballInPlay;
    if (p.mb_resultKept)
        return;
    const CBallWork& b = m.m_ball;
    CKeptBallResult& k = p.m_kept;
    k.mi_randState = GameRandState();
    k.mi_outcome = b.mi_outcome;
    k.mi_runsA = b.mi_runsA;
    k.mi_runsB = b.mi_runsB;
    k.mf_ballX = b.mf_ballX;
    k.mf_ballY = b.mf_ballY;
    k.mb_touchedGround = b.mb_touchedGround;
    k.mb_struck = p.mb_struck;
    k.mb_caught = p.mb_caught;
    k.mb_six = p.mb_six;
    k.mi_fielder = p.mi_fielder;
    p.mb_resultKept = 1;
}

// The watched ball's replay is over: its result and the generator go back
// to where the unwatched ball would have left them.
void RestoreBallResult(CMatch& m)
{
    CBallInPlay& p = g_ballInPlay;
    if (!p.mb_resultKept)
        return;
    CBallWork& b = m.m_ball;
    const CKeptBallResult& k = p.m_kept;
    GameRandSetState(k.mi_randState);
    b.mi_outcome = k.mi_outcome;
    b.mi_runsA = k.mi_runsA;
    b.mi_runsB = k.mi_runsB;
    b.mf_ballX = k.mf_ballX;
    b.mf_ballY = k.mf_ballY;
    b.mb_touchedGround = k.mb_touchedGround;
    p.mb_struck = k.mb_struck;
    p.mb_caught = k.mb_caught;
    p.mb_six = k.mb_six;
    p.mi_fielder = k.mi_fielder;
    p.mb_resultKept = 0;
}

} // namespace

void CMatch::PlayFieldAndRun()
{
    CBallWork& b = m_ball;
    CBallInPlay& p = g_ballInPlay;
    const bool watched = IsWatched();

    // A ball settled by the response ends here unwatched; the watched match
    // plays it on only to show it.
    p.mb_resultDue = 0;
    p.mb_resultKept = 0;
    if (watched && p.mb_ballDecided)
        KeepBallResult(*this);

    SetUpBallInPlay(*this);
    b.mf_runSpeed = ComputeRunSpeed(*this);

    // A huge hit: the batsmen either watch it go or jog.
    p.mb_massive = (p.mf_carry > 280.0f && b.mf_shotHeight > 50.0f) ? 1 : 0;
    if (p.mb_massive) {
        if (GameRand() % 8 < 3)
            b.mb_stop = 1;
        else
            b.mf_runSpeed = MIN_RUN_SPEED;
        if (watched)
            PostViewText("Wow! Massive shot, that's going all the way!....", p.mi_contactTick + 100,
                         p.mi_contactTick + 100, COLOUR_TEXT_PLAIN);
    }

    // Only the watched match plays the delivery from the start for its replay.
    if (watched) {
        b.mi_viewTickNow = 0;
    } else {
        b.mi_viewTickNow = p.mi_contactTick - 2;
        b.mi_phase = 3;
    }

    for (;;) {
        const int now = b.mi_viewTickNow;
        if ((b.mi_runsA >= 4 && b.mi_runsB >= 4) || now > BALL_TICK_LIMIT || (b.mi_viewTick >= 0 && now > b.mi_viewTick))
            b.mb_done = 1;
        if (b.mb_done)
            break;
        // A settled ball stays settled, so looking every 16 ticks is enough.
        if (!watched && g_skipSettledBalls && (now & 15) == 0) {
            const int last = SettledUntil(*this);
            if (last >= now) {
                // The rest of the ball would only spend ticks: jump to its
                // end with the generator where those ticks would have left it.
                const int remaining = last + 1 - now;
                if (!b.mb_stop)
                    GameRandSkip(static_cast<uint32_t>(remaining));
                b.mi_viewTickNow += remaining;
                b.mi_ticksSinceContact += remaining;
                break;
            }
            const int throwTick = HeldUntil(*this);
            if (throwTick > now) {
                // The same while the fielder holds the ball: on to his throw.
                const int skipped = throwTick - now;
                if (!b.mb_stop)
                    GameRandSkip(static_cast<uint32_t>(skipped));
                b.mi_viewTickNow = throwTick;
                b.mi_ticksSinceContact += skipped;
                p.mi_returnTick = throwTick - 1;
                continue;
            }
        }
        if (!watched && g_skipSettledBalls && g_skipQuietTicks && SkipQuietTicks(*this) > 0)
            continue;
        MoveFielders();
        MoveBall();
        RunBetweenWickets();
        AdvancePhase();
        if (watched) {
            PostCrowdSounds();
            RecordSamples();
        }
        if (b.mb_stop && b.mf_shotStrength < 230.0f)
            SettleBallResult(*this);
        ++b.mi_viewTickNow;
        ++b.mi_ticksSinceContact;
        if (p.mb_resultDue)
            KeepBallResult(*this);
    }

    // The result of the ball.
    if (watched)
        RestoreBallResult(*this);
    if (g_liveBallReplay.mv_samples.empty())
        b.mi_viewTick = 0;
    b.mi_runs = std::max(0, std::min(b.mi_runsA, b.mi_runsB));
    if (!IsInsideBoundary(b.mf_ballX, b.mf_ballY) && p.mb_struck && !p.mb_caught)
        b.mi_runs = (!b.mb_touchedGround || p.mb_six) ? 6 : 4;
    if (p.mb_caught)
        b.mi_runs = 0;
    if (watched && b.mi_runs > 0)
        PostViewEvent(VIEW_FLAG_MOMENT, -1, -1, -1, -1, 0, b.mi_lastRunTick, b.mi_lastRunTick, 0);
}

void CMatch::AdvancePhase()
{
    CBallWork& b = m_ball;
    const int now = b.mi_viewTickNow;
    if (b.mi_phase == 1 && now >= b.mi_runUpTick)
        b.mi_phase = 2;
    else if (b.mi_phase == 2 && now >= b.mi_releaseTick)
        b.mi_phase = 3;
    else if (b.mi_phase == 3 && now >= g_ballInPlay.mi_contactTick)
        b.mi_phase = 4;
}

void CMatch::MoveBall()
{
    CBallWork& b = m_ball;
    CBallInPlay& p = g_ballInPlay;
    CViewMarker& ball = g_viewScene.m_markers[SLOT_BALL];
    const int now = b.mi_viewTickNow;
    const int contact = p.mi_contactTick;

    if (b.mi_phase < 3) {
        ball.mf_x = -1.0f;
        ball.mf_y = -1.0f;
        ball.mf_z = 0.0f;
        return;
    }

    if (b.mi_phase == 3) {
        if (now < b.mi_bounceTick) {
            const int span = b.mi_bounceTick - b.mi_releaseTick;
            const float t = span > 0 ? static_cast<float>(now - b.mi_releaseTick) / static_cast<float>(span) : 1.0f;
            ball.mf_x = b.mf_releaseX + t * (b.mf_bounceX - b.mf_releaseX);
            ball.mf_y = b.mf_releaseY + t * (b.mf_bounceY - b.mf_releaseY);
            const int deg = std::clamp(static_cast<int>(std::min(100.0f * t + 80.0f, 180.0f)), 0, 360);
            ball.mf_z = 6.0f * g_sinTable[deg];
        } else {
            const int span = contact - b.mi_bounceTick;
            const float t = span > 0 ? static_cast<float>(now - b.mi_bounceTick) / static_cast<float>(span) : 1.0f;
            ball.mf_x = b.mf_bounceX + t * (p.mf_lineX - b.mf_bounceX);
            ball.mf_y = b.mf_bounceY + t * (p.mf_lineY - b.mf_bounceY);
            const int deg = std::clamp(static_cast<int>(std::min(60.0f * t, 60.0f)), 0, 360);
            ball.mf_z = 5.0f * g_sinTable[deg];
        }
        return;
    }

    // Phase 4: after contact.
    if (p.mb_throughToKeeper) {
        p.mi_returnTick = now;
        SettleBallResult(*this);
        if (!IsWatched())
            return;
        const int take = p.mi_keeperTakeTick;
        if (now < take) {
            const int span = take - contact;
            const float t = span > 0 ? static_cast<float>(now - contact) / static_cast<float>(span) : 1.0f;
            ball.mf_x = p.mf_lineX + t * (static_cast<float>(p.mi_keeperTakeX) - p.mf_lineX);
            ball.mf_y = p.mf_lineY + t * (g_viewScene.m_markers[SLOT_KEEPER].mf_y - p.mf_lineY);
        } else {
            ball.mf_x = static_cast<float>(p.mi_keeperTakeX);
            ball.mf_y = g_viewScene.m_markers[SLOT_KEEPER].mf_y;
            b.mi_viewTick = take + 125;
        }
    } else if (!b.mb_ballStopped && !p.mb_held && p.mb_struck) {
        float& d = b.mf_distanceTravelled;
        const float bearing = b.mf_shotDirection;
        d += b.mf_ballSpeed;
        if (d < 50.0f && bearing > 165.0f && bearing < 195.0f)
            p.mi_returnTick = now;
        float x, y;
        PolarToScreen(p.mf_lineX, p.mf_lineY, bearing, d, x, y);
        if (x > 0.0f && x < 788.0f && y > 0.0f && y < 788.0f) {
            b.mf_ballX = ball.mf_x = x;
            b.mf_ballY = ball.mf_y = y;
        }
        if (!b.mb_chaserAssigned && d > 20.0f)
            p.mi_returnTick = now + ReturnTicksFromDistance(d);
        const float h = b.mf_shotHeight;
        if (h > 0.0f) {
            const float carry = p.mf_carry;
            const float deg = carry > 0.0f ? std::min(100.0f / carry * d * 1.8f, 180.0f) : 180.0f;
            ball.mf_z = h * SineOfDegrees(static_cast<int>(deg));
            if (d >= carry) {
                b.mi_contactTickValue = contact + b.mi_ticksSinceContact;
                if (d <= 260.0f || IsInsideBoundary(b.mf_ballX, b.mf_ballY))
                    b.mb_touchedGround = 1;
            }
        } else {
            b.mb_touchedGround = 1;
            ball.mf_z = 0.0f; // along the ground
        }
        if (d > b.mf_shotStrength) {
            d = b.mf_shotStrength;
            b.mb_ballStopped = 1;
            b.mf_ballSpeed = 0.0f;
        }
    }

    if (p.mb_throwing)
        MoveThrow(*this, ball);

    // Over the boundary.
    if (b.mi_viewTick < 0 && b.mf_distanceTravelled > 180.0f && !p.mb_bowled && !p.mb_lbwOut &&
        !g_liveBallReplay.mb_wicket && !IsInsideBoundary(b.mf_ballX, b.mf_ballY)) {
        b.mi_viewTick = now + 125;
        if (ball.mf_z > 0.0f && !b.mb_touchedGround) {
            p.mb_six = 1;
            PostViewText("SIX!!!", now, now, COLOUR_TEXT_BOUNDARY);
        } else {
            PostViewText("FOUR!", now, now, COLOUR_TEXT_BOUNDARY);
        }
        b.mi_lastRunTick = now + 5;
        SettleBallResult(*this);
    }
}

bool CMatch::DecideToRun()
{
    CBallWork& b = m_ball;
    const CBallInPlay& p = g_ballInPlay;
    const int now = b.mi_viewTickNow;
    if (b.mb_ballStopped || b.mb_runningA || b.mb_runningB || p.mb_throwing)
        return false;
    if (now + SetOffTicks(*this, b.mf_runSpeed) >= p.mi_returnTick)
        return false;
    if (IsWatched() && !p.mb_massive) {
        const int r = ViewRand() % 30;
        const int sound = r < 10 ? 141 : r < 20 ? 142 : 143;
        const int at = now - CallLead(mi_matchType);
        PostViewEvent(sound, -1, -1, -1, -1, 0, at, at, 0);
    }
    return true;
}

void CMatch::RunBetweenWickets()
{
    CBallWork& b = m_ball;
    CBallInPlay& p = g_ballInPlay;
    if (b.mi_phase != 4)
        return;
    const int now = b.mi_viewTickNow;

    if (!b.mb_stop) {
        const int k = GameRand() % 16;
        if (p.mi_contactTick + RunDelay(mi_matchType) + k - 8 < now && DecideToRun()) {
            b.mb_runningA = 1;
            b.mb_runningB = 1;
            b.mi_runStartTickA = now;
            b.mi_runStartTickB = now;
        }
    }

    CViewMarker* markers = g_viewScene.m_markers;
    if (b.mb_runningA) {
        const bool reached = StepBatsman(b.mf_positionA, b.mb_directionA != 0, b.mf_runSpeed);
        markers[SLOT_STRIKER].mf_x = BATSMAN_A_X;
        markers[SLOT_STRIKER].mf_y = BATSMAN_BASE_Y + b.mf_positionA;
        if (reached) {
            ++b.mi_runsA;
            b.mi_lastRunTick = now;
            if (b.mb_stop) {
                b.mb_runningA = 0;
            } else if (now + RunTicks(b.mf_runSpeed) > p.mi_returnTick) {
                b.mb_runningA = 0;
                b.mb_stop = 1;
            } else {
                b.mb_directionA = b.mb_directionA ? 0 : 1;
                b.mi_runStartTickA = now;
                b.mf_runSpeed = std::max(b.mf_runSpeed - 0.03f, MIN_RUN_SPEED);
            }
        }
    }
    if (b.mb_runningB) {
        // Batsman B's direction 1 is towards the striker's end.
        const bool reached = StepBatsman(b.mf_positionB, b.mb_directionB == 0, b.mf_runSpeed);
        markers[SLOT_NON_STRIKER].mf_x = BATSMAN_B_X;
        markers[SLOT_NON_STRIKER].mf_y = BATSMAN_BASE_Y + b.mf_positionB;
        if (reached) {
            ++b.mi_runsB;
            if (b.mf_positionB <= 0.0f)
                b.mi_lastRunTick = now;
            if (b.mb_stop) {
                b.mb_runningB = 0;
            } else {
                b.mb_directionB = b.mb_directionB ? 0 : 1;
                b.mi_runStartTickB = now;
            }
        }
    }
}

void CMatch::PostCrowdSounds()
{
    if (!IsWatched())
        return;
    const CBallWork& b = m_ball;
    CBallInPlay& p = g_ballInPlay;
    const int now = b.mi_viewTickNow;
    if (now == 1)
        PostViewEvent(154, -1, -1, -1, -1, 0, now, now, 0);
    if (p.mb_crowdSoundPosted || now <= p.mi_contactTick + 15)
        return;
    const bool running = b.mb_runningA || b.mb_runningB;
    if ((b.mf_shotStrength > 90.0f && running) || (p.mb_massive && now > p.mi_contactTick + 140)) {
        PostViewEvent(170, -1, -1, -1, -1, 0, now, now, 0);
        PostViewEvent(171, -1, -1, -1, -1, 0, now + 30, now + 30, 0);
        p.mb_crowdSoundPosted = 1;
    }
}

namespace {

// Whether a marker stands anywhere else than at his last sample, comparing
// x, y and z as floats (a coordinate that is not a number always differs).
// The three coordinates and the three of the last sample lie side by side,
// so four-wide compares take all three at once.
bool Moved(const CViewMarker& mk)
{
#if defined(__SSE2__)
    static_assert(offsetof(CViewMarker, mf_y) == offsetof(CViewMarker, mf_x) + sizeof(float) &&
                  offsetof(CViewMarker, mf_z) == offsetof(CViewMarker, mf_x) + 2 * sizeof(float) &&
                  offsetof(CViewMarker, mf_prevX) == offsetof(CViewMarker, mf_x) + 3 * sizeof(float) &&
                  offsetof(CViewMarker, mf_prevY) == offsetof(CViewMarker, mf_prevX) + sizeof(float) &&
                  offsetof(CViewMarker, mf_prevZ) == offsetof(CViewMarker, mf_prevX) + 2 * sizeof(float) &&
                  offsetof(CViewMarker, mf_targetX) == offsetof(CViewMarker, mf_prevX) + 3 * sizeof(float),
                  "a marker's point and last sample lie side by side");
    const __m128 now = _mm_loadu_ps(&mk.mf_x);      // x, y, z, (last x)
    const __m128 last = _mm_loadu_ps(&mk.mf_prevX); // last x, y, z, (target x)
    return (_mm_movemask_ps(_mm_cmpneq_ps(now, last)) & 7) != 0;
#else
    return mk.mf_x != mk.mf_prevX || mk.mf_y != mk.mf_prevY || mk.mf_z != mk.mf_prevZ;
#endif
}

} // namespace

void CMatch::RecordSamples()
{
    if (!IsWatched())
        return;
    const int now = m_ball.mi_viewTickNow;
    std::vector<CReplaySample>& samples = g_liveBallReplay.mv_samples;
    // Which markers moved, all looked at before any is recorded (recording
    // one touches no other); then the moved ones in slot order.
    uint32_t moved = 0;
    for (int i = 0; i < SLOT_UMPIRE_SQUARE_LEG; ++i)
        moved |= static_cast<uint32_t>(Moved(g_viewScene.m_markers[i])) << i;
    for (; moved != 0; moved &= moved - 1) {
        const int i = std::countr_zero(moved);
        CViewMarker& mk = g_viewScene.m_markers[i];
        CReplaySample s;
        s.mi_slot = i;
        s.mi_tick = now;
        s.mf_x = mk.mf_x;
        s.mf_y = mk.mf_y;
        s.mf_z = mk.mf_z;
        samples.push_back(s);
        mk.mf_prevX = mk.mf_x;
        mk.mf_prevY = mk.mf_y;
        mk.mf_prevZ = mk.mf_z;
    }
}
