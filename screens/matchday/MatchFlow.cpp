// The match screen's step. The watched match moves on only here: one time
// slice (two at the start of a day, whose first slice only opens the day),
// then the notices the engine left on the match become popups, the
// partnership and batsman milestone counters catch up, every other live
// match without a user side gets one slice so the rest of the day's cricket
// keeps pace, and the play controls follow the match's new state.
#include "screens/matchday/MatchFlow.h"

#include "engine/Match.h"
#include "engine/ViewScene.h"
#include "screens/matchday/EventPopup.h"
#include "screens/matchday/MatchControls.h"

#include <algorithm>
#include <cstddef>

namespace {

// A batsman's milestones run 50, 100, ... 500; once his next one is 550 the
// ladder is done.
constexpr int BATSMAN_MILESTONE_STEP = 50;
constexpr int LAST_COUNTED_MILESTONE = 500;

bool IsStopStatus(int status)
{
    return status == MATCHSTATUS_FINISHED || status == MATCHSTATUS_INNINGS_BREAK ||
           status == MATCHSTATUS_CLOSE_OF_PLAY;
}

// The current session's record, or null for a damaged session index.
const CSessionStats* CurrentSession(const CMatch& m)
{
    if (m.mi_sessionIndex < 0 || m.mi_sessionIndex >= SESSION_ENTRIES)
        return nullptr;
    return &m.m_sessions[m.mi_sessionIndex];
}

bool SessionHasHadBall(const CMatch& m)
{
    const CSessionStats* s = CurrentSession(m);
    return s && s->mi_balls > 0;
}

CShownCrease LiveCrease(const CMatch& m)
{
    CShownCrease c;
    c.mi_innings = m.CurrentInningsSlot();
    c.mi_batsmanA = m.mi_batsmanA;
    c.mi_batsmanB = m.mi_batsmanB;
    c.mi_striker = m.mi_striker;
    c.mi_bowler1 = m.mi_bowler1;
    c.mi_bowler2 = m.mi_bowler2;
    c.mi_currentBowler = m.mi_currentBowler;
    return c;
}

// The crease as the current step found it, before its ball; and the crease
// of an innings that ended with a wicket, kept from the step that ended it.
CShownCrease g_stepCrease;
CShownCrease g_endedCrease;

void QueueIfSet(uint8_t& flag, int code)
{
    if (flag != 1)
        return;
    flag = 0;
    MatchScreen_QueueEvent(code, 0, 0, 0);
}

// The innings in which the last wicket fell. A wicket that ended an innings
// leaves the next one current with no wicket yet: then it fell in the innings
// played before, which under the follow-on is not simply the one before in
// number (the records are played 0, 1, 3, 2).
int WicketInnings(const CMatch& m)
{
    const int current = m.CurrentInningsSlot();
    if (m.CurrentInnings().CountWickets() > 0)
        return current;
    const bool followOn = m.mi_followOnState == FOLLOW_ON_ENFORCED;
    if (current == 3)
        return followOn ? 1 : 2;
    if (current == 2)
        return followOn ? 3 : 1;
    return current > 0 ? current - 1 : 0;
}

void PartnershipMilestones(CMatch& m)
{
    CInnings& innings = m.CurrentInnings();
    const int wickets = innings.CountWickets();
    if (!IsSideIndex(wickets))
        return;
    CPartnership& p = innings.m_partnerships[wickets];
    for (int k = 1; k <= PARTNERSHIP_MILESTONES; ++k)
        if (p.mb_milestones[k - 1] && p.mi_screenValue1 == 50 * (k - 1))
            p.mi_screenValue1 = 50 * k;
}

void BatsmanMilestones(CMatch& m)
{
    CInnings& innings = m.CurrentInnings();
    const int striker = m.mi_striker;
    const int other = striker == m.mi_batsmanA ? m.mi_batsmanB : m.mi_batsmanA;
    for (int position : {striker, other}) {
        if (!IsSideIndex(position))
            continue;
        CBattingLine& line = innings.LineAtPosition(position);
        const int next = line.mi_nextMilestone;
        if (next < BATSMAN_MILESTONE_STEP || next > LAST_COUNTED_MILESTONE || next % BATSMAN_MILESTONE_STEP != 0)
            continue;
        if (line.GetRuns() >= next)
            line.mi_nextMilestone = next + BATSMAN_MILESTONE_STEP;
    }
}

void BowlerChange(CMatch& m)
{
    struct Rule {
        int decision;
        bool secondBowler;
        int reason; // 1 his quota of overs, 2 exhausted
    };
    static const Rule RULES[] = {
        {DECISION_TIRED_BOWLER, false, 2},
        {DECISION_TIRED_BOWLER_2, true, 2},
        {DECISION_CHOOSE_BOWLER, false, 1},
        {DECISION_CHOOSE_BOWLER_2, true, 1},
    };
    for (const Rule& r : RULES) {
        if (m.mi_decision != r.decision)
            continue;
        g_selectBowlerAfterPopups = 1;
        MatchScreen_QueueEvent(POPUP_BOWLER_CHANGE, r.secondBowler ? m.mi_bowler2 : m.mi_bowler1, r.reason, 0);
        return;
    }
}

void Interruption(CMatch& m)
{
    static const int CODES[][2] = {
        {6081, POPUP_RAIN_OFF},  {6082, POPUP_RAIN_INSPECTION},  {6083, POPUP_RAIN_BACK_ON},
        {6084, POPUP_LIGHT_OFF}, {6085, POPUP_LIGHT_INSPECTION}, {6086, POPUP_LIGHT_BACK_ON},
    };
    for (const auto& c : CODES) {
        if (m.mi_noticeCode != c[0])
            continue;
        m.mi_noticeCode = NOTICE_NONE;
        if (c[1] == POPUP_RAIN_BACK_ON || c[1] == POPUP_LIGHT_BACK_ON) {
            // The stoppage that just ended, as the engine reported it.
            g_delayMinutes = g_rainMinutesLost;
            g_delayOversLost = g_rainOversLost;
        }
        MatchScreen_QueueEvent(c[1], 0, 0, 0);
        return;
    }
}

void Wicket(CMatch& m)
{
    if (m.mb_wicketNotice != 1)
        return;
    m.mb_wicketNotice = 0;
    const int innings = WicketInnings(m);
    // The wicket ended its innings and the next one has begun: the screen
    // shows the ended one until the user has seen the wicket.
    g_endedCrease = innings != m.CurrentInningsSlot() && g_stepCrease.mi_innings == innings ? g_stepCrease
                                                                                            : CShownCrease{};
    MatchScreen_QueueEvent(POPUP_FALL_OF_WICKET, innings, m.mi_dismissedPosition, 0);
    if (m.CurrentInnings().CountWickets() > 0 && m.mi_status != MATCHSTATUS_FINISHED &&
        m.SideIsHuman(m.CurrentInnings().mi_battingSide))
        g_selectBatsmanAfterPopups = 1;
}

// Stops play for the stop statuses: the match waits for Continue.
void ShowContinue(CMatch& m)
{
    if (!IsStopStatus(m.mi_status))
        return;
    for (CButton* b : g_tacticsArrowButtons)
        DisableNormal(b);
    DisableNormal(g_mainButton);
    if (g_mainScreenButton) {
        g_mainScreenButton->mb_disabled = 1;
        g_mainScreenButton->mb_visible = 0;
    }
    if (g_continueButton) {
        g_continueButton->mb_visible = 1;
        g_continueButton->mb_disabled = 0;
    }
    if (g_bowlerButton)
        g_bowlerButton->mb_disabled = 1;
    if (g_declareButton)
        g_declareButton->mb_disabled = 1;
}

} // namespace

