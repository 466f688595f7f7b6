// The event popups: the queue shows its newest event first, every OK removes
// the shown one, the last OK closes the popup and opens the Select window a
// step asked for (a new bowler before the next batsman), the layouts and
// the popup's titles.
#include "tests/matchday/FlowWidgets.h"

#include "engine/Match.h"
#include "world/Player.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/WorldTables.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

namespace eventpopuptest {

void ExpectRect(const CWidget& w, int x, int y, int width, int height)
{
    EXPECT_EQ(w.mi_x, x);
    EXPECT_EQ(w.mi_y, y);
    EXPECT_EQ(w.mi_width, width);
    EXPECT_EQ(w.mi_height, height);
}

using EventPopupTest = MatchFlowWidgetsTest;

TEST_F(EventPopupTest, QueuedEventsShowNewestFirstAndTheLastOkClosesThePopup)
{
    CMatch& m = Watched();
    m.mi_decision = DECISION_NONE;
    g_playState = PLAY_RUNNING;
    g_pauseAtOverEnd = 1;
    MatchScreen_QueueEvent(POPUP_CLOSE_OF_PLAY, 0, 0, 0);
    MatchScreen_QueueEvent(POPUP_FALL_OF_WICKET, 0, 0, 0);
    EXPECT_EQ(g_shownPopupEvent, 1);
    EXPECT_EQ(m_popup.mb_visible, 1);
    EXPECT_EQ(m_popup.mb_onTop, 1);
    ExpectRect(m_popup, 300, 480, 540, 160);
    ExpectRect(m_ok, 10, 95, 80, 20);
    // Queuing stops play and makes the match wait; a pause asked for at the
    // over's end is kept.
    EXPECT_EQ(m.mi_decision, DECISION_WAIT_USER);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    EXPECT_EQ(g_pauseAtOverEnd, 1);
    // The title is right before the first frame's callback runs.
    EXPECT_STREQ(m_popup.ms_caption, "Fall of Wicket");

    EventPopup_Draw();
    EXPECT_STREQ(m_popup.ms_caption, "Fall of Wicket");
    EXPECT_EQ(g_shownEvent.mi_code, POPUP_FALL_OF_WICKET);
    m_ok.mi_state = WIDGET_CLICKED;
    EventPopup_OnOk();
    EXPECT_EQ(m_ok.mi_state, WIDGET_NORMAL);
    EXPECT_EQ(g_shownPopupEvent, 0);
    EXPECT_EQ(m_popup.mb_visible, 1);
    EXPECT_STREQ(m_popup.ms_caption, "Day 1 - Close of Play");
    m_popup.SetCaption("x");
    EventPopup_Draw();
    EXPECT_STREQ(m_popup.ms_caption, "Day 1 - Close of Play");

    EventPopup_OnOk();
    EXPECT_TRUE(g_popupEvents.empty());
    EXPECT_EQ(g_shownPopupEvent, -1);
    EXPECT_EQ(m_popup.mb_visible, 0);
    EXPECT_EQ(m_popup.mb_onTop, 0);
    // A further OK with nothing shown changes nothing.
    EventPopup_OnOk();
    EXPECT_EQ(g_shownPopupEvent, -1);
}

// A wicket with the over's last ball: the new bowler is asked for first,
// and the next batsman's request waits for the next time the last popup
// goes. It is still asked while no ball has been bowled since the wicket
// (here the lunch popup comes straight after); once a ball has been bowled
// to the new pair the engine's man is long at the crease and the stale
// request is dropped without a window.
TEST_F(EventPopupTest, ANewBowlerIsAskedForBeforeTheNextBatsmanWhoseRequestWaits)
{
    CMatch& m = Watched();
    CInnings& in = m.CurrentInnings();
    in.m_batting[in.mi_battingOrder[0]].mi_howOut = 2; // one wicket down
    ASSERT_EQ(in.CountWickets(), 1);
    CPartnership& pair = in.m_partnerships[1];
    for (const bool ballSince : {false, true}) {
        SCOPED_TRACE(ballSince ? "a ball bowled since" : "no ball since");
        pair.mi_balls1 = ballSince ? 1 : 0;
        MatchScreen_QueueEvent(POPUP_FALL_OF_WICKET, 0, 0, 0);
        MatchScreen_QueueEvent(POPUP_BOWLER_CHANGE, 0, 1, 0);
        g_selectBatsmanAfterPopups = 1;
        g_selectBowlerAfterPopups = 1;
        EventPopup_OnOk();
        // One popup is left: nothing opens yet.
        EXPECT_EQ(g_selectBowlerAfterPopups, 1);
        EXPECT_EQ(g_selectBatsmanAfterPopups, 1);
        g_selectMode = SELECTMODE_BATSMAN;
        EventPopup_OnOk();
        EXPECT_EQ(g_selectBowlerAfterPopups, 0);
        EXPECT_EQ(g_selectBatsmanAfterPopups, 1);
        EXPECT_EQ(g_selectMode, SELECTMODE_BOWLER);
        EXPECT_STREQ(m_select.ms_caption, "Select New Bowler");
        m_select.Hide();
        m_select.SetCaption("");
        // The next time the last popup goes with no bowler change pending,
        // the batsman's turn comes, unless the request has gone stale.
        MatchScreen_QueueEvent(POPUP_LUNCH, 0, 0, 0);
        EventPopup_OnOk();
        EXPECT_EQ(g_selectBatsmanAfterPopups, 0);
        if (ballSince) {
            EXPECT_EQ(m_select.mb_visible, 0);
            EXPECT_STREQ(m_select.ms_caption, "");
        } else {
            EXPECT_EQ(g_selectMode, SELECTMODE_BATSMAN);
            EXPECT_STREQ(m_select.ms_caption, "Select Next Batsman");
        }
        m_select.Hide();
    }
}

TEST_F(EventPopupTest, TheLargeLayoutStaysUntilASmallEventIsQueued)
{
    MatchScreen_QueueEvent(POPUP_LUNCH, 0, 0, 0);
    ExpectRect(m_popup, 300, 480, 540, 160);
    MatchScreen_QueueEvent(POPUP_FIELDING_RESTRICTIONS, 0, 0, 0);
    ExpectRect(m_popup, 300, 220, 540, 430);
    ExpectRect(m_ok, 190, 360, 160, 20);
    EXPECT_STREQ(m_popup.ms_caption, "Fielding Restrictions");
    EventPopup_OnOk();
    // The older lunch event is shown again in the large popup.
    ExpectRect(m_popup, 300, 220, 540, 430);
    ExpectRect(m_ok, 190, 360, 160, 20);
    EventPopup_Draw();
    EXPECT_STREQ(m_popup.ms_caption, "Day 1 - Lunch");
    MatchScreen_QueueEvent(POPUP_TEA, 0, 0, 0);
    ExpectRect(m_popup, 300, 480, 540, 160);
    ExpectRect(m_ok, 10, 95, 80, 20);
}

TEST_F(EventPopupTest, AQueueEmptiedFromElsewhereReadsError)
{
    MatchScreen_QueueEvent(POPUP_TEA, 0, 0, 0);
    g_popupEvents.clear();
    EventPopup_Draw();
    EXPECT_STREQ(m_popup.ms_caption, "Error");
    EventPopup_OnOk(); // names no event: nothing more happens
    EXPECT_EQ(m_popup.mb_visible, 1);
    EXPECT_EQ(g_shownPopupEvent, 0);
    // A shown index past the queue's end reads nothing either.
    MatchScreen_QueueEvent(POPUP_TEA, 0, 0, 0);
    g_shownPopupEvent = 5;
    m_popup.SetCaption("untouched");
    EventPopup_Draw();
    EXPECT_STREQ(m_popup.ms_caption, "untouched");
}

TEST_F(EventPopupTest, TheFollowOnQuestionBehindThePopupsBecomesModalAgain)
{
    m_followOn.Show(false);
    MatchScreen_QueueEvent(POPUP_FOLLOW_ON, 0, 0, 0);
    EventPopup_OnOk();
    EXPECT_EQ(m_followOn.mb_visible, 1);
    EXPECT_EQ(m_followOn.mb_onTop, 1);
    // A hidden follow-on window stays hidden.
    m_followOn.Hide();
    MatchScreen_QueueEvent(POPUP_DECLARED, 0, 0, 0);
    EventPopup_OnOk();
    EXPECT_EQ(m_followOn.mb_visible, 0);
}

TEST_F(EventPopupTest, EachEventHasItsTitle)
{
    Watched().mi_dayIndex = 2; // the third day
    struct Case {
        int32_t code;
        const char* caption;
    };
    const Case cases[] = {
        {POPUP_FALL_OF_WICKET, "Fall of Wicket"},
        {POPUP_BOWLER_CHANGE, "Bowling Change Required"},
        {POPUP_DECLARED, "Innings Declared"},
        {POPUP_FOLLOW_ON, "Follow-On Enforced"},
        {POPUP_LUNCH, "Day 3 - Lunch"},
        {POPUP_TEA, "Day 3 - Teatime"},
        {POPUP_CLOSE_OF_PLAY, "Day 3 - Close of Play"},
        {POPUP_RAIN_OFF, "Rain Delay"},
        {POPUP_RAIN_INSPECTION, "Rain Delay - Inspection"},
        {POPUP_RAIN_BACK_ON, "Rain Delay - Back On"},
        {POPUP_LIGHT_OFF, "Bad Light - Off"},
        {POPUP_LIGHT_INSPECTION, "Bad Light - Inspection"},
        {POPUP_LIGHT_BACK_ON, "Bad Light - Back On"},
        {POPUP_NEW_BALL_TAKEN, "New ball has been taken"},
        {POPUP_NEW_BALL_DUE, "New ball now available"},
        {POPUP_FIELDING_RESTRICTIONS, "Fielding Restrictions"},
        {POPUP_MATCH_COMPLETED, "Match Completed"},
        {POPUP_HALF_TIME, "Half Time Break"},
    };
    for (const Case& c : cases) {
        g_popupEvents.clear();
        m_popup.SetCaption("x");
        MatchScreen_QueueEvent(c.code, 0, 0, 0);
        EventPopup_Draw();
        EXPECT_STREQ(m_popup.ms_caption, c.caption) << c.code;
    }
}

// ------------------------------------------------------------ the bodies

// The popup stands at (300, 480): a body position (x, y) is drawn there.
constexpr int PX = 300;
constexpr int PY = 480;

class CDrawLogScope {
public:
    // The system object records the calls; these tests have none of their
    // own, so a bare one (a canvas, no window) stands in while the log is on.
    CDrawLogScope()
    {
        g_widgetDrawLog = &mv_calls;
        if (!g_pSystem)
            g_pSystem = &m_system;
    }
    ~CDrawLogScope()
    {
        g_widgetDrawLog = nullptr;
        if (g_pSystem == &m_system)
            g_pSystem = nullptr;
    }
    CDrawLogScope(const CDrawLogScope&) = delete;
    CDrawLogScope& operator=(const CDrawLogScope&) = delete;

