// The custom game mode's screens: the menu and its ways on, the league's
// set-up (Add, Remove, the 32 clubs and the duplicates refused, Play), the
// league screen's table and results through Continue, and the match player
// over a recording file written from a watched match.
#include "tests/competitions/CompetitionPageKit.h"
#include "tests/common/FittedText.h"
#include "tests/common/GeneratedWorld.h"
#include "tests/common/TextOverlap.h"

#include "career/CustomLeague.h"
#include "career/ScreenIds.h"
#include "engine/Match.h"
#include "engine/ReplayList.h"
#include "engine/ReplayStore.h"
#include "screens/competitions/CustomGameScreens.h"
#include "screens/competitions/MatchPlayerScreen.h"
#include "screens/shared/ScreenKit.h"
#include "shell/frontend/ExitScreen.h"
#include "shell/gui/Button.h"
#include "shell/gui/ListBox.h"
#include "shell/gui/ListRow.h"
#include "world/Record.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/GameRand.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace customgametest {

namespace fs = std::filesystem;
using Frame = std::vector<CWidgetDrawCall>;
using comptest::TextAt;

// Shared fixture for the custom game screens. The screens and the engine keep their state in
// globals, so both SetUp and TearDown reset them; a new global used by these screens needs a reset
// here too, or one test's league or matches leak into the next.
class CCustomGameTest : public comptest::CCompetitionPageTest {
protected:
    // The base page is set up first and the generated world loaded over it. The tests rely on what
    // that load gives: six clubs, among them ids 1101 and 1102, and competition 10.
    void SetUp() override
    {
        comptest::CCompetitionPageTest::SetUp();
        LoadGeneratedWorld();
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        g_customLeagueId = 0;
        g_customLeagueNext = 0;
        g_customLeagueRows.clear();
        // A fixed seed makes the simulated matches draw the same random numbers on every run, so a
        // failure can be repeated.
        GameSrand(5);
    }

    // The scorecard pointer and the current replay are dropped before the match lists are emptied,
    // so neither outlasts a match it may refer to.
    void TearDown() override
    {
        comptest::CCompetitionPageTest::TearDown();
        g_scorecardMatch = nullptr;
        ResetCurrentReplay();
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        g_Fixtures.clear();
        g_customLeagueId = 0;
        g_customLeagueNext = 0;
        g_customLeagueRows.clear();
        g_recordingPlayerOn = 0;
        g_recordingIndex = 0;
        g_exitAdvertPage = EXIT_PAGE_FIRST;
        g_exitFromMenu = 0;
        g_ReplayList = CReplayList();
    }

    // Asserts that the switch took effect, since a screen may send the player elsewhere. A failed
    // ASSERT leaves only this helper, not the calling test, so the lines after the call still run.
    void Switch(int32_t screen)
    {
        Game().SwitchScreen(screen);
        ASSERT_EQ(Game().mi_currentScreen, screen);
    }

    // A row of a list box clicked where it shows.
    void ClickRow(const CListBox* list, int row)
    {
        // The row is counted from the top of the box as it shows, with no allowance for scrolling.
        // It may lie past the last row, which is how a click on empty space is made.
        ASSERT_NE(list, nullptr);
        // Aims at the middle of the row's height: row 2 is clicked two and a half row heights
        // below the top of the list.
        frametest::Click(*m_headless, list->mi_x + 40, list->mi_y + ROW_HEIGHT * row + ROW_HEIGHT / 2);
    }

    // Reads the ids from the list box's own rows, in the order shown, so a test checks what the
    // player sees. The set-up screen must have been opened first, because the list is used without
    // a null check.
    static std::vector<int32_t> ChosenIds()
    {
        std::vector<int32_t> ids;
        for (const CListRow* row : g_leagueSetupChosen->mv_rows)
            ids.push_back(row->mi_id);
        return ids;
    }

