// What the bowler sends down: the next ball of his plan against the striker,
// how testing it is, whether it is a no ball or a wide, the legal-ball
// counts, the ball's timing and path on the 2D field, the watched match's
// run-up and extras commentary, and whether the batsman may leave it.
//
// Every match runs this code; the commentary, its random draws and the
// keeper's take of an extra are the watched match's only.
#include "engine/Match.h"

#include "engine/BallInPlay.h"
#include "engine/MatchKind.h"
#include "engine/ViewScene.h"
#include "world/FieldSettings.h"
#include "world/GameRand.h"
#include "world/PlanRules.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int SOUND_NO_BALL = 103;
constexpr int SOUND_WIDE = 105;

// The wide chance the work area holds until the extras are decided.
constexpr float WIDE_CHANCE_AT_RESET = 0.029788f;

// An over never holds more than this many no balls and wides.
constexpr int MAX_EXTRAS_IN_OVER = 4;

// Bowling types 0 (none) .. 6 (wrist spin); pace is below 5.
constexpr int BOWLING_TYPES = 7;
constexpr int FIRST_SPIN_TYPE = 5;

// Where the bowler lets the ball go, and where the line of the ball meets
// the batsman, in scene pixels.
constexpr float RELEASE_X = 388.0f;
constexpr float RELEASE_X_OTHER_SIDE = 396.0f;
constexpr float RELEASE_Y = 307.0f;
constexpr float RUN_UP_X = 380.0f;
constexpr float RUN_UP_Y = 360.0f;
constexpr float FOLLOW_END_X = 381.0f;
constexpr float FOLLOW_END_Y = 290.0f;
constexpr float LINE_X = 391.0f;
constexpr float LINE_Y = 255.0f;
// Points bowled from the other side are mirrored about this x (x -> 786 - x).
constexpr float MIRROR_X2 = 786.0f;

// The delivery's timing by bowling type: the release after the run-up tick,
// where the run-up starts, and the pitching and arrival after the release
// (view ticks: the seconds in hundredths).
struct CDeliveryTiming {
    int32_t mi_release;
    float mf_runUpX;
    float mf_runUpY;
    int32_t mi_bounce;
    int32_t mi_arrival;
};
constexpr CDeliveryTiming TIMINGS[BOWLING_TYPES] = {
    {100, 388.0f, 334.0f, 40, 51}, {100, 388.0f, 330.0f, 40, 51}, {100, 388.0f, 329.0f, 43, 58},
    {100, 388.0f, 327.0f, 50, 65}, {100, 388.0f, 325.0f, 53, 70}, {50, 382.0f, 322.0f, 58, 76},
    {50, 395.0f, 322.0f, 58, 76},
};

// Ticks from the ball reaching the batsman to the keeper's take, by bowling
// type, with the keeper standing up and standing back.
constexpr int KEEPER_DELAY_UP[BOWLING_TYPES] = {14, 15, 15, 16, 18, 19, 20};
constexpr int KEEPER_DELAY_BACK[BOWLING_TYPES] = {62, 48, 50, 52, 56, 71, 72};

bool IsPaceType(int type)
{
    return type < FIRST_SPIN_TYPE;
}

// The current bowler's state in the match (his fielding slot clamped).
CMatchPlayer& BowlerState(CMatch& match)
{
    return match.FieldingSide().m_players[ClampIndex(match.mi_currentBowler, SIDE_PLAYERS)];
}

// The current bowler's player index (his slot clamped).
int BowlerPlayer(const CMatch& match)
{
    const CMatchSide& fielding = match.SideById(match.CurrentInnings().mi_fieldingSide);
    return fielding.m_players[ClampIndex(match.mi_currentBowler, SIDE_PLAYERS)].mi_player;
}

// The current bowler's player record; an empty record when his index is not
// a player of the table.
const CPlayer& BowlerRecord(const CMatch& match) { return PlayerOrBlank(BowlerPlayer(match)); }

