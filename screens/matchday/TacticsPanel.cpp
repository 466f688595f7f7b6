// The tactics side panel of the match screen.
#include "screens/matchday/MatchScreen.h"

void MatchScreen_DrawTacticsPanel() {}
