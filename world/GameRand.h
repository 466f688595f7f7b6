#pragma once
// The game's one pseudo-random generator. Every random decision of the game
// logic draws from it so that a seeded run replays exactly. Sound and drawing
// keep their own generators and never touch this one.
#include <cstdint>

constexpr int GAME_RAND_MAX = 32767;

// Sets the generator's state.
void GameSrand(uint32_t seed);

// Next value, 0..32767.
int GameRand();

// The raw state, for callers that must put the generator back exactly
// (for example a test that replays a sequence).
uint32_t GameRandState();
void GameRandSetState(uint32_t state);

// Moves the generator on by n draws at once, as if GameRand had been called
// n times and the values thrown away.
void GameRandSkip(uint32_t n);
