// The player page's career and current-season statistics: blocks of counts
// set by hand, the page entered (which works the averages out) and its
// drawing read panel by panel: the averages or "-" without a value, overs,
// best figures, the headings of each panel and page, which blocks each
// page shows and the title in the international-series mode; the shared
// figure texts; and both pages on a career's real matches, kept as
// pictures.
#include "tests/squad/PlayerPageKit.h"
#include "tests/squad/PlayerPageWorld.h"

#include "career/MatchList.h"
#include "engine/Match.h"
#include "screens/shared/PlayerTable.h"
#include "shell/Game.h"
#include "shell/gui/Button.h"
#include "shell/gui/TitleBar.h"
#include "world/Calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace playerstatstest {

using squadtest::TextAt;

constexpr int32_t PLAYER = 1;

// The panels top to bottom, in block order: the title's y and its text.
constexpr int PANEL_Y[4] = {150, 280, 410, 540};
constexpr const char* PANEL_TITLES[4] = {"First Class", "List A Limited Overs", "Test Matches",
                                         "One Day Internationals"};
// Each panel's darkened band, top and bottom.
constexpr int BAND_TOP[4] = {143, 275, 405, 535};
constexpr int BAND_BOTTOM[4] = {273, 403, 533, 695};
// A panel's rows below its title.
constexpr int BATTING_HEADINGS = 30;
constexpr int BATTING_VALUES = 50;
constexpr int BOWLING_HEADINGS = 80;
constexpr int BOWLING_VALUES = 100;

enum class Page { Career, Season };

// The panel a block is drawn in (0 to 3) and the page it is on.
int PanelOf(int block) { return block % 4; }
Page PageOf(int block) { return block >= STATS_SEASON_FIRST_CLASS ? Page::Season : Page::Career; }

// The headings drawn on row y of the figures (x from 400), left to right.
std::vector<std::string> HeadingsAt(const std::vector<CWidgetDrawCall>& log, int y)
{
    std::vector<const CWidgetDrawCall*> calls;
    for (const CWidgetDrawCall& c : log)
        if (c.mi_kind == DRAW_TEXT && c.mi_y == y && c.mi_x >= 400)
            calls.push_back(&c);
    std::stable_sort(calls.begin(), calls.end(),
                     [](const CWidgetDrawCall* a, const CWidgetDrawCall* b) { return a->mi_x < b->mi_x; });
    std::vector<std::string> texts;
    for (const CWidgetDrawCall* c : calls)
        texts.push_back(c->ms_text);
    return texts;
}

// A row of figures by its headings: each heading's text, the value drawn
// under it, and whether that value is yellow.
struct CFigure {
    std::string ms_value;
    bool mb_yellow = false;
};
std::map<std::string, CFigure> FiguresOf(const std::vector<CWidgetDrawCall>& log, int headingY, int valueY)
{
    std::map<std::string, CFigure> figures;
    for (const CWidgetDrawCall& heading : log) {
        if (heading.mi_kind != DRAW_TEXT || heading.mi_y != headingY || heading.mi_x < 400)
            continue;
        const CWidgetDrawCall* value = drawlog::TextAt(log, heading.mi_x, valueY);
        figures[heading.ms_text] = value ? CFigure{value->ms_text, value->mi_colour == YELLOW} : CFigure{"<none>"};
    }
    return figures;
}

class PlayerStatsTest : public squadtest::CPlayerPageTest {
protected:
    // The player's block, emptied, for the test to fill.
    static CPlayerStats& EmptyBlock(int block)
    {
        CPlayerStats& stats = PlayerByIndex(PLAYER)->m_stats[block];
        stats = CPlayerStats();
        return stats;
    }

    // The page of the block, entered (averages worked out) and drawn.
    std::vector<CWidgetDrawCall> StatsPage(Page page)
    {
        Enter(PLAYER);
        g_playerPage = page == Page::Career ? PLAYERPAGE_CAREER_STATS : PLAYERPAGE_SEASON_STATS;
        return DrawPage();
    }

