// Today's fixtures: the morning count the day advance asks for, the list
// the page opens on, the rows and entries as they are drawn (headings,
// sides, venue, weather, scores), the scroll bar that follows its list, the
// filter, the coach's profile link, and the real morning of a career's cup
// match day with the user's club in yellow.
#include "screens/office/TodaysFixturesScreen.h"
#include "screens/office/TodaysRules.h"

#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "screens/shared/ScrolledList.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/DrawLog.h"
#include "world/Calendar.h"
#include "world/UserCoach.h"

#include "tests/common/FittedText.h"
#include "tests/common/ScreenshotPng.h"
#include "tests/office/OfficeCareerKit.h"
#include "tests/office/OfficePageKit.h"
#include "tests/office/TodaysTestWorld.h"
#include "tests/shell/FrameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace todaysfixturestest {

using namespace todaysworld;

constexpr uint32_t VENUE = 0xFFCDCD00u;
constexpr uint32_t NOTE_GREY = 0xFF9B9B9Bu;
constexpr uint32_t FIGURES_GREY = 0xFFCDCDCDu;
// The top scorers' column, after the widest score ("888 all out" from 530).
constexpr int TOP_SCORER_X = 616;

using Frame = std::vector<CWidgetDrawCall>;

// Returns the first text drawn with its anchor at exactly x and y, so a text that moves by one
// pixel counts as missing. The result points into the frame, which must outlive it.
const CWidgetDrawCall* TextAt(const Frame& frame, int x, int y)
{
    for (const CWidgetDrawCall& call : frame)
        if (call.mi_kind == DRAW_TEXT && call.mi_x == x && call.mi_y == y)
            return &call;
    return nullptr;
}

// A text the frame must draw: where, what and in which colour.
struct Text {
    int x, y;
    std::string text;
    uint32_t colour;
};

// A missing text ends this helper at the assertion, leaving the texts after it unchecked, but the
// calling test goes on. The trace names the text being looked for, since a null result says
// nothing by itself.
void ExpectTexts(const Frame& frame, const std::vector<Text>& texts)
{
    for (const Text& t : texts) {
        SCOPED_TRACE(t.text);
        const CWidgetDrawCall* call = TextAt(frame, t.x, t.y);
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->ms_text, t.text);
        EXPECT_EQ(call->mi_colour, t.colour);
    }
}

std::string TextOf(const Frame& frame, int x, int y)
{
    const CWidgetDrawCall* call = TextAt(frame, x, y);
    return call ? call->ms_text : std::string("<none>");
}

// The texts drawn in a column of the list box, top to bottom.
std::vector<const CWidgetDrawCall*> Column(const Frame& frame, int x)
{
    // The range from 170 up to but not including 723 keeps the heading box out: the date drawn at
    // 230, 120 shares its x with the headings and home sides of the list. The pointers lead into
    // the frame, so keep the frame alive while they are used.
    std::vector<const CWidgetDrawCall*> out;
    for (const CWidgetDrawCall& call : frame)
        if (call.mi_kind == DRAW_TEXT && call.mi_x == x && call.mi_y >= 170 && call.mi_y < 723)
            out.push_back(&call);
    // Entries may be drawn in another order than they stand on the page, and callers rely on front
    // and back being the top and bottom texts. The stable sort leaves texts at the same height in
    // drawing order.
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->mi_y < b->mi_y; });
    return out;
}

// A button counts as shown only when it is both visible and enabled. A null widget, as after the
// page is left, counts as not shown.
bool Shown(const CWidget* w) { return w && w->mb_visible == 1 && w->mb_disabled == 0; }

std::string ScreenshotPath(const char* name)
{
    // An existing directory is no error here, so each test that saves a picture can call this
    // without caring which one ran first.
    std::filesystem::create_directories(KB_SCREENSHOT_DIR);
    return std::string(KB_SCREENSHOT_DIR) + "/" + name + ".png";
}

class TodaysFixturesPageTest : public officetest::COfficePageTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base's set-up returns only from that function. The wrapper makes
        // this one stop too, before it builds a world on a shell that did not start.
        ASSERT_NO_FATAL_FAILURE(COfficePageTest::SetUp());
        Build();
        // The page prints this date and time: the tests look for "05 Oct 2007" and "08:45".
        m_calendar.m_date.mi_day = 5;
        m_calendar.m_date.mi_month = 10;
        m_calendar.m_date.mi_year = 2007;
        m_calendar.m_date.mi_hours = 8;
        m_calendar.m_date.mi_minutes = 45;
    }
    void TearDown() override
    {
        COfficePageTest::TearDown();
        Clear();
        // The row list is a global and outlives the test object, so rows left here would carry
        // over into the next test.
        g_todaysRows.clear();
    }

    void Enter() { Game().SwitchScreen(TODAYS_FIXTURES_SCREEN); }
    Frame Record() { return frametest::RecordFrame(Game()); }
    // Clicks the middle of the widget through the headless input, not by calling its handler. A
    // disabled button therefore gets the chance to ignore the click, which the profile test relies
    // on.
    void Click(const CWidget* w)
    {
        ASSERT_NE(w, nullptr);
        frametest::Click(*m_headless, w->mi_x + w->mi_width / 2, w->mi_y + w->mi_height / 2);
    }
    // The filter row chosen, as the drop-down reports it, and one tick.
    void Choose(int row)
    {
        // The argument is the row's position in the drop-down, not its filter code: row 3 stands
        // for code 2. Setting the state by hand only announces the choice; the page acts on it
        // during the tick, so nothing has changed before that.
        ASSERT_NE(g_todaysFilterDropDown, nullptr);
        g_todaysFilterDropDown->Open();
        g_todaysFilterDropDown->mi_selected = row;
        g_todaysFilterDropDown->mi_ddState = DROPDOWN_CHOSEN;
        frametest::Tick(*m_headless);
    }
    // The grounds alternate between 1 and 2, beginning with 1, so neighbouring rows differ in
    // their venue. That is how a test can tell which row is at the top after scrolling.
    void AddFixtures(int count, int32_t competition = 10)
    {
        for (int i = 0; i < count; ++i)
            g_TodaysFixtures.push_back(Fixture(competition, 1101, 1102, 1 + i % 2));
    }
    // The global list takes ownership, and the order of the calls fixes the index by which tests
    // reach a match later.
    void AddLive(std::unique_ptr<CMatch> m) { g_LiveMatches.push_back(std::move(m)); }
};

