/*
 * Gives the screen values their start-up state; the highlight filter begins at fours.
 */
#include "world/ScreenState.h"

uint8_t g_highlightOptions[HIGHLIGHT_OPTION_COUNT] = {0, 0, 0, 0, 1, 1, 1, 1, 1};
int32_t g_bowlMode = BOWL_MODE_DEFAULT;
int32_t g_replaySpeed = REPLAY_SPEED_DEFAULT;
int32_t g_infoView = INFO_VIEW_UNSET;
int32_t g_shownNewsItem = 0;
