#pragma once
// The pieces of the players' retirement and development that the season's
// two steps (DecideRetirements and SeasonEndDevelopment, career/Transfers.h)
// are made of, open so that each rule can be checked on one player.
#include <cstdint>

struct CPlayer;

// The percent chance that the player decides on the first day of a season
// to retire at its end, from his age, bowling type, favourite batting
// position and skills. It can be below 0 (no chance at all).
int RetirementChance(const CPlayer& player);

// One season's development of the player at this index: growth towards his
// potential up to the age of 28, decline after it. newSeasonId is the
// season the world has just moved into: the season that ended is the April
// one when it is odd. A player without a club for the ended season and
// without an international match in it stays as he is, and so do the
// placeholder at index 0, a retired player and an index outside g_Players.
// Returns whether the player was developed.
bool DevelopPlayer(int playerIndex, int32_t newSeasonId);

// Takes a player marked to retire out of the game and hands his record to a
// new young player: squads, national lists, the movement log ("retired"),
// contracts and clubs, then a new player of the same nationality. Nothing
// for the placeholder at index 0 or an index outside g_Players.
void RetirePlayer(int playerIndex);
