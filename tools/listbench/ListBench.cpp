// listbench [--game DIR] [--matches N] [--repeat R] [--seed S]
//
// The cost of the game's lists over a long career's worth of results. Loads
// the world as the game starts a career, plays N matches headless the way
// the day advance plays a match nobody watches (four in five cup matches
// between two clubs, the rest one-day internationals; every tenth match is
// recorded as a watched match is, so that it keeps its over summaries), and
// books each into the finished matches. Then every builder is called R
// times, each call timed on its own: the match list (every row, and one
// club's), each player table (1001-1006 and 1009-1012, 20 rows kept where
// rows are kept) and both team-total tables. Printed per builder: its rows
// and the median milliseconds per call (the only figures that change from
// run to run) against the 50 ms a page may take. Every later call must give
// the rows of the first (exit 1 otherwise); 2 for bad options.
#include "ToolArgs.h"
#include "ToolWorld.h"

#include "career/MatchList.h"
#include "career/NationalSquads.h"
#include "career/StatRows.h"
#include "engine/Match.h"
#include "engine/ViewScene.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int CUP = 10;
constexpr double TARGET_MS = 50.0;
constexpr int MAX_ROWS = 20;
constexpr int MAX_DAYS = 10;

int Usage()
{
    std::fprintf(stderr, "usage: listbench [--game DIR] [--matches N] [--repeat R] [--seed S]\n");
    return 2;
}

// The end of a match day: the calendar moves on and the ground's weather
// forecast with it.
void NextDay(const CMatch& match)
{
    g_pCalendar->m_date.NextDay();
    const CGround* ground = FindGround(match.mi_groundId);
    if (CClimate* climate = ground ? FindClimate(ground->mi_climateId) : nullptr)
        climate->UpdateWeatherForecast();
}

// Plays g_LiveMatches entry 0 to its end as the day advance does; false
// when it is still going after MAX_DAYS days.
bool PlayToTheEnd(CMatch& match)
{
    g_simulatedMatch = 0;
    match.mb_synchronised = 0;
    int days = 1;
    while (match.mi_status != MATCHSTATUS_FINISHED) {
        match.UpdateTimeSlice();
        if (match.mi_status != MATCHSTATUS_CLOSE_OF_PLAY)
            continue;
        match.UpdateDayTallies();
        NextDay(match);
        if (++days > MAX_DAYS)
            return false;
        match.mi_status = MATCHSTATUS_PLAY;
        match.mi_decision = DECISION_NONE;
    }
    NextDay(match);
    match.UpdatePlayerForm();
    match.ComputeFinalTotals();
    return true;
}

int32_t GroundOf(int32_t home)
{
    if (home >= FIRST_TEAM_ID) {
        const CTeam* club = FindTeam(home);
        return club ? club->mi_homeGroundId : 0;
    }
    for (const CGround& g : g_Grounds)
        if (g.mi_countryId == home)
            return g.mi_id;
    return g_Grounds.empty() ? 0 : g_Grounds.front().mi_id;
}

// Plays one match and books it into the finished matches; false when it
// would not end.
bool PlayAndBook(int32_t id, int32_t competition, int32_t home, int32_t away, bool watched)
{
    g_LiveMatches.clear();
    g_LiveMatches.push_back(std::make_unique<CMatch>());
    CMatch& match = *g_LiveMatches.front();
    const CDate& today = g_pCalendar->m_date;
    match.Init(id, competition, GroundOf(home), home, away, today.mi_day, today.mi_month, today.mi_year,
               today.mi_seasonId);
    match.mi_sideKinds = home >= FIRST_TEAM_ID ? SIDEKINDS_CLUBS : SIDEKINDS_NATIONS;
    match.LoadSide(home, home >= FIRST_TEAM_ID ? 0 : 1);
    match.LoadSide(away, away >= FIRST_TEAM_ID ? 0 : 1);
    match.Start();
    if (watched) {
        match.mb_watched = 1;
        g_watchedMatch = 0;
    }
    const bool ended = PlayToTheEnd(match);
    // As at the booking: the replays go, the scorecard and the over
    // summaries stay.
    match.ClearReplays();
    std::vector<CBallReplay>().swap(match.mv_replays);
    match.mb_watched = 0;
    g_watchedMatch = -1;
    g_FinishedMatches.push_back(std::move(g_LiveMatches.front()));
    g_LiveMatches.clear();
    return ended;
}

