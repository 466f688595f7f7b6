// The holidays of a career tried as a new user would, headless, through the
// real screens: a new career for "Ann Lee" at the first club; "Goto Next
// Match" on the home page runs the days on the holiday screen to the club's
// first match day, whose fixtures then show as on any day; the career is
// brought to the end of March by the day advance alone (the club's matches
// played by the computer); Continue from the home page runs into the change
// of season and the April holiday, which hands back to the home page on the
// first numbered day of the next October season; Continue moves on from
// there; and "Goto Next Match" with the day's road brings the club's first
// match of that season, which is played to its close of play and on to the
// next home page. Every step prints its result and its CPU time.
#include "career/CareerProblems.h"
#include "screens/office/AutoSimScreen.h"
#include "screens/office/HomePage.h"

#include "tests/run/MatchDayRunKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace holidayruntest {

namespace {

using namespace matchdayrun;

constexpr int32_t CLUB_ID = 1101;
// Ticks one holiday may take (a whole April season takes about 300).
constexpr int MAX_HOLIDAY_TICKS = 3000;
// Calls of the day advance that bring a career from October to March.
constexpr int MAX_BRING_CALLS = 2000;

class HolidayRun : public CMatchDayRunKit {
protected:
    HolidayRun() { ms_docsPrefix = "kb_holiday_run_"; }

    void Figure(const std::string& what, double startMs)
    {
        std::printf("figure: %s: %.0f ms CPU\n", what.c_str(), CpuMs() - startMs);
        std::fflush(stdout);
    }

    // "Goto Next Match" on the home page.
    void GotoNextMatch()
    {
        const CDate before = g_pCalendar->m_date;
        ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_gotoNextMatch.get(), "Goto Next Match"));
        // The holiday's first step runs in the tick of the click; it may
        // already have stopped there.
        const CDate& now = g_pCalendar->m_date;
        ASSERT_TRUE(Step("\"Goto Next Match\" opens the holiday, " + Where(),
                         Game().mi_currentScreen == AUTOSIM_SCREEN || now.mi_day != before.mi_day
                             || g_pCalendar->mi_dayStep != DAYSTEP_START));
    }

    // Ticks while the holiday screen shows, each frame drawn as the loop
    // draws it. A question that ends the holiday is answered on the home
    // page and the user goes away again with "Goto Next Match" while
    // `again` says so. The ticks run.
    int RunHoliday(const std::function<bool()>& again)
    {
        int ticks = 0;
        while (ticks < MAX_HOLIDAY_TICKS && !HasFatalFailure()) {
            while (Game().mi_currentScreen == AUTOSIM_SCREEN && ticks < MAX_HOLIDAY_TICKS) {
                Tick();
                ++ticks;
            }
            if (!ItemAwaitingReply() || !again())
                break;
            Step("the holiday stops for a question, " + Where(), Game().mi_currentScreen == MAIN_SCREEN);
            if (!AnswerWhatWaits())
                break;
            if (g_pCalendar->mb_holiday) {
                Click(g_shellControls.m_continue.get(), "the shell's Continue");
                Step("Continue returns to the holiday", Game().mi_currentScreen == AUTOSIM_SCREEN);
            } else {
                GotoNextMatch();
            }
        }
        return ticks;
    }

    // The day advance alone to the morning of the day, the club played by
    // the computer meanwhile (the assistant answers every question).
    bool BringTo(int day, int month, int year)
    {
        CTeam* club = FindTeam(CLUB_ID);
        if (!club)
            return false;
        const CDate& d = g_pCalendar->m_date;
        club->mb_humanManaged = 0;
        for (int call = 0; call < MAX_BRING_CALLS; ++call) {
            if (d.mi_day == day && d.mi_month == month && d.mi_year == year
                && g_pCalendar->mi_dayStep == DAYSTEP_START)
                break;
            for (CUserCoach& user : g_UserCoaches)
                for (CNewsItem& item : user.mv_inbox)
                    if (item.AwaitsReply())
                        item.mb_handled = 1;
            g_pCalendar->AdvanceDay();
        }
        club->mb_humanManaged = 1;
        return d.mi_day == day && d.mi_month == month && d.mi_year == year;
    }
};

