// The new-career screen on the generated world, prepared as the main menu's
// New Game leaves it: the clubs offered and their order, the name boxes and
// Tab, Continue's guards, the career it starts, the player-history files and
// what happens when they cannot be written; and a screenshot with the names
// typed and a club picked.
#include "FrameTestKit.h"
#include "tests/common/FittedText.h"
#include "tests/common/GeneratedWorld.h"
#include "tests/common/ScreenshotPng.h"

#include "career/CareerProblems.h"
#include "career/CareerStartup.h"
#include "career/DayAdvance.h"
#include "career/ShellHooks.h"
#include "engine/EngineStartup.h"
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/SetupGameScreen.h"
#include "shell/frontend/Settings.h"
#include "shell/frontend/ShellWiring.h"
#include "shell/gui/Button.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/TextBox.h"
#include "shell/gui/Window.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/GameRand.h"
#include "world/PlayerHistory.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace setupgamescreentest {

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Name(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// The clubs the screen should offer, worked out independently of it: every
// club of country 1 below id 3000, by name.
std::vector<int32_t> ExpectedClubs()
{
    std::vector<const CTeam*> clubs;
    for (const CTeam& t : g_Teams)
        if (t.mi_countryId == 1 && t.mi_id < 3000)
            clubs.push_back(&t);
    std::stable_sort(clubs.begin(), clubs.end(), [](const CTeam* a, const CTeam* b) {
        return std::strncmp(a->ms_name, b->ms_name, sizeof a->ms_name) < 0;
    });
    std::vector<int32_t> ids;
    for (const CTeam* t : clubs)
        ids.push_back(t->mi_id);
    return ids;
}

class SetupGameScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallEngineStartup();
        InstallCareerStartup();
        LoadGeneratedWorld();
        ASSERT_FALSE(g_Teams.empty());
        ClearCareerProblems();
        g_UserCoaches.clear();
        m_savedCalendar = g_pCalendar;
        g_pCalendar = &m_calendar;
        GameSrand(2007);
        // The main menu's New Game.
        SetupNewCareerWorld();
        m_calendar.mi_mode = GAMEMODE_CAREER;

        std::snprintf(m_savedSavesFolder, sizeof m_savedSavesFolder, "%s", g_savesFolder);
        m_saves = fs::temp_directory_path() / ("kb_setup_" + std::to_string(::getpid()));
        fs::remove_all(m_saves);
        fs::create_directories(m_saves);
        std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", m_saves.c_str());

        m_savedGameFolder = GameFolder();
        SetGameFolder(std::string(KB_GAME_DIR_PATH) + "/");
        m_headless = std::make_unique<CHeadlessGame>();
        ASSERT_TRUE(m_headless->Ok());
        ResetShellHooks();
        InstallShellHooks();
        Game().mi_currentKind = SCREEN_FRAMED;
        Game().SwitchScreen(SETUP_GAME_SCREEN);
        ASSERT_EQ(Game().mi_currentScreen, SETUP_GAME_SCREEN);
    }

    void TearDown() override
    {
        m_headless.reset();
        ResetShellHooks();
        SetGameFolder(m_savedGameFolder);
        std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", m_savedSavesFolder);
        fs::remove_all(m_saves);
        g_UserCoaches.clear();
        ClearCareerProblems();
        ClearWorldTables();
        g_pCalendar = m_savedCalendar;
    }

    CGame& Game() { return m_headless->Game(); }

    void Tick(const SDL_Event* e = nullptr) { frametest::Tick(*m_headless, e); }
    void Key(SDL_Scancode code, bool down)
    {
        const SDL_Event e = frametest::KeyEvent(code, down);
        Tick(&e);
    }
    void Press(SDL_Scancode code)
    {
        Key(code, true);
        Key(code, false);
    }
    // Lower-case letters, one press each.
    void Type(const char* letters)
    {
        for (const char* c = letters; *c; ++c)
            Press(static_cast<SDL_Scancode>(SDL_SCANCODE_A + (*c - 'a')));
    }
    void Mouse(int x, int y, bool down)
    {
        const SDL_Event e = frametest::MouseButtonEvent(x, y, down);
        Tick(&e);
    }
    void ClickWidget(const CWidget* w)
    {
        ASSERT_NE(w, nullptr);
        const int x = w->mi_x + w->mi_width / 2;
        const int y = w->mi_y + w->mi_height / 2;
        Mouse(x, y, true);
        Mouse(x, y, false);
    }
    void ClickRow(int i) { ClickWidget(g_setupTeamRows[i]); }
    void ClickContinue() { ClickWidget(g_setupContinueButton); }

    // A club of the list that no human coaches yet.
    CTeam& ListedClub(int row)
    {
        CTeam* team = FindTeam(g_setupTeamList.at(static_cast<size_t>(row)));
        EXPECT_NE(team, nullptr);
        return *team;
    }

    std::unique_ptr<CHeadlessGame> m_headless;
    CCalendar m_calendar;
    CCalendar* m_savedCalendar = nullptr;
    char m_savedSavesFolder[FOLDER_TEXT_SIZE] = {};
    std::string m_savedGameFolder;
    fs::path m_saves;
};

