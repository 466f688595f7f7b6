// The engine's own defences against damaged values that reach it in memory
// (a reader that lets them through, a saved game): every match finishes, a
// format nobody knows is played as limited overs at its length, lengths are
// held to what the format can play, and a match that would never end is
// abandoned with a line in its log.
#include "tests/common/GeneratedWorld.h"

#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/Team.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace matchguardstest {

constexpr int CUP = 10;      // the four-day club competition of the generated set
constexpr int HOME = 1101;
constexpr int AWAY = 1102;

// The generated world with a calendar on an October day of the cup's season.
class GuardedMatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedCalendar = g_pCalendar;
        m_calendar.m_date.mi_day = 10;
        m_calendar.m_date.mi_month = 10;
        m_calendar.m_date.mi_year = 2007;
        g_pCalendar = &m_calendar;
        m_savedBudget = g_ballTimeBudget;
        g_ballTimeBudget = 0;
    }

    void TearDown() override
    {
        ClearWorldTables();
        g_pCalendar = m_savedCalendar;
        g_ballTimeBudget = m_savedBudget;
    }

    static CCompetition& Cup()
    {
        CCompetition* cup = FindCompetition(CUP);
        EXPECT_NE(cup, nullptr);
        return *cup;
    }

    // A cup match between the first two clubs, set up and started.
    static void SetUpCupMatch(CMatch& m)
    {
        m.Init(1, CUP, FindTeam(HOME)->mi_homeGroundId, HOME, AWAY, 10, 10, 2007, 365);
        m.mi_sideKinds = SIDEKINDS_CLUBS;
        m.LoadSide(HOME, 0);
        m.LoadSide(AWAY, 0);
        m.Start();
        m.mb_synchronised = 0;
    }

    // Plays the match as the day advance does, every close of play moving
    // the calendar on; the number of slices it took, or -1 when it did not
    // finish within the engine's limit (plus the slices of the days).
    int PlayToTheEnd(CMatch& m)
    {
        int slices = 0;
        while (m.mi_status != MATCHSTATUS_FINISHED) {
            if (++slices > MATCH_STEP_LIMIT + 10)
                return -1;
            m.UpdateTimeSlice();
            if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY) {
                m_calendar.m_date.NextDay();
                m.mi_status = MATCHSTATUS_PLAY;
                m.mi_decision = DECISION_NONE;
            }
        }
        return slices;
    }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
    int m_savedBudget = 0;
};

void SetEverySkill(CPlayer& p, int32_t value)
{
    for (int32_t* skill : {&p.mi_frontFoot, &p.mi_backFoot, &p.mi_offSide, &p.mi_onSide, &p.mi_againstPace,
                           &p.mi_againstSpin, &p.mi_scoringSpeed, &p.mi_bowlingSkill, &p.mi_consistency,
                           &p.mi_variation, &p.mi_movement, &p.mi_throwingAccuracy, &p.mi_speed, &p.mi_nearCatching,
                           &p.mi_farCatching, &p.mi_keepingCatching, &p.mi_keepingMovement, &p.mi_captaincy})
        *skill = value;
}

// One field of all six times of every day's playing conditions of the cup.
void SetEveryTime(int32_t CDate::*field, int32_t value)
{
    CCompetition* cup = FindCompetition(CUP);
    ASSERT_NE(cup, nullptr);
    for (CPlayingConditions& pc : cup->mv_conditions)
        for (CDate* time : {&pc.m_startOfPlay, &pc.m_lunch, &pc.m_endOfLunch, &pc.m_tea, &pc.m_endOfTea,
                            &pc.m_closeOfPlay})
            time->*field = value;
}

bool LogHasCode(const CMatch& m, int code)
{
    for (const CMatchEvent& e : m.mv_log)
        if (e.mi_code == code)
            return true;
    return false;
}

