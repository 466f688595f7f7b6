#pragma once
// The scorecard screen: a match's summary, innings cards, partnerships,
// a batsman's detail and the match notes, with the HTML export.

// Source 1 is the finished matches, any other value the live ones; an index
// outside the list opens the home page instead.
void ScorecardScreen_Open(int source, int index);
// The live matches, then the finished ones; an unknown id does nothing.
void ScorecardScreen_OpenMatch(int matchId);

void ScorecardScreen_Enter();
void ScorecardScreen_Draw();
void ScorecardScreen_HandleInput();
void ScorecardScreen_Leave();
void ScorecardScreen_DeviceLost();
void ScorecardScreen_DeviceReset();
void ScorecardScreen_SaveHtml();

// Puts the scorecard screen into the game's screen table.
void RegisterScorecardScreen();
