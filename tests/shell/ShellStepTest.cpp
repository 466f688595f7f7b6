// The shell's part of every tick: the navigation controls, Alt+Enter, the
// recorded-match player's keys, Continue with the news item that waits for
// a reply, the series mode's Continue, and saving on the way out.
#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "career/SaveGame.h"
#include "career/Series.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "engine/ReplayList.h"
#include "engine/ReplayStore.h"
#include "shell/Game.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/SaveName.h"
#include "shell/frontend/Settings.h"
#include "shell/frontend/ShellSeams.h"
#include "shell/gui/Button.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/Window.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/FileIO.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/ScreenState.h"
#include "world/SeriesState.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include "FrameTestKit.h"
#include "SavableCareerKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace shellsteptest {

namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, removed afterwards.
class CTempFolder {
public:
    // The process id in the name keeps test runs side by side apart: name "exit" in process 321
    // gives "kb_shellstep_exit_321". Within one process, two folders alive at once need different
    // names, or the second would empty the first.
    explicit CTempFolder(const char* name)
        : m_path(fs::temp_directory_path() / (std::string("kb_shellstep_") + name + "_" + std::to_string(::getpid())))
    {
        // Clears what an earlier process with the same id may have left. This overload throws on
        // failure, so a test can't start on old files.
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~CTempFolder()
    {
        // With an error code the removal reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    std::string Path() const { return m_path.string(); }
    // Gives bare names in the order the system lists them, which is unspecified. The tests compare
    // against one name or none, so the order doesn't matter, and any extra file makes the
    // comparison fail.
    std::vector<std::string> Files() const
    {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(m_path))
            out.push_back(entry.path().filename().string());
        return out;
    }

private:
    fs::path m_path;
};

CNewsItem Item(int32_t id, const char* body, bool awaitsReply)
{
    CNewsItem item;
    item.mi_id = id;
    item.ms_body = body;
    item.mb_needsReply = awaitsReply ? 1 : 0;
    return item;
}

// The shell works on globals that outlive a test, so SetUp brings them to a known state and
// TearDown empties them again. A test that changes another global has to add it to both.
class ShellStepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs on a game that did
        // not start.
        ASSERT_TRUE(m_headless.Ok());
        ResetShellHooks();
        ResetShellSeams();
        ClearWorldTables();
        g_UserCoaches.clear();
        // The shell reads the calendar through this pointer, so a test changes m_calendar directly
        // and the next tick sees it.
        g_pCalendar = &m_calendar;
        m_calendar.mi_mode = GAMEMODE_CAREER;
        m_calendar.m_date.mi_day = 12;
        m_calendar.m_date.mi_month = 6;
        m_calendar.m_date.mi_year = 2007;
        g_shownNewsItem = 0;
        // No item in these tests has the id -1, so the first item the home page shows counts as
        // new and gets its text laid out.
        g_shownNewsItemId = -1;
        g_newsPanelText.clear();
        // Some tests point the saves folder at a temporary one; TearDown puts this copy back.
        std::snprintf(m_savedFolder, sizeof m_savedFolder, "%s", g_savesFolder);
        // The staff page is the neutral start: the tables below read "still on STAFF_SCREEN" as
        // "the click did nothing".
        Game().SwitchScreen(STAFF_SCREEN);
        Idle();
    }
    void TearDown() override
    {
        std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", m_savedFolder);
        g_UserCoaches.clear();
        ClearWorldTables();
        g_LiveMatches.clear();
        g_seriesSchedule.clear();
        g_seriesMatchIndex = -1;
        g_recordingPlayerOn = 0;
        g_recordingIndex = 0;
        g_ReplayList = CReplayList();
        g_currentReplay.Reset();
        ResetShellHooks();
        ResetShellSeams();
        ClearCareerProblems();
        // m_calendar is destroyed before m_headless, as members go in reverse order of
        // declaration. Without this line the pointer would dangle while the game shuts down.
        g_pCalendar = nullptr;
    }

    CGame& Game() { return m_headless.Game(); }
    void Tick(int x, int y, bool down) { frametest::MouseTick(m_headless, x, y, down); }
    void Click(int x, int y) { frametest::Click(m_headless, x, y); }
    // Clicks the middle of the widget, taking its position as a screen position. A control inside
    // a window goes through ClickInWindow instead, which is given the window too.
    void ClickWidget(const CWidget& w) { Click(w.mi_x + w.mi_width / 2, w.mi_y + w.mi_height / 2); }
    // Runs ticks with the mouse button up and the pointer parked at (600, 10). Injected keys and
    // queued boxes take effect in these ticks, so the tests call it before checking them.
    void Idle(int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
            Tick(600, 10, false);
    }
    // Only queues the event; a tick has to follow before the game can react. A key pressed with
    // true stays down until the matching call with false. Just the scancode is filled in, the
    // other key fields stay zero.
    void Key(SDL_Scancode code, bool down)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        InjectEvent(e);
    }
    // The box's buttons where they show (a box grows with its text).
    void AnswerOk() { frametest::ClickInWindow(m_headless, *g_messageBox.m_window, *g_messageBox.m_ok); }
    void AnswerYes() { frametest::ClickInWindow(m_headless, *g_messageBox.m_window, *g_messageBox.m_yes); }
    void AnswerNo() { frametest::ClickInWindow(m_headless, *g_messageBox.m_window, *g_messageBox.m_no); }

    // A career the load takes: the user's club 1101 "Kestrel Bay", saved
    // as "Kestrel Bay 11042.scc".
    void StartSavableCareer()
    {
        AddClub(1101, "Kestrel Bay");
        AddCoach({});
        m_calendar.mi_userTeamId = 1101;
        // The three numbers are joined without padding: day 1, month 10 and number 42 give the
        // "11042" in the file name.
        m_calendar.mi_tagDay = 1;
        m_calendar.mi_tagMonth = 10;
        m_calendar.mi_tagNumber = 42;
        savablecareer::MakeSavable(m_calendar);
    }

    // The order of calls gives the coach's index. The first one added is index 0, the served coach
    // as long as a test leaves mi_userCoachIndex alone.
    CUserCoach& AddCoach(std::vector<CNewsItem> inbox)
    {
        CUserCoach coach;
        coach.mv_inbox = std::move(inbox);
        g_UserCoaches.push_back(coach);
        return g_UserCoaches.back();
    }
    // Copies at most the size of the name field and adds no closing zero, so a long name can fill
    // the field to its last byte. SaveNames relies on this.
    void AddClub(int32_t id, const char* name)
    {
        CTeam team;
        team.mi_id = id;
        std::memcpy(team.ms_name, name, std::min(std::strlen(name), sizeof team.ms_name));
        g_Teams.push_back(team);
    }
    void AddNation(int32_t id, const char* name)
    {
        CCountry nation;
        nation.mi_id = id;
        std::memcpy(nation.ms_name, name, std::min(std::strlen(name), sizeof nation.ms_name));
        g_Countries.push_back(nation);
    }

    CHeadlessGame m_headless;
    CCalendar m_calendar;
    char m_savedFolder[FOLDER_TEXT_SIZE] = {};
};

