// Stand-ins, so that the library links, for the match screen's routines
// whose real definitions live in MatchFlow.cpp, EventPopup.cpp and
// HighlightsWindow.cpp (routines and the state those files own). Each is weak: a real definition replaces it. Whoever
// writes the real one deletes its stand-in here.
#include "screens/matchday/EventPopup.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/matchday/MatchFlow.h"

#define KB_STAND_IN __attribute__((weak))

KB_STAND_IN void MatchScreen_Step() {}
KB_STAND_IN void MatchScreen_UpdateMatchFlow() {}

KB_STAND_IN void MatchScreen_QueueEvent(int32_t, int32_t, int32_t, int32_t) {}
KB_STAND_IN void EventPopup_Draw() {}
KB_STAND_IN void EventPopup_OnOk() {}

KB_STAND_IN CBallReplay* CurrentReplay() { return nullptr; }
KB_STAND_IN void StartBallReplay(CBallReplay*) {}
KB_STAND_IN void AdvanceBallReplay() {}
KB_STAND_IN void ProcessReplayTime() {}
KB_STAND_IN void DrawViewScene(int, int) {}
KB_STAND_IN void CreateHighlightsWindow() {}
KB_STAND_IN void HighlightsWindow_Draw() {}
KB_STAND_IN void HighlightsOptions_Draw() {}

KB_STAND_IN CMatchPopupEvent g_shownEvent;
KB_STAND_IN CReplayRef g_currentReplay;
KB_STAND_IN int32_t g_replaySampleCursor = 0;
KB_STAND_IN uint8_t g_replayStarted = 0;
