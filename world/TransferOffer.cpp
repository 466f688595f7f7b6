/*
 * Defines the shared offer list and squad-change counter, empty and zero at start.
 */
#include "world/TransferOffer.h"

std::vector<CTransferOffer> g_TransferOffers;
int32_t g_transferSquadChanges = 0;
