/*
 * Runs the game's system and game objects from a program that supplies time and input itself.
 * CHeadlessGame creates both, publishes them through the global pointers and takes them down
 * again. Events built here go into SDL's queue and reach the system object when HandleEvents
 * drains it.
 */
#include "shell/platform/Headless.h"

#include "shell/Game.h"
#include "shell/platform/System.h"

#include <cstdio>
#include <cstdlib>

void UseHeadlessDrivers()
{
    // The last argument 0 keeps a value already in the environment. SDL reads these when it
    // starts, so they must be set before that.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

void CManualClock::Sleep(uint32_t milliseconds)
{
    ++mi_sleeps;
    mi_slept += milliseconds;
    AdvanceMs(milliseconds);
}

void CManualClock::AdvanceMs(uint64_t milliseconds)
{
    // Multiplying first keeps precision: 16 ms at 1000000 counts a second gives 16000 counts.
    mi_counter += mi_frequency ? mi_frequency * milliseconds / 1000 : milliseconds;
}

CHeadlessGame::CHeadlessGame(bool windowed, const char* skinName)
{
    UseHeadlessDrivers();
    m_system = new CSystem();
    g_pSystem = m_system;
    // On failure m_game stays null and Ok() is false, so Game() and RunTicks must not be used.
    if (!m_system->Setup_System(1024, 768, windowed))
        return;
    m_game = new CGame();
    g_pGame = m_game;
    std::snprintf(m_game->ms_skinName, sizeof m_game->ms_skinName, "%s", skinName ? skinName : "");
    mb_ok = m_game->CreateResources();
    FlushEvents();
}

CHeadlessGame::~CHeadlessGame()
{
    // The game frees its resources while the system is still up, and the global pointers stay set
    // until both objects are gone.
    if (m_game)
        m_game->FreeAll();
    m_system->Shutdown();
    delete m_game;
    delete m_system;
    g_pGame = nullptr;
    g_pSystem = nullptr;
}

void CHeadlessGame::RunTicks(int n)
{
    for (int i = 0; i < n; ++i)
        m_game->Tick();
}

void CHeadlessGame::HandleEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        m_system->HandleEvent(event);
}

SDL_Event MouseMotionEvent(int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event MouseButtonEvent(int x, int y, bool down, uint8_t button)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The modifier field stays zero, so a shifted key needs a Shift key event sent before it.
SDL_Event KeyEvent(SDL_Scancode code, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    return e;
}

bool InjectEvent(const SDL_Event& event)
{
    SDL_Event copy = event;
    return SDL_PushEvent(&copy) == 1;
}

bool InjectWindowEvent(uint8_t windowEvent)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    return InjectEvent(event);
}

void FlushEvents()
{
    // Pumping first brings pending system events into the queue, so the flush removes them too.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

bool SaveCanvas(const CCanvas& canvas, const std::string& path)
{
    // The surface borrows the canvas memory and is only read, so the cast is harmless and freeing
    // it leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(canvas.Pixels()), CANVAS_WIDTH,
                                                              CANVAS_HEIGHT, 32, canvas.Pitch(),
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return false;
    bool ok = SDL_SaveBMP(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}
