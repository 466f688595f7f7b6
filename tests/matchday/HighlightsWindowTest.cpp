// The 2D replay: the highlight filter, the playback step at each speed and
// paused, the score and stumps as the events come, the end of a replay, the
// ball kept on the field picture, the bound on the watched match's
// recordings, a list freed under the replay on the screen, and pictures of
// the Highlights window and the Highlights Options window.
#include "tests/common/TextOverlap.h"
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"

#include "engine/ReplayStore.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/matchday/MatchControls.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace highlightswindowtest {

namespace {

// Sounds started through the media hooks, by sound number.
std::map<int, int> g_soundsPlayed;
void CountSound(int32_t sound, bool) { ++g_soundsPlayed[sound]; }

// Sound numbers of two event codes (the event sound table).
int SoundOf(int code)
{
    const CEventSound* e = FindEventSound(code);
    return e ? e->mi_sound : -1;
}

class HighlightsWindowTest : public MatchDayScreenTest {
protected:
    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        m_savedHooks = g_mediaHooks;
        g_mediaHooks.m_playSound = CountSound;
        g_soundsPlayed.clear();
        m_calendar.mb_matchSounds = 1;
        CreateHighlightsWindow();
        ResetCurrentReplay();
        g_replaySpeed = 1;
        Watched().mi_decision = DECISION_NONE;
        std::fill(std::begin(g_highlightOptions), std::end(g_highlightOptions), uint8_t{0});
    }

    void TearDown() override
    {
        g_mediaHooks = m_savedHooks;
        ResetCurrentReplay();
        DestroyHighlightsWindow();
        g_viewScene.mb_flag1 = 0;
        MatchScreen_ShowScoreboardControls();
        MatchDayScreenTest::TearDown();
    }

    // A recorded delivery in the watched match's list: `length` steps, the
    // striker's marker at x = 10 + t at every time t, a sound cue at 3 and 7,
    // the score at 10, the broken stumps at 12 and 13 and a commentary line
    // at 2.
    CBallReplay& AddReplay(int runs, int length = 20)
    {
        CBallReplay r;
        r.mi_tag = CBallReplay::TAG_STORED;
        r.mi_endTime = length;
        r.mi_runs = runs;
        r.mi_inningsTotal = 101;
        r.mi_wickets = 3;
        r.mi_battingSideId = Watched().mi_homeId;
        r.mi_over = 12;
        r.mi_ballOfOver = 4;
        r.mi_striker = Watched().m_home.m_players[0].mi_player;
        r.mi_bowler = Watched().m_away.m_players[10].mi_player;
        for (int t = 0; t < length; ++t) {
            CReplaySample s;
            s.mi_slot = SLOT_STRIKER;
            s.mi_tick = t;
            s.mf_x = 10.0f + static_cast<float>(t);
            s.mf_y = 300.0f;
            r.mv_samples.push_back(s);
        }
        auto event = [&](int code, int start) {
            CMatchViewEvent e;
            e.mi_code = code;
            e.mi_start = start;
            e.mi_end = start + 5;
            r.mv_events.push_back(e);
        };
        event(121, 3);
        event(122, 7);
        event(VIEW_FLAG_MOMENT, 10);
        event(VIEW_THROW_STRIKER_END, 12);
        event(VIEW_THROW_BOWLER_END, 13);
        event(VIEW_TEXT, 2);
        r.mv_events.back().SetText("Pushed into the covers");
        r.mv_events.back().mi_colour = COLOUR_TEXT_PLAIN;
        Watched().mv_replays.push_back(r);
        return Watched().mv_replays.back();
    }

    bool WindowShown() const { return g_highlightsWindow && g_highlightsWindow->mb_visible; }

