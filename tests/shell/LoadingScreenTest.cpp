// The loading screen: the logo and the bar while the world is read one group
// of tables per tick from the generated database set, the idle ticks with the
// full bar, the switch to the main menu and a display reset in the middle.
#include "career/CareerStartup.h"
#include "engine/EngineStartup.h"
#include "engine/ReplayList.h"
#include "shell/Game.h"
#include "shell/frontend/LoadingScreen.h"
#include "shell/frontend/ResourceList.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Database.h"
#include "world/WorldLoad.h"
#include "world/WorldTables.h"

#include "FrameTestKit.h"
#include "tests/common/ScreenshotPng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace loadingscreentest {

namespace fs = std::filesystem;

namespace {

// Relative luminance of an ARGB colour (sRGB), 0 for black to 1 for white.
double Luminance(uint32_t colour)
{
    auto channel = [](uint32_t v) {
        const double c = static_cast<double>(v & 0xFFu) / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour >> 16) + 0.7152 * channel(colour >> 8) + 0.0722 * channel(colour);
}

// The contrast ratio of two colours, 1 (the same) to 21 (black and white).
double Contrast(uint32_t a, uint32_t b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_headless.Ok());
        // The readers take the database set from the working folder, as the
        // game does when it runs from its own folder: a copy of the generated
        // set, whose ball-by-ball text file gets two rows (the generated one
        // is empty).
        m_savedFolder = fs::current_path();
        m_folder = fs::temp_directory_path() / ("kb_loading_" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "db");
        fs::copy(fs::path(KB_GAME_DIR_PATH) / "db" / "aus", m_folder / "db" / "aus", fs::copy_options::recursive);
        std::ofstream(m_folder / "db" / "aus" / "bbbc_ball.csv", std::ios::binary)
            << "Full and straight#1,2,3\nShort and wide#4,5,6\n";
        fs::current_path(m_folder);
        std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");
        ClearWorldTables();
        g_BallTextRows.clear();
        m_calendar.mb_realSurnames = 1;
        g_pCalendar = &m_calendar;
        InstallEngineStartup();
        InstallCareerStartup();
        RestartLoadingScreen();
        Game().SwitchScreen(LOADING_SCREEN);
    }
    void TearDown() override
    {
        g_widgetDrawLog = nullptr;
        if (g_pGame && g_pGame->mi_currentScreen == LOADING_SCREEN)
            g_pSystem->m_leave();
        SetStartupSeam(StartupSeam::CAREER_INIT, {});
        SetStartupSeam(StartupSeam::BALL_TEXT_TABLES, {});
        ClearWorldTables();
        g_BallTextRows.clear();
        RestartLoadingScreen();
        g_pCalendar = nullptr;
        fs::current_path(m_savedFolder);
        fs::remove_all(m_folder);
    }

    CGame& Game() { return m_headless.Game(); }

    // One frame with its draw calls recorded.
    std::vector<CWidgetDrawCall> Frame() { return frametest::RecordFrame(Game()); }

    static std::vector<CWidgetDrawCall> Kind(const std::vector<CWidgetDrawCall>& log, int32_t kind)
    {
        std::vector<CWidgetDrawCall> out;
        for (const CWidgetDrawCall& c : log)
            if (c.mi_kind == kind)
                out.push_back(c);
        return out;
    }

    static bool ShowsLogo(const std::vector<CWidgetDrawCall>& log)
    {
        for (const CWidgetDrawCall& c : Kind(log, DRAW_SPRITE))
            if (c.mi_x == 0 && c.mi_y == 0 && c.ms_text.find(res::LOGO_PICTURE) != std::string::npos)
                return true;
        return false;
    }

    CHeadlessGame m_headless;
    CCalendar m_calendar;
    fs::path m_savedFolder;
    fs::path m_folder;
};

