/*
 * Checks what booking a match result does to a competition and to the clubs and coaches behind it.
 * The tests build a small league or knockout in the global world tables, pass results to
 * RecordResult, and then read back table rows, balances, job security, coach counters and knockout
 * slots. Net run rate and sorting are tested directly on rows filled in by hand. The world is
 * global, so a test that runs several cases empties it, or drops its competition, between them.
 * Results that are refused, or that fit only one side, are recognised by the lines they leave in
 * CareerProblems.
 */
#include "CompetitionFixture.h"

#include <string>

namespace competitionresultstest {

namespace {

// League gives these two the coaches 1 and 2 and puts them first in the team list, so before any
// result HOME is row 0 and AWAY row 1. Their grounds become 301 and 302 (1201 - 1000 + 100 and so
// on).
constexpr int32_t HOME = 1201;
constexpr int32_t AWAY = 1202;

// Matches a fragment anywhere in a line, so the tests pin the part that names the clubs or the
// kind and leave the rest of the wording free.
bool AnyProblemContains(const std::string& text)
{
    for (const std::string& line : CareerProblems()) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

class CompetitionResultsTest : public CompetitionWorldTest {
protected:
    // Two clubs with coaches 1 and 2 in a running league of four.
    CCompetition& League(int32_t id, int32_t matchType = 3)
    {
        AddCoach(1);
        AddCoach(2);
        AddClubWithGround(HOME, 1);
        AddClubWithGround(AWAY, 2);
        AddClubWithGround(1203);
        AddClubWithGround(1204);
        // The match type is set afterwards because AddCompetition puts 3 in it. LayOutTable then
        // builds zeroed rows in team-list order and moves the state to 2. The reference stays
        // usable because SetUp reserved room in g_Competitions, but ResetWorld ends its life, so
        // each case calls League again.
        CCompetition& c = AddCompetition(id, {HOME, AWAY, 1203, 1204});
        c.mi_matchType = matchType;
        LayOutTable(c);
        return c;
    }

    // A result with no bonus points and no runs.
    static void Book(CCompetition& c, int32_t winner, int32_t kind)
    {
        // After winner and kind come the home batting and bowling bonus, the away batting and
        // bowling bonus, then home runs and balls, then away runs and balls.
        c.RecordResult(HOME, AWAY, winner, kind, 0, 0, 0, 0, 0, 0, 0, 0);
    }
};

TEST_F(CompetitionResultsTest, NetRunRateIsRunsPerOverForLessAgainstInSinglePrecision)
{
    // A rate is runs per six balls: 90 off 60 gives 9.0, and 250 off 300 against 200 off 300 gives
    // about 5 - 4. A side with no balls in a column gets a rate of 0 for it, which is why 50 runs
    // off 0 balls add nothing.
    struct Case {
        int32_t runsFor, ballsFaced, runsAgainst, ballsBowled;
        float expected;
    } cases[] = {
        // 250 off 300 balls rounds to 5.0, 200 off 300 stays 3.99999988.
        {250, 300, 200, 300, 1.0000001f},
        // No balls faced: nothing scored counts, only the runs conceded
        // (3.99999988 stored in single precision is 4).
        {50, 0, 200, 300, -4.0f},
        // Balls faced, none bowled: the scoring rate itself.
        {90, 60, 40, 0, 9.0f},
        {0, 0, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        CTableRow row(HOME, 20);
        row.mi_runsFor = c.runsFor;
        row.mi_ballsFaced = c.ballsFaced;
        row.mi_runsAgainst = c.runsAgainst;
        row.mi_ballsBowled = c.ballsBowled;
        // Compared exactly, with no tolerance, because the last digit is the point of the test.
        // The result is both returned and stored in the row, and the two must agree.
        EXPECT_EQ(row.ComputeNetRunRate(), c.expected) << c.runsFor << "/" << c.ballsFaced;
        EXPECT_EQ(row.mf_netRunRate, c.expected);
    }
    CTableRow exact(HOME, 20);
    exact.mi_runsFor = 250;
    exact.mi_ballsFaced = 300;
    exact.mi_runsAgainst = 200;
    exact.mi_ballsBowled = 300;
    // Rounding the second rate to single precision before subtracting would make it 4 and the
    // difference exactly 1.0. The subtraction has to use the unrounded 3.99999988.
    EXPECT_NE(exact.ComputeNetRunRate(), 1.0f);
}

// Only a won match pays, and the top divisions pay more.
TEST_F(CompetitionResultsTest, PrizeMoneyGoesToTheWinnerByDivision)
{
    // Kinds 1, 2 and 5 are decided matches and pay; 3 (tie), 4 (draw) and 6 (abandoned) pay
    // nothing, whatever the winner says. Competitions 1 and 2 pay 1350, 3 and 4 pay 450, and 12
    // pays 400.
    struct Case {
        int32_t competition;
        int32_t winner;
        int32_t kind;
        float homePrize, awayPrize;
    } cases[] = {
        {2, HOME, 1, 1350.0f, 0.0f}, {1, AWAY, 2, 0.0f, 1350.0f}, {4, HOME, 2, 450.0f, 0.0f},
        {3, AWAY, 5, 0.0f, 450.0f},  {12, HOME, 5, 400.0f, 0.0f}, {12, 0, 3, 0.0f, 0.0f},
        {2, -1, 4, 0.0f, 0.0f},      {2, 0, 6, 0.0f, 0.0f},
        // A drawn match naming a winner still pays nobody.
        {2, HOME, 4, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Needed for each case: League adds the same club ids again, and a balance left over from
        // the previous case would be added to the new prize.
        ResetWorld();
        CCompetition& comp = League(c.competition);
        Book(comp, c.winner, c.kind);
        const CTeam* home = FindTeam(HOME);
        const CTeam* away = FindTeam(AWAY);
        // Months count from 1 in the calendar date but from 0 in mf_prizeMoney.
        const int month = m_calendar.m_date.mi_month - 1;
        EXPECT_EQ(home->mf_balance, c.homePrize) << c.competition << " kind " << c.kind;
        EXPECT_EQ(away->mf_balance, c.awayPrize) << c.competition << " kind " << c.kind;
        EXPECT_EQ(home->mf_prizeMoney[month], c.homePrize);
        EXPECT_EQ(away->mf_prizeMoney[month], c.awayPrize);
    }
}

TEST_F(CompetitionResultsTest, LeagueTableCountsResultsPointsAndBonus)
{
    // Worked through for the first case: the home win gives 6 + 2 + 1 = 9 and the away defeat 0 +
    // 1 + 4 = 5. In competition 9 the winner stays at 6, while the loser still collects its bonus
    // of 5.
    struct Case {
        int32_t competition;
        int32_t winner;
        int32_t kind;
        // home then away
        int32_t wins[2], draws[2], ties[2], losses[2], points[2];
    } cases[] = {
        // Win points 6, tie 3, draw 2, loss 0; home bonus 2 + 1, away 1 + 4.
        {20, HOME, 1, {1, 0}, {0, 0}, {0, 0}, {0, 1}, {9, 5}},
        {20, AWAY, 2, {0, 1}, {0, 0}, {0, 0}, {1, 0}, {3, 11}},
        // Competition 9's winners get the win points alone.
        {9, HOME, 5, {1, 0}, {0, 0}, {0, 0}, {0, 1}, {6, 5}},
        {9, AWAY, 1, {0, 1}, {0, 0}, {0, 0}, {1, 0}, {3, 6}},
        {20, 0, 3, {0, 0}, {0, 0}, {1, 1}, {0, 0}, {6, 8}},
        {20, -1, 4, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {5, 7}},
        // An abandoned match counts as a draw.
        {20, 0, 6, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {5, 7}},
    };
    for (const Case& c : cases) {
        ResetWorld();
        CCompetition& comp = League(c.competition);
        comp.RecordResult(HOME, AWAY, c.winner, c.kind, 2, 1, 1, 4, 0, 0, 0, 0);
        const int32_t ids[2] = {HOME, AWAY};
        for (int s = 0; s < 2; ++s) {
            const CTableRow* row = comp.FindRow(ids[s]);
            ASSERT_NE(row, nullptr);
            SCOPED_TRACE(testing::Message() << "competition " << c.competition << " kind " << c.kind << " side " << s);
            EXPECT_EQ(row->mi_wins, c.wins[s]);
            EXPECT_EQ(row->mi_draws, c.draws[s]);
            EXPECT_EQ(row->mi_ties, c.ties[s]);
            EXPECT_EQ(row->mi_losses, c.losses[s]);
            EXPECT_EQ(row->mi_points, c.points[s]);
            // The bonus counters grow whatever the points.
            EXPECT_EQ(row->mi_battingBonus, s == 0 ? 2 : 1);
            EXPECT_EQ(row->mi_bowlingBonus, s == 0 ? 1 : 4);
        }
        // A league member that did not play must come out of the booking with nothing.
        const CTableRow* idle = comp.FindRow(1203);
        EXPECT_EQ(idle->mi_points + idle->mi_wins + idle->mi_draws + idle->mi_battingBonus, 0);
    }
}

// Winning, losing, winless and unbeaten runs over a sequence of results.
TEST_F(CompetitionResultsTest, TheFourRunsFollowEveryResult)
{
    CCompetition& comp = League(20);
    // The steps build on each other, so their order matters. A draw, tie or abandoned match ends a
    // winning or losing run but lengthens both the winless and the unbeaten one: after two wins,
    // the draw gives 0, 0, 1, 3. A defeat clears the unbeaten run and a win clears the winless
    // one.
    struct Step {
        int32_t winner;
        int32_t kind;
        int32_t winning, losing, winless, unbeaten; // the home side's runs afterwards
    } steps[] = {
        {HOME, 1, 1, 0, 0, 1}, {HOME, 2, 2, 0, 0, 2}, {0, 4, 0, 0, 1, 3}, {0, 3, 0, 0, 2, 4},
        {0, 6, 0, 0, 3, 5},    {AWAY, 5, 0, 1, 4, 0}, {AWAY, 1, 0, 2, 5, 0}, {HOME, 1, 1, 0, 0, 1},
    };
    for (const Step& s : steps) {
        Book(comp, s.winner, s.kind);
        // Looked up again after each result, because booking re-sorts the table and an older row
        // pointer could then show another club.
        const CTableRow* home = comp.FindRow(HOME);
        SCOPED_TRACE(testing::Message() << "winner " << s.winner << " kind " << s.kind);
        EXPECT_EQ(home->mi_winningRun, s.winning);
        EXPECT_EQ(home->mi_losingRun, s.losing);
        EXPECT_EQ(home->mi_winlessRun, s.winless);
        EXPECT_EQ(home->mi_unbeatenRun, s.unbeaten);
    }
    // The away side's runs after its defeat in the last step.
    const CTableRow* away = comp.FindRow(AWAY);
    // The away side had won the two steps before, so this also shows that a single defeat clears
    // its winning and unbeaten runs and starts the other two at 1.
    EXPECT_EQ(away->mi_winningRun, 0);
    EXPECT_EQ(away->mi_losingRun, 1);
    EXPECT_EQ(away->mi_winlessRun, 1);
    EXPECT_EQ(away->mi_unbeatenRun, 0);
}

// Limited-overs leagues keep each side's runs and balls, abandoned matches
// included; the longer game keeps none.
TEST_F(CompetitionResultsTest, RunsAndBallsKeptByLimitedOversLeagues)
{
    for (int32_t matchType : {1, 2, 3, 4, 5, 6, 7, 8}) {
        for (int32_t kind : {1, 6}) {
            ResetWorld();
            CCompetition& comp = League(20, matchType);
            // The four figures are all different, so a swapped column would show. What the home
            // side scored and faced must reappear as what the away side conceded and bowled.
            comp.RecordResult(HOME, AWAY, kind == 1 ? HOME : 0, kind, 0, 0, 0, 0, 250, 300, 200, 290);
            const CTableRow* home = comp.FindRow(HOME);
            const CTableRow* away = comp.FindRow(AWAY);
            // Match types 2, 4, 6 and 7 accumulate runs and balls; for 1, 3, 5 and 8 the figures
            // passed in are dropped.
            const bool kept = matchType == 2 || matchType == 4 || matchType == 6 || matchType == 7;
            SCOPED_TRACE(testing::Message() << "match type " << matchType << " kind " << kind);
            EXPECT_EQ(home->mi_runsFor, kept ? 250 : 0);
            EXPECT_EQ(home->mi_ballsFaced, kept ? 300 : 0);
            EXPECT_EQ(home->mi_runsAgainst, kept ? 200 : 0);
            EXPECT_EQ(home->mi_ballsBowled, kept ? 290 : 0);
            EXPECT_EQ(away->mi_runsFor, kept ? 200 : 0);
            EXPECT_EQ(away->mi_ballsFaced, kept ? 290 : 0);
            EXPECT_EQ(away->mi_runsAgainst, kept ? 250 : 0);
            EXPECT_EQ(away->mi_ballsBowled, kept ? 300 : 0);
        }
    }
}

TEST_F(CompetitionResultsTest, CoachesRecordResultsAndEveryClubsSecurityMoves)
{
    // An abandoned match (-1) does not even raise the matches counter, although the league table
    // counts it as a draw.
    struct Case {
        int32_t winner;
        int32_t kind;
        int homeCounter, awayCounter; // StaffCount slot raised, -1 none
    } cases[] = {
        {HOME, 1, STAFFCOUNT_WINS, STAFFCOUNT_LOSSES}, {AWAY, 2, STAFFCOUNT_LOSSES, STAFFCOUNT_WINS},
        {AWAY, 5, STAFFCOUNT_LOSSES, STAFFCOUNT_WINS}, {0, 3, STAFFCOUNT_TIES, STAFFCOUNT_TIES},
        {-1, 4, STAFFCOUNT_DRAWS, STAFFCOUNT_DRAWS},   {0, 6, -1, -1},
    };
    for (const Case& c : cases) {
        ResetWorld();
        CCompetition& comp = League(20);
        Book(comp, c.winner, c.kind);
        const CStaff* homeCoach = FindStaff(1);
        const CStaff* awayCoach = FindStaff(2);
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        EXPECT_EQ(homeCoach->mi_careerCounters[STAFFCOUNT_MATCHES], c.homeCounter < 0 ? 0 : 1);
        EXPECT_EQ(awayCoach->mi_careerCounters[STAFFCOUNT_MATCHES], c.awayCounter < 0 ? 0 : 1);
        if (c.homeCounter >= 0) {
            EXPECT_EQ(homeCoach->mi_careerCounters[c.homeCounter], 1);
            EXPECT_EQ(awayCoach->mi_careerCounters[c.awayCounter], 1);
        }
    }

    // A club without a coach still has its job security moved, against the
    // other club's squad: a defeat by a stronger squad costs less.
    ResetWorld();
    CCompetition& comp = League(20);
    CTeam& coachless = AddClubWithGround(1205);
    coachless.mf_jobSecurity = 80.0f;
    // The club is not in League's team list, so it gets its row by hand. Without one, RecordResult
    // would report a missing row and the final check for no problems would fail.
    comp.mv_table.emplace_back(1205, 20);
    // One player is enough to make this squad stronger than the empty one of club 1205.
    FindTeam(HOME)->mi_squad[0] = AddPlayer(40);
    comp.RecordResult(HOME, 1205, HOME, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    // 80 x 0.9925 = 79.4, a loss of 0.6.
    EXPECT_EQ(FindTeam(1205)->mf_jobSecurity, 80.0f * 0.9925f);
    EXPECT_EQ(FindStaff(1)->mi_careerCounters[STAFFCOUNT_WINS], 1);
    // The same at home to a stronger squad.
    FindTeam(1205)->mf_jobSecurity = 80.0f;
    FindTeam(AWAY)->mi_squad[0] = AddPlayer(40);
    comp.RecordResult(1205, AWAY, AWAY, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    // The security was put back to 80 first, so the expected figure is the same as for the away
    // defeat: being at home makes no difference here.
    EXPECT_EQ(FindTeam(1205)->mf_jobSecurity, 80.0f * 0.9925f);
    EXPECT_TRUE(CareerProblems().empty());
}

TEST_F(CompetitionResultsTest, TableOrdersBreakTiesByTheirKeys)
{
    struct RowSetup {
        int32_t team, points, wins, losses, bonus;
    };
    // In the first case 1204 leads on points without a win, 1203 passes 1202 with 1 loss against
    // 2, and 1201 is last despite its 9 bonus points. In the second, 1203 has no loss, 1202 beats
    // 1201 by 5 bonus points to 3, and 1204's four wins cannot make up for fewer points.
    struct Case {
        int32_t matchType;
        std::vector<RowSetup> rows;
        std::vector<int32_t> order;
    } cases[] = {
        // Equal points and net run rate: more wins, then fewer losses.
        {2, {{1201, 10, 2, 1, 9}, {1202, 10, 3, 2, 0}, {1203, 10, 3, 1, 0}, {1204, 12, 0, 5, 0}},
         {1204, 1203, 1202, 1201}},
        // Equal points, wins and losses: more bonus points.
        {1, {{1201, 10, 2, 1, 3}, {1202, 10, 2, 1, 5}, {1203, 10, 2, 0, 0}, {1204, 8, 4, 0, 9}},
         {1203, 1202, 1201, 1204}},
    };
    for (const Case& c : cases) {
        // The team list stays empty and the rows are pushed directly, so the sort has to go by the
        // table and not by mi_numTeams.
        CCompetition& comp = AddCompetition(20, {});
        comp.mi_state = 2;
        comp.mi_matchType = c.matchType;
        for (const RowSetup& setup : c.rows) {
            CTableRow row(setup.team, 20);
            row.mi_points = setup.points;
            row.mi_wins = setup.wins;
            row.mi_losses = setup.losses;
            row.mi_battingBonus = setup.bonus;
            comp.mv_table.push_back(row);
        }
        comp.SortTable();
        std::vector<int32_t> order;
        for (const CTableRow& row : comp.mv_table)
            order.push_back(row.mi_teamId);
        EXPECT_EQ(order, c.order) << "match type " << c.matchType;
        // Lets the next case add competition 20 afresh. The reference comp is dead from here on.
        g_Competitions.clear();
    }
}

TEST_F(CompetitionResultsTest, RankingTablesOrderEqualRatingsByTeamId)
{
    // Table 500 is ordered by the Test ranking columns and 501 by the ODI ones, so the same
    // entries are written to a different pair of fields for each.
    for (int32_t id : {500, 501}) {
        CCompetition& comp = AddCompetition(id, {});
        comp.mi_state = 2;
        comp.mi_numTeams = 1; // the sort walks every row the table holds
        // Points per match decide: 2600 / 25 = 104 leads, while 2399 / 24 and 2499 / 25 both fall
        // just short of 100 and put team 3 ahead of team 7. Team 9 has points but no matches and
        // must come last.
        struct Entry {
            int32_t team, points, matches;
        } entries[] = {{7, 2399, 24}, {5, 2600, 25}, {3, 2499, 25}, {9, 500, 0}};
        for (const Entry& s : entries) {
            CTableRow row(s.team, id);
            (id == 500 ? row.mi_testRankingPoints : row.mi_odiRankingPoints) = s.points;
            (id == 500 ? row.mi_testRankingMatches : row.mi_odiRankingMatches) = s.matches;
            comp.mv_table.push_back(row);
        }
        comp.SortTable();
        std::vector<int32_t> order;
        for (const CTableRow& row : comp.mv_table)
            order.push_back(row.mi_teamId);
        EXPECT_EQ(order, (std::vector<int32_t>{5, 3, 7, 9})) << id;
        g_Competitions.clear();
    }
}

TEST_F(CompetitionResultsTest, PlacesAreNumberedAfterEveryResult)
{
    CCompetition& comp = League(20);
    comp.RecordResult(HOME, AWAY, AWAY, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    std::vector<int32_t> order;
    for (size_t i = 0; i < comp.mv_table.size(); ++i) {
        const CTableRow& row = comp.mv_table[i];
        order.push_back(row.mi_teamId);
        EXPECT_EQ(row.mi_position, static_cast<int32_t>(i + 1));
        // No place was held before the first result, so the previous place is set to the new one
        // instead of staying at 0.
        EXPECT_EQ(row.mi_previousPosition, row.mi_position) << "after the first result";
    }
    // The two idle clubs keep their list order, and the beaten home side drops below them although
    // all three have 0 points.
    EXPECT_EQ(order, (std::vector<int32_t>{AWAY, 1203, 1204, HOME}));
    // The next result moves the home side up; its old place is kept.
    comp.RecordResult(HOME, 1203, HOME, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    const CTableRow* home = comp.FindRow(HOME);
    // Both leaders now have 6 points and one win, but HOME also has a defeat, so it stays behind
    // AWAY.
    EXPECT_EQ(home->mi_position, 2);
    EXPECT_EQ(home->mi_previousPosition, 4);
}

// Knockout results fill the next round's slots in booking order; the table
// is not touched.
TEST_F(CompetitionResultsTest, KnockoutWinnersTakeTheNextFreeSlot)
{
    AddCoach(1);
    const int32_t clubs[] = {1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210};
    for (int32_t id : clubs)
        AddClubWithGround(id, id == 1201 ? 1 : 0);
    CCompetition& comp = AddCompetition(20, {1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208});
    LayOutTable(comp);
    // A slot holding -1 is free. The winners are placed by looking for such slots, so they must be
    // cleared before the first booking.
    std::fill(comp.mi_knockout, comp.mi_knockout + CCompetition::KNOCKOUT_SLOTS, -1);
    // The stage picks the slots to fill: 3 uses 8 to 11, 4 uses 12 and 13, and 5 uses 14.
    comp.mi_stage = 3;
    for (int i = 0; i < 5; ++i)
        comp.RecordResult(clubs[2 * i], clubs[2 * i + 1], clubs[2 * i], 1, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(comp.mi_knockout[8], 1201);
    EXPECT_EQ(comp.mi_knockout[9], 1203);
    EXPECT_EQ(comp.mi_knockout[10], 1205);
    EXPECT_EQ(comp.mi_knockout[11], 1207);
    EXPECT_EQ(comp.mi_knockout[12], -1); // the fifth winner finds no slot
    // 400 is the prize for the match itself and 5000 comes with the slot in the next round. The
    // fifth winner, 1209, gets no slot and so no 5000.
    EXPECT_EQ(FindTeam(1201)->mf_balance, 400.0f + 5000.0f);
    EXPECT_EQ(FindTeam(1209)->mf_balance, 400.0f); // the match prize only
    EXPECT_EQ(FindStaff(1)->mi_careerCounters[STAFFCOUNT_WINS], 1);
    for (const CTableRow& row : comp.mv_table)
        EXPECT_EQ(row.mi_wins + row.mi_losses, 0);

    comp.mi_stage = 4;
    comp.RecordResult(1201, 1203, 1203, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    comp.RecordResult(1205, 1207, 1205, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    comp.RecordResult(1202, 1204, 1202, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    comp.RecordResult(1202, 1204, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0); // a drawn tie sends nobody on
    EXPECT_EQ(comp.mi_knockout[12], 1203);
    EXPECT_EQ(comp.mi_knockout[13], 1205);
    // The third winner at this stage must not spill over into slot 14, which belongs to the final.
    EXPECT_EQ(comp.mi_knockout[14], -1);
    // 1203 won at both stages: 400 + 5000, then 400 + 10000, makes 15800.
    EXPECT_EQ(FindTeam(1203)->mf_balance, 400.0f + 5000.0f + 400.0f + 10000.0f);
    EXPECT_EQ(FindTeam(1202)->mf_balance, 400.0f);

    comp.mi_stage = 5;
    comp.RecordResult(1203, 1205, 1205, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    comp.RecordResult(1203, 1205, 1203, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(comp.mi_knockout[14], 1205); // the first final's winner stays champion
    // Winning the final adds just the match prize of 400, for 16200 in all.
    EXPECT_EQ(FindTeam(1205)->mf_balance, 400.0f + 5000.0f + 400.0f + 10000.0f + 400.0f);
}

// A result that cannot be right changes nothing and leaves one line.
TEST_F(CompetitionResultsTest, WinnerWhoIsNeitherSideOrUnknownKindChangesNothing)
{
    struct Case {
        int32_t winner, kind;
        const char* problem;
    } cases[] = {{1203, 1, "winner 1203 of 1201 v 1202 is neither side"},
                 {0, 2, "winner 0 of 1201 v 1202 is neither side"},
                 {HOME, 7, "result kind 7 of 1201 v 1202 is unknown"},
                 {HOME, 0, "result kind 0 of 1201 v 1202 is unknown"}};
    for (const Case& c : cases) {
        ResetWorld();
        // Match type 2 is one that keeps runs and balls, so the zero runs checked below show that
        // the result was refused and not merely that this type ignores them.
        CCompetition& comp = League(20, 2);
        // A copy, so the row order from before the call can be compared with the table afterwards.
        const std::vector<CTableRow> tableBefore = comp.mv_table;
        comp.RecordResult(HOME, AWAY, c.winner, c.kind, 2, 1, 1, 4, 250, 300, 200, 300);
        SCOPED_TRACE(c.problem);
        ASSERT_EQ(CareerProblems().size(), 1u);
        EXPECT_TRUE(AnyProblemContains(c.problem));
        for (size_t i = 0; i < tableBefore.size(); ++i) {
            EXPECT_EQ(comp.mv_table[i].mi_teamId, tableBefore[i].mi_teamId);
            EXPECT_EQ(comp.mv_table[i].mi_points, 0);
            EXPECT_EQ(comp.mv_table[i].mi_runsFor, 0);
            // Places start at 0 and are numbered after a booked result, so 0 shows that this step
            // did not run either.
            EXPECT_EQ(comp.mv_table[i].mi_position, 0);
        }
        for (int32_t id : {HOME, AWAY}) {
            EXPECT_EQ(FindTeam(id)->mf_balance, 0.0f);
            EXPECT_EQ(FindTeam(id)->mf_jobSecurity, 100.0f);
        }
        EXPECT_EQ(FindStaff(1)->mi_careerCounters[STAFFCOUNT_MATCHES], 0);
        EXPECT_EQ(FindStaff(2)->mi_careerCounters[STAFFCOUNT_MATCHES], 0);
    }
}

// A side missing from the world or from the table is left out of what needs
// it; the other side's result still counts.
TEST_F(CompetitionResultsTest, MissingClubOrRowLeavesOnlyThatSideOut)
{
    CCompetition& comp = League(20);
    comp.mv_table.emplace_back(1299, 20); // a row whose club has no record
    comp.RecordResult(1299, AWAY, AWAY, 1, 1, 1, 1, 1, 0, 0, 0, 0);
    EXPECT_EQ(comp.FindRow(AWAY)->mi_wins, 1);
    // The row takes its defeat even though no club record stands behind it; only the work on the
    // club is skipped.
    EXPECT_EQ(comp.FindRow(1299)->mi_losses, 1);
    EXPECT_EQ(FindTeam(AWAY)->mf_balance, 400.0f);
    EXPECT_EQ(FindStaff(2)->mi_careerCounters[STAFFCOUNT_WINS], 1);
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_TRUE(AnyProblemContains("home club 1299 is not in the world"));

    // Emptied so that the count of one below covers the second booking alone.
    ClearCareerProblems();
    AddClubWithGround(1205); // a club with no row in this table
    comp.RecordResult(HOME, 1205, 1205, 2, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(comp.FindRow(HOME)->mi_losses, 1);
    EXPECT_EQ(comp.FindRow(1205), nullptr);
    // The missing row costs the club its table entry but not its prize money, and the opponent's
    // row and coach still take the defeat.
    EXPECT_EQ(FindTeam(1205)->mf_balance, 400.0f);
    EXPECT_EQ(FindStaff(1)->mi_careerCounters[STAFFCOUNT_LOSSES], 1);
    ASSERT_EQ(CareerProblems().size(), 1u);
    EXPECT_TRUE(AnyProblemContains("club 1205 has no table row"));
}

} // namespace competitionresultstest
