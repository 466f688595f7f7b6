// Continue over the generated world: the shell step drives the career's day
// advance until the next morning, and the home page shows the new date.
#include "tests/common/GeneratedWorld.h"

#include "career/CareerProblems.h"
#include "career/CareerStartup.h"
#include "career/DayAdvance.h"
#include "career/ShellHooks.h"
#include "engine/EngineStartup.h"
#include "engine/Match.h"
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/ShellWiring.h"
#include "shell/gui/Button.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/UserCoach.h"

#include "FrameTestKit.h"
#include "tests/common/ScreenshotPng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace shellstepworldtest {

namespace {

constexpr int32_t USER_CLUB = 1101;
// Used on both sides of the link between club and coach, so the two always agree.
constexpr int32_t USER_STAFF_ID = 9001;

// A stand-in for the home page (no screen library here): its place in
// the shell frame, with the date the day advance reached.
void DrawHomePlaceholder()
{
    frametest::DrawPlaceholderPage("Home", "The home page's place in the shell frame after Continue");
}

class ShellStepWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_headless.Ok());
        InstallEngineStartup();
        InstallCareerStartup();
        InstallShellHooks();
        ClearCareerProblems();
        g_pCalendar = &m_calendar;
        LoadGeneratedWorld();
        SetupNewCareerWorld();
        m_calendar.mi_mode = GAMEMODE_CAREER;

        // The user coaches the club.
        CTeam* club = FindTeam(USER_CLUB);
        // The club is looked up in the generated world and written to below, so a world without it
        // must stop the setup here.
        ASSERT_NE(club, nullptr);
        CStaff coach;
        coach.mi_id = USER_STAFF_ID;
        coach.mb_humanControlled = 1;
        coach.mi_birthDay = coach.mi_birthMonth = 1;
        coach.mi_birthYear = 1965;
        coach.mi_teamId = USER_CLUB;
        coach.mi_clubJob = 1;
        club->mb_humanManaged = 1;
        club->mi_coachId = USER_STAFF_ID;
        // The record is copied twice, into the staff table and into the user coach, so every field
        // has to be filled in before this line.
        g_Staff.push_back(coach);
        CUserCoach user;
        user.m_coach = coach;
        g_UserCoaches.push_back(user);
        m_calendar.mi_userTeamId = USER_CLUB;
        m_calendar.mi_userCoachIndex = 0;

        // Works on a copy of the home page's entry and swaps only its drawing function; SetScreen
        // then puts it back with everything else as it was.
        CScreenDesc home = *Game().FindScreen(MAIN_SCREEN);
        home.m_draw = DrawHomePlaceholder;
        Game().SetScreen(home);
        Game().SwitchScreen(MAIN_SCREEN);
        frametest::MouseTick(m_headless, 600, 10, false);
    }
    void TearDown() override
    {
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        // The finished matches are gone by now, and this pointer may have referred to one of them.
        g_scorecardMatch = nullptr;
        g_UserCoaches.clear();
        ClearWorldTables();
        ResetShellHooks();
        ClearCareerProblems();
        g_pCalendar = nullptr;
    }
    CGame& Game() { return m_headless.Game(); }

    CHeadlessGame m_headless;
    CCalendar m_calendar;
};

TEST_F(ShellStepWorldTest, ContinueAdvancesTheCareerToTheNextDay)
{
    const CDate start = m_calendar.m_date;
    const CButton& button = *g_shellControls.m_continue;
    int clicks = 0;
    // One click need not finish the day, as the day advance may stop at pages on the way. The
    // limit of 40 turns an endless day into a failure instead of a hang.
    while (clicks < 40 && m_calendar.m_date.mi_day == start.mi_day) {
        // Whatever page the day advance opened, Continue stays on it.
        if (!button.mb_visible || button.mb_disabled)
            break;
        frametest::Click(m_headless, button.mi_x + button.mi_width / 2, button.mi_y + button.mi_height / 2);
        ++clicks;
    }
    EXPECT_GE(clicks, 1);
    EXPECT_LT(clicks, 40) << "the day never ended";
    // Day plus one with the same month and year holds only while the world's start date isn't the
    // last day of a month.
    EXPECT_EQ(m_calendar.m_date.mi_day, start.mi_day + 1);
    EXPECT_EQ(m_calendar.m_date.mi_month, start.mi_month);
    EXPECT_EQ(m_calendar.m_date.mi_year, start.mi_year);
    EXPECT_EQ(m_calendar.mb_holiday, 0);

    // The last click may have left another page open, so the home page is chosen before the
    // picture is drawn.
    Game().SwitchScreen(MAIN_SCREEN);
    Game().Render();
    const std::filesystem::path folder = std::filesystem::path(KB_GAME_DIR_PATH).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    // The picture is for looking at and isn't compared with anything; the test checks only that it
    // could be written.
    EXPECT_TRUE(kb_png::SavePng(m_headless.System().Canvas(), (folder / "home_after_continue.png").string()));
}

} // namespace

} // namespace shellstepworldtest
