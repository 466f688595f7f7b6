// careertool series: an international series in the freshly loaded world,
// as the series mode plays it with no human side.
//
//   series --home H --away A --matches T,O,T20,... --seed S [--stop-after N]
//          [--save FILE] [--load FILE] [--html DIR] [--figures]
//
// The two nations (ids) and the kinds of up to five matches set up the
// schedule (Test, ODI, T20; each match at its kind's default venue), then
// every match is simulated in schedule order (at most N with --stop-after)
// through the game's own Play. Printed: the home side's venues, the
// schedule, per match its sides, venue, dates, how many of each computer
// eleven come from its nation's Test list (a Test) or one-day list, the
// result, the schedule entry and finished match it booked and the status
// sentence; then the counts. Same seed, same bytes.
//
// --load FILE continues a saved series instead (no --home, --away or
// --matches); --save FILE writes the series as it stands at the end (the
// name the game would give it is printed too); --html DIR writes the HTML
// summary there, its time stamp taken from the calendar. --figures saves
// and loads the series five times in the saves folder: the file's size on
// stdout, the median save and load times on stderr, with the command's
// wall time.
#include "CareerTool.h"

#include "career/CareerProblems.h"
#include "career/SaveGame.h"
#include "career/SaveSeam.h"
#include "career/Series.h"
#include "career/SeriesFiles.h"
#include "career/SeriesHtml.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/FileIO.h"
#include "world/GameRand.h"
#include "world/Ground.h"
#include "world/SeriesState.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int EXIT_DONE = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_BAD_INPUT = 2;
constexpr int FIGURE_ROUNDS = 5;

struct CSeriesOptions {
    int home = 0;
    int away = 0;
    std::vector<int32_t> kinds;
    int seed = 0;
    bool seeded = false;
    int stopAfter = SERIES_MAX_MATCHES;
    std::string save;
    std::string load;
    std::string html;
    bool figures = false;
};

int Bad(const std::string& message) { return RefuseToolInput(message); }

bool ParseKinds(const std::string& text, std::vector<int32_t>& kinds)
{
    for (const std::string& word : SplitAtCommas(text)) {
        if (word == "T")
            kinds.push_back(SERIESMATCH_TEST);
        else if (word == "O")
            kinds.push_back(SERIESMATCH_ODI);
        else if (word == "T20")
            kinds.push_back(SERIESMATCH_T20);
        else
            return false;
    }
    return !kinds.empty();
}

int ParseOptions(const std::vector<std::string>& args, CSeriesOptions& o)
{
    bool matches = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--figures") {
            o.figures = true;
            continue;
        }
        if (i + 1 >= args.size())
            return Bad(name + " needs a value");
        const std::string& value = args[++i];
        if (name == "--home" || name == "--away" || name == "--seed" || name == "--stop-after") {
            int number = 0;
            if (!ParseInt(value, number))
                return Bad(name + " needs a whole number");
            if (name == "--home")
                o.home = number;
            else if (name == "--away")
                o.away = number;
            else if (name == "--seed") {
                o.seed = number;
                o.seeded = true;
            } else
                o.stopAfter = number;
        } else if (name == "--matches") {
            matches = true;
            if (!ParseKinds(value, o.kinds))
                return Bad("--matches takes T, O and T20 separated by commas");
        } else if (name == "--save") {
            o.save = FromStartFolder(value);
        } else if (name == "--load") {
            o.load = FromStartFolder(value);
        } else if (name == "--html") {
            o.html = FromStartFolder(value);
        } else {
            return Bad("unknown option \"" + name + "\"");
        }
    }
    if (!o.seeded)
        return Bad("--seed is required");
    if (o.load.empty() && (o.home == 0 || o.away == 0 || !matches))
        return Bad("series needs --home, --away and --matches (or --load FILE)");
    if (!o.load.empty() && (o.home != 0 || o.away != 0 || matches))
        return Bad("--load takes the series from its file: no --home, --away or --matches");
    if (o.kinds.size() > static_cast<size_t>(SERIES_MAX_MATCHES))
        return Bad("a series has at most five matches");
    return EXIT_DONE;
}

std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

