// A bowling innings booked into a statistics block, and money booked to a
// club.
#include "world/Calendar.h"
#include "world/Player.h"
#include "world/Team.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace bowlingstatstest {

namespace {

// Feeds bowling innings to CPlayerStats::AddBowling and money to CTeam::AddMoney, then compares
// the fields with figures worked out by hand. The bowling half is table driven: a BowlingCase
// seeds the best figures of a new block, its BowlingInnings supplies the arguments, and the rest
// of the row is the outcome. The money half runs in a fixture that points the global g_pCalendar
// at its own calendar, because an amount is filed under that date's month. Months count from 1 in
// the date and from 0 in the tables.
struct BowlingInnings {
    int balls, maidens, runs, wickets, catches, stumpings, hauls;
    int firstWickets, firstRuns;
    bool second;
};

// One innings into a block that already holds `best` innings and match
// figures; the block's figures and counts afterwards.
struct BowlingCase {
    const char* name;
    // One pair seeds both the innings and the match bests, so a row that starts from 3 for 40
    // without the second-innings flag expects the match figures to read 3 for 40 again.
    int bestWickets, bestRuns;           // best innings and best match before
    BowlingInnings innings;
    int expectBestWickets, expectBestRuns;
    int expectMatchWickets, expectMatchRuns;
    // What the second count holds depends on the threshold: with 5 it counts ten-wicket matches,
    // with 4 five-wicket innings. Five wickets against a threshold of 4 therefore raise both
    // counts, against 5 just the first.
    int expectHaulsFirst, expectHaulsSecond;
};

TEST(BowlingStatsTest, BestFiguresHaulsAndTenWicketMatches)
{
    // Rows are filled by position, so reordering the fields of either struct can shift values
    // without a compile error. In the 6 + 4 row, 4 for 40 follows 6 for 50: the match reads 10 for
    // 90 and raises the second count, while four wickets miss the threshold of 5.
    const BowlingCase cases[] = {
        {"first figures", 0, 0, {60, 1, 40, 3, 0, 0, 5, 0, 0, false}, 3, 40, 0, 0, 0, 0},
        {"more wickets replace", 3, 40, {60, 0, 90, 4, 0, 0, 5, 0, 0, false}, 4, 90, 3, 40, 0, 0},
        {"as many for fewer runs replace", 3, 40, {60, 0, 30, 3, 0, 0, 5, 0, 0, false}, 3, 30, 3, 40, 0, 0},
        {"as many for more runs stay", 3, 40, {60, 0, 50, 3, 0, 0, 5, 0, 0, false}, 3, 40, 3, 40, 0, 0},
        {"fewer wickets stay", 3, 40, {60, 0, 10, 2, 0, 0, 5, 0, 0, false}, 3, 40, 3, 40, 0, 0},
        {"0 for 30 never beats 0 for 0", 0, 0, {36, 0, 30, 0, 0, 0, 5, 0, 0, false}, 0, 0, 0, 0, 0, 0},
        {"four is no first-class haul", 0, 0, {60, 0, 40, 4, 0, 0, 5, 0, 0, false}, 4, 40, 0, 0, 0, 0},
        {"five is a first-class haul", 0, 0, {60, 0, 40, 5, 0, 0, 5, 0, 0, false}, 5, 40, 0, 0, 1, 0},
        {"four is a one-day haul", 0, 0, {60, 0, 40, 4, 0, 0, 4, 0, 0, false}, 4, 40, 0, 0, 1, 0},
        {"five is a four- and a five-wicket innings", 0, 0, {60, 0, 40, 5, 0, 0, 4, 0, 0, false}, 5, 40, 0, 0, 1, 1},
        {"no threshold, no haul", 0, 0, {60, 0, 40, 6, 0, 0, 0, 0, 0, false}, 6, 40, 0, 0, 0, 0},
        {"ten in an innings", 0, 0, {120, 0, 70, 10, 0, 0, 5, 0, 0, false}, 10, 70, 0, 0, 1, 1},
        {"ten in a one-day innings is one five-for", 0, 0, {60, 0, 30, 10, 0, 0, 4, 0, 0, false}, 10, 30, 0, 0, 1,
         1},
        {"ten without a threshold", 0, 0, {120, 0, 70, 10, 0, 0, 0, 0, 0, false}, 10, 70, 0, 0, 0, 1},
        // The second innings of a match: match figures and the ten-wicket match.
        {"6 + 4 is a ten-wicket match", 0, 0, {90, 0, 40, 4, 0, 0, 5, 6, 50, true}, 4, 40, 10, 90, 0, 1},
        {"5 + 4 is not", 0, 0, {90, 0, 60, 5, 0, 0, 5, 4, 30, true}, 5, 60, 9, 90, 1, 0},
        {"ten in the first innings was counted then", 0, 0, {60, 0, 20, 1, 0, 0, 5, 10, 80, true}, 1, 20, 11, 100,
         0, 0},
        {"ten in this innings counts once", 0, 0, {120, 0, 50, 10, 0, 0, 5, 2, 30, true}, 10, 50, 12, 80, 1, 1},
        {"match figures as many for fewer runs", 7, 100, {60, 0, 30, 3, 0, 0, 5, 4, 60, true}, 7, 100, 7, 90, 0, 0},
        {"match figures as many for more runs", 7, 80, {60, 0, 30, 3, 0, 0, 5, 4, 60, true}, 7, 80, 7, 80, 0, 0},
        {"without the flag no match figures", 0, 0, {60, 0, 30, 3, 0, 0, 5, 9, 60, false}, 3, 30, 0, 0, 0, 0},
    };
    for (const BowlingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected hauls are absolute numbers, so each row needs a new block whose counts
        // start at zero.
        CPlayerStats s;
        s.mi_bestInningsWickets = s.mi_bestMatchWickets = c.bestWickets;
        s.mi_bestInningsRuns = s.mi_bestMatchRuns = c.bestRuns;
        const BowlingInnings& i = c.innings;
        s.AddBowling(i.balls, i.maidens, i.runs, i.wickets, i.catches, i.stumpings, i.hauls, i.firstWickets,
                     i.firstRuns, i.second);
        EXPECT_EQ(s.mi_bestInningsWickets, c.expectBestWickets);
        EXPECT_EQ(s.mi_bestInningsRuns, c.expectBestRuns);
        EXPECT_EQ(s.mi_bestMatchWickets, c.expectMatchWickets);
        EXPECT_EQ(s.mi_bestMatchRuns, c.expectMatchRuns);
        EXPECT_EQ(s.mi_haulsFirst, c.expectHaulsFirst);
        EXPECT_EQ(s.mi_haulsSecond, c.expectHaulsSecond);
    }
}

// Starting from non-zero counts tells adding from overwriting: 100 balls and 66 more must read
// 166.
TEST(BowlingStatsTest, CountsAreAddedAndStopAtTheirLimit)
{
    CPlayerStats s;
    s.mi_ballsBowled = 100;
    s.mi_maidens = 2;
    s.mi_runsConceded = 70;
    s.mi_wickets = 3;
    s.mi_catches = 1;
    s.mi_stumpings = 4;
    s.AddBowling(66, 1, 35, 2, 2, 1, 5, 0, 0, false);
    EXPECT_EQ(s.mi_ballsBowled, 166);
    EXPECT_EQ(s.mi_maidens, 3);
    EXPECT_EQ(s.mi_runsConceded, 105);
    EXPECT_EQ(s.mi_wickets, 5);
    EXPECT_EQ(s.mi_catches, 3);
    EXPECT_EQ(s.mi_stumpings, 5);
    EXPECT_EQ(s.mi_matches, 0); // matches are booked by the match, not here

    // Counts at the edge of what a saved game may hold stick at their limit
    // instead of passing it (the career stays saveable), and a block out
    // of a damaged one never wraps: its counts are held within the limit.
    for (const int32_t edge : {STATS_TALLY_LIMIT, INT_MAX}) {
        SCOPED_TRACE(edge);
        CPlayerStats full;
        full.mi_ballsBowled = edge;
        // In the INT_MAX pass the runs start at INT_MIN, where taking off 10 more would wrap. The
        // other pass goes from 0 to -10. Both must end at 0, the lower limit.
        full.mi_runsConceded = edge == INT_MAX ? INT_MIN : 0;
        full.mi_haulsFirst = edge;
        full.mi_haulsSecond = edge;
        // Ten wickets against a threshold of 5 raise both haul counts, which already stand at the
        // edge. INT_MAX first-innings wickets plus these ten would overflow a plain int sum, so
        // the match total is expected to stay at INT_MAX.
        full.AddBowling(6, 0, -10, 10, 0, 0, 5, INT_MAX, INT_MAX, true);
        EXPECT_EQ(full.mi_ballsBowled, STATS_TALLY_LIMIT);
        EXPECT_EQ(full.mi_runsConceded, 0);
        EXPECT_EQ(full.mi_haulsFirst, STATS_TALLY_LIMIT);
        EXPECT_EQ(full.mi_haulsSecond, STATS_TALLY_LIMIT);
        EXPECT_EQ(full.mi_bestMatchWickets, INT_MAX);
    }
}

// ------------------------------------------------------------------ money

class AddMoneyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_pCalendar;
        m_calendar.m_date.mi_day = 5;
        m_calendar.m_date.mi_month = 3;
        m_calendar.m_date.mi_year = 2008;
        g_pCalendar = &m_calendar;
    }
    // The fixture owns m_calendar, so a global still pointing at it would dangle once the fixture
    // is destroyed.
    void TearDown() override { g_pCalendar = m_saved; }

    CCalendar m_calendar;
    CCalendar* m_saved = nullptr;
};

