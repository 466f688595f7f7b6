// The front end played through as a player would, in one process: the
// loading screen over the generated game folder, the main menu, a new career
// with typed names, a few days of Continue, the exit pages with "Exit and
// save", and then a second run that loads that save from the menu and plays
// on. Only mouse and keyboard events reach the game; the test reads the
// world and the screens to check each step.
#include "tests/common/FrontEndRunKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace frontendflowtest {

namespace {

using namespace frontendrun;
namespace fs = std::filesystem;

constexpr const char* FIRST_NAME = "Robin";
constexpr const char* SURNAME = "Ashcombe";

using FrontEndFlowTest = CFrontEndRunKit;

TEST_F(FrontEndFlowTest, NewCareerPlaysSavesOnExitAndLoadsInTheNextRun)
{
    // ---- First run: loading, menu, new career.
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NE(g_menuWidgets.m_loadGame, nullptr);
    EXPECT_EQ(g_menuWidgets.m_loadGame->mb_disabled, 1) << "no saves yet";
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, FIRST_NAME, SURNAME));

    const int32_t club = g_setupTeamList.front();
    ASSERT_EQ(g_UserCoaches.size(), 1u);
    const CStaff& coach = g_UserCoaches.front().m_coach;
    EXPECT_EQ(Field(coach.ms_firstName, sizeof coach.ms_firstName), FIRST_NAME);
    EXPECT_EQ(Field(coach.ms_surname, sizeof coach.ms_surname), SURNAME);
    EXPECT_EQ(coach.mi_teamId, club);
    EXPECT_EQ(m_calendar.mi_userTeamId, club);
    const CTeam* team = FindTeam(club);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->mi_coachId, coach.mi_id);
    const std::string clubName = Field(team->ms_name, sizeof team->ms_name);
    EXPECT_TRUE(CareerProblems().empty()) << ProblemLines();

    // ---- Continue lets the days pass: three of them, unless a question
    // awaiting the user's reply holds the day first. He answers it on the
    // home page; the test never answers for him.
    CCareerMoment last = CCareerMoment::Now();
    int days = 0;
    int presses = 0;
    std::string heldBy;
    while (days < 3 && presses < 20) {
        ASSERT_NO_FATAL_FAILURE(PressContinue());
        ++presses;
        const CCareerMoment now = CCareerMoment::Now();
        if (!now.SameDay(last)) {
            ++days;
        } else if (const CNewsItem* item = ItemAwaitingReply()) {
            heldBy = item->ms_headline;
            break;
        }
        last = now;
    }
    EXPECT_GE(days, 1) << "after " << presses << " presses, on " << FormatDate(m_calendar.m_date);
    if (days < 3) {
        ASSERT_FALSE(heldBy.empty()) << "the days stopped after " << presses << " presses on "
                                     << FormatDate(m_calendar.m_date) << " with nothing awaiting a reply";
        std::printf("The day is held on %s by the item awaiting a reply \"%s\"\n", FormatDate(m_calendar.m_date),
                    heldBy.c_str());
    }
    const CNewsItem* waiting = ItemAwaitingReply();
    const int32_t waitingId = waiting ? waiting->mi_id : -1;
    const std::string waitingBody = waiting ? waiting->ms_body : std::string();

    // ---- Exit and save; the next run loads the career.
    const CCareerMoment saved = CCareerMoment::Now();
    std::string saveName;
    ASSERT_NO_FATAL_FAILURE(saveName = ExitAndSave());
    ASSERT_NO_FATAL_FAILURE(LoadInNextRun(saveName, SaveRow(saved, clubName.c_str())));
    const CCareerMoment loaded = CCareerMoment::Now();
    EXPECT_TRUE(loaded.SameDay(saved)) << FormatDate(m_calendar.m_date);
    EXPECT_EQ(loaded.mi_hours, saved.mi_hours);
    EXPECT_EQ(loaded.mi_minutes, saved.mi_minutes);
    EXPECT_EQ(loaded.mi_teamId, saved.mi_teamId);
    EXPECT_EQ(loaded.mi_coachId, saved.mi_coachId);
    EXPECT_EQ(loaded.ms_coachName, saved.ms_coachName);
    EXPECT_EQ(loaded.mi_coaches, 1u);
    ASSERT_NE(FindTeam(club), nullptr);
    EXPECT_EQ(FindTeam(club)->mi_coachId, saved.mi_coachId);

    // Continue goes on where the saved career stood: the question that held
    // the day comes back to the home page, or else the next day comes.
    if (waiting) {
        ASSERT_NO_FATAL_FAILURE(PressContinue());
        EXPECT_TRUE(CCareerMoment::Now().SameDay(saved));
        EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
        EXPECT_EQ(g_shownNewsItemId, waitingId);
        EXPECT_EQ(g_newsPanelText, waitingBody);
    } else {
        for (int press = 0; press < 20 && CCareerMoment::Now().SameDay(saved); ++press)
            ASSERT_NO_FATAL_FAILURE(PressContinue());
        EXPECT_FALSE(CCareerMoment::Now().SameDay(saved)) << "the loaded career does not move on";
    }
    EXPECT_TRUE(CareerProblems().empty()) << ProblemLines();
}

