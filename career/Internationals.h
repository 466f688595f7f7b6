#pragma once
// International cricket in the career: the tours' daily steps, the yearly
// ranking tables and the squad requests to human national coaches. The
// records and their own operations are in world/International.h and
// world/Competition.h (group tournaments).
#include <cstdint>

struct CCompetition;
struct CInternationalSeries;

// The daily step of every tour of this season that is scheduled or under
// way (the morning's processing).
void RunToursForDay(int32_t seasonId);

// The yearly rebuild of a ranking table (kind 0: Test table 500, kind 1:
// one-day table 501) from the finished series of the last three years.
void RecomputeRankingTables(CCompetition& competition, int32_t kind);

// A host club of nation k free for a tour match of action type t on day
// number d; -1 when none is.
int32_t PickTourMatchHost(int32_t nationId, int32_t actionType, int32_t dayNumber);

// Asks the user coaches of nation a for a squad: request 1 touring, 3 home,
// or a group tournament's id; format 1 Tests, 2 one-day. A one-day squad
// that plays the tour's twenty-over internationals too says so, with their
// number.
void RequestNationalSquad(int32_t nationId, int32_t request, int32_t otherNationId, int32_t format,
                          int32_t twentyOverMatches = 0);

// Whether every scheduled match of a series has been booked.
bool SeriesAllPlayed(const CInternationalSeries& series);
// The news of a series' result, won or drawn, dated tomorrow: posted when
// the evening books a bilateral series' last match (delivered the next
// morning), or at the end of a tour whose series was cut short.
void PostSeriesResultNews(const CInternationalSeries& series);

// Gives the match titles and the news their series' nations and texts
// (called when the career code starts).
void InstallInternationalLookups();
