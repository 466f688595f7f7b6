// Pitch, ball and weather: texts and icons, weather categories, the pitch
// preparation levels, the daily forecast, venues and a day's playing hours.
#include "engine/Conditions.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Ground.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace conditionstest {

const float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

// A world with one climate (thresholds 22, 38, 52, 68, 84; month m has mean
// weather 10 x (m + 1)) and one ground of it.
class ConditionsWorld : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearWorldTables();
        GameSrand(77);
        CClimate climate;
        climate.mi_id = 4;
        climate.mf_weatherSpread = 14.0f;
        const int thresholds[5] = {22, 38, 52, 68, 84};
        std::copy(thresholds, thresholds + 5, climate.mi_weatherThresholds);
        for (int m = 0; m < 12; ++m)
            climate.mv_months.push_back({0, 10.0f * static_cast<float>(m + 1)});
        g_Climates.push_back(climate);
        CGround ground;
        ground.mi_id = 7;
        ground.mi_climateId = 4;
        g_Grounds.push_back(ground);
    }
    void TearDown() override { ClearWorldTables(); }

    CClimate& Climate() { return g_Climates[0]; }
    CGround& Ground() { return g_Grounds[0]; }
};

TEST(ConditionTexts, PitchTurnBandsIncludeTheirLowerBound)
{
    struct Case {
        float turn;
        const char* text;
        int icon;
    };
    const Case cases[] = {
        {-3.0f, "Spinners paradise, turning like a corkscrew", 128},
        {1.99f, "Spinners paradise, turning like a corkscrew", 128},
        {2.0f, "Turning a fair bit, spinners into the game", 129},
        {5.99f, "Moderate turn", 130},
        {6.0f, "Not much happening, good for batsmen", 131},
        {8.0f, "No movement, great for batting", 132},
        {15.0f, "No movement, great for batting", 132},
        {NOT_A_NUMBER, " ", 86},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turn);
        EXPECT_STREQ(GetPitchTurnText(c.turn), c.text);
        EXPECT_EQ(GetPitchTurnIcon(c.turn), c.icon);
    }
}

TEST(ConditionTexts, PitchBounceHasTenBandsOfWidthOne)
{
    const char* const texts[10] = {
        "Terribly uneven bounce, easy for the bowlers",
        "Extremely uneven bounce, very hard to bat",
        "Very unpredictable bounce, dodgy batting conditions",
        "Low bounce and unpredictable, good for bowling",
        "Inconsistent bounce, not good for batting",
        "Occasional difficult bounce, will help bowlers",
        "Moderate bounce, predictable but something in it for the bowler",
        "Even bounce, good for batting",
        "Pitch doing very little, great for batting",
        "Pitch doing nothing, batting paradise",
    };
    for (int band = 0; band < 10; ++band) {
        SCOPED_TRACE(band);
        EXPECT_STREQ(GetPitchBounceText(static_cast<float>(band)), texts[band]);
        EXPECT_STREQ(GetPitchBounceText(static_cast<float>(band) + 0.99f), texts[band]);
    }
    EXPECT_STREQ(GetPitchBounceText(-1.0f), texts[0]);
    EXPECT_STREQ(GetPitchBounceText(12.0f), texts[9]);
    EXPECT_STREQ(GetPitchBounceText(NOT_A_NUMBER), " ");
    // The icons use the wide bands of the turn.
    EXPECT_EQ(GetPitchBounceIcon(1.5f), 123);
    EXPECT_EQ(GetPitchBounceIcon(4.0f), 125);
    EXPECT_EQ(GetPitchBounceIcon(9.9f), 127);
    EXPECT_EQ(GetPitchBounceIcon(NOT_A_NUMBER), 86);
}

