// The main loop on a clock moved by hand: tick and frame rates, catching up
// late ticks, sleeping, and the ways the loop ends.
#include "shell/Game.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Settings.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/UserCoach.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

int g_leaves = 0;
int g_stopAtTick = 0;
void CountLeave() { ++g_leaves; }
void StopAtTick()
{
    if (static_cast<int>(g_pGame->mi_ticks) == g_stopAtTick)
        g_pGame->mb_running = 0;
}

class MainLoopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_headless.Ok());
        m_game = &m_headless.Game();
        SetLoopClock(&m_clock);
        g_pCalendar = &m_calendar;
        g_leaves = 0;
    }
    void TearDown() override
    {
        SetLoopClock(nullptr);
        g_pCalendar = nullptr;
    }
    // One turn; a turn that did nothing at all lets one count of time pass,
    // as a real turn would.
    bool TurnOnce()
    {
        uint64_t before = m_game->mi_ticks + m_game->mi_frames + m_clock.mi_sleeps;
        bool more = m_game->Turn();
        if (m_game->mi_ticks + m_game->mi_frames + m_clock.mi_sleeps == before)
            m_clock.mi_counter += 1;
        return more;
    }
    // Runs turns until the clock has moved `ms` milliseconds on.
    int RunFor(uint64_t ms)
    {
        uint64_t end = m_clock.mi_counter + (m_clock.mi_frequency ? m_clock.mi_frequency * ms / 1000 : ms);
        int turns = 0;
        while (m_clock.mi_counter < end && TurnOnce())
            ++turns;
        return turns;
    }
    // Runs turns until the next frame; returns the ticks run before it.
    uint64_t TicksBeforeNextFrame()
    {
        uint64_t frames = m_game->mi_frames, ticks = m_game->mi_ticks;
        for (int guard = 0; guard < 100000 && m_game->mi_frames == frames; ++guard)
            TurnOnce();
        return m_game->mi_ticks - ticks;
    }

    CHeadlessGame m_headless;
    CGame* m_game = nullptr;
    CManualClock m_clock;
    CCalendar m_calendar;
};

TEST_F(MainLoopTest, HundredTicksAndSixtyFramesASecond)
{
    ASSERT_TRUE(m_game->BeginLoop());
    EXPECT_EQ(m_game->mi_currentScreen, LOADING_SCREEN);
    EXPECT_EQ(m_calendar.mb_autosave, 0);
    EXPECT_EQ(m_calendar.mb_matchSounds, 1);
    int turns = RunFor(1000);
    EXPECT_NEAR(static_cast<double>(m_game->mi_ticks), 100.0, 1.0);
    EXPECT_NEAR(static_cast<double>(m_game->mi_frames), 60.0, 1.0);
    EXPECT_NEAR(m_headless.System().mf_gameClock, 0.01f * m_game->mi_ticks, 0.001);
    // Nothing due means a 1 ms sleep, not a spinning core: the second took
    // about one turn per millisecond plus one per tick and frame.
    EXPECT_GT(m_clock.mi_slept, 800u);
    EXPECT_LT(turns, 1400);
}

TEST_F(MainLoopTest, WithoutCounterTicksEveryTenAndDrawsEverySixteenMs)
{
    m_clock.mi_frequency = 0;
    ASSERT_TRUE(m_game->BeginLoop());
    RunFor(1000);
    EXPECT_NEAR(static_cast<double>(m_game->mi_ticks), 100.0, 1.0);
    EXPECT_NEAR(static_cast<double>(m_game->mi_frames), 62.0, 1.0);
}

TEST_F(MainLoopTest, TickRunsOnlyStrictlyAfterItsDueTime)
{
    ASSERT_TRUE(m_game->BeginLoop());
    // The clock stands exactly at the due times: nothing runs, the turn sleeps.
    FlushEvents();
    m_game->Turn();
    EXPECT_EQ(m_game->mi_ticks, 0u);
    EXPECT_EQ(m_game->mi_frames, 0u);
    EXPECT_EQ(m_clock.mi_sleeps, 1u);
    FlushEvents();
    m_game->Turn();
    EXPECT_EQ(m_game->mi_ticks, 1u);
}

