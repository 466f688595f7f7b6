#pragma once
// The national page (COUNTRY_SCREEN): one national side, in five pages
// chosen by tabs. The squad (the side's selection list for its squad type)
// and the pool of players who may be called into it, each in one of twenty
// column views sorted by a column; the Tactics page with the eleven, its
// roles and the assistant's pick; the side's fixtures of a season; and its
// central contracts. Any side can be viewed; the squad menu, the automatic
// squad, the Tactics page and the pool are for the side the served coach
// coaches (his own side below) alone.
//
// The page shows the side named by g_countryPageId and the page named by
// g_countryPageCode (career/ShellHooks.h; a code the page does not know,
// such as the 0 of a plain visit, shows the squad). Each user coach finds
// the page as he left it: Leave stores the page, the column view, the
// scroll value, the two choices' rows and the pool's filter settings in his
// record and Enter restores them, except while the day advance waits at its
// selection check, when the Tactics page it opened stays.
//
// The frame (Enter, the layout of each page, the input common to all pages,
// Draw and Leave, the coach's stored state) is in CountryScreen.cpp; the
// squad and pool tables with their views, columns, filter window and Find
// in CountryTables.cpp; the squad menu, the automatic squad, the status
// lines and the Tactics page on the shared eleven panel in CountrySquad.cpp;
// the fixtures on the shared fixture rows in CountryFixtures.cpp. The squad
// lists and the eleven live in the side's record: the page keeps no copy of
// the eleven and changes the lists through the side's own operations.
#include "career/MatchList.h"
#include "career/ShellHooks.h"
#include "screens/shared/PlayerFilter.h"
#include "screens/shared/ScrolledList.h"
#include "world/UserCoach.h"

#include <cstdint>
#include <functional>
#include <vector>

class CButton;
class CDropDown;
class CHotSpot;
class CPanel;
class CPopupMenu;
class CScrollBar;
class CTextBox;
class CTickBox;
class CTitleBar;
class CWindow;
struct CCountry;
struct CPlayer;

// The pages.
enum CountryPageCode : int32_t {
    COUNTRYPAGE_SQUAD = 5001,
    COUNTRYPAGE_FIXTURES = 5002,
    COUNTRYPAGE_POOL = 5035,
    COUNTRYPAGE_CONTRACTS = 5036,
    COUNTRYPAGE_TACTICS = 5504,
};
static_assert(COUNTRYPAGE_TACTICS == COUNTRY_PAGE_SELECTION);

// The tabs, in their order along the top.
enum CountryTab : int {
    COUNTRYTAB_SQUAD = 0,
    COUNTRYTAB_POOL,
    COUNTRYTAB_FIXTURES,
    COUNTRYTAB_SELECTION,
    COUNTRYTAB_CONTRACTS,
    COUNTRYTAB_COUNT,
};

// The player tables show 18 rows from y 180, 20 apart; the fixtures 20
// lines from y 170. The page has 20 row spots for either.
constexpr int COUNTRY_LIST_ROWS = 18;
constexpr int COUNTRY_FIRST_ROW_Y = 180;
constexpr int COUNTRY_ROW_HEIGHT = 20;
constexpr int COUNTRY_FIXTURE_LINES = 20;
constexpr int COUNTRY_FIXTURE_TOP = 170;
constexpr int COUNTRY_ROW_SPOTS = 20;

// What the coach's record keeps of the page (mi_nationalPageState).
enum CountryStateValue : int {
    COUNTRYSTATE_PAGE = 0,
    COUNTRYSTATE_VIEW,        // the column view
    COUNTRYSTATE_SCROLL,      // the first row shown
    COUNTRYSTATE_VIEW_ROW,    // the view choice's row
    COUNTRYSTATE_COLUMN_ROW,  // the column choice's row
};

// ------------------------------------------------------------ screen state
// Living for the whole run; Enter rebuilds the lists.

