// The competition centre's frame: its state, widgets, Enter and Leave, the
// page buttons, the shared part of Draw and the placing of each page's
// controls.
#include "screens/competitions/CompetitionScreen.h"

#include "career/ScreenIds.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TitleBar.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Ground.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <string>

// Runs the frame of the competition screen for whichever competition g_targetCompetitionId names.
// Enter sets the seasons, rebuilds the widgets, chooses a page and hands over to ShowPage, which
// hides the page-specific controls and calls the placing function of the current page. On each
// tick HandleInput goes to that page's handler first and to the page buttons after it, while Draw
// paints the page and then the widgets over it. The globals below are the shared state:
// g_competitionPage steers all three switches, and g_competitionTitleBar being null means that no
// widgets exist. Leave deletes the widgets but keeps the page for the next visit.
int32_t g_competitionPage = COMPPAGE_STANDINGS;
// Written and compared only in ChoosePage, to tell a return to the same competition from a first
// look at another.
int32_t g_lastCompetitionShown = 0;
int32_t g_competitionSeason = 0;
// Enter replaces this starting value with the current season, and so does opening Future Tours.
int32_t g_tourSeason = 361;
int32_t g_playerStatView = 8001;
int32_t g_playerStatTeam = -1;
int32_t g_teamStatView = 9001;
int32_t g_seriesListKind = SERIESLIST_STANDARD;
int32_t g_groupStageView = GROUPVIEW_GROUP;
int32_t g_selectedGroup = 0;

std::vector<CMatchListRow> g_competitionMatchRows;
std::vector<int32_t> g_rankingSeriesIds;
std::vector<int32_t> g_rankingTourIds;
std::vector<int32_t> g_rankingTriangularTourIds;
std::vector<int32_t> g_rankingTriangularIds;
CMatchFilter g_competitionListFilter;
CIdListPair g_competitionStatFilter;
// The list outlives the scroll bar it works with: CreateWidgets attaches a new bar and
// DeleteWidgets detaches it.
CScrolledList g_competitionList(COMPETITION_ROWS, COMPETITION_ROWS);

// The panel holds the same pointers as the globals below, so it must be emptied before those
// widgets are deleted.
CPanel g_competitionPanel;
CTitleBar* g_competitionTitleBar = nullptr;
CButton* g_competitionButtons[COMPBUTTON_COUNT] = {};
CButton* g_competitionSeasonButtons[SEASONBUTTON_COUNT] = {};
CDropDown* g_competitionPlayerCategory = nullptr;
CDropDown* g_competitionTeamCategory = nullptr;
CDropDown* g_competitionSeriesKind = nullptr;
CDropDown* g_competitionStageList = nullptr;
CScrollBar* g_competitionScrollBar = nullptr;
CHotSpot* g_competitionRows[COMPETITION_ROWS] = {};

