// The transfer market: decisions, completion and the computer clubs' signings.
//
// Every day each open offer counts down; when an offer's time is up the
// player weighs every offer he holds, agrees to the best one if he likes it
// enough and turns the rest down, and each computer club he turned down
// looks for someone else. Agreed offers become accepted and are carried out
// the same day by CompleteTransfers. On the eighth day of a season every
// computer club of that season looks at its squad and makes offers for the
// players it lacks.
#include "career/CareerProblems.h"
#include "career/CareerSeams.h"
#include "career/News.h"
#include "career/Transfers.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/PlayerMovement.h"
#include "world/Team.h"
#include "world/TransferOffer.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace {

// A player likes an offer enough to agree to it from this weight up.
constexpr float AGREEING_WEIGHT = 50.0f;

// Days a player takes over an offer, and again after he agreed to one.
constexpr int32_t DAYS_TO_DECIDE = 2;

// A player this capped is news everywhere when he moves.
constexpr int32_t FAMOUS_TEST_MATCHES = 59;

// The likelihood at which a country's clubs always look abroad.
constexpr int32_t ALWAYS_LOOK_ABROAD = 20;

// What a club keeps in its squad (players under contract and open offers):
// openers, top six batsmen, keepers, pace and spin bowlers.
constexpr int32_t WANTED_OPENERS = 4;
constexpr int32_t WANTED_TOP_SIX = 6;
constexpr int32_t WANTED_KEEPERS = 3;
constexpr int32_t WANTED_PACE = 6;
constexpr int32_t WANTED_SPIN = 4;

// The role counters of CTeam::CountSquadRoles the market reads.
enum RoleCounter : int {
    ROLE_OPENERS = 0,
    ROLE_TOP_SIX = 1,
    ROLE_KEEPERS = 2,
    ROLE_KEEPERS_AGAIN = 3,
    ROLE_PACE = 4,
    ROLE_SPIN = 5,
    ROLE_OVERSEAS = 8,
};

// Why a move could not be carried out.
enum MoveFailure : int {
    MOVE_SQUAD_FULL = 0,
    MOVE_OVERSEAS_LIMIT = 1,
    MOVE_SUBSTITUTE_LIMIT = 2,
};

// A real player: the placeholder at index 0 and indices outside the table
// are nobody.
CPlayer* OfferedPlayer(int32_t player) { return player > 0 ? PlayerByIndex(player) : nullptr; }

bool IsHumanClub(int32_t clubId)
{
    const CTeam* club = FindTeam(clubId);
    return club && club->mb_humanManaged != 0;
}

CNewsEvent TransferNews(int32_t newsType, const CDate& delivery, int32_t player, int32_t clubId)
{
    CNewsEvent event = MakeNewsEvent(newsType, delivery);
    event.mv_bindings.push_back({LINK_PLAYER, player});
    event.mv_bindings.push_back({LINK_CLUB, clubId});
    return event;
}

// Posted to every user coach and in their inboxes at once.
void PostToday(const CNewsEvent& event)
{
    CNews::PostEvent(event);
    const CDate& today = CurrentDate();
    for (CUserCoach& coach : g_UserCoaches)
        coach.DeliverNews(today.mi_day, today.mi_month, today.mi_year);
}

// Offers in the list while a pass walks it: those taken out during the pass
// are only marked, so that the indices of the others stay put; the marked
// ones leave the list when the pass is over.
class COfferPass {
public:
    bool IsRemoved(size_t index) const { return index < mv_removed.size() && mv_removed[index] != 0; }
    void Remove(size_t index)
    {
        if (mv_removed.size() <= index)
            mv_removed.resize(index + 1, 0);
        mv_removed[index] = 1;
    }
    // Drops the marked offers, the others keeping their order.
    void Finish()
    {
        size_t kept = 0;
        for (size_t i = 0; i < g_TransferOffers.size(); ++i) {
            if (!IsRemoved(i))
                g_TransferOffers[kept++] = g_TransferOffers[i];
        }
        g_TransferOffers.resize(kept);
        mv_removed.clear();
    }

private:
    std::vector<uint8_t> mv_removed;
};

