#pragma once
// World helpers shared by the tools that load the game's world and play
// matches in it.
#include <cstdint>
#include <vector>

// Loads the world as a new career finds it: the loader's random parts draw
// from seed 1 (a command that wants its own draws seeds the generator again
// afterwards), the engine's and the career's start-up hooks are in place,
// and the "aus" database set is read.
void LoadToolWorld();

// Two different sides of one list (at least two ids, each once), drawn with
// GameRand(): home first, then away from the others.
void DrawTwo(const std::vector<int32_t>& ids, int32_t& home, int32_t& away);
