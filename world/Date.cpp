/*
 * Does calendar and clock arithmetic for CDate and turns dates into text. A date holds its
 * calendar day and its day number within a season side by side, so a step of one day has to move
 * both. Clock additions carry seconds into minutes, minutes into hours and hours into days through
 * NextDay, while subtraction borrows days through PreviousDay. The season id stays as it is during
 * these steps.
 */
#include "world/Date.h"

#include "world/Calendar.h"

#include <cstdio>

namespace {
const char* const kMonthAbbrev[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonthName[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
} // namespace

// Keys compare in date order: 5 March 1990 gives 19900305. The year is widened first so the
// multiplications run in 64 bits.
int64_t CalendarDayKey(int32_t day, int32_t month, int32_t year)
{
    return (int64_t{year} * 100 + month) * 100 + day;
}

// There are no leap years: February has 28 days in every year, which keeps day numbers and
// calendar dates in step.
int DaysInMonth(int month)
{
    switch (month) {
    case 2:
        return 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

void CDate::NextDay()
{
    ++mi_day;
    if (mi_day > DaysInMonth(mi_month)) {
        ++mi_month;
        mi_day = 1;
    }
    if (mi_month == 13) {
        mi_month = 1;
        ++mi_year;
    }
    // The day number wraps on its own count, independently of the month and year carries above.
    ++mi_dayNumber;
    if (mi_dayNumber == SEASON_DAY_NUMBERS)
        mi_dayNumber = 0;
}

// Two consecutive ids share a year through the integer division: 50 and 51 both give 1850, 52
// gives 1851.
int SeasonStartYear(int seasonId) { return (seasonId - 50) / 2 + 1850; }

int SeasonStartMonth(int seasonId) { return IsAprilSeason(seasonId) ? 4 : 10; }

CDate DayNumberToDate(int dayNumber, int seasonId)
{
    // A negative number becomes 1, not 0; day number 0 is itself valid and means the first of the
    // starting month.
    if (dayNumber < 0)
        dayNumber = 1;
    else if (dayNumber > DAY_NUMBER_TO_DATE_HIGH)
        dayNumber = DAY_NUMBER_TO_DATE_HIGH;

    CDate d;
    d.mi_day = 1;
    d.mi_month = SeasonStartMonth(seasonId);
    d.mi_year = SeasonStartYear(seasonId);
    // Walks one day at a time from the season's first day. In an April season, day number 30
    // passes 30 April and gives 1 May.
    for (int i = 0; i < dayNumber; ++i) {
        if (++d.mi_day > DaysInMonth(d.mi_month)) {
            d.mi_day = 1;
            if (++d.mi_month == 13) {
                d.mi_month = 1;
                ++d.mi_year;
            }
        }
    }
    d.mi_seasonId = seasonId;
    d.mi_dayNumber = dayNumber;
    return d;
}

CDate DayNumberToDateCurrent(int dayNumber) { return DayNumberToDate(dayNumber, CurrentDate().mi_seasonId); }

const char* FormatDate(const CDate& date)
{
    // The buffer is shared by all calls, so a result must be used or copied before the next call
    // overwrites it.
    static char buffer[30];
    const char* month = date.mi_month >= 1 && date.mi_month <= 12 ? kMonthAbbrev[date.mi_month - 1] : "-";
    std::snprintf(buffer, sizeof buffer, "%02d %s %d", date.mi_day, month, date.mi_year);
    return buffer;
}

const char* FormatClockTime(const CDate& date)
{
    static char buffer[32];
    const bool padHours = date.mi_hours < 10;
    const bool padMinutes = date.mi_minutes < 10;
    const char* format = padHours ? (padMinutes ? "0%d:0%d" : "0%d:%d") : (padMinutes ? "%d:0%d" : "%d:%d");
    std::snprintf(buffer, sizeof buffer, format, date.mi_hours, date.mi_minutes);
    return buffer;
}

const char* GetMonthName(const CDate& date)
{
    if (date.mi_month < 1 || date.mi_month > 12)
        return "-";
    return kMonthName[date.mi_month - 1];
}

const char* GetSeasonStartText(int kind, int yearsAhead)
{
    static char buffer[32];
    std::snprintf(buffer, sizeof buffer, kind == 1 ? "Apr 18 %d" : "Oct 18 %d", CurrentDate().mi_year + yearsAhead);
    return buffer;
}

// Clock arithmetic. Each form does at once what stepping a minute (or a
// second) at a time would do: a unit that reaches 60 carries into the next,
// an hour past 23 starts the next day.
namespace {

constexpr int64_t MINUTES_PER_DAY = 24 * 60;

// Adds whole hours held in `carry`, moving on a day for every 24.
void CarryHours(CDate& date, int64_t carry)
{
    if (carry <= 0)
        return;
    int64_t hours = date.mi_hours + carry;
    while (hours > 23) {
        hours -= 24;
        date.NextDay();
    }
    date.mi_hours = static_cast<int32_t>(hours);
}

// The day before: the month goes back from day 1 (January to December of
// the year before), the day number within the season not below 0.
void PreviousDay(CDate& date)
{
    if (date.mi_dayNumber > 0)
        --date.mi_dayNumber;
    if (--date.mi_day < 1) {
        if (--date.mi_month < 1) {
            date.mi_month = 12;
            --date.mi_year;
        }
        // The length is taken after the month has changed, so 1 March goes back to 28 February.
        date.mi_day = DaysInMonth(date.mi_month);
    }
}

} // namespace

void CDate::AddMinutes(int n)
{
    if (n <= 0)
        return;
    const int64_t total = static_cast<int64_t>(mi_minutes) + n;
    mi_minutes = static_cast<int32_t>(total % 60);
    CarryHours(*this, total / 60);
}

void CDate::AddSeconds(int n)
{
    if (n <= 0)
        return;
    // Adding 3700 seconds to 10:59:30 makes 3730, so 10 seconds stay and 62 minutes carry; 59 + 62
    // = 121 leaves minute 1 and carries 2 hours, giving 12:01:10.
    const int64_t total = static_cast<int64_t>(mi_seconds) + n;
    mi_seconds = static_cast<int32_t>(total % 60);
    const int64_t minutes = mi_minutes + total / 60;
    mi_minutes = static_cast<int32_t>(minutes % 60);
    CarryHours(*this, minutes / 60);
}

void CDate::SubtractMinutes(int n)
{
    if (n <= 0)
        return;
    int64_t total = static_cast<int64_t>(mi_hours) * 60 + mi_minutes - n;
    // Each borrowed day adds 1440 minutes: 00:10 less 30 is -20, which becomes 1420, or 23:40 the
    // day before.
    while (total < 0) {
        total += MINUTES_PER_DAY;
        PreviousDay(*this);
    }
    mi_hours = static_cast<int32_t>(total / 60);
    mi_minutes = static_cast<int32_t>(total % 60);
}
