#pragma once
// The international-series screen (INTERNATIONAL_SERIES_SCREEN), a full
// screen from which the whole series mode runs, in three views: Setup (the
// two nations, which of them a human coaches, the kinds and venues of up to
// five matches), Schedule (each match with its venue and, once under way,
// a small scorecard) and Stats (the series' player tables). It also loads
// and saves series files, writes the HTML summary and starts each match
// with Play. The series itself is the career's (career/Series.h,
// world/SeriesState.h); the screen keeps only its view, the statistics
// rows and its widgets.
//
// The frame (widgets, Enter, the views' layout, input, Setup's drawing,
// the two windows) is in SeriesScreen.cpp; the Schedule and Stats views'
// drawing in SeriesViews.cpp.
#include "career/StatRows.h"
#include "screens/shared/ScrolledList.h"

#include <cstdint>
#include <string>
#include <vector>

class CButton;
class CDropDown;
class CHotSpot;
class CMatch;
class CPanel;
class CScrollBar;
class CTickBox;
class CTitleBar;
class CWindow;

enum SeriesView : int32_t {
    SERIESVIEW_SETUP = 1,
    SERIESVIEW_SCHEDULE = 2,
    SERIESVIEW_STATS = 3,
};

// What the notice window says.
enum SeriesNotice : int32_t {
    SERIESNOTICE_HTML = 1001,
    SERIESNOTICE_SAVED = 1002,
};

// The schedule's rows on the screen: one per possible entry.
constexpr int SERIES_ROWS = 5;
// The Stats view's lines; its bar shows from one row more.
constexpr int SERIES_STAT_LINES = 20;

// ------------------------------------------------------------ screen state
// Living for the whole run.

extern int32_t g_seriesView;
extern int32_t g_seriesStatChoice; // PLAYERSTAT_* of StatTable.h
extern int32_t g_seriesNotice;
// The Stats view's filter (the two sides) and rows.
extern CIdListPair g_seriesStatsFilter;
extern std::vector<CStatRow> g_seriesStatRows;
// The Stats view's lines: the bar from 21 rows, with the range 0 to rows - 20.
extern CScrolledList g_seriesStatList;

// ------------------------------------------------------------ widgets
// Made by Enter, deleted by Leave; null while the screen is not shown.
extern CPanel g_seriesPanel;
extern CTitleBar* g_seriesTitleBar;
extern CButton* g_seriesSetupTab;
extern CButton* g_seriesScheduleTab;
extern CButton* g_seriesStatsTab;
extern CButton* g_seriesExitButton;     // "Exit Game"
extern CButton* g_seriesPlayButton;     // "Play"
extern CDropDown* g_seriesHomeChoice;   // rows: the nations, ids their ids
extern CDropDown* g_seriesAwayChoice;
extern CTickBox* g_seriesHomeHumanBox;  // "Human?"
extern CTickBox* g_seriesAwayHumanBox;
extern CTickBox* g_seriesTestBox;       // the kind of the next Add Match, as radio buttons
extern CTickBox* g_seriesOdiBox;
extern CTickBox* g_seriesT20Box;
extern CButton* g_seriesAddButton;      // "Add Match"
extern CDropDown* g_seriesVenueChoices[SERIES_ROWS];
extern CButton* g_seriesRemoveButtons[SERIES_ROWS]; // "Cancel"
extern CHotSpot* g_seriesMatchAreas[SERIES_ROWS];   // open a played entry's scorecard
extern CButton* g_seriesLoadButton;     // "Load Series"
extern CButton* g_seriesSaveButton;     // "Save Series"
extern CButton* g_seriesHtmlButton;     // "Output to HTML"
extern CDropDown* g_seriesStatChoiceList;
extern CScrollBar* g_seriesScrollBar;
extern CWindow* g_seriesLoadWindow;     // "Load Series"
extern CDropDown* g_seriesLoadList;     // one row per saved series, id its index
extern CButton* g_seriesLoadWindowLoad;
extern CButton* g_seriesLoadWindowCancel;
extern CWindow* g_seriesNoticeWindow;
extern CButton* g_seriesNoticeOk;

// ------------------------------------------------------------ the frame
// SeriesScreen.cpp.

void SeriesScreen_Enter();
void SeriesScreen_HandleInput();
void SeriesScreen_Draw();
void SeriesScreen_Leave();
// The view shown: its title and the widgets it shows.
void SeriesScreen_ShowView(int32_t view);
// The per-row buttons, areas and venue choices, the setup locks, Add
// Match and Play, from the schedule.
void SeriesScreen_UpdateScheduleButtons();
// The two windows' drawing callbacks.
void SeriesScreen_DrawSavedNotice();
void SeriesScreen_DrawLoadListNote();

// ------------------------------------------------------------ the views
// SeriesViews.cpp.

// The match of schedule entry i as the views show it: the live match for a
// started entry, finished match i for a finished one whose index is below
// the finished list's size; else null.
CMatch* SeriesEntryMatch(size_t index);
// The scorecard block of a match in schedule row `row`; nothing for null.
void FormatSeriesMatchSummary(const CMatch* match, int row);
// "2nd Test, <venue>": a statistics row's match by its own entry's kind and
// running number; "-" for a match not of the series.
std::string SeriesStatMatchText(const CStatRow& row);
void SeriesScreen_DrawSchedule();
void SeriesScreen_DrawStats();
// The statistics rows of the current choice for the two sides, the bar
// following them.
void SeriesScreen_BuildStatRows();
