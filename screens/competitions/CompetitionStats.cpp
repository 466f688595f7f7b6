// The competition centre's statistics: the Player Stats page (the nine
// player tables, optionally one team's averages) and the Team Stats page
// (the run counters of a domestic table, the highest and lowest innings
// totals), their two category lists and the rows they are built from.
//
// The counter views order a copy of the table: the competition's own table
// keeps the order the Standings page shows.
#include "screens/competitions/CompetitionScreen.h"
#include "screens/competitions/StatTable.h"

#include "career/ListTexts.h"
#include "career/MatchList.h"
#include "engine/Match.h"
#include "career/ScreenIds.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Competition.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <iterator>
#include <string>

// Builds, places and draws the two statistics pages of the shown competition and answers their
// clicks. A choice in a category list sets the view, and for some player views a team;
// CompetitionScreen_BuildStatRows then refills the vector that view reads, and the draw functions
// print from it. View ids are the list ids plus 8000 for players and plus 9000 for teams. These
// vectors are the shared state: they must be rebuilt after a change of view and before the player
// page is placed, because the number of click areas comes from their size.
std::vector<CStatRow> g_competitionStatRows;
std::vector<CTeamTotalRow> g_competitionTeamTotals;
std::vector<CTableRow> g_competitionCounterRows;
std::vector<int32_t> g_playerStatPairTeams;

