#include "screens/competitions/CompetitionScreens.h"

#include "career/ScreenIds.h"
#include "screens/competitions/CompetitionScreen.h"
#include "shell/Game.h"

void RegisterCompetitionScreens()
{
    if (!g_pGame)
        return;
    CScreenDesc centre;
    centre.mi_id = COMPETITION_SCREEN;
    centre.mi_kind = SCREEN_FRAMED;
    centre.m_enter = CompetitionScreen_Enter;
    centre.m_draw = CompetitionScreen_Draw;
    centre.m_handleInput = CompetitionScreen_HandleInput;
    centre.m_leave = CompetitionScreen_Leave;
    centre.m_rootPanel = &g_competitionPanel;
    g_pGame->SetScreen(centre);
}
