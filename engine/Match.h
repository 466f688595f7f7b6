#pragma once
// One match of the cricket world, from its creation for a fixture until the
// program ends: who plays, where and when, the two sides with each player's
// state inside the match, the copy of the playing conditions, the four
// innings, the clock and weather, the state machine the time slice drives,
// the result, the match log and, for the watched match, the ball replays.
//
// Matches live on the heap, owned first by g_LiveMatches and then by
// g_FinishedMatches. The saved game writes a match field by field, so the
// fields below stay plain members in the order the file knows them.
#include "engine/BallInPlay.h"
#include "engine/Innings.h"
#include "engine/MatchLog.h"
#include "engine/ViewScene.h"
#include "world/Competition.h"
#include "world/Date.h"
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

struct CBowlingPlan;

// ------------------------------------------------------------------ codes

enum MatchType : int32_t {
    MATCHTYPE_TEST = 1,         // five days
    MATCHTYPE_ODI = 2,          // 50 overs
    MATCHTYPE_MULTI_DAY = 3,    // three or four days
    MATCHTYPE_ONE_DAY = 4,      // domestic, 50 overs
    MATCHTYPE_5 = 5,            // stored in competition records: multi-day
    MATCHTYPE_6 = 6,            // limited overs
    MATCHTYPE_7 = 7,            // limited overs
    MATCHTYPE_20_OVERS = 8,
};

// Types 1, 3 and 5: days, sessions, follow-on, declaring, new ball.
bool IsMultiDayType(int matchType);
// Types 2, 4, 6, 7 and 8: overs per innings, overs per bowler, restrictions.
bool IsLimitedOversType(int matchType);
// Types 2, 4 and 6: the fifty-over matches.
bool IsFiftyOverType(int matchType);
// Types 7 and 8: the twenty-over matches.
bool IsTwentyOverType(int matchType);

// The longest match each kind of format plays: days of a multi-day match,
// overs per innings of any other.
constexpr int MAX_MATCH_DAYS = 5;
constexpr int MAX_INNINGS_OVERS = 60;
// A length the format can play. A length above the format's longest is cut
// to it; one below 1 (a damaged record) becomes the format's usual length:
// 5 days for a Test, 4 for another multi-day match, 20 overs for a
// twenty-over match and 50 for every other type, a type nobody knows
// included (it is played as a limited-overs match).
int PlayableMatchLength(int matchType, int length);
// The balls of `overs` six-ball overs, held to the int range (a length read
// from a saved game is not checked).
constexpr int BallsInLength(int overs)
{
    constexpr int MOST = INT32_MAX / 6;
    return (overs > MOST ? MOST : overs < -MOST ? -MOST : overs) * 6;
}

// How many time slices (of a match without a user side) and passes of play
// together a match may take before the engine gives it up as abandoned. The
// longest Test takes a few thousand; only data that never lets a match end
// comes near this.
constexpr int MATCH_STEP_LIMIT = 20000;

enum MatchStatus : int32_t {
    MATCHSTATUS_NONE = 0,               // before the set-up is complete
    MATCHSTATUS_PLAY = 600,
    MATCHSTATUS_WAIT = 601,
    MATCHSTATUS_INNINGS_BREAK = 602,
    MATCHSTATUS_FINISHED = 603,
    MATCHSTATUS_LUNCH = 606,
    MATCHSTATUS_TEA = 6061,
    MATCHSTATUS_CLOSE_OF_PLAY = 607,
};

enum MatchDecision : int32_t {
    DECISION_NONE = 600,
    DECISION_WAIT_USER = 605,
    DECISION_CHOOSE_BOWLER = 609,
    DECISION_CHOOSE_BOWLER_2 = 6091,
    DECISION_TIRED_BOWLER = 6092,
    DECISION_TIRED_BOWLER_2 = 6093,
};

// A bowler whose energy is below this is exhausted: the time slice stops
// him (the decisions 6092, 6093) and the user may not bring him back while
// a fresher bowler may bowl (CMatch::ChooseNextBowler).
constexpr float BOWLER_EXHAUSTED_ENERGY = 40.0f;

enum SessionState : int32_t {
    SESSION_PLAY = 5001,
    SESSION_BAD_LIGHT = 5002,
    SESSION_RAIN = 5003,
    SESSION_BAD_LIGHT_RESUMING = 5004,
    SESSION_RAIN_RESUMING = 5005,
};

// The match's side-kinds field.
enum SideKinds : int32_t {
    SIDEKINDS_CLUBS = 0,        // both CTeam
    SIDEKINDS_NATIONS = 1,      // both CCountry
    SIDEKINDS_TOUR = 2,         // home CTeam, away CCountry
};

// Side ids from this value up are CTeam, below it CCountry.
constexpr int32_t FIRST_TEAM_ID = 1000;

enum MatchResultKind : int32_t {
    RESULT_NONE = 0,
    RESULT_WON_WICKETS = 1,
    RESULT_WON_RUNS = 2,
    RESULT_TIED = 3,
    RESULT_DRAWN = 4,
    RESULT_WON_INNINGS = 5,
    RESULT_NO_RESULT = 6,       // accepted by the result recorders
};

// Negative margins: how a match that would be tied or drawn was decided.
enum MatchMargin : int32_t {
    MARGIN_RUN_RATE = -25,
    MARGIN_FEWER_WICKETS = -50,
    MARGIN_FIRST_INNINGS = -75,
    MARGIN_FIRST_INNINGS_RUN_RATE = -100,
};

