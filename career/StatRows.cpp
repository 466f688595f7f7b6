// The statistics rows (StatRows.h), computed from the scorecards of the
// finished matches.
#include "career/StatRows.h"

#include "engine/Match.h"
#include "world/Competition.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace {

using RowOrder = std::function<bool(const CStatRow&, const CStatRow&)>;

// The smallest over that makes the most-runs-off-an-over table.
constexpr int BIG_OVER_RUNS = 7;
// Serves two rules: an innings must reach it to enter the lowest-totals table, and a bowler must
// reach it for the higher haul outside one-day matches.
constexpr int WICKETS_ALL_OUT = 10;

// The innings a scorecard keeps: all four of a multi-day match, the first
// two of any other.
int InningsUsed(const CMatch& m)
{
    return m.IsMultiDay() ? INNINGS_SLOTS : 2;
}

// Picks which pair of haul bands CountBowling uses: 4 and 5 or more for these types, 5 to 9 and 10
// for the rest.
bool OneDayHauls(int matchType)
{
    return matchType == MATCHTYPE_ODI || matchType == MATCHTYPE_ONE_DAY || matchType == MATCHTYPE_6;
}

// Keeps the best maxRows rows in order: a newcomer goes below every row it
// does not beat, and the last row drops out once there are too many. The
// same as appending, sorting stably and dropping the last row.
template <class Row, class Order>
void KeepBest(std::vector<Row>& rows, const Row& row, int maxRows, const Order& before)
{
    // A negative limit cast to size_t would become a huge number and lift the cap altogether.
    if (maxRows <= 0)
        return;
    const size_t most = static_cast<size_t>(maxRows);
    // The search needs rows already sorted by the same order, so a table must start empty and use
    // one order throughout. Equal rows stay above the newcomer, so the earlier match wins a tie.
    auto at = std::upper_bound(rows.begin(), rows.end(), row, before);
    // With a limit of 3 and values 9, 7, 7, a new 7 lands at the end and is refused, while an 8
    // goes in second and pushes the last 7 out.
    if (rows.size() >= most && at == rows.end())
        return;
    rows.insert(at, row);
    if (rows.size() > most)
        rows.pop_back();
}

bool ValueGreater(const CStatRow& a, const CStatRow& b)
{
    // Strictly greater, as the sort and the search require: rows of equal value count as ties and
    // keep the order in which they were found.
    return a.mi_value > b.mi_value;
}

// Best bowling: more wickets, then fewer runs conceded.
bool BetterFigures(const CStatRow& a, const CStatRow& b)
{
    // 5 for 42 comes before 5 for 60, and both come before 4 for 10.
    if (a.mi_second != b.mi_second)
        return a.mi_second > b.mi_second;
    return a.mi_value < b.mi_value;
}

// Runs conceded do not break a tie here: bowlers level on wickets stay in the order
// BuildPlayerRows listed them.
bool MoreWickets(const CStatRow& a, const CStatRow& b)
{
    return a.mi_second > b.mi_second;
}

RowOrder OrderOf(int category)
{
    switch (category) {
    case STATS_BEST_BOWLING:
        return BetterFigures;
    case STATS_MOST_WICKETS:
        return MoreWickets;
    case STATS_BATTING_AVERAGES:
        return CompareByRatioDesc;
    case STATS_BOWLING_AVERAGES:
        return CompareByTwoCounters;
    // Covers most runs as well as the per-innings and over tables. A highest score is ranked by
    // runs alone, so being not out gives no advantage.
    default:
        return ValueGreater;
    }
}

// Visits matches in the order of g_FinishedMatches, which is what settles ties in the tables. Only
// the competition is tested here; a caller that cares about the team list must ask it itself.
template <class Visit>
void ForEachAcceptedMatch(const CIdListPair& lists, Visit visit)
{
    for (const std::unique_ptr<CMatch>& match : g_FinishedMatches) {
        if (match && lists.AcceptsCompetition(match->mi_competitionId))
            visit(*match);
    }
}

// ------------------------------------------------ per innings and per over