// The frame's own parts, in a namespace of their own: the competition
// screens are compiled together in batches.
namespace competitionframe {

using screenkit::Clicked;

constexpr int TAB_Y = 81;
constexpr int TAB_HEIGHT = 33;

struct CTabInfo {
    int x;
    const char* caption;
    const char* hint; // null: none
};
// Indexed by CompetitionButton, so the rows must stay in the order of that enum. Results and
// Player Stats share x = 460, which works because ShowButtons shows Results for ranking tables
// alone and hides Player Stats there.
constexpr CTabInfo TABS[COMPBUTTON_COUNT] = {
    {220, "Standings", "View current standings"},
    {340, "Fixtures", nullptr},
    {460, "Results", nullptr},
    {460, "Player Stats", "View player stats"},
    {580, "Team Stats", "View team stats"},
    {700, "History", "View competition history"},
    {820, "Rules", "View overview of competition's rules"},
};
constexpr int TAB_WIDTH = 120;

// The ranking tables' three wide buttons.
struct CRankingTab {
    // Each row names its button because the order across the screen differs from the enum: Results
    // sits in the middle and Fixtures on the right.
    CompetitionButton button;
    int x;
    const char* caption;
};
// Each button starts one pixel after the previous one ends: 220 + 250 = 470, so the next is at
// 471, and 471 + 250 = 721 gives 722.
constexpr CRankingTab RANKING_TABS[3] = {
    {COMPBUTTON_STANDINGS, 220, "Rankings"},
    {COMPBUTTON_RESULTS, 471, "Current/Past Series"},
    {COMPBUTTON_FIXTURES, 722, "Future Series"},
};
constexpr int RANKING_TAB_WIDTH = 250;

struct CSeasonButtonInfo {
    int x;
    int width;
    const char* caption;
    const char* hint;
};
// The buttons touch without a gap: 210 + 300 = 510 and 510 + 300 = 810. A changed width means
// moving the ones to its right.
constexpr CSeasonButtonInfo SEASON_BUTTONS[SEASONBUTTON_COUNT] = {
    {210, 300, "Previous Season", "View previous season"},
    {510, 300, "Next Season", "View next season"},
    {810, 200, "Current Season", "View current season"},
};

int32_t ShownId() { return g_targetCompetitionId; }

// A tab without a hint text is also marked mb_noHint, so callers only need to pass null.
CButton* NewTab(int x, int width, const char* caption, const char* hint)
{
    CButton* tab = NewButton(x, TAB_Y, width, TAB_HEIGHT, caption, hint);
    tab->mi_style = 2;
    if (!hint)
        tab->mb_noHint = 1;
    return tab;
}

// Lists start closed and hidden. ShowPage hides them again on each change of page, so a page that
// needs one has to show it itself.
CDropDown* NewList(int x, int y, int width, const char* caption)
{
    auto* list = new CDropDown();
    list->SetRect(x, y, width, DROPDOWN_CLOSED_HEIGHT);
    list->SetCaption(caption);
    screenkit::ShowWidget(list, false);
    return list;
}

// Overwrites the widget pointers without looking at them, so DeleteWidgets has to run first or the
// old widgets would leak. The layout depends on the kind of competition at this moment; a
// different target needs a new Enter.
void CreateWidgets()
{
    g_competitionTitleBar = new CTitleBar();
    g_competitionTitleBar->SetRect(205, 125, 816, 25);
    g_competitionTitleBar->SetCaption("Standings");
    g_competitionTitleBar->mi_style = 0;

    CompetitionScreen_BuildLists();

    for (int b = 0; b < COMPBUTTON_COUNT; ++b)
        g_competitionButtons[b] = NewTab(TABS[b].x, TAB_WIDTH, TABS[b].caption, TABS[b].hint);
    // Results lies on the same spot as Player Stats, so it stays hidden until ShowButtons decides
    // between them.
    screenkit::ShowWidget(g_competitionButtons[COMPBUTTON_RESULTS], false);
    for (int s = 0; s < SEASONBUTTON_COUNT; ++s) {
        const CSeasonButtonInfo& info = SEASON_BUTTONS[s];
        g_competitionSeasonButtons[s] = NewButton(info.x, 660, info.width, 20, info.caption, info.hint);
        screenkit::ShowWidget(g_competitionSeasonButtons[s], false);
    }
    for (int i = 0; i < COMPETITION_ROWS; ++i) {
        g_competitionRows[i] = new CHotSpot();
        g_competitionRows[i]->mb_noHint = 1;
        screenkit::ShowWidget(g_competitionRows[i], false);
    }
    g_competitionPlayerCategory = NewList(740, 124, 260, "Highest Batting Score");
    g_competitionTeamCategory =
        NewList(740, 124, 260, CompetitionScreen_IsDomestic() ? "Games won in a row" : "Highest team totals");
    g_competitionSeriesKind = NewList(740, 124, 260, "Standard series");
    g_competitionSeriesKind->AddRow("Standard series", SERIESLIST_STANDARD);
    g_competitionSeriesKind->AddRow("Triangular tournament", SERIESLIST_TRIANGULAR);
    g_competitionStageList = NewList(800, 125, 150, "Stage");
    CompetitionScreen_FillStageList();
    CompetitionScreen_FillStatLists();

    g_competitionScrollBar = new CScrollBar();
    g_competitionScrollBar->mb_horizontal = 0;
    g_competitionScrollBar->SetRect(990, 190, 17, 500);
    g_competitionScrollBar->mi_minimum = 0;
    g_competitionScrollBar->mi_value = 0;
    g_competitionScrollBar->mb_visible = 0;
    // Each page counts its rows when it is shown.
    g_competitionList.SetBar(g_competitionScrollBar);

    // Ranking tables reuse three of the ordinary buttons with a new place and caption. Standings,
    // for example, grows from 120 to 250 pixels and reads "Rankings". Nothing here restores the
    // ordinary layout; that comes from building the buttons afresh on the next Enter.
    if (CompetitionScreen_IsRankingTable()) {
        for (const CRankingTab& tab : RANKING_TABS) {
            CButton* b = g_competitionButtons[tab.button];
            b->SetRect(tab.x, TAB_Y, RANKING_TAB_WIDTH, TAB_HEIGHT);
            b->SetCaption(tab.caption);
        }
    }

    g_competitionPanel.AddWidget(g_competitionTitleBar);
    for (CButton* b : g_competitionButtons)
        g_competitionPanel.AddWidget(b);
    for (CButton* b : g_competitionSeasonButtons)
        g_competitionPanel.AddWidget(b);
    for (CHotSpot* row : g_competitionRows)
        g_competitionPanel.AddWidget(row);
    g_competitionPanel.AddWidget(g_competitionScrollBar);
    // The lists last, so that an open one lies over the rows.
    for (CDropDown* list : {g_competitionPlayerCategory, g_competitionTeamCategory, g_competitionSeriesKind,
                            g_competitionStageList})
        g_competitionPanel.AddWidget(list);
}

// Runs from Leave and also at the start of Enter, where on the first visit the pointers are all
// still null. The loops go by reference or by address so that DeleteWidget gets the global
// pointers themselves and not copies.
void DeleteWidgets()
{
    // The panel lets go of its pointers first, so that it never refers to a deleted widget.
    g_competitionPanel.RemoveAll();
    g_competitionPanel.mv_widgets.shrink_to_fit();
    // The list must drop the bar before the bar is deleted further down, since the list itself
    // lives on.
    g_competitionList.SetBar(nullptr);
    for (CDropDown** list : {&g_competitionPlayerCategory, &g_competitionTeamCategory, &g_competitionSeriesKind,
                             &g_competitionStageList}) {
        if (*list)
            (*list)->ClearRows();
        screenkit::DeleteWidget(*list);
    }
    screenkit::DeleteWidget(g_competitionTitleBar);
    for (CButton*& b : g_competitionButtons)
        screenkit::DeleteWidget(b);
    for (CButton*& b : g_competitionSeasonButtons)
        screenkit::DeleteWidget(b);
    for (CHotSpot*& row : g_competitionRows)
        screenkit::DeleteWidget(row);
    screenkit::DeleteWidget(g_competitionScrollBar);
}

// The page kept from the last visit, by the rules of each kind of
// competition; another competition always opens on Standings.
void ChoosePage(int32_t id)
{
    // Leaving a competition on Fixtures and coming straight back keeps Fixtures. If another
    // competition was opened in between, the remembered id is that one's and the page falls back
    // to Standings.
    if (id != g_lastCompetitionShown)
        g_competitionPage = COMPPAGE_STANDINGS;
    g_lastCompetitionShown = id;
    const int32_t page = g_competitionPage;
    bool keep = true;
    // A domestic competition keeps only Standings, Fixtures or History, so a visit that ended on
    // Player Stats reopens on Standings. Ids from COMPID_FIRST_INTERNATIONAL to COMPID_LAST_RULES
    // keep a page other than History, and higher ids keep History too.
    if (CompetitionScreen_IsDomestic())
        keep = page == COMPPAGE_STANDINGS || page == COMPPAGE_FIXTURES || page == COMPPAGE_HISTORY;
    else if (id >= COMPID_FIRST_INTERNATIONAL && id <= COMPID_LAST_RULES)
        keep = page != COMPPAGE_HISTORY;
    // Rules is not kept for any kind of competition, whatever the tests above decided.
    if (page == COMPPAGE_RULES)
        keep = false;
    if (!keep)
        g_competitionPage = COMPPAGE_STANDINGS;
}

// The page buttons of the competition's kind, shown and taking clicks; a
// domestic competition not of the current season has no fixtures or
// statistics to show.
void ShowButtons()
{
    const int32_t id = ShownId();
    const bool ranking = CompetitionScreen_IsRankingTable();
    for (int b = 0; b < COMPBUTTON_COUNT; ++b) {
        // Ranking tables show exactly three buttons. Other competitions show all but Results, and
        // Rules only for ids up to COMPID_LAST_RULES.
        bool shown = true;
        if (ranking)
            shown = b == COMPBUTTON_STANDINGS || b == COMPBUTTON_FIXTURES || b == COMPBUTTON_RESULTS;
        else if (b == COMPBUTTON_RESULTS)
            shown = false;
        else if (b == COMPBUTTON_RULES)
            shown = id <= COMPID_LAST_RULES;
        screenkit::ShowWidget(g_competitionButtons[b], shown);
    }
    if (!CompetitionScreen_IsDomestic())
        return;
    const CCompetition* c = CompetitionScreen_Competition();
    // A competition that cannot be found counts as having no run season, which disables the three
    // buttons below just as a past season does.
    const int32_t season = c ? c->mi_runSeason : -1;
    if (season == -1 || season != CompetitionScreen_CurrentSeason())
        for (CompetitionButton b : {COMPBUTTON_FIXTURES, COMPBUTTON_PLAYER_STATS, COMPBUTTON_TEAM_STATS})
            g_competitionButtons[b]->Disable();
}

// Titles follow the page and not the button that opened it: on a ranking table the button "Future
// Series" leads to the title "Future Tours".
const char* PageTitle(int32_t page)
{
    switch (page) {
    case COMPPAGE_STANDINGS: return "Standings";
    case COMPPAGE_FIXTURES: return "Fixtures";
    case COMPPAGE_PLAYER_STATS: return "Player Stats";
    case COMPPAGE_TEAM_STATS: return "Team Stats";
    case COMPPAGE_HISTORY: return "History";
    case COMPPAGE_RULES: return "Rules";
    case COMPPAGE_FUTURE_TOURS: return "Future Tours";
    case COMPPAGE_PAST_TOURS: return "Current/Past Tours";
    default: return "";
    }
}

// A page button clicked: its page, then the controls for it.
void HandlePageButtons()
{
    // At most one button is acted on per call. Without a click the function returns early, so the
    // controls are placed again only when a page was chosen, even if it is the page already
    // showing.
    CButton* const* b = g_competitionButtons;
    if (Clicked(b[COMPBUTTON_STANDINGS])) {
        // The table is sorted before the page is shown, as Enter does on opening.
        if (CCompetition* c = CompetitionScreen_Competition())
            c->SortTable();
        g_competitionPage = COMPPAGE_STANDINGS;
    } else if (Clicked(b[COMPBUTTON_FIXTURES])) {
        // One button serves two pages. For a ranking table it opens Future Tours, puts the tour
        // season back to the current one and rebuilds the lists; Past Tours below leaves both as
        // they are.
        if (CompetitionScreen_IsRankingTable()) {
            g_competitionPage = COMPPAGE_FUTURE_TOURS;
            g_tourSeason = CompetitionScreen_CurrentSeason();
            CompetitionScreen_BuildLists();
        } else {
            g_competitionPage = COMPPAGE_FIXTURES;
        }
    } else if (Clicked(b[COMPBUTTON_RESULTS])) {
        g_competitionPage = COMPPAGE_PAST_TOURS;
    } else if (Clicked(b[COMPBUTTON_PLAYER_STATS])) {
        g_competitionPage = COMPPAGE_PLAYER_STATS;
        // Each click on the button starts again from this view, whatever was chosen before.
        g_playerStatView = 8001;
        CompetitionScreen_BuildStatRows();
    } else if (Clicked(b[COMPBUTTON_TEAM_STATS])) {
        g_competitionPage = COMPPAGE_TEAM_STATS;
        // The first view depends on the kind of competition: 9001 for a domestic one, 9005 for the
        // rest.
        g_teamStatView = CompetitionScreen_IsDomestic() ? 9001 : 9005;
        CompetitionScreen_BuildStatRows();
    } else if (Clicked(b[COMPBUTTON_HISTORY])) {
        g_competitionPage = COMPPAGE_HISTORY;
    } else if (Clicked(b[COMPBUTTON_RULES])) {
        g_competitionPage = COMPPAGE_RULES;
    } else {
        return;
    }
    CompetitionScreen_ShowPage();
}

void DrawHeading()
{
    CFont* title = screenkit::TitleFont();
    CFont* text = screenkit::TextFont();
    const CCompetition* c = CompetitionScreen_Competition();
    const std::string name = c ? screenkit::FieldText(c->ms_name) : std::string(screenkit::MISSING_NAME);
    // A group tournament's heading is its name and year, so a name "Cup" with year 2003 reads "Cup
    // 2003", with the host on the line below. If the tournament record is not found, the name
    // stands alone. The return keeps the season line for the other kinds.
    if (CompetitionScreen_IsGroupTournament()) {
        const CGroupTournament* t = CompetitionScreen_GroupTournament();
        const std::string heading = t ? name + " " + std::to_string(t->mi_year) : name;
        DrawWidgetText(512, 15, ALIGN_CENTRE, WHITE, title, heading.c_str());
        if (t) {
            const std::string host = std::string("In ") + screenkit::NationName(t->mi_host);
            DrawWidgetText(512, 50, ALIGN_CENTRE, WHITE, text, host.c_str());
        }
        return;
    }
    DrawWidgetText(512, 15, ALIGN_CENTRE, WHITE, title, name.c_str());
    // Only a domestic competition with a run season gets this second line; a negative mi_runSeason
    // means there is none to name.
    if (c && CompetitionScreen_IsDomestic() && c->mi_runSeason >= 0) {
        const CSeason* season = FindSeason(c->mi_runSeason);
        const std::string line =
            (season ? screenkit::FieldText(season->ms_name) : std::string(screenkit::MISSING_NAME)) + " season";
        DrawWidgetText(512, 53, ALIGN_CENTRE, WHITE, text, line.c_str());
    }
}

} // namespace competitionframe