// What one delivery came to.
enum BallOutcome : int32_t {
    BALL_RUNS = 0,                      // runs off the bat, or nothing
    BALL_NO_BALL = 180,
    BALL_WIDE = 181,
    BALL_BOWLED = 320,
    BALL_LBW = 330,
    BALL_CAUGHT = 400,
    BALL_RUN_OUT_STRIKER = 490,
    BALL_RUN_OUT_NON_STRIKER = 491,
};

enum TossChoice : int32_t {
    TOSS_NONE = 0,
    TOSS_BAT = 1,
    TOSS_BOWL = 2,
};

constexpr int32_t FOLLOW_ON_ENFORCED = 401;    // follow-on state

// Notice codes.
enum MatchNotice : int32_t {
    NOTICE_NONE = 0,
    NOTICE_RAIN_OFF = 6081,
    NOTICE_RAIN_RESUMED = 6083,
    NOTICE_LIGHT_RESUMED = 6086,
};

constexpr int INNINGS_SLOTS = 4;
constexpr int SESSION_ENTRIES = 16;
constexpr int REMEMBERED_FIELDERS = 9;

// A slot, position or line index held to 0..size-1 before it reaches an
// array of the match (values come from saved games and the ball code).
constexpr int ClampIndex(int value, int size)
{
    return value < 0 ? 0 : value >= size ? size - 1 : value;
}

// ---------------------------------------------------------------- records

// A player's state inside a match.
struct CMatchPlayer {
    int32_t mi_player = 0;                      // index into g_Players
    uint8_t mb_spinner = 0;                     // bowling type 5 or 6
    uint8_t mb_spare[3] = {};
    float mf_energy = 0.0f;                     // 100 fresh
    float mf_morale = 0.0f;
    float mf_matchTally = 0.0f;                 // runs plus 25 per wicket
    float mf_tallyBeforeToday = 0.0f;
    float mf_todayTally = 0.0f;
    float mf_aggression[SIDE_PLAYERS] = {};     // against each opposing bowler slot, 0..100
    float mf_confidence[SIDE_PLAYERS] = {};     // against each opposing bowler slot
    int32_t mi_opponentCounters[SIDE_PLAYERS] = {};
    int32_t mi_bowlingPlans[SIDE_PLAYERS] = {}; // plan against each opposing batting position
    int32_t mi_nextPlanBall[SIDE_PLAYERS] = {}; // next ball of that plan

    // Energy over an over (OverEnd.cpp). The bowler after his over, by his
    // bowling type; a batsman at the crease by his batting skill and the
    // day's weather category; a rester recovers, kind 1 a fielder (by his
    // bowling type) and kind 2 a batsman off the field.
    void TireBowler();
    void TireBatsman(int weatherCategory);
    void Recover(int kind);

    // The tactics the match screen changes (MatchPlayerTactics.cpp). A slot
    // outside 0..10 changes nothing; a read of one gives -1.
    void SetPlanAgainst(int slot, int plan);
    // One plan back, not below 0.
    void PreviousPlanAgainst(int slot);
    // One plan on, not past the last of his list (-1 for an empty list).
    void NextPlanAgainst(int slot);
    // His aggression against that bowler slot, given against all eleven.
    void LockAggression(int slot);
    int GetPlanAgainst(int slot) const;
    // His plan list: the spin list for bowling type 5 or more, else the
    // pace list.
    const std::vector<CBowlingPlan>& PlanList() const;
    // The plan he bowls against the batsman at that slot; null when the
    // slot or the plan index lies outside his list. Every plan lookup goes
    // through here.
    const CBowlingPlan* FindPlanAgainst(int slot) const;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("player", r.mi_player);
        v.Field("spinner", r.mb_spinner);
        v.Array("spare", r.mb_spare);
        v.Field("energy", r.mf_energy);
        v.Field("morale", r.mf_morale);
        v.Field("matchTally", r.mf_matchTally);
        v.Field("tallyBeforeToday", r.mf_tallyBeforeToday);
        v.Field("todayTally", r.mf_todayTally);
        v.Array("aggression", r.mf_aggression);
        v.Array("confidence", r.mf_confidence);
        v.Array("opponentCounters", r.mi_opponentCounters);
        v.Array("bowlingPlans", r.mi_bowlingPlans);
        v.Array("nextPlanBall", r.mi_nextPlanBall);
    }
};

// One side of a match: its eleven and, per innings slot, where the captain
// and the keeper bat.
struct CMatchSide {
    CMatchPlayer m_players[SIDE_PLAYERS];       // slots of the eleven as loaded
    int32_t mi_captainPosition[INNINGS_SLOTS] = {};
    int32_t mi_keeperPosition[INNINGS_SLOTS] = {};
    int32_t mi_openingBowler1 = 0;              // slot
    int32_t mi_openingBowler2 = 0;

    // Innings slot 0..3; a slot outside that range reads position 0 and
    // setting it changes nothing.
    int GetCaptainPosition(int inningsSlot) const;
    int GetKeeperPosition(int inningsSlot) const;
    void SetCaptainPosition(int inningsSlot, int position);
    void SetKeeperPosition(int inningsSlot, int position);

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Array("players", r.m_players);
        v.Array("captainPosition", r.mi_captainPosition);
        v.Array("keeperPosition", r.mi_keeperPosition);
        v.Field("openingBowler1", r.mi_openingBowler1);
        v.Field("openingBowler2", r.mi_openingBowler2);
    }
};

