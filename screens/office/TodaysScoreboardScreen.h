#pragma once
// Today's scoreboard (TODAYS_SCOREBOARD_SCREEN): the evening page of the
// day advance, a score box for each of the day's matches that concern the
// user, each opening its scorecard, with a filter by nation; and the keys
// of the match recording: F2 plays the loaded recording, F3 writes it to
// the recording file, F4 loads that file.
#include <cstdint>
#include <string>
#include <vector>

class CDropDown;
class CHotSpot;
class CPanel;
class CScrollBar;
class CScrolledList;

extern CPanel g_todaysScoreboardPanel;

// The matches shown: indices into g_LiveMatches, in list order. They
// outlive a visit and are rebuilt by every build.
extern std::vector<int32_t> g_scoreboardRows;
// 1 while the page's widgets exist.
extern uint8_t g_scoreboardOpen;

// One box hot spot for each of the first ten live matches (spot i for
// g_LiveMatches[i]); a later match's box takes no click. Each spot opens
// the match whose box it was placed over, by the match's id.
constexpr int SCOREBOARD_BOX_SPOTS = 10;
extern CHotSpot* g_scoreboardBoxSpots[SCOREBOARD_BOX_SPOTS];
extern int32_t g_scoreboardBoxMatchIds[SCOREBOARD_BOX_SPOTS];
// Over the coach's name: his profile page.
extern CHotSpot* g_scoreboardNameSpot;
extern CDropDown* g_scoreboardFilter;
extern CScrollBar* g_scoreboardBar;
// The boxes' list: the bar shows from five rows on and scrolls one match at
// a time up to the last.
extern CScrolledList g_scoreboardList;

// The recording file the keys write and read: "test.tv" in the working
// folder.
extern std::string g_scoreboardRecordingFile;

void TodaysScoreboardScreen_Enter();
void TodaysScoreboardScreen_Draw();
void TodaysScoreboardScreen_HandleInput();
void TodaysScoreboardScreen_Leave();

// Rebuilds g_scoreboardRows for a filter code (TodaysRules.h: the fixture
// rule), and sizes the bar while the page is open.
void TodaysScoreboardScreen_BuildRows(int32_t code);

// A box's downward step to `line`: once the line reaches the bottom of the
// list (671 or more) the box of live match `matchIndex`, begun at title
// line `boxTop`, takes the rest of the list area as its hot spot and no
// further box is drawn (true).
bool TodaysScoreboardScreen_EndPage(int line, int matchIndex, int boxTop);

// The day advance's evening question: the rows built for the user's own
// filter; their number (0: the page is not shown today).
int32_t TodaysScoreboard_Refresh();
