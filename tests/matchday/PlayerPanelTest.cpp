// Opening the player detail panel on the match screen: play stops, the
// window comes up modal, and its tabs, lists, scroll bars and buttons are
// laid out for a batsman, for a bowler of the fielding user side and for a
// bowler seen while the user's side bats. Each layout is checked after the
// others, so nothing one opening moved or hid leaks into the next.
#include "tests/matchday/MatchDayFixture.h"

#include "screens/matchday/MatchControls.h"
#include "screens/matchday/PlayerPanel.h"

#include <string>

namespace playerpaneltest {

namespace {

struct CRect {
    int x, y, w, h;
};

CRect RectOf(const CWidget& w) { return {w.mi_x, w.mi_y, w.mi_width, w.mi_height}; }

bool operator==(const CRect& a, const CRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

std::ostream& operator<<(std::ostream& os, const CRect& r)
{
    return os << "(" << r.x << ", " << r.y << ", " << r.w << " x " << r.h << ")";
}

} // namespace

class PlayerPanelTest : public MatchDayScreenTest {
protected:
    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        EnterMatchScreen();
        ASSERT_NE(g_playerPanel, nullptr);
        ASSERT_NE(g_bowlerButton, nullptr);
    }

    // Play running with a pause asked for, then the panel opened.
    void OpenWhileRunning(int32_t panelKind, int32_t layout)
    {
        g_playState = PLAY_RUNNING;
        g_pauseAtOverEnd = 1;
        g_mainButton->SetCaption("Pause");
        g_playerPanelKind = panelKind;
        PlayerPanel_Open(layout);
    }

    void ExpectStoppedAndModal()
    {
        EXPECT_EQ(g_playState, PLAY_WAITING);
        EXPECT_EQ(g_pauseAtOverEnd, 0);
        EXPECT_STREQ(g_mainButton->ms_caption, WaitingCaption(MatchSettings().mi_bowlMode));
        EXPECT_EQ(g_playerPanel->mb_visible, 1);
        EXPECT_EQ(g_playerPanel->mb_onTop, 1);
    }

    static bool Shown(const CWidget* w) { return w && w->mb_visible; }

    // The visible flags of the tabs 1 to 4, as "1..4" digits or "-".
    static std::string ShownTabs()
    {
        std::string s;
        for (int i = 0; i < 4; ++i)
            s += Shown(g_playerPanelTabs[i]) ? static_cast<char>('1' + i) : '-';
        return s;
    }

    void ExpectCaptions(const char* tab2, const char* tab3)
    {
        EXPECT_STREQ(g_playerPanelTabs[0]->ms_caption, "Tactics");
        EXPECT_STREQ(g_playerPanelTabs[1]->ms_caption, tab2);
        EXPECT_STREQ(g_playerPanelTabs[2]->ms_caption, tab3);
        EXPECT_STREQ(g_playerPanelTabs[3]->ms_caption, "Statistics and Skills");
    }

    void ExpectBowlerControls(bool shown)
    {
        for (CScrollBar* bar : g_playerPanelScrollBars)
            EXPECT_EQ(Shown(bar), shown);
        for (CButton* b : g_playerPanelArrowButtons)
            EXPECT_EQ(Shown(b), shown);
        for (CButton* b : g_playerPanelEditButtons)
            EXPECT_EQ(Shown(b), shown);
    }

    void ExpectBatsmanLayout()
    {
        SCOPED_TRACE("batsman");
        ExpectStoppedAndModal();
        EXPECT_EQ(ShownTabs(), "-2-4");
        EXPECT_EQ(RectOf(*g_playerPanelTabs[1]), (CRect{8, 20, 400, 33}));
        EXPECT_EQ(RectOf(*g_playerPanelTabs[3]), (CRect{409, 20, 400, 33}));
        EXPECT_EQ(g_playerPanelTab, 2);
        EXPECT_EQ(g_playerPanelSubview, 1);
        ExpectCaptions("Innings Statistics", "This Innings: Ball by Ball");
        // The opener shows the statistics list, and the Innings Statistics
        // tab it opens on hides it again with the first scroll bar.
        EXPECT_FALSE(Shown(g_statsChoiceList));
        ExpectBowlerControls(false);
        EXPECT_TRUE(Shown(g_playerPanelCloseButton));
    }

