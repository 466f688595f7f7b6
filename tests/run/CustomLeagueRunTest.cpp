// The custom league played as a user would, headless, from the program's
// start: the start word "league" opens the league's set-up once the world
// is loaded; four clubs are picked by clicks and added, Play starts the
// league and Continue is pressed six times (each press's CPU time printed),
// after which the table and the six results are on the screen; Exit and
// the way out's "Exit without saving" end the program's loop.
#include "career/CustomLeague.h"
#include "career/ScreenIds.h"
#include "screens/competitions/CustomGameScreens.h"
#include "shell/frontend/ExitScreen.h"
#include "shell/frontend/LoadingScreen.h"
#include "shell/gui/Button.h"
#include "shell/gui/ListBox.h"
#include "shell/platform/DrawLog.h"
#include "tests/common/DrawLogQueries.h"
#include "world/Competition.h"

#include "tests/run/RunAsUserKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace customleagueruntest {

namespace {

using namespace runasuser;

constexpr int CLUBS = 4;
constexpr int FIXTURES = CLUBS * (CLUBS - 1) / 2;

class CustomLeagueRun : public CRunAsUserKit {
protected:
    CustomLeagueRun() { ms_docsPrefix = "kb_custom_league_run_"; }
};

TEST_F(CustomLeagueRun, TheStartWordLeagueLeadsToAPlayedLeague)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const int ticks = LoadToStartWord("league");
    ASSERT_TRUE(Step("\"league\" opens the set-up after " + std::to_string(ticks) + " ticks",
                     Game().mi_currentScreen == CUSTOM_LEAGUE_SETUP_SCREEN
                         && g_pCalendar->mi_mode == GAMEMODE_CUSTOM_LEAGUE));
    Tick(); // the first tick with the buttons up lets the screen take clicks

    for (int row = 0; row < CLUBS; ++row) {
        ClickAt(g_leagueSetupClubs->mi_x + 40, g_leagueSetupClubs->mi_y + ROW_HEIGHT * row + ROW_HEIGHT / 2);
        ASSERT_NO_FATAL_FAILURE(Click(g_leagueSetupAdd, "Add"));
    }
    ASSERT_TRUE(Step("four clubs chosen", g_leagueSetupChosen->mv_rows.size() == static_cast<size_t>(CLUBS)));
    ASSERT_NO_FATAL_FAILURE(Click(g_leagueSetupPlay, "Play"));
    ASSERT_TRUE(Step("Play opens the league with " + std::to_string(g_Fixtures.size()) + " fixtures",
                     Game().mi_currentScreen == CUSTOM_LEAGUE_SCREEN
                         && g_Fixtures.size() == static_cast<size_t>(FIXTURES)));

    for (int press = 1; press <= FIXTURES; ++press) {
        const double start = CpuMs();
        ASSERT_NO_FATAL_FAILURE(Click(g_customLeagueContinue, "Continue"));
        const double ms = CpuMs() - start;
        std::printf("figure: Continue %d: %.1f ms CPU\n", press, ms);
        std::fflush(stdout);
        ASSERT_TRUE(Step("Continue " + std::to_string(press) + " plays one whole match",
                         g_FinishedMatches.size() == static_cast<size_t>(press) && g_LiveMatches.empty()));
    }

    const std::vector<CWidgetDrawCall> log = drawlog::Record([] { CustomLeagueScreen_Draw(); });
    const CCompetition& league = *CustomLeague();
    int names = 0;
    int results = 0;
    for (int k = 0; k < CUSTOM_LEAGUE_LINES; ++k) {
        const int y = CUSTOM_LEAGUE_FIRST_LINE_Y + CUSTOM_LEAGUE_LINE_STEP * k;
        names += drawlog::TextAt(log, 20, y) ? 1 : 0;
    }
    // The results, centred on the page's body below the navigation bar.
    for (const CWidgetDrawCall& c : log)
        results += c.mi_kind == DRAW_TEXT && c.mi_x == 613 ? 1 : 0;
    Step("the table of " + std::to_string(names) + " clubs and " + std::to_string(results) + " results drawn",
         names == CLUBS && results == FIXTURES && league.mv_table.size() == static_cast<size_t>(CLUBS));
    Screenshot("custom_league_run");

    // Exit asks by the game's way out: its pages, with no save to offer,
    // then "Exit without saving".
    ASSERT_NO_FATAL_FAILURE(Click(g_customLeagueExit, "Exit"));
    ASSERT_TRUE(Step("Exit opens the way out", Game().mi_currentScreen == EXIT_SCREEN && Game().mb_running == 1));
    while (g_exitAdvertPage < EXIT_PAGE_LAST && g_exitContinueButton)
        ASSERT_NO_FATAL_FAILURE(Click(g_exitContinueButton, "Continue..."));
    ASSERT_TRUE(Step("no save offered", g_exitSaveButton && g_exitSaveButton->mb_disabled));
    ASSERT_NO_FATAL_FAILURE(Click(g_exitNoSaveButton, "Exit without saving"));
    Step("Exit without saving ends the loop", Game().mb_running == 0);
    EXPECT_TRUE(CareerProblems().empty()) << (CareerProblems().empty() ? "" : CareerProblems().front());
}

} // namespace

} // namespace customleagueruntest
