// The player page's history: his lines from the player-history files of the
// saves folder and his current season, newest first, for the class and
// discipline chosen in the drop-down, with his career line below; the
// scroll bar over more than 21 lines; what a damaged file leaves; the
// lines a real change of season writes, read back.
#include "tests/common/FittedText.h"
#include "tests/squad/PlayerPageKit.h"
#include "tests/squad/PlayerPageWorld.h"

#include "career/SaveSeam.h"
#include "shell/Game.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TitleBar.h"
#include "world/Ground.h"
#include "world/Record.h"
#include "world/PlayerHistory.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace playerhistorytest {

namespace fs = std::filesystem;
using squadtest::CPlayerPageTest;
using squadtest::TextAt;

constexpr int32_t CLASS_TEST = 1;
constexpr int32_t CLASS_ODI = 2;
constexpr int32_t CLASS_FIRST_CLASS = 3;
constexpr int32_t CLASS_LIST_A = 4;

// The table's places.
constexpr int TEAM_X = 220;
constexpr int SEASON_X = 380;
constexpr int FIRST_ROW_Y = 200;
constexpr int ROW_STEP = 20;
constexpr int TITLE_X = 240;
constexpr int TITLE_Y = 150;
// The career line with n season lines above it.
constexpr int CareerY(int n) { return 240 + 20 * n; }
constexpr int RowY(int i) { return FIRST_ROW_Y + ROW_STEP * i; }

// The choice's rows and what each one shows.
struct CViewCase {
    int32_t choiceId;
    int32_t view;
    const char* choice;
    const char* title;
    int32_t classCode;
    int careerBlock;
    bool batting;
    bool domestic;
};
const CViewCase VIEWS[] = {
    {1, PLAYERHIST_FC_BATTING, "First Class Batting", "Player History - First Class Batting Statistics by Season",
     CLASS_FIRST_CLASS, STATS_FIRST_CLASS, true, true},
    {2, PLAYERHIST_FC_BOWLING, "First Class Bowling", "Player History - First Class Bowling Statistics by Season",
     CLASS_FIRST_CLASS, STATS_FIRST_CLASS, false, true},
    {3, PLAYERHIST_LISTA_BATTING, "List A Batting", "Player History - List A Batting Statistics by Season",
     CLASS_LIST_A, STATS_LIST_A, true, true},
    {4, PLAYERHIST_LISTA_BOWLING, "List A Bowling", "Player History - List A Bowling Statistics by Season",
     CLASS_LIST_A, STATS_LIST_A, false, true},
    {5, PLAYERHIST_TEST_BATTING, "Test Match Batting", "Player History - Test Match Batting Statistics by Season",
     CLASS_TEST, STATS_TEST, true, false},
    {6, PLAYERHIST_TEST_BOWLING, "Test Match Bowling", "Player History - Test Match Bowling Statistics by Season",
     CLASS_TEST, STATS_TEST, false, false},
    {7, PLAYERHIST_ODI_BATTING, "One Day Batting", "Player History - ODI Batting Statistics by Season", CLASS_ODI,
     STATS_ODI, true, false},
    {8, PLAYERHIST_ODI_BOWLING, "One Day Bowling", "Player History - ODI Bowling Statistics by Season", CLASS_ODI,
     STATS_ODI, false, false},
};

// A block of figures that tell one line from another: every count is made
// from k, and every fourth k takes no wicket (the bowling markers).
CPlayerStats Figures(int k)
{
    CPlayerStats s;
    s.mi_matches = k;
    s.mi_innings = k + 2;
    s.mi_notOuts = 2;
    s.mi_runs = k * k;
    s.mi_highScore = 40 + k;
    s.mb_highScoreNotOut = static_cast<uint8_t>(k % 2);
    s.mi_hundreds = k % 3;
    s.mi_fifties = k % 4 + 1;
    s.mi_catches = k + 5;
    s.mi_stumpings = k % 2 + 7;
    s.mi_ballsBowled = 6 * k + k % 6;
    s.mi_maidens = k;
    s.mi_runsConceded = 30 * k;
    s.mi_wickets = k % 4;
    s.mi_bestInningsWickets = k % 4;
    s.mi_bestInningsRuns = 20 + k;
    s.mi_bestMatchWickets = k % 4 + 1;
    s.mi_bestMatchRuns = 60 + k;
    s.mi_haulsFirst = k % 3 + 10;
    s.mi_haulsSecond = k % 2 + 20;
    return s;
}

