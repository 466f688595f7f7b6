#pragma once
// The custom game mode's three full screens: the custom game menu
// (CUSTOM_GAME_SCREEN), which leads to the international-series mode or to
// a custom league; the league's set-up (CUSTOM_LEAGUE_SETUP_SCREEN), where
// up to 32 clubs are chosen; and the league itself (CUSTOM_LEAGUE_SCREEN),
// which plays one whole fixture per Continue and shows the table and the
// results (career/CustomLeague.h).
#include <cstdint>
#include <memory>
#include <vector>

class CButton;
class CListBox;
class CPanel;
struct CListRow;

// The menu. "Play Classic Match" is made disabled: the mode is reached by
// the start word "league" (README).
extern CPanel g_customGamePanel;
extern CButton* g_customGameBack;
extern CButton* g_customGameSeries;
extern CButton* g_customGameLeague;

// The two set-up screens' page: the background, one darkened area, the
// header and footer pictures, the title centred in the header, the panel.
void DrawCustomGameBackdrop(const char* title, CPanel& panel);

void CustomGameScreen_Enter();
void CustomGameScreen_Leave();
void CustomGameScreen_HandleInput();
void CustomGameScreen_Draw();

// The set-up: every club of g_Teams in the club list, the chosen ones in
// the chosen list (their rows' ids are the club ids).
extern CPanel g_leagueSetupPanel;
extern CButton* g_leagueSetupBack;
extern CButton* g_leagueSetupPlay;
extern CButton* g_leagueSetupAdd;
extern CButton* g_leagueSetupRemove;
extern CListBox* g_leagueSetupClubs;
extern CListBox* g_leagueSetupChosen;

void CustomLeagueSetupScreen_Enter();
void CustomLeagueSetupScreen_Leave();
void CustomLeagueSetupScreen_HandleInput();
void CustomLeagueSetupScreen_Draw();
// The club at this index of g_Teams joins the chosen list (and becomes its
// selection) unless the index names no club, 32 are chosen or it is
// chosen already.
void CustomLeagueSetupScreen_AddTeam(int32_t teamIndex);
// The chosen list's selected club leaves it; nothing without a selection.
void CustomLeagueSetupScreen_RemoveTeam();
// The league of the chosen clubs, in the chosen order, started.
void CustomLeagueSetupScreen_StartLeague();

// The league.
extern CPanel g_customLeaguePanel;
extern CButton* g_customLeagueContinue;
extern CButton* g_customLeagueExit;
// The lines the table and the results draw, as many as end above the
// page's footer: the table's from y 85 in steps of 20 (in the side bar), the
// results' below the navigation bar.
constexpr int CUSTOM_LEAGUE_FIRST_LINE_Y = 85;
constexpr int CUSTOM_LEAGUE_LINE_STEP = 20;
constexpr int CUSTOM_LEAGUE_LINES = 32;

void CustomLeagueScreen_Enter();
void CustomLeagueScreen_Leave();
void CustomLeagueScreen_HandleInput();
void CustomLeagueScreen_Draw();
