#pragma once
// The event list: a list of ball replays with two titles, written to and
// read from a match recording file ("test.tv", "test.tvc"), and rewound for
// playback. Also the two ball-by-ball text tables of the database set.
//
// Recording file (little-endian):
//
//   offset  size  content
//      0     50   first title
//     50     50   second title
//    100    255   the whole 255-byte text block (its first 100 bytes repeat the titles)
//    355      4   count N of replays
//    359    ...   N replays in their stored form (ReplayStream.h)
//
// The titles are raw 50-byte fields of the text block: a title that fills
// its field has no NUL of its own, so read them through Title().
#include "engine/ViewScene.h"
#include <cstdint>
#include <string>
#include <vector>

class CReplayList {
public:
    static constexpr size_t TITLE_SIZE = 50;
    static constexpr size_t TEXT_BLOCK_SIZE = 255;
    static constexpr size_t FILE_HEAD_SIZE = 359; // titles, text block and count

    std::vector<CBallReplay> mv_replays;
    char ms_text[TEXT_BLOCK_SIZE] = {}; // bytes 0..49 first title, 50..99 second title

    // Playback state.
    int32_t mi_totalTime = 0; // the end times of all replays, summed at a start
    int32_t mi_currentTime = 0;
    int32_t mi_currentIndex = 0;
    uint8_t mb_paused = 0;

    // The current replay (mi_currentIndex), or nullptr when the index is
    // outside the list.
    CBallReplay* Current();

    // Title 0 or 1, up to its first NUL or its 50 bytes.
    std::string Title(int which) const;
    // Sets title 0 or 1, cut to 49 characters and zero-filled.
    void SetTitle(int which, const char* text);
};

extern CReplayList g_ReplayList;

// The recorded-match player: set while it plays a recording, and the
// position of the entry it plays (0 after a start and after a stop).
extern uint8_t g_recordingPlayerOn;
extern int32_t g_recordingIndex;

// Writes the list to `path` through a temporary file and a rename; the old
// file stays when anything fails. Storing marks every replay played (see
// CBallReplay::Write). False when the file could not be written.
bool WriteEventListFile(const std::string& path, CReplayList& list);

// Reads a recording file into a fresh list that replaces g_ReplayList (its
// playback state starting over) only when the whole file reads. False, with
// g_ReplayList untouched, for a missing file or one that is short: a count
// that the rest of the file cannot hold, or a record cut off.
bool ReadEventListFile(const std::string& path);

// Starts the recorded-match player over g_ReplayList: nothing while the
// player runs or when the list is empty. Otherwise the total time becomes
// the sum of the replays' end times, the first replay is made current (list
// index 0, time 0, its own time -1, its events not yet fired) and is the
// replay the 2D view plays (g_currentReplay), the view's first-view flag
// (g_viewScene.mb_flag1) is cleared, the paused flag too, g_recordingIndex
// becomes 0 and g_recordingPlayerOn 1.
void ResetEventListPlayer();

// ------------------------------------------------------- ball text tables

// A row of "bbbc_ball.csv" (44 bytes): the line's text, its three numbers
// a, b, c kept in the order c, a, b, and an int that stays 0.
struct CBallTextRow {
    char ms_text[28] = {};
    int32_t mi_c = 0;
    int32_t mi_a = 0;
    int32_t mi_b = 0;
    int32_t mi_spare = 0;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Text("text", r.ms_text);
        v.Field("c", r.mi_c);
        v.Field("a", r.mi_a);
        v.Field("b", r.mi_b);
        v.Field("spare", r.mi_spare);
    }
};

// A row of "bbbc_shot.csv" (48 bytes): an int that stays 0, the text, and
// the line's five numbers a, b, c, d, e kept in the order a, b, d, c, e.
struct CShotTextRow {
    int32_t mi_spare = 0;
    char ms_text[24] = {};
    int32_t mi_a = 0;
    int32_t mi_b = 0;
    int32_t mi_d = 0;
    int32_t mi_c = 0;
    int32_t mi_e = 0;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("spare", r.mi_spare);
        v.Text("text", r.ms_text);
        v.Field("a", r.mi_a);
        v.Field("b", r.mi_b);
        v.Field("d", r.mi_d);
        v.Field("c", r.mi_c);
        v.Field("e", r.mi_e);
    }
};

extern std::vector<CBallTextRow> g_BallTextRows;
extern std::vector<CShotTextRow> g_ShotTextRows;

// Reads "db/<set>/bbbc_ball.csv" and "db/<set>/bbbc_shot.csv" into the two
// tables (replacing them). Each line is a text up to "#" and then its
// comma-separated numbers; a text beginning with "%" is a comment and the
// rest of its line is skipped; an empty text ends the file. A text longer
// than the row's field is cut to it. A missing file leaves its table empty
// and is noted in DatabaseProblems().
void LoadBallTextTables();
