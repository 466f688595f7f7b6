// The match screen as the user meets it: the widgets its Enter builds for
// each kind of match, play control and its pacing driven through the real
// engine a tick at a time, the keys, the header lines as drawn, and a
// picture of the screen waiting for the next ball.
#include "tests/common/FittedText.h"
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"
#include "tests/common/TextOverlap.h"

#include "engine/ReplayStore.h"
#include "screens/matchday/EventPopup.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchFlow.h"
#include "world/Ground.h"
#include "world/WorldTables.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace matchscreentest {

namespace {

bool InRootPanel(const CWidget* w)
{
    const auto& list = g_matchScreenPanel.mv_widgets;
    return std::find(list.begin(), list.end(), w) != list.end();
}

bool ListHasRow(const CDropDown& list, int32_t id)
{
    for (const CListRow& row : list.mv_rows)
        if (row.mi_id == id)
            return true;
    return false;
}

} // namespace

class MatchScreenTest : public MatchDayScreenTest {
protected:
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            Game().Tick();
    }

    // Nothing in the way of play: no highlights, every popup answered.
    void AnswerPopups()
    {
        while (!g_popupEvents.empty())
            EventPopup_OnOk();
        if (g_selectWindow)
            g_selectWindow->Hide();
        if (g_followOnWindow && g_followOnWindow->mb_visible) {
            Watched().AnswerFollowOn(true);
            g_followOnWindow->Hide();
        }
    }

    // The user's side bats (no bowler to choose at an over's end) and no
    // delivery is shown in the Highlights window.
    void UserBats()
    {
        CMatch& m = Watched();
        m.mb_homeHuman = m.mi_battingSide == m.mi_homeId;
        m.mb_awayHuman = m.mi_battingSide == m.mi_awayId;
        std::fill(std::begin(g_highlightOptions), std::end(g_highlightOptions), uint8_t{0});
    }

    // Balls bowled in the current innings (legal ones).
    int Balls() { return Watched().CurrentInnings().mi_balls; }

    // What a step of the watched match changes: its deliveries, its clock,
    // its day and its interruption state.
    std::vector<int> MatchMoment()
    {
        const CMatch& m = Watched();
        return {m.mi_ballsInMatch, m.m_clock.mi_hours, m.m_clock.mi_minutes, m.m_clock.mi_seconds,
                m.mi_dayIndex,     m.mi_sessionState,  m.mi_status,          m.mi_currentInnings};
    }
};

// ------------------------------------------------------------ the widgets

