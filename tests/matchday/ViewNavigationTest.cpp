// The match screen's view navigation and tactics input, driven as the user
// drives them: mouse presses and releases, the wheel and the arrow keys go
// through the headless game's input, one tick at a time, on the fixture's
// real match after its first deliveries. The info area's cell tables are
// filled by the test where the drawing would fill them.
#include "tests/matchday/MatchDayFixture.h"

#include "career/CareerProblems.h"
#include "engine/ReplayStore.h"
#include "screens/matchday/EventPopup.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchFlow.h"
#include "screens/matchday/PlayerPanel.h"
#include "screens/matchday/ViewNavigation.h"
#include "world/WorldTables.h"

#include <SDL.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace viewnavigationtest {

namespace {

constexpr int NOT_SET = -9;

// Further live matches without a user side, after the fixture's three.
void AddLiveMatches(int count, const CDate& day)
{
    static const int PAIRS[4][2] = {{1103, 1105}, {1104, 1106}, {1103, 1106}, {1104, 1105}};
    for (int i = 0; i < count; ++i)
        g_LiveMatches.push_back(matchday_fixture::MakeDayMatch(40 + static_cast<int>(g_LiveMatches.size()),
                                                               matchday_fixture::CUP, PAIRS[i % 4][0],
                                                               PAIRS[i % 4][1], day));
}

// The live matches cut or filled up to `count`.
void SetLiveMatches(int count, const CDate& day)
{
    if (static_cast<int>(g_LiveMatches.size()) > count)
        g_LiveMatches.resize(static_cast<size_t>(count));
    AddLiveMatches(count - static_cast<int>(g_LiveMatches.size()), day);
}

int RowIndexOf(const CDropDown& list, int32_t id)
{
    for (int i = 0; i < list.RowCount(); ++i)
        if (list.mv_rows[static_cast<size_t>(i)].mi_id == id)
            return i;
    return -1;
}

} // namespace

class ViewNavigationTest : public MatchDayScreenTest {
protected:
    void TearDown() override
    {
        std::fill(std::begin(g_ballCellReplays), std::end(g_ballCellReplays), -1);
        std::fill(std::begin(g_bowlingRowSlots), std::end(g_bowlingRowSlots), 0);
        g_scorecardMatch = nullptr;
        g_playerPanelKind = 0;
        g_playerPanelInnings = 0;
        g_playerPanelLine = 0;
        g_playerPanelTab = 1;
        g_statsChoice = STATS_FIRST_CLASS_CAREER;
        g_shotPoints.clear();
        MatchDayScreenTest::TearDown();
    }

    // One notch of the wheel (positive away from the user), one tick.
    void Wheel(int notches)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = notches;
        InjectEvent(e);
        m_headless->HandleEvents();
        Game().Tick();
    }
    // A row of a drop-down chosen by the user, handled on the next tick.
    void Choose(CDropDown* list, int32_t id)
    {
        ASSERT_NE(list, nullptr);
        const int row = RowIndexOf(*list, id);
        ASSERT_GE(row, 0) << "no row " << id;
        list->mi_selected = row;
        list->mi_ddState = DROPDOWN_CHOSEN;
        Game().Tick();
    }

    // Nothing waits for an answer: popups dismissed, the Select window shut.
    void AnswerPopups()
    {
        while (!g_popupEvents.empty())
            EventPopup_OnOk();
        if (g_selectWindow)
            g_selectWindow->Hide();
    }

    // The screen on the fixture's match with the user's side batting, no
    // delivery shown by the highlight filter, and `balls` deliveries
    // played (their replays recorded).
    void EnterAndPlay(int balls)
    {
        CMatch& m = Watched();
        m.mb_homeHuman = m.mi_battingSide == m.mi_homeId;
        m.mb_awayHuman = m.mi_battingSide == m.mi_awayId;
        std::fill(std::begin(g_highlightOptions), std::end(g_highlightOptions), uint8_t{0});
        EnterMatchScreen();
        ASSERT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
        for (int step = 0; step < 20 * balls && static_cast<int>(m.mv_replays.size()) < balls; ++step) {
            AnswerPopups();
            MatchScreen_Step();
        }
        AnswerPopups();
        ASSERT_GE(static_cast<int>(m.mv_replays.size()), balls);
        ASSERT_EQ(m.CurrentInningsSlot(), 0);
        // Manual play: a running state is only observed, never acted on.
        g_bowlMode = BOWLMODE_EACH_BALL;
        g_playState = PLAY_WAITING;
    }

    // The panel's subject reset, so that a route that opens nothing shows.
    void ForgetPanel()
    {
        if (g_playerPanel)
            g_playerPanel->Hide();
        MatchScreen_ShowScoreboardControls();
        MatchScreen_EnableRowSpots();
        g_playerPanelKind = g_playerPanelInnings = g_playerPanelLine = NOT_SET;
        g_shotPoints.assign(1, CShotPoint{});
    }

    // The batting line at a batting position of the current innings.
    int LineAt(int position) { return Watched().CurrentInnings().mi_battingOrder[position]; }
};

// ------------------------------------------------------------ info list

