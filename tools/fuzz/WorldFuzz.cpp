// libFuzzer target over the database readers: each input is a packed
// database set (FuzzSet.h), written as the files of a set under a scratch
// folder and loaded with LoadWorld, the start-up sequence that runs every
// table reader in order; then the table rules of the world check run over
// whatever was loaded. Memory errors, undefined behaviour, leaks, huge
// allocations and hangs are what the fuzzer reports.
#include "FuzzSet.h"

#include "world/Database.h"
#include "world/WorldCheck.h"
#include "world/WorldLoad.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path g_scratchRoot;
std::filesystem::path g_setFolder;

// A scratch folder of our own (in memory where the machine has /dev/shm);
// it is the working folder only while a set loads, so that "db/aus/<file>"
// lands in it and the fuzzer's own relative paths keep working.
void MakeScratchFolder()
{
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : P_tmpdir;
    std::string pattern = std::string(base) + "/kb_world_fuzz.XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("world_fuzz: mkdtemp");
        std::abort();
    }
    g_scratchRoot = pattern;
    g_setFolder = g_scratchRoot / "db" / "aus";
    std::filesystem::create_directories(g_setFolder);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(g_scratchRoot, ignored);
    });
    std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");
}

void WriteSet(const fuzzset::Set& set)
{
    for (size_t i = 0; i < fuzzset::FILES.size(); ++i) {
        const std::filesystem::path path = g_setFolder / fuzzset::FILES[i];
        if (!set[i]) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
            continue;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(set[i]->data()), static_cast<std::streamsize>(set[i]->size()));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    MakeScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteSet(fuzzset::Unpack({data, size}));
    ClearWorldTables();
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(g_scratchRoot);
    LoadWorld();
    std::filesystem::current_path(saved);
    // The table rules read every loaded value, sums and ratings included.
    (void)CheckWorldTables();
    ClearWorldTables();
    DatabaseProblems().clear();
    return 0;
}
