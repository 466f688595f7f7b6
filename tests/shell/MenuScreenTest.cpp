// The main menu: its texts, New Game, Exit, and the Load Game window over a
// saves folder made by each test (header-only files where only the list
// matters, a real saved career where a load must succeed).
#include "shell/frontend/MenuScreen.h"

#include "career/SaveGame.h"
#include "shell/Game.h"
#include "shell/frontend/ExitScreen.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/Settings.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/Window.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Ground.h"
#include "world/HtmlPage.h"
#include "world/Player.h"
#include "world/Record.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include "FrameTestKit.h"
#include "tests/common/ScreenshotPng.h"
#include "tests/common/TextOverlap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace menuscreentest {

namespace {

namespace fs = std::filesystem;

// Places on the surface: the menu buttons, and the load window's parts
// (window at (212, 250), children below its 25-pixel title band).
constexpr int NEW_GAME_X = 512, NEW_GAME_Y = 300;
constexpr int LOAD_GAME_X = 512, LOAD_GAME_Y = 350;
constexpr int EXIT_X = 512, EXIT_Y = 400;
constexpr int WINDOW_LOAD_X = 212 + 75 + 75, WINDOW_BUTTON_Y = 250 + 25 + 165 + 11;
constexpr int WINDOW_CANCEL_X = 212 + 375 + 75;
constexpr int LIST_X = 400, LIST_HEADER_Y = 250 + 25 + 60 + 12;
// The open list below the header: with three or more saves an up arrow,
// one row and a down arrow, 20 pixels each.
constexpr int LIST_TOP = 250 + 25 + 60 + DROPDOWN_CLOSED_HEIGHT;
constexpr int SCROLLED_ROW_Y = LIST_TOP + 30;
constexpr int DOWN_ARROW_Y = LIST_TOP + 50;

struct CSaveSpec {
    const char* file;
    int32_t team;
    const char* caption;
    int32_t day, month, year;
};

class MenuScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_headless.Ok());
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = fs::temp_directory_path() / ("kb-menu-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        UseFolder(m_folder.string());
        g_pCalendar = &m_calendar;
        g_savedGameFiles.clear();
        g_selectedSave = -1;
        g_menuInputReleased = 1;
        g_exitFromMenu = 0;

        ClearWorldTables();
        // Two clubs of Westland at home at its one ground: a world a save of
        // it loads back.
        CTeam club;
        club.mi_id = 1101;
        club.mi_countryId = 5;
        club.mi_homeGroundId = 1;
        rec::SetText(club.ms_name, "Harbour Hawks");
        g_Teams.push_back(club);
        // A name that fills its field without a terminating zero.
        CTeam wide = club;
        wide.mi_id = 1102;
        std::memset(wide.ms_name, 'W', sizeof wide.ms_name);
        g_Teams.push_back(wide);
        CCountry nation;
        nation.mi_id = 5;
        rec::SetText(nation.ms_name, "Westland");
        g_Countries.push_back(nation);
        CClimate climate;
        climate.mi_id = 1;
        climate.mv_months.resize(12);
        g_Climates.push_back(climate);
        CGround ground;
        ground.mi_id = 1;
        ground.mi_countryId = 5;
        ground.mi_climateId = 1;
        g_Grounds.push_back(ground);
    }
    void TearDown() override
    {
        MenuScreen_Leave();
        g_widgetDrawLog = nullptr;
        ClearWorldTables();
        g_pCalendar = nullptr;
        g_savesFolder[0] = '\0';
        fs::remove_all(m_folder);
    }

    static void UseFolder(const std::string& folder)
    {
        std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", folder.c_str());
    }

    // A file holding only what the list reads: the marker, the calendar and
    // the caption.
    void WriteHeader(const CSaveSpec& s, const char* marker = CAREER_FILE_MARKER)
    {
        CCalendar calendar;
        calendar.mi_userTeamId = s.team;
        calendar.m_date.mi_day = s.day;
        calendar.m_date.mi_month = s.month;
        calendar.m_date.mi_year = s.year;
        std::vector<uint8_t> bytes(8, 0);
        std::memcpy(bytes.data(), marker, std::min<size_t>(std::strlen(marker), 8));
        const std::vector<uint8_t> body = rec::Encode(calendar);
        bytes.insert(bytes.end(), body.begin(), body.end());
        std::vector<uint8_t> caption(100, 0);
        std::memcpy(caption.data(), s.caption, std::min<size_t>(std::strlen(s.caption), 99));
        bytes.insert(bytes.end(), caption.begin(), caption.end());
        std::ofstream out(m_folder / s.file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    void Enter() { Game().SwitchScreen(MENU_SCREEN); }
    CGame& Game() { return m_headless.Game(); }
    void Click(int x, int y) { frametest::Click(m_headless, x, y); }
    void Idle(int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
            frametest::MouseTick(m_headless, 5, 5, false);
    }
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (const CListRow& row : g_menuWidgets.m_saveList->mv_rows)
            rows.push_back(row.ms_text);
        return rows;
    }
    bool WindowShown() const { return g_menuWidgets.m_loadWindow->mb_visible == 1; }

    CHeadlessGame m_headless{true};
    CCalendar m_calendar;
    fs::path m_folder;
};

