// The international series played as a user would, headless, from the
// program's start: the start word "custom", Create Series; Australia at
// home and human, England touring; a T20, an ODI and a Test, the T20's
// venue changed; Play, Play: the national page's selection with its
// "Auto Selection", Continue, the toss, the T20 on AUTO: Fast to its end and
// back on the schedule with its status sentence; Save Series. A second
// start of the program: "custom", Create Series, Load Series and the saved
// row, the schedule as saved; the ODI played the same way; Output to HTML,
// the page read back with its two match tables. Each step's CPU time is
// printed.
#include "career/Series.h"
#include "career/SeriesFiles.h"
#include "screens/competitions/CustomGameScreens.h"
#include "screens/competitions/SeriesScreen.h"
#include "screens/squad/CountryScreen.h"
#include "shell/frontend/LoadingScreen.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/TitleBar.h"
#include "shell/gui/Window.h"
#include "tests/common/DrawLogQueries.h"
#include "world/SeriesState.h"

#include "tests/run/MatchDayRunKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace seriesruntest {

namespace {

using namespace matchdayrun;

// A bound on the ticks of one match on AUTO: Fast.
constexpr int MAX_MATCH_STEPS = 60000;

class SeriesRun : public CMatchDayRunKit {
protected:
    SeriesRun() { ms_docsPrefix = "kb_series_run_"; }

    // A step's CPU time, printed.
    void Figure(const std::string& what, double start)
    {
        std::printf("figure: %s: %.1f ms CPU\n", what.c_str(), CpuMs() - start);
        std::fflush(stdout);
    }

    // The program started with the start word "custom", then Create Series.
    void StartToSeriesScreen()
    {
        const double start = CpuMs();
        // A new process: the series mode as the program starts it.
        ResetSeries();
        g_seriesView = SERIESVIEW_SETUP;
        ASSERT_NO_FATAL_FAILURE(Start());
        const int ticks = LoadToStartWord("custom");
        ASSERT_TRUE(Step("\"custom\" opens the custom game menu after " + std::to_string(ticks) + " ticks",
                         Game().mi_currentScreen == CUSTOM_GAME_SCREEN));
        Tick();
        ASSERT_NO_FATAL_FAILURE(Click(g_customGameSeries, "Create Series"));
        ASSERT_TRUE(Step("Create Series opens the series screen in the series mode",
                         Game().mi_currentScreen == INTERNATIONAL_SERIES_SCREEN
                             && g_pCalendar->mi_mode == GAMEMODE_SERIES && g_seriesView == SERIESVIEW_SETUP));
        Figure("the start to the series screen", start);
    }

    // A row of the load window's list chosen as a user chooses it: a click
    // on the list opens it, a press on the row picks it and the release
    // chooses it. The listing chose the first row already, so each click is
    // checked by what it does to the list.
    void ChooseLoadRow(int row)
    {
        const CWindow* window = g_seriesLoadWindow;
        CDropDown* list = g_seriesLoadList;
        ASSERT_NO_FATAL_FAILURE(ClickChild(window, list, "the saved series list"));
        ASSERT_TRUE(Step("the list opens", list->mi_ddState == DROPDOWN_OPEN));
        const int x = window->mi_x + list->mi_x + list->mi_width / 2;
        const int y = window->mi_y + window->mi_titleHeight + list->mi_y + list->mi_closedHeight + ROW_HEIGHT * row
                      + ROW_HEIGHT / 2;
        Mouse(x, y, true);
        ASSERT_TRUE(Step("the press picks row " + std::to_string(row),
                         list->mi_ddState == DROPDOWN_PICKED && list->mi_selected == row));
        Mouse(x, y, false);
        ASSERT_TRUE(Step("the release chooses it and the list closes",
                         list->mi_ddState == DROPDOWN_CLOSED && g_seriesLoadChoice == list->mv_rows[row].mi_id));
    }

    // Play from the schedule: the human side's selection page, its
    // "Auto Selection", Continue, the toss and the match on AUTO: Fast to its
    // end, back on the schedule.
    void PlayHumanMatch(size_t entry, const char* tossShot)
    {
        double start = CpuMs();
        ASSERT_NO_FATAL_FAILURE(Click(g_seriesPlayButton, "Play"));
        ASSERT_TRUE(Step("Play opens Australia's selection page",
                         Game().mi_currentScreen == COUNTRY_SCREEN && g_countryPageId == 1
                             && g_countryPageCode == COUNTRY_PAGE_SELECTION));
        ASSERT_NO_FATAL_FAILURE(Click(g_countryAutoSelectButton, "Auto Selection"));
        ASSERT_TRUE(Step("the eleven is picked", IsSeriesSquadReady()));
        ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_continue.get(), "Continue"));
        ASSERT_TRUE(Step("Continue starts the match at its toss",
                         Game().mi_currentScreen == TOSS_SCREEN && g_LiveMatches.size() == 1
                             && g_seriesSchedule[entry].mi_state == SERIESMATCHSTATE_STARTED));
        Figure("Play to the toss", start);
        CMatch& m = *g_LiveMatches.front();
        ASSERT_NO_FATAL_FAILURE(TossAndPlay(m, tossShot));

