#include "screens/squad/PlayerScreen.h"

std::vector<CFormEntry> g_playerFormEntries;

void PlayerScreen_BuildForm(int32_t) { g_playerFormEntries.clear(); }
void PlayerScreen_DrawForm() {}