    // Clubs made in memory beside the world's six, 5000 on.
    static void AddClubs(int count)
    {
        // A copy, not a reference: the push_back below grows the very table this club is taken
        // from.
        const CTeam model = g_Teams.front();
        for (int i = 0; i < count; ++i) {
            CTeam club = model;
            club.mi_id = 5000 + i;
            // The name is cut to the field's size if need be and stays terminated. The other
            // fields, the short name among them, remain the model's, so made clubs differ only in
            // id and long name.
            std::snprintf(club.ms_name, sizeof club.ms_name, "Made Club %d", i);
            g_Teams.push_back(club);
        }
    }
};

// Each way out leaves the menu, so the menu is opened again before the second button is clicked.
// The series button is checked for the calendar's mode as well as for the screen, as both must
// change together.
TEST_F(CCustomGameTest, TheMenuLeadsBackToTheMainMenuAndOnToTheSeriesMode)
{
    Switch(CUSTOM_GAME_SCREEN);
    EXPECT_EQ(Game().mb_showDate, 0);
    ASSERT_NE(g_customGameLeague, nullptr);
    EXPECT_EQ(g_customGameLeague->mb_disabled, 1) << "\"Play Classic Match\" is made disabled";
    // Record runs the draw function and returns the calls it made, so positions and texts are
    // checked without reading pixels.
    const Frame log = drawlog::Record([] { CustomGameScreen_Draw(); });
    EXPECT_EQ(TextAt(log, 512, 15), "Setup Custom Game");
    EXPECT_TRUE(drawlog::Dimmed(log, 4, 103, 1019, 695));
    Screenshot("custom_game_menu");

    ClickWidget(g_customGameSeries);
    EXPECT_EQ(Game().mi_currentScreen, INTERNATIONAL_SERIES_SCREEN);
    EXPECT_EQ(m_calendar.mi_mode, GAMEMODE_SERIES);

    Switch(CUSTOM_GAME_SCREEN);
    ClickWidget(g_customGameBack);
    EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
}

TEST_F(CCustomGameTest, AddAndRemoveKeepTheChosenListToThirtyTwoDifferentClubs)
{
    // The table has to hold more than 32 clubs, or the 33rd add below would fail for want of a
    // club and not because of the limit.
    AddClubs(30); // 36 clubs in all
    Switch(CUSTOM_LEAGUE_SETUP_SCREEN);
    EXPECT_EQ(Game().mb_showDate, 0);
    ASSERT_EQ(g_leagueSetupClubs->mv_rows.size(), g_Teams.size());
    EXPECT_TRUE(g_leagueSetupChosen->mv_rows.empty());

    // Clicks: the second club, Add; the first, Add; the second again, Add.
    ClickRow(g_leagueSetupClubs, 1);
    ClickWidget(g_leagueSetupAdd);
    ClickRow(g_leagueSetupClubs, 0);
    ClickWidget(g_leagueSetupAdd);
    ClickRow(g_leagueSetupClubs, 1);
    ClickWidget(g_leagueSetupAdd);
    // The order is that of adding, not that of the club list: row 1 went in first, then row 0, and
    // the second try with row 1 left both in place.
    EXPECT_EQ(ChosenIds(), (std::vector<int32_t>{g_Teams[1].mi_id, g_Teams[0].mi_id})) << "a duplicate is refused";
    EXPECT_EQ(g_leagueSetupChosen->GetSelected(), 1) << "the club added last is selected";

    // Nothing selected in the club list: Add does nothing.
    g_leagueSetupClubs->mi_selected = -1;
    // With the selection at -1 there is no row to take a club from, so the count must stay at two.
    ClickWidget(g_leagueSetupAdd);
    EXPECT_EQ(ChosenIds().size(), 2u);

    // Remove takes the chosen list's selected club out.
    ClickRow(g_leagueSetupChosen, 0);
    ClickWidget(g_leagueSetupRemove);
    // Row 0 of the chosen list was the world's second club, added first, so the world's first club
    // is the one left.
    EXPECT_EQ(ChosenIds(), (std::vector<int32_t>{g_Teams[0].mi_id}));
    // An empty chosen list clicked below its rows has no selection.
    ClickWidget(g_leagueSetupRemove);
    // The second Remove had no click on the list before it, so this also shows that the selection
    // passed to the remaining club after the first removal.
    EXPECT_TRUE(ChosenIds().empty());
    ClickRow(g_leagueSetupChosen, 3);
    ClickWidget(g_leagueSetupRemove);
    EXPECT_TRUE(ChosenIds().empty());

    // Calls the add step directly with positions in the club list, 0 to 32. The first 32 calls
    // fill the list and the last, position 32, is a real club that must be turned away.
    for (int32_t i = 0; i < 33; ++i)
        CustomLeagueSetupScreen_AddTeam(i);
    ASSERT_EQ(ChosenIds().size(), 32u) << "a 33rd club is refused";
    // The last club in is position 31, which proves that the extra club was refused and did not
    // replace an earlier one.
    EXPECT_EQ(ChosenIds().back(), g_Teams[31].mi_id);
    Switch(MENU_SCREEN);

    Switch(CUSTOM_LEAGUE_SETUP_SCREEN);
    for (int row : {0, 2, 4, 5}) {
        ClickRow(g_leagueSetupClubs, row);
        ClickWidget(g_leagueSetupAdd);
    }
    const Frame log = drawlog::Record([] { CustomLeagueSetupScreen_Draw(); });
    EXPECT_EQ(TextAt(log, 512, 15), "Setup Custom League");
    Screenshot("custom_league_setup");
    ClickWidget(g_leagueSetupBack);
    EXPECT_EQ(Game().mi_currentScreen, CUSTOM_GAME_SCREEN);
}

