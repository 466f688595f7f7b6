// The national page's frame: Enter with the coach's stored state, the
// layout of each page, the input every page shares, Draw and Leave.
#include "screens/squad/CountryScreen.h"

#include "career/ScreenIds.h"
#include "screens/shared/ElevenPanel.h"
#include "screens/shared/PlayerOrders.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TextBox.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/TitleBar.h"
#include "shell/gui/Window.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Player.h"
#include "world/SeriesState.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <algorithm>
#include <initializer_list>
#include <string>

int32_t g_countryColumnView = LISTVIEW_BASIC;
int32_t g_countryTacticsView = 201;
int32_t g_countrySquadType = 0;
int32_t g_countryNextFixture = -1;
std::vector<int32_t> g_countrySquadList;
std::vector<int32_t> g_countryPool;
std::vector<int32_t> g_countryShownList;
CPlayerListSettings g_countryListSettings;
std::vector<CMatchListRow> g_countryFixtureRows;
CScrolledList g_countryList(COUNTRY_LIST_ROWS + 1, COUNTRY_LIST_ROWS);
int32_t g_countryMenuRow = -1;
int32_t g_countryRolesSlot = -1;

CPanel g_countryPanel;
CTitleBar* g_countryTitleBar = nullptr;
CDropDown* g_countryViewChoice = nullptr;
CDropDown* g_countryTacticsChoice = nullptr;
CDropDown* g_countryColumnChoice = nullptr;
CDropDown* g_countrySeasonChoice = nullptr;
CPopupMenu* g_countrySquadMenu = nullptr;
CPopupMenu* g_countryRolesMenu = nullptr;
CPopupMenu* g_countryContractMenu = nullptr;
CButton* g_countryTabs[COUNTRYTAB_COUNT] = {};
CButton* g_countryFiltersButton = nullptr;
CTextBox* g_countryFindText = nullptr;
CButton* g_countryFindButton = nullptr;
CButton* g_countryApplyButton = nullptr;
CButton* g_countryAutoSquadButton = nullptr;
CButton* g_countryClearSquadButton = nullptr;
CScrollBar* g_countryScrollBar = nullptr;
CButton* g_countryAutoSelectButton = nullptr;
CHotSpot* g_countryRows[COUNTRY_ROW_SPOTS] = {};
CHotSpot* g_countryCoachSpot = nullptr;
CWindow* g_countryFilterWindow = nullptr;
CTickBox* g_countryFilterTicks[FILTER_WINDOW_TICKS] = {};
CButton* g_countryFilterOk = nullptr;

