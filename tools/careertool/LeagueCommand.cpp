// careertool league: a custom league of chosen clubs in the freshly loaded
// world, played to its end as the custom league screen's Continue plays it.
//
//   league --clubs 1101,1102,... --seed S
//
// Printed: the clubs in their drawn order, every fixture (its number, day,
// date and sides), then per fixture played its sides, the innings and the
// result sentence, the table after it (each club's points), and at the end
// the final table in full. The wall time goes to stderr. Same seed, same
// bytes.
#include "CareerTool.h"

#include "career/CareerProblems.h"
#include "career/CustomLeague.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/GameRand.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Turns the command line into one league run and reports on it as it goes. RunLeague has the
// options checked, puts its own calendar in g_pCalendar, seeds the generator and starts the
// league, then plays match after match until none is left. The league code keeps its state in
// globals such as g_Fixtures and g_FinishedMatches, and the Print helpers only read from these.
// ParseOptions looks the clubs up with FindTeam, so the world tables must be loaded before
// RunLeague is called.
constexpr int EXIT_DONE = 0;
constexpr int EXIT_FAILED = 1;

struct CLeagueOptions {
    std::vector<int32_t> clubs;
    int seed = 0;
    // Records that --seed was given, since 0 is itself a valid seed.
    bool seeded = false;
};

// ParseOptions returns this code straight to RunLeague, which goes on only on EXIT_DONE, so it has
// to be a different value.
int Bad(const std::string& message) { return RefuseToolInput(message); }

// Appends to clubs, so a repeated --clubs adds to the earlier ids. On a bad word the ids before it
// stay in the list: "1101,x" returns false with 1101 already added.
bool ParseClubs(const std::string& text, std::vector<int32_t>& clubs)
{
    for (const std::string& word : SplitAtCommas(text)) {
        int id = 0;
        if (!ParseInt(word, id))
            return false;
        clubs.push_back(id);
    }
    return true;
}

int ParseOptions(const std::vector<std::string>& args, CLeagueOptions& o)
{
    bool clubsGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Tested before the name is looked at, so an unknown option in last place is reported as
        // needing a value.
        if (i + 1 >= args.size())
            return Bad(name + " needs a value");
        const std::string& value = args[++i];
        if (name == "--seed") {
            if (!ParseInt(value, o.seed))
                return Bad("--seed needs a whole number");
            o.seeded = true;
        } else if (name == "--clubs") {
            clubsGiven = true;
            if (!ParseClubs(value, o.clubs))
                return Bad("--clubs takes club ids separated by commas");
        } else {
            return Bad("unknown option \"" + name + "\"");
        }
    }
    if (!o.seeded)
        return Bad("--seed is required");
    if (!clubsGiven)
        return Bad("league needs --clubs");
    // The message spells the limit out and must change along with the constant.
    if (o.clubs.size() > static_cast<size_t>(CUSTOM_LEAGUE_MAX_CLUBS))
        return Bad("a custom league has at most 32 clubs");
    for (size_t i = 0; i < o.clubs.size(); ++i) {
        if (!FindTeam(o.clubs[i]))
            return Bad("no club " + std::to_string(o.clubs[i]));
        // Searches only the ids before position i; getting the end of that range back means no
        // match. With 1101,1102,1101 the third id is found at position 0 and refused.
        if (std::find(o.clubs.begin(), o.clubs.begin() + static_cast<std::ptrdiff_t>(i), o.clubs[i]) !=
            o.clubs.begin() + static_cast<std::ptrdiff_t>(i))
            return Bad("club " + std::to_string(o.clubs[i]) + " is named twice");
    }
    return EXIT_DONE;
}

void PrintFixtures()
{
    std::printf("fixtures: %zu\n", g_Fixtures.size());
    for (const CFixture& f : g_Fixtures)
        std::printf("  %d. day %d, %s: %s v %s\n", f.mi_fixtureNumber, f.m_date.mi_dayNumber, FormatDate(f.m_date),
                    SideText(f.mi_homeId).c_str(), SideText(f.mi_awayId).c_str());
}

