// The competition centre's statistics, history and rules pages: which rows
// a category choice rebuilds and for which team, the page buttons' resets,
// the category lists' rows, the drawn headings and columns per view, the
// scroll bar and row hot spots of the player table, the counter views'
// order (a copy: the competition's table is never reordered), the innings
// totals, the history list and the rules lines.
#include "tests/competitions/CompetitionPageKit.h"
#include "tests/common/FittedText.h"
#include "tests/competitions/StandingsWorld.h"

#include "career/ScreenIds.h"
#include "engine/Match.h"
#include "screens/competitions/StatTable.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/ScrollBar.h"
#include "world/Record.h"
#include "world/Competition.h"
#include "world/Team.h"
#include "screens/shared/ScreenKit.h"

#include <cstring>
#include <string>
#include <vector>

namespace competitionstatstest {

namespace sw = standingsworld;
using comptest::TextAt;
using Frame = std::vector<CWidgetDrawCall>;
using Texts = std::vector<std::string>;

// Where the Standings page draws a league's first club name.
constexpr int STANDINGS_NAME_X = 300;
constexpr int STANDINGS_FIRST_Y = 197;

class CStatsPageTest : public comptest::CCompetitionPageTest {
protected:
    void SetUp() override
    {
        comptest::CCompetitionPageTest::SetUp();
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        m_calendar.m_date = sw::Today();
        g_playerStatView = PLAYERSTAT_HIGHEST_SCORE;
        g_playerStatTeam = -1;
        g_teamStatView = 9001;
    }

    void TearDown() override
    {
        comptest::CCompetitionPageTest::TearDown();
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        g_competitionStatRows.clear();
        g_competitionTeamTotals.clear();
        g_competitionCounterRows.clear();
    }

    void OpenPage(int32_t competition, CompetitionButton button)
    {
        Enter(competition);
        ClickWidget(g_competitionButtons[button]);
        ASSERT_EQ(g_pGame->mi_currentScreen, COMPETITION_SCREEN);
    }

    void Choose(CDropDown* list, int32_t rowId) { comptest::ChooseRowById(*m_headless, list, rowId); }

    // The player table's rows stood in for by n rows of players 1.. (the
    // page shows them as they are: a fixture for the table's layout).
    static void FillStatRows(int n)
    {
        g_competitionStatRows.clear();
        for (int k = 0; k < n; ++k) {
            CStatRow row;
            row.mi_playerId = k + 1;
            row.mi_value = 100 - k;
            g_competitionStatRows.push_back(row);
        }
        CompetitionScreen_ShowPage();
    }

    // The first `count` hot spots' use, and whether the rest are out of reach.
    static int UsableSpots()
    {
        int n = 0;
        for (const CHotSpot* spot : g_competitionRows)
            n += spot->mb_visible == 1 && spot->mb_disabled == 0 ? 1 : 0;
        return n;
    }

    static Texts TextsAtY(const Frame& frame, int y)
    {
        Texts texts;
        for (const CWidgetDrawCall& c : frame)
            if (c.mi_kind == DRAW_TEXT && c.mi_y == y)
                texts.push_back(c.ms_text);
        return texts;
    }

