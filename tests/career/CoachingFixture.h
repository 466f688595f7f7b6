#pragma once
// A small world for the coaching tests: coaches, clubs and national sides
// added by hand, a calendar on a fixed day, the shell hooks recorded, and
// the career's problem lines emptied before and after.
#include "career/CareerProblems.h"
#include "career/Coaching.h"
#include "career/News.h"
#include "career/ShellHooks.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <vector>

class CoachingWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearWorldTables();
        g_UserCoaches.clear();
        ClearCareerProblems();
        m_savedCalendar = g_pCalendar;
        m_calendar = CCalendar();
        m_calendar.m_date.mi_day = 10;
        m_calendar.m_date.mi_month = 5;
        m_calendar.m_date.mi_year = 2007;
        m_calendar.m_date.mi_seasonId = 364;
        m_calendar.m_date.mi_dayNumber = 39;
        g_pCalendar = &m_calendar;
        ResetShellHooks();
        ShellHooks().squadControlNoTeam = [this] { ++m_noTeamCalls; };
        ShellHooks().rebuildHomeLinks = [this] { ++m_homeLinkCalls; };
        g_Players.push_back(CPlayer()); // index 0 is never a squad member
        // References handed out by the Add functions stay valid.
        g_Staff.reserve(4096);
        g_Teams.reserve(64);
        g_Countries.reserve(64);
        g_UserCoaches.reserve(16);
    }
    void TearDown() override
    {
        ResetShellHooks();
        ClearCareerProblems();
        g_UserCoaches.clear();
        ClearWorldTables();
        g_pCalendar = m_savedCalendar;
    }

    // A coach; reputation and second rating 50 unless given.
    CStaff& AddCoach(int32_t id, float reputation = 50.0f, float rating = 50.0f)
    {
        CStaff coach;
        coach.mi_id = id;
        coach.mf_reputation = reputation;
        coach.mf_secondRating = rating;
        coach.mi_birthDay = 1;
        coach.mi_birthMonth = 1;
        coach.mi_birthYear = 1960;
        g_Staff.push_back(coach);
        return g_Staff.back();
    }

    // A human coach: his record in g_Staff and a user coach holding a copy.
    CStaff& AddHumanCoach(int32_t id, float reputation = 50.0f, float rating = 50.0f)
    {
        CStaff& coach = AddCoach(id, reputation, rating);
        coach.mb_humanControlled = 1;
        CUserCoach user;
        user.m_coach = coach;
        g_UserCoaches.push_back(user);
        return coach;
    }

    // A user coach with a job-less coach of his own, who reads all job news.
    CUserCoach& AddObserver(int32_t id = 900)
    {
        AddHumanCoach(id);
        return g_UserCoaches.back();
    }

    CTeam& AddClub(int32_t id, int32_t coachId = 0)
    {
        CTeam club;
        club.mi_id = id;
        club.mi_countryId = 1;
        club.mi_coachId = coachId;
        club.mf_jobSecurity = coachId > 0 ? 100.0f : 0.0f;
        for (int32_t& slot : club.mi_eleven)
            slot = -1;
        g_Teams.push_back(club);
        if (CStaff* coach = FindStaff(coachId)) {
            coach->mi_teamId = id;
            coach->mi_clubJob = 1;
            CStaffJob job;
            job.mi_teamId = id;
            coach->mv_jobHistory.push_back(job);
        }
        return g_Teams.back();
    }

    CCountry& AddNation(int32_t id, int32_t coachId = 0)
    {
        CCountry side;
        side.mi_id = id;
        side.mi_coachId = coachId;
        side.mf_jobSecurity = coachId > 0 ? 100.0f : 0.0f;
        g_Countries.push_back(side);
        if (CStaff* coach = FindStaff(coachId)) {
            coach->mi_countryId = id;
            coach->mi_nationalJob = 1;
            CStaffJob job;
            job.mi_teamId = id;
            coach->mv_jobHistory.push_back(job);
        }
        return g_Countries.back();
    }

    // A player of the given skill sum (five equal skills).
    int AddPlayer(int skillPart)
    {
        CPlayer player;
        player.mi_frontFoot = player.mi_backFoot = player.mi_offSide = player.mi_onSide = skillPart;
        player.mi_bowlingSkill = skillPart;
        g_Players.push_back(player);
        g_Players.back().mi_id = static_cast<int32_t>(g_Players.size() - 1);
        return static_cast<int>(g_Players.size() - 1);
    }

    // The first seed from `from` on whose first draw is below the chance.
    static uint32_t SeedDrawingBelow(int chance, uint32_t from = 1)
    {
        for (uint32_t seed = from;; ++seed) {
            GameSrand(seed);
            if (GameRand() % 100 < chance) {
                GameSrand(seed);
                return seed;
            }
        }
    }

    static std::vector<int32_t> NewsTypes(const CUserCoach& user)
    {
        std::vector<int32_t> types;
        for (const CNewsEvent& event : user.mv_pendingNews)
            types.push_back(event.mi_newsType);
        return types;
    }

    static std::vector<CNewsBinding> Bindings(std::initializer_list<std::pair<int32_t, int32_t>> list)
    {
        std::vector<CNewsBinding> bindings;
        for (const auto& [kind, id] : list)
            bindings.push_back({kind, id});
        return bindings;
    }

    static bool IsToday(const CNewsEvent& event)
    {
        const CDate& today = CurrentDate();
        return event.mi_day == today.mi_day && event.mi_month == today.mi_month && event.mi_year == today.mi_year;
    }

    static bool IsTomorrow(const CNewsEvent& event)
    {
        const CDate tomorrow = TomorrowsDate();
        return event.mi_day == tomorrow.mi_day && event.mi_month == tomorrow.mi_month &&
               event.mi_year == tomorrow.mi_year;
    }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
    int m_noTeamCalls = 0;
    int m_homeLinkCalls = 0;
};
