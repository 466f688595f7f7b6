#pragma once
// Input and frames for the shell frame tests: the mouse and key events the
// window system would send, handled and followed by one tick of the game;
// a frame's draw calls; a placeholder page inside the shell frame.
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/gui/Window.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Date.h"

#include "tests/common/StandInScreens.h"

#include <SDL.h>

#include <vector>

namespace frametest {

// The left mouse button going down or up at (x, y); a key going down or up.
using ::KeyEvent;
using ::MouseButtonEvent;

// The event (if any) and whatever else is waiting handled, then one tick
// of the game.
inline void Tick(CHeadlessGame& headless, const SDL_Event* e = nullptr)
{
    if (e)
        InjectEvent(*e);
    headless.HandleEvents();
    headless.Game().Tick();
}

// One tick with the pointer at (x, y) and the left button down or up.
inline void MouseTick(CHeadlessGame& headless, int x, int y, bool down)
{
    const SDL_Event e = MouseButtonEvent(x, y, down);
    Tick(headless, &e);
}

// One tick with a key going down or up.
inline void KeyTick(CHeadlessGame& headless, SDL_Scancode code, bool down)
{
    const SDL_Event e = KeyEvent(code, down);
    Tick(headless, &e);
}

// One tick with the mouse wheel turned by notches (negative: towards the
// user).
inline void WheelTick(CHeadlessGame& headless, int notches)
{
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Tick(headless, &e);
}

// A press in one tick and the release in the next.
inline void Click(CHeadlessGame& headless, int x, int y)
{
    MouseTick(headless, x, y, true);
    MouseTick(headless, x, y, false);
}

// A widget clicked where it shows: a tick with the button up over its
// middle (the shell takes no click in the first tick after a switch), then
// a press and a release.
inline void ClickWidget(CHeadlessGame& headless, const CWidget& w)
{
    const int x = w.mi_x + w.mi_width / 2;
    const int y = w.mi_y + w.mi_height / 2;
    MouseTick(headless, x, y, false);
    Click(headless, x, y);
}

// The right button pressed and released at (x, y), a tick each.
inline void RightClick(CHeadlessGame& headless, int x, int y)
{
    for (bool down : {true, false}) {
        const SDL_Event e = MouseButtonEvent(x, y, down, SDL_BUTTON_RIGHT);
        Tick(headless, &e);
    }
}

// A press at one point, a move with the button held to another and the
// release there: a tick each, after a tick with the button up at the start.
inline void Drag(CHeadlessGame& headless, int fromX, int fromY, int toX, int toY)
{
    MouseTick(headless, fromX, fromY, false);
    MouseTick(headless, fromX, fromY, true);
    MouseTick(headless, toX, toY, true);
    MouseTick(headless, toX, toY, false);
}

// A shown drop-down's row chosen with the mouse as a user chooses it: a
// click on the header opens the list, a click on the row's middle chooses
// it. False when the list did not open.
inline bool ChooseRow(CHeadlessGame& headless, const CDropDown& choice, int row)
{
    ClickWidget(headless, choice);
    if (choice.mi_ddState != DROPDOWN_OPEN)
        return false;
    const int x = choice.mi_x + choice.mi_width / 2;
    const int y = choice.mi_y + choice.mi_closedHeight + ROW_HEIGHT * row + ROW_HEIGHT / 2;
    MouseTick(headless, x, y, false);
    Click(headless, x, y);
    return true;
}

// A child of a window clicked where it shows: placed from the window's
// corner, below its title band.
inline void ClickInWindow(CHeadlessGame& headless, const CWindow& window, const CWidget& w)
{
    MouseTick(headless, 0, 0, false);
    Click(headless, window.mi_x + w.mi_x + w.mi_width / 2,
          window.mi_y + window.mi_titleHeight + w.mi_y + w.mi_height / 2);
}

// Puts a stand-in page in the menu's place: a plain framed page that
// leaves the shell frame and its controls alone, for the tests that switch
// to the menu's id only to have some framed screen current.
inline void UsePlainMenuPage(CGame& game)
{
    game.SetScreen(standinscreens::StandInScreen(MENU_SCREEN));
}

// The progress box off and empty again.
inline void ClearProgressBox()
{
    g_progressOverlayOn = 0;
    g_progressPercent = 0.0f;
    g_progressText[0] = '\0';
}

// One frame of the game with its draw calls recorded.
inline std::vector<CWidgetDrawCall> RecordFrame(CGame& game)
{
    std::vector<CWidgetDrawCall> log;
    g_widgetDrawLog = &log;
    game.Render();
    g_widgetDrawLog = nullptr;
    return log;
}

// A page not built yet, in its place inside the shell frame: the front
// end's backdrop with the title, the calendar's date and time in the top
// left corner, and a yellow note saying what the page stands for.
inline void DrawPlaceholderPage(const char* title, const char* note)
{
    CSystem& sys = *g_pSystem;
    CGame& game = *g_pGame;
    DrawFrontEndBackdrop(title);
    if (g_pCalendar) {
        sys.DrawTextf(10, 10, ALIGN_LEFT, 0xFFFFFFFFu, &game.m_titleFont, "%s", FormatDate(g_pCalendar->m_date));
        sys.DrawTextf(10, 30, ALIGN_LEFT, 0xFFFFFFFFu, &game.m_titleFont, "%s",
                      FormatClockTime(g_pCalendar->m_date));
    }
    sys.DrawTextf(240, 130, ALIGN_LEFT, 0xFFFFFF00u, &game.m_titleFont, "%s", note);
}

} // namespace frametest
