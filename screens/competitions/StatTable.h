#pragma once
// The player statistics table: one drawer for the nine statistics views
// (best innings, best bowling, fours, sixes, boundaries, batting and
// bowling averages, most runs, most wickets), driven by a layout that each
// screen keeps as data. A layout gives where the table stands (headings,
// lines, bands, the note for an empty table) and, per view, its columns:
// x, heading, the text of a row's cell and its colour. The competition
// centre's Player Stats page and the competition summary's Player Stats
// view draw with it; another screen brings a layout of its own.
#include "career/StatRows.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The statistics views, as the screens store them.
enum PlayerStatView : int32_t {
    PLAYERSTAT_HIGHEST_SCORE = 8001,
    PLAYERSTAT_BEST_BOWLING = 8002,
    PLAYERSTAT_MOST_FOURS = 8003,
    PLAYERSTAT_MOST_SIXES = 8004,
    PLAYERSTAT_MOST_BOUNDARIES = 8005,
    PLAYERSTAT_BATTING_AVERAGES = 8007,
    PLAYERSTAT_BOWLING_AVERAGES = 8008,
    PLAYERSTAT_MOST_RUNS = 8009,
    PLAYERSTAT_MOST_WICKETS = 8010,
};

// The statistics category a view is built from (BuildStatRows); 0 for a
// value that is no view.
int32_t StatViewCategory(int32_t view);

// A cell's text for a row.
using StatCellText = std::string (*)(const CStatRow& row);

// Which of the two haul counters a column heads: its heading then follows
// the kind of match ("4w" and "5w" for limited overs, "5w" and "10w"
// otherwise).
enum StatHaulHeading : int8_t {
    HAUL_NONE = 0,
    HAUL_LOWER,
    HAUL_HIGHER,
};

struct CStatColumn {
    int x;
    const char* heading;  // null: none (a haul column's comes from `haul`)
    int headingAlign;     // ALIGN_LEFT or ALIGN_CENTRE
    int valueAlign;
    StatCellText text;
    uint32_t colour;
    StatHaulHeading haul;
    // Where the heading stands when it is not over the values (the series'
    // names sit a little right of their heading); -1: at x.
    int headingX = -1;
};

// One view's columns (after the role icon), and the title some layouts
// draw above the headings.
struct CStatViewColumns {
    int32_t view;
    const char* title; // null: none
    const CStatColumn* columns;
    size_t count;
};

// A view's entry of a layout, its column count taken from the array.
template <size_t N>
constexpr CStatViewColumns StatView(int32_t view, const char* title, const CStatColumn (&columns)[N])
{
    return {view, title, columns, N};
}
template <size_t N>
constexpr CStatViewColumns StatView(int32_t view, const char* title, const std::array<CStatColumn, N>& columns)
{
    return {view, title, columns.data(), N};
}

struct CStatLayout {
    int titleX, titleY;       // the view's title (when it has one)
    int headingY;
    bool headingRule;         // a white rule (213, 214)-(1009, 216) under the headings
    int firstLineY;           // line j at firstLineY + 20 j
    int lines;                // lines shown
    int bandLeft, bandTop, bandRight, bandBottom; // a line's band: x1, y + top, x2, y + bottom
    int iconX, iconDy;        // the role icon at (iconX, y + iconDy)
    int emptyX1, emptyY1, emptyX2, emptyY2; // the dimmed box of an empty table
    int emptyTextX, emptyTextY;
    const char* emptyText;
    const CStatViewColumns* views;
    size_t viewCount;
};

// The columns of a view in a layout, or null when the layout has none.
const CStatViewColumns* FindStatView(const CStatLayout& layout, int32_t view);

// The heading of a column: its own text, or the haul heading for the kind
// of match.
const char* StatColumnHeading(const CStatColumn& column, bool limitedOvers);

// The table of a view: title, headings and up to `layout.lines` rows
// starting with row `first`; the empty note when there are no rows.
// Nothing for a view the layout lacks.
void DrawStatTable(const CStatLayout& layout, int32_t view, const std::vector<CStatRow>& rows, size_t first,
                   bool limitedOvers);

// The cell texts the layouts use.
namespace statcells {
std::string PlayerName(const CStatRow& r);
std::string TeamName(const CStatRow& r);
std::string TeamShortName(const CStatRow& r);
std::string Match(const CStatRow& r);
std::string Venue(const CStatRow& r);
std::string Date(const CStatRow& r);
std::string Runs(const CStatRow& r);
std::string Figures(const CStatRow& r);
std::string Fours(const CStatRow& r);
std::string Sixes(const CStatRow& r);
std::string Matches(const CStatRow& r);
std::string Innings(const CStatRow& r);
std::string NotOuts(const CStatRow& r);
std::string AggregateRuns(const CStatRow& r);
std::string HighScore(const CStatRow& r);
std::string BattingAverage(const CStatRow& r);
std::string Hundreds(const CStatRow& r);
std::string Fifties(const CStatRow& r);
std::string Overs(const CStatRow& r);
std::string Maidens(const CStatRow& r);
std::string RunsConceded(const CStatRow& r);
std::string Wickets(const CStatRow& r);
std::string BestSlash(const CStatRow& r);
std::string BestDash(const CStatRow& r);
std::string BowlingAverage(const CStatRow& r);
std::string LowerHauls(const CStatRow& r);
std::string HigherHauls(const CStatRow& r);
} // namespace statcells