TEST_F(MenuScreenTest, SaveListDescribesEveryCareerFileLatestFirst)
{
    WriteHeader({"nation.Scc", 5, "Joe Bloggs", 2, 11, 2007});
    WriteHeader({"club.scc", 1101, "Tom Kestrel", 15, 5, 2008});
    WriteHeader({"autosave.SCC", 0, "Ann Vale", 1, 4, 2007});
    WriteHeader({"old.scc", 1101, "Old Timer", 1, 1, 2007}, "XX09ff");
    WriteHeader({"unknown.scc", 1999, "Lost Club", 3, 3, 2009});
    WriteHeader({"wide.scc", 1102, "%s%n%d", 4, 4, 2010});
    WriteHeader({"notes.txt", 1101, "Not a save", 1, 1, 2007});
    fs::create_directories(m_folder / "folder.scc");
    Enter();

    EXPECT_EQ(Game().mi_currentKind, SCREEN_FULL);
    EXPECT_EQ(Game().mb_showDate, 0);
    EXPECT_EQ(g_menuWidgets.m_loadGame->mb_disabled, 0);
    // The latest game's date first; the file that is no career save last.
    const std::vector<std::string> files = {"wide.scc",     "unknown.scc", "club.scc",
                                            "nation.Scc",   "autosave.SCC", "old.scc"};
    EXPECT_EQ(g_savedGameFiles, files);
    const std::vector<std::string> rows = {
        "%s%n%d - " + std::string(50, 'W') + " 4.4.2010",
        "Lost Club -  3.3.2009", // a team that does not exist prints no name
        "Tom Kestrel - Harbour Hawks 15.5.2008",
        "Joe Bloggs - Westland 2.11.2007",
        "(Autosave) Ann Vale - Unemployed 1.4.2007",
        "Incompatible with this version",
    };
    EXPECT_EQ(Rows(), rows);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g_menuWidgets.m_saveList->mv_rows[static_cast<size_t>(i)].mi_id, i);
    EXPECT_EQ(g_selectedSave, 0);
    EXPECT_STREQ(g_menuWidgets.m_saveList->ms_caption, rows[0].c_str());

    // Open the window and pick the third file: one row shows between the
    // arrows, so step down twice first.
    Click(LOAD_GAME_X, LOAD_GAME_Y);
    ASSERT_TRUE(WindowShown());
    Click(LIST_X, LIST_HEADER_Y);
    ASSERT_EQ(g_menuWidgets.m_saveList->mi_ddState, DROPDOWN_OPEN);
    Click(LIST_X, DOWN_ARROW_Y);
    Click(LIST_X, DOWN_ARROW_Y);
    Click(LIST_X, SCROLLED_ROW_Y);
    EXPECT_EQ(g_selectedSave, 2);
    EXPECT_EQ(g_menuWidgets.m_saveList->mi_ddState, DROPDOWN_CLOSED);
    EXPECT_STREQ(g_menuWidgets.m_saveList->ms_caption, rows[2].c_str());

    // The autosave picked, four rows down: its caption loses the prefix.
    Click(LIST_X, LIST_HEADER_Y);
    for (int step = 0; step < 4; ++step)
        Click(LIST_X, DOWN_ARROW_Y);
    Click(LIST_X, SCROLLED_ROW_Y);
    EXPECT_EQ(g_selectedSave, 4);
    EXPECT_STREQ(g_menuWidgets.m_saveList->ms_caption, "Ann Vale - Unemployed 1.4.2007");
}

