#pragma once
// The match screen's controls in groups: what the 2D replay window covers,
// the scorecard rows the top view allows, the Highlights Options and Select
// windows, and the captain's controls brought in line with the watched match
// after every step.
#include "screens/matchday/MatchScreen.h"

void MatchScreen_HideTacticsControls();
void MatchScreen_ShowTacticsControls();
void MatchScreen_HideScoreboardControls();
void MatchScreen_ShowScoreboardControls();
void MatchScreen_DisableRowSpots();
void MatchScreen_EnableRowSpots();
void MatchScreen_OpenHighlightsOptions();
void MatchScreen_ApplyHighlightsOptions();
void MatchScreen_SelectAllHighlights();
void MatchScreen_SelectNoHighlights();
void MatchScreen_CloseReplay();
void MatchScreen_OpenSelectBowler();
void MatchScreen_OpenSelectBatsman();
void MatchScreen_RefreshControls(bool force);
void MatchScreen_CheckPlanRestrictions();
void PlayerPanel_LayoutStatsTab(int tab);

// Whether the side batting in innings slot `innings` (0..3) may declare by
// the scores: innings 0 and 1 always; innings 2 unless the follow-on was
// enforced; innings 3 only after an enforced follow-on once the side
// following on has passed the other side's first innings (total 1 + total 3
// above total 0). Both the Declare button and the Select window use it.
bool DeclareAllowedByScore(const CMatch& match, int innings);
