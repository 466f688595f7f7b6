#pragma once
// A career as a version before twenty-over internationals made it, for the
// tests of careers saved by an earlier version: no twenty-over
// international in any tour or fixture (its one-day tours played one-day
// internationals only).
#include "world/Competition.h"
#include "world/Fixture.h"
#include "world/International.h"
#include "world/WorldTables.h"

#include <algorithm>

namespace oldercareer {

inline bool HasTwentyOver(const CTour& tour)
{
    return std::any_of(tour.mv_actions.begin(), tour.mv_actions.end(),
                       [](const CTourAction& a) { return a.mi_type == TOURACTION_TWENTY_OVER; });
}

inline void TakeOutTwentyOvers()
{
    for (CTour& tour : g_Tours)
        std::erase_if(tour.mv_actions, [](const CTourAction& a) { return a.mi_type == TOURACTION_TWENTY_OVER; });
    for (CFixture& f : g_Fixtures)
        if (f.mi_competitionId == COMPID_INT_T20)
            f.mi_competitionId = COMPID_ODI_RANKING;
}

} // namespace oldercareer
