#pragma once
// A headless game with the office screens in its table, the shell's hooks
// installed and one user coach served from the test's own calendar: what
// the tests of the office pages stand on. The game runs from its generated
// folder, where its pictures and fonts are. A test clicks a widget where it
// shows and saves the frame as a screenshot.
#include "career/CareerProblems.h"
#include "career/ShellHooks.h"
#include "screens/office/OfficeScreens.h"
#include "shell/Game.h"
#include "shell/Program.h"
#include "shell/gui/Button.h"
#include "shell/platform/Headless.h"
#include "tests/common/ScreenshotPng.h"
#include "tests/shell/FrameTestKit.h"
#include "world/Calendar.h"
#include "world/UserCoach.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace officetest {

// Shown and taking clicks.
inline bool Shown(const CButton* b) { return b && b->mb_visible == 1 && b->mb_disabled == 0; }

class COfficePageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedCwd = std::filesystem::current_path();
        std::filesystem::current_path(KB_GAME_DIR_PATH);
        m_headless = std::make_unique<CHeadlessGame>();
        ASSERT_TRUE(m_headless->Ok());
        RegisterOfficeScreens();
        // The pages reach the career through the shell's hooks.
        InstallStartupHooks();
        g_pCalendar = &m_calendar;
        g_UserCoaches.clear();
        g_UserCoaches.emplace_back();
        ClearCareerProblems();
    }

    void TearDown() override
    {
        if (m_headless)
            Game().SwitchScreen(MENU_SCREEN);
        m_headless.reset();
        ResetShellHooks();
        g_UserCoaches.clear();
        g_pCalendar = nullptr;
        ClearCareerProblems();
        // A set-up that stopped before the kit's own leaves the folder as it
        // was.
        if (!m_savedCwd.empty())
            std::filesystem::current_path(m_savedCwd);
    }

    CGame& Game() { return m_headless->Game(); }

    // The widget clicked: a tick with the button up over its middle (the
    // shell takes no click in the first tick after a switch), then a press
    // and a release.
    void ClickWidget(const CWidget* w)
    {
        ASSERT_NE(w, nullptr);
        frametest::ClickWidget(*m_headless, *w);
    }

    // The calendar's day (its time and season as they are).
    void SetDate(int day, int month, int year, int dayNumber)
    {
        m_calendar.m_date.mi_day = day;
        m_calendar.m_date.mi_month = month;
        m_calendar.m_date.mi_year = year;
        m_calendar.m_date.mi_dayNumber = dayNumber;
    }

    // One tick with the mouse wheel turned: negative notches towards the
    // user.
    void Wheel(int notches)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = notches;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        frametest::Tick(*m_headless, &e);
    }

    // The frame as a picture in the screenshots folder.
    void Screenshot(const char* name)
    {
        Game().Render();
        std::filesystem::create_directories(KB_SCREENSHOT_DIR);
        EXPECT_TRUE(kb_png::SavePng(m_headless->System().Canvas(), std::string(KB_SCREENSHOT_DIR) + "/" + name + ".png"))
            << name;
    }

    std::unique_ptr<CHeadlessGame> m_headless;
    CCalendar m_calendar;
    std::filesystem::path m_savedCwd;
};

} // namespace officetest
