#pragma once
// The player page's tests stand on the office pages' kit: a headless game
// with the squad screens in its table, the generated world loaded, and the
// served coach's calendar. A test picks or makes a player, enters the page
// on him and reads the page's drawing call by call.
#include "tests/common/DrawLogQueries.h"
#include "tests/common/GeneratedWorld.h"
#include "tests/common/ScreenshotPng.h"
#include "tests/office/OfficePageKit.h"
#include "tests/shell/FrameTestKit.h"

#include "screens/squad/PlayerScreen.h"
#include "screens/squad/SquadScreens.h"
#include "shell/Screens.h"
#include "shell/platform/DrawLog.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace squadtest {

class CPlayerPageTest : public officetest::COfficePageTest {
protected:
    void SetUp() override
    {
        LoadGeneratedWorld();
        officetest::COfficePageTest::SetUp();
        RegisterSquadScreens();
        // The page starts on the calendar's first season.
        m_calendar.m_date.mi_seasonId = 364;
    }

    void TearDown() override
    {
        officetest::COfficePageTest::TearDown();
        ClearWorldTables();
    }

    // Enters the page on the player.
    void Enter(int32_t player)
    {
        g_targetPlayerId = player;
        Game().SwitchScreen(PLAYER_SCREEN);
    }

    // The page's own drawing (its callback alone), recorded.
    std::vector<CWidgetDrawCall> DrawPage()
    {
        std::vector<CWidgetDrawCall> log;
        g_widgetDrawLog = &log;
        PlayerScreen_Draw();
        g_widgetDrawLog = nullptr;
        return log;
    }
};

// The text drawn at (x, y) in the log, "<none>" when nothing is.
inline std::string TextAt(const std::vector<CWidgetDrawCall>& log, int x, int y)
{
    return drawlog::TextStringAt(log, x, y);
}

} // namespace squadtest