// Each row of the info-view list sets its view and caption and shows or
// hides the scroll bar; the chart starts growing again; Other Scores starts
// at its first match and scrolls only with three or more live matches.
TEST_F(ViewNavigationTest, InfoListRowsSetTheViewCaptionAndScrollBar)
{
    Watched().mi_matchType = MATCHTYPE_ONE_DAY; // the chart's row is offered
    EnterMatchScreen();
    struct Row {
        int32_t id;
        int32_t view;
        const char* caption;
        bool bar;
    };
    const Row rows[] = {
        {INFOROW_RECENT_OVERS, SCOREVIEW_RECENT_OVERS, "Recent Overs", true},
        {INFOROW_RECENT_BALLS, SCOREVIEW_RECENT_BALLS, "Recent Balls", true},
        {INFOROW_PITCH_ANALYSIS, SCOREVIEW_PITCH_ANALYSIS, "Pitch Analysis", false},
        {INFOROW_PARTNERSHIP, SCOREVIEW_PARTNERSHIP, "Partnership", false},
        {INFOROW_MANHATTEN, SCOREVIEW_MANHATTEN, "Manhatten", false},
        {INFOROW_OTHER_SCORES, SCOREVIEW_OTHER_SCORES, "Other Scores", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        g_chartStep = MAX_CHART_STEP;
        g_infoScrollBar->mb_visible = r.bar ? 0 : 1;
        g_infoScrollBar->mi_value = 1;
        Choose(g_infoViewList, r.id);
        EXPECT_EQ(g_infoView, r.view);
        EXPECT_EQ(g_infoViewList->ms_caption, std::string(r.caption));
        EXPECT_EQ(g_infoViewList->mi_ddState, DROPDOWN_CLOSED);
        EXPECT_EQ(g_infoScrollBar->mb_visible != 0, r.bar);
        // Reset, then one step of the tick's Update.
        EXPECT_EQ(g_chartStep, r.id == INFOROW_MANHATTEN ? 1 : MAX_CHART_STEP);
        if (r.id == INFOROW_OTHER_SCORES) {
            // Three live matches: one further page.
            EXPECT_EQ(g_infoScrollBar->mi_value, 0);
            EXPECT_FALSE(g_infoScrollBar->mb_disabled);
            EXPECT_EQ(g_infoScrollBar->mi_maximum, 1);
        }
    }
}

// The view is kept across visits of the screen, and so is the list's
// caption naming it.
TEST_F(ViewNavigationTest, TheKeptViewIsNamedWhenTheScreenOpensAgain)
{
    EnterMatchScreen();
    Choose(g_infoViewList, INFOROW_PARTNERSHIP);
    m_headless->Game().SwitchScreen(MAIN_SCREEN);
    EnterMatchScreen();
    EXPECT_EQ(g_infoView, SCOREVIEW_PARTNERSHIP);
    EXPECT_EQ(g_infoViewList->ms_caption, std::string("Partnership"));
    EXPECT_STREQ(InfoViewCaption(12345), "Recent Overs");
}

TEST_F(ViewNavigationTest, OtherScoresScrollBarByLiveMatches)
{
    struct Case {
        int live;
        bool disabled;
        int maximum; // when enabled
    };
    for (const Case c : {Case{2, true, 0}, Case{5, false, 3}, Case{1, true, 0}}) {
        SCOPED_TRACE(c.live);
        SetLiveMatches(c.live, m_calendar.m_date);
        EnterMatchScreen();
        g_infoScrollBar->mi_state = WIDGET_HOVER;
        Choose(g_infoViewList, INFOROW_OTHER_SCORES);
        EXPECT_TRUE(g_infoScrollBar->mb_visible);
        EXPECT_EQ(g_infoScrollBar->mb_disabled != 0, c.disabled);
        EXPECT_EQ(g_infoScrollBar->mi_value, 0);
        if (c.disabled)
            EXPECT_EQ(g_infoScrollBar->mi_state, WIDGET_NORMAL);
        else
            EXPECT_EQ(g_infoScrollBar->mi_maximum, c.maximum);
    }
}

// ------------------------------------------------------------ scrolling

// The wheel and the arrows move the bar by one, never outside its range;
// a disabled or hidden bar does not move.
TEST_F(ViewNavigationTest, WheelAndArrowsStayInsideTheRange)
{
    AddLiveMatches(2, m_calendar.m_date);
    EnterMatchScreen();
    Choose(g_infoViewList, INFOROW_OTHER_SCORES); // five matches: 0 to 3
    ASSERT_EQ(g_infoScrollBar->mi_maximum, 3);
    CScrollBar& bar = *g_infoScrollBar;
    const struct Step {
        const char* what;
        int expected;
    } steps[] = {{"down", 1}, {"towards", 2}, {"down", 3}, {"towards", 3}, {"down", 3},
                 {"away", 2}, {"up", 1},      {"up", 0},   {"away", 0},    {"up", 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.what << " to " << s.expected);
        const std::string what = s.what;
        if (what == "down")
            Press(SDL_SCANCODE_DOWN);
        else if (what == "up")
            Press(SDL_SCANCODE_UP);
        else
            Wheel(what == "towards" ? -1 : 1);
        EXPECT_EQ(bar.mi_value, s.expected);
    }
    // Held down, an arrow acts once.
    Key(SDL_SCANCODE_DOWN, true);
    Game().Tick();
    Game().Tick();
    Key(SDL_SCANCODE_DOWN, false);
    EXPECT_EQ(bar.mi_value, 1);

    bar.mb_disabled = 1;
    Press(SDL_SCANCODE_DOWN);
    Wheel(-1);
    EXPECT_EQ(bar.mi_value, 1);
    bar.mb_disabled = 0;
    bar.mb_visible = 0;
    Press(SDL_SCANCODE_DOWN);
    EXPECT_EQ(bar.mi_value, 1);
}

// ------------------------------------------------------------ the cells

TEST(ViewNavigationHits, RecentOversAndRecentBallsCells)
{
    struct Hit {
        int x, y;
        int cell;
    };
    // Recent Overs: strictly inside 450..890 x 510..700, 40-pixel cells,
    // columns 0 to 8 and rows 0 to 3, cell = row + 4 x column.
    const Hit overs[] = {
        {450, 511, -1}, {451, 510, -1}, {451, 511, 0},  {489, 549, 0},  {490, 511, 4},  {451, 550, 1},
        {809, 669, 35}, {810, 511, -1}, {849, 669, -1}, {889, 600, -1}, {890, 600, -1}, {600, 670, -1},
        {600, 699, -1}, {600, 700, -1}, {449, 600, -1},
    };
    for (const Hit& h : overs)
        EXPECT_EQ(RecentOversCellAt(h.x, h.y), h.cell) << h.x << ", " << h.y;
    // Recent Balls: strictly inside 203..980 x 510..700, rows 0 to 3.
    const Hit balls[] = {
        {203, 511, -1}, {204, 511, 0}, {979, 549, 0},  {979, 550, 1},  {600, 669, 3},
        {600, 670, -1}, {980, 520, -1}, {600, 510, -1}, {600, 700, -1},
    };
    for (const Hit& h : balls)
        EXPECT_EQ(RecentBallsRowAt(h.x, h.y), h.cell) << h.x << ", " << h.y;
}

// A click on a cell replays its delivery only when the cell names one of
// the match's replays that still holds its recording: play stops, the
// delivery is marked as asked for and the Highlights window shows it. An
// empty cell, an index past the list (in either view) and a released
// recording neither stop play nor open anything.
TEST_F(ViewNavigationTest, ACellReplaysOnlyARecordedDeliveryOfTheMatch)
{
    EnterAndPlay(12);
    CMatch& m = Watched();
    const int count = static_cast<int>(m.mv_replays.size());
    ReleaseReplayRecording(m.mv_replays[1]);
    struct Case {
        int32_t view;
        int x, y, cell;
        int32_t replay;
        bool shown;
    };
    const Case cases[] = {
        {SCOREVIEW_RECENT_OVERS, 451, 511, 0, 5, true},     {SCOREVIEW_RECENT_OVERS, 805, 669, 35, 7, true},
        {SCOREVIEW_RECENT_OVERS, 451, 511, 0, -1, false},   {SCOREVIEW_RECENT_OVERS, 451, 511, 0, count, false},
        {SCOREVIEW_RECENT_OVERS, 451, 511, 0, 1, false},    {SCOREVIEW_RECENT_OVERS, 815, 511, 36, 5, false},
        {SCOREVIEW_RECENT_BALLS, 300, 600, 2, 3, true},     {SCOREVIEW_RECENT_BALLS, 300, 600, 2, -1, false},
        {SCOREVIEW_RECENT_BALLS, 300, 600, 2, count, false}, {SCOREVIEW_RECENT_BALLS, 300, 600, 2, 1, false},
        {SCOREVIEW_PARTNERSHIP, 300, 600, 2, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view << " cell " << c.cell << " replay " << c.replay);
        g_infoView = c.view;
        std::fill(std::begin(g_ballCellReplays), std::end(g_ballCellReplays), -1);
        g_ballCellReplays[c.cell] = c.replay;
        for (CBallReplay& r : m.mv_replays)
            r.mb_playedToEnd = 0;
        g_playState = PLAY_RUNNING;
        Mouse(c.x, c.y, true);
        EXPECT_EQ(g_highlightsWindow->mb_visible != 0, c.shown);
        EXPECT_EQ(g_playState, c.shown ? PLAY_WAITING : PLAY_RUNNING);
        if (c.shown) {
            EXPECT_EQ(CurrentReplay(), &m.mv_replays[static_cast<size_t>(c.replay)]);
            EXPECT_EQ(m.mv_replays[static_cast<size_t>(c.replay)].mb_playedToEnd, 1);
            EXPECT_FALSE(g_infoViewList->mb_visible);
        }
        Mouse(c.x, c.y, false);
        if (g_highlightsWindow->mb_visible)
            MatchScreen_CloseReplay();
    }
    // Under the Select window a press in the area is the window's.
    g_infoView = SCOREVIEW_RECENT_BALLS;
    g_ballCellReplays[0] = 4;
    g_selectWindow->Show(true);
    Mouse(300, 520, true);
    EXPECT_FALSE(g_highlightsWindow->mb_visible);
    Mouse(300, 520, false);
    g_selectWindow->Hide();

    // With the list open over the area, a press on its rows is the list's.
    g_infoView = SCOREVIEW_RECENT_BALLS;
    g_ballCellReplays[0] = 4;
    g_infoViewList->Open();
    ASSERT_EQ(g_infoViewList->mi_ddState, DROPDOWN_OPEN);
    Mouse(600, 520, true);
    EXPECT_FALSE(g_highlightsWindow->mb_visible);
    Mouse(600, 520, false);
    EXPECT_EQ(g_infoViewList->mi_ddState, DROPDOWN_CLOSED);
}

// The cells as the info area draws them on the real match: a click on the
// first delivery of the newest over (column 1 of Recent Overs), on a
// delivery row of Recent Balls and on bowler 1's row of the scorecard
// reaches exactly what is drawn there.
TEST_F(ViewNavigationTest, DrawnCellsLeadToWhatTheyShow)
{
    EnterAndPlay(20);
    CMatch& m = Watched();
    g_topView = TOPVIEW_OVERVIEW;
    g_infoView = SCOREVIEW_RECENT_OVERS;
    MatchScreen_DrawInfoArea();
    const int first = g_ballCellReplays[4]; // row 0, column 1
    ASSERT_GE(first, 0);
    Mouse(500, 520, true);
    ASSERT_TRUE(g_highlightsWindow->mb_visible);
    EXPECT_EQ(CurrentReplay(), &m.mv_replays[static_cast<size_t>(first)]);
    // The newest over's first delivery.
    const int newestOver = m.mv_replays.back().mi_over;
    EXPECT_EQ(m.mv_replays[static_cast<size_t>(first)].mi_over, newestOver);
    Mouse(500, 520, false);
    MatchScreen_CloseReplay();

    g_infoView = SCOREVIEW_RECENT_BALLS;
    MatchScreen_DrawInfoArea();
    int row = 0;
    while (row < 4 && g_ballCellReplays[row] < 0)
        ++row;
    ASSERT_LT(row, 4);
    Mouse(300, 515 + 40 * row, true);
    ASSERT_TRUE(g_highlightsWindow->mb_visible);
    EXPECT_EQ(CurrentReplay(), &m.mv_replays[static_cast<size_t>(g_ballCellReplays[row])]);
    Mouse(300, 515 + 40 * row, false);
    MatchScreen_CloseReplay();

    ClickWidget(g_inningsButtons[0]);
    ASSERT_EQ(g_topView, TOPVIEW_SCORECARD);
    MatchScreen_DrawInfoArea();
    ASSERT_EQ(g_bowlingRowSlots[0], m.mi_bowler1);
    Click(852, 172);
    EXPECT_TRUE(g_playerPanel->mb_visible);
    EXPECT_EQ(g_playerPanelKind, PANEL_BOWLER1);
    EXPECT_EQ(g_playerPanelLine, m.mi_bowler1);
}

// Other Scores opens the scorecard of the match in the clicked half: the
// first shown match (the scroll bar's value once there are more than two)
// above y 600, the next one below; a half without a match does nothing.
TEST_F(ViewNavigationTest, OtherScoresOpensTheClickedMatchsScorecard)
{
    struct Case {
        int live;
        int first;
        int x, y;
        int opened; // live match index, -1 none
    };
    const Case cases[] = {
        {5, 2, 300, 550, 2}, {5, 2, 300, 601, 3}, {5, 3, 970, 600, 3}, {2, 0, 300, 650, 1},
        {1, 0, 300, 650, -1}, {1, 0, 300, 520, -1}, {3, 0, 203, 550, -1}, {3, 1, 300, 700, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.live << " live, first " << c.first << " at " << c.x << ", " << c.y);
        SetLiveMatches(c.live, m_calendar.m_date);
        g_scorecardMatch = nullptr;
        EnterMatchScreen();
        Choose(g_infoViewList, INFOROW_OTHER_SCORES);
        g_infoScrollBar->SetValue(c.first);
        Mouse(c.x, c.y, true);
        if (c.opened < 0) {
            EXPECT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
            EXPECT_EQ(g_scorecardMatch, nullptr);
            Mouse(c.x, c.y, false);
        } else {
            EXPECT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
            EXPECT_EQ(g_scorecardMatch, g_LiveMatches[static_cast<size_t>(c.opened)].get());
            EXPECT_EQ(g_mainButton, nullptr); // the match screen was left
            Mouse(c.x, c.y, false);
        }
    }
}

// ------------------------------------------------------------ scoreboard

TEST_F(ViewNavigationTest, InningsButtonsAndViewScoreboard)
{
    EnterAndPlay(3);
    ASSERT_EQ(g_topView, TOPVIEW_OVERVIEW);
    ASSERT_TRUE(g_scorecardRowSpots[0]->mb_disabled);
    // Over the overview "View Scoreboard" shows the scorecard of the
    // innings in play, and its hint says so.
    EXPECT_FALSE(g_viewScoreboardButton->mb_disabled);
    EXPECT_STREQ(g_viewScoreboardButton->ms_hint, VIEW_SCORECARD_HINT);
    ClickWidget(g_viewScoreboardButton);
    EXPECT_EQ(g_topView, TOPVIEW_SCORECARD);
    EXPECT_EQ(g_scoreboardInnings, Watched().CurrentInningsSlot());
    EXPECT_FALSE(g_scorecardRowSpots[0]->mb_disabled);
    EXPECT_STREQ(g_viewScoreboardButton->ms_hint, VIEW_OVERVIEW_HINT);
    for (int k = 3; k >= 0; --k) {
        SCOPED_TRACE(k + 1);
        MatchScreen_DisableRowSpots();
        g_topView = TOPVIEW_OVERVIEW;
        g_inningsButtons[k]->mb_disabled = 0; // as once the innings has begun
        ClickWidget(g_inningsButtons[k]);
        EXPECT_EQ(g_scoreboardInnings, k);
        EXPECT_EQ(g_topView, TOPVIEW_SCORECARD);
        EXPECT_FALSE(g_scorecardRowSpots[10]->mb_disabled);
        EXPECT_FALSE(g_bowlingRowSpots[4]->mb_disabled);
        EXPECT_EQ(g_inningsButtons[k]->mi_state != WIDGET_CLICKED, true);
        EXPECT_FALSE(g_viewScoreboardButton->mb_disabled) << "a scorecard shows: the overview is a click away";
    }
    g_scorecardRowSpots[3]->mi_state = WIDGET_HOVER;
    ClickWidget(g_viewScoreboardButton);
    EXPECT_EQ(g_scoreboardInnings, Watched().CurrentInningsSlot());
    EXPECT_EQ(g_topView, TOPVIEW_OVERVIEW);
    EXPECT_TRUE(g_scorecardRowSpots[3]->mb_disabled);
    EXPECT_EQ(g_scorecardRowSpots[3]->mi_state, WIDGET_NORMAL);
    EXPECT_TRUE(g_bowlingRowSpots[0]->mb_disabled);
    EXPECT_FALSE(g_viewScoreboardButton->mb_disabled) << "the way back to the scorecard";

    // Paused on AUTO (the main button's "Pause"), a scorecard chosen: the
    // button takes the click and the overview comes back.
    g_bowlMode = BOWLMODE_EACH_OVER + 1;
    ClickWidget(g_mainButton);
    ASSERT_EQ(g_playState, PLAY_RUNNING);
    ClickWidget(g_mainButton);
    ASSERT_EQ(g_playState, PLAY_WAITING);
    const int current = Watched().CurrentInningsSlot();
    ClickWidget(g_inningsButtons[current]);
    ASSERT_EQ(g_topView, TOPVIEW_SCORECARD);
    ClickWidget(g_viewScoreboardButton);
    EXPECT_EQ(g_topView, TOPVIEW_OVERVIEW);
    EXPECT_FALSE(g_viewScoreboardButton->mb_disabled);
    ClickWidget(g_viewScoreboardButton);
    EXPECT_EQ(g_topView, TOPVIEW_SCORECARD);
    EXPECT_EQ(g_scoreboardInnings, current);
}

// ------------------------------------------------------------ player panel

// Every route to the player panel: the kind, innings and line it sets, the
// shot points of a batsman, and the scoreboard controls it hides. A row
// that names no player (an innings not begun, an empty bowler row) opens
// nothing.
TEST_F(ViewNavigationTest, EachRouteToThePlayerPanel)
{
    EnterAndPlay(24);
    CMatch& m = Watched();
    const int a = m.mi_batsmanA;
    const int b = m.mi_batsmanB;
    int other = 10;
    while (other == a || other == b)
        --other;
    int otherBowler = 0;
    while (otherBowler == m.mi_bowler1 || otherBowler == m.mi_bowler2)
        ++otherBowler;
    const int yBowl[5] = {160, 185, 215, 240, 265};
    g_bowlingRowSlots[0] = m.mi_bowler1;
    g_bowlingRowSlots[1] = m.mi_bowler2;
    g_bowlingRowSlots[2] = otherBowler;
    g_bowlingRowSlots[3] = -1;

    enum Route { SCORECARD, BOWLING, TACTICS };
    struct Case {
        const char* what;
        Route route;
        int index;
        int32_t role;
        int innings;   // g_scoreboardInnings
        int current;   // the match's current innings
        int kind;      // NOT_SET: nothing opens
        int line;
    };
    const Case cases[] = {
        {"first batsman's row", SCORECARD, a, USERROLE_BATTING, 0, 0, 501, LineAt(a)},
        {"second batsman's row", SCORECARD, b, USERROLE_BATTING, 0, 0, 502, LineAt(b)},
        {"another batsman's row", SCORECARD, other, USERROLE_BATTING, 0, 0, 503, LineAt(other)},
        {"first batsman, fielding role", SCORECARD, a, USERROLE_FIELDING, 0, 0, 503, LineAt(a)},
        {"first batsman, past innings", SCORECARD, a, USERROLE_BATTING, 0, 1, 503, LineAt(a)},
        {"row of an innings not begun", SCORECARD, a, USERROLE_BATTING, 1, 0, NOT_SET, NOT_SET},
        {"bowler 1's row", BOWLING, 0, USERROLE_BATTING, 0, 0, 504, m.mi_bowler1},
        {"bowler 2's row", BOWLING, 1, USERROLE_FIELDING, 0, 0, 505, m.mi_bowler2},
        {"another bowler's row", BOWLING, 2, USERROLE_BATTING, 0, 0, 506, otherBowler},
        {"bowler 1, past innings", BOWLING, 0, USERROLE_BATTING, 0, 1, 506, m.mi_bowler1},
        {"an empty bowler row", BOWLING, 3, USERROLE_BATTING, 0, 0, NOT_SET, NOT_SET},
        {"tactics spot 1, batting", TACTICS, 0, USERROLE_BATTING, 0, 0, 501, LineAt(a)},
        {"tactics spot 2, batting", TACTICS, 1, USERROLE_BATTING, 0, 0, 502, LineAt(b)},
        {"tactics spot 1, fielding", TACTICS, 0, USERROLE_FIELDING, 0, 0, 504, m.mi_bowler1},
        {"tactics spot 2, fielding", TACTICS, 1, USERROLE_FIELDING, 0, 0, 505, m.mi_bowler2},
    };
    size_t shots = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetPanel();
        g_userRole = c.role;
        g_scoreboardInnings = c.innings;
        m.mi_currentInnings = c.current;
        switch (c.route) {
        case SCORECARD:
            ClickWidget(g_scorecardRowSpots[c.index]);
            break;
        case BOWLING:
            Click(852, yBowl[c.index] + 12);
            break;
        case TACTICS:
            ClickWidget(g_tacticsPlayerSpots[c.index]);
            break;
        }
        m.mi_currentInnings = 0;
        EXPECT_EQ(g_playerPanelKind, c.kind);
        EXPECT_EQ(g_playerPanelLine, c.line);
        EXPECT_EQ(g_playerPanel->mb_visible != 0, c.kind != NOT_SET);
        if (c.kind == NOT_SET) {
            EXPECT_TRUE(g_infoViewList->mb_visible);
            continue;
        }
        EXPECT_EQ(g_playerPanelInnings, c.route == TACTICS ? c.current : c.innings);
        EXPECT_FALSE(g_infoViewList->mb_visible);
        EXPECT_FALSE(g_inningsButtons[0]->mb_visible);
        EXPECT_FALSE(g_scorecardRowSpots[0]->mb_visible);
        EXPECT_FALSE(g_bowlingRowSpots[0]->mb_visible);
        if (c.kind <= PANEL_OTHER_BATSMAN) {
            // The deliveries he faced in that innings, in the replays' order.
            const int player = m.m_innings[g_playerPanelInnings].m_batting[c.line].mi_player;
            const std::vector<CShotPoint> expected = m.CollectShotPoints(g_playerPanelInnings, -1, player, -1);
            ASSERT_EQ(g_shotPoints.size(), expected.size());
            for (size_t i = 0; i < expected.size(); ++i)
                EXPECT_EQ(g_shotPoints[i].mi_striker, player);
            shots += expected.size();
        }
    }
    EXPECT_GT(shots, 0u); // the batsmen at the crease have faced balls
}

