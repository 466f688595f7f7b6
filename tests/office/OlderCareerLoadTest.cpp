// A career saved by an earlier version, loaded from the main menu as the
// player loads it: the box that says what changed comes up on his home
// page, and the career plays this version's tours from its next season.
#include "screens/office/OfficeScreens.h"
#include "shell/frontend/MessageBox.h"
#include "shell/gui/Button.h"
#include "shell/gui/Window.h"
#include "world/Calendar.h"
#include "world/International.h"

#include "tests/common/FrontEndRunKit.h"
#include "tests/common/ScreenshotPng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace oldercareerloadtest {

namespace {

using namespace frontendrun;
namespace fs = std::filesystem;

// Plays one career through two runs in a single process. The first run starts a career, strips its
// twenty-over matches and saves it; the second loads that save through the menu, reads and closes
// the box, then checks the tours against the season noted in the first.
class OlderCareerLoadTest : public CFrontEndRunKit {
protected:
    OlderCareerLoadTest() { ms_docsPrefix = "kb_older_"; }
};

// A tour with no actions gives false. Also serves as the predicate of the last check.
bool HasTwentyOver(const CTour& tour)
{
    return std::any_of(tour.mv_actions.begin(), tour.mv_actions.end(),
                       [](const CTourAction& a) { return a.mi_type == TOURACTION_TWENTY_OVER; });
}

TEST_F(OlderCareerLoadTest, TheLoadedCareerSaysWhatChangedOnTheHomePage)
{
    AddScreenRegistrar(RegisterOfficeScreens);
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    // The career as the earlier version made it: no twenty-over matches.
    for (CTour& tour : g_Tours)
        std::erase_if(tour.mv_actions, [](const CTourAction& a) { return a.mi_type == TOURACTION_TWENTY_OVER; });
    // Kept in a local so that it outlasts the restart: it is the last season that must stay
    // without twenty-overs. Were it 365, tours of 365 and earlier are held to that, those of 366
    // on are not.
    const int32_t season = m_calendar.m_date.mi_seasonId;
    std::string saveName;
    ASSERT_NO_FATAL_FAILURE(saveName = ExitAndSave());

    // The reset comes between the runs so that the tours checked below come from the save and not
    // from memory.
    EndRun();
    ResetProcessState();
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(Click(g_menuWidgets.m_loadGame, "Load Game"));
    ASSERT_NO_FATAL_FAILURE(
        ClickChild(g_menuWidgets.m_loadWindow, g_menuWidgets.m_windowLoad, "the window's Load Game"));
    Tick();
    ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    ASSERT_TRUE(MessageBoxVisible());
    EXPECT_EQ(std::string(g_messageBoxText),
              "Saved by an earlier version: the clubs get this version's larger handout for the months past, and "
              "budgets that follow their balances. Twenty-over internationals come from next season.");
    // Drawn while the box is still up, since the picture is taken from the canvas.
    Game().Render();
    const fs::path folder = KB_SCREENSHOT_DIR;
    fs::create_directories(folder);
    const std::string path = (folder / "older_career_loaded.png").string();
    EXPECT_TRUE(kb_png::SavePng(m_headless->System().Canvas(), path)) << path;
    std::printf("screenshot: %s\n", path.c_str());
    ASSERT_NO_FATAL_FAILURE(ClickChild(g_messageBox.m_window, g_messageBox.m_ok, "the box's OK"));
    Tick();
    EXPECT_FALSE(MessageBoxVisible());
    for (const CTour& tour : g_Tours) {
        if (tour.mi_seasonId <= season) {
            EXPECT_FALSE(HasTwentyOver(tour)) << "tour " << tour.mi_id;
        }
    }
    // The loop above has ruled out the seasons up to the saved one, so a match found here lies in
    // a later one. Without this line a load that added none would pass.
    EXPECT_TRUE(std::any_of(g_Tours.begin(), g_Tours.end(), HasTwentyOver));
}

} // namespace

} // namespace oldercareerloadtest
