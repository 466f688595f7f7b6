#pragma once
// The new-career screen: the coach's name and the club he takes over.
#include <cstdint>

// Puts the screen's callbacks into the game object's screen table.
void RegisterSetupGameScreen();
