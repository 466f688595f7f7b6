// Fixture side names and the one way a built fixture joins the schedule.
#include "world/Fixture.h"

#include "world/WorldTables.h"

#include <cstdio>

const char* CFixture::GetSideName(int32_t sideId) const
{
    // One buffer per side, so a list row can hold both names of a fixture.
    static char homeName[64];
    static char awayName[64];
    const bool home = sideId == mi_homeId;
    char* out = home ? homeName : awayName;
    out[0] = '\0';
    if (!home && sideId != mi_awayId)
        return out;
    const char* name = nullptr;
    if (sideId >= 1000) {
        if (const CTeam* team = FindTeam(sideId))
            name = team->ms_name;
    } else if (const CCountry* country = FindCountry(sideId)) {
        name = country->ms_name;
    }
    if (name)
        std::snprintf(out, sizeof homeName, "%s", name);
    return out;
}

void AddFixture(CFixture fixture)
{
    if (fixture.mi_homeId == fixture.mi_awayId || fixture.mi_homeId < 1 || fixture.mi_awayId < 1)
        return;
    g_Fixtures.push_back(fixture);
}
