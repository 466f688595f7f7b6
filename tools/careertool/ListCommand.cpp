// careertool [--game DIR] list matches [--comp C] [--team T] [--season S] run RUN-OPTIONS
// careertool [--game DIR] list stats CATEGORY [--comp C] [--team T] [--max N] run RUN-OPTIONS
// careertool [--game DIR] list totals 1007|1008 [--comp C] [--max N] run RUN-OPTIONS
//
// Plays a career exactly as "careertool run RUN-OPTIONS" does (its output is
// printed as it stands), then shows one of the game's lists as the pages of
// the competition centre and the team pages build it:
//
//   matches  the fixtures and results list: per row its days, competition
//            column, teams, venue, status word and result sentence, and with
//            --team the outcome for that side; latest first.
//   stats    a player table (categories 1001-1006 and 1009-1012) with its
//            texts and figures, averages to two decimals; --max (default 20)
//            cuts the per-innings and per-over tables.
//   totals   the highest (1007) or lowest (1008) team totals, --max rows
//            (default 20).
//
// RUN-OPTIONS are those of "careertool run" except --dump, which the tool
// reads for every command but run and new (only "news", printed last).
//
// The lists are then checked: rows in their order, every row of the team
// asked for naming it, no played row without its result, each played row's
// status word, result sentence and the team's outcome naming the same
// winner, no table longer than --max. Exit codes: those of the run when it
// fails; else 0, or 1 when a list check fails, 2 for bad options.
#include "CareerTool.h"

#include "career/ListTexts.h"
#include "career/MatchList.h"
#include "career/StatRows.h"
#include "world/Calendar.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int NOT_GIVEN = INT_MIN;
constexpr int DEFAULT_MAX_ROWS = 20;

int ListUsage()
{
    std::fprintf(stderr, "usage: careertool [--game DIR] list matches [--comp C] [--team T] [--season S] run ...\n"
                         "       careertool [--game DIR] list stats CATEGORY [--comp C] [--team T] [--max N] run ...\n"
                         "       careertool [--game DIR] list totals 1007|1008 [--comp C] [--max N] run ...\n"
                         "       (run ... takes the options of careertool run)\n");
    return 2;
}

struct CListOptions {
    std::string what;
    int category = 0;
    int competition = NOT_GIVEN;
    int team = NOT_GIVEN;
    int season = NOT_GIVEN;
    int maxRows = DEFAULT_MAX_ROWS;
    std::vector<std::string> runArgs;
};

bool IsPlayerCategory(int c)
{
    return (c >= STATS_HIGHEST_SCORE && c <= STATS_MOST_RUNS_OFF_OVER) ||
           (c >= STATS_BATTING_AVERAGES && c <= STATS_MOST_WICKETS);
}

bool ParseListOptions(const std::vector<std::string>& args, CListOptions& o)
{
    if (args.empty())
        return false;
    o.what = args[0];
    size_t next = 1;
    if (o.what == "stats" || o.what == "totals") {
        if (args.size() < 2 || !ParseInt(args[1], o.category))
            return false;
        const bool known = o.what == "stats" ? IsPlayerCategory(o.category)
                                             : o.category == STATS_HIGHEST_TEAM_TOTALS ||
                                                   o.category == STATS_LOWEST_TEAM_TOTALS;
        if (!known) {
            std::fprintf(stderr, "careertool: list %s has no category %s\n", o.what.c_str(), args[1].c_str());
            return false;
        }
        next = 2;
    } else if (o.what != "matches") {
        return false;
    }
    size_t run = next;
    while (run < args.size() && args[run] != "run")
        ++run;
    if (run == args.size()) {
        std::fprintf(stderr, "careertool: list needs \"run\" and the options of the career to play\n");
        return false;
    }
    std::vector<CIntOption> options = {{"--comp", &o.competition, false}};
    if (o.what != "totals")
        options.push_back({"--team", &o.team, false});
    if (o.what == "matches")
        options.push_back({"--season", &o.season, false});
    else
        options.push_back({"--max", &o.maxRows, false});
    const std::vector<std::string> listArgs(args.begin() + static_cast<std::ptrdiff_t>(next),
                                            args.begin() + static_cast<std::ptrdiff_t>(run));
    if (!ParseIntOptions(listArgs, options))
        return false;
    o.runArgs.assign(args.begin() + static_cast<std::ptrdiff_t>(run) + 1, args.end());
    return true;
}

// Runs the career and notes the day it stands on once the run is over (the
// list leaves out the fixtures of the days before that one).
int PlayCareer(const std::vector<std::string>& runArgs, CDate& today, bool& dayFound)
{
    dayFound = false;
    return RunCareer(runArgs, "", [&] {
        if (g_pCalendar) {
            today = g_pCalendar->m_date;
            dayFound = true;
        }
    });
}

bool StartsLater(const CDate& a, const CDate& b)
{
    if (a.mi_year != b.mi_year)
        return a.mi_year > b.mi_year;
    if (a.mi_month != b.mi_month)
        return a.mi_month > b.mi_month;
    return a.mi_day > b.mi_day;
}

