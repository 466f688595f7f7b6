#pragma once
// For the tests of Save & Exit, whose careers are a club or two and a user
// coach: a save counts only once the written file loads, so their world
// must be one the load takes. What the load asks of such a world beyond the
// test's own records is added here.
#include "world/Calendar.h"
#include "world/Date.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdint>

namespace savablecareer {

constexpr int32_t NATION_ID = 1;
constexpr int32_t GROUND_ID = 7;
constexpr int32_t CLIMATE_ID = 1;
constexpr int32_t FIRST_COACH_ID = 9001;

// The calendar in career mode, its date on the day its season and day
// number name; its user side the first user coach's when no user coach has
// it; one player (index 0, whom an empty eleven names); a nation and a ground with its climate, given to every club that
// has none; a staff record for every user coach (an id given when he has
// none). The world tables' own clear (ClearWorldTables) takes it all away.
inline void MakeSavable(CCalendar& calendar)
{
    calendar.mi_mode = GAMEMODE_CAREER;
    const CDate day = DayNumberToDate(calendar.m_date.mi_dayNumber, calendar.m_date.mi_seasonId);
    calendar.m_date.mi_day = day.mi_day;
    calendar.m_date.mi_month = day.mi_month;
    calendar.m_date.mi_year = day.mi_year;
    if (g_Players.empty())
        g_Players.emplace_back();
    if (!FindCountry(NATION_ID)) {
        CCountry nation;
        nation.mi_id = NATION_ID;
        g_Countries.push_back(nation);
    }
    if (!FindClimate(CLIMATE_ID)) {
        CClimate climate;
        climate.mi_id = CLIMATE_ID;
        climate.mv_months.resize(12);
        g_Climates.push_back(climate);
    }
    if (!FindGround(GROUND_ID)) {
        CGround ground;
        ground.mi_id = GROUND_ID;
        ground.mi_climateId = CLIMATE_ID;
        g_Grounds.push_back(ground);
    }
    for (CTeam& club : g_Teams) {
        if (club.mi_countryId == 0)
            club.mi_countryId = NATION_ID;
        if (club.mi_homeGroundId == 0)
            club.mi_homeGroundId = GROUND_ID;
    }
    // The calendar's user side is a user coach's club or nation.
    const int32_t side = calendar.mi_userTeamId;
    if (side > 0 && !g_UserCoaches.empty() &&
        std::none_of(g_UserCoaches.begin(), g_UserCoaches.end(), [side](const CUserCoach& u) {
            return u.m_coach.mi_teamId == side || u.m_coach.mi_countryId == side;
        })) {
        if (side < 1000)
            g_UserCoaches.front().m_coach.mi_countryId = side;
        else
            g_UserCoaches.front().m_coach.mi_teamId = side;
    }
    int32_t nextId = FIRST_COACH_ID;
    for (CUserCoach& user : g_UserCoaches) {
        if (user.m_coach.mi_id == 0)
            user.m_coach.mi_id = nextId++;
        user.m_coach.mb_humanControlled = 1;
        if (!FindStaff(user.m_coach.mi_id))
            g_Staff.push_back(user.m_coach);
    }
}

} // namespace savablecareer
