// The match screen's step on the fixture's match day: the engine's notices
// on the watched match become popups once each, the milestone counters catch
// up, the watched match plays a ball per step (two slices at a day's start)
// and every other match without a user side gets exactly one slice.
#include "tests/matchday/FlowWidgets.h"
#include "tests/matchday/MatchDayShots.h"

#include "engine/Match.h"
#include "shell/platform/Headless.h"

#include <SDL.h>

#include <functional>
#include <utility>
#include <string>

namespace matchflowtest {

namespace {

// Holds the watched match still: a step then reads its notices without the
// engine playing on (the answer-pending decision stops the slice).
void HoldStill(CMatch& m)
{
    m.mi_decision = DECISION_WAIT_USER;
}

// Marks the first n batsmen of an innings out.
void TakeWickets(CInnings& innings, int n)
{
    for (int i = 0; i < n; ++i)
        innings.LineAtPosition(i).mi_howOut = DISMISSAL_BOWLED;
}

} // namespace

TEST_F(MatchFlowWidgetsTest, EachNoticeGivesItsPopupOnceAndIsConsumed)
{
    struct Case {
        const char* name;
        std::function<void(CMatch&)> raise;
        int32_t code;
        int32_t value1;
        int32_t value2;
    };
    const Case cases[] = {
        {"lunch", [](CMatch& m) { m.mb_lunchNotice = 1; }, POPUP_LUNCH, 0, 0},
        {"tea", [](CMatch& m) { m.mb_teaNotice = 1; }, POPUP_TEA, 0, 0},
        {"close", [](CMatch& m) { m.mb_closeNotice = 1; }, POPUP_CLOSE_OF_PLAY, 0, 0},
        {"follow-on enforced", [](CMatch& m) { m.mb_followOnAgainstUser = 1; }, POPUP_FOLLOW_ON, 0, 0},
        {"declared", [](CMatch& m) { m.mb_declaredNotice = 1; }, POPUP_DECLARED, 0, 0},
        {"restriction", [](CMatch& m) { m.mb_planBreaksRestrictions = 1; }, POPUP_FIELDING_RESTRICTIONS, 0, 0},
        {"new ball taken", [](CMatch& m) { m.mb_newBallTaken = 1; }, POPUP_NEW_BALL_TAKEN, 0, 0},
        {"new ball offered", [](CMatch& m) { m.mb_offerNewBall = 1; }, POPUP_NEW_BALL_DUE, 0, 0},
        {"rain off", [](CMatch& m) { m.mi_noticeCode = 6081; }, POPUP_RAIN_OFF, 0, 0},
        {"rain inspection", [](CMatch& m) { m.mi_noticeCode = 6082; }, POPUP_RAIN_INSPECTION, 0, 0},
        {"rain back on", [](CMatch& m) { m.mi_noticeCode = 6083; }, POPUP_RAIN_BACK_ON, 0, 0},
        {"light off", [](CMatch& m) { m.mi_noticeCode = 6084; }, POPUP_LIGHT_OFF, 0, 0},
        {"light inspection", [](CMatch& m) { m.mi_noticeCode = 6085; }, POPUP_LIGHT_INSPECTION, 0, 0},
        {"light back on", [](CMatch& m) { m.mi_noticeCode = 6086; }, POPUP_LIGHT_BACK_ON, 0, 0},
        {"wicket", [](CMatch& m) { m.mb_wicketNotice = 1; m.mi_dismissedPosition = 4; }, POPUP_FALL_OF_WICKET, 0,
         4},
        // The bowler decisions: first and second bowler, tired and over quota.
        {"bowler 1 tired", [](CMatch& m) { m.mi_decision = DECISION_TIRED_BOWLER; }, POPUP_BOWLER_CHANGE, 3, 2},
        {"bowler 2 tired", [](CMatch& m) { m.mi_decision = DECISION_TIRED_BOWLER_2; }, POPUP_BOWLER_CHANGE, 7, 2},
        {"bowler 1 quota", [](CMatch& m) { m.mi_decision = DECISION_CHOOSE_BOWLER; }, POPUP_BOWLER_CHANGE, 3, 1},
        {"bowler 2 quota", [](CMatch& m) { m.mi_decision = DECISION_CHOOSE_BOWLER_2; }, POPUP_BOWLER_CHANGE, 7, 1},
    };
    g_firstFlowSkipped = 1;
    g_rainMinutesLost = 48;
    g_rainOversLost = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMatch& m = Watched();
        g_popupEvents.clear();
        g_shownPopupEvent = -1;
        g_selectBowlerAfterPopups = 0;
        m_newBall.mb_visible = 0;
        // A finished match whose end was already announced plays no slice,
        // so a bowler decision reaches the flow as the engine left it.
        m.mi_status = MATCHSTATUS_FINISHED;
        g_matchOverShown = 1;
        m.mi_decision = DECISION_NONE;
        m.mi_bowler1 = 3;
        m.mi_bowler2 = 7;
        c.raise(m);
        MatchScreen_UpdateMatchFlow();
        ASSERT_EQ(g_popupEvents.size(), 1u);
        EXPECT_EQ(g_popupEvents[0].mi_code, c.code);
        EXPECT_EQ(g_popupEvents[0].mi_value1, c.value1);
        EXPECT_EQ(g_popupEvents[0].mi_value2, c.value2);
        EXPECT_EQ(g_popupEvents[0].mi_value3, 0);
        EXPECT_EQ(m.mi_decision, DECISION_WAIT_USER);
        EXPECT_EQ(g_selectBowlerAfterPopups, c.code == POPUP_BOWLER_CHANGE ? 1 : 0);
        // Every notice is consumed; only the new-ball offer stays on the match
        // while its button is up.
        EXPECT_EQ(m.mb_lunchNotice + m.mb_teaNotice + m.mb_closeNotice + m.mb_followOnAgainstUser +
                      m.mb_declaredNotice + m.mb_planBreaksRestrictions + m.mb_newBallTaken + m.mb_wicketNotice,
                  0);
        EXPECT_EQ(m.mi_noticeCode, 0);
        if (c.code == POPUP_NEW_BALL_DUE) {
            EXPECT_EQ(m.mb_offerNewBall, 1);
            EXPECT_EQ(m_newBall.mb_visible, 1);
        }
        if (c.code == POPUP_RAIN_BACK_ON || c.code == POPUP_LIGHT_BACK_ON) {
            EXPECT_EQ(g_delayMinutes, 48);
            EXPECT_EQ(g_delayOversLost, 3);
        }
        MatchScreen_UpdateMatchFlow();
        EXPECT_EQ(g_popupEvents.size(), 1u) << "announced twice";
        m.mb_offerNewBall = 0;
    }
}

