#pragma once
// What today's fixtures and today's scoreboard share: the user nation they
// filter by, which of the day's fixtures and matches a filter lets through,
// the filter's rows and captions, the competitions' headings and the names
// of the sides.
//
// Filter codes (the drop-down's row ids): 0 all games; -1 international
// games; 1 to 10 a nation, by the country of the ground; 99 local and
// international, by the user nation.
#include "screens/shared/NameFit.h"

#include <cstdint>
#include <string>

class CDropDown;
class CFont;
class CInnings;
class CMatch;
struct CFixture;

constexpr int32_t TODAYS_FILTER_ALL = 0;
constexpr int32_t TODAYS_FILTER_INTERNATIONAL = -1;
constexpr int32_t TODAYS_FILTER_LOCAL = 99;
// The user nation when the served coach has no side: it matches no nation.
constexpr int32_t TODAYS_NO_NATION = 99;

// The country of the served coach's club when he has one, else his
// national side when he has one, else TODAYS_NO_NATION.
int32_t TodaysUserNation();

// The international competitions of the fixture rule: the two ranking
// competitions, the group tournaments and the series (600 up).
bool TodaysIsInternational(int32_t competitionId);
// The tour matches against a state side (3-day, 1-day, 4-day).
bool TodaysIsTourMatch(int32_t competitionId);

// The rule for the fixtures starting today, which the scoreboard applies to
// its matches too: code 0 every one, -1 the internationals, 1 to 10 the
// country of the ground, 99 the internationals, a tour match whose home
// club is of the user nation or whose touring nation is human-managed, any
// other whose competition's first listed team is of the user nation; and
// for 99 also a competition whose first quarter-final, semi-final or final
// slot holds a team of the user nation.
bool TodaysFixturePasses(const CFixture& fixture, int32_t code);
bool TodaysMatchPassesFixtureRule(const CMatch& match, int32_t code);
// The rule for the matches in progress from earlier days: -1 without the
// group tournaments; 99 without the knockout slots, a tour match by the
// home club's country for a coach with a club and by the touring side for
// a coach with only a national side, and the group tournaments by their
// first listed team.
bool TodaysInProgressPasses(const CMatch& match, int32_t code);

// The filter's rows: "All Games", "International Games", the first ten
// countries (ids 1 to 10), "Local & Int".
void AddTodaysFilterRows(CDropDown& dropDown);
// The caption after a row is chosen: "All games", "Local & Int",
// `international` for -1, else the country's name.
std::string TodaysFilterCaption(int32_t code, const char* international);

// A side of a fixture or match of the competition: both clubs below 500,
// both national sides for the internationals, else the home club and the
// away national side. Its name ("-" when missing) and whether a human
// manages it.
bool TodaysSideIsNation(int32_t competitionId, bool home);
const char* TodaysSideName(int32_t competitionId, int32_t sideId, bool home);
bool TodaysSideIsHuman(int32_t competitionId, int32_t sideId, bool home);
// Its name and its short name, the forms a page fits it by.
screenkit::CNameForms TodaysSideNames(int32_t competitionId, int32_t sideId, bool home);
// A match's side named as the page chose: whole or short.
std::string TodaysSideNameIn(const CMatch& match, int32_t sideId, bool shortNames);

// The innings' top scorer and best bowler beside its score, when they did
// something worth the mention (more than 30 runs; more than one wicket),
// each fitted by the pages' rule to its column [x, right): the top scorer
// from scorerX, the bowler from bowlerX.
struct CStarColumns {
    int scorerX = 0;
    int scorerRight = 0;
    int bowlerX = 0;
    int bowlerRight = 0;
};
void TodaysDrawInningsStars(const CMatch& match, const CInnings& innings, int y, const CStarColumns& columns,
                            uint32_t colour, CFont* font);

// A competition's heading: its name below 500, the tour matches by their
// length, 509 "International Twenty Overs", the group tournaments by name,
// a series by its next match's title ("-" when the series is not in its
// table). On the scoreboard (scoreboard true) the ranking competitions and
// 550 to 599 have no heading ("").
std::string TodaysHeading(int32_t competitionId, bool scoreboard);

// Today's weather at the ground as its small icon at (x, y): the first day
// of its climate's forecast; nothing without the ground, its climate or a
// forecast.
void TodaysDrawWeatherIcon(int32_t groundId, int x, int y);

// A match's own weather at its ground as its small icon at (x, y): the
// wettest of the climate's icons while rain has stopped play, else the
// day's weather the match is played in (not the region's forecast, which
// may read sunny beside "Rain stopped play"); nothing without the ground.
void TodaysDrawMatchWeatherIcon(const CMatch& match, int x, int y);
