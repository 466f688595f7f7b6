// A saved game loaded over a watched match, tried as a user would, headless,
// through the real screens. First a career at the second club is saved on
// the morning of its club's first match. In a second start a career at the
// first club plays its first match: a replay watched in the 2D view, Autoplay
// and the scorecard. From the scorecard the user leaves by Exit without
// saving, and on the menu loads the other career: its matches replace the
// watched one and everything the match-day screens held of it. The loaded
// career then plays its own match: a replay in the 2D view, Autoplay and the
// scorecard. Built with the sanitizers, this is where a screen that kept a
// pointer into the old match lists shows.
#include "career/CareerProblems.h"
#include "engine/ReplayStore.h"
#include "screens/matchday/PlayerPanel.h"
#include "screens/matchday/ScorecardScreen.h"
#include "shell/frontend/ExitScreen.h"
#include "world/Fixture.h"

#include "tests/run/MatchDayRunKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace loadovermatchruntest {

namespace {

using namespace matchdayrun;

class LoadOverMatchRun : public CMatchDayRunKit {
protected:
    LoadOverMatchRun() { ms_docsPrefix = "kb_load_over_match_"; }

    // Autoplay and Yes, the popups answered, and the match screen's
    // Continue: the club's match on the scorecard.
    void AutoplayToTheScorecard(CMatch& m)
    {
        if (Usable(g_highlightsWindow))
            KeyPress(SDL_SCANCODE_SPACE);
        KeyPress(SDL_SCANCODE_SPACE);
        ASSERT_NO_FATAL_FAILURE(Click(g_autoplayButton, "Autoplay"));
        ASSERT_NO_FATAL_FAILURE(ClickIn(g_autoplayWindow, g_autoplayYesButton, "Autoplay: Yes"));
        Step("Autoplay: the match stands at its close of play after " + std::to_string(m.mi_ballsInMatch) + " balls",
             m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m.mi_status == MATCHSTATUS_FINISHED,
             "status " + std::to_string(m.mi_status));
        for (int answers = 0; answers < MAX_POPUPS && AnswerMatchScreen(m) && !HasFatalFailure(); ++answers) {
        }
        ASSERT_NO_FATAL_FAILURE(Click(g_continueButton, "the match screen's Continue"));
        ASSERT_TRUE(Step("on " + Where(), Game().mi_currentScreen == SCORECARD_SCREEN && g_scorecardMatch == &m));
        // Each page of the card drawn once: the tabs the match has.
        for (CButton* tab : g_scorecardTabs) {
            if (Usable(tab)) {
                ASSERT_NO_FATAL_FAILURE(Click(tab, "a scorecard tab"));
            }
        }
    }
};

TEST_F(LoadOverMatchRun, ExitWithoutSavingThenLoadAnotherCareerAndPlayItsMatch)
{
    const double cpuStart = CpuMs();

    // ---- The other career, saved on the morning of its club's first match.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(1, "Bea", "Moss"));
    const int32_t otherClub = g_pCalendar->mi_userTeamId;
    int press = 0;
    ASSERT_NO_FATAL_FAILURE(ContinueToTheMatchMorning(otherClub, press));
    const std::string otherSave = ExitAndSave();
    ASSERT_FALSE(HasFatalFailure());
    Step("the other career saved as \"" + otherSave + "\"", true);

    // ---- A second start: a career at the first club, its match watched.
    EndRun();
    ResetProcessState();
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    const int32_t firstClub = g_pCalendar->mi_userTeamId;
    ASSERT_NE(firstClub, otherClub);
    press = 0;
    CMatch* first = ContinueToTheToss(press);
    ASSERT_TRUE(first != nullptr);
    ASSERT_NO_FATAL_FAILURE(TossAndPlay(*first));
    PlayUntilReplayWatched(*first, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Step("a replay of the watched match is the current one", CurrentReplay() != nullptr));
    // The player panel on the first batsman of the scorecard: its innings,
    // line and deliveries are the watched match's.
    KeyPress(SDL_SCANCODE_SPACE);
    const int innings = first->CurrentInningsSlot();
    ASSERT_NO_FATAL_FAILURE(Click(g_inningsButtons[innings], "the current innings' scoreboard"));
    ASSERT_NO_FATAL_FAILURE(Click(g_scorecardRowSpots[0], "the first batsman's row"));
    ASSERT_NO_FATAL_FAILURE(ClickIn(g_playerPanel, g_playerPanelCloseButton, "the panel's Close"));
    ASSERT_NO_FATAL_FAILURE(AutoplayToTheScorecard(*first));
    Screenshot("load_over_match_first_scorecard");

    // ---- Exit without saving: the menu. (The loop would stop after this
    // tick; the run keeps the game going from its menu, a frame drawn after
    // every tick, so that whatever the screens kept of this career is used
    // after the load.)
    ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_exit.get(), "Exit"));
    for (int page = 1; page <= 2; ++page)
        ASSERT_NO_FATAL_FAILURE(Click(g_exitContinueButton, "Continue..."));
    ASSERT_NO_FATAL_FAILURE(Click(g_exitNoSaveButton, "Exit without saving"));
    ASSERT_TRUE(Step("on " + ScreenText(Game().mi_currentScreen) + " without saving",
                     Game().mi_currentScreen == MENU_SCREEN && Game().mb_running == 0));
    Game().mb_running = 1;
    Tick();

    // ---- Load Game of the other career.
    ASSERT_NO_FATAL_FAILURE(Click(g_menuWidgets.m_loadGame, "Load Game"));
    ASSERT_TRUE(Step("the load window lists the other career's save alone",
                     g_savedGameFiles == std::vector<std::string>{otherSave}));
    ASSERT_NO_FATAL_FAILURE(
        ClickChild(g_menuWidgets.m_loadWindow, g_menuWidgets.m_windowLoad, "the window's Load Game"));
    ASSERT_TRUE(Step("the other career loaded: club " + std::to_string(g_pCalendar->mi_userTeamId) + " on " + Where(),
                     !MessageBoxVisible() && Game().mi_currentScreen == MAIN_SCREEN &&
                         g_pCalendar->mi_userTeamId == otherClub));
    Step("the match-day screens let go of the watched match",
         !g_currentReplay.IsSet() && CurrentReplay() == nullptr && g_scorecardMatch == nullptr &&
             g_popupEvents.empty() && g_shotPoints.empty() && g_playerPanelKind == 0);
    Screenshot("load_over_match_loaded_home_page");

    // ---- The loaded career's match: the toss, a replay in the 2D view,
    // Autoplay and the scorecard.
    press = 0;
    CMatch* second = ContinueToTheToss(press);
    ASSERT_TRUE(second != nullptr);
    ASSERT_NO_FATAL_FAILURE(TossAndPlay(*second));
    PlayUntilReplayWatched(*second, false, "load_over_match_2d_view");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(AutoplayToTheScorecard(*second));
    Screenshot("load_over_match_loaded_scorecard");

    Step("no career problems", CareerProblems().empty(), ProblemLines());
    const double cpu = CpuMs() - cpuStart;
    std::printf("figure: the whole run: %.0f ms CPU\n", cpu);
}

} // namespace

} // namespace loadovermatchruntest
