#pragma once
// The codes of one delivery and the values of the ball in progress that live
// outside the match. One ball of one match is played at a time, so these are
// single program-wide values: the set-up of every ball resets what it needs.
#include <cstdint>

// How attacking the striker's intent is for the ball.
enum ContactClass : int32_t {
    CONTACT_0 = 19000,  // most defensive
    CONTACT_1 = 19001,
    CONTACT_2 = 19002,
    CONTACT_3 = 19003,
    CONTACT_4 = 19004,  // most attacking
};

enum ShotCode : int32_t {
    SHOT_LEAVE = 20100,
    SHOT_FORWARD_DEFENCE = 20101,
    SHOT_BACK_DEFENCE = 20102,
    SHOT_STRAIGHT_DRIVE = 20103,
    SHOT_COVER_DRIVE = 20104,
    SHOT_LEG_GLANCE = 20105,
    SHOT_CUT = 20106,
    SHOT_PULL = 20107,
    SHOT_HOOK = 20108,
    SHOT_SWEEP = 20109,
    SHOT_ON_DRIVE = 20111,
    SHOT_OFF_DRIVE = 20112,
};

// Length of a planned ball.
enum LengthCode : int32_t {
    LENGTH_GOOD = 8001,
    LENGTH_SHORT_OUTSIDE_OFF = 8002,
    LENGTH_YORKER = 8003,
    LENGTH_BOUNCER = 8004,
};

// Movement of a planned ball.
enum MovementCode : int32_t {
    MOVE_STRAIGHT = 9001,
    MOVE_IN_SWING = 9002,
    MOVE_OUT_SWING = 9003,
    MOVE_OFF_CUTTER = 9004,
    MOVE_LEG_CUTTER = 9005,
    MOVE_SLOWER = 9006,
    MOVE_LEG_BREAK = 9007,
    MOVE_OFF_BREAK = 9008,
    MOVE_STRAIGHT_ONE = 9009,
    MOVE_WRONGUN = 9010,
    MOVE_SPECIALITY = 9011,
};

// Throw targets.
enum ThrowEnd : int32_t {
    THROW_STRIKER_STUMPS = 0,
    THROW_BOWLER_STUMPS = 1,
    THROW_TO_KEEPER = 2,
    THROW_TO_BOWLER = 3,
};

// Field geometry of the ball in play (scene pixels).
constexpr float STRIKER_STUMPS_X = 392.0f;
constexpr float STRIKER_STUMPS_Y = 248.0f;
constexpr float BOWLER_STUMPS_X = 392.0f;
constexpr float BOWLER_STUMPS_Y = 307.0f;
constexpr float PITCH_RUN_LENGTH = 53.0f; // a batsman runs from 0 to 53
constexpr int BALL_TICK_LIMIT = 3000;     // the ball-in-play loop never runs longer

// The result of a watched ball as it stood at the moment an unwatched ball
// would have ended, with the generator's state then.
struct CKeptBallResult {
    uint32_t mi_randState = 0;
    int32_t mi_outcome = 0;
    int32_t mi_runsA = 0;
    int32_t mi_runsB = 0;
    float mf_ballX = 0.0f;
    float mf_ballY = 0.0f;
    uint8_t mb_touchedGround = 0;
    uint8_t mb_struck = 0;
    uint8_t mb_caught = 0;
    uint8_t mb_six = 0;
    int32_t mi_fielder = -1;
};

// The values of the ball in progress outside the match. The delivery, the
// response, the ball in play and the fielders share them; the comments say
// who sets each.
struct CBallInPlay {
    // The whole ball.
    uint8_t mb_ballDecided = 0;     // set by the response: the fielding step is skipped (the
                                    // watched match plays it only to show it)

    // The delivery.
    float mf_lineX = 391.0f;        // where the ball reaches the batsman: the contact point
    float mf_lineY = 255.0f;
    uint8_t mb_throughToKeeper = 0; // the keeper takes the ball (wide, no ball, leave, miss)
    int32_t mi_keeperTakeTick = 0;
    int32_t mi_keeperTakeX = 0;