void MatchScreen_UpdateMatchFlow()
{
    CMatch* m = WatchedMatch();
    if (!m)
        return;
    // The screen's first step of the run comes before the day's first ball
    // and leaves the match as it is.
    if (!SessionHasHadBall(*m) && !g_firstFlowSkipped) {
        g_firstFlowSkipped = 1;
        return;
    }

    g_stepCrease = LiveCrease(*m);
    if (m->mi_status != MATCHSTATUS_FINISHED && m->mi_decision != DECISION_WAIT_USER) {
        g_simulatedMatch = g_watchedMatch;
        const bool dayWasOpen = m->mb_dayStarted != 0;
        m->UpdateTimeSlice();
        // The first slice of a day only opens it; the step still plays a ball.
        if (!dayWasOpen)
            m->UpdateTimeSlice();
    }

    bool finishedFired = false;
    if (m->mi_status == MATCHSTATUS_FINISHED) {
        if (!g_matchOverShown) {
            MatchScreen_QueueEvent(POPUP_MATCH_COMPLETED, 0, 0, 0);
            g_matchOverShown = 1;
            g_halfTimeShown = 0;
            finishedFired = true;
        }
    } else {
        g_matchOverShown = 0;
    }
    if (!finishedFired && m->mi_status == MATCHSTATUS_INNINGS_BREAK && m->IsLimitedOvers() && !g_halfTimeShown) {
        MatchScreen_QueueEvent(POPUP_HALF_TIME, 0, 0, 0);
        g_halfTimeShown = 1;
    }

    QueueIfSet(m->mb_lunchNotice, POPUP_LUNCH);
    QueueIfSet(m->mb_teaNotice, POPUP_TEA);
    QueueIfSet(m->mb_closeNotice, POPUP_CLOSE_OF_PLAY);
    QueueIfSet(m->mb_followOnAgainstUser, POPUP_FOLLOW_ON);
    QueueIfSet(m->mb_declaredNotice, POPUP_DECLARED);

    BowlerChange(*m);
    QueueIfSet(m->mb_planBreaksRestrictions, POPUP_FIELDING_RESTRICTIONS);

    PartnershipMilestones(*m);
    BatsmanMilestones(*m);

    QueueIfSet(m->mb_newBallTaken, POPUP_NEW_BALL_TAKEN);
    // The offer stays on the match while the button is up, so it is
    // announced once per offer.
    if (m->mb_offerNewBall && g_newBallButton && !g_newBallButton->mb_visible) {
        MatchScreen_QueueEvent(POPUP_NEW_BALL_DUE, 0, 0, 0);
        g_newBallButton->mb_visible = 1;
    }

    Interruption(*m);
    Wicket(*m);

    if (m->mb_askFollowOn) {
        MatchScreen_StopPlay();
        m->mb_askFollowOn = 0;
        if (g_followOnWindow)
            g_followOnWindow->Show(false);
    }

    MatchScreen_RefreshControls(false);
    if (MatchScreen_ShowsEndedInnings(*m))
        MatchScreen_HideTacticsControls();
    ShowContinue(*m);
}

