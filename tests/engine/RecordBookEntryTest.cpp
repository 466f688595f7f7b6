// Entering a finished match into the record books: the order of the steps
// (seen through the notes), which innings count for which table, the books
// a match type updates, and the List A book the generated database seeds.
#include "MatchFixture.h"

#include "engine/RecordBookEntry.h"
#include "world/Database.h"

#include <algorithm>
#include <filesystem>

namespace recordbookentrytest {

namespace {

constexpr int32_t AUS = 1;   // the side batting first in these matches
constexpr int32_t ENG = 2;

class RecordBookEntryTest : public SmallWorldTest {
protected:
    void SetUp() override
    {
        SmallWorldTest::SetUp();
        std::copy(std::begin(g_RecordBooks), std::end(g_RecordBooks), m_books);
        for (int32_t kind = 1; kind <= 4; ++kind)
            g_RecordBooks[kind - 1] = CRecordBook(kind);
        g_newRecords.clear();
    }
    void TearDown() override
    {
        std::copy(std::begin(m_books), std::end(m_books), g_RecordBooks);
        g_newRecords.clear();
        SmallWorldTest::TearDown();
    }

    // A match between the two nations, AUS batting first: slots 0 and 2
    // are AUS's innings (players 0..10), slots 1 and 3 ENG's (11..21).
    static std::unique_ptr<CMatch> NewMatch(int32_t type)
    {
        auto m = std::make_unique<CMatch>();
        m->mi_matchId = 77;
        m->mi_matchType = type;
        m->mi_homeId = AUS;
        m->mi_awayId = ENG;
        for (int k = 0; k < INNINGS_SLOTS; ++k) {
            CInnings& in = m->m_innings[k];
            in.mi_battingSide = k % 2 == 0 ? AUS : ENG;
            in.mi_fieldingSide = k % 2 == 0 ? ENG : AUS;
            for (int j = 0; j < SIDE_PLAYERS; ++j) {
                in.m_batting[j].mi_player = (k % 2 == 0 ? 0 : 11) + j;
                in.m_bowling[j].mi_player = (k % 2 == 0 ? 11 : 0) + j;
            }
        }
        return m;
    }

    // Scores for the first lines of an innings (runs as singles): a
    // negative entry is a not-out score; the lines after them did not bat.
    // The innings has begun.
    static void Bat(CMatch& m, int slot, std::initializer_list<int> runs, int extras = 0)
    {
        CInnings& in = m.m_innings[slot];
        in.mb_started = 1;
        in.mi_extras[EXTRAS_BYES] = extras;
        int j = 0;
        for (int r : runs) {
            CBattingLine& line = in.m_batting[j++];
            line.mi_ones = r < 0 ? -r : r;
            line.mi_howOut = r < 0 ? DISMISSAL_NOT_OUT : DISMISSAL_CAUGHT;
        }
    }

    static void Bowl(CMatch& m, int slot, int line, int wickets, int runs)
    {
        m.m_innings[slot].m_bowling[line].mi_wickets = wickets;
        m.m_innings[slot].m_bowling[line].mi_runs = runs;
    }

    static void Result(CMatch& m, int32_t kind, int32_t winner, int32_t margin)
    {
        m.mi_resultKind = kind;
        m.mi_winnerId = winner;
        m.mi_loserId = winner == AUS ? ENG : winner == ENG ? AUS : winner;
        m.mi_margin = margin;
    }

    // The table codes of the notes, each run of equal codes once.
    static std::vector<int32_t> NoteCodes(int32_t book)
    {
        std::vector<int32_t> codes;
        for (const CNewRecordNote& note : g_newRecords) {
            if (note.Value(3) == book && (codes.empty() || codes.back() != note.Value(1)))
                codes.push_back(note.Value(1));
        }
        return codes;
    }

