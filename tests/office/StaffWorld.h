#pragma once
// The coaches of the staff page's and the job market's tests, made in the
// generated world as it stands once loaded: two user coaches, the first
// (the one the calendar serves) in charge of a club and a national side,
// the second without a job; and a computer coach with a long career of
// twelve jobs, a few trophies, a birth date known only by month and year
// and two nationalities. Used by the office tests (StaffPageKit.h) and by
// `frame_bench office`; it needs no test framework.
#include "career/Coaching.h"
#include "world/Calendar.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <cstdint>

namespace staffworld {

// The first user coach's club and national side.
constexpr int32_t EMPLOYED_CLUB = 1101;
constexpr int32_t EMPLOYED_NATION = 1;
// The computer coach with the long career, coach of this club.
constexpr int32_t VETERAN_CLUB = 1103;
constexpr int VETERAN_JOBS = 12;
constexpr int VETERAN_TROPHIES = 3;
// His second nationality, and the club of his shortest spell (one day).
constexpr int32_t VETERAN_OTHER_NATION = 2;
constexpr int32_t SHORT_SPELL_CLUB = 1104;

struct CStaffWorld {
    int32_t mi_employedId = 0;   // user coach 0: club and national side
    int32_t mi_unemployedId = 0; // user coach 1: no job
    int32_t mi_veteranId = 0;    // the computer coach with twelve jobs
};

// A coach's history made long: `jobs` jobs, a year each from April 1990 on
// (clubs and nations in turn, each with its results), the last one the job
// he holds now and so without a leaving date; `trophies` titles of the
// featured cup, won with his present side in the seasons from 362 on.
inline void GiveLongCareer(CStaff& coach, int jobs, int trophies)
{
    const int32_t present = coach.mi_teamId > 0 ? coach.mi_teamId : coach.mi_countryId;
    coach.mv_jobHistory.clear();
    for (int k = 0; k < jobs; ++k) {
        CStaffJob job;
        const bool last = k == jobs - 1;
        job.mi_teamId = last ? present : k % 3 == 2 ? 1 + k % 10 : 1101 + k % 6;
        job.m_start.mi_day = 1;
        job.m_start.mi_month = 4;
        job.m_start.mi_year = 1990 + k;
        if (!last) {
            job.m_end.mi_day = 31;
            job.m_end.mi_month = 3;
            job.m_end.mi_year = 1991 + k;
        }
        job.mi_counters[STAFFCOUNT_MATCHES] = 20 + k;
        job.mi_counters[STAFFCOUNT_WINS] = 10 + k % 5;
        job.mi_counters[STAFFCOUNT_DRAWS] = 5;
        job.mi_counters[STAFFCOUNT_LOSSES] = 4 + k % 3;
        job.mi_counters[STAFFCOUNT_TIES] = k % 2;
        coach.mv_jobHistory.push_back(job);
    }
    coach.mv_trophies.clear();
    for (int k = 0; k < trophies; ++k) {
        CStaffTrophy trophy;
        trophy.mi_teamId = present;
        trophy.mi_competitionId = 10;
        trophy.mb_won = 1;
        trophy.m_date.mi_day = 20 + k;
        trophy.m_date.mi_month = 3;
        trophy.m_date.mi_year = 2005 + k;
        trophy.m_date.mi_seasonId = 362 + k;
        coach.mv_trophies.push_back(trophy);
    }
}

// A user coach as a new career makes him, in the world's coaches and among
// the user coaches, in charge of the club (0: none).
inline CUserCoach& AddUserCoach(int32_t clubId, const char* firstName, const char* surname)
{
    const CStaff coach = MakeHumanCoach(clubId, firstName, surname);
    g_Staff.push_back(coach);
    CUserCoach user;
    user.m_coach = coach;
    g_UserCoaches.push_back(user);
    if (CTeam* club = clubId > 0 ? FindTeam(clubId) : nullptr)
        club->AppointCoach(coach.mi_id);
    return g_UserCoaches.back();
}

// The nation's job given to a coach who keeps his club: its coach leaves,
// and the coach's record and every user copy of it name the nation.
inline void GiveNationalJob(int32_t staffId, int32_t nationId)
{
    CCountry* nation = FindCountry(nationId);
    CStaff* record = FindStaff(staffId);
    if (!nation || !record)
        return;
    if (CStaff* previous = nation->mi_coachId > 0 ? FindStaff(nation->mi_coachId) : nullptr)
        previous->LeaveNationalJob();
    nation->mi_coachId = staffId;
    nation->mf_jobSecurity = 100.0f;
    nation->mb_humanManaged = 1;
    record->mi_countryId = nationId;
    record->mi_nationalJob = 1;
    for (CUserCoach& user : g_UserCoaches)
        if (user.m_coach.mi_id == staffId) {
            user.m_coach.mi_countryId = nationId;
            user.m_coach.mi_nationalJob = 1;
        }
}

// The coaches above, in the loaded world, on the calendar's date (its
// first user coach served). The user coaches there were go first.
inline CStaffWorld MakeStaffWorld(CCalendar& calendar)
{
    CStaffWorld w;
    g_UserCoaches.clear();
    calendar.mi_userCoachIndex = 0;
    w.mi_employedId = AddUserCoach(EMPLOYED_CLUB, "Ann", "Lee").m_coach.mi_id;
    GiveNationalJob(w.mi_employedId, EMPLOYED_NATION);
    w.mi_unemployedId = AddUserCoach(0, "Ben", "Ito").m_coach.mi_id;
    calendar.mi_userTeamId = EMPLOYED_CLUB;

    const CTeam* club = FindTeam(VETERAN_CLUB);
    if (CStaff* veteran = club ? FindStaff(club->mi_coachId) : nullptr) {
        w.mi_veteranId = veteran->mi_id;
        veteran->mi_birthDay = -1;
        veteran->mi_otherNationality = VETERAN_OTHER_NATION;
        GiveLongCareer(*veteran, VETERAN_JOBS, VETERAN_TROPHIES);
        int32_t* counts = veteran->mi_careerCounters;
        counts[STAFFCOUNT_MATCHES] = 240;
        counts[STAFFCOUNT_WINS] = 120;
        counts[STAFFCOUNT_DRAWS] = 60;
        counts[STAFFCOUNT_LOSSES] = 57;
        counts[STAFFCOUNT_TIES] = 3;
        counts[STAFFCOUNT_CURRENT_TENURE] = 1;
        counts[STAFFCOUNT_SHORTEST_TENURE] = 1;
        counts[STAFFCOUNT_SHORTEST_TENURE_CLUB] = SHORT_SPELL_CLUB;
        counts[STAFFCOUNT_LONGEST_TENURE] = 730;
        counts[STAFFCOUNT_LONGEST_TENURE_CLUB] = VETERAN_CLUB;
    }
    return w;
}

} // namespace staffworld