    std::map<std::string, CFigure> BattingOf(int block)
    {
        const auto log = StatsPage(PageOf(block));
        const int y = PANEL_Y[PanelOf(block)];
        return FiguresOf(log, y + BATTING_HEADINGS, y + BATTING_VALUES);
    }
    std::map<std::string, CFigure> BowlingOf(int block)
    {
        const auto log = StatsPage(PageOf(block));
        const int y = PANEL_Y[PanelOf(block)];
        return FiguresOf(log, y + BOWLING_HEADINGS, y + BOWLING_VALUES);
    }
};

// Batting: the average is runs over completed innings, "-" with none (all
// not out, or no innings); the highest score carries "*" when not out.
TEST_F(PlayerStatsTest, BattingFiguresShowTheAverageOrADash)
{
    struct Case {
        int block;
        int32_t innings, notOuts, runs, highScore;
        uint8_t highNotOut;
        const char* average;
        const char* highScoreText;
    };
    const Case cases[] = {
        {STATS_FIRST_CLASS, 3, 3, 50, 30, 1, "-", "30*"},
        {STATS_LIST_A, 4, 1, 100, 45, 0, "33.33", "45"},
        {STATS_TEST, 1, 0, 7, 7, 0, "7.00", "7"},
        {STATS_SEASON_TEST, 0, 0, 0, 0, 0, "-", "0"},
        {STATS_SEASON_ODI, 7, 2, 251, 101, 1, "50.20", "101*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.block) + " " + c.average);
        CPlayerStats& s = EmptyBlock(c.block);
        s.mi_matches = 9;
        s.mi_innings = c.innings;
        s.mi_notOuts = c.notOuts;
        s.mi_runs = c.runs;
        s.mi_highScore = c.highScore;
        s.mb_highScoreNotOut = c.highNotOut;
        s.mi_hundreds = 1;
        s.mi_fifties = 2;
        s.mi_catches = 4;
        s.mi_stumpings = 5;
        const auto row = BattingOf(c.block);
        ASSERT_EQ(row.size(), 10u);
        const std::map<std::string, std::string> expected = {
            {"Mat", "9"},          {"Inn", std::to_string(c.innings)}, {"NO's", std::to_string(c.notOuts)},
            {"Runs", std::to_string(c.runs)}, {"HS", c.highScoreText}, {"Ave", c.average},
            {"100's", "1"},        {"50's", "2"}, {"Ca", "4"}, {"St", "5"}};
        for (const auto& [heading, value] : expected) {
            EXPECT_EQ(row.at(heading).ms_value, value) << heading;
            // The average stands out in yellow; its "-" is plain white.
            EXPECT_EQ(row.at(heading).mb_yellow, heading == "Ave" && value != "-") << heading;
        }
    }
}

// Bowling: overs always with the odd balls ("2.0"); average and strike
// rate "-" without a wicket, the economy "-" only without a ball; best
// figures "-" without a wicket even when runs were conceded.
TEST_F(PlayerStatsTest, BowlingFiguresShowOversAveragesAndBestFigures)
{
    struct Case {
        int block;
        int32_t balls, runs, wickets, bestWickets, bestRuns;
        const char* overs;
        const char* average;
        const char* strikeRate;
        const char* economy;
        const char* best;
    };
    const Case cases[] = {
        // Balls but no wicket: a real economy only.
        {STATS_FIRST_CLASS, 13, 20, 0, 0, 20, "2.1", "-", "-", "9.23", "-"},
        {STATS_SEASON_FIRST_CLASS, 12, 10, 2, 2, 10, "2.0", "5.00", "6.00", "5.00", "2-10"},
        // Never bowled.
        {STATS_ODI, 0, 0, 0, 0, 0, "0.0", "-", "-", "-", "-"},
        {STATS_SEASON_LIST_A, 0, 0, 0, 0, 0, "0.0", "-", "-", "-", "-"},
        {STATS_TEST, 601, 330, 11, 4, 37, "100.1", "30.00", "54.64", "3.29", "4-37"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.block) + " " + c.overs);
        CPlayerStats& s = EmptyBlock(c.block);
        s.mi_ballsBowled = c.balls;
        s.mi_maidens = 3;
        s.mi_runsConceded = c.runs;
        s.mi_wickets = c.wickets;
        s.mi_bestInningsWickets = c.bestWickets;
        s.mi_bestInningsRuns = c.bestRuns;
        s.mi_bestMatchWickets = c.bestWickets;
        s.mi_bestMatchRuns = c.bestRuns + 1;
        const auto row = BowlingOf(c.block);
        EXPECT_EQ(row.at("Ov").ms_value, c.overs);
        EXPECT_EQ(row.at("Ru").ms_value, std::to_string(c.runs));
        EXPECT_EQ(row.at("Wi").ms_value, std::to_string(c.wickets));
        EXPECT_EQ(row.at("BBI").ms_value, c.best);
        for (const auto& [heading, value] :
             {std::pair{"Ave", c.average}, std::pair{"SR", c.strikeRate}, std::pair{"Econ", c.economy}}) {
            EXPECT_EQ(row.at(heading).ms_value, value) << heading;
            EXPECT_EQ(row.at(heading).mb_yellow, std::string(value) != "-") << heading;
        }
        EXPECT_FALSE(row.at("Ov").mb_yellow);
        if (PageOf(c.block) == Page::Season) {
            EXPECT_EQ(row.at("Ma").ms_value, "3");
        }
        // Best match figures: only the career's long-game panels.
        if (row.count("BBM")) {
            EXPECT_EQ(row.at("BBM").ms_value,
                      c.bestWickets < 1 ? std::string("-")
                                        : std::to_string(c.bestWickets) + "-" + std::to_string(c.bestRuns + 1));
        }
    }
}

