#pragma once
// The end of the user's day on the match screen: Continue after an innings
// break or at close of play, Autoplay, and Main Screen.

// The Autoplay window's Yes and No; true when the window was open.
bool MatchScreen_HandleAutoplayWindow();
// Continue, Autoplay and Main Screen among the screen's controls; true when
// the screen was left.
bool MatchScreen_HandleEndButtons();