TEST_F(CCustomGameTest, PlayWithNoClubChosenOpensALeagueWithNothingToPlay)
{
    // A left-over fixture is planted first. Without it the later check that the fixture list is
    // empty would pass even if Play never cleared the old fixtures.
    g_Fixtures.assign(1, CFixture());
    g_Fixtures.front().mi_fixtureNumber = 1;
    g_Fixtures.front().mi_homeId = 1101;
    g_Fixtures.front().mi_awayId = 1102;
    g_Fixtures.front().mi_competitionId = 10;
    Switch(CUSTOM_LEAGUE_SETUP_SCREEN);
    ClickWidget(g_leagueSetupPlay);
    ASSERT_EQ(Game().mi_currentScreen, CUSTOM_LEAGUE_SCREEN);
    ASSERT_NE(CustomLeague(), nullptr);
    EXPECT_TRUE(g_Fixtures.empty());
    // Continue must cope with an empty fixture list: no match is made and the screen can still be
    // drawn.
    ClickWidget(g_customLeagueContinue);
    EXPECT_TRUE(g_FinishedMatches.empty());
    const Frame log = drawlog::Record([] { CustomLeagueScreen_Draw(); });
    EXPECT_EQ(TextAt(log, 20, 85), "<none>");
    // Result lines are drawn at x 613, so no text at that x means no result and no fixture line.
    for (const CWidgetDrawCall& c : log)
        EXPECT_FALSE(c.mi_kind == DRAW_TEXT && c.mi_x == 613) << "a result: " << c.ms_text;
}