// Every panel of both pages: its title, its two row labels, the batting
// headings, and the bowling headings of its page and game, with the two
// haul counters under the headings that name them.
TEST_F(PlayerStatsTest, EachPanelHasTheHeadingsOfItsPageAndGame)
{
    using Headings = std::vector<std::string>;
    const Headings batting = {"Mat", "Inn", "NO's", "Runs", "HS", "Ave", "100's", "50's", "Ca", "St"};
    const Headings careerLong = {"Ov", "Ru", "Wi", "Ave", "BBI", "BBM", "5wi", "10wm", "SR", "Econ"};
    const Headings careerOneDay = {"Ov", "Ru", "Wi", "Ave", "BBI", "4wi", "5wi", "SR", "Econ"};
    const Headings seasonLong = {"Ov", "Ma", "Ru", "Wi", "Ave", "BBI", "5wi", "10wm", "SR", "Econ"};
    const Headings seasonOneDay = {"Ov", "Ma", "Ru", "Wi", "Ave", "BBI", "4wm", "5wm", "SR", "Econ"};
    const struct {
        Page page;
        const Headings* bowling[4];
    } pages[] = {
        {Page::Career, {&careerLong, &careerOneDay, &careerLong, &careerOneDay}},
        {Page::Season, {&seasonLong, &seasonOneDay, &seasonLong, &seasonOneDay}},
    };
    for (const auto& page : pages) {
        const int first = page.page == Page::Career ? STATS_FIRST_CLASS : STATS_SEASON_FIRST_CLASS;
        for (int i = 0; i < 4; ++i) {
            CPlayerStats& s = EmptyBlock(first + i);
            s.mi_haulsFirst = 10 + i;
            s.mi_haulsSecond = 20 + i;
        }
        const auto log = StatsPage(page.page);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(std::string(page.page == Page::Career ? "career " : "season ") + PANEL_TITLES[i]);
            const int y = PANEL_Y[i];
            EXPECT_EQ(TextAt(log, 612, y), PANEL_TITLES[i]);
            EXPECT_EQ(TextAt(log, 230, y + BATTING_VALUES), "Batting & Fielding");
            EXPECT_EQ(TextAt(log, 230, y + BOWLING_VALUES), "Bowling");
            EXPECT_EQ(HeadingsAt(log, y + BATTING_HEADINGS), batting);
            const Headings& bowling = *page.bowling[i];
            EXPECT_EQ(HeadingsAt(log, y + BOWLING_HEADINGS), bowling);
            // The hauls: the first counter under the first haul heading.
            const auto figures = FiguresOf(log, y + BOWLING_HEADINGS, y + BOWLING_VALUES);
            const bool oneDay = i == 1 || i == 3;
            const char* firstHaul = oneDay ? (page.page == Page::Career ? "4wi" : "4wm") : "5wi";
            const char* secondHaul = oneDay ? (page.page == Page::Career ? "5wi" : "5wm") : "10wm";
            EXPECT_EQ(figures.at(firstHaul).ms_value, std::to_string(10 + i));
            EXPECT_EQ(figures.at(secondHaul).ms_value, std::to_string(20 + i));
            // The panel's darkened band.
            const auto bands = drawlog::Calls(log, DRAW_DIM);
            EXPECT_EQ(std::count_if(bands.begin(), bands.end(),
                                    [&](const CWidgetDrawCall& c) {
                                        return c.mi_x == 208 && c.mi_y == BAND_TOP[i] && c.mi_x2 == 1019 &&
                                               c.mi_y2 == BAND_BOTTOM[i];
                                    }),
                      1);
        }
    }
}

