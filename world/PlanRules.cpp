/*
 * Tests field settings and bowling plans against the fielding restrictions and the spin types, and
 * picks the plan list for a bowler. Settings hold indexes into a positions table, and a plan's
 * balls hold indexes into a list of settings; both are range-checked before use. Callers pass
 * these tables in, while PlansForBowlingType reads the global plan lists.
 */
#include "world/PlanRules.h"

#include "world/WorldTables.h"

#include <algorithm>

namespace {

// The fielding position at a setting's index; nullptr when the index is
// outside the table.
const CFieldingPosition* PositionAt(const std::vector<CFieldingPosition>& positions, int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= positions.size())
        return nullptr;
    return &positions[static_cast<size_t>(index)];
}

template <class Pred>
int CountFielders(const CFieldSetting& field, const std::vector<CFieldingPosition>& positions, Pred pred)
{
    int count = 0;
    // A position listed twice counts twice; an index outside the table counts for nothing.
    for (int32_t index : field.mi_positions) {
        const CFieldingPosition* position = PositionAt(positions, index);
        if (position && pred(*position))
            ++count;
    }
    return count;
}

} // namespace

int CountRestrictedFielders(const CFieldSetting& field, const std::vector<CFieldingPosition>& positions)
{
    return CountFielders(field, positions, [](const CFieldingPosition& p) { return p.mb_planFlag != 0; });
}

bool FieldFitsRestrictions(const CFieldSetting& field, const std::vector<CFieldingPosition>& positions)
{
    return CountRestrictedFielders(field, positions) >= RESTRICTION_FIELDERS_INSIDE;
}

int CountLegBehindSquare(const CFieldSetting& field, const std::vector<CFieldingPosition>& positions)
{
    return CountFielders(field, positions, [](const CFieldingPosition& p) { return p.mb_legBehindSquare != 0; });
}

bool PlanFieldsFitRestrictions(const CBowlingPlan& plan, const std::vector<CFieldSetting>& fields,
                               const std::vector<CFieldingPosition>& positions)
{
    return std::any_of(plan.mv_balls.begin(), plan.mv_balls.end(), [&](const CBowlingPlanBall& ball) {
        return ball.mi_fieldSetting >= 0 && static_cast<size_t>(ball.mi_fieldSetting) < fields.size() &&
               FieldFitsRestrictions(fields[static_cast<size_t>(ball.mi_fieldSetting)], positions);
    });
}

bool PlanHasMovement(const CBowlingPlan& plan, int movement)
{
    return std::any_of(plan.mv_balls.begin(), plan.mv_balls.end(),
                       [movement](const CBowlingPlanBall& ball) { return ball.mi_movement == movement; });
}

bool PlanSuitsBowlingType(const CBowlingPlan& plan, int bowlingType)
{
    // Each spin type is refused a plan holding even one ball of the other's break. A plan without
    // balls suits every type.
    if (bowlingType == BOWLING_TYPE_FINGER_SPIN)
        return !PlanHasMovement(plan, MOVEMENT_LEG_BREAK);
    if (bowlingType == BOWLING_TYPE_WRIST_SPIN)
        return !PlanHasMovement(plan, MOVEMENT_OFF_BREAK);
    return true;
}

int ApplySpinTypeStep(const std::vector<CBowlingPlan>& plans, int index, int bowlingType)
{
    const int count = static_cast<int>(plans.size());
    // A bad index comes back unchanged, so the caller must still check it. This also catches an
    // empty list, for which the clamp below would get an upper bound of -1.
    if (index < 0 || index >= count || PlanSuitsBowlingType(plans[static_cast<size_t>(index)], bowlingType))
        return index;
    // With five plans, finger spin goes from 3 to 2 and stays at 0, while wrist spin goes from 3
    // to 4 and from 4 to 0. The plan reached is not tested again.
    if (bowlingType == BOWLING_TYPE_FINGER_SPIN)
        return std::clamp(index - 1, 0, count - 1);
    // Wrist spin: one plan up, back to the first past the end.
    return index + 1 < count ? index + 1 : 0;
}

const std::vector<CBowlingPlan>& PlansForBowlingType(int bowlingType)
{
    // Relies on the order of the type codes: finger spin and everything above it get the spin
    // list.
    return bowlingType >= BOWLING_TYPE_FINGER_SPIN ? g_SpinBowlingPlans : g_PaceBowlingPlans;
}