std::string Fingerprint(const std::vector<CMatchListRow>& rows)
{
    std::string s;
    for (const CMatchListRow& r : rows)
        s += std::to_string(r.mi_kind) + "," + std::to_string(r.mi_matchId) + "," + std::to_string(r.mi_fixtureIndex) +
             "," + std::to_string(r.m_start.mi_day) + "," + std::to_string(r.m_end.mi_day) + ";";
    return s;
}

std::string Fingerprint(const std::vector<CStatRow>& rows)
{
    std::string s;
    for (const CStatRow& r : rows) {
        const int32_t fields[] = {r.mi_playerId,   r.mi_matchId,    r.mi_teamId,      r.mi_value,
                                  r.mi_second,     r.mi_innings,    r.mi_extra,       r.mi_matches,
                                  r.mi_notOuts,    r.mi_highScore,  r.mb_highScoreNotOut, r.mi_fifties,
                                  r.mi_hundreds,   r.mi_balls,      r.mi_maidens,     r.mi_runsConceded,
                                  r.mi_bestWickets, r.mi_bestRuns,  r.mi_lowerHauls,  r.mi_higherHauls};
        for (int32_t f : fields)
            s += std::to_string(f) + ",";
        s += ";";
    }
    return s;
}

std::string Fingerprint(const std::vector<CTeamTotalRow>& rows)
{
    std::string s;
    for (const CTeamTotalRow& r : rows)
        s += std::to_string(r.mi_matchId) + "," + std::to_string(r.mi_teamId) + "," + std::to_string(r.mi_runs) +
             "," + std::to_string(r.mi_wickets) + "," + std::to_string(r.mi_innings) + ";";
    return s;
}

