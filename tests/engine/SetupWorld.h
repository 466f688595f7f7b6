#pragma once
// A small hand-built world for the set-up, toss and query tests: two clubs
// (1101, 1102) of fifteen players each, the same players as the selection
// lists of nations 1 and 2, a domestic four-day competition (10), a
// domestic one-day competition (20), the two ranking competitions (500,
// 501), two grounds with their climates and a calendar. Every world table
// is emptied before and after each test.
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

constexpr int CLUB_A = 1101;
constexpr int CLUB_B = 1102;
constexpr int NATION_A = 1;
constexpr int NATION_B = 2;
constexpr int SQUAD_SIZE = 15;

// Squad member k of a side (k = 0..14): 0 the keeper, 1 and 2 openers, 3..6
// the middle order, 7 a finger spinner, 8 a wrist spinner, 9..12 pace
// bowlers (types 1..4), 13 and 14 reserves. Favourite positions follow.
inline CPlayer SquadMember(int k, int nation)
{
    CPlayer p;
    p.mi_nationality = nation;
    p.mf_fitness = 100.0f;
    p.mi_morale = 80;
    p.mi_captaincy = k == 3 ? 90 : 10;
    const int batting = k <= 6 ? 70 - k : 30;
    p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = batting;
    p.mi_againstPace = p.mi_againstSpin = batting;
    p.mi_favouritePosition = k == 0 ? 7 : (k <= 6 ? k : std::min(11, k));
    p.mi_bowlingSkill = 10;
    if (k == 0) {
        p.mi_keeperStatus = 1;
        p.mi_keepingCatching = p.mi_keepingMovement = 80;
    } else if (k == 7 || k == 8) {
        p.mi_bowlingType = k == 7 ? 5 : 6;
        p.mi_bowlingSkill = 70;
    } else if (k >= 9 && k <= 12) {
        p.mi_bowlingType = k - 8;
        p.mi_bowlingSkill = 60 + 5 * (k - 9);
        p.mi_consistency = 60;
    }
    const std::string name = (nation == NATION_A ? "A" : "B") + std::to_string(k);
    rec::SetText(p.ms_surname, name.c_str());
    return p;
}

class SetupWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearWorldTables();
        m_savedCalendar = g_pCalendar;
        m_calendar.m_date.mi_day = 5;
        m_calendar.m_date.mi_month = 10;
        m_calendar.m_date.mi_year = 2007;
        g_pCalendar = &m_calendar;
        GameSrand(2024);

        g_Players.push_back(CPlayer()); // index 0: squad slots read 0 as empty
        AddSide(CLUB_A, NATION_A, "Harbour Herons", "Australia");
        AddSide(CLUB_B, NATION_B, "Inland Ibis", "England");

        AddCompetition(10, "Kestrelbay Cup", 3, 4, {96, 96, 96, 96}, 10, 30, 0);
        AddCompetition(20, "One Day Shield", 4, 50, {50}, 10, 0, 10);
        AddCompetition(500, "Test Rankings", 1, 5, {90, 90, 90, 90, 90}, 11, 0, 0);
        AddCompetition(501, "ODI Rankings", 2, 50, {50}, 14, 30, 10);

        AddClimate(1, 10.0f, 60.0f);
        AddClimate(2, 0.0f, 30.0f);
        AddGround(1, 1, NATION_A, 5.0f, 5.0f);
        AddGround(2, 2, NATION_B, 5.0f, 5.0f);
    }

    void TearDown() override
    {
        ClearWorldTables();
        g_pCalendar = m_savedCalendar;
    }

    static void AddSide(int clubId, int nationId, const char* clubName, const char* nationName)
    {
        CTeam team;
        team.mi_id = clubId;
        rec::SetText(team.ms_name, clubName);
        team.mi_countryId = NATION_A;
        std::fill(std::begin(team.mi_eleven), std::end(team.mi_eleven), -1);
        team.mi_captain = team.mi_wicketKeeper = team.mi_openingBowler1 = team.mi_openingBowler2 = -1;
        CCountry nation;
        nation.mi_id = nationId;
        rec::SetText(nation.ms_name, nationName);
        for (int k = 0; k < SQUAD_SIZE; ++k) {
            const int index = static_cast<int>(g_Players.size());
            g_Players.push_back(SquadMember(k, nationId));
            team.mi_squad[k] = index;
            nation.mv_testSelection.push_back(index);
            nation.mv_oneDaySelection.push_back(index);
        }
        g_Teams.push_back(team);
        g_Countries.push_back(nation);
    }

    static void AddCompetition(int id, const char* name, int type, int length, std::vector<int> oversPerDay,
                               int startHour, int startMinute, int oversPerBowler)
    {
        CCompetition c;
        c.mi_id = id;
        rec::SetText(c.ms_name, name);
        c.mi_matchType = type;
        c.mi_matchLength = length;
        for (int overs : oversPerDay) {
            CPlayingConditions day;
            day.mi_competitionId = id;
            day.mi_oversPerDay = overs;
            day.mi_oversPerBowler = oversPerBowler;
            day.m_startOfPlay.mi_hours = startHour;
            day.m_startOfPlay.mi_minutes = startMinute;
            c.mv_conditions.push_back(day);
        }
        g_Competitions.push_back(c);
    }

    static void AddClimate(int id, float spread, float meanWeather)
    {
        CClimate climate;
        climate.mi_id = id;
        climate.mf_weatherSpread = spread;
        const int thresholds[5] = {22, 38, 52, 68, 84};
        std::copy(thresholds, thresholds + 5, climate.mi_weatherThresholds);
        climate.mv_months.assign(12, CClimateMonth{1, meanWeather});
        g_Climates.push_back(climate);
    }

    static void AddGround(int id, int climateId, int countryId, float bounce, float turn)
    {
        CGround ground;
        ground.mi_id = id;
        ground.mi_climateId = climateId;
        ground.mi_countryId = countryId;
        ground.mf_bounce = bounce;
        ground.mf_turn = turn;
        g_Grounds.push_back(ground);
    }

    // Index of squad member k of club A (side 0) or club B (side 1).
    static int Member(int side, int k) { return 1 + side * SQUAD_SIZE + k; }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
};
