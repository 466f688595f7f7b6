#pragma once
// Whole matches of the generated world, between nations or between clubs,
// set up as the day's fixtures are and played slice by slice as the day
// advance plays a match nobody watches: for the tests that ask many matches
// how they play.
#include "tests/common/GeneratedWorld.h"

#include "career/NationalSquads.h"
#include "engine/Match.h"
#include "engine/ScreenHooks.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/GameRand.h"
#include "world/Ground.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace worldmatch_fixture {

struct Pair {
    int home;
    int away;
};

class WorldMatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadGeneratedWorld();
        m_saved = g_pCalendar;
        m_calendar.mi_mode = GAMEMODE_CAREER;
        m_calendar.m_date.mi_day = 10;
        m_calendar.m_date.mi_month = 10;
        m_calendar.m_date.mi_year = 2007;
        g_pCalendar = &m_calendar;
        m_budget = g_ballTimeBudget;
        g_ballTimeBudget = 0;
        GameSrand(1);
        for (CClimate& climate : g_Climates)
            climate.UpdateWeatherForecast();
        AutoSelectAllCountrySquads();
    }

    void TearDown() override
    {
        ResetScreenHooks();
        g_LiveMatches.clear();
        ClearWorldTables();
        g_pCalendar = m_saved;
        g_ballTimeBudget = m_budget;
    }

    // One match of `competition` from `seed`, set up as a world match and
    // started: the only live match, the one the view would show. Clubs play
    // a domestic competition, nations the others.
    CMatch& Start(int competition, const Pair& pair, int seed)
    {
        GameSrand(static_cast<uint32_t>(seed));
        g_LiveMatches.clear();
        g_LiveMatches.push_back(std::make_unique<CMatch>());
        CMatch& m = *g_LiveMatches.front();
        const CDate& today = m_calendar.m_date;
        const bool clubs = competition < COMPID_TEST_RANKING;
        m.Init(1, competition, HomeGround(pair.home), pair.home, pair.away, today.mi_day, today.mi_month,
               today.mi_year, today.mi_seasonId);
        m.mi_sideKinds = clubs ? SIDEKINDS_CLUBS : SIDEKINDS_NATIONS;
        m.LoadSide(pair.home, clubs ? 0 : 1);
        m.LoadSide(pair.away, clubs ? 0 : 1);
        m.Start();
        m.mb_synchronised = 0;
        g_simulatedMatch = 0;
        return m;
    }

    // Plays the started match to its end, play resumed after a close of
    // play; `afterSlice` (when given) sees the match after every slice.
    static void PlayOut(CMatch& m, const std::function<void()>& afterSlice = {})
    {
        for (int slices = 0; m.mi_status != MATCHSTATUS_FINISHED; ++slices) {
            ASSERT_LT(slices, MATCH_STEP_LIMIT + 10);
            m.UpdateTimeSlice();
            if (afterSlice)
                afterSlice();
            if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY) {
                m.mi_status = MATCHSTATUS_PLAY;
                m.mi_decision = DECISION_NONE;
            }
        }
    }

    // A club's home ground, or the first ground of a nation.
    static int HomeGround(int side)
    {
        if (const CTeam* club = FindTeam(side))
            return club->mi_homeGroundId;
        const std::vector<int32_t> grounds = PickGroundsForCountry(side, {}, 1);
        return grounds.empty() ? g_Grounds.front().mi_id : grounds.front();
    }

    CCalendar m_calendar;
    CCalendar* m_saved = nullptr;
    int m_budget = 0;
};

} // namespace worldmatch_fixture