// The indices of the other offers for the same player still in the list, in
// list order, as the list stands now.
std::vector<size_t> OtherOffersFor(const COfferPass& pass, size_t index)
{
    std::vector<size_t> others;
    const int32_t player = g_TransferOffers[index].mi_player;
    for (size_t j = 0; j < g_TransferOffers.size(); ++j) {
        if (j != index && !pass.IsRemoved(j) && g_TransferOffers[j].mi_player == player)
            others.push_back(j);
    }
    return others;
}

// A turned-down offer: the computer club looks for one other player of the
// kind it wanted (this may append offers, so the caller re-reads the list);
// a human coach's club hears of it at once, and why: the club whose offer he
// took instead (preferred, 0 for none) or what he asked against what he
// was offered.
void TurnDown(size_t index, int32_t preferred)
{
    g_TransferOffers[index].mi_state = OFFER_REFUSED;
    const CTransferOffer offer = g_TransferOffers[index];
    if (!IsHumanClub(offer.mi_clubId)) {
        if (FindTeam(offer.mi_clubId))
            FindTransferTargets(offer.mi_clubId, 1, offer.mi_searchKind, offer.mi_player);
        return;
    }
    CNewsEvent event = TransferNews(NEWS_TRANSFER_REJECTED, CurrentDate(), offer.mi_player, offer.mi_clubId);
    if (preferred > 0 && preferred != offer.mi_clubId)
        event.mv_bindings.push_back({LINK_CLUB, preferred});
    event.mi_number1 = offer.mi_askedWage;
    event.mi_number2 = offer.mi_offeredWage;
    PostToday(event);
}

// The player at the offer's index weighs all his offers and settles them.
void DecideOffer(const COfferPass& pass, size_t index)
{
    g_TransferOffers[index].ComputeAcceptanceWeight();
    // His offers in list order, this one included. An offer already turned
    // down is out of the running: it neither comes back to life as the best
    // nor is turned down (and searched after) a second time.
    std::vector<size_t> contenders;
    for (size_t j : OtherOffersFor(pass, index)) {
        if (g_TransferOffers[j].mi_state != OFFER_REFUSED)
            contenders.push_back(j);
    }
    contenders.insert(std::upper_bound(contenders.begin(), contenders.end(), index), index);

    size_t best = index;
    for (size_t j : contenders) {
        if (j == index)
            continue;
        CTransferOffer& other = g_TransferOffers[j];
        if (other.mf_score == 0.0f)
            other.ComputeAcceptanceWeight();
        // An equal score keeps the best found so far.
        if (other.mf_score > g_TransferOffers[best].mf_score)
            best = j;
    }
    CTransferOffer& chosen = g_TransferOffers[best];
    // The others lose to the chosen offer when he agrees to it.
    const bool agreed = chosen.mf_weight >= AGREEING_WEIGHT;
    const int32_t preferred = agreed ? chosen.mi_clubId : 0;
    if (agreed) {
        chosen.mi_state = OFFER_AGREED;
        chosen.mi_countdown = DAYS_TO_DECIDE;
        if (CPlayer* p = OfferedPlayer(chosen.mi_player))
            p->mb_signedForOtherClub = 1;
    } else {
        TurnDown(best, 0);
    }
    // The indices gathered above stay valid: a search only appends.
    for (size_t j : contenders) {
        if (j != best)
            TurnDown(j, preferred);
    }
}

// The offer at the index was agreed: the player signs it.
void AcceptOffer(COfferPass& pass, size_t index)
{
    const CTransferOffer offer = g_TransferOffers[index];
    CPlayer* p = OfferedPlayer(offer.mi_player);
    const CTeam* club = FindTeam(offer.mi_clubId);
    p->mb_signedForOtherClub = 1;

    const int32_t currentClub = p->SeasonTeam(club->mi_countryId);
    const bool reported = offer.mb_userOffer != 0 || IsHumanClub(currentClub) ||
                          p->m_stats[STATS_TEST].mi_matches > FAMOUS_TEST_MATCHES;
    if (reported) {
        CNewsEvent event;
        if (offer.mb_renewal != 0) {
            event = TransferNews(NEWS_TRANSFER_RENEWAL_AGREED, CurrentDate(), offer.mi_player, offer.mi_clubId);
            event.mi_number1 = offer.mi_offeredSeasons;
            event.mb_out = 1;
            event.mi_number2 = offer.mi_offeredWage;
        } else {
            event = TransferNews(NEWS_TRANSFER_AGREED, CurrentDate(), offer.mi_player, offer.mi_clubId);
        }
        PostToday(event);
    }
    g_TransferOffers[index].mi_state = OFFER_ACCEPTED;

    // Every other offer for him lapses; the computer clubs among them look
    // for someone else, unless they were turned down (and looked) already.
    for (size_t j : OtherOffersFor(pass, index)) {
        CTransferOffer& other = g_TransferOffers[j];
        if (other.mi_state == OFFER_ACCEPTED)
            continue;
        const bool searchedAlready = other.mi_state == OFFER_REFUSED;
        other.mi_state = OFFER_REFUSED;
        const int32_t otherClub = other.mi_clubId;
        const int32_t kind = other.mi_searchKind;
        pass.Remove(j);
        if (!searchedAlready && FindTeam(otherClub) && !IsHumanClub(otherClub))
            FindTransferTargets(otherClub, 1, kind, offer.mi_player);
    }
}

