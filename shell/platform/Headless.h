#pragma once
// Running the shell without a display or sound card: SDL's dummy drivers, a
// clock moved by hand, injected events and the canvas saved as a picture.
// Used by the tests and the benchmark.
#include "shell/platform/Clock.h"

#include <SDL.h>

#include <cstdint>
#include <string>

class CCanvas;
class CSystem;
class CGame;

// Chooses the dummy video and audio drivers unless others are chosen.
void UseHeadlessDrivers();

// A clock that only moves when told to. Sleeping moves it by the time slept.
class CManualClock : public CLoopClock {
public:
    // frequency 0: no high-resolution counter (the millisecond timer only).
    explicit CManualClock(uint64_t frequency = 1000000) : mi_frequency(frequency) {}
    uint64_t CounterFrequency() override { return mi_frequency; }
    uint64_t Counter() override { return mi_counter += mi_stepPerRead; }
    uint32_t Milliseconds() override
    {
        mi_counter += mi_stepPerRead;
        return static_cast<uint32_t>(mi_frequency ? mi_counter * 1000 / mi_frequency : mi_counter);
    }
    void Sleep(uint32_t milliseconds) override;

    // Time passing while the program is busy elsewhere (not sleeping).
    void AdvanceMs(uint64_t milliseconds);

    uint64_t mi_frequency;
    uint64_t mi_counter = 1000; // counts, or milliseconds without a counter
    uint64_t mi_slept = 0;      // milliseconds slept in total
    uint64_t mi_sleeps = 0;     // calls to Sleep
    uint64_t mi_stepPerRead = 0; // time that passes with every reading
};

// A system object and a game object on the dummy drivers, installed as
// g_pSystem and g_pGame for the object's life, with the screen table and the
// fonts ready. The calendar is left to the caller. skinName stands for the
// skin named in the settings file, given to the game before its resources
// are made, as the program entry does.
class CHeadlessGame {
public:
    explicit CHeadlessGame(bool windowed = true, const char* skinName = "");
    ~CHeadlessGame();
    CHeadlessGame(const CHeadlessGame&) = delete;
    CHeadlessGame& operator=(const CHeadlessGame&) = delete;

    bool Ok() const { return mb_ok; }
    CSystem& System() { return *m_system; }
    CGame& Game() { return *m_game; }

    // Runs n ticks back to back (no clock, no frames).
    void RunTicks(int n);
    // Handles every waiting event as the main loop would.
    void HandleEvents();

private:
    CSystem* m_system = nullptr;
    CGame* m_game = nullptr;
    bool mb_ok = false;
};

// Events as the window system makes them: the pointer moved to (x, y), a
// mouse button going down or up at (x, y), a key going down or up.
SDL_Event MouseMotionEvent(int x, int y);
SDL_Event MouseButtonEvent(int x, int y, bool down, uint8_t button = SDL_BUTTON_LEFT);
SDL_Event KeyEvent(SDL_Scancode code, bool down);

// Puts an event into SDL's queue, as the window system would.
bool InjectEvent(const SDL_Event& event);
// Puts a window event (SDL_WINDOWEVENT_FOCUS_LOST, ..._CLOSE ...) into the queue.
bool InjectWindowEvent(uint8_t windowEvent);
// Empties SDL's queue.
void FlushEvents();
// Saves the canvas as a BMP picture.
bool SaveCanvas(const CCanvas& canvas, const std::string& path);