// Clicks each button from the staff page and checks where it leads, then checks which side the
// squad button picks and what a row of the record menu opens.
TEST_F(ShellStepTest, NavigationTable)
{
    CShellControls& c = g_shellControls;
    int32_t hookCode = 0;
    // Takes the place of the career's auto-sim start and notes the code it was given. It holds a
    // reference to the local hookCode, so it must not be called after the test body; TearDown
    // resets the hooks.
    ShellHooks().startAutoSim = [&](int32_t code) {
        hookCode = code;
        Game().SwitchScreen(AUTOSIM_SCREEN);
    };
    struct Case {
        const char* name;
        const CButton* button;
        int32_t userTeam;
        int32_t screen; // STAFF_SCREEN: nothing happened
    } cases[] = {
        {"squad, club", c.m_squad.get(), 1101, TEAM_SCREEN},
        {"squad, nation", c.m_squad.get(), 5, COUNTRY_SCREEN},
        {"squad, no job", c.m_squad.get(), 0, STAFF_SCREEN},
        {"goto next match", c.m_gotoNextMatch.get(), 1101, AUTOSIM_SCREEN},
    };
    for (const Case& t : cases) {
        Game().SwitchScreen(STAFF_SCREEN);
        // Reset for every row, so a page id seen after a click can only have been set by that
        // click.
        g_teamPageId = g_countryPageId = -1;
        m_calendar.mi_userTeamId = t.userTeam;
        // Cleared for every row, so the holiday found after the loop was started by the last row,
        // Goto Next Match.
        m_calendar.mb_holiday = 0;
        ClickWidget(*t.button);
        EXPECT_EQ(Game().mi_currentScreen, t.screen) << t.name;
    }
    EXPECT_EQ(g_teamPageId, -1); // the last squad click had no side to show
    EXPECT_EQ(g_countryPageId, -1);
    // Goto Next Match starts a holiday until the user's side plays.
    EXPECT_EQ(hookCode, AUTOSIM_HOLIDAY);
    EXPECT_EQ(m_calendar.mb_holiday, 1);

    // The targets of the squad button.
    m_calendar.mi_userTeamId = 1101;
    ClickWidget(*c.m_squad);
    EXPECT_EQ(g_teamPageId, 1101);
    // The same button is clicked again from the team page: the user's team id decides the target,
    // not the page he is on.
    m_calendar.mi_userTeamId = 5;
    ClickWidget(*c.m_squad);
    EXPECT_EQ(g_countryPageId, 5);

    // The List-A record menu opens 30 pixels below the Records button's
    // top; its row "Highest Partnerships" opens the records at class 3,
    // category 100.
    Game().SwitchScreen(STAFF_SCREEN);
    ClickWidget(*c.m_records);
    const CPopupMenu& menu = *c.m_recordMenu;
    ASSERT_EQ(menu.mi_menuState, MENU_OPEN);
    EXPECT_EQ(menu.mi_x, c.m_records->mi_x);
    EXPECT_EQ(menu.mi_y, c.m_records->mi_y + 30);
    int row = 0;
    // The row is found by its text, so the menu can be reordered without breaking the test. If the
    // text is gone, row ends equal to the count and the assertion stops the test before it clicks
    // below the menu.
    while (row < RECORD_MENU_ROW_COUNT && std::strcmp(RECORD_MENU_ROWS[row].ms_text, "Highest Partnerships") != 0)
        ++row;
    ASSERT_LT(row, RECORD_MENU_ROW_COUNT);
    // Zeroed first, so the 3 and the 100 checked below must come from the menu click.
    g_recordsClass = g_recordsCategory = 0;
    // Rows are 20 pixels high and the extra 10 aims at the middle of one: row 3 is clicked 70
    // pixels below the menu's top.
    Click(menu.mi_x + 100, menu.mi_y + 20 * row + 10);
    EXPECT_EQ(Game().mi_currentScreen, RECORDS_SCREEN);
    EXPECT_EQ(g_recordsClass, 3);
    EXPECT_EQ(g_recordsCategory, 100);
    EXPECT_NE(menu.mi_menuState, MENU_OPEN);
}

