// The batsman's answer to the delivery: how attacking he means to be, leave
// or stroke and which stroke, his skill for it and the risks of the ball.
// The stroke itself and what it does to the ball follow in ResolveStroke.
#include "engine/Response.h"

#include "engine/Match.h"
#include "engine/MatchKind.h"
#include "world/GameRand.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <array>

namespace {

// ------------------------------------------------------------ shot skill

// Weights of the four batting skills for a shot.
struct CSkillWeights {
    float mf_frontFoot;
    float mf_backFoot;
    float mf_offSide;
    float mf_onSide;
};

// Indexed by shot code from the leave on; 20110 is no stroke and, like any
// code outside the table, weighs as the leave.
constexpr std::array<CSkillWeights, 13> SKILL_WEIGHTS = {{
    {0.5f, 0.0f, 0.1f, 0.4f},   // leave
    {0.5f, 0.0f, 0.25f, 0.25f}, // forward defence
    {0.0f, 0.5f, 0.25f, 0.25f}, // back defence
    {0.5f, 0.0f, 0.25f, 0.25f}, // straight drive
    {0.5f, 0.0f, 0.5f, 0.0f},   // cover drive
    {0.5f, 0.0f, 0.1f, 0.4f},   // leg glance
    {0.0f, 0.5f, 0.5f, 0.0f},   // cut
    {0.0f, 0.5f, 0.0f, 0.5f},   // pull
    {0.0f, 0.5f, 0.0f, 0.5f},   // hook
    {0.5f, 0.0f, 0.0f, 0.5f},   // sweep
    {0.5f, 0.0f, 0.1f, 0.4f},   // 20110: as the leave
    {0.5f, 0.0f, 0.1f, 0.4f},   // on drive
    {0.5f, 0.0f, 0.4f, 0.1f},   // off drive
}};

// ------------------------------------------------------------ contact class

constexpr int CONTACT_CLASSES = 5;

// Weights of the classes 19000..19004 by aggression band: row 0 is 90 and
// above, row 9 below 10, each row between a band of ten.
constexpr int CONTACT_WEIGHTS[10][CONTACT_CLASSES] = {
    {0, 3, 20, 33, 40},  // 90 and above
    {2, 5, 24, 35, 20},  // 80..89
    {5, 10, 40, 30, 15}, // 70..79
    {10, 20, 50, 30, 8}, // 60..69
    {13, 18, 65, 27, 5}, // 50..59
    {20, 32, 65, 15, 3}, // 40..49
    {20, 40, 44, 10, 3}, // 30..39
    {35, 60, 85, 15, 2}, // 20..29
    {40, 70, 45, 3, 0},  // 10..19
    {60, 50, 12, 3, 0},  // below 10
};

const int* ContactWeights(int aggression)
{
    if (aggression >= 90)
        return CONTACT_WEIGHTS[0];
    if (aggression < 10)
        return CONTACT_WEIGHTS[9];
    return CONTACT_WEIGHTS[9 - aggression / 10];
}

// ------------------------------------------------------------ stroke choice

constexpr int STROKES = 11;

// The order in which the strokes take their ranges of the stroke draw.
constexpr int32_t STROKE_ORDER[STROKES] = {
    SHOT_FORWARD_DEFENCE, SHOT_BACK_DEFENCE, SHOT_STRAIGHT_DRIVE, SHOT_COVER_DRIVE,
    SHOT_ON_DRIVE,        SHOT_OFF_DRIVE,    SHOT_LEG_GLANCE,     SHOT_CUT,
    SHOT_PULL,            SHOT_HOOK,         SHOT_SWEEP,
};

constexpr int ATTACKING_STROKES = STROKES - 2;

// Weights of the attacking strokes (STROKE_ORDER from the straight drive on)
// by the ball's movement.
float const* AttackingWeights(int movementCode)
{
    static constexpr float STRAIGHT[] = {30, 25, 21, 27, 20, 23, 22, 11, 9};   // 9001, 9006
    static constexpr float INTO[] = {30, 14, 33, 19, 29, 14, 32, 15, 14};      // 9002, 9005
    static constexpr float AWAY[] = {30, 37, 11, 35, 3, 32, 15, 6, 2};         // 9003, 9004
    static constexpr float LEG_BREAK[] = {30, 35, 9, 32, 9, 28, 13, 3, 15};    // 9007
    static constexpr float OFF_BREAK[] = {30, 9, 35, 12, 29, 3, 36, 8, 25};    // 9008
    static constexpr float STRAIGHT_ONE[] = {30, 13, 29, 31, 13, 6, 14, 2, 14}; // 9009
    static constexpr float WRONGUN[] = {30, 24, 29, 34, 1, 14, 23, 1, 14};     // 9010, 9011
    static constexpr float OTHER[] = {2, 2, 3, 3, 3, 3, 3, 0, 3};
    static_assert(std::size(OTHER) == ATTACKING_STROKES);
    switch (movementCode) {
    case MOVE_STRAIGHT:
    case MOVE_SLOWER:
        return STRAIGHT;
    case MOVE_IN_SWING:
    case MOVE_LEG_CUTTER:
        return INTO;
    case MOVE_OUT_SWING:
    case MOVE_OFF_CUTTER:
        return AWAY;
    case MOVE_LEG_BREAK:
        return LEG_BREAK;
    case MOVE_OFF_BREAK:
        return OFF_BREAK;
    case MOVE_STRAIGHT_ONE:
        return STRAIGHT_ONE;
    case MOVE_WRONGUN:
    case MOVE_SPECIALITY:
        return WRONGUN;
    default:
        return OTHER;
    }
}

// Factors of the ball's length on every stroke (STROKE_ORDER); nullptr for a
// good length, which changes nothing.
float const* LengthFactors(int lengthCode)
{
    //                                          FD    BD   SD   CD    ON    OFF   LG    CUT   PULL  HOOK  SW
    static constexpr float SHORT_WIDE[] = {0.3f, 1.4f, 1, 1.2f, 0.6f, 0.6f, 1, 1.3f, 1.3f, 1.3f, 1};
    static constexpr float YORKER[] = {1, 1, 1, 1.1f, 1.3f, 1.3f, 1.3f, 0.2f, 0.2f, 0.2f, 1};
    static constexpr float BOUNCER[] = {0.1f, 1, 1, 0.2f, 0.2f, 0.2f, 0.2f, 1.8f, 1.8f, 1.8f, 1};
    static_assert(std::size(BOUNCER) == STROKES);
    switch (lengthCode) {
    case LENGTH_SHORT_OUTSIDE_OFF:
        return SHORT_WIDE;
    case LENGTH_YORKER:
        return YORKER;
    case LENGTH_BOUNCER:
        return BOUNCER;
    default:
        return nullptr;
    }
}

// Weight of each of the two defensive strokes by contact class.
float DefensiveWeight(int contactClass, int matchType)
{
    const bool limited = IsLimitedOversType(matchType);
    float weight = 3.0f;
    switch (contactClass) {
    case CONTACT_0: weight = limited ? 65.0f : 70.0f; break;
    case CONTACT_1: weight = limited ? 15.0f : 20.0f; break;
    case CONTACT_2: weight = limited ? 7.0f : 11.0f; break;
    case CONTACT_3: weight = limited ? 3.0f : 7.0f; break;
    case CONTACT_4: weight = limited ? 0.0f : 5.0f; break;
    default: break;
    }
    if (matchType == MATCHTYPE_ODI || matchType == MATCHTYPE_ONE_DAY)
        weight *= 0.4f;
    else if (IsTwentyOverType(matchType))
        weight *= 0.25f;
    return weight;
}

// Fielders of the listed deep positions from which a batsman goes aerial.
constexpr int LOFT_FIELDERS = 6;
constexpr int LOFT_SKILL = 65;

// ------------------------------------------------------------ the leave

// The leave threshold before the match's adjustments; 0 when the class
// cannot leave the ball.
int LeaveThresholdBase(int contactClass, bool limited)
{
    switch (contactClass) {
    case CONTACT_0: return limited ? 45 : 30;
    case CONTACT_1: return limited ? 65 : 40;
    case CONTACT_2: return limited ? 83 : 75;
    default: return 0;
    }
}

bool ClassMayLeave(int contactClass)
{
    return contactClass == CONTACT_0 || contactClass == CONTACT_1 || contactClass == CONTACT_2;
}

// ------------------------------------------------------------ the striker

// The striker's batting line in the current innings; his CMatchPlayer is the
// batting side's player in the same slot.
int StrikerLine(const CMatch& match)
{
    return match.CurrentInnings().LineIndexAtPosition(match.mi_striker);
}

// The striker's player record (work area's striker); a blank record, with
// no skills, when the index is outside the player table.
const CPlayer& StrikerRecord(const CMatch& match)
{
    return PlayerOrBlank(match.m_ball.mi_striker);
}

// Aggression runs 0..100; a value from a damaged saved game (out of any
// sensible range, or not a number) is held where it still falls in the same
// band rather than converted out of the integer range.
int32_t TruncateAggression(float aggression)
{
    constexpr float LIMIT = 1000.0f;
    if (aggression > LIMIT)
        return static_cast<int32_t>(LIMIT);
    return aggression >= -LIMIT ? static_cast<int32_t>(aggression) : static_cast<int32_t>(-LIMIT);
}

// A stroke that goes into the field of its own: not the leave, not a
// defensive push.
bool IsStroke(int shot)
{
    return shot != SHOT_LEAVE && shot != SHOT_FORWARD_DEFENCE && shot != SHOT_BACK_DEFENCE;
}

bool IsSpinType(int bowlingType)
{
    return bowlingType == 5 || bowlingType == 6;
}

// Runs at which a batsman feels the next hundred coming.
bool InNervousNineties(int runs)
{
    return (runs >= 90 && runs <= 99) || (runs >= 190 && runs <= 199) || (runs >= 290 && runs <= 299);
}

// ------------------------------------------------------------ risk factors

float PitchFactor(float bounce, float confidence)
{
    if (bounce > 7.5f)
        return 0.6f - (bounce - 7.5f) * 0.05f - confidence * 0.009090909f;
    if (bounce > 5.0f)
        return 1.0f - (bounce - 5.0f) * 0.07692308f - confidence * 0.01f;
    if (bounce > 2.5f)
        return (10.0f - confidence) * 0.01f + (bounce - 2.5f) * 0.1f + 1.0f;
    return (10.0f - confidence) * 0.009090909f + (2.5f - bounce) * 0.071428575f + 1.05f;
}

float ConfidenceFactor(float skill, float confidence)
{
    if (skill > 60.0f) {
        if (confidence >= 9.0f)
            return 1.0f - 0.016666668f * confidence;
        if (confidence >= 2.0f)
            return 1.0f - 0.009090909f * confidence;
        return 1.0f;
    }
    return confidence <= 4.0f ? (4.0f - confidence) * 0.01f + 1.25f : 1.0f;
}

float EnergyFactor(float energy, bool limited)
{
    if (limited) {
        if (energy >= 80.0f)
            return 1.0f - 0.009090909f * energy;
        if (energy >= 65.0f)
            return 1.1f - 0.007142857f * energy;
        if (energy >= 45.0f)
            return (65.0f - energy) * 0.011111111f + 1.3f;
        return (45.0f - energy) * 0.1f + 1.6f;
    }
    if (energy >= 75.0f)
        return 1.0f - 0.009090909f * energy;
    if (energy >= 54.0f)
        return 1.1f - 0.008333334f * energy;
    if (energy >= 35.0f)
        return 1.1f - 0.006666667f * energy;
    return 1.0f;
}

// The aggression factor; edgeToo tells whether it also raises the edge.
float AggressionFactor(int aggression, float confidence, bool& edgeToo)
{
    edgeToo = false;
    if (aggression < 5)
        return 0.1f;
    if (aggression < 10)
        return 0.15f;
    if (aggression < 20)
        return 0.2f;
    if (aggression < 30)
        return 0.4f;
    if (aggression < 40)
        return 0.55f;
    if (aggression < 45)
        return 0.7f;
    if (aggression <= 55)
        return 1.0f;
    if (aggression < 60)
        return 1.25f;
    if (aggression < 70)
        return confidence <= 4.0f ? 2.0f : 1.6f;
    if (aggression < 80)
        return confidence <= 4.0f ? 10.0f : 6.5f;
    if (aggression < 90)
        return confidence <= 5.0f ? 25.0f : 20.0f;
    if (aggression <= 100) {
        if (confidence < 4.0f) {
            edgeToo = true;
            return 60.0f;
        }
        if (confidence < 7.0f) {
            edgeToo = true;
            return 35.0f;
        }
        return 40.0f;
    }
    return 1.0f;
}

float QualityFactor(float quality)
{
    if (quality > 83.0f)
        return 0.03846154f * quality;
    if (quality > 70.0f)
        return 0.028571429f * quality;
    if (quality > 50.0f)
        return 0.01f * quality + 0.1f;
    return 1.0f - (100.0f - 2.0f * quality) * 0.01f;
}

constexpr int HUGE_TOTAL = 700; // beyond it the batsmen tire of batting
constexpr float HUGE_TOTAL_FACTOR = 8.0f;

// Positions of the risks in the work area.
constexpr int RISK_BOWLED = 0;
constexpr int RISK_PAD = 1;
constexpr int RISK_MISTIME = 3;
constexpr int RISK_EDGE = 4;

} // namespace