TEST_F(MatchFlowWidgetsTest, MatchCompletedOncePerFinishAndHalfTimeOnlyInLimitedOvers)
{
    g_firstFlowSkipped = 1;
    CMatch& m = Watched();
    HoldStill(m);
    m.mi_status = MATCHSTATUS_FINISHED;
    g_halfTimeShown = 1;
    MatchScreen_UpdateMatchFlow();
    MatchScreen_UpdateMatchFlow();
    EXPECT_EQ(QueuedCodes(), std::vector<int32_t>{POPUP_MATCH_COMPLETED});
    EXPECT_EQ(g_halfTimeShown, 0);
    // The status leaves the finish and comes back: announced again.
    m.mi_status = MATCHSTATUS_CLOSE_OF_PLAY;
    MatchScreen_UpdateMatchFlow();
    EXPECT_EQ(g_matchOverShown, 0);
    m.mi_status = MATCHSTATUS_FINISHED;
    MatchScreen_UpdateMatchFlow();
    EXPECT_EQ(QueuedCodes(), (std::vector<int32_t>{POPUP_MATCH_COMPLETED, POPUP_MATCH_COMPLETED}));

    // The innings break of a two-innings match has no popup; of a one-day
    // match one Half Time Break.
    g_popupEvents.clear();
    m.mi_status = MATCHSTATUS_INNINGS_BREAK;
    ASSERT_TRUE(m.IsMultiDay());
    MatchScreen_UpdateMatchFlow();
    EXPECT_TRUE(g_popupEvents.empty());
    for (int type : {MATCHTYPE_ODI, MATCHTYPE_ONE_DAY, MATCHTYPE_6, MATCHTYPE_7, MATCHTYPE_20_OVERS}) {
        SCOPED_TRACE(type);
        g_popupEvents.clear();
        g_halfTimeShown = 0;
        m.mi_matchType = type;
        MatchScreen_UpdateMatchFlow();
        MatchScreen_UpdateMatchFlow();
        EXPECT_EQ(QueuedCodes(), std::vector<int32_t>{POPUP_HALF_TIME});
        EXPECT_EQ(g_halfTimeShown, 1);
    }
}

