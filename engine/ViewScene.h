#pragma once
// What the engine records of the watched match for the 2D view: the shared
// scene of sixteen markers, the timed view events, the replay of one
// delivery, the posting routines and the small geometry of the field.
//
// The field is the 1024 x 768 picture's space: pixels, the pitch running
// down the screen, bearings in degrees with 0 up the screen and clockwise,
// time in view ticks. Only the watched match records anything; every other
// match runs the same code and the posting routines do nothing for it.
#include "world/Record.h"
#include <cstdint>
#include <vector>

// ------------------------------------------------------------------ scene

// Marker slots of the scene.
constexpr int MARKER_COUNT = 16;
constexpr int SLOT_BALL = 0;
constexpr int SLOT_STRIKER = 1;
constexpr int SLOT_NON_STRIKER = 2;
constexpr int SLOT_BOWLER = 3;
constexpr int SLOT_KEEPER = 4;
constexpr int SLOT_FIRST_FIELDER = 5;
constexpr int SLOT_LAST_FIELDER = 13;
constexpr int SLOT_UMPIRE_BOWLER_END = 14;
constexpr int SLOT_UMPIRE_SQUARE_LEG = 15;

// Fielding position ids of a marker that are not rows of g_FieldingPositions.
constexpr int POSITION_BOWLER = -1;
constexpr int POSITION_KEEPER = -2;

// Movement states of a marker.
constexpr int MARKER_STANDING = 100;
constexpr int MARKER_HOLDING_BALL = 104;
constexpr int MARKER_WALKING = 105;
constexpr int MARKER_RUNNING = 106;
constexpr int MARKER_CELEBRATING = 108;

// Scene header values at set-up.
constexpr int SCENE_HEADER1_INITIAL = 999;
constexpr int SCENE_HEADER2_INITIAL = 998;

// View event codes the engine posts.
constexpr int VIEW_RUNOUT_PATH_STRIKER = 1;
constexpr int VIEW_RUNOUT_PATH_NON_STRIKER = 2;
constexpr int VIEW_SOUND_FIRST = 101; // 101..199 sound cues
constexpr int VIEW_SOUND_LAST = 199;
constexpr int VIEW_SOUND_BOUNDARY = 101;
constexpr int VIEW_SOUND_APPEAL_FIRST = 144; // four appeal shouts, 144..147
constexpr int VIEW_SOUND_APPEALS = 4;
constexpr int VIEW_TEXT = 201;        // a commentary line
constexpr int VIEW_FLAG_MOMENT = 211; // the moment of a wicket or of runs
constexpr int VIEW_FLAG_2 = 212;
constexpr int VIEW_THROW_STRIKER_END = 221;
constexpr int VIEW_THROW_BOWLER_END = 222;

// Field geometry: the boundary circle.
constexpr float BOUNDARY_CENTRE_X = 394.0f;
constexpr float BOUNDARY_CENTRE_Y = 280.0f;
constexpr float BOUNDARY_RADIUS_SQUARED = 68644.0f; // 262 pixels

// One marker of the scene (ball, batsman, bowler, keeper, fielder, umpire).
struct CViewMarker {
    int32_t mi_slot = 0;       // 0..15
    int32_t mi_kind = 0;       // picture class: 60 ball, 10, 20, 30, 40, 50 fielders, 70, 80 umpires
    int32_t mi_player = 0;     // player index
    int32_t mi_position = 0;   // POSITION_BOWLER, POSITION_KEEPER or a row of g_FieldingPositions
    int32_t mi_state = MARKER_STANDING;
    int32_t mi_extra = 0;
    float mf_unused = 0.0f;    // nothing sets it
    float mf_x = 0.0f;
    float mf_y = 0.0f;
    float mf_z = 0.0f;
    float mf_prevX = -1.0f;    // -1 at the start of every ball
    float mf_prevY = -1.0f;
    float mf_prevZ = -1.0f;
    float mf_targetX = 0.0f;   // path target
    float mf_targetY = 0.0f;
    float mf_startX = 0.0f;    // path start
    float mf_startY = 0.0f;
    int32_t mi_pathStep = 0;
    int32_t mi_pathSteps = 0;
    int32_t mi_extra2 = 0;
    int32_t mi_extra3 = 0;
    const void* mp_picture = nullptr; // set and used by the view only
};

// The one scene (g_viewScene).
class CViewScene {
public:
    // Once per run: fills the sine and cosine tables, the header values and
    // the slot numbers and kinds. Later calls do nothing.
    void InitOnce();
    // The same without the once-only guard.
    void Reset();

    int32_t mi_header1 = 0; // 999 at set-up; view event 221 replaces it during playback
    int32_t mi_header2 = 0; // 998 at set-up; view event 222 replaces it
    uint8_t mb_flag1 = 0;   // set by view event 211 during playback
    uint8_t mb_flag2 = 0;   // set by view event 212
    CViewMarker m_markers[MARKER_COUNT];

