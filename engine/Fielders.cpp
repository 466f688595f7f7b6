// The fielding side in the ball in play: interception plans at the moment of
// contact, the chase, pick-ups, catches and their comments, the throw back
// and the walking of markers.
//
// Every match moves the markers of the scene; only the watched match formats
// texts, posts events or draws the random numbers that choose them. Nothing
// here allocates per tick.
#include "engine/Fielders.h"

#include "engine/BallInPlay.h"
#include "engine/Match.h"
#include "engine/ViewScene.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr int SOUND_CAUGHT = 158;
constexpr int SOUND_DROPPED = 153;

// Where the ball is expected back: the middle of the pitch.
constexpr float RETURN_POINT_X = 392.0f;
constexpr float RETURN_POINT_Y = 274.0f;

// Batsmen walk off to this point.
constexpr float PAVILION_X = 100.0f;
constexpr float PAVILION_Y = 200.0f;

// A fielder this close to the ball (squared) reaches it; the ball must be no
// higher than this.
constexpr float REACH_SQUARED = FIELDER_REACH_SQUARED;
constexpr float REACH = FIELDER_REACH;
constexpr float REACH_HEIGHT = FIELDER_REACH_HEIGHT;

constexpr int CELEBRATION_TICKS = 200;
constexpr int HOLD_BEFORE_THROW = 95;
constexpr int NO_BATSMAN = 9999;

// An intercept or stopping point in the middle of the field: the batsmen
// cannot run while the ball is fielded there.
bool IsNearPitch(float x, float y) { return x >= 295.0f && x < 383.0f && y >= 250.0f && y < 300.0f; }

// Sends the marker along a straight path of n steps from where he stands.
void StartPath(CViewMarker& mk, int state, float targetX, float targetY, int steps)
{
    mk.mi_state = state;
    mk.mf_startX = mk.mf_x;
    mk.mf_startY = mk.mf_y;
    mk.mf_targetX = targetX;
    mk.mf_targetY = targetY;
    mk.mi_pathStep = 0;
    mk.mi_pathSteps = steps;
}

// A number of path steps from a float count, truncated; a count beyond any
// ball's length (from a ball speed near 0) is held there.
int StepsOf(float count)
{
    constexpr float MOST = static_cast<float>(BALL_TICK_LIMIT) * 4.0f;
    if (!(count < MOST))
        return static_cast<int>(MOST);
    return count > -MOST ? static_cast<int>(count) : -static_cast<int>(MOST);
}

// A tick count or a tick from a float, truncated. A marker placed far off
// the field (a fielding position from a damaged record) gives distances no
// ball ever needs: they are held to a hundred million ticks either way, and
// a value that is not a number counts as 0, so that the conversion is
// always defined and sums of a few such counts stay in the int range.
int TicksOf(float value)
{
    constexpr float MOST = 1.0e8f;
    if (!(value == value))
        return 0;
    return static_cast<int>(std::clamp(value, -MOST, MOST));
}

// A walk at the pace every walking marker uses: 5 ticks per unit, plus 2.
void StartWalk(CViewMarker& mk, float targetX, float targetY)
{
    const float distance = FastDistance(mk.mf_x, mk.mf_y, targetX, targetY);
    StartPath(mk, MARKER_WALKING, targetX, targetY, TicksOf(5.0f * distance + 2.0f));
}

// The point `fraction` of the way from (x0, y0) to (x1, y1).
void Between(float x0, float y0, float x1, float y1, float fraction, float& x, float& y)
{
    x = x0 + fraction * (x1 - x0);
    y = y0 + fraction * (y1 - y0);
}

// One step along the path of every walking or running marker; the return
// tick follows the marker's remaining steps.
void StepPaths(int now)
{
    CViewMarker* markers = g_viewScene.m_markers;
    for (int i = SLOT_STRIKER; i <= SLOT_LAST_FIELDER; ++i) {
        CViewMarker& mk = markers[i];
        if (mk.mi_state != MARKER_WALKING && mk.mi_state != MARKER_RUNNING)
            continue;
        const int n = mk.mi_pathSteps;
        if (mk.mi_pathStep > n)
            continue;
        const int k = ++mk.mi_pathStep;
        const float fraction = n > 0 ? static_cast<float>(k) / static_cast<float>(n) : 1.0f;
        Between(mk.mf_startX, mk.mf_startY, mk.mf_targetX, mk.mf_targetY, fraction, mk.mf_x, mk.mf_y);
        g_ballInPlay.mi_returnTick = now + n - k;
    }
}

