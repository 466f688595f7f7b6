#pragma once
// The staff page's and the job market's test world: the generated world
// with the coaches of StaffWorld.h (the served user coach in charge of a
// club and a national side, a second user coach without a job, a computer
// coach with twelve jobs and three trophies), on a day of the October
// season. A test opens either page, reads a frame's draw calls, clicks and
// takes pictures. The pages' program-wide state starts as at the program's
// start in every test.
#include "career/ShellHooks.h"
#include "screens/office/HomePanels.h"
#include "screens/office/JobMarketScreen.h"
#include "screens/office/StaffScreen.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/MessageBox.h"
#include "shell/gui/Widget.h"
#include "tests/common/DrawLogQueries.h"
#include "tests/common/GeneratedWorld.h"
#include "tests/office/OfficePageKit.h"
#include "tests/office/StaffWorld.h"
#include "tests/shell/FrameTestKit.h"
#include "world/Calendar.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace staffpage {

using Frame = std::vector<CWidgetDrawCall>;

class CStaffPageTest : public officetest::COfficePageTest {
protected:
    void SetUp() override
    {
        // The world first: loading it clears the user coaches the page kit
        // then sets up.
        LoadGeneratedWorld();
        ResetPageState();
        ASSERT_NO_FATAL_FAILURE(COfficePageTest::SetUp());
        SetDate(11, 10, 2007, 10);
        m_calendar.m_date.mi_seasonId = 365;
        m_world = staffworld::MakeStaffWorld(m_calendar);
        ASSERT_NE(FindStaff(m_world.mi_employedId), nullptr);
        ASSERT_NE(FindStaff(m_world.mi_unemployedId), nullptr);
        ASSERT_NE(FindStaff(m_world.mi_veteranId), nullptr);
        g_messageQueue.clear();
    }

    void TearDown() override
    {
        COfficePageTest::TearDown();
        g_messageQueue.clear();
        ResetPageState();
        ClearWorldTables();
    }

    // What outlives a visit, as the program starts it.
    static void ResetPageState()
    {
        g_staffPage = STAFFPAGE_PROFILE;
        g_jobMarketPage = JOBPAGE_JOBS;
        g_jobMarketList.clear();
        g_targetStaffId = 0;
        g_teamPageId = g_countryPageId = 0;
        g_teamPageCode = g_countryPageCode = 0;
    }

    // A coach's page opened, and one tick run on it.
    void OpenStaff(int32_t staffId)
    {
        g_targetStaffId = staffId;
        Game().SwitchScreen(STAFF_SCREEN);
        frametest::Tick(*m_headless);
    }
    void OpenJobMarket()
    {
        Game().SwitchScreen(JOB_MARKET_SCREEN);
        frametest::Tick(*m_headless);
    }

    Frame Record() { return frametest::RecordFrame(Game()); }
    static std::string TextAt(const Frame& f, int x, int y) { return drawlog::TextStringAt(f, x, y); }

    // The mouse wheel turned by notches (negative: towards the user).
    void Wheel(int notches) { frametest::WheelTick(*m_headless, notches); }

    static CStaff& Staff(int32_t id) { return *FindStaff(id); }
    static CUserCoach& User(size_t index) { return g_UserCoaches[index]; }

    staffworld::CStaffWorld m_world;
};

} // namespace staffpage