    CRecordBook m_books[4];
};

template <class Row>
std::vector<std::pair<int32_t, int32_t>> Values(std::span<const Row> rows, size_t n)
{
    std::vector<std::pair<int32_t, int32_t>> out;
    for (size_t i = 0; i < n; ++i)
        out.emplace_back(rows[i].mi_value, rows[i].mi_value2);
    return out;
}

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

TEST_F(RecordBookEntryTest, TestWonByAnInningsAfterTheFollowOn)
{
    auto m = NewMatch(MATCHTYPE_TEST);
    // AUS 450 for 7 declared; ENG 200 and, following on, 150.
    Bat(*m, 0, {180, -110, 60, 40, 30, 10, 5, 5}, 10);
    m->m_innings[0].mi_state = INNINGS_DECLARED;
    Bat(*m, 1, {50, 40, 30, 20, 20, 10, 10, 10, 5, 5});
    Bat(*m, 3, {30, 30, 20, 20, 10, 10, 10, 10, 5, 5});
    m->mi_followOnState = FOLLOW_ON_ENFORCED;
    Result(*m, RESULT_WON_INNINGS, AUS, 100);

    CPartnership& opening = m->m_innings[0].m_partnerships[0];
    opening = {};
    opening.mi_state = PARTNERSHIP_ENDED;
    opening.mi_batsman1 = 0;
    opening.mi_batsman2 = 1;
    opening.mi_runs1 = 120;
    opening.mi_runs2 = 70;
    opening.mi_extras = 10;
    CPartnership& eighth = m->m_innings[0].m_partnerships[7];
    eighth.mi_state = PARTNERSHIP_IN_PROGRESS;
    eighth.mi_batsman1 = 1;
    eighth.mi_batsman2 = 8;
    eighth.mi_runs1 = 30;
    CPartnership& engOpening = m->m_innings[1].m_partnerships[0];
    engOpening.mi_state = PARTNERSHIP_ENDED;
    engOpening.mi_batsman1 = 11;
    engOpening.mi_batsman2 = 12;
    engOpening.mi_runs1 = 40;

    // Milestones: Home0's 50 and 100, a 150 that counts for neither table,
    // Home1's 50 and 100 in fewer balls.
    m->LogEvent(MATCHEVENT_DAY, 1);
    m->LogEvent(MATCHEVENT_MILESTONE, 0, 50, 60);
    m->LogEvent(MATCHEVENT_MILESTONE, 0, 100, 120);
    m->LogEvent(MATCHEVENT_MILESTONE, 0, 150, 170);
    m->LogEvent(MATCHEVENT_MILESTONE, 1, 50, 40);
    m->LogEvent(MATCHEVENT_MILESTONE, 1, 100, 90);

    Bowl(*m, 0, 0, 3, 100);  // Away0 in AUS's innings
    Bowl(*m, 1, 0, 6, 50);   // Home0 in both ENG innings
    Bowl(*m, 3, 0, 5, 40);

    EnterMatchInRecordBooks(*m);

    // The steps in their order, in the Test book and then the first-class
    // book.
    const std::vector<int32_t> steps = {100, 101, 102, 103, 102, 103, 104, 106, 104, 106, 108, 107, 120, 110, 111};
    EXPECT_EQ(NoteCodes(RECORDBOOK_TEST), steps);
    EXPECT_EQ(NoteCodes(RECORDBOOK_FIRST_CLASS), steps);
    EXPECT_EQ(g_newRecords.front().Value(3), RECORDBOOK_TEST);
    EXPECT_EQ(g_newRecords.back().Value(3), RECORDBOOK_FIRST_CLASS);
    EXPECT_TRUE(NoteCodes(RECORDBOOK_ODI).empty());
    EXPECT_TRUE(NoteCodes(RECORDBOOK_LIST_A).empty());

    const CRecordBook& book = g_RecordBooks[RECORDBOOK_TEST - 1];
    CRecordBook firstClass = g_RecordBooks[RECORDBOOK_FIRST_CLASS - 1];
    firstClass.mi_kind = RECORDBOOK_TEST;
    EXPECT_EQ(firstClass, book); // both books took the same rows
    // Partnerships: ENG's 40 does not beat AUS's 200 for the first wicket;
    // the unbroken eighth-wicket stand is marked so.
    EXPECT_EQ(book.m_partnerships[0].mi_runs, 200);
    EXPECT_EQ(book.m_partnerships[0].mb_ended, 1);
    EXPECT_EQ(book.m_partnerships[0].m_second.GetText(), " Home1");
    EXPECT_EQ(book.m_partnerships[7].mi_runs, 30);
    EXPECT_EQ(book.m_partnerships[7].mb_ended, 0);
    EXPECT_EQ(book.m_partnerships[1].mi_runs, 0);

    EXPECT_EQ(Values(book.PlayerTable(RECORDS_HIGHEST_SCORE), 4), (Pairs{{180, 0}, {110, 1}, {60, 0}, {50, 0}}));
    EXPECT_EQ(Values(book.PlayerTable(RECORDS_FASTEST_FIFTY), 3), (Pairs{{40, 0}, {60, 0}, {0, 0}}));
    EXPECT_EQ(Values(book.PlayerTable(RECORDS_FASTEST_HUNDRED), 3), (Pairs{{90, 0}, {120, 0}, {0, 0}}));
    EXPECT_EQ(book.m_fastestHundreds[0].m_player.mi_playerIndex, 1);
    EXPECT_EQ(Values(book.TeamTable(RECORDS_HIGHEST_TOTAL), 4), (Pairs{{450, 7}, {200, 10}, {150, 10}, {0, 0}}));
    EXPECT_EQ(Values(book.TeamTable(RECORDS_LOWEST_TOTAL), 3), (Pairs{{150, 10}, {200, 10}, {0, 0}}));
    EXPECT_EQ(book.m_lowestTotals[0].m_team.mi_teamId, ENG);
    EXPECT_EQ(Values(book.TeamTable(RECORDS_HIGHEST_AGGREGATE), 1), (Pairs{{800, 27}}));
    EXPECT_EQ(Values(book.TeamTable(RECORDS_LOWEST_AGGREGATE), 1), (Pairs{{800, 27}}));
    EXPECT_EQ(book.m_inningsMargins[0].mi_value, 100);
    EXPECT_EQ(book.m_inningsMargins[0].m_team.GetText(), "Australia");
    EXPECT_EQ(book.m_inningsMargins[0].m_match.GetTitle(), "Australia vs England");
    EXPECT_EQ(book.m_inningsMargins[0].m_match.mi_matchId, 77);
    EXPECT_EQ(book.m_highestFourthInnings[0].mi_value, 0);
    EXPECT_EQ(book.m_closestDraws[0].mi_value, 0);
    EXPECT_EQ(Values(book.PlayerTable(RECORDS_BEST_BOWLING), 3), (Pairs{{6, 50}, {5, 40}, {3, 100}}));
    // Match figures: Home0 6-50 and 5-40; Away0's 3-100 with an empty
    // second innings.
    EXPECT_EQ(Values(book.PlayerTable(RECORDS_BEST_BOWLING_MATCH), 3), (Pairs{{11, 90}, {3, 100}, {0, 0}}));
    EXPECT_EQ(book.m_bestBowlingMatch[0].m_player.mi_playerIndex, 0);
    EXPECT_EQ(book.m_bestBowlingMatch[1].m_player.mi_playerIndex, 11);

    const CNewRecordNote margin = *std::find_if(g_newRecords.begin(), g_newRecords.end(),
                                                [](const CNewRecordNote& n) { return n.Value(1) == 120; });
    EXPECT_EQ(margin, (CNewRecordNote{{120, 1, RECORDBOOK_TEST, 77, AUS, 100, ENG, 0}}));
}

TEST_F(RecordBookEntryTest, DrawsAndFourthInningsWins)
{
    struct Case {
        const char* name;
        int32_t kind;
        int32_t winner;
        bool followOn;
        std::initializer_list<int> slots[4];   // runs of each innings ({} not begun)
        std::pair<int32_t, int32_t> closestDraw;  // runs to win, side
        std::pair<int32_t, int32_t> fourth;       // total, side
        int32_t lowestAggregate;
    } cases[] = {
        // 300 and 200; 250 and 230 for 8: ENG needed 21 more.
        {"draw", RESULT_DRAWN, -1, false, {{300}, {250}, {200}, {-230, 0, 0, 0, 0, 0, 0, 0, 0}}, {21, ENG}, {0, 0}, 0},
        // 400; 150 and, following on, 300; AUS 40 for 2 needed 11 more.
        {"draw after the follow-on", RESULT_DRAWN, -1, true, {{400}, {150}, {-40, 0, 0}, {300}}, {11, AUS}, {0, 0}, 0},
        {"won by wickets", RESULT_WON_WICKETS, ENG, false, {{300}, {250}, {229}, {-280, 0, 0, 0, 0, 0}}, {0, 0},
         {280, ENG}, 1059},
        // ENG declared its follow-on innings at 350 for 9; AUS made 61 for 1.
        {"won by wickets after the follow-on", RESULT_WON_WICKETS, AUS, true,
         {{400}, {100}, {-61, 0}, {350, 0, 0, 0, 0, 0, 0, 0, 0}}, {0, 0}, {61, AUS}, 911},
        {"no result", RESULT_NO_RESULT, 0, false, {{120}, {}, {}, {}}, {0, 0}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        g_RecordBooks[0] = CRecordBook(RECORDBOOK_FIRST_CLASS);
        auto m = NewMatch(MATCHTYPE_MULTI_DAY);
        for (int k = 0; k < 4; ++k) {
            if (c.slots[k].size())
                Bat(*m, k, c.slots[k]);
        }
        m->mi_followOnState = c.followOn ? FOLLOW_ON_ENFORCED : 0;
        Result(*m, c.kind, c.winner, 4);
        EnterMatchInRecordBooks(*m);
        const CRecordBook& book = g_RecordBooks[0];
        EXPECT_EQ(book.m_closestDraws[0].mi_value, c.closestDraw.first) << c.name;
        EXPECT_EQ(std::max(book.m_closestDraws[0].m_team.mi_teamId, 0), c.closestDraw.second) << c.name;
        EXPECT_EQ(book.m_highestFourthInnings[0].mi_value, c.fourth.first) << c.name;
        EXPECT_EQ(std::max(book.m_highestFourthInnings[0].m_team.mi_teamId, 0), c.fourth.second) << c.name;
        EXPECT_EQ(book.m_lowestAggregates[0].mi_value, c.lowestAggregate) << c.name;
        EXPECT_GT(book.m_highestAggregates[0].mi_value, 0) << c.name;
    }
}

TEST_F(RecordBookEntryTest, BooksByMatchType)
{
    struct Case {
        int32_t type;
        std::vector<int32_t> books;   // in the order updated
    } cases[] = {
        {MATCHTYPE_TEST, {RECORDBOOK_TEST, RECORDBOOK_FIRST_CLASS}},
        {MATCHTYPE_MULTI_DAY, {RECORDBOOK_FIRST_CLASS}},
        {MATCHTYPE_ODI, {RECORDBOOK_ODI, RECORDBOOK_LIST_A}},
        {MATCHTYPE_ONE_DAY, {RECORDBOOK_LIST_A}},
        {MATCHTYPE_20_OVERS, {}},
        {MATCHTYPE_5, {}},
    };
    for (const Case& c : cases) {
        g_newRecords.clear();
        auto m = NewMatch(c.type);
        Bat(*m, 0, {-75});
        EnterMatchInRecordBooks(*m);
        std::vector<int32_t> books;
        for (const CNewRecordNote& note : g_newRecords) {
            if (note.Value(1) == RECORDS_HIGHEST_SCORE)
                books.push_back(note.Value(3));
        }
        EXPECT_EQ(books, c.books) << c.type;
    }
}

TEST_F(RecordBookEntryTest, OneDayBowlingFiguresStandForTheMatch)
{
    auto m = NewMatch(MATCHTYPE_ODI);
    Bat(*m, 0, {100, 50, 30}, 5);
    Bat(*m, 1, {-90, -20});
    Result(*m, RESULT_WON_WICKETS, ENG, 9);
    Bowl(*m, 0, 3, 3, 22);
    EnterMatchInRecordBooks(*m);
    for (int32_t kind : {RECORDBOOK_ODI, RECORDBOOK_LIST_A}) {
        const CRecordBook& book = g_RecordBooks[kind - 1];
        EXPECT_EQ(Values(book.PlayerTable(RECORDS_BEST_BOWLING), 1), (Pairs{{3, 22}})) << kind;
        EXPECT_EQ(Values(book.PlayerTable(RECORDS_BEST_BOWLING_MATCH), 1), (Pairs{{3, 22}})) << kind;
        EXPECT_EQ(book.m_bestBowlingMatch[0].m_player.mi_playerIndex, 14) << kind;
        // The innings table makes no note in the one-day books.
        const std::vector<int32_t> codes = NoteCodes(kind);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), RECORDS_BEST_BOWLING), 0) << kind;
        EXPECT_EQ(std::count(codes.begin(), codes.end(), RECORDS_BEST_BOWLING_MATCH), 1) << kind;
        // A one-day chase is no fourth innings.
        EXPECT_EQ(book.m_highestFourthInnings[0].mi_value, 0) << kind;
    }
}

