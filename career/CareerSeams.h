#pragma once
// The career steps whose work belongs to code not written yet: the
// international tours and ranking tables, the transfer and contract season,
// the players' development and the injury news. The morning's processing and
// the change of season call them at their places in the day; each does
// nothing yet but tell the watcher that it was called, so tests can see the
// calls in their order. The code that takes over a step replaces its body.
#include <cstdint>
#include <functional>

struct CCompetition;

// Told the name of every step called through here ("DecideRetirements",
// "OfferComputerRenewals 2", ...); empty: nobody watches.
using CareerSeamWatcher = std::function<void(const char* step)>;
void SetCareerSeamWatcher(CareerSeamWatcher watcher);

// International cricket: the daily step of every tour of this season that
// is scheduled or under way, and the yearly ranking tables (kind 0 Test,
// 1 one-day).
void RunToursForDay(int32_t seasonId);
void RecomputeRankingTables(CCompetition& competition, int32_t kind);

// The transfer and contract calendar.
void DecideRetirements();
void PostTransferRulesNotice();
void PostContractReminder();
void PostApproachReminder();
void OfferComputerRenewals(int32_t kind);
void PostTransferWindowOpen();
void RunComputerTransferRound(int32_t kind);
void PostTransferWindowClosed();
void ReleaseExpiredContracts();
void ProcessTransferOffers();
void CompleteTransfers();
// Raised by one for every transfer completed; the morning rebuilds the
// clubs' squads while it is above 0 and sets it back to 0.
extern int32_t g_transferSquadChanges;

// The players' development and retirements at the change of season.
void SeasonEndDevelopment();

// A player's injury and his recovery in the news (player index).
void PostInjuryNews(int32_t player);
void PostRecoveryNews(int32_t player);
