#pragma once
// A trace of the career's daily steps. Each step of the morning's
// processing and of the change of season that belongs to its own part of
// the career (the tours, the ranking tables, the transfer and contract
// calendar, the players' development) tells the watcher its name when it
// runs, so tests and careertool can see the calls and their order. The
// injury and recovery news (CPlayer::PostInjuryNews, PostRecoveryNews) tell
// their names as well before posting, so the season summary can count
// them.
#include <cstdint>
#include <functional>

// Told the name of every traced step ("DecideRetirements",
// "OfferComputerRenewals 2", ...); empty: nobody watches.
using CareerSeamWatcher = std::function<void(const char* step)>;
void SetCareerSeamWatcher(CareerSeamWatcher watcher);

// Called first by every traced step.
void NoteCareerStep(const char* step);
void NoteCareerStep(const char* step, int32_t value);
