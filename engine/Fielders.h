#pragma once
// The fielding side's small pieces of arithmetic, kept apart from CMatch so
// they can be tried on their own: the interception of the struck ball's path
// by a running fielder, the divisor of a catch chance and the choice of the
// end a fielder throws to.
#include <cstdint>

// What the interception solver found.
enum InterceptState : int32_t {
    INTERCEPT_NONE = 1,          // the fielder can never reach the ball's path
    INTERCEPT_TOUCHING = 2,      // the one borderline solution
    INTERCEPT_FOUND = 3,         // both roots ahead: time and point are set
    INTERCEPT_BEHIND = 4,        // both roots negative
    INTERCEPT_MIXED = 5,         // one root either side of now
};

// Which root the solver takes. The game always asks for the smaller one.
enum InterceptMode : int32_t {
    INTERCEPT_SMALLER_ROOT = 1,
    INTERCEPT_LARGER_ROOT = 2,   // any mode but 1
};

// One interception problem: the ball leaves (startX, startY) on `bearing`
// with the speed value u (10 x the ball's speed per view tick) and, when
// lofted, comes down at `carry`; the fielder stands at (fielderX, fielderY)
// and runs with the squared speed `fielderSpeedSq`. Time is counted in tenths
// of a view tick: the ball covers t x 0.1 x (u x 0.1) in time t.
struct CInterceptProblem {
    // Inputs.
    float mf_startX = 0.0f;
    float mf_startY = 0.0f;
    float mf_bearing = 0.0f;        // degrees, 0 up the screen, clockwise
    float mf_speed = 0.0f;          // u
    float mf_carry = -1.0f;         // C; 0 or less: along the ground
    float mf_fielderX = 0.0f;
    float mf_fielderY = 0.0f;
    float mf_fielderSpeedSq = 2.0f;
    int32_t mi_marker = 0;          // the fielder's scene marker

    // Outputs.
    int32_t mi_state = INTERCEPT_NONE;
    float mf_time = 0.0f;           // t, set with INTERCEPT_FOUND
    float mf_pointX = 0.0f;         // the intercept point, set with INTERCEPT_FOUND
    float mf_pointY = 0.0f;

    // Working values.
    float mf_stepX = 0.0f;          // the ball's step vector V
    float mf_stepY = 0.0f;
    float mf_disc = 0.0f;           // the discriminant
};

// Solves the problem in place. A lofted ball is never met before it comes
// down: the time is at least the time the ball needs to reach its carry.
void SolveIntercept(CInterceptProblem& problem, int mode);

// The divisor m of a catch chance (a catch when rand() % m < skill): by match
// type and the overs of the innings already complete.
int CatchDivisor(int matchType, int oversComplete);

// Where the fielder holding the ball throws it (ThrowEnd). ra and rb are the
// distances still to run by the batsman heading for the striker's end and the
// one heading for the bowler's end (9999 when nobody heads there); pa and pb
// the holder's distances to the striker's and the bowler's stumps.
int ChooseThrowEnd(bool keeperHolds, bool anyoneRunning, int runsCompletedA, int ra, int rb, float pa, float pb);

// A fielder reaches the ball when it is within this many pixels of him in
// both x and y and no higher than FIELDER_REACH_HEIGHT.
// A fielder standing in the way picks the ball up, or has a chance of a
// catch, only when its squared distance is also below FIELDER_REACH_SQUARED.
constexpr float FIELDER_REACH = 4.0f;
constexpr float FIELDER_REACH_HEIGHT = 5.0f;
constexpr float FIELDER_REACH_SQUARED = 16.0f;

// A throw's height by its length, and how far a throw goes per view tick.
float ThrowHeight(float length);
constexpr float THROW_SPEED_AT_STUMPS = 1.5f;
constexpr float THROW_SPEED_TO_PLAYER = 1.25f;
