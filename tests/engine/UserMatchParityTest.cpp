// Who watches a match must not change how it is played: one-day
// internationals of the generated world, played from a fixed set of seeds
// once as a match nobody watches (decided at the first ball of each over)
// and once as the user's own match is decided, at every ball (Autoplay
// keeps that), give the same game over many matches: the same share of
// all-out innings, the same five-wicket hauls, the same wickets in the last
// fifth of the overs and the same scoring. And a match the user watches on
// the 2D field plays ball for ball as the same match nobody watches: the
// replay it records draws nothing from the game's generator and changes
// nothing of the play.
#include "tests/common/GeneratedWorld.h"

#include "career/NationalSquads.h"
#include "engine/Match.h"
#include "engine/ViewScene.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/GameRand.h"
#include "world/Ground.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace usermatchparitytest {

namespace {

// The sides of the national coach's matches in question.
struct Pair {
    int home;
    int away;
};
constexpr Pair PAIRS[] = {{10, 2}, {1, 6}, {3, 5}};
constexpr int SEEDS = 30; // per pair: 90 matches, 180 innings each way

struct Tally {
    int matches = 0;
    int innings = 0;
    int allOut = 0;
    int hauls = 0;       // bowling figures of five wickets or more
    int wickets = 0;
    int lateWickets = 0; // wickets fallen in the last fifth of the overs
    long long runs = 0;
    long long balls = 0;

    double PerInnings(int n) const { return static_cast<double>(n) / innings; }
    double RunsPerOver() const { return 6.0 * static_cast<double>(runs) / static_cast<double>(balls); }
};

} // namespace

class UserMatchParityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadGeneratedWorld();
        m_saved = g_pCalendar;
        m_calendar.mi_mode = GAMEMODE_CAREER;
        m_calendar.m_date.mi_day = 10;
        m_calendar.m_date.mi_month = 10;
        m_calendar.m_date.mi_year = 2007;
        g_pCalendar = &m_calendar;
        m_budget = g_ballTimeBudget;
        g_ballTimeBudget = 0;
        GameSrand(1);
        for (CClimate& climate : g_Climates)
            climate.UpdateWeatherForecast();
        AutoSelectAllCountrySquads();
    }

    void TearDown() override
    {
        g_LiveMatches.clear();
        ClearWorldTables();
        g_pCalendar = m_saved;
        g_ballTimeBudget = m_budget;
    }

    // One match of `competition` from `seed`, set up as a world match and
    // started: the only live match, the one the view would show.
    CMatch& Start(int competition, const Pair& pair, int seed)
    {
        GameSrand(static_cast<uint32_t>(seed));
        g_LiveMatches.clear();
        g_LiveMatches.push_back(std::make_unique<CMatch>());
        CMatch& m = *g_LiveMatches.front();
        const CDate& today = m_calendar.m_date;
        m.Init(1, competition, HomeGround(pair.home), pair.home, pair.away, today.mi_day, today.mi_month,
               today.mi_year, today.mi_seasonId);
        m.mi_sideKinds = SIDEKINDS_NATIONS;
        m.LoadSide(pair.home, 1);
        m.LoadSide(pair.away, 1);
        m.Start();
        m.mb_synchronised = 0;
        g_simulatedMatch = 0;
        return m;
    }

    // Plays the started match to its end.
    static void PlayOut(CMatch& m)
    {
        for (int slices = 0; m.mi_status != MATCHSTATUS_FINISHED; ++slices) {
            ASSERT_LT(slices, MATCH_STEP_LIMIT + 10);
            m.UpdateTimeSlice();
            if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY) {
                m.mi_status = MATCHSTATUS_PLAY;
                m.mi_decision = DECISION_NONE;
            }
        }
    }

    // One ODI from `seed`, decided at every ball when `asUsers`; its
    // figures go into the tally.
    void Play(const Pair& pair, int seed, bool asUsers, Tally& tally)
    {
        CMatch& m = Start(COMPID_ODI_RANKING, pair, seed);
        ASSERT_FALSE(m.HasHumanSide());
        ASSERT_EQ(m.mb_decisionFrequency, 1);
        if (asUsers)
            m.mb_decisionFrequency = 0; // as Start sets it for a user side; Autoplay keeps it
        ASSERT_NO_FATAL_FAILURE(PlayOut(m));
        ++tally.matches;
        const int late = BallsInLength(m.mi_length) * 4 / 5;
        for (int slot : m.PlayedInningsSlots()) {
            const CInnings& innings = m.m_innings[slot];
            ++tally.innings;
            tally.allOut += innings.CountWickets() >= 10 ? 1 : 0;
            tally.runs += innings.GetTotal();
            tally.balls += innings.mi_balls;
            for (const CBowlingLine& line : innings.m_bowling) {
                tally.hauls += line.mi_wickets >= 5 ? 1 : 0;
                tally.wickets += line.mi_wickets;
            }
            for (const CPartnership& p : innings.m_partnerships)
                if (p.mi_state == PARTNERSHIP_ENDED && p.mi_oversAtFall * 6 + p.mi_ballsAtFall >= late)
                    ++tally.lateWickets;
        }
    }

    static int HomeGround(int nation)
    {
        const std::vector<int32_t> grounds = PickGroundsForCountry(nation, {}, 1);
        return grounds.empty() ? g_Grounds.front().mi_id : grounds.front();
    }

    CCalendar m_calendar;
    CCalendar* m_saved = nullptr;
    int m_budget = 0;
};