// The pages' own parts, in a namespace of their own: the competition
// screens are compiled together in batches.
namespace competitionstats {

using namespace statcells;

// Ids from here up come in pairs: pair n has 12 + 2n for batting and 13 + 2n for bowling, so the
// third team (n = 2) gets 16 and 17. The fixed categories have to stay below 12.
constexpr int32_t FIRST_TEAM_ROW = 12;   // "%s Batting" of the first pair; 13 its bowling
constexpr int GROUP_TEAM_SLOTS = 16;
// Lines drawn at once on either page. With 20 pixels a line from STAT_TOP, the first stands at 220
// and the last at 600.
constexpr int STAT_LINES = 20;
constexpr int STAT_TOP = 220;

// ------------------------------------------------------------ the Player Stats layout

constexpr CStatColumn SCORE[] = {
    {240, "Player", ALIGN_LEFT, ALIGN_LEFT, PlayerName, WHITE, HAUL_NONE},
    {380, "Team", ALIGN_LEFT, ALIGN_LEFT, TeamName, WHITE, HAUL_NONE},
    {520, "Match", ALIGN_LEFT, ALIGN_LEFT, Match, WHITE, HAUL_NONE},
    {780, "Date", ALIGN_LEFT, ALIGN_LEFT, Date, WHITE, HAUL_NONE},
    {930, "Score", ALIGN_LEFT, ALIGN_LEFT, Runs, WHITE, HAUL_NONE},
};
// The first four columns are taken from SCORE, so moving one there moves it here and in the two
// tables below.
constexpr CStatColumn FIGURES[] = {
    SCORE[0], SCORE[1], SCORE[2], SCORE[3],
    {930, "Figures", ALIGN_LEFT, ALIGN_LEFT, Figures, WHITE, HAUL_NONE},
};
// The Runs cell prints the count of fours here and of sixes below; just the heading tells what the
// number means.
constexpr CStatColumn FOURS[] = {
    SCORE[0], SCORE[1], SCORE[2], SCORE[3],
    {930, "4's", ALIGN_LEFT, ALIGN_LEFT, Runs, WHITE, HAUL_NONE},
};
constexpr CStatColumn SIXES[] = {
    SCORE[0], SCORE[1], SCORE[2], SCORE[3],
    {930, "6's", ALIGN_LEFT, ALIGN_LEFT, Runs, WHITE, HAUL_NONE},
};
// Date moves left from 780 to 710, since three count columns have to fit to its right.
constexpr CStatColumn BOUNDARIES[] = {
    SCORE[0], SCORE[1], SCORE[2],
    {710, "Date", ALIGN_LEFT, ALIGN_LEFT, Date, WHITE, HAUL_NONE},
    statcolumns::BOUNDARY_FOURS,
    statcolumns::BOUNDARY_SIXES,
    statcolumns::BOUNDARY_TOTAL,
};
// The averages and the overall totals take just the player and team columns from SCORE. Most runs
// shares the batting columns, most wickets the bowling ones.
constexpr auto BATTING = statcolumns::BattingColumns(SCORE[0], SCORE[1]);
constexpr auto BOWLING = statcolumns::BowlingColumns(SCORE[0], SCORE[1], statcolumns::BEST_BOWLING_SLASHED);

// The titles are null because this page prints none; the drop-down's caption names the view
// instead.
constexpr CStatViewColumns VIEWS[] = {
    StatView(PLAYERSTAT_HIGHEST_SCORE, nullptr, SCORE),
    StatView(PLAYERSTAT_BEST_BOWLING, nullptr, FIGURES),
    StatView(PLAYERSTAT_MOST_FOURS, nullptr, FOURS),
    StatView(PLAYERSTAT_MOST_SIXES, nullptr, SIXES),
    StatView(PLAYERSTAT_MOST_BOUNDARIES, nullptr, BOUNDARIES),
    StatView(PLAYERSTAT_BATTING_AVERAGES, nullptr, BATTING),
    StatView(PLAYERSTAT_BOWLING_AVERAGES, nullptr, BOWLING),
    StatView(PLAYERSTAT_MOST_RUNS, nullptr, BATTING),
    StatView(PLAYERSTAT_MOST_WICKETS, nullptr, BOWLING),
};

// The row positions must agree with PlacePlayerStats, which lays its click areas over these lines
// from STAT_TOP in steps of 20.
constexpr CStatLayout LAYOUT = {
    0, 0,                                  // no titles
    195, true,                             // headings and the rule under them
    STAT_TOP, STAT_LINES,
    212, 0, 984, 19,                       // bands
    220, 2,                                // role icon
    212, 220, 1009, 242, 230, 220, "No statistics available",
    VIEWS, std::size(VIEWS),
};

// ------------------------------------------------------------ the categories

struct CTeamCategory {
    // Plus 8000 in the player list or 9000 in the team list, this is the view id.
    int32_t id;
    const char* caption;
};
// Ids 1 to 4 are counters of the table, 5 and 6 innings totals. FillTeamCategory and IsCounterView
// depend on that split.
constexpr CTeamCategory TEAM_CATEGORIES[] = {
    {1, "Games won in a row"},   {2, "Games lost in a row"},  {3, "Games without winning"},
    {4, "Games without losing"}, {5, "Highest team totals"}, {6, "Lowest team totals"},
};
// Id 6 is not used, so position and id part here: the sixth row has id 7. The click handler must
// therefore read the id and not the index.
constexpr CTeamCategory PLAYER_CATEGORIES[] = {
    {1, "Highest Batting Score"},         {2, "Best Bowling Figures"},   {3, "Most fours in an innings"},
    {4, "Most sixes in an innings"},      {5, "Most boundaries in an innings"}, {7, "Overall Batting averages"},
    {8, "Overall Bowling averages"},      {9, "Overall Most Runs"},      {10, "Overall Most Wickets"},
};

int32_t ShownId() { return g_targetCompetitionId; }

// The view's counter of a table row.
int32_t Counter(const CTableRow& row, int32_t view)
{
    // The cases match IsCounterView. Another view would give 0 for every row, and the stable sort
    // would then leave the table's order alone.
    switch (view) {
    case 9001: return row.mi_winningRun;
    case 9002: return row.mi_losingRun;
    case 9003: return row.mi_winlessRun;
    case 9004: return row.mi_unbeatenRun;
    default: return 0;
    }
}

bool IsCounterView(int32_t view) { return view >= 9001 && view <= 9004; }

// The limited-overs kinds of domestic match, whose hauls are four and five
// wickets.
bool LimitedOvers()
{
    // A competition that cannot be found counts as not limited-overs.
    const CCompetition* c = CompetitionScreen_Competition();
    return c && (c->mi_matchType == 4 || c->mi_matchType == 6);
}

// The name a team pair of the player category list shows.
std::string PairTeamName(int32_t teamId)
{
    // Empty slots of a group tournament arrive here as 0 and get the placeholder. Otherwise the
    // competition's kind decides whether the id is looked up as a club or as a nation.
    if (teamId <= 0)
        return screenkit::MISSING_NAME;
    return CompetitionScreen_IsDomestic() ? screenkit::ClubName(teamId) : screenkit::NationName(teamId);
}

// Fills the list and g_playerStatPairTeams together, because a team row's id encodes an index into
// that vector. Refilling one without the other would make a row pick a different team. With no
// competition, the nine fixed rows are all there is.
void FillPlayerCategory(CDropDown& list)
{
    list.ClearRows();
    g_playerStatPairTeams.clear();
    for (const CTeamCategory& row : PLAYER_CATEGORIES)
        list.AddRow(row.caption, row.id);
    const CCompetition* c = CompetitionScreen_Competition();
    if (!c)
        return;
    if (CompetitionScreen_IsDomestic()) {
        // The clamp keeps the loop inside mi_teamIds whatever the stored count is. Empty slots are
        // skipped, so a pair's index need not be its slot.
        const int slots = std::clamp(c->mi_numTeams, 0, CCompetition::MAX_TEAMS);
        for (int k = 0; k < slots; ++k)
            if (c->mi_teamIds[k] > 0)
                g_playerStatPairTeams.push_back(c->mi_teamIds[k]);
    } else if (CompetitionScreen_IsGroupTournament()) {
        // Here empty slots stay in as 0, so pair n is slot n and the list keeps its length while
        // teams are still missing.
        for (int k = 0; k < GROUP_TEAM_SLOTS; ++k)
            g_playerStatPairTeams.push_back(c->mi_teamIds[k] > 0 ? c->mi_teamIds[k] : 0);
    }
    for (size_t n = 0; n < g_playerStatPairTeams.size(); ++n) {
        const std::string name = PairTeamName(g_playerStatPairTeams[n]);
        const int32_t id = FIRST_TEAM_ROW + 2 * static_cast<int32_t>(n);
        list.AddRow((name + " Batting").c_str(), id);
        list.AddRow((name + " Bowling").c_str(), id + 1);
    }
}

// The four counters are offered for a domestic competition alone; DrawTeamStats prints no counter
// rows for the other kinds.
void FillTeamCategory(CDropDown& list)
{
    list.ClearRows();
    const bool domestic = CompetitionScreen_IsDomestic();
    for (const CTeamCategory& row : TEAM_CATEGORIES)
        if (domestic || row.id >= 5)
            list.AddRow(row.caption, row.id);
}

// The text of the drop-down's chosen row.
std::string ChosenText(const CDropDown& list)
{
    // The text is returned as a copy, so it does not depend on the list's row afterwards. An index
    // outside the rows gives an empty string.
    const int32_t index = list.mi_selected;
    if (index < 0 || index >= list.RowCount())
        return {};
    return list.mv_rows[static_cast<size_t>(index)].ms_text;
}

// Rows the Player Stats page shows and opens: the first twenty from the
// bar's value.
int ShownStatRows()
{
    // The clamp stops the count from going negative when the bar's value lies past the end. 27
    // rows with the bar at 7 give 20; 8 rows with the bar at 0 give 8.
    const int rows = static_cast<int>(g_competitionStatRows.size());
    return std::clamp(rows - g_competitionList.First(), 0, STAT_LINES);
}

} // namespace competitionstats