// The save offered first is the one furthest on in its game: a manual save
// of 2.10.2008 comes before the autosave of 15.9.2008, whatever their names.
// Saves of one date keep the names' order; a later year beats a later month
// and a later month a later day.
TEST_F(MenuScreenTest, TheLatestGamesDateComesFirstAndIsPreselected)
{
    struct Case {
        const char* what;
        std::vector<CSaveSpec> saves;
        std::vector<std::string> order;
    };
    const char* manual = "Harbour Hawks 17412.scc";
    const std::vector<Case> cases = {
        {"manual save after the autosave",
         {{"Autosave.scc", 1101, "Tom Kestrel", 15, 9, 2008}, {manual, 1101, "Tom Kestrel", 2, 10, 2008}},
         {manual, "Autosave.scc"}},
        {"autosave after the manual save",
         {{"Autosave.scc", 1101, "Tom Kestrel", 15, 11, 2008}, {manual, 1101, "Tom Kestrel", 2, 10, 2008}},
         {"Autosave.scc", manual}},
        {"year, then month, then day",
         {{"a.scc", 0, "A", 31, 12, 2007}, {"b.scc", 0, "B", 1, 1, 2008}, {"c.scc", 0, "C", 30, 1, 2008},
          {"d.scc", 0, "D", 1, 2, 2008}},
         {"d.scc", "c.scc", "b.scc", "a.scc"}},
        {"one date: by name",
         {{"b.scc", 0, "B", 15, 9, 2008}, {"Autosave.scc", 0, "A", 15, 9, 2008}, {"a.scc", 0, "C", 15, 9, 2008}},
         {"Autosave.scc", "a.scc", "b.scc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        for (const CSaveSpec& save : c.saves)
            WriteHeader(save);
        Enter();
        EXPECT_EQ(g_savedGameFiles, c.order);
        EXPECT_EQ(g_selectedSave, 0);
        ASSERT_FALSE(Rows().empty());
        EXPECT_STREQ(g_menuWidgets.m_saveList->ms_caption, Rows()[0].c_str());
    }
}

TEST_F(MenuScreenTest, OpenListShowsWhatFitsInTheWindow)
{
    struct Case {
        int saves;
        int32_t shown;
        uint8_t scrolling;
    } cases[] = {{1, 1, 0}, {2, 2, 0}, {3, 1, 1}, {8, 1, 1}};
    for (const Case& c : cases) {
        for (int i = 0; i < c.saves; ++i) {
            const std::string name = "save" + std::to_string(i) + ".scc";
            WriteHeader({name.c_str(), 0, "Coach", 1, 4, 2007});
        }
        Enter();
        Click(LOAD_GAME_X, LOAD_GAME_Y);
        Click(LIST_X, LIST_HEADER_Y);
        Idle();
        EXPECT_EQ(g_menuWidgets.m_saveList->mi_shown, c.shown) << c.saves;
        EXPECT_EQ(g_menuWidgets.m_saveList->mb_scrolling, c.scrolling) << c.saves;
    }
}

TEST_F(MenuScreenTest, NoSavesDisablesLoadGame)
{
    // An empty folder, one that does not exist, and none set (the working
    // folder is not searched).
    WriteHeader({"stray.scc", 0, "Stray", 1, 4, 2007});
    const fs::path saved = fs::current_path();
    fs::create_directories(m_folder / "empty");
    fs::current_path(m_folder);
    for (const fs::path& folder : {m_folder / "empty", m_folder / "missing", fs::path()}) {
        UseFolder(folder.string());
        Enter();
        EXPECT_EQ(g_menuWidgets.m_loadGame->mb_disabled, 1) << folder;
        EXPECT_TRUE(Rows().empty());
        EXPECT_EQ(g_selectedSave, -1);
        Click(LOAD_GAME_X, LOAD_GAME_Y);
        EXPECT_FALSE(WindowShown());
    }
    fs::current_path(saved);
}

TEST_F(MenuScreenTest, CancelAndReopenRescansAndAStaleSelectionLoadsNothing)
{
    WriteHeader({"a.scc", 0, "First", 1, 4, 2007});
    Enter();
    Click(LOAD_GAME_X, LOAD_GAME_Y);
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(Rows().size(), 1u);

    WriteHeader({"b.scc", 1101, "Second", 2, 4, 2007});
    Click(WINDOW_CANCEL_X, WINDOW_BUTTON_Y);
    EXPECT_FALSE(WindowShown());
    Click(LOAD_GAME_X, LOAD_GAME_Y);
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Second - Harbour Hawks 2.4.2007", "First - Unemployed 1.4.2007"}));

    // Pick the second, then the files go: the rescan finds none and the
    // selection points beyond the empty list.
    Click(LIST_X, LIST_HEADER_Y);
    Click(LIST_X, LIST_TOP + 30);
    ASSERT_EQ(g_selectedSave, 1);
    fs::remove(m_folder / "a.scc");
    fs::remove(m_folder / "b.scc");
    Click(WINDOW_CANCEL_X, WINDOW_BUTTON_Y);
    Click(LOAD_GAME_X, LOAD_GAME_Y);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(g_savedGameFiles.empty());
    EXPECT_STREQ(g_menuWidgets.m_saveList->ms_caption, "");
    EXPECT_EQ(g_selectedSave, 1);
    Click(WINDOW_LOAD_X, WINDOW_BUTTON_Y);
    Idle();
    EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
    EXPECT_FALSE(MessageBoxVisible());
    EXPECT_TRUE(g_messageQueue.empty());
}

TEST_F(MenuScreenTest, AClickHeldThroughLoadingDoesNothingThenNewGameStartsACareer)
{
    m_calendar.mi_mode = GAMEMODE_SERIES;
    g_menuInputReleased = 0;
    Enter();
    // The button was already down when the menu came: its release is the
    // first tick with both buttons up and does not count.
    frametest::MouseTick(m_headless, NEW_GAME_X, NEW_GAME_Y, true);
    frametest::MouseTick(m_headless, NEW_GAME_X, NEW_GAME_Y, false);
    EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
    EXPECT_EQ(g_menuInputReleased, 1);
    EXPECT_EQ(m_calendar.mi_mode, GAMEMODE_SERIES);

    Click(NEW_GAME_X, NEW_GAME_Y);
    EXPECT_EQ(Game().mi_currentScreen, SETUP_GAME_SCREEN);
    EXPECT_EQ(m_calendar.mi_mode, GAMEMODE_CAREER);
    // The world was made ready for a new career: its first morning.
    EXPECT_EQ(m_calendar.m_date.mi_day, 1);
    EXPECT_EQ(m_calendar.m_date.mi_month, 4);
    EXPECT_EQ(m_calendar.m_date.mi_year, 2007);
}

TEST_F(MenuScreenTest, ExitGoesToTheExitPagesFromTheMenu)
{
    Enter();
    Click(EXIT_X, EXIT_Y);
    EXPECT_EQ(Game().mi_currentScreen, EXIT_SCREEN);
    EXPECT_EQ(g_exitFromMenu, 1);
}

TEST_F(MenuScreenTest, AFailedLoadShowsTheLoadersMessageAndChangesNothing)
{
    // Both files list, neither loads: one is only a header, the other is
    // no career file at all.
    WriteHeader({"a.scc", 1101, "Header Only", 1, 4, 2007});
    WriteHeader({"b.scc", 1101, "Wrong Marker", 1, 4, 2007}, "SS10ff");
    m_calendar.m_date.mi_day = 9;
    for (int row = 0; row < 2; ++row) {
        Enter();
        Click(LOAD_GAME_X, LOAD_GAME_Y);
        if (row == 1) {
            Click(LIST_X, LIST_HEADER_Y);
            Click(LIST_X, LIST_TOP + 30);
        }
        ASSERT_EQ(g_selectedSave, row);
        std::string expected;
        ASSERT_FALSE(LoadGame(m_folder.string(), g_savedGameFiles[static_cast<size_t>(row)], false, expected));
        ASSERT_FALSE(expected.empty());
        Click(WINDOW_LOAD_X, WINDOW_BUTTON_Y);
        Idle();
        EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
        EXPECT_EQ(Game().mi_currentKind, SCREEN_FULL);
        ASSERT_TRUE(MessageBoxVisible());
        EXPECT_EQ(g_messageBoxKind, MESSAGE_OK);
        EXPECT_EQ(std::string(g_messageBoxText), expected.substr(0, MESSAGE_TEXT_SIZE - 1));
        EXPECT_EQ(m_calendar.m_date.mi_day, 9);
        EXPECT_EQ(g_Teams.size(), 2u);
        CloseMessageBox(ANSWER_OK);
        Idle();
    }
}

TEST_F(MenuScreenTest, ASuccessfulLoadOpensTheHomePageInTheFrame)
{
    m_calendar.mi_mode = GAMEMODE_CAREER;
    m_calendar.mi_userTeamId = 1101;
    m_calendar.m_date.mi_day = 20;
    m_calendar.m_date.mi_month = 6;
    m_calendar.m_date.mi_year = 2008;
    // 20 June is day 80 of the April season of 2008.
    m_calendar.m_date.mi_seasonId = 366;
    m_calendar.m_date.mi_dayNumber = 80;
    // The clubs' empty role slots name player 0.
    g_Players.push_back(CPlayer{});
    CUserCoach user;
    user.m_coach.mi_id = 9001;
    user.m_coach.mb_humanControlled = 1;
    rec::SetText(user.m_coach.ms_firstName, "Tom");
    rec::SetText(user.m_coach.ms_surname, "Kestrel");
    g_Staff.push_back(user.m_coach);
    g_UserCoaches.push_back(user);
    // Saved with the user away (a paused holiday, or a tool's run).
    m_calendar.mb_holiday = 1;
    std::string error;
    ASSERT_TRUE(SaveGame(m_folder.string(), "career.scc", false, error)) << error;
    // The world moves on after the save; the load brings it back.
    m_calendar.m_date.mi_day = 1;
    g_Teams.pop_back();
    HideShellControls();

    Enter();
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0], "Tom Kestrel - Harbour Hawks 20.6.2008");
    Click(LOAD_GAME_X, LOAD_GAME_Y);
    Click(WINDOW_LOAD_X, WINDOW_BUTTON_Y);
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    EXPECT_EQ(Game().mi_currentKind, SCREEN_FRAMED);
    EXPECT_FALSE(MessageBoxVisible()) << g_messageBoxText;
    EXPECT_EQ(m_calendar.m_date.mi_day, 20);
    EXPECT_EQ(m_calendar.mb_holiday, 0) << "the loaded career's first Continue would resume no holiday";
    EXPECT_EQ(g_Teams.size(), 2u);
    EXPECT_EQ(g_shellControls.m_continue->mb_visible, 1);
    // The career starts with no history: Back never leads to the menu, whose
    // New Game would prepare the world again under the loaded career.
    EXPECT_TRUE(Game().mv_backStack.empty());
    EXPECT_TRUE(Game().mv_forwardStack.empty());
    EXPECT_EQ(g_shellControls.m_back->mb_disabled, 1);
}

