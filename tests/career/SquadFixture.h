#pragma once
// Small hand-built worlds for the selection and squad tests: players pushed
// into g_Players by role, one club and one nation. Index 0 of g_Players is a
// filler (squad slots treat 0 as empty), so real players start at 1.
#include "career/News.h"
#include "world/Calendar.h"
#include "world/Player.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

constexpr int TEST_NATION = 7;
constexpr int TEST_CLUB = 1700;

// A player of TEST_NATION with middling, even skills and no form.
inline CPlayer PlainPlayer(int favouritePosition)
{
    CPlayer p;
    p.mi_nationality = TEST_NATION;
    p.mi_favouritePosition = favouritePosition;
    p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = 40;
    p.mi_againstPace = p.mi_againstSpin = 40;
    p.mi_bowlingType = 0;
    p.mi_bowlingSkill = 10;
    p.mi_consistency = 10;
    p.mi_captaincy = 5;
    p.mf_fitness = 100;
    return p;
}

inline CPlayer Batsman(int favouritePosition, int skill)
{
    CPlayer p = PlainPlayer(favouritePosition);
    p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = skill;
    p.mi_againstPace = p.mi_againstSpin = skill;
    return p;
}

inline CPlayer Keeper(int favouritePosition, int keeping)
{
    CPlayer p = PlainPlayer(favouritePosition);
    p.mi_keeperStatus = 1;
    p.mi_keepingCatching = p.mi_keepingMovement = keeping;
    return p;
}

// type 1..4 pace, 5..6 spin.
inline CPlayer Bowler(int type, int skill, int favouritePosition = 9)
{
    CPlayer p = PlainPlayer(favouritePosition);
    p.mi_bowlingType = type;
    p.mi_bowlingSkill = skill;
    return p;
}

class SquadWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearWorldTables();
        g_UserCoaches.clear();
        m_calendar = CCalendar();
        m_savedCalendar = g_pCalendar;
        g_pCalendar = &m_calendar;
        g_Players.push_back(PlainPlayer(11)); // index 0, never in a squad slot
        g_Players[0].mi_nationality = 999;
    }
    void TearDown() override
    {
        g_pCalendar = m_savedCalendar;
        g_UserCoaches.clear();
        ClearWorldTables();
    }

    int Add(const CPlayer& player)
    {
        g_Players.push_back(player);
        g_Players.back().mi_id = static_cast<int32_t>(g_Players.size() - 1);
        return static_cast<int>(g_Players.size() - 1);
    }

    // A club holding the given players in its first squad slots.
    CTeam& AddClub(const std::vector<int>& players, int id = TEST_CLUB)
    {
        CTeam team;
        team.mi_id = id;
        team.mi_countryId = TEST_NATION;
        for (size_t i = 0; i < players.size() && i < CTeam::SQUAD_SLOTS; ++i)
            team.mi_squad[i] = players[i];
        g_Teams.push_back(team);
        return g_Teams.back();
    }

    CCountry& AddNation(int id = TEST_NATION)
    {
        CCountry nation;
        nation.mi_id = id;
        g_Countries.push_back(nation);
        return g_Countries.back();
    }

    // A balanced club squad of fourteen: a keeper (position 5), three
    // openers, four middle-order batsmen, two spinners, four pace bowlers.
    std::vector<int> AddBalancedPlayers()
    {
        std::vector<int> ids;
        ids.push_back(Add(Keeper(5, 60)));
        for (int skill : {70, 65, 50})
            ids.push_back(Add(Batsman(1, skill)));
        for (int skill : {72, 68, 60, 55})
            ids.push_back(Add(Batsman(4, skill)));
        ids.push_back(Add(Bowler(5, 70, 8)));
        ids.push_back(Add(Bowler(6, 60, 10)));
        for (int skill : {80, 75, 70, 50})
            ids.push_back(Add(Bowler(1, skill, 9)));
        return ids;
    }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;

    // The news posted to the first user coach (none while there is none).
    const std::vector<CNewsEvent>& Posts() const
    {
        static const std::vector<CNewsEvent> none;
        return g_UserCoaches.empty() ? none : g_UserCoaches[0].mv_pendingNews;
    }
    void ClearPosts()
    {
        for (CUserCoach& coach : g_UserCoaches)
            coach.mv_pendingNews.clear();
    }
};

inline bool Contains(const std::vector<int32_t>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