// An offer the market cannot read (no such player or club) is dropped.
bool OfferIsSound(const CTransferOffer& offer)
{
    if (OfferedPlayer(offer.mi_player) && FindTeam(offer.mi_clubId))
        return true;
    AddCareerProblem("transfer offer for player %d from club %d names no such player or club, dropped",
                     offer.mi_player, offer.mi_clubId);
    return false;
}

// A move that cannot be carried out: the player stays where he was, free
// to sign elsewhere, and the coach who made the offer hears of it tomorrow.
void FailMove(CTransferOffer& offer, int reason)
{
    offer.mi_state = OFFER_REFUSED;
    if (CPlayer* p = OfferedPlayer(offer.mi_player))
        p->mb_signedForOtherClub = 0;
    if (offer.mb_userOffer == 0)
        return;
    const int32_t newsType = reason == MOVE_SQUAD_FULL       ? NEWS_TRANSFER_CANCELLED_SQUAD_FULL
                             : reason == MOVE_OVERSEAS_LIMIT ? NEWS_TRANSFER_CANCELLED_OVERSEAS
                                                             : NEWS_TRANSFER_CANCELLED_SUBSTITUTE;
    CNews::PostEvent(TransferNews(newsType, TomorrowsDate(), offer.mi_player, offer.mi_clubId));
}

// Takes the player out of the club's squad slots and closes the gap.
void TakeOutOfSquad(CTeam& club, int32_t player)
{
    for (int32_t& slot : club.mi_squad) {
        if (slot == player)
            slot = 0;
    }
    club.CompactSquad();
}

// The player the signing replaces leaves the club with nothing.
void ReleaseReplacedPlayer(CTeam& club, int32_t replaced)
{
    CPlayer* gone = OfferedPlayer(replaced);
    if (!gone || gone->SeasonTeam(club.mi_countryId) != club.mi_id) {
        AddCareerProblem("signing for club %d replaces player %d, who is not the club's; nobody released",
                         club.mi_id, replaced);
        return;
    }
    TakeOutOfSquad(club, replaced);
    CContract& contract = gone->SeasonContract(club.mi_countryId);
    if (contract.mi_type != CONTRACT_CENTRAL)
        contract.mi_type = CONTRACT_FREE_AGENT;
    contract.mi_wage = 0;
    contract.mi_years = 0;
    gone->SeasonTeam(club.mi_countryId) = 0;
    AppendPlayerMovement(club.mi_id, MOVEMENT_NONE, replaced);
}

