// Scoring a ball: runs off the bat, the change of strike and the fall of a
// wicket. Extras are booked by the single ball itself.
#include "engine/Match.h"

#include "engine/ViewScene.h"

namespace {

// The striker's ball with its runs off the bat (0 to 6): his count for
// the runs, his runs today and the shot's sector; the bowler's runs; the
// current partnership's runs and balls for him; the over's runs. Gives the
// partnership.
CPartnership& CreditStrikersBall(CMatch& m, int runs)
{
    CInnings& innings = m.CurrentInnings();
    CBattingLine& striker = innings.LineAtPosition(m.mi_striker);

    int32_t* const counts[] = {&striker.mi_dots,  &striker.mi_ones,  &striker.mi_twos, &striker.mi_threes,
                               &striker.mi_fours, &striker.mi_fives, &striker.mi_sixes};
    ++*counts[runs];
    if (runs > 0) {
        striker.mi_runsToday += runs;
        striker.AddSectorRuns(m.m_ball.mf_shotDirection, runs);

        CBowlingLine& bowler = m.CurrentBowlerLine();
        bowler.mi_runs += runs;
        bowler.mi_spellRuns += runs;
        bowler.mi_overRuns += runs;
        innings.m_currentOver.mi_runs += runs;
    }

    CPartnership& partnership = innings.m_partnerships[ClampIndex(innings.CountWickets(), SIDE_PLAYERS)];
    partnership.AddRuns(striker.mi_player, runs);
    return partnership;
}

} // namespace

void CMatch::ScoreDotBall()
{
    ScoreRuns(0);
}

void CMatch::ScoreOne()
{
    ScoreRuns(1);
}

void CMatch::ScoreTwo()
{
    ScoreRuns(2);
}

void CMatch::ScoreThree()
{
    ScoreRuns(3);
}

void CMatch::ScoreFour()
{
    ScoreRuns(4);
}

void CMatch::ScoreSix()
{
    ScoreRuns(6);
}

void CMatch::ScoreRuns(int runs)
{
    if (runs < 0 || runs > 6)
        return;
    CInnings& innings = CurrentInnings();
    CPartnership& partnership = CreditStrikersBall(*this, runs);

    innings.LineAtPosition(mi_batsmanA).mi_seconds += mi_lastBallSeconds;
    innings.LineAtPosition(mi_batsmanB).mi_seconds += mi_lastBallSeconds;
    partnership.mi_seconds += mi_lastBallSeconds;

    CSessionStats& session = m_sessions[ClampIndex(mi_sessionIndex, SESSION_ENTRIES)];
    session.mi_balls += 1;
    session.mi_runs += runs;
    session.mi_seconds += mi_lastBallSeconds;

    if (runs == 1 || runs == 3)
        SwapStrike();

    if (mb_watched) {
        g_viewLastRuns = runs;
        if (runs == 4 || runs == 6)
            PostViewEvent(VIEW_SOUND_BOUNDARY, -1, -1, -1, -1, 0, m_ball.mi_viewTick, m_ball.mi_viewTick, 0);
    }
}

void CMatch::SwapStrike()
{
    mi_striker = mi_striker == mi_batsmanA ? mi_batsmanB : mi_batsmanA;
}

