// The shared small routines: angles, the float ordering, number texts, and
// the flag, badge, icon and sound tables with their drawing and sound hooks.
#include "world/SmallRoutines.h"

#include "world/Calendar.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

namespace smallroutinestest {

constexpr float INF = std::numeric_limits<float>::infinity();
const float NAN_F = std::numeric_limits<float>::quiet_NaN();

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

TEST(SmallRoutines, NormaliseAngleCases)
{
    struct SCase {
        float in;
        float out;
    };
    const SCase cases[] = {
        {540.0f, 180.0f},   {-190.0f, 170.0f}, {180.0f, 180.0f},  {-180.0f, -180.0f}, {0.0f, 0.0f},
        {180.5f, -179.5f},  {725.0f, 5.0f},    {-540.0f, -180.0f}, {-900.0f, -180.0f}, {1080.0f, 0.0f},
        {359.0f, -1.0f},    {-181.0f, 179.0f},
    };
    for (const SCase& c : cases) {
        float angle = c.in;
        NormaliseAngleDeg(angle);
        EXPECT_EQ(angle, c.out) << c.in;
    }
    // Values that stepping alone would never bring in: far out (one step of
    // 360 does not change the float), infinite, NaN.
    for (float far : {1e30f, -1e30f, 3.0e7f, -FLT_MAX}) {
        float angle = far;
        NormaliseAngleDeg(angle);
        EXPECT_GE(angle, -180.0f) << far;
        EXPECT_LE(angle, 180.0f) << far;
    }
    float angle = INF;
    NormaliseAngleDeg(angle);
    EXPECT_EQ(angle, INF);
    angle = NAN_F;
    NormaliseAngleDeg(angle);
    EXPECT_TRUE(std::isnan(angle));
}

// Sums of counts from files stick at the int range's ends, whatever is
// added (an int64 amount included).
TEST(SmallRoutines, SaturatingSums)
{
    struct Case {
        int32_t field;
        int64_t amount;
        int32_t sum;
    };
    const Case cases[] = {
        {5, 7, 12},
        {INT32_MAX, 1, INT32_MAX},
        {INT32_MIN, -1, INT32_MIN},
        {INT32_MAX, INT64_MAX, INT32_MAX},
        {INT32_MIN, INT64_MIN, INT32_MIN},
        {INT32_MAX, INT64_MIN, INT32_MIN},
        {-3, 2, -1},
    };
    for (const Case& c : cases) {
        int32_t field = c.field;
        AddSaturating(field, c.amount);
        EXPECT_EQ(field, c.sum) << c.field << " + " << c.amount;
    }
    EXPECT_EQ(SaturateToInt32(int64_t{INT32_MAX} + 1), INT32_MAX);
    EXPECT_EQ(SaturateToInt32(int64_t{INT32_MIN} - 1), INT32_MIN);
    EXPECT_EQ(SaturateToInt32(-42), -42);
}

TEST(SmallRoutines, SineAndCosineInDegrees)
{
    struct SCase {
        float degrees;
        float sine;
        float cosine;
    };
    const SCase cases[] = {
        {0.0f, 0.0f, 1.0f},     {90.0f, 1.0f, 0.0f},    {450.0f, 1.0f, 0.0f},   {-90.0f, -1.0f, 0.0f},
        {180.0f, 0.0f, -1.0f},  {-540.0f, 0.0f, -1.0f}, {30.0f, 0.5f, 0.8660254f}, {-330.0f, 0.5f, 0.8660254f},
    };
    for (const SCase& c : cases) {
        EXPECT_NEAR(SinDeg(c.degrees), c.sine, 1e-6f) << c.degrees;
        EXPECT_NEAR(CosDeg(c.degrees), c.cosine, 1e-6f) << c.degrees;
    }
}

// The bit trick with one Newton step: within 0.2% of the true value over
// many magnitudes, and exactly the known value at 1.
TEST(SmallRoutines, FastInverseSquareRoot)
{
    EXPECT_FLOAT_EQ(FastInvSqrt(1.0f), 0.99830717f);
    for (float x : {1e-6f, 0.01f, 0.25f, 1.0f, 2.0f, 4.0f, 100.0f, 12345.0f, 1e8f}) {
        double exact = 1.0 / std::sqrt(static_cast<double>(x));
        EXPECT_NEAR(FastInvSqrt(x) / exact, 1.0, 0.002) << x;
    }
}

TEST(SmallRoutines, HundredthsAndNumberTexts)
{
    struct SCase {
        float x;
        int32_t hundredths;
    };
    const SCase cases[] = {{2.5f, 250},      {-0.75f, -75},     {0.999f, 99},         {-0.999f, -99},
                           {0.0f, 0},        {1e20f, INT_MAX},  {-1e20f, INT_MIN},    {NAN_F, 0}};
    for (const SCase& c : cases)
        EXPECT_EQ(ToHundredths(c.x), c.hundredths) << c.x;

    EXPECT_EQ(NumberToString(0), "0");
    EXPECT_EQ(NumberToString(-5), "-5");
    EXPECT_EQ(NumberToString(1234567), "1234567");
    EXPECT_EQ(NumberToString(INT_MIN), "-2147483648");
    EXPECT_EQ(NumberToString(INT_MAX), "2147483647");
}

// Values 1 or more apart compare by their truncated difference; closer ones
// by plain order, so that the comparison stays a strict ordering.
TEST(SmallRoutines, CompareFloatsCases)
{
    struct SCase {
        float a;
        float b;
        int result;
    };
    const SCase cases[] = {
        {3.5f, 1.2f, 2},    {1.0f, 2.5f, -1},  {10.0f, 0.5f, 9},   {-3.7f, 0.0f, -3},
        {2.9f, 2.1f, 1},    {2.1f, 2.9f, -1},  {0.0f, 0.6f, -1},   {1.2f, 0.6f, 1},
        {5.0f, 5.0f, 0},    {0.0f, -0.0f, 0},  {3.0f, 2.0f, 1},    {2.0f, 3.0f, -1},
        {INF, 0.0f, INT_MAX}, {-INF, 0.0f, INT_MIN}, {INF, INF, 0}, {1e30f, -1e30f, INT_MAX},
        {NAN_F, 1.0f, 1},   {1.0f, NAN_F, -1}, {NAN_F, INF, 1},    {NAN_F, NAN_F, 0},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(CompareFloats(c.a, c.b), c.result) << c.a << " vs " << c.b;
}

// Every pair and triple of a table of awkward values: the sign is
// antisymmetric, "comes first" is transitive and so is "equal".
TEST(SmallRoutines, CompareFloatsIsAStrictWeakOrdering)
{
    const std::vector<float> values = {NAN_F, -INF, -1e30f, -2.5f, -0.4f, -0.0f, 0.0f, 0.6f, 1.2f,
                                       1.7f,  2.1f, 2.9f,   3.0f,  1e30f, INF,   NAN_F};
    for (float a : values) {
        EXPECT_EQ(CompareFloats(a, a), 0) << a;
        for (float b : values) {
            EXPECT_EQ(Sign(CompareFloats(a, b)), -Sign(CompareFloats(b, a))) << a << " " << b;
            for (float c : values) {
                int ab = CompareFloats(a, b);
                int bc = CompareFloats(b, c);
                int ac = CompareFloats(a, c);
                if (ab < 0 && bc < 0) {
                    EXPECT_LT(ac, 0) << a << " " << b << " " << c;
                }
                if (ab == 0 && bc == 0) {
                    EXPECT_EQ(ac, 0) << a << " " << b << " " << c;
                }
            }
        }
    }
}

TEST(SmallRoutines, SortingWithCompareFloats)
{
    std::vector<float> values;
    for (int i = 0; i < 40; ++i)
        for (float v : {1.2f, 0.0f, 0.6f, NAN_F, -3.5f, 2.9f, 2.1f})
            values.push_back(v);
    std::mt19937 shuffle(7);
    std::shuffle(values.begin(), values.end(), shuffle);
    std::sort(values.begin(), values.end(), [](float a, float b) { return CompareFloats(a, b) < 0; });

    const std::vector<float> order = {-3.5f, 0.0f, 0.6f, 1.2f, 2.1f, 2.9f};
    for (size_t k = 0; k < order.size(); ++k)
        for (size_t i = 0; i < 40; ++i)
            EXPECT_EQ(values[k * 40 + i], order[k]) << k * 40 + i;
    for (size_t i = order.size() * 40; i < values.size(); ++i)
        EXPECT_TRUE(std::isnan(values[i])) << i;
}

TEST(SmallRoutines, CountryFlags)
{
    struct SCase {
        int32_t country;
        int32_t smallSet;
        int32_t sprite;
    };
    const SCase cases[] = {
        {1, 1, 179},  {7, 1, 185},  {12, 1, 190}, {13, 1, 6},   {14, 1, 191}, {15, 1, 192}, {16, 1, 193},
        {17, 1, 6},   {18, 1, 194}, {0, 1, 6},    {19, 1, 6},   {1, 0, 43},   {11, 0, 53},  {12, 0, 195},
        {13, 0, 6},   {14, 0, 196}, {15, 0, 197}, {16, 0, 198}, {17, 0, 6},   {18, 0, 199}, {-1, 0, 6},
        {1, 2, 43},   {18, -1, 199}, // any value but 1 is the large set
    };
    for (const SCase& c : cases)
        EXPECT_EQ(GetCountryFlagSprite(c.country, c.smallSet), c.sprite) << c.country << "/" << c.smallSet;
}

struct SDrawCall {
    int32_t sprite, x, y, width, height;
    bool operator==(const SDrawCall&) const = default;
};
std::vector<SDrawCall> g_drawCalls;
void RecordDraw(int32_t sprite, int32_t x, int32_t y, int32_t width, int32_t height)
{
    g_drawCalls.push_back({sprite, x, y, width, height});
}

std::vector<std::pair<int32_t, bool>> g_played;
void RecordPlay(int32_t sound, bool looping)
{
    g_played.emplace_back(sound, looping);
}
int g_stops = 0;
void RecordStop()
{
    ++g_stops;
}

// Installs recording hooks, a calendar and an empty players table, and puts
// the previous state back afterwards.
class MediaHooks : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedHooks = g_mediaHooks;
        m_savedCalendar = g_pCalendar;
        m_savedPlayers.swap(g_Players);
        g_mediaHooks.m_drawScaled = RecordDraw;
        g_mediaHooks.m_playSound = RecordPlay;
        g_mediaHooks.m_stopAllSounds = RecordStop;
        g_pCalendar = &m_calendar;
        g_drawCalls.clear();
        g_played.clear();
        g_stops = 0;
    }
    void TearDown() override
    {
        g_mediaHooks = m_savedHooks;
        g_pCalendar = m_savedCalendar;
        g_Players.swap(m_savedPlayers);
    }

