/*
 * Shows one list, g_jobMarketList, through a window of 25 rows, with a hot spot over each row to
 * take its clicks. Two builders fill the list by way of the same sort: club ids for the jobs page,
 * indices of g_Staff for the coaches page. Only g_jobMarketPage tells which kind the values are,
 * so page and list must change together, as ShowPage does. Enter makes the widgets before it shows
 * a page, because refreshing the rows works on them; Leave deletes them and empties the list.
 */
#include "screens/office/JobMarketScreen.h"

#include "screens/office/HomePanels.h"

#include "career/ScreenIds.h"
#include "career/ShellHooks.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/Button.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TitleBar.h"
#include "shell/platform/System.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

int32_t g_jobMarketPage = JOBPAGE_JOBS;

CPanel g_jobMarketPanel;
CTitleBar* g_jobMarketTitleBar = nullptr;
CHotSpot* g_jobMarketProfileLink = nullptr;
CHotSpot* g_jobMarketRows[JOB_MARKET_ROWS] = {};
CButton* g_jobMarketJobsTab = nullptr;
CButton* g_jobMarketCoachesTab = nullptr;
CScrollBar* g_jobMarketBar = nullptr;
CScrolledList g_jobMarketScroll(JOB_MARKET_ROWS + 1, JOB_MARKET_ROWS);

// The page's own parts, in a namespace of their own: the office screens are
// compiled together in batches.
namespace jobmarket_impl {

using screenkit::Clicked;
using screenkit::FieldText;
using screenkit::HeadingFont;
using screenkit::TextFont;


// The rows: their first line and step, the band behind each.
constexpr int ROW_TOP = 185;
// Row i has its text at 185 + 20 * i; the last, row 24, stands at 665 with its band from 663 to
// 682.
constexpr int ROW_STEP = 20;
constexpr int BAND_LEFT = 228;
constexpr int BAND_RIGHT = 968;
// The three columns and the room each text has.
constexpr int FIRST_X = 230;
constexpr int SECOND_X = 500;
constexpr int THIRD_X = 750;
// The gaps keep a long text out of the next column: the widths come to 260, 240 and 214.
constexpr int FIRST_WIDTH = SECOND_X - FIRST_X - 10;
constexpr int SECOND_WIDTH = THIRD_X - SECOND_X - 10;
constexpr int THIRD_WIDTH = BAND_RIGHT - THIRD_X - 4;

constexpr const char* NO_JOBS_TEXT = "No jobs are currently vacant or insecure.";

// A page opened from here: a club's plain visit.
constexpr int32_t PLAIN_VISIT = 0;

bool CoachesPage() { return g_jobMarketPage == JOBPAGE_COACHES; }

const char* PageTitle() { return CoachesPage() ? "Coach Performance" : "Job Market"; }

// The list's entries in the order of a key, the smallest first; equal keys
// keep the order the entries came in.
void SortByKey(std::vector<std::pair<float, int32_t>>& keyed)
{
    // The order needs keys that compare, so no NaN may come in: the jobs list drops such values by
    // its test and the coach ranking replaces them.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const std::pair<float, int32_t>& a, const std::pair<float, int32_t>& b) {
                         return a.first < b.first;
                     });
    // The old list goes as a whole, since it may hold the other page's kind of value; the keys are
    // dropped once the order stands.
    g_jobMarketList.clear();
    for (const auto& [key, entry] : keyed)
        g_jobMarketList.push_back(entry);
}

CButton* NewTab(int x, const char* caption)
{
    CButton* tab = NewButton(x, 81, 150, 33, caption);
    tab->mi_style = BUTTON_NAV;
    return tab;
}

