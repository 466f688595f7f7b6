/*
 * Takes an offer from blank record to stored entry in g_TransferOffers, then queues news of it for
 * the user coach. Player and club together are the key that decides between overwriting and
 * appending, so both must be filled in before submission. Storing comes first and does not depend
 * on the news.
 */
#include "career/UserOffers.h"

#include "career/CareerProblems.h"
#include "career/News.h"
#include "world/Calendar.h"
#include "world/News.h"
#include "world/UserCoach.h"

CTransferOffer NewOfferRecord(int32_t player, bool renewal)
{
    CTransferOffer offer;
    offer.mb_renewal = renewal ? 1 : 0;
    offer.mi_player = player;
    offer.mb_userOffer = 0;
    offer.mb_replaces = 0;
    offer.mi_replacedPlayer = -1;
    offer.mi_clubId = -1;
    // Neither of the open states (1 and 2), so FindOpenOffer passes over a record that was never
    // submitted.
    offer.mi_state = -1;
    offer.mi_searchKind = 0;
    offer.mf_score = 0.0f;
    offer.mf_weight = 0.0f;
    offer.mi_playerType = 0;
    offer.mi_askedWage = -1;
    offer.mi_askedSeasons = -1;
    offer.mi_offeredWage = -1;
    offer.mi_offeredSeasons = -1;
    offer.mi_countdown = -1;
    return offer;
}

int FindOpenOffer(int32_t player, int32_t clubId)
{
    for (size_t i = 0; i < g_TransferOffers.size(); ++i) {
        const CTransferOffer& o = g_TransferOffers[i];
        if (o.mi_player == player && o.mi_clubId == clubId &&
            (o.mi_state == OFFER_NEW || o.mi_state == OFFER_REPRICE))
            return static_cast<int>(i);
    }
    return -1;
}

size_t SubmitUserOffer(CTransferOffer offer, int coachIndex)
{
    offer.mi_state = OFFER_NEW;
    offer.mb_userOffer = 1;
    offer.MarkSubmitted();
    const int open = FindOpenOffer(offer.mi_player, offer.mi_clubId);
    size_t index = 0;
    if (open >= 0) {
        index = static_cast<size_t>(open);
        // The whole record is overwritten, earlier terms included, but the list keeps its length
        // and the other offers their indices.
        g_TransferOffers[index] = offer;
    } else {
        index = g_TransferOffers.size();
        g_TransferOffers.push_back(offer);
    }
    // With two coaches, 0 and 1 pass while -1 and 2 are reported; the offer stays stored either
    // way.
    if (coachIndex < 0 || static_cast<size_t>(coachIndex) >= g_UserCoaches.size()) {
        AddCareerProblem("SubmitUserOffer: no user coach %d; offer for player %d stored without news", coachIndex,
                         offer.mi_player);
        return index;
    }
    const CDate& today = CurrentDate();
    CNewsEvent event = MakeNewsEvent(NEWS_TRANSFER_OFFER_RECEIVED, today);
    event.mv_bindings.push_back({LINK_PLAYER, offer.mi_player});
    CUserCoach& coach = g_UserCoaches[static_cast<size_t>(coachIndex)];
    // Queued before the DeliverNews call, so that today's delivery can include it.
    coach.mv_pendingNews.push_back(event);
    coach.DeliverNews(today.mi_day, today.mi_month, today.mi_year);
    return index;
}
