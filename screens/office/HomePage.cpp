#include "screens/office/HomePage.h"

#include "screens/office/HomeLinks.h"

#include "career/DayAdvance.h"
#include "career/News.h"
#include "career/ScreenIds.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "screens/shared/ScreenKit.h"
#include "screens/shared/ScrolledList.h"
#include "screens/shared/ShellButtons.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/QuickLinks.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/Panel.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TitleBar.h"
#include "shell/platform/Input.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/News.h"
#include "world/Player.h"
#include "world/ScreenState.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

CPanel g_homePagePanel;
CHotSpot* g_homePanelRows[HOME_PANEL_ROWS] = {};
CHotSpot* g_homeHeadlineRows[HOME_HEADLINE_ROWS] = {};
CScrollBar* g_homeHeadlineBar = nullptr;
CButton* g_homeNextUnreadButton = nullptr;
CTitleBar* g_homeTitleBar = nullptr;
CButton* g_homePreviousButton = nullptr;
CButton* g_homeMarkAllReadButton = nullptr;
CButton* g_homeNextButton = nullptr;
CButton* g_homePositiveButton = nullptr;
CButton* g_homeNegativeButton = nullptr;
CHotSpot* g_homeProfileLink = nullptr;
CHotSpot* g_homeOppositionLink = nullptr;
CButton* g_homeQuickLinkButtons[HOME_QUICK_LINK_BUTTONS] = {};
uint8_t g_jumpToUnread = 1;

