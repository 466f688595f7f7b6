#pragma once
// The competition summary (COMPETITION_SUMMARY_SCREEN): one series or
// triangular tournament of the career, named by g_targetTournamentId, in
// three views: Overview (the series' standing, or the tournament's table
// and finals), Schedule (its matches; a played one opens its scorecard)
// and Player Stats (the nine player tables).
#include "career/MatchList.h"
#include "career/StatRows.h"
#include "screens/shared/ScrolledList.h"

#include <cstdint>
#include <vector>

class CButton;
class CDropDown;
class CHotSpot;
class CPanel;
class CScrollBar;
class CTitleBar;

enum SummaryKind : int32_t {
    SUMMARY_TEST_SERIES = 0,
    SUMMARY_ONE_DAY_SERIES = 1,
    SUMMARY_TRIANGULAR = 2,
};

enum SummaryView : int32_t {
    SUMMARYVIEW_OVERVIEW = 7001,
    SUMMARYVIEW_SCHEDULE = 7002,
    SUMMARYVIEW_PLAYER_STATS = 7003,
};

enum SummaryButton : int {
    SUMMARYBUTTON_OVERVIEW = 0,
    SUMMARYBUTTON_SCHEDULE,
    SUMMARYBUTTON_PLAYER_STATS,
    SUMMARYBUTTON_COUNT,
};

constexpr int SUMMARY_ROWS = 25;
// The schedule's lines.
constexpr int SUMMARY_SCHEDULE_LINES = 12;

// The view and the statistic outlive the screen; the kind and the rows are
// made again at every Enter.
extern int32_t g_summaryView;
extern int32_t g_summaryStatChoice;
extern int32_t g_summaryKind;
extern CMatchFilter g_summaryMatchFilter;
extern CIdListPair g_summaryStatFilter;
extern std::vector<CMatchListRow> g_summaryMatchRows;
extern std::vector<CStatRow> g_summaryStatRows;
// The schedule's lines: shown from 13 rows, with the range 0 to rows - 12.
extern CScrolledList g_summaryList;

extern CPanel g_summaryPanel;
extern CTitleBar* g_summaryTitleBar;
extern CButton* g_summaryButtons[SUMMARYBUTTON_COUNT];
extern CDropDown* g_summaryStatList;
extern CScrollBar* g_summaryScrollBar;
extern CHotSpot* g_summaryRows[SUMMARY_ROWS];

void CompetitionSummaryScreen_Enter();
void CompetitionSummaryScreen_Leave();
void CompetitionSummaryScreen_HandleInput();
void CompetitionSummaryScreen_Draw();
// The current view applied to the title, the row areas, the scroll bar and
// the statistics choice.
void CompetitionSummaryScreen_SetView();
// The statistics rows of the current choice (a choice that is no statistic
// leaves them as they are).
void CompetitionSummaryScreen_BuildPlayerStats();
