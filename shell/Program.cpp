/*
 * Brings the process up in a fixed order (calendar, system, game object, settings, hooks), runs
 * either the main loop or the benchmark, then takes it all down. The globals g_pCalendar,
 * g_pSystem and g_pGame are owned here, and an exit path deletes what it has made and nulls the
 * pointers. Once the game object exists there is no early return: failures only choose exitCode,
 * so one shutdown sequence serves every outcome.
 */
#include "shell/Program.h"

#include "career/CareerStartup.h"
#include "career/ShellHooks.h"
#include "engine/EngineStartup.h"
#include "shell/Game.h"
#include "shell/IdleBench.h"
#include "shell/frontend/LoadingScreen.h"
#include "shell/frontend/Settings.h"
#include "shell/frontend/ShellWiring.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"

#include <cstdio>
#include <new>

void InstallStartupHooks()
{
    InstallEngineStartup();
    InstallCareerStartup();
    InstallShellHooks();
}

int RunProgram(int argc, char** argv)
{
    std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");
    // A failed allocation gives null instead of throwing; it is reported only once the system is
    // set up.
    g_pCalendar = new (std::nothrow) CCalendar();
    bool windowed = argc > 1 && CheckCommandLine(argv[1]) == 1;
    g_loadingTargetScreen = StartScreenFromWords(argc, argv);
    const double idleBench = IdleBenchSeconds(argc, argv);
    // Below zero is a bad value, zero means no benchmark, above zero is its length: 60 skips
    // ReadSettings and WriteSettings and leads to RunIdleBench(60).
    if (idleBench < 0) {
        std::fprintf(stderr, "--idle-bench wants a number of seconds from 1 to 3600\n");
        delete g_pCalendar;
        g_pCalendar = nullptr;
        return 1;
    }

    g_pSystem = new CSystem();
    if (!g_pSystem->Setup_System(1024, 768, windowed)) {
        g_pSystem->Shutdown();
        delete g_pSystem;
        g_pSystem = nullptr;
        delete g_pCalendar;
        g_pCalendar = nullptr;
        return 1;
    }
    if (!g_pCalendar) {
        g_pSystem->Shutdown();
        delete g_pSystem;
        g_pSystem = nullptr;
        ShowStartupBox("Error - Unable to initialise cricket data", "Error: Unable to create cricket object", true);
        return 1;
    }

    g_pGame = new CGame();
    g_pGame->mb_inactive = 0;
    // The benchmark keeps to folders of its own and the settings' defaults.
    const bool benchFolders = idleBench > 0 && UseIdleBenchFolders();
    if (idleBench > 0 && !benchFolders)
        std::fprintf(stderr, "idle bench: no temporary folder could be made\n");
    if (idleBench == 0)
        ReadSettings();
    // Stays after ReadSettings and before CreateResources; a name longer than the array is cut.
    std::snprintf(g_pGame->ms_skinName, sizeof g_pGame->ms_skinName, "%s", g_skinNameSetting);
    InstallStartupHooks();
    int exitCode = 0;
    if (idleBench > 0 && !benchFolders)
        exitCode = 1;
    else if (!g_pGame->CreateResources())
        exitCode = idleBench > 0 ? 1 : 0;
    else if (idleBench > 0)
        exitCode = RunIdleBench(idleBench);
    else
        g_pGame->Run();

    // Also reached when CreateResources failed or was skipped, so FreeAll must accept a partly
    // built game.
    g_pGame->FreeAll();
    if (idleBench == 0)
        WriteSettings();
    RemoveIdleBenchFolders();
    g_pSystem->Shutdown();
    delete g_pGame;
    g_pGame = nullptr;
    // Nothing may reach the screens once the game object is gone.
    ResetShellHooks();
    delete g_pCalendar;
    g_pCalendar = nullptr;
    delete g_pSystem;
    g_pSystem = nullptr;
    return exitCode;
}