// Each damaged value, set in memory after the world has loaded, still gives
// a match that finishes with a result the tables know, within its days.
TEST_F(GuardedMatchTest, EveryMatchFinishesWhateverTheDamage)
{
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float INF = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void()> damage;
        int type;      // the match type played
        int length;    // and its length after the engine's hold
    } cases[] = {
        {"sound four-day match", [] {}, MATCHTYPE_MULTI_DAY, 4},
        {"unknown match type 9", [] { Cup().mi_matchType = 9; }, 9, 4},
        {"unknown match type 9, length 0", [] { Cup().mi_matchType = 9; Cup().mi_matchLength = 0; }, 9, 50},
        {"four days of INT_MAX", [] { Cup().mi_matchLength = INT_MAX; }, MATCHTYPE_MULTI_DAY, MAX_MATCH_DAYS},
        {"four days of INT_MIN", [] { Cup().mi_matchLength = INT_MIN; }, MATCHTYPE_MULTI_DAY, 4},
        {"four days of -1", [] { Cup().mi_matchLength = -1; }, MATCHTYPE_MULTI_DAY, 4},
        {"four days of 0", [] { Cup().mi_matchLength = 0; }, MATCHTYPE_MULTI_DAY, 4},
        {"one-day match of INT_MAX overs",
         [] { Cup().mi_matchType = MATCHTYPE_ONE_DAY; Cup().mi_matchLength = INT_MAX; }, MATCHTYPE_ONE_DAY,
         MAX_INNINGS_OVERS},
        {"one-day match of INT_MIN overs",
         [] { Cup().mi_matchType = MATCHTYPE_ONE_DAY; Cup().mi_matchLength = INT_MIN; }, MATCHTYPE_ONE_DAY, 50},
        {"one-day match of -1 overs",
         [] { Cup().mi_matchType = MATCHTYPE_ONE_DAY; Cup().mi_matchLength = -1; }, MATCHTYPE_ONE_DAY, 50},
        {"every skill INT_MAX",
         [] {
             for (CPlayer& p : g_Players)
                 SetEverySkill(p, INT_MAX);
         },
         MATCHTYPE_MULTI_DAY, 4},
        {"every skill INT_MIN",
         [] {
             for (CPlayer& p : g_Players)
                 SetEverySkill(p, INT_MIN);
         },
         MATCHTYPE_MULTI_DAY, 4},
        {"fielding positions at INT_MAX",
         [] {
             for (CFieldingPosition& f : g_FieldingPositions)
                 f.mi_x = f.mi_y = INT_MAX;
         },
         MATCHTYPE_MULTI_DAY, 4},
        {"fielding positions at INT_MIN",
         [] {
             for (CFieldingPosition& f : g_FieldingPositions)
                 f.mi_x = f.mi_y = INT_MIN;
         },
         MATCHTYPE_MULTI_DAY, 4},
        {"playing hours INT_MAX", [] { SetEveryTime(&CDate::mi_hours, INT_MAX); }, MATCHTYPE_MULTI_DAY, 4},
        {"playing hours INT_MIN", [] { SetEveryTime(&CDate::mi_hours, INT_MIN); }, MATCHTYPE_MULTI_DAY, 4},
        {"playing minutes INT_MAX", [] { SetEveryTime(&CDate::mi_minutes, INT_MAX); }, MATCHTYPE_MULTI_DAY, 4},
        {"overs per day INT_MAX",
         [] {
             for (CPlayingConditions& pc : Cup().mv_conditions)
                 pc.mi_oversPerDay = INT_MAX;
         },
         MATCHTYPE_MULTI_DAY, 4},
        {"overs per day INT_MIN",
         [] {
             for (CPlayingConditions& pc : Cup().mv_conditions)
                 pc.mi_oversPerDay = INT_MIN;
         },
         MATCHTYPE_MULTI_DAY, 4},
        {"overs lost at an innings change INT_MIN",
         [] {
             for (CPlayingConditions& pc : Cup().mv_conditions)
                 pc.mi_rule1 = INT_MIN;
         },
         MATCHTYPE_MULTI_DAY, 4},
        {"climates NaN",
         [] {
             for (CClimate& c : g_Climates) {
                 c.mf_weatherSpread = NaN;
                 for (CClimateMonth& month : c.mv_months)
                     month.mf_meanWeather = NaN;
                 c.mv_forecast.clear();
             }
         },
         MATCHTYPE_MULTI_DAY, 4},
        {"climates infinite",
         [] {
             for (CClimate& c : g_Climates) {
                 c.mf_weatherSpread = INF;
                 for (CClimateMonth& month : c.mv_months)
                     month.mf_meanWeather = -INF;
                 c.mv_forecast.clear();
             }
         },
         MATCHTYPE_MULTI_DAY, 4},
        {"climates with a huge spread",
         [] {
             for (CClimate& c : g_Climates) {
                 c.mf_weatherSpread = 1e30f;
                 c.mv_forecast.clear();
             }
         },
         MATCHTYPE_MULTI_DAY, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadGeneratedWorld();
        ASSERT_NE(FindTeam(HOME), nullptr);
        GameSrand(7);
        c.damage();
        for (CClimate& climate : g_Climates)
            climate.UpdateWeatherForecast();
        for (const CClimate& climate : g_Climates)
            for (float w : climate.mv_forecast)
                ASSERT_TRUE(w >= 0.0f && w <= 100.0f) << w;

        CMatch m;
        SetUpCupMatch(m);
        EXPECT_EQ(m.mi_matchType, c.type);
        EXPECT_EQ(m.mi_length, c.length);
        ASSERT_GT(PlayToTheEnd(m), 0);
        EXPECT_GT(m.mi_ballsInMatch, 0);
        EXPECT_GE(m.mi_resultKind, RESULT_WON_WICKETS);
        EXPECT_LE(m.mi_resultKind, RESULT_NO_RESULT);
        EXPECT_LE(m.mi_dayIndex + 1, m.IsMultiDay() ? m.mi_length : 1);
        if (!m.IsMultiDay()) {
            // Played as limited overs: no innings runs past its length, and
            // the match is over after two.
            for (int slot = 0; slot < 2; ++slot)
                EXPECT_LE(m.m_innings[slot].mi_balls, BallsInLength(m.mi_length));
            EXPECT_FALSE(m.m_innings[2].mb_started);
        }
        // Nothing here needs the engine's last resort.
        EXPECT_FALSE(LogHasCode(m, MATCHEVENT_ABANDONED));
    }
}

