#pragma once
// The holiday screen and the end of a career. On holiday the calendar moves
// by itself, one step of the day advance per tick, each step drawn as it
// goes with the coach's latest news and the season's progress, until the
// season changes or the user's side has a match today; holding the space
// bar breaks off to the home page (the holiday byte stays set, so the next
// Continue comes back here). When the career is over the screen shows the
// retirement page, from which Q quits the game.
//
// The season the holiday began in is the career's g_holidaySeasonId
// (career/ShellHooks.h); the holiday byte is the calendar's mb_holiday.
#include <cstdint>

class CPanel;

extern CPanel g_autoSimPanel;
// The progress shown, 0 to 100.
extern float g_autoSimPercent;
// Set once the career is over: the screen shows the retirement page from
// then on.
extern uint8_t g_retirementEnding;
// Calendar days the running holiday has moved on since it was started.
extern int32_t g_holidayDays;

// A holiday that has moved this many days without reaching its end (a
// season that never changes) is stopped, with a career problem logged.
constexpr int32_t HOLIDAY_DAY_LIMIT = 400;

// The news lines the screen lists at most.
constexpr int AUTOSIM_NEWS_LINES = 16;

// What AutoSimScreen_Start asks of the screens once the career has set the
// holiday byte: the career's end sets g_retirementEnding; then the screen
// opens.
void AutoSimScreen_Open(int32_t code);

// The progress of a season's day (1/181 of the season per day), held to
// 0..100; and the yellow bar's length for it (796 pixels at 100).
float HolidayPercent(int32_t dayNumber);
int HolidayBarLength(float percent);

// The user's side plays today: one of today's fixtures, both its sides
// named and its match not made yet, has the calendar's user team as its
// home or away side; or a match of that side is under way (begun on an
// earlier day, it has no fixture today; made today, its fixture no longer
// counts). A match at its close of play or over is not under way, so the
// evening of a match's day (the scorecard, the scoreboard) lets a holiday
// move on.
bool HolidayUserPlaysToday();

void AutoSimScreen_Enter();
void AutoSimScreen_Draw();
void AutoSimScreen_HandleInput();
// Every tick: the stop test, then one step of the day advance.
void AutoSimScreen_Update();
void AutoSimScreen_Leave();
