// careertool's saved-game commands: saving and loading the career of a run,
// the inspector (saveinfo), the saved game's figures and the damaged-saves
// check.
//
// saveinfo FILE prints the file's header, one line per block in the form
// the independent walker (tools/savewalk.py) prints,
//
//     block <n> offset <o> bytes <b> entries <e or ->  # <name>
//     extension at <o>
//
// then the extension's sections, the trailer and the verdict; a file that
// does not read whole exits with 1 and names the first bad block.
//
// --damage (a step after a run or a load) builds damaged copies of the
// career's own save: cut at every block boundary and in the extension and
// trailer; every list count made huge, negative or one too many, and a few
// counts inside the first entries; player, innings and session indices one
// past their bound; the extension's head and sections and the trailer
// spoiled; bytes at the start, middle and end of every block flipped. Cuts,
// counts, indices and the extension are offered raw and with a good trailer
// (the latter reach the block readers and the checks, as the trailer is
// the last thing read); a flipped byte of data is caught only by the
// trailer's CRC, so flips are offered raw. Every one must be refused with a
// message, leaving the world (its saved image) and the player-history files
// exactly as they were.
//
// Then the fields of note (save::ExtremeValueFields: points, runs, balls,
// days, clocks, dates, codes, ids, and values only the screens read) each
// at INT_MIN, -1 and INT_MAX with a good trailer: each must be refused with
// a message that names a block and a field, the world unchanged, or load;
// the copies that load at one value are then played together (one file
// with all their fields at it) for five days with the user away and the
// career's checks clean (a checker of its own, no problem line, the world
// one the loader takes). The good save is loaded back after each and the
// game's generator put back.
#include "CareerTool.h"

#include "career/CareerProblems.h"
#include "career/SaveFrame.h"
#include "career/SaveGame.h"
#include "career/SaveRules.h"
#include "career/SaveSeam.h"
#include "career/SaveState.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/FileIO.h"
#include "world/GameRand.h"
#include "world/PlayerHistory.h"
#include "world/UserCoach.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string g_startFolder;

bool IsPlainName(const std::string& file)
{
    return !file.empty() && file != "." && file != ".." && file.find('/') == std::string::npos;
}

// The player-history files the tool compares: read as any file, with the
// reason when they cannot be.
bool ReadBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error)
{
    return fileio::ReadFileBytes(path, bytes, 1ull << 30, error);
}

// The debug log's lines since `from` (the load's note on a file without the
// extension), as the tool's own lines.
void PrintLogLines(size_t from)
{
    const std::vector<std::string>& lines = ShellStandIn().mv_debugLines;
    for (size_t i = from; i < lines.size(); ++i)
        std::printf("log: %s\n", lines[i].c_str());
}

// ------------------------------------------------------------ the trailer

constexpr size_t TRAILER_SIZE = save::TRAILER_SIZE;

void PutU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetU32(const std::vector<uint8_t>& bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(bytes[at + static_cast<size_t>(i)]) << (8 * i);
    return value;
}

// A good trailer in place of the last TRAILER_SIZE bytes of `bytes`, or
// after them when `append`.
void Reseal(std::vector<uint8_t>& bytes, bool append)
{
    if (append)
        bytes.insert(bytes.end(), TRAILER_SIZE, 0);
    save::ResealSaveImage(bytes);
}

// ------------------------------------------------------------ damage

struct CDamageCase {
    std::string name;
    std::vector<uint8_t> bytes;
};

class CDamageRun {
public:
    explicit CDamageRun(std::vector<uint8_t> good) : mv_good(std::move(good)) {}

    bool Prepare();
    void BuildCases();
    bool RunCases();
    // The fields of note at their extremes (see the top of the file).
    bool RunExtremes();

private:
    void Add(const std::string& name, std::vector<uint8_t> bytes, bool alsoResealed);
    // Where the good file's extension begins (after block 38).
    size_t ExtensionOffset() const;
    void Cuts();
    void Counts();
    void Indices();
    void Extension();
    void Flips();
    // The history files, and with wholeImage the world's saved image, as
    // they were before the first damaged load.
    bool WorldUnchanged(bool wholeImage, std::string& what) const;
    // Five days with the user away from the loaded world: the faults of
    // the career's checks, the problem lines and the loader's verdict.
    std::vector<std::string> PlayFiveDays() const;

