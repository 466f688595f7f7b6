#include "screens/office/TodaysFixturesScreen.h"

#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/Panel.h"
#include "world/Calendar.h"

CPanel g_todaysFixturesPanel;

void TodaysFixturesScreen_Enter() {}
void TodaysFixturesScreen_Draw()
{
    DrawFrontEndBackdrop("Today's Fixtures");
    g_todaysFixturesPanel.Draw();
}
void TodaysFixturesScreen_HandleInput() {}
void TodaysFixturesScreen_Leave() { g_todaysFixturesPanel.RemoveAll(); }

int32_t TodaysFixtures_Refresh() { return static_cast<int32_t>(g_TodaysFixtures.size()); }