TEST_F(MatchFlowWidgetsTest, AWicketThatEndedAnInningsIsReportedInTheInningsItFellIn)
{
    struct Case {
        int current;
        bool followOn;
        int wicketsNow;
        int expected;
    };
    // Under the follow-on the innings records are played 0, 1, 3, 2. A
    // notice in the first innings with no wicket counted has no innings
    // before it: it stays in innings 0 rather than naming innings -1.
    const Case cases[] = {
        {0, false, 1, 0}, {0, false, 0, 0}, {1, false, 0, 0}, {1, false, 2, 1}, {2, false, 0, 1}, {3, false, 0, 2},
        {3, true, 0, 1},  {2, true, 0, 3},  {2, true, 4, 2},  {3, true, 1, 3},
    };
    g_firstFlowSkipped = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + (c.followOn ? " follow-on" : "") + " wickets " +
                     std::to_string(c.wicketsNow));
        CMatch& m = Watched();
        g_popupEvents.clear();
        HoldStill(m);
        for (CInnings& innings : m.m_innings)
            for (CBattingLine& line : innings.m_batting)
                line.mi_howOut = DISMISSAL_DID_NOT_BAT;
        m.mi_currentInnings = c.current;
        m.mi_followOnState = c.followOn ? FOLLOW_ON_ENFORCED : 0;
        TakeWickets(m.m_innings[c.current], c.wicketsNow);
        m.mb_wicketNotice = 1;
        m.mi_dismissedPosition = 6;
        MatchScreen_UpdateMatchFlow();
        ASSERT_EQ(g_popupEvents.size(), 1u);
        EXPECT_EQ(g_popupEvents[0].mi_value1, c.expected);
        EXPECT_EQ(g_popupEvents[0].mi_value2, 6);
    }
}

TEST_F(MatchFlowWidgetsTest, TheNextBatsmanIsAskedForOnlyWhenTheUsersSideBatsOnInTheSameInnings)
{
    g_firstFlowSkipped = 1;
    CMatch& m = Watched();
    struct Case {
        int battingSide;
        int wickets;
        int status;
        uint8_t expected;
    };
    const Case cases[] = {
        {matchday_fixture::USER_CLUB, 1, MATCHSTATUS_PLAY, 1},
        {matchday_fixture::USER_OPPONENT, 1, MATCHSTATUS_PLAY, 0},
        {matchday_fixture::USER_CLUB, 0, MATCHSTATUS_PLAY, 0}, // the innings ended with it
        {matchday_fixture::USER_CLUB, 1, MATCHSTATUS_FINISHED, 0},
    };
    for (const Case& c : cases) {
        g_selectBatsmanAfterPopups = 0;
        HoldStill(m);
        m.mi_status = c.status;
        g_matchOverShown = 1;
        for (CBattingLine& line : m.CurrentInnings().m_batting)
            line.mi_howOut = DISMISSAL_DID_NOT_BAT;
        TakeWickets(m.CurrentInnings(), c.wickets);
        m.CurrentInnings().mi_battingSide = c.battingSide;
        m.mb_wicketNotice = 1;
        MatchScreen_UpdateMatchFlow();
        EXPECT_EQ(g_selectBatsmanAfterPopups, c.expected) << c.battingSide << " " << c.wickets << " " << c.status;
    }
}

TEST_F(MatchFlowWidgetsTest, PartnershipAnnouncedValueClimbsThroughEveryReachedLevelInOneStep)
{
    g_firstFlowSkipped = 1;
    CMatch& m = Watched();
    HoldStill(m);
    CInnings& innings = m.CurrentInnings();
    TakeWickets(innings, 2); // the current partnership is the third
    CPartnership& p = innings.m_partnerships[2];
    p.mb_milestones[0] = p.mb_milestones[1] = 1; // 120: 50 and 100 reached, nothing announced
    p.mi_screenValue1 = 0;
    innings.m_partnerships[0].mb_milestones[0] = 1; // an earlier stand is left alone
    MatchScreen_UpdateMatchFlow();
    EXPECT_EQ(p.mi_screenValue1, 100);
    EXPECT_EQ(innings.m_partnerships[0].mi_screenValue1, 0);
    MatchScreen_UpdateMatchFlow();
    EXPECT_EQ(p.mi_screenValue1, 100);
    // A flag out of line (750 without the levels below) is never reached.
    p.mb_milestones[14] = 1;
    MatchScreen_UpdateMatchFlow();
    EXPECT_EQ(p.mi_screenValue1, 100);
    EXPECT_TRUE(g_popupEvents.empty());
}

