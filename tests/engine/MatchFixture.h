#pragma once
// A small world and a match in its first innings for the engine's tests:
// two clubs (1001 "Kestrel Bay", 1002 "Harbour Town"), two countries (1
// "Australia", 2 "England") and 22 players whose surnames tell who they
// are ("Home0".."Home10", "Away0".."Away10"). The real tables are put aside
// for the test and given back afterwards.
#include "engine/Match.h"
#include "engine/ScreenHooks.h"
#include "engine/ViewScene.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

constexpr int HOME_ID = 1001;
constexpr int AWAY_ID = 1002;

class SmallWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::swap(m_players, g_Players);
        std::swap(m_teams, g_Teams);
        std::swap(m_countries, g_Countries);
        for (int i = 0; i < 22; ++i) {
            CPlayer p;
            p.mi_id = i;
            const std::string name = (i < 11 ? "Home" : "Away") + std::to_string(i % 11);
            rec::SetText(p.ms_surname, name.c_str());
            g_Players.push_back(p);
        }
        AddTeam(HOME_ID, "Kestrel Bay", "KB");
        AddTeam(AWAY_ID, "Harbour Town", "HT");
        AddCountry(1, "Australia", "AUS");
        AddCountry(2, "England", "ENG");
        std::swap(m_liveMatches, g_LiveMatches);
        m_simulated = g_simulatedMatch;
        g_liveBallReplay.mv_events.clear();
        g_viewLastRuns = 0;
        ResetScreenHooks();
    }

    void TearDown() override
    {
        std::swap(m_players, g_Players);
        std::swap(m_teams, g_Teams);
        std::swap(m_countries, g_Countries);
        std::swap(m_liveMatches, g_LiveMatches);
        g_simulatedMatch = m_simulated;
        g_liveBallReplay.mv_events.clear();
        ResetScreenHooks();
    }

    static void AddTeam(int id, const char* name, const char* shortName)
    {
        CTeam t;
        t.mi_id = id;
        rec::SetText(t.ms_name, name);
        rec::SetText(t.ms_shortName, shortName);
        g_Teams.push_back(t);
    }

    static void AddCountry(int id, const char* name, const char* shortName)
    {
        CCountry c;
        c.mi_id = id;
        rec::SetText(c.ms_name, name);
        rec::SetText(c.ms_shortName, shortName);
        g_Countries.push_back(c);
    }

private:
    std::vector<CPlayer> m_players;
    std::vector<CTeam> m_teams;
    std::vector<CCountry> m_countries;
    std::vector<std::unique_ptr<CMatch>> m_liveMatches;
    int m_simulated = 0;
};

// A match between the two clubs, home batting in innings slot 0: batting
// lines hold players 0..10, bowling lines players 11..21, the openers are in
// with the first partnership begun, and away slot 0 is bowling.
class MatchInPlayTest : public SmallWorldTest {
protected:
    void SetUp() override
    {
        SmallWorldTest::SetUp();
        NewMatch();
    }

    // A fresh match in place of the last one (tables of cases start each
    // case with it).
    void NewMatch()
    {
        g_LiveMatches.clear();
        g_liveBallReplay.mv_events.clear();
        g_ballInPlay = CBallInPlay{};
        g_LiveMatches.push_back(std::make_unique<CMatch>());
        g_simulatedMatch = 0;
        m = g_LiveMatches.back().get();
        m->mi_homeId = HOME_ID;
        m->mi_awayId = AWAY_ID;
        m->mi_matchType = MATCHTYPE_ONE_DAY;
        m->mi_status = MATCHSTATUS_PLAY;
        m->mi_decision = DECISION_NONE;
        m->mi_battingSide = HOME_ID;
        m->mi_fieldingSide = AWAY_ID;
        for (int i = 0; i < SIDE_PLAYERS; ++i) {
            m->m_home.m_players[i].mi_player = i;
            m->m_away.m_players[i].mi_player = 11 + i;
        }
        CInnings& inn = SetOutInnings(0);
        inn.m_batting[0].mi_howOut = DISMISSAL_NOT_OUT;
        inn.m_batting[1].mi_howOut = DISMISSAL_NOT_OUT;
        inn.m_partnerships[0].mi_batsman1 = 0;
        inn.m_partnerships[0].mi_batsman2 = 1;
        inn.m_partnerships[0].mi_state = PARTNERSHIP_IN_PROGRESS;
        inn.mb_started = 1;
        m->mi_batsmanA = 0;
        m->mi_batsmanB = 1;
        m->mi_striker = 0;
        m->mi_currentBowler = 0;
        m->mi_lastBallSeconds = 30;
    }

    // Sets innings slot `slot` out between the two sides, keeping whatever
    // else it holds: the home side bats in slots 0 and 2 (players 0..10),
    // the away side in 1 and 3 (players 11..21), each side's slot j holding
    // line j, the bowling order empty.
    CInnings& SetOutInnings(int slot)
    {
        CInnings& inn = m->m_innings[slot];
        const bool homeBats = slot % 2 == 0;
        inn.mi_battingSide = homeBats ? HOME_ID : AWAY_ID;
        inn.mi_fieldingSide = homeBats ? AWAY_ID : HOME_ID;
        for (int i = 0; i < SIDE_PLAYERS; ++i) {
            inn.mi_battingOrder[i] = i;
            inn.m_batting[i].mi_player = homeBats ? i : 11 + i;
            inn.m_bowling[i].mi_player = homeBats ? 11 + i : i;
            inn.mi_bowlingOrder[i] = -1;
        }
        return inn;
    }

    CInnings& Innings() { return m->m_innings[0]; }
    CBattingLine& LineAt(int position) { return Innings().m_batting[Innings().mi_battingOrder[position]]; }

    // Brings the batsmen at positions a and b to the crease, the first on
    // strike, with `wickets` batsmen out before them (positions other than
    // a and b below the highest of them).
    void SetCrease(int a, int b, int wickets)
    {
        for (int p = 0; p < SIDE_PLAYERS; ++p)
            LineAt(p).mi_howOut = DISMISSAL_DID_NOT_BAT;
        int out = 0;
        for (int p = 0; out < wickets && p < SIDE_PLAYERS; ++p)
            if (p != a && p != b) {
                LineAt(p).mi_howOut = DISMISSAL_BOWLED;
                ++out;
            }
        LineAt(a).mi_howOut = DISMISSAL_NOT_OUT;
        LineAt(b).mi_howOut = DISMISSAL_NOT_OUT;
        m->mi_batsmanA = a;
        m->mi_batsmanB = b;
        m->mi_striker = a;
        CPartnership& p = Innings().m_partnerships[wickets];
        p.mi_batsman1 = LineAt(a).mi_player;
        p.mi_batsman2 = LineAt(b).mi_player;
        p.mi_state = PARTNERSHIP_IN_PROGRESS;
    }

    CMatch* m = nullptr;
};
