// The international calendar, the ranking tables' opening standings and the
// group tournaments' schedules, read from a database set as the loading
// screen reads them.
#include "DatabaseFixture.h"
#include "world/International.h"
#include "world/WorldLoad.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace internationaldatatest {

// Encodes records into database files, runs the game's own loaders over them, and checks both the
// resulting tables and the problems reported along the way. A test builds its records in memory,
// writes them with WriteDb and only then calls the loader, since the loader takes its input from
// those files. Results land in global tables such as g_Tours and in a shared problem list, which
// Problem searches by a piece of the message and AllProblems prints when a check fails. Values the
// loader corrects or drops must therefore show up twice: in the table, and as a message.
class InternationalDataTest : public DatabaseTest {
protected:
    // Builds a tour that loads without being dropped, so a test can spoil a single field and know
    // that field is the cause. Action days count from mi_startDay: with a start on day 40, the
    // one-day international at offset 3 falls on day 43.
    static CTour OneDaySeries(int32_t id, int32_t host, int32_t touring)
    {
        CTour t;
        t.mi_id = id;
        t.mi_yearValue = 2007;
        t.mi_seasonId = 365;
        t.mi_startDay = 40;
        t.mi_host = host;
        t.mi_touring = touring;
        t.mi_kind = TOURKIND_ODIS;
        t.mv_actions = {{TOURACTION_TOURING_SQUAD, 0, 0},
                        {TOURACTION_HOST_SQUAD, 1, 0},
                        {TOURACTION_ONE_DAY_INTERNATIONAL, 3, 0},
                        {TOURACTION_STAND_DOWN, 4, 0},
                        {TOURACTION_END, 5, 0}};
        return t;
    }

    static std::vector<uint8_t> Tours(const std::vector<CTour>& tours) { return dbfile::EncodeTours(tours); }
};

TEST_F(InternationalDataTest, ToursAreReadWithTheirActionsAndStartUnplayed)
{
    // The second tour, so messages call it "tour 1 (id 2)": the index counts from 0, while the id
    // is the record's own.
    CTour played = OneDaySeries(2, 3, 4);
    // A tour a database should not hold: under way, created, with series.
    played.mi_state = TOURSTATE_UNDER_WAY;
    played.mb_created = 1;
    played.mi_seriesId = 603;
    played.mi_secondId = 603;
    WriteDb(dbfile::TOURS, Tours({OneDaySeries(1, 1, 2), played}));
    LoadToursDatabase();

    // ASSERT rather than EXPECT, because the lines below index into g_Tours and would read past
    // its end if a tour were missing.
    ASSERT_EQ(g_Tours.size(), 2u) << AllProblems();
    const CTour& first = g_Tours[0];
    EXPECT_EQ(first.mi_id, 1);
    EXPECT_EQ(first.mi_seasonId, 365);
    EXPECT_EQ(first.mi_startDay, 40);
    EXPECT_EQ(first.mi_host, 1);
    EXPECT_EQ(first.mi_touring, 2);
    ASSERT_EQ(first.mv_actions.size(), 5u);
    EXPECT_EQ(first.mv_actions[2].mi_type, TOURACTION_ONE_DAY_INTERNATIONAL);
    EXPECT_EQ(first.mv_actions[2].mi_dayOffset, 3);

    const CTour& second = g_Tours[1];
    // The tour itself is kept; only its progress fields are put back to the values of a tour that
    // has not begun.
    EXPECT_EQ(second.mi_state, TOURSTATE_SCHEDULED);
    EXPECT_EQ(second.mb_created, 0);
    EXPECT_EQ(second.mi_seriesId, 0);
    EXPECT_EQ(second.mi_secondId, 0);
    // A reset must not be silent: each of the four fields is reported with the value found in the
    // file, the state as the number 1002.
    for (const char* field : {"state 1002", "created 1", "seriesId 603", "secondId 603"})
        EXPECT_NE(Problem(std::string("tour 1 (id 2): ") + field), "") << field << "\n" << AllProblems();
}

