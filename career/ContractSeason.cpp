// The contract season: notices, renewals and releases.
//
// The first sixteen days of a club's season are its contract time. Day 1
// tells the human coaches the transfer rules and that contracts are ending,
// and the computer clubs offer renewals to the players they want to keep;
// day 6 says other clubs may now approach out-of-contract players; the
// window opens on day 7 and closes on day 16, when every player whose
// contract has run out leaves his club and the squads are made up again.
// The user may also release a player from the player page at any time,
// subject to the chairman.
#include "career/CareerProblems.h"
#include "career/CareerSeams.h"
#include "career/ClubSquads.h"
#include "career/DayAdvance.h"
#include "career/News.h"
#include "career/SeasonChange.h"
#include "career/Transfers.h"
#include "engine/Selection.h"
#include "world/Calendar.h"
#include "world/Player.h"
#include "world/PlayerMovement.h"
#include "world/TeamOps.h"
#include "world/TransferOffer.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Release results, as the player page reads them.
constexpr int RELEASED = 41;
constexpr int REFUSED_TOO_VALUABLE = 42;
constexpr int REFUSED_SQUAD_TOO_SMALL = 43;

// The chairman keeps at least this many players in a squad.
constexpr int LEAST_SQUAD_FOR_RELEASE = 16;
// A player whose skill sum reaches this share of the squad's average is
// too valuable to let go.
constexpr float TOO_VALUABLE_SHARE = 1.2f;

// Renewal thresholds of overall rating by role, for young players (24 or
// less) and older ones; a weak squad lowers them by half its shortfall
// below 35.
constexpr float WEAK_SQUAD_AVERAGE = 35.0f;
constexpr int YOUNG_AGE = 24;

// Which clubs a renewal kind takes: 1 the April-season clubs, 2 the
// October-season clubs, anything else every club.
bool KindSelectsClub(int32_t kind, const CTeam& club) { return IsClubOfSeasonKind(club.mi_countryId, kind); }

bool IsEvenSeason() { return IsAprilSeason(CurrentDate().mi_seasonId); }

// A user coach is in season when he has a club and that club plays in the
// calendar's season.
bool CoachInSeason(const CUserCoach& coach)
{
    const int32_t clubId = coach.m_coach.mi_teamId;
    if (clubId <= 0)
        return false;
    const CTeam* club = FindTeam(clubId);
    if (!club) {
        AddCareerProblem("User coach %d: his club %d does not exist; no contract notices for him", coach.m_coach.mi_id,
                         clubId);
        return false;
    }
    return IsDomesticSeason(club->mi_countryId, CurrentDate().mi_seasonId);
}

std::vector<int> CoachesInSeason()
{
    std::vector<int> coaches;
    for (size_t i = 0; i < g_UserCoaches.size(); ++i) {
        if (CoachInSeason(g_UserCoaches[i]))
            coaches.push_back(static_cast<int>(i));
    }
    return coaches;
}

// A dated notice for the coaches in season. An empty list would address
// every coach, so nobody in season means no notice.
void PostSeasonNotice(const CNewsEvent& event, const std::vector<int>& coaches)
{
    if (!coaches.empty())
        CNews::PostEvent(event, coaches);
}

void DeliverTodayToAll()
{
    const CDate& today = CurrentDate();
    for (CUserCoach& coach : g_UserCoaches)
        coach.DeliverNews(today.mi_day, today.mi_month, today.mi_year);
}

