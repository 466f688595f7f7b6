// The info area below the 2D view: the score line and the view chosen in
// the info list.
#include "screens/matchday/MatchScreen.h"

int32_t g_bowlingRowSlots[BOWLING_ROW_COUNT] = {};

void MatchScreen_DrawInfoArea() {}