// Carries out one accepted offer; false (and the reason) when the club has
// no room or no overseas place for him. Nothing changes before the checks
// have passed, so a failed move leaves him in his old squad.
bool CarryOut(const CTransferOffer& offer, int& reason)
{
    CPlayer& p = *OfferedPlayer(offer.mi_player);
    CTeam& club = *FindTeam(offer.mi_clubId);
    const int32_t clubId = club.mi_id;
    const int32_t countryId = club.mi_countryId;
    const bool renewal = p.mi_aprilTeam == clubId || p.mi_octoberTeam == clubId;

    const auto* room = std::find_if(std::begin(club.mi_squad), std::end(club.mi_squad),
                                    [&](int32_t slot) { return slot <= 0 || slot == offer.mi_player; });
    if (room == std::end(club.mi_squad)) {
        reason = MOVE_SQUAD_FULL;
        return false;
    }
    if (!renewal) {
        const CCountry* country = FindCountry(countryId);
        if (offer.mi_playerType == OFFERTYPE_OVERSEAS &&
            (!country || !BelowOverseasLimit(club.mi_overseasCount, country->mi_maxOverseas))) {
            reason = MOVE_OVERSEAS_LIMIT;
            return false;
        }
        if (offer.mi_playerType == OFFERTYPE_SUBSTITUTE_OVERSEAS &&
            (!country || !BelowOverseasLimit(club.mi_substituteOverseasCount, country->mi_maxSubstituteOverseas))) {
            reason = MOVE_SUBSTITUTE_LIMIT;
            return false;
        }
    }

    int32_t& seasonTeam = p.SeasonTeam(countryId);
    const int32_t oldClubId = seasonTeam > 0 ? seasonTeam : 0;
    if (!renewal) {
        if (oldClubId > 0) {
            if (CTeam* oldClub = FindTeam(oldClubId))
                TakeOutOfSquad(*oldClub, offer.mi_player);
            else
                AddCareerProblem("player %d leaves club %d, which has no record; no squad to leave",
                                 offer.mi_player, oldClubId);
        }
        AppendPlayerMovement(oldClubId, clubId, offer.mi_player);
    }

    seasonTeam = clubId;
    CContract& contract = p.SeasonContract(countryId);
    if (contract.mi_type != CONTRACT_CENTRAL)
        contract.mi_type = offer.mi_playerType;
    contract.mi_wage = offer.mi_offeredWage;
    contract.mi_years = offer.mi_offeredSeasons;
    if (!renewal)
        contract.m_joined = CurrentDate();
    p.mb_signedForOtherClub = 0;
    p.m_stats[STATS_SEASON_FIRST_CLASS].mi_teamId = clubId;
    p.m_stats[STATS_SEASON_LIST_A].mi_teamId = clubId;

    if (!renewal) {
        if (offer.mb_replaces != 0 && offer.mi_replacedPlayer > 0 && offer.mi_replacedPlayer != offer.mi_player)
            ReleaseReplacedPlayer(club, offer.mi_replacedPlayer);
        int32_t* slotEnd = std::end(club.mi_squad);
        if (std::find(std::begin(club.mi_squad), slotEnd, offer.mi_player) == slotEnd) {
            int32_t* empty = std::find_if(std::begin(club.mi_squad), slotEnd, [](int32_t slot) { return slot <= 0; });
            if (empty != slotEnd)
                *empty = offer.mi_player;
        }
        if (offer.mi_playerType == OFFERTYPE_OVERSEAS || offer.mi_playerType == OFFERTYPE_SUBSTITUTE_OVERSEAS) {
            p.mb_rested = 0;
            ++club.mi_overseasCount;
        }
        if (offer.mi_playerType == OFFERTYPE_SUBSTITUTE_OVERSEAS)
            ++club.mi_substituteOverseasCount;
    }

    // A renewal offer's agreement was told as a new deal with its terms
    // (AcceptOffer): its completion adds no second item about the same
    // contract.
    const bool toldAsNewDeal = renewal && offer.mb_renewal != 0;
    if (offer.mb_userOffer != 0 && !toldAsNewDeal) {
        const int32_t newsType = renewal                                              ? NEWS_TRANSFER_RENEWED
                                 : offer.mi_playerType == OFFERTYPE_SUBSTITUTE_OVERSEAS ? NEWS_TRANSFER_REPLACED
                                                                                        : NEWS_TRANSFER_JOINED;
        CNewsEvent event = TransferNews(newsType, CurrentDate(), offer.mi_player, clubId);
        if (newsType == NEWS_TRANSFER_REPLACED)
            event.mv_bindings.push_back({LINK_PLAYER, offer.mi_replacedPlayer});
        PostToday(event);
    }
    return true;
}

// The ordering of a search kind; nullptr: the candidates stay in table
// order.
using CandidateOrder = bool (*)(int32_t, int32_t);
CandidateOrder OrderOfSearch(int32_t kind)
{
    switch (kind) {
    case 0:
    case 1:
        return CompareTopOrderBatsmen;
    case -1:
    case 2:
        return CompareMiddleOrderBatsmen;
    case 3:
        return CompareWicketKeepers;
    case -3:
    case 4:
        return CompareSpinBowlers;
    case -2:
    case 5:
        return ComparePaceBowlers;
    default:
        return nullptr;
    }
}

