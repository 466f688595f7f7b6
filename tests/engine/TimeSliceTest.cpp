// The time slice: the start of a day, lunch, tea and the close of play, rain
// stoppages and their cost in overs, the last day's result, the bowler
// checks that make a human captain choose, and the players' rest.
#include "BallFixture.h"

#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/GameRand.h"

#include <algorithm>
#include <vector>

namespace timeslicetest {

namespace {

constexpr int COMPETITION = 10;
constexpr int NO_RAIN_CATEGORY = 99;

CDate At(int hours, int minutes, int seconds = 0)
{
    CDate d;
    d.mi_hours = hours;
    d.mi_minutes = minutes;
    d.mi_seconds = seconds;
    return d;
}

// A four-day domestic day: play 10:30 to 18:00, lunch 12:30-13:10, tea
// 15:10-15:30, 96 overs, the new ball after 80.
CPlayingConditions DayConditions(int oversPerDay)
{
    CPlayingConditions c;
    c.mi_competitionId = COMPETITION;
    c.m_startOfPlay = At(10, 30);
    c.m_lunch = At(12, 30);
    c.m_endOfLunch = At(13, 10);
    c.m_tea = At(15, 10);
    c.m_endOfTea = At(15, 30);
    c.m_closeOfPlay = At(18, 0);
    c.mi_oversPerDay = oversPerDay;
    c.mi_newBallOvers = 80;
    c.mi_oversPerBowler = 10;
    return c;
}

int MinuteOfDay(const CDate& d)
{
    return d.mi_hours * 60 + d.mi_minutes;
}

} // namespace

// The delivery fixture's match made a four-day match of competition 10 in
// the middle of its first day, with a calendar on the match's day and
// climates that never rain unless a test says so. Innings slots 1 to 3 are
// set up so that the match can go on past an innings' end.
class TimeSliceTest : public BallTest {
protected:
    void SetUp() override
    {
        BallTest::SetUp();
        m_savedCalendar = g_pCalendar;
        m_calendar.m_date.mi_day = 10;
        m_calendar.m_date.mi_month = 6;
        m_calendar.m_date.mi_year = 2007;
        m_calendar.m_date.mi_dayNumber = 70;
        g_pCalendar = &m_calendar;

        CCompetition competition;
        competition.mi_id = COMPETITION;
        competition.mi_matchType = MATCHTYPE_MULTI_DAY;
        competition.mi_matchLength = 4;
        for (int overs : {96, 90, 90, 90})
            competition.mv_conditions.push_back(DayConditions(overs));
        m_competitions.push_back(competition);
        std::swap(m_competitions, g_Competitions);

        SetRainCategory(NO_RAIN_CATEGORY);
        m_savedBudget = g_ballTimeBudget;
        g_ballTimeBudget = 0;
        g_rainMinutesLost = g_rainOversLost = 0;
        MakeFourDayMatch();
    }

    // The fixture's match as a four-day match in the middle of its first
    // day (also after NewMatch and SetUpMatch).
    void MakeFourDayMatch()
    {
        m->mi_competitionId = COMPETITION;
        m->mi_matchType = MATCHTYPE_MULTI_DAY;
        m->mi_length = 4;
        m->m_conditions = DayConditions(96);
        m->m_clock = m_calendar.m_date;
        m->m_clock.mi_hours = 11;
        m->mb_dayStarted = 1;
        m->mi_oversLeftToday = 96;
        m->mi_sessionState = SESSION_PLAY;
        m->mb_synchronised = 0;
        m->m_home.SetKeeperPosition(1, 10);
        m->m_away.SetKeeperPosition(2, 10);
        m->m_home.SetKeeperPosition(3, 10);
        for (int slot = 1; slot < INNINGS_SLOTS; ++slot)
            for (CBattingLine& line : SetOutInnings(slot).m_batting)
                line.mi_nextMilestone = 50;
    }

    void TearDown() override
    {
        std::swap(m_competitions, g_Competitions);
        g_pCalendar = m_savedCalendar;
        g_ballTimeBudget = m_savedBudget;
        BallTest::TearDown();
    }

    static void SetRainCategory(int category)
    {
        for (CClimate& climate : g_Climates)
            for (CClimateMonth& month : climate.mv_months)
                month.mi_rainCategory = category;
    }

