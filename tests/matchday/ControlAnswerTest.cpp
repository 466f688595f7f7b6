// How soon the match screen answers a click while the 2D replay of every
// delivery shows (every highlight option on): at each play speed the match
// is let run, then a click is posted on Autoplay, on Main Screen and on a
// Fall of Wicket popup's OK, and the ticks (1/100 s each; the main loop
// draws at most one frame per tick on the match screen) and the balls
// until the screen answers are counted. Two kinds of click: a usual one
// (the press in one tick, the release in the next) and one on a loaded
// machine, where the loop polls the mouse seldom and the press and the
// release come between the same two polls. Every figure is printed
// ("figure: ..."); every control must answer within two ticks.
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"

#include "engine/ReplayStore.h"
#include "screens/matchday/EventPopup.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/SelectWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace controlanswertest {

namespace {

// The most ticks one click is given to be answered (30 s of play).
constexpr int ANSWER_LIMIT = 3000;
// The most ticks the screen may take to answer.
constexpr int ANSWER_BOUND = 2;

const char* ModeName(int32_t mode)
{
    switch (mode) {
    case BOWLMODE_EACH_OVER: return "MANUAL: Each Over";
    case BOWLMODE_AUTO_SLOW: return "AUTO: Slow";
    case BOWLMODE_AUTO_NORMAL: return "AUTO: Normal";
    case BOWLMODE_AUTO_SWIFT: return "AUTO: Swift";
    case BOWLMODE_AUTO_FASTER: return "AUTO: Faster";
    case BOWLMODE_AUTO_PRETTY_QUICK: return "AUTO: Pretty Quick";
    case BOWLMODE_AUTO_FAST: return "AUTO: Fast";
    case BOWLMODE_AUTO_MANIC: return "AUTO: Manic";
    default: return "?";
    }
}

enum class EClick { USUAL, LOADED };

struct CAnswer {
    int ticks = -1; // -1: no answer within the limit
    int balls = 0;
};

} // namespace

