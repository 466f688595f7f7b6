#pragma once
// A new career at a club of the generated world, started as the game starts
// one: the world loaded with the career's start-up steps (youth, salary
// budgets, national squads), New Game with the cup (StartCupCareer), the
// user's coach appointed and the first call of the day advance, the
// generator seeded as the new-career screen's would be. The suite must
// define KB_GAME_DIR_PATH and link the career library.
#include "tests/common/CupCareer.h"
#include "tests/common/GeneratedWorld.h"

#include "career/CareerStartup.h"
#include "career/ShellHooks.h"
#include "world/GameRand.h"
#include "world/WorldLoad.h"

inline void StartGeneratedCupCareer(CCalendar& calendar, int32_t clubId, uint32_t seed)
{
    ClearDayState();
    ResetShellHooks();
    ShellStandIn().mi_currentScreen = MAIN_SCREEN;
    InstallCareerStartup();
    LoadGeneratedWorld();
    SetStartupSeam(StartupSeam::CAREER_INIT, nullptr);
    calendar = CCalendar();
    g_pCalendar = &calendar;
    GameSrand(seed);
    StartCupCareer(calendar, clubId);
}
