#pragma once
// The toss screen: the two elevens, the toss and the choice to bat or bowl,
// shown before the user's match starts.

void TossScreen_Enter();
void TossScreen_Draw();
void TossScreen_HandleInput();
void TossScreen_Leave();

// Puts the toss screen into the game's screen table.
void RegisterTossScreen();