// The bowler's run-up (phase 2) and follow-through (phase 3).
void MoveBowlerInDelivery(CMatch& m)
{
    const CBallWork& b = m.m_ball;
    CViewMarker& bowler = g_viewScene.m_markers[SLOT_BOWLER];
    const int now = b.mi_viewTickNow;
    if (b.mi_phase == 2) {
        const int span = b.mi_releaseTick - b.mi_runUpTick;
        const float fraction = static_cast<float>(now - b.mi_runUpTick) / static_cast<float>(span < 1 ? 1 : span);
        Between(b.mf_followStartX, b.mf_followStartY, b.mf_releaseX, b.mf_releaseY, fraction, bowler.mf_x,
                bowler.mf_y);
    } else if (b.mi_phase == 3) {
        const int length = b.mi_followThroughTicks;
        float fraction = length > 0 ? static_cast<float>(now - b.mi_releaseTick) / static_cast<float>(length) : 1.0f;
        if (fraction > 1.0f)
            fraction = 1.0f; // the follow-through is over: he stays at its end
        Between(b.mf_releaseX, b.mf_releaseY, b.mf_followEndX, b.mf_followEndY, fraction, bowler.mf_x, bowler.mf_y);
    }
}

// Whether the fielder at (x, y) has any chance of cutting off a ball struck
// on `bearing`: the far side of the field is left alone.
bool TakesPart(float bearing, float x, float y)
{
    if (bearing > 190.0f && x > 410.0f)
        return false;
    if (bearing < 170.0f && x < 374.0f)
        return false;
    if (bearing > 120.0f && bearing < 250.0f && y < 245.0f)
        return false;
    if ((bearing < 90.0f || bearing > 270.0f) && y > 285.0f)
        return false;
    return true;
}

// At the moment of contact every fielder in the ball's half of the field
// works out where he could cut it off; the quickest there becomes the chaser.
void PlanInterceptions(CMatch& m)
{
    CBallWork& b = m.m_ball;
    CBallInPlay& p = g_ballInPlay;
    CViewMarker* markers = g_viewScene.m_markers;
    const float full = b.mf_shotStrength;
    if (!(full >= 35.0f) || b.mi_shot == SHOT_FORWARD_DEFENCE || b.mi_shot == SHOT_BACK_DEFENCE)
        return;

    const int now = b.mi_viewTickNow;
    const float bearing = b.mf_shotDirection;
    const float cx = p.mf_lineX;
    const float cy = p.mf_lineY;

    for (int i = SLOT_BOWLER; i <= SLOT_LAST_FIELDER; ++i) {
        CViewMarker& mk = markers[i];
        if (!TakesPart(bearing, mk.mf_x, mk.mf_y))
            continue;

        CInterceptProblem q;
        q.mf_startX = cx;
        q.mf_startY = cy;
        q.mf_bearing = bearing;
        q.mf_speed = 10.0f * b.mf_ballSpeed;
        q.mf_carry = p.mf_carry;
        q.mf_fielderX = mk.mf_x;
        q.mf_fielderY = mk.mf_y;
        q.mi_marker = i;
        SolveIntercept(q, INTERCEPT_SMALLER_ROOT);
        if (q.mi_state != INTERCEPT_FOUND || q.mf_time <= 160.0f) {
            mk.mi_state = MARKER_STANDING;
            continue;
        }
        const bool isBowler = i == SLOT_BOWLER;
        if (isBowler && !(q.mf_pointY < 350.0f))
            continue;

        float t = q.mf_time;
        const int chaser = p.mi_chaser;
        const bool nobodyChasing = chaser < 0 || chaser >= MARKER_COUNT;
        if (!nobodyChasing && !(static_cast<float>(markers[chaser].mi_pathSteps) > t * 0.125f))
            continue;

        p.mi_chaser = i;
        StartPath(mk, MARKER_RUNNING, q.mf_pointX, q.mf_pointY, StepsOf(t * 0.125f));

        // The bowler coming back down the pitch takes far longer to get the
        // ball back to the stumps than his run suggests.
        if (isBowler && q.mf_pointY > 255.0f && q.mf_pointY < 280.0f && q.mf_pointX > 375.0f && q.mf_pointX < 415.0f)
            t *= 7.0f;

        // Beyond where the ball stops it cannot be met; too near the rope he
        // waits inside it.
        float ix = q.mf_pointX;
        float iy = q.mf_pointY;
        if (DistanceSquared(cx, cy, ix, iy) > full * full)
            PolarToScreen(cx, cy, bearing, full, ix, iy);
        if (DistanceSquared(ix, iy, BOUNDARY_CENTRE_X, BOUNDARY_CENTRE_Y) > 67081.0f)
            PolarToScreen(cx, cy, bearing, 245.0f, mk.mf_targetX, mk.mf_targetY);

        const float back =
            static_cast<float>(TicksOf(0.625f * FastDistance(mk.mf_x, mk.mf_y, RETURN_POINT_X, RETURN_POINT_Y)));
        const float extra = isBowler ? -30.0f : 55.0f;
        p.mi_returnTick = TicksOf(static_cast<float>(now) + back + t + extra);
        if (IsNearPitch(ix, iy))
            p.mi_returnTick = now;
        b.mb_chaserAssigned = 1;
    }
}