TEST_F(MatchFlowWidgetsTest, BatsmanMilestoneMovesFiftyAStepForEachBatsmanAndStopsAt550)
{
    g_firstFlowSkipped = 1;
    CMatch& m = Watched();
    HoldStill(m);
    CInnings& innings = m.CurrentInnings();
    m.mi_batsmanA = 0;
    m.mi_batsmanB = 1;
    m.mi_striker = 1;
    CBattingLine& a = innings.LineAtPosition(0);
    CBattingLine& b = innings.LineAtPosition(1);
    a.mi_sixes = 26; // 156
    a.mi_nextMilestone = 50;
    b.mi_fours = 150; // 600
    b.mi_nextMilestone = 500;
    MatchScreen_UpdateMatchFlow();
    EXPECT_EQ(a.mi_nextMilestone, 100);
    EXPECT_EQ(b.mi_nextMilestone, 550);
    MatchScreen_UpdateMatchFlow();
    MatchScreen_UpdateMatchFlow();
    EXPECT_EQ(a.mi_nextMilestone, 200); // 156 is short of 200
    EXPECT_EQ(b.mi_nextMilestone, 550); // the ladder ends there
    MatchScreen_UpdateMatchFlow();
    EXPECT_EQ(a.mi_nextMilestone, 200);
    EXPECT_TRUE(g_popupEvents.empty());
}

TEST_F(MatchFlowWidgetsTest, FirstStepOfTheRunOnlyOpensTheOtherMatchesEachWithOneSlice)
{
    ASSERT_EQ(g_LiveMatches.size(), 3u);
    std::vector<int> stepsBefore;
    for (const auto& m : g_LiveMatches) {
        m->mb_synchronised = 0;
        stepsBefore.push_back(m->mi_playSteps);
    }
    MatchScreen_Step();
    EXPECT_EQ(g_firstFlowSkipped, 1);
    EXPECT_EQ(g_stepReady, 1);
    // The watched match waits for the next step; no slice touched it.
    EXPECT_EQ(Watched().mb_dayStarted, 0);
    EXPECT_EQ(Watched().mi_ballsInMatch, 0);
    // A slice of a match whose day is not open only opens it: one slice each,
    // not two (a second would have bowled).
    for (size_t i = 0; i < g_LiveMatches.size(); ++i) {
        const CMatch& m = *g_LiveMatches[i];
        EXPECT_EQ(m.mb_synchronised, 1) << i;
        if (i == 0)
            continue;
        EXPECT_EQ(m.mb_dayStarted, 1) << i;
        EXPECT_EQ(m.mi_playSteps - stepsBefore[i], 1) << i;
        EXPECT_EQ(m.mi_ballsInMatch, 0) << i;
    }
    EXPECT_EQ(g_simulatedMatch, g_watchedMatch);
}

TEST_F(MatchFlowWidgetsTest, ADaysFirstStepPlaysABall)
{
    g_firstFlowSkipped = 1;
    CMatch& m = Watched();
    ASSERT_EQ(m.mb_dayStarted, 0);
    ASSERT_EQ(m.mi_ballsInMatch, 0);
    // The user's side bats, so the engine needs no answer before the ball.
    ASSERT_FALSE(m.SideIsHuman(m.mi_fieldingSide));
    MatchScreen_Step();
    EXPECT_EQ(m.mb_dayStarted, 1);
    EXPECT_GE(m.mi_ballsInMatch, 1);
}