// Calls build `repeat` times, each timed; prints the rows and the median.
// False when a later call gives other rows than the first.
template <class Rows>
bool Measure(const char* name, int repeat, const std::function<void(Rows&)>& build)
{
    std::vector<double> ms;
    std::string first;
    size_t count = 0;
    bool same = true;
    for (int i = 0; i < repeat; ++i) {
        Rows rows;
        const auto start = std::chrono::steady_clock::now();
        build(rows);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        ms.push_back(took.count());
        const std::string print = Fingerprint(rows);
        if (i == 0) {
            first = print;
            count = rows.size();
        } else if (print != first) {
            same = false;
        }
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    std::printf("  %-32s %5zu rows, median %8.3f ms per call (%s)\n", name, count, median,
                median < TARGET_MS ? "within 50 ms" : "OVER 50 ms");
    if (!same)
        std::printf("  %s: a later call gave other rows than the first\n", name);
    return same;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!EnterGameFolder(args, "listbench"))
        return 2;
    int matches = 500;
    int repeat = 11;
    int seed = 1;
    for (size_t i = 0; i < args.size(); i += 2) {
        int* value = args[i] == "--matches" ? &matches : args[i] == "--repeat" ? &repeat
                                                     : args[i] == "--seed"     ? &seed
                                                                               : nullptr;
        if (!value || i + 1 >= args.size() || !ParseInt(args[i + 1], *value))
            return Usage();
    }
    if (matches < 1 || repeat < 1)
        return Usage();

    LoadToolWorld();
    std::vector<int32_t> clubs;
    if (const CCompetition* cup = FindCompetition(CUP))
        for (int i = 0; i < std::min(cup->mi_numTeams, CCompetition::MAX_TEAMS); ++i)
            if (FindTeam(cup->mi_teamIds[i]))
                clubs.push_back(cup->mi_teamIds[i]);
    CCalendar calendar;
    calendar.mi_mode = GAMEMODE_CAREER;
    g_pCalendar = &calendar;
    for (CClimate& climate : g_Climates)
        climate.UpdateWeatherForecast();
    AutoSelectAllCountrySquads();
    std::vector<int32_t> nations;
    for (const CCountry& c : g_Countries)
        if (c.mv_oneDaySelection.size() >= SIDE_PLAYERS)
            nations.push_back(c.mi_id);
    if (clubs.size() < 2 || nations.size() < 2) {
        std::fprintf(stderr, "listbench: the world has too few clubs in the cup or nations with squads\n");
        return 1;
    }
    g_viewScene.InitOnce();

    GameSrand(static_cast<uint32_t>(seed));
    int cupMatches = 0;
    int watched = 0;
    const auto playStart = std::chrono::steady_clock::now();
    for (int n = 1; n <= matches; ++n) {
        const bool oneDay = n % 5 == 0;
        int32_t home = 0;
        int32_t away = 0;
        DrawTwo(oneDay ? nations : clubs, home, away);
        const bool watch = n % 10 == 0;
        if (!PlayAndBook(n, oneDay ? COMPID_ODI_RANKING : CUP, home, away, watch)) {
            std::fprintf(stderr, "listbench: seed %d, match %d would not end\n", seed, n);
            return 1;
        }
        cupMatches += oneDay ? 0 : 1;
        watched += watch ? 1 : 0;
    }
    const std::chrono::duration<double> played = std::chrono::steady_clock::now() - playStart;
    std::fprintf(stderr, "played in %.1f s\n", played.count());
    std::printf("finished matches: %zu (%d cup, %d one-day internationals, %d watched)\n", g_FinishedMatches.size(),
                cupMatches, matches - cupMatches, watched);

    bool good = true;
    const CDate today = calendar.m_date;
    good &= Measure<std::vector<CMatchListRow>>("match list, every row", repeat, [&](auto& rows) {
        CollectMatchListRows(CMatchFilter(), rows, today);
    });
    good &= Measure<std::vector<CMatchListRow>>("match list, one club", repeat, [&](auto& rows) {
        CMatchFilter filter;
        filter.AddTeam(clubs.front());
        CollectMatchListRows(filter, rows, today);
    });
    const struct {
        int category;
        const char* name;
    } tables[] = {
        {STATS_HIGHEST_SCORE, "1001 highest scores"},       {STATS_BEST_BOWLING, "1002 best bowling"},
        {STATS_MOST_FOURS, "1003 most fours"},              {STATS_MOST_SIXES, "1004 most sixes"},
        {STATS_MOST_BOUNDARIES, "1005 most boundaries"},    {STATS_MOST_RUNS_OFF_OVER, "1006 most runs off an over"},
        {STATS_BATTING_AVERAGES, "1009 batting averages"}, {STATS_BOWLING_AVERAGES, "1010 bowling averages"},
        {STATS_MOST_RUNS, "1011 most runs"},                {STATS_MOST_WICKETS, "1012 most wickets"},
    };
    for (const auto& t : tables) {
        good &= Measure<std::vector<CStatRow>>(t.name, repeat, [&](auto& rows) {
            BuildStatRows(CIdListPair(), rows, t.category, MAX_ROWS);
        });
    }
    good &= Measure<std::vector<CStatRow>>("1009 batting averages, one club", repeat, [&](auto& rows) {
        CIdListPair lists;
        lists.AddCompetition(CUP);
        lists.AddTeam(clubs.front());
        BuildStatRows(lists, rows, STATS_BATTING_AVERAGES, MAX_ROWS);
    });
    good &= Measure<std::vector<CTeamTotalRow>>("1007 highest team totals", repeat, [&](auto& rows) {
        BuildTeamTotalRows(CIdListPair(), rows, STATS_HIGHEST_TEAM_TOTALS, MAX_ROWS);
    });
    good &= Measure<std::vector<CTeamTotalRow>>("1008 lowest team totals", repeat, [&](auto& rows) {
        BuildTeamTotalRows(CIdListPair(), rows, STATS_LOWEST_TEAM_TOTALS, MAX_ROWS);
    });
    std::printf("%s\n", good ? "every call gives the rows of the first" : "calls differ");
    g_FinishedMatches.clear();
    g_pCalendar = nullptr;
    return good ? 0 : 1;
}
