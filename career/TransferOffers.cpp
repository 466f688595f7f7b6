// Contract offers: what a player asks, what a club offers, how much the
// player likes it, whether a club may sign him at all, and the orders in
// which the computer clubs rank their candidates.
#include "career/CareerProblems.h"
#include "career/Transfers.h"
#include "career/UserOffers.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/TransferOffer.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// A player starts his asking from this wage, and a demand never falls
// below it before the random cut.
constexpr float BASE_WAGE = 12000.0f;

// The countries whose players are reluctant to sign for a club of any other
// country.
constexpr int32_t MAJOR_NATIONS[] = {1, 2, 4, 6, 8};

bool IsMajorNation(int32_t countryId)
{
    return std::find(std::begin(MAJOR_NATIONS), std::end(MAJOR_NATIONS), countryId) != std::end(MAJOR_NATIONS);
}

// A real player: index 0 is the empty placeholder, never a party to an offer.
CPlayer* OfferPlayer(int32_t index) { return index > 0 ? PlayerByIndex(index) : nullptr; }

// Whether a club of the given country plays in the current season.
bool ClubSeasonIsCurrent(int32_t countryId) { return IsDomesticSeason(countryId, CurrentDate().mi_seasonId); }

// The wage he asks before the random cut, from his rating, age and record.
float DemandBeforeCut(CPlayer& p)
{
    const float rating = p.GetOverallRating();
    float wage = p.GetAge() >= 23 ? rating * 0.01f * 40000.0f + BASE_WAGE : rating * 0.005f * 2500.0f + BASE_WAGE;
    // A proven Test player asks more, a man with little first-class
    // cricket or retired from Tests less.
    wage = p.ScaleWageByRecord(wage);
    // Written so that a NaN from a damaged record takes the floor too.
    if (!(wage >= BASE_WAGE))
        wage = BASE_WAGE;
    return wage;
}

// The acceptance weight of a wage difference (offered less asked).
float WageWeight(int64_t difference)
{
    if (difference < -10000)
        return 25.0f;
    if (difference <= -5001)
        return 50.0f;
    if (difference <= -2501)
        return 75.0f;
    if (difference <= 2500)
        return 100.0f;
    if (difference <= 5000)
        return 125.0f;
    if (difference <= 10000)
        return 150.0f;
    return 175.0f;
}

// A ranking value that sorts: a NaN (a damaged record) goes last.
float Rankable(float value) { return std::isnan(value) ? -std::numeric_limits<float>::infinity() : value; }

float BattingSum(const CPlayer& p) { return p.GetBattingSkill() + p.mf_battingForm; }

float TopOrderValue(const CPlayer& p)
{
    float value = BattingSum(p);
    if (p.mi_favouritePosition < 3)
        value = value * 1.25f;
    if (p.mi_favouritePosition > 3)
        value = value * 0.75f;
    return value;
}

float MiddleOrderValue(const CPlayer& p)
{
    float value = BattingSum(p);
    if (p.mi_favouritePosition >= 3 && p.mi_favouritePosition <= 6)
        value = value * 1.25f;
    if (p.mi_favouritePosition < 3)
        value = value * 0.75f;
    if (p.mi_favouritePosition > 7)
        value = value * 0.75f;
    return value;
}

float KeeperValue(const CPlayer& p)
{
    int64_t keeping = int64_t{p.mi_keepingCatching} + p.mi_keepingMovement;
    if (keeping <= 0)
        keeping = 1;
    float k = static_cast<float>(keeping);
    if (p.mi_keeperStatus == 0)
        k = k * -1.0f;
    else if (p.mi_keeperStatus == 1)
        k = k * 1.5f;
    else if (p.mi_keeperStatus == 2)
        k = k * 1.1f;
    int64_t batting = int64_t{p.mi_frontFoot} + p.mi_backFoot + p.mi_offSide + p.mi_onSide;
    if (batting <= 0)
        batting = 1;
    // His batting counts for a thirtieth.
    return k + p.mf_battingForm + static_cast<float>(batting) * 0.0333333f;
}

float SpinValue(const CPlayer& p) { return p.GetSpinValue() + p.mf_bowlingForm; }
float PaceValue(const CPlayer& p) { return p.GetPaceValue() + p.mf_bowlingForm; }

