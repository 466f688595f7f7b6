#include "screens/matchday/MatchDayScreens.h"

#include "career/SaveGame.h"
#include "engine/ScreenHooks.h"
#include "screens/matchday/FieldEditor.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/matchday/InfoViews.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/PlanEditor.h"
#include "screens/matchday/PlayerPanel.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/matchday/TossScreen.h"
#include "shell/Game.h"
#include "shell/frontend/ShellSeams.h"

void MatchDayScreens_ForgetOldMatches()
{
    HighlightsWindow_ForgetReplay();
    ScorecardScreen_ForgetMatch();
    InfoViews_ForgetMatch();
    PlayerPanel_ForgetMatch();
    PlanEditor_ForgetMatch();
    FieldEditor_ForgetField();
    MatchScreen_ForgetMatch();
}

void RegisterMatchDayScreens()
{
    if (g_pGame) {
        CScreenDesc match;
        match.mi_id = MATCH_SCREEN;
        match.mi_kind = SCREEN_FRAMED;
        match.m_draw = MatchScreen_Draw;
        match.m_handleInput = MatchScreen_HandleInput;
        match.m_update = MatchScreen_Update;
        match.m_enter = MatchScreen_Enter;
        match.m_leave = MatchScreen_Leave;
        match.m_deviceLost = MatchScreen_DeviceLost;
        match.m_deviceReset = MatchScreen_DeviceReset;
        match.m_rootPanel = &g_matchScreenPanel;
        g_pGame->SetScreen(match);
    }
    RegisterTossScreen();
    RegisterScorecardScreen();
    // Every recorded ball of a match with a user side goes to the replay
    // player, which decides by the highlight options whether to show it.
    ScreenHooks().startBallReplay = [](CMatch&, CBallReplay* replay) { StartBallReplay(replay); };
    // The career's pages open a match's scorecard by its id.
    ShellSeams().openMatchScorecard = [](int32_t matchId) { ScorecardScreen_OpenMatch(matchId); };
    // A loaded game replaces the match lists under these screens.
    SetSavedGameCommitHook(MatchDayScreens_ForgetOldMatches);
}
