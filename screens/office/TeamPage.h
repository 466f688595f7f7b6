#pragma once
// The club page (TEAM_SCREEN): one domestic club, in six pages chosen by
// tabs. The squad with its 21 column views, the team selection (the eleven,
// its roles, dragging players in and the assistant's pick), the fixtures,
// the transfers, the finances and the general information. Any club's
// squad, fixtures, transfers and general information are open to every
// coach; the team selection and the finances only to the club's own coach.
//
// The page shows the club named by g_teamPageId and the page named by
// g_teamPageCode (career/ShellHooks.h; a code the page does not know, such
// as the 0 of a plain visit, shows the squad). Each user coach finds the
// page as he left it that day: Leave stores the page, the rows of the view
// and sort choices and the view in his record, and Enter restores them,
// except while the day advance waits for this club's eleven, when the
// selection page stays.
//
// The frame (Enter, the layout of each page, the input common to all pages,
// Draw and Leave, the coach's stored state) is in TeamPage.cpp; the squad
// page's views and orders in TeamSquadViews.cpp; the team selection in
// TeamSelection.cpp, on the eleven panel the national page shares
// (screens/shared/ElevenPanel.h); the fixtures and transfers pages, each
// with its own season, in TeamFixtures.cpp (the fixtures' lines are the
// national page's too, screens/shared/FixtureRows.h); the finances and the
// general information with the pitch tailoring in TeamFinances.cpp. The
// selection lives in the club's record: the page keeps no copy of it and
// stores every change at once.
#include "career/MatchList.h"
#include "screens/shared/ScrolledList.h"
#include "world/Team.h"

#include <cstdint>
#include <vector>

class CButton;
class CDropDown;
class CHotSpot;
class CPanel;
class CPopupMenu;
class CScrollBar;
class CTitleBar;
struct CTeam;

// The pages.
enum TeamPageCode : int32_t {
    TEAMPAGE_SQUAD = 5001,
    TEAMPAGE_FIXTURES = 5002,
    TEAMPAGE_FINANCES = 5004,
    TEAMPAGE_GENERAL = 5021,
    TEAMPAGE_TRANSFERS = 5030,
    TEAMPAGE_SELECTION = 5041,
};

// The squad list: its header line and row height (the national page reads
// them too), the rows shown at a time, and the top line of row 0.
constexpr int TEAM_LIST_TOP = 160;
constexpr int TEAM_ROW_HEIGHT = 20;
constexpr int TEAM_LIST_ROWS = 22;
constexpr int TEAM_FIRST_ROW_Y = 180;
// Row hot spots: 22 for the squad pages, 25 for the fixtures page.
constexpr int TEAM_ROW_SPOTS = 25;
// The fixtures list: 25 lines at a time, the first at y 170. The transfers
// page lists 10 players who joined and 10 who left at a time.
constexpr int TEAM_FIXTURE_LINES = 25;
constexpr int TEAM_FIXTURE_TOP = 170;
constexpr int TEAM_MOVE_LINES = 10;

// The pitch tailoring's three choices on the general information page.
enum TeamPitchChoice : int {
    TEAMPITCH_BOUNCE = 0,
    TEAMPITCH_TURN,
    TEAMPITCH_CHANGE_RATE,
    TEAMPITCH_COUNT,
};

// The tabs, in their order along the top.
enum TeamTab : int {
    TEAMTAB_SQUAD = 0,
    TEAMTAB_FIXTURES,
    TEAMTAB_SELECTION,
    TEAMTAB_FINANCES,
    TEAMTAB_TRANSFERS,
    TEAMTAB_GENERAL,
    TEAMTAB_COUNT,
};

// ------------------------------------------------------------ screen state
// Living for the whole run; Enter rebuilds the lists.