// The frame's own parts, in a namespace of their own: the squad screens are
// compiled together in batches.
namespace countryscreen {

using screenkit::Clicked;
using screenkit::FieldText;
using screenkit::ServedCoach;
using screenkit::TextFont;

// What a first visit shows: the basic view, sorted by the column choice's
// fourth row ("Bat Position").
constexpr int32_t FIRST_VIEW_ROW = 0;
constexpr int32_t FIRST_COLUMN_ROW = 3;

// Where the widgets stand.
constexpr int TITLE_X = 205;
constexpr int TITLE_Y = 125;
constexpr int TITLE_WIDTH = 816;
constexpr int TITLE_HEIGHT = 25;
constexpr int TAB_Y = 81;
// The tabs are a little wider than the club page's: "Available Players
// Pool" is the longest caption.
constexpr int TAB_WIDTH = 158;
constexpr int TAB_STEP = 159;
constexpr int TAB_HEIGHT = 33;
// In the international-series mode three tabs stand, wider.
constexpr int SERIES_TAB_WIDTH = 230;
constexpr int ROW_SPOT_X = 210;
constexpr int ROW_SPOT_TOP = COUNTRY_FIRST_ROW_Y - 2;
constexpr int ROW_SPOT_HEIGHT = COUNTRY_ROW_HEIGHT - 1;
constexpr int SQUAD_ROW_WIDTH = 758;
constexpr int TACTICS_ROW_WIDTH = 301;
// A row spot stands only while its line is one of the 18 rows.
constexpr int LAST_ROW_SPOT_Y = 537;
constexpr int TABLE_BAR_X = 969;
constexpr int TACTICS_BAR_X = 530;
constexpr int BAR_Y = 180;
constexpr int BAR_WIDTH = 30;
constexpr int BAR_HEIGHT = 360;

struct CTabInfo {
    CountryTab me_tab;
    int32_t mi_page;
    int mi_x;
    int mi_seriesX; // -1: hidden in the international-series mode
    const char* ms_caption;
    const char* ms_hint;
};
constexpr CTabInfo TABS[COUNTRYTAB_COUNT] = {
    {COUNTRYTAB_SQUAD, COUNTRYPAGE_SQUAD, 220, 451, "Squad Details", "View current squad"},
    {COUNTRYTAB_POOL, COUNTRYPAGE_POOL, 220 + TAB_STEP, 682, "Available Players Pool", "View available players"},
    {COUNTRYTAB_FIXTURES, COUNTRYPAGE_FIXTURES, 220 + 2 * TAB_STEP, -1, "Fixtures", "View matches"},
    {COUNTRYTAB_SELECTION, COUNTRYPAGE_TACTICS, 220 + 3 * TAB_STEP, 220, "Team Selection", "View team selection"},
    {COUNTRYTAB_CONTRACTS, COUNTRYPAGE_CONTRACTS, 220 + 4 * TAB_STEP, -1, "Central Contracts",
     "View centrally contracted players"},
};

// "Available Players Pool" needs more than a tab's width to keep clear of
// its ends; the Fixtures tab beside it, whose caption is short, gives up
// that much.
constexpr int POOL_TAB_EXTRA = 20;
int TabX(const CTabInfo& info) { return info.mi_x + (info.me_tab == COUNTRYTAB_FIXTURES ? POOL_TAB_EXTRA : 0); }
int TabWidth(const CTabInfo& info)
{
    if (info.me_tab == COUNTRYTAB_POOL)
        return TAB_WIDTH + POOL_TAB_EXTRA;
    if (info.me_tab == COUNTRYTAB_FIXTURES)
        return TAB_WIDTH - POOL_TAB_EXTRA;
    return TAB_WIDTH;
}

// The page's darkened boxes: three on the Tactics page, one on the others.
constexpr int TACTICS_BOXES[3][4] = {{207, 133, 558, 715}, {560, 133, 1019, 498}, {560, 500, 1019, 715}};
constexpr int PAGE_BOX[4] = {207, 150, 1019, 715};

constexpr int HEADER_CENTRE = 512;
constexpr int SIDE_NAME_Y = 15;
constexpr int COACH_NAME_Y = 50;
constexpr int SERIES_MATCH_Y = 55;
constexpr int SIDE_NAME_WIDTH = 660;
constexpr int COACH_NAME_WIDTH = 300;

void Show(CWidget* w, bool shown) { screenkit::ShowWidget(w, shown); }

bool IsPage(int32_t code)
{
    switch (code) {
    case COUNTRYPAGE_SQUAD:
    case COUNTRYPAGE_FIXTURES:
    case COUNTRYPAGE_POOL:
    case COUNTRYPAGE_CONTRACTS:
    case COUNTRYPAGE_TACTICS:
        return true;
    default:
        return false;
    }
}

bool SeriesMode() { return g_pCalendar && g_pCalendar->mi_mode == GAMEMODE_SERIES; }

// The pool and the Tactics page are the coach's own side's; asked for on
// another side they give way to its squad. Any other code stays as the
// caller named it (a code the page does not know shows the squad).
int32_t AllowedPage(int32_t code, const CCountry& side)
{
    if ((code == COUNTRYPAGE_POOL || code == COUNTRYPAGE_TACTICS) && !CountryPage_OwnSide(side))
        return COUNTRYPAGE_SQUAD;
    return code;
}

bool PlayerPage(int32_t page)
{
    return page == COUNTRYPAGE_SQUAD || page == COUNTRYPAGE_POOL || page == COUNTRYPAGE_TACTICS;
}

const char* PageTitle(int32_t page)
{
    switch (page) {
    case COUNTRYPAGE_POOL: return "Pool";
    case COUNTRYPAGE_TACTICS: return "Tactics";
    case COUNTRYPAGE_FIXTURES: return "Fixtures";
    default: return "Squad";
    }
}

// The day advance stands at its check of a user side's eleven.
bool DayWaitsForEleven()
{
    return g_pCalendar && g_pCalendar->mi_dayStep == DAYSTEP_CHECK_SELECTION;
}

// ------------------------------------------------------------ widgets

using screenkit::NewChoice;
using screenkit::NewHotSpot;
using screenkit::SelectRow;

CPopupMenu* NewMenu(int width)
{
    auto* menu = new CPopupMenu();
    menu->SetRect(1, 1, width, ROW_HEIGHT);
    menu->Close();
    return menu;
}

// Every widget of every page, listed on the panel in the order in which
// the panel draws them; ShowPage shows a page's own.
void CreateWidgets(const CCountry& side)
{
    CPanel& panel = g_countryPanel;
    const bool own = CountryPage_OwnSide(side);
    g_countryTitleBar = new CTitleBar();
    g_countryTitleBar->SetRect(TITLE_X, TITLE_Y, TITLE_WIDTH, TITLE_HEIGHT);
    g_countryTitleBar->mi_style = TITLE_MINOR;
    g_countryTitleBar->SetCaption("Squad");
    panel.AddWidget(g_countryTitleBar);

    // The two menus take a press on their rows before the row spots under
    // them do. The squad menu has rows for the coach's own side alone.
    g_countrySquadMenu = NewMenu(250);
    if (own) {
        g_countrySquadMenu->AddRow("Add to squad", 0);
        g_countrySquadMenu->AddRow("Remove from squad", 1);
        g_countrySquadMenu->AddRow("Cancel", 2);
    }
    panel.AddWidget(g_countrySquadMenu);
    g_countryRolesMenu = new CPopupMenu();
    CElevenPanel::FillRolesMenu(*g_countryRolesMenu);
    panel.AddWidget(g_countryRolesMenu);
    g_countryContractMenu = NewMenu(250);
    CountryScreen_FillContractMenu(side);
    panel.AddWidget(g_countryContractMenu);

    g_countryViewChoice = NewChoice(500, 124, 200, 26, "Basic", nullptr);
    CountryScreen_FillViewChoices();
    panel.AddWidget(g_countryViewChoice);
    g_countryColumnChoice = NewChoice(760, 124, 200, 26, nullptr, nullptr);
    panel.AddWidget(g_countryColumnChoice);
    g_countrySeasonChoice = NewChoice(800, 124, 150, 25, nullptr, nullptr);
    panel.AddWidget(g_countrySeasonChoice);

    for (CHotSpot*& row : g_countryRows) {
        row = NewHotSpot(ROW_SPOT_X, ROW_SPOT_TOP, SQUAD_ROW_WIDTH, ROW_SPOT_HEIGHT, nullptr);
        Show(row, false);
        panel.AddWidget(row);
    }
    // The coach's own profile, from the page of his calendar's side only.
    g_countryCoachSpot = NewHotSpot(382, 51, 260, 20, "Visit profile page");
    if (!g_pCalendar || g_pCalendar->mi_userTeamId != side.mi_id)
        g_countryCoachSpot->Disable();
    panel.AddWidget(g_countryCoachSpot);

    g_countryFilterWindow = new CWindow();
    g_countryFilterWindow->SetRect(212, 234, 600, 300);
    g_countryFilterWindow->SetCaption("Filter options");
    g_countryFilterWindow->m_drawCallback = CountryScreen_DrawFilterLabels;
    AddFilterWindowTicks(*g_countryFilterWindow, g_countryFilterTicks);
    g_countryFilterOk = NewButton(150, 220, 100, 30, "Ok");
    g_countryFilterWindow->AddChild(g_countryFilterOk);
    g_countryFilterWindow->Hide();
    panel.AddWidget(g_countryFilterWindow);

    g_countryTacticsChoice = NewChoice(210, 148, 170, 25, "Name and Form", nullptr);
    Show(g_countryTacticsChoice, false);
    panel.AddWidget(g_countryTacticsChoice);
    g_countryAutoSelectButton =
        NewButton(782, 173, 150, 20, "Auto Selection", "Get your assistant to select the team");
    Show(g_countryAutoSelectButton, false);
    panel.AddWidget(g_countryAutoSelectButton);

    for (const CTabInfo& info : TABS) {
        CButton* tab = NewButton(TabX(info), TAB_Y, TabWidth(info), TAB_HEIGHT, info.ms_caption, info.ms_hint);
        tab->mi_style = BUTTON_NAV;
        g_countryTabs[info.me_tab] = tab;
        panel.AddWidget(tab);
    }
    if (!side.mb_centralContracts)
        g_countryTabs[COUNTRYTAB_CONTRACTS]->Disable();

    // A side without a coach takes applications; one from the served coach
    // is not made twice.
    g_countryApplyButton = NewButton(900, 10, 110, 20, "Apply", "Apply for the job of coach");
    const CUserCoach* coach = ServedCoach();
    if (side.mi_coachId >= 1)
        Show(g_countryApplyButton, false);
    else if (coach && screenkit::HasApplied(side.mv_applicants, coach->m_coach.mi_id))
        g_countryApplyButton->Disable();
    panel.AddWidget(g_countryApplyButton);

    g_countryAutoSquadButton = NewButton(230, 650, 150, 20, "Auto select squad", "Selects a squad automatically");
    g_countryClearSquadButton = NewButton(450, 650, 200, 20, "Clear squad", "Clear the squad of all players");
    g_countryScrollBar = NewListBar(978, 120, 17, 550);
    g_countryList.SetBar(g_countryScrollBar);
    g_countryFiltersButton = NewButton(230, 650, 200, 20, "Filters");
    g_countryFindText = new CTextBox();
    g_countryFindText->SetRect(600, 650, 180, 30);
    g_countryFindText->SetCaption("");
    g_countryFindButton = NewButton(800, 650, 150, 20, "Find");
    for (CWidget* w : std::initializer_list<CWidget*>{g_countryAutoSquadButton, g_countryClearSquadButton,
                                                      g_countryScrollBar, g_countryFiltersButton, g_countryFindText,
                                                      g_countryFindButton}) {
        Show(w, false);
        panel.AddWidget(w);
    }
}

void DeleteWidgets()
{
    // A drag or an open roles menu ends with the page.
    if (g_countryRolesMenu)
        CountryScreen_EndTactics();
    g_countryPanel.RemoveAll();
    g_countryPanel.mv_widgets.shrink_to_fit();
    g_countryList.SetBar(nullptr);
    if (g_countryFilterWindow)
        g_countryFilterWindow->mv_children.clear();
    screenkit::DeleteWidget(g_countryFilterWindow);
    for (CTickBox*& tick : g_countryFilterTicks)
        screenkit::DeleteWidget(tick);
    screenkit::DeleteWidget(g_countryFilterOk);
    screenkit::DeleteWidget(g_countryTitleBar);
    for (CDropDown** choice :
         {&g_countryViewChoice, &g_countryTacticsChoice, &g_countryColumnChoice, &g_countrySeasonChoice}) {
        if (*choice)
            (*choice)->ClearRows();
        screenkit::DeleteWidget(*choice);
    }
    for (CPopupMenu** menu : {&g_countrySquadMenu, &g_countryRolesMenu, &g_countryContractMenu}) {
        if (*menu)
            (*menu)->ClearRows();
        screenkit::DeleteWidget(*menu);
    }
    for (CButton*& tab : g_countryTabs)
        screenkit::DeleteWidget(tab);
    for (CHotSpot*& row : g_countryRows)
        screenkit::DeleteWidget(row);
    screenkit::DeleteWidget(g_countryCoachSpot);
    for (CButton** button : {&g_countryFiltersButton, &g_countryFindButton, &g_countryApplyButton,
                             &g_countryAutoSquadButton, &g_countryClearSquadButton, &g_countryAutoSelectButton})
        screenkit::DeleteWidget(*button);
    screenkit::DeleteWidget(g_countryFindText);
    screenkit::DeleteWidget(g_countryScrollBar);
}

// ------------------------------------------------------------ Enter

bool IsNationalView(int32_t view)
{
    return view == LISTVIEW_BASIC || (view >= LISTVIEW_STATS_FIRST && view <= LISTVIEW_STATS_LAST)
           || view == LISTVIEW_AVAILABILITY || view == LISTVIEW_BATTING_SKILLS || view == LISTVIEW_BOWLING_SKILLS;
}

// The page, the views and the pool's settings as the served coach left
// them; on his first visit the squad in the basic view by the column
// choice's fourth row, on whatever page the caller named.
void RestoreCoachState(const CCountry& side)
{
    const CUserCoach* coach = ServedCoach();
    const bool visited = coach && coach->mb_nationalPageSaved;
    if (!visited) {
        g_countryColumnView = LISTVIEW_BASIC;
        SelectRow(g_countryViewChoice, FIRST_VIEW_ROW);
        CountryScreen_FillColumnChoices(g_countryColumnView);
        SelectRow(g_countryColumnChoice, FIRST_COLUMN_ROW);
    } else {
        const int32_t* state = coach->mi_nationalPageState;
        if (!(DayWaitsForEleven() && g_countryPageCode == COUNTRYPAGE_TACTICS))
            g_countryPageCode = state[COUNTRYSTATE_PAGE];
        // A saved game may hold anything: a view the page does not have
        // shows the basic one, a row the drop-down does not have its first.
        const int32_t view = state[COUNTRYSTATE_VIEW];
        g_countryColumnView = IsNationalView(view) ? view : LISTVIEW_BASIC;
        if (!SelectRow(g_countryViewChoice, state[COUNTRYSTATE_VIEW_ROW]))
            SelectRow(g_countryViewChoice, 0);
        CountryScreen_FillColumnChoices(g_countryColumnView);
        if (!SelectRow(g_countryColumnChoice, state[COUNTRYSTATE_COLUMN_ROW]))
            SelectRow(g_countryColumnChoice, 0);
        g_countryListSettings = coach->m_nationalListSettings;
        SetFilterWindowTicks(g_countryListSettings, g_countryFilterTicks);
        g_countryFindText->SetCaption(g_countryListSettings.ms_searchText.c_str());
    }
    g_countryPageCode = AllowedPage(g_countryPageCode, side);
    CountryScreen_RebuildPool();
}

// Every figure the statistics views and orders read, worked out afresh.
void RecomputeAverages(const std::vector<int32_t>& players)
{
    for (int32_t index : players)
        if (CPlayer* p = index >= 1 ? PlayerByIndex(index) : nullptr)
            p->RecomputeAverages();
}

// The central contracts of the first ten sides stand in batting order.
void OrderCentralContracts(CCountry& side)
{
    constexpr int32_t LAST_ORDERED_SIDE = 10;
    if (side.mi_id > LAST_ORDERED_SIDE)
        return;
    auto position = [](int32_t index) {
        const CPlayer* p = index >= 1 ? PlayerByIndex(index) : nullptr;
        return p ? p->mi_favouritePosition : 0;
    };
    std::stable_sort(side.mv_nationalSquad.begin(), side.mv_nationalSquad.end(),
                     [&](int32_t a, int32_t b) { return position(a) < position(b); });
}

// ------------------------------------------------------------ input

// A row of the Squad or Tactics page clicked opens its player: true when
// the page was left. The entry read is the one checked.
bool HandleListRows()
{
    const int first = g_countryList.First();
    for (int i = 0; i < COUNTRY_ROW_SPOTS; ++i) {
        if (!Clicked(g_countryRows[i]))
            continue;
        const size_t at = static_cast<size_t>(first) + static_cast<size_t>(i);
        if (at >= g_countryShownList.size() || g_countryShownList[at] < 1)
            continue;
        g_targetPlayerId = g_countryShownList[at];
        g_pGame->SwitchScreen(PLAYER_SCREEN);
        return true;
    }
    return false;
}

// A tab clicked turns the page; a player page shows its list in its own
// order (the column chosen, or on the Tactics page the Tactics order).
void HandleTabs()
{
    const int32_t page = CountryPage_Page();
    for (const CTabInfo& info : TABS) {
        if (!Clicked(g_countryTabs[info.me_tab]))
            continue;
        if (page == COUNTRYPAGE_TACTICS && info.mi_page != page)
            CountryScreen_EndTactics();
        g_countryPageCode = info.mi_page;
        if (PlayerPage(info.mi_page))
            CountryScreen_SortPlayers(info.mi_page, g_countryColumnView, CountryPage_Column());
        CountryPage_ShowPage();
        return;
    }
}

// "Apply": the served coach applies for the vacant post, once.
void Apply(CCountry& side)
{
    const CUserCoach* coach = ServedCoach();
    if (!coach)
        return;
    side.ReceiveJobApplication(coach->m_coach.mi_id);
    screenkit::ConfirmApplication(g_countryApplyButton);
}

// ------------------------------------------------------------ drawing

void DrawHeader(const CCountry& side)
{
    if (SeriesMode()) {
        const int played = g_seriesHomeWins + g_seriesAwayWins + g_seriesDraws + g_seriesTies + 1;
        const std::string match = g_seriesMatchCount > 1
                                      ? screenkit::Printed("Match %d of %d", played, g_seriesMatchCount)
                                      : std::string("One Off Match");
        DrawWidgetText(HEADER_CENTRE, SERIES_MATCH_Y, ALIGN_CENTRE, WHITE, TextFont(), match.c_str());
    } else if (g_pGame->mb_showDate && g_pCalendar) {
        DrawWidgetText(10, 10, ALIGN_LEFT, WHITE, TextFont(), FormatDate(g_pCalendar->m_date));
        DrawWidgetText(10, 30, ALIGN_LEFT, WHITE, TextFont(),
                       screenkit::Printed("Time %s", PageClockText()).c_str());
    }
    if (g_pCalendar && g_pCalendar->mi_userTeamId == side.mi_id)
        screenkit::DrawServedCoachName(HEADER_CENTRE, COACH_NAME_Y, COACH_NAME_WIDTH);
    DrawWidgetTextFitted(HEADER_CENTRE, SIDE_NAME_Y, ALIGN_CENTRE, WHITE, screenkit::TitleFont(), SIDE_NAME_WIDTH,
                         FieldText(side.ms_name).c_str());
}

// The tabs as the mode places them: in the series mode the team selection,
// the squad and the pool side by side, wider, and the others hidden.
void PlaceTabs(const CCountry& side)
{
    const bool series = SeriesMode();
    const bool own = CountryPage_OwnSide(side);
    for (const CTabInfo& info : TABS) {
        CButton* tab = g_countryTabs[info.me_tab];
        if (series) {
            if (info.mi_seriesX < 0) {
                Show(tab, false);
                continue;
            }
            tab->SetRect(info.mi_seriesX, TAB_Y, SERIES_TAB_WIDTH, TAB_HEIGHT);
        }
        bool usable = true;
        if (info.mi_page == COUNTRYPAGE_POOL || info.mi_page == COUNTRYPAGE_TACTICS)
            usable = own;
        else if (info.mi_page == COUNTRYPAGE_CONTRACTS)
            usable = side.mb_centralContracts != 0;
        Show(tab, usable);
        tab->mb_visible = 1;
    }
}

// The rows spots of a player page, `width` wide, one per row that has an
// entry of the list (18 at the most).
void PlaceRowSpots(size_t entries, int width)
{
    for (int i = 0; i < COUNTRY_ROW_SPOTS; ++i) {
        const int y = ROW_SPOT_TOP + COUNTRY_ROW_HEIGHT * i;
        g_countryRows[i]->SetRect(ROW_SPOT_X, y, width, ROW_SPOT_HEIGHT);
        Show(g_countryRows[i], static_cast<size_t>(i) < entries && y <= LAST_ROW_SPOT_Y);
    }
}

} // namespace countryscreen