CPlayerHistoryEntry Line(int32_t player, int32_t season, int32_t classCode, int32_t club, int k)
{
    CPlayerHistoryEntry line;
    static_cast<CPlayerStats&>(line) = Figures(k);
    line.mi_teamId = club;
    line.mi_furtherId = player;
    line.mi_seasonId = season;
    line.mi_furtherValue = classCode;
    return line;
}

std::string Fixed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%1.2f", value);
    return text;
}

// A column's expected text and colour.
struct CCell {
    int x;
    std::string text;
    uint32_t colour;
};

// What the value columns of a line hold, by the world's own averages.
std::vector<CCell> Cells(bool batting, CPlayerStats s)
{
    s.RecomputeDerived();
    const auto average = [](double v, double marker, uint32_t colour) {
        return v == marker ? std::make_pair(std::string("-"), WHITE) : std::make_pair(Fixed(v), colour);
    };
    if (batting) {
        const auto ave = average(s.mf_battingAverage, NO_BATTING_AVERAGE, YELLOW);
        return {{485, std::to_string(s.mi_matches), WHITE},
                {525, std::to_string(s.mi_innings), WHITE},
                {565, std::to_string(s.mi_notOuts), WHITE},
                {625, std::to_string(s.mi_runs), WHITE},
                {690, ave.first, ave.second},
                {755, std::to_string(s.mi_highScore) + (s.mb_highScoreNotOut ? "*" : ""), WHITE},
                {805, std::to_string(s.mi_hundreds), WHITE},
                {855, std::to_string(s.mi_fifties), WHITE},
                {905, std::to_string(s.mi_catches), WHITE},
                {955, std::to_string(s.mi_stumpings), WHITE}};
    }
    const auto ave = average(s.mf_bowlingAverage, NO_BOWLING_AVERAGE, YELLOW);
    const auto sr = average(s.mf_ballsPerWicket, NO_BOWLING_AVERAGE, WHITE);
    const auto eco = average(s.md_economy, NO_ECONOMY, WHITE);
    const std::string best = s.mi_bestInningsWickets < 1 ? "-"
                                                          : std::to_string(s.mi_bestInningsWickets) + "-" +
                                                                std::to_string(s.mi_bestInningsRuns);
    return {{505, std::to_string(s.mi_ballsBowled / 6) + "." + std::to_string(s.mi_ballsBowled % 6), WHITE},
            {585, std::to_string(s.mi_runsConceded), WHITE},
            {645, std::to_string(s.mi_wickets), WHITE},
            {705, ave.first, ave.second},
            {765, best, WHITE},
            {815, std::to_string(s.mi_haulsFirst), WHITE},
            {855, std::to_string(s.mi_haulsSecond), WHITE},
            {905, sr.first, sr.second},
            {955, eco.first, eco.second}};
}

// Every value column of the row at y holds the line's figures.
void ExpectRow(const std::vector<CWidgetDrawCall>& log, int y, bool batting, const CPlayerStats& s)
{
    for (const CCell& cell : Cells(batting, s)) {
        const CWidgetDrawCall* c = drawlog::TextAt(log, cell.x, y);
        ASSERT_NE(c, nullptr) << "column " << cell.x << " at y " << y;
        EXPECT_EQ(c->ms_text, cell.text) << "column " << cell.x << " at y " << y;
        EXPECT_EQ(c->mi_colour, cell.colour) << "column " << cell.x << " at y " << y;
    }
}

std::string SeasonName(int32_t id)
{
    const CSeason* season = FindSeason(id);
    return season ? std::string(season->ms_name) : std::string("-");
}

// The side's short name of the club or nation named `full`; empty when no
// side has that name.
std::string ShortNameOf(const std::string& full)
{
    for (const CTeam& t : g_Teams)
        if (full == t.ms_name)
            return rec::FieldText(t.ms_shortName);
    for (const CCountry& c : g_Countries)
        if (full == c.ms_name)
            return rec::FieldText(c.ms_shortName);
    return {};
}

// The team column of the row at y names `full`, or its short name when too
// long, or cut: it ends before the season's column begins.
void ExpectTeam(const std::vector<CWidgetDrawCall>& log, int y, const std::string& full)
{
    const CWidgetDrawCall* c = drawlog::TextAt(log, TEAM_X, y);
    ASSERT_NE(c, nullptr) << "team at y " << y;
    EXPECT_TRUE(fitted_text::NamedFrom(c->ms_text, full, ShortNameOf(full)))
        << c->ms_text << " for " << full << " at y " << y;
    EXPECT_LT(fitted_text::Extent(*c).right, SEASON_X) << c->ms_text << " at y " << y;
}

