#pragma once
// The cells the player tables share: the club page's squad, the national
// page's squad and pool, the player search's result, and the player page's
// figures. One block of counts reads the same wherever it is shown; each
// table places the cells at its own x positions under its own headings.
#include <cstdint>
#include <string>

struct CPlayer;
struct CPlayerStats;

namespace playertable {

// What is printed for an average that has no value, for best figures
// without a wicket and for a missing club or nation.
constexpr const char* NO_VALUE = "-";

// Balls as overs, "%d.%d": whole overs and the balls of the unfinished one
// ("2.1" for 13 balls, "2.0" for 12). A negative count (a damaged block)
// keeps its sign in front: "-2.1".
std::string Overs(int32_t balls);

// Best bowling, "%d-%d" of wickets and runs; "-" when there is no wicket,
// whatever the runs.
std::string BestFigures(int32_t wickets, int32_t runs);

// The highest score: "%d*" when he was not out, else "%d".
std::string HighScore(int32_t runs, uint8_t notOut);

// A derived value, "%1.2f", or "-" when it equals its marker
// (NO_BATTING_AVERAGE, NO_BOWLING_AVERAGE, NO_ECONOMY of world/Player.h).
std::string Average(float value, float marker);
std::string Average(double value, double marker);

// The figures of a statistics block a table can show.
enum StatColumn : int {
    STAT_MATCHES,
    STAT_INNINGS,
    STAT_NOT_OUTS,
    STAT_RUNS,
    STAT_HIGH_SCORE,
    STAT_BATTING_AVERAGE,
    STAT_HUNDREDS,
    STAT_FIFTIES,
    STAT_CATCHES,
    STAT_STUMPINGS,
    STAT_OVERS,
    STAT_MAIDENS,
    STAT_RUNS_CONCEDED,
    STAT_WICKETS,
    STAT_BOWLING_AVERAGE,
    STAT_BEST_INNINGS,
    STAT_BEST_MATCH,
    STAT_HAULS_FIRST,
    STAT_HAULS_SECOND,
    STAT_STRIKE_RATE,
    STAT_ECONOMY,
};

// The figure as printed: counts "%d", overs, best figures and the highest
// score as above, the four derived values "%1.2f" or "-".
std::string StatText(const CPlayerStats& s, StatColumn column);
// False for a derived value at its "no value" marker; true otherwise.
bool HasValue(const CPlayerStats& s, StatColumn column);

// The colour of a figure: a batting or bowling average that has a value
// stands out in yellow; every other figure, and "-", is white.
uint32_t StatColour(const CPlayerStats& s, StatColumn column);

// The name cell, "%s %s" of initials and surname.
std::string ShortName(const CPlayer& p);
// The name in full, "%s %s" of first name and surname.
std::string FullName(const CPlayer& p);
// His contract with a club: the April-season contract when the club is his
// April club, else the October one. The end as GetSeasonStartText gives it
// ("Apr 18 %d" or "Oct 18 %d", the seasons it still runs from this year),
// and the wage, "%d".
std::string ClubContractEnd(const CPlayer& p, int32_t clubId);
std::string ClubContractWage(const CPlayer& p, int32_t clubId);
// His fitness: "Out for %s" with the injury's duration while he is injured,
// else "%d per cent" of his condition, the fraction dropped.
std::string ConditionText(const CPlayer& p);
// The birth date, "%d.%d.%d" of day, month and year, or "%d.%d" of month
// and year when the day is not known (-1).
std::string BirthDate(const CPlayer& p);
// His role icon (GetPlayerRoleIcon) at (x, y).
void DrawRoleIcon(int32_t playerIndex, int x, int y);

} // namespace playertable
