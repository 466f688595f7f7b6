#pragma once
// Small routines the whole program shares: the trace sink, angle and number
// helpers, the float ordering for sorts, and the tables that choose which of
// the shell's loaded pictures shows a flag, a badge, a role or a form, and
// which sound a 2D-view event plays.
//
// The world only chooses pictures and sounds. Drawing and playing belong to
// the shell, which plugs its routines into g_mediaHooks at start-up; until it
// does (and in every test that leaves them empty) the routines that would
// draw or play do nothing.
//
// Picture numbers are positions in the shell's loaded-picture list, sound
// numbers positions in its sound list; both lists are fixed in order.
// (The shell's own list files check that the files at those positions are
// the flags, badges, icons and sounds named here.)
#include <cstddef>
#include <cstdint>
#include <string>

// ------------------------------------------------------------ trace sink

// Takes diagnostic messages ("completed reading players") and discards
// them. The format is checked like printf's, so a wrong argument still shows
// at compile time. (The shell's do-nothing screen callback is a separate,
// argument-less DebugLog.)
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ----------------------------------------------------------- small maths

// Approximate 1 / sqrt(x) by the bit trick and one Newton step; used to
// normalise vectors on the field. Meaningful for x > 0 only (other values
// give some finite or infinite number, never a trap).
float FastInvSqrt(float x);

// Brings an angle in degrees into -180..180 in place: while above 180
// subtract 360, while below -180 add 360 (so 180 and -180 both stay). An
// angle too far out for stepping (beyond 64 turns) is first reduced by a
// remainder of 360; an infinite or NaN angle is left as it is.
void NormaliseAngleDeg(float& angle);

// Sine and cosine of an angle in degrees, normalised as above first.
float SinDeg(float degrees);
float CosDeg(float degrees);

// Truncates towards zero into an int: NaN gives 0, a value beyond the int
// range sticks at its end.
int32_t TruncToInt(double value);

// Adds to a count read from a file: the sum sticks at the ends of the int
// range instead of overflowing.
void AddSaturating(int32_t& field, int64_t amount);
// Adds to a count the game keeps adding to for as long as a career runs,
// held within low..high: the sum sticks at the bound it reaches, so a count
// a saved game may hold stays one it may hold.
void AddWithin(int32_t& field, int64_t amount, int32_t low, int32_t high);

// A wide sum or product held to the int range: it sticks at the range's
// ends. Sums of values read from a file are made wide, then held here.
constexpr int32_t SaturateToInt32(int64_t value)
{
    return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<int32_t>(value);
}

// x * 100 truncated towards zero (as TruncToInt).
int32_t ToHundredths(float x);

// Three-way comparison of two floats for sorting: negative when a comes
// first, 0 when equal, positive when b comes first. For values that differ
// by 1 or more the result is a - b truncated towards zero ((3.5, 1.2) gives
// 2, (1.0, 2.5) gives -1); closer values give -1, 0 or 1 by plain numeric
// order, 0 only for equal values ((2.9, 2.1) gives 1). The sign is thus the
// plain numeric order, a strict weak ordering: truncating every difference
// would make 0.0 "equal" to 0.6 and 0.6 to 1.2 while 0.0 comes before 1.2,
// which no sort may be given. NaN comes after every number and equals NaN.
int CompareFloats(float a, float b);

// The decimal text of an integer.
std::string NumberToString(int32_t n);

// "1st", "2nd", "3rd", "4th" ... "10th" for 1 to 10; "xth" for any other
// number (a static text).
const char* OrdinalText(int n);

// ------------------------------------------------------ pictures and icons

// The loaded picture that stands for "no such picture" (a blank tile).
constexpr int32_t NO_PICTURE_SPRITE = 6;

// A country's flag. Small set (smallSet == 1): countries 1..12 give 179..190,
// 14 gives 191, 15 gives 192, 16 gives 193, 18 gives 194. Large set (smallSet
// any other value): 1..11 give 43..53, 12 gives 195, 14..16 give 196..198,
// 18 gives 199. Any other country (13 and 17 included) gives 6.
int32_t GetCountryFlagSprite(int32_t countryId, int32_t smallSet);

// A domestic team's badge: 1101 -> 202, 1102 -> 205, 1103 -> 203,
// 1104 -> 204, 1105 -> 206, 1106 -> 207; -1 for any other team.
int32_t GetTeamBadgeSprite(int32_t teamId);

// Draws the team's badge scaled into the rectangle through the drawing hook,
// when suppress is 0, the team has a badge and the hook is set.
void DrawTeamBadge(int32_t teamId, int32_t suppress, int32_t x, int32_t y, int32_t width, int32_t height);

// The list icon of a player's role, from his batting and bowling ratings,
// keeper status, favourite batting position (1 or 2 is an opener) and
// bowling type:
//   keeper (status 1)            139 opener, else 59
//   batting - bowling >= 16      101 opener, else 35 (batsman)
//   batting - bowling <= -16     140 opener, else 34 (bowler)
//   otherwise: no bowling type (not 1..6) 35; else 138 opener,
//              58 (all-rounder) when the favourite position is below 10, else 34.
// The NoKeeper form skips the keeper line. A player index outside g_Players
// reads as a blank player (35).
int32_t GetPlayerRoleIcon(int32_t playerIndex);
int32_t GetPlayerRoleIconNoKeeper(int32_t playerIndex);

// The icon of a player's batting or bowling form f (-20..20), by band:
//   f < -14, < -7, < -2, < 2, < 7, < 14, <= 20, anything else (above 20, NaN)
//   batting  93,  92,  91,  90,  89,  88,  87,  90
//   bowling 100,  99,  98,  97,  96,  95,  94,  97
// A player index outside g_Players reads as form 0.
int32_t GetBattingFormIcon(int32_t playerIndex);
int32_t GetBowlingFormIcon(int32_t playerIndex);
// The same bands for a form value itself.
int32_t BattingFormIcon(float form);
int32_t BowlingFormIcon(float form);

// --------------------------------------------------------------- sounds

// Which sound a 2D-view event plays, and whether it loops.
struct CEventSound {
    int32_t mi_eventCode;
    int32_t mi_sound;    // position in the shell's sound list
    uint8_t mb_looping;
};
constexpr size_t EVENT_SOUND_COUNT = 33;
// The sound list holds this many sounds; every cue names one of them.
constexpr int32_t EVENT_SOUND_LIST_SIZE = 32;
extern const CEventSound EVENT_SOUNDS[EVENT_SOUND_COUNT];

// The entry for an event code; null when the event plays no sound.
const CEventSound* FindEventSound(int32_t eventCode);

// Plays the event's sound through the sound hook (looping as its entry
// says). Does nothing when the sound hook is not set, when there is no
// calendar or its match-view sound option (mb_matchSounds) is not 1, or when
// the event has no sound.
void PlayEventSound(int32_t eventCode);

// Stops every loaded sound through the stop hook; nothing when it is not set.
void StopAllSounds();

// ------------------------------------------------------------------ hooks

// The shell's drawing and sound routines, set by the shell when its
// pictures and sounds are loaded; each may be left null (no screen, no
// sound device).
struct CMediaHooks {
    // Draws loaded picture `sprite` scaled into the rectangle.
    void (*m_drawScaled)(int32_t sprite, int32_t x, int32_t y, int32_t width, int32_t height) = nullptr;
    // Plays sound `sound` (a position in the sound list), looping or once.
    void (*m_playSound)(int32_t sound, bool looping) = nullptr;
    // Stops every buffer of every loaded sound.
    void (*m_stopAllSounds)() = nullptr;
};
extern CMediaHooks g_mediaHooks;
