// The exit pages: three pages about the larger game, "Continue..." from one
// to the next, and on the last page the two buttons that end the program,
// with or without saving the career first.
#include "shell/Game.h"
#include "shell/frontend/Settings.h"
#include "shell/frontend/ExitScreen.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/ResourceList.h"
#include "shell/gui/Button.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"

#include "FrameTestKit.h"
#include "SavableCareerKit.h"
#include "tests/common/ScreenshotPng.h"

#include "world/Calendar.h"
#include "world/WorldTables.h"
#include "world/UserCoach.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace exitscreentest {

namespace fs = std::filesystem;

namespace {

// Counts the calls of CountingSave. It and g_saveResult stand outside the fixture because the hook
// they serve is a plain function pointer, which can carry no state of its own. SetUp resets both,
// so no count or answer passes from one test to the next.
int g_saves = 0;
bool g_saveResult = true;

// Takes the place of the game's save behind g_exitSaveCareer. It writes nothing, only notes that
// it was asked and gives the answer the test has chosen, so that a failed save can be played
// without a failing disk.
bool CountingSave()
{
    ++g_saves;
    return g_saveResult;
}

// Runs the exit screen in a headless game. The screen keeps its state in globals (page, way in,
// save hook, buttons), so SetUp puts each of those it can set to a known value and TearDown puts
// them back. Tests open a page, click through the real input path and then read the globals and
// the game's fields.
class ExitScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here returns from SetUp and googletest skips the test body, but TearDown
        // still runs. That is why TearDown checks g_pGame before using it.
        ASSERT_TRUE(m_headless.Ok());
        g_exitAdvertPage = EXIT_PAGE_FIRST;
        g_exitFromMenu = 0;
        g_saves = 0;
        g_saveResult = true;
        g_exitSaveCareer = CountingSave;
        // A click on an exit button lowers this flag, so it has to be up before a test can tell
        // who lowered it.
        Game().mb_running = 1;
    }
    void TearDown() override
    {
        g_widgetDrawLog = nullptr;
        // The screen is left while the headless game still exists: m_headless is a member and is
        // destroyed only after TearDown has returned. The null test comes first, for a SetUp that
        // stopped early.
        if (g_pGame && g_pGame->mi_currentScreen == EXIT_SCREEN)
            g_pSystem->m_leave();
        // Puts back the hook that was found when the fixture was built, so tests in other suites
        // don't end up calling CountingSave.
        g_exitSaveCareer = m_gameSave;
        g_exitAdvertPage = EXIT_PAGE_FIRST;
        g_exitFromMenu = 0;
    }

    CGame& Game() { return m_headless.Game(); }
    void Open(int page)
    {
        // The page is set before the switch, because entering the screen is what shows it. Calling
        // Open again while the exit screen is up moves to the new page, as the flags test does
        // from page 2 to page 1.
        g_exitAdvertPage = page;
        Game().SwitchScreen(EXIT_SCREEN);
    }
    // Clicks the middle of the button, by whole-number halves: the save button at (370, 650), 300
    // by 23, is clicked at (520, 661). The ASSERT leaves only this helper; after a null button the
    // calling test goes on to its own checks.
    void ClickButton(const CButton* b)
    {
        ASSERT_NE(b, nullptr);
        frametest::Click(m_headless, b->mi_x + b->mi_width / 2, b->mi_y + b->mi_height / 2);
    }
    std::vector<CWidgetDrawCall> Frame() { return frametest::RecordFrame(Game()); }
    // Gives the first call of this kind whose top left corner is exactly (x, y), or null if there
    // is none. The result points into the log that was passed in, so the caller has to keep that
    // vector alive and unchanged while using it.
    static const CWidgetDrawCall* Find(const std::vector<CWidgetDrawCall>& log, int32_t kind, int x, int y)
    {
        for (const CWidgetDrawCall& c : log)
            if (c.mi_kind == kind && c.mi_x == x && c.mi_y == y)
                return &c;
        return nullptr;
    }
    // A button object can exist without being on the page, so being shown is judged by its owner
    // and not by the pointer. A null widget counts as not shown.
    static bool InPanel(const CWidget* w) { return w && w->m_owner == &g_exitScreenPanel; }

    CHeadlessGame m_headless;
    // The initialiser runs when the fixture is constructed, before SetUp installs CountingSave, so
    // it catches the game's own save. TearDown and the test that writes a real file both rely on
    // this; assigning it in SetUp after the hook is replaced would lose the original.
    bool (*m_gameSave)() = g_exitSaveCareer;
};