    std::vector<uint8_t> mv_good;
    CSaveInspection m_inspection;
    std::vector<uint8_t> mv_worldImage;
    std::vector<uint8_t> mv_historyData;
    std::vector<uint8_t> mv_historyIndex;
    std::vector<CDamageCase> mv_cases;
};

bool CDamageRun::Prepare()
{
    m_inspection = InspectSaveImage(mv_good);
    if (!m_inspection.error.empty() || !m_inspection.trailerGood) {
        std::printf("damage: the career's own save does not read: %s\n", m_inspection.error.c_str());
        return false;
    }
    mv_worldImage = BuildSaveImage(false);
    std::string error;
    const fs::path folder(SavesFolder());
    if (!ReadBytes((folder / PLAYER_HISTORY_DATA_FILE).string(), mv_historyData, error) ||
        !ReadBytes((folder / PLAYER_HISTORY_INDEX_FILE).string(), mv_historyIndex, error)) {
        std::printf("damage: %s\n", error.c_str());
        return false;
    }
    return true;
}

size_t CDamageRun::ExtensionOffset() const
{
    for (const CSaveInspection::Block& b : m_inspection.blocks)
        if (b.number == save::EXTENSION_BLOCK_NUMBER)
            return b.offset;
    return mv_good.size();
}

// A damaged copy, and with alsoResealed the same with a good trailer. A
// copy that came out as the good file itself is no damage and left out.
void CDamageRun::Add(const std::string& name, std::vector<uint8_t> bytes, bool alsoResealed)
{
    if (alsoResealed) {
        std::vector<uint8_t> resealed = bytes;
        Reseal(resealed, false);
        if (resealed != mv_good)
            mv_cases.push_back({name + ", resealed", std::move(resealed)});
    }
    if (bytes != mv_good)
        mv_cases.push_back({name + ", raw", std::move(bytes)});
}

// The file cut where each block begins, where the extension begins, inside
// the trailer and one byte short. Resealed: the cut file with a good
// trailer of its own, so the block readers meet the end of the input.
void CDamageRun::Cuts()
{
    std::vector<size_t> cuts = {0, 7};
    for (const CSaveInspection::Block& b : m_inspection.blocks)
        cuts.push_back(b.offset);
    for (const CSaveInspection::Section& s : m_inspection.sections)
        cuts.push_back(s.offset);
    cuts.push_back(mv_good.size() - TRAILER_SIZE);
    cuts.push_back(mv_good.size() - 1);
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    for (size_t cut : cuts) {
        std::vector<uint8_t> bytes(mv_good.begin(), mv_good.begin() + static_cast<std::ptrdiff_t>(cut));
        // Cut where the extension begins, the file holds the blocks' layout
        // alone, which loads: no damage. With a trailer added it is one.
        if (cut != ExtensionOffset())
            Add("cut at " + std::to_string(cut), bytes, false);
        Reseal(bytes, true);
        Add("cut at " + std::to_string(cut) + " with a trailer", bytes, false);
    }
}

