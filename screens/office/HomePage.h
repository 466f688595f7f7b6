#pragma once
// The coach's home page, where every day ends: the inbox of the user coach
// the calendar serves, newest first (items awaiting his reply head it),
// with the body of the selected item, the two reply buttons through which
// he answers an item that asks for his decision (a contract reminder, a
// squad request, a job offer), the way through the items ("<", ">", "Next
// Unread" or the space bar, "Mark all read"), links to his own profile,
// to the next opponent and to the rows of the turning panel. Until the
// coach answers an item that asks for a reply the calendar holds the day.
// The panels around the inbox are HomePanels.h's, the body's links
// HomeLinks.h's.
//
// The selected item is g_shownNewsItem (world/ScreenState.h), an index into
// the served coach's inbox; the body is laid out in the shell's
// g_newsTextPanel.
#include "screens/office/HomePanels.h"

#include <cstdint>
#include <string>

class CButton;
class CHotSpot;
class CPanel;
class CScrollBar;
class CScrolledList;
class CTitleBar;

// How many headlines the page lists at a time.
constexpr int HOME_HEADLINE_ROWS = 5;

// The buttons above the page that open the shell's quick-link menus below
// themselves: "International" the international menu, "Domestic" the
// nations menu, "My Competitions" the user's-competitions menu. A button
// whose menu has no rows is disabled.
enum HomeQuickLinkButton : int {
    HOMELINK_INTERNATIONAL = 0,
    HOMELINK_DOMESTIC,
    HOMELINK_MY_COMPETITIONS,
    HOME_QUICK_LINK_BUTTONS,
};
// How far below its button's top a menu opens.
constexpr int HOME_QUICK_MENU_DROP = 30;

extern CPanel g_homePagePanel;
// The widgets while the page shows; null otherwise.
extern CHotSpot* g_homePanelRows[HOME_PANEL_ROWS];
extern CHotSpot* g_homeHeadlineRows[HOME_HEADLINE_ROWS];
extern CScrollBar* g_homeHeadlineBar;
extern CButton* g_homeNextUnreadButton;
extern CTitleBar* g_homeTitleBar;
extern CButton* g_homePreviousButton;
extern CButton* g_homeMarkAllReadButton;
extern CButton* g_homeNextButton;
extern CButton* g_homePositiveButton;
extern CButton* g_homeNegativeButton;
extern CHotSpot* g_homeProfileLink;
extern CHotSpot* g_homeOppositionLink;
extern CButton* g_homeQuickLinkButtons[HOME_QUICK_LINK_BUTTONS];
// The headline list and its bar: the bar shows from six items on, with the
// range 0 to items - 5.
CScrolledList& HomeHeadlineList();

// Set by every frame of the page and cleared by its entry: an entry jumps
// to the newest unread item only when a frame was drawn since the last
// entry, so the shell's re-entry in the same tick (to show an item that
// awaits a reply) keeps the item the shell chose.
extern uint8_t g_jumpToUnread;

void MainScreen_Enter();
void MainScreen_Draw();
void MainScreen_HandleInput();
// Every tick: the turning panel moves on.
void MainScreen_Update();
void MainScreen_Leave();

// With every item read, "Next Unread" and "Mark all read" are disabled for
// the rest of the visit.
void MainScreen_UpdateReadButtons();

// A news date as the page shows it: "05 Apr 2007"; "" for a month that is
// no month.
std::string FormatNewsDate(int32_t day, int32_t month, int32_t year);
// A date in a short list (the holiday screen's recent news): the same
// "05 Apr 2007"; "" for a month that is no month.
std::string FormatShortDate(int32_t day, int32_t month, int32_t year);
