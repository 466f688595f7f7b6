// Innings records: partnerships and their milestones, batting lines and
// direction sectors, run rates, top scorers, best bowlers and powerplays.
#include "MatchFixture.h"

#include <climits>
#include <cstring>

namespace inningstest {

TEST(DismissalNames, EveryCodeHasItsShortAndFullText)
{
    struct Case {
        int code;
        const char* shortName;
        const char* name;
    };
    // Codes 1 to 11 and -1 have texts of their own. The last three rows lie just outside them, at
    // 0, 12 and -2, and expect a single space rather than null or an empty string.
    const Case cases[] = {
        {1, "b", "Bowled"},
        {2, "c", "Caught"},
        {3, "lbw", "LBW"},
        {4, "st", "Stumped"},
        {5, "run out", "Run Out"},
        {6, "handled ball", "Handled Ball"},
        {7, "hit wicket", "Hit Wicket"},
        {8, "hit ball twice", "Hit Ball twice"},
        {9, "obst field", "Obst field"},
        {10, "timed out", "Timed out"},
        {11, "retired out", "Retired out"},
        {-1, "Not Out", "Not Out"},
        {0, " ", " "},
        {12, " ", " "},
        {-2, " ", " "},
    };
    for (const Case& c : cases) {
        // EXPECT_STREQ compares characters, not pointers, and the streamed code tells which row
        // failed.
        EXPECT_STREQ(GetDismissalShortName(c.code), c.shortName) << c.code;
        EXPECT_STREQ(GetDismissalName(c.code), c.name) << c.code;
    }
}

TEST(Partnership, OneStrokeFrom96To102SetsFiftyAndHundred)
{
    CPartnership p;
    p.mi_batsman1 = 7;
    p.mi_batsman2 = 9;
    p.mi_runs1 = 60;
    p.mi_runs2 = 30;
    p.mi_extras = 6;
    // The runs above were written straight into the fields, so no AddRuns call has seen the total
    // of 96. The flag has to be set by hand to match that state.
    p.mb_milestones[0] = 1; // the fifty came earlier
    // Player 7 is the first of the pair, so mi_runs1 goes from 60 to 66 and the total from 96 to
    // 102. That passes 100 but not the next milestone, so flag 2 stays clear.
    p.AddRuns(7, 6);
    EXPECT_EQ(p.GetRuns(), 102);
    EXPECT_EQ(p.mb_milestones[0], 1);
    EXPECT_EQ(p.mb_milestones[1], 1);
    EXPECT_EQ(p.mb_milestones[2], 0);

    // From nothing to 100 in one call sets both at once.
    CPartnership q;
    q.mi_batsman1 = 1;
    q.mi_batsman2 = 2;
    q.mi_extras = 96;
    // The 96 extras were set directly, so both flags are still clear when the total reaches 102.
    // AddRuns must mark each milestone the total has reached, not just the highest.
    q.AddRuns(2, 6);
    EXPECT_EQ(q.mb_milestones[0], 1);
    EXPECT_EQ(q.mb_milestones[1], 1);

    // A milestone once set stays set, whatever the total does later.
    q.mi_extras = 0;
    // The total is now only 6, and AddRuns looks at it again. The hundred survives because a low
    // total doesn't clear a flag.
    q.AddRuns(1, 0);
    EXPECT_EQ(q.mb_milestones[1], 1);
}

TEST(Partnership, RunsGoToTheBatsmanWhoMadeThemOrToTheExtras)
{
    CPartnership p;
    p.mi_batsman1 = 4;
    p.mi_batsman2 = 8;
    p.AddRuns(4, 3);
    p.AddRuns(8, 1);
    // A stroke for no runs still counts as a ball faced, which is why batsman 8 ends with 1 run
    // off 2 balls.
    p.AddRuns(8, 0);
    p.AddRuns(99, 2); // not one of the pair: extras, no ball faced
    EXPECT_EQ(p.GetBatsmanRuns(0), 3);
    EXPECT_EQ(p.GetBatsmanRuns(1), 1);
    // The argument is the position in the pair, 0 or 1, not a player id. Outside that range the
    // getters return 0, as with -1 below.
    EXPECT_EQ(p.GetBatsmanRuns(2), 0);
    EXPECT_EQ(p.GetBatsmanBalls(0), 1);
    EXPECT_EQ(p.GetBatsmanBalls(1), 2);
    EXPECT_EQ(p.GetBatsmanBalls(-1), 0);
    EXPECT_EQ(p.mi_extras, 2);
    EXPECT_EQ(p.GetRuns(), 6);
    EXPECT_EQ(p.GetBalls(), 3);
    // The highest milestone (750) is reachable and the last one.
    p.mi_extras = 800;
    // Adding 0 runs for an unknown id changes neither batsman and serves to have the milestones
    // checked against the new total, 3 + 1 + 800 = 804.
    p.AddRuns(99, 0);
    for (int k = 0; k < PARTNERSHIP_MILESTONES; ++k)
        EXPECT_EQ(p.mb_milestones[k], 1) << k;
}

TEST(BattingLine, RunsBallsAndDirectionSectors)
{
    CBattingLine line;
    line.mi_dots = 5;
    line.mi_ones = 4;
    line.mi_twos = 3;
    line.mi_threes = 2;
    line.mi_fours = 1;
    line.mi_fives = 1;
    line.mi_sixes = 1;
    EXPECT_EQ(line.GetRuns(), 4 + 6 + 6 + 4 + 5 + 6);
    EXPECT_EQ(line.GetBalls(), 17);

    // Sectors numbered 1..6; a direction on a border goes where the ranges
    // put it, and one outside 0..360 goes nowhere.
    struct Case {
        float direction;
        int sector; // 0: none
    };
    // Each range includes its upper border: 90 is still sector 2 while 90.5 is sector 4. So 0 and
    // 360, though the same bearing, fall in different sectors, 2 and 1.
    const Case cases[] = {
        {0.0f, 2},   {45.0f, 2},  {90.0f, 2},  {90.5f, 4},  {135.0f, 4}, {135.5f, 6}, {180.0f, 6},
        {180.5f, 5}, {225.0f, 5}, {225.5f, 3}, {270.0f, 3}, {270.5f, 1}, {360.0f, 1}, {-1.0f, 0},
        {361.0f, 0},
    };
    for (const Case& c : cases) {
        CBattingLine l;
        l.AddSectorRuns(c.direction, 4);
        // Looking at all the sectors, not just the expected one, also catches runs credited twice.
        // Sector s is stored at index s - 1.
        for (int s = 1; s <= DIRECTION_SECTORS; ++s)
            EXPECT_EQ(l.mi_sectorRuns[s - 1], s == c.sector ? 4 : 0) << c.direction << " sector " << s;
    }
}

// Counts at the ends of the int range (a damaged save): the runs and balls
// of a line, of a partnership and of an innings stick at the range's ends.
TEST(BattingLine, SumsOfCountsAtTheIntRangesEndsStickThere)
{
    struct Case {
        int32_t count;
        int32_t sum;
    };
    // Seven such counts can't be added in 32 bits, and signed overflow is undefined in C++, so the
    // sums have to be clamped. The negative case checks the lower end the same way.
    for (const Case& c : {Case{INT32_MAX, INT32_MAX}, Case{INT32_MIN, INT32_MIN}}) {
        CBattingLine line;
        line.mi_dots = line.mi_ones = line.mi_twos = line.mi_threes = c.count;
        line.mi_fours = line.mi_fives = line.mi_sixes = c.count;
        EXPECT_EQ(line.GetRuns(), c.sum);
        EXPECT_EQ(line.GetBalls(), c.sum);
        (void)line.GetStrikeRate();
        CPartnership p;
        p.mi_runs1 = p.mi_runs2 = p.mi_extras = c.count;
        p.mi_balls1 = p.mi_balls2 = c.count;
        EXPECT_EQ(p.GetRuns(), c.sum);
        EXPECT_EQ(p.GetBalls(), c.sum);
        CInnings inn;
        // With all batting lines and extras at the extreme, GetTotal has to add sums that are
        // themselves already at the limit without wrapping round.
        for (CBattingLine& l : inn.m_batting)
            l = line;
        for (int32_t& e : inn.mi_extras)
            e = c.count;
        EXPECT_EQ(inn.GetTotal(), c.sum);
    }
}

TEST(BattingLine, StrikeRateIsRunsPerHundredBallsAndZeroWithoutRunsOrBalls)
{
    CBattingLine line;
    EXPECT_EQ(line.GetStrikeRate(), 0.0f);
    line.mi_dots = 7; // balls but no runs
    EXPECT_EQ(line.GetStrikeRate(), 0.0f);
    // With the 7 dots still there, this makes 1 + 4 + 5 = 10 runs off 7 + 3 = 10 balls.
    line.mi_ones = 1;
    line.mi_fours = 1;
    line.mi_fives = 1;
    // 10 runs off 10 balls; the fives count as runs and as a ball each.
    EXPECT_FLOAT_EQ(line.GetStrikeRate(), 100.0f);
    line.mi_dots = 1; // 10 off 4: floating division, not 200
    EXPECT_FLOAT_EQ(line.GetStrikeRate(), 250.0f);
    line = CBattingLine{};
    line.mi_twos = 1; // 2 off 3
    line.mi_dots = 2;
    EXPECT_FLOAT_EQ(line.GetStrikeRate(), 200.0f / 3.0f);
}

TEST(RunRates, InningsWithoutBallsIsZeroSessionWithoutBallsIsMinusOne)
{
    CInnings inn;
    inn.mi_extras[EXTRAS_WIDES] = 3; // runs but no legal ball yet
    EXPECT_FLOAT_EQ(inn.GetRunRate(), 0.0f);
    inn.m_batting[0].mi_fours = 10;
    // The innings keeps its own ball count: the batting line holds 10 balls, yet the rate is
    // worked out over these 50, giving 43 * 6 / 50 = 5.16.
    inn.mi_balls = 50;
    EXPECT_EQ(inn.GetTotal(), 43);
    EXPECT_FLOAT_EQ(inn.GetRunRate(), 43.0f * 6.0f / 50.0f);

    CSessionStats s;
    // Unlike an innings, a session without balls gives -1, which a caller can tell apart from a
    // rate of 0. A negative ball count is treated the same way.
    EXPECT_FLOAT_EQ(s.GetRunRate(), -1.0f);
    s.mi_balls = -3;
    EXPECT_FLOAT_EQ(s.GetRunRate(), -1.0f);
    s.mi_balls = 44;
    s.mi_runs = 33;
    // 33 * 6 / 44 = 4.5, and 44 balls are 7 full overs and 2 balls.
    EXPECT_FLOAT_EQ(s.GetRunRate(), 4.5f);
    EXPECT_EQ(s.GetOvers(), 7);
    EXPECT_EQ(s.GetBallsInOver(), 2);
}

TEST(Innings, WicketsCountOnlyDismissedBatsmen)
{
    CInnings inn;
    // Only 1, 2, 5 and 11 count as wickets, so retired out is one too, while -1 (not out) and 0
    // are not. The loop indexes this table up to SIDE_PLAYERS, so it needs that many entries.
    const int codes[] = {-1, 0, 1, 2, 5, 11, -1, 0, 0, 0, 0};
    for (int i = 0; i < SIDE_PLAYERS; ++i)
        inn.m_batting[i].mi_howOut = codes[i];
    EXPECT_EQ(inn.CountWickets(), 4);
}

// TEST_F needs a fixture class of this name. The texts expected below rely on its players: id 2
// reads "Home2" and id 17 reads "Away6".
class TopScorersTest : public SmallWorldTest {};

TEST_F(TopScorersTest, EqualRunsPutTheNotOutBatsmanFirstWhoeverBattedFirst)
{
    // Running both ways round shows that the not out mark decides. In one of the two passes,
    // batting order alone would give the wrong leader.
    for (bool notOutFirst : {true, false}) {
        CInnings inn;
        const int early = 2, late = 6;
        inn.m_batting[early].mi_player = early;
        inn.m_batting[late].mi_player = late;
        inn.m_batting[early].mi_fours = 9;
        inn.m_batting[early].mi_ones = 9; // 45
        inn.m_batting[late].mi_fours = 9;
        inn.m_batting[late].mi_ones = 9;  // 45
        inn.m_batting[early].mi_howOut = notOutFirst ? DISMISSAL_NOT_OUT : DISMISSAL_CAUGHT;
        inn.m_batting[late].mi_howOut = notOutFirst ? DISMISSAL_BOWLED : DISMISSAL_NOT_OUT;
        inn.m_batting[0].mi_howOut = DISMISSAL_BOWLED; // 0 runs, batted
        inn.FindTopScorers();
        const int notOut = notOutFirst ? early : late;
        const int out = notOutFirst ? late : early;
        EXPECT_EQ(inn.mi_topScorers[0], notOut);
        EXPECT_EQ(inn.mi_topScorers[1], out);
        EXPECT_EQ(inn.mi_topScorers[2], 0);
        EXPECT_STREQ(inn.GetTopScorerText(nullptr), notOutFirst ? "Home2 45*" : "Home6 45*");
    }
}

TEST_F(TopScorersTest, RanksSkipBatsmenWhoDidNotBatAndEqualOutBatsmenKeepOrder)
{
    CInnings inn;
    inn.m_batting[3].mi_howOut = DISMISSAL_CAUGHT;
    inn.m_batting[3].mi_twos = 10;      // 20
    inn.m_batting[3].mi_player = 3;
    inn.m_batting[5].mi_howOut = DISMISSAL_LBW;
    inn.m_batting[5].mi_twos = 10;      // 20, later and also out
    // These 60 runs would lead the list, but mi_howOut was left at its default, and that is what
    // marks a batsman as not having batted.
    inn.m_batting[8].mi_sixes = 10;     // did not bat: ignored whatever it holds
    inn.FindTopScorers();
    EXPECT_EQ(inn.mi_topScorers[0], 3);
    EXPECT_EQ(inn.mi_topScorers[1], 5);
    EXPECT_EQ(inn.mi_topScorers[2], -1);
    EXPECT_STREQ(inn.GetTopScorerText(nullptr), "Home3 20");

    CInnings empty;
    empty.FindTopScorers();
    EXPECT_EQ(empty.mi_topScorers[0], -1);
    EXPECT_STREQ(empty.GetTopScorerText(nullptr), "-");
}

TEST_F(TopScorersTest, BestBowlersByWicketsThenRunsLaterLineWinsATie)
{
    CInnings inn;
    for (int i = 0; i < SIDE_PLAYERS; ++i)
        inn.m_bowling[i].mi_player = 11 + i;
    auto figures = [&](int line, int wickets, int runs, int balls) {
        inn.m_bowling[line].mi_wickets = wickets;
        inn.m_bowling[line].mi_runs = runs;
        inn.m_bowling[line].mi_balls = balls;
    };
    figures(1, 2, 30, 60);
    figures(4, 2, 30, 48); // same figures, later line: ranks higher
    // Wickets come first, so 3 for 55 beats 2 for 30 despite the extra runs.
    figures(6, 3, 55, 60);
    figures(9, 0, 5, 30);  // no wicket: not ranked while others have one
    inn.FindTopScorers();
    EXPECT_EQ(inn.mi_bestBowlers[0], 6);
    EXPECT_EQ(inn.mi_bestBowlers[1], 4);
    EXPECT_EQ(inn.mi_bestBowlers[2], 1);
    EXPECT_STREQ(inn.GetBestBowlerText(0, nullptr), "Away6 3-55");
    // With a wicket taken, -1 gives the same text as rank 0. The two differ when nobody has one,
    // as the next test shows.
    EXPECT_STREQ(inn.GetBestBowlerText(-1, nullptr), "Away6 3-55");
}

TEST_F(TopScorersTest, WithoutAWicketTheEconomicalBowlersRank)
{
    CInnings inn;
    for (int i = 0; i < SIDE_PLAYERS; ++i)
        inn.m_bowling[i].mi_player = 11 + i;
    auto figures = [&](int line, int runs, int balls) {
        inn.m_bowling[line].mi_runs = runs;
        inn.m_bowling[line].mi_balls = balls;
    };
    figures(0, 20, 36);
    figures(2, 20, 42); // same runs, more balls: above line 0
    figures(5, 12, 24);
    // No runs would be the best figure here, so a bowler without balls must be left out before
    // ranking.
    figures(7, 0, 0);   // did not bowl
    inn.FindTopScorers();
    EXPECT_EQ(inn.mi_bestBowlers[0], 5);
    EXPECT_EQ(inn.mi_bestBowlers[1], 2);
    EXPECT_EQ(inn.mi_bestBowlers[2], 0);
    EXPECT_STREQ(inn.GetBestBowlerText(0, nullptr), "Away5 0-12");
    // Rank 0 still names the wicketless leader, but -1 gives "=" when no bowler has a wicket.
    EXPECT_STREQ(inn.GetBestBowlerText(-1, nullptr), "=");

    CInnings none;
    none.FindTopScorers();
    EXPECT_STREQ(none.GetBestBowlerText(0, nullptr), "=");
}

TEST(Powerplays, TakenInTurnAndActiveForTheirLength)
{
    CInnings inn;
    EXPECT_FALSE(inn.IsPowerplayActive());
    inn.mi_balls = 0;
    inn.StartPowerplay();                 // the first: 60 balls from ball 0
    EXPECT_TRUE(inn.IsPowerplayTaken(0));
    EXPECT_TRUE(inn.IsPowerplayActive());
    inn.mi_balls = 59;
    EXPECT_TRUE(inn.IsPowerplayActive());
    // The start ball counts and the end does not: 60 balls from ball 0 cover counts 0 to 59.
    inn.mi_balls = 60;
    EXPECT_FALSE(inn.IsPowerplayActive());

    // 124 = 20 * 6 + 4, hence over 20 and ball 4 below. Thirty balls from there last through 153
    // and are over at 154.
    inn.mi_balls = 124;                   // 20.4 overs
    inn.StartPowerplay();                 // the second: 30 balls
    EXPECT_EQ(inn.GetPowerplayStartOver(1), 20);
    EXPECT_EQ(inn.GetPowerplayStartBall(1), 4);
    EXPECT_EQ(inn.mi_powerplayStartCount[1], 124);
    inn.mi_balls = 153;
    EXPECT_TRUE(inn.IsPowerplayActive());
    inn.mi_balls = 154;
    EXPECT_FALSE(inn.IsPowerplayActive());

    inn.mi_balls = 200;
    inn.StartPowerplay();                 // the third
    // The refused call must leave the third powerplay's start at 200 as well as the count at 3, or
    // the window checked below would move.
    inn.StartPowerplay();                 // none left: nothing changes
    EXPECT_EQ(inn.mi_powerplaysTaken, 3);
    EXPECT_TRUE(inn.IsPowerplayActive());
    EXPECT_EQ(inn.mi_powerplayStartCount[2], 200);
    inn.mi_balls = 229;
    EXPECT_TRUE(inn.IsPowerplayActive());
    inn.mi_balls = 230;                   // the third lasts 30 balls too
    EXPECT_FALSE(inn.IsPowerplayActive());

    // Outside 0..2 nothing is taken and the starts read 0.
    for (int n : {-1, 3}) {
        // All three are taken by now, so -1 would pass a bare comparison with the count; the lower
        // bound matters too.
        EXPECT_FALSE(inn.IsPowerplayTaken(n));
        EXPECT_EQ(inn.GetPowerplayStartOver(n), 0);
        EXPECT_EQ(inn.GetPowerplayStartBall(n), 0);
    }
}

} // namespace inningstest