    // The text drawn at a body position; "" when none was.
    std::string TextAt(int x, int y) const
    {
        for (const CWidgetDrawCall& c : mv_calls)
            if ((c.mi_kind == DRAW_TEXT || c.mi_kind == DRAW_TEXT_RECT) && c.mi_x == PX + x && c.mi_y == PY + y)
                return c.ms_text;
        return "";
    }
    const CWidgetDrawCall* CallAt(int x, int y) const
    {
        for (const CWidgetDrawCall& c : mv_calls)
            if (c.mi_x == PX + x && c.mi_y == PY + y)
                return &c;
        return nullptr;
    }

    std::vector<CWidgetDrawCall> mv_calls;
    CSystem m_system;
};

TEST_F(EventPopupTest, FallOfWicketCardByHowOut)
{
    CMatch& m = Watched();
    CInnings& innings = m.m_innings[1];
    innings.mi_battingOrder[3] = 5; // position 3 bats from line 5
    CBattingLine& line = innings.m_batting[5];
    line.mi_player = m.m_away.m_players[5].mi_player;
    line.mi_dots = 10;
    line.mi_ones = 6;
    line.mi_fours = 3;
    line.mi_sixes = 2;
    line.mi_fives = 1; // 6 + 12 + 12 + 5 = 35 off 22
    line.mi_seconds = 3599;
    line.mi_bowlerSlot = 7;
    const int bowler = m.m_home.m_players[7].mi_player;
    const int fielder = m.m_home.m_players[2].mi_player;
    innings.m_bowling[7].mi_player = bowler;
    const std::string b = PlayerSurname(bowler);
    const std::string f = PlayerSurname(fielder);
    ASSERT_FALSE(b.empty());
    ASSERT_NE(b, f);

    struct Case {
        int howOut;
        int fielderPlayer;
        std::string text;
    };
    const Case cases[] = {
        {DISMISSAL_NOT_OUT, 0, "not out"},      {DISMISSAL_BOWLED, 0, "b " + b},
        {DISMISSAL_LBW, 0, "lbw b " + b},       {DISMISSAL_CAUGHT, bowler, "c & b " + b},
        {DISMISSAL_CAUGHT, fielder, "c " + f + " b " + b},
        {DISMISSAL_RUN_OUT, fielder, "run out"}, {DISMISSAL_STUMPED, fielder, "st " + f + " b " + b},
        {DISMISSAL_HANDLED_BALL, fielder, ""},  {DISMISSAL_DID_NOT_BAT, 0, ""},
    };
    MatchScreen_QueueEvent(POPUP_FALL_OF_WICKET, 1, 3, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.howOut);
        line.mi_howOut = c.howOut;
        line.mi_fielder = c.fielderPlayer;
        CDrawLogScope log;
        EventPopup_Draw();
        EXPECT_EQ(log.TextAt(30, 85), c.text);
        const CPlayer& p = PlayerOrBlank(line.mi_player);
        EXPECT_EQ(log.TextAt(30, 45), std::string(p.ms_initials) + " " + p.ms_surname);
        EXPECT_EQ(log.TextAt(400, 45), "35");
        EXPECT_EQ(log.TextAt(110, 110), "Balls: 22");
        EXPECT_EQ(log.TextAt(220, 110), "Mins: 59");
        EXPECT_EQ(log.TextAt(330, 110), "Fours: 3");
        EXPECT_EQ(log.TextAt(440, 110), "Sixes: 2");
        EXPECT_EQ(log.TextAt(110, 130), "Strike Rate: 159.1");
    }
    // An innings outside the match draws no card.
    g_popupEvents.back().mi_value1 = 4;
    CDrawLogScope log;
    EventPopup_Draw();
    EXPECT_EQ(log.TextAt(110, 110), "");
}