// Opens only page 1 directly and reaches the others by Continue, so each turn of the loop also
// checks the click of the turn before.
TEST_F(ExitScreenTest, ContinueLeadsThroughThePagesToTheExitButtons)
{
    struct Page {
        int page;
        const char* picture;
        bool continueShown;
    };
    const Page pages[] = {{1, "tvad2.bmp", true}, {2, "tvad3.bmp", true}, {3, "tvad4.bmp", false}};
    Open(1);
    for (const Page& p : pages) {
        SCOPED_TRACE(p.page);
        // Fatal, because if a click did not turn the page, all checks below would compare against
        // the wrong row.
        ASSERT_EQ(g_exitAdvertPage, p.page);
        EXPECT_EQ(Game().mi_currentScreen, EXIT_SCREEN);
        EXPECT_EQ(Game().mb_keepInHistory, 0);
        ASSERT_NE(g_exitAdvertPicture, nullptr);
        EXPECT_TRUE(g_exitAdvertPicture->IsLoaded());
        // Looks for the file name anywhere in the path, so the folder the picture came from does
        // not matter.
        EXPECT_NE(g_exitAdvertPicture->Path().find(p.picture), std::string::npos);
        EXPECT_EQ(InPanel(g_exitContinueButton), p.continueShown);
        EXPECT_EQ(InPanel(g_exitSaveButton), !p.continueShown);
        EXPECT_EQ(InPanel(g_exitNoSaveButton), !p.continueShown);
        // Page 3 has no Continue in the panel, so the walk ends there without a click.
        if (p.continueShown)
            ClickButton(g_exitContinueButton);
    }
    // Three pages were shown and two clicks made, yet none of them may leave an entry for the
    // navigation's Back.
    EXPECT_TRUE(Game().mv_backStack.empty());
    EXPECT_EQ(Game().mb_running, 1);
    EXPECT_EQ(g_saves, 0);
}