CCountry* CountryPage_Side() { return g_countryPageId >= 1 ? FindCountry(g_countryPageId) : nullptr; }

bool CountryPage_OwnSide(const CCountry& side)
{
    const CUserCoach* coach = screenkit::ServedCoach();
    return coach && coach->m_coach.mi_countryId > 0 && coach->m_coach.mi_countryId == side.mi_id;
}

int32_t CountryPage_Page()
{
    return countryscreen::IsPage(g_countryPageCode) ? g_countryPageCode : COUNTRYPAGE_SQUAD;
}

int32_t CountryPage_Column()
{
    const int32_t id = g_countryColumnChoice ? g_countryColumnChoice->GetSelectedId() : NO_CHOICE;
    return id == NO_CHOICE ? NAME_COLUMN : id;
}

std::vector<int32_t>& CountryPage_ListOf(int32_t page)
{
    return page == COUNTRYPAGE_POOL ? g_countryPool : g_countrySquadList;
}

void CountryPage_ForShownRows(const std::function<void(int32_t player, const CPlayer& p, int y)>& row)
{
    const size_t first = static_cast<size_t>(g_countryList.First());
    for (int r = 0; r < COUNTRY_LIST_ROWS; ++r) {
        const size_t entry = first + static_cast<size_t>(r);
        if (entry >= g_countryShownList.size())
            return;
        const int32_t player = g_countryShownList[entry];
        if (const CPlayer* p = player >= 1 ? PlayerByIndex(player) : nullptr)
            row(player, *p, COUNTRY_FIRST_ROW_Y + COUNTRY_ROW_HEIGHT * r);
    }
}

