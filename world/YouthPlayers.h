#pragma once
// New people for the world: youth players for a side's squad, the
// regeneration of a retiring player's record into a young player of the
// same country, and fresh random names for every player. Names come from the
// per-country name files (Names.h); every other value is drawn from the game
// generator in a fixed order, so a seeded run makes the same players.
#include <cstdint>

// Appends `count` new young players to g_Players for a side: a national side
// (an id below 1000, the players' nationality) or a club of g_Teams (the
// club's country; the players join the club for its country's season, get a
// wage demand, a youth line in the movement log and, while one is free, a
// squad slot). Returns the number made: 0 for a count below 1 or a club id
// that is not in g_Teams.
int GenerateYouthPlayers(int32_t teamId, int count);

// Turns the player at `playerIndex` into a new young player of his
// nationality: new name, birth date, skills and potentials, no clubs,
// statistics counters cleared. His id, nationalities, bowling type and arm
// and contracts stay. An index outside g_Players does nothing.
void RegeneratePlayer(int playerIndex);

// Every player, in table order, gets a new first name, surname and initials
// from his nationality's name files.
void RandomiseAllNames();