void PrintPoints(const CCompetition& league)
{
    std::printf("  table:");
    for (const CTableRow& row : league.mv_table)
        std::printf(" %d %d;", row.mi_teamId, row.mi_points);
    std::printf("\n");
}

void PrintMatch(int number, const CMatch& m)
{
    std::printf("match %d: %s v %s, competition %d, type %d, length %d\n", number, SideText(m.mi_homeId).c_str(),
                SideText(m.mi_awayId).c_str(), m.mi_competitionId, m.mi_matchType, m.mi_length);
    for (const CInnings& in : m.m_innings) {
        // An innings that never began gets no line.
        if (!in.mb_started)
            continue;
        // Balls become overs and odd balls: 125 balls print as 20.5.
        std::printf("  innings: %s %d/%d in %d.%d overs\n", m.GetSideName(in.mi_battingSide), in.GetTotal(),
                    in.CountWickets(), in.mi_balls / 6, in.mi_balls % 6);
    }
    std::printf("  result: %s\n", m.GetSituationText());
}

void PrintTable(const CCompetition& league)
{
    std::printf("final table: %s (%d), %zu clubs\n", league.ms_name, league.mi_id, league.mv_table.size());
    std::printf("     club                                       P   W   D   T   L  Pts     NRR\n");
    // Places follow the stored row order, so sides level on points still get different numbers.
    int place = 1;
    for (const CTableRow& row : league.mv_table)
        std::printf("  %2d %-40s %3d %3d %3d %3d %3d %4d %7.3f\n", place++, SideText(row.mi_teamId).c_str(),
                    row.SumResultCounts(), row.mi_wins, row.mi_draws, row.mi_ties, row.mi_losses, row.mi_points,
                    static_cast<double>(row.mf_netRunRate));
}

} // namespace

int RunLeague(const std::vector<std::string>& args)
{
    const auto started = std::chrono::steady_clock::now();
    CLeagueOptions o;
    // Comes before any global is changed, so this early return has nothing to restore.
    if (const int code = ParseOptions(args, o); code != EXIT_DONE)
        return code;
    ResetShellHooks();
    ClearCareerProblems();
    CCalendar calendar;
    calendar.mi_mode = GAMEMODE_CUSTOM_LEAGUE;
    // The calendar is a local object, so the old pointer must be back in place before this
    // function returns. Failures from here on therefore set result instead of returning.
    CCalendar* savedCalendar = g_pCalendar;
    g_pCalendar = &calendar;
    // Must precede StartCustomLeague, so that whatever the start and the matches draw follows from
    // the seed.
    GameSrand(static_cast<unsigned>(o.seed));

    int result = EXIT_DONE;
    StartCustomLeague(o.clubs);
    const CCompetition* league = CustomLeague();
    if (!league) {
        result = EXIT_FAILED;
    } else {
        std::printf("league: %s (%d), %d clubs, %d overs, class %d, calendar %s\n", league->ms_name, league->mi_id,
                    league->mi_numTeams, league->mi_matchLength, league->mi_matchType, FormatDate(calendar.m_date));
        std::printf("drawn order:");
        for (int i = 0; i < league->mi_numTeams; ++i)
            std::printf(" %d", league->mi_teamIds[i]);
        std::printf("\n");
        PrintFixtures();
        int played = 0;
        while (PlayNextCustomLeagueMatch()) {
            ++played;
            // Relies on each successful call leaving its match last in g_FinishedMatches.
            PrintMatch(played, *g_FinishedMatches.back());
            PrintPoints(*CustomLeague());
        }
        league = CustomLeague();
        std::printf("played: %d of %zu fixtures, next %d, finished %zu, live %zu\n", played, g_Fixtures.size(),
                    g_customLeagueNext, g_FinishedMatches.size(), g_LiveMatches.size());
        // A league that stops early, say after 10 of 12 fixtures, fails the command, but its table
        // is still printed.
        if (static_cast<size_t>(played) != g_Fixtures.size())
            result = EXIT_FAILED;
        if (league)
            PrintTable(*league);
    }
    result = PrintCareerProblems(result);
    std::fprintf(stderr, "league: wall time %.0f ms\n", Milliseconds(std::chrono::steady_clock::now() - started));
    g_pCalendar = savedCalendar;
    return result;
}
