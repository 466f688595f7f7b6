// The statistics rows: per innings, per over, per player and team totals,
// the averages and the two average orders.
#include "MatchListFixture.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace statrowstest {

namespace {

// The vector goes in with two default rows, so a builder that appended without emptying it would
// upset the size and order checks below. The default CIdListPair holds no ids and filters nothing
// out. Rows come back in the order the builder ranked them.
std::vector<CStatRow> Build(int category, int maxRows = 20, CIdListPair lists = {})
{
    std::vector<CStatRow> rows(2); // emptied first
    BuildStatRows(lists, rows, category, maxRows);
    return rows;
}

// The team-total counterpart of Build, with the same two stale rows to be cleared. An unsuitable
// category must therefore return an empty vector, not the rows passed in.
std::vector<CTeamTotalRow> Totals(int category, int maxRows = 20, CIdListPair lists = {})
{
    std::vector<CTeamTotalRow> rows(2);
    BuildTeamTotalRows(lists, rows, category, maxRows);
    return rows;
}

// Returns the first row of the player, or null if he has none. The pointer points into the given
// vector. With a temporary such as RowOf(Build(...), 1) it is valid just to the end of that full
// expression, so it must not be stored.
const CStatRow* RowOf(const std::vector<CStatRow>& rows, int32_t player)
{
    auto it = std::find_if(rows.begin(), rows.end(), [&](const CStatRow& r) { return r.mi_playerId == player; });
    return it == rows.end() ? nullptr : &*it;
}

} // namespace

using StatRowsTest = ListWorldTest;

// The -1 in mi_second is visible later: rows for most fours and most sixes leave it untouched, and
// their expected seconds are -1. Counters start at 0 because they are added to.
TEST_F(StatRowsTest, NewRowHoldsMinusOneWhereNothingIsKnown)
{
    const CStatRow row;
    EXPECT_EQ(row.mi_playerId, -1);
    EXPECT_EQ(row.mi_matchId, -1);
    EXPECT_EQ(row.mi_value, -1);
    EXPECT_EQ(row.mi_second, -1);
    EXPECT_EQ(row.mi_innings, 0);
    EXPECT_EQ(row.mi_higherHauls, 0);
    EXPECT_EQ(row.mb_highScoreNotOut, 0);
}

// Player 1 bats in two matches: a hundred, a 99 not out and a did-not-bat.
TEST_F(StatRowsTest, BattingFiguresCountInningsMilestonesAndTheHighScore)
{
    // Even innings slots are the home side's and odd ones the away side's, so player 1, first of
    // NSW, bats in slots 0 and 2 here. The second match swaps the sides: its last two arguments
    // number the home eleven from 12 and the away eleven from 1.
    CMatch& a = AddFinished(1, CUP, NSW, QLD, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
    // After the kind of dismissal come fours, sixes and dot balls: a hundred with 10 fours, 2
    // sixes and 20 dots.
    Bat(a.m_innings[0].m_batting[0], 100, DISMISSAL_CAUGHT, 10, 2, 20);
    Bat(a.m_innings[2].m_batting[0], 99, DISMISSAL_NOT_OUT, 0, 0, 1);
    CMatch& b = AddFinished(2, CUP, QLD, NSW, Day(9, 1, 2008), MATCHTYPE_MULTI_DAY, 4, 12, 1);
    (void)b; // player 1 did not bat in the away side's innings (slot 1)

    const std::vector<CStatRow> rows = Build(STATS_BATTING_AVERAGES);
    const CStatRow* p = RowOf(rows, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mi_matches, 2);    // the did-not-bat match counts
    EXPECT_EQ(p->mi_innings, 2);    // but gives no innings
    EXPECT_EQ(p->mi_notOuts, 1);
    EXPECT_EQ(p->mi_value, 199);
    EXPECT_EQ(p->mi_hundreds, 1);   // 100 is a hundred, not a fifty
    EXPECT_EQ(p->mi_fifties, 1);    // 99 is a fifty
    EXPECT_EQ(p->mi_highScore, 100);
    EXPECT_EQ(p->mb_highScoreNotOut, 0);
    // Ten fours and two sixes make 52 runs, so the other 48 are singles of one ball each. The
    // hundred takes 48 + 10 + 2 + 20 = 80 balls and the 99 takes 99 + 1 = 100, 180 together.
    EXPECT_EQ(p->mi_balls, (100 - 52) + 10 + 2 + 20 + 99 + 1);
    EXPECT_EQ(p->mi_teamId, NSW);   // his last appearance was for the away side
    // Two innings less one not out leave one dismissal, so the average is 199 / 1.
    EXPECT_FLOAT_EQ(p->BattingAverage(), 199.0f);
    EXPECT_EQ(p->mi_second, 0);
    EXPECT_EQ(p->mi_matchId, -1);
    // Every player of both elevens has a row, the top scorer first.
    EXPECT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0].mi_playerId, 1);
}