// Looked up afresh on each call and null when the id is unknown, so callers test the result before
// using it.
CCompetition* CompetitionScreen_Competition() { return FindCompetition(g_targetCompetitionId); }

// Null both for an id outside the group tournament range and for one inside it without a record.
CGroupTournament* CompetitionScreen_GroupTournament()
{
    return CompetitionScreen_IsGroupTournament() ? FindGroupTournament(g_targetCompetitionId) : nullptr;
}

bool CompetitionScreen_IsDomestic() { return g_targetCompetitionId < COMPID_FIRST_INTERNATIONAL; }

bool CompetitionScreen_IsRankingTable()
{
    return g_targetCompetitionId == COMPID_TEST_RANKINGS || g_targetCompetitionId == COMPID_ODI_RANKINGS;
}

bool CompetitionScreen_IsGroupTournament()
{
    return g_targetCompetitionId >= COMPID_FIRST_GROUP_TOURNAMENT &&
           g_targetCompetitionId <= COMPID_LAST_GROUP_TOURNAMENT;
}

// Gives 0 while there is no calendar.
int32_t CompetitionScreen_CurrentSeason() { return g_pCalendar ? g_pCalendar->m_date.mi_seasonId : 0; }

int32_t CompetitionScreen_LastSeason()
{
    int32_t last = CompetitionScreen_CurrentSeason();
    if (g_Seasons.empty())
        return last;
    // Starts from the first season in the table and not from the current one, so the result is
    // always an id that exists there. With a current season of 5 and a table of 3 and 4 it returns
    // 4.
    last = g_Seasons.front().mi_id;
    for (const CSeason& s : g_Seasons)
        last = std::max(last, s.mi_id);
    return last;
}