// A tour whose values the game does not know is dropped, the others kept;
// a file whose structure is damaged loads no tour at all.
TEST_F(InternationalDataTest, DamagedToursAreDroppedOrTheFileRefused)
{
    // One damaged file and its expected outcome. A toursLeft of 1 means only the bad tour was
    // dropped; 0 means the whole file was refused. The problem text need only be part of a
    // reported message.
    struct Case {
        const char* name;
        std::function<std::vector<uint8_t>()> file;
        size_t toursLeft;
        const char* problem;
    };
    const CTour a = OneDaySeries(1, 1, 2);
    const CTour b = OneDaySeries(2, 3, 4);
    // Spoils a copy, so b stays intact for the later cases that encode it whole. The good tour
    // comes first in the file, which lets the loop recognise the survivor by its id 1.
    auto with = [&](std::function<void(CTour&)> spoil) {
        CTour bad = b;
        spoil(bad);
        return Tours({a, bad});
    };
    const Case cases[] = {
        {"unknown kind", [&] { return with([](CTour& t) { t.mi_kind = 3; }); }, 1,
         "tour 1 (id 2): kind 3 is no series"},
        {"twenty-over id as a tournament", [&] { return with([](CTour& t) { t.mi_kind = COMPID_INT_T20; }); }, 1,
         "kind 509 is no series"},
        {"unknown action", [&] { return with([](CTour& t) { t.mv_actions[1].mi_type = 13; }); }, 1,
         "tour 1 (id 2) action 1: type 13 is no tour action"},
        {"action before the start", [&] { return with([](CTour& t) { t.mv_actions[0].mi_dayOffset = -1; }); }, 1,
         "dayOffset -1 outside 0..364"},
        {"start after a season's last day (363)",
         [&] { return with([](CTour& t) { t.mi_startDay = SEASON_DAY_NUMBERS; }); }, 1,
         "startDay 364 outside 0..363"},
        {"no host", [&] { return with([](CTour& t) { t.mi_host = 0; }); }, 1, "host 0 outside"},
        {"cut inside the second tour",
         [&] {
             std::vector<uint8_t> bytes = Tours({a, b});
             // Five bytes are less than one 12-byte action, so the cut falls inside the last
             // action of the second tour. The first tour is still complete in the file, yet it
             // must not be loaded either.
             bytes.resize(bytes.size() - 5);
             return bytes;
         },
         0, "no tour loaded"},
        {"action count beyond the file", [&] {
             std::vector<uint8_t> bytes = Tours({a, b});
             // The second tour's action count, just before its five actions.
             const size_t at = bytes.size() - 5 * 12 - 4;
             // The largest positive 32-bit count, so it passes a check for negative values and has
             // to be caught by comparing it with the bytes left.
             const uint32_t huge = 0x7FFFFFFF;
             for (int i = 0; i < 4; ++i)
                 bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(huge >> (8 * i));
             return bytes;
         },
         0, "actions do not fit in the file; no tour loaded"},
        {"negative count", [] { return std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}; }, 0, "negative count -1"},
    };
    for (const Case& c : cases) {
        // Without this, a message left by an earlier case could satisfy the check of a later one.
        DatabaseProblems().clear();
        g_Tours = {OneDaySeries(9, 5, 6)}; // a table from before: never kept
        WriteDb(dbfile::TOURS, c.file());
        LoadToursDatabase();
        EXPECT_EQ(g_Tours.size(), c.toursLeft) << c.name;
        if (c.toursLeft == 1) {
            // Tells the good tour from the spoilt one (id 2) and from the old table's tour (id 9).
            EXPECT_EQ(g_Tours[0].mi_id, 1) << c.name;
        }
        EXPECT_NE(Problem(c.problem), "") << c.name << ":\n" << AllProblems();
    }
}

TEST_F(InternationalDataTest, RankingFilesGiveTheTablesTheirOpeningStandings)
{
    CCountry nation;
    // The nations must be in place before the ranking is loaded, as rows are checked against them.
    // Nation 9 is left out on purpose.
    for (int32_t id : {1, 2, 3})
        nation.mi_id = id, g_Countries.push_back(nation);
    WriteDb(dbfile::TEST_RANKINGS, dbfile::EncodeRankings(std::vector<dbfile::CRankingRow>{
                                       {2, 20, 2400}, {9, 10, 1000}, {1, 30, 3300}, {2, 5, 500}, {3, -4, 100}}));

    CCompetition tests = MakeTestRankingCompetition();
    LoadRankingTable(tests);
    // Rows of the listed nations in file order; an unknown or repeated
    // nation is left out and a negative count clamped.
    ASSERT_EQ(tests.mv_table.size(), 3u) << AllProblems();
    // Nation 2 has two rows and the first one wins: 20 matches and 2400 points, not 5 and 500.
    EXPECT_EQ(tests.mv_table[0].mi_teamId, 2);
    EXPECT_EQ(tests.mv_table[0].mi_testRankingMatches, 20);
    EXPECT_EQ(tests.mv_table[0].mi_testRankingPoints, 2400);
    EXPECT_EQ(tests.mv_table[0].mi_odiRankingPoints, 0);
    EXPECT_EQ(tests.mv_table[1].mi_teamId, 1);
    EXPECT_EQ(tests.mv_table[2].mi_teamId, 3);
    // Positions follow the rows that were kept, not those in the file: nation 3 is the fifth row
    // but stands third.
    EXPECT_EQ(tests.mv_table[2].mi_position, 3);
    EXPECT_EQ(tests.mv_table[2].mi_previousPosition, 3);
    EXPECT_EQ(tests.mv_table[2].mi_testRankingMatches, 0);
    EXPECT_EQ(tests.mi_numTeams, 3);
    EXPECT_EQ(tests.mi_teamIds[1], 1);
    // The slot after the last of the three teams stays 0.
    EXPECT_EQ(tests.mi_teamIds[3], 0);
    EXPECT_NE(Problem("nation 9 does not exist"), "") << AllProblems();
    EXPECT_NE(Problem("nation 2 is ranked already"), "") << AllProblems();
    EXPECT_NE(Problem("matches -4 outside"), "") << AllProblems();

    // The one-day table has no file: it keeps its rows, and says so.
    CCompetition oneDay = MakeOdiRankingCompetition();
    LoadRankingTable(oneDay);
    EXPECT_EQ(oneDay.mv_table.size(), 10u);
    EXPECT_NE(Problem(std::string(dbfile::ODI_RANKINGS) + ": missing"), "") << AllProblems();
}