void CMatch::ApplyWicket(int outcome, int completedRuns)
{
    if (outcome != BALL_BOWLED && outcome != BALL_LBW && outcome != BALL_CAUGHT && outcome != BALL_RUN_OUT_STRIKER &&
        outcome != BALL_RUN_OUT_NON_STRIKER)
        return;
    const bool runOut = outcome == BALL_RUN_OUT_STRIKER || outcome == BALL_RUN_OUT_NON_STRIKER;
    // Runs completed before a run out count off the bat; the run being
    // attempted does not.
    const int runs = runOut && completedRuns > 0 && completedRuns <= 6 ? completedRuns : 0;

    CInnings& innings = CurrentInnings();
    const int slot = CurrentInningsSlot();
    const int wicketsBefore = ClampIndex(innings.CountWickets(), SIDE_PLAYERS);

    // 1. Who is out.
    const int nonStriker = mi_striker == mi_batsmanA ? mi_batsmanB : mi_batsmanA;
    const int outPosition = outcome == BALL_RUN_OUT_NON_STRIKER ? nonStriker : mi_striker;
    mi_dismissedPosition = outPosition;
    CBattingLine& out = innings.LineAtPosition(outPosition);

    // 2, 3. The over, the wicket ball as a ball faced with the runs
    // completed before a run out, the time.
    innings.m_currentOver.mi_wickets += 1;
    CPartnership& partnership = CreditStrikersBall(*this, runs);
    innings.LineAtPosition(mi_batsmanA).mi_seconds += mi_lastBallSeconds;
    innings.LineAtPosition(mi_batsmanB).mi_seconds += mi_lastBallSeconds;
    partnership.mi_seconds += mi_lastBallSeconds;

    // 4. The fall of the wicket.
    partnership.mi_totalAtFall = innings.GetTotal();
    partnership.mi_wicketNumber = wicketsBefore + 1;
    partnership.mi_dismissed = out.mi_player;
    partnership.mi_oversAtFall = innings.GetOvers();
    partnership.mi_ballsAtFall = innings.GetBallsInOver();
    partnership.mi_state = PARTNERSHIP_ENDED;

    // 5. How out, and what the bowler gets for it.
    const int bowlerSlot = ClampIndex(mi_currentBowler, SIDE_PLAYERS);
    CBowlingLine& bowler = innings.m_bowling[bowlerSlot];
    auto creditBowler = [&](int howOut, int32_t& kindCount) {
        out.mi_howOut = howOut;
        out.mi_bowlerSlot = bowlerSlot;
        bowler.mi_wickets += 1;
        bowler.mi_spellWickets += 1;
        bowler.mi_wicketsToday += 1;
        kindCount += 1;
    };
    switch (outcome) {
    case BALL_BOWLED:
        creditBowler(DISMISSAL_BOWLED, bowler.mi_bowled);
        break;
    case BALL_LBW:
        creditBowler(DISMISSAL_LBW, bowler.mi_lbw);
        break;
    case BALL_CAUGHT:
        creditBowler(DISMISSAL_CAUGHT, bowler.mi_caught);
        out.mi_fielder = g_ballInPlay.mi_fielder;
        break;
    default: // either run out: no wicket for the bowler
        out.mi_howOut = DISMISSAL_RUN_OUT;
        out.mi_fielder = g_ballInPlay.mi_fielder;
        bowler.mi_stumpedRunOut += 1;
        break;
    }

    // 6. The next batsman.
    const int wickets = wicketsBefore + 1;
    if (wickets < 10) {
        const int next = wickets + 1;
        CMatchSide& side = BattingSide();
        if (!SideIsHuman(innings.mi_battingSide) && IsMultiDay() && mi_oversLeftToday <= 4 && wickets <= 4 &&
            !mb_lateWicket) {
            // A late wicket: the last man comes in to see the day out, and
            // everyone from the next position on moves down one place.
            mb_lateWicket = 1;
            const int32_t last = innings.mi_battingOrder[SIDE_PLAYERS - 1];
            for (int p = SIDE_PLAYERS - 1; p > next; --p)
                innings.mi_battingOrder[p] = innings.mi_battingOrder[p - 1];
            innings.mi_battingOrder[next] = last;
            auto follow = [next](int position) {
                if (position == SIDE_PLAYERS - 1)
                    return next;
                if (position >= next && position < SIDE_PLAYERS - 1)
                    return position + 1;
                return position;
            };
            side.SetCaptainPosition(slot, follow(side.GetCaptainPosition(slot)));
            side.SetKeeperPosition(slot, follow(side.GetKeeperPosition(slot)));
        }
        if (outPosition == mi_batsmanA)
            mi_batsmanA = next;
        else
            mi_batsmanB = next;
        innings.LineAtPosition(next).mi_howOut = DISMISSAL_NOT_OUT;
        mi_striker = next;

        CPartnership& fresh = innings.m_partnerships[wickets];
        fresh.mi_batsman1 = innings.LineAtPosition(mi_batsmanA).mi_player;
        fresh.mi_batsman2 = innings.LineAtPosition(mi_batsmanB).mi_player;
        fresh.mi_state = PARTNERSHIP_IN_PROGRESS;
    }

    // 7. The wicket in the ball-by-ball list of the watched match.
    if (mb_watched) {
        COverSummary marker;
        marker.Field(1) = SUMMARY_MARKER;
        marker.Field(8) = MARKER_WICKET;
        marker.Field(2) = out.GetBalls();
        marker.Field(4) = bowler.mi_player;
        marker.Field(5) = m_ball.mi_striker;
        marker.Field(6) = out.mi_seconds / 60;
        marker.Field(7) = out.GetRuns();
        marker.Field(11) = out.mi_fielder;
        marker.Field(16) = out.mi_sixes;
        marker.Field(18) = out.mi_fours;
        marker.Field(19) = out.mi_howOut;
        innings.mv_overSummaries.push_back(marker);
        m_ball.mi_wicketLinesPending += 1;
    }

    // 8. The session.
    CSessionStats& session = m_sessions[ClampIndex(mi_sessionIndex, SESSION_ENTRIES)];
    session.mi_balls += 1;
    session.mi_runs += runs;
    session.mi_wickets += 1;
    session.mi_seconds += mi_lastBallSeconds;

    // 9. A human side is told.
    if (HasHumanSide()) {
        mb_wicketNotice = 1;
        mi_decision = DECISION_WAIT_USER;
    }
}

void CMatch::AddOverMarker(int code, int a, int b, int c)
{
    if (!mb_watched || (code != MARKER_INTERVAL && code != MARKER_BALL_EVENT))
        return;
    CInnings& innings = CurrentInnings();
    COverSummary marker;
    marker.Field(1) = SUMMARY_MARKER;
    marker.Field(8) = code;
    marker.Field(2) = innings.GetOvers();
    std::vector<COverSummary>& list = innings.mv_overSummaries;
    if (code == MARKER_INTERVAL) {
        if (a >= INTERVAL_LUNCH && a <= INTERVAL_END_OF_DAY)
            marker.Field(2) = a;
        // Before the last entry, so the interval shows ahead of the ball
        // that ended the session.
        list.insert(list.empty() ? list.end() : list.end() - 1, marker);
        return;
    }
    marker.Field(9) = a;
    marker.Field(7) = c;
    marker.Field(a == 1 ? 5 : 4) = b;
    list.push_back(marker);
}