// Whether the club wants to keep a player whose contract is ending. The
// thresholds are overall ratings by role; bonus lowers them for a weak
// squad. A player of no role at all is kept without a test.
bool WantsRenewal(const CPlayer& player, float bonus)
{
    const bool batsman = player.mi_favouritePosition < 6;
    const bool keeper = player.mi_keeperStatus == 1 || player.mi_keeperStatus == 2;
    const bool bowler = player.mi_bowlingSkill > 30;
    const bool young = player.GetAge() <= YOUNG_AGE;
    float threshold;
    if (batsman && bowler && !keeper)
        threshold = young ? 30.0f : 40.0f;
    else if (keeper)
        threshold = young ? 25.0f : 35.0f;
    else if (batsman)
        threshold = young ? 30.0f : 40.0f;
    else if (bowler)
        threshold = young ? 25.0f : 35.0f;
    else
        return true;
    return player.GetOverallRating() >= threshold - bonus;
}

// A club's renewal offer to one of its own players, appended when the club
// can pay at least the least wage. A refused renewal starts a search for a
// player of the same kind.
bool MakeRenewalOffer(int32_t player, int32_t clubId)
{
    return MakeClubOffer(true, player, clubId, RenewalSearchKind(player));
}

// The players who stay with the club after the window: under contract for
// its season, not retiring and not joining another club.
int PlayersStaying(const CTeam& club)
{
    int staying = 0;
    for (int32_t index : club.mi_squad) {
        CPlayer* player = index > 0 ? PlayerByIndex(index) : nullptr;
        if (player && !player->mb_retired && !player->mb_retiringAtSeasonEnd && !player->mb_signedForOtherClub &&
            player->SeasonContract(club.mi_countryId).mi_years > 0)
            ++staying;
    }
    return staying;
}

// A club's renewals on the first day of its season. It offers new contracts
// to the players it wants to keep (by role and rating). A club whose squad
// the chairman keeps full (ids below 3000) and that would then fall below
// that size also renews the best of the others, up to it: otherwise it
// would let them go on the last day of the window only for the chairman to
// buy them, or players like them, straight back.
void OfferClubRenewals(size_t clubIndex)
{
    const CTeam& club = g_Teams[clubIndex];
    const int32_t clubId = club.mi_id;
    const float average = club.GetAverageOverallRating();
    const float bonus = average < WEAK_SQUAD_AVERAGE ? (WEAK_SQUAD_AVERAGE - average) * 0.5f : 0.0f;
    int keeping = PlayersStaying(club);
    std::vector<int32_t> notWanted;
    // The squad is copied: an offer never changes the slots, but nothing
    // here holds on to the club across one either.
    const std::vector<int32_t> squad(std::begin(club.mi_squad), std::end(club.mi_squad));
    for (int32_t index : squad) {
        CPlayer* player = index > 0 ? PlayerByIndex(index) : nullptr;
        if (!player || player->mb_retired || player->mb_retiringAtSeasonEnd)
            continue;
        if (player->SeasonContract(g_Teams[clubIndex].mi_countryId).mi_years != 0)
            continue;
        if (!WantsRenewal(*player, bonus))
            notWanted.push_back(index);
        else if (MakeRenewalOffer(index, clubId))
            ++keeping;
    }
    if (!IsFullClub(clubId) || keeping >= TOPPED_UP_SQUAD)
        return;
    // Best first; equal ratings keep their squad order.
    std::stable_sort(notWanted.begin(), notWanted.end(), [](int32_t a, int32_t b) {
        return g_Players[static_cast<size_t>(a)].GetOverallRating() >
               g_Players[static_cast<size_t>(b)].GetOverallRating();
    });
    for (int32_t index : notWanted) {
        if (keeping >= TOPPED_UP_SQUAD)
            break;
        if (MakeRenewalOffer(index, clubId))
            ++keeping;
    }
}

