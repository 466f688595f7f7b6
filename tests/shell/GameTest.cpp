// The game object's screen table, screen switching and Back/Forward history.
#include "shell/Game.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"

#include "FrameTestKit.h"

#include <gtest/gtest.h>

#include <set>
#include <cstdint>
#include <string>
#include <vector>

namespace gametest {

namespace {

// The screen step that does nothing (a table entry's callbacks until the
// screen sets its own), picked from DebugLog's overloads.
void (*const DoesNothing)() = DebugLog;

std::vector<std::string> g_calls;

void RecordEnter() { g_calls.push_back("enter " + std::to_string(g_pGame->mi_currentScreen)); }
void RecordLeave() { g_calls.push_back("leave " + std::to_string(g_pGame->mi_currentScreen)); }

class GameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_headless.Ok());
        m_game = &m_headless.Game();
        // The menu's id serves here as a plain stand-in page.
        frametest::UsePlainMenuPage(*m_game);
        g_calls.clear();
    }
    // Puts the screen in the table with enter and leave recorded (keeping
    // whatever it does with the history flag).
    void Record(int32_t id)
    {
        CScreenDesc desc = *m_game->FindScreen(id);
        desc.m_leave = RecordLeave;
        if (desc.m_enter == DoesNothing)
            desc.m_enter = RecordEnter;
        m_game->SetScreen(desc);
    }
    using Ids = std::vector<int32_t>;

    CHeadlessGame m_headless;
    CGame* m_game = nullptr;
};

TEST_F(GameTest, TableHoldsTheTwentyNineScreensOnce)
{
    ASSERT_EQ(m_game->mv_screens.size(), 29u);
    std::set<int32_t> ids;
    for (const CScreenDesc& d : m_game->mv_screens) {
        ids.insert(d.mi_id);
        EXPECT_NE(ScreenName(d.mi_id), nullptr);
        EXPECT_NE(d.m_draw, DoesNothing) << d.mi_id; // every screen shows at least its name
    }
    EXPECT_EQ(ids.size(), 29u);
    EXPECT_EQ(m_game->FindScreen(LOADING_SCREEN)->mi_kind, SCREEN_FULL);
    EXPECT_EQ(m_game->FindScreen(MENU_SCREEN)->mi_kind, SCREEN_FRAMED);
    EXPECT_EQ(m_game->FindScreen(EXIT_SCREEN)->mi_kind, SCREEN_FULL);
    EXPECT_EQ(m_game->FindScreen(107), nullptr);
}

// An id of the table that no library filled is named when the table is
// made: on stderr in a release build, a stop in a debug build. Switching to
// it afterwards keeps the screen that is up.
TEST_F(GameTest, AnIdWithoutAScreenIsNamedWhenTheTableIsMade)
{
    EXPECT_EQ(m_game->ReportMissingScreens(), 0);
    std::erase_if(m_game->mv_screens, [](const CScreenDesc& d) {
        return d.mi_id == TOP_RATED_SCREEN || d.mi_id == NETWORK_SCREEN;
    });
    EXPECT_EQ(ScreensMissing(m_game->mv_screens), (std::vector<int32_t>{TOP_RATED_SCREEN, NETWORK_SCREEN}));
#ifdef NDEBUG
    testing::internal::CaptureStderr();
    EXPECT_EQ(m_game->ReportMissingScreens(), 2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Screen 109 (TOP_RATED_SCREEN) has no screen"), std::string::npos) << said;
    EXPECT_NE(said.find("Screen 140 (NETWORK_SCREEN) has no screen"), std::string::npos) << said;
#else
    EXPECT_DEATH(m_game->ReportMissingScreens(), "Screen 109 \\(TOP_RATED_SCREEN\\) has no screen");
#endif
    m_game->SwitchScreen(MAIN_SCREEN);
    m_game->SwitchScreen(TOP_RATED_SCREEN);
    EXPECT_EQ(m_game->mi_currentScreen, MAIN_SCREEN);
    EXPECT_EQ(m_game->mi_currentKind, SCREEN_FRAMED);
}

TEST_F(GameTest, SwitchRunsLeaveThenEnterAndInstallsTheScreen)
{
    Record(MENU_SCREEN);
    Record(MAIN_SCREEN);
    // The first switch of the program records nothing.
    m_game->SwitchScreen(MENU_SCREEN);
    EXPECT_TRUE(m_game->mv_backStack.empty());
    m_game->SwitchScreen(MAIN_SCREEN);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"enter 103", "leave 103", "enter 105"}));
    EXPECT_EQ(m_game->mi_currentKind, SCREEN_FRAMED);
    EXPECT_EQ(m_game->mv_backStack, Ids{MENU_SCREEN});
    EXPECT_EQ(m_headless.System().m_leave, RecordLeave);

    // Its own id again: nothing recorded, Leave and Enter run again.
    g_calls.clear();
    m_game->SwitchScreen(MAIN_SCREEN);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"leave 105", "enter 105"}));
    EXPECT_EQ(m_game->mv_backStack, Ids{MENU_SCREEN});

    // An id that is no screen keeps the current one, which leaves and
    // enters again; the history step still runs.
    g_calls.clear();
    m_game->SwitchScreen(107);
    EXPECT_EQ(m_game->mi_currentScreen, MAIN_SCREEN);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"leave 105", "enter 105"}));
    EXPECT_EQ(m_game->mv_backStack, (Ids{MENU_SCREEN, MAIN_SCREEN}));
}

