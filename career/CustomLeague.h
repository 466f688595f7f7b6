#pragma once
// The custom league: a league of up to 32 chosen clubs played outside the
// career, one whole match per Continue, with its table and its results.
//
// The league is an ordinary competition record that joins g_Competitions
// while the mode runs (id 3 when no competition holds it, else the lowest
// free domestic id), so the match creation, the engine's format and playing
// conditions and the result booking all find it: twenty-over matches of
// class 2, 3 points a win, 1 a draw, a single round robin. Its start empties
// the fixtures and both match lists: the mode plays g_Fixtures from index 0
// and always the first live match.
//
// No SDL: the custom league screen and careertool's "league" drive it.
#include "career/MatchList.h"

#include <cstdint>
#include <vector>

struct CCompetition;

constexpr int CUSTOM_LEAGUE_MAX_CLUBS = 32;
constexpr int32_t CUSTOM_LEAGUE_PREFERRED_ID = 3;
constexpr int32_t CUSTOM_LEAGUE_OVERS = 20;
constexpr int32_t CUSTOM_LEAGUE_CLASS = 2;
constexpr int32_t CUSTOM_LEAGUE_WIN_POINTS = 3;
constexpr int32_t CUSTOM_LEAGUE_DRAW_POINTS = 1;
constexpr const char* CUSTOM_LEAGUE_NAME = "Custom League";
constexpr const char* CUSTOM_LEAGUE_SHORT_NAME = "CL";

// The league record's id while a league runs, 0 before the first start.
extern int32_t g_customLeagueId;
// Index in g_Fixtures of the next fixture to play.
extern int32_t g_customLeagueNext;
// The league's matches in the order Continue plays them, earliest first
// (the finished matches, then the fixtures still to come), and the filter
// they are collected with.
extern std::vector<CMatchListRow> g_customLeagueRows;
extern CMatchFilter g_customLeagueFilter;

// The league record in g_Competitions, or null when no league was started
// (or its record is gone).
CCompetition* CustomLeague();

// A new league of these clubs, in this order (at most 32 are taken): every
// fixture and live or finished match of the world goes, an earlier league's
// record with them; the record is filled (name, short name, league format,
// 20 overs of class 2, the points, two round dates per club) and started
// (season, shuffled order, round-robin fixtures, one table row per club),
// its fixtures put in date order; the next index becomes 0 and the rows
// are rebuilt. Fewer than two clubs make no fixture.
void StartCustomLeague(const std::vector<int32_t>& clubIds);

// Continue: the next fixture played to its end. The 2D view's tables are
// made (once a run); with a fixture left, the calendar's month index
// follows its month, every climate's forecast moves on a day, the match is
// made from the fixture and played whole by the computer (a close of play
// goes on at once), its result booked by the league, the match moved to
// the finished list, the next index on by one and the rows rebuilt. False,
// with nothing else changed, when every fixture has been played (or the
// match could not be made: a problem line says why).
bool PlayNextCustomLeagueMatch();

// g_customLeagueRows rebuilt from the world's matches and fixtures of the
// league (empty without a league).
void RebuildCustomLeagueRows();
