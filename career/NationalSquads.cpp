// National squads, selection lists and the computer's automatic squads.
#include "career/NationalSquads.h"

#include "career/DayAdvance.h"
#include "career/News.h"
#include "engine/Selection.h"
#include "world/Calendar.h"
#include "world/Player.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <vector>

namespace {

// Removes the first entry of a player; false when he is not listed.
bool EraseFirst(std::vector<int32_t>& list, int player)
{
    auto it = std::find(list.begin(), list.end(), player);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}


void PostPlayerNews(int32_t newsType, int player, int sideId)
{
    const CPlayer* p = PlayerByIndex(player);
    if (!p)
        return;
    std::vector<int> coaches;
    for (size_t i = 0; i < g_UserCoaches.size(); ++i) {
        int32_t club = g_UserCoaches[i].m_coach.mi_teamId;
        if (club > 0 && (club == p->mi_aprilTeam || club == p->mi_octoberTeam))
            coaches.push_back(static_cast<int>(i));
    }
    if (coaches.empty())
        return;
    CNewsEvent event = MakeNewsEvent(newsType, TomorrowsDate());
    event.mv_bindings.push_back({LINK_PLAYER, player});
    event.mv_bindings.push_back({LINK_NATION, sideId});
    CNews::PostEvent(event, coaches);
}

// Releases a list's players from national duty, with news for those who
// were on it, and clears the eleven. A side run by a user keeps the eleven
// and roles he chose, so that the next squad he names can keep them too.
void StandDownList(CCountry& side, const std::vector<int32_t>& list)
{
    for (int32_t player : list) {
        CPlayer* p = PlayerByIndex(player);
        if (p && p->mb_onNationalDuty == 1) {
            p->mb_onNationalDuty = 0;
            PostReturnNews(player, side.mi_id);
        }
    }
    if (!side.mb_humanManaged)
        side.ClearEleven();
}

bool InSideEleven(const CCountry& side, int32_t player)
{
    return player > 0 && std::find(std::begin(side.mi_eleven), std::end(side.mi_eleven), player) !=
                             std::end(side.mi_eleven);
}

// Whether the eleven in the side's record can stand for a squad: eleven
// different players, each in the squad and not injured, and the captain,
// keeper and two different opening bowlers among them.
bool ElevenStandsForSquad(const CCountry& side, const std::vector<int32_t>& list)
{
    for (int slot = 0; slot < CCountry::ELEVEN; ++slot) {
        const int32_t player = side.mi_eleven[slot];
        const CPlayer* p = player > 0 ? PlayerByIndex(player) : nullptr;
        if (!p || p->mb_injured || !IsInList(list, player))
            return false;
        if (std::find(side.mi_eleven, side.mi_eleven + slot, player) != side.mi_eleven + slot)
            return false;
    }
    return InSideEleven(side, side.mi_captain) && InSideEleven(side, side.mi_wicketKeeper) &&
           InSideEleven(side, side.mi_openingBowler1) && InSideEleven(side, side.mi_openingBowler2) &&
           side.mi_openingBowler1 != side.mi_openingBowler2;
}

// Puts a list's players on national duty with news and picks the eleven.
// A user's side keeps the eleven he chose, in its batting order and with
// its roles (as a user's club keeps his eleven through the contract
// season): a player of it left out of the new squad or injured has a
// stand-in in his place and roles, the rest stays. Only when no eleven can
// be kept so is it picked from the squad, and the squad reply tells him so.
void ConfirmList(CCountry& side, const std::vector<int32_t>& list)
{
    for (int32_t player : list) {
        if (CPlayer* p = PlayerByIndex(player)) {
            p->mb_onNationalDuty = 1;
            PostCallUpNews(player, side.mi_id);
        }
    }
    if (side.mb_humanManaged) {
        StandInForLeftOut(side, list);
        if (ElevenStandsForSquad(side, list))
            return;
    }
    side.PickEleven();
}

// Takes a list's players off national duty, without news.
void TakeOffDuty(const std::vector<int32_t>& list)
{
    for (int32_t player : list) {
        if (CPlayer* p = PlayerByIndex(player))
            p->mb_onNationalDuty = 0;
    }
}

// Empties a list, taking its players off national duty, and clears the eleven.
void ClearList(CCountry& side, std::vector<int32_t>& list)
{
    TakeOffDuty(list);
    list.clear();
    side.ClearEleven();
}

// One automatic squad: which list and named byte it fills, which
// retirement excludes a player, and the list size at which each stage stops.
struct CAutoSquad {
    bool mb_oneDay;
    int mi_namedByte;
    bool mb_touring;
    size_t mi_keepers;
    size_t mi_openers;
    size_t mi_middleOrder;
    size_t mi_pace;
    size_t mi_spin;
};

void AutoSelectSquad(CCountry& side, const CAutoSquad& squad, uint8_t callUp)
{
    std::vector<int32_t>& list = squad.mb_oneDay ? side.mv_oneDaySelection : side.mv_testSelection;
    side.mb_squadNamed[squad.mi_namedByte] = 1;
    // The list's players go back to their clubs: a player left out of the
    // new squad is in no list that a tour's end would stand down.
    TakeOffDuty(list);
    list.clear();

    std::vector<int32_t> pool;
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CPlayer& p = g_Players[i];
        bool retired = squad.mb_oneDay ? p.mb_retiredOdis : p.mb_retiredTests;
        if (p.IsEligibleFor(side.mi_id) && !p.mb_injured && !retired)
            pool.push_back(static_cast<int32_t>(i));
    }
    if (pool.size() < static_cast<size_t>(CCountry::ELEVEN))
        return;

