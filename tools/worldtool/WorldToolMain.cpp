// worldtool [--game DIR] <command> [arguments]
//
// Loads the world from the game folder's database set (default: the current
// folder) and runs one command from the table below:
//   summary         counts per table, the clubs with squad sizes and average
//                   skills, every nation's players by role, the ranking
//                   tables' opening standings, the tours of each season of
//                   the calendar's first cycle, each nation's one-day
//                   internationals per year of it and its Tests, one-day
//                   and twenty-over internationals by tours of two nations,
//                   the load time; on a damaged
//                   set the load problems first, and exit 1
//   dump <table>    every record of a table as text, one record per line
//   names <country> <N> [--seed S]      N random names for a nation
//   records <book 1..4> [table]         a record book, or one of its tables
//   history <player> [--folder DIR]     a player's history lines
// New commands join the command table.
#include "NamesCommands.h"
#include "ToolArgs.h"
#include "RecordCommands.h"

#include "world/Database.h"
#include "world/Date.h"
#include "world/DbFiles.h"
#include "world/International.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/WorldCheck.h"
#include "world/WorldLoad.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// ------------------------------------------------------------ text dumps

// Writes a record's fields as `name=value` pairs through any description of
// it (the record's own, or its database file record's). Nested names are
// joined with '.', scalar arrays print as [a,b,...].
class CTextDumper {
public:
    explicit CTextDumper(std::string& out) : m_out(out) {}

    template <rec::Scalar T>
    void Field(const char* name, const T& value)
    {
        Emit(name, Scalar(value));
    }

    template <size_t N>
    void Text(const char* name, const char (&s)[N])
    {
        Emit(name, "\"" + std::string(s, strnlen(s, N)) + "\"");
    }

    template <class T, size_t N>
    void Array(const char* name, const T (&a)[N])
    {
        if constexpr (std::is_same_v<T, char>) {
            Text(name, a); // a raw text field of the file
        } else if constexpr (rec::Scalar<T>) {
            std::string list = "[";
            for (size_t i = 0; i < N; ++i)
                list += (i ? "," : "") + Scalar(a[i]);
            Emit(name, list + "]");
        } else {
            for (size_t i = 0; i < N; ++i)
                Record((std::string(name) + "[" + std::to_string(i) + "]").c_str(), a[i]);
        }
    }

    template <class R>
    void Record(const char* name, const R& r)
    {
        const std::string saved = m_prefix;
        m_prefix += std::string(name) + ".";
        rec::DescribeImage(*this, r);
        m_prefix = saved;
    }

    void Pad(size_t) {}

    // A value the description does not cover.
    void Extra(const char* name, const std::string& value) { Emit(name, value); }

private:
    template <class T>
    static std::string Scalar(const T& value)
    {
        if constexpr (std::is_floating_point_v<T>) {
            char text[32];
            std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
            return text;
        } else if constexpr (std::is_signed_v<T>) {
            return std::to_string(static_cast<long long>(value));
        } else {
            return std::to_string(static_cast<unsigned long long>(value));
        }
    }

    void Emit(const char* name, const std::string& value)
    {
        m_out += " " + m_prefix + name + "=" + value;
    }

    std::string& m_out;
    std::string m_prefix;
};

template <class R, class D = rec::ImageDescription>
std::string DumpRecord(const R& r, D describe = {})
{
    std::string out;
    CTextDumper dumper(out);
    describe(dumper, r);
    return out;
}

// No values beyond the description.
struct NoExtras {
    template <class R>
    void operator()(CTextDumper&, const R&) const
    {
    }
};

// Every record of a table on its own line: the description's fields, then
// whatever `extras` adds, then (for tables that own lists) `nested`.
template <class Table, class D = rec::ImageDescription, class E = NoExtras, class N = NoExtras>
void DumpTable(const char* name, const Table& table, D describe = {}, E extras = {}, N nested = {})
{
    for (size_t i = 0; i < table.size(); ++i) {
        std::string line = DumpRecord(table[i], describe);
        CTextDumper dumper(line);
        extras(dumper, table[i]);
        std::printf("%s[%zu]%s\n", name, i, line.c_str());
        nested(dumper, table[i]);
    }
}

