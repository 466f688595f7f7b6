#pragma once
// A trace of the career's daily steps. Each step of the morning's
// processing and of the change of season that belongs to its own part of
// the career (the tours, the ranking tables, the transfer and contract
// calendar, the players' development) tells the watcher its name when it
// runs, so tests and careertool can see the calls and their order. The
// injury news steps are still only traced: their news arrives with the
// inbox's replies.
#include <cstdint>
#include <functional>

// Told the name of every traced step ("DecideRetirements",
// "OfferComputerRenewals 2", ...); empty: nobody watches.
using CareerSeamWatcher = std::function<void(const char* step)>;
void SetCareerSeamWatcher(CareerSeamWatcher watcher);

// Called first by every traced step.
void NoteCareerStep(const char* step);
void NoteCareerStep(const char* step, int32_t value);

// A player's injury and his recovery in the news (player index).
void PostInjuryNews(int32_t player);
void PostRecoveryNews(int32_t player);
