// The damaged-world sweep: every number field of one record of every table
// of the generated database set is set in turn to each of a few values no
// sane set holds (INT_MIN, -1, INT_MAX, 100000 and, for floats, NaN and the
// infinities), and the world is loaded from the damaged copy as the game
// loads it. Then
// - the world check runs over it, and when the reader kept another value
//   than the file gave (clamped it, dropped the record) one of the check's
//   "database:" lines names the file;
// - an ODI and a four-day club match are played to their end, as the day
//   advance plays them, within a fixed bound of time slices and days.
// Under the sanitizer build the same run must give no report.
//
// One test per field, each with all its values, so that CTest can spread
// them over the cores. The records are picked from the loaded world so that
// the matches use them: a player of both matches, the home sides, their
// ground and its climate, the club competition and its first day, the first
// field setting and its first position, the first bowling plan; the other
// tables give their first record (the first tour of the calendar, the best
// nation of each ranking table, the World Cup). Fields the reader itself
// derives from other data (the unchanged set already loads another value
// than the file holds) are not asked for a problem line, only played.
// Values the reader turns into the same table play their matches once. The
// group tournament values file scatters its records over the tournaments'
// fields, so no record of it can be read back: the fuzzer (tools/fuzz)
// covers it.
#include "career/NationalSquads.h"
#include "engine/EngineStartup.h"
#include "engine/Match.h"
#include "engine/ViewScene.h"
#include "world/Calendar.h"
#include "world/Database.h"
#include "world/DbFiles.h"
#include "world/FileIO.h"
#include "world/International.h"
#include "world/GameRand.h"
#include "world/Record.h"
#include "world/WorldCheck.h"
#include "world/WorldLoad.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include <unistd.h>

namespace damagedworldsweeptest {

namespace {

namespace fs = std::filesystem;

constexpr int ODI_COMPETITION = COMPID_ODI_RANKING;
constexpr int CLUB_COMPETITION = 10; // the generated set's four-day club competition
constexpr int HOME_CLUB = 1101;
constexpr int AWAY_CLUB = 1102;
constexpr int HOME_NATION = 1;
constexpr int AWAY_NATION = 2;
// Above what any sane match needs and above the engine's own bound, so that
// a match the engine cannot finish shows here as a failure, not a hang.
constexpr int MAX_SLICES = 25000;
constexpr int MAX_DAYS = 12;
constexpr uint32_t SEED = 33;

// ------------------------------------------------------------ the tables

// Encoded records of a loaded table in file order (the record as the reader
// kept it, written back with the file's own description).
using LoadedRecords = std::vector<std::vector<uint8_t>>;

struct TableSpec {
    const char* key;  // the test name's first part
    const char* file; // the table file
    int step;         // the world loader's step that reads it
    // The number fields of one record, offsets from the record's start.
    std::vector<rec::FieldInfo> fields;
    // Fields counted from the record's end instead (the bowling plans' tail).
    std::vector<rec::FieldInfo> tailFields;
    // Where record `index` starts and ends in the file.
    std::function<std::pair<size_t, size_t>(const std::vector<uint8_t>& file, int index)> locate;
    // The record to damage, chosen from the world loaded from the sound set.
    std::function<int()> pick;
    // The loaded table, record by record in file order.
    std::function<LoadedRecords()> loaded;
};

// The number fields of a description with their offsets: the record
// layer's layout, less texts, padding and the characters of a name that the
// file keeps narrower than memory (a char array walked as an array).
class NumberLayout {
public:
    template <rec::Scalar T>
    void Field(const char* name, const T& value)
    {
        m_layout.Field(name, value);
    }

    template <size_t N>
    void Text(const char* name, const char (&s)[N])
    {
        m_layout.Text(name, s);
    }

    template <class T, size_t N>
    void Array(const char* name, const T (&a)[N])
    {
        const size_t first = m_layout.Fields().size();
        m_layout.Array(name, a);
        if constexpr (std::is_same_v<std::remove_const_t<T>, char>)
            m_chars.insert(m_chars.end(), m_layout.Fields().begin() + static_cast<std::ptrdiff_t>(first),
                           m_layout.Fields().end());
    }

    // The nested blocks of the table files (contracts, statistics, months,
    // clock times) hold numbers only.
    template <class R>
    void Record(const char* name, const R& r)
    {
        m_layout.Record(name, r);
    }

    void Pad(size_t n) { m_layout.Pad(n); }