class ControlAnswerTest : public MatchDayScreenTest {
protected:
    // More ticks than any replay at any speed lasts.
    static constexpr int HELD_POPUP_TICKS = 2000;

    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        CareerMatchDay(DAYSTEP_MATCH_SCREEN);
        std::fill(std::begin(g_highlightOptions), std::end(g_highlightOptions), uint8_t{1});
        g_replaySpeed = 3;
        UserBats();
    }

    // The user's side bats: no bowler to choose at an over's end.
    void UserBats()
    {
        CMatch& m = Watched();
        m.mb_homeHuman = m.mi_battingSide == m.mi_homeId;
        m.mb_awayHuman = m.mi_battingSide == m.mi_awayId;
    }

    // A new match on the screen for each series of clicks, so that none
    // reaches its close of play: the screen left, the match made again as
    // the day advance makes it, the screen entered.
    void FreshMatch()
    {
        using namespace matchday_fixture;
        if (Game().mi_currentScreen == MATCH_SCREEN)
            Game().SwitchScreen(TEAM_SCREEN);
        g_popupEvents.clear();
        g_playState = PLAY_WAITING;
        g_LiveMatches[0] = MakeDayMatch(1, CUP, USER_CLUB, USER_OPPONENT, m_calendar.m_date);
        UserBats();
        EnterMatchScreen();
    }

    // The match on the screen, playing at `mode`, past its first deliveries
    // (a replay on show or about to be).
    void Playing(int32_t mode, int ticks)
    {
        if (Game().mi_currentScreen != MATCH_SCREEN)
            EnterMatchScreen();
        g_bowlMode = mode;
        if (g_bowlModeSlider)
            g_bowlModeSlider->SetValue(mode - BOWLMODE_EACH_BALL);
        if (g_autoplayWindow)
            g_autoplayWindow->Hide();
        for (int t = 0; t < ticks; ++t)
            KeepPlaying();
        // A popup held for the replay of its ball is answered once it shows,
        // before the click measured: else it would open under the pointer.
        for (int t = 0; !g_popupEvents.empty() && t < HELD_POPUP_TICKS; ++t)
            KeepPlaying();
        SendInTheNextBatsman();
    }

    // A wicket of the user's side: he keeps the order, the next batsman of
    // it to come in next, as the Select window asks before play goes on.
    void SendInTheNextBatsman()
    {
        const int next = NextBatsmanPosition(Watched());
        if (Visible(g_selectWindow) && next >= 0)
            ClickWidget(g_selectRowSpots[next], g_selectWindow);
    }

    // One tick of the user watching: popups answered, the next batsman sent
    // in, play started again when it stopped (the replay, the popups and the
    // over's end in Each Over stop it).
    void KeepPlaying()
    {
        // A popup held for the replay of its ball is answered once shown.
        while (!g_popupEvents.empty() && Visible(g_eventPopup))
            EventPopup_OnOk();
        SendInTheNextBatsman();
        if (g_playState == PLAY_WAITING && !Visible(g_highlightsWindow))
            MatchScreen_TogglePlay();
        m_headless->HandleEvents();
        Game().Tick();
    }

    static bool Visible(const CWidget* w) { return w && w->mb_visible; }

    // The click on (x, y), then ticks until answered() holds.
    CAnswer ClickAndWait(int x, int y, EClick kind, const std::function<bool()>& answered)
    {
        const int ballsBefore = Watched().mi_ballsInMatch;
        CAnswer a;
        // The pointer rests on the control first, as a user's does.
        frametest::MouseTick(*m_headless, x, y, false);
        int ticks = 0;
        if (kind == EClick::LOADED) {
            InjectEvent(MouseButtonEvent(x, y, true));
            InjectEvent(MouseButtonEvent(x, y, false));
            m_headless->HandleEvents();
            Game().Tick();
            ++ticks;
        } else {
            frametest::MouseTick(*m_headless, x, y, true);
            ++ticks;
            if (!answered()) {
                frametest::MouseTick(*m_headless, x, y, false);
                ++ticks;
            }
        }
        while (!answered() && ticks < ANSWER_LIMIT) {
            m_headless->HandleEvents();
            Game().Tick();
            ++ticks;
        }
        if (answered())
            a.ticks = ticks;
        a.balls = Watched().mi_ballsInMatch - ballsBefore;
        return a;
    }

    void Shot(const char* name)
    {
        Game().Render();
        EXPECT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath(name)));
    }

    static void Middle(const CWidget& w, int& x, int& y)
    {
        x = w.mi_x + w.mi_width / 2;
        y = w.mi_y + w.mi_height / 2;
    }

    void Report(const std::string& control, int32_t mode, EClick kind, const std::vector<CAnswer>& answers)
    {
        int worst = 0;
        int unanswered = 0;
        int balls = 0;
        long sum = 0;
        for (const CAnswer& a : answers) {
            if (a.ticks < 0) {
                ++unanswered;
            } else {
                worst = std::max(worst, a.ticks);
                sum += a.ticks;
            }
            balls = std::max(balls, a.balls);
        }
        const int answered = static_cast<int>(answers.size()) - unanswered;
        std::printf("figure: %-12s %-19s %-6s clicks %zu: answered %d, ticks mean %.1f worst %d, most balls %d\n",
                    control.c_str(), ModeName(mode), kind == EClick::USUAL ? "usual" : "loaded", answers.size(),
                    answered, answered ? static_cast<double>(sum) / answered : 0.0, worst, balls);
        std::fflush(stdout);
        EXPECT_EQ(unanswered, 0) << control << " at " << ModeName(mode);
        EXPECT_LE(worst, ANSWER_BOUND) << control << " at " << ModeName(mode);
    }

    static std::vector<int32_t> Modes()
    {
        return {BOWLMODE_EACH_OVER,  BOWLMODE_AUTO_SLOW,         BOWLMODE_AUTO_NORMAL, BOWLMODE_AUTO_SWIFT,
                BOWLMODE_AUTO_FASTER, BOWLMODE_AUTO_PRETTY_QUICK, BOWLMODE_AUTO_FAST,   BOWLMODE_AUTO_MANIC};
    }
    // Ticks of play before each click: the clicks fall at different moments
    // of a delivery and its replay.
    static constexpr int LEADS[] = {7, 23, 41, 66, 95};
};

