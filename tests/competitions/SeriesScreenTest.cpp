// The international-series screen: the Setup view through clicks (the
// sides by their rows, the "Human?" boxes, the kind boxes, Add Match and
// the row buttons, the venue choices and the locks), the Schedule and Stats
// views after a series played by the computer, the small scorecards of
// made-up matches, Play with and without a human side, the load and notice
// windows, Output to HTML and Exit Game.
#include "tests/career/DayAdvanceFixture.h"
#include "tests/common/GeneratedWorld.h"
#include "tests/competitions/CompetitionPageKit.h"

#include "career/SaveGame.h"
#include "career/Series.h"
#include "career/SeriesFiles.h"
#include "engine/Match.h"
#include "screens/competitions/SeriesScreen.h"
#include "screens/competitions/StatTable.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/shared/PlayerOrders.h"
#include "screens/squad/CountryScreen.h"
#include "screens/squad/SquadScreens.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/Settings.h"
#include "shell/gui/Button.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/TitleBar.h"
#include "shell/gui/Window.h"
#include "world/FileIO.h"
#include "world/GameRand.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/SeriesState.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace seriesscreentest {

namespace fs = std::filesystem;
using Frame = std::vector<CWidgetDrawCall>;
using comptest::TextAt;

// Nation ids as the country lists, the grounds and the schedule entries use them. g_seriesHomeTeam
// and g_seriesAwayTeam hold the id less one, so Australia is 0 there and England 1.
constexpr int32_t AUSTRALIA = 1;
constexpr int32_t ENGLAND = 2;
constexpr int32_t SCOTLAND = 14;

// Locked and Usable are not opposites. A null or hidden widget is neither, so a failed Usable can
// mean hidden as well as disabled, while Locked asks for a widget that is shown and disabled.
bool Locked(const CWidget* w) { return w && w->mb_visible == 1 && w->mb_disabled == 1; }
bool Usable(const CWidget* w) { return w && w->mb_visible == 1 && w->mb_disabled == 0; }

// Reads a fixed-size text field that may be full to its last byte and then has no ending zero;
// strnlen stops at the given size.
std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Builds the text that the schedule is expected to show for a venue, name and first address line
// joined by a comma, or "-" for an id that finds no ground.
std::string GroundLine(int32_t groundId)
{
    const CGround* g = FindGround(groundId);
    return g ? Field(g->ms_name, sizeof g->ms_name) + ", " + Field(g->ms_address1, sizeof g->ms_address1) : "-";
}

Frame DrawScreen() { return drawlog::Record([] { SeriesScreen_Draw(); }); }

// Turns an id into its row in the list. The two differ as soon as ids are skipped: Scotland has id
// 14 but row 12. The answer is -1 when no row has the id, so a caller that indexes with it needs
// the id to be listed.
int RowOf(const CDropDown* list, int32_t id)
{
    for (int i = 0; i < list->RowCount(); ++i)
        if (list->mv_rows[static_cast<size_t>(i)].mi_id == id)
            return i;
    return -1;
}

// Fixture that puts a generated world into series mode and gives each test its own folders for
// saves and HTML output. The series lives in globals, so they are reset both before and after a
// test. Most helpers act through clicks as a user would: Enter opens the screen, Choose and Add
// fill the schedule, ComputerSeries starts a series without a human side.
class CSeriesScreenTest : public comptest::CCompetitionPageTest {
protected:
    void SetUp() override
    {
        comptest::CCompetitionPageTest::SetUp();
        RegisterSquadScreens();
        LoadGeneratedWorld();
        m_calendar.mi_mode = GAMEMODE_SERIES;
        ResetSeries();
        g_seriesView = SERIESVIEW_SETUP;
        // A fixed seed makes the matches that the computer plays come out the same from run to
        // run.
        GameSrand(3);
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep tests that run at the same time in different
        // processes out of each other's folders.
        m_folder = fs::temp_directory_path() / ("kb-series-screen-" + std::to_string(::getpid()) + "-" + test->name());
        // Clears what an earlier run with the same process id may have left. The tests count on
        // empty folders, for instance when they expect Load Series to be disabled.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "saves");
        fs::create_directories(m_folder / "output");
        // Copied before SetFolder overwrites the globals, so that TearDown can put them back.
        m_savedSaves = g_savesFolder;
        m_savedOutput = g_outputFolder;
        SetFolder(g_savesFolder, m_folder / "saves");
        SetFolder(g_outputFolder, m_folder / "output");
    }

