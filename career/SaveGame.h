#pragma once
// Saved games: a whole career (".scc") or an international series
// (".series") in one file in the saves folder.
//
// The file is built in memory, written to a temporary name beside it,
// flushed to disk, read back and checked as a load checks it, and only then
// renamed over the old one, so a failed save, or one the game could not
// load again, never spoils the last good file. A load reads and checks the
// whole file into fresh tables and replaces the world only when every
// block, every index and the file's trailer are good; a refused load
// changes nothing. A file that ends after block 38 has no trailer: its
// blocks are taken as they are (and checked alike).
//
// File names are plain names inside the saves folder: a name with a folder
// part, "." or "..", or an empty name is refused.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The marker at the start of a career file and of a series file.
inline constexpr const char* CAREER_FILE_MARKER = "XX10ff";
inline constexpr const char* SERIES_FILE_MARKER = "SS10ff";

// The endings of the two kinds of saved game's names.
inline constexpr const char* CAREER_FILE_SUFFIX = ".scc";
inline constexpr const char* SERIES_FILE_SUFFIX = ".series";

// What the saved-game lists show for a file that is not of their kind.
inline constexpr const char* INCOMPATIBLE_SAVE_TEXT = "Incompatible with this version";

// The plain names of the regular files in the folder whose names end in
// the suffix (in any letter case), sorted by name. A folder that is not set
// or cannot be read lists nothing.
std::vector<std::string> ListSavedGameFiles(const std::string& folder, const char* suffix);

// What the saved-game lists show of a career file without loading it.
struct CCareerSaveHeader {
    int32_t mi_userTeamId = 0;  // -2 when the file is no career file
    int32_t mi_day = 0;
    int32_t mi_month = 0;
    int32_t mi_year = 0;
    std::string ms_caption;     // "<first name> <surname>" of the first user coach
};

// What the series screen's load list shows of a series file.
struct CSeriesSaveHeader {
    int32_t mi_homeTeamId = 0;  // of the first schedule entry; 0 for an empty schedule
    int32_t mi_awayTeamId = 0;
    int32_t mi_status = 0;      // -2 when the file is no series file
    std::string ms_title;
};

// Writes the career (seriesFile false) or the series (true) to `fileName`
// in `savesFolder` (WriteCheckedSaveFile): a save counts only once the
// written file passes the load's checks. False with `error` naming the path
// and the reason ("cannot save P: the saved file would not load: block 11
// fixtures: ..." for one the load would refuse); the old file, if any, is
// left as it was.
bool SaveGame(const std::string& savesFolder, const std::string& fileName, bool seriesFile, std::string& error);

// Writes a saved game's image to `path` as SaveGame does: into a temporary
// file beside it, flushed, read back and checked as the load checks it
// (CheckSaveFile), and only then renamed over the old file. A file the load
// would refuse is removed, the old file stays byte for byte and `error`
// says "the saved file would not load: " and the load's reason (the block
// and field); any other failure is named as fileio::ReplaceFile names it.
bool WriteCheckedSaveFile(const std::string& path, const std::vector<uint8_t>& image, bool seriesFile,
                          std::string& error);

// The load's own checks on a saved game (every block, the extension, the
// trailer, then the staged career's checks), without touching the world or
// the player-history files. False with `error` as LoadGame's reason gives
// it (the block and field for a damaged file).
bool CheckSaveImage(const std::vector<uint8_t>& bytes, bool seriesFile, std::string& error);
// The same on the file at `path`, read whole by ReadSaveFile.
bool CheckSaveFile(const std::string& path, bool seriesFile, std::string& error);

// Reads a saved game's bytes from `path`: a regular file no larger than any
// saved game, read whole; its size is looked at before anything is read.
// False with `error` naming the path and the reason (no such file, a folder,
// too large, a read error). The game's own load and the tools read saved
// games through it.
bool ReadSaveFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);