// A batting order, batsman or bowler outside the eleven (a damaged saved
// game) opens nothing and changes nothing, and each skipped step is written
// down.
TEST_F(ViewNavigationTest, ARouteToASlotOutsideTheElevenOpensNothing)
{
    EnterAndPlay(3);
    CMatch& m = Watched();
    ClearCareerProblems();
    ForgetPanel();
    m.CurrentInnings().mi_battingOrder[4] = 11;
    g_scoreboardInnings = 0;
    ClickWidget(g_scorecardRowSpots[4]);
    EXPECT_EQ(g_playerPanelKind, NOT_SET);
    EXPECT_EQ(CareerProblems().size(), 1u);
    ForgetPanel();
    g_bowlingRowSlots[0] = 12;
    Click(852, 172);
    EXPECT_EQ(g_playerPanelKind, NOT_SET);
    ForgetPanel();
    g_userRole = USERROLE_FIELDING;
    m.mi_bowler2 = -3;
    ClickWidget(g_tacticsPlayerSpots[1]);
    EXPECT_EQ(g_playerPanelKind, NOT_SET);
    EXPECT_TRUE(g_infoViewList->mb_visible);
    EXPECT_EQ(CareerProblems().size(), 2u);

    // The tactics arrows on such a bowler, and on such a batsman, change
    // nothing and say so.
    Click(165, 422); // bowler 2 against the first batsman
    g_userRole = USERROLE_BATTING;
    m.mi_bowler2 = 0;
    m.mi_batsmanB = 14;
    const CMatchSide& batting = m.CurrentInnings().mi_battingSide == m.mi_homeId ? m.m_home : m.m_away;
    std::vector<float> before;
    for (const CMatchPlayer& p : batting.m_players)
        before.insert(before.end(), std::begin(p.mf_aggression), std::end(p.mf_aggression));
    Click(165, 422); // the second batsman against bowler 1
    std::vector<float> after;
    for (const CMatchPlayer& p : batting.m_players)
        after.insert(after.end(), std::begin(p.mf_aggression), std::end(p.mf_aggression));
    EXPECT_EQ(after, before);
    EXPECT_EQ(CareerProblems().size(), 4u);
    ClearCareerProblems();
}

