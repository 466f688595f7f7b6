/*
 * Keeps the clubs' money and squad slots in step with the rest of the world. Money enters through
 * AddMoney, which moves the running balance and files the same amount under its kind in the
 * current calendar month; the Get functions read those monthly tables back for one month or a
 * whole year. MoneyTable picks the table for writers and readers alike, so they agree on which
 * kinds exist. RebuildTeamSquads derives the squad slots afresh from the two season team ids of
 * the players, which are the real source of club membership.
 */
#include "world/TeamOps.h"

#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <iterator>
#include <numeric>

float StartingBalanceForWealth(int32_t wealthLevel)
{
    static const float BALANCES[21] = {
        300000.0f, 325000.0f, 350000.0f, 375000.0f, 400000.0f, 425000.0f, 450000.0f,
        475000.0f, 500000.0f, 625000.0f, 650000.0f, 675000.0f, 600000.0f, 725000.0f,
        750000.0f, 775000.0f, 700000.0f, 750000.0f, 1000000.0f, 1500000.0f, 2000000.0f,
    };
    if (wealthLevel < 0 || wealthLevel > 20)
        return 200000.0f;
    return BALANCES[wealthLevel];
}

void CTeam::ResetFinances()
{
    mv_coachMarket.clear();
    mf_balance = 0.0f;
    for (float* table : {mf_handouts, mf_prizeMoney, mf_gateReceipts, mf_wages, mf_penalties})
        std::fill(table, table + MONTHS, 0.0f);
}

void CTeam::ResetAfterLoad()
{
    mb_humanManaged = 0;
    mb_playsToday = 0;
    if (mi_coachId <= 0)
        mi_coachId = 0;
    mf_jobSecurity = 100.0f;
    std::fill(std::begin(mi_eleven), std::end(mi_eleven), -1);
    mi_captain = -1;
    mi_wicketKeeper = -1;
    // The random part draws from the game generator, so this call moves its sequence on. A
    // remainder by 10000 stays below 10000: at level 0 a draw of 12345 gives 302345.
    mf_balance = StartingBalanceForWealth(mi_wealthLevel) + static_cast<float>(GameRand() % 10000);
}

namespace {

void PutInSquad(int32_t teamId, int32_t playerIndex)
{
    CTeam* team = FindTeam(teamId);
    if (!team)
        return;
    for (int32_t& slot : team->mi_squad) {
        if (slot == 0) {
            slot = playerIndex;
            return;
        }
    }
}

} // namespace

void RebuildTeamSquads()
{
    // The clubs must be emptied before the players are placed, because PutInSquad takes the first
    // slot holding 0 and would add to an old squad otherwise.
    for (CTeam& team : g_Teams)
        std::fill(std::begin(team.mi_squad), std::end(team.mi_squad), 0);
    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CPlayer& player = g_Players[i];
        if (player.mi_aprilTeam > 0)
            PutInSquad(player.mi_aprilTeam, static_cast<int32_t>(i));
        // A player whose two seasons name the same club holds one slot there.
        if (player.mi_octoberTeam > 0 && player.mi_octoberTeam != player.mi_aprilTeam)
            PutInSquad(player.mi_octoberTeam, static_cast<int32_t>(i));
    }
}

namespace teamops {

// The monthly table of a kind of money; null for another kind.
template <class Team>
auto MoneyTable(Team& team, int kind) -> decltype(&team.mf_handouts[0])
{
    switch (kind) {
    case CTeam::MONEY_HANDOUT: return team.mf_handouts;
    case CTeam::MONEY_PRIZE: return team.mf_prizeMoney;
    case CTeam::MONEY_GATE_RECEIPTS: return team.mf_gateReceipts;
    case CTeam::MONEY_WAGES: return team.mf_wages;
    case CTeam::MONEY_PENALTIES: return team.mf_penalties;
    default: return nullptr;
    }
}

bool IsMonth(int month) { return month >= 1 && month <= CTeam::MONTHS; }

} // namespace teamops

void CTeam::AddMoney(int kind, float amount)
{
    // The balance moves first and whatever the kind, so an amount of a kind without a table still
    // counts in the balance but in no month.
    ChangeBalance(amount);
    float* table = teamops::MoneyTable(*this, kind);
    // A date out of a damaged save may hold any month: only the balance
    // changes then.
    const int month = CurrentDate().mi_month;
    if (table && teamops::IsMonth(month))
        table[month - 1] = std::clamp(table[month - 1] + amount, -MONTH_MONEY_LIMIT, MONTH_MONEY_LIMIT);
}

void CTeam::ChangeBalance(float amount)
{
    // What goes past the limit is dropped, not carried over to a later change.
    mf_balance = std::clamp(mf_balance + amount, -CLUB_BALANCE_LIMIT, CLUB_BALANCE_LIMIT);
}

float CTeam::GetMonthMoney(int kind, int month) const
{
    const float* table = teamops::MoneyTable(*this, kind);
    return table && teamops::IsMonth(month) ? table[month - 1] : 0.0f;
}

float CTeam::GetYearMoney(int kind) const
{
    const float* table = teamops::MoneyTable(*this, kind);
    return table ? std::accumulate(table, table + MONTHS, 0.0f) : 0.0f;
}

float CTeam::GetYearPlayerWages() const { return GetYearMoney(MONEY_WAGES); }

float CTeam::GetYearBoardPenalties() const { return GetYearMoney(MONEY_PENALTIES); }
