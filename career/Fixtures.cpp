// Fixture side names and the one way a built fixture joins the schedule:
// at a ground no other match holds on its days.
#include "world/Fixture.h"

#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "career/MatchList.h"
#include "world/Ground.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

const char* CFixture::GetSideName(int32_t sideId) const
{
    // One buffer per side, so a list row can hold both names of a fixture.
    static char homeName[64];
    static char awayName[64];
    const bool home = sideId == mi_homeId;
    char* out = home ? homeName : awayName;
    out[0] = '\0';
    if (!home && sideId != mi_awayId)
        return out;
    const char* name = nullptr;
    if (sideId >= 1000) {
        if (const CTeam* team = FindTeam(sideId))
            name = team->ms_name;
    } else if (const CCountry* country = FindCountry(sideId)) {
        name = country->ms_name;
    }
    if (name)
        std::snprintf(out, sizeof homeName, "%s", name);
    return out;
}

namespace {

// The days a fixture holds its ground: from its date to its last day, as
// calendar keys.
struct CHeldDays {
    int64_t mi_first = 0;
    int64_t mi_last = 0;
};

CHeldDays HeldDays(const CFixture& f) { return {CalendarDayKey(f.m_date), CalendarDayKey(FixtureEndDate(f))}; }

// Whether a fixture of the schedule, other than `self` and before `end`,
// holds the ground on one of the days. A match lies within its season, so
// only the fixtures of the season and the two beside it are looked at.
bool GroundHeld(int32_t groundId, int32_t seasonId, const CHeldDays& days, const CFixture* self = nullptr,
                size_t end = SIZE_MAX)
{
    for (size_t i = 0; i < g_Fixtures.size() && i < end; ++i) {
        const CFixture& f = g_Fixtures[i];
        if (&f == self || std::abs(int64_t{f.m_date.mi_seasonId} - seasonId) > 1 ||
            CalendarDayKey(f.m_date) > days.mi_last)
            continue;
        if (FixtureVenue(f) != groundId)
            continue;
        if (HeldDays(f).mi_last >= days.mi_first)
            return true;
    }
    return false;
}

} // namespace

void BookFreeGround(CFixture& fixture, const std::vector<int32_t>& keptFor)
{
    // A fixture with neither a ground nor a home club in the world (a
    // damaged list) has no ground to book: its match takes the first
    // club's when it is made.
    if (fixture.mi_groundId < 1 && !FindTeam(fixture.mi_homeId))
        return;
    const int32_t wanted = FixtureVenue(fixture);
    const CHeldDays days = HeldDays(fixture);
    const int32_t season = fixture.m_date.mi_seasonId;
    if (!GroundHeld(wanted, season, days, &fixture))
        return;
    // The free grounds of the country by order; the away club's own ground
    // and the grounds kept for the matches booked with this one only when
    // no other is free.
    const CTeam* away = FindTeam(fixture.mi_awayId);
    const int32_t awayGround = away ? away->mi_homeGroundId : 0;
    auto rank = [&](int32_t id) {
        if (std::find(keptFor.begin(), keptFor.end(), id) != keptFor.end())
            return 2;
        return id == awayGround ? 1 : 0;
    };
    int32_t best = 0;
    int bestRank = 3;
    if (const CGround* ground = FindGround(wanted)) {
        int grounds = 0;
        for (const CGround& g : g_Grounds)
            grounds += g.mi_countryId == ground->mi_countryId ? 1 : 0;
        for (int32_t other : PickGroundsForCountry(ground->mi_countryId, {wanted}, grounds - 1)) {
            const CGround* candidate = FindGround(other);
            // (The pick falls back to ground 1 when the country has no other.)
            if (other == wanted || !candidate || candidate->mi_countryId != ground->mi_countryId ||
                rank(other) >= bestRank || GroundHeld(other, season, days, &fixture))
                continue;
            best = other;
            bestRank = rank(other);
            if (bestRank == 0)
                break;
        }
    }
    if (best > 0) {
        fixture.mi_groundId = best;
        return;
    }
    AddCareerProblem("Fixture %d (competition %d, %d v %d) on %02d/%02d/%d: every ground of its country is taken; "
                     "it stays at ground %d",
                     fixture.mi_fixtureNumber, fixture.mi_competitionId, fixture.mi_homeId, fixture.mi_awayId,
                     fixture.m_date.mi_day, fixture.m_date.mi_month, fixture.m_date.mi_year, wanted);
}

void BookSharedGroundsApart()
{
    for (size_t i = 0; i < g_Fixtures.size(); ++i) {
        CFixture& f = g_Fixtures[i];
        if (f.mi_status != FIXTURE_SCHEDULED || (f.mi_groundId < 1 && !FindTeam(f.mi_homeId)))
            continue;
        if (GroundHeld(FixtureVenue(f), f.m_date.mi_seasonId, HeldDays(f), &f, i))
            BookFreeGround(f);
    }
}

void AddFixture(CFixture fixture)
{
    if (fixture.mi_homeId == fixture.mi_awayId || fixture.mi_homeId < 1 || fixture.mi_awayId < 1)
        return;
    BookFreeGround(fixture);
    g_Fixtures.push_back(fixture);
}
