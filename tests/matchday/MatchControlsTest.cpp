// The match screen's control groups and the captain's controls: which side
// the user captains this innings and what he may do, the Select window's
// rows, and the Highlights Options window.
#include "tests/matchday/MatchDayFixture.h"

#include "screens/matchday/MatchControls.h"

#include <string>

namespace matchcontrolstest {

class MatchControlsTest : public MatchDayScreenTest {
protected:
    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        Watched().mi_matchType = MATCHTYPE_MULTI_DAY;
        EnterMatchScreen();
        ASSERT_NE(g_mainButton, nullptr);
    }

    // Innings slot k under way with the given side batting; the others fielding.
    void SetInnings(int k, int battingId)
    {
        CMatch& m = Watched();
        m.mi_currentInnings = k;
        m.mi_status = MATCHSTATUS_PLAY;
        const int other = battingId == m.mi_homeId ? m.mi_awayId : m.mi_homeId;
        for (int i = 0; i <= k; ++i)
            m.m_innings[i].mb_started = 1;
        m.m_innings[k].mi_battingSide = battingId;
        m.m_innings[k].mi_fieldingSide = other;
        m.mi_battingSide = battingId;
        m.mi_fieldingSide = other;
    }

    // Innings totals through the extras (the batting lines stay at 0).
    void SetTotals(int t0, int t1, int t2, int t3)
    {
        const int totals[4] = {t0, t1, t2, t3};
        for (int i = 0; i < 4; ++i) {
            Watched().m_innings[i].mi_extras[0] = totals[i];
            ASSERT_EQ(Watched().m_innings[i].GetTotal(), totals[i]);
        }
    }
};

// Who fields decides the role: the user's side in the field gives the
// fielding controls, also when both sides are the users'.
TEST_F(MatchControlsTest, RoleByWhoFields)
{
    CMatch& m = Watched();
    struct Row {
        uint8_t homeHuman;
        uint8_t awayHuman;
        bool homeBats;
        int32_t role;
    };
    const Row rows[] = {
        {1, 0, true, USERROLE_BATTING},  {1, 0, false, USERROLE_FIELDING}, {0, 1, true, USERROLE_FIELDING},
        {0, 1, false, USERROLE_BATTING}, {1, 1, true, USERROLE_FIELDING},  {1, 1, false, USERROLE_FIELDING},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.homeHuman) + std::to_string(r.awayHuman) + (r.homeBats ? " home bats" : ""));
        m.mb_homeHuman = r.homeHuman;
        m.mb_awayHuman = r.awayHuman;
        SetInnings(0, r.homeBats ? m.mi_homeId : m.mi_awayId);
        m.m_innings[0].mi_balls = 12;
        m.mi_extrasThisOver = 0;
        MatchScreen_RefreshControls(false);
        EXPECT_EQ(g_userRole, r.role);
        const bool fielding = r.role == USERROLE_FIELDING;
        EXPECT_EQ(g_bowlerButton->mb_visible != 0, fielding);
        EXPECT_EQ(g_declareButton->mb_visible != 0, !fielding);
        EXPECT_EQ(g_lockAggressionBoxes[0]->mb_visible != 0, !fielding);
        EXPECT_EQ(g_tacticsNameSpots[2]->mb_visible != 0, fielding);
        if (fielding) {
            // At an over's end with nothing of the next bowled the bowler may change.
            EXPECT_FALSE(g_bowlerButton->mb_disabled);
            EXPECT_TRUE(g_declareButton->mb_disabled);
        }
    }
    // Mid-over the Bowler button waits; at a break it is disabled with the
    // main button (a forced refresh).
    m.m_innings[0].mi_balls = 13;
    MatchScreen_RefreshControls(false);
    EXPECT_TRUE(g_bowlerButton->mb_disabled);
    m.m_innings[0].mi_balls = 18;
    m.mi_status = MATCHSTATUS_CLOSE_OF_PLAY;
    g_mainButton->mb_disabled = 0;
    MatchScreen_RefreshControls(true);
    EXPECT_TRUE(g_bowlerButton->mb_disabled);
    EXPECT_TRUE(g_mainButton->mb_disabled);
}

