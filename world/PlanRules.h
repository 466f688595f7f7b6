#pragma once
// Rules that bowling plans and field settings must obey in a match: which
// fields are legal while fielding restrictions apply, how many fielders may
// stand behind square on the leg side, and which spin plans a finger or a
// wrist spinner may bowl. The match engine, the plan and field editors and
// the world validator all ask these same questions.
#include "world/FieldSettings.h"

#include <vector>

// Movement codes that split the spinners.
constexpr int MOVEMENT_LEG_BREAK = 9007; // never bowled by a finger spinner
constexpr int MOVEMENT_OFF_BREAK = 9008; // never bowled by a wrist spinner

// Bowling types of the two kinds of spinner.
constexpr int BOWLING_TYPE_FINGER_SPIN = 5;
constexpr int BOWLING_TYPE_WRIST_SPIN = 6;

// The plan list a bowler of the type bowls from: the spin list from type 5
// (finger spin) up, the pace list below.
const std::vector<CBowlingPlan>& PlansForBowlingType(int bowlingType);

// A field is legal under fielding restrictions when at least this many of
// its nine fielders stand on positions inside the ring (the positions whose
// restriction mark, mb_planFlag, is set): with the bowler and the keeper
// that makes nine or more inside.
constexpr int RESTRICTION_FIELDERS_INSIDE = 7;

// A field may put at most this many fielders behind square on the leg side.
constexpr int MAX_LEG_BEHIND_SQUARE = 2;

// Fielders of the setting on positions with the restriction mark. A position
// index outside `positions` counts as not marked.
int CountRestrictedFielders(const CFieldSetting& field, const std::vector<CFieldingPosition>& positions);

// True when the field is legal while fielding restrictions apply.
bool FieldFitsRestrictions(const CFieldSetting& field, const std::vector<CFieldingPosition>& positions);

// Fielders of the setting behind square on the leg side.
int CountLegBehindSquare(const CFieldSetting& field, const std::vector<CFieldingPosition>& positions);

// The restriction flag a plan earns from its fields, as the plan editor sets
// it: true when at least one ball's field (a row of `fields`) is legal under
// fielding restrictions. A ball naming a row outside `fields` earns nothing.
bool PlanFieldsFitRestrictions(const CBowlingPlan& plan, const std::vector<CFieldSetting>& fields,
                               const std::vector<CFieldingPosition>& positions);

// True when one of the plan's balls has the movement code.
bool PlanHasMovement(const CBowlingPlan& plan, int movement);

// True when a bowler of the type may bowl the plan: a finger spinner no plan
// with a leg break, a wrist spinner no plan with an off break; every other
// type any plan.
bool PlanSuitsBowlingType(const CBowlingPlan& plan, int bowlingType);

// The spin plan a spinner ends with when the computer chose `index` from
// `plans` (the spin list): a finger spinner whose choice has a leg break
// steps one plan down (not below 0); a wrist spinner whose choice has an off
// break steps one plan up, wrapping to 0 past the last. The step is taken
// once and its result is not tested again. Other types keep the index.
int ApplySpinTypeStep(const std::vector<CBowlingPlan>& plans, int index, int bowlingType);

// Plans that the match set-up hands out before any choice is made, unchecked:
// pace bowlers pace plan 2, finger spinners spin plan 5, wrist spinners spin
// plan 4.
constexpr int SETUP_PACE_PLAN = 2;
constexpr int SETUP_FINGER_SPIN_PLAN = 5;
constexpr int SETUP_WRIST_SPIN_PLAN = 4;

// The set-up plan of a bowling type; -1 for a type above wrist spin, which
// keeps whatever plan it had.
constexpr int SetupPlanForBowlingType(int bowlingType)
{
    return bowlingType < BOWLING_TYPE_FINGER_SPIN    ? SETUP_PACE_PLAN
           : bowlingType == BOWLING_TYPE_FINGER_SPIN ? SETUP_FINGER_SPIN_PLAN
           : bowlingType == BOWLING_TYPE_WRIST_SPIN  ? SETUP_WRIST_SPIN_PLAN
                                                     : -1;
}