    // The x of each text drawn on a line, in drawing order.
    static std::vector<int> XsAtY(const Frame& frame, int y)
    {
        std::vector<int> xs;
        for (const CWidgetDrawCall& c : frame)
            if (c.mi_kind == DRAW_TEXT && c.mi_y == y)
                xs.push_back(c.mi_x);
        return xs;
    }
};

// A sentinel row that no build makes: still there means no rebuild.
CStatRow Sentinel()
{
    CStatRow row;
    row.mi_playerId = 424242;
    return row;
}

bool Rebuilt() { return g_competitionStatRows.empty() || g_competitionStatRows[0].mi_playerId != 424242; }

// ------------------------------------------------------------ the player category list

// The list's nine fixed rows, then a pair of rows per team: a league's
// teams from its slots that hold one (an empty first slot adds none), a
// group tournament's sixteen slots whatever they hold.
TEST_F(CStatsPageTest, CategoryListTeamPairs)
{
    CCompetition& league = sw::AddLeague();
    league.mi_teamIds[0] = 0; // the first slot empty
    sw::AddTournament(1);
    FindCompetition(sw::TOURNAMENT)->mi_teamIds[0] = 3;
    FindCompetition(sw::TOURNAMENT)->mi_teamIds[1] = 1;

    OpenPage(sw::LEAGUE, COMPBUTTON_PLAYER_STATS);
    const CDropDown& list = *g_competitionPlayerCategory;
    ASSERT_EQ(list.RowCount(), 9 + 2 * 5);
    EXPECT_STREQ(list.mv_rows[0].ms_text, "Highest Batting Score");
    EXPECT_STREQ(list.mv_rows[8].ms_text, "Overall Most Wickets");
    EXPECT_STREQ(list.mv_rows[9].ms_text, "Ridgeway Batting");
    EXPECT_EQ(list.mv_rows[9].mi_id, 12);
    EXPECT_STREQ(list.mv_rows[10].ms_text, "Ridgeway Bowling");
    EXPECT_EQ(list.mv_rows[10].mi_id, 13);
    EXPECT_EQ(g_playerStatPairTeams, (std::vector<int32_t>{sw::Club(1), sw::Club(2), sw::Club(3), sw::Club(4),
                                                           sw::Club(5)}));
    Leave();

    OpenPage(sw::TOURNAMENT, COMPBUTTON_PLAYER_STATS);
    const CDropDown& groups = *g_competitionPlayerCategory;
    ASSERT_EQ(groups.RowCount(), 9 + 2 * 16);
    EXPECT_STREQ(groups.mv_rows[9].ms_text, "Calder Batting");
    EXPECT_STREQ(groups.mv_rows[11].ms_text, "Arden Batting");
    EXPECT_STREQ(groups.mv_rows[13].ms_text, "- Batting");
    EXPECT_STREQ(groups.mv_rows[14].ms_text, "- Bowling");
}

// What a chosen row rebuilds, and for which team: ids 1 to 5 only when
// the view changes, 7 to 10 always and for every team, a team's row for
// the n-th team added (the first added when the first slot is empty), and
// an empty slot's pair nothing at all.
TEST_F(CStatsPageTest, ChosenCategoryRebuildsByRow)
{
    CCompetition& league = sw::AddLeague();
    league.mi_teamIds[0] = 0;
    sw::AddTournament(1);
    struct Step {
        const char* what;
        int32_t row;
        bool rebuilt;
        int32_t view;
        int32_t team;
        const char* caption;
    };
    const int32_t first = sw::Club(1); // the first team added
    const Step steps[] = {
        {"the view already shown", 1, false, 8001, -1, "Highest Batting Score"},
        {"another innings view", 3, true, 8003, -1, "Most fours in an innings"},
        {"the same again", 3, false, 8003, -1, "Most fours in an innings"},
        {"most runs", 9, true, 8009, -1, "Overall Most Runs"},
        {"most runs again", 9, true, 8009, -1, "Overall Most Runs"},
        {"the first team's batting", 12, true, 8007, first, "Ridgeway Batting"},
        {"the first team's bowling", 13, true, 8008, first, "Ridgeway Bowling"},
        {"the second team's batting", 14, true, 8007, sw::Club(2), "Saltmarsh Batting"},
        {"the restriction lifted", 7, true, 8007, -1, "Overall Batting averages"},
    };
    OpenPage(sw::LEAGUE, COMPBUTTON_PLAYER_STATS);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        g_competitionStatRows = {Sentinel()};
        Choose(g_competitionPlayerCategory, s.row);
        EXPECT_EQ(Rebuilt(), s.rebuilt);
        EXPECT_EQ(g_playerStatView, s.view);
        EXPECT_EQ(g_playerStatTeam, s.team);
        EXPECT_STREQ(g_competitionPlayerCategory->ms_caption, s.caption);
        EXPECT_EQ(g_competitionPlayerCategory->mi_ddState, DROPDOWN_CLOSED);
        if (s.rebuilt) {
            EXPECT_EQ(g_competitionStatFilter.mv_competitions, std::vector<int32_t>{sw::LEAGUE});
            EXPECT_EQ(g_competitionStatFilter.mv_teams,
                      s.team == -1 ? std::vector<int32_t>{} : std::vector<int32_t>{s.team});
        }
    }
    Leave();

