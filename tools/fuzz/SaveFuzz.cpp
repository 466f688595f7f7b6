// libFuzzer target over the saved-game loader: each input is a saved game
// (career or series, by its marker). A trailer at its end is replaced by a
// fresh one with the right length and CRC, and one is added when there is
// none, so that the mutations reach the block readers and the index checks
// instead of stopping at the CRC. The inspector reads the same bytes. The
// player-history files live in a scratch saves folder; a file that loads
// replaces the world, as in the game.
//
// Besides libFuzzer's own byte mutations, one mutation in four sets one
// number field of a file that reads whole to a value at an edge of its
// range (INT_MIN, -1, 0, 1, INT_MAX, or one away from what it held): the
// values a damaged file brings in past its trailer, which byte flips seldom
// make. The fields of note (save::ExtremeValueFields) are taken first.
#include "career/SaveFrame.h"
#include "career/SaveGame.h"
#include "career/SaveRules.h"
#include "career/SaveSeam.h"
#include "world/Calendar.h"
#include "world/PlayerHistory.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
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

// A number field of the (sealed) input set to an edge value; false when the
// input does not read whole.
bool SpoilOneField(std::vector<uint8_t>& bytes, std::minstd_rand& random)
{
    std::string error;
    const std::vector<save::FieldSite> all = ListSaveImageFields(bytes, error);
    std::vector<const save::FieldSite*> sites;
    const auto& noted = save::ExtremeValueFields();
    const bool notedFirst = random() % 2 == 0;
    for (const save::FieldSite& site : all) {
        if (site.real || site.width != 4)
            continue;
        if (!notedFirst || std::find(noted.begin(), noted.end(), site.rulePath) != noted.end())
            sites.push_back(&site);
    }
    if (sites.empty())
        return false;
    const save::FieldSite& site = *sites[random() % sites.size()];
    int32_t held = 0;
    std::memcpy(&held, bytes.data() + site.offset, 4);
    const int32_t edges[] = {INT32_MIN, -1, 0, 1, INT32_MAX, held == INT32_MAX ? held : held + 1,
                             held == INT32_MIN ? held : held - 1};
    const int32_t value = edges[random() % std::size(edges)];
    std::memcpy(bytes.data() + site.offset, &value, 4);
    save::ResealSaveImage(bytes);
    return true;
}

} // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed)
{
    std::minstd_rand random(seed);
    if (random() % 4 == 0) {
        std::vector<uint8_t> bytes(data, data + size);
        Seal(bytes);
        if (bytes.size() <= maxSize && SpoilOneField(bytes, random)) {
            std::memcpy(data, bytes.data(), bytes.size());
            return bytes.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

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