TEST_F(ExitScreenTest, ButtonsAndTheFramesTextsStandWhereTheyShould)
{
    // Page 3 is the one that shows both exit buttons. Continue is off the panel here, but its
    // object still exists and its place can be read.
    Open(3);
    struct Rect {
        const CButton* b;
        int x, y, w, h;
        const char* caption;
    };
    // The two exit buttons together span the same width as Continue: 370 to 670 and 719 to 1019,
    // against 370 + 649 = 1019.
    for (const Rect& r : {Rect{g_exitSaveButton, 370, 650, 300, 23, "Exit and save your current game"},
                          Rect{g_exitNoSaveButton, 719, 650, 300, 23, "Exit without saving"},
                          Rect{g_exitContinueButton, 370, 650, 649, 23, "Continue..."}}) {
        SCOPED_TRACE(r.caption);
        ASSERT_NE(r.b, nullptr);
        EXPECT_EQ(r.b->mi_x, r.x);
        EXPECT_EQ(r.b->mi_y, r.y);
        EXPECT_EQ(r.b->mi_width, r.w);
        EXPECT_EQ(r.b->mi_height, r.h);
        EXPECT_STREQ(r.b->ms_caption, r.caption);
    }
    const std::vector<CWidgetDrawCall> log = Frame();
    ASSERT_FALSE(log.empty());
    // The log is in drawing order, so its first entry lies beneath everything drawn later.
    EXPECT_EQ(log.front().mi_kind, DRAW_SPRITE) << "the picture first, under everything";
    int dims = 0;
    // Each comparison adds 1 or 0, which counts the dimmed areas.
    for (const CWidgetDrawCall& c : log)
        dims += c.mi_kind == DRAW_DIM;
    EXPECT_EQ(dims, 4);
    const CWidgetDrawCall* title = Find(log, DRAW_TEXT_RECT, 375, 10);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->ms_text, "Tervalle 2007");
    EXPECT_EQ(title->mi_colour, 0xFFFFFF00u);
    EXPECT_EQ(title->mi_align, ALIGN_CENTRE);
    EXPECT_EQ(title->m_font, &Game().m_headlineFont);
    const CWidgetDrawCall* trial = Find(log, DRAW_TEXT_RECT, 375, 725);
    ASSERT_NE(trial, nullptr);
    EXPECT_EQ(trial->ms_text, "To download a free trial version");
    EXPECT_EQ(trial->m_font, &Game().m_largeFont);
    // Page 3's invitation to the download is the one yellow page text.
    const CWidgetDrawCall* invite = Find(log, DRAW_TEXT_RECT, 375, 180);
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->mi_colour, 0xFFFFFF00u);
    EXPECT_EQ(invite->mi_y2, 400);
    // Every address the pages name is one of ours.
    for (const CWidgetDrawCall& c : log) {
        // Texts without an address are passed over. The log holds one frame of page 3, so only
        // that page's texts are looked at.
        if (c.ms_text.find("www.") != std::string::npos) {
            EXPECT_NE(c.ms_text.find("www.example.com/kestrelbay/"), std::string::npos) << c.ms_text;
        }
    }
}

TEST_F(ExitScreenTest, PageTwoShowsTenFlagsInTwoRowsOfFive)
{
    Open(2);
    const std::vector<CWidgetDrawCall> log = Frame();
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        // The column is k % 5 and the row changes at k = 5. Flag 7 is expected at x = 380 + 100 *
        // 2 = 580 and y = 510, with code 43 + 7 = 50 and the picture flags/8.bmp, as the files
        // count from 1.
        const CWidgetDrawCall* flag = Find(log, DRAW_SPRITE, 380 + 100 * (k % 5), k < 5 ? 460 : 510);
        ASSERT_NE(flag, nullptr);
        EXPECT_EQ(flag->mi_code, 43 + k);
        EXPECT_NE(flag->ms_text.find("flags/" + std::to_string(k + 1) + ".bmp"), std::string::npos);
    }
    Open(1);
    const std::vector<CWidgetDrawCall> first = Frame();
    EXPECT_EQ(Find(first, DRAW_SPRITE, 380, 460), nullptr) << "only page 2 has flags";
}

// The two ways in differ only in g_exitFromMenu, which is set before the page is opened. The same
// click is then made in both, so what changes is due to the flag alone.
TEST_F(ExitScreenTest, SaveButtonIsDisabledOnlyWhenTheExitCameFromTheMenu)
{
    for (uint8_t fromMenu : {0, 1}) {
        SCOPED_TRACE(int(fromMenu));
        // The first pass saves and lowers the running flag, so both it and the counter are set
        // afresh for the second.
        Game().mb_running = 1;
        g_saves = 0;
        g_exitFromMenu = fromMenu;
        Open(3);
        ASSERT_NE(g_exitSaveButton, nullptr);
        EXPECT_EQ(g_exitSaveButton->mb_disabled, fromMenu);
        EXPECT_EQ(g_exitNoSaveButton->mb_disabled, 0);
        ClickButton(g_exitSaveButton);
        // A disabled button takes no click: nothing saved, the page stays.
        EXPECT_EQ(g_saves, fromMenu ? 0 : 1);
        EXPECT_EQ(Game().mi_currentScreen, fromMenu ? EXIT_SCREEN : MENU_SCREEN);
        EXPECT_EQ(Game().mb_running, fromMenu ? 1 : 0);
    }
}