// Which controls a kind of match gets: four innings buttons in a two-innings
// match, two wide ones otherwise; Declare only where a side may declare;
// Take Power Play only in a one-day international; the chart of runs per
// over only in limited-overs matches.
TEST_F(MatchScreenTest, LayoutByMatchType)
{
    struct Row {
        int type;
        int inningsWidth;
        bool inningsThreeAndFour;
        bool declare;
        bool powerPlay;
        bool manhatten;
    };
    const Row rows[] = {
        {1, 82, true, true, false, false},   {2, 166, false, false, true, true},
        {3, 82, true, true, false, false},   {4, 166, false, false, false, true},
        {8, 166, false, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        Watched().mi_matchType = r.type;
        EnterMatchScreen();
        ASSERT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
        EXPECT_EQ(g_inningsButtons[0]->mi_width, r.inningsWidth);
        EXPECT_EQ(g_inningsButtons[1]->mi_width, r.inningsWidth);
        EXPECT_EQ(g_inningsButtons[2]->mi_width, 82);
        EXPECT_EQ(g_inningsButtons[2]->mb_visible != 0, r.inningsThreeAndFour);
        EXPECT_EQ(g_inningsButtons[3]->mb_visible != 0, r.inningsThreeAndFour);
        EXPECT_EQ(InRootPanel(g_declareButton), r.declare);
        EXPECT_EQ(InRootPanel(g_powerPlayButton), r.powerPlay);
        EXPECT_TRUE(InRootPanel(g_newBallButton));
        EXPECT_EQ(ListHasRow(*g_infoViewList, INFOROW_MANHATTEN), r.manhatten);
        // The chart's row sits between Partnership and Other Scores.
        EXPECT_EQ(g_infoViewList->mv_rows.back().mi_id, INFOROW_OTHER_SCORES);
        Game().SwitchScreen(MAIN_SCREEN);
        EXPECT_EQ(g_mainButton, nullptr);
    }
}

// The root panel holds the widgets in the drawing order of the screen's
// table, the Highlights window first and the Options button last, and the
// windows hold their children in the order the table gives.
TEST_F(MatchScreenTest, RootPanelOrderAndWindowChildren)
{
    Watched().mi_matchType = MATCHTYPE_TEST;
    EnterMatchScreen();
    std::vector<CWidget*> expected = {g_highlightsWindow, g_highlightsOptionsWindow, g_autoplayWindow,
                                      g_followOnWindow,   g_declareWindow,           g_eventPopup,
                                      g_selectWindow};
    for (int i = 0; i < 11; ++i) {
        expected.push_back(g_scorecardRowSpots[i]);
        if (i < 5)
            expected.push_back(g_bowlingRowSpots[i]);
    }
    for (CWidget* w : {static_cast<CWidget*>(g_fieldEditorWindow), static_cast<CWidget*>(g_playerPanel),
                       static_cast<CWidget*>(g_planEditorWindow), static_cast<CWidget*>(g_infoViewList),
                       static_cast<CWidget*>(g_tacticsPlayerSpots[0]), static_cast<CWidget*>(g_tacticsPlayerSpots[1]),
                       static_cast<CWidget*>(g_infoScrollBar)})
        expected.push_back(w);
    for (CButton* b : g_tacticsArrowButtons)
        expected.push_back(b);
    expected.push_back(g_lockAggressionBoxes[0]);
    expected.push_back(g_lockAggressionBoxes[1]);
    for (CHotSpot* s : g_tacticsNameSpots)
        expected.push_back(s);
    for (CWidget* w : {static_cast<CWidget*>(g_mainButton), static_cast<CWidget*>(g_declareButton),
                       static_cast<CWidget*>(g_newBallButton), static_cast<CWidget*>(g_bowlModeSlider),
                       static_cast<CWidget*>(g_mainScreenButton), static_cast<CWidget*>(g_inningsButtons[0]),
                       static_cast<CWidget*>(g_inningsButtons[1]), static_cast<CWidget*>(g_viewScoreboardButton),
                       static_cast<CWidget*>(g_bowlerButton), static_cast<CWidget*>(g_inningsButtons[2]),
                       static_cast<CWidget*>(g_inningsButtons[3]), static_cast<CWidget*>(g_continueButton),
                       static_cast<CWidget*>(g_autoplayButton), static_cast<CWidget*>(g_highlightsOptionsButton)})
        expected.push_back(w);
    ASSERT_NE(g_highlightsWindow, nullptr);
    EXPECT_EQ(g_matchScreenPanel.mv_widgets, expected);

    // The options window: nine highlight boxes, Done, Select None, Select
    // All, the score-format box, the speed list.
    const auto& options = g_highlightsOptionsWindow->mv_children;
    ASSERT_EQ(options.size(), 14u);
    EXPECT_EQ(options[9], g_highlightsDoneButton);
    EXPECT_EQ(options[10], g_highlightsNoneButton);
    EXPECT_EQ(options[11], g_highlightsAllButton);
    EXPECT_EQ(options[12], g_highlightTickBoxes[SCORE_FORMAT_BOX]);
    EXPECT_EQ(options[13], g_replaySpeedList);
    EXPECT_EQ(g_highlightTickBoxes[8]->mi_y, 20 + 30 * 8);
    // The Select window: Declare, Cancel in its place (the one shows for
    // the batsman's choice, the other for the bowler's), then eleven rows
    // 25 apart.
    ASSERT_EQ(g_selectWindow->mv_children.size(), 13u);
    EXPECT_EQ(g_selectWindow->mv_children[0], g_selectDeclareButton);
    EXPECT_EQ(g_selectWindow->mv_children[1], g_selectCancelButton);
    EXPECT_EQ(g_selectRowSpots[10]->mi_y, 65 + 250);
    EXPECT_EQ(g_selectWindow->mb_hasCloseArea, 0);
    // The plan editor: six hidden ball spots first, the change buttons in
    // the order 2, 1, 3, then the field editor button, then change 0.
    const auto& plan = g_planEditorWindow->mv_children;
    ASSERT_EQ(plan.size(), 22u);
    EXPECT_EQ(plan[15], g_planChangeButtons[2]);
    EXPECT_EQ(plan[16], g_planChangeButtons[1]);
    EXPECT_EQ(plan[17], g_planChangeButtons[3]);
    EXPECT_EQ(plan[18], g_planFieldEditorButton);
    EXPECT_EQ(plan[19], g_planChangeButtons[0]);
    EXPECT_EQ(g_planChangeButtons[0]->mi_y, 145);
    EXPECT_EQ(g_playerPanel->mv_children.size(), 14u);

    // Starting states the table gives.
    EXPECT_FALSE(g_newBallButton->mb_visible);
    EXPECT_FALSE(g_continueButton->mb_visible);
    EXPECT_TRUE(g_continueButton->mb_disabled);
    EXPECT_TRUE(g_lockAggressionBoxes[0]->mb_checked && g_lockAggressionBoxes[1]->mb_checked);
    EXPECT_FALSE(g_eventPopup->mb_visible);
    EXPECT_EQ(g_eventPopup->mi_fixed, 1);
    EXPECT_EQ(g_infoScrollBar->mi_maximum, 10);
    EXPECT_EQ(g_infoScrollBar->mb_horizontal, 0);
    EXPECT_STREQ(g_replaySpeedList->ms_caption, "Very Fast");
    EXPECT_EQ(g_infoView, SCOREVIEW_RECENT_OVERS);
    EXPECT_EQ(Game().mb_keepInHistory, 0);
}

// The slider shows the bowl mode; a mode the settings file damaged stands at
// the middle and plays as AUTO: Faster, with "Continue" on the button.
TEST_F(MatchScreenTest, BowlModeSliderAndCaptionFromTheStoredMode)
{
    struct Row {
        int32_t mode;
        int32_t slider;
        const char* caption;
    };
    for (const Row& r : {Row{2051, 0, "Bowl Ball"}, Row{2052, 1, "Bowl Over"}, Row{2059, 8, "Continue"},
                         Row{2050, 4, "Continue"}, Row{7, 4, "Continue"}, Row{2060, 4, "Continue"}}) {
        SCOPED_TRACE(r.mode);
        g_bowlMode = r.mode;
        EnterMatchScreen();
        EXPECT_EQ(g_bowlModeSlider->mi_value, r.slider);
        EXPECT_STREQ(g_mainButton->ms_caption, r.caption);
        Game().SwitchScreen(MAIN_SCREEN);
    }
    EXPECT_EQ(MatchSettings().mi_bowlMode, BOWLMODE_AUTO_FASTER);
    g_replaySpeed = 9;
    g_infoView = 4711;
    EXPECT_EQ(MatchSettings().mi_replaySpeed, 3);
    EXPECT_EQ(MatchSettings().mi_infoView, SCOREVIEW_RECENT_OVERS);
}

// The eight pictures load at their generated sizes; a lost device takes
// them, a reset brings them back and fills the 2D view's tables again;
// leaving frees them and every widget.
TEST_F(MatchScreenTest, PicturesThroughDeviceLossAndLeave)
{
    EnterMatchScreen();
    struct Row {
        CSprite* const* picture;
        int width;
        int height;
    };
    const Row rows[] = {{&g_picScoreboard, 331, 162},   {&g_picPitchOverhead, 400, 288},
                        {&g_picPitch, 394, 280},        {&g_picPitchless, 394, 280},
                        {&g_picPitchMap, 200, 420},     {&g_picBottomInfoBar, 816, 30},
                        {&g_picFieldRestriction, 390, 255}};
    for (const Row& r : rows) {
        ASSERT_NE(*r.picture, nullptr);
        EXPECT_TRUE((*r.picture)->IsLoaded());
        EXPECT_EQ((*r.picture)->mi_width, r.width);
        EXPECT_EQ((*r.picture)->mi_height, r.height);
    }
    ASSERT_NE(g_picPitchSmall, nullptr);
    EXPECT_TRUE(g_picPitchSmall->IsLoaded());

    MatchScreen_DeviceLost();
    for (const Row& r : rows)
        EXPECT_EQ(*r.picture, nullptr);
    g_viewScene.mb_initialised = 1;
    g_sinTable[90] = 0.0f;
    MatchScreen_DeviceReset();
    for (const Row& r : rows)
        EXPECT_TRUE(*r.picture && (*r.picture)->IsLoaded());
    EXPECT_FLOAT_EQ(g_sinTable[90], 1.0f);

    Game().SwitchScreen(MAIN_SCREEN);
    EXPECT_EQ(g_picScoreboard, nullptr);
    EXPECT_EQ(g_mainButton, nullptr);
    EXPECT_EQ(g_highlightsWindow, nullptr);
    EXPECT_TRUE(g_matchScreenPanel.mv_widgets.empty());
}

// Entering twice in a run plays the opening step only once, even when a new
// day has not had its first ball.
TEST_F(MatchScreenTest, OpeningStepOncePerRun)
{
    EnterMatchScreen();
    EXPECT_EQ(g_enterStepDone, 1);
    EXPECT_EQ(g_firstFlowSkipped, 1); // the opening step was the skipped first flow
    const int opened = Watched().mb_dayStarted;
    Game().SwitchScreen(MAIN_SCREEN);
    EnterMatchScreen();
    EXPECT_EQ(Watched().mb_dayStarted, opened);
    EXPECT_EQ(Balls(), 0);
}

// ------------------------------------------------------------ play control

// Ticks between automatic balls for every mode, within an over and after
// the over's last ball, measured on the real engine: a tick in which the
// watched match moved is a tick in which a step ran.
TEST_F(MatchScreenTest, PacingTableOverTheNineModes)
{
    UserBats();
    EnterMatchScreen();

    struct Row {
        int32_t mode;
        int within; // ticks between balls of an over
        int atEnd;  // ticks after the over's last ball
    };
    const Row rows[] = {{2053, 25, 50}, {2054, 15, 35}, {2055, 10, 27}, {2056, 7, 20},
                        {2057, 4, 14},  {2058, 1, 21},  {2059, 1, 3}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.mode);
        g_bowlMode = r.mode;
        AnswerPopups();
        MatchScreen_StopPlay();
        MatchScreen_TogglePlay();
        std::set<int> within, atEnd;
        int withinCount = 0, atEndCount = 0;
        int sinceStep = 0;
        bool overEnded = Balls() % 6 == 0;
        for (int tick = 0; tick < 900 && (withinCount < 6 || atEndCount < 1); ++tick) {
            if (g_playState != PLAY_RUNNING) {
                // A popup stopped play: answer it, wait a tick as the user
                // would, start again and measure afresh.
                AnswerPopups();
                Game().Tick();
                MatchScreen_TogglePlay();
                sinceStep = 0;
                overEnded = Balls() % 6 == 0;
                continue;
            }
            const std::vector<int> before = MatchMoment();
            Game().Tick();
            ++sinceStep;
            if (MatchMoment() != before) {
                (overEnded ? atEnd : within).insert(sinceStep);
                ++(overEnded ? atEndCount : withinCount);
                sinceStep = 0;
                overEnded = Balls() % 6 == 0;
            }
        }
        ASSERT_NE(Watched().mi_status, MATCHSTATUS_CLOSE_OF_PLAY);
        EXPECT_EQ(within, std::set<int>{r.within});
        EXPECT_EQ(atEnd, std::set<int>{r.atEnd});
    }
}

