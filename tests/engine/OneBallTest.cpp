// The bookkeeping after one ball: duration, extras, runs and wickets,
// confidence, the ball-by-ball list, milestones and the watched match's
// replay. The earlier steps of the ball are stood in for by filling the
// work area and calling CompleteBall directly.
#include "BallFixture.h"

#include "world/GameRand.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace oneballtest {

namespace {

// The live replay is a global that outlasts the match, so it is emptied both before and after each
// test; events left by one test would otherwise be found by HasText in the next.
class OneBallTest : public BallTest {
protected:
    void SetUp() override
    {
        BallTest::SetUp();
        g_liveBallReplay = CBallReplay{};
    }

    void TearDown() override
    {
        g_liveBallReplay = CBallReplay{};
        BallTest::TearDown();
    }

    // The work area of a ball that the striker faced from the current
    // bowler, with the given outcome and runs.
    void Ball(int outcome, int runs)
    {
        // The whole work area is replaced, so nothing set for an earlier ball remains. A test that
        // wants other values has to change them after Ball and before CompleteBall.
        m->m_ball = CBallWork{};
        // The match holds the bowler and striker as line numbers, the work area as player ids.
        // They are looked up at the time of the call, so a change of ends on the last ball is
        // already taken in.
        m->m_ball.mi_bowler = Innings().m_bowling[m->mi_currentBowler].mi_player;
        m->m_ball.mi_striker = LineAt(m->mi_striker).mi_player;
        m->m_ball.mi_outcome = outcome;
        m->m_ball.mi_runs = runs;
        m->m_ball.mi_viewTick = 400;
        m->m_ball.mi_overNumber = 3;
        m->m_ball.mi_ballOfOver = 2;
        m->m_ball.mi_lengthCode = LENGTH_GOOD;
        m->m_ball.mi_movementCode = MOVE_STRAIGHT;
        m->m_ball.mi_shot = SHOT_COVER_DRIVE;
        m->m_ball.mb_noBall = outcome == BALL_NO_BALL;
        m->m_ball.mb_wide = outcome == BALL_WIDE;
        // Both flags are lowered here so that what a test reads after the ball was raised by that
        // ball, not by an earlier one.
        g_liveBallReplay.mb_celebration = 0;
        g_liveBallReplay.mb_wicket = 0;
    }

    void Play(int outcome, int runs)
    {
        Ball(outcome, runs);
        m->CompleteBall();
    }


    // The stand in progress is found by the number of wickets down, so the same call gives another
    // record once a wicket falls. Tests that look at a broken stand index m_partnerships directly.
    CPartnership& Partnership() { return Innings().m_partnerships[Innings().CountWickets()]; }
    CSessionStats& Session() { return m->m_sessions[0]; }

    int CountLog(int code) const
    {
        return static_cast<int>(std::count_if(m->mv_log.begin(), m->mv_log.end(),
                                              [code](const CMatchEvent& e) { return e.mi_code == code; }));
    }

    bool HasText(const std::string& text) const
    {
        for (const CMatchViewEvent& e : g_liveBallReplay.mv_events)
            if (e.mi_code == VIEW_TEXT && text == e.GetText())
                return true;
        return false;
    }
};

TEST_F(OneBallTest, NoBallOrWideBooksOneExtraWhateverTheBatsmenRan)
{
    struct Case {
        int outcome;
        bool noBallFlag;
        bool wideFlag;
        int noBalls;
        int wides;
    };
    const Case cases[] = {
        {BALL_NO_BALL, true, false, 1, 0},
        {BALL_WIDE, false, true, 0, 1},
        {BALL_NO_BALL, false, false, 1, 0}, // the outcome alone
        {BALL_RUNS, true, false, 1, 0},     // the flag alone: still nothing off the bat
        {BALL_NO_BALL, true, true, 1, 1},   // both flags book both
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome * 100 + c.noBallFlag * 10 + c.wideFlag);
        // Each case gets a new match because the expected figures are totals from zero, not
        // differences.
        NewMatch();
        SetUpMatch();
        Watch();
        // Three runs are passed in to show that they vanish: they reach neither the striker nor
        // the total, and although the number is odd the strike does not change.
        Ball(c.outcome, 3);
        m->m_ball.mb_noBall = c.noBallFlag;
        m->m_ball.mb_wide = c.wideFlag;
        m->CompleteBall();

        const int extras = c.noBalls + c.wides;
        const CBowlingLine& bowler = Innings().m_bowling[0];
        EXPECT_EQ(Innings().mi_extras[EXTRAS_NO_BALLS], c.noBalls);
        EXPECT_EQ(Innings().mi_extras[EXTRAS_WIDES], c.wides);
        EXPECT_EQ(Innings().GetTotal(), extras);
        EXPECT_EQ(bowler.mi_runs, extras);
        EXPECT_EQ(bowler.mi_spellRuns, extras);
        EXPECT_EQ(bowler.mi_overRuns, extras);
        EXPECT_EQ(bowler.mi_noBalls, c.noBalls);
        EXPECT_EQ(bowler.mi_wides, c.wides);
        EXPECT_EQ(Partnership().mi_extras, extras);
        EXPECT_EQ(Partnership().GetBalls(), 0);
        EXPECT_EQ(Session().mi_runs, extras);
        EXPECT_EQ(Session().mi_balls, 0);
        // Time is booked once per extra, not once per ball. The case with both flags has two
        // extras and gives 60 seconds to the session and to each batsman.
        EXPECT_EQ(Session().mi_seconds, 30 * extras);
        EXPECT_EQ(LineAt(0).GetRuns(), 0);
        EXPECT_EQ(LineAt(0).GetBalls(), 0);
        EXPECT_EQ(LineAt(0).mi_seconds, 30 * extras);
        EXPECT_EQ(LineAt(1).mi_seconds, 30 * extras);
        EXPECT_EQ(m->mi_striker, 0);
        EXPECT_EQ(m->mi_batsmanA, 0);
        EXPECT_EQ(m->mi_batsmanB, 1);
    }
}

