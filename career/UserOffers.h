#pragma once
// The offers a human coach makes from the player page: a new record to
// edit, the club's open offer to the same player that the page hands over
// instead, and the submission that stores the offer and tells the coach
// the player has it. The market (TransferMarket.cpp) decides them like any
// other offer.
#include "world/TransferOffer.h"

#include <cstddef>
#include <cstdint>

// A new offer record: the player, no club yet (-1), the renewal flag (1
// for the player's own club), nobody replaced, not for the user's inbox,
// and every wage, season and state -1. The offer screen fills it with the
// demand; the computer clubs' offers start from it too.
CTransferOffer NewOfferRecord(int32_t player, bool renewal);

// The index in g_TransferOffers of the first offer of the club to the
// player that is still open (new or being repriced, states 1 and 2); -1
// when there is none. An accepted, agreed or refused offer is never
// reopened.
int FindOpenOffer(int32_t player, int32_t clubId);

// The offer made: new (state 1), its outcome for the user's inbox,
// submitted (the player answers in two days). It replaces the club's open
// offer to the player (FindOpenOffer) or is appended. The user coach at
// `coachIndex` gets news 7030 about the player dated today and delivered
// at once; an index outside g_UserCoaches gets nothing. Returns the
// offer's index in g_TransferOffers.
size_t SubmitUserOffer(CTransferOffer offer, int coachIndex);
