#pragma once
// The bowling-plan editor of the match screen, and the two drawings that
// show a plan's balls and a field elsewhere on the screen.
#include "world/FieldSettings.h"

#include <cstdint>
#include <string>

// The editor's working copies and what it was opened from. The plan is a
// copy: nothing reaches the world's plan lists before "Done" (or "Create New
// Bowling Plan").
extern CBowlingPlan g_editPlan;
extern CBowlingPlanBall g_editBall;  // the ball being edited, written back on Done, Add and another pick
extern int32_t g_editBallIndex;
extern std::string g_editPlanOpenName;
extern uint8_t g_planChanged;
extern uint8_t g_planEditFromPanel;  // opened from the player detail panel
extern int32_t g_planEditBatsman;    // 0: against the first batsman at the crease, 1: the second

// Opening: from the player detail panel's "Edit" buttons (0 the plan against
// the first batsman, 1 against the second; the bowler is the panel's), or
// from one of the four plan names of the tactics side panel while the user's
// side fields (0, 1: the first bowler against the first and second batsman;
// 2, 3: the second bowler).
void PlanEditor_OpenFromPanel(int32_t batsman);
void PlanEditor_OpenFromTactics(int32_t spot);
// The editor's clicks while its window is up; true when the window was up
// (the rest of the screen takes no input then).
bool PlanEditor_HandleInput();
// A loaded game has replaced the match lists and the plan lists: the
// editor (closed, if up) holds no plan, bowler or batsman of the old match.
void PlanEditor_ForgetMatch();
// Back from the field editor: the plan editor shown and modal again.
void PlanEditor_Reshow();

// The window's draw callback.
void BowlingPlanEditor_Draw();
// Up to four balls of a plan from a first ball, as the bowler pages show them:
// the plan's name and description, then for each ball its number, its field,
// its length and movement icons and its effort as effort + 1 green squares
// of ten. A first ball past the last four starts the last four.
void DrawBowlingPlan(const CBowlingPlan& plan, int32_t x, int32_t y, int32_t firstBall);
// A field setting (found by id) as nine white dots on the small pitch
// picture at (x, y). The picture is always drawn; an id no field has draws
// no dots, and a fielder on a position the world does not have draws none.
void DrawFieldSetting(int32_t fieldId, int32_t x, int32_t y);