TEST_F(CCustomGameTest, ContinuePlaysTheFixturesAndTheScreenShowsTableAndResults)
{
    Switch(CUSTOM_LEAGUE_SETUP_SCREEN);
    for (int row : {0, 1, 2, 3}) {
        ClickRow(g_leagueSetupClubs, row);
        ClickWidget(g_leagueSetupAdd);
    }
    ClickWidget(g_leagueSetupPlay);
    ASSERT_EQ(Game().mi_currentScreen, CUSTOM_LEAGUE_SCREEN);
    EXPECT_EQ(Game().mb_showDate, 0);
    // Four clubs that each meet once make 4 * 3 / 2 = 6 fixtures.
    ASSERT_EQ(g_Fixtures.size(), 6u);
    // Copied by value, so that the cup's points after the league can be compared with those before
    // it. A reference would only compare the table with itself.
    const CCompetition cupBefore = *FindCompetition(10);

    // Before the first match the list names the sides of every fixture;
    // each Continue then plays the first fixture the list still shows, so
    // the results read down the list in the order they were played.
    ASSERT_EQ(g_customLeagueRows.size(), 6u);
    // A copy of the rows as first listed. Each Continue changes g_customLeagueRows, turning
    // fixtures into results, while this copy keeps the order that play is expected to follow.
    const std::vector<CMatchListRow> listed = g_customLeagueRows;
    const Frame before = drawlog::Record([] { CustomLeagueScreen_Draw(); });
    std::vector<std::string> lines;
    for (const CWidgetDrawCall& c : before)
        if (c.mi_kind == DRAW_TEXT && c.mi_x == 613)
            lines.push_back(c.ms_text);
    // The counts must agree before the loop below, which uses one index for both the drawn lines
    // and the rows.
    ASSERT_EQ(lines.size(), listed.size());
    for (size_t k = 0; k < listed.size(); ++k) {
        EXPECT_EQ(listed[k].mi_kind, MATCHROW_FIXTURE) << k;
        if (k > 0) {
            // Tuples compare year first, then month, then day, so 31 December sorts before 1
            // January of the next year. Two fixtures on the same day are allowed, as only an
            // earlier day fails.
            const auto day = [](const CDate& d) { return std::tuple(d.mi_year, d.mi_month, d.mi_day); };
            EXPECT_FALSE(day(listed[k].m_start) < day(listed[k - 1].m_start)) << "in date order";
        }
        const std::string& line = lines[k];
        EXPECT_EQ(line, listed[k].VenueText() + " - " + listed[k].TeamsText()) << k;
        EXPECT_NE(line.find(screenkit::SideName(listed[k].mi_firstTeamId)), std::string::npos) << line;
        EXPECT_NE(line.find(screenkit::SideName(listed[k].mi_secondTeamId)), std::string::npos) << line;
    }
    // Six turns play the six fixtures. The seventh finds none left, and the count of finished
    // matches must stay at six.
    for (int played = 1; played <= 7; ++played) {
        ClickWidget(g_customLeagueContinue);
        EXPECT_EQ(g_FinishedMatches.size(), static_cast<size_t>(std::min(played, 6))) << played;
        // The seventh turn has no listed row to compare with: listed[6] would be past the end.
        if (played > 6)
            continue;
        const CMatch& last = *g_FinishedMatches.back();
        const CMatchListRow& expected = listed[static_cast<size_t>(played - 1)];
        EXPECT_EQ(last.mi_homeId, expected.mi_firstTeamId) << played;
        EXPECT_EQ(last.mi_awayId, expected.mi_secondTeamId) << played;
        ASSERT_EQ(g_customLeagueRows.size(), 6u);
        // The result takes the place of its own fixture: after the third Continue, row 2 holds the
        // third match, and the list still has six rows.
        EXPECT_EQ(g_customLeagueRows[static_cast<size_t>(played - 1)].mi_matchId, last.mi_matchId) << played;
        if (played == 3)
            Screenshot("custom_league_half_played");
    }
    const CCompetition& league = *CustomLeague();
    const Frame log = drawlog::Record([] { CustomLeagueScreen_Draw(); });
    EXPECT_EQ(TextAt(log, 512, 15), "Custom League");
    for (size_t k = 0; k < 4; ++k) {
        // Table lines are 20 pixels apart from y 85, so the four clubs stand at 85, 105, 125 and
        // 145.
        const int y = 85 + 20 * static_cast<int>(k);
        const CWidgetDrawCall* name = drawlog::TextAt(log, 20, y);
        ASSERT_NE(name, nullptr) << k;
        EXPECT_EQ(name->mi_align, ALIGN_LEFT) << "names are drawn from x 20, not centred on it";
        // Fitted to the space before the points, which end short of the
        // side bar's gold rule at x 200: whole, else the club's short name.
        const std::string points = std::to_string(league.mv_table[k].mi_points);
        // This TextAt returns the draw call itself, or null, so the alignment can be checked; the
        // unqualified one returns only the text.
        const CWidgetDrawCall* pointsCall = drawlog::TextAt(log, 192, y);
        ASSERT_NE(pointsCall, nullptr) << k;
        EXPECT_EQ(pointsCall->ms_text, points);
        EXPECT_EQ(pointsCall->mi_align, ALIGN_RIGHT);
        const int pointsWidth = MeasureWidgetText(&Game().m_titleFont, points.c_str());
        const CTeam* club = FindTeam(league.mv_table[k].mi_teamId);
        ASSERT_NE(club, nullptr);
        // The points are right-aligned at 192, so they begin at 192 less their width. The name
        // runs from x 20 to 8 pixels short of that: points 20 pixels wide leave 192 - 20 - 8 - 20
        // = 144 pixels for it.
        EXPECT_EQ(name->ms_text, FitWidgetName(&Game().m_titleFont, club->ms_name,
                                               rec::FieldText(club->ms_shortName).c_str(), 192 - pointsWidth - 8 - 20));
        EXPECT_LE(fitted_text::Extent(*name).right, 192 - pointsWidth - 8);
    }
    // The line after the last club, at y 165, must be empty, so the table draws no more rows than
    // it has clubs.
    EXPECT_EQ(TextAt(log, 20, 85 + 20 * 4), "<none>");
    // The results: centred on the page's body, from under the navigation bar.
    std::vector<const CWidgetDrawCall*> results;
    for (const CWidgetDrawCall& c : log)
        if (c.mi_kind == DRAW_TEXT && c.mi_x == 613)
            results.push_back(&c);
    ASSERT_EQ(results.size(), 6u);
    // The bar's top is taken as y 81, so its bottom moves with its height, which must be above
    // zero for the check to mean anything.
    const int navBarBottom = 81 + Game().m_navBar.mi_height;
    ASSERT_GT(Game().m_navBar.mi_height, 0);
    EXPECT_GE(results[0]->mi_y, navBarBottom);
    for (size_t k = 0; k < 6; ++k) {
        const CMatchListRow& row = g_customLeagueRows[k];
        EXPECT_EQ(row.mi_kind, MATCHROW_FINISHED);
        // Fitted to stay right of the frame and the points.
        const std::string line = row.VenueText() + " - " + row.ResultText();
        // A line centred on 613 and at most 790 wide reaches no further left than 613 - 395 = 218,
        // which keeps it beyond the limit of 207 tested below.
        EXPECT_EQ(results[k]->ms_text, FitWidgetText(&Game().m_titleFont, line.c_str(), 790));
        EXPECT_EQ(results[k]->mi_y, results[0]->mi_y + 18 * static_cast<int>(k));
        EXPECT_GE(fitted_text::Extent(*results[k]).left, 207);
    }
    std::vector<CWidgetDrawCall> texts;
    // Leaves out the texts at the top of the page, such as the title at y 15, so only the table,
    // the results and what else stands below are tested for overlaps.
    for (const CWidgetDrawCall& c : log)
        if (c.mi_kind == DRAW_TEXT && c.mi_y > 60)
            texts.push_back(c);
    EXPECT_EQ(textoverlap::Overlaps(texts), std::vector<std::string>{});
    // The league's matches must count in its own table only. Some of these clubs may also stand in
    // competition 10, whose points have to be the same as before.
    const CCompetition& cup = *FindCompetition(10);
    for (size_t i = 0; i < cup.mv_table.size(); ++i)
        EXPECT_EQ(cup.mv_table[i].mi_points, cupBefore.mv_table[i].mi_points);
    Screenshot("custom_league_table");

    // Exit asks by the game's way out, with no save to offer; Back comes
    // back to the league as it stood.
    Game().mb_running = 1;
    ClickWidget(g_customLeagueExit);
    // The first click only opens the exit screen. The game runs on until the player confirms
    // there.
    EXPECT_EQ(Game().mb_running, 1);
    ASSERT_EQ(Game().mi_currentScreen, EXIT_SCREEN);
    ASSERT_NE(g_exitBackButton, nullptr);
    ClickWidget(g_exitBackButton);
    ASSERT_EQ(Game().mi_currentScreen, CUSTOM_LEAGUE_SCREEN);
    EXPECT_EQ(g_FinishedMatches.size(), 6u);
    EXPECT_EQ(g_customLeagueRows.size(), 6u);
    ClickWidget(g_customLeagueExit);
    // Steps through the pages of the exit screen until the last one, where the save choices stand.
    // The other conditions end the loop if the screen is left or its Continue button is gone.
    while (Game().mi_currentScreen == EXIT_SCREEN && g_exitContinueButton && g_exitAdvertPage < EXIT_PAGE_LAST)
        ClickWidget(g_exitContinueButton);
    ASSERT_NE(g_exitSaveButton, nullptr);
    EXPECT_TRUE(g_exitSaveButton->mb_disabled);
    ClickWidget(g_exitNoSaveButton);
    // Only the choice to leave without saving stops the game, as the save button beside it is
    // disabled.
    EXPECT_EQ(Game().mb_running, 0);
}

