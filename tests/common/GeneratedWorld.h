#pragma once
// Loads the database set the build generates (build/game/db/aus) into the
// world tables, for tests that want the real world rather than a hand-built
// one. The suite must define KB_GAME_DIR_PATH.
#include "world/Database.h"
#include "world/WorldLoad.h"
#include "world/WorldTables.h"
#include <cstdio>
#include <filesystem>

inline void LoadGeneratedWorld()
{
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(KB_GAME_DIR_PATH);
    std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");
    ClearWorldTables();
    LoadWorld();
    std::filesystem::current_path(saved);
}