// Whether row b may follow row a in a table with this code.
bool InOrder(int32_t code, int32_t av, int32_t a2, int32_t bv, int32_t b2)
{
    switch (code) {
    case RECORDS_HIGHEST_SCORE:
    case RECORDS_INNINGS_MARGIN:
    case RECORDS_RUNS_MARGIN:
        return av >= bv;
    case RECORDS_HIGHEST_TOTAL:
    case RECORDS_HIGHEST_FOURTH_INNINGS:
    case RECORDS_HIGHEST_AGGREGATE:
        return av > bv || (av == bv && a2 <= b2);
    case RECORDS_BEST_BOWLING:
    case RECORDS_BEST_BOWLING_MATCH:
        return av > bv || (av == bv && a2 <= b2);
    case RECORDS_LOWEST_AGGREGATE:
        return av < bv || (av == bv && a2 >= b2) || bv == 0;
    default: // the fewer-is-better tables
        return av <= bv || bv == 0;
    }
}

void CheckGeneratedBook(int32_t kind)
{
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(KB_GAME_DIR_PATH);
    std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");
    CRecordBook book(kind);
    const bool loaded = LoadRecordBookCsv(book, RecordBookFile(kind));
    std::filesystem::current_path(saved);
    ASSERT_TRUE(loaded);
    const bool oneDay = kind == RECORDBOOK_LIST_A || kind == RECORDBOOK_ODI;

    for (const CRecordPartnershipRow& row : book.m_partnerships) {
        EXPECT_GT(row.mi_runs, 0);
        EXPECT_NE(row.m_second.GetText(), "");
    }
    for (const CRecordTableInfo& table : GetRecordTables()) {
        // One-day cricket has no innings wins, draws or fourth innings.
        const bool empty = oneDay && (table.mi_code == RECORDS_INNINGS_MARGIN ||
                                      table.mi_code == RECORDS_CLOSEST_DRAW ||
                                      table.mi_code == RECORDS_HIGHEST_FOURTH_INNINGS);
        auto check = [&](auto rows) {
            ASSERT_EQ(rows.size(), static_cast<size_t>(table.mi_rows)) << table.mi_code;
            for (size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(rows[i].mi_value > 0, !empty) << table.mi_code << " row " << i;
                EXPECT_NE(rows[i].m_match.GetTitle(), "") << table.mi_code << " row " << i;
                if (i > 0) {
                    EXPECT_TRUE(InOrder(table.mi_code, rows[i - 1].mi_value, rows[i - 1].mi_value2, rows[i].mi_value,
                                        rows[i].mi_value2))
                        << table.mi_code << " row " << i;
                }
            }
        };
        if (table.m_form == RecordRowForm::PLAYER)
            check(book.PlayerTable(table.mi_code));
        else if (table.m_form == RecordRowForm::TEAM)
            check(book.TeamTable(table.mi_code));
    }
}

// Every generated book: its rows in their table's order, every table full
// but those a one-day book cannot fill.
TEST_F(RecordBookEntryTest, TheGeneratedBooksAreRankedAndFull)
{
    for (int32_t kind = RECORDBOOK_FIRST_CLASS; kind <= RECORDBOOK_ODI; ++kind) {
        SCOPED_TRACE(RecordBookFile(kind));
        CheckGeneratedBook(kind);
    }
}

} // namespace

} // namespace recordbookentrytest