    CCalendar m_calendar;
    CMediaHooks m_savedHooks;
    CCalendar* m_savedCalendar = nullptr;
    std::vector<CPlayer> m_savedPlayers;
};

TEST_F(MediaHooks, TeamBadges)
{
    struct SCase {
        int32_t team;
        int32_t sprite;
    };
    const SCase cases[] = {{1101, 202}, {1102, 205}, {1103, 203}, {1104, 204}, {1105, 206},
                           {1106, 207}, {1100, -1},  {1107, -1},  {2, -1},     {0, -1}};
    for (const SCase& c : cases) {
        EXPECT_EQ(GetTeamBadgeSprite(c.team), c.sprite) << c.team;
        g_drawCalls.clear();
        DrawTeamBadge(c.team, 0, 10, 20, 30, 40);
        std::vector<SDrawCall> expected;
        if (c.sprite >= 0)
            expected.push_back({c.sprite, 10, 20, 30, 40});
        EXPECT_EQ(g_drawCalls, expected) << c.team;
    }
    g_drawCalls.clear();
    DrawTeamBadge(1101, 1, 10, 20, 30, 40); // suppressed
    EXPECT_TRUE(g_drawCalls.empty());
    g_mediaHooks.m_drawScaled = nullptr;
    DrawTeamBadge(1101, 0, 10, 20, 30, 40); // no screen: nothing, and no crash
    EXPECT_TRUE(g_drawCalls.empty());
}