std::string NationText(int32_t id)
{
    const CCountry* nation = FindCountry(id);
    return nation ? Field(nation->ms_name, sizeof nation->ms_name) + " (" + std::to_string(id) + ")"
                  : "none (" + std::to_string(id) + ")";
}

std::string GroundText(int32_t id)
{
    const CGround* ground = FindGround(id);
    return ground ? Field(ground->ms_name, sizeof ground->ms_name) + ", " +
                        Field(ground->ms_address1, sizeof ground->ms_address1)
                  : "no ground " + std::to_string(id);
}

void PrintSchedule()
{
    std::printf("venues of %s: %zu:", NationText(g_seriesHomeTeam + 1).c_str(), g_seriesVenues.size());
    for (int32_t ground : g_seriesVenues)
        std::printf(" %d", ground);
    std::printf("\n");
    std::printf("schedule: %s v %s, %zu matches\n", NationText(g_seriesHomeTeam + 1).c_str(),
                NationText(g_seriesAwayTeam + 1).c_str(), g_seriesSchedule.size());
    for (size_t i = 0; i < g_seriesSchedule.size(); ++i) {
        const CSeriesMatch& e = g_seriesSchedule[i];
        std::printf("  %zu. %s at %s (ground %d), state %d\n", i + 1, SeriesEntryTitle(i).c_str(),
                    GroundText(e.mi_venue).c_str(), e.mi_venue, e.mi_state);
    }
}

// How many of a side's eleven in the match stand in the nation's list the
// computer picks from for this kind.
int FromList(const CMatchSide& side, int32_t nationId, bool test)
{
    const CCountry* nation = FindCountry(nationId);
    if (!nation)
        return 0;
    const std::vector<int32_t>& list = test ? nation->mv_testSelection : nation->mv_oneDaySelection;
    int n = 0;
    for (const CMatchPlayer& p : side.m_players)
        n += std::find(list.begin(), list.end(), p.mi_player) != list.end() ? 1 : 0;
    return n;
}

void PrintBookedMatch(size_t index)
{
    const CSeriesMatch& e = g_seriesSchedule[index];
    std::printf("match %zu: %s, %s v %s at %s\n", index + 1, SeriesEntryTitle(index).c_str(),
                NationText(e.mi_homeTeam).c_str(), NationText(e.mi_awayTeam).c_str(), GroundText(e.mi_venue).c_str());
    if (index >= g_FinishedMatches.size() || !g_FinishedMatches[index]) {
        std::printf("  not booked: entry state %d, %zu live, %zu finished\n", e.mi_state, g_LiveMatches.size(),
                    g_FinishedMatches.size());
        return;
    }
    const CMatch& m = *g_FinishedMatches[index];
    const bool test = e.mi_kind == SERIESMATCH_TEST;
    // FormatDate's text lives until its next call.
    const std::string first = FormatDate(m.m_startDate);
    const std::string last = FormatDate(m.m_lastDay);
    std::printf("  competition %d, type %d, length %d, %s to %s, %d days played\n", m.mi_competitionId,
                m.mi_matchType, m.mi_length, first.c_str(), last.c_str(), m.mi_dayIndex + 1);
    std::printf("  elevens from the %s lists: home %d of 11, away %d of 11\n", test ? "Test" : "one-day",
                FromList(m.m_home, m.mi_homeId, test), FromList(m.m_away, m.mi_awayId, test));
    for (const CInnings& in : m.m_innings) {
        if (!in.mb_started)
            continue;
        std::printf("  innings: %s %d/%d in %d.%d overs\n", m.GetSideName(in.mi_battingSide), in.GetTotal(),
                    in.CountWickets(), in.mi_balls / 6, in.mi_balls % 6);
    }
    std::printf("  result: %s\n", m.GetSituationText());
    std::printf("  entry %zu: state %d, result %d; finished match %zu: id %d, %d v %d at ground %d\n", index,
                e.mi_state, e.mi_result, index, m.mi_matchId, m.mi_homeId, m.mi_awayId, m.mi_groundId);
    std::printf("  status: %s\n", Field(g_seriesStatusText, sizeof g_seriesStatusText).c_str());
    std::printf("  calendar: %s\n", FormatDate(g_pCalendar->m_date));
}

