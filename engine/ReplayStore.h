#pragma once
// How much of the watched match's replays is kept, and how the replay being
// played is named.
//
// Keeping: every delivery of the watched match is stored as a CBallReplay,
// about 22 KB of position samples and timed events a ball. A five-day match
// would hold tens of megabytes of them, yet only the last deliveries can be
// asked for again. So after each stored replay only the match's newest
// REPLAYS_KEPT_RECORDED keep their samples and events; the older ones keep
// every other field (the ball-by-ball list, the info views and the pitch
// maps read the outcome, the players and the pitching point) and count as
// unrecorded: they can no longer be played.
//
// Naming: the replay on the screen is an entry of a vector that the engine
// appends to (which moves its entries) and that goes away with its match
// when the match is booked. It is therefore never held by address: a
// CReplayRef names the list (a live match by its serial number, or the
// recording file's list) and the index, and is looked up at each use. The
// one current replay, g_currentReplay, is reset whenever its list is
// emptied, replaced or trimmed, and by a loaded game.
#include "engine/ViewScene.h"
#include <cstddef>
#include <cstdint>

class CMatch;

// The newest replays of a match that keep their samples and events.
constexpr int REPLAYS_KEPT_RECORDED = 240;

// Stores a finished replay at the end of the match's list and bounds the
// list (BoundMatchReplays). The list grows by REPLAY_LIST_STEP entries at a
// time rather than doubling: a Test's two thousand and more deliveries would
// otherwise leave up to a megabyte and more of the list unused.
constexpr size_t REPLAY_LIST_STEP = 256;
void StoreMatchReplay(CMatch& match, const CBallReplay& replay);

// Releases the samples and events of every replay of the match older than
// its newest REPLAYS_KEPT_RECORDED (the engine calls it after each stored
// replay). A released replay is marked unrecorded; its bytes are added to
// the match's released count.
void BoundMatchReplays(CMatch& match);

// Frees one replay's samples and events and marks it unrecorded; the bytes
// freed. Nothing for a replay already released.
size_t ReleaseReplayRecording(CBallReplay& replay);

// Bytes one replay holds (the object, its samples and events storage).
size_t ReplayBytes(const CBallReplay& replay);
// Bytes the match's replay list holds now, the list's own storage included.
size_t ReplayBytesHeld(const CMatch& match);
// What the list would hold had nothing been released.
size_t ReplayBytesUnbounded(const CMatch& match);

// A replay named by its list and index.
class CReplayRef {
public:
    enum Source : int32_t {
        SOURCE_NONE = 0,
        SOURCE_MATCH = 1,      // a live match's replays, the match named by its serial
        SOURCE_EVENT_LIST = 2, // the recording file's list (g_ReplayList)
    };

    // The replay of `match` that `replay` points at; an empty reference
    // when it is not one of them.
    static CReplayRef InMatch(const CMatch& match, const CBallReplay* replay);
    static CReplayRef InMatch(const CMatch& match, int index);
    static CReplayRef InEventList(int index);
    // Whichever list the game keeps holds `replay`: a live match's or the
    // recording file's; an empty reference when none does.
    static CReplayRef Find(const CBallReplay* replay);

    // The replay, looked up now: nullptr when the list is gone (the match
    // is no longer live) or the index is outside it.
    CBallReplay* Get() const;
    // The match that owns the list, looked up now (nullptr for the event
    // list or when it is gone).
    CMatch* Match() const;

    bool IsSet() const { return mi_source != SOURCE_NONE; }
    void Reset() { *this = CReplayRef{}; }
    bool operator==(const CReplayRef&) const = default;

    int32_t mi_source = SOURCE_NONE;
    uint32_t mu_matchSerial = 0;
    int32_t mi_index = -1;
};

// The replay the 2D view plays.
extern CReplayRef g_currentReplay;

// Resets g_currentReplay. The saved-game loader calls it once it has
// replaced the matches (a loaded game plays nothing of the old one).
void ResetCurrentReplay();

// The match's list was emptied or replaced, or the match is going away:
// g_currentReplay no longer names any of its replays.
void ForgetMatchReplays(const CMatch& match);
// The same for the recording file's list.
void ForgetEventListReplays();