    // Picture class of a marker slot.
    static int32_t KindOfSlot(int slot);

    // The once-only guard of InitOnce; the match screen clears it when its
    // device is reset so the tables are filled again.
    uint8_t mb_initialised = 0;
};

extern CViewScene g_viewScene;

// Sine and cosine of 0..360 whole degrees (filled by CViewScene::InitOnce).
extern float g_sinTable[361];
extern float g_cosTable[361];

// ------------------------------------------------------------- view event

// One timed event of a replay: a marker path, a sound cue, a commentary line
// or a scene flag. Copying copies every field and the whole text.
class CMatchViewEvent {
public:
    static constexpr size_t TEXT_SIZE = 255; // at most 254 characters and the NUL
    static constexpr float UNSET = -1.0f;

    // A fresh event: values (-1, -1, 0, 0, 0), every other field 0, no text.
    CMatchViewEvent();
    virtual ~CMatchViewEvent() = default;
    CMatchViewEvent(const CMatchViewEvent&) = default;
    CMatchViewEvent& operator=(const CMatchViewEvent&) = default;

    virtual const char* GetText() const;
    // Copies s into the text, cut to 254 characters.
    void SetText(const char* s);

    uint8_t mb_first = 0;    // 0 when posted
    int32_t mi_start = 0;    // view ticks
    int32_t mi_end = 0;
    int32_t mi_code = 0;
    uint8_t mb_skip = 0;     // set: ignored for the end time and when played
    float mf_values[5] = {UNSET, UNSET, 0.0f, 0.0f, 0.0f}; // coordinates or values
    int32_t mi_ints[4] = {};
    uint32_t mi_colour = 0;  // ARGB, for text lines
    uint8_t mb_fired = 0;    // set by the player once it has acted on the event
    char ms_text[TEXT_SIZE] = {};
};

// ----------------------------------------------------------------- replay

// A marker's position at one view tick (24 bytes in memory).
struct CReplaySample {
    int32_t mi_slot = 0;
    int32_t mi_tick = 0;
    int32_t mi_unused = 0; // the recorder does not set it
    float mf_x = 0.0f;
    float mf_y = 0.0f;
    float mf_z = 0.0f;
};

// One marker as the field was placed for the ball.
struct CMarkerTrack {
    int32_t mi_reserved1 = 0;
    int32_t mi_reserved2 = 0;
    int32_t mi_player = 0;
    int32_t mi_position = 0;  // fielding position id
    float mf_x = 0.0f;
    float mf_y = 0.0f;
    int32_t mi_reserved7 = 0;
    int32_t mi_reserved8 = 0;
    int32_t mi_storeMark = 0; // cleared whenever the track is stored or read
};

// The replay of one delivery.
class CBallReplay {
public:
    static constexpr int32_t TAG_STORED = 301; // a finished or stored replay
    static constexpr int32_t NOT_STARTED = -1;  // current time before playback

    CBallReplay() = default;

    // Current time -1; end time the largest end time of the events whose
    // skip flag is clear and of the samples' view ticks (0 with neither).
    void ComputeEndTime();

    // The stored record (ReplayStream.cpp, layout in ReplayStream.h). Write
    // appends it to the writer's bytes and gives true. Read takes one record
    // from the reader and appends its events after those already held; a
    // record the input cannot hold (short, or an event count beyond what is
    // left) gives false, fails the reader and leaves this replay as it was.
    // Both first mark the replay played (current time 0, played-to-end 1,
    // tag 301) and clear every track's store mark; neither touches the
    // position samples.
    bool Write(rec::ByteWriter& out);
    bool Read(rec::ByteReader& in);

    int32_t mi_tag = 0;
    std::vector<CReplaySample> mv_samples;
    std::vector<CMatchViewEvent> mv_events;
    int32_t mi_endTime = 0;
    int32_t mi_currentTime = 0;
    uint8_t mb_playedToEnd = 0;

    // State of the ball.
    int32_t mi_striker = 0;         // player index
    int32_t mi_bowler = 0;          // player index
    int32_t mi_ballOfOver = 0;      // 1..6
    int32_t mi_over = 0;
    int32_t mi_inningsTotal = 0;
    int32_t mi_wickets = 0;
    int32_t mi_battingSideId = 0;
    int32_t mi_fieldingSideId = 0;
    int32_t mi_competitionId = 0;
    int32_t mi_battingNational = 0;  // 0/1
    int32_t mi_fieldingNational = 0; // 0/1
    int32_t mi_stateSpare[4] = {};   // the engine leaves them 0

    CMarkerTrack m_tracks[MARKER_COUNT];