// No button stands on what the screen draws beside it: the league's Continue
// and Exit clear of the header (and its rule) and of every text line, the
// set-up's Add and Remove clear of both lists.
TEST_F(CCustomGameTest, ButtonsStandClearOfTheHeaderTheLinesAndTheLists)
{
    // Edges that only touch do not count as an overlap: a button from x 100 with width 50 ends at
    // 150 and is clear of a list that starts at 150.
    auto overlaps = [](const CWidget& w, int x1, int y1, int x2, int y2) {
        return w.mi_x < x2 && x1 < w.mi_x + w.mi_width && w.mi_y < y2 && y1 < w.mi_y + w.mi_height;
    };
    Switch(CUSTOM_LEAGUE_SETUP_SCREEN);
    for (const CButton* button : {g_leagueSetupAdd, g_leagueSetupRemove})
        for (const CListBox* list : {g_leagueSetupClubs, g_leagueSetupChosen}) {
            SCOPED_TRACE(std::string(button->ms_caption) + " / list at x " + std::to_string(list->mi_x));
            EXPECT_FALSE(overlaps(*button, list->mi_x, list->mi_y, list->mi_x + list->mi_width,
                                  list->mi_y + list->mi_height));
        }
    for (int row : {0, 1, 2, 3}) {
        ClickRow(g_leagueSetupClubs, row);
        ClickWidget(g_leagueSetupAdd);
    }
    ClickWidget(g_leagueSetupPlay);
    ASSERT_EQ(Game().mi_currentScreen, CUSTOM_LEAGUE_SCREEN);
    // All six matches are played first, so the buttons are tested against result lines and a full
    // table.
    for (int played = 0; played < 6; ++played)
        ClickWidget(g_customLeagueContinue);
    ASSERT_EQ(g_customLeagueRows.size(), 6u);
    const Frame log = drawlog::Record([] { CustomLeagueScreen_Draw(); });
    const int headerBottom = Game().m_header.mi_height;
    ASSERT_GT(headerBottom, 0);
    for (const CButton* button : {g_customLeagueContinue, g_customLeagueExit}) {
        SCOPED_TRACE(button->ms_caption);
        EXPECT_GE(button->mi_y, headerBottom);
        for (const CWidgetDrawCall& call : drawlog::Calls(log, DRAW_TEXT)) {
            // The buttons' own captions aside.
            if (!call.m_font || call.mi_y < headerBottom || call.ms_text == "Continue" || call.ms_text == "Exit")
                continue;
            // The width comes from the measured extent, which takes account of the alignment, and
            // the height from the font. That is why calls without a font are passed over above.
            const fitted_text::CExtent e = fitted_text::Extent(call);
            EXPECT_FALSE(overlaps(*button, e.left, call.mi_y, e.right, call.mi_y + call.m_font->LineHeight()))
                << call.ms_text;
        }
    }
}