// The career page shows the four career blocks, the season page the four
// current-season ones, the same in the international-series mode, where
// the season's tab and title say so.
TEST_F(PlayerStatsTest, EachPageShowsItsOwnBlocksAlsoInTheSeriesMode)
{
    for (int block = 0; block < STATS_BLOCK_COUNT; ++block)
        EmptyBlock(block).mi_matches = 100 + block;
    for (const bool series : {false, true}) {
        SCOPED_TRACE(series ? "series mode" : "career");
        m_calendar.mi_mode = series ? GAMEMODE_SERIES : GAMEMODE_CAREER;
        Enter(PLAYER);
        struct Tab {
            PlayerTab tab;
            int32_t page;
            const char* title; // the title bar's caption, or how it starts
            int firstBlock;
        };
        for (const Tab& t : {Tab{PLAYERTAB_CAREER_STATS, PLAYERPAGE_CAREER_STATS, "Career Averages", 0},
                             Tab{PLAYERTAB_CURRENT_STATS, PLAYERPAGE_SEASON_STATS,
                                 series ? "International Series Averages" : "Current Season: ", 4}}) {
            ASSERT_NO_FATAL_FAILURE(ClickWidget(g_playerTabs[t.tab]));
            EXPECT_EQ(g_playerPage, t.page);
            EXPECT_EQ(std::string(g_playerTitleBar->ms_caption).rfind(t.title, 0), 0u) << g_playerTitleBar->ms_caption;
            const auto log = DrawPage();
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(TextAt(log, 430, PANEL_Y[i] + BATTING_VALUES), std::to_string(100 + t.firstBlock + i))
                    << PANEL_TITLES[i];
        }
        EXPECT_STREQ(g_playerTabs[PLAYERTAB_CURRENT_STATS]->ms_caption,
                     series ? "International Series Statistics" : "Current Stats");
    }
}

// Without a player to show the pages draw nothing.
TEST_F(PlayerStatsTest, NoPlayerDrawsNothing)
{
    std::vector<CWidgetDrawCall> log;
    g_widgetDrawLog = &log;
    g_targetPlayerId = 0;
    PlayerScreen_DrawCareerStats();
    PlayerScreen_DrawSeasonStats();
    g_widgetDrawLog = nullptr;
    EXPECT_TRUE(log.empty());
}