TEST_F(ShellStepTest, NoShellButtonActsWhileABoxIsShown)
{
    CShellControls& c = g_shellControls;
    m_calendar.mi_userTeamId = 1101;
    m_calendar.mb_holiday = 1; // Continue would open the holiday screen
    // The box is only queued here; the tick that follows puts it on the screen.
    QueueMessageBox("wait", MESSAGE_OK);
    Idle();
    ASSERT_TRUE(MessageBoxVisible());
    for (const CButton* button : {c.m_news.get(), c.m_squad.get(), c.m_gotoNextMatch.get(), c.m_continue.get(),
                                  c.m_exit.get()})
        ClickWidget(*button);
    EXPECT_EQ(Game().mi_currentScreen, STAFF_SCREEN);
    EXPECT_TRUE(MessageBoxVisible());
    AnswerOk();
    EXPECT_FALSE(MessageBoxVisible());
    // The same squad click that did nothing above works now, which shows that the box held it back
    // and not some other state.
    ClickWidget(*c.m_squad);
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
}

// Both keys stay down for 50 ticks and must count as one press. Only a release of Enter allows the
// next toggle, while Alt may stay down throughout.
TEST_F(ShellStepTest, AltEnterHeldTogglesOncePerPress)
{
    CSystem& sys = m_headless.System();
    // The requests are counted from here, so any made while the game started don't matter.
    const uint32_t before = sys.mi_fullScreenRequests;
    Key(SDL_SCANCODE_LALT, true);
    Key(SDL_SCANCODE_RETURN, true);
    Idle(50);
    EXPECT_EQ(sys.mi_fullScreenRequests, before + 1);
    // Letting go of Enter alone re-arms it.
    Key(SDL_SCANCODE_RETURN, false);
    Idle();
    Key(SDL_SCANCODE_RETURN, true);
    Idle(5);
    EXPECT_EQ(sys.mi_fullScreenRequests, before + 2);
    Key(SDL_SCANCODE_RETURN, false);
    Key(SDL_SCANCODE_LALT, false);
    Idle();
}

// Checks Space and Enter with the player off, with it on, and with a reference that finds no
// replay.
TEST_F(ShellStepTest, RecordedMatchPlayerKeys)
{
    g_ReplayList.mv_replays.resize(2);
    g_ReplayList.mv_replays[1].mi_endTime = 500;
    g_ReplayList.mv_replays[1].mi_currentTime = 20;
    g_currentReplay = CReplayRef::InEventList(1);
    // Index 1 and not 0, so the reset to 0 when the player stops can be seen.
    g_recordingIndex = 1;

    // Not running: the keys do nothing.
    Key(SDL_SCANCODE_SPACE, true);
    Idle();
    EXPECT_EQ(g_ReplayList.mv_replays[1].mi_currentTime, 20);

    // Space is still down from the step above. Turning the player on is enough for the jump, so
    // the player goes by the key being held and needs no new press.
    g_recordingPlayerOn = 1;
    Idle();
    // The jump goes to one before the end: end time 500 gives 499. The player keeps running; Enter
    // is what stops it.
    EXPECT_EQ(g_ReplayList.mv_replays[1].mi_currentTime, 499);
    EXPECT_EQ(g_recordingPlayerOn, 1);
    Key(SDL_SCANCODE_SPACE, false);
    Key(SDL_SCANCODE_RETURN, true);
    Idle();
    EXPECT_EQ(g_recordingPlayerOn, 0);
    EXPECT_EQ(g_recordingIndex, 0);
    Key(SDL_SCANCODE_RETURN, false);

    // Space with no replay to jump in is harmless.
    g_recordingPlayerOn = 1;
    // The list holds two replays, so index 7 finds none. The step has no expectation of its own:
    // it passes if the ticks run through.
    g_currentReplay = CReplayRef::InEventList(7);
    Key(SDL_SCANCODE_SPACE, true);
    Idle();
    Key(SDL_SCANCODE_SPACE, false);
    Idle();
}