TEST_F(MediaHooks, PlayerRoleIcons)
{
    struct SCase {
        int32_t keeperStatus;
        int32_t favouritePosition;
        int32_t batting; // each of the six batting skills
        int32_t bowling; // bowling skill and consistency
        int32_t bowlingType;
        int32_t icon;
        int32_t iconNoKeeper;
    };
    const SCase cases[] = {
        {1, 3, 50, 10, 0, 59, 35},   // a keeper batting at 3; without the keeper line a batsman
        {1, 3, 40, 35, 2, 59, 58},   // ... or an all-rounder
        {1, 1, 50, 10, 0, 139, 101}, // an opening keeper
        {2, 3, 50, 10, 0, 35, 35},   // an occasional keeper is no keeper here
        {0, 5, 60, 44, 3, 35, 35},   // batting leads by 16: a batsman
        {0, 2, 60, 44, 3, 101, 101}, // ... who opens
        {0, 5, 59, 44, 3, 58, 58},   // by 15, with a bowling type: an all-rounder
        {0, 5, 20, 36, 3, 34, 34},   // bowling leads by 16: a bowler
        {0, 1, 20, 36, 3, 140, 140}, // ... who opens
        {0, 5, 21, 36, 0, 35, 35},   // close, but no bowling type
        {0, 5, 30, 30, 7, 35, 35},   // a bowling type beyond 6 counts as none
        {0, 9, 30, 30, 1, 58, 58},
        {0, 10, 30, 30, 6, 34, 34},  // close, batting at 10
        {0, 2, 30, 30, 4, 138, 138}, // close, opening
    };
    for (const SCase& c : cases) {
        CPlayer p{};
        p.mi_keeperStatus = c.keeperStatus;
        p.mi_favouritePosition = c.favouritePosition;
        p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = p.mi_againstPace = p.mi_againstSpin = c.batting;
        p.mi_bowlingSkill = p.mi_consistency = c.bowling;
        p.mi_bowlingType = c.bowlingType;
        g_Players.assign(3, CPlayer{});
        g_Players[2] = p;
        EXPECT_EQ(GetPlayerRoleIcon(2), c.icon) << "case " << &c - cases;
        EXPECT_EQ(GetPlayerRoleIconNoKeeper(2), c.iconNoKeeper) << "case " << &c - cases;
    }
    // An index outside the table reads as a blank player.
    for (int32_t index : {-1, 3, 1000}) {
        EXPECT_EQ(GetPlayerRoleIcon(index), 35) << index;
        EXPECT_EQ(GetPlayerRoleIconNoKeeper(index), 35) << index;
    }
}