// Declare for the batting user by innings, with and without the follow-on;
// the Select window's Declare (next batsman) by the same rule. The side
// following on may declare only once its two innings lead.
TEST_F(MatchControlsTest, DeclareByInningsAndFollowOn)
{
    CMatch& m = Watched();
    m.mb_homeHuman = 1;
    m.mb_awayHuman = 0;
    struct Row {
        int innings;
        bool followOn;
        int totals[4];
        bool button;
        bool select;
    };
    const Row rows[] = {
        {0, false, {100, 0, 0, 0}, true, true},
        {1, false, {400, 100, 0, 0}, true, true},
        {2, false, {200, 300, 100, 0}, true, true},   // level over two innings
        {2, false, {200, 300, 99, 0}, false, true},   // still behind: the button waits
        {2, true, {400, 150, 10, 300}, false, false}, // the last innings after the follow-on
        {3, false, {400, 300, 200, 10}, false, false},
        {3, true, {400, 150, 0, 200}, false, false},  // following on, still behind
        {3, true, {400, 150, 0, 250}, false, false},  // level is not ahead
        {3, true, {400, 150, 0, 251}, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.innings) + (r.followOn ? " follow-on" : ""));
        m.mi_followOnState = r.followOn ? FOLLOW_ON_ENFORCED : 0;
        SetTotals(r.totals[0], r.totals[1], r.totals[2], r.totals[3]);
        // The user's side bats in this innings record.
        SetInnings(r.innings, m.mi_homeId);
        MatchScreen_RefreshControls(false);
        ASSERT_EQ(g_userRole, USERROLE_BATTING);
        EXPECT_TRUE(g_declareButton->mb_visible);
        EXPECT_EQ(!g_declareButton->mb_disabled, r.button);
        MatchScreen_OpenSelectBatsman();
        EXPECT_EQ(g_selectDeclareButton->mb_visible != 0, r.select);
        g_selectWindow->Hide();
    }
    // No declaring from the Select window in a limited-overs match.
    m.mi_matchType = MATCHTYPE_ONE_DAY;
    SetInnings(0, m.mi_homeId);
    MatchScreen_OpenSelectBatsman();
    EXPECT_FALSE(g_selectDeclareButton->mb_visible);
}

// The innings buttons offer the innings that have begun.
TEST_F(MatchControlsTest, InningsButtonsByInningsBegun)
{
    CMatch& m = Watched();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        for (CInnings& in : m.m_innings)
            in.mb_started = 0;
        SetInnings(k, m.mi_homeId);
        MatchScreen_RefreshControls(false);
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(!g_inningsButtons[b]->mb_disabled, b <= k) << b;
    }
}

