#include "screens/office/TeamPage.h"

#include "career/ScreenIds.h"
#include "career/ShellHooks.h"
#include "screens/shared/PlayerOrders.h"
#include "screens/shared/ElevenPanel.h"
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
#include "shell/gui/TitleBar.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

int32_t g_teamView = LISTVIEW_BASIC;
int32_t g_teamTacticsOrder = 201;
int32_t g_teamSavedScroll = -1;
std::vector<int32_t> g_teamSquadList;
CScrolledList g_teamList(TEAM_LIST_ROWS + 1, TEAM_LIST_ROWS);
int32_t g_teamNextFixture = -1;
CWageBudget g_teamWageBudget;
int32_t g_teamPopupSlot = -1;

CPanel g_teamPagePanel;
CTitleBar* g_teamTitleBar = nullptr;
CPopupMenu* g_teamRolesMenu = nullptr;
CDropDown* g_teamOrderChoice = nullptr;
CHotSpot* g_teamRows[TEAM_ROW_SPOTS] = {};
CHotSpot* g_teamProfileSpot = nullptr;
CHotSpot* g_teamCoachSpot = nullptr;
CDropDown* g_teamViewChoice = nullptr;
CDropDown* g_teamSortChoice = nullptr;
CButton* g_teamTabs[TEAMTAB_COUNT] = {};
CButton* g_teamAutoSelectButton = nullptr;
CButton* g_teamApplyButton = nullptr;
CScrollBar* g_teamScrollBar = nullptr;
CDropDown* g_teamFixturesSeason = nullptr;
CDropDown* g_teamTransfersSeason = nullptr;
CDropDown* g_teamPitchChoices[TEAMPITCH_COUNT] = {};
CScrollBar* g_teamMovesInBar = nullptr;
CScrollBar* g_teamMovesOutBar = nullptr;