// The striker's player index (his batting position and line clamped).
int StrikerPlayer(const CMatch& match)
{
    return match.CurrentInnings().LineAtPosition(match.mi_striker).mi_player;
}

// When the cached bowler values and the weather category are due a refresh
// by the match's decision frequency: the first delivery of an over (legal
// balls a multiple of six and no no ball or wide yet in it) in a match
// decided at every ball or at every over; every ball as well in a match
// decided at every ball while the bowler is the user's, his own side
// fielding. So the computer's bowler is read as in any match nobody
// watches, and a match handed to the computer (Autoplay, a holiday) plays
// on as the world's match plays. Any other frequency never.
bool RefreshDue(const CMatch& match)
{
    const bool overStarts = match.CurrentInnings().mi_balls % 6 == 0 && match.mi_extrasThisOver == 0;
    if (match.mb_decisionFrequency == 0)
        return overStarts || match.SideIsHuman(match.CurrentInnings().mi_fieldingSide);
    if (match.mb_decisionFrequency == 1)
        return overStarts;
    return false;
}

// The next ball of the plan the bowler uses against the striker's batting
// position: its length, movement and effort, and the plan's next-ball
// number moved on. A plan index outside the list or a plan without balls
// leaves the codes as they are. A next-ball number outside the plan (a
// shorter plan may have been chosen mid-over) is wrapped to the plan's
// length before it is read.
void TakePlanBall(CMatch& match, const CPlayer& bowler, CMatchPlayer& state)
{
    const std::vector<CBowlingPlan>& plans = PlansForBowlingType(bowler.mi_bowlingType);
    const int position = ClampIndex(match.mi_striker, SIDE_PLAYERS);
    const int plan = state.mi_bowlingPlans[position];
    if (plan < 0 || plan >= static_cast<int>(plans.size()))
        return;
    const std::vector<CBowlingPlanBall>& balls = plans[static_cast<size_t>(plan)].mv_balls;
    const int count = static_cast<int>(balls.size());
    if (count == 0)
        return;
    int k = state.mi_nextPlanBall[position];
    if (k < 0)
        k = 0;
    else if (k >= count)
        k %= count; // the same wrap the ball's set-up gives the field setting
    const CBowlingPlanBall& ball = balls[static_cast<size_t>(k)];
    match.m_ball.mi_lengthCode = ball.mi_length;
    match.m_ball.mi_movementCode = ball.mi_movement;
    match.m_ball.mi_effort = ball.mi_effort;
    state.mi_nextPlanBall[position] = k + 1 >= count ? 0 : k + 1;
}

// The pitch's bounce: pace bowlers like more of it than spinners.
float BounceFactor(float b, bool pace)
{
    const float top = pace ? 1.5f : 1.25f;
    if (b < 3.0f)
        return (top - b) * 0.04f + 1.1f;
    if (b < 5.0f)
        return (top - (b - 3.0f)) * 0.04f + 1.0f;
    if (b < 7.5f)
        return (pace ? 1.2f : 1.1f) - 0.071428575f * b;
    return (pace ? 1.5f : 1.25f) - 0.1f * b;
}

// The pitch's turn for a spinner of skill s.
float TurnFactor(float t, float s)
{
    if (t < 3.0f) {
        if (s >= 80.0f)
            return (1.5f - t) * 0.04f + 1.05f;
        return (1.0f - t) * 0.04f + (s >= 70.0f ? 1.03f : 1.02f);
    }
    if (t < 5.0f)
        return (1.5f - (t - 3.0f)) * 0.04f + (s >= 80.0f ? 1.03f : s >= 70.0f ? 1.02f : 1.01f);
    if (t < 7.5f)
        return 1.0f - 0.071428575f * t;
    return 1.1f - 0.1f * t;
}