// The column view of the squad and pool tables (LISTVIEW_* of
// screens/shared/PlayerOrders.h) and the Tactics list's order (a tactics
// code of screens/shared/TacticsOrders.h).
extern int32_t g_countryColumnView;
extern int32_t g_countryTacticsView;
// The shown side's squad type, copied at Enter: the page's texts and
// menus follow it, the side's operations its own.
extern int32_t g_countrySquadType;
// The next fixture of the served coach's national side (an index in
// g_Fixtures), -1 when there is none.
extern int32_t g_countryNextFixture;
// The side's selection list for its squad type, as the page last copied
// it; the pool; and the sorted copy the current table draws.
extern std::vector<int32_t> g_countrySquadList;
extern std::vector<int32_t> g_countryPool;
extern std::vector<int32_t> g_countryShownList;
// The pool's settings: the Find text, the shown side as the nationality,
// the filter window's boxes and the retirement flags of the squad type.
extern CPlayerListSettings g_countryListSettings;
// The fixtures of the season chosen, latest first.
extern std::vector<CMatchListRow> g_countryFixtureRows;
// The page's scrolling: the player pages show 18 rows with the bar from 19
// on; the fixtures 20 lines with the bar from 21 on.
extern CScrolledList g_countryList;
// The row the squad menu was opened for; the eleven slot the roles menu
// acts on.
extern int32_t g_countryMenuRow;
extern int32_t g_countryRolesSlot;

// ------------------------------------------------------- the page's widgets
// Made by Enter, deleted by Leave; null while the page is not shown.
extern CPanel g_countryPanel;
extern CTitleBar* g_countryTitleBar;
extern CDropDown* g_countryViewChoice;    // "Basic" ...
extern CDropDown* g_countryTacticsChoice; // the Tactics list's order
extern CDropDown* g_countryColumnChoice;  // the column the table is sorted by
extern CDropDown* g_countrySeasonChoice;  // the fixtures' season
extern CPopupMenu* g_countrySquadMenu;    // "Add to squad" 0, "Remove from squad" 1, "Cancel" 2
extern CPopupMenu* g_countryRolesMenu;    // "Captain" 1 ... "Opening Bowler 2" 4
// "Set to rest" 0, "Allow to play domestically" 1, "Cancel central
// contract" 3 (while changes were open at Enter), "Cancel" 2; rows only on
// the coach's own side when it gives central contracts.
extern CPopupMenu* g_countryContractMenu;
extern CButton* g_countryTabs[COUNTRYTAB_COUNT];
extern CButton* g_countryFiltersButton;
extern CTextBox* g_countryFindText;
extern CButton* g_countryFindButton;
extern CButton* g_countryApplyButton;     // "Apply", while the side has no coach
extern CButton* g_countryAutoSquadButton; // "Auto select squad"
extern CButton* g_countryClearSquadButton;
extern CScrollBar* g_countryScrollBar;
extern CButton* g_countryAutoSelectButton; // "Auto Selection", Tactics page
extern CHotSpot* g_countryRows[COUNTRY_ROW_SPOTS];
extern CHotSpot* g_countryCoachSpot;      // "Visit profile page"
extern CWindow* g_countryFilterWindow;    // "Filter options"
extern CTickBox* g_countryFilterTicks[FILTER_WINDOW_TICKS];
extern CButton* g_countryFilterOk;

// ------------------------------------------------------------- the frame
// CountryScreen.cpp.

// The side the page shows, or null when g_countryPageId names none.
CCountry* CountryPage_Side();
// Whether the side is the national side of the user coach the calendar
// serves: only he may build its squad and pick its eleven.
bool CountryPage_OwnSide(const CCountry& side);
// The page shown: the squad for a code the page does not know.
int32_t CountryPage_Page();
// The column the column choice's selected row names; "Name" without one.
int32_t CountryPage_Column();
// The list the page's table reads for a page: the pool on the Pool page,
// the squad list on the others.
std::vector<int32_t>& CountryPage_ListOf(int32_t page);

// The row spots and the bar of the Central Contracts page for the side's
// list as it stands now; the list keeps its place when it still reaches
// there.
void CountryPage_LayoutContracts(const CCountry& side);

// Each row the page's table shows, in turn, while the shown list has
// entries for it (18 at the most): the player, his record and the row's
// text line.
void CountryPage_ForShownRows(const std::function<void(int32_t player, const CPlayer& p, int y)>& row);

void CountryScreen_Enter();
void CountryScreen_Draw();
void CountryScreen_HandleInput();
void CountryScreen_Leave();
// Lays the widgets out for the current page (g_countryPageCode): the title,
// the choices, the row spots, the bar and each page's own controls.
// Nothing while the page is not shown. The day advance reaches it through
// CountryScreen_ShowPage (career/ShellHooks.h), whose shell hook the squad
// screens point here.
void CountryPage_ShowPage();