TEST_F(TodaysFixturesPageTest, TheMorningCountIsTheUsersOwnList)
{
    // Of these four, the second is a game of the user's nation and the third an international. The
    // first and the last are games of nation 2 at its own grounds and fail the local filter.
    g_TodaysFixtures = {Fixture(20, 1201, 1202, 3), Fixture(10, 1101, 1102, 1), Fixture(601, 3, 1, 4),
                        Fixture(504, 1201, 2, 3)};
    EXPECT_EQ(TodaysFixtures_Refresh(), 2);
    // Rows hold positions in g_TodaysFixtures, not ids or copies, so they are valid only until
    // that list changes and must then be rebuilt.
    EXPECT_EQ(g_todaysRows, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(g_todaysFilter, TODAYS_FILTER_LOCAL);
    // The day advance asks through the shell's hook.
    EXPECT_EQ(TodaysFixturesScreen_Refresh(), 2);
    // A day whose fixtures all belong to others counts none.
    g_TodaysFixtures = {Fixture(20, 1201, 1202, 3), Fixture(504, 1201, 2, 3)};
    // A count of zero is what lets the day advance pass the page by, as the career test without
    // the user's games shows.
    EXPECT_EQ(TodaysFixturesScreen_Refresh(), 0);
    EXPECT_TRUE(g_todaysRows.empty());
}

TEST_F(TodaysFixturesPageTest, ThePageOpensOnTheListThatHasGames)
{
    struct Case {
        const char* what;
        std::vector<CFixture> fixtures;
        int live;
        int32_t view;
        bool starting, inProgress;
        size_t rows;
    } cases[] = {
        {"fixtures of the user's and none in progress", {Fixture(10, 1101, 1102, 1)}, 0, TODAYS_VIEW_STARTING,
         true, false, 1},
        {"both", {Fixture(10, 1101, 1102, 1)}, 2, TODAYS_VIEW_STARTING, true, true, 1},
        {"matches in progress only", {}, 2, TODAYS_VIEW_IN_PROGRESS, false, true, 2},
        {"only others' fixtures and matches in progress", {Fixture(20, 1201, 1202, 3)}, 2,
         TODAYS_VIEW_IN_PROGRESS, false, true, 2},
        {"nothing", {}, 0, TODAYS_VIEW_IN_PROGRESS, false, false, 0},
    };
    // The starting list wins whenever it has a row, even with matches in progress beside it.
    // Without one the page opens on matches in progress, and does so even when that list is empty
    // too. The expected row count is that of the list shown, hence 1 and not 3 in the case with
    // both.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Going to the main screen first makes each case a fresh entry; the page chooses its list
        // and its buttons when it is entered.
        Game().SwitchScreen(MAIN_SCREEN);
        g_TodaysFixtures = c.fixtures;
        g_LiveMatches.clear();
        for (int i = 0; i < c.live; ++i)
            AddLive(Match(10, 1101, 1102, 1));
        // The back stack is filled beforehand so that finding it empty proves that entering the
        // page clears it.
        Game().mv_backStack = {MAIN_SCREEN, TEAM_SCREEN};
        Enter();
        EXPECT_EQ(g_todaysView, c.view);
        EXPECT_EQ(Shown(g_todaysStartingButton), c.starting);
        EXPECT_EQ(Shown(g_todaysInProgressButton), c.inProgress);
        EXPECT_EQ(g_todaysRows.size(), c.rows);
        EXPECT_TRUE(Game().mv_backStack.empty()) << "the morning page has nothing to go back to";
        EXPECT_STREQ(g_todaysFilterDropDown->ms_caption, "Local & Int");
        const Frame frame = Record();
        // Compares two truth values: the notice must be there when the list is empty and must be
        // absent when it is not.
        EXPECT_EQ(TextOf(frame, 230, 185) == "No games to show", c.rows == 0);
    }
}