// The Load Game window counts the saved games with the noun that fits (with
// none, Load Game is greyed).
TEST_F(MenuScreenTest, TheLoadWindowCountsOneGameInTheSingular)
{
    const struct {
        std::vector<const char*> files;
        const char* text;
    } cases[] = {{{"a.scc"}, "1 game found..."}, {{"a.scc", "b.scc", "c.scc"}, "3 games found..."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (const auto& entry : fs::directory_iterator(m_folder))
            if (entry.path().extension() == ".scc")
                fs::remove(entry.path());
        for (const char* file : c.files)
            WriteHeader({file, 0, "First", 1, 4, 2007});
        Enter();
        Click(LOAD_GAME_X, LOAD_GAME_Y);
        const std::vector<CWidgetDrawCall> log = frametest::RecordFrame(Game());
        std::vector<std::string> counts;
        for (const CWidgetDrawCall& call : log)
            if (call.mi_kind == DRAW_TEXT && call.ms_text.find(" found...") != std::string::npos)
                counts.push_back(call.ms_text);
        EXPECT_EQ(counts, std::vector<std::string>{c.text});
    }
}

TEST_F(MenuScreenTest, MenuAndLoadWindowTexts)
{
    WriteHeader({"a.scc", 0, "First", 1, 4, 2007});
    WriteHeader({"b.scc", 0, "Second", 1, 4, 2007});
    Enter();
    Click(LOAD_GAME_X, LOAD_GAME_Y);
    const std::vector<CWidgetDrawCall> log = frametest::RecordFrame(Game());

    CGame& g = Game();
    const uint32_t white = 0xFFFFFFFFu;
    struct Text {
        int kind, x, y, align;
        uint32_t colour;
        CFont* font;
        std::string text;
    } expected[] = {
        {DRAW_TEXT, 512, 15, ALIGN_CENTRE, white, &g.m_headlineFont, "Kestrelbay Cup Manager"},
        {DRAW_TEXT, 1019, 15, ALIGN_RIGHT, 0xFFFFFF00u, &g.m_secondTextFont, "V2"},
        {DRAW_TEXT, 992, 150, ALIGN_RIGHT, white, &g.m_titleFont, "In association with Tervalle 2007"},
        {DRAW_TEXT, 992, 175, ALIGN_RIGHT, white, &g.m_titleFont, "The leading cricket management game for the PC"},
        {DRAW_TEXT, 992, 200, ALIGN_RIGHT, white, &g.m_titleFont, MENU_FREE_TRIAL_TEXT},
        {DRAW_TEXT, 992, 225, ALIGN_RIGHT, white, &g.m_titleFont,
         "Be managing Australia in Test Matches and ODIs in moments..."},
        {DRAW_TEXT_RECT, 242, 618, ALIGN_CENTRE, white, &g.m_titleFont,
         "DISCLAIMER: Player skill ratings and salary data is entirely fictional. Match results are generated by a "
         "computer simulation and do not necessarily reflect a player or teams true ability."},
        {DRAW_TEXT, 512, 730, ALIGN_CENTRE, white, &g.m_titleFont, HTML_SITE_ADDRESS},
        {DRAW_TEXT, 512, 748, ALIGN_CENTRE, white, &g.m_titleFont, HTML_RIGHTS_NOTICE},
        {DRAW_TEXT, 232, 290, ALIGN_LEFT, white, &g.m_titleFont, "Select a saved game to continue playing"},
        {DRAW_TEXT, 632, 290, ALIGN_LEFT, white, &g.m_titleFont, "2 games found..."},
    };
    for (const Text& t : expected) {
        int found = 0;
        for (const CWidgetDrawCall& call : log)
            if (call.mi_kind == t.kind && call.ms_text == t.text) {
                ++found;
                EXPECT_EQ(call.mi_x, t.x) << t.text;
                EXPECT_EQ(call.mi_y, t.y) << t.text;
                EXPECT_EQ(call.mi_align, t.align) << t.text;
                EXPECT_EQ(call.mi_colour, t.colour) << t.text;
                EXPECT_EQ(call.m_font, t.font) << t.text;
            }
        EXPECT_EQ(found, 1) << t.text;
    }
    // The note on the saves: their folder and the room the two take, small
    // font, in its box.
    int notes = 0;
    for (const CWidgetDrawCall& call : log) {
        if (call.mi_kind != DRAW_TEXT_RECT || call.ms_text.rfind("Please note:", 0) != 0)
            continue;
        ++notes;
        EXPECT_EQ(std::vector<int>({call.mi_x, call.mi_y, call.mi_align}), std::vector<int>({232, 480, ALIGN_LEFT}));
        EXPECT_EQ(call.m_font, &g.m_smallFont);
        EXPECT_NE(call.ms_text.find("stored in the folder " + m_folder.string() + "."), std::string::npos)
            << call.ms_text;
        EXPECT_NE(call.ms_text.find("the 2 saved games here take "), std::string::npos) << call.ms_text;
    }
    EXPECT_EQ(notes, 1);
    // The disclaimer's box and the note's box.
    for (const CWidgetDrawCall& call : log) {
        if (call.mi_kind != DRAW_TEXT_RECT)
            continue;
        if (call.mi_x == 242)
            EXPECT_EQ(std::vector<int>({call.mi_x2, call.mi_y2}), std::vector<int>({782, 678}));
        else
            EXPECT_EQ(std::vector<int>({call.mi_x2, call.mi_y2}), std::vector<int>({212 + 600 - 12, 250 + 300}));
    }
}

// The note says where saves are kept and what room they take, from the
// folder and the sizes of the saves found there; never "My Documents" or a
// fixed size.
TEST(SaveFolderNoteTest, FolderAndSizesFromTheSaves)
{
    constexpr uintmax_t MB = 1024 * 1024;
    struct Case {
        std::vector<uintmax_t> sizes;
        const char* room;
    };
    const Case cases[] = {
        {{}, "each save game file takes a few megabytes"},
        {{2 * MB}, "the saved game here takes 2.0 MB"},
        {{3 * MB + MB / 2, MB + MB / 2, 2 * MB}, "the 3 saved games here take from 1.5 MB to 3.5 MB each"},
        {{5000, 5000}, "the 2 saved games here take 5 KB each"},
    };
    for (const Case& c : cases) {
        const std::string note = SaveFolderNote("/home/ann/Documents/TALV/Saves/", c.sizes);
        SCOPED_TRACE(note);
        EXPECT_EQ(note.rfind("Please note: Save game files are stored in the folder /home/ann/Documents/TALV/Saves. ",
                             0),
                  0u);
        EXPECT_NE(note.find(std::string("at any time; ") + c.room + ", so it would be a good idea"),
                  std::string::npos);
        EXPECT_EQ(note.find("My Documents"), std::string::npos);
        EXPECT_EQ(note.find("10mb"), std::string::npos);
    }
}

class MenuScreenshotTest : public MenuScreenTest {
protected:
    void Save(const char* name)
    {
        fs::path folder = fs::path(KB_GAME_DIR_PATH).parent_path() / "screenshots";
        fs::create_directories(folder);
        const std::string path = (folder / name).string() + ".png";
        EXPECT_TRUE(kb_png::SavePng(m_headless.System().Canvas(), path)) << path;
        std::printf("screenshot: %s\n", path.c_str());
    }
    // White pixels in a box: text drawn there.
    int WhiteIn(int x1, int y1, int x2, int y2)
    {
        int white = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                white += m_headless.System().Canvas().At(x, y) == 0xFFFFFFFFu;
        return white;
    }
};

TEST_F(MenuScreenshotTest, MenuAndLoadWindow)
{
    WriteHeader({"Harbour Hawks 1504117.scc", 1101, "Tom Kestrel", 15, 5, 2008});
    WriteHeader({"Westland 0206233.scc", 5, "Joe Bloggs", 2, 11, 2007});
    WriteHeader({"Unemployed Autosave.scc", 0, "Ann Vale", 1, 4, 2007});
    Enter();
    Game().Render();
    Save("menu");
    EXPECT_GT(WhiteIn(300, 10, 724, 50), 50);   // the title
    EXPECT_GT(WhiteIn(387, 289, 637, 312), 20); // New Game's caption

    Click(LOAD_GAME_X, LOAD_GAME_Y);
    const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
    Save("menu_load_window");
    // The window's frame, title bar and all, stands below the menu's lines.
    const textoverlap::CInkBox last =
        textoverlap::BoxOf(frame, "Be managing Australia in Test Matches and ODIs in moments...");
    ASSERT_LE(last.x1, last.x2) << "the last line at the right";
    ASSERT_NE(g_menuWidgets.m_loadWindow, nullptr);
    EXPECT_LT(last.y2, g_menuWidgets.m_loadWindow->mi_y);
    EXPECT_GT(WhiteIn(232, 286, 560, 306), 50); // "Select a saved game ..."
    EXPECT_GT(WhiteIn(232, 336, 792, 361), 50); // the first save in the closed list
}

} // namespace

} // namespace menuscreentest