// The computer's eleven for a club on its home ground, stored in the club:
// the eleven in batting order and each role from the player at the
// position the pick gives it. A failed pick leaves the eleven empty and the
// roles as they were.
void PickClubEleven(CTeam& club)
{
    // A user's club keeps the eleven he chose: only the players gone from
    // its squad are stood in for, each in his own place. Picking the whole
    // eleven again, as for a computer club, would drop fit players of his
    // eleven and reshuffle its batting order at every release and contract
    // season. An eleven the user never filled is picked as for any club.
    const bool chosen = std::any_of(std::begin(club.mi_eleven), std::end(club.mi_eleven),
                                    [](int32_t index) { return index > 0; });
    if (club.mb_humanManaged && chosen) {
        StandInForGone(club, club.mi_homeGroundId);
        return;
    }
    const TeamSelection pick = PickTeamSelection(club.mi_id, 0, 0, club.mi_homeGroundId);
    for (int i = 0; i < CTeam::ELEVEN; ++i)
        club.mi_eleven[i] = pick[static_cast<size_t>(SELECTION_ELEVEN + i)];
    auto role = [&](int slot, int32_t& target) {
        const int32_t position = pick[static_cast<size_t>(slot)];
        if (position >= 0 && position < CTeam::ELEVEN)
            target = club.mi_eleven[position];
    };
    role(SELECTION_CAPTAIN, club.mi_captain);
    role(SELECTION_KEEPER, club.mi_wicketKeeper);
    role(SELECTION_OPENING_BOWLER1, club.mi_openingBowler1);
    role(SELECTION_OPENING_BOWLER2, club.mi_openingBowler2);
}

// Squads made up after the releases: thin squads topped up, the slots
// rebuilt from the players' clubs, then every club compacted and its
// eleven picked again.
void MakeUpSquads()
{
    TopUpClubSquads();
    RebuildTeamSquads();
    for (CTeam& club : g_Teams) {
        club.CompactSquad();
        PickClubEleven(club);
    }
}

// The user coaches who coach the club.
std::vector<int> CoachesOfClub(int32_t clubId)
{
    std::vector<int> coaches;
    for (size_t i = 0; i < g_UserCoaches.size(); ++i) {
        if (g_UserCoaches[i].m_coach.mi_teamId == clubId)
            coaches.push_back(static_cast<int>(i));
    }
    return coaches;
}

// The window has closed: offers still open lapse. The user whose club made
// one hears of it, and nobody is left waiting to join a club.
void WipeOffers()
{
    const CDate& today = CurrentDate();
    for (const CTransferOffer& offer : g_TransferOffers) {
        if (CPlayer* player = offer.mi_player > 0 ? PlayerByIndex(offer.mi_player) : nullptr)
            player->mb_signedForOtherClub = 0;
        const bool open = offer.mi_state != OFFER_REFUSED && offer.mi_state != OFFER_DONE;
        if (!offer.mb_userOffer || !open)
            continue;
        const std::vector<int> coaches = CoachesOfClub(offer.mi_clubId);
        if (coaches.empty())
            continue;
        CNewsEvent event = MakeNewsEvent(NEWS_TRANSFER_CANCELLED_WINDOW_CLOSED, today);
        event.mv_bindings.push_back({LINK_PLAYER, offer.mi_player});
        event.mv_bindings.push_back({LINK_CLUB, offer.mi_clubId});
        CNews::PostEvent(event, coaches);
        for (int coach : coaches)
            g_UserCoaches[static_cast<size_t>(coach)].DeliverNews(today.mi_day, today.mi_month, today.mi_year);
    }
    g_TransferOffers.clear();
}

// A player whose contract with his club of the season has run out leaves
// it: out of its squad (the human coach hears of it), a movement line, his
// contract ended and no club for that season.
void ReleaseExpired(int32_t index, int32_t& clubOfSeason, CContract& contract)
{
    const int32_t clubId = clubOfSeason;
    if (CTeam* club = FindTeam(clubId)) {
        int32_t* slot = std::find(std::begin(club->mi_squad), std::end(club->mi_squad), index);
        if (slot != std::end(club->mi_squad))
            *slot = 0;
        if (club->mb_humanManaged) {
            CNewsEvent event = MakeNewsEvent(NEWS_TRANSFER_CONTRACT_EXPIRED, CurrentDate());
            event.mv_bindings.push_back({LINK_PLAYER, index});
            event.mv_bindings.push_back({LINK_CLUB, clubId});
            CNews::PostEvent(event);
            DeliverTodayToAll();
        }
    } else {
        AddCareerProblem("Player %d: his club %d does not exist; contract ended without a squad to leave", index,
                         clubId);
    }
    AppendPlayerMovement(clubId, MOVEMENT_NONE, index);
    ClearContractBlock(contract);
    clubOfSeason = 0;
}

} // namespace