    std::vector<int32_t> chosen;
    AddRankedUntil(chosen, SortedPlayers(pool, SquadKeeperValue), squad.mi_keepers);
    AddRankedUntil(chosen, SortedPlayers(pool, SquadOpenerValue), squad.mi_openers);
    AddRankedUntil(chosen, SortedPlayers(pool, SquadMiddleOrderValue), squad.mi_middleOrder);
    AddRankedUntil(chosen, SortedPlayers(pool, SquadPaceValue), squad.mi_pace);
    AddRankedUntil(chosen, SortedPlayers(pool, SquadSpinValue), squad.mi_spin);
    list = chosen;

    if (callUp == 0) {
        for (int32_t player : list) {
            g_Players[static_cast<size_t>(player)].mb_onNationalDuty = 1;
            PostCallUpNews(player, side.mi_id);
        }
    }
    if (squad.mb_touring && callUp == 1)
        side.mb_squadNamed[NAMED_TOURING_TEST] = 0;
    side.PickEleven();
}

} // namespace

// --------------------------------------------------------------- squad types

int32_t SquadRulesType(int32_t squadType)
{
    if (squadType == SQUAD_GROUP_ONE_DAY_506 || squadType == SQUAD_GROUP_ONE_DAY_507)
        return SQUAD_GROUP_ONE_DAY;
    return squadType;
}

bool IsOneDaySquadType(int32_t squadType)
{
    const int32_t rules = SquadRulesType(squadType);
    return rules == SQUAD_ONE_DAY || rules == SQUAD_GROUP_ONE_DAY;
}

int NamedSquadSize(int32_t squadType)
{
    switch (SquadRulesType(squadType)) {
    case SQUAD_HOME_TEST: return HOME_TEST_SQUAD_SIZE;
    case SQUAD_ONE_DAY: return ONE_DAY_SQUAD_SIZE;
    case SQUAD_TOURING_TEST: return TOURING_TEST_SQUAD_SIZE;
    case SQUAD_GROUP_ONE_DAY: return GROUP_ONE_DAY_SQUAD_SIZE;
    default: return 0;
    }
}

// ------------------------------------------------------------------ ratings

float AverageElevenRating(const int32_t (&eleven)[11], int slots)
{
    double sum = 0;
    int count = 0;
    for (int i = 0; i < slots && i < 11; ++i) {
        const CPlayer* p = eleven[i] > 0 ? PlayerByIndex(eleven[i]) : nullptr;
        if (p) {
            sum += static_cast<double>(p->GetSkillSum());
            ++count;
        }
    }
    return count == 0 ? 0.0f : static_cast<float>(sum / count);
}

float CCountry::GetAverageRating() const { return AverageElevenRating(mi_eleven, 10); }

float CCountry::GetElevenRating() const { return AverageElevenRating(mi_eleven, 11); }

// ---------------------------------------------------------- selection lists

void CCountry::SetRequestedSquadType(int32_t type)
{
    mi_squadType = type;
    mi_secondSquadType = type;
}

bool CCountry::IsInSelectionList(int player) const
{
    return IsInList(IsOneDaySquadType(mi_squadType) ? mv_oneDaySelection : mv_testSelection, player);
}

