#pragma once
// The international-series mode in the generated world as the game loads
// it, its career step included (the mode never runs in a career): a
// calendar of its own, the shell's stand-in, the generator seeded, the
// series reset before and after, and a saves folder of the test's own.
#include "DayAdvanceFixture.h"
#include "tests/common/CupCareer.h"
#include "tests/common/GeneratedWorld.h"

#include "career/CareerProblems.h"
#include "career/CareerStartup.h"
#include "career/SaveSeam.h"
#include "career/Series.h"
#include "career/ShellHooks.h"
#include "engine/EngineStartup.h"
#include "engine/Match.h"
#include "engine/Selection.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/SeriesState.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldLoad.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include <unistd.h>

// Nations of the generated world.
constexpr int32_t SERIES_AUSTRALIA = 1;
constexpr int32_t SERIES_ENGLAND = 2;
constexpr int32_t SERIES_INDIA = 3;
constexpr int32_t SERIES_KENYA = 11;

class SeriesWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The world as the game loads it, its career step included.
        InstallEngineStartup();
        InstallCareerStartup();
        LoadGeneratedWorld();
        SetStartupSeam(StartupSeam::CAREER_INIT, nullptr);
        SetStartupSeam(StartupSeam::BALL_TEXT_TABLES, nullptr);
        m_savedCalendar = g_pCalendar;
        m_calendar = CCalendar();
        m_calendar.mi_mode = GAMEMODE_SERIES;
        g_pCalendar = &m_calendar;
        ClearDayState();
        ResetShellHooks();
        ResetSeries();
        GameSrand(3);
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::temp_directory_path() /
                   ("kb-series-" + std::to_string(::getpid()) + "-" + test->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        SetSavesFolder(m_folder.string());
    }

    void TearDown() override
    {
        ResetSeries();
        ClearDayState();
        ResetShellHooks();
        ClearWorldTables();
        SetSavesFolder("");
        g_pCalendar = m_savedCalendar;
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // A schedule between the two nations, its entries of the kinds given,
    // with the human choices as they stand when each is added.
    void Schedule(int32_t home, int32_t away, std::initializer_list<int32_t> kinds, uint8_t homeHuman = 0,
                  uint8_t awayHuman = 0)
    {
        ASSERT_TRUE(ChooseSeriesSides(home, away));
        g_seriesHomeHuman = homeHuman;
        g_seriesAwayHuman = awayHuman;
        for (int32_t kind : kinds)
            ASSERT_EQ(AddSeriesMatch(kind, SERIES_SPARE), SERIESADD_OK);
    }

    // The computer's pick stored in a nation's record, as a user who has
    // made a complete selection leaves it.
    static void SelectEleven(int32_t nationId, bool oneDay)
    {
        StoreComputerEleven(*FindCountry(nationId), nationId, 1, oneDay ? 1 : 0);
    }

    // Plays entries with the series' Play until `count` have been acted on;
    // an entry of a human side is started from his page as the shell's
    // Continue starts it (his eleven picked first).
    void Play(int count)
    {
        for (int i = 0; i < count; ++i) {
            const CSeriesPlay play = PlayNextSeriesMatch();
            ASSERT_NE(play.mi_action, SERIESPLAY_NOTHING);
            if (play.mi_action == SERIESPLAY_HUMAN) {
                const CSeriesMatch& e = g_seriesSchedule[static_cast<size_t>(play.mi_index)];
                SelectEleven(e.mb_homeHuman ? e.mi_homeTeam : e.mi_awayTeam, e.mi_kind != SERIESMATCH_TEST);
                ASSERT_TRUE(IsSeriesSquadReady());
                StartSeriesMatch(g_seriesMatchIndex);
            }
        }
    }

    std::filesystem::path m_folder;
    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
};
