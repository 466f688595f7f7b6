// A whole career tried as a new user would, headless, through the real
// screens and nothing but mouse and keyboard events: the program's start,
// a new career for "Ann Lee" at the first club, the days from 2 to 6
// October (answering the contract reminder on the home page on the way),
// Exit with a save, then a second start in the same documents folder that
// loads the career and plays one more day. Every step prints its result;
// the pictures of the main moments go to the screenshots folder, and the
// CPU time of each Continue, of the save and of the load is printed.
#include "career/CareerProblems.h"
#include "career/News.h"
#include "career/SaveGame.h"
#include "screens/matchday/MatchDayScreens.h"
#include "screens/office/HomePage.h"
#include "screens/office/OfficeScreens.h"

#include "tests/common/FrontEndRunKit.h"
#include "tests/common/ScreenshotPng.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace frontendrun;
namespace fs = std::filesystem;

constexpr const char* CLUB_NAME = "New South Wales Sentinels";
constexpr int32_t CLUB_ID = 1101;
constexpr int MAX_PRESSES = 20;

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

bool IsDay(int day, int month, int year)
{
    const CDate& d = g_pCalendar->m_date;
    return d.mi_day == day && d.mi_month == month && d.mi_year == year;
}

// The world tables and the calendar as the save writes them: the CRC-32 of
// every block of the save image, one after the other. The image's extension
// (the player-history lines kept beside the saves) and its trailer are left
// out; no block holds a time of the wall clock.
struct CWorldDigest {
    uint32_t mi_crc = 0;
    size_t mi_blocks = 0;
    size_t mi_bytes = 0;
    std::string ms_error;
};

CWorldDigest TakeWorldDigest()
{
    CWorldDigest digest;
    const std::vector<uint8_t> image = BuildSaveImage(false);
    const CSaveInspection inspection = InspectSaveImage(image);
    digest.ms_error = inspection.error;
    for (const CSaveInspection::Block& block : inspection.blocks) {
        if (block.offset > image.size() || block.bytes > image.size() - block.offset) {
            digest.ms_error = "block " + block.name + " lies outside the image";
            break;
        }
        digest.mi_crc = Crc32(image.data() + block.offset, block.bytes) ^ (digest.mi_crc * 31u + 7u);
        ++digest.mi_blocks;
        digest.mi_bytes += block.bytes;
    }
    return digest;
}

class CareerRun : public CFrontEndRunKit {
protected:
    CareerRun() { ms_docsPrefix = "kb_career_run_"; }

