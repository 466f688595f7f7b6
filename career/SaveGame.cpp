// The saved game's frame: the marker, the extension and its trailer, the
// header readers, saving through a temporary file and loading through a
// staged, checked copy of the career. A save is read back and checked the
// same way before it replaces the old file.
#include "career/SaveGame.h"

#include "career/DayAdvance.h"
#include "career/OlderCareers.h"
#include "career/SaveFrame.h"
#include "career/SaveRules.h"
#include "career/SaveSeam.h"
#include "career/SaveState.h"
#include "career/SaveWalk.h"
#include "career/Series.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "engine/ReplayStore.h"
#include "world/FileIO.h"
#include "world/PlayerHistory.h"
#include "world/RecordBooks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <span>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A saved game larger than this is no file this game wrote.
constexpr uint64_t MAX_SAVE_FILE_BYTES = 256ull << 20;

// The marker's first seven bytes: the six characters and their terminator.
constexpr size_t MARKER_COMPARED = 7;

void (*g_commitHook)() = nullptr;

const char* MarkerText(bool seriesFile) { return seriesFile ? SERIES_FILE_MARKER : CAREER_FILE_MARKER; }

bool HasMarker(std::span<const uint8_t> bytes, bool seriesFile)
{
    return bytes.size() >= MARKER_COMPARED && std::memcmp(bytes.data(), MarkerText(seriesFile), MARKER_COMPARED) == 0;
}

uint32_t TagValue(const char (&tag)[4])
{
    return rec::LoadU32(reinterpret_cast<const uint8_t*>(tag));
}

std::string TagText(const uint8_t* p)
{
    std::string s;
    for (int i = 0; i < 4; ++i)
        s += (p[i] >= 32 && p[i] < 127) ? static_cast<char>(p[i]) : '?';
    return s;
}

// A name inside the saves folder: no folder part, not "." or "..", not empty.
bool IsPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string InFolder(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : folder + "/" + name;
}