    void TearDown() override
    {
        comptest::CCompetitionPageTest::TearDown();
        ResetSeries();
        g_seriesView = SERIESVIEW_SETUP;
        // The matches that a series adds to the fixture list must not stay behind for the next
        // test.
        g_Fixtures.clear();
        // The globals point back to their former folders before the temporary one is deleted.
        std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", m_savedSaves.c_str());
        std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", m_savedOutput.c_str());
        // With an error code the removal reports a failure instead of throwing out of TearDown.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    // N is deduced from the array passed in, so the bound given to snprintf is the real size of
    // the folder field. A path that is too long is cut.
    template <size_t N>
    static void SetFolder(char (&folder)[N], const fs::path& path)
    {
        std::snprintf(folder, N, "%s", path.c_str());
    }

    // The ASSERT returns only from this helper, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE. Tests also call it with the screen already showing, after
    // ResetSeries, so that the widgets are filled again from the globals.
    void Enter()
    {
        Game().SwitchScreen(INTERNATIONAL_SERIES_SCREEN);
        ASSERT_EQ(Game().mi_currentScreen, INTERNATIONAL_SERIES_SCREEN);
    }

    void Choose(CDropDown* list, int row)
    {
        // Ends the helper before the list is dereferenced in the next line.
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(frametest::ChooseRow(*m_headless, *list, row));
    }

    // The kind box clicked, then Add Match.
    void Add(CTickBox* kind)
    {
        // The kind has to be clicked first, since Add Match takes the kind whose box is checked at
        // that moment.
        ClickWidget(kind);
        ClickWidget(g_seriesAddButton);
    }

    // A schedule of the kinds between the preset sides with no human side,
    // started with Play.
    void ComputerSeries(std::initializer_list<CTickBox**> kinds)
    {
        ASSERT_NO_FATAL_FAILURE(Enter());
        // A new series has the home side preset as human, so one click on its box leaves both
        // sides to the computer.
        ClickWidget(g_seriesHomeHumanBox);
        // The kinds come as addresses of the global widget pointers and are read only here, after
        // Enter, so that the widgets of the current screen are clicked.
        for (CTickBox** kind : kinds)
            Add(*kind);
        // This first click on Play starts the series without playing anything; a test clicks again
        // for each match it wants.
        ClickWidget(g_seriesPlayButton);
        ASSERT_EQ(g_seriesStarted, 1);
    }

    // Save clicked where the save fails: no notice, an OK box, whose text
    // is given ("" when none is shown).
    std::string RefusedSaveText()
    {
        ClickWidget(g_seriesSaveButton);
        EXPECT_EQ(g_seriesNoticeWindow->mb_visible, 0) << "no \"Series Saved\"";
        // The box is queued by the click and comes up with a frame, so one frame has to pass
        // before it can be seen.
        frametest::Tick(*m_headless);
        EXPECT_TRUE(MessageBoxVisible());
        EXPECT_EQ(g_messageBoxKind, MESSAGE_OK);
        // Without a box the caller gets an empty text, which fails its check for the message's
        // beginning; the text of an earlier box is not handed on.
        return MessageBoxVisible() ? g_messageBoxText : "";
    }

    // The in-game box answered with its OK, as the user would.
    void AnswerBox()
    {
        // Lets a box that is only queued come up before its OK is clicked.
        frametest::Tick(*m_headless);
        ASSERT_TRUE(MessageBoxVisible());
        frametest::ClickInWindow(*m_headless, *g_messageBox.m_window, *g_messageBox.m_ok);
        ASSERT_FALSE(MessageBoxVisible());
    }

    fs::path Saves() const { return m_folder / "saves"; }

    fs::path m_folder;
    // The folder globals as SetUp found them.
    std::string m_savedSaves, m_savedOutput;
};

// ------------------------------------------------------------ Setup

TEST_F(CSeriesScreenTest, ASideChosenEqualToTheOtherMovesTheOtherOneRowNotOneId)
{
    // When both lists come to the same nation, the one just chosen keeps it and the other side
    // moves one row up, or one row down when there is none above: a choice of row 6 sends the
    // other to row 5, a choice of row 0 sends it to row 1.
    struct Case {
        const char* name;
        int homeRowFirst;   // chosen in the home list first; -1: the preset
        int awayRowFirst;   // then in the touring list; -1: as it is
        bool touring;       // then a row of the touring list, else of the home list
        int row;            // that row: the other side's
        int expectHomeRow;
        int expectAwayRow;
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    const int scotland = RowOf(g_seriesHomeChoice, SCOTLAND);
    // This is the row where moving by row and moving by id part. One row up from Scotland is row
    // 11, nation 12, while one id down would be 13, which the list does not have.
    ASSERT_EQ(scotland, 12) << "the nations 1 to 12, 14, 15, 16 and 18: Scotland is row 12";
    const Case cases[] = {
        {"touring = home at the first row", -1, -1, true, 0, 1, 0},
        {"home = touring at the second row", -1, -1, false, 1, 1, 0},
        {"touring = home at a middle row", 6, -1, true, 6, 5, 6},
        {"touring = home at Scotland's row", scotland, -1, true, scotland, scotland - 1, scotland},
        {"home = touring at Scotland's row", -1, scotland, false, scotland, scotland, scotland - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings back the presets, home at row 0 and touring at row 1, which the cases with -1
        // build on.
        ResetSeries();
        ASSERT_NO_FATAL_FAILURE(Enter());
        EXPECT_EQ(g_seriesHomeChoice->mi_selected, 0);
        EXPECT_EQ(g_seriesAwayChoice->mi_selected, 1);
        if (c.homeRowFirst >= 0)
            Choose(g_seriesHomeChoice, c.homeRowFirst);
        if (c.awayRowFirst >= 0)
            Choose(g_seriesAwayChoice, c.awayRowFirst);
        Choose(c.touring ? g_seriesAwayChoice : g_seriesHomeChoice, c.row);
        // The expected side is read from the list's own row and compared less one: row 12 has id
        // 14, so the global must be 13.
        const int32_t homeId = g_seriesHomeChoice->mv_rows[static_cast<size_t>(c.expectHomeRow)].mi_id;
        const int32_t awayId = g_seriesAwayChoice->mv_rows[static_cast<size_t>(c.expectAwayRow)].mi_id;
        EXPECT_EQ(g_seriesHomeTeam, homeId - 1);
        EXPECT_EQ(g_seriesAwayTeam, awayId - 1);
        EXPECT_STREQ(g_seriesHomeChoice->ms_caption, g_seriesHomeChoice->mv_rows[c.expectHomeRow].ms_text);
        EXPECT_STREQ(g_seriesAwayChoice->ms_caption, g_seriesAwayChoice->mv_rows[c.expectAwayRow].ms_text);
        // The venues are the home side's.
        ASSERT_FALSE(g_seriesVenues.empty());
        // An empty list would let this loop pass without checking anything, hence the assert
        // before it.
        for (int32_t ground : g_seriesVenues)
            EXPECT_EQ(FindGround(ground)->mi_countryId, homeId);
    }
}

TEST_F(CSeriesScreenTest, AtMostOneSideIsHumanAndTheKindBoxesAreRadioButtons)
{
    // A click on a checked box clears it; a click on a clear box checks it and clears the other.
    // Starting from the human home side, touring then home gives 0/1 and then 1/0, while touring
    // twice gives 0/1 and then 0/0, so having no human side is allowed.
    struct HumanCase {
        std::vector<bool> clicks; // true: the touring box, false: the home box
        uint8_t home, away;
    };
    const HumanCase humans[] = {
        {{}, 1, 0},
        {{true}, 0, 1},
        {{true, true}, 0, 0},
        {{false}, 0, 0},
        {{false, false}, 1, 0},
        {{true, false}, 1, 0},
    };
    for (const HumanCase& c : humans) {
        ResetSeries();
        ASSERT_NO_FATAL_FAILURE(Enter());
        for (bool touring : c.clicks)
            ClickWidget(touring ? g_seriesAwayHumanBox : g_seriesHomeHumanBox);
        SCOPED_TRACE(c.clicks.size());
        EXPECT_EQ(g_seriesHomeHuman, c.home);
        EXPECT_EQ(g_seriesAwayHuman, c.away);
        // The boxes are compared as well as the globals, since a box that was cleared from the
        // other side must also show it.
        EXPECT_EQ(g_seriesHomeHumanBox->mb_checked, c.home);
        EXPECT_EQ(g_seriesAwayHumanBox->mb_checked, c.away);
    }

    // Unlike the human boxes, a kind box that is clicked while checked stays checked, so one kind
    // is chosen at all times: ODI clicked twice is still ODI.
    struct KindCase {
        std::vector<CTickBox**> clicks;
        int checked; // 0 Test, 1 ODI, 2 T20
        int32_t kind;
    };
    // Holds the addresses of the widget globals, not the widgets, because Enter runs again in each
    // turn of the loop after this table is built.
    const KindCase kinds[] = {
        {{}, 0, SERIESMATCH_TEST},
        {{&g_seriesOdiBox}, 1, SERIESMATCH_ODI},
        {{&g_seriesOdiBox, &g_seriesOdiBox}, 1, SERIESMATCH_ODI},
        {{&g_seriesT20Box}, 2, SERIESMATCH_T20},
        {{&g_seriesT20Box, &g_seriesTestBox}, 0, SERIESMATCH_TEST},
        {{&g_seriesTestBox}, 0, SERIESMATCH_TEST},
    };
    for (const KindCase& c : kinds) {
        ResetSeries();
        ASSERT_NO_FATAL_FAILURE(Enter());
        for (CTickBox** box : c.clicks)
            ClickWidget(*box);
        SCOPED_TRACE(c.clicks.size());
        CTickBox* boxes[] = {g_seriesTestBox, g_seriesOdiBox, g_seriesT20Box};
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(boxes[b]->mb_checked, b == c.checked ? 1 : 0) << b;
        // The entry that is added shows that the checked box is also the kind the series uses.
        ClickWidget(g_seriesAddButton);
        ASSERT_EQ(g_seriesSchedule.size(), 1u);
        EXPECT_EQ(g_seriesSchedule[0].mi_kind, c.kind);
    }
}

TEST_F(CSeriesScreenTest, AddMatchFillsTheRowsUpToFiveAndLocksTheSetup)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The fixture's saves folder is still empty at this point.
    EXPECT_EQ(g_seriesLoadButton->mb_disabled, 1) << "no saved series: Load Series is disabled";
    EXPECT_EQ(g_seriesPlayButton->mb_disabled, 1);
    EXPECT_EQ(TextAt(DrawScreen(), 512, 15), "International Series");
    Add(g_seriesTestBox);
    Add(g_seriesOdiBox);
    Add(g_seriesT20Box);
    Add(g_seriesTestBox);
    Add(g_seriesOdiBox);
    ASSERT_EQ(g_seriesSchedule.size(), 5u);
    EXPECT_EQ(g_seriesAddButton->mb_disabled, 1) << "five matches: Add Match is disabled";
    // A click on the disabled button must leave the five entries as they are.
    ClickWidget(g_seriesAddButton);
    EXPECT_EQ(g_seriesSchedule.size(), 5u);
    for (const CWidget* w : std::initializer_list<const CWidget*>{g_seriesHomeHumanBox, g_seriesAwayHumanBox,
                                                                  g_seriesHomeChoice, g_seriesAwayChoice})
        EXPECT_TRUE(Locked(w)) << "the sides and their human choices are locked with a schedule";
    for (const CWidget* w : std::initializer_list<const CWidget*>{g_seriesTestBox, g_seriesOdiBox, g_seriesT20Box})
        EXPECT_TRUE(Usable(w)) << "the kinds stay free: the entries mix them";
    EXPECT_TRUE(Usable(g_seriesPlayButton));
    EXPECT_STREQ(g_seriesTitle, "Australia vs England");

    const Frame log = DrawScreen();
    // A title counts within its own kind and not by row, so the fourth row is the 2nd Test and the
    // fifth the 2nd ODI.
    const char* titles[] = {"1st Test", "1st ODI", "1st T20", "2nd Test", "2nd ODI"};
    for (int r = 0; r < SERIES_ROWS; ++r) {
        EXPECT_EQ(TextAt(log, 310, 430 + 30 * r), titles[r]);
        EXPECT_TRUE(Usable(g_seriesRemoveButtons[r]));
        const CDropDown* venues = g_seriesVenueChoices[r];
        ASSERT_TRUE(Usable(venues));
        // The rows of a venue list stand in the order of g_seriesVenues, so a row number can serve
        // as an index into it. The choice of row 2 further down relies on this.
        ASSERT_EQ(venues->RowCount(), static_cast<int32_t>(g_seriesVenues.size()));
        for (size_t v = 0; v < g_seriesVenues.size(); ++v)
            EXPECT_EQ(venues->mv_rows[v].mi_id, g_seriesVenues[v]);
        // Both texts are fixed-size fields of different lengths, so they are read through Field
        // with a limit of their own.
        EXPECT_EQ(Field(venues->ms_caption, sizeof venues->ms_caption),
                  Field(FindGround(g_seriesSchedule[static_cast<size_t>(r)].mi_venue)->ms_name, 60));
    }
    Screenshot("series_setup");

    // A venue chosen on the second row.
    ASSERT_GE(g_seriesVenues.size(), 3u);
    // Picks the third ground, which is why at least three venues are asserted first.
    Choose(g_seriesVenueChoices[1], 2);
    EXPECT_EQ(g_seriesSchedule[1].mi_venue, g_seriesVenues[2]);
    EXPECT_EQ(Field(g_seriesVenueChoices[1]->ms_caption, 100), Field(FindGround(g_seriesVenues[2])->ms_name, 60));

    // A Cancel takes its entry out and Add Match is back.
    ClickWidget(g_seriesRemoveButtons[0]);
    ASSERT_EQ(g_seriesSchedule.size(), 4u);
    // The venue chosen on the second row now stands on the first, so an entry takes its venue
    // along when it moves up.
    EXPECT_EQ(g_seriesSchedule[0].mi_venue, g_seriesVenues[2]) << "the later entries move up";
    EXPECT_EQ(Field(g_seriesVenueChoices[0]->ms_caption, 100), Field(FindGround(g_seriesVenues[2])->ms_name, 60));
    EXPECT_TRUE(Usable(g_seriesAddButton));
    // With four entries left, the controls of the fifth row must go out of use together with it.
    EXPECT_FALSE(Usable(g_seriesVenueChoices[4]));
    EXPECT_FALSE(Usable(g_seriesRemoveButtons[4]));
    // The first row's button is clicked each time, because the entries below move up into its
    // place.
    for (int r = 0; r < 4; ++r)
        ClickWidget(g_seriesRemoveButtons[0]);
    EXPECT_TRUE(g_seriesSchedule.empty());
    EXPECT_EQ(g_seriesPlayButton->mb_disabled, 1);
    EXPECT_TRUE(Usable(g_seriesHomeChoice)) << "an empty schedule frees the setup";
}

// ------------------------------------------------------------ the views after a series

TEST_F(CSeriesScreenTest, ScheduleAndStatsAfterAComputerOnlyTestOdiAndTest)
{
    ASSERT_NO_FATAL_FAILURE(ComputerSeries({&g_seriesTestBox, &g_seriesOdiBox, &g_seriesTestBox}));
    EXPECT_EQ(g_seriesView, SERIESVIEW_SCHEDULE);
    // The caption names the touring side first, while the series title names the home side first.
    EXPECT_EQ(std::string(g_seriesTitleBar->ms_caption), "Schedule - England in Australia");
    EXPECT_EQ(g_seriesSetupTab->mb_disabled, 1);
    EXPECT_TRUE(Usable(g_seriesScheduleTab));
    EXPECT_TRUE(Usable(g_seriesStatsTab));
    EXPECT_TRUE(g_FinishedMatches.empty()) << "the first Play only starts the series";

    // Without a human side, one click on Play plays one entry to its end and stays on this screen.
    for (int match = 1; match <= 3; ++match) {
        ClickWidget(g_seriesPlayButton);
        ASSERT_EQ(g_FinishedMatches.size(), static_cast<size_t>(match));
        EXPECT_EQ(Game().mi_currentScreen, INTERNATIONAL_SERIES_SCREEN);
    }
    EXPECT_EQ(g_seriesPlayButton->mb_disabled, 1) << "every entry finished";

    const Frame log = DrawScreen();
    EXPECT_EQ(TextAt(log, 512, 15), "Australia vs England");
    EXPECT_EQ(TextAt(log, 512, 740), Field(g_seriesStatusText, sizeof g_seriesStatusText));
    const char* titles[] = {"1st Test", "1st ODI", "2nd Test"};
    int moms = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The blocks of the entries are 110 pixels apart: 170, 280 and 390.
        const int y = 170 + 110 * i;
        // The entries were played in schedule order, so index i means the same match in
        // g_FinishedMatches and in g_seriesSchedule.
        const CMatch& m = *g_FinishedMatches[static_cast<size_t>(i)];
        EXPECT_EQ(TextAt(log, 230, y), titles[i]);
        EXPECT_EQ(TextAt(log, 330, y), GroundLine(g_seriesSchedule[static_cast<size_t>(i)].mi_venue));
        EXPECT_EQ(TextAt(log, 600, y), m.GetSituationText());
        // A search limited to position 0 is a test for the beginning of the text.
        moms += TextAt(log, 860, y).rfind("MOM: ", 0) == 0 ? 1 : 0;
        // Each side's first innings on its own line.
        const int lineY = y + (i == 1 ? 32 : 30);
        // The first line of a block goes to the side that batted first. It lies 30 pixels below
        // the title for a Test and 32 for the one-day match in the middle.
        EXPECT_EQ(TextAt(log, 230, lineY), m.GetSideName(m.m_innings[0].mi_battingSide));
        EXPECT_TRUE(Usable(g_seriesMatchAreas[i]));
    }
    EXPECT_EQ(moms, 3) << "\"MOM: \" once a match";
    // The one-day match is the second block, so its first innings line is at 170 + 110 + 32 = 312;
    // its overs stand in the column at 460.
    EXPECT_NE(TextAt(log, 460, 170 + 110 + 32).find(" overs"), std::string::npos);
    Screenshot("series_schedule");

    // A match area opens its match's scorecard.
    ClickWidget(g_seriesMatchAreas[1]);
    EXPECT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    // The scorecard must get the very match whose area was clicked, not a copy or the latest one.
    EXPECT_EQ(g_scorecardMatch, g_FinishedMatches[1].get());
    // With no match under way the shell's Continue goes back to the series.
    ASSERT_TRUE(Usable(g_shellControls.m_continue.get()));
    ClickWidget(g_shellControls.m_continue.get());
    ASSERT_EQ(Game().mi_currentScreen, INTERNATIONAL_SERIES_SCREEN);
    EXPECT_EQ(g_seriesView, SERIESVIEW_SCHEDULE) << "back on the schedule";

    // The Stats view: its nine choices, the batting averages first.
    ClickWidget(g_seriesStatsTab);
    EXPECT_EQ(std::string(g_seriesTitleBar->ms_caption), "Stats - England in Australia");
    ASSERT_TRUE(Usable(g_seriesStatChoiceList));
    const char* choices[] = {"Batting Averages", "Bowling Averages", "Most Runs", "Most Wickets", "Highest Score",
                             "Best Bowling Figures", "Most 4's in an innings", "Most 6's in an innings",
                             "Most boundaries in an innings"};
    ASSERT_EQ(g_seriesStatChoiceList->RowCount(), 9);
    for (int r = 0; r < 9; ++r)
        EXPECT_STREQ(g_seriesStatChoiceList->mv_rows[static_cast<size_t>(r)].ms_text, choices[r]);
    EXPECT_EQ(g_seriesStatChoice, PLAYERSTAT_BATTING_AVERAGES);
    // More than 20 rows are needed here, since the page has 20 lines and the scroll bar shows only
    // beyond that.
    ASSERT_GT(g_seriesStatRows.size(), 20u) << "both sides' players of three matches";
    EXPECT_EQ(g_seriesScrollBar->mb_visible, 1);
    // The maximum is the last possible first row: 22 rows would give 2.
    EXPECT_EQ(g_seriesScrollBar->mi_maximum, static_cast<int32_t>(g_seriesStatRows.size()) - 20);
    Frame stats = DrawScreen();
    EXPECT_EQ(TextAt(stats, 230, 195), "Name");
    EXPECT_EQ(TextAt(stats, 240, 222), g_seriesStatRows[0].PlayerNameText());
    Screenshot("series_stats");

    // Every build starts its filter afresh: the Stats view chosen again and
    // the screen entered again still filter on the two sides alone.
    ClickWidget(g_seriesScheduleTab);
    ClickWidget(g_seriesStatsTab);
    ASSERT_NO_FATAL_FAILURE(Enter());
    ClickWidget(g_seriesStatsTab);
    ASSERT_EQ(g_seriesView, SERIESVIEW_STATS);
    // A filter that added to its former contents would hold the two nations more than once by now.
    EXPECT_EQ(g_seriesStatsFilter.mv_teams, (std::vector<int32_t>{AUSTRALIA, ENGLAND}));
    EXPECT_TRUE(g_seriesStatsFilter.mv_competitions.empty());

    // Bowling averages: the Test's haul headings.
    comptest::ChooseRowById(*m_headless, g_seriesStatChoiceList, PLAYERSTAT_BOWLING_AVERAGES);
    EXPECT_STREQ(g_seriesStatChoiceList->ms_caption, "Bowling Averages");
    stats = DrawScreen();
    EXPECT_EQ(TextAt(stats, 900, 195), "5w");
    EXPECT_EQ(TextAt(stats, 950, 195), "10w");
    // The kind is changed straight in the schedule and only the drawing is repeated, so the
    // headings have to follow the first entry at draw time.
    g_seriesSchedule[0].mi_kind = SERIESMATCH_ODI;
    stats = DrawScreen();
    EXPECT_EQ(TextAt(stats, 900, 195), "4w") << "a series opened by a one-day match";
    EXPECT_EQ(TextAt(stats, 950, 195), "5w");
    // Put back, because the match labels checked below count the titles by kind.
    g_seriesSchedule[0].mi_kind = SERIESMATCH_TEST;

    // The innings tables: the title, the heading left of the names, each
    // row's match by its own kind and number.
    comptest::ChooseRowById(*m_headless, g_seriesStatChoiceList, PLAYERSTAT_HIGHEST_SCORE);
    ASSERT_FALSE(g_seriesStatRows.empty());
    stats = DrawScreen();
    EXPECT_EQ(TextAt(stats, 230, 170), "Highest Individual Scores");
    EXPECT_EQ(TextAt(stats, 230, 195), "Player");
    EXPECT_EQ(TextAt(stats, 240, 222), g_seriesStatRows[0].PlayerNameText());
    // The label: the title of the finished match the row comes from, and
    // that match's ground.
    const CStatRow& best = g_seriesStatRows[0];
    // Finds the match by its id, passing over empty pointers in the list.
    const auto from = std::find_if(g_FinishedMatches.begin(), g_FinishedMatches.end(),
                                   [&](const auto& m) { return m && m->mi_matchId == best.mi_matchId; });
    ASSERT_NE(from, g_FinishedMatches.end());
    // The position in the finished list also picks the title and the schedule entry, as the
    // matches were played in that order.
    const size_t f = static_cast<size_t>(from - g_FinishedMatches.begin());
    EXPECT_EQ(TextAt(stats, 410, 222),
              titles[f] + std::string(", ") + Field(FindGround(g_seriesSchedule[f].mi_venue)->ms_name, 60));
    EXPECT_EQ(TextAt(stats, 930, 222), g_seriesStatRows[0].RunsText());
}

TEST_F(CSeriesScreenTest, TheStatsBarShowsFromTwentyOneRowsAndScrollsOnlyOverRows)
{
    ASSERT_NO_FATAL_FAILURE(ComputerSeries({&g_seriesT20Box}));
    ClickWidget(g_seriesStatsTab);
    ASSERT_EQ(g_seriesView, SERIESVIEW_STATS);
    // Copies of a real row keep the made-up rows well formed; a default row stands in when the
    // series gave none.
    const CStatRow model = g_seriesStatRows.empty() ? CStatRow() : g_seriesStatRows[0];
    struct Case {
        int rows;
        bool bar;
        int last; // the last first row
    };
    // The limit lies between 20 and 21 rows. With 21 the last first row is 21 - 20 = 1, with 25 it
    // is 5, and up to 20 the list cannot scroll at all.
    for (const Case c : {Case{19, false, 0}, Case{20, false, 0}, Case{21, true, 1}, Case{25, true, 5}}) {
        SCOPED_TRACE(c.rows);
        // Rows that name themselves by their player ids.
        g_seriesStatRows.assign(static_cast<size_t>(c.rows), model);
        for (int r = 0; r < c.rows; ++r)
            g_seriesStatRows[static_cast<size_t>(r)].mi_playerId = 1 + r;
        // The rows were replaced behind the list's back, so it has to be told their new number
        // before the bar and the range are right.
        g_seriesStatList.SetRows(c.rows);
        EXPECT_EQ(g_seriesScrollBar->mb_visible, c.bar ? 1 : 0);
        if (c.bar) {
            EXPECT_EQ(g_seriesScrollBar->mi_maximum, c.last);
        }
        // Eight notches down are more than the five rows of the longest case, so the list has to
        // stop by itself at its last first row.
        for (int notch = 0; notch < 8; ++notch)
            Wheel(-1);
        EXPECT_EQ(g_seriesStatList.First(), c.last);
        const Frame log = DrawScreen();
        for (int j = 0; j < SERIES_STAT_LINES; ++j) {
            // Line j shows row j plus the first row. With 19 rows the twentieth line has no row
            // and must stay blank.
            const int row = j + c.last;
            const std::string shown = TextAt(log, 240, 222 + 20 * j);
            const std::string expected =
                row < c.rows ? g_seriesStatRows[static_cast<size_t>(row)].PlayerNameText() : "<none>";
            EXPECT_EQ(shown, expected) << j;
        }
    }
}

// ------------------------------------------------------------ made-up matches

// A finished match between Australia and England, with innings set line by
// line: the batting line 0's runs, the wickets, and the best bowler's
// figures.
struct InningsSpec {
    // A nation id, AUSTRALIA or ENGLAND; SetInnings makes the other one the fielding side.
    int32_t battingSide;
    int total;
    int wickets;
    bool declared;
    // Balls and not overs: 293 balls are 48 overs and 5 balls, shown as "48.5 overs".
    int balls;
    int topRuns;      // batting line 0, the top scorer
    bool topNotOut;
    int bowlerWickets; // bowling line 0, the best bowler
    int bowlerRuns;
};

// Fixture that writes finished matches and their schedule entries straight into the globals, so
// that each score, wicket and ground is known in advance. A test adds an entry with AddEntry, adds
// its match with AddMatch and fills the innings with SetInnings; then it either formats one block
// directly or opens the screen.
class CSeriesMatchesTest : public CSeriesScreenTest {
protected:
    static void SetInnings(CMatch& m, int slot, const InningsSpec& s)
    {
        CInnings& in = m.m_innings[slot];
        in.mb_started = 1;
        in.mi_battingSide = s.battingSide;
        in.mi_fieldingSide = s.battingSide == AUSTRALIA ? ENGLAND : AUSTRALIA;
        in.mi_state = s.declared ? INNINGS_DECLARED : 0;
        in.mi_balls = s.balls;
        // Player ids follow the side: Australia's lines start at player 1 and England's at player
        // 20. The bowling lines below take the other side's ids.
        const int first = s.battingSide == AUSTRALIA ? 1 : 20;
        // The wickets: the top scorer's (when he is out) and the next lines'.
        const int others = s.wickets - (s.topNotOut ? 0 : 1);
        for (int k = 0; k < SIDE_PLAYERS; ++k) {
            in.m_batting[k] = CBattingLine();
            in.m_batting[k].mi_player = first + k;
            in.m_batting[k].mi_howOut = k >= 1 && k <= others ? 1 : DISMISSAL_NOT_OUT;
            in.m_bowling[k] = CBowlingLine();
            in.m_bowling[k].mi_player = (s.battingSide == AUSTRALIA ? 20 : 1) + k;
        }
        CBattingLine& top = in.m_batting[0];
        // The top scorer's runs are all entered as singles, so their number is also their sum.
        top.mi_ones = s.topRuns;
        top.mi_howOut = s.topNotOut ? DISMISSAL_NOT_OUT : 1;
        // The rest of the total goes to the extras, so that batting and extras add up to it: 350
        // is 120 from the bat and 230 extras.
        in.mi_extras[0] = s.total - s.topRuns;
        in.m_bowling[0].mi_wickets = s.bowlerWickets;
        in.m_bowling[0].mi_runs = s.bowlerRuns;
        in.mi_topScorers[0] = 0;
        in.mi_topScorers[1] = in.mi_topScorers[2] = -1;
        in.mi_bestBowlers[0] = 0;
        in.mi_bestBowlers[1] = in.mi_bestBowlers[2] = -1;
    }

