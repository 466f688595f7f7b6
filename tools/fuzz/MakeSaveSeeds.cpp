// save_fuzz_seeds <folder>: two small saved games for save_fuzz's corpus,
// written into <folder>: a career of two nations, a ground with its climate
// and one user coach (small.scc), and the same world as a series file with
// a schedule of two matches (small.series). Real saves are over a megabyte; these keep
// the fuzzer fast while it explores the frame, the extension and the checks.
// Each file is loaded back once; the tool fails when one is refused.
//
// Then each field of note (save::ExtremeValueFields) that a small file
// holds, at INT_MIN, -1 and INT_MAX with a good trailer
// ("small.scc.<field>.<value>"): the values a damaged file brings in.
#include "career/SaveFrame.h"
#include "career/SaveGame.h"
#include "career/SaveRules.h"
#include "career/SaveSeam.h"
#include "world/Calendar.h"
#include "world/Ground.h"
#include "world/PlayerHistory.h"
#include "world/SeriesState.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Copies of a seed with each field of note at its extremes; the number of
// copies written.
int WriteExtremes(const std::string& folder, const std::string& name)
{
    const std::string path = folder + "/" + name;
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const std::vector<save::FieldSite> sites = ListSaveImageFields(good, error);
    int written = 0;
    for (const std::string& field : save::ExtremeValueFields()) {
        for (const save::FieldSite& site : sites) {
            if (site.rulePath != field || site.count || site.width != 4)
                continue;
            for (int32_t value : {INT32_MIN, -1, INT32_MAX}) {
                std::vector<uint8_t> bytes = good;
                std::memcpy(bytes.data() + site.offset, &value, 4);
                save::ResealSaveImage(bytes);
                std::ofstream out(path + "." + field + "." + std::to_string(value), std::ios::binary);
                out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
                ++written;
            }
            break; // the first place of the field
        }
    }
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_fuzz_seeds <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    SetSavesFolder(folder);
    if (!WritePlayerHistoryFiles(folder, {})) {
        std::fprintf(stderr, "save_fuzz_seeds: cannot write the history files in %s\n", folder.c_str());
        return 1;
    }
    CCalendar calendar;
    calendar.mi_mode = GAMEMODE_CAREER;
    g_pCalendar = &calendar;
    ClearWorldTables();

    for (int32_t id : {1, 2}) {
        CCountry nation;
        nation.mi_id = id;
        std::snprintf(nation.ms_name, sizeof nation.ms_name, "Nation %d", id);
        g_Countries.push_back(nation);
    }
    CClimate climate;
    climate.mi_id = 1;
    climate.mv_months.resize(12);
    g_Climates.push_back(climate);
    CGround ground;
    ground.mi_id = 1;
    ground.mi_countryId = 1;
    ground.mi_climateId = climate.mi_id;
    std::snprintf(ground.ms_name, sizeof ground.ms_name, "Ground");
    g_Grounds.push_back(ground);
    CStaff coach;
    coach.mi_id = 1;
    coach.mb_humanControlled = 1;
    std::snprintf(coach.ms_firstName, sizeof coach.ms_firstName, "Seed");
    std::snprintf(coach.ms_surname, sizeof coach.ms_surname, "Coach");
    g_Staff.push_back(coach);
    CUserCoach user;
    user.m_coach = coach;
    g_UserCoaches.push_back(user);

    std::string error;
    if (!SaveGame(folder, "small.scc", false, error) || !LoadGame(folder, "small.scc", false, error)) {
        std::fprintf(stderr, "save_fuzz_seeds: small.scc: %s\n", error.c_str());
        return 1;
    }

    calendar.mi_mode = GAMEMODE_SERIES;
    std::snprintf(g_seriesTitle, sizeof g_seriesTitle, "Nation 1 v Nation 2");
    g_seriesMatchCount = 2;
    g_seriesMatchIndex = 0;
    for (int32_t kind : {SERIESMATCH_TEST, SERIESMATCH_ODI}) {
        CSeriesMatch m;
        m.mi_kind = kind;
        m.mi_venue = 1;
        m.mi_homeTeam = 1;
        m.mi_awayTeam = 2;
        m.mb_homeHuman = 1;
        g_seriesSchedule.push_back(m);
    }
    if (!SaveGame(folder, "small.series", true, error)) {
        std::fprintf(stderr, "save_fuzz_seeds: small.series: %s\n", error.c_str());
        return 1;
    }
    g_seriesSchedule.clear();
    if (!LoadGame(folder, "small.series", true, error)) {
        std::fprintf(stderr, "save_fuzz_seeds: small.series: %s\n", error.c_str());
        return 1;
    }
    const int extremes = WriteExtremes(folder, "small.scc") + WriteExtremes(folder, "small.series");
    std::printf("save_fuzz_seeds: small.scc, small.series and %d copies with fields at their extremes in %s\n",
                extremes, folder.c_str());
    return 0;
}
