/*
 * Gathers small helpers for arithmetic, number texts, picture numbers and match sounds. The
 * arithmetic is layered: the clamped addition rests on the saturating one, and the float
 * conversion and comparison share one guarded truncation. Player icons are worked out afresh from
 * the player's record at each call. Drawing and sound go out through g_mediaHooks, whose entries
 * are tested before use, so nothing is drawn or played while they are unset.
 */
#include "world/SmallRoutines.h"

#include "world/Calendar.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <bit>
#include <climits>
#include <cmath>

CMediaHooks g_mediaHooks;

void DebugLog(const char*, ...) {}

// ------------------------------------------------------------ small maths

float FastInvSqrt(float x)
{
    // The shift halves the exponent and the subtraction negates it, giving a rough 1/sqrt(x). The
    // next line refines it with one Newton step, so 4 gives about 0.499. It suits positive x only;
    // zero gives a huge finite number, not infinity.
    float y = std::bit_cast<float>(0x5F3759DFu - (std::bit_cast<uint32_t>(x) >> 1));
    return y * (1.5f - 0.5f * x * y * y);
}

// Changes the caller's angle in place to lie within -180..180. Both ends are kept, so 540 becomes
// 180 and -540 becomes -180; infinities and NaN are left as they were.
void NormaliseAngleDeg(float& angle)
{
    if (!std::isfinite(angle))
        return; // stepping would never end
    // Far out, one step of 360 may not even change the float; a remainder
    // brings it within one turn first. Nearer angles step exactly as always.
    constexpr float FAR_OUT = 360.0f * 64;
    if (angle > FAR_OUT || angle < -FAR_OUT)
        angle = std::fmod(angle, 360.0f);
    while (angle > 180.0f)
        angle -= 360.0f;
    while (angle < -180.0f)
        angle += 360.0f;
}

namespace {
constexpr double RADIANS_PER_DEGREE = 0.017453292519943295;
}

float SinDeg(float degrees)
{
    // Works on the by-value copy, so the caller's angle is untouched. An infinite angle passes
    // through and gives NaN.
    NormaliseAngleDeg(degrees);
    return static_cast<float>(std::sin(degrees * RADIANS_PER_DEGREE));
}

float CosDeg(float degrees)
{
    NormaliseAngleDeg(degrees);
    return static_cast<float>(std::cos(degrees * RADIANS_PER_DEGREE));
}

void AddSaturating(int32_t& field, int64_t amount)
{
    // Both ends of an int64 amount stay within int64 once the int is added.
    const int64_t limit = INT64_MAX - INT32_MAX;
    const int64_t held = amount > limit ? limit : amount < -limit ? -limit : amount;
    field = SaturateToInt32(int64_t{field} + held);
}

void AddWithin(int32_t& field, int64_t amount, int32_t low, int32_t high)
{
    // The sum is built in a copy, so field never holds an out-of-range value. With 95 held, adding
    // 10 within 0..100 stores 100.
    int32_t sum = field;
    AddSaturating(sum, amount);
    field = sum < low ? low : sum > high ? high : sum;
}

int32_t TruncToInt(double value)
{
    // Casting NaN or an out-of-range double to int is undefined, so these cases must be settled
    // before the cast below.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int32_t>(value);
}

int32_t ToHundredths(float x)
{
    // Truncates towards zero: 1.239 gives 123 and -1.239 gives -123.
    return TruncToInt(x * 100.0f);
}

int CompareFloats(float a, float b)
{
    bool aNan = std::isnan(a);
    bool bNan = std::isnan(b);
    // NaN counts as equal to NaN and greater than any number, which keeps the order consistent for
    // sorting.
    if (aNan || bNan)
        return aNan == bNan ? 0 : (aNan ? 1 : -1);
    // Gaps of 1 or more return the truncated difference, so 5.5 against 2 gives 3; rely on the
    // sign, not on 1 or -1. Smaller gaps would truncate to 0 and are compared directly, as are two
    // equal infinities, whose difference is NaN.
    float difference = a - b;
    if (std::fabs(difference) >= 1.0f)
        return TruncToInt(difference);
    return a < b ? -1 : (b < a ? 1 : 0);
}