    std::vector<rec::FieldInfo> Numbers(size_t base) const
    {
        std::vector<rec::FieldInfo> out;
        for (rec::FieldInfo f : m_layout.Fields()) {
            if (f.kind == rec::FieldKind::Text || f.kind == rec::FieldKind::Pad)
                continue;
            const bool isChar = std::any_of(m_chars.begin(), m_chars.end(),
                                            [&](const rec::FieldInfo& c) { return c.offset == f.offset; });
            if (isChar)
                continue;
            f.offset += base;
            out.push_back(f);
        }
        return out;
    }

private:
    rec::LayoutBuilder m_layout;
    std::vector<rec::FieldInfo> m_chars;
};

template <class R, class D>
std::vector<rec::FieldInfo> FieldsOf(D describe, size_t base = 0)
{
    static const R sample{};
    NumberLayout layout;
    describe(layout, sample);
    return layout.Numbers(base);
}

template <class R, class D>
std::function<std::pair<size_t, size_t>(const std::vector<uint8_t>&, int)> FixedRecords(D describe)
{
    const size_t size = rec::EncodedSize<R>(describe);
    return [size](const std::vector<uint8_t>&, int index) {
        const size_t start = 4 + size * static_cast<size_t>(index);
        return std::make_pair(start, start + size);
    };
}

template <class R, class D>
std::function<LoadedRecords()> Encoded(const std::vector<R>& table, D describe)
{
    return [&table, describe] {
        LoadedRecords out;
        for (const R& r : table)
            out.push_back(rec::Encode(r, describe));
        return out;
    };
}

template <class T>
int IndexWhere(const std::vector<T>& table, std::function<bool(const T&)> match)
{
    for (size_t i = 0; i < table.size(); ++i)
        if (match(table[i]))
            return static_cast<int>(i);
    return 0;
}

template <class T>
int IndexOfId(const std::vector<T>& table, int id)
{
    return IndexWhere<T>(table, [id](const T& r) { return r.mi_id == id; });
}

int32_t I32At(const std::vector<uint8_t>& bytes, size_t offset)
{
    return offset + 4 <= bytes.size() ? static_cast<int32_t>(rec::LoadU32(&bytes[offset])) : 0;
}

// The competitions the file gave: the loader builds the two ranking ones
// and one beside each group tournament (with its own conditions; its rounds
// come from the rounds file).
std::vector<const CCompetition*> FileCompetitions(bool withTournaments = false)
{
    std::vector<const CCompetition*> out;
    for (const CCompetition& c : g_Competitions)
        if (c.mi_id != COMPID_TEST_RANKING && c.mi_id != COMPID_ODI_RANKING &&
            (withTournaments || !IsGroupTournamentId(c.mi_id)))
            out.push_back(&c);
    return out;
}

template <class R, class D>
LoadedRecords NestedRecords(std::vector<R> CCompetition::*list, D describe, bool withTournaments = false)
{
    LoadedRecords out;
    for (const CCompetition* c : FileCompetitions(withTournaments))
        for (const R& r : c->*list)
            out.push_back(rec::Encode(r, describe));
    return out;
}

size_t NumTeamsOffset()
{
    for (const rec::FieldInfo& f : rec::Layout<CCompetition>(dbfile::CompetitionFileHead{}))
        if (f.name == "numTeams")
            return f.offset;
    return 0;
}

// A bowling plan record: head (id, name, description), the number of
// deliveries, the deliveries, then the three flag bytes.
constexpr size_t PLAN_COUNT_OFFSET = 4 + 29 + 99;
constexpr size_t PLAN_BALLS_OFFSET = PLAN_COUNT_OFFSET + 4;

// Where record `index` of the bowling plans file starts and ends, read with
// the reader's own record walk.
std::pair<size_t, size_t> LocatePlan(const std::vector<uint8_t>& file, int index)
{
    rec::ByteReader in(file);
    in.I32();
    size_t start = in.Offset();
    for (int i = 0; i <= index && in.Ok(); ++i) {
        start = in.Offset();
        CBowlingPlan plan;
        dbfile::ReadBowlingPlan(in, plan);
    }
    return {start, in.Offset()};
}

// The sound set's plan names in file order: a plan is found again by its
// name, the loader having sorted the lists by effort.
std::vector<std::string> g_planNames;

LoadedRecords LoadedPlans()
{
    LoadedRecords out;
    for (const std::string& name : g_planNames) {
        for (const std::vector<CBowlingPlan>* list : {&g_PaceBowlingPlans, &g_SpinBowlingPlans}) {
            auto it = std::find_if(list->begin(), list->end(),
                                   [&](const CBowlingPlan& p) { return name == p.ms_name; });
            if (it == list->end())
                continue;
            std::vector<uint8_t> bytes;
            rec::ByteWriter w(bytes);
            dbfile::WriteBowlingPlan(w, *it);
            out.push_back(bytes);
            break;
        }
    }
    return out;
}

// Where record `index` of a file of variable records starts and ends, read
// with the reader's own record walk.
template <class R, class Read>
std::pair<size_t, size_t> LocateVariable(const std::vector<uint8_t>& file, int index, Read read)
{
    rec::ByteReader in(file);
    in.I32();
    size_t start = in.Offset();
    for (int i = 0; i <= index && in.Ok(); ++i) {
        start = in.Offset();
        R record;
        read(in, record);
    }
    return {start, in.Offset()};
}

// A tour: its fields, the number of actions, the actions.
std::vector<rec::FieldInfo> TourFields()
{
    const size_t head = rec::EncodedSize<CTour>();
    std::vector<rec::FieldInfo> fields = FieldsOf<CTour>(rec::ImageDescription{});
    fields.push_back({"actions", rec::FieldKind::Int, head, 4});
    for (rec::FieldInfo f : FieldsOf<CTourAction>(rec::ImageDescription{}, head + 4)) {
        f.name = "actions[0]." + f.name;
        fields.push_back(f);
    }
    return fields;
}

// A group tournament: id, groups, the kept value, the number of member
// sources, the first source.
std::vector<rec::FieldInfo> GroupTournamentFields()
{
    std::vector<rec::FieldInfo> fields = {{"id", rec::FieldKind::Int, 0, 4},
                                          {"numGroups", rec::FieldKind::Int, 4, 4},
                                          {"keptValue", rec::FieldKind::Int, 8, 4},
                                          {"memberSources", rec::FieldKind::Int, 12, 4}};
    for (rec::FieldInfo f : FieldsOf<CGroupMemberSource>(rec::ImageDescription{}, 16)) {
        f.name = "memberSources[0]." + f.name;
        fields.push_back(f);
    }
    return fields;
}

template <class R, class Write>
LoadedRecords WrittenRecords(const std::vector<R>& table, Write write)
{
    LoadedRecords out;
    for (const R& r : table) {
        std::vector<uint8_t> bytes;
        rec::ByteWriter w(bytes);
        write(w, r);
        out.push_back(bytes);
    }
    return out;
}

// A ranking table's rows as its file gives them.
LoadedRecords RankingRows(int32_t tableId)
{
    LoadedRecords out;
    const CCompetition* table = FindCompetition(tableId);
    if (!table)
        return out;
    const bool tests = tableId == COMPID_TEST_RANKING;
    for (const CTableRow& row : table->mv_table) {
        const dbfile::CRankingRow file{row.mi_teamId, tests ? row.mi_testRankingMatches : row.mi_odiRankingMatches,
                                       tests ? row.mi_testRankingPoints : row.mi_odiRankingPoints};
        out.push_back(rec::Encode(file, rec::ImageDescription{}));
    }
    return out;
}

// The players of the two matches of the sound world, filled once.
std::vector<int> g_odiPlayers;
std::vector<int> g_clubMatchPlayers;
int g_groundId = 0;

int PickPlayer()
{
    for (int p : g_clubMatchPlayers)
        if (std::find(g_odiPlayers.begin(), g_odiPlayers.end(), p) != g_odiPlayers.end())
            return p;
    return g_clubMatchPlayers.empty() ? 2 : g_clubMatchPlayers.front();
}

const std::vector<TableSpec>& Tables()
{
    using namespace dbfile;
    static const std::vector<TableSpec> tables = [] {
        std::vector<TableSpec> t;
        t.push_back({"players", PLAYERS, 0, FieldsOf<CPlayer>(PlayerFileRecord{}), {},
                     FixedRecords<CPlayer>(PlayerFileRecord{}), PickPlayer, Encoded(g_Players, PlayerFileRecord{})});
        t.push_back({"teams", TEAMS, 1, FieldsOf<CTeam>(TeamFileRecord{}), {}, FixedRecords<CTeam>(TeamFileRecord{}),
                     [] { return IndexOfId(g_Teams, HOME_CLUB); }, Encoded(g_Teams, TeamFileRecord{})});
        t.push_back({"countries", COUNTRIES, 2, FieldsOf<CCountry>(CountryFileRecord{}), {},
                     FixedRecords<CCountry>(CountryFileRecord{}), [] { return IndexOfId(g_Countries, HOME_NATION); },
                     Encoded(g_Countries, CountryFileRecord{})});
        t.push_back({"staff", STAFF, 5, FieldsOf<CStaff>(StaffFileRecord{}), {}, FixedRecords<CStaff>(StaffFileRecord{}),
                     [] { return IndexWhere<CStaff>(g_Staff, [](const CStaff& s) { return s.mi_teamId == HOME_CLUB; }); },
                     Encoded(g_Staff, StaffFileRecord{})});
        t.push_back({"grounds", GROUNDS, 3, FieldsOf<CGround>(GroundFileRecord{}), {},
                     FixedRecords<CGround>(GroundFileRecord{}), [] { return IndexOfId(g_Grounds, g_groundId); },
                     Encoded(g_Grounds, GroundFileRecord{})});
        t.push_back({"climates", CLIMATES, 3, FieldsOf<CClimate>(ClimateFileRecord{}), {},
                     FixedRecords<CClimate>(ClimateFileRecord{}),
                     [] {
                         const CGround* ground = FindGround(g_groundId);
                         return IndexOfId(g_Climates, ground ? ground->mi_climateId : 0);
                     },
                     Encoded(g_Climates, ClimateFileRecord{})});
        t.push_back({"seasons", SEASONS, 4, FieldsOf<CSeason>(SeasonFileRecord{}), {},
                     FixedRecords<CSeason>(SeasonFileRecord{}), [] { return 0; }, Encoded(g_Seasons, SeasonFileRecord{})});
        {
            // The head, then the team ids the sound set gives the competition.
            std::vector<rec::FieldInfo> fields = FieldsOf<CCompetition>(CompetitionFileHead{});
            for (size_t i = 0; i < 6; ++i)
                fields.push_back({"teamIds[" + std::to_string(i) + "]", rec::FieldKind::Int,
                                  COMPETITION_HEAD_SIZE + 4 * i, 4});
            t.push_back({"competitions", COMPETITIONS, 6, fields, {},
                         [](const std::vector<uint8_t>& file, int) {
                             const int32_t teams = std::max(I32At(file, 4 + NumTeamsOffset()), 0);
                             return std::make_pair(size_t{4}, 4 + COMPETITION_HEAD_SIZE + 4 * static_cast<size_t>(teams));
                         },
                         [] { return 0; },
                         [] {
                             LoadedRecords out;
                             for (const CCompetition* c : FileCompetitions()) {
                                 std::vector<uint8_t> bytes;
                                 rec::ByteWriter w(bytes);
                                 WriteCompetition(w, *c);
                                 out.push_back(bytes);
                             }
                             return out;
                         }});
        }
        t.push_back({"rounds", ROUNDS, 7, FieldsOf<CCompetitionRound>(RoundFileRecord{}), {},
                     FixedRecords<CCompetitionRound>(RoundFileRecord{}), [] { return 0; },
                     [] { return NestedRecords(&CCompetition::mv_rounds, RoundFileRecord{}, true); }});
        t.push_back({"conditions", CONDITIONS, 8, FieldsOf<CPlayingConditions>(ConditionsFileRecord{}), {},
                     FixedRecords<CPlayingConditions>(ConditionsFileRecord{}), [] { return 0; },
                     [] { return NestedRecords(&CCompetition::mv_conditions, ConditionsFileRecord{}); }});
        t.push_back({"history", HISTORY, 9, FieldsOf<CCompetitionHistoryEntry>(HistoryFileRecord{}), {},
                     FixedRecords<CCompetitionHistoryEntry>(HistoryFileRecord{}), [] { return 0; },
                     Encoded(g_CompetitionHistory, HistoryFileRecord{})});
        t.push_back({"events", EVENTS, 10, FieldsOf<CCompetitionEvent>(EventFileRecord{}), {},
                     FixedRecords<CCompetitionEvent>(EventFileRecord{}), [] { return 0; },
                     Encoded(g_CompetitionEvents, EventFileRecord{})});
        t.push_back({"injuries", INJURIES, 11, FieldsOf<CInjuryType>(InjuryFileRecord{}), {},
                     FixedRecords<CInjuryType>(InjuryFileRecord{}), [] { return 0; },
                     Encoded(g_InjuryTypes, InjuryFileRecord{})});
        t.push_back({"positions", FIELDING_POSITIONS, 15, FieldsOf<CFieldingPosition>(FieldingPositionFileRecord{}), {},
                     FixedRecords<CFieldingPosition>(FieldingPositionFileRecord{}),
                     [] { return g_FieldSettings.empty() ? 0 : g_FieldSettings.front().mi_positions[0]; },
                     Encoded(g_FieldingPositions, FieldingPositionFileRecord{})});
        t.push_back({"settings", FIELD_SETTINGS, 15, FieldsOf<CFieldSetting>(FieldSettingFileRecord{}), {},
                     FixedRecords<CFieldSetting>(FieldSettingFileRecord{}), [] { return 0; },
                     Encoded(g_FieldSettings, FieldSettingFileRecord{})});
        {
            std::vector<rec::FieldInfo> fields = {{"id", rec::FieldKind::Int, 0, 4},
                                                  {"deliveries", rec::FieldKind::Int, PLAN_COUNT_OFFSET, 4}};
            for (rec::FieldInfo f : FieldsOf<CBowlingPlanBall>(rec::ImageDescription{}, PLAN_BALLS_OFFSET)) {
                f.name = "balls[0]." + f.name;
                fields.push_back(f);
            }
            // Counted back from the record's end.
            std::vector<rec::FieldInfo> tail = {{"restriction", rec::FieldKind::UInt, 3, 1},
                                                {"pace", rec::FieldKind::UInt, 2, 1},
                                                {"spin", rec::FieldKind::UInt, 1, 1}};
            t.push_back({"plans", BOWLING_PLANS, 15, fields, tail,
                         LocatePlan, [] { return 0; }, LoadedPlans});
        }
        t.push_back({"tours", TOURS, 11, TourFields(), {},
                     [](const std::vector<uint8_t>& file, int index) {
                         return LocateVariable<CTour>(file, index, [](rec::ByteReader& in, CTour& tour) {
                             dbfile::ReadTour(in, tour);
                         });
                     },
                     [] { return 0; }, [] { return WrittenRecords(g_Tours, WriteTour); }});
        t.push_back({"test_rankings", TEST_RANKINGS, 12, FieldsOf<CRankingRow>(rec::ImageDescription{}), {},
                     FixedRecords<CRankingRow>(rec::ImageDescription{}), [] { return 0; },
                     [] { return RankingRows(COMPID_TEST_RANKING); }});
        t.push_back({"odi_rankings", ODI_RANKINGS, 13, FieldsOf<CRankingRow>(rec::ImageDescription{}), {},
                     FixedRecords<CRankingRow>(rec::ImageDescription{}), [] { return 0; },
                     [] { return RankingRows(COMPID_ODI_RANKING); }});
        t.push_back({"group_tournaments", GROUP_TOURNAMENTS, 6, GroupTournamentFields(), {},
                     [](const std::vector<uint8_t>& file, int index) {
                         return LocateVariable<CGroupTournament>(
                             file, index, [](rec::ByteReader& in, CGroupTournament& t) {
                                 int32_t groups = 0;
                                 dbfile::ReadGroupTournament(in, t, groups);
                             });
                     },
                     [] { return 0; }, [] { return WrittenRecords(g_GroupTournaments, WriteGroupTournament); }});
        return t;
    }();
    return tables;
}

// ------------------------------------------------------------ the values

struct BadValue {
    std::string name;
    std::vector<uint8_t> bytes; // little-endian, the field's width
};

std::vector<uint8_t> LittleEndian(uint64_t v, size_t width)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i < width; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return out;
}

std::vector<BadValue> BadValuesFor(const rec::FieldInfo& f)
{
    std::vector<BadValue> out;
    auto add = [&](std::string name, std::vector<uint8_t> bytes) {
        for (const BadValue& v : out)
            if (v.bytes == bytes)
                return;
        out.push_back({std::move(name), std::move(bytes)});
    };
    if (f.kind == rec::FieldKind::Float && f.width == 4) {
        const float values[] = {-1.0f, 100000.0f, static_cast<float>(INT_MIN), static_cast<float>(INT_MAX),
                                std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity()};
        const char* names[] = {"-1", "100000", "INT_MIN", "INT_MAX", "NaN", "inf", "-inf"};
        for (size_t i = 0; i < std::size(values); ++i) {
            uint32_t bits = 0;
            std::memcpy(&bits, &values[i], 4);
            add(names[i], LittleEndian(bits, 4));
        }
        return out;
    }
    // Integers of any width: the smallest and largest signed values of the
    // width, -1 and 100000 (cut to the width).
    const size_t bits = 8 * f.width;
    const uint64_t signBit = uint64_t{1} << (bits - 1);
    add("min", LittleEndian(signBit, f.width));
    add("-1", LittleEndian(~uint64_t{0}, f.width));
    add("max", LittleEndian(signBit - 1, f.width));
    if (f.width >= 4)
        add("100000", LittleEndian(100000, f.width));
    return out;
}

// ------------------------------------------------------------ the world

fs::path g_setFolder;   // the scratch copy's "db/aus"
fs::path g_scratchRoot; // the working folder while loading

struct Loaded {
    std::vector<std::string> checkLines; // CheckWorldContent's output
    LoadedRecords records;               // the table's records right after its reader
};

// Loads the world from the scratch copy step by step as LoadWorld does,
// taking the table's records as its reader left them (later readers may
// write into them: the staff reader names the clubs' coaches).
Loaded LoadFromScratch(const TableSpec* table = nullptr)
{
    g_LiveMatches.clear();
    ClearWorldTables();
    GameSrand(SEED);
    const fs::path saved = fs::current_path();
    fs::current_path(g_scratchRoot);
    Loaded out;
    DatabaseProblems().clear();
    CWorldLoader loader;
    while (loader.NextStep() < CWorldLoader::STEP_COUNT) {
        const int step = loader.NextStep();
        loader.Step();
        if (table && step == table->step)
            out.records = table->loaded();
    }
    out.checkLines = CheckWorldContent();
    fs::current_path(saved);
    return out;
}

int CountLinesNaming(const std::vector<std::string>& lines, const char* file)
{
    const std::string prefix = std::string("database: ") + file;
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

// ------------------------------------------------------------ the watchdog

// A damaged world may make one call never return (a loop inside a time
// slice): the bound on slices cannot catch that, so a thread ends the test
// program with the case's name once a load or a match has run too long.
class Watchdog {
public:
    static constexpr std::chrono::seconds LIMIT{20};

    Watchdog() : m_thread([this] { Run(); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void Arm(std::string what)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_what = std::move(what);
            m_deadline = std::chrono::steady_clock::now() + LIMIT;
            m_armed = true;
        }
        m_wake.notify_all();
    }

    void Disarm()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_armed = false;
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            if (!m_armed) {
                m_wake.wait(lock);
                continue;
            }
            if (std::chrono::steady_clock::now() >= m_deadline) {
                std::fprintf(stderr, "damaged-world sweep: %s has not returned after %lld s\n", m_what.c_str(),
                             static_cast<long long>(LIMIT.count()));
                std::fflush(stderr);
                std::_Exit(1);
            }
            m_wake.wait_until(lock, m_deadline);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_what;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_armed = false;
    bool m_stop = false;
    std::thread m_thread; // last: starts once the rest is built
};

std::unique_ptr<Watchdog> g_watchdog;

// Runs `work` under the watchdog.
template <class F>
auto Watched(std::string what, F work)
{
    if (g_watchdog)
        g_watchdog->Arm(std::move(what));
    auto result = work();
    if (g_watchdog)
        g_watchdog->Disarm();
    return result;
}

// ------------------------------------------------------------ the matches

// The day advance's end of a day for the match.
void EndOfDay(const CMatch& match)
{
    g_pCalendar->m_date.NextDay();
    const CGround* ground = FindGround(match.mi_groundId);
    if (CClimate* climate = ground ? FindClimate(ground->mi_climateId) : nullptr)
        climate->UpdateWeatherForecast();
}

// Sets up and plays one match to its end; "" when it finished within the
// bound, else what happened. A match whose sides or competition the damaged
// world no longer has is not played (no fixture would name it). Given
// `players`, the match is only set up and its two elevens listed there.
std::string PlayMatch(int competition, int home, int away, bool clubs, std::vector<int>* players = nullptr)
{
    if (!FindCompetition(competition) || (clubs ? !FindTeam(home) || !FindTeam(away) : !FindCountry(home) || !FindCountry(away)))
        return "";
    CCalendar calendar;
    calendar.mi_mode = GAMEMODE_CAREER;
    g_pCalendar = &calendar;
    for (CClimate& climate : g_Climates)
        climate.UpdateWeatherForecast();
    if (!clubs)
        AutoSelectAllCountrySquads();
    g_LiveMatches.clear();
    g_LiveMatches.push_back(std::make_unique<CMatch>());
    CMatch& match = *g_LiveMatches.front();
    const CDate& today = calendar.m_date;
    match.Init(1, competition, g_groundId, home, away, today.mi_day, today.mi_month, today.mi_year, today.mi_seasonId);
    match.mi_sideKinds = clubs ? SIDEKINDS_CLUBS : SIDEKINDS_NATIONS;
    match.LoadSide(home, clubs ? 0 : 1);
    match.LoadSide(away, clubs ? 0 : 1);
    match.Start();
    if (match.HasHumanSide())
        match.DoToss();
    if (players) {
        for (const CMatchSide* side : {&match.m_home, &match.m_away})
            for (const CMatchPlayer& p : side->m_players)
                players->push_back(p.mi_player);
        g_LiveMatches.clear();
        g_pCalendar = nullptr;
        return "";
    }

    g_simulatedMatch = 0;
    match.mb_synchronised = 0;
    std::string failure;
    int slices = 0;
    int days = 1;
    while (match.mi_status != MATCHSTATUS_FINISHED && failure.empty()) {
        if (++slices > MAX_SLICES) {
            failure = "not finished after " + std::to_string(MAX_SLICES) + " time slices";
            break;
        }
        match.UpdateTimeSlice();
        if (match.mi_status != MATCHSTATUS_CLOSE_OF_PLAY)
            continue;
        match.UpdateDayTallies();
        EndOfDay(match);
        if (++days > MAX_DAYS)
            failure = "still playing on day " + std::to_string(days);
        match.mi_status = MATCHSTATUS_PLAY;
        match.mi_decision = DECISION_NONE;
    }
    if (failure.empty()) {
        EndOfDay(match);
        match.UpdatePlayerForm();
        match.ApplyDayStartAdjustment();
        match.ComputeFinalTotals();
    }
    g_LiveMatches.clear();
    g_pCalendar = nullptr;
    return failure;
}

// ------------------------------------------------------------ the fixture

struct SweptField {
    size_t table;
    rec::FieldInfo field;
    bool fromEnd; // offset counted back from the record's end
};

// Names the field in gtest's messages instead of its bytes.
void PrintTo(const SweptField& swept, std::ostream* os)
{
    *os << Tables()[swept.table].file << " " << swept.field.name;
}

std::vector<SweptField> AllFields()
{
    std::vector<SweptField> out;
    for (size_t t = 0; t < Tables().size(); ++t) {
        for (const rec::FieldInfo& f : Tables()[t].fields)
            out.push_back({t, f, false});
        for (const rec::FieldInfo& f : Tables()[t].tailFields)
            out.push_back({t, f, true});
    }
    return out;
}

std::string TestName(const ::testing::TestParamInfo<SweptField>& info)
{
    std::string name = std::string(Tables()[info.param.table].key) + "_" + info.param.field.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

class DamagedWorldSweep : public ::testing::TestWithParam<SweptField> {
protected:
    static void SetUpTestSuite()
    {
        g_watchdog = std::make_unique<Watchdog>();
        InstallEngineStartup();
        std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");
        const fs::path source = fs::path(KB_GAME_DIR_PATH) / "db" / "aus";
        g_scratchRoot = fs::temp_directory_path() / ("kb_damaged_world_" + std::to_string(::getpid()));
        fs::remove_all(g_scratchRoot);
        g_setFolder = g_scratchRoot / "db" / "aus";
        fs::create_directories(g_setFolder.parent_path());
        fs::copy(source, g_setFolder, fs::copy_options::recursive);

        std::vector<uint8_t> plans;
        fileio::ReadFileBytes((g_setFolder / dbfile::BOWLING_PLANS).string(), plans);
        g_planNames.clear();
        rec::ByteReader in(plans);
        for (int32_t i = 0, count = in.I32(); i < count && in.Ok(); ++i) {
            CBowlingPlan plan;
            if (!dbfile::ReadBowlingPlan(in, plan).ok)
                break;
            g_planNames.emplace_back(plan.ms_name);
        }

        // The records to damage, from the sound world and the elevens its
        // two matches would field.
        LoadFromScratch();
        const CTeam* home = FindTeam(HOME_CLUB);
        g_groundId = home ? home->mi_homeGroundId : 0;
        g_odiPlayers.clear();
        g_clubMatchPlayers.clear();
        PlayMatch(ODI_COMPETITION, HOME_NATION, AWAY_NATION, false, &g_odiPlayers);
        PlayMatch(CLUB_COMPETITION, HOME_CLUB, AWAY_CLUB, true, &g_clubMatchPlayers);
        s_picks.clear();
        for (const TableSpec& table : Tables())
            s_picks.push_back(table.pick());
    }

    static void TearDownTestSuite()
    {
        g_LiveMatches.clear();
        ClearWorldTables();
        std::error_code ignored;
        fs::remove_all(g_scratchRoot, ignored);
        g_watchdog.reset();
    }

    static std::vector<int> s_picks;
};

std::vector<int> DamagedWorldSweep::s_picks;

std::vector<uint8_t> FieldBytes(const std::vector<uint8_t>& record, const SweptField& swept)
{
    const size_t width = swept.field.width;
    if (swept.fromEnd ? swept.field.offset > record.size() : swept.field.offset + width > record.size())
        return {};
    const size_t at = swept.fromEnd ? record.size() - swept.field.offset : swept.field.offset;
    return {record.begin() + static_cast<std::ptrdiff_t>(at), record.begin() + static_cast<std::ptrdiff_t>(at + width)};
}

TEST_P(DamagedWorldSweep, Field)
{
    const SweptField& swept = GetParam();
    const TableSpec& table = Tables()[swept.table];
    const int record = s_picks[swept.table];
    const fs::path path = g_setFolder / table.file;

    std::vector<uint8_t> sound;
    ASSERT_TRUE(fileio::ReadFileBytes(path.string(), sound));
    const int32_t count = I32At(sound, 0);
    if (count <= record)
        GTEST_SKIP() << table.file << " holds no record " << record;
    const auto [start, end] = table.locate(sound, record);
    ASSERT_LE(end, sound.size());
    const std::vector<uint8_t> soundRecord(sound.begin() + static_cast<std::ptrdiff_t>(start),
                                           sound.begin() + static_cast<std::ptrdiff_t>(end));
    const size_t at = swept.fromEnd ? end - swept.field.offset : start + swept.field.offset;

    // A field the reader derives: the sound set already loads another value.
    // A club's coach id of 0 or less means "no coach" and is read as 0: a
    // rule of the file, not damage, so it is not asked for a problem line.
    const Loaded soundWorld = LoadFromScratch(&table);
    const LoadedRecords& soundLoaded = soundWorld.records;
    const bool mapsByRule = std::string(table.file) == dbfile::TEAMS && swept.field.name == std::string("coachId");
    const bool derived = mapsByRule || static_cast<int32_t>(soundLoaded.size()) != count ||
                         FieldBytes(soundLoaded[static_cast<size_t>(record)], swept) != FieldBytes(soundRecord, swept);
    const int soundLines = CountLinesNaming(soundWorld.checkLines, table.file);

    std::vector<LoadedRecords> playedWorlds;
    for (const BadValue& value : BadValuesFor(swept.field)) {
        const std::string what = std::string(table.file) + " record " + std::to_string(record) + " " +
                                 swept.field.name + " = " + value.name;
        SCOPED_TRACE(what);
        std::vector<uint8_t> damaged = sound;
        std::copy(value.bytes.begin(), value.bytes.end(), damaged.begin() + static_cast<std::ptrdiff_t>(at));
        if (damaged == sound)
            continue; // the sound set holds this value already
        ASSERT_TRUE(fileio::WriteFileAtomic(path.string(), damaged));
        const Loaded loaded = Watched("loading with " + what, [&] { return LoadFromScratch(&table); });
        const LoadedRecords& records = loaded.records;
        ASSERT_TRUE(fileio::WriteFileAtomic(path.string(), sound));

        const bool kept = static_cast<int32_t>(records.size()) == count &&
                          FieldBytes(records[static_cast<size_t>(record)], swept) == value.bytes;
        if (!derived && !kept) {
            EXPECT_GT(CountLinesNaming(loaded.checkLines, table.file), soundLines)
                << "the reader did not keep the value (it changed it or dropped the record), yet the check names no "
                   "problem in "
                << table.file;
        }
        // Values the reader turns into the same table (clamped to one
        // bound, the record dropped) give the same world: its matches are
        // played once.
        if (std::find(playedWorlds.begin(), playedWorlds.end(), records) != playedWorlds.end())
            continue;
        playedWorlds.push_back(records);
        EXPECT_EQ(Watched("the ODI with " + what,
                          [] { return PlayMatch(ODI_COMPETITION, HOME_NATION, AWAY_NATION, false); }),
                  "")
            << "the ODI";
        EXPECT_EQ(Watched("the four-day match with " + what,
                          [] { return PlayMatch(CLUB_COMPETITION, HOME_CLUB, AWAY_CLUB, true); }),
                  "")
            << "the four-day match";
    }
}

INSTANTIATE_TEST_SUITE_P(DamagedWorld, DamagedWorldSweep, ::testing::ValuesIn(AllFields()), TestName);

} // namespace

} // namespace damagedworldsweeptest