// Works from the globals, so callers set page, view and team first. Only the vector of the current
// view is refilled; the others keep their old rows.
void CompetitionScreen_BuildStatRows()
{
    using namespace competitionstats;
    // Starting from an empty filter drops the team that an earlier averages view may have added.
    g_competitionStatFilter = CIdListPair();
    g_competitionStatFilter.AddCompetition(ShownId());
    if (g_competitionPage == COMPPAGE_PLAYER_STATS) {
        const int32_t category = StatViewCategory(g_playerStatView);
        if (category == 0)
            return;
        // Choosing an innings table leaves g_playerStatTeam as it was, so the view has to be
        // tested too; otherwise a team picked earlier would narrow the highest scores.
        if (g_playerStatView >= PLAYERSTAT_BATTING_AVERAGES && g_playerStatTeam != -1)
            g_competitionStatFilter.AddTeam(g_playerStatTeam);
        BuildStatRows(g_competitionStatFilter, g_competitionStatRows, category, STAT_LINES);
    } else if (g_competitionPage == COMPPAGE_TEAM_STATS) {
        if (IsCounterView(g_teamStatView)) {
            // A copy in the counter's order; equal counters keep the
            // table's order.
            const CCompetition* c = CompetitionScreen_Competition();
            // With no competition the copy is empty and the page shows its headings alone.
            g_competitionCounterRows = c ? c->mv_table : std::vector<CTableRow>();
            const int32_t view = g_teamStatView;
            // Largest first: counters 2, 5, 2 become 5, 2, 2. The comparison must stay strict, as
            // std::stable_sort does not allow >=.
            std::stable_sort(g_competitionCounterRows.begin(), g_competitionCounterRows.end(),
                             [view](const CTableRow& a, const CTableRow& b) {
                                 return Counter(a, view) > Counter(b, view);
                             });
        } else if (g_teamStatView == 9005 || g_teamStatView == 9006) {
            BuildTeamTotalRows(g_competitionStatFilter, g_competitionTeamTotals,
                               g_teamStatView == 9005 ? STATS_HIGHEST_TEAM_TOTALS : STATS_LOWEST_TEAM_TOTALS,
                               STAT_LINES);
        }
    }
}

