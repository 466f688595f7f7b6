// Who watches a match must not change how it is played. A match with no
// user side left (Autoplay clears the user's flags and keeps the match's
// every-ball frequency) plays ball for ball as the same match the world
// plays, decided at the first ball of each over; only a side still the
// user's is decided, and its bowler read, at every ball. A match the user
// watches on the 2D field plays ball for ball as the same match nobody
// watches: the replay it records draws nothing from the game's generator
// and changes nothing of the play. And each ball's replay tells the ball
// as it was booked: the wicket the scorecard has, with its own kind and
// fielder, and no other.
#include "tests/engine/WorldMatchFixture.h"

#include "engine/Match.h"
#include "engine/ReplayAgreement.h"
#include "engine/ScreenHooks.h"
#include "engine/ViewScene.h"
#include "world/Competition.h"
#include "world/GameRand.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace usermatchparitytest {

namespace {

using worldmatch_fixture::Pair;

// The sides of the national coach's matches in question.
constexpr Pair PAIRS[] = {{10, 2}, {1, 6}, {3, 5}};
constexpr Pair CLUB_PAIRS[] = {{1101, 1102}, {1103, 1104}, {1105, 1106}};

} // namespace

class UserMatchParityTest : public worldmatch_fixture::WorldMatchTest {};

namespace {

// The sides that play a competition: clubs a domestic one, nations the
// others.
std::vector<Pair> PairsFor(int competition)
{
    if (competition < COMPID_TEST_RANKING)
        return {std::begin(CLUB_PAIRS), std::end(CLUB_PAIRS)};
    return {std::begin(PAIRS), std::end(PAIRS)};
}

constexpr int FOUR_DAY_CUP = 10; // the clubs' competition of four-day matches

// Everything the scorecard shows of a finished match, and where the game's
// generator stands after it.
std::string Scorecard(const CMatch& m)
{
    std::string out = "winner " + std::to_string(m.mi_winnerId) + " by " + std::to_string(m.mi_resultKind);
    for (int slot : m.PlayedInningsSlots()) {
        const CInnings& innings = m.m_innings[slot];
        out += "\ninnings " + std::to_string(slot) + ": " + std::to_string(innings.GetTotal()) + "/" +
               std::to_string(innings.CountWickets()) + " in " + std::to_string(innings.mi_balls) + " balls";
        for (int e : innings.mi_extras)
            out += " " + std::to_string(e);
        for (const CBattingLine& b : innings.m_batting)
            out += "\n  " + std::to_string(b.mi_player) + ": " + std::to_string(b.GetRuns()) + " (" +
                   std::to_string(b.mi_dots) + " " + std::to_string(b.mi_ones) + " " + std::to_string(b.mi_twos) +
                   " " + std::to_string(b.mi_threes) + " " + std::to_string(b.mi_fours) + " " +
                   std::to_string(b.mi_sixes) + ") out " + std::to_string(b.mi_howOut) + " b " +
                   std::to_string(b.mi_bowlerSlot) + " c " + std::to_string(b.mi_fielder);
        for (const CBowlingLine& l : innings.m_bowling)
            if (l.mi_balls > 0)
                out += "\n  bowler " + std::to_string(l.mi_player) + ": " + std::to_string(l.mi_balls) + "-" +
                       std::to_string(l.mi_maidens) + "-" + std::to_string(l.mi_runs) + "-" +
                       std::to_string(l.mi_wickets) + " nb " + std::to_string(l.mi_noBalls) + " w " +
                       std::to_string(l.mi_wides);
    }
    return out + "\ngenerator " + std::to_string(GameRandState());
}

} // namespace

// A match decided at every ball with no user side in it (the user's match
// once Autoplay has it) is the match the world plays, ball for ball: the
// computer's captains act at the first ball of each over, and its bowlers
// are read then, whichever the match's frequency. Every kind of match, a few
// sides and seeds each.
TEST_F(UserMatchParityTest, AMatchWithNoUserSidePlaysAsTheWorldsWhateverItsFrequency)
{
    for (int competition : {int{COMPID_ODI_RANKING}, int{COMPID_INT_T20}, FOUR_DAY_CUP, int{COMPID_TEST_RANKING}})
        for (const Pair& pair : PairsFor(competition))
            for (int seed = 1; seed <= 3; ++seed) {
                std::string cards[2];
                for (int everyBall = 0; everyBall < 2; ++everyBall) {
                    CMatch& m = Start(competition, pair, seed);
                    ASSERT_FALSE(m.HasHumanSide());
                    ASSERT_EQ(m.mb_decisionFrequency, 1);
                    if (everyBall)
                        m.mb_decisionFrequency = 0; // as Start sets it for a user side; Autoplay keeps it
                    ASSERT_NO_FATAL_FAILURE(PlayOut(m));
                    cards[everyBall] = Scorecard(m);
                }
                SCOPED_TRACE("competition " + std::to_string(competition) + ", sides " + std::to_string(pair.home) +
                             " v " + std::to_string(pair.away) + ", seed " + std::to_string(seed));
                EXPECT_EQ(cards[1], cards[0]);
            }
}

