#pragma once
// A small made-up world for the tests of today's pages: eleven nations, four
// clubs in two of them, grounds with and without a forecast, competitions
// whose first listed teams and knockout slots name the user's nation or
// not, a Test series, and helpers that make today's fixtures and matches in
// progress. The served coach manages club 1101 of nation 1; nation 3 has a
// human coach of its own.
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/International.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace todaysworld {

constexpr int32_t USER_CLUB = 1101;
constexpr int32_t USER_NATION = 1;
constexpr int32_t HUMAN_NATION = 3;
constexpr int32_t COACH_STAFF_ID = 4242;
// Today's weather at grounds 1 to 3; its small icon is the picture
// CGround::GetWeatherIcon gives for it.
constexpr float TODAYS_WEATHER = 50.0f;

inline void Copy(char* to, size_t size, const char* text) { std::snprintf(to, size, "%s", text); }

inline void AddNation(int32_t id, const char* name, bool human = false)
{
    CCountry c;
    c.mi_id = id;
    Copy(c.ms_name, sizeof c.ms_name, name);
    c.mb_humanManaged = human ? 1 : 0;
    g_Countries.push_back(c);
}

inline void AddClub(int32_t id, const char* name, int32_t country, int32_t ground, bool human = false)
{
    CTeam t;
    t.mi_id = id;
    Copy(t.ms_name, sizeof t.ms_name, name);
    t.mi_countryId = country;
    t.mi_homeGroundId = ground;
    t.mb_humanManaged = human ? 1 : 0;
    g_Teams.push_back(t);
}

// A ground named after its city, as most are, with the city as the first
// line of its address; the pages show the city.
inline void AddGround(int32_t id, const char* city, int32_t country, int32_t climate)
{
    CGround g;
    g.mi_id = id;
    std::snprintf(g.ms_name, sizeof g.ms_name, "%s Harbourside Cricket Ground", city);
    Copy(g.ms_address1, sizeof g.ms_address1, city);
    g.mi_countryId = country;
    g.mi_climateId = climate;
    g_Grounds.push_back(g);
}

// A competition with its listed teams and the knockout slots (index, team)
// given.
inline void AddCompetition(int32_t id, const char* name, std::initializer_list<int32_t> teams,
                           std::initializer_list<std::pair<int, int32_t>> slots = {})
{
    CCompetition c;
    c.mi_id = id;
    Copy(c.ms_name, sizeof c.ms_name, name);
    for (int32_t team : teams)
        c.mi_teamIds[c.mi_numTeams++] = team;
    for (const auto& [slot, team] : slots)
        c.mi_knockout[slot] = team;
    g_Competitions.push_back(c);
}

// The world, with the served coach (g_UserCoaches must hold him).
inline void Build()
{
    const char* nations[] = {"Avonia",  "Brelland", "Corvia",  "Dunmark", "Estoria", "Falmont",
                             "Gervia",  "Halland",  "Istria",  "Jorvik",  "Kestria"};
    for (int i = 0; i < 11; ++i)
        AddNation(i + 1, nations[i], i + 1 == HUMAN_NATION);

    AddClub(1101, "Northport Herons", 1, 1, true);
    AddClub(1102, "Southby Rovers", 1, 2);
    AddClub(1201, "Eastmere Kites", 2, 3);
    AddClub(1202, "Westfold Larks", 2, 3);

    AddGround(1, "Northport", 1, 1);
    AddGround(2, "Southby", 1, 1);
    AddGround(3, "Eastmere", 2, 1);
    AddGround(4, "Calder Bay", 3, 2); // its climate has no forecast yet

    CClimate sunny;
    sunny.mi_id = 1;
    const int32_t thresholds[5] = {20, 40, 60, 80, 90};
    std::memcpy(sunny.mi_weatherThresholds, thresholds, sizeof thresholds);
    sunny.mv_forecast = {TODAYS_WEATHER, 10.0f, 95.0f};
    g_Climates.push_back(sunny);
    CClimate unknown;
    unknown.mi_id = 2;
    g_Climates.push_back(unknown);

    AddCompetition(10, "Avonia Shield", {1101, 1102});
    AddCompetition(20, "Brelland Trophy", {1201, 1202});
    AddCompetition(30, "Border Cup", {1201, 1202}, {{0, 1102}});  // first quarter-final slot
    AddCompetition(31, "Plains Cup", {1201, 1202}, {{12, 1101}}); // first final slot
    AddCompetition(32, "Coast Cup", {1201, 1202}, {{1, 1101}, {9, 1101}, {13, 1102}}); // second slots
    AddCompetition(33, "Hill Cup", {1201, 1202}, {{8, 1101}});    // first semi-final slot
    AddCompetition(500, "Test Ranking", {1, 2, 3});
    AddCompetition(505, "Invented Trophy", {2, 3});
    AddCompetition(506, "Island Cup", {1, 2});
    AddCompetition(509, "Short Form Cup", {1, 2});
    AddCompetition(550, "Exhibition Games", {1101});

    CInternationalSeries series;
    series.mi_id = 601; // a Test series, two matches played
    series.mi_side1 = 3;
    series.mi_side2 = 1;
    series.mi_matchesPlayed = 2;
    g_InternationalSeries.push_back(series);

    for (const char* surname : {"Okafor", "Lindqvist", "Marais"}) {
        CPlayer p;
        p.mi_id = static_cast<int32_t>(g_Players.size());
        Copy(p.ms_surname, sizeof p.ms_surname, surname);
        g_Players.push_back(p);
    }

    CUserCoach& user = g_UserCoaches.front();
    user.m_coach.mi_id = COACH_STAFF_ID;
    Copy(user.m_coach.ms_firstName, sizeof user.m_coach.ms_firstName, "Ada");
    Copy(user.m_coach.ms_surname, sizeof user.m_coach.ms_surname, "Quill");
    user.m_coach.mi_teamId = USER_CLUB;
    user.m_coach.mi_countryId = 0;
    // The career keeps the user coach's record among the world's coaches
    // too (his profile shows it).
    user.m_coach.mb_humanControlled = 1;
    g_Staff.push_back(user.m_coach);
}

inline void Clear()
{
    g_Countries.clear();
    g_Teams.clear();
    g_Grounds.clear();
    g_Climates.clear();
    g_Competitions.clear();
    g_InternationalSeries.clear();
    g_Players.clear();
    g_Staff.clear();
    g_TodaysFixtures.clear();
    g_LiveMatches.clear();
}

inline CFixture Fixture(int32_t competition, int32_t home, int32_t away, int32_t ground)
{
    CFixture f;
    f.mi_competitionId = competition;
    f.mi_homeId = home;
    f.mi_awayId = away;
    f.mi_groundId = ground;
    return f;
}

// A multi-day match at its close of play with no innings begun; the test
// starts the innings it needs.
inline std::unique_ptr<CMatch> Match(int32_t competition, int32_t home, int32_t away, int32_t ground,
                                     int32_t type = MATCHTYPE_MULTI_DAY)
{
    auto m = std::make_unique<CMatch>();
    m->mi_competitionId = competition;
    m->mi_homeId = home;
    m->mi_awayId = away;
    m->mi_groundId = ground;
    m->mi_matchType = type;
    m->mi_length = 4;
    m->mi_status = MATCHSTATUS_CLOSE_OF_PLAY;
    for (int k = 0; k < 4; ++k) {
        m->m_innings[k].mi_battingSide = k % 2 == 0 ? home : away;
        m->m_innings[k].mi_fieldingSide = k % 2 == 0 ? away : home;
    }
    return m;
}

// An innings begun, with `fours` fours by its first batsman (not out) and
// `wickets` batsmen out for nothing after him; its first bowler has taken
// `bowlerWickets` for `bowlerRuns`.
inline void Bat(CInnings& in, int fours, int wickets, int bowlerWickets = 0, int bowlerRuns = 0)
{
    in.mb_started = 1;
    in.m_batting[0].mi_player = 0;
    in.m_batting[0].mi_howOut = -1;
    in.m_batting[0].mi_fours = fours;
    for (int j = 1; j <= wickets && j < 11; ++j) {
        in.m_batting[j].mi_player = 1;
        in.m_batting[j].mi_howOut = 1;
    }
    in.m_bowling[0].mi_player = 2;
    in.m_bowling[0].mi_wickets = bowlerWickets;
    in.m_bowling[0].mi_runs = bowlerRuns;
}

} // namespace todaysworld
