// worldcheck [game folder]
//
// Loads the world from the game folder's database set (default: the current
// folder) through the game's own readers, prints the number of records in
// every table and then every broken content rule, one per line. Exits 0 when
// the set keeps every rule, 1 when any is broken, 2 when the folder cannot
// be entered.
#include "world/Database.h"
#include "world/WorldCheck.h"
#include "world/WorldLoad.h"

#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc > 2) {
        std::fprintf(stderr, "usage: worldcheck [game folder]\n");
        return 2;
    }
    if (argc == 2 && chdir(argv[1]) != 0) {
        std::fprintf(stderr, "worldcheck: cannot enter the game folder \"%s\"\n", argv[1]);
        return 2;
    }
    std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");
    LoadWorld();
    for (const CTableCount& table : GetWorldTableCounts())
        std::printf("%-22s %6d\n", table.ms_name, table.mi_count);
    const std::vector<std::string> broken = CheckWorldContent();
    for (const std::string& line : broken)
        std::printf("BROKEN %s\n", line.c_str());
    if (broken.empty()) {
        std::printf("worldcheck: every content rule holds\n");
        return 0;
    }
    std::printf("worldcheck: %d broken rules\n", static_cast<int>(broken.size()));
    return 1;
}
