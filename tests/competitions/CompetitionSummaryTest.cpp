// The competition summary: its kind by the shown id and its records, the
// Overview of a series and of a triangular tournament, the Schedule's
// scrolling and the scorecards its played rows open, the Player Stats
// view's choice and headings, and the rows that open a nation's or a
// player's page.
#include "tests/competitions/CompetitionPageKit.h"
#include "tests/competitions/SeriesWorld.h"

#include "career/ScreenIds.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "screens/competitions/CompetitionSummaryScreen.h"
#include "screens/competitions/StatTable.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TitleBar.h"
#include "world/International.h"
#include "world/SmallRoutines.h"

#include <string>
#include <tuple>
#include <vector>

namespace competitionsummarytest {

using namespace seriesworld;
using comptest::TextAt;
using Frame = std::vector<CWidgetDrawCall>;
using Texts = std::vector<std::string>;

// The Test series' schedule (SeriesSchedule): three finished matches, one
// live, eleven fixtures: fifteen rows, latest first.
constexpr int32_t FIRST_SERIES_MATCH = 501;
constexpr int32_t LIVE_SERIES_MATCH = 510;
constexpr int SCHEDULE_FIXTURES = 11;

class CSummaryTest : public comptest::CCompetitionPageTest {
protected:
    void SetUp() override
    {
        comptest::CCompetitionPageTest::SetUp();
        ClearMatches();
        g_summaryView = SUMMARYVIEW_OVERVIEW;
        g_summaryStatChoice = PLAYERSTAT_HIGHEST_SCORE;
        AddWorld(m_calendar, 10);
    }

    void TearDown() override
    {
        comptest::CCompetitionPageTest::TearDown();
        g_scorecardMatch = nullptr;
        ClearMatches();
        g_summaryMatchRows.clear();
        g_summaryStatRows.clear();
    }

    void EnterSummary(int32_t id)
    {
        g_targetTournamentId = id;
        Game().SwitchScreen(COMPETITION_SUMMARY_SCREEN);
        ASSERT_EQ(Game().mi_currentScreen, COMPETITION_SUMMARY_SCREEN);
    }

    void ShowView(SummaryButton button) { ClickWidget(g_summaryButtons[button]); }

    std::vector<CWidgetDrawCall> DrawSummary()
    {
        return drawlog::Record([] { CompetitionSummaryScreen_Draw(); });
    }

    // The triangular tournament's table, stored out of order: by points
    // Calderon, Brakmoor, Dunmarsh.
    static CTriangularTournament& AddTriangularTable()
    {
        CTriangularTournament& t = *FindTriangularTournament(TRIANGULAR);
        CTableRow brakmoor(BRAKMOOR, TRIANGULAR);
        brakmoor.mi_wins = 2;
        brakmoor.mi_losses = 1;
        brakmoor.mi_points = 11;
        brakmoor.mi_battingBonus = 1;
        brakmoor.mi_runsFor = 700;
        brakmoor.mi_ballsFaced = 600;
        brakmoor.mi_runsAgainst = 650;
        brakmoor.mi_ballsBowled = 600;
        CTableRow calderon(CALDERON, TRIANGULAR);
        calderon.mi_wins = 3;
        calderon.mi_draws = 1;
        calderon.mi_points = 18;
        CTableRow dunmarsh(DUNMARSH, TRIANGULAR);
        dunmarsh.mi_losses = 3;
        dunmarsh.mi_ties = 1;
        dunmarsh.mi_points = 6;
        t.mv_table = {dunmarsh, brakmoor, calderon};
        return t;
    }

    static void AddSeriesSchedule()
    {
        for (int k = 0; k < 3; ++k)
            AddFinishedMatch(FIRST_SERIES_MATCH + k, TEST_FINISHED, BRAKMOOR, CALDERON, 10 + 2 * k);
        AddLiveMatch(LIVE_SERIES_MATCH, TEST_FINISHED, BRAKMOOR, CALDERON, TODAY);
        for (int k = 0; k < SCHEDULE_FIXTURES; ++k)
            AddFixture(TEST_FINISHED, BRAKMOOR, CALDERON, TODAY + 5 + 2 * k);
    }