template <class Table>
void DumpNested(const char* name, const Table& table)
{
    for (size_t i = 0; i < table.size(); ++i)
        std::printf("  %s[%zu]%s\n", name, i, DumpRecord(table[i]).c_str());
}

std::string IntList(const int32_t* values, size_t n)
{
    std::string list = "[";
    for (size_t i = 0; i < n; ++i)
        list += (i ? "," : "") + std::to_string(values[i]);
    return list + "]";
}

void DumpTeams()
{
    DumpTable("teams", g_Teams, dbfile::TeamFileRecord{}, [](CTextDumper& d, const CTeam& t) {
        d.Extra("squad", IntList(t.mi_squad, CTeam::SQUAD_SLOTS));
        d.Extra("balance", std::to_string(t.mf_balance));
    });
}

void DumpCountries()
{
    DumpTable("countries", g_Countries, dbfile::CountryFileRecord{}, [](CTextDumper& d, const CCountry& c) {
        d.Extra("coachId", std::to_string(c.mi_coachId));
        d.Extra("loadMarker", std::to_string(c.mi_loadMarker));
    });
}

void DumpCompetitions()
{
    auto extras = [](CTextDumper& d, const CCompetition& c) {
        const int teams = std::clamp(c.mi_numTeams, 0, CCompetition::MAX_TEAMS);
        d.Extra("state", std::to_string(c.mi_state));
        d.Extra("runSeason", std::to_string(c.mi_runSeason));
        d.Extra("teamIds", IntList(c.mi_teamIds, static_cast<size_t>(teams)));
        d.Extra("knockout", IntList(c.mi_knockout, CCompetition::KNOCKOUT_SLOTS));
    };
    auto lists = [](CTextDumper&, const CCompetition& c) {
        DumpNested("table", c.mv_table);
        DumpNested("conditions", c.mv_conditions);
        DumpNested("rounds", c.mv_rounds);
        DumpNested("history", c.mv_history);
    };
    DumpTable("competitions", g_Competitions, dbfile::CompetitionFileHead{}, extras, lists);
}

void DumpGroupTournaments()
{
    for (size_t i = 0; i < g_GroupTournaments.size(); ++i) {
        const CGroupTournament& t = g_GroupTournaments[i];
        std::printf("groups[%zu] id=%d host=%d keptValue=%d numGroups=%d groups=%zu champion=%d runnerUp=%d "
                    "furtherPlaces=%s\n",
                    i, t.mi_id, t.mi_host, t.mi_keptValue, t.mi_numGroups, t.mv_groups.size(), t.mi_champion,
                    t.mi_runnerUp, IntList(t.mi_furtherPlaces, 3).c_str());
        DumpNested("memberSources", t.mv_memberSources);
    }
}

void DumpPlans(const char* name, const std::vector<CBowlingPlan>& plans)
{
    for (size_t i = 0; i < plans.size(); ++i) {
        const CBowlingPlan& p = plans[i];
        std::printf("%s[%zu] id=%d name=\"%s\" description=\"%s\" pace=%d spin=%d restriction=%d totalEffort=%g "
                    "balls=%zu\n",
                    name, i, p.mi_id, p.ms_name, p.ms_description, p.mb_pace, p.mb_spin, p.mb_restriction,
                    static_cast<double>(p.mf_totalEffort), p.mv_balls.size());
        DumpNested("balls", p.mv_balls);
    }
}

void DumpTours()
{
    DumpTable("tours", g_Tours, rec::ImageDescription{}, NoExtras{},
              [](CTextDumper&, const CTour& t) { DumpNested("actions", t.mv_actions); });
}

struct CDumpTable {
    const char* ms_name;
    void (*m_dump)();
};

