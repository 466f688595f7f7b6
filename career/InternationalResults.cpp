#include "career/InternationalResults.h"

// The group tournaments, the bilateral series and the triangular
// tournaments do not run yet: each of these is connected when the
// international competitions exist. Until then an international result
// changes no table.

void RecordGroupTournamentResult(const CMatch&)
{
    // Connected when the international competitions exist.
}

void RecordSeriesResult(const CMatch&)
{
    // Connected when the international competitions exist.
}

void RecordTriangularResult(const CMatch&)
{
    // Connected when the international competitions exist.
}
