// After the match: match points, man of the match, fitness and morale, the
// statistics blocks, form, the clubs' charge for ineligible players and the
// daily tallies.
#include "MatchFixture.h"

#include "world/Calendar.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <vector>

namespace postmatchtest {

namespace {

// Runs a set-out match through the after-match steps and checks what they write to the shared
// players, clubs and innings lines. SetUp puts a career calendar behind the global pointer and
// keeps a copy of the players, because the steps under test change both players and match. A case
// calls Fresh to restore the players and get a new match, fills innings lines with Bat and Bowl,
// then calls UpdatePlayerForm, ApplyDayStartAdjustment or UpdateDayTallies on the match. Fresh
// must come before any change to a player, since it overwrites the whole player list. It restores
// neither the clubs nor the calendar mode, so tests that vary those set them on each pass.
class PostMatchTest : public MatchInPlayTest {
protected:
    void SetUp() override
    {
        // The base must run first: the copy taken at the end of this method needs the players it
        // sets up.
        MatchInPlayTest::SetUp();
        m_savedCalendar = g_pCalendar;
        m_calendar.mi_mode = GAMEMODE_CAREER;
        m_calendar.m_date.mi_hours = 22;
        m_calendar.m_date.mi_day = 12;
        m_calendar.m_date.mi_month = 6;
        m_calendar.m_date.mi_year = 2008;
        g_pCalendar = &m_calendar;
        // Taken once per test and copied back by Fresh, so a table of cases does not carry form,
        // statistics or dates from one case into the next.
        m_fresh = g_Players;
    }

    void TearDown() override
    {
        // The calendar is a member of this fixture, so the global pointer has to leave it before
        // the fixture is destroyed.
        g_pCalendar = m_savedCalendar;
        MatchInPlayTest::TearDown();
    }

    // A new match of the type between players as the fixture made them.
    void Fresh(int matchType)
    {
        g_Players = m_fresh;
        NewMatch();
        m->mi_matchType = matchType;
    }

    // Starts an innings slot set out between the sides (the home side bats
    // in slots 0 and 2).
    void StartSlot(int slot) { SetOutInnings(slot).mb_started = 1; }

    // Batting line j: the runs in fours and ones, the other balls dots.
    CBattingLine& Bat(int slot, int j, int runs, int balls, int howOut)
    {
        // Works out the strokes from the totals: 99 from 150 balls becomes 24 fours, 3 ones and
        // 123 dots. If balls is smaller than the number of scoring strokes, the dots stop at 0 and
        // the line holds more balls than asked for.
        CBattingLine& line = m->m_innings[slot].m_batting[j];
        line.mi_fours = runs / 4;
        line.mi_ones = runs % 4;
        line.mi_dots = std::max(0, balls - line.mi_fours - line.mi_ones);
        line.mi_howOut = howOut;
        return line;
    }

    // Sets the figures and leaves the bowler as the fixture placed him. In slot 0 the away side
    // bowls, so line j there belongs to player 11 + j.
    CBowlingLine& Bowl(int slot, int j, int balls, int runs, int wickets)
    {
        CBowlingLine& line = m->m_innings[slot].m_bowling[j];
        line.mi_balls = balls;
        line.mi_runs = runs;
        line.mi_wickets = wickets;
        return line;
    }