// Runs, wickets, time and balls of one session of play.
struct CSessionStats {
    int32_t mi_day = 0;         // 1..5
    int32_t mi_session = 0;     // 1..15 in the match
    int32_t mi_runs = 0;
    int32_t mi_wickets = 0;
    int32_t mi_seconds = 0;
    int32_t mi_balls = 0;

    int GetOvers() const { return mi_balls / 6; }
    int GetBallsInOver() const { return mi_balls % 6; }
    float GetRunRate() const;   // runs per six balls; -1 without a ball

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("day", r.mi_day);
        v.Field("session", r.mi_session);
        v.Field("runs", r.mi_runs);
        v.Field("wickets", r.mi_wickets);
        v.Field("seconds", r.mi_seconds);
        v.Field("balls", r.mi_balls);
    }
};

// Pitch and weather: 64 bytes the saved game stores raw.
struct CPitchWeather {
    int32_t mi_weatherCategory = 0; // 1..6, cached by the delivery in progress
    float mf_weather = 0.0f;        // today: 0 wet and cloudy .. 100 hot
    float mf_weatherSpread = 0.0f;  // the climate's
    float mf_rain = 0.0f;           // minutes of the current shower still to fall
    float mf_bounce = 0.0f;         // 0..10
    float mf_turn = 0.0f;           // 0..10
    float mf_changeRate = 0.0f;
    float mf_unused[3] = {};        // 8.0, -1.0 and 5.0 at set-up
    uint8_t mb_spare[24] = {};

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("weatherCategory", r.mi_weatherCategory);
        v.Field("weather", r.mf_weather);
        v.Field("weatherSpread", r.mf_weatherSpread);
        v.Field("rain", r.mf_rain);
        v.Field("bounce", r.mf_bounce);
        v.Field("turn", r.mf_turn);
        v.Field("changeRate", r.mf_changeRate);
        v.Array("unused", r.mf_unused);
        v.Array("spare", r.mb_spare);
    }
};

// The values of the delivery in progress (the current-ball work area), in
// the order the saved game numbers them (comments give that number).
struct CBallWork {
    float mf_bowlerSkill = 0.0f;            // 1
    int32_t mi_bowlerForm = 0;              // 2
    float mf_bowlerEnergy = 0.0f;           // 3
    float mf_bowlerMorale = 0.0f;           // 4
    int32_t mi_bowlerType = 0;              // 5
    int32_t mi_bowlerConsistency = 0;       // 6
    int32_t mi_effort = 0;                  // 7: 0..10
    int32_t mi_spare8 = 0;                  // 8
    float mf_bowlerMovement = 0.0f;         // 9
    int32_t mi_aggression = 0;              // 10
    int32_t mi_scoringSpeed = 0;            // 11
    float mf_shotSkill = 0.0f;              // 12
    float mf_strikerEnergy = 0.0f;          // 13
    int32_t mi_contactClass = 0;            // 14: 19000..19004
    uint8_t mb_lofted = 0;                  // 15
    float mf_confidence = 0.0f;             // 16
    int32_t mi_outcome = 0;                 // 17: BallOutcome
    float mf_wideChance = 0.0f;             // 18
    float mf_risks[6] = {};                 // 19..24
    uint8_t mb_noBall = 0;                  // 25
    uint8_t mb_wide = 0;                    // 26
    int32_t mi_wicketLinesPending = 0;      // 27: ball-by-ball entries added before the ball's own
    int32_t mi_runUpTick = 0;               // 28
    int32_t mi_releaseTick = 0;             // 29
    int32_t mi_bounceTick = 0;              // 30
    int32_t mi_arrivalTick = 0;             // 31
    float mf_bounceX = 0.0f;                // 32: where the ball pitches
    float mf_bounceY = 0.0f;                // 33
    int32_t mi_viewTickNow = 0;             // 34
    int32_t mi_runStartTickA = 0;           // 35
    int32_t mi_runStartTickB = 0;           // 36
    float mf_runSpeed = 0.0f;               // 37
    int32_t mi_followThroughTicks = 0;      // 38
    uint8_t mb_spare39 = 0;                 // 39
    int32_t mi_lastRunTick = 0;             // 40
    int32_t mi_contactTickValue = 0;        // 41
    int32_t mi_contactX = 0;                // 42
    int32_t mi_contactY = 0;                // 43
    uint8_t mb_spare44 = 0;                 // 44
    uint8_t mb_touchedGround = 0;           // 45
    float mf_noBallChance = 0.0f;           // 46
    float mf_deliveryQuality = 0.0f;        // 47: 1..100
    int32_t mi_lengthCode = 0;              // 48: 8001..8004
    int32_t mi_movementCode = 0;            // 49: 9001..9011
    int32_t mi_spare50[2] = {};             // 50, 51
    int32_t mi_viewTick = 0;                // 52: the ball's view tick / end time; -1 unset
    int32_t mi_contactDraw = 0;             // 53
    int32_t mi_shot = 0;                    // 54
    int32_t mi_runs = 0;                    // 55
    float mf_shotDirection = 0.0f;          // 56: degrees, 0 up the screen, clockwise
    float mf_distanceTravelled = 0.0f;      // 57
    float mf_shotStrength = 0.0f;           // 58
    float mf_spare59 = 0.0f;                // 59
    float mf_shotHeight = 0.0f;             // 60
    uint8_t mb_field61 = 0;                 // 61
    int32_t mi_striker = 0;                 // 62: player index
    int32_t mi_bowler = 0;                  // 63: player index
    int32_t mi_overNumber = 0;              // 64
    int32_t mi_ballOfOver = 0;              // 65: 1..6
    float mf_ballSpeed = 0.0f;              // 66
    int32_t mi_spare67 = 0;                 // 67
    int32_t mi_phase = 0;                   // 68
    uint8_t mb_chaserAssigned = 0;          // 69
    uint8_t mb_field70 = 0;                 // 70
    float mf_ballX = 0.0f;                  // 71
    float mf_ballY = 0.0f;                  // 72
    int32_t mi_ticksSinceContact = 0;       // 73
    uint8_t mb_leavable = 0;                // 74
    float mf_positionA = 0.0f;              // 75
    float mf_positionB = 0.0f;              // 76
    int32_t mi_runsA = 0;                   // 77
    int32_t mi_runsB = 0;                   // 78
    uint8_t mb_runningA = 0;                // 79
    uint8_t mb_runningB = 0;                // 80
    uint8_t mb_stop = 0;                    // 81
    uint8_t mb_directionA = 0;              // 82
    uint8_t mb_directionB = 0;              // 83
    uint8_t mb_endA = 0;                    // 84
    uint8_t mb_ballStopped = 0;             // 85
    uint8_t mb_edged = 0;                   // 86
    uint8_t mb_done = 0;                    // 87
    float mf_releaseX = 0.0f;               // 88
    float mf_releaseY = 0.0f;               // 89
    float mf_followStartX = 0.0f;           // 90
    float mf_followStartY = 0.0f;           // 91
    float mf_followEndX = 0.0f;             // 92
    float mf_followEndY = 0.0f;             // 93

