// The transfer market: decisions, completion and the computer clubs' signings.
#include "career/CareerSeams.h"
#include "career/Transfers.h"
#include "world/Player.h"
#include "world/TransferOffer.h"
#include "world/WorldTables.h"

void RunComputerTransferRound(int32_t kind) { NoteCareerStep("RunComputerTransferRound", kind); }
void ProcessTransferOffers() { NoteCareerStep("ProcessTransferOffers"); }
void CompleteTransfers() { NoteCareerStep("CompleteTransfers"); }
void FindTransferTargets(int32_t, int32_t, int32_t, int32_t) {}

// Stands in until the market's own version arrives.
int32_t RenewalSearchKind(int32_t player)
{
    const CPlayer* p = player > 0 ? PlayerByIndex(player) : nullptr;
    if (!p)
        return 2;
    if (p->mi_keeperStatus == 1 || p->mi_keeperStatus == 2)
        return 3;
    if (p->mi_bowlingType == 1 || p->mi_bowlingType == 2)
        return 5;
    if (p->mi_bowlingType == 5 || p->mi_bowlingType == 6)
        return 4;
    return p->mi_favouritePosition < 3 ? 1 : 2;
}