void CountryPage_LayoutContracts(const CCountry& side)
{
    using namespace countryscreen;
    if (!g_countryScrollBar)
        return;
    g_countryScrollBar->SetRect(TABLE_BAR_X, BAR_Y, BAR_WIDTH, BAR_HEIGHT);
    g_countryList.SetRows(static_cast<int>(side.mv_nationalSquad.size()), COUNTRY_LIST_ROWS + 1, COUNTRY_LIST_ROWS);
    PlaceRowSpots(side.mv_nationalSquad.size(), SQUAD_ROW_WIDTH);
}

void CountryPage_ShowPage()
{
    using namespace countryscreen;
    if (!g_pGame || g_pGame->mi_currentScreen != COUNTRY_SCREEN || !g_countryTitleBar)
        return;
    const CCountry* side = CountryPage_Side();
    if (!side)
        return;
    g_countryPageCode = AllowedPage(g_countryPageCode, *side);
    const int32_t page = CountryPage_Page();
    const bool own = CountryPage_OwnSide(*side);
    PlaceTabs(*side);

    for (CWidget* w : std::initializer_list<CWidget*>{
             g_countryFiltersButton, g_countryFindButton, g_countryFindText, g_countryAutoSquadButton,
             g_countryClearSquadButton, g_countryViewChoice, g_countryColumnChoice, g_countrySeasonChoice,
             g_countryTacticsChoice, g_countryAutoSelectButton})
        Show(w, false);
    for (CHotSpot* row : g_countryRows)
        Show(row, false);
    g_countryScrollBar->SetRect(990, 210, 17, 400);
    // Each layout starts the list at its top.
    g_countryScrollBar->mi_value = 0;

    g_countryTitleBar->SetCaption(PageTitle(page));
    switch (page) {
    case COUNTRYPAGE_CONTRACTS: {
        // The nation by its name: its short code reads as an abbreviation
        // in a sentence ("directly to the ENG").
        g_countryTitleBar->SetCaption(screenkit::Printed("Central Contracts - up to %s may be contracted "
                                                         "directly to %s",
                                                         CountText(side->mi_squadSizeLimit, "player", "players").c_str(),
                                                         FieldText(side->ms_name).c_str())
                                          .c_str());
        CountryPage_LayoutContracts(*side);
        break;
    }
    case COUNTRYPAGE_FIXTURES:
        CountryScreen_LayoutFixtures();
        break;
    default: {
        const bool tactics = page == COUNTRYPAGE_TACTICS;
        const std::vector<int32_t>& list = CountryPage_ListOf(page);
        Show(g_countryTacticsChoice, tactics);
        Show(g_countryAutoSelectButton, tactics);
        Show(g_countryViewChoice, !tactics);
        Show(g_countryColumnChoice, !tactics);
        Show(g_countryAutoSquadButton, page == COUNTRYPAGE_SQUAD && own);
        Show(g_countryClearSquadButton, page == COUNTRYPAGE_SQUAD && own);
        for (CWidget* w : std::initializer_list<CWidget*>{g_countryFindText, g_countryFindButton,
                                                          g_countryFiltersButton})
            Show(w, page == COUNTRYPAGE_POOL);
        // The automatic squad and the clearing wait while the list is named.
        if (page == COUNTRYPAGE_SQUAD && own && CountryPage_ListLocked(*side, g_countrySquadType)) {
            g_countryAutoSquadButton->Disable();
            g_countryClearSquadButton->Disable();
        }
        g_countryScrollBar->SetRect(tactics ? TACTICS_BAR_X : TABLE_BAR_X, BAR_Y, BAR_WIDTH, BAR_HEIGHT);
        g_countryList.SetRows(static_cast<int>(list.size()), COUNTRY_LIST_ROWS + 1, COUNTRY_LIST_ROWS);
        PlaceRowSpots(list.size(), tactics ? TACTICS_ROW_WIDTH : SQUAD_ROW_WIDTH);
        break;
    }
    }
}

