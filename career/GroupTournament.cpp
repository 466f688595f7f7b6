// Group tournaments of national sides.
#include "world/Competition.h"

// Filled in with the group tournament code.
void CGroupTournament::ClearResults() {}
void CGroupTournament::Setup() {}
void CGroupTournament::AssignSquadTypes() {}
void CGroupTournament::MakeSuperEight() {}
void CGroupTournament::MakeSemiFinalsFromGroups() {}
void CGroupTournament::MakeSemiFinals() {}
void CGroupTournament::MakeFinal() {}
void CGroupTournament::Finish() {}
void CGroupTournament::RecordResult(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                                    int32_t, int32_t, int32_t)
{
}
void CGroupTournament::SortTables() {}
void CGroupTournament::FindTeamGroup(int32_t, int32_t, int32_t& group, int32_t& positionA, int32_t& positionB) const
{
    group = 0;
    positionA = -1;
    positionB = -1;
}
int CGroupTournament::FindRowIndex(int32_t) const { return -1; }