TEST_F(EventPopupTest, BowlerChangeSessionAndBackOnTexts)
{
    CMatch& m = Watched();
    m.m_conditions.mi_oversPerBowler = 10;
    m.CurrentInnings().m_bowling[4].mi_player = m.m_home.m_players[4].mi_player;
    const std::string name = PlayerSurname(m.m_home.m_players[4].mi_player);
    {
        MatchScreen_QueueEvent(POPUP_BOWLER_CHANGE, 4, 1, 0);
        CDrawLogScope log;
        EventPopup_Draw();
        EXPECT_EQ(log.TextAt(270, 60), "You are required to select a new bowler");
        EXPECT_EQ(log.TextAt(270, 95), name + " has bowled the maximum of 10 overs");
        ASSERT_NE(log.CallAt(270, 95), nullptr);
        EXPECT_EQ(log.CallAt(270, 95)->mi_align, ALIGN_CENTRE);
        EXPECT_EQ(log.CallAt(270, 95)->mi_colour, 0xFFFFFF00u);
        g_popupEvents.back().mi_value2 = 2;
        CDrawLogScope log2;
        EventPopup_Draw();
        EXPECT_EQ(log2.TextAt(270, 95), name + " is exhausted, and unable to continue bowling");
    }

    struct Session {
        int balls, runs, wickets;
        const char* overs;
        const char* rate; // "" when not drawn
    };
    const Session sessions[] = {
        {23, 17, 2, "Overs: 3.5", "Run Rate: 4.43"},
        {24, 30, 0, "Overs: 4", "Run Rate: 7.50"},
        {0, 0, 0, "Overs: 0", ""},
    };
    m.mi_sessionIndex = 2;
    for (const Session& s : sessions) {
        SCOPED_TRACE(s.balls);
        m.m_sessions[2].mi_balls = s.balls;
        m.m_sessions[2].mi_runs = s.runs;
        m.m_sessions[2].mi_wickets = s.wickets;
        MatchScreen_QueueEvent(POPUP_TEA, 0, 0, 0);
        CDrawLogScope log;
        EventPopup_Draw();
        EXPECT_EQ(log.TextAt(20, 45), "Session Statistics");
        EXPECT_EQ(log.TextAt(20, 80), s.overs);
        EXPECT_EQ(log.TextAt(140, 80), "Runs: " + std::to_string(s.runs));
        EXPECT_EQ(log.TextAt(260, 80), "Wickets: " + std::to_string(s.wickets));
        EXPECT_EQ(log.TextAt(380, 80), s.rate);
    }

    g_delayMinutes = 48;
    for (int lost : {0, 3}) {
        g_delayOversLost = lost;
        MatchScreen_QueueEvent(POPUP_LIGHT_BACK_ON, 0, 0, 0);
        CDrawLogScope log;
        EventPopup_Draw();
        EXPECT_EQ(log.TextAt(20, 45), "The players are back on");
        EXPECT_EQ(log.TextAt(20, 65), "They were off the field for 48 minutes");
        EXPECT_EQ(log.TextAt(20, 85), lost ? "3 overs have been lost" : "No overs have been lost");
    }

    // The result fills the popup less its margins; half time adds the rate.
    m.mi_matchType = MATCHTYPE_ODI;
    MatchScreen_QueueEvent(POPUP_HALF_TIME, 0, 0, 0);
    CDrawLogScope log;
    EventPopup_Draw();
    const CWidgetDrawCall* situation = log.CallAt(20, 45);
    ASSERT_NE(situation, nullptr);
    EXPECT_EQ(situation->mi_kind, DRAW_TEXT_RECT);
    EXPECT_EQ(situation->mi_x2, PX + 540 - 20);
    EXPECT_EQ(situation->mi_y2, PY + 160 - 30);
    EXPECT_EQ(situation->ms_text, m.GetSituationText());
    char rate[64];
    std::snprintf(rate, sizeof rate, "At %2.1f runs per over", static_cast<double>(m.GetRequiredRunRate()));
    EXPECT_EQ(log.TextAt(20, 75), rate);
}

