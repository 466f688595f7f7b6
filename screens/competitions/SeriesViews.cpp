// The series screen's Schedule and Stats views: each match with its venue
// and small scorecard, and the series' player tables.
#include "screens/competitions/SeriesScreen.h"
#include "screens/competitions/StatTable.h"

#include "career/Series.h"
#include "engine/Match.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/SeriesState.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <iterator>
#include <string>
#include <utility>

namespace seriesviews {

using namespace statcells;
using screenkit::FieldText;
using screenkit::Printed;

constexpr uint32_t VENUE_YELLOW = 0xFFCDCD00u;
constexpr int ALL_OUT = 10;
// An ODI or T20 line names its top scorer from this score; a Test line
// from its fifty.
constexpr int LIMITED_OVERS_SCORER_FROM = 25;
constexpr int TEST_SCORER_FROM = 50;

// Both the title line and the scorecard of an entry start from here, so they stay level. Rows are
// 110 apart: row 0 starts at 170 and row 4, the last of five, at 610. The scorecard's lower line
// has to end before the next row begins.
int RowTop(int row) { return 170 + 110 * row; }

// ------------------------------------------------------------ the Stats layout

constexpr CStatColumn PLAYER = {240, "Player", ALIGN_LEFT, ALIGN_LEFT, PlayerName, WHITE, HAUL_NONE, 230};
// The cell text comes from SeriesStatMatchText, which finds the row's match among the finished
// ones. The tables of single innings use this column; the averages and totals show the team
// instead.
constexpr CStatColumn MATCH = {410, "Match", ALIGN_LEFT, ALIGN_LEFT, SeriesStatMatchText, WHITE, HAUL_NONE};
constexpr CStatColumn SCORE[] = {PLAYER, MATCH, {930, "Score", ALIGN_LEFT, ALIGN_LEFT, Runs, WHITE, HAUL_NONE}};
constexpr CStatColumn FIGURES[] = {PLAYER, MATCH,
                                   {930, "Figures", ALIGN_LEFT, ALIGN_LEFT, Figures, WHITE, HAUL_NONE}};
// Fours and sixes are printed by the same Runs cell as the score, so in these views the row's runs
// carry the count being ranked.
constexpr CStatColumn FOURS[] = {PLAYER, MATCH, {930, "4's", ALIGN_LEFT, ALIGN_LEFT, Runs, WHITE, HAUL_NONE}};
constexpr CStatColumn SIXES[] = {PLAYER, MATCH, {930, "6's", ALIGN_LEFT, ALIGN_LEFT, Runs, WHITE, HAUL_NONE}};
constexpr CStatColumn BOUNDARIES[] = {
    PLAYER, MATCH, statcolumns::BOUNDARY_FOURS, statcolumns::BOUNDARY_SIXES, statcolumns::BOUNDARY_TOTAL,
};
constexpr CStatColumn NAME = {240, "Name", ALIGN_LEFT, ALIGN_LEFT, PlayerName, WHITE, HAUL_NONE, 230};
constexpr CStatColumn TEAM = {440, "Team", ALIGN_LEFT, ALIGN_LEFT, TeamName, WHITE, HAUL_NONE};
constexpr auto BATTING = statcolumns::BattingColumns(NAME, TEAM);
constexpr auto BOWLING = statcolumns::BowlingColumns(NAME, TEAM, statcolumns::BEST_BOWLING);

// LAYOUT takes this array together with its std::size, so an added view is counted without a
// second edit. Averages and totals share their columns: BATTING serves both averages and most
// runs, BOWLING both averages and most wickets.
constexpr CStatViewColumns VIEWS[] = {
    StatView(PLAYERSTAT_HIGHEST_SCORE, "Highest Individual Scores", SCORE),
    StatView(PLAYERSTAT_BEST_BOWLING, "Best Bowling", FIGURES),
    StatView(PLAYERSTAT_MOST_FOURS, "Most fours in an innings", FOURS),
    StatView(PLAYERSTAT_MOST_SIXES, "Most sixes in an innings", SIXES),
    StatView(PLAYERSTAT_MOST_BOUNDARIES, "Most boundaries in an innings", BOUNDARIES),
    StatView(PLAYERSTAT_BATTING_AVERAGES, nullptr, BATTING),
    StatView(PLAYERSTAT_BOWLING_AVERAGES, nullptr, BOWLING),
    StatView(PLAYERSTAT_MOST_RUNS, nullptr, BATTING),
    StatView(PLAYERSTAT_MOST_WICKETS, nullptr, BOWLING),
};

// The line count is the same constant the scroll bar's range is based on; the two must agree, or
// the bar would stop short of the last rows or run past them.
constexpr CStatLayout LAYOUT = {
    230, 170,                              // the view's title
    195, false,                            // headings, no rule
    222, SERIES_STAT_LINES,
    212, -2, 983, 17,                      // bands
    220, 0,                                // role icon
    212, 220, 1009, 639, 230, 223, "No statistics available",
    VIEWS, std::size(VIEWS),
};

// ------------------------------------------------------------ scorecard lines

std::string Surname(int32_t playerIndex)
{
    // Player indexes count from 1, so 0 or a negative value skips the look-up and gives the
    // missing-name text, as does an index with no player behind it.
    const CPlayer* p = playerIndex >= 1 ? PlayerByIndex(playerIndex) : nullptr;
    return p ? FieldText(p->ms_surname) : std::string(screenkit::MISSING_NAME);
}

// "245" all out, "245/7" otherwise; "245/7d" declared when the line shows it.
std::string ScoreText(const CInnings& in, bool showDeclared)
{
    const int total = in.GetTotal();
    const int wickets = in.CountWickets();
    // Tested before the declaration, so an innings with ten wickets down shows its bare total even
    // if its state is declared.
    if (wickets >= ALL_OUT)
        return std::to_string(total);
    if (showDeclared && in.mi_state == INNINGS_DECLARED)
        return Printed("%d/%dd", total, wickets);
    return Printed("%d/%d", total, wickets);
}

std::string OversLineText(int balls)
{
    // Whole overs drop the decimal part: 120 balls give "20 overs", while 75 balls give 75 / 6 =
    // 12 and 75 % 6 = 3, printed as "12.3 overs". The digit after the point is balls, not tenths.
    return balls % 6 == 0 ? CountText(balls / 6, "over", "overs") : Printed("%d.%d overs", balls / 6, balls % 6);
}

const CBattingLine* TopScorer(const CInnings& in)
{
    // The stored value is a position in this innings' batting lines, not a player index. It is
    // range-checked before use, and a value outside the side yields null. The returned pointer
    // refers into the innings, so it must not outlive the match.
    const int32_t line = in.mi_topScorers[0];
    return IsSideIndex(line) ? &in.m_batting[line] : nullptr;
}

// The best bowler when he took a wicket.
const CBowlingLine* WicketTaker(const CInnings& in)
{
    const int32_t line = in.mi_bestBowlers[0];
    // The range check has to come first, because the second test already indexes m_bowling with
    // the same value.
    if (!IsSideIndex(line) || in.m_bowling[line].mi_wickets < 1)
        return nullptr;
    return &in.m_bowling[line];
}

std::string BatsmanRuns(const CBattingLine& b)
{
    // A not-out batsman gets a star, so 63 unbeaten prints as "63*".
    return Printed(b.mi_howOut == DISMISSAL_NOT_OUT ? "%d*" : "%d", b.GetRuns());
}

std::string BowlerFigures(const CBowlingLine& b) { return Printed("%d/%d", b.mi_wickets, b.mi_runs); }

// Where a player's icon, surname and figure stand on a line.
struct CPlayerCells {
    int iconX, nameX, figureX;
};

void DrawPlayerCells(const CPlayerCells& at, int y, int32_t icon, int32_t player, const std::string& figure)
{
    CFont* text = screenkit::TextFont();
    screenkit::DrawLoadedPicture(icon, at.iconX, y + 1);
    // The surname is fitted into the gap before the figure, less 5 as a margin: with a name at 570
    // and a figure at 700 it gets 125.
    DrawWidgetTextFitted(at.nameX, y, ALIGN_LEFT, WHITE, text, at.figureX - at.nameX - 5, Surname(player).c_str());
    DrawWidgetText(at.figureX, y, ALIGN_LEFT, WHITE, text, figure.c_str());
}

// An ODI or T20: a line per innings with its score, overs, top scorer from
// 25 and best bowler from one wicket.
void DrawLimitedOversLines(const CMatch& m, int y0)
{
    CFont* text = screenkit::TextFont();
    for (int k = 0; k < 2; ++k) {
        const int y = y0 + 32 + 25 * k;
        // The boxes are dimmed before the check for a started innings, so a line whose innings has
        // not begun still shows its empty frame.
        for (const auto& box : {std::pair{220, 388}, std::pair{390, 450}, std::pair{452, 540}, std::pair{540, 950}})
            DimWidgetRect(box.first, y - 2, box.second, y + 18);
        const CInnings& in = m.m_innings[k];
        if (!in.mb_started)
            continue;
        // The name follows the batting side of this innings, so the lines stand in batting order,
        // not home and away.
        DrawWidgetTextFitted(230, y, ALIGN_LEFT, WHITE, text, 155, m.GetSideName(in.mi_battingSide));
        DrawWidgetText(400, y, ALIGN_LEFT, WHITE, text, ScoreText(in, false).c_str());
        DrawWidgetText(460, y, ALIGN_LEFT, WHITE, text, OversLineText(in.mi_balls).c_str());
        // The null test guards the runs test. Below 25 the scorer's cells stay blank, and the
        // bowler's cells are decided separately.
        if (const CBattingLine* b = TopScorer(in); b && b->GetRuns() >= LIMITED_OVERS_SCORER_FROM)
            DrawPlayerCells({550, 570, 700}, y, GetPlayerRoleIcon(b->mi_player), b->mi_player, BatsmanRuns(*b));
        if (const CBowlingLine* b = WicketTaker(in))
            DrawPlayerCells({750, 770, 900}, y, GetPlayerRoleIconNoKeeper(b->mi_player), b->mi_player,
                            BowlerFigures(*b));
    }
}

// One innings of a Test line: its label, its score and its batsman from
// fifty, else its best bowler.
struct CTestCells {
    int labelX, scoreX;
    CPlayerCells player;
};

void DrawTestInnings(const CInnings& in, const char* label, const CTestCells& at, int y)
{
    CFont* text = screenkit::TextFont();
    DrawWidgetText(at.labelX, y, ALIGN_CENTRE, YELLOW, text, label);
    DrawWidgetText(at.scoreX, y, ALIGN_CENTRE, WHITE, text, ScoreText(in, true).c_str());
    // There is one set of player cells per innings, so scorer and bowler compete for it. A top
    // score of 49 falls through to the bowler, and with no wicket taken either the cells stay
    // empty.
    if (const CBattingLine* b = TopScorer(in); b && b->GetRuns() >= TEST_SCORER_FROM)
        DrawPlayerCells(at.player, y, GetPlayerRoleIcon(b->mi_player), b->mi_player, BatsmanRuns(*b));
    else if (const CBowlingLine* w = WicketTaker(in))
        DrawPlayerCells(at.player, y, GetPlayerRoleIconNoKeeper(w->mi_player), w->mi_player, BowlerFigures(*w));
}

// A Test: a line per side, its first innings and its second, each found by
// its batting side (after a follow-on the third innings is the second
// side's).
void DrawTestLines(const CMatch& m, int y0)
{
    // The second innings' cells are the first's moved right by 306 (355 to 661, 434 to 740), and
    // the dimmed boxes below are shifted by the same amount. Move all of them together.
    constexpr CTestCells FIRST = {355, 397, {434, 454, 584}};
    constexpr CTestCells SECOND = {661, 703, {740, 760, 890}};
    CFont* text = screenkit::TextFont();
    for (int k = 0; k < 2; ++k) {
        const int y = y0 + 30 + 25 * k;
        DimWidgetRect(220, y, 338, y + 20);
        for (const auto& box : {std::pair{340, 370}, std::pair{372, 422}, std::pair{424, 644}, std::pair{646, 676},
                                std::pair{678, 728}, std::pair{730, 950}})
            DimWidgetRect(box.first, y - 1, box.second, y + 19);
        // Innings 0 and 1 are taken as the first innings of the two sides, and each one's batting
        // side then names its line.
        const CInnings& first = m.m_innings[k];
        if (!first.mb_started)
            continue;
        const int32_t side = first.mi_battingSide;
        DrawWidgetTextFitted(230, y, ALIGN_LEFT, WHITE, text, 105, m.GetSideName(side));
        DrawTestInnings(first, "1st", FIRST, y);
        for (int slot = 2; slot < 4; ++slot) {
            const CInnings& second = m.m_innings[slot];
            if (second.mb_started && second.mi_battingSide == side) {
                DrawTestInnings(second, "2nd", SECOND, y);
                break;
            }
        }
    }
}

} // namespace seriesviews