// A list that has not been created is skipped. The shown competition has to be set by now, since
// its kind and teams decide the rows.
void CompetitionScreen_FillStatLists()
{
    using namespace competitionstats;
    if (g_competitionPlayerCategory)
        FillPlayerCategory(*g_competitionPlayerCategory);
    if (g_competitionTeamCategory)
        FillTeamCategory(*g_competitionTeamCategory);
}

// ------------------------------------------------------------ Player Stats

void CompetitionScreen_DrawPlayerStats()
{
    using namespace competitionstats;
    // Starts at the same First() as the click areas, so line i is row First() + i for both.
    DrawStatTable(LAYOUT, g_playerStatView, g_competitionStatRows, static_cast<size_t>(g_competitionList.First()),
                  LimitedOvers());
}

void CompetitionScreen_PlacePlayerStats()
{
    using namespace competitionstats;
    screenkit::ShowWidget(g_competitionPlayerCategory, true);
    g_competitionScrollBar->SetRect(990, 218, 17, 405);
    // Shown from 21 rows, with the range 0 to rows - 20.
    g_competitionList.SetRows(static_cast<int>(g_competitionStatRows.size()), STAT_LINES + 1, STAT_LINES);
    // Read after SetRows, so that the bar already has its range for the present rows.
    const int shown = ShownStatRows();
    for (int i = 0; i < COMPETITION_ROWS; ++i) {
        CHotSpot* spot = g_competitionRows[i];
        spot->SetRect(213, STAT_TOP + 20 * i, 771, 19);
        // Surplus areas are hidden, so the space below a short table takes no click.
        screenkit::ShowWidget(spot, i < shown);
    }
}

// Returns true once a click has switched to the player's screen. A choice from the list is dealt
// with here and returns false.
bool CompetitionScreen_HandlePlayerStats()
{
    using namespace competitionstats;
    const int shown = ShownStatRows();
    for (int i = 0; i < shown; ++i) {
        if (!screenkit::Clicked(g_competitionRows[i]))
            continue;
        // With the bar at 7, a click on the fourth line (i = 3) opens row 10.
        const size_t r = static_cast<size_t>(g_competitionList.First() + i);
        if (r >= g_competitionStatRows.size() || !g_pGame)
            return false;
        g_targetPlayerId = g_competitionStatRows[r].mi_playerId;
        g_pGame->SwitchScreen(PLAYER_SCREEN);
        return true;
    }

    CDropDown* list = g_competitionPlayerCategory;
    if (!list || list->mi_ddState != DROPDOWN_CHOSEN)
        return false;
    const int32_t id = list->GetSelectedId();
    const std::string text = ChosenText(*list);
    list->Close();
    bool chosen = false;
    if (id >= 1 && id <= 5) {
        if (g_playerStatView != 8000 + id) {
            g_playerStatView = 8000 + id;
            chosen = true;
        }
    } else if (id >= 7 && id <= 10) {
        // This group is rebuilt even if the view id stays the same: going from one team's batting
        // averages to the overall ones changes the team and not the view.
        g_playerStatTeam = -1;
        g_playerStatView = 8000 + id;
        chosen = true;
    } else if (id >= FIRST_TEAM_ROW) {
        // Id 15 gives (15 - 12) / 2 = 1, the second pair, and its odd distance from 10 makes it
        // bowling.
        const size_t pair = static_cast<size_t>(id - FIRST_TEAM_ROW) / 2;
        // A pair that names no team (an empty slot) changes nothing.
        if (pair < g_playerStatPairTeams.size() && g_playerStatPairTeams[pair] > 0) {
            g_playerStatView = (id - 10) % 2 == 0 ? PLAYERSTAT_BATTING_AVERAGES : PLAYERSTAT_BOWLING_AVERAGES;
            g_playerStatTeam = g_playerStatPairTeams[pair];
            chosen = true;
        }
    }
    if (chosen) {
        // The rows are rebuilt before the page is shown again, because placing it counts them.
        CompetitionScreen_BuildStatRows();
        list->SetCaption(text.c_str());
    }
    CompetitionScreen_ShowPage();
    return false;
}

// ------------------------------------------------------------ Team Stats