// The page's own parts, in a namespace of their own: the office screens are
// compiled together in batches.
namespace teampage_impl {

using screenkit::Clicked;
using screenkit::FieldText;
using screenkit::ServedCoach;
using screenkit::TextFont;

// The squad's first sort row, "Name", in every view.
constexpr int32_t SORT_BY_NAME = 1;

// Where the widgets stand.
constexpr int TITLE_X = 205;
constexpr int TITLE_Y = 125;
constexpr int TITLE_WIDTH = 816;
constexpr int TITLE_HEIGHT = 25;
constexpr int TAB_Y = 81;
constexpr int TAB_WIDTH = 120;
constexpr int TAB_HEIGHT = 33;
constexpr int ROW_SPOT_X = 208;
constexpr int ROW_SPOT_TOP = TEAM_FIRST_ROW_Y - 2;
constexpr int ROW_SPOT_HEIGHT = TEAM_ROW_HEIGHT - 1;
constexpr int SELECTION_ROW_WIDTH = 303;
constexpr int SQUAD_ROW_WIDTH = 760;
constexpr int SELECTION_BAR_X = 512;
constexpr int SQUAD_BAR_X = 980;
constexpr int BAR_WIDTH = 30;
constexpr int BAR_HEIGHT = 440;
// The season choices of the fixtures and transfers pages, the pitch choices
// of the general information page, and the transfers page's two bars.
constexpr int SEASON_CHOICE_X = 800;
constexpr int SEASON_CHOICE_WIDTH = 150;
constexpr int PITCH_CHOICE_X = 700;
constexpr int PITCH_CHOICE_TOP = 220;
constexpr int PITCH_CHOICE_STEP = 20;
constexpr int PITCH_CHOICE_WIDTH = 200;
constexpr int MOVES_BAR_X = 990;
constexpr int MOVES_IN_BAR_Y = 200;
constexpr int MOVES_OUT_BAR_Y = 440;
constexpr int MOVES_BAR_WIDTH = 17;
constexpr int MOVES_BAR_HEIGHT = 200;

// The header: the club's name over the served coach's, beside the badge.
constexpr int HEADER_CENTRE = 512;
constexpr int CLUB_NAME_Y = 15;
constexpr int COACH_NAME_Y = 50;
constexpr int CLUB_NAME_WIDTH = 760;
constexpr int COACH_NAME_WIDTH = 300;
constexpr int BADGE_X = 924;
constexpr int BADGE_Y = 10;
constexpr int BADGE_SIZE = 64;
// "Apply" stands in the header left of the badge, which it would otherwise
// cover; the club's name keeps clear of it.
constexpr int APPLY_X = 810;
constexpr int APPLY_WIDTH = 110;
constexpr int CLUB_NAME_BESIDE_APPLY = 2 * (APPLY_X - HEADER_CENTRE) - 20;

struct CTabInfo {
    TeamTab me_tab;
    int32_t mi_page;
    const char* ms_caption;
    const char* ms_hint;
};
constexpr CTabInfo TABS[TEAMTAB_COUNT] = {
    {TEAMTAB_SQUAD, TEAMPAGE_SQUAD, "Squad", "View current squad"},
    {TEAMTAB_FIXTURES, TEAMPAGE_FIXTURES, "Fixtures", "View this season's matches"},
    {TEAMTAB_SELECTION, TEAMPAGE_SELECTION, "Team Selection", "View team selection"},
    {TEAMTAB_FINANCES, TEAMPAGE_FINANCES, "Finances", "View financial statements"},
    {TEAMTAB_TRANSFERS, TEAMPAGE_TRANSFERS, "Transfers", "View transfers involving this team"},
    {TEAMTAB_GENERAL, TEAMPAGE_GENERAL, "General Info", "View background information"},
};

// The scroll value the page last saw: a different one was set by the user
// with the bar.
int g_seenFirstRow = 0;

void Show(CWidget* w, bool shown) { screenkit::ShowWidget(w, shown); }

bool IsPage(int32_t code)
{
    switch (code) {
    case TEAMPAGE_SQUAD:
    case TEAMPAGE_FIXTURES:
    case TEAMPAGE_FINANCES:
    case TEAMPAGE_GENERAL:
    case TEAMPAGE_TRANSFERS:
    case TEAMPAGE_SELECTION:
        return true;
    default:
        return false;
    }
}

// The squad views of the club page.
bool IsClubView(int32_t view)
{
    return view == LISTVIEW_BASIC || (view >= LISTVIEW_STATS_FIRST && view <= LISTVIEW_STATS_LAST)
           || (view >= LISTVIEW_CONTRACT && view <= LISTVIEW_BOWLING_SKILLS);
}

// The selection and the finances asked for on a club the served coach does
// not coach give way to its squad (their tabs are his alone).
int32_t AllowedPage(int32_t code, const CTeam& club)
{
    if ((code == TEAMPAGE_SELECTION || code == TEAMPAGE_FINANCES) && !TeamPage_CoachedByUser(club))
        return TEAMPAGE_SQUAD;
    return code;
}

// The page shown: the squad for a code the page does not know (the 0 of a
// plain visit).
int32_t Page() { return IsPage(g_teamPageCode) ? g_teamPageCode : TEAMPAGE_SQUAD; }

bool ListPage(int32_t page) { return page == TEAMPAGE_SQUAD || page == TEAMPAGE_SELECTION; }

const char* PageTitle(int32_t page)
{
    switch (page) {
    case TEAMPAGE_SELECTION:
        return "Tactics";
    case TEAMPAGE_FIXTURES:
        return "Fixtures";
    case TEAMPAGE_FINANCES:
        return "Finances";
    case TEAMPAGE_GENERAL:
        return "General Information";
    case TEAMPAGE_TRANSFERS:
        return "Transfers";
    default:
        return "Squad";
    }
}

// The day advance stands at its check of this club's eleven: the selection
// page it opened is what the coach is to see.
bool DayWaitsForEleven(const CTeam& club)
{
    return g_pCalendar && g_pCalendar->mi_dayStep == DAYSTEP_CHECK_SELECTION && !g_userSidesToday.empty()
           && g_userSidesToday.front() == club.mi_id;
}

// ------------------------------------------------------------ widgets

using screenkit::NewChoice;
using screenkit::NewHotSpot;
using screenkit::SelectRow;

// Every widget of every page, listed on the panel in the order in which
// the panel routes the input and draws them; ShowPage shows a page's own.
void CreateWidgets(const CTeam& club)
{
    CPanel& panel = g_teamPagePanel;
    g_teamTitleBar = new CTitleBar();
    g_teamTitleBar->SetRect(TITLE_X, TITLE_Y, TITLE_WIDTH, TITLE_HEIGHT);
    g_teamTitleBar->mi_style = TITLE_MINOR;
    panel.AddWidget(g_teamTitleBar);

    g_teamRolesMenu = new CPopupMenu();
    CElevenPanel::FillRolesMenu(*g_teamRolesMenu);
    panel.AddWidget(g_teamRolesMenu);

    g_teamOrderChoice = NewChoice(210, 148, 170, DROPDOWN_CLOSED_HEIGHT, "Name and Form", nullptr);
    Show(g_teamOrderChoice, false);
    panel.AddWidget(g_teamOrderChoice);

    for (CHotSpot*& row : g_teamRows) {
        row = NewHotSpot(ROW_SPOT_X, ROW_SPOT_TOP, SQUAD_ROW_WIDTH, ROW_SPOT_HEIGHT, nullptr);
        Show(row, false);
        panel.AddWidget(row);
    }

    // The coach's own profile, from his own club's page only.
    g_teamProfileSpot = NewHotSpot(382, 51, 260, 20, "Visit profile page");
    if (!g_pCalendar || g_pCalendar->mi_userTeamId != club.mi_id)
        g_teamProfileSpot->Disable();
    panel.AddWidget(g_teamProfileSpot);

    g_teamCoachSpot = NewHotSpot(300, 220, 300, 19, nullptr);
    Show(g_teamCoachSpot, false);
    panel.AddWidget(g_teamCoachSpot);

    g_teamViewChoice = NewChoice(500, 123, 200, 26, "Basic", "Select data to view");
    TeamScreen_FillViewChoices();
    panel.AddWidget(g_teamViewChoice);
    g_teamSortChoice = NewChoice(760, 123, 200, 26, nullptr, "Sort players by");
    panel.AddWidget(g_teamSortChoice);
    for (CDropDown** season : {&g_teamFixturesSeason, &g_teamTransfersSeason}) {
        *season = NewChoice(SEASON_CHOICE_X, TITLE_Y - 2, SEASON_CHOICE_WIDTH, DROPDOWN_CLOSED_HEIGHT, nullptr,
                            "Select season");
        Show(*season, false);
        panel.AddWidget(*season);
    }

    for (const CTabInfo& info : TABS) {
        CButton* tab = NewButton(220 + TAB_WIDTH * info.me_tab, TAB_Y, TAB_WIDTH, TAB_HEIGHT, info.ms_caption,
                                 info.ms_hint);
        tab->mi_style = BUTTON_NAV;
        g_teamTabs[info.me_tab] = tab;
    }
    g_teamTabs[TEAMTAB_SELECTION]->Disable();
    g_teamAutoSelectButton =
        NewButton(782, 173, 150, 20, "Auto Selection", "Ask your assistant to select the team");
    Show(g_teamAutoSelectButton, false);
    for (TeamTab t : {TEAMTAB_SQUAD, TEAMTAB_FIXTURES, TEAMTAB_SELECTION})
        panel.AddWidget(g_teamTabs[t]);
    panel.AddWidget(g_teamAutoSelectButton);
    for (TeamTab t : {TEAMTAB_FINANCES, TEAMTAB_TRANSFERS, TEAMTAB_GENERAL})
        panel.AddWidget(g_teamTabs[t]);

    // A club without a coach takes applications; one from the served coach
    // is not made twice.
    g_teamApplyButton = NewButton(APPLY_X, 10, APPLY_WIDTH, 20, "Apply", "Apply for the job of coach");
    const CUserCoach* coach = ServedCoach();
    if (club.mi_coachId >= 1)
        Show(g_teamApplyButton, false);
    else if (coach && screenkit::HasApplied(club.mv_coachMarket, coach->m_coach.mi_id))
        g_teamApplyButton->Disable();
    panel.AddWidget(g_teamApplyButton);

    // The home pitch, tailored by a human-managed club's coach.
    for (int k = 0; k < TEAMPITCH_COUNT; ++k) {
        g_teamPitchChoices[k] = NewChoice(PITCH_CHOICE_X, PITCH_CHOICE_TOP + PITCH_CHOICE_STEP * k, PITCH_CHOICE_WIDTH,
                                          DROPDOWN_CLOSED_HEIGHT, nullptr, nullptr);
        panel.AddWidget(g_teamPitchChoices[k]);
    }
    TeamScreen_FillPitchChoices(club);

    g_teamScrollBar = NewListBar(SQUAD_BAR_X, TEAM_FIRST_ROW_Y, BAR_WIDTH, BAR_HEIGHT);
    panel.AddWidget(g_teamScrollBar);
    g_teamList.SetBar(g_teamScrollBar);
    g_teamMovesInBar = NewListBar(MOVES_BAR_X, MOVES_IN_BAR_Y, MOVES_BAR_WIDTH, MOVES_BAR_HEIGHT);
    g_teamMovesOutBar = NewListBar(MOVES_BAR_X, MOVES_OUT_BAR_Y, MOVES_BAR_WIDTH, MOVES_BAR_HEIGHT);
    for (CScrollBar* bar : {g_teamMovesInBar, g_teamMovesOutBar}) {
        Show(bar, false);
        panel.AddWidget(bar);
    }
    g_teamMovesInList.SetBar(g_teamMovesInBar);
    g_teamMovesOutList.SetBar(g_teamMovesOutBar);
}

void DeleteWidgets()
{
    // A drag or an open roles menu ends with the page.
    if (g_teamRolesMenu)
        TeamScreen_EndSelection();
    g_teamPagePanel.RemoveAll();
    g_teamPagePanel.mv_widgets.shrink_to_fit();
    for (CScrolledList* list : {&g_teamList, &g_teamFixtureList, &g_teamMovesInList, &g_teamMovesOutList})
        list->SetBar(nullptr);
    screenkit::DeleteWidget(g_teamTitleBar);
    if (g_teamRolesMenu)
        g_teamRolesMenu->ClearRows();
    screenkit::DeleteWidget(g_teamRolesMenu);
    for (CDropDown** choice : {&g_teamOrderChoice, &g_teamViewChoice, &g_teamSortChoice, &g_teamFixturesSeason,
                               &g_teamTransfersSeason, &g_teamPitchChoices[TEAMPITCH_BOUNCE],
                               &g_teamPitchChoices[TEAMPITCH_TURN], &g_teamPitchChoices[TEAMPITCH_CHANGE_RATE]}) {
        if (*choice)
            (*choice)->ClearRows();
        screenkit::DeleteWidget(*choice);
    }
    for (CHotSpot*& row : g_teamRows)
        screenkit::DeleteWidget(row);
    screenkit::DeleteWidget(g_teamProfileSpot);
    screenkit::DeleteWidget(g_teamCoachSpot);
    for (CButton*& tab : g_teamTabs)
        screenkit::DeleteWidget(tab);
    screenkit::DeleteWidget(g_teamAutoSelectButton);
    screenkit::DeleteWidget(g_teamApplyButton);
    screenkit::DeleteWidget(g_teamScrollBar);
    screenkit::DeleteWidget(g_teamMovesInBar);
    screenkit::DeleteWidget(g_teamMovesOutBar);
}

// ------------------------------------------------------------ Enter

// The squad in slot order, each player's averages worked out afresh for
// the statistics views.
void BuildSquadList(const CTeam& club)
{
    g_teamSquadList.clear();
    for (int32_t index : club.mi_squad) {
        CPlayer* p = index >= 1 ? PlayerByIndex(index) : nullptr;
        if (!p)
            continue;
        p->RecomputeAverages();
        g_teamSquadList.push_back(index);
    }
    g_teamList.SetRows(static_cast<int>(g_teamSquadList.size()));
}

// The page, the view and the squad's order as the served coach left them
// earlier today; on his first visit the squad by name in the basic view,
// on whatever page the caller named. While the day waits for this club's
// eleven, the selection page it opened stays.
void RestoreCoachState(const CTeam& club)
{
    const CUserCoach* coach = ServedCoach();
    if (!coach || !coach->mb_teamPageSaved) {
        g_teamView = LISTVIEW_BASIC;
        TeamScreen_FillSortChoices(g_teamView);
        TeamScreen_SortPlayers(g_teamView, SORT_BY_NAME);
        return;
    }
    const int32_t* state = coach->mi_teamPageState;
    if (!(DayWaitsForEleven(club) && g_teamPageCode == TEAMPAGE_SELECTION))
        g_teamPageCode = state[0];
    // The page is settled before the list is sorted: the selection's order
    // is for the club's own coach only.
    g_teamPageCode = AllowedPage(g_teamPageCode, club);
    // A saved game may hold anything: a view the page does not have shows
    // the basic one, a row the drop-down does not have its first row.
    const bool knownView = IsClubView(state[3]);
    g_teamView = knownView ? state[3] : LISTVIEW_BASIC;
    if (!knownView || !SelectRow(g_teamViewChoice, state[1]))
        SelectRow(g_teamViewChoice, 0);
    TeamScreen_FillSortChoices(g_teamView);
    if (!SelectRow(g_teamSortChoice, state[2]))
        SelectRow(g_teamSortChoice, 0);
    TeamScreen_SortPlayers(g_teamView, g_teamSortChoice ? g_teamSortChoice->GetSelectedId() : SORT_BY_NAME);
}

// ------------------------------------------------------------ input

// The wheel moves the list the page shows (the transfers page's lists
// move by their bars only). The squad list's first row as the wheel or the
// bar left it is kept for the next layout.
void FollowListScroll()
{
    const CScrollBar* bar = g_teamScrollBar;
    if (!bar || bar->mb_visible != 1 || bar->mb_disabled)
        return;
    const int32_t wheel = g_pSystem ? g_pSystem->m_input.Wheel() : 0;
    if (Page() == TEAMPAGE_FIXTURES) {
        g_teamFixtureList.Wheel(wheel);
        return;
    }
    if (!ListPage(Page()))
        return;
    g_teamList.Wheel(wheel);
    const int first = g_teamList.First();
    if (first != g_seenFirstRow) {
        g_seenFirstRow = first;
        g_teamSavedScroll = first;
    }
}

// The sort the squad page's choice names in its caption: its chosen row,
// or "Name" when the caption no longer shows that row (a new view refills
// the choice under "Name").
int32_t CaptionedSort()
{
    const CDropDown* choice = g_teamSortChoice;
    const int32_t id = choice ? choice->GetSelectedId() : NO_CHOICE;
    if (id == NO_CHOICE
        || std::strcmp(choice->mv_rows[static_cast<size_t>(choice->mi_selected)].ms_text, choice->ms_caption) != 0)
        return SORT_BY_NAME;
    return id;
}

// A tab clicked turns the page. The squad page and the selection page share
// the list, each in its own order: turning from one to the other puts the
// list in the order the new page's choice names.
void HandleTabs()
{
    for (const CTabInfo& info : TABS) {
        if (!Clicked(g_teamTabs[info.me_tab]))
            continue;
        const bool turned = Page() != info.mi_page;
        if (turned)
            TeamScreen_EndSelection();
        g_teamPageCode = info.mi_page;
        if (turned && ListPage(info.mi_page))
            TeamScreen_SortPlayers(g_teamView, CaptionedSort());
        TeamPage_ShowPage();
    }
}

// A list row clicked opens its player: true when the page was left.
bool HandleListRows()
{
    const int first = g_teamList.First();
    for (int i = 0; i < TEAM_LIST_ROWS; ++i) {
        if (!Clicked(g_teamRows[i]))
            continue;
        const size_t at = static_cast<size_t>(first + i);
        if (at >= g_teamSquadList.size() || g_teamSquadList[at] < 1)
            continue;
        g_targetPlayerId = g_teamSquadList[at];
        g_pGame->SwitchScreen(PLAYER_SCREEN);
        return true;
    }
    return false;
}

// "Apply": the served coach applies for the vacant post, once.
void Apply(CTeam& club)
{
    const CUserCoach* coach = ServedCoach();
    if (!coach)
        return;
    club.ReceiveJobApplication(coach->m_coach.mi_id);
    screenkit::ConfirmApplication(g_teamApplyButton);
}

// ------------------------------------------------------------ drawing

void DrawHeader(const CTeam& club)
{
    DrawTeamBadge(club.mi_id, 0, BADGE_X, BADGE_Y, BADGE_SIZE, BADGE_SIZE);
    if (g_pGame->mb_showDate && g_pCalendar) {
        DrawWidgetText(10, 10, ALIGN_LEFT, WHITE, TextFont(), FormatDate(g_pCalendar->m_date));
        DrawWidgetText(10, 30, ALIGN_LEFT, WHITE, TextFont(), PageClockText());
    }
    if (g_pCalendar && g_pCalendar->mi_userTeamId == club.mi_id)
        screenkit::DrawServedCoachName(HEADER_CENTRE, COACH_NAME_Y, COACH_NAME_WIDTH);
    const bool applying = g_teamApplyButton && g_teamApplyButton->mb_visible;
    DrawWidgetTextFitted(HEADER_CENTRE, CLUB_NAME_Y, ALIGN_CENTRE, WHITE, screenkit::TitleFont(),
                         applying ? CLUB_NAME_BESIDE_APPLY : CLUB_NAME_WIDTH, FieldText(club.ms_name).c_str());
}

} // namespace teampage_impl

