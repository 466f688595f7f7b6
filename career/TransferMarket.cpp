// The transfer market: decisions, completion and the computer clubs' signings.
#include "career/CareerSeams.h"
#include "career/Transfers.h"
#include "world/TransferOffer.h"

void RunComputerTransferRound(int32_t kind) { NoteCareerStep("RunComputerTransferRound", kind); }
void ProcessTransferOffers() { NoteCareerStep("ProcessTransferOffers"); }
void CompleteTransfers() { NoteCareerStep("CompleteTransfers"); }
void FindTransferTargets(int32_t, int32_t, int32_t, int32_t) {}