// Rows of the table drawn (the season column from y 200 on).
int RowsDrawn(const std::vector<CWidgetDrawCall>& log)
{
    int rows = 0;
    while (drawlog::TextAt(log, SEASON_X, RowY(rows)) && TextAt(log, SEASON_X, RowY(rows)) != "Career")
        ++rows;
    return rows;
}

// The page's history, on a player of the generated world whose blocks the
// test fills by hand, and a saves folder of its own for the history files.
class CHistoryPageTest : public CPlayerPageTest {
protected:
    void SetUp() override
    {
        CPlayerPageTest::SetUp();
        static int s_count = 0;
        m_saves = fs::temp_directory_path() /
                  ("kb_history_page_" + std::to_string(getpid()) + "_" + std::to_string(++s_count));
        fs::create_directories(m_saves);
        SetSavesFolder(m_saves.string());
        m_player = PickPlayer();
        ASSERT_GT(m_player, 0);
    }

    void TearDown() override
    {
        SetSavesFolder("");
        std::error_code ignored;
        fs::remove_all(m_saves, ignored);
        CPlayerPageTest::TearDown();
    }

    // A player with a nationality and a club that exist; his blocks are
    // cleared and his current season is the calendar's, at his club.
    int32_t PickPlayer()
    {
        for (size_t i = 1; i < g_Players.size(); ++i) {
            CPlayer& p = g_Players[i];
            const int32_t club = p.mi_aprilTeam >= 1000 ? p.mi_aprilTeam : p.mi_octoberTeam;
            if (!FindCountry(p.mi_nationality) || club < 1000 || !FindTeam(club))
                continue;
            const int32_t classes[4] = {CLASS_FIRST_CLASS, CLASS_LIST_A, CLASS_TEST, CLASS_ODI};
            for (int b = 0; b < STATS_BLOCK_COUNT; ++b) {
                p.m_stats[b] = CPlayerStats();
                p.m_stats[b].mi_furtherId = static_cast<int32_t>(i);
            }
            for (int b = 0; b < 4; ++b) {
                CPlayerStats& s = p.m_stats[STATS_SEASON_FIRST_CLASS + b];
                s.mi_seasonId = m_calendar.m_date.mi_seasonId;
                s.mi_furtherValue = classes[b];
                s.mi_teamId = b < 2 ? club : p.mi_nationality;
            }
            m_club = club;
            return static_cast<int32_t>(i);
        }
        return 0;
    }

    CPlayer& Player() { return g_Players[static_cast<size_t>(m_player)]; }
    std::string NationalityName() { return FindCountry(Player().mi_nationality)->ms_name; }
    std::string ClubName() { return FindTeam(m_club)->ms_name; }

    // The season moves on to `season`, his current blocks with it.
    void SetSeason(int32_t season)
    {
        m_calendar.m_date.mi_seasonId = season;
        for (int b = STATS_SEASON_FIRST_CLASS; b <= STATS_SEASON_ODI; ++b)
            Player().m_stats[b].mi_seasonId = season;
    }

    void WriteLines(const std::vector<CPlayerHistoryEntry>& lines)
    {
        ASSERT_TRUE(WritePlayerHistoryFiles(m_saves.string(), lines));
    }

    // The page entered on him, on its history.
    void OpenHistory()
    {
        Enter(m_player);
        ASSERT_NE(g_playerTabs[PLAYERTAB_HISTORY], nullptr);
        ClickWidget(g_playerTabs[PLAYERTAB_HISTORY]);
        ASSERT_EQ(g_playerPage, PLAYERPAGE_HISTORY);
    }

    // The drop-down opened with a click and the row at `index` clicked.
    void ChooseRow(int index)
    {
        CDropDown* choice = g_playerHistoryChoice;
        ASSERT_NE(choice, nullptr);
        ClickWidget(choice);
        ASSERT_EQ(choice->mi_ddState, DROPDOWN_OPEN);
        const int x = choice->mi_x + choice->mi_width / 2;
        const int y = choice->mi_y + choice->mi_closedHeight + ROW_STEP * index + ROW_STEP / 2;
        frametest::MouseTick(*m_headless, x, y, false);
        frametest::Click(*m_headless, x, y);
    }

    fs::path m_saves;
    int32_t m_player = 0;
    int32_t m_club = 0;
};

