#pragma once
// Club operations over the world tables. CTeam's own operations are declared
// in Team.h and defined in TeamOps.cpp.
#include <cstdint>

// The balance a club starts with for its wealth level, before the random
// part: 300000 at level 0 rising to 2000000 at level 20 (with the dips at
// levels 12, 16 and 17 that the game has always had); 200000 for a level
// outside 0..20.
float StartingBalanceForWealth(int32_t wealthLevel);

// Empties every club's 40 squad slots, then fills them from the players'
// April- and October-season team ids in player index order: each player goes
// into the first empty slot of his club; a player whose club is full, or not
// in g_Teams, is left out; a player whose April and October clubs are the
// same holds one slot there. (Slot value 0 means "empty", so the player at
// index 0 never shows in a squad.)
void RebuildTeamSquads();