float ShotSkillFor(const CPlayer& player, int shot)
{
    const int row = shot - SHOT_LEAVE;
    const CSkillWeights& weights =
        SKILL_WEIGHTS[row >= 0 && row < static_cast<int>(SKILL_WEIGHTS.size()) ? static_cast<size_t>(row) : 0];
    return weights.mf_frontFoot * static_cast<float>(player.mi_frontFoot) +
           weights.mf_backFoot * static_cast<float>(player.mi_backFoot) +
           weights.mf_offSide * static_cast<float>(player.mi_offSide) +
           weights.mf_onSide * static_cast<float>(player.mi_onSide);
}

void CMatch::PlayShot()
{
    CBallWork& ball = m_ball;

    // Nothing of the last response carries over.
    ball.mf_ballSpeed = -0.1f;
    g_ballInPlay.mf_carry = -1.0f;
    ball.mi_outcome = BALL_RUNS;
    ball.mb_edged = 0;
    g_ballInPlay.mb_bowled = 0;
    g_ballInPlay.mb_lbwOut = 0;
    g_ballInPlay.mb_lbwNotOut = 0;
    g_ballInPlay.mi_cue = 0;

    // The striker's state against this bowler.
    const int line = StrikerLine(*this);
    const CMatchPlayer& striker = BattingSide().m_players[line];
    const int bowlerSlot = ClampIndex(mi_currentBowler, SIDE_PLAYERS);
    const CPlayer& record = StrikerRecord(*this);
    ball.mi_aggression = TruncateAggression(striker.mf_aggression[bowlerSlot]);
    ball.mi_scoringSpeed = record.mi_scoringSpeed;
    ball.mf_confidence = striker.mf_confidence[bowlerSlot];
    ball.mf_strikerEnergy = striker.mf_energy;

    // His intent for this ball.
    const int* weights = ContactWeights(ball.mi_aggression);
    int sum = 0;
    for (int k = 0; k < CONTACT_CLASSES; ++k)
        sum += weights[k];
    const int draw = GameRand() % std::max(1, sum);
    ball.mi_contactDraw = draw;
    int contactClass = CONTACT_4;
    int running = 0;
    for (int k = 0; k < CONTACT_CLASSES - 1; ++k) {
        running += weights[k];
        if (draw < running) {
            contactClass = CONTACT_0 + k;
            break;
        }
    }
    ball.mi_contactClass = contactClass;
    ball.mi_shot = contactClass;

    // Leave or stroke; nobody plays at a wide or a no ball.
    ball.mb_lofted = 0;
    ball.mi_shot = ChooseShot();
    if (ball.mb_wide || ball.mb_noBall)
        ball.mi_shot = SHOT_LEAVE;
    // The match kind may have him go over the top with a share of his
    // strokes of this intent.
    const int loft = MatchKindPlay(mi_matchType).mi_loftPercent[ClampIndex(contactClass - CONTACT_0, CONTACT_CLASSES)];
    if (loft > 0 && IsStroke(ball.mi_shot) && GameRand() % 100 < loft)
        ball.mb_lofted = 1;

    ball.mf_shotSkill = ShotSkillFor(record, ball.mi_shot);
    const float skill = ball.mf_shotSkill;

    const int runs = CurrentInnings().m_batting[line].GetRuns();
    if (InNervousNineties(runs))
        ball.mf_confidence *= 1.0f - 0.001f * (100.0f - skill) - 0.001f * static_cast<float>(runs);

    ComputeRisks();

    g_ballInPlay.ms_commentary[0] = '\0';
    g_ballInPlay.mi_lineSelector = GameRand() % 100;

    g_ballInPlay.mb_mistimed = GameRand() % 1001 < ball.mf_risks[RISK_MISTIME] * 1000.0f ? 1 : 0;

    // Second thoughts.
    if (ball.mi_shot == SHOT_PULL && ball.mi_lengthCode == LENGTH_YORKER)
        ball.mi_shot = SHOT_STRAIGHT_DRIVE;
    if (ball.mi_shot == SHOT_HOOK && IsSpinType(ball.mi_bowlerType))
        ball.mi_shot = SHOT_SWEEP;
    if (ball.mi_shot == SHOT_LEAVE && !ball.mb_wide &&
        static_cast<float>(GameRand() % 2000) > 10.0f * (skill + ball.mf_strikerEnergy))
        ball.mi_shot = SHOT_STRAIGHT_DRIVE;

    ResolveStroke();
}

