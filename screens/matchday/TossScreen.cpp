#include "screens/matchday/TossScreen.h"

void TossScreen_Enter() {}
void TossScreen_Draw() {}
void TossScreen_HandleInput() {}
void TossScreen_Leave() {}
void RegisterTossScreen() {}