std::string NumberToString(int32_t n)
{
    return std::to_string(n);
}

const char* OrdinalText(int n)
{
    static const char* const ORDINALS[10] = {"1st", "2nd", "3rd", "4th", "5th",
                                             "6th", "7th", "8th", "9th", "10th"};
    return n >= 1 && n <= 10 ? ORDINALS[n - 1] : "xth";
}

// ------------------------------------------------------ pictures and icons

int32_t GetCountryFlagSprite(int32_t countryId, int32_t smallSet)
{
    // The two sets break their runs at different ids: country 12 is 190 in the small set but 195,
    // outside the run, in the other. Ids 13 and 17 have no flag in either.
    if (smallSet == 1) {
        if (countryId >= 1 && countryId <= 12)
            return 178 + countryId;
        switch (countryId) {
        case 14: return 191;
        case 15: return 192;
        case 16: return 193;
        case 18: return 194;
        default: return NO_PICTURE_SPRITE;
        }
    }
    if (countryId >= 1 && countryId <= 11)
        return 42 + countryId;
    switch (countryId) {
    case 12: return 195;
    case 14: return 196;
    case 15: return 197;
    case 16: return 198;
    case 18: return 199;
    default: return NO_PICTURE_SPRITE;
    }
}

int32_t GetTeamBadgeSprite(int32_t teamId)
{
    switch (teamId) {
    case 1101: return 202;
    case 1102: return 205;
    case 1103: return 203;
    case 1104: return 204;
    case 1105: return 206;
    case 1106: return 207;
    default: return -1;
    }
}

void DrawTeamBadge(int32_t teamId, int32_t suppress, int32_t x, int32_t y, int32_t width, int32_t height)
{
    int32_t sprite = GetTeamBadgeSprite(teamId);
    // The sprite test matters because teams without a badge come back as -1.
    if (suppress == 0 && sprite >= 0 && g_mediaHooks.m_drawScaled)
        g_mediaHooks.m_drawScaled(sprite, x, y, width, height);
}

namespace {

int32_t RoleIcon(int32_t playerIndex, bool keeperShown)
{
    const CPlayer& player = PlayerOrBlank(playerIndex);
    bool opener = player.mi_favouritePosition == 1 || player.mi_favouritePosition == 2;
    // Tested before the ratings, so a keeper's skills do not affect his icon here. With
    // keeperShown false he is judged like anyone else.
    if (keeperShown && player.mi_keeperStatus == 1)
        return opener ? 139 : 59;
    // Both ratings are truncated averages of skills of at most a few hundred.
    int64_t lead = static_cast<int64_t>(GetBattingRating(playerIndex)) - GetBowlingRating(playerIndex);
    // A lead of 16 either way decides the icon: batting 60 against bowling 40 gives 35, or 101 for
    // an opener. Only closer ratings reach the bowling type test, where a type outside 1..6 gives
    // the batting icon, even for an opener.
    if (lead >= 16)
        return opener ? 101 : 35;
    if (lead <= -16)
        return opener ? 140 : 34;
    if (player.mi_bowlingType < 1 || player.mi_bowlingType > 6)
        return 35;
    if (opener)
        return 138;
    return player.mi_favouritePosition < 10 ? 58 : 34;
}

// The form bands, lowest first; the eighth icon is for anything above 20.
int32_t FormIcon(float form, const int32_t (&icons)[8])
{
    // Each edge below 20 belongs to the band above it, so -14 gives the second icon, while 20
    // itself stays in the seventh. NaN fails every test and takes the eighth.
    if (form < -14.0f)
        return icons[0];
    if (form < -7.0f)
        return icons[1];
    if (form < -2.0f)
        return icons[2];
    if (form < 2.0f)
        return icons[3];
    if (form < 7.0f)
        return icons[4];
    if (form < 14.0f)
        return icons[5];
    if (form <= 20.0f)
        return icons[6];
    return icons[7];
}

constexpr int32_t BATTING_FORM_ICONS[8] = {93, 92, 91, 90, 89, 88, 87, 90};
constexpr int32_t BOWLING_FORM_ICONS[8] = {100, 99, 98, 97, 96, 95, 94, 97};

} // namespace

