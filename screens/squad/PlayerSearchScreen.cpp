// The player search: its widgets and filter window, the search run, the
// sort, input, and the coach's stored choices.
#include "screens/squad/PlayerSearchScreen.h"

#include "career/ScreenIds.h"
#include "screens/shared/PlayerFilter.h"
#include "screens/shared/PlayerOrders.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/Panel.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TextBox.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/TitleBar.h"
#include "shell/gui/Window.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <string>

// Runs the player search from what its widgets hold: RunSearch copies them into g_searchSettings
// and refills g_searchResults with player indices in table order, and SortResults then orders
// those by a column of g_searchView. Enter builds the widgets before either step, with a coach's
// stored choices put back partly before the search and partly after it. HandleInput repeats the
// steps on clicks and opens a result's player page. Leave has to read the widgets into the coach's
// record before it deletes them. Row indices, row ids and view codes are three different
// numberings here, and the small lookup functions convert between them.
const CSearchViewRow SEARCH_VIEW_LIST[SEARCH_VIEW_ROWS] = {
    {1, "Basic", SEARCHVIEW_BASIC},
    {2, "Contract", SEARCHVIEW_CONTRACT},
    {3, "Bat Skills", SEARCHVIEW_BATTING_SKILLS},
    {4, "Bowl Skills", SEARCHVIEW_BOWLING_SKILLS},
    {6, "Career Batting First Class", 8105},
    {7, "Career Batting List A", 8107},
    {8, "Career Batting Tests", 8109},
    {9, "Career Batting One Day", 8111},
    {10, "Career Bowling First Class", 8106},
    {11, "Career Bowling List A", 8108},
    {12, "Career Bowling Tests", 8110},
    {13, "Career Bowling One Day", 8112},
    {14, "Season Batting First Class", 8113},
    {15, "Season Batting List A", 8115},
    {16, "Season Batting Tests", 8117},
    {17, "Season Batting One Day", 8119},
    {18, "Season Bowling First Class", 8114},
    {19, "Season Bowling List A", 8116},
    {20, "Season Bowling Tests", 8118},
    {21, "Season Bowling One Day", 8120},
};

// Row index and country id differ: England is row 3 with id 2, Bangladesh row 2 with id 10. The
// settings store the id, while the drop-down's selection is the index, so CountryRowIndex is
// needed to get back from one to the other.
const CSearchCountryRow SEARCH_COUNTRY_LIST[SEARCH_COUNTRY_ROWS] = {
    {"All", 0},         {"Australia", 1},     {"Bangladesh", 10},   {"England", 2},
    {"India", 3},       {"New Zealand", 4},   {"Pakistan", 5},      {"South Africa", 6},
    {"Sri Lanka", 7},   {"West Indies", 8},   {"Zimbabwe", 9},
};

int32_t g_searchPage = SEARCHPAGE_OVERVIEW;
int32_t g_searchView = 8109;
std::vector<int32_t> g_searchResults;
CPlayerListSettings g_searchSettings;
CScrolledList g_searchList(SEARCH_ROWS + 1, SEARCH_ROWS);

CPanel g_searchPanel;
CTitleBar* g_searchTitleBar = nullptr;
CDropDown* g_searchSortChoice = nullptr;
CDropDown* g_searchViewChoice = nullptr;
CHotSpot* g_searchCoachLink = nullptr;
CTextBox* g_searchNameBox = nullptr;
CButton* g_searchFindButton = nullptr;
CScrollBar* g_searchScrollBar = nullptr;
CButton* g_searchEditButton = nullptr;
CWindow* g_searchFilterWindow = nullptr;
CTickBox* g_searchTicks[SEARCHTICK_COUNT] = {};
CDropDown* g_searchCountryChoice = nullptr;
CButton* g_searchApplyButton = nullptr;
CHotSpot* g_searchRows[SEARCH_ROWS] = {};