std::string Reason(const char* what, const std::string& path)
{
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// ------------------------------------------------------------ the trailer

void AppendTrailer(std::vector<uint8_t>& image)
{
    rec::ByteWriter w(image);
    w.Bytes(save::TRAILER_MAGIC, sizeof save::TRAILER_MAGIC);
    w.U64(static_cast<uint64_t>(image.size()) + 12);
    w.U32(Crc32(image.data(), image.size()));
}

struct Trailer {
    bool present = false;   // the magic stands where the trailer belongs
    uint64_t length = 0;
    uint32_t crc = 0;
    uint32_t computed = 0;
};

// The trailer as the file's last bytes hold it.
Trailer ReadTrailer(std::span<const uint8_t> bytes)
{
    Trailer t;
    if (bytes.size() < save::TRAILER_SIZE)
        return t;
    const uint8_t* p = bytes.data() + bytes.size() - save::TRAILER_SIZE;
    t.present = std::memcmp(p, save::TRAILER_MAGIC, sizeof save::TRAILER_MAGIC) == 0;
    t.length = static_cast<uint64_t>(rec::LoadU32(p + 4)) | (static_cast<uint64_t>(rec::LoadU32(p + 8)) << 32);
    t.crc = rec::LoadU32(p + 12);
    t.computed = Crc32(bytes.data(), bytes.size() - 4);
    return t;
}

// ----------------------------------------------------------- the image

// The history lines in the order the walk over the players gives them: the
// lines of player 0 first, each player's lines in file order; lines of no
// player held are not written.
std::vector<CPlayerHistoryEntry> HistoryLinesInPlayerOrder(std::vector<CPlayerHistoryEntry> lines, size_t players)
{
    std::erase_if(lines, [players](const CPlayerHistoryEntry& line) {
        return line.GetPlayerId() < 0 || static_cast<size_t>(line.GetPlayerId()) >= players;
    });
    std::stable_sort(lines.begin(), lines.end(), [](const CPlayerHistoryEntry& a, const CPlayerHistoryEntry& b) {
        return a.GetPlayerId() < b.GetPlayerId();
    });
    return lines;
}

bool BuildImage(bool seriesFile, const std::string& historyFolder, std::vector<uint8_t>& image, std::string& error)
{
    image.clear();
    std::vector<CPlayerHistoryEntry> lines;
    if (!ReadPlayerHistoryData(historyFolder, lines)) {
        error = "the player-history file " + InFolder(historyFolder, PLAYER_HISTORY_DATA_FILE) +
                " is damaged and cannot be read";
        return false;
    }

    auto state = std::make_unique<save::CareerState>();
    save::CareerState& s = *state;
    s.seriesFile = seriesFile;
    {
        save::WorldLoan loan(s);
        s.histories = HistoryLinesInPlayerOrder(std::move(lines), s.players.size());
        s.historyCount = s.histories.empty() ? -1 : static_cast<int32_t>(s.histories.size());

        save::Encoder e(image);
        rec::ByteWriter& w = e.Writer();
        w.Text(MarkerText(seriesFile), save::MARKER_SIZE);
        if (seriesFile)
            save::WalkSeriesHeader(e, s);
        save::WalkBody(e, s);

        w.Bytes(save::EXTENSION_TAG, sizeof save::EXTENSION_TAG);
        w.U32(save::EXTENSION_VERSION);
        const size_t lengthAt = image.size();
        w.U32(0);
        const size_t start = image.size();
        save::WalkExtensionSections(e, s);
        const uint32_t length = static_cast<uint32_t>(image.size() - start);
        for (int i = 0; i < 4; ++i)
            image[lengthAt + static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (8 * i));
    }
    AppendTrailer(image);
    return true;
}

// What a decode found, for the loader and the inspector.
struct DecodeReport {
    std::string error;
    std::vector<save::BlockInfo> blocks;
    std::vector<save::SectionInfo> sections;
    // The file ends after block 38 (FillWithoutExtension has run); the
    // note says what was set.
    bool withoutExtension = false;
    std::string note;
};

// Reads the whole image into `s`: marker, blocks, extension and trailer, or
// the blocks alone when the file ends after block 38. False with
// report.error naming where the file is wrong.
bool DecodeImage(std::span<const uint8_t> bytes, bool seriesFile, save::CareerState& s, DecodeReport& report)
{
    if (!HasMarker(bytes, seriesFile)) {
        report.error = std::string("block 1 marker: not a ") + (seriesFile ? "series" : "career") + " file (\"" +
                       MarkerText(seriesFile) + "\" expected)";
        return false;
    }
    save::Decoder d(bytes);
    d.Block(1, "marker", [&] { d.Pad(save::MARKER_SIZE); });
    if (seriesFile)
        save::WalkSeriesHeader(d, s);
    save::WalkBody(d, s);
    if (d.Ok() && d.Remaining() == 0) {
        // The blocks' layout alone: no extension, no trailer, so no CRC; the
        // blocks are taken as they are, and the checks still apply.
        report.blocks = d.Blocks();
        report.withoutExtension = true;
        return save::FillWithoutExtension(s, report.note, report.error);
    }
    d.Block(save::EXTENSION_BLOCK_NUMBER, "extension", [&] {
        uint32_t tag = 0;
        d.Field("tag", tag);
        if (d.Ok() && tag != TagValue(save::EXTENSION_TAG))
            d.FailAt("tag", "not the extension's tag");
        uint32_t version = 0;
        d.Field("version", version);
        if (d.Ok() && (version < 1 || version > save::EXTENSION_VERSION))
            d.FailAt("version", "version " + std::to_string(version) + "; this game reads versions 1 to " +
                                    std::to_string(save::EXTENSION_VERSION));
        s.extensionVersion = version;
        uint32_t length = 0;
        d.Field("length", length);
        if (!d.Ok())
            return;
        if (length > d.Remaining()) {
            d.FailAt("length", "length " + std::to_string(length) + " is more than the rest of the file holds");
            return;
        }
        const size_t end = d.Offset() + length;
        save::WalkExtensionSections(d, s);
        if (!d.Ok())
            return;
        if (d.Offset() < end) {
            const std::string found = end - d.Offset() >= 4 ? TagText(bytes.data() + d.Offset()) : "";
            d.Fail("unknown section \"" + found + "\" after the last one this game reads");
        } else if (d.Offset() > end) {
            d.FailAt("length", "length " + std::to_string(length) + " ends inside the sections");
        }
    });
    report.blocks = d.Blocks();
    report.sections = d.Sections();
    if (!d.Ok()) {
        report.error = d.Error().empty() ? "file ends early" : d.Error();
        return false;
    }

    const size_t at = d.Offset();
    if (bytes.size() - at < save::TRAILER_SIZE) {
        report.error = "trailer: file ends early";
        return false;
    }
    if (bytes.size() - at > save::TRAILER_SIZE) {
        report.error = "trailer: the file holds " + std::to_string(bytes.size() - at - save::TRAILER_SIZE) +
                       " bytes after its trailer";
        return false;
    }
    const Trailer t = ReadTrailer(bytes);
    if (!t.present) {
        report.error = "trailer: magic missing";
        return false;
    }
    if (t.length != bytes.size()) {
        report.error = "trailer: length " + std::to_string(t.length) + " where the file holds " +
                       std::to_string(bytes.size()) + " bytes";
        return false;
    }
    if (t.crc != t.computed) {
        char text[96];
        std::snprintf(text, sizeof text, "trailer: CRC %08X where the bytes give %08X", t.crc, t.computed);
        report.error = text;
        return false;
    }
    return true;
}

// The checks a decoded career passes before it may replace the world.
bool CheckStage(const save::CareerState& s, std::string& error)
{
    if (!save::CheckCareerState(s, error)) {
        if (error.empty())
            error = "the career's records do not fit together";
        return false;
    }
    // The history files are indexed by player: a line of no loaded player
    // could never be read and must not size the index.
    for (size_t i = 0; i < s.histories.size(); ++i) {
        const int32_t id = s.histories[i].GetPlayerId();
        if (id < 0 || static_cast<size_t>(id) >= s.players.size()) {
            error = "block 38 player histories: histories[" + std::to_string(i) + "].playerId: player " +
                    std::to_string(id) + " outside the " + std::to_string(s.players.size()) + " players";
            return false;
        }
    }
    return true;
}

// The load's checks: the image read whole into a fresh stage and the staged
// career checked. Null with `error` when the load would refuse the image;
// nothing outside the stage is touched.
std::unique_ptr<save::CareerState> StageImage(std::span<const uint8_t> bytes, bool seriesFile, DecodeReport& report,
                                              std::string& error)
{
    error.clear();
    if (bytes.size() > MAX_SAVE_FILE_BYTES) {
        error = "the file holds " + std::to_string(bytes.size()) + " bytes, more than any saved game";
        return nullptr;
    }
    std::unique_ptr<save::CareerState> stage = save::NewStage(seriesFile);
    if (!DecodeImage(bytes, seriesFile, *stage, report)) {
        error = report.error;
        return nullptr;
    }
    if (!CheckStage(*stage, error))
        return nullptr;
    return stage;
}

// ------------------------------------------------- the history file pair

// The two player-history files written beside their final names first, and
// put in place together once everything else is known to be good.
class HistoryFilePair {
public:
    HistoryFilePair(const std::string& folder)
    {
        m_final[0] = InFolder(folder, PLAYER_HISTORY_DATA_FILE);
        m_final[1] = InFolder(folder, PLAYER_HISTORY_INDEX_FILE);
        for (int i = 0; i < 2; ++i)
            m_temp[i] = m_final[i] + ".loading";
        m_backup = m_final[0] + ".previous";
    }
    ~HistoryFilePair()
    {
        for (int i = 0; i < 2; ++i)
            if (m_written[i])
                unlink(m_temp[i].c_str());
    }
    HistoryFilePair(const HistoryFilePair&) = delete;
    HistoryFilePair& operator=(const HistoryFilePair&) = delete;

    bool Write(std::vector<CPlayerHistoryEntry> lines, std::string& error)
    {
        std::stable_sort(lines.begin(), lines.end(),
                         [](const CPlayerHistoryEntry& a, const CPlayerHistoryEntry& b) {
                             return a.GetPlayerId() < b.GetPlayerId();
                         });
        const std::vector<uint8_t> bytes[2] = {BuildPlayerHistoryData(lines), BuildPlayerHistoryIndex(lines)};
        for (int i = 0; i < 2; ++i) {
            if (!fileio::WriteNewFile(m_temp[i], bytes[i], error))
                return false;
            m_written[i] = true;
        }
        return true;
    }

    // Renames both into place. When the second rename fails the first file
    // is put back as it was.
    bool Replace(std::string& error)
    {
        unlink(m_backup.c_str());
        // The old data file is kept as a hard link; a folder that has no hard
        // links (a memory stick, some network folders) gets it moved aside
        // instead, and put back when anything fails.
        bool kept = link(m_final[0].c_str(), m_backup.c_str()) == 0;
        bool movedAside = false;
        if (!kept && errno != ENOENT) {
            if (std::rename(m_final[0].c_str(), m_backup.c_str()) == 0) {
                kept = movedAside = true;
            } else if (errno != ENOENT) {
                // Without a copy of the old data file a failed second rename
                // could not be undone.
                error = Reason("cannot keep a copy of", m_final[0]);
                return false;
            }
        }
        if (std::rename(m_temp[0].c_str(), m_final[0].c_str()) != 0) {
            error = Reason("cannot replace", m_final[0]);
            if (movedAside)
                std::rename(m_backup.c_str(), m_final[0].c_str());
            else if (kept)
                unlink(m_backup.c_str());
            return false;
        }
        m_written[0] = false;
        if (std::rename(m_temp[1].c_str(), m_final[1].c_str()) != 0) {
            error = Reason("cannot replace", m_final[1]);
            if (kept)
                std::rename(m_backup.c_str(), m_final[0].c_str());
            else
                unlink(m_final[0].c_str());
            return false;
        }
        m_written[1] = false;
        if (kept)
            unlink(m_backup.c_str());
        return true;
    }

private:
    std::string m_final[2];
    std::string m_temp[2];
    std::string m_backup;
    bool m_written[2] = {false, false};
};

// Reads up to `n` bytes from the start of a file in the saves folder;
// false when the file cannot be opened.
bool ReadFileStart(const std::string& folder, const std::string& name, size_t n, std::vector<uint8_t>& out)
{
    out.clear();
    if (!IsPlainFileName(name))
        return false;
    std::FILE* f = fileio::OpenRegularFileStream(InFolder(folder, name));
    if (!f)
        return false;
    out.resize(n);
    out.resize(std::fread(out.data(), 1, n, f));
    std::fclose(f);
    return true;
}

} // namespace

