#pragma once
// Screen values that live with the career: the saved game keeps them, the
// shell's settings file keeps some of them between runs, and the screens
// read and change them.
#include <cstddef>
#include <cstdint>

// The 2D view's highlight filter, one byte per option, in this order:
// everything, dot balls, singles, twos/threes/fives, fours, sixes, wickets,
// chances, celebrations. 1 switches an option on.
constexpr size_t HIGHLIGHT_OPTION_COUNT = 9;
extern uint8_t g_highlightOptions[HIGHLIGHT_OPTION_COUNT];
// The match screen's play mode (2051..2059) and the replay speed (1..4).
extern int32_t g_bowlMode;
extern int32_t g_replaySpeed;

constexpr int32_t BOWL_MODE_DEFAULT = 2056;
constexpr int32_t BOWL_MODE_FIRST = 2051;
constexpr int32_t BOWL_MODE_LAST = 2059;
constexpr int32_t BOWL_MODE_OUT_OF_RANGE = 2058; // what a bad settings line reads as
constexpr int32_t REPLAY_SPEED_DEFAULT = 3;
// The match screen's info view; -1 until the screen is first entered (the
// saved game carries it, the settings file does not).
extern int32_t g_infoView;
constexpr int32_t INFO_VIEW_UNSET = -1;

// The home page's selected inbox item: an index into the served user
// coach's inbox. A loaded career may carry an index its inbox no longer
// has; readers bound it before use.
extern int32_t g_shownNewsItem;
