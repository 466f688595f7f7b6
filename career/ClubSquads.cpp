// Club money, ratings and squads.
#include "career/ClubSquads.h"

#include "career/CareerProblems.h"
#include "career/SeasonChange.h"
#include "world/Calendar.h"
#include "world/Player.h"
#include "world/PlayerMovement.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/TransferOffer.h"
#include "world/WorldTables.h"
#include "world/YouthPlayers.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The player a squad or eleven slot holds: nullptr for an empty slot, the
// placeholder at index 0 and an index outside the player table.
const CPlayer* SquadPlayer(int32_t slot) { return slot > 0 ? PlayerByIndex(slot) : nullptr; }

int SquadSize(const CTeam& team)
{
    int n = 0;
    for (int32_t slot : team.mi_squad)
        n += SquadPlayer(slot) ? 1 : 0;
    return n;
}

bool InSquad(const CTeam& team, int32_t player)
{
    return std::find(std::begin(team.mi_squad), std::end(team.mi_squad), player) != std::end(team.mi_squad);
}

int CountOverseas(const CTeam& team)
{
    int n = 0;
    for (int32_t slot : team.mi_squad) {
        const CPlayer* p = SquadPlayer(slot);
        n += p && !p->CanRepresent(team.mi_countryId) ? 1 : 0;
    }
    return n;
}

// Runs fill(club id, players missing) for every club with an id below 3000
// that holds fewer than `size` players. By index: a fill appends players,
// never clubs, but the loop keeps to indices all the same.
template <class Fill>
void ForClubsShortOf(int size, Fill fill)
{
    for (size_t i = 0; i < g_Teams.size(); ++i) {
        const int32_t id = g_Teams[i].mi_id;
        const int n = SquadSize(g_Teams[i]);
        if (IsFullClub(id) && n < size)
            fill(id, size - n);
    }
}

// The mean of a player value over the squad's players; the sum (0) for a
// squad without any.
float SquadMean(const CTeam& team, float (CPlayer::*value)() const)
{
    float sum = 0.0f;
    int n = 0;
    for (int32_t slot : team.mi_squad) {
        if (const CPlayer* p = SquadPlayer(slot)) {
            sum += (p->*value)();
            ++n;
        }
    }
    return n > 0 ? sum / static_cast<float>(n) : sum;
}

bool HasNoTeam(const CPlayer& p) { return p.mi_aprilTeam <= 0 && p.mi_octoberTeam <= 0; }

} // namespace

int32_t CTeam::GetWageBill() const
{
    int32_t bill = 0;
    for (int32_t slot : mi_squad) {
        if (const CPlayer* p = SquadPlayer(slot))
            AddSaturating(bill, p->SeasonContract(mi_countryId).mi_wage);
    }
    return bill;
}

int32_t CTeam::GetHalfBalance() const { return TruncToInt(mf_balance / 2.0f); }

void CTeam::SetSeasonStartBudget() { mi_seasonStartBudget = GetHalfBalance(); }

CWageBudget CTeam::GetWageBudget() const
{
    CWageBudget budget;
    budget.mf_balance = mf_balance;
    budget.mi_halfBalance = GetHalfBalance();
    const bool inSeason = IsDomesticSeason(mi_countryId, CurrentDate().mi_seasonId);
    for (int32_t slot : mi_squad) {
        const CPlayer* p = SquadPlayer(slot);
        if (!p)
            continue;
        const CContract& contract = p->SeasonContract(mi_countryId);
        // A contract whose years are served promises nothing more; nor does
        // one of a player who retires before the club's next season.
        if (contract.mi_years < 1 || (p->mb_retiringAtSeasonEnd && !inSeason))
            continue;
        budget.mi_promised += std::max(contract.mi_wage, 0);
        ++budget.mi_counted;
    }
    for (const CTransferOffer& offer : g_TransferOffers) {
        if (offer.mi_clubId != mi_id || offer.mi_state == OFFER_REFUSED || offer.mi_state == OFFER_DONE)
            continue;
        budget.mi_promised += std::max(offer.mi_offeredWage, 0);
        ++budget.mi_counted;
    }
    // A thin squad still has places to pay for: 15000 for each short of 21.
    budget.mi_placesShort = std::max(0, 21 - budget.mi_counted);
    budget.mi_keptForPlaces = 15000 * static_cast<int64_t>(budget.mi_placesShort);
    budget.mi_left = budget.mi_halfBalance - budget.mi_promised - budget.mi_keptForPlaces;
    return budget;
}

int64_t CTeam::GetWageBudgetLeft() const { return GetWageBudget().mi_left; }

int32_t CWageBudget::Allowance() const { return SaturateToInt32(std::max<int64_t>(mi_left, 0)); }

float CTeam::GetAverageOverallRating() const
{
    const float mean = SquadMean(*this, &CPlayer::GetOverallRating);
    return mean > 0.0f ? mean : 1.0f;
}

float CTeam::GetAverageSkillSum() const { return SquadMean(*this, &CPlayer::GetSkillSum); }

