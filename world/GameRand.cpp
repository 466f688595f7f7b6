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
