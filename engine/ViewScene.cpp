/*
 * Sets up the shared marker scene, records timed events of the watched match into
 * g_liveBallReplay, and turns bearings and distances into picture points. The posting routines
 * first ask SimulatedMatchIsWatched, so an unwatched match leaves the live replay untouched.
 * CScreenRay reads the degree tables that Reset fills, so InitOnce or Reset must run before a
 * bearing is used; until then the tables hold zeros and every point falls on its start. The scene,
 * tables, replay, generator state and call counters are plain globals with no locking.
 */
#include "engine/ViewScene.h"
#include "engine/Match.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"
#include <algorithm>
#include <cmath>
#include <cstring>

CViewScene g_viewScene;
float g_sinTable[361];
float g_cosTable[361];

CBallReplay g_liveBallReplay;
int g_watchedMatch = 0;
int g_simulatedMatch = 0;
int g_viewLastRuns = 0;

long g_fastDistanceCalls = 0;
long g_travelTimeCalls = 0;

// ------------------------------------------------------------------ scene

int32_t CViewScene::KindOfSlot(int slot)
{
    switch (slot) {
    case SLOT_BALL: return 60;
    case SLOT_STRIKER: return 10;
    case SLOT_NON_STRIKER: return 20;
    case SLOT_BOWLER: return 30;
    case SLOT_KEEPER: return 40;
    case SLOT_UMPIRE_BOWLER_END: return 70;
    case SLOT_UMPIRE_SQUARE_LEG: return 80;
    default: return 50; // the nine fielders
    }
}

void CViewScene::InitOnce()
{
    if (mb_initialised)
        return;
    mb_initialised = 1;
    Reset();
}

// Only the tables, both headers and each marker's slot and kind are rewritten; positions, movement
// states, the two scene flags and the once-only guard keep their values.
void CViewScene::Reset()
{
    constexpr double DEG_TO_RAD = 3.14159265358979323846 / 180.0;
    for (int i = 0; i <= 360; ++i) {
        g_sinTable[i] = static_cast<float>(std::sin(i * DEG_TO_RAD));
        g_cosTable[i] = static_cast<float>(std::cos(i * DEG_TO_RAD));
    }
    mi_header1 = SCENE_HEADER1_INITIAL;
    mi_header2 = SCENE_HEADER2_INITIAL;
    for (int slot = 0; slot < MARKER_COUNT; ++slot) {
        m_markers[slot].mi_slot = slot;
        m_markers[slot].mi_kind = KindOfSlot(slot);
    }
}

// ------------------------------------------------------------- view event

CMatchViewEvent::CMatchViewEvent() = default;

const char* CMatchViewEvent::GetText() const
{
    return ms_text;
}

void CMatchViewEvent::SetText(const char* s)
{
    rec::SetText(ms_text, s);
}

// ----------------------------------------------------------------- replay

void CBallReplay::ComputeEndTime()
{
    mi_currentTime = NOT_STARTED;
    // Starting from 0 keeps the end time from going negative. With an event ending at 120, a
    // skipped one ending at 300 and a last sample at tick 150, the result is 150.
    int32_t end = 0;
    for (const CMatchViewEvent& e : mv_events)
        if (!e.mb_skip)
            end = std::max(end, e.mi_end);
    for (const CReplaySample& s : mv_samples)
        end = std::max(end, s.mi_tick);
    mi_endTime = end;
}

// ---------------------------------------------------------------- posting

namespace {
uint32_t g_viewRandState = 1;
} // namespace

int ViewRand()
{
    // Unsigned arithmetic wraps modulo 2^32 by definition, so a seed gives the same sequence on
    // every platform. Bits 16 to 30 form the result: state 1 becomes 1103527590 and returns 16838.
    g_viewRandState = g_viewRandState * 1103515245u + 12345u;
    return static_cast<int>((g_viewRandState >> 16) & 0x7FFFu);
}

void ViewSrand(uint32_t seed)
{
    g_viewRandState = seed;
}

bool SimulatedMatchIsWatched()
{
    if (g_simulatedMatch < 0 || static_cast<size_t>(g_simulatedMatch) >= g_LiveMatches.size())
        return false;
    // An entry holding a null pointer counts as not watched.
    const CMatch* match = g_LiveMatches[static_cast<size_t>(g_simulatedMatch)].get();
    return match && match->mb_watched;
}

