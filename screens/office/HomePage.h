#pragma once
// The coach's home page, its news part only: the five newest headlines, the
// body of the selected item, and the two reply buttons through which the
// coach answers an item that asks for his decision (a contract reminder, a
// squad request, a job offer). Until the coach answers such an item the
// calendar holds the day, so this is the least of the home page a career
// needs to go on. The rest of the page (links, panels, item navigation) is
// not here.
//
// The selected item is g_shownNewsItem (world/ScreenState.h), an index into
// the inbox of the user coach the calendar serves; the body is laid out in
// the shell's g_newsTextPanel.
#include <cstdint>
#include <string>

class CButton;
class CPanel;
class CTitleBar;

extern CPanel g_homePagePanel;
// The widgets while the page shows; null otherwise.
extern CButton* g_homePositiveButton;
extern CButton* g_homeNegativeButton;
extern CTitleBar* g_homeTitleBar;

// How many headlines the page lists, newest first.
constexpr int HOME_HEADLINE_ROWS = 5;

void MainScreen_Enter();
void MainScreen_Draw();
void MainScreen_HandleInput();
void MainScreen_Leave();

// A news date as the page shows it: "03 Oct 2007"; "" for a month that is
// no month.
std::string FormatNewsDate(int32_t day, int32_t month, int32_t year);