TEST_F(OneBallTest, RunsAndWicketsGoToTheScoringOperations)
{
    Play(BALL_RUNS, 3);
    EXPECT_EQ(LineAt(0).mi_threes, 1);
    EXPECT_EQ(m->mi_striker, 1); // an odd number of runs changes ends
    EXPECT_EQ(Session().mi_balls, 1);

    // A runs value no ball can make books nothing at all.
    Play(BALL_RUNS, 5);
    EXPECT_EQ(LineAt(1).GetBalls(), 0);
    EXPECT_EQ(Session().mi_balls, 1);
    // An outcome outside the codes books only the time and the confidence.
    const float before = m->m_home.m_players[1].mf_confidence[0];
    Play(250, 4);
    EXPECT_EQ(Innings().GetTotal(), 3);
    EXPECT_EQ(Session().mi_balls, 1);
    // All three balls so far cost 30 seconds, including the one with 5 runs and the one with the
    // unknown outcome: time does not depend on whether anything was scored.
    EXPECT_EQ(m->mi_secondsUsed, 3 * 30);
    EXPECT_GT(m->m_home.m_players[1].mf_confidence[0], before);

    Play(BALL_BOWLED, 0);
    EXPECT_EQ(Innings().CountWickets(), 1);
    EXPECT_EQ(LineAt(1).mi_howOut, DISMISSAL_BOWLED);
    EXPECT_EQ(m->mi_striker, 2);
}