TEST_F(SetupGameScreenTest, SetupEnterOffersTheHomeClubsByNameWithContinueDisabled)
{
    const std::vector<int32_t> expected = ExpectedClubs();
    ASSERT_EQ(expected.size(), 6u) << "the generated world's home country has six clubs";
    EXPECT_EQ(g_setupTeamList, expected);
    EXPECT_EQ(g_setupRowsShown, 6);
    EXPECT_EQ(g_setupChosenTeam, -1);
    EXPECT_EQ(Game().mi_currentKind, SCREEN_FULL);
    EXPECT_EQ(Game().mb_showDate, 0);
    EXPECT_EQ(Game().mb_keepInHistory, 0);

    // The panel's widgets in their order, with their places and limits.
    const std::vector<CWidget*> expectedOrder = {g_setupFirstNameBox, g_setupSurnameBox,   g_setupBackButton,
                                                 g_setupContinueButton, g_setupTeamRows[0], g_setupTeamRows[1],
                                                 g_setupTeamRows[2],    g_setupTeamRows[3], g_setupTeamRows[4],
                                                 g_setupTeamRows[5]};
    EXPECT_EQ(g_setupGamePanel.mv_widgets, expectedOrder);
    struct Place {
        const CWidget* w;
        int x, y, width, height;
    };
    for (const Place& p : {Place{g_setupFirstNameBox, 513, 155, 220, 30}, Place{g_setupSurnameBox, 513, 200, 220, 30},
                           Place{g_setupBackButton, 15, 735, 110, 20}, Place{g_setupContinueButton, 895, 735, 110, 20},
                           Place{g_setupTeamRows[0], 312, 320, 400, 49}, Place{g_setupTeamRows[5], 312, 570, 400, 49}}) {
        EXPECT_EQ(p.w->mi_x, p.x);
        EXPECT_EQ(p.w->mi_y, p.y);
        EXPECT_EQ(p.w->mi_width, p.width);
        EXPECT_EQ(p.w->mi_height, p.height);
    }
    EXPECT_STREQ(g_setupFirstNameBox->ms_caption, "");
    EXPECT_STREQ(g_setupBackButton->ms_hint, "Return to Main Menu");
    EXPECT_STREQ(g_setupContinueButton->ms_hint, "Begin game");
    EXPECT_EQ(g_setupContinueButton->mb_disabled, 1);

    // Continue before a club is picked does nothing.
    const size_t staff = g_Staff.size();
    ClickContinue();
    EXPECT_EQ(Game().mi_currentScreen, SETUP_GAME_SCREEN);
    EXPECT_EQ(g_Staff.size(), staff);
    EXPECT_TRUE(g_UserCoaches.empty());

    // Picking a row chooses its club and enables Continue; the chosen name
    // is drawn in yellow, the others in white.
    ClickRow(2);
    EXPECT_EQ(g_setupChosenTeam, expected[2]);
    EXPECT_EQ(g_setupContinueButton->mb_disabled, 0);
    std::vector<CWidgetDrawCall> log;
    g_widgetDrawLog = &log;
    SetupGameScreen_Draw();
    g_widgetDrawLog = nullptr;
    int names = 0;
    for (const CWidgetDrawCall& call : log) {
        if (call.mi_kind != DRAW_TEXT || call.mi_x != 372)
            continue;
        const int row = (call.mi_y - 321) / 50;
        ASSERT_EQ(call.mi_y, 321 + 50 * row);
        ASSERT_LT(row, 6);
        const CTeam* team = FindTeam(expected[static_cast<size_t>(row)]);
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(call.ms_text, Name(team->ms_name, sizeof team->ms_name));
        EXPECT_EQ(call.mi_colour, row == 2 ? 0xFFFFFF00u : 0xFFFFFFFFu) << call.ms_text;
        ++names;
    }
    EXPECT_EQ(names, 6);
}

