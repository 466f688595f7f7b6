#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchFlow.h"

#include "engine/Match.h"
#include "screens/matchday/EventPopup.h"
#include "screens/matchday/HighlightsWindow.h"
#include "screens/matchday/SelectWindow.h"
#include "shell/Game.h"
#include "world/SmallRoutines.h"

#include <initializer_list>

void SetVisible(CWidget* w, bool visible)
{
    if (w)
        w->mb_visible = visible ? 1 : 0;
}

void Enable(CWidget* w)
{
    if (w)
        w->mb_disabled = 0;
}

void DisableNormal(CWidget* w)
{
    if (w) {
        w->mb_disabled = 1;
        w->mi_state = WIDGET_NORMAL;
    }
}

namespace {

void SetEnabled(CWidget* w, bool enabled)
{
    if (enabled)
        Enable(w);
    else
        DisableNormal(w);
}

bool InPlay(const CMatch& m)
{
    return m.mi_status != MATCHSTATUS_INNINGS_BREAK && m.mi_status != MATCHSTATUS_FINISHED &&
           m.mi_status != MATCHSTATUS_CLOSE_OF_PLAY;
}

bool TwoInnings(const CMatch& m) { return IsMultiDayType(m.mi_matchType); }

void ForRowSpots(void (*action)(CWidget*))
{
    for (CHotSpot* s : g_scorecardRowSpots)
        action(s);
    for (CHotSpot* s : g_bowlingRowSpots)
        action(s);
}

// What the controls were last laid out for: the watched match (by its
// serial) and its current innings.
struct CLaidOutFor {
    bool mb_set = false;
    uint32_t mu_matchSerial = 0;
    int32_t mi_innings = -1;
};
CLaidOutFor g_laidOutFor;

// Take Power Play for the fielding user side of a one-day international.
void RefreshPowerPlay(const CMatch& m)
{
    const CInnings& in = m.CurrentInnings();
    const bool thirdUsed = in.IsPowerplayTaken(2);
    const bool active = in.IsPowerplayActive();
    SetVisible(g_powerPlayButton, true);
    if (in.mi_fieldingSide == m.mi_homeId) {
        SetEnabled(g_powerPlayButton, !thirdUsed && !active);
    } else if (!active) {
        // While a powerplay is in force the away side's button keeps its state.
        SetEnabled(g_powerPlayButton, !thirdUsed);
    }
}

// The role's own controls hidden and off: the batting role's lock boxes
// and Declare, the fielding role's plan names, Bowler, Take Power Play and
// Take new ball.
void HideRoleControls()
{
    for (CHotSpot* s : g_tacticsNameSpots)
        SetVisible(s, false);
    for (CTickBox* box : g_lockAggressionBoxes)
        SetVisible(box, false);
    for (CWidget* w : {static_cast<CWidget*>(g_declareButton), static_cast<CWidget*>(g_bowlerButton),
                       static_cast<CWidget*>(g_powerPlayButton), static_cast<CWidget*>(g_newBallButton)}) {
        SetVisible(w, false);
        DisableNormal(w);
    }
}

// The tactics arrows and the two player spots, which both roles share.
void SetSharedTacticsVisible(bool visible)
{
    for (CButton* b : g_tacticsArrowButtons)
        SetVisible(b, visible);
    for (CHotSpot* s : g_tacticsPlayerSpots)
        SetVisible(s, visible);
}

} // namespace

int32_t UserRoleOf(const CMatch& match)
{
    if (UserFields(match))
        return USERROLE_FIELDING;
    if (UserBats(match))
        return USERROLE_BATTING;
    return USERROLE_NONE;
}

bool UserPlaysSide(const CMatch& match, int sideId) { return match.SideIsHuman(sideId); }

bool UserBats(const CMatch& match) { return UserPlaysSide(match, match.CurrentInnings().mi_battingSide); }

bool UserFields(const CMatch& match) { return UserPlaysSide(match, match.CurrentInnings().mi_fieldingSide); }

bool FollowOnEnforced(const CMatch& match)
{
    return match.mi_followOnState == FOLLOW_ON_ENFORCED;
}

bool FollowingOnSideMayDeclare(const CMatch& match)
{
    return FollowOnEnforced(match) &&
           match.m_innings[1].GetTotal() + match.m_innings[3].GetTotal() > match.m_innings[0].GetTotal();
}