// The keeper follows a throw to him; without one, once the ball is well on
// its way, he walks up behind the stumps. The bowler follows a throw to him.
void MoveKeeperAndBowler(CMatch& m)
{
    const CBallWork& b = m.m_ball;
    const CBallInPlay& p = g_ballInPlay;
    CViewMarker& keeper = g_viewScene.m_markers[SLOT_KEEPER];
    CViewMarker& bowler = g_viewScene.m_markers[SLOT_BOWLER];
    const bool throwFar = p.mi_throwSteps - p.mi_throwStep > 20;
    float progress = 0.0f;
    if (throwFar && (p.mb_keeperMoves || p.mb_bowlerMoves))
        progress = static_cast<float>(p.mi_throwStep) / static_cast<float>(p.mi_throwSteps);

    if (p.mb_keeperMoves && throwFar) {
        Between(keeper.mf_startX, keeper.mf_startY, p.mf_throwTargetX, p.mf_throwTargetY, progress, keeper.mf_x,
                keeper.mf_y);
    } else if (p.mi_chaser != SLOT_KEEPER && !p.mb_throwing && !p.mb_keeperMoves &&
               keeper.mi_state != MARKER_WALKING && keeper.mi_state != MARKER_RUNNING &&
               b.mf_distanceTravelled > 50.0f) {
        float behind = b.mf_shotDirection + 180.0f;
        if (behind > 360.0f)
            behind -= 360.0f;
        float x, y;
        PolarToScreen(STRIKER_STUMPS_X, STRIKER_STUMPS_Y, behind, 10.0f, x, y);
        StartWalk(keeper, x, y);
    }

    if (p.mb_bowlerMoves && throwFar)
        Between(bowler.mf_startX, bowler.mf_startY, p.mf_throwTargetX, p.mf_throwTargetY, progress, bowler.mf_x,
                bowler.mf_y);
}

// Marker i takes the ball and will throw it after a short pause.
void Hold(int i)
{
    g_viewScene.m_markers[i].mi_state = MARKER_HOLDING_BALL;
    g_ballInPlay.mi_chaser = i;
    g_ballInPlay.mb_held = 1;
    g_ballInPlay.mi_throwTick = -1; // fixed at his first tick holding it
}

