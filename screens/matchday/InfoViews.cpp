// The ball-by-ball views of the info area: recent overs and balls,
// partnership, other scores and the runs-per-over chart.
#include "screens/matchday/InfoViews.h"

#include "screens/matchday/MatchScreen.h"

int32_t g_ballCellReplays[BALL_CELL_COUNT] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                              -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                              -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

void MatchScreen_DrawRecentOvers() {}
void MatchScreen_DrawRecentBalls() {}
void MatchScreen_DrawPartnership() {}
void MatchScreen_DrawOtherScores() {}
void MatchScreen_DrawManhatten() {}