    // Returns a reference that stays good when further matches are added: the vector holds
    // pointers, and the match itself does not move. The result, Australia by 10 runs, is the same
    // whatever innings a test sets.
    static CMatch& AddMatch(int32_t id, int32_t type, int32_t ground)
    {
        auto m = std::make_unique<CMatch>();
        m->mi_matchId = id;
        m->mi_matchType = type;
        m->mi_sideKinds = SIDEKINDS_NATIONS;
        m->mi_homeId = AUSTRALIA;
        m->mi_awayId = ENGLAND;
        m->mi_groundId = ground;
        m->mi_status = MATCHSTATUS_FINISHED;
        m->mi_winnerId = AUSTRALIA;
        m->mi_loserId = ENGLAND;
        m->mi_resultKind = RESULT_WON_RUNS;
        m->mi_margin = 10;
        g_FinishedMatches.push_back(std::move(m));
        return *g_FinishedMatches.back();
    }

    // Adds one entry and brings the series globals into line with it: the count, the two sides and
    // the started mark. The entry holds nation ids, the globals the ids less one.
    static void AddEntry(int32_t kind, int32_t state, int32_t ground)
    {
        CSeriesMatch e;
        e.mi_kind = kind;
        e.mi_state = state;
        e.mi_venue = ground;
        e.mi_homeTeam = AUSTRALIA;
        e.mi_awayTeam = ENGLAND;
        g_seriesSchedule.push_back(e);
        g_seriesMatchCount = static_cast<int32_t>(g_seriesSchedule.size());
        g_seriesHomeTeam = AUSTRALIA - 1;
        g_seriesAwayTeam = ENGLAND - 1;
        // With the mark set, Enter opens the series on its schedule and the setup stays locked.
        g_seriesStarted = 1;
    }