// The catch is taken.
void TakeCatch(CMatch& m, int i, bool arrivingChaser)
{
    CBallWork& b = m.m_ball;
    CBallInPlay& p = g_ballInPlay;
    CViewMarker& mk = g_viewScene.m_markers[i];
    const int now = b.mi_viewTickNow;

    b.mi_outcome = BALL_CAUGHT;
    b.mb_stop = 1;
    p.mb_caught = 1;
    p.mi_fielder = mk.mi_player;
    g_liveBallReplay.mb_wicket = 1;
    PostViewEvent(VIEW_FLAG_MOMENT, -1, -1, -1, -1, 0, now, now, 0);
    mk.mi_state = MARKER_CELEBRATING;
    p.mi_celebrateUntil = now + CELEBRATION_TICKS;
    m.SendMarkersWalking(1, i);
    if (arrivingChaser)
        m.PostCatchCrowdSound();

    if (m.IsWatched()) {
        char line[CMatchViewEvent::TEXT_SIZE];
        const std::string nameText = MatchPlayerName(m, mk.mi_player);
        const char* name = nameText.c_str();
        if (arrivingChaser && i == SLOT_KEEPER)
            std::snprintf(line, sizeof line, "Caught by %s behind the stumps", name);
        else if (arrivingChaser && i == SLOT_BOWLER)
            std::snprintf(line, sizeof line, "Return catch taken by %s..", name);
        else
            std::snprintf(line, sizeof line, "Caught by %s at %s..", name, GetFieldingPositionText(mk.mi_position));
        PostViewEvent(SOUND_CAUGHT, -1, -1, -1, -1, 0, now + 5, now + 5, 0);
        PostViewText("OUT! Caught!", now + 1, now + 1, COLOUR_TEXT_OUT);
        PostViewText(line, now + 5, now + 5, COLOUR_TEXT_OUT);
    }
    // Nothing that follows a catch changes the ball: the batsmen have
    // stopped and nobody will throw.
    SettleBallResult(m);
    b.mb_ballStopped = 1;
}

// The comment on a chance that was not taken (watched match only).
void CommentOnChance(CMatch& m, int i, bool arrivingChaser)
{
    const int now = m.m_ball.mi_viewTickNow;
    const CViewMarker& mk = g_viewScene.m_markers[i];
    const std::string nameText = MatchPlayerName(m, mk.mi_player);
    const char* name = nameText.c_str();
    const char* where = GetFieldingPositionText(mk.mi_position);
    const bool keeper = arrivingChaser && i == SLOT_KEEPER;
    char line[CMatchViewEvent::TEXT_SIZE];
    uint32_t colour = COLOUR_TEXT_PLAIN;

    const int x = ViewRand() % 10;
    if (x < 2) {
        g_liveBallReplay.mb_chance = 1;
        PostViewEvent(SOUND_DROPPED, -1, -1, -1, -1, 0, now + 5, now + 5, 0);
        colour = COLOUR_TEXT_APPEAL;
        if (!arrivingChaser)
            std::snprintf(line, sizeof line, "DROPPED!.... Ball put down by %s at %s..", name, where);
        else if (keeper)
            std::snprintf(line, sizeof line, "DROPPED!...The ball is fumbled by %s..", name);
        else
            std::snprintf(line, sizeof line, "DROPPED! The ball slips through %s's fingers at %s..", name, where);
    } else if (x < 6) {
        g_liveBallReplay.mb_chance = 1;
        if (!arrivingChaser)
            std::snprintf(line, sizeof line, "The ball just falls short of %s at %s!", name, where);
        else if (keeper)
            std::snprintf(line, sizeof line, "The ball bounces just short of the keeper..");
        else
            std::snprintf(line, sizeof line, "The ball just falls short of %s at %s..", name, where);
    } else {
        if (!arrivingChaser)
            std::snprintf(line, sizeof line, "The crowd cheers but it was a bump ball, so no catch on offer");
        else if (keeper)
            std::snprintf(line, sizeof line, "%s takes it behind the stumps but it was hit into the ground so no catch..",
                          name);
        else
            std::snprintf(line, sizeof line, "The crowd cheers but it was a bump ball...");
    }
    PostViewText(line, now + 5, now + 5, colour);
}

// A ball in the air reaches marker i: caught, or put down, fell short or
// was a bump ball. Either way the ball stops.
void CatchChance(CMatch& m, int i, bool arrivingChaser)
{
    const CBallWork& b = m.m_ball;
    const CViewMarker& mk = g_viewScene.m_markers[i];
    const CPlayer* player = PlayerByIndex(mk.mi_player);
    float c = 0.0f;
    if (player) {
        if (i == SLOT_KEEPER)
            c = static_cast<float>(player->mi_keepingCatching);
        else
            c = static_cast<float>(b.mf_distanceTravelled < 85.0f ? player->mi_nearCatching : player->mi_farCatching);
    }
    if (i == SLOT_BOWLER)
        c *= 0.15f;
    if (c > 100.0f)
        c = 100.0f;

    const int divisor = CatchDivisor(m.mi_matchType, m.CurrentInnings().GetOvers());
    if (static_cast<float>(GameRand() % divisor) < c && !PlayingOnForReplay()) {
        TakeCatch(m, i, arrivingChaser);
        return;
    }
    m.m_ball.mb_ballStopped = 1;
    Hold(i);
    if (m.IsWatched())
        CommentOnChance(m, i, arrivingChaser);
}