    // Players 0 to 10 are the home side and 11 to 21 the away side, so away slot 2 is player 13.
    static CPlayer& P(int index) { return g_Players[static_cast<size_t>(index)]; }

    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
    // The players as they stood at the end of SetUp.
    std::vector<CPlayer> m_fresh;
};

// ----------------------------------------------------------- match points

TEST_F(PostMatchTest, BattingPointsByShareOfTheTotal)
{
    // Points per run rise with the batsman's share of the total: 4 of 100 earns 2, 80 of 200 earns
    // 144. Not out adds a quarter with the fraction dropped, 210 to 262. A win for his side adds a
    // flat 75, so 150 becomes 225, and a nought in a zero total still gets the 75.
    struct {
        const char* name;
        int runs, total, howOut, winner;
        int points;
    } const cases[] = {
        {"a zero total", 0, 0, DISMISSAL_BOWLED, 0, 0},
        {"a zero total, won", 0, 0, DISMISSAL_NOT_OUT, HOME_ID, 75},
        {"runs but a zero total (damaged extras)", 10, 0, DISMISSAL_BOWLED, 0, 5},
        {"below 5 percent", 4, 100, DISMISSAL_BOWLED, 0, 2},
        {"5 percent", 10, 200, DISMISSAL_BOWLED, 0, 7},
        {"10 percent", 30, 300, DISMISSAL_BOWLED, 0, 27},
        {"15 percent", 30, 200, DISMISSAL_BOWLED, 0, 33},
        {"25 percent", 50, 200, DISMISSAL_BOWLED, 0, 70},
        {"40 percent", 80, 200, DISMISSAL_BOWLED, 0, 144},
        {"50 percent", 100, 200, DISMISSAL_BOWLED, 0, 210},
        {"50 percent not out", 100, 200, DISMISSAL_NOT_OUT, 0, 262},
        {"60 percent, won", 60, 100, DISMISSAL_BOWLED, HOME_ID, 225},
        {"the other side won", 60, 100, DISMISSAL_BOWLED, AWAY_ID, 150},
        {"a draw", 60, 100, DISMISSAL_BOWLED, -1, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(MATCHTYPE_ONE_DAY);
        m->mi_winnerId = c.winner;
        Bat(0, 0, c.runs, c.runs + 5, c.howOut);
        Bat(0, 1, 0, 0, DISMISSAL_DID_NOT_BAT);
        // Byes fill the gap between his runs and the wanted total: 4 of 100 needs 96. In the
        // damaged case they are -10, which cancels his ten runs and leaves a total of zero to
        // divide by.
        Innings().mi_extras[EXTRAS_BYES] = c.total - c.runs;
        m->UpdatePlayerForm();
        EXPECT_EQ(Innings().m_batting[0].mi_matchPoints, c.points);
    }
}

TEST_F(PostMatchTest, BowlingPointsPerWicket)
{
    // The price of a wicket depends on its cost: 5 for 50 earns 48 a wicket, 3 for 100 earns 39,
    // and 1 for 80 nothing. The away side bowls in slot 0, so an away win adds 75 even to a
    // wicketless line, while a home win leaves 2 for 41 at 80.
    struct {
        int wickets, runs, winner;
        int points;
    } const cases[] = {
        {5, 50, 0, 240}, {3, 100, 0, 117}, {1, 80, 0, 0}, {0, 10, 0, 0},
        {0, 10, AWAY_ID, 75}, {1, 80, AWAY_ID, 75}, {2, 41, AWAY_ID, 155}, {2, 41, HOME_ID, 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wickets << " for " << c.runs << ", winner " << c.winner);
        Fresh(MATCHTYPE_ONE_DAY);
        m->mi_winnerId = c.winner;
        Bowl(0, 3, 60, c.runs, c.wickets);
        m->UpdatePlayerForm();
        EXPECT_EQ(Innings().m_bowling[3].mi_matchPoints, c.points);
    }
}

TEST_F(PostMatchTest, ManOfTheMatchTiesGoToTheEarlierLine)
{
    // Lines of 200 points: 80 of a total of 140 (over 55 percent: x 2.5)
    // and 4 wickets for no runs.
    struct {
        const char* name;
        bool slot1;
        int bat0Slot, bat0Line;         // a 200-point batting line (slot -1: none)
        int bowlSlot, bowlLine;         // a 200-point bowling line (slot -1: none)
        int bat2Slot, bat2Line;         // another 200-point batting line
        int expected;                   // player index
    } const cases[] = {
        {"lower slot first", true, 1, 0, -1, 0, 0, 3, 3},
        {"batting line j before bowling line j", false, 0, 2, 0, 2, -1, 0, 2},
        {"bowling line 0 before batting line 5", false, 0, 5, 0, 0, -1, 0, 11},
        {"a single best line", false, 0, 7, -1, 0, -1, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(MATCHTYPE_MULTI_DAY);
        Bat(0, 0, 0, 2, DISMISSAL_BOWLED);
        Bat(0, 1, 0, 2, DISMISSAL_BOWLED);
        if (c.slot1)
            StartSlot(1);
        for (auto [slot, line] : {std::pair{c.bat0Slot, c.bat0Line}, std::pair{c.bat2Slot, c.bat2Line}}) {
            if (slot < 0)
                continue;
            Bat(slot, line, 80, 100, DISMISSAL_BOWLED);
            // 80 of 140 is 57 percent, which reaches the top rate. Two such lines in one innings
            // would make the total 220 and drop each share to 36 percent, so tied batting lines
            // have to sit in different slots.
            m->m_innings[slot].mi_extras[EXTRAS_BYES] = 60;
        }
        if (c.bowlSlot >= 0)
            Bowl(c.bowlSlot, c.bowlLine, 48, 0, 4);
        // No player has the index -7, so a match with the expected value proves that the call
        // wrote the field.
        m->mi_manOfMatch = -7;
        m->UpdatePlayerForm();
        EXPECT_EQ(m->mi_manOfMatch, c.expected);
        EXPECT_EQ(m->mb_manOfMatchSet, 1);
    }
}

TEST_F(PostMatchTest, DamagedLinesAreSkipped)
{
    // Bad player indices go into every place the three calls below read them: a fielder, batting
    // and bowling lines, and both sides' lists. They lie below zero, far too high, and at 22, just
    // past the last of the two sides.
    Fresh(MATCHTYPE_TEST);
    StartSlot(1);
    Bat(0, 0, 40, 50, DISMISSAL_CAUGHT).mi_fielder = 9999;
    Innings().m_batting[3].mi_player = 9999;
    Innings().m_bowling[4].mi_player = -5;
    Bowl(0, 4, 30, 20, 1);
    m->m_innings[1].m_bowling[9].mi_player = INT_MAX;
    Bowl(1, 9, 30, 20, 1);
    m->m_home.m_players[6].mi_player = -1;
    m->m_away.m_players[2].mi_player = 22;
    m->UpdatePlayerForm();
    m->ApplyDayStartAdjustment();
    m->UpdateDayTallies();
    // The batsman keeps his 40 runs although the fielder named in his dismissal does not exist; a
    // bad fielder costs the catch, not the batting line.
    EXPECT_EQ(P(0).m_stats[STATS_TEST].mi_runs, 40);
}

// ------------------------------------------------------ fitness and dates

TEST_F(PostMatchTest, FitnessAndMoraleComeFromTheMatch)
{
    Fresh(MATCHTYPE_ONE_DAY);
    m->m_home.m_players[4].mf_energy = 63.5f;
    m->m_home.m_players[4].mf_morale = 71.9f;
    m->m_away.m_players[10].mf_energy = 100.0f;
    m->m_away.m_players[10].mf_morale = 55.0f;
    m->UpdatePlayerForm();
    EXPECT_FLOAT_EQ(P(4).mf_fitness, 63.5f);
    // Morale is a float in the match and an integer on the player, and the fraction is dropped
    // rather than rounded: 71.9 becomes 71.
    EXPECT_EQ(P(4).mi_morale, 71);
    EXPECT_FLOAT_EQ(P(21).mf_fitness, 100.0f);
    EXPECT_EQ(P(21).mi_morale, 55);
}

TEST_F(PostMatchTest, QualifyingDateByMatchTypeAndEligibility)
{
    struct {
        int matchType;
        // Players expected to get the match date. An empty list stands for all 22, and -1 equals
        // no index, so it stands for nobody.
        std::vector<int> dated;
    } const cases[] = {
        {MATCHTYPE_TEST, {}},           // every player
        {MATCHTYPE_ODI, {}},
        {MATCHTYPE_MULTI_DAY, {0, 1, 2, 4, 5, 11, 12}},
        {MATCHTYPE_ONE_DAY, {0, 1, 2, 4, 5, 11, 12}},
        {MATCHTYPE_20_OVERS, {-1}},     // nobody
        {MATCHTYPE_6, {-1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.matchType);
        Fresh(c.matchType);
        FindTeam(HOME_ID)->mi_countryId = 2;
        // Players 0 to 5, 11 and 12 share the home club's country. Player 3 is then registered as
        // overseas, which rules him out despite his nationality, so the domestic lists run 0, 1,
        // 2, 4, 5, 11, 12.
        for (int i = 0; i < 22; ++i)
            P(i).mi_nationality = (i <= 5 || i == 11 || i == 12) ? 2 : 1;
        P(3).mb_overseasRegistration = 1;
        m->UpdatePlayerForm();
        for (int i = 0; i < 22; ++i) {
            const bool dated = c.dated.empty() ||
                               std::find(c.dated.begin(), c.dated.end(), i) != c.dated.end();
            // Day and month 0 mean the date was left alone; 12 and 6 come from the calendar set in
            // SetUp.
            EXPECT_EQ(P(i).m_lastQualifyingMatch.mi_day, dated ? 12 : 0) << "player " << i;
            EXPECT_EQ(P(i).m_lastQualifyingMatch.mi_month, dated ? 6 : 0) << "player " << i;
        }
    }
}

// ------------------------------------------------------------ statistics

TEST_F(PostMatchTest, StatisticsBlocksByMatchType)
{
    struct {
        const char* name;
        int matchType;
        int mode;
        std::vector<int> blocks;        // career blocks that count it
    } const cases[] = {
        {"Test", MATCHTYPE_TEST, GAMEMODE_CAREER, {STATS_TEST, STATS_FIRST_CLASS}},
        {"first-class", MATCHTYPE_MULTI_DAY, GAMEMODE_CAREER, {STATS_FIRST_CLASS}},
        {"ODI", MATCHTYPE_ODI, GAMEMODE_CAREER, {STATS_ODI, STATS_LIST_A}},
        {"domestic one-day", MATCHTYPE_ONE_DAY, GAMEMODE_CAREER, {STATS_LIST_A}},
        {"20 overs in the career", MATCHTYPE_20_OVERS, GAMEMODE_CAREER, {}},
        {"20 overs in a series", MATCHTYPE_20_OVERS, GAMEMODE_SERIES, {STATS_ODI, STATS_LIST_A}},
        {"type 5", MATCHTYPE_5, GAMEMODE_CAREER, {}},
        {"type 6", MATCHTYPE_6, GAMEMODE_SERIES, {}},
        {"type 7", MATCHTYPE_7, GAMEMODE_CAREER, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode decides whether 20-over matches count: in a series they go into the ODI and
        // List A blocks, in the career into none.
        m_calendar.mi_mode = c.mode;
        Fresh(c.matchType);
        Bat(0, 0, 120, 150, DISMISSAL_CAUGHT);
        m->UpdatePlayerForm();
        for (int b = 0; b < STATS_BLOCK_COUNT; ++b) {
            SCOPED_TRACE(b);
            // The season blocks repeat the four career blocks in the same order, so b % 4 maps a
            // season block to its career block and one list covers both halves.
            const bool counts = std::find(c.blocks.begin(), c.blocks.end(), b % 4) != c.blocks.end();
            const CPlayerStats& s = P(0).m_stats[b];
            EXPECT_EQ(s.mi_matches, counts ? 1 : 0);
            EXPECT_EQ(s.mi_innings, counts ? 1 : 0);
            EXPECT_EQ(s.mi_runs, counts ? 120 : 0);
            EXPECT_EQ(s.mi_hundreds, counts ? 1 : 0);
            EXPECT_EQ(s.mi_highScore, counts ? 120 : 0);
            // Player 21 has no runs, wickets or catches here; being in the side is enough for the
            // match to count.
            EXPECT_EQ(P(21).m_stats[b].mi_matches, counts ? 1 : 0); // a fielder
        }
    }
    m_calendar.mi_mode = GAMEMODE_CAREER;
}

TEST_F(PostMatchTest, SecondInningsCountOnlyInFirstClassMatches)
{
    for (int type : {MATCHTYPE_TEST, MATCHTYPE_MULTI_DAY, MATCHTYPE_ONE_DAY, MATCHTYPE_ODI}) {
        SCOPED_TRACE(type);
        Fresh(type);
        StartSlot(1);
        StartSlot(2);
        Bat(0, 0, 55, 80, DISMISSAL_BOWLED);
        Bat(2, 0, 65, 90, DISMISSAL_NOT_OUT);
        Bat(2, 1, 10, 9, DISMISSAL_BOWLED);
        m->m_innings[3].m_batting[0].mi_player = 11; // never started: never counts
        m->m_innings[3].m_batting[0].mi_ones = 99;
        m->UpdatePlayerForm();
        // In first-class types both home innings count: 55 and 65 not out give 120 runs, two
        // fifties and a best of 65 not out. In one-day types slot 2 is ignored although it was
        // started, which leaves the 55 and one innings. The match itself counts once either way.
        const bool firstClass = type == MATCHTYPE_TEST || type == MATCHTYPE_MULTI_DAY;
        const int block = type == MATCHTYPE_TEST        ? STATS_TEST
                          : type == MATCHTYPE_MULTI_DAY ? STATS_FIRST_CLASS
                          : type == MATCHTYPE_ODI       ? STATS_ODI
                                                        : STATS_LIST_A;
        const CPlayerStats& s = P(0).m_stats[block];
        EXPECT_EQ(s.mi_matches, 1);
        EXPECT_EQ(s.mi_innings, firstClass ? 2 : 1);
        EXPECT_EQ(s.mi_notOuts, firstClass ? 1 : 0);
        EXPECT_EQ(s.mi_runs, firstClass ? 120 : 55);
        EXPECT_EQ(s.mi_fifties, firstClass ? 2 : 1);
        EXPECT_EQ(s.mi_highScore, firstClass ? 65 : 55);
        EXPECT_EQ(s.mb_highScoreNotOut, firstClass ? 1 : 0);
        EXPECT_EQ(P(11).m_stats[block].mi_runs, 0);
    }
}

TEST_F(PostMatchTest, BattingLinesIntoTheBlocks)
{
    Fresh(MATCHTYPE_MULTI_DAY);
    StartSlot(1);
    StartSlot(2);
    // His best starts at 60 not out. The later 61, made when out, beats it and has to clear the
    // not-out mark along with the score, or the block would claim 61 not out.
    P(5).m_stats[STATS_FIRST_CLASS].mi_highScore = 60;
    P(5).m_stats[STATS_FIRST_CLASS].mb_highScoreNotOut = 1;
    Bat(0, 0, 99, 150, DISMISSAL_BOWLED);       // a fifty, not a hundred
    Bat(0, 1, 0, 0, DISMISSAL_DID_NOT_BAT);
    Bat(0, 2, 0, 0, DISMISSAL_NOT_OUT);         // not out without facing
    Bat(0, 5, 60, 70, DISMISSAL_CAUGHT);        // equals his best: stays not out
    Bat(2, 0, 100, 120, DISMISSAL_LBW);
    Bat(2, 5, 61, 70, DISMISSAL_CAUGHT);
    m->UpdatePlayerForm();
    // The two innings add up to 99 + 100 = 199 runs from 150 + 120 = 270 balls. The hundred is not
    // counted as a fifty as well, so both counters stand at 1.
    const CPlayerStats& opener = P(0).m_stats[STATS_SEASON_FIRST_CLASS];
    EXPECT_EQ(opener.mi_innings, 2);
    EXPECT_EQ(opener.mi_runs, 199);
    EXPECT_EQ(opener.mi_ballsFaced, 270);
    EXPECT_EQ(opener.mi_fifties, 1);
    EXPECT_EQ(opener.mi_hundreds, 1);
    EXPECT_EQ(opener.mi_highScore, 100);
    EXPECT_EQ(opener.mb_highScoreNotOut, 0);
    const CPlayerStats& second = P(1).m_stats[STATS_FIRST_CLASS];
    EXPECT_EQ(second.mi_innings, 0);            // did not bat in either innings
    EXPECT_EQ(P(2).m_stats[STATS_FIRST_CLASS].mi_innings, 1);
    EXPECT_EQ(P(2).m_stats[STATS_FIRST_CLASS].mi_notOuts, 1);
    EXPECT_EQ(P(5).m_stats[STATS_FIRST_CLASS].mi_highScore, 61);
    EXPECT_EQ(P(5).m_stats[STATS_FIRST_CLASS].mb_highScoreNotOut, 0);
}

TEST_F(PostMatchTest, FieldingAndBowlingIntoTheBlocks)
{
    Fresh(MATCHTYPE_TEST);
    StartSlot(1);
    StartSlot(2);
    // Slot 0: away slot 1 (player 12) takes 6 for 50 and two catches; away
    // slot 0 (player 11, the keeper) a stumping and a catch without bowling.
    Bowl(0, 1, 120, 50, 6);
    Bat(0, 0, 10, 20, DISMISSAL_CAUGHT).mi_fielder = 12;
    Bat(0, 1, 10, 20, DISMISSAL_CAUGHT).mi_fielder = 12;
    Bat(0, 2, 10, 20, DISMISSAL_STUMPED).mi_fielder = 11;
    Bat(0, 3, 10, 20, DISMISSAL_CAUGHT).mi_fielder = 11;
    // The run out names the keeper too, but he is expected to finish with one catch and one
    // stumping, so it gives him neither.
    Bat(0, 4, 10, 20, DISMISSAL_RUN_OUT).mi_fielder = 11;
    // Best figures without a wicket are cleared to 0 for 0, and a negative wicket count is treated
    // the same way. This has to happen even for a player who did not bowl, while his 2 for 12 in
    // the season block is kept.
    P(11).m_stats[STATS_TEST].mi_bestInningsRuns = 12;     // "0 for 12" is reset
    P(11).m_stats[STATS_FIRST_CLASS].mi_bestInningsWickets = -2;
    P(11).m_stats[STATS_FIRST_CLASS].mi_bestInningsRuns = 3;
    P(11).m_stats[STATS_SEASON_TEST].mi_bestInningsWickets = 2;
    P(11).m_stats[STATS_SEASON_TEST].mi_bestInningsRuns = 12;
    // Slot 2: he takes 4 for 40 more, a ten-wicket match.
    Bowl(2, 1, 90, 40, 4);
    m->UpdatePlayerForm();

    for (int block : {STATS_TEST, STATS_FIRST_CLASS, STATS_SEASON_TEST, STATS_SEASON_FIRST_CLASS}) {
        SCOPED_TRACE(block);
        // Best innings and best match are kept apart: 6 for 50 is his best innings, and 6 for 50
        // plus 4 for 40 make a match of 10 for 90. The six wickets give the first haul counter its
        // 1, the ten in the match give the second its 1, and the 4 for 40 adds to neither.
        const CPlayerStats& s = P(12).m_stats[block];
        EXPECT_EQ(s.mi_ballsBowled, 210);
        EXPECT_EQ(s.mi_runsConceded, 90);
        EXPECT_EQ(s.mi_wickets, 10);
        EXPECT_EQ(s.mi_catches, 2);
        EXPECT_EQ(s.mi_bestInningsWickets, 6);
        EXPECT_EQ(s.mi_bestInningsRuns, 50);
        EXPECT_EQ(s.mi_bestMatchWickets, 10);
        EXPECT_EQ(s.mi_bestMatchRuns, 90);
        EXPECT_EQ(s.mi_haulsFirst, 1);
        EXPECT_EQ(s.mi_haulsSecond, 1);
        EXPECT_EQ(P(12).m_stats[block + 1].mi_wickets, 0); // no one-day block

        const CPlayerStats& keeper = P(11).m_stats[block];
        EXPECT_EQ(keeper.mi_catches, 1);
        EXPECT_EQ(keeper.mi_stumpings, 1);
        EXPECT_EQ(keeper.mi_ballsBowled, 0);
    }
    EXPECT_EQ(P(11).m_stats[STATS_TEST].mi_bestInningsRuns, 0);
    EXPECT_EQ(P(11).m_stats[STATS_FIRST_CLASS].mi_bestInningsWickets, 0);
    EXPECT_EQ(P(11).m_stats[STATS_FIRST_CLASS].mi_bestInningsRuns, 0);
    EXPECT_EQ(P(11).m_stats[STATS_SEASON_TEST].mi_bestInningsWickets, 2); // real figures stay
    EXPECT_EQ(P(11).m_stats[STATS_SEASON_TEST].mi_bestInningsRuns, 12);
}

TEST_F(PostMatchTest, OneDayHaulsUseTheThresholdOfFour)
{
    Fresh(MATCHTYPE_ODI);
    // Four wickets raise the first haul counter here, whereas a four-wicket innings in the Test
    // case above does not.
    Bowl(0, 2, 60, 30, 4);
    m->UpdatePlayerForm();
    for (int block : {STATS_ODI, STATS_LIST_A, STATS_SEASON_ODI, STATS_SEASON_LIST_A}) {
        EXPECT_EQ(P(13).m_stats[block].mi_haulsFirst, 1) << block;
        EXPECT_EQ(P(13).m_stats[block].mi_haulsSecond, 0) << block;
        EXPECT_EQ(P(13).m_stats[block].mi_bestMatchWickets, 0) << block; // one innings: no match figures
    }
}

// ------------------------------------------------------------------ form

TEST_F(PostMatchTest, BattingForm)
{
    struct {
        const char* name;
        int runs, balls, backFoot;
        // Low scores cost more the higher the back foot value: 3 runs cost 2.5 at 49 and 5 at 79.
        // The rows for 16 to 30 move form 1 towards zero without crossing it. From 31 to 99 the
        // gain is (runs + 12) / 14, so 65 adds 77 / 14 = 5.5, and from 100 it is runs / 10, at
        // most 15. With no ball faced, form moves 0.8 towards zero. The result is held between -20
        // and 20.
        float before, after;
    } const cases[] = {
        {"0 off 3, back foot 85", 0, 3, 85, 0.0f, -6.0f},
        {"0 off 3, back foot 80", 0, 3, 80, 2.0f, -4.0f},
        {"3, back foot 79", 3, 5, 79, 0.0f, -5.0f},
        {"3, back foot 69", 3, 5, 69, 0.0f, -4.0f},
        {"3, back foot 50", 3, 5, 50, 0.0f, -3.0f},
        {"3, back foot 49", 3, 5, 49, 0.0f, -2.5f},
        {"4, back foot 49", 4, 5, 49, 0.0f, -0.2f},
        {"15, back foot 55", 15, 20, 55, 0.0f, -0.5f},
        {"10, back foot 65", 10, 20, 65, 0.0f, -1.5f},
        {"10, back foot 75", 10, 20, 75, 0.0f, -2.0f},
        {"10, back foot 90", 10, 20, 90, 0.0f, -3.0f},
        {"20 from 5", 20, 30, 60, 5.0f, 4.0f},
        {"20 from -3", 20, 30, 60, -3.0f, -2.0f},
        {"16 from 0.5 stops at 0", 16, 30, 60, 0.5f, 0.0f},
        {"30 from -0.4 stops at 0", 30, 30, 60, -0.4f, 0.0f},
        {"31", 31, 40, 60, 0.0f, 3.0714285f},
        {"65", 65, 80, 60, 1.0f, 6.5f},
        {"99", 99, 120, 60, 0.0f, 7.9285717f},
        {"100", 100, 120, 60, 0.0f, 10.0f},
        {"150", 150, 200, 60, 0.0f, 15.0f},
        {"250 is held to 15", 250, 300, 60, 0.0f, 15.0f},
        {"form is held to 20", 100, 120, 60, 15.0f, 20.0f},
        {"form is held to -20", 0, 3, 85, -19.0f, -20.0f},
        {"no ball faced", 0, 0, 60, 2.0f, 1.2f},
        {"no ball faced from -0.5", 0, 0, 60, -0.5f, 0.0f},
        {"no ball faced from -3", 0, 0, 60, -3.0f, -2.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh(MATCHTYPE_ONE_DAY);
        P(0).mi_backFoot = c.backFoot;
        P(0).mf_battingForm = c.before;
        Bat(0, 0, c.runs, c.balls, DISMISSAL_BOWLED);
        m->UpdatePlayerForm();
        EXPECT_FLOAT_EQ(P(0).mf_battingForm, c.after);
        EXPECT_FLOAT_EQ(P(0).mf_bowlingForm, 0.0f); // he did not bowl
    }
}

TEST_F(PostMatchTest, BowlingForm)
{
    struct {
        int balls, runs, wickets;
        // Runs matter in the wicketless rows: off 60 balls, up to 35 cost nothing, 36 to 75 cost 2
        // and 76 or more cost 4. A single wicket gains 1 even for 90 runs. The sum is then held to
        // the limits, so 19 + 7.5 ends at 20 and -18 - 4 at -20.
        float before, after;
    } const cases[] = {
        {60, 80, 0, 0.0f, -4.0f}, {60, 50, 0, 0.0f, -2.0f}, {60, 30, 0, 0.0f, 0.0f},
        {60, 35, 0, 1.0f, 1.0f},  {60, 36, 0, 0.0f, -2.0f}, {60, 75, 0, 0.0f, -2.0f},
        {60, 76, 0, 0.0f, -4.0f}, {60, 90, 1, 0.0f, 1.0f},  {60, 20, 2, 0.0f, 2.5f},
        {60, 20, 3, 0.0f, 3.5f},  {60, 20, 5, 0.0f, 4.5f},  {60, 20, 6, 0.0f, 7.5f},
        {60, 20, 6, 19.0f, 20.0f}, {60, 80, 0, -18.0f, -20.0f},
        {0, 0, 0, 3.0f, 3.0f},    // did not bowl: unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wickets << " for " << c.runs << " off " << c.balls);
        Fresh(MATCHTYPE_ONE_DAY);
        P(11).mf_bowlingForm = c.before;
        // A value other than 0 makes an unwanted change visible. His own innings would be slot 1,
        // which is not started; if it counted as an innings without a ball faced, this 1.0 would
        // fall to 0.2.
        P(11).mf_battingForm = 1.0f;
        Bowl(0, 0, c.balls, c.runs, c.wickets);
        m->UpdatePlayerForm();
        EXPECT_FLOAT_EQ(P(11).mf_bowlingForm, c.after);
        EXPECT_FLOAT_EQ(P(11).mf_battingForm, 1.0f); // he did not bat
    }
}

TEST_F(PostMatchTest, FormMovesOncePerCountingInnings)
{
    Fresh(MATCHTYPE_MULTI_DAY);
    StartSlot(1);
    StartSlot(2);
    P(0).mi_backFoot = 85;
    Bat(0, 0, 0, 3, DISMISSAL_BOWLED);
    Bat(2, 0, 0, 3, DISMISSAL_BOWLED);
    Bowl(0, 0, 60, 80, 0);
    Bowl(2, 0, 60, 20, 2);
    m->UpdatePlayerForm();
    // Each innings is applied in turn to the running form. Two noughts at back foot 85 cost 6
    // each, giving -12; the bowler loses 4 for 0 for 80 and gains 2.5 for 2 for 20, giving -1.5.
    EXPECT_FLOAT_EQ(P(0).mf_battingForm, -12.0f);
    EXPECT_FLOAT_EQ(P(11).mf_bowlingForm, -1.5f);
}

// -------------------------------------------------------- home boards' charge

TEST_F(PostMatchTest, ChargeForPlayersNotEligibleForCountryTwo)
{
    // The charge is a fixed sum for each ineligible player, set by the competition: 1100 in 1 and
    // 2, so three cost 3300, and 275 in 3, 34, 35 and 36, so eleven cost 3025. Competitions 10 and
    // 500 charge nothing even with three on each side.
    struct {
        int competition;
        int homeIneligible, awayIneligible;
        float homeCharge, awayCharge;
    } const cases[] = {
        {2, 3, 0, 3300.0f, 0.0f},  {1, 1, 2, 1100.0f, 2200.0f}, {3, 3, 1, 825.0f, 275.0f},
        {4, 0, 0, 0.0f, 0.0f},     {34, 2, 2, 550.0f, 550.0f},  {35, 11, 0, 3025.0f, 0.0f},
        {36, 0, 1, 0.0f, 275.0f},  {10, 3, 3, 0.0f, 0.0f},      {500, 3, 3, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.competition);
        Fresh(MATCHTYPE_ONE_DAY);
        m->mi_competitionId = c.competition;
        for (int i = 0; i < 22; ++i)
            P(i).mi_nationality = 2;
        // The two loops use the two separate grounds for being ineligible: a nationality other
        // than 2 for the home side, counted down from player 10, and an overseas registration for
        // the away side, counted up from player 11.
        for (int k = 0; k < c.homeIneligible; ++k)
            P(10 - k).mi_nationality = 1;
        for (int k = 0; k < c.awayIneligible; ++k)
            P(11 + k).mb_overseasRegistration = 1;
        // Fresh does not touch the clubs, so without this reset the charges of earlier cases would
        // add up in the balances and penalties.
        for (CTeam& club : g_Teams) {
            club.mf_balance = 5000.0f;
            std::fill(std::begin(club.mf_penalties), std::end(club.mf_penalties), 0.0f);
        }
        m->ApplyDayStartAdjustment();
        EXPECT_FLOAT_EQ(FindTeam(HOME_ID)->mf_balance, 5000.0f - c.homeCharge);
        // The same sum is booked twice, taken off the balance and entered as a negative amount in
        // penalty slot 5, so the two have to stay in step.
        EXPECT_FLOAT_EQ(FindTeam(HOME_ID)->mf_penalties[5], -c.homeCharge);
        EXPECT_FLOAT_EQ(FindTeam(AWAY_ID)->mf_balance, 5000.0f - c.awayCharge);
        EXPECT_FLOAT_EQ(FindTeam(AWAY_ID)->mf_penalties[5], -c.awayCharge);
    }
}

TEST_F(PostMatchTest, ChargeSkipsSidesThatAreNoClub)
{
    Fresh(MATCHTYPE_ONE_DAY);
    // Competition 2 is one that charges clubs, so the sides' ids are what decides the outcome
    // here.
    m->mi_competitionId = 2;
    m->mi_homeId = 1;       // nations: no club to charge
    m->mi_awayId = 7777;    // no such club
    m->ApplyDayStartAdjustment();
    for (const CTeam& club : g_Teams)
        EXPECT_EQ(club.mf_balance, 0.0f);
}

// ---------------------------------------------------------- daily tallies

TEST_F(PostMatchTest, DayTalliesSplitTheMatchIntoDays)
{
    Fresh(MATCHTYPE_MULTI_DAY);
    StartSlot(1);
    Bat(0, 0, 40, 60, DISMISSAL_BOWLED);
    Bat(0, 1, 12, 20, DISMISSAL_CAUGHT);
    Bowl(0, 2, 60, 30, 2);          // player 13
    Bat(1, 2, 30, 40, DISMISSAL_NOT_OUT); // player 13 again
    Bowl(1, 0, 30, 10, 1);          // player 0
    // An innings not started does not count.
    m->m_innings[2].m_batting[0].mi_player = 0;
    m->m_innings[2].m_batting[0].mi_ones = 50;
    m->m_home.m_players[0].mf_matchTally = 25.0f;  // yesterday
    // An old value for today, which the call has to replace: the result is 40, not 65.
    m->m_home.m_players[0].mf_todayTally = 25.0f;
    m->m_away.m_players[2].mf_matchTally = 30.0f;
    // The match tally is counted afresh from the started innings, one point a run and 25 a wicket.
    // The previous tally moves to the field for before today, and today is the difference. Player
    // 0 has 40 + 25 = 65 against 25 yesterday, so 40 today; player 13 has 30 + 50 = 80 against 30,
    // so 50. Because each call closes a day, a second call on the same day would wipe out that
    // day's figure.
    m->UpdateDayTallies();

    // These are references into the match, so the checks after the second call read the updated
    // values.
    const CMatchPlayer& opener = m->m_home.m_players[0];
    EXPECT_FLOAT_EQ(opener.mf_tallyBeforeToday, 25.0f);
    EXPECT_FLOAT_EQ(opener.mf_matchTally, 65.0f);
    EXPECT_FLOAT_EQ(opener.mf_todayTally, 40.0f);
    const CMatchPlayer& second = m->m_home.m_players[1];
    EXPECT_FLOAT_EQ(second.mf_matchTally, 12.0f);
    EXPECT_FLOAT_EQ(second.mf_todayTally, 12.0f);
    const CMatchPlayer& allRounder = m->m_away.m_players[2];
    EXPECT_FLOAT_EQ(allRounder.mf_tallyBeforeToday, 30.0f);
    EXPECT_FLOAT_EQ(allRounder.mf_matchTally, 80.0f);
    EXPECT_FLOAT_EQ(allRounder.mf_todayTally, 50.0f);

    // The next close of play with nothing added: today is 0.
    m->UpdateDayTallies();
    EXPECT_FLOAT_EQ(opener.mf_tallyBeforeToday, 65.0f);
    // Still 65, not 130: the second call counts the same innings again instead of adding to the
    // old tally.
    EXPECT_FLOAT_EQ(opener.mf_matchTally, 65.0f);
    EXPECT_FLOAT_EQ(opener.mf_todayTally, 0.0f);
}

} // namespace

} // namespace postmatchtest
