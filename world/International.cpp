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