TEST_F(SetupGameScreenTest, SetupTeamListFilterOrderAndCap)
{
    // A small club table of its own: only country 1's clubs below 3000 are
    // offered, in byte order of their names (capitals first), equal names in
    // table order, and no more than six rows.
    struct Club {
        int32_t id;
        int32_t country;
        const char* name;
    };
    const Club clubs[] = {
        {1101, 1, "Zephyr"},   {1102, 1, "alpine"}, {1103, 2, "Abroad"},   {3001, 1, "Aardvark"},
        {1104, 1, "Brook"},    {1105, 1, "Brook"},  {1106, 1, "Anchor"},   {1107, 1, "Quarry"},
        {1108, 1, "Meadow"},
    };
    g_Teams.clear();
    for (const Club& c : clubs) {
        CTeam t;
        t.mi_id = c.id;
        t.mi_countryId = c.country;
        std::snprintf(t.ms_name, sizeof t.ms_name, "%s", c.name);
        g_Teams.push_back(t);
    }
    SetupGameScreen_Enter();
    EXPECT_EQ(g_setupTeamList, (std::vector<int32_t>{1106, 1104, 1105, 1108, 1107, 1101, 1102}));
    EXPECT_EQ(g_setupRowsShown, 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g_setupTeamRows[i]->mb_visible, 1) << i;

    // Two clubs: two rows shown, the rest hidden.
    g_Teams.resize(2);
    BuildTeamList();
    EXPECT_EQ(g_setupTeamList, (std::vector<int32_t>{1101, 1102}));
    EXPECT_EQ(g_setupRowsShown, 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g_setupTeamRows[i]->mb_visible, i < 2 ? 1 : 0) << i;

    // No club of the country at all: no row, and a click where a row would
    // be leaves Continue disabled.
    g_Teams.clear();
    SetupGameScreen_Enter();
    EXPECT_TRUE(g_setupTeamList.empty());
    EXPECT_EQ(g_setupRowsShown, 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g_setupTeamRows[i]->mb_visible, 0) << i;
    Mouse(500, 340, true);
    Mouse(500, 340, false);
    EXPECT_EQ(g_setupChosenTeam, -1);
    EXPECT_EQ(g_setupContinueButton->mb_disabled, 1);
}

TEST_F(SetupGameScreenTest, SetupTabAlternatesTheBoxesAndTheNamesStopAtTheirLimits)
{
    EXPECT_EQ(g_setupFirstNameBox->mb_focus, 0);
    EXPECT_EQ(g_setupSurnameBox->mb_focus, 0);
    // Tab from no focus goes to the first name; held, it acts only once.
    Key(SDL_SCANCODE_TAB, true);
    Key(SDL_SCANCODE_TAB, true);
    Tick();
    EXPECT_EQ(g_setupFirstNameBox->mb_focus, 1);
    EXPECT_EQ(g_setupSurnameBox->mb_focus, 0);
    Key(SDL_SCANCODE_TAB, false);
    Type("abcdefghijklm");
    EXPECT_STREQ(g_setupFirstNameBox->ms_caption, "abcdefghijk");

    Press(SDL_SCANCODE_TAB);
    EXPECT_EQ(g_setupFirstNameBox->mb_focus, 0);
    EXPECT_EQ(g_setupSurnameBox->mb_focus, 1);
    Type("nopqrstuvwxyzab");
    EXPECT_STREQ(g_setupSurnameBox->ms_caption, "nopqrstuvwxyz");
    EXPECT_STREQ(g_setupFirstNameBox->ms_caption, "abcdefghijk");

    Press(SDL_SCANCODE_TAB);
    EXPECT_EQ(g_setupFirstNameBox->mb_focus, 1);
    EXPECT_EQ(g_setupSurnameBox->mb_focus, 0);

    // The typed names are the new coach's.
    ClickRow(0);
    const int32_t club = g_setupChosenTeam;
    ClickContinue();
    ASSERT_EQ(g_UserCoaches.size(), 1u);
    const CStaff& coach = g_Staff.back();
    EXPECT_STREQ(coach.ms_firstName, "abcdefghijk");
    EXPECT_STREQ(coach.ms_surname, "nopqrstuvwxyz");
    EXPECT_EQ(coach.mi_teamId, club);
}