// ------------------------------------------------------------------ CRC

uint32_t Crc32(const uint8_t* data, size_t size)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void save::ResealSaveImage(std::vector<uint8_t>& image)
{
    if (image.size() < TRAILER_SIZE)
        return;
    image.resize(image.size() - TRAILER_SIZE);
    AppendTrailer(image);
}

// ------------------------------------------------------------ saving

bool BuildSaveImage(bool seriesFile, std::vector<uint8_t>& image, std::string& error)
{
    if (BuildImage(seriesFile, SavesFolder(), image, error))
        return true;
    image.clear();
    return false;
}

std::vector<uint8_t> BuildSaveImage(bool seriesFile)
{
    std::vector<uint8_t> image;
    std::string error;
    BuildSaveImage(seriesFile, image, error);
    return image;
}

bool WriteCheckedSaveFile(const std::string& path, const std::vector<uint8_t>& image, bool seriesFile,
                          std::string& error)
{
    // The file as the disk gives it back must pass the load, or it never
    // takes the old one's place.
    return fileio::ReplaceFileChecked(
        path, image,
        [seriesFile](const std::string& tempPath, std::string& reason) {
            if (CheckSaveFile(tempPath, seriesFile, reason))
                return true;
            reason = "the saved file would not load: " + reason;
            return false;
        },
        error);
}