void CountryScreen_Enter()
{
    using namespace countryscreen;
    // Entered again without leaving: the first set goes.
    DeleteWidgets();
    if (!g_pGame)
        return;
    CCountry* side = CountryPage_Side();
    if (!side) {
        // No side to show: the home page instead.
        screenkit::LeaveForHomePage();
        return;
    }
    g_countrySquadType = side->mi_squadType;
    CreateWidgets(*side);
    CountryScreen_FillSeasonChoices();
    CountryScreen_BuildFixtureRows(g_pCalendar ? g_pCalendar->m_date.mi_seasonId : 0);
    g_pGame->mb_showDate = 1;

    CountryScreen_RebuildSquadList();
    RestoreCoachState(*side);
    RecomputeAverages(g_countryPool);
    RecomputeAverages(g_countrySquadList);
    const int32_t page = CountryPage_Page();
    CountryScreen_FillTacticsChoice();
    CountryScreen_SortPlayers(page, g_countryColumnView, CountryPage_Column());
    g_countryShownList = CountryPage_ListOf(page);
    CountryPage_ShowPage();

    const CUserCoach* coach = ServedCoach();
    g_countryNextFixture = coach && coach->m_coach.mi_countryId > 0
                               ? screenkit::NextFixtureIndex(0, coach->m_coach.mi_countryId)
                               : -1;
    // The pool opens where the coach left it, when it still reaches there.
    if (coach && coach->mb_nationalPageSaved && page == COUNTRYPAGE_POOL)
        g_countryList.Follow(coach->mi_nationalPageState[COUNTRYSTATE_SCROLL]);
    OrderCentralContracts(*side);

    if (SeriesMode())
        HideShellControlsExceptContinue();
}

