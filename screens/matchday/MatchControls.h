#pragma once
// The match screen's controls in groups: what the 2D replay window covers,
// the scorecard rows the top view allows, the Highlights Options and Select
// windows, and the captain's controls brought in line with the watched match
// after every step.
#include "screens/matchday/MatchScreen.h"

// Small steps on one widget, each doing nothing for a widget not made.
void SetVisible(CWidget* w, bool visible);
void Enable(CWidget* w);
// Disabled and back to the normal state.
void DisableNormal(CWidget* w);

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

// Whether the follow-on was enforced in the match.
bool FollowOnEnforced(const CMatch& match);
// The side following on (batting in innings record 3 after an enforced
// follow-on) may declare only once it leads: its two totals (records 1 and
// 3) above the other side's first innings (record 0). The Declare button and
// the Select window's Declare both use this rule.
bool FollowingOnSideMayDeclare(const CMatch& match);
