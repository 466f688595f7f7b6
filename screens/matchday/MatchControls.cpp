#include "screens/matchday/MatchControls.h"

#include "engine/Match.h"

void MatchScreen_HideTacticsControls() {}
void MatchScreen_ShowTacticsControls() {}
void MatchScreen_HideScoreboardControls() {}
void MatchScreen_ShowScoreboardControls() {}
void MatchScreen_DisableRowSpots() {}
void MatchScreen_EnableRowSpots() {}
void MatchScreen_OpenHighlightsOptions() {}
void MatchScreen_ApplyHighlightsOptions() {}
void MatchScreen_SelectAllHighlights() {}
void MatchScreen_SelectNoHighlights() {}
void MatchScreen_CloseReplay() {}
void MatchScreen_OpenSelectBowler() {}
void MatchScreen_OpenSelectBatsman() {}
void MatchScreen_RefreshControls(bool) {}
void MatchScreen_CheckPlanRestrictions() {}
void PlayerPanel_LayoutStatsTab(int) {}
bool DeclareAllowedByScore(const CMatch&, int) { return false; }