        start = CpuMs();
        // No replays: the highlights switched off before play.
        ASSERT_NO_FATAL_FAILURE(Click(g_highlightsOptionsButton, "Highlights Options"));
        ASSERT_NO_FATAL_FAILURE(ClickIn(g_highlightsOptionsWindow, g_highlightsNoneButton, "Select None"));
        ASSERT_NO_FATAL_FAILURE(ClickIn(g_highlightsOptionsWindow, g_highlightsDoneButton, "Done"));
        for (int k = 0; k < 9 && g_bowlMode != BOWLMODE_AUTO_FAST; ++k)
            KeyPress(g_bowlMode < BOWLMODE_AUTO_FAST ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT);
        ASSERT_TRUE(Step("AUTO: Fast", g_bowlMode == BOWLMODE_AUTO_FAST));
        int steps = 0;
        for (; steps < MAX_MATCH_STEPS && Game().mi_currentScreen == MATCH_SCREEN; ++steps) {
            if (Usable(g_highlightsWindow)) {
                KeyPress(SDL_SCANCODE_SPACE);
                continue;
            }
            if (AnswerMatchScreen(m))
                continue;
            ASSERT_FALSE(HasFatalFailure());
            if (m.mi_status == MATCHSTATUS_FINISHED && Usable(g_continueButton)) {
                ASSERT_NO_FATAL_FAILURE(Click(g_continueButton, "the match screen's Continue"));
                continue;
            }
            if (m.mi_status != MATCHSTATUS_FINISHED && g_playState != PLAY_RUNNING) {
                KeyPress(SDL_SCANCODE_N);
                continue;
            }
            Tick();
        }
        std::printf("the match: %d balls in %d steps, %d popups\n", m.mi_ballsInMatch, steps, mi_popups);
        Figure("the match on AUTO: Fast", start);
        const std::string status = g_seriesStatusText;
        const std::vector<CWidgetDrawCall> log = frametest::RecordFrame(Game());
        ASSERT_TRUE(Step("the match booked, back on the schedule with \"" + status + "\"",
                         Game().mi_currentScreen == INTERNATIONAL_SERIES_SCREEN && g_seriesView == SERIESVIEW_SCHEDULE
                             && g_seriesSchedule[entry].mi_state == SERIESMATCHSTATE_FINISHED
                             && g_FinishedMatches.size() == entry + 1 && g_LiveMatches.empty() && !status.empty()
                             && drawlog::TextStringAt(log, 512, 740) == status));
    }
};