// The first-name box through the game's own main loop on a clock of the
// test's own, with every key pressed and released between two ticks: a
// name typed a letter every 60 ms (the capital with Shift), then Backspace
// tapped fourteen times 50 ms apart. Every key is taken, in order.
TEST_F(SetupGameScreenTest, SetupKeysShorterThanATickAreAllTakenByTheNameBox)
{
    CManualClock clock;
    SetLoopClock(&clock);
    struct CRealClockAfter {
        ~CRealClockAfter() { SetLoopClock(nullptr); }
    } realClockAfter;
    ASSERT_TRUE(Game().BeginLoop());
    Game().SwitchScreen(SETUP_GAME_SCREEN);
    auto runFor = [&](uint64_t ms) {
        const uint64_t end = clock.mi_counter + clock.mi_frequency * ms / 1000;
        while (clock.mi_counter < end) {
            const uint64_t before = Game().mi_ticks + Game().mi_frames + clock.mi_sleeps;
            Game().Turn();
            if (Game().mi_ticks + Game().mi_frames + clock.mi_sleeps == before)
                clock.mi_counter += 1;
        }
    };
    auto push = [](std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events)
            InjectEvent(e);
    };
    using frametest::KeyEvent;
    const CTextBox* box = g_setupFirstNameBox;
    const int x = box->mi_x + box->mi_width / 2, y = box->mi_y + box->mi_height / 2;
    push({frametest::MouseButtonEvent(x, y, true)});
    runFor(40);
    push({frametest::MouseButtonEvent(x, y, false)});
    runFor(40);
    ASSERT_EQ(g_setupFirstNameBox->mb_focus, 1);

    const char* name = "Christopher";
    for (const char* c = name; *c; ++c) {
        const auto code = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (std::tolower(*c) - 'a'));
        if (std::isupper(static_cast<unsigned char>(*c)))
            push({KeyEvent(SDL_SCANCODE_LSHIFT, true), KeyEvent(code, true), KeyEvent(code, false),
                  KeyEvent(SDL_SCANCODE_LSHIFT, false)});
        else
            push({KeyEvent(code, true), KeyEvent(code, false)});
        runFor(60);
    }
    EXPECT_STREQ(g_setupFirstNameBox->ms_caption, name);

    for (int tap = 1; tap <= 14; ++tap) {
        push({KeyEvent(SDL_SCANCODE_BACKSPACE, true), KeyEvent(SDL_SCANCODE_BACKSPACE, false)});
        runFor(50);
        if (tap == 10) {
            EXPECT_STREQ(g_setupFirstNameBox->ms_caption, "C");
        }
    }
    EXPECT_STREQ(g_setupFirstNameBox->ms_caption, "");
    EXPECT_EQ(g_setupFirstNameBox->mb_focus, 1);
}