// A played row's three texts tell one story: the status word ("beat",
// "lost to", else none of the two), the result sentence ("Winner beat
// Loser ...", else no " beat ") and, with a team, its outcome ("Won ..." for
// the winner, "Lost ..." for the loser, else neither). "" when they agree,
// else what disagrees.
std::string ResultDisagreement(const CMatchListRow& row, int team)
{
    const std::string first = row.FirstTeamName(), second = row.SecondTeamName();
    const std::string status = row.StatusWord(), sentence = row.ResultText();
    int winner = 0; // 1 the first team, 2 the second, 0 none
    if (sentence.rfind(first + " beat " + second, 0) == 0)
        winner = 1;
    else if (sentence.rfind(second + " beat " + first, 0) == 0)
        winner = 2;
    else if (sentence.find(" beat ") != std::string::npos)
        return "the result sentence names another pair of sides";
    const int byStatus = status == "beat" ? 1 : status == "lost to" ? 2 : 0;
    if (byStatus != winner)
        return "the status word \"" + status + "\" disagrees with the result sentence";
    if (team == NOT_GIVEN)
        return "";
    const std::string outcome = row.OutcomeForTeam(team);
    const bool won = outcome.rfind("Won", 0) == 0, lost = outcome.rfind("Lost", 0) == 0;
    const int side = team == row.mi_firstTeamId ? 1 : 2;
    if (won != (winner == side) || lost != (winner != 0 && winner != side))
        return "the team's outcome \"" + outcome + "\" disagrees with the result sentence";
    return "";
}

void ListMatches(const CListOptions& o, const CDate& today, std::vector<std::string>& faults)
{
    CMatchFilter filter;
    if (o.competition != NOT_GIVEN)
        filter.AddCompetition(o.competition);
    if (o.team != NOT_GIVEN)
        filter.AddTeam(o.team);
    if (o.season != NOT_GIVEN)
        filter.AddSeason(o.season);
    std::vector<CMatchListRow> rows;
    CollectMatchListRows(filter, rows, today);
    std::printf("list matches on %s: %zu rows\n", FormatDate(today), rows.size());
    int played = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const CMatchListRow& row = rows[i];
        std::string teams = row.TeamsText();
        if (teams.empty())
            teams = row.FirstTeamName() + " v " + row.SecondTeamName();
        std::string line = "  " + row.DateRangeText() + " / " + row.CompetitionText() + " / " + teams + " / " +
                           row.VenueText() + " / " + row.StatusWord() + " / " + row.ResultText();
        if (o.team != NOT_GIVEN)
            line += " / " + row.OutcomeForTeam(o.team);
        std::printf("%s\n", line.c_str());

        const std::string where = "row " + std::to_string(i + 1) + " (" + row.DateRangeText() + ")";
        if (i > 0 && StartsLater(row.m_start, rows[i - 1].m_start))
            faults.push_back(where + " starts after the row above it");
        if (StartsLater(row.m_start, row.m_end))
            faults.push_back(where + " ends before it starts");
        if (o.team != NOT_GIVEN && row.mi_firstTeamId != o.team && row.mi_secondTeamId != o.team)
            faults.push_back(where + " does not name team " + std::to_string(o.team));
        if (row.mi_kind == MATCHROW_FINISHED) {
            ++played;
            if (row.ResultText() == "-" || row.StatusWord() == "-")
                faults.push_back(where + " is played but shows no result");
            if (o.team != NOT_GIVEN && row.OutcomeForTeam(o.team) == "-")
                faults.push_back(where + " is played but shows no outcome for the team");
            if (const std::string story = ResultDisagreement(row, o.team); !story.empty())
                faults.push_back(where + ": " + story);
        }
    }
    std::printf("played rows: %d\n", played);
}

