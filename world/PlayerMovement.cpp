#include "world/PlayerMovement.h"

#include "world/Calendar.h"

std::vector<CPlayerMovement> g_PlayerMovements;

void AppendPlayerMovement(int32_t from, int32_t to, int32_t player)
{
    CPlayerMovement line;
    line.m_date = CurrentDate();
    line.mi_from = from;
    line.mi_to = to;
    line.mi_player = player;
    g_PlayerMovements.push_back(line);
}