// The ball's age in overs: a new ball swings, an old one helps nobody but
// the spinners. 1 when the ball leaves q alone.
float BallAgeFactor(int age, int type, float movement, float s)
{
    const float a = static_cast<float>(age);
    const bool pace = IsPaceType(type);
    const bool fingerOrWrist = type == BOWLING_TYPE_FINGER_SPIN || type == BOWLING_TYPE_WRIST_SPIN;
    if (age < 10) {
        if (pace)
            return 0.001f * movement + 1.2f;
        return fingerOrWrist ? 0.0025f * s + 0.5f : 1.0f;
    }
    if (age < 25)
        return pace ? 0.001f * movement + 0.9f : 0.65f;
    if (fingerOrWrist)
        return 1.0f;
    return age < 50 ? 1.2f - 0.01f * a : 0.7f - 0.0005f * a;
}

// The day's weather category 1..6 for a bowler of the type with the
// movement value; 1 when it leaves q alone.
float WeatherFactor(int category, int type, float movement)
{
    switch (category) {
    case 1:
    case 2:
    case 3: {
        static constexpr float BASE[3][5] = {
            {1.01f, 1.03f, 1.022f, 1.013f, 0.6f},
            {1.004f, 1.023f, 1.018f, 1.011f, 0.65f},
            {1.003f, 1.02f, 1.013f, 1.002f, 0.7f},
        };
        int column;
        if (type >= 1 && type <= 4)
            column = type - 1;
        else if (type == BOWLING_TYPE_FINGER_SPIN || type == BOWLING_TYPE_WRIST_SPIN)
            column = 4;
        else
            return 1.0f;
        return 0.001f * movement + BASE[category - 1][column];
    }
    case 4: return 0.98f;
    case 5: return 0.97f;
    case 6: return 0.95f;
    default: return 1.0f;
    }
}

// How testing the ball is, 1..100, from the cached bowler values, the pitch,
// the ball's age and the day's weather category.
float DeliveryQuality(const CMatch& match)
{
    const CBallWork& b = match.m_ball;
    const float s = std::clamp(b.mf_bowlerSkill, 0.0f, 100.0f);
    const int type = b.mi_bowlerType;
    const float v = b.mf_bowlerMovement;
    float q = s;

    if (s >= 80.0f)
        q *= 1.0f + 0.002f * s;
    else if (s >= 75.0f)
        q *= 1.0f + 0.001f * s;

    if (s <= 30.0f)
        q *= 0.01f * s;
    else if (s <= 40.0f)
        q *= 0.01f * s + 0.2f;
    else if (s <= 50.0f)
        q *= 0.01f * s + 0.3f;
    else if (s <= 60.0f)
        q *= 0.01f * s + 0.4f;

    q = std::clamp(q, 1.0f, 100.0f);
    q *= 0.004f * b.mf_bowlerMorale + 0.8f;
    if (b.mf_bowlerEnergy <= 80.0f)
        q *= 0.005f * b.mf_bowlerEnergy + 0.55f;
    q *= BounceFactor(match.m_pitch.mf_bounce, IsPaceType(type));
    if (type == BOWLING_TYPE_FINGER_SPIN || (type == BOWLING_TYPE_WRIST_SPIN && b.mi_movementCode != MOVE_STRAIGHT))
        q *= TurnFactor(match.m_pitch.mf_turn, s);
    q *= BallAgeFactor(match.mi_ballAge, type, v, s);
    q *= WeatherFactor(match.m_pitch.mi_weatherCategory, type, v);
    return std::clamp(q, 1.0f, 100.0f);
}

// Multiplier of the no-ball chance for the ball's effort (7, 8, 9, 2 and 1
// change it) by bowling type 1..6.
float NoBallEffortFactor(int type, int effort)
{
    static constexpr int EFFORTS[5] = {7, 8, 9, 2, 1};
    static constexpr float FACTORS[4][5] = {
        {1.1f, 1.25f, 1.4f, 0.6f, 0.3f},  // fast
        {1.15f, 1.3f, 1.5f, 0.7f, 0.4f},  // fast-medium, medium-fast
        {1.2f, 1.35f, 1.65f, 0.6f, 0.3f}, // medium
        {1.1f, 1.2f, 1.5f, 0.8f, 0.6f},   // spin
    };
    const int row = type == 1 ? 0 : type <= 3 ? 1 : type == 4 ? 2 : 3;
    for (int i = 0; i < 5; ++i)
        if (EFFORTS[i] == effort)
            return FACTORS[row][i];
    return 1.0f;
}