TEST_F(LoadingScreenTest, LoadsOneStagePerTickAndOpensTheMenuThirtyTicksAfterTheFirst)
{
    EXPECT_EQ(Game().mb_keepInHistory, 0);
    const std::vector<CWidgetDrawCall> first = Frame();
    EXPECT_TRUE(ShowsLogo(first));
    EXPECT_TRUE(Kind(first, DRAW_FILL).empty()) << "no bar before the first stage";
    ASSERT_NE(g_loadingLogo, nullptr);
    EXPECT_TRUE(g_loadingLogo->IsLoaded());

    // The bar after each tick: the world loader's share after its step, then
    // the full bar through the idle ticks.
    const int progress[30] = {10, 15, 20, 25, 30, 34, 40, 45, 50, 55, 60, 70, 75, 80, 100,
                              100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    for (int tick = 1; tick <= 30; ++tick) {
        SCOPED_TRACE(tick);
        Game().Tick();
        EXPECT_EQ(g_loadingStage, tick);
        EXPECT_EQ(g_loadingProgress, progress[tick - 1]);
        EXPECT_EQ(Game().mi_currentScreen, LOADING_SCREEN);
        if (tick == 1) {
            EXPECT_FALSE(g_Players.empty()) << "the players come with the first tick";
            EXPECT_TRUE(g_Teams.empty());
            EXPECT_EQ(m_calendar.mb_realSurnames, 0);
        }
        if (tick == 17) {
            // Everything but the last stage: squads not yet picked.
            ASSERT_FALSE(g_Countries.empty());
            EXPECT_EQ(g_Countries[0].mb_centralContractsNamed, 0);
            EXPECT_TRUE(g_BallTextRows.empty());
        }
        if (tick == 18) {
            // The last stage picks the nations' automatic squads and loads the
            // ball-by-ball text tables.
            EXPECT_EQ(g_Countries[0].mb_centralContractsNamed, 1);
            EXPECT_EQ(g_BallTextRows.size(), 2u);
        }
    }
    Game().Tick();
    EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
    EXPECT_EQ(g_loadingLogo, nullptr) << "leaving lets the logo go";
    EXPECT_TRUE(Game().mv_backStack.empty()) << "the loading screen is never on the Back history";
}

TEST_F(LoadingScreenTest, FullBarRunsFrom350To750AndBrightens)
{
    for (int tick = 0; tick < 15; ++tick)
        Game().Tick();
    ASSERT_EQ(g_loadingProgress, 100);
    const std::vector<CWidgetDrawCall> log = Frame();
    const std::vector<CWidgetDrawCall> bar = Kind(log, DRAW_FILL);
    ASSERT_EQ(bar.size(), 100u);
    struct Segment {
        size_t i;
        int x1, x2;
    };
    for (const Segment& s : {Segment{0, 350, 354}, Segment{1, 354, 358}, Segment{99, 746, 750}}) {
        SCOPED_TRACE(s.i);
        EXPECT_EQ(bar[s.i].mi_x, s.x1);
        EXPECT_EQ(bar[s.i].mi_x2, s.x2);
        EXPECT_EQ(bar[s.i].mi_y, 590);
        EXPECT_EQ(bar[s.i].mi_y2, 600);
        EXPECT_EQ(bar[s.i].mi_colour >> 24, 0xFFu) << "opaque";
    }
    // Each segment is at least as bright as the one before it, and the bar
    // ends brighter than it starts.
    for (size_t i = 1; i < bar.size(); ++i)
        EXPECT_GE(Luminance(bar[i].mi_colour), Luminance(bar[i - 1].mi_colour)) << i;
    EXPECT_GT(Luminance(bar[99].mi_colour), Luminance(bar[0].mi_colour));
    // The bar is drawn over the logo.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front().mi_kind, DRAW_SPRITE);
    EXPECT_TRUE(ShowsLogo(log));
    const CCanvas& canvas = m_headless.System().Canvas();
    EXPECT_EQ(canvas.At(351, 595), bar[0].mi_colour);
    EXPECT_EQ(canvas.At(749, 595), bar[99].mi_colour);
}

// The fill stands out against what lies under it: every segment of the full
// bar has a contrast of at least 3 to 1 (the usual least for a graphic that
// must be seen) with the logo's track beneath it, read from the first frame,
// whose bar is still empty.
TEST_F(LoadingScreenTest, TheFillStandsOutAgainstItsTrack)
{
    ASSERT_EQ(g_loadingProgress, 0);
    Game().Render();
    const CCanvas& canvas = m_headless.System().Canvas();
    std::vector<uint32_t> track;
    for (int i = 0; i < 100; ++i)
        track.push_back(canvas.At(352 + 4 * i, 595));
    for (int tick = 0; tick < 15; ++tick)
        Game().Tick();
    ASSERT_EQ(g_loadingProgress, 100);
    Game().Render();
    for (int i = 0; i < 100; ++i) {
        const uint32_t fill = canvas.At(352 + 4 * i, 595);
        EXPECT_GE(Contrast(fill, track[static_cast<size_t>(i)]), 3.0)
            << "segment " << i << std::hex << ": fill " << fill << " on " << track[static_cast<size_t>(i)];
    }
}

TEST_F(LoadingScreenTest, DisplayResetMidLoadReloadsTheLogoAndLoadingGoesOn)
{
    for (int tick = 0; tick < 5; ++tick)
        Game().Tick();
    ASSERT_EQ(g_loadingStage, 5);
    const CSprite* before = g_loadingLogo;
    ASSERT_NE(before, nullptr);

    SDL_Event e{};
    e.type = SDL_RENDER_TARGETS_RESET;
    InjectEvent(e);
    m_headless.HandleEvents();
    Game().Render(); // the reset happens here; this frame is skipped
    EXPECT_EQ(m_headless.System().mi_resetCount, 1);
    ASSERT_NE(g_loadingLogo, nullptr);
    EXPECT_TRUE(g_loadingLogo->IsLoaded());
    EXPECT_EQ(g_loadingStage, 5) << "the reset does not touch the loading";
    EXPECT_EQ(g_loadingProgress, 30);

    const std::vector<CWidgetDrawCall> next = Frame();
    EXPECT_TRUE(ShowsLogo(next));
    EXPECT_EQ(Kind(next, DRAW_FILL).size(), 30u);

    Game().Tick();
    EXPECT_EQ(g_loadingStage, 6);
    EXPECT_EQ(g_loadingProgress, 34) << "the next stage is the staff";
    EXPECT_FALSE(g_Staff.empty());
    for (int tick = 6; tick < 31; ++tick)
        Game().Tick();
    EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
}

TEST_F(LoadingScreenTest, ScreenshotWithTheBarHalfWay)
{
    for (int tick = 0; tick < 9; ++tick)
        Game().Tick();
    ASSERT_EQ(g_loadingProgress, 50);
    Game().Render();
    const CCanvas& canvas = m_headless.System().Canvas();
    const uint32_t fiftieth = canvas.At(549, 595);
    EXPECT_EQ(canvas.At(546, 595), fiftieth) << "the 50th segment, 546 to 550";
    EXPECT_GE(Contrast(fiftieth, canvas.At(551, 595)), 3.0) << "no 51st segment";
    const fs::path folder = fs::path(KB_GAME_DIR_PATH).parent_path() / "screenshots";
    fs::create_directories(folder);
    EXPECT_TRUE(kb_png::SavePng(canvas, (folder / "loading_half.png").string()));
}

// The start words after the program's name: an optional "window", then a
// word naming the screen the loading screen opens instead of the menu.
TEST(StartWordsTest, AWordAfterTheOptionalWindowNamesTheFirstScreen)
{
    struct Case {
        std::vector<std::string> words; // after the program's name
        int32_t screen;
    };
    const Case cases[] = {
        {{}, MENU_SCREEN},
        {{"window"}, MENU_SCREEN},
        {{"custom"}, CUSTOM_GAME_SCREEN},
        {{"league"}, CUSTOM_LEAGUE_SETUP_SCREEN},
        {{"player"}, VIDEO_SCREEN},
        {{"editor"}, DATA_EDITOR_SCREEN},
        {{"window", "custom"}, CUSTOM_GAME_SCREEN},
        {{"window", "league"}, CUSTOM_LEAGUE_SETUP_SCREEN},
        {{"league extra"}, CUSTOM_LEAGUE_SETUP_SCREEN},
        {{"network"}, NETWORK_SCREEN},
        {{"window", "network"}, NETWORK_SCREEN},
        {{"Network"}, MENU_SCREEN},
        {{"League"}, MENU_SCREEN},
        {{"custom", "league"}, CUSTOM_GAME_SCREEN},
        {{"window", "window", "custom"}, MENU_SCREEN},
        {{"--idle-bench", "5"}, MENU_SCREEN},
        {{""}, MENU_SCREEN},
    };
    for (const Case& t : cases) {
        std::vector<std::string> words = t.words;
        words.insert(words.begin(), "kestrelbay");
        std::vector<char*> argv;
        for (std::string& w : words)
            argv.push_back(w.data());
        std::string what;
        for (const std::string& w : t.words)
            what += "\"" + w + "\" ";
        EXPECT_EQ(StartScreenFromWords(static_cast<int>(argv.size()), argv.data()), t.screen) << what;
    }
}

TEST_F(LoadingScreenTest, TheLoadedWorldOpensTheScreenAStartWordNamed)
{
    struct Case {
        int32_t screen;
        int32_t mode; // the calendar's game mode afterwards
    };
    for (const Case& t : {Case{CUSTOM_LEAGUE_SETUP_SCREEN, GAMEMODE_CUSTOM_LEAGUE}, Case{DATA_EDITOR_SCREEN, 0}}) {
        ClearWorldTables();
        m_calendar.mi_mode = 0;
        RestartLoadingScreen();
        Game().SwitchScreen(LOADING_SCREEN);
        g_loadingTargetScreen = t.screen;
        for (int tick = 0; tick <= LOADING_MENU_STAGE && Game().mi_currentScreen == LOADING_SCREEN; ++tick)
            Game().Tick();
        EXPECT_EQ(Game().mi_currentScreen, t.screen);
        EXPECT_EQ(m_calendar.mi_mode, t.mode) << t.screen;
        EXPECT_FALSE(g_Teams.empty()) << "a freshly loaded world";
    }
    RestartLoadingScreen();
    EXPECT_EQ(g_loadingTargetScreen, MENU_SCREEN) << "a fresh start opens the menu";
}

} // namespace

} // namespace loadingscreentest