TEST_F(ShellStepTest, ContinueOnAHolidayAdvancesNoDayAndShowsWhereTheUserIsWanted)
{
    const CShellControls& c = g_shellControls;
    struct Case {
        const char* name;
        bool servedCoachWaits;
        bool secondCoachWaits;
        int32_t screen;
        const char* text;     // the home page's text afterwards
        int32_t selected;     // the home page's selection afterwards
    } cases[] = {
        {"nothing waits", false, false, AUTOSIM_SCREEN, "", 0},
        // The served coach's question is shown, also on later ticks.
        {"the served coach's item waits", true, false, MAIN_SCREEN, "served offer", 1},
        // Another coach's question waits for his turn: the holiday goes on.
        {"another coach's item waits", false, true, AUTOSIM_SCREEN, "", 0},
    };
    for (const Case& t : cases) {
        g_UserCoaches.clear();
        g_shownNewsItemId = -1;
        g_shownNewsItem = 0;
        g_newsPanelText.clear();
        // The item that may wait is the second in the inbox, so a selection moved to it reads 1
        // and can be told from the starting 0.
        AddCoach({Item(1, "first", false), Item(4, "served offer", t.servedCoachWaits)});
        AddCoach({Item(2, "second", false), Item(3, "offer", t.secondCoachWaits)});
        Game().SwitchScreen(STAFF_SCREEN);
        // Both histories are filled by hand, so that Continue has something to empty.
        Game().mv_backStack = {TEAM_SCREEN};
        Game().mv_forwardStack = {COUNTRY_SCREEN};
        m_calendar.mb_holiday = 1;
        // A copy taken before the click; date and day step are compared with it to show that no
        // day passed.
        const CCalendar before = m_calendar;
        ClickWidget(*c.m_continue);
        EXPECT_EQ(Game().mi_currentScreen, t.screen) << t.name;
        EXPECT_EQ(m_calendar.m_date, before.m_date) << t.name;
        EXPECT_EQ(m_calendar.mi_dayStep, before.mi_dayStep) << t.name;
        EXPECT_EQ(m_calendar.mb_holiday, 1) << t.name;
        // The history is emptied first; only the screen left behind by the
        // switch is recorded after it.
        EXPECT_EQ(Game().mv_backStack, std::vector<int32_t>{STAFF_SCREEN}) << t.name;
        EXPECT_TRUE(Game().mv_forwardStack.empty()) << t.name;
        EXPECT_EQ(c.m_forward->mb_disabled, 1);
        // The selection moves to the question only.
        EXPECT_EQ(g_shownNewsItem, t.selected) << t.name;
        EXPECT_EQ(g_newsPanelText, t.text) << t.name;
        // Two more ticks on the new page must not change the text, neither by clearing it nor by
        // bringing in another item.
        Idle(2);
        EXPECT_EQ(g_newsPanelText, t.text) << t.name;
    }
}

