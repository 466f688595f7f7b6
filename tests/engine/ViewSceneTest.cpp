// The 2D view's scene, events and geometry, and posting for the watched match.
#include "engine/Match.h"
#include "engine/ViewScene.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace viewscenetest {

namespace {

constexpr double PI = 3.14159265358979323846;

// The scene is one global object, so it is reset before each test here to keep one test's changes
// from reaching the next.
class ViewSceneTest : public ::testing::Test {
protected:
    void SetUp() override { g_viewScene.Reset(); }
};

// No InitOnce comes before the first checks: the Reset in SetUp alone has to leave the tables and
// marker slots filled.
TEST_F(ViewSceneTest, InitOnceFillsTablesAndSlotsOnlyOnce)
{
    // The tables are indexed by whole degrees, and 360 has an entry of its own besides 0.
    EXPECT_FLOAT_EQ(g_sinTable[30], 0.5f);
    EXPECT_FLOAT_EQ(g_cosTable[60], 0.5f);
    // A tolerance is given because the sine of a rounded 2 pi is not exactly zero, and
    // EXPECT_FLOAT_EQ allows almost nothing around zero.
    EXPECT_NEAR(g_sinTable[360], 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(g_cosTable[0], 1.0f);
    EXPECT_EQ(g_viewScene.mi_header1, 999);
    EXPECT_EQ(g_viewScene.mi_header2, 998);

    // Kinds do not follow slot order: slot 0 has kind 60, and slots 5 to 13 share kind 50.
    const int kinds[MARKER_COUNT] = {60, 10, 20, 30, 40, 50, 50, 50, 50, 50, 50, 50, 50, 50, 70, 80};
    for (int slot = 0; slot < MARKER_COUNT; ++slot) {
        EXPECT_EQ(g_viewScene.m_markers[slot].mi_slot, slot);
        EXPECT_EQ(g_viewScene.m_markers[slot].mi_kind, kinds[slot]) << "slot " << slot;
    }

    // The guard: a second InitOnce leaves the scene as playback changed it,
    // until the guard is cleared.
    g_viewScene.mb_initialised = 0;
    g_viewScene.InitOnce();
    // The 5 is a mark that a refill would overwrite with 999, so finding it after the next call
    // shows that the call did nothing.
    g_viewScene.mi_header1 = 5;
    g_viewScene.InitOnce();
    EXPECT_EQ(g_viewScene.mi_header1, 5);
    g_viewScene.mb_initialised = 0;
    g_viewScene.InitOnce();
    EXPECT_EQ(g_viewScene.mi_header1, 999);
}

TEST_F(ViewSceneTest, PolarToScreenMatchesTrigonometryInEveryQuadrant)
{
    const float x = 394.0f, y = 280.0f;
    // Bearings run clockwise from straight up, and screen y grows downwards, hence the minus
    // before the cosine: bearing 30 at distance 100 lands near (444, 193.4). Exact multiples of 90
    // are left out because they are nudged by a degree, which at distance 262 is more than the one
    // pixel allowed.
    for (int bearing : {1, 30, 45, 89, 91, 135, 160, 181, 225, 250, 271, 300, 315, 359, -45, -200, 400, 700}) {
        for (float distance : {10.0f, 100.0f, 262.0f}) {
            float px, py;
            PolarToScreen(x, y, static_cast<float>(bearing), distance, px, py);
            double rad = bearing * PI / 180.0;
            EXPECT_NEAR(px, x + distance * std::sin(rad), 1.0) << "bearing " << bearing << " distance " << distance;
            EXPECT_NEAR(py, y - distance * std::cos(rad), 1.0) << "bearing " << bearing << " distance " << distance;
        }
    }
}

TEST_F(ViewSceneTest, PolarToScreenNudgesBearingsOnTheAxes)
{
    struct Case {
        float bearing;
        float sameAs;
    };
    // The fraction is dropped towards zero, the turn is wrapped, and then a bearing on an axis
    // moves one degree: down from 90, 180 and 270, but up from 0. So 450 becomes 90 and then 89,
    // -90 becomes 270 and then 269, and -0.5 becomes 0 and then 1.
    const Case cases[] = {
        {0.0f, 1.0f},    {90.0f, 89.0f},  {180.0f, 179.0f}, {270.0f, 269.0f}, {360.0f, 1.0f},
        {450.0f, 89.0f}, {-360.0f, 1.0f}, {-90.0f, 269.0f}, {45.9f, 45.0f},   {-0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        float ax, ay, bx, by;
        PolarToScreen(100.0f, 200.0f, c.bearing, 150.0f, ax, ay);
        PolarToScreen(100.0f, 200.0f, c.sameAs, 150.0f, bx, by);
        EXPECT_FLOAT_EQ(ax, bx) << "bearing " << c.bearing;
        EXPECT_FLOAT_EQ(ay, by) << "bearing " << c.bearing;
    }

    // Bearings far outside a turn, or not numbers at all, still give a
    // point on the circle (the table is never indexed outside 0..360).
    for (float bearing : {1.0e9f, -1.0e9f, -1000.0f, 721.0f, NAN, INFINITY}) {
        float px, py;
        PolarToScreen(0.0f, 0.0f, bearing, 100.0f, px, py);
        // Only the radius is checked, since NAN and INFINITY have no direction to compare with. A
        // NaN coordinate fails too, because NaN is within no tolerance.
        EXPECT_NEAR(std::hypot(px, py), 100.0, 0.01) << "bearing " << bearing;
    }
}

TEST(FieldGeometry, BoundaryCircle)
{
    struct Case {
        float x, y;
        bool inside;
    };
    // The circle has its centre at (394, 280) and radius 262, and its edge counts as outside: 656
    // - 394 is exactly 262, so that point is out, while 655.9 is in. The pair (-1, -1) is a
    // special case that counts as inside despite its distance; both coordinates must be -1, as
    // (-1, 0) shows.
    const Case cases[] = {
        {394.0f, 280.0f, true},  {656.0f, 280.0f, false}, {655.9f, 280.0f, true}, {394.0f, 18.0f, false},
        {132.0f, 280.0f, false}, {394.0f, 541.0f, true},  {-1.0f, -1.0f, true},   {-1.0f, 0.0f, false},
        {0.0f, 0.0f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsInsideBoundary(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

TEST(FieldGeometry, FastDistanceIsCloseToExactAndCounted)
{
    // The counter is global and other tests raise it too, so only its growth is compared.
    long before = g_fastDistanceCalls;
    int calls = 0;
    double worst = 0.0;
    for (float x = -300.0f; x <= 700.0f; x += 37.5f) {
        for (float y = -50.0f; y <= 800.0f; y += 41.25f) {
            double exact = std::hypot(x - 391.0, y - 273.0);
            // The relative error divides by the exact distance, so a zero has to be skipped, and
            // before the call so that the count still agrees.
            if (exact == 0.0)
                continue;
            float fast = FastDistance(x, y, 391.0f, 273.0f);
            ++calls;
            worst = std::max(worst, std::fabs(fast - exact) / exact);
        }
    }
    // The approximation may be off by less than 0.2 percent, that is, under one pixel in 500.
    EXPECT_LT(worst, 0.002);
    EXPECT_EQ(g_fastDistanceCalls - before, calls);
    EXPECT_FLOAT_EQ(DistanceSquared(1.0f, 2.0f, 4.0f, 6.0f), 25.0f);
    EXPECT_NEAR(FastDistance(5.0f, 5.0f, 5.0f, 5.0f), 0.0f, 1e-6f);
}

TEST(FieldGeometry, TravelTimeFloorsTheSpeed)
{
    // The expected distance comes from FastDistance, not from an exact root, whose small
    // difference could exceed what EXPECT_FLOAT_EQ allows.
    const float d = FastDistance(391.0f, 273.0f, 157.0f, 85.0f);
    struct Case {
        float speed;
        float divisor;
    };
    // Speeds below 0.4 count as 0.4, which keeps zero and negative speeds from giving infinite or
    // negative times: the distance is about 300, so speed 0.08 takes about 750, not 3750. NAN
    // needs care, as a plain "less than 0.4" test is false for it.
    const Case cases[] = {{2.0f, 2.0f}, {0.4f, 0.4f}, {0.08f, 0.4f}, {0.0f, 0.4f}, {-3.0f, 0.4f}, {NAN, 0.4f}};
    for (const Case& c : cases) {
        long before = g_travelTimeCalls;
        EXPECT_FLOAT_EQ(TravelTime(391.0f, 273.0f, 157.0f, 85.0f, c.speed), d / c.divisor) << "speed " << c.speed;
        EXPECT_EQ(g_travelTimeCalls - before, 1);
    }
}

TEST(FieldGeometry, FieldingPositionText)
{
    // The position table is global, so it is put back at the end; the EXPECT checks do not leave
    // the test early, so a failed one still reaches that line.
    std::vector<CFieldingPosition> saved = g_FieldingPositions;
    g_FieldingPositions.assign(2, CFieldingPosition{});
    std::strcpy(g_FieldingPositions[1].ms_name, "Deep Mid Wicket");
    std::memset(g_FieldingPositions[0].ms_name, 'x', sizeof(g_FieldingPositions[0].ms_name)); // no NUL

    EXPECT_STREQ(GetFieldingPositionText(-2), "behind the wicket");
    EXPECT_STREQ(GetFieldingPositionText(-1), "the stumps");
    EXPECT_STREQ(GetFieldingPositionText(1), "Deep Mid Wicket");
    // With no NUL in the name, the reader has to stop at the array's size and return exactly that
    // many characters.
    EXPECT_EQ(std::string(GetFieldingPositionText(0)), std::string(sizeof(CFieldingPosition::ms_name), 'x'));
    // The table has two entries, so 2 is the first index past its end, and -3 is just below the
    // two special values; both give an empty text.
    EXPECT_STREQ(GetFieldingPositionText(2), "");
    EXPECT_STREQ(GetFieldingPositionText(-3), "");
    g_FieldingPositions = saved;
}

TEST(ViewEvent, FreshEventAndCopies)
{
    CMatchViewEvent fresh;
    EXPECT_EQ(fresh.mf_values[0], -1.0f);
    EXPECT_EQ(fresh.mf_values[1], -1.0f);
    EXPECT_EQ(fresh.mf_values[2], 0.0f);
    EXPECT_EQ(fresh.mi_code, 0);
    EXPECT_STREQ(fresh.GetText(), "");

    CMatchViewEvent e;
    e.mb_first = 7;
    e.mi_start = 10;
    e.mi_end = 20;
    e.mi_code = 201;
    e.mb_skip = 1;
    for (int i = 0; i < 5; ++i)
        e.mf_values[i] = 1.5f * static_cast<float>(i);
    for (int i = 0; i < 4; ++i)
        e.mi_ints[i] = 100 + i;
    e.mi_colour = 0xFFFEFE00u;
    e.mb_fired = 1;
    std::string longText(300, 'a');
    // Index 253 is the last character kept when the text is cut to 254, so the 'z' shows that the
    // cut falls neither earlier nor later.
    longText[253] = 'z';
    e.SetText(longText.c_str());
    EXPECT_EQ(std::strlen(e.GetText()), 254u);
    EXPECT_EQ(e.GetText()[253], 'z');
    // The bytes after the text travel with a copy too.
    e.ms_text[254] = 0;

    CMatchViewEvent copy(e);
    CMatchViewEvent assigned;
    assigned = e;
    // Copy construction and assignment are separate operations, so both are checked against the
    // same source.
    for (const CMatchViewEvent* c : {&copy, &assigned}) {
        EXPECT_EQ(c->mb_first, 7);
        EXPECT_EQ(c->mi_start, 10);
        EXPECT_EQ(c->mi_end, 20);
        EXPECT_EQ(c->mi_code, 201);
        EXPECT_EQ(c->mb_skip, 1);
        EXPECT_EQ(0, std::memcmp(c->mf_values, e.mf_values, sizeof e.mf_values));
        EXPECT_EQ(0, std::memcmp(c->mi_ints, e.mi_ints, sizeof e.mi_ints));
        EXPECT_EQ(c->mi_colour, 0xFFFEFE00u);
        EXPECT_EQ(c->mb_fired, 1);
        EXPECT_EQ(0, std::memcmp(c->ms_text, e.ms_text, sizeof e.ms_text));
        EXPECT_STREQ(c->GetText(), e.GetText());
    }
}

TEST(BallReplay, EndTimeFromEventsAndSamples)
{
    CBallReplay r;
    EXPECT_TRUE(r.mv_events.empty());
    EXPECT_EQ(r.mi_endTime, 0);
    EXPECT_EQ(r.mi_currentTime, 0);

    // A stale end time must be discarded, not kept as a lower bound: with nothing recorded, 77
    // becomes 0.
    r.mi_endTime = 77;
    r.ComputeEndTime();
    EXPECT_EQ(r.mi_endTime, 0); // nothing recorded
    EXPECT_EQ(r.mi_currentTime, -1);

    CMatchViewEvent e;
    e.mi_end = 120;
    r.mv_events.push_back(e);
    // The vector holds its own copy, so the same event can be changed and pushed again.
    e.mi_end = 500;
    e.mb_skip = 1; // skipped events do not count
    r.mv_events.push_back(e);
    r.ComputeEndTime();
    EXPECT_EQ(r.mi_endTime, 120);

    CReplaySample s;
    s.mi_tick = 140;
    r.mv_samples.push_back(s);
    r.ComputeEndTime();
    // Samples count as well as events: tick 140 is later than the event's end at 120, so it sets
    // the end time.
    EXPECT_EQ(r.mi_endTime, 140);
}

// Posting with one live match whose watched flag the test sets.
class ViewPostingTest : public ::testing::Test {
protected:
    // The match is appended to the global list and made the simulated one, which is how the
    // posting functions find it; the live replay is emptied so that each test counts only its own
    // events.
    void SetUp() override
    {
        m_savedSimulated = g_simulatedMatch;
        g_LiveMatches.push_back(std::make_unique<CMatch>());
        m_index = static_cast<int>(g_LiveMatches.size()) - 1;
        g_simulatedMatch = m_index;
        g_liveBallReplay = CBallReplay();
    }
    void TearDown() override
    {
        // The list owns the match, so erasing the entry destroys it.
        g_LiveMatches.erase(g_LiveMatches.begin() + m_index);
        g_simulatedMatch = m_savedSimulated;
        g_liveBallReplay = CBallReplay();
    }
    CMatch& Match() { return *g_LiveMatches[static_cast<size_t>(m_index)]; }

    int m_index = 0;
    int m_savedSimulated = 0;
};

TEST_F(ViewPostingTest, WatchedMatchRecordsEventsAndText)
{
    Match().mb_watched = 1;
    // After the code come the event's five values, then its start and end ticks.
    PostViewEvent(1, -1, -1, 157, 85, 0, 30, 90, 0);
    PostViewText(std::string(400, 'c').c_str(), 2, 20, 0xFFFEFE00u);
    // This is an ASSERT because the lines below index both entries.
    ASSERT_EQ(g_liveBallReplay.mv_events.size(), 2u);

    const CMatchViewEvent& path = g_liveBallReplay.mv_events[0];
    EXPECT_EQ(path.mi_code, 1);
    const float values[5] = {-1.0f, -1.0f, 157.0f, 85.0f, 0.0f};
    EXPECT_EQ(0, std::memcmp(path.mf_values, values, sizeof values));
    EXPECT_EQ(path.mi_start, 30);
    EXPECT_EQ(path.mi_end, 90);
    EXPECT_EQ(path.mb_first + path.mb_skip + path.mb_fired, 0);
    EXPECT_STREQ(path.GetText(), "");

    const CMatchViewEvent& text = g_liveBallReplay.mv_events[1];
    EXPECT_EQ(text.mi_code, 201);
    const float textValues[5] = {-1.0f, -1.0f, 0.0f, 0.0f, 0.0f};
    EXPECT_EQ(0, std::memcmp(text.mf_values, textValues, sizeof textValues));
    EXPECT_EQ(text.mi_colour, 0xFFFEFE00u);
    // The 400 characters are cut to 254, the same limit as SetText has.
    EXPECT_EQ(std::string(text.GetText()), std::string(254, 'c'));
}

TEST_F(ViewPostingTest, OtherMatchesPostNothing)
{
    Match().mb_watched = 0;
    PostViewEvent(211, -1, -1, -1, -1, 0, 25, 25, 0);
    PostViewText("OUT! Bowled", 2, 20, 0);
    EXPECT_TRUE(g_liveBallReplay.mv_events.empty());

    // A simulated-match index that names no live match is not watched.
    Match().mb_watched = 1;
    // The match is marked watched again, so only the bad index can stop the posts: -1 lies before
    // the list, and its size is one past the last entry.
    for (int index : {-1, static_cast<int>(g_LiveMatches.size())}) {
        g_simulatedMatch = index;
        PostViewEvent(101, 0, 0, 0, 0, 0, 1, 1, 0);
        PostViewText("Four!", 1, 2, 0);
    }
    EXPECT_TRUE(g_liveBallReplay.mv_events.empty());
}

} // namespace

} // namespace viewscenetest
