/*
 * Fills the game object's screen table with nine screens, tying each screen id to its kind, its
 * callbacks and its root panel. Each screen is described in a CScreenDesc and handed over through
 * SetScreen. Two descriptions are written out field by field, and the other seven come from a
 * local table that a loop turns into the same calls. Nothing is entered or drawn here.
 */
#include "screens/competitions/CompetitionScreens.h"

#include "career/ScreenIds.h"
#include "screens/competitions/CompetitionScreen.h"
#include "screens/competitions/CompetitionSummaryScreen.h"
#include "screens/competitions/CustomGameScreens.h"
#include "screens/competitions/MatchPlayerScreen.h"
#include "screens/competitions/RecordsScreen.h"
#include "screens/competitions/SeriesScreen.h"
#include "shell/Game.h"

void RegisterCompetitionScreens()
{
    // Without a game object the call returns with nothing registered and reports nothing, so the
    // caller has to create the object first.
    if (!g_pGame)
        return;
    CScreenDesc centre;
    centre.mi_id = COMPETITION_SCREEN;
    centre.mi_kind = SCREEN_FRAMED;
    centre.m_enter = CompetitionScreen_Enter;
    centre.m_draw = CompetitionScreen_Draw;
    centre.m_handleInput = CompetitionScreen_HandleInput;
    centre.m_leave = CompetitionScreen_Leave;
    // The address of a global panel, so it stays valid for the whole run, whichever screen is
    // showing.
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

    // The rows below are filled by position, and the four callbacks share one type: swapping two
    // of them, say draw and leave, would still compile.
    struct CBuiltScreen {
        int32_t id;
        int32_t kind;
        ScreenCallback enter, draw, handleInput, leave;
        CPanel* panel;
    };
    const CBuiltScreen built[] = {
        {RECORDS_SCREEN, SCREEN_FRAMED, RecordsScreen_Enter, RecordsScreen_Draw, nullptr, RecordsScreen_Leave,
         &g_recordsPanel},
        {TOP_RATED_SCREEN, SCREEN_FRAMED, TopRatedScreen_Enter, TopRatedScreen_Draw, TopRatedScreen_HandleInput,
         TopRatedScreen_Leave, &g_topRatedPanel},
        {CUSTOM_GAME_SCREEN, SCREEN_FULL, CustomGameScreen_Enter, CustomGameScreen_Draw, CustomGameScreen_HandleInput,
         CustomGameScreen_Leave, &g_customGamePanel},
        {CUSTOM_LEAGUE_SETUP_SCREEN, SCREEN_FULL, CustomLeagueSetupScreen_Enter, CustomLeagueSetupScreen_Draw,
         CustomLeagueSetupScreen_HandleInput, CustomLeagueSetupScreen_Leave, &g_leagueSetupPanel},
        {CUSTOM_LEAGUE_SCREEN, SCREEN_FULL, CustomLeagueScreen_Enter, CustomLeagueScreen_Draw,
         CustomLeagueScreen_HandleInput, CustomLeagueScreen_Leave, &g_customLeaguePanel},
        {INTERNATIONAL_SERIES_SCREEN, SCREEN_FULL, SeriesScreen_Enter, SeriesScreen_Draw, SeriesScreen_HandleInput,
         SeriesScreen_Leave, &g_seriesPanel},
        {VIDEO_SCREEN, SCREEN_FULL, MatchPlayerScreen_Enter, MatchPlayerScreen_Draw, MatchPlayerScreen_HandleInput,
         MatchPlayerScreen_Leave, &g_matchPlayerPanel},
    };
    for (const CBuiltScreen& b : built) {
        // A new description for each row, so a row with a null handleInput can't inherit the
        // handler set by the row before it.
        CScreenDesc desc;
        desc.mi_id = b.id;
        desc.mi_kind = b.kind;
        desc.m_enter = b.enter;
        desc.m_draw = b.draw;
        // A screen without input of its own keeps the do-nothing callback.
        if (b.handleInput)
            desc.m_handleInput = b.handleInput;
        desc.m_leave = b.leave;
        desc.m_rootPanel = b.panel;
        g_pGame->SetScreen(desc);
    }
}
