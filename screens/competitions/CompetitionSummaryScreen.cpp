// The competition summary: a bilateral series or a triangular tournament
// in three views. Every record is looked up by the shown id when it is
// needed; an id that names no series shows "-" and empty views, and a
// triangular record that is gone shows no table.
#include "screens/competitions/CompetitionSummaryScreen.h"
#include "screens/competitions/StatTable.h"

#include "career/InternationalResults.h"
#include "career/Internationals.h"
#include "career/ScreenIds.h"
#include "career/ShellHooks.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Panel.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TitleBar.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/International.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

// Runs the summary screen of one series or triangular tournament, with an overview, a schedule and
// player statistics. Entering collects the match and statistic rows, creates the widgets, works
// out the kind of competition and ends in CompetitionSummaryScreen_SetView, which places the row
// click areas for the current view. Input goes first to that view's handler and then to the three
// view buttons, while drawing prints the view and puts the panel on top. The three views share one
// set of click areas, so a change of view or of the statistic rows has to be followed by SetView.
// The chosen view and statistic are globals that entering does not reset, so they last from one
// visit to the next.
int32_t g_summaryView = SUMMARYVIEW_OVERVIEW;
int32_t g_summaryStatChoice = PLAYERSTAT_HIGHEST_SCORE;
// Set on entry by KindOf. Triangular() reads it, so it must be right before any tournament lookup.
int32_t g_summaryKind = SUMMARY_TEST_SERIES;
CMatchFilter g_summaryMatchFilter;
CIdListPair g_summaryStatFilter;
std::vector<CMatchListRow> g_summaryMatchRows;
std::vector<CStatRow> g_summaryStatRows;
// The bar is wanted from one row more than fits, and a page is SUMMARY_SCHEDULE_LINES rows.
CScrolledList g_summaryList(SUMMARY_SCHEDULE_LINES + 1, SUMMARY_SCHEDULE_LINES);

// Holds pointers to the widgets below as well, so it has to be emptied before they are deleted.
CPanel g_summaryPanel;
CTitleBar* g_summaryTitleBar = nullptr;
CButton* g_summaryButtons[SUMMARYBUTTON_COUNT] = {};
CDropDown* g_summaryStatList = nullptr;
CScrollBar* g_summaryScrollBar = nullptr;
// One pool of click areas for all three views; SetView hides them all and then places those the
// view needs.
CHotSpot* g_summaryRows[SUMMARY_ROWS] = {};