// Each Ball: a press bowls one ball and play waits again; the caption stays.
// Each Over: a press bowls the rest of the over, a ball a tick.
TEST_F(MatchScreenTest, EachBallAndEachOver)
{
    UserBats();
    g_bowlMode = BOWLMODE_EACH_BALL;
    EnterMatchScreen();
    Press(SDL_SCANCODE_N); // the day opens and its first ball is bowled
    AnswerPopups();
    while (Balls() % 6 == 5) { // the press below stays within one over
        Press(SDL_SCANCODE_N);
        AnswerPopups();
    }
    const int before = Balls();
    Press(SDL_SCANCODE_N);
    EXPECT_EQ(Balls(), before + 1);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    EXPECT_STREQ(g_mainButton->ms_caption, "Bowl Ball");
    Ticks(50);
    EXPECT_EQ(Balls(), before + 1);

    // Each Over, from the middle of an over.
    g_bowlModeSlider->mi_value = 1;
    MatchScreen_ApplyBowlModeSlider();
    while (Balls() % 6 == 0) {
        AnswerPopups();
        Press(SDL_SCANCODE_N);
        MatchScreen_StopPlay();
    }
    AnswerPopups();
    Press(SDL_SCANCODE_N);
    EXPECT_EQ(Watched().mb_continuousPlay, 1);
    for (int tick = 0; tick < 12 && g_playState == PLAY_RUNNING; ++tick)
        Game().Tick();
    if (g_popupEvents.empty()) {
        EXPECT_EQ(g_playState, PLAY_WAITING);
        EXPECT_EQ(Balls() % 6, 0);
        EXPECT_STREQ(g_mainButton->ms_caption, "Bowl Over");
    }
}