// With no past season every view holds his current season alone, all
// zeros with "-" for every average and for best bowling, then his career
// line from the block of the view's class. Each row of the drop-down
// turns the page to its view: its title and icon, the caption, the team
// column (his club in domestic cricket, his country in internationals).
TEST_F(CHistoryPageTest, EachChoiceShowsItsViewWithTheCurrentSeasonAndCareerWhenNoPastSeasonIsKept)
{
    SetSeason(372);
    for (int b = STATS_FIRST_CLASS; b <= STATS_ODI; ++b)
        Player().m_stats[b] = Figures(5 + b);
    OpenHistory();
    ASSERT_EQ(g_playerHistoryView, PLAYERHIST_FC_BATTING);

    // Backwards, so that every row is a change.
    for (int i = PLAYERHIST_VIEW_COUNT - 1; i >= 0; --i) {
        const CViewCase& c = VIEWS[i];
        SCOPED_TRACE(c.choice);
        ChooseRow(c.choiceId - 1);
        EXPECT_EQ(g_playerHistoryView, c.view);
        EXPECT_STREQ(g_playerHistoryChoice->ms_caption, c.choice);
        EXPECT_EQ(g_playerHistoryChoice->mi_ddState, DROPDOWN_CLOSED);
        EXPECT_STREQ(g_playerTitleBar->ms_caption, "History");

        const auto log = DrawPage();
        EXPECT_EQ(TextAt(log, TITLE_X, TITLE_Y), c.title);
        bool icon = false;
        for (const CWidgetDrawCall& s : drawlog::Calls(log, DRAW_SPRITE))
            icon = icon || (s.mi_x == 220 && s.mi_y == 152 && s.mi_code == (c.batting ? 35 : 34));
        EXPECT_TRUE(icon);
        EXPECT_EQ(TextAt(log, 485, 180), c.batting ? "M" : "<none>");
        EXPECT_EQ(TextAt(log, 505, 180), c.batting ? "<none>" : "Overs");

        ASSERT_EQ(RowsDrawn(log), 1);
        EXPECT_EQ(TextAt(log, SEASON_X, RowY(0)), SeasonName(372));
        ExpectTeam(log, RowY(0), c.domestic ? ClubName() : NationalityName());
        ExpectRow(log, RowY(0), c.batting, CPlayerStats());
        EXPECT_EQ(TextAt(log, c.batting ? 690 : 705, RowY(0)), "-");
        if (!c.batting) {
            EXPECT_EQ(TextAt(log, 505, RowY(0)), "0.0");
        }

        EXPECT_EQ(TextAt(log, SEASON_X, CareerY(1)), "Career");
        EXPECT_EQ(TextAt(log, TEAM_X, CareerY(1)), "<none>");
        ExpectRow(log, CareerY(1), c.batting, Player().m_stats[c.careerBlock]);
        EXPECT_EQ(drawlog::FillsAt(log, 210, CareerY(1) - 2).size(), 1u);
        EXPECT_EQ(drawlog::FillsAt(log, 210, CareerY(1) + 18).size(), 1u);
    }
}

// A row whose id is none of the eight (a damaged list) changes nothing:
// the view, its lines and the caption stay; the drop-down closes.
TEST_F(CHistoryPageTest, ARowOutsideTheEightChangesNothing)
{
    OpenHistory();
    ChooseRow(3);
    ASSERT_EQ(g_playerHistoryView, PLAYERHIST_LISTA_BOWLING);
    g_playerHistoryChoice->AddRow("Nothing", 9);
    ChooseRow(8);
    EXPECT_EQ(g_playerHistoryView, PLAYERHIST_LISTA_BOWLING);
    EXPECT_STREQ(g_playerHistoryChoice->ms_caption, "List A Bowling");
    EXPECT_EQ(g_playerHistoryChoice->mi_ddState, DROPDOWN_CLOSED);
    ASSERT_EQ(g_playerHistoryShown.size(), 1u);
    EXPECT_EQ(g_playerHistoryShown[0].mi_furtherValue, CLASS_LIST_A);
}

// A world read straight from the database labels no season block with its
// class: each block's place says which class it holds, so every view still
// has his current season, with the figures of that class's block.
TEST_F(CHistoryPageTest, TheCurrentSeasonShowsInEveryViewWhenItsBlocksCarryNoClass)
{
    SetSeason(370);
    for (int b = 0; b < 4; ++b) {
        CPlayerStats& s = Player().m_stats[STATS_SEASON_FIRST_CLASS + b];
        s.mi_furtherValue = 0;
        s.mi_matches = b + 1;
    }
    OpenHistory();
    for (const CViewCase& c : VIEWS) {
        SCOPED_TRACE(c.choice);
        ChooseRow(c.choiceId - 1);
        const auto log = DrawPage();
        ASSERT_EQ(RowsDrawn(log), 1);
        EXPECT_EQ(TextAt(log, SEASON_X, RowY(0)), SeasonName(370));
        if (c.batting) {
            const int block = c.careerBlock + STATS_SEASON_FIRST_CLASS;
            EXPECT_EQ(TextAt(log, 485, RowY(0)), std::to_string(Player().m_stats[block].mi_matches));
        }
    }
}