CMatch* SeriesEntryMatch(size_t index)
{
    if (index >= g_seriesSchedule.size())
        return nullptr;
    switch (g_seriesSchedule[index].mi_state) {
    // The index plays no part here: a started entry gets the first live match, which relies on the
    // series having one match under way at a time.
    case SERIESMATCHSTATE_STARTED: return g_LiveMatches.empty() ? nullptr : g_LiveMatches.front().get();
    // Finished matches are paired with the schedule by position, so entry 2 needs its match at
    // position 2 of the finished list. The pointer is borrowed; the list keeps ownership.
    case SERIESMATCHSTATE_FINISHED: return index < g_FinishedMatches.size() ? g_FinishedMatches[index].get() : nullptr;
    default: return nullptr;
    }
}

void FormatSeriesMatchSummary(const CMatch* match, int row)
{
    using namespace seriesviews;
    // Entries not yet started arrive here as null, and their row then keeps just its title and
    // venue.
    if (!match)
        return;
    const CMatch& m = *match;
    const int y0 = RowTop(row);
    // The text may take 255 from 600, ending at 855, just short of the man of the match at 860.
    DrawWidgetTextFitted(600, y0, ALIGN_LEFT, YELLOW, screenkit::TextFont(), 255, m.GetSituationText());
    if (m.mi_status == MATCHSTATUS_FINISHED && m.mb_manOfMatchSet) {
        const CPlayer* p = m.mi_manOfMatch >= 1 ? PlayerByIndex(m.mi_manOfMatch) : nullptr;
        if (p)
            DrawWidgetTextFitted(860, y0, ALIGN_LEFT, WHITE, screenkit::SmallFont(), 155,
                                 Printed("MOM: %s %s", FieldText(p->ms_firstName).c_str(),
                                         FieldText(p->ms_surname).c_str())
                                     .c_str());
    }
    // Any type other than these two gets the Test layout, with room for four innings.
    if (m.mi_matchType == MATCHTYPE_ODI || m.mi_matchType == MATCHTYPE_20_OVERS)
        DrawLimitedOversLines(m, y0);
    else
        DrawTestLines(m, y0);
}