// The chance of a no ball for the bowler's type, cached skill and effort.
float NoBallChance(int type, float s, int effort)
{
    float p;
    switch (type) {
    case 0: return 0.03f;
    case 1: p = s > 90.0f ? 0.018f : s > 70.0f ? 0.02f : 0.023f; break;
    case 2: p = s > 90.0f ? 0.014f : s > 80.0f ? 0.0172f : s > 70.0f ? 0.0185f : 0.02f; break;
    case 3: p = s > 90.0f ? 0.012f : s > 80.0f ? 0.014f : s > 70.0f ? 0.015f : 0.016f; break;
    case 4: p = s > 90.0f ? 0.012f : s > 80.0f ? 0.0155f : s > 70.0f ? 0.0165f : 0.017f; break;
    case 5:
    case 6:
        p = s < 60.0f ? 0.013f : 0.003f;
        if (s < 45.0f)
            p += 0.005f;
        if (s > 80.0f)
            p -= 0.001f;
        if (s > 90.0f)
            p -= 0.001f;
        break;
    default: return 0.0106f;
    }
    return p * NoBallEffortFactor(type, effort);
}

// The chance of a wide for the bowler's type, cached skill and effort; wides
// are called more tightly in limited-overs matches.
float WideChance(bool limitedOvers, int type, float s, int effort)
{
    float w;
    if (limitedOvers) {
        w = type <= 0 ? 0.035f : type <= 4 ? 0.016f : 0.002f;
        switch (effort) {
        case 0: w *= 0.3f; break;
        case 1: w *= 0.5f; break;
        case 2: w *= 0.75f; break;
        case 9: w *= 1.4f; break;
        case 10: w *= 2.5f; break;
        default: break;
        }
        if (type == 1) {
            if (s < 60.0f)
                w *= 1.25f;
        } else {
            if (s > 80.0f)
                w *= 0.8f;
            if (s > 90.0f)
                w *= 0.85f;
            if (s < 50.0f)
                w *= 1.2f;
        }
    } else {
        w = type <= 0 ? 0.008f : type <= 4 ? 0.0023f : 0.0004f;
        if (effort == 10)
            w *= 2.3f;
        if (type != 1) {
            if (s > 80.0f)
                w *= 0.85f;
            if (s > 90.0f)
                w *= 0.88f;
        }
        if ((type == 1 || type == 2) && s < 60.0f && effort >= 6)
            w *= 1.35f;
    }
    return w;
}

// The bowler's earlier extras of one kind in the innings make the next one
// likelier.
float EarlierNoBallFactor(int earlier)
{
    return earlier > 3 ? 1.65f : earlier == 3 ? 1.45f : earlier == 2 ? 1.27f : 1.0f;
}
float EarlierWideFactor(int earlier)
{
    return earlier >= 4 ? 1.6f : earlier == 3 ? 1.45f : earlier == 2 ? 1.27f : 1.0f;
}

// One chance drawn in thousandths: rand() % 1001 below chance x 1000.
bool DrawChance(float chance)
{
    return static_cast<float>(GameRand() % 1001) < chance * 1000.0f;
}

// The commentary line on the bowler's count of no balls or wides in the
// innings (this one included): the third, the fourth, then up to the 14th.
void PostExtraCount(int n, bool wide, int start)
{
    char text[96];
    if (n == 3)
        std::snprintf(text, sizeof text, "%s", wide ? "That's his 3rd wide of the innings, captain won't be happy"
                                                    : "That's his 3rd of the innings, captain won't be happy");
    else if (n == 4)
        std::snprintf(text, sizeof text, "%s", wide ? "That's his 4th wide of the innings, he's got a problem there"
                                                    : "That's his 4th of the innings, he's got a problem there");
    else if (n >= 5 && n <= 14)
        std::snprintf(text, sizeof text,
                      wide ? "That's his %dth wide so far this innings, not good at all"
                           : "That's his %dth so far this innings, not good at all",
                      n);
    else
        return;
    PostViewText(text, start + 10, start + 30, COLOUR_TEXT_PLAIN);
}