bool SaveGame(const std::string& savesFolder, const std::string& fileName, bool seriesFile, std::string& error)
{
    error.clear();
    if (!IsPlainFileName(fileName)) {
        error = "\"" + fileName + "\" is not a plain file name in the saves folder";
        return false;
    }
    const std::string path = InFolder(savesFolder, fileName);
    std::vector<uint8_t> image;
    std::string reason;
    if (!BuildImage(seriesFile, savesFolder, image, reason)) {
        error = "cannot save " + path + ": " + reason;
        return false;
    }
    // The temporary name never ends like a saved game, so a list of the
    // saves folder never shows a half-written file.
    if (!WriteCheckedSaveFile(path, image, seriesFile, reason)) {
        error = "cannot save " + path + ": " + reason;
        return false;
    }
    return true;
}

// ------------------------------------------------------------ loading

bool CheckSaveImage(const std::vector<uint8_t>& bytes, bool seriesFile, std::string& error)
{
    DecodeReport report;
    return StageImage(bytes, seriesFile, report, error) != nullptr;
}

bool CheckSaveFile(const std::string& path, bool seriesFile, std::string& error)
{
    std::vector<uint8_t> bytes;
    return ReadSaveFile(path, bytes, error) && CheckSaveImage(bytes, seriesFile, error);
}