    // Both batsmen in their ground, neither running, no runs yet: batsman A
    // at the striker's end, B at the bowler's.
    void ResetRunning()
    {
        mf_positionA = 0.0f;
        mf_positionB = PITCH_RUN_LENGTH;
        mi_runsA = mi_runsB = 0;
        mb_runningA = mb_runningB = 0;
        mb_directionA = mb_directionB = 1;
        mb_stop = 0;
    }

    // The work area as one record image: every field in declared order at
    // its natural alignment, the padding written as zeros.
    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("bowlerSkill", r.mf_bowlerSkill);
        v.Field("bowlerForm", r.mi_bowlerForm);
        v.Field("bowlerEnergy", r.mf_bowlerEnergy);
        v.Field("bowlerMorale", r.mf_bowlerMorale);
        v.Field("bowlerType", r.mi_bowlerType);
        v.Field("bowlerConsistency", r.mi_bowlerConsistency);
        v.Field("effort", r.mi_effort);
        v.Field("spare8", r.mi_spare8);
        v.Field("bowlerMovement", r.mf_bowlerMovement);
        v.Field("aggression", r.mi_aggression);
        v.Field("scoringSpeed", r.mi_scoringSpeed);
        v.Field("shotSkill", r.mf_shotSkill);
        v.Field("strikerEnergy", r.mf_strikerEnergy);
        v.Field("contactClass", r.mi_contactClass);
        v.Field("lofted", r.mb_lofted);
        v.Pad(3);
        v.Field("confidence", r.mf_confidence);
        v.Field("outcome", r.mi_outcome);
        v.Field("wideChance", r.mf_wideChance);
        v.Array("risks", r.mf_risks);
        v.Field("noBall", r.mb_noBall);
        v.Field("wide", r.mb_wide);
        v.Pad(2);
        v.Field("wicketLinesPending", r.mi_wicketLinesPending);
        v.Field("runUpTick", r.mi_runUpTick);
        v.Field("releaseTick", r.mi_releaseTick);
        v.Field("bounceTick", r.mi_bounceTick);
        v.Field("arrivalTick", r.mi_arrivalTick);
        v.Field("bounceX", r.mf_bounceX);
        v.Field("bounceY", r.mf_bounceY);
        v.Field("viewTickNow", r.mi_viewTickNow);
        v.Field("runStartTickA", r.mi_runStartTickA);
        v.Field("runStartTickB", r.mi_runStartTickB);
        v.Field("runSpeed", r.mf_runSpeed);
        v.Field("followThroughTicks", r.mi_followThroughTicks);
        v.Field("spare39", r.mb_spare39);
        v.Pad(3);
        v.Field("lastRunTick", r.mi_lastRunTick);
        v.Field("contactTickValue", r.mi_contactTickValue);
        v.Field("contactX", r.mi_contactX);
        v.Field("contactY", r.mi_contactY);
        v.Field("spare44", r.mb_spare44);
        v.Field("touchedGround", r.mb_touchedGround);
        v.Pad(2);
        v.Field("noBallChance", r.mf_noBallChance);
        v.Field("deliveryQuality", r.mf_deliveryQuality);
        v.Field("lengthCode", r.mi_lengthCode);
        v.Field("movementCode", r.mi_movementCode);
        v.Array("spare50", r.mi_spare50);
        v.Field("viewTick", r.mi_viewTick);
        v.Field("contactDraw", r.mi_contactDraw);
        v.Field("shot", r.mi_shot);
        v.Field("runs", r.mi_runs);
        v.Field("shotDirection", r.mf_shotDirection);
        v.Field("distanceTravelled", r.mf_distanceTravelled);
        v.Field("shotStrength", r.mf_shotStrength);
        v.Field("spare59", r.mf_spare59);
        v.Field("shotHeight", r.mf_shotHeight);
        v.Field("field61", r.mb_field61);
        v.Pad(3);
        v.Field("striker", r.mi_striker);
        v.Field("bowler", r.mi_bowler);
        v.Field("overNumber", r.mi_overNumber);
        v.Field("ballOfOver", r.mi_ballOfOver);
        v.Field("ballSpeed", r.mf_ballSpeed);
        v.Field("spare67", r.mi_spare67);
        v.Field("phase", r.mi_phase);
        v.Field("chaserAssigned", r.mb_chaserAssigned);
        v.Field("field70", r.mb_field70);
        v.Pad(2);
        v.Field("ballX", r.mf_ballX);
        v.Field("ballY", r.mf_ballY);
        v.Field("ticksSinceContact", r.mi_ticksSinceContact);
        v.Field("leavable", r.mb_leavable);
        v.Pad(3);
        v.Field("positionA", r.mf_positionA);
        v.Field("positionB", r.mf_positionB);
        v.Field("runsA", r.mi_runsA);
        v.Field("runsB", r.mi_runsB);
        v.Field("runningA", r.mb_runningA);
        v.Field("runningB", r.mb_runningB);
        v.Field("stop", r.mb_stop);
        v.Field("directionA", r.mb_directionA);
        v.Field("directionB", r.mb_directionB);
        v.Field("endA", r.mb_endA);
        v.Field("ballStopped", r.mb_ballStopped);
        v.Field("edged", r.mb_edged);
        v.Field("done", r.mb_done);
        v.Pad(3);
        v.Field("releaseX", r.mf_releaseX);
        v.Field("releaseY", r.mf_releaseY);
        v.Field("followStartX", r.mf_followStartX);
        v.Field("followStartY", r.mf_followStartY);
        v.Field("followEndX", r.mf_followEndX);
        v.Field("followEndY", r.mf_followEndY);
    }
};


