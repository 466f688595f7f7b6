// The international series' files: name, save, load list and load.
#include "career/SeriesFiles.h"

#include "career/SaveGame.h"
#include "world/Calendar.h"
#include "world/FileNamePart.h"
#include "world/SeriesState.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <cstring>

// Saves a running series under a name built from its progress, lists such files and loads one
// back. Saving and loading pass the series flag to SaveGame and LoadGame; listing reads the files'
// headers. The schedule globals feed the file name, and a load resets the mode's globals that the
// file lacks.
std::vector<CSeriesSaveFile> g_seriesSaveFiles;
int32_t g_seriesLoadChoice = -1;

namespace {

// An id that names no nation gives an empty part; the underscores around it in the file name stay.
std::string SeriesShortNamePart(int32_t nationId)
{
    const CCountry* nation = FindCountry(nationId);
    return nation ? FileNamePart(nation->ms_shortName, sizeof nation->ms_shortName) : std::string();
}

std::string LoadListNationName(int32_t nationId)
{
    const CCountry* nation = FindCountry(nationId);
    if (!nation)
        return "-";
    // strnlen stops at the field's size, so a name that fills it without a terminating zero is not
    // read past its end.
    return std::string(nation->ms_name, strnlen(nation->ms_name, sizeof nation->ms_name));
}

} // namespace

std::string SeriesFileName()
{
    if (g_seriesSchedule.empty())
        return {};
    int finished = 0;
    int started = 0;
    for (const CSeriesMatch& e : g_seriesSchedule) {
        finished += e.mi_state == SERIESMATCHSTATE_FINISHED ? 1 : 0;
        started += e.mi_state == SERIESMATCHSTATE_STARTED ? 1 : 0;
    }
    const CSeriesMatch& first = g_seriesSchedule.front();
    char numbers[48];
    // Of five entries with two finished and one started, the progress number is 10 * 2 + 1 = 21
    // and the tail reads "_21_5" plus the suffix.
    std::snprintf(numbers, sizeof numbers, "_%d_%zu%s", 10 * finished + started, g_seriesSchedule.size(),
                  SERIES_FILE_SUFFIX);
    return SeriesShortNamePart(first.mi_awayTeam) + "_" + SeriesShortNamePart(first.mi_homeTeam) + numbers;
}

bool SaveSeries(const std::string& savesFolder, std::string& fileName, std::string& error)
{
    error.clear();
    fileName = SeriesFileName();
    if (fileName.empty()) {
        error = "the series has no matches to save";
        return false;
    }
    return SaveGame(savesFolder, fileName, true, error);
}

size_t ListSavedSeries(const std::string& savesFolder)
{
    g_seriesSaveFiles.clear();
    g_seriesLoadChoice = -1;
    for (const std::string& name : ListSavedGameFiles(savesFolder, SERIES_FILE_SUFFIX)) {
        const CSeriesSaveHeader header = ReadSeriesSaveHeader(savesFolder, name);
        CSeriesSaveFile file;
        file.ms_fileName = name;
        // An incompatible file still gets its row, so row numbers match the files found and
        // g_seriesLoadChoice may point at such a row.
        if (header.mi_status == -2)
            file.ms_rowText = INCOMPATIBLE_SAVE_TEXT;
        else
            file.ms_rowText = LoadListNationName(header.mi_homeTeamId) + " vs " + LoadListNationName(header.mi_awayTeamId) + " (" +
                              name + ")";
        g_seriesSaveFiles.push_back(std::move(file));
    }
    if (!g_seriesSaveFiles.empty())
        g_seriesLoadChoice = 0;
    return g_seriesSaveFiles.size();
}

bool LoadSeries(const std::string& savesFolder, const std::string& fileName, std::string& error)
{
    // Leaves before any global of the mode is touched, so a failed load keeps the current series.
    if (!LoadGame(savesFolder, fileName, true, error))
        return false;
    // The file holds the schedule, its tally and index and the sides (from
    // its first entry); not the per-kind counts, the venues or the choices.
    g_seriesTestCount = g_seriesOdiCount = g_seriesT20Count = 0;
    g_seriesVenues.clear();
    g_seriesHomeHuman = 1;
    g_seriesAwayHuman = 0;
    if (g_seriesSchedule.empty())
        g_seriesHomeTeam = g_seriesAwayTeam = -1;
    if (g_pCalendar)
        g_pCalendar->mi_mode = GAMEMODE_SERIES;
    g_seriesStarted = 1;
    return true;
}