void BuildInningsRows(const CIdListPair& lists, std::vector<CStatRow>& rows, int category, int maxRows)
{
    const RowOrder order = OrderOf(category);
    ForEachAcceptedMatch(lists, [&](const CMatch& m) {
        for (int slot = 0; slot < InningsUsed(m); ++slot) {
            const CInnings& innings = m.m_innings[slot];
            if (category == STATS_MOST_RUNS_OFF_OVER) {
                const std::vector<COverSummary>& summaries = innings.mv_overSummaries;
                for (size_t k = 0; k < summaries.size(); ++k) {
                    if (!summaries[k].IsOverEnd())
                        continue; // wickets, intervals and single balls
                    CStatRow row;
                    // A side's id sits in the player field, which is why BuildStatRows must leave
                    // these rows out of its change from index to player id.
                    row.mi_playerId = innings.mi_fieldingSide;
                    row.mi_matchId = m.mi_matchId;
                    row.mi_teamId = innings.mi_battingSide;
                    row.mi_value = summaries[k].OverRuns();
                    row.mi_second = summaries[k].Over();
                    row.mi_innings = slot;
                    // The index counts every summary of the innings, including those skipped
                    // above, so it can be used directly on mv_overSummaries.
                    row.mi_extra = static_cast<int32_t>(k);
                    if (row.mi_value >= BIG_OVER_RUNS)
                        KeepBest(rows, row, maxRows, order);
                }
                continue;
            }
            for (int j = 0; j < SIDE_PLAYERS; ++j) {
                CStatRow row;
                row.mi_matchId = m.mi_matchId;
                if (category == STATS_BEST_BOWLING) {
                    const CBowlingLine& line = innings.m_bowling[j];
                    row.mi_playerId = line.mi_player;
                    row.mi_teamId = innings.mi_fieldingSide;
                    // Runs go in the value and wickets in the second field; BetterFigures reads
                    // them that way round.
                    row.mi_value = line.mi_runs;
                    row.mi_second = line.mi_wickets;
                    KeepBest(rows, row, maxRows, order);
                    continue;
                }
                const CBattingLine& line = innings.m_batting[j];
                row.mi_playerId = line.mi_player;
                row.mi_teamId = innings.mi_battingSide;
                switch (category) {
                case STATS_HIGHEST_SCORE:
                    row.mi_value = line.GetRuns();
                    row.mi_second = line.mi_howOut == DISMISSAL_NOT_OUT ? 1 : 0;
                    break;
                case STATS_MOST_FOURS:
                    row.mi_value = line.mi_fours;
                    break;
                case STATS_MOST_SIXES:
                    row.mi_value = line.mi_sixes;
                    break;
                default: // STATS_MOST_BOUNDARIES
                    // Added in 64 bits so that two large counts cannot overflow before the clamp.
                    // Six fours and two sixes give a value of 8 and a second field of 6.
                    row.mi_value = SaturateToInt32(int64_t{line.mi_fours} + line.mi_sixes);
                    row.mi_second = line.mi_fours;
                    break;
                }
                // A score of 0 may still stand among the highest scores, but a boundary table
                // takes only lines with at least one to show.
                if (category == STATS_HIGHEST_SCORE || row.mi_value >= 1)
                    KeepBest(rows, row, maxRows, order);
            }
        }
    });
}

// ------------------------------------------------------------ per player

void CountBatting(CStatRow& row, const CBattingLine& line, int slot)
{
    // Only the first two innings count towards matches, so a player with lines in slots 0 and 2
    // gets one match and up to two innings. This comes before the did-not-bat test because he
    // played in the match even if he did not bat.
    if (slot < 2)
        ++row.mi_matches;
    if (line.mi_howOut == DISMISSAL_DID_NOT_BAT)
        return;
    const int runs = line.GetRuns();
    const bool notOut = line.mi_howOut == DISMISSAL_NOT_OUT;
    ++row.mi_innings;
    // Running totals over many matches: they stick at the int range's ends.
    AddSaturating(row.mi_value, runs);
    AddSaturating(row.mi_balls, line.GetBalls());
    // The innings has already been counted; BattingAverage takes the not-outs off again to get the
    // dismissals.
    if (notOut)
        ++row.mi_notOuts;
    // Only a higher score replaces the old one, so 77 out followed by 77 not out stays 77 out.
    if (runs > row.mi_highScore) {
        row.mi_highScore = runs;
        row.mb_highScoreNotOut = notOut ? 1 : 0;
    }
    if (runs >= 100)
        ++row.mi_hundreds;
    else if (runs >= 50)
        ++row.mi_fifties;
}

