// The player statistics table's drawer and its cell texts.
#include "screens/competitions/StatTable.h"

#include "career/ListTexts.h"
#include "career/MatchList.h"
#include "engine/Match.h"
#include "screens/shared/PlayerTable.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"

#include <algorithm>
#include <string>
#include <vector>

// Draws a table of player statistics from a layout held as data, and supplies the functions that
// turn a row into cell text. DrawStatTable finds the view's columns in the layout, draws title and
// headings, then walks the page's rows, calling each column's text function for the value.
// Left-aligned values are shortened to the room before the next column, so the widths of centred
// neighbours are measured before the first line is drawn. The category lookup stands apart from
// the drawing.
int32_t StatViewCategory(int32_t view)
{
    // The mapping is spelled out view by view, so neither set of constants relies on the other's
    // numbering. The view numbers skip 8006, which falls to the default like any unknown value.
    switch (view) {
    case PLAYERSTAT_HIGHEST_SCORE: return STATS_HIGHEST_SCORE;
    case PLAYERSTAT_BEST_BOWLING: return STATS_BEST_BOWLING;
    case PLAYERSTAT_MOST_FOURS: return STATS_MOST_FOURS;
    case PLAYERSTAT_MOST_SIXES: return STATS_MOST_SIXES;
    case PLAYERSTAT_MOST_BOUNDARIES: return STATS_MOST_BOUNDARIES;
    case PLAYERSTAT_BATTING_AVERAGES: return STATS_BATTING_AVERAGES;
    case PLAYERSTAT_BOWLING_AVERAGES: return STATS_BOWLING_AVERAGES;
    case PLAYERSTAT_MOST_RUNS: return STATS_MOST_RUNS;
    case PLAYERSTAT_MOST_WICKETS: return STATS_MOST_WICKETS;
    default: return 0;
    }
}

const CStatViewColumns* FindStatView(const CStatLayout& layout, int32_t view)
{
    // The first entry with a matching view wins, so a duplicate further on is never reached. The
    // result points into the layout's own array and is valid only as long as that array.
    for (size_t v = 0; v < layout.viewCount; ++v)
        if (layout.views[v].view == view)
            return &layout.views[v];
    return nullptr;
}

const char* StatColumnHeading(const CStatColumn& column, bool limitedOvers)
{
    // A haul column ignores its own heading text. "5w" is the higher haul in limited overs but the
    // lower one otherwise, so the heading can't be told from the counter alone.
    switch (column.haul) {
    case HAUL_LOWER: return limitedOvers ? "4w" : "5w";
    case HAUL_HIGHER: return limitedOvers ? "5w" : "10w";
    default: return column.heading;
    }
}

namespace {

constexpr int CELL_GAP = 8;

// The room a left-aligned value has: up to the next column, or to the
// table's right edge. A centred next column reaches back half its widest
// value shown (`reach`).
int CellWidth(const CStatViewColumns& columns, size_t c, int reach)
{
    const int x = columns.columns[c].x;
    // The last column has no neighbour: it runs to 1009, the right end of the heading rule, with
    // no gap taken off. At x 950 that leaves 59.
    if (c + 1 >= columns.count)
        return 1009 - x;
    const CStatColumn& next = columns.columns[c + 1];
    // With x 400, a centred neighbour at 600 and a reach of 12, the room is 600 - 400 - 12 - 8 =
    // 180. A left-aligned neighbour starts at its own x, so only the gap comes off.
    return next.x - x - (next.valueAlign == ALIGN_CENTRE ? reach : 0) - CELL_GAP;
}

// How far left of its x a centred column's values reach on the shown lines
// (its heading stands on the heading row, above them): half the widest.
int CentredReach(const CStatColumn& column, const std::vector<CStatRow>& rows, size_t first, int lines, CFont* text)
{
    int widest = 0;
    // Stops at the page's end or the last row, whichever comes first. With `first` past the rows
    // nothing is measured and the reach is 0.
    for (int line = 0; line < lines && first + static_cast<size_t>(line) < rows.size(); ++line)
        widest = std::max(widest, MeasureWidgetText(text, column.text(rows[first + static_cast<size_t>(line)]).c_str()));
    // Rounded up, so an odd width is not cut short: 25 gives 13.
    return (widest + 1) / 2;
}

} // namespace