// ------------------------------------------------- the squad and pool tables
// CountryTables.cpp.

// The view choice's twenty rows.
void CountryScreen_FillViewChoices();
// The column choice's rows for a view, caption "Name"; no rows for a view
// the tables do not have.
void CountryScreen_FillColumnChoices(int32_t view);
// The pool again from the settings: the Find text, the shown side, the
// filter window's boxes and the squad type's retirement flag; then the
// current page's list sorted by the current column.
void CountryScreen_RebuildPool();
// Sorts the page's list: on the Tactics page the squad list by the Tactics
// order; on the Squad and Pool pages the squad list or the pool by the
// view's column (a column the view lists writes its caption into the
// column choice), then copies the list into g_countryShownList. Nothing on
// any other page.
void CountryScreen_SortPlayers(int32_t page, int32_t view, int32_t column);
// The view and column choices, "Filters", the filter window's "Ok" and
// "Find" (Squad and Pool pages).
void CountryScreen_TablesInput();
// The Squad or Pool table: its headings and one row per shown player.
void CountryScreen_DrawTable(const CCountry& side);
// The filter window's labels, drawn inside it.
void CountryScreen_DrawFilterLabels();

// ---------------------------------------- the squad and the Tactics page
// CountrySquad.cpp.

// The side's selection list for the page's squad type into
// g_countrySquadList, sorted by the current column on the Squad page.
void CountryScreen_RebuildSquadList();
// The side's selection list for a squad type, and whether it is locked.
std::vector<int32_t>& CountryPage_SelectionList(CCountry& side, int32_t squadType);
bool CountryPage_ListLocked(const CCountry& side, int32_t squadType);
// The squad menu of the Squad and Pool pages: opened by a right click on a
// row, its choice adds the row's player to the list or takes him off.
void CountryScreen_SquadMenuInput(CCountry& side);
// "Auto select squad" and "Clear squad".
void CountryScreen_AutoSelectSquad(CCountry& side);
void CountryScreen_ClearSquad(CCountry& side);
// The squad's status lines below the Squad and Pool tables.
void CountryScreen_DrawSquadStatus(const CCountry& side);
// The Tactics list's order choice: its rows and caption, and the list
// sorted by it.
void CountryScreen_FillTacticsChoice();
// A drag's release, tested first in every tick: true when the tick's input
// ends here (the player page opened, or a release away from the eleven).
bool CountryScreen_TacticsRelease(CCountry& side);
// The Tactics order choice and the roles menu.
void CountryScreen_TacticsInput(CCountry& side);
// A press on the list or the eleven: true when the tick's input ends here.
bool CountryScreen_TacticsPress(CCountry& side);
// "Auto Selection": the assistant's pick for the next fixture's ground.
void CountryScreen_AutoSelection(CCountry& side);
// The Tactics page: the list with the order's column, the eleven and the
// next match below it.
void CountryScreen_DrawTactics(const CCountry& side);
void CountryScreen_DrawDragged();
// Ends a drag and closes the roles menu (Leave, a page change).
void CountryScreen_EndTactics();

// ------------------------------------------------------- the fixtures page
// CountryFixtures.cpp.

// The season choice: every season of the season table from the first of a
// career (364) to the current one, in the table's order, its caption the
// current season's name.
void CountryScreen_FillSeasonChoices();
// The side's matches of a season into g_countryFixtureRows; the choice
// names that season.
void CountryScreen_BuildFixtureRows(int32_t seasonId);
// The fixtures page's layout: the choice, the bar, a row spot per line.
void CountryScreen_LayoutFixtures();
// The season chosen, a line clicked: true when the screen changed.
bool CountryScreen_FixturesInput();
void CountryScreen_DrawFixtures(const CCountry& side);

// ------------------------------------------------ the central contracts
// CountryContracts.cpp.

// The row the contract menu was opened for (0 to 17 of the page), -1 none.
extern int32_t g_countryContractRow;
// The contract menu's rows for the side (Enter).
void CountryScreen_FillContractMenu(const CCountry& side);
// The right-click menu, its choice and a click on a row: true when the page
// was left (a player's page opened).
bool CountryScreen_ContractsInput(CCountry& side);
// The list with each player's status, and the notes below it.
void CountryScreen_DrawContracts(const CCountry& side);