void CreateWidgets()
{
    // The panel is given plain pointers and the globals keep the same ones, through which
    // DeleteWidgets later frees them.
    CPanel& panel = g_jobMarketPanel;
    g_jobMarketTitleBar = new CTitleBar();
    g_jobMarketTitleBar->SetRect(205, 125, 816, 25);
    g_jobMarketTitleBar->mi_style = TITLE_MINOR;
    g_jobMarketTitleBar->SetCaption(PageTitle());
    panel.AddWidget(g_jobMarketTitleBar);

    g_jobMarketProfileLink = new CHotSpot();
    g_jobMarketProfileLink->SetRect(382, 51, 260, 20);
    g_jobMarketProfileLink->SetHint("Visit profile page");
    panel.AddWidget(g_jobMarketProfileLink);

    for (int i = 0; i < JOB_MARKET_ROWS; ++i) {
        CHotSpot* row = new CHotSpot();
        // The spot starts where the row's band does and is 18 high in a step of 20, so neighbours
        // never overlap: row 0 covers 183 to 201, row 1 starts at 203.
        row->SetRect(BAND_LEFT, ROW_TOP - 2 + ROW_STEP * i, BAND_RIGHT - BAND_LEFT, 18);
        row->mb_noHint = 1;
        // Hidden until JobMarketScreen_RefreshRows finds an entry under the row.
        screenkit::ShowWidget(row, false);
        g_jobMarketRows[i] = row;
        panel.AddWidget(row);
    }
    g_jobMarketJobsTab = NewTab(220, "Available Jobs");
    g_jobMarketCoachesTab = NewTab(370, "Coach Performance");
    panel.AddWidget(g_jobMarketJobsTab);
    panel.AddWidget(g_jobMarketCoachesTab);

    g_jobMarketBar = NewListBar(978, 160, 17, 530);
    panel.AddWidget(g_jobMarketBar);
    g_jobMarketScroll.SetBar(g_jobMarketBar);
}

void DeleteWidgets()
{
    // The panel and the scrolled list let go of the widgets before these are deleted, so neither
    // is left with a dangling pointer. Enter calls this too, so on a first visit the pointers are
    // still null.
    g_jobMarketPanel.RemoveAll();
    g_jobMarketPanel.mv_widgets.shrink_to_fit();
    g_jobMarketScroll.SetBar(nullptr);
    screenkit::DeleteWidget(g_jobMarketBar);
    screenkit::DeleteWidget(g_jobMarketJobsTab);
    screenkit::DeleteWidget(g_jobMarketCoachesTab);
    screenkit::DeleteWidget(g_jobMarketProfileLink);
    screenkit::DeleteWidget(g_jobMarketTitleBar);
    for (CHotSpot*& row : g_jobMarketRows)
        screenkit::DeleteWidget(row);
}

// The list for the page shown, the rows afresh.
void ShowPage(int32_t page)
{
    // The page is set first, because PageTitle and CoachesPage read it; the rows come last,
    // because they depend on the new list's size.
    g_jobMarketPage = page;
    if (g_jobMarketTitleBar)
        g_jobMarketTitleBar->SetCaption(PageTitle());
    if (CoachesPage())
        BuildCoachRankingList();
    else
        BuildJobMarketList();
    JobMarketScreen_RefreshRows();
}

// The entry under row i as the list stands scrolled, or -1.
int EntryIndex(int row)
{
    // Scrolled down by 5 in a list of 30, row 24 gives entry 29, the last; in a list of 12 at the
    // top, row 12 gives -1. Drawing, clicks and the showing of the spots all go through here, so
    // they agree on what stands in a row.
    const int entry = g_jobMarketScroll.First() + row;
    return entry >= 0 && entry < static_cast<int>(g_jobMarketList.size()) ? entry : -1;
}

// A row of the jobs page clicked opens its club: true when the page was
// left.
bool HandleRows()
{
    for (int i = 0; i < JOB_MARKET_ROWS; ++i) {
        if (!Clicked(g_jobMarketRows[i]))
            continue;
        const int entry = EntryIndex(i);
        // On the coaches page the value is an index of g_Staff, not a club id, so a click there
        // opens nothing.
        if (CoachesPage() || entry < 0)
            continue;
        // The team page's id and code are set before the switch, so they already stand when that
        // page is entered.
        g_teamPageId = g_jobMarketList[static_cast<size_t>(entry)];
        g_teamPageCode = PLAIN_VISIT;
        g_pGame->SwitchScreen(TEAM_SCREEN);
        return true;
    }
    return false;
}

// ------------------------------------------------------------ drawing

