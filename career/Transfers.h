#pragma once
// The domestic contract and transfer season: what the players ask, who may
// sign whom, the market's daily decisions, the computer clubs' signings,
// the dated notices and renewals of the first sixteen days of a season,
// and the players' development and retirement. The offer record is in
// world/TransferOffer.h.
#include <cstdint>

struct CContract;

// The least wage a contract pays per year: the least a player can ask (the
// 12000 floor less the largest random cut of 2000). An offered wage below
// it after CTransferOffer::Prepare means the club makes no offer.
constexpr int32_t MINIMUM_WAGE = 10000;
// The contract season's days (day numbers of the season of the clubs whose
// season begins): other clubs are told they may approach the players whose
// contracts are ending, the transfer window opens, the computer clubs make
// their offers, and the window closes with the expired contracts released.
constexpr int32_t APPROACH_NOTICE_DAY = 6;
constexpr int32_t TRANSFER_WINDOW_OPEN_DAY = 7;
constexpr int32_t COMPUTER_TRANSFER_ROUND_DAY = 8;
constexpr int32_t TRANSFER_WINDOW_CLOSE_DAY = 16;

// How far short of the asked wage a club's budget left must be before the
// club offers the whole of it instead of standing by its earlier offer.
constexpr int32_t FAR_SHORT_OF_ASKED_WAGE = 5000;

// A contract block ended: no wage, no years, and a free agent unless the
// country holds his central contract.
void ClearContractBlock(CContract& contract);

// A club's own offer (a computer club's or the assistant's): the player and
// the club, the search kind a refusal starts its next search with, fresh
// terms priced by CTransferOffer::Prepare and two days for the player to
// decide. Appended to g_TransferOffers unless the club cannot pay the
// minimum wage; true when it was.
bool MakeClubOffer(bool renewal, int32_t player, int32_t clubId, int32_t searchKind);

// A club's overseas or substitute count against its country's limit; a
// limit below 0 is no limit.
inline bool BelowOverseasLimit(int32_t count, int32_t limit) { return limit < 0 || count < limit; }

// Why a club may not sign a player (0: it may). fullCheck adds the
// overseas rules. Codes: 1 retired or retiring, 2 no substitute overseas
// players allowed, 3 signed for another club, 5 may not represent the
// club's country, 6 or 7 under contract for the club's season (April or
// October), 8 not the club's season, 10 substitute overseas places full,
// 11 already played for a club this season, 12 no overseas player of the
// club is unavailable, TRANSFER_BLOCK_NO_RECORD when the player or the club
// is not in the world, or when the overseas rules of a club's country are
// needed and the country is not (a signing is always refused then).
constexpr int32_t TRANSFER_BLOCK_NO_RECORD = 13;
int32_t GetTransferBlockReason(int32_t player, int32_t clubId, bool fullCheck);

// The five orders in which the computer ranks candidates: true when player
// a comes before player b (higher value first); strict weak orderings.
bool CompareTopOrderBatsmen(int32_t a, int32_t b);
bool CompareMiddleOrderBatsmen(int32_t a, int32_t b);
bool CompareWicketKeepers(int32_t a, int32_t b);
bool CompareSpinBowlers(int32_t a, int32_t b);
bool ComparePaceBowlers(int32_t a, int32_t b);

// The market (every day, and the computer round of day 8).
void ProcessTransferOffers();
void CompleteTransfers();
void FindTransferTargets(int32_t clubId, int32_t count, int32_t searchKind, int32_t excludedPlayer);
void RunComputerTransferRound(int32_t kind);
// The search a club starts when its own player turns down a new contract:
// 3 for a wicket-keeper, 5 for a pace bowler (bowling types 1 and 2), 4 for
// a spinner (types 5 and 6), 1 for an opener (batting order below 3), else
// 2; 2 for an index that names no player.
int32_t RenewalSearchKind(int32_t player);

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
