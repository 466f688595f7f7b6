#pragma once
// Stand-in screens for the test programs that link some of the screen
// libraries or none: every id of the screen table that no library filled
// gets a plain page that draws the screen's name and nothing else, so a
// test can switch to any id and find a screen there. The stand-ins of the
// screens that are never returned to with Back keep out of the history, as
// the real ones do. Linked into every test suite (tests/CMakeLists.txt),
// never into the whole-program runs, where a missing screen must show.
#include "shell/Screens.h"

#include <cstdint>

namespace standinscreens {

// The stand-in entry of a screen id of the table.
CScreenDesc StandInScreen(int32_t id);

} // namespace standinscreens
