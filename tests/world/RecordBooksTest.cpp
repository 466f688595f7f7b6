// The record books: ranking and insertion table by table, the notes of new
// records, the row texts before and after the names are resolved, the saved
// form, and the List A record file.
#include "DatabaseFixture.h"

#include "world/Ground.h"
#include "world/RecordBooks.h"

#include <fstream>

namespace recordbookstest {

namespace {

constexpr int32_t HOME = 1001;
constexpr int32_t AWAY = 3;          // a nation

class RecordBooksTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        g_newRecords.clear();
        g_Teams.resize(1);
        g_Teams[0].mi_id = HOME;
        rec::SetText(g_Teams[0].ms_name, "Harbour City");
        g_Countries.resize(1);
        g_Countries[0].mi_id = AWAY;
        rec::SetText(g_Countries[0].ms_name, "Westland");
        g_Grounds.resize(1);
        g_Grounds[0].mi_id = 40;
        rec::SetText(g_Grounds[0].ms_address1, "Port Raven");
        g_Seasons.resize(1);
        g_Seasons[0].mi_id = 364;
        rec::SetText(g_Seasons[0].ms_name, "2007");
        g_Players.resize(30);
        for (size_t i = 0; i < g_Players.size(); ++i) {
            rec::SetText(g_Players[i].ms_initials, "AB");
            rec::SetText(g_Players[i].ms_surname, ("Bat" + std::to_string(i)).c_str());
        }
    }
    void TearDown() override
    {
        g_newRecords.clear();
        DatabaseTest::TearDown();
    }

    static CRecordMatchInfo Match(int32_t id)
    {
        CRecordMatchInfo m;
        m.mi_matchId = id;
        m.mi_homeId = HOME;
        m.mi_awayId = AWAY;
        m.mi_groundId = 40;
        m.mi_seasonId = 364;
        return m;
    }
};

// (value, value2, match id) of the first n rows of a table.
template <class Row>
std::vector<std::array<int32_t, 3>> Rows(std::span<const Row> rows, size_t n)
{
    std::vector<std::array<int32_t, 3>> out;
    for (size_t i = 0; i < n && i < rows.size(); ++i)
        out.push_back({rows[i].mi_value, rows[i].mi_value2, rows[i].m_match.mi_matchId});
    return out;
}

TEST_F(RecordBooksTest, IndividualScoresRankNotOutsAboveEqualScores)
{
    CRecordBook book(RECORDBOOK_FIRST_CLASS);
    // A not-out 0 enters an empty table at the top.
    EXPECT_EQ(book.EnterIndividualScore(Match(1), 5, 0, true), 1);
    EXPECT_EQ(book.EnterIndividualScore(Match(2), 6, 50, false), 1);
    // A not-out 50 ties the completed 50 and goes above it; a completed 50
    // goes below both.
    EXPECT_EQ(book.EnterIndividualScore(Match(3), 7, 50, true), 1);
    EXPECT_EQ(book.EnterIndividualScore(Match(4), 8, 50, false), 3);
    // A second not-out 50 goes above the first.
    EXPECT_EQ(book.EnterIndividualScore(Match(5), 9, 50, true), 1);
    // Out for 0 beats no row, not even an empty one: equal runs need a not out.
    EXPECT_EQ(book.EnterIndividualScore(Match(6), 10, 0, false), 0);
    EXPECT_EQ(Rows(book.PlayerTable(RECORDS_HIGHEST_SCORE), 6),
              (std::vector<std::array<int32_t, 3>>{{50, 1, 5}, {50, 1, 3}, {50, 0, 2}, {50, 0, 4}, {0, 1, 1}, {0, 0, -1}}));
    EXPECT_EQ(book.m_highestScores[0].m_player.mi_playerIndex, 9);
    EXPECT_EQ(g_newRecords.size(), 5u);
    EXPECT_EQ(g_newRecords.back(), (CNewRecordNote{{101, 1, 1, 5, 9, 50, 1, 0}}));
}

