// The user's match day from the toss to the scorecard, played headless on
// the generated world as the user plays it, through the screens' own
// widgets: the toss, the match on "AUTO: Manic" to the close of play with
// every popup answered and every Select window taking its first row that
// can be chosen (for a bowler, the first the match takes who was not just
// named as unable to go on), Continue, the scorecard and its HTML page;
// then the same day again handed to the assistant with Autoplay.
#include "tests/matchday/MatchDayFixture.h"

#include "screens/matchday/EventPopup.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchEnd.h"
#include "screens/matchday/TossScreen.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Settings.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace matchdayruntest {

namespace {

// The user's match as the day advance makes it before the toss: set up,
// sides loaded and started, the coin not yet tossed.
std::unique_ptr<CMatch> UntossedUserMatch(const CDate& day)
{
    using namespace matchday_fixture;
    auto m = std::make_unique<CMatch>();
    const CTeam* home = FindTeam(USER_CLUB);
    m->Init(1, CUP, home ? home->mi_homeGroundId : 0, USER_CLUB, USER_OPPONENT, day.mi_day, day.mi_month,
            day.mi_year, 365);
    m->mi_sideKinds = SIDEKINDS_CLUBS;
    m->LoadSide(USER_CLUB, 0);
    m->LoadSide(USER_OPPONENT, 0);
    m->Start();
    return m;
}

bool Usable(const CWidget* w) { return w && w->mb_visible == 1 && !w->mb_disabled; }

} // namespace