// Whether the player is spoken for: a club rated above `rating` holds a
// live offer for him (he is left to it), or the searching club holds one
// already (a club never bids twice for one player, which would also count
// him twice in its squad's needs).
bool IsSpokenFor(int32_t player, int32_t clubId, float rating)
{
    for (const CTransferOffer& offer : g_TransferOffers) {
        if (offer.mi_player != player || offer.mi_state == OFFER_REFUSED)
            continue;
        if (offer.mi_clubId == clubId)
            return true;
        const CTeam* other = FindTeam(offer.mi_clubId);
        if (other && other->mf_teamRating > rating)
            return true;
    }
    return false;
}

bool IsClubOfSeason(const CTeam& club, int32_t kind)
{
    return IsClubOfSeasonKind(club.mi_countryId, kind);
}

// The club's role counts, fresh.
struct CRoleCounts {
    int32_t c[CTeam::ROLE_COUNTERS] = {};
    explicit CRoleCounts(int32_t clubId)
    {
        if (const CTeam* club = FindTeam(clubId))
            club->CountSquadRoles(c);
    }
};

// One computer club's signings for the season.
void SignForClub(int32_t clubId)
{
    const CTeam* club = FindTeam(clubId);
    const CCountry* country = club ? FindCountry(club->mi_countryId) : nullptr;
    CRoleCounts counts(clubId);

    // Overseas players first, for the role the squad lacks most.
    if (!country) {
        AddCareerProblem("club %d has no country record; it looks for no overseas players", clubId);
    } else {
        const int32_t limit = country->mi_maxOverseas;
        const int32_t likelihood = country->mi_signingLikelihood;
        const int32_t overseas = counts.c[ROLE_OVERSEAS];
        if (BelowOverseasLimit(overseas, limit) &&
            (likelihood == ALWAYS_LOOK_ABROAD || GameRand() % 20 <= likelihood)) {
            const int32_t openers = WANTED_OPENERS - counts.c[ROLE_OPENERS];
            const int32_t topSix = WANTED_TOP_SIX - counts.c[ROLE_TOP_SIX];
            const int32_t pace = WANTED_PACE - counts.c[ROLE_PACE];
            const int32_t spin = WANTED_SPIN - counts.c[ROLE_SPIN];
            int32_t kind = 0;
            if (openers + topSix > pace + spin)
                kind = openers > topSix ? 0 : -1;
            else
                kind = pace > spin ? -2 : -3;
            // Without a limit a club looks for one overseas player a round.
            FindTransferTargets(clubId, limit < 0 ? 1 : limit - overseas, kind, -1);
            counts = CRoleCounts(clubId);
        }
    }

    const int32_t keepers = counts.c[ROLE_KEEPERS] + counts.c[ROLE_KEEPERS_AGAIN];
    if (keepers < WANTED_KEEPERS) {
        FindTransferTargets(clubId, WANTED_KEEPERS - keepers, 3, -1);
        counts = CRoleCounts(clubId);
    }
    if (counts.c[ROLE_OPENERS] < WANTED_OPENERS) {
        FindTransferTargets(clubId, WANTED_OPENERS - counts.c[ROLE_OPENERS], 1, -1);
        counts = CRoleCounts(clubId);
    }
    if (counts.c[ROLE_TOP_SIX] < WANTED_TOP_SIX) {
        FindTransferTargets(clubId, WANTED_TOP_SIX - counts.c[ROLE_TOP_SIX], 2, -1);
        counts = CRoleCounts(clubId);
    }
    if (counts.c[ROLE_PACE] < WANTED_PACE) {
        FindTransferTargets(clubId, WANTED_PACE - counts.c[ROLE_PACE], 5, -1);
        counts = CRoleCounts(clubId);
    }
    if (counts.c[ROLE_SPIN] < WANTED_SPIN)
        FindTransferTargets(clubId, WANTED_SPIN - counts.c[ROLE_SPIN], 4, -1);
}

} // namespace

int32_t RenewalSearchKind(int32_t player)
{
    const CPlayer* p = OfferedPlayer(player);
    if (!p)
        return 2;
    if (p->mi_keeperStatus == 1)
        return 3;
    if (p->mi_bowlingType == 1 || p->mi_bowlingType == 2)
        return 5;
    if (p->mi_bowlingType == 5 || p->mi_bowlingType == 6)
        return 4;
    if (p->mi_favouritePosition < 3)
        return 1;
    return 2;
}