// While the panel shows only its controls act: its tabs, its statistics
// list and Close, which brings back the scoreboard and tactics controls; a
// press in the info area under it replays nothing.
TEST_F(ViewNavigationTest, PanelControlsAndCloseRestoreTheScreen)
{
    EnterAndPlay(6);
    ASSERT_EQ(g_userRole, USERROLE_BATTING);
    ClickWidget(g_tacticsPlayerSpots[0]);
    ASSERT_TRUE(g_playerPanel->mb_visible);
    ASSERT_EQ(g_playerPanelKind, PANEL_BATSMAN1);
    MatchScreen_HideTacticsControls(); // as the replay window leaves them

    // Under the modal panel the screen's own controls take no click.
    const int innings = g_scoreboardInnings;
    g_inningsButtons[1]->mb_visible = 1;
    g_inningsButtons[1]->mb_disabled = 0;
    ClickWidget(g_inningsButtons[1]);
    EXPECT_EQ(g_scoreboardInnings, innings);
    g_inningsButtons[1]->mb_visible = 0;

    // A batsman's pages: tabs 2 and 4.
    ClickWidget(g_playerPanelTabs[3], g_playerPanel);
    EXPECT_EQ(g_playerPanelTab, 4);
    ClickWidget(g_playerPanelTabs[1], g_playerPanel);
    EXPECT_EQ(g_playerPanelTab, 2);
    Choose(g_statsChoiceList, STATS_ODI_SEASON);
    EXPECT_EQ(g_statsChoice, STATS_ODI_SEASON);
    EXPECT_EQ(g_statsChoiceList->ms_caption, std::string("ODI - Season"));
    EXPECT_EQ(g_statsChoiceList->mi_ddState, DROPDOWN_CLOSED);

    g_infoView = SCOREVIEW_RECENT_BALLS;
    g_ballCellReplays[2] = 3;
    g_playState = PLAY_RUNNING;
    Mouse(300, 600, true);
    Mouse(300, 600, false);
    EXPECT_FALSE(g_highlightsWindow->mb_visible);
    EXPECT_EQ(g_playState, PLAY_RUNNING);
    g_playState = PLAY_WAITING;

    ClickWidget(g_playerPanelCloseButton, g_playerPanel);
    EXPECT_FALSE(g_playerPanel->mb_visible);
    for (const CWidget* w : std::initializer_list<const CWidget*>{
             g_infoViewList, g_infoScrollBar, g_inningsButtons[0], g_inningsButtons[3], g_viewScoreboardButton,
             g_scorecardRowSpots[0], g_bowlingRowSpots[4], g_tacticsArrowButtons[7], g_tacticsPlayerSpots[1],
             g_lockAggressionBoxes[0], g_declareButton, g_mainButton, g_bowlModeSlider})
        EXPECT_TRUE(w->mb_visible);
}