void CTeam::CountSquadRoles(int32_t counters[ROLE_COUNTERS]) const
{
    std::fill(counters, counters + ROLE_COUNTERS, 0);
    auto count = [&](const CPlayer& p) {
        if (p.mi_favouritePosition < 3)
            ++counters[0];
        if (p.mi_favouritePosition < 6)
            ++counters[1];
        // Both keeper counters read the same status, so they always agree.
        if (p.mi_keeperStatus == 1) {
            ++counters[2];
            ++counters[3];
        }
        if (p.mi_bowlingType == 1 || p.mi_bowlingType == 2)
            ++counters[4];
        if (p.mi_bowlingType == 5 || p.mi_bowlingType == 6)
            ++counters[5];
        // counters[6] and counters[7] are not counted.
        if (!p.CanRepresent(mi_countryId))
            ++counters[8];
    };
    for (int32_t slot : mi_squad) {
        const CPlayer* p = SquadPlayer(slot);
        if (p && p->SeasonContract(mi_countryId).mi_years > 0 && !p->mb_retiringAtSeasonEnd &&
            !p->mb_signedForOtherClub)
            count(*p);
    }
    for (const CTransferOffer& offer : g_TransferOffers) {
        if (offer.mi_clubId != mi_id || offer.mi_state == OFFER_REFUSED)
            continue;
        if (const CPlayer* p = PlayerByIndex(offer.mi_player))
            count(*p);
    }
}

std::vector<int32_t> CTeam::GetOverseasPlayers() const
{
    std::vector<int32_t> overseas;
    for (int32_t slot : mi_squad) {
        const CPlayer* p = SquadPlayer(slot);
        if (p && !p->CanRepresent(mi_countryId))
            overseas.push_back(slot);
    }
    return overseas;
}

void CTeam::CompactSquad()
{
    int32_t compacted[SQUAD_SLOTS] = {};
    int n = 0;
    for (int32_t slot : mi_squad) {
        if (slot > 0)
            compacted[n++] = slot;
    }
    std::copy(std::begin(compacted), std::end(compacted), std::begin(mi_squad));
    mi_overseasCount = CountOverseas(*this);
}

void CTeam::ClearSelection()
{
    for (int32_t& slot : mi_eleven) {
        if (CPlayer* p = slot >= 0 ? PlayerByIndex(slot) : nullptr)
            p->mb_reservedFlag652 = 0;
        slot = -1;
    }
}

void SetTeamSalaryBudgets()
{
    for (CTeam& team : g_Teams) {
        if (HasSalaryBudget(team.mi_id))
            team.SetSeasonStartBudget();
    }
}

void SetSeasonSalaryBudgets(int32_t seasonId)
{
    for (CTeam& team : g_Teams) {
        if (HasSalaryBudget(team.mi_id) && IsDomesticSeason(team.mi_countryId, seasonId))
            team.SetSeasonStartBudget();
    }
}

void FillTeamSquadsWithYouth()
{
    ForClubsShortOf(YOUTH_SQUAD_SIZE, [](int32_t id, int missing) { GenerateYouthPlayers(id, missing); });
}

void TopUpClubSquads()
{
    ForClubsShortOf(TOPPED_UP_SQUAD, [](int32_t id, int missing) { AssignPlayersToTeam(id, missing); });
}

int AssignPlayersToTeam(int32_t clubId, int count)
{
    const CTeam* club = FindTeam(clubId);
    if (!club) {
        AddCareerProblem("AssignPlayersToTeam: no club with id %d; no players assigned", clubId);
        return 0;
    }
    const int32_t country = club->mi_countryId;
    const CCountry* nation = FindCountry(country);
    const int32_t overseasLimit = nation ? nation->mi_maxOverseas : -1; // below 0: no limit
    int overseas = CountOverseas(*club);

    int wanted = count;
    int assigned = 0;
    auto assign = [&](int32_t index, CPlayer& p, bool logged) {
        if (!p.CanRepresent(country) && !InSquad(*club, index))
            ++overseas;
        p.SeasonTeam(country) = clubId;
        --wanted;
        ++assigned;
        p.CalcWageDemand(clubId);
        if (logged)
            AppendPlayerMovement(MOVEMENT_CHAIRMAN, clubId, index);
    };
    // One pass in player index order; `ownNationOnly` limits it to the
    // club's country, `unattachedOnly` to players with no team in either
    // season (else: no team in the club's season).
    auto pass = [&](bool ownNationOnly, bool unattachedOnly) {
        for (size_t i = 1; i < g_Players.size() && wanted > 0; ++i) {
            CPlayer& p = g_Players[i];
            if (p.mb_retired)
                continue;
            if (ownNationOnly && p.mi_nationality != country)
                continue;
            if (unattachedOnly ? !HasNoTeam(p) : p.SeasonTeam(country) > 0)
                continue;
            const bool limitReached = overseasLimit >= 0 && overseas >= overseasLimit;
            if (!ownNationOnly && limitReached && !p.CanRepresent(country))
                continue;
            assign(static_cast<int32_t>(i), p, ownNationOnly);
        }
    };
    pass(true, true);
    pass(true, false);
    pass(false, true);
    pass(false, false);

    if (wanted > 0)
        AddCareerProblem("We've ran out of players to assign, extremely unlikely but maybe trouble ahead");
    return assigned;
}