    // A group tournament's empty slot: its pair changes nothing.
    OpenPage(sw::TOURNAMENT, COMPBUTTON_PLAYER_STATS);
    const int32_t emptyPair = 12 + 2 * 8;
    ASSERT_EQ(g_playerStatPairTeams.at(8), 0);
    g_competitionStatRows = {Sentinel()};
    Choose(g_competitionPlayerCategory, emptyPair);
    EXPECT_FALSE(Rebuilt());
    EXPECT_EQ(g_playerStatView, 8001);
    EXPECT_EQ(g_playerStatTeam, -1);
    EXPECT_STREQ(g_competitionPlayerCategory->ms_caption, "Highest Batting Score");
}

// The page buttons reset the view (Team Stats by the kind of competition)
// and rebuild; neither touches its list's caption or the chosen team.
TEST_F(CStatsPageTest, ButtonsResetTheViewOnly)
{
    sw::AddLeague();
    sw::AddTournament(1);
    struct Case {
        int32_t competition;
        CompetitionButton button;
        int32_t playerView, teamView;
    };
    const Case cases[] = {
        {sw::LEAGUE, COMPBUTTON_PLAYER_STATS, 8001, 9003},
        {sw::LEAGUE, COMPBUTTON_TEAM_STATS, 8010, 9001},
        {sw::TOURNAMENT, COMPBUTTON_TEAM_STATS, 8010, 9005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competition);
        Enter(c.competition);
        g_playerStatView = 8010;
        g_teamStatView = 9003;
        g_playerStatTeam = sw::Club(2);
        g_competitionPlayerCategory->SetCaption("kept");
        g_competitionTeamCategory->SetCaption("kept too");
        ClickWidget(g_competitionButtons[c.button]);
        EXPECT_EQ(g_playerStatView, c.playerView);
        EXPECT_EQ(g_teamStatView, c.teamView);
        EXPECT_EQ(g_playerStatTeam, sw::Club(2));
        EXPECT_STREQ(g_competitionPlayerCategory->ms_caption, "kept");
        EXPECT_STREQ(g_competitionTeamCategory->ms_caption, "kept too");
        Leave();
    }
}

// ------------------------------------------------------------ drawing the player table