void CountBowling(CStatRow& row, const CBowlingLine& line, int slot, int matchType)
{
    if (slot < 2)
        ++row.mi_matches;
    // Counted for each line he has, even one without a ball bowled; the ball total decides later
    // whether his row stays.
    ++row.mi_innings;
    AddSaturating(row.mi_balls, line.mi_balls);
    AddSaturating(row.mi_maidens, line.mi_maidens);
    AddSaturating(row.mi_runsConceded, line.mi_runs);
    AddSaturating(row.mi_second, line.mi_wickets);
    // From here batting fields are reused for kinds of dismissal, so BattingAverage and
    // CompareByRatioDesc give meaningless results on a bowling row.
    AddSaturating(row.mi_notOuts, line.mi_bowled);
    AddSaturating(row.mi_value, line.mi_lbw);
    AddSaturating(row.mi_highScore, line.mi_caught);
    AddSaturating(row.mi_extra, line.mi_stumpedRunOut);
    // Both bests start at 0, so a wicketless innings cannot replace them: 0 wickets ties, but its
    // runs are not below 0. After 3 for 40, figures of 3 for 25 take over.
    if (line.mi_wickets > row.mi_bestWickets ||
        (line.mi_wickets == row.mi_bestWickets && line.mi_runs < row.mi_bestRuns)) {
        row.mi_bestWickets = line.mi_wickets;
        row.mi_bestRuns = line.mi_runs;
    }
    // Five wickets raise the higher count in a one-day match but the lower count in any other.
    if (OneDayHauls(matchType)) {
        if (line.mi_wickets >= 5)
            ++row.mi_higherHauls;
        else if (line.mi_wickets == 4)
            ++row.mi_lowerHauls;
    } else {
        if (line.mi_wickets >= WICKETS_ALL_OUT)
            ++row.mi_higherHauls;
        else if (line.mi_wickets >= 5)
            ++row.mi_lowerHauls;
    }
}

