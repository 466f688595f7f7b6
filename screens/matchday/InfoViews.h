#pragma once
// The views of the info area's lower half (below the top view), each drawn
// by the info area for the value of g_infoView. The ball-by-ball views also
// fill g_ballCellReplays for the input handling.
#include <cstddef>
#include <cstdint>

void MatchScreen_DrawRecentOvers();
void MatchScreen_DrawRecentBalls();
void MatchScreen_DrawPartnership();
void MatchScreen_DrawOtherScores();
void MatchScreen_DrawManhatten();

// The live match shown first on the Other Scores page (an index into
// g_LiveMatches); the view takes it from the info scroll bar.
extern int32_t g_otherScoresFirst;

// A loaded game has replaced the match lists: the cells name no replay and
// no bowler of the old match, and Other Scores starts at its first match.
void InfoViews_ForgetMatch();

// An over's number as the Recent Overs view writes it: 1st, 2nd, 3rd, 4th,
// ..., 11th, 12th, 13th, ..., 21st. Written into buffer (size bytes).
void FormatOverOrdinal(int number, char* buffer, size_t size);

// The loaded pictures the ball-by-ball views draw (positions in the game's
// loaded-picture list), -1 where a code has no tile.
int OutcomeTile(int outcome, int runs);
int LengthTile(int lengthCode);
int MovementTile(int movementCode);
int ShotTile(int shotCode, bool leftHanded);
// The marker over a delivery's outcome tile: the celebration tile when the
// replay celebrates, else the chance tile for a chance, else -1; -1 too when
// the replay index names no replay of the watched match.
int DeliveryMarkerTile(int replayIndex);