class MatchDayRunTest : public MatchDayScreenTest {
protected:
    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        CareerMatchDay(DAYSTEP_USER_MATCH);
        std::memcpy(m_savedOutput, g_outputFolder, sizeof m_savedOutput);
        m_output = std::filesystem::temp_directory_path() / ("kb_matchday_run_" + std::to_string(getpid()));
        std::filesystem::remove_all(m_output);
        std::filesystem::create_directories(m_output);
        std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", m_output.string().c_str());
        // Nothing is shown in the Highlights window: the day is played, not
        // watched ball by ball.
        std::fill(std::begin(g_highlightOptions), std::end(g_highlightOptions), uint8_t{0});
        g_bowlMode = BOWLMODE_AUTO_MANIC;
        FreshDay();
    }

    void TearDown() override
    {
        std::memcpy(g_outputFolder, m_savedOutput, sizeof m_savedOutput);
        std::filesystem::remove_all(m_output);
        g_scorecardMatch = nullptr;
        MatchDayScreenTest::TearDown();
    }

    // The match day as the fixture makes it, with the user's match before
    // its toss; the same seed gives the same day each time.
    void FreshDay()
    {
        if (Game().mi_currentScreen == MATCH_SCREEN)
            Game().SwitchScreen(MAIN_SCREEN);
        g_scorecardMatch = nullptr;
        GameSrand(2026);
        g_LiveMatches.clear();
        g_LiveMatches.push_back(UntossedUserMatch(m_calendar.m_date));
        int id = 2;
        for (const auto& pair : matchday_fixture::OTHER_PAIRS)
            g_LiveMatches.push_back(matchday_fixture::MakeDayMatch(id++, matchday_fixture::CUP, pair[0], pair[1],
                                                                   m_calendar.m_date));
        g_watchedMatch = 0;
        g_simulatedMatch = 0;
        m_calendar.mi_dayStep = DAYSTEP_USER_MATCH;
    }


    // The button with this caption on a screen's root panel.
    CWidget* ScreenButton(int32_t screen, const char* caption)
    {
        const CScreenDesc* desc = Game().FindScreen(screen);
        if (!desc || !desc->m_rootPanel)
            return nullptr;
        for (CWidget* w : desc->m_rootPanel->mv_widgets)
            if (std::strcmp(w->ms_caption, caption) == 0)
                return w;
        return nullptr;
    }

    // The toss as the user does it: the coin, then (when his side wins) bat,
    // then on to the match screen.
    void Toss()
    {
        Game().SwitchScreen(TOSS_SCREEN);
        ASSERT_EQ(Game().mi_currentScreen, TOSS_SCREEN);
        ClickWidget(ScreenButton(TOSS_SCREEN, "Do Coin Toss"));
        CWidget* bat = ScreenButton(TOSS_SCREEN, "Bat");
        if (Usable(bat))
            ClickWidget(bat);
        CWidget* next = ScreenButton(TOSS_SCREEN, "Continue");
        ASSERT_TRUE(Usable(next));
        ClickWidget(next);
        ASSERT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
        ASSERT_GE(Watched().mi_tossWinner, 1);
    }

    // Whatever the screen asks is answered the way the user would, one
    // answer per call; false when nothing was waiting.
    bool AnswerOne()
    {
        if (Usable(g_eventPopup)) {
            // "Bowling Change Required" names the bowler who may not go on.
            if (g_shownPopupEvent >= 0 && static_cast<size_t>(g_shownPopupEvent) < g_popupEvents.size()) {
                const CMatchPopupEvent& e = g_popupEvents[static_cast<size_t>(g_shownPopupEvent)];
                if (e.mi_code == POPUP_BOWLER_CHANGE)
                    RuleOutBowler(e.mi_value1);
            }
            ClickWidget(g_eventPopupOkButton, g_eventPopup);
            return true;
        }
        if (Usable(g_highlightsWindow)) {
            MatchScreen_CloseReplay();
            return true;
        }
        if (Usable(g_followOnWindow)) {
            ClickWidget(g_followOnYesButton, g_followOnWindow);
            return true;
        }
        if (Usable(g_selectWindow) && g_selectMode == SELECTMODE_BOWLER) {
            for (int i = 0; i < 11; ++i) {
                if (!Usable(g_selectRowSpots[i]) || RuledOut(i))
                    continue;
                ClickWidget(g_selectRowSpots[i], g_selectWindow);
                // Refused (the bowler of the last over, his overs bowled):
                // the next call tries the next row.
                if (Usable(g_selectWindow))
                    RuleOutBowler(i);
                return true;
            }
            ADD_FAILURE() << "a Select New Bowler window that takes none of its rows";
            g_selectWindow->Hide();
            return true;
        }
        if (Usable(g_selectWindow)) {
            for (CHotSpot* row : g_selectRowSpots) {
                if (Usable(row)) {
                    ClickWidget(row, g_selectWindow);
                    return true;
                }
            }
            ADD_FAILURE() << "a Select window without a row to choose";
            g_selectWindow->Hide();
            return true;
        }
        return false;
    }

    // The bowlers the user has learnt may not bowl the next ball: those the
    // bowler-change popup named (exhausted, or his overs bowled) and those
    // the Select window refused. A ball bowled starts the list again.
    void RuleOutBowler(int slot)
    {
        ForgetRuledOutAfterBall();
        m_ruledOut.push_back(slot);
    }

    bool RuledOut(int slot)
    {
        ForgetRuledOutAfterBall();
        return std::find(m_ruledOut.begin(), m_ruledOut.end(), slot) != m_ruledOut.end();
    }

    void ForgetRuledOutAfterBall()
    {
        if (Watched().mi_ballsInMatch != m_ruledOutBall)
            m_ruledOut.clear();
        m_ruledOutBall = Watched().mi_ballsInMatch;
    }

    // The watched match played on Manic until it stops for the day, the
    // innings breaks passed with Continue.
    void PlayToCloseOfPlay()
    {
        CMatch& m = Watched();
        for (int tick = 0; tick < 40000; ++tick) {
            if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m.mi_status == MATCHSTATUS_FINISHED) {
                if (!AnswerOne())
                    return;
                continue;
            }
            if (AnswerOne())
                continue;
            if (m.mi_status == MATCHSTATUS_INNINGS_BREAK && Usable(g_continueButton)) {
                ClickWidget(g_continueButton);
                continue;
            }
            if (g_playState != PLAY_RUNNING && Usable(g_mainButton)) {
                ClickWidget(g_mainButton);
                continue;
            }
            Game().Tick();
        }
        ADD_FAILURE() << "the day did not end; status " << m.mi_status << ", balls " << m.mi_ballsInMatch;
    }

    // The .html pages in the output folder.
    std::vector<std::filesystem::path> HtmlPages()
    {
        std::vector<std::filesystem::path> pages;
        for (const auto& entry : std::filesystem::directory_iterator(m_output))
            if (entry.path().extension() == ".html")
                pages.push_back(entry.path());
        return pages;
    }

    std::vector<int> m_ruledOut;
    int m_ruledOutBall = -1;
    std::filesystem::path m_output;
    char m_savedOutput[FOLDER_TEXT_SIZE] = {};
};