void CompetitionScreen_DrawTeamStats()
{
    using namespace competitionstats;
    CFont* heading = screenkit::HeadingFont();
    CFont* text = screenkit::TextFont();
    FillWidgetRect(213, 214, 1009, 216, WHITE);
    const bool counters = IsCounterView(g_teamStatView);
    DrawWidgetText(230, 195, ALIGN_LEFT, YELLOW, heading, "Team");
    if (counters) {
        DrawWidgetText(930, 195, ALIGN_LEFT, YELLOW, heading, "Games");
        if (!CompetitionScreen_IsDomestic())
            return;
        const size_t shown = std::min(g_competitionCounterRows.size(), static_cast<size_t>(STAT_LINES));
        for (size_t j = 0; j < shown; ++j) {
            const CTableRow& row = g_competitionCounterRows[j];
            const int y = STAT_TOP + 20 * static_cast<int>(j);
            DimWidgetRect(212, y, 1009, y + 19);
            // 230 + 680 = 910, which keeps a long club name clear of the counter at 930.
            DrawWidgetTextFitted(230, y, ALIGN_LEFT, WHITE, text, 680, screenkit::ClubName(row.mi_teamId));
            DrawWidgetText(930, y, ALIGN_LEFT, WHITE, text, std::to_string(Counter(row, g_teamStatView)).c_str());
        }
        return;
    }
    DrawWidgetText(370, 195, ALIGN_LEFT, YELLOW, heading, "Match");
    DrawWidgetText(780, 195, ALIGN_LEFT, YELLOW, heading, "Date");
    DrawWidgetText(930, 195, ALIGN_LEFT, YELLOW, heading, "Total");
    if (g_competitionTeamTotals.empty()) {
        DimWidgetRect(212, 220, 1009, 242);
        DrawWidgetText(230, 220, ALIGN_LEFT, WHITE, text, "No statistics available");
        return;
    }
    const size_t shown = std::min(g_competitionTeamTotals.size(), static_cast<size_t>(STAT_LINES));
    for (size_t j = 0; j < shown; ++j) {
        const CTeamTotalRow& row = g_competitionTeamTotals[j];
        const int y = STAT_TOP + 20 * static_cast<int>(j);
        DimWidgetRect(212, y, 1009, y + 19);
        const std::string team = FinishedMatchTeamName(row);
        // A known side is fitted to 132 pixels and so ends by 362, short of the match column at
        // 370. The placeholder needs no fitting.
        if (team != screenkit::MISSING_NAME)
            DrawWidgetText(230, y, ALIGN_LEFT, WHITE, text, screenkit::FitSideName(text, row.mi_teamId, 132).c_str());
        else
            DrawWidgetText(230, y, ALIGN_LEFT, WHITE, text, team.c_str());
        // The match may not be found, and then the title is fitted as plain text. Otherwise the
        // names of both sides go along for the fitting. Either way the width of 402 ends at 772,
        // before the date at 780.
        const CMatch* match = row.mi_matchId >= 0 ? FindFinishedMatch(row.mi_matchId) : nullptr;
        if (match)
            DrawWidgetText(370, y, ALIGN_LEFT, WHITE, text,
                           screenkit::FitNamingLine(text, FinishedMatchTitle(row),
                                                    {screenkit::SideNames(match->mi_homeId),
                                                     screenkit::SideNames(match->mi_awayId)},
                                                    402)
                               .c_str());
        else
            DrawWidgetTextFitted(370, y, ALIGN_LEFT, WHITE, text, 402, FinishedMatchTitle(row).c_str());
        DrawWidgetText(780, y, ALIGN_LEFT, WHITE, text, FinishedMatchDateText(row).c_str());
        DrawWidgetText(930, y, ALIGN_LEFT, WHITE, text, TeamTotalText(row).c_str());
    }
}

void CompetitionScreen_PlaceTeamStats() { screenkit::ShowWidget(g_competitionTeamCategory, true); }

// Unlike the player page, this one has no row areas to place again, so rebuilding the rows is
// enough: the next draw reads them.
void CompetitionScreen_HandleTeamStats()
{
    using namespace competitionstats;
    CDropDown* list = g_competitionTeamCategory;
    if (!list || list->mi_ddState != DROPDOWN_CHOSEN)
        return;
    const int32_t id = list->GetSelectedId();
    const std::string text = ChosenText(*list);
    list->Close();
    // Choosing the view already shown closes the list and leaves rows and caption alone.
    if (id < 1 || id > 6 || g_teamStatView == 9000 + id)
        return;
    g_teamStatView = 9000 + id;
    CompetitionScreen_BuildStatRows();
    list->SetCaption(text.c_str());
}
