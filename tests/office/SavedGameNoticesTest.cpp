// What the player is told of his saved games in a box on the game's own
// screens: what the game writes by itself and cannot write (a full disk),
// the autosave on the 15th once (his last autosave staying as it was) until
// one is written again and the change of season's update of the player
// histories each time; and, loading from the main menu a career saved by an
// earlier version, what changed (it plays this version's tours from its
// next season).
#include "career/CareerProblems.h"
#include "career/SaveSeam.h"
#include "screens/office/OfficeScreens.h"
#include "shell/frontend/MessageBox.h"
#include "shell/gui/Button.h"
#include "shell/gui/Window.h"
#include "world/Calendar.h"
#include "world/International.h"
#include "world/PlayerHistory.h"
#include "world/Team.h"
#include "world/UserCoach.h"

#include "tests/common/FrontEndRunKit.h"
#include "tests/common/ScreenshotPng.h"
#include "tests/office/OfficeCareer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace savedgamenoticestest {

namespace {

using namespace frontendrun;
namespace fs = std::filesystem;

class SavedGameNoticesTest : public CFrontEndRunKit {
protected:
    SavedGameNoticesTest() { ms_docsPrefix = "kb_notices_"; }

    fs::path Saves() const { return fs::path(g_savesFolder); }

    // The autosave's temporary file leads to a device that is always full:
    // the write fails as on a full disk, before anything replaces the file.
    void FillTheDisk()
    {
        fs::remove(Saves() / "Autosave.scc.tmp");
        fs::create_symlink("/dev/full", Saves() / "Autosave.scc.tmp");
    }

    // The days run on as a holiday (the assistant picks the side, questions
    // are answered) to the morning of the day; then the home page.
    void HolidayTo(int day, int month)
    {
        const CDate& d = m_calendar.m_date;
        for (int call = 0; call < 20000; ++call) {
            if (d.mi_day == day && d.mi_month == month && m_calendar.mi_dayStep == DAYSTEP_START)
                break;
            m_calendar.mb_holiday = 1;
            officecareer::ContinueDay(m_calendar);
        }
        m_calendar.mb_holiday = 0;
        ASSERT_TRUE(d.mi_day == day && d.mi_month == month) << FormatDate(d);
        Game().SwitchScreen(MAIN_SCREEN);
    }

    // The shell's Continue, as the player presses it, until a box is up
    // (the day's matches are the computer's: the club is left to him).
    void ContinueToABox()
    {
        if (CTeam* club = FindTeam(m_calendar.mi_userTeamId))
            club->mb_humanManaged = 0;
        for (int press = 0; press < 60 && !MessageBoxVisible(); ++press) {
            for (CUserCoach& user : g_UserCoaches)
                for (CNewsItem& item : user.mv_inbox)
                    if (item.AwaitsReply())
                        item.mb_handled = 1;
            ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_continue.get(), "the shell's Continue"));
            Tick();
        }
    }

    void Screenshot(const char* name)
    {
        Game().Render();
        const fs::path folder = KB_SCREENSHOT_DIR;
        fs::create_directories(folder);
        const std::string path = (folder / name).string() + ".png";
        EXPECT_TRUE(kb_png::SavePng(m_headless->System().Canvas(), path)) << path;
        std::printf("screenshot: %s\n", path.c_str());
    }

    static std::string FileText(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SavedGameNoticesTest, AFailedAutosaveIsToldOnceUntilOneIsWrittenAgain)
{
    AddScreenRegistrar(RegisterOfficeScreens);
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    // The Game Options' autosave ticked; the last autosave is on the disk.
    m_calendar.mb_autosave = 1;
    const std::string lastAutosave = "the autosave of September";
    std::ofstream(Saves() / "Autosave.scc", std::ios::binary) << lastAutosave;
    FillTheDisk();

    // The end of the 14th autosaves the morning of the 15th.
    ASSERT_NO_FATAL_FAILURE(HolidayTo(14, 10));
    ASSERT_NO_FATAL_FAILURE(ContinueToABox());
    ASSERT_TRUE(MessageBoxVisible()) << "no box by " << FormatDate(m_calendar.m_date) << ProblemLines();
    EXPECT_EQ(m_calendar.m_date.mi_day, 15) << "the box comes with the day the autosave failed";
    const std::string text = g_messageBoxText;
    const std::string lead =
        "The autosave failed, the game was not saved: cannot save " + (Saves() / "Autosave.scc").string() + ": ";
    EXPECT_TRUE(text.starts_with(lead)) << text;
    EXPECT_NE(text.find("No space left on device"), std::string::npos) << text;
    EXPECT_EQ(g_messageBoxKind, MESSAGE_OK);
    Screenshot("autosave_failed");
    EXPECT_EQ(FileText(Saves() / "Autosave.scc"), lastAutosave);
    ASSERT_EQ(CareerProblems().size(), 1u) << ProblemLines();
    ASSERT_NO_FATAL_FAILURE(ClickChild(g_messageBox.m_window, g_messageBox.m_ok, "the box's OK"));
    Tick();
    EXPECT_FALSE(MessageBoxVisible());

    // The next month's autosave fails too: the player knows already.
    FillTheDisk();
    ASSERT_NO_FATAL_FAILURE(HolidayTo(16, 11));
    Tick();
    EXPECT_FALSE(MessageBoxVisible()) << g_messageBoxText;
    EXPECT_EQ(CareerProblems().size(), 2u) << ProblemLines();
    EXPECT_EQ(FileText(Saves() / "Autosave.scc"), lastAutosave);

    // Room again: the autosave is written, and a later failure is told anew.
    fs::remove(Saves() / "Autosave.scc.tmp");
    ASSERT_NO_FATAL_FAILURE(HolidayTo(16, 12));
    Tick();
    EXPECT_FALSE(MessageBoxVisible()) << g_messageBoxText;
    EXPECT_NE(FileText(Saves() / "Autosave.scc"), lastAutosave);
    FillTheDisk();
    ASSERT_NO_FATAL_FAILURE(HolidayTo(16, 1));
    Tick();
    EXPECT_TRUE(MessageBoxVisible()) << "the failure after a good autosave was not told";
}

