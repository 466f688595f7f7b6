#pragma once
// The column texts of the list rows that have no row type of their own to
// hang on: team totals, a team's short name, and the lower-casing of the
// data editor. The texts of a match-list row and of a statistics row are
// members of those rows (MatchList.h, StatRows.h) and live with these in
// ListTexts.cpp.
//
// Every text reads the world tables and the finished matches by id at the
// moment it is called, so a row always shows the current names; anything
// that cannot be found reads "-".
#include "career/StatRows.h"

#include <cstdint>
#include <string>

// The club's short name for ids of 1000 and above, else the nation's; "-"
// for a negative id or one that names no side.
std::string GetTeamShortName(int32_t teamId);

// A team total: "245" all out (10 wickets), "245/7" otherwise.
std::string TeamTotalText(const CTeamTotalRow& row);
// The start day of the row's match ("05 Jan 2008").
std::string FinishedMatchDateText(const CTeamTotalRow& row);
// The batting side's name, as the match names its sides.
std::string FinishedMatchTeamName(const CTeamTotalRow& row);
// "Home v Away" of the row's match.
std::string FinishedMatchTitle(const CTeamTotalRow& row);

// Whether a side plays a fixture at home: it must be the fixture's home
// side, and in a tournament played wholly in one nation (a triangular or a
// group tournament) also that nation. A touring side listed first in such a
// fixture is not at home.
bool SidePlaysAtHome(int32_t competitionId, int32_t homeId, int32_t sideId);
// The nation whose grounds a tournament of national sides is played on: the
// host of the triangular or group tournament with the id; 0 for any other
// competition.
int32_t TournamentHostNation(int32_t competitionId);

// The lower-case form of a character as the C library gives it in the "C"
// locale: only 'A' to 'Z' change, whatever the program's locale.
char ToLowerChar(char c);
