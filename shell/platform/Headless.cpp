#include "shell/platform/Headless.h"

#include "shell/Game.h"
#include "shell/platform/System.h"

#include <cstdio>
#include <cstdlib>

void UseHeadlessDrivers()
{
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
    mi_counter += mi_frequency ? mi_frequency * milliseconds / 1000 : milliseconds;
}

CHeadlessGame::CHeadlessGame(bool windowed, const char* skinName)
{
    UseHeadlessDrivers();
    m_system = new CSystem();
    g_pSystem = m_system;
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
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

bool SaveCanvas(const CCanvas& canvas, const std::string& path)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(canvas.Pixels()), CANVAS_WIDTH,
                                                              CANVAS_HEIGHT, 32, canvas.Pitch(),
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return false;
    bool ok = SDL_SaveBMP(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}