// The change of season cannot write the player histories: the player is
// told that the season's lines are lost, where he plays.
TEST_F(SavedGameNoticesTest, AFailedHistoryUpdateIsToldAtTheChangeOfSeason)
{
    AddScreenRegistrar(RegisterOfficeScreens);
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    const int32_t season = m_calendar.m_date.mi_seasonId;
    ASSERT_NO_FATAL_FAILURE(HolidayTo(30, 3));
    ASSERT_EQ(m_calendar.m_date.mi_seasonId, season);
    const fs::path data = Saves() / PLAYER_HISTORY_DATA_FILE;
    const std::string before = FileText(data);
    fs::create_symlink("/dev/full", data.string() + ".tmp");

    ASSERT_NO_FATAL_FAILURE(ContinueToABox());
    ASSERT_TRUE(MessageBoxVisible()) << "no box by " << FormatDate(m_calendar.m_date);
    EXPECT_EQ(m_calendar.m_date.mi_seasonId, season + 1);
    EXPECT_EQ(std::string(g_messageBoxText), "The player histories in \"" + Saves().string() +
                                                 "\" could not be updated: the past season's lines are lost. "
                                                 "Check that the disk has room for the saved games.");
    Screenshot("history_update_failed");
    EXPECT_EQ(FileText(data), before);
    ASSERT_NO_FATAL_FAILURE(ClickChild(g_messageBox.m_window, g_messageBox.m_ok, "the box's OK"));
    Tick();
    EXPECT_FALSE(MessageBoxVisible());
}

bool HasTwentyOver(const CTour& tour)
{
    return std::any_of(tour.mv_actions.begin(), tour.mv_actions.end(),
                       [](const CTourAction& a) { return a.mi_type == TOURACTION_TWENTY_OVER; });
}

// A career saved by an earlier version, loaded from the main menu: the box
// that says what changed comes up on the home page.
TEST_F(SavedGameNoticesTest, AnOlderCareerLoadedSaysWhatChangedOnTheHomePage)
{
    AddScreenRegistrar(RegisterOfficeScreens);
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    // The career as the earlier version made it: no twenty-over matches.
    for (CTour& tour : g_Tours)
        std::erase_if(tour.mv_actions, [](const CTourAction& a) { return a.mi_type == TOURACTION_TWENTY_OVER; });
    for (CFixture& f : g_Fixtures)
        if (f.mi_competitionId == COMPID_INT_T20)
            f.mi_competitionId = COMPID_ODI_RANKING;
    const int32_t season = m_calendar.m_date.mi_seasonId;
    std::string saveName;
    ASSERT_NO_FATAL_FAILURE(saveName = ExitAndSave());

    EndRun();
    ResetProcessState();
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(Click(g_menuWidgets.m_loadGame, "Load Game"));
    ASSERT_NO_FATAL_FAILURE(
        ClickChild(g_menuWidgets.m_loadWindow, g_menuWidgets.m_windowLoad, "the window's Load Game"));
    Tick();
    ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    ASSERT_TRUE(MessageBoxVisible());
    EXPECT_EQ(std::string(g_messageBoxText),
              "Saved by an earlier version: the clubs get this version's larger handout for the months past, and "
              "budgets that follow their balances. Twenty-over internationals come from next season.");
    Screenshot("older_career_loaded");
    ASSERT_NO_FATAL_FAILURE(ClickChild(g_messageBox.m_window, g_messageBox.m_ok, "the box's OK"));
    Tick();
    EXPECT_FALSE(MessageBoxVisible());
    for (const CTour& tour : g_Tours) {
        if (tour.mi_seasonId <= season) {
            EXPECT_FALSE(HasTwentyOver(tour)) << "tour " << tour.mi_id;
        }
    }
    EXPECT_TRUE(std::any_of(g_Tours.begin(), g_Tours.end(), HasTwentyOver));
}

} // namespace

} // namespace savedgamenoticestest