bool CCountry::AddToSelectionList(int player)
{
    const CPlayer* p = PlayerByIndex(player);
    if (!p || !p->IsEligibleFor(mi_id))
        return false;
    if ((p->mb_injured && p->mi_injuryDays > 15) || IsInSelectionList(player))
        return false;
    const int32_t type = SquadRulesType(mi_squadType);
    switch (type) {
    case SQUAD_HOME_TEST:
    case SQUAD_TOURING_TEST: {
        int named = type == SQUAD_HOME_TEST ? NAMED_HOME_TEST : NAMED_TOURING_TEST;
        if (p->mb_retiredTests || mb_squadNamed[named])
            return false;
        mv_testSelection.push_back(player);
        return true;
    }
    case SQUAD_ONE_DAY:
    case SQUAD_GROUP_ONE_DAY:
        if (p->mb_retiredOdis || mb_squadNamed[NAMED_ONE_DAY])
            return false;
        mv_oneDaySelection.push_back(player);
        return true;
    default:
        return false;
    }
}

bool CCountry::RemoveFromSelectionList(int player)
{
    const int32_t type = SquadRulesType(mi_squadType);
    std::vector<int32_t>* list = &mv_oneDaySelection;
    int named = NAMED_ONE_DAY;
    if (type == SQUAD_HOME_TEST || type == SQUAD_TOURING_TEST) {
        list = &mv_testSelection;
        named = type == SQUAD_HOME_TEST ? NAMED_HOME_TEST : NAMED_TOURING_TEST;
    }
    if (mb_squadNamed[named] || !EraseFirst(*list, player))
        return false;
    if (CPlayer* p = PlayerByIndex(player))
        p->mb_onNationalDuty = 0;
    for (int32_t& slot : mi_eleven) {
        if (slot == player)
            slot = 0;
    }
    return true;
}

bool CCountry::ClearSelectionList()
{
    const int32_t type = SquadRulesType(mi_squadType);
    switch (type) {
    case SQUAD_HOME_TEST:
    case SQUAD_TOURING_TEST:
        if (mb_squadNamed[type == SQUAD_HOME_TEST ? NAMED_HOME_TEST : NAMED_TOURING_TEST])
            return false;
        ClearList(*this, mv_testSelection);
        return true;
    case SQUAD_ONE_DAY:
    case SQUAD_GROUP_ONE_DAY:
        if (mb_squadNamed[NAMED_ONE_DAY])
            return false;
        ClearList(*this, mv_oneDaySelection);
        return true;
    default:
        return false;
    }
}

void CCountry::ClearEleven()
{
    std::fill(std::begin(mi_eleven), std::end(mi_eleven), -1);
    mi_captain = -1;
    mi_wicketKeeper = -1;
    mi_openingBowler1 = -1;
    mi_openingBowler2 = -1;
}

bool CCountry::IsSquadFit() const
{
    // A squad needs eleven players who can play: neither injured (however
    // short the injury) nor retired from this form of the game. Everyone in
    // the list is counted, so the answer does not depend on its order.
    const int32_t type = SquadRulesType(mi_squadType);
    const bool test = type == SQUAD_HOME_TEST || type == SQUAD_TOURING_TEST;
    int fit = 0;
    for (int32_t player : test ? mv_testSelection : mv_oneDaySelection) {
        const CPlayer* p = PlayerByIndex(player);
        if (p && !p->mb_injured && !(test ? p->mb_retiredTests : p->mb_retiredOdis))
            ++fit;
    }
    return fit >= 11;
}

void CCountry::PickEleven()
{
    const TeamSelection selection = PickTeamSelection(mi_id, 1, IsOneDaySquadType(mi_squadType) ? 1 : 0, 0);
    if (IsFailedSelection(selection)) {
        ClearEleven();
        return;
    }
    std::copy(selection.begin(), selection.begin() + ELEVEN, mi_eleven);
    mi_captain = mi_eleven[selection[SELECTION_CAPTAIN]];
    mi_wicketKeeper = mi_eleven[selection[SELECTION_KEEPER]];
    mi_openingBowler1 = mi_eleven[selection[SELECTION_OPENING_BOWLER1]];
    mi_openingBowler2 = mi_eleven[selection[SELECTION_OPENING_BOWLER2]];
}

// ---------------------------------------------------------- national squad

bool CCountry::AddToSquad(int player)
{
    const CPlayer* p = PlayerByIndex(player);
    if (!p || !p->IsEligibleFor(mi_id) || (p->mb_retiredTests && p->mb_retiredOdis))
        return false;
    if (static_cast<int64_t>(mv_nationalSquad.size()) >= mi_squadSizeLimit || IsInList(mv_nationalSquad, player))
        return false;
    mv_nationalSquad.push_back(player);
    return true;
}

