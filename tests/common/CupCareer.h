#pragma once
// A new career of the generated world as the new-career screen starts it,
// for tests and benchmarks that want the day advance on the real world:
// the club competition CUP played from the first season's third day and
// the user's coach appointed to a club. No test framework is needed.
#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "engine/ViewScene.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <functional>

constexpr int32_t CUP = 10; // the generated four-day club competition
constexpr int32_t HOME_CLUB = 1101;
constexpr int32_t AWAY_CLUB = 1102;
constexpr int32_t OTHER_CLUB = 1103;
constexpr int32_t USER_STAFF_ID = 9001;

// Empties everything the day advance keeps between calls.
inline void ClearDayState()
{
    g_LiveMatches.clear();
    g_FinishedMatches.clear();
    g_TodaysFixtures.clear();
    g_userSidesToday.clear();
    g_scorecardMatch = nullptr;
    g_scoreboardDate = CDate{};
    g_nextMatchId = 1;
    g_watchedMatch = 0;
    g_simulatedMatch = 0;
    g_ballTimeBudget = 0;
    ClearCareerProblems();
}

// A new career in the world as it stands, as the new-career screen starts
// it: the cup (CUP) played from the first season's third day, the calendar
// on the first morning, the user's coach (a new staff record) appointed to
// `userClub`, his first news delivered, and the first call of the day
// advance made (after `beforeFirstDay`, where a test adds what it needs).
inline void StartCupCareer(CCalendar& calendar, int32_t userClub,
                           const std::function<void()>& beforeFirstDay = {})
{
    CCompetitionEvent start;
    start.mi_seasonSelector = 364;
    start.mi_eventType = 0;
    start.mi_dayNumber = 3;
    start.mi_competitionId = CUP;
    g_CompetitionEvents.push_back(start);
    calendar.m_date.mi_dayNumber = 0;
    SetupNewCareerWorld();
    calendar.mi_mode = GAMEMODE_CAREER;

    CStaff coach;
    for (const CStaff& other : g_Staff)
        coach.mi_id = std::max(coach.mi_id, other.mi_id + 1);
    std::snprintf(coach.ms_firstName, sizeof coach.ms_firstName, "Ann");
    std::snprintf(coach.ms_surname, sizeof coach.ms_surname, "Lee");
    coach.mi_birthDay = coach.mi_birthMonth = 1;
    coach.mi_birthYear = 1960;
    coach.mf_reputation = coach.mf_secondRating = 50.0f;
    coach.mi_teamId = userClub;
    coach.mi_clubJob = 1;
    coach.mb_humanControlled = 1;
    g_Staff.push_back(coach);
    CUserCoach user;
    user.m_coach = coach;
    g_UserCoaches.push_back(user);
    if (CTeam* club = FindTeam(userClub))
        club->AppointCoach(coach.mi_id);
    const CDate& today = calendar.m_date;
    g_UserCoaches.front().DeliverNews(today.mi_day, today.mi_month, today.mi_year);
    calendar.mi_userTeamId = userClub;
    if (beforeFirstDay)
        beforeFirstDay();
    calendar.AdvanceDay();
}
