// Scoring a ball: runs off the bat, the change of strike, the fall of a
// wicket (including the late-wicket reorder) and the over-summary markers.
#include "MatchFixture.h"

namespace scoringtest {

using ScoringTest = MatchInPlayTest;

// Each pass scores a single ball through ScoreRuns on a new match and then reads the result back
// from the batsman, bowler, partnership, session and current over. Four runs, for example, must
// add one to mi_fours, four to each run tally and nothing to the innings' ball count.
TEST_F(ScoringTest, RunsOffTheBatReachEveryTally)
{
    struct Case {
        int runs;
        // A pointer to member lets one loop check a different counter in each case, read below as
        // striker.*c.count.
        int32_t CBattingLine::*count;
        bool strikeChanges;
    };
    // The strike changes only for odd runs: after 1 or 3 the batsmen have crossed, while 0, 2, 4
    // and 6 leave the same man facing.
    const Case cases[] = {
        {0, &CBattingLine::mi_dots, false},  {1, &CBattingLine::mi_ones, true},
        {2, &CBattingLine::mi_twos, false},  {3, &CBattingLine::mi_threes, true},
        {4, &CBattingLine::mi_fours, false}, {6, &CBattingLine::mi_sixes, false},
    };
    for (const Case& c : cases) {
        NewMatch();
        // With position 1 on strike the runs and the ball must land in the partnership's second
        // half, mi_runs2 and mi_balls2. A swap then brings position 0 to face.
        m->mi_striker = 1; // batsman B on strike
        // A session index other than 0 shows that the statistics go to the current session and not
        // simply to the first.
        m->mi_sessionIndex = 2;
        // An angle of 45 must be booked at index 1 of mi_sectorRuns; the run out test further down
        // uses 100, which belongs at index 3.
        m->m_ball.mf_shotDirection = 45.0f;
        // Starting the spell at 10 proves that runs are added to it and not written over it: a
        // four gives 14 here, while mi_runs, which starts at 0, gives 4.
        Innings().m_bowling[0].mi_spellRuns = 10;
        m->ScoreRuns(c.runs);

        const CBattingLine& striker = LineAt(1);
        EXPECT_EQ(striker.*c.count, 1) << c.runs;
        EXPECT_EQ(striker.GetRuns(), c.runs);
        EXPECT_EQ(striker.mi_runsToday, c.runs);
        EXPECT_EQ(striker.mi_sectorRuns[1], c.runs);
        EXPECT_EQ(striker.mi_seconds, 30);
        EXPECT_EQ(LineAt(0).mi_seconds, 30);           // the non-striker's time runs too
        const CBowlingLine& bowler = Innings().m_bowling[0];
        EXPECT_EQ(bowler.mi_runs, c.runs);
        EXPECT_EQ(bowler.mi_spellRuns, 10 + c.runs);
        EXPECT_EQ(bowler.mi_overRuns, c.runs);
        EXPECT_EQ(bowler.mi_balls, 0);                 // booked by the single ball
        const CPartnership& p = Innings().m_partnerships[0];
        EXPECT_EQ(p.mi_runs2, c.runs);
        EXPECT_EQ(p.mi_balls2, 1);
        EXPECT_EQ(p.mi_seconds, 30);
        const CSessionStats& s = m->m_sessions[2];
        EXPECT_EQ(s.mi_balls, 1);
        EXPECT_EQ(s.mi_runs, c.runs);
        EXPECT_EQ(s.mi_seconds, 30);
        EXPECT_EQ(Innings().m_currentOver.mi_runs, c.runs);
        // The partnership and the session count the ball inside ScoreRuns, but the innings does
        // not, so code that calls ScoreRuns directly has to advance this count separately.
        EXPECT_EQ(Innings().mi_balls, 0);
        EXPECT_EQ(m->mi_striker, c.strikeChanges ? 0 : 1) << c.runs;
    }
}

// A watched match stores the runs in g_viewLastRuns for any score, but posts a view event only for
// a four or a six. An unwatched match does neither.
TEST_F(ScoringTest, TheWatchedMatchRecordsTheRunsAndPostsBoundaries)
{
    struct Case {
        bool watched;
        int runs;
        size_t events;
    };
    const Case cases[] = {{true, 4, 1}, {true, 6, 1}, {true, 2, 0}, {false, 4, 0}};
    for (const Case& c : cases) {
        // The match is not renewed between these cases, so the event list and the last runs are
        // reset by hand; otherwise an event from the first four would be counted again in the next
        // case.
        g_liveBallReplay.mv_events.clear();
        // No score can equal -7, so finding it afterwards proves that the unwatched case never
        // wrote the variable.
        g_viewLastRuns = -7;
        m->mb_watched = c.watched ? 1 : 0;
        m->m_ball.mi_viewTick = 140;
        m->ScoreRuns(c.runs);
        EXPECT_EQ(g_viewLastRuns, c.watched ? c.runs : -7);
        // This has to be an ASSERT, because the lines below read the first event and would index
        // an empty list if the count were wrong.
        ASSERT_EQ(g_liveBallReplay.mv_events.size(), c.events);
        if (c.events) {
            const CMatchViewEvent& e = g_liveBallReplay.mv_events[0];
            EXPECT_EQ(e.mi_code, 101);
            EXPECT_FLOAT_EQ(e.mf_values[0], -1.0f);
            EXPECT_FLOAT_EQ(e.mf_values[1], -1.0f);
            // The event starts at the view tick that the ball held when the runs were scored, set
            // to 140 above.
            EXPECT_EQ(e.mi_start, 140);
        }
    }
}

// The single and the end of the over are two separate swaps. ScoreOne must make only the first,
// even on the sixth ball: strike goes from 0 to 1, then SwapStrike returns it to 0, so the man who
// took the single also faces the next over.
TEST_F(ScoringTest, ASingleOffTheLastBallOfTheOverSwapsTheStrikeOnce)
{
    Innings().mi_balls = 5; // the over's last legal ball is being scored
    m->ScoreOne();
    EXPECT_EQ(m->mi_striker, 1);
    m->SwapStrike();
    EXPECT_EQ(m->mi_striker, 0);
}

TEST_F(ScoringTest, EachWayOfGettingOutCreditsTheRightPeople)
{
    struct Case {
        int outcome;
        int outPosition;          // of the batsmen at positions 0 (striker) and 1
        int howOut;
        bool bowlerWicket;
        int32_t CBowlingLine::*kind;
        bool fielderRecorded;
    };
    // A run out still adds to the bowler's mi_stumpedRunOut count, although it gives him no
    // wicket. The two run out rows differ in who leaves: position 0 for the striker, position 1
    // for the non-striker.
    const Case cases[] = {
        {BALL_BOWLED, 0, DISMISSAL_BOWLED, true, &CBowlingLine::mi_bowled, false},
        {BALL_LBW, 0, DISMISSAL_LBW, true, &CBowlingLine::mi_lbw, false},
        {BALL_CAUGHT, 0, DISMISSAL_CAUGHT, true, &CBowlingLine::mi_caught, true},
        {BALL_RUN_OUT_STRIKER, 0, DISMISSAL_RUN_OUT, false, &CBowlingLine::mi_stumpedRunOut, true},
        {BALL_RUN_OUT_NON_STRIKER, 1, DISMISSAL_RUN_OUT, false, &CBowlingLine::mi_stumpedRunOut, true},
    };
    for (const Case& c : cases) {
        NewMatch();
        // Slot 3 differs from the default 0, so a wicket credited to the bowler can be told from a
        // run out, which leaves mi_bowlerSlot at 0.
        m->mi_currentBowler = 3;
        m->mi_sessionIndex = 1;
        // The fielder is set for the bowled and lbw cases too, to prove that ApplyWicket ignores
        // him there and leaves 0 in the batting line.
        g_ballInPlay.mi_fielder = 17;
        // 27 balls are 4 * 6 + 3, so the fall is recorded at 4 overs and 3 balls. The wicket ball
        // itself is not added, because ApplyWicket does not advance the innings count.
        Innings().mi_balls = 27; // 4.3 overs
        // Two fours make the same 8 runs as the partnership figure on the next line, which keeps
        // the batting line and the partnership in agreement for the total at the fall.
        LineAt(0).mi_fours = 2;
        Innings().m_partnerships[0].mi_runs1 = 8;
        m->ApplyWicket(c.outcome);

        const CBattingLine& out = LineAt(c.outPosition);
        const CBattingLine& stayed = LineAt(1 - c.outPosition);
        EXPECT_EQ(out.mi_howOut, c.howOut) << c.outcome;
        EXPECT_EQ(stayed.mi_howOut, DISMISSAL_NOT_OUT) << c.outcome;
        EXPECT_EQ(out.mi_fielder, c.fielderRecorded ? 17 : 0) << c.outcome;
        EXPECT_EQ(out.mi_bowlerSlot, c.bowlerWicket ? 3 : 0) << c.outcome;
        EXPECT_EQ(LineAt(0).mi_dots, 1) << "the wicket ball is a ball faced by the striker";
        EXPECT_EQ(m->mi_dismissedPosition, c.outPosition);

        const CBowlingLine& bowler = Innings().m_bowling[3];
        EXPECT_EQ(bowler.mi_wickets, c.bowlerWicket ? 1 : 0) << c.outcome;
        EXPECT_EQ(bowler.mi_spellWickets, c.bowlerWicket ? 1 : 0);
        EXPECT_EQ(bowler.mi_wicketsToday, c.bowlerWicket ? 1 : 0);
        EXPECT_EQ(bowler.*c.kind, 1) << c.outcome;

        const CPartnership& fell = Innings().m_partnerships[0];
        EXPECT_EQ(fell.mi_state, PARTNERSHIP_ENDED);
        EXPECT_EQ(fell.mi_totalAtFall, 8);
        EXPECT_EQ(fell.mi_wicketNumber, 1);
        EXPECT_EQ(fell.mi_dismissed, out.mi_player);
        EXPECT_EQ(fell.mi_oversAtFall, 4);
        EXPECT_EQ(fell.mi_ballsAtFall, 3);
        EXPECT_EQ(fell.mi_balls1, 1);
        EXPECT_EQ(fell.mi_seconds, 30);

        // Number 3 comes in where the dismissed batsman stood, and takes strike.
        EXPECT_EQ(LineAt(2).mi_howOut, DISMISSAL_NOT_OUT);
        // The new man takes strike even when the non-striker was run out, so mi_striker moves from
        // 0 to 2 in that case as well.
        EXPECT_EQ(m->mi_striker, 2);
        EXPECT_EQ(c.outPosition == 0 ? m->mi_batsmanA : m->mi_batsmanB, 2);
        // The survivor keeps his own end; only the slot of the dismissed batsman, A or B, is
        // refilled.
        EXPECT_EQ(c.outPosition == 0 ? m->mi_batsmanB : m->mi_batsmanA, 1 - c.outPosition);
        const CPartnership& next = Innings().m_partnerships[1];
        EXPECT_EQ(next.mi_state, PARTNERSHIP_IN_PROGRESS);
        EXPECT_EQ(next.mi_batsman1, LineAt(m->mi_batsmanA).mi_player);
        EXPECT_EQ(next.mi_batsman2, LineAt(m->mi_batsmanB).mi_player);

        EXPECT_EQ(Innings().m_currentOver.mi_wickets, 1);
        EXPECT_EQ(m->m_sessions[1].mi_wickets, 1);
        EXPECT_EQ(m->m_sessions[1].mi_balls, 1);
        EXPECT_EQ(m->mi_decision, DECISION_NONE); // no human side
    }
}

// Runs the batsmen completed before a run out count off the bat: to the
// striker, whoever is out, to the bowler and to the total; the run they
// were out attempting does not. Other dismissals take no runs.
TEST_F(ScoringTest, RunsCompletedBeforeARunOutAreBooked)
{
    struct Case {
        const char* what;
        int outcome;
        int completed;
        int booked;
        int32_t CBattingLine::*count; // the striker's count for the ball
    };
    // Only run outs book completed runs, and only when a batting count exists for that number: 7
    // and -1 fall back to a dot ball with no runs, as does a catch or a bowled with runs passed
    // in.
    const Case cases[] = {
        {"striker out going for the second", BALL_RUN_OUT_STRIKER, 1, 1, &CBattingLine::mi_ones},
        {"non-striker out going for the second", BALL_RUN_OUT_NON_STRIKER, 1, 1, &CBattingLine::mi_ones},
        {"out going for the first", BALL_RUN_OUT_STRIKER, 0, 0, &CBattingLine::mi_dots},
        {"out going for the fourth", BALL_RUN_OUT_NON_STRIKER, 3, 3, &CBattingLine::mi_threes},
        {"caught: no runs", BALL_CAUGHT, 1, 0, &CBattingLine::mi_dots},
        {"bowled: no runs", BALL_BOWLED, 2, 0, &CBattingLine::mi_dots},
        {"no such count", BALL_RUN_OUT_STRIKER, 7, 0, &CBattingLine::mi_dots},
        {"negative", BALL_RUN_OUT_STRIKER, -1, 0, &CBattingLine::mi_dots},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewMatch();
        m->mi_sessionIndex = 1;
        m->m_ball.mf_shotDirection = 100.0f; // sector 4
        LineAt(0).mi_fours = 2;              // the striker has 8
        Innings().m_partnerships[0].mi_runs1 = 8;
        // The bowler starts with the same 8 runs as the striker, so the booked runs must be added
        // to his figures. With three completed, he, the striker and the total all reach 11.
        Innings().m_bowling[0].mi_runs = 8;
        Innings().m_bowling[0].mi_spellRuns = 8;
        m->ApplyWicket(c.outcome, c.completed);

        const CBattingLine& striker = LineAt(0);
        EXPECT_EQ(striker.*c.count, 1);
        EXPECT_EQ(striker.GetBalls(), 3);    // his two fours and this ball
        EXPECT_EQ(striker.GetRuns(), 8 + c.booked);
        EXPECT_EQ(striker.mi_runsToday, c.booked);
        EXPECT_EQ(striker.mi_sectorRuns[3], c.booked);
        EXPECT_EQ(LineAt(1).GetRuns(), 0);   // the non-striker gets none
        EXPECT_EQ(Innings().GetTotal(), 8 + c.booked);

        const CBowlingLine& bowler = Innings().m_bowling[0];
        EXPECT_EQ(bowler.mi_runs, 8 + c.booked);
        EXPECT_EQ(bowler.mi_spellRuns, 8 + c.booked);
        EXPECT_EQ(bowler.mi_overRuns, c.booked);
        EXPECT_EQ(bowler.mi_balls, 0);       // booked by the single ball
        EXPECT_EQ(Innings().m_currentOver.mi_runs, c.booked);

        const CPartnership& fell = Innings().m_partnerships[0];
        EXPECT_EQ(fell.mi_runs1, 8 + c.booked);
        EXPECT_EQ(fell.mi_balls1, 1);
        EXPECT_EQ(fell.mi_totalAtFall, 8 + c.booked);
        EXPECT_EQ(m->m_sessions[1].mi_runs, c.booked);
        EXPECT_EQ(m->m_sessions[1].mi_balls, 1);
        EXPECT_EQ(m->m_sessions[1].mi_wickets, 1);

        // The wicket itself as before: one down, number 3 in and on strike.
        EXPECT_EQ(Innings().CountWickets(), 1);
        EXPECT_EQ(m->mi_striker, 2);
        EXPECT_EQ(Innings().m_partnerships[1].mi_state, PARTNERSHIP_IN_PROGRESS);
        // The completed runs belong to the stand that has just ended, so the new partnership
        // starts from nothing.
        EXPECT_EQ(Innings().m_partnerships[1].GetRuns(), 0);
    }
}

TEST_F(ScoringTest, TheTenthWicketBringsNobodyIn)
{
    // The arguments are the positions of batsmen A and B and the wickets already down. Positions 9
    // and 10 are the last two of the eleven, so nobody is left to replace the man who is out.
    SetCrease(9, 10, 9);
    m->ApplyWicket(BALL_BOWLED);
    EXPECT_EQ(Innings().CountWickets(), 10);
    EXPECT_EQ(Innings().m_partnerships[9].mi_wicketNumber, 10);
    // Both crease positions stay as they were; stepping on to position 11 would run past the end
    // of the batting order.
    EXPECT_EQ(m->mi_batsmanA, 9);
    EXPECT_EQ(m->mi_batsmanB, 10);
}

TEST_F(ScoringTest, ALateWicketInATestSendsInTheLastManOnce)
{
    m->mi_matchType = MATCHTYPE_TEST;
    // Three overs left is late enough for the reorder, while the next test shows that five is not.
    // The exact limit between them is not pinned down here.
    m->mi_oversLeftToday = 3;
    m->m_home.SetCaptainPosition(0, 10); // the last man captains
    m->m_home.SetKeeperPosition(0, 4);   // the keeper was due in next
    SetCrease(3, 1, 2);                  // two down, numbers 4 and 2 in
    // The highest position in so far is 3, so position 4 is due next. Player 10 is moved there
    // from the end, and players 4 to 9 each shift down one place.
    m->ApplyWicket(BALL_CAUGHT);         // the third wicket: number 4 out

    // Position 4 (0-based) now holds the former last man; 4..9 moved down.
    const int expected[SIDE_PLAYERS] = {0, 1, 2, 3, 10, 4, 5, 6, 7, 8, 9};
    for (int p = 0; p < SIDE_PLAYERS; ++p)
        EXPECT_EQ(Innings().mi_battingOrder[p], expected[p]) << p;
    EXPECT_EQ(m->mi_batsmanA, 4);
    EXPECT_EQ(m->mi_striker, 4);
    EXPECT_EQ(LineAt(4).mi_player, 10);
    EXPECT_EQ(LineAt(4).mi_howOut, DISMISSAL_NOT_OUT);
    // Captain and keeper are stored as batting positions, so they must follow their players
    // through the reorder: the captain goes from 10 to 4 and the keeper from 4 to 5.
    EXPECT_EQ(m->m_home.GetCaptainPosition(0), 4);
    EXPECT_EQ(m->m_home.GetKeeperPosition(0), 5);
    // This flag records that the reorder has been used, and the next wicket in the same evening
    // then leaves the order alone.
    EXPECT_EQ(m->mb_lateWicket, 1);

    // The fourth wicket the same evening: plain order.
    m->ApplyWicket(BALL_BOWLED);
    // Position 5 still holds player 4, who was pushed down by the first reorder and now comes in
    // as the next man.
    EXPECT_EQ(Innings().mi_battingOrder[5], 4);
    EXPECT_EQ(m->mi_batsmanA, 5);
    EXPECT_EQ(LineAt(5).mi_player, 4);
}

TEST_F(ScoringTest, NoLateWicketReorderOutsideItsConditions)
{
    struct Case {
        const char* what;
        int matchType;
        int oversLeft;
        int wicketsBefore;
        bool humanBats;
    };
    // Each row breaks one condition of the reorder: match type, overs left, wickets down or a
    // computer batting side. Four wickets down means the one falling is the fifth.
    const Case cases[] = {
        {"limited overs", MATCHTYPE_ONE_DAY, 3, 2, false},
        {"five overs left", MATCHTYPE_TEST, 5, 2, false},
        {"fifth wicket", MATCHTYPE_TEST, 3, 4, false},
        {"user bats", MATCHTYPE_MULTI_DAY, 3, 2, true},
    };
    for (const Case& c : cases) {
        NewMatch();
        m->mi_matchType = c.matchType;
        m->mi_oversLeftToday = c.oversLeft;
        m->mb_homeHuman = c.humanBats ? 1 : 0;
        // The man out stands at the last position used, so the next in plain order is one further
        // on: with two down, position 3 is out and 4 comes in; with four down, 5 is out and 6
        // comes in.
        SetCrease(c.wicketsBefore + 1, 1, c.wicketsBefore);
        m->ApplyWicket(BALL_BOWLED);
        for (int p = 0; p < SIDE_PLAYERS; ++p)
            EXPECT_EQ(Innings().mi_battingOrder[p], p) << c.what;
        EXPECT_EQ(m->mb_lateWicket, 0) << c.what;
        EXPECT_EQ(m->mi_batsmanA, c.wicketsBefore + 2) << c.what;
    }
}

TEST_F(ScoringTest, AWicketInTheWatchedMatchIsMarkedAndTheUserAsked)
{
    m->mb_watched = 1;
    m->mb_awayHuman = 1;
    m->m_ball.mi_striker = 0;
    g_ballInPlay.mi_fielder = 19;
    // The marker must be built after the wicket ball is booked. Three fours and a six make 18
    // runs; 3 + 1 + 7 balls plus this one make 12; 3570 + 30 seconds make 60 minutes.
    LineAt(0).mi_fours = 3;
    LineAt(0).mi_sixes = 1;
    LineAt(0).mi_dots = 7;
    LineAt(0).mi_seconds = 3570;
    // The player number 11 differs from bowling slot 0, so field 4 is shown to hold the bowler's
    // player and not his slot.
    Innings().m_bowling[0].mi_player = 11;
    m->ApplyWicket(BALL_CAUGHT);

    ASSERT_EQ(Innings().mv_overSummaries.size(), 1u);
    const COverSummary& mk = Innings().mv_overSummaries[0];
    EXPECT_EQ(mk.Field(1), SUMMARY_MARKER);
    EXPECT_EQ(mk.Field(8), MARKER_WICKET);
    EXPECT_EQ(mk.Field(2), 12);  // balls faced, the wicket ball included
    EXPECT_EQ(mk.Field(4), 11);
    EXPECT_EQ(mk.Field(5), 0);
    EXPECT_EQ(mk.Field(6), 60);  // minutes
    EXPECT_EQ(mk.Field(7), 18);
    EXPECT_EQ(mk.Field(11), 19);
    EXPECT_EQ(mk.Field(16), 1);
    EXPECT_EQ(mk.Field(18), 3);
    EXPECT_EQ(mk.Field(19), DISMISSAL_CAUGHT);
    EXPECT_EQ(m->m_ball.mi_wicketLinesPending, 1);
    EXPECT_EQ(m->mb_wicketNotice, 1);
    // A human side is in the match, here the away one, so play waits for the user; without one the
    // decision stays DECISION_NONE.
    EXPECT_EQ(m->mi_decision, DECISION_WAIT_USER);
}

// An unknown outcome must be turned away before anything is booked. The match is not renewed
// inside the loop, so a ball or wicket counted for one value would also fail the checks for the
// next.
TEST_F(ScoringTest, AnOutcomeThatIsNoDismissalChangesNothing)
{
    for (int outcome : {0, 180, 181, 401}) {
        m->ApplyWicket(outcome);
        EXPECT_EQ(Innings().CountWickets(), 0) << outcome;
        EXPECT_EQ(LineAt(0).mi_dots, 0) << outcome;
        EXPECT_EQ(m->m_sessions[0].mi_balls, 0) << outcome;
    }
}

TEST_F(ScoringTest, OverMarkersForIntervalsAndBallEvents)
{
    m->mb_watched = 1;
    Innings().mi_balls = 40;                    // 6.4 overs
    m->AddOverMarker(MARKER_INTERVAL, 7, 0, 0); // into an empty list: first
    ASSERT_EQ(Innings().mv_overSummaries.size(), 1u);
    // With the list empty, the field holds the six completed overs from the 40 balls, not the 7
    // passed in. The tea marker below holds the 2 that was passed.
    EXPECT_EQ(Innings().mv_overSummaries[0].Field(2), 6);

    COverSummary ball;
    ball.Field(1) = SUMMARY_BALL;
    Innings().mv_overSummaries.push_back(ball);
    m->AddOverMarker(MARKER_INTERVAL, 2, 0, 0); // tea: before the last entry
    ASSERT_EQ(Innings().mv_overSummaries.size(), 3u);
    const COverSummary& tea = Innings().mv_overSummaries[1];
    EXPECT_EQ(tea.Field(1), SUMMARY_MARKER);
    EXPECT_EQ(tea.Field(8), MARKER_INTERVAL);
    EXPECT_EQ(tea.Field(2), 2);
    EXPECT_EQ(Innings().mv_overSummaries[2].Field(1), SUMMARY_BALL);

    struct Case {
        int a, b, c;
        int bField;
    };
    // The first argument decides where the second is stored: with 1 it goes to field 5, with 2 to
    // field 4, and the other field stays 0. Unlike an interval, a ball event is added at the end
    // of the list.
    for (const Case& k : {Case{1, 5, 100, 5}, Case{2, 8, 150, 4}}) {
        m->AddOverMarker(MARKER_BALL_EVENT, k.a, k.b, k.c);
        const COverSummary& e = Innings().mv_overSummaries.back();
        EXPECT_EQ(e.Field(1), SUMMARY_MARKER);
        EXPECT_EQ(e.Field(8), MARKER_BALL_EVENT);
        EXPECT_EQ(e.Field(2), 6);
        EXPECT_EQ(e.Field(9), k.a);
        EXPECT_EQ(e.Field(7), k.c);
        EXPECT_EQ(e.Field(k.bField), k.b);
        EXPECT_EQ(e.Field(k.bField == 5 ? 4 : 5), 0);
    }
    // One size covers two refused calls. The wicket marker is tried while the match is still
    // watched, so it is refused for its kind alone; the interval, accepted earlier, is then
    // refused because watching is off.
    const size_t size = Innings().mv_overSummaries.size();
    m->AddOverMarker(MARKER_WICKET, 1, 2, 3); // built by the wicket code only
    m->mb_watched = 0;
    m->AddOverMarker(MARKER_INTERVAL, 1, 0, 0);
    EXPECT_EQ(Innings().mv_overSummaries.size(), size);
}

} // namespace scoringtest