// The fielder holding the ball lets it go: to the stumps where a batsman is
// short of his ground, else to the keeper or the bowler.
void StartThrow(CMatch& m, int i)
{
    CBallWork& b = m.m_ball;
    CBallInPlay& p = g_ballInPlay;
    CViewMarker* markers = g_viewScene.m_markers;
    CViewMarker& holder = markers[i];
    CViewMarker& ball = markers[SLOT_BALL];
    const int now = b.mi_viewTickNow;

    int ra = NO_BATSMAN; // still to run by whoever heads for the striker's end
    int rb = NO_BATSMAN; // and for the bowler's end
    if (b.mb_runningA) {
        if (b.mb_directionA)
            rb = static_cast<int>(PITCH_RUN_LENGTH - b.mf_positionA);
        else
            ra = static_cast<int>(b.mf_positionA);
    }
    if (b.mb_runningB) {
        if (b.mb_directionB)
            ra = static_cast<int>(b.mf_positionB);
        else
            rb = static_cast<int>(PITCH_RUN_LENGTH - b.mf_positionB);
    }
    const float pa = FastDistance(holder.mf_x, holder.mf_y, STRIKER_STUMPS_X, STRIKER_STUMPS_Y);
    const float pb = FastDistance(holder.mf_x, holder.mf_y, BOWLER_STUMPS_X, BOWLER_STUMPS_Y);
    const int end =
        ChooseThrowEnd(i == SLOT_KEEPER, b.mb_runningA || b.mb_runningB, b.mi_runsA, ra, rb, pa, pb);

    b.mb_endA = (end == THROW_STRIKER_STUMPS || end == THROW_TO_KEEPER) ? 1 : 0;
    if (end == THROW_TO_KEEPER)
        p.mb_keeperMoves = 1;
    else if (end == THROW_TO_BOWLER)
        p.mb_bowlerMoves = 1;

    float tx, ty, speed;
    if (end == THROW_STRIKER_STUMPS || end == THROW_BOWLER_STUMPS) {
        tx = STRIKER_STUMPS_X;
        ty = end == THROW_STRIKER_STUMPS ? STRIKER_STUMPS_Y : BOWLER_STUMPS_Y;
        speed = THROW_SPEED_AT_STUMPS;
    } else {
        CViewMarker& receiver = markers[end == THROW_TO_KEEPER ? SLOT_KEEPER : SLOT_BOWLER];
        const int dx = GameRand() % 40 - 20;
        const int dy = GameRand() % 40 - 20;
        tx = receiver.mf_x + static_cast<float>(dx);
        ty = receiver.mf_y + static_cast<float>(dy);
        speed = THROW_SPEED_TO_PLAYER;
        receiver.mf_startX = receiver.mf_x;
        receiver.mf_startY = receiver.mf_y;
    }

    const float length = FastDistance(ball.mf_x, ball.mf_y, tx, ty);
    const int steps = TicksOf(length / speed) + 1;
    p.mi_throwEnd = end;
    p.mf_throwTargetX = tx;
    p.mf_throwTargetY = ty;
    p.mf_throwSpeed = speed;
    p.mf_throwHeight = ThrowHeight(length);
    p.mi_throwSteps = steps;
    p.mi_throwStep = 0;
    p.mf_fieldedX = ball.mf_x;
    p.mf_fieldedY = ball.mf_y;
    p.mb_throwing = 1;
    p.mi_fielder = holder.mi_player; // the fielder of a run out at the throw's end
    p.mi_returnTick = now + steps - 50;
    holder.mi_state = MARKER_STANDING;
    b.mb_ballStopped = 1;
    ball.mf_z = 0.0f;
    if (m.IsWatched()) {
        char line[CMatchViewEvent::TEXT_SIZE];
        std::snprintf(line, sizeof line, "%s returns the ball...", MatchPlayerName(m, holder.mi_player).c_str());
        PostViewText(line, now, now, COLOUR_TEXT_PLAIN);
    }
}

