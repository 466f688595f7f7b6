#pragma once
// The game's screen libraries, each adding its screens to the screen table
// when the table is made: the program entry makes this one call before the
// game object starts (and so do the tools and runs that play the whole
// program). With it every id of the table has its screen.
#include "screens/competitions/CompetitionScreens.h"
#include "screens/matchday/MatchDayScreens.h"
#include "screens/network/NetworkScreens.h"
#include "screens/office/OfficeScreens.h"
#include "screens/squad/SquadScreens.h"
#include "shell/Screens.h"

inline void AddGameScreenRegistrars()
{
    AddScreenRegistrar(RegisterMatchDayScreens);
    AddScreenRegistrar(RegisterOfficeScreens);
    AddScreenRegistrar(RegisterSquadScreens);
    AddScreenRegistrar(RegisterCompetitionScreens);
    AddScreenRegistrar(RegisterNetworkScreens);
}