CTeam* TeamPage_Club() { return g_teamPageId >= 1 ? FindTeam(g_teamPageId) : nullptr; }

bool TeamPage_CoachedByUser(const CTeam& club)
{
    const CUserCoach* coach = screenkit::ServedCoach();
    return coach && club.mi_coachId > 0 && coach->m_coach.mi_id == club.mi_coachId;
}

int32_t TeamPage_NextFixtureGround(int32_t clubId)
{
    const CFixture* next = screenkit::NextFixture(clubId, 0);
    return next ? screenkit::FixtureGroundId(*next) : 0;
}

void TeamPage_ShowPage()
{
    using namespace teampage_impl;
    if (!g_pGame || g_pGame->mi_currentScreen != TEAM_SCREEN || !g_teamTitleBar)
        return;
    const CTeam* club = TeamPage_Club();
    if (!club)
        return;
    const bool ownClub = TeamPage_CoachedByUser(*club);
    g_teamPageCode = AllowedPage(g_teamPageCode, *club);
    const int32_t page = Page();

    // Every tab shows; the selection and the finances take clicks only from
    // the club's coach.
    for (const CTabInfo& info : TABS) {
        CButton* tab = g_teamTabs[info.me_tab];
        const bool usable = ownClub || (info.mi_page != TEAMPAGE_SELECTION && info.mi_page != TEAMPAGE_FINANCES);
        Show(tab, usable);
        tab->mb_visible = 1;
    }

    // Everything that belongs to one page goes first. The list bar serves
    // the squad on the squad pages and the fixtures on theirs.
    for (CWidget* w : std::initializer_list<CWidget*>{
             g_teamViewChoice, g_teamSortChoice, g_teamOrderChoice, g_teamAutoSelectButton, g_teamCoachSpot,
             g_teamFixturesSeason, g_teamTransfersSeason, g_teamMovesInBar, g_teamMovesOutBar})
        Show(w, false);
    for (CDropDown* choice : g_teamPitchChoices)
        Show(choice, false);
    for (CHotSpot* row : g_teamRows)
        Show(row, false);
    g_teamList.SetBar(nullptr);
    g_teamFixtureList.SetBar(nullptr);
    Show(g_teamScrollBar, false);

    g_teamTitleBar->SetCaption(PageTitle(page));
    if (ListPage(page)) {
        const bool selection = page == TEAMPAGE_SELECTION;
        Show(g_teamViewChoice, !selection);
        Show(g_teamSortChoice, !selection);
        Show(g_teamOrderChoice, selection);
        Show(g_teamAutoSelectButton, selection);
        g_teamScrollBar->SetRect(selection ? SELECTION_BAR_X : SQUAD_BAR_X, TEAM_FIRST_ROW_Y, BAR_WIDTH, BAR_HEIGHT);
        // The list starts at its top unless the kept value fits it.
        g_teamScrollBar->mi_value = 0;
        g_teamList.SetBar(g_teamScrollBar);
        // Counting the rows shows the bar with its range when the list
        // scrolls and holds its value inside it.
        g_teamList.SetRows(static_cast<int>(g_teamSquadList.size()));
        const int rows = std::min(TEAM_LIST_ROWS, static_cast<int>(g_teamSquadList.size()));
        for (int i = 0; i < rows; ++i) {
            g_teamRows[i]->SetRect(ROW_SPOT_X, ROW_SPOT_TOP + TEAM_ROW_HEIGHT * i,
                                   selection ? SELECTION_ROW_WIDTH : SQUAD_ROW_WIDTH, ROW_SPOT_HEIGHT);
            Show(g_teamRows[i], true);
        }
        // The scroll value kept from the last list shown, when this list
        // reaches that far.
        if (g_teamSavedScroll >= 0)
            g_teamList.Follow(g_teamSavedScroll);
    } else if (page == TEAMPAGE_FIXTURES) {
        TeamScreen_LayoutFixtures();
    } else if (page == TEAMPAGE_TRANSFERS) {
        TeamScreen_LayoutTransfers();
    } else if (page == TEAMPAGE_GENERAL) {
        Show(g_teamCoachSpot, true);
        const bool pitch = TeamScreen_OffersPitchChoices(*club);
        for (CDropDown* choice : g_teamPitchChoices)
            Show(choice, pitch);
    }
    g_seenFirstRow = g_teamList.First();
}

