/*
 * Seeds the game's generator before loading the world, and draws pairs of sides from that
 * generator.
 */
#include "ToolWorld.h"

#include "career/CareerStartup.h"
#include "engine/EngineStartup.h"
#include "world/Database.h"
#include "world/GameRand.h"
#include "world/WorldLoad.h"

#include <cstdio>

void LoadToolWorld()
{
    GameSrand(1);
    InstallEngineStartup();
    InstallCareerStartup();
    std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");
    LoadWorld();
}

void DrawTwo(const std::vector<int32_t>& ids, int32_t& home, int32_t& away)
{
    const int n = static_cast<int>(ids.size());
    const int i = GameRand() % n;
    // Stepping over i keeps the sides different: with n = 4 and i = 1, draws 0, 1, 2 become 0, 2,
    // 3.
    int j = GameRand() % (n - 1);
    if (j >= i)
        ++j;
    home = ids[static_cast<size_t>(i)];
    away = ids[static_cast<size_t>(j)];
}
