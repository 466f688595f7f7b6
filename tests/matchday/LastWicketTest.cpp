// The wicket that ends an innings, watched on the match screen: the engine
// begins the next innings in the same step, but the screen moves on to it
// only once the user has seen the wicket. While the wicket's popup is held
// for the replay of its ball and while it is shown, the overview, the score
// line and the innings' figures show the innings that ended as its last
// ball left it (the final total, the last pair, the bowler), and the side
// panel of tactics stays down; once the popup is dismissed the screen shows
// the next innings, its openers at the crease, and the side panel is back.
// Tried on the real four-day match, each innings brought to nine down by the
// computer's captains and its last wicket played on the screen: with the
// user's side batting and fielding, at the play and replay speeds where the
// popup used to open over the next innings, and without a replay.
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"

#include "screens/matchday/EventPopup.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchFlow.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/MatchText.h"
#include "screens/matchday/SelectWindow.h"
#include "screens/matchday/SituationPanel.h"
#include "shell/platform/DrawLog.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace lastwickettest {

namespace {

using Log = std::vector<CWidgetDrawCall>;

bool Shown(const CWidget* w) { return w && w->mb_visible; }

// The overview's origin (MatchScreen_DrawOverview).
constexpr int OVERVIEW_X = 371;
constexpr int OVERVIEW_Y = 138;

// A text drawn at (x, y); "<none>" when none.
std::string TextAt(const Log& log, int x, int y)
{
    for (const CWidgetDrawCall& c : log)
        if (c.mi_kind == DRAW_TEXT && c.mi_x == x && c.mi_y == y)
            return c.ms_text;
    return "<none>";
}

// The total in the overview's header (drawn right of the side's name).
std::string HeaderTotal(const Log& log)
{
    for (const CWidgetDrawCall& c : log)
        if (c.mi_kind == DRAW_TEXT && c.mi_y == OVERVIEW_Y + 10 && c.mi_x >= OVERVIEW_X + 310)
            return c.ms_text;
    return "<none>";
}

bool Draws(const Log& log, const std::string& prefix)
{
    return std::any_of(log.begin(), log.end(),
                       [&](const CWidgetDrawCall& c) { return c.ms_text.rfind(prefix, 0) == 0; });
}

} // namespace

class LastWicketTest : public MatchDayScreenTest {
protected:
    Log Frame() { return frametest::RecordFrame(Game()); }

    void Shot(const std::string& name)
    {
        Game().Render();
        EXPECT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath(name.c_str())));
    }

    // The score line's place of an innings of a multi-day match.
    static int ScoreLineX(int innings)
    {
        static const int XS[INNINGS_SLOTS] = {316, 560, 400, 644};
        return XS[innings];
    }

    // One tick of the user playing on: popups answered, a Select window
    // answered with its first row that takes, the follow-on declined, play
    // started again.
    void PlayOn()
    {
        if (Shown(g_eventPopup)) {
            Press(SDL_SCANCODE_RETURN);
            return;
        }
        if (Shown(g_selectWindow)) {
            for (int i = 0; i < SIDE_PLAYERS && Shown(g_selectWindow); ++i)
                if (!g_selectRowSpots[i]->mb_disabled)
                    ClickWidget(g_selectRowSpots[i], g_selectWindow);
            return;
        }
        if (Shown(g_followOnWindow)) {
            ClickWidget(g_followOnNoButton, g_followOnWindow);
            return;
        }
        if (g_playState == PLAY_WAITING && !Shown(g_highlightsWindow)) {
            Press(SDL_SCANCODE_N);
            return;
        }
        Game().Tick();
    }
};