const CDumpTable DUMP_TABLES[] = {
    {"players", [] { DumpTable("players", g_Players, dbfile::PlayerFileRecord{}); }},
    {"teams", DumpTeams},
    {"countries", DumpCountries},
    {"staff", [] { DumpTable("staff", g_Staff, dbfile::StaffFileRecord{}); }},
    {"grounds", [] { DumpTable("grounds", g_Grounds); }},
    {"climates", [] { DumpTable("climates", g_Climates, dbfile::ClimateFileRecord{}); }},
    {"seasons", [] { DumpTable("seasons", g_Seasons); }},
    {"competitions", DumpCompetitions},
    {"events", [] { DumpTable("events", g_CompetitionEvents); }},
    {"history", [] { DumpTable("history", g_CompetitionHistory); }},
    {"groups", DumpGroupTournaments},
    {"tours", DumpTours},
    {"injuries", [] { DumpTable("injuries", g_InjuryTypes); }},
    {"positions", [] { DumpTable("positions", g_FieldingPositions); }},
    {"settings", [] { DumpTable("settings", g_FieldSettings); }},
    {"pace-plans", [] { DumpPlans("pace-plans", g_PaceBowlingPlans); }},
    {"spin-plans", [] { DumpPlans("spin-plans", g_SpinBowlingPlans); }},
};

// --------------------------------------------------------------- summary

struct CSkillAverages {
    double md_batting = 0.0;
    double md_bowling = 0.0;
    double md_overall = 0.0;
};

CSkillAverages AverageSkills(const std::vector<int>& players)
{
    CSkillAverages a;
    if (players.empty())
        return a;
    for (int index : players) {
        a.md_batting += GetBattingRating(index);
        a.md_bowling += GetBowlingRating(index);
        a.md_overall += g_Players[static_cast<size_t>(index)].GetOverallRating();
    }
    const double n = static_cast<double>(players.size());
    a.md_batting /= n;
    a.md_bowling /= n;
    a.md_overall /= n;
    return a;
}

const char* NationName(int32_t id)
{
    const CCountry* c = FindCountry(id);
    return c ? c->ms_name : "?";
}

void PrintRankings()
{
    for (int32_t id : {COMPID_TEST_RANKING, COMPID_ODI_RANKING}) {
        const CCompetition* table = FindCompetition(id);
        if (!table)
            continue;
        const bool tests = id == COMPID_TEST_RANKING;
        std::printf("\n%s: opening standings (rating = points / matches)\n", table->ms_name);
        int place = 0;
        for (const CTableRow& row : table->mv_table) {
            const int matches = tests ? row.mi_testRankingMatches : row.mi_odiRankingMatches;
            const int points = tests ? row.mi_testRankingPoints : row.mi_odiRankingPoints;
            std::printf("  %2d %-20s %4d matches %6d points, rating %d\n", ++place, NationName(row.mi_teamId),
                        matches, points, matches > 0 ? points / matches : 0);
        }
    }
}

// One tour as a line: its first day, kind, sides and matches.
void PrintTour(const CTour& t)
{
    int tests = 0;
    int oneDay = 0;
    int tourMatches = 0;
    int twentyOvers = 0;
    for (const CTourAction& a : t.mv_actions) {
        twentyOvers += a.mi_type == TOURACTION_TWENTY_OVER ? 1 : 0;
        tests += a.mi_type == TOURACTION_TEST ? 1 : 0;
        oneDay += a.mi_type == TOURACTION_ONE_DAY_INTERNATIONAL ? 1 : 0;
        tourMatches += a.mi_type == TOURACTION_THREE_DAY_MATCH || a.mi_type == TOURACTION_FOUR_DAY_MATCH ||
                               a.mi_type == TOURACTION_ONE_DAY_MATCH
                           ? 1
                           : 0;
    }
    const CDate first = DayNumberToDate(t.mi_startDay, t.mi_seasonId);
    std::string what;
    if (t.mi_kind == TOURKIND_TESTS) {
        what = std::string(NationName(t.mi_touring)) + " in " + NationName(t.mi_host) + ": " + std::to_string(tests) +
               (tests == 1 ? " Test" : " Tests");
    } else if (t.mi_kind == TOURKIND_ODIS) {
        what = std::string(NationName(t.mi_touring)) + " in " + NationName(t.mi_host) + ": " + std::to_string(oneDay) +
               " one-day internationals";
    } else if (t.mi_kind == TOURKIND_TRIANGULAR) {
        what = std::string("triangular in ") + NationName(t.mi_host) + " with " + NationName(t.mi_touring) + " and " +
               NationName(t.mi_third) + ": " + std::to_string(t.mi_meetings) + " meetings, " +
               std::to_string(t.mi_finals) + " finals";
    } else {
        const CCompetition* c = FindCompetition(t.mi_kind);
        what = std::string(c ? c->ms_name : "group tournament") + " in " + NationName(t.mi_host);
    }
    if (twentyOvers > 0)
        what += ", " + std::to_string(twentyOvers) + " twenty-over";
    if (tourMatches > 0)
        what += ", " + std::to_string(tourMatches) + (tourMatches == 1 ? " tour match" : " tour matches");
    std::printf("  %s  tour %4d  %s\n", FormatDate(first), t.mi_id, what.c_str());
}