    // Each slice plays one pass: the match keeps the watched match's pace
    // with nothing to spend.
    void OnePassPerSlice()
    {
        m->mb_synchronised = 1;
        g_ballTimeBudget = 0;
    }

    // The log's interval entries of a kind (value 10), in order.
    std::vector<CMatchEvent> Intervals(int kind) const
    {
        std::vector<CMatchEvent> found;
        for (const CMatchEvent& e : m->mv_log)
            if (e.mi_code == MATCHEVENT_INTERVAL && e.Value(10) == kind)
                found.push_back(e);
        return found;
    }

    bool AllRested() const
    {
        for (const CMatchSide* side : {&m->m_home, &m->m_away})
            for (const CMatchPlayer& mp : side->m_players)
                if (mp.mf_energy != 100.0f)
                    return false;
        return true;
    }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
    std::vector<CCompetition> m_competitions;
    int m_savedBudget = 0;
};

TEST_F(TimeSliceTest, TheFirstCallOfADayBowlsNothing)
{
    m->mb_dayStarted = 0;
    m->m_clock.mi_hours = 9;
    m->m_clock.mi_minutes = 12;
    m->m_clock.mi_seconds = 33;
    m->mi_oversLeftToday = 3;
    m->m_pitch.mf_rain = 3.0f;
    m->mi_sessionState = SESSION_RAIN;
    m->mi_delayMinutes = 40;
    m->mb_intervalExtended = 1;
    m->mb_lateWicket = 1;
    m->mb_intervalLatch = 1;    // a tea latched just before yesterday's close
    m->mi_noticeCode = NOTICE_RAIN_OFF;
    m->m_home.m_players[4].mf_energy = 30.0f;
    m->m_innings[2].m_batting[3].mi_runsToday = 17;
    m->m_innings[1].m_bowling[5].mi_wicketsToday = 2;
    m->m_innings[0].m_bowling[5].mi_dailySpare = 9;
    CClimate& climate = g_Climates[static_cast<size_t>(FindClimateIndex(g_Grounds[0].mi_climateId))];
    climate.mv_forecast.assign(7, 20.0f);
    climate.mv_forecast[0] = 77.0f;

    m->UpdateTimeSlice();
    EXPECT_EQ(m->mi_ballsInMatch, 0);
    EXPECT_EQ(m->m_clock, [&] { CDate d = m_calendar.m_date; d.mi_hours = 10; d.mi_minutes = 30; return d; }());
    EXPECT_EQ(m->mi_dayIndex, 0);
    EXPECT_EQ(m->mi_sessionIndex, 0);
    EXPECT_EQ(m->mi_oversLeftToday, 96);
    EXPECT_EQ(m->m_pitch.mf_rain, 0.0f);
    EXPECT_EQ(m->m_pitch.mf_weather, 77.0f);
    EXPECT_EQ(m->mi_sessionState, SESSION_PLAY);
    EXPECT_EQ(m->mi_noticeCode, NOTICE_NONE);
    EXPECT_EQ(m->mi_delayMinutes, 0);
    EXPECT_EQ(m->mb_intervalExtended, 0);
    EXPECT_EQ(m->mb_lateWicket, 0);
    EXPECT_EQ(m->mb_intervalLatch, 0);
    EXPECT_EQ(m->mb_dayStarted, 1);
    EXPECT_EQ(m->m_home.m_players[4].mf_energy, 100.0f);
    EXPECT_EQ(m->m_innings[2].m_batting[3].mi_runsToday, 0);
    EXPECT_EQ(m->m_innings[1].m_bowling[5].mi_wicketsToday, 0);
    EXPECT_EQ(m->m_innings[0].m_bowling[5].mi_dailySpare, 0);

    // The next slice plays.
    m->UpdateTimeSlice();
    EXPECT_GT(m->mi_ballsInMatch, 0);

    // The calendar a day on: the clock follows, the day and session count.
    m->mb_dayStarted = 0;
    m_calendar.m_date.NextDay();
    m->UpdateTimeSlice();
    EXPECT_EQ(m->mi_dayIndex, 1);
    EXPECT_EQ(m->mi_sessionIndex, 1);
    EXPECT_EQ(m->m_clock.mi_day, 11);
    EXPECT_EQ(MinuteOfDay(m->m_clock), 10 * 60 + 30);

    // A limited-overs match starts its day without touching the clock.
    NewMatch();
    SetUpMatch();
    m->mb_dayStarted = 0;
    m->m_clock = At(14, 5);
    m->mi_delayMinutes = 8;
    m->UpdateTimeSlice();
    EXPECT_EQ(m->mi_ballsInMatch, 0);
    EXPECT_EQ(m->m_clock, At(14, 5));
    EXPECT_EQ(m->mi_delayMinutes, 0);
    EXPECT_EQ(m->mb_dayStarted, 1);
}

// Lunch is taken at the second over's end at or past its start: the first
// only sets the latch. An interval starting at hh:55 is taken in the next
// hour (the over ends hh:58 and hh+1:02).
TEST_F(TimeSliceTest, LunchLatchesAtTheFirstOverEndAndIsTakenAtTheNext)
{
    struct Case {
        CDate lunch;
        CDate clock;
    } cases[] = {
        {At(12, 30), At(12, 28, 30)},
        {At(12, 55), At(12, 53, 30)},
    };
    for (const Case& c : cases) {
        m->mv_log.clear();
        m->m_conditions.m_lunch = c.lunch;
        m->m_conditions.m_endOfLunch = At(c.lunch.mi_hours + 1, 0);
        m->m_clock.mi_hours = c.clock.mi_hours;
        m->m_clock.mi_minutes = c.clock.mi_minutes;
        m->m_clock.mi_seconds = c.clock.mi_seconds;
        m->mi_intervalState = 0;
        m->mb_intervalLatch = 0;
        const int overs = m->CurrentInnings().GetOvers();
        m->CurrentInnings().mi_balls = overs * 6;
        const int session = m->mi_sessionIndex;

        m->mi_status = MATCHSTATUS_PLAY;
        m->mb_synchronised = 0;
        m->UpdateTimeSlice();
        ASSERT_EQ(m->mi_status, MATCHSTATUS_LUNCH) << FormatClockTime(c.lunch);
        EXPECT_EQ(m->mi_intervalState, 1);
        EXPECT_EQ(m->mb_intervalLatch, 0);
        const std::vector<CMatchEvent> lunch = Intervals(INTERVAL_LUNCH);
        ASSERT_EQ(lunch.size(), 1u);
        EXPECT_EQ(lunch[0].Value(1), HOME_ID);
        EXPECT_EQ(lunch[0].Value(4), overs + 2) << FormatClockTime(c.lunch);
        EXPECT_EQ(lunch[0].Value(5), 0);
        EXPECT_GT(MinuteOfDay(m->m_clock), MinuteOfDay(c.lunch) + 3);
        EXPECT_TRUE(AllRested());

        // The next slice restarts at the end of lunch.
        OnePassPerSlice();
        m->UpdateTimeSlice();
        EXPECT_EQ(m->mi_status, MATCHSTATUS_WAIT);
        EXPECT_EQ(MinuteOfDay(m->m_clock), MinuteOfDay(m->m_conditions.m_endOfLunch));
        EXPECT_EQ(m->mi_sessionIndex, session + 1);
    }
}

TEST_F(TimeSliceTest, CloseOfPlayWaitsForTheOversUntilHalfAnHourPast)
{
    struct Case {
        int oversLeft;
        bool rested;       // the day's overs all bowled: the players rest
        int latestMinute;  // the close comes by then
    } cases[] = {
        {1, true, 18 * 60 + 4},
        {30, false, 18 * 60 + 35},
    };
    for (const Case& c : cases) {
        m->mv_log.clear();
        m->mi_status = MATCHSTATUS_PLAY;
        m->mb_dayStarted = 1;
        m->mi_dayIndex = 0;
        m->mi_intervalState = 2;
        m->mi_oversLeftToday = c.oversLeft;
        m->m_clock.mi_hours = 17;
        m->m_clock.mi_minutes = 58;
        m->m_clock.mi_seconds = 0;
        m->CurrentInnings().mi_balls = m->CurrentInnings().GetOvers() * 6;
        m->m_conditions = DayConditions(96);

        m->UpdateTimeSlice();
        ASSERT_EQ(m->mi_status, MATCHSTATUS_CLOSE_OF_PLAY) << c.oversLeft;
        const int closed = MinuteOfDay(m->m_clock) * 60 + m->m_clock.mi_seconds;
        if (c.rested)
            EXPECT_GE(closed, 18 * 3600);
        else
            EXPECT_GT(closed, 18 * 3600 + 30 * 60);
        EXPECT_LE(MinuteOfDay(m->m_clock), c.latestMinute);
        EXPECT_EQ(AllRested(), c.rested) << c.oversLeft;
        EXPECT_EQ(m->mi_intervalState, 0);
        ASSERT_EQ(Intervals(INTERVAL_END_OF_DAY).size(), 1u);
        ASSERT_FALSE(m->mv_log.empty());
        EXPECT_EQ(m->mv_log.back().mi_code, MATCHEVENT_DAY);
        EXPECT_EQ(m->mv_log.back().Value(1), 2);
        // The next day is prepared: its conditions, and the next slice
        // starts it.
        EXPECT_EQ(m->mb_dayStarted, 0);
        EXPECT_EQ(m->mi_secondsUsed, 0);
        EXPECT_EQ(m->m_conditions.mi_oversPerDay, 90);

        m_calendar.m_date.NextDay();
        m->mi_status = MATCHSTATUS_PLAY;
        m->UpdateTimeSlice();
        EXPECT_EQ(m->mi_dayIndex, 1);
        EXPECT_EQ(m->m_clock.mi_day, m_calendar.m_date.mi_day);
        EXPECT_EQ(MinuteOfDay(m->m_clock), 10 * 60 + 30);
        EXPECT_EQ(m->mi_oversLeftToday, 90);
        m_calendar.m_date = m->m_clock; // the next case starts on this day
        m->m_clock.mi_day = m_calendar.m_date.mi_day;
    }
}

// From 60 delay minutes in a day every four-minute step costs an over; more
// than 30 minutes lost after lunch put tea back 30 minutes, once.
TEST_F(TimeSliceTest, ALongStoppageCostsOversAndPutsTeaBackOnce)
{
    OnePassPerSlice();
    m->mi_sessionState = SESSION_RAIN;
    m->m_pitch.mf_rain = 40.0f;
    m->m_inspectionTime = At(16, 0);
    m->m_clock.mi_hours = 13;
    m->m_clock.mi_minutes = 30;
    m->mi_intervalState = 1;
    m->mi_oversLeftToday = 50;
    for (int step = 1; step <= 16; ++step) {
        m->UpdateTimeSlice();
        ASSERT_EQ(m->mi_status, MATCHSTATUS_WAIT);
        EXPECT_EQ(m->mi_delayMinutes, 4 * step);
        EXPECT_EQ(m->mi_oversLeftToday, 50 - std::max(0, step - 14)) << step;
        EXPECT_EQ(MinuteOfDay(m->m_conditions.m_tea), step >= 8 ? 15 * 60 + 40 : 15 * 60 + 10) << step;
        EXPECT_EQ(MinuteOfDay(m->m_conditions.m_endOfTea), step >= 8 ? 16 * 60 : 15 * 60 + 30) << step;
    }
    EXPECT_EQ(m->mi_ballsInMatch, 0);
    EXPECT_EQ(MinuteOfDay(m->m_clock), 14 * 60 + 34);
    EXPECT_EQ(m->mi_minutesLost, 64);
    EXPECT_EQ(m->mi_oversLost, 2);
    EXPECT_EQ(m->mb_intervalExtended, 1);
    EXPECT_EQ(m->m_pitch.mf_rain, 24.0f);
}

TEST_F(TimeSliceTest, RainStopsPlayUntilAnInspectionFindsItDry)
{
    // The first inspection is a quarter of an hour on, or a quarter past
    // the next hour.
    OnePassPerSlice();
    struct Case {
        CDate clock;
        CDate inspection;
    } quarters[] = {
        {At(10, 20, 40), At(10, 35)},
        {At(10, 44, 0), At(10, 59)},
        {At(10, 50, 0), At(11, 15)},
        {At(23, 50, 0), At(0, 15)},
    };
    for (const Case& q : quarters) {
        m->mi_sessionState = SESSION_PLAY;
        m->mi_status = MATCHSTATUS_PLAY;
        m->m_pitch.mf_rain = 3.0f;
        m->m_clock.mi_hours = q.clock.mi_hours;
        m->m_clock.mi_minutes = q.clock.mi_minutes;
        m->m_clock.mi_seconds = q.clock.mi_seconds;
        m->UpdateTimeSlice();
        EXPECT_EQ(m->mi_sessionState, SESSION_RAIN);
        EXPECT_EQ(m->mi_ballsInMatch, 0);
        EXPECT_EQ(MinuteOfDay(m->m_inspectionTime), MinuteOfDay(q.inspection)) << FormatClockTime(q.clock);
    }

    // A shower of three units at 10:50 with the home side human: stopped
    // until the 11:15 inspection finds it dry, resumed at the next one.
    m->mb_homeHuman = 1;
    m->mb_synchronised = 0;
    m->mi_sessionState = SESSION_PLAY;
    m->mi_status = MATCHSTATUS_PLAY;
    m->m_pitch.mf_rain = 3.0f;
    m->m_clock.mi_hours = 10;
    m->m_clock.mi_minutes = 50;
    m->m_clock.mi_seconds = 0;
    m->UpdateTimeSlice();
    EXPECT_EQ(m->mi_sessionState, SESSION_RAIN);
    EXPECT_EQ(m->mi_noticeCode, NOTICE_RAIN_OFF);
    int slices = 0;
    while (m->mi_ballsInMatch == 0 && ++slices < 100) {
        m->mi_decision = DECISION_NONE; // the match screen answers
        m->UpdateTimeSlice();
    }
    EXPECT_EQ(m->mi_ballsInMatch, 1);
    EXPECT_EQ(m->mi_sessionState, SESSION_PLAY);
    EXPECT_EQ(m->mi_noticeCode, NOTICE_RAIN_RESUMED);
    EXPECT_EQ(m->mb_resumedNotice, 1);
    EXPECT_EQ(g_rainMinutesLost, 44); // 10:50 to 11:34
    EXPECT_EQ(g_rainOversLost, 0);
    EXPECT_EQ(m->mi_minutesLost, 0);
    EXPECT_GE(MinuteOfDay(m->m_clock), 11 * 60 + 34);
}

// A stoppage that began at an over's end: the pass that resumes play bowls
// nothing and must not end the over again; the next six legal balls end
// the next over once.
TEST_F(TimeSliceTest, ResumingAtAnOversEndDoesNotEndItAgain)
{
    OnePassPerSlice();
    CInnings& inn = m->CurrentInnings();
    inn.mi_balls = 12;
    m->mb_extraDelivery = 0;
    m->mb_legalBallThisPass = 1; // as the pass that bowled the over's last ball left it
    m->mi_sessionState = SESSION_RAIN_RESUMING;
    m->m_inspectionTime = At(11, 0);
    m->m_clock.mi_hours = 11;
    m->m_clock.mi_minutes = 0;
    m->m_pitch.mf_rain = 0.0f;
    const size_t tallies = inn.mv_overTallies.size();
    const uint8_t toggle = m->mb_endToggle;
    m->mi_oversLeftToday = 50;

    m->UpdateTimeSlice();
    EXPECT_EQ(m->mi_sessionState, SESSION_PLAY);
    EXPECT_EQ(m->mi_ballsInMatch, 0);
    EXPECT_EQ(m->mb_legalBallThisPass, 0);
    EXPECT_EQ(inn.mv_overTallies.size(), tallies);
    EXPECT_EQ(m->mb_endToggle, toggle);
    EXPECT_EQ(m->mi_oversLeftToday, 50);

    for (int slices = 0; inn.mi_balls < 18 && slices < 40; ++slices)
        m->UpdateTimeSlice();
    ASSERT_EQ(inn.mi_balls, 18);
    EXPECT_EQ(m->mb_legalBallThisPass, 1);
    EXPECT_EQ(inn.mv_overTallies.size(), tallies + 1);
    EXPECT_NE(m->mb_endToggle, toggle);
    EXPECT_EQ(m->mi_oversLeftToday, 49);
}

TEST_F(TimeSliceTest, ALimitedOversMatchNeverRains)
{
    SetRainCategory(10);
    m->mi_matchType = MATCHTYPE_ONE_DAY;
    GameSrand(99);
    for (int i = 0; i < 5000; ++i)
        m->UpdateRain();
    EXPECT_EQ(m->m_pitch.mf_rain, 0.0f);
    const int next = GameRand();
    GameSrand(99);
    EXPECT_EQ(next, GameRand()); // not one draw made

    // A stoppage carried into a limited-overs match is played through.
    OnePassPerSlice();
    m->mi_sessionState = SESSION_RAIN;
    m->m_pitch.mf_rain = 5.0f;
    m->UpdateTimeSlice();
    EXPECT_EQ(m->mi_sessionState, SESSION_PLAY);
    EXPECT_EQ(m->m_pitch.mf_rain, 0.0f);
    EXPECT_EQ(m->mi_ballsInMatch, 1);
}

// A shower may start when rand() % 10000 is below the month's chance and
// rand() % 6 is 2; its amount is rand() % spread + 5.
TEST_F(TimeSliceTest, RainChanceAndAmountByCategory)
{
    struct Case {
        int category, chance, spread;
    } cases[] = {{0, 2, 10}, {4, 20, 40}, {7, 80, 80}, {10, 400, 130}, {11, 0, 1}, {-1, 0, 1}};
    for (const Case& c : cases) {
        SetRainCategory(c.category);
        int showers = 0;
        for (uint32_t seed = 1; seed <= 6000; ++seed) {
            GameSrand(seed);
            float expected = 0.0f;
            if (GameRand() % 10000 < c.chance && GameRand() % 6 == 2)
                expected = static_cast<float>(GameRand() % c.spread + 5);
            const int after = GameRand();
            GameSrand(seed);
            m->m_pitch.mf_rain = 0.0f;
            m->UpdateRain();
            ASSERT_EQ(m->m_pitch.mf_rain, expected) << "category " << c.category << " seed " << seed;
            if (expected == 0.0f) {
                ASSERT_EQ(GameRand(), after) << "category " << c.category << " seed " << seed;
            }
            showers += expected > 0.0f;
        }
        if (c.chance >= 80) {
            EXPECT_GT(showers, 0) << c.category;
        }
        if (c.chance == 0) {
            EXPECT_EQ(showers, 0) << c.category;
        }
    }

    // A shower under way falls one unit a pass, with no draw; a negative
    // amount is a dry pitch.
    GameSrand(5);
    const int first = GameRand();
    GameSrand(5);
    m->m_pitch.mf_rain = 2.5f;
    m->UpdateRain();
    EXPECT_EQ(m->m_pitch.mf_rain, 1.5f);
    EXPECT_EQ(GameRand(), first);
    SetRainCategory(NO_RAIN_CATEGORY);
    m->m_pitch.mf_rain = -0.5f;
    m->UpdateRain();
    EXPECT_EQ(m->m_pitch.mf_rain, 0.0f);
}

// The close of play of the last day: a draw, or with the must-have-a-winner
// flag (not in a Test) the first innings decide.
TEST_F(TimeSliceTest, TheLastDaysCloseEndsTheMatch)
{
    struct Case {
        int matchType;
        bool mustHaveWinner;
        int t0, balls0, t1, balls1;
        int kind, winner, margin;
    } cases[] = {
        {MATCHTYPE_MULTI_DAY, false, 300, 600, 200, 500, RESULT_DRAWN, -1, 0},
        {MATCHTYPE_TEST, true, 300, 600, 200, 500, RESULT_DRAWN, -1, 0},
        {MATCHTYPE_MULTI_DAY, true, 300, 600, 200, 500, RESULT_WON_RUNS, HOME_ID, MARGIN_FIRST_INNINGS},
        {MATCHTYPE_MULTI_DAY, true, 200, 600, 300, 500, RESULT_WON_WICKETS, AWAY_ID, MARGIN_FIRST_INNINGS},
        {MATCHTYPE_MULTI_DAY, true, 250, 480, 250, 600, RESULT_WON_RUNS, HOME_ID, MARGIN_FIRST_INNINGS_RUN_RATE},
        {MATCHTYPE_MULTI_DAY, true, 250, 600, 250, 600, RESULT_WON_WICKETS, AWAY_ID, MARGIN_FIRST_INNINGS_RUN_RATE},
        {MATCHTYPE_MULTI_DAY, true, 0, 0, 0, 0, RESULT_WON_WICKETS, AWAY_ID, MARGIN_FIRST_INNINGS_RUN_RATE},
    };
    for (const Case& c : cases) {
        m->mv_log.clear();
        m->mi_matchType = c.matchType;
        m->mi_length = c.matchType == MATCHTYPE_TEST ? 5 : 4;
        m->mi_dayIndex = m->mi_length - 1;
        m->mb_mustHaveWinner = c.mustHaveWinner ? 1 : 0;
        m->mi_status = MATCHSTATUS_PLAY;
        m->mi_winnerId = m->mi_loserId = m->mi_resultKind = m->mi_margin = 0;
        m->mi_intervalState = 2;
        m->mi_oversLeftToday = 10;
        m->mi_sessionState = SESSION_RAIN;
        m->m_pitch.mf_rain = 50.0f;
        m->m_inspectionTime = At(19, 0);
        m->m_clock.mi_hours = 18;
        m->m_clock.mi_minutes = 28;
        m->m_innings[0].mi_extras[EXTRAS_BYES] = c.t0;
        m->m_innings[0].mi_balls = c.balls0;
        m->m_innings[1].mi_extras[EXTRAS_BYES] = c.t1;
        m->m_innings[1].mi_balls = c.balls1;

        m->UpdateTimeSlice();
        ASSERT_EQ(m->mi_status, MATCHSTATUS_FINISHED) << c.t0 << " v " << c.t1;
        EXPECT_EQ(m->mi_resultKind, c.kind) << c.t0 << " v " << c.t1;
        EXPECT_EQ(m->mi_winnerId, c.winner) << c.t0 << " v " << c.t1;
        EXPECT_EQ(m->mi_loserId, c.winner == -1 ? -1 : (c.winner == HOME_ID ? AWAY_ID : HOME_ID));
        EXPECT_EQ(m->mi_margin, c.margin) << c.t0 << " v " << c.t1;
        EXPECT_EQ(Intervals(INTERVAL_END_OF_DAY).size(), 1u);
        for (const CMatchEvent& e : m->mv_log)
            EXPECT_NE(e.mi_code, MATCHEVENT_DAY);
    }
}

TEST_F(TimeSliceTest, CanBowlerContinue)
{
    struct Case {
        int matchType, bowler, bowler1, bowler2, keeper, balls;
        float energy;
        int expected;
    } cases[] = {
        {MATCHTYPE_MULTI_DAY, 3, 3, 4, 10, 0, 100.0f, 0},
        {MATCHTYPE_MULTI_DAY, -1, 3, 4, 10, 0, 100.0f, 1},   // nobody bowling
        {MATCHTYPE_MULTI_DAY, 11, 3, 4, 10, 0, 100.0f, 1},
        {MATCHTYPE_ONE_DAY, 3, 3, 4, 10, 60, 100.0f, 1},     // his ten overs bowled
        {MATCHTYPE_ONE_DAY, 3, 3, 4, 10, 59, 100.0f, 0},
        {MATCHTYPE_MULTI_DAY, 3, 3, 4, 10, 60, 100.0f, 0},
        {MATCHTYPE_MULTI_DAY, 3, 3, 3, 10, 0, 100.0f, 1},    // both ends
        {MATCHTYPE_MULTI_DAY, 3, 3, 4, 3, 0, 100.0f, 1},     // the keeper
        {MATCHTYPE_MULTI_DAY, 3, 3, 4, 10, 0, 39.9f, 2},
        {MATCHTYPE_MULTI_DAY, 3, 3, 4, 10, 0, 40.0f, 0},
    };
    for (const Case& c : cases) {
        m->mi_matchType = c.matchType;
        m->mi_currentBowler = c.bowler;
        m->mi_bowler1 = c.bowler1;
        m->mi_bowler2 = c.bowler2;
        m->m_away.SetKeeperPosition(0, c.keeper);
        m->m_innings[0].m_bowling[3].mi_balls = c.balls;
        m->m_away.m_players[3].mf_energy = c.energy;
        EXPECT_EQ(m->CanBowlerContinue(), c.expected) << "bowler " << c.bowler << " balls " << c.balls;
    }
}

// A human fielding side is asked for a bowler when its bowler may not go on;
// the question lapses once he may.
TEST_F(TimeSliceTest, AHumanCaptainIsAskedAboutATiredBowler)
{
    m->mb_awayHuman = 1;
    m->mi_currentBowler = 1;
    m->mi_bowler1 = 0;
    m->mi_bowler2 = 1;
    m->CurrentInnings().mi_balls = 6;
    m->m_away.m_players[1].mf_energy = 35.0f;
    m->UpdateTimeSlice();
    EXPECT_EQ(m->mi_decision, DECISION_TIRED_BOWLER_2);
    EXPECT_EQ(m->mi_ballsInMatch, 0);

    m->mi_currentBowler = 0;
    m->m_away.m_players[0].mf_energy = 35.0f;
    m->mi_decision = DECISION_NONE;
    m->UpdateTimeSlice();
    EXPECT_EQ(m->mi_decision, DECISION_TIRED_BOWLER);

    m->mi_bowler2 = 0;
    m->mi_decision = DECISION_NONE;
    m->UpdateTimeSlice();
    EXPECT_EQ(m->mi_decision, DECISION_CHOOSE_BOWLER);
    EXPECT_EQ(m->mi_ballsInMatch, 0);

    // Rested and at one end only: the decision lapses and play goes on.
    m->mi_bowler2 = 1;
    m->m_away.m_players[0].mf_energy = 100.0f;
    m->UpdateTimeSlice();
    EXPECT_EQ(m->mi_ballsInMatch, 1);
}

TEST_F(TimeSliceTest, RestRaisesEnergyAndScalesTheBatsmensConfidence)
{
    // Batting skill 60 everywhere: x 0.66 after lunch or tea, x 0.24
    // overnight, for the slots numbered by the batsmen's positions.
    struct Case {
        int kind;
        float factor;
    } cases[] = {{INTERVAL_LUNCH, 0.66f}, {INTERVAL_TEA, 0.66f}, {INTERVAL_END_OF_DAY, 0.24f}, {4, 1.0f}};
    for (const Case& c : cases) {
        m->mi_batsmanA = 3;
        m->mi_batsmanB = 5;
        for (int s = 0; s < SIDE_PLAYERS; ++s) {
            std::fill(std::begin(m->m_home.m_players[s].mf_confidence), std::end(m->m_home.m_players[s].mf_confidence),
                      50.0f);
            m->m_home.m_players[s].mf_energy = 30.0f;
            m->m_away.m_players[s].mf_energy = 99.5f;
        }
        m->RestPlayers(c.kind);
        const float energy = c.kind == 4 ? 30.0f : 100.0f;
        for (int s = 0; s < SIDE_PLAYERS; ++s) {
            const float expected = s == 3 || s == 5 ? 50.0f * c.factor : 50.0f;
            EXPECT_NEAR(m->m_home.m_players[s].mf_confidence[7], expected, 1e-4) << c.kind << " slot " << s;
            EXPECT_EQ(m->m_home.m_players[s].mf_energy, energy);
            EXPECT_EQ(m->m_away.m_players[s].mf_energy, c.kind == 4 ? 99.5f : 100.0f);
        }
    }
}

// A whole day from its start: lunch, tea and the close each come once and
// in order, and the day's overs and the clock end where the rules say.
TEST_F(TimeSliceTest, EveryDayReachesItsCloseOfPlay)
{
    for (bool synchronised : {false, true}) {
        for (const CPlayingConditions& conditions : {DayConditions(96), [] {
                 CPlayingConditions c = DayConditions(90);
                 c.m_lunch = At(12, 55);  // each interval at hh:55
                 c.m_endOfLunch = At(13, 35);
                 c.m_tea = At(15, 55);
                 c.m_endOfTea = At(16, 15);
                 return c;
             }()}) {
            NewMatch();
            SetUpMatch();
            MakeFourDayMatch();
            m->m_conditions = conditions;
            m->mb_dayStarted = 0;
            m->mb_synchronised = synchronised ? 1 : 0;
            int slices = 0;
            while (m->mi_status != MATCHSTATUS_CLOSE_OF_PLAY && m->mi_status != MATCHSTATUS_FINISHED &&
                   ++slices < 5000)
                m->UpdateTimeSlice();
            ASSERT_EQ(m->mi_status, MATCHSTATUS_CLOSE_OF_PLAY) << synchronised;
            ASSERT_EQ(Intervals(INTERVAL_LUNCH).size(), 1u);
            ASSERT_EQ(Intervals(INTERVAL_TEA).size(), 1u);
            ASSERT_EQ(Intervals(INTERVAL_END_OF_DAY).size(), 1u);
            EXPECT_GE(MinuteOfDay(m->m_clock), 18 * 60);
            EXPECT_LE(MinuteOfDay(m->m_clock), 18 * 60 + 35);
        }
    }
}

} // namespace timeslicetest