TEST_F(TodaysFixturesPageTest, AStartingRowShowsItsSidesVenueAndTodaysWeather)
{
    // The user's club plays at home at its own ground; a human nation tours
    // a ground without a forecast; a club that is not in the table.
    g_TodaysFixtures = {Fixture(10, 1101, 1102, 0), Fixture(502, 1201, 3, 4), Fixture(10, 1999, 1102, 2)};
    Enter();
    const Frame frame = Record();

    EXPECT_EQ(TextOf(frame, 512, 15), "Today's Fixtures");
    EXPECT_EQ(TextOf(frame, 512, 50), "Ada Quill");
    EXPECT_EQ(TextOf(frame, 10, 10), "05 Oct 2007");
    EXPECT_EQ(TextOf(frame, 10, 30), "08:45");
    EXPECT_EQ(TextOf(frame, 230, 120), "05 Oct 2007");
    EXPECT_EQ(TextAt(frame, 230, 120)->m_font, &Game().m_headlineFont);

    // Heading and row are 35 apart, and so are a row and the next heading: 190, 225, 260, 295,
    // 330, 365. The third fixture has the same competition as the first, yet its heading is drawn
    // again, because the second stands between them. Yellow marks a human side; the unknown club
    // 1999 is drawn as a white dash.
    const std::vector<Text> texts = {
        {230, 190, "Avonia Shield", YELLOW},
        {230, 225, "Northport Herons", YELLOW},
        {450, 225, "vs", YELLOW},
        {560, 225, "Southby Rovers", WHITE},
        {780, 225, "Northport", VENUE},
        {230, 260, "Tour Match - 3 day", YELLOW},
        {230, 295, "Eastmere Kites", WHITE},
        {560, 295, "Corvia", YELLOW},
        {780, 295, "Calder Bay", VENUE},
        {230, 330, "Avonia Shield", YELLOW},
        {230, 365, "-", WHITE},
        {780, 365, "Southby", VENUE},
    };
    ExpectTexts(frame, texts);
    EXPECT_EQ(TextAt(frame, 230, 190)->m_font, &Game().m_heavyFont);
    EXPECT_EQ(TextAt(frame, 230, 225)->m_font, &Game().m_titleFont);

    // Today's weather at the grounds that have a forecast.
    const int icon = FindGround(1)->GetWeatherIcon(TODAYS_WEATHER, true);
    // An icon sits 3 below the top of its row, so rows 225 and 365 give 228 and 368. The middle
    // row, at 295, has no pair because its ground has no forecast. Comparing the whole list also
    // catches an icon too many.
    std::vector<std::pair<int, int>> icons;
    for (const CWidgetDrawCall& call : frame)
        if (call.mi_kind == DRAW_SPRITE && call.mi_x == 940)
            icons.emplace_back(call.mi_y, call.mi_code);
    EXPECT_EQ(icons, (std::vector<std::pair<int, int>>{{228, icon}, {368, icon}}));

    // The heading box and the list box, each with its inner box.
    std::vector<std::vector<int>> dims;
    // The boxes are collected in drawing order and compared as a whole, so a box that is extra,
    // missing or drawn out of turn fails the test.
    for (const CWidgetDrawCall& call : frame)
        if (call.mi_kind == DRAW_DIM)
            dims.push_back({call.mi_x, call.mi_y, call.mi_x2, call.mi_y2});
    const std::vector<std::vector<int>> boxes = {
        {203, 110, 1019, 168}, {209, 112, 1013, 166}, {203, 170, 1019, 695}, {209, 172, 1013, 693}};
    EXPECT_EQ(dims, boxes);
}

TEST_F(TodaysFixturesPageTest, TwelveRowsFitWithoutABarAndTheThirteenthBringsIt)
{
    // Twelve is the most rows the starting list shows, so the bar's maximum is the count less 12:
    // 0 for twelve rows and 1 for thirteen.
    for (int count : {12, 13}) {
        SCOPED_TRACE(count);
        Game().SwitchScreen(MAIN_SCREEN);
        g_TodaysFixtures.clear();
        AddFixtures(count); // at Northport and Southby in turn
        Enter();
        ASSERT_NE(g_todaysScrollBar, nullptr);
        EXPECT_EQ(g_todaysScrollBar->mb_visible, count == 13 ? 1 : 0);
        EXPECT_EQ(g_todaysScrollBar->mi_maximum, count == 13 ? 1 : 0);
        EXPECT_EQ(g_todaysScrollBar->mi_value, 0);
        const Frame first = Record();
        std::vector<const CWidgetDrawCall*> vs = Column(first, 450);
        ASSERT_EQ(vs.size(), 12u);
        EXPECT_EQ(vs.front()->mi_y, 225);
        // The fixtures share one competition and so one heading, and the rows follow it 20 apart:
        // 225 + 11 * 20 = 445.
        EXPECT_EQ(vs.back()->mi_y, 445);

        // A negative wheel step moves down the list. With twelve rows there is nowhere to go and
        // the value must stay at 0.
        Wheel(-1);
        EXPECT_EQ(g_todaysScrollBar->mi_value, count == 13 ? 1 : 0);
        Wheel(-1);
        EXPECT_EQ(g_todaysScrollBar->mi_value, count == 13 ? 1 : 0) << "held at the end";
        const Frame frame = Record();
        // With thirteen fixtures the top row is now the second one, played at ground 2; with
        // twelve it is still the first, at ground 1. Either way twelve rows stay on the page.
        EXPECT_EQ(TextOf(frame, 780, 225), count == 13 ? "Southby" : "Northport");
        EXPECT_EQ(Column(frame, 450).size(), 12u);
        Wheel(1);
        EXPECT_EQ(g_todaysScrollBar->mi_value, 0);
    }
}

