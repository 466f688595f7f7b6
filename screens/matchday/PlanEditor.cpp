// The bowling-plan editor of the match screen.
#include "screens/matchday/PlanEditor.h"

CBowlingPlan g_editPlan;
CBowlingPlanBall g_editBall;
int32_t g_editBallIndex = 0;
std::string g_editPlanOpenName;
uint8_t g_planChanged = 0;
uint8_t g_planEditFromPanel = 0;
int32_t g_planEditBatsman = 0;

void PlanEditor_OpenFromPanel(int32_t) {}
void PlanEditor_OpenFromTactics(int32_t) {}
bool PlanEditor_HandleInput() { return false; }
void PlanEditor_Reshow() {}
void BowlingPlanEditor_Draw() {}
void DrawBowlingPlan(const CBowlingPlan&, int32_t, int32_t, int32_t) {}
void DrawFieldSetting(int32_t, int32_t, int32_t) {}