namespace homepage_impl {

using screenkit::Clicked;
using screenkit::HeadingFont;
using screenkit::ServedCoach;
using screenkit::TextFont;

// A headline whose item still waits for the coach's decision.
constexpr uint32_t AWAITING_ORANGE = 0xFFC08300u;

constexpr int HEADLINE_TOP = 325;
constexpr int HEADLINE_STEP = 20;
constexpr int HEADLINE_ROW_HEIGHT = 19;
constexpr int DATE_X = 220;
constexpr int MARKER_X = 310;
constexpr int UNREAD_X = 340;
constexpr int HEADLINE_X = 350;
constexpr int HEADLINE_WIDTH = 630; // up to the scroll bar
// The least room between the date, the current item's marker, the unread
// mark and the headline.
constexpr int MARK_GAP = 6;
constexpr int CURRENT_Y = 450;
constexpr int CURRENT_DATE_X = 910;
constexpr int CURRENT_WIDTH = 680;  // up to the date

constexpr int PANEL_ROW_X = 667;
constexpr int PANEL_ROW_TOP = 140;
constexpr int PANEL_ROW_STEP = 20;

// The bar shows from six items on; its last value puts the oldest five in
// view.
constexpr int HEADLINE_BAR_FROM = HOME_HEADLINE_ROWS + 1;

// The page a visit from here opens a club or a nation on: their plain
// page, not the selection the day advance asks for.
constexpr int32_t PLAIN_PAGE = 0;

CScrolledList g_headlines(HEADLINE_BAR_FROM, HOME_HEADLINE_ROWS);
// Set while the space bar is up: a press selects only once.
uint8_t g_spaceLatch = 0;

std::vector<CNewsItem>* Inbox()
{
    CUserCoach* coach = ServedCoach();
    return coach ? &coach->mv_inbox : nullptr;
}

int InboxSize()
{
    const std::vector<CNewsItem>* inbox = Inbox();
    return inbox ? static_cast<int>(inbox->size()) : 0;
}

// The item at an index of the served coach's inbox, or null.
CNewsItem* ItemAt(int index)
{
    std::vector<CNewsItem>* inbox = Inbox();
    if (!inbox || index < 0 || static_cast<size_t>(index) >= inbox->size())
        return nullptr;
    return &(*inbox)[static_cast<size_t>(index)];
}

// The selected item, or null when the index names none.
CNewsItem* CurrentItem() { return ItemAt(g_shownNewsItem); }

// The highest index of an unread item; -1 when every item is read.
int NewestUnread()
{
    for (int i = InboxSize() - 1; i >= 0; --i)
        if (!ItemAt(i)->mb_read)
            return i;
    return -1;
}

void HideSpot(CHotSpot* spot)
{
    if (!spot)
        return;
    spot->Disable();
    spot->mb_visible = 0;
}

void ShowReplyButton(CButton* button, bool offered, const char* caption)
{
    if (!button)
        return;
    if (offered) {
        button->SetCaption(caption);
        button->mb_visible = 1;
        button->mb_disabled = 0;
    } else {
        button->Disable();
        button->mb_visible = 0;
    }
}

// The reply buttons for the selected item: each shown with its caption
// while the item offers that reply and has not been answered. With no item
// selected they stay as they are.
void RefreshReplyButtons()
{
    const CNewsItem* item = CurrentItem();
    if (!item)
        return;
    // Only the item on show can be answered: after a day the shell may show
    // another user coach's item in the body, and then nothing here answers.
    const bool open = item->mb_handled == 0 && item->mi_id == g_shownNewsItemId;
    ShowReplyButton(g_homePositiveButton, open && item->mb_acceptOffered != 0, item->GetAcceptCaption());
    ShowReplyButton(g_homeNegativeButton, open && item->mb_declineOffered != 0, item->GetDeclineCaption());
}

// "<" and ">": neither with fewer than two items (nor while the index
// names no item: a step goes from an item), then "<" not at the first item
// and ">" not at the last.
void RefreshStepButtons()
{
    if (!g_homePreviousButton || !g_homeNextButton)
        return;
    const int count = InboxSize();
    if (count < 2 || !CurrentItem()) {
        g_homePreviousButton->Disable();
        g_homeNextButton->Disable();
        return;
    }
    g_homePreviousButton->mb_disabled = 0;
    g_homeNextButton->mb_disabled = 0;
    if (g_shownNewsItem == 0)
        g_homePreviousButton->Disable();
    if (g_shownNewsItem == count - 1)
        g_homeNextButton->Disable();
}

// A headline row takes clicks only while an item stands in it.
void RefreshHeadlineRows(int count)
{
    g_headlines.SetRows(count);
    for (int i = 0; i < HOME_HEADLINE_ROWS; ++i) {
        CHotSpot* row = g_homeHeadlineRows[i];
        if (!row)
            continue;
        if (i < count) {
            row->mb_visible = 1;
            row->mb_disabled = 0;
        } else {
            HideSpot(row);
        }
    }
}

// The turning panel's rows take clicks while its list has that row.
void RefreshPanelRows()
{
    const int rows = HomePanelRowCount(g_homePanelMode);
    for (int i = 0; i < HOME_PANEL_ROWS; ++i) {
        CHotSpot* row = g_homePanelRows[i];
        if (!row)
            continue;
        if (i < rows)
            row->mb_disabled = 0;
        else
            row->Disable();
    }
}

// The item the page last chose or followed: an item chosen elsewhere (the
// shell's scan after a day step sets the index) is followed at the next
// tick.
int g_followedItem = -1;

// The list scrolled so that item `index` is its top row, as near as the
// range allows (the newest and the oldest items cannot all be the top
// row): the item is always in view.
void FollowItem(int index)
{
    g_followedItem = index;
    g_headlines.SetRows(InboxSize());
    g_headlines.Follow(std::clamp(InboxSize() - 1 - index, 0, g_headlines.Maximum()));
}

// The list as a visit opens it: the newest items at the top, scrolled only
// as far as item `index` needs to be in view (then on the bottom row).
void ShowInList(int index)
{
    g_followedItem = index;
    g_headlines.SetRows(InboxSize());
    const int fromTop = InboxSize() - 1 - index;
    g_headlines.Follow(std::clamp(fromTop - (HOME_HEADLINE_ROWS - 1), 0, g_headlines.Maximum()));
}

// The item's body laid out in the panel, and it is the item on show.
void ShowItem(const CNewsItem& item) { ShowNewsItemText(item.mi_id, item.ms_body); }

// Makes item `index` the selected one and shows it; the list follows it
// when asked (not for a click on its own row), and it is marked read when
// asked.
void SelectItem(int index, bool follow, bool markRead)
{
    CNewsItem* item = ItemAt(index);
    if (!item)
        return;
    g_shownNewsItem = index;
    // A row clicked is in view already: the list stays where it is.
    g_followedItem = index;
    if (follow)
        FollowItem(index);
    if (markRead)
        item->mb_read = 1;
    ShowItem(*item);
}

// The coach's reply to the selected item, then its body again: a reply
// rewrites the body with its outcome. A reply that took the user elsewhere
// (a job accepted may start a holiday) leaves the page alone: it is gone.
void Reply(bool positive)
{
    CNewsItem* item = CurrentItem();
    if (!item || !g_pCalendar)
        return;
    const int32_t coachIndex = g_pCalendar->mi_userCoachIndex;
    const int32_t id = item->mi_id;
    if (positive)
        item->Accept(coachIndex);
    else
        item->Decline(coachIndex);
    // A reply that took the user elsewhere still rewrote the body (a job
    // taken or refused starts or resumes a holiday): the panel no longer
    // holds the item as it reads, so the next visit lays it out again.
    if (!g_pGame || g_pGame->mi_currentScreen != MAIN_SCREEN) {
        if (g_shownNewsItemId == id)
            g_shownNewsItemId = -1;
        return;
    }
    // The reply may have delivered news and so moved the item: it is looked
    // up again by its id.
    std::vector<CNewsItem>* inbox = Inbox();
    if (!inbox)
        return;
    for (size_t i = 0; i < inbox->size(); ++i) {
        if ((*inbox)[i].mi_id == id) {
            g_shownNewsItem = static_cast<int32_t>(i);
            ShowItem((*inbox)[i]);
            break;
        }
    }
    RefreshReplyButtons();
}

bool SameDay(const CNewsItem& a, const CNewsItem& b)
{
    return a.mi_day == b.mi_day && a.mi_month == b.mi_month && a.mi_year == b.mi_year;
}

// A fixed-size name field as a string: up to its first zero, never past
// its end.
std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// The shell's "News" button names the coach; the team button names his
// side (his national side before his club) and is off without one.
void CaptionShellButtons()
{
    CShellControls& c = g_shellControls;
    const CUserCoach* coach = ServedCoach();
    if (c.m_news && coach) {
        char caption[CAPTION_SIZE];
        std::snprintf(caption, sizeof caption, "%s's News",
                      FieldText(coach->m_coach.ms_firstName, sizeof coach->m_coach.ms_firstName).c_str());
        screenkit::SetFittedCaption(*c.m_news, caption);
    }
    screenkit::CaptionTeamButton();
}

// Every navigation button of the shell but the team button.
void EnableShellButtons()
{
    CShellControls& c = g_shellControls;
    for (CButton* b : {c.m_exit.get(), c.m_continue.get(), c.m_options.get(), c.m_news.get(), c.m_records.get(),
                       c.m_cup.get(), c.m_playerSearch.get(), c.m_jobs.get(), c.m_gotoNextMatch.get()})
        if (b)
            b->mb_disabled = 0;
}

// A side's page: a club's or a nation's. False (nothing happens) for an id
// that names no side.
bool OpenSidePage(int32_t sideId)
{
    if (!g_pGame || sideId <= 0)
        return false;
    if (sideId >= FIRST_TEAM_ID) {
        g_teamPageId = sideId;
        g_teamPageCode = PLAIN_PAGE;
        g_pGame->SwitchScreen(TEAM_SCREEN);
    } else {
        g_countryPageId = sideId;
        g_countryPageCode = PLAIN_PAGE;
        g_pGame->SwitchScreen(COUNTRY_SCREEN);
    }
    return true;
}

// A click on row `row` of the turning panel: a club of the league table,
// a player of the leaders. True when it switched the screen.
bool OpenPanelRow(int row)
{
    if (!g_pGame || row < 0 || row >= HomePanelRowCount(g_homePanelMode))
        return false;
    const size_t i = static_cast<size_t>(row);
    switch (g_homePanelMode) {
    case HOMEPANEL_LEAGUE_TABLE:
        if (const CCompetition* cup = FindCompetition(COMPID_FEATURED_CUP); cup && i < cup->mv_table.size())
            return OpenSidePage(cup->mv_table[i].mi_teamId);
        return false;
    case HOMEPANEL_RUN_SCORERS:
    case HOMEPANEL_WICKET_TAKERS: {
        const std::vector<CStatRow>& rows =
            g_homePanelMode == HOMEPANEL_RUN_SCORERS ? g_leadingRunScorers : g_leadingWicketTakers;
        const CPlayer* player = i < rows.size() ? PlayerByIndex(rows[i].mi_playerId) : nullptr;
        if (!player)
            return false;
        g_targetPlayerId = player->mi_id;
        g_pGame->SwitchScreen(PLAYER_SCREEN);
        return true;
    }
    }
    return false;
}

void CreateWidgets()
{
    for (int i = 0; i < HOME_PANEL_ROWS; ++i) {
        g_homePanelRows[i] = new CHotSpot();
        g_homePanelRows[i]->SetRect(PANEL_ROW_X, PANEL_ROW_TOP + PANEL_ROW_STEP * i, 344, 19);
        g_homePagePanel.AddWidget(g_homePanelRows[i]);
    }
    for (int i = 0; i < HOME_HEADLINE_ROWS; ++i) {
        g_homeHeadlineRows[i] = new CHotSpot();
        g_homeHeadlineRows[i]->SetRect(UNREAD_X, HEADLINE_TOP + HEADLINE_STEP * i, 640, HEADLINE_ROW_HEIGHT);
        g_homePagePanel.AddWidget(g_homeHeadlineRows[i]);
    }
    g_homeHeadlineBar = new CScrollBar();
    g_homeHeadlineBar->mb_horizontal = 0;
    g_homeHeadlineBar->SetRect(985, 325, 17, 100);
    g_homeHeadlineBar->mi_value = 0;
    g_homeHeadlineBar->Disable();
    g_homePagePanel.AddWidget(g_homeHeadlineBar);
    g_headlines.SetBar(g_homeHeadlineBar);
    g_homePagePanel.AddWidget(&g_newsTextPanel);
    g_homeNextUnreadButton = NewButton(220, 655, 250, 20, "Next Unread", "View next unread");
    g_homePagePanel.AddWidget(g_homeNextUnreadButton);
    g_homeTitleBar = new CTitleBar();
    g_homeTitleBar->SetRect(203, 295, 820, 21);
    g_homeTitleBar->SetCaption("News Headlines");
    g_homePagePanel.AddWidget(g_homeTitleBar);
    g_homePreviousButton = NewButton(695, 655, 60, 20, "<", "View previous news");
    g_homePagePanel.AddWidget(g_homePreviousButton);
    g_homeMarkAllReadButton = NewButton(500, 655, 140, 20, "Mark all read", "Mark all as read");
    g_homePagePanel.AddWidget(g_homeMarkAllReadButton);
    g_homeNextButton = NewButton(760, 655, 60, 20, ">", "View next news");
    g_homePagePanel.AddWidget(g_homeNextButton);
    g_homePositiveButton = NewButton(220, 610, 200, 20, "Positive", "Respond positively to this piece of news");
    g_homePagePanel.AddWidget(g_homePositiveButton);
    g_homeNegativeButton = NewButton(430, 610, 200, 20, "Negative", "Respond negatively to this piece of news");
    g_homePagePanel.AddWidget(g_homeNegativeButton);
    g_homeProfileLink = new CHotSpot();
    g_homeProfileLink->SetRect(362, 51, 300, 20);
    g_homeProfileLink->SetHint("Visit profile page");
    g_homePagePanel.AddWidget(g_homeProfileLink);
    g_homeOppositionLink = new CHotSpot();
    g_homeOppositionLink->SetRect(220, 140, 380, 19);
    g_homeOppositionLink->SetHint("Visit opposition team page");
    g_homePagePanel.AddWidget(g_homeOppositionLink);
}

// The quick-link buttons in the band above the page, each with the menu
// it opens.
struct CQuickLinkButtonDesc {
    const char* ms_caption;
    const char* ms_hint;
    std::unique_ptr<CPopupMenu> CShellControls::*m_menu;
};
constexpr CQuickLinkButtonDesc QUICK_LINK_BUTTONS[HOME_QUICK_LINK_BUTTONS] = {
    {"International", "View international cricket", &CShellControls::m_internationalMenu},
    {"Domestic", "View domestic cricket", &CShellControls::m_nationsMenu},
    {"My Competitions", "View your team's competitions", &CShellControls::m_competitionsMenu},
};
constexpr int QUICK_LINK_X = 220;
constexpr int QUICK_LINK_Y = 90;
constexpr int QUICK_LINK_WIDTH = 150;
constexpr int QUICK_LINK_STEP = 160;

CPopupMenu* QuickLinkMenu(int button)
{
    return (g_shellControls.*QUICK_LINK_BUTTONS[button].m_menu).get();
}

// Made after the menus are filled: a button whose menu has no rows is
// disabled; none shows in a series game, which has no career world.
void CreateQuickLinkButtons()
{
    const bool series = g_pCalendar && g_pCalendar->mi_mode == GAMEMODE_SERIES;
    for (int i = 0; i < HOME_QUICK_LINK_BUTTONS; ++i) {
        const CQuickLinkButtonDesc& desc = QUICK_LINK_BUTTONS[i];
        CButton* button = NewButton(QUICK_LINK_X + QUICK_LINK_STEP * i, QUICK_LINK_Y, QUICK_LINK_WIDTH, 20,
                                    desc.ms_caption, desc.ms_hint);
        const CPopupMenu* menu = QuickLinkMenu(i);
        if (!menu || menu->mv_rows.empty())
            button->Disable();
        if (series) {
            button->Disable();
            button->mb_visible = 0;
        }
        g_homeQuickLinkButtons[i] = button;
        g_homePagePanel.AddWidget(button);
    }
}

// A quick-link button clicked: its menu opens below it. True when one did.
bool OpenClickedQuickLinkMenu()
{
    for (int i = 0; i < HOME_QUICK_LINK_BUTTONS; ++i) {
        CButton* button = g_homeQuickLinkButtons[i];
        if (!Clicked(button))
            continue;
        OpenQuickLinkMenu(QuickLinkMenu(i), button->mi_x, button->mi_y + HOME_QUICK_MENU_DROP);
        return true;
    }
    return false;
}

// Where a headline row's marks stand: each after the widest of what comes
// before it (the date of any month, the marker, the unread mark) and a gap,
// never left of its usual column; the headline takes the rest of the row.
struct CHeadlineColumns {
    int mi_marker = MARKER_X;
    int mi_unread = UNREAD_X;
    int mi_headline = HEADLINE_X;
    int mi_headlineWidth = HEADLINE_WIDTH;
};
CHeadlineColumns HeadlineColumns()
{
    CFont* font = HeadingFont();
    int widestDate = 0;
    for (int month = 1; month <= 12; ++month)
        widestDate = std::max(widestDate, MeasureWidgetText(font, FormatNewsDate(28, month, 2000).c_str()));
    CHeadlineColumns c;
    c.mi_marker = std::max(MARKER_X, DATE_X + widestDate + MARK_GAP);
    c.mi_unread = std::max(UNREAD_X, c.mi_marker + MeasureWidgetText(font, ">>>") + MARK_GAP);
    c.mi_headline = std::max(HEADLINE_X, c.mi_unread + MeasureWidgetText(font, "*") + MARK_GAP);
    c.mi_headlineWidth = HEADLINE_X + HEADLINE_WIDTH - c.mi_headline;
    return c;
}

void DrawHeadlines()
{
    const std::vector<CNewsItem>* inbox = Inbox();
    if (!inbox)
        return;
    const int count = static_cast<int>(inbox->size());
    const int top = count - 1 - g_headlines.First();
    // Newest first: items awaiting a reply sit at the end of the inbox, so
    // they head the list.
    const CNewsItem* above = nullptr;
    const CHeadlineColumns columns = HeadlineColumns();
    for (int row = 0; row < HOME_HEADLINE_ROWS && top - row >= 0; ++row) {
        const int index = top - row;
        const CNewsItem& item = (*inbox)[static_cast<size_t>(index)];
        const int y = HEADLINE_TOP + HEADLINE_STEP * row;
        if (!above || !SameDay(*above, item))
            DrawWidgetText(DATE_X, y, ALIGN_LEFT, YELLOW, HeadingFont(),
                           FormatNewsDate(item.mi_day, item.mi_month, item.mi_year).c_str());
        if (index == g_shownNewsItem)
            DrawWidgetText(columns.mi_marker, y, ALIGN_LEFT, YELLOW, HeadingFont(), ">>>");
        if (!item.mb_read)
            DrawWidgetText(columns.mi_unread, y, ALIGN_LEFT, YELLOW, HeadingFont(), "*");
        DrawWidgetTextFitted(columns.mi_headline, y, ALIGN_LEFT, item.AwaitsReply() ? AWAITING_ORANGE : WHITE,
                             TextFont(), columns.mi_headlineWidth, item.ms_headline.c_str());
        above = &item;
    }
    if (const CNewsItem* item = CurrentItem()) {
        DrawWidgetTextFitted(DATE_X, CURRENT_Y, ALIGN_LEFT, WHITE, TextFont(), CURRENT_WIDTH,
                             item->ms_headline.c_str());
        DrawWidgetText(CURRENT_DATE_X, CURRENT_Y, ALIGN_LEFT, YELLOW, HeadingFont(),
                       FormatNewsDate(item->mi_day, item->mi_month, item->mi_year).c_str());
    }
}

// Space, as the latch lets it through: true once for each press made while
// the page shows.
bool SpacePressed()
{
    const bool down = g_pSystem && g_pSystem->m_input.IsKeyDown(DIK_SPACE);
    if (!down) {
        g_spaceLatch = 1;
        return false;
    }
    if (!g_spaceLatch)
        return false;
    g_spaceLatch = 0;
    return true;
}

} // namespace homepage_impl