// The panel's arrows step the plan of its bowler against the first ("<",
// ">") and the second batsman at the crease; a bowler of a past innings
// whose side does not field now has no plan to step.
TEST_F(ViewNavigationTest, PanelArrowsStepTheBowlersPlan)
{
    EnterAndPlay(3);
    CMatch& m = Watched();
    CMatchSide& fielding = m.m_innings[0].mi_fieldingSide == m.mi_homeId ? m.m_home : m.m_away;
    CMatchPlayer& bowler = fielding.m_players[m.mi_bowler1];
    ASSERT_GE(bowler.PlanList().size(), 3u);
    const int a = m.mi_batsmanA;
    const int b = m.mi_batsmanB;
    bowler.SetPlanAgainst(a, 1);
    bowler.SetPlanAgainst(b, 1);
    // The user's side fields: bowler 1's panel opens on its tactics tab.
    m.mb_homeHuman = m.mb_homeHuman ? 0 : 1;
    m.mb_awayHuman = m.mb_awayHuman ? 0 : 1;
    MatchScreen_RefreshControls(true);
    ASSERT_EQ(g_userRole, USERROLE_FIELDING);
    ClickWidget(g_tacticsPlayerSpots[0]);
    ASSERT_TRUE(g_playerPanel->mb_visible);
    ASSERT_EQ(g_playerPanelKind, PANEL_BOWLER1);
    ASSERT_EQ(g_playerPanelLine, m.mi_bowler1);
    ASSERT_TRUE(g_playerPanelArrowButtons[0]->mb_visible);

    ClickWidget(g_playerPanelArrowButtons[1], g_playerPanel); // ">" against the first
    EXPECT_EQ(bowler.GetPlanAgainst(a), 2);
    EXPECT_EQ(bowler.GetPlanAgainst(b), 1);
    ClickWidget(g_playerPanelArrowButtons[2], g_playerPanel); // "<" against the second
    EXPECT_EQ(bowler.GetPlanAgainst(b), 0);
    ClickWidget(g_playerPanelArrowButtons[2], g_playerPanel);
    EXPECT_EQ(bowler.GetPlanAgainst(b), 0);
    ClickWidget(g_playerPanelArrowButtons[0], g_playerPanel);
    EXPECT_EQ(bowler.GetPlanAgainst(a), 1);

    // The panel shows innings 2, fielded by the other side.
    m.m_innings[1].mi_fieldingSide = m.m_innings[0].mi_battingSide;
    g_playerPanelInnings = 1;
    ClickWidget(g_playerPanelArrowButtons[1], g_playerPanel);
    EXPECT_EQ(bowler.GetPlanAgainst(a), 1);
}

