#pragma once
// The international series' files: a whole saved game (SaveGame with the
// series flag) named after the series and its progress, the load list of
// the saves folder and the load of one file into the series mode.
#include <cstdint>
#include <string>
#include <vector>

// "<touring>_<home>_<10 x finished + started>_<entries>.series", the two
// sides' short names those of the first entry, each made safe to stand in a
// file name (FileNamePart), so a name from a loaded world cannot leave the
// saves folder. Empty for an empty schedule.
std::string SeriesFileName();

// Saves the series as SeriesFileName() in the folder (an existing file of
// that name is replaced). False with `error` for an empty schedule or
// SaveGame's reason; `fileName` gets the name either way.
bool SaveSeries(const std::string& savesFolder, std::string& fileName, std::string& error);

// One file of the load list.
struct CSeriesSaveFile {
    std::string ms_fileName;
    // "Incompatible with this version" for a file that is no series file,
    // else "<home> vs <touring> (<file name>)" with the first entry's
    // nations (a nation this world lacks reads "-").
    std::string ms_rowText;
};

// The series files of the folder in name order (".series" in any letter
// case), each described by its header (ReadSeriesSaveHeader).
extern std::vector<CSeriesSaveFile> g_seriesSaveFiles;
// The load list's choice: -1 at every listing, 0 once a file is found.
extern int32_t g_seriesLoadChoice;
// Fills both; gives the number of files found.
size_t ListSavedSeries(const std::string& savesFolder);

// Loads a series file over the world. The loader reads and checks the whole
// file before anything changes: a refused file leaves world and series as
// they were, with the loader's message in `error`. On success what the file
// does not carry is set as a new series has it (per-kind counts 0, no
// venue list, the human choices 1 and 0; no sides without a schedule), the
// calendar is in the series mode and the series has started.
bool LoadSeries(const std::string& savesFolder, const std::string& fileName, std::string& error);
