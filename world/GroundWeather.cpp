// Weather at a ground, the ground's pitch preparation levels, the daily
// forecast step of a climate and the choice of venues for new fixtures.
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Ground.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int WEATHER_ICON_NORMAL = 105;
constexpr int WEATHER_ICON_ALTERNATIVE = 114;
constexpr int WEATHER_ICON_NONE = 17;

constexpr float PREPARATION_VALUES[5] = {3.0f, 4.0f, 5.0f, 7.5f, 8.0f};
constexpr float TURN_VALUES[5] = {8.0f, 7.5f, 5.0f, 4.0f, 3.0f};

// The ground's climate, looked up afresh on every call (a miss gives the
// first climate, as the plain lookup does); a climate with zero thresholds
// when the table is empty.
const CClimate& ClimateOf(const CGround& ground)
{
    static const CClimate none;
    if (g_Climates.empty())
        return none;
    return g_Climates[static_cast<size_t>(FindClimateIndex(ground.mi_climateId))];
}

// Band 0..5 of a value by five rising thresholds (0 below the first, 5 from
// the last); -1 when it is below 0 or not a number.
int ThresholdBand(const CClimate& climate, float w)
{
    if (!(w >= 0.0f))
        return -1;
    for (int i = 0; i < 5; ++i) {
        if (w < static_cast<float>(climate.mi_weatherThresholds[i]))
            return i;
    }
    return 5;
}

// The bounce and change-rate bands: <= 3, < 5, <= 6, <= 7.5, <= 10 give
// 1..5; anything else (above 10, not a number) 3.
int PreparationLevel(float value)
{
    if (value <= 3.0f)
        return 1;
    if (value < 5.0f)
        return 2;
    if (value <= 6.0f)
        return 3;
    if (value <= 7.5f)
        return 4;
    if (value <= 10.0f)
        return 5;
    return 3;
}

void SetPreparation(float& value, uint8_t& changed, float& saved, int level, const float (&values)[5])
{
    if (!changed) {
        saved = value;
        changed = 1;
    }
    if (level >= 1 && level <= 5)
        value = values[level - 1];
}

// Weather held to 0..100; a value that is not a number (a damaged mean
// weather) becomes 0.
float Clamp100(float w)
{
    return w > 100.0f ? 100.0f : w >= 0.0f ? w : 0.0f;
}

// The widest weather spread that means anything: a step of half of it
// takes any weather from one end of 0..100 to the other. A spread beyond it
// is held there and one that is not a finite number counts as none, so
// that it always converts to an int.
constexpr float MOST_WEATHER_SPREAD = 200.0f;

float UsableSpread(float spread)
{
    return std::isfinite(spread) ? std::clamp(spread, 0.0f, MOST_WEATHER_SPREAD) : 0.0f;
}

} // namespace

// ------------------------------------------------------------- the ground

int CGround::GetWeatherCategory(float weather) const
{
    const int band = ThresholdBand(ClimateOf(*this), weather);
    return band < 0 ? 3 : band + 1;
}

int CGround::GetWeatherIcon(float weather, bool alternative) const
{
    if (weather < 0.0f)
        weather = 0.0f;
    else if (weather > 100.0f)
        weather = 100.0f;
    DebugLog("weather icon from weather %2.1f", static_cast<double>(weather));
    const int band = ThresholdBand(ClimateOf(*this), weather);
    if (band < 0)
        return WEATHER_ICON_NONE;
    return (alternative ? WEATHER_ICON_ALTERNATIVE : WEATHER_ICON_NORMAL) + band;
}

int CGround::GetBounceLevel() const
{
    return PreparationLevel(mf_bounce);
}

int CGround::GetTurnLevel() const
{
    const int level = PreparationLevel(mf_turn);
    return (mf_turn <= 10.0f) ? 6 - level : 3;
}

int CGround::GetChangeRateLevel() const
{
    return PreparationLevel(mf_changeRate);
}

void CGround::SetBounceLevel(int level)
{
    SetPreparation(mf_bounce, mb_bounceSet, mf_savedBounce, level, PREPARATION_VALUES);
}

void CGround::SetTurnLevel(int level)
{
    SetPreparation(mf_turn, mb_turnSet, mf_savedTurn, level, TURN_VALUES);
}

void CGround::SetChangeRateLevel(int level)
{
    SetPreparation(mf_changeRate, mb_changeRateSet, mf_savedChangeRate, level, PREPARATION_VALUES);
}

void CGround::RestoreTailoredPitch()
{
    if (mb_bounceSet) {
        mf_bounce = std::clamp(mf_savedBounce, 0.0f, 10.0f);
        mb_bounceSet = 0;
    }
    if (mb_turnSet) {
        mf_turn = std::clamp(mf_savedTurn, 0.0f, 10.0f);
        mb_turnSet = 0;
    }
    if (mb_changeRateSet) {
        mf_changeRate = mf_savedChangeRate;
        mb_changeRateSet = 0;
    }
}

// ------------------------------------------------------------ the climate

float CClimate::GetMeanWeather(int monthIndex) const
{
    if (monthIndex < 0 || static_cast<size_t>(monthIndex) >= mv_months.size())
        return 0.0f;
    return mv_months[static_cast<size_t>(monthIndex)].mf_meanWeather;
}

void CClimate::UpdateWeatherForecast()
{
    const CDate& today = CurrentDate();
    UpdateWeatherForecast(today.mi_day, today.mi_month - 1);
}

void CClimate::UpdateWeatherForecast(int dayOfMonth, int monthIndex)
{
    constexpr int FORECAST_DAYS = 7;
    const int month = ((monthIndex % 12) + 12) % 12;
    const int previous = (month + 11) % 12;
    const int next = (month + 1) % 12;

    float w;
    if (!mv_forecast.empty())
        w = dayOfMonth >= 28 ? GetMeanWeather(next) : mv_forecast.front();
    else
        w = dayOfMonth >= 15 ? GetMeanWeather(next) : GetMeanWeather(previous);

    if (!mv_forecast.empty())
        mv_forecast.erase(mv_forecast.begin());

    const float spreadValue = UsableSpread(mf_weatherSpread);
    const int spread = static_cast<int>(spreadValue);
    while (mv_forecast.size() < FORECAST_DAYS) {
        w = Clamp100(w);
        mv_forecast.push_back(w);
        if (spread > 0) {
            const float step = static_cast<float>(GameRand() % spread) - spreadValue * 0.5f;
            w = Clamp100(w + step);
        }
    }
    // The walk's next value, one day beyond the list: the outlook the
    // computer captain reads at the toss.
    mf_weatherValue = w;
}

// --------------------------------------------------------------- venues

std::vector<int32_t> PickGroundsForCountry(int32_t countryId, const std::vector<int32_t>& excluded, int n)
{
    std::vector<const CGround*> found;
    for (const CGround& ground : g_Grounds) {
        if (ground.mi_countryId == countryId &&
            std::find(excluded.begin(), excluded.end(), ground.mi_id) == excluded.end())
            found.push_back(&ground);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const CGround* a, const CGround* b) { return a->mi_order < b->mi_order; });

    std::vector<int32_t> ids;
    for (const CGround* ground : found)
        ids.push_back(ground->mi_id);
    if (ids.empty())
        ids.push_back(1);

    if (n <= 0)
        return {};
    const std::vector<int32_t> once = ids;
    while (ids.size() < static_cast<size_t>(n))
        ids.insert(ids.end(), once.begin(), once.end());
    ids.resize(static_cast<size_t>(n));
    return ids;
}
