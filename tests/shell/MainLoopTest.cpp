// The main loop on a clock moved by hand: tick and frame rates, catching up
// late ticks, sleeping, and the ways the loop ends.
#include "FrameTestKit.h"
#include "SavableCareerKit.h"

#include "shell/Game.h"
#include "shell/frontend/LoadingScreen.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Settings.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/UserCoach.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace mainlooptest {

namespace {

int g_leaves = 0;
int g_stopAtTick = 0;
void CountLeave() { ++g_leaves; }
void StopAtTick()
{
    if (static_cast<int>(g_pGame->mi_ticks) == g_stopAtTick)
        g_pGame->mb_running = 0;
}
// A screen that moves by itself: it asks for a frame every tick.
void AskForAFrame() { RequestRedraw(); }

// What a test screen's next Update does once, unasked by any input.
enum class UpdateAction { NONE, NEXT_DAY, MESSAGE_BOX };
UpdateAction g_updateAction = UpdateAction::NONE;
void DoUpdateAction()
{
    if (g_updateAction == UpdateAction::NEXT_DAY && g_pCalendar)
        g_pCalendar->m_date.NextDay();
    if (g_updateAction == UpdateAction::MESSAGE_BOX)
        QueueMessageBox("The board would like a word.", MESSAGE_OK);
    g_updateAction = UpdateAction::NONE;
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
    // The frames drawn while the clock moves `ms` milliseconds on.
    uint64_t FramesIn(uint64_t ms)
    {
        uint64_t frames = m_game->mi_frames;
        RunFor(ms);
        return m_game->mi_frames - frames;
    }
    // Milliseconds until the next frame, or more than `limit` when none
    // came by then.
    uint64_t MsToNextFrame(uint64_t limit)
    {
        const uint64_t start = m_clock.mi_counter, frames = m_game->mi_frames;
        const uint64_t end = start + m_clock.mi_frequency * limit / 1000;
        while (m_clock.mi_counter <= end && m_game->mi_frames == frames && TurnOnce()) {
        }
        return (m_clock.mi_counter - start) * 1000 / m_clock.mi_frequency;
    }
    // A test screen in place of the menu's entry: plain, framed, with the
    // given Update; made current with the loop begun.
    void BeginOnTestScreen(ScreenCallback update)
    {
        CScreenDesc desc;
        desc.mi_id = MENU_SCREEN;
        desc.mi_kind = SCREEN_FRAMED;
        desc.m_update = update;
        m_game->SetScreen(desc);
        ASSERT_TRUE(m_game->BeginLoop());
        m_game->SwitchScreen(MENU_SCREEN);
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
    // A screen that moves by itself is drawn at the full rate.
    CScreenDesc loading = *m_game->FindScreen(LOADING_SCREEN);
    loading.m_update = AskForAFrame;
    m_game->SetScreen(loading);
    m_game->SwitchScreen(LOADING_SCREEN);
    int turns = RunFor(1000);
    EXPECT_NEAR(static_cast<double>(m_game->mi_ticks), 100.0, 1.0);
    EXPECT_NEAR(static_cast<double>(m_game->mi_frames), 60.0, 1.0);
    EXPECT_NEAR(m_headless.System().mf_gameClock, 0.01f * m_game->mi_ticks, 0.001);
    // Nothing due means a sleep until the next tick or frame, not a
    // spinning core: about one turn for each tick, frame and sleep.
    EXPECT_GT(m_clock.mi_slept, 900u);
    EXPECT_LT(turns, 400);
}

TEST_F(MainLoopTest, WithoutCounterTicksEveryTenAndDrawsEverySixteenMs)
{
    m_clock.mi_frequency = 0;
    BeginOnTestScreen(AskForAFrame);
    RunFor(1000);
    EXPECT_NEAR(static_cast<double>(m_game->mi_ticks), 100.0, 1.0);
    EXPECT_NEAR(static_cast<double>(m_game->mi_frames), 62.0, 1.0);
}

TEST_F(MainLoopTest, AScreenLeftAloneIsDrawnAtTheIdleRateAndTheLoopSleepsBetweenTicks)
{
    BeginOnTestScreen(DebugLog);
    FlushEvents();
    RunFor(100);
    // Two seconds with nothing happening: every tick runs, a frame only at
    // the idle rate, and the time between is slept.
    const uint64_t ticks = m_game->mi_ticks, slept = m_clock.mi_slept;
    uint64_t frames = m_game->mi_frames;
    int turns = RunFor(2000);
    frames = m_game->mi_frames - frames;
    EXPECT_NEAR(static_cast<double>(m_game->mi_ticks - ticks), 200.0, 1.0);
    EXPECT_NEAR(static_cast<double>(frames), 2.0 * CGame::IDLE_FRAMES_PER_SECOND, 1.0);
    EXPECT_GT(m_clock.mi_slept - slept, 1950u);
    EXPECT_LT(turns, 450);
}

TEST_F(MainLoopTest, WhatChangesTheScreenGetsAFrameAtOnce)
{
    // Each stimulus comes after the screen has been left alone for a
    // while; its frame follows within a frame and a tick (16 + 10 ms), and
    // the second after it shows how long the full rate lasts.
    struct Case {
        const char* what;
        std::function<void()> stimulus;
        uint64_t framesInTheSecondAfter;
    } cases[] = {
        {"a mouse movement", [] { InjectEvent(MouseMotionEvent(300, 200)); }, 60},
        {"a key pressed and released in one tick",
         [] {
             InjectEvent(frametest::KeyEvent(SDL_SCANCODE_A, true));
             InjectEvent(frametest::KeyEvent(SDL_SCANCODE_A, false));
         },
         60},
        {"a day step", [] { g_updateAction = UpdateAction::NEXT_DAY; }, 1},
        {"a message box", [] { g_updateAction = UpdateAction::MESSAGE_BOX; }, 1},
        {"a screen switch", [this] { m_game->SwitchScreen(MENU_SCREEN); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeginOnTestScreen(DoUpdateAction);
        FlushEvents();
        RunFor(1500);
        ASSERT_LE(FramesIn(500), CGame::IDLE_FRAMES_PER_SECOND / 2 + 1);
        // Just after an idle frame, so that the next one is far off.
        uint64_t frames = m_game->mi_frames;
        while (m_game->mi_frames == frames)
            TurnOnce();
        c.stimulus();
        EXPECT_LE(MsToNextFrame(100), 27u);
        const uint64_t after = FramesIn(1000);
        // An event keeps the full rate while the pointer's hover, hints and
        // pressed looks settle; a change made by a tick wants one frame.
        if (c.framesInTheSecondAfter > 1)
            EXPECT_NEAR(static_cast<double>(after), static_cast<double>(c.framesInTheSecondAfter), 2.0);
        else
            EXPECT_LE(after, CGame::IDLE_FRAMES_PER_SECOND + 1);
        EXPECT_LE(FramesIn(1000), CGame::IDLE_FRAMES_PER_SECOND + 1);
        if (MessageBoxVisible())
            CloseMessageBox(ANSWER_OK);
    }
}

TEST_F(MainLoopTest, AHeldKeyOrButtonKeepsTheFullRateUntilItIsLetGo)
{
    struct Case {
        const char* what;
        SDL_Event down, up;
    } cases[] = {
        {"Page Down", frametest::KeyEvent(SDL_SCANCODE_PAGEDOWN, true),
         frametest::KeyEvent(SDL_SCANCODE_PAGEDOWN, false)},
        {"the left button", frametest::MouseButtonEvent(40, 40, true), frametest::MouseButtonEvent(40, 40, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BeginOnTestScreen(DebugLog);
        FlushEvents();
        RunFor(1500);
        InjectEvent(c.down);
        RunFor(1500);
        // Held with no further event: the screen may scroll every tick.
        EXPECT_NEAR(static_cast<double>(FramesIn(1000)), 60.0, 2.0);
        InjectEvent(c.up);
        RunFor(1500);
        EXPECT_LE(FramesIn(1000), CGame::IDLE_FRAMES_PER_SECOND + 1);
    }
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
        // The loading screen runs once a run and then opens the menu; each
        // case starts it afresh so that it is still loading while timed.
        RestartLoadingScreen();
        ASSERT_TRUE(m_game->BeginLoop());
        m_game->SwitchScreen(c.screen);
        m_calendar.mb_holiday = c.holiday;
        RunFor(100);
        // Held up for two seconds (and up to the tick that was due when
        // the hold-up began).
        m_clock.AdvanceMs(2000);
        uint64_t now = m_clock.mi_counter;
        const uint64_t late = TicksBeforeNextFrame();
        if (c.ticks == 1)
            EXPECT_EQ(late, 1u);
        else
            EXPECT_NEAR(static_cast<double>(late), static_cast<double>(c.ticks), 1.0);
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
    EXPECT_GT(m_clock.mi_slept, 450u);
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
    ClearWorldTables();
    g_UserCoaches.emplace_back();
    savablecareer::MakeSavable(m_calendar);

    ASSERT_TRUE(m_game->BeginLoop());
    InjectWindowEvent(SDL_WINDOWEVENT_CLOSE);
    RunFor(20);
    // The game asks first; the answers are the message box's business.
    EXPECT_EQ(m_game->mb_running, 1);
    EXPECT_EQ(g_pendingQuestion, QUESTION_EXIT);
    EXPECT_TRUE(MessageBoxVisible());
    EXPECT_STREQ(g_messageBoxText, EXIT_QUESTION_TEXT);

    ClearWorldTables();
    std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", savedFolder);
    std::filesystem::remove_all(saves);
}

} // namespace

} // namespace mainlooptest
