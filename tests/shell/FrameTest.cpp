// The shell's part of a frame (frame panel, pointer, busy dimming, progress
// box) and the navigation controls of the shell frame.
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/Window.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"

#include "FrameTestKit.h"
#include "world/Calendar.h"

#include <gtest/gtest.h>

#include <vector>

namespace frametest {

namespace {

// Each test runs once per parameter: true for a window, false for full screen. The headless game
// is built with it, so a test can ask GetParam what to expect. TearDown clears the calendar
// pointer before m_calendar is destroyed, and the progress box, whose state is global.
class FrameTest : public ::testing::TestWithParam<bool> {
protected:
    FrameTest() : m_headless(GetParam()) {}
    void SetUp() override
    {
        ASSERT_TRUE(m_headless.Ok());
        g_pCalendar = &m_calendar;
        // The plain menu page is chosen before the switch that shows the menu.
        frametest::UsePlainMenuPage(Game());
        Game().SwitchScreen(MENU_SCREEN);
    }
    void TearDown() override
    {
        g_pCalendar = nullptr;
        frametest::ClearProgressBox();
    }
    CGame& Game() { return m_headless.Game(); }
    const CCanvas& Canvas() { return m_headless.System().Canvas(); }
    void Tick(int x, int y, bool down) { frametest::MouseTick(m_headless, x, y, down); }
    void Click(int x, int y) { frametest::Click(m_headless, x, y); }
    // The surface's pixels in a square around a point.
    std::vector<uint32_t> Patch(int x, int y, int size = 12)
    {
        // Copies the pixels out row by row, 144 of them at the default size. The copy survives the
        // next render, which a reference to the canvas would not, so frames can be compared.
        std::vector<uint32_t> out;
        for (int j = y; j < y + size; ++j)
            for (int i = x; i < x + size; ++i)
                out.push_back(Canvas().At(i, j));
        return out;
    }

