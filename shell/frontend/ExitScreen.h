#pragma once
// The pages shown on the way out of the game, with the buttons that end it:
// three pages about the larger game Tervalle 2007; the first two lead on with
// "Continue...", the last one ends the program with or without a save, and
// "Back" on each returns to the game.
#include <cstdint>

class CButton;
class CPanel;
class CSprite;

constexpr int32_t EXIT_PAGE_FIRST = 1;
constexpr int32_t EXIT_PAGE_LAST = 3;

// The page shown: 1, 2 or 3; 1 at program start and only grows.
extern int32_t g_exitAdvertPage;
// Set by the main menu's Exit: there is no career to save, so the last
// page's "Exit and save your current game" is disabled.
extern uint8_t g_exitFromMenu;
// The page's picture while the screen shows; null otherwise.
extern CSprite* g_exitAdvertPicture;
// The three buttons while the screen shows; null otherwise.
extern CButton* g_exitSaveButton;
extern CButton* g_exitNoSaveButton;
extern CButton* g_exitContinueButton;
// "Back" on every page: the way back to the screen the user left for these
// pages (the menu, or the page of the career he was on); the page reached
// stays for the next time. Null while the screen does not show.
extern CButton* g_exitBackButton;
// The screen "Back" returns to: the one shown before the first page.
extern int32_t g_exitReturnScreen;
extern CPanel g_exitScreenPanel;

// The save that "Exit and save your current game" runs before the program
// ends: CGame::SaveAndAskExit, false when the save failed (the writer's
// message is then shown and the page stays). Tests may put their own here.
extern bool (*g_exitSaveCareer)();

void ExitScreen_Enter();
void ExitScreen_Draw();
void ExitScreen_HandleInput();
void ExitScreen_Leave();

// Puts the screen's callbacks into the game object's screen table.
void RegisterExitScreen();
