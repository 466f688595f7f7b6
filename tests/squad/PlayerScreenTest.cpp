// The player page's frame: what Enter builds, the tabs, the club and
// nationality links, the picture and the details page.
#include "tests/squad/PlayerPageKit.h"

#include "shell/Game.h"

#include <gtest/gtest.h>

namespace playerscreentest {

using squadtest::CPlayerPageTest;

// A target that names no player (the empty record 0 it holds at the
// program's start, or an index past the table) never shows the page: the
// home page comes instead, and Back does not lead to the empty page.
TEST_F(CPlayerPageTest, ATargetNamingNoPlayerOpensTheHomePage)
{
    for (const int32_t target : {0, -3, static_cast<int32_t>(g_Players.size())}) {
        SCOPED_TRACE(target);
        Game().SwitchScreen(MENU_SCREEN);
        Game().mv_backStack.clear();
        Enter(target);
        EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
        EXPECT_EQ(g_playerTitleBar, nullptr);
        EXPECT_EQ(Game().mv_backStack, std::vector<int32_t>{MENU_SCREEN});
    }
}

} // namespace playerscreentest
