#include "screens/office/TodaysScoreboardScreen.h"

#include "engine/Match.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/Panel.h"

CPanel g_todaysScoreboardPanel;

void TodaysScoreboardScreen_Enter() {}
void TodaysScoreboardScreen_Draw()
{
    DrawFrontEndBackdrop("Today's Scoreboard");
    g_todaysScoreboardPanel.Draw();
}
void TodaysScoreboardScreen_HandleInput() {}
void TodaysScoreboardScreen_Leave() { g_todaysScoreboardPanel.RemoveAll(); }

int32_t TodaysScoreboard_Refresh() { return static_cast<int32_t>(g_LiveMatches.size()); }