void TeamScreen_Enter()
{
    using namespace teampage_impl;
    // Entered again without leaving: the first set goes.
    DeleteWidgets();
    if (!g_pGame)
        return;
    CTeam* club = TeamPage_Club();
    if (!club) {
        // No club to show: the home page instead.
        screenkit::LeaveForHomePage();
        return;
    }
    g_teamWageBudget = club->GetWageBudget();
    CreateWidgets(*club);
    g_pGame->mb_showDate = 1;
    BuildSquadList(*club);
    const CUserCoach* coach = ServedCoach();
    g_teamNextFixture = coach ? screenkit::NextFixtureIndex(coach->m_coach.mi_teamId, 0) : -1;
    // The seasons to choose from; the fixtures open on the current one.
    TeamScreen_FillSeasonChoices();
    TeamScreen_LoadFixtures(g_pCalendar ? g_pCalendar->m_date.mi_seasonId : 0);

    RestoreCoachState(*club);
    g_teamPageCode = AllowedPage(g_teamPageCode, *club);
    // The selection's order and its rows; on the selection page the list
    // shows in that order.
    if (Page() == TEAMPAGE_SELECTION) {
        TeamScreen_FillOrderChoices();
    } else {
        const std::vector<int32_t> squadOrder = g_teamSquadList;
        TeamScreen_FillOrderChoices();
        g_teamSquadList = squadOrder;
    }
    TeamPage_ShowPage();
}