constexpr int32_t CYCLE_SEASONS = 8;

// One nation's one-day internationals in a year of the cycle: the matches
// it is sure of (series, a triangular's league, a group tournament's
// groups) and the most it may add by reaching finals and knock-out stages.
struct COdiCount {
    int mi_sure = 0;
    int mi_more = 0;
};

// Each member of a group tournament plays its group's matches (two teams a
// round entry); the second stage, semi-final and final are further ones.
void CountTournamentOdis(const CGroupTournament& g, std::map<int32_t, COdiCount>& counts)
{
    std::vector<int> members(g.mv_groups.size(), 0);
    for (const CGroupMemberSource& m : g.mv_memberSources)
        if (m.mi_group >= 1 && static_cast<size_t>(m.mi_group) <= members.size())
            ++members[static_cast<size_t>(m.mi_group - 1)];
    const int secondStageTeams = 2 * g.mi_numGroups;
    const int more = (secondStageTeams > 0 ? 2 * static_cast<int>(g.mv_secondStageRounds.size()) / secondStageTeams
                                           : 0) +
                     (g.mv_semiFinalRounds.empty() ? 0 : 1) + (g.mv_finalRounds.empty() ? 0 : 1);
    for (const CGroupMemberSource& m : g.mv_memberSources) {
        std::string why;
        const int32_t nation = MemberSourceTeam(m, why);
        if (nation < 1 || m.mi_group < 1 || static_cast<size_t>(m.mi_group) > members.size())
            continue;
        const size_t group = static_cast<size_t>(m.mi_group - 1);
        counts[nation].mi_sure += 2 * static_cast<int>(g.mv_groups[group].mv_rounds.size()) / members[group];
        counts[nation].mi_more += more;
    }
}

// The one-day internationals of every nation in each year of the first
// cycle (an April season and the October season after it), group
// tournaments with the ranking tables as they open.
// A table of every nation's counts in each year of the cycle under its
// title: a row a nation, `cell` printing one year's counts (nothing counted
// prints as zeros).
template <typename Counts, typename Cell>
void PrintPerNationAndYear(const char* title, const std::vector<std::map<int32_t, Counts>>& years, Cell cell)
{
    std::printf("\n%s\n", title);
    std::printf("  %-20s", "nation");
    for (size_t year = 0; year < years.size(); ++year)
        std::printf("  %9s %zu", "year", year + 1);
    std::printf("\n");
    for (const CCountry& c : g_Countries) {
        std::printf("  %-20s", c.ms_name);
        for (const std::map<int32_t, Counts>& counts : years) {
            const auto found = counts.find(c.mi_id);
            cell(found == counts.end() ? Counts{} : found->second);
        }
        std::printf("\n");
    }
}