TEST_F(SetupGameScreenTest, SetupContinueStartsTheCareer)
{
    const size_t staffBefore = g_Staff.size();
    CTeam& club = ListedClub(3);
    const int32_t clubId = club.mi_id;
    ASSERT_TRUE(clubId >= 1000 && (clubId < 1300 || clubId > 1399)) << "a club of the October season";
    // Old history files of another career are replaced.
    std::ofstream(m_saves / PLAYER_HISTORY_DATA_FILE) << "old career's lines";
    std::ofstream(m_saves / PLAYER_HISTORY_INDEX_FILE) << "old career's index";
    m_calendar.mb_holiday = 1;
    m_calendar.mb_frozenAges = 1;
    m_calendar.mb_frozenAges2 = 1;
    // Two other clubs play on 1 October: the day advance stops at that
    // morning to show the day's fixtures, so the career's first date stays
    // in view.
    CFixture match;
    match.mi_homeId = g_setupTeamList.at(0);
    match.mi_awayId = g_setupTeamList.at(1);
    match.mi_competitionId = 10; // the generated club competition
    match.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
    match.m_date.mi_day = 1;
    match.m_date.mi_month = 10;
    match.m_date.mi_year = 2007;
    match.m_date.mi_seasonId = 365;
    g_Fixtures.push_back(match);
    Game().mv_backStack = {MENU_SCREEN, LOADING_SCREEN};
    Game().mv_forwardStack = {MAIN_SCREEN};

    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    ClickRow(3);
    ClickContinue();

    // The home page of the new coach, 1 October 2007 in season 365.
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    EXPECT_EQ(Game().mi_currentKind, SCREEN_FRAMED);
    EXPECT_EQ(m_calendar.m_date.mi_day, 1);
    EXPECT_EQ(m_calendar.m_date.mi_month, 10);
    EXPECT_EQ(m_calendar.m_date.mi_year, 2007);
    EXPECT_EQ(m_calendar.m_date.mi_seasonId, 365);
    EXPECT_EQ(m_calendar.mi_userTeamId, clubId);
    EXPECT_EQ(m_calendar.mi_userCoachIndex, 0);
    EXPECT_EQ(m_calendar.mb_holiday, 0);
    EXPECT_EQ(m_calendar.mb_frozenAges, 0);
    EXPECT_EQ(m_calendar.mb_frozenAges2, 0);
    // The save-name tag: today's day and month and a number from 7 to 776.
    EXPECT_EQ(m_calendar.mi_tagDay, utc.tm_mday);
    EXPECT_EQ(m_calendar.mi_tagMonth, utc.tm_mon + 1);
    EXPECT_GE(m_calendar.mi_tagNumber, 7);
    EXPECT_LE(m_calendar.mi_tagNumber, 776);
    // The day advance ran its first steps: the clock shows the morning.
    EXPECT_EQ(m_calendar.m_date.mi_hours, 8);
    EXPECT_EQ(m_calendar.m_date.mi_minutes, 45);
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_MORNING);

    // The coach: appended to the staff and the human coaches, with the
    // names empty boxes give.
    ASSERT_EQ(g_Staff.size(), staffBefore + 1);
    const CStaff& coach = g_Staff.back();
    EXPECT_EQ(coach.mi_id, static_cast<int32_t>(staffBefore) + 1);
    EXPECT_STREQ(coach.ms_firstName, "Mr");
    EXPECT_STREQ(coach.ms_surname, "Player 1");
    EXPECT_EQ(coach.mi_birthDay, 1);
    EXPECT_EQ(coach.mi_birthMonth, 1);
    EXPECT_EQ(coach.mi_birthYear, 1960);
    EXPECT_EQ(coach.mf_reputation, 50.0f);
    EXPECT_EQ(coach.mf_secondRating, 50.0f);
    EXPECT_EQ(coach.mi_teamId, clubId);
    EXPECT_EQ(coach.mi_clubJob, 1);
    EXPECT_EQ(coach.mb_humanControlled, 1);
    ASSERT_EQ(g_UserCoaches.size(), 1u);
    EXPECT_EQ(g_UserCoaches[0].m_coach.mi_id, coach.mi_id);
    EXPECT_STREQ(g_UserCoaches[0].m_coach.ms_surname, "Player 1");
    // The club has appointed him.
    const CTeam* appointed = FindTeam(clubId);
    ASSERT_NE(appointed, nullptr);
    EXPECT_EQ(appointed->mi_coachId, coach.mi_id);
    EXPECT_EQ(appointed->mb_humanManaged, 1);

    // The new history files: an empty data file and an index holding -1.
    EXPECT_TRUE(FileBytes(m_saves / PLAYER_HISTORY_DATA_FILE).empty());
    EXPECT_EQ(FileBytes(m_saves / PLAYER_HISTORY_INDEX_FILE), (std::vector<uint8_t>{0xff, 0xff, 0xff, 0xff}));
    EXPECT_TRUE(ReadPlayerHistory(m_saves.string(), 0).empty());

    // No way back into the menu: both histories empty, Back and Forward
    // disabled.
    EXPECT_TRUE(Game().mv_backStack.empty());
    EXPECT_TRUE(Game().mv_forwardStack.empty());
    ASSERT_NE(g_shellControls.m_back, nullptr);
    EXPECT_EQ(g_shellControls.m_back->mb_disabled, 1);
    EXPECT_EQ(g_shellControls.m_forward->mb_disabled, 1);
    // The screen's widgets went with it.
    EXPECT_EQ(g_setupContinueButton, nullptr);
    EXPECT_TRUE(g_setupGamePanel.mv_widgets.empty());
}