TEST_F(GameTest, BackStackKeepsTheFiveMostRecent)
{
    const Ids visits = {MENU_SCREEN, MAIN_SCREEN, TEAM_SCREEN, PLAYER_SCREEN, STAFF_SCREEN, RECORDS_SCREEN, COMPETITION_SCREEN};
    for (int32_t id : visits)
        m_game->SwitchScreen(id);
    EXPECT_EQ(m_game->mv_backStack, (Ids{MAIN_SCREEN, TEAM_SCREEN, PLAYER_SCREEN, STAFF_SCREEN, RECORDS_SCREEN}));
}

TEST_F(GameTest, SwitchHistoryRules)
{
    // Skip-once: the screen left is not recorded, and the flag clears.
    m_game->SwitchScreen(MENU_SCREEN);
    m_game->mb_skipHistoryOnce = 1;
    m_game->SwitchScreen(MAIN_SCREEN);
    EXPECT_TRUE(m_game->mv_backStack.empty());
    EXPECT_EQ(m_game->mb_skipHistoryOnce, 0);

    // Leaving AUTOSIM_SCREEN (or a scorecard, toss or contract) empties it.
    m_game->SwitchScreen(TEAM_SCREEN);
    m_game->SwitchScreen(AUTOSIM_SCREEN);
    EXPECT_EQ(m_game->mv_backStack, (Ids{MAIN_SCREEN, TEAM_SCREEN}));
    m_game->SwitchScreen(MAIN_SCREEN);
    EXPECT_TRUE(m_game->mv_backStack.empty());

    // Screens that keep out of the history clear keep-in-history on Enter,
    // so whatever follows them records nothing.
    m_game->SwitchScreen(TEAM_SCREEN);
    m_game->SwitchScreen(MATCH_SCREEN);
    EXPECT_EQ(m_game->mb_keepInHistory, 0);
    m_game->SwitchScreen(MAIN_SCREEN);
    EXPECT_EQ(m_game->mv_backStack, (Ids{MAIN_SCREEN, TEAM_SCREEN}));

    // The contract offer returns to the page it was opened from with that
    // page's history: Back there leads where it led before. Leaving it for
    // any other screen keeps the page to come back to.
    const Ids before = {MAIN_SCREEN, TEAM_SCREEN, MAIN_SCREEN};
    struct Leaving {
        const char* what;
        bool back;    // by Back, else by a switch
        int32_t to;   // the screen switched to
        Ids expected; // the back stack afterwards
    } ways[] = {
        {"Cancel: a switch to the page", false, PLAYER_SCREEN, before},
        {"Back", true, PLAYER_SCREEN, before},
        {"a switch elsewhere", false, MAIN_SCREEN, {MAIN_SCREEN, TEAM_SCREEN, MAIN_SCREEN, PLAYER_SCREEN}},
    };
    for (const Leaving& w : ways) {
        SCOPED_TRACE(w.what);
        m_game->mv_backStack = {MAIN_SCREEN, TEAM_SCREEN};
        m_game->SwitchScreen(MAIN_SCREEN);
        m_game->SwitchScreen(PLAYER_SCREEN);
        ASSERT_EQ(m_game->mv_backStack, before);
        m_game->SwitchScreen(CONTRACT_SCREEN);
        m_game->mb_keepInHistory = 0; // as the offer's Enter leaves it
        ASSERT_EQ(m_game->mv_backStack.back(), PLAYER_SCREEN);
        if (w.back)
            m_game->NavigateHistory(HISTORY_BACK);
        else
            m_game->SwitchScreen(w.to);
        EXPECT_EQ(m_game->mi_currentScreen, w.to);
        EXPECT_EQ(m_game->mv_backStack, w.expected);
        EXPECT_TRUE(m_game->mv_forwardStack.empty()); // the contract screen is never put on it
        m_game->NavigateHistory(HISTORY_BACK);
        EXPECT_EQ(m_game->mi_currentScreen, w.expected.back()) << "Back still leads somewhere";
        m_game->mv_forwardStack.clear();
    }
}