void ClearContractBlock(CContract& contract)
{
    contract.mi_wage = 0;
    contract.mi_years = 0;
    if (contract.mi_type != CONTRACT_CENTRAL)
        contract.mi_type = CONTRACT_FREE_AGENT;
}

void PostTransferRulesNotice()
{
    NoteCareerStep("PostTransferRulesNotice");
    const std::vector<int> coaches = CoachesInSeason();
    CNewsEvent event = MakeNewsEvent(NEWS_TRANSFER_RULES, TomorrowsDate());
    for (int coach : coaches)
        event.mv_bindings.push_back({LINK_STAFF, g_UserCoaches[static_cast<size_t>(coach)].m_coach.mi_id});
    PostSeasonNotice(event, coaches);
}

void PostContractReminder()
{
    NoteCareerStep("PostContractReminder");
    const std::vector<int> coaches = CoachesInSeason();
    CNewsEvent event = MakeNewsEvent(NEWS_TRANSFER_CONTRACTS_ENDING, TomorrowsDate());
    // Every coach with a club gives his club, in season or not; the staff
    // link marks the coaches in season.
    for (size_t i = 0; i < g_UserCoaches.size(); ++i) {
        const CStaff& coach = g_UserCoaches[i].m_coach;
        if (coach.mi_teamId <= 0)
            continue;
        if (std::find(coaches.begin(), coaches.end(), static_cast<int>(i)) != coaches.end())
            event.mv_bindings.push_back({LINK_STAFF, coach.mi_id});
        event.mv_bindings.push_back({LINK_CLUB, coach.mi_teamId});
    }
    PostSeasonNotice(event, coaches);
}

void PostApproachReminder()
{
    NoteCareerStep("PostApproachReminder");
    PostSeasonNotice(MakeNewsEvent(NEWS_TRANSFER_APPROACH_OPEN, TomorrowsDate()), CoachesInSeason());
}

void PostTransferWindowOpen()
{
    NoteCareerStep("PostTransferWindowOpen");
    const int32_t type = IsEvenSeason() ? NEWS_TRANSFER_WINDOW_OPEN_APRIL : NEWS_TRANSFER_WINDOW_OPEN_OCTOBER;
    PostSeasonNotice(MakeNewsEvent(type, TomorrowsDate()), CoachesInSeason());
}

void PostTransferWindowClosed()
{
    NoteCareerStep("PostTransferWindowClosed");
    const int32_t type = IsEvenSeason() ? NEWS_TRANSFER_WINDOW_CLOSED_APRIL : NEWS_TRANSFER_WINDOW_CLOSED_OCTOBER;
    PostSeasonNotice(MakeNewsEvent(type, TomorrowsDate()), CoachesInSeason());
}

void OfferComputerRenewals(int32_t kind)
{
    NoteCareerStep("OfferComputerRenewals", kind);
    // By index: the offers never add clubs, but nothing here holds a
    // reference across Prepare either.
    for (size_t c = 0; c < g_Teams.size(); ++c) {
        if (KindSelectsClub(kind, g_Teams[c]) && !g_Teams[c].mb_humanManaged)
            OfferClubRenewals(c);
    }
}

