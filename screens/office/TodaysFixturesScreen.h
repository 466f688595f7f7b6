#pragma once
// Today's fixtures (TODAYS_FIXTURES_SCREEN): the morning page of the day
// advance, listing the fixtures that start today or the matches in
// progress from earlier days, under their competitions' headings, with a
// filter by nation.
#include <cstdint>

class CPanel;

extern CPanel g_todaysFixturesPanel;

void TodaysFixturesScreen_Enter();
void TodaysFixturesScreen_Draw();
void TodaysFixturesScreen_HandleInput();
void TodaysFixturesScreen_Leave();

// The day advance's morning question: the starting rows built for the
// user's own filter; their number (0: the page is not shown today).
int32_t TodaysFixtures_Refresh();