// The columns every layout places alike: the aggregates' centred figures
// and the boundaries' three counts.
namespace statcolumns {
inline constexpr CStatColumn MATCHES = {600, "M", ALIGN_CENTRE, ALIGN_CENTRE, statcells::Matches, WHITE, HAUL_NONE};
inline constexpr CStatColumn INNINGS = {650, "I", ALIGN_CENTRE, ALIGN_CENTRE, statcells::Innings, WHITE, HAUL_NONE};
inline constexpr CStatColumn NOT_OUTS = {700, "NO", ALIGN_CENTRE, ALIGN_CENTRE, statcells::NotOuts, WHITE, HAUL_NONE};
inline constexpr CStatColumn RUNS = {750, "Runs", ALIGN_CENTRE, ALIGN_CENTRE, statcells::AggregateRuns, WHITE,
                                     HAUL_NONE};
inline constexpr CStatColumn HIGH_SCORE = {800, "HS", ALIGN_CENTRE, ALIGN_CENTRE, statcells::HighScore, WHITE,
                                           HAUL_NONE};
inline constexpr CStatColumn BATTING_AVERAGE = {850, "Ave", ALIGN_CENTRE, ALIGN_CENTRE, statcells::BattingAverage,
                                                YELLOW, HAUL_NONE};
inline constexpr CStatColumn HUNDREDS = {900, "100", ALIGN_CENTRE, ALIGN_CENTRE, statcells::Hundreds, WHITE,
                                         HAUL_NONE};
inline constexpr CStatColumn FIFTIES = {950, "50", ALIGN_CENTRE, ALIGN_CENTRE, statcells::Fifties, WHITE, HAUL_NONE};
inline constexpr CStatColumn OVERS = {570, "O", ALIGN_CENTRE, ALIGN_CENTRE, statcells::Overs, WHITE, HAUL_NONE};
inline constexpr CStatColumn MAIDENS = {650, "M", ALIGN_CENTRE, ALIGN_CENTRE, statcells::Maidens, WHITE, HAUL_NONE};
inline constexpr CStatColumn RUNS_CONCEDED = {700, "R", ALIGN_CENTRE, ALIGN_CENTRE, statcells::RunsConceded, WHITE,
                                              HAUL_NONE};
inline constexpr CStatColumn WICKETS = {750, "W", ALIGN_CENTRE, ALIGN_CENTRE, statcells::Wickets, WHITE, HAUL_NONE};
// The same column at another place on the page.
constexpr CStatColumn MovedTo(CStatColumn column, int x)
{
    column.x = x;
    return column;
}
// Best bowling as wickets-runs; the competition centre writes it wickets/runs.
inline constexpr CStatColumn BEST_BOWLING = {800, "BB", ALIGN_CENTRE, ALIGN_CENTRE, statcells::BestDash, WHITE,
                                             HAUL_NONE};
inline constexpr CStatColumn BEST_BOWLING_SLASHED = {800, "BB", ALIGN_CENTRE, ALIGN_CENTRE, statcells::BestSlash,
                                                     WHITE, HAUL_NONE};
inline constexpr CStatColumn BOWLING_AVERAGE = {850, "Ave", ALIGN_CENTRE, ALIGN_CENTRE, statcells::BowlingAverage,
                                                YELLOW, HAUL_NONE};
inline constexpr CStatColumn LOWER_HAULS = {900, nullptr, ALIGN_CENTRE, ALIGN_CENTRE, statcells::LowerHauls, WHITE,
                                            HAUL_LOWER};
inline constexpr CStatColumn HIGHER_HAULS = {950, nullptr, ALIGN_CENTRE, ALIGN_CENTRE, statcells::HigherHauls, WHITE,
                                             HAUL_HIGHER};
// A boundaries row: the fours, the sixes and the total, left-aligned under
// centred headings.
inline constexpr CStatColumn BOUNDARY_FOURS = {850, "4's", ALIGN_CENTRE, ALIGN_LEFT, statcells::Fours, WHITE,
                                               HAUL_NONE};
inline constexpr CStatColumn BOUNDARY_SIXES = {900, "6's", ALIGN_CENTRE, ALIGN_LEFT, statcells::Sixes, WHITE,
                                               HAUL_NONE};
inline constexpr CStatColumn BOUNDARY_TOTAL = {950, "Total", ALIGN_CENTRE, ALIGN_LEFT, statcells::Runs, WHITE,
                                               HAUL_NONE};

// Which of the hundreds and fifties comes first, left to right.
enum class MilestoneOrder { HUNDREDS_FIRST, FIFTIES_FIRST };

// A batting averages table: the player's and the side's columns, then the
// matches to the average, then the hundreds and the fifties.
constexpr std::array<CStatColumn, 10> BattingColumns(const CStatColumn& name, const CStatColumn& team,
                                                     MilestoneOrder order = MilestoneOrder::HUNDREDS_FIRST)
{
    const bool hundredsFirst = order == MilestoneOrder::HUNDREDS_FIRST;
    return {name,
            team,
            MATCHES,
            INNINGS,
            NOT_OUTS,
            RUNS,
            HIGH_SCORE,
            BATTING_AVERAGE,
            hundredsFirst ? HUNDREDS : MovedTo(FIFTIES, HUNDREDS.x),
            hundredsFirst ? FIFTIES : MovedTo(HUNDREDS, FIFTIES.x)};
}

// A bowling averages table: the player's and the side's columns, then the
// overs to the wickets, the best bowling as the page writes it, the
// average and the two haul counts.
constexpr std::array<CStatColumn, 10> BowlingColumns(const CStatColumn& name, const CStatColumn& team,
                                                     const CStatColumn& best)
{
    return {name, team, OVERS, MAIDENS, RUNS_CONCEDED, WICKETS, best, BOWLING_AVERAGE, LOWER_HAULS, HIGHER_HAULS};
}
} // namespace statcolumns