TEST_F(MatchDayRunTest, TossToScorecardThenAutoplay)
{
    // ---- the day watched on Manic
    Toss();
    if (HasFatalFailure())
        return;
    CMatch* m = &Watched();
    // The toss's Continue logged the first innings.
    EXPECT_TRUE(std::any_of(m->mv_log.begin(), m->mv_log.end(),
                            [](const CMatchEvent& e) { return e.mi_code == MATCHEVENT_INNINGS; }));
    PlayToCloseOfPlay();
    EXPECT_TRUE(m->mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m->mi_status == MATCHSTATUS_FINISHED);
    EXPECT_GT(m->mi_ballsInMatch, 300);
    ASSERT_TRUE(Usable(g_continueButton));
    ClickWidget(g_continueButton);

    EXPECT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    EXPECT_EQ(g_scorecardMatch, m);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_SCORECARD);
    for (size_t i = 1; i < g_LiveMatches.size(); ++i) {
        const int32_t status = g_LiveMatches[i]->mi_status;
        EXPECT_TRUE(status == MATCHSTATUS_CLOSE_OF_PLAY || status == MATCHSTATUS_FINISHED) << i;
    }

    // ---- the scorecard's HTML page
    ClickWidget(ScreenButton(SCORECARD_SCREEN, "Output to HTML"));
    const auto pages = HtmlPages();
    ASSERT_EQ(pages.size(), 1u);
    const std::string name = pages[0].filename().string();
    const std::string sides = std::string(m->GetSideShortName(m->mi_homeId)) + " v " + m->GetAwayShortName() + " ";
    EXPECT_EQ(name.rfind(sides, 0), 0u) << name;
    EXPECT_GT(std::filesystem::file_size(pages[0]), 1000u);
    EXPECT_TRUE(MessageQueued("Scorecard has been saved", MESSAGE_OK));
    // The user answers the box before going on.
    if (!MessageBoxVisible())
        Game().Tick();
    ASSERT_TRUE(MessageBoxVisible());
    ClickWidget(g_messageBox.m_ok, g_messageBox.m_window);
    EXPECT_FALSE(MessageBoxVisible());

    // ---- the same day again, handed to the assistant
    Game().SwitchScreen(MAIN_SCREEN);
    FreshDay();
    Toss();
    if (HasFatalFailure())
        return;
    m = &Watched();
    ClickWidget(g_autoplayButton);
    ASSERT_TRUE(Usable(g_autoplayWindow));
    ClickWidget(g_autoplayYesButton, g_autoplayWindow);
    EXPECT_TRUE(m->mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m->mi_status == MATCHSTATUS_FINISHED);
    EXPECT_GT(m->mi_ballsInMatch, 300);
    EXPECT_EQ(m->mb_homeHuman, 1);
    ASSERT_TRUE(Usable(g_continueButton));
    ClickWidget(g_continueButton);
    EXPECT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    EXPECT_EQ(g_scorecardMatch, m);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_SCORECARD);
}

} // namespace matchdayruntest