TEST_F(MatchFlowWidgetsTest, WhileAnAnswerIsPendingOnlyTheOtherMatchesAdvance)
{
    g_firstFlowSkipped = 1;
    CMatch& m = Watched();
    for (int i = 0; i < 5; ++i) {
        MatchScreen_Step();
        g_popupEvents.clear();
    }
    m.mi_decision = DECISION_NONE;
    MatchScreen_Step();
    g_popupEvents.clear();
    const int balls = m.mi_ballsInMatch;
    const CDate clock = m.m_clock;
    ASSERT_GE(balls, 1);
    std::vector<int> otherSteps;
    for (const auto& o : g_LiveMatches)
        otherSteps.push_back(o->mi_playSteps);

    m.mi_decision = DECISION_WAIT_USER; // set from outside, as a popup does
    MatchScreen_Step();
    EXPECT_EQ(m.mi_ballsInMatch, balls);
    EXPECT_TRUE(m.m_clock == clock);
    EXPECT_EQ(m.mi_decision, DECISION_NONE); // cleared for the next step
    for (size_t i = 1; i < g_LiveMatches.size(); ++i)
        EXPECT_GT(g_LiveMatches[i]->mi_playSteps, otherSteps[i]) << i;
    MatchScreen_Step();
    EXPECT_GT(m.mi_ballsInMatch, balls);
}

namespace {

// The user's answer to a bowler change: the freshest man the rules let bowl.
bool ChooseFreshBowler(CMatch& m)
{
    const CMatchSide& side = m.FieldingSide();
    int best = -1;
    for (int slot = 0; slot < SIDE_PLAYERS; ++slot) {
        if (slot == m.mi_bowler1 || slot == m.mi_bowler2)
            continue;
        if (best < 0 || side.m_players[slot].mf_energy > side.m_players[best].mf_energy)
            best = slot;
    }
    for (int slot : {best, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
        if (m.ChooseNextBowler(slot))
            return true;
    return false;
}

} // namespace

class MatchFlowRunTest : public MatchFlowWidgetsTest, public ::testing::WithParamInterface<bool> {};

// Run with the user's side batting, and with the user captaining the side in
// the field instead (the bowler changes are his then).
TEST_P(MatchFlowRunTest, FourHundredBallsOfTheEngineWithEveryOtherMatchSlicedEachStep)
{
    g_bowlMode = BOWLMODE_AUTO_MANIC;
    CMatch& m = Watched();
    const bool userFields = GetParam();
    if (userFields != m.SideIsHuman(m.mi_fieldingSide))
        std::swap(m.mb_homeHuman, m.mb_awayHuman);
    ASSERT_EQ(m.SideIsHuman(m.mi_fieldingSide), userFields);
    int steps = 0;
    int popups = 0;
    int bowlerChanges = 0;
    while (m.mi_ballsInMatch < 400 && steps < 6000) {
        std::vector<int> before;
        for (const auto& o : g_LiveMatches) {
            o->mb_synchronised = 0;
            before.push_back(o->mi_playSteps);
        }
        MatchScreen_Step();
        ++steps;
        ASSERT_EQ(g_stepReady, 1);
        ASSERT_EQ(g_simulatedMatch, g_watchedMatch);
        for (size_t i = 0; i < g_LiveMatches.size(); ++i) {
            const CMatch& o = *g_LiveMatches[i];
            ASSERT_EQ(o.mb_synchronised, 1) << i;
            if (i > 0 && o.mi_status != MATCHSTATUS_FINISHED) {
                ASSERT_GT(o.mi_playSteps, before[i]) << "match " << i << " step " << steps;
            }
        }
        // The user answers: every popup dismissed, a bowler chosen when asked.
        bool chooseBowler = false;
        while (!g_popupEvents.empty()) {
            chooseBowler = chooseBowler || g_popupEvents[static_cast<size_t>(g_shownPopupEvent)].mi_code ==
                                               POPUP_BOWLER_CHANGE;
            EventPopup_OnOk();
            ++popups;
        }
        // The Select window the last OK opened is answered here.
        g_selectBatsmanAfterPopups = 0;
        if (chooseBowler) {
            ASSERT_TRUE(ChooseFreshBowler(m));
            ++bowlerChanges;
        }
        if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m.mi_status == MATCHSTATUS_FINISHED)
            break;
    }
    EXPECT_GE(m.mi_ballsInMatch, 400) << "steps " << steps << " status " << m.mi_status;
    EXPECT_GT(popups, 0);
    // Roughly a ball a step: the watched match never stood still for long.
    EXPECT_LT(steps, 3 * 400);
    EXPECT_EQ(bowlerChanges > 0, userFields);
}

INSTANTIATE_TEST_SUITE_P(UserBatsOrFields, MatchFlowRunTest, ::testing::Bool());

// ------------------------------------------------------ on the screen

namespace {

using MatchFlowScreenTest = MatchDayScreenTest;

bool Shown(const CWidget* w)
{
    return w && w->mb_visible;
}

} // namespace

// AUTO: Manic on the real engine through the screen's own ticks: popups
// answered with Return, the Select window by the test, replays closed with
// Space. Every tick that bowled for the watched match also sliced the others.
TEST_F(MatchFlowScreenTest, ManicPlayOfFourHundredBallsKeepsTheOtherMatchesInStep)
{
    g_bowlMode = BOWLMODE_AUTO_MANIC;
    EnterMatchScreen();
    ASSERT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
    CMatch& m = Watched();
    Press(SDL_SCANCODE_N);
    ASSERT_EQ(g_playState, PLAY_RUNNING);

    int ticks = 0;
    int wicketPopups = 0;
    int returns = 0;
    bool shot = false;
    // Four hundred balls at least, and on to the first wicket's popup.
    while ((m.mi_ballsInMatch < 400 || wicketPopups == 0) && m.mi_ballsInMatch < 1500 && ticks < 150000) {
        std::vector<int> before;
        for (const auto& o : g_LiveMatches)
            before.push_back(o->mi_playSteps);
        const int balls = m.mi_ballsInMatch;
        Game().Tick();
        ++ticks;
        if (m.mi_ballsInMatch != balls)
            for (size_t i = 1; i < g_LiveMatches.size(); ++i)
                if (g_LiveMatches[i]->mi_status != MATCHSTATUS_FINISHED) {
                    ASSERT_GT(g_LiveMatches[i]->mi_playSteps, before[i]) << "match " << i << " tick " << ticks;
                }

        if (Shown(g_eventPopup)) {
            ASSERT_GE(g_shownPopupEvent, 0);
            if (g_popupEvents[static_cast<size_t>(g_shownPopupEvent)].mi_code == POPUP_FALL_OF_WICKET) {
                ++wicketPopups;
                if (!shot) {
                    Game().Render();
                    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(),
                                                        matchday_shots::ShotPath("match_popup_wicket")));
                    shot = true;
                }
            }
            Press(SDL_SCANCODE_RETURN);
            ++returns;
            continue;
        }
        if (Shown(g_highlightsWindow)) {
            Press(SDL_SCANCODE_SPACE);
            continue;
        }
        if (Shown(g_selectWindow)) {
            if (g_selectMode == SELECTMODE_BOWLER) {
                ASSERT_TRUE(ChooseFreshBowler(m));
            }
            g_selectWindow->Hide();
        }
        if (Shown(g_followOnWindow)) {
            m.AnswerFollowOn(true);
            g_followOnWindow->Hide();
        }
        if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m.mi_status == MATCHSTATUS_FINISHED)
            break;
        if (g_playState == PLAY_WAITING)
            Press(SDL_SCANCODE_N);
    }
    EXPECT_GE(m.mi_ballsInMatch, 400) << "ticks " << ticks << " status " << m.mi_status;
    EXPECT_GT(wicketPopups, 0);
    EXPECT_TRUE(shot);
    EXPECT_GT(returns, 0);
}

