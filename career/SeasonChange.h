#pragma once
// The change of season (CCalendar::ChangeSeason, world/Calendar.h): what the
// tools and tests need to know about it beyond the calendar's call.
#include "world/Team.h" // IsDomesticSeason, the clubs' season rule

#include <cstdint>
#include <optional>
#include <vector>

class CMatch;
struct CCompetitionEvent;

// A career whose calendar stands in a season after its last
// (LAST_CAREER_SEASON, world/Date.h) is over: the change out of the last
// starts the career's ending instead of a new season; no day of it is
// played, and the game shows its ending.
inline bool IsCareerOver(int32_t seasonId) { return seasonId > LAST_CAREER_SEASON; }

// The day number of a season on which the change into the next comes (the
// earliest change-of-season event of the events table for that season):
// no later day of the season is ever reached. None when the table holds no
// change for it (its days then run on to the last day number and round).
// An ended career stands on the day after its last season's change (1
// October 2036, day 183 of season 422), the day the change left it on.
std::optional<int32_t> SeasonChangeDay(const std::vector<CCompetitionEvent>& events, int32_t seasonId);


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
