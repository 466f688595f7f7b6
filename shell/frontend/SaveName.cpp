#include "shell/frontend/SaveName.h"

#include "world/Calendar.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <cstring>

std::string PlainNamePart(const char* name, size_t size)
{
    std::string out;
    if (!name)
        return out;
    for (size_t i = 0; i < size && name[i]; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F)
            continue;
        if (c == '.' && out.empty())
            continue;
        out += static_cast<char>(c);
    }
    return out;
}

std::string CareerSaveName(const CCalendar& calendar)
{
    const int32_t teamId = calendar.mi_userTeamId;
    std::string team;
    if (teamId == 0) {
        team = "Unemployed";
    } else if (teamId >= 1000) {
        if (const CTeam* club = FindTeam(teamId))
            team = PlainNamePart(club->ms_name, sizeof club->ms_name);
    } else if (const CCountry* nation = FindCountry(teamId)) {
        team = PlainNamePart(nation->ms_name, sizeof nation->ms_name);
    }
    char numbers[48];
    std::snprintf(numbers, sizeof numbers, " %d%d%d.scc", calendar.mi_tagDay, calendar.mi_tagMonth,
                  calendar.mi_tagNumber);
    return team + numbers;
}