// The step's ending: the stop statuses put Continue in place of Main Screen;
// a complete over offers the Bowler button and honours a pause asked for at
// the over's end; the manual modes wait after a ball, or after an over.
TEST_F(MatchFlowScreenTest, StopStatusesOverEndsAndManualModesEndTheStep)
{
    EnterMatchScreen();
    CMatch& m = Watched();
    ASSERT_NE(g_declareButton, nullptr); // a four-day match has Declare
    for (int status : {MATCHSTATUS_CLOSE_OF_PLAY, MATCHSTATUS_INNINGS_BREAK, MATCHSTATUS_FINISHED}) {
        SCOPED_TRACE(status);
        m.mi_decision = DECISION_WAIT_USER; // the watched match holds still
        m.mi_status = status;
        g_matchOverShown = 1;
        g_continueButton->mb_visible = 0;
        g_mainScreenButton->mb_visible = 1;
        g_mainButton->mb_disabled = 0;
        g_newBallButton->mb_visible = 1;
        g_playState = PLAY_RUNNING;
        g_pauseAtOverEnd = 1;
        MatchScreen_Step();
        EXPECT_EQ(g_playState, PLAY_WAITING);
        EXPECT_EQ(g_pauseAtOverEnd, 0);
        EXPECT_EQ(g_mainButton->mb_disabled, 1);
        EXPECT_EQ(g_declareButton->mb_disabled, 1);
        EXPECT_EQ(g_continueButton->mb_visible, 1);
        EXPECT_EQ(g_continueButton->mb_disabled, 0);
        EXPECT_EQ(g_mainScreenButton->mb_visible, 0);
        EXPECT_EQ(g_newBallButton->mb_visible, status == MATCHSTATUS_INNINGS_BREAK ? 0 : 1);
        for (CButton* b : g_tacticsArrowButtons)
            EXPECT_EQ(b->mb_disabled, 1);
        EXPECT_EQ(m.mi_decision, DECISION_NONE);
    }

    struct Case {
        int32_t mode;
        int balls;
        uint8_t pause;
        int32_t playState; // after the step
        uint8_t bowlerEnabled;
    };
    const Case cases[] = {
        {BOWLMODE_AUTO_MANIC, 12, 1, PLAY_WAITING, 1}, {BOWLMODE_AUTO_MANIC, 13, 1, PLAY_RUNNING, 0},
        {BOWLMODE_AUTO_SLOW, 12, 0, PLAY_RUNNING, 1},  {BOWLMODE_EACH_BALL, 13, 0, PLAY_WAITING, 0},
        {BOWLMODE_EACH_OVER, 13, 0, PLAY_RUNNING, 0},  {BOWLMODE_EACH_OVER, 18, 0, PLAY_WAITING, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " balls " + std::to_string(c.balls));
        m.mi_status = MATCHSTATUS_PLAY;
        m.mi_decision = DECISION_WAIT_USER;
        m.CurrentInnings().mi_balls = c.balls;
        g_bowlMode = c.mode;
        g_playState = PLAY_RUNNING;
        g_pauseAtOverEnd = c.pause;
        g_mainButton->SetCaption("Pause");
        MatchScreen_Step();
        EXPECT_EQ(g_playState, c.playState);
        EXPECT_EQ(g_bowlerButton->mb_disabled, c.bowlerEnabled ? 0 : 1);
        if (c.playState == PLAY_WAITING) {
            EXPECT_EQ(g_pauseAtOverEnd, 0);
        }
        // The manual modes wait without a new caption; the pause at the
        // over's end recaptions.
        const bool paused = c.pause && c.balls % 6 == 0;
        EXPECT_STREQ(g_mainButton->ms_caption, paused ? WaitingCaption(c.mode) : "Pause");
    }
}