bool SetUpSchedule(const CSeriesOptions& o)
{
    ResetSeries();
    if (!ChooseSeriesSides(o.home, o.away)) {
        std::fprintf(stderr, "careertool: --home %d and --away %d must be two nations of the world\n", o.home,
                     o.away);
        return false;
    }
    // No human side: every match is simulated.
    g_seriesHomeHuman = g_seriesAwayHuman = 0;
    for (int32_t kind : o.kinds) {
        if (AddSeriesMatch(kind, SERIES_SPARE) != SERIESADD_OK) {
            std::fprintf(stderr, "careertool: the schedule refused a %s\n", SeriesKindText(kind));
            return false;
        }
    }
    return true;
}

bool LoadFromFile(const std::string& path, const std::string& saves)
{
    std::error_code error;
    const std::string name = fs::path(path).filename().string();
    const fs::path inFolder = fs::path(saves) / name;
    if (!fs::is_regular_file(path, error)) {
        std::fprintf(stderr, "careertool: cannot read %s: %s\n", path.c_str(),
                     error ? error.message().c_str() : "not a file");
        return false;
    }
    // A file already in the saves folder is read where it is; another file
    // of the same name there is the user's, and is never written over.
    if (fs::exists(inFolder, error)) {
        if (!fs::equivalent(path, inFolder, error)) {
            std::fprintf(stderr,
                         "careertool: the saves folder already holds another %s; load that one, or give another "
                         "saves folder\n",
                         name.c_str());
            return false;
        }
    } else if (!error) {
        // Copied as a save is written (a temporary file renamed), so a full
        // saves folder is left without a partial copy.
        std::vector<uint8_t> bytes;
        std::string reason;
        if (!ReadSaveFile(path, bytes, reason) || !fileio::ReplaceFile(inFolder.string(), bytes, reason)) {
            std::fprintf(stderr, "careertool: cannot copy %s into the saves folder: %s\n", path.c_str(),
                         reason.c_str());
            return false;
        }
    }
    if (error) {
        std::fprintf(stderr, "careertool: cannot read %s: %s\n", path.c_str(), error.message().c_str());
        return false;
    }
    std::string reason;
    const auto start = std::chrono::steady_clock::now();
    if (!LoadSeries(saves, name, reason)) {
        std::printf("load refused: %s\n", reason.c_str());
        return false;
    }
    std::fprintf(stderr, "series load: %.2f ms\n", Milliseconds(std::chrono::steady_clock::now() - start));
    std::printf("loaded: %s: %s, %zu matches, index %d, status: %s\n", name.c_str(),
                Field(g_seriesTitle, sizeof g_seriesTitle).c_str(), g_seriesSchedule.size(), g_seriesMatchIndex,
                Field(g_seriesStatusText, sizeof g_seriesStatusText).c_str());
    return true;
}

bool SaveToFile(const std::string& path, const std::string& saves)
{
    std::string name;
    std::string reason;
    const auto start = std::chrono::steady_clock::now();
    if (!SaveSeries(saves, name, reason)) {
        std::printf("save refused: %s\n", reason.c_str());
        return false;
    }
    std::fprintf(stderr, "series save: %.2f ms\n", Milliseconds(std::chrono::steady_clock::now() - start));
    // The copy at PATH replaces the old file only once it is whole (a
    // temporary file renamed): a full disk leaves the old one as it was.
    std::error_code error;
    const fs::path written = fs::path(saves) / name;
    if (!fs::equivalent(written, path, error)) {
        std::vector<uint8_t> bytes;
        if (!ReadSaveFile(written.string(), bytes, reason) || !fileio::ReplaceFile(path, bytes, reason)) {
            std::fprintf(stderr, "careertool: cannot write %s: %s\n", path.c_str(), reason.c_str());
            return false;
        }
    }
    std::printf("saved: %s (the game's name %s), %ju bytes\n", path.c_str(), name.c_str(),
                static_cast<uintmax_t>(fs::file_size(path, error)));
    return true;
}