int CMatch::ChooseShot()
{
    const CBallWork& ball = m_ball;
    const int contactClass = ball.mi_contactClass;
    if (!ball.mb_leavable)
        return PickStroke(ball.mi_lengthCode, ball.mi_movementCode, contactClass);

    int threshold = LeaveThresholdBase(contactClass, IsLimitedOvers());
    const int speed = ball.mi_scoringSpeed;
    if (speed > 65)
        threshold += static_cast<int>(0.125f * static_cast<float>(speed));
    if (speed > 85)
        threshold += static_cast<int>(0.083333336f * static_cast<float>(speed));
    if (mi_matchType == MATCHTYPE_ODI || mi_matchType == MATCHTYPE_ONE_DAY)
        threshold += threshold >= 56 ? 10 : threshold >= 26 ? 8 : 5;
    else if (IsTwentyOverType(mi_matchType))
        threshold += threshold >= 56 ? 15 : threshold >= 26 ? 10 : 5;
    threshold = std::clamp(threshold, 2, 97);

    if (GameRand() % 100 >= threshold && ClassMayLeave(contactClass))
        return SHOT_LEAVE;
    return PickStroke(ball.mi_lengthCode, ball.mi_movementCode, contactClass);
}

int CMatch::PickStroke(int lengthCode, int movementCode, int contactClass)
{
    float weights[STROKES];
    weights[0] = weights[1] = DefensiveWeight(contactClass, mi_matchType);
    const float* attacking = AttackingWeights(movementCode);
    std::copy(attacking, attacking + ATTACKING_STROKES, weights + 2);
    if (const float* factors = LengthFactors(lengthCode))
        for (int k = 0; k < STROKES; ++k)
            weights[k] *= factors[k];

    // Each stroke's range ends at the truncated running sum of the weights.
    int ends[STROKES];
    float running = 0.0f;
    for (int k = 0; k < STROKES; ++k) {
        running += weights[k];
        ends[k] = static_cast<int>(running);
    }
    const int draw = GameRand() % std::max(1, ends[STROKES - 1]);
    int stroke = STROKE_ORDER[STROKES - 1];
    for (int k = 0; k < STROKES; ++k)
        if (draw < ends[k]) {
            stroke = STROKE_ORDER[k];
            break;
        }

    const int bowlingType = m_ball.mi_bowlerType;
    if (stroke == SHOT_HOOK && bowlingType > 5)
        stroke = SHOT_SWEEP; // a wrist spinner's ball is swept, never hooked
    else if (stroke == SHOT_SWEEP && bowlingType < 5)
        stroke = SHOT_PULL;  // nobody sweeps the quicks
    else if (stroke == SHOT_LEG_GLANCE && FieldSettingHasPosition(29))
        stroke = GameRand() % 30 >= 15 ? SHOT_ON_DRIVE : SHOT_STRAIGHT_DRIVE;

    // With the field set back the batsman takes the aerial route.
    if (CountFieldersInPositionSet() >= LOFT_FIELDERS) {
        const bool lofted = ShotSkillFor(StrikerRecord(*this), stroke) >= static_cast<float>(LOFT_SKILL)
                                ? GameRand() % 6 < 2
                                : GameRand() % 3 == 1;
        if (lofted)
            m_ball.mb_lofted = 1;
    }
    return stroke;
}