TEST_F(FrontEndFlowTest, ACareerSavedOnItsFirstDayGoesOnInTheNextRun)
{
    // The player changes his mind once on the setup screen, then takes the
    // second club without typing names.
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(Click(g_menuWidgets.m_newGame, "New Game"));
    ASSERT_NO_FATAL_FAILURE(Click(g_setupBackButton, "Back"));
    ASSERT_EQ(Game().mi_currentScreen, MENU_SCREEN);
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(1, "", ""));
    const int32_t club = m_calendar.mi_userTeamId;
    ASSERT_EQ(club, g_setupTeamList.at(1));
    EXPECT_TRUE(CareerProblems().empty()) << ProblemLines();
    const CCareerMoment saved = CCareerMoment::Now();
    EXPECT_EQ(saved.ms_coachName, "Mr Player 1");

    std::string saveName;
    ASSERT_NO_FATAL_FAILURE(saveName = ExitAndSave());
    // The career's history files last only as long as the run.
    EndRun();
    EXPECT_FALSE(fs::exists(fs::path(g_savesFolder) / "playerhistories_data.hist"));
    EXPECT_FALSE(fs::exists(fs::path(g_savesFolder) / "playerhistories_index.hist"));
    const CTeam* team = FindTeam(club);
    ASSERT_NE(team, nullptr);
    const std::string clubName = Field(team->ms_name, sizeof team->ms_name);
    ASSERT_NO_FATAL_FAILURE(LoadInNextRun(saveName, SaveRow(saved, clubName.c_str())));
    EXPECT_TRUE(CCareerMoment::Now().SameDay(saved));
    EXPECT_EQ(CCareerMoment::Now().ms_coachName, "Mr Player 1");
    // The loaded game brings them back.
    EXPECT_TRUE(fs::exists(fs::path(g_savesFolder) / "playerhistories_data.hist"));
    EXPECT_TRUE(fs::exists(fs::path(g_savesFolder) / "playerhistories_index.hist"));

    // Continue moves the loaded career on to its next day.
    for (int press = 0; press < 20 && CCareerMoment::Now().SameDay(saved); ++press)
        ASSERT_NO_FATAL_FAILURE(PressContinue());
    EXPECT_FALSE(CCareerMoment::Now().SameDay(saved)) << "the loaded career does not move on";

    // Closing the window saves the career over the same file and asks;
    // Yes ends the loop.
    fs::remove(fs::path(g_savesFolder) / saveName);
    InjectWindowEvent(SDL_WINDOWEVENT_CLOSE);
    Tick();
    EXPECT_TRUE(fs::is_regular_file(fs::path(g_savesFolder) / saveName));
    ASSERT_TRUE(MessageBoxVisible());
    EXPECT_STREQ(g_messageBoxText, EXIT_QUESTION_TEXT);
    ASSERT_NO_FATAL_FAILURE(ClickChild(g_messageBox.m_window, g_messageBox.m_yes, "Yes"));
    Tick();
    EXPECT_EQ(Game().mb_running, 0);
    EXPECT_TRUE(CareerProblems().empty()) << ProblemLines();
}

} // namespace

} // namespace frontendflowtest
