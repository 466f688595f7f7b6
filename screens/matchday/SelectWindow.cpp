#include "screens/matchday/SelectWindow.h"

void SelectBowlerPanel_Draw() {}
bool MatchScreen_HandleDecisionWindows() { return false; }
void MatchScreen_HandleDecisionButtons() {}