// The screen's own parts, in a namespace of their own: the competition
// screens are compiled together in batches.
namespace competitionsummary {

using namespace statcells;
using screenkit::Clicked;

constexpr int STAT_LINES = 20;
// The most standings lines the overview draws or opens.
constexpr int TABLE_LINES = 12;

struct CButtonInfo {
    int x;
    const char* caption;
    const char* hint;
};
// The order is that of VIEWS_BY_BUTTON in the input handler; the two must be changed together.
constexpr CButtonInfo BUTTONS[SUMMARYBUTTON_COUNT] = {
    {220, "Overview", "View series overview"},
    {471, "Schedule", "View series schedule"},
    {722, "Player Stats", "View series player statistics"},
};

struct CChoiceRow {
    const char* text;
    // Plus 8000 this is the view id kept in g_summaryStatChoice.
    int32_t id;
};
// The rows are not in id order: "Most runs" (9) comes before "Bowling averages" (8). A choice must
// therefore be read by its id, with the index serving for the caption alone.
constexpr CChoiceRow STAT_CHOICES[] = {
    {"Highest Batting Score", 1}, {"Best Bowling", 2},      {"Most fours in an innings", 3},
    {"Most sixes in an innings", 4}, {"Most boundaries in an innings", 5}, {"Batting averages", 7},
    {"Most runs", 9},             {"Bowling averages", 8},   {"Most wickets", 10},
};

// ------------------------------------------------------------ the Player Stats layout

constexpr CStatColumn SCORE[] = {
    {230, "Player", ALIGN_LEFT, ALIGN_LEFT, PlayerName, WHITE, HAUL_NONE},
    {370, "Match", ALIGN_LEFT, ALIGN_LEFT, Venue, WHITE, HAUL_NONE},
    {780, "Date", ALIGN_LEFT, ALIGN_LEFT, Date, WHITE, HAUL_NONE},
    {930, "Score", ALIGN_LEFT, ALIGN_LEFT, Runs, WHITE, HAUL_NONE},
};
// The first three columns come from SCORE, here and in the two tables below; the last one alone
// differs.
constexpr CStatColumn FIGURES[] = {
    SCORE[0], SCORE[1], SCORE[2], {930, "Figures", ALIGN_LEFT, ALIGN_LEFT, Figures, WHITE, HAUL_NONE},
};
constexpr CStatColumn FOURS[] = {
    SCORE[0], SCORE[1], SCORE[2], {930, "4's", ALIGN_LEFT, ALIGN_LEFT, Runs, WHITE, HAUL_NONE},
};
constexpr CStatColumn SIXES[] = {
    SCORE[0], SCORE[1], SCORE[2], {930, "6's", ALIGN_LEFT, ALIGN_LEFT, Runs, WHITE, HAUL_NONE},
};
// The date moves left from 780 to 710 to make room for the three boundary counts.
constexpr CStatColumn BOUNDARIES[] = {
    SCORE[0], SCORE[1],
    {710, "Date", ALIGN_LEFT, ALIGN_LEFT, Date, WHITE, HAUL_NONE},
    statcolumns::BOUNDARY_FOURS,
    statcolumns::BOUNDARY_SIXES,
    statcolumns::BOUNDARY_TOTAL,
};
// The averages have columns of their own for name and team, as the other tables of this screen
// show no team.
constexpr CStatColumn NAME = {230, "Name", ALIGN_LEFT, ALIGN_LEFT, PlayerName, WHITE, HAUL_NONE};
constexpr CStatColumn TEAM = {440, "Team", ALIGN_LEFT, ALIGN_LEFT, TeamShortName, WHITE, HAUL_NONE};
// Here the fifties come before the hundreds.
constexpr auto BATTING = statcolumns::BattingColumns(NAME, TEAM, statcolumns::MilestoneOrder::FIFTIES_FIRST);
constexpr auto BOWLING = statcolumns::BowlingColumns(NAME, TEAM, statcolumns::BEST_BOWLING);

// Unlike the competition centre's page, this one draws a title for the view, at the place LAYOUT
// gives first.
constexpr CStatViewColumns VIEWS[] = {
    StatView(PLAYERSTAT_HIGHEST_SCORE, "Highest Individual Scores", SCORE),
    StatView(PLAYERSTAT_BEST_BOWLING, "Best Bowling", FIGURES),
    StatView(PLAYERSTAT_MOST_FOURS, "Most fours in an innings", FOURS),
    StatView(PLAYERSTAT_MOST_SIXES, "Most sixes in an innings", SIXES),
    StatView(PLAYERSTAT_MOST_BOUNDARIES, "Most boundaries in an innings", BOUNDARIES),
    StatView(PLAYERSTAT_BATTING_AVERAGES, "Batting averages", BATTING),
    StatView(PLAYERSTAT_BOWLING_AVERAGES, "Bowling averages", BOWLING),
    StatView(PLAYERSTAT_MOST_RUNS, "Most runs", BATTING),
    StatView(PLAYERSTAT_MOST_WICKETS, "Most wickets", BOWLING),
};

// Bands start 2 above the text, so the first one is at 218, where SetView puts the first click
// area.
constexpr CStatLayout LAYOUT = {
    230, 170,                              // the view's title
    200, false,                            // headings, no rule
    220, STAT_LINES,
    209, -2, 1017, 17,                     // bands
    210, 0,                                // role icon
    209, 218, 1017, 242, 230, 220, "No player statistics are available to display.",
    VIEWS, std::size(VIEWS),
};

// ------------------------------------------------------------ records

int32_t ShownId() { return g_targetTournamentId; }

// Looked up again on each call, so no pointer is kept between frames. It is null when the id names
// no series, and callers test for that.
const CInternationalSeries* Series() { return FindInternationalSeries(ShownId()); }

// Null while a series is shown, whatever the id would find. The pointer is to the stored record
// and not const, because entering the screen sorts its table.
CTriangularTournament* Triangular()
{
    return g_summaryKind == SUMMARY_TRIANGULAR ? FindTriangularTournament(ShownId()) : nullptr;
}

// The tournament as its Overview shows it: the table with today's finished
// matches counted and sorted; none when a series is shown.
std::optional<CTriangularTournament> ShownTriangular()
{
    // The result is held by value, so callers can use its rows without keeping a pointer to the
    // stored tournament.
    if (const CTriangularTournament* t = Triangular())
        return TriangularWithTodaysResults(*t);
    return std::nullopt;
}

// Odd ids are Test series: 7 is one without any lookup. For an even id the series record decides,
// by whether it carries a triangular id; an even id that finds no series counts as a one-day
// series.
int32_t KindOf(int32_t id)
{
    if (id % 2 != 0)
        return SUMMARY_TEST_SERIES;
    const CInternationalSeries* series = FindInternationalSeries(id);
    return series && series->mi_triangularId > 0 ? SUMMARY_TRIANGULAR : SUMMARY_ONE_DAY_SERIES;
}

// The tournament's rows its Overview shows and opens.
int TableLines(const CTriangularTournament& t)
{
    // The smallest of the three sizes keeps an index below this count valid in mv_table. Three
    // teams with a table of three rows give 3.
    const size_t lines = std::min({t.mv_teams.size(), t.mv_table.size(), static_cast<size_t>(TABLE_LINES)});
    return static_cast<int>(lines);
}

// The statistics do not scroll, so line i is row i and anything past the twentieth is neither
// drawn nor opened.
int StatLines() { return static_cast<int>(std::min(g_summaryStatRows.size(), static_cast<size_t>(STAT_LINES))); }

// ------------------------------------------------------------ widgets

void CreateWidgets()
{
    g_summaryTitleBar = new CTitleBar();
    g_summaryTitleBar->SetRect(205, 125, 816, 25);
    g_summaryTitleBar->SetCaption("Summary");
    g_summaryTitleBar->mi_style = 0;
    for (int b = 0; b < SUMMARYBUTTON_COUNT; ++b)
        g_summaryButtons[b] = NewButton(BUTTONS[b].x, 81, 250, 33, BUTTONS[b].caption, BUTTONS[b].hint);
    // Taken by reference so that the new areas land in the array. They start hidden; SetView gives
    // them a place.
    for (CHotSpot*& row : g_summaryRows) {
        row = new CHotSpot();
        row->mb_noHint = 1;
        screenkit::ShowWidget(row, false);
    }
    g_summaryStatList = screenkit::NewChoice(800, 125, 200, DROPDOWN_CLOSED_HEIGHT, nullptr, nullptr);
    for (const CChoiceRow& row : STAT_CHOICES)
        g_summaryStatList->AddRow(row.text, row.id);
    // The caption names the statistic kept from the last visit.
    const char* caption = "Highest Batting Score";
    // View 8009 matches the row with id 9, so the caption becomes "Most runs". If no row matches,
    // the first statistic's name stays.
    for (const CChoiceRow& row : STAT_CHOICES)
        if (8000 + row.id == g_summaryStatChoice)
            caption = row.text;
    g_summaryStatList->SetCaption(caption);
    screenkit::ShowWidget(g_summaryStatList, false);
    g_summaryScrollBar = NewListBar(990, 190, 17, 500);
    g_summaryList.SetBar(g_summaryScrollBar);
    // Follows SetBar, so that the new bar learns the number of rows. The match rows must have been
    // collected before this.
    g_summaryList.SetRows(static_cast<int>(g_summaryMatchRows.size()));

    g_summaryPanel.AddWidget(g_summaryTitleBar);
    for (CButton* b : g_summaryButtons)
        g_summaryPanel.AddWidget(b);
    for (CHotSpot* row : g_summaryRows)
        g_summaryPanel.AddWidget(row);
    g_summaryPanel.AddWidget(g_summaryScrollBar);
    g_summaryPanel.AddWidget(g_summaryStatList);
}

// Also runs at the start of Enter, so it has to cope with widgets that were never created. The
// panel is emptied and the list lets go of its bar before anything is deleted, so neither is left
// with a pointer to a deleted widget.
void DeleteWidgets()
{
    g_summaryPanel.RemoveAll();
    g_summaryPanel.mv_widgets.shrink_to_fit();
    g_summaryList.SetBar(nullptr);
    if (g_summaryStatList)
        g_summaryStatList->ClearRows();
    screenkit::DeleteWidget(g_summaryStatList);
    screenkit::DeleteWidget(g_summaryTitleBar);
    // By reference, so that DeleteWidget is given the array's own pointer and not a loop copy.
    for (CButton*& b : g_summaryButtons)
        screenkit::DeleteWidget(b);
    for (CHotSpot*& row : g_summaryRows)
        screenkit::DeleteWidget(row);
    screenkit::DeleteWidget(g_summaryScrollBar);
}

// Shows the first count areas and leaves the rest untouched, so the caller hides them all
// beforehand. A count of zero or less places nothing. For the schedule, top 188 and step 40 put
// the third area at 268.
void PlaceRows(int count, int x, int top, int step, int height)
{
    for (int i = 0; i < SUMMARY_ROWS && i < count; ++i) {
        g_summaryRows[i]->SetRect(x, top + step * i, 770, height);
        screenkit::ShowWidget(g_summaryRows[i], true);
    }
}

// The first row area clicked, -1 when none.
int ClickedArea()
{
    // Hidden areas keep the rectangle of an earlier view, so visibility is tested before the
    // click.
    for (int i = 0; i < SUMMARY_ROWS; ++i)
        if (g_summaryRows[i] && g_summaryRows[i]->mb_visible == 1 && Clicked(g_summaryRows[i]))
            return i;
    return -1;
}

// A one-day tour's twenty-over internationals belong to its schedule: the
// tour of the shown series lists them with its one-day internationals.
void AddTourTwentyOvers(std::vector<CMatchListRow>& rows)
{
    // The filter can narrow by competition and season alone; IsTourTwentyOver then picks this
    // tour's matches by teams and start. They are appended at the end, so the rows need sorting
    // afterwards. A series without a tour adds nothing.
    const CTour* tour = FindSeriesTour(ShownId());
    if (!tour)
        return;
    CMatchFilter filter;
    filter.AddCompetition(COMPID_INT_T20);
    filter.AddSeason(tour->mi_seasonId);
    std::vector<CMatchListRow> twentyOvers;
    CollectMatchListRows(filter, twentyOvers);
    for (const CMatchListRow& row : twentyOvers)
        if (IsTourTwentyOver(*tour, row.mi_firstTeamId, row.mi_secondTeamId, row.m_start))
            rows.push_back(row);
}

// The teams of a schedule's row, a twenty-over international marked so.
std::string ScheduleTeamsText(const CMatchListRow& row)
{
    const std::string teams = row.TeamsText();
    return row.mi_competitionId == COMPID_INT_T20 ? teams + " (T20)" : teams;
}

// ------------------------------------------------------------ input

bool HandleSchedule()
{
    // Opens the scorecard of a finished or live match; a click on another kind of row does
    // nothing.
    const int area = ClickedArea();
    if (area < 0)
        return false;
    // The areas stand still while the list scrolls, so First() is added: with the list at 4, the
    // second area means row 5. The index is then checked against the rows.
    const size_t r = static_cast<size_t>(g_summaryList.First() + area);
    if (r >= g_summaryMatchRows.size())
        return false;
    const CMatchListRow& row = g_summaryMatchRows[r];
    if (row.mi_kind != MATCHROW_FINISHED && row.mi_kind != MATCHROW_LIVE)
        return false;
    // The screen is compared before and after, because opening the match may leave it unchanged;
    // true is returned just for a real switch.
    const int32_t screen = g_pGame->mi_currentScreen;
    ScorecardScreen_OpenMatch(row.mi_matchId);
    return g_pGame->mi_currentScreen != screen;
}

bool HandleOverview()
{
    // Uses the same sorted table with today's results as the drawing does, so the clicked line and
    // the opened country agree. For a series there is no table and the click is ignored.
    const std::optional<CTriangularTournament> t = ShownTriangular();
    const int area = ClickedArea();
    if (!t || area < 0 || area >= TableLines(*t))
        return false;
    g_countryPageId = t->mv_table[static_cast<size_t>(area)].mi_teamId;
    g_countryPageCode = 0;
    g_pGame->SwitchScreen(COUNTRY_SCREEN);
    return true;
}

bool HandlePlayerStats()
{
    // A clicked player wins over the drop-down: after the switch the function returns without
    // looking at the list.
    const int area = ClickedArea();
    if (area >= 0 && area < StatLines()) {
        g_targetPlayerId = g_summaryStatRows[static_cast<size_t>(area)].mi_playerId;
        g_pGame->SwitchScreen(PLAYER_SCREEN);
        return true;
    }
    CDropDown* list = g_summaryStatList;
    if (!list || list->mi_ddState != DROPDOWN_CHOSEN)
        return false;
    // Id and index are both read before the list is closed; the id picks the statistic and the
    // index its caption.
    const int32_t id = list->GetSelectedId();
    const int32_t index = list->mi_selected;
    list->Close();
    // Drops an id without a statistic category and a repeat of the present choice, so neither
    // rebuilds the rows.
    if (StatViewCategory(8000 + id) == 0 || 8000 + id == g_summaryStatChoice)
        return false;
    g_summaryStatChoice = 8000 + id;
    // Reads g_summaryStatChoice, so it follows the assignment, and it comes before SetView, which
    // places as many areas as there are rows.
    CompetitionSummaryScreen_BuildPlayerStats();
    if (index >= 0 && index < list->RowCount())
        list->SetCaption(list->mv_rows[static_cast<size_t>(index)].ms_text);
    CompetitionSummaryScreen_SetView();
    return false;
}

// ------------------------------------------------------------ drawing

void DrawCentred(int x, int y, CFont* font, uint32_t colour, const std::string& text)
{
    DrawWidgetText(x, y, ALIGN_CENTRE, colour, font, text.c_str());
}

void DrawSeriesOverview()
{
    CFont* title = screenkit::TitleFont();
    DrawCentred(512, 50, screenkit::TextFont(), WHITE, "Series overview");
    DimWidgetRect(209, 152, 1017, 713);
    const CInternationalSeries* series = Series();
    // With no series, the page keeps its heading and dimmed background and stays otherwise empty.
    if (!series)
        return;
    DrawCentred(611, 200, title, WHITE, screenkit::NationName(series->mi_side1));
    screenkit::DrawLoadedPicture(GetCountryFlagSprite(series->mi_side1, 0), 576, 240);
    DrawCentred(611, 300, screenkit::TextFont(), WHITE, "vs");
    screenkit::DrawLoadedPicture(GetCountryFlagSprite(series->mi_side2, 0), 576, 360);
    DrawCentred(611, 400, title, WHITE, screenkit::NationName(series->mi_side2));
    DrawCentred(611, 600, title, WHITE, series->GetStatusText());
}

void DrawTriangularOverview()
{
    CFont* heading = screenkit::HeadingFont();
    CFont* text = screenkit::TextFont();
    CFont* small = screenkit::SmallFont();
    DimWidgetRect(209, 152, 1017, 713);
    DrawCentred(512, 50, text, WHITE, "Current standings");
    DrawWidgetText(320, 170, ALIGN_LEFT, YELLOW, heading, "Team");
    struct CHeading {
        int x;
        const char* text;
    };
    // The first six entries line up by index with values[] below; the last two, points and net run
    // rate, are drawn separately at the same x. A new column has to be added in both arrays at the
    // same position.
    constexpr CHeading HEADINGS[] = {{480, "Plyd"}, {530, "Won"}, {580, "Lost"}, {630, "NR"},
                                     {680, "Tied"}, {730, "Bon"}, {780, "Pts"}, {830, "NRR"}};
    for (const CHeading& h : HEADINGS)
        DrawWidgetText(h.x, 170, ALIGN_CENTRE, YELLOW, heading, h.text);

    if (std::optional<CTriangularTournament> t = ShownTriangular()) {
        const size_t lines = std::min(t->mv_table.size(), static_cast<size_t>(TABLE_LINES));
        for (size_t k = 0; k < lines; ++k) {
            CTableRow& row = t->mv_table[k];
            // Three teams stand at 195, 235 and 275, above the explanation that begins at 340. The
            // step of 40 is that of the click areas in SetView.
            const int y = 195 + 40 * static_cast<int>(k);
            screenkit::DrawLoadedPicture(GetCountryFlagSprite(row.mi_teamId, 0), 230, y - 5);
            DrawWidgetTextFitted(320, y, ALIGN_LEFT, WHITE, text, 135, screenkit::NationName(row.mi_teamId));
            // Games played is the sum of the result counts and not a stored number. The draws
            // counter fills the "NR" column, and the two bonus counters are added into one.
            const int values[] = {row.SumResultCounts(), row.mi_wins, row.mi_losses, row.mi_draws, row.mi_ties,
                                  row.mi_battingBonus + row.mi_bowlingBonus};
            for (size_t v = 0; v < std::size(values); ++v)
                DrawCentred(HEADINGS[v].x, y, text, WHITE, std::to_string(values[v]));
            DrawCentred(780, y, text, YELLOW, std::to_string(row.mi_points));
            DrawCentred(830, y, text, WHITE,
                        screenkit::Printed("%1.3f", static_cast<double>(row.ComputeNetRunRate())));
        }
        // The finals lines appear once there are finalists; until then that part of the page stays
        // blank.
        if (!t->mv_finalists.empty()) {
            DrawWidgetText(230, 440, ALIGN_LEFT, WHITE, heading, "Finals");
            DrawWidgetText(230, 460, ALIGN_LEFT, YELLOW, text, t->GetStatusText().c_str());
        }
    }
    DrawWidgetText(230, 340, ALIGN_LEFT, WHITE, heading, "Explanation");
    DrawWidgetText(230, 360, ALIGN_LEFT, WHITE, small,
                   "Each team scores 5 points for a win, 3 points for a tie or no result and one point for a loss.");
    DrawWidgetText(230, 380, ALIGN_LEFT, WHITE, small,
                   "The team that achieves a run rate of 1.25 times that of the opposition shall be awarded one "
                   "bonus point.");
    DrawWidgetText(230, 400, ALIGN_LEFT, WHITE, small, "If a bonus point is awarded, the losing team scores no points.");
}

void DrawSchedule()
{
    CFont* heading = screenkit::HeadingFont();
    CFont* text = screenkit::TextFont();
    DrawCentred(512, 50, text, WHITE, "Fixtures & Results");
    DrawWidgetText(230, 170, ALIGN_LEFT, YELLOW, heading, "Date");
    DrawWidgetText(380, 170, ALIGN_LEFT, YELLOW, heading, "Teams");
    DrawWidgetText(680, 170, ALIGN_LEFT, YELLOW, heading, "Result");
    // Line i shows row First() + i, the same sum HandleSchedule uses for a click.
    const size_t first = static_cast<size_t>(g_summaryList.First());
    for (int i = 0; i < SUMMARY_SCHEDULE_LINES; ++i) {
        const size_t r = first + static_cast<size_t>(i);
        if (r >= g_summaryMatchRows.size())
            break;
        const CMatchListRow& row = g_summaryMatchRows[r];
        const int y = 190 + 40 * i;
        // The band runs from y - 2 to y + 37. For the first line that is 188 to 227, the rectangle
        // its click area covers.
        DimWidgetRect(209, y - 2, 980, y + 37);
        // The widths keep the columns apart: 230 + 142 = 372 before the teams at 380, and 380 +
        // 292 = 672 before the result at 680. The venue has the second line, 20 lower, to itself.
        DrawWidgetTextFitted(230, y, ALIGN_LEFT, WHITE, text, 142, row.DateRangeText().c_str());
        DrawWidgetTextFitted(380, y, ALIGN_LEFT, WHITE, text, 292, ScheduleTeamsText(row).c_str());
        DrawWidgetTextFitted(230, y + 20, ALIGN_LEFT, YELLOW, text, 740, ("at " + row.VenueText()).c_str());
        DrawWidgetTextFitted(680, y, ALIGN_LEFT, WHITE, text, 296, row.WinnerText().c_str());
    }
}

void DrawPlayerStats()
{
    DrawCentred(512, 50, screenkit::TextFont(), WHITE, "Player Stats");
    // The 0 is the first row, as this table has no scroll bar. The last argument is true for
    // one-day and triangular competitions, the same limited-overs setting that the competition
    // centre passes.
    DrawStatTable(LAYOUT, g_summaryStatChoice, g_summaryStatRows, 0, g_summaryKind != SUMMARY_TEST_SERIES);
}

// The tournament's title needs no record, so it stays even when the tournament cannot be found. A
// missing series gives the placeholder.
std::string Title()
{
    if (g_summaryKind == SUMMARY_TRIANGULAR)
        return "Triangular Tournament";
    const CInternationalSeries* series = Series();
    if (!series)
        return screenkit::MISSING_NAME;
    return screenkit::Printed("%s v %s", screenkit::NationName(series->mi_side1),
                              screenkit::NationName(series->mi_side2));
}

} // namespace competitionsummary

