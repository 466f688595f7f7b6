#pragma once
// The player detail panel of the match screen.
#include <cstdint>

// Panel layouts: a bowler's pages, or a batsman's (any other kind).
constexpr int32_t PLAYERPANEL_BATSMAN = 5101;
constexpr int32_t PLAYERPANEL_BOWLER = 5102;

// Stops play and opens the panel, modal, laid out for a bowler or a batsman.
void PlayerPanel_Open(int32_t kind);
