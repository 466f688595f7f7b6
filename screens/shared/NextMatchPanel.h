#pragma once
// The "Next Match:" panel in the lower right of a team page (the club's
// team selection and the national side's): the date of the side's next
// fixture and how far away it is, the opponents and the ground, and, once
// the day is near enough, the pitch report and the weather forecast. In the
// international-series mode it shows the pitch and the weather of the
// series match's ground instead. It only draws.
#include <cstdint>

// sideId: the side whose page is shown (a club from 1000 up, else a
// nation); fixtureIndex: its next fixture in g_Fixtures, negative when it
// has none (an index past the table counts as none).
void TeamScreen_DrawNextMatch(int32_t sideId, int32_t fixtureIndex);
