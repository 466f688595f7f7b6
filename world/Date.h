#pragma once
// Dates, clock times and seasons. The game's calendar has no leap years and
// runs in seasons that start on 1 April (even season ids) or 1 October (odd
// season ids).
#include <cstdint>

// A season's day numbers: 0 on its first day (1 April or 1 October) up to
// SEASON_DAY_NUMBERS - 1 (363), after which CDate::NextDay starts again
// from 0. A season of the career changes long before (about 183 days), so
// every day the calendar reaches, and every day something is planned for,
// has a number within these. DayNumberToDate takes any number, a negative
// one as 1 and one above DAY_NUMBER_TO_DATE_HIGH as that: the numbers above
// 363 name days no season reaches, but a date made from one is a date.
constexpr int32_t SEASON_DAY_NUMBERS = 364;
constexpr int32_t DAY_NUMBER_TO_DATE_HIGH = 365;
constexpr bool IsSeasonDayNumber(int32_t dayNumber) { return dayNumber >= 0 && dayNumber < SEASON_DAY_NUMBERS; }

struct CDate {
    int32_t mi_seconds = 0;
    int32_t mi_minutes = 0;
    int32_t mi_hours = 0;
    int32_t mi_spare = 0;     // always written as 0
    int32_t mi_day = 0;       // day of the month, from 1
    int32_t mi_month = 0;     // 1..12
    int32_t mi_year = 0;
    int32_t mi_seasonId = 0;
    int32_t mi_dayNumber = 0; // day within the season, from 0

    // Advances by one day: day, month, year and day number (which goes back
    // to 0 after a season's last, SEASON_DAY_NUMBERS - 1). Time of day and
    // season id stay as they are.
    void NextDay();
    // Clock arithmetic, one step at a time: minutes and seconds carry into
    // hours and past 23 hours into the next day. SubtractMinutes does
    // nothing for n of 0 or less; going back past midnight moves to the
    // day before (the day number not below 0; from 1 January to 31
    // December of the year before).
    void AddMinutes(int n);
    void AddSeconds(int n);
    void SubtractMinutes(int n);

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("seconds", r.mi_seconds);
        v.Field("minutes", r.mi_minutes);
        v.Field("hours", r.mi_hours);
        v.Field("spare", r.mi_spare);
        v.Field("day", r.mi_day);
        v.Field("month", r.mi_month);
        v.Field("year", r.mi_year);
        v.Field("seasonId", r.mi_seasonId);
        v.Field("dayNumber", r.mi_dayNumber);
    }

    friend bool operator==(const CDate&, const CDate&) = default;
};

// The day's evening: once a day's play is over its pages read 22:45,
// whatever time the user's match ended. The date at that time.
inline constexpr int32_t EVENING_HOURS = 22, EVENING_MINUTES = 45;
inline CDate AtEvening(CDate date)
{
    date.mi_hours = EVENING_HOURS;
    date.mi_minutes = EVENING_MINUTES;
    return date;
}

// The day's morning: a new day of the calendar starts at 08:45, the time of
// today's fixtures. The date at that time.
inline constexpr int32_t MORNING_HOURS = 8, MORNING_MINUTES = 45;
inline CDate AtMorning(CDate date)
{
    date.mi_hours = MORNING_HOURS;
    date.mi_minutes = MORNING_MINUTES;
    return date;
}

// Days in a month of the game's calendar (28 for February, no leap years);
// 31 for an out-of-range month.
int DaysInMonth(int month);

// Orders days: a later day gives a larger key (the time of day plays no
// part). Any values give a key; only real dates order as the calendar does.
int64_t CalendarDayKey(int32_t day, int32_t month, int32_t year);
inline int64_t CalendarDayKey(const CDate& date)
{
    return CalendarDayKey(date.mi_day, date.mi_month, date.mi_year);
}

// The year in which a season starts: (id - 50) / 2 + 1850, truncating.
int SeasonStartYear(int seasonId);

// First month of a season: 4 for an even id, 10 for an odd one.
int SeasonStartMonth(int seasonId);

// Whether a season is an April one (even ids, April to September); the odd
// ids are the October seasons.
constexpr bool IsAprilSeason(int32_t seasonId) { return (seasonId & 1) == 0; }

// The days the calendar lives through in a season: 1 April .. 30 September
// (183 days, numbers 0..182) or 1 October .. 31 March (182 days, 0..181);
// the change of season comes on its last. LATEST_SEASON_DAY, the April
// season's last, is the latest day number the world's tables plan anything
// for; a round's day number in the rounds file may run to twice that, one
// above it folded back by it.
constexpr int32_t APRIL_SEASON_DAYS = 183;
constexpr int32_t OCTOBER_SEASON_DAYS = 182;
constexpr int32_t LAST_APRIL_SEASON_DAY = APRIL_SEASON_DAYS - 1;
constexpr int32_t LAST_OCTOBER_SEASON_DAY = OCTOBER_SEASON_DAYS - 1;
constexpr int32_t SeasonDays(int32_t seasonId)
{
    return IsAprilSeason(seasonId) ? APRIL_SEASON_DAYS : OCTOBER_SEASON_DAYS;
}
constexpr int32_t LastSeasonDay(int32_t seasonId) { return SeasonDays(seasonId) - 1; }
constexpr int32_t LATEST_SEASON_DAY = LAST_APRIL_SEASON_DAY;
constexpr int32_t LAST_ROUND_FILE_DAY = 2 * LATEST_SEASON_DAY;
constexpr int32_t FoldRoundFileDay(int32_t dayNumber)
{
    return dayNumber > LATEST_SEASON_DAY ? dayNumber - LATEST_SEASON_DAY : dayNumber;
}

// The seasons of the game: a new calendar stands in NEW_CALENDAR_SEASON
// (April 2006); every career begins on 1 April 2007, the first day of
// FIRST_CAREER_SEASON, and its last season is LAST_CAREER_SEASON (April
// 2036): the change out of it ends the career, in LAST_NAMED_SEASON, the
// last the world's tables name.
constexpr int32_t NEW_CALENDAR_SEASON = 362;
constexpr int32_t FIRST_CAREER_SEASON = 364;
constexpr int32_t LAST_CAREER_SEASON = 422;
constexpr int32_t LAST_NAMED_SEASON = LAST_CAREER_SEASON + 1;

// The date of day number n of a season. n is clamped: negative becomes 1,
// above DAY_NUMBER_TO_DATE_HIGH becomes DAY_NUMBER_TO_DATE_HIGH.
CDate DayNumberToDate(int dayNumber, int seasonId);

// DayNumberToDate in the calendar's current season.
CDate DayNumberToDateCurrent(int dayNumber);

// Text helpers. Each returns its own static buffer, valid until its next call.
const char* FormatDate(const CDate& date);        // "01 Apr 2007"
const char* FormatClockTime(const CDate& date);   // "08:45"
const char* GetMonthName(const CDate& date);      // "April"; "-" when out of range
// "Apr 18 %d" for kind 1, "Oct 18 %d" otherwise; the current year plus yearsAhead.
const char* GetSeasonStartText(int kind, int yearsAhead);
