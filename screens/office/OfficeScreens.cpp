#include "screens/office/OfficeScreens.h"

#include "screens/office/HomePage.h"
#include "screens/office/TeamPage.h"
#include "shell/Game.h"

void RegisterOfficeScreens()
{
    if (!g_pGame)
        return;
    CScreenDesc home;
    home.mi_id = MAIN_SCREEN;
    home.mi_kind = SCREEN_FRAMED;
    home.m_draw = MainScreen_Draw;
    home.m_handleInput = MainScreen_HandleInput;
    home.m_enter = MainScreen_Enter;
    home.m_leave = MainScreen_Leave;
    home.m_rootPanel = &g_homePagePanel;
    g_pGame->SetScreen(home);

    CScreenDesc team;
    team.mi_id = TEAM_SCREEN;
    team.mi_kind = SCREEN_FRAMED;
    team.m_draw = TeamScreen_Draw;
    team.m_handleInput = TeamScreen_HandleInput;
    team.m_enter = TeamScreen_Enter;
    team.m_leave = TeamScreen_Leave;
    team.m_rootPanel = &g_teamPagePanel;
    g_pGame->SetScreen(team);
}
