// A whole career tried as a new user would, headless, through the real
// screens and nothing but mouse and keyboard events: the program's start,
// a new career for "Ann Lee" at the first club, the days from 2 to 6
// October (answering the contract reminder on the home page on the way),
// Exit with a save, then a second start in the same documents folder that
// loads the career and plays one more day. Every step prints its result;
// the pictures of the main moments go to the screenshots folder, and the
// CPU time of each Continue, of the save and of the load is printed.
#include "career/CareerProblems.h"
#include "career/SaveGame.h"
#include "screens/office/HomePage.h"

#include "tests/run/RunAsUserKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace careerruntest {

namespace {

using namespace frontendrun;
using namespace runasuser;
namespace fs = std::filesystem;

constexpr const char* CLUB_NAME = "New South Wales Sentinels";
constexpr int32_t CLUB_ID = 1101;
constexpr int MAX_PRESSES = 20;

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

class CareerRun : public CRunAsUserKit {
protected:
    CareerRun() { ms_docsPrefix = "kb_career_run_"; }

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

    bool mb_fixturesShot = false;
    bool mb_scoreboardShot = false;

    // The shell's Continue, timed; the day must end on the home page. A day
    // with matches of other sides (the internationals) shows its fixtures,
    // Continue plays them and shows the day's scoreboard, and Continue there
    // ends the day: each picture is taken the first time.
    bool ContinueOnce(int press)
    {
        const std::string before = Today();
        const double start = CpuMs();
        PressContinue();
        for (int extra = 0; extra < 2 && Today() == before; ++extra) {
            const int32_t screen = Game().mi_currentScreen;
            if (screen != TODAYS_FIXTURES_SCREEN && screen != TODAYS_SCOREBOARD_SCREEN)
                break;
            bool& shot = screen == TODAYS_FIXTURES_SCREEN ? mb_fixturesShot : mb_scoreboardShot;
            if (!shot) {
                Screenshot(screen == TODAYS_FIXTURES_SCREEN ? "run_todays_fixtures" : "run_todays_scoreboard");
                shot = true;
            }
            PressContinue();
        }
        const double ms = CpuMs() - start;
        std::printf("figure: Continue %d on %s -> %s: %.1f ms CPU\n", press, before.c_str(), Today().c_str(), ms);
        return Step("Continue " + std::to_string(press) + " (" + before + " -> " + Today() + ") ends on MAIN_SCREEN",
                    Game().mi_currentScreen == MAIN_SCREEN && !HasFatalFailure(),
                    "screen " + std::to_string(Game().mi_currentScreen));
    }

    // An item awaiting a reply after a press is answered on the home page,
    // its picture taken first; the reply buttons go with it.
    bool AnswerWhatWaits()
    {
        if (!ItemAwaitingReply())
            return true;
        return CRunAsUserKit::AnswerWhatWaits("run_home_reminder")
               && Step("the reply buttons are gone", g_homePositiveButton && g_homePositiveButton->mb_visible == 0
                                                         && g_homeNegativeButton->mb_visible == 0);
    }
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
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee", [&] {
        const CTeam* first = FindTeam(g_setupTeamList.front());
        const std::string firstRow = first ? Field(first->ms_name, sizeof first->ms_name) : std::string("?");
        ASSERT_TRUE(Step("the first club row reads \"" + firstRow + "\"", firstRow == CLUB_NAME));
        Screenshot("run_setup");
    }));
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
    // The loaded career's home page opens on the newest unread item and
    // reads it: with every item read, the world after the load is the one
    // saved.
    if (g_homeMarkAllReadButton && g_homeMarkAllReadButton->mb_disabled == 0) {
        ASSERT_NO_FATAL_FAILURE(Click(g_homeMarkAllReadButton, "Mark all read"));
    }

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
        Step("talv.ini holds " + std::to_string(lines) + " lines", lines == 18);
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

} // namespace careerruntest