void CountryScreen_Draw()
{
    using namespace countryscreen;
    if (!g_pSystem || !g_pGame)
        return;
    DrawWidgetSprite(&g_pGame->m_background, 0, 0);
    const int32_t page = CountryPage_Page();
    if (page == COUNTRYPAGE_TACTICS) {
        for (const auto& box : TACTICS_BOXES)
            DimWidgetRect(box[0], box[1], box[2], box[3]);
    } else {
        DimWidgetRect(PAGE_BOX[0], PAGE_BOX[1], PAGE_BOX[2], PAGE_BOX[3]);
    }
    DrawPageFrameImages();
    if (const CCountry* side = CountryPage_Side(); side && g_countryTitleBar) {
        DrawHeader(*side);
        switch (page) {
        case COUNTRYPAGE_SQUAD:
        case COUNTRYPAGE_POOL:
            CountryScreen_DrawTable(*side);
            CountryScreen_DrawSquadStatus(*side);
            break;
        case COUNTRYPAGE_TACTICS: CountryScreen_DrawTactics(*side); break;
        case COUNTRYPAGE_FIXTURES: CountryScreen_DrawFixtures(*side); break;
        case COUNTRYPAGE_CONTRACTS: CountryScreen_DrawContracts(*side); break;
        default: break;
        }
    }
    g_countryPanel.Draw();
    if (page == COUNTRYPAGE_TACTICS)
        CountryScreen_DrawDragged();
}

