#pragma once
// The player search (PLAYER_SEARCH_SCREEN): every player of the world,
// chosen by a surname fragment, a country and a filter window, shown in one
// of twenty column views and put in the order of one of its columns. A row
// opens the player's page. Each user coach finds the search as he left it:
// Leave stores the page, the view, the sort row, the scroll position and the
// filter settings in his record, and the next Enter within the day runs the
// search again on the current world with those choices.
//
// The screen, its filter window and the search run are in
// PlayerSearchScreen.cpp; the result table and the sort choices per view in
// PlayerSearchTable.cpp. The orders and the filter are the shared ones
// (screens/shared/PlayerOrders.h, PlayerFilter.h).
#include "screens/shared/ScrolledList.h"
#include "world/UserCoach.h"

#include <cstdint>
#include <vector>

class CButton;
class CDropDown;
class CHotSpot;
class CPanel;
class CScrollBar;
class CTextBox;
class CTickBox;
class CTitleBar;
class CWindow;

// The one page.
constexpr int32_t SEARCHPAGE_OVERVIEW = 8001;
// Result lines shown at a time.
constexpr int SEARCH_ROWS = 20;

// The view choice's rows: row id, caption and the view it shows (the
// search's views of screens/shared/PlayerOrders.h). There is no row 5.
struct CSearchViewRow {
    int32_t mi_id;
    const char* ms_caption;
    int32_t mi_view;
};
constexpr int SEARCH_VIEW_ROWS = 20;
extern const CSearchViewRow SEARCH_VIEW_LIST[SEARCH_VIEW_ROWS];

// The country choice's rows: caption and country id (0 any), in this order,
// which is not the order of the ids.
struct CSearchCountryRow {
    const char* ms_caption;
    int32_t mi_id;
};
constexpr int SEARCH_COUNTRY_ROWS = 11;
extern const CSearchCountryRow SEARCH_COUNTRY_LIST[SEARCH_COUNTRY_ROWS];

// The filter window's tick boxes: the five batting bands, then the six
// bowling types, None and Wicket Keepers (in the settings' flag order), then
// Allow injuries and Only available players.
enum SearchTick : int {
    SEARCHTICK_OPENER = 0,
    SEARCHTICK_TOP_ORDER,
    SEARCHTICK_MIDDLE_ORDER,
    SEARCHTICK_LATE_ORDER,
    SEARCHTICK_TAIL_ENDER,
    SEARCHTICK_FAST,
    SEARCHTICK_FAST_MEDIUM,
    SEARCHTICK_MEDIUM_FAST,
    SEARCHTICK_MEDIUM,
    SEARCHTICK_OFF_SPIN,
    SEARCHTICK_LEG_SPIN,
    SEARCHTICK_NONE,
    SEARCHTICK_WICKET_KEEPERS,
    SEARCHTICK_ALLOW_INJURIES,
    SEARCHTICK_ONLY_AVAILABLE,
    SEARCHTICK_COUNT,
};

// Screen state, living for the whole run.
extern int32_t g_searchPage;
extern int32_t g_searchView;
// The result: player indices; line i shows entry (first shown + i).
extern std::vector<int32_t> g_searchResults;
extern CPlayerListSettings g_searchSettings;
// The result's scrolling: the bar's value is the first entry shown.
extern CScrolledList g_searchList;

// The screen's panel and its widgets while it shows (null otherwise).
extern CPanel g_searchPanel;
extern CTitleBar* g_searchTitleBar;
extern CDropDown* g_searchSortChoice;
extern CDropDown* g_searchViewChoice;
extern CHotSpot* g_searchCoachLink;
extern CTextBox* g_searchNameBox;
extern CButton* g_searchFindButton;
extern CScrollBar* g_searchScrollBar;
extern CButton* g_searchEditButton;
extern CWindow* g_searchFilterWindow;
extern CTickBox* g_searchTicks[SEARCHTICK_COUNT];
extern CDropDown* g_searchCountryChoice;
extern CButton* g_searchApplyButton;
extern CHotSpot* g_searchRows[SEARCH_ROWS];

void PlayerSearchScreen_Enter();
void PlayerSearchScreen_Draw();
void PlayerSearchScreen_HandleInput();
void PlayerSearchScreen_Leave();

// The search again from the widgets: settings copied, players filtered in
// table order, the scroll bar and the rows set for the new result.
void PlayerSearchScreen_RunSearch();
// Sorts the result by the column of the current view, writes its caption
// into the "Sort by" choice, then (whatever the column) closes that choice
// and scrolls back to the first entry.
void PlayerSearchScreen_SortResults(int32_t column);
// The "Sort by" choice's rows for the view, its caption "Name" for a view
// that has rows; the selected row index is left as it is.
void PlayerSearchScreen_FillSortChoices(int32_t view);
// The filter window's labels, drawn inside the window.
void PlayerSearchScreen_DrawFilterLabels();

// The views' table columns: the headings and cells a view draws after the
// name and team.
void PlayerSearchScreen_DrawHeadings(int32_t view);
void PlayerSearchScreen_DrawCells(int32_t view, int32_t player, int y);
