// PLACEHOLDER: the lists' pages come from their own branch.
#include "screens/competitions/CompetitionScreen.h"

void CompetitionScreen_BuildLists() {}
void CompetitionScreen_DrawFixtures() {}
void CompetitionScreen_PlaceFixtures() {}
bool CompetitionScreen_HandleFixtures() { return false; }
void CompetitionScreen_DrawFutureTours() {}
void CompetitionScreen_PlaceFutureTours() {}
bool CompetitionScreen_HandleFutureTours() { return false; }
void CompetitionScreen_DrawPastTours() {}
void CompetitionScreen_PlacePastTours() {}
bool CompetitionScreen_HandlePastTours() { return false; }
void CompetitionScreen_HandleSeriesKind() {}