// ------------------------------------------------------------ tactics

// The tactics arrows by role and row. Batting: ">" and "<" move one
// batsman's aggression against one bowler by 10 within 0 to 100, and with
// his lock box ticked against all eleven. Fielding: they step one bowler's
// plan against one batsman.
TEST_F(ViewNavigationTest, TacticsArrowsByRole)
{
    EnterAndPlay(3);
    CMatch& m = Watched();
    const bool homeBats = m.CurrentInnings().mi_battingSide == m.mi_homeId;
    CMatchSide& batting = homeBats ? m.m_home : m.m_away;
    CMatchSide& fielding = homeBats ? m.m_away : m.m_home;
    CMatchPlayer* batsmen[2] = {&batting.m_players[LineAt(m.mi_batsmanA)],
                                &batting.m_players[LineAt(m.mi_batsmanB)]};
    const int bowlerSlots[2] = {m.mi_bowler1, m.mi_bowler2};
    const int arrowY[4] = {208, 248, 412, 452};
    auto clickArrow = [&](int row, bool up) { Click(up ? 165 : 25, arrowY[row] + 10); };

    g_userRole = USERROLE_BATTING;
    struct Aggression {
        int row;
        bool up;
        bool lock;
        float before;
        float after;
    };
    const Aggression aggression[] = {
        {0, true, false, 50.0f, 60.0f}, {1, false, false, 50.0f, 40.0f}, {2, true, false, 95.0f, 100.0f},
        {3, false, false, 5.0f, 0.0f},  {0, true, true, 95.0f, 100.0f},  {3, false, true, 5.0f, 0.0f},
        {1, true, true, 100.0f, 100.0f}, {2, false, true, 0.0f, 0.0f},
    };
    for (const Aggression& c : aggression) {
        SCOPED_TRACE(testing::Message() << "row " << c.row + 1 << (c.up ? " >" : " <") << (c.lock ? " locked" : ""));
        const int who = c.row / 2;
        const int against = bowlerSlots[c.row % 2];
        for (CMatchPlayer* p : batsmen)
            std::fill(std::begin(p->mf_aggression), std::end(p->mf_aggression), 50.0f);
        batsmen[who]->mf_aggression[against] = c.before;
        for (CTickBox* box : g_lockAggressionBoxes)
            box->mb_checked = c.lock ? 1 : 0;
        clickArrow(c.row, c.up);
        for (int s = 0; s < SIDE_PLAYERS; ++s) {
            EXPECT_EQ(batsmen[who]->mf_aggression[s], s == against || c.lock ? c.after : 50.0f) << "slot " << s;
            EXPECT_EQ(batsmen[1 - who]->mf_aggression[s], 50.0f) << "slot " << s;
        }
    }

    // The user's side in the field: its bowlers' plans are his to step.
    m.mb_homeHuman = homeBats ? 0 : 1;
    m.mb_awayHuman = homeBats ? 1 : 0;
    MatchScreen_RefreshControls(true);
    ASSERT_EQ(g_userRole, USERROLE_FIELDING);
    CMatchPlayer* bowlers[2] = {&fielding.m_players[m.mi_bowler1], &fielding.m_players[m.mi_bowler2]};
    const int positions[2] = {m.mi_batsmanA, m.mi_batsmanB};
    for (int row = 0; row < 4; ++row) {
        for (bool up : {true, false}) {
            SCOPED_TRACE(testing::Message() << "fielding row " << row + 1 << (up ? " >" : " <"));
            for (CMatchPlayer* p : bowlers)
                for (int pos : positions)
                    p->SetPlanAgainst(pos, 1);
            clickArrow(row, up);
            for (int k = 0; k < 2; ++k)
                for (int j = 0; j < 2; ++j) {
                    const bool stepped = k == row / 2 && j == row % 2;
                    EXPECT_EQ(bowlers[k]->GetPlanAgainst(positions[j]), stepped ? (up ? 2 : 0) : 1)
                        << "bowler " << k + 1 << " against batsman " << j + 1;
                }
        }
    }
}