bool CCountry::RemoveFromSquad(int player)
{
    if (!EraseFirst(mv_nationalSquad, player))
        return false;
    if (CPlayer* p = PlayerByIndex(player)) {
        p->mb_centralContract = 0;
        p->mb_rested = 0;
        // A nation's central contract lives in the contract block of its
        // own clubs' season (a nation's id is its country's).
        p->SeasonContract(mi_id).mi_type =
            p->SeasonTeam(mi_id) >= 1 ? CONTRACT_HOME_QUALIFIED : CONTRACT_FREE_AGENT;
    }
    return true;
}

void CCountry::ConfirmCentralContracts()
{
    for (int32_t player : mv_nationalSquad) {
        CPlayer* p = PlayerByIndex(player);
        if (!p)
            continue;
        p->mb_centralContract = 1;
        p->mb_rested = 1;
        p->SeasonContract(mi_id).mi_type = CONTRACT_CENTRAL;
        PostCentralContractNews(player, mi_id);
    }
}

void CCountry::UpdateRestFlags()
{
    // Rests stand only in the side's own domestic season: the April seasons
    // (even ids) for the side with id 2, the October seasons for the others.
    const bool evenSeason = IsAprilSeason(CurrentDate().mi_seasonId);
    const bool restsStand = mi_id == 2 ? evenSeason : !evenSeason;
    for (int32_t player : mv_nationalSquad) {
        CPlayer* p = PlayerByIndex(player);
        if (!p)
            continue;
        p->mb_rested = 1;
        if (p->mi_favouritePosition > 6) {
            if (p->mf_bowlingForm < 0)
                p->mb_rested = 0;
            if (p->mf_fitness < 65)
                p->mb_rested = 1; // a tired bowler is rested even out of form
        } else if (p->mf_battingForm < 0) {
            p->mb_rested = 0;
        }
        if (!restsStand)
            p->mb_rested = 0;
    }
}

// ------------------------------------------------- confirming, standing down

void CCountry::ConfirmTestSquad() { ConfirmList(*this, mv_testSelection); }

void CCountry::ConfirmOneDaySquad() { ConfirmList(*this, mv_oneDaySelection); }

void CCountry::StandDownTestSquad()
{
    if (mi_squadType == SQUAD_HOME_TEST)
        mb_squadNamed[NAMED_HOME_TEST] = 0;
    else if (mi_squadType == SQUAD_TOURING_TEST)
        mb_squadNamed[NAMED_TOURING_TEST] = 0;
    StandDownList(*this, mv_testSelection);
}

void CCountry::StandDownOneDaySquad()
{
    mb_squadNamed[NAMED_ONE_DAY] = 0;
    StandDownList(*this, mv_oneDaySelection);
}

// -------------------------------------------------------- automatic squads

void CCountry::AutoSelectHomeTestSquad(uint8_t callUp)
{
    AutoSelectSquad(*this, {false, NAMED_HOME_TEST, false, 1, 3, 7, 11, 12}, callUp);
}

void CCountry::AutoSelectTouringTestSquad(uint8_t callUp)
{
    AutoSelectSquad(*this, {false, NAMED_TOURING_TEST, true, 2, 4, 9, 14, 16}, callUp);
}

void CCountry::AutoSelectOneDaySquad(uint8_t callUp)
{
    const bool group = SquadRulesType(mi_squadType) == SQUAD_GROUP_ONE_DAY;
    AutoSelectSquad(*this, {true, NAMED_ONE_DAY, false, 1, 5, 9, group ? 13u : 14u, group ? 15u : 16u}, callUp);
}

void AutoSelectAllCountrySquads()
{
    for (size_t i = 0; i < g_Countries.size(); ++i) {
        CCountry& side = g_Countries[i];
        if (side.mi_autoSquad != 1 && i >= 16)
            continue;
        side.mb_centralContractsNamed = 1;
        side.AutoSelectOneDaySquad(1);
        side.StandDownOneDaySquad();
        side.AutoSelectTouringTestSquad(1);
        side.StandDownTestSquad();
        side.PickEleven();
    }
}

// --------------------------------------------------------------------- news

void PostCallUpNews(int player, int sideId) { PostPlayerNews(NEWS_PLAYER_CALLED_UP, player, sideId); }

void PostCentralContractNews(int player, int sideId) { PostPlayerNews(NEWS_PLAYER_CENTRAL_CONTRACT, player, sideId); }

void PostReturnNews(int player, int sideId) { PostPlayerNews(NEWS_PLAYER_BACK_FROM_DUTY, player, sideId); }
