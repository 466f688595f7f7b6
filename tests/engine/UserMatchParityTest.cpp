// Who watches a match must not change how it is played: one-day
// internationals of the generated world, played from a fixed set of seeds
// once as a match nobody watches (decided at the first ball of each over)
// and once as the user's own match is decided, at every ball (Autoplay
// keeps that), give the same game over many matches: the same share of
// all-out innings, the same five-wicket hauls, the same wickets in the last
// fifth of the overs and the same scoring.
#include "tests/common/GeneratedWorld.h"

#include "career/NationalSquads.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/GameRand.h"
#include "world/Ground.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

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
        ClearWorldTables();
        g_pCalendar = m_saved;
        g_ballTimeBudget = m_budget;
    }

    // One ODI from `seed`, decided at every ball when `asUsers`; its
    // figures go into the tally.
    void Play(const Pair& pair, int seed, bool asUsers, Tally& tally)
    {
        GameSrand(static_cast<uint32_t>(seed));
        CMatch m;
        const CDate& today = m_calendar.m_date;
        m.Init(1, COMPID_ODI_RANKING, HomeGround(pair.home), pair.home, pair.away, today.mi_day, today.mi_month,
               today.mi_year, today.mi_seasonId);
        m.mi_sideKinds = SIDEKINDS_NATIONS;
        m.LoadSide(pair.home, 1);
        m.LoadSide(pair.away, 1);
        m.Start();
        ASSERT_FALSE(m.HasHumanSide());
        ASSERT_EQ(m.mb_decisionFrequency, 1);
        if (asUsers)
            m.mb_decisionFrequency = 0; // as Start sets it for a user side; Autoplay keeps it
        m.mb_synchronised = 0;
        for (int slices = 0; m.mi_status != MATCHSTATUS_FINISHED; ++slices) {
            ASSERT_LT(slices, MATCH_STEP_LIMIT + 10);
            m.UpdateTimeSlice();
            if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY) {
                m.mi_status = MATCHSTATUS_PLAY;
                m.mi_decision = DECISION_NONE;
            }
        }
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

} // namespace usermatchparitytest