    // The match screen's tick while the window is up: g_replaySpeed steps,
    // fewer once the replay has closed. With m_pauseAt set, the user pauses
    // at that time for five steps (the P key, which may come between two
    // steps of a tick).
    void Tick()
    {
        for (int k = 0; k < g_replaySpeed && WindowShown(); ++k) {
            const CBallReplay* r = CurrentReplay();
            g_replayPaused = r && r->mi_currentTime == m_pauseAt && m_pausedSteps < 5;
            if (g_replayPaused)
                ++m_pausedSteps;
            AdvanceBallReplay();
            if (g_replayPaused) {
                EXPECT_FLOAT_EQ(g_viewScene.m_markers[SLOT_STRIKER].mf_x, 10.0f + m_pauseAt); // still
            }
            m_stepTimes.push_back(g_viewScene.m_markers[SLOT_STRIKER].mf_x - 10.0f);
        }
    }

    CMediaHooks m_savedHooks;
    int m_pauseAt = -1;
    int m_pausedSteps = 0;
    std::vector<float> m_stepTimes; // the sample each step applied, as its time
};

TEST_F(HighlightsWindowTest, FilterByRunsMarksOptionsAndPlayedFlag)
{
    struct Case {
        int runs;
        bool celebration, wicket, chance, played;
        int option; // the one option on, -1 none
        bool shown;
    };
    const Case cases[] = {
        {4, false, false, false, false, HIGHLIGHT_FOURS, true},
        {1, false, false, false, false, HIGHLIGHT_FOURS, false},
        {0, false, false, false, false, HIGHLIGHT_DOT_BALLS, true},
        {1, false, false, false, false, HIGHLIGHT_SINGLES, true},
        {2, false, false, false, false, HIGHLIGHT_TWOS_THREES_FIVES, true},
        {3, false, false, false, false, HIGHLIGHT_TWOS_THREES_FIVES, true},
        {5, false, false, false, false, HIGHLIGHT_TWOS_THREES_FIVES, true},
        {4, false, false, false, false, HIGHLIGHT_TWOS_THREES_FIVES, false},
        {6, false, false, false, false, HIGHLIGHT_SIXES, true},
        {6, false, false, false, false, HIGHLIGHT_FOURS, false},
        {0, false, true, false, false, HIGHLIGHT_WICKETS, true},
        {0, false, true, false, false, HIGHLIGHT_CHANCES, false},
        {0, false, false, true, false, HIGHLIGHT_CHANCES, true},
        {0, false, false, true, false, HIGHLIGHT_WICKETS, false},
        {1, true, false, false, false, HIGHLIGHT_CELEBRATIONS, true},
        {7, false, false, false, false, HIGHLIGHT_EVERYTHING, true},
        {7, false, false, false, false, -1, false},
        {1, false, false, false, true, -1, true}, // asked for, or played before
    };
    for (const Case& c : cases) {
        std::fill(std::begin(g_highlightOptions), std::end(g_highlightOptions), uint8_t{0});
        if (c.option >= 0)
            g_highlightOptions[c.option] = 1;
        g_highlightsWindow->Hide();
        Watched().mi_decision = DECISION_NONE;
        CBallReplay& r = AddReplay(c.runs);
        r.mb_celebration = c.celebration;
        r.mb_wicket = c.wicket;
        r.mb_chance = c.chance;
        r.mb_playedToEnd = c.played;
        r.mi_currentTime = 9;
        const std::string what = "runs " + std::to_string(c.runs) + " option " + std::to_string(c.option);
        EXPECT_EQ(HighlightFilterSelects(r), c.shown) << what;
        StartBallReplay(&r);
        EXPECT_EQ(WindowShown(), c.shown) << what;
        // Shown or not, it is the current replay, from its start.
        EXPECT_EQ(CurrentReplay(), &Watched().mv_replays.back()) << what;
        EXPECT_EQ(r.mi_currentTime, 0) << what;
        EXPECT_EQ(g_viewScene.mb_flag1, 0) << what;
        EXPECT_EQ(Watched().mi_decision, c.shown ? DECISION_WAIT_USER : DECISION_NONE) << what;
    }
}

