#include "screens/office/OfficeScreens.h"

#include "screens/office/HomePage.h"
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
}