// The order matters: the seasons are set before rows and lists are built, old widgets go before
// new ones are made, and ChoosePage settles g_competitionPage before ShowPage reads it.
void CompetitionScreen_Enter()
{
    using namespace competitionframe;
    const CCompetition* c = CompetitionScreen_Competition();
    g_tourSeason = CompetitionScreen_CurrentSeason();
    // A missing competition, or one whose run season is 0 or less, falls back to the current
    // season.
    g_competitionSeason = c && c->mi_runSeason > 0 ? c->mi_runSeason : CompetitionScreen_CurrentSeason();
    CompetitionScreen_BuildStatRows();
    DeleteWidgets();
    CreateWidgets();
    if (g_pGame)
        g_pGame->mb_showDate = 1;
    if (CCompetition* shown = CompetitionScreen_Competition())
        shown->SortTable();
    ChoosePage(ShownId());
    CompetitionScreen_ShowPage();
}

// Only the widgets go. The page and the last competition shown stay in their globals, which is
// what lets ChoosePage reopen the same page.
void CompetitionScreen_Leave()
{
    competitionframe::DeleteWidgets();
}

// Starts each page from the same blank state, with lists, rows and season buttons hidden, so a
// placing function only has to show what its own page uses. Anything new that belongs to a single
// page must be hidden here too, or it would stay visible on the next one.
void CompetitionScreen_ShowPage()
{
    using namespace competitionframe;
    if (!g_competitionTitleBar)
        return;
    screenkit::ShowWidget(g_competitionSeriesKind, false);
    screenkit::ShowWidget(g_competitionStageList, false);
    screenkit::ShowWidget(g_competitionPlayerCategory, false);
    screenkit::ShowWidget(g_competitionTeamCategory, false);
    for (CHotSpot* row : g_competitionRows)
        screenkit::ShowWidget(row, false);
    for (CButton* b : g_competitionSeasonButtons)
        screenkit::ShowWidget(b, false);
    // The bar back to the top and out of sight, under the lists' own rule
    // (the statistics and history pages set theirs); the pages that scroll
    // count their rows again.
    g_competitionScrollBar->SetRect(990, 190, 17, 500);
    g_competitionList.SetRows(0, COMPETITION_ROWS, COMPETITION_ROWS);

    g_competitionTitleBar->SetCaption(PageTitle(g_competitionPage));
    ShowButtons();
    // Rules has no controls to place and falls through to the default.
    switch (g_competitionPage) {
    case COMPPAGE_STANDINGS: CompetitionScreen_PlaceStandings(); break;
    case COMPPAGE_FIXTURES: CompetitionScreen_PlaceFixtures(); break;
    case COMPPAGE_FUTURE_TOURS: CompetitionScreen_PlaceFutureTours(); break;
    case COMPPAGE_PAST_TOURS: CompetitionScreen_PlacePastTours(); break;
    case COMPPAGE_PLAYER_STATS: CompetitionScreen_PlacePlayerStats(); break;
    case COMPPAGE_TEAM_STATS: CompetitionScreen_PlaceTeamStats(); break;
    case COMPPAGE_HISTORY: CompetitionScreen_PlaceHistory(); break;
    default: break;
    }
}

