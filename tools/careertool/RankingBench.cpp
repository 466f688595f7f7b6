// careertool rankbench [--series N] [--repeat R] [--seed S]: the cost of the
// yearly rebuild of the two ranking tables.
//
// Makes N bilateral series between twelve nations (Tests and one-day
// internationals, from 2006 to 2011, most of them finished, some still
// running), sets the date to New Year's Day 2011 and rebuilds the Test and
// the one-day table once, printing the series by state and both tables.
// Then it rebuilds each table R more times, each call timed on its own,
// and prints the median per call in microseconds (the only line that
// changes from run to run). Every later rebuild must give the tables of the
// first one (the tool fails otherwise).
#include "CareerTool.h"

#include "career/Internationals.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/GameRand.h"
#include "world/International.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int32_t NATIONS = 12;
constexpr int32_t FIRST_YEAR = 2006;
constexpr int32_t YEARS = 6; // 2006 to 2011

// A ranking table laid out for the twelve nations, running.
CCompetition MakeTable(int32_t id)
{
    CCompetition table;
    table.mi_id = id;
    table.mi_state = 2;
    table.mi_numTeams = NATIONS;
    for (int32_t nation = 1; nation <= NATIONS; ++nation)
        table.mv_table.emplace_back(nation, id);
    return table;
}

std::vector<CInternationalSeries> MakeSeries(int count)
{
    std::vector<CInternationalSeries> list;
    list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        CInternationalSeries s;
        const bool tests = GameRand() % 2 == 0;
        s.mi_id = 600 + 2 * i + (tests ? 1 : 0);
        s.mi_side1 = 1 + GameRand() % NATIONS;
        s.mi_side2 = 1 + (s.mi_side1 + GameRand() % (NATIONS - 1)) % NATIONS; // never the host
        s.mi_state = GameRand() % 10 == 0 ? SERIESSTATE_RUNNING : SERIESSTATE_FINISHED;
        s.mi_startDay = 1 + GameRand() % 28;
        s.mi_startMonth = 1 + GameRand() % 12;
        s.mi_startYear = FIRST_YEAR + GameRand() % YEARS;
        s.mi_matchesScheduled = 1 + GameRand() % 5;
        s.mi_side1RankingMatches = s.mi_side2RankingMatches = s.mi_matchesScheduled + (tests ? 1 : 0);
        s.mi_side1RankingPoints = s.mi_side1RankingMatches * (50 + GameRand() % 150);
        s.mi_side2RankingPoints = s.mi_side2RankingMatches * (50 + GameRand() % 150);
        list.push_back(s);
    }
    return list;
}

bool SameTable(const CCompetition& a, const CCompetition& b)
{
    if (a.mv_table.size() != b.mv_table.size())
        return false;
    for (size_t i = 0; i < a.mv_table.size(); ++i) {
        const CTableRow& x = a.mv_table[i];
        const CTableRow& y = b.mv_table[i];
        if (x.mi_teamId != y.mi_teamId || x.mi_position != y.mi_position ||
            x.mi_testRankingPoints != y.mi_testRankingPoints || x.mi_testRankingMatches != y.mi_testRankingMatches ||
            x.mi_odiRankingPoints != y.mi_odiRankingPoints || x.mi_odiRankingMatches != y.mi_odiRankingMatches)
            return false;
    }
    return true;
}

void PrintTable(const CCompetition& table, bool oneDay)
{
    std::printf("table %d (%s):\n", table.mi_id, oneDay ? "one-day" : "Test");
    for (const CTableRow& row : table.mv_table) {
        const int32_t points = oneDay ? row.mi_odiRankingPoints : row.mi_testRankingPoints;
        const int32_t matches = oneDay ? row.mi_odiRankingMatches : row.mi_testRankingMatches;
        std::printf("  %2d. nation %2d: %6d points from %3d matches, rating %d\n", row.mi_position, row.mi_teamId,
                    points, matches, matches < 1 ? 0 : points / matches);
    }
}

// Times `repeat` rebuilds of the table, each on its own; the median in
// microseconds. The table must come out as `expected` every time.
double MedianMicros(CCompetition& table, int32_t kind, int repeat, const CCompetition& expected, bool& same)
{
    std::vector<double> micros;
    micros.reserve(static_cast<size_t>(repeat));
    for (int i = 0; i < repeat; ++i) {
        const auto start = std::chrono::steady_clock::now();
        RecomputeRankingTables(table, kind);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        same = same && SameTable(table, expected);
    }
    if (micros.empty())
        return 0.0;
    std::sort(micros.begin(), micros.end());
    return micros[micros.size() / 2];
}

} // namespace

int RunRankingBench(const std::vector<std::string>& args)
{
    int seriesCount = 1000;
    int repeat = 2001;
    int seed = 1;
    const std::vector<CIntOption> options = {
        {"--series", &seriesCount, false}, {"--repeat", &repeat, false}, {"--seed", &seed, false}};
    if (!ParseIntOptions(args, options) || seriesCount < 0 || repeat < 1)
        return 2;
    GameSrand(static_cast<uint32_t>(seed));

    CCalendar calendar;
    calendar.m_date.mi_day = 1;
    calendar.m_date.mi_month = 1;
    calendar.m_date.mi_year = 2011;
    CCalendar* savedCalendar = g_pCalendar;
    g_pCalendar = &calendar;
    g_InternationalSeries = MakeSeries(seriesCount);
    int tests = 0;
    for (const CInternationalSeries& s : g_InternationalSeries)
        tests += s.mi_id % 2 != 0 ? 1 : 0;
    std::printf("series: %d over %d nations (%d Test, %d one-day), %d to %d\n", seriesCount, NATIONS, tests,
                seriesCount - tests, FIRST_YEAR, FIRST_YEAR + YEARS - 1);

    CCompetition testTable = MakeTable(COMPID_TEST_RANKING);
    CCompetition oneDayTable = MakeTable(COMPID_ODI_RANKING);
    RecomputeRankingTables(testTable, 0);
    RecomputeRankingTables(oneDayTable, 1);
    int byState[3] = {};
    for (const CInternationalSeries& s : g_InternationalSeries) {
        if (s.mi_state >= SERIESSTATE_RUNNING && s.mi_state <= SERIESSTATE_EXPIRED)
            ++byState[s.mi_state - SERIESSTATE_RUNNING];
    }
    std::printf("after the rebuild of 1 Jan 2011: running %d, finished %d, expired %d\n", byState[0], byState[1],
                byState[2]);
    PrintTable(testTable, false);
    PrintTable(oneDayTable, true);

    const CCompetition firstTest = testTable;
    const CCompetition firstOneDay = oneDayTable;
    bool same = true;
    const double testMicros = MedianMicros(testTable, 0, repeat, firstTest, same);
    const double oneDayMicros = MedianMicros(oneDayTable, 1, repeat, firstOneDay, same);
    std::printf("rebuilds: %d per table, %s\n", repeat, same ? "every one the same" : "TABLES CHANGED");
    std::printf("median microseconds per call: Test %.2f, one-day %.2f\n", testMicros, oneDayMicros);
    g_pCalendar = savedCalendar;
    return same ? 0 : 1;
}
