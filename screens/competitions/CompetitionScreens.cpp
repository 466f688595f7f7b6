#include "screens/competitions/CompetitionScreens.h"

#include "career/ScreenIds.h"
#include "screens/competitions/CompetitionScreen.h"
#include "screens/competitions/CompetitionSummaryScreen.h"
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

    CScreenDesc summary;
    summary.mi_id = COMPETITION_SUMMARY_SCREEN;
    summary.mi_kind = SCREEN_FRAMED;
    summary.m_enter = CompetitionSummaryScreen_Enter;
    summary.m_draw = CompetitionSummaryScreen_Draw;
    summary.m_handleInput = CompetitionSummaryScreen_HandleInput;
    summary.m_leave = CompetitionSummaryScreen_Leave;
    summary.m_rootPanel = &g_summaryPanel;
    g_pGame->SetScreen(summary);
}
