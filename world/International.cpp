/*
 * Holds the world's international series, triangular tournaments and tours, and finds them by id.
 * The finders return pointers into the global vectors, so adding or erasing records can leave an
 * earlier result dangling. The code checks below read none of that data.
 */
#include "world/International.h"

#include "world/WorldTables.h"

std::vector<CInternationalSeries> g_InternationalSeries;
std::vector<CTriangularTournament> g_TriangularTournaments;
std::vector<CTour> g_Tours;

CInternationalSeries* FindInternationalSeries(int32_t id)
{
    return FindById(g_InternationalSeries, id, &CInternationalSeries::mi_id);
}

CTriangularTournament* FindTriangularTournament(int32_t id)
{
    return FindById(g_TriangularTournaments, id, &CTriangularTournament::mi_id);
}

CTour* FindTour(int32_t id) { return FindById(g_Tours, id, &CTour::mi_id); }

bool IsGroupTournamentId(int32_t id)
{
    return id >= FIRST_GROUP_TOURNAMENT_ID && id <= LAST_GROUP_TOURNAMENT_ID && id != COMPID_INT_T20;
}

bool IsKnownTourKind(int32_t kind)
{
    // One number holds either a series kind or a tournament id: 2 and 505 pass, 3 and 509 fail.
    return (kind >= TOURKIND_TESTS && kind <= TOURKIND_TRIANGULAR) || IsGroupTournamentId(kind);
}

bool IsKnownTourAction(int32_t type)
{
    // The codes have gaps, so a plain range test would let 13 through.
    switch (type) {
    case TOURACTION_TOURING_SQUAD:
    case TOURACTION_HOST_SQUAD:
    case TOURACTION_STAND_DOWN:
    case TOURACTION_TEST:
    case TOURACTION_THREE_DAY_MATCH:
    case TOURACTION_END:
    case TOURACTION_ONE_DAY_INTERNATIONAL:
    case TOURACTION_TRIANGULAR_FINALS:
    case TOURACTION_SUPER_EIGHT:
    case TOURACTION_SEMI_FINALS:
    case TOURACTION_FOUR_DAY_MATCH:
    case TOURACTION_ONE_DAY_MATCH:
    case TOURACTION_TWENTY_OVER:
    case TOURACTION_SEMI_FINALS_FROM_GROUPS:
        return true;
    default:
        return false;
    }
}
