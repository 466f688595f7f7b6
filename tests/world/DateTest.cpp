#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Record.h"
#include "ImageCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace datetest {

namespace {

CDate Make(int day, int month, int year, int dayNumber = 0, int season = 364)
{
    CDate d;
    d.mi_day = day;
    d.mi_month = month;
    d.mi_year = year;
    d.mi_dayNumber = dayNumber;
    d.mi_seasonId = season;
    return d;
}

// Installs a calendar for one test and removes it afterwards.
struct CalendarScope {
    CCalendar calendar;
    explicit CalendarScope(const CDate& date) : calendar()
    {
        calendar.m_date = date;
        g_pCalendar = &calendar;
    }
    ~CalendarScope() { g_pCalendar = nullptr; }
};

} // namespace

TEST(Date, NextDayStepsMonthYearAndDayNumber)
{
    struct Case {
        CDate from;
        int day, month, year, dayNumber;
    } cases[] = {
        {Make(28, 2, 2007, 333), 1, 3, 2007, 334},
        {Make(28, 2, 2008, 150), 1, 3, 2008, 151},   // no leap years
        {Make(30, 4, 2007, 29), 1, 5, 2007, 30},
        {Make(30, 6, 2007, 90), 1, 7, 2007, 91},
        {Make(30, 5, 2007, 59), 31, 5, 2007, 60},
        {Make(31, 12, 2007, 91), 1, 1, 2008, 92},
        {Make(15, 3, 2008, 363), 16, 3, 2008, 0},     // day numbers wrap at a season's end
    };
    for (const Case& c : cases) {
        CDate d = c.from;
        d.mi_hours = 22;
        d.NextDay();
        EXPECT_EQ(d.mi_day, c.day) << FormatDate(c.from);
        EXPECT_EQ(d.mi_month, c.month) << FormatDate(c.from);
        EXPECT_EQ(d.mi_year, c.year) << FormatDate(c.from);
        EXPECT_EQ(d.mi_dayNumber, c.dayNumber) << FormatDate(c.from);
        EXPECT_EQ(d.mi_hours, 22);
        EXPECT_EQ(d.mi_seasonId, 364);
    }
}

// A season's day numbers run 0 to 363: stepped a day at a time from its
// first day, every number names the date DayNumberToDate gives it, the last
// (363) is 30 March of the next year, and the day after it is number 0.
TEST(Date, ASeasonsDayNumbersEndOnItsLastDay)
{
    ASSERT_EQ(SEASON_DAY_NUMBERS, 364);
    CDate d = DayNumberToDate(0, 364);
    for (int n = 1; n < SEASON_DAY_NUMBERS; ++n) {
        d.NextDay();
        ASSERT_EQ(d, DayNumberToDate(n, 364)) << "day number " << n;
    }
    EXPECT_EQ(d.mi_dayNumber, SEASON_DAY_NUMBERS - 1);
    EXPECT_STREQ(FormatDate(d), "30 Mar 2008");
    d.NextDay();
    EXPECT_EQ(d.mi_dayNumber, 0);
    EXPECT_STREQ(FormatDate(d), "31 Mar 2008");
}

// The days the calendar lives through in each season of a career: an April
// season's last day is 30 September, an October season's 31 March, and the
// day after it is the next season's first; no season has a later last day
// than the one the tables plan up to. A career runs from 1 April 2007 to the
// April season of 2036; a new calendar stands in April 2006.
TEST(Date, EachSeasonsLastDayIsTheDayBeforeTheNextSeason)
{
    int32_t latest = 0;
    for (int32_t season = FIRST_CAREER_SEASON; season <= LAST_CAREER_SEASON; ++season) {
        SCOPED_TRACE(season);
        CDate last = DayNumberToDate(LastSeasonDay(season), season);
        EXPECT_STREQ(FormatDate(last), (std::string(IsAprilSeason(season) ? "30 Sep " : "31 Mar ") +
                                        std::to_string(SeasonStartYear(season) + (IsAprilSeason(season) ? 0 : 1)))
                                           .c_str());
        last.NextDay();
        const CDate next = DayNumberToDate(0, season + 1);
        EXPECT_EQ(CalendarDayKey(last), CalendarDayKey(next));
        EXPECT_EQ(SeasonDays(season), LastSeasonDay(season) + 1);
        latest = std::max(latest, LastSeasonDay(season));
    }
    EXPECT_EQ(latest, LATEST_SEASON_DAY);
    EXPECT_STREQ(FormatDate(DayNumberToDate(0, FIRST_CAREER_SEASON)), "01 Apr 2007");
    EXPECT_TRUE(IsAprilSeason(LAST_CAREER_SEASON));
    EXPECT_EQ(SeasonStartYear(LAST_CAREER_SEASON), 2036);
    EXPECT_EQ(LAST_NAMED_SEASON, LAST_CAREER_SEASON + 1);
    EXPECT_EQ(CCalendar().m_date.mi_seasonId, NEW_CALENDAR_SEASON);
    EXPECT_EQ(SeasonStartYear(NEW_CALENDAR_SEASON), 2006);
}