bool WriteHtml(const std::string& folder)
{
    const CDate& d = g_pCalendar->m_date;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d", d.mi_year, d.mi_month, d.mi_day, d.mi_hours,
                  d.mi_minutes);
    std::string path;
    std::string reason;
    if (!WriteSeriesHtmlFile(folder, stamp, path, reason)) {
        std::printf("html refused: %s\n", reason.c_str());
        return false;
    }
    std::printf("html: %s\n", path.c_str());
    return true;
}

// The saved series' size, and the median of five saves and of five loads.
bool PrintFigures(const std::string& saves)
{
    std::vector<double> saveTimes;
    std::vector<double> loadTimes;
    std::string name;
    std::string reason;
    for (int round = 0; round < FIGURE_ROUNDS; ++round) {
        auto start = std::chrono::steady_clock::now();
        if (!SaveSeries(saves, name, reason)) {
            std::printf("figures: save refused: %s\n", reason.c_str());
            return false;
        }
        saveTimes.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        start = std::chrono::steady_clock::now();
        if (!LoadSeries(saves, name, reason)) {
            std::printf("figures: load refused: %s\n", reason.c_str());
            return false;
        }
        loadTimes.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    std::error_code error;
    std::printf("figures: series file %s, %ju bytes\n", name.c_str(),
                static_cast<uintmax_t>(fs::file_size(fs::path(saves) / name, error)));
    std::fprintf(stderr, "figures: series save median %.2f ms, load median %.2f ms (%d rounds)\n",
                 Median(saveTimes), Median(loadTimes), FIGURE_ROUNDS);
    return true;
}

} // namespace

int RunSeries(const std::vector<std::string>& args, const std::string& savesFolder)
{
    const auto started = std::chrono::steady_clock::now();
    CSeriesOptions o;
    if (const int code = ParseOptions(args, o); code != EXIT_DONE)
        return code;
    CSavesFolder saves;
    if (!saves.Open(savesFolder))
        return EXIT_BAD_INPUT;
    SetSavesFolder(saves.Path());
    ResetShellHooks();
    ClearCareerProblems();
    CCalendar calendar;
    calendar.mi_mode = GAMEMODE_SERIES;
    CCalendar* savedCalendar = g_pCalendar;
    g_pCalendar = &calendar;
    GameSrand(static_cast<unsigned>(o.seed));

    int result = EXIT_DONE;
    if (!o.load.empty() ? !LoadFromFile(o.load, saves.Path()) : !SetUpSchedule(o))
        result = o.load.empty() ? EXIT_BAD_INPUT : EXIT_FAILED;
    if (result == EXIT_DONE) {
        PrintSchedule();
        for (int played = 0; played < o.stopAfter; ++played) {
            const CSeriesPlay play = PlayNextSeriesMatch();
            if (play.mi_action == SERIESPLAY_NOTHING)
                break;
            if (play.mi_action != SERIESPLAY_COMPUTER) {
                std::printf("entry %d waits for a human side (action %d)\n", play.mi_index, play.mi_action);
                result = EXIT_FAILED;
                break;
            }
            PrintBookedMatch(static_cast<size_t>(play.mi_index));
        }
        std::printf("counts: home wins %d, away wins %d, draws %d, ties %d, matches %d, finished %zu, live %zu\n",
                    g_seriesHomeWins, g_seriesAwayWins, g_seriesDraws, g_seriesTies, g_seriesMatchCount,
                    g_FinishedMatches.size(), g_LiveMatches.size());
        std::printf("final status: %s\n", Field(g_seriesStatusText, sizeof g_seriesStatusText).c_str());
        if (!o.html.empty() && !WriteHtml(o.html))
            result = EXIT_FAILED;
        if (!o.save.empty() && !SaveToFile(o.save, saves.Path()))
            result = EXIT_FAILED;
        if (o.figures && !PrintFigures(saves.Path()))
            result = EXIT_FAILED;
    }
    result = PrintCareerProblems(result);
    std::fprintf(stderr, "series: wall time %.0f ms\n", Milliseconds(std::chrono::steady_clock::now() - started));
    ResetSeries();
    g_pCalendar = savedCalendar;
    return result;
}