bool LoadSaveImage(const std::vector<uint8_t>& bytes, bool seriesFile, std::string& error,
                   const std::string& savesFolder)
{
    DecodeReport report;
    std::unique_ptr<save::CareerState> stage = StageImage(bytes, seriesFile, report, error);
    if (!stage)
        return false;

    HistoryFilePair histories(savesFolder);
    if (!histories.Write(stage->histories, error) || !histories.Replace(error))
        return false;
    fileio::SyncFolder(savesFolder);

    // Nothing can fail from here on.
    save::CommitToWorld(*stage);
    // A series' status sentence says what its tally says: the tally is
    // checked against the finished matches, and the sentence is made from
    // it as each booking makes it, so no file can show a score its matches
    // do not give.
    if (seriesFile)
        RebuildSeriesStatusText();
    if (report.withoutExtension) {
        save::FinishWithoutExtension(report.note);
        ShellDebugLog(report.note.c_str());
    }
    // A file that keeps no pitch for today's matches still to be made (one
    // of an earlier version) has them drawn now, once, before any page
    // reports them.
    if (!seriesFile && g_pCalendar && g_pCalendar->mi_mode == GAMEMODE_CAREER)
        DrawMissingDayPitches(g_pCalendar->m_date);
    // A career of an earlier version is brought onto this one's rules, and
    // the player is told.
    if (!seriesFile) {
        if (const std::string upgrade = UpgradeOlderCareer(); !upgrade.empty()) {
            ShellDebugLog(upgrade.c_str());
            ShellQueueMessageBox(upgrade.c_str(), MESSAGEBOX_OK);
        }
    }
    g_scorecardMatch = nullptr;
    // The replay the view was playing belonged to the old career.
    ResetCurrentReplay();
    if (g_commitHook)
        g_commitHook();
    g_newRecords.clear();
    // The stage now holds the old world, destroyed here once nothing points
    // into it.
    stage.reset();
    return true;
}

bool ReadSaveFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error)
{
    return fileio::ReadFileBytes(path, bytes, MAX_SAVE_FILE_BYTES, error);
}