// The screen's own parts, in a namespace of their own: the squad screens
// are compiled together in batches.
namespace playersearch {

using screenkit::Clicked;

// What a first visit shows: career Test batting by its average.
constexpr int32_t FIRST_VIEW = 8109;
// An index into SEARCH_VIEW_LIST, not a row id: the row at index 6 has id 8, because the list
// starts at id 1 and skips id 5. Inserting a row above it means changing this number.
constexpr int32_t FIRST_VIEW_ROW = 6;  // "Career Batting Tests"
// The row index and the column number below describe the same sort choice. FirstVisit uses the
// first for the drop-down's selection and the second for the sort, so they have to change
// together.
constexpr int32_t FIRST_SORT_ROW = 5;  // "Average"
constexpr int32_t FIRST_SORT_COLUMN = 6;

// The window's boxes: the ones the national page's pool shares, then
// "Only available players".
static_assert(SEARCHTICK_ONLY_AVAILABLE == FILTER_WINDOW_TICKS);
// This box is kept apart from the shared ones because its flag is set and read here by hand, in
// RestoreChoices and RunSearch.
constexpr CFilterTick ONLY_AVAILABLE_TICK = {330, 70, FILTER_ONLY_AVAILABLE};

// The served coach's club, 0 when he has none (or no coach is served).
int32_t CoachClub()
{
    const CUserCoach* coach = screenkit::ServedCoach();
    // Zero and negative team ids both count as no club, so callers need only test for a value
    // above 0.
    return coach && coach->m_coach.mi_teamId > 0 ? coach->m_coach.mi_teamId : 0;
}

// Takes the id that GetSelectedId returns. The id cannot serve as an index: id 6 sits at index 4.
// Null means that no row has the id.
const CSearchViewRow* ViewRowById(int32_t id)
{
    for (const CSearchViewRow& row : SEARCH_VIEW_LIST)
        if (row.mi_id == id)
            return &row;
    return nullptr;
}

// The view's row, -1 for a view the search does not have.
int32_t ViewRowIndex(int32_t view)
{
    for (int i = 0; i < SEARCH_VIEW_ROWS; ++i)
        if (SEARCH_VIEW_LIST[i].mi_view == view)
            return i;
    return -1;
}

// The row's text, or null for an index outside the rows.
const char* RowText(const CDropDown* choice, int32_t index)
{
    if (!choice || index < 0 || index >= choice->RowCount())
        return nullptr;
    return choice->mv_rows[static_cast<size_t>(index)].ms_text;
}

// Gives the row index for a stored or selected country id, or -1 when the list has no such
// country; callers then leave the choice as it was.
int32_t CountryRowIndex(int32_t id)
{
    for (int i = 0; i < SEARCH_COUNTRY_ROWS; ++i)
        if (SEARCH_COUNTRY_LIST[i].mi_id == id)
            return i;
    return -1;
}

// The widget out of reach and back to normal, or in reach again.
void Enable(CWidget* w, bool on)
{
    if (!w)
        return;
    w->mb_disabled = on ? 0 : 1;
    // Clearing the state as well keeps a widget that was lit when it was switched off from staying
    // lit.
    if (!on)
        w->mi_state = WIDGET_NORMAL;
}

// ------------------------------------------------------------ widgets

CDropDown* NewChoice(int x, int y, int width, const char* caption)
{
    auto* choice = new CDropDown();
    choice->SetRect(x, y, width, DROPDOWN_CLOSED_HEIGHT);
    choice->SetCaption(caption);
    return choice;
}

// Makes every widget in one go, so a non-null title bar tells HandleInput that the others exist
// too. The view choice's caption and selected row already match FIRST_VIEW, which is why
// FirstVisit does not set them.
void CreateWidgets()
{
    g_searchTitleBar = new CTitleBar();
    g_searchTitleBar->SetRect(205, 125, 816, 25);
    g_searchTitleBar->SetCaption("Search Overview");
    g_searchPanel.AddWidget(g_searchTitleBar);

    g_searchSortChoice = NewChoice(750, 185, 180, "Name");
    g_searchPanel.AddWidget(g_searchSortChoice);

    g_searchViewChoice = NewChoice(310, 185, 250, "Career Batting Tests");
    for (const CSearchViewRow& row : SEARCH_VIEW_LIST)
        g_searchViewChoice->AddRow(row.ms_caption, row.mi_id);
    g_searchViewChoice->mi_selected = FIRST_VIEW_ROW;
    g_searchPanel.AddWidget(g_searchViewChoice);

    g_searchCoachLink = new CHotSpot();
    g_searchCoachLink->SetRect(382, 51, 260, 20);
    g_searchCoachLink->SetHint("Visit profile page");
    g_searchPanel.AddWidget(g_searchCoachLink);

    g_searchNameBox = new CTextBox();
    g_searchNameBox->SetRect(750, 150, 180, 30);
    g_searchNameBox->SetCaption("");
    g_searchPanel.AddWidget(g_searchNameBox);

    g_searchFindButton = NewButton(940, 153, 70, 20, "Find");
    g_searchPanel.AddWidget(g_searchFindButton);

    g_searchScrollBar = new CScrollBar();
    g_searchScrollBar->mb_horizontal = 0;
    g_searchScrollBar->SetRect(981, 240, 30, 400);
    g_searchScrollBar->mi_minimum = 0;
    g_searchScrollBar->mi_value = 0;
    g_searchPanel.AddWidget(g_searchScrollBar);
    // The list works through this bar from here on, so DeleteWidgets has to detach it before the
    // bar is deleted.
    g_searchList.SetBar(g_searchScrollBar);

    g_searchEditButton = NewButton(490, 153, 70, 20, "Edit");
    g_searchPanel.AddWidget(g_searchEditButton);

    g_searchFilterWindow = new CWindow();
    g_searchFilterWindow->SetRect(311, 234, 600, 300);
    g_searchFilterWindow->SetCaption("Filter Search");
    g_searchFilterWindow->m_drawCallback = PlayerSearchScreen_DrawFilterLabels;
    g_searchFilterWindow->Hide();
    g_searchPanel.AddWidget(g_searchFilterWindow);
    // Fills the shared boxes, indices 0 to 13 of g_searchTicks; index 14 is the availability box
    // made below. The static_assert above holds the two counts together.
    AddFilterWindowTicks(*g_searchFilterWindow, g_searchTicks);
    CTickBox* available = new CTickBox();
    available->SetRect(ONLY_AVAILABLE_TICK.mi_x, ONLY_AVAILABLE_TICK.mi_y, 20, 20);
    available->mb_checked = 0;
    g_searchFilterWindow->AddChild(available);
    g_searchTicks[SEARCHTICK_ONLY_AVAILABLE] = available;
    // Only a coach with a club can ask whom his club may sign.
    Enable(available, CoachClub() > 0);
    g_searchCountryChoice = NewChoice(310, 30, 120, "Country");
    for (const CSearchCountryRow& row : SEARCH_COUNTRY_LIST)
        g_searchCountryChoice->AddRow(row.ms_caption, row.mi_id);
    g_searchFilterWindow->AddChild(g_searchCountryChoice);
    g_searchApplyButton = NewButton(150, 220, 100, 20, "Apply");
    g_searchFilterWindow->AddChild(g_searchApplyButton);

    for (int i = 0; i < SEARCH_ROWS; ++i) {
        g_searchRows[i] = new CHotSpot();
        // Rows are 20 pixels apart and 18 high: row 0 starts at y 238 and row 19 at 618, ending at
        // 636.
        g_searchRows[i]->SetRect(236, 238 + 20 * i, 744, 18);
        g_searchRows[i]->mb_noHint = 1;
        g_searchPanel.AddWidget(g_searchRows[i]);
    }
}

// Detaches before it deletes: the panel, the list and the filter window let go of their widgets
// first, so none of them is left pointing at a deleted one. Enter calls this too, before it
// creates a new set.
void DeleteWidgets()
{
    g_searchPanel.RemoveAll();
    g_searchPanel.mv_widgets.shrink_to_fit();
    g_searchList.SetBar(nullptr);
    // The ticks, the country choice and the button are deleted one by one through their own
    // globals below, so the window must no longer list them when it goes.
    if (g_searchFilterWindow)
        g_searchFilterWindow->mv_children.clear();
    screenkit::DeleteWidget(g_searchFilterWindow);
    for (CTickBox*& tick : g_searchTicks)
        screenkit::DeleteWidget(tick);
    for (CDropDown** choice : {&g_searchCountryChoice, &g_searchSortChoice, &g_searchViewChoice}) {
        if (*choice)
            (*choice)->ClearRows();
        screenkit::DeleteWidget(*choice);
    }
    screenkit::DeleteWidget(g_searchApplyButton);
    screenkit::DeleteWidget(g_searchTitleBar);
    screenkit::DeleteWidget(g_searchCoachLink);
    screenkit::DeleteWidget(g_searchNameBox);
    screenkit::DeleteWidget(g_searchFindButton);
    screenkit::DeleteWidget(g_searchScrollBar);
    screenkit::DeleteWidget(g_searchEditButton);
    for (CHotSpot*& row : g_searchRows)
        screenkit::DeleteWidget(row);
}

// The coach's stored choices into the widgets. A stored page or view the
// screen does not have (a damaged saved game) leaves the first visit's.
void RestoreChoices(const CUserCoach& coach)
{
    const int32_t page = coach.mi_searchPageState[0];
    const int32_t view = coach.mi_searchPageState[2];
    // Page and view are taken together or not at all; one bad value rejects both. The filter
    // settings below are restored either way.
    if (page == SEARCHPAGE_OVERVIEW && ViewRowIndex(view) >= 0) {
        g_searchPage = page;
        g_searchView = view;
    }
    g_searchSettings = coach.m_searchListSettings;
    // Copying the settings alone is not enough. RunSearch comes next and reads the widgets back
    // into the settings, so a choice not shown in its widget would be lost.
    SetFilterWindowTicks(g_searchSettings, g_searchTicks);
    g_searchTicks[SEARCHTICK_ONLY_AVAILABLE]->mb_checked =
        g_searchSettings.mb_filterFlags[ONLY_AVAILABLE_TICK.me_flag] ? 1 : 0;
    // A coach who has lost his club since cannot use, nor clear, the
    // availability test: it would find nobody.
    if (CoachClub() <= 0)
        g_searchTicks[SEARCHTICK_ONLY_AVAILABLE]->mb_checked = 0;
    const int32_t country = CountryRowIndex(g_searchSettings.mi_nationalityChoice);
    // An unknown country id leaves the newly created drop-down's own selection, and RunSearch then
    // replaces the stored id with that one.
    if (country >= 0) {
        g_searchCountryChoice->mi_selected = country;
        g_searchCountryChoice->SetCaption(SEARCH_COUNTRY_LIST[country].ms_caption);
    }
    g_searchNameBox->SetCaption(g_searchSettings.ms_searchText.c_str());
}

// The stored sort, scroll position and view caption over the new result.
void RestoreOrder(const CUserCoach& coach)
{
    // Despite their names, both fields hold row indices written by Leave: mi_view the sort
    // choice's row and mi_secondChoice the view choice's row.
    const int32_t sortRow = g_searchSettings.mi_view;
    const int32_t viewRow = g_searchSettings.mi_secondChoice;
    g_searchViewChoice->mi_selected = viewRow;
    g_searchSortChoice->mi_selected = sortRow;
    // The sort rows depend on the view, so they must be filled before GetSelectedId can turn the
    // stored row into a column.
    PlayerSearchScreen_FillSortChoices(g_searchView);
    g_searchViewChoice->mi_selected = viewRow;
    g_searchSortChoice->mi_selected = sortRow;
    PlayerSearchScreen_SortResults(g_searchSortChoice->GetSelectedId());
    // Only inside the new result's range; else the search's 0 stands.
    g_searchList.Follow(coach.mi_searchPageState[3]);
    // The caption names the view shown, also when the stored row does not.
    int32_t shown = viewRow;
    // The stored row counts only if it is inside the list and leads to the view on show. With
    // g_searchView 8109 and a stored row 0, which is the Basic view, the index becomes 6.
    if (shown < 0 || shown >= SEARCH_VIEW_ROWS || SEARCH_VIEW_LIST[shown].mi_view != g_searchView)
        shown = ViewRowIndex(g_searchView);
    g_searchViewChoice->mi_selected = shown;
    if (const char* caption = RowText(g_searchViewChoice, shown))
        g_searchViewChoice->SetCaption(caption);
}

// Expects RunSearch to have filled the result already, as it only sets the view and sorts. It also
// replaces the view that Enter put in g_searchView.
void FirstVisit()
{
    g_searchPage = SEARCHPAGE_OVERVIEW;
    g_searchView = FIRST_VIEW;
    PlayerSearchScreen_FillSortChoices(FIRST_VIEW);
    g_searchSortChoice->mi_selected = FIRST_SORT_ROW;
    PlayerSearchScreen_SortResults(FIRST_SORT_COLUMN);
}

// ------------------------------------------------------------ input

// The view choice's row turned into its view.
void ChooseView()
{
    const CSearchViewRow* row = ViewRowById(g_searchViewChoice->GetSelectedId());
    if (row) {
        g_searchView = row->mi_view;
        g_searchViewChoice->SetCaption(row->ms_caption);
        // Only the columns on offer change here; the result keeps its order until a sort is run.
        PlayerSearchScreen_FillSortChoices(g_searchView);
    }
    g_searchViewChoice->Close();
}

// Changes the caption only. The country takes effect at the next RunSearch, which reads the
// selected row from the widget.
void ChooseCountry()
{
    const int32_t country = CountryRowIndex(g_searchCountryChoice->GetSelectedId());
    if (country >= 0)
        g_searchCountryChoice->SetCaption(SEARCH_COUNTRY_LIST[country].ms_caption);
    g_searchCountryChoice->Close();
    // Repeats the rectangle given in CreateWidgets, so a change of position or width has to be
    // made in both places.
    g_searchCountryChoice->SetRect(310, 30, 120, DROPDOWN_CLOSED_HEIGHT);
}

using screenkit::Chosen;

// True while the pointer is over the open filter window: the rows beneath
// it are out of reach.
bool UnderFilterWindow()
{
    const CWindow* w = g_searchFilterWindow;
    if (!w || w->mb_visible != 1 || !g_pSystem)
        return false;
    return w->Contains(g_pSystem->m_input.MouseX(), g_pSystem->m_input.MouseY());
}

// A result row clicked: the player's page; not while the click fell on
// the filter window (`covered`, taken before "Apply" hides it).
bool HandleRows(bool covered)
{
    const int first = g_searchList.First();
    for (int i = 0; i < SEARCH_ROWS; ++i) {
        if (!Clicked(g_searchRows[i]) || covered)
            continue;
        // Row i stands for entry first + i: with the first line at 40, row 3 opens entry 43. The
        // bounds check below skips rows past the end of the result.
        const size_t entry = static_cast<size_t>(first + i);
        if (entry >= g_searchResults.size())
            continue;
        g_targetPlayerId = g_searchResults[entry];
        g_pGame->SwitchScreen(PLAYER_SCREEN);
        return true;
    }
    return false;
}

} // namespace playersearch

