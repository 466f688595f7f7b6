// A whole match day tried as a new user would, headless, through the real
// screens and nothing but mouse and keyboard events: a new career for "Ann
// Lee" at the first club; Continue through the days (answering the contract
// reminder on the home page, and completing the eleven with "Auto Selection"
// when the day refuses an incomplete one) to the toss of the club's first
// cup match; the toss; the match on "AUTO: Fast" with every popup answered
// by Return and every Select window taking its first row that can be
// chosen; one replay watched to its end; the player panel opened on a
// batsman and on a bowler; Autoplay to the close of play; the scorecard and
// its HTML page; and Continue on to the home page of the next day. Every
// step prints its result; the pictures of the toss, the match and the
// scorecard go to the screenshots folder.
#include "career/CareerProblems.h"
#include "screens/matchday/EventPopup.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/PlayerPanel.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/matchday/TossScreen.h"
#include "screens/office/TeamPage.h"

#include "tests/common/ReportCheck.h"
#include "tests/run/RunAsUserKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace frontendrun;
using namespace runasuser;
namespace fs = std::filesystem;

constexpr int32_t CLUB_ID = 1101;
constexpr int MAX_PRESSES = 40;
// Bounds on the match screen: its steps (a tick, a key or a click each)
// before the first stretch of play must have shown what it looks for, and
// the popups answered in the whole run.
constexpr int MAX_PLAY_STEPS = 8000;
constexpr int MAX_POPUPS = 200;
constexpr const char* TEAM_INCOMPLETE_TEXT =
    "Team incomplete. Please select 11 fit players, then assign a captain, wicket keeper and two opening bowlers";

std::string ScreenText(int32_t id)
{
    const char* name = ScreenName(id);
    return name ? name : "screen " + std::to_string(id);
}

class MatchDayRun : public CRunAsUserKit {
protected:
    MatchDayRun() { ms_docsPrefix = "kb_matchday_run_"; }

    std::string Where() const { return Today() + " " + FormatClockTime(g_pCalendar->m_date) + ", " +
                                       ScreenText(m_headless->Game().mi_currentScreen); }

    void KeyPress(SDL_Scancode code)
    {
        Key(code, true);
        Key(code, false);
    }

    // The in-game box's OK, clicked where it stands.
    void AnswerBoxOk()
    {
        ASSERT_TRUE(MessageBoxVisible());
        ClickChild(g_messageBox.m_window, g_messageBox.m_ok, "the box's OK");
    }

    // A click on a child of a window of the match screen.
    void ClickIn(const CWindow* window, const CWidget* w, const char* what)
    {
        ASSERT_TRUE(Usable(window)) << what;
        ASSERT_TRUE(Usable(w)) << what;
        ClickChild(window, w, what);
    }

    // The shell's Continue once more, counted against the bound on the
    // presses of the whole run.
    void CountedContinue(int& press)
    {
        ASSERT_TRUE(Step("press " + std::to_string(press + 1) + " of at most " + std::to_string(MAX_PRESSES),
                         press < MAX_PRESSES, "stands on " + Where()));
        ++press;
        const std::string before = Where();
        ASSERT_NO_FATAL_FAILURE(PressContinue());
        Step("Continue " + std::to_string(press) + ": " + before + " -> " + Where(), CareerProblems().empty(),
             ProblemLines());
    }

    CMatch* UserMatch() const
    {
        for (const auto& m : g_LiveMatches)
            if (m->mi_homeId == CLUB_ID || m->mi_awayId == CLUB_ID)
                return m.get();
        return nullptr;
    }

