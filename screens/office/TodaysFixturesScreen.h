#pragma once
// Today's fixtures (TODAYS_FIXTURES_SCREEN): the morning page of the day
// advance, listing the fixtures that start today or the matches in
// progress from earlier days, under their competitions' headings, with a
// filter by nation (the filter rules are in TodaysRules.h).
#include <cstdint>
#include <vector>

class CButton;
class CDropDown;
class CHotSpot;
class CPanel;
class CScrollBar;
class CScrolledList;

// Which list the page shows.
constexpr int32_t TODAYS_VIEW_STARTING = 5001;    // fixtures starting today
constexpr int32_t TODAYS_VIEW_IN_PROGRESS = 5002; // matches from earlier days

// How many rows of each list the page takes from the bar's value on. The
// starting list's bar shows from 13 rows, up to rows - 12; the in-progress
// list's from 4 rows, up to rows - 3 (its entries are tall: the last of the
// four seldom fits, so each of them can be brought to the top).
constexpr int TODAYS_STARTING_POSITIONS = 12;
constexpr int TODAYS_IN_PROGRESS_POSITIONS = 4;
// The "Starting Today" rows stay above the bottom of the list box.
constexpr int TODAYS_LIST_BOTTOM = 695;

extern CPanel g_todaysFixturesPanel;

// The list shown (TODAYS_VIEW_STARTING at start and after every Leave), the
// filter code of the last list built, and its rows in build order: indices
// into g_TodaysFixtures (starting) or g_LiveMatches (in progress). The rows
// outlive the page; every build replaces them.
extern int32_t g_todaysView;
extern int32_t g_todaysFilter;
extern std::vector<int32_t> g_todaysRows;
// The rows as the scroll bar sees them; it drives the bar while the page
// shows.
extern CScrolledList g_todaysList;

// The widgets while the page shows; null otherwise.
extern CButton* g_todaysStartingButton;
extern CButton* g_todaysInProgressButton;
extern CHotSpot* g_todaysProfileSpot;
extern CDropDown* g_todaysFilterDropDown;
extern CScrollBar* g_todaysScrollBar;

void TodaysFixturesScreen_Enter();
void TodaysFixturesScreen_Draw();
void TodaysFixturesScreen_HandleInput();
void TodaysFixturesScreen_Leave();

// Rebuild the rows for a filter code and remember the code; the list's
// view follows the rows (the bar too, while the page shows).
void TodaysFixturesScreen_BuildStartingRows(int32_t code);
void TodaysFixturesScreen_BuildInProgressRows(int32_t code);

// The day advance's morning question: the starting rows built for the
// user's own filter; their number (0: the page is not shown today).
int32_t TodaysFixtures_Refresh();