void MatchScreen_Step()
{
    g_stepReady = 0;
    if (g_mainButton)
        g_mainButton->mi_state = WIDGET_NORMAL;
    if (CMatch* m = WatchedMatch())
        g_scoreboardInnings = m->CurrentInningsSlot();
    g_ballTimeBudget = 0;
    g_simulatedMatch = g_watchedMatch;

    MatchScreen_UpdateMatchFlow();

    // Every other match without a user side spends the time the watched
    // ball took. The list is read afresh at each turn.
    const bool otherScores = MatchSettings().mi_infoView == SCOREVIEW_OTHER_SCORES;
    for (size_t i = 0; i < g_LiveMatches.size(); ++i) {
        CMatch* other = g_LiveMatches[i].get();
        if (!other)
            continue;
        other->mb_synchronised = 1;
        if (!other->HasHumanSide()) {
            g_simulatedMatch = static_cast<int>(i);
            other->UpdateTimeSlice();
        }
        if (otherScores)
            for (CInnings& innings : other->m_innings)
                if (innings.mb_started)
                    innings.FindTopScorers();
    }

    g_simulatedMatch = g_watchedMatch;
    CMatch* m = WatchedMatch();
    if (!m) {
        g_stepReady = 1;
        return;
    }
    if (m->mi_decision == DECISION_WAIT_USER)
        m->mi_decision = DECISION_NONE;

    if (IsStopStatus(m->mi_status)) {
        for (CButton* b : {g_mainButton, g_declareButton, g_bowlerButton, g_powerPlayButton})
            DisableNormal(b);
        if (m->mi_status == MATCHSTATUS_INNINGS_BREAK && g_newBallButton)
            g_newBallButton->mb_visible = 0;
        for (CButton* b : g_playerPanelArrowButtons)
            if (b)
                b->mb_disabled = 1;
        for (CButton* b : g_playerPanelEditButtons)
            if (b)
                b->mb_disabled = 1;
        MatchScreen_StopPlay();
    }

    const bool overComplete = m->CurrentInnings().mi_balls % 6 == 0;
    if (overComplete && m->mi_status != MATCHSTATUS_INNINGS_BREAK) {
        if (g_pauseAtOverEnd)
            MatchScreen_StopPlay();
        Enable(g_bowlerButton);
    } else {
        DisableNormal(g_bowlerButton);
    }

    const int32_t mode = MatchSettings().mi_bowlMode;
    if (mode == BOWLMODE_EACH_BALL || (mode == BOWLMODE_EACH_OVER && overComplete)) {
        // Play waits for the next press; the caption already reads for it.
        g_playState = PLAY_WAITING;
        g_pauseAtOverEnd = 0;
    }
    g_stepReady = 1;
}

bool MatchScreen_ShowsEndedInnings(const CMatch& m)
{
    const int innings = g_endedCrease.mi_innings;
    if (innings < 0 || innings == m.CurrentInningsSlot())
        return false;
    return std::any_of(g_popupEvents.begin(), g_popupEvents.end(), [innings](const CMatchPopupEvent& e) {
        return e.mi_code == POPUP_FALL_OF_WICKET && e.mi_value1 == innings;
    });
}

CShownCrease MatchScreen_ShownCrease(const CMatch& m)
{
    return MatchScreen_ShowsEndedInnings(m) ? g_endedCrease : LiveCrease(m);
}

void MatchScreen_ForgetEndedInnings()
{
    g_endedCrease = CShownCrease{};
}
