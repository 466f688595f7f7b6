#pragma once
// The whole-program runs played as a user would: the front-end run kit with
// the program's own screen libraries, a home folder of the run's own (the
// documents folder is found from HOME), a log line for every step, the
// pictures of the main moments and the contract reminder answered on the
// home page.
#include "career/CareerProblems.h"
#include "career/News.h"
#include "screens/GameScreens.h"
#include "screens/competitions/CompetitionScreens.h"
#include "screens/matchday/MatchDayScreens.h"
#include "screens/network/NetworkScreens.h"
#include "screens/office/HomePage.h"
#include "screens/office/OfficeScreens.h"
#include "screens/squad/SquadScreens.h"
#include "shell/frontend/LoadingScreen.h"
#include "shell/frontend/Settings.h"

#include "tests/common/FrontEndRunKit.h"
#include "tests/common/ScreenshotPng.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

namespace runasuser {

namespace fs = std::filesystem;

// The CPU time the process has used, in milliseconds.
inline double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

// Shown and taking clicks.
inline bool Usable(const CWidget* w) { return w && w->mb_visible == 1 && w->mb_disabled == 0; }

class CRunAsUserKit : public frontendrun::CFrontEndRunKit {
protected:
    void SetUp() override
    {
        CFrontEndRunKit::SetUp();
        // The program's own screen libraries, as its entry adds them.
        AddGameScreenRegistrars();
        // The documents folder is found from HOME, as for a user.
        if (const char* home = std::getenv("HOME"))
            ms_savedHome = home;
        if (const char* config = std::getenv("XDG_CONFIG_HOME"))
            ms_savedConfig = config;
        m_home = m_docs / "home";
        fs::create_directories(m_home);
        setenv("HOME", m_home.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        // A documents folder named by the environment would come before HOME.
        if (const char* documents = std::getenv("XDG_DOCUMENTS_DIR"))
            ms_savedDocuments = documents;
        unsetenv("XDG_DOCUMENTS_DIR");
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
        if (!ms_savedDocuments.empty())
            setenv("XDG_DOCUMENTS_DIR", ms_savedDocuments.c_str(), 1);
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

    // The program's start words after its name (StartScreenFromWords), the
    // loading screen ticked through: the ticks it took, -1 when it never
    // left the loading screen.
    int LoadToStartWord(const char* startWord)
    {
        std::string program = "kestrelbay";
        std::string word = startWord;
        char* argv[] = {program.data(), word.data()};
        g_loadingTargetScreen = StartScreenFromWords(2, argv);
        int ticks = 0;
        while (Game().mi_currentScreen == LOADING_SCREEN && ticks < 100) {
            Tick();
            ++ticks;
        }
        return Game().mi_currentScreen == LOADING_SCREEN ? -1 : ticks;
    }

    std::string Today() const { return FormatDate(g_pCalendar->m_date); }

    // An item awaiting a reply: the contract reminder is answered on the
    // home page as a user would (its picture taken first when a name is
    // given), a job offered elsewhere declined; anything else ends the run,
    // named.
    bool AnswerWhatWaits(const char* shot = nullptr)
    {
        const CNewsItem* item = ItemAwaitingReply();
        if (!item)
            return true;
        const std::string headline = item->ms_headline;
        // A job offered elsewhere is declined: the run stays with its club.
        if (item->mi_newsType == NEWS_COACH_JOB_OFFER || item->mi_newsType == NEWS_COACH_NATIONAL_JOB_OFFER) {
            if (!Step("the home page offers a reply declining \"" + headline + "\"", Usable(g_homeNegativeButton)))
                return false;
            Click(g_homeNegativeButton, "Negative");
            return Step("declined \"" + headline + "\"", ItemAwaitingReply() == nullptr && !HasFatalFailure());
        }
        if (item->mi_newsType != NEWS_TRANSFER_CONTRACTS_ENDING)
            return Step("item awaiting a reply", false,
                        "type " + std::to_string(item->mi_newsType) + " \"" + headline + "\"");
        if (!Step("the home page offers \"Ask assistant to handle\" for \"" + headline + "\"",
                  Usable(g_homePositiveButton)
                      && std::string(g_homePositiveButton->ms_caption) == "Ask assistant to handle"))
            return false;
        if (shot)
            Screenshot(shot);
        Click(g_homePositiveButton, "Positive");
        return Step("answered \"" + headline + "\"", ItemAwaitingReply() == nullptr && !HasFatalFailure());
    }

    std::string ms_savedHome, ms_savedConfig, ms_savedDocuments;
    fs::path m_home;
    fs::path m_shots;
};

} // namespace runasuser
