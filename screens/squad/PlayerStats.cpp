#include "screens/squad/PlayerScreen.h"

void PlayerScreen_DrawCareerStats() {}
void PlayerScreen_DrawSeasonStats() {}