TEST(ConditionTexts, BallConditionTruncatesBeforeItsBands)
{
    struct Case {
        float condition;
        const char* text;
    };
    const Case cases[] = {
        {100.0f, "New Ball, still very hard"},
        {86.0f, "New Ball, still very hard"},
        {85.9f, "New Ball, but starting to lose the shine"},
        {74.0f, "New Ball, but starting to lose the shine"},
        {73.99f, "Ball has lost shine and is softening"},
        {54.0f, "Ball has lost shine and is softening"},
        {53.5f, "Older Ball, not doing much"},
        {38.0f, "Older Ball, not doing much"},
        {37.9f, "Old Ball, starting to soften up"},
        {27.0f, "Old Ball, starting to soften up"},
        {26.99f, "Very old Ball, extremely soft"},
        {-40.0f, "Very old Ball, extremely soft"},
        // Values no int holds are held to a bound, never converted raw.
        {1e30f, "New Ball, still very hard"},
        {-1e30f, "Very old Ball, extremely soft"},
        {NOT_A_NUMBER, "Very old Ball, extremely soft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        EXPECT_STREQ(GetBallConditionText(c.condition), c.text);
    }
}

TEST(ConditionTexts, WeatherTextsByCategory)
{
    const char* const texts[7] = {
        "Raining",
        "Very cloudy. Big help for pace bowlers.",
        "Cloudy. Some help for fast bowlers.",
        "Overcast. Will suit seamers",
        "A sunny day. Good for batting",
        "A very hot day. Excellent for batting",
        "Tropical conditions. Ideal for batting",
    };
    for (int category = 0; category < 7; ++category)
        EXPECT_STREQ(GetWeatherText(category), texts[category]);
    EXPECT_STREQ(GetWeatherText(-1), " ");
    EXPECT_STREQ(GetWeatherText(7), " ");
}

TEST_F(ConditionsWorld, WeatherCategoryAndIconFollowTheClimateThresholds)
{
    struct Case {
        float weather;
        int category;
        int icon;
        int alternativeIcon;
    };
    const Case cases[] = {
        {0.0f, 1, 105, 114},
        {21.9f, 1, 105, 114},
        {22.0f, 2, 106, 115},
        {51.99f, 3, 107, 116},
        {52.0f, 4, 108, 117},
        {68.0f, 5, 109, 118},
        {84.0f, 6, 110, 119},
        {100.0f, 6, 110, 119},
        // Out of range: the icon clamps first, the category does not.
        {150.0f, 6, 110, 119},
        {-5.0f, 3, 105, 114},
        {NOT_A_NUMBER, 3, 17, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weather);
        EXPECT_EQ(Ground().GetWeatherCategory(c.weather), c.category);
        EXPECT_EQ(Ground().GetWeatherIcon(c.weather, false), c.icon);
        EXPECT_EQ(Ground().GetWeatherIcon(c.weather, true), c.alternativeIcon);
    }
}

TEST_F(ConditionsWorld, WeatherAtAGroundWithoutItsClimate)
{
    // A missing climate reads as the first of the table.
    Ground().mi_climateId = 99;
    EXPECT_EQ(Ground().GetWeatherCategory(40.0f), 3);
    // No climate at all: zero thresholds put every value from 0 in the top band.
    g_Climates.clear();
    EXPECT_EQ(Ground().GetWeatherCategory(40.0f), 6);
    EXPECT_EQ(Ground().GetWeatherIcon(40.0f, false), 110);
}

TEST_F(ConditionsWorld, PitchPreparationLevels)
{
    struct Case {
        float value;
        int bounceLevel; // also the change-rate level
        int turnLevel;
    };
    const Case cases[] = {
        {-1.0f, 1, 5}, {3.0f, 1, 5},  {3.01f, 2, 4}, {4.99f, 2, 4}, {5.0f, 3, 3},
        {6.0f, 3, 3},  {6.01f, 4, 2}, {7.5f, 4, 2},  {7.6f, 5, 1},  {10.0f, 5, 1},
        {12.0f, 3, 3}, {NOT_A_NUMBER, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Ground().mf_bounce = Ground().mf_turn = Ground().mf_changeRate = c.value;
        EXPECT_EQ(Ground().GetBounceLevel(), c.bounceLevel);
        EXPECT_EQ(Ground().GetChangeRateLevel(), c.bounceLevel);
        EXPECT_EQ(Ground().GetTurnLevel(), c.turnLevel);
    }
}

TEST_F(ConditionsWorld, TailoringKeepsTheValueFromBeforeTheFirstChange)
{
    CGround& g = Ground();
    g.mf_bounce = 6.2f;
    g.mf_turn = 12.0f;
    g.mf_changeRate = 4.4f;

    g.SetBounceLevel(1);
    g.SetBounceLevel(5);
    EXPECT_EQ(g.mf_bounce, 8.0f);
    EXPECT_EQ(g.mf_savedBounce, 6.2f);
    EXPECT_EQ(g.mb_bounceSet, 1);

    const float turns[5] = {8.0f, 7.5f, 5.0f, 4.0f, 3.0f};
    for (int level = 1; level <= 5; ++level) {
        g.SetTurnLevel(level);
        EXPECT_EQ(g.mf_turn, turns[level - 1]);
    }
    EXPECT_EQ(g.mf_savedTurn, 12.0f);

    // A level outside 1..5 still marks the value as tailored but leaves it.
    g.SetChangeRateLevel(9);
    EXPECT_EQ(g.mf_changeRate, 4.4f);
    EXPECT_EQ(g.mb_changeRateSet, 1);
    g.SetChangeRateLevel(4);
    EXPECT_EQ(g.mf_changeRate, 7.5f);

    // Losing the coach puts everything back; the turn is clamped to 0..10.
    g.RestoreTailoredPitch();
    EXPECT_EQ(g.mf_bounce, 6.2f);
    EXPECT_EQ(g.mf_turn, 10.0f);
    EXPECT_EQ(g.mf_changeRate, 4.4f);
    EXPECT_EQ(g.mb_bounceSet + g.mb_turnSet + g.mb_changeRateSet, 0);
}

TEST_F(ConditionsWorld, FullForecastGetsOneNewDayFromTodayOrNextMonth)
{
    // Month index 4 (May): next month's mean weather is 60.
    struct Case {
        int day;
        float appended;
    };
    const Case cases[] = {{27, 31.0f}, {28, 60.0f}, {31, 60.0f}, {1, 31.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        Climate().mv_forecast = {31.0f, 32.0f, 33.0f, 34.0f, 35.0f, 36.0f, 37.0f};
        Climate().mf_weatherValue = -1.0f;
        const uint32_t before = GameRandState();
        Climate().UpdateWeatherForecast(c.day, 4);
        EXPECT_EQ(Climate().mv_forecast, (std::vector<float>{32.0f, 33.0f, 34.0f, 35.0f, 36.0f, 37.0f, c.appended}));
        // The random step is drawn; it moves only the walk's next value,
        // which the climate keeps.
        EXPECT_NE(GameRandState(), before);
        GameSrand(77);
        const float step = static_cast<float>(GameRand() % 14) - 7.0f;
        EXPECT_EQ(Climate().mf_weatherValue, c.appended + step);
        GameSrand(77);
    }
}

TEST_F(ConditionsWorld, EmptyForecastIsARandomWalkFromTheMonthsMeans)
{
    struct Case {
        int day;
        int month;
        float start;
    };
    // Before the 15th the previous month's mean, from the 15th the next
    // month's; January's previous month is December, December's next January.
    const Case cases[] = {{14, 4, 40.0f}, {15, 4, 60.0f}, {3, 0, 100.0f}, {20, 11, 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day * 100 + c.month);
        Climate().mv_forecast.clear();
        Climate().UpdateWeatherForecast(c.day, c.month);
        const std::vector<float>& f = Climate().mv_forecast;
        ASSERT_EQ(f.size(), 7u);
        EXPECT_EQ(f[0], c.start);
        for (size_t i = 1; i < f.size(); ++i) {
            EXPECT_GE(f[i], 0.0f);
            EXPECT_LE(f[i], 100.0f);
            EXPECT_LE(std::fabs(f[i] - f[i - 1]), 7.0f); // a step is rand() % 14 - 7
        }
    }
}

TEST_F(ConditionsWorld, ForecastWithoutSpreadDrawsNothing)
{
    for (float spread : {0.0f, 0.9f, -3.0f}) {
        Climate().mf_weatherSpread = spread;
        Climate().mv_forecast.clear();
        const uint32_t before = GameRandState();
        Climate().UpdateWeatherForecast(1, 4);
        EXPECT_EQ(Climate().mv_forecast, std::vector<float>(7, 40.0f));
        EXPECT_EQ(Climate().mf_weatherValue, 40.0f);
        EXPECT_EQ(GameRandState(), before);
    }
}

// A damaged climate: a spread that is not a finite number draws nothing, a
// huge one is held to a step that still converts, and a mean weather that is
// not a number starts the walk at 0. Every entry stays within 0..100.
TEST_F(ConditionsWorld, ForecastOfADamagedClimateStaysInRange)
{
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float INF = std::numeric_limits<float>::infinity();
    struct Case {
        float spread;
        float mean;
        bool draws;
    } cases[] = {
        {NaN, 40.0f, false}, {INF, 40.0f, false}, {-INF, 40.0f, false}, {1e30f, 40.0f, true},
        {3e9f, 40.0f, true}, {14.0f, NaN, true},  {14.0f, INF, true},   {14.0f, -INF, true},
        {NaN, NaN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.spread) + " " + std::to_string(c.mean));
        Climate().mf_weatherSpread = c.spread;
        for (CClimateMonth& month : Climate().mv_months)
            month.mf_meanWeather = c.mean;
        Climate().mv_forecast.clear();
        const uint32_t before = GameRandState();
        Climate().UpdateWeatherForecast(1, 4);
        ASSERT_EQ(Climate().mv_forecast.size(), 7u);
        for (float w : Climate().mv_forecast)
            EXPECT_TRUE(w >= 0.0f && w <= 100.0f) << w;
        if (!(c.mean == c.mean)) {
            EXPECT_EQ(Climate().mv_forecast.front(), 0.0f);
        }
        EXPECT_EQ(GameRandState() != before, c.draws);
        // A day on: the full forecast gets one more entry in range.
        Climate().UpdateWeatherForecast(2, 4);
        ASSERT_EQ(Climate().mv_forecast.size(), 7u);
        EXPECT_TRUE(Climate().mv_forecast.back() >= 0.0f && Climate().mv_forecast.back() <= 100.0f);
    }
}

TEST_F(ConditionsWorld, ForecastOnTheCalendarsDateAndWithoutMonths)
{
    CCalendar calendar;
    calendar.m_date.mi_day = 28;
    calendar.m_date.mi_month = 12; // next month is January: mean 10
    CCalendar* saved = g_pCalendar;
    g_pCalendar = &calendar;
    Climate().mv_forecast = std::vector<float>(7, 50.0f);
    Climate().UpdateWeatherForecast();
    g_pCalendar = saved;
    EXPECT_EQ(Climate().mv_forecast.back(), 10.0f);

    // A climate that lacks its monthly entries reads their means as 0.
    Climate().mv_months.clear();
    Climate().mv_forecast.clear();
    Climate().mf_weatherSpread = 0.0f;
    Climate().UpdateWeatherForecast(20, 3);
    EXPECT_EQ(Climate().mv_forecast, std::vector<float>(7, 0.0f));
}

TEST_F(ConditionsWorld, GroundsForACountryRepeatInOrderValueOrder)
{
    g_Grounds.clear();
    auto add = [](int id, int country, int order) {
        CGround g;
        g.mi_id = id;
        g.mi_countryId = country;
        g.mi_order = order;
        g_Grounds.push_back(g);
    };
    add(10, 3, 2); // A
    add(11, 3, 1); // B
    add(12, 4, 0);
    add(13, 3, 2); // C, same order as A: stays after it

    EXPECT_EQ(PickGroundsForCountry(3, {13}, 5), (std::vector<int32_t>{11, 10, 11, 10, 11}));
    EXPECT_EQ(PickGroundsForCountry(3, {}, 4), (std::vector<int32_t>{11, 10, 13, 11}));
    EXPECT_EQ(PickGroundsForCountry(3, {}, 2), (std::vector<int32_t>{11, 10}));
    EXPECT_EQ(PickGroundsForCountry(9, {}, 3), (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(PickGroundsForCountry(4, {12}, 2), (std::vector<int32_t>{1, 1}));
    EXPECT_TRUE(PickGroundsForCountry(3, {}, 0).empty());
    EXPECT_TRUE(PickGroundsForCountry(3, {}, -4).empty());
}

TEST_F(ConditionsWorld, DayConditionsComeFromTheRightCompetition)
{
    auto competition = [](int id, std::vector<int> oversPerDay) {
        CCompetition c;
        c.mi_id = id;
        for (int overs : oversPerDay) {
            CPlayingConditions day;
            day.mi_competitionId = id;
            day.mi_oversPerDay = overs;
            day.mi_oversPerBowler = 10;
            c.mv_conditions.push_back(day);
        }
        return c;
    };
    g_Competitions = {competition(10, {96, 97, 98}), competition(500, {90, 91, 92, 93, 94}),
                      competition(501, {50}), competition(20, {})};

    struct Case {
        int competitionId;
        int matchType;
        int dayIndex;
        int fromCompetition; // 0: the all-zero record
        int oversPerDay;
        int oversPerBowler;
    };
    const Case cases[] = {
        {10, 3, 0, 10, 96, 10},
        {10, 3, 2, 10, 98, 10},
        {10, 3, 3, 10, 98, 10},   // beyond the list: its last day
        {10, 3, -2, 10, 96, 10},
        {601, 1, 4, 500, 94, 10}, // a Test
        {502, 3, 1, 500, 91, 10}, // three-day tour match
        {504, 3, 3, 500, 93, 10},
        {503, 4, 0, 501, 50, 10}, // one-day tour match
        {602, 2, 0, 501, 50, 10},
        {509, 8, 0, 501, 50, 4},  // twenty-over international: 4 overs a bowler
        {10, 8, 0, 501, 50, 10},  // any twenty-over match uses 501's hours
        {20, 4, 0, 0, 0, 0},      // an empty list
        {77, 4, 1, 10, 97, 10},   // a missing competition reads as the first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.competitionId * 100 + c.dayIndex);
        const CPlayingConditions day = GetDayConditions(c.competitionId, c.matchType, c.dayIndex);
        EXPECT_EQ(day.mi_competitionId, c.fromCompetition);
        EXPECT_EQ(day.mi_oversPerDay, c.oversPerDay);
        EXPECT_EQ(day.mi_oversPerBowler, c.oversPerBowler);
    }

    g_Competitions.clear();
    EXPECT_EQ(GetDayConditions(509, 8, 0).mi_oversPerBowler, 4);
    EXPECT_EQ(GetDayConditions(10, 3, 0).mi_oversPerDay, 0);
}

} // namespace conditionstest