void MatchScreen_HideTacticsControls()
{
    if (g_userRole == USERROLE_BATTING) {
        SetVisible(g_lockAggressionBoxes[0], false);
        SetVisible(g_lockAggressionBoxes[1], false);
        SetVisible(g_declareButton, false);
    } else {
        SetVisible(g_bowlerButton, false);
    }
    for (CHotSpot* s : g_tacticsPlayerSpots)
        SetVisible(s, false);
    for (CHotSpot* s : g_tacticsNameSpots)
        SetVisible(s, false);
    for (CButton* b : g_tacticsArrowButtons)
        SetVisible(b, false);
    SetVisible(g_mainButton, false);
    SetVisible(g_bowlModeSlider, false);
}

void MatchScreen_ShowTacticsControls()
{
    // Without a side of the user's there are no tactics to offer.
    SetSharedTacticsVisible(g_userRole != USERROLE_NONE);
    if (g_userRole == USERROLE_BATTING) {
        SetVisible(g_lockAggressionBoxes[0], true);
        SetVisible(g_lockAggressionBoxes[1], true);
        SetVisible(g_declareButton, true);
    } else if (g_userRole == USERROLE_FIELDING) {
        SetVisible(g_bowlerButton, true);
        for (CHotSpot* s : g_tacticsNameSpots)
            SetVisible(s, true);
    }
    SetVisible(g_mainButton, true);
    SetVisible(g_bowlModeSlider, true);
}

void MatchScreen_HideScoreboardControls()
{
    for (CHotSpot* s : g_inningsButtons)
        SetVisible(s, false);
    SetVisible(g_viewScoreboardButton, false);
    SetVisible(g_infoViewList, false);
    SetVisible(g_infoScrollBar, false);
    ForRowSpots([](CWidget* w) { SetVisible(w, false); });
}

void MatchScreen_ShowScoreboardControls()
{
    SetVisible(g_infoViewList, true);
    SetVisible(g_infoScrollBar, true);
    SetVisible(g_inningsButtons[0], true);
    SetVisible(g_inningsButtons[1], true);
    SetVisible(g_viewScoreboardButton, true);
    if (const CMatch* m = WatchedMatch(); m && TwoInnings(*m)) {
        SetVisible(g_inningsButtons[2], true);
        SetVisible(g_inningsButtons[3], true);
    }
    ForRowSpots([](CWidget* w) { SetVisible(w, true); });
}

void MatchScreen_DisableRowSpots()
{
    ForRowSpots([](CWidget* w) { DisableNormal(w); });
}

void MatchScreen_EnableRowSpots()
{
    ForRowSpots([](CWidget* w) { Enable(w); });
}

void MatchScreen_FollowTopView()
{
    if (g_topView == TOPVIEW_OVERVIEW) {
        MatchScreen_DisableRowSpots();
        if (g_viewScoreboardButton)
            g_viewScoreboardButton->SetHint(VIEW_SCORECARD_HINT);
    } else {
        MatchScreen_EnableRowSpots();
        if (g_viewScoreboardButton)
            g_viewScoreboardButton->SetHint(VIEW_OVERVIEW_HINT);
    }
    Enable(g_viewScoreboardButton);
}

void MatchScreen_OpenHighlightsOptions()
{
    // Play stops; the main button keeps its caption.
    g_playState = PLAY_WAITING;
    g_pauseAtOverEnd = 0;
    HighlightBoxesFromOptions();
    if (g_replaySpeedList) {
        // The list shows the speed in use, so that Done alone keeps it.
        const int row = MatchSettings().mi_replaySpeed - 1;
        g_replaySpeedList->mi_selected = row;
        g_replaySpeedList->SetCaption(g_replaySpeedList->mv_rows[static_cast<size_t>(row)].ms_text);
    }
    if (g_highlightsWindow)
        g_highlightsWindow->Hide();
    if (g_selectWindow)
        g_selectWindow->Hide();
    if (g_highlightsOptionsWindow)
        g_highlightsOptionsWindow->Show(true);
}

void MatchScreen_ApplyHighlightsOptions()
{
    HighlightOptionsFromBoxes();
    if (g_replaySpeedList) {
        const int32_t id = g_replaySpeedList->GetSelectedId();
        g_replaySpeed = id == NO_CHOICE || id <= 0 ? REPLAY_SPEED_MIN : std::min(id, REPLAY_SPEED_MAX);
    }
    if (g_highlightsOptionsWindow)
        g_highlightsOptionsWindow->Hide();
}

void MatchScreen_SelectAllHighlights() { SetAllHighlightBoxes(true); }

void MatchScreen_SelectNoHighlights() { SetAllHighlightBoxes(false); }