TEST_F(TodaysFixturesPageTest, StartingRowsStopAboveTheBottomOfTheList)
{
    // Twelve rows of twelve competitions: each row has a heading above it.
    for (int32_t competition : {10, 20, 30, 31, 32, 33, 500, 505, 506, 509, 550, 601})
        g_TodaysFixtures.push_back(Fixture(competition, 1101, 1102, 1));
    Enter();
    // Rebuilt with the filter that passes everything, so that the number of rows depends on the
    // layout and not on which of these competitions count as local.
    TodaysFixturesScreen_BuildStartingRows(TODAYS_FILTER_ALL);
    ASSERT_EQ(g_todaysRows.size(), 12u);
    const Frame frame = Record();
    const std::vector<const CWidgetDrawCall*> vs = Column(frame, 450);
    // A heading of its own makes each row take 70, so the seventh stands at 225 + 6 * 70 = 645.
    // The eighth would have its heading at 680 and its sides at 715, past the bottom at 695. Here
    // it is height and not the limit of twelve rows that ends the list.
    ASSERT_EQ(vs.size(), 7u);
    EXPECT_EQ(vs.back()->mi_y, 645);
    for (int x : {230, 450, 560, 780})
        for (const CWidgetDrawCall* call : Column(frame, x))
            EXPECT_LE(call->mi_y + 20, 695) << call->ms_text << " at " << x;
    EXPECT_EQ(Column(frame, 230).size(), 14u) << "seven headings and seven rows";
}

TEST_F(TodaysFixturesPageTest, AMatchInProgressShowsItsInningsUnderItsHeading)
{
    auto full = Match(10, 1101, 1102, 1);
    // A day index of 1 is drawn as "Day 3": the page shows the day about to be played, while the
    // index counts from zero and stands at the day last played.
    full->mi_dayIndex = 1;
    // The second argument of Bat gives four runs for each unit and the third is the wickets down,
    // so 10 and 10 make 40 all out. The last two, where given, are one bowler's wickets and runs.
    Bat(full->m_innings[0], 10, 10, 3, 25); // 40 all out; 3 wickets for 25
    Bat(full->m_innings[1], 5, 7, 1, 12);   // 20/7, declared
    full->m_innings[1].mi_state = INNINGS_DECLARED;
    Bat(full->m_innings[2], 1, 1); // 4/1
    // The index counts from zero, so this is the third innings. The page draws innings 0 and 2
    // under the home side and innings 1 under the away side.
    full->mi_currentInnings = 2;
    // A finished match still takes a place in the row list, which is why four rows are expected
    // below, but nothing of it is drawn.
    auto finished = Match(10, 1102, 1101, 2);
    finished->mi_status = MATCHSTATUS_FINISHED;
    auto second = Match(10, 1201, 1202, 3);
    Bat(second->m_innings[0], 2, 0);
    Bat(second->m_innings[1], 3, 1);
    second->mi_currentInnings = 1;
    auto oneDay = Match(503, 1102, 2, 2, MATCHTYPE_ODI);
    Bat(oneDay->m_innings[0], 4, 2);
    // The loop goes over pointers because an initializer list would have to copy the matches,
    // which a unique_ptr forbids. Afterwards the four locals are null, so the expectations below
    // read from g_LiveMatches, where the second match drawn has index 2 behind the finished one.
    for (auto* m : {&full, &finished, &second, &oneDay})
        AddLive(std::move(*m));
    Enter();
    ASSERT_EQ(g_todaysView, TODAYS_VIEW_IN_PROGRESS);
    TodaysFixturesScreen_BuildInProgressRows(TODAYS_FILTER_ALL);
    ASSERT_EQ(g_todaysRows.size(), 4u);
    const Frame frame = Record();

    // Two innings of one side are 20 apart, while the next side, the situation and the next
    // pairing each follow after 30. So the first match ends at 330 and the second starts at 360.
    // The one-day match belongs to another competition, and its heading stands 50 below the
    // situation before it.
    const std::vector<Text> texts = {
        {230, 190, "Avonia Shield", YELLOW},
        {230, 215, "Northport Herons vs Southby Rovers", WHITE},
        {630, 215, "Day 3 of 4", VENUE},
        {800, 215, "Northport", VENUE},
        {230, 250, "Northport Herons", WHITE},
        {450, 250, "1st inn", NOTE_GREY},
        {530, 250, "40 all out", WHITE},
        {TOP_SCORER_X, 250, "Okafor 40*", FIGURES_GREY},
        {805, 250, "Marais 3-25", FIGURES_GREY},
        {450, 270, "2nd inn", NOTE_GREY},
        {530, 270, "4/1", WHITE},
        {230, 300, "Southby Rovers", WHITE},
        {450, 300, "1st inn", NOTE_GREY},
        {530, 300, "20/7 dec", WHITE},
        {230, 330, g_LiveMatches[0]->GetSituationText(), YELLOW},
        // The finished match takes no room; the next shares the heading.
        {230, 360, "Eastmere Kites vs Westfold Larks", WHITE},
        {230, 395, "Eastmere Kites", WHITE},
        {530, 395, "8/0", WHITE},
        {230, 425, "Westfold Larks", WHITE},
        {530, 425, "12/1", WHITE},
        {230, 455, g_LiveMatches[2]->GetSituationText(), YELLOW},
        // A one-day match: its heading only.
        {230, 505, "Tour Match - 1 day", YELLOW},
    };
    ExpectTexts(frame, texts);
    EXPECT_EQ(TextAt(frame, 450, 250)->m_font, &Game().m_secondTextFont);
    // Neither a top scorer of 20 nor a bowler with one wicket is named.
    EXPECT_EQ(TextAt(frame, TOP_SCORER_X, 300), nullptr);
    EXPECT_EQ(TextAt(frame, 805, 300), nullptr);
    // The white rule under the title.
    bool rule = false;
    for (const CWidgetDrawCall& call : frame)
        rule = rule || (call.mi_kind == DRAW_FILL && call.mi_x == 230 && call.mi_y == 242 && call.mi_x2 == 984 &&
                        call.mi_y2 == 244 && call.mi_colour == WHITE);
    EXPECT_TRUE(rule);
    EXPECT_EQ(Column(frame, 230).back()->mi_y, 505) << "nothing below the one-day match's heading";
}

