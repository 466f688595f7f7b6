#include "screens/office/TeamPage.h"

#include "career/DayAdvance.h"
#include "engine/Selection.h"
#include "world/Team.h"

void TeamScreen_AutoSelection(CTeam& club)
{
    StoreTeamSelection(club, PickTeamSelection(club.mi_id, 0, 0, TeamPage_NextFixtureGround(club.mi_id)));
}