// The squad view shown (LISTVIEW_* of screens/shared/PlayerOrders.h) and
// the order of the team selection's list (a tactics code, 201 to 207).
extern int32_t g_teamView;
extern int32_t g_teamTacticsOrder;
// The list's scroll value as last set by the wheel or the bar, re-applied
// by every layout when it lies in the bar's range; -1 before any. One value
// for every club.
extern int32_t g_teamSavedScroll;
// The club's squad, player indices in squad-slot order until sorted.
extern std::vector<int32_t> g_teamSquadList;
// The list's scrolling: the bar shows from 23 players on, with range 0 to
// count - 22.
extern CScrolledList g_teamList;
// The next fixture of the served coach's club (an index in g_Fixtures), -1
// when there is none.
extern int32_t g_teamNextFixture;
// The club's balance, what it may still promise in wages and what makes it
// up, taken at Enter (CTeam::GetWageBudget: the contract screen's allowance
// too); the Finances page's bottom box draws them all from here.
extern CWageBudget g_teamWageBudget;
// The eleven slot (0 to 10) the roles menu acts on, -1 before any.
extern int32_t g_teamPopupSlot;
// The fixtures page: the club's matches of one season, latest first, and
// that season's id; its list shows 25 lines, with the bar from 26 rows on.
extern std::vector<CMatchListRow> g_teamFixtureRows;
extern int32_t g_teamFixtureSeason;
extern CScrolledList g_teamFixtureList;
// The transfers page: the movement log's lines of the players who joined
// and who left the club in the season chosen, in log order, 10 of each at
// a time with a bar from 11 on.
extern std::vector<int32_t> g_teamMovesIn;
extern std::vector<int32_t> g_teamMovesOut;
extern CScrolledList g_teamMovesInList;
extern CScrolledList g_teamMovesOutList;

// ------------------------------------------------------- the page's widgets
// Made by Enter, deleted by Leave; null while the page is not shown.
extern CPanel g_teamPagePanel;
extern CTitleBar* g_teamTitleBar;
extern CPopupMenu* g_teamRolesMenu;      // "Captain" 1 ... "Opening Bowler 2" 4
extern CDropDown* g_teamOrderChoice;     // the selection list's order
extern CHotSpot* g_teamRows[TEAM_ROW_SPOTS];
extern CHotSpot* g_teamProfileSpot;      // "Visit profile page"
extern CHotSpot* g_teamCoachSpot;        // the coach's name, general information page
extern CDropDown* g_teamViewChoice;      // "Select data to view"
extern CDropDown* g_teamSortChoice;      // "Sort players by"
extern CButton* g_teamTabs[TEAMTAB_COUNT];
extern CButton* g_teamAutoSelectButton;  // "Auto Selection"
extern CButton* g_teamApplyButton;       // "Apply", while the club has no coach
extern CScrollBar* g_teamScrollBar;      // the squad list's bar, the fixtures' on their page
extern CDropDown* g_teamFixturesSeason;  // "Select season", fixtures page
extern CDropDown* g_teamTransfersSeason; // "Select season", transfers page
extern CDropDown* g_teamPitchChoices[TEAMPITCH_COUNT]; // "Tailor Pitch"
extern CScrollBar* g_teamMovesInBar;     // the transfers page's "In" list
extern CScrollBar* g_teamMovesOutBar;    // and its "Out" list

// ------------------------------------------------------------- the frame
// TeamPage.cpp.

// The club the page shows, or null when g_teamPageId names none.
CTeam* TeamPage_Club();
// Whether the user coach the calendar serves is the club's coach: only he
// may pick its side and see its finances.
bool TeamPage_CoachedByUser(const CTeam& club);
// The venue of the club's next fixture (today's or a later one, the earliest
// in the season): its own ground, else the home club's; 0 when the club has
// no fixture left.
int32_t TeamPage_NextFixtureGround(int32_t clubId);

void TeamScreen_Enter();
void TeamScreen_Draw();
void TeamScreen_HandleInput();
void TeamScreen_Leave();
// Lays the widgets out for the current page (g_teamPageCode): the tabs,
// the title, the choices, the list's bar and row spots of the squad and
// selection pages, the page's own controls. Nothing while the page is not
// shown. The day advance reaches it after it opens the selection page
// through TeamScreen_ShowPage (career/ShellHooks.h), whose shell hook the
// office screens point here; either call lays the page out.
void TeamPage_ShowPage();

// ------------------------------------------------------ the squad page
// TeamSquadViews.cpp.