// A new bowler: the fielding side's keeper for this innings is disabled,
// his value read as a slot as the engine reads it, and so is every row the
// engine would refuse. The next
// batsman: everyone who has batted or is batting is disabled.
TEST_F(MatchControlsTest, SelectWindowRows)
{
    CMatch& m = Watched();
    SetInnings(1, m.mi_awayId);
    m.FieldingSide().SetKeeperPosition(1, 6);
    m.FieldingSide().SetKeeperPosition(0, 2);
    g_playState = PLAY_RUNNING;
    MatchScreen_OpenSelectBowler();
    EXPECT_EQ(g_playState, PLAY_WAITING);
    EXPECT_TRUE(g_selectWindow->mb_visible && g_selectWindow->mb_onTop);
    EXPECT_STREQ(g_selectWindow->ms_caption, "Select New Bowler");
    EXPECT_EQ(g_selectMode, SELECTMODE_BOWLER);
    EXPECT_FALSE(g_selectDeclareButton->mb_visible);
    // The keeper's row and any other the engine would refuse.
    EXPECT_NE(g_selectRowSpots[6]->mb_disabled, 0);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(g_selectRowSpots[i]->mb_disabled != 0, !m.MayChooseBowler(i)) << i;
    g_selectWindow->Hide();

    CInnings& in = m.CurrentInnings();
    for (int i = 0; i < 11; ++i)
        in.mi_battingOrder[i] = 10 - i;
    for (CBattingLine& line : in.m_batting)
        line.mi_howOut = 0;
    in.m_batting[10].mi_howOut = 2;  // position 0: out
    in.m_batting[9].mi_howOut = -1;  // position 1: batting
    in.m_batting[8].mi_howOut = -1;  // position 2: batting
    in.m_batting[3].mi_howOut = 11;  // position 7: out in some other way
    MatchScreen_OpenSelectBatsman();
    EXPECT_STREQ(g_selectWindow->ms_caption, "Select Next Batsman");
    EXPECT_EQ(g_selectMode, SELECTMODE_BATSMAN);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(g_selectRowSpots[i]->mb_disabled != 0, i <= 2 || i == 7) << i;
}