TEST_F(SeriesRun, ASeriesSetUpPlayedSavedLoadedAndWrittenAsAUserWould)
{
    ASSERT_NO_FATAL_FAILURE(StartToSeriesScreen());
    double start = CpuMs();

    // ---- The setup: Australia at home and human, England touring.
    ASSERT_TRUE(Step(std::string("the preset sides: ") + g_seriesHomeChoice->ms_caption + " (human) v "
                         + g_seriesAwayChoice->ms_caption,
                     std::string(g_seriesHomeChoice->ms_caption) == "Australia"
                         && std::string(g_seriesAwayChoice->ms_caption) == "England"
                         && g_seriesHomeHumanBox->mb_checked == 1 && g_seriesAwayHumanBox->mb_checked == 0));
    for (CTickBox* kind : {g_seriesT20Box, g_seriesOdiBox, g_seriesTestBox}) {
        ASSERT_NO_FATAL_FAILURE(Click(kind, "a kind"));
        ASSERT_NO_FATAL_FAILURE(Click(g_seriesAddButton, "Add Match"));
    }
    ASSERT_TRUE(Step("a T20, an ODI and a Test",
                     g_seriesSchedule.size() == 3 && g_seriesSchedule[0].mi_kind == SERIESMATCH_T20
                         && g_seriesSchedule[1].mi_kind == SERIESMATCH_ODI
                         && g_seriesSchedule[2].mi_kind == SERIESMATCH_TEST));
    ASSERT_GE(g_seriesVenues.size(), 2u);
    ASSERT_TRUE(frametest::ChooseRow(*m_headless, *g_seriesVenueChoices[0], 1));
    ASSERT_TRUE(Step(std::string("the T20 moved to ") + g_seriesVenueChoices[0]->ms_caption,
                     g_seriesSchedule[0].mi_venue == g_seriesVenues[1]));
    Tick();
    ASSERT_NO_FATAL_FAILURE(Click(g_seriesPlayButton, "Play"));
    ASSERT_TRUE(Step("the first Play starts the series on its schedule",
                     g_seriesStarted == 1 && g_seriesView == SERIESVIEW_SCHEDULE));
    Figure("the setup", start);

    // ---- The T20.
    ASSERT_NO_FATAL_FAILURE(PlayHumanMatch(0, "series_run_toss"));
    Screenshot("series_run_schedule");

    // ---- Save Series.
    start = CpuMs();
    const std::string name = SeriesFileName();
    ASSERT_NO_FATAL_FAILURE(Click(g_seriesSaveButton, "Save Series"));
    ASSERT_TRUE(Step("saved as " + name, fs::is_regular_file(fs::path(g_savesFolder) / name)
                                             && g_seriesNoticeWindow->mb_visible == 1
                                             && std::string(g_seriesNoticeWindow->ms_caption) == "Series Saved"));
    ASSERT_NO_FATAL_FAILURE(ClickChild(g_seriesNoticeWindow, g_seriesNoticeOk, "OK"));
    Figure("Save Series", start);
    const int32_t t20Venue = g_seriesSchedule[0].mi_venue;
    const std::string status = g_seriesStatusText;

    // ---- A second start: the series loaded.
    EndRun();
    ResetProcessState();
    ASSERT_NO_FATAL_FAILURE(StartToSeriesScreen());
    start = CpuMs();
    ASSERT_NO_FATAL_FAILURE(Click(g_seriesLoadButton, "Load Series"));
    ASSERT_TRUE(Step("the load window lists \"Australia vs England (" + name + ")\"",
                     g_seriesLoadWindow->mb_visible == 1 && g_seriesLoadList->RowCount() == 1
                         && std::string(g_seriesLoadList->mv_rows[0].ms_text)
                                == "Australia vs England (" + name + ")"));
    ASSERT_NO_FATAL_FAILURE(ChooseLoadRow(0));
    ASSERT_NO_FATAL_FAILURE(ClickChild(g_seriesLoadWindow, g_seriesLoadWindowLoad, "the window's Load Series"));
    ASSERT_TRUE(Step("the series as saved, on its schedule",
                     !MessageBoxVisible() && g_seriesLoadWindow->mb_visible == 0 && g_seriesView == SERIESVIEW_SCHEDULE
                         && g_seriesSchedule.size() == 3 && g_FinishedMatches.size() == 1
                         && g_seriesSchedule[0].mi_state == SERIESMATCHSTATE_FINISHED
                         && g_seriesSchedule[1].mi_state == SERIESMATCHSTATE_NOTPLAYED
                         && g_seriesSchedule[0].mi_venue == t20Venue && std::string(g_seriesStatusText) == status
                         && std::string(g_seriesTitleBar->ms_caption) == "Schedule - England in Australia",
                     MessageBoxVisible() ? g_messageBoxText : ""));
    Figure("Load Series", start);

    // ---- The ODI.
    ASSERT_NO_FATAL_FAILURE(PlayHumanMatch(1, nullptr));

    // ---- Output to HTML: the page with its two match tables.
    start = CpuMs();
    ASSERT_NO_FATAL_FAILURE(Click(g_seriesHtmlButton, "Output to HTML"));
    Figure("Output to HTML", start);
    fs::path page;
    for (const auto& entry : fs::directory_iterator(fs::path(g_outputFolder)))
        if (entry.path().extension() == ".html")
            page = entry.path();
    ASSERT_TRUE(Step("the page " + page.filename().string() + " written, its notice shown",
                     !page.empty() && g_seriesNoticeWindow->mb_visible == 1
                         && std::string(g_seriesNoticeWindow->ms_caption) == "HTML Output"));
    std::ifstream in(page);
    std::stringstream text;
    text << in.rdbuf();
    const std::string html = text.str();
    int tables = 0;
    for (size_t at = html.find("width=798>\n<TR><TH>"); at != std::string::npos;
         at = html.find("width=798>\n<TR><TH>", at + 1))
        ++tables;
    Step("the page holds two match tables, the T20's and the ODI's",
         tables == 2 && html.find("1st T20 Match, ") != std::string::npos && html.find("2nd ODI, ") != std::string::npos
             && html.find("</body>") != std::string::npos);
    Screenshot("series_run_html_notice");
    EXPECT_TRUE(CareerProblems().empty()) << (CareerProblems().empty() ? "" : CareerProblems().front());
}

} // namespace

} // namespace seriesruntest