// Lines whose counts lie at the largest int (a damaged save): the running
// totals of the player rows, the boundaries of an innings row and the team
// totals stick there.
TEST_F(StatRowsTest, TotalsOfCountsAtTheLargestIntStickThere)
{
    // Two matches are needed: with one, the sum over matches would never go past the limit and the
    // running totals would not be tested.
    for (int32_t id : {1, 2}) {
        CMatch& m = AddFinished(id, CUP, NSW, QLD, Day(3 + 6 * id, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
        CBattingLine& bat = m.m_innings[0].m_batting[0];
        // No run count is set on this line; its runs come from the fours and sixes. Four times the
        // largest int already overflows within one innings, before a second match is added.
        bat.mi_howOut = DISMISSAL_BOWLED;
        bat.mi_fours = bat.mi_sixes = bat.mi_dots = INT32_MAX;
        // Slot 1 is the away side's innings, so this bowler is player 1 of the home side.
        CBowlingLine& bowl = m.m_innings[1].m_bowling[0];
        bowl.mi_balls = bowl.mi_maidens = bowl.mi_runs = bowl.mi_wickets = INT32_MAX;
        bowl.mi_bowled = bowl.mi_lbw = bowl.mi_caught = bowl.mi_stumpedRunOut = INT32_MAX;
    }
    const std::vector<CStatRow> runs = Build(STATS_MOST_RUNS);
    ASSERT_NE(RowOf(runs, 1), nullptr);
    EXPECT_EQ(RowOf(runs, 1)->mi_value, INT32_MAX);
    EXPECT_EQ(RowOf(runs, 1)->mi_balls, INT32_MAX);
    const std::vector<CStatRow> wickets = Build(STATS_MOST_WICKETS);
    ASSERT_FALSE(wickets.empty());
    EXPECT_EQ(wickets.front().mi_balls, INT32_MAX);
    EXPECT_EQ(wickets.front().mi_runsConceded, INT32_MAX);
    EXPECT_EQ(wickets.front().mi_second, INT32_MAX);
    // Here the overflow lies inside a single row, fours plus sixes of one innings, and no matches
    // are added up.
    const std::vector<CStatRow> boundaries = Build(STATS_MOST_BOUNDARIES);
    ASSERT_FALSE(boundaries.empty());
    EXPECT_EQ(boundaries.front().mi_value, INT32_MAX);
    const std::vector<CTeamTotalRow> totals = Totals(STATS_HIGHEST_TEAM_TOTALS);
    ASSERT_FALSE(totals.empty());
    EXPECT_EQ(totals.front().mi_runs, INT32_MAX);
}

// A haul is counted once, as lower or as higher, never as both. In the one-day types 4 wickets are
// a lower haul and 5 a higher one; at twenty overs 5 is a lower one; in multi-day matches and
// Tests 5 is lower and 10 higher.
TEST_F(StatRowsTest, HaulsCountByTheFormat)
{
    struct Case {
        int type;
        int wickets;
        int lower;
        int higher;
    };
    const std::vector<Case> cases = {
        {MATCHTYPE_ODI, 3, 0, 0},       {MATCHTYPE_ODI, 4, 1, 0},       {MATCHTYPE_ONE_DAY, 5, 0, 1},
        {MATCHTYPE_6, 7, 0, 1},         {MATCHTYPE_20_OVERS, 4, 0, 0},  {MATCHTYPE_20_OVERS, 5, 1, 0},
        {MATCHTYPE_MULTI_DAY, 4, 0, 0}, {MATCHTYPE_MULTI_DAY, 5, 1, 0}, {MATCHTYPE_TEST, 9, 1, 0},
        {MATCHTYPE_TEST, 10, 0, 1},
    };
    for (const Case& c : cases) {
        // Bowling rows add up over the finished matches, so without this clearing player 12 would
        // carry the hauls of the earlier cases into the next.
        g_FinishedMatches.clear();
        CMatch& m = AddFinished(1, CUP, NSW, QLD, Day(3, 1, 2008), c.type, 4);
        Bowl(m.m_innings[0].m_bowling[0], 60, 30, c.wickets); // player 12
        const std::vector<CStatRow> rows = Build(STATS_BOWLING_AVERAGES);
        // One row for a whole match: player 12 alone has balls bowled, and players without any are
        // left out of the bowling averages.
        ASSERT_EQ(rows.size(), 1u) << "type " << c.type;
        EXPECT_EQ(rows[0].mi_lowerHauls, c.lower) << "type " << c.type << ", " << c.wickets << " wickets";
        EXPECT_EQ(rows[0].mi_higherHauls, c.higher) << "type " << c.type << ", " << c.wickets << " wickets";
    }
}

TEST_F(StatRowsTest, BowlingFiguresKeepTheCheaperOfTwoEqualHauls)
{
    // Slots 0 and 2 are both NSW innings, so the same QLD bowlers bowl in each, and one match
    // gives player 12 two bowling lines.
    CMatch& m = AddFinished(1, CUP, NSW, QLD, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
    CBowlingLine& first = m.m_innings[0].m_bowling[0]; // player 12
    Bowl(first, 120, 60, 5);
    first.mi_maidens = 3;
    first.mi_bowled = 2;
    first.mi_lbw = 1;
    first.mi_caught = 1;
    first.mi_stumpedRunOut = 1;
    Bowl(m.m_innings[2].m_bowling[0], 90, 41, 5);
    Bowl(m.m_innings[2].m_bowling[1], 30, 8, 1); // player 13
    // Player 14 fielded in both innings and never bowled a ball.

    const std::vector<CStatRow> rows = Build(STATS_BOWLING_AVERAGES);
    ASSERT_EQ(rows.size(), 2u);
    // Player 12 has 60 + 41 = 101 runs for 5 + 5 = 10 wickets, average 10.1; player 13 has 8 for
    // 1, average 8, and ranks first. The order goes by average, not by wickets.
    const CStatRow& p = rows[1]; // 101 for 10 is a worse average than 8 for 1
    EXPECT_EQ(p.mi_playerId, 12);
    EXPECT_EQ(p.mi_bestWickets, 5);
    // Both hauls are of five wickets, so the fewer runs decide: 41 replaces 60.
    EXPECT_EQ(p.mi_bestRuns, 41);
    EXPECT_EQ(p.mi_second, 10);
    EXPECT_EQ(p.mi_runsConceded, 101);
    EXPECT_EQ(p.mi_balls, 210);
    EXPECT_EQ(p.mi_maidens, 3);
    // Bowling rows have no fields of their own for the kinds of dismissal. They reuse batting
    // fields, so mi_notOuts, mi_value and mi_highScore mean something else here than in a batting
    // row.
    EXPECT_EQ(p.mi_notOuts, 2);     // bowled
    EXPECT_EQ(p.mi_value, 1);       // lbw
    EXPECT_EQ(p.mi_highScore, 1);   // caught
    EXPECT_EQ(p.mi_extra, 1);       // stumped or run out
    EXPECT_EQ(p.mi_matches, 1);
    EXPECT_EQ(p.mi_innings, 2);
    EXPECT_EQ(p.mi_lowerHauls, 2);
    EXPECT_FLOAT_EQ(p.BowlingAverage(), 10.1f);
    EXPECT_EQ(rows[0].mi_playerId, 13);
    EXPECT_EQ(RowOf(rows, 14), nullptr);
    EXPECT_EQ(RowOf(Build(STATS_MOST_WICKETS), 14), nullptr);
    // The same player does appear among the batsmen: being in the eleven is enough for a batting
    // row, while a bowling row needs a ball bowled.
    EXPECT_NE(RowOf(Build(STATS_MOST_RUNS), 14), nullptr);
    // Most wickets: 12 first.
    EXPECT_EQ(Build(STATS_MOST_WICKETS)[0].mi_playerId, 12);
}

TEST_F(StatRowsTest, PerPlayerRowsComeFromTheAcceptedSidesAndCountEveryAcceptedMatch)
{
    // Player 1 plays for NSW in the cup and for Australia in an ODI.
    CMatch& cup = AddFinished(1, CUP, NSW, QLD, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
    Bat(cup.m_innings[0].m_batting[0], 40, DISMISSAL_BOWLED);
    // Australia's eleven is numbered from 1 as well, so player 1 appears for two teams; England's
    // starts at 23 to keep its players apart.
    CMatch& odi = AddFinished(2, COMPID_ODI_RANKING, AUS, ENG, Day(9, 1, 2008), MATCHTYPE_ODI, 50, 1, 23);
    Bat(odi.m_innings[0].m_batting[0], 60, DISMISSAL_BOWLED);

    CIdListPair nsw;
    nsw.AddTeam(NSW);
    const std::vector<CStatRow> all = Build(STATS_MOST_RUNS, 20, nsw);
    // The team list chooses which players get a row, the eleven who appeared for NSW. It does not
    // choose the matches whose figures are added, so player 1 still gets 40 + 60 = 100.
    EXPECT_EQ(all.size(), 11u);
    ASSERT_NE(RowOf(all, 1), nullptr);
    EXPECT_EQ(RowOf(all, 1)->mi_value, 100); // the ODI counts: competitions alone choose the matches
    EXPECT_EQ(RowOf(all, 1)->mi_teamId, NSW);

    // The competition is added to the same list pair, so both filters now apply. The ODI drops out
    // and 40 remains.
    nsw.AddCompetition(CUP);
    const std::vector<CStatRow> cupOnly = Build(STATS_MOST_RUNS, 20, nsw);
    EXPECT_EQ(RowOf(cupOnly, 1)->mi_value, 40);

    // Without a team list the last appearance names the side.
    EXPECT_EQ(RowOf(Build(STATS_MOST_RUNS), 1)->mi_teamId, AUS);
}

TEST_F(StatRowsTest, PerInningsRowsAndTheirOrders)
{
    CMatch& m = AddFinished(7, CUP, NSW, QLD, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
    Bat(m.m_innings[0].m_batting[0], 77, DISMISSAL_NOT_OUT, 8, 1);
    Bat(m.m_innings[0].m_batting[1], 30, DISMISSAL_CAUGHT, 3, 0);
    Bat(m.m_innings[1].m_batting[0], 45, DISMISSAL_LBW, 0, 2);
    Bowl(m.m_innings[0].m_bowling[0], 60, 40, 3);   // player 12
    Bowl(m.m_innings[0].m_bowling[1], 60, 25, 3);   // player 13
    Bowl(m.m_innings[1].m_bowling[0], 60, 20, 4);   // player 1

    const std::vector<CStatRow> scores = Build(STATS_HIGHEST_SCORE, 50);
    // Four innings of eleven lines make 44 rows. The limit of 50 is passed because the default of
    // 20 would cut them.
    EXPECT_EQ(scores.size(), 44u); // every line, did-not-bat lines too
    EXPECT_EQ(scores[0].mi_playerId, 1);
    EXPECT_EQ(scores[0].mi_value, 77);
    // In a highest-score row mi_second is the not-out mark: 1 for the 77 not out, 0 for the 45
    // lbw.
    EXPECT_EQ(scores[0].mi_second, 1);
    EXPECT_EQ(scores[0].mi_matchId, 7);
    EXPECT_EQ(scores[0].mi_teamId, NSW);
    EXPECT_EQ(scores[1].mi_value, 45);
    EXPECT_EQ(scores[1].mi_second, 0);

    const std::vector<CStatRow> bowling = Build(STATS_BEST_BOWLING, 3);
    ASSERT_EQ(bowling.size(), 3u);
    EXPECT_EQ(bowling[0].mi_playerId, 1);
    EXPECT_EQ(bowling[0].mi_teamId, NSW); // the fielding side
    EXPECT_EQ(bowling[1].mi_playerId, 13);  // 3 for 25 before 3 for 40
    EXPECT_EQ(bowling[2].mi_playerId, 12);

    struct Case {
        int category;
        std::vector<int> values;
        std::vector<int> seconds;
    };
    // An innings with a count of 0 gives no row, so the 45 with no fours is missing from the first
    // list. Boundaries are fours plus sixes, 8 + 1 = 9, 3 + 0 and 0 + 2, and there mi_second holds
    // the fours.
    const std::vector<Case> cases = {
        {STATS_MOST_FOURS, {8, 3}, {-1, -1}},
        {STATS_MOST_SIXES, {2, 1}, {-1, -1}},
        {STATS_MOST_BOUNDARIES, {9, 3, 2}, {8, 3, 0}},
    };
    for (const Case& c : cases) {
        std::vector<int> values, seconds;
        for (const CStatRow& r : Build(c.category)) {
            values.push_back(r.mi_value);
            seconds.push_back(r.mi_second);
        }
        EXPECT_EQ(values, c.values) << c.category;
        EXPECT_EQ(seconds, c.seconds) << c.category;
    }
}

TEST_F(StatRowsTest, MaxRowsKeepsTheBestInOrderAndEqualRowsInMakingOrder)
{
    // Thirty innings of 1 to 30 runs, in a shuffled order.
    for (int i = 0; i < 30; ++i) {
        CMatch& m = AddFinished(100 + i, CUP, NSW, QLD, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
        // Since 7 and 30 share no factor, i * 7 % 30 takes each value from 0 to 29 once: i = 0
        // gives 1 run, i = 1 gives 8, i = 17 gives the 30. The last match scores 24 and must still
        // find seventh place in a full list.
        Bat(m.m_innings[0].m_batting[0], (i * 7) % 30 + 1, DISMISSAL_BOWLED);
        // Extras count in a team total, so it equals the batsman's runs only without them; the
        // limits 30 and 11 below rest on that.
        m.m_innings[0].mi_extras[EXTRAS_BYES] = 0;
    }
    const std::vector<CStatRow> rows = Build(STATS_HIGHEST_SCORE, 20);
    ASSERT_EQ(rows.size(), 20u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(rows[static_cast<size_t>(i)].mi_value, 30 - i);

    const std::vector<CTeamTotalRow> totals = Totals(STATS_HIGHEST_TEAM_TOTALS, 20);
    ASSERT_EQ(totals.size(), 20u);
    EXPECT_EQ(totals.front().mi_runs, 30);
    EXPECT_EQ(totals.back().mi_runs, 11);

    // Equal scores: the earlier innings ranks first, a newcomer below.
    g_FinishedMatches.clear();
    // Four equal scores for three places: match 203, the last made, falls out, which a sort
    // without regard to making order would not guarantee.
    for (int i = 0; i < 4; ++i) {
        CMatch& m = AddFinished(200 + i, CUP, NSW, QLD, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
        Bat(m.m_innings[0].m_batting[0], 50, DISMISSAL_BOWLED);
    }
    const std::vector<CStatRow> equal = Build(STATS_HIGHEST_SCORE, 3);
    ASSERT_EQ(equal.size(), 3u);
    EXPECT_EQ(equal[0].mi_matchId, 200);
    EXPECT_EQ(equal[1].mi_matchId, 201);
    EXPECT_EQ(equal[2].mi_matchId, 202);
    // So do equal totals, for wickets and runs alike.
    for (int category : {STATS_HIGHEST_TEAM_TOTALS, STATS_LOWEST_TEAM_TOTALS}) {
        // Nine more dismissals after the opener's make each innings 50 all out. The lowest totals
        // take only innings with ten wickets down and would otherwise be empty.
        for (auto& m : g_FinishedMatches)
            for (int j = 1; j < 10; ++j)
                m->m_innings[0].m_batting[j].mi_howOut = DISMISSAL_BOWLED;
        const std::vector<CTeamTotalRow> same = Totals(category, 3);
        ASSERT_EQ(same.size(), 3u) << category;
        EXPECT_EQ(same[0].mi_matchId, 200) << category;
        EXPECT_EQ(same[1].mi_matchId, 201) << category;
        EXPECT_EQ(same[2].mi_matchId, 202) << category;
    }
    EXPECT_TRUE(Build(STATS_HIGHEST_SCORE, 0).empty());
    EXPECT_TRUE(Build(9999).empty());
}

TEST_F(StatRowsTest, MostRunsOffAnOverReadsTheOverSummaries)
{
    CMatch& m = AddFinished(3, CUP, NSW, QLD, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
    // The accessors return references into the summary, so the helpers write through them. Form()
    // tells which kind of entry it is, and the reader must check it before it takes the runs.
    auto over = [](int number, int runs) {
        COverSummary s;
        s.Form() = SUMMARY_OVER;
        s.Over() = number;
        s.OverRuns() = runs;
        return s;
    };
    auto marker = [](int code) {
        COverSummary s;
        s.Form() = SUMMARY_MARKER;
        s.MarkerCode() = code;
        s.OverRuns() = 20; // field 7 of a marker is no over's runs
        return s;
    };
    COverSummary ball;
    ball.Form() = SUMMARY_BALL;
    ball.Runs() = 6;
    std::vector<COverSummary>& list = m.m_innings[1].mv_overSummaries;
    // Positions in this list matter, as mi_extra reports them: the over of 7 is entry 0 and the
    // over of 12 entry 5, with the ball and the markers counted. A marker read as an over would
    // top the list with 20.
    list = {over(0, 7), ball, marker(MARKER_WICKET), marker(MARKER_INTERVAL), over(1, 6), over(2, 12)};
    // A one-day match's third innings is not read.
    CMatch& odi = AddFinished(4, COMPID_ODI_RANKING, AUS, ENG, Day(9, 1, 2008), MATCHTYPE_ODI, 50);
    // Were this innings read, its 30 runs would head the rows.
    odi.m_innings[2].mv_overSummaries = {over(0, 30)};

    const std::vector<CStatRow> rows = Build(STATS_MOST_RUNS_OFF_OVER);
    // Three overs but two rows: the over of 6 runs gives none, the over of 7 does.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mi_value, 12);    // the last over counts like the others
    EXPECT_EQ(rows[0].mi_second, 2);
    EXPECT_EQ(rows[0].mi_extra, 5);
    EXPECT_EQ(rows[0].mi_innings, 1);
    // Rows for overs name no player: mi_playerId holds a team id here, and must not be looked up
    // as a player.
    EXPECT_EQ(rows[0].mi_playerId, NSW);  // the fielding side
    EXPECT_EQ(rows[0].mi_teamId, QLD);
    EXPECT_EQ(rows[0].mi_matchId, 3);
    EXPECT_EQ(rows[1].mi_value, 7);
    EXPECT_EQ(rows[1].mi_extra, 0);
}

TEST_F(StatRowsTest, TeamTotals)
{
    // Innings: 245 for 10, 245 for 7, 0 all out, 120 for 10, 3 for 1.
    CMatch& m = AddFinished(1, CUP, NSW, QLD, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
    // Marks the first batsmen of the order as out, as many as asked for, so 7 gives an innings of
    // 245 for 7 in spite of the name. It changes the dismissal alone and may follow Bat without
    // losing the runs.
    auto allOut = [](CInnings& inn, int wickets) {
        for (int j = 0; j < wickets; ++j)
            inn.m_batting[j].mi_howOut = DISMISSAL_BOWLED;
    };
    Bat(m.m_innings[0].m_batting[0], 245, DISMISSAL_BOWLED);
    allOut(m.m_innings[0], 10);
    m.m_innings[0].mi_balls = 500;
    Bat(m.m_innings[1].m_batting[0], 245, DISMISSAL_BOWLED);
    allOut(m.m_innings[1], 7);
    allOut(m.m_innings[2], 10);
    Bat(m.m_innings[3].m_batting[0], 3, DISMISSAL_BOWLED);
    CMatch& n = AddFinished(2, CUP, QLD, VIC, Day(9, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
    Bat(n.m_innings[0].m_batting[4], 110, DISMISSAL_CAUGHT);
    // 110 off the bat and 10 wides make the total of 120.
    n.m_innings[0].mi_extras[EXTRAS_WIDES] = 10;
    allOut(n.m_innings[0], 10);

    const std::vector<CTeamTotalRow> high = Totals(STATS_HIGHEST_TEAM_TOTALS);
    ASSERT_EQ(high.size(), 4u); // the innings of 0 is no total
    // At equal runs the fewer wickets lost rank first, although the all-out innings was made
    // earlier.
    EXPECT_EQ(high[0].mi_wickets, 7); // 245 for 7 before 245 all out
    EXPECT_EQ(high[0].mi_teamId, QLD);
    EXPECT_EQ(high[1].mi_wickets, 10);
    EXPECT_EQ(high[1].mi_balls, 500);
    EXPECT_EQ(high[1].mi_innings, 0);
    EXPECT_EQ(high[1].mi_matchId, 1);
    EXPECT_EQ(high[2].mi_runs, 120);
    EXPECT_EQ(high[3].mi_runs, 3);

    const std::vector<CTeamTotalRow> low = Totals(STATS_LOWEST_TEAM_TOTALS);
    // The 245 for 7 and the 3 for 1 are missing because those sides were not all out; that leaves
    // 120 and 245, lowest first.
    ASSERT_EQ(low.size(), 2u); // all out for 0 is not a lowest total
    EXPECT_EQ(low[0].mi_runs, 120);
    EXPECT_EQ(low[1].mi_runs, 245);

    CIdListPair odiOnly;
    odiOnly.AddCompetition(COMPID_ODI_RANKING);
    EXPECT_TRUE(Totals(STATS_HIGHEST_TEAM_TOTALS, 20, odiOnly).empty());
    // A player category gives no team totals, and the two rows put in by Totals are gone as well.
    EXPECT_TRUE(Totals(STATS_BATTING_AVERAGES).empty());
}

TEST(StatAveragesTest, AveragesAreZeroWithoutRunsOrDismissals)
{
    struct Case {
        int runs;
        int innings;
        int notOuts;
        float batting;
    };
    // The divisor is innings less not outs: 90 / (3 - 1) = 45. Two not outs in two innings give 0
    // dismissals and in one innings -1; both must yield 0, not a division by zero or an average of
    // -50.
    for (const Case& c : std::vector<Case>{{0, 3, 1, 0.0f}, {50, 2, 2, 0.0f}, {50, 1, 2, 0.0f}, {90, 3, 1, 45.0f}}) {
        CStatRow row;
        row.mi_value = c.runs;
        row.mi_innings = c.innings;
        row.mi_notOuts = c.notOuts;
        EXPECT_FLOAT_EQ(row.BattingAverage(), c.batting) << c.runs << " in " << c.innings << ", " << c.notOuts;
    }
    struct BowlingCase {
        int runs;
        int wickets;
        float average;
    };
    // Without wickets there is no divisor, so the average is 0. A bowler who conceded nothing also
    // has 0, so the number alone cannot rank the two; the order has to look at the counters.
    for (const BowlingCase& c : std::vector<BowlingCase>{{0, 3, 0.0f}, {50, 0, 0.0f}, {50, 4, 12.5f}}) {
        CStatRow row;
        row.mi_runsConceded = c.runs;
        row.mi_second = c.wickets;
        EXPECT_FLOAT_EQ(row.BowlingAverage(), c.average) << c.runs << " for " << c.wickets;
    }
}

namespace {

CStatRow Batting(int runs, int innings, int notOuts)
{
    CStatRow r;
    r.mi_value = runs;
    r.mi_innings = innings;
    r.mi_notOuts = notOuts;
    return r;
}

CStatRow Bowling(int wickets, int balls, int runs)
{
    CStatRow r;
    r.mi_second = wickets;
    r.mi_balls = balls;
    r.mi_runsConceded = runs;
    return r;
}

// A strict weak ordering: never a row before itself, never both ways, and
// both "before" and "equal" carry over from two pairs to the third.
void ExpectStrictWeakOrdering(const std::vector<CStatRow>& rows,
                              const std::function<bool(const CStatRow&, const CStatRow&)>& before)
{
    // Two rows are equal when neither comes before the other, which is how the standard sorts see
    // ties; the fields themselves may differ.
    auto equal = [&](const CStatRow& a, const CStatRow& b) { return !before(a, b) && !before(b, a); };
    // Sorting with an order that breaks these rules is undefined behaviour. Ten rows make 1000
    // triples, so trying them all is cheap, and the repeated indices do no harm.
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_FALSE(before(rows[i], rows[i])) << "row " << i << " before itself";
        for (size_t j = 0; j < rows.size(); ++j) {
            EXPECT_FALSE(before(rows[i], rows[j]) && before(rows[j], rows[i])) << "rows " << i << ", " << j;
            for (size_t k = 0; k < rows.size(); ++k) {
                if (before(rows[i], rows[j]) && before(rows[j], rows[k])) {
                    EXPECT_TRUE(before(rows[i], rows[k])) << "rows " << i << ", " << j << ", " << k;
                }
                // This catches an order in which a row without an average ties with everything: it
                // would make two rows of different averages equal through a third.
                if (equal(rows[i], rows[j]) && equal(rows[j], rows[k])) {
                    EXPECT_TRUE(equal(rows[i], rows[k])) << "rows " << i << ", " << j << ", " << k;
                }
            }
        }
    }
}

} // namespace

TEST(StatOrdersTest, AverageOrdersAreStrictWeakOrderings)
{
    // Chosen for the edges: no innings, no runs, no dismissals, more not outs than innings and
    // negative runs, along with three rows that share the average 45.
    const std::vector<CStatRow> batting = {
        Batting(0, 0, 0),   Batting(0, 3, 1),  Batting(40, 2, 2),  Batting(40, 1, 2), Batting(90, 3, 1),
        Batting(45, 1, 0),  Batting(45, 2, 1), Batting(100, 4, 0), Batting(10, 1, 0), Batting(-3, 1, 0),
    };
    ExpectStrictWeakOrdering(batting, CompareByRatioDesc);
    // Rows without wickets, balls or runs stand beside ordinary ones, and two pairs have equal
    // averages: 50 / 4 and 25 / 2 are 12.5, 90 / 5 and 54 / 3 are 18.
    const std::vector<CStatRow> bowling = {
        Bowling(0, 60, 30),  Bowling(0, 0, 0),   Bowling(2, 0, 10),  Bowling(3, 60, 0),  Bowling(1, 6, 0),
        Bowling(4, 120, 50), Bowling(2, 60, 25), Bowling(5, 200, 90), Bowling(1, 30, 40), Bowling(3, 90, 54),
    };
    ExpectStrictWeakOrdering(bowling, CompareByTwoCounters);

    // The orders themselves.
    EXPECT_TRUE(CompareByRatioDesc(Batting(90, 3, 1), Batting(40, 2, 1)));
    // An average of 10 goes before 40 runs without a dismissal, because a batsman never out has no
    // average to compare.
    EXPECT_TRUE(CompareByRatioDesc(Batting(10, 1, 0), Batting(40, 2, 2))); // a dismissal first
    EXPECT_TRUE(CompareByRatioDesc(Batting(40, 2, 2), Batting(0, 3, 1)));  // runs first
    EXPECT_TRUE(CompareByTwoCounters(Bowling(1, 6, 0), Bowling(4, 120, 50)));   // nothing conceded first
    EXPECT_FALSE(CompareByTwoCounters(Bowling(1, 6, 0), Bowling(3, 60, 0)));    // two such rank equal
    EXPECT_TRUE(CompareByTwoCounters(Bowling(4, 120, 50), Bowling(3, 90, 54)));  // 12.5 before 18
    EXPECT_FALSE(CompareByTwoCounters(Bowling(2, 60, 25), Bowling(4, 120, 50))); // equal averages
    // By runs per wicket the second row would win, 5 against 40, but figures without a ball bowled
    // rank behind real ones.
    EXPECT_TRUE(CompareByTwoCounters(Bowling(1, 30, 40), Bowling(2, 0, 10)));   // balls first
    EXPECT_TRUE(CompareByTwoCounters(Bowling(2, 0, 10), Bowling(0, 60, 30)));   // wickets first
}

TEST_F(StatRowsTest, EqualAveragesKeepTheirMakingOrder)
{
    // Players 12 to 15 bowl, 12 and 14 at 12.5, 13 and 15 for nothing.
    CMatch& m = AddFinished(1, CUP, NSW, QLD, Day(3, 1, 2008), MATCHTYPE_MULTI_DAY, 4);
    // The averages tie at 25 / 2 and 50 / 4. Players 13 and 15 conceded nothing and come first, 13
    // still ahead although 15 took more wickets: the order calls them equal, so the ranking has to
    // be stable.
    Bowl(m.m_innings[0].m_bowling[0], 60, 25, 2);
    Bowl(m.m_innings[0].m_bowling[1], 12, 0, 1);
    Bowl(m.m_innings[0].m_bowling[2], 120, 50, 4);
    Bowl(m.m_innings[0].m_bowling[3], 6, 0, 2);
    std::vector<int32_t> order;
    for (const CStatRow& r : Build(STATS_BOWLING_AVERAGES))
        order.push_back(r.mi_playerId);
    EXPECT_EQ(order, (std::vector<int32_t>{13, 15, 12, 14}));
}

TEST(TableRowCountsTest, ResultCountsAndOneDayPointsPerMatch)
{
    CTableRow row(1, 501);
    row.mi_wins = 3;
    row.mi_draws = 2;
    row.mi_ties = 1;
    row.mi_losses = 4;
    row.mi_points = 99;
    // The sum is 3 + 2 + 1 + 4; the 99 points are there to show that they are not part of it.
    EXPECT_EQ(row.SumResultCounts(), 10);
    EXPECT_EQ(SafeRatio(row), 0); // no one-day ranking match yet
    row.mi_odiRankingPoints = 350;
    row.mi_odiRankingMatches = 3;
    // 350 / 3 is 116.67, and the integer division drops the fraction.
    EXPECT_EQ(SafeRatio(row), 116);
    // The smallest int divided by -1 is one more than the largest int, an overflow that is
    // undefined in C++ and stops the program on some processors. The result is held at INT32_MAX
    // instead.
    row.mi_odiRankingPoints = INT32_MIN; // a damaged row
    row.mi_odiRankingMatches = -1;
    EXPECT_EQ(SafeRatio(row), INT32_MAX);
}

} // namespace statrowstest
