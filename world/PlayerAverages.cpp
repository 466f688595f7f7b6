// The derived averages of a player's statistics blocks.
#include "world/Player.h"

void CPlayer::RecomputeAverages()
{
    for (CPlayerStats& stats : m_stats)
        stats.RecomputeDerived();
}