    static int ShownAreas()
    {
        int n = 0;
        for (const CHotSpot* spot : g_summaryRows)
            n += spot->mb_visible == 1 && spot->mb_disabled == 0 ? 1 : 0;
        return n;
    }
};

// ------------------------------------------------------------ kind and overview

// The kind by the id and its series record: odd a Test series, even a
// one-day series, or a triangular tournament when the series names one.
// An id no record holds shows "-" and nothing of a series; a triangular
// whose record is gone shows no table.
TEST_F(CSummaryTest, KindAndTitleByTheShownId)
{
    struct Case {
        const char* what;
        int32_t id;
        int32_t kind;
        const char* title;
        const char* firstSide; // at (611, 200) on a series' Overview
    };
    // A one-day series of a triangular tournament whose record is gone.
    AddSeries(640, ESTERBY, FALLOWMERE, SERIESSTATE_RUNNING, 0, 0, 5, 2007, 640);
    const Case cases[] = {
        {"a Test series", TEST_FINISHED, SUMMARY_TEST_SERIES, "Brakmoor v Calderon", "Brakmoor"},
        {"a one-day series", ODI_RUNNING, SUMMARY_ONE_DAY_SERIES, "Calderon v Dunmarsh", "Calderon"},
        {"a triangular tournament", TRIANGULAR, SUMMARY_TRIANGULAR, "Triangular Tournament", nullptr},
        {"a triangular record gone", 640, SUMMARY_TRIANGULAR, "Triangular Tournament", nullptr},
        {"no Test series", 707, SUMMARY_TEST_SERIES, "-", "<none>"},
        {"no one-day series", 708, SUMMARY_ONE_DAY_SERIES, "-", "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnterSummary(c.id);
        EXPECT_EQ(g_summaryKind, c.kind);
        const Frame frame = DrawSummary();
        EXPECT_EQ(TextAt(frame, 512, 15), c.title);
        if (c.firstSide) {
            EXPECT_EQ(TextAt(frame, 611, 200), c.firstSide);
        }
        if (c.id == 640) {
            EXPECT_EQ(TextAt(frame, 320, 195), "<none>");
            EXPECT_EQ(TextAt(frame, 230, 440), "<none>");
            EXPECT_EQ(ShownAreas(), 0);
        }
        Leave();
    }
}

// A series' Overview: both nations with their flags, "vs" between, and the
// series' status sentence.
TEST_F(CSummaryTest, SeriesOverview)
{
    EnterSummary(TEST_FINISHED);
    const Frame frame = DrawSummary();
    EXPECT_EQ(TextAt(frame, 512, 50), "Series overview");
    EXPECT_EQ(TextAt(frame, 611, 200), "Brakmoor");
    EXPECT_EQ(drawlog::PictureAt(frame, 576, 240), GetCountryFlagSprite(BRAKMOOR, 0));
    EXPECT_EQ(TextAt(frame, 611, 300), "vs");
    EXPECT_EQ(drawlog::PictureAt(frame, 576, 360), GetCountryFlagSprite(CALDERON, 0));
    EXPECT_EQ(TextAt(frame, 611, 400), "Calderon");
    EXPECT_EQ(TextAt(frame, 611, 600), FindInternationalSeries(TEST_FINISHED)->GetStatusText());
    EXPECT_EQ(g_summaryTitleBar->ms_caption, std::string("Overview"));
}

// The last match of a one-day series ended today: before the evening books
// it, the Overview reads the series as won with that match counted, and the
// schedule gives its result rather than "In progress".
TEST_F(CSummaryTest, TheLastMatchEndedTodayDecidesTheSeriesAtOnce)
{
    CInternationalSeries& series = *FindInternationalSeries(ODI_RUNNING); // Calderon v Dunmarsh, 1-1
    series.mi_matchesScheduled = 3;
    CMatch& last = AddLiveMatch(LIVE_SERIES_MATCH, ODI_RUNNING, CALDERON, DUNMARSH, TODAY);
    EnterSummary(ODI_RUNNING);
    EXPECT_EQ(TextAt(DrawSummary(), 611, 600), "Series is level at 1-1");

    last.mi_status = MATCHSTATUS_FINISHED;
    last.mi_winnerId = DUNMARSH;
    last.mi_loserId = CALDERON;
    last.mi_resultKind = RESULT_WON_RUNS;
    last.mi_margin = 23;
    EnterSummary(ODI_RUNNING);
    EXPECT_EQ(TextAt(DrawSummary(), 611, 600), "Dunmarsh won the series 2-1");
    Screenshot("summary_series_ended_today");

    ShowView(SUMMARYBUTTON_SCHEDULE);
    bool found = false;
    for (const CMatchListRow& row : g_summaryMatchRows) {
        if (row.mi_matchId != LIVE_SERIES_MATCH)
            continue;
        found = true;
        EXPECT_EQ(row.ResultText(), "Dunmarsh beat Calderon by 23 runs");
    }
    EXPECT_TRUE(found);
    Screenshot("summary_schedule_ended_today");
}

// A triangular tournament's Overview: its table in the order Enter gave it,
// the net run rate to three places, the explanation always, the finals
// only once there are finalists; a row opens its nation's page.
TEST_F(CSummaryTest, TriangularOverview)
{
    AddTriangularTable();
    EnterSummary(TRIANGULAR);
    Frame frame = DrawSummary();
    EXPECT_EQ(TextAt(frame, 512, 50), "Current standings");
    const Texts names = {TextAt(frame, 320, 195), TextAt(frame, 320, 235), TextAt(frame, 320, 275)};
    EXPECT_EQ(names, (Texts{"Calderon", "Brakmoor", "Dunmarsh"}));
    // Brakmoor: played 3, won 2, lost 1, no result 0, tied 0, bonus 1, 11 points.
    const Texts brakmoor = {TextAt(frame, 480, 235), TextAt(frame, 530, 235), TextAt(frame, 580, 235),
                            TextAt(frame, 630, 235), TextAt(frame, 680, 235), TextAt(frame, 730, 235),
                            TextAt(frame, 780, 235), TextAt(frame, 830, 235)};
    EXPECT_EQ(brakmoor, (Texts{"3", "2", "1", "0", "0", "1", "11", "0.500"}));
    EXPECT_EQ(drawlog::PictureAt(frame, 230, 190), GetCountryFlagSprite(CALDERON, 0));
    EXPECT_EQ(TextAt(frame, 230, 340), "Explanation");
    EXPECT_EQ(TextAt(frame, 230, 400), "If a bonus point is awarded, the losing team scores no points.");
    EXPECT_EQ(TextAt(frame, 230, 440), "Finals");
    EXPECT_EQ(TextAt(frame, 230, 460), "Brakmoor are leading Calderon (1-0)");
    EXPECT_EQ(ShownAreas(), 3);
    Leave();

    FindTriangularTournament(TRIANGULAR)->mv_finalists.clear();
    EnterSummary(TRIANGULAR);
    frame = DrawSummary();
    EXPECT_EQ(TextAt(frame, 230, 440), "<none>");
    EXPECT_EQ(TextAt(frame, 230, 340), "Explanation");
    ClickWidget(g_summaryRows[1]);
    EXPECT_EQ(Game().mi_currentScreen, COUNTRY_SCREEN);
    EXPECT_EQ(g_countryPageId, BRAKMOOR);
}

// A league match of the tournament that ended today counts in the
// Overview's table from the moment it ends, as the schedule's result says,
// not from the evening's booking; the table is sorted with it.
TEST_F(CSummaryTest, TriangularOverviewCountsTheMatchThatEndedToday)
{
    AddTriangularTable().mv_finalists.clear();
    CMatch& today = AddLiveMatch(LIVE_SERIES_MATCH, TRIANGULAR, BRAKMOOR, DUNMARSH, TODAY);
    today.mi_status = MATCHSTATUS_FINISHED;
    today.mi_winnerId = DUNMARSH;
    today.mi_loserId = BRAKMOOR;
    today.mi_resultKind = RESULT_WON_RUNS;
    today.mi_margin = 12;
    EnterSummary(TRIANGULAR);
    const Frame frame = DrawSummary();
    const Texts names = {TextAt(frame, 320, 195), TextAt(frame, 320, 235), TextAt(frame, 320, 275)};
    EXPECT_EQ(names, (Texts{"Calderon", "Brakmoor", "Dunmarsh"}));
    // Dunmarsh: played 4 + 1, won 1, 6 + 5 points; Brakmoor 11 + 1 for the loss.
    EXPECT_EQ(TextAt(frame, 480, 275), "5");
    EXPECT_EQ(TextAt(frame, 530, 275), "1");
    EXPECT_EQ(TextAt(frame, 780, 275), "11");
    EXPECT_EQ(TextAt(frame, 480, 235), "4");
    EXPECT_EQ(TextAt(frame, 780, 235), "12");
    Screenshot("summary_triangular_ended_today");
    // The record itself waits for the evening.
    EXPECT_EQ(FindTriangularTournament(TRIANGULAR)->mv_table[2].mi_points, 6);
    // A row opens the nation the Overview shows on it.
    ClickWidget(g_summaryRows[2]);
    EXPECT_EQ(Game().mi_currentScreen, COUNTRY_SCREEN);
    EXPECT_EQ(g_countryPageId, DUNMARSH);
}

// ------------------------------------------------------------ schedule

// Fifteen matches scroll 0 to 3, the wheel one line at a time within those
// bounds; a played row opens its match's scorecard (found by id), a
// fixture nothing. The rows run from the first match to the last.
TEST_F(CSummaryTest, ScheduleScrollsAndOpensPlayedMatches)
{
    AddSeriesSchedule();
    EnterSummary(TEST_FINISHED);
    ASSERT_EQ(g_summaryMatchRows.size(), 15u);
    EXPECT_EQ(g_summaryScrollBar->mb_visible, 0);
    ShowView(SUMMARYBUTTON_SCHEDULE);
    EXPECT_EQ(g_summaryTitleBar->ms_caption, std::string("Schedule"));
    EXPECT_EQ(g_summaryScrollBar->mb_visible, 1);
    EXPECT_EQ(g_summaryScrollBar->mi_minimum, 0);
    EXPECT_EQ(g_summaryScrollBar->mi_maximum, 3);
    EXPECT_EQ(ShownAreas(), 12);
    const int steps[] = {-1, -1, -1, -1, -1, 1, 1, 1, 1, 1, -1, -1, -1};
    const int values[] = {1, 2, 3, 3, 3, 2, 1, 0, 0, 0, 1, 2, 3};
    for (size_t k = 0; k < std::size(steps); ++k) {
        Wheel(steps[k]);
        EXPECT_EQ(g_summaryScrollBar->mi_value, values[k]) << k;
    }
    const Frame frame = DrawSummary();
    EXPECT_EQ(TextAt(frame, 512, 50), "Fixtures & Results");
    EXPECT_EQ(TextAt(frame, 230, 190 + 40 * 11 + 20).rfind("at ", 0), 0u);

    // Line 11 shows row 14: the last fixture, which opens nothing.
    ClickWidget(g_summaryRows[11]);
    EXPECT_EQ(Game().mi_currentScreen, COMPETITION_SUMMARY_SCREEN);
    // Line 0 shows row 3: the live match, after the three played.
    ClickWidget(g_summaryRows[0]);
    EXPECT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    ASSERT_NE(g_scorecardMatch, nullptr);
    EXPECT_EQ(g_scorecardMatch->mi_matchId, LIVE_SERIES_MATCH);

    // The view is kept: back on the schedule, line 0 is the first match.
    EnterSummary(TEST_FINISHED);
    EXPECT_EQ(g_summaryView, SUMMARYVIEW_SCHEDULE);
    EXPECT_EQ(g_summaryScrollBar->mi_value, 0);
    ClickWidget(g_summaryRows[0]);
    EXPECT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    ASSERT_NE(g_scorecardMatch, nullptr);
    EXPECT_EQ(g_scorecardMatch->mi_matchId, FIRST_SERIES_MATCH);
}

// The schedule reads as the series is played: the matches played, the one
// in progress, then the fixtures to come, each line dated no earlier than
// the one above it, whatever order the lists hold them in.
TEST_F(CSummaryTest, ScheduleRunsFromTheFirstMatchToTheLast)
{
    // Fixtures first, the finished matches last and out of their order.
    for (int k = 0; k < 3; ++k)
        AddFixture(TEST_FINISHED, BRAKMOOR, CALDERON, TODAY + 9 - 2 * k);
    AddLiveMatch(LIVE_SERIES_MATCH, TEST_FINISHED, BRAKMOOR, CALDERON, TODAY);
    for (int k = 0; k < 3; ++k)
        AddFinishedMatch(FIRST_SERIES_MATCH + k, TEST_FINISHED, BRAKMOOR, CALDERON, 14 - 2 * k);
    EnterSummary(TEST_FINISHED);
    ShowView(SUMMARYBUTTON_SCHEDULE);
    ASSERT_EQ(g_summaryMatchRows.size(), 7u);
    const std::vector<int32_t> kinds = {MATCHROW_FINISHED, MATCHROW_FINISHED, MATCHROW_FINISHED, MATCHROW_LIVE,
                                        MATCHROW_FIXTURE,  MATCHROW_FIXTURE,  MATCHROW_FIXTURE};
    const Frame frame = DrawSummary();
    for (size_t r = 0; r < g_summaryMatchRows.size(); ++r) {
        const CMatchListRow& row = g_summaryMatchRows[r];
        EXPECT_EQ(row.mi_kind, kinds[r]) << r;
        EXPECT_EQ(TextAt(frame, 230, 190 + 40 * static_cast<int>(r)), row.DateRangeText()) << r;
        if (r == 0)
            continue;
        const CDate& a = g_summaryMatchRows[r - 1].m_start;
        const CDate& b = row.m_start;
        EXPECT_LE(std::tie(a.mi_year, a.mi_month, a.mi_day), std::tie(b.mi_year, b.mi_month, b.mi_day)) << r;
    }
    EXPECT_EQ(g_summaryMatchRows.front().mi_matchId, FIRST_SERIES_MATCH + 2);
}

// A one-day tour's twenty-over internationals are on its series' schedule
// with its one-day internationals, in date order and marked "(T20)": those
// between its host and tourists from its first day up to the next one-day
// tour of the same two sides. Others of the season (another pair, the
// sides the other way round, before the tour, the next tour's) are not.
TEST_F(CSummaryTest, AOneDayTourSchedulesItsTwentyOverInternationals)
{
    CTour& tour = AddTour(40, TOURKIND_ODIS, CURRENT_SEASON, 40, CALDERON, DUNMARSH, 0, TOURSTATE_UNDER_WAY);
    tour.mi_seriesId = ODI_RUNNING;
    AddTour(41, TOURKIND_ODIS, CURRENT_SEASON, 100, CALDERON, DUNMARSH);
    AddFinishedMatch(FIRST_SERIES_MATCH, COMPID_INT_T20, CALDERON, DUNMARSH, 42);
    AddFinishedMatch(FIRST_SERIES_MATCH + 1, ODI_RUNNING, CALDERON, DUNMARSH, 45);
    AddLiveMatch(LIVE_SERIES_MATCH, ODI_RUNNING, CALDERON, DUNMARSH, TODAY);
    AddFixture(ODI_RUNNING, CALDERON, DUNMARSH, TODAY + 4);
    AddFixture(COMPID_INT_T20, CALDERON, DUNMARSH, TODAY + 6);
    AddFixture(COMPID_INT_T20, BRAKMOOR, ESTERBY, TODAY + 7);  // another pair
    AddFixture(COMPID_INT_T20, DUNMARSH, CALDERON, TODAY + 8); // the other way round
    AddFinishedMatch(FIRST_SERIES_MATCH + 2, COMPID_INT_T20, CALDERON, DUNMARSH, 30); // before the tour
    AddFixture(COMPID_INT_T20, CALDERON, DUNMARSH, 105); // the next tour's
    EnterSummary(ODI_RUNNING);
    ShowView(SUMMARYBUTTON_SCHEDULE);

    const std::vector<std::pair<int32_t, int>> expected = {
        {COMPID_INT_T20, 42}, {ODI_RUNNING, 45}, {ODI_RUNNING, TODAY}, {ODI_RUNNING, TODAY + 4},
        {COMPID_INT_T20, TODAY + 6}};
    ASSERT_EQ(g_summaryMatchRows.size(), expected.size());
    const Frame frame = DrawSummary();
    for (size_t r = 0; r < expected.size(); ++r) {
        SCOPED_TRACE(r);
        const CMatchListRow& row = g_summaryMatchRows[r];
        const CDate day = Day(expected[r].second, CURRENT_SEASON);
        EXPECT_EQ(row.mi_competitionId, expected[r].first);
        EXPECT_EQ(std::tie(row.m_start.mi_day, row.m_start.mi_month, row.m_start.mi_year),
                  std::tie(day.mi_day, day.mi_month, day.mi_year));
        const std::string teams = "Calderon v Dunmarsh";
        EXPECT_EQ(TextAt(frame, 380, 190 + 40 * static_cast<int>(r)),
                  expected[r].first == COMPID_INT_T20 ? teams + " (T20)" : teams);
    }
    Screenshot("summary_schedule_tour_twenty_overs");
    // The twenty-over international played opens its scorecard.
    ClickWidget(g_summaryRows[0]);
    EXPECT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
}

// ------------------------------------------------------------ player stats

// Choosing the statistic shown does not rebuild; another one does and
// names itself; the view and the choice outlive the screen; a row opens
// its player's page.
TEST_F(CSummaryTest, StatisticChoiceAndRows)
{
    g_summaryView = SUMMARYVIEW_OVERVIEW;
    EnterSummary(TEST_FINISHED);
    EXPECT_EQ(g_summaryStatList->mb_visible, 0);
    ShowView(SUMMARYBUTTON_PLAYER_STATS);
    ShowView(SUMMARYBUTTON_PLAYER_STATS);
    EXPECT_EQ(g_summaryView, SUMMARYVIEW_PLAYER_STATS);
    EXPECT_EQ(g_summaryStatList->mb_visible, 1);
    EXPECT_EQ(g_summaryStatChoice, PLAYERSTAT_HIGHEST_SCORE);

    auto choose = [this](int32_t rowId) { comptest::ChooseRowById(*m_headless, g_summaryStatList, rowId); };
    CStatRow sentinel;
    sentinel.mi_playerId = 77;
    g_summaryStatRows = {sentinel, sentinel};
    choose(1);
    ASSERT_EQ(g_summaryStatRows.size(), 2u); // not rebuilt
    EXPECT_EQ(g_summaryStatList->mi_ddState, DROPDOWN_CLOSED);
    ShowView(SUMMARYBUTTON_PLAYER_STATS);
    EXPECT_EQ(ShownAreas(), 2);
    ClickWidget(g_summaryRows[1]);
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, 77);

    EnterSummary(TEST_FINISHED);
    g_summaryStatRows = {sentinel};
    choose(9);
    EXPECT_TRUE(g_summaryStatRows.empty()); // rebuilt: the series has no matches
    EXPECT_EQ(g_summaryStatChoice, PLAYERSTAT_MOST_RUNS);
    EXPECT_STREQ(g_summaryStatList->ms_caption, "Most runs");
    EXPECT_EQ(g_summaryStatFilter.mv_competitions, std::vector<int32_t>{TEST_FINISHED});
    EXPECT_EQ(TextAt(DrawSummary(), 230, 220), "No player statistics are available to display.");

    // Kept for the next visit, with its caption.
    Leave();
    EnterSummary(ODI_RUNNING);
    EXPECT_EQ(g_summaryView, SUMMARYVIEW_PLAYER_STATS);
    EXPECT_EQ(g_summaryStatChoice, PLAYERSTAT_MOST_RUNS);
    EXPECT_STREQ(g_summaryStatList->ms_caption, "Most runs");
}

// Each statistic's title and headings; the haul columns by the kind of
// competition: five and ten wickets for Tests, four and five otherwise.
TEST_F(CSummaryTest, StatisticHeadings)
{
    struct Case {
        int32_t id;
        int32_t choice;
        const char* title;
        Texts headings;
        std::vector<int> xs;
    };
    const std::vector<int> innings = {230, 370, 780, 930};
    const std::vector<int> boundaries = {230, 370, 710, 850, 900, 950};
    const std::vector<int> batting = {230, 440, 600, 650, 700, 750, 800, 850, 900, 950};
    const std::vector<int> bowling = {230, 440, 570, 650, 700, 750, 800, 850, 900, 950};
    const Case cases[] = {
        {TEST_FINISHED, 8001, "Highest Individual Scores", {"Player", "Match", "Date", "Score"}, innings},
        {TEST_FINISHED, 8002, "Best Bowling", {"Player", "Match", "Date", "Figures"}, innings},
        {TEST_FINISHED, 8005, "Most boundaries in an innings", {"Player", "Match", "Date", "4's", "6's", "Total"},
         boundaries},
        {TEST_FINISHED, 8009, "Most runs", {"Name", "Team", "M", "I", "NO", "Runs", "HS", "Ave", "50", "100"},
         batting},
        {TEST_FINISHED, 8008, "Bowling averages", {"Name", "Team", "O", "M", "R", "W", "BB", "Ave", "5w", "10w"},
         bowling},
        {ODI_RUNNING, 8010, "Most wickets", {"Name", "Team", "O", "M", "R", "W", "BB", "Ave", "4w", "5w"}, bowling},
        {TRIANGULAR, 8010, "Most wickets", {"Name", "Team", "O", "M", "R", "W", "BB", "Ave", "4w", "5w"}, bowling},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        g_summaryView = SUMMARYVIEW_PLAYER_STATS;
        g_summaryStatChoice = c.choice;
        EnterSummary(c.id);
        const Frame frame = DrawSummary();
        EXPECT_EQ(TextAt(frame, 230, 170), c.title);
        Texts headings;
        std::vector<int> xs;
        for (const CWidgetDrawCall& call : frame)
            if (call.mi_kind == DRAW_TEXT && call.mi_y == 200) {
                headings.push_back(call.ms_text);
                xs.push_back(call.mi_x);
            }
        EXPECT_EQ(headings, c.headings);
        EXPECT_EQ(xs, c.xs);
        Leave();
    }
}

// A row's values stand under their headings: the team's short name, the
// fifties before the hundreds, best figures as wickets-runs.
TEST_F(CSummaryTest, StatisticRowsStandUnderTheirHeadings)
{
    CStatRow row;
    row.mi_playerId = 77;
    row.mi_teamId = BRAKMOOR;
    row.mi_matches = 4;
    row.mi_innings = 6;
    row.mi_notOuts = 1;
    row.mi_value = 123;
    row.mi_highScore = 88;
    row.mi_fifties = 2;
    row.mi_hundreds = 1;
    row.mi_balls = 125;
    row.mi_maidens = 3;
    row.mi_runsConceded = 140;
    row.mi_second = 7;
    row.mi_bestWickets = 4;
    row.mi_bestRuns = 31;
    row.mi_lowerHauls = 1;
    row.mi_higherHauls = 0;
    struct Case {
        int32_t choice;
        std::vector<std::pair<int, std::string>> cells; // x and text, after the name
    };
    const std::string team = screenkit::NationShortName(BRAKMOOR);
    const Case cases[] = {
        {8009, {{440, team}, {800, "88"}, {900, "2"}, {950, "1"}}},
        {8008, {{440, team}, {570, "20.5"}, {650, "3"}, {800, "4-31"}, {900, "1"}, {950, "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        g_summaryView = SUMMARYVIEW_PLAYER_STATS;
        g_summaryStatChoice = c.choice;
        EnterSummary(TEST_FINISHED);
        g_summaryStatRows = {row};
        const Frame frame = DrawSummary();
        for (const auto& [x, text] : c.cells)
            EXPECT_EQ(TextAt(frame, x, 220), text) << x;
        Leave();
    }
}

} // namespace competitionsummarytest