void DrawStatTable(const CStatLayout& layout, int32_t view, const std::vector<CStatRow>& rows, size_t first,
                   bool limitedOvers)
{
    const CStatViewColumns* columns = FindStatView(layout, view);
    if (!columns)
        return;
    CFont* heading = screenkit::HeadingFont();
    CFont* text = screenkit::TextFont();
    if (columns->title)
        DrawWidgetText(layout.titleX, layout.titleY, ALIGN_LEFT, YELLOW, heading, columns->title);
    if (layout.headingRule)
        FillWidgetRect(213, 214, 1009, 216, WHITE);
    for (size_t c = 0; c < columns->count; ++c) {
        const CStatColumn& column = columns->columns[c];
        // A column with a null heading and no haul gets no heading at all.
        if (const char* title = StatColumnHeading(column, limitedOvers))
            DrawWidgetText(column.headingX >= 0 ? column.headingX : column.x, layout.headingY, column.headingAlign,
                           YELLOW, heading, title);
    }
    // Tested after the headings, so an empty table still shows them. The test is on the whole
    // list: a `first` beyond a filled list draws neither lines nor note.
    if (rows.empty()) {
        DimWidgetRect(layout.emptyX1, layout.emptyY1, layout.emptyX2, layout.emptyY2);
        DrawWidgetText(layout.emptyTextX, layout.emptyTextY, ALIGN_LEFT, WHITE, text, layout.emptyText);
        return;
    }
    // Each left-aligned column's room up to the next: a centred next column
    // takes only what its texts on this page need.
    std::vector<int> reach(columns->count, 0);
    // Written as c + 1 < count because count - 1 would wrap round for an unsigned count of zero.
    // The last column keeps its reach of 0, which CellWidth doesn't read.
    for (size_t c = 0; c + 1 < columns->count; ++c) {
        const CStatColumn& next = columns->columns[c + 1];
        if (columns->columns[c].valueAlign == ALIGN_LEFT && next.valueAlign == ALIGN_CENTRE)
            reach[c] = CentredReach(next, rows, first, layout.lines, text);
    }
    for (int line = 0; line < layout.lines; ++line) {
        const size_t r = first + static_cast<size_t>(line);
        // A short last page ends here, without bands for the missing lines: 25 rows from row 20
        // give five lines.
        if (r >= rows.size())
            break;
        const CStatRow& row = rows[r];
        const int y = layout.firstLineY + 20 * line;
        DimWidgetRect(layout.bandLeft, y + layout.bandTop, layout.bandRight, y + layout.bandBottom);
        if (row.mi_playerId >= 0)
            playertable::DrawRoleIcon(row.mi_playerId, layout.iconX, y + layout.iconDy);
        for (size_t c = 0; c < columns->count; ++c) {
            const CStatColumn& column = columns->columns[c];
            const std::string value = column.text(row);
            // A column's colour marks its figures; "-", no figure, is plain.
            const uint32_t colour = value == "-" ? WHITE : column.colour;
            // The column is recognised by the address of its text function. When no match is
            // found, the value goes to the plain fitted branch below.
            const CMatch* match = column.text == statcells::Match && row.mi_matchId >= 0
                                      ? FindFinishedMatch(row.mi_matchId)
                                      : nullptr;
            // The side's name is fitted from the team id, not from the cell text, which here only
            // decides the colour. A negative id falls through to fitting the text itself.
            if (column.valueAlign == ALIGN_LEFT && column.text == statcells::TeamName && row.mi_teamId >= 0)
                DrawWidgetText(column.x, y, ALIGN_LEFT, colour, text,
                               screenkit::FitSideName(text, row.mi_teamId, CellWidth(*columns, c, reach[c])).c_str());
            else if (column.valueAlign == ALIGN_LEFT && match)
                // "Home v Away": whole when it fits, else the sides' short
                // names one at a time, as the team totals give it.
                DrawWidgetText(column.x, y, ALIGN_LEFT, colour, text,
                               screenkit::FitNamingLine(text, value,
                                                        {screenkit::SideNames(match->mi_homeId),
                                                         screenkit::SideNames(match->mi_awayId)},
                                                        CellWidth(*columns, c, reach[c]))
                                   .c_str());
            else if (column.valueAlign == ALIGN_LEFT)
                DrawWidgetTextFitted(column.x, y, ALIGN_LEFT, colour, text, CellWidth(*columns, c, reach[c]),
                                     value.c_str());
            else
                DrawWidgetText(column.x, y, column.valueAlign, colour, text, value.c_str());
        }
    }
}

