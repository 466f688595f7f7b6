// The left panel of the match screen offers the user's side and nothing of
// a side the computer plays: after Autoplay through a day in which the
// batting side changed (the user's club alone, and both sides human), after
// a declaration, and with the widgets of the other side's controls left up
// and clicked.
#include "tests/common/DrawLogQueries.h"
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"

#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchEnd.h"
#include "screens/matchday/MatchText.h"
#include "screens/matchday/PlayerPanel.h"
#include "screens/matchday/SelectWindow.h"
#include "shell/platform/DrawLog.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace usersidecontrolstest {

namespace {

constexpr int ARROW_ROWS[4] = {208, 248, 412, 452};

// What any control of the panel could change in the match: every player's
// aggression and plans on both sides, the bowlers, the batting order, the
// new ball, the innings, and the world's plan lists.
struct CTactics {
    std::vector<float> homeAggression, awayAggression;
    std::vector<int> homePlans, awayPlans;
    std::vector<int> match;

    static void Side(const CMatchSide& side, std::vector<float>& aggression, std::vector<int>& plans)
    {
        for (const CMatchPlayer& p : side.m_players) {
            aggression.insert(aggression.end(), std::begin(p.mf_aggression), std::end(p.mf_aggression));
            for (int k = 0; k < SIDE_PLAYERS; ++k)
                plans.push_back(p.GetPlanAgainst(k));
        }
    }
    static CTactics Of(const CMatch& m)
    {
        CTactics t;
        Side(m.m_home, t.homeAggression, t.homePlans);
        Side(m.m_away, t.awayAggression, t.awayPlans);
        const CInnings& in = m.CurrentInnings();
        t.match = {m.mi_bowler1,      m.mi_bowler2,      m.mi_currentBowler, m.CurrentInningsSlot(),
                   in.mi_state,       m.mb_offerNewBall, m.mb_newBallTaken,  in.m_currentOver.mi_bowler,
                   static_cast<int>(g_PaceBowlingPlans.size()), static_cast<int>(g_SpinBowlingPlans.size())};
        t.match.insert(t.match.end(), std::begin(in.mi_battingOrder), std::end(in.mi_battingOrder));
        return t;
    }
};

} // namespace

class UserSideControlsTest : public MatchDayScreenTest {
protected:
    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        CareerMatchDay(DAYSTEP_MATCH_SCREEN);
        std::fill(std::begin(g_highlightOptions), std::end(g_highlightOptions), uint8_t{0});
    }
    void TearDown() override
    {
        g_widgetDrawLog = nullptr;
        MatchDayScreenTest::TearDown();
    }

    // The first innings played by the computer for both sides up to its
    // ninth wicket, so that the day the user hands to his assistant ends
    // it; the user's flags as they were.
    void UpToTheLastWicket()
    {
        CMatch& m = Watched();
        const uint8_t home = m.mb_homeHuman;
        const uint8_t away = m.mb_awayHuman;
        m.mb_homeHuman = m.mb_awayHuman = 0;
        // Nine down with a good part of the day still to play, so that the
        // last pair's wicket falls on the day Autoplay plays.
        RunSlices(m,
                  [&] {
                      return m.CurrentInningsSlot() > 0 ||
                             (m.CurrentInnings().CountWickets() >= 9 && m.mi_oversLeftToday >= 40);
                  },
                  20000);
        m.mb_homeHuman = home;
        m.mb_awayHuman = away;
        m.mi_decision = DECISION_NONE;
        ASSERT_EQ(m.CurrentInningsSlot(), 0);
        // In play (between balls or waiting for the next), not stopped.
        ASSERT_TRUE(m.mi_status == MATCHSTATUS_PLAY || m.mi_status == MATCHSTATUS_WAIT) << m.mi_status;
    }

    // Autoplay and Yes, as the user clicks them.
    void Autoplay()
    {
        ClickWidget(g_autoplayButton);
        ASSERT_TRUE(g_autoplayWindow->mb_visible);
        ClickWidget(g_autoplayYesButton, g_autoplayWindow);
    }

    // The names the panel draws at the tops of its two blocks.
    std::vector<std::string> PanelNames()
    {
        std::vector<CWidgetDrawCall> log;
        g_widgetDrawLog = &log;
        MatchScreen_DrawTacticsPanel();
        g_widgetDrawLog = nullptr;
        return {drawlog::TextStringAt(log, 10, 128), drawlog::TextStringAt(log, 10, 332)};
    }

    // The names the panel should draw for a role (as the match screens name
    // players of the match): the two batsmen at the crease for the batting
    // role, the two bowlers in use for the fielding role.
    std::vector<std::string> NamesFor(int32_t role)
    {
        const CMatch& m = Watched();
        const CInnings& in = m.CurrentInnings();
        std::vector<std::string> names;
        if (role == USERROLE_BATTING) {
            for (int position : {m.mi_batsmanA, m.mi_batsmanB})
                names.push_back(MatchPlayerName(m, in.LineAtPosition(position).mi_player));
        } else {
            for (int slot : {m.mi_bowler1, m.mi_bowler2})
                names.push_back(MatchPlayerName(m, in.m_bowling[slot].mi_player));
        }
        return names;
    }

    // Every player's aggression at 50 and plans at the first of his list,
    // so that any ">" has room to step.
    void MiddleTactics()
    {
        for (CMatchSide* side : {&Watched().m_home, &Watched().m_away})
            for (CMatchPlayer& p : side->m_players) {
                std::fill(std::begin(p.mf_aggression), std::end(p.mf_aggression), 50.0f);
                for (int k = 0; k < SIDE_PLAYERS; ++k)
                    p.SetPlanAgainst(k, 0);
            }
    }
    // Every ">" of the panel clicked once.
    void ClickEveryUpArrow()
    {
        for (int y : ARROW_ROWS)
            Click(165, y + 10);
    }
};

