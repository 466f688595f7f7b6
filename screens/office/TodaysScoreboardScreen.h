#pragma once
// Today's scoreboard (TODAYS_SCOREBOARD_SCREEN): the evening page of the
// day advance, a score box for each of the day's matches that concern the
// user, each opening its scorecard, with a filter by nation; and the keys
// of the match recording.
#include <cstdint>

class CPanel;

extern CPanel g_todaysScoreboardPanel;

void TodaysScoreboardScreen_Enter();
void TodaysScoreboardScreen_Draw();
void TodaysScoreboardScreen_HandleInput();
void TodaysScoreboardScreen_Leave();

// The day advance's evening question: the rows built for the user's own
// filter; their number (0: the page is not shown today).
int32_t TodaysScoreboard_Refresh();
