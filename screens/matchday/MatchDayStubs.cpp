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


KB_STAND_IN CMatchPopupEvent g_shownEvent;
