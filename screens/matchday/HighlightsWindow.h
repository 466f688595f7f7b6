#pragma once
// The 2D replay of a delivery in the Highlights window, the highlight filter
// that decides which deliveries it shows, and the Highlights Options labels.
#include "screens/matchday/MatchScreen.h"

#include <cstdint>

class CBallReplay;

// The replay being played, named by its place (a live match and an index in
// that match's replay list) and looked up at each use: the list it lives in
// grows and is trimmed under it.
struct CReplayRef {
    int32_t mi_match = -1; // index into g_LiveMatches
    int32_t mi_index = -1; // index into that match's mv_replays
};
extern CReplayRef g_currentReplay;
// The replay g_currentReplay names, or null when it names none.
CBallReplay* CurrentReplay();

extern int32_t g_replaySampleCursor;
extern uint8_t g_replayStarted;

// Prepares the view for a replay and, when the highlight filter selects it,
// opens the Highlights window. Null resets the markers and the cursor only.
void StartBallReplay(CBallReplay* replay);
// One replay step of the current replay.
void AdvanceBallReplay();
// Fires the events and applies the samples of the current time.
void ProcessReplayTime();
// The 2D view with the field picture's top-left corner at (x, y).
void DrawViewScene(int x, int y);
void CreateHighlightsWindow();
void HighlightsWindow_Draw();
void HighlightsOptions_Draw();
