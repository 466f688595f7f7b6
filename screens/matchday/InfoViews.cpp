// The ball-by-ball views of the info area: recent overs and balls,
// partnership, other scores and the runs-per-over chart.
#include "screens/matchday/MatchScreen.h"

int32_t g_ballCellReplays[BALL_CELL_COUNT] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                              -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                              -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