// 22 first-class lines (21 kept seasons written by the world's writer and
// the current one, among List A lines of the same seasons): the bar shows
// with maximum 1; at value 1 the rows are lines 2 to 22, newest first, and
// every column of a row, best bowling included, comes from that row's
// line. The career line stands below the 21 rows.
TEST_F(CHistoryPageTest, TwentyTwoLinesScrollByOneAndEachRowShowsItsOwnLine)
{
    SetSeason(385);
    Player().m_stats[STATS_SEASON_FIRST_CLASS] = Figures(30);
    Player().m_stats[STATS_SEASON_FIRST_CLASS].mi_seasonId = 385;
    Player().m_stats[STATS_SEASON_FIRST_CLASS].mi_furtherValue = CLASS_FIRST_CLASS;
    Player().m_stats[STATS_SEASON_FIRST_CLASS].mi_teamId = m_club;
    std::vector<CPlayerHistoryEntry> lines;
    // Oldest first in the file; season s has figures k = s - 363 (1 to 21).
    for (int32_t season = 364; season <= 384; ++season) {
        lines.push_back(Line(m_player, season, CLASS_FIRST_CLASS, m_club, season - 363));
        lines.push_back(Line(m_player, season, CLASS_LIST_A, m_club, 50 + season - 363));
    }
    WriteLines(lines);
    OpenHistory();
    // The current season and the kept first-class ones.
    ASSERT_EQ(g_playerHistoryShown.size(), 22u);
    ASSERT_NE(g_playerHistoryBar, nullptr);
    EXPECT_EQ(g_playerHistoryBar->mb_visible, 1);
    EXPECT_EQ(g_playerHistoryBar->mi_maximum, 1);
    EXPECT_EQ(g_playerHistoryBar->mi_value, 0);

    for (const int view : {1, 2}) {
        SCOPED_TRACE(view == 1 ? "batting" : "bowling");
        ChooseRow(view - 1);
        const bool batting = view == 1;
        // At the top the current season is the first row.
        auto log = DrawPage();
        EXPECT_EQ(TextAt(log, SEASON_X, RowY(0)), SeasonName(385));
        ExpectRow(log, RowY(0), batting, Figures(30));

        g_playerHistoryBar->mi_value = 1;
        log = DrawPage();
        ASSERT_EQ(RowsDrawn(log), 21);
        for (int i = 0; i < 21; ++i) {
            SCOPED_TRACE(i);
            const int32_t season = 384 - i;
            EXPECT_EQ(TextAt(log, SEASON_X, RowY(i)), SeasonName(season));
            ExpectTeam(log, RowY(i), ClubName());
            ExpectRow(log, RowY(i), batting, Figures(season - 363));
        }
        EXPECT_EQ(TextAt(log, SEASON_X, CareerY(21)), "Career");
    }
}

// His seasons come newest first whatever order the file keeps them in, his
// current season above them all; lines of one season keep the file's order.
TEST_F(CHistoryPageTest, TheCurrentSeasonComesFirstThenTheKeptSeasonsNewestFirst)
{
    SetSeason(370);
    WriteLines({Line(m_player, 366, CLASS_FIRST_CLASS, m_club, 1), Line(m_player, 369, CLASS_FIRST_CLASS, m_club, 2),
                Line(m_player, 364, CLASS_FIRST_CLASS, m_club, 3), Line(m_player, 368, CLASS_FIRST_CLASS, m_club, 4),
                Line(m_player, 368, CLASS_FIRST_CLASS, m_club, 5)});
    OpenHistory();
    const auto log = DrawPage();
    // Season and matches (the figures' k) of each row.
    const std::vector<std::pair<int32_t, std::string>> rows = {{370, "0"}, {369, "2"}, {368, "4"},
                                                               {368, "5"}, {366, "1"}, {364, "3"}};
    ASSERT_EQ(RowsDrawn(log), static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(TextAt(log, SEASON_X, RowY(static_cast<int>(i))), SeasonName(rows[i].first)) << i;
        EXPECT_EQ(TextAt(log, 485, RowY(static_cast<int>(i))), rows[i].second) << i;
    }
}