void TeamScreen_Draw()
{
    using namespace teampage_impl;
    if (!g_pSystem || !g_pGame)
        return;
    const CTeam* club = TeamPage_Club();
    DrawWidgetSprite(&g_pGame->m_background, 0, 0);
    // The selection page darkens its own boxes.
    const int32_t page = Page();
    if (page != TEAMPAGE_SELECTION)
        DimWidgetRect(207, 150, 1019, 715);
    DrawPageFrameImages();
    if (club) {
        DrawHeader(*club);
        if (page == TEAMPAGE_SQUAD)
            TeamScreen_DrawSquad(*club);
        else if (page == TEAMPAGE_SELECTION)
            TeamScreen_DrawSelection(*club);
        else if (page == TEAMPAGE_FIXTURES)
            TeamScreen_DrawFixtures(*club);
        else if (page == TEAMPAGE_TRANSFERS)
            TeamScreen_DrawTransfers();
        else if (page == TEAMPAGE_FINANCES)
            TeamScreen_DrawFinances(*club);
        else if (page == TEAMPAGE_GENERAL)
            TeamScreen_DrawGeneral(*club);
    }
    g_teamPagePanel.Draw();
    TeamScreen_DrawDragged();
}

void TeamScreen_HandleInput()
{
    using namespace teampage_impl;
    if (!g_pGame || g_pGame->mi_currentScreen != TEAM_SCREEN || !g_teamTitleBar)
        return;
    CTeam* club = TeamPage_Club();
    if (!club)
        return;
    // Every step that leaves the page ends the tick: the widgets are gone.
    if (TeamScreen_SelectionRelease(*club))
        return;
    FollowListScroll();
    if (Clicked(g_teamProfileSpot)) {
        if (const CUserCoach* coach = ServedCoach()) {
            g_targetStaffId = coach->m_coach.mi_id;
            g_pGame->SwitchScreen(STAFF_SCREEN);
            return;
        }
    }
    HandleTabs();
    const bool selection = Page() == TEAMPAGE_SELECTION;
    if (Page() == TEAMPAGE_GENERAL)
        TeamScreen_PitchInput(*club);
    if (Page() == TEAMPAGE_SQUAD)
        TeamScreen_SquadInput();
    if (Page() == TEAMPAGE_TRANSFERS)
        TeamScreen_TransfersInput();
    if (selection)
        TeamScreen_SelectionInput(*club);
    if (Clicked(g_teamCoachSpot) && club->mi_coachId >= 1 && FindStaff(club->mi_coachId)) {
        g_targetStaffId = club->mi_coachId;
        g_pGame->SwitchScreen(STAFF_SCREEN);
        return;
    }
    if (ListPage(Page()) && HandleListRows())
        return;
    if (Page() == TEAMPAGE_FIXTURES && TeamScreen_FixturesInput())
        return;
    if (selection && TeamScreen_SelectionPress(*club))
        return;
    if (Clicked(g_teamApplyButton))
        Apply(*club);
    else if (selection && Clicked(g_teamAutoSelectButton))
        TeamScreen_AutoSelection(*club);
}

void TeamScreen_Leave()
{
    using namespace teampage_impl;
    // The coach finds the page as he leaves it, for the rest of the day.
    if (g_teamTitleBar) {
        if (CUserCoach* coach = ServedCoach()) {
            coach->mb_teamPageSaved = 1;
            coach->mi_teamPageState[0] = g_teamPageCode;
            coach->mi_teamPageState[1] = g_teamViewChoice ? g_teamViewChoice->mi_selected : 0;
            coach->mi_teamPageState[2] = g_teamSortChoice ? g_teamSortChoice->mi_selected : 0;
            coach->mi_teamPageState[3] = g_teamView;
        }
    }
    DeleteWidgets();
    g_teamSquadList.clear();
    g_teamSquadList.shrink_to_fit();
    for (std::vector<int32_t>* moves : {&g_teamMovesIn, &g_teamMovesOut}) {
        moves->clear();
        moves->shrink_to_fit();
    }
    g_teamFixtureRows.clear();
    g_teamFixtureRows.shrink_to_fit();
    // The lists go with their rows: the next visit's bars start from none.
    for (CScrolledList* list : {&g_teamFixtureList, &g_teamMovesInList, &g_teamMovesOutList})
        list->SetRows(0);
}
