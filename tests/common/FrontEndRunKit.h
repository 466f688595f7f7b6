#pragma once
// A whole run of the game played as a player would, in one process: the
// program's start on the generated game folder, mouse and keyboard events,
// ticks and frames, the saves in a documents folder of the test's own, and
// the program's end. The front-end flow tests and the whole-career run
// share it.
#include "career/CareerProblems.h"
#include "career/SaveSeam.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "shell/Game.h"
#include "shell/Program.h"
#include "shell/frontend/ExitScreen.h"
#include "shell/frontend/LoadingScreen.h"
#include "shell/frontend/MenuScreen.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/frontend/Settings.h"
#include "shell/frontend/SetupGameScreen.h"
#include "shell/frontend/ShellSeams.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/TextBox.h"
#include "shell/gui/Window.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"
#include "world/Database.h"
#include "world/GameRand.h"
#include "world/ScreenState.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldLoad.h"
#include "world/WorldTables.h"

#include "tests/shell/FrameTestKit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace frontendrun {

namespace fs = std::filesystem;

inline std::string Field(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// What the player sees of the career at one moment: enough to tell that a
// loaded game is the one saved.
struct CCareerMoment {
    int32_t mi_day = 0, mi_month = 0, mi_year = 0, mi_hours = 0, mi_minutes = 0;
    int32_t mi_teamId = 0;
    int32_t mi_coachId = 0;
    std::string ms_coachName;
    size_t mi_coaches = 0;

    static CCareerMoment Now()
    {
        CCareerMoment m;
        const CDate& d = g_pCalendar->m_date;
        m.mi_day = d.mi_day;
        m.mi_month = d.mi_month;
        m.mi_year = d.mi_year;
        m.mi_hours = d.mi_hours;
        m.mi_minutes = d.mi_minutes;
        m.mi_teamId = g_pCalendar->mi_userTeamId;
        m.mi_coaches = g_UserCoaches.size();
        if (!g_UserCoaches.empty()) {
            const CStaff& c = g_UserCoaches.front().m_coach;
            m.mi_coachId = c.mi_id;
            m.ms_coachName =
                Field(c.ms_firstName, sizeof c.ms_firstName) + " " + Field(c.ms_surname, sizeof c.ms_surname);
        }
        return m;
    }
    bool SameDay(const CCareerMoment& o) const
    {
        return mi_day == o.mi_day && mi_month == o.mi_month && mi_year == o.mi_year;
    }
};

class CFrontEndRunKit : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The game runs from its own folder: the database set is read from
        // there, the pictures and sounds too.
        m_savedCwd = fs::current_path();
        fs::current_path(KB_GAME_DIR_PATH);
        m_savedGameFolder = GameFolder();
        SetGameFolder(std::string(KB_GAME_DIR_PATH) + "/");
        std::snprintf(g_databaseSet, sizeof g_databaseSet, "aus");

        // A documents folder of the test's own for the saves.
        m_docs = fs::temp_directory_path() / (ms_docsPrefix + std::to_string(::getpid()));
        fs::remove_all(m_docs);
        fs::create_directories(m_docs / "saves");
        m_savedFolders[0] = g_savesFolder;
        m_savedFolders[1] = g_optionsFolder;
        std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", (m_docs / "saves").c_str());
        std::snprintf(g_optionsFolder, sizeof g_optionsFolder, "%s", m_docs.c_str());
        // The career's own writes (the autosave, the player histories at the
        // change of season) go there too, as the game's settings set them.
        m_savedCareerFolder = SavesFolder();
        SetSavesFolder(g_savesFolder);

        g_pCalendar = &m_calendar;
        ResetProcessState();
    }

    void TearDown() override
    {
        // A run a failure left open ends as the program would end it.
        EndRun();
        ResetShellHooks();
        ResetShellSeams();
        SetStartupSeam(StartupSeam::CAREER_INIT, {});
        SetStartupSeam(StartupSeam::BALL_TEXT_TABLES, {});
        ResetProcessState();
        g_pCalendar = nullptr;
        std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", m_savedFolders[0].c_str());
        std::snprintf(g_optionsFolder, sizeof g_optionsFolder, "%s", m_savedFolders[1].c_str());
        SetSavesFolder(m_savedCareerFolder);
        SetGameFolder(m_savedGameFolder);
        fs::current_path(m_savedCwd);
        fs::remove_all(m_docs);
    }

    // What a new run of the program starts with: no world, no career, a
    // new calendar, and the screens' program-wide values at their start.
    void ResetProcessState()
    {
        ClearWorldTables();
        g_UserCoaches.clear();
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        g_scorecardMatch = nullptr;
        m_calendar = CCalendar();
        ClearCareerProblems();
        RestartLoadingScreen();
        g_menuInputReleased = 0;
        g_savedGameFiles.clear();
        g_selectedSave = -1;
        g_exitAdvertPage = EXIT_PAGE_FIRST;
        g_exitFromMenu = 0;
        g_shownNewsItem = 0;
        g_shownNewsItemId = -1;
        g_newsPanelText.clear();
    }

    // The program's start: the game object with its resources, the hooks,
    // and the main loop begun on the loading screen.
    void StartRun()
    {
        m_headless.reset();
        m_headless = std::make_unique<CHeadlessGame>();
        ASSERT_TRUE(m_headless->Ok());
        InstallStartupHooks();
        ASSERT_TRUE(Game().BeginLoop());
        // The loop seeds from the clock; the test wants the same career
        // every time.
        GameSrand(2007);
        ASSERT_EQ(Game().mi_currentScreen, LOADING_SCREEN);
    }

    // The program's end once the loop stops.
    void EndRun()
    {
        if (!m_headless)
            return;
        Game().EndLoop();
        m_headless.reset();
    }

    CGame& Game() { return m_headless->Game(); }

    // One tick with whatever events are waiting.
    void Tick(const SDL_Event* e = nullptr)
    {
        frametest::Tick(*m_headless, e);
        // The loop draws a frame between ticks; the flow sees each one.
        if (Game().mb_running) {
            Game().Render();
            if (m_afterFrame)
                m_afterFrame();
        }
    }
    void Mouse(int x, int y, bool down)
    {
        const SDL_Event e = frametest::MouseButtonEvent(x, y, down);
        Tick(&e);
    }
    void ClickAt(int x, int y)
    {
        Mouse(x, y, true);
        Mouse(x, y, false);
    }
    // A widget on a screen's panel or the shell frame (absolute place).
    void Click(const CWidget* w, const char* what)
    {
        ASSERT_NE(w, nullptr) << what;
        ASSERT_EQ(w->mb_visible, 1) << what << " is not shown";
        ASSERT_EQ(w->mb_disabled, 0) << what << " is disabled";
        ClickAt(w->mi_x + w->mi_width / 2, w->mi_y + w->mi_height / 2);
    }
    // A child of a window: placed from the window's corner, below its title.
    void ClickChild(const CWindow* window, const CWidget* w, const char* what)
    {
        ASSERT_NE(window, nullptr) << what;
        ASSERT_NE(w, nullptr) << what;
        ClickAt(window->mi_x + w->mi_x + w->mi_width / 2,
                window->mi_y + window->mi_titleHeight + w->mi_y + w->mi_height / 2);
    }
    void Key(SDL_Scancode code, bool down)
    {
        const SDL_Event e = frametest::KeyEvent(code, down);
        Tick(&e);
    }
    // Letters as typed: a capital with Shift held.
    void Type(const char* text)
    {
        for (const char* c = text; *c; ++c) {
            const bool capital = std::isupper(static_cast<unsigned char>(*c)) != 0;
            const auto code = static_cast<SDL_Scancode>(
                SDL_SCANCODE_A + (std::tolower(static_cast<unsigned char>(*c)) - 'a'));
            if (capital)
                Key(SDL_SCANCODE_LSHIFT, true);
            Key(code, true);
            Key(code, false);
            if (capital)
                Key(SDL_SCANCODE_LSHIFT, false);
        }
    }

    // The loading screen until the menu; the menu comes exactly 30 ticks
    // after the first.
    void LoadToMenu()
    {
        Tick();
        for (int tick = 1; tick <= 30; ++tick) {
            ASSERT_EQ(Game().mi_currentScreen, LOADING_SCREEN) << "tick " << tick;
            Tick();
        }
        ASSERT_EQ(Game().mi_currentScreen, MENU_SCREEN);
        ASSERT_FALSE(g_Teams.empty());
        ASSERT_FALSE(g_Players.empty());
        // The first tick with the buttons up lets the menu take clicks.
        Tick();
        ASSERT_EQ(g_menuInputReleased, 1);
    }

    static std::string ProblemLines()
    {
        std::string all;
        for (const std::string& line : CareerProblems())
            all += "\n  " + line;
        return all;
    }

    // Any item of any user coach that waits for the user's reply.
    static const CNewsItem* ItemAwaitingReply()
    {
        for (const CUserCoach& coach : g_UserCoaches)
            for (const CNewsItem& item : coach.mv_inbox)
                if (item.AwaitsReply())
                    return &item;
        return nullptr;
    }

    // The shell's Continue once, and what must hold after it: no career
    // problem, and an item waiting for a reply on the home page.
    void PressContinue()
    {
        ASSERT_FALSE(MessageBoxVisible()) << "a box is up: " << g_messageBoxText;
        ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_continue.get(), "the shell's Continue"));
        // Let the screen the day advance opened take one tick.
        Tick();
        EXPECT_TRUE(CareerProblems().empty()) << "after Continue on " << FormatDate(g_pCalendar->m_date) << ":"
                                              << ProblemLines();
        if (const CNewsItem* item = ItemAwaitingReply()) {
            // A press the held day refused says why in a box: read and closed.
            if (MessageBoxVisible()) {
                EXPECT_NE(std::string(g_messageBoxText).find("is waiting for your reply"), std::string::npos)
                    << g_messageBoxText;
                ASSERT_NO_FATAL_FAILURE(ClickChild(g_messageBox.m_window, g_messageBox.m_ok, "the box's OK"));
                Tick();
            }
            EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN) << "item awaiting a reply: " << item->ms_headline;
            EXPECT_EQ(g_shownNewsItemId, item->mi_id) << "not on the home page: " << item->ms_headline;
            EXPECT_EQ(g_newsPanelText, item->ms_body) << "not on the home page: " << item->ms_headline;
        }
    }

    // New Game, the names typed (the first box clicked, Tab to the
    // second), a club row and Continue: the new coach's home page. The
    // caller may look at the setup screen, its club chosen, before Continue.
    void StartNewCareer(int row, const char* first, const char* surname,
                        const std::function<void()>& beforeContinue = {})
    {
        ASSERT_NO_FATAL_FAILURE(Click(g_menuWidgets.m_newGame, "New Game"));
        ASSERT_EQ(Game().mi_currentScreen, SETUP_GAME_SCREEN);
        ASSERT_GT(g_setupTeamList.size(), static_cast<size_t>(row));
        ASSERT_NO_FATAL_FAILURE(Click(g_setupFirstNameBox, "the first-name box"));
        EXPECT_EQ(g_setupFirstNameBox->mb_focus, 1);
        Type(first);
        Key(SDL_SCANCODE_TAB, true);
        Key(SDL_SCANCODE_TAB, false);
        Type(surname);
        EXPECT_STREQ(g_setupFirstNameBox->ms_caption, first);
        EXPECT_STREQ(g_setupSurnameBox->ms_caption, surname);
        ASSERT_NO_FATAL_FAILURE(Click(g_setupTeamRows[row], "a club row"));
        ASSERT_EQ(g_setupChosenTeam, g_setupTeamList[static_cast<size_t>(row)]);
        if (beforeContinue) {
            ASSERT_NO_FATAL_FAILURE(beforeContinue());
        }
        ASSERT_NO_FATAL_FAILURE(Click(g_setupContinueButton, "Continue"));
        ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
        EXPECT_EQ(Game().mi_currentKind, SCREEN_FRAMED);
    }

    // The shell's Exit, "Continue..." on the first two advert pages and
    // "Exit and save your current game" on the third: the loop ends. The
    // save's file name.
    std::string ExitAndSave()
    {
        char numbers[48];
        std::snprintf(numbers, sizeof numbers, " %d%d%d.scc", m_calendar.mi_tagDay, m_calendar.mi_tagMonth,
                      m_calendar.mi_tagNumber);
        const CTeam* team = FindTeam(m_calendar.mi_userTeamId);
        EXPECT_NE(team, nullptr);
        const std::string name = (team ? Field(team->ms_name, sizeof team->ms_name) : std::string()) + numbers;
        if (Game().mi_currentScreen != MAIN_SCREEN)
            Click(g_shellControls.m_news.get(), "News");
        Click(g_shellControls.m_exit.get(), "Exit");
        EXPECT_EQ(Game().mi_currentScreen, EXIT_SCREEN);
        for (int page = 1; page <= 2; ++page) {
            EXPECT_EQ(g_exitAdvertPage, page);
            Click(g_exitContinueButton, "Continue...");
            EXPECT_EQ(Game().mi_currentScreen, EXIT_SCREEN);
            EXPECT_EQ(Game().mb_running, 1) << "page " << page << "'s Continue... ended the program";
        }
        EXPECT_EQ(g_exitAdvertPage, 3);
        Click(g_exitSaveButton, "Exit and save your current game");
        EXPECT_EQ(Game().mb_running, 0);
        EXPECT_TRUE(fs::is_regular_file(fs::path(g_savesFolder) / name)) << name;
        return name;
    }

    // A new run up to its menu, then Load Game and the window's Load Game
    // with the first save preselected: the loaded career's home page, with
    // no history to go Back to.
    void LoadInNextRun(const std::string& saveName, const std::string& row)
    {
        EndRun();
        ResetProcessState();
        ASSERT_NO_FATAL_FAILURE(StartRun());
        ASSERT_NO_FATAL_FAILURE(LoadToMenu());
        ASSERT_NE(g_menuWidgets.m_loadGame, nullptr);
        EXPECT_EQ(g_menuWidgets.m_loadGame->mb_disabled, 0);
        ASSERT_EQ(g_savedGameFiles, std::vector<std::string>{saveName});
        ASSERT_EQ(g_menuWidgets.m_saveList->mv_rows.size(), 1u);
        EXPECT_EQ(std::string(g_menuWidgets.m_saveList->mv_rows[0].ms_text), row);

        ASSERT_NO_FATAL_FAILURE(Click(g_menuWidgets.m_loadGame, "Load Game"));
        ASSERT_EQ(g_menuWidgets.m_loadWindow->mb_visible, 1);
        ASSERT_NO_FATAL_FAILURE(
            ClickChild(g_menuWidgets.m_loadWindow, g_menuWidgets.m_windowLoad, "the window's Load Game"));
        ASSERT_FALSE(MessageBoxVisible()) << g_messageBoxText;
        ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
        EXPECT_EQ(Game().mi_currentKind, SCREEN_FRAMED);
        EXPECT_TRUE(Game().mv_backStack.empty()) << "Back leads to screen " << Game().mv_backStack.back();
        EXPECT_TRUE(Game().mv_forwardStack.empty());
        EXPECT_EQ(g_shellControls.m_back->mb_disabled, 1);
        EXPECT_EQ(g_shellControls.m_forward->mb_disabled, 1);
    }

    // The documents folder's name starts with this (each user of the kit
    // keeps its own).
    std::string ms_docsPrefix = "kb_flow_";
    // Called after each frame a tick draws, when set.
    std::function<void()> m_afterFrame;
    std::unique_ptr<CHeadlessGame> m_headless;
    CCalendar m_calendar;
    fs::path m_savedCwd;
    std::string m_savedGameFolder;
    std::string m_savedFolders[2];
    std::string m_savedCareerFolder;
    fs::path m_docs;
};

inline std::string SaveRow(const CCareerMoment& m, const char* clubName)
{
    char row[200];
    std::snprintf(row, sizeof row, "%s - %s %d.%d.%d", m.ms_coachName.c_str(), clubName, m.mi_day, m.mi_month,
                  m.mi_year);
    return row;
}

} // namespace frontendrun
