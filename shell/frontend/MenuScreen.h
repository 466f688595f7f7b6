#pragma once
// The main menu: New Game, Load Game with the list of saved careers, Exit.
#include <cstdint>

// Puts the screen's callbacks into the game object's screen table.
void RegisterMenuScreen();