TEST_F(MediaHooks, FormIcons)
{
    struct SCase {
        float form;
        int32_t batting;
        int32_t bowling;
    };
    const SCase cases[] = {
        {-25.0f, 93, 100}, {-20.0f, 93, 100}, {-14.01f, 93, 100}, {-14.0f, 92, 99}, {-7.5f, 92, 99},
        {-7.0f, 91, 98},   {-2.01f, 91, 98},  {-2.0f, 90, 97},    {0.0f, 90, 97},   {1.99f, 90, 97},
        {2.0f, 89, 96},    {6.99f, 89, 96},   {7.0f, 88, 95},     {13.99f, 88, 95}, {14.0f, 87, 94},
        {20.0f, 87, 94},   {20.01f, 90, 97},  {25.0f, 90, 97},    {INF, 90, 97},    {NAN_F, 90, 97},
    };
    g_Players.assign(2, CPlayer{});
    for (const SCase& c : cases) {
        EXPECT_EQ(BattingFormIcon(c.form), c.batting) << c.form;
        EXPECT_EQ(BowlingFormIcon(c.form), c.bowling) << c.form;
        // Through the player: his batting form picks the batting icon and
        // his bowling form the bowling icon, never the other.
        g_Players[1].mf_battingForm = c.form;
        g_Players[1].mf_bowlingForm = -c.form;
        EXPECT_EQ(GetBattingFormIcon(1), c.batting) << c.form;
        EXPECT_EQ(GetBowlingFormIcon(1), BowlingFormIcon(-c.form)) << c.form;
    }
    EXPECT_EQ(GetBattingFormIcon(-1), 90);
    EXPECT_EQ(GetBowlingFormIcon(2), 97);
}

