// The contract season: notices, renewals and releases.
#include "career/CareerSeams.h"
#include "career/Transfers.h"
#include "world/Player.h"
#include "world/TransferOffer.h"

void PostTransferRulesNotice() { NoteCareerStep("PostTransferRulesNotice"); }
void PostContractReminder() { NoteCareerStep("PostContractReminder"); }
void PostApproachReminder() { NoteCareerStep("PostApproachReminder"); }
void OfferComputerRenewals(int32_t kind) { NoteCareerStep("OfferComputerRenewals", kind); }
void PostTransferWindowOpen() { NoteCareerStep("PostTransferWindowOpen"); }
void PostTransferWindowClosed() { NoteCareerStep("PostTransferWindowClosed"); }
void ReleaseExpiredContracts() { NoteCareerStep("ReleaseExpiredContracts"); }
void AssistantOfferRenewals(int32_t) {}
int CPlayer::ReleaseFromContract(int) { return 0; }