int32_t GetPlayerRoleIcon(int32_t playerIndex)
{
    return RoleIcon(playerIndex, true);
}

int32_t GetPlayerRoleIconNoKeeper(int32_t playerIndex)
{
    return RoleIcon(playerIndex, false);
}

int32_t BattingFormIcon(float form)
{
    return FormIcon(form, BATTING_FORM_ICONS);
}

int32_t BowlingFormIcon(float form)
{
    return FormIcon(form, BOWLING_FORM_ICONS);
}

int32_t GetBattingFormIcon(int32_t playerIndex)
{
    return BattingFormIcon(PlayerOrBlank(playerIndex).mf_battingForm);
}

int32_t GetBowlingFormIcon(int32_t playerIndex)
{
    return BowlingFormIcon(PlayerOrBlank(playerIndex).mf_bowlingForm);
}

// --------------------------------------------------------------- sounds

const CEventSound EVENT_SOUNDS[EVENT_SOUND_COUNT] = {
    {103, 16, 0}, // audio/sn_010.wav
    {105, 17, 0}, // audio/sn_029.wav
    {121, 0, 0},  // audio/sn_001.wav
    {122, 1, 0},  // audio/sn_003.wav
    {123, 2, 0},  // audio/sn_004.wav
    {124, 3, 0},  // audio/sn_005.wav
    {125, 4, 0},  // audio/sn_006.wav
    {126, 5, 0},  // audio/sn_030.wav
    {127, 6, 0},  // audio/sn_031.wav
    {128, 7, 0},  // audio/sn_032.wav
    {129, 8, 0},  // audio/sn_033.wav
    {141, 9, 0},  // audio/sn_020.wav
    {142, 10, 0}, // audio/sn_021.wav
    {143, 11, 0}, // audio/sn_022.wav
    {144, 12, 0}, // audio/sn_025.wav
    {145, 13, 0}, // audio/sn_026.wav
    {146, 14, 0}, // audio/sn_027.wav
    {147, 15, 0}, // audio/sn_028.wav
    {148, 18, 0}, // audio/sn_060.wav
    {149, 19, 0}, // audio/sn_061.wav
    {150, 20, 0}, // audio/sn_070.wav
    {151, 21, 0}, // audio/sn_072.wav
    {152, 22, 0}, // audio/sn_040.wav
    {153, 23, 0}, // audio/sn_050.wav
    {154, 24, 1}, // audio/sn_099.wav
    {155, 25, 1}, // audio/sn_097.wav
    {156, 26, 1}, // audio/sn_098.wav
    {157, 27, 0}, // audio/sn_096.wav
    {158, 28, 1}, // audio/sn_080.wav
    {159, 29, 0}, // audio/sn_071.wav
    {160, 30, 1}, // audio/sn_082.wav
    {161, 31, 1}, // audio/sn_081.wav
    {162, 30, 0}, // audio/sn_082.wav, played once
};

const CEventSound* FindEventSound(int32_t eventCode)
{
    // Event codes are unique in the table, but sounds are not: 160 and 162 share sound 30 and
    // differ only in looping.
    for (const CEventSound& entry : EVENT_SOUNDS) {
        if (entry.mi_eventCode == eventCode)
            return &entry;
    }
    return nullptr;
}

void PlayEventSound(int32_t eventCode)
{
    // The calendar pointer must be tested before its sound setting is read. Codes absent from the
    // table are silently ignored.
    if (!g_mediaHooks.m_playSound || !g_pCalendar || g_pCalendar->mb_matchSounds != 1)
        return;
    if (const CEventSound* entry = FindEventSound(eventCode))
        g_mediaHooks.m_playSound(entry->mi_sound, entry->mb_looping != 0);
}

void StopAllSounds()
{
    // Does not consult the sound setting, so a looping sound can still be stopped after the
    // setting is turned off.
    if (g_mediaHooks.m_stopAllSounds)
        g_mediaHooks.m_stopAllSounds();
}