TEST_F(HighlightsWindowTest, NullOrUnrecordedReplays)
{
    // Null: the ball, the four at the wicket and eight fielders unplaced;
    // the ninth fielder and the umpires stay; nothing else changes.
    CBallReplay& r = AddReplay(4);
    g_highlightOptions[HIGHLIGHT_FOURS] = 1;
    StartBallReplay(&r);
    MatchScreen_CloseReplay();
    const CReplayRef current = g_currentReplay;
    for (CViewMarker& m : g_viewScene.m_markers)
        m.mf_x = m.mf_y = m.mf_z = 50.0f;
    g_replaySampleCursor = 7;
    StartBallReplay(static_cast<CBallReplay*>(nullptr));
    for (int i = 0; i < MARKER_COUNT; ++i) {
        const float expected = i < 13 ? -1.0f : 50.0f;
        EXPECT_FLOAT_EQ(g_viewScene.m_markers[i].mf_x, expected) << i;
        EXPECT_FLOAT_EQ(g_viewScene.m_markers[i].mf_z, expected) << i;
    }
    EXPECT_EQ(g_replaySampleCursor, 0);
    EXPECT_EQ(g_currentReplay, current);
    EXPECT_FALSE(WindowShown());
    // A replay in no list the game keeps is treated as none.
    CBallReplay stranger = r;
    StartBallReplay(&stranger);
    EXPECT_EQ(g_currentReplay, current);
    EXPECT_FALSE(WindowShown());
    // A recording released to bound the match's memory cannot be played,
    // even when the user asks for it.
    CBallReplay& old = AddReplay(4);
    ReleaseReplayRecording(old);
    old.mb_playedToEnd = 1;
    StartBallReplay(&old);
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(Watched().mi_decision, DECISION_NONE);
}

TEST_F(HighlightsWindowTest, AskedForReplayRecaptionsTheMainButton)
{
    CButton button;
    button.SetCaption("Pause");
    g_mainButton = &button;
    g_bowlMode = BOWLMODE_EACH_BALL;
    CBallReplay& r = AddReplay(1);
    StartBallReplay(&r); // not selected, not asked for: the button stays
    EXPECT_STREQ(button.ms_caption, "Pause");
    r.mb_playedToEnd = 1; // the user asks for it
    StartBallReplay(&r);
    EXPECT_TRUE(WindowShown());
    EXPECT_STREQ(button.ms_caption, WaitingCaption(MatchSettings().mi_bowlMode));
    g_mainButton = nullptr;
}

TEST_F(HighlightsWindowTest, EverySampleAndEventOnceAtSpeedsOneAndFour)
{
    g_highlightOptions[HIGHLIGHT_FOURS] = 1;
    for (int speed : {1, 4}) {
        for (bool paused : {false, true}) {
            const std::string what = "speed " + std::to_string(speed) + (paused ? " paused" : "");
            g_soundsPlayed.clear();
            m_stepTimes.clear();
            g_replaySpeed = speed;
            m_pauseAt = paused ? 3 : -1; // the instant of the first sound cue
            m_pausedSteps = 0;
            Watched().mi_decision = DECISION_NONE;
            CBallReplay& r = AddReplay(4);
            const CReplayRef ref = CReplayRef::InMatch(Watched(), static_cast<int>(Watched().mv_replays.size()) - 1);
            StartBallReplay(&r);
            ASSERT_TRUE(WindowShown()) << what;
            int ticks = 0;
            while (!ref.Get()->mb_playedToEnd && ticks < 200) {
                Tick();
                ++ticks;
            }
            g_replayPaused = 0;
            // Every time from 0 to the end applied in order (a pause repeats
            // its time), each sound started once.
            std::vector<float> distinct = m_stepTimes;
            distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
            ASSERT_EQ(distinct.size(), 20u) << what;
            for (int t = 0; t < 20; ++t)
                EXPECT_FLOAT_EQ(distinct[static_cast<size_t>(t)], static_cast<float>(t)) << what;
            EXPECT_EQ(g_soundsPlayed[SoundOf(121)], 1) << what;
            EXPECT_EQ(g_soundsPlayed[SoundOf(122)], 1) << what;
            if (!paused) {
                EXPECT_EQ(m_stepTimes.size(), 20u) << what;
                EXPECT_EQ(ticks, (20 + speed - 1) / speed) << what;
            } else {
                EXPECT_EQ(m_stepTimes.size(), 25u) << what;
                EXPECT_EQ(m_pausedSteps, 5) << what;
            }
            EXPECT_EQ(ref.Get()->mi_currentTime, 0) << what;
            // Another playthrough starts the sounds again, once.
            StartBallReplay(ref.Get());
            for (int k = 0; k < 8; ++k)
                AdvanceBallReplay();
            EXPECT_EQ(g_soundsPlayed[SoundOf(121)], 2) << what;
            EXPECT_EQ(g_soundsPlayed[SoundOf(122)], 2) << what;
            g_highlightsWindow->Hide();
        }
    }
}