// Plan stepping through the arrows at the ends of a bowler's list: on the
// last plan, on an empty list (to -1, then back to 0) and at 0; the
// may-be-used flags are refreshed after each step.
TEST_F(ViewNavigationTest, PlanArrowsAtTheEndsOfTheList)
{
    EnterAndPlay(3);
    CMatch& m = Watched();
    CMatchSide& fielding = m.CurrentInnings().mi_battingSide == m.mi_homeId ? m.m_away : m.m_home;
    CMatchPlayer& bowler = fielding.m_players[m.mi_bowler1];
    const int a = m.mi_batsmanA;
    // The user's side in the field.
    std::swap(m.mb_homeHuman, m.mb_awayHuman);
    MatchScreen_RefreshControls(true);
    ASSERT_EQ(g_userRole, USERROLE_FIELDING);
    const int last = static_cast<int>(bowler.PlanList().size()) - 1;
    ASSERT_GE(last, 1);

    bowler.SetPlanAgainst(a, last);
    Click(165, 218);
    EXPECT_EQ(bowler.GetPlanAgainst(a), last);
    bowler.SetPlanAgainst(a, 0);
    Click(25, 218);
    EXPECT_EQ(bowler.GetPlanAgainst(a), 0);

    std::fill(std::begin(g_planAllowed), std::end(g_planAllowed), uint8_t{7});
    std::vector<CBowlingPlan> pace, spin;
    std::swap(pace, g_PaceBowlingPlans);
    std::swap(spin, g_SpinBowlingPlans);
    Click(165, 218);
    EXPECT_EQ(bowler.GetPlanAgainst(a), -1);
    EXPECT_NE(g_planAllowed[0], 7); // refreshed
    Click(25, 218);
    EXPECT_EQ(bowler.GetPlanAgainst(a), 0);
    std::swap(pace, g_PaceBowlingPlans);
    std::swap(spin, g_SpinBowlingPlans);
}