TEST_F(CCustomGameTest, AThirtyTwoClubLeagueDrawsNoLineBelowThePage)
{
    // With the world's six clubs this makes exactly 32, the most a league takes.
    AddClubs(26);
    std::vector<int32_t> ids;
    for (size_t i = 0; i < 32; ++i)
        ids.push_back(g_Teams[i].mi_id);
    StartCustomLeague(ids);
    // 32 clubs that each meet once make 32 * 31 / 2 = 496 rows, far more than the page has room
    // for.
    ASSERT_EQ(g_customLeagueRows.size(), 496u);
    Switch(CUSTOM_LEAGUE_SCREEN);
    const Frame log = drawlog::Record([] { CustomLeagueScreen_Draw(); });
    int lowest = 0;
    size_t results = 0;
    for (const CWidgetDrawCall& c : log) {
        // Keeps the three columns the screen fills line by line: names at x 20, points at 192 and
        // results at 613. Other texts, the footer's included, must not count towards the lowest
        // line.
        if (c.mi_kind != DRAW_TEXT || (c.mi_x != 20 && c.mi_x != 192 && c.mi_x != 613))
            continue;
        lowest = std::max(lowest, c.mi_y);
        results += c.mi_x == 613 ? 1 : 0;
    }
    // Of the 496 rows only CUSTOM_LEAGUE_LINES are drawn, so the drawing is cut off there and not
    // at the end of the rows.
    EXPECT_EQ(results, static_cast<size_t>(CUSTOM_LEAGUE_LINES));
    // The 32nd table line stands at 85 + 20 * 31 = 705, and 705 + 18 is exactly 723. There is no
    // slack: moving the table down or widening its step by one pixel fails here.
    EXPECT_LE(lowest + 18, 723) << "the last line ends above the footer";
    EXPECT_NE(TextAt(log, 20, 85 + 20 * 31), "<none>") << "all 32 clubs of the table";
}