TEST_F(HighlightsWindowTest, RewindLetsTheEventsActAgain)
{
    g_highlightOptions[HIGHLIGHT_EVERYTHING] = 1;
    CBallReplay& r = AddReplay(0);
    StartBallReplay(&r);
    for (int k = 0; k < 5; ++k)
        AdvanceBallReplay();
    EXPECT_EQ(g_soundsPlayed[SoundOf(121)], 1);
    RewindBallReplay();
    EXPECT_EQ(CurrentReplay()->mi_currentTime, 0);
    for (int k = 0; k < 5; ++k)
        AdvanceBallReplay();
    EXPECT_EQ(g_soundsPlayed[SoundOf(121)], 2);
    EXPECT_FLOAT_EQ(g_viewScene.m_markers[SLOT_STRIKER].mf_x, 14.0f);
}

TEST_F(HighlightsWindowTest, ScoreChangesAtEvent211AndStumpsBreakAt221And222)
{
    g_highlightOptions[HIGHLIGHT_WICKETS] = 1;
    CBallReplay& r = AddReplay(1);
    r.mb_wicket = 1; // one run and a wicket: 101/3 after it, 100/2 before
    g_viewScene.mi_header1 = 221;
    g_viewScene.mi_header2 = 222;
    g_viewScene.mb_flag1 = 1;
    StartBallReplay(&r);
    EXPECT_EQ(g_viewScene.mi_header1, 999);
    EXPECT_EQ(g_viewScene.mi_header2, 998);
    int runs = 0;
    int wickets = 0;
    for (int t = 0; t < 15; ++t) {
        ReplayScoreShown(*CurrentReplay(), runs, wickets);
        const bool scored = t > 10; // the step of time 10 fires it
        EXPECT_EQ(runs, scored ? 101 : 100) << t;
        EXPECT_EQ(wickets, scored ? 3 : 2) << t;
        EXPECT_EQ(g_viewScene.mi_header1, t > 12 ? 221 : 999) << t;
        EXPECT_EQ(g_viewScene.mi_header2, t > 13 ? 222 : 998) << t;
        AdvanceBallReplay();
    }
    // A delivery without a wicket keeps its wickets before 211.
    CBallReplay& four = AddReplay(4);
    StartBallReplay(&four);
    ReplayScoreShown(four, runs, wickets);
    EXPECT_EQ(runs, 97);
    EXPECT_EQ(wickets, 3);
}