// Whether the marker is within `REACH` of the ball in both x and y (the
// cheap test that comes before the squared distance).
bool WithinReachBox(const CViewMarker& mk, float ballX, float ballY)
{
    const float dx = mk.mf_x - ballX;
    const float dy = mk.mf_y - ballY;
    return dx < REACH && dx > -REACH && dy < REACH && dy > -REACH;
}

// A fielder who is not running to intercept comes within reach of the loose
// ball: he picks it up off the ground, or has a chance of a catch.
// Gives true when he had anything to do with it.
bool ReachLooseBall(CMatch& m, int i)
{
    CBallWork& b = m.m_ball;
    CBallInPlay& p = g_ballInPlay;
    CViewMarker* markers = g_viewScene.m_markers;
    CViewMarker& mk = markers[i];
    const CViewMarker& ball = markers[SLOT_BALL];
    const float dx = mk.mf_x - ball.mf_x;
    const float dy = mk.mf_y - ball.mf_y;
    if (!(dx * dx + dy * dy < REACH_SQUARED)) // the squared distance of DistanceSquared
        return false;
    if (ball.mf_z <= 0.0f) {
        mk.mf_x = ball.mf_x;
        mk.mf_y = ball.mf_y;
        Hold(i);
        p.mi_returnTick = TicksOf(static_cast<float>(b.mi_viewTickNow) + 0.5f * b.mf_distanceTravelled);
        for (int j = SLOT_BOWLER; j <= SLOT_LAST_FIELDER; ++j)
            if (j != i && (markers[j].mi_state == MARKER_RUNNING || markers[j].mi_state == MARKER_HOLDING_BALL))
                markers[j].mi_state = MARKER_STANDING;
        return true;
    }
    if (!b.mb_touchedGround && p.mb_struck && !p.mb_held) { // a ball put down is not offered twice
        CatchChance(m, i, false);
        return true;
    }
    return false;
}

// A fielder running to intercept meets the ball (he is within reach in x
// and y).
void ArriveAtBall(CMatch& m, int i)
{
    const CBallWork& b = m.m_ball;
    const CViewMarker& ball = g_viewScene.m_markers[SLOT_BALL];
    if (ball.mf_z > 0.0f && !b.mb_touchedGround) {
        CatchChance(m, i, true);
        return;
    }
    Hold(i);
    g_ballInPlay.mi_returnTick = b.mi_viewTickNow;
}

// The catcher holds the ball up, then brings it down and stands.
void Celebrate(CMatch& m, int i)
{
    CViewMarker& ball = g_viewScene.m_markers[SLOT_BALL];
    if (m.m_ball.mi_viewTickNow < g_ballInPlay.mi_celebrateUntil) {
        ball.mf_z += 0.25f;
        return;
    }
    ball.mf_z -= 0.25f;
    if (ball.mf_z <= 0.0f) {
        ball.mf_z = 0.0f;
        g_viewScene.m_markers[i].mi_state = MARKER_STANDING;
    }
}

// The holder waits, keeping the batsmen in their ground, then throws.
void HoldOrThrow(CMatch& m, int i)
{
    CBallInPlay& p = g_ballInPlay;
    const int now = m.m_ball.mi_viewTickNow;
    if (p.mi_throwTick < 0) {
        p.mi_throwTick = now + HOLD_BEFORE_THROW;
        p.mi_returnTick = now;
    } else if (now < p.mi_throwTick) {
        p.mi_returnTick = now;
    } else if (!p.mb_throwing) {
        StartThrow(m, i);
    }
}

} // namespace

// ------------------------------------------------------------ the solver

