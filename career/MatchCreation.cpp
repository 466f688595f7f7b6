// Turning a fixture into a live match: where it is played, its id, whether
// it must produce a winner, and how each side's eleven is chosen (the user's
// own selection for a human-managed side, the computer's pick otherwise).
#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// What the competition id of a fixture says about its match.
struct CMatchPlan {
    bool mb_played = true;          // false: the competition plays no matches of its own
    int32_t mi_sideKinds = SIDEKINDS_CLUBS;
    int mi_homeNational = 0;        // 0 a club, 1 a nation
    int mi_awayNational = 0;
    bool mb_homeOneDay = false;     // the computer picks a one-day eleven
    bool mb_awayOneDay = false;
};

// The competition's knockout byte (0 for a competition that is not there).
bool KnockoutCompetition(int32_t competitionId)
{
    const CCompetition* c = FindCompetition(competitionId);
    return c && c->mb_dbByte == 1;
}

bool IsKnockoutStage(int32_t stage)
{
    return stage == FIXTURE_QUARTER_FINAL || stage == FIXTURE_SEMI_FINAL || stage == FIXTURE_FINAL;
}

CMatchPlan PlanFor(const CFixture& f, uint8_t& mustHaveWinner)
{
    const int32_t c = f.mi_competitionId;
    CMatchPlan plan;
    mustHaveWinner = 0;
    if (c < COMPID_TEST_RANKING) {
        // Domestic: knockout competitions and knockout rounds need a winner.
        mustHaveWinner = (KnockoutCompetition(c) || IsKnockoutStage(f.mi_stage)) ? 1 : 0;
        return plan;
    }
    if (c >= COMPID_TOUR_3DAY && c <= COMPID_TOUR_4DAY) {
        // A touring nation against a home club.
        plan.mi_sideKinds = SIDEKINDS_TOUR;
        plan.mi_awayNational = 1;
        return plan;
    }
    plan.mi_sideKinds = SIDEKINDS_NATIONS;
    plan.mi_homeNational = plan.mi_awayNational = 1;
    if (c >= 505 && c <= 507) {
        // Group tournaments play one-day matches.
        mustHaveWinner = KnockoutCompetition(c) ? 1 : 0;
        plan.mb_homeOneDay = plan.mb_awayOneDay = true;
        return plan;
    }
    if (c == COMPID_INT_T20) {
        mustHaveWinner = 1;
        plan.mb_homeOneDay = plan.mb_awayOneDay = true;
        return plan;
    }
    if (IsSeriesCompetition(c)) {
        // Even ids are one-day series and tournaments, odd ids Test series.
        plan.mb_homeOneDay = plan.mb_awayOneDay = c % 2 == 0;
        return plan;
    }
    // 500, 501, 508 and 510 to 599 are tables and tournaments that play
    // through fixtures of their own ids; no match is made for them here.
    plan.mb_played = false;
    plan.mi_sideKinds = SIDEKINDS_CLUBS;
    return plan;
}

bool SideExists(int32_t sideId, int national)
{
    return national ? FindCountry(sideId) != nullptr : FindTeam(sideId) != nullptr;
}

// The next match id. A counter that is not positive (a damaged or older
// saved game) starts again above every id still held by a match.
int32_t TakeMatchId()
{
    if (g_nextMatchId < 1) {
        int32_t highest = 0;
        for (const auto* list : {&g_LiveMatches, &g_FinishedMatches})
            for (const auto& match : *list)
                highest = std::max(highest, match->mi_matchId);
        g_nextMatchId = highest < INT32_MAX ? highest + 1 : 1;
    }
    const int32_t id = g_nextMatchId;
    g_nextMatchId = id < INT32_MAX ? id + 1 : 1;
    return id;
}

void LoadOrPick(CMatch& match, int32_t sideId, int national, bool oneDay)
{
    if (IsSideHumanManaged(sideId, national != 0))
        match.LoadSide(sideId, national);
    else
        match.AutoSelectSide(sideId, national, oneDay);
}

} // namespace

int32_t FixtureVenue(const CFixture& f)
{
    if (f.mi_groundId >= 1)
        return f.mi_groundId;
    if (const CTeam* home = FindTeam(f.mi_homeId))
        return home->mi_homeGroundId;
    return g_Teams.empty() ? 0 : g_Teams.front().mi_homeGroundId;
}

uint8_t FixtureNeedsWinner(const CFixture& fixture)
{
    uint8_t mustHaveWinner = 0;
    PlanFor(fixture, mustHaveWinner);
    return mustHaveWinner;
}

void CCalendar::CreateMatch(int fixtureNumber)
{
    CFixture* f = FindFixture(fixtureNumber);
    if (!f) {
        AddCareerProblem("No fixture %d: no match created", fixtureNumber);
        return;
    }

    uint8_t mustHaveWinner = 0;
    const CMatchPlan plan = PlanFor(*f, mustHaveWinner);
    if (!plan.mb_played || !SideExists(f->mi_homeId, plan.mi_homeNational) ||
        !SideExists(f->mi_awayId, plan.mi_awayNational)) {
        // Nothing can be played: the fixture is marked as dealt with so that
        // no day tries it again, and it names no match.
        f->mi_status = FIXTURE_MATCH_CREATED;
        f->mi_matchId = 0;
        if (!plan.mb_played)
            AddCareerProblem("Fixture %d of competition %d: that competition plays no match of its own; none created",
                             f->mi_fixtureNumber, f->mi_competitionId);
        else
            AddCareerProblem("Fixture %d of competition %d: side %d or %d not found; no match created",
                             f->mi_fixtureNumber, f->mi_competitionId, f->mi_homeId, f->mi_awayId);
        return;
    }

    // Value-initialised: every field at its default and every list empty.
    auto match = std::make_unique<CMatch>();
    const int32_t matchId = TakeMatchId();
    match->Init(matchId, f->mi_competitionId, FixtureVenue(*f), f->mi_homeId, f->mi_awayId, f->m_date.mi_day,
                f->m_date.mi_month, f->m_date.mi_year, m_date.mi_seasonId);
    f->mi_matchId = matchId;
    // The pitch its user side's page reported this morning.
    if (const CDayPitch* pitch = FindDayPitch(f->mi_fixtureNumber)) {
        match->m_pitch.mf_bounce = pitch->mf_bounce;
        match->m_pitch.mf_turn = pitch->mf_turn;
    }
    match->mi_stage = f->mi_stage;
    match->mb_mustHaveWinner = mustHaveWinner;
    match->mi_sideKinds = plan.mi_sideKinds;

    LoadOrPick(*match, f->mi_homeId, plan.mi_homeNational, plan.mb_homeOneDay);
    LoadOrPick(*match, f->mi_awayId, plan.mi_awayNational, plan.mb_awayOneDay);

    match->Start();
    g_LiveMatches.push_back(std::move(match));
}