TEST_F(AddMoneyTest, KindsTwentyToTwentyFourFillTheirMonth)
{
    for (int kind = 20; kind <= 24; ++kind) {
        SCOPED_TRACE(kind);
        CTeam club;
        club.mf_balance = 1000.0f;
        club.AddMoney(kind, 250.0f);
        club.AddMoney(kind, -100.0f);
        EXPECT_FLOAT_EQ(club.mf_balance, 1150.0f);
        // The order must follow kinds 20 to 24, because the check picks the table with kind - 20:
        // kind 22 is index 2, the gate receipts.
        float* tables[5] = {club.mf_handouts, club.mf_prizeMoney, club.mf_gateReceipts, club.mf_wages,
                            club.mf_penalties};
        for (int t = 0; t < 5; ++t) {
            for (int month = 0; month < CTeam::MONTHS; ++month) {
                // March is index 2, where 250 - 100 leaves 150; the other 59 entries stay 0.
                const float expected = t == kind - 20 && month == 2 ? 150.0f : 0.0f;
                EXPECT_FLOAT_EQ(tables[t][month], expected) << "table " << t << " month " << month;
            }
        }
    }
}

// A kind's month is its table's entry and its year the sum of the twelve;
// the year's wages and penalties are those of kinds 23 and 24.
TEST_F(AddMoneyTest, TheYearIsTheSumOfTheTwelveMonths)
{
    CTeam club;
    for (int month = 0; month < CTeam::MONTHS; ++month) {
        club.mf_handouts[month] = 10000.0f;
        club.mf_prizeMoney[month] = 7.0f;
        // The factors 1 to 12 add up to 78, which gives 7800 for the gate and -78000 for the
        // wages; unequal months also reveal a wrong index.
        club.mf_gateReceipts[month] = 100.0f * static_cast<float>(month + 1);
        club.mf_wages[month] = -1000.0f * static_cast<float>(month + 1);
        club.mf_penalties[month] = month == 4 ? -250.0f : 0.0f;
    }
    EXPECT_FLOAT_EQ(club.GetYearPlayerWages(), -78000.0f);
    EXPECT_FLOAT_EQ(club.GetYearBoardPenalties(), -250.0f);
    // May is asked for as month 5 and read from index 4, so the gate gives 100 * 5 = 500. Kinds 19
    // and 25 sit just outside the range and must yield 0.
    const struct {
        int kind;
        float year;
        float may;
    } kinds[] = {{20, 120000.0f, 10000.0f}, {21, 84.0f, 7.0f}, {22, 7800.0f, 500.0f}, {23, -78000.0f, -5000.0f},
                 {24, -250.0f, -250.0f}, {19, 0.0f, 0.0f}, {25, 0.0f, 0.0f}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        EXPECT_FLOAT_EQ(club.GetYearMoney(k.kind), k.year);
        EXPECT_FLOAT_EQ(club.GetMonthMoney(k.kind, 5), k.may);
        for (int month : {0, 13, -1})
            EXPECT_EQ(club.GetMonthMoney(k.kind, month), 0.0f) << month;
    }
    EXPECT_EQ(CTeam().GetYearPlayerWages(), 0.0f);
}