void SolveIntercept(CInterceptProblem& q, int mode)
{
    float px, py;
    PolarToScreen(q.mf_startX, q.mf_startY, q.mf_bearing, q.mf_speed, px, py);
    q.mf_stepX = px - q.mf_startX;
    q.mf_stepY = py - q.mf_startY;
    const float dx = q.mf_startX - q.mf_fielderX;
    const float dy = q.mf_startY - q.mf_fielderY;
    const float b = q.mf_stepX * dx + q.mf_stepY * dy;
    const float stepSq = q.mf_stepX * q.mf_stepX + q.mf_stepY * q.mf_stepY;
    const float gapSq = dx * dx + dy * dy;
    q.mf_disc = (q.mf_fielderSpeedSq - stepSq) * gapSq + b * b;
    q.mf_time = 0.0f;
    if (q.mf_disc < 0.0f) {
        q.mi_state = INTERCEPT_NONE;
        return;
    }
    if (q.mf_disc == 0.0f) {
        q.mi_state = INTERCEPT_TOUCHING;
        return;
    }
    const float r = 1.0f / FastInvSqrt(q.mf_disc);
    const float rootA = r - 2.0f * b;
    const float rootB = -2.0f * b - r;
    if (rootA >= 0.0f && rootB >= 0.0f) {
        q.mi_state = INTERCEPT_FOUND;
        const bool smaller = mode == INTERCEPT_SMALLER_ROOT;
        float t = smaller ? (rootA < rootB ? rootA : rootB) : (rootA > rootB ? rootA : rootB);
        // A ball in the air cannot be cut off before it comes down.
        if (q.mf_carry > 0.0f && q.mf_speed > 0.0f) {
            const float landing = q.mf_carry / (q.mf_speed * 0.1f) * 10.0f;
            if (landing > t)
                t = landing;
        }
        q.mf_time = t;
        PolarToScreen(q.mf_startX, q.mf_startY, q.mf_bearing, t * 0.1f * (q.mf_speed * 0.1f), q.mf_pointX,
                      q.mf_pointY);
        return;
    }
    q.mi_state = (rootA < 0.0f && rootB < 0.0f) ? INTERCEPT_BEHIND : INTERCEPT_MIXED;
}

int CatchDivisor(int matchType, int oversComplete)
{
    if (IsFiftyOverType(matchType))
        return oversComplete <= 30 ? 140 : oversComplete <= 40 ? 130 : 120;
    if (IsTwentyOverType(matchType))
        return oversComplete <= 12 ? 125 : 110;
    return 150;
}

int ChooseThrowEnd(bool keeperHolds, bool anyoneRunning, int runsCompletedA, int ra, int rb, float pa, float pb)
{
    if (!anyoneRunning && runsCompletedA == 0)
        return keeperHolds ? THROW_TO_BOWLER : THROW_TO_KEEPER;
    if (ra > 7 && pa < 140.0f)
        return THROW_STRIKER_STUMPS;
    if (rb > 7 && pb < 140.0f)
        return THROW_BOWLER_STUMPS;
    return static_cast<float>(ra) + 0.1f * pa <= static_cast<float>(rb) + 0.1f * pb ? THROW_TO_KEEPER
                                                                                     : THROW_TO_BOWLER;
}

float ThrowHeight(float length)
{
    return length < 10.0f ? 5.0f : length < 40.0f ? 10.0f : length < 80.0f ? 15.0f : 35.0f;
}

// ------------------------------------------------------------- the match

void CMatch::MoveFielders()
{
    CBallWork& b = m_ball;
    CBallInPlay& p = g_ballInPlay;
    const int now = b.mi_viewTickNow;

    StepPaths(now);
    MoveBowlerInDelivery(*this);

    // The plans are made once, at the tick the ball meets the bat.
    if (now == p.mi_contactTick && b.mi_phase >= 3)
        PlanInterceptions(*this);
    if (b.mi_phase != 4)
        return;

    if (!b.mb_chaserAssigned && now - p.mi_contactTick > 10 && p.mb_struck && b.mf_distanceTravelled > 40.0f)
        SendChaser();
    MoveKeeperAndBowler(*this);

    // Pick-ups, catches, celebrating and throwing. The ball can be reached
    // while it is low and nobody has caught, gathered or thrown it.
    CViewMarker* markers = g_viewScene.m_markers;
    const float ballX = markers[SLOT_BALL].mf_x;
    const float ballY = markers[SLOT_BALL].mf_y;
    const float ballZ = markers[SLOT_BALL].mf_z;
    bool reachable = ballZ <= REACH_HEIGHT && !p.mb_caught && !p.mb_throwing;
    const bool holderWaits = p.mb_held && !p.mb_throwing;
    // Nobody can reach the ball, celebrate or throw: the usual state while a
    // throw is on its way and after it has arrived.
    if (!reachable && !p.mb_caught && !holderWaits)
        return;
    for (int i = SLOT_BOWLER; i <= SLOT_LAST_FIELDER; ++i) {
        CViewMarker& mk = markers[i];
        switch (mk.mi_state) {
        case MARKER_CELEBRATING:
            Celebrate(*this, i);
            break;
        case MARKER_HOLDING_BALL:
            HoldOrThrow(*this, i);
            reachable = reachable && !p.mb_throwing;
            break;
        case MARKER_RUNNING:
            if (reachable && !p.mb_held && WithinReachBox(mk, ballX, ballY)) {
                ArriveAtBall(*this, i);
                reachable = !p.mb_caught; // a throw cannot start in the same tick
            }
            break;
        default:
            if (reachable && i != SLOT_KEEPER && WithinReachBox(mk, ballX, ballY) && ReachLooseBall(*this, i))
                return; // the rest of the field waits for the next tick
            break;
        }
    }
}

