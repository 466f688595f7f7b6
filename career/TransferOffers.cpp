// Contract offers: terms, weights and who may sign.
#include "career/Transfers.h"
#include "world/TransferOffer.h"

// Filled in with the offer code.
void CTransferOffer::MarkSubmitted() { mi_countdown = 2; }
void CTransferOffer::ComputeDemand() {}
void CTransferOffer::Prepare() {}
void CTransferOffer::ComputeAcceptanceWeight() {}
int32_t GetTransferBlockReason(int32_t, int32_t, bool) { return 1; }
bool CompareTopOrderBatsmen(int32_t, int32_t) { return false; }
bool CompareMiddleOrderBatsmen(int32_t, int32_t) { return false; }
bool CompareWicketKeepers(int32_t, int32_t) { return false; }
bool CompareSpinBowlers(int32_t, int32_t) { return false; }
bool ComparePaceBowlers(int32_t, int32_t) { return false; }