// The filter is started afresh, so an earlier competition does not stay in it. A choice without a
// category leaves the rows as they were.
void CompetitionSummaryScreen_BuildPlayerStats()
{
    g_summaryStatFilter = CIdListPair();
    g_summaryStatFilter.AddCompetition(g_targetTournamentId);
    const int32_t category = StatViewCategory(g_summaryStatChoice);
    if (category != 0)
        BuildStatRows(g_summaryStatFilter, g_summaryStatRows, category, 20);
}

// The order matters: rows are collected first because CreateWidgets hands their number to the bar,
// old widgets go before new ones are made, and the kind is set before Triangular() reads it.
// SetView comes last, as it needs all of these.
void CompetitionSummaryScreen_Enter()
{
    using namespace competitionsummary;
    CompetitionSummaryScreen_BuildPlayerStats();
    g_summaryMatchFilter = CMatchFilter();
    g_summaryMatchFilter.AddCompetition(ShownId());
    CollectMatchListRows(g_summaryMatchFilter, g_summaryMatchRows);
    AddTourTwentyOvers(g_summaryMatchRows);
    // A schedule reads from the first match to the last.
    OrderEarliestFirst(g_summaryMatchRows);
    DeleteWidgets();
    CreateWidgets();
    if (g_pGame)
        g_pGame->mb_showDate = 1;
    g_summaryKind = KindOf(ShownId());
    // Sorts the stored tournament itself, while the overview draws a table that also counts
    // today's results.
    if (CTriangularTournament* t = Triangular())
        t->SortTable();
    CompetitionSummaryScreen_SetView();
}

