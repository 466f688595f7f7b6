// "frame_bench series [frames]": the international-series screen in the
// world as the game loads it. Its Setup view with five entries; then a
// series of five Tests played by the computer, the CPU time of each Play
// tick (one whole Test simulated and booked), its Schedule view with every
// Test showing four innings, the CPU time of Output to HTML over the five
// matches, and its Stats view with 20 rows.
#include "tools/FrameBenchMatchDay.h"

#include "career/ScreenIds.h"
#include "career/Series.h"
#include "career/SeriesHtml.h"
#include "screens/competitions/CompetitionScreens.h"
#include "screens/competitions/SeriesScreen.h"
#include "shell/Program.h"
#include "shell/Screens.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/ShellSeams.h"
#include "shell/platform/Headless.h"
#include "tests/common/GeneratedWorld.h"
#include "world/GameRand.h"
#include "world/SeriesState.h"
#include "world/WorldTables.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int32_t HOME = 1;
constexpr int32_t TOURING = 2;
constexpr int HTML_RUNS = 20;

void Schedule(std::initializer_list<int32_t> kinds)
{
    ResetSeries();
    ChooseSeriesSides(HOME, TOURING);
    g_seriesHomeHuman = g_seriesAwayHuman = 0;
    for (int32_t kind : kinds)
        AddSeriesMatch(kind, SERIES_SPARE);
}

// A Test that ended in fewer innings is drawn with four: the missing ones
// copied from the side's first.
void FourInnings(CMatch& m)
{
    for (int slot = 2; slot < 4; ++slot)
        if (!m.m_innings[slot].mb_started)
            m.m_innings[slot] = m.m_innings[slot - 2];
}

} // namespace

int SeriesBench(int frames)
{
    SetGameFolder(KB_GAME_DIR_PATH);
    CHeadlessGame headless;
    if (!headless.Ok()) {
        std::fprintf(stderr, "frame_bench series: the shell could not start\n");
        return 1;
    }
    CGame& game = headless.Game();
    RegisterCompetitionScreens();
    // The world as the game loads it, the engine's and career's steps
    // included.
    InstallStartupHooks();
    LoadGeneratedWorld();
    CCalendar calendar;
    calendar.mi_mode = GAMEMODE_SERIES;
    g_pCalendar = &calendar;
    GameSrand(7);

    Schedule({SERIESMATCH_TEST, SERIESMATCH_ODI, SERIESMATCH_T20, SERIESMATCH_TEST, SERIESMATCH_ODI});
    game.SwitchScreen(INTERNATIONAL_SERIES_SCREEN);
    PrintTimes("series, Setup view (five entries): frame", TimeFrames(game, frames));

    Schedule({SERIESMATCH_TEST, SERIESMATCH_TEST, SERIESMATCH_TEST, SERIESMATCH_TEST, SERIESMATCH_TEST});
    game.SwitchScreen(MENU_SCREEN);
    game.SwitchScreen(INTERNATIONAL_SERIES_SCREEN);
    g_seriesStarted = 1;
    std::vector<double> plays;
    for (size_t i = 0; i < g_seriesSchedule.size(); ++i) {
        const double start = ThreadCpuMs();
        PlayNextSeriesMatch();
        plays.push_back(ThreadCpuMs() - start);
    }
    PrintTimes("series: Play tick of a computer-only Test (simulated and booked)", plays, "Tests");
    for (const auto& m : g_FinishedMatches)
        if (m)
            FourInnings(*m);
    game.SwitchScreen(MENU_SCREEN);
    game.SwitchScreen(INTERNATIONAL_SERIES_SCREEN);
    std::printf("series: %zu Tests finished, view %d, status \"%s\"\n", g_FinishedMatches.size(), g_seriesView,
                g_seriesStatusText);
    PrintTimes("series, Schedule view (five Tests of four innings): frame", TimeFrames(game, frames));

    const auto folder = std::filesystem::temp_directory_path() / ("kb_frame_bench_series_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::vector<double> pages;
    for (int r = 0; r < HTML_RUNS; ++r) {
        std::string path;
        std::string error;
        const double start = ThreadCpuMs();
        if (!WriteSeriesHtmlFile(folder.string(), "200712051030", path, error)) {
            std::fprintf(stderr, "frame_bench series: %s\n", error.c_str());
            return 1;
        }
        pages.push_back(ThreadCpuMs() - start);
    }
    std::filesystem::remove_all(folder);
    PrintTimes("series: Output to HTML after five matches", pages, "runs");

    SeriesScreen_ShowView(SERIESVIEW_STATS);
    std::printf("series: %zu batting rows over the five Tests\n", g_seriesStatRows.size());
    g_seriesStatRows.resize(std::min<size_t>(g_seriesStatRows.size(), SERIES_STAT_LINES));
    g_seriesStatList.SetRows(static_cast<int>(g_seriesStatRows.size()));
    PrintTimes("series, Stats view (20 rows): frame", TimeFrames(game, frames));

    game.SwitchScreen(MENU_SCREEN);
    ResetSeries();
    g_pCalendar = nullptr;
    return 0;
}