// Each view's headings, and where a row's values stand; the haul columns
// by the kind of match.
TEST_F(CStatsPageTest, HeadingsAndColumnsPerView)
{
    sw::AddLeague();
    sw::AddLeague(sw::ONE_DAY_LEAGUE, MATCHTYPE_ONE_DAY);
    CStatRow row;
    row.mi_playerId = 1;
    row.mi_teamId = sw::Club(0);
    row.mi_value = 123;
    row.mi_second = 7;
    row.mi_matches = 4;
    row.mi_innings = 6;
    row.mi_notOuts = 1;
    row.mi_highScore = 88;
    row.mb_highScoreNotOut = 1;
    row.mi_fifties = 2;
    row.mi_hundreds = 1;
    row.mi_balls = 125;
    row.mi_maidens = 3;
    row.mi_runsConceded = 140;
    row.mi_bestWickets = 4;
    row.mi_bestRuns = 31;
    row.mi_lowerHauls = 1;
    row.mi_higherHauls = 0;
    struct Case {
        int32_t competition;
        int32_t view;
        Texts headings;
        Texts values; // at y 220, after the player and team
        std::vector<int> xs; // of the columns after the team: heading and value alike
    };
    const Case cases[] = {
        {sw::LEAGUE, 8001, {"Player", "Team", "Match", "Date", "Score"}, {"-", "-", "123"}, {520, 780, 930}},
        {sw::LEAGUE, 8002, {"Player", "Team", "Match", "Date", "Figures"}, {"-", "-", "7/123"}, {520, 780, 930}},
        {sw::LEAGUE, 8003, {"Player", "Team", "Match", "Date", "4's"}, {"-", "-", "123"}, {520, 780, 930}},
        {sw::LEAGUE, 8004, {"Player", "Team", "Match", "Date", "6's"}, {"-", "-", "123"}, {520, 780, 930}},
        {sw::LEAGUE, 8005, {"Player", "Team", "Match", "Date", "4's", "6's", "Total"}, {"-", "-", "7", "116", "123"}, {520, 710, 850, 900, 950}},
        {sw::LEAGUE, 8007, {"Player", "Team", "M", "I", "NO", "Runs", "HS", "Ave", "100", "50"},
         {"4", "6", "1", "123", "88*", "24.60", "1", "2"}, {600, 650, 700, 750, 800, 850, 900, 950}},
        {sw::LEAGUE, 8009, {"Player", "Team", "M", "I", "NO", "Runs", "HS", "Ave", "100", "50"},
         {"4", "6", "1", "123", "88*", "24.60", "1", "2"}, {600, 650, 700, 750, 800, 850, 900, 950}},
        {sw::LEAGUE, 8008, {"Player", "Team", "O", "M", "R", "W", "BB", "Ave", "5w", "10w"},
         {"20.5", "3", "140", "7", "4/31", "20.00", "1", "0"}, {570, 650, 700, 750, 800, 850, 900, 950}},
        {sw::ONE_DAY_LEAGUE, 8010, {"Player", "Team", "O", "M", "R", "W", "BB", "Ave", "4w", "5w"},
         {"20.5", "3", "140", "7", "4/31", "20.00", "1", "0"}, {570, 650, 700, 750, 800, 850, 900, 950}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        OpenPage(c.competition, COMPBUTTON_PLAYER_STATS);
        g_playerStatView = c.view;
        g_competitionStatRows = {row};
        CompetitionScreen_ShowPage();
        const Frame frame = DrawPage();
        EXPECT_EQ(TextsAtY(frame, 195), c.headings);
        std::vector<int> headingXs = {240, 380};
        headingXs.insert(headingXs.end(), c.xs.begin(), c.xs.end());
        EXPECT_EQ(XsAtY(frame, 195), headingXs);
        Texts values = TextsAtY(frame, 220);
        ASSERT_GE(values.size(), 2u);
        EXPECT_EQ(values[1], "Harbour City");
        values.erase(values.begin(), values.begin() + 2);
        EXPECT_EQ(values, c.values);
        std::vector<int> valueXs = XsAtY(frame, 220);
        ASSERT_GE(valueXs.size(), 2u);
        EXPECT_EQ((std::vector<int>{valueXs[0], valueXs[1]}), (std::vector<int>{240, 380}));
        valueXs.erase(valueXs.begin(), valueXs.begin() + 2);
        EXPECT_EQ(valueXs, c.xs);
        EXPECT_TRUE(drawlog::Dimmed(frame, 212, 220, 984, 239));
        Leave();
    }

    // Without rows: the note.
    OpenPage(sw::LEAGUE, COMPBUTTON_PLAYER_STATS);
    g_competitionStatRows.clear();
    const Frame empty = DrawPage();
    EXPECT_EQ(TextAt(empty, 230, 220), "No statistics available");
    EXPECT_TRUE(drawlog::Dimmed(empty, 212, 220, 1009, 242));
}

// The averages stand out in yellow; a "-" where a batsman has not been out
// or a bowler has no wicket is plain white, and the rows keep their order.
TEST_F(CStatsPageTest, ADashAverageIsPlainWhite)
{
    sw::AddLeague();
    CStatRow out;
    out.mi_playerId = 1;
    out.mi_teamId = sw::Club(0);
    out.mi_value = 80;
    out.mi_innings = 3;
    out.mi_notOuts = 1;
    out.mi_balls = 60;
    out.mi_runsConceded = 50;
    out.mi_second = 2;
    CStatRow never = out;
    never.mi_playerId = 2;
    never.mi_value = 40;
    never.mi_notOuts = 3; // never out
    never.mi_second = 0;  // no wicket
    for (const int32_t view : {8007, 8008}) {
        SCOPED_TRACE(view);
        OpenPage(sw::LEAGUE, COMPBUTTON_PLAYER_STATS);
        g_playerStatView = view;
        g_competitionStatRows = {out, never};
        CompetitionScreen_ShowPage();
        const Frame frame = DrawPage();
        const CWidgetDrawCall* figure = drawlog::TextAt(frame, 850, 220);
        const CWidgetDrawCall* dash = drawlog::TextAt(frame, 850, 240);
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(dash, nullptr);
        if (figure->ms_text == "-")
            std::swap(figure, dash);
        EXPECT_NE(figure->ms_text, "-");
        EXPECT_EQ(figure->mi_colour, YELLOW);
        EXPECT_EQ(dash->ms_text, "-");
        EXPECT_EQ(dash->mi_colour, WHITE);
        Leave();
    }
}

// The team column reaches up to what the next column's values on the page
// need: a long club name is whole before the batting tables' narrow counts
// and gives way to the club's short name only where the next values stand
// (the overs of the bowling tables), never running into them.
TEST_F(CStatsPageTest, TheTeamColumnTakesTheRoomTheNextColumnLeaves)
{
    sw::AddLeague();
    CTeam* club = FindTeam(sw::Club(0));
    ASSERT_NE(club, nullptr);
    const std::string name = "Western Australia Stingrays";
    std::snprintf(club->ms_name, sizeof club->ms_name, "%s", name.c_str());
    CStatRow row;
    row.mi_playerId = 1;
    row.mi_teamId = sw::Club(0);
    row.mi_value = 123;
    row.mi_matches = 4;
    row.mi_innings = 6;
    row.mi_balls = 125;
    struct Case {
        int32_t view;
        int nextX;
        bool whole;
    };
    const Case cases[] = {{8007, 600, true}, {8009, 600, true}, {8008, 570, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        OpenPage(sw::LEAGUE, COMPBUTTON_PLAYER_STATS);
        g_playerStatView = c.view;
        g_competitionStatRows = {row};
        CompetitionScreen_ShowPage();
        const Frame frame = DrawPage();
        const CWidgetDrawCall* team = drawlog::TextAt(frame, 380, 220);
        const CWidgetDrawCall* next = drawlog::TextAt(frame, c.nextX, 220);
        ASSERT_NE(team, nullptr);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(team->ms_text == name, c.whole) << team->ms_text;
        // Where the whole name does not fit, the club's short name stands.
        EXPECT_TRUE(fitted_text::NamedFrom(team->ms_text, name, rec::FieldText(club->ms_shortName))) << team->ms_text;
        EXPECT_EQ(team->ms_text == rec::FieldText(club->ms_shortName), !c.whole) << team->ms_text;
        EXPECT_GE(fitted_text::Extent(*next).left - fitted_text::Extent(*team).right, 8) << next->ms_text;
        if (c.view == 8007)
            Screenshot("comp_player_stats_long_team");
        Leave();
    }
}

// Twenty rows fit without a bar; the twenty-first brings it with the range
// 0 to 1. Hot spots lie over the rows that exist, never more than twenty,
// and a click opens the player of the row under it, the bar's value added.
TEST_F(CStatsPageTest, ScrollBarHotSpotsAndRowClicks)
{
    sw::AddLeague();
    struct Case {
        int rows;
        bool bar;
        int maximum;
        int spots;
    };
    const Case cases[] = {{0, false, 0, 0}, {7, false, 0, 7}, {20, false, 0, 20}, {21, true, 1, 20}, {45, true, 25, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        OpenPage(sw::LEAGUE, COMPBUTTON_PLAYER_STATS);
        FillStatRows(c.rows);
        EXPECT_EQ(g_competitionScrollBar->mb_visible == 1, c.bar);
        EXPECT_EQ(g_competitionScrollBar->mi_maximum, c.maximum);
        EXPECT_EQ(g_competitionScrollBar->mi_y, 218);
        EXPECT_EQ(g_competitionScrollBar->mi_height, 405);
        EXPECT_EQ(UsableSpots(), c.spots);
        Leave();
    }

    OpenPage(sw::LEAGUE, COMPBUTTON_PLAYER_STATS);
    FillStatRows(23);
    Wheel(-1);
    Wheel(-1);
    EXPECT_EQ(g_competitionScrollBar->mi_value, 2);
    EXPECT_EQ(TextAt(DrawPage(), 930, 220), "98"); // the first line shows row 2
    ClickWidget(g_competitionRows[4]);
    EXPECT_EQ(g_pGame->mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, 7); // row 6
}

// The player table's rule for its bar (20 lines) is its own: the Fixtures
// page shown after it scrolls 25 rows by its rule again.
TEST_F(CStatsPageTest, ThePlayerTablesBarRuleStaysOnItsPage)
{
    sw::AddLeague();
    OpenPage(sw::LEAGUE, COMPBUTTON_PLAYER_STATS);
    FillStatRows(21);
    EXPECT_EQ(g_competitionScrollBar->mi_maximum, 1);
    ClickWidget(g_competitionButtons[COMPBUTTON_FIXTURES]);
    g_competitionMatchRows.resize(26);
    CompetitionScreen_ShowPage();
    EXPECT_EQ(g_competitionScrollBar->mb_visible, 1);
    EXPECT_EQ(g_competitionScrollBar->mi_maximum, 1);
    EXPECT_EQ(g_competitionScrollBar->mi_y, 190);
    g_competitionMatchRows.clear();
}

// ------------------------------------------------------------ Team Stats

// The counter views list a copy of the table in the counter's order (equal
// counters in table order); the competition's own table stays byte for
// byte as it was, and Standings then shows it in its own order.
TEST_F(CStatsPageTest, CounterViewsOrderACopy)
{
    CCompetition& league = sw::AddLeague();
    league.mi_state = 1; // not running: SortTable leaves it alone
    const int winning[] = {2, 0, 3, 2, 0, 1};
    for (size_t k = 0; k < league.mv_table.size(); ++k)
        league.mv_table[k].mi_winningRun = winning[k];
    const std::vector<CTableRow> before = league.mv_table;
    auto sameBytes = [&before](const std::vector<CTableRow>& table) {
        return table.size() == before.size() &&
               std::memcmp(table.data(), before.data(), before.size() * sizeof(CTableRow)) == 0;
    };

    OpenPage(sw::LEAGUE, COMPBUTTON_TEAM_STATS);
    // The page opens on "Games won in a row".
    ASSERT_EQ(g_competitionPage, COMPPAGE_TEAM_STATS);
    const Frame frame = DrawPage();
    std::vector<int32_t> order;
    for (const CTableRow& r : g_competitionCounterRows)
        order.push_back(r.mi_winningRun);
    EXPECT_EQ(order, (std::vector<int32_t>{3, 2, 2, 1, 0, 0}));
    // Equal counters keep the table's order: rows 0 and 3 (2), rows 1 and 4 (0).
    EXPECT_EQ(g_competitionCounterRows[1].mi_teamId, before[0].mi_teamId);
    EXPECT_EQ(g_competitionCounterRows[2].mi_teamId, before[3].mi_teamId);
    EXPECT_EQ(g_competitionCounterRows[4].mi_teamId, before[1].mi_teamId);
    EXPECT_EQ(TextAt(frame, 230, 220), sw::CLUB_NAMES[2]);
    EXPECT_EQ(TextAt(frame, 930, 220), "3");
    EXPECT_EQ(TextAt(frame, 930, 195), "Games");
    EXPECT_TRUE(sameBytes(FindCompetition(sw::LEAGUE)->mv_table));

    ClickWidget(g_competitionButtons[COMPBUTTON_STANDINGS]);
    EXPECT_TRUE(sameBytes(FindCompetition(sw::LEAGUE)->mv_table));
    const Frame standings = DrawPage();
    for (size_t k = 0; k < before.size(); ++k)
        EXPECT_EQ(TextAt(standings, STANDINGS_NAME_X, STANDINGS_FIRST_Y + 40 * static_cast<int>(k)),
                  screenkit::ClubName(before[k].mi_teamId))
            << k;
}

// ------------------------------------------------------------ History and Rules

// The history shown is the list of the competition named as the source:
// 25 lines of it with a bar from 26 entries; a season not held or shared
// names no runner-up, a winner without a runner-up shows "-", no winner
// an empty text. A missing source has no history.
TEST_F(CStatsPageTest, HistoryList)
{
    sw::AddLeague();
    sw::AddLeague(sw::ONE_DAY_LEAGUE, MATCHTYPE_ONE_DAY);
    sw::AddNations();
    // Both looked up once the table is complete.
    CCompetition& league = *FindCompetition(sw::LEAGUE);
    CCompetition& source = *FindCompetition(sw::ONE_DAY_LEAGUE);
    league.mi_leadCompetition = sw::ONE_DAY_LEAGUE;
    struct Entry {
        int32_t winner, runnerUp;
        const char* winnerText;
        uint32_t colour;
        const char* runnerUpText;
    };
    const Entry entries[] = {
        {sw::Club(1), sw::Club(2), "Ridgeway", WHITE, "Saltmarsh"},
        {HISTORY_NOT_HELD, sw::Club(2), "No competition", YELLOW, "<none>"},
        {HISTORY_SHARED, sw::Club(2), "Shared", YELLOW, "<none>"},
        {sw::Club(3), 0, "Kingsferry", WHITE, "-"},
        {HISTORY_NO_WINNER, sw::Club(0), "", WHITE, "Harbour City"},
        {3, 1, "Calder", WHITE, "Arden"}, // nations below 1000
    };
    for (int k = 0; k < 26; ++k) {
        const Entry& e = entries[static_cast<size_t>(k) % std::size(entries)];
        source.mv_history.push_back({sw::SEASON, sw::ONE_DAY_LEAGUE, e.winner, e.runnerUp});
    }

    OpenPage(sw::LEAGUE, COMPBUTTON_HISTORY);
    EXPECT_EQ(g_competitionScrollBar->mb_visible, 1);
    EXPECT_EQ(g_competitionScrollBar->mi_maximum, 1);
    const Frame frame = DrawPage();
    EXPECT_EQ(TextAt(frame, 230, 192 + 20 * 24), "2007");
    EXPECT_EQ(TextAt(frame, 230, 192 + 20 * 25), "<none>");
    for (size_t k = 0; k < std::size(entries); ++k) {
        SCOPED_TRACE(k);
        const int y = 192 + 20 * static_cast<int>(k);
        const CWidgetDrawCall* winner = drawlog::TextAt(frame, 400, y);
        ASSERT_NE(winner, nullptr);
        EXPECT_EQ(winner->ms_text, entries[k].winnerText);
        EXPECT_EQ(winner->mi_colour, entries[k].colour);
        EXPECT_EQ(TextAt(frame, 650, y), entries[k].runnerUpText);
    }
    Leave();

    // 25 entries: no bar. No source: the note.
    source.mv_history.resize(25);
    OpenPage(sw::LEAGUE, COMPBUTTON_HISTORY);
    EXPECT_EQ(g_competitionScrollBar->mb_visible, 0);
    Leave();
    league.mi_leadCompetition = 999;
    OpenPage(sw::LEAGUE, COMPBUTTON_HISTORY);
    EXPECT_EQ(TextAt(DrawPage(), 230, 192), "No history is currently available");
}

// The rules' lines: the match length in days for the multi-day kinds (1,
// 3 and 5) and in overs for the others; the season window from the first
// and last round days, in the calendar's season, "-" without rounds.
TEST_F(CStatsPageTest, RulesLines)
{
    CCompetition& league = sw::AddLeague();
    league.mi_winPoints = 12;
    league.mi_drawPoints = 4;
    league.mi_tiePoints = 6;
    league.mi_lossPoints = 0;
    struct Case {
        const char* what;
        int32_t type, length;
        std::vector<int32_t> roundDays;
        const char* lengthText;
        const char* window;
    };
    const Case cases[] = {
        {"three days", 3, 3, {0, 150}, "3 days (2 innings per side)", "1.4.2007 to 29.8.2007"},
        {"fifty overs", 4, 50, {10, 20, 31}, "50 overs per side", "11.4.2007 to 2.5.2007"},
        {"five days", 1, 5, {-4, 400}, "5 days (2 innings per side)", "2.4.2007 to 1.4.2008"},
        {"class 5", 5, 4, {}, "4 days (2 innings per side)", "-"},
        {"twenty overs", 8, 20, {61}, "20 overs per side", "1.6.2007 to 1.6.2007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCompetition& shown = *FindCompetition(sw::LEAGUE);
        shown.mi_matchType = c.type;
        shown.mi_matchLength = c.length;
        shown.mv_rounds.clear();
        for (int32_t day : c.roundDays)
            shown.mv_rounds.push_back({1, sw::LEAGUE, day});
        OpenPage(sw::LEAGUE, COMPBUTTON_RULES);
        const Frame frame = DrawPage();
        EXPECT_EQ(TextAt(frame, 230, 170), "Rules");
        const Texts values = {"6", "1", "1", c.window, "12 points", "4 points", "6 points", "0 points", c.lengthText};
        for (size_t k = 0; k < values.size(); ++k)
            EXPECT_EQ(TextAt(frame, 600, 192 + 20 * static_cast<int>(k)), values[k]) << k;
        EXPECT_EQ(TextAt(frame, 230, 252), "Season window");
        EXPECT_EQ(TextAt(frame, 230, 352), "Match length");
        Leave();
    }
}

} // namespace competitionstatstest