// Loads a file written by SaveGame, or one that holds the blocks' layout
// alone (it ends after block 38; the extension's values are set as a new
// career sets them and one line of the debug log says so). False with
// `error` naming the path and what is wrong (the block and field for a
// damaged file); the world is then exactly as before the call.
bool LoadGame(const std::string& savesFolder, const std::string& fileName, bool seriesFile, std::string& error);

// The header of a career or series file. A file that cannot be read, or is
// not of the kind asked for, gives -2 in the team id or the status; a file
// too short for its header gives what a new calendar holds.
CCareerSaveHeader ReadCareerSaveHeader(const std::string& savesFolder, const std::string& fileName);
CSeriesSaveHeader ReadSeriesSaveHeader(const std::string& savesFolder, const std::string& fileName);

// The saved game as one byte image and back (the file functions above
// write and read these bytes; tests and the fuzz target use them directly).
// The image carries the player-history lines of the saves folder
// (SavesFolder()); it is empty when that history file cannot be read.
// The frame after block 38 (extension and trailer) is in SaveFrame.h; an
// image that ends after block 38 is loaded as LoadGame describes.
std::vector<uint8_t> BuildSaveImage(bool seriesFile);
// The same with the reason when the image cannot be built (the
// player-history file cannot be read).
bool BuildSaveImage(bool seriesFile, std::vector<uint8_t>& image, std::string& error);
// Checks the whole image and, when it is good, makes it the world. False
// with `error` otherwise, the world untouched.
bool LoadSaveImage(const std::vector<uint8_t>& bytes, bool seriesFile, std::string& error,
                   const std::string& savesFolder);

namespace save {
struct FieldSite;
struct RuleFigure;
}

// Every field of a saved game's image with its place in the bytes (see
// save::ListFieldSites, SaveRules.h), for tools that spoil one field of a
// real file. Empty with `error` when the image does not read whole.
std::vector<save::FieldSite> ListSaveImageFields(const std::vector<uint8_t>& bytes, std::string& error);

// Folds the bounded values of a saved game's image into `figures` (see
// save::GatherRuleFigures, SaveRules.h). False with `error` when the image
// does not read whole, or when a field fails its rule (the figures are
// gathered all the same).
bool GatherSaveImageRuleFigures(const std::vector<uint8_t>& bytes,
                                std::map<std::string, save::RuleFigure>& figures, std::string& error);

// What the inspector (careertool saveinfo) shows of a file.
struct CSaveInspection {
    struct Block {
        int number = 0;
        std::string name;
        int64_t entries = -1;   // -1: the block has no list
        size_t offset = 0;
        size_t bytes = 0;
    };
    struct Section {
        std::string tag;
        int64_t entries = -1;
        size_t offset = 0;
        size_t bytes = 0;
    };
    bool seriesFile = false;
    std::string marker;
    CCareerSaveHeader career;
    CSeriesSaveHeader series;
    std::vector<Block> blocks;      // every block read, in file order
    std::vector<Section> sections;  // the extension's sections
    uint64_t trailerLength = 0;     // as the trailer states it
    uint32_t trailerCrc = 0;
    uint32_t computedCrc = 0;
    bool trailerGood = false;
    // The file ends after block 38: the blocks' layout alone, without the
    // extension and the trailer (the extension's values are then set as a
    // new career sets them).
    bool withoutExtension = false;
    size_t fileSize = 0;
    std::string error;              // empty when the whole file is good
};

// Reads and checks the file without touching the world.
CSaveInspection InspectSaveImage(const std::vector<uint8_t>& bytes);

// The CRC-32 (IEEE) of a byte range.
uint32_t Crc32(const uint8_t* data, size_t size);

// Called once a load has replaced the world, before anything else runs:
// whoever holds a pointer into the old match lists or replays (the
// scorecard screen, the 2D view, the screens' replay lists) lets go of it.
// The engine's own pointers (g_scorecardMatch) are cleared by the loader.
void SetSavedGameCommitHook(void (*hook)());