// Q asks for a pause at the over's end only while an AUTO mode is running;
// a held key acts once.
TEST_F(MatchScreenTest, QOnlyRunningInAutoAndHeldKeysActOnce)
{
    UserBats();
    g_bowlMode = BOWLMODE_AUTO_SLOW;
    EnterMatchScreen();
    Press(SDL_SCANCODE_Q); // waiting
    EXPECT_EQ(g_pauseAtOverEnd, 0);

    g_bowlMode = BOWLMODE_EACH_OVER;
    g_playState = PLAY_RUNNING;
    Press(SDL_SCANCODE_Q); // running, but manual
    EXPECT_EQ(g_pauseAtOverEnd, 0);

    g_bowlMode = BOWLMODE_AUTO_SLOW;
    MatchScreen_StopPlay();
    // N held for many ticks starts play once; it is not paused again.
    Key(SDL_SCANCODE_N, true);
    EXPECT_EQ(g_playState, PLAY_RUNNING);
    EXPECT_STREQ(g_mainButton->ms_caption, "Pause");
    Ticks(30);
    EXPECT_EQ(g_playState, PLAY_RUNNING);
    Key(SDL_SCANCODE_N, false);
    Press(SDL_SCANCODE_Q);
    EXPECT_EQ(g_pauseAtOverEnd, 1);
    EXPECT_EQ(g_playState, PLAY_RUNNING);
    if (Balls() % 6 != 0) {
        // Play stops after the over's last ball, the request used up.
        for (int tick = 0; tick < 400 && g_playState == PLAY_RUNNING; ++tick)
            Game().Tick();
        if (g_popupEvents.empty()) {
            EXPECT_EQ(Balls() % 6, 0);
            EXPECT_EQ(g_pauseAtOverEnd, 0);
            EXPECT_STREQ(g_mainButton->ms_caption, "Continue");
        }
        AnswerPopups();
        MatchScreen_TogglePlay();
    }
    // Released and pressed again, N pauses.
    Press(SDL_SCANCODE_N);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    EXPECT_EQ(g_pauseAtOverEnd, 0);
    EXPECT_STREQ(g_mainButton->ms_caption, "Continue");

    // Space stops play and never starts it.
    Press(SDL_SCANCODE_SPACE);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    g_playState = PLAY_RUNNING;
    Press(SDL_SCANCODE_SPACE);
    EXPECT_EQ(g_playState, PLAY_WAITING);

    // The arrows move the slider within its range and stop play.
    g_bowlModeSlider->mi_value = 0;
    g_playState = PLAY_RUNNING;
    Press(SDL_SCANCODE_LEFT);
    EXPECT_EQ(g_bowlModeSlider->mi_value, 0);
    EXPECT_EQ(g_bowlMode, BOWLMODE_EACH_BALL);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    Key(SDL_SCANCODE_RIGHT, true);
    Ticks(10);
    Key(SDL_SCANCODE_RIGHT, false);
    EXPECT_EQ(g_bowlMode, BOWLMODE_EACH_OVER);
    EXPECT_STREQ(g_mainButton->ms_caption, "Bowl Over");

    // O and P change the replay speed within 1..4 and the list follows.
    g_replaySpeed = 3;
    Press(SDL_SCANCODE_P);
    Press(SDL_SCANCODE_P);
    EXPECT_EQ(g_replaySpeed, 4);
    EXPECT_STREQ(g_replaySpeedList->ms_caption, "Super Fast");
    for (int i = 0; i < 5; ++i)
        Press(SDL_SCANCODE_O);
    EXPECT_EQ(g_replaySpeed, 1);
    EXPECT_STREQ(g_replaySpeedList->ms_caption, "Real Time");
}