// Works in passes: list the appearances, keep one row per player, add up his lines, then drop and
// sort. Totals are found through positions in rows, so nothing may move or remove a row until the
// adding up is done.
void BuildPlayerRows(const CIdListPair& lists, std::vector<CStatRow>& rows, int category)
{
    // Candidates: every player of an accepted side in an accepted match.
    std::vector<CStatRow> candidates;
    ForEachAcceptedMatch(lists, [&](const CMatch& m) {
        const int32_t sideIds[2] = {m.mi_homeId, m.mi_awayId};
        const CMatchSide* sides[2] = {&m.m_home, &m.m_away};
        for (int s = 0; s < 2; ++s) {
            if (!lists.AcceptsTeam(sideIds[s]))
                continue;
            for (const CMatchPlayer& player : sides[s]->m_players) {
                CStatRow row;
                row.mi_playerId = player.mi_player;
                row.mi_teamId = sideIds[s];
                candidates.push_back(row);
            }
        }
    });
    // Each player keeps the row of his last appearance, where it was made.
    std::unordered_map<int32_t, size_t> rowOf;
    std::vector<bool> kept(candidates.size(), false);
    // Walking backwards, the first successful emplace for a player is his last appearance: of
    // entries 3 and 40, entry 40 is kept. The 0 stored here is a placeholder until the next loop
    // sets the real position.
    for (size_t i = candidates.size(); i-- > 0;) {
        if (rowOf.emplace(candidates[i].mi_playerId, 0).second)
            kept[i] = true;
    }
    // Going forwards again lists players in order of their last appearance, the order that ties
    // keep after the stable sort.
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!kept[i])
            continue;
        // These two fields start at -1 to mean "no value"; left so, a player with 50 runs would
        // total 49.
        candidates[i].mi_value = 0;
        candidates[i].mi_second = 0;
        rowOf[candidates[i].mi_playerId] = rows.size();
        rows.push_back(candidates[i]);
    }

    // Every innings of every accepted match counts, whichever side the
    // player was on: a player's first line of an innings is his.
    const bool batting = category == STATS_BATTING_AVERAGES || category == STATS_MOST_RUNS;
    ForEachAcceptedMatch(lists, [&](const CMatch& m) {
        for (int slot = 0; slot < InningsUsed(m); ++slot) {
            const CInnings& innings = m.m_innings[slot];
            for (int j = 0; j < SIDE_PLAYERS; ++j) {
                const int32_t player = batting ? innings.m_batting[j].mi_player : innings.m_bowling[j].mi_player;
                // Players without a row are passed over. The team list is not asked again, so a
                // kept player's lines for another side count too.
                auto found = rowOf.find(player);
                if (found == rowOf.end())
                    continue;
                // A player listed twice in one innings is counted once, from his first line;
                // otherwise his innings and match counts would be too high.
                bool earlierLine = false;
                for (int k = 0; k < j && !earlierLine; ++k)
                    earlierLine = (batting ? innings.m_batting[k].mi_player : innings.m_bowling[k].mi_player) == player;
                if (earlierLine)
                    continue;
                CStatRow& row = rows[found->second];
                if (batting)
                    CountBatting(row, innings.m_batting[j], slot);
                else
                    CountBowling(row, innings.m_bowling[j], slot, m.mi_matchType);
            }
        }
    });

    // Erasing shifts the positions held in rowOf, so it must wait until counting is over. Batting
    // tables keep players who did not bat.
    if (!batting)
        std::erase_if(rows, [](const CStatRow& row) { return row.mi_balls == 0; });
    std::stable_sort(rows.begin(), rows.end(), OrderOf(category));
}

// ------------------------------------------------------------ team totals

// Highest totals: more runs, then fewer wickets.
bool HigherTotal(const CTeamTotalRow& a, const CTeamTotalRow& b)
{
    // 250 for 3 ranks above 250 for 7.
    if (a.mi_runs != b.mi_runs)
        return a.mi_runs > b.mi_runs;
    return a.mi_wickets < b.mi_wickets;
}

// Lowest totals: fewer runs, then more wickets.
bool LowerTotal(const CTeamTotalRow& a, const CTeamTotalRow& b)
{
    if (a.mi_runs != b.mi_runs)
        return a.mi_runs < b.mi_runs;
    return a.mi_wickets > b.mi_wickets;
}

} // namespace

float CStatRow::BattingAverage() const
{
    // 245 runs in 10 innings with 3 not out give 7 dismissals and an average of 35. The test below
    // also guards the division when he was never out.
    const int64_t outs = int64_t{mi_innings} - mi_notOuts;
    if (mi_value == 0 || outs <= 0)
        return 0.0f;
    return static_cast<float>(mi_value) / static_cast<float>(outs);
}

float CStatRow::BowlingAverage() const
{
    // The 0 returned covers both no wickets and wickets for no runs, so CompareByTwoCounters
    // separates those cases before it compares averages.
    if (mi_second == 0 || mi_runsConceded == 0)
        return 0.0f;
    return static_cast<float>(mi_runsConceded) / static_cast<float>(mi_second);
}

bool CompareByRatioDesc(const CStatRow& a, const CStatRow& b)
{
    // Testing a first makes two rows without runs compare false both ways, so they rank equal, as
    // sorting requires. The dismissal tests below follow the same pattern.
    if (a.mi_value == 0)
        return false;
    if (b.mi_value == 0)
        return true;
    // 60 runs without a dismissal rank below any average earned with one, but above a row with no
    // runs.
    if (int64_t{a.mi_innings} - a.mi_notOuts <= 0)
        return false;
    if (int64_t{b.mi_innings} - b.mi_notOuts < 1)
        return true;
    return b.BattingAverage() < a.BattingAverage();
}