std::string SeriesStatMatchText(const CStatRow& row)
{
    // The position f is used for both lists, so the loop stops at the shorter. A match found at f
    // = 2 takes the title of schedule entry 2, followed by the row's venue.
    for (size_t f = 0; f < g_FinishedMatches.size() && f < g_seriesSchedule.size(); ++f) {
        if (g_FinishedMatches[f] && g_FinishedMatches[f]->mi_matchId == row.mi_matchId)
            return SeriesEntryTitle(f) + ", " + row.VenueText();
    }
    return screenkit::MISSING_NAME;
}

void SeriesScreen_DrawSchedule()
{
    using namespace seriesviews;
    CFont* text = screenkit::TextFont();
    // The widgets and row positions exist for SERIES_ROWS entries, so a longer schedule is cut off
    // here.
    for (size_t i = 0; i < g_seriesSchedule.size() && i < static_cast<size_t>(SERIES_ROWS); ++i) {
        const int y = RowTop(static_cast<int>(i));
        DrawWidgetText(230, y, ALIGN_LEFT, WHITE, text, SeriesEntryTitle(i).c_str());
        const CGround* ground = FindGround(g_seriesSchedule[i].mi_venue);
        const std::string venue = ground ? FieldText(ground->ms_name) + ", " + FieldText(ground->ms_address1)
                                         : std::string(screenkit::MISSING_NAME);
        // A width of 265 from 330 ends at 595, clear of the match situation that starts at 600 on
        // the same line.
        DrawWidgetTextFitted(330, y, ALIGN_LEFT, VENUE_YELLOW, text, 265, venue.c_str());
        FormatSeriesMatchSummary(SeriesEntryMatch(i), static_cast<int>(i));
    }
}

