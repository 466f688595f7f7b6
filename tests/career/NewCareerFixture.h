#pragma once
// A new career of the generated world as the new-career screen starts it,
// for the saved-game tests: the user coaches club 1101, the cup is played
// from the third day of the first season, and the first call of the day
// advance has run. A test may add what it needs before that call (a tour,
// say) in BeforeFirstDay.
#include "DayAdvanceFixture.h"

#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "career/News.h"
#include "career/ScenarioTours.h"
#include "career/SaveFile.h"
#include "career/SaveGame.h"
#include "career/SaveSeam.h"
#include "career/SaveState.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "engine/ViewScene.h"
#include "world/Calendar.h"
#include "world/Database.h"
#include "world/GameRand.h"
#include "world/International.h"
#include "world/SeriesState.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

constexpr int32_t USER_CLUB = 1101;

// The world's tables lent to a staged career for as long as it lives, as
// a load would fill a fresh one; the calendar and the counters are copies.
class StagedWorld {
public:
    explicit StagedWorld(bool seriesFile = false)
    {
        s.seriesFile = seriesFile;
        s.calendar = *g_pCalendar;
        s.pacePlanCount = g_PaceBowlingPlanCount;
        s.spinPlanCount = g_SpinBowlingPlanCount;
        s.series.schedule = g_seriesSchedule;
        s.series.matchIndex = g_seriesMatchIndex;
        s.userSidesToday = g_userSidesToday;
        s.counters.nextMatchId = g_nextMatchId;
        s.counters.lastNewsItemId = g_lastNewsItemId;
        save::SwapTablesWithWorld(s);
    }
    ~StagedWorld() { save::SwapTablesWithWorld(s); }
    StagedWorld(const StagedWorld&) = delete;
    StagedWorld& operator=(const StagedWorld&) = delete;

    // matchFieldsOnly: the field rules of the match blocks only.
    std::string Check(bool matchFieldsOnly = false) const
    {
        std::string error;
        const bool ok = save::CheckCareerState(s, error, matchFieldsOnly);
        EXPECT_EQ(ok, error.empty());
        return error;
    }

    save::CareerState s;
};

class NewCareerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadGeneratedWorld();
        m_savedCalendar = g_pCalendar;
        m_calendar = CCalendar();
        g_pCalendar = &m_calendar;
        ClearDayState();
        ResetShellHooks();
        ShellStandIn().mi_currentScreen = MAIN_SCREEN;
        GameSrand(7);

        StartCupCareer(m_calendar, USER_CLUB, [this] { BeforeFirstDay(); });
    }

    void TearDown() override
    {
        ClearDayState();
        ResetShellHooks();
        g_UserCoaches.clear();
        ClearWorldTables();
        g_pCalendar = m_savedCalendar;
    }

    virtual void BeforeFirstDay() {}

    // Calls of the day advance with the user away (his side captained by
    // the computer), `afterCall` run after each, until `done` holds or
    // `days` days have passed. A question awaiting the user's reply is
    // answered (its item handled) after the call that brought it.
    void RunDays(int days, const std::function<bool()>& done, const std::function<void()>& afterCall = {})
    {
        const int32_t lastDay = m_calendar.m_date.mi_dayNumber + days;
        for (int call = 0; call < days * 20 && m_calendar.m_date.mi_dayNumber < lastDay && !done(); ++call) {
            m_calendar.mb_holiday = 1;
            m_calendar.AdvanceDay();
            if (afterCall)
                afterCall();
            for (CNewsItem& item : g_UserCoaches.front().mv_inbox)
                item.mb_handled = 1;
        }
    }

    // England's tour of Australia in the first season, as careertool's
    // tour-tests scenario makes it from its start day on: squads, a
    // three-day match against a state side on the fifth day, two Tests from
    // the tenth, the end on the twenty-seventh. Its records and fixtures are
    // made on the season's first day.
    static void AddTestTour(int32_t startDay)
    {
        auto nation = [](const char* name) {
            for (const CCountry& c : g_Countries)
                if (std::strcmp(c.ms_name, name) == 0)
                    return c.mi_id;
            return 0;
        };
        CTour tour = MakeScenarioTour(SCENARIO_TOUR_TESTS, nation("Australia"), nation("England"), 0);
        tour.mi_startDay = startDay;
        ASSERT_NE(tour.mi_host, 0);
        ASSERT_NE(tour.mi_touring, 0);
        g_Tours.push_back(tour);
    }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
};

// A career of the generated world with a saves folder of its own.
class CareerSavesTest : public NewCareerTest {
protected:
    void SetUp() override
    {
        NewCareerTest::SetUp();
        m_folder = std::filesystem::temp_directory_path() / ("kb-saves-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        SetSavesFolder(m_folder.string());
    }
    void TearDown() override
    {
        SetSavesFolder("");
        std::filesystem::remove_all(m_folder);
        NewCareerTest::TearDown();
    }

    void Save(const char* name)
    {
        std::string error;
        ASSERT_TRUE(SaveGame(m_folder.string(), name, false, error)) << error;
    }

    // Loaded as the game loads it: from the game's folder, where its tours
    // database is read.
    void Load(const char* name, bool fromGameFolder = true)
    {
        std::string error;
        const std::filesystem::path cwd = std::filesystem::current_path();
        if (fromGameFolder)
            std::filesystem::current_path(KB_GAME_DIR_PATH);
        const bool loaded = LoadGame(m_folder.string(), name, false, error);
        std::filesystem::current_path(cwd);
        ASSERT_TRUE(loaded) << error;
    }

    void SaveAndLoad(bool fromGameFolder = true)
    {
        ASSERT_NO_FATAL_FAILURE(Save("Career.scc"));
        ASSERT_NO_FATAL_FAILURE(Load("Career.scc", fromGameFolder));
    }

    std::filesystem::path m_folder;
};
