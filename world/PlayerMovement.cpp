/*
 * Keeps one global log of moves between clubs: lines are appended with the current date, their
 * ends and player are turned into text on demand, and the log is filtered by club and season. A
 * line finds its player by index until StoreName swaps the index for text, after which changes to
 * g_Players no longer reach it.
 */
#include "world/PlayerMovement.h"

#include "world/Calendar.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <cstdio>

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

namespace {

const char* ClubName(int32_t id)
{
    const CTeam* team = FindTeam(id);
    return team ? team->ms_name : "";
}

} // namespace

const char* CPlayerMovement::GetFromText() const
{
    switch (mi_from) {
    case MOVEMENT_NONE: return "None";
    case MOVEMENT_CHAIRMAN: return "Chairman purchased";
    case MOVEMENT_YOUTH: return "Youth";
    default: return ClubName(mi_from);
    }
}

const char* CPlayerMovement::GetToText() const
{
    switch (mi_to) {
    case MOVEMENT_NONE: return "Released";
    case MOVEMENT_RETIRED: return "Retired";
    default: return ClubName(mi_to);
    }
}

const char* CPlayerMovement::GetPlayerName() const
{
    // One buffer serves every call, so a second call overwrites the text that the first one
    // returned.
    static char name[NAME_SIZE];
    const CPlayer* player = mi_player > 0 ? PlayerByIndex(mi_player) : nullptr;
    if (!player) {
        // A stored name out of a damaged save may lack its terminator.
        std::snprintf(name, sizeof name, "%.*s", static_cast<int>(NAME_SIZE - 1), ms_storedName);
        return name;
    }
    std::snprintf(name, sizeof name, "%s %s", player->ms_firstName, player->ms_surname);
    return name;
}

void CPlayerMovement::StoreName()
{
    if (mi_player == -1)
        return;
    if (const CPlayer* player = mi_player > 0 ? PlayerByIndex(mi_player) : nullptr)
        std::snprintf(ms_storedName, NAME_SIZE, "%s %s", player->ms_firstName, player->ms_surname);
    // The index is given up even when no player was found, leaving GetPlayerName only the stored
    // text, which may be empty.
    mi_player = -1;
}

void ListTeamMovements(int32_t clubId, int32_t seasonId, int direction, std::vector<int32_t>& out)
{
    out.clear();
    for (size_t i = 0; i < g_PlayerMovements.size(); ++i) {
        const CPlayerMovement& line = g_PlayerMovements[i];
        // Special ends are compared like club ids: a clubId of -1 with MOVEMENTS_IN lists the
        // retirements.
        const int32_t end = direction == MOVEMENTS_OUT ? line.mi_from : line.mi_to;
        if (end == clubId && (seasonId < 1 || line.m_date.mi_seasonId == seasonId))
            out.push_back(static_cast<int32_t>(i));
    }
}
