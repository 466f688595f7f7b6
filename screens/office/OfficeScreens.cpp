/*
 * Makes the office pages known to the shell. Each page's id, root panel and callbacks are packed
 * into a description and handed to the game; after that the shell's hooks are pointed at functions
 * of these pages. The game object must exist first: without it neither the screens nor the hooks
 * are set.
 */
#include "screens/office/OfficeScreens.h"

#include "screens/office/AutoSimScreen.h"
#include "screens/office/HomeLinks.h"
#include "screens/office/HomePage.h"
#include "screens/office/JobMarketScreen.h"
#include "screens/office/StaffScreen.h"
#include "screens/office/TeamPage.h"
#include "screens/office/TodaysFixturesScreen.h"
#include "screens/office/TodaysScoreboardScreen.h"
#include "shell/Game.h"
#include "shell/frontend/ShellWiring.h"

namespace {

// The four callbacks are of one type, so two given in the wrong order would still compile; keep to
// enter, draw, input, leave. m_update is not set here, and a page that needs it sets it on the
// result.
CScreenDesc Framed(int32_t id, CPanel* panel, ScreenCallback enter, ScreenCallback draw, ScreenCallback input,
                   ScreenCallback leave)
{
    CScreenDesc desc;
    desc.mi_id = id;
    desc.mi_kind = SCREEN_FRAMED;
    desc.m_enter = enter;
    desc.m_draw = draw;
    desc.m_handleInput = input;
    desc.m_leave = leave;
    desc.m_rootPanel = panel;
    return desc;
}

} // namespace

void RegisterOfficeScreens()
{
    if (!g_pGame)
        return;
    // Held in a variable because m_update has to be filled in before the description goes to
    // SetScreen.
    CScreenDesc home = Framed(MAIN_SCREEN, &g_homePagePanel, MainScreen_Enter, MainScreen_Draw,
                              MainScreen_HandleInput, MainScreen_Leave);
    home.m_update = MainScreen_Update;
    g_pGame->SetScreen(home);
    g_pGame->SetScreen(Framed(TEAM_SCREEN, &g_teamPagePanel, TeamScreen_Enter, TeamScreen_Draw,
                              TeamScreen_HandleInput, TeamScreen_Leave));
    g_pGame->SetScreen(Framed(TODAYS_FIXTURES_SCREEN, &g_todaysFixturesPanel, TodaysFixturesScreen_Enter,
                              TodaysFixturesScreen_Draw, TodaysFixturesScreen_HandleInput,
                              TodaysFixturesScreen_Leave));
    g_pGame->SetScreen(Framed(TODAYS_SCOREBOARD_SCREEN, &g_todaysScoreboardPanel, TodaysScoreboardScreen_Enter,
                              TodaysScoreboardScreen_Draw, TodaysScoreboardScreen_HandleInput,
                              TodaysScoreboardScreen_Leave));
    // The holiday page has an update callback too, so it is completed in the same way before it is
    // handed over.
    CScreenDesc holiday = Framed(AUTOSIM_SCREEN, &g_autoSimPanel, AutoSimScreen_Enter, AutoSimScreen_Draw,
                                 AutoSimScreen_HandleInput, AutoSimScreen_Leave);
    holiday.m_update = AutoSimScreen_Update;
    g_pGame->SetScreen(holiday);
    g_pGame->SetScreen(Framed(STAFF_SCREEN, &g_staffPanel, StaffScreen_Enter, StaffScreen_Draw,
                              StaffScreen_HandleInput, StaffScreen_Leave));
    // Only the panel's address is passed, so the page can be registered while the panel is still
    // empty; its Enter adds the widgets.
    g_pGame->SetScreen(Framed(JOB_MARKET_SCREEN, &g_jobMarketPanel, JobMarketScreen_Enter, JobMarketScreen_Draw,
                              JobMarketScreen_HandleInput, JobMarketScreen_Leave));

    // The day advance asks the two pages how many rows they show today.
    g_todaysFixturesRefresh = TodaysFixtures_Refresh;
    g_todaysScoreboardRefresh = TodaysScoreboard_Refresh;
    // A change of the user's side rebuilds the home page's quick links.
    g_rebuildHomeLinks = MainScreen_BuildCompetitionLinks;
    // A holiday or the career's end opens the holiday screen.
    g_startAutoSim = AutoSimScreen_Open;
    // The day advance names the club page's selection page while it shows.
    g_showTeamPage = TeamPage_ShowPage;
}
