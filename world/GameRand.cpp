#include "world/GameRand.h"

namespace {
uint32_t g_randState = 1;
}

void GameSrand(uint32_t seed) { g_randState = seed; }

int GameRand()
{
    g_randState = g_randState * 214013u + 2531011u;
    return static_cast<int>((g_randState >> 16) & 0x7FFFu);
}

uint32_t GameRandState() { return g_randState; }
void GameRandSetState(uint32_t state) { g_randState = state; }

void GameRandSkip(uint32_t n)
{
    // n steps of s -> a s + c compose to s -> A s + C, built up by squaring.
    uint32_t mult = 214013u, inc = 2531011u;
    uint32_t accMult = 1u, accInc = 0u;
    while (n) {
        if (n & 1u) {
            accMult *= mult;
            accInc = accInc * mult + inc;
        }
        inc = (mult + 1u) * inc;
        mult *= mult;
        n >>= 1;
    }
    g_randState = accMult * g_randState + accInc;
}
