// run --season-saves K: the career saved after every K-th change of season,
// then (CareerRun.cpp) every one of those files loaded again, checked to
// walk to the very bytes it was saved as, and played on for a few days.
// With --rule-figures the bounded values of every save are gathered and
// printed beside their rules' bounds: how much room the load's checks leave
// over what a long career writes.
#include "CareerTool.h"

#include "career/SaveGame.h"
#include "career/SaveRules.h"
#include "career/SaveSeam.h"
#include "world/Calendar.h"
#include "world/Date.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>

namespace {

// A rule's room is short when a value has come within this share of a
// bound (bounds below the floor are codes and small counts, not tallies
// that grow with the seasons).
constexpr int64_t SHORT_ROOM_SHARE = 4;
constexpr int64_t TALLY_FLOOR = 1000;

bool ShortOfRoom(const save::RuleFigure& f)
{
    const bool high = f.high >= TALLY_FLOOR && f.most > f.high / SHORT_ROOM_SHARE;
    const bool low = f.low <= -TALLY_FLOOR && f.least < f.low / SHORT_ROOM_SHARE;
    return high || low;
}

// The place of the first byte where two images differ, named by the field
// that holds it in `expected`.
std::string FirstDifference(const std::vector<uint8_t>& expected, const std::vector<uint8_t>& got)
{
    const auto at = std::mismatch(expected.begin(), expected.end(), got.begin(), got.end());
    const size_t offset = static_cast<size_t>(at.first - expected.begin());
    std::string text = "byte " + std::to_string(offset) + " (" + std::to_string(expected.size()) + " bytes saved, " +
                       std::to_string(got.size()) + " now)";
    std::string error;
    for (const save::FieldSite& site : ListSaveImageFields(expected, error)) {
        if (offset >= site.offset && offset < site.offset + site.width)
            return text + ": " + site.where + ": " + site.path;
    }
    return text;
}

} // namespace

std::string CSeasonSaves::NextFileName() const
{
    char name[64];
    std::snprintf(name, sizeof name, "Season %d.scc", g_pCalendar->m_date.mi_seasonId);
    return name;
}

bool CSeasonSaves::Save()
{
    const std::string name = NextFileName();
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    if (!SaveGame(SavesFolder(), name, false, error)) {
        std::printf("check failed: season save: %s\n", error.c_str());
        return false;
    }
    Time("save " + name, started);
    std::vector<uint8_t> bytes;
    if (!ReadSaveFile((std::filesystem::path(SavesFolder()) / name).string(), bytes, error)) {
        std::printf("check failed: season save: %s\n", error.c_str());
        return false;
    }
    std::printf("season save: %s, %zu bytes\n", name.c_str(), bytes.size());
    mv_files.push_back(name);
    // A value its rule refuses is a fault of the file; the figures are
    // gathered all the same, and the run goes on to show the rest.
    if (mb_figures && !GatherSaveImageRuleFigures(bytes, m_figures, error)) {
        std::printf("check failed: season save: %s: %s\n", name.c_str(), error.c_str());
        ++mi_faults;
    }
    return true;
}

bool CSeasonSaves::SameWalk(const std::string& file)
{
    std::string error;
    std::vector<uint8_t> saved;
    std::vector<uint8_t> now;
    if (!ReadSaveFile((std::filesystem::path(SavesFolder()) / file).string(), saved, error) ||
        !BuildSaveImage(false, now, error)) {
        std::printf("check failed: %s: %s\n", file.c_str(), error.c_str());
        return false;
    }
    if (saved != now) {
        std::printf("check failed: %s loaded does not walk as it was saved: %s\n", file.c_str(),
                    FirstDifference(saved, now).c_str());
        return false;
    }
    std::printf("  walks as saved: %zu bytes\n", saved.size());
    return true;
}

void CSeasonSaves::Time(const std::string& what, std::chrono::steady_clock::time_point started)
{
    mv_times.push_back({what, Milliseconds(std::chrono::steady_clock::now() - started)});
}

void CSeasonSaves::PrintRuleFigures() const
{
    if (!mb_figures)
        return;
    size_t shortOfRoom = 0;
    std::printf("rule figures: %zu bounded rules met in %zu saves\n", m_figures.size(), mv_files.size());
    for (const auto& [path, f] : m_figures) {
        const bool outside = f.least < f.low || f.most > f.high;
        const bool tight = !outside && ShortOfRoom(f);
        shortOfRoom += tight || outside ? 1 : 0;
        std::printf("  %s: %" PRId64 "..%" PRId64 " in %" PRId64 "..%" PRId64 "%s\n", path.c_str(), f.least, f.most,
                    f.low, f.high, outside ? " (OUTSIDE)" : tight ? " (short of room)" : "");
    }
    std::printf("rule figures: %zu short of room or outside\n", shortOfRoom);
}

void CSeasonSaves::PrintTimes() const
{
    // Wall times go to stderr: the printed text stays the same for a seed.
    std::map<std::string, std::pair<double, int>> byKind;
    const CStepTime* slowest = nullptr;
    for (const CStepTime& t : mv_times) {
        auto& [total, count] = byKind[t.what.substr(0, t.what.find(' '))];
        total += t.ms;
        ++count;
        if (!slowest || t.ms > slowest->ms)
            slowest = &t;
    }
    for (const auto& [kind, figures] : byKind)
        std::fprintf(stderr, "season saves: %s: %d steps, %.1f ms in all, %.1f ms a step\n", kind.c_str(),
                     figures.second, figures.first, figures.first / figures.second);
    if (slowest)
        std::fprintf(stderr, "season saves: slowest step: %s, %.1f ms\n", slowest->what.c_str(), slowest->ms);
}