    // The response and the stroke.
    float mf_carry = -1.0f;         // where a ball in the air comes down; -1 unset
    uint8_t mb_struck = 0;          // struck into the field; cleared by the ball's set-up
    uint8_t mb_bowled = 0;          // these three are cleared at the start of the response
    uint8_t mb_lbwOut = 0;
    uint8_t mb_lbwNotOut = 0;
    uint8_t mb_mistimed = 0;        // values of one response
    int32_t mi_lineSelector = 0;    // rand() % 100 choosing among a stroke's four lines
    int32_t mi_cue = 0;             // the stroke's sound, 0 none
    char ms_commentary[128] = {};   // the stroke's commentary line

    // The ball in play.
    int32_t mi_contactTick = 0;     // the ball reaches the bat (the delivery's arrival tick)
    int32_t mi_returnTick = 0;      // by when the ball is expected back at the stumps
    int32_t mi_chaser = -1;         // scene marker chasing or holding the ball; -1 none
    uint8_t mb_held = 0;            // a fielder holds the ball
    uint8_t mb_six = 0;
    uint8_t mb_massive = 0;         // a massive shot: the batsmen stop or jog
    uint8_t mb_crowdSoundPosted = 0;

    // The throw. Its start point is where the struck ball was fielded.
    uint8_t mb_throwing = 0;
    float mf_fieldedX = -1.0f;      // -1 unset
    float mf_fieldedY = -1.0f;
    float mf_throwTargetX = 0.0f;
    float mf_throwTargetY = 0.0f;
    int32_t mi_throwEnd = 0;        // ThrowEnd
    int32_t mi_throwSteps = 0;
    int32_t mi_throwStep = 0;
    float mf_throwHeight = 0.0f;
    float mf_throwSpeed = 0.0f;
    int32_t mi_throwTick = -1;      // when the holder lets the ball go; -1 not yet holding
    uint8_t mb_arrivedA = 0;        // the throw reached the striker's end stumps
    uint8_t mb_arrivedB = 0;        // the bowler's end stumps
    uint8_t mb_keeperMoves = 0;     // the keeper moves to take the throw
    uint8_t mb_bowlerMoves = 0;

    // A catch.
    uint8_t mb_caught = 0;
    // The fielder: the catcher's player index, or the thrower's, whose
    // throw may run a batsman out; kept until the next catch or throw.
    int32_t mi_fielder = -1;
    int32_t mi_celebrateUntil = 0;  // view tick the catcher celebrates until

    // The watched match plays on past the end of an unwatched ball for its
    // replay; the result is kept at the end of the tick in which the
    // unwatched ball would end, and put back after the replay.
    uint8_t mb_resultDue = 0;
    uint8_t mb_resultKept = 0;
    CKeptBallResult m_kept;
};
extern CBallInPlay g_ballInPlay;

// An unwatched ball jumps over the ticks in which nothing can happen: to its
// end once its result can no longer change, and over a fielder's pause
// before his throw. The generator is moved on as the skipped ticks would
// have moved it. On by default; tests turn it off to compare with the full
// run.
extern bool g_skipSettledBalls;
// Within that, an unwatched ball also plays its quiet ticks (those in which
// only the ball, the markers on their paths and running batsmen move) in a
// tight loop, leaving every value exactly as the full ticks would. On by
// default; tests turn it off to compare.
extern bool g_skipQuietTicks;

class CMatch;
// The ball's result can no longer change: an unwatched ball ends with this
// tick; the watched one keeps its result and the generator's state at the
// end of the tick and plays on for its replay.
void SettleBallResult(CMatch& m);

// The watched ball is playing on past its kept result for its replay. What
// it shows from here on must not tell another ball than the one booked: a
// ball in the air that reaches a fielder is not caught, a throw that beats
// a batsman does not run him out.
inline bool PlayingOnForReplay()
{
    return g_ballInPlay.mb_resultKept != 0;
}