TEST_F(GameTest, BackAndForward)
{
    for (int32_t id : {MENU_SCREEN, MAIN_SCREEN, TEAM_SCREEN, PLAYER_SCREEN})
        m_game->SwitchScreen(id);
    m_game->NavigateHistory(HISTORY_BACK);
    EXPECT_EQ(m_game->mi_currentScreen, TEAM_SCREEN);
    EXPECT_EQ(m_game->mv_backStack, (Ids{MENU_SCREEN, MAIN_SCREEN}));
    EXPECT_EQ(m_game->mv_forwardStack, Ids{PLAYER_SCREEN});
    m_game->NavigateHistory(HISTORY_BACK);
    EXPECT_EQ(m_game->mv_forwardStack, (Ids{PLAYER_SCREEN, TEAM_SCREEN}));
    m_game->NavigateHistory(HISTORY_FORWARD);
    EXPECT_EQ(m_game->mi_currentScreen, TEAM_SCREEN);
    EXPECT_EQ(m_game->mv_backStack, (Ids{MENU_SCREEN, MAIN_SCREEN}));
    EXPECT_EQ(m_game->mv_forwardStack, Ids{PLAYER_SCREEN});

    // Other directions, and empty stacks, do nothing.
    m_game->NavigateHistory(12);
    EXPECT_EQ(m_game->mi_currentScreen, TEAM_SCREEN);
    m_game->NavigateHistory(HISTORY_FORWARD);
    m_game->NavigateHistory(HISTORY_FORWARD);
    EXPECT_EQ(m_game->mi_currentScreen, PLAYER_SCREEN);
    EXPECT_TRUE(m_game->mv_forwardStack.empty());
}

TEST_F(GameTest, BackFromTodaysFixturesForwardsToTheMainScreen)
{
    for (int32_t id : {MENU_SCREEN, MAIN_SCREEN, TODAYS_FIXTURES_SCREEN})
        m_game->SwitchScreen(id);
    m_game->NavigateHistory(HISTORY_BACK);
    EXPECT_EQ(m_game->mv_forwardStack, Ids{MAIN_SCREEN});
    // Back again from MAIN_SCREEN: already newest on the forward stack, so it
    // is not pushed twice.
    m_game->NavigateHistory(HISTORY_BACK);
    EXPECT_EQ(m_game->mi_currentScreen, MENU_SCREEN);
    EXPECT_EQ(m_game->mv_forwardStack, Ids{MAIN_SCREEN});
    m_game->NavigateHistory(HISTORY_FORWARD);
    EXPECT_EQ(m_game->mi_currentScreen, MAIN_SCREEN);
}

TEST_F(GameTest, ForwardStackDropsItsOldestBeyondSix)
{
    const Ids visits = {MENU_SCREEN, MAIN_SCREEN, TEAM_SCREEN, PLAYER_SCREEN, STAFF_SCREEN, RECORDS_SCREEN};
    for (int32_t id : visits)
        m_game->SwitchScreen(id);
    // Six forward ids, then one more Back: the oldest goes before the push.
    m_game->mv_forwardStack = {201, 140, 131, 130, 128, 127};
    m_game->NavigateHistory(HISTORY_BACK);
    EXPECT_EQ(m_game->mv_forwardStack, (Ids{140, 131, 130, 128, 127, RECORDS_SCREEN}));
}

} // namespace

namespace {

TEST(GameResources, SkinNameStaysInsideTheSkinFolder)
{
    for (const char* name : {"", "x", "..", "../../etc", "a/b", "a\\b"}) {
        CHeadlessGame headless;
        ASSERT_TRUE(headless.Ok());
        CGame& game = headless.Game();
        game.ReleaseGraphics();
        std::snprintf(game.ms_skinName, sizeof game.ms_skinName, "%s", name);
        game.LoadGraphics();
        EXPECT_STREQ(game.ms_skinName, "std") << name;
    }
    // A plain name is a skin folder; without such a folder the standard
    // skin is used and named (a plain name that loads is kept: see the
    // resources tests).
    CHeadlessGame headless;
    CGame& game = headless.Game();
    game.ReleaseGraphics();
    std::snprintf(game.ms_skinName, sizeof game.ms_skinName, "blue");
    game.LoadGraphics();
    EXPECT_STREQ(game.ms_skinName, "std");
    EXPECT_TRUE(game.m_skin.Image(SKIN_GENERAL_MIDDLE)->IsLoaded());
}

} // namespace

} // namespace gametest