TEST_F(SetupGameScreenTest, SetupContinueIsInertForAClubAHumanCoaches)
{
    // Another human already coaches the first listed club.
    const int32_t taken = g_setupTeamList.at(0);
    const int32_t free = g_setupTeamList.at(1);
    CUserCoach other;
    other.m_coach.mi_id = 8000;
    other.m_coach.mi_teamId = taken;
    other.m_coach.mb_humanControlled = 1;
    g_UserCoaches.push_back(other);
    const size_t staff = g_Staff.size();
    const uint32_t rand = GameRandState();

    ClickRow(0);
    EXPECT_EQ(g_setupContinueButton->mb_disabled, 0);
    ClickContinue();
    EXPECT_EQ(Game().mi_currentScreen, SETUP_GAME_SCREEN);
    EXPECT_EQ(g_Staff.size(), staff);
    EXPECT_EQ(g_UserCoaches.size(), 1u);
    EXPECT_EQ(GameRandState(), rand);
    EXPECT_FALSE(fs::exists(m_saves / PLAYER_HISTORY_INDEX_FILE));
    EXPECT_EQ(g_setupBackButton->mb_disabled, 0);

    // A free club is taken by the second human, "Player 2"; the calendar's
    // side is the first human's club.
    ClickRow(1);
    ClickContinue();
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    ASSERT_EQ(g_UserCoaches.size(), 2u);
    EXPECT_STREQ(g_UserCoaches[1].m_coach.ms_surname, "Player 2");
    EXPECT_EQ(g_UserCoaches[1].m_coach.mi_teamId, free);
    EXPECT_EQ(m_calendar.mi_userTeamId, taken);
}

TEST_F(SetupGameScreenTest, SetupHistoryFilesThatCannotBeWrittenLeaveTheWorldAlone)
{
    // The saves folder is a plain file: nothing can be written inside it.
    const fs::path blocked = m_saves / "not a folder";
    std::ofstream(blocked) << "x";
    std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", blocked.c_str());
    const size_t staff = g_Staff.size();
    const CCalendar before = m_calendar;
    const uint32_t rand = GameRandState();
    ClickRow(0);
    const int32_t club = g_setupChosenTeam;
    const int32_t clubCoach = FindTeam(club)->mi_coachId;
    ClickContinue();

    // One OK box naming the folder; the screen, the world and the calendar
    // are as they were.
    ASSERT_EQ(g_messageQueue.size(), 1u);
    EXPECT_EQ(g_messageQueue[0].mi_kind, MESSAGE_OK);
    EXPECT_NE(std::string(g_messageQueue[0].ms_text).find(blocked.string()), std::string::npos)
        << g_messageQueue[0].ms_text;
    EXPECT_EQ(Game().mi_currentScreen, SETUP_GAME_SCREEN);
    EXPECT_EQ(g_Staff.size(), staff);
    EXPECT_TRUE(g_UserCoaches.empty());
    EXPECT_EQ(FindTeam(club)->mi_coachId, clubCoach);
    EXPECT_EQ(FindTeam(club)->mb_humanManaged, 0);
    EXPECT_EQ(std::memcmp(&m_calendar.m_date, &before.m_date, sizeof before.m_date), 0);
    EXPECT_EQ(m_calendar.mi_userTeamId, before.mi_userTeamId);
    EXPECT_EQ(m_calendar.mi_tagNumber, before.mi_tagNumber);
    EXPECT_EQ(m_calendar.mi_dayStep, before.mi_dayStep);
    EXPECT_EQ(GameRandState(), rand);
    EXPECT_EQ(g_setupBackButton->mb_disabled, 0);
    EXPECT_EQ(g_setupChosenTeam, club);

    // With a folder that can be written, the same Continue starts the
    // career.
    std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", m_saves.c_str());
    // The box shows over the full-screen page; its OK closes it.
    ASSERT_TRUE(MessageBoxVisible());
    const CWindow* box = g_messageBox.m_window;
    const CButton* ok = g_messageBox.m_ok;
    const int okX = box->mi_x + ok->mi_x + ok->mi_width / 2;
    const int okY = box->mi_y + box->mi_titleHeight + ok->mi_y + ok->mi_height / 2;
    Mouse(okX, okY, true);
    Mouse(okX, okY, false);
    ASSERT_FALSE(MessageBoxVisible());
    ClickContinue();
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    EXPECT_EQ(g_UserCoaches.size(), 1u);
}

