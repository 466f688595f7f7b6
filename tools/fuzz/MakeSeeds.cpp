// world_fuzz_seeds <set folder> <corpus folder>: the fuzzer's seed corpus
// from a database set (the generated one): one input with the whole set and
// one per file alone. The players file is cut to its first PLAYERS_KEPT
// records (its count with it) so that the inputs stay small enough to
// mutate quickly.
#include "FuzzSet.h"

#include "world/FileIO.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int32_t PLAYERS_KEPT = 24;

std::vector<uint8_t> CutPlayers(const std::vector<uint8_t>& file)
{
    const size_t recordSize = rec::EncodedSize<CPlayer>(dbfile::PlayerFileRecord{});
    if (file.size() < 4)
        return file;
    rec::ByteReader in(file);
    const int32_t count = in.I32();
    if (count <= PLAYERS_KEPT)
        return file;
    const size_t keep = std::min(file.size(), 4 + recordSize * PLAYERS_KEPT);
    std::vector<uint8_t> out(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(keep));
    for (int shift = 0, i = 0; i < 4; ++i, shift += 8)
        out[static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(PLAYERS_KEPT) >> shift);
    return out;
}

bool Write(const std::string& path, const std::vector<uint8_t>& bytes)
{
    if (fileio::WriteFileAtomic(path, bytes))
        return true;
    std::fprintf(stderr, "world_fuzz_seeds: cannot write \"%s\"\n", path.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: world_fuzz_seeds <set folder> <corpus folder>\n");
        return 2;
    }
    const std::string set = argv[1];
    const std::string corpus = argv[2];
    std::vector<uint8_t> whole;
    for (size_t i = 0; i < fuzzset::FILES.size(); ++i) {
        std::vector<uint8_t> file;
        if (!fileio::ReadFileBytes(set + "/" + fuzzset::FILES[i], file)) {
            std::fprintf(stderr, "world_fuzz_seeds: cannot read \"%s/%s\"\n", set.c_str(), fuzzset::FILES[i]);
            return 1;
        }
        if (i == 0)
            file = CutPlayers(file);
        fuzzset::AppendEntry(whole, i, file);
        std::vector<uint8_t> alone;
        fuzzset::AppendEntry(alone, i, file);
        if (!Write(corpus + "/seed_" + std::string(fuzzset::FILES[i]), alone))
            return 1;
    }
    return Write(corpus + "/seed_whole_set", whole) ? 0 : 1;
}