// While a replay shows: Space closes it and play goes on; Escape closes it
// and stops play; either way the match's wait for the replay is released.
TEST_F(MatchScreenTest, SpaceClosesAReplayAndPlayGoesOnEscapeStops)
{
    Watched().mb_homeHuman = 1;
    std::fill(std::begin(g_highlightOptions), std::end(g_highlightOptions), uint8_t{0});
    g_bowlMode = BOWLMODE_AUTO_MANIC;
    EnterMatchScreen();
    MatchScreen_TogglePlay();
    for (int tick = 0; tick < 400 && Watched().mv_replays.size() < 3; ++tick) {
        AnswerPopups();
        if (g_playState != PLAY_RUNNING)
            MatchScreen_TogglePlay();
        Game().Tick();
    }
    ASSERT_GE(Watched().mv_replays.size(), 3u);
    AnswerPopups();

    for (SDL_Scancode key : {SDL_SCANCODE_SPACE, SDL_SCANCODE_ESCAPE}) {
        SCOPED_TRACE(key);
        g_playState = PLAY_RUNNING;
        Watched().mi_decision = DECISION_NONE;
        CBallReplay& replay = Watched().mv_replays[Watched().mv_replays.size() - 2];
        replay.mb_playedToEnd = 1; // asked for: it passes the filter
        StartBallReplay(&replay);
        ASSERT_TRUE(g_highlightsWindow->mb_visible);
        EXPECT_FALSE(g_mainButton->mb_visible);
        EXPECT_EQ(Watched().mi_decision, DECISION_WAIT_USER);
        Key(key, true);
        EXPECT_FALSE(g_highlightsWindow->mb_visible);
        EXPECT_TRUE(g_mainButton->mb_visible);
        EXPECT_TRUE(g_infoViewList->mb_visible);
        EXPECT_EQ(Watched().mi_decision, DECISION_NONE);
        EXPECT_EQ(g_playState, key == SDL_SCANCODE_SPACE ? PLAY_RUNNING : PLAY_WAITING);
        Key(key, false);
    }
}

// ---------------------------------------------------------------- drawing

