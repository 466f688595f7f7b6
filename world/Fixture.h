#pragma once
// A scheduled match of a competition, series, tournament or tour. Every
// fixture of the career lives in g_Fixtures (world/WorldTables.h) and is
// never removed during a career.
#include "world/Date.h"

#include <cstdint>
#include <vector>

// Knockout rounds of a fixture; tours put their own negative codes here for
// the numbered Tests and one-day internationals.
enum FixtureStage : int32_t {
    FIXTURE_LEAGUE = 0,
    FIXTURE_QUARTER_FINAL = -84,
    FIXTURE_SEMI_FINAL = -87,
    FIXTURE_FINAL = -90,
};

enum FixtureStatus : int32_t {
    FIXTURE_SCHEDULED = 0,
    FIXTURE_MATCH_CREATED = 1,
    FIXTURE_PLAYED = 2,         // set at the season rollover
    FIXTURE_HUMAN_TODAY = 4,    // a human-managed side plays it today
};

// An 80-byte image in the saved game.
struct CFixture {
    // A new fixture is all zero. (The result fields are only ever written
    // at the rollover, but a fixture that never got there must not carry
    // stray values into a saved game, so they start at 0 as well.)
    int32_t mi_homeId = 0;          // a club (1000 and above) or a nation, by the competition id
    int32_t mi_awayId = 0;
    int32_t mi_competitionId = 0;
    int32_t mi_stage = 0;           // FixtureStage, or a tour's own code
    int32_t mi_fixtureNumber = 0;   // the key: the size of g_Fixtures plus 1 when appended
    int32_t mi_status = 0;          // FixtureStatus
    int32_t mi_groundId = 0;        // below 1: the home club's ground
    CDate m_date;               // its season is the one current when the fixture was made
    int32_t mi_matchId = 0;         // the match once created, else 0
    // Copied from the finished match at the season rollover.
    int32_t mi_resultKind = 0;
    int32_t mi_margin = 0;
    int32_t mi_winnerId = 0;

    // The name of the side with this id, each side from its own table (a
    // club for ids of 1000 and above, else a nation); "" for an id that is
    // neither side or names no record. The home side's and the away side's
    // names live in two static buffers, so both names of one fixture stay
    // valid together until the next call for the same side
    // (career/Fixtures.cpp).
    const char* GetSideName(int32_t sideId) const;

    template <class V, class R>
    static void Describe(V& v, R& r)
    {
        v.Field("homeId", r.mi_homeId);
        v.Field("awayId", r.mi_awayId);
        v.Field("competitionId", r.mi_competitionId);
        v.Field("stage", r.mi_stage);
        v.Field("fixtureNumber", r.mi_fixtureNumber);
        v.Field("status", r.mi_status);
        v.Field("groundId", r.mi_groundId);
        v.Record("date", r.m_date);
        v.Field("matchId", r.mi_matchId);
        v.Field("resultKind", r.mi_resultKind);
        v.Field("margin", r.mi_margin);
        v.Field("winnerId", r.mi_winnerId);
    }
};

// Appends a copy of the fixture to g_Fixtures unless its two sides are the
// same or either id is below 1 (an undecided knockout slot); such a fixture
// is dropped without a report. The copy is booked at a free ground
// (BookFreeGround) first (career/Fixtures.cpp).
void AddFixture(CFixture fixture);

// No ground holds two matches on one day. A fixture whose ground (its
// venue, or the home club's) a fixture already in the schedule holds on one
// of its days, from its date to its last, is booked at the first ground of
// the same country, in the country's order of grounds, that is free on all
// of them; the schedule's earlier bookings keep theirs. The away club's own
// ground, and the grounds `keptFor` the matches booked together with this
// one (a round's other home sides), are taken only when no other ground is
// free. With none free it keeps its ground, and a career problem line says
// so. A fixture with neither a ground nor a home club is left as it is
// (career/Fixtures.cpp).
void BookFreeGround(CFixture& fixture, const std::vector<int32_t>& keptFor = {});

// The schedule put right where it holds one ground twice on a day (as an
// earlier version booked it): every fixture still to be played whose ground
// a fixture booked before it holds on one of its days is booked again
// (BookFreeGround), in the schedule's order; fixtures played or under way
// keep theirs. Changes nothing in a schedule without such a pair
// (career/Fixtures.cpp).
void BookSharedGroundsApart();