    // Whatever the match screen asks is answered as a user would; true when
    // something was answered.
    bool AnswerMatchScreen(CMatch& m)
    {
        if (MessageBoxVisible()) {
            Step(std::string("a box on the match screen: \"") + g_messageBoxText + "\"", false);
            AnswerBoxOk();
            return true;
        }
        if (Usable(g_eventPopup)) {
            // Return that never dismisses would answer the same popup for ever.
            if (++mi_popups > MAX_POPUPS) {
                Step("more than " + std::to_string(MAX_POPUPS) + " popups", false);
                return false;
            }
            KeyPress(SDL_SCANCODE_RETURN);
            return true;
        }
        if (Usable(g_selectWindow)) {
            // The first enabled row; when the match refuses him (he bowled
            // the last over), the next one, as the user would go on.
            for (int row = mi_selectTried + 1; row < 11; ++row) {
                if (!Usable(g_selectRowSpots[row]))
                    continue;
                ClickChild(g_selectWindow, g_selectRowSpots[row], "a Select row");
                if (Usable(g_selectWindow)) {
                    mi_selectTried = row;
                    ++mi_selectRefusals;
                    std::printf("the match refuses row %d of \"%s\"\n", row, g_selectWindow->ms_caption);
                } else {
                    mi_selectTried = -1;
                    ++mi_selects;
                }
                return true;
            }
            mi_selectTried = -1;
            Step(std::string("the Select window \"") + g_selectWindow->ms_caption + "\" takes none of its rows", false);
            g_selectWindow->Hide();
            return true;
        }
        if (Usable(g_followOnWindow)) {
            ClickIn(g_followOnWindow, g_followOnYesButton, "follow on: Yes");
            return true;
        }
        if (Usable(g_declareWindow)) {
            ClickIn(g_declareWindow, g_declareNoButton, "declare: No");
            return true;
        }
        if (m.mi_status == MATCHSTATUS_INNINGS_BREAK && Usable(g_continueButton)) {
            Click(g_continueButton, "Continue after the innings break");
            return true;
        }
        return false;
    }

    // Play on AUTO: Fast until one replay has been watched to its end, a
    // popup and a Select window answered; after the first replay the
    // highlights are switched off in the Highlights Options window (a replay
    // that opens before that is closed with Space).
    void PlayUntilReplayWatched(CMatch& m)
    {
        const double start = CpuMs();
        bool watched = false;
        bool switchOff = false;
        int replayTicks = 0;
        int steps = 0;
        for (; steps < MAX_PLAY_STEPS; ++steps) {
            if (Usable(g_highlightsWindow)) {
                if (watched) {
                    KeyPress(SDL_SCANCODE_SPACE);
                    continue;
                }
                // Watched to its end: the window closes by itself.
                ++replayTicks;
                Tick();
                if (!Usable(g_highlightsWindow)) {
                    const CBallReplay* replay = CurrentReplay();
                    watched = Step("a replay watched to its end in " + std::to_string(replayTicks) + " ticks",
                                   replay && replay->mb_playedToEnd == 1);
                    ASSERT_TRUE(watched);
                    switchOff = true;
                }
                continue;
            }
            if (AnswerMatchScreen(m))
                continue;
            ASSERT_FALSE(HasFatalFailure());
            if (switchOff) {
                // No more replays: Highlights Options, Select None, Done.
                switchOff = false;
                ASSERT_NO_FATAL_FAILURE(Click(g_highlightsOptionsButton, "Highlights Options"));
                ASSERT_NO_FATAL_FAILURE(ClickIn(g_highlightsOptionsWindow, g_highlightsNoneButton, "Select None"));
                ASSERT_NO_FATAL_FAILURE(ClickIn(g_highlightsOptionsWindow, g_highlightsDoneButton, "Done"));
                Step("the highlights switched off in the Highlights Options window",
                     !Usable(g_highlightsOptionsWindow)
                         && std::all_of(std::begin(g_highlightOptions), std::end(g_highlightOptions),
                                        [](uint8_t on) { return on == 0; }));
                continue;
            }
            if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m.mi_status == MATCHSTATUS_FINISHED)
                break;
            if (watched && mi_popups >= 1 && mi_selects >= 1)
                break;
            if (g_playState != PLAY_RUNNING) {
                KeyPress(SDL_SCANCODE_N);
                continue;
            }
            Tick();
        }
        std::printf("figure: AUTO: Fast play: %d balls in %d steps, %d popups, %d Select windows (%d rows refused), "
                    "%.0f ms CPU\n",
                    m.mi_ballsInMatch, steps, mi_popups, mi_selects, mi_selectRefusals, CpuMs() - start);
        Step("one replay watched, a popup answered, a Select window answered",
             watched && mi_popups >= 1 && mi_selects >= 1,
             "balls " + std::to_string(m.mi_ballsInMatch) + ", status " + std::to_string(m.mi_status));
    }

    int mi_popups = 0;
    int mi_selects = 0;
    int mi_selectRefusals = 0;
    int mi_selectTried = -1; // the row last refused in the open Select window
};

