#include "screens/office/HomePage.h"

#include "screens/office/HomeLinks.h"

#include "career/News.h"
#include "career/ScreenIds.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/Button.h"
#include "shell/gui/Panel.h"
#include "shell/gui/TitleBar.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/News.h"
#include "world/ScreenState.h"
#include "world/UserCoach.h"

#include <cstdio>
#include <cstring>
#include <vector>

CPanel g_homePagePanel;
CButton* g_homePositiveButton = nullptr;
CButton* g_homeNegativeButton = nullptr;
CTitleBar* g_homeTitleBar = nullptr;

namespace {

using screenkit::Clicked;
using screenkit::HeadingFont;
using screenkit::ServedCoach;
using screenkit::TextFont;

// A headline whose item still waits for the coach's decision.
constexpr uint32_t AWAITING_ORANGE = 0xFFC08300u;

constexpr int HEADLINE_TOP = 325;
constexpr int HEADLINE_STEP = 20;
constexpr int DATE_X = 220;
constexpr int MARKER_X = 310;
constexpr int UNREAD_X = 340;
constexpr int HEADLINE_X = 350;
constexpr int CURRENT_Y = 450;
constexpr int CURRENT_DATE_X = 910;

// The selected item of the served coach's inbox, or null when the index
// names none.
CNewsItem* CurrentItem()
{
    CUserCoach* coach = ServedCoach();
    if (!coach)
        return nullptr;
    if (g_shownNewsItem < 0 || static_cast<size_t>(g_shownNewsItem) >= coach->mv_inbox.size())
        return nullptr;
    return &coach->mv_inbox[static_cast<size_t>(g_shownNewsItem)];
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
    // The reply may have delivered news and so moved the item: it is looked
    // up again by its id.
    if (!g_pGame || g_pGame->mi_currentScreen != MAIN_SCREEN)
        return;
    CUserCoach* coach = ServedCoach();
    if (!coach)
        return;
    for (size_t i = 0; i < coach->mv_inbox.size(); ++i) {
        if (coach->mv_inbox[i].mi_id == id) {
            g_shownNewsItem = static_cast<int32_t>(i);
            ShowNewsItemText(id, coach->mv_inbox[i].ms_body);
            break;
        }
    }
    RefreshReplyButtons();
}

bool SameDay(const CNewsItem& a, const CNewsItem& b)
{
    return a.mi_day == b.mi_day && a.mi_month == b.mi_month && a.mi_year == b.mi_year;
}

} // namespace