bool CompareByTwoCounters(const CStatRow& a, const CStatRow& b)
{
    if (a.mi_second == 0)
        return false;
    if (b.mi_second == 0)
        return true;
    if (a.mi_balls == 0)
        return false;
    if (b.mi_balls == 0)
        return true;
    // A wicket for nothing beats any average; two such rows rank equal.
    if (a.mi_runsConceded == 0)
        return b.mi_runsConceded != 0;
    if (b.mi_runsConceded == 0)
        return false;
    return a.BowlingAverage() < b.BowlingAverage();
}

void BuildStatRows(CIdListPair lists, std::vector<CStatRow>& rows, int category, int maxRows)
{
    // Cleared before the category is looked at, so an unknown one leaves an empty table, and
    // KeepBest starts from a list that is trivially sorted.
    rows.clear();
    switch (category) {
    case STATS_HIGHEST_SCORE:
    case STATS_BEST_BOWLING:
    case STATS_MOST_FOURS:
    case STATS_MOST_SIXES:
    case STATS_MOST_BOUNDARIES:
    case STATS_MOST_RUNS_OFF_OVER:
        BuildInningsRows(lists, rows, category, maxRows);
        break;
    case STATS_BATTING_AVERAGES:
    case STATS_BOWLING_AVERAGES:
    case STATS_MOST_RUNS:
    case STATS_MOST_WICKETS:
        BuildPlayerRows(lists, rows, category);
        break;
    default:
        return;
    }
    // Rows name players by their id, which is their index in the table.
    if (category == STATS_MOST_RUNS_OFF_OVER)
        return; // these rows name the fielding side
    // Must come last and run once: the counting matches players by index, and afterwards the field
    // holds an id. A row whose index finds no player keeps the index.
    for (CStatRow& row : rows) {
        if (const CPlayer* player = PlayerByIndex(row.mi_playerId))
            row.mi_playerId = player->mi_id;
    }
}

void BuildTeamTotalRows(CIdListPair lists, std::vector<CTeamTotalRow>& rows, int category, int maxRows)
{
    rows.clear();
    if (category != STATS_HIGHEST_TEAM_TOTALS && category != STATS_LOWEST_TEAM_TOTALS)
        return;
    const bool highest = category == STATS_HIGHEST_TEAM_TOTALS;
    ForEachAcceptedMatch(lists, [&](const CMatch& m) {
        for (int slot = 0; slot < InningsUsed(m); ++slot) {
            const CInnings& innings = m.m_innings[slot];
            CTeamTotalRow row;
            row.mi_matchId = m.mi_matchId;
            row.mi_teamId = innings.mi_battingSide;
            row.mi_runs = innings.GetTotal();
            row.mi_wickets = innings.CountWickets();
            row.mi_balls = innings.mi_balls;
            row.mi_innings = slot;
            // Leaves out innings without a run from both tables, including a slot where nothing
            // was scored because it was not played.
            if (row.mi_runs < 1)
                continue;
            // The lowest totals take only innings that lost all ten wickets; otherwise a side that
            // stopped at 20 for 0 would head the table.
            if (highest)
                KeepBest(rows, row, maxRows, HigherTotal);
            else if (row.mi_wickets >= WICKETS_ALL_OUT)
                KeepBest(rows, row, maxRows, LowerTotal);
        }
    });
}

int SafeRatio(const CTableRow& row)
{
    if (row.mi_odiRankingMatches == 0)
        return 0;
    // Wide enough for the one quotient an int cannot hold (a damaged row).
    const int64_t ratio = static_cast<int64_t>(row.mi_odiRankingPoints) / row.mi_odiRankingMatches;
    // INT32_MIN points over -1 matches gives 2147483648, one more than an int holds, and is
    // clamped to INT32_MAX. Ordinary quotients just lose their fraction: 250 points in 3 matches
    // give 83.
    return static_cast<int>(std::clamp<int64_t>(ratio, INT32_MIN, INT32_MAX));
}

int CTableRow::SumResultCounts() const
{
    // The first operand is widened, so the whole sum runs in 64 bits and is clamped only at the
    // end.
    return SaturateToInt32(int64_t{mi_wins} + mi_draws + mi_ties + mi_losses);
}