    CHeadlessGame m_headless;
    CCalendar m_calendar;
};

using NavigationTest = FrameTest;

// The bar runs from x = 750 to 949, two pixels a percent. The fraction is dropped before doubling:
// 37.9 gives 37, so 74 pixels, ending at 823. Zero still shows one pixel, and values outside 0 to
// 100 are held to the ends.
TEST_P(FrameTest, ProgressBarFillsTwoPixelsAPercentFromOnePixelAtZero)
{
    g_progressOverlayOn = 1;
    struct Case {
        float percent;
        int lastYellow; // x of the last yellow column
    } cases[] = {{0.0f, 750}, {37.9f, 823}, {50.0f, 849}, {100.0f, 949}, {-5.0f, 750}, {250.0f, 949}};
    for (const Case& c : cases) {
        g_progressPercent = c.percent;
        Game().Render();
        EXPECT_EQ(Canvas().At(c.lastYellow, 55), 0xFFFFFF00u) << c.percent;
        uint32_t after = Canvas().At(c.lastYellow + 1, 55);
        // Past the yellow comes the grey of the unfilled part, or the box's own blue when the bar
        // is full.
        EXPECT_EQ(after, c.lastYellow < 949 ? 0xFF787878u : 0xFF3169AAu) << c.percent;
        EXPECT_EQ(Canvas().At(749, 55), 0xFF3169AAu);
    }
    // The box's border is seen at two opposite corners; two pixels further in the body colour has
    // begun.
    EXPECT_EQ(Canvas().At(706, 23), 0xFF9B9B9Bu);
    EXPECT_EQ(Canvas().At(993, 101), 0xFF9B9B9Bu);
    EXPECT_EQ(Canvas().At(708, 25), 0xFF3169AAu);
}

TEST_P(FrameTest, BusyDimsTheWholeSurfaceButNotTheProgressBox)
{
    Game().SwitchScreen(CUSTOM_GAME_SCREEN); // full screen: no frame panel
    Game().Render();
    uint32_t bright = Canvas().At(300, 600);
    // The points compared later must have one colour to begin with. Otherwise a difference after
    // dimming would say nothing about whether the dimming reached the edges.
    ASSERT_EQ(Canvas().At(1023, 767), bright);
    ASSERT_EQ(Canvas().At(0, 0), bright);

    Game().mb_busy = 1;
    g_progressOverlayOn = 1;
    g_progressPercent = 50.0f;
    Game().Render();
    uint32_t dim = Canvas().At(300, 600);
    EXPECT_NE(dim, bright);
    // All four corners and two edge points, so a dimmed area that is one pixel short on the right
    // or at the bottom is noticed.
    for (auto [x, y] : {std::pair{0, 0}, {1023, 0}, {0, 767}, {1023, 767}, {512, 767}, {1023, 384}})
        EXPECT_EQ(Canvas().At(x, y), dim) << x << "," << y;
    // The box is drawn after the dimming, in its own colours.
    EXPECT_EQ(Canvas().At(720, 40), 0xFF3169AAu);
    // At 50 percent the yellow reaches x = 849, so 800 lies inside it.
    EXPECT_EQ(Canvas().At(800, 55), 0xFFFFFF00u);
}

TEST_P(FrameTest, PointerIsDrawnInFullScreenOnly)
{
    Game().SwitchScreen(CUSTOM_GAME_SCREEN);
    // The pointer is moved by a real motion event, then handled and ticked, so that it stands at
    // the corner of the patch compared below.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 300;
    e.motion.y = 600;
    InjectEvent(e);
    m_headless.HandleEvents();
    Game().Tick();
    for (bool busy : {false, true}) {
        Game().mb_busy = busy;
        // The same frame is drawn without and with the pointer, so any difference in the patch is
        // the pointer. In a window the two must be equal; in full screen they must differ, dimmed
        // or not.
        g_pSystem->mb_drawPointer = 0;
        Game().Render();
        std::vector<uint32_t> without = Patch(300, 600);
        g_pSystem->mb_drawPointer = 1;
        Game().Render();
        bool windowed = GetParam();
        EXPECT_EQ(Patch(300, 600) == without, windowed) << "busy " << busy;
    }
}

TEST_P(FrameTest, InactiveGameDrawsNothing)
{
    Game().Render();
    // The count is taken after one active render, so a render that does nothing leaves it
    // unchanged.
    uint64_t frames = Game().mi_frames;
    Game().mb_inactive = 1;
    Game().Render();
    EXPECT_EQ(Game().mi_frames, frames);
}

TEST_P(FrameTest, FramedScreensShowTheNavigationControls)
{
    Game().Render();
    std::vector<uint32_t> framed = Patch(20, 92); // on the News button
    Game().SwitchScreen(CUSTOM_GAME_SCREEN);
    Game().Render();
    EXPECT_NE(Patch(20, 92), framed);
    // Hidden controls must stay hidden when a framed screen is entered again. Showing them then
    // has to bring back exactly the same pixels.
    HideShellControls();
    Game().SwitchScreen(MENU_SCREEN);
    Game().Render();
    EXPECT_NE(Patch(20, 92), framed);
    ShowShellControls();
    Game().Render();
    EXPECT_EQ(Patch(20, 92), framed);
}

INSTANTIATE_TEST_SUITE_P(Display, FrameTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Window" : "FullScreen"; });

TEST(ShellControls, HideAndShowFollowTheTable)
{
    CHeadlessGame headless;
    ASSERT_TRUE(headless.Ok());
    CShellControls& c = g_shellControls;
    // True when all buttons but Continue have the expected visibility. Continue is left out
    // because one of the calls treats it differently.
    auto navigationVisible = [&](uint8_t expected) {
        for (int i = 0; i < CShellControls::BUTTON_COUNT; ++i)
            if (c.Buttons(i) != c.m_continue.get() && c.Buttons(i)->mb_visible != expected)
                return false;
        return true;
    };
    // Both ways of hiding also close the options window. Showing does not open it: it stays as it
    // was, which is why the last two rows differ only in the window's earlier state.
    struct Case {
        void (*call)();
        uint8_t windowBefore;
        uint8_t navigation, continueButton, window;
    } cases[] = {
        {HideShellControls, 1, 0, 0, 0},
        {HideShellControlsExceptContinue, 1, 0, 1, 0},
        {ShowShellControls, 1, 1, 1, 1},
        {ShowShellControls, 0, 1, 1, 0},
    };
    for (const Case& t : cases) {
        // Every case starts with the controls shown, and the window is set after that, directly
        // before the call under test.
        ShowShellControls();
        c.m_optionsWindow->mb_visible = t.windowBefore;
        t.call();
        EXPECT_TRUE(navigationVisible(t.navigation));
        EXPECT_EQ(c.m_continue->mb_visible, t.continueButton);
        EXPECT_EQ(c.m_optionsWindow->mb_visible, t.window);
    }
}

TEST_P(NavigationTest, NavigationButtonsAct)
{
    CShellControls& c = g_shellControls;
    // Back and Forward are usable exactly when their stacks hold ids.
    EXPECT_EQ(c.m_back->mb_disabled, Game().mv_backStack.empty());
    Click(90, 100); // News
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    // Leaving the menu puts it on the back stack, so Back becomes usable. Going back then fills
    // the forward stack in turn.
    EXPECT_EQ(c.m_back->mb_disabled, 0);
    EXPECT_EQ(c.m_forward->mb_disabled, 1);
    Click(684, 747); // Back
    EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
    EXPECT_EQ(c.m_forward->mb_disabled, 0);

    // The first two rows click the same button; only the user's team id differs, and it decides
    // between the team page and the country page.
    struct Case {
        int x, y;
        int32_t userTeam;
        int32_t screen;
    } cases[] = {
        {90, 135, 1001, TEAM_SCREEN},        {90, 135, 1000, COUNTRY_SCREEN},
        {90, 170, 0, COMPETITION_SCREEN},    {90, 205, 0, PLAYER_SEARCH_SCREEN},
        {90, 625, 0, JOB_MARKET_SCREEN},     {90, 695, 0, EXIT_SCREEN},
    };
    for (const Case& t : cases) {
        // Each click starts from the menu, so a click that does nothing can't pass by finding the
        // screen of the row before.
        Game().SwitchScreen(MENU_SCREEN);
        m_calendar.mi_userTeamId = t.userTeam;
        Click(t.x, t.y);
        EXPECT_EQ(Game().mi_currentScreen, t.screen) << t.x << "," << t.y;
    }
    // The ids the clicks left behind, read after the loop: 1001 from the first row and 1000 from
    // the second.
    EXPECT_EQ(g_targetCompetitionId, 10);
    EXPECT_EQ(g_countryPageId, 1000);
    EXPECT_EQ(g_teamPageId, 1001);
}

TEST_P(NavigationTest, RecordsMenuOpensBelowTheButtonAndContinueEmptiesTheHistory)
{
    Click(90, 240); // Records
    const CPopupMenu& menu = *g_shellControls.m_recordMenu;
    ASSERT_EQ(menu.mi_menuState, MENU_OPEN);
    EXPECT_EQ(menu.mi_x, 10);
    EXPECT_EQ(menu.mi_y, 260);
    // Entries are 20 pixels high, so this is the middle of the eighth one: 260 + 140 + 10 = 410.
    Click(100, 260 + 20 * 7 + 10); // "Highest Partnerships"
    EXPECT_EQ(Game().mi_currentScreen, RECORDS_SCREEN);
    EXPECT_NE(menu.mi_menuState, MENU_OPEN);

    // Without an entry on the stack, finding it empty after Continue would prove nothing.
    ASSERT_FALSE(Game().mv_backStack.empty());
    Click(950, 747); // Continue
    EXPECT_TRUE(Game().mv_backStack.empty());
    EXPECT_TRUE(Game().mv_forwardStack.empty());
    EXPECT_EQ(g_shellControls.m_back->mb_disabled, 1);
}

TEST_P(NavigationTest, OptionsWindowShowsAndWritesTheCalendarsOptions)
{
    CShellControls& c = g_shellControls;
    // The two options start with opposite values, so tick boxes wired to the wrong option would
    // show.
    m_calendar.mb_autosave = 1;
    m_calendar.mb_matchSounds = 0;
    Click(90, 660); // Options
    ASSERT_TRUE(c.m_optionsWindow->mb_visible);
    EXPECT_EQ(c.m_autosaveTick->mb_checked, 1);
    EXPECT_EQ(c.m_soundsTick->mb_checked, 0);
    // The window is modal: the navigation buttons wait.
    Click(90, 100);
    EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
    // Tick boxes at (20, 50) and (20, 90) and Done at (190, 190), below the
    // window's title band.
    Click(262 + 35, 259 + 25 + 65);  // autosave off
    // The window stands at (262, 259) with a title band of 25, so this click is at (297, 389), 15
    // pixels into the box both ways.
    Click(262 + 35, 259 + 25 + 105); // sounds on
    // The tick boxes hold the change until Done copies it into the calendar.
    EXPECT_EQ(m_calendar.mb_autosave, 1); // nothing written before Done
    Click(262 + 250, 259 + 25 + 200);
    EXPECT_FALSE(c.m_optionsWindow->mb_visible);
    EXPECT_EQ(m_calendar.mb_autosave, 0);
    EXPECT_EQ(m_calendar.mb_matchSounds, 1);
}

// The navigation tests run in a window only. NavigationTest is another name for the same fixture,
// but googletest takes the suite from the name in TEST_P, so it needs its own values here.
INSTANTIATE_TEST_SUITE_P(Window, NavigationTest, ::testing::Values(true));

} // namespace

} // namespace frametest