// ------------------------------------------------------ on the screen

class EventPopupScreenTest : public MatchDayScreenTest {
protected:
    void RightButton(bool down)
    {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_RIGHT;
        e.button.x = 100;
        e.button.y = 100;
        InjectEvent(e);
        m_headless->HandleEvents();
        Game().Tick();
    }
};

TEST_F(EventPopupScreenTest, ReturnAndTheRightButtonAreOkOncePerPress)
{
    EnterMatchScreen();
    ASSERT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
    for (int code : {POPUP_LUNCH, POPUP_TEA, POPUP_DECLARED, POPUP_FOLLOW_ON, POPUP_NEW_BALL_DUE})
        MatchScreen_QueueEvent(code, 0, 0, 0);
    ASSERT_TRUE(g_eventPopup->mb_visible);

    // A held key acts once.
    Key(SDL_SCANCODE_RETURN, true);
    Game().Tick();
    Game().Tick();
    EXPECT_EQ(g_popupEvents.size(), 4u);
    Key(SDL_SCANCODE_RETURN, false);
    EXPECT_EQ(g_popupEvents.size(), 4u);
    EXPECT_EQ(g_popupEvents.back().mi_code, POPUP_FOLLOW_ON);

    RightButton(true);
    Game().Tick();
    RightButton(false);
    EXPECT_EQ(g_popupEvents.size(), 3u);
    EXPECT_EQ(g_popupEvents.back().mi_code, POPUP_DECLARED);

    // The OK button's click, as the panel leaves it for the screen.
    g_eventPopupOkButton->mi_state = WIDGET_CLICKED;
    Game().Tick();
    EXPECT_EQ(g_popupEvents.size(), 2u);
    EXPECT_EQ(g_eventPopupOkButton->mi_state, WIDGET_NORMAL);

    Key(SDL_SCANCODE_RETURN, true);
    Key(SDL_SCANCODE_RETURN, false);
    Key(SDL_SCANCODE_RETURN, true);
    Key(SDL_SCANCODE_RETURN, false);
    EXPECT_TRUE(g_popupEvents.empty());
    EXPECT_FALSE(g_eventPopup->mb_visible);
}

} // namespace eventpopuptest
