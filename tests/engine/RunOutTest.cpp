// Run outs through whole deliveries: the fielder credited is the fielding
// side's player who threw the ball in, never a catcher left over from an
// earlier ball or innings, and the runs completed before the run out are
// booked off the bat.
#include "BallFixture.h"

#include <algorithm>

namespace runouttest {

namespace {

class RunOutTest : public BallTest {
protected:
    void TearDown() override
    {
        g_liveBallReplay = CBallReplay{};
        BallTest::TearDown();
    }

    static bool FieldsFor(const CMatchSide& side, int player)
    {
        for (const CMatchPlayer& mp : side.m_players)
            if (mp.mi_player == player)
                return true;
        return false;
    }
};

// Balls bowled from a fresh one-day innings (a new one after 10 wickets or
// 60 balls), both unwatched and watched. Before every ball the fielder of the
// ball in play is left naming a batsman of the batting side, as a catch in
// the other innings leaves it.
TEST_F(RunOutTest, EveryRunOutNamesTheThrowerAndKeepsTheCompletedRuns)
{
    int runOuts = 0;
    int withRuns = 0;
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "not watched");
        GameSrand(watched ? 2 : 1);
        int ballsThisInnings = 0;
        for (int ball = 0; ball < (watched ? 8000 : 30000); ++ball) {
            if (ball == 0 || Innings().CountWickets() >= 10 || ballsThisInnings >= 60) {
                NewMatch();
                SetUpMatch();
                m->mi_currentBowler = ball % 7; // every bowling type in turn
                m->mb_watched = watched ? 1 : 0;
                ballsThisInnings = 0;
            }
            ++ballsThisInnings;
            g_liveBallReplay = CBallReplay{};
            const int stale = LineAt(m->mi_striker).mi_player;
            g_ballInPlay.mi_fielder = stale;
            const int strikerPosition = m->mi_striker;
            const int runsBefore = LineAt(strikerPosition).GetRuns();
            const int totalBefore = Innings().GetTotal();
            const int extrasBefore = Innings().mi_extras[EXTRAS_NO_BALLS] + Innings().mi_extras[EXTRAS_WIDES];

            m->mi_status = MATCHSTATUS_PLAY;
            m->mi_decision = DECISION_NONE;
            m->BowlBall();

            const CBallWork& b = m->m_ball;
            if (b.mi_outcome != BALL_RUN_OUT_STRIKER && b.mi_outcome != BALL_RUN_OUT_NON_STRIKER)
                continue;
            ++runOuts;
            const int fielder = g_ballInPlay.mi_fielder;
            ASSERT_NE(fielder, stale) << "ball " << ball;
            ASSERT_TRUE(FieldsFor(m->m_away, fielder)) << "ball " << ball << ": fielder " << fielder;
            ASSERT_GE(g_ballInPlay.mi_chaser, SLOT_BOWLER);
            EXPECT_EQ(fielder, g_viewScene.m_markers[g_ballInPlay.mi_chaser].mi_player) << "the thrower";
            const CPartnership& fell = Innings().m_partnerships[Innings().CountWickets() - 1];
            bool credited = false;
            for (const CBattingLine& line : Innings().m_batting)
                if (line.mi_player == fell.mi_dismissed) {
                    EXPECT_EQ(line.mi_howOut, DISMISSAL_RUN_OUT);
                    EXPECT_EQ(line.mi_fielder, fielder);
                    credited = true;
                }
            EXPECT_TRUE(credited);

            // The runs both batsmen completed, off the bat unless the ball
            // was a no ball or a wide.
            const int completed = std::max(0, std::min(b.mi_runsA, b.mi_runsB));
            EXPECT_EQ(b.mi_runs, completed);
            const int extras =
                Innings().mi_extras[EXTRAS_NO_BALLS] + Innings().mi_extras[EXTRAS_WIDES] - extrasBefore;
            const int offTheBat = extras > 0 ? 0 : completed;
            EXPECT_EQ(LineAt(strikerPosition).GetRuns(), runsBefore + offTheBat) << "ball " << ball;
            EXPECT_EQ(Innings().GetTotal(), totalBefore + offTheBat + extras) << "ball " << ball;
            withRuns += offTheBat > 0;
        }
    }
    // The spread reached run outs, some of them after a completed run.
    EXPECT_GE(runOuts, 20);
    EXPECT_GE(withRuns, 3);
}

} // namespace

} // namespace runouttest