void Headings(const char* first, const char* second, const char* third)
{
    DrawWidgetText(FIRST_X, 160, ALIGN_LEFT, YELLOW, HeadingFont(), first);
    DrawWidgetText(SECOND_X, 160, ALIGN_LEFT, YELLOW, HeadingFont(), second);
    DrawWidgetText(THIRD_X, 160, ALIGN_LEFT, YELLOW, HeadingFont(), third);
}

// One row's three texts: the first two in their colours, the third yellow.
void RowTexts(int y, uint32_t firstColour, const char* first, const char* second, const char* third)
{
    DimWidgetRect(BAND_LEFT, y - 2, BAND_RIGHT, y + 17);
    DrawWidgetTextFitted(FIRST_X, y, ALIGN_LEFT, firstColour, TextFont(), FIRST_WIDTH, first);
    DrawWidgetTextFitted(SECOND_X, y, ALIGN_LEFT, WHITE, TextFont(), SECOND_WIDTH, second);
    DrawWidgetTextFitted(THIRD_X, y, ALIGN_LEFT, YELLOW, TextFont(), THIRD_WIDTH, third);
}

void DrawJobRow(int y, int32_t clubId)
{
    // An id below 1 is not looked up. A club that is not found still takes up its row, with
    // placeholders, so the rows below stay under their hot spots.
    const CTeam* club = clubId >= 1 ? FindTeam(clubId) : nullptr;
    if (!club) {
        RowTexts(y, WHITE, screenkit::MISSING_NAME, screenkit::MISSING_NAME, screenkit::MISSING_NAME);
        return;
    }
    // The temporary string lives until the call returns, so its c_str is good for the drawing but
    // must not be kept.
    RowTexts(y, WHITE, FieldText(club->ms_name).c_str(), screenkit::NationName(club->mi_countryId),
             club->GetJobSecurityText());
}

// A coach's job: his club, else his national side, else "-".
const char* CoachJobText(const CStaff& coach)
{
    return screenkit::CoachSideName(coach.mi_teamId, coach.mi_countryId, screenkit::MISSING_NAME);
}

void DrawCoachRow(int y, int32_t staffIndex)
{
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (staffIndex < 0 || static_cast<size_t>(staffIndex) >= g_Staff.size()) {
        RowTexts(y, WHITE, screenkit::MISSING_NAME, screenkit::MISSING_NAME, screenkit::MISSING_NAME);
        return;
    }
    const CStaff& coach = g_Staff[static_cast<size_t>(staffIndex)];
    const std::string name = FieldText(coach.ms_firstName) + " " + FieldText(coach.ms_surname);
    RowTexts(y, coach.mb_humanControlled ? YELLOW : WHITE, name.c_str(), CoachJobText(coach),
             coach.GetReputationText());
}

void DrawList()
{
    if (CoachesPage())
        Headings("Coach", "Job", "Reputation");
    else
        Headings("Team", "Country", "Status");
    // Only the jobs page has a text for an empty list; an empty coaches list leaves the headings
    // alone.
    if (g_jobMarketList.empty() && !CoachesPage()) {
        DimWidgetRect(BAND_LEFT, 183, BAND_RIGHT, 207);
        DrawWidgetText(FIRST_X, ROW_TOP, ALIGN_LEFT, WHITE, TextFont(), NO_JOBS_TEXT);
        return;
    }
    for (int i = 0; i < JOB_MARKET_ROWS; ++i) {
        const int entry = EntryIndex(i);
        // Entries follow each other without gaps, so the first row without one ends the list.
        if (entry < 0)
            break;
        const int y = ROW_TOP + ROW_STEP * i;
        const int32_t value = g_jobMarketList[static_cast<size_t>(entry)];
        if (CoachesPage())
            DrawCoachRow(y, value);
        else
            DrawJobRow(y, value);
    }
}

} // namespace jobmarket_impl

void BuildJobMarketList()
{
    using namespace jobmarket_impl;
    std::vector<std::pair<float, int32_t>> keyed;
    // The test is strict and false for NaN, so such a club is left out. Securities of 40, 0, 85
    // and 0 give the second club, the fourth, then the first; the one at 85 is not listed.
    for (const CTeam& club : g_Teams)
        if (IsFullClub(club.mi_id) && club.mf_jobSecurity < JOB_MARKET_SECURITY)
            keyed.emplace_back(club.mf_jobSecurity, club.mi_id);
    SortByKey(keyed);
}

