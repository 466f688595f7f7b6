#include "screens/matchday/ScorecardScreen.h"

void ScorecardScreen_Open(int, int) {}
void ScorecardScreen_OpenMatch(int) {}
void ScorecardScreen_Enter() {}
void ScorecardScreen_Draw() {}
void ScorecardScreen_HandleInput() {}
void ScorecardScreen_Leave() {}
void ScorecardScreen_DeviceLost() {}
void ScorecardScreen_DeviceReset() {}
void ScorecardScreen_SaveHtml() {}
void RegisterScorecardScreen() {}
