#pragma once
// The match player (VIDEO_SCREEN): the recording "test.tvc" in the working
// folder loaded afresh at every entry and played by the recording player,
// with the position in the list and the time within the current replay.
// Its four transport buttons have no action; Exit ends the program. The
// start word "player" opens it (README).
#include <cstdint>

class CButton;
class CPanel;

constexpr const char* MATCH_PLAYER_FILE = "test.tvc";

enum MatchPlayerButton : int {
    PLAYERBUTTON_STOP = 0,
    PLAYERBUTTON_REWIND,
    PLAYERBUTTON_PLAY,
    PLAYERBUTTON_FORWARD,
    PLAYERBUTTON_EXIT,
    PLAYERBUTTON_COUNT,
};

extern CPanel g_matchPlayerPanel;
extern CButton* g_matchPlayerButtons[PLAYERBUTTON_COUNT];

void MatchPlayerScreen_Enter();
void MatchPlayerScreen_Leave();
void MatchPlayerScreen_HandleInput();
void MatchPlayerScreen_Draw();
