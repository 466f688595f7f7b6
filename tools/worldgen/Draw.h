#pragma once
// The generator's draws, all from the game's one generator.
#include "world/GameRand.h"

namespace worldgen {

// 0 .. n-1; 0 without a draw when n is not positive.
inline int Rand(int n)
{
    return n > 0 ? GameRand() % n : 0;
}

// A whole number from lo to hi inclusive.
inline int Between(int lo, int hi)
{
    return lo + Rand(hi - lo + 1);
}

} // namespace worldgen
