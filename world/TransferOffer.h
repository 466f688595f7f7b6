#pragma once
// Contract offers: every transfer, free-agent signing and renewal of the
// domestic game is an offer in g_TransferOffers until the player decides
// and the move is carried out. The market's rules are in career/
// (TransferOffers.cpp, TransferMarket.cpp, ContractSeason.cpp).
#include <cstdint>
#include <vector>

enum OfferState : int32_t {
    OFFER_NEW = 1,
    OFFER_REPRICE = 2,
    OFFER_AGREED = 3,
    OFFER_REFUSED = 4,
    OFFER_DONE = 5,
    OFFER_ACCEPTED = 6,
};

// The contract types an offer can carry.
enum OfferPlayerType : int32_t {
    OFFERTYPE_HOME_QUALIFIED = 1,
    OFFERTYPE_OVERSEAS = 2,
    OFFERTYPE_SUBSTITUTE_OVERSEAS = 3,
};

struct CTransferOffer {
    uint8_t mb_renewal = 0;        // a club's offer to its own player
    int32_t mi_player = 0;         // player index
    uint8_t mb_userOffer = 0;      // its outcome goes to the user's inbox
    uint8_t mb_replaces = 0;       // the signing replaces an overseas player
    int32_t mi_replacedPlayer = -1;
    int32_t mi_clubId = 0;
    int32_t mi_state = OFFER_NEW;
    int32_t mi_searchKind = 0;     // the search that found the player
    float mf_score = 0.0f;         // weight x the club's team rating; 0 until worked out
    float mf_weight = 0.0f;        // 100 = neutral
    int32_t mi_playerType = 0;     // an OfferPlayerType
    int32_t mi_askedWage = -1;
    int32_t mi_askedSeasons = -1;
    int32_t mi_offeredWage = -1;
    int32_t mi_offeredSeasons = -1;
    int32_t mi_countdown = 0;      // days until the player decides

    // Career operations (career/TransferOffers.cpp).
    // The player decides two days after the offer is made.
    void MarkSubmitted();
    // What the player asks: wage, seasons and the contract type. Draws two
    // values from the game generator.
    void ComputeDemand();
    // The demand, then what the club offers: the asked wage, or the club's
    // whole wage budget left when that is less, and the seasons asked
    // (overseas contracts no longer than the country allows). When that
    // wage would be below MINIMUM_WAGE (career/Transfers.h) the club makes
    // no offer: offered wage and seasons are -1, and callers treat an
    // offered wage below MINIMUM_WAGE after Prepare as "no offer".
    void Prepare();
    // How much the player likes the offer (weight, 100 neutral) and its
    // score (weight x the club's team rating).
    void ComputeAcceptanceWeight();

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("renewal", r.mb_renewal);
        v.Pad(3);
        v.Field("player", r.mi_player);
        v.Field("userOffer", r.mb_userOffer);
        v.Field("replaces", r.mb_replaces);
        v.Pad(2);
        v.Field("replacedPlayer", r.mi_replacedPlayer);
        v.Field("clubId", r.mi_clubId);
        v.Field("state", r.mi_state);
        v.Field("searchKind", r.mi_searchKind);
        v.Field("score", r.mf_score);
        v.Field("weight", r.mf_weight);
        v.Field("playerType", r.mi_playerType);
        v.Field("askedWage", r.mi_askedWage);
        v.Field("askedSeasons", r.mi_askedSeasons);
        v.Field("offeredWage", r.mi_offeredWage);
        v.Field("offeredSeasons", r.mi_offeredSeasons);
        v.Field("countdown", r.mi_countdown);
    }
};

extern std::vector<CTransferOffer> g_TransferOffers;

// Raised by one for every transfer carried out; the morning rebuilds the
// clubs' squads while it is above 0 and sets it back to 0.
extern int32_t g_transferSquadChanges;