class MatchHeaderTest : public MatchScreenTest {
protected:
    void SetUp() override
    {
        MatchScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        EnterMatchScreen();
        g_widgetDrawLog = &m_log;
    }
    void TearDown() override
    {
        g_widgetDrawLog = nullptr;
        m_calendar.mi_mode = GAMEMODE_CAREER;
        g_seriesMatchCount = g_seriesHomeWins = g_seriesAwayWins = g_seriesDraws = g_seriesTies = 0;
        MatchScreenTest::TearDown();
    }

    // The texts drawn at a point.
    std::vector<std::string> TextsAt(int x, int y)
    {
        m_log.clear();
        MatchScreen_Draw();
        std::vector<std::string> texts;
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == DRAW_TEXT && c.mi_x == x && c.mi_y == y)
                texts.push_back(c.ms_text);
        return texts;
    }
    std::string TextAt(int x, int y)
    {
        std::vector<std::string> texts = TextsAt(x, y);
        return texts.empty() ? std::string() : texts.front();
    }
    // The title line, wherever along its row it had to stand.
    std::string Title()
    {
        m_log.clear();
        MatchScreen_Draw();
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == DRAW_TEXT && c.mi_y == 8 && c.m_font == &Game().m_headlineFont)
                return c.ms_text;
        return std::string();
    }

    std::vector<CWidgetDrawCall> m_log;
};

// The interruption line in play and at the close, times unpadded.
TEST_F(MatchHeaderTest, InterruptionLinesInPlayAndAtClose)
{
    CMatch& m = Watched();
    m.m_inspectionTime.mi_hours = 14;
    m.m_inspectionTime.mi_minutes = 5;
    struct Row {
        int status;
        int state;
        const char* text;
    };
    const Row rows[] = {
        {MATCHSTATUS_PLAY, SESSION_PLAY, ""},
        {MATCHSTATUS_PLAY, SESSION_BAD_LIGHT, "Off for bad light, next inspection at 14:5"},
        {MATCHSTATUS_PLAY, SESSION_RAIN, "Rain stopped play, next inspection at 14:5"},
        {MATCHSTATUS_PLAY, SESSION_BAD_LIGHT_RESUMING, "Off for bad light, play due to resume at 14:5"},
        {MATCHSTATUS_PLAY, SESSION_RAIN_RESUMING, "Rain stopped play, play due to resume at 14:5"},
        {MATCHSTATUS_CLOSE_OF_PLAY, SESSION_PLAY, ""},
        {MATCHSTATUS_CLOSE_OF_PLAY, SESSION_BAD_LIGHT, "Off for bad light."},
        {MATCHSTATUS_CLOSE_OF_PLAY, SESSION_RAIN, "Rain stopped play"},
        {MATCHSTATUS_CLOSE_OF_PLAY, SESSION_BAD_LIGHT_RESUMING, "Off for bad light, play due to resume at 14:5"},
        {MATCHSTATUS_FINISHED, SESSION_RAIN_RESUMING, "Rain stopped play"},
        {MATCHSTATUS_INNINGS_BREAK, SESSION_RAIN_RESUMING, "Rain stopped play, play due to resume at 14:5"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.status) + " " + std::to_string(r.state));
        m.mi_status = r.status;
        m.mi_sessionState = r.state;
        EXPECT_EQ(TextAt(1014, 55), r.text);
        EXPECT_EQ(TextAt(10, 90), "");
    }
}

// The interruption line keeps clear of the ground's line and of the
// competition's, however long the ground's name and whichever line it is.
TEST_F(MatchHeaderTest, InterruptionLineStandsClearOfTheGroundAndCompetition)
{
    CMatch& m = Watched();
    m.m_inspectionTime.mi_hours = 14;
    m.m_inspectionTime.mi_minutes = 45;
    CGround* ground = FindGround(m.mi_groundId);
    ASSERT_NE(ground, nullptr);
    struct Row {
        int status;
        int state;
        const char* shot;
    };
    const Row rows[] = {
        {MATCHSTATUS_PLAY, SESSION_RAIN, "match_header_rain"},
        {MATCHSTATUS_PLAY, SESSION_BAD_LIGHT_RESUMING, nullptr},
        {MATCHSTATUS_CLOSE_OF_PLAY, SESSION_RAIN, "match_header_rain_close"},
        {MATCHSTATUS_PLAY, SESSION_RAIN_RESUMING, nullptr},
    };
    for (const char* name : {"Oval", "Kestrel Harbour Memorial Cricket Ground and Pavilion"}) {
        std::snprintf(ground->ms_name, sizeof ground->ms_name, "%s", name);
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(r.status) + " " + std::to_string(r.state));
            m.mi_status = r.status;
            m.mi_sessionState = r.state;
            m_log.clear();
            Game().Render();
            std::vector<CWidgetDrawCall> header;
            for (const CWidgetDrawCall& c : m_log)
                if ((c.mi_kind == DRAW_TEXT || c.mi_kind == DRAW_TEXT_RECT) && c.mi_y < 81)
                    header.push_back(c);
            EXPECT_EQ(textoverlap::Overlaps(header), std::vector<std::string>{});
            if (r.shot && std::string(name) != "Oval") {
                EXPECT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath(r.shot)));
            }
        }
    }
}