std::string Average(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

std::string StatLine(int category, const CStatRow& r)
{
    const std::string who = r.PlayerNameText() + " (" + r.TeamNameText() + ")";
    const std::string match = "in " + r.MatchText() + ", " + r.VenueText() + ", " + r.DateText();
    char figures[256];
    switch (category) {
    case STATS_HIGHEST_SCORE:
        return who + ": " + r.RunsText() + " " + match;
    case STATS_BEST_BOWLING:
        return who + ": " + r.FiguresText() + " " + match;
    case STATS_MOST_FOURS:
    case STATS_MOST_SIXES:
        return who + ": " + std::to_string(r.mi_value) + " " + match;
    case STATS_MOST_BOUNDARIES:
        return who + ": " + std::to_string(r.mi_value) + " (" + std::to_string(r.mi_second) + " fours) " + match;
    case STATS_MOST_RUNS_OFF_OVER:
        std::snprintf(figures, sizeof figures, "%d off over %d of innings %d", r.mi_value, r.mi_second + 1,
                      r.mi_innings + 1);
        return r.TeamNameText() + ": " + figures + " " + match;
    case STATS_BATTING_AVERAGES:
    case STATS_MOST_RUNS:
        std::snprintf(figures, sizeof figures, "matches %d, innings %d, not out %d, runs %d, high %d%s, 100s %d, "
                      "50s %d, balls %d, average %s",
                      r.mi_matches, r.mi_innings, r.mi_notOuts, r.mi_value, r.mi_highScore,
                      r.mb_highScoreNotOut ? "*" : "", r.mi_hundreds, r.mi_fifties, r.mi_balls,
                      Average(r.BattingAverage()).c_str());
        return who + ": " + figures;
    default: // the bowling tables
        std::snprintf(figures, sizeof figures, "matches %d, innings %d, balls %d, maidens %d, runs %d, wickets %d, "
                      "best %d/%d, hauls %d and %d, average %s",
                      r.mi_matches, r.mi_innings, r.mi_balls, r.mi_maidens, r.mi_runsConceded, r.mi_second,
                      r.mi_bestWickets, r.mi_bestRuns, r.mi_lowerHauls, r.mi_higherHauls,
                      Average(r.BowlingAverage()).c_str());
        return who + ": " + figures;
    }
}

// Whether row b may stand below row a in the category's table.
bool InOrder(int category, const CStatRow& a, const CStatRow& b)
{
    switch (category) {
    case STATS_BATTING_AVERAGES:
        return !CompareByRatioDesc(b, a);
    case STATS_BOWLING_AVERAGES:
        return !CompareByTwoCounters(b, a);
    case STATS_BEST_BOWLING:
        return a.mi_second > b.mi_second || (a.mi_second == b.mi_second && a.mi_value <= b.mi_value);
    case STATS_MOST_WICKETS:
        return a.mi_second >= b.mi_second;
    default:
        return a.mi_value >= b.mi_value;
    }
}

void ListStats(const CListOptions& o, std::vector<std::string>& faults)
{
    CIdListPair lists;
    if (o.competition != NOT_GIVEN)
        lists.AddCompetition(o.competition);
    if (o.team != NOT_GIVEN)
        lists.AddTeam(o.team);
    std::vector<CStatRow> rows;
    BuildStatRows(lists, rows, o.category, o.maxRows);
    std::printf("list stats %d: %zu rows\n", o.category, rows.size());
    const bool cut = o.category <= STATS_MOST_RUNS_OFF_OVER;
    for (size_t i = 0; i < rows.size(); ++i) {
        std::printf("  %3zu. %s\n", i + 1, StatLine(o.category, rows[i]).c_str());
        if (i > 0 && !InOrder(o.category, rows[i - 1], rows[i]))
            faults.push_back("row " + std::to_string(i + 1) + " ranks above the row before it");
        if (rows[i].PlayerNameText() == "-" && o.category != STATS_MOST_RUNS_OFF_OVER)
            faults.push_back("row " + std::to_string(i + 1) + " names no player");
    }
    if (cut && rows.size() > static_cast<size_t>(std::max(o.maxRows, 0)))
        faults.push_back("more rows than --max");
}

void ListTotals(const CListOptions& o, std::vector<std::string>& faults)
{
    CIdListPair lists;
    if (o.competition != NOT_GIVEN)
        lists.AddCompetition(o.competition);
    std::vector<CTeamTotalRow> rows;
    BuildTeamTotalRows(lists, rows, o.category, o.maxRows);
    std::printf("list totals %d: %zu rows\n", o.category, rows.size());
    const bool highest = o.category == STATS_HIGHEST_TEAM_TOTALS;
    for (size_t i = 0; i < rows.size(); ++i) {
        const CTeamTotalRow& r = rows[i];
        std::printf("  %3zu. %s %s in %d.%d overs, innings %d, in %s, %s\n", i + 1, FinishedMatchTeamName(r).c_str(),
                    TeamTotalText(r).c_str(), r.mi_balls / 6, r.mi_balls % 6, r.mi_innings + 1,
                    FinishedMatchTitle(r).c_str(), FinishedMatchDateText(r).c_str());
        if (i > 0 && (highest ? r.mi_runs > rows[i - 1].mi_runs : r.mi_runs < rows[i - 1].mi_runs))
            faults.push_back("row " + std::to_string(i + 1) + " ranks above the row before it");
        if (!highest && r.mi_wickets < 10)
            faults.push_back("row " + std::to_string(i + 1) + " is not all out");
    }
    if (rows.size() > static_cast<size_t>(std::max(o.maxRows, 0)))
        faults.push_back("more rows than --max");
}

} // namespace

int RunList(const std::vector<std::string>& args)
{
    CListOptions o;
    if (!ParseListOptions(args, o))
        return ListUsage();
    CDate today;
    bool dayFound = false;
    const int code = PlayCareer(o.runArgs, today, dayFound);
    if (code != 0)
        return code;
    if (!dayFound) {
        std::fprintf(stderr, "careertool: the run did not say which day it ended on\n");
        return 1;
    }
    std::vector<std::string> faults;
    if (o.what == "matches")
        ListMatches(o, today, faults);
    else if (o.what == "stats")
        ListStats(o, faults);
    else
        ListTotals(o, faults);
    for (const std::string& fault : faults)
        std::printf("list check failed: %s\n", fault.c_str());
    std::printf("list checks %s\n", faults.empty() ? "clean" : "failed");
    return faults.empty() ? 0 : 1;
}