// Entries stop above the bottom of the list, and the bar reaches every one
// of them: it shows whenever the entries from the top do not all fit, and
// runs to the first entry from which the rest all do.
TEST_F(TodaysFixturesPageTest, EntriesInProgressStopAboveTheBottomOfTheListAndEachIsReachable)
{
    // Four innings each: two entries fit, the third would reach below 670.
    const int32_t grounds[3] = {1, 2, 3};
    // Each entry has its title, four innings lines and a situation. The first situation falls at
    // 350 and the second at 515. A third entry would begin at 545 and put its situation at 680,
    // below the limit of 670, so it is left out whole.
    for (int32_t ground : grounds) {
        auto m = Match(10, 1101, 1102, ground);
        for (CInnings& in : m->m_innings)
            Bat(in, 2, 1);
        AddLive(std::move(m));
    }
    Enter();
    ASSERT_EQ(g_todaysView, TODAYS_VIEW_IN_PROGRESS);
    const Frame frame = Record();
    EXPECT_EQ(Column(frame, 630).size(), 2u) << "\"Day\" of two entries";
    for (const CWidgetDrawCall* call : Column(frame, 230))
        EXPECT_LE(call->mi_y, 670) << call->ms_text;
    EXPECT_EQ(g_todaysScrollBar->mb_visible, 1) << "three entries, two shown";
    // From the second entry on, the remaining two fit together, so the last useful first row is 1.
    // Unlike the starting list, this maximum comes from the height of the entries and not from a
    // fixed number of rows.
    EXPECT_EQ(g_todaysScrollBar->mi_maximum, 1);
    Wheel(-1);
    Wheel(-1);
    EXPECT_EQ(g_todaysScrollBar->mi_value, 1) << "held at the last first row";
    const Frame scrolled = Record();
    std::vector<std::string> cities;
    for (const CWidgetDrawCall* call : Column(scrolled, 800))
        cities.push_back(call->ms_text);
    // The entries differ only in their ground, so the cities tell which are on the page: grounds 2
    // and 3 after one step.
    EXPECT_EQ(cities, (std::vector<std::string>{"Southby", "Eastmere"})) << "the third entry reached";
    Game().Render();
    EXPECT_TRUE(kb_png::SavePng(g_pSystem->Canvas(), ScreenshotPath("todays_in_progress_scrolled")));

    // With one innings the third entry fits: no bar.
    g_LiveMatches[2]->m_innings[1] = CInnings();
    g_LiveMatches[2]->m_innings[2] = CInnings();
    g_LiveMatches[2]->m_innings[3] = CInnings();
    TodaysFixturesScreen_BuildInProgressRows(g_todaysFilter);
    EXPECT_EQ(g_todaysScrollBar->mb_visible, 0);
    // The temporary frame lives to the end of this statement and only the size is taken from it,
    // so no pointer into it remains.
    EXPECT_EQ(Column(Record(), 630).size(), 3u);

    // Five one-day matches: four show at a time, each heading alone.
    g_LiveMatches.clear();
    // The two competitions take turns so that no entry can share the heading of the one before it.
    // Five entries with four on the page leave a maximum of 1.
    for (int i = 0; i < 5; ++i)
        AddLive(Match(i % 2 == 0 ? 10 : 20, 1101, 1102, 1, MATCHTYPE_ODI));
    TodaysFixturesScreen_BuildInProgressRows(TODAYS_FILTER_ALL);
    EXPECT_EQ(g_todaysScrollBar->mb_visible, 1);
    EXPECT_EQ(g_todaysScrollBar->mi_maximum, 1);
}