// A group tournament gets its competition record and its schedule from the
// round entries of that competition, list by list.
TEST_F(InternationalDataTest, GroupTournamentsTakeTheirScheduleFromTheRounds)
{
    // The tournament has two groups, so group numbers 1 and 2 are the only ones a round entry can
    // name.
    CGroupTournament t;
    t.mi_id = 505;
    t.mi_numGroups = 2;
    t.mv_memberSources = {{1, 501, 1}, {2, 10011, 0}};
    WriteDb(dbfile::GROUP_TOURNAMENTS, dbfile::EncodeGroupTournaments(std::vector<CGroupTournament>{t}));
    // An ordinary competition with other match settings (3 and 4), beside which the tournament's
    // own record must come out as 2 and 50. It also owns the round on day 20, which must not reach
    // the tournament.
    CCompetition cup;
    cup.mi_id = 10;
    cup.mi_matchType = 3;
    cup.mi_matchLength = 4;
    WriteDb(dbfile::COMPETITIONS, dbfile::EncodeCompetitions(std::vector<CCompetition>{cup}));
    // Out of order within their lists; group 3 does not exist.
    WriteDb(dbfile::ROUNDS, dbfile::EncodeRounds(std::vector<CCompetitionRound>{{202, 505, 3},
                                                                              {201, 505, 1},
                                                                              {101, 505, 0},
                                                                              {3001, 505, 8},
                                                                              {4001, 505, 12},
                                                                              {301, 505, 5},
                                                                              {3002, 505, 9},
                                                                              {1, 10, 20}}));
    LoadWorld();

    const CCompetition* competition = FindCompetition(505);
    ASSERT_NE(competition, nullptr);
    EXPECT_EQ(competition->mi_matchType, 2);
    EXPECT_EQ(competition->mi_matchLength, 50);
    EXPECT_EQ(competition->mv_conditions.size(), 1u);
    EXPECT_EQ(FindCompetition(506), nullptr);

    const CGroupTournament* loaded = FindGroupTournament(505);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->mv_groups.size(), 2u);
    ASSERT_EQ(loaded->mv_groups[0].mv_rounds.size(), 1u);
    EXPECT_EQ(loaded->mv_groups[0].mv_rounds[0].mi_dayNumber, 0);
    ASSERT_EQ(loaded->mv_groups[1].mv_rounds.size(), 2u);
    // The group number is taken off the stored value: 201 becomes round 1 of the second group, and
    // 202, though earlier in the file, sorts behind it.
    EXPECT_EQ(loaded->mv_groups[1].mv_rounds[0].mi_value, 1);
    EXPECT_EQ(loaded->mv_groups[1].mv_rounds[0].mi_dayNumber, 1);
    EXPECT_EQ(loaded->mv_groups[1].mv_rounds[1].mi_dayNumber, 3);
    ASSERT_EQ(loaded->mv_semiFinalRounds.size(), 2u);
    EXPECT_EQ(loaded->mv_semiFinalRounds[1].mi_dayNumber, 9);
    ASSERT_EQ(loaded->mv_finalRounds.size(), 1u);
    EXPECT_EQ(loaded->mv_finalRounds[0].mi_dayNumber, 12);
    EXPECT_TRUE(loaded->mv_secondStageRounds.empty());
    EXPECT_NE(Problem("round value 301 of group tournament 505 names no list of it (2 groups)"), "")
        << AllProblems();

    // Written back, the schedule gives the same entries in list order.
    const std::vector<CCompetitionRound> entries = dbfile::TournamentRoundEntries(*loaded);
    std::vector<int32_t> values;
    for (const CCompetitionRound& r : entries)
        values.push_back(r.mi_value);
    EXPECT_EQ(values, (std::vector<int32_t>{101, 201, 202, 3001, 3002, 4001}));
}

} // namespace internationaldatatest
