#pragma once
// The generated world on an October day of the cup's season, ready for the
// day advance: no season events (each test adds what it needs), the shell's
// stand-in with every progress frame recorded, the match lists, today's
// lists and the problem lines empty, and match ids starting at 1.
#include "tests/common/CupCareer.h"
#include "tests/common/GeneratedWorld.h"

#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "engine/Selection.h"
#include "engine/ViewScene.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

// The computer's eleven stored in a club's or nation's record, as a user
// who has made a complete selection leaves it (a nation's from its one-day
// list, or with oneDay 0 from its Test list).
template <class Side>
void StoreComputerEleven(Side& side, int32_t sideId, uint8_t national, uint8_t oneDay)
{
    const TeamSelection pick = PickTeamSelection(sideId, national, oneDay, 0);
    ASSERT_FALSE(IsFailedSelection(pick));
    for (int i = 0; i < 11; ++i)
        side.mi_eleven[i] = pick[static_cast<size_t>(i)];
    side.mi_captain = side.mi_eleven[pick[SELECTION_CAPTAIN]];
    side.mi_wicketKeeper = side.mi_eleven[pick[SELECTION_KEEPER]];
    side.mi_openingBowler1 = side.mi_eleven[pick[SELECTION_OPENING_BOWLER1]];
    side.mi_openingBowler2 = side.mi_eleven[pick[SELECTION_OPENING_BOWLER2]];
}

class DayWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadGeneratedWorld();
        g_CompetitionEvents.clear();
        ClearDayState();
        m_savedCalendar = g_pCalendar;
        m_calendar = CCalendar();
        m_calendar.mi_mode = GAMEMODE_CAREER;
        SetToday(10, 10, 2007);
        m_calendar.m_date.mi_seasonId = 365;
        m_calendar.m_date.mi_dayNumber = 9;
        g_pCalendar = &m_calendar;
        GameSrand(7);
        ResetShellHooks();
        ShellStandIn().mi_currentScreen = MAIN_SCREEN;
        ShellHooks().render = [this] { m_frames.push_back(g_progressOverlayOn ? g_progressPercent : -1.0f); };
    }

    void TearDown() override
    {
        ClearDayState();
        ResetShellHooks();
        ClearWorldTables();
        g_pCalendar = m_savedCalendar;
    }

    void SetToday(int day, int month, int year)
    {
        m_calendar.m_date.mi_day = day;
        m_calendar.m_date.mi_month = month;
        m_calendar.m_date.mi_year = year;
    }

    // A fixture of g_Fixtures dated today (or the given date).
    CFixture& AddFixtureToday(int32_t competitionId, int32_t homeId, int32_t awayId, int32_t stage = 0)
    {
        CFixture f;
        f.mi_homeId = homeId;
        f.mi_awayId = awayId;
        f.mi_competitionId = competitionId;
        f.mi_stage = stage;
        f.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
        f.m_date = m_calendar.m_date;
        g_Fixtures.push_back(f);
        return g_Fixtures.back();
    }

    // The human user: his coach in g_Staff and g_UserCoaches, in charge of
    // the club (0 none) and the nation (0 none), both marked human-managed.
    CUserCoach& AddUser(int32_t clubId, int32_t nationId)
    {
        CStaff coach;
        coach.mi_id = USER_STAFF_ID;
        coach.mb_humanControlled = 1;
        coach.mi_birthDay = coach.mi_birthMonth = 1;
        coach.mi_birthYear = 1965;
        if (CTeam* club = FindTeam(clubId)) {
            club->mb_humanManaged = 1;
            club->mi_coachId = USER_STAFF_ID;
            coach.mi_teamId = clubId;
            coach.mi_clubJob = 1;
        }
        if (CCountry* nation = FindCountry(nationId)) {
            nation->mb_humanManaged = 1;
            nation->mi_coachId = USER_STAFF_ID;
            coach.mi_countryId = nationId;
            coach.mi_nationalJob = 1;
        }
        g_Staff.push_back(coach);
        CUserCoach user;
        user.m_coach = coach;
        g_UserCoaches.push_back(user);
        return g_UserCoaches.back();
    }

    // The computer's eleven stored in a club's or nation's record, as a
    // user who has made a complete selection leaves it.
    template <class Side>
    static void SelectEleven(Side& side, int32_t sideId, uint8_t national)
    {
        StoreComputerEleven(side, sideId, national, 1);
    }

    // Calls the day advance until the date moves on (at most `limit` calls);
    // the number of calls, or limit + 1 when the day never ended. With
    // `away` the holiday byte is set before each call, as the holiday screen
    // keeps it.
    int AdvanceUntilTomorrow(bool away = false, int limit = 50)
    {
        const CDate start = m_calendar.m_date;
        for (int call = 1; call <= limit; ++call) {
            if (away)
                m_calendar.mb_holiday = 1;
            m_calendar.AdvanceDay();
            if (m_calendar.m_date.mi_day != start.mi_day)
                return call;
        }
        return limit + 1;
    }

    int CurrentScreen() const { return ShellCurrentScreen(); }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
    // The percentage of every frame drawn with the progress box (-1 for a
    // frame without it).
    std::vector<float> m_frames;
};
