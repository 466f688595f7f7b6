#pragma once
// The pages shown on the way out of the game, with the buttons that end it:
// three pages about the larger game Tervalle 2007; the first two lead on with
// "Continue...", the last one ends the program with or without a save.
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