TEST_F(TodaysFixturesPageTest, InProgressAfterALongerStartingListNeverStartsPastItsEnd)
{
    AddFixtures(20);
    const int32_t pairs[5][2] = {{1101, 1102}, {1102, 1101}, {1201, 1202}, {1202, 1201}, {1101, 1201}};
    // With one innings each, three of the five entries fit, so the list in progress has a maximum
    // of 5 - 3 = 2. The third pair has clubs of its own choosing so that the title tells which
    // entry is on top.
    for (const auto& p : pairs) {
        auto m = Match(10, p[0], p[1], 1);
        Bat(m->m_innings[0], 1, 0);
        AddLive(std::move(m));
    }
    Enter();
    for (int i = 0; i < 10; ++i)
        Wheel(-1);
    // Twenty rows less the twelve shown give 8. Ten wheel steps go past that, so the bar stands at
    // its very end before the shorter list is opened.
    ASSERT_EQ(g_todaysScrollBar->mi_maximum, 8);
    ASSERT_EQ(g_todaysScrollBar->mi_value, 8);

    Click(g_todaysInProgressButton);
    EXPECT_EQ(g_todaysView, TODAYS_VIEW_IN_PROGRESS);
    EXPECT_EQ(g_todaysRows.size(), 5u);
    EXPECT_EQ(g_todaysScrollBar->mi_maximum, 2);
    EXPECT_EQ(g_todaysScrollBar->mi_value, 2) << "held to the shorter list";
    EXPECT_EQ(g_todaysScrollBar->mb_visible, 1);
    // First row 2 is the third match added. Had the old value of 8 been kept, the list would start
    // beyond its five rows.
    EXPECT_EQ(TextOf(Record(), 230, 215), "Eastmere Kites vs Westfold Larks");

    Click(g_todaysStartingButton);
    EXPECT_EQ(g_todaysView, TODAYS_VIEW_STARTING);
    EXPECT_EQ(g_todaysScrollBar->mi_maximum, 8);
    // Both lists share one bar. Going back restores the longer range but not the old place: the
    // value held to 2 stays at 2.
    EXPECT_EQ(g_todaysScrollBar->mi_value, 2);

    // Three matches in progress: no bar, the first at the top.
    Click(g_todaysInProgressButton);
    // Shrinking the vector destroys the last two matches, so the rows, which were built for five,
    // must be rebuilt before the page is drawn again.
    g_LiveMatches.resize(3);
    TodaysFixturesScreen_BuildInProgressRows(g_todaysFilter);
    EXPECT_EQ(g_todaysScrollBar->mb_visible, 0);
    EXPECT_EQ(g_todaysScrollBar->mi_value, 0);
    EXPECT_EQ(TextOf(Record(), 230, 215), "Northport Herons vs Southby Rovers");
    // The opening list sized by the list it opened on.
    Game().SwitchScreen(MAIN_SCREEN);
    g_TodaysFixtures.clear();
    // Growing the vector adds null entries. The loop fills them before the page is entered, since
    // drawing up the list reads each match.
    g_LiveMatches.resize(5);
    for (size_t i = 3; i < 5; ++i)
        g_LiveMatches[i] = Match(10, 1101, 1102, 1);
    Enter();
    EXPECT_EQ(g_todaysView, TODAYS_VIEW_IN_PROGRESS);
    EXPECT_EQ(g_todaysScrollBar->mb_visible, 1);
    // There are no fixtures now, so a bar sized by the starting list would have a maximum of 0.
    EXPECT_EQ(g_todaysScrollBar->mi_maximum, 2);
}

