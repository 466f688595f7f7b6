#pragma once
// A small made-up world for the competition centre's lists, built in code:
// five nations, six clubs with a ground each, four seasons (the calendar in
// the first April one), a league whose season holds finished matches, a
// live match, a fixture booked as played and fixtures still to come, Test
// and one-day series (one triangular tournament with its three pair series,
// one series too old for the rankings) and tours of every kind over three
// seasons. Each function adds records to the world tables and keeps no
// state of its own, so a larger test world can call the ones it needs.
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Date.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/International.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace seriesworld {

// The calendar stands on day TODAY of CURRENT_SEASON (1 June 2007); the
// season table runs from CURRENT_SEASON to LAST_SEASON, with one earlier
// season before it.
constexpr int32_t PAST_SEASON = 363;
constexpr int32_t CURRENT_SEASON = 364;
constexpr int32_t NEXT_SEASON = 365;
constexpr int32_t LAST_SEASON = 366;
constexpr int TODAY = 61;

constexpr int32_t LEAGUE = 10;
constexpr int32_t FIRST_CLUB = 1101;
constexpr int CLUBS = 6;
constexpr int32_t FIRST_GROUND = 101;

constexpr int32_t BRAKMOOR = 1;
constexpr int32_t CALDERON = 2;
constexpr int32_t DUNMARSH = 3;
constexpr int32_t ESTERBY = 4;
constexpr int32_t FALLOWMERE = 5;

// The league's season (AddLeagueSeason): three finished matches, one live,
// a fixture booked as played, and the rest fixtures to come. Ids of
// another competition's matches stand first in both match lists.
constexpr int32_t FINISHED_IDS[3] = {11, 12, 13}; // days 30, 40 and 50
constexpr int32_t LIVE_ID = 20;                   // today
constexpr int32_t OTHER_FINISHED_ID = 90;
constexpr int32_t OTHER_LIVE_ID = 91;
constexpr int32_t OTHER_COMPETITION = 20;
constexpr int LEAGUE_MATCH_ROWS = 5; // rows that are not fixtures to come

// Series and tournaments (AddInternationals).
constexpr int32_t TEST_FINISHED = 601;
constexpr int32_t TEST_RUNNING = 603;
constexpr int32_t TEST_EXPIRED = 605;
constexpr int32_t ODI_FINISHED = 600;
constexpr int32_t TRIANGULAR = 602; // the tournament and its three pair series
constexpr int32_t ODI_RUNNING = 604;

inline void Copy(char* to, size_t size, const char* text) { std::snprintf(to, size, "%s", text); }

inline CDate Day(int dayNumber, int32_t season = CURRENT_SEASON) { return DayNumberToDate(dayNumber, season); }

// The calendar on today, 09:00.
inline void SetToday(CCalendar& calendar)
{
    calendar.m_date = Day(TODAY);
    calendar.m_date.mi_hours = 9;
}

// Seasons first..last, named by their years: "2007" for an April season,
// "2007-08" for an October one.
inline void AddSeasons(int32_t first = PAST_SEASON, int32_t last = LAST_SEASON)
{
    for (int32_t id = first; id <= last; ++id) {
        CSeason s;
        s.mi_id = id;
        const int year = SeasonStartYear(id);
        if (id % 2 == 0)
            std::snprintf(s.ms_name, sizeof s.ms_name, "%d", year);
        else
            std::snprintf(s.ms_name, sizeof s.ms_name, "%d-%02d", year, (year + 1) % 100);
        g_Seasons.push_back(s);
    }
}

inline void AddNation(int32_t id, const char* name, const char* shortName, bool human = false)
{
    CCountry c;
    c.mi_id = id;
    Copy(c.ms_name, sizeof c.ms_name, name);
    Copy(c.ms_shortName, sizeof c.ms_shortName, shortName);
    c.mb_humanManaged = human ? 1 : 0;
    g_Countries.push_back(c);
}

inline void AddNations()
{
    AddNation(BRAKMOOR, "Brakmoor", "BRK");
    AddNation(CALDERON, "Calderon", "CAL");
    AddNation(DUNMARSH, "Dunmarsh", "DUN");
    AddNation(ESTERBY, "Esterby", "EST");
    AddNation(FALLOWMERE, "Fallowmere", "FAL");
}

// Six clubs of Brakmoor, club k at ground k.
inline void AddClubsAndGrounds()
{
    struct Club {
        const char* name;
        const char* shortName;
        const char* ground;
        const char* city;
    };
    const Club clubs[CLUBS] = {
        {"Portwick Kestrels", "POR", "Quay Oval", "Portwick"},
        {"Hollins Vale", "HOL", "Mill Lane", "Hollins"},
        {"Stanmere Rovers", "STA", "The Meadow", "Stanmere"},
        {"Corby Heath", "COR", "Heath Park", "Corby"},
        {"Rendle Town", "REN", "Castle Field", "Rendle"},
        {"Ashby Marsh", "ASH", "Marsh Road", "Ashby"},
    };
    for (int k = 0; k < CLUBS; ++k) {
        CGround g;
        g.mi_id = FIRST_GROUND + k;
        Copy(g.ms_name, sizeof g.ms_name, clubs[k].ground);
        Copy(g.ms_address1, sizeof g.ms_address1, clubs[k].city);
        g.mi_countryId = BRAKMOOR;
        g_Grounds.push_back(g);

        CTeam t;
        t.mi_id = FIRST_CLUB + k;
        Copy(t.ms_name, sizeof t.ms_name, clubs[k].name);
        Copy(t.ms_shortName, sizeof t.ms_shortName, clubs[k].shortName);
        t.mi_countryId = BRAKMOOR;
        t.mi_homeGroundId = FIRST_GROUND + k;
        g_Teams.push_back(t);
    }
}

inline CCompetition& AddCompetition(int32_t id, const char* name, const char* shortName, int32_t runSeason,
                                    int32_t state = 2)
{
    CCompetition c;
    c.mi_id = id;
    Copy(c.ms_name, sizeof c.ms_name, name);
    Copy(c.ms_shortName, sizeof c.ms_shortName, shortName);
    c.mi_runSeason = runSeason;
    c.mi_state = state;
    c.mi_format = 1;
    c.mi_matchType = MATCHTYPE_MULTI_DAY;
    c.mi_matchLength = 3;
    g_Competitions.push_back(c);
    return g_Competitions.back();
}

inline CGroupTournament& AddGroupTournament(int32_t id, const char* name, int32_t runSeason, int32_t host, int year)
{
    AddCompetition(id, name, "GRP", runSeason);
    CGroupTournament t;
    t.mi_id = id;
    t.mi_year = year;
    t.mi_host = host;
    g_GroupTournaments.push_back(t);
    return g_GroupTournaments.back();
}

// A match of three days won by the home side by `runs` runs, at the home
// club's ground (the first ground for nations).
inline std::unique_ptr<CMatch> NewMatch(int32_t matchId, int32_t competition, int32_t home, int32_t away,
                                        int dayNumber, int32_t season, int runs)
{
    auto m = std::make_unique<CMatch>();
    m->mi_matchId = matchId;
    m->mi_competitionId = competition;
    m->mi_homeId = home;
    m->mi_awayId = away;
    const CTeam* club = FindTeam(home);
    m->mi_groundId = club ? club->mi_homeGroundId : FIRST_GROUND;
    m->m_startDate = Day(dayNumber, season);
    m->mi_seasonId = season;
    m->mi_matchType = MATCHTYPE_MULTI_DAY;
    m->mi_length = 3;
    m->mi_status = MATCHSTATUS_FINISHED;
    m->mi_winnerId = home;
    m->mi_loserId = away;
    m->mi_resultKind = RESULT_WON_RUNS;
    m->mi_margin = runs;
    return m;
}

inline CMatch& AddFinishedMatch(int32_t matchId, int32_t competition, int32_t home, int32_t away, int dayNumber,
                                int32_t season = CURRENT_SEASON, int runs = 40)
{
    g_FinishedMatches.push_back(NewMatch(matchId, competition, home, away, dayNumber, season, runs));
    return *g_FinishedMatches.back();
}

inline CMatch& AddLiveMatch(int32_t matchId, int32_t competition, int32_t home, int32_t away, int dayNumber,
                            int32_t season = CURRENT_SEASON)
{
    g_LiveMatches.push_back(NewMatch(matchId, competition, home, away, dayNumber, season, 0));
    CMatch& m = *g_LiveMatches.back();
    m.mi_status = MATCHSTATUS_PLAY;
    m.mi_winnerId = 0;
    m.mi_loserId = 0;
    m.mi_resultKind = RESULT_NONE;
    return m;
}

// A fixture at the home club's ground (the first ground for nations).
inline CFixture& AddFixture(int32_t competition, int32_t home, int32_t away, int dayNumber,
                            int32_t season = CURRENT_SEASON, int32_t status = FIXTURE_SCHEDULED)
{
    CFixture f;
    f.mi_competitionId = competition;
    f.mi_homeId = home;
    f.mi_awayId = away;
    const CTeam* club = FindTeam(home);
    f.mi_groundId = club ? club->mi_homeGroundId : FIRST_GROUND;
    f.m_date = Day(dayNumber, season);
    f.mi_status = status;
    f.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
    g_Fixtures.push_back(f);
    return g_Fixtures.back();
}

// The k-th pairing of the six clubs, cycling through all fifteen.
inline void Pairing(int k, int32_t& home, int32_t& away)
{
    int n = k % 15;
    for (int a = 0; a < CLUBS; ++a)
        for (int b = a + 1; b < CLUBS; ++b)
            if (n-- == 0) {
                home = FIRST_CLUB + (k % 2 == 0 ? a : b);
                away = FIRST_CLUB + (k % 2 == 0 ? b : a);
                return;
            }
}

// The league (competition 10 of the current season) with `rows` rows in
// its list (at least LEAGUE_MATCH_ROWS), latest first: fixtures to come
// every other day from tomorrow, the live match of today, the finished
// matches of days 50, 40 and 30, the fixture of day 20 booked as played.
// Another competition has a match in each match list, ahead of the
// league's, and the finished matches stand in the list in the opposite
// order to the rows.
inline void AddLeagueSeason(int rows)
{
    AddCompetition(LEAGUE, "Harbour Shield", "HS", CURRENT_SEASON);
    AddCompetition(OTHER_COMPETITION, "Coastal Trophy", "CT", CURRENT_SEASON);
    AddFinishedMatch(OTHER_FINISHED_ID, OTHER_COMPETITION, FIRST_CLUB, FIRST_CLUB + 1, 45);
    AddLiveMatch(OTHER_LIVE_ID, OTHER_COMPETITION, FIRST_CLUB + 2, FIRST_CLUB + 3, TODAY);
    const int days[3] = {30, 40, 50};
    for (int k = 2; k >= 0; --k)
        AddFinishedMatch(FINISHED_IDS[k], LEAGUE, FIRST_CLUB + k, FIRST_CLUB + 3 + k, days[k], CURRENT_SEASON,
                         20 + 10 * k);
    AddLiveMatch(LIVE_ID, LEAGUE, FIRST_CLUB + 4, FIRST_CLUB + 5, TODAY);
    CFixture& played = AddFixture(LEAGUE, FIRST_CLUB + 5, FIRST_CLUB, 20, CURRENT_SEASON, FIXTURE_PLAYED);
    played.mi_winnerId = FIRST_CLUB + 5;
    played.mi_resultKind = RESULT_WON_WICKETS;
    played.mi_margin = 6;
    for (int k = 0; k < rows - LEAGUE_MATCH_ROWS; ++k) {
        int32_t home = 0;
        int32_t away = 0;
        Pairing(k, home, away);
        AddFixture(LEAGUE, home, away, TODAY + 1 + 2 * k);
    }
}

inline CInternationalSeries& AddSeries(int32_t id, int32_t host, int32_t tourists, int32_t state, int hostWins,
                                       int touristWins, int month, int year, int32_t triangular = 0)
{
    CInternationalSeries s;
    s.mi_id = id;
    s.mi_side1 = host;
    s.mi_side2 = tourists;
    s.mi_state = state;
    s.mi_side1Wins = hostWins;
    s.mi_side2Wins = touristWins;
    s.mi_matchesPlayed = hostWins + touristWins;
    s.mi_startDay = 1;
    s.mi_startMonth = month;
    s.mi_startYear = year;
    s.mi_triangularId = triangular;
    g_InternationalSeries.push_back(s);
    return g_InternationalSeries.back();
}

// Test series (odd ids) and one-day series (even ids), interleaved as a
// career makes them; the triangular tournament's three pair series carry
// its id. Brakmoor lead its finals 1-0.
inline void AddInternationals()
{
    AddSeries(ODI_FINISHED, ESTERBY, FALLOWMERE, SERIESSTATE_FINISHED, 3, 1, 9, 2006);
    AddSeries(TEST_FINISHED, BRAKMOOR, CALDERON, SERIESSTATE_FINISHED, 2, 1, 10, 2006);
    AddSeries(TRIANGULAR, BRAKMOOR, CALDERON, SERIESSTATE_RUNNING, 1, 1, 11, 2006, TRIANGULAR);
    AddSeries(TEST_RUNNING, DUNMARSH, ESTERBY, SERIESSTATE_RUNNING, 1, 0, 5, 2007);
    AddSeries(TRIANGULAR, BRAKMOOR, DUNMARSH, SERIESSTATE_RUNNING, 2, 0, 11, 2006, TRIANGULAR);
    AddSeries(ODI_RUNNING, CALDERON, DUNMARSH, SERIESSTATE_RUNNING, 1, 1, 5, 2007);
    AddSeries(TRIANGULAR, CALDERON, DUNMARSH, SERIESSTATE_RUNNING, 0, 2, 11, 2006, TRIANGULAR);
    AddSeries(TEST_EXPIRED, CALDERON, BRAKMOOR, SERIESSTATE_EXPIRED, 0, 3, 1, 2002);

    CTriangularTournament t;
    t.mi_id = TRIANGULAR;
    t.mv_teams = {BRAKMOOR, CALDERON, DUNMARSH};
    t.mi_host = BRAKMOOR;
    t.mi_finals = 3;
    t.mv_finalists = {BRAKMOOR, CALDERON};
    t.mi_finalist1Wins = 1;
    t.m_created.mi_day = 20;
    t.m_created.mi_month = 11;
    t.m_created.mi_year = 2006;
    g_TriangularTournaments.push_back(t);
}

inline CTour& AddTour(int32_t id, int32_t kind, int32_t season, int startDay, int32_t host, int32_t touring,
                      int32_t third = 0, int32_t state = TOURSTATE_SCHEDULED)
{
    CTour tour;
    tour.mi_id = id;
    tour.mi_kind = kind;
    tour.mi_seasonId = season;
    tour.mi_startDay = startDay;
    tour.mi_host = host;
    tour.mi_touring = touring;
    tour.mi_third = third;
    tour.mi_state = state;
    g_Tours.push_back(tour);
    return g_Tours.back();
}

// Tours over the current and the two next seasons: in each some still to
// come, and in the current one a tour under way and a group tournament's
// tour, neither of which the ranking tables list. The last season has no
// triangular tour.
inline void AddTours()
{
    AddTour(1, TOURKIND_TESTS, CURRENT_SEASON, 100, BRAKMOOR, CALDERON);
    AddTour(2, TOURKIND_TESTS, CURRENT_SEASON, 10, DUNMARSH, ESTERBY, 0, TOURSTATE_UNDER_WAY);
    AddTour(3, TOURKIND_ODIS, CURRENT_SEASON, 120, FALLOWMERE, ESTERBY);
    AddTour(4, TOURKIND_TRIANGULAR, CURRENT_SEASON, 150, DUNMARSH, BRAKMOOR, ESTERBY);
    AddTour(5, 505, CURRENT_SEASON, 130, CALDERON, FALLOWMERE);
    AddTour(6, TOURKIND_TESTS, NEXT_SEASON, 10, ESTERBY, DUNMARSH);
    AddTour(7, TOURKIND_ODIS, NEXT_SEASON, 60, CALDERON, BRAKMOOR);
    AddTour(8, TOURKIND_TRIANGULAR, NEXT_SEASON, 40, FALLOWMERE, CALDERON, DUNMARSH);
    AddTour(9, TOURKIND_TESTS, NEXT_SEASON, 200, CALDERON, FALLOWMERE);
    AddTour(10, TOURKIND_TESTS, LAST_SEASON, 80, FALLOWMERE, BRAKMOOR);
    AddTour(11, TOURKIND_ODIS, LAST_SEASON, 90, BRAKMOOR, FALLOWMERE);
}

// The two ranking tables.
inline void AddRankingTables()
{
    AddCompetition(500, "Test Championship", "TEST", CURRENT_SEASON);
    AddCompetition(501, "ODI Championship", "ODI", CURRENT_SEASON);
}

// Everything above, the league with `leagueRows` rows.
inline void AddWorld(CCalendar& calendar, int leagueRows)
{
    SetToday(calendar);
    AddSeasons();
    AddNations();
    AddClubsAndGrounds();
    AddLeagueSeason(leagueRows);
    AddRankingTables();
    AddInternationals();
    AddTours();
}

// The match lists are not world tables: emptied before and after a test.
inline void ClearMatches()
{
    g_LiveMatches.clear();
    g_FinishedMatches.clear();
}

} // namespace seriesworld