// A balance and a month's entry at the edge of what a saved game may hold
// stay there, however much more comes or goes: the career stays saveable.
TEST_F(AddMoneyTest, TheBalanceAndTheMonthsStayWithinTheirLimits)
{
    CTeam club;
    club.mf_balance = -999'999'936.0f;
    club.mf_wages[2] = -9.9999e11f;
    club.AddMoney(CTeam::MONEY_WAGES, -40'000'000.0f);
    EXPECT_EQ(club.mf_balance, -CLUB_BALANCE_LIMIT);
    EXPECT_GE(club.mf_wages[2], -MONTH_MONEY_LIMIT);
    club.AddMoney(CTeam::MONEY_PRIZE, 2'500'000'000.0f);
    EXPECT_EQ(club.mf_balance, CLUB_BALANCE_LIMIT);
    club.ChangeBalance(-3e9f);
    EXPECT_EQ(club.mf_balance, -CLUB_BALANCE_LIMIT);
    // Reaching a limit must not freeze the balance: 250 coming in lifts it off the lower one.
    club.AddMoney(CTeam::MONEY_PRIZE, 250.0f);
    EXPECT_FLOAT_EQ(club.mf_balance, -CLUB_BALANCE_LIMIT + 250.0f);
}

TEST_F(AddMoneyTest, OtherKindsAndBadMonthsChangeOnlyTheBalance)
{
    CTeam club;
    club.AddMoney(25, 500.0f);
    club.AddMoney(19, -20.0f);
    EXPECT_FLOAT_EQ(club.mf_balance, 480.0f);
    for (int month = 0; month < CTeam::MONTHS; ++month) {
        // These are the tables nearest to kinds 19 and 25, so a range check off by one at either
        // end would show here.
        EXPECT_EQ(club.mf_handouts[month], 0.0f);
        EXPECT_EQ(club.mf_penalties[month], 0.0f);
    }
    for (int month : {0, 13, -4}) {
        // AddMoney reads the date through g_pCalendar, which points at this object, so the bad
        // month takes effect at once. Filing by month - 1 would give index -1, 12 or -5.
        m_calendar.m_date.mi_month = month;
        CTeam other;
        other.AddMoney(22, 80.0f);
        EXPECT_FLOAT_EQ(other.mf_balance, 80.0f);
        for (float v : other.mf_gateReceipts)
            EXPECT_EQ(v, 0.0f);
    }
}

} // namespace

} // namespace bowlingstatstest