// Follows one question from Continue to the home page and uses marker texts to tell whether the
// panel was laid out again.
TEST_F(ShellStepTest, AReplyItemIsLaidOutOnceAndTheSelectionFollows)
{
    const CShellControls& c = g_shellControls;
    AddCoach({Item(7, "Old news", false), Item(8, "Will you take the job?", true)});
    Game().mv_backStack = {TEAM_SCREEN};
    ClickWidget(*c.m_continue);
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    EXPECT_EQ(Game().mv_backStack, std::vector<int32_t>{STAFF_SCREEN});
    EXPECT_EQ(g_shownNewsItem, 1);
    EXPECT_EQ(g_shownNewsItemId, 8);
    EXPECT_EQ(g_newsPanelText, "Will you take the job?");
    EXPECT_FALSE(g_newsTextPanel.mv_words.empty());

    // The same item is not laid out again: neither by later ticks nor by
    // the next Continue while it still waits.
    g_newsPanelText = "laid out by the home page";
    Idle(5);
    ClickWidget(*c.m_continue);
    EXPECT_EQ(g_newsPanelText, "laid out by the home page");

    // Another selection on the home page brings its item's text.
    g_shownNewsItem = 0;
    Idle();
    EXPECT_EQ(g_shownNewsItemId, 7);
    EXPECT_EQ(g_newsPanelText, "Old news");

    // A selection or a served coach from a damaged save is left alone.
    struct Case {
        int32_t selected, coach;
    } bad[] = {{-1, 0}, {2, 0}, {1 << 30, 0}, {0, 1}, {0, -1}};
    for (const Case& t : bad) {
        // Neither item has the id 99, so a row that was wrongly accepted would lay out an item and
        // replace both the id and "kept".
        g_shownNewsItemId = 99;
        g_newsPanelText = "kept";
        g_shownNewsItem = t.selected;
        m_calendar.mi_userCoachIndex = t.coach;
        Idle();
        EXPECT_EQ(g_newsPanelText, "kept") << t.selected << "," << t.coach;
        EXPECT_EQ(g_shownNewsItemId, 99);
    }
}

// Another user coach's question is his own: the served coach's Continue
// neither stops for it nor puts it on the served coach's page, whose
// selection goes on showing the served coach's item.
TEST_F(ShellStepTest, AnotherCoachsReplyItemWaitsForHisTurn)
{
    AddCoach({Item(1, "Served coach, first", false), Item(2, "Served coach, second", false)});
    AddCoach({Item(3, "Other coach, first", false), Item(4, "Other coach's offer", true)});
    m_calendar.mi_userCoachIndex = 0;
    // The second item is selected, so falling back to the first would show up as the wrong text.
    g_shownNewsItem = 1;
    ClickWidget(*g_shellControls.m_continue);
    EXPECT_FALSE(DayAdvanceHeldForReply());
    EXPECT_NE(g_shownNewsItemId, 4);
    EXPECT_NE(g_newsPanelText, "Other coach's offer");
    // Continue may have ended on another page, so the test goes to the home page itself and sets
    // the selection again before it looks at the text.
    Game().SwitchScreen(MAIN_SCREEN);
    g_shownNewsItem = 1;
    Idle(3);
    EXPECT_EQ(g_newsPanelText, "Served coach, second");
}