namespace {

// Within `band` (a share, 0.25 = a quarter) of the unwatched figure.
void ExpectWithin(const char* what, double user, double unwatched, double band)
{
    EXPECT_GE(user, unwatched * (1.0 - band)) << what << ": the user's match " << user << ", unwatched " << unwatched;
    EXPECT_LE(user, unwatched * (1.0 + band)) << what << ": the user's match " << user << ", unwatched " << unwatched;
}

} // namespace

TEST_F(UserMatchParityTest, TheUsersMatchPlaysLikeOneNobodyWatches)
{
    Tally unwatched;
    Tally users;
    for (const Pair& pair : PAIRS)
        for (int seed = 1; seed <= SEEDS; ++seed) {
            Play(pair, seed, false, unwatched);
            Play(pair, seed, true, users);
        }
    ASSERT_EQ(users.matches, unwatched.matches);
    std::printf("innings %d: all out %d v %d, hauls %d v %d, wickets %d v %d, late %d v %d, runs/over %.2f v %.2f\n",
                users.innings, users.allOut, unwatched.allOut, users.hauls, unwatched.hauls, users.wickets,
                unwatched.wickets, users.lateWickets, unwatched.lateWickets, users.RunsPerOver(),
                unwatched.RunsPerOver());
    ExpectWithin("all-out innings", users.PerInnings(users.allOut), unwatched.PerInnings(unwatched.allOut), 0.3);
    ExpectWithin("five-wicket hauls", users.PerInnings(users.hauls), unwatched.PerInnings(unwatched.hauls), 0.5);
    ExpectWithin("wickets in the last fifth", users.PerInnings(users.lateWickets),
                 unwatched.PerInnings(unwatched.lateWickets), 0.1);
    ExpectWithin("bowlers' wickets", users.PerInnings(users.wickets), unwatched.PerInnings(unwatched.wickets), 0.1);
    ExpectWithin("runs per over", users.RunsPerOver(), unwatched.RunsPerOver(), 0.05);
}

namespace {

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

// The watched match records every ball for the 2D view (commentary, sounds,
// the fielders' and batsmen's paths, the ball's end after a catch or a
// boundary); one-day and twenty-over internationals from a few seeds give
// the same scorecard, ball for ball, as the same matches unwatched, both as
// the world plays them and decided at every ball as the user's own.
TEST_F(UserMatchParityTest, AWatchedMatchPlaysAsTheSameMatchUnwatched)
{
    g_viewScene.InitOnce();
    const struct {
        int competition;
        bool everyBall;
    } CASES[] = {{COMPID_ODI_RANKING, false}, {COMPID_ODI_RANKING, true}, {COMPID_INT_T20, false}};
    for (const auto& c : CASES)
        for (const Pair& pair : PAIRS)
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

} // namespace usermatchparitytest
