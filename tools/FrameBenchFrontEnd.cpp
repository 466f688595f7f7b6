// "frame_bench frontend": the front end as the program runs it. The loading
// screen's ticks over the generated game folder (the slowest one, which
// must stay under 50 ms so the progress bar keeps moving), then a frame of
// the main menu and a frame of the new-career screen (each under 4 ms).
//
// The bench drives whatever screens are registered: with a loading screen
// that never reaches the menu it says so and times the world loader's steps
// directly instead, so the figure for the slowest step is there either way.
#include "career/DayAdvance.h"
#include "shell/Game.h"
#include "shell/Program.h"
#include "shell/frontend/Settings.h"
#include "shell/platform/Headless.h"
#include "tools/FrameBenchMatchDay.h"
#include "world/Calendar.h"
#include "world/Database.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldLoad.h"
#include "world/WorldTables.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The loading screen needs at most 30 ticks; anything far beyond that means
// it is not the real screen.
constexpr int LOADING_TICK_LIMIT = 300;

void PrintSlowest(const char* what, const std::vector<double>& times, double target)
{
    auto slowest = std::max_element(times.begin(), times.end());
    std::printf("%s: slowest %.3f ms (number %d of %zu; target under %.0f ms)%s\n", what, *slowest,
                static_cast<int>(slowest - times.begin()) + 1, times.size(), target,
                *slowest < target ? "" : "  ** over target **");
}

void PrintFrames(const char* what, std::vector<double> times, double target)
{
    const double first = times.front();
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("%s: median %.3f ms, slowest %.3f ms, first %.3f ms (%zu frames; target under %.0f ms)%s\n", what,
                median, times.back(), first, times.size(), target, median < target ? "" : "  ** over target **");
}

// The loading screen's ticks until the menu shows; false when it never does.
bool LoadingTicks(CGame& game, std::vector<double>& times)
{
    game.SwitchScreen(LOADING_SCREEN);
    for (int tick = 0; tick < LOADING_TICK_LIMIT && game.mi_currentScreen == LOADING_SCREEN; ++tick) {
        const double start = ThreadCpuMs();
        game.Tick();
        times.push_back(ThreadCpuMs() - start);
    }
    return game.mi_currentScreen == MENU_SCREEN;
}

// The world loader's steps timed one by one, as the loading screen runs them.
std::vector<double> LoaderSteps()
{
    ClearWorldTables();
    CWorldLoader loader;
    std::vector<double> times;
    for (bool done = false; !done;) {
        const double start = ThreadCpuMs();
        done = loader.Step().done;
        times.push_back(ThreadCpuMs() - start);
    }
    return times;
}

} // namespace

int FrontEndBench(CHeadlessGame& headless, int frames)
{
    CGame& game = headless.Game();
    // The world is read from the game folder, as the game runs from it.
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(KB_GAME_DIR_PATH);
    std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");
    ClearWorldTables();
    // The menu lists the saves of an empty folder of the bench's own.
    const auto saves = std::filesystem::temp_directory_path() / ("kb_frontend_bench_" + std::to_string(getpid()));
    std::filesystem::create_directories(saves);
    std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", saves.c_str());
    CCalendar calendar;
    g_pCalendar = &calendar;
    InstallStartupHooks();

    std::vector<double> ticks;
    if (LoadingTicks(game, ticks)) {
        PrintSlowest("frame_bench frontend: loading tick", ticks, 50.0);
    } else {
        std::printf("frame_bench frontend: the loading screen did not reach the menu in %zu ticks; "
                    "timing the world loader's steps directly\n",
                    ticks.size());
        PrintSlowest("world loader step", LoaderSteps(), 50.0);
        game.SwitchScreen(MENU_SCREEN);
    }
    std::printf("world: %zu players, %zu teams\n", g_Players.size(), g_Teams.size());

    PrintFrames("menu frame", TimeFrames(game, frames), 4.0);

    // What the menu's New Game does before it opens the new-career screen.
    SetupNewCareerWorld();
    calendar.mi_mode = GAMEMODE_CAREER;
    game.SwitchScreen(SETUP_GAME_SCREEN);
    PrintFrames("setup frame", TimeFrames(game, frames), 4.0);

    g_pCalendar = nullptr;
    std::filesystem::current_path(saved);
    std::filesystem::remove_all(saves);
    return 0;
}