void CompetitionSummaryScreen_Leave() { competitionsummary::DeleteWidgets(); }

void CompetitionSummaryScreen_SetView()
{
    using namespace competitionsummary;
    // Without widgets there is nothing to place, so a call before Enter or after Leave has no
    // effect.
    if (!g_summaryTitleBar)
        return;
    for (CHotSpot* row : g_summaryRows)
        screenkit::ShowWidget(row, false);
    const bool schedule = g_summaryView == SUMMARYVIEW_SCHEDULE;
    // The bar keeps its place; it shows only on the schedule.
    g_summaryList.SetRows(static_cast<int>(g_summaryMatchRows.size()));
    // The bar is only ever hidden here; on the schedule, SetRows has already dealt with it by the
    // number of rows.
    if (!schedule)
        screenkit::ShowWidget(g_summaryScrollBar, false);
    screenkit::ShowWidget(g_summaryStatList, g_summaryView == SUMMARYVIEW_PLAYER_STATS);
    switch (g_summaryView) {
    case SUMMARYVIEW_OVERVIEW:
        g_summaryTitleBar->SetCaption("Overview");
        // A plain series overview has no table, so its areas all stay hidden.
        if (const CTriangularTournament* t = Triangular())
            PlaceRows(TableLines(*t), 220, 190, 40, 39);
        break;
    case SUMMARYVIEW_SCHEDULE: {
        g_summaryTitleBar->SetCaption("Schedule");
        // Rows from the first shown one to the end. When fewer remain than a page holds, the lines
        // below them get no area.
        const int rows = static_cast<int>(g_summaryMatchRows.size()) - g_summaryList.First();
        PlaceRows(std::min(rows, SUMMARY_SCHEDULE_LINES), 210, 188, 40, 39);
        break;
    }
    case SUMMARYVIEW_PLAYER_STATS:
        g_summaryTitleBar->SetCaption("Player Stats");
        PlaceRows(StatLines(), 210, 218, 20, 19);
        break;
    default: break;
    }
}

