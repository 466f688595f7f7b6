#pragma once
// The match situation panel of the info area's overview (batting side and
// total, the two batsmen, the bowler of the over, run rate and either the
// day and time or the over count and required rate), the four condition
// icons (ball, weather, bounce, turn) that the scorecard view shows too, and
// the Pitch Analysis view built from them. Everything is drawn each frame
// from the watched match; nothing is kept.
#include <cstdint>
#include <string>

class CMatch;

// Tiles of the shared picture list that these pictures use.
constexpr int TILE_ICON_BALL = 34;   // beside the bowler
constexpr int TILE_ICON_BAT = 35;    // beside the striker
constexpr int TILE_RAIN_LIGHT = 111;
constexpr int TILE_RAIN_MEDIUM = 112;
constexpr int TILE_RAIN_HEAVY = 113;

// Draws tile `tile` of the shared picture list with its top-left corner at
// (x, y); a tile outside the list or not loaded draws nothing. The draw log
// records the call with the tile in its code (a negative tile, "no picture
// for this value", is not drawn or recorded).
void DrawTile(int tile, int x, int y);

// The ball's tile by the match type and its age in whole overs: the red
// ball of the multi-day types wears through six steps (new, newish,
// average, oldish, old, dead at 10, 20, 35, 50 and 65 overs); the white
// ball has four and stays "oldish" from 35 overs on.
int BallAgeTile(int matchType, int ageOvers);
// The rain tile of a rain amount while play is off: heavy above 60, light
// below 15, the middle one from 15 to 60.
int RainTile(float rain);
// The words for the same bands: "Raining Hard", "Light Rain", "Raining
// Steadily".
const char* RainText(float rain);

// An innings' score as the match screen writes it: total first ("230/5")
// or, in the Australian format, wickets first ("5/230"); with ten wickets
// down the total alone; a declared innings (when `declared` is set) adds
// "dec" ("230/5 dec", Australian "5 dec/230").
std::string InningsScoreText(int total, int wickets, bool declared, bool australian);
// The Australian score-format option of the game (clear without a game).
bool AustralianScores();

// The overview at the top of the info area: the situation panel at (371,
// 138) under a dark blend, unless the Highlights window, the player panel,
// the plan editor or the field editor is showing.
void MatchScreen_DrawOverview();
// The situation panel with its top-left corner at (x, y).
void MatchScreen_DrawSituation(int x, int y);

// The condition icons, each with its top-left corner at (x, y). The ball's
// icon carries its age in overs, white on the red ball, yellow on the white.
// While play is stopped the weather icon shows the rain instead.
void DrawBallAgeIcon(int x, int y);
void DrawPitchTurnIcon(int x, int y);
void DrawPitchBounceIcon(int x, int y);
void DrawWeatherIcon(int x, int y);

// The Pitch Analysis view of the info area's lower half: the four icons in
// a column with their descriptions.
void MatchScreen_DrawConditions();
