#pragma once
// The tactics side panel of the match screen: the column at its left edge
// that shows, for the user's side, the two batsmen at the crease with their
// fitness and their aggression and settling against each bowler in use, or,
// while the user's side fields, the two bowlers in use with their fitness
// and the plan each bowls to each batsman. MatchScreen_DrawTacticsPanel
// (MatchScreen.h) draws it every frame; it only reads.
#include <cstdint>

// Colours of the panel.
constexpr uint32_t TACTICS_FIT = 0xFF00E600u;     // fitness above 70
constexpr uint32_t TACTICS_TIRING = 0xFFDDA91Bu;  // above 45
constexpr uint32_t TACTICS_TIRED = 0xFFFF0000u;   // 45 or less
constexpr uint32_t TACTICS_SETTLED = 0xFF00C800u; // a lit settling square
constexpr uint32_t TACTICS_UNSETTLED = 0xFF640000u;
constexpr uint32_t TACTICS_BAR = 0xFF0000FFu;     // aggression marker and fill
constexpr uint32_t TACTICS_BAR_TRACK = 0xFF000037u;
constexpr uint32_t TACTICS_TRACK = 0xFF000000u;   // fitness track
constexpr uint32_t TACTICS_RESTRICTED_PLAN = 0xFFFF0000u;
constexpr uint32_t TACTICS_USER_PLAN = 0xFFFFFF00u;

// The name of an aggression level: "Ultra Defensive" below 20, then
// "Defensive", "Normal", "Aggressive" from 20, 40 and 60, "All out attack"
// from 80 up to 100 itself; null above 100 (and for a value that does not
// compare).
const char* AggressionLevelName(float aggression);

// The fill colour of a fitness bar for an energy value.
uint32_t FitnessColour(float energy);