// The watched match's calls of a no ball or a wide, the keeper's take of it
// and the run-up line, drawn from the view's own generator.
void PostDeliveryCommentary(CMatch& match)
{
    CBallWork& b = match.m_ball;
    const CBowlingLine& line = match.CurrentBowlerLine();
    if (b.mb_noBall) {
        const int i = b.mi_releaseTick + ViewRand() % 5;
        PostViewEvent(SOUND_NO_BALL, -1, -1, -1, -1, 0, i, i, 0);
        PostViewText("NO BALL!", i, i + 20, COLOUR_TEXT_CALL);
        PostExtraCount(line.mi_noBalls + 1, false, i); // this one is booked after the ball
        match.SetNoBallKeeperTake();
    }
    if (b.mb_wide) {
        const int i = b.mi_arrivalTick + 5 + ViewRand() % 8;
        PostViewEvent(SOUND_WIDE, -1, -1, -1, -1, 0, i, i, 0);
        PostViewText("WIDE!", i, i + 20, COLOUR_TEXT_CALL);
        PostExtraCount(line.mi_wides + 1, true, i);
        match.SetWideKeeperTake();
    }

    const std::string bowlerName = MatchPlayerName(match, BowlerPlayer(match));
    const char* bowler = bowlerName.c_str();
    char text[128];
    switch (ViewRand() % 3) {
    case 0: {
        std::snprintf(text, sizeof text, "%s runs in to bowl to %s", bowler,
                      MatchPlayerName(match, StrikerPlayer(match)).c_str());
        break;
    }
    case 1:
        std::snprintf(text, sizeof text, "%s on his way in", bowler);
        break;
    default: {
        const CGround& ground = GroundOrFirst(match.mi_groundId);
        if (ground.mb_hasExtraTexts) {
            const char* end = match.mb_endToggle == 0 ? ground.ms_extraText2 : ground.ms_extraText1;
            std::snprintf(text, sizeof text, "%s runs in from the %s", bowler, end);
        } else {
            std::snprintf(text, sizeof text, "%s runs in", bowler);
        }
        break;
    }
    }
    PostViewText(text, 0, 0, COLOUR_TEXT_PLAIN);
}

// Whether the batsman may leave the ball alone: by its movement, else by its
// length.
bool DecideLeavable(int movement, int length)
{
    switch (movement) {
    case MOVE_OUT_SWING:
    case MOVE_OFF_CUTTER: return true;
    case MOVE_SLOWER:
    case MOVE_LEG_BREAK:
    case MOVE_OFF_BREAK:
        if (GameRand() % 10 > 7)
            return true;
        break;
    default: break;
    }
    switch (length) {
    case LENGTH_SHORT_OUTSIDE_OFF: return GameRand() % 20 > 13;
    case LENGTH_BOUNCER: return true;
    case LENGTH_YORKER: return GameRand() % 20 < 17;
    default: return false;
    }
}

// A tenth of a pixel per step of a draw: base + (rand() % range) x 0.1.
float DrawTenths(float base, int range)
{
    return base + static_cast<float>(GameRand() % range) * 0.1f;
}

} // namespace

