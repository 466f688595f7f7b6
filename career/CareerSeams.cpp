#include "career/CareerSeams.h"

#include <string>
#include <utility>

int32_t g_transferSquadChanges = 0;

namespace {

CareerSeamWatcher& Watcher()
{
    static CareerSeamWatcher watcher;
    return watcher;
}

void Note(const char* step)
{
    if (Watcher())
        Watcher()(step);
}

void Note(const char* step, int32_t value)
{
    if (Watcher())
        Watcher()((std::string(step) + " " + std::to_string(value)).c_str());
}

} // namespace

void SetCareerSeamWatcher(CareerSeamWatcher watcher)
{
    Watcher() = std::move(watcher);
}

// The tours and the ranking tables arrive with international cricket.
void RunToursForDay(int32_t seasonId) { Note("RunToursForDay", seasonId); }
void RecomputeRankingTables(CCompetition&, int32_t kind) { Note("RecomputeRankingTables", kind); }

// The transfer market and the contract season arrive with the contracts.
void DecideRetirements() { Note("DecideRetirements"); }
void PostTransferRulesNotice() { Note("PostTransferRulesNotice"); }
void PostContractReminder() { Note("PostContractReminder"); }
void PostApproachReminder() { Note("PostApproachReminder"); }
void OfferComputerRenewals(int32_t kind) { Note("OfferComputerRenewals", kind); }
void PostTransferWindowOpen() { Note("PostTransferWindowOpen"); }
void RunComputerTransferRound(int32_t kind) { Note("RunComputerTransferRound", kind); }
void PostTransferWindowClosed() { Note("PostTransferWindowClosed"); }
void ReleaseExpiredContracts() { Note("ReleaseExpiredContracts"); }
void ProcessTransferOffers() { Note("ProcessTransferOffers"); }
void CompleteTransfers() { Note("CompleteTransfers"); }
void SeasonEndDevelopment() { Note("SeasonEndDevelopment"); }

// The injury news arrives with the inbox's replies.
void PostInjuryNews(int32_t player) { Note("PostInjuryNews", player); }
void PostRecoveryNews(int32_t player) { Note("PostRecoveryNews", player); }