// The powerplay line of a one-day international, while play goes on. It
// does not fit one line of the left panel in the screen's fonts: it stands
// in two lines of the small font, "POWERPLAY n" over "(until ...)", both
// whole and short of the gold rule at the panel's edge (the score line's
// short names begin just beyond it).
TEST_F(MatchHeaderTest, PowerplayLine)
{
    CMatch& m = Watched();
    m.mi_status = MATCHSTATUS_PLAY;
    m.mi_sessionState = SESSION_PLAY;
    CInnings& in = m.CurrentInnings();
    // The powerplay's words as drawn: one line at (10, 90), or two from
    // (10, 83); each line's right end.
    const auto lines = [this](std::vector<int>* rights = nullptr) {
        m_log.clear();
        MatchScreen_Draw();
        std::string text;
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == DRAW_TEXT && c.mi_x == 10 && (c.mi_y == 90 || c.mi_y == 83 || c.mi_y == 97)) {
                text += (text.empty() ? "" : "|") + c.ms_text;
                if (rights)
                    rights->push_back(fitted_text::Extent(c).right);
            }
        return text;
    };
    in.mi_balls = 14;
    in.StartPowerplay();
    EXPECT_EQ(lines(), ""); // not a one-day international
    m.mi_matchType = MATCHTYPE_ODI;
    std::vector<int> rights;
    EXPECT_EQ(lines(&rights), "POWERPLAY 1|(until 12.2 overs)");
    ASSERT_EQ(rights.size(), 2u);
    for (int right : rights)
        EXPECT_LE(right, 196);
    in.mi_balls = 14 + 60; // the first powerplay is over
    EXPECT_EQ(lines(), "");
    in.StartPowerplay();
    EXPECT_EQ(lines(), "POWERPLAY 2|(until 17.2 overs)");
    in.mi_balls += 31;
    in.StartPowerplay();
    EXPECT_EQ(lines(), "POWERPLAY 3|(until 22.3 overs)");
    m.mi_sessionState = SESSION_RAIN;
    EXPECT_EQ(lines(), "");
}

// Date, time and length; the title; the line under it by game mode and
// competition.
TEST_F(MatchHeaderTest, HeaderTitleAndCompetitionLine)
{
    CMatch& m = Watched();
    m.m_clock.mi_hours = 11;
    m.m_clock.mi_minutes = 0;
    EXPECT_EQ(TextAt(10, 10), FormatDate(m.m_clock));
    EXPECT_EQ(TextAt(10, 30), std::string("Time ") + FormatClockTime(m.m_clock));
    EXPECT_EQ(TextAt(10, 50), "Day 1 of " + std::to_string(m.mi_length));
    EXPECT_EQ(Title(), std::string(m.GetSideName(m.mi_homeId)) + " vs " + m.GetSideName(m.mi_awayId));

    const CGround* ground = FindGround(m.mi_groundId);
    ASSERT_NE(ground, nullptr);
    const CCompetition* cup = FindCompetition(m.mi_competitionId);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(TextAt(1000, 55), std::string(ground->ms_name) + ", " + ground->ms_address1);
    EXPECT_EQ(TextAt(512, 55), cup->ms_name);
    EXPECT_EQ(TextAt(512, 50), "");

    m.mi_competitionId = 503;
    EXPECT_EQ(TextAt(512, 50), "Tour Match");
    EXPECT_EQ(TextAt(512, 55), "");
    m.mi_competitionId = 550; // no line for ids no table names
    EXPECT_EQ(TextAt(512, 50), "");
    EXPECT_EQ(TextAt(512, 55), "");
    m.mi_competitionId = matchday_fixture::CUP;

    m_calendar.mi_mode = GAMEMODE_CUSTOM_LEAGUE;
    EXPECT_EQ(TextAt(512, 50), "Custom League");
    EXPECT_EQ(TextAt(1000, 55), "");

    m_calendar.mi_mode = GAMEMODE_SERIES;
    g_seriesMatchCount = 1;
    EXPECT_EQ(TextAt(512, 55), std::string("One Off Match, ") + ground->ms_name + ", " + ground->ms_address2);
    g_seriesMatchCount = 5;
    g_seriesHomeWins = 1;
    g_seriesDraws = 1;
    EXPECT_EQ(TextAt(512, 55), std::string("Match 3 of 5, ") + ground->ms_name + ", " + ground->ms_address2);
    EXPECT_EQ(TextAt(10, 10), ""); // no date in a series
    EXPECT_EQ(TextAt(10, 30), std::string("Time ") + FormatClockTime(m.m_clock));

    m.mi_matchType = MATCHTYPE_ODI;
    m.mi_length = 50;
    EXPECT_EQ(TextAt(10, 50), "50 Over Match");
}