bool LoadGame(const std::string& savesFolder, const std::string& fileName, bool seriesFile, std::string& error)
{
    error.clear();
    if (!IsPlainFileName(fileName)) {
        error = "\"" + fileName + "\" is not a plain file name in the saves folder";
        return false;
    }
    const std::string path = InFolder(savesFolder, fileName);
    std::vector<uint8_t> bytes;
    if (!ReadSaveFile(path, bytes, error))
        return false;
    std::string reason;
    if (!LoadSaveImage(bytes, seriesFile, reason, savesFolder)) {
        error = "cannot load " + path + ": " + reason;
        return false;
    }
    return true;
}

void SetSavedGameCommitHook(void (*hook)()) { g_commitHook = hook; }

// ------------------------------------------------------------ the lists

std::vector<std::string> ListSavedGameFiles(const std::string& folder, const char* suffix)
{
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    const std::string ending = suffix ? suffix : "";
    if (folder.empty())
        return names;
    auto endsWith = [&ending](const std::string& name) {
        if (name.size() < ending.size())
            return false;
        const size_t from = name.size() - ending.size();
        for (size_t i = 0; i < ending.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(name[from + i])) !=
                std::tolower(static_cast<unsigned char>(ending[i])))
                return false;
        return true;
    };
    std::error_code ec;
    fs::directory_iterator it{fs::path(folder), ec};
    if (ec)
        return names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            break;
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || typeError)
            continue;
        std::string name = it->path().filename().string();
        if (endsWith(name))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

// ------------------------------------------------------------ the headers

CCareerSaveHeader ReadCareerSaveHeader(const std::string& savesFolder, const std::string& fileName)
{
    CCareerSaveHeader header;
    std::vector<uint8_t> bytes;
    if (!ReadFileStart(savesFolder, fileName, save::MARKER_SIZE + 104 + save::CAPTION_SIZE, bytes)) {
        header.mi_userTeamId = -2;
        return header;
    }
    // Whatever the file does not hold keeps a new calendar's value.
    CCalendar calendar;
    std::span<const uint8_t> rest(bytes);
    rest = rest.subspan(std::min(rest.size(), save::MARKER_SIZE));
    const size_t calendarSize = rec::EncodedSize<CCalendar>();
    if (rest.size() >= calendarSize)
        rec::Decode(rest.first(calendarSize), calendar);
    rest = rest.subspan(std::min(rest.size(), calendarSize));
    const size_t caption = std::min(rest.size(), save::CAPTION_SIZE - 1);
    header.ms_caption.assign(reinterpret_cast<const char*>(rest.data()),
                             strnlen(reinterpret_cast<const char*>(rest.data()), caption));
    header.mi_userTeamId = calendar.mi_userTeamId;
    header.mi_day = calendar.m_date.mi_day;
    header.mi_month = calendar.m_date.mi_month;
    header.mi_year = calendar.m_date.mi_year;
    if (!HasMarker(bytes, false))
        header.mi_userTeamId = -2;
    return header;
}

CSeriesSaveHeader ReadSeriesSaveHeader(const std::string& savesFolder, const std::string& fileName)
{
    CSeriesSaveHeader header;
    std::vector<uint8_t> bytes;
    // Marker, two texts, five ints, the count and the first entry's seven ints.
    const size_t countAt = save::MARKER_SIZE + 2 * SERIES_TEXT_SIZE + 5 * 4;
    if (!ReadFileStart(savesFolder, fileName, countAt + 4 + 7 * 4, bytes)) {
        header.mi_status = -2;
        return header;
    }
    if (bytes.size() > save::MARKER_SIZE) {
        const size_t n = std::min(bytes.size() - save::MARKER_SIZE, static_cast<size_t>(SERIES_TEXT_SIZE - 1));
        const char* title = reinterpret_cast<const char*>(bytes.data() + save::MARKER_SIZE);
        header.ms_title.assign(title, strnlen(title, n));
    }
    if (bytes.size() >= countAt + 4 && static_cast<int32_t>(rec::LoadU32(bytes.data() + countAt)) > 0 &&
        bytes.size() >= countAt + 4 + 7 * 4) {
        header.mi_homeTeamId = static_cast<int32_t>(rec::LoadU32(bytes.data() + countAt + 4 + 5 * 4));
        header.mi_awayTeamId = static_cast<int32_t>(rec::LoadU32(bytes.data() + countAt + 4 + 6 * 4));
    }
    header.mi_status = HasMarker(bytes, true) ? 0 : -2;
    return header;
}

