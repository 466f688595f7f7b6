#include "shell/IdleBench.h"

#include "shell/Game.h"
#include "shell/frontend/MenuScreen.h"
#include "shell/frontend/Settings.h"
#include "shell/frontend/SetupGameScreen.h"
#include "shell/gui/Button.h"
#include "shell/gui/HotSpot.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;
using WallClock = std::chrono::steady_clock;

// The loading screen reads the whole world; a slow machine gets time.
constexpr double LOADING_SECONDS = 300;
// Each click's screen must follow within this long.
constexpr double STEP_SECONDS = 60;
// What a click leaves behind (pressed looks, a hint, the busy dimming) has
// settled by then; the measurement starts after it.
constexpr double SETTLE_SECONDS = 2;
// The pointer rests here while a screen is measured: on no control of the
// menu or the home page.
constexpr int REST_X = 1000;
constexpr int REST_Y = 380;

fs::path g_benchFolder;

double ProcessCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

double SecondsSince(WallClock::time_point start)
{
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

// Runs turns of the loop until done() holds or the time is up; false when
// the loop ended or the time ran out first.
bool TurnUntil(CGame& game, const std::function<bool()>& done, double seconds)
{
    const WallClock::time_point start = WallClock::now();
    while (!done()) {
        if (!game.Turn() || SecondsSince(start) > seconds)
            return false;
    }
    return true;
}

bool TurnFor(CGame& game, double seconds)
{
    const WallClock::time_point start = WallClock::now();
    return TurnUntil(game, [&] { return SecondsSince(start) >= seconds; }, seconds + 1);
}

// A few ticks of the loop, however long they take.
bool TurnTicks(CGame& game, uint64_t ticks)
{
    const uint64_t until = game.mi_ticks + ticks;
    return TurnUntil(game, [&] { return game.mi_ticks >= until; }, STEP_SECONDS);
}

void MovePointer(int x, int y) { InjectEvent(MouseMotionEvent(x, y)); }

void Button(int x, int y, bool down) { InjectEvent(MouseButtonEvent(x, y, down)); }

// A click on the middle of a widget, as the user's mouse makes it: the
// pointer there, the button down for a few ticks, then up.
bool Click(CGame& game, const CWidget* widget)
{
    if (!widget)
        return false;
    const int x = widget->mi_x + widget->mi_width / 2;
    const int y = widget->mi_y + widget->mi_height / 2;
    MovePointer(x, y);
    if (!TurnTicks(game, 2))
        return false;
    Button(x, y, true);
    if (!TurnTicks(game, 3))
        return false;
    Button(x, y, false);
    return TurnTicks(game, 3);
}

bool OnScreen(CGame& game, int32_t screen, double seconds)
{
    return TurnUntil(game, [&] { return game.mi_currentScreen == screen; }, seconds);
}

// The pointer put to rest, the screen left alone to settle, then measured.
bool Measure(CGame& game, const char* what, double seconds)
{
    MovePointer(REST_X, REST_Y);
    if (!TurnFor(game, SETTLE_SECONDS))
        return false;
    const uint64_t ticks = game.mi_ticks;
    const uint64_t frames = game.mi_frames;
    const uint64_t presents = g_pSystem->mi_presents;
    const double cpu = ProcessCpuSeconds();
    const WallClock::time_point start = WallClock::now();
    if (!TurnFor(game, seconds))
        return false;
    const double wall = SecondsSince(start);
    const double used = ProcessCpuSeconds() - cpu;
    std::printf("idle bench: %s: %.1f %% of a core (%.2f s CPU in %.2f s; %llu ticks, %llu frames drawn, %llu sent "
                "to the display)\n",
                what, 100.0 * used / wall, used, wall, static_cast<unsigned long long>(game.mi_ticks - ticks),
                static_cast<unsigned long long>(game.mi_frames - frames),
                static_cast<unsigned long long>(g_pSystem->mi_presents - presents));
    std::fflush(stdout);
    return true;
}

bool Fail(const char* what)
{
    std::fprintf(stderr, "idle bench: %s\n", what);
    return false;
}

bool BenchScreens(CGame& game, double seconds)
{
    if (!OnScreen(game, MENU_SCREEN, LOADING_SECONDS))
        return Fail("the main menu never showed");
    if (!Measure(game, "main menu", seconds))
        return Fail("the loop ended on the main menu");
    if (!Click(game, g_menuWidgets.m_newGame) || !OnScreen(game, SETUP_GAME_SCREEN, STEP_SECONDS))
        return Fail("New Game did not open the new-career page");
    if (!Click(game, g_setupTeamRows[0]) || !Click(game, g_setupContinueButton)
        || !OnScreen(game, MAIN_SCREEN, STEP_SECONDS))
        return Fail("the new career's home page never showed");
    if (!Measure(game, "home page", seconds))
        return Fail("the loop ended on the home page");
    return true;
}

} // namespace

double IdleBenchSeconds(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--idle-bench") != 0)
            continue;
        if (i + 1 >= argc)
            return -1;
        char* end = nullptr;
        const double seconds = std::strtod(argv[i + 1], &end);
        if (end == argv[i + 1] || *end != '\0' || !(seconds >= 1 && seconds <= 3600))
            return -1;
        return seconds;
    }
    return 0;
}

bool UseIdleBenchFolders()
{
    std::error_code error;
    g_benchFolder = fs::temp_directory_path(error) / ("kb_idle_bench_" + std::to_string(::getpid()));
    if (error || !fs::create_directories(g_benchFolder / "saves", error) || error)
        return false;
    fs::create_directories(g_benchFolder / "output", error);
    fs::create_directories(g_benchFolder / "options", error);
    std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", (g_benchFolder / "saves").c_str());
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", (g_benchFolder / "output").c_str());
    std::snprintf(g_optionsFolder, sizeof g_optionsFolder, "%s", (g_benchFolder / "options").c_str());
    return true;
}

void RemoveIdleBenchFolders()
{
    if (g_benchFolder.empty())
        return;
    std::error_code error;
    fs::remove_all(g_benchFolder, error);
    g_benchFolder.clear();
}

int RunIdleBench(double seconds)
{
    CGame& game = *g_pGame;
    bool ok = false;
    if (game.BeginLoop()) {
        ok = BenchScreens(game, seconds);
        game.mb_running = 0;
    }
    game.EndLoop();
    return ok ? 0 : 1;
}