    static int32_t AustralianGround(int k)
    {
        int seen = 0;
        // seen grows only at an Australian ground, because && does not reach it for the others.
        // Grounds are so counted from 0, and 0 is returned as the id when there is no k-th one.
        for (const CGround& g : g_Grounds)
            if (g.mi_countryId == AUSTRALIA && seen++ == k)
                return g.mi_id;
        return 0;
    }

    // Players are found by using the id as the index into g_Players.
    static std::string Surname(int32_t player) { return Field(g_Players[player].ms_surname, 20); }
};

TEST_F(CSeriesMatchesTest, ATestShowsEachSidesTwoInningsOnItsOwnLineAfterAFollowOn)
{
    const int32_t ground = AustralianGround(0);
    AddEntry(SERIESMATCH_TEST, SERIESMATCHSTATE_FINISHED, ground);
    CMatch& m = AddMatch(700, MATCHTYPE_TEST, ground);
    // Tells that the side batting second batted again at once, so the innings run Australia,
    // England, England, Australia. The page must gather them by side: slots 0 and 3 on one line, 1
    // and 2 on the other.
    m.mb_followOnOrder = 1;
    // England's two top scores lie on either side of fifty. With 49 the place goes to the best
    // bowler, player 1 with 4/30; with 60 the batsman himself is named.
    SetInnings(m, 0, {AUSTRALIA, 350, 7, true, 600, 120, true, 2, 80});
    SetInnings(m, 1, {ENGLAND, 150, 10, false, 400, 49, false, 4, 30});
    SetInnings(m, 2, {ENGLAND, 220, 9, false, 500, 60, false, 3, 70});
    SetInnings(m, 3, {AUSTRALIA, 21, 0, false, 30, 21, true, 0, 12});
    m.mi_manOfMatch = 1;
    m.mb_manOfMatchSet = 1;

    // Formats the first entry's block on its own, without opening the screen.
    const Frame log = drawlog::Record([] { FormatSeriesMatchSummary(SeriesEntryMatch(0), 0); });
    struct Cell {
        int x, y;
        std::string text;
    };
    // The two sides' lines lie at y 200 and 225.
    const int a = 170 + 30;
    const int b = 170 + 55;
    const Cell cells[] = {
        {600, 170, m.GetSituationText()},
        {860, 170, "MOM: " + Field(g_Players[1].ms_firstName, 20) + " " + Surname(1)},
        // Australia: 350/7 declared with a hundred, then 21 without loss and
        // no one to name.
        {230, a, "Australia"}, {355, a, "1st"}, {397, a, "350/7d"}, {454, a, Surname(1)}, {584, a, "120*"},
        {661, a, "2nd"}, {703, a, "21/0"}, {760, a, "<none>"},
        // England: all out for 150 (the total alone), their top scorer 49 so
        // Australia's best bowler; following on, 220/9 with a fifty.
        {230, b, "England"}, {397, b, "150"}, {454, b, Surname(1)}, {584, b, "4/30"},
        {703, b, "220/9"}, {760, b, Surname(20)}, {890, b, "60"},
    };
    for (const Cell& c : cells)
        EXPECT_EQ(TextAt(log, c.x, c.y), c.text) << c.x << "," << c.y;
}

TEST_F(CSeriesMatchesTest, AOneDayLineNamesItsScorerFromTwentyFiveAndItsBowlerFromOneWicket)
{
    const int32_t ground = AustralianGround(0);
    AddEntry(SERIESMATCH_ODI, SERIESMATCHSTATE_FINISHED, ground);
    CMatch& m = AddMatch(701, MATCHTYPE_ODI, ground);
    // The figures sit right at the limits. A top score of 25 is named and one of 24 is not; a best
    // bowler with one wicket is named and one without is not. Unlike in a Test, scorer and bowler
    // have columns of their own, at 570 and 770.
    SetInnings(m, 0, {AUSTRALIA, 245, 10, false, 293, 25, false, 0, 40});
    SetInnings(m, 1, {ENGLAND, 180, 4, false, 300, 24, true, 1, 40});

    const Frame log = drawlog::Record([] { FormatSeriesMatchSummary(SeriesEntryMatch(0), 0); });
    const int a = 170 + 32;
    const int b = 170 + 57;
    struct Cell {
        int x, y;
        std::string text;
    };
    // Whole overs are written without a remainder, so 300 balls read "50 overs" and not "50.0
    // overs".
    const Cell cells[] = {
        {230, a, "Australia"}, {400, a, "245"}, {460, a, "48.5 overs"}, {570, a, Surname(1)}, {700, a, "25"},
        {770, a, "<none>"},
        {230, b, "England"}, {400, b, "180/4"}, {460, b, "50 overs"}, {570, b, "<none>"}, {770, b, Surname(1)},
        {900, b, "1/40"},
        {860, 170, "<none>"}, // no man of the match named
    };
    for (const Cell& c : cells)
        EXPECT_EQ(TextAt(log, c.x, c.y), c.text) << c.x << "," << c.y;
}

TEST_F(CSeriesMatchesTest, EachStatisticsRowNamesItsOwnMatchByKindAndNumber)
{
    // Three different grounds, so that a label taken from the wrong match would show.
    const int32_t grounds[] = {AustralianGround(0), AustralianGround(1), AustralianGround(2)};
    const int32_t kinds[] = {SERIESMATCH_TEST, SERIESMATCH_ODI, SERIESMATCH_TEST};
    const int32_t types[] = {MATCHTYPE_TEST, MATCHTYPE_ODI, MATCHTYPE_TEST};
    for (int i = 0; i < 3; ++i) {
        AddEntry(kinds[i], SERIESMATCHSTATE_FINISHED, grounds[i]);
        AddMatch(710 + i, types[i], grounds[i]);
    }
    struct Case {
        int32_t matchId;
        std::string label;
    };
    const auto name = [](int32_t ground) { return Field(FindGround(ground)->ms_name, 60); };
    // The third match is the 2nd Test because the ODI between does not count towards the Tests. Id
    // 799 belongs to no finished match and must give "-".
    const Case cases[] = {
        {710, "1st Test, " + name(grounds[0])},
        {711, "1st ODI, " + name(grounds[1])},
        {712, "2nd Test, " + name(grounds[2])},
        {799, "-"},
    };
    for (const Case& c : cases) {
        // Only the match id is set, so the label has to be found through it alone.
        CStatRow row;
        row.mi_matchId = c.matchId;
        EXPECT_EQ(SeriesStatMatchText(row), c.label) << c.matchId;
    }
}

// The batting averages of the Stats view: a batsman never out (58 runs, 2
// innings, 2 not outs) has no average, "-" as elsewhere in the game, and
// stands below every batsman with one (3.00 here); a batsman out for
// nothing has his 0.00. A bowler without a wicket has "-" too.
TEST_F(CSeriesMatchesTest, StatsAveragesShowADashWithoutADismissalOrAWicket)
{
    const int32_t ground = AustralianGround(0);
    AddEntry(SERIESMATCH_TEST, SERIESMATCHSTATE_FINISHED, ground);
    CMatch& m = AddMatch(720, MATCHTYPE_TEST, ground);
    // The elevens get the same ids as the lines that SetInnings writes, from 1 for Australia and
    // from 20 for England.
    for (int k = 0; k < SIDE_PLAYERS; ++k) {
        m.m_home.m_players[k].mi_player = 1 + k;
        m.m_away.m_players[k].mi_player = 20 + k;
    }
    // Australia twice 29 not out from line 0 (player 1), two out (players 2
    // and 3); England all out twice around a hundred from its line 0.
    SetInnings(m, 0, {AUSTRALIA, 120, 2, false, 300, 29, true, 4, 60});
    SetInnings(m, 1, {ENGLAND, 200, 10, false, 400, 100, false, 1, 50});
    SetInnings(m, 2, {AUSTRALIA, 90, 2, false, 200, 29, true, 5, 40});
    SetInnings(m, 3, {ENGLAND, 150, 10, false, 300, 100, false, 0, 30});
    for (int slot : {0, 2})
        m.m_innings[slot].m_batting[1].mi_ones = 3; // player 2: 6 runs, out twice
    for (int slot : {0, 2})
        m.m_innings[slot].m_bowling[0].mi_balls = 60; // England's bowlers: player 20 took 9
    // SetInnings sets no balls for a bowler. The second bowler is given balls but no wicket, which
    // makes him the case that must show "-".
    for (int slot : {1, 3}) {
        m.m_innings[slot].m_bowling[0].mi_balls = 60; // player 1: one wicket
        m.m_innings[slot].m_bowling[1].mi_balls = 30; // player 2: none
    }

    ASSERT_NO_FATAL_FAILURE(Enter());
    ClickWidget(g_seriesStatsTab);
    ASSERT_EQ(g_seriesView, SERIESVIEW_STATS);
    ASSERT_EQ(g_seriesStatChoice, PLAYERSTAT_BATTING_AVERAGES);
    // Looks through the rows as they are at the time of the call, so it serves the batting table
    // first and the bowling table later.
    const auto lineOf = [](int32_t player) {
        for (size_t i = 0; i < g_seriesStatRows.size(); ++i)
            if (g_seriesStatRows[i].mi_playerId == player)
                return static_cast<int>(i);
        return -1;
    };
    const int neverOut = lineOf(1), threes = lineOf(2), noughts = lineOf(3);
    ASSERT_GE(neverOut, 0);
    ASSERT_GE(threes, 0);
    ASSERT_GE(noughts, 0);
    // A 58 without a dismissal must not be sorted as if it were a high average.
    EXPECT_LT(threes, neverOut) << "an average before none";
    Frame log = DrawScreen();
    // Holds the frame by reference, so after log is drawn again for the bowling table the same
    // function reads the new picture. A line past the page gives a text that no expected value
    // equals.
    const auto shown = [&log](int line) {
        return line < SERIES_STAT_LINES ? TextAt(log, 850, 222 + 20 * line) : std::string("beyond the page");
    };
    EXPECT_EQ(TextAt(log, 750, 222 + 20 * neverOut), "58");
    EXPECT_EQ(shown(neverOut), "-");
    EXPECT_EQ(shown(threes), "3.00");
    // Two hundreds for two dismissals: 200 / 2.
    EXPECT_EQ(shown(lineOf(20)), "100.00");
    // Several batsmen are out for nothing, so this one may be listed below the twenty lines of the
    // page; he is checked only when he is on it.
    if (noughts < SERIES_STAT_LINES) {
        EXPECT_EQ(shown(noughts), "0.00");
    }

    comptest::ChooseRowById(*m_headless, g_seriesStatChoiceList, PLAYERSTAT_BOWLING_AVERAGES);
    log = DrawScreen();
    const int taker = lineOf(1), wicketless = lineOf(2);
    ASSERT_GE(taker, 0);
    ASSERT_GE(wicketless, 0);
    // Player 1 gave away 50 runs in one innings and 30 in the other for his single wicket.
    EXPECT_EQ(shown(taker), "80.00") << "80 runs for 1";
    EXPECT_EQ(shown(wicketless), "-");
}

// The schedule must cope with an entry whose state promises a match that is in neither list. Its
// title and venue come from the entry itself, so they are still drawn, while the situation, the
// innings lines and the clickable area are left out.
TEST_F(CSeriesMatchesTest, AnEntryWhoseMatchIsMissingShowsOnlyItsTitleAndVenue)
{
    const int32_t ground = AustralianGround(0);
    struct Case {
        int32_t state;
        const char* what;
    };
    for (const Case c : {Case{SERIESMATCHSTATE_FINISHED, "finished, the finished list empty"},
                         Case{SERIESMATCHSTATE_STARTED, "started, no live match"}}) {
        SCOPED_TRACE(c.what);
        g_seriesSchedule.clear();
        AddEntry(SERIESMATCH_TEST, c.state, ground);
        ASSERT_NO_FATAL_FAILURE(Enter());
        ASSERT_EQ(g_seriesView, SERIESVIEW_SCHEDULE);
        const Frame log = DrawScreen();
        EXPECT_EQ(TextAt(log, 230, 170), "1st Test");
        EXPECT_EQ(TextAt(log, 330, 170), GroundLine(ground));
        EXPECT_EQ(TextAt(log, 600, 170), "<none>");
        EXPECT_EQ(TextAt(log, 230, 200), "<none>");
        EXPECT_EQ(g_seriesMatchAreas[0]->mb_visible, 0) << "no scorecard to open";
        // Leaves the screen, so that the next case enters it anew.
        Game().SwitchScreen(MENU_SCREEN);
    }
}

TEST_F(CSeriesMatchesTest, ALoadedSeriesOfANationNotListedShowsADashAndStaysLocked)
{
    // A seventeenth nation: listed only when marked for its own squads.
    CCountry farland = g_Countries.front();
    // The rest of the record is a copy of a nation in the world; only id and name are its own.
    farland.mi_id = 19;
    std::snprintf(farland.ms_name, sizeof farland.ms_name, "Farland");
    // The flag decides whether the nation is listed. With 1 the touring choice reads "Farland",
    // with 0 it has no row for the side and shows "-".
    for (const int32_t flag : {0, 1}) {
        SCOPED_TRACE(flag);
        farland.mi_autoSquad = flag;
        g_Countries.push_back(farland);
        g_seriesSchedule.clear();
        AddEntry(SERIESMATCH_TEST, SERIESMATCHSTATE_NOTPLAYED, AustralianGround(0));
        // The entry holds the nation's id, 19, and the global below the same less one, 18.
        g_seriesSchedule[0].mi_awayTeam = 19;
        g_seriesAwayTeam = 18;
        ASSERT_NO_FATAL_FAILURE(Enter());
        EXPECT_STREQ(g_seriesHomeChoice->ms_caption, "Australia");
        EXPECT_STREQ(g_seriesAwayChoice->ms_caption, flag ? "Farland" : "-");
        // A side without a row in the list must not be replaced by one that has a row, or the
        // loaded series would change its teams.
        EXPECT_EQ(g_seriesAwayTeam, 18) << "the side stays as loaded";
        EXPECT_EQ(g_seriesSetupTab->mb_disabled, 1) << "a loaded series is under way";
        EXPECT_EQ(g_seriesView, SERIESVIEW_SCHEDULE);
        EXPECT_EQ(g_seriesAwayChoice->mb_disabled, 1);
        Game().SwitchScreen(MENU_SCREEN);
        // Takes the nation out again, so that the next case adds it with the other flag and no
        // double remains.
        g_Countries.pop_back();
    }
}

// ------------------------------------------------------------ Play

TEST_F(CSeriesScreenTest, PlayPlaysTheNextEntryAndNothingOnceAllAreFinished)
{
    ASSERT_NO_FATAL_FAILURE(ComputerSeries({&g_seriesT20Box, &g_seriesT20Box}));
    ClickWidget(g_seriesPlayButton);
    ASSERT_EQ(g_FinishedMatches.size(), 1u);
    EXPECT_EQ(g_seriesSchedule[0].mi_state, SERIESMATCHSTATE_FINISHED);
    EXPECT_EQ(g_seriesSchedule[1].mi_state, SERIESMATCHSTATE_NOTPLAYED);
    ClickWidget(g_seriesPlayButton);
    EXPECT_EQ(g_FinishedMatches.size(), 2u) << "one finished and one unplayed: Play plays the second";
    EXPECT_EQ(g_seriesSchedule[1].mi_state, SERIESMATCHSTATE_FINISHED);
    EXPECT_EQ(g_seriesPlayButton->mb_disabled, 1);
    g_seriesPlayButton->mb_disabled = 0; // a click that reaches it all the same
    // The disabled button is not the only guard: Play itself has to find no entry left and do
    // nothing.
    ClickWidget(g_seriesPlayButton);
    EXPECT_EQ(g_FinishedMatches.size(), 2u);
    EXPECT_EQ(Game().mi_currentScreen, INTERNATIONAL_SERIES_SCREEN);
}

TEST_F(CSeriesScreenTest, AHumanSidePicksItsElevenOnItsSelectionPageBeforeTheToss)
{
    struct Case {
        CTickBox** kind;
        bool touringHuman;
    };
    // The human side changes between home and touring, so the page that opens must follow the
    // human side and not just the home side.
    const Case cases[] = {{&g_seriesTestBox, false}, {&g_seriesOdiBox, true}, {&g_seriesT20Box, false}};
    for (const Case& c : cases) {
        ResetSeries();
        ASSERT_NO_FATAL_FAILURE(Enter());
        if (c.touringHuman)
            ClickWidget(g_seriesAwayHumanBox);
        Add(*c.kind);
        ClickWidget(g_seriesPlayButton);
        // The first click starts the series and the second asks for the match, which leads to the
        // human side's selection page instead of playing at once.
        ClickWidget(g_seriesPlayButton);
        const CSeriesMatch& e = g_seriesSchedule[0];
        SCOPED_TRACE(e.mi_kind);
        const int32_t side = c.touringHuman ? ENGLAND : AUSTRALIA;
        ASSERT_EQ(Game().mi_currentScreen, COUNTRY_SCREEN);
        EXPECT_EQ(g_countryPageCode, COUNTRY_PAGE_SELECTION);
        EXPECT_EQ(g_countryPageId, side);
        if (e.mi_kind != SERIESMATCH_TEST) {
            EXPECT_EQ(g_countryColumnView, LISTVIEW_BASIC);
        }
        EXPECT_EQ(g_seriesMatchIndex, 0);
        // Nothing is made or marked until the eleven is confirmed, so the entry still counts as
        // unplayed.
        EXPECT_EQ(e.mi_state, SERIESMATCHSTATE_NOTPLAYED);
    }

    // Continue there starts only a ready side.
    ResetSeries();
    ASSERT_NO_FATAL_FAILURE(Enter());
    ClickWidget(g_seriesAwayHumanBox);
    Add(g_seriesT20Box);
    ClickWidget(g_seriesPlayButton);
    ClickWidget(g_seriesPlayButton);
    ASSERT_EQ(Game().mi_currentScreen, COUNTRY_SCREEN);
    CCountry& england = *FindCountry(ENGLAND);
    // Stores a complete eleven and then takes only the captain away, so the missing captain is the
    // one thing that keeps the side from being ready.
    StoreComputerEleven(england, ENGLAND, 1, 1);
    england.mi_captain = -1;
    ASSERT_FALSE(IsSeriesSquadReady());
    ASSERT_TRUE(Usable(g_shellControls.m_continue.get()));
    ClickWidget(g_shellControls.m_continue.get());
    EXPECT_EQ(Game().mi_currentScreen, COUNTRY_SCREEN) << "an incomplete eleven";
    EXPECT_TRUE(g_LiveMatches.empty());
    // Storing the eleven again makes the side ready, and the same click that was refused now leads
    // to the toss.
    StoreComputerEleven(england, ENGLAND, 1, 1);
    ClickWidget(g_shellControls.m_continue.get());
    EXPECT_EQ(Game().mi_currentScreen, TOSS_SCREEN);
    ASSERT_EQ(g_LiveMatches.size(), 1u);
    EXPECT_EQ(g_seriesSchedule[0].mi_state, SERIESMATCHSTATE_STARTED);

    // Back on the series screen, Play returns to the match.
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_TRUE(Usable(g_seriesMatchAreas[0])) << "a started entry opens the live scorecard";
    ClickWidget(g_seriesPlayButton);
    EXPECT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
}

// ------------------------------------------------------------ windows

TEST_F(CSeriesScreenTest, SaveListAndLoadThroughTheWindows)
{
    ASSERT_NO_FATAL_FAILURE(ComputerSeries({&g_seriesT20Box, &g_seriesT20Box}));
    ClickWidget(g_seriesPlayButton);
    ASSERT_EQ(g_FinishedMatches.size(), 1u);

    // Save: the core's file name and the notice.
    const std::string name = SeriesFileName();
    ClickWidget(g_seriesSaveButton);
    ASSERT_TRUE(fs::is_regular_file(Saves() / name)) << name;
    EXPECT_EQ(name, "ENG_AUS_10_2.series");
    ASSERT_EQ(g_seriesNoticeWindow->mb_visible, 1);
    EXPECT_STREQ(g_seriesNoticeWindow->ms_caption, "Series Saved");
    // The notice is drawn on its own. The positions in the check are the window's corner, (362,
    // 316), plus an offset inside the window.
    const Frame notice = drawlog::Record([] { SeriesScreen_DrawSavedNotice(); });
    EXPECT_EQ(drawlog::BoxTextAt(notice, 362 + 30, 316 + 60),
              "Your series has been saved. Return to the International Series mode and click Load Series to "
              "continue your game.");
    Screenshot("series_saved_notice");
    frametest::ClickInWindow(*m_headless, *g_seriesNoticeWindow, *g_seriesNoticeOk);
    EXPECT_EQ(g_seriesNoticeWindow->mb_visible, 0);
    EXPECT_TRUE(Usable(g_seriesLoadButton)) << "a file to load now";

    // A career file's bytes named as a series (the series' world is no
    // career the load would take, so SaveGame keeps no such file), and a
    // series file cut short.
    ASSERT_TRUE(fileio::WriteFileAtomic((Saves() / "career.series").string(), BuildSaveImage(false)));
    fs::copy_file(Saves() / name, Saves() / "ZZZ_AUS_0_1.series");
    // Keeps half of the good file's bytes, so the file exists and is listed but cannot be loaded.
    fs::resize_file(Saves() / "ZZZ_AUS_0_1.series", fs::file_size(Saves() / name) / 2);

    ClickWidget(g_seriesLoadButton);
    ASSERT_EQ(g_seriesLoadWindow->mb_visible, 1);
    // Files that cannot be loaded are listed too, so the count is three and not one.
    ASSERT_EQ(g_seriesLoadList->RowCount(), 3);
    std::vector<std::string> rows;
    for (const CListRow& row : g_seriesLoadList->mv_rows)
        rows.push_back(row.ms_text);
    // A row's id is the file's index in g_seriesSaveFiles and need not be its row number, hence
    // the search by id 0.
    EXPECT_EQ(rows[static_cast<size_t>(RowOf(g_seriesLoadList, 0))], "Australia vs England (" + name + ")");
    EXPECT_NE(std::find(rows.begin(), rows.end(), "Incompatible with this version"), rows.end());
    const Frame window = drawlog::Record([] { SeriesScreen_DrawLoadListNote(); });
    EXPECT_EQ(TextAt(window, 212 + 20, 234 + 40), "Select a saved series to continue playing");
    EXPECT_EQ(TextAt(window, 212 + 420, 234 + 40), "3 series found...");
    // The note names the saves folder and the room the three files take.
    const std::string note = drawlog::BoxTextAt(window, 212 + 20, 234 + 240);
    // Only the beginning and one later part of the note are compared, as the size it ends with
    // depends on the files.
    EXPECT_EQ(note.rfind("Please note: Save series files are stored in the folder " + Saves().string() + ". ", 0), 0u)
        << note;
    EXPECT_NE(note.find("; the 3 saved series here take "), std::string::npos) << note;
    Screenshot("series_load_window");

    // The second match played, then the damaged file: its reason in a box,
    // the series on the screen as it was.
    g_seriesLoadWindow->Hide();
    // Playing the second match makes the screen differ from the saved file: two finished matches
    // here, one in the file. The counts below can so tell a refused load from one that went
    // through.
    ClickWidget(g_seriesPlayButton);
    ASSERT_EQ(g_FinishedMatches.size(), 2u);
    const std::string status = g_seriesStatusText;
    ClickWidget(g_seriesLoadButton);
    int damaged = -1;
    for (size_t f = 0; f < g_seriesSaveFiles.size(); ++f)
        damaged = g_seriesSaveFiles[f].ms_fileName == "ZZZ_AUS_0_1.series" ? static_cast<int>(f) : damaged;
    ASSERT_GE(damaged, 0);
    std::string reason;
    // Called directly first, to learn the reason that the window's Load button must then show. It
    // has to fail without touching the series.
    ASSERT_FALSE(LoadSeries(Saves().string(), "ZZZ_AUS_0_1.series", reason));
    ASSERT_FALSE(reason.empty());
    comptest::ChooseRowById(*m_headless, g_seriesLoadList, damaged);
    EXPECT_EQ(g_seriesLoadChoice, damaged);
    frametest::ClickInWindow(*m_headless, *g_seriesLoadWindow, *g_seriesLoadWindowLoad);
    // The box is queued at this point and comes up in AnswerBox, after a frame.
    EXPECT_TRUE(MessageQueued(reason.c_str(), MESSAGE_OK)) << reason;
    ASSERT_NO_FATAL_FAILURE(AnswerBox());
    EXPECT_EQ(Game().mi_currentScreen, INTERNATIONAL_SERIES_SCREEN);
    EXPECT_EQ(g_FinishedMatches.size(), 2u);
    EXPECT_EQ(std::string(g_seriesStatusText), status);
    EXPECT_EQ(g_seriesSchedule[1].mi_state, SERIESMATCHSTATE_FINISHED);

    // The good file: the series as saved, on its schedule.
    comptest::ChooseRowById(*m_headless, g_seriesLoadList, 0);
    frametest::ClickInWindow(*m_headless, *g_seriesLoadWindow, *g_seriesLoadWindowLoad);
    EXPECT_EQ(g_seriesLoadWindow->mb_visible, 0);
    // One finished match again, and the second entry unplayed: the state at the time of saving has
    // replaced the later one.
    EXPECT_EQ(g_FinishedMatches.size(), 1u);
    ASSERT_EQ(g_seriesSchedule.size(), 2u);
    EXPECT_EQ(g_seriesSchedule[1].mi_state, SERIESMATCHSTATE_NOTPLAYED);
    EXPECT_EQ(g_seriesView, SERIESVIEW_SCHEDULE);
    EXPECT_EQ(std::string(g_seriesTitleBar->ms_caption), "Schedule - England in Australia");
    EXPECT_TRUE(Usable(g_seriesPlayButton));

    // The files gone: the choice is -1 and the window's Load does nothing.
    for (const auto& entry : fs::directory_iterator(Saves()))
        fs::remove(entry.path());
    // The click reads the folder again, so the files deleted just now are no longer offered.
    ClickWidget(g_seriesLoadButton);
    EXPECT_EQ(g_seriesLoadChoice, -1);
    EXPECT_EQ(g_seriesLoadList->RowCount(), 0);
    frametest::ClickInWindow(*m_headless, *g_seriesLoadWindow, *g_seriesLoadWindowLoad);
    // With nothing chosen, Load neither closes the window nor changes the series; only Cancel
    // closes it.
    EXPECT_EQ(g_seriesLoadWindow->mb_visible, 1);
    EXPECT_EQ(g_FinishedMatches.size(), 1u);
    frametest::ClickInWindow(*m_headless, *g_seriesLoadWindow, *g_seriesLoadWindowCancel);
    EXPECT_EQ(g_seriesLoadWindow->mb_visible, 0);
}

TEST_F(CSeriesScreenTest, ASaveThatFailsGivesItsReasonAndNoNotice)
{
    ASSERT_NO_FATAL_FAILURE(ComputerSeries({&g_seriesT20Box}));
    const std::string name = SeriesFileName();
    ASSERT_FALSE(name.empty());
    const fs::path plain = m_folder / "plain";
    // The temporary stream writes its text and closes the file at the end of the statement, so the
    // plain file is in place for the first two cases.
    std::ofstream(plain) << "a file where the folder should be";
    // A folder with the very name that the save would use, for the third case.
    fs::create_directories(Saves() / name);
    struct Case {
        const char* what;
        fs::path folder;
    };
    const Case cases[] = {
        {"the saves folder is a plain file", plain},
        {"the saves folder lies under a plain file", plain / "saves"},
        {"a folder holds the file's name", Saves()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFolder(g_savesFolder, c.folder);
        const std::string text = RefusedSaveText();
        // What follows the path and colon is the reason, which differs between the cases and is
        // not compared.
        EXPECT_EQ(text.rfind("cannot save " + (c.folder / name).string() + ": ", 0), 0u) << text;
        ASSERT_NO_FATAL_FAILURE(AnswerBox());
        EXPECT_EQ(g_seriesNoticeWindow->mb_visible, 0);
        EXPECT_EQ(g_seriesLoadButton->mb_disabled, 1) << "nothing saved to load";
    }
    // Nothing was written beside the folder in the way.
    EXPECT_TRUE(fs::is_directory(Saves() / name));
    // One item, the folder itself: a failed save must not leave a partly written file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(Saves()), fs::directory_iterator()), 1);
    // A folder whose name looks like a series file does not count as a saved series.
    EXPECT_EQ(ListSavedSeries(Saves().string()), 0u);
}

// A series the game could not load again is not saved: the box gives the
// load's reason with its block and field, no notice, no file; mended, it
// saves.
TEST_F(CSeriesScreenTest, ASeriesTheGameCouldNotLoadIsNotSavedAndSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(ComputerSeries({&g_seriesT20Box}));
    const std::string name = SeriesFileName();
    ASSERT_FALSE(g_Teams.empty());
    const int32_t nation = g_Teams[0].mi_countryId;
    // No nation has this id, so the team points to a country that a load could not find. The save
    // must notice this before a file is left in the folder, and the message leads to the exact
    // field.
    g_Teams[0].mi_countryId = 999;
    const std::string text = RefusedSaveText();
    EXPECT_EQ(text.rfind("cannot save " + (Saves() / name).string() +
                             ": the saved file would not load: block 9 teams: teams[0].countryId: ",
                         0),
              0u)
        << text;
    ASSERT_NO_FATAL_FAILURE(AnswerBox());
    EXPECT_EQ(g_seriesLoadButton->mb_disabled, 1) << "nothing saved to load";
    EXPECT_TRUE(fs::is_empty(Saves()));

    // With the one changed field put back the same series saves, which shows that nothing else
    // stood in the way.
    g_Teams[0].mi_countryId = nation;
    ClickWidget(g_seriesSaveButton);
    EXPECT_EQ(g_seriesNoticeWindow->mb_visible, 1);
    EXPECT_TRUE(fs::is_regular_file(Saves() / name));
}

TEST_F(CSeriesScreenTest, TheHtmlNoticeShowsOnlyWhenThePageWasWritten)
{
    ASSERT_NO_FATAL_FAILURE(ComputerSeries({&g_seriesT20Box}));
    ClickWidget(g_seriesPlayButton);
    struct Case {
        bool writable;
        bool notice;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.writable);
        // In the failing case the output folder's path leads to a plain file inside the real one,
        // so no page can be written there.
        const fs::path output = c.writable ? m_folder / "output" : m_folder / "output" / "not-a-folder";
        if (!c.writable)
            std::ofstream(output) << "a file where the folder should be";
        SetFolder(g_outputFolder, output);
        // Goes to the Stats view first, so that the change to the Schedule view after a good
        // output can be seen.
        ClickWidget(g_seriesStatsTab);
        ClickWidget(g_seriesHtmlButton);
        EXPECT_EQ(g_seriesNoticeWindow->mb_visible, c.notice ? 1 : 0);
        if (!c.notice) {
            // The failure brings up a box, which has to be answered before the next case can click
            // on the screen.
            ASSERT_NO_FATAL_FAILURE(AnswerBox());
            continue;
        }
        EXPECT_STREQ(g_seriesNoticeWindow->ms_caption, "HTML Output");
        EXPECT_EQ(g_seriesView, SERIESVIEW_SCHEDULE);
        int pages = 0;
        // Only .html files are counted, as the plain file of the first case still lies in this
        // folder.
        for (const auto& entry : fs::directory_iterator(output))
            pages += entry.path().extension() == ".html" ? 1 : 0;
        EXPECT_EQ(pages, 1);
        // The notice names the folder the page went to.
        const Frame notice = drawlog::Record([] { SeriesScreen_DrawSavedNotice(); });
        EXPECT_EQ(drawlog::BoxTextAt(notice, 362 + 30, 316 + 60),
                  "Your series summary output has been saved into the folder " + output.string() +
                      ". You can view the output in any Internet browser.");
    }
}

TEST_F(CSeriesScreenTest, ExitGameEndsTheModeAndTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(ComputerSeries({&g_seriesT20Box}));
    // Set beforehand, so that the button's effect on it can be seen.
    Game().mb_running = 1;
    ClickWidget(g_seriesExitButton);
    EXPECT_EQ(Game().mb_running, 0);
    EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
    EXPECT_TRUE(g_seriesSchedule.empty());
    EXPECT_EQ(g_seriesStarted, 0);
    // -1 stands for no side, because 0 would already mean nation 1.
    EXPECT_EQ(g_seriesHomeTeam, -1);
}

} // namespace seriesscreentest
