// What the player is told of his saved games in a box on the game's own
// screens: what the game writes by itself and cannot write (a full disk),
// the autosave on the 15th once (his last autosave staying as it was) until
// one is written again and the change of season's update of the player
// histories each time; and, loading from the main menu a career saved by an
// earlier version, what changed (it plays this version's tours from its
// next season). Each box shows its whole text above its button, however
// deep the saves folder. An ended career loaded from the main menu opens
// on its ending.
#include "career/CareerProblems.h"
#include "career/SaveGame.h"
#include "career/SaveSeam.h"
#include "career/SeasonChange.h"
#include "screens/office/AutoSimScreen.h"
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
#include "tests/common/MessageBoxCheck.h"
#include "tests/common/OlderCareer.h"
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

    // The saves folder moved into `depth` folders of `length` letters below
    // `base`, the player histories with it.
    void MoveSavesFolder(const fs::path& base, int depth, size_t length)
    {
        fs::path folder = base;
        for (int i = 0; i < depth; ++i)
            folder /= std::string(length, static_cast<char>('a' + i));
        fs::create_directories(folder);
        for (const char* file : {PLAYER_HISTORY_DATA_FILE, PLAYER_HISTORY_INDEX_FILE})
            if (fs::exists(Saves() / file) && !fs::exists(folder / file))
                fs::copy_file(Saves() / file, folder / file);
        std::snprintf(g_savesFolder, sizeof g_savesFolder, "%s", folder.string().c_str());
        SetSavesFolder(folder.string());
    }

    // The program ended and started again, the save loaded from the menu
    // (the only one in the saves folder, so the one the window offers).
    void LoadTheSaveInANewRun()
    {
        EndRun();
        ResetProcessState();
        ASSERT_NO_FATAL_FAILURE(StartRun());
        ASSERT_NO_FATAL_FAILURE(LoadToMenu());
        ASSERT_NO_FATAL_FAILURE(Click(g_menuWidgets.m_loadGame, "Load Game"));
        ASSERT_NO_FATAL_FAILURE(
            ClickChild(g_menuWidgets.m_loadWindow, g_menuWidgets.m_windowLoad, "the window's Load Game"));
        Tick();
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
// told that the season's lines are lost, where he plays, each time, the
// folder named when the box holds it with the rest.
TEST_F(SavedGameNoticesTest, AFailedHistoryUpdateIsToldAtTheChangeOfSeason)
{
    AddScreenRegistrar(RegisterOfficeScreens);
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    const int32_t season = m_calendar.m_date.mi_seasonId;
    const fs::path base = Saves();
    const std::string rest = " could not be updated: the past season's lines are lost. "
                             "Check that the disk has room for the saved games.";
    // The kit's saves folder, named; one too deep to be named with the
    // rest in a box (the box says where without it).
    const struct {
        int depth;
        std::string text;
        const char* screenshot;
    } cases[] = {
        {0, "The player histories in \"" + base.string() + "\"" + rest, "history_update_failed"},
        {3, "The player histories in the saves folder" + rest, "history_update_failed_deep_folder"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.depth);
        if (c.depth > 0) {
            ASSERT_NO_FATAL_FAILURE(MoveSavesFolder(base, c.depth, 60));
        }
        // The last day of the October season: the next is the April one's.
        ASSERT_NO_FATAL_FAILURE(HolidayTo(30, 3));
        const int32_t now = m_calendar.m_date.mi_seasonId;
        ASSERT_EQ(now, season + 2 * static_cast<int32_t>(i));
        const fs::path data = Saves() / PLAYER_HISTORY_DATA_FILE;
        const std::string before = FileText(data);
        fs::create_symlink("/dev/full", data.string() + ".tmp");

        ASSERT_NO_FATAL_FAILURE(ContinueToABox());
        ASSERT_TRUE(MessageBoxVisible()) << "no box by " << FormatDate(m_calendar.m_date);
        EXPECT_EQ(m_calendar.m_date.mi_seasonId, now + 1);
        EXPECT_EQ(std::string(g_messageBoxText), c.text);
        ASSERT_NO_FATAL_FAILURE(messageboxcheck::ExpectBoxShowsItsWholeText(Game()));
        Screenshot(c.screenshot);
        EXPECT_EQ(FileText(data), before);
        ASSERT_NO_FATAL_FAILURE(ClickChild(g_messageBox.m_window, g_messageBox.m_ok, "the box's OK"));
        Tick();
        EXPECT_FALSE(MessageBoxVisible());
        fs::remove(data.string() + ".tmp");
    }
}

using oldercareer::HasTwentyOver;

// A career saved by an earlier version, loaded from the main menu: the box
// that says what changed comes up on the home page.
TEST_F(SavedGameNoticesTest, AnOlderCareerLoadedSaysWhatChangedOnTheHomePage)
{
    AddScreenRegistrar(RegisterOfficeScreens);
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    // The career as the earlier version made it: no twenty-over matches.
    oldercareer::TakeOutTwentyOvers();
    const int32_t season = m_calendar.m_date.mi_seasonId;
    std::string saveName;
    ASSERT_NO_FATAL_FAILURE(saveName = ExitAndSave());

    ASSERT_NO_FATAL_FAILURE(LoadTheSaveInANewRun());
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

// Each box about a save with the longest texts it gets: the autosave that
// failed on a full disk and the player's own save refused (the load would
// not take a club of no nation), from a saves folder whose path the box
// names whole (a path wider than the box: it breaks between folders), and
// from one so deep that the folder alone would fill the box (the files are
// then named without it); and the older career loaded. Each shows its
// whole text above its button, the reason at its end.
TEST_F(SavedGameNoticesTest, EachSaveBoxShowsItsWholeReasonAboveItsButton)
{
    AddScreenRegistrar(RegisterOfficeScreens);
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    m_calendar.mb_autosave = 1;
    const fs::path base = Saves();
    const struct {
        const char* what;
        int depth;
        size_t length;
        bool namedWhole;
        int month; // of the failing autosave
        const char* screenshot;
    } cases[] = {
        {"a folder the box names whole", 1, 62 - base.string().size(), true, 11, "autosave_failed_long_folder"},
        {"a deep folder", 3, 60, false, 1, "autosave_failed_deep_folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(MoveSavesFolder(base, c.depth, c.length));
        const std::string folder = g_savesFolder;

        // An autosave written, then one on a full disk: a failure is told
        // once until an autosave is written again.
        ASSERT_NO_FATAL_FAILURE(HolidayTo(16, c.month == 1 ? 12 : c.month - 1));
        ASSERT_TRUE(fs::is_regular_file(Saves() / "Autosave.scc"));
        FillTheDisk();
        ASSERT_NO_FATAL_FAILURE(HolidayTo(14, c.month));
        ASSERT_NO_FATAL_FAILURE(ContinueToABox());
        ASSERT_TRUE(MessageBoxVisible()) << "no box by " << FormatDate(m_calendar.m_date) << ProblemLines();
        std::string text = g_messageBoxText;
        const std::string named = c.namedWhole ? folder + "/" : std::string();
        EXPECT_TRUE(text.starts_with("The autosave failed, the game was not saved: cannot save " + named +
                                     "Autosave.scc: cannot write " + named + "Autosave.scc.tmp: "))
            << text;
        EXPECT_TRUE(text.ends_with(": No space left on device")) << text;
        ASSERT_NO_FATAL_FAILURE(messageboxcheck::ExpectBoxShowsItsWholeText(Game()));
        Screenshot(c.screenshot);
        ASSERT_NO_FATAL_FAILURE(ClickChild(g_messageBox.m_window, g_messageBox.m_ok, "the box's OK"));
        Tick();
        fs::remove(Saves() / "Autosave.scc.tmp");

        // Save & Exit refused: the file would not load.
        CTeam* club = FindTeam(m_calendar.mi_userTeamId);
        ASSERT_NE(club, nullptr);
        const int32_t country = club->mi_countryId;
        club->mi_countryId = 77;
        Game().mb_running = 1;
        EXPECT_FALSE(Game().SaveAndAskExit());
        Tick();
        ASSERT_TRUE(MessageBoxVisible());
        text = g_messageBoxText;
        EXPECT_TRUE(text.starts_with("The game was not saved: cannot save " + named + "New South Wales Sentinels "))
            << text;
        EXPECT_TRUE(text.ends_with(": block 9 teams: teams[0].countryId: no nation with id 77")) << text;
        ASSERT_NO_FATAL_FAILURE(messageboxcheck::ExpectBoxShowsItsWholeText(Game()));
        if (c.namedWhole)
            Screenshot("save_refused_long_folder");
        ASSERT_NO_FATAL_FAILURE(ClickChild(g_messageBox.m_window, g_messageBox.m_ok, "the box's OK"));
        Tick();
        club->mi_countryId = country;
    }

    // The older career loaded, its box laid over the home page.
    oldercareer::TakeOutTwentyOvers();
    std::string error;
    ASSERT_TRUE(SaveGame(g_savesFolder, "Older.scc", false, error)) << error;
    ASSERT_TRUE(LoadGame(g_savesFolder, "Older.scc", false, error)) << error;
    Tick();
    ASSERT_TRUE(MessageBoxVisible());
    EXPECT_TRUE(std::string(g_messageBoxText).starts_with("Saved by an earlier version: ")) << g_messageBoxText;
    ASSERT_NO_FATAL_FAILURE(messageboxcheck::ExpectBoxShowsItsWholeText(Game()));
    ASSERT_NO_FATAL_FAILURE(ClickChild(g_messageBox.m_window, g_messageBox.m_ok, "the box's OK"));
}

// A career that is over (saved on the day after its last season's change,
// 01 Oct 2036) loaded from the main menu opens on its ending, the
// retirement page, as the career's own end does: the days stand still
// whatever the player presses, and Q ends the game.
TEST_F(SavedGameNoticesTest, AnEndedCareerLoadedOpensOnItsEnding)
{
    AddScreenRegistrar(RegisterOfficeScreens);
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    // The career at its end: the day the last season's change left it on,
    // every fixture played, no match under way.
    m_calendar.m_date = DayNumberToDate(183, LAST_CAREER_SEASON);
    m_calendar.m_date.mi_hours = 8;
    m_calendar.m_date.mi_minutes = 45;
    m_calendar.m_date.mi_seasonId = LAST_CAREER_SEASON + 1;
    m_calendar.mi_dayStep = DAYSTEP_START;
    for (CFixture& f : g_Fixtures) {
        if (f.mi_status != FIXTURE_PLAYED) {
            f.mi_status = FIXTURE_PLAYED;
            f.mi_matchId = -1;
        }
    }
    g_LiveMatches.clear();
    g_TodaysFixtures.clear();
    g_userSidesToday.clear();
    const CDate ended = m_calendar.m_date;
    std::string error;
    ASSERT_TRUE(SaveGame(g_savesFolder, "Ended 1.scc", false, error)) << error;

    ASSERT_NO_FATAL_FAILURE(LoadTheSaveInANewRun());
    EXPECT_EQ(Game().mi_currentScreen, AUTOSIM_SCREEN);
    EXPECT_EQ(g_retirementEnding, 1);
    EXPECT_FALSE(MessageBoxVisible()) << g_messageBoxText;
    Screenshot("ended_career_loaded");

    // Nothing moves the days on: the ticks, Continue, Goto Next Match.
    for (int tick = 0; tick < 30; ++tick)
        Tick();
    for (CButton* control : {g_shellControls.m_continue.get(), g_shellControls.m_gotoNextMatch.get()}) {
        EXPECT_EQ(control->mb_disabled, 1) << control->ms_caption;
        ClickAt(control->mi_x + control->mi_width / 2, control->mi_y + control->mi_height / 2);
        Tick();
    }
    // Nor a day advance asked for all the same: it shows the ending.
    m_calendar.AdvanceDay();
    Tick();
    EXPECT_EQ(Game().mi_currentScreen, AUTOSIM_SCREEN);
    EXPECT_EQ(CalendarDayKey(m_calendar.m_date), CalendarDayKey(ended)) << FormatDate(m_calendar.m_date);
    EXPECT_EQ(m_calendar.m_date.mi_seasonId, LAST_CAREER_SEASON + 1);
    EXPECT_TRUE(CareerProblems().empty()) << ProblemLines();

    Key(SDL_SCANCODE_Q, true);
    Tick();
    EXPECT_EQ(Game().mb_running, 0);
    g_retirementEnding = 0;
}

} // namespace

} // namespace savedgamenoticestest