void CMatch::DeliverBall()
{
    CBallWork& b = m_ball;

    // The delivery's own fields start afresh.
    b.mf_wideChance = WIDE_CHANCE_AT_RESET;
    b.mf_risks[0] = 0.0f;
    b.mf_risks[1] = 0.0f;
    b.mi_spare50[0] = 0;
    b.mi_spare50[1] = 0;
    b.mi_viewTick = -1;
    b.mi_contactDraw = 0;
    b.mi_shot = 0;
    b.mb_noBall = 0;
    b.mb_wide = 0;
    b.mb_leavable = 0;
    b.mi_lengthCode = LENGTH_GOOD;
    b.mi_movementCode = MOVE_STRAIGHT;
    b.mf_shotDirection = 0.0f;
    b.mf_distanceTravelled = 0.0f;
    b.mf_shotStrength = 0.0f;
    b.mi_runs = 0;
    b.mf_deliveryQuality = 0.0f;
    b.mi_runUpTick = 0;

    // Whether the cached bowler values are read again is settled once for
    // the ball, so that the skills and the form, energy and morale are always
    // read together (a bowler new to the cache gets all of them).
    const bool refreshByOver = RefreshDue(*this);
    const bool refresh = refreshByOver || b.mi_bowlerType <= 0;
    const CPlayer& bowler = BowlerRecord(*this);
    CMatchPlayer& bowlerState = BowlerState(*this);

    // The bowler's type and skills.
    if (refresh) {
        b.mi_bowlerType = bowler.mi_bowlingType;
        b.mf_bowlerSkill = static_cast<float>(bowler.mi_bowlingSkill);
        b.mi_bowlerConsistency = bowler.mi_consistency;
        b.mf_bowlerMovement = static_cast<float>(bowler.mi_movement);
    }

    // The planned ball.
    TakePlanBall(*this, bowler, bowlerState);

    // His form, energy and morale.
    if (refresh) {
        b.mi_bowlerForm = static_cast<int32_t>(bowler.mf_bowlingForm);
        b.mf_bowlerEnergy = bowlerState.mf_energy;
        b.mf_bowlerMorale = bowlerState.mf_morale;
    }

    // The quality of the ball, with the day's weather category read again
    // when due.
    if (refreshByOver && !g_Grounds.empty())
        m_pitch.mi_weatherCategory = GetTodayWeatherCategory();
    b.mf_deliveryQuality = DeliveryQuality(*this);

    // No ball or wide, then the ball's path.
    DecideExtras();
    SetDeliveryGeometry();

    // The counts. A no ball or a wide is bowled again, so the over's end is
    // not taken a second time at the same ball count.
    CInnings& innings = CurrentInnings();
    if (!b.mb_noBall && !b.mb_wide) {
        innings.mi_balls += 1;
        CBowlingLine& line = CurrentBowlerLine();
        line.mi_balls += 1;
        line.mi_spellBalls += 1;
        mb_extraDelivery = 0;
    } else {
        mi_extrasThisOver += 1;
        mb_extraDelivery = 1;
        innings.m_currentOver.mi_runs += 1;
    }

    // The watched match's commentary and keeper.
    if (IsWatched())
        PostDeliveryCommentary(*this);

    // May the batsman leave it?
    b.mb_leavable = DecideLeavable(b.mi_movementCode, b.mi_lengthCode) ? 1 : 0;
}

void CMatch::DecideExtras()
{
    CBallWork& b = m_ball;
    const int type = BowlerRecord(*this).mi_bowlingType;
    const float s = std::clamp(b.mf_bowlerSkill, 0.0f, 100.0f);
    const CBowlingLine& line = CurrentBowlerLine();

    b.mf_noBallChance = NoBallChance(type, s, b.mi_effort) * EarlierNoBallFactor(line.mi_noBalls);
    if (DrawChance(b.mf_noBallChance))
        b.mb_noBall = 1;

    b.mf_wideChance = WideChance(IsLimitedOvers(), type, s, b.mi_effort) * EarlierWideFactor(line.mi_wides) *
                      MatchKindPlay(mi_matchType).mf_wideFactor;
    if (DrawChance(b.mf_wideChance))
        b.mb_wide = 1;

    if (mi_extrasThisOver >= MAX_EXTRAS_IN_OVER) {
        b.mb_noBall = 0;
        b.mb_wide = 0;
    }
    if (b.mb_noBall && b.mb_wide)
        b.mb_wide = 0; // called a no ball only
}

