#include "world/PlayerHistory.h"

#include "world/FileIO.h"
#include "world/Record.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string InFolder(const std::string& folder, const char* file)
{
    return folder.empty() ? std::string(file) : folder + "/" + file;
}

// An open binary file with its size, read at chosen offsets. Anything but
// a regular file (a named pipe in the saves folder, say) counts as missing.
class CHistoryFile {
public:
    explicit CHistoryFile(const std::string& path) : mi_fd(fileio::OpenRegularFile(path))
    {
        struct stat st {};
        if (mi_fd >= 0 && fstat(mi_fd, &st) == 0 && st.st_size > 0)
            mi_size = static_cast<uint64_t>(st.st_size);
    }
    ~CHistoryFile()
    {
        if (mi_fd >= 0)
            close(mi_fd);
    }
    CHistoryFile(const CHistoryFile&) = delete;
    CHistoryFile& operator=(const CHistoryFile&) = delete;

    bool IsOpen() const { return mi_fd >= 0; }
    uint64_t Size() const { return mi_size; }

    // Reads n bytes at `offset`; false when they are not all in the file.
    bool ReadAt(uint64_t offset, void* dst, size_t n)
    {
        if (mi_fd < 0 || offset > mi_size || n > mi_size - offset)
            return false;
        size_t done = 0;
        while (done < n) {
            const ssize_t got = pread(mi_fd, static_cast<char*>(dst) + done, n - done,
                                      static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            done += static_cast<size_t>(got);
        }
        return true;
    }

    bool ReadInt(uint64_t offset, int32_t& value)
    {
        uint8_t bytes[4];
        if (!ReadAt(offset, bytes, sizeof bytes))
            return false;
        value = static_cast<int32_t>(rec::LoadU32(bytes));
        return true;
    }

    bool ReadLine(uint64_t offset, CPlayerHistoryEntry& line)
    {
        uint8_t bytes[PLAYER_HISTORY_LINE_SIZE];
        return ReadAt(offset, bytes, sizeof bytes) && rec::Decode(std::span<const uint8_t>(bytes), line);
    }

private:
    int mi_fd;
    uint64_t mi_size = 0;
};

// How many lines the data file really holds: its count, but no more than
// whole lines after the count field; 0 for a count of 0 or below.
int64_t LinesInData(CHistoryFile& data, int32_t& count)
{
    count = 0;
    if (!data.ReadInt(0, count) || count <= 0)
        return 0;
    const uint64_t room = (data.Size() - 4) / PLAYER_HISTORY_LINE_SIZE;
    return std::min<int64_t>(count, static_cast<int64_t>(room));
}

bool ById(const CPlayerHistoryEntry& a, const CPlayerHistoryEntry& b)
{
    return a.GetPlayerId() < b.GetPlayerId();
}

} // namespace

std::vector<uint8_t> BuildPlayerHistoryData(const std::vector<CPlayerHistoryEntry>& lines)
{
    std::vector<uint8_t> out;
    rec::ByteWriter w(out);
    rec::WriteTable(w, lines);
    return out;
}

std::vector<uint8_t> BuildPlayerHistoryIndex(const std::vector<CPlayerHistoryEntry>& lines)
{
    std::vector<uint8_t> out;
    rec::ByteWriter w(out);
    if (lines.empty()) {
        w.I32(-1);
        return out;
    }
    // k is the next id still to be indexed; `first` the number of the first
    // line of the player whose lines were written last (-1 before any).
    int32_t k = 0;
    int32_t last = -1;
    int32_t first = -1;
    for (size_t n = 0; n < lines.size(); ++n) {
        const int32_t p = lines[n].GetPlayerId();
        if (p == last)
            continue;
        for (int32_t id = k; id < p; ++id) {
            w.I32(id);
            w.I32(id == last ? first : -1);
        }
        k = p;
        last = p;
        first = static_cast<int32_t>(n);
    }
    w.I32(last);
    w.I32(first);
    return out;
}

bool WritePlayerHistoryFiles(const std::string& savesFolder, std::vector<CPlayerHistoryEntry> lines)
{
    const int64_t players = static_cast<int64_t>(g_Players.size());
    std::erase_if(lines, [players](const CPlayerHistoryEntry& line) {
        return line.GetPlayerId() < 0 || line.GetPlayerId() >= players;
    });
    std::stable_sort(lines.begin(), lines.end(), ById);
    // The data file first: an index without its data would point nowhere.
    return fileio::WriteFileAtomic(InFolder(savesFolder, PLAYER_HISTORY_DATA_FILE), BuildPlayerHistoryData(lines)) &&
           fileio::WriteFileAtomic(InFolder(savesFolder, PLAYER_HISTORY_INDEX_FILE), BuildPlayerHistoryIndex(lines));
}