// Higher value first. A player index outside the table ranks as a blank
// record.
bool HigherFirst(int32_t a, int32_t b, float (*value)(const CPlayer&))
{
    return Rankable(value(PlayerOrBlank(a))) > Rankable(value(PlayerOrBlank(b)));
}

} // namespace

void CTransferOffer::MarkSubmitted() { mi_countdown = 2; }

void CTransferOffer::ComputeDemand()
{
    CPlayer* p = OfferPlayer(mi_player);
    const CTeam* club = FindTeam(mi_clubId);
    if (!p || !club) {
        AddCareerProblem("ComputeDemand: offer for player %d by club %d has no %s; no demand worked out", mi_player,
                         mi_clubId, p ? "club" : "player");
        return;
    }
    float wage = DemandBeforeCut(*p);
    // The cut comes after the floor, so a young player can ask less than
    // 12000 (never less than MINIMUM_WAGE).
    static const float cuts[] = {1000.0f, 1500.0f, 2000.0f};
    wage = wage - cuts[GameRand() % 3];
    mi_askedWage = TruncToInt(wage);
    mi_askedSeasons = GameRand() % 3 + 1;

    const int32_t countryId = club->mi_countryId;
    if (p->CanRepresent(countryId)) {
        mi_playerType = OFFERTYPE_HOME_QUALIFIED;
        return;
    }
    // An overseas player: a full overseas place when he is already the
    // club's or it has one free, else as a substitute.
    const CCountry* country = FindCountry(countryId);
    const bool ownClub = mi_clubId == p->mi_aprilTeam || mi_clubId == p->mi_octoberTeam;
    const bool room = country && BelowOverseasLimit(club->mi_overseasCount, country->mi_maxOverseas);
    mi_playerType = ownClub || room ? OFFERTYPE_OVERSEAS : OFFERTYPE_SUBSTITUTE_OVERSEAS;

    // Overseas players sign for a season at a time, and one centrally
    // contracted by his own nation asks double.
    if (const CCountry* nation = FindCountry(p->mi_nationality)) {
        for (int32_t listed : nation->mv_nationalSquad) {
            if (listed == mi_player)
                AddSaturating(mi_askedWage, mi_askedWage);
        }
    }
    mi_askedSeasons = 1;
}

void CTransferOffer::Prepare()
{
    ComputeDemand();
    const int32_t earlierWage = mi_offeredWage;
    mi_offeredWage = -1;
    mi_offeredSeasons = -1;
    const CTeam* club = OfferPlayer(mi_player) ? FindTeam(mi_clubId) : nullptr;
    if (!club || mi_askedWage < 0)
        return; // ComputeDemand has written the line
    // The club offers what he asks when its budget left covers it, and its
    // whole budget left when it is 5000 or more short; a club only a little
    // short stands by the wage it offered before (a new offer has none, so
    // it makes no offer). Below the minimum wage it makes no offer at all.
    const int64_t budget = club->GetWageBudgetLeft();
    const int64_t shortBy = int64_t{mi_askedWage} - budget;
    int32_t wage = earlierWage;
    if (shortBy <= 0)
        wage = mi_askedWage;
    else if (shortBy >= FAR_SHORT_OF_ASKED_WAGE)
        wage = SaturateToInt32(budget);
    if (wage < MINIMUM_WAGE)
        return;
    mi_offeredWage = wage;

    mi_offeredSeasons = mi_askedSeasons;
    if (mi_playerType == OFFERTYPE_OVERSEAS || mi_playerType == OFFERTYPE_SUBSTITUTE_OVERSEAS) {
        // The longest contract the club's country lets an overseas player
        // sign; a limit below 1 (the database's -1 for none) sets none.
        const CCountry* country = FindCountry(club->mi_countryId);
        const int32_t limit = country ? country->mi_maxOverseasSeasons : -1;
        if (limit >= 1 && mi_offeredSeasons > limit)
            mi_offeredSeasons = limit;
    }
}