void PlayerSearchScreen_Enter()
{
    using namespace playersearch;
    g_searchPage = SEARCHPAGE_OVERVIEW;
    g_searchView = SEARCHVIEW_STATS_FIRST;
    // Done before the search and the sort, so that ordering by an average, as a first visit does,
    // uses freshly computed figures.
    for (CPlayer& p : g_Players)
        p.RecomputeAverages();
    DeleteWidgets();
    CreateWidgets();
    if (g_pGame)
        g_pGame->mb_showDate = 1;

    const CUserCoach* coach = screenkit::ServedCoach();
    const bool visited = coach && coach->mb_searchPageSaved == 1;
    // The order matters: RestoreChoices fills the widgets that RunSearch reads, and RestoreOrder
    // needs the finished result to sort and scroll.
    if (visited)
        RestoreChoices(*coach);
    PlayerSearchScreen_RunSearch();
    if (visited)
        RestoreOrder(*coach);
    else
        FirstVisit();
}

// Leaves the result in table order and scrolled to the top; Enter and the "Apply" button sort it
// afterwards. The previous result is dropped at the start.
void PlayerSearchScreen_RunSearch()
{
    using namespace playersearch;
    std::vector<int32_t>().swap(g_searchResults);
    // Must come before the ticks are read and the single flags are set below, or it would undo
    // them.
    ResetPlayerFilterFlags(g_searchSettings);
    if (g_searchNameBox)
        g_searchSettings.ms_searchText = screenkit::FieldText(g_searchNameBox->ms_caption);
    if (g_searchCountryChoice)
        g_searchSettings.mi_nationalityChoice = g_searchCountryChoice->GetSelectedId();
    ReadFilterWindowTicks(g_searchTicks, g_searchSettings);
    if (const CTickBox* available = g_searchTicks[SEARCHTICK_ONLY_AVAILABLE])
        g_searchSettings.mb_filterFlags[ONLY_AVAILABLE_TICK.me_flag] = available->mb_checked ? 1 : 0;
    // Goes along with the availability flag, which asks whom this club may sign; 0 stands for no
    // club.
    g_searchSettings.mi_furtherChoice = CoachClub();
    // Retiring from one form of the international game never takes a
    // player out of the search; only a full retirement does.
    g_searchSettings.mb_filterFlags[FILTER_ALLOW_TEST_RETIRED] = 1;
    g_searchSettings.mb_filterFlags[FILTER_ALLOW_ODI_RETIRED] = 1;
    SearchPlayers(g_searchSettings, g_searchResults);

    g_searchList.SetRows(static_cast<int>(g_searchResults.size()));
    g_searchList.Follow(0);
    // With 7 results, rows 0 to 6 can be clicked and rows 7 to 19 are switched off; with 20 or
    // more all are on.
    for (int i = 0; i < SEARCH_ROWS; ++i)
        Enable(g_searchRows[i], static_cast<size_t>(i) < g_searchResults.size());
}

