#pragma once
// A world for the Standings page, made in memory: eight clubs with their
// grounds, ten nations, two leagues of six clubs (one place up, one down, a
// club run by the user), a cup in its semi-finals with finished, live and
// unplayed matches, a group tournament of two groups with a Super Eight at
// any stage, and the rows of the two ranking tables.
//
// Each part adds to the world tables as they are: a club, nation, ground
// or season another test world has made already is kept, and a
// competition's rows are added to the record of that id when there is one,
// so this world and others can stand side by side. A reference a part
// returns holds until the next record of its table is added. Every name is
// made up.
#include "career/MatchList.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <vector>

namespace standingsworld {

// The season everything here is played in (April to September 2007), and
// the day the calendar stands on.
constexpr int32_t SEASON = 364;
inline CDate Day(int day, int month)
{
    CDate d;
    d.mi_day = day;
    d.mi_month = month;
    d.mi_year = 2007;
    d.mi_seasonId = SEASON;
    return d;
}
inline CDate Today() { return Day(20, 6); }

// The competitions.
constexpr int32_t LEAGUE = 21;          // four-day matches
constexpr int32_t ONE_DAY_LEAGUE = 22;  // the same clubs over 50 overs
constexpr int32_t CUP = 23;             // knockout, four-day ties
constexpr int32_t TOURNAMENT = 520;     // a group tournament

// The clubs: the six league clubs, then two more that play in the cup.
constexpr int32_t FIRST_CLUB = 1101;
constexpr int CLUBS = 8;
constexpr int LEAGUE_CLUBS = 6;
constexpr int32_t USER_CLUB = 1103;
// The nations: 1 to 8 play the tournament (hosted by 1), all ten are ranked.
constexpr int NATIONS = 10;
constexpr int32_t USER_NATION = 3;
constexpr int32_t HOST_NATION = 1;

// The cup's matches (ids), by pair: four quarter-finals played, the first
// semi-final under way, the second still to play.
constexpr int32_t QUARTER_FINAL_MATCH[4] = {7101, 7102, 7103, 7104};
constexpr int32_t SEMI_FINAL_MATCH = 7105;
// A finished match of another competition, listed first so that no cup
// match sits at the index its id might suggest.
constexpr int32_t OTHER_MATCH = 7001;

inline const char* const CLUB_NAMES[CLUBS] = {"Harbour City", "Ridgeway",  "Saltmarsh", "Kingsferry",
                                              "Eastbrook",    "Westholm", "Northgate", "Stonebridge"};
inline const char* const CLUB_SHORT[CLUBS] = {"HBC", "RDG", "SLT", "KGF", "EBK", "WHM", "NGT", "STB"};
inline const char* const CITIES[CLUBS] = {"Port Ardent", "Ridgeway", "Marshby", "Kingsferry",
                                          "Eastbrook",   "Westholm", "Northgate", "Stonebridge"};
inline const char* const NATION_NAMES[NATIONS] = {"Arden",     "Brightwater", "Calder",   "Dunmore",  "Elmsworth",
                                                  "Fallowmere", "Glenhaven",   "Highcliff", "Ironvale", "Juniper"};

inline int32_t Club(int k) { return FIRST_CLUB + k; }
inline int32_t GroundOf(int32_t club) { return 300 + (club - FIRST_CLUB); }

// ------------------------------------------------------------ the places

inline void AddSeason()
{
    if (FindSeason(SEASON))
        return;
    CSeason s;
    s.mi_id = SEASON;
    std::snprintf(s.ms_name, sizeof s.ms_name, "2007");
    g_Seasons.push_back(s);
}

// The eight clubs and a ground in each one's city; USER_CLUB is run by the
// user.
inline void AddClubs()
{
    for (int k = 0; k < CLUBS; ++k) {
        if (!FindGround(GroundOf(Club(k)))) {
            CGround g;
            g.mi_id = GroundOf(Club(k));
            std::snprintf(g.ms_name, sizeof g.ms_name, "%s Oval", CITIES[k]);
            std::snprintf(g.ms_address1, sizeof g.ms_address1, "%s", CITIES[k]);
            g_Grounds.push_back(g);
        }
        if (FindTeam(Club(k)))
            continue;
        CTeam t;
        t.mi_id = Club(k);
        t.mi_countryId = HOST_NATION;
        t.mi_homeGroundId = GroundOf(Club(k));
        std::snprintf(t.ms_name, sizeof t.ms_name, "%s", CLUB_NAMES[k]);
        std::snprintf(t.ms_shortName, sizeof t.ms_shortName, "%s", CLUB_SHORT[k]);
        t.mb_humanManaged = Club(k) == USER_CLUB ? 1 : 0;
        g_Teams.push_back(t);
    }
}

// Nations 1 to 10 (all with flags); USER_NATION is coached by the user.
inline void AddNations()
{
    for (int32_t id = 1; id <= NATIONS; ++id) {
        if (FindCountry(id))
            continue;
        CCountry c;
        c.mi_id = id;
        std::snprintf(c.ms_name, sizeof c.ms_name, "%s", NATION_NAMES[id - 1]);
        std::snprintf(c.ms_shortName, sizeof c.ms_shortName, "%.3s", NATION_NAMES[id - 1]);
        c.mb_humanManaged = id == USER_NATION ? 1 : 0;
        g_Countries.push_back(c);
    }
}

// The competition of that id, made running in SEASON when there is none.
inline CCompetition& Competition(int32_t id, const char* name, const char* shortName)
{
    if (CCompetition* c = FindCompetition(id))
        return *c;
    CCompetition c;
    c.mi_id = id;
    std::snprintf(c.ms_name, sizeof c.ms_name, "%s", name);
    std::snprintf(c.ms_shortName, sizeof c.ms_shortName, "%s", shortName);
    c.mi_state = 2;
    c.mi_runSeason = SEASON;
    g_Competitions.push_back(c);
    return g_Competitions.back();
}

inline CTableRow Row(int32_t team, int32_t competition, int wins, int draws, int ties, int losses, int points,
                     int battingBonus, int bowlingBonus, int runsFor, int ballsFaced, int runsAgainst, int ballsBowled)
{
    CTableRow r(team, competition);
    r.mi_wins = wins;
    r.mi_draws = draws;
    r.mi_ties = ties;
    r.mi_losses = losses;
    r.mi_points = points;
    r.mi_battingBonus = battingBonus;
    r.mi_bowlingBonus = bowlingBonus;
    r.mi_runsFor = runsFor;
    r.mi_ballsFaced = ballsFaced;
    r.mi_runsAgainst = runsAgainst;
    r.mi_ballsBowled = ballsBowled;
    return r;
}

// ------------------------------------------------------------ leagues

// A league of the six league clubs, one place up and one down, its rows
// stored out of order (the screen sorts them on the way in). Its order
// by points: Ridgeway, Saltmarsh (the user's), Harbour City, Eastbrook,
// Kingsferry, Westholm.
inline CCompetition& AddLeague(int32_t id = LEAGUE, int32_t matchType = MATCHTYPE_MULTI_DAY)
{
    AddSeason();
    AddClubs();
    CCompetition& c = Competition(id, matchType == MATCHTYPE_MULTI_DAY ? "Coastal Shield" : "Coastal One-Day League",
                                  matchType == MATCHTYPE_MULTI_DAY ? "CShld" : "C1DL");
    c.mi_format = 1;
    c.mi_matchType = matchType;
    c.mi_matchLength = matchType == MATCHTYPE_MULTI_DAY ? 4 : 50;
    c.mi_stage = 0;
    c.mi_promotionPlaces = 1;
    c.mi_relegationPlaces = 1;
    c.mi_numTeams = LEAGUE_CLUBS;
    for (int k = 0; k < LEAGUE_CLUBS; ++k)
        c.mi_teamIds[k] = Club(k);
    c.mv_table = {
        Row(Club(0), id, 3, 2, 0, 2, 30, 11, 14, 2210, 2700, 2150, 2760),
        Row(Club(1), id, 5, 1, 1, 0, 45, 17, 19, 2480, 2640, 1990, 2850),
        Row(Club(2), id, 4, 1, 0, 2, 38, 15, 16, 2305, 2580, 2240, 2700),
        Row(Club(3), id, 1, 3, 0, 3, 17, 9, 12, 1980, 2810, 2300, 2600),
        Row(Club(4), id, 2, 2, 1, 2, 24, 10, 13, 2100, 2750, 2190, 2710),
        Row(Club(5), id, 0, 3, 0, 4, 9, 6, 9, 1890, 2900, 2450, 2590),
    };
    return c;
}

// ------------------------------------------------------------ the cup

inline std::unique_ptr<CMatch> NewMatch(int32_t id, int32_t competition, int32_t home, int32_t away, const CDate& start)
{
    auto m = std::make_unique<CMatch>();
    m->mi_matchId = id;
    m->mi_competitionId = competition;
    m->mi_homeId = home;
    m->mi_awayId = away;
    m->mi_sideKinds = SIDEKINDS_CLUBS;
    m->mi_groundId = GroundOf(home);
    m->m_startDate = start;
    m->mi_seasonId = SEASON;
    m->mi_matchType = MATCHTYPE_MULTI_DAY;
    m->mi_length = 4;
    m->mi_status = MATCHSTATUS_FINISHED;
    return m;
}

inline CMatch& AddFinished(int32_t id, int32_t competition, int32_t home, int32_t away, const CDate& start,
                           int32_t winner, int32_t kind, int32_t margin)
{
    g_FinishedMatches.push_back(NewMatch(id, competition, home, away, start));
    CMatch& m = *g_FinishedMatches.back();
    m.mi_winnerId = winner;
    m.mi_loserId = winner == home ? away : home;
    m.mi_resultKind = kind;
    m.mi_margin = margin;
    return m;
}

// The cup: eight clubs, its quarter-finals played (the home sides won:
// by 6 wickets, 85 runs, 3 wickets and an innings), semi-final 1 (Harbour
// City v Kingsferry) under way, semi-final 2 (Ridgeway v Saltmarsh) still
// to play at Ridgeway; the knockout has reached the semi-finals.
inline CCompetition& AddCup()
{
    AddSeason();
    AddClubs();
    CCompetition& c = Competition(CUP, "Founders Knockout", "FKO");
    c.mi_format = 2;
    c.mi_matchType = MATCHTYPE_MULTI_DAY;
    c.mi_matchLength = 4;
    c.mi_numTeams = CLUBS;
    for (int k = 0; k < CLUBS; ++k)
        c.mi_teamIds[k] = Club(k);
    c.mi_stage = 4;
    // Quarter-finals 1v8, 2v7, 3v6, 4v5; the semi-finals' slots hold the
    // winners in the order they won.
    const int32_t slots[CCompetition::KNOCKOUT_SLOTS] = {Club(0), Club(7), Club(1), Club(6), Club(2), Club(5),
                                                         Club(3), Club(4), Club(0), Club(3), Club(1), Club(2),
                                                         -1,      -1,      -1};
    std::copy(std::begin(slots), std::end(slots), c.mi_knockout);

    if (!FindFinishedMatch(OTHER_MATCH))
        AddFinished(OTHER_MATCH, LEAGUE, Club(4), Club(5), Day(1, 5), Club(4), RESULT_WON_RUNS, 12);
    const struct {
        int32_t kind;
        int32_t margin;
    } results[4] = {{RESULT_WON_WICKETS, 6}, {RESULT_WON_RUNS, 85}, {RESULT_WON_WICKETS, 3}, {RESULT_WON_INNINGS, 40}};
    for (int k = 0; k < 4; ++k) {
        const int32_t home = c.mi_knockout[2 * k];
        AddFinished(QUARTER_FINAL_MATCH[k], CUP, home, c.mi_knockout[2 * k + 1], Day(4 + k, 6), home, results[k].kind,
                    results[k].margin);
    }
    g_LiveMatches.push_back(NewMatch(SEMI_FINAL_MATCH, CUP, Club(0), Club(3), Day(19, 6)));
    g_LiveMatches.back()->mi_status = MATCHSTATUS_PLAY;

    CFixture f;
    f.mi_competitionId = CUP;
    f.mi_homeId = Club(1);
    f.mi_awayId = Club(2);
    f.mi_groundId = GroundOf(Club(1));
    f.m_date = Day(23, 6);
    f.mi_status = FIXTURE_SCHEDULED;
    f.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
    g_Fixtures.push_back(f);
    return c;
}

// The competition's matches of the season, latest first, where the
// Standings page looks for a pair's match.
inline void CollectRows(int32_t competitionId, std::vector<CMatchListRow>& rows)
{
    CMatchFilter filter;
    filter.AddCompetition(competitionId);
    filter.AddSeason(SEASON);
    CollectMatchListRows(filter, rows, Today());
}

// ------------------------------------------------------------ the tournament

// The group tournament at a stage (0 not begun, 1 groups, 2 Super Eight,
// 3 semi-finals, 4 final played), hosted by nation 1 in 2007: group 1 of
// nations 1 to 4, group 2 of 5 to 8, each with results (every row's points
// differ); the top two of each group in the Super Eight from stage 2; the
// semi-finalists from stage 3; the finalists and the winner (nation 3,
// coached by the user) at stage 4. Before stage 1 the groups hold their
// members without results.
// `superEight` false: the semi-finals follow the groups.
inline CGroupTournament& AddTournament(int32_t stage, bool superEight = true)
{
    AddNations();
    Competition(TOURNAMENT, "Southern Cross Trophy", "SXT");
    CGroupTournament* existing = FindGroupTournament(TOURNAMENT);
    if (!existing) {
        g_GroupTournaments.emplace_back();
        existing = &g_GroupTournaments.back();
    }
    CGroupTournament& t = *existing;
    t.Clear();
    t.mb_setUp = 1;
    t.mi_id = TOURNAMENT;
    t.mi_host = HOST_NATION;
    t.mi_year = 2007;
    t.mi_stage = stage;
    t.mi_numGroups = 2;
    t.mv_groups.assign(2, CTournamentGroup());
    if (superEight)
        for (int k = 0; k < 24; ++k)
            t.mv_secondStageRounds.push_back({2000 + k + 1, TOURNAMENT, 20 + k});
    if (stage >= 1) {
        // Group 1 ends Calder, Arden, Dunmore, Brightwater; group 2
        // Fallowmere, Glenhaven, Elmsworth, Highcliff.
        t.mv_groups[0].mv_table = {
            Row(1, TOURNAMENT, 2, 0, 0, 1, 4, 1, 1, 742, 900, 700, 880),
            Row(2, TOURNAMENT, 0, 1, 0, 2, 1, 0, 0, 610, 860, 720, 850),
            Row(3, TOURNAMENT, 3, 0, 0, 0, 6, 2, 1, 801, 870, 640, 900),
            Row(4, TOURNAMENT, 1, 0, 0, 2, 2, 0, 1, 650, 890, 700, 870),
        };
        t.mv_groups[1].mv_table = {
            Row(5, TOURNAMENT, 1, 0, 0, 2, 2, 1, 0, 690, 900, 720, 880),
            Row(6, TOURNAMENT, 3, 0, 0, 0, 6, 2, 2, 790, 850, 620, 900),
            Row(7, TOURNAMENT, 2, 0, 0, 1, 4, 1, 0, 700, 880, 690, 900),
            Row(8, TOURNAMENT, 0, 0, 0, 3, 0, 0, 0, 600, 900, 780, 840),
        };
    } else {
        for (int32_t n = 1; n <= 8; ++n)
            t.mv_groups[static_cast<size_t>((n - 1) / 4)].mv_table.emplace_back(n, TOURNAMENT);
    }
    if (stage >= 2 && superEight) {
        t.mv_overallTable = {
            Row(3, 505, 2, 0, 0, 1, 4, 1, 1, 620, 840, 600, 900),
            Row(1, 505, 1, 0, 0, 2, 2, 0, 1, 580, 900, 640, 860),
            Row(6, 505, 3, 0, 0, 0, 6, 2, 2, 640, 820, 560, 900),
            Row(7, 505, 0, 0, 0, 3, 0, 0, 0, 560, 900, 660, 840),
        };
    }
    if (stage >= 3) {
        const int32_t semis[4] = {6, 1, 3, 7};
        std::copy(std::begin(semis), std::end(semis), t.mi_semiFinalists);
    }
    if (stage >= 4) {
        t.mi_finalists[0] = 6;
        t.mi_finalists[1] = 3;
        t.mi_champion = 3;
        t.mi_runnerUp = 6;
    }
    return t;
}

// ------------------------------------------------------------ ranking tables

// The rows of both ranking tables for nations 1 to 10, stored out of
// order. Tests (matches, points, rating): Arden 20 2400 120; Brightwater
// and Calder both rate 110 (18 1980, 22 2420); Juniper has played none.
// One-day: Elmsworth 30 3600 120 leads; Glenhaven and Fallowmere both rate
// 100 (20 2000, 25 2500), Brightwater and Arden both 95 (28 2660, 26 2470);
// Ironvale has played none. A nation with a row already has its figures
// set in it.
inline void AddRankings()
{
    AddSeason();
    AddNations();
    struct Ranked {
        int32_t nation;
        int testMatches, testPoints, odiMatches, odiPoints;
    };
    const Ranked ranked[NATIONS] = {
        {10, 0, 0, 14, 700},    {3, 22, 2420, 32, 2880}, {5, 16, 1520, 30, 3600}, {2, 18, 1980, 28, 2660},
        {7, 12, 960, 20, 2000}, {1, 20, 2400, 26, 2470}, {9, 10, 450, 0, 0},      {6, 14, 1260, 25, 2500},
        {4, 15, 1500, 24, 1920}, {8, 11, 770, 18, 1170},
    };
    for (int32_t id : {COMPID_TEST_RANKING, COMPID_ODI_RANKING}) {
        CCompetition& c = Competition(id, id == COMPID_TEST_RANKING ? "Test Championship" : "ODI Championship",
                                      id == COMPID_TEST_RANKING ? "TestCh" : "ODICh");
        for (const Ranked& r : ranked) {
            CTableRow* row = c.FindRow(r.nation);
            if (!row) {
                c.mv_table.emplace_back(r.nation, id);
                row = &c.mv_table.back();
            }
            row->mi_testRankingMatches = r.testMatches;
            row->mi_testRankingPoints = r.testPoints;
            row->mi_odiRankingMatches = r.odiMatches;
            row->mi_odiRankingPoints = r.odiPoints;
        }
        c.mi_numTeams = static_cast<int32_t>(c.mv_table.size());
    }
}

// Everything above at once, the tournament in its Super Eight.
inline void AddAll()
{
    AddLeague(LEAGUE, MATCHTYPE_MULTI_DAY);
    AddLeague(ONE_DAY_LEAGUE, MATCHTYPE_ONE_DAY);
    AddCup();
    AddTournament(2);
    AddRankings();
}

} // namespace standingsworld
