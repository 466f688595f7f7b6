#pragma once
// The change of season (CCalendar::ChangeSeason, world/Calendar.h): what the
// tools and tests need to know about it beyond the calendar's call.
#include "world/Team.h" // IsDomesticSeason, the clubs' season rule

#include <cstdint>

class CMatch;

// The last season a career plays: April 2036. The change out of it starts
// the career's ending instead of a new season.
constexpr int32_t LAST_CAREER_SEASON = 422;


// A finished match's result goes into the fixture it was played for: match
// id -1, played, with the result kind, margin and winner. Only a real match
// id is looked for: 0 marks a fixture that never had a match, -1 one
// already folded.
void FoldResultIntoFixtures(const CMatch& match);

// How many changes of season since the program started could not update
// the player-history files (each leaves a career problem line and tells
// the player in a message box): those seasons' history lines are lost,
// though the career went on.
int FailedPlayerHistoryUpdates();
