// The records screen: each page of each book through the draw log (titles,
// headings, the rows that are drawn and how their values read), the pages
// and classes that have no title, and the shell's Records menu opening the
// List A book the database fills. The top-rated screen: its invisible tabs.
#include "tests/competitions/CompetitionPageKit.h"

#include "career/ScreenIds.h"
#include "screens/competitions/RecordsScreen.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/ShellSeams.h"
#include "shell/gui/Button.h"
#include "shell/gui/PopupMenu.h"
#include "world/Database.h"
#include "world/RecordBooks.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <string>
#include <vector>

namespace recordsscreentest {

using Frame = std::vector<CWidgetDrawCall>;
using comptest::TextAt;

// Fixture for tests that share the global g_RecordBooks. The books are replaced with fresh ones
// before and after the test body, so a test meets only the rows it stores itself or loads with
// LoadRecordBooks. Open shows a page, Draw records it as a list of draw calls, and the tests then
// look texts and boxes up by their position.
class CRecordsTest : public comptest::CCompetitionPageTest {
protected:
    void SetUp() override
    {
        comptest::CCompetitionPageTest::SetUp();
        // Emptied after the base set-up, so the test body starts from blank books whatever the
        // base did.
        EmptyBooks();
    }

    void TearDown() override
    {
        comptest::CCompetitionPageTest::TearDown();
        // Rows left here would still be in the global for a later test in the same process.
        EmptyBooks();
    }

    static void EmptyBooks()
    {
        // A kind less one is its index in g_RecordBooks. The tests use the same rule when they
        // write into g_RecordBooks[RECORDBOOK_LIST_A - 1] and the like.
        for (int32_t kind = RECORDBOOK_FIRST_CLASS; kind <= RECORDBOOK_ODI; ++kind)
            g_RecordBooks[kind - 1] = CRecordBook(kind);
    }

    // Takes plain numbers so that a test can also ask for a class or page without a title, such as
    // class 9 or page 124; the records screen must come up for those too. A failed ASSERT in here
    // returns from Open only, not from the calling test.
    void Open(int32_t recordClass, int32_t page)
    {
        OpenRecordsScreen(recordClass, page);
        ASSERT_EQ(Game().mi_currentScreen, RECORDS_SCREEN);
    }

    // Calls the draw function directly under the recorder, so the frame holds what is drawn during
    // that one call.
    static Frame Draw() { return drawlog::Record([] { RecordsScreen_Draw(); }); }

    // The texts drawn at one height (heading lines and row lines).
    static std::vector<std::string> TextsAtY(const Frame& log, int y)
    {
        std::vector<std::string> texts;
        for (const CWidgetDrawCall& c : log)
            if ((c.mi_kind == DRAW_TEXT || c.mi_kind == DRAW_TEXT_RECT) && c.mi_y == y)
                texts.push_back(c.ms_text);
        return texts;
    }

