// Triangular one-day tournaments.
#include "world/International.h"

// Filled in with the triangular tournament code.
void CTriangularTournament::Reset() {}
void CTriangularTournament::BuildLeagueSchedule() {}
void CTriangularTournament::MakeFinals() {}
void CTriangularTournament::RecordResult(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                         int32_t, int32_t)
{
}
void CTriangularTournament::SortTable() {}
int CTriangularTournament::FindRowIndex(int32_t) const { return 0; }
std::string CTriangularTournament::GetStatusText() const { return "-"; }