std::string FormatNewsDate(int32_t day, int32_t month, int32_t year)
{
    static constexpr const char* MONTHS[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (month < 1 || month > 12)
        return std::string();
    char text[40];
    std::snprintf(text, sizeof text, "%02d %s %d", day, MONTHS[month - 1], year);
    return text;
}

void MainScreen_Enter()
{
    // Entered again without leaving: the first set goes.
    MainScreen_Leave();
    if (g_pGame)
        g_pGame->mb_showDate = 1;
    // The item the day stopped on is the one to answer.
    if (g_pCalendar && g_pCalendar->mi_awaitingReplyItem >= 0)
        g_shownNewsItem = g_pCalendar->mi_awaitingReplyItem;

    g_homeTitleBar = new CTitleBar();
    g_homeTitleBar->SetRect(203, 295, 820, 21);
    g_homeTitleBar->SetCaption("News Headlines");
    g_homePositiveButton = NewButton(220, 610, 200, 20, "Positive", "Respond positively to this piece of news");
    g_homeNegativeButton = NewButton(430, 610, 200, 20, "Negative", "Respond negatively to this piece of news");
    g_homePagePanel.AddWidget(&g_newsTextPanel);
    g_homePagePanel.AddWidget(g_homeTitleBar);
    g_homePagePanel.AddWidget(g_homePositiveButton);
    g_homePagePanel.AddWidget(g_homeNegativeButton);

    // Tags in a body ("<t1>" and the like) are filled from the item the
    // panel shows, whoever's inbox it is in.
    g_newsTextPanel.m_textSource = MainScreen_ExpandWord;
    g_newsTextPanel.m_linkHandler = MainScreen_OpenLink;

    const CNewsItem* item = CurrentItem();
    if (item) {
        // The shell may already show this item (after a day it lays out the
        // one awaiting a reply); each item is laid out once.
        if (item->mi_id != g_shownNewsItemId)
            ShowNewsItemText(item->mi_id, item->ms_body);
        RefreshReplyButtons();
    } else {
        ShowReplyButton(g_homePositiveButton, false, "");
        ShowReplyButton(g_homeNegativeButton, false, "");
        ShowNewsItemText(-1, " ");
    }
}

void MainScreen_Draw()
{
    if (!g_pSystem || !g_pGame)
        return;
    const CUserCoach* coach = ServedCoach();
    DrawFrontEndBackdrop("");
    // The day the career stands on, in the corner where every page of the
    // career shows it.
    if (g_pGame->mb_showDate && g_pCalendar) {
        DrawWidgetText(10, 10, ALIGN_LEFT, WHITE, TextFont(), FormatDate(g_pCalendar->m_date));
        DrawWidgetText(10, 30, ALIGN_LEFT, WHITE, TextFont(), FormatClockTime(g_pCalendar->m_date));
    }

    if (coach) {
        const std::vector<CNewsItem>& inbox = coach->mv_inbox;
        // Newest first: items awaiting a reply sit at the end of the inbox,
        // so they head the list.
        const CNewsItem* above = nullptr;
        for (int row = 0; row < HOME_HEADLINE_ROWS && static_cast<size_t>(row) < inbox.size(); ++row) {
            const size_t index = inbox.size() - 1 - static_cast<size_t>(row);
            const CNewsItem& item = inbox[index];
            const int y = HEADLINE_TOP + HEADLINE_STEP * row;
            if (!above || !SameDay(*above, item))
                DrawWidgetText(DATE_X, y, ALIGN_LEFT, YELLOW, HeadingFont(),
                               FormatNewsDate(item.mi_day, item.mi_month, item.mi_year).c_str());
            if (static_cast<int32_t>(index) == g_shownNewsItem)
                DrawWidgetText(MARKER_X, y, ALIGN_LEFT, YELLOW, HeadingFont(), ">>>");
            if (!item.mb_read)
                DrawWidgetText(UNREAD_X, y, ALIGN_LEFT, YELLOW, HeadingFont(), "*");
            DrawWidgetText(HEADLINE_X, y, ALIGN_LEFT, item.AwaitsReply() ? AWAITING_ORANGE : WHITE, TextFont(),
                           item.ms_headline.c_str());
            above = &item;
        }
    }
    if (const CNewsItem* item = CurrentItem()) {
        DrawWidgetText(DATE_X, CURRENT_Y, ALIGN_LEFT, WHITE, TextFont(), item->ms_headline.c_str());
        DrawWidgetText(CURRENT_DATE_X, CURRENT_Y, ALIGN_LEFT, YELLOW, HeadingFont(),
                       FormatNewsDate(item->mi_day, item->mi_month, item->mi_year).c_str());
    }
    g_homePagePanel.Draw();
}

void MainScreen_HandleInput()
{
    if (!g_pGame || g_pGame->mi_currentScreen != MAIN_SCREEN)
        return;
    // A link clicked in the body while the panel routed the input: followed
    // now, and nothing more of this page is handled once it switched.
    if (MainScreen_FollowLink())
        return;
    RefreshReplyButtons();
    if (Clicked(g_homePositiveButton)) {
        Reply(true);
        return;
    }
    if (Clicked(g_homeNegativeButton))
        Reply(false);
}

void MainScreen_Leave()
{
    g_homePagePanel.RemoveAll();
    g_newsTextPanel.m_textSource = nullptr;
    g_newsTextPanel.m_linkHandler = nullptr;
    delete g_homePositiveButton;
    g_homePositiveButton = nullptr;
    delete g_homeNegativeButton;
    g_homeNegativeButton = nullptr;
    delete g_homeTitleBar;
    g_homeTitleBar = nullptr;
}
