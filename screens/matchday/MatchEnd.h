#pragma once
// The end of the user's day on the match screen: Continue after an innings
// break or at close of play, Autoplay, and Main Screen.

class CMatch;

// The Autoplay window's Yes and No; true when the window was open.
bool MatchScreen_HandleAutoplayWindow();
// Continue, Autoplay and Main Screen among the screen's controls; true when
// the screen was left.
bool MatchScreen_HandleEndButtons();

// The three steps themselves, as the buttons start them.
// Continue: back to play after an innings break; at the close of play or the
// end of the match the rest of the day is played and the day handed back.
// True when the screen was left.
bool MatchScreen_Continue();
// Autoplay's "Yes": the computer plays the watched match to the close of
// play or its end, and every other match to its close, unseen.
void MatchScreen_DoAutoplay();
// Main Screen: the user's team page, the custom league or the series.
void MatchScreen_GoToMainScreen();

// The most time slices one match is given to reach its close of play or its
// end when the rest of the day is played in one go. A match that never gets
// there (damaged data) is left as it stands after this many, with a line in
// the career's problems, so the game never hangs on it.
constexpr int END_OF_DAY_SLICE_LIMIT = 20000;

// Plays the match's time slices until it stands at its close of play or
// has finished; false when the bound came first.
bool PlayMatchToStop(CMatch& m);
