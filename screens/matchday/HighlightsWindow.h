#pragma once
// The 2D replay of a delivery in the Highlights window, the highlight filter
// that decides which deliveries it shows, and the Highlights Options labels.
//
// The replay being played is g_currentReplay (engine/ReplayStore.h): named
// by its list and index and looked up at each use, because the list it
// lives in grows, is trimmed and goes away with its match under it.
//
// Replay time counts view steps; AdvanceBallReplay is one step and the match
// screen makes g_replaySpeed steps a tick. Every event acts once per
// playthrough: its fired flag is set when it acts and cleared when a replay
// starts and whenever the time goes back to 0, so a paused replay (time
// standing still) does not start the same sound again at every step.
#include "engine/ReplayStore.h"
#include "screens/matchday/MatchScreen.h"

#include <cstdint>

class CBallReplay;

// The replay g_currentReplay names, or null when it names none.
CBallReplay* CurrentReplay();

extern int32_t g_replaySampleCursor;
extern uint8_t g_replayStarted;

// Prepares the view for a replay and, when the highlight filter selects it,
// opens the Highlights window. Null resets the markers and the cursor only,
// as does a replay that is in no list the game keeps (a live match's or the
// recording file's).
void StartBallReplay(CBallReplay* replay);
// The same for a replay named by list and index.
void StartBallReplay(const CReplayRef& ref);
// One replay step of the current replay.
void AdvanceBallReplay();
// The current replay back to time 0 for another playthrough (the match
// screen's Update rewinds a replay that stands at its end): its events may
// act again and the sample scan starts over.
void RewindBallReplay();
// Fires the events and applies the samples of the current time.
void ProcessReplayTime();
// The 2D view with the field picture's top-left corner at (x, y).
void DrawViewScene(int x, int y);
// A loaded game has replaced the match lists: the view lets go of the
// replay it played (the window, if up, closes), and its scene shows none
// of the old match's players or broken stumps.
void HighlightsWindow_ForgetReplay();
// Makes the Highlights window (a previous one goes) and adds it to the match
// screen's root panel. The window belongs to this file.
void CreateHighlightsWindow();
// Takes the Highlights window off the root panel and frees it (the match
// screen's Leave).
void DestroyHighlightsWindow();
void HighlightsWindow_Draw();
void HighlightsOptions_Draw();

// The batting side's score the view shows: after the delivery once the
// scene's score flag is set, before it until then (its runs taken off, and
// its wicket).
void ReplayScoreShown(const CBallReplay& replay, int& runs, int& wickets);
// The progress bar's filled width, 0..100 pixels; 0 for a replay without
// length.
int ReplayProgressWidth(const CBallReplay& replay);

// ------------------------------------------------------------ the options

// Whether the highlight options select the delivery: its played flag, or an
// option that is on for everything, its marks or its runs.
bool HighlightFilterSelects(const CBallReplay& replay);

// Labels of the Highlights Options window in its order (box k), and its
// further labels.
extern const char* const HIGHLIGHT_BOX_LABELS[HIGHLIGHT_BOX_COUNT];
constexpr const char* SCORE_FORMAT_LABEL = "Australian Score Format?";
constexpr const char* REPLAY_SPEED_LABEL = "Highlight Speed";
// The speed drop-down's row text for a speed 1..4 ("Real Time", "Fast",
// "Very Fast", "Super Fast"); null for another value.
const char* ReplaySpeedLabel(int32_t speed);

// The tick boxes of the options window and the bytes they stand for, both
// ways through HIGHLIGHT_BOX_OPTION (box k = g_highlightOptions[
// HIGHLIGHT_BOX_OPTION[k]]); box SCORE_FORMAT_BOX is the game's score
// format. Missing boxes are passed over.
// Opening the window: the boxes show the bytes.
void HighlightBoxesFromOptions();
// Done: the bytes take the boxes.
void HighlightOptionsFromBoxes();
// Select All / Select None: the nine option boxes (not the score format).
void SetAllHighlightBoxes(bool on);
