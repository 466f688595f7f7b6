// The player detail panel of the match screen.
#include "screens/matchday/PlayerPanel.h"

#include "screens/matchday/MatchScreen.h"

void PlayerPanel_Open(int32_t) {}