// The bowl mode's name above the slider, the pause line, and what the open
// Highlights window leaves out.
TEST_F(MatchHeaderTest, BowlModeNameAndPauseLine)
{
    g_bowlMode = BOWLMODE_EACH_OVER;
    EXPECT_EQ(TextAt(100, 621), "MANUAL: Each Over");
    g_bowlMode = BOWLMODE_AUTO_PRETTY_QUICK;
    EXPECT_EQ(TextAt(100, 621), "AUTO: Pretty Quick");
    g_bowlMode = 3000;
    EXPECT_EQ(TextAt(100, 621), "");
    g_pauseAtOverEnd = 1;
    EXPECT_EQ(TextAt(100, 600), "Pausing at end of over");
    g_bowlMode = BOWLMODE_AUTO_SLOW;
    g_highlightsWindow->mb_visible = 1;
    EXPECT_EQ(TextAt(100, 621), "");
    EXPECT_NE(Title(), "");
    g_highlightsWindow->mb_visible = 0;
}

// The screen waiting for the user before the first ball.
// A wicket ball replayed on the field view: the Fall of Wicket popup the
// match flow queues after the ball waits while the replay shows the ball
// (the old score, the bowler running in) and opens once the replay has
// played to its end, at every replay speed; the match waits for it all the
// while. Pictures: the replay under way with no popup, then the popup.
TEST_F(MatchScreenTest, APopupWaitsForTheReplayOfItsBall)
{
    EnterMatchScreen();
    CMatch& m = Watched();
    g_highlightOptions[HIGHLIGHT_WICKETS] = 1;
    auto shot = [this](const char* name) {
        Game().Render();
        EXPECT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath(name)));
    };
    for (const int speed : {1, 2, 3, 4}) {
        SCOPED_TRACE("replay speed " + std::to_string(speed));
        CBallReplay r;
        r.mi_tag = CBallReplay::TAG_STORED;
        r.mi_endTime = 60;
        r.mb_wicket = 1;
        r.mi_inningsTotal = 40;
        r.mi_wickets = 1;
        r.mi_battingSideId = m.CurrentInnings().mi_battingSide;
        m.mv_replays.push_back(r);
        g_replaySpeed = speed;
        m.mi_decision = DECISION_NONE;
        StartBallReplay(&m.mv_replays.back());
        ASSERT_TRUE(g_highlightsWindow->mb_visible);
        MatchScreen_QueueEvent(POPUP_FALL_OF_WICKET, m.CurrentInningsSlot(), 0, 0);
        int ticks = 0;
        for (; g_highlightsWindow->mb_visible && ticks < 200; ++ticks) {
            EXPECT_FALSE(g_eventPopup->mb_visible) << "tick " << ticks;
            EXPECT_EQ(m.mi_decision, DECISION_WAIT_USER);
            if (speed == 2 && ticks == 10)
                shot("popup_held_during_replay");
            Game().Tick();
        }
        ASSERT_FALSE(g_highlightsWindow->mb_visible);
        EXPECT_EQ(ticks, (60 + speed - 1) / speed);
        EXPECT_TRUE(g_eventPopup->mb_visible);
        EXPECT_STREQ(g_eventPopup->ms_caption, "Fall of Wicket");
        EXPECT_EQ(m.mi_decision, DECISION_WAIT_USER);
        EXPECT_EQ(g_playState, PLAY_WAITING);
        if (speed == 2)
            shot("popup_after_replay");
        EventPopup_OnOk();
        EXPECT_FALSE(g_eventPopup->mb_visible);
    }
}

TEST_F(MatchScreenTest, ScreenshotWaiting)
{
    EnterMatchScreen();
    Game().Render();
    const std::string path = matchday_shots::ShotPath("match_waiting");
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), path));
    // The yellow title is on the canvas.
    bool yellow = false;
    for (int x = 300; x < 724 && !yellow; ++x)
        for (int y = 15; y < 45 && !yellow; ++y)
            yellow = (System().Canvas().At(x, y) & 0x00FFFFFFu) == 0x00FFFF00u;
    EXPECT_TRUE(yellow);
}

} // namespace matchscreentest