void PlayerSearchScreen_SortResults(int32_t column)
{
    CColumnOrder order;
    // A column the view does not have leaves both the result's order and the caption alone.
    if (FindColumnOrder(PLAYERLIST_SEARCH, g_searchView, column, false, order)) {
        SortPlayerList(g_searchResults, order.m_order);
        if (g_searchSortChoice)
            g_searchSortChoice->SetCaption(order.ms_caption);
    }
    if (g_searchSortChoice)
        g_searchSortChoice->Close();
    g_searchList.Follow(0);
}

void PlayerSearchScreen_HandleInput()
{
    using namespace playersearch;
    // The title bar stands for the whole set of widgets, which lets the code below use the filter
    // window and the choices without testing each one.
    if (!g_pGame || !g_searchTitleBar)
        return;
    // Taken before "Apply" can hide the window; otherwise the same click could also open the row
    // beneath it.
    const bool covered = UnderFilterWindow();
    // A row under the open filter window is neither lit through it nor
    // clicked.
    if (covered)
        for (CHotSpot* row : g_searchRows)
            if (row)
                row->mi_state = WIDGET_NORMAL;
    if (Clicked(g_searchFindButton))
        PlayerSearchScreen_RunSearch();
    if (Clicked(g_searchCoachLink)) {
        if (const CUserCoach* coach = screenkit::ServedCoach()) {
            g_targetStaffId = coach->m_coach.mi_id;
            g_pGame->SwitchScreen(STAFF_SCREEN);
            // The screen has been switched, so nothing more of this page is handled in this tick.
            return;
        }
    }
    if (g_pSystem)
        g_searchList.Wheel(g_pSystem->m_input.Wheel());
    if (Clicked(g_searchEditButton))
        g_searchFilterWindow->Show(false);
    if (g_searchFilterWindow->mb_visible == 1) {
        if (Clicked(g_searchApplyButton)) {
            g_searchFilterWindow->Hide();
            PlayerSearchScreen_RunSearch();
            // The new result is in table order, so the chosen sort has to be applied again.
            PlayerSearchScreen_SortResults(g_searchSortChoice->GetSelectedId());
        }
        if (Chosen(g_searchCountryChoice))
            ChooseCountry();
    }
    if (g_searchPage == SEARCHPAGE_OVERVIEW) {
        if (Chosen(g_searchSortChoice))
            PlayerSearchScreen_SortResults(g_searchSortChoice->GetSelectedId());
        if (Chosen(g_searchViewChoice))
            ChooseView();
    }
    // Comes last because a clicked row switches the screen, and it looks up its entry in the
    // result as the steps above have left it.
    HandleRows(covered);
}

void PlayerSearchScreen_Leave()
{
    using namespace playersearch;
    // Without a served coach nothing is stored, and without widgets there are no choices to read.
    // The stored filter is the one the last search ran with: ticks changed since then, without
    // "Apply" or "Find", are not kept.
    if (CUserCoach* coach = screenkit::ServedCoach(); coach && g_searchSortChoice) {
        coach->mb_searchPageSaved = 1;
        coach->mi_searchPageState[0] = g_searchPage;
        coach->mi_searchPageState[1] = g_searchSortChoice->mi_selected;
        coach->mi_searchPageState[2] = g_searchView;
        coach->mi_searchPageState[3] = g_searchList.First();
        // Row indices go into these two fields, where RestoreOrder looks for them. They must be
        // set before the settings are copied to the coach.
        g_searchSettings.mi_view = g_searchSortChoice->mi_selected;
        g_searchSettings.mi_secondChoice = g_searchViewChoice->mi_selected;
        coach->m_searchListSettings = g_searchSettings;
    }
    DeleteWidgets();
}
