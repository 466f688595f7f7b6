#pragma once
// The toss screen: the two elevens, the toss and the choice to bat or bowl,
// shown before the user's match starts.
//
// The screen works on the watched match (g_LiveMatches[g_watchedMatch]);
// the toss itself and the setting up of the first innings are the match's
// DoToss. The screen draws the shell's frame pictures itself and switches
// the shell frame off while it is shown.
// The photos follow the one rule of the shared photo file.
#include "screens/shared/PlayerPhoto.h"

#include <cstddef>
#include <cstdint>
#include <string>

class CButton;
class CPanel;
class CSprite;

// Where the toss stands on this screen.
enum TossState : int32_t {
    TOSS_NOT_DONE = 501,
    TOSS_WON_BY_HOME = 502,
    TOSS_WON_BY_AWAY = 503,
};

// The choice the screen shows (the match keeps its own as TossChoice).
enum TossScreenChoice : int32_t {
    TOSS_CHOICE_NONE = 510,
    TOSS_CHOICE_BAT = 511,
    TOSS_CHOICE_BOWL = 512,
};

// Photos of the home eleven (0 to 10) and the away eleven (11 to 21), by
// slot; null for a slot without a player.
constexpr int TOSS_PHOTO_COUNT = 22;

extern int32_t g_tossState;  // TossState
extern int32_t g_tossChoice; // TossScreenChoice
extern CSprite* g_tossPlayerPhotos[TOSS_PHOTO_COUNT];

// The five buttons exist from Enter to Leave (null otherwise).
extern CButton* g_tossContinueButton;
extern CButton* g_tossMainMenuButton;
extern CButton* g_tossCoinButton;
extern CButton* g_tossBatButton;
extern CButton* g_tossBowlButton;
// The screen's root panel, listing the five buttons.
extern CPanel g_tossScreenPanel;


void TossScreen_Enter();
void TossScreen_Draw();
void TossScreen_HandleInput();
void TossScreen_Leave();

// Puts the toss screen into the game's screen table.
void RegisterTossScreen();