    void SetUp() override
    {
        CFrontEndRunKit::SetUp();
        // The program's own screen libraries, as its entry adds them.
        AddScreenRegistrar(RegisterMatchDayScreens);
        AddScreenRegistrar(RegisterOfficeScreens);
        // The documents folder is found from HOME, as for a user.
        if (const char* home = std::getenv("HOME"))
            ms_savedHome = home;
        if (const char* config = std::getenv("XDG_CONFIG_HOME"))
            ms_savedConfig = config;
        m_home = m_docs / "home";
        fs::create_directories(m_home);
        setenv("HOME", m_home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        m_shots = KB_SCREENSHOT_DIR;
        fs::create_directories(m_shots);
    }

    void TearDown() override
    {
        CFrontEndRunKit::TearDown();
        ResetSettings();
        if (ms_savedHome.empty())
            unsetenv("HOME");
        else
            setenv("HOME", ms_savedHome.c_str(), 1);
        if (!ms_savedConfig.empty())
            setenv("XDG_CONFIG_HOME", ms_savedConfig.c_str(), 1);
    }

    // One line of the run's log; false passes the failure on.
    bool Step(const std::string& what, bool ok, const std::string& detail = std::string())
    {
        std::printf("step: %s -> %s%s%s\n", what.c_str(), ok ? "ok" : "FAIL", detail.empty() ? "" : " ",
                    detail.c_str());
        std::fflush(stdout);
        EXPECT_TRUE(ok) << what << " " << detail;
        return ok;
    }

    void Screenshot(const char* name)
    {
        Game().Render();
        const fs::path path = m_shots / (std::string(name) + ".png");
        Step(std::string("screenshot ") + path.filename().string(),
             kb_png::SavePng(g_pSystem->Canvas(), path.string()));
    }

    // The program's start: its settings read (the folders formed under the
    // documents folder), the game object and the loop.
    void Start()
    {
        ResetSettings();
        ReadSettings();
        ASSERT_TRUE(Step("settings read, saves folder " + std::string(g_savesFolder), g_savesFolder[0] != '\0'));
        ASSERT_NO_FATAL_FAILURE(StartRun());
    }

    // The program's end once its loop stops: the loop closed, the
    // resources freed, the settings written.
    void ShutDown()
    {
        if (!m_headless)
            return;
        Game().EndLoop();
        Game().FreeAll();
        Step("settings written", WriteSettings());
        m_headless.reset();
    }

    std::string CoachName() const { return CCareerMoment::Now().ms_coachName; }
    std::string Today() const { return FormatDate(g_pCalendar->m_date); }

    // The shell's Continue, timed; the day must end on the home page.
    bool ContinueOnce(int press)
    {
        const std::string before = Today();
        const double start = CpuMs();
        PressContinue();
        const double ms = CpuMs() - start;
        std::printf("figure: Continue %d on %s -> %s: %.1f ms CPU\n", press, before.c_str(), Today().c_str(), ms);
        return Step("Continue " + std::to_string(press) + " (" + before + " -> " + Today() + ") ends on MAIN_SCREEN",
                    Game().mi_currentScreen == MAIN_SCREEN && !HasFatalFailure(),
                    "screen " + std::to_string(Game().mi_currentScreen));
    }

    // An item awaiting a reply after a press: the contract reminder is
    // answered as a user would, on the home page; anything else ends the
    // run, named.
    bool AnswerWhatWaits()
    {
        const CNewsItem* item = ItemAwaitingReply();
        if (!item)
            return true;
        const std::string headline = item->ms_headline;
        if (item->mi_newsType != NEWS_TRANSFER_CONTRACTS_ENDING)
            return Step("item awaiting a reply", false,
                        "type " + std::to_string(item->mi_newsType) + " \"" + headline + "\"");
        if (!Step("the home page offers \"Ask assistant to handle\" for \"" + headline + "\"",
                  g_homePositiveButton && g_homePositiveButton->mb_visible == 1
                      && std::string(g_homePositiveButton->ms_caption) == "Ask assistant to handle"))
            return false;
        Screenshot("run_home_reminder");
        Click(g_homePositiveButton, "Positive");
        return Step("answered \"" + headline + "\"", ItemAwaitingReply() == nullptr && !HasFatalFailure())
               && Step("the reply buttons are gone", g_homePositiveButton && g_homePositiveButton->mb_visible == 0
                                                         && g_homeNegativeButton->mb_visible == 0);
    }

    std::string ms_savedHome, ms_savedConfig;
    fs::path m_home;
    fs::path m_shots;
};

TEST_F(CareerRun, NewCareerPlaysFiveDaysSavesAndLoadsInTheNextStart)
{
    // ---- Start: the loading screen, then the menu.
    ASSERT_NO_FATAL_FAILURE(Start());
    Step("start on LOADING_SCREEN", Game().mi_currentScreen == LOADING_SCREEN);
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    Step("MENU_SCREEN 30 ticks after the first", Game().mi_currentScreen == MENU_SCREEN);
    Screenshot("run_menu");

    // ---- New Game: names typed, the first club.
    ASSERT_NO_FATAL_FAILURE(Click(g_menuWidgets.m_newGame, "New Game"));
    ASSERT_TRUE(Step("New Game opens SETUP_GAME_SCREEN", Game().mi_currentScreen == SETUP_GAME_SCREEN));
    ASSERT_NO_FATAL_FAILURE(Click(g_setupFirstNameBox, "the first-name box"));
    Type("Ann");
    Key(SDL_SCANCODE_TAB, true);
    Key(SDL_SCANCODE_TAB, false);
    Type("Lee");
    Step("typed \"Ann\", Tab, \"Lee\"", std::string(g_setupFirstNameBox->ms_caption) == "Ann"
                                            && std::string(g_setupSurnameBox->ms_caption) == "Lee");
    ASSERT_FALSE(g_setupTeamList.empty());
    const CTeam* first = FindTeam(g_setupTeamList.front());
    const std::string firstRow = first ? Field(first->ms_name, sizeof first->ms_name) : std::string("?");
    ASSERT_TRUE(Step("the first club row reads \"" + firstRow + "\"", firstRow == CLUB_NAME));
    ASSERT_NO_FATAL_FAILURE(Click(g_setupTeamRows[0], "the first club row"));
    Step("the first club chosen", g_setupChosenTeam == CLUB_ID);
    Screenshot("run_setup");
    ASSERT_NO_FATAL_FAILURE(Click(g_setupContinueButton, "Continue"));
    ASSERT_TRUE(Step("Continue opens MAIN_SCREEN", Game().mi_currentScreen == MAIN_SCREEN));
    Step("on " + Today(), IsDay(2, 10, 2007), "(2 Oct 2007 wanted)");
    Step("team " + std::to_string(g_pCalendar->mi_userTeamId), g_pCalendar->mi_userTeamId == CLUB_ID);
    Step("coach \"" + CoachName() + "\"", CoachName() == "Ann Lee");
    Step("no career problems", CareerProblems().empty(), ProblemLines());
    Screenshot("run_home_day1");

    // ---- The days up to 6 October.
    int press = 0;
    while (!IsDay(6, 10, 2007) && press < MAX_PRESSES) {
        ++press;
        ASSERT_TRUE(ContinueOnce(press));
        ASSERT_TRUE(Step("no career problems", CareerProblems().empty(), ProblemLines()));
        ASSERT_TRUE(AnswerWhatWaits());
    }
    ASSERT_TRUE(Step("6 Oct 2007 reached after " + std::to_string(press) + " presses", IsDay(6, 10, 2007),
                     "stands on " + Today()));
    Step("on MAIN_SCREEN", Game().mi_currentScreen == MAIN_SCREEN);
    Screenshot("run_home_day6");

    // ---- Exit, the advert pages, and the save.
    const std::string saveName = std::string(CLUB_NAME) + " " + std::to_string(m_calendar.mi_tagDay)
                                 + std::to_string(m_calendar.mi_tagMonth) + std::to_string(m_calendar.mi_tagNumber)
                                 + ".scc";
    const CCareerMoment saved = CCareerMoment::Now();
    ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_exit.get(), "Exit"));
    ASSERT_TRUE(Step("Exit opens EXIT_SCREEN", Game().mi_currentScreen == EXIT_SCREEN));
    for (int page = 1; page <= 2; ++page) {
        ASSERT_NO_FATAL_FAILURE(Click(g_exitContinueButton, "Continue..."));
        Step("\"Continue...\" on page " + std::to_string(page),
             g_exitAdvertPage == page + 1 && Game().mb_running == 1);
    }
    Screenshot("run_exit_page3");
    const CWorldDigest before = TakeWorldDigest();
    ASSERT_TRUE(Step("digest before the save", before.ms_error.empty() && before.mi_blocks > 0,
                     before.ms_error));
    std::printf("figure: digest %08x over %zu blocks, %zu bytes\n", before.mi_crc, before.mi_blocks,
                before.mi_bytes);
    const double saveStart = CpuMs();
    ASSERT_NO_FATAL_FAILURE(Click(g_exitSaveButton, "Exit and save your current game"));
    const double saveMs = CpuMs() - saveStart;
    std::printf("figure: Save & Exit: %.1f ms CPU\n", saveMs);
    ASSERT_TRUE(Step("\"Exit and save your current game\" ends the loop", Game().mb_running == 0));
    ShutDown();
    const fs::path savePath = fs::path(g_savesFolder) / saveName;
    ASSERT_TRUE(Step("the save \"" + saveName + "\" exists", fs::is_regular_file(savePath)));
    std::printf("figure: save file size: %ju bytes\n", static_cast<uintmax_t>(fs::file_size(savePath)));
    {
        std::ifstream ini(fs::path(g_optionsFolder) / "talv.ini");
        int lines = 0;
        for (std::string line; std::getline(ini, line);)
            ++lines;
        Step("talv.ini holds " + std::to_string(lines) + " lines", lines == 13);
    }

    // ---- A second start in the same documents folder loads the career.
    ResetProcessState();
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    Step("Load Game is enabled", g_menuWidgets.m_loadGame && g_menuWidgets.m_loadGame->mb_disabled == 0);
    const std::string row = SaveRow(saved, CLUB_NAME);
    ASSERT_TRUE(Step("the list shows \"" + row + "\"",
                     g_menuWidgets.m_saveList && g_menuWidgets.m_saveList->mv_rows.size() == 1
                         && std::string(g_menuWidgets.m_saveList->mv_rows[0].ms_text) == row
                         && row == "Ann Lee - New South Wales Sentinels 6.10.2007"));
    ASSERT_NO_FATAL_FAILURE(Click(g_menuWidgets.m_loadGame, "Load Game"));
    ASSERT_TRUE(Step("the load window opens", g_menuWidgets.m_loadWindow->mb_visible == 1));
    Screenshot("run_load_window");
    const double loadStart = CpuMs();
    ASSERT_NO_FATAL_FAILURE(
        ClickChild(g_menuWidgets.m_loadWindow, g_menuWidgets.m_windowLoad, "the window's Load Game"));
    const double loadMs = CpuMs() - loadStart;
    std::printf("figure: Load Game: %.1f ms CPU\n", loadMs);
    ASSERT_TRUE(Step("Load opens MAIN_SCREEN", Game().mi_currentScreen == MAIN_SCREEN && !MessageBoxVisible(),
                     MessageBoxVisible() ? g_messageBoxText : ""));
    Step("on " + Today(), IsDay(6, 10, 2007));
    Step("coach \"" + CoachName() + "\"", CoachName() == "Ann Lee");
    Step("team " + std::to_string(g_pCalendar->mi_userTeamId), g_pCalendar->mi_userTeamId == CLUB_ID);
    const CWorldDigest after = TakeWorldDigest();
    char digests[64];
    std::snprintf(digests, sizeof digests, "%08x / %08x", before.mi_crc, after.mi_crc);
    Step(std::string("the digest after the load equals the one before the save: ") + digests,
         after.ms_error.empty() && after.mi_crc == before.mi_crc && after.mi_blocks == before.mi_blocks);
    Screenshot("run_loaded_home");

    ASSERT_TRUE(ContinueOnce(1));
    ASSERT_TRUE(AnswerWhatWaits());
    Step("one more Continue reaches " + Today(), IsDay(7, 10, 2007));
    Step("no career problems", CareerProblems().empty(), ProblemLines());
    ShutDown();
}

} // namespace
