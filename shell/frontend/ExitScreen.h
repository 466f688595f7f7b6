#pragma once
// The pages shown on the way out of the game, with the buttons that end it.
#include <cstdint>

// Puts the screen's callbacks into the game object's screen table.
void RegisterExitScreen();

// Set by the main menu's Exit: there is no career to save, so the last
// page's "Exit and save your current game" is disabled.
extern uint8_t g_exitFromMenu;
