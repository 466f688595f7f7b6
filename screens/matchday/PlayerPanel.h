#pragma once
// The player detail panel of the match screen.
#include "engine/Match.h"

#include <cstdint>
#include <vector>

// Panel layouts: a bowler's pages, or a batsman's (any other kind).
constexpr int32_t PLAYERPANEL_BATSMAN = 5101;
constexpr int32_t PLAYERPANEL_BOWLER = 5102;

// What the open panel shows (g_playerPanelKind).
enum PlayerPanelKind : int32_t {
    PANEL_BATSMAN1 = 501,      // the first batsman at the crease while the user's side bats
    PANEL_BATSMAN2 = 502,      // the second batsman at the crease, the same way
    PANEL_OTHER_BATSMAN = 503, // any other batting line
    PANEL_BOWLER1 = 504,       // the current innings' first bowler in use
    PANEL_BOWLER2 = 505,       // its second bowler in use
    PANEL_OTHER_BOWLER = 506,  // any other bowling line
};

// The panel's tabs, as g_playerPanelTab numbers them.
enum PlayerPanelTab : int32_t {
    PANELTAB_TACTICS = 1,
    PANELTAB_INNINGS = 2,
    PANELTAB_BALL_BY_BALL = 3,
    PANELTAB_SKILLS = 4,
};

// What the opener sets for the panel's pages to read (g_playerPanelKind
// and g_playerPanelTab are in MatchScreen.h): the innings of the watched
// match (0..3), the batting line (batsman kinds) or bowling line (bowler
// kinds) of that innings (0..10), and for a batsman the deliveries he faced
// in it, collected when the panel was opened.
extern int32_t g_playerPanelInnings;
extern int32_t g_playerPanelLine;
extern std::vector<CShotPoint> g_shotPoints;

// Stops play and opens the panel, modal, laid out for a bowler or a batsman.
// The caller sets g_playerPanelKind (and the innings and line) first: the
// layout of the chosen tab's controls follows it.
void PlayerPanel_Open(int32_t kind);

// A loaded game has replaced the match lists: the panel (closed, if up)
// names no innings, line or delivery of the old match.
void PlayerPanel_ForgetMatch();

// The panel window's draw callback: the header and the page of the current
// tab, for a batsman or a bowler.
void PlayerPanel_Draw();
