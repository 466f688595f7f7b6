#include "screens/competitions/CompetitionScreens.h"

#include "career/ScreenIds.h"
#include "screens/competitions/CompetitionScreen.h"
#include "screens/competitions/CompetitionSummaryScreen.h"
#include "screens/competitions/CustomGameScreens.h"
#include "screens/competitions/MatchPlayerScreen.h"
#include "screens/competitions/RecordsScreen.h"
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

    CScreenDesc records;
    records.mi_id = RECORDS_SCREEN;
    records.mi_kind = SCREEN_FRAMED;
    records.m_enter = RecordsScreen_Enter;
    records.m_draw = RecordsScreen_Draw;
    records.m_leave = RecordsScreen_Leave;
    records.m_rootPanel = &g_recordsPanel;
    g_pGame->SetScreen(records);

    CScreenDesc topRated;
    topRated.mi_id = TOP_RATED_SCREEN;
    topRated.mi_kind = SCREEN_FRAMED;
    topRated.m_enter = TopRatedScreen_Enter;
    topRated.m_draw = TopRatedScreen_Draw;
    topRated.m_handleInput = TopRatedScreen_HandleInput;
    topRated.m_leave = TopRatedScreen_Leave;
    topRated.m_rootPanel = &g_topRatedPanel;
    g_pGame->SetScreen(topRated);

    struct CFullScreen {
        int32_t id;
        ScreenCallback enter, draw, handleInput, leave;
        CPanel* panel;
    };
    const CFullScreen full[] = {
        {CUSTOM_GAME_SCREEN, CustomGameScreen_Enter, CustomGameScreen_Draw, CustomGameScreen_HandleInput,
         CustomGameScreen_Leave, &g_customGamePanel},
        {CUSTOM_LEAGUE_SETUP_SCREEN, CustomLeagueSetupScreen_Enter, CustomLeagueSetupScreen_Draw,
         CustomLeagueSetupScreen_HandleInput, CustomLeagueSetupScreen_Leave, &g_leagueSetupPanel},
        {CUSTOM_LEAGUE_SCREEN, CustomLeagueScreen_Enter, CustomLeagueScreen_Draw, CustomLeagueScreen_HandleInput,
         CustomLeagueScreen_Leave, &g_customLeaguePanel},
        {VIDEO_SCREEN, MatchPlayerScreen_Enter, MatchPlayerScreen_Draw, MatchPlayerScreen_HandleInput,
         MatchPlayerScreen_Leave, &g_matchPlayerPanel},
    };
    for (const CFullScreen& f : full) {
        CScreenDesc desc;
        desc.mi_id = f.id;
        desc.mi_kind = SCREEN_FULL;
        desc.m_enter = f.enter;
        desc.m_draw = f.draw;
        desc.m_handleInput = f.handleInput;
        desc.m_leave = f.leave;
        desc.m_rootPanel = f.panel;
        g_pGame->SetScreen(desc);
    }
}