// Every block's top-level count huge, negative, the smallest int and one
// more than the entries held; and the counts of a few lists inside the
// first entries (their places from the blocks' layouts).
void CDamageRun::Counts()
{
    const int32_t values[] = {0x7fffffff, -1, INT32_MIN};
    for (const CSaveInspection::Block& b : m_inspection.blocks) {
        if (b.entries < 0 && b.number != 38)
            continue;
        if (b.number == 2 || b.number > 38)
            continue; // the series schedule's count is not at the block's start
        for (int32_t value : values) {
            if (b.number == 38 && value == -1)
                continue; // -1: a career without history lines
            std::vector<uint8_t> bytes = mv_good;
            PutU32(bytes, b.offset, static_cast<uint32_t>(value));
            Add("block " + std::to_string(b.number) + " count " + std::to_string(value), bytes, true);
        }
        // One more (block 38's -1 would become 0, which also means no line).
        const int32_t count = static_cast<int32_t>(GetU32(mv_good, b.offset));
        if (count < 0)
            continue;
        std::vector<uint8_t> bytes = mv_good;
        PutU32(bytes, b.offset, static_cast<uint32_t>(count + 1));
        Add("block " + std::to_string(b.number) + " count one too many", bytes, true);
    }
    // Lists inside the first entry of a block: (block, offset of the count
    // from the block's start, what it counts).
    struct Inner {
        int block;
        size_t offset;
        const char* what;
    };
    static const Inner INNER[] = {
        {8, 4 + 64, "first user coach's job history"},
        {9, 4 + 714, "first team's coach-market list"},
        {12, 4 + 152, "first coach's job history"},
        {19, 4 + 191, "first country's national squad"},
        {20, 4 + 260, "first competition's table"},
        {29, 4 + 4, "first climate's months"},
        {30, 4 + 146, "first pace plan's balls"},
        {32, 4 + 57, "first tour's actions"},
    };
    for (const Inner& inner : INNER) {
        auto b = std::find_if(m_inspection.blocks.begin(), m_inspection.blocks.end(),
                              [&](const CSaveInspection::Block& x) { return x.number == inner.block; });
        if (b == m_inspection.blocks.end() || b->entries < 1 || inner.offset + 4 > b->bytes)
            continue;
        for (int32_t value : {0x7fffffff, -1, 0x10000}) {
            std::vector<uint8_t> bytes = mv_good;
            PutU32(bytes, b->offset + inner.offset, static_cast<uint32_t>(value));
            Add(std::string("block ") + std::to_string(inner.block) + " " + inner.what + " count " +
                    std::to_string(value),
                bytes, true);
        }
    }
}

// Indices one past their bound where the first team, the first country and
// the first live match hold them (places from the blocks' layouts): the
// file reads whole, so with a good trailer only the checks can refuse it.
void CDamageRun::Indices()
{
    auto block = [&](int number) -> const CSaveInspection::Block* {
        for (const CSaveInspection::Block& b : m_inspection.blocks)
            if (b.number == number)
                return &b;
        return nullptr;
    };
    const CSaveInspection::Block* players = block(10);
    if (!players || players->entries < 1)
        return;
    // A live match entry: rows 1 to 23 take 6157 bytes; then the current
    // innings (4 innings) and the session index (16 sessions).
    constexpr int32_t ONE_PAST_PLAYERS = -1;
    struct Place {
        int block;
        size_t offset;
        int32_t value;
        const char* what;
    };
    static const Place PLACES[] = {
        {9, 4 + 220, ONE_PAST_PLAYERS, "first team's squad slot 1"},
        {9, 4 + 384, ONE_PAST_PLAYERS, "first team's eleven slot 1"},
        {9, 4 + 428, ONE_PAST_PLAYERS, "first team's wicket keeper"},
        {19, 4 + 131, ONE_PAST_PLAYERS, "first country's eleven slot 1"},
        {19, 4 + 175, ONE_PAST_PLAYERS, "first country's wicket keeper"},
        {33, 4 + 6157, 4, "first live match's current innings"},
        {33, 4 + 6161, 16, "first live match's session index"},
    };
    for (const Place& place : PLACES) {
        const CSaveInspection::Block* b = block(place.block);
        if (!b || b->entries < 1 || place.offset + 4 > b->bytes)
            continue;
        const int32_t value = place.value == ONE_PAST_PLAYERS ? static_cast<int32_t>(players->entries) : place.value;
        std::vector<uint8_t> bytes = mv_good;
        PutU32(bytes, b->offset + place.offset, static_cast<uint32_t>(value));
        Add(std::string("block ") + std::to_string(place.block) + " " + place.what + " one past its bound", bytes,
            true);
    }
}