// A run out on the second run: the one run completed is the striker's, the
// bowler's and the total's. On a no ball or a wide the batsmen's runs never
// count off the bat, a run out included.
TEST_F(OneBallTest, ARunOutBooksTheRunsCompletedBeforeIt)
{
    struct Case {
        const char* what;
        int outcome;
        bool noBall, wide;
        int offTheBat;
        int extras;
    };
    const Case cases[] = {
        {"striker out", BALL_RUN_OUT_STRIKER, false, false, 1, 0},
        {"non-striker out", BALL_RUN_OUT_NON_STRIKER, false, false, 1, 0},
        {"on a no ball", BALL_RUN_OUT_STRIKER, true, false, 0, 1},
        {"on a wide", BALL_RUN_OUT_NON_STRIKER, false, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewMatch();
        SetUpMatch();
        Ball(c.outcome, 1);
        m->m_ball.mb_noBall = c.noBall;
        m->m_ball.mb_wide = c.wide;
        m->CompleteBall();

        EXPECT_EQ(Innings().CountWickets(), 1);
        EXPECT_EQ(LineAt(c.outcome == BALL_RUN_OUT_STRIKER ? 0 : 1).mi_howOut, DISMISSAL_RUN_OUT);
        EXPECT_EQ(LineAt(0).mi_ones, c.offTheBat);
        EXPECT_EQ(LineAt(0).GetRuns(), c.offTheBat);
        // A run out counts as a ball faced by the striker even on a no ball or a wide, whereas an
        // ordinary no ball or wide leaves his count at 0. It is his ball too when the non-striker
        // is out.
        EXPECT_EQ(LineAt(0).GetBalls(), 1);
        // The sum is 1 in all four cases, either one run off the bat or one extra. A run out on a
        // no ball with one run completed therefore costs 1 and not 2.
        EXPECT_EQ(Innings().m_bowling[0].mi_runs, c.offTheBat + c.extras);
        EXPECT_EQ(Innings().m_bowling[0].mi_wickets, 0);
        EXPECT_EQ(Innings().GetTotal(), c.offTheBat + c.extras);
        // The total at the fall already contains this ball's run or extra, so those must be booked
        // before the stand is closed. Index 0 is written out because Partnership() points at the
        // next stand by now.
        EXPECT_EQ(Innings().m_partnerships[0].mi_totalAtFall, c.offTheBat + c.extras);
        EXPECT_EQ(Session().mi_runs, c.offTheBat + c.extras);
    }
}

TEST_F(OneBallTest, BallDurationByBowlingTypeAndMatchType)
{
    // Test seconds, other seconds, for bowling types 0..6 and one outside.
    const int types[] = {0, 1, 2, 3, 4, 5, 6, 9};
    // The three arrays go together by index: type 1 takes 50 seconds in a Test and 37 elsewhere.
    // The type outside the range takes 40 in both.
    const int test[] = {45, 50, 48, 48, 45, 40, 40, 40};
    const int other[] = {30, 37, 35, 35, 30, 25, 25, 40};
    for (int i = 0; i < 8; ++i) {
        // Player 11 is the bowler on the first bowling line, so changing his type is enough to
        // change the duration of the next ball.
        g_Players[11].mi_bowlingType = types[i];
        for (int matchType : {MATCHTYPE_TEST, MATCHTYPE_ODI, MATCHTYPE_MULTI_DAY}) {
            SCOPED_TRACE(types[i] * 10 + matchType);
            m->mi_matchType = matchType;
            // The clock starts at 100 to show that the duration is added to it: type 1 in a
            // one-day match leaves 137 there and 37 in mi_lastBallSeconds.
            m->mi_secondsUsed = 100;
            // A no ball leaves the strike as it is, so the same two players can repeat the
            // delivery for all 24 combinations.
            Play(BALL_NO_BALL, 0);
            // Only the Test type uses the Test durations. The other multi-day type goes with the
            // limited-overs figures, so IsMultiDayType would be the wrong question here.
            const int expected = matchType == MATCHTYPE_TEST ? test[i] : other[i];
            EXPECT_EQ(m->mi_lastBallSeconds, expected);
            EXPECT_EQ(m->mi_secondsUsed, 100 + expected);
        }
    }
}

TEST_F(OneBallTest, PartnershipMilestonesAreAnnouncedOnceEachInTurn)
{
    Watch();
    // 48 before the ball, 102 after it: the 50 now, the 100 at the next ball.
    Partnership().mi_runs1 = 48;
    Ball(BALL_RUNS, 0);
    Partnership().mi_runs1 = 102;
    m->CompleteBall();
    // mi_screenValue1 keeps the last milestone announced for the stand. It moves one step a ball,
    // which is why a stand of 102 gives 50 first and 100 only on the next ball.
    EXPECT_EQ(Partnership().mi_screenValue1, 50);
    // A stand's milestone is logged under the wicket code although nobody is out, so a count of
    // this code is not a count of wickets.
    ASSERT_EQ(CountLog(MATCHEVENT_WICKET), 1);
    // This refers to an element of the log itself. It is read only before the next ball, because
    // adding another event can move the elements.
    const CMatchEvent& first = m->mv_log.back();
    EXPECT_EQ(first.Value(1), 1);
    EXPECT_EQ(first.Value(2), 50);
    EXPECT_EQ(first.Value(3), 1); // the ball just faced
    EXPECT_EQ(first.Value(4), 0);
    EXPECT_EQ(first.Value(5), 102);
    EXPECT_EQ(first.Value(6), 1);
    EXPECT_TRUE(HasText("...and that's the 50 partnership for Home0 and Home1"));
    EXPECT_TRUE(g_liveBallReplay.mb_celebration);
    EXPECT_EQ(m->m_ball.mi_viewTick, 525); // held for the celebration

    Play(BALL_RUNS, 0);
    EXPECT_EQ(Partnership().mi_screenValue1, 100);
    EXPECT_EQ(CountLog(MATCHEVENT_WICKET), 2);
    EXPECT_EQ(m->mv_log.back().Value(2), 100);
    EXPECT_TRUE(HasText("...and that's the 100 partnership for Home0 and Home1"));

    // The stand is still on 102 with 100 already announced, so this ball logs nothing and its view
    // tick stays at 400 instead of the 525 of a celebration.
    Play(BALL_RUNS, 0);
    EXPECT_EQ(CountLog(MATCHEVENT_WICKET), 2);
    EXPECT_FALSE(g_liveBallReplay.mb_celebration);
    EXPECT_EQ(m->m_ball.mi_viewTick, 400);
}

TEST_F(OneBallTest, BatsmanMilestonesClimbTheLadderOneABall)
{
    Watch();
    // He passed 50 unannounced and stands on 100.
    LineAt(0).mi_fours = 25;
    LineAt(0).mi_seconds = 125 * 60;
    Play(BALL_RUNS, 0);
    // mi_nextMilestone is the mark still to be announced, not the last one reached. With 100 runs
    // on the board the first ball announces 50 and moves it to 100, the second announces 100 and
    // moves it to 150, and the third finds nothing to announce.
    EXPECT_EQ(LineAt(0).mi_nextMilestone, 100);
    ASSERT_EQ(CountLog(MATCHEVENT_MILESTONE), 1);
    const CMatchEvent& fifty = m->mv_log.back();
    EXPECT_EQ(fifty.Value(1), 0);
    EXPECT_EQ(fifty.Value(2), 50);
    // Balls faced follow from the scoring strokes: 25 fours are 25 balls, and the dot ball just
    // played is the 26th.
    EXPECT_EQ(fifty.Value(3), 26);
    EXPECT_EQ(fifty.Value(4), 125); // 125 minutes and the ball's 30 seconds
    EXPECT_EQ(fifty.Value(5), 25);
    EXPECT_TRUE(HasText("...and that's 50 for Home0! coming off 26 balls in 125 mins"));
    // The milestone adds a marker of its own behind the ball's entry, so the last element of the
    // list is not necessarily a ball.
    const COverSummary& marker = Innings().mv_overSummaries.back();
    EXPECT_EQ(marker.Field(1), SUMMARY_MARKER);
    EXPECT_EQ(marker.Field(8), MARKER_BALL_EVENT);
    EXPECT_EQ(marker.Field(7), 50);
    EXPECT_EQ(m->m_ball.mi_viewTick, 525);

    Play(BALL_RUNS, 0);
    EXPECT_EQ(LineAt(0).mi_nextMilestone, 150);
    EXPECT_EQ(m->mv_log.back().Value(2), 100);
    Play(BALL_RUNS, 0);
    EXPECT_EQ(CountLog(MATCHEVENT_MILESTONE), 2);

    // Batsman A comes first; B waits for a ball without A's milestone.
    LineAt(1).mi_fours = 13;
    // Both batsmen are now due: A has 38 fours, 152 runs, against a mark of 150, and B has 13
    // fours, 52 runs, against 50. A single ball announces only one of them.
    LineAt(0).mi_fours = 38;
    Play(BALL_RUNS, 0);
    EXPECT_EQ(m->mv_log.back().Value(1), 0);
    EXPECT_EQ(LineAt(1).mi_nextMilestone, 50);
    Play(BALL_RUNS, 0);
    EXPECT_EQ(m->mv_log.back().Value(1), 1);
    EXPECT_EQ(LineAt(1).mi_nextMilestone, 100);
}

// Three Redferns in the match (two batting, one bowling) are named by their
// initials wherever the match speaks of them; a surname of his own stays
// plain, and so does a player named outside any match.
TEST_F(OneBallTest, PlayersOfOneSurnameAreToldApartInTheCommentaryAndTheFigures)
{
    NamePlayer(0, "JD", "Redfern");
    NamePlayer(1, "AB", "Redfern");
    // The third namesake is in the fielding side, so names are compared across both sides of the
    // match and not just within one.
    NamePlayer(12, "CK", "Redfern");
    NamePlayer(2, "PQ", "Thakur");

    Watch();
    Partnership().mi_runs1 = 48;
    Ball(BALL_RUNS, 0);
    Partnership().mi_runs1 = 52;
    m->CompleteBall();
    EXPECT_TRUE(HasText("...and that's the 50 partnership for JD Redfern and AB Redfern"));
    LineAt(0).mi_fours = 13; // 52 off 13 balls and the two dots
    LineAt(0).mi_seconds = 60 * 60;
    Play(BALL_RUNS, 0);
    EXPECT_TRUE(HasText("...and that's 50 for JD Redfern! coming off 15 balls in 60 mins"));

    // The night scoreboard's top scorer and best bowler of an innings.
    struct Figures {
        int batLine;
        int runs;
        int bowlLine;
        const char* topScorer;
        const char* bestBowler;
    };
    const Figures cases[] = {
        {0, 66, 1, "JD Redfern 66*", "CK Redfern 3-20"},
        {2, 70, 0, "Thakur 70*", "Away0 3-20"},
    };
    for (const Figures& c : cases) {
        SCOPED_TRACE(c.topScorer);
        CInnings in;
        for (int line = 0; line < SIDE_PLAYERS; ++line) {
            in.m_batting[line].mi_player = line;
            in.m_bowling[line].mi_player = 11 + line;
        }
        in.m_batting[c.batLine].mi_howOut = DISMISSAL_NOT_OUT;
        // The runs are made up of sixes and ones, since the line stores strokes and not a sum: 66
        // is eleven sixes, 70 is eleven sixes and four ones. The not-out dismissal gives the star
        // in the text.
        in.m_batting[c.batLine].mi_sixes = c.runs / 6;
        in.m_batting[c.batLine].mi_ones = c.runs % 6;
        in.m_bowling[c.bowlLine].mi_wickets = 3;
        in.m_bowling[c.bowlLine].mi_runs = 20;
        in.FindTopScorers();
        EXPECT_STREQ(in.GetTopScorerText(m), c.topScorer);
        EXPECT_STREQ(in.GetBestBowlerText(1, m), c.bestBowler);
    }
    EXPECT_EQ(MatchPlayerName(nullptr, 1), "Redfern");
}

TEST_F(OneBallTest, BatsmanLadderEndsAt550)
{
    LineAt(0).mi_sixes = 100; // 600 runs
    LineAt(0).mi_nextMilestone = 500;
    Play(BALL_RUNS, 0);
    EXPECT_EQ(LineAt(0).mi_nextMilestone, 550);
    EXPECT_EQ(m->mv_log.back().Value(2), 500);
    // 550 closes the ladder and is not announced, even though he has 600. If the mark were still
    // treated as due there, each further ball would log it again.
    for (int i = 0; i < 3; ++i)
        Play(BALL_RUNS, 0);
    EXPECT_EQ(LineAt(0).mi_nextMilestone, 550);
    EXPECT_EQ(CountLog(MATCHEVENT_MILESTONE), 1); // not the same milestone every ball
}

TEST_F(OneBallTest, ConfidenceGrowsFasterBelowFiveAndStopsAtTen)
{
    // Limited overs: 0.13 a ball against the bowler while below 5, then
    // 0.11; 0.1 against the others.
    float current = 0.0f;
    float other = 0.0f;
    for (int ball = 0; ball < 100; ++ball) {
        Play(BALL_RUNS, 0);
        // The step is chosen by the value before the ball. After 38 balls he is at 4.94 and still
        // gains 0.13, giving 5.07, and from then on 0.11 a ball; the cap of 10 is reached on the
        // 84th ball, well within the hundred.
        current = std::min(current + (current < 5.0f ? 0.13f : 0.11f), 10.0f);
        other = std::min(other + 0.1f, 10.0f);
        ASSERT_FLOAT_EQ(m->m_home.m_players[0].mf_confidence[0], current) << ball;
        ASSERT_FLOAT_EQ(m->m_home.m_players[0].mf_confidence[3], other) << ball;
    }
    EXPECT_FLOAT_EQ(current, 10.0f);
    EXPECT_FLOAT_EQ(m->m_home.m_players[1].mf_confidence[0], 0.0f); // the non-striker gains nothing

    // Multi-day: by the striker's batting skill s.
    m->mi_matchType = MATCHTYPE_MULTI_DAY;
    const float s = g_Players[0].GetBattingSkill();
    for (float start : {4.9f, 5.0f, 9.99f}) {
        SCOPED_TRACE(start);
        // The entries for the current bowler and for the others are all set to the same start, so
        // the two different gains can be checked from a single ball.
        for (float& c : m->m_home.m_players[0].mf_confidence)
            c = start;
        Play(BALL_RUNS, 0);
        // Exactly 5.0 counts as the upper range. The start of 9.99 is there for the cap, since
        // even the smallest gain of 0.04 would carry it past 10.
        const bool low = start < 5.0f;
        // With a skill of 50, for example, he gains 0.18 against the bowler below 5 and 0.09 from
        // there on, and against the others 0.14 and then about 0.057.
        const float againstBowler = low ? 0.001f * s + 0.13f : 0.001f * s + 0.04f;
        const float againstOthers = low ? 0.001f * s + 0.09f : s * 0.00033333333f + 0.04f;
        EXPECT_FLOAT_EQ(m->m_home.m_players[0].mf_confidence[0], std::min(start + againstBowler, 10.0f));
        EXPECT_FLOAT_EQ(m->m_home.m_players[0].mf_confidence[7], std::min(start + againstOthers, 10.0f));
    }
}

TEST_F(OneBallTest, ConfidenceGoesToTheBatsmanWhoFacedTheBall)
{
    // The single changes ends, so mi_striker names the other batsman after the ball. The gain has
    // to go by the striker in the work area, or the wrong man would receive it.
    Play(BALL_RUNS, 1);
    EXPECT_EQ(m->mi_striker, 1);
    EXPECT_FLOAT_EQ(m->m_home.m_players[0].mf_confidence[0], 0.13f);
    EXPECT_FLOAT_EQ(m->m_home.m_players[1].mf_confidence[0], 0.0f);
}

TEST_F(OneBallTest, WatchedBallEntryFollowsTheWorkAreaAndPrecedesItsWicketMarker)
{
    Watch();
    m->mi_fieldSetting = 4;
    // Two replays are already kept, so the one for this ball will get index 2. The entry carries
    // that index in field 22, taken before the replay is added.
    m->mv_replays.resize(2);
    g_ballInPlay.mi_fielder = 17;
    g_ballInPlay.mf_fieldedX = 250.6f;
    g_ballInPlay.mf_fieldedY = 120.2f;
    Ball(BALL_CAUGHT, 0);
    m->CompleteBall();

    const std::vector<COverSummary>& list = Innings().mv_overSummaries;
    // The ball's entry must come before the wicket marker, because the marker belongs to the ball
    // in front of it.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Field(1), SUMMARY_MARKER);
    EXPECT_EQ(list[1].Field(8), MARKER_WICKET);
    const COverSummary& e = list[0];
    const int expected[] = {SUMMARY_BALL, 3, 2, 11, 0, BALL_CAUGHT, 0};
    // Fields are numbered from 1, hence the f - 1. In order they are the kind of entry, over, ball
    // of the over, bowler, striker, outcome and runs.
    for (int f = 1; f <= 7; ++f)
        EXPECT_EQ(e.Field(f), expected[f - 1]) << f;
    EXPECT_EQ(e.Field(9), -1);
    EXPECT_EQ(e.Field(10), -1);
    EXPECT_EQ(e.Field(11), 17);
    EXPECT_EQ(e.Field(12), 21); // away slot 10 keeps wicket
    EXPECT_EQ(e.Field(13), 1);
    EXPECT_EQ(e.Field(14), HOME_ID);
    EXPECT_EQ(e.Field(15), AWAY_ID);
    EXPECT_EQ(e.Field(16), LENGTH_GOOD);
    EXPECT_EQ(e.Field(17), MOVE_STRAIGHT);
    EXPECT_EQ(e.Field(18), SHOT_COVER_DRIVE);
    EXPECT_EQ(e.Field(19), 4);
    // The positions are cut to whole numbers and not rounded: 250.6 becomes 250, and the marker's
    // 700.9 below becomes 700.
    EXPECT_EQ(e.Field(20), 250);
    EXPECT_EQ(e.Field(21), 120);
    EXPECT_EQ(e.Field(22), 2);

    // A boundary ends where the ball marker is, whatever was fielded.
    g_viewScene.m_markers[SLOT_BALL].mf_x = 700.9f;
    g_viewScene.m_markers[SLOT_BALL].mf_y = 33.0f;
    Play(BALL_RUNS, 4);
    EXPECT_EQ(Innings().mv_overSummaries.back().Field(20), 700);
    EXPECT_EQ(Innings().mv_overSummaries.back().Field(21), 33);
    EXPECT_EQ(Innings().mv_overSummaries.back().Field(10), 0);
}

TEST_F(OneBallTest, BallEntryMarkersDrawOnlyWhereTheRunsSay)
{
    Watch();
    // Runs: the first marker, three balls in four; none: the second, two
    // in five. The view's own generator draws them, never the game's.
    constexpr int BALLS = 400;
    for (int runs : {0, 2}) {
        int marked = 0;
        for (uint32_t seed = 1; seed <= BALLS; ++seed) {
            // The generator is seeded, its first number noted, and then it is seeded again. If the
            // ball drew even one number from it, the next GameRand would return the second number
            // and the check would fail.
            GameSrand(seed);
            const int next = GameRand();
            GameSrand(seed);
            Play(BALL_RUNS, runs);
            ASSERT_EQ(GameRand(), next);
            const std::vector<COverSummary>& list = Innings().mv_overSummaries;
            // The search runs from the back because the last element may be a marker: two runs on
            // each of 400 balls take the striker past several milestones. It is read without a
            // check for the end, so the match must be watched.
            const COverSummary& e = *std::find_if(list.rbegin(), list.rend(), [](const COverSummary& s) {
                return s.Field(1) == SUMMARY_BALL;
            });
            EXPECT_EQ(e.Field(runs >= 1 ? 10 : 9), 0);
            marked += e.Field(runs >= 1 ? 9 : 10) == -1 ? 1 : 0;
        }
        // Over 400 balls the share has a standard deviation of about 0.02, so a margin of 0.08 is
        // more than three of them. The seeds are fixed, which makes the result the same on every
        // run.
        EXPECT_NEAR(static_cast<double>(marked) / BALLS, runs >= 1 ? 0.75 : 0.40, 0.08) << runs;
    }
}

TEST_F(OneBallTest, WatchedReplayIsCompletedAndKept)
{
    Watch();
    m->mi_competitionId = 20;
    m->mi_sideKinds = SIDEKINDS_TOUR;
    m->mi_homeId = HOME_ID;
    CMatchViewEvent late;
    late.mi_end = 380;
    // Ball does not clear the event list, so this event is still there when the ball is completed.
    // It ends at 380, before the ball's view tick of 400, and the later of the two becomes the
    // replay's end time.
    g_liveBallReplay.mv_events.push_back(late);
    Play(BALL_RUNS, 2);
    ASSERT_EQ(m->mv_replays.size(), 1u);
    const CBallReplay& r = m->mv_replays[0];
    EXPECT_EQ(r.mi_striker, 0);
    EXPECT_EQ(r.mi_bowler, 11);
    EXPECT_EQ(r.mi_ballOfOver, 2);
    EXPECT_EQ(r.mi_over, 3);
    EXPECT_EQ(r.mi_battingSideId, HOME_ID);
    EXPECT_EQ(r.mi_fieldingSideId, AWAY_ID);
    // The total includes the two runs of this ball, so the replay is filled in after the scoring
    // has been booked.
    EXPECT_EQ(r.mi_inningsTotal, 2);
    EXPECT_EQ(r.mi_wickets, 0);
    EXPECT_EQ(r.mi_innings, 0);
    EXPECT_EQ(r.mi_tag, CBallReplay::TAG_STORED);
    EXPECT_EQ(r.mi_battingNational, 0); // the home club bats against the nation
    EXPECT_EQ(r.mi_fieldingNational, 1);
    EXPECT_EQ(r.mi_competitionId, 20);
    EXPECT_EQ(r.mi_endTime, 400); // no earlier than the ball's view tick
    EXPECT_EQ(r.mb_playedToEnd, 0);

    Play(BALL_RUNS, 0);
    ASSERT_EQ(m->mv_replays.size(), 2u);
    // Keeping a new replay marks the one before it as played to the end, and only the newest stays
    // open. The elements are indexed afresh here because r may no longer be valid once the list
    // has grown.
    EXPECT_EQ(m->mv_replays[0].mb_playedToEnd, 1);
    EXPECT_EQ(m->mv_replays[1].mb_playedToEnd, 0);
}

TEST_F(OneBallTest, RunOutSceneOfTheWatchedMatch)
{
    Watch();
    Play(BALL_RUN_OUT_NON_STRIKER, 1);
    ASSERT_GE(g_liveBallReplay.mv_events.size(), 2u);
    const CMatchViewEvent& path = g_liveBallReplay.mv_events[0];
    // The expected duration is worked out with the same function and cut to a whole number, so the
    // path's end is checked exactly.
    const int d = static_cast<int>(TravelTime(391.0f, 305.0f, 157.0f, 85.0f, 0.08f));
    EXPECT_EQ(path.mi_code, VIEW_RUNOUT_PATH_NON_STRIKER);
    EXPECT_EQ(path.mi_start, 430);
    EXPECT_EQ(path.mi_end, 430 + d);
    EXPECT_FLOAT_EQ(path.mf_values[2], 157.0f);
    EXPECT_FLOAT_EQ(path.mf_values[3], 85.0f);
    EXPECT_EQ(g_liveBallReplay.mv_events[1].mi_code, VIEW_FLAG_MOMENT);
    // The flag moment is 25 ticks after the ball's 400 and the path 30, yet the path is stored
    // first. The event list is therefore not in order of start time.
    EXPECT_EQ(g_liveBallReplay.mv_events[1].mi_start, 425);
    EXPECT_TRUE(g_liveBallReplay.mb_wicket);
    EXPECT_EQ(LineAt(1).mi_howOut, DISMISSAL_RUN_OUT);
}

TEST_F(OneBallTest, MatchNotWatchedBooksEverythingButTheRecording)
{
    // The same balls in a watched and an unwatched match give the same
    // scorecard and log; only the watched one records, and its recording
    // draws nothing from the game's generator.
    auto playBalls = [this](bool watched) {
        NewMatch();
        SetUpMatch();
        m->mb_watched = watched;
        g_liveBallReplay = CBallReplay{};
        // Both marks are set to fall on the first ball: a four takes the stand from 49 to 53 and
        // the striker from 48 to 52.
        Partnership().mi_runs1 = 49;
        LineAt(0).mi_fours = 12;
        GameSrand(99);
        Play(BALL_RUNS, 4);
        Play(BALL_NO_BALL, 0);
        Play(BALL_CAUGHT, 0);
        return GameRand();
    };
    const int watchedNext = playBalls(true);
    // The log and innings are copied because the second run replaces the match they belong to.
    const std::vector<CMatchEvent> watchedLog = m->mv_log;
    const CInnings watchedInnings = Innings();
    EXPECT_FALSE(Innings().mv_overSummaries.empty());
    EXPECT_EQ(m->mv_replays.size(), 3u);

    const int notWatchedNext = playBalls(false);
    GameSrand(99);
    EXPECT_EQ(notWatchedNext, GameRand()); // no draw made for the recording
    EXPECT_EQ(watchedNext, notWatchedNext);
    EXPECT_TRUE(Innings().mv_overSummaries.empty());
    EXPECT_TRUE(m->mv_replays.empty());
    EXPECT_TRUE(g_liveBallReplay.mv_events.empty());
    EXPECT_FALSE(g_liveBallReplay.mb_celebration);
    ASSERT_EQ(m->mv_log.size(), watchedLog.size());
    // The one event with this code is the stand reaching 50; the catch adds none under it.
    EXPECT_EQ(CountLog(MATCHEVENT_WICKET), 1);
    EXPECT_EQ(CountLog(MATCHEVENT_MILESTONE), 1);
    for (size_t i = 0; i < watchedLog.size(); ++i)
        EXPECT_EQ(0, std::memcmp(&watchedLog[i], &m->mv_log[i], sizeof(CMatchEvent))) << i;
    // The encoded images are compared, so a difference in any stored field counts, not only in the
    // figures checked by name elsewhere.
    EXPECT_EQ(rec::Encode(Innings().m_batting[0]), rec::Encode(watchedInnings.m_batting[0]));
    EXPECT_EQ(rec::Encode(Innings().m_bowling[0]), rec::Encode(watchedInnings.m_bowling[0]));
    EXPECT_EQ(rec::Encode(Innings().m_partnerships[0]), rec::Encode(watchedInnings.m_partnerships[0]));
    // The 48 is the twelve fours set on the batting line, then come the four and the no ball. The
    // 49 put into the partnership does not count, since the total is taken from the batting lines
    // and the extras.
    EXPECT_EQ(Innings().GetTotal(), 48 + 4 + 1);
}

TEST_F(OneBallTest, HumanSideIsOfferedTheLastReplay)
{
    CBallReplay* offered = nullptr;
    int calls = 0;
    ScreenHooks().startBallReplay = [&](CMatch&, CBallReplay* replay) {
        offered = replay;
        ++calls;
    };
    Play(BALL_RUNS, 0); // no human side
    EXPECT_EQ(calls, 0);
    m->mb_homeHuman = 1;
    // A human side alone is not enough: the match is not watched yet, so mv_replays is empty and
    // there is no last element to offer.
    Play(BALL_RUNS, 0); // a human side, but no replay recorded
    EXPECT_EQ(calls, 0);
    Watch();
    Play(BALL_RUNS, 0);
    EXPECT_EQ(calls, 1);
    // The hook gets the stored replay itself, not the live one, so the replay must be kept before
    // it is offered. The pointer holds only until the list grows again.
    EXPECT_EQ(offered, &m->mv_replays.back());
}

TEST_F(OneBallTest, BowlBallPlaysOnlyWhileInPlay)
{
    m->mi_status = MATCHSTATUS_LUNCH;
    // Outside play BowlBall returns before it counts the ball or moves the clock, so a call during
    // a break leaves both at 0.
    m->BowlBall();
    EXPECT_EQ(m->mi_ballsInMatch, 0);
    EXPECT_EQ(m->mi_secondsUsed, 0);
    m->mi_status = MATCHSTATUS_PLAY;
    m->BowlBall();
    EXPECT_EQ(m->mi_ballsInMatch, 1);
    // This ball is worked out by BowlBall and not filled in by the test, so the check asks only
    // that some time has passed.
    EXPECT_GT(m->mi_secondsUsed, 0);
}

} // namespace

} // namespace oneballtest