// The figure texts the statistics pages and the history share, at their
// edges: a damaged negative count keeps its sign once, whatever its size;
// a value far from its marker prints whole.
TEST(PlayerFiguresTest, FigureTextsAtTheirEdges)
{
    using namespace playertable;
    constexpr int32_t LOWEST = std::numeric_limits<int32_t>::min();
    const struct {
        std::string text;
        const char* expected;
    } cases[] = {
        {Overs(13), "2.1"},
        {Overs(12), "2.0"},
        {Overs(0), "0.0"},
        {Overs(-13), "-2.1"},
        {Overs(LOWEST), "-357913941.2"},
        {BestFigures(0, 25), "-"},
        {BestFigures(-1, 0), "-"},
        {BestFigures(5, 0), "5-0"},
        {HighScore(0, 1), "0*"},
        {HighScore(120, 0), "120"},
        {Average(NO_BATTING_AVERAGE, NO_BATTING_AVERAGE), "-"},
        {Average(-1.5f, NO_BATTING_AVERAGE), "-1.50"},
        {Average(NO_BOWLING_AVERAGE, NO_BOWLING_AVERAGE), "-"},
        {Average(9999.17f, NO_BOWLING_AVERAGE), "9999.17"},
        {Average(NO_ECONOMY, NO_ECONOMY), "-"},
        {Average(1e20, NO_ECONOMY), "100000000000000000000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

// A club's real matches played by the engine: the current-season page
// shows the first-class season block the matches filled (the cup is
// first-class), its runs and wickets those of the form page's rows; the
// career page holds at least the season. Both pages are kept as pictures.
TEST(PlayerStatsRealTest, TheSeasonPageShowsWhatTheMatchesBooked)
{
    playerworld::CPlayerPageWorld world;
    std::string why;
    const int32_t performer = world.PlayForPerformer(2, why);
    ASSERT_GE(performer, 1) << why;
    world.ShowPlayer(performer);
    ASSERT_EQ(world.Game().mi_currentScreen, PLAYER_SCREEN);

    // His runs and wickets as the form page finds them in the scorecards.
    int64_t runs = 0;
    int64_t wickets = 0;
    for (const CFormEntry& e : g_playerFormEntries) {
        const CMatch* m = FindFinishedMatch(e.mi_matchId);
        ASSERT_NE(m, nullptr);
        if (e.mi_kind == FORM_BATTING)
            runs += m->m_innings[e.mi_innings].m_batting[e.mi_line].GetRuns();
        else
            wickets += m->m_innings[e.mi_innings].m_bowling[e.mi_line].mi_wickets;
    }
    ASSERT_GT(wickets + runs, 0);
    // The matches he played: those with him on a batting card (the eleven
    // are all on it, whether or not they batted).
    int appearances = 0;
    for (const auto& m : g_FinishedMatches) {
        bool in = false;
        for (const CInnings& innings : m->m_innings)
            for (int j = 0; innings.mb_started && j < SIDE_PLAYERS; ++j)
                in = in || innings.m_batting[j].mi_player == performer;
        appearances += in ? 1 : 0;
    }
    ASSERT_GE(appearances, 1);

    const struct {
        PlayerTab tab;
        int32_t page;
        const char* screenshot;
    } pages[] = {{PLAYERTAB_CURRENT_STATS, PLAYERPAGE_SEASON_STATS, "player_season_stats"},
                 {PLAYERTAB_CAREER_STATS, PLAYERPAGE_CAREER_STATS, "player_career_stats"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.screenshot);
        const CButton* tab = g_playerTabs[page.tab];
        ASSERT_NE(tab, nullptr);
        frametest::MouseTick(world.Career().Headless(), tab->mi_x + 50, tab->mi_y + 16, false);
        frametest::Click(world.Career().Headless(), tab->mi_x + 50, tab->mi_y + 16);
        ASSERT_EQ(g_playerPage, page.page);
        std::vector<CWidgetDrawCall> log;
        g_widgetDrawLog = &log;
        PlayerScreen_Draw();
        g_widgetDrawLog = nullptr;
        const auto batting = FiguresOf(log, PANEL_Y[0] + BATTING_HEADINGS, PANEL_Y[0] + BATTING_VALUES);
        const auto bowling = FiguresOf(log, PANEL_Y[0] + BOWLING_HEADINGS, PANEL_Y[0] + BOWLING_VALUES);
        if (page.page == PLAYERPAGE_SEASON_STATS) {
            EXPECT_EQ(batting.at("Mat").ms_value, std::to_string(appearances));
            EXPECT_EQ(batting.at("Runs").ms_value, std::to_string(runs));
            EXPECT_EQ(bowling.at("Wi").ms_value, std::to_string(wickets));
        } else {
            EXPECT_GE(std::stoll(batting.at("Runs").ms_value), runs);
            EXPECT_GE(std::stoll(bowling.at("Wi").ms_value), wickets);
        }
        world.Game().Render();
        std::filesystem::create_directories(KB_SCREENSHOT_DIR);
        EXPECT_TRUE(kb_png::SavePng(g_pSystem->Canvas(),
                                    std::string(KB_SCREENSHOT_DIR) + "/" + page.screenshot + ".png"));
    }
}

} // namespace playerstatstest