void CompetitionScreen_HandleInput()
{
    using namespace competitionframe;
    if (!g_pGame || !g_competitionTitleBar)
        return;
    // The wheel moves the list only while its bar is visible and enabled, so a page without
    // scrolling ignores it.
    if (g_pSystem && g_competitionScrollBar->mb_visible == 1 && !g_competitionScrollBar->mb_disabled)
        g_competitionList.Wheel(g_pSystem->m_input.Wheel());

    // A click that opens another screen ends the tick: the widgets are gone.
    bool switched = false;
    switch (g_competitionPage) {
    case COMPPAGE_STANDINGS:
        // The stage list is looked at only if the standings did not open another screen, because
        // its widget may be gone by then.
        switched = CompetitionScreen_HandleStandings();
        if (!switched)
            CompetitionScreen_HandleStageList();
        break;
    case COMPPAGE_FIXTURES: switched = CompetitionScreen_HandleFixtures(); break;
    case COMPPAGE_FUTURE_TOURS: switched = CompetitionScreen_HandleFutureTours(); break;
    case COMPPAGE_PAST_TOURS: switched = CompetitionScreen_HandlePastTours(); break;
    case COMPPAGE_PLAYER_STATS: switched = CompetitionScreen_HandlePlayerStats(); break;
    case COMPPAGE_TEAM_STATS: CompetitionScreen_HandleTeamStats(); break;
    default: break;
    }
    // Both tests guard the code below, which uses the buttons: a handler reports a switch by
    // returning true, and a null title bar shows that the widgets no longer exist.
    if (switched || !g_competitionTitleBar)
        return;
    HandlePageButtons();
    // Tested after the page buttons, so a page chosen in this same tick already counts. Of the two
    // ranking tables only the ODI one offers the choice of series kind.
    if ((g_competitionPage == COMPPAGE_FUTURE_TOURS || g_competitionPage == COMPPAGE_PAST_TOURS) &&
        g_targetCompetitionId == COMPID_ODI_RANKINGS)
        CompetitionScreen_HandleSeriesKind();
}

// Paints from back to front: background, frame, heading, page content, then widgets.
void CompetitionScreen_Draw()
{
    using namespace competitionframe;
    if (!g_pSystem || !g_pGame)
        return;
    DrawWidgetSprite(&g_pGame->m_background, 0, 0);
    DrawPageFrame();
    DrawHeading();
    switch (g_competitionPage) {
    case COMPPAGE_STANDINGS: CompetitionScreen_DrawStandings(); break;
    case COMPPAGE_FIXTURES: CompetitionScreen_DrawFixtures(); break;
    case COMPPAGE_FUTURE_TOURS: CompetitionScreen_DrawFutureTours(); break;
    case COMPPAGE_PAST_TOURS: CompetitionScreen_DrawPastTours(); break;
    case COMPPAGE_PLAYER_STATS: CompetitionScreen_DrawPlayerStats(); break;
    case COMPPAGE_TEAM_STATS: CompetitionScreen_DrawTeamStats(); break;
    case COMPPAGE_HISTORY: CompetitionScreen_DrawHistory(); break;
    case COMPPAGE_RULES: CompetitionScreen_DrawRules(); break;
    default: break;
    }
    // Drawn last so that buttons and an open drop-down lie over the page's own content.
    g_competitionPanel.Draw();
}
