#pragma once
// The competition centre's whole test world, made in memory: the lists'
// world (a league's season of fixtures and results with finished, live and
// booked matches; Test and one-day series with a triangular tournament and
// its pair series; tours of every kind over three seasons) and the
// standings' world (leagues with promotion and relegation places, a cup in
// its knockout, a group tournament with its Super Eight, the ranking
// tables) side by side. The standings' parts keep the clubs, nations,
// grounds, seasons and competitions the lists' world made first, so the
// two share one table of each.
#include "tests/competitions/SeriesWorld.h"
#include "tests/competitions/StandingsWorld.h"

namespace compworld {

// Everything, the lists' league with `leagueRows` rows and the calendar on
// the lists' day.
inline void AddWorld(CCalendar& calendar, int leagueRows = 25)
{
    seriesworld::AddWorld(calendar, leagueRows);
    standingsworld::AddAll();
}

} // namespace compworld
