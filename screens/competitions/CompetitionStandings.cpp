// PLACEHOLDER: the standings come from their own branch.
#include "screens/competitions/CompetitionScreen.h"

void CompetitionScreen_FillStageList() {}
void CompetitionScreen_DrawStandings() {}
void CompetitionScreen_PlaceStandings() {}
bool CompetitionScreen_HandleStandings() { return false; }
void CompetitionScreen_HandleStageList() {}