void PostViewEvent(int code, int value1, int value2, int value3, int value4, int value5, int start, int end,
                   uint32_t colour)
{
    if (!SimulatedMatchIsWatched())
        return;
    CMatchViewEvent e;
    e.mi_code = code;
    // A float holds whole numbers exactly up to 16777216, so larger values would be rounded here.
    e.mf_values[0] = static_cast<float>(value1);
    e.mf_values[1] = static_cast<float>(value2);
    e.mf_values[2] = static_cast<float>(value3);
    e.mf_values[3] = static_cast<float>(value4);
    e.mf_values[4] = static_cast<float>(value5);
    e.mi_start = start;
    e.mi_end = end;
    e.mi_colour = colour;
    g_liveBallReplay.mv_events.push_back(e);
}

void PostViewText(const char* text, int start, int end, uint32_t colour)
{
    if (!SimulatedMatchIsWatched())
        return;
    CMatchViewEvent e; // values already (-1, -1, 0, 0, 0)
    e.mi_code = VIEW_TEXT;
    e.mi_start = start;
    e.mi_end = end;
    e.mi_colour = colour;
    e.SetText(text);
    g_liveBallReplay.mv_events.push_back(e);
}

// ---------------------------------------------------------------- geometry

namespace {

// The whole degree (1..89) whose sine and cosine PolarToScreen takes for a
// bearing, and the quadrant (0..3, from up the screen, clockwise).
inline void ResolveBearing(float bearing, int& degree, int& quadrant)
{
    // The steps below cover bearings from -360 to 720 degrees; anything
    // further out is brought into that range first, and a bearing that is
    // not a number points up the screen.
    if (!std::isfinite(bearing))
        bearing = 0.0f;
    // fmod keeps the sign, so 725 becomes 5 and -370 becomes -10. Reducing first also keeps a huge
    // bearing from overflowing the int conversion.
    if (bearing > 720.0f || bearing < -360.0f)
        bearing = std::fmod(bearing, 360.0f);

    // The conversion drops the fraction towards zero, so 45.9 uses 45 and -0.5 counts as 0.
    int a = static_cast<int>(bearing);
    if (a > 360)
        a -= 360;
    int f;
    if (a == 0 || a == -360) {
        f = 1;
    } else {
        f = a < 0 ? a + 360 : a;
        // Straight along an axis the quadrant steps below would take no
        // sine at all, so those bearings are nudged one degree back.
        if (f == 90)
            f = 89;
        else if (f == 180)
            f = 179;
        else if (f == 270)
            f = 269;
        else if (f == 360)
            f = 1;
    }

    // Leaves the angle within its quadrant: 135 gives degree 45 in quadrant 1, while 90, already
    // nudged to 89, stays in quadrant 0.
    int g = f >= 270 ? f - 270 : f >= 180 ? f - 180 : f >= 90 ? f - 90 : f;
    if (g == 0)
        g = 1;
    degree = g;
    quadrant = f < 90 ? 0 : f < 180 ? 1 : f < 270 ? 2 : 3;
}

} // namespace

// The table look-up happens once here, so At only multiplies and adds for each further distance.
CScreenRay::CScreenRay(float x, float y, float bearing) : mf_x(x), mf_y(y)
{
    int degree, quadrant;
    ResolveBearing(bearing, degree, quadrant);
    mf_sin = g_sinTable[degree];
    mf_cos = g_cosTable[degree];
    mi_quadrant = quadrant;
}

void PolarToScreen(float x, float y, float bearing, float distance, float& outX, float& outY)
{
    CScreenRay(x, y, bearing).At(distance, outX, outY);
}

float DistanceSquared(float x1, float y1, float x2, float y2)
{
    float dy = y1 - y2;
    float dx = x1 - x2;
    return dy * dy + dx * dx;
}

float FastDistance(float x1, float y1, float x2, float y2)
{
    ++g_fastDistanceCalls;
    return 1.0f / FastInvSqrt(DistanceSquared(x1, y1, x2, y2));
}

float TravelTime(float x1, float y1, float x2, float y2, float speed)
{
    ++g_travelTimeCalls;
    constexpr float SLOWEST = 0.4f;
    // The negated test also catches a speed that is not a number. A distance of 20 at speed 0 is
    // divided by 0.4 and gives about 50.
    if (!(speed >= SLOWEST))
        speed = SLOWEST;
    return FastDistance(x1, y1, x2, y2) / speed;
}

const char* GetFieldingPositionText(int id)
{
    // Only table names and the empty result use this buffer; the keeper and bowler phrases are
    // literals and stay valid after later calls.
    static char text[sizeof(CFieldingPosition::ms_name) + 1];
    if (id == POSITION_KEEPER)
        return "behind the wicket";
    if (id == POSITION_BOWLER)
        return "the stumps";
    if (id < 0 || static_cast<size_t>(id) >= g_FieldingPositions.size()) {
        text[0] = '\0';
        return text;
    }
    rec::SetText(text, g_FieldingPositions[static_cast<size_t>(id)].ms_name);
    return text;
}