// The extension: its tag, version and length, each section's tag, length
// and first int, and the trailer's magic, length and CRC.
void CDamageRun::Extension()
{
    auto ext = std::find_if(m_inspection.blocks.begin(), m_inspection.blocks.end(),
                            [](const CSaveInspection::Block& b) { return b.number == 39; });
    size_t head = 0;
    if (ext != m_inspection.blocks.end())
        head = ext->offset;
    else if (!m_inspection.sections.empty())
        head = m_inspection.sections.front().offset - 12;
    if (head > 0) {
        const struct {
            size_t at;
            uint32_t value;
            const char* what;
        } heads[] = {{0, 0x54584554u, "extension tag"},
                     {4, 3, "extension version 3"},
                     {4, 0, "extension version 0"},
                     {8, 0, "extension length 0"},
                     {8, 0x7fffffffu, "extension length huge"}};
        for (const auto& h : heads) {
            std::vector<uint8_t> bytes = mv_good;
            PutU32(bytes, head + h.at, h.value);
            Add(h.what, bytes, true);
        }
    }
    for (const CSaveInspection::Section& s : m_inspection.sections) {
        const std::string name = "section " + s.tag;
        std::vector<uint8_t> bytes = mv_good;
        bytes[s.offset] ^= 0x20;
        Add(name + " tag", bytes, true);
        for (uint32_t length : {0u, static_cast<uint32_t>(s.bytes + 1), 0xffffffffu}) {
            bytes = mv_good;
            PutU32(bytes, s.offset + 4, length);
            Add(name + " length " + std::to_string(length), bytes, true);
        }
        if (s.entries >= 0) {
            bytes = mv_good;
            PutU32(bytes, s.offset + 8, static_cast<uint32_t>(s.entries + 1));
            Add(name + " entries one too many", bytes, true);
        }
        // The section left out, the extension's length told: the next one
        // (or the trailer) follows.
        bytes = mv_good;
        bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(s.offset),
                    bytes.begin() + static_cast<std::ptrdiff_t>(s.offset + 8 + s.bytes));
        if (head > 0)
            PutU32(bytes, head + 8, GetU32(bytes, head + 8) - static_cast<uint32_t>(8 + s.bytes));
        Add(name + " missing", bytes, true);
    }
    const size_t trailer = mv_good.size() - TRAILER_SIZE;
    for (size_t at : {trailer, trailer + 4, trailer + 11, trailer + 12, mv_good.size() - 1}) {
        std::vector<uint8_t> bytes = mv_good;
        bytes[at] ^= 0x01;
        Add("trailer byte " + std::to_string(at - trailer) + " flipped", bytes, false);
    }
    std::vector<uint8_t> longer = mv_good;
    longer.insert(longer.end() - static_cast<std::ptrdiff_t>(TRAILER_SIZE), 4, 0);
    Add("four bytes more before the trailer", longer, true);
    longer = mv_good;
    longer.push_back(0);
    Add("a byte after the trailer", longer, false);
}

// Raw flips: a byte turned over in every block and section; the trailer's
// CRC must catch each.
void CDamageRun::Flips()
{
    for (const CSaveInspection::Block& b : m_inspection.blocks) {
        for (size_t at : {b.offset, b.offset + b.bytes / 2, b.offset + b.bytes - 1}) {
            if (at >= mv_good.size() - TRAILER_SIZE || b.bytes == 0)
                continue;
            std::vector<uint8_t> bytes = mv_good;
            bytes[at] ^= 0x80;
            Add("block " + std::to_string(b.number) + " byte " + std::to_string(at - b.offset) + " flipped", bytes,
                false);
        }
    }
    // A header byte of every section's body.
    for (const CSaveInspection::Section& s : m_inspection.sections) {
        std::vector<uint8_t> bytes = mv_good;
        bytes[s.offset + 8] ^= 0x04;
        Add("section " + s.tag + " body flipped", bytes, false);
    }
}

void CDamageRun::BuildCases()
{
    Cuts();
    Counts();
    Indices();
    Extension();
    Flips();
}

bool CDamageRun::WorldUnchanged(bool wholeImage, std::string& what) const
{
    if (wholeImage && BuildSaveImage(false) != mv_worldImage) {
        what = "the world's saved image changed";
        return false;
    }
    std::vector<uint8_t> data;
    std::vector<uint8_t> index;
    std::string error;
    const fs::path folder(SavesFolder());
    if (!ReadBytes((folder / PLAYER_HISTORY_DATA_FILE).string(), data, error) ||
        !ReadBytes((folder / PLAYER_HISTORY_INDEX_FILE).string(), index, error) || data != mv_historyData ||
        index != mv_historyIndex) {
        what = "the player-history files changed";
        return false;
    }
    return true;
}

