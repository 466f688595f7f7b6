#pragma once
// What the saved-game tests that play matches share.
#include "engine/Match.h"

// What the user does before play in his match goes on: he takes the
// follow-on and the new ball when asked, lets any waiting decision go, picks
// the first bowler who may bowl the next over and is fresh, and turns the
// bowler's plan until it keeps to the fielding restrictions.
inline void AnswerUserQuestions(CMatch& m)
{
    if (m.mb_askFollowOn)
        m.AnswerFollowOn(true);
    if (m.mb_offerNewBall)
        m.AnswerNewBall(true);
    if (m.mi_decision == DECISION_WAIT_USER)
        m.mi_decision = DECISION_NONE;
    if (m.mi_decision != DECISION_NONE) {
        for (int slot = 0; slot < SIDE_PLAYERS; ++slot)
            if (m.ChooseNextBowler(slot) && m.CanBowlerContinue() == 0)
                break;
    }
    if (m.mb_planBreaksRestrictions) {
        CMatchPlayer& bowler = m.FieldingSide().m_players[ClampIndex(m.mi_currentBowler, SIDE_PLAYERS)];
        const int plans = static_cast<int>(bowler.PlanList().size());
        for (int plan = 0; plan < plans && !m.CurrentPlanFitsRestrictions(); ++plan)
            bowler.SetPlanAgainst(m.mi_striker, plan);
        m.mb_planBreaksRestrictions = 0;
    }
}