    void ExpectFieldingBowlerLayout()
    {
        SCOPED_TRACE("bowler of the fielding user side");
        ExpectStoppedAndModal();
        EXPECT_EQ(ShownTabs(), "1--4");
        EXPECT_EQ(RectOf(*g_playerPanelTabs[0]), (CRect{8, 20, 400, 33}));
        EXPECT_EQ(RectOf(*g_playerPanelTabs[3]), (CRect{409, 20, 400, 33}));
        EXPECT_EQ(g_playerPanelTab, 1);
        ExpectCaptions("Performance Statistics", "Over by Over Analysis");
        EXPECT_FALSE(Shown(g_statsChoiceList));
        // The plan tab: both scroll bars, the arrows and the Edit buttons;
        // the first bar back across the panel whatever a batsman's ball by
        // ball page made of it.
        ExpectBowlerControls(true);
        const CScrollBar& bar = *g_playerPanelScrollBars[0];
        EXPECT_EQ(RectOf(bar), (CRect{7, 351, 760, 30}));
        EXPECT_EQ(bar.mb_horizontal, 1);
        EXPECT_EQ(bar.mi_value, 0);
        EXPECT_TRUE(Shown(g_playerPanelCloseButton));
    }

    void ExpectBattingSideBowlerLayout()
    {
        SCOPED_TRACE("bowler while the user's side bats");
        ExpectStoppedAndModal();
        EXPECT_EQ(ShownTabs(), "---4");
        EXPECT_EQ(RectOf(*g_playerPanelTabs[3]), (CRect{8, 20, 800, 33}));
        EXPECT_EQ(g_playerPanelTab, 4);
        ExpectCaptions("Performance Statistics", "Over by Over Analysis");
        EXPECT_FALSE(Shown(g_statsChoiceList));
        // The statistics page has no plans to step through.
        ExpectBowlerControls(false);
        EXPECT_TRUE(Shown(g_playerPanelCloseButton));
    }
};

// The three layouts one after another, each from the state the one before
// left, as a user clicking round the screen would meet them.
TEST_F(PlayerPanelTest, LayoutsForBatsmanAndBowlersInAnyOrder)
{
    // Before any opening the window is hidden and not modal.
    EXPECT_EQ(g_playerPanel->mb_visible, 0);
    EXPECT_EQ(g_playerPanel->mb_onTop, 0);

    g_bowlerButton->mb_visible = 0;
    OpenWhileRunning(PANEL_OTHER_BATSMAN, PLAYERPANEL_BATSMAN);
    ExpectBatsmanLayout();
    // A batsman's ball by ball page turns the first scroll bar upright.
    PlayerPanel_LayoutStatsTab(3);
    EXPECT_EQ(g_playerPanelScrollBars[0]->mb_horizontal, 0);
    g_playerPanelScrollBars[0]->mi_value = 9;
    g_playerPanel->Hide();

    g_bowlerButton->mb_visible = 1;
    OpenWhileRunning(PANEL_BOWLER1, PLAYERPANEL_BOWLER);
    ExpectFieldingBowlerLayout();
    g_playerPanel->Hide();

    g_bowlerButton->mb_visible = 0;
    OpenWhileRunning(PANEL_OTHER_BOWLER, PLAYERPANEL_BOWLER);
    ExpectBattingSideBowlerLayout();
    g_playerPanel->Hide();

    OpenWhileRunning(PANEL_BATSMAN1, PLAYERPANEL_BATSMAN);
    ExpectBatsmanLayout();
    g_playerPanel->Hide();

    g_bowlerButton->mb_visible = 1;
    OpenWhileRunning(PANEL_BOWLER2, PLAYERPANEL_BOWLER);
    ExpectFieldingBowlerLayout();
}

// Any layout value other than the bowler's lays the panel out for a batsman;
// which of the two layouts shows depends on the Bowler button's visibility,
// not on whether it can be clicked.
TEST_F(PlayerPanelTest, OtherLayoutValuesAndADisabledBowlerButton)
{
    g_bowlerButton->mb_visible = 1;
    for (int32_t layout : {0, -1, 5100, 5103}) {
        SCOPED_TRACE(layout);
        OpenWhileRunning(PANEL_BATSMAN2, layout);
        ExpectBatsmanLayout();
        g_playerPanel->Hide();
    }
    g_bowlerButton->Disable();
    OpenWhileRunning(PANEL_BOWLER1, PLAYERPANEL_BOWLER);
    ExpectFieldingBowlerLayout();
}

// Without the screen's widgets (the screen has been left) opening only
// stops play.
using PlayerPanelNoScreenTest = MatchDayWorldTest;

TEST_F(PlayerPanelNoScreenTest, OpeningOnlyStopsPlay)
{
    ASSERT_EQ(g_playerPanel, nullptr);
    g_playState = PLAY_RUNNING;
    g_pauseAtOverEnd = 1;
    PlayerPanel_Open(PLAYERPANEL_BOWLER);
    PlayerPanel_Open(PLAYERPANEL_BATSMAN);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    EXPECT_EQ(g_pauseAtOverEnd, 0);
}

} // namespace playerpaneltest