// Autoplay through the end of the first innings, with one club human (the
// side batting first, and the side fielding first) and with both human. The
// panel shows the user's side in the new innings (both human: the fielding
// side's, as the fielding role always has it), its arrows act on that side,
// and the other side's aggression and plans do not move. A picture of each
// is saved.
struct CAutoplayCase {
    const char* what;
    uint8_t homeHuman, awayHuman;
    const char* shot;
    friend void PrintTo(const CAutoplayCase& c, std::ostream* os) { *os << c.what; }
};

class AutoplayInningsChangeTest : public UserSideControlsTest, public ::testing::WithParamInterface<CAutoplayCase> {};

TEST_P(AutoplayInningsChangeTest, OffersOnlyTheUsersSide)
{
    const CAutoplayCase& c = GetParam();
    CMatch& m = Watched();
    // Autoplay gives the match its user flags back from the clubs.
    FindTeam(m.mi_homeId)->mb_humanManaged = c.homeHuman;
    FindTeam(m.mi_awayId)->mb_humanManaged = c.awayHuman;
    m.mb_homeHuman = c.homeHuman;
    m.mb_awayHuman = c.awayHuman;
    const bool bothHuman = c.homeHuman && c.awayHuman;
    ASSERT_NO_FATAL_FAILURE(UpToTheLastWicket());
    EnterMatchScreen();
    ASSERT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
    const int firstBatting = m.CurrentInnings().mi_battingSide;
    const bool userBattedFirst = m.SideIsHuman(firstBatting);
    EXPECT_EQ(g_userRole, bothHuman || !userBattedFirst ? USERROLE_FIELDING : USERROLE_BATTING);

    ASSERT_NO_FATAL_FAILURE(Autoplay());
    ASSERT_TRUE(m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m.mi_status == MATCHSTATUS_FINISHED) << m.mi_status;
    ASSERT_GE(m.CurrentInningsSlot(), 1) << "the first innings did not end during the autoplayed day";
    EXPECT_EQ(m.mb_homeHuman, c.homeHuman);
    EXPECT_EQ(m.mb_awayHuman, c.awayHuman);

    // The role and the panel are the user's side's in the innings now in
    // play (the second, or a later one when the day ran on).
    const bool userBatsNow = m.SideIsHuman(m.CurrentInnings().mi_battingSide);
    const int32_t role = bothHuman || !userBatsNow ? USERROLE_FIELDING : USERROLE_BATTING;
    EXPECT_EQ(g_userRole, role);
    EXPECT_EQ(PanelNames(), NamesFor(role));
    const bool fielding = role == USERROLE_FIELDING;
    EXPECT_EQ(g_bowlerButton->mb_visible != 0, fielding);
    EXPECT_TRUE(g_bowlerButton->mb_disabled); // it waits with the match for Continue
    EXPECT_EQ(g_tacticsNameSpots[0]->mb_visible != 0, fielding);
    EXPECT_EQ(g_lockAggressionBoxes[0]->mb_visible != 0, !fielding);
    Game().Render();
    EXPECT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath(c.shot)));

    // The arrows move the offered side's aggression (batting) or plans
    // (fielding), and nothing of the other side.
    const bool homeOffered = (fielding ? m.CurrentInnings().mi_fieldingSide : m.CurrentInnings().mi_battingSide) ==
                             m.mi_homeId;
    MiddleTactics();
    const CTactics before = CTactics::Of(m);
    ClickEveryUpArrow();
    const CTactics after = CTactics::Of(m);
    EXPECT_EQ(homeOffered ? after.awayAggression : after.homeAggression,
              homeOffered ? before.awayAggression : before.homeAggression);
    EXPECT_EQ(homeOffered ? after.awayPlans : after.homePlans, homeOffered ? before.awayPlans : before.homePlans);
    EXPECT_EQ(after.match, before.match);
    if (fielding)
        EXPECT_NE(homeOffered ? after.homePlans : after.awayPlans, homeOffered ? before.homePlans : before.awayPlans);
    else
        EXPECT_NE(homeOffered ? after.homeAggression : after.awayAggression,
                  homeOffered ? before.homeAggression : before.awayAggression);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, AutoplayInningsChangeTest,
    ::testing::Values(CAutoplayCase{"HomeClubAlone", 1, 0, "matchday_panel_after_autoplay_innings_change"},
                      CAutoplayCase{"AwayClubAlone", 0, 1, "matchday_panel_after_autoplay_innings_change_batting"},
                      CAutoplayCase{"BothSidesHuman", 1, 1,
                                    "matchday_panel_after_autoplay_innings_change_both_human"}),
    [](const ::testing::TestParamInfo<CAutoplayCase>& info) { return std::string(info.param.what); });

