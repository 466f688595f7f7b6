// worldgen <data folder> <game folder>: builds the database set of the game
// folder (db/aus/...) from the readable sources.
#include "tools/worldgen/WorldGen.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: worldgen <data folder> <game folder>\n");
        return 2;
    }
    try {
        worldgen::GenerateWorld(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "worldgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