// One point where a recorded delivery pitched, for the match screen's chart.
struct CShotPoint {
    int32_t mi_innings = 0;
    int32_t mi_bowler = 0;          // player index
    int32_t mi_striker = 0;         // player index
    int32_t mi_runs = 0;
    uint8_t mb_wicket = 0;
    uint8_t mb_chance = 0;
    float mf_x = 0.0f;              // pitching point less (385, 244)
    float mf_y = 0.0f;
};

// ------------------------------------------------------------------ match

class CMatch {
public:
    CMatch();
    ~CMatch();
    CMatch(const CMatch&) = delete;
    CMatch& operator=(const CMatch&) = delete;

    // ---- set-up and toss (MatchSetup.cpp)
    void Init(int matchId, int competitionId, int groundId, int homeId, int awayId, int day, int month, int year,
              int seasonId);
    // national: 0 a CTeam, 1 a CCountry in its one-day squad when its squad
    // type is 1, any other value a CCountry not in one-day mode.
    void LoadSide(int sideId, int national);
    void AutoSelectSide(int sideId, int national, bool oneDay);
    // sideNumber 1 home, 2 away; eleven holds 11 player indices (a -1 is
    // changed to 0 in the caller's array).
    void LoadTeam(int sideNumber, int32_t eleven[SIDE_PLAYERS], int captainSlot, int keeperSlot, int opener1Slot,
                  int opener2Slot);
    void Start();
    bool DoToss();
    void ComputerToss();
    // The toss of a match without a user side: the computer's toss, the
    // winner's choice taken and the first innings set up.
    void ComputerTossAndSetUp();
    void SetUpFirstInnings();
    const char* GetTitle();         // static buffer

    // ---- queries (MatchQueries.cpp)
    float GetOversUsedPercent() const;
    float GetRequiredRunRate() const;
    bool PlanFitsRestrictions(int bowlerSlot, int battingPosition) const;
    bool CurrentPlanFitsRestrictions() const;
    bool FieldSettingHasPosition(int positionId) const;
    int CountFieldersInPositionSet() const;
    std::vector<CShotPoint> CollectShotPoints(int innings, int bowler, int striker, int kind) const;

    // ---- sides (Match.cpp)
    // Full and short names of the home or away side, each copied into a
    // static buffer kept per side; an id that is neither side returns the
    // away buffer unchanged.
    const char* GetSideName(int sideId) const;
    const char* GetSideShortName(int sideId) const;
    const char* GetAwayShortName() const;
    bool HasHumanSide() const { return mb_homeHuman || mb_awayHuman; }
    bool IsMultiDay() const { return IsMultiDayType(mi_matchType); }
    bool IsLimitedOvers() const { return IsLimitedOversType(mi_matchType); }
    // The side with that id; the away side for any other id.
    CMatchSide& SideById(int sideId);
    const CMatchSide& SideById(int sideId) const;
    bool SideIsHuman(int sideId) const;
    // The fielding side's bowling preference (MatchSetup.cpp): bowling
    // skill plus bowling form, highest first; the player in the keeper's
    // slot does not bowl.
    void RankBowlers(const CMatchSide& fielding, int keeperSlot);
    // The innings being played (current innings slot, clamped to 0..3).
    CInnings& CurrentInnings();
    const CInnings& CurrentInnings() const;
    int CurrentInningsSlot() const;
    // The innings slots started, in the order they were played: 0, 1, 3, 2
    // after an enforced follow-on (the side following on bats in its own
    // second slot, before the other side's second innings), else 0 to 3.
    std::vector<int> PlayedInningsSlots() const;
    // The current innings' batting and fielding sides.
    CMatchSide& BattingSide();
    CMatchSide& FieldingSide();
    // The current bowler's line in the current innings (slot clamped).
    CBowlingLine& CurrentBowlerLine() { return CurrentInnings().m_bowling[ClampIndex(mi_currentBowler, SIDE_PLAYERS)]; }

