// The match clock's arithmetic: adding minutes and seconds with their carry
// into hours and days, and going back minutes across midnight and months.
#include "world/Date.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace clocktest {

namespace {

// Checks CDate's AddMinutes, AddSeconds and SubtractMinutes against hand-made start and end times,
// and the two adding methods also against slow counterparts that step one unit at a time. Clock
// builds a whole date, with 15 June 2007 and day number 75 as defaults, so a row spells out the
// date where midnight is crossed or another day is wanted.
CDate Clock(int hours, int minutes, int seconds, int day = 15, int month = 6, int year = 2007, int dayNumber = 75)
{
    CDate d;
    d.mi_hours = hours;
    d.mi_minutes = minutes;
    d.mi_seconds = seconds;
    d.mi_day = day;
    d.mi_month = month;
    d.mi_year = year;
    d.mi_dayNumber = dayNumber;
    d.mi_seasonId = 364;
    return d;
}

// The clock stepped one unit at a time, as a scorer would count it.
void StepMinutes(CDate& d, int n)
{
    for (int i = 0; i < n; ++i) {
        if (++d.mi_minutes == 60) {
            d.mi_minutes = 0;
            if (++d.mi_hours > 23) {
                d.mi_hours = 0;
                // The date and day number are left to NextDay, so this reference checks the carry
                // and not the calendar itself.
                d.NextDay();
            }
        }
    }
}

// Whole minutes go on to StepMinutes, so one second after 23:59:59 ripples through minutes and
// hours into the next day.
void StepSeconds(CDate& d, int n)
{
    for (int i = 0; i < n; ++i) {
        if (++d.mi_seconds == 60) {
            d.mi_seconds = 0;
            StepMinutes(d, 1);
        }
    }
}

} // namespace

// Zero and negative amounts must leave the clock as it was. Sixty minutes from 23:00 on 31
// December 2007 carry through day, month and year to 1 January 2008, and the day number goes from
// 90 to 91.
TEST(Clock, AddMinutesAndSecondsCarry)
{
    struct Case {
        CDate from;
        bool seconds;
        int n;
        CDate to;
    } cases[] = {
        {Clock(10, 50, 0), false, 25, Clock(11, 15, 0)},
        {Clock(10, 50, 0), false, 0, Clock(10, 50, 0)},
        {Clock(10, 50, 0), false, -5, Clock(10, 50, 0)},
        {Clock(23, 45, 10), false, 30, Clock(0, 15, 10, 16, 6, 2007, 76)},
        {Clock(23, 0, 0, 31, 12, 2007, 90), false, 60, Clock(0, 0, 0, 1, 1, 2008, 91)},
        {Clock(12, 0, 0), false, 3 * 24 * 60, Clock(12, 0, 0, 18, 6, 2007, 78)},
        {Clock(10, 59, 30), true, 45, Clock(11, 0, 15)},
        {Clock(23, 59, 59), true, 1, Clock(0, 0, 0, 16, 6, 2007, 76)},
        {Clock(10, 0, 0), true, 240, Clock(10, 4, 0)},
        {Clock(10, 0, 0), true, 0, Clock(10, 0, 0)},
    };
    for (const Case& c : cases) {
        CDate d = c.from;
        if (c.seconds)
            d.AddSeconds(c.n);
        else
            d.AddMinutes(c.n);
        EXPECT_EQ(d, c.to) << FormatClockTime(c.from) << " + " << c.n << (c.seconds ? " s" : " min");
    }
}

TEST(Clock, AddingAtOnceMatchesSteppingOneAtATime)
{
    std::srand(7);
    for (int i = 0; i < 300; ++i) {
        // Days stop at 28 so that the date exists in February too; up to 4999 minutes is over
        // three days, enough to cross a month's end.
        const CDate from = Clock(std::rand() % 24, std::rand() % 60, std::rand() % 60, 1 + std::rand() % 28,
                                 1 + std::rand() % 12, 2007, std::rand() % 364);
        const int n = std::rand() % 5000;
        CDate fast = from;
        CDate slow = from;
        fast.AddMinutes(n);
        StepMinutes(slow, n);
        EXPECT_EQ(fast, slow) << FormatClockTime(from) << " + " << n << " min";
        fast = slow = from;
        fast.AddSeconds(n * 7);
        StepSeconds(slow, n * 7);
        EXPECT_EQ(fast, slow) << FormatClockTime(from) << " + " << n * 7 << " s";
    }
}

// Going back 2 days and 7 hours from 06:00 on 3 June lands at 23:00 on 31 May, and the day number
// drops from 63 to 60. Amounts of zero or less change nothing.
TEST(Clock, SubtractMinutesGoesBackAcrossMidnightAndMonths)
{
    struct Case {
        CDate from;
        int n;
        CDate to;
    } cases[] = {
        {Clock(11, 15, 20), 25, Clock(10, 50, 20)},
        {Clock(11, 15, 0), 0, Clock(11, 15, 0)},
        {Clock(11, 15, 0), -10, Clock(11, 15, 0)},
        {Clock(0, 10, 0), 20, Clock(23, 50, 0, 14, 6, 2007, 74)},
        {Clock(0, 0, 0, 1, 5, 2007, 30), 1, Clock(23, 59, 0, 30, 4, 2007, 29)},   // April has 30 days
        {Clock(0, 0, 0, 1, 3, 2007, 334), 1, Clock(23, 59, 0, 28, 2, 2007, 333)}, // February 28
        {Clock(0, 0, 0, 1, 8, 2007, 122), 1, Clock(23, 59, 0, 31, 7, 2007, 121)},
        {Clock(0, 0, 0, 1, 4, 2007, 0), 1, Clock(23, 59, 0, 31, 3, 2007, 0)},     // day number not below 0
        {Clock(0, 0, 0, 1, 1, 2008, 92), 1, Clock(23, 59, 0, 31, 12, 2007, 91)},  // back into last year
        {Clock(6, 0, 0, 3, 6, 2007, 63), 2 * 24 * 60 + 7 * 60, Clock(23, 0, 0, 31, 5, 2007, 60)},
    };
    for (const Case& c : cases) {
        CDate d = c.from;
        d.SubtractMinutes(c.n);
        EXPECT_EQ(d, c.to) << FormatDate(c.from) << " " << FormatClockTime(c.from) << " - " << c.n << " min";
    }
}

} // namespace clocktest
