#pragma once
// The first screen of every run: the logo and a growing bar while the world loads.
#include <cstdint>

// Puts the screen's callbacks into the game object's screen table.
void RegisterLoadingScreen();