    // ---- ball scoring (Scoring.cpp)
    // Runs off the bat for the striker; the ball's duration is already in
    // the last-ball seconds and the shot's direction in the work area.
    void ScoreDotBall();
    void ScoreOne();
    void ScoreTwo();
    void ScoreThree();
    void ScoreFour();
    void ScoreSix();
    void ScoreRuns(int runs);
    void SwapStrike();
    // The fall of a wicket: outcome 320, 330, 400, 490 or 491. A run out
    // first books the runs the batsmen completed before it (0..6) off the
    // bat; the other outcomes take none.
    void ApplyWicket(int outcome, int completedRuns = 0);
    // Marker entry of the current innings' over summaries (watched match,
    // codes 14 and 15 only).
    void AddOverMarker(int code, int a, int b, int c);

    // ---- one ball (OneBall.cpp): the whole delivery and its bookkeeping
    // Plays one delivery when the status is MATCHSTATUS_PLAY.
    void BowlBall();
    // Books the ball just played: duration, extras, runs or wicket,
    // confidence, the ball-by-ball list, milestones, the provisional end and
    // the watched match's replay.
    void CompleteBall();

    // ---- ball set-up (BallSetup.cpp): clearing, computer tactics, field
    void PrepareBall();
    void PlaceFielders();

    // ---- the delivery (Delivery.cpp)
    void DeliverBall();
    void DecideExtras();
    void SetDeliveryGeometry();
    // View ticks from the ball reaching the batsman to the keeper's take.
    int GetKeeperDelay() const;
    void SetWideKeeperTake();
    void SetNoBallKeeperTake();

    // ---- the batsman's response (Response.cpp)
    void PlayShot();
    int ChooseShot();                                   // ShotCode
    int PickStroke(int lengthCode, int movementCode, int contactClass); // never the leave
    void ComputeRisks();

    // ---- the stroke and its consequences (Strokes.cpp): the rest of PlayShot
    // once shot, class, skill, risks and the mistimed flag are known.
    void ResolveStroke();

    // ---- ball in play and running (FieldAndRun.cpp)
    void PlayFieldAndRun();
    void MoveBall();
    void RunBetweenWickets();
    void AdvancePhase();
    void PostCrowdSounds();
    void RecordSamples();
    bool DecideToRun();

    // ---- fielders (Fielders.cpp)
    void MoveFielders();
    void SendChaser();
    void SendMarkersWalking(int kind, int marker);
    void PostCatchCrowdSound();

    // ---- innings end and results (InningsEnd.cpp)
    // Tests whether the innings or the match is over; with apply false only
    // the provisional status and result are set. True when the (provisional)
    // status is an innings break or the finish. In apply mode it also ends
    // the over, lets a computer captain declare and starts the next innings.
    bool CheckInningsEnd(bool apply);
    void StartNextInnings();
    // The user's answer to the follow-on question.
    void AnswerFollowOn(bool enforce);
    // The user declares; false (nothing changes) when the rules forbid it.
    bool Declare();
    bool IsBonusCompetition() const;
    bool IsJustShortOfBattingBonus() const;
    void AwardBonusPoints();
    void ComputeFinalTotals();
    // A match that must have a winner decided on the first innings: the
    // higher total, then the better run rate (slot 1's side unless slot 0's
    // is higher); kind 1 when the winner batted in slot 3.
    void DecideOnFirstInnings(int32_t& winner, int32_t& loser, int32_t& kind, int32_t& margin) const;
    // The one-line state or result of the match (static buffer).
    const char* GetSituationText() const;

    // ---- over end and the captain's bowling choices (OverEnd.cpp)
    void EndOver();
    // The computer captain's bowler for the next over (the opening pair at
    // an innings' start).
    void ChooseBowlerForOver();
    void SwapEnds();
    // The user's bowler for the next over (fielding slot); false, nothing
    // changed, for a bowler who may not bowl it (his quota bowled, the
    // other end's bowler, the keeper) and for an exhausted one while a
    // fresher bowler may bowl.
    bool ChooseNextBowler(int slot);
    // Whether ChooseNextBowler would take the bowler; nothing changes.
    bool MayChooseBowler(int slot) const;
    void AnswerNewBall(bool take);
    void WearBall(int kind);            // 1 limited overs, 2 multi-day
    void NewBall();
    void WearPitch(int dayIndex);
    // The watched match's over-form summary of the over just completed.
    void AddOverSummary();

    // ---- the time slice (TimeSlice.cpp): the only way a match is played
    void UpdateTimeSlice();
    // 1 the current bowler may not bowl the next over, 2 he is tired, 0 he
    // may go on.
    int CanBowlerContinue() const;
    // The restart after lunch or tea, or the preparation of the next day.
    void StartInterval();
    // Ends the match there and then as abandoned: no result, both ids -1,
    // a line in the match log. The time slice does it when the match has
    // used up MATCH_STEP_LIMIT.
    void AbandonMatch();
    void RestPlayers(int kind);         // 1 lunch, 2 tea, 3 overnight
    void UpdateRain();

