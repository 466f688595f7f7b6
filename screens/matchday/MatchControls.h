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
// The controls that follow the top view: under an innings' scorecard the
// row spots take clicks and "View Scoreboard" leads back to the overview;
// over the overview the row spots are disabled and "View Scoreboard" shows
// the scorecard of the innings in play. Its hint says which.
void MatchScreen_FollowTopView();
constexpr const char* VIEW_OVERVIEW_HINT = "View an overview of the match";
constexpr const char* VIEW_SCORECARD_HINT = "View the scorecard of the innings in play";
void MatchScreen_OpenHighlightsOptions();
void MatchScreen_ApplyHighlightsOptions();
void MatchScreen_SelectAllHighlights();
void MatchScreen_SelectNoHighlights();
void MatchScreen_CloseReplay();
void MatchScreen_OpenSelectBowler();
void MatchScreen_OpenSelectBatsman();
void MatchScreen_RefreshControls(bool force);
// The refresh again when the watched match's current innings is not the one
// the controls were last laid out for (or another match is watched): the
// batting side changes by many roads (a time slice, Autoplay, a declaration,
// the follow-on, a loaded game), and the left panel always offers the
// user's side. The match screen calls it every tick.
void MatchScreen_FollowInningsChange();
void MatchScreen_CheckPlanRestrictions();
void PlayerPanel_LayoutStatsTab(int tab);

// Which captain's controls the match gives the user now: the fielding role
// when the fielding side of the current innings is a user side (also when
// both are), the batting role when only the batting side is, no role when
// the computer plays both.
int32_t UserRoleOf(const CMatch& match);
// A control that acts for a side (a batsman's aggression, a bowler's plan,
// the bowler, declaring, the new ball, the powerplay, the next batsman)
// acts only when the user plays that side; for a side of the computer it
// changes nothing, whatever the widgets show.
bool UserPlaysSide(const CMatch& match, int sideId);
bool UserBats(const CMatch& match);
bool UserFields(const CMatch& match);

// Whether the follow-on was enforced in the match.
bool FollowOnEnforced(const CMatch& match);
// The side following on (batting in innings record 3 after an enforced
// follow-on) may declare only once it leads: its two totals (records 1 and
// 3) above the other side's first innings (record 0). The Declare button and
// the Select window's Declare both use this rule.
bool FollowingOnSideMayDeclare(const CMatch& match);
