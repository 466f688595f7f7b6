// The whole road on a career's own matches: two tours played by the
// career's code (a Test series and a triangular tournament) and the club
// competition beside them. The quick link of a tour opens its summary, the
// schedule lists the series' matches and a played one opens its scorecard,
// Back returns; the Test ranking table's Current/Past Series row opens the
// same summary; the competition centre shows the club competition's
// statistics, history and rules. The pages are saved as pictures.
#include "tests/competitions/TourCareer.h"

#include "career/ListTexts.h"
#include "career/ScreenIds.h"
#include "screens/competitions/CompetitionScreen.h"
#include "screens/competitions/CompetitionScreens.h"
#include "screens/competitions/CompetitionSummaryScreen.h"
#include "screens/competitions/StatTable.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Screens.h"
#include "shell/frontend/QuickLinks.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/ScrollBar.h"
#include "tests/common/DrawLogQueries.h"
#include "tests/common/ScreenshotPng.h"
#include "tests/shell/FrameTestKit.h"
#include "world/Competition.h"
#include "world/Date.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace competitionroadtest {

using Frame = std::vector<CWidgetDrawCall>;

class CCompetitionRoadTest : public ::testing::Test {
protected:
    // One career for every test the process runs (the tours take some days to
    // play; under CTest each test is a process of its own, so each plays it).
    static void SetUpTestSuite()
    {
        s_career = std::make_unique<officecareer::CCareerGame>(7, officecareer::CAREER_CLUB, tourcareer::AddRoadTours);
        if (!s_career->Ok())
            return;
        RegisterCompetitionScreens();
        s_calls = tourcareer::PlayToursOut(s_career->Calendar());
    }

    static void TearDownTestSuite() { s_career.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_career && s_career->Ok());
        ASSERT_TRUE(tourcareer::ToursFinished()) << s_calls << " calls";
        Game().SwitchScreen(MAIN_SCREEN);
    }

    static CGame& Game() { return s_career->Game(); }
    static CHeadlessGame& Headless() { return s_career->Headless(); }
    static int32_t Screen() { return Game().mi_currentScreen; }

    static void Click(const CWidget* w)
    {
        ASSERT_NE(w, nullptr);
        frametest::ClickWidget(Headless(), *w);
    }

    // A row chosen with the mouse, by its place in the list.
    static void ChooseRow(const CDropDown* list, int row)
    {
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(frametest::ChooseRow(Headless(), *list, row));
    }

    static void Screenshot(const char* name)
    {
        Game().Render();
        std::filesystem::create_directories(KB_SCREENSHOT_DIR);
        EXPECT_TRUE(kb_png::SavePng(Headless().System().Canvas(), std::string(KB_SCREENSHOT_DIR) + "/" + name + ".png"))
            << name;
    }

    static void OpenCompetitionPage(int32_t competition, CompetitionButton button)
    {
        g_targetCompetitionId = competition;
        Game().SwitchScreen(COMPETITION_SCREEN);
        ASSERT_EQ(Screen(), COMPETITION_SCREEN);
        Click(g_competitionButtons[button]);
    }

    static std::unique_ptr<officecareer::CCareerGame> s_career;
    static int s_calls;
};

std::unique_ptr<officecareer::CCareerGame> CCompetitionRoadTest::s_career;
int CCompetitionRoadTest::s_calls = 0;

// The Test tour's quick link opens its summary; the schedule lists the two
// Tests, a played one opens its scorecard and Back returns to the summary.
// The Test ranking table's Current/Past Series row opens the same summary.
TEST_F(CCompetitionRoadTest, TourSummaryFromTheQuickLinkAndTheRankingTable)
{
    const int32_t series = tourcareer::TestSeriesId();
    ASSERT_GT(series, 0);
    g_summaryView = SUMMARYVIEW_OVERVIEW;
    ASSERT_TRUE(FollowQuickLink(QUICK_LINK_FIRST_TOUR + 0));
    ASSERT_EQ(Screen(), COMPETITION_SUMMARY_SCREEN);
    EXPECT_EQ(g_targetTournamentId, series);
    EXPECT_EQ(g_summaryKind, SUMMARY_TEST_SERIES);
    const Frame overview = drawlog::Record([] { CompetitionSummaryScreen_Draw(); });
    EXPECT_EQ(drawlog::TextStringAt(overview, 512, 15), "Australia v England");
    EXPECT_EQ(drawlog::TextStringAt(overview, 611, 600), FindInternationalSeries(series)->GetStatusText());
    Screenshot("summary_series");

    Click(g_summaryButtons[SUMMARYBUTTON_SCHEDULE]);
    ASSERT_EQ(g_summaryMatchRows.size(), 2u);
    for (const CMatchListRow& row : g_summaryMatchRows) {
        EXPECT_EQ(row.mi_kind, MATCHROW_FINISHED);
        EXPECT_EQ(row.mi_competitionId, series);
    }
    Screenshot("summary_schedule");
    const int32_t latest = g_summaryMatchRows[0].mi_matchId;
    Click(g_summaryRows[0]);
    ASSERT_EQ(Screen(), SCORECARD_SCREEN);
    ASSERT_NE(g_scorecardMatch, nullptr);
    EXPECT_EQ(g_scorecardMatch->mi_matchId, latest);
    Game().NavigateHistory(HISTORY_BACK);
    EXPECT_EQ(Screen(), COMPETITION_SUMMARY_SCREEN);
    EXPECT_EQ(g_summaryView, SUMMARYVIEW_SCHEDULE);

    // The series' players: the most runs of its two Tests.
    Click(g_summaryButtons[SUMMARYBUTTON_PLAYER_STATS]);
    ChooseRow(g_summaryStatList, 6); // "Most runs"
    ASSERT_FALSE(g_summaryStatRows.empty());
    EXPECT_GE(g_summaryStatRows[0].mi_matches, 1);
    Screenshot("summary_player_stats");
    const int32_t first = g_summaryStatRows[0].mi_playerId;
    Click(g_summaryRows[0]);
    EXPECT_EQ(Screen(), PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, first);

    OpenCompetitionPage(COMPID_TEST_RANKINGS, COMPBUTTON_RESULTS);
    const auto at = std::find(g_rankingSeriesIds.begin(), g_rankingSeriesIds.end(), series);
    ASSERT_NE(at, g_rankingSeriesIds.end());
    Click(g_competitionRows[at - g_rankingSeriesIds.begin()]);
    EXPECT_EQ(Screen(), COMPETITION_SUMMARY_SCREEN);
    EXPECT_EQ(g_targetTournamentId, series);
    g_summaryView = SUMMARYVIEW_OVERVIEW;
}