namespace statcells {

std::string PlayerName(const CStatRow& r) { return r.PlayerNameText(); }
// DrawStatTable compares against this function and Match by address, so a column using a wrapper
// around either would lose its special fitting.
std::string TeamName(const CStatRow& r) { return r.TeamNameText(); }
std::string TeamShortName(const CStatRow& r) { return GetTeamShortName(r.mi_teamId); }
std::string Match(const CStatRow& r) { return r.MatchText(); }
std::string Venue(const CStatRow& r) { return r.VenueText(); }
std::string Date(const CStatRow& r) { return r.DateText(); }
std::string Runs(const CStatRow& r) { return r.RunsText(); }
std::string Figures(const CStatRow& r) { return r.FiguresText(); }
// A boundaries row holds the fours beside the boundaries.
std::string Fours(const CStatRow& r) { return std::to_string(r.mi_second); }
// Here the row's value is all boundaries and its second figure the fours: 30 with 18 fours gives
// 12 sixes. In other views the same fields hold runs or wickets.
std::string Sixes(const CStatRow& r) { return std::to_string(r.mi_value - r.mi_second); }
std::string Matches(const CStatRow& r) { return std::to_string(r.mi_matches); }
std::string Innings(const CStatRow& r) { return std::to_string(r.mi_innings); }
std::string NotOuts(const CStatRow& r) { return std::to_string(r.mi_notOuts); }
std::string AggregateRuns(const CStatRow& r) { return std::to_string(r.mi_value); }
std::string HighScore(const CStatRow& r)
{
    // A not-out best carries an asterisk, as in "104*".
    return std::to_string(r.mi_highScore) + (r.mb_highScoreNotOut ? "*" : "");
}
std::string BattingAverage(const CStatRow& r) { return r.BattingAverageText(); }
std::string Hundreds(const CStatRow& r) { return std::to_string(r.mi_hundreds); }
std::string Fifties(const CStatRow& r) { return std::to_string(r.mi_fifties); }
// The digit after the point counts balls, not tenths: 125 balls read "20.5".
std::string Overs(const CStatRow& r) { return screenkit::Printed("%d.%d", r.mi_balls / 6, r.mi_balls % 6); }
std::string Maidens(const CStatRow& r) { return std::to_string(r.mi_maidens); }
std::string RunsConceded(const CStatRow& r) { return std::to_string(r.mi_runsConceded); }
std::string Wickets(const CStatRow& r) { return std::to_string(r.mi_second); }
std::string BestSlash(const CStatRow& r) { return screenkit::Printed("%d/%d", r.mi_bestWickets, r.mi_bestRuns); }
std::string BestDash(const CStatRow& r) { return screenkit::Printed("%d-%d", r.mi_bestWickets, r.mi_bestRuns); }
std::string BowlingAverage(const CStatRow& r) { return r.BowlingAverageText(); }
std::string LowerHauls(const CStatRow& r) { return std::to_string(r.mi_lowerHauls); }
std::string HigherHauls(const CStatRow& r) { return std::to_string(r.mi_higherHauls); }

} // namespace statcells