void CTransferOffer::ComputeAcceptanceWeight()
{
    const CPlayer* p = OfferPlayer(mi_player);
    const CTeam* club = FindTeam(mi_clubId);
    if (!p || !club) {
        // Nobody accepts an offer from a club or to a player that is not
        // there.
        AddCareerProblem("ComputeAcceptanceWeight: offer for player %d by club %d has no %s; weight 0", mi_player,
                         mi_clubId, p ? "club" : "player");
        mf_weight = 0.0f;
        mf_score = 0.0f;
        return;
    }
    float weight = WageWeight(int64_t{mi_offeredWage} - mi_askedWage);
    // A home player also weighs the length of the contract; an overseas
    // player signs for what the rules give him.
    if (mi_playerType == OFFERTYPE_HOME_QUALIFIED) {
        const int64_t seasons = int64_t{mi_offeredSeasons} - mi_askedSeasons;
        if (seasons < -3 || seasons > 3)
            weight = weight * 0.5f;
        else if (seasons < -1 || seasons > 1)
            weight = weight * 0.75f;
    }
    if (!IsMajorNation(club->mi_countryId) && IsMajorNation(p->mi_nationality))
        weight = weight * 0.2f;
    mf_weight = weight;
    mf_score = weight * club->mf_teamRating;
}

int32_t GetTransferBlockReason(int32_t player, int32_t clubId, bool fullCheck)
{
    const CPlayer* p = OfferPlayer(player);
    const CTeam* club = FindTeam(clubId);
    if (!p || !club)
        return TRANSFER_BLOCK_NO_RECORD;
    const int32_t countryId = club->mi_countryId;

    if (p->mb_retired || p->mb_retiringAtSeasonEnd)
        return 1;
    if (p->mb_signedForOtherClub)
        return 3;
    if (!ClubSeasonIsCurrent(countryId))
        return 8;
    const CContract& contract = p->SeasonContract(countryId);
    if (contract.mi_years > 0)
        return PlaysAprilSeason(countryId) ? 6 : 7;
    const bool qualified = p->CanRepresent(countryId);
    if (!fullCheck)
        return qualified ? 0 : 5;
    if (clubId == p->mi_aprilTeam || clubId == p->mi_octoberTeam || qualified)
        return 0;

    // An overseas player from another club: the country's overseas rules
    // decide, and without its record nobody can tell them.
    const CCountry* country = FindCountry(countryId);
    if (!country)
        return TRANSFER_BLOCK_NO_RECORD;
    const CPlayerStats& firstClass = p->m_stats[STATS_SEASON_FIRST_CLASS];
    const CPlayerStats& listA = p->m_stats[STATS_SEASON_LIST_A];
    const bool overseasContract =
        contract.mi_type == CONTRACT_OVERSEAS || contract.mi_type == CONTRACT_SUBSTITUTE_OVERSEAS;
    const bool playedThisSeason = firstClass.mi_teamId > 0 && (firstClass.mi_matches > 0 || listA.mi_matches > 0);
    if (country->mb_oneClubRule && overseasContract && playedThisSeason)
        return 11;
    if (BelowOverseasLimit(club->mi_overseasCount, country->mi_maxOverseas))
        return 0;
    // The overseas places are full: only a substitute for an overseas
    // player who cannot play this season.
    if (!country->mb_substituteOverseasRule)
        return 2;
    if (!BelowOverseasLimit(club->mi_substituteOverseasCount, country->mi_maxSubstituteOverseas))
        return 10;
    const std::vector<int32_t> overseas = club->GetOverseasPlayers();
    const bool anyUnavailable = std::any_of(overseas.begin(), overseas.end(), [](int32_t index) {
        const CPlayer* o = OfferPlayer(index);
        return o && o->IsUnavailableThisSeason();
    });
    return anyUnavailable ? 0 : 12;
}

bool CompareTopOrderBatsmen(int32_t a, int32_t b) { return HigherFirst(a, b, TopOrderValue); }
bool CompareMiddleOrderBatsmen(int32_t a, int32_t b) { return HigherFirst(a, b, MiddleOrderValue); }
bool CompareWicketKeepers(int32_t a, int32_t b) { return HigherFirst(a, b, KeeperValue); }
bool CompareSpinBowlers(int32_t a, int32_t b) { return HigherFirst(a, b, SpinValue); }
bool ComparePaceBowlers(int32_t a, int32_t b) { return HigherFirst(a, b, PaceValue); }

bool MakeClubOffer(bool renewal, int32_t player, int32_t clubId, int32_t searchKind)
{
    CTransferOffer offer = NewOfferRecord(player, renewal);
    offer.mi_clubId = clubId;
    offer.mi_state = OFFER_NEW;
    offer.mi_searchKind = searchKind;
    offer.Prepare();
    if (offer.mi_offeredWage < MINIMUM_WAGE)
        return false;
    offer.MarkSubmitted();
    g_TransferOffers.push_back(offer);
    return true;
}