TEST_F(ExitScreenTest, ExitButtonsEndTheLoopOnlyWhenNothingFailed)
{
    struct Case {
        const char* name;
        bool save;        // which button
        bool saveResult;  // what the save answers
        int saves;
        int32_t screen;
        uint8_t running;
    };
    // The save answer matters only for the save button. The first row leaves it true and expects
    // no call at all; the last expects one call that fails, and the program then stays on the exit
    // page.
    const Case cases[] = {
        {"without saving", false, true, 0, MENU_SCREEN, 0},
        {"save succeeds", true, true, 1, MENU_SCREEN, 0},
        // The writer's message is shown; the user can still try again or
        // leave without saving.
        {"save fails", true, false, 1, EXIT_SCREEN, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game().mb_running = 1;
        g_saves = 0;
        g_saveResult = c.saveResult;
        Open(3);
        // The pointers are read after Open and not kept from an earlier turn, because leaving the
        // screen takes the buttons away.
        ClickButton(c.save ? g_exitSaveButton : g_exitNoSaveButton);
        EXPECT_EQ(g_saves, c.saves);
        EXPECT_EQ(Game().mi_currentScreen, c.screen);
        EXPECT_EQ(Game().mb_running, c.running);
        // The main loop's next turn ends it exactly when the flag is down.
        EXPECT_EQ(Game().Turn(), c.running == 1);
        // After a failed save the same page must still offer the button, or the user could not try
        // again.
        if (c.screen == EXIT_SCREEN) {
            EXPECT_EQ(g_exitAdvertPage, 3);
            EXPECT_TRUE(InPanel(g_exitSaveButton));
        }
    }
}

TEST_F(ExitScreenTest, SaveButtonWritesTheCareerBeforeTheLoopEnds)
{
    // A career in progress: one club, its human coach, the save-name tag.
    const fs::path saves = fs::temp_directory_path() / ("kb_exit_save_" + std::to_string(::getpid()));
    // The process number keeps test runs that go on side by side apart. Clearing the folder first
    // removes what an earlier run with the same number may have left.
    fs::remove_all(saves);
    fs::create_directories(saves);
    char keptFolder[FOLDER_TEXT_SIZE];
    // The saves folder is a character array, so its text has to be copied out before it is
    // overwritten; a pointer to it would show the new path.
    std::snprintf(keptFolder, sizeof keptFolder, "%s", g_savesFolder);
    std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", saves.string().c_str());
    CCalendar calendar;
    // The global points to a local object, so it must be cleared before this function ends.
    g_pCalendar = &calendar;
    ClearWorldTables();
    CTeam club;
    club.mi_id = 1101;
    std::snprintf(club.ms_name, sizeof club.ms_name, "%s", "Kestrel Bay");
    g_Teams.push_back(club);
    g_UserCoaches.emplace_back();
    // Matches the id of the one club, whose name is expected at the front of the file name.
    calendar.mi_userTeamId = 1101;
    // Day 6, month 10 and number 77 are written one after the other without padding, giving the
    // "61077" in the file name below.
    calendar.mi_tagDay = 6;
    calendar.mi_tagMonth = 10;
    calendar.mi_tagNumber = 77;
    savablecareer::MakeSavable(calendar);

    g_exitSaveCareer = m_gameSave;
    // Cleared first, so that the QUESTION_EXIT found afterwards can only come from this click.
    g_pendingQuestion = 0;
    Open(3);
    ClickButton(g_exitSaveButton);
    EXPECT_TRUE(fs::is_regular_file(saves / "Kestrel Bay 61077.scc"));
    EXPECT_EQ(g_pendingQuestion, QUESTION_EXIT);
    EXPECT_EQ(Game().mb_running, 0);
    EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);

    // The checks above are EXPECTs and the helper's ASSERT leaves only the helper, so a failed
    // check still reaches this clean-up.
    g_pendingQuestion = 0;
    g_messageQueue.clear();
    ClearWorldTables();
    g_pCalendar = nullptr;
    std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", keptFolder);
    fs::remove_all(saves);
}

