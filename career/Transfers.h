#pragma once
// The domestic contract and transfer season: what the players ask, who may
// sign whom, the market's daily decisions, the computer clubs' signings,
// the dated notices and renewals of the first sixteen days of a season,
// and the players' development and retirement. The offer record is in
// world/TransferOffer.h.
#include <cstdint>

// Why a club may not sign a player (0: it may). fullCheck adds the
// overseas rules.
int32_t GetTransferBlockReason(int32_t player, int32_t clubId, bool fullCheck);

// The five orders in which the computer ranks candidates: true when player
// a comes before player b (higher value first); strict weak orderings.
bool CompareTopOrderBatsmen(int32_t a, int32_t b);
bool CompareMiddleOrderBatsmen(int32_t a, int32_t b);
bool CompareWicketKeepers(int32_t a, int32_t b);
bool CompareSpinBowlers(int32_t a, int32_t b);
bool ComparePaceBowlers(int32_t a, int32_t b);

// The search kind a club's renewal offer carries, for the search that
// starts when the player refuses it: 3 for a keeper, 5 for a pace bowler
// (bowling types 1 and 2), 4 for a spinner (types 5 and 6), 1 for a top-order
// batsman (batting order below 3), else 2.
int32_t RenewalSearchKind(int32_t player);

// The market (every day, and the computer round of day 8).
void ProcessTransferOffers();
void CompleteTransfers();
void FindTransferTargets(int32_t clubId, int32_t count, int32_t searchKind, int32_t excludedPlayer);
void RunComputerTransferRound(int32_t kind);

// The contract season's dated steps (days 1, 6, 7 and 16).
void PostTransferRulesNotice();
void PostContractReminder();
void OfferComputerRenewals(int32_t kind);
void PostApproachReminder();
void PostTransferWindowOpen();
void PostTransferWindowClosed();
void ReleaseExpiredContracts();
// The assistant's renewals for a human coach's club (his reply to 7015).
void AssistantOfferRenewals(int32_t clubId);

// Retirement decisions on day 1; retirements and development at the change
// of season.
void DecideRetirements();
void SeasonEndDevelopment();
