#include "world/Competition.h"

void CGroupTournament::Clear()
{
    mv_groups.clear();
    mv_overallTable.clear();
    mv_memberSources.clear();
    mv_secondStageRounds.clear();
    mv_semiFinalRounds.clear();
    mv_finalRounds.clear();
    m_date = CDate{};
}
