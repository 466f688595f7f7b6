#include "screens/squad/PlayerScreen.h"

std::vector<CPlayerHistoryEntry> g_playerHistoryLines;
std::vector<CPlayerHistoryEntry> g_playerHistoryShown;
CScrolledList g_playerHistoryList(PLAYER_HISTORY_ROWS + 1, PLAYER_HISTORY_ROWS);

void PlayerScreen_BuildHistory(int32_t) { g_playerHistoryLines.clear(); }
void PlayerScreen_AddHistoryChoices(CDropDown&) {}
void PlayerScreen_FilterHistory() {}
void PlayerScreen_HandleHistoryChoice() {}
void PlayerScreen_DrawHistory() {}
