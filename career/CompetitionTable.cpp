// A competition's table: finding rows, numbering places, net run rate and
// the orders of the domestic leagues and the two ranking tables.
#include "world/Competition.h"

#include <algorithm>

namespace {

// The nearest single-precision value to one sixth: balls to overs without
// rounding to whole or part overs.
constexpr float BALLS_TO_OVERS = 0.16666667f;

// Runs per over, in double with the single-precision factor; 0 without
// balls.
double RunsPerOver(int32_t runs, int32_t balls)
{
    if (balls <= 0)
        return 0.0;
    const double overs = static_cast<double>(balls) * static_cast<double>(BALLS_TO_OVERS);
    return static_cast<double>(runs) / overs;
}

bool KeepsRunRate(int32_t matchType)
{
    return matchType == 2 || matchType == 4 || matchType == 6;
}

// A ranking table's rating: ranking points per match, whole numbers.
int32_t RankingRating(int32_t points, int32_t matches)
{
    return matches < 1 ? 0 : points / matches;
}

} // namespace

float CTableRow::ComputeNetRunRate()
{
    // The scoring rate is rounded to single precision, the conceding rate is
    // not, and the difference is stored in single precision: 250 off 300
    // balls is 5.0, 200 off 300 is 3.99999988, so that pair's net rate is
    // 1.0000001, not 1.
    const float runRateFor = static_cast<float>(RunsPerOver(mi_runsFor, mi_ballsFaced));
    const double runRateAgainst = RunsPerOver(mi_runsAgainst, mi_ballsBowled);
    mf_netRunRate = static_cast<float>(static_cast<double>(runRateFor) - runRateAgainst);
    return mf_netRunRate;
}

void CTableRow::CountRunsAfterWin()
{
    ++mi_winningRun;
    ++mi_unbeatenRun;
    mi_losingRun = 0;
    mi_winlessRun = 0;
}

void CTableRow::CountRunsAfterLoss()
{
    ++mi_losingRun;
    ++mi_winlessRun;
    mi_winningRun = 0;
    mi_unbeatenRun = 0;
}

void CTableRow::CountRunsAfterNoDecision()
{
    ++mi_winlessRun;
    ++mi_unbeatenRun;
    mi_winningRun = 0;
    mi_losingRun = 0;
}

bool CompareRowsByRunRate(const CTableRow& a, const CTableRow& b)
{
    if (a.mi_points != b.mi_points)
        return a.mi_points > b.mi_points;
    if (a.mf_netRunRate != b.mf_netRunRate)
        return a.mf_netRunRate > b.mf_netRunRate;
    if (a.mi_wins != b.mi_wins)
        return a.mi_wins > b.mi_wins;
    return a.mi_losses < b.mi_losses;
}

bool CompareRowsByWins(const CTableRow& a, const CTableRow& b)
{
    if (a.mi_points != b.mi_points)
        return a.mi_points > b.mi_points;
    if (a.mi_wins != b.mi_wins)
        return a.mi_wins > b.mi_wins;
    if (a.mi_losses != b.mi_losses)
        return a.mi_losses < b.mi_losses;
    return a.mi_battingBonus + a.mi_bowlingBonus > b.mi_battingBonus + b.mi_bowlingBonus;
}

int CCompetition::FindRowIndex(int32_t teamId) const
{
    for (size_t i = 0; i < mv_table.size(); ++i) {
        if (mv_table[i].mi_teamId == teamId)
            return static_cast<int>(i);
    }
    return 0;
}

CTableRow* CCompetition::FindRow(int32_t teamId)
{
    for (CTableRow& row : mv_table) {
        if (row.mi_teamId == teamId)
            return &row;
    }
    return nullptr;
}

void CCompetition::UpdatePositions()
{
    int32_t place = 1;
    for (CTableRow& row : mv_table) {
        row.mi_previousPosition = row.mi_position;
        row.mi_position = place;
        if (row.mi_previousPosition == 0)
            row.mi_previousPosition = place;
        ++place;
    }
}

void CCompetition::SortTable()
{
    if (mi_state != 2)
        return;
    if (mi_id < COMPID_TEST_RANKING) {
        // Rows equal on every key keep their table order.
        if (KeepsRunRate(mi_matchType)) {
            for (CTableRow& row : mv_table)
                row.ComputeNetRunRate();
            std::stable_sort(mv_table.begin(), mv_table.end(), CompareRowsByRunRate);
        } else {
            std::stable_sort(mv_table.begin(), mv_table.end(), CompareRowsByWins);
        }
        return;
    }
    if (mi_id != COMPID_TEST_RANKING && mi_id != COMPID_ODI_RANKING)
        return;
    const bool test = mi_id == COMPID_TEST_RANKING;
    auto rating = [test](const CTableRow& row) {
        return test ? RankingRating(row.mi_testRankingPoints, row.mi_testRankingMatches)
                    : RankingRating(row.mi_odiRankingPoints, row.mi_odiRankingMatches);
    };
    auto goesBefore = [&](const CTableRow& a, const CTableRow& b) {
        const int32_t ra = rating(a);
        const int32_t rb = rating(b);
        return ra != rb ? ra > rb : a.mi_teamId < b.mi_teamId;
    };
    // The ranking tables keep their old exchange sort over whole rows. It
    // walks the rows the table holds, whatever the number of teams says.
    const size_t n = mv_table.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            if (goesBefore(mv_table[i], mv_table[j]))
                std::swap(mv_table[i], mv_table[j]);
        }
    }
}
