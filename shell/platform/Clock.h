#pragma once
// The main loop's time source. The game uses the high-resolution counter;
// tests put in a clock they move by hand.
#include <cstdint>

class CLoopClock {
public:
    virtual ~CLoopClock() = default;
    // Counts per second of the high-resolution counter; 0 when there is none
    // (the loop then runs on the millisecond timer).
    virtual uint64_t CounterFrequency() = 0;
    virtual uint64_t Counter() = 0;
    virtual uint32_t Milliseconds() = 0;
    virtual void Sleep(uint32_t milliseconds) = 0;
};

// The real clock, from SDL.
class CSdlClock : public CLoopClock {
public:
    uint64_t CounterFrequency() override;
    uint64_t Counter() override;
    uint32_t Milliseconds() override;
    void Sleep(uint32_t milliseconds) override;
};

// The clock every loop and frame uses unless a test replaced it.
CLoopClock& LoopClock();
void SetLoopClock(CLoopClock* clock); // null restores the real clock
