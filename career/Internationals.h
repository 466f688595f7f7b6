#pragma once
// International cricket in the career: the tours' daily steps, the yearly
// ranking tables and the squad requests to human national coaches. The
// records and their own operations are in world/International.h and
// world/Competition.h (group tournaments).
#include <cstdint>

struct CCompetition;
struct CDate;
struct CInternationalSeries;
struct CTour;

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
// The news of a series' result, won or drawn, to every user coach.
// - PostSeriesResultNews: dated tomorrow, for the day's processing to
//   deliver this morning: the end of a tour whose series was cut short.
// - DeliverSeriesResultNews: dated today and in the inboxes at once: the
//   evening books a bilateral series' last match after the date has turned,
//   so the result is news on the home page the morning after that match.
void PostSeriesResultNews(const CInternationalSeries& series);
void DeliverSeriesResultNews(const CInternationalSeries& series);

// A tour's pages. The tour whose series or triangular tournament has this
// id, null when none.
const CTour* FindSeriesTour(int32_t seriesId);
// Whether a twenty-over international (host v tourists, competition 509)
// on `date` is one of the one-day tour's: its fixtures carry no tour, so a
// tour holds those from its first day until the first day of the next
// one-day tour between the same two sides. A Test tour holds none.
bool IsTourTwentyOver(const CTour& tour, int32_t homeId, int32_t awayId, const CDate& date);
// The tour's twenty-over internationals in the fixture list.
int TourTwentyOverCount(const CTour& tour);
// Whether a series tour has an international still to play: a match of its
// series or one of its twenty-over internationals dated today or later, or
// one whose match is still live (under way, or finished today and not yet
// booked).
bool TourHasInternationalsLeft(const CTour& tour);

// Gives the match titles and the news their series' nations and texts
// (called when the career code starts).
void InstallInternationalLookups();