void PrintOdisPerYear()
{
    constexpr int YEARS = CYCLE_SEASONS / 2;
    std::vector<std::map<int32_t, COdiCount>> years(YEARS);
    for (const CTour& t : g_Tours) {
        const int year = (t.mi_seasonId - FIRST_CAREER_SEASON) / 2;
        if (t.mi_seasonId < FIRST_CAREER_SEASON || year >= YEARS)
            continue;
        std::map<int32_t, COdiCount>& counts = years[static_cast<size_t>(year)];
        if (t.mi_kind == TOURKIND_ODIS) {
            const auto n = std::count_if(t.mv_actions.begin(), t.mv_actions.end(), [](const CTourAction& a) {
                return a.mi_type == TOURACTION_ONE_DAY_INTERNATIONAL;
            });
            counts[t.mi_host].mi_sure += static_cast<int>(n);
            counts[t.mi_touring].mi_sure += static_cast<int>(n);
        } else if (t.mi_kind == TOURKIND_TRIANGULAR) {
            for (int32_t nation : {t.mi_host, t.mi_touring, t.mi_third}) {
                counts[nation].mi_sure += 2 * t.mi_meetings;
                counts[nation].mi_more += t.mi_finals;
            }
        } else if (const CGroupTournament* g = FindGroupTournament(t.mi_kind)) {
            CountTournamentOdis(*g, counts);
        }
    }
    PrintPerNationAndYear("One-day internationals per nation and year of the cycle (sure, + the most that finals add)",
                          years, [](const COdiCount& n) { std::printf("  %5d (+%2d)", n.mi_sure, n.mi_more); });
}

// Each nation's Tests, one-day and twenty-over internationals of the first
// cycle's years from its series and triangular tournaments (a triangular's
// league only; group tournaments are in the table above).
void PrintInternationalsPerYear()
{
    constexpr int YEARS = CYCLE_SEASONS / 2;
    struct CCounts {
        int mi_tests = 0;
        int mi_oneDay = 0;
        int mi_twentyOver = 0;
    };
    std::vector<std::map<int32_t, CCounts>> years(YEARS);
    for (const CTour& t : g_Tours) {
        const int year = (t.mi_seasonId - FIRST_CAREER_SEASON) / 2;
        if (t.mi_seasonId < FIRST_CAREER_SEASON || year >= YEARS || IsGroupTournamentId(t.mi_kind))
            continue;
        std::map<int32_t, CCounts>& counts = years[static_cast<size_t>(year)];
        for (const CTourAction& a : t.mv_actions) {
            for (int32_t nation : {t.mi_host, t.mi_touring}) {
                counts[nation].mi_tests += a.mi_type == TOURACTION_TEST ? 1 : 0;
                counts[nation].mi_twentyOver += a.mi_type == TOURACTION_TWENTY_OVER ? 1 : 0;
                counts[nation].mi_oneDay +=
                    a.mi_type == TOURACTION_ONE_DAY_INTERNATIONAL && t.mi_kind == TOURKIND_ODIS ? 1 : 0;
            }
        }
        if (t.mi_kind == TOURKIND_TRIANGULAR)
            for (int32_t nation : {t.mi_host, t.mi_touring, t.mi_third})
                counts[nation].mi_oneDay += 2 * t.mi_meetings;
    }
    PrintPerNationAndYear("Tests / one-day / twenty-over internationals per nation and year of the cycle (tours)",
                          years, [](const CCounts& n) {
                              std::printf("  %2d / %2d / %d", n.mi_tests, n.mi_oneDay, n.mi_twentyOver);
                          });
}

// The tours of the first cycle's seasons (the calendar repeats every four
// years), then how far the calendar reaches.
void PrintCalendar()
{
    std::printf("\nTours: %zu", g_Tours.size());
    if (!g_Tours.empty()) {
        auto [low, high] = std::minmax_element(g_Tours.begin(), g_Tours.end(), [](const CTour& a, const CTour& b) {
            return a.mi_seasonId < b.mi_seasonId;
        });
        std::printf(", seasons %d to %d", low->mi_seasonId, high->mi_seasonId);
    }
    std::printf("\n");
    for (int32_t season = FIRST_CAREER_SEASON; season < FIRST_CAREER_SEASON + CYCLE_SEASONS; ++season) {
        std::vector<const CTour*> tours;
        for (const CTour& t : g_Tours)
            if (t.mi_seasonId == season)
                tours.push_back(&t);
        std::stable_sort(tours.begin(), tours.end(),
                         [](const CTour* a, const CTour* b) { return a->mi_startDay < b->mi_startDay; });
        const CSeason* s = FindSeason(season);
        std::printf(" season %d (%s): %zu tours\n", season, s ? s->ms_name : "?", tours.size());
        for (const CTour* t : tours)
            PrintTour(*t);
    }
}