// The watched match records every ball for the 2D view (commentary, sounds,
// the fielders' and batsmen's paths, the ball's end after a catch or a
// boundary); one-day and twenty-over internationals and four-day matches
// from a few seeds give the same scorecard, ball for ball, as the same
// matches unwatched, both as the world plays them and decided at every ball
// as the user's own.
TEST_F(UserMatchParityTest, AWatchedMatchPlaysAsTheSameMatchUnwatched)
{
    g_viewScene.InitOnce();
    const struct {
        int competition;
        bool everyBall;
    } CASES[] = {{COMPID_ODI_RANKING, false}, {COMPID_ODI_RANKING, true}, {COMPID_INT_T20, false},
                 {FOUR_DAY_CUP, false}};
    for (const auto& c : CASES)
        for (const Pair& pair : PairsFor(c.competition))
            for (int seed = 1; seed <= 2; ++seed) {
                std::string cards[2];
                size_t replays = 0;
                for (int watched = 0; watched < 2; ++watched) {
                    CMatch& m = Start(c.competition, pair, seed);
                    if (c.everyBall)
                        m.mb_decisionFrequency = 0;
                    m.mb_watched = static_cast<uint8_t>(watched);
                    m.mb_notWatched = static_cast<uint8_t>(!watched);
                    g_watchedMatch = 0;
                    ASSERT_NO_FATAL_FAILURE(PlayOut(m));
                    cards[watched] = Scorecard(m);
                    if (watched)
                        replays = m.mv_replays.size();
                }
                SCOPED_TRACE("competition " + std::to_string(c.competition) + (c.everyBall ? ", every ball" : "") +
                             ", sides " + std::to_string(pair.home) + " v " + std::to_string(pair.away) + ", seed " +
                             std::to_string(seed));
                EXPECT_GT(replays, 100u); // it was watched: every ball kept for the view
                EXPECT_EQ(cards[1], cards[0]);
            }
}

// Every replay of a set of watched matches, looked at as it is stored,
// tells its ball as the scorecard booked it: a wicket byte and the out
// lines of the wicket's own kind, naming its own fielder, on a wicket ball
// and on no other. The wicket bytes of all the replays add up to the
// wickets on the scorecards.
TEST_F(UserMatchParityTest, EveryReplayTellsItsBallAsTheScorecardBookedIt)
{
    g_viewScene.InitOnce();
    std::string where;
    std::vector<std::string> faults;
    int wicketBytes = 0;
    ScreenHooks().ballReplayStored = [&](const CMatch& m, int index) {
        const CBallReplay& r = m.mv_replays[static_cast<size_t>(index)];
        ASSERT_TRUE(r.IsRecorded());
        wicketBytes += r.mb_wicket;
        const std::string what = ReplayDisagreement(m, index);
        if (!what.empty())
            faults.push_back(where + ", innings " + std::to_string(r.mi_innings + 1) + ", over " +
                             std::to_string(r.mi_over) + "." + std::to_string(r.mi_ballOfOver) + ": " + what);
    };
    const struct {
        int competition;
        int seeds;
    } CASES[] = {{COMPID_ODI_RANKING, 4}, {COMPID_INT_T20, 4}, {FOUR_DAY_CUP, 1}};
    int wickets = 0;
    int matches = 0;
    for (const auto& c : CASES)
        for (const Pair& pair : PairsFor(c.competition))
            for (int seed = 1; seed <= c.seeds; ++seed) {
                where = "competition " + std::to_string(c.competition) + ", sides " + std::to_string(pair.home) +
                        " v " + std::to_string(pair.away) + ", seed " + std::to_string(seed);
                CMatch& m = Start(c.competition, pair, seed);
                m.mb_watched = 1;
                m.mb_notWatched = 0;
                g_watchedMatch = 0;
                ASSERT_NO_FATAL_FAILURE(PlayOut(m));
                for (int slot : m.PlayedInningsSlots())
                    wickets += m.m_innings[slot].CountWickets();
                ++matches;
            }
    std::string list;
    for (const std::string& f : faults)
        list += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " replays of " << matches << " matches tell their ball otherwise"
                                << list;
    EXPECT_EQ(wicketBytes, wickets) << "replays marked as wickets against wickets on the scorecards";
    EXPECT_GT(wickets, 8 * matches) << "the matches were played out";
}

} // namespace usermatchparitytest
