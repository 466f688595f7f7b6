#pragma once
// Mouse input for the shell frame tests: the button events the window
// system would send, handled and followed by one tick of the game.
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/platform/Headless.h"

#include <SDL.h>

namespace frametest {

// One tick with the pointer at (x, y) and the left button down or up.
inline void MouseTick(CHeadlessGame& headless, int x, int y, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    InjectEvent(e);
    headless.HandleEvents();
    headless.Game().Tick();
}

// A press in one tick and the release in the next.
inline void Click(CHeadlessGame& headless, int x, int y)
{
    MouseTick(headless, x, y, true);
    MouseTick(headless, x, y, false);
}

// Puts the menu's id back to its placeholder entry: a plain framed page
// that leaves the shell frame and its controls alone, for the tests that
// switch to the menu's id only to have some framed screen current.
inline void UsePlainMenuPage(CGame& game)
{
    for (const CScreenInfo& info : SCREEN_INFO)
        if (info.mi_id == MENU_SCREEN)
            game.SetScreen(PlaceholderScreen(info));
}

// The progress box off and empty again.
inline void ClearProgressBox()
{
    g_progressOverlayOn = 0;
    g_progressPercent = 0.0f;
    g_progressText[0] = '\0';
}

} // namespace frametest