void ProcessTransferOffers()
{
    NoteCareerStep("ProcessTransferOffers");
    // The list grows while it is walked (the searches of turned-down clubs
    // append offers, which are examined in this same pass), so it is read
    // by index and no reference is held across a step that may append.
    COfferPass pass;
    for (size_t i = 0; i < g_TransferOffers.size(); ++i) {
        if (pass.IsRemoved(i))
            continue;
        if (g_TransferOffers[i].mi_state == OFFER_REFUSED || !OfferIsSound(g_TransferOffers[i])) {
            pass.Remove(i);
            continue;
        }
        if (--g_TransferOffers[i].mi_countdown > 0)
            continue;
        if (g_TransferOffers[i].mi_state == OFFER_NEW)
            DecideOffer(pass, i);
        if (g_TransferOffers[i].mi_state == OFFER_REPRICE) {
            CTransferOffer& offer = g_TransferOffers[i];
            offer.Prepare();
            offer.mi_countdown = DAYS_TO_DECIDE;
            // A club that can no longer pay the least wage withdraws.
            if (offer.mi_offeredWage < MINIMUM_WAGE)
                offer.mi_state = OFFER_REFUSED;
        }
        if (g_TransferOffers[i].mi_state == OFFER_AGREED)
            AcceptOffer(pass, i);
    }
    pass.Finish();
}

void CompleteTransfers()
{
    NoteCareerStep("CompleteTransfers");
    for (size_t i = 0; i < g_TransferOffers.size(); ++i) {
        CTransferOffer& offer = g_TransferOffers[i];
        if (offer.mi_state != OFFER_ACCEPTED)
            continue;
        if (!OfferIsSound(offer)) {
            offer.mi_state = OFFER_REFUSED;
            continue;
        }
        int reason = MOVE_SQUAD_FULL;
        if (CarryOut(offer, reason))
            offer.mi_state = OFFER_DONE;
        else
            FailMove(offer, reason);
    }
    const auto done = std::remove_if(g_TransferOffers.begin(), g_TransferOffers.end(),
                                     [](const CTransferOffer& offer) { return offer.mi_state == OFFER_DONE; });
    g_transferSquadChanges += static_cast<int32_t>(std::distance(done, g_TransferOffers.end()));
    g_TransferOffers.erase(done, g_TransferOffers.end());
}

void FindTransferTargets(int32_t clubId, int32_t count, int32_t searchKind, int32_t excludedPlayer)
{
    const CTeam* club = FindTeam(clubId);
    if (!club) {
        AddCareerProblem("club %d has no record; it looks for no players", clubId);
        return;
    }
    if (count <= 0)
        return;
    const float rating = club->mf_teamRating;
    const int32_t countryId = club->mi_countryId;
    const CandidateOrder order = OrderOfSearch(searchKind);

    std::vector<int32_t> candidates;
    for (size_t index = 1; index < g_Players.size(); ++index) {
        const auto player = static_cast<int32_t>(index);
        if (player == excludedPlayer)
            continue;
        const CPlayer& p = g_Players[index];
        if (searchKind <= 0) {
            // The overseas pool: players from abroad the club may sign.
            if (p.mi_nationality == countryId || p.mi_secondNationality == countryId)
                continue;
            if (IsSpokenFor(player, clubId, rating) || GetTransferBlockReason(player, clubId, true) != 0)
                continue;
        } else if (GetTransferBlockReason(player, clubId, false) != 0 || IsSpokenFor(player, clubId, rating)) {
            continue;
        }
        candidates.push_back(player);
        if (static_cast<int32_t>(candidates.size()) > count) {
            if (order)
                std::stable_sort(candidates.begin(), candidates.end(), order);
            candidates.pop_back();
        }
    }

    for (int32_t player : candidates)
        MakeClubOffer(false, player, clubId, searchKind);
}

void RunComputerTransferRound(int32_t kind)
{
    NoteCareerStep("RunComputerTransferRound", kind);
    for (size_t index = 0; index < g_Teams.size(); ++index) {
        const CTeam& club = g_Teams[index];
        if (!IsClubOfSeason(club, kind) || !IsFullClub(club.mi_id) || club.mb_humanManaged != 0 ||
            club.GetWageBudgetLeft() <= 0)
            continue;
        SignForClub(club.mi_id);
    }
}
