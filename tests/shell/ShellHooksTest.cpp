// The career's screen calls as the program wires them: each call lands on the
// game object, the message boxes or the shell controls, and none of them
// reaches the career's stand-in once the hooks are installed.
#include "career/ShellHooks.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/ShellWiring.h"
#include "shell/gui/Button.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace shellhookstest {

namespace {

// Installs the hooks for one test and gives the stand-in back afterwards.
class ShellHooksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resetting first means a hook that InstallShellHooks does not fill stays empty, and
        // EveryHookIsFilled can then name it.
        ResetShellHooks();
        InstallShellHooks();
        // Cleared after the install, so a test starts with no home page attached and sets its own
        // function if it wants to count calls.
        g_rebuildHomeLinks = nullptr;
        // The global points into the fixture object itself, so it is valid only while this test
        // runs; TearDown nulls it before the member is destroyed.
        g_pCalendar = &m_calendar;
        g_progressOverlayOn = 0;
        g_TodaysFixtures.clear();
    }
    void TearDown() override
    {
        ResetShellHooks();
        // EachCareerCallActsOnTheGame stores a lambda here that captures a local by reference.
        // That local is gone by now, so the function must not outlive the test.
        g_rebuildHomeLinks = nullptr;
        g_pCalendar = nullptr;
        g_progressOverlayOn = 0;
        // Ending the text at its first character is enough to make it an empty C string.
        g_progressText[0] = 0;
        g_TodaysFixtures.clear();
        // A message may be left queued on purpose, as "Kept" is in the last test, which also
        // expects a queue of exactly one; leftovers would upset such counts.
        g_messageQueue.clear();
    }
    // The stand-in answers only while a hook is empty: it must stay as new.
    static void ExpectStandInUntouched()
    {
        const CShellStandIn& s = ShellStandIn();
        EXPECT_EQ(s.mi_currentScreen, 0);
        EXPECT_EQ(s.mi_frames, 0);
        EXPECT_TRUE(s.mv_messages.empty());
        EXPECT_TRUE(s.mv_debugLines.empty());
        EXPECT_TRUE(s.mv_back.empty());
        EXPECT_EQ(s.mb_skipHistory, 0);
        EXPECT_EQ(s.mb_dayChanged, 0);
    }

    CCalendar m_calendar;
};

TEST_F(ShellHooksTest, EveryHookIsFilled)
{
    const CShellHooks& h = ShellHooks();
    // The name travels with the flag so that a failure prints which hook is empty.
    const struct {
        const char* name;
        bool filled;
    } hooks[] = {
        {"squadControlNoTeam", bool(h.squadControlNoTeam)},
        {"rebuildHomeLinks", bool(h.rebuildHomeLinks)},
        {"switchScreen", bool(h.switchScreen)},
        {"currentScreen", bool(h.currentScreen)},
        {"render", bool(h.render)},
        {"queueMessageBox", bool(h.queueMessageBox)},
        {"setSkipHistory", bool(h.setSkipHistory)},
        {"setDayChanged", bool(h.setDayChanged)},
        {"dropFromHistories", bool(h.dropFromHistories)},
        {"refreshTodaysFixtures", bool(h.refreshTodaysFixtures)},
        {"refreshTodaysScoreboard", bool(h.refreshTodaysScoreboard)},
        {"showTeamPage", bool(h.showTeamPage)},
        {"showCountryPage", bool(h.showCountryPage)},
        {"startAutoSim", bool(h.startAutoSim)},
        {"debugLog", bool(h.debugLog)},
    };
    for (const auto& hook : hooks)
        EXPECT_TRUE(hook.filled) << hook.name;
    // This holds only while CShellHooks consists of std::function members alone, each of the same
    // size whatever its signature. The table has 15 rows, so the struct must be 15 function
    // objects large; a sixteenth member breaks the build until it gets a row.
    static_assert(sizeof(CShellHooks) == sizeof(hooks) / sizeof(hooks[0]) * sizeof(std::function<void()>),
                  "a hook was added: fill it in InstallShellHooks and list it here");
}

