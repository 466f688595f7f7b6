// libFuzzer target over the saved-game loader: each input is a saved game
// (career or series, by its marker). A trailer at its end is replaced by a
// fresh one with the right length and CRC, and one is added when there is
// none, so that the mutations reach the block readers and the index checks
// instead of stopping at the CRC. The inspector reads the same bytes. The
// player-history files live in a scratch saves folder; a file that loads
// replaces the world, as in the game.
#include "career/SaveFrame.h"
#include "career/SaveGame.h"
#include "career/SaveSeam.h"
#include "world/Calendar.h"
#include "world/PlayerHistory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::filesystem::path g_scratch;
CCalendar g_calendar;

// A trailer at the end (its magic where it belongs) is rewritten; without
// one, a good one is added.
void Seal(std::vector<uint8_t>& bytes)
{
    const bool hasTrailer =
        bytes.size() >= save::TRAILER_SIZE &&
        std::memcmp(bytes.data() + bytes.size() - save::TRAILER_SIZE, save::TRAILER_MAGIC, 4) == 0;
    if (!hasTrailer)
        bytes.insert(bytes.end(), save::TRAILER_SIZE, 0);
    save::ResealSaveImage(bytes);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : P_tmpdir;
    std::string pattern = std::string(base) + "/kb_save_fuzz.XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("save_fuzz: mkdtemp");
        std::abort();
    }
    g_scratch = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(g_scratch, ignored);
    });
    SetSavesFolder(g_scratch.string());
    WritePlayerHistoryFiles(g_scratch.string(), {});
    g_pCalendar = &g_calendar;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    Seal(bytes);
    (void)InspectSaveImage(bytes);
    const bool series = size >= 1 && data[0] == 'S';
    std::string error;
    (void)LoadSaveImage(bytes, series, error, g_scratch.string());
    return 0;
}