    // Counts the dimmed boxes whose logged position is (x, y1), whatever their size. A test can so
    // claim that no row box starts at a place without knowing where it would end.
    static size_t DimsFrom(const Frame& log, int x, int y1)
    {
        size_t n = 0;
        // The whole && chain is the condition of the ?:, so n grows by one only when kind, x and y
        // all match.
        for (const CWidgetDrawCall& c : log)
            n += c.mi_kind == DRAW_DIM && c.mi_x == x && c.mi_y == y1 ? 1 : 0;
        return n;
    }
};

CRecordMatchRef StoredMatch(const char* title, const char* ground, const char* season)
{
    // A match that is gone: its texts are all the row keeps.
    CRecordMatchRef m;
    // The id must not belong to a match in the world, since the row is meant to fall back on the
    // three texts below.
    m.mi_matchId = 987654;
    // A text longer than the field is cut to the array's size and still ends in a zero byte.
    std::snprintf(m.ms_title, sizeof m.ms_title, "%s", title);
    std::snprintf(m.ms_ground, sizeof m.ms_ground, "%s", ground);
    std::snprintf(m.ms_season, sizeof m.ms_season, "%s", season);
    return m;
}

// Builds one row of a team table. For an innings total, mi_value is the runs and mi_value2 the
// wickets, and the page joins them: (612, 7, true) reads "612/7 dec" on page 104. Pages 108 and
// 120 are expected to write mi_value alone, so 1981 with 35 reads "1981".
CRecordTeamRow TeamRow(int32_t value, int32_t wickets, bool declared)
{
    CRecordTeamRow row;
    row.m_match = StoredMatch("Harwick vs Selby", "Leeds", "2005");
    // The side gets a name but no id, so the row can be matched to a club by its text alone.
    std::snprintf(row.m_team.ms_name, sizeof row.m_team.ms_name, "%s", "Harwick");
    row.mi_value = value;
    row.mi_value2 = wickets;
    row.mb_declared = declared ? 1 : 0;
    return row;
}

// Builds one row of a player table; what the second value means depends on the table it is put in.
// For a highest score it is the not-out mark, (201, 1) reading "201*". For best bowling the pair
// is wickets and runs, (8, 19) reading "8/19".
CRecordPlayerRow PlayerRow(int32_t value, int32_t value2)
{
    CRecordPlayerRow row;
    row.m_match = StoredMatch("Harwick vs Selby", "Leeds", "2005");
    std::snprintf(row.m_player.ms_name, sizeof row.m_player.ms_name, "%s", "J Abberley");
    row.mi_value = value;
    row.mi_value2 = value2;
    return row;
}

TEST_F(CRecordsTest, TitlesAreDrawnOnlyForThePagesAndClassesThatHaveThem)
{
    struct Case {
        int32_t recordClass, page;
        const char* pageTitle;  // at (512, 15)
        const char* bookTitle;  // at (512, 50)
        // Follows the page and not the class: page 101 has its headings even in class 9, page 109
        // has none even in the Test book.
        bool table;             // headings at y 150
    };
    // The untitled pages sit right beside titled ones (109 between 108 and 110, 112 after 111, 119
    // before 120, 124 after 123), so a range check that is off by one shows up here.
    const Case cases[] = {
        {1, 100, "Partnership Records", "First Class Records", true},
        {2, 104, "Highest Innings Total", "Test Match Records", true},
        {3, 123, "Closest Draw By Runs Remaining", "List-A Limited Overs Records", true},
        {4, 111, "Best Bowling Figures (in a match)", "One Day International Records", true},
        {0, 0, "<none>", "<none>", false},
        {2, 109, "<none>", "Test Match Records", false},
        {3, 112, "<none>", "List-A Limited Overs Records", false},
        {1, 119, "<none>", "First Class Records", false},
        {9, 101, "Highest Individual Score", "<none>", true},
        {-1, 124, "<none>", "<none>", false},
    };
    for (const Case& t : cases) {
        Open(t.recordClass, t.page);
        const Frame log = Draw();
        // Names the failing case in the message, for example "2/104".
        const std::string what = std::to_string(t.recordClass) + "/" + std::to_string(t.page);
        EXPECT_EQ(TextAt(log, 512, 15), t.pageTitle) << what;
        EXPECT_EQ(TextAt(log, 512, 50), t.bookTitle) << what;
        // Both sides are booleans: only the presence of a heading counts here, its wording is
        // checked in the table tests.
        EXPECT_EQ(TextAt(log, 225, 150) != "<none>", t.table) << what;
        EXPECT_TRUE(drawlog::Dimmed(log, 207, 150, 1019, 715)) << what << ": the page frame";
    }
}

// The partnership page has one fixed line for each wicket, drawn whether or not a stand is stored,
// while the other tables draw a line only for a filled row.
TEST_F(CRecordsTest, AnEmptyBookShowsTenWicketLabelsOnThePartnershipPageAndNoRowsElsewhere)
{
    Open(RECORDBOOK_TEST, RECORDS_PARTNERSHIPS);
    Frame log = Draw();
    const char* labels[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(TextAt(log, 225, 170 + 47 * i), labels[i]);
        // The lines are 47 pixels apart and their boxes 45 high: the first runs from 168 to 213
        // and the next starts at 215.
        EXPECT_TRUE(drawlog::Dimmed(log, 212, 168 + 47 * i, 1014, 213 + 47 * i)) << i;
        EXPECT_EQ(TextAt(log, 290, 170 + 47 * i), "<none>") << "no runs on wicket " << i + 1;
    }
    // Page 109 is left out because it has no table at all.
    for (int32_t page : {101, 102, 103, 104, 105, 106, 107, 108, 110, 111, 120, 121, 122, 123}) {
        Open(RECORDBOOK_TEST, page);
        log = Draw();
        // A first row's box would start at y 168 in either layout, 194 - 26 for a team table and
        // 170 - 2 for a text at 170. A count above zero means that an empty row was drawn.
        EXPECT_EQ(DimsFrom(log, 212, 194 - 26) + DimsFrom(log, 212, 170 - 2), 0u) << page;
        EXPECT_EQ(TextAt(log, 225, 170), "<none>") << page;
        // Team tables write their cells as boxed text and player tables as plain text, so both
        // kinds are looked for.
        EXPECT_EQ(drawlog::BoxTextAt(log, 225, 170), "<none>") << page;
    }
}

// Entry k of a table belongs to line k of its page. An empty entry leaves its line blank and does
// not pull the later rows up, as page 106 shows with "0", nothing, "21".
TEST_F(CRecordsTest, TeamTablesWriteTheirValuesByPage)
{
    CRecordBook& book = g_RecordBooks[RECORDBOOK_FIRST_CLASS - 1];
    book.m_highestTotals[0] = TeamRow(612, 7, true);
    book.m_highestTotals[1] = TeamRow(598, 10, false);
    book.m_highestTotals[2] = TeamRow(590, 6, false);
    // Both fourth-innings rows are marked declared, yet page 105 is expected to write "418" and
    // "404/8" without "dec". Ten wickets also drop the "/10", as for the 598 above.
    book.m_highestFourthInnings[0] = TeamRow(418, 10, true);
    book.m_highestFourthInnings[1] = TeamRow(404, 8, true);
    book.m_lowestTotals[0] = TeamRow(0, 10, false);   // all out for nothing: still a record
    book.m_lowestTotals[1] = TeamRow(0, 0, false);    // an empty row
    book.m_lowestTotals[2] = TeamRow(21, 10, false);
    book.m_highestAggregates[0] = TeamRow(1981, 35, false);
    book.m_inningsMargins[0] = TeamRow(579, 0, false);

    struct Case {
        int32_t page;
        std::vector<std::string> values; // lines 0..2, "<none>" for a line not drawn
        const char* valueHeading;
        const char* teamHeading;
    };
    // Page 106 shows how an empty row is told from a real one: no runs for ten wickets is drawn as
    // "0", no runs for no wicket is not drawn.
    const Case cases[] = {
        {104, {"612/7 dec", "598", "590/6"}, "Total", "Team"},
        {105, {"418", "404/8", "<none>"}, "Total", "Team"},
        {106, {"0", "<none>", "21"}, "Total", "Team"},
        {108, {"1981", "<none>", "<none>"}, "Total Runs", "<none>"},
        {120, {"579", "<none>", "<none>"}, "Innings and", "Team"},
    };
    for (const Case& t : cases) {
        Open(RECORDBOOK_FIRST_CLASS, t.page);
        const Frame log = Draw();
        EXPECT_EQ(TextAt(log, 225, 150), t.valueHeading) << t.page;
        EXPECT_EQ(TextAt(log, 310, 150), t.teamHeading) << t.page;
        for (int k = 0; k < 3; ++k) {
            const int y = 194 + 25 * k;
            const std::string value = drawlog::BoxTextAt(log, 225, y - 24);
            EXPECT_EQ(value, t.values[static_cast<size_t>(k)]) << t.page << " line " << k;
            // The dimmed box and the value must come and go together.
            EXPECT_EQ(drawlog::Dimmed(log, 212, y - 26, 1014, y - 3), value != "<none>") << t.page << " line " << k;
        }
    }
    // A drawn row names its side and its match from the texts it keeps.
    Open(RECORDBOOK_FIRST_CLASS, 104);
    const Frame log = Draw();
    EXPECT_EQ(drawlog::BoxTextAt(log, 310, 170), "Harwick");
    EXPECT_EQ(drawlog::BoxTextAt(log, 490, 170), "Harwick vs Selby");
    EXPECT_EQ(drawlog::BoxTextAt(log, 790, 170), "Leeds");
    EXPECT_EQ(drawlog::BoxTextAt(log, 940, 170), "2005");
}

// The page names a side alike in every row: a club whose whole name has no
// room in one of its places (Western Australia in the team column,
// Queensland in a title beside Tasmania) goes by its short name in every
// row, where its whole name would fit too, while a club whose name fits
// everywhere stays whole; nothing is cut.
TEST_F(CRecordsTest, ASideIsNamedAlikeInEveryRowOfThePage)
{
    // Whole name and short name of each club. The rows below carry only whole names, so the short
    // ones shown can come only from these clubs in g_Teams.
    const char* names[3][2] = {{"Western Australia Stingrays", "WA"}, {"Queensland Cyclones", "QLD"},
                               {"Tasmania Tempest", "TAS"}};
    for (int k = 0; k < 3; ++k) {
        CTeam club;
        club.mi_id = 1101 + k;
        std::snprintf(club.ms_name, sizeof club.ms_name, "%s", names[k][0]);
        std::snprintf(club.ms_shortName, sizeof club.ms_shortName, "%s", names[k][1]);
        g_Teams.push_back(club);
    }
    struct Row {
        const char* team;
        const char* title;
        const char* teamShown;
        const char* titleShown;
    };
    // Queensland's whole name would fit the team column of the second row, but it has no room in
    // the first row's title, so "QLD" is expected in both.
    const Row rows[] = {
        {"Tasmania Tempest", "Tasmania Tempest vs Queensland Cyclones", "Tasmania Tempest",
         "Tasmania Tempest vs QLD"},
        {"Queensland Cyclones", "Queensland Cyclones vs Western Australia Stingrays", "QLD", "QLD vs WA"},
        {"Western Australia Stingrays", "Western Australia Stingrays vs Tasmania Tempest", "WA",
         "WA vs Tasmania Tempest"},
    };
    CRecordBook& book = g_RecordBooks[RECORDBOOK_FIRST_CLASS - 1];
    for (int k = 0; k < 3; ++k) {
        CRecordTeamRow row = TeamRow(600 - k, 10, false);
        std::snprintf(row.m_team.ms_name, sizeof row.m_team.ms_name, "%s", rows[k].team);
        std::snprintf(row.m_match.ms_title, sizeof row.m_match.ms_title, "%s", rows[k].title);
        book.m_highestTotals[k] = row;
    }
    Open(RECORDBOOK_FIRST_CLASS, 104);
    const Frame log = Draw();
    // The title of the first row does not hold both whole names.
    CFont* font = &Game().m_titleFont;
    // These two asserts prove the premise with the real font. The title column is 295 pixels wide
    // (490 to 785) and the team column 175 (310 to 485). If the first title did fit, or
    // Queensland's name did not fit its column, the short names expected below would no longer
    // show the rule.
    ASSERT_GT(font->LineWidth(rows[0].title), 785 - 490);
    ASSERT_LE(font->LineWidth(rows[1].team), 485 - 310);
    for (int k = 0; k < 3; ++k) {
        const int y = 194 + 25 * k;
        EXPECT_EQ(drawlog::BoxTextAt(log, 310, y - 24), rows[k].teamShown) << k;
        EXPECT_EQ(drawlog::BoxTextAt(log, 490, y - 24), rows[k].titleShown) << k;
    }
    for (const CWidgetDrawCall& c : log)
        EXPECT_EQ(c.ms_text.find("..."), std::string::npos) << c.ms_text;
}

// A star marks what did not end: a score with a second value of 1, and a stand whose mb_ended is
// 0. Rows with both values zero stay undrawn, as the second bowling row shows.
TEST_F(CRecordsTest, PlayerTablesAndPartnershipsMarkNotOutsAndUnbrokenStands)
{
    CRecordBook& book = g_RecordBooks[RECORDBOOK_LIST_A - 1];
    book.m_highestScores[0] = PlayerRow(201, 1);
    book.m_highestScores[1] = PlayerRow(188, 0);
    book.m_fastestFifties[0] = PlayerRow(17, 0);
    book.m_bestBowling[0] = PlayerRow(8, 19);
    book.m_bestBowling[1] = PlayerRow(0, 0);
    // The index is the wicket less one: entry 0 is the 1st wicket's stand and entry 3 the 4th's.
    book.m_partnerships[0].mi_runs = 286;
    book.m_partnerships[0].mb_ended = 0;
    book.m_partnerships[3].mi_runs = 197;
    book.m_partnerships[3].mb_ended = 1;
    for (int w : {0, 3}) {
        CRecordPartnershipRow& p = book.m_partnerships[w];
        std::snprintf(p.m_first.ms_name, sizeof p.m_first.ms_name, "%s", "J Abberley");
        std::snprintf(p.m_second.ms_name, sizeof p.m_second.ms_name, "%s", "T Quenby");
        p.m_match = StoredMatch("Harwick vs Selby", "Leeds", "2005");
    }

    struct Case {
        int32_t page;
        std::vector<std::string> firstColumn; // lines 0 and 1 at x 225
        const char* heading;
        // The Match column starts at a different x on each of these pages, so it is part of the
        // case.
        int matchX;
    };
    const Case cases[] = {
        {101, {"201*", "188"}, "Score", 500},
        {102, {"17", "<none>"}, "Balls To 50", 550},
        {110, {"8/19", "<none>"}, "Figures", 490},
    };
    for (const Case& t : cases) {
        Open(RECORDBOOK_LIST_A, t.page);
        const Frame log = Draw();
        EXPECT_EQ(TextAt(log, 225, 150), t.heading) << t.page;
        EXPECT_EQ(TextAt(log, t.matchX, 150), "Match") << t.page;
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(TextAt(log, 225, 170 + 25 * k), t.firstColumn[static_cast<size_t>(k)]) << t.page << " " << k;
        EXPECT_EQ(TextAt(log, 320, 170), "J Abberley") << t.page;
        EXPECT_EQ(TextAt(log, t.matchX, 170), "Harwick vs Selby") << t.page;
    }

    Open(RECORDBOOK_LIST_A, RECORDS_PARTNERSHIPS);
    const Frame log = Draw();
    EXPECT_EQ(TextAt(log, 290, 170), "286*");
    EXPECT_EQ(TextAt(log, 290, 170 + 47 * 3), "197");
    EXPECT_EQ(TextAt(log, 350, 170), "J Abberley");
    EXPECT_EQ(TextAt(log, 520, 170), "and");
    // drawlog::TextAt gives the draw call itself and so its colour; the TextAt of the page kit
    // gives only the text.
    EXPECT_EQ(drawlog::TextAt(log, 520, 170)->mi_colour, 0xFFCDCDCDu);
    EXPECT_EQ(TextAt(log, 580, 170), "T Quenby");
    // With 47 pixels to a line, the partnership page puts the match title on a second text line,
    // 22 pixels below the names.
    EXPECT_EQ(TextAt(log, 350, 192), "Harwick vs Selby");
    EXPECT_EQ(TextAt(log, 790, 170), "Leeds");
    EXPECT_EQ(TextAt(log, 940, 170), "2005");
    // The 2nd wicket has no stand stored, so its line has no runs.
    EXPECT_EQ(TextAt(log, 290, 170 + 47), "<none>");
    Screenshot("records_partnerships");
}

// The shell's Records menu opens the List A book, which the database set's
// record file fills.
TEST_F(CRecordsTest, TheRecordsMenuOpensTheListABookTheDatabaseFills)
{
    // Names the set whose record file LoadRecordBooks reads, so it has to be written before that
    // call.
    std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");
    LoadRecordBooks();
    // From another framed page, the first-class book's partnerships.
    Open(RECORDBOOK_FIRST_CLASS, RECORDS_PARTNERSHIPS);
    ClickWidget(g_shellControls.m_records.get());
    const CPopupMenu& menu = *g_shellControls.m_recordMenu;
    // The menu must be open before the next click, which aims at the middle of its third 20-pixel
    // row: 20 * 2 + 10 = 50 pixels below the menu's top.
    ASSERT_EQ(menu.mi_menuState, MENU_OPEN);
    // "Highest Innings Total" is the menu's third row.
    frametest::Click(*m_headless, menu.mi_x + 100, menu.mi_y + 20 * 2 + 10);
    ASSERT_EQ(Game().mi_currentScreen, RECORDS_SCREEN);
    // The test came from the first-class partnerships, so the menu has to change both the class
    // and the category.
    EXPECT_EQ(g_recordsClass, RECORD_CLASS_LIST_A);
    EXPECT_EQ(g_recordsCategory, RECORDS_HIGHEST_TOTAL);
    const Frame log = Draw();
    EXPECT_EQ(TextAt(log, 512, 15), "Highest Innings Total");
    EXPECT_EQ(TextAt(log, 512, 50), "List-A Limited Overs Records");
    const CRecordTeamRow& top = g_RecordBooks[RECORDBOOK_LIST_A - 1].m_highestTotals[0];
    // Checked first, because an unfilled book would leave nothing on the page to compare.
    ASSERT_GT(top.mi_value, 0) << "the List A book was not filled";
    EXPECT_NE(drawlog::BoxTextAt(log, 225, 170), "<none>");
    // The match title made to fit its column (490 to 785) on one line.
    EXPECT_EQ(drawlog::BoxTextAt(log, 490, 170), FitWidgetText(&Game().m_titleFont, top.m_match.GetTitle().c_str(), 295));
    Screenshot("records_highest_totals");
}

// The Test book starts with its history from the database set: its page
// of highest scores lists twenty innings from the seasons before the
// career, none of them "<none>".
TEST_F(CRecordsTest, TheTestBookTheDatabaseFillsShowsItsHistory)
{
    std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");
    LoadRecordBooks();
    Open(RECORDBOOK_TEST, RECORDS_HIGHEST_SCORE);
    const Frame log = Draw();
    EXPECT_EQ(TextAt(log, 512, 50), "Test Match Records");
    const CRecordPlayerRow& top = g_RecordBooks[RECORDBOOK_TEST - 1].m_highestScores[0];
    ASSERT_GT(top.mi_value, 0) << "the Test book was not filled";
    EXPECT_EQ(TextAt(log, 320, 170), top.m_player.GetText());
    EXPECT_NE(TextAt(log, 225, 170), "<none>");
    // A comparison of strings, which works because a season text starts with its four-digit year:
    // "1998/99" and "2005" both sort before "2006/07".
    EXPECT_LE(top.m_match.GetSeasonText(), "2006/07");
    Screenshot("records_test_highest_scores");
}

// ------------------------------------------------------------ top rated

TEST_F(CRecordsTest, TheTopRatedTabsAreClickedUnseenAndTheChoiceOutlivesAVisit)
{
    // The view is a global that outlives a visit to the screen, so the test sets its own starting
    // point.
    g_topRatedView = TOPRATED_BATSMEN;
    Game().SwitchScreen(TOP_RATED_SCREEN);
    ASSERT_EQ(Game().mi_currentScreen, TOP_RATED_SCREEN);
    const Frame before = drawlog::Record([] { TopRatedScreen_Draw(); });
    ClickWidget(g_topRatedBowlersButton);
    EXPECT_EQ(g_topRatedView, TOPRATED_BOWLERS);
    EXPECT_EQ(g_topRatedBowlersButton->mi_state, WIDGET_NORMAL) << "the click is taken";
    const Frame after = drawlog::Record([] { TopRatedScreen_Draw(); });
    // The loop below uses one index for both frames, so their sizes must agree first. Equal kinds
    // and texts show that the click changes the choice without changing the picture.
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].mi_kind, after[i].mi_kind) << i;
        EXPECT_EQ(before[i].ms_text, after[i].ms_text) << i;
    }
    EXPECT_EQ(TextAt(after, 307, 105), "<none>") << "the tabs are not drawn";
    EXPECT_TRUE(drawlog::Dimmed(after, 203, 135, 1019, 695));
    Screenshot("top_rated");

    // Leaving and coming back must not reset g_topRatedView to the batsmen.
    Game().SwitchScreen(MAIN_SCREEN);
    Game().SwitchScreen(TOP_RATED_SCREEN);
    EXPECT_EQ(g_topRatedView, TOPRATED_BOWLERS);
    ClickWidget(g_topRatedBatsmenButton);
    EXPECT_EQ(g_topRatedView, TOPRATED_BATSMEN);
}

} // namespace recordsscreentest