    // ---- after the match (PostMatch.cpp)
    // Match points, man of the match, fitness and morale, statistics, form.
    void UpdatePlayerForm();
    // The clubs' charge for players not eligible for country 2.
    void ApplyDayStartAdjustment();
    // At a close of play: each player's tally for the match and for today.
    void UpdateDayTallies();

    // ---- the HTML report (HtmlReport.cpp)
    // Writes the whole page to path (replaced); mode 800 links every
    // player's name to his page. 1 when the page was written, 0 when the
    // file could not be opened or written.
    int WriteHtmlReport(int mode, const char* path);
    void WriteHtmlHeader(std::ostream& out);
    void WriteHtmlInnings(std::ostream& out, int slot, bool links);
    void WriteHtmlAllInnings(std::ostream& out, bool links);
    void WriteHtmlNotes(std::ostream& out);
    // "<home> v <away> <stamp>.html" from the sides' short names, with every
    // character that could steer a path ('/', '\\', ':', control
    // characters, a leading '.') left out; stamp is the caller's
    // "%Y%m%d%H%M" text (also cleaned).
    std::string GetHtmlReportFileName(const char* stamp) const;

    bool IsWatched() const { return mb_watched != 0; }
    // The weather category (1..6) of today's weather at the ground; 0
    // without grounds.
    int GetTodayWeatherCategory() const;

    // ---- match log (MatchLog.cpp)
    void LogEvent(int code, int v1 = 0, int v2 = 0, int v3 = 0, int v4 = 0, int v5 = 0, int v6 = 0, int v7 = 0,
                  int v8 = 0, int v9 = 0, int v10 = 0);

    // ---- fields, in the saved game's order
    int32_t mi_competitionId = 0;
    int32_t mi_stage = 0;                   // -90 final, -87 semi, -84 quarter; -70.. Tests, -60.. ODIs
    CDate m_startDate;
    CDate m_lastDay;
    CDate m_clock;
    int32_t mi_dayIndex = 0;                // 0 on the first day
    int32_t mi_intervalState = 0;           // 0 none yet, 1 lunch taken, 2 tea taken
    int32_t mi_matchId = 0;
    int32_t mi_matchType = 0;               // MatchType
    int32_t mi_homeId = 0;
    int32_t mi_awayId = 0;
    int32_t mi_sideKinds = 0;               // SideKinds
    int32_t mi_seasonId = 0;
    int32_t mi_spare14 = 0;
    int32_t mi_length = 0;                  // days, or overs per innings
    int32_t mi_status = 0;                  // MatchStatus
    int32_t mi_decision = 0;                // MatchDecision
    CMatchSide m_home;
    CMatchSide m_away;
    int32_t mi_currentInnings = 0;          // slot 0..3
    CPitchWeather m_pitch;
    CPlayingConditions m_conditions;        // today's entry of the competition's list
    float mf_ballCondition = 0.0f;          // 100 new
    int32_t mi_ballAge = 0;                 // overs with the current ball
    // Notices for the user.
    uint8_t mb_askFollowOn = 0;
    uint8_t mb_offerNewBall = 0;
    uint8_t mb_newBallTaken = 0;
    uint8_t mb_planBreaksRestrictions = 0;  // the restriction stop byte
    uint8_t mb_wicketNotice = 0;
    uint8_t mb_declaredNotice = 0;
    uint8_t mb_followOnAgainstUser = 0;
    uint8_t mb_spare26 = 0;
    int32_t mi_noticeCode = 0;              // MatchNotice
    uint8_t mb_lunchNotice = 0;
    uint8_t mb_teaNotice = 0;
    uint8_t mb_closeNotice = 0;
    uint8_t mb_resumedNotice = 0;
    uint8_t mb_watched = 0;                 // a human side plays: recorded and shown
    uint8_t mb_notWatched = 0;
    uint8_t mb_dayStarted = 0;              // 0: the next slice begins a new day
    uint8_t mb_continuousPlay = 0;
    uint8_t mb_mustHaveWinner = 0;
    uint8_t mb_intervalLatch = 0;
    uint8_t mb_overStart = 0;               // the single ball's over-start byte
    uint8_t mb_spare35 = 0;
    int32_t mi_rememberedFielders[REMEMBERED_FIELDERS] = {};
    uint8_t mb_endToggle = 0;               // which end the bowling comes from
    uint8_t mb_extraDelivery = 0;           // the last delivery was a no ball or a wide
    int32_t mi_extrasThisOver = 0;          // no balls and wides in the current over
    int32_t mi_sessionState = 0;            // SessionState
    CDate m_inspectionTime;
    int32_t mi_dismissedPosition = 0;       // batting position out on the last wicket
    uint8_t mb_homeHuman = 0;
    uint8_t mb_awayHuman = 0;
    uint8_t mb_synchronised = 0;
    int32_t mi_endChanged = 0;              // 1 or 2
    int32_t mi_groundId = 0;
    int32_t mi_tossWinner = 0;              // side id, 0 before the toss
    int32_t mi_tossChoice = 0;              // TossChoice
    int32_t mi_battingSide = 0;             // the current innings' batting side
    int32_t mi_fieldingSide = 0;
    int32_t mi_delayMinutes = 0;
    int32_t mi_spare51[2] = {};
    int32_t mi_oversLeftToday = 0;
    int32_t mi_secondsUsed = 0;
    int32_t mi_waitCredit = 0;
    int32_t mi_lastBallSeconds = 0;
    int32_t mi_sessionIndex = 0;            // 0..15
    int32_t mi_currentBowler = 0;           // fielding slot
    int32_t mi_striker = 0;                 // batting position
    int32_t mi_batsmanA = 0;                // batting position
    int32_t mi_batsmanB = 0;
    int32_t mi_bowler1 = 0;                 // fielding slot at one end
    int32_t mi_bowler2 = 0;                 // at the other end
    int32_t mi_bowlingPreference[SIDE_PLAYERS] = {};
    uint8_t mb_workingByte = 0;
    uint8_t mb_lateWicket = 0;              // the order was changed for a late wicket today
    uint8_t mb_intervalExtended = 0;        // an interval was put back for rain today
    int32_t mi_minutesLost = 0;
    int32_t mi_oversLost = 0;
    int32_t mi_ballsInMatch = 0;
    int32_t mi_fieldSetting = 0;            // index into g_FieldSettings
    int32_t mi_spare69 = 0;                 // zeroed at an over's end
    CInnings m_innings[INNINGS_SLOTS];
    CSessionStats m_sessions[SESSION_ENTRIES];
    int32_t mi_battingBonus[2] = {};        // home, away
    int32_t mi_bowlingBonus[2] = {};
    int32_t mi_finalTotals[4] = {};         // home runs, home balls, away runs, away balls
    int32_t mi_winnerId = 0;
    int32_t mi_loserId = 0;
    int32_t mi_resultKind = 0;              // MatchResultKind
    int32_t mi_margin = 0;
    int32_t mi_provisionalWinner = 0;       // the result if the match ended now
    int32_t mi_provisionalLoser = 0;
    int32_t mi_provisionalKind = 0;
    int32_t mi_provisionalMargin = 0;
    int32_t mi_provisionalStatus = 0;
    int32_t mi_manOfMatch = 0;              // player index
    uint8_t mb_manOfMatchSet = 0;
    int32_t mi_followOnMargin = 0;          // 150, 200 in a Test
    int32_t mi_followOnState = 0;           // FOLLOW_ON_ENFORCED
    uint8_t mb_followOnOrder = 0;           // the follow-on's innings order was used
    std::vector<CBallReplay> mv_replays;    // the watched match's deliveries
    std::vector<CMatchEvent> mv_log;
    CBallWork m_ball;
    // Kept only by the saved game's extension: how often the engine stops
    // for decisions; set by Start (0 with a user side, 1 otherwise).
    uint8_t mb_decisionFrequency = 0;

