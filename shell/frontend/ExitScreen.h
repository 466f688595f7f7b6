#pragma once
// The pages shown on the way out of the game, with the buttons that end it.
#include <cstdint>

// Puts the screen's callbacks into the game object's screen table.
void RegisterExitScreen();
