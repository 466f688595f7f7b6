#include "world/TeamOps.h"

#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <iterator>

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

void CTeam::AddMoney(int kind, float amount)
{
    mf_balance += amount;
    float* table = nullptr;
    switch (kind) {
    case 20: table = mf_handouts; break;
    case 21: table = mf_prizeMoney; break;
    case 22: table = mf_gateReceipts; break;
    case 23: table = mf_wages; break;
    case 24: table = mf_penalties; break;
    default: return;
    }
    // A date out of a damaged save may hold any month: only the balance
    // changes then.
    const int month = CurrentDate().mi_month;
    if (month >= 1 && month <= MONTHS)
        table[month - 1] += amount;
}