// The user declares his club's first innings: the next innings has begun
// and the panel at once shows his bowlers, with Bowler waiting for Continue.
TEST_F(UserSideControlsTest, ADeclarationBringsTheUsersFieldingSide)
{
    CMatch& m = Watched();
    m.mi_matchType = MATCHTYPE_MULTI_DAY;
    const bool homeBats = m.CurrentInnings().mi_battingSide == m.mi_homeId;
    m.mb_homeHuman = homeBats ? 1 : 0;
    m.mb_awayHuman = homeBats ? 0 : 1;
    EnterMatchScreen();
    MatchScreen_RefreshControls(true);
    ASSERT_EQ(g_userRole, USERROLE_BATTING);
    ASSERT_EQ(PanelNames(), NamesFor(USERROLE_BATTING));

    ClickWidget(g_declareButton);
    ASSERT_TRUE(g_declareWindow->mb_visible);
    ClickWidget(g_declareYesButton, g_declareWindow);
    ASSERT_EQ(m.CurrentInningsSlot(), 1);
    EXPECT_EQ(g_userRole, USERROLE_FIELDING);
    EXPECT_EQ(PanelNames(), NamesFor(USERROLE_FIELDING));
    EXPECT_TRUE(g_bowlerButton->mb_visible);
    EXPECT_TRUE(g_bowlerButton->mb_disabled);
    EXPECT_FALSE(g_declareButton->mb_visible);
    EXPECT_FALSE(g_lockAggressionBoxes[0]->mb_visible);
}