void SeriesScreen_DrawStats()
{
    // The first entry's kind decides for the whole table. The empty check must precede front(),
    // which is undefined on an empty vector; an empty schedule counts as not limited overs.
    const bool limitedOvers = !g_seriesSchedule.empty() && g_seriesSchedule.front().mi_kind != SERIESMATCH_TEST;
    DrawStatTable(seriesviews::LAYOUT, g_seriesStatChoice, g_seriesStatRows,
                  static_cast<size_t>(g_seriesStatList.First()), limitedOvers);
}

void SeriesScreen_BuildStatRows()
{
    // Starting from a fresh filter drops the sides of an earlier call, which would otherwise stay
    // in after a nation is changed.
    g_seriesStatsFilter = CIdListPair();
    // Sides are held from 0, with a negative value for none chosen, while the filter takes numbers
    // one higher: side 0 is added as 1.
    if (g_seriesHomeTeam >= 0)
        g_seriesStatsFilter.AddTeam(g_seriesHomeTeam + 1);
    if (g_seriesAwayTeam >= 0)
        g_seriesStatsFilter.AddTeam(g_seriesAwayTeam + 1);
    const int32_t category = StatViewCategory(g_seriesStatChoice);
    if (category != 0)
        BuildStatRows(g_seriesStatsFilter, g_seriesStatRows, category, 99);
    // This comes last because the bar's range is set from the new row count: 25 rows with 20 lines
    // shown give a range of 0 to 5.
    g_seriesStatList.SetRows(static_cast<int>(g_seriesStatRows.size()));
}
