// Where the stroke sends the ball, and whether the batsman survives it: the
// stroke's bearing, distance and loft with its commentary line and sound,
// bowled and leg before, edges and plays and misses, and the struck ball
// that the fielding and running take over.
#include "engine/Match.h"
#include "engine/MatchKind.h"
#include "engine/ViewScene.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>

namespace {

// Sounds and view events of the stroke.
constexpr int CUE_DEFENSIVE = 121; // a defensive stroke or an edge
constexpr int CUE_DRIVE = 122;     // drive, cut, glance or sweep
constexpr int CUE_OFF_DRIVE = 123;
constexpr int CUE_PULL = 124;      // also an on drive struck above 230
constexpr int CUE_HOOK = 125;
constexpr int SOUND_LBW_GIVEN = 101;
constexpr int SOUND_STUMPS = 148;
constexpr int SOUND_STUMPS_LOUD = 149;
constexpr int SOUND_IN_THE_AIR = 150;

constexpr float ON_DRIVE_LOUD_STRENGTH = 230.0f;
constexpr float MAX_STRENGTH = 400.0f;
constexpr float MASSIVE_STRENGTH = 255.0f;
constexpr float LBW_X = 385.0f; // a ball pitching left of this never gets the lbw
constexpr float PAD_STRENGTH = 30.0f;

// A draw base + rand() % range (range 0: just base, no draw).
struct CDrawRange {
    int16_t base;
    int16_t range;
};

inline float Draw(CDrawRange d)
{
    return static_cast<float>(d.range > 0 ? d.base + GameRand() % d.range : d.base);
}

// How a stroke's direction is found.
enum class DirectionRule : uint8_t {
    NONE,  // the leave: 0
    RANGE, // the row's draw
    COVER, // towards deep cover when extra cover is out and deep cover is not
    HOOK,  // its own loft rule first, then the row's draw
    SWEEP, // fine or square by the close leg-side fielders, with its own loft rule
};

// One mistimed form: what replaces the stroke's values, and its lines.
struct CMistimedForm {
    CDrawRange height;
    CDrawRange strength;
    CDrawRange direction; // range 0: the direction is kept
    const char* lines[4];
};

// The values of one stroke. A and B make the strength by contact class;
// a defensive stroke draws its strength from `push` instead.
struct CStrokeRow {
    int32_t shot;
    DirectionRule rule;
    CDrawRange direction;
    int8_t loftCount;         // fielding positions that may keep a lofted stroke down
    int16_t loftPositions[2];
    CDrawRange height;        // when lofted; range 0: along the ground
    CDrawRange push;          // defensive strokes: the strength
    float a[5];
    float b[5];
    int32_t cue;
    const char* lines[4];
    // Mistimed forms: none, one, or two chosen by rand() % splitModulus ==
    // splitValue (form 0) or not (form 1).
    int8_t mistimedForms;
    int8_t splitModulus;
    int8_t splitValue;
    CMistimedForm mistimed[2];
};

// Rows in ShotCode order; the leave row stands in for unknown codes.
const CStrokeRow STROKES[] = {
    {SHOT_LEAVE, DirectionRule::NONE, {0, 0}, 0, {0, 0}, {0, 0}, {0, 0}, {}, {}, 0, {"", "", "", ""}, 0, 0, 0, {}},
    {SHOT_FORWARD_DEFENCE,
     DirectionRule::RANGE,
     {167, 28},
     0,
     {0, 0},
     {0, 0},
     {18, 45},
     {},
     {},
     CUE_DEFENSIVE,
     {"%s is forward, plays a defensive shot", "%s plays a defensive shot", "%s is on the defence",
      "%s is onto the front foot"},
     0, 0, 0, {}},
    {SHOT_BACK_DEFENCE,
     DirectionRule::RANGE,
     {165, 30},
     0,
     {0, 0},
     {0, 0},
     {14, 27},
     {},
     {},
     CUE_DEFENSIVE,
     {"%s is back on the defence", "%s plays a back foot defensive shot", "%s is on the defence",
      "%s is onto the back foot"},
     0, 0, 0, {}},
    {SHOT_STRAIGHT_DRIVE,
     DirectionRule::RANGE,
     {165, 30},
     2,
     {17, 16},
     {15, 20},
     {0, 0},
     {120, 130, 140, 150, 160},
     {150, 180, 190, 205, 225},
     CUE_DRIVE,
     {"%s drives the ball down the ground", "Straight drive by %s", "Driven down the ground by %s",
      "%s hits the ball straight back down the wicket"},
     2, 20, 3,
     {{{10, 15},
       {40, 20},
       {175, 13},
       {"%s chips straight back to the bowler!", "%s completely miss times that!", "%s gets a leading edge!",
        "Mishit straight drive, straight to bowler!"}},
      {{0, 50},
       {50, 120},
       {165, 30},
       {"%s hits down the ground, ", "%s swings the bat, not a good shot",
        "%s drives down the ground, didn't get hold of it", "Mishit straight drive by %s"}}}},
    {SHOT_COVER_DRIVE,
     DirectionRule::COVER,
     {225, 55},
     2,
     {19, 18},
     {15, 20},
     {0, 0},
     {120, 130, 140, 150, 160},
     {150, 180, 190, 205, 225},
     CUE_DRIVE,
     {"%s strokes the ball through the covers", "Cover drive by %s", "Driven through the covers by %s",
      "%s attempts a cover drive"},
     1, 0, 0,
     {{{0, 50},
       {50, 120},
       {225, 55},
       {"%s hits an unimpressive cover drive", "%s swings the bat, not a good shot",
        "%s drives towards the covers, didn't get hold of it", "Mishit cover drive by %s"}},
      {}}},
    {SHOT_LEG_GLANCE,
     DirectionRule::RANGE,
     {35, 45},
     0,
     {0, 0},
     {5, 20},
     {0, 0},
     {120, 130, 140, 147, 155},
     {150, 180, 190, 205, 215},
     CUE_DRIVE,
     {"Delicate leg glance by %s", "%s leg glances the ball away", "%s glances the ball onto the leg side",
      "Leg glance by %s"},
     1, 0, 0,
     {{{0, 20},
       {15, 50},
       {15, 25},
       {"%s attempts a leg glance", "%s tries to glance the ball away", "%s glances the ball away",
        "delicate leg glance by %s"}},
      {}}},
    {SHOT_CUT,
     DirectionRule::RANGE,
     {260, 50},
     1,
     {20, 0},
     {15, 20},
     {0, 0},
     {120, 130, 140, 150, 160},
     {150, 180, 190, 205, 215},
     CUE_DRIVE,
     {"%s cuts the ball", "%s cuts", "%s plays the ball onto the off side", "%s plays the cut"},
     2, 2, 1,
     {{{65, 50},
       {80, 140},
       {230, 80},
       {"%s completely miss cues!", "%s swings and gets an upper edge", "%s cuts but its gone high!",
        "Mis-timed cut shot by %s!"}},
      {{15, 30},
       {40, 30},
       {320, 30},
       {"%s gets a top edge", "%s cuts fine", "Oh top edge by %s", "%s cuts but completely miss hit it"}}}},
    {SHOT_PULL,
     DirectionRule::RANGE,
     {92, 48},
     2,
     {16, 15},
     {8, 35},
     {0, 0},
     {120, 130, 140, 147, 155},
     {150, 180, 190, 205, 225},
     CUE_PULL,
     {"%s plays the pull shot", "%s pulls the ball away", "%s pulls", "Pull shot by %s"},
     1, 0, 0,
     {{{0, 40},
       {10, 80},
       {100, 60},
       {"%s pulls, he miss hit it", "%s pulls unsuccesfully", "%s pulls but didn't get hold of it",
        "Mishit pull shot by %s"}},
      {}}},
    {SHOT_HOOK,
     DirectionRule::HOOK,
     {30, 50},
     0,
     {0, 0},
     {35, 90},
     {0, 0},
     {150, 155, 158, 163, 166},
     {100, 120, 140, 150, 160},
     CUE_HOOK,
     {"%s plays the hook shot", "%s hooks the ball", "%s hooks", "Aggressive hook shot by %s"},
     1, 0, 0,
     {{{40, 30},
       {35, 220},
       {0, 0},
       {"%s gets a top edge", "%s misjudges the hook", "%s hooks, but gets an edge", "Miss hit hook by %s"}},
      {}}},
    {SHOT_SWEEP,
     DirectionRule::SWEEP,
     {20, 65},
     0,
     {0, 0},
     {5, 10},
     {0, 0},
     {120, 130, 140, 147, 155},
     {150, 180, 190, 200, 215},
     CUE_DRIVE,
     {"%s sweeps", "%s plays the sweep", "Classy sweep by %s", "Sweep shot by %s"},
     1, 0, 0,
     {{{0, 10},
       {5, 40},
       {10, 95},
       {"%s miss hits the sweep", "%s sweeps unsuccesfully", "%s sweeps but didn't get hold of it",
        "Miss hit sweep by %s"}},
      {}}},
    {SHOT_ON_DRIVE,
     DirectionRule::RANGE,
     {130, 40},
     1,
     {16, 0},
     {15, 20},
     {0, 0},
     {120, 130, 140, 150, 160},
     {150, 180, 190, 205, 215},
     CUE_DRIVE,
     {"%s strokes the ball through the leg side", "On drive by %s", "Driven through the leg side by %s",
      "%s attempts an on drive"},
     1, 0, 0,
     {{{0, 50},
       {70, 130},
       {130, 40},
       {"%s drives but doesnt get hold of it", "%s drives, didn't get good contact",
        "%s tries to drive the ball, not a great shot", "Mishit on drive by %s"}},
      {}}},
    {SHOT_OFF_DRIVE,
     DirectionRule::RANGE,
     {190, 50},
     2,
     {17, 18},
     {15, 23},
     {0, 0},
     {120, 130, 140, 150, 160},
     {150, 180, 190, 205, 215},
     CUE_OFF_DRIVE,
     {"%s plays an off drive", "Off drive by %s", "Driven through the off side by %s", "%s attempts an off drive"},
     1, 0, 0,
     {{{0, 50},
       {70, 130},
       {190, 50},
       {"%s drives but doesnt get hold of it", "%s drives, didn't hit it cleanly",
        "%s tries to drive the ball, miss cue!", "Mishit off drive by %s"}},
      {}}},
};

const CStrokeRow& StrokeRowFor(int shot)
{
    for (const CStrokeRow& row : STROKES)
        if (row.shot == shot)
            return row;
    return STROKES[0];
}

// The line of four chosen by the response's selector.
int LineIndex(int selector)
{
    if (selector > 80)
        return 0;
    if (selector >= 51)
        return 1;
    if (selector >= 21)
        return 2;
    return 3;
}

bool Has(const CMatch& match, int positionId) { return match.FieldSettingHasPosition(positionId); }

// rand() % 100 < s and then rand() % 3 == 0: the loft decisions of a
// skilled batsman who sees the field.
bool SkilledOneInThree(float skill)
{
    return static_cast<float>(GameRand() % 100) < skill && GameRand() % 3 == 0;
}

// Direction and the own loft rules of the hook and the sweep.
void DrawDirection(CMatch& match, const CStrokeRow& row, float skill)
{
    CBallWork& b = match.m_ball;
    switch (row.rule) {
    case DirectionRule::NONE:
        b.mf_shotDirection = 0.0f;
        return;
    case DirectionRule::COVER:
        // Extra cover out and deep cover empty: the batsman aims at the gap.
        b.mf_shotDirection = Has(match, 18) && !Has(match, 19) ? Draw({240, 20}) : Draw(row.direction);
        return;
    case DirectionRule::HOOK:
        if (!Has(match, 4) && (Has(match, 28) || Has(match, 29))) {
            if (static_cast<float>(GameRand() % 100) < skill)
                b.mb_lofted = 1; // the deep leg-side men invite it
        } else if (Has(match, 4)) {
            if (SkilledOneInThree(skill))
                b.mb_lofted = 0;
        }
        b.mf_shotDirection = Draw(row.direction);
        return;
    case DirectionRule::SWEEP:
        if (Has(match, 13) || Has(match, 28)) {
            // Short fine leg or deep backward square in place: swept
            // square, in the air when deep midwicket stands back and square
            // leg is empty.
            if (Has(match, 15) && !Has(match, 6) && SkilledOneInThree(skill))
                b.mb_lofted = 1;
            b.mf_shotDirection = Draw({90, 20});
        } else {
            b.mf_shotDirection = Draw(row.direction);
        }
        return;
    case DirectionRule::RANGE:
        b.mf_shotDirection = Draw(row.direction);
        return;
    }
}

// Draws the stroke's direction, loft, strength and height; returns the
// commentary line's format.
const char* PlayStroke(CMatch& match, const CStrokeRow& row, int classIndex, float skill)
{
    CBallWork& b = match.m_ball;
    DrawDirection(match, row, skill);

    if (b.mb_lofted && row.loftCount > 0 && SkilledOneInThree(skill)) {
        for (int i = 0; i < row.loftCount; ++i)
            if (Has(match, row.loftPositions[i]))
                b.mb_lofted = 0;
    }

    if (row.rule == DirectionRule::NONE) {
        b.mf_shotStrength = 0.0f;
    } else if (row.push.range > 0) {
        b.mf_shotStrength = Draw(row.push);
    } else {
        const int spread = std::max(1, TruncToInt(row.b[classIndex] + skill - 50.0f));
        b.mf_shotStrength =
            (row.a[classIndex] - 35.0f) + 0.5f * (skill - 50.0f) + static_cast<float>(GameRand() % spread);
    }

    if (row.shot == SHOT_HOOK) {
        if (b.mb_lofted) {
            b.mf_shotHeight = Draw(row.height);
            if (skill <= 50.0f && skill < static_cast<float>(GameRand() % 75)) {
                b.mf_shotHeight = Draw({95, 50}); // skied off the top edge
                b.mf_shotStrength = Draw({60, 20});
            }
        } else {
            b.mf_shotHeight = Draw({20, 30}); // a hook is in the air anyway
        }
    } else if (b.mb_lofted && row.height.range > 0) {
        const CMatchKindPlay& kind = MatchKindPlay(match.mi_matchType);
        b.mf_shotHeight = kind.mi_loftHeightRange > 0 ? Draw({kind.mi_loftHeightBase, kind.mi_loftHeightRange})
                                                      : Draw(row.height);
    } else {
        b.mf_shotHeight = 0.0f;
    }

    g_ballInPlay.mi_cue = row.cue;
    if (row.shot == SHOT_ON_DRIVE && b.mf_shotStrength > ON_DRIVE_LOUD_STRENGTH)
        g_ballInPlay.mi_cue = CUE_PULL;

    const int line = LineIndex(g_ballInPlay.mi_lineSelector);
    if (!g_ballInPlay.mb_mistimed || row.mistimedForms == 0)
        return row.lines[line];

    int form = 0;
    if (row.mistimedForms > 1 && GameRand() % row.splitModulus != row.splitValue)
        form = 1;
    const CMistimedForm& m = row.mistimed[form];
    b.mf_shotHeight = Draw(m.height);
    b.mf_shotStrength = Draw(m.strength);
    if (m.direction.range > 0)
        b.mf_shotDirection = Draw(m.direction);
    return m.lines[line];
}

// Twenty-over hitting: a stroke of intent (classes 19002 to 19004) is hit
// harder and may go up in the first quarter and the last fifth of the
// innings, the last fifth hardest; the match kind may carry the first
// quarter's factors through the middle overs and send such a stroke along
// the ground further besides (its stroke power).
void ApplyTwentyOverHitting(CMatch& match)
{
    CBallWork& b = match.m_ball;
    const CMatchKindPlay& kind = MatchKindPlay(match.mi_matchType);
    const float p = match.GetOversUsedPercent();
    const int cls = b.mi_contactClass;
    if (cls != CONTACT_2 && cls != CONTACT_3 && cls != CONTACT_4)
        return;
    const bool death = p > 80.0f;
    const bool early = p < 25.0f || (kind.mb_middleOversHitEarly && !death);
    // Hard-hit balls: a chance of going up, then the factor.
    float factor = 1.0f;
    if (early || death) {
        const float hardFrom = early ? 140.0f : 150.0f;
        const float softFrom = early ? 70.0f : 80.0f;
        if (b.mf_shotStrength > hardFrom) {
            int upOneIn = 0;
            if (cls == CONTACT_2) {
                factor = early ? 1.05f : 1.15f;
            } else if (cls == CONTACT_3) {
                upOneIn = early ? 10 : 6;
                factor = early ? 1.12f : 1.23f;
            } else {
                upOneIn = early ? 6 : 4;
                factor = early ? 1.2f : 1.3f;
            }
            if (upOneIn > 0 && GameRand() % upOneIn == 1)
                b.mf_shotHeight = Draw({40, 50});
        } else if (b.mf_shotStrength > softFrom) {
            if (cls == CONTACT_2)
                factor = early ? 1.13f : 1.05f;
            else if (cls == CONTACT_3)
                factor = early ? 1.17f : 1.13f;
            else
                factor = early ? 1.2f : 1.26f;
        }
    }
    b.mf_shotStrength *= b.mb_lofted ? factor : factor * kind.mf_strokePower;
}

void PostLine(const char* format, const char* surname, int start, int end, uint32_t colour)
{
    char text[CMatchViewEvent::TEXT_SIZE];
    std::snprintf(text, sizeof text, format, surname);
    PostViewText(text, start, end, colour);
}

void PostCue(int code, int tick) { PostViewEvent(code, -1, -1, -1, -1, 0, tick, tick, 0); }

// The watched match's bowled scene. A no ball that hits the stumps breaks
// them as any other, but the batsman is not out and the view says so.
void ShowBowled(CMatch& match, int arrival, bool noBall)
{
    static const char* const REMARKS[3] = {"He completely missed the ball there", "He played all around it",
                                           "The stumps are all over the place"};
    PostCue(VIEW_THROW_STRIKER_END, arrival + 1);
    if (noBall)
        PostViewText("NOT OUT!", arrival + 2, arrival + 20, COLOUR_TEXT_GOOD);
    else
        PostViewText("OUT! Bowled", arrival + 2, arrival + 20, COLOUR_TEXT_OUT);
    PostViewText(REMARKS[ViewRand() % 3], arrival + 35, arrival + 40, COLOUR_TEXT_APPEAL);
    PostCue(VIEW_FLAG_MOMENT, arrival + 25);
    const CPlayer* bowler = PlayerByIndex(match.m_ball.mi_bowler);
    const int type = bowler ? bowler->mi_bowlingType : match.m_ball.mi_bowlerType;
    int sound = SOUND_STUMPS_LOUD;
    if (type < 4 && ViewRand() % 100 < 75)
        sound = SOUND_STUMPS;
    PostCue(sound, arrival);
}

// The watched match's appeal and decision after a pad hit.
void ShowPadHit(CMatch& match, int arrival, bool out)
{
    static const char* const APPEALS[8] = {"Howzaaat!!!",
                                           "Big appeal for lbw",
                                           "Surely that's lbw!",
                                           "All the fielders appeal for the lbw...",
                                           "Massive lbw appeal",
                                           "The bowler asks the question",
                                           "Howzat?...",
                                           "Surely gotta be close to lbw!"};
    static const char* const REASONS[3] = {"The ball was definitely going over the stumps",
                                           "The ball was bouncing too high", "Going over for certain"};
    CBallWork& b = match.m_ball;
    const int d = ToHundredths(static_cast<float>(ViewRand() % 3 + 1));
    const char* appeal = APPEALS[ViewRand() % 8];
    const int shout = VIEW_SOUND_APPEAL_FIRST + ViewRand() % VIEW_SOUND_APPEALS;
    PostCue(shout, arrival + 15);
    PostViewText("The ball thumps into the batsmans pads!", arrival + 2, arrival + 2, COLOUR_TEXT_APPEAL);
    PostViewText(appeal, arrival + 10, arrival + 10, COLOUR_TEXT_APPEAL);
    if (out) {
        PostViewText("OUT! It's been given!", arrival + d + 10, arrival + d + 10, COLOUR_TEXT_OUT);
        PostCue(SOUND_LBW_GIVEN, arrival + d);
        PostCue(VIEW_FLAG_MOMENT, arrival + d + 10);
    } else {
        PostViewText("NOT OUT!", arrival + d + 5, arrival + d + 10, COLOUR_TEXT_GOOD);
        if (b.mi_movementCode == MOVE_STRAIGHT &&
            (b.mi_lengthCode == LENGTH_SHORT_OUTSIDE_OFF || b.mi_lengthCode == LENGTH_BOUNCER))
            PostViewText(REASONS[ViewRand() % 3], arrival + d + 30, arrival + d + 31, COLOUR_TEXT_APPEAL);
        g_liveBallReplay.mb_chance = 1;
    }
    // Not out, the ball is still live: it ends as any other.
    if (out)
        b.mi_viewTick = arrival + d + 140;
}

// The edge's direction, speed and strength.
void PlayEdge(CMatch& match, bool leftHanded)
{
    CBallWork& b = match.m_ball;
    b.mb_edged = 1;
    g_ballInPlay.mi_cue = CUE_DEFENSIVE;
    if (GameRand() % 5 < 3)
        b.mf_shotDirection = leftHanded ? Draw({0, 10}) : Draw({350, 10}); // behind, fine
    else
        b.mf_shotDirection = leftHanded ? Draw({16, 34}) : Draw({308, 34}); // towards the slips
    b.mf_shotHeight = 4.0f;
    if (b.mi_bowlerType < 3) {
        b.mf_ballSpeed = 0.63f;
        b.mf_shotStrength = Draw({95, 20});
    } else if (b.mi_bowlerType <= 5) {
        b.mf_ballSpeed = 0.53f;
        b.mf_shotStrength = Draw({70, 20});
    } else {
        b.mf_ballSpeed = 0.33f;
        b.mf_shotStrength = Draw({25, 16});
    }
}

// Out of 4000: how often the striker plays and misses.
int MissThreshold(int contactClass, float s, bool twentyOvers)
{
    int t = 0;
    switch (contactClass) {
    case CONTACT_0: t = 60; break;
    case CONTACT_1: t = 100; break;
    case CONTACT_2: t = TruncToInt(200.0f - s); break;
    case CONTACT_3: t = s > 50.0f ? TruncToInt(250.0f - s) : TruncToInt(300.0f - 2.0f * s); break;
    default: t = s > 50.0f ? TruncToInt(365.0f - 1.5f * s) : TruncToInt(490.0f - 3.0f * s); break;
    }
    if (twentyOvers)
        t = TruncToInt(static_cast<float>(t) * 0.6f);
    return t;
}

// The struck ball's speed by contact class and strength.
float StrokeSpeed(int classIndex, float strength)
{
    static constexpr float SPEEDS[5][3] = {
        {0.18f, 0.45f, 0.53f}, {0.2f, 0.4f, 0.55f}, {0.2f, 0.45f, 0.58f}, {0.3f, 0.45f, 0.59f}, {0.4f, 0.6f, 0.69f},
    };
    const int band = strength < 80.0f ? 0 : strength < 150.0f ? 1 : 2;
    return SPEEDS[classIndex][band];
}

// Where a ball in the air comes down, as a share of its full distance.
float CarryShare(float speed)
{
    if (speed > 0.6f)
        return 0.75f;
    if (speed > 0.5f)
        return 0.7f;
    if (speed > 0.4f)
        return 0.65f;
    if (speed > 0.2f)
        return 0.5f;
    return 0.35f;
}

// The chance basis of a massive hit: the scoring speed's factor on the match
// type's base, then the contact class's factor.
float MassiveHitValue(int matchType, int classIndex, int c)
{
    float base = 4.0f;
    if (IsFiftyOverType(matchType))
        base = 6.0f;
    else if (IsTwentyOverType(matchType))
        base = 12.0f;
    const float cf = static_cast<float>(c);
    float m;
    if (c > 89)
        m = base * (0.010526316f * cf + 1.1f);
    else if (c > 72)
        m = base * (0.0055555557f * cf + 1.0f);
    else if (c > 51)
        m = base * (0.004f * cf + 1.0f);
    else if (c > 25)
        m = base * (1.0f - static_cast<float>(51 - c) * 0.007142857f);
    else
        m = base * (1.0f - static_cast<float>(25 - c) * 0.055555556f);
    static constexpr float CLASS_FACTOR[5] = {0.1f, 0.7f, 1.5f, 3.0f, 5.0f};
    return m * CLASS_FACTOR[classIndex];
}

} // namespace

