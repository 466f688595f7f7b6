// Condition texts and icons, and the playing hours of a match day.
#include "engine/Conditions.h"

#include "world/WorldTables.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const NO_TEXT = " ";
constexpr int NO_ICON = 86;

// Band 0..4 of a turn or bounce value in steps of two (below 2, 2-4, 4-6,
// 6-8, from 8); -1 for a value that is not a number.
int PairBand(float value)
{
    if (std::isnan(value))
        return -1;
    if (value < 2.0f)
        return 0;
    if (value < 4.0f)
        return 1;
    if (value < 6.0f)
        return 2;
    if (value < 8.0f)
        return 3;
    return 4;
}

} // namespace

const char* GetPitchTurnText(float turn)
{
    static const char* const TEXTS[5] = {
        "Spinners paradise, turning like a corkscrew",
        "Turning a fair bit, spinners into the game",
        "Moderate turn",
        "Not much happening, good for batsmen",
        "No movement, great for batting",
    };
    const int band = PairBand(turn);
    return band < 0 ? NO_TEXT : TEXTS[band];
}

const char* GetPitchBounceText(float bounce)
{
    static const char* const TEXTS[10] = {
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
    if (std::isnan(bounce))
        return NO_TEXT;
    for (int i = 0; i < 9; ++i) {
        if (bounce < static_cast<float>(i + 1))
            return TEXTS[i];
    }
    return TEXTS[9];
}

const char* GetBallConditionText(float condition)
{
    // Truncated toward zero; a value beyond any int (or not a number) is
    // held to a bound first so the conversion stays defined.
    const float held = std::isnan(condition) ? 0.0f : std::clamp(condition, -1000.0f, 1000.0f);
    const int n = static_cast<int>(held);
    if (n > 85)
        return "New Ball, still very hard";
    if (n >= 74)
        return "New Ball, but starting to lose the shine";
    if (n >= 54)
        return "Ball has lost shine and is softening";
    if (n >= 38)
        return "Older Ball, not doing much";
    if (n >= 27)
        return "Old Ball, starting to soften up";
    return "Very old Ball, extremely soft";
}

const char* GetWeatherText(int category)
{
    static const char* const TEXTS[7] = {
        "Raining",
        "Very cloudy. Big help for pace bowlers.",
        "Cloudy. Some help for fast bowlers.",
        "Overcast. Will suit seamers",
        "A sunny day. Good for batting",
        "A very hot day. Excellent for batting",
        "Tropical conditions. Ideal for batting",
    };
    if (category < 0 || category > 6)
        return NO_TEXT;
    return TEXTS[category];
}

int GetPitchTurnIcon(float turn)
{
    const int band = PairBand(turn);
    return band < 0 ? NO_ICON : 128 + band;
}

int GetPitchBounceIcon(float bounce)
{
    const int band = PairBand(bounce);
    return band < 0 ? NO_ICON : 123 + band;
}

int ConditionsCompetitionId(int competitionId, int matchType)
{
    if (matchType == 1 || competitionId == COMPID_TOUR_3DAY || competitionId == COMPID_TOUR_4DAY)
        return COMPID_TEST_RANKING;
    if (matchType == 2 || matchType == 8 || competitionId == COMPID_TOUR_ONEDAY || competitionId == COMPID_INT_T20)
        return COMPID_ODI_RANKING;
    return competitionId;
}

CPlayingConditions GetDayConditions(int competitionId, int matchType, int dayIndex)
{
    CPlayingConditions day;
    if (!g_Competitions.empty()) {
        const int source = ConditionsCompetitionId(competitionId, matchType);
        const CCompetition& competition = g_Competitions[static_cast<size_t>(FindCompetitionIndex(source))];
        const auto& list = competition.mv_conditions;
        if (!list.empty()) {
            const int last = static_cast<int>(list.size()) - 1;
            day = list[static_cast<size_t>(std::clamp(dayIndex, 0, last))];
        }
    }
    if (competitionId == COMPID_INT_T20)
        day.mi_oversPerBowler = T20_OVERS_PER_BOWLER;
    // The day's overs and the overs an innings change costs, from a damaged
    // record, are held to a range no real day comes near: the overs left
    // today start from the one and lose the other, and run down by one for
    // each over and each long stoppage, without overflow.
    constexpr int MOST_OVERS = 100000;
    day.mi_oversPerDay = std::clamp(day.mi_oversPerDay, -MOST_OVERS, MOST_OVERS);
    day.mi_rule1 = std::clamp(day.mi_rule1, -MOST_OVERS, MOST_OVERS);
    return day;
}
