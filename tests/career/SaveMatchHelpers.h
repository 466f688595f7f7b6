#pragma once
// What the saved-game tests that play matches share.
#include "engine/BallInPlay.h"
#include "engine/Match.h"
#include "engine/ViewScene.h"
#include "world/Calendar.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <cstddef>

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

// One step of the match day: the user's match a ball (as the match screen
// plays it, his questions answered first), then every other match a slice
// in the time that ball took; when every match has closed its day, the next
// day, and the closed matches play again.
inline void StepMatchDay(CCalendar& calendar)
{
    g_ballTimeBudget = 0;
    bool played = false;
    for (int human = 1; human >= 0; --human) {
        for (size_t i = 0; i < g_LiveMatches.size(); ++i) {
            CMatch& m = *g_LiveMatches[i];
            if (m.HasHumanSide() != (human == 1) || m.mi_status == MATCHSTATUS_FINISHED ||
                m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY)
                continue;
            g_simulatedMatch = static_cast<int>(i);
            if (human) {
                g_watchedMatch = static_cast<int>(i);
                AnswerUserQuestions(m);
            }
            m.UpdateTimeSlice();
            played = true;
        }
    }
    if (!played) {
        calendar.m_date.NextDay();
        for (const auto& m : g_LiveMatches) {
            if (m->mi_status == MATCHSTATUS_CLOSE_OF_PLAY) {
                m->mi_status = MATCHSTATUS_PLAY;
                m->mi_decision = DECISION_NONE;
            }
        }
    }
}

// A fifty-over club competition under `id`, copied from the cup of the test
// world with its playing conditions moved over to it.
inline void AddOneDayCompetition(int32_t id)
{
    const CCompetition* cup = FindCompetition(501);
    ASSERT_NE(cup, nullptr);
    CCompetition oneDay = *cup;
    oneDay.mi_id = id;
    oneDay.mi_matchType = MATCHTYPE_ONE_DAY;
    oneDay.mi_matchLength = 50;
    for (CPlayingConditions& day : oneDay.mv_conditions)
        day.mi_competitionId = id;
    g_Competitions.push_back(oneDay);
}

// Nothing on the view, no ball replay and no ball in the air.
inline void ResetBallViews()
{
    g_viewScene.Reset();
    g_liveBallReplay = CBallReplay{};
    g_ballInPlay = CBallInPlay{};
}