bool CDamageRun::RunCases()
{
    int accepted = 0;
    int silent = 0;
    int changed = 0;
    for (size_t i = 0; i < mv_cases.size(); ++i) {
        const CDamageCase& c = mv_cases[i];
        std::string error;
        const bool loaded = LoadSaveImage(c.bytes, false, error, SavesFolder());
        std::string what;
        // The whole image is compared after every fourth case and the last
        // (it costs more than the load); a load that got as far as
        // replacing anything would show in the next comparison.
        const bool same = WorldUnchanged(loaded || i % 4 == 0 || i + 1 == mv_cases.size(), what);
        if (loaded) {
            ++accepted;
            std::printf("damage: accepted: %s\n", c.name.c_str());
        } else if (error.empty()) {
            ++silent;
            std::printf("damage: refused without a message: %s\n", c.name.c_str());
        }
        if (!same) {
            ++changed;
            std::printf("damage: %s: %s\n", what.c_str(), c.name.c_str());
        }
        if (!loaded && !error.empty())
            std::printf("  refused: %s: %s\n", c.name.c_str(), error.c_str());
    }
    // The good file itself still loads, and gives the same image back.
    std::string error;
    const bool goodLoads = LoadSaveImage(mv_good, false, error, SavesFolder());
    const bool goodSame = goodLoads && BuildSaveImage(false) == mv_worldImage;
    std::printf("damage: %zu damaged saves: refused %zu, accepted %d, without a message %d, world changed %d\n",
                mv_cases.size(), mv_cases.size() - static_cast<size_t>(accepted), accepted, silent, changed);
    std::printf("damage: the undamaged save %s\n",
                goodSame ? "loads and saves the same bytes" : (goodLoads ? "loads but saves other bytes" : "is refused"));
    if (!goodLoads)
        std::printf("  %s\n", error.c_str());
    return accepted == 0 && silent == 0 && changed == 0 && goodSame;
}

// A text from a file as the terminal may show it: bytes outside printable
// ASCII as \xNN.
std::string Printable(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out;
}

// The blocks' lines in the walker's form. Blocks 7 to 35 are lists, block
// 38 starts with its count and the series header holds the schedule's
// count after its two texts and five ints; where the inspector names no
// entries for one of them (a list it only skips), the count is read from
// the file.
void PrintBlocks(const CSaveInspection& info, const std::vector<uint8_t>& bytes)
{
    constexpr size_t SCHEDULE_COUNT_AT = 255 + 255 + 5 * 4;
    for (const CSaveInspection::Block& b : info.blocks) {
        if (b.number > 38) {
            std::printf("extension at %zu\n", b.offset);
            continue;
        }
        int64_t entries = b.entries;
        const bool counted = (b.number >= 7 && b.number <= 35) || b.number == 38 || b.number == 2;
        const size_t countAt = b.offset + (b.number == 2 ? SCHEDULE_COUNT_AT : 0);
        if (counted && entries < 0 && b.bytes >= countAt - b.offset + 4 && countAt + 4 <= bytes.size())
            entries = static_cast<int32_t>(GetU32(bytes, countAt));
        const std::string text = counted ? std::to_string(entries) : "-";
        std::printf("block %d offset %zu bytes %zu entries %s  # %s\n", b.number, b.offset, b.bytes, text.c_str(),
                    b.name.c_str());
    }
}

} // namespace

int RefuseToolInput(const std::string& message)
{
    std::fprintf(stderr, "careertool: %s\n", message.c_str());
    return 2;
}

std::vector<std::string> SplitAtCommas(const std::string& text)
{
    std::vector<std::string> words;
    size_t from = 0;
    for (;;) {
        const size_t comma = text.find(',', from);
        words.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            return words;
        from = comma + 1;
    }
}

int PrintCareerProblems(int result)
{
    std::printf("problems: %zu\n", CareerProblems().size());
    for (const std::string& line : CareerProblems())
        std::printf("  %s\n", line.c_str());
    return !CareerProblems().empty() && result == 0 ? 1 : result;
}

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

std::string FromStartFolder(const std::string& file)
{
    const fs::path path(file);
    if (path.is_absolute() || g_startFolder.empty())
        return file;
    return (fs::path(g_startFolder) / path).string();
}

void SetToolStartFolder(const std::string& folder) { g_startFolder = folder; }