TEST_F(HolidayRun, GotoNextMatchAndTheAprilHolidayIntoTheNextSeason)
{
    const double runStart = CpuMs();
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    ASSERT_TRUE(Step("a new career for Ann Lee at " + std::to_string(g_pCalendar->mi_userTeamId) + ", " + Where(),
                     g_pCalendar->mi_userTeamId == CLUB_ID && Game().mi_currentScreen == MAIN_SCREEN));
    ASSERT_TRUE(AnswerWhatWaits());

    // ---- "Goto Next Match": the holiday to the club's first match day (the
    // contract reminder stops it on the way).
    double start = CpuMs();
    ASSERT_NO_FATAL_FAILURE(GotoNextMatch());
    int ticks = RunHoliday([] { return true; });
    Figure("the holiday to the club's first match day, " + std::to_string(ticks) + " ticks", start);
    ASSERT_TRUE(Step("the holiday hands over to the day's fixtures, " + Where(),
                     Game().mi_currentScreen == TODAYS_FIXTURES_SCREEN && ClubListedToday(CLUB_ID)
                         && g_pCalendar->mb_holiday == 0));
    Step("the shell's Continue and \"Goto Next Match\" take clicks again",
         Usable(g_shellControls.m_continue.get()) && Usable(g_shellControls.m_gotoNextMatch.get()));
    Screenshot("holiday_run_match_day");

    // ---- The end of March by the day advance alone.
    start = CpuMs();
    ASSERT_TRUE(Step("the day advance brings the career to 30 Mar 2008", BringTo(30, 3, 2008)));
    Figure("the day advance from the first match day to 30 Mar 2008", start);
    if (Game().mi_currentScreen != MAIN_SCREEN)
        Game().SwitchScreen(MAIN_SCREEN);
    const int32_t octoberSeason = g_pCalendar->m_date.mi_seasonId;

    // ---- Continue into the change of season and the April holiday.
    int press = 0;
    start = CpuMs();
    while (Game().mi_currentScreen != AUTOSIM_SCREEN && g_pCalendar->m_date.mi_seasonId == octoberSeason
           && !HasFatalFailure()) {
        ASSERT_TRUE(AnswerWhatWaits());
        ASSERT_NO_FATAL_FAILURE(CountedContinue(press));
    }
    Figure("Continue to the change of season", start);
    ASSERT_TRUE(Step("the change of season opens the April holiday, " + Where(),
                     Game().mi_currentScreen == AUTOSIM_SCREEN && g_pCalendar->m_date.mi_seasonId == octoberSeason + 1
                         && g_pCalendar->mb_holiday == 1));
    start = CpuMs();
    ticks = RunHoliday([&] { return g_pCalendar->m_date.mi_seasonId == octoberSeason + 1; });
    Figure("the April holiday, " + std::to_string(ticks) + " ticks", start);
    const CDate& d = g_pCalendar->m_date;
    ASSERT_TRUE(Step("the holiday hands back to the home page on the next October season's first numbered day, "
                         + Where() + ", day " + std::to_string(d.mi_dayNumber),
                     Game().mi_currentScreen == MAIN_SCREEN && d.mi_seasonId == octoberSeason + 2
                         && d.mi_dayNumber > 0 && d.mi_month == 10 && g_pCalendar->mb_holiday == 0));
    Screenshot("holiday_run_october");
    ASSERT_TRUE(AnswerWhatWaits());
    const CDate october = d;
    start = CpuMs();
    ASSERT_NO_FATAL_FAILURE(CountedContinue(press));
    Figure("Continue after the holiday", start);
    Step("Continue moves on from " + std::string(FormatDate(october)) + ", " + Where(),
         d.mi_day != october.mi_day || Game().mi_currentScreen != MAIN_SCREEN);
    while (Game().mi_currentScreen != MAIN_SCREEN && !HasFatalFailure()) {
        ASSERT_TRUE(AnswerWhatWaits());
        ASSERT_NO_FATAL_FAILURE(CountedContinue(press));
    }

    // ---- The second season's first match: "Goto Next Match", the day's
    // road, the toss, the match to its close of play, the scorecard and the
    // next home page.
    start = CpuMs();
    ASSERT_TRUE(AnswerWhatWaits());
    ASSERT_NO_FATAL_FAILURE(GotoNextMatch());
    ticks = RunHoliday([] { return true; });
    Figure("the holiday to the club's first match of the season, " + std::to_string(ticks) + " ticks", start);
    ASSERT_TRUE(Step("on the club's match day, " + Where(),
                     Game().mi_currentScreen == TODAYS_FIXTURES_SCREEN && ClubListedToday(CLUB_ID)));
    start = CpuMs();
    CMatch* m = ContinueToTheToss(press);
    ASSERT_TRUE(m != nullptr);
    ASSERT_NO_FATAL_FAILURE(TossAndPlay(*m));
    ASSERT_NO_FATAL_FAILURE(Click(g_autoplayButton, "Autoplay"));
    ASSERT_NO_FATAL_FAILURE(ClickIn(g_autoplayWindow, g_autoplayYesButton, "Autoplay: Yes"));
    for (int answers = 0; answers < MAX_POPUPS && AnswerMatchScreen(*m) && !HasFatalFailure(); ++answers) {
    }
    Step("the match stands at its close of play or its end",
         m->mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m->mi_status == MATCHSTATUS_FINISHED,
         "status " + std::to_string(m->mi_status));
    ASSERT_NO_FATAL_FAILURE(Click(g_continueButton, "the match screen's Continue"));
    const CDate matchDay = d;
    while (Game().mi_currentScreen != MAIN_SCREEN && !HasFatalFailure())
        ASSERT_NO_FATAL_FAILURE(CountedContinue(press));
    Figure("the match day from its fixtures to the next home page", start);
    Step("the season's first match day is over, " + Where(), d.mi_day != matchDay.mi_day);
    Step("no career problems", CareerProblems().empty(), ProblemLines());
    Figure("the whole run", runStart);
}

} // namespace

} // namespace holidayruntest