// ------------------------------------------------------------ highlights

// Options stops play first (the main button waits in its caption); a speed
// chosen in the options window shows in its list, and Done takes it.
TEST_F(ViewNavigationTest, OptionsStopsPlayAndTheChosenSpeedShows)
{
    g_bowlMode = BOWLMODE_AUTO_SLOW;
    g_replaySpeed = 3;
    EnterMatchScreen();
    g_playState = PLAY_RUNNING;
    g_mainButton->SetCaption("Pause");
    ClickWidget(g_highlightsOptionsButton);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    EXPECT_EQ(g_mainButton->ms_caption, std::string("Continue"));
    ASSERT_TRUE(g_highlightsOptionsWindow->mb_visible);

    Choose(g_replaySpeedList, 1);
    EXPECT_EQ(g_replaySpeedList->ms_caption, std::string("Real Time"));
    EXPECT_EQ(g_replaySpeedList->mi_ddState, DROPDOWN_CLOSED);
    EXPECT_EQ(g_replaySpeed, 3);
    ClickWidget(g_highlightsDoneButton, g_highlightsOptionsWindow);
    EXPECT_FALSE(g_highlightsOptionsWindow->mb_visible);
    EXPECT_EQ(g_replaySpeed, 1);
}

} // namespace viewnavigationtest