CScrolledList& HomeHeadlineList() { return homepage_impl::g_headlines; }

namespace homepage_impl {

// "03 Oct 2007": the day in two digits, the month's three letters, the
// year; "" for a month that is no month.
std::string DayMonthYear(int32_t day, int32_t month, int32_t year)
{
    static constexpr const char* MONTHS[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (month < 1 || month > 12)
        return std::string();
    char text[40];
    std::snprintf(text, sizeof text, "%02d %s %d", day, MONTHS[month - 1], year);
    return text;
}

} // namespace homepage_impl

std::string FormatNewsDate(int32_t day, int32_t month, int32_t year)
{
    return homepage_impl::DayMonthYear(day, month, year);
}

std::string FormatShortDate(int32_t day, int32_t month, int32_t year)
{
    return homepage_impl::DayMonthYear(day, month, year);
}

void MainScreen_UpdateReadButtons()
{
    using namespace homepage_impl;
    if (NewestUnread() >= 0)
        return;
    if (g_homeNextUnreadButton)
        g_homeNextUnreadButton->Disable();
    if (g_homeMarkAllReadButton)
        g_homeMarkAllReadButton->Disable();
}

void MainScreen_Enter()
{
    using namespace homepage_impl;
    // Entered again without leaving: the first set goes.
    MainScreen_Leave();
    // The item that holds the day is the one to answer, also on the first
    // visit after a load.
    if (const int32_t held = ItemHoldingTheDay(); held >= 0)
        g_shownNewsItem = held;
    CaptionShellButtons();
    MainScreen_PreparePanels();
    CreateWidgets();
    const int count = InboxSize();
    RefreshHeadlineRows(count);
    if (!HomeNextFixture())
        HideSpot(g_homeOppositionLink);

    // Tags in a body ("<t1>" and the like) are filled from the item the
    // panel shows, whoever's inbox it is in.
    g_newsTextPanel.m_textSource = MainScreen_ExpandWord;
    g_newsTextPanel.m_linkHandler = MainScreen_OpenLink;
    EnableShellButtons();
    // The menus first: the buttons that open them look at their rows.
    MainScreen_BuildCompetitionLinks();
    CreateQuickLinkButtons();
    if (g_pGame)
        g_pGame->mb_showDate = 1;

    // A new visit opens on the newest unread item; an entry straight after
    // another (no frame between) keeps the item the shell chose, and so
    // does any entry while the item that holds the day is selected: the
    // shell's Continue on a held day enters once, and the coach is to see
    // what he must answer.
    if (g_jumpToUnread) {
        g_jumpToUnread = 0;
        const CNewsItem* current = CurrentItem();
        if (const int newest = NewestUnread(); newest >= 0 && !(current && current->AwaitsReply())) {
            g_shownNewsItem = newest;
            ItemAt(newest)->mb_read = 1;
        }
    }
    if (const CNewsItem* item = CurrentItem()) {
        ShowInList(g_shownNewsItem);
        // The shell may already show this item (after a day it lays out the
        // one awaiting a reply); each item is laid out once.
        if (item->mi_id != g_shownNewsItemId)
            ShowItem(*item);
        RefreshReplyButtons();
    } else {
        ShowReplyButton(g_homePositiveButton, false, "");
        ShowReplyButton(g_homeNegativeButton, false, "");
        ShowNewsItemText(-1, " ");
    }
    RefreshStepButtons();
    MainScreen_UpdateReadButtons();
    if (g_pCalendar && g_pCalendar->mi_mode == GAMEMODE_SERIES)
        HideShellControlsExceptContinue();
    MainScreen_BuildLeaders();
    RefreshPanelRows();
    // Space held down from another page selects nothing here.
    g_spaceLatch = 0;
}

void MainScreen_Draw()
{
    using namespace homepage_impl;
    if (!g_pSystem || !g_pGame)
        return;
    g_jumpToUnread = 1;
    MainScreen_DrawFrame();
    DrawCoachName();
    MainScreen_DrawPanels();
    RefreshHeadlineRows(InboxSize());
    DrawHeadlines();
    g_homePagePanel.Draw();
}

void MainScreen_HandleInput()
{
    using namespace homepage_impl;
    if (!g_pGame || g_pGame->mi_currentScreen != MAIN_SCREEN)
        return;
    // A link clicked in the body while the panel routed the input: followed
    // now, and nothing more of this page is handled once it switched.
    if (MainScreen_FollowLink())
        return;
    // An open menu holds the input until it is closed.
    if (OpenClickedQuickLinkMenu())
        return;
    const int count = InboxSize();
    RefreshHeadlineRows(count);

    if (g_pSystem)
        g_headlines.Wheel(g_pSystem->m_input.Wheel());

    for (int row = 0; row < HOME_HEADLINE_ROWS; ++row) {
        if (!Clicked(g_homeHeadlineRows[row]) || row >= std::min(count, HOME_HEADLINE_ROWS))
            continue;
        SelectItem(count - g_headlines.First() - row - 1, false, true);
        MainScreen_UpdateReadButtons();
    }

    if (Clicked(g_homeProfileLink)) {
        if (const CUserCoach* coach = ServedCoach()) {
            g_targetStaffId = coach->m_coach.mi_id;
            g_pGame->SwitchScreen(STAFF_SCREEN);
            return;
        }
    }

    if (Clicked(g_homeOppositionLink)) {
        int32_t opponent = 0;
        bool atHome = false;
        if (HomeNextOpponent(opponent, atHome) && OpenSidePage(opponent))
            return;
    }

    for (int row = 0; row < HOME_PANEL_ROWS; ++row)
        if (Clicked(g_homePanelRows[row]) && OpenPanelRow(row))
            return;

    if (Clicked(g_homeMarkAllReadButton)) {
        if (std::vector<CNewsItem>* inbox = Inbox()) {
            for (CNewsItem& item : *inbox)
                item.mb_read = 1;
            if (!inbox->empty()) {
                g_shownNewsItem = count - 1;
                g_followedItem = g_shownNewsItem;
                ShowItem(inbox->back());
            }
        }
        g_headlines.Follow(0);
        MainScreen_UpdateReadButtons();
    }

    const bool nextUnread = Clicked(g_homeNextUnreadButton);
    if (SpacePressed() || nextUnread) {
        if (const int newest = NewestUnread(); newest >= 0) {
            SelectItem(newest, true, true);
            MainScreen_UpdateReadButtons();
        }
    }

    // Stepping through the items leaves them unread.
    if (Clicked(g_homePreviousButton) && CurrentItem() && ItemAt(g_shownNewsItem - 1)) {
        SelectItem(g_shownNewsItem - 1, true, false);
        MainScreen_UpdateReadButtons();
    }
    if (Clicked(g_homeNextButton) && CurrentItem() && ItemAt(g_shownNewsItem + 1)) {
        SelectItem(g_shownNewsItem + 1, true, false);
        MainScreen_UpdateReadButtons();
    }

    if (CurrentItem()) {
        RefreshStepButtons();
        RefreshReplyButtons();
    }
    if (Clicked(g_homePositiveButton)) {
        Reply(true);
        return;
    }
    if (Clicked(g_homeNegativeButton))
        Reply(false);
}

void MainScreen_Update()
{
    using namespace homepage_impl;
    // The shell may have chosen another item since the last tick: the list
    // follows it, so the item on show is always in view.
    if (g_shownNewsItem != g_followedItem && CurrentItem())
        FollowItem(g_shownNewsItem);
    ++g_homePanelTicks;
    const HomePanelMode mode = HomePanelModeAt(g_homePanelTicks);
    if (mode != g_homePanelMode) {
        g_homePanelMode = mode;
        // Nothing else asks for a frame when the panel turns.
        RequestRedraw();
    }
    RefreshPanelRows();
}

void MainScreen_Leave()
{
    using namespace homepage_impl;
    g_homePagePanel.RemoveAll();
    g_headlines.SetBar(nullptr);
    g_newsTextPanel.m_textSource = nullptr;
    g_newsTextPanel.m_linkHandler = nullptr;
    for (CHotSpot*& row : g_homePanelRows) {
        delete row;
        row = nullptr;
    }
    for (CHotSpot*& row : g_homeHeadlineRows) {
        delete row;
        row = nullptr;
    }
    delete g_homeHeadlineBar;
    g_homeHeadlineBar = nullptr;
    CButton** buttons[] = {&g_homeNextUnreadButton, &g_homePreviousButton, &g_homeMarkAllReadButton,
                           &g_homeNextButton,       &g_homePositiveButton, &g_homeNegativeButton};
    for (CButton** b : buttons) {
        delete *b;
        *b = nullptr;
    }
    delete g_homeTitleBar;
    g_homeTitleBar = nullptr;
    delete g_homeProfileLink;
    g_homeProfileLink = nullptr;
    delete g_homeOppositionLink;
    g_homeOppositionLink = nullptr;
    for (CButton*& button : g_homeQuickLinkButtons) {
        delete button;
        button = nullptr;
    }
    // A quick-link menu opened from here goes with the page.
    for (CPopupMenu* menu : g_shellControls.QuickLinkMenus())
        if (menu->mi_menuState == MENU_OPEN)
            menu->Close();
}