TEST_F(ShellHooksTest, EachCareerCallActsOnTheGame)
{
    CHeadlessGame headless;
    ASSERT_TRUE(headless.Ok());
    CGame& game = headless.Game();
    CShellControls& c = g_shellControls;
    // Gives the first case a screen to leave: its switch to TEAM_SCREEN must put MAIN_SCREEN, and
    // nothing else, into Back.
    game.SwitchScreen(MAIN_SCREEN);
    int homeLinkRebuilds = 0;
    g_rebuildHomeLinks = [&] { ++homeLinkRebuilds; };

    // Call and check are kept apart so that the loop can run them in turn under the case's name.
    struct Case {
        const char* name;
        std::function<void()> call;
        std::function<void()> check;
    };
    using Ids = std::vector<int32_t>;
    // The cases share one game and run in order, so each inherits the state the one before left.
    // The second, for instance, expects the Back list built by the first; moving or removing a
    // case can change what later ones see.
    const Case cases[] = {
        {"switch screen, recorded in Back",
         [] { ShellSwitchScreen(TEAM_SCREEN); },
         [&] {
             EXPECT_EQ(game.mi_currentScreen, TEAM_SCREEN);
             EXPECT_EQ(ShellCurrentScreen(), TEAM_SCREEN);
             EXPECT_EQ(game.mv_backStack, Ids{MAIN_SCREEN});
         }},
        {"skip history once: the next switch does not record the screen left",
         [] {
             ShellSetSkipHistory(1);
             ShellSwitchScreen(TODAYS_SCOREBOARD_SCREEN);
         },
         [&] {
             EXPECT_EQ(game.mi_currentScreen, TODAYS_SCOREBOARD_SCREEN);
             // TEAM_SCREEN was left but not recorded; without the skip, Back would be MAIN_SCREEN,
             // TEAM_SCREEN.
             EXPECT_EQ(game.mv_backStack, Ids{MAIN_SCREEN});
             // The flag is used up by that one switch, so later switches record again.
             EXPECT_EQ(game.mb_skipHistoryOnce, 0);
         }},
        {"day changed byte",
         [] { ShellSetDayChanged(1); },
         [&] { EXPECT_EQ(game.mb_dayChanged, 1); }},
        {"drop an id from both histories; the emptied Forward is disabled",
         [&] {
             // The dropped id sits in Back twice, second and last, so removing just one occurrence
             // would fail. What remains keeps its order: MAIN_SCREEN, TEAM_SCREEN.
             game.mv_backStack = {MAIN_SCREEN, TODAYS_SCOREBOARD_SCREEN, TEAM_SCREEN, TODAYS_SCOREBOARD_SCREEN};
             game.mv_forwardStack = {TODAYS_SCOREBOARD_SCREEN};
             // Brings the buttons in line with the lists set by hand, so the disabled Forward seen
             // afterwards comes from the drop.
             game.UpdateHistoryButtons();
             // Starts from hover to show that disabling the button also puts its state back to
             // normal.
             c.m_forward->mi_state = WIDGET_HOVER;
             ShellDropFromHistories(TODAYS_SCOREBOARD_SCREEN);
         },
         [&] {
             EXPECT_EQ(game.mv_backStack, (Ids{MAIN_SCREEN, TEAM_SCREEN}));
             EXPECT_TRUE(game.mv_forwardStack.empty());
             EXPECT_EQ(c.m_back->mb_disabled, 0);
             EXPECT_EQ(c.m_forward->mb_disabled, 1);
             EXPECT_EQ(c.m_forward->mi_state, WIDGET_NORMAL);
         }},
        {"drop the only id of Back disables Back",
         [&] {
             game.mv_backStack = {TODAYS_SCOREBOARD_SCREEN};
             game.UpdateHistoryButtons();
             ShellDropFromHistories(TODAYS_SCOREBOARD_SCREEN);
         },
         [&] {
             EXPECT_TRUE(game.mv_backStack.empty());
             EXPECT_EQ(c.m_back->mb_disabled, 1);
         }},
        {"message box of the OK kind, shown on the next tick",
         [] { ShellQueueMessageBox("Team incomplete.", MESSAGEBOX_OK); },
         [&] {
             // A failed ASSERT leaves only this lambda, which protects the back() calls below; the
             // loop still goes on to the next case.
             ASSERT_FALSE(g_messageQueue.empty());
             EXPECT_STREQ(g_messageQueue.back().ms_text, "Team incomplete.");
             EXPECT_EQ(g_messageQueue.back().mi_kind, MESSAGE_OK);
             headless.RunTicks(1);
             EXPECT_TRUE(MessageBoxVisible());
             EXPECT_STREQ(g_messageBoxText, "Team incomplete.");
             EXPECT_EQ(g_messageBoxKind, MESSAGE_OK);
             // Closes the box so that it is not still open during the following cases.
             CloseMessageBox(ANSWER_OK);
         }},
        {"squad control shows No team, disabled",
         [&] {
             c.m_squad->mi_state = WIDGET_HOVER;
             ShowSquadControlNoTeam();
         },
         [&] {
             EXPECT_STREQ(c.m_squad->ms_caption, "No team");
             // Seven characters, counting the space but not the terminator.
             EXPECT_EQ(c.m_squad->mi_captionLength, 7);
             EXPECT_EQ(c.m_squad->mb_disabled, 1);
             EXPECT_EQ(c.m_squad->mi_state, WIDGET_NORMAL);
         }},
        {"home links go to the home page's seam",
         [] { RebuildHomeLinks(); },
         [&] { EXPECT_EQ(homeLinkRebuilds, 1); }},
        {"today's lists count their rows",
         [] { g_TodaysFixtures.resize(3); },
         [] {
             EXPECT_EQ(TodaysFixturesScreen_Refresh(), 3);
             EXPECT_EQ(TodaysScoreboardScreen_Refresh(), 0);
         }},
        {"the holiday opens the holiday screen",
         [] { AutoSimScreen_Start(AUTOSIM_HOLIDAY); },
         [&] {
             EXPECT_EQ(game.mi_currentScreen, AUTOSIM_SCREEN);
             EXPECT_EQ(m_calendar.mb_holiday, 1);
             EXPECT_EQ(g_autoSimCode, AUTOSIM_HOLIDAY);
         }},
        {"a trace line goes to the game's trace",
         [] { ShellDebugLog("Bootup: hooks"); },
         [] {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The call must come first, since the checks read the state it leaves in the game and the
        // globals.
        k.call();
        k.check();
    }
    ExpectStandInUntouched();
}

TEST_F(ShellHooksTest, ProgressFramesDrawTheBoxThroughTheGame)
{
    CHeadlessGame headless;
    ASSERT_TRUE(headless.Ok());
    CGame& game = headless.Game();
    game.SwitchScreen(MAIN_SCREEN);
    // Only the difference counts, as the game may already have drawn frames by this point.
    const uint64_t frames = game.mi_frames;
    g_progressOverlayOn = 1;
    g_progressPercent = 50.0f;
    ShellRender();
    EXPECT_EQ(game.mi_frames, frames + 1);
    const CCanvas& canvas = headless.System().Canvas();
    EXPECT_EQ(canvas.At(720, 40), 0xFF3169AAu);  // the box's blue body
    // Both bar samples lie on row 56, on either side of x 850: at 50 percent, 849 is filled and
    // 851 is not.
    EXPECT_EQ(canvas.At(849, 56), 0xFFFFFF00u);  // the bar filled to its middle
    EXPECT_EQ(canvas.At(851, 56), 0xFF787878u);  // and empty beyond
    // An inactive game draws nothing, also for the career.
    game.mb_inactive = 1;
    // The overlay is still on, so the unchanged count is due to the inactive flag alone.
    ShellRender();
    EXPECT_EQ(game.mi_frames, frames + 1);
    ExpectStandInUntouched();
}

TEST_F(ShellHooksTest, WithoutAGameObjectTheCallsAreHarmless)
{
    // The test means something only with no game alive, so it stops here if an earlier one left
    // its object behind.
    ASSERT_EQ(g_pGame, nullptr);
    ShellSwitchScreen(TEAM_SCREEN);
    EXPECT_EQ(ShellCurrentScreen(), 0);
    ShellRender();
    ShellSetSkipHistory(1);
    ShellSetDayChanged(1);
    ShellDropFromHistories(TEAM_SCREEN);
    ShowSquadControlNoTeam();
    RebuildHomeLinks();
    TeamScreen_ShowPage();
    CountryScreen_ShowPage();
    AutoSimScreen_Start(AUTOSIM_HOLIDAY);
    ShellDebugLog("no game");
    EXPECT_EQ(m_calendar.mb_holiday, 1); // the career's own part still runs
    // The message waits in the queue for a game to show it.
    ShellQueueMessageBox("Kept", MESSAGEBOX_OK);
    // Stops before the index below if the queue is empty.
    ASSERT_EQ(g_messageQueue.size(), 1u);
    EXPECT_STREQ(g_messageQueue[0].ms_text, "Kept");
    ExpectStandInUntouched();
}

} // namespace

} // namespace shellhookstest