void CMatch::SendChaser()
{
    CBallWork& b = m_ball;
    CBallInPlay& p = g_ballInPlay;
    CViewMarker* markers = g_viewScene.m_markers;
    const int now = b.mi_viewTickNow;

    float sx, sy;
    PolarToScreen(p.mf_lineX, p.mf_lineY, b.mf_shotDirection, b.mf_shotStrength, sx, sy);
    if (!IsInsideBoundary(sx, sy))
        PolarToScreen(p.mf_lineX, p.mf_lineY, b.mf_shotDirection, 245.0f, sx, sy);

    // The nearest fielder, the lowest marker on equal distances; the keeper
    // when no distance can be compared.
    int nearest = SLOT_KEEPER;
    float best = std::numeric_limits<float>::infinity();
    for (int i = SLOT_BOWLER; i <= SLOT_LAST_FIELDER; ++i) {
        const float d = DistanceSquared(markers[i].mf_x, markers[i].mf_y, sx, sy);
        if (d < best) {
            nearest = i;
            best = d;
        }
    }

    CViewMarker& mk = markers[nearest];
    const float distance = FastDistance(mk.mf_x, mk.mf_y, sx, sy);
    StartPath(mk, MARKER_RUNNING, sx, sy, 1 + TicksOf(5.0f * distance));
    p.mi_chaser = nearest;

    const int back = TicksOf(0.625f * FastDistance(sx, sy, RETURN_POINT_X, RETURN_POINT_Y));
    p.mi_returnTick = now + back + (nearest == SLOT_BOWLER ? mk.mi_pathSteps - 45 : mk.mi_pathSteps + 20);
    if (IsNearPitch(sx, sy))
        p.mi_returnTick = now;

    if (IsWatched()) {
        char line[CMatchViewEvent::TEXT_SIZE];
        std::snprintf(line, sizeof line, "%s races after the ball...", MatchPlayerName(*this, mk.mi_player).c_str());
        PostViewText(line, now, now, COLOUR_TEXT_PLAIN);
    }
    b.mb_chaserAssigned = 1;
}

void CMatch::SendMarkersWalking(int kind, int marker)
{
    if (!IsWatched())
        return;
    CViewMarker* markers = g_viewScene.m_markers;
    if (kind == 1) {
        if (marker < 0 || marker >= MARKER_COUNT)
            return;
        const float x = markers[marker].mf_x;
        const float y = markers[marker].mf_y;
        for (int i = SLOT_BOWLER; i <= SLOT_LAST_FIELDER; ++i)
            if (i != marker)
                StartWalk(markers[i], x, y);
    } else if (kind == 2) {
        if (marker != SLOT_STRIKER && marker != SLOT_NON_STRIKER)
            return;
        StartWalk(markers[marker], PAVILION_X, PAVILION_Y);
    }
}

void CMatch::PostCatchCrowdSound()
{
    if (!IsWatched())
        return;
    const int at = g_ballInPlay.mi_contactTick + 15;
    PostViewEvent(VIEW_SOUND_APPEAL_FIRST + ViewRand() % VIEW_SOUND_APPEALS, -1, -1, -1, -1, 0, at, at, 0);
}