TEST_F(RecordBooksTest, TeamTablesRankByTheirRules)
{
    CRecordBook book(RECORDBOOK_TEST);
    // Highest totals: 250 for 7 above 250 all out, whichever came first.
    EXPECT_EQ(book.EnterHighestTotal(Match(1), HOME, AWAY, 250, 10), 1);
    EXPECT_EQ(book.EnterHighestTotal(Match(2), AWAY, HOME, 250, 7), 1);
    EXPECT_EQ(book.EnterHighestTotal(Match(3), AWAY, HOME, 250, 9), 2);
    EXPECT_EQ(book.EnterHighestTotal(Match(4), AWAY, HOME, 250, 10), 4); // equal: below
    EXPECT_EQ(Rows(book.TeamTable(RECORDS_HIGHEST_TOTAL), 4),
              (std::vector<std::array<int32_t, 3>>{{250, 7, 2}, {250, 9, 3}, {250, 10, 1}, {250, 10, 4}}));
    EXPECT_EQ(book.m_highestTotals[0].m_team.mi_teamId, AWAY);

    // Lowest totals: all-out innings only, smaller first.
    EXPECT_EQ(book.EnterLowestTotal(Match(5), HOME, AWAY, 40, 9), 0);
    EXPECT_EQ(book.EnterLowestTotal(Match(6), HOME, AWAY, 90, 10), 1);
    EXPECT_EQ(book.EnterLowestTotal(Match(7), HOME, AWAY, 60, 10), 1);
    EXPECT_EQ(book.EnterLowestTotal(Match(8), HOME, AWAY, 90, 10), 3);

    // Lowest aggregates: smaller, or equal with more wickets.
    EXPECT_EQ(book.EnterLowestAggregate(Match(9), 300, 30), 1);
    EXPECT_EQ(book.EnterLowestAggregate(Match(10), 300, 35), 1);
    EXPECT_EQ(book.EnterLowestAggregate(Match(11), 300, 20), 3);
    EXPECT_EQ(book.m_lowestAggregates[0].m_team.mi_teamId, -1); // aggregates name no side
    // Highest aggregates: bigger, or equal with fewer wickets.
    EXPECT_EQ(book.EnterHighestAggregate(Match(12), 1200, 30), 1);
    EXPECT_EQ(book.EnterHighestAggregate(Match(13), 1200, 25), 1);

    // Closest draws: fewer runs still needed; a negative value is no draw.
    EXPECT_EQ(book.EnterClosestDraw(Match(14), AWAY, HOME, 30), 1);
    EXPECT_EQ(book.EnterClosestDraw(Match(15), AWAY, HOME, 4), 1);
    EXPECT_EQ(book.EnterClosestDraw(Match(16), AWAY, HOME, -3), 0);
    EXPECT_EQ(book.EnterClosestDraw(Match(17), AWAY, HOME, 4), 2);

    // Fourth-innings wins: as the highest totals.
    EXPECT_EQ(book.EnterFourthInningsWin(Match(18), HOME, AWAY, 301, 8), 1);
    EXPECT_EQ(book.EnterFourthInningsWin(Match(19), HOME, AWAY, 301, 4), 1);

    // The notes carry the values named for each table.
    const std::vector<CNewRecordNote> expected = {
        {{104, 1, 2, 1, HOME, 250, 10, AWAY}},
        {{106, 1, 2, 6, HOME, 90, 10, AWAY}},
        {{107, 1, 2, 9, HOME, 300, 30, AWAY}},
        {{108, 1, 2, 12, HOME, 1200, 30, AWAY}},
        {{123, 1, 2, 14, AWAY, 30, HOME, 0}},
        {{105, 1, 2, 18, HOME, 301, AWAY, 0}},
    };
    for (const CNewRecordNote& note : expected)
        EXPECT_NE(std::find(g_newRecords.begin(), g_newRecords.end(), note), g_newRecords.end()) << note.mi_values[0];
    EXPECT_EQ(g_newRecords.size(), 17u); // one per entry made
}

TEST_F(RecordBooksTest, MarginsByResult)
{
    CRecordBook book(RECORDBOOK_FIRST_CLASS);
    // A 1-run win enters the smallest margins of an empty table, and the
    // highest.
    book.EnterMargin(Match(1), 2, HOME, AWAY, 1);
    EXPECT_EQ(book.m_smallestRunsMargins[0].mi_value, 1);
    EXPECT_EQ(book.m_runsMargins[0].mi_value, 1);
    EXPECT_EQ(book.m_smallestRunsMargins[0].m_team.mi_teamId, HOME); // the winner
    book.EnterMargin(Match(2), 2, AWAY, HOME, 120);
    EXPECT_EQ(Rows(book.TeamTable(RECORDS_RUNS_MARGIN), 2), (std::vector<std::array<int32_t, 3>>{{120, 0, 2}, {1, 0, 1}}));
    EXPECT_EQ(Rows(book.TeamTable(RECORDS_SMALLEST_RUNS_MARGIN), 2),
              (std::vector<std::array<int32_t, 3>>{{1, 0, 1}, {120, 0, 2}}));
    // Won by an innings; by wickets, ties and draws leave the margins alone;
    // a run-rate win (a negative margin) is no smallest margin.
    book.EnterMargin(Match(3), 5, HOME, AWAY, 88);
    book.EnterMargin(Match(4), 1, HOME, AWAY, 6);
    book.EnterMargin(Match(5), 2, HOME, AWAY, -25);
    EXPECT_EQ(book.m_inningsMargins[0].mi_value, 88);
    EXPECT_EQ(book.m_runsMargins[2].mi_value, 0);
    EXPECT_EQ(book.m_smallestRunsMargins[2].mi_value, 0);
    EXPECT_EQ(g_newRecords.front(), (CNewRecordNote{{121, 1, 1, 1, HOME, 1, AWAY, 0}}));
    EXPECT_EQ(g_newRecords.size(), 5u);
}