    int32_t mi_innings = 0;
    int32_t mi_runs = 0;
    uint8_t mb_celebration = 0;
    uint8_t mb_chance = 0;          // a drop or a near catch
    uint8_t mb_wicket = 0;
    float mf_delivery[2] = {};      // two values the delivery keeps

    // Set once the samples and events were released to bound the match's
    // memory (ReplayStore.h); such a replay can no longer be played.
    uint8_t mb_released = 0;
    // A finished delivery that still holds its samples and events.
    bool IsRecorded() const { return mi_tag == TAG_STORED && !mb_released; }
};

// --------------------------------------------------------- recording state

extern CBallReplay g_liveBallReplay; // the replay of the ball in progress
extern int g_watchedMatch;           // index into g_LiveMatches
extern int g_simulatedMatch;         // index into g_LiveMatches: the match being advanced
extern int g_viewLastRuns;           // runs of the last scoring ball, for the 2D view

// True when the match being simulated is the watched one (its watched flag
// is set). An index outside g_LiveMatches is not watched.
bool SimulatedMatchIsWatched();

// The watched match's own generator (0..32767) for its commentary, calls and
// sounds. Those draws never touch GameRand(), so a match plays alike whether
// anybody watches it or not.
int ViewRand();
// Sets that generator's state (1 at start); the watched match sets it from
// the game's generator at each ball.
void ViewSrand(uint32_t seed);

// Appends an event to the live replay when the simulated match is watched.
void PostViewEvent(int code, int value1, int value2, int value3, int value4, int value5, int start, int end,
                   uint32_t colour);
// Appends a commentary line (code 201, values -1, -1, 0, 0, 0), cut to 254
// characters, when the simulated match is watched.
void PostViewText(const char* text, int start, int end, uint32_t colour);

// Colours of the commentary lines (ARGB).
constexpr uint32_t COLOUR_TEXT_PLAIN = 0xFFFFFFFFu;    // the running commentary
constexpr uint32_t COLOUR_TEXT_CALL = 0xFFFFFF00u;     // the umpire's call of an extra
constexpr uint32_t COLOUR_TEXT_APPEAL = 0xFFFAFA00u;   // appeals, drops
constexpr uint32_t COLOUR_TEXT_OUT = 0xFFFEFE00u;      // a batsman is out
constexpr uint32_t COLOUR_TEXT_GOOD = 0xFF0A5E0A;      // not out, milestones
constexpr uint32_t COLOUR_TEXT_BOUNDARY = 0xFF00FE00u; // four and six

// ---------------------------------------------------------------- geometry

// The point `distance` away from (x, y) on `bearing` (degrees, 0 up the
// screen, clockwise), by the whole-degree tables.
void PolarToScreen(float x, float y, float bearing, float distance, float& outX, float& outY);

// A bearing from a point worked out once into its quadrant and whole-degree
// sine and cosine: At(distance) gives exactly PolarToScreen's point, for a
// ball that keeps moving along one line.
class CScreenRay {
public:
    CScreenRay(float x, float y, float bearing);

    void At(float distance, float& outX, float& outY) const
    {
        const float s = distance * mf_sin;
        const float c = distance * mf_cos;
        switch (mi_quadrant) {
        case 0:
            outX = mf_x + s;
            outY = mf_y - c;
            break;
        case 1:
            outX = mf_x + c;
            outY = mf_y + s;
            break;
        case 2:
            outX = mf_x - s;
            outY = mf_y + c;
            break;
        default:
            outX = mf_x - c;
            outY = mf_y - s;
            break;
        }
    }

private:
    float mf_x;
    float mf_y;
    float mf_sin;
    float mf_cos;
    int32_t mi_quadrant; // 0..3: from up the screen, clockwise
};

// Inside the boundary circle; the unset point (-1, -1) counts as inside.
inline bool IsInsideBoundary(float x, float y)
{
    if (x == -1.0f && y == -1.0f)
        return true; // the unset point
    const float dx = x - BOUNDARY_CENTRE_X;
    const float dy = y - BOUNDARY_CENTRE_Y;
    return dx * dx + dy * dy < BOUNDARY_RADIUS_SQUARED;
}

float DistanceSquared(float x1, float y1, float x2, float y2);
// Distance by the fast inverse square root. Counts its calls.
float FastDistance(float x1, float y1, float x2, float y2);
// FastDistance / speed, the speed at least 0.4. Counts its calls.
float TravelTime(float x1, float y1, float x2, float y2, float speed);

// Diagnostic call counters of FastDistance and TravelTime.
extern long g_fastDistanceCalls;
extern long g_travelTimeCalls;

// "behind the wicket" (-2), "the stumps" (-1), otherwise the name of that
// row of g_FieldingPositions ("" for a row outside the table). The text sits
// in a static buffer that the next call overwrites.
const char* GetFieldingPositionText(int id);