TEST(Date, SeasonIdsToYears)
{
    EXPECT_EQ(SeasonStartYear(360), 2005);
    EXPECT_EQ(SeasonStartMonth(360), 4);
    EXPECT_EQ(SeasonStartYear(361), 2005);
    EXPECT_EQ(SeasonStartMonth(361), 10);
    EXPECT_EQ(SeasonStartYear(364), 2007);
    EXPECT_EQ(SeasonStartYear(365), 2007);
}

TEST(Date, DayNumberToDateWithClamps)
{
    struct Case {
        int n, season;
        int day, month, year, dayNumber;
    } cases[] = {
        {0, 364, 1, 4, 2007, 0},
        {-5, 364, 2, 4, 2007, 1},     // a negative day number counts as 1
        {1, 364, 2, 4, 2007, 1},
        {0, 365, 1, 10, 2007, 0},
        {91, 365, 31, 12, 2007, 91},
        {92, 365, 1, 1, 2008, 92},    // past 31 December into the next year
        {400, 365, 1, 10, 2008, 365}, // clamped to DAY_NUMBER_TO_DATE_HIGH
        {365, 365, 1, 10, 2008, 365},
        {30, 360, 1, 5, 2005, 30},
    };
    for (const Case& c : cases) {
        CDate d = DayNumberToDate(c.n, c.season);
        EXPECT_EQ(d.mi_day, c.day) << c.n << "/" << c.season;
        EXPECT_EQ(d.mi_month, c.month) << c.n << "/" << c.season;
        EXPECT_EQ(d.mi_year, c.year) << c.n << "/" << c.season;
        EXPECT_EQ(d.mi_dayNumber, c.dayNumber) << c.n << "/" << c.season;
        EXPECT_EQ(d.mi_seasonId, c.season);
        EXPECT_EQ(d.mi_hours + d.mi_minutes + d.mi_seconds + d.mi_spare, 0);
    }
    EXPECT_EQ(DayNumberToDate(-5, 364), DayNumberToDate(1, 364));
}

TEST(Date, DayNumberToDateCurrentUsesTheSeasonsStartYear)
{
    CalendarScope scope(Make(15, 2, 2008, 137, 365));
    CDate d = DayNumberToDateCurrent(0);
    EXPECT_EQ(d.mi_day, 1);
    EXPECT_EQ(d.mi_month, 10);
    EXPECT_EQ(d.mi_year, 2007);
}

TEST(Date, Texts)
{
    EXPECT_STREQ(FormatDate(Make(1, 4, 2007)), "01 Apr 2007");
    EXPECT_STREQ(FormatDate(Make(31, 12, 2010)), "31 Dec 2010");

    struct Clock {
        int h, m;
        const char* text;
    } clocks[] = {{9, 5, "09:05"}, {10, 30, "10:30"}, {8, 45, "08:45"}, {14, 5, "14:05"}, {0, 0, "00:00"}};
    for (const Clock& c : clocks) {
        CDate d;
        d.mi_hours = c.h;
        d.mi_minutes = c.m;
        EXPECT_STREQ(FormatClockTime(d), c.text);
    }

    EXPECT_STREQ(GetMonthName(Make(1, 1, 2007)), "January");
    EXPECT_STREQ(GetMonthName(Make(1, 9, 2007)), "September");
    EXPECT_STREQ(GetMonthName(Make(1, 0, 2007)), "-");
    EXPECT_STREQ(GetMonthName(Make(1, 13, 2007)), "-");

    CalendarScope scope(Make(10, 6, 2009));
    EXPECT_STREQ(GetSeasonStartText(1, 2), "Apr 18 2011");
    EXPECT_STREQ(GetSeasonStartText(2, 0), "Oct 18 2009");
}

TEST(Calendar, NewCalendarAndRecordImage)
{
    CCalendar c;
    EXPECT_EQ(c.m_date.mi_hours, 7);
    EXPECT_EQ(c.m_date.mi_day, 1);
    EXPECT_EQ(c.m_date.mi_month, 4);
    EXPECT_EQ(c.m_date.mi_year, 2006);
    EXPECT_EQ(c.m_date.mi_seasonId, 362);
    EXPECT_EQ(c.mi_awaitingReplyItem, -1);
    EXPECT_EQ(c.mi_dayStep, DAYSTEP_START);

    ExpectImage<CCalendar>("CCalendar", 104,
                           {{"date.seconds", 16}, {"date.dayNumber", 48}, {"tagNumber", 64}, {"realSurnames", 68},
                            {"userTeamId", 72}, {"dayStep", 92}, {"holiday", 96}, {"frozenAges2", 101}});

    c.mb_realSurnames = 1;
    c.mb_frozenAges2 = 1;
    c.mi_userTeamId = 1103;
    std::vector<uint8_t> bytes = rec::Encode(c);
    EXPECT_EQ(bytes[69] | bytes[70] | bytes[71] | bytes[102] | bytes[103], 0);
    CCalendar back;
    ASSERT_TRUE(rec::Decode(bytes, back));
    EXPECT_EQ(rec::Encode(back), bytes);
    EXPECT_EQ(back.mi_userTeamId, 1103);
}

} // namespace datetest