void CompetitionSummaryScreen_HandleInput()
{
    using namespace competitionsummary;
    if (!g_pGame || !g_summaryTitleBar)
        return;
    // The wheel comes before the view's handler, so a click in the same frame is matched with the
    // new position. A hidden or disabled bar is not moved.
    if (g_pSystem && g_summaryScrollBar->mb_visible == 1 && !g_summaryScrollBar->mb_disabled)
        g_summaryList.Wheel(g_pSystem->m_input.Wheel());

    bool switched = false;
    switch (g_summaryView) {
    case SUMMARYVIEW_SCHEDULE: switched = HandleSchedule(); break;
    case SUMMARYVIEW_OVERVIEW: switched = HandleOverview(); break;
    case SUMMARYVIEW_PLAYER_STATS: switched = HandlePlayerStats(); break;
    default: break;
    }
    // Leaving the screen deletes the widgets, so after a switch the buttons must not be touched.
    if (switched || !g_summaryTitleBar)
        return;
    constexpr int32_t VIEWS_BY_BUTTON[SUMMARYBUTTON_COUNT] = {SUMMARYVIEW_OVERVIEW, SUMMARYVIEW_SCHEDULE,
                                                               SUMMARYVIEW_PLAYER_STATS};
    for (int b = 0; b < SUMMARYBUTTON_COUNT; ++b) {
        if (Clicked(g_summaryButtons[b])) {
            // The view is set first because SetView places the areas by it.
            g_summaryView = VIEWS_BY_BUTTON[b];
            CompetitionSummaryScreen_SetView();
            return;
        }
    }
}

// Draws from back to front: background, frame, title and view, with the panel last so that its
// widgets lie over the view. Unlike the views, the title is drawn whatever g_summaryView holds.
void CompetitionSummaryScreen_Draw()
{
    using namespace competitionsummary;
    if (!g_pSystem || !g_pGame)
        return;
    DrawWidgetSprite(&g_pGame->m_background, 0, 0);
    DrawPageFrame();
    DimWidgetRect(207, 150, 1019, 715);
    DrawCentred(512, 15, screenkit::TitleFont(), WHITE, Title());
    switch (g_summaryView) {
    case SUMMARYVIEW_OVERVIEW:
        if (g_summaryKind == SUMMARY_TRIANGULAR)
            DrawTriangularOverview();
        else
            DrawSeriesOverview();
        break;
    case SUMMARYVIEW_SCHEDULE: DrawSchedule(); break;
    case SUMMARYVIEW_PLAYER_STATS: DrawPlayerStats(); break;
    default: break;
    }
    g_summaryPanel.Draw();
}