TEST_F(RecordBooksTest, PartnershipsForEachWicket)
{
    CRecordBook book(RECORDBOOK_ODI);
    for (int w = 0; w < 10; ++w)
        EXPECT_EQ(book.EnterPartnership(Match(1), w, 100 - w, false, w, w + 1), w + 1);
    struct Case {
        int wicket;
        int32_t runs;
        bool unbroken;
        int rank;
    } cases[] = {
        {0, 99, true, 0},    // fewer runs
        {1, 99, false, 0},   // equal runs, ended: the holder stays
        {2, 98, true, 3},    // equal runs, unbroken: replaces
        {9, 120, false, 10}, // more runs
        {10, 500, false, 0}, // no eleventh wicket
        {-1, 500, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(book.EnterPartnership(Match(2), c.wicket, c.runs, c.unbroken, 20, 21), c.rank) << c.wicket;
    EXPECT_EQ(book.m_partnerships[2].mb_ended, 0);
    EXPECT_EQ(book.m_partnerships[2].m_match.mi_matchId, 2);
    EXPECT_EQ(book.m_partnerships[2].m_first.mi_playerIndex, 20);
    EXPECT_EQ(book.m_partnerships[1].m_match.mi_matchId, 1);
    EXPECT_EQ(book.m_partnerships[9].mb_ended, 1);
    EXPECT_EQ(g_newRecords.back(), (CNewRecordNote{{100, 10, 4, 2, 20, 21, 120, 0}}));
}

TEST_F(RecordBooksTest, FastestFiftiesAndHundredsAndTheLastRowDropsOut)
{
    CRecordBook book(RECORDBOOK_LIST_A);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(book.EnterFastestScore(Match(i), 50, i, 30 + i), i + 1);
    EXPECT_EQ(book.EnterFastestScore(Match(20), 50, 20, 39), 0);  // equal to the last: no place
    EXPECT_EQ(book.EnterFastestScore(Match(21), 50, 21, 25), 1);  // fewer: top, the 39 drops out
    EXPECT_EQ(book.m_fastestFifties[9].mi_value, 38);
    EXPECT_EQ(book.m_fastestFifties[9].m_match.mi_matchId, 8);
    EXPECT_EQ(book.EnterFastestScore(Match(22), 150, 22, 1), 0);  // only fifties and hundreds
    EXPECT_EQ(book.EnterFastestScore(Match(23), 100, 23, 80), 1);
    EXPECT_EQ(book.EnterFastestScore(Match(24), 100, 24, 70), 1);
    EXPECT_EQ(Rows(book.PlayerTable(RECORDS_FASTEST_HUNDRED), 3),
              (std::vector<std::array<int32_t, 3>>{{70, 0, 24}, {80, 0, 23}, {0, 0, -1}}));
    EXPECT_EQ(g_newRecords.back(), (CNewRecordNote{{103, 1, 3, 24, 24, 70, 0, 0}}));
}

TEST_F(RecordBooksTest, BestBowlingAndItsNotesByBook)
{
    struct Case {
        int32_t kind;
        size_t innings;   // notes the innings table makes
    } cases[] = {{RECORDBOOK_FIRST_CLASS, 3}, {RECORDBOOK_TEST, 3}, {RECORDBOOK_LIST_A, 0}, {RECORDBOOK_ODI, 0}};
    for (const Case& c : cases) {
        g_newRecords.clear();
        CRecordBook book(c.kind);
        EXPECT_EQ(book.EnterBestBowling(Match(1), false, 1, 5, 40), 1);
        EXPECT_EQ(book.EnterBestBowling(Match(2), false, 2, 5, 38), 1); // fewer runs
        EXPECT_EQ(book.EnterBestBowling(Match(3), false, 3, 6, 90), 1); // more wickets
        EXPECT_EQ(book.EnterBestBowling(Match(4), false, 4, 0, 0), 0);  // did not bowl
        EXPECT_EQ(Rows(book.PlayerTable(RECORDS_BEST_BOWLING), 3),
                  (std::vector<std::array<int32_t, 3>>{{6, 90, 3}, {5, 38, 2}, {5, 40, 1}}));
        EXPECT_EQ(g_newRecords.size(), c.innings) << c.kind;
        EXPECT_EQ(book.EnterBestBowling(Match(5), true, 5, 10, 100), 1);
        ASSERT_EQ(g_newRecords.size(), c.innings + 1) << c.kind;
        EXPECT_EQ(g_newRecords.back(), (CNewRecordNote{{111, 1, c.kind, 5, 5, 100, 10, 0}}));
    }
}

TEST_F(RecordBooksTest, RowTextsSurviveTheSeasonChange)
{
    CRecordBook book(RECORDBOOK_FIRST_CLASS);
    book.EnterPartnership(Match(7), 0, 150, false, 1, 2);
    book.EnterHighestTotal(Match(7), HOME, AWAY, 400, 6);
    const CRecordMatchRef& match = book.m_highestTotals[0].m_match;
    EXPECT_EQ(match.GetTitle(), "Harbour City vs Westland");
    EXPECT_EQ(match.GetGroundText(), "Port Raven");
    EXPECT_EQ(match.GetSeasonText(), "2007");
    EXPECT_EQ(book.m_highestTotals[0].m_team.GetText(), "Harbour City");
    // The player's current name is shown while he is referred to by index.
    rec::SetText(g_Players[1].ms_surname, "Renamed");
    EXPECT_EQ(book.m_partnerships[0].m_first.GetText(), "AB Renamed");

    book.ResolveNames();
    // The player becomes someone else and the world's texts change: the
    // rows keep the texts of the day.
    rec::SetText(g_Players[1].ms_surname, "Newcomer");
    rec::SetText(g_Seasons[0].ms_name, "2008");
    g_Grounds.clear();
    EXPECT_EQ(book.m_partnerships[0].m_first.mi_playerIndex, -1);
    EXPECT_EQ(book.m_partnerships[0].m_first.GetText(), "AB Renamed");
    EXPECT_EQ(book.m_partnerships[0].m_second.GetText(), "AB Bat2");
    EXPECT_EQ(match.mi_matchId, -1);
    EXPECT_EQ(match.GetTitle(), "Harbour City vs Westland");
    EXPECT_EQ(match.GetGroundText(), "Port Raven");
    EXPECT_EQ(match.GetSeasonText(), "2007");
    EXPECT_EQ(book.m_highestTotals[0].m_team.mi_teamId, HOME); // team ids stay

    // References to players and sides that do not exist fall back to the
    // stored text.
    CRecordPlayerRef ghost;
    rec::SetText(ghost.ms_name, "J Ghost");
    ghost.mi_playerIndex = 9999;
    EXPECT_EQ(ghost.GetText(), "J Ghost");
    CRecordTeamRef gone;
    rec::SetText(gone.ms_name, "Old Side");
    gone.mi_teamId = 1999;
    EXPECT_EQ(gone.GetText(), "Old Side");
}

TEST_F(RecordBooksTest, SavedFormKeepsEveryRow)
{
    EXPECT_EQ(rec::EncodedSize<CRecordPlayerRef>(), 24u);
    EXPECT_EQ(rec::EncodedSize<CRecordTeamRef>(), 44u);
    EXPECT_EQ(rec::EncodedSize<CRecordMatchRef>(), 96u);
    EXPECT_EQ(rec::EncodedSize<CRecordPartnershipRow>(), 152u);
    EXPECT_EQ(rec::EncodedSize<CRecordPlayerRow>(), 128u);
    EXPECT_EQ(rec::EncodedSize<CRecordTeamRow>(), 152u);
    EXPECT_EQ(rec::EncodedSize<CRecordBook>(), 4u + 10 * 152 + 20 * 128 + 2 * 10 * 128 + 9 * 10 * 152 + 2 * 20 * 128);

    // A new book: every reference -1, every value 0.
    const std::vector<uint8_t> empty = rec::Encode(CRecordBook(3));
    for (const rec::FieldInfo& f : rec::Layout<CRecordBook>()) {
        const bool reference = f.name.ends_with("playerIndex") || f.name.ends_with("teamId") ||
                               f.name.ends_with("matchId");
        const int32_t want = f.name == "kind" ? 3 : reference ? -1 : 0;
        if (f.kind == rec::FieldKind::Int && f.width == 4) {
            ASSERT_EQ(static_cast<int32_t>(rec::LoadU32(&empty[f.offset])), want) << f.name;
        }
    }

    CRecordBook book(RECORDBOOK_TEST);
    for (int i = 0; i < 20; ++i)
        book.EnterBestBowling(Match(i), false, i, 9 - i / 3, 20 + i);
    book.EnterPartnership(Match(30), 4, 77, true, 3, 4);
    ASSERT_EQ(book.m_bestBowling[14].m_match.mi_matchId, 14);

    std::vector<uint8_t> bytes;
    rec::ByteWriter w(bytes);
    book.Write(w);
    EXPECT_EQ(bytes.size(), rec::EncodedSize<CRecordBook>());
    CRecordBook back;
    rec::ByteReader r(bytes);
    ASSERT_TRUE(back.Read(r));
    EXPECT_EQ(back, book); // the 15th best bowling figures too

    // A block cut short changes nothing.
    bytes.pop_back();
    CRecordBook untouched(RECORDBOOK_ODI);
    rec::ByteReader cut(bytes);
    EXPECT_FALSE(untouched.Read(cut));
    EXPECT_EQ(untouched, CRecordBook(RECORDBOOK_ODI));
}

TEST_F(RecordBooksTest, ListABookFromTheRecordFile)
{
    // Each section's first data line carries its section number as value;
    // the first line of the scores is over-long in every text, the second
    // has CRLF and a declared flag of 2, the partnerships' second line is
    // short of fields.
    const std::string longText(90, 'x');
    std::ofstream out("db/aus/larecs.csv", std::ios::binary);
    out << "Title line\n";
    auto section = [&out](int number, int lines, const std::string& first, const std::string& rest) {
        out << "heading " << number << "\n" << first << "\n";
        for (int i = 1; i < lines; ++i)
            out << rest << "\n";
    };
    section(1, 20, "201,1," + longText + "," + longText + "," + longText + "," + longText, "150,2,P Two,T,G,S\r");
    section(2, 10, "202,1,A One,B Two,Title,Ground,2001/02", "99");
    section(3, 10, "203,Side,T,G,S", "0,-,-,-,-");
    section(4, 10, "204,Side,T,G,S", "0,-,-,-,-");
    section(5, 10, "205,Side,T,G,S", "0,-,-,-,-");
    section(6, 10, "206,Side,T,G,S", "0,-,-,-,-");
    section(7, 10, "207,6,1,Side,T,G,S", "300,4,2,Side,T,G,S");
    section(8, 10, "208,3,Side,T,G,S", "0,0,-,-,-,-");
    section(9, 10, "209,15,T,G,S", "700,12,T,G,S");
    section(10, 10, "210,Side,T,G,S", "80,Side,T,G,S");
    section(11, 10, "211,19,T,G,S", "150,14,T,G,S");
    section(12, 10, "212,P One,T,G,S", "25,P,T,G,S");
    section(13, 10, "213,P One,T,G,S", "60,P,T,G,S");
    section(14, 20, "214,31,P One,T,G,S", "5,40,P,T,G,S");
    section(15, 15, "215,32,P One,T,G,S", "8,60,P,T,G,S"); // five lines short
    out.close();

    CRecordBook book(RECORDBOOK_LIST_A);
    book.m_highestScores[0].mi_value = 999; // emptied first
    ASSERT_TRUE(LoadRecordBookCsv(book, "larecs.csv"));
    EXPECT_EQ(book.mi_kind, RECORDBOOK_LIST_A);

    const CRecordPlayerRow& top = book.m_highestScores[0];
    EXPECT_EQ(top.mi_value, 201);
    EXPECT_EQ(top.mi_value2, 1);
    EXPECT_EQ(top.m_player.mi_playerIndex, -1);
    EXPECT_EQ(top.m_player.GetText(), std::string(19, 'x'));
    EXPECT_EQ(top.m_match.GetTitle(), std::string(59, 'x'));
    EXPECT_EQ(top.m_match.GetGroundText(), std::string(19, 'x'));
    EXPECT_EQ(top.m_match.GetSeasonText(), std::string(11, 'x'));
    EXPECT_EQ(top.m_match.mi_matchId, -1);
    EXPECT_EQ(book.m_highestScores[1].mi_value2, 0);            // "2" is not "not out"
    EXPECT_EQ(book.m_highestScores[1].m_match.GetSeasonText(), "S"); // no '\r'

    EXPECT_EQ(book.m_partnerships[0].mi_runs, 202);
    EXPECT_EQ(book.m_partnerships[0].mb_ended, 0);              // unbroken
    EXPECT_EQ(book.m_partnerships[0].m_second.GetText(), "B Two");
    EXPECT_EQ(book.m_partnerships[0].m_match.GetSeasonText(), "2001/02");
    EXPECT_EQ(book.m_partnerships[1].mi_runs, 99);              // short line: the rest empty
    EXPECT_EQ(book.m_partnerships[1].mb_ended, 1);
    EXPECT_EQ(book.m_partnerships[1].m_first.GetText(), "");

    struct Expect {
        int32_t code;
        int32_t value, value2;
        const char* team;
    } tables[] = {
        {RECORDS_INNINGS_MARGIN, 203, 0, "Side"},   {RECORDS_RUNS_MARGIN, 204, 0, "Side"},
        {RECORDS_SMALLEST_RUNS_MARGIN, 205, 0, "Side"}, {RECORDS_CLOSEST_DRAW, 206, 0, "Side"},
        {RECORDS_HIGHEST_TOTAL, 207, 6, "Side"},    {RECORDS_HIGHEST_FOURTH_INNINGS, 208, 3, "Side"},
        {RECORDS_HIGHEST_AGGREGATE, 209, 15, ""},   {RECORDS_LOWEST_TOTAL, 210, 0, "Side"},
        {RECORDS_LOWEST_AGGREGATE, 211, 19, ""},
    };
    for (const Expect& e : tables) {
        const CRecordTeamRow& row = book.TeamTable(e.code)[0];
        EXPECT_EQ(row.mi_value, e.value) << e.code;
        EXPECT_EQ(row.mi_value2, e.value2) << e.code;
        EXPECT_EQ(row.m_team.GetText(), e.team) << e.code;
        EXPECT_EQ(row.m_team.mi_teamId, -1) << e.code;
        EXPECT_EQ(row.m_match.GetTitle(), "T") << e.code;
    }
    EXPECT_EQ(book.m_highestTotals[0].mb_declared, 1);
    EXPECT_EQ(book.m_highestTotals[1].mb_declared, 0);

    EXPECT_EQ(book.m_fastestFifties[0].mi_value, 212);
    EXPECT_EQ(book.m_fastestFifties[0].m_player.GetText(), "P One");
    EXPECT_EQ(book.m_fastestHundreds[0].mi_value, 213);
    EXPECT_EQ(book.m_bestBowling[0].mi_value, 214);
    EXPECT_EQ(book.m_bestBowling[0].mi_value2, 31);
    EXPECT_EQ(book.m_bestBowlingMatch[0].mi_value, 215);
    EXPECT_EQ(book.m_bestBowlingMatch[14].mi_value, 8);
    EXPECT_EQ(book.m_bestBowlingMatch[15], CRecordPlayerRow{});   // the file ended

    // A missing file leaves the book empty.
    std::filesystem::remove("db/aus/larecs.csv");
    EXPECT_FALSE(LoadRecordBookCsv(book, "larecs.csv"));
    EXPECT_EQ(book, CRecordBook(RECORDBOOK_LIST_A));
}

TEST_F(RecordBooksTest, BooksAndHeadings)
{
    for (int32_t kind = 1; kind <= 4; ++kind)
        EXPECT_EQ(FindRecordBook(kind), &g_RecordBooks[kind - 1]);
    EXPECT_EQ(FindRecordBook(0), nullptr);
    EXPECT_EQ(FindRecordBook(5), nullptr);
    EXPECT_STREQ(GetRecordBookHeading(3), "List-A Limited Overs Records");
    EXPECT_STREQ(GetRecordBookHeading(9), "");
    ASSERT_EQ(GetRecordTables().size(), 15u);
    EXPECT_EQ(GetRecordTables()[5].mi_code, RECORDS_INNINGS_MARGIN);
    EXPECT_STREQ(FindRecordTable(RECORDS_FASTEST_FIFTY)->ms_heading, "Fastest 50's (by balls faced)");
    EXPECT_EQ(FindRecordTable(109), nullptr);
}

} // namespace

} // namespace recordbookstest
