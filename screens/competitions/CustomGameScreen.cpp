// The custom game menu.
#include "screens/competitions/CustomGameScreens.h"

#include "career/ScreenIds.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/Button.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "world/Calendar.h"

// Runs a three-button menu that leads back to MENU_SCREEN, into the series mode or on to the
// league set-up. Enter makes the buttons and puts them on one panel, Draw paints that panel,
// HandleInput turns a click into a screen switch, and Leave takes the buttons down again. The
// backdrop routine is shared with the league set-up screen.
CPanel g_customGamePanel;
CButton* g_customGameBack = nullptr;
CButton* g_customGameSeries = nullptr;
CButton* g_customGameLeague = nullptr;

namespace customgame {

// The mode is stored before the switch, so the next screen can find it already set. Without a
// calendar the mode is dropped but the switch still happens. g_pGame must not be null here;
// HandleInput tests it first.
void SetModeAndSwitch(int32_t mode, int32_t screen)
{
    if (g_pCalendar)
        g_pCalendar->mi_mode = mode;
    g_pGame->SwitchScreen(screen);
}

} // namespace customgame

void DrawCustomGameBackdrop(const char* title, CPanel& panel)
{
    if (!g_pGame)
        return;
    DrawFullScreenBackdrop(title, 723);
    panel.Draw();
}

void CustomGameScreen_Enter()
{
    g_customGameBack = NewButton(20, 730, 110, 23, "Back");
    g_customGameSeries = NewButton(362, 150, 300, 23, "Create Series");
    g_customGameLeague = NewButton(362, 300, 300, 23, "Play Classic Match");
    g_customGameLeague->mb_disabled = 1;
    for (CButton* b : {g_customGameBack, g_customGameSeries, g_customGameLeague})
        g_customGamePanel.AddWidget(b);
    if (g_pGame)
        g_pGame->mb_showDate = 0;
}

void CustomGameScreen_Leave()
{
    // The panel lets go of the buttons before they are deleted, so it is not left pointing at
    // freed widgets.
    g_customGamePanel.RemoveAll();
    g_customGamePanel.mv_widgets.shrink_to_fit();
    screenkit::DeleteWidget(g_customGameBack);
    screenkit::DeleteWidget(g_customGameSeries);
    screenkit::DeleteWidget(g_customGameLeague);
}

void CustomGameScreen_HandleInput()
{
    if (!g_pGame)
        return;
    if (screenkit::Clicked(g_customGameBack))
        g_pGame->SwitchScreen(MENU_SCREEN);
    else if (screenkit::Clicked(g_customGameSeries))
        customgame::SetModeAndSwitch(GAMEMODE_SERIES, INTERNATIONAL_SERIES_SCREEN);
    else if (screenkit::Clicked(g_customGameLeague))
        customgame::SetModeAndSwitch(GAMEMODE_CUSTOM_LEAGUE, CUSTOM_LEAGUE_SETUP_SCREEN);
}

void CustomGameScreen_Draw() { DrawCustomGameBackdrop("Setup Custom Game", g_customGamePanel); }