TEST_F(MediaHooks, EventSoundCues)
{
    struct SCase {
        int32_t event;
        int32_t sound;
        bool looping;
    };
    const SCase cases[] = {{103, 16, false}, {105, 17, false}, {121, 0, false},  {129, 8, false},
                           {141, 9, false},  {147, 15, false}, {148, 18, false}, {153, 23, false},
                           {154, 24, true},  {155, 25, true},  {156, 26, true},  {157, 27, false},
                           {158, 28, true},  {159, 29, false}, {160, 30, true},  {161, 31, true},
                           {162, 30, false}};
    m_calendar.mb_matchSounds = 1;
    for (const SCase& c : cases) {
        g_played.clear();
        PlayEventSound(c.event);
        EXPECT_EQ(g_played, (std::vector<std::pair<int32_t, bool>>{{c.sound, c.looping}})) << c.event;
    }
    g_played.clear();
    for (int32_t silent : {0, 101, 104, 120, 130, 140, 163, 3001, -121})
        PlayEventSound(silent);
    EXPECT_TRUE(g_played.empty());

    // Each event once, each cue a sound of the list; every sound of the list
    // is some event's.
    std::set<int32_t> events, sounds;
    for (const CEventSound& e : EVENT_SOUNDS) {
        EXPECT_TRUE(events.insert(e.mi_eventCode).second) << e.mi_eventCode;
        EXPECT_GE(e.mi_sound, 0);
        EXPECT_LT(e.mi_sound, EVENT_SOUND_LIST_SIZE);
        sounds.insert(e.mi_sound);
    }
    EXPECT_EQ(sounds.size(), static_cast<size_t>(EVENT_SOUND_LIST_SIZE));
}

// The sound option must be exactly 1, a calendar and a sound device must be
// there; otherwise nothing plays.
TEST_F(MediaHooks, EventSoundsPlayOnlyWhenSwitchedOn)
{
    for (uint8_t option : {0, 2, 255}) {
        m_calendar.mb_matchSounds = option;
        PlayEventSound(121);
    }
    EXPECT_TRUE(g_played.empty());

    m_calendar.mb_matchSounds = 1;
    g_pCalendar = nullptr;
    PlayEventSound(121);
    EXPECT_TRUE(g_played.empty());

    g_pCalendar = &m_calendar;
    g_mediaHooks.m_playSound = nullptr;
    PlayEventSound(121);
    EXPECT_TRUE(g_played.empty());

    StopAllSounds();
    StopAllSounds();
    EXPECT_EQ(g_stops, 2);
    g_mediaHooks.m_stopAllSounds = nullptr;
    StopAllSounds(); // no sound device: nothing, and no crash
    EXPECT_EQ(g_stops, 2);
}

} // namespace smallroutinestest