TEST_F(MainLoopTest, LateTicksCatchUpExceptOnLoadingMatchAndHoliday)
{
    struct Case {
        int32_t screen;
        uint8_t holiday;
        uint64_t ticks;
    } cases[] = {
        {MENU_SCREEN, 0, 200}, {MAIN_SCREEN, 0, 200}, {LOADING_SCREEN, 0, 1}, {MATCH_SCREEN, 0, 1}, {MENU_SCREEN, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(m_game->BeginLoop());
        m_game->SwitchScreen(c.screen);
        m_calendar.mb_holiday = c.holiday;
        RunFor(100);
        // Held up for two seconds.
        m_clock.AdvanceMs(2000);
        uint64_t now = m_clock.mi_counter;
        EXPECT_EQ(TicksBeforeNextFrame(), c.ticks);
        if (c.ticks == 1) {
            EXPECT_EQ(m_headless.System().mi_nextTickTime, now + m_clock.mi_frequency / 100);
        }
        m_calendar.mb_holiday = 0;
    }
}

TEST_F(MainLoopTest, InactiveGameTicksButDrawsNothingAndSleeps)
{
    ASSERT_TRUE(m_game->BeginLoop());
    m_game->mb_inactive = 1;
    RunFor(500);
    EXPECT_NEAR(static_cast<double>(m_game->mi_ticks), 50.0, 1.0);
    EXPECT_EQ(m_game->mi_frames, 0u);
    EXPECT_GT(m_clock.mi_sleeps, 400u);
    // Focus events switch it: gained makes it active again.
    InjectWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    RunFor(100);
    EXPECT_EQ(m_game->mb_inactive, 0);
    EXPECT_GT(m_game->mi_frames, 0u);
    InjectWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    RunFor(10);
    EXPECT_EQ(m_game->mb_inactive, 1);
}

TEST_F(MainLoopTest, QuitEventEndsTheLoopAndTheLastScreenLeavesOnceMore)
{
    ASSERT_TRUE(m_game->BeginLoop());
    CScreenDesc loading = *m_game->FindScreen(LOADING_SCREEN);
    loading.m_leave = CountLeave;
    m_game->SetScreen(loading);
    m_game->SwitchScreen(LOADING_SCREEN);
    g_leaves = 0;
    RunFor(50);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    InjectEvent(quit);
    int turns = 0;
    while (turns < 1000 && TurnOnce())
        ++turns;
    EXPECT_LT(turns, 5);
    EXPECT_EQ(m_game->mb_running, 1); // the quit event alone ended it
    m_game->EndLoop();
    EXPECT_EQ(g_leaves, 1);

    // A quit event already waiting skips the loop altogether.
    InjectEvent(quit);
    uint64_t ticks = m_game->mi_ticks;
    m_clock.mi_stepPerRead = 1;
    m_game->Run();
    EXPECT_EQ(m_game->mi_ticks, ticks);
}

TEST_F(MainLoopTest, ClearingRunningEndsTheLoopAfterTheTurn)
{
    CScreenDesc loading = *m_game->FindScreen(LOADING_SCREEN);
    loading.m_update = StopAtTick;
    loading.m_leave = CountLeave;
    m_game->SetScreen(loading);
    g_stopAtTick = 5;
    m_clock.mi_stepPerRead = 1;
    m_game->Run();
    EXPECT_EQ(m_game->mi_ticks, 5u);
    EXPECT_EQ(g_leaves, 1);
}

TEST_F(MainLoopTest, CloseButtonGoesToSaveAndExit)
{
    // A career is under way (a user coach exists), saved into a folder of
    // the test's own.
    const std::filesystem::path saves =
        std::filesystem::temp_directory_path() / ("kb_mainloop_close_" + std::to_string(::getpid()));
    std::filesystem::create_directories(saves);
    char savedFolder[FOLDER_TEXT_SIZE];
    std::snprintf(savedFolder, sizeof savedFolder, "%s", g_savesFolder);
    std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", saves.string().c_str());
    g_UserCoaches.emplace_back();

    ASSERT_TRUE(m_game->BeginLoop());
    InjectWindowEvent(SDL_WINDOWEVENT_CLOSE);
    RunFor(20);
    // The game asks first; the answers are the message box's business.
    EXPECT_EQ(m_game->mb_running, 1);
    EXPECT_EQ(g_pendingQuestion, QUESTION_EXIT);
    EXPECT_TRUE(MessageBoxVisible());
    EXPECT_STREQ(g_messageBoxText, EXIT_QUESTION_TEXT);

    g_UserCoaches.clear();
    std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", savedFolder);
    std::filesystem::remove_all(saves);
}

} // namespace