// Done without touching anything leaves every option, the speed and the
// score format as they were; each box reaches its own byte (chances above
// wickets in the window); Select All and None leave the score format.
TEST_F(MatchControlsTest, HighlightsOptionsWindow)
{
    const uint8_t pattern[9] = {0, 1, 0, 1, 1, 0, 1, 0, 1};
    std::copy(std::begin(pattern), std::end(pattern), g_highlightOptions);
    g_replaySpeed = 2;
    Game().mb_australianScores = 1;
    g_playState = PLAY_RUNNING;
    g_pauseAtOverEnd = 1;
    MatchScreen_OpenHighlightsOptions();
    EXPECT_EQ(g_playState, PLAY_WAITING);
    EXPECT_EQ(g_pauseAtOverEnd, 0);
    EXPECT_TRUE(g_highlightsOptionsWindow->mb_visible && g_highlightsOptionsWindow->mb_onTop);
    EXPECT_EQ(g_highlightTickBoxes[6]->mb_checked, pattern[HIGHLIGHT_CHANCES]);
    EXPECT_EQ(g_highlightTickBoxes[7]->mb_checked, pattern[HIGHLIGHT_WICKETS]);
    g_highlightsDoneButton->mi_state = WIDGET_CLICKED;
    Game().Tick();
    EXPECT_FALSE(g_highlightsOptionsWindow->mb_visible);
    EXPECT_TRUE(std::equal(std::begin(pattern), std::end(pattern), g_highlightOptions));
    EXPECT_EQ(g_replaySpeed, 2);
    EXPECT_EQ(Game().mb_australianScores, 1);

    // "Watch chances?" is the seventh box and sets the chances byte only.
    MatchScreen_OpenHighlightsOptions();
    g_highlightTickBoxes[6]->mb_checked = 1;
    MatchScreen_ApplyHighlightsOptions();
    EXPECT_EQ(g_highlightOptions[HIGHLIGHT_CHANCES], 1);
    EXPECT_EQ(g_highlightOptions[HIGHLIGHT_WICKETS], 1);
    MatchScreen_OpenHighlightsOptions();
    g_highlightTickBoxes[6]->mb_checked = 0;
    MatchScreen_ApplyHighlightsOptions();
    EXPECT_EQ(g_highlightOptions[HIGHLIGHT_CHANCES], 0);
    EXPECT_EQ(g_highlightOptions[HIGHLIGHT_WICKETS], 1);

    // Select None clears the nine boxes and leaves the score format; the
    // speed comes from the list, clamped.
    MatchScreen_OpenHighlightsOptions();
    MatchScreen_SelectNoHighlights();
    EXPECT_EQ(g_highlightTickBoxes[SCORE_FORMAT_BOX]->mb_checked, 1);
    g_replaySpeedList->mi_selected = 3;
    MatchScreen_ApplyHighlightsOptions();
    EXPECT_TRUE(std::all_of(std::begin(g_highlightOptions), std::end(g_highlightOptions),
                            [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(g_replaySpeed, 4);
    MatchScreen_OpenHighlightsOptions();
    MatchScreen_SelectAllHighlights();
    g_highlightTickBoxes[SCORE_FORMAT_BOX]->mb_checked = 0;
    MatchScreen_ApplyHighlightsOptions();
    EXPECT_TRUE(std::all_of(std::begin(g_highlightOptions), std::end(g_highlightOptions),
                            [](uint8_t b) { return b == 1; }));
    EXPECT_EQ(Game().mb_australianScores, 0);
}

// With the replay window open a refresh recomputes the controls but keeps
// the covered groups hidden; closing the replay shows them by the role.
TEST_F(MatchControlsTest, RefreshUnderAnOpenReplay)
{
    CMatch& m = Watched();
    m.mb_homeHuman = 1;
    m.mb_awayHuman = 0;
    SetInnings(0, m.mi_awayId); // the user fields
    g_highlightsWindow->Show(true);
    MatchScreen_RefreshControls(false);
    EXPECT_EQ(g_userRole, USERROLE_FIELDING);
    EXPECT_FALSE(g_mainButton->mb_visible);
    EXPECT_FALSE(g_bowlerButton->mb_visible);
    EXPECT_FALSE(g_infoViewList->mb_visible);
    EXPECT_FALSE(g_scorecardRowSpots[3]->mb_visible);
    m.mi_decision = DECISION_WAIT_USER;
    MatchScreen_CloseReplay();
    EXPECT_FALSE(g_highlightsWindow->mb_visible);
    EXPECT_EQ(m.mi_decision, DECISION_NONE);
    EXPECT_TRUE(g_mainButton->mb_visible);
    EXPECT_TRUE(g_bowlerButton->mb_visible);
    EXPECT_TRUE(g_tacticsNameSpots[0]->mb_visible);
    EXPECT_FALSE(g_lockAggressionBoxes[0]->mb_visible);
    EXPECT_TRUE(g_inningsButtons[3]->mb_visible); // a two-innings match
}

// The row spots follow the top view; the player panel's tabs by kind.
TEST_F(MatchControlsTest, RowSpotsAndPlayerPanelTabs)
{
    MatchScreen_EnableRowSpots();
    g_bowlingRowSpots[4]->mi_state = WIDGET_HOVER;
    MatchScreen_DisableRowSpots();
    EXPECT_TRUE(g_bowlingRowSpots[4]->mb_disabled);
    EXPECT_EQ(g_bowlingRowSpots[4]->mi_state, WIDGET_NORMAL);
    EXPECT_TRUE(g_scorecardRowSpots[10]->mb_disabled);

    g_playerPanelKind = 502;
    PlayerPanel_LayoutStatsTab(3);
    EXPECT_TRUE(g_playerPanelScrollBars[0]->mb_visible);
    EXPECT_EQ(g_playerPanelScrollBars[0]->mb_horizontal, 0);
    EXPECT_EQ(g_playerPanelScrollBars[0]->mi_x, 780);
    EXPECT_FALSE(g_statsChoiceList->mb_visible);
    g_playerPanelKind = 505;
    PlayerPanel_LayoutStatsTab(2);
    EXPECT_FALSE(g_playerPanelEditButtons[1]->mb_visible);
    PlayerPanel_LayoutStatsTab(1);
    EXPECT_TRUE(g_playerPanelEditButtons[1]->mb_visible);
    g_playerPanelKind = 700;
    g_playerPanelArrowButtons[0]->mb_visible = 0;
    PlayerPanel_LayoutStatsTab(1);
    EXPECT_FALSE(g_playerPanelArrowButtons[0]->mb_visible);
    g_playerPanelKind = 0;
}

} // namespace matchcontrolstest