TEST_F(TodaysFixturesPageTest, TheFilterRebuildsTheListShownAndGoesBackToTheTop)
{
    // Fixtures of nations 1, 2 and 3 (by ground) and one international.
    for (int i = 0; i < 14; ++i)
        g_TodaysFixtures.push_back(Fixture(10, 1101, 1102, 1));
    // Sixteen fixtures in all. The local filter drops only the one of nation 2, leaving 14 + 1 =
    // 15. The Test is played at a ground of nation 3, so it also answers to that nation's filter.
    g_TodaysFixtures.push_back(Fixture(20, 1201, 1202, 3));
    g_TodaysFixtures.push_back(Fixture(601, 3, 1, 4));
    AddLive(Match(20, 1201, 1202, 3));
    AddLive(Match(10, 1101, 1102, 1));
    Enter();
    ASSERT_EQ(g_todaysRows.size(), 15u);

    struct Case {
        int row;
        const char* caption;
        int32_t code;
        size_t starting, inProgress;
    } cases[] = {
        {0, "All games", 0, 16, 2},
        {1, "International", -1, 1, 0},
        {3, "Brelland", 2, 1, 1},
        {4, "Corvia", 3, 1, 0},
        {12, "Local & Int", 99, 15, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Each case ends on the matches in progress, so the next has to go back first. The choice
        // must act on the starting list before the other one is tried.
        if (g_todaysView != TODAYS_VIEW_STARTING)
            Click(g_todaysStartingButton);
        // The bar is moved to its end so that a value of 0 after the choice shows a return to the
        // top.
        g_todaysScrollBar->mi_value = g_todaysScrollBar->mi_maximum;
        Choose(c.row);
        EXPECT_STREQ(g_todaysFilterDropDown->ms_caption, c.caption);
        EXPECT_EQ(g_todaysFilterDropDown->mi_ddState, DROPDOWN_CLOSED);
        EXPECT_EQ(g_todaysFilter, c.code);
        EXPECT_EQ(g_todaysView, TODAYS_VIEW_STARTING);
        EXPECT_EQ(g_todaysRows.size(), c.starting);
        EXPECT_EQ(g_todaysScrollBar->mi_value, 0);
        // The other list is built with the same filter.
        Click(g_todaysInProgressButton);
        EXPECT_EQ(g_todaysRows.size(), c.inProgress);
        Choose(c.row);
        EXPECT_EQ(g_todaysView, TODAYS_VIEW_IN_PROGRESS) << "a choice keeps the list shown";
        EXPECT_EQ(g_todaysRows.size(), c.inProgress);
    }

    // Through the real drop-down: opened on its header, a nation's row clicked.
    Click(g_todaysStartingButton);
    frametest::Click(*m_headless, 580, 129);
    ASSERT_EQ(g_todaysFilterDropDown->mi_ddState, DROPDOWN_OPEN);
    // The header begins at 117 and is 25 high, with rows of 20 below it. The fourth row, index 3,
    // begins at 202, and the extra 10 puts the click in its middle at 212.
    frametest::Click(*m_headless, 580, 117 + 25 + 3 * 20 + 10);
    EXPECT_STREQ(g_todaysFilterDropDown->ms_caption, "Brelland");
    EXPECT_EQ(g_todaysFilter, 2);
    EXPECT_EQ(g_todaysRows.size(), 1u);
}

TEST_F(TodaysFixturesPageTest, TheCoachsNameOpensHisProfileAndLeavingDropsTheWidgets)
{
    AddFixtures(3);
    Enter();
    Click(g_todaysInProgressButton); // no matches in progress: disabled
    EXPECT_EQ(g_todaysView, TODAYS_VIEW_STARTING);
    // The other list is built just before the page is left, so the starting view found afterwards
    // is not simply left over from the last list built.
    TodaysFixturesScreen_BuildInProgressRows(TODAYS_FILTER_LOCAL);
    // This point lies on the coach's name, which is drawn at 512, 50 in the page's header.
    frametest::Click(*m_headless, 512, 60);
    EXPECT_EQ(Game().mi_currentScreen, STAFF_SCREEN);
    EXPECT_EQ(g_targetStaffId, COACH_STAFF_ID);
    EXPECT_EQ(g_todaysView, TODAYS_VIEW_STARTING) << "every visit starts on the starting list";
    // The widgets go with the page while these globals stay, so each has to be null, and the list
    // must let go of its bar, or the next build would reach a widget that is gone.
    EXPECT_EQ(g_todaysStartingButton, nullptr);
    EXPECT_EQ(g_todaysInProgressButton, nullptr);
    EXPECT_EQ(g_todaysProfileSpot, nullptr);
    EXPECT_EQ(g_todaysFilterDropDown, nullptr);
    EXPECT_EQ(g_todaysScrollBar, nullptr);
    EXPECT_EQ(g_todaysList.Bar(), nullptr);
    EXPECT_TRUE(g_todaysFixturesPanel.mv_widgets.empty());
    // A build while the page is away sizes no bar.
    EXPECT_EQ(TodaysFixtures_Refresh(), 3);
}

// The career's own morning: the club's cup match day.
class TodaysFixturesCareerTest : public officecareer::COfficeCareerTest {
protected:
    Frame Record() { return frametest::RecordFrame(Game()); }
};

TEST_F(TodaysFixturesCareerTest, TheCupMorningListsTheClubInYellow)
{
    ToMorning();
    ASSERT_EQ(Game().mi_currentScreen, TODAYS_FIXTURES_SCREEN);
    EXPECT_EQ(g_todaysView, TODAYS_VIEW_STARTING);
    ASSERT_FALSE(g_todaysRows.empty());
    const Frame frame = Record();
    const char* club = FindTeam(officecareer::CAREER_CLUB)->ms_name;
    int yellow = 0;
    int others = 0;
    for (const CWidgetDrawCall& call : frame) {
        // Home sides stand at 230 and away sides at 560. The height test skips the heading box and
        // the first competition heading at 190; later headings share the column but not the title
        // font, so the branch below passes over them.
        if (call.mi_kind != DRAW_TEXT || (call.mi_x != 230 && call.mi_x != 560) || call.mi_y < 200)
            continue;
        if (call.ms_text == club) {
            EXPECT_EQ(call.mi_colour, YELLOW);
            ++yellow;
        } else if (call.m_font == &Game().m_titleFont) {
            EXPECT_EQ(call.mi_colour, WHITE) << call.ms_text;
            ++others;
        }
    }
    EXPECT_EQ(yellow, 1);
    // Without at least one other side the check for white would have passed on nothing.
    EXPECT_GT(others, 0);
    EXPECT_EQ(TextOf(frame, 10, 30), "08:45");
    Game().Render();
    EXPECT_TRUE(kb_png::SavePng(g_pSystem->Canvas(), ScreenshotPath("todays_fixtures")));
}

TEST_F(TodaysFixturesCareerTest, ADayWithoutTheUsersGamesShowsNoPage)
{
    ToMorning();
    ASSERT_FALSE(g_TodaysFixtures.empty());
    // The local filter lets internationals through even for a coach without club or nation, so a
    // single one today would bring up the page and spoil the test.
    for (const CFixture& f : g_TodaysFixtures)
        ASSERT_LT(f.mi_competitionId, 500) << "an international today";
    // The same morning again for a coach without a side: none of the day's
    // fixtures is his, and the day goes on without the page.
    CUserCoach& user = g_UserCoaches.front();
    user.m_coach.mi_teamId = 0;
    user.m_coach.mi_countryId = 0;
    // The club is marked as human managed apart from the coach's own record, so both are cleared
    // to leave no side of his.
    FindTeam(officecareer::CAREER_CLUB)->mb_humanManaged = 0;
    // The page is already open from the first run of this morning. Leaving it makes the check on
    // the current screen mean something.
    Game().SwitchScreen(MAIN_SCREEN);
    std::vector<int32_t> switches;
    auto forward = ShellHooks().switchScreen;
    // The wrapper notes each screen asked for and passes the request on, so the day runs as usual.
    // It holds references to locals of this test, so the old hook must be put back before they go
    // out of scope.
    ShellHooks().switchScreen = [&](int32_t id) {
        switches.push_back(id);
        forward(id);
    };
    // Setting the step back makes the calendar run the morning again, this time for a coach with
    // no side.
    Calendar().mi_dayStep = DAYSTEP_MORNING;
    Calendar().AdvanceDay();
    ShellHooks().switchScreen = forward;
    EXPECT_EQ(std::count(switches.begin(), switches.end(), TODAYS_FIXTURES_SCREEN), 0);
    EXPECT_NE(Game().mi_currentScreen, TODAYS_FIXTURES_SCREEN);
    EXPECT_FALSE(g_TodaysFixtures.empty()) << "the day had fixtures";
}

TEST_F(TodaysFixturesCareerTest, TheNextMorningShowsTheCupMatchesInProgress)
{
    // The cup's first day played to its close; the day ends and the next
    // morning comes, before its fixtures are drawn up.
    ToEvening();
    // A copy, since the calendar's own date moves on while the day is being ended.
    const CDate matchDay = Calendar().m_date;
    // Four calls at most: a day that never ends fails the assertion below instead of hanging the
    // test.
    for (int call = 0; call < 4 && Calendar().m_date.mi_day == matchDay.mi_day; ++call)
        officecareer::ContinueDay(Calendar());
    ASSERT_NE(Calendar().m_date.mi_day, matchDay.mi_day);
    ASSERT_EQ(FormatClockTime(Calendar().m_date), std::string("08:45"));
    ASSERT_TRUE(g_TodaysFixtures.empty());
    // The size of the list stands for not found, so the check below the loop fails if the club is
    // in none of the matches.
    size_t clubMatch = g_LiveMatches.size();
    for (size_t i = 0; i < g_LiveMatches.size(); ++i) {
        const CMatch& m = *g_LiveMatches[i];
        ASSERT_EQ(m.mi_status, MATCHSTATUS_CLOSE_OF_PLAY);
        if (m.mi_homeId == officecareer::CAREER_CLUB || m.mi_awayId == officecareer::CAREER_CLUB)
            clubMatch = i;
    }
    ASSERT_LT(clubMatch, g_LiveMatches.size());

    Game().SwitchScreen(TODAYS_FIXTURES_SCREEN);
    EXPECT_EQ(g_todaysView, TODAYS_VIEW_IN_PROGRESS);
    EXPECT_FALSE(Shown(g_todaysStartingButton));
    EXPECT_TRUE(Shown(g_todaysInProgressButton));
    ASSERT_EQ(g_todaysRows.size(), g_LiveMatches.size()) << "the user nation's cup";
    const Frame frame = Record();
    const std::vector<const CWidgetDrawCall*> days = Column(frame, 630);
    ASSERT_FALSE(days.empty());
    for (const CWidgetDrawCall* day : days)
        EXPECT_EQ(day->ms_text, "Day 2 of " + std::to_string(g_LiveMatches.front()->mi_length));
    // A long pairing pushes its day to the right of 630, where the column search above does not
    // see it. This pass finds the text by its first letters wherever it stands in the list.
    for (const CWidgetDrawCall& c : frame) {
        if (c.mi_kind == DRAW_TEXT && c.ms_text.rfind("Day ", 0) == 0 && c.mi_y > 200) {
            EXPECT_EQ(c.ms_text, "Day 2 of " + std::to_string(g_LiveMatches.front()->mi_length));
        }
    }
    // Each entry drawn has its situation; none reaches below the list.
    for (const CWidgetDrawCall* call : Column(frame, 230))
        EXPECT_LE(call->mi_y, 670) << call->ms_text;
    // Each pairing names both clubs whole (the game's longest pair among
    // them), its day after it and clear of the city.
    int pairings = 0;
    // The title is looked up by the full text of both names, so a shortened name counts as
    // missing. The day and the city are then the texts at the same height: the day by its first
    // letters, because its x may vary, the city by its fixed column.
    for (const std::unique_ptr<CMatch>& m : g_LiveMatches) {
        const std::string pairing = std::string(FindTeam(m->mi_homeId)->ms_name) + " vs " + FindTeam(m->mi_awayId)->ms_name;
        const CWidgetDrawCall* title = nullptr;
        for (const CWidgetDrawCall& c : frame)
            if (c.mi_kind == DRAW_TEXT && c.mi_x == 230 && c.ms_text == pairing)
                title = &c;
        ASSERT_NE(title, nullptr) << pairing;
        ++pairings;
        const CWidgetDrawCall* day = nullptr;
        const CWidgetDrawCall* city = nullptr;
        for (const CWidgetDrawCall& c : frame) {
            if (c.mi_kind != DRAW_TEXT || c.mi_y != title->mi_y)
                continue;
            if (c.ms_text.rfind("Day ", 0) == 0)
                day = &c;
            if (c.mi_x == 800)
                city = &c;
        }
        ASSERT_NE(day, nullptr) << pairing;
        ASSERT_NE(city, nullptr) << pairing;
        EXPECT_GE(day->mi_x, 630);
        // Compares the measured right edge of one text with the left edge of the next, so names
        // that fit only by running into the day, or a day running into the city, are caught.
        EXPECT_LT(fitted_text::Extent(*title).right, day->mi_x) << pairing;
        EXPECT_LT(fitted_text::Extent(*day).right, city->mi_x) << pairing;
    }
    // The loop covers each match in progress, so this also says that the cup has three of them and
    // that they are on the page together without scrolling.
    EXPECT_EQ(pairings, 3);
    Game().Render();
    EXPECT_TRUE(kb_png::SavePng(g_pSystem->Canvas(), ScreenshotPath("todays_in_progress")));
}

} // namespace todaysfixturestest
