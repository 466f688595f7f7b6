#pragma once
// The match screen's event popups: events the user must see before play goes
// on, queued and shown newest first, one at a time.
#include "screens/matchday/MatchScreen.h"

#include <cstdint>
#include <vector>

enum PopupEventCode : int32_t {
    POPUP_FALL_OF_WICKET = 1011,
    POPUP_BOWLER_CHANGE = 1015,
    POPUP_DECLARED = 1018,
    POPUP_FOLLOW_ON = 1019,
    POPUP_CLOSE_OF_PLAY = 1020,
    POPUP_NEW_BALL_TAKEN = 1021,
    POPUP_NEW_BALL_DUE = 1022,
    POPUP_RAIN_OFF = 1031,
    POPUP_RAIN_INSPECTION = 1032,
    POPUP_RAIN_BACK_ON = 1033,
    POPUP_LIGHT_OFF = 1034,
    POPUP_LIGHT_INSPECTION = 1035,
    POPUP_LIGHT_BACK_ON = 1036,
    POPUP_FIELDING_RESTRICTIONS = 1043,
    POPUP_MATCH_COMPLETED = 1044,
    POPUP_HALF_TIME = 1045,
    POPUP_LUNCH = 10201,
    POPUP_TEA = 10202,
};

// One pending popup.
struct CMatchPopupEvent {
    int32_t mi_code = 0; // PopupEventCode
    int32_t mi_value1 = 0;
    int32_t mi_value2 = 0;
    int32_t mi_value3 = 0;
};

extern std::vector<CMatchPopupEvent> g_popupEvents; // in the order queued
extern int32_t g_shownPopupEvent;                   // index of the shown one, -1 none
extern CMatchPopupEvent g_shownEvent;               // copy of the shown one (drawn)

// Queues an event and shows it, newest first; while the field view's replay
// is open (and no popup is up) it is held until the replay closes.
void MatchScreen_QueueEvent(int32_t code, int32_t value1, int32_t value2, int32_t value3);
// Shows the newest queued event when no popup is up: the replay's close
// calls it for the events held behind the replay.
void MatchScreen_ShowHeldPopups();
void EventPopup_Draw();
void EventPopup_OnOk();
