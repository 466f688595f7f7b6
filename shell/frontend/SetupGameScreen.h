#pragma once
// The new-career screen: the coach's name and the club he takes over.
//
// The main menu's New Game has already turned the world into the first day
// of a career. Here the user types his coach's first name and surname and
// picks one of the clubs of the home country; Continue creates his coach,
// appoints him, starts the career's player-history files, runs the first
// step of the day and opens his home page.
#include <cstdint>
#include <vector>

class CButton;
class CHotSpot;
class CPanel;
class CTextBox;

// Puts the screen's callbacks into the game object's screen table.
void RegisterSetupGameScreen();

// At most this many clubs are offered, one click row each.
constexpr int SETUP_TEAM_ROWS = 6;
// The country whose clubs are offered.
constexpr int32_t SETUP_LIST_COUNTRY = 1;
// The longest first name and surname the boxes take.
constexpr int32_t SETUP_FIRST_NAME_MAX = 11;
constexpr int32_t SETUP_SURNAME_MAX = 13;

// The screen's state. The chosen team and the list live until the next
// Enter; the widgets exist between Enter and Leave.
extern std::vector<int32_t> g_setupTeamList; // team ids, sorted by name
extern int32_t g_setupRowsShown;             // rows in use: the list's size, at most 6
extern int32_t g_setupChosenTeam;            // the picked team's id; -1 while none
extern int32_t g_setupListFilter;            // the country whose clubs are listed
extern uint8_t g_setupTabLatch;              // Tab has acted and is still down
extern CTextBox* g_setupFirstNameBox;
extern CTextBox* g_setupSurnameBox;
extern CButton* g_setupBackButton;
extern CButton* g_setupContinueButton;
extern CHotSpot* g_setupTeamRows[SETUP_TEAM_ROWS];
extern CPanel g_setupGamePanel;

// The screen's callbacks.
void SetupGameScreen_Enter();
void SetupGameScreen_Draw();
void SetupGameScreen_HandleInput();
void SetupGameScreen_Leave();

// Fills the team list from the club table: every club below id 3000 of the
// list filter's country, sorted by name (byte order; equal names keep their
// table order), and shows one row per listed club.
void BuildTeamList();
// The list's order: true when team a's name sorts before team b's.
bool TeamIdsByName(int32_t a, int32_t b);