// The series mode's Continue goes to the career's own series functions: the
// human side's readiness and the start of its match (whose toss screen the
// career asks for through its hooks, here the game's own switch).
TEST_F(ShellStepTest, SeriesModeContinue)
{
    m_calendar.mi_mode = GAMEMODE_SERIES;
    ShellHooks().switchScreen = [this](int32_t id) { Game().SwitchScreen(id); };
    // Two nations, the home side human with a complete eleven of players
    // 1 to 11, a ground and its climate for the match.
    for (int32_t i = 0; i <= 22; ++i) {
        CPlayer p;
        p.mi_id = i;
        g_Players.push_back(p);
    }
    AddNation(1, "Home");
    AddNation(2, "Away");
    // Both nations are added before this reference is taken, because a growing table may move its
    // elements. The rows below change the captain through it.
    CCountry& home = g_Countries.front();
    for (int i = 0; i < 11; ++i)
        home.mi_eleven[i] = i + 1;
    home.mi_captain = 1;
    home.mi_wicketKeeper = 2;
    home.mi_openingBowler1 = 10;
    home.mi_openingBowler2 = 11;
    home.mb_humanManaged = 1;
    CGround ground;
    ground.mi_id = 7;
    ground.mi_climateId = 1;
    g_Grounds.push_back(ground);
    CClimate climate;
    climate.mi_id = 1;
    climate.mv_months.resize(12);
    g_Climates.push_back(climate);

    // Leaves exactly one live match with the given status, whatever the row before left behind.
    auto liveMatch = [](int32_t status) {
        g_LiveMatches.clear();
        g_LiveMatches.push_back(std::make_unique<CMatch>());
        g_LiveMatches.back()->mi_status = status;
    };
    struct Case {
        const char* name;
        int32_t from;
        bool squadReady;
        int32_t matchIndex;
        int32_t liveStatus; // -1: no live match
        int32_t screen;
        bool started;       // entry 1 started, its match the one live match
    } cases[] = {
        {"player page", PLAYER_SCREEN, true, 1, -1, COUNTRY_SCREEN, false},
        {"squad ready", COUNTRY_SCREEN, true, 1, -1, TOSS_SCREEN, true},
        {"squad not ready", COUNTRY_SCREEN, false, 1, -1, COUNTRY_SCREEN, false},
        {"index outside the schedule", COUNTRY_SCREEN, true, 3, -1, COUNTRY_SCREEN, false},
        {"no index", COUNTRY_SCREEN, true, -1, -1, COUNTRY_SCREEN, false},
        {"match going on", STAFF_SCREEN, true, 1, MATCHSTATUS_FINISHED - 1, MATCH_SCREEN, false},
        {"match over", STAFF_SCREEN, true, 1, MATCHSTATUS_FINISHED, INTERNATIONAL_SERIES_SCREEN, false},
        {"no match", STAFF_SCREEN, true, 1, -1, INTERNATIONAL_SERIES_SCREEN, false},
    };
    for (const Case& t : cases) {
        // Three entries make 0 to 2 the valid indexes, so the row with index 3 tests the first one
        // past the end. Entry 1 is the one checked for having started.
        g_seriesSchedule.assign(3, CSeriesMatch{});
        for (CSeriesMatch& e : g_seriesSchedule) {
            e.mi_venue = 7;
            e.mi_homeTeam = 1;
            e.mi_awayTeam = 2;
            e.mb_homeHuman = 1;
        }
        g_seriesFixture = CFixture();
        g_seriesFixture.mi_homeId = 1;
        g_seriesFixture.mi_awayId = 2;
        // The schedule entries are given no competition here, so finding 601 in the live match
        // shows that it was made from this fixture.
        g_seriesFixture.mi_competitionId = 601;
        g_seriesFixture.mi_groundId = 7;
        g_seriesFixture.m_date = m_calendar.m_date;
        // The captain alone decides readiness here, as the eleven stays complete in every row.
        // Both values are written because home is kept from row to row.
        home.mi_captain = t.squadReady ? 1 : 0;
        ClearCareerProblems();
        g_seriesMatchIndex = t.matchIndex;
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        if (t.liveStatus >= 0)
            liveMatch(t.liveStatus);
        Game().SwitchScreen(t.from);
        Game().mv_forwardStack = {TEAM_SCREEN};
        // Read after the switch to the row's first page, so that this switch isn't counted as an
        // effect of Continue.
        const size_t back = Game().mv_backStack.size();
        const CDate date = m_calendar.m_date;
        ClickWidget(*g_shellControls.m_continue);
        EXPECT_EQ(Game().mi_currentScreen, t.screen) << t.name;
        EXPECT_EQ(g_seriesSchedule[1].mi_state, t.started ? SERIESMATCHSTATE_STARTED : SERIESMATCHSTATE_NOTPLAYED)
            << t.name;
        if (t.started) {
            ASSERT_EQ(g_LiveMatches.size(), 1u) << t.name;
            EXPECT_EQ(g_LiveMatches.front()->mi_competitionId, 601) << t.name;
            EXPECT_EQ(g_seriesMatchIndex, 1) << t.name;
        }
        EXPECT_TRUE(CareerProblems().empty()) << t.name;
        // The series mode keeps its history and its calendar.
        EXPECT_EQ(Game().mv_forwardStack.size(), 1u) << t.name;
        // The history may be at its limit and then can't grow. The check therefore asks only that
        // Continue did not empty it, as it does in career mode.
        EXPECT_GE(Game().mv_backStack.size(), std::min<size_t>(back, HISTORY_LIMIT)) << t.name;
        EXPECT_EQ(m_calendar.m_date, date) << t.name;
    }
}

// All four pairs of values are tried. The pairs with different values would show the two options
// being swapped, on opening the window or on Done.
TEST_F(ShellStepTest, OptionsDoneWritesBothOptionsAtOnce)
{
    CShellControls& c = g_shellControls;
    struct Case {
        uint8_t autosave, sounds;
    } cases[] = {{1, 0}, {0, 1}, {1, 1}, {0, 0}};
    for (const Case& t : cases) {
        m_calendar.mb_autosave = t.autosave;
        m_calendar.mb_matchSounds = t.sounds;
        ClickWidget(*c.m_options);
        ASSERT_TRUE(c.m_optionsWindow->mb_visible);
        EXPECT_EQ(c.m_autosaveTick->mb_checked, t.autosave);
        EXPECT_EQ(c.m_soundsTick->mb_checked, t.sounds);
        // Both ticks turned over; Done writes both back.
        c.m_autosaveTick->mb_checked = !t.autosave;
        c.m_soundsTick->mb_checked = !t.sounds;
        Idle();
        EXPECT_EQ(m_calendar.mb_autosave, t.autosave); // nothing before Done
        EXPECT_EQ(m_calendar.mb_matchSounds, t.sounds);
        const CWindow& window = *c.m_optionsWindow;
        // Measured from the window's corner, so the click follows the window: with the corner at
        // (100, 50) it lands on (350, 275).
        Click(window.mi_x + 250, window.mi_y + 25 + 200); // Done
        EXPECT_FALSE(c.m_optionsWindow->mb_visible);
        EXPECT_EQ(m_calendar.mb_autosave, !t.autosave);
        EXPECT_EQ(m_calendar.mb_matchSounds, !t.sounds);
    }
}