void AssistantOfferRenewals(int32_t clubId)
{
    const CTeam* found = FindTeam(clubId);
    if (!found) {
        AddCareerProblem("AssistantOfferRenewals: no club with id %d; no renewals offered", clubId);
        return;
    }
    // The squad is copied: Prepare reads the club, and an offer never
    // changes the slots.
    const std::vector<int32_t> squad(std::begin(found->mi_squad), std::end(found->mi_squad));
    for (int32_t index : squad) {
        if (index <= 0 || !PlayerByIndex(index))
            continue;
        // The full check refuses every player still under contract, so the
        // offers go to those whose contracts are ending.
        if (GetTransferBlockReason(index, clubId, true) == 0)
            MakeRenewalOffer(index, clubId);
    }
}

void ReleaseExpiredContracts()
{
    NoteCareerStep("ReleaseExpiredContracts");
    const bool april = IsEvenSeason();
    for (size_t i = 1; i < g_Players.size(); ++i) {
        CPlayer& player = g_Players[i];
        if (player.mb_retired)
            continue;
        int32_t& club = april ? player.mi_aprilTeam : player.mi_octoberTeam;
        CContract& contract = april ? player.m_aprilContract : player.m_octoberContract;
        if (club > 0 && contract.mi_years == 0)
            ReleaseExpired(static_cast<int32_t>(i), club, contract);
    }
    MakeUpSquads();
    CompleteTransfers();
    WipeOffers();
    MakeUpSquads();
}

int CPlayer::ReleaseFromContract(int which)
{
    if (which != 1 && which != 2)
        return 0;
    const int32_t clubId = which == 1 ? mi_aprilTeam : mi_octoberTeam;
    CTeam* club = clubId > 0 ? FindTeam(clubId) : nullptr;
    if (!club)
        return 0;
    // His index in g_Players; a record outside the table goes by its id.
    const bool inTable = !g_Players.empty() && this >= g_Players.data() && this < g_Players.data() + g_Players.size();
    const int32_t index = inTable ? static_cast<int32_t>(this - g_Players.data()) : mi_id;

    int squadSize = 0;
    for (int32_t slot : club->mi_squad)
        squadSize += slot > 0 ? 1 : 0;
    const bool tooValuable = GetSkillSum() >= TOO_VALUABLE_SHARE * club->GetAverageSkillSum();

    int result = RELEASED;
    if (squadSize < LEAST_SQUAD_FOR_RELEASE)
        result = REFUSED_SQUAD_TOO_SMALL;
    else if (tooValuable)
        result = REFUSED_TOO_VALUABLE;

    if (result == RELEASED) {
        for (int32_t& slot : club->mi_squad) {
            if (slot == index && index > 0) {
                slot = 0;
                break;
            }
        }
        club->CompactSquad();
        PickClubEleven(*club);
        AppendPlayerMovement(clubId, MOVEMENT_NONE, index);
        ClearContractBlock(which == 1 ? m_aprilContract : m_octoberContract);
        (which == 1 ? mi_aprilTeam : mi_octoberTeam) = 0;
    }

    if (club->mb_humanManaged) {
        // The chairman names a star's worth whatever the squad's size, also
        // when the small squad is what refused the release.
        const int32_t type = tooValuable          ? NEWS_PLAYER_RELEASE_BLOCKED_VALUE
                             : result == RELEASED ? NEWS_PLAYER_RELEASED
                                                  : NEWS_PLAYER_RELEASE_BLOCKED_SQUAD;
        const CDate& today = CurrentDate();
        CNewsEvent event = MakeNewsEvent(type, today);
        event.mv_bindings.push_back({LINK_CLUB, clubId});
        event.mv_bindings.push_back({LINK_PLAYER, index});
        for (CUserCoach& coach : g_UserCoaches) {
            if (coach.m_coach.mi_id != club->mi_coachId)
                continue;
            coach.mv_pendingNews.push_back(event);
            coach.DeliverNews(today.mi_day, today.mi_month, today.mi_year);
        }
    }

    mi_morale = static_cast<int32_t>(static_cast<float>(mi_morale) * (result == RELEASED ? 0.8f : 0.5f));
    return result;
}
