// The custom league: its record, its start and the play of one fixture.
#include "career/CustomLeague.h"

#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "career/Series.h"
#include "engine/Match.h"
#include "engine/ReplayStore.h"
#include "engine/ViewScene.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

int32_t g_customLeagueId = 0;
int32_t g_customLeagueNext = 0;
std::vector<CMatchListRow> g_customLeagueRows;
CMatchFilter g_customLeagueFilter;

namespace {

// The league takes the preferred id when no competition holds it, else the
// lowest domestic id that is free.
int32_t FreeLeagueId()
{
    if (!FindCompetition(CUSTOM_LEAGUE_PREFERRED_ID))
        return CUSTOM_LEAGUE_PREFERRED_ID;
    for (int32_t id = 1; id < COMPID_TEST_RANKING; ++id)
        if (!FindCompetition(id))
            return id;
    return 0;
}

CCompetition MakeLeagueRecord(int32_t id, const std::vector<int32_t>& clubIds)
{
    CCompetition league;
    league.mi_id = id;
    std::snprintf(league.ms_name, sizeof league.ms_name, "%s", CUSTOM_LEAGUE_NAME);
    std::snprintf(league.ms_shortName, sizeof league.ms_shortName, "%s", CUSTOM_LEAGUE_SHORT_NAME);
    league.mi_format = 1;
    league.mi_matchLength = CUSTOM_LEAGUE_OVERS;
    league.mi_matchType = CUSTOM_LEAGUE_CLASS;
    league.mi_winPoints = CUSTOM_LEAGUE_WIN_POINTS;
    league.mi_drawPoints = CUSTOM_LEAGUE_DRAW_POINTS;
    const int n = static_cast<int>(std::min<size_t>(clubIds.size(), CUSTOM_LEAGUE_MAX_CLUBS));
    league.mi_numTeams = n;
    std::copy(clubIds.begin(), clubIds.begin() + n, league.mi_teamIds);
    // Two round dates per club: round j on day j + 1, and round j + n - 1
    // on day j + n.
    for (int j = 0; j < n; ++j) {
        league.mv_rounds.push_back({j, id, j + 1});
        league.mv_rounds.push_back({j + n - 1, id, j + n});
    }
    return league;
}

} // namespace

CCompetition* CustomLeague() { return g_customLeagueId > 0 ? FindCompetition(g_customLeagueId) : nullptr; }

void StartCustomLeague(const std::vector<int32_t>& clubIds)
{
    // The mode plays the fixtures by position and always the first live
    // match: nothing of the world's own may stay, an earlier league neither.
    g_Fixtures.clear();
    g_scorecardMatch = nullptr;
    ResetCurrentReplay();
    g_LiveMatches.clear();
    g_FinishedMatches.clear();
    if (g_customLeagueId > 0)
        std::erase_if(g_Competitions, [](const CCompetition& c) { return c.mi_id == g_customLeagueId; });
    g_customLeagueNext = 0;
    g_customLeagueId = FreeLeagueId();
    if (g_customLeagueId == 0) {
        AddCareerProblem("No free domestic competition id for the custom league: not started");
        g_customLeagueRows.clear();
        return;
    }
    g_Competitions.push_back(MakeLeagueRecord(g_customLeagueId, clubIds));
    g_Competitions.back().Start();
    // The rounds are dated by their round entries, not in round order: the
    // fixtures are put in date order (a day's matches as they were made),
    // so that Continue plays them as the results list them.
    std::stable_sort(g_Fixtures.begin(), g_Fixtures.end(), [](const CFixture& a, const CFixture& b) {
        return a.m_date.mi_dayNumber < b.m_date.mi_dayNumber;
    });
    RebuildCustomLeagueRows();
}

bool PlayNextCustomLeagueMatch()
{
    g_viewScene.InitOnce();
    if (g_customLeagueNext < 0 || static_cast<size_t>(g_customLeagueNext) >= g_Fixtures.size())
        return false;
    if (g_pCalendar)
        g_pCalendar->mi_monthIndex = g_pCalendar->m_date.mi_month - 1;
    for (CClimate& climate : g_Climates)
        climate.UpdateWeatherForecast();

    const size_t livesBefore = g_LiveMatches.size();
    CFixture& fixture = g_Fixtures[static_cast<size_t>(g_customLeagueNext)];
    if (g_pCalendar)
        g_pCalendar->CreateMatch(fixture.mi_fixtureNumber);
    if (g_LiveMatches.size() != livesBefore + 1 || !g_LiveMatches.front()) {
        // Passed over, so that the next Continue plays the next fixture
        // rather than failing on this one for ever.
        AddCareerProblem("Custom league fixture %d: no match was made; passed over", g_customLeagueNext);
        ++g_customLeagueNext;
        return false;
    }
    // As the day advance marks it: the fixture is listed through its match
    // from now on, so the results show each match once.
    fixture.mi_status = FIXTURE_MATCH_CREATED;
    g_watchedMatch = 0;
    CMatch& m = *g_LiveMatches.front();
    m.mb_homeHuman = 0;
    m.mb_awayHuman = 0;
    m.mb_synchronised = 0;
    if (!PlayMatchToEnd(m, false)) {
        // A match that never ends is dropped unbooked: left live it would
        // stand at the head of the list in front of every later fixture.
        g_LiveMatches.erase(g_LiveMatches.begin());
        ++g_customLeagueNext;
        return false;
    }
    RecordMatchResult(m);

    std::unique_ptr<CMatch> booked = std::move(g_LiveMatches.front());
    g_LiveMatches.erase(g_LiveMatches.begin());
    g_FinishedMatches.push_back(std::move(booked));
    ++g_customLeagueNext;
    RebuildCustomLeagueRows();
    return true;
}

void RebuildCustomLeagueRows()
{
    g_customLeagueRows.clear();
    g_customLeagueFilter = CMatchFilter();
    if (g_customLeagueId <= 0)
        return;
    g_customLeagueFilter.AddCompetition(g_customLeagueId);
    CollectMatchListRows(g_customLeagueFilter, g_customLeagueRows);
    OrderEarliestFirst(g_customLeagueRows);
}