TEST_F(SetupGameScreenTest, SetupBackReturnsToTheMenu)
{
    ClickRow(0);
    ClickWidget(g_setupBackButton);
    EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
    EXPECT_TRUE(g_UserCoaches.empty());
    EXPECT_EQ(g_setupBackButton, nullptr);
}

TEST_F(SetupGameScreenTest, SetupDrawsItsTextsAndRows)
{
    std::vector<CWidgetDrawCall> log;
    g_widgetDrawLog = &log;
    SetupGameScreen_Draw();
    g_widgetDrawLog = nullptr;
    struct Text {
        int x, y, align;
        uint32_t colour;
        CFont* font;
        const char* text;
    };
    CGame& g = Game();
    const Text texts[] = {
        {512, 15, ALIGN_CENTRE, 0xFFFFFFFFu, &g.m_headlineFont, "Setup Game"},
        // A little below the line that ends the navigation bar (see the
        // heading test below).
        {322, 128, ALIGN_LEFT, 0xFFFFFF00u, &g.m_titleFont, "Enter Personal Details"},
        {322, 160, ALIGN_LEFT, 0xFFFFFFFFu, &g.m_heavyFont, "First Name"},
        {322, 200, ALIGN_LEFT, 0xFFFFFFFFu, &g.m_heavyFont, "Surname"},
        {322, 240, ALIGN_LEFT, 0xFFFFFF00u, &g.m_titleFont, "Choose Team"},
    };
    for (const Text& t : texts) {
        auto found = std::find_if(log.begin(), log.end(), [&t](const CWidgetDrawCall& c) {
            return c.mi_kind == DRAW_TEXT && c.ms_text == t.text;
        });
        ASSERT_NE(found, log.end()) << t.text;
        EXPECT_EQ(found->mi_x, t.x) << t.text;
        EXPECT_EQ(found->mi_y, t.y) << t.text;
        EXPECT_EQ(found->mi_align, t.align) << t.text;
        EXPECT_EQ(found->mi_colour, t.colour) << t.text;
        EXPECT_EQ(found->m_font, t.font) << t.text;
    }
    // The darkened page and the six dark rows, whether or not in use.
    std::vector<std::vector<int>> dims, rows;
    for (const CWidgetDrawCall& c : log) {
        if (c.mi_kind == DRAW_DIM)
            dims.push_back({c.mi_x, c.mi_y, c.mi_x2, c.mi_y2});
        if (c.mi_kind == DRAW_BLEND && c.mi_colour == 0xFF232323u)
            rows.push_back({c.mi_x, c.mi_y, c.mi_x2, c.mi_y2});
    }
    EXPECT_EQ(dims, (std::vector<std::vector<int>>{{207, 103, 1019, 695}}));
    std::vector<std::vector<int>> expectedRows;
    for (int y = 320; y <= 570; y += 50)
        expectedRows.push_back({312, y, 712, y + 49});
    EXPECT_EQ(rows, expectedRows);
}

// "Enter Personal Details" stands clear of the gold line that ends the
// navigation bar above it: no row of its letters touches the line's rows.
TEST_F(SetupGameScreenTest, PersonalDetailsHeadingClearsTheLineAboveIt)
{
    Game().Render();
    const CCanvas& canvas = m_headless->System().Canvas();
    // The line: the rows above the heading that are bright at x 700, where
    // no text is.
    int lineBottom = -1;
    for (int y = 90; y < 140; ++y) {
        const uint32_t p = canvas.At(700, y);
        if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 3u * 0x90u)
            lineBottom = y;
    }
    ASSERT_GE(lineBottom, 0) << "no line found above the heading";
    // The heading's letters: the pure yellow of its text (the gold line's
    // green is far lower).
    int textTop = -1;
    for (int y = 90; y < 160 && textTop < 0; ++y)
        for (int x = 322; x < 560 && textTop < 0; ++x) {
            const uint32_t p = canvas.At(x, y);
            if (((p >> 16) & 0xFF) > 0xE0 && ((p >> 8) & 0xFF) > 0xE0 && (p & 0xFF) < 0x60)
                textTop = y;
        }
    ASSERT_GE(textTop, 0) << "no heading found";
    EXPECT_GT(textTop, lineBottom + 1) << "the letters start on or against the line";
}

