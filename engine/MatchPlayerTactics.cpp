// The in-match tactics values of a player: his plan against each opposing
// batsman and his aggression against each opposing bowler.
#include "engine/Match.h"

#include "world/FieldSettings.h"
#include "world/Player.h"
#include "world/PlanRules.h"
#include "world/WorldTables.h"

namespace {

bool IsSlot(int slot) { return slot >= 0 && slot < SIDE_PLAYERS; }

} // namespace

void CMatchPlayer::SetPlanAgainst(int slot, int plan)
{
    if (IsSlot(slot))
        mi_bowlingPlans[slot] = plan;
}

void CMatchPlayer::PreviousPlanAgainst(int slot)
{
    if (!IsSlot(slot))
        return;
    // Compared before stepping, so a damaged index at the int's end cannot
    // overflow.
    int& plan = mi_bowlingPlans[slot];
    plan = plan <= 0 ? 0 : plan - 1;
}

void CMatchPlayer::NextPlanAgainst(int slot)
{
    if (!IsSlot(slot))
        return;
    const int count = static_cast<int>(PlanList().size());
    int& plan = mi_bowlingPlans[slot];
    plan = plan >= count - 1 ? count - 1 : plan + 1;
}

void CMatchPlayer::LockAggression(int slot)
{
    if (!IsSlot(slot))
        return;
    const float value = mf_aggression[slot];
    for (float& a : mf_aggression)
        a = value;
}

int CMatchPlayer::GetPlanAgainst(int slot) const { return IsSlot(slot) ? mi_bowlingPlans[slot] : -1; }

const std::vector<CBowlingPlan>& CMatchPlayer::PlanList() const
{
    const CPlayer* player = PlayerByIndex(mi_player);
    return PlansForBowlingType(player ? player->mi_bowlingType : 0);
}

const CBowlingPlan* CMatchPlayer::FindPlanAgainst(int slot) const
{
    const int plan = GetPlanAgainst(slot);
    const std::vector<CBowlingPlan>& list = PlanList();
    if (plan < 0 || plan >= static_cast<int>(list.size()))
        return nullptr;
    return &list[plan];
}
