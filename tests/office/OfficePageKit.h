#pragma once
// A headless game with the office screens in its table, the shell's hooks
// installed and one user coach served from the test's own calendar: what
// the tests of the office pages stand on. The game runs from its generated
// folder, where its pictures and fonts are.
#include "career/CareerProblems.h"
#include "career/ShellHooks.h"
#include "screens/office/OfficeScreens.h"
#include "shell/Game.h"
#include "shell/Program.h"
#include "shell/gui/Button.h"
#include "shell/platform/Headless.h"
#include "world/Calendar.h"
#include "world/UserCoach.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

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

    std::unique_ptr<CHeadlessGame> m_headless;
    CCalendar m_calendar;
    std::filesystem::path m_savedCwd;
};

} // namespace officetest