// The summary of the loaded world. A damaged set (any problem the readers
// reported) is listed first and fails the command with exit code 1; the
// summary of what did load follows.
int Summary(double loadMs)
{
    const std::vector<std::string>& problems = DatabaseProblems();
    if (!problems.empty()) {
        std::printf("Load problems: %zu\n", problems.size());
        for (const std::string& problem : problems)
            std::printf("  %s\n", problem.c_str());
        std::printf("\n");
    }

    std::printf("Tables\n");
    for (const CTableCount& table : GetWorldTableCounts())
        std::printf("  %-22s %6d\n", table.ms_name, table.mi_count);

    std::printf("\nClubs (average batting, bowling and overall rating of the squad)\n");
    std::printf("  %-6s %-5s %-28s %5s %7s %7s %7s\n", "id", "short", "name", "squad", "batting", "bowling", "overall");
    for (const CTeam& t : g_Teams) {
        const std::vector<int> squad = GetClubPlayers(t.mi_id);
        const CSkillAverages a = AverageSkills(squad);
        std::printf("  %-6d %-5s %-28s %5zu %7.1f %7.1f %7.1f\n", t.mi_id, t.ms_shortName, t.ms_name, squad.size(),
                    a.md_batting, a.md_bowling, a.md_overall);
    }

    std::printf("\nNations: eligible players by main role\n");
    std::printf("  %-4s %-20s %6s", "id", "name", "total");
    for (int role = 0; role < ROLE_COUNT; ++role)
        std::printf(" %12s", GetPlayerRoleName(static_cast<PlayerRole>(role)));
    std::printf("\n");
    for (const CCountry& c : g_Countries) {
        const CRoleCounts roles = CountRoles(GetEligiblePlayers(c.mi_id));
        std::printf("  %-4d %-20s %6d", c.mi_id, c.ms_name, roles.mi_total);
        for (int role = 0; role < ROLE_COUNT; ++role)
            std::printf(" %12d", roles.mi_roles[role]);
        std::printf("\n");
    }

    PrintRankings();
    PrintCalendar();
    PrintOdisPerYear();
    PrintInternationalsPerYear();

    std::printf("\nLoad time: %.1f ms (target: under 100 ms)\n", loadMs);
    return problems.empty() ? 0 : 1;
}

// -------------------------------------------------------------- commands

int RunSummary(const std::vector<std::string>& args, double loadMs)
{
    if (!args.empty()) {
        std::fprintf(stderr, "worldtool: summary takes no arguments\n");
        return 2;
    }
    return Summary(loadMs);
}

int RunDump(const std::vector<std::string>& args, double)
{
    if (args.size() == 1) {
        for (const CDumpTable& table : DUMP_TABLES) {
            if (args[0] == table.ms_name) {
                table.m_dump();
                return 0;
            }
        }
    }
    std::fprintf(stderr, "worldtool: dump needs one of:");
    for (const CDumpTable& table : DUMP_TABLES)
        std::fprintf(stderr, " %s", table.ms_name);
    std::fprintf(stderr, "\n");
    return 2;
}

struct CCommand {
    const char* ms_name;
    const char* ms_usage;
    int (*m_run)(const std::vector<std::string>& args, double loadMs);
};

const CCommand COMMANDS[] = {
    {"summary", "summary", RunSummary},
    {"dump", "dump <table>", RunDump},
    {"names", "names <countryId> <N> [--seed S]", RunNames},
    {"records", "records <book 1..4> [table]", RunRecords},
    {"history", "history <playerIndex> [--folder DIR]", RunHistory},
};

int Usage()
{
    std::fprintf(stderr, "usage: worldtool [--game DIR] <command>\ncommands:\n");
    for (const CCommand& command : COMMANDS)
        std::fprintf(stderr, "  %s\n", command.ms_usage);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!EnterGameFolder(args, "worldtool"))
        return 2;
    if (args.empty())
        return Usage();
    const CCommand* command = nullptr;
    for (const CCommand& c : COMMANDS)
        command = args[0] == c.ms_name ? &c : command;
    if (!command)
        return Usage();

    const auto start = std::chrono::steady_clock::now();
    std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");
    LoadWorld();
    const double loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return command->m_run(std::vector<std::string>(args.begin() + 1, args.end()), loadMs);
}