void CMatch::ComputeRisks()
{
    CBallWork& ball = m_ball;
    float* risks = ball.mf_risks;
    const float skill = ball.mf_shotSkill;

    float base = 2.8f;
    if (skill >= 87.0f)
        base = 0.75f;
    else if (skill >= 79.0f)
        base = 0.9f;
    else if (skill >= 70.0f)
        base = 1.05f;
    else if (skill >= 60.0f)
        base = 1.4f;
    else if (skill >= 50.0f)
        base = 1.5f;
    else if (skill >= 40.0f)
        base = 2.25f;
    else if (skill >= 30.0f)
        base = 2.4f;
    // Skills run from 1; a record without batting skills must not divide
    // by zero.
    const float f = base / std::max(skill, 1.0f);
    std::fill(risks, risks + 6, 0.0f);
    risks[RISK_BOWLED] = 0.19f * f;
    risks[RISK_PAD] = 0.15f * f;
    risks[RISK_MISTIME] = 0.4f * f;
    risks[RISK_EDGE] = 0.21f * f;

    if (ball.mb_wide) {
        risks[RISK_PAD] = 0.0f;
        return;
    }

    ball.mf_confidence = std::min(ball.mf_confidence, 10.0f);
    const float confidence = ball.mf_confidence;

    const auto all = [risks](float factor) {
        risks[RISK_BOWLED] *= factor;
        risks[RISK_PAD] *= factor;
        risks[RISK_EDGE] *= factor;
        risks[RISK_MISTIME] *= factor;
    };
    const auto notEdge = [risks](float factor) {
        risks[RISK_BOWLED] *= factor;
        risks[RISK_PAD] *= factor;
        risks[RISK_MISTIME] *= factor;
    };

    all(PitchFactor(m_pitch.mf_bounce, confidence));
    all(ConfidenceFactor(skill, confidence));
    // A twenty-over batsman goes at it as one no longer fresh: his energy
    // counts at most his match kind's risk cap here. Fresh he would carry a
    // tenth of the risks (the factor is 0.09 at 100) through an innings too
    // short to tire him: a first innings lost some four wickets and hardly
    // ever all ten.
    const float energy = std::min(ball.mf_strikerEnergy, MatchKindPlay(mi_matchType).mf_riskEnergyCap);
    notEdge(EnergyFactor(energy, IsLimitedOvers()));
    bool edgeToo = false;
    const float aggression = AggressionFactor(ball.mi_aggression, confidence, edgeToo);
    if (edgeToo)
        all(aggression);
    else
        notEdge(aggression);
    all(QualityFactor(ball.mf_deliveryQuality));
    if (CurrentInnings().GetTotal() > HUGE_TOTAL)
        all(HUGE_TOTAL_FACTOR);
}
