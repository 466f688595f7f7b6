/*
 * Supplies the main loop's time from SDL and holds an unowned pointer to the clock in use, so a
 * replacement must stay alive until another is set.
 */
#include "shell/platform/Clock.h"

#include <SDL.h>

uint64_t CSdlClock::CounterFrequency() { return SDL_GetPerformanceFrequency(); }
uint64_t CSdlClock::Counter() { return SDL_GetPerformanceCounter(); }
uint32_t CSdlClock::Milliseconds() { return SDL_GetTicks(); }
void CSdlClock::Sleep(uint32_t milliseconds) { SDL_Delay(milliseconds); }

namespace {
CSdlClock g_sdlClock;
CLoopClock* g_loopClock = &g_sdlClock;
} // namespace

CLoopClock& LoopClock() { return *g_loopClock; }
void SetLoopClock(CLoopClock* clock) { g_loopClock = clock ? clock : &g_sdlClock; }