// Every page has a way back to where the user came from: the menu, or a
// page of the game (here the new-career set-up). The page reached stays
// for the next time; nothing is saved and the game runs on; the save is
// offered again by a later way out that is not the menu's.
TEST_F(ExitScreenTest, BackOnEveryPageReturnsWhereTheUserCameFrom)
{
    struct Case {
        int32_t from;
        uint8_t fromMenu;
        int pages; // Continue clicks before Back
        const char* hint;
    };
    const Case cases[] = {
        {MENU_SCREEN, 1, 0, "Return to Main Menu"},
        {MENU_SCREEN, 1, 2, "Return to Main Menu"},
        {SETUP_GAME_SCREEN, 0, 1, "Return to the game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " after " + std::to_string(c.pages) + " pages");
        // The case before leaves the page where its clicks ended, which is checked below, so each
        // case has to start over from the first page.
        g_exitAdvertPage = EXIT_PAGE_FIRST;
        // The starting screen is really entered before the exit screen, since Back is expected to
        // return to the screen shown before.
        Game().SwitchScreen(c.from);
        ASSERT_EQ(Game().mi_currentScreen, c.from);
        g_exitFromMenu = c.fromMenu;
        Game().SwitchScreen(EXIT_SCREEN);
        for (int k = 0; k < c.pages; ++k)
            ClickButton(g_exitContinueButton);
        ASSERT_EQ(g_exitAdvertPage, EXIT_PAGE_FIRST + c.pages);
        ASSERT_TRUE(InPanel(g_exitBackButton));
        EXPECT_STREQ(g_exitBackButton->ms_caption, "Back");
        EXPECT_STREQ(g_exitBackButton->ms_hint, c.hint);
        // It stands clear of the page's other buttons.
        for (const CButton* other : {g_exitContinueButton, g_exitSaveButton, g_exitNoSaveButton})
            EXPECT_TRUE(other->mi_x > g_exitBackButton->mi_x + g_exitBackButton->mi_width ||
                        other->mi_y > g_exitBackButton->mi_y + g_exitBackButton->mi_height ||
                        other->mi_y + other->mi_height < g_exitBackButton->mi_y);
        // Two clicks lead to the last page, where Back stands together with both exit buttons. The
        // picture is for people to look at; only the writing of the file is checked.
        if (c.pages == 2) {
            fs::create_directories(fs::path(KB_GAME_DIR_PATH).parent_path() / "screenshots");
            Game().Render();
            EXPECT_TRUE(kb_png::SavePng(m_headless.System().Canvas(),
                                        (fs::path(KB_GAME_DIR_PATH).parent_path() / "screenshots" / "exit_back.png")
                                            .string()));
        }
        ClickButton(g_exitBackButton);
        EXPECT_EQ(Game().mi_currentScreen, c.from);
        EXPECT_EQ(g_exitAdvertPage, EXIT_PAGE_FIRST + c.pages) << "the page reached stays";
        EXPECT_EQ(g_exitFromMenu, 0);
        EXPECT_EQ(Game().mb_running, 1);
        EXPECT_EQ(g_saves, 0);
        // The global is null once the screen is left, so a button pointer must not be kept across
        // a change of screen.
        EXPECT_EQ(g_exitBackButton, nullptr) << "the pages' buttons went with them";
    }
}

TEST_F(ExitScreenTest, Screenshots)
{
    const fs::path folder = fs::path(KB_GAME_DIR_PATH).parent_path() / "screenshots";
    fs::create_directories(folder);
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        Open(page);
        // The canvas holds the page only after a render; opening it alone changes no pixels that
        // could be saved here.
        Game().Render();
        const CCanvas& canvas = m_headless.System().Canvas();
        // The title band is darkened over the picture; the picture shows
        // beside it at the far left.
        EXPECT_NE(canvas.At(360, 30), canvas.At(700, 30));
        EXPECT_TRUE(kb_png::SavePng(canvas, (folder / ("exit_page" + std::to_string(page) + ".png")).string()));
    }
}

} // namespace

} // namespace exitscreentest