bool SaveCareerFile(const std::string& file, bool seriesFile)
{
    std::string error;
    bool saved = false;
    std::string path;
    if (IsPlainName(file)) {
        saved = SaveGame(SavesFolder(), file, seriesFile, error);
        path = (fs::path(SavesFolder()) / file).string();
    } else {
        // The game's own way of writing a saved game: a temporary file,
        // flushed, checked as the load checks it, renamed over the old one.
        path = FromStartFolder(file);
        std::vector<uint8_t> image;
        saved = BuildSaveImage(seriesFile, image, error) && WriteCheckedSaveFile(path, image, seriesFile, error);
    }
    if (!saved) {
        std::printf("save failed: %s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    std::printf("saved: %s, %ju bytes\n", file.c_str(), static_cast<uintmax_t>(ec ? 0 : size));
    return true;
}

bool LoadCareerFile(const std::string& file)
{
    std::string error;
    bool loaded = false;
    const size_t logged = ShellStandIn().mv_debugLines.size();
    if (IsPlainName(file)) {
        loaded = LoadGame(SavesFolder(), file, false, error);
    } else {
        std::vector<uint8_t> bytes;
        loaded = ReadSaveFile(FromStartFolder(file), bytes, error) && LoadSaveImage(bytes, false, error, SavesFolder());
    }
    if (!loaded) {
        std::printf("load failed: %s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    std::printf("loaded: %s\n", file.c_str());
    PrintLogLines(logged);
    return true;
}

bool PrintSaveFigures()
{
    using Clock = std::chrono::steady_clock;
    constexpr int REPEAT = 5;
    constexpr const char* FILE_NAME = "Figures.scc";
    const std::string path = (fs::path(SavesFolder()) / FILE_NAME).string();
    std::vector<double> build, write, check, save, load, decode;
    std::vector<uint8_t> image;
    for (int i = 0; i < REPEAT; ++i) {
        const auto t0 = Clock::now();
        image = BuildSaveImage(false);
        build.push_back(Milliseconds(Clock::now() - t0));
    }
    const size_t live = g_LiveMatches.size();
    const size_t finished = g_FinishedMatches.size();
    std::string error;
    // The parts of a save: the image written and flushed, then read back
    // and checked as the load checks it (timed even when it is refused:
    // the whole file is read before a late check fails).
    for (int i = 0; i < REPEAT; ++i) {
        const auto t0 = Clock::now();
        if (!fileio::ReplaceFile(path, image, error)) {
            std::printf("figures: write failed: %s\n", error.c_str());
            return false;
        }
        write.push_back(Milliseconds(Clock::now() - t0));
    }
    bool loads = true;
    for (int i = 0; i < REPEAT && loads; ++i) {
        const auto t0 = Clock::now();
        loads = CheckSaveFile(path, false, error);
        check.push_back(Milliseconds(Clock::now() - t0));
    }
    std::error_code ec;
    if (!loads) {
        fs::remove(path, ec);
        std::printf("figures: the saved file would not load: %s\n", error.c_str());
        std::fflush(stdout);
        std::fprintf(stderr, "figures: build image %.2f ms, write %.2f ms, check (refused) %.2f ms\n", Median(build),
                     Median(write), Median(check));
        return false;
    }
    for (int i = 0; i < REPEAT; ++i) {
        const auto t0 = Clock::now();
        if (!SaveGame(SavesFolder(), FILE_NAME, false, error)) {
            std::printf("figures: save failed: %s\n", error.c_str());
            return false;
        }
        save.push_back(Milliseconds(Clock::now() - t0));
    }
    for (int i = 0; i < REPEAT; ++i) {
        const auto t0 = Clock::now();
        if (!LoadGame(SavesFolder(), FILE_NAME, false, error)) {
            std::printf("figures: load failed: %s\n", error.c_str());
            return false;
        }
        load.push_back(Milliseconds(Clock::now() - t0));
    }
    for (int i = 0; i < REPEAT; ++i) {
        const auto t0 = Clock::now();
        if (!LoadSaveImage(image, false, error, SavesFolder())) {
            std::printf("figures: load failed: %s\n", error.c_str());
            return false;
        }
        decode.push_back(Milliseconds(Clock::now() - t0));
    }
    fs::remove(path, ec);
    const CSaveInspection info = InspectSaveImage(image);
    // Times go to stderr: they differ from run to run.
    std::printf("figures: file %zu bytes, live matches %zu, finished matches %zu\n", image.size(), live, finished);
    std::vector<CSaveInspection::Block> blocks = info.blocks;
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const CSaveInspection::Block& a, const CSaveInspection::Block& b) { return a.bytes > b.bytes; });
    for (size_t i = 0; i < blocks.size() && i < 6; ++i)
        std::printf("figures: block %d (%s): %zu bytes, entries %" PRId64 "\n", blocks[i].number,
                    blocks[i].name.c_str(), blocks[i].bytes, blocks[i].entries);
    std::fflush(stdout);
    std::fprintf(stderr,
                 "figures: median of %d: build image %.2f ms, write %.2f ms, check %.2f ms, "
                 "SaveGame (all three) %.2f ms, LoadGame %.2f ms, load image %.2f ms\n",
                 REPEAT, Median(build), Median(write), Median(check), Median(save), Median(load), Median(decode));
    return true;
}

std::vector<std::string> CDamageRun::PlayFiveDays() const
{
    std::vector<std::string> faults;
    ClearCareerProblems();
    CCareerChecker checker;
    CCalendar& calendar = *g_pCalendar;
    CDate day = calendar.m_date;
    int days = 0;
    for (int call = 0; call < 5 * 50 && days < 5; ++call) {
        calendar.mb_holiday = 1; // the user is away
        calendar.AdvanceDay();
        // What awaits a reply is left unanswered, as an away user leaves it.
        for (CUserCoach& coach : g_UserCoaches)
            for (CNewsItem& item : coach.mv_inbox)
                item.mb_handled = 1;
        if (calendar.m_date.mi_day != day.mi_day || calendar.m_date.mi_month != day.mi_month) {
            ++days;
            day = calendar.m_date;
            checker.Check(faults);
        }
    }
    if (days < 5)
        faults.push_back("the days did not end (" + std::to_string(days) + " of 5)");
    for (const std::string& line : CareerProblems())
        faults.push_back("problem: " + line);
    save::CareerState state;
    {
        save::WorldLoan loan(state);
        std::string error;
        if (!save::CheckCareerState(state, error))
            faults.push_back("the world is no longer one the loader takes: " + error);
    }
    return faults;
}

bool CDamageRun::RunExtremes()
{
    std::string error;
    const std::vector<save::FieldSite> sites = ListSaveImageFields(mv_good, error);
    if (!error.empty()) {
        std::printf("damage: the career's own save lists no fields: %s\n", error.c_str());
        return false;
    }
    int refused = 0;
    int loads = 0;
    int faults = 0;
    int missing = 0;
    // The copies that load, gathered by value: each group is one file with
    // all its fields at that value, played for five days.
    std::map<int64_t, std::vector<uint8_t>> groups;
    std::map<int64_t, std::string> members;
    for (const std::string& field : save::ExtremeValueFields()) {
        auto site = std::find_if(sites.begin(), sites.end(),
                                 [&](const save::FieldSite& s) { return s.rulePath == field && !s.count; });
        if (site == sites.end()) {
            ++missing;
            std::printf("  not held: %s\n", field.c_str());
            continue;
        }
        auto put = [&](std::vector<uint8_t>& bytes, int64_t value) {
            if (site->width == 1)
                bytes[site->offset] = static_cast<uint8_t>(value);
            else
                PutU32(bytes, site->offset, static_cast<uint32_t>(static_cast<int32_t>(value)));
        };
        for (int64_t value : {int64_t{INT32_MIN}, int64_t{-1}, int64_t{INT32_MAX}}) {
            const std::string name = site->path + " = " + std::to_string(value);
            std::vector<uint8_t> bytes = mv_good;
            put(bytes, value);
            Reseal(bytes, false);
            std::string why;
            if (LoadSaveImage(bytes, false, why, SavesFolder())) {
                ++loads;
                std::printf("  loads: %s\n", name.c_str());
                if (!LoadSaveImage(mv_good, false, why, SavesFolder())) {
                    std::printf("damage: the undamaged save does not load again: %s\n", why.c_str());
                    return false;
                }
                std::vector<uint8_t>& group = groups[value];
                if (group.empty())
                    group = mv_good;
                put(group, value);
                members[value] += (members[value].empty() ? "" : ", ") + site->path;
                continue;
            }
            ++refused;
            // "block 9 teams: teams[3].id: ..." (or the first field that
            // names the record, which may stand in an earlier block).
            const bool named = (why.rfind("block ", 0) == 0 || why.rfind("extension section ", 0) == 0) &&
                               why.find(": ", why.find(": ") + 2) != std::string::npos;
            std::string what;
            if (!named) {
                ++faults;
                std::printf("damage: %s: refused without naming a block and a field: %s\n", name.c_str(),
                            why.c_str());
            } else if (!WorldUnchanged(refused % 4 == 0, what)) {
                ++faults;
                std::printf("damage: %s: %s\n", what.c_str(), name.c_str());
            } else {
                std::printf("  refused: %s: %s\n", name.c_str(), why.c_str());
            }
        }
    }
    const uint32_t generator = GameRandState();
    for (auto& [value, bytes] : groups) {
        Reseal(bytes, false);
        std::string why;
        std::string what;
        if (!LoadSaveImage(bytes, false, why, SavesFolder())) {
            ++faults;
            std::printf("damage: the fields that load at %lld do not load together: %s\n",
                        static_cast<long long>(value), why.c_str());
            continue;
        }
        const std::vector<std::string> found = PlayFiveDays();
        for (const std::string& fault : found)
            std::printf("damage: at %lld (%s): after five days: %s\n", static_cast<long long>(value),
                        members[value].c_str(), fault.c_str());
        faults += found.empty() ? 0 : 1;
        if (found.empty())
            std::printf("  played five days at %lld: %s\n", static_cast<long long>(value), members[value].c_str());
        // The career as it was, the generator where it stood.
        if (!LoadSaveImage(mv_good, false, why, SavesFolder()) || !WorldUnchanged(true, what)) {
            std::printf("damage: the undamaged save does not bring the career back: %s%s\n", why.c_str(),
                        what.c_str());
            return false;
        }
        GameRandSetState(generator);
    }
    std::printf("damage: %zu fields at INT_MIN, -1 and INT_MAX: refused %d, loaded %d (played five days in %zu "
                "files), not held %d, faults %d\n",
                save::ExtremeValueFields().size(), refused, loads, groups.size(), missing, faults);
    return faults == 0;
}

bool RunSaveDamage()
{
    CDamageRun run(BuildSaveImage(false));
    if (!run.Prepare())
        return false;
    run.BuildCases();
    const bool cases = run.RunCases();
    const bool extremes = run.RunExtremes();
    return cases && extremes;
}

int RunSaveInfo(const std::vector<std::string>& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: careertool saveinfo FILE\n");
        return 2;
    }
    const std::string path = FromStartFolder(args[0]);
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadSaveFile(path, bytes, error)) {
        std::printf("bad: %s\n", error.c_str());
        std::fprintf(stderr, "careertool: %s\n", error.c_str());
        return 1;
    }
    const CSaveInspection info = InspectSaveImage(bytes);
    std::printf("file: %s, %zu bytes\n", args[0].c_str(), info.fileSize);
    std::printf("marker: \"%s\" (%s)\n", Printable(info.marker).c_str(), info.seriesFile ? "series" : "career");
    if (info.seriesFile)
        std::printf("series: home %d, away %d, status %d, title \"%s\"\n", info.series.mi_homeTeamId,
                    info.series.mi_awayTeamId, info.series.mi_status, Printable(info.series.ms_title).c_str());
    else
        std::printf("career: team %d, date %02d/%02d/%04d, caption \"%s\"\n", info.career.mi_userTeamId,
                    info.career.mi_day, info.career.mi_month, info.career.mi_year,
                    Printable(info.career.ms_caption).c_str());
    PrintBlocks(info, bytes);
    for (const CSaveInspection::Section& s : info.sections)
        std::printf("section %s offset %zu bytes %zu entries %s\n", s.tag.c_str(), s.offset, s.bytes,
                    s.entries < 0 ? "-" : std::to_string(s.entries).c_str());
    if (info.withoutExtension)
        std::printf("extension: none, the file ends after block 38 (the blocks' layout alone, no trailer: the "
                    "extension's values are set as a new career sets them)\n");
    else
        std::printf("trailer: length %" PRIu64 " (file %zu), crc %08x (computed %08x): %s\n", info.trailerLength,
                    info.fileSize, info.trailerCrc, info.computedCrc, info.trailerGood ? "good" : "bad");
    if (!info.error.empty()) {
        std::printf("bad: %s\n", info.error.c_str());
        std::fprintf(stderr, "careertool: %s: %s\n", args[0].c_str(), info.error.c_str());
        return 1;
    }
    std::printf("good\n");
    return 0;
}