void CMatch::SetDeliveryGeometry()
{
    CBallWork& b = m_ball;
    CBallInPlay& p = g_ballInPlay;
    const bool otherSide = mb_deliverySide != 0; // bowled from the other side of the stumps

    // The fixed points. The run-up start is kept where the saved game
    // keeps the follow-through start.
    b.mf_releaseX = otherSide ? RELEASE_X_OTHER_SIDE : RELEASE_X;
    b.mf_releaseY = RELEASE_Y;
    b.mf_followStartX = RUN_UP_X;
    b.mf_followStartY = RUN_UP_Y;
    b.mf_followEndX = FOLLOW_END_X;
    b.mf_followEndY = FOLLOW_END_Y;
    p.mf_lineX = LINE_X;
    p.mf_lineY = LINE_Y;

    // Timing and run-up by type; other types get no ticks.
    const int type = b.mi_bowlerType;
    if (type >= 0 && type < BOWLING_TYPES) {
        const CDeliveryTiming& t = TIMINGS[type];
        b.mi_releaseTick = b.mi_runUpTick + t.mi_release;
        b.mf_followStartX = t.mf_runUpX;
        b.mf_followStartY = t.mf_runUpY;
        b.mi_bounceTick = b.mi_releaseTick + t.mi_bounce;
        b.mi_arrivalTick = b.mi_releaseTick + t.mi_arrival;
        if (type == 0) {
            b.mf_bounceX = DrawTenths(386.0f, 140);
            b.mf_bounceY = DrawTenths(254.0f, 160);
        }
    }

    // Where it pitches, by length.
    switch (b.mi_lengthCode) {
    case LENGTH_BOUNCER:
        b.mi_bounceTick =
            b.mi_releaseTick + static_cast<int32_t>(0.3f * static_cast<float>(b.mi_arrivalTick - b.mi_releaseTick));
        b.mf_bounceX = DrawTenths(390.0f, 40);
        b.mf_bounceY = 284.0f - static_cast<float>(GameRand() % 100) * 0.1f;
        break;
    case LENGTH_GOOD:
        b.mf_bounceX = DrawTenths(389.0f, 40);
        b.mf_bounceY = DrawTenths(259.0f, 70);
        break;
    case LENGTH_SHORT_OUTSIDE_OFF:
        b.mf_bounceX = DrawTenths(389.0f, 40);
        b.mf_bounceY = DrawTenths(264.0f, 90);
        break;
    case LENGTH_YORKER:
        b.mi_arrivalTick = b.mi_bounceTick; // pitches at the batsman's feet
        b.mf_bounceX = DrawTenths(389.0f, 40);
        b.mf_bounceY = DrawTenths(254.0f, 20);
        break;
    default: break;
    }

    // Where it reaches the batsman, by movement.
    switch (b.mi_movementCode) {
    case MOVE_STRAIGHT:
    case MOVE_STRAIGHT_ONE:
    case MOVE_WRONGUN: p.mf_lineX = b.mf_releaseX; break;
    case MOVE_IN_SWING:
    case MOVE_LEG_CUTTER: p.mf_lineX = 393.0f; break;
    case MOVE_OUT_SWING:
    case MOVE_OFF_CUTTER: p.mf_lineX = 388.0f; break;
    case MOVE_SLOWER: p.mf_lineX = 391.0f; break;
    case MOVE_LEG_BREAK: p.mf_lineX = 392.0f; break;
    case MOVE_OFF_BREAK:
    case MOVE_SPECIALITY: p.mf_lineX = 395.0f; break;
    default: break;
    }

    // From the other side the run-up, follow-through and line mirror.
    if (otherSide) {
        b.mf_followStartX = MIRROR_X2 - b.mf_followStartX;
        b.mf_followEndX = MIRROR_X2 - b.mf_followEndX;
        p.mf_lineX = MIRROR_X2 - p.mf_lineX;
    }

    // A wide passes well outside the line; the keeper takes it where the
    // line from the pitching point runs on to him.
    if (b.mb_wide) {
        switch (b.mi_movementCode) {
        case MOVE_IN_SWING:
        case MOVE_LEG_CUTTER:
        case MOVE_OFF_BREAK:
        case MOVE_WRONGUN:
        case MOVE_SPECIALITY:
            b.mf_bounceX = static_cast<float>(398 + GameRand() % 3);
            p.mf_lineX = static_cast<float>(403 + GameRand() % 4);
            break;
        default:
            b.mf_bounceX = static_cast<float>(385 + GameRand() % 3);
            p.mf_lineX = static_cast<float>(378 + GameRand() % 4);
            break;
        }
        const int toKeeper = static_cast<int>(p.mf_lineY - g_viewScene.m_markers[SLOT_KEEPER].mf_y);
        int fromBounce = static_cast<int>(b.mf_bounceY - p.mf_lineY);
        if (fromBounce == 0)
            fromBounce = 1;
        const float k = std::clamp(static_cast<float>(toKeeper) / static_cast<float>(fromBounce), 0.5f, 2.0f);
        p.mi_keeperTakeX = static_cast<int32_t>(p.mf_lineX - (b.mf_bounceX - p.mf_lineX) * k);
        p.mb_throughToKeeper = 1;
    }

    // Ball and bowler wait at the start of the run-up.
    for (int slot : {SLOT_BALL, SLOT_BOWLER}) {
        CViewMarker& marker = g_viewScene.m_markers[slot];
        marker.mf_x = b.mf_followStartX;
        marker.mf_y = b.mf_followStartY;
        marker.mf_z = -1.0f;
    }
    if (IsWatched())
        RecordSamples();
}