// The view choice's 21 rows.
void TeamScreen_FillViewChoices();
// The sort choice's rows for a view, caption "Name"; empty for a view with
// no sort rows. The selected row index is left as it is.
void TeamScreen_FillSortChoices(int32_t view);
// Sorts g_teamSquadList by the view's column with that sort row id and
// writes the column's caption into the sort choice; an id the view does not
// list leaves the list and the caption as they are.
void TeamScreen_SortPlayers(int32_t view, int32_t sortId);
// The view and sort choices' clicks (a row chosen); the list keeps its order
// when the view changes.
void TeamScreen_SquadInput();
// The squad page: the header, the key and one row per shown player.
void TeamScreen_DrawSquad(const CTeam& club);
// What every list row of the club page starts with, on the squad and the
// selection pages: the selection number for a player of the eleven, the role
// icon, the name (first name and surname; grey when he cannot play, or when
// greyWhenPicked and he is in the eleven) and the status icon.
void TeamScreen_DrawRowStart(const CTeam& club, int32_t player, int y, bool greyWhenPicked);

// -------------------------------------------------- the team selection
// TeamSelection.cpp.

// The order choice's rows and the caption of the current order; the list
// sorted by it (Enter, on the selection page).
void TeamScreen_FillOrderChoices();
// A drag's release, tested first in every tick: true when the tick's input
// ends here (the player page opened, or a release away from the eleven).
bool TeamScreen_SelectionRelease(CTeam& club);
// The order choice, the roles menu and its choice (selection page only).
void TeamScreen_SelectionInput(CTeam& club);
// A press on the list or the eleven starting a drag (selection page only):
// true when the tick's input ends here.
bool TeamScreen_SelectionPress(CTeam& club);
// "Auto Selection": the assistant's pick for the club's next fixture,
// stored in its record at once.
void TeamScreen_AutoSelection(CTeam& club);
// The selection page: its boxes, the list with the order's column, the
// eleven and, below it, the next match.
void TeamScreen_DrawSelection(const CTeam& club);
// The dragged player's box, drawn over everything while a drag runs.
void TeamScreen_DrawDragged();
// Ends a drag and closes the roles menu (Leave, a page change).
void TeamScreen_EndSelection();

// ------------------------------------------- the fixtures and transfers pages
// TeamFixtures.cpp.

// Both season choices, once per Enter: every season of the season table
// from 364 up to the current one, latest first, for the transfers; of
// those, the seasons in which the club has a match for the fixtures. Each
// choice's caption names its first row's season; a choice without rows is
// hidden until its page shows it, empty.
void TeamScreen_FillSeasonChoices();
// The club's matches of a season into g_teamFixtureRows; the fixtures
// choice selects and names that season ("-" for a season the table lacks).
// Enter loads the current season, whatever the choice's first row.
void TeamScreen_LoadFixtures(int32_t seasonId);
// The fixtures page's layout: its choice, the list's bar (at 990, 170, 500
// high, back at the top) and a row spot per line that has a row.
void TeamScreen_LayoutFixtures();
// The transfers page's layout: both lists built afresh for the season
// chosen, each back at its top with its own bar.
void TeamScreen_LayoutTransfers();
// The fixtures page's input: its season chosen, a line clicked (its match's
// scorecard, its competition's page, ...). True when the screen changed.
bool TeamScreen_FixturesInput();
// The transfers page's season chosen: both lists rebuilt for it.
void TeamScreen_TransfersInput();
void TeamScreen_DrawFixtures(const CTeam& club);
void TeamScreen_DrawTransfers();

// ------------------------------ the finances and general information pages
// TeamFinances.cpp.

// The pitch choices' rows, each on the home ground's level; usable only for
// a human-managed club whose ground the table holds.
void TeamScreen_FillPitchChoices(const CTeam& club);
// Whether the general information page offers the pitch choices.
bool TeamScreen_OffersPitchChoices(const CTeam& club);
// A level chosen: the home ground prepared to it at once.
void TeamScreen_PitchInput(const CTeam& club);
// The finances: this month's and the season's money by kind; the balance,
// the salary budget (half the balance), the wages promised against it and
// what is left to promise, all of one day.
void TeamScreen_DrawFinances(const CTeam& club);
// The general information: name, coach, ground and region, the pitch
// choices' labels and the region's weather forecast.
void TeamScreen_DrawGeneral(const CTeam& club);