TEST_F(MatchDayRun, NewCareerToTheFirstCupMatchPlayedThroughToTheNextDay)
{
    const double cpuStart = CpuMs();
    // ---- Start, a new career with the first club.
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    ASSERT_TRUE(Step("a new career for Ann Lee at " + std::to_string(g_pCalendar->mi_userTeamId) + ", " + Where(),
                     g_pCalendar->mi_userTeamId == CLUB_ID));

    // ---- Continue to the toss of the club's first match.
    int press = 0;
    while (Game().mi_currentScreen != TOSS_SCREEN) {
        if (MessageBoxVisible()) {
            const std::string text = g_messageBoxText;
            ASSERT_TRUE(Step("the box \"" + text + "\" on " + Where(), text == TEAM_INCOMPLETE_TEXT));
            ASSERT_NO_FATAL_FAILURE(AnswerBoxOk());
            ASSERT_TRUE(Step("OK; on " + Where(), Game().mi_currentScreen == TEAM_SCREEN && !MessageBoxVisible()));
            ASSERT_NO_FATAL_FAILURE(Click(g_teamAutoSelectButton, "Auto Selection"));
            const CTeam* club = FindTeam(CLUB_ID);
            Step("\"Auto Selection\" picked the eleven", club && club->mi_eleven[0] > 0 && club->mi_captain > 0);
            Screenshot("matchday_team_selection");
            continue;
        }
        ASSERT_TRUE(AnswerWhatWaits());
        ASSERT_NO_FATAL_FAILURE(CountedContinue(press));
    }
    CMatch* m = UserMatch();
    ASSERT_TRUE(Step("the toss of the club's match on " + Where(), m != nullptr && WatchedMatch() == m));
    std::printf("match %d: %s v %s, competition %d, type %d\n", m->mi_matchId, m->GetSideName(m->mi_homeId),
                m->GetSideName(m->mi_awayId), m->mi_competitionId, m->mi_matchType);
    std::printf("figure: the days to the toss: %.0f ms CPU\n", CpuMs() - cpuStart);

    // ---- The toss: the coin, then bat when the club wins it.
    ASSERT_NO_FATAL_FAILURE(Click(g_tossCoinButton, "Do Coin Toss"));
    const bool won = m->SideIsHuman(m->mi_tossWinner);
    Step(std::string("the toss won by ") + m->GetSideName(m->mi_tossWinner), m->mi_tossWinner > 0);
    if (won) {
        ASSERT_NO_FATAL_FAILURE(Click(g_tossBowlButton, "Bowl"));
        Step("the club chose to bowl", m->mi_tossChoice == TOSS_BOWL);
    }
    Screenshot("matchday_toss");
    ASSERT_NO_FATAL_FAILURE(Click(g_tossContinueButton, "the toss screen's Continue"));
    ASSERT_TRUE(Step("on " + Where(), Game().mi_currentScreen == MATCH_SCREEN));

    // ---- The match on AUTO: Fast, set with the arrow keys beside the slider.
    for (int k = 0; k < 9 && g_bowlMode != BOWLMODE_AUTO_FAST; ++k)
        KeyPress(g_bowlMode < BOWLMODE_AUTO_FAST ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT);
    Step(std::string("the bowl mode reads \"") + (BowlModeLabel(g_bowlMode) ? BowlModeLabel(g_bowlMode) : "?") + "\"",
         g_bowlMode == BOWLMODE_AUTO_FAST && g_bowlModeSlider && g_bowlModeSlider->mi_value == 7);
    PlayUntilReplayWatched(*m);
    ASSERT_FALSE(HasFatalFailure());

    // ---- The player panel on a batsman and on a bowler of the scorecard.
    KeyPress(SDL_SCANCODE_SPACE);
    Step("Space stops play", g_playState == PLAY_WAITING);
    const int innings = m->CurrentInningsSlot();
    ASSERT_NO_FATAL_FAILURE(Click(g_inningsButtons[innings], "the current innings' scoreboard"));
    Step("the scoreboard of innings " + std::to_string(innings + 1) + " shows",
         g_topView == TOPVIEW_SCORECARD && g_scoreboardInnings == innings);
    ASSERT_NO_FATAL_FAILURE(Click(g_scorecardRowSpots[0], "the first batsman's row"));
    Step("the player panel opens on the first batsman",
         Usable(g_playerPanel) && g_playerPanelKind >= PANEL_BATSMAN1 && g_playerPanelKind <= PANEL_OTHER_BATSMAN
             && g_playerPanelInnings == innings,
         "kind " + std::to_string(g_playerPanelKind));
    ASSERT_NO_FATAL_FAILURE(ClickIn(g_playerPanel, g_playerPanelCloseButton, "the panel's Close"));
    Step("the panel closes", !Usable(g_playerPanel));
    ASSERT_NO_FATAL_FAILURE(Click(g_bowlingRowSpots[0], "the first bowler's row"));
    Step("the player panel opens on the first bowler",
         Usable(g_playerPanel) && g_playerPanelKind >= PANEL_BOWLER1 && g_playerPanelKind <= PANEL_OTHER_BOWLER
             && g_playerPanelLine == g_bowlingRowSlots[0],
         "kind " + std::to_string(g_playerPanelKind));
    ASSERT_NO_FATAL_FAILURE(ClickIn(g_playerPanel, g_playerPanelCloseButton, "the panel's Close"));
    Step("the panel closes", !Usable(g_playerPanel));
    Screenshot("matchday_match");

    // ---- Autoplay to the close of play, then Continue to the scorecard.
    ASSERT_NO_FATAL_FAILURE(Click(g_autoplayButton, "Autoplay"));
    ASSERT_NO_FATAL_FAILURE(ClickIn(g_autoplayWindow, g_autoplayYesButton, "Autoplay: Yes"));
    Step("Autoplay: the match stands at its close of play after " + std::to_string(m->mi_ballsInMatch) + " balls",
         m->mi_status == MATCHSTATUS_CLOSE_OF_PLAY, "status " + std::to_string(m->mi_status));
    for (int answers = 0; answers < MAX_POPUPS && AnswerMatchScreen(*m) && !HasFatalFailure(); ++answers) {
    }
    ASSERT_NO_FATAL_FAILURE(Click(g_continueButton, "the match screen's Continue"));
    ASSERT_TRUE(Step("on " + Where(), Game().mi_currentScreen == SCORECARD_SCREEN && g_scorecardMatch == m));
    Screenshot("matchday_scorecard");

    // ---- "Output to HTML": the page is written and parses.
    ASSERT_NO_FATAL_FAILURE(Click(g_scorecardHtmlButton, "Output to HTML"));
    if (!MessageBoxVisible())
        Tick();
    ASSERT_TRUE(Step(std::string("the box \"") + g_messageBoxText + "\"",
                     MessageBoxVisible() && std::string(g_messageBoxText) == "Scorecard has been saved"));
    ASSERT_NO_FATAL_FAILURE(AnswerBoxOk());
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(g_outputFolder))
        if (entry.path().extension() == ".html")
            pages.push_back(entry.path());
    ASSERT_TRUE(Step("one HTML page in the output folder", pages.size() == 1u,
                     std::to_string(pages.size()) + " in " + g_outputFolder));
    std::string report;
    const int status = RunReportCheck(pages[0].string(), "", report);
    Step("\"" + pages[0].filename().string() + "\" (" + std::to_string(fs::file_size(pages[0]))
             + " bytes) parses as a match report",
         status == 0, report);

    // ---- Continue on to the home page of the next day.
    const CDate matchDay = g_pCalendar->m_date;
    while (Game().mi_currentScreen != MAIN_SCREEN) {
        ASSERT_NO_FATAL_FAILURE(CountedContinue(press));
    }
    Step("the next day has come", g_pCalendar->m_date.mi_day != matchDay.mi_day, "stands on " + Where());
    Step("the match is live for the next day", UserMatch() == m, UserMatch() == m ? "" : "not among the live matches");
    Step("at its close of play", m->mi_status == MATCHSTATUS_CLOSE_OF_PLAY, "status " + std::to_string(m->mi_status));
    Step("no item awaits a reply", ItemAwaitingReply() == nullptr,
         ItemAwaitingReply() ? "\"" + ItemAwaitingReply()->ms_headline + "\"" : "");
    Step("no career problems", CareerProblems().empty(), ProblemLines());
    const double cpu = CpuMs() - cpuStart;
    std::printf("figure: the whole run: %.0f ms CPU\n", cpu);
    Step("the run took well under a minute of CPU", cpu < 30000.0);
}

} // namespace