void BuildCoachRankingList()
{
    using namespace jobmarket_impl;
    std::vector<std::pair<float, int32_t>> keyed;
    keyed.reserve(g_Staff.size());
    for (size_t i = 0; i < g_Staff.size(); ++i) {
        // Best first: the reputation negated; a value that is no number
        // (a damaged saved game) ranks last.
        const float reputation = g_Staff[i].mf_reputation;
        // Reputations of 70, 90 and 70 become the keys -70, -90 and -70, which sort to the indices
        // 1, 0, 2. Infinity comes after every finite key.
        const float key = std::isnan(reputation) ? std::numeric_limits<float>::infinity() : -reputation;
        keyed.emplace_back(key, static_cast<int32_t>(i));
    }
    SortByKey(keyed);
}

void JobMarketScreen_RefreshRows()
{
    using namespace jobmarket_impl;
    // Back to the top before the spots are tested, since EntryIndex counts from the first entry
    // shown.
    g_jobMarketScroll.Follow(0);
    g_jobMarketScroll.SetRows(static_cast<int>(g_jobMarketList.size()));
    for (int i = 0; i < JOB_MARKET_ROWS; ++i)
        screenkit::ShowWidget(g_jobMarketRows[i], EntryIndex(i) >= 0);
}

void JobMarketScreen_Enter()
{
    using namespace jobmarket_impl;
    // Entered again without leaving: the first set goes.
    DeleteWidgets();
    // Without a game the widgets stay null, which HandleInput takes as a sign to do nothing.
    if (!g_pGame)
        return;
    CreateWidgets();
    // Any value other than the coaches page falls back to the jobs page.
    ShowPage(g_jobMarketPage == JOBPAGE_COACHES ? JOBPAGE_COACHES : JOBPAGE_JOBS);
    g_pGame->mb_showDate = 1;
}

void JobMarketScreen_Draw()
{
    using namespace jobmarket_impl;
    if (!g_pSystem || !g_pGame)
        return;
    DrawWidgetSprite(&g_pGame->m_background, 0, 0);
    DrawPageFrame();
    DrawWidgetText(512, 15, ALIGN_CENTRE, WHITE, screenkit::TitleFont(), PageTitle());
    DrawCoachName();
    // A thin line between the headings at 160 and the first row's band, which starts at 183.
    FillWidgetRect(210, 180, 980, 182, WHITE);
    DrawList();
    // The widgets are drawn last, over the background and the list.
    g_jobMarketPanel.Draw();
}

void JobMarketScreen_HandleInput()
{
    using namespace jobmarket_impl;
    // The title bar stands for the whole set of widgets: they are made and deleted together.
    if (!g_pGame || g_pGame->mi_currentScreen != JOB_MARKET_SCREEN || !g_jobMarketTitleBar)
        return;
    // At most one click is acted on in a call; a tab rebuilds the list even when its page already
    // shows.
    if (Clicked(g_jobMarketJobsTab)) {
        ShowPage(JOBPAGE_JOBS);
        return;
    }
    if (Clicked(g_jobMarketCoachesTab)) {
        ShowPage(JOBPAGE_COACHES);
        return;
    }
    if (Clicked(g_jobMarketProfileLink)) {
        // Without a served coach the link does nothing and the rows still get their turn.
        if (const CUserCoach* coach = screenkit::ServedCoach()) {
            g_targetStaffId = coach->m_coach.mi_id;
            g_pGame->SwitchScreen(STAFF_SCREEN);
            return;
        }
    }
    if (HandleRows())
        return;
    if (g_pSystem)
        g_jobMarketScroll.Wheel(g_pSystem->m_input.Wheel());
}

void JobMarketScreen_Leave()
{
    // g_jobMarketPage is left alone, so the next Enter shows the same page.
    jobmarket_impl::DeleteWidgets();
    g_jobMarketList.clear();
}