TEST_F(LastWicketTest, TheScreenMovesOnToTheNextInningsOnlyOnceTheLastWicketIsSeen)
{
    using namespace matchday_fixture;
    CareerMatchDay(DAYSTEP_MATCH_SCREEN);
    struct Case {
        const char* name;
        bool userBats;
        int32_t bowlMode;
        int replaySpeed;  // 0: no replay of the wicket
        const char* shot; // the picture of the popup
    };
    const Case cases[] = {
        {"batting, AUTO: Fast, replays Fast", true, BOWLMODE_AUTO_FAST, 2, "last_wicket_popup_fast_batting"},
        {"fielding, AUTO: Slow, replays Real Time", false, BOWLMODE_AUTO_SLOW, 1, "last_wicket_popup_slow_fielding"},
        {"fielding, AUTO: Manic, replays Super Fast", false, BOWLMODE_AUTO_MANIC, 4,
         "last_wicket_popup_manic_fielding"},
        {"batting, MANUAL: Each Ball, no replay", true, BOWLMODE_EACH_BALL, 0, "last_wicket_popup_no_replay_batting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new match of the day, the user's side batting or fielding first:
        // its first ball bowled by the computer's captains off the screen,
        // then nine batsmen run out as the engine books a run-out (no
        // bowler is credited, so the figures on show are the last ball's).
        Game().SwitchScreen(TEAM_SCREEN);
        std::fill(std::begin(g_highlightOptions), std::end(g_highlightOptions), uint8_t{0});
        g_LiveMatches[0] = MakeDayMatch(1, CUP, USER_CLUB, USER_OPPONENT, m_calendar.m_date);
        CMatch& m = Watched();
        const int user = c.userBats ? m.m_innings[0].mi_battingSide : m.m_innings[0].mi_fieldingSide;
        m.mb_homeHuman = user == m.mi_homeId ? 1 : 0;
        m.mb_awayHuman = user == m.mi_awayId ? 1 : 0;
        PlayComputerUntil([&] { return m.mi_ballsInMatch > 0; });
        while (m.CurrentInnings().CountWickets() < 9)
            m.ApplyWicket(BALL_RUN_OUT_STRIKER);
        m.mb_wicketNotice = 0;
        m.mi_decision = DECISION_NONE;
        ASSERT_EQ(m.CurrentInningsSlot(), 0);
        const int ended = m.CurrentInningsSlot();
        const CInnings& in = m.m_innings[ended];
        const bool userBats = m.SideIsHuman(in.mi_battingSide);
        ASSERT_EQ(userBats, c.userBats);

        g_highlightOptions[HIGHLIGHT_WICKETS] = c.replaySpeed > 0 ? 1 : 0;
        g_replaySpeed = std::max(c.replaySpeed, 1);
        g_bowlMode = c.bowlMode;
        g_popupEvents.clear();
        EnterMatchScreen();

        // The last wicket, played on the screen.
        for (int ticks = 0; m.CurrentInningsSlot() == ended && m.mi_status != MATCHSTATUS_FINISHED && ticks < 20000;
             ++ticks)
            PlayOn();
        ASSERT_NE(m.CurrentInningsSlot(), ended) << "the innings did not end with its tenth wicket";
        ASSERT_EQ(in.CountWickets(), 10);
        const int next = m.CurrentInningsSlot();
        EXPECT_EQ(Shown(g_highlightsWindow), c.replaySpeed > 0);

        // What the screen shows of the innings that ended: its total, and
        // the last pair (the man out and the man not out) in its rows.
        const std::string total = InningsScoreText(in.GetTotal(), 10, false, AustralianScores());
        int notOut = -1;
        for (int position = 0; position < SIDE_PLAYERS; ++position)
            if (in.LineAtPosition(position).mi_howOut == DISMISSAL_NOT_OUT)
                notOut = position;
        ASSERT_GE(notOut, 0);
        const std::vector<std::string> lastPair = [&] {
            std::vector<std::string> pair = {MatchPlayerName(&m, in.LineAtPosition(notOut).mi_player),
                                             MatchPlayerName(&m, in.LineAtPosition(m.mi_dismissedPosition).mi_player)};
            std::sort(pair.begin(), pair.end());
            return pair;
        }();
        auto rows = [](const Log& log) {
            std::vector<std::string> pair = {TextAt(log, OVERVIEW_X + 28, OVERVIEW_Y + 67),
                                             TextAt(log, OVERVIEW_X + 28, OVERVIEW_Y + 97)};
            std::sort(pair.begin(), pair.end());
            return pair;
        };

        int replayTicks = 0;
        for (; Shown(g_highlightsWindow) && replayTicks < 2000; ++replayTicks) {
            ASSERT_FALSE(Shown(g_eventPopup));
            if (replayTicks == 20 && c.replaySpeed == 2)
                Shot("last_wicket_replay");
            Game().Tick();
        }
        ASSERT_TRUE(Shown(g_eventPopup));
        EXPECT_STREQ(g_eventPopup->ms_caption, "Fall of Wicket");
        for (int frame = 0; frame < 3; ++frame) {
            const Log log = Frame();
            EXPECT_EQ(HeaderTotal(log), total) << "frame " << frame;
            EXPECT_EQ(rows(log), lastPair);
            EXPECT_EQ(TextAt(log, ScoreLineX(ended), 89), total);
            EXPECT_EQ(TextAt(log, ScoreLineX(next), 89), "<none>") << "the next innings told before the wicket";
            EXPECT_FALSE(Draws(log, "Bowl plan to") || Draws(log, "Aggression Levels")) << "the side panel is up";
            Game().Tick();
        }
        Shot(c.shot);

        // The wicket seen: the next innings, its openers at the crease.
        Press(SDL_SCANCODE_RETURN);
        EXPECT_FALSE(std::any_of(g_popupEvents.begin(), g_popupEvents.end(),
                                 [](const CMatchPopupEvent& e) { return e.mi_code == POPUP_FALL_OF_WICKET; }));
        EXPECT_FALSE(MatchScreen_ShowsEndedInnings(m));
        const CInnings& now = m.m_innings[next];
        const Log log = Frame();
        EXPECT_EQ(HeaderTotal(log), InningsScoreText(now.GetTotal(), now.CountWickets(), false, AustralianScores()));
        EXPECT_EQ(TextAt(log, OVERVIEW_X + 28, OVERVIEW_Y + 67), MatchPlayerName(&m, now.LineAtPosition(0).mi_player));
        EXPECT_EQ(TextAt(log, OVERVIEW_X + 28, OVERVIEW_Y + 97), MatchPlayerName(&m, now.LineAtPosition(1).mi_player));
        EXPECT_NE(TextAt(log, ScoreLineX(next), 89), "<none>");
        EXPECT_TRUE(Draws(log, "Bowl plan to") || Draws(log, "Aggression Levels")) << "the side panel is down";
        if (c.replaySpeed == 2)
            Shot("last_wicket_next_innings");
    }
}

} // namespace lastwickettest