TEST_F(MatchFlowScreenTest, TheFollowOnQuestionStopsPlayAndOpensItsWindow)
{
    EnterMatchScreen();
    CMatch& m = Watched();
    m.mi_decision = DECISION_WAIT_USER;
    m.mb_askFollowOn = 1;
    g_playState = PLAY_RUNNING;
    g_pauseAtOverEnd = 1;
    MatchScreen_UpdateMatchFlow();
    EXPECT_EQ(m.mb_askFollowOn, 0);
    EXPECT_EQ(g_followOnWindow->mb_visible, 1);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    EXPECT_EQ(g_pauseAtOverEnd, 0);
    EXPECT_TRUE(g_popupEvents.empty());
}

// With the other scores on view every live match's begun innings get their
// top scorers afresh each step, the user's match included; not otherwise.
TEST_F(MatchFlowWidgetsTest, OtherScoresViewRefreshesTopScorersOfEveryBegunInnings)
{
    g_firstFlowSkipped = 1;
    for (int32_t view : {SCOREVIEW_RECENT_OVERS, SCOREVIEW_OTHER_SCORES}) {
        SCOPED_TRACE(view);
        g_infoView = view;
        for (const auto& m : g_LiveMatches) {
            m->mi_decision = DECISION_WAIT_USER;
            m->mi_status = MATCHSTATUS_FINISHED; // nothing is played
            for (int k = 0; k < INNINGS_SLOTS; ++k) {
                m->m_innings[k].mb_started = k == 0 ? 1 : 0;
                m->m_innings[k].mi_topScorers[0] = -7;
            }
        }
        MatchScreen_Step();
        for (const auto& m : g_LiveMatches) {
            EXPECT_EQ(m->m_innings[0].mi_topScorers[0] != -7, view == SCOREVIEW_OTHER_SCORES);
            EXPECT_EQ(m->m_innings[1].mi_topScorers[0], -7);
        }
    }
}

} // namespace matchflowtest