void CMatch::ResolveStroke()
{
    CBallWork& b = m_ball;
    CBallInPlay& bip = g_ballInPlay;
    const bool watched = IsWatched();
    const float s = b.mf_shotSkill;
    const int classIndex = ClampIndex(b.mi_contactClass - CONTACT_0, 5);
    const CPlayer* striker = PlayerByIndex(b.mi_striker);
    const bool leftHanded = striker && striker->mi_battingHand == 1;
    const bool noBall = b.mb_noBall != 0;
    const bool wide = b.mb_wide != 0;
    const bool leave = b.mi_shot == SHOT_LEAVE;
    const bool twentyOvers = IsTwentyOverType(mi_matchType);
    const int arrival = b.mi_arrivalTick;

    // The stroke.
    const CStrokeRow& row = StrokeRowFor(b.mi_shot);
    const char* line = PlayStroke(*this, row, classIndex, s);

    // After the stroke.
    if (b.mb_lofted)
        b.mf_shotStrength = b.mf_shotStrength + 0.1f * s + 10.0f;
    if (leftHanded)
        b.mf_shotDirection = 360.0f - b.mf_shotDirection;
    if (twentyOvers)
        ApplyTwentyOverHitting(*this);

    // Bowled, or the pad and leg before.
    if (static_cast<float>(GameRand() % 1001) < b.mf_risks[0] * 1000.0f) {
        bip.mb_bowled = 1;
    } else if (static_cast<float>(GameRand() % 1001) < b.mf_risks[1] * 5000.0f) {
        if (GameRand() % 5 == 2 && b.mf_bounceX >= LBW_X)
            bip.mb_lbwOut = 1;
        else
            bip.mb_lbwNotOut = 1;
    }
    if (noBall)
        bip.mb_lbwOut = bip.mb_lbwNotOut = 0;
    if (wide)
        bip.mb_bowled = 0;
    const bool padHit = bip.mb_lbwOut || bip.mb_lbwNotOut;

    if (bip.mb_bowled) {
        b.mi_outcome = BALL_BOWLED;
        if (watched)
            ShowBowled(*this, arrival, noBall);
        b.mi_viewTick = arrival + 170;
        // A no ball that hits the stumps takes no wicket, so its replay is
        // not marked as one.
        if (!noBall)
            g_liveBallReplay.mb_wicket = 1;
    } else if (padHit) {
        if (watched)
            ShowPadHit(*this, arrival, bip.mb_lbwOut != 0);
        if (bip.mb_lbwOut) {
            b.mi_outcome = BALL_LBW;
            g_liveBallReplay.mb_wicket = 1;
        }
    } else if (leave && watched && !wide && !noBall) {
        PostLine("%s leaves it", MatchPlayerName(*this, b.mi_striker).c_str(), arrival, arrival + 15,
                 COLOUR_TEXT_PLAIN);
        SetNoBallKeeperTake();
    }
    if (noBall)
        b.mi_outcome = BALL_NO_BALL;
    else if (wide)
        b.mi_outcome = BALL_WIDE;
    if (padHit && b.mf_shotStrength > PAD_STRENGTH)
        b.mf_shotStrength = PAD_STRENGTH;

    // Edge, or play and miss.
    if (!bip.mb_bowled && !bip.mb_lbwOut) {
        if (!leave && static_cast<float>(GameRand() % 100) < b.mf_risks[4]) {
            line = "%s edges it";
            PlayEdge(*this, leftHanded);
        } else if (!noBall && !wide && GameRand() % 4000 < MissThreshold(CONTACT_0 + classIndex, s, twentyOvers)) {
            b.mf_shotDirection = 359.0f;
            b.mf_shotStrength = 0.0f;
            line = "%s plays and misses";
            bip.mi_cue = 0;
            bip.mb_struck = 0;
            bip.mb_throughToKeeper = 1;
            bip.mi_keeperTakeTick = arrival + GetKeeperDelay();
            bip.mi_keeperTakeX = TruncToInt(bip.mf_lineX);
            b.mi_viewTick = bip.mi_keeperTakeTick + 115;
        }
    }

    // The line and the sound of the stroke.
    if (watched) {
        std::snprintf(bip.ms_commentary, sizeof bip.ms_commentary, line, MatchPlayerName(*this, b.mi_striker).c_str());
        if (!bip.mb_bowled && !padHit && !leave)
            PostViewText(bip.ms_commentary, arrival, arrival, COLOUR_TEXT_PLAIN);
        if (!wide && !bip.mb_bowled && !bip.mb_lbwOut && bip.mi_cue != 0)
            PostCue(bip.mi_cue, arrival + 1);
    }
    if (bip.mi_cue != 0)
        bip.mb_struck = 1;
    if (wide)
        bip.mb_struck = 0;

    // The struck ball.
    b.mf_shotStrength = std::min(b.mf_shotStrength, MAX_STRENGTH);
    if (b.mf_ballSpeed < 0.0f)
        b.mf_ballSpeed = StrokeSpeed(classIndex, b.mf_shotStrength);
    if (wide || noBall)
        b.mf_shotStrength = 0.0f;
    if (b.mi_shot == SHOT_LEG_GLANCE)
        b.mf_shotHeight = 0.0f;
    if (b.mf_shotHeight > 0.0f)
        bip.mf_carry = b.mf_shotStrength * CarryShare(b.mf_ballSpeed);
    if (b.mf_shotStrength >= MASSIVE_STRENGTH) {
        const float m = MassiveHitValue(mi_matchType, classIndex, b.mi_scoringSpeed);
        if (static_cast<float>(GameRand() % 1000) <= 10.0f * m) {
            if (b.mf_shotHeight > 0.0f || !MatchKindPlay(mi_matchType).mb_massiveCarryInAirOnly)
                bip.mf_carry = b.mf_shotStrength;
            b.mf_shotStrength *= 1.25f;
            b.mf_shotHeight *= 3.0f;
        }
    }
    if (bip.mb_bowled || bip.mb_lbwOut) {
        b.mf_shotStrength = 0.0f;
        bip.mb_struck = 0;
    }
    if (b.mf_shotDirection > 170.0f && b.mf_shotDirection < 190.0f && b.mf_shotStrength < 80.0f &&
        b.mf_shotHeight < 40.0f && GameRand() % 30 < 28)
        b.mf_shotHeight = 0.0f; // dead straight and soft: along the ground
    if (CurrentInnings().mi_balls < 2 && b.mf_shotStrength > 100.0f)
        b.mf_shotHeight = 0.0f; // nobody goes up to the first ball
    float endX = 0.0f;
    float endY = 0.0f;
    PolarToScreen(bip.mf_lineX, bip.mf_lineY, b.mf_shotDirection, b.mf_shotStrength, endX, endY);
    const float fromCentre = DistanceSquared(endX, endY, BOUNDARY_CENTRE_X, BOUNDARY_CENTRE_Y);
    if (fromCentre > 60025.0f && fromCentre < 70756.0f)
        b.mf_shotStrength -= 15.0f; // pulled up just short of the rope
    if (watched && b.mf_shotHeight > 30.0f && b.mf_shotStrength < 230.0f)
        PostCue(SOUND_IN_THE_AIR, arrival + 25);

    // Settled without fielding (the watched match still shows the ball).
    if (bip.mb_bowled || bip.mb_lbwOut || noBall || wide || leave)
        bip.mb_ballDecided = 1;
}
