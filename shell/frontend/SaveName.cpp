/*
 * Builds a career's save file name from the calendar's team id and tag numbers, and supplies the
 * saves folder.
 */
#include "shell/frontend/SaveName.h"

#include "shell/frontend/Settings.h"
#include "world/Calendar.h"
#include "world/FileNamePart.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <cstring>

std::string CareerSaveName(const CCalendar& calendar)
{
    const int32_t teamId = calendar.mi_userTeamId;
    std::string team;
    // Tested before the ranges, because other ids below 1000 go to the country lookup.
    if (teamId == 0) {
        team = "Unemployed";
    } else if (teamId >= 1000) {
        if (const CTeam* club = FindTeam(teamId))
            team = FileNamePart(club->ms_name, sizeof club->ms_name);
    } else if (const CCountry* nation = FindCountry(teamId)) {
        team = FileNamePart(nation->ms_name, sizeof nation->ms_name);
    }
    char numbers[48];
    // The numbers run together unpadded: 1, 12, 345 and 11, 2, 345 both give " 112345.scc".
    std::snprintf(numbers, sizeof numbers, " %d%d%d.scc", calendar.mi_tagDay, calendar.mi_tagMonth,
                  calendar.mi_tagNumber);
    return team + numbers;
}

std::string ChosenSavesFolder()
{
    // The result is a copy, so a later ReadSettings does not change it.
    return std::string(g_savesFolder, strnlen(g_savesFolder, sizeof g_savesFolder));
}