// ------------------------------------------------------------ the inspector

CSaveInspection InspectSaveImage(const std::vector<uint8_t>& bytes)
{
    CSaveInspection info;
    info.fileSize = bytes.size();
    if (bytes.size() >= MARKER_COMPARED) {
        const char* m = reinterpret_cast<const char*>(bytes.data());
        info.marker.assign(m, strnlen(m, MARKER_COMPARED));
    }
    const Trailer t = ReadTrailer(bytes);
    info.trailerLength = t.length;
    info.trailerCrc = t.crc;
    info.computedCrc = t.computed;
    info.trailerGood = t.present && t.length == bytes.size() && t.crc == t.computed;

    const bool career = HasMarker(bytes, false);
    const bool series = HasMarker(bytes, true);
    if (!career && !series) {
        info.error = "block 1 marker: not a saved game of this game";
        return info;
    }
    info.seriesFile = series;
    std::unique_ptr<save::CareerState> stage = save::NewStage(series);
    DecodeReport report;
    const bool decoded = DecodeImage(bytes, series, *stage, report);
    for (const save::BlockInfo& b : report.blocks)
        info.blocks.push_back({b.number, b.name, b.entries, b.offset, b.bytes});
    for (const save::SectionInfo& s : report.sections)
        info.sections.push_back({s.tag, s.entries, s.offset, s.bytes});
    info.withoutExtension = report.withoutExtension;
    if (!decoded)
        info.error = report.error;
    else
        CheckStage(*stage, info.error);

    // The header as the lists would show it.
    const CCalendar& c = stage->calendar;
    info.career.mi_userTeamId = series ? -2 : c.mi_userTeamId;
    info.career.mi_day = c.m_date.mi_day;
    info.career.mi_month = c.m_date.mi_month;
    info.career.mi_year = c.m_date.mi_year;
    info.career.ms_caption = stage->caption;
    info.series.mi_status = series ? 0 : -2;
    info.series.ms_title = stage->series.title;
    if (!stage->series.schedule.empty()) {
        info.series.mi_homeTeamId = stage->series.schedule.front().mi_homeTeam;
        info.series.mi_awayTeamId = stage->series.schedule.front().mi_awayTeam;
    }
    return info;
}

namespace {

// The image decoded into a fresh stage, of the kind its marker says; null
// with `error` when it does not read whole.
std::unique_ptr<save::CareerState> DecodeForTools(const std::vector<uint8_t>& bytes, std::string& error)
{
    error.clear();
    const bool series = HasMarker(bytes, true);
    std::unique_ptr<save::CareerState> stage = save::NewStage(series);
    DecodeReport report;
    if (!DecodeImage(bytes, series, *stage, report)) {
        error = report.error;
        return nullptr;
    }
    return stage;
}

} // namespace

std::vector<save::FieldSite> ListSaveImageFields(const std::vector<uint8_t>& bytes, std::string& error)
{
    const std::unique_ptr<save::CareerState> stage = DecodeForTools(bytes, error);
    return stage ? save::ListFieldSites(*stage, nullptr) : std::vector<save::FieldSite>();
}

bool GatherSaveImageRuleFigures(const std::vector<uint8_t>& bytes, save::RuleFigures& figures, std::string& error)
{
    const std::unique_ptr<save::CareerState> stage = DecodeForTools(bytes, error);
    return stage && save::GatherRuleFigures(*stage, figures, error);
}