TEST_F(HighlightsWindowTest, TheEndClosesSetsPlayedAndReleasesTheMatch)
{
    g_highlightOptions[HIGHLIGHT_SIXES] = 1;
    CBallReplay& r = AddReplay(6, 5);
    const CReplayRef ref = CReplayRef::InMatch(Watched(), static_cast<int>(Watched().mv_replays.size()) - 1);
    StartBallReplay(&r);
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(Watched().mi_decision, DECISION_WAIT_USER);
    for (int k = 0; k < 4; ++k)
        AdvanceBallReplay();
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(ref.Get()->mb_playedToEnd, 0);
    AdvanceBallReplay(); // the fifth step reaches the end
    EXPECT_FALSE(WindowShown());
    EXPECT_EQ(ref.Get()->mb_playedToEnd, 1);
    EXPECT_EQ(ref.Get()->mi_currentTime, 0);
    EXPECT_EQ(Watched().mi_decision, DECISION_NONE);
}

TEST_F(HighlightsWindowTest, ReplayWithoutLengthIsNeverShownAndItsBarIsEmpty)
{
    g_highlightOptions[HIGHLIGHT_EVERYTHING] = 1;
    for (int end : {0, -5}) {
        CBallReplay& r = AddReplay(4, 3);
        r.mi_endTime = end;
        StartBallReplay(&r);
        EXPECT_FALSE(WindowShown()) << end;
        EXPECT_EQ(Watched().mi_decision, DECISION_NONE) << end;
        EXPECT_EQ(ReplayProgressWidth(r), 0) << end;
        r.mi_currentTime = 7;
        EXPECT_EQ(ReplayProgressWidth(r), 0) << end;
        DrawViewScene(218, 118);
        const CCanvas& canvas = System().Canvas();
        for (int x = 840; x <= 940; ++x)
            EXPECT_NE(canvas.At(x, 169), 0xFFB40000u) << end << " at " << x;
    }
    CBallReplay r;
    r.mi_endTime = 200;
    r.mi_currentTime = 50;
    EXPECT_EQ(ReplayProgressWidth(r), 25);
    r.mi_currentTime = 400;
    EXPECT_EQ(ReplayProgressWidth(r), 100);
}

