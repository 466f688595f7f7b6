#pragma once
// The job market (JOB_MARKET_SCREEN), opened by the shell's "Jobs" button,
// in two pages chosen by tabs. "Available Jobs" lists the club coaching
// jobs that are vacant or insecure, the least secure first; a row opens
// its club's page, where the coach can apply for a vacant post. "Coach
// Performance" ranks every coach of the world by reputation, the user
// coaches in yellow. The coach's name at the top opens his own staff page.
//
// The list is g_jobMarketList (HomePanels.h, which the home page fills
// too): club ids on the jobs page, indices of g_Staff on the coaches page.
// It is built at every entry and page change, and emptied when the page is
// left; the page itself is kept between visits.
#include "screens/shared/ScrolledList.h"

#include <cstdint>

class CButton;
class CHotSpot;
class CPanel;
class CScrollBar;
class CTitleBar;

enum JobMarketPage : int32_t {
    JOBPAGE_JOBS = 4001,
    JOBPAGE_COACHES = 4002,
};

// The rows shown at a time.
constexpr int JOB_MARKET_ROWS = 25;
// Clubs listed whose coach's job security is below this.
constexpr float JOB_MARKET_SECURITY = 85.0f;

// The page shown; kept between visits.
extern int32_t g_jobMarketPage;

// The page's widgets: made by Enter, deleted by Leave, null otherwise.
extern CPanel g_jobMarketPanel;
extern CTitleBar* g_jobMarketTitleBar;
extern CHotSpot* g_jobMarketProfileLink;
extern CHotSpot* g_jobMarketRows[JOB_MARKET_ROWS];
extern CButton* g_jobMarketJobsTab;
extern CButton* g_jobMarketCoachesTab;
extern CScrollBar* g_jobMarketBar;
// The list and its bar: the bar shows from 26 entries on, with the range 0
// to entries - 25.
extern CScrolledList g_jobMarketScroll;

// The clubs (ids below 3000) whose coach's job security is below 85, the
// least secure first (vacant posts, at 0, lead); equal securities keep
// their order in g_Teams.
void BuildJobMarketList();
// Every coach of g_Staff by index, the best reputation first; equal
// reputations keep their order in g_Staff.
void BuildCoachRankingList();
// The list's rows afresh: the bar back at the top, each row spot taking
// clicks while an entry stands under it.
void JobMarketScreen_RefreshRows();

void JobMarketScreen_Enter();
void JobMarketScreen_Draw();
void JobMarketScreen_HandleInput();
void JobMarketScreen_Leave();