// The team column: in Test and one-day views his country on every line,
// whatever club the line names and in seasons he played no international;
// in the domestic views the line's own club, "-" when its id names none
// (no club, a country's id, an id past the clubs). A club's name too long
// for the column is cut before the season.
TEST_F(CHistoryPageTest, TheTeamColumnNamesTheLinesClubOrHisCountry)
{
    SetSeason(370);
    std::snprintf(FindTeam(m_club)->ms_name, sizeof FindTeam(m_club)->ms_name, "%s",
                  "Upper Kestrelbay Valley Wanderers");
    const int32_t clubs[] = {m_club, 0, Player().mi_nationality, 9999, -5};
    std::vector<CPlayerHistoryEntry> lines;
    for (int i = 0; i < 5; ++i) {
        for (int32_t classCode : {CLASS_FIRST_CLASS, CLASS_LIST_A, CLASS_TEST, CLASS_ODI})
            lines.push_back(Line(m_player, 369 - i, classCode, clubs[i], i + 1));
    }
    WriteLines(lines);
    OpenHistory();
    const std::string club = ClubName();
    for (const CViewCase& c : VIEWS) {
        SCOPED_TRACE(c.choice);
        ChooseRow(c.choiceId - 1);
        const auto log = DrawPage();
        ASSERT_EQ(RowsDrawn(log), 6);
        const std::vector<std::string> expected =
            c.domestic ? std::vector<std::string>{club, club, "-", "-", "-", "-"}
                       : std::vector<std::string>(6, NationalityName());
        for (int i = 0; i < 6; ++i)
            ExpectTeam(log, RowY(i), expected[static_cast<size_t>(i)]);
        if (c.domestic) {
            EXPECT_NE(TextAt(log, TEAM_X, RowY(0)), club);
        }
    }
}

// A new view starts at its top: the bar's range follows its lines, so a
// view with fewer lines never starts past its end (22 first-class lines at
// value 1, then 21 List A lines: no bar, all 21 rows from the current
// season), and a view as long starts at 0 again.
TEST_F(CHistoryPageTest, ANewViewStartsAtItsTopWithTheBarFollowingItsLines)
{
    SetSeason(385);
    std::vector<CPlayerHistoryEntry> lines;
    for (int32_t season = 364; season <= 384; ++season) {
        lines.push_back(Line(m_player, season, CLASS_FIRST_CLASS, m_club, season - 363));
        if (season > 364)
            lines.push_back(Line(m_player, season, CLASS_LIST_A, m_club, season - 363));
    }
    WriteLines(lines);
    OpenHistory();

    struct Case {
        int fromRow;
        int value;
        int toRow;
        int lines;
        uint8_t visible;
        int maximum;
    };
    const Case cases[] = {
        {0, 1, 2, 21, 0, 0}, // first-class batting at 1, List A batting
        {0, 1, 1, 22, 1, 1}, // first-class batting at 1, first-class bowling
        {2, 0, 0, 22, 1, 1}, // List A batting, first-class batting
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromRow << " -> " << c.toRow);
        ChooseRow(c.fromRow);
        if (c.value > 0) {
            ASSERT_EQ(g_playerHistoryBar->mi_maximum, c.value);
            g_playerHistoryBar->mi_value = c.value;
        }
        ChooseRow(c.toRow);
        EXPECT_EQ(static_cast<int>(g_playerHistoryShown.size()), c.lines);
        EXPECT_EQ(g_playerHistoryBar->mb_visible, c.visible);
        EXPECT_EQ(g_playerHistoryBar->mi_maximum, c.maximum);
        EXPECT_EQ(g_playerHistoryBar->mi_value, 0);
        const auto log = DrawPage();
        EXPECT_EQ(RowsDrawn(log), 21);
        EXPECT_EQ(TextAt(log, SEASON_X, RowY(0)), SeasonName(385));
        EXPECT_EQ(TextAt(log, SEASON_X, CareerY(21)), "Career");
    }

    // Even a bar left past the shorter view's end draws no row beyond it.
    ChooseRow(2);
    g_playerHistoryBar->mi_value = 1;
    const auto log = DrawPage();
    EXPECT_EQ(RowsDrawn(log), 21);
    EXPECT_EQ(TextAt(log, SEASON_X, RowY(0)), SeasonName(385));
}

// The ways a history file is found damaged.
enum class Damage { COUNT_PAST_END, DATA_CUT_IN_COUNT, DATA_GONE, INDEX_OF_ANOTHER, INDEX_CUT };