TEST_F(HighlightsWindowTest, BallDrawnOnlyInsideTheField)
{
    // Everything but the ball off the picture, so that a difference in the
    // canvas is the ball (or its shadow).
    g_viewScene.InitOnce();
    for (CViewMarker& m : g_viewScene.m_markers)
        m.mf_x = m.mf_y = -1.0f;
    auto drawWithBall = [&](float x, float y) {
        g_viewScene.m_markers[SLOT_BALL].mf_x = x;
        g_viewScene.m_markers[SLOT_BALL].mf_y = y;
        g_viewScene.m_markers[SLOT_BALL].mf_z = 0.0f;
        System().Canvas().Clear(0xFF000000u);
        DrawViewScene(218, 118);
        const uint32_t* pixels = System().Canvas().Pixels();
        return std::vector<uint32_t>(pixels, pixels + CANVAS_WIDTH * CANVAS_HEIGHT);
    };
    const std::vector<uint32_t> none = drawWithBall(-1.0f, -1.0f);
    struct Case {
        float x, y;
        bool drawn;
    };
    const Case cases[] = {
        {0.0f, 100.0f, false},   {0.5f, 100.0f, true},    {739.5f, 100.0f, true}, {740.0f, 100.0f, false},
        {100.0f, 0.0f, false},   {100.0f, 0.5f, true},    {100.0f, 555.5f, true}, {100.0f, 556.0f, false},
        {-1.0f, 100.0f, false},  {100.0f, -1.0f, false},  {800.0f, 600.0f, false}, {394.0f, 280.0f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawWithBall(c.x, c.y) != none, c.drawn) << c.x << ", " << c.y;
}

TEST_F(HighlightsWindowTest, TickBoxesFollowTheLabelOrder)
{
    std::vector<std::unique_ptr<CTickBox>> boxes;
    for (int k = 0; k <= SCORE_FORMAT_BOX; ++k) {
        boxes.push_back(std::make_unique<CTickBox>());
        g_highlightTickBoxes[k] = boxes.back().get();
    }
    // Only wickets on: the eighth box (label "Watch wickets?") is ticked.
    std::fill(std::begin(g_highlightOptions), std::end(g_highlightOptions), uint8_t{0});
    g_highlightOptions[HIGHLIGHT_WICKETS] = 1;
    HighlightBoxesFromOptions();
    for (int k = 0; k < HIGHLIGHT_BOX_COUNT; ++k)
        EXPECT_EQ(boxes[static_cast<size_t>(k)]->mb_checked, k == 7 ? 1 : 0) << HIGHLIGHT_BOX_LABELS[k];
    EXPECT_STREQ(HIGHLIGHT_BOX_LABELS[7], "Watch wickets?");
    EXPECT_STREQ(HIGHLIGHT_BOX_LABELS[6], "Watch chances?");
    // Ticking "Watch chances?" turns the chances byte on, not the wickets one.
    boxes[7]->mb_checked = 0;
    boxes[6]->mb_checked = 1;
    boxes[SCORE_FORMAT_BOX]->mb_checked = 1;
    HighlightOptionsFromBoxes();
    EXPECT_EQ(g_highlightOptions[HIGHLIGHT_CHANCES], 1);
    EXPECT_EQ(g_highlightOptions[HIGHLIGHT_WICKETS], 0);
    EXPECT_EQ(Game().mb_australianScores, 1);
    SetAllHighlightBoxes(true);
    HighlightOptionsFromBoxes();
    for (uint8_t b : g_highlightOptions)
        EXPECT_EQ(b, 1);
    SetAllHighlightBoxes(false);
    EXPECT_EQ(boxes[SCORE_FORMAT_BOX]->mb_checked, 1); // the score format is not a highlight
    HighlightOptionsFromBoxes();
    for (uint8_t b : g_highlightOptions)
        EXPECT_EQ(b, 0);
    Game().mb_australianScores = 0;
    for (CTickBox*& box : g_highlightTickBoxes)
        box = nullptr;
}

// A long watched match with computer captains on both sides: the engine
// keeps the recordings of the newest 240 deliveries. Then the match is
// booked and freed under the replay on the screen, which is stepped and
// drawn again (the sanitizer build checks that nothing is touched).
TEST_F(HighlightsWindowTest, LongMatchKeeps240RecordingsAndFreeingTheListIsSafe)
{
    CMatch& m = Watched();
    m.mb_homeHuman = m.mb_awayHuman = 0;
    m.mb_decisionFrequency = 1;
    m.mb_watched = 1;
    g_watchedMatch = 0;
    g_simulatedMatch = 0;
    m.mb_synchronised = 0;
    RunSlices(m, [&] { return m.mv_replays.size() >= 320; }, 20000);
    ASSERT_GE(m.mv_replays.size(), 320u);
    const size_t n = m.mv_replays.size();
    int recorded = 0;
    for (size_t i = 0; i < n; ++i) {
        const CBallReplay& r = m.mv_replays[i];
        recorded += r.IsRecorded();
        EXPECT_EQ(r.IsRecorded(), i + REPLAYS_KEPT_RECORDED >= n) << i;
        EXPECT_EQ(r.mv_events.empty() && r.mv_samples.empty(), !r.IsRecorded()) << i;
    }
    EXPECT_EQ(recorded, REPLAYS_KEPT_RECORDED);
    EXPECT_LT(ReplayBytesHeld(m), ReplayBytesUnbounded(m));

    // The newest delivery on the screen, part played.
    g_highlightOptions[HIGHLIGHT_EVERYTHING] = 1;
    StartBallReplay(&m.mv_replays.back());
    ASSERT_TRUE(WindowShown());
    for (int k = 0; k < 30; ++k)
        AdvanceBallReplay();
    HighlightsWindow_Draw();
    // Booked: the match leaves the live list and is freed.
    g_LiveMatches.erase(g_LiveMatches.begin());
    EXPECT_EQ(CurrentReplay(), nullptr);
    HighlightsWindow_Draw();
    MatchScreen_Update(); // the screen's tick: nothing left to play, the window closes
    EXPECT_FALSE(WindowShown());
    HighlightsWindow_Draw();
    Game().Render();
}

void SaveScreenshot(const CCanvas& canvas, const char* name);

// The names on the field when its players stand close together (a slips
// cordon, two fielders on one spot, close catchers round the bat), every
// player of the fielding side bearing the longest names: no name runs into
// another, each is his name (his surname alone where his initials find no
// room) and stays on the field picture. A picture of the cordon.
TEST_F(HighlightsWindowTest, NamesOfPlayersStandingCloseStayApart)
{
    CMatch& m = Watched();
    const CInnings& in = m.CurrentInnings();
    const CMatchSide& fielding = m.SideById(in.mi_fieldingSide);
    for (const CMatchPlayer& p : fielding.m_players) {
        CPlayer& record = g_Players[static_cast<size_t>(p.mi_player)];
        std::snprintf(record.ms_initials, sizeof record.ms_initials, "FK");
        std::snprintf(record.ms_surname, sizeof record.ms_surname, "Sooriyaarachchi");
    }
    EnterMatchScreen();
    g_viewScene.InitOnce();
    struct CSpot {
        float x, y;
        int position; // a fielding position: 23 and the like take the name above
    };
    struct CScene {
        const char* name;
        std::vector<CSpot> fielders; // markers 5 on
    };
    const CScene scenes[] = {
        {"a slips cordon", {{430, 190, 1}, {445, 196, 2}, {460, 202, 3}, {475, 208, 4}, {500, 215, 5}}},
        {"two on one spot", {{300, 300, 10}, {300, 300, 11}}},
        {"close catchers", {{370, 255, 12}, {400, 255, 13}, {385, 280, 14}, {385, 230, 15}}},
        {"near the bottom edge", {{200, 545, 23}, {215, 548, 24}, {230, 545, 25}}},
    };
    const int x0 = 218, y0 = 118;
    for (const CScene& scene : scenes) {
        SCOPED_TRACE(scene.name);
        for (int i = 0; i < MARKER_COUNT; ++i) {
            CViewMarker& marker = g_viewScene.m_markers[i];
            marker.mf_x = marker.mf_y = -1.0f;
            marker.mf_z = 0.0f;
        }
        // The keeper behind the stumps and the fielders of the scene.
        CViewMarker& keeper = g_viewScene.m_markers[4];
        keeper.mf_x = 390;
        keeper.mf_y = 200;
        keeper.mi_player = fielding.m_players[0].mi_player;
        for (size_t k = 0; k < scene.fielders.size(); ++k) {
            CViewMarker& marker = g_viewScene.m_markers[5 + k];
            marker.mf_x = scene.fielders[k].x;
            marker.mf_y = scene.fielders[k].y;
            marker.mi_position = scene.fielders[k].position;
            marker.mi_player = fielding.m_players[1 + k].mi_player;
        }
        std::vector<CWidgetDrawCall> log;
        g_widgetDrawLog = &log;
        DrawViewScene(x0, y0);
        g_widgetDrawLog = nullptr;
        std::vector<CWidgetDrawCall> labels;
        for (const CWidgetDrawCall& c : log)
            if (c.mi_kind == DRAW_TEXT && c.mi_colour == 0xFFFFFF00u)
                labels.push_back(c);
        ASSERT_EQ(labels.size(), scene.fielders.size() + 1);
        for (const CWidgetDrawCall& c : labels)
            EXPECT_TRUE(c.ms_text == "FK Sooriyaarachchi" || c.ms_text == "Sooriyaarachchi") << c.ms_text;
        for (const std::string& overlap : textoverlap::Overlaps(labels))
            ADD_FAILURE() << overlap;
        for (const textoverlap::CInkBox& box : textoverlap::InkBoxes(labels)) {
            EXPECT_GE(box.x1, x0) << box.text;
            EXPECT_LT(box.x2, x0 + 740) << box.text;
            EXPECT_GE(box.y1, y0) << box.text;
            EXPECT_LT(box.y2, y0 + 556) << box.text;
        }
        if (scene.fielders.size() == 5) {
            // The window over the match screen, the scene as it stands, the
            // controls it covers hidden as a replay hides them.
            MatchScreen_HideScoreboardControls();
            MatchScreen_HideTacticsControls();
            g_highlightsWindow->mb_visible = 1;
            Game().Render();
            g_highlightsWindow->mb_visible = 0;
            SaveScreenshot(System().Canvas(), "field_view_slips_cordon");
        }
    }
}

// ------------------------------------------------------------ screenshots

void SaveScreenshot(const CCanvas& canvas, const char* name)
{
    const std::string path = matchday_shots::ShotPath(name);
    EXPECT_TRUE(matchday_shots::SavePng(canvas, path)) << path;
    std::printf("screenshot: %s\n", path.c_str());
}

TEST_F(HighlightsWindowTest, ScreenshotOfAReplay)
{
    // Deliveries of the watched match, played by the computer captains.
    CMatch& m = Watched();
    const uint8_t homeHuman = m.mb_homeHuman;
    m.mb_homeHuman = m.mb_awayHuman = 0;
    m.mb_watched = 1;
    for (int slices = 0; m.mv_replays.size() < 40 && slices < 5000; ++slices)
        m.UpdateTimeSlice();
    ASSERT_FALSE(m.mv_replays.empty());
    m.mb_homeHuman = homeHuman;
    m.mi_decision = DECISION_NONE;
    EnterMatchScreen();
    // The most eventful recent delivery (the most commentary), three
    // quarters played, on the match screen.
    size_t best = 0;
    auto lines = [&](size_t i) {
        return std::count_if(m.mv_replays[i].mv_events.begin(), m.mv_replays[i].mv_events.end(),
                             [](const CMatchViewEvent& e) { return e.mi_code == VIEW_TEXT; });
    };
    for (size_t i = 0; i < m.mv_replays.size(); ++i)
        if (lines(i) >= lines(best))
            best = i;
    g_highlightOptions[HIGHLIGHT_EVERYTHING] = 1;
    StartBallReplay(&m.mv_replays[best]);
    ASSERT_TRUE(WindowShown());
    const int end = CurrentReplay()->mi_endTime;
    for (int k = 0; k < end * 3 / 4 && WindowShown(); ++k)
        AdvanceBallReplay();
    ASSERT_TRUE(WindowShown());
    Game().Render();
    SaveScreenshot(System().Canvas(), "match_replay");
    // The progress bar is three quarters red.
    EXPECT_EQ(System().Canvas().At(840 + 70, 169), 0xFFB40000u);
    EXPECT_NE(System().Canvas().At(840 + 80, 169), 0xFFB40000u);
}

TEST_F(HighlightsWindowTest, ScreenshotOfTheHighlightsOptions)
{
    EnterMatchScreen();
    std::fill(std::begin(g_highlightOptions), std::end(g_highlightOptions), uint8_t{0});
    g_highlightOptions[HIGHLIGHT_FOURS] = g_highlightOptions[HIGHLIGHT_SIXES] = 1;
    g_highlightOptions[HIGHLIGHT_WICKETS] = 1;
    MatchScreen_OpenHighlightsOptions();
    ASSERT_NE(g_highlightsOptionsWindow, nullptr);
    ASSERT_TRUE(g_highlightsOptionsWindow->mb_visible);
    // The wickets byte ticks the box beside "Watch wickets?", the eighth.
    ASSERT_NE(g_highlightTickBoxes[7], nullptr);
    EXPECT_EQ(g_highlightTickBoxes[7]->mb_checked, 1);
    EXPECT_EQ(g_highlightTickBoxes[6]->mb_checked, 0);
    Game().Render();
    SaveScreenshot(System().Canvas(), "highlights_options");
}

} // namespace

} // namespace highlightswindowtest