void MatchScreen_CloseReplay()
{
    if (g_highlightsWindow) {
        g_highlightsWindow->mb_onTop = 0;
        g_highlightsWindow->mb_visible = 0;
    }
    StopAllSounds();
    MatchScreen_ShowScoreboardControls();
    CMatch* m = WatchedMatch();
    // The tactics of the next innings wait for the wicket that ended the
    // last one to be seen.
    if (!(m && MatchScreen_ShowsEndedInnings(*m)))
        MatchScreen_ShowTacticsControls();
    if (m && m->mi_decision == DECISION_WAIT_USER)
        m->mi_decision = DECISION_NONE;
    // The events of the ball just replayed, held while it played.
    MatchScreen_ShowHeldPopups();
}

void MatchScreen_OpenSelectBowler()
{
    MatchScreen_StopPlay();
    if (g_highlightsWindow)
        g_highlightsWindow->Hide();
    if (!g_selectWindow)
        return;
    g_selectWindow->Show(true);
    g_selectWindow->SetCaption("Select New Bowler");
    g_selectMode = SELECTMODE_BOWLER;
    SetVisible(g_selectDeclareButton, false);
    SetVisible(g_selectCancelButton, true);
    Enable(g_selectCancelButton);
    // Only the rows of bowlers the engine would take answer a click: not the
    // keeper, the other end's bowler, a bowler with his quota bowled, nor an
    // exhausted one while a fresher bowler may bowl (their rows are grey).
    const CMatch* m = WatchedMatch();
    for (int i = 0; i < 11; ++i)
        SetEnabled(g_selectRowSpots[i], m && m->MayChooseBowler(i));
}

void MatchScreen_OpenSelectBatsman()
{
    if (g_highlightsWindow)
        g_highlightsWindow->Hide();
    if (!g_selectWindow)
        return;
    g_selectWindow->Show(true);
    g_selectWindow->SetCaption("Select Next Batsman");
    g_selectMode = SELECTMODE_BATSMAN;
    const CMatch* m = WatchedMatch();
    if (!m)
        return;
    const CInnings& in = m->CurrentInnings();
    // Only a batsman who has not batted is a choice: those out and the two
    // at the crease (the engine's new man among them) are not.
    for (int i = 0; i < 11; ++i) {
        const CBattingLine& line = in.m_batting[ClampIndex(in.mi_battingOrder[i], SIDE_PLAYERS)];
        SetEnabled(g_selectRowSpots[i], line.mi_howOut == DISMISSAL_DID_NOT_BAT);
    }
    bool declare = false;
    if (TwoInnings(*m)) {
        switch (m->CurrentInningsSlot()) {
        case 0:
        case 1:
            declare = true;
            break;
        case 2:
            declare = !FollowOnEnforced(*m);
            break;
        case 3:
            declare = FollowingOnSideMayDeclare(*m);
            break;
        default:
            break;
        }
    }
    SetVisible(g_selectDeclareButton, declare);
    SetVisible(g_selectCancelButton, false);
}