void CountryScreen_HandleInput()
{
    using namespace countryscreen;
    if (!g_pGame || g_pGame->mi_currentScreen != COUNTRY_SCREEN || !g_countryTitleBar)
        return;
    CCountry* side = CountryPage_Side();
    if (!side)
        return;
    // Every step that leaves the page ends the tick: the widgets are gone.
    if (CountryPage_Page() == COUNTRYPAGE_TACTICS && CountryScreen_TacticsRelease(*side))
        return;
    CountryScreen_TablesInput();
    if (Clicked(g_countryApplyButton)) {
        Apply(*side);
        return;
    }
    if (Clicked(g_countryCoachSpot)) {
        if (const CUserCoach* coach = ServedCoach()) {
            g_targetStaffId = coach->m_coach.mi_id;
            g_pGame->SwitchScreen(STAFF_SCREEN);
            return;
        }
    }
    // The filter window holds the page while it is open.
    if (g_countryFilterWindow->mb_visible == 1)
        return;
    if (g_pSystem)
        g_countryList.Wheel(g_pSystem->m_input.Wheel());
    const int32_t page = CountryPage_Page();
    if ((page == COUNTRYPAGE_SQUAD || page == COUNTRYPAGE_POOL || page == COUNTRYPAGE_TACTICS) && HandleListRows())
        return;
    switch (page) {
    case COUNTRYPAGE_SQUAD:
    case COUNTRYPAGE_POOL:
        CountryScreen_SquadMenuInput(*side);
        if (Clicked(g_countryAutoSquadButton))
            CountryScreen_AutoSelectSquad(*side);
        if (Clicked(g_countryClearSquadButton))
            CountryScreen_ClearSquad(*side);
        break;
    case COUNTRYPAGE_TACTICS:
        CountryScreen_TacticsInput(*side);
        if (CountryScreen_TacticsPress(*side))
            return;
        if (Clicked(g_countryAutoSelectButton))
            CountryScreen_AutoSelection(*side);
        break;
    case COUNTRYPAGE_FIXTURES:
        if (CountryScreen_FixturesInput())
            return;
        break;
    case COUNTRYPAGE_CONTRACTS:
        if (CountryScreen_ContractsInput(*side))
            return;
        break;
    default:
        break;
    }
    HandleTabs();
    Show(g_countryAutoSelectButton, CountryPage_Page() == COUNTRYPAGE_TACTICS);
}

void CountryScreen_Leave()
{
    using namespace countryscreen;
    // The coach finds the page as he leaves it.
    if (g_countryTitleBar) {
        if (CUserCoach* coach = ServedCoach()) {
            coach->mb_nationalPageSaved = 1;
            int32_t* state = coach->mi_nationalPageState;
            state[COUNTRYSTATE_PAGE] = g_countryPageCode;
            state[COUNTRYSTATE_VIEW] = g_countryColumnView;
            state[COUNTRYSTATE_SCROLL] = g_countryList.First();
            state[COUNTRYSTATE_VIEW_ROW] = g_countryViewChoice->mi_selected;
            state[COUNTRYSTATE_COLUMN_ROW] = g_countryColumnChoice->mi_selected;
            coach->m_nationalListSettings = g_countryListSettings;
        }
    }
    DeleteWidgets();
    for (std::vector<int32_t>* list : {&g_countryPool, &g_countryShownList, &g_countrySquadList}) {
        list->clear();
        list->shrink_to_fit();
    }
    g_countryFixtureRows.clear();
    g_countryFixtureRows.shrink_to_fit();
    g_countryList.SetRows(0);
}
