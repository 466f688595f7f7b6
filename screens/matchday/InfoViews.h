#pragma once
// The views of the info area's lower half (below the top view), each drawn
// by the info area for the value of g_infoView. The ball-by-ball views also
// fill g_ballCellReplays for the input handling.

void MatchScreen_DrawRecentOvers();
void MatchScreen_DrawRecentBalls();
void MatchScreen_DrawPartnership();
void MatchScreen_DrawOtherScores();
void MatchScreen_DrawManhatten();