bool ReadPlayerHistoryData(const std::string& savesFolder, std::vector<CPlayerHistoryEntry>& out)
{
    out.clear();
    CHistoryFile data(InFolder(savesFolder, PLAYER_HISTORY_DATA_FILE));
    if (!data.IsOpen())
        return true;
    // A file with nothing in it holds no lines, as one with the count 0.
    int32_t count = 0;
    if (data.Size() == 0)
        return true;
    if (!data.ReadInt(0, count))
        return false;
    if (count <= 0)
        return true;
    if (LinesInData(data, count) < count)
        return false;
    std::vector<CPlayerHistoryEntry> lines(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        if (!data.ReadLine(4 + static_cast<uint64_t>(i) * PLAYER_HISTORY_LINE_SIZE, lines[static_cast<size_t>(i)]))
            return false;
    }
    out = std::move(lines);
    return true;
}

std::vector<CPlayerHistoryEntry> ReadPlayerHistory(const std::string& savesFolder, int32_t playerId)
{
    std::vector<CPlayerHistoryEntry> out;
    if (playerId < 0)
        return out;
    CHistoryFile index(InFolder(savesFolder, PLAYER_HISTORY_INDEX_FILE));
    int32_t head = -1;
    if (!index.IsOpen() || !index.ReadInt(0, head) || head == -1)
        return out;
    // The record at his place must be his: a damaged index that names
    // another player there gives nothing rather than another's lines.
    int32_t recordId = -1;
    int32_t firstLine = -1;
    const uint64_t record = 8 * static_cast<uint64_t>(playerId);
    if (!index.ReadInt(record, recordId) || recordId != playerId || !index.ReadInt(record + 4, firstLine) ||
        firstLine < 0)
        return out;

    CHistoryFile data(InFolder(savesFolder, PLAYER_HISTORY_DATA_FILE));
    int32_t count = 0;
    const int64_t lines = data.IsOpen() ? LinesInData(data, count) : 0;
    for (int64_t n = firstLine; n < lines; ++n) {
        CPlayerHistoryEntry line;
        if (!data.ReadLine(4 + static_cast<uint64_t>(n) * PLAYER_HISTORY_LINE_SIZE, line) ||
            line.GetPlayerId() != playerId)
            break;
        out.push_back(line);
    }
    return out;
}

bool UpdatePlayerHistories(const std::string& savesFolder)
{
    std::vector<CPlayerHistoryEntry> lines;
    if (!ReadPlayerHistoryData(savesFolder, lines))
        return false;

    // A retiring player's record becomes a new player: his past goes.
    const int64_t players = static_cast<int64_t>(g_Players.size());
    std::erase_if(lines, [players](const CPlayerHistoryEntry& line) {
        const int32_t p = line.GetPlayerId();
        return p >= 0 && p < players && g_Players[static_cast<size_t>(p)].mb_retiringAtSeasonEnd;
    });

    for (size_t i = 0; i < g_Players.size(); ++i) {
        const CPlayer& player = g_Players[i];
        if (player.mb_retiringAtSeasonEnd)
            continue;
        for (int block = STATS_SEASON_FIRST_CLASS; block <= STATS_SEASON_ODI; ++block) {
            const CPlayerStats& season = player.m_stats[block];
            if (season.mi_matches <= 0)
                continue;
            // The block is copied whole. Its second field should already
            // hold the player's index (a new career labels the season blocks
            // so), but nothing labels the blocks of a world read straight
            // from the database or checks those of a saved game, and the
            // index file, the sort and ReadPlayerHistory all go by that
            // field: a stale value would file the line under another player.
            // So the player's own index is written there; for a labelled
            // block that changes nothing.
            CPlayerHistoryEntry line;
            static_cast<CPlayerStats&>(line) = season;
            line.mi_furtherId = static_cast<int32_t>(i);
            lines.push_back(line);
        }
    }
    return WritePlayerHistoryFiles(savesFolder, std::move(lines));
}

void DeletePlayerHistoryFiles(const std::string& savesFolder)
{
    std::remove(InFolder(savesFolder, PLAYER_HISTORY_DATA_FILE).c_str());
    std::remove(InFolder(savesFolder, PLAYER_HISTORY_INDEX_FILE).c_str());
}