    // ---- ball set-up (BallSetup.cpp)
    // Kept only by the saved game's extension: 1 when the current plan ball
    // is bowled from the other side of the stumps (round the wicket for a
    // right-armer, over for a left-armer); set by PrepareBall, read by the
    // delivery and the field.
    uint8_t mb_deliverySide = 0;

    // ---- the time slice (TimeSlice.cpp)
    // Kept only by the saved game's extension: 1 while the pass of the time
    // slice in progress has bowled a legal ball. The over ends only on such
    // a pass, so a pass that bowls nothing (rain, an interval) never ends an
    // over twice.
    uint8_t mb_legalBallThisPass = 0;
    // Kept only by the saved game's extension, so that a loaded match goes
    // on counting: the time slices without a user side and the passes of
    // play so far, held to MATCH_STEP_LIMIT.
    int32_t mi_playSteps = 0;

    // ---- replay storage (ReplayStore.cpp)
    // Not in the saved game: a number no other match of this run has, by
    // which the replay on the screen names this match's list.
    uint32_t mu_serial = 0;
    // Not in the saved game: bytes of samples and events released from the
    // older replays (BoundMatchReplays), for the memory figures.
    size_t mu_replayBytesReleased = 0;
    // Empties the replay list; the replay on the screen no longer names it.
    void ClearReplays();
};

// Copies the full or short name of any side id into buffer: the CTeam for
// ids from 1000, the CCountry below. An unknown id reads the first record of
// its table; an empty table gives "".
void CopySideNameById(char* buffer, size_t size, int sideId, bool shortName);

// How a match names one of its players, on the match screen, in its
// commentary, its scoreboard lines and its news: his surname, or his
// initials and surname when another player of either eleven has the same
// surname, so that two of a name can be told apart. An index outside the
// player table gives "" (MatchQueries.cpp).
std::string MatchPlayerName(const CMatch& m, int playerIndex);
// The same for a player of no particular match (nullptr): the surname alone.
std::string MatchPlayerName(const CMatch* m, int playerIndex);

// ---------------------------------------------------------- match lists

// Every match of the day and every match already booked, owned here.
extern std::vector<std::unique_ptr<CMatch>> g_LiveMatches;
extern std::vector<std::unique_ptr<CMatch>> g_FinishedMatches;

// The match the scorecard screen shows, or null for none. The match screen
// sets it when the user's match ends; the day advance opens the scorecard
// only while it is set. Whoever frees matches clears it.
extern CMatch* g_scorecardMatch;

// The number of matches created this run (CMatch::Init counts them).
extern int g_matchesCreated;

// The game seconds a synchronised match may spend in its time slice: the
// seconds of the watched match's last ball (0 before the watched slice).
extern int g_ballTimeBudget;
// What the rain-resumption notice shows: minutes and overs lost in the
// stoppage that just ended in a match with a human side.
extern int g_rainMinutesLost;
extern int g_rainOversLost;