TEST_F(ShellStepTest, SaveNames)
{
    AddClub(1101, "Kestrel/Bay: Rovers");
    // The dots, the backslash and both control bytes must go, leaving "Hidden Club". The space
    // after \x7f is needed, since C is a hex digit and would be read as part of the escape.
    AddClub(1102, "..\\Hidden\x01\x7f Club");
    // This has 52 letters; the expected file name keeps the first 50, up to the small x.
    AddClub(1103, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"); // fills its field, no zero
    AddNation(5, "Tervalle");
    // Day 3, month 11 and number 250 run together as "311250". A team id that finds no side leaves
    // the name part empty, and the file name then starts with the space.
    m_calendar.mi_tagDay = 3;
    m_calendar.mi_tagMonth = 11;
    m_calendar.mi_tagNumber = 250;
    struct Case {
        int32_t team;
        const char* name;
    } cases[] = {
        {0, "Unemployed 311250.scc"},
        {1101, "KestrelBay Rovers 311250.scc"},
        {1102, "Hidden Club 311250.scc"},
        {1103, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwx 311250.scc"},
        {5, "Tervalle 311250.scc"},
        {1999, " 311250.scc"}, // no such club
        {77, " 311250.scc"},   // no such nation
        {-4, " 311250.scc"},
    };
    for (const Case& t : cases) {
        m_calendar.mi_userTeamId = t.team;
        EXPECT_EQ(CareerSaveName(m_calendar), t.name) << t.team;
    }
}

// Goes through the exit twice. No clears the question and lets the loop go on; asking again and
// answering Yes ends it.
TEST_F(ShellStepTest, ExitSavesTheCareerAsksAndYesEndsTheLoopAfterANo)
{
    CTempFolder saves("exit");
    std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", saves.Path().c_str());
    StartSavableCareer();
    // Set by hand because the test calls Turn without BeginLoop.
    Game().mb_running = 1;

    EXPECT_TRUE(Game().SaveAndAskExit());
    EXPECT_EQ(saves.Files(), std::vector<std::string>{"Kestrel Bay 11042.scc"});
    EXPECT_EQ(ReadCareerSaveHeader(saves.Path(), "Kestrel Bay 11042.scc").mi_userTeamId, 1101);
    Idle();
    ASSERT_TRUE(MessageBoxVisible());
    EXPECT_STREQ(g_messageBoxText, EXIT_QUESTION_TEXT);
    AnswerNo();
    Idle();
    EXPECT_EQ(g_pendingQuestion, 0);
    EXPECT_TRUE(Game().Turn());

    // The career is the same, so this save takes the same file name as the first one.
    EXPECT_TRUE(Game().SaveAndAskExit());
    Idle();
    AnswerYes();
    Idle();
    EXPECT_EQ(Game().mb_running, 0);
    EXPECT_FALSE(Game().Turn());
}

TEST_F(ShellStepTest, AFailedSaveShowsTheWritersMessageAndAsksNothing)
{
    CTempFolder saves("failed");
    // A file where the saves folder should be: nothing can be written in it.
    const std::string notAFolder = saves.Path() + "/file";
    std::FILE* f = std::fopen(notAFolder.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", notAFolder.c_str());
    AddCoach({});
    m_calendar.mi_userTeamId = 0;
    Game().mb_running = 1;

    EXPECT_FALSE(Game().SaveAndAskExit());
    EXPECT_EQ(g_pendingQuestion, 0);
    Idle();
    ASSERT_TRUE(MessageBoxVisible());
    EXPECT_EQ(g_messageBoxKind, MESSAGE_OK);
    EXPECT_NE(std::string(g_messageBoxText).find(notAFolder), std::string::npos) << g_messageBoxText;
    // Looks behind the visible box as well: the exit question must not be waiting in the queue for
    // the OK.
    EXPECT_FALSE(MessageQueued(EXIT_QUESTION_TEXT, MESSAGE_YES_NO));
    AnswerOk();
    Idle();
    EXPECT_FALSE(MessageBoxVisible());
    EXPECT_EQ(Game().mb_running, 1);
}

// A career the game could not load again is not saved: the box gives the
// load's reason, naming the block and the field, nothing is asked and the
// old save stays. Where a deep saves folder would push that reason out of
// the box, the file is named without its folder.
TEST_F(ShellStepTest, ASaveTheGameCouldNotLoadShowsWhyAndKeepsTheOldFile)
{
    CTempFolder saves("refused");
    StartSavableCareer();
    const std::string name = "Kestrel Bay 11042.scc";
    const std::string reason = "the saved file would not load: block 9 teams: teams[0].countryId: ";
    struct Case {
        const char* what;
        std::string folder;
        std::string named; // how the box names the file
    };
    // Adds 182 characters to the path (two slashes and twice 90 letters). It is split in two
    // because file systems commonly limit a single name to 255.
    const std::string deep = saves.Path() + "/" + std::string(90, 'd') + "/" + std::string(90, 'e');
    const Case cases[] = {
        {"a saves folder", saves.Path(), saves.Path() + "/" + name},
        {"a deep saves folder", deep, name},
    };
    Game().mb_running = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(c.folder);
        std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", c.folder.c_str());
        // The row before left the club with nation 77, so the valid one is put back; otherwise the
        // good save below would be refused too.
        g_Teams[0].mi_countryId = savablecareer::NATION_ID;
        std::string error;
        ASSERT_TRUE(SaveGame(c.folder, name, false, error)) << error;
        std::vector<uint8_t> old;
        // The bytes of the good save, compared at the end to show that the refused save did not
        // touch the file.
        ASSERT_TRUE(fileio::ReadFileBytes(c.folder + "/" + name, old));

        // No nation has this id, which makes the career one that the load would refuse.
        g_Teams[0].mi_countryId = 77;
        EXPECT_FALSE(Game().SaveAndAskExit());
        EXPECT_EQ(g_pendingQuestion, 0);
        Idle();
        ASSERT_TRUE(MessageBoxVisible());
        EXPECT_EQ(g_messageBoxKind, MESSAGE_OK);
        const std::string text = g_messageBoxText;
        // rfind with position 0 looks at the start of the text only, so this checks the beginning
        // of the message; the next check finds the cause further on.
        EXPECT_EQ(text.rfind("The game was not saved: cannot save " + c.named + ": " + reason, 0), 0u) << text;
        EXPECT_NE(text.find("no nation with id 77"), std::string::npos) << text;
        EXPECT_FALSE(MessageQueued(EXIT_QUESTION_TEXT, MESSAGE_YES_NO));
        AnswerOk();
        Idle();
        EXPECT_FALSE(MessageBoxVisible());
        EXPECT_EQ(Game().mb_running, 1);
        std::vector<uint8_t> now;
        ASSERT_TRUE(fileio::ReadFileBytes(c.folder + "/" + name, now));
        EXPECT_EQ(now, old);
        // The refused save must not leave its temporary file next to the old one either.
        EXPECT_FALSE(fs::exists(c.folder + "/" + name + ".tmp"));
    }
}

TEST_F(ShellStepTest, ClosingTheWindowWithoutACareerEndsTheLoopAndWritesNothing)
{
    CTempFolder saves("close");
    std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", saves.Path().c_str());
    ASSERT_TRUE(g_UserCoaches.empty());
    ASSERT_TRUE(Game().BeginLoop());
    InjectWindowEvent(SDL_WINDOWEVENT_CLOSE);
    int turns = 0;
    // Counts the turns after which the loop still ran. The limit of five keeps a loop that never
    // ends from hanging the test.
    while (turns < 5 && Game().Turn())
        ++turns;
    EXPECT_LT(turns, 5); // the loop ended
    EXPECT_TRUE(saves.Files().empty());
    EXPECT_FALSE(MessageBoxVisible());
    EXPECT_EQ(g_pendingQuestion, 0);

    // With a career the close saves first and asks.
    AddCoach({});
    savablecareer::MakeSavable(m_calendar);
    ASSERT_TRUE(Game().BeginLoop());
    InjectWindowEvent(SDL_WINDOWEVENT_CLOSE);
    // The loop keeps turning while the question waits for its answer; closing the window alone no
    // longer ends it.
    for (int turn = 0; turn < 5; ++turn)
        EXPECT_TRUE(Game().Turn());
    // No team and three zero tag numbers give "Unemployed" and "000".
    EXPECT_EQ(saves.Files(), std::vector<std::string>{"Unemployed 000.scc"});
    EXPECT_EQ(g_pendingQuestion, QUESTION_EXIT);
}

// Does without the fixture, because the game has to be destroyed before the checks. The inner
// block ends its life, and its shutdown must empty both lists.
TEST(ShellStepFreeAll, EmptiesBothMatchLists)
{
    {
        CHeadlessGame headless;
        ASSERT_TRUE(headless.Ok());
        g_LiveMatches.push_back(std::make_unique<CMatch>());
        g_FinishedMatches.push_back(std::make_unique<CMatch>());
        // A plain pointer to a match that the finished list owns. It has to be nulled when the
        // list is emptied, or it would point to a destroyed match.
        g_scorecardMatch = g_FinishedMatches.back().get();
    }
    EXPECT_TRUE(g_LiveMatches.empty());
    EXPECT_TRUE(g_FinishedMatches.empty());
    EXPECT_EQ(g_scorecardMatch, nullptr);
}

} // namespace

} // namespace shellsteptest