void Overwrite(const fs::path& path, const std::vector<char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A damaged history file gives no kept season; the page still shows his
// current season and his career line.
TEST_F(CHistoryPageTest, ADamagedHistoryFileLeavesTheCurrentSeasonAndCareer)
{
    SetSeason(370);
    Player().m_stats[STATS_FIRST_CLASS] = Figures(9);
    const fs::path data = m_saves / PLAYER_HISTORY_DATA_FILE;
    const fs::path index = m_saves / PLAYER_HISTORY_INDEX_FILE;
    struct Case {
        const char* what;
        Damage damage;
    };
    const Case cases[] = {
        {"the count names more lines than the file holds whole", Damage::COUNT_PAST_END},
        {"the data file cut inside its count", Damage::DATA_CUT_IN_COUNT},
        {"the data file gone", Damage::DATA_GONE},
        {"every index record naming another player", Damage::INDEX_OF_ANOTHER},
        {"the index cut short", Damage::INDEX_CUT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteLines({Line(m_player, 366, CLASS_FIRST_CLASS, m_club, 1),
                    Line(m_player, 368, CLASS_FIRST_CLASS, m_club, 2)});
        switch (c.damage) {
        case Damage::COUNT_PAST_END:
            fs::resize_file(data, 4 + PLAYER_HISTORY_LINE_SIZE / 2);
            break;
        case Damage::DATA_CUT_IN_COUNT:
            fs::resize_file(data, 2);
            break;
        case Damage::DATA_GONE:
            fs::remove(data);
            break;
        case Damage::INDEX_OF_ANOTHER: {
            const int32_t other = m_player + 1;
            std::vector<char> bytes(8 * static_cast<size_t>(m_player + 2), 0);
            for (size_t k = 0; k < bytes.size(); k += 8)
                std::memcpy(&bytes[k], &other, sizeof other);
            Overwrite(index, bytes);
            break;
        }
        case Damage::INDEX_CUT:
            fs::resize_file(index, 5);
            break;
        }
        OpenHistory();
        const auto log = DrawPage();
        ASSERT_EQ(RowsDrawn(log), 1);
        EXPECT_EQ(TextAt(log, SEASON_X, RowY(0)), SeasonName(370));
        EXPECT_EQ(TextAt(log, SEASON_X, CareerY(1)), "Career");
        ExpectRow(log, CareerY(1), true, Figures(9));
    }
}

// ------------------------------------------------------------ a career

// A click on a widget of the career's game.
void ClickIn(CHeadlessGame& headless, const CWidget* w)
{
    ASSERT_NE(w, nullptr);
    const int x = w->mi_x + w->mi_width / 2;
    const int y = w->mi_y + w->mi_height / 2;
    frametest::MouseTick(headless, x, y, false);
    frametest::Click(headless, x, y);
}

// The history's drop-down opened with a click and its row clicked.
void ChooseIn(CHeadlessGame& headless, int row)
{
    ClickIn(headless, g_playerHistoryChoice);
    const int x = g_playerHistoryChoice->mi_x + g_playerHistoryChoice->mi_width / 2;
    const int y = g_playerHistoryChoice->mi_y + g_playerHistoryChoice->mi_closedHeight + ROW_STEP * row + ROW_STEP / 2;
    frametest::MouseTick(headless, x, y, false);
    frametest::Click(headless, x, y);
}

// The row of the view with the class, and whether it is its batting row.
int ChoiceRowOf(int32_t classCode, bool batting)
{
    for (const CViewCase& c : VIEWS)
        if (c.classCode == classCode && c.batting == batting)
            return c.choiceId - 1;
    return 0;
}

// A real season: club 1101 plays its cup matches, the performer's season
// blocks fill, and the change of season writes them to the history files
// beside the seasons written before. The page entered again shows the new
// season (nothing played yet) on top, then last season's figures read back
// from the files, then the older seasons.
TEST(PlayerHistoryCareerTest, AChangeOfSeasonPutsLastSeasonsFiguresIntoTheHistory)
{
    playerworld::CPlayerPageWorld world;
    std::string why;
    const int32_t player = world.PlayForPerformer(2, why);
    ASSERT_GE(player, 1) << why;
    ASSERT_TRUE(world.WriteHistory(player, 3));

    // The class his club's cup belongs to: the season block that has matches.
    const int32_t lastSeason = world.Calendar().m_date.mi_seasonId;
    const CPlayer& p = g_Players[static_cast<size_t>(player)];
    int block = -1;
    for (int b = STATS_SEASON_FIRST_CLASS; b <= STATS_SEASON_ODI; ++b)
        if (p.m_stats[b].mi_matches > 0)
            block = b;
    ASSERT_GE(block, 0);
    const CPlayerStats played = p.m_stats[block];
    ASSERT_EQ(played.mi_seasonId, lastSeason);
    const int32_t classCode = played.mi_furtherValue;

    // Entered before the change, the page has the season being played on
    // top; the history files hold only the seasons written above.
    world.ShowPlayer(player);
    ASSERT_EQ(world.Game().mi_currentScreen, PLAYER_SCREEN);
    ClickIn(world.Career().Headless(), g_playerTabs[PLAYERTAB_HISTORY]);
    ChooseIn(world.Career().Headless(), ChoiceRowOf(classCode, true));
    {
        std::vector<CWidgetDrawCall> log;
        g_widgetDrawLog = &log;
        PlayerScreen_Draw();
        g_widgetDrawLog = nullptr;
        EXPECT_EQ(TextAt(log, SEASON_X, RowY(0)), SeasonName(lastSeason));
        ExpectRow(log, RowY(0), true, played);
    }
    world.Game().SwitchScreen(MAIN_SCREEN);
    ASSERT_FALSE(p.mb_retiringAtSeasonEnd) << "a retiring player's history goes at the season's end";

    world.Calendar().ChangeSeason();
    ASSERT_EQ(world.Calendar().m_date.mi_seasonId, lastSeason + 1);
    ASSERT_EQ(p.m_stats[block].mi_matches, 0);

    world.ShowPlayer(player);
    ASSERT_EQ(world.Game().mi_currentScreen, PLAYER_SCREEN);
    ClickIn(world.Career().Headless(), g_playerTabs[PLAYERTAB_HISTORY]);
    ASSERT_EQ(g_playerPage, PLAYERPAGE_HISTORY);

    for (const bool batting : {true, false}) {
        SCOPED_TRACE(batting ? "batting" : "bowling");
        const int row = ChoiceRowOf(classCode, batting);
        ChooseIn(world.Career().Headless(), row);
        ASSERT_EQ(g_playerHistoryView, VIEWS[row].view);

        std::vector<CWidgetDrawCall> log;
        g_widgetDrawLog = &log;
        PlayerScreen_Draw();
        g_widgetDrawLog = nullptr;
        EXPECT_EQ(TextAt(log, SEASON_X, RowY(0)), SeasonName(lastSeason + 1));
        ExpectRow(log, RowY(0), batting, CPlayerStats());
        EXPECT_EQ(TextAt(log, SEASON_X, RowY(1)), SeasonName(lastSeason));
        ExpectRow(log, RowY(1), batting, played);
        // The seasons written before the change, when they are of this class.
        const bool writtenClass = classCode == CLASS_FIRST_CLASS || classCode == CLASS_LIST_A;
        EXPECT_EQ(RowsDrawn(log), writtenClass ? 5 : 2);
        if (writtenClass) {
            EXPECT_EQ(TextAt(log, SEASON_X, RowY(2)), SeasonName(lastSeason - 1));
        }
    }
}

// The page in a picture: a player of the career with a season of cup
// matches under way and five kept seasons, the last two at his club and
// the older ones at another club in seasons the world has no name for, on
// his first-class batting.
TEST(PlayerHistoryCareerTest, Screenshot)
{
    playerworld::CPlayerPageWorld world;
    std::string why;
    const int32_t player = world.PlayForPerformer(2, why);
    ASSERT_GE(player, 1) << why;
    const int32_t season = world.Calendar().m_date.mi_seasonId;
    std::vector<CPlayerHistoryEntry> lines;
    for (int back = 5; back >= 1; --back) {
        const int32_t club = back <= 2 ? playerworld::CAREER_CLUB : playerworld::CAREER_CLUB + 1;
        lines.push_back(Line(player, season - back, CLASS_FIRST_CLASS, club, 3 + 2 * back));
        lines.push_back(Line(player, season - back, CLASS_LIST_A, club, 4 + back));
    }
    ASSERT_TRUE(WritePlayerHistoryFiles(world.SavesPath().string(), lines));
    world.ShowPlayer(player);
    ClickIn(world.Career().Headless(), g_playerTabs[PLAYERTAB_HISTORY]);
    ASSERT_EQ(g_playerPage, PLAYERPAGE_HISTORY);
    world.Game().Render();
    fs::create_directories(KB_SCREENSHOT_DIR);
    EXPECT_TRUE(kb_png::SavePng(world.Career().Headless().System().Canvas(),
                                std::string(KB_SCREENSHOT_DIR) + "/player_history.png"));
}

} // namespace playerhistorytest