// ------------------------------------------------------------ the match player

class CMatchPlayerTest : public CCustomGameTest {
protected:
    // Moves the process into an empty folder of its own, so that files named relative to the
    // working folder are written and read there. The process id in the name keeps test runs side
    // by side apart, and remove_all clears what an earlier run with the same id left.
    void SetUp() override
    {
        CCustomGameTest::SetUp();
        m_left = fs::current_path();
        m_folder = fs::temp_directory_path() / ("kb-player-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        fs::current_path(m_folder);
    }

    void TearDown() override
    {
        // The working folder is put back before the temporary one is deleted, as some systems
        // refuse to remove a folder that is in use. Later tests would otherwise start in a folder
        // that no longer exists.
        fs::current_path(m_left);
        CCustomGameTest::TearDown();
        fs::remove_all(m_folder);
    }

    // The replays a watched match records, written as the player's file.
    static size_t WriteRecordingOfAWatchedMatch(size_t wanted)
    {
        g_Fixtures.assign(1, CFixture());
        CFixture& f = g_Fixtures.front();
        f.mi_fixtureNumber = 1;
        f.mi_homeId = 1101;
        f.mi_awayId = 1102;
        f.mi_competitionId = 10;
        f.m_date = g_pCalendar->m_date;
        g_pCalendar->CreateMatch(1);
        // EXPECT and an early return, because ASSERT can't be used in a function that returns a
        // value. The caller sees 0 and stops on its own check of the count.
        EXPECT_EQ(g_LiveMatches.size(), 1u);
        if (g_LiveMatches.empty())
            return 0;
        CMatch& m = *g_LiveMatches.front();
        m.mb_watched = 1;
        g_watchedMatch = 0;
        // Stops when enough replays are recorded or the match is over. The limit of 20000 slices
        // keeps a match that records nothing from running for ever.
        for (int slice = 0; slice < 20000 && m.mv_replays.size() < wanted && m.mi_status != MATCHSTATUS_FINISHED;
             ++slice) {
            g_simulatedMatch = 0;
            m.UpdateTimeSlice();
            // No player is here to answer when the match halts for something, so any status but
            // play or finished is set back to play and the pending decision is dropped.
            if (m.mi_status != MATCHSTATUS_PLAY && m.mi_status != MATCHSTATUS_FINISHED) {
                m.mi_status = MATCHSTATUS_PLAY;
                m.mi_decision = DECISION_NONE;
            }
        }
        CReplayList list;
        // Takes at most the wanted number from the front: if one slice brings the match from 3
        // replays to 5 and 4 are wanted, the first 4 are written.
        list.mv_replays.assign(m.mv_replays.begin(),
                               m.mv_replays.begin() + static_cast<std::ptrdiff_t>(std::min(wanted, m.mv_replays.size())));
        EXPECT_TRUE(WriteEventListFile(MATCH_PLAYER_FILE, list));
        // The real count is returned, so a match that gave too few replays is noticed by the
        // caller.
        return list.mv_replays.size();
    }

    static Frame Draw() { return drawlog::Record([] { MatchPlayerScreen_Draw(); }); }

    fs::path m_folder;
    fs::path m_left; // the working folder the test found
};

TEST_F(CMatchPlayerTest, TheRecordingFileIsReadAfreshAtEachEntry)
{
    const size_t n = WriteRecordingOfAWatchedMatch(4);
    ASSERT_EQ(n, 4u);
    // Two visits, because reading the file onto a list still full from the first would show only
    // on the second, as 8 replays in place of 4.
    for (int visit = 0; visit < 2; ++visit) {
        Switch(VIDEO_SCREEN);
        EXPECT_EQ(g_ReplayList.mv_replays.size(), n) << "visit " << visit << ": never two copies";
        EXPECT_EQ(g_recordingPlayerOn, 1);
        const Frame log = Draw();
        EXPECT_EQ(TextAt(log, 512, 50), "Tervalle Match Player");
        EXPECT_EQ(TextAt(log, 512, 65), "0 of 4");
        const CBallReplay& first = g_ReplayList.mv_replays.front();
        // Position 0 is current after loading, so the time line must be that of the first replay.
        EXPECT_EQ(TextAt(log, 512, 80), std::to_string(first.mi_currentTime) + " of " + std::to_string(first.mi_endTime));
        Switch(MENU_SCREEN);
    }
    Switch(VIDEO_SCREEN);
    Screenshot("match_player");
    Game().mb_running = 1;
    ClickWidget(g_matchPlayerButtons[PLAYERBUTTON_PLAY]);
    // The flag was set to 1 beforehand, so the check after Exit shows that this button, and not
    // Play, ended the game.
    EXPECT_EQ(Game().mb_running, 1) << "the transport buttons do nothing";
    ClickWidget(g_matchPlayerButtons[PLAYERBUTTON_EXIT]);
    EXPECT_EQ(Game().mb_running, 0);
}

TEST_F(CMatchPlayerTest, AMissingOrCutFileLeavesAnEmptyListWhateverWasLoadedBefore)
{
    struct Case {
        const char* what;
        bool cut; // else no file at all
    };
    for (const Case& t : {Case{"no file", false}, Case{"a cut file", true}}) {
        // Removed at the start of each case, so the first really finds no file and the second
        // finds only the one it cuts.
        fs::remove(MATCH_PLAYER_FILE);
        if (t.cut) {
            ASSERT_EQ(WriteRecordingOfAWatchedMatch(3), 3u);
            g_LiveMatches.clear();
            const auto size = fs::file_size(MATCH_PLAYER_FILE);
            // Cutting 40 bytes from the end leaves the earlier part of the file whole. The list
            // must still come out empty, so replays read before the break may not be kept.
            fs::resize_file(MATCH_PLAYER_FILE, size - 40);
        }
        // A list loaded earlier (the scoreboard's F4 loads "test.tv") and
        // playing: its third replay is the one the view shows.
        g_ReplayList = CReplayList();
        // Five entries make position 2, used below for the index and the current replay, a valid
        // one.
        g_ReplayList.mv_replays.resize(5);
        g_recordingPlayerOn = 1;
        g_recordingIndex = 2;
        g_currentReplay = CReplayRef::InEventList(2);
        // Makes sure the reference leads to a replay before the switch; otherwise finding it unset
        // afterwards would prove nothing.
        ASSERT_NE(g_currentReplay.Get(), nullptr);
        Switch(VIDEO_SCREEN);
        EXPECT_TRUE(g_ReplayList.mv_replays.empty()) << t.what;
        EXPECT_EQ(g_recordingPlayerOn, 0) << t.what << ": nothing to play";
        EXPECT_EQ(g_recordingIndex, 0) << t.what;
        // The reference names a position in the list, so once the list is emptied it has to be
        // dropped too, or it would point past the end.
        EXPECT_FALSE(g_currentReplay.IsSet()) << t.what << ": the old list's replay is not shown";
        const Frame log = Draw();
        EXPECT_EQ(TextAt(log, 512, 65), "0 of 0") << t.what;
        EXPECT_EQ(TextAt(log, 512, 80), "<none>") << t.what;
        Switch(MENU_SCREEN);
    }
}

} // namespace customgametest