// The controls of the side the computer plays, left up and enabled as a
// stale layout would leave them and clicked, change nothing: the arrows,
// the plan names, Bowler, Take new ball and Declare, the Select window's
// rows, and the player panel's plan arrows and Edit buttons.
TEST_F(UserSideControlsTest, NoControlOfAComputerSideActs)
{
    CMatch& m = Watched();
    m.mi_matchType = MATCHTYPE_MULTI_DAY;
    EnterMatchScreen();
    m.mi_batsmanA = 0;
    m.mi_batsmanB = 1;
    m.mi_bowler1 = 9;
    m.mi_bowler2 = 10;
    m.mb_offerNewBall = 1;
    auto forceUp = [](CWidget* w) {
        w->mb_visible = 1;
        w->mb_disabled = 0;
    };
    struct Case {
        const char* what;
        bool userBats;               // the user's side bats; the computer fields
        int32_t staleRole;           // the layout left up: the computer's side
        std::function<void()> click; // what the user clicks
    };
    const Case cases[] = {
        {"a batting arrow over the computer's batsmen", false, USERROLE_BATTING, [&] { Click(165, 218); }},
        {"a fielding arrow over the computer's bowlers", true, USERROLE_FIELDING, [&] { Click(165, 422); }},
        {"a plan name of the computer's bowler", true, USERROLE_FIELDING,
         [&] {
             forceUp(g_tacticsNameSpots[1]);
             ClickWidget(g_tacticsNameSpots[1]);
         }},
        {"Bowler for the computer's side", true, USERROLE_FIELDING,
         [&] {
             forceUp(g_bowlerButton);
             ClickWidget(g_bowlerButton);
         }},
        {"Take new ball for the computer's side", true, USERROLE_FIELDING,
         [&] {
             forceUp(g_newBallButton);
             ClickWidget(g_newBallButton);
         }},
        {"Declare for the computer's innings", false, USERROLE_BATTING,
         [&] {
             forceUp(g_declareButton);
             ClickWidget(g_declareButton);
             if (g_declareWindow->mb_visible)
                 ClickWidget(g_declareYesButton, g_declareWindow);
         }},
        {"a Select row for the computer's next over", true, USERROLE_FIELDING,
         [&] {
             // A row the engine would take: neither the keeper nor a bowler in use.
             const int keeper = m.FieldingSide().GetKeeperPosition(m.CurrentInningsSlot());
             int row = 0;
             while (row == keeper || row == m.mi_bowler1 || row == m.mi_bowler2)
                 ++row;
             MatchScreen_OpenSelectBowler();
             ClickWidget(g_selectRowSpots[row], g_selectWindow);
             g_selectWindow->Hide();
         }},
        {"the player panel's plan arrows and Edit on the computer's bowler", true, USERROLE_FIELDING,
         [&] {
             forceUp(g_bowlerButton); // the panel then opens on its Tactics tab
             ClickWidget(g_tacticsPlayerSpots[0]);
             ASSERT_TRUE(g_playerPanel->mb_visible);
             ASSERT_TRUE(g_playerPanelArrowButtons[1]->mb_visible);
             for (CButton* b : g_playerPanelArrowButtons)
                 ClickWidget(b, g_playerPanel);
             ClickWidget(g_playerPanelEditButtons[0], g_playerPanel);
             ClickWidget(g_playerPanelCloseButton, g_playerPanel);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool homeBats = m.CurrentInnings().mi_battingSide == m.mi_homeId;
        m.mb_homeHuman = homeBats == c.userBats ? 1 : 0;
        m.mb_awayHuman = homeBats == c.userBats ? 0 : 1;
        MatchScreen_RefreshControls(true);
        ASSERT_NE(g_userRole, c.staleRole);
        // The other role's layout: its role control in the place Bowler and
        // Declare share.
        g_userRole = c.staleRole;
        g_declareButton->mb_visible = c.staleRole == USERROLE_BATTING ? 1 : 0;
        g_bowlerButton->mb_visible = c.staleRole == USERROLE_FIELDING ? 1 : 0;
        for (CButton* b : g_tacticsArrowButtons)
            forceUp(b);
        for (CHotSpot* s : g_tacticsPlayerSpots)
            forceUp(s);
        const CTactics before = CTactics::Of(m);
        c.click();
        const CTactics after = CTactics::Of(m);
        EXPECT_EQ(after.homeAggression, before.homeAggression);
        EXPECT_EQ(after.awayAggression, before.awayAggression);
        EXPECT_EQ(after.homePlans, before.homePlans);
        EXPECT_EQ(after.awayPlans, before.awayPlans);
        EXPECT_EQ(after.match, before.match);
        EXPECT_FALSE(g_planEditorWindow->mb_visible);
        EXPECT_FALSE(g_declareWindow->mb_visible);
        EXPECT_FALSE(g_selectWindow->mb_visible);
    }
}

// The computer plays both sides (a match whose user has gone): no role,
// nothing drawn in the panel, none of its controls shown.
TEST_F(UserSideControlsTest, NoUserSideNoPanel)
{
    CMatch& m = Watched();
    EnterMatchScreen();
    m.mb_homeHuman = m.mb_awayHuman = 0;
    MatchScreen_RefreshControls(true);
    EXPECT_EQ(g_userRole, USERROLE_NONE);
    EXPECT_EQ(PanelNames(), (std::vector<std::string>{"<none>", "<none>"}));
    for (const CWidget* w : std::initializer_list<const CWidget*>{
             g_tacticsArrowButtons[0], g_tacticsArrowButtons[7], g_tacticsPlayerSpots[0], g_tacticsNameSpots[0],
             g_lockAggressionBoxes[0], g_bowlerButton, g_declareButton, g_newBallButton})
        EXPECT_FALSE(w->mb_visible);
    // The replay closed, nothing of a role comes back.
    MatchScreen_CloseReplay();
    EXPECT_FALSE(g_tacticsArrowButtons[0]->mb_visible);
    EXPECT_TRUE(g_mainButton->mb_visible);
}

} // namespace usersidecontrolstest