// -1 days once ended a four-day match after its first day.
TEST_F(GuardedMatchTest, ANegativeLengthStillPlaysTheFormatsDays)
{
    LoadGeneratedWorld();
    Cup().mi_matchLength = -1;
    CMatch m;
    SetUpCupMatch(m);
    EXPECT_EQ(m.mi_length, 4);
    CDate lastDay = m.m_startDate;
    for (int d = 1; d < 4; ++d)
        lastDay.NextDay();
    EXPECT_EQ(m.m_lastDay, lastDay);
}

// Lengths the format can play: usual lengths for nothing, the longest for
// too much, and a known sound length as it is.
TEST(PlayableMatchLength, HoldsEachFormatToItsRange)
{
    struct Case {
        int type, length, expected;
    } cases[] = {
        {MATCHTYPE_TEST, 5, 5},           {MATCHTYPE_TEST, 0, 5},          {MATCHTYPE_TEST, INT_MAX, MAX_MATCH_DAYS},
        {MATCHTYPE_MULTI_DAY, 3, 3},      {MATCHTYPE_MULTI_DAY, -1, 4},    {MATCHTYPE_MULTI_DAY, INT_MIN, 4},
        {MATCHTYPE_5, 4, 4},              {MATCHTYPE_ODI, 50, 50},         {MATCHTYPE_ODI, INT_MAX, MAX_INNINGS_OVERS},
        {MATCHTYPE_ODI, INT_MIN, 50},     {MATCHTYPE_20_OVERS, 20, 20},    {MATCHTYPE_20_OVERS, -1, 20},
        {MATCHTYPE_ONE_DAY, 40, 40},      {9, 0, 50},                      {0, 7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayableMatchLength(c.type, c.length), c.expected) << c.type << " " << c.length;
    EXPECT_EQ(BallsInLength(50), 300);
    EXPECT_EQ(BallsInLength(INT_MAX), INT_MAX / 6 * 6);
    EXPECT_EQ(BallsInLength(INT_MIN), -(INT_MAX / 6) * 6);
}

// A match that would never end (here a wait credit from a saved game that
// no day could spend) is given up after the engine's limit: finished with no
// result and a line in its log saying so.
TEST_F(GuardedMatchTest, AMatchThatNeverEndsIsAbandonedWithALogLine)
{
    LoadGeneratedWorld();
    GameSrand(3);
    for (bool fromTheStart : {true, false}) {
        SCOPED_TRACE(fromTheStart);
        CMatch m;
        SetUpCupMatch(m);
        const size_t logged = m.mv_log.size();
        if (fromTheStart) {
            m.mi_status = MATCHSTATUS_WAIT;
            m.mi_waitCredit = INT_MAX;
            m.mb_dayStarted = 1;
            g_ballTimeBudget = 1;
        } else {
            // Near the limit already: the passes of play count as well.
            m.mi_playSteps = MATCH_STEP_LIMIT - 40;
            g_ballTimeBudget = 0;
        }
        int slices = 0;
        while (m.mi_status != MATCHSTATUS_FINISHED && slices < 2 * MATCH_STEP_LIMIT) {
            ++slices;
            m.UpdateTimeSlice();
            if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY)
                m.mi_status = MATCHSTATUS_PLAY;
        }
        ASSERT_EQ(m.mi_status, MATCHSTATUS_FINISHED);
        EXPECT_LE(slices, MATCH_STEP_LIMIT + 1);
        EXPECT_EQ(m.mi_playSteps, MATCH_STEP_LIMIT);
        EXPECT_EQ(m.mi_resultKind, RESULT_NO_RESULT);
        EXPECT_EQ(m.mi_winnerId, -1);
        EXPECT_EQ(m.mi_loserId, -1);
        EXPECT_EQ(m.mi_margin, 0);
        ASSERT_GT(m.mv_log.size(), logged);
        const CMatchEvent& last = m.mv_log.back();
        EXPECT_EQ(last.mi_code, MATCHEVENT_ABANDONED);
        EXPECT_STREQ(last.GetText(), "Match abandoned after 20000 steps of play: no result");
        // The situation sentence has no words for a no result: the result
        // screens and the log say it.
        EXPECT_STREQ(m.GetSituationText(), fromTheStart ? "Match not started" : "-");

        // Once finished it stays so: more slices log nothing more.
        const size_t entries = m.mv_log.size();
        m.UpdateTimeSlice();
        EXPECT_EQ(m.mv_log.size(), entries);
        EXPECT_EQ(m.mi_status, MATCHSTATUS_FINISHED);
    }
    g_ballTimeBudget = 0;
}

// A match with a user side counts only its passes of play: the slices that
// wait for the user cost nothing.
TEST_F(GuardedMatchTest, SlicesWaitingForTheUserDoNotCount)
{
    LoadGeneratedWorld();
    CMatch m;
    SetUpCupMatch(m);
    m.mb_homeHuman = 1;
    m.mi_decision = DECISION_WAIT_USER;
    for (int i = 0; i < MATCH_STEP_LIMIT + 100; ++i)
        m.UpdateTimeSlice();
    EXPECT_NE(m.mi_status, MATCHSTATUS_FINISHED);
    EXPECT_EQ(m.mi_playSteps, 0);
}

} // namespace matchguardstest