// The clubs' names in the team rows end inside their rows: the generated
// world's names whole, a name as long as the record holds cut with "...".
TEST_F(SetupGameScreenTest, ClubNamesStayInsideTheirRows)
{
    ASSERT_FALSE(g_setupTeamList.empty());
    const int shown = std::min<int>(6, static_cast<int>(g_setupTeamList.size()));
    CTeam* last = FindTeam(g_setupTeamList[static_cast<size_t>(shown - 1)]);
    ASSERT_NE(last, nullptr);
    const std::string generated = last->ms_name;
    std::string full(sizeof last->ms_name - 1, 'W');
    for (const std::string& name : {generated, full}) {
        SCOPED_TRACE(name);
        std::snprintf(last->ms_name, sizeof last->ms_name, "%s", name.c_str());
        std::vector<CWidgetDrawCall> log;
        g_widgetDrawLog = &log;
        SetupGameScreen_Draw();
        g_widgetDrawLog = nullptr;
        int rowsSeen = 0;
        for (const CWidgetDrawCall& c : log) {
            if (c.mi_kind != DRAW_TEXT || c.mi_x != 372 || c.mi_y < 320)
                continue;
            ++rowsSeen;
            const CTeam* team = FindTeam(g_setupTeamList[static_cast<size_t>((c.mi_y - 321) / 50)]);
            ASSERT_NE(team, nullptr);
            EXPECT_TRUE(fitted_text::FittedFrom(c.ms_text, std::string(team->ms_name, strnlen(team->ms_name,
                                                                                           sizeof team->ms_name))))
                << c.ms_text;
            EXPECT_LE(fitted_text::Extent(c).right, 710) << c.ms_text;
        }
        EXPECT_EQ(rowsSeen, shown);
    }
    // Only the made-up name had to be cut.
    std::vector<CWidgetDrawCall> log;
    g_widgetDrawLog = &log;
    SetupGameScreen_Draw();
    g_widgetDrawLog = nullptr;
    const int lastY = 321 + 50 * (shown - 1);
    bool cut = false;
    for (const CWidgetDrawCall& c : log)
        if (c.mi_kind == DRAW_TEXT && c.mi_x == 372 && c.mi_y == lastY)
            cut = c.ms_text.size() > 3 && c.ms_text.compare(c.ms_text.size() - 3, 3, "...") == 0;
    EXPECT_TRUE(cut);
}

TEST_F(SetupGameScreenTest, SetupScreenshotWithNamesTypedAndAClubPicked)
{
    Press(SDL_SCANCODE_TAB);
    Key(SDL_SCANCODE_LSHIFT, true);
    Press(SDL_SCANCODE_R);
    Key(SDL_SCANCODE_LSHIFT, false);
    Type("obin");
    Press(SDL_SCANCODE_TAB);
    Key(SDL_SCANCODE_LSHIFT, true);
    Press(SDL_SCANCODE_M);
    Key(SDL_SCANCODE_LSHIFT, false);
    Type("archetti");
    ClickRow(1);
    EXPECT_STREQ(g_setupFirstNameBox->ms_caption, "Robin");
    EXPECT_STREQ(g_setupSurnameBox->ms_caption, "Marchetti");
    Game().Render();
    const CCanvas& canvas = m_headless->System().Canvas();
    const fs::path folder = fs::path(KB_GAME_DIR_PATH).parent_path() / "screenshots";
    fs::create_directories(folder);
    ASSERT_TRUE(kb_png::SavePng(canvas, (folder / "setup_filled.png").string()));
    // The dark row shade sits behind the rows: a pixel of the last, empty
    // part of row 5 is darker than the page above the rows' header.
    const uint32_t p = canvas.At(700, 600);
    EXPECT_LT(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF), 3u * 0x80u);
}

} // namespace

} // namespace setupgamescreentest