void MatchScreen_RefreshControls(bool force)
{
    CMatch* m = WatchedMatch();
    if (!m)
        return;
    g_laidOutFor = {true, m->mu_serial, m->CurrentInningsSlot()};
    const bool inPlay = InPlay(*m);
    const bool playing = force || inPlay;
    if (inPlay)
        for (CButton* b : g_tacticsArrowButtons)
            Enable(b);
    // The role follows the match whatever its state: after Autoplay, a
    // declaration or the follow-on the batting side may have changed while
    // the match stands, and the panel must not go on offering the controls
    // of the side the user no longer captains.
    const int32_t role = UserRoleOf(*m);
    const bool roleChanged = role != g_userRole;
    g_userRole = role;
    if (playing || roleChanged) {
        if (playing) {
            for (CButton* b : g_playerPanelArrowButtons)
                Enable(b);
            for (CButton* b : g_playerPanelEditButtons)
                Enable(b);
        }
        if (g_userRole == USERROLE_FIELDING) {
            SetSharedTacticsVisible(true);
            if (m->mi_matchType == MATCHTYPE_ODI)
                RefreshPowerPlay(*m);
            SetVisible(g_bowlerButton, true);
            DisableNormal(g_bowlerButton);
            // A new bowler may be chosen once an over is complete and no
            // delivery of the next one has been bowled.
            if (m->CurrentInnings().mi_balls % 6 == 0 && m->mi_extrasThisOver == 0)
                Enable(g_bowlerButton);
            if (!inPlay) {
                DisableNormal(g_bowlerButton);
                DisableNormal(g_mainButton);
            }
            for (CHotSpot* s : g_tacticsNameSpots)
                SetVisible(s, true);
            DisableNormal(g_declareButton);
            SetVisible(g_declareButton, false);
            SetVisible(g_lockAggressionBoxes[0], false);
            SetVisible(g_lockAggressionBoxes[1], false);
            if (m->mb_offerNewBall)
                SetVisible(g_newBallButton, true);
        } else if (g_userRole == USERROLE_BATTING) {
            SetSharedTacticsVisible(true);
            for (CHotSpot* s : g_tacticsNameSpots)
                SetVisible(s, false);
            SetVisible(g_powerPlayButton, false);
            DisableNormal(g_powerPlayButton);
            SetVisible(g_lockAggressionBoxes[0], true);
            SetVisible(g_lockAggressionBoxes[1], true);
            SetVisible(g_bowlerButton, false);
            DisableNormal(g_bowlerButton);
            // The new ball is the fielding side's to take.
            SetVisible(g_newBallButton, false);
            SetVisible(g_declareButton, true);
            Enable(g_declareButton);
        } else {
            // The computer plays both sides: nothing of theirs is offered.
            HideRoleControls();
            SetSharedTacticsVisible(false);
        }
    }

    for (CHotSpot* s : g_inningsButtons)
        DisableNormal(s);
    const int innings = m->CurrentInningsSlot();
    if (innings >= 0)
        Enable(g_inningsButtons[0]);
    if (innings >= 1)
        Enable(g_inningsButtons[1]);
    if (m->m_innings[2].mb_started)
        Enable(g_inningsButtons[2]);
    if (m->m_innings[3].mb_started)
        Enable(g_inningsButtons[3]);

    if (g_userRole == USERROLE_BATTING) {
        const int t0 = m->m_innings[0].GetTotal();
        const int t1 = m->m_innings[1].GetTotal();
        const int t2 = m->m_innings[2].GetTotal();
        switch (innings) {
        case 1:
            Enable(g_declareButton);
            break;
        case 2:
            SetEnabled(g_declareButton, !FollowOnEnforced(*m) && t0 + t2 >= t1);
            break;
        case 3:
            // The side following on, as the Select window judges it: only
            // once its two innings lead the other side's first.
            SetEnabled(g_declareButton, FollowingOnSideMayDeclare(*m));
            break;
        default:
            break;
        }
    } else if (g_userRole == USERROLE_FIELDING) {
        MatchScreen_CheckPlanRestrictions();
    }
    // A role taken up while the match stands (a break, the close, the end)
    // shows its controls, but they wait with the match for Continue.
    if (roleChanged && !playing)
        for (CWidget* w : {static_cast<CWidget*>(g_declareButton), static_cast<CWidget*>(g_bowlerButton),
                           static_cast<CWidget*>(g_powerPlayButton)})
            DisableNormal(w);

    if (g_highlightsWindow && g_highlightsWindow->mb_visible) {
        MatchScreen_HideScoreboardControls();
        MatchScreen_HideTacticsControls();
    }
}

void MatchScreen_FollowInningsChange()
{
    const CMatch* m = WatchedMatch();
    if (!m)
        return;
    if (g_laidOutFor.mb_set && g_laidOutFor.mu_matchSerial == m->mu_serial &&
        g_laidOutFor.mi_innings == m->CurrentInningsSlot())
        return;
    MatchScreen_RefreshControls(false);
}

void MatchScreen_CheckPlanRestrictions()
{
    const CMatch* m = WatchedMatch();
    if (!m)
        return;
    const int bowlers[2] = {m->mi_bowler1, m->mi_bowler2};
    const int batsmen[2] = {m->mi_batsmanA, m->mi_batsmanB};
    for (int b = 0; b < 2; ++b)
        for (int k = 0; k < 2; ++k)
            g_planAllowed[2 * b + k] = m->PlanFitsRestrictions(bowlers[b], batsmen[k]) ? 1 : 0;
}

void PlayerPanel_LayoutStatsTab(int tab)
{
    const int kind = g_playerPanelKind;
    if (kind >= 501 && kind <= 503) {
        switch (tab) {
        case 1:
        case 2:
            SetVisible(g_playerPanelScrollBars[0], false);
            SetVisible(g_statsChoiceList, false);
            break;
        case 3:
            SetVisible(g_statsChoiceList, false);
            if (CScrollBar* bar = g_playerPanelScrollBars[0]) {
                bar->mb_visible = 1;
                bar->SetRect(780, 110, 30, 440);
                bar->mb_horizontal = 0;
                bar->mi_value = 0;
            }
            break;
        case 4:
            SetVisible(g_playerPanelScrollBars[0], false);
            break;
        default:
            break;
        }
    } else if (kind >= 504 && kind <= 506) {
        const bool show = tab == 1;
        for (CScrollBar* bar : g_playerPanelScrollBars)
            SetVisible(bar, show);
        for (CButton* b : g_playerPanelArrowButtons)
            SetVisible(b, show);
        for (CButton* b : g_playerPanelEditButtons)
            SetVisible(b, show);
    }
}
