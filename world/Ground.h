#pragma once
// Grounds (the venues), climates (the weather regions grounds belong to)
// and seasons (the display names of season ids).
//
// The saved game stores grounds and seasons whole, so their layouts are part
// of the file format; climates are written field by field.
#include <cstdint>
#include <vector>

struct CGround {
    int32_t mi_id = 0;
    char ms_name[60] = {};
    int32_t mi_countryId = 0;       // whose fixtures may use the ground
    int32_t mi_climateId = 0;
    int32_t mi_dbValues[2] = {};    // kept as read
    char ms_extraText1[25] = {};    // "-" when none
    char ms_extraText2[25] = {};    // "-" when none
    uint8_t mb_hasExtraTexts = 0;   // 1 when neither extra text is "-"
    int32_t mi_order = 0;           // a country's grounds are offered in ascending order of it
    int32_t mi_dbValue = 0;         // kept as read
    char ms_address1[22] = {};
    char ms_address2[22] = {};
    float mf_bounce = 0.0f;         // 0..10
    float mf_turn = 0.0f;           // 0..10
    float mf_changeRate = 0.0f;
    // Set when the user's coach tailored the pitch value.
    uint8_t mb_bounceSet = 0;
    uint8_t mb_turnSet = 0;
    uint8_t mb_changeRateSet = 0;
    // The pitch values before the user's change, put back when he leaves the club.
    float mf_savedBounce = 0.0f;
    float mf_savedTurn = 0.0f;
    float mf_savedChangeRate = 0.0f;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("id", r.mi_id);
        v.Text("name", r.ms_name);
        v.Field("countryId", r.mi_countryId);
        v.Field("climateId", r.mi_climateId);
        v.Array("dbValues", r.mi_dbValues);
        v.Text("extraText1", r.ms_extraText1);
        v.Text("extraText2", r.ms_extraText2);
        v.Field("hasExtraTexts", r.mb_hasExtraTexts);
        v.Pad(1);
        v.Field("order", r.mi_order);
        v.Pad(4);                     // unused slot between the order and the database value
        v.Field("dbValue", r.mi_dbValue);
        v.Text("address1", r.ms_address1);
        v.Text("address2", r.ms_address2);
        v.Field("bounce", r.mf_bounce);
        v.Field("turn", r.mf_turn);
        v.Field("changeRate", r.mf_changeRate);
        v.Field("bounceSet", r.mb_bounceSet);
        v.Field("turnSet", r.mb_turnSet);
        v.Field("changeRateSet", r.mb_changeRateSet);
        v.Pad(1);
        v.Field("savedBounce", r.mf_savedBounce);
        v.Field("savedTurn", r.mf_savedTurn);
        v.Field("savedChangeRate", r.mf_savedChangeRate);
    }

    // Weather at the ground (GroundWeather.cpp). Both read the thresholds of
    // the ground's climate.
    // Category 1..6 of a weather value by the climate's five thresholds; 3
    // for a value below 0 (or not a number). Never 0 ("Raining").
    int GetWeatherCategory(float weather) const;
    // Icon number of a weather value clamped to 0..100: 105..110, or 114..119
    // for the alternative set; 17 when it fits no band.
    int GetWeatherIcon(float weather, bool alternative) const;

    // Pitch preparation levels 1..5 of the coach's "Tailor Pitch" controls.
    int GetBounceLevel() const;
    int GetTurnLevel() const;     // reversed scale: much turn is level 5
    int GetChangeRateLevel() const;
    // Each setter first keeps the value as it was before the user's first
    // change; a level outside 1..5 changes nothing else.
    void SetBounceLevel(int level);
    void SetTurnLevel(int level);
    void SetChangeRateLevel(int level);
    // Puts back every value the user changed (bounce and turn clamped to
    // 0..10) and clears the changed-by-user flags; for a side that loses its
    // coach.
    void RestoreTailoredPitch();
};

// One calendar month of a climate.
struct CClimateMonth {
    int32_t mi_rainCategory = 0;
    float mf_meanWeather = 0.0f;
};

struct CClimate {
    int32_t mi_id = 0;
    char ms_name[49] = {};               // shown as a ground's "Region"
    float mf_weatherSpread = 0.0f;
    int32_t mi_weatherThresholds[5] = {}; // rising; divide weather values into categories
    std::vector<CClimateMonth> mv_months; // twelve, January first
    std::vector<float> mv_forecast;       // seven days of weather values 0..100, today first
    float mf_weatherValue = 0.0f;        // the forecast walk's value after its last day (kept by the daily step)

    // The daily step of the forecast (GroundWeather.cpp): drops today and
    // fills the list up to seven days, keeping the walk's next value in
    // mf_weatherValue. The first form uses the calendar's
    // current date; the second a day of the month and a month index 0..11.
    void UpdateWeatherForecast();
    void UpdateWeatherForecast(int dayOfMonth, int monthIndex);
    // Mean weather of a calendar month 0..11; 0 when the climate lacks it.
    float GetMeanWeather(int monthIndex) const;
};

// Venues for n newly generated fixtures of a country: its grounds not in
// `excluded`, by ascending order value (ties in table order), repeated
// until there are n; ground 1 throughout when it has none. Empty for n <= 0.
std::vector<int32_t> PickGroundsForCountry(int32_t countryId, const std::vector<int32_t>& excluded, int n);

struct CSeason {
    int32_t mi_id = 0;       // season id
    char ms_name[10] = {};   // e.g. the season's years

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("id", r.mi_id);
        v.Text("name", r.ms_name);
        v.Pad(2);
    }
};