TEST_F(ControlAnswerTest, AutoplayAnswersWithinTwoTicksAtEverySpeed)
{
    EnterMatchScreen();
    for (int32_t mode : Modes()) {
        for (EClick kind : {EClick::USUAL, EClick::LOADED}) {
            std::vector<CAnswer> answers;
            FreshMatch();
            for (int lead : LEADS) {
                Playing(mode, lead);
                ASSERT_TRUE(Visible(g_autoplayButton));
                int x = 0, y = 0;
                Middle(*g_autoplayButton, x, y);
                const bool shot = mode == BOWLMODE_AUTO_FAST && kind == EClick::USUAL && lead == LEADS[2];
                if (shot)
                    Shot("control_answer_replay_before_click");
                answers.push_back(ClickAndWait(x, y, kind, [] { return Visible(g_autoplayWindow); }));
                if (shot)
                    Shot("control_answer_autoplay_question");
                // No: the question goes, play is the user's again.
                if (Visible(g_autoplayWindow))
                    g_autoplayWindow->Hide();
            }
            Report("Autoplay", mode, kind, answers);
        }
    }
}

TEST_F(ControlAnswerTest, MainScreenAnswersWithinTwoTicksAtEverySpeed)
{
    for (int32_t mode : Modes()) {
        for (EClick kind : {EClick::USUAL, EClick::LOADED}) {
            std::vector<CAnswer> answers;
            FreshMatch();
            for (int lead : LEADS) {
                Playing(mode, lead);
                ASSERT_TRUE(Visible(g_mainScreenButton));
                int x = 0, y = 0;
                Middle(*g_mainScreenButton, x, y);
                answers.push_back(
                    ClickAndWait(x, y, kind, [this] { return Game().mi_currentScreen != MATCH_SCREEN; }));
                if (Game().mi_currentScreen != MATCH_SCREEN)
                    EnterMatchScreen();
            }
            Report("Main Screen", mode, kind, answers);
        }
    }
}

TEST_F(ControlAnswerTest, AFallOfWicketPopupTakesItsFirstOk)
{
    // The popup waits for the wicket's replay to end, then one OK answers it.
    for (int32_t mode : Modes()) {
        for (EClick kind : {EClick::USUAL, EClick::LOADED}) {
            std::vector<CAnswer> answers;
            FreshMatch();
            for (int lead : LEADS) {
                Playing(mode, lead);
                // A replay of the last delivery up, as the wicket's is.
                CMatch& m = Watched();
                ASSERT_FALSE(m.mv_replays.empty());
                CBallReplay& replay = m.mv_replays.back();
                if (!Visible(g_highlightsWindow)) {
                    replay.mb_playedToEnd = 1;
                    StartBallReplay(&replay);
                }
                MatchScreen_QueueEvent(POPUP_FALL_OF_WICKET, 0, 0, 0);
                ASSERT_TRUE(Visible(g_highlightsWindow));
                ASSERT_FALSE(Visible(g_eventPopup));
                for (int ticks = 0; Visible(g_highlightsWindow) && ticks < HELD_POPUP_TICKS; ++ticks)
                    Game().Tick();
                ASSERT_FALSE(Visible(g_highlightsWindow));
                ASSERT_TRUE(Visible(g_eventPopup));
                const CWidget& ok = *g_eventPopupOkButton;
                const int x = g_eventPopup->mi_x + ok.mi_x + ok.mi_width / 2;
                const int y = g_eventPopup->mi_y + g_eventPopup->mi_titleHeight + ok.mi_y + ok.mi_height / 2;
                answers.push_back(ClickAndWait(x, y, kind, [] { return !Visible(g_eventPopup); }));
                while (!g_popupEvents.empty() && Visible(g_eventPopup))
                    EventPopup_OnOk();
            }
            Report("FoW popup OK", mode, kind, answers);
        }
    }
}

} // namespace controlanswertest