int CMatch::GetKeeperDelay() const
{
    const int type = BowlerRecord(*this).mi_bowlingType;
    if (type < 0 || type >= BOWLING_TYPES)
        return 0;
    const bool keeperUp = mi_fieldSetting >= 0 && mi_fieldSetting < static_cast<int>(g_FieldSettings.size()) &&
                          g_FieldSettings[static_cast<size_t>(mi_fieldSetting)].mb_keeperUp == 1;
    return keeperUp ? KEEPER_DELAY_UP[type] : KEEPER_DELAY_BACK[type];
}

void CMatch::SetWideKeeperTake()
{
    g_ballInPlay.mb_throughToKeeper = 1;
    g_ballInPlay.mi_keeperTakeTick = m_ball.mi_arrivalTick + GetKeeperDelay();
}

void CMatch::SetNoBallKeeperTake()
{
    // The keeper gathers a little to one side of the line, by the ball's
    // movement.
    int offset;
    switch (m_ball.mi_movementCode) {
    case MOVE_STRAIGHT:
    case MOVE_SLOWER:
    case MOVE_STRAIGHT_ONE:
    case MOVE_WRONGUN: offset = ViewRand() % 2 - 1; break;
    case MOVE_IN_SWING: offset = ViewRand() % 3 + 1; break;
    case MOVE_OUT_SWING: offset = -1 - ViewRand() % 2; break;
    case MOVE_OFF_CUTTER:
    case MOVE_LEG_BREAK: offset = -1 - ViewRand() % 3; break;
    case MOVE_LEG_CUTTER: offset = ViewRand() % 2 + 1; break;
    case MOVE_OFF_BREAK: offset = ViewRand() % 3; break;
    case MOVE_SPECIALITY: offset = ViewRand() % 4 - 2; break;
    default: offset = 0; break;
    }
    CBallInPlay& p = g_ballInPlay;
    p.mb_throughToKeeper = 1;
    p.mi_keeperTakeTick = m_ball.mi_arrivalTick + GetKeeperDelay();
    p.mi_keeperTakeX = static_cast<int32_t>(p.mf_lineX + static_cast<float>(offset));
    m_ball.mi_viewTick = p.mi_keeperTakeTick + 115;
}