// The triangular tour's quick link: its table of three, finished finals.
TEST_F(CCompetitionRoadTest, TriangularSummary)
{
    g_summaryView = SUMMARYVIEW_OVERVIEW;
    ASSERT_TRUE(FollowQuickLink(QUICK_LINK_FIRST_TOUR + 1));
    ASSERT_EQ(Screen(), COMPETITION_SUMMARY_SCREEN);
    EXPECT_EQ(g_targetTournamentId, tourcareer::TriangularId());
    EXPECT_EQ(g_summaryKind, SUMMARY_TRIANGULAR);
    const CTriangularTournament* t = FindTriangularTournament(tourcareer::TriangularId());
    ASSERT_NE(t, nullptr);
    const Frame frame = drawlog::Record([] { CompetitionSummaryScreen_Draw(); });
    EXPECT_EQ(drawlog::TextStringAt(frame, 230, 440), "Finals");
    EXPECT_EQ(drawlog::TextStringAt(frame, 230, 460), t->GetStatusText());
    // Finished finals: a winner, or two finals won one each and shared.
    const std::string status = t->GetStatusText();
    EXPECT_TRUE(status.find("won the tournament") != std::string::npos ||
                status.find("shared the tournament") != std::string::npos)
        << status;
    for (size_t k = 0; k < 3; ++k)
        EXPECT_EQ(drawlog::TextStringAt(frame, 320, 195 + 40 * static_cast<int>(k)),
                  screenkit::NationName(t->mv_table[k].mi_teamId));
    Screenshot("summary_triangular");
    Click(g_summaryButtons[SUMMARYBUTTON_SCHEDULE]);
    EXPECT_EQ(g_summaryMatchRows.size(), 8u); // six league matches and two finals
}

// The club competition's own matches in the competition centre: its player
// table and innings totals from the career's scorecards, its history and
// its rules.
TEST_F(CCompetitionRoadTest, ClubCompetitionStatistics)
{
    g_playerStatTeam = -1;
    OpenCompetitionPage(CUP, COMPBUTTON_PLAYER_STATS);
    ChooseRow(g_competitionPlayerCategory, 5); // "Overall Batting averages"
    ASSERT_FALSE(g_competitionStatRows.empty());
    EXPECT_EQ(g_playerStatView, PLAYERSTAT_BATTING_AVERAGES);
    Screenshot("comp_player_stats");

    OpenCompetitionPage(CUP, COMPBUTTON_TEAM_STATS);
    ChooseRow(g_competitionTeamCategory, 4); // "Highest team totals"
    ASSERT_FALSE(g_competitionTeamTotals.empty());
    const Frame totals = drawlog::Record([] { CompetitionScreen_Draw(); });
    bool unfinished = false;
    for (size_t j = 0; j < std::min<size_t>(g_competitionTeamTotals.size(), 20); ++j) {
        const CTeamTotalRow& row = g_competitionTeamTotals[j];
        const std::string expected = row.mi_wickets >= 10 ? std::to_string(row.mi_runs)
                                                          : std::to_string(row.mi_runs) + "/" + std::to_string(row.mi_wickets);
        unfinished = unfinished || row.mi_wickets < 10;
        EXPECT_EQ(drawlog::TextStringAt(totals, 930, 220 + 20 * static_cast<int>(j)), expected) << j;
    }
    EXPECT_TRUE(unfinished);
    Screenshot("comp_team_totals");

    OpenCompetitionPage(CUP, COMPBUTTON_HISTORY);
    EXPECT_NE(drawlog::TextStringAt(drawlog::Record([] { CompetitionScreen_Draw(); }), 230, 192),
              "No history is currently available");
    Screenshot("comp_history");

    OpenCompetitionPage(CUP, COMPBUTTON_RULES);
    const CCompetition* cup = FindCompetition(CUP);
    ASSERT_NE(cup, nullptr);
    ASSERT_FALSE(cup->mv_rounds.empty());
    const CDate open = DayNumberToDateCurrent(cup->mv_rounds.front().mi_dayNumber);
    const CDate close = DayNumberToDateCurrent(cup->mv_rounds.back().mi_dayNumber);
    const std::string window = screenkit::Printed("%d.%d.%d to %d.%d.%d", open.mi_day, open.mi_month, open.mi_year,
                                                  close.mi_day, close.mi_month, close.mi_year);
    EXPECT_EQ(drawlog::TextStringAt(drawlog::Record([] { CompetitionScreen_Draw(); }), 600, 252), window);
    Screenshot("comp_rules");
}

} // namespace competitionroadtest
