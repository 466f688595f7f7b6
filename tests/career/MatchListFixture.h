/*
 * Builds a fixed world in the program-wide tables before each test and takes it down again
 * afterwards. SetUp empties the shared lists, points g_pCalendar at the fixture's own calendar and
 * then fills nations, clubs, grounds, competitions and players. Tests add matches and fixtures
 * through static helpers that append to the same globals the code under test reads. A derived
 * fixture that overrides SetUp has to call this one first, or its records are added to a world not
 * yet built.
 */
#pragma once
// A small world for the list and statistics tests, built in code: two
// nations, three clubs, three grounds, the cup (10) and the two ranking
// competitions (500, 501), players with names, and helpers that put
// finished and live matches with hand-set scorecards and fixtures of any
// status into the program-wide lists. The calendar stands on 15 Jan 2008.
#include "career/CareerProblems.h"
#include "career/ListTexts.h"
#include "career/MatchList.h"
#include "career/StatRows.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class ListWorldTest : public ::testing::Test {
protected:
    static constexpr int32_t AUS = 1;
    static constexpr int32_t ENG = 2;
    // The club ids run consecutively in the same order as grounds 101 to 103, and NewMatch relies
    // on that to work out a ground.
    static constexpr int32_t NSW = 1101;
    static constexpr int32_t QLD = 1102;
    static constexpr int32_t VIC = 1103;
    static constexpr int32_t CUP = 10;

    void SetUp() override
    {
        ClearWorldTables();
        ClearCareerProblems();
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        // Kept so that TearDown can put it back; g_pCalendar would otherwise point into a
        // destroyed fixture.
        m_savedCalendar = g_pCalendar;
        m_calendar.m_date = Day(15, 1, 2008);
        // The same season id that NewMatch and AddFixtureRecord stamp on their records, so a
        // filter on season 365 fits them all until a test changes one.
        m_calendar.m_date.mi_seasonId = 365;
        g_pCalendar = &m_calendar;

        AddNation(AUS, "Australia", "AUS");
        AddNation(ENG, "England", "ENG");
        AddClub(NSW, "New South Wales", "NSW", 101);
        AddClub(QLD, "Queensland", "QLD", 102);
        AddClub(VIC, "Victoria", "VIC", 103);
        AddGround(101, "Harbour Oval", "Sydney");
        AddGround(102, "River Park", "Brisbane");
        AddGround(103, "Bay Ground", "Melbourne");
        // The cup goes in first because tests reach it as g_Competitions[0]. The last argument
        // counts days for multi-day and Test cricket but overs for one-day cricket.
        AddCompetition(CUP, "Kestrelbay Cup", "KBC", MATCHTYPE_MULTI_DAY, 4);
        AddCompetition(COMPID_TEST_RANKING, "Test Ranking", "TRANK", MATCHTYPE_TEST, 5);
        AddCompetition(COMPID_ODI_RANKING, "ODI Ranking", "ORANK", MATCHTYPE_ODI, 50);
        // Index 0 is nobody; then 40 named players: 1-11 and 12-22 the two
        // elevens most matches use.
        g_Players.push_back(CPlayer());
        // Pushed in id order after the placeholder, so a player's id is also his index. Initials
        // wrap round the alphabet: player 1 is "B.", 25 is "Z." and 26 is "A.".
        for (int i = 1; i <= 40; ++i) {
            CPlayer p;
            p.mi_id = i;
            std::snprintf(p.ms_initials, sizeof p.ms_initials, "%c.", 'A' + i % 26);
            std::snprintf(p.ms_surname, sizeof p.ms_surname, "Player%d", i);
            g_Players.push_back(p);
        }
    }

    void TearDown() override
    {
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        ClearCareerProblems();
        ClearWorldTables();
        g_pCalendar = m_savedCalendar;
    }

    // Sets the day, month and year only; a caller that needs a season sets mi_seasonId afterwards.
    static CDate Day(int day, int month, int year)
    {
        CDate d;
        d.mi_day = day;
        d.mi_month = month;
        d.mi_year = year;
        return d;
    }

    static void AddNation(int32_t id, const char* name, const char* shortName)
    {
        CCountry c;
        c.mi_id = id;
        std::snprintf(c.ms_name, sizeof c.ms_name, "%s", name);
        std::snprintf(c.ms_shortName, sizeof c.ms_shortName, "%s", shortName);
        g_Countries.push_back(c);
    }

    static void AddClub(int32_t id, const char* name, const char* shortName, int32_t ground)
    {
        CTeam t;
        t.mi_id = id;
        t.mi_countryId = AUS;
        t.mi_homeGroundId = ground;
        std::snprintf(t.ms_name, sizeof t.ms_name, "%s", name);
        std::snprintf(t.ms_shortName, sizeof t.ms_shortName, "%s", shortName);
        g_Teams.push_back(t);
    }

    static void AddGround(int32_t id, const char* name, const char* city)
    {
        CGround g;
        g.mi_id = id;
        std::snprintf(g.ms_name, sizeof g.ms_name, "%s", name);
        std::snprintf(g.ms_address1, sizeof g.ms_address1, "%s", city);
        // A filler that should not show up: the venue text expected for ground 102 is "River Park,
        // Brisbane".
        std::snprintf(g.ms_address2, sizeof g.ms_address2, "%s", "Second line");
        g_Grounds.push_back(g);
    }

    static void AddCompetition(int32_t id, const char* name, const char* shortName, int matchType, int length)
    {
        CCompetition c;
        c.mi_id = id;
        std::snprintf(c.ms_name, sizeof c.ms_name, "%s", name);
        std::snprintf(c.ms_shortName, sizeof c.ms_shortName, "%s", shortName);
        c.mi_matchType = matchType;
        c.mi_matchLength = length;
        g_Competitions.push_back(c);
    }

    // A match between home and away with players firstHome.. and
    // firstAway.. (eleven each) in their slots; innings slot 0 and 2 are
    // the home side's, 1 and 3 the away side's, every line naming the
    // slot's player and marked did not bat.
    static std::unique_ptr<CMatch> NewMatch(int32_t id, int32_t competition, int32_t home, int32_t away,
                                            const CDate& start, int matchType, int length, int firstHome = 1,
                                            int firstAway = 12)
    {
        auto m = std::make_unique<CMatch>();
        m->mi_matchId = id;
        m->mi_competitionId = competition;
        m->mi_homeId = home;
        m->mi_awayId = away;
        // Worked out from the id, not read from the club's record: QLD gives 101 + (1102 - 1101) =
        // 102. Home ids below FIRST_TEAM_ID, such as the nations, get 101.
        m->mi_groundId = home >= FIRST_TEAM_ID ? 101 + (home - NSW) : 101;
        m->m_startDate = start;
        m->mi_seasonId = 365;
        m->mi_matchType = matchType;
        m->mi_length = length;
        // Finished is the default; AddLive overwrites it after the match is in its list.
        m->mi_status = MATCHSTATUS_FINISHED;
        // Nothing checks the ranges: the two elevens must not overlap, and a first id above 30
        // runs past the 40 players SetUp makes.
        for (int j = 0; j < SIDE_PLAYERS; ++j) {
            m->m_home.m_players[j].mi_player = firstHome + j;
            m->m_away.m_players[j].mi_player = firstAway + j;
        }
        for (int slot = 0; slot < INNINGS_SLOTS; ++slot) {
            CInnings& inn = m->m_innings[slot];
            const bool homeBats = slot % 2 == 0;
            inn.mi_battingSide = homeBats ? home : away;
            inn.mi_fieldingSide = homeBats ? away : home;
            for (int j = 0; j < SIDE_PLAYERS; ++j) {
                inn.m_batting[j].mi_player = (homeBats ? firstHome : firstAway) + j;
                inn.m_batting[j].mi_howOut = DISMISSAL_DID_NOT_BAT;
                inn.m_bowling[j].mi_player = (homeBats ? firstAway : firstHome) + j;
            }
        }
        return m;
    }

    // The list owns the match through a pointer, so the returned reference survives later
    // additions and ends when the match is removed.
    static CMatch& AddFinished(int32_t id, int32_t competition, int32_t home, int32_t away, const CDate& start,
                               int matchType, int length, int firstHome = 1, int firstAway = 12)
    {
        g_FinishedMatches.push_back(NewMatch(id, competition, home, away, start, matchType, length, firstHome,
                                             firstAway));
        return *g_FinishedMatches.back();
    }

    static CMatch& AddLive(int32_t id, int32_t competition, int32_t home, int32_t away, const CDate& start,
                           int matchType, int length)
    {
        g_LiveMatches.push_back(NewMatch(id, competition, home, away, start, matchType, length));
        g_LiveMatches.back()->mi_status = MATCHSTATUS_PLAY;
        return *g_LiveMatches.back();
    }

    // Unlike the match helpers, this returns a reference to a record held by value in g_Fixtures,
    // so finish with it before adding another.
    static CFixture& AddFixtureRecord(int32_t competition, int32_t home, int32_t away, const CDate& date, int status,
                                      int32_t ground = 101)
    {
        CFixture f;
        f.mi_competitionId = competition;
        f.mi_homeId = home;
        f.mi_awayId = away;
        f.m_date = date;
        // Replaces whatever season the given date carried; a test wanting another one changes the
        // stored record, as CollectRowsTest does with 366.
        f.m_date.mi_seasonId = 365;
        f.mi_status = status;
        f.mi_groundId = ground;
        // Counted before the push, so numbers start at 1 while indexes start at 0.
        f.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
        g_Fixtures.push_back(f);
        return g_Fixtures.back();
    }

    // A batting line worth `runs`: the fours and sixes given, the rest in
    // singles, a ball for each scoring shot and `dots` more.
    static void Bat(CBattingLine& line, int runs, int howOut, int fours = 0, int sixes = 0, int dots = 0)
    {
        line.mi_howOut = howOut;
        line.mi_fours = fours;
        line.mi_sixes = sixes;
        // 50 runs with 4 fours and 2 sixes leave 50 - 16 - 12 = 22 singles, which is 28 balls
        // before dots. Boundaries worth more than the runs would make this negative.
        line.mi_ones = runs - 4 * fours - 6 * sixes;
        line.mi_dots = dots;
    }

    // Takes balls, not overs, so ten overs are passed as 60. The figures replace those on the line
    // and are not checked against the batting card.
    static void Bowl(CBowlingLine& line, int balls, int runs, int wickets)
    {
        line.mi_balls = balls;
        line.mi_runs = runs;
        line.mi_wickets = wickets;
    }

    // Makes a row by hand, without CollectMatchListRows; the start and end days and the fixture
    // index keep their defaults.
    static CMatchListRow FinishedRow(const CMatch& m)
    {
        CMatchListRow row;
        row.mi_kind = MATCHROW_FINISHED;
        row.mi_matchId = m.mi_matchId;
        row.mi_firstTeamId = m.mi_homeId;
        row.mi_secondTeamId = m.mi_awayId;
        row.mi_competitionId = m.mi_competitionId;
        row.mi_groundId = m.mi_groundId;
        return row;
    }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
};
