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
#include "engine/MatchSetup.h"
#include "screens/office/AutoSimScreen.h"
#include "screens/office/HomePage.h"

#include "tests/run/MatchDayRunKit.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// ------------------------------------------------------------ day ends

// "Goto Next Match" from every page a day's end shows while the club plays
// its cup matches (four days each): the scorecard of the day's play, the
// day's scoreboard, the next morning's home page, the club's page with
// the match left part way through a day, and the end of a day on which the
// club did not play; on the first, middle and last days of a match. Each
// holiday must end on a day the club plays, with its match still in the
// user's hands: at once while the match is on that day, on the match's
// next morning while it goes on, or on the next match's first morning.
class HolidayDayEndsRun : public HolidayRun {
protected:
    HolidayDayEndsRun() { ms_docsPrefix = "kb_holiday_day_ends_run_"; }

    enum class EPage { SCORECARD, SCOREBOARD, HOME, DAY_WITHOUT_CLUB };
    enum class EEnd { AT_ONCE, MATCH_GOES_ON, NEXT_MATCH };

    // The club's live match, finished or not.
    CMatch* ClubMatch() const { return UserMatch(); }

    // One step of the user's day: a box answered (an incomplete eleven
    // completed by "Auto Selection"), the question answered, the toss, the
    // club's match on Autoplay to its stop for the day and its Continue, or
    // the shell's Continue.
    void Act()
    {
        const int32_t screen = Game().mi_currentScreen;
        if (MessageBoxVisible()) {
            const std::string text = g_messageBoxText;
            ASSERT_TRUE(Step("the box \"" + text + "\" on " + Where(), text == TEAM_INCOMPLETE_TEXT));
            ASSERT_NO_FATAL_FAILURE(AnswerBoxOk());
            ASSERT_NO_FATAL_FAILURE(Click(g_teamAutoSelectButton, "Auto Selection"));
            return;
        }
        if (ItemAwaitingReply()) {
            ASSERT_TRUE(AnswerWhatWaits());
            return;
        }
        if (screen == TOSS_SCREEN) {
            CMatch* m = ClubMatch();
            ASSERT_NE(m, nullptr);
            ASSERT_NO_FATAL_FAILURE(TossAndPlay(*m));
            return;
        }
        if (screen == MATCH_SCREEN) {
            CMatch* m = ClubMatch();
            ASSERT_NE(m, nullptr);
            if (AnswerMatchScreen(*m))
                return;
            if (Usable(g_continueButton)) {
                ASSERT_NO_FATAL_FAILURE(Click(g_continueButton, "the match screen's Continue"));
                return;
            }
            ASSERT_NO_FATAL_FAILURE(Click(g_autoplayButton, "Autoplay"));
            ASSERT_NO_FATAL_FAILURE(ClickIn(g_autoplayWindow, g_autoplayYesButton, "Autoplay: Yes"));
            return;
        }
        ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_continue.get(), "the shell's Continue"));
    }

    // On through the user's days to the page of a day's end: once the
    // club's match has stopped for the day (already, with `stopped`; once
    // it is over, with `matchOver`), the page of the same evening or the
    // next morning's home page; for DAY_WITHOUT_CLUB, the page that ends
    // the first day on which the club has no match.
    void ToDayEnd(EPage page, bool stopped = false, bool matchOver = false)
    {
        for (int actions = 0; actions < MAX_DAY_ACTIONS; ++actions) {
            const int32_t screen = Game().mi_currentScreen;
            const int32_t step = g_pCalendar->mi_dayStep;
            const CMatch* m = ClubMatch();
            const bool awaits = ItemAwaitingReply() != nullptr || MessageBoxVisible();
            if (screen == MATCH_SCREEN && m && Usable(g_continueButton)
                && (m->mi_status == MATCHSTATUS_CLOSE_OF_PLAY || m->mi_status == MATCHSTATUS_FINISHED))
                stopped = !matchOver || m->mi_status == MATCHSTATUS_FINISHED;
            const bool clubFree = !m && !ClubListedToday(mi_side);
            const bool evening = step == DAYSTEP_SCOREBOARD || step == DAYSTEP_END;
            if (!awaits && ((page == EPage::SCORECARD && stopped && screen == SCORECARD_SCREEN
                             && step == DAYSTEP_SCORECARD)
                            || (page == EPage::SCOREBOARD && stopped && screen == TODAYS_SCOREBOARD_SCREEN
                                && step == DAYSTEP_SCOREBOARD)
                            || (page == EPage::HOME && stopped && screen == MAIN_SCREEN && step == DAYSTEP_START)
                            || (page == EPage::DAY_WITHOUT_CLUB && clubFree && evening
                                && (screen == TODAYS_SCOREBOARD_SCREEN || screen == MAIN_SCREEN))))
                return;
            ASSERT_NO_FATAL_FAILURE(Act());
        }
        FAIL() << "no such page of a day's end within " << MAX_DAY_ACTIONS << " steps, on " << Where();
    }

    // "Goto Next Match" on the page shown, the holiday ticked to its end,
    // and where it ended checked against `end`.
    void HolidayFrom(const std::string& page, EEnd end)
    {
        const CDate from = g_pCalendar->m_date;
        const int32_t step = g_pCalendar->mi_dayStep;
        const CMatch* before = ClubMatch();
        const bool goesOn = before && before->mi_status != MATCHSTATUS_FINISHED;
        const int32_t matchId = goesOn ? before->mi_matchId : -1;
        const int balls = goesOn ? before->mi_ballsInMatch : 0;
        const std::string start = Where();
        // The page the user leaves, and below the page the holiday ends on.
        const std::string shot = ms_shotPrefix + std::to_string(++mi_holidays);
        Screenshot((shot + "_from").c_str());
        ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_gotoNextMatch.get(), "Goto Next Match"));
        int ticks = 0;
        while (Game().mi_currentScreen == AUTOSIM_SCREEN && ticks < MAX_HOLIDAY_TICKS && !HasFatalFailure()) {
            Tick();
            ++ticks;
        }
        // A question the holiday stopped for is answered on the home page
        // and the user goes away again.
        for (int questions = 0; mb_answerQuestions && questions < MAX_QUESTIONS && !HasFatalFailure()
                                && Game().mi_currentScreen == MAIN_SCREEN && ItemAwaitingReply();
             ++questions) {
            const CNewsItem* item = ItemAwaitingReply();
            const std::string headline = item->ms_headline;
            const std::string caption = Usable(g_homePositiveButton) ? g_homePositiveButton->ms_caption : "";
            Step("the holiday stops for \"" + headline + "\", " + Where() + "; answered \"" + caption + "\"",
                 !caption.empty());
            ASSERT_FALSE(caption.empty());
            ASSERT_NO_FATAL_FAILURE(Click(g_homePositiveButton, caption.c_str()));
            const CNewsItem* next = ItemAwaitingReply();
            ASSERT_TRUE(Step("answered", next == nullptr || next->ms_headline != headline));
            if (Game().mi_currentScreen != MAIN_SCREEN)
                Click(g_shellControls.m_news.get(), "News");
            ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_gotoNextMatch.get(), "Goto Next Match"));
            while (Game().mi_currentScreen == AUTOSIM_SCREEN && ticks < MAX_HOLIDAY_TICKS && !HasFatalFailure()) {
                Tick();
                ++ticks;
            }
        }
        Screenshot((shot + "_to").c_str());
        const std::string what = "Goto Next Match on " + page + " (" + start + ") ends on " + Where();
        ASSERT_TRUE(Step(what, g_pCalendar->mb_holiday == 0 && Game().mi_currentScreen != AUTOSIM_SCREEN,
                         "holiday byte " + std::to_string(g_pCalendar->mb_holiday)));
        // No match of the club was played by the computer.
        for (const auto* list : {&g_LiveMatches, &g_FinishedMatches})
            for (const auto& m : *list)
                if ((m->mi_homeId == mi_side || m->mi_awayId == mi_side) && m->mi_matchId > mi_computerMatchesUpTo)
                    Step("  the club's match " + std::to_string(m->mi_matchId) + " stays in the user's hands",
                         m->HasHumanSide());
        const CDate& now = g_pCalendar->m_date;
        const bool sameDay = IsSameDay(now, from);
        const CMatch* m = ClubMatch();
        // A match may end before its last day (the world's players decide
        // it): a match already over is followed by the next one.
        if (end == EEnd::MATCH_GOES_ON && !goesOn)
            end = EEnd::NEXT_MATCH;
        switch (end) {
        case EEnd::AT_ONCE:
            Step("  at once, on the home page: nothing of the day moved",
                 sameDay && g_pCalendar->mi_dayStep == step && Game().mi_currentScreen == MAIN_SCREEN
                     && (!goesOn || (m && m->mi_matchId == matchId && m->mi_ballsInMatch == balls)));
            break;
        case EEnd::MATCH_GOES_ON:
            Step("  on the match's next day, before its play",
                 m && m->mi_matchId == matchId && m->mi_ballsInMatch == balls
                     && (sameDay ? step == DAYSTEP_START : IsNextDay(from, now))
                     && (Game().mi_currentScreen == TODAYS_FIXTURES_SCREEN
                         || Game().mi_currentScreen == MATCH_SCREEN));
            break;
        case EEnd::NEXT_MATCH:
            Step("  on the next match's first morning",
                 !sameDay && Game().mi_currentScreen == TODAYS_FIXTURES_SCREEN && ClubListedToday(mi_side)
                     && !m);
            break;
        }
        std::printf("figure: %d holiday ticks\n", ticks);
    }

    static bool IsSameDay(const CDate& a, const CDate& b)
    {
        return a.mi_day == b.mi_day && a.mi_month == b.mi_month && a.mi_year == b.mi_year;
    }
    static bool IsNextDay(CDate day, const CDate& next)
    {
        day.NextDay();
        return IsSameDay(day, next);
    }

    // The user's steps from one page to the next a test may take.
    static constexpr int MAX_DAY_ACTIONS = 400;
    // The holidays taken so far, for the screenshots' names.
    int mi_holidays = 0;
    // The user's side: the club, or the nation he coaches.
    int32_t mi_side = CLUB_ID;
    // Questions that stop a holiday are answered and the holiday taken
    // again (a national coach is asked to name his touring squads).
    bool mb_answerQuestions = false;
    static constexpr int MAX_QUESTIONS = 10;
    // Matches of the side up to this id were the computer's, before the
    // user took it over.
    int32_t mi_computerMatchesUpTo = 0;
    // The start of the holidays' screenshots' names.
    std::string ms_shotPrefix = "holiday_day_ends_";
};

TEST_F(HolidayDayEndsRun, GotoNextMatchFromEveryPageOfADaysEndStopsOnTheClubsMatchDay)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    ASSERT_EQ(g_pCalendar->mi_userTeamId, CLUB_ID);

    // The first match, day by day. The first evening's pages (the day's
    // fixture still listed until the day's end) move on to the match's
    // next morning like every other evening's, the match still the user's.
    ASSERT_NO_FATAL_FAILURE(ToDayEnd(EPage::SCORECARD));
    ASSERT_NO_FATAL_FAILURE(HolidayFrom("the first day's scorecard", EEnd::MATCH_GOES_ON));
    ASSERT_NO_FATAL_FAILURE(ToDayEnd(EPage::SCORECARD));
    ASSERT_NO_FATAL_FAILURE(HolidayFrom("the second day's scorecard", EEnd::MATCH_GOES_ON));
    ASSERT_NO_FATAL_FAILURE(ToDayEnd(EPage::SCOREBOARD));
    ASSERT_NO_FATAL_FAILURE(HolidayFrom("the third day's scoreboard", EEnd::MATCH_GOES_ON));
    // The last day: left part way through for the club's page.
    for (int actions = 0; Game().mi_currentScreen != MATCH_SCREEN || !Usable(g_mainScreenButton); ++actions) {
        ASSERT_LT(actions, MAX_DAY_ACTIONS) << Where();
        ASSERT_NO_FATAL_FAILURE(Act());
    }
    ASSERT_NO_FATAL_FAILURE(Click(g_mainScreenButton, "Main Screen"));
    ASSERT_TRUE(Step("the club's page, the match under way, " + Where(),
                     Game().mi_currentScreen == TEAM_SCREEN && ClubMatch()
                         && ClubMatch()->mi_status != MATCHSTATUS_CLOSE_OF_PLAY));
    ASSERT_NO_FATAL_FAILURE(HolidayFrom("the club's page in the middle of the last day", EEnd::AT_ONCE));
    ASSERT_NO_FATAL_FAILURE(ToDayEnd(EPage::SCORECARD, false, true));
    ASSERT_NO_FATAL_FAILURE(HolidayFrom("the last day's scorecard", EEnd::NEXT_MATCH));

    // The second match: its first day's scoreboard, a morning's home page
    // in the middle of it, then its last day's scoreboard.
    ASSERT_NO_FATAL_FAILURE(ToDayEnd(EPage::SCOREBOARD));
    ASSERT_NO_FATAL_FAILURE(HolidayFrom("the first day's scoreboard", EEnd::MATCH_GOES_ON));
    ASSERT_NO_FATAL_FAILURE(ToDayEnd(EPage::HOME));
    ASSERT_NO_FATAL_FAILURE(HolidayFrom("the third morning's home page", EEnd::MATCH_GOES_ON));
    ASSERT_NO_FATAL_FAILURE(ToDayEnd(EPage::SCOREBOARD, false, true));
    ASSERT_NO_FATAL_FAILURE(HolidayFrom("the last day's scoreboard", EEnd::NEXT_MATCH));
    // The third: the morning after its last day.
    ASSERT_NO_FATAL_FAILURE(ToDayEnd(EPage::HOME, false, true));
    ASSERT_NO_FATAL_FAILURE(HolidayFrom("the home page after the last day", EEnd::NEXT_MATCH));
    // The fourth: a day after it without a match of the club.
    ASSERT_NO_FATAL_FAILURE(ToDayEnd(EPage::DAY_WITHOUT_CLUB, false, true));
    ASSERT_NO_FATAL_FAILURE(HolidayFrom("the end of a day without the club's match", EEnd::NEXT_MATCH));
    Step("no career problems", CareerProblems().empty(), ProblemLines());
}

// ------------------------------------------------------------ a nation

// A national coach: every match day of his one-day internationals is a last
// day. "Goto Next Match" on the evening of an ODI played to its end (the
// scorecard, the night's scoreboard, the next morning's home page) must run
// the days to his side's next match, not stop on the evening it left.
class HolidayNationalRun : public HolidayDayEndsRun {
protected:
    HolidayNationalRun()
    {
        ms_docsPrefix = "kb_holiday_national_run_";
        ms_shotPrefix = "holiday_national_";
        mi_side = NATION_ID;
        mb_answerQuestions = true;
    }

    static constexpr int32_t NATION_ID = 2;

    // The user coach takes the nation's job, as an accepted offer gives it
    // (his club job ends), and the day's side becomes the nation.
    void TakeTheNationalJob()
    {
        CCountry* nation = FindCountry(NATION_ID);
        ASSERT_NE(nation, nullptr);
        ASSERT_FALSE(g_UserCoaches.empty());
        const int32_t staffId = g_UserCoaches[0].m_coach.mi_id;
        nation->AppointCoach(staffId);
        if (CStaff* record = FindStaff(staffId)) {
            record->mi_countryId = NATION_ID;
            record->mi_nationalJob = 1;
        }
        CStaff& own = g_UserCoaches[0].m_coach;
        own.mi_countryId = NATION_ID;
        own.mi_nationalJob = 1;
        g_pCalendar->mi_userTeamId = NATION_ID;
        ASSERT_TRUE(Step("the user coaches " + std::string(nation->ms_name), nation->mb_humanManaged != 0));
    }

    // A one-day international of the nation dated today.
    static bool NationPlaysAnOdiToday()
    {
        const CDate& d = g_pCalendar->m_date;
        for (const CFixture& f : g_Fixtures) {
            if (f.mi_homeId != NATION_ID && f.mi_awayId != NATION_ID)
                continue;
            if (f.m_date.mi_day != d.mi_day || f.m_date.mi_month != d.mi_month || f.m_date.mi_year != d.mi_year)
                continue;
            if (GetMatchFormat(f.mi_competitionId).mi_matchType == MATCHTYPE_ODI)
                return true;
        }
        return false;
    }

    // The day advance alone, the nation's matches played by the computer
    // (the assistant answers every question), to the morning of its next
    // one-day international.
    bool BringToTheNextOdi()
    {
        CCountry* nation = FindCountry(NATION_ID);
        if (!nation)
            return false;
        nation->mb_humanManaged = 0;
        bool found = false;
        for (int call = 0; call < 4 * MAX_BRING_CALLS && !found; ++call) {
            if (g_pCalendar->mi_dayStep == DAYSTEP_START && NationPlaysAnOdiToday()) {
                found = true;
                break;
            }
            for (CUserCoach& user : g_UserCoaches)
                for (CNewsItem& item : user.mv_inbox)
                    if (item.AwaitsReply())
                        item.mb_handled = 1;
            g_pCalendar->AdvanceDay();
        }
        nation->mb_humanManaged = 1;
        for (const auto* list : {&g_LiveMatches, &g_FinishedMatches})
            for (const auto& m : *list)
                mi_computerMatchesUpTo = std::max(mi_computerMatchesUpTo, m->mi_matchId);
        return found;
    }
};

TEST_F(HolidayNationalRun, GotoNextMatchOnAnOdisEveningGoesOnToTheNextMatch)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_NO_FATAL_FAILURE(LoadToMenu());
    ASSERT_NO_FATAL_FAILURE(StartNewCareer(0, "Ann", "Lee"));
    ASSERT_NO_FATAL_FAILURE(TakeTheNationalJob());
    ASSERT_TRUE(Step("the morning of the nation's next ODI, " + Where(), BringToTheNextOdi()));
    // Back on the home page as the morning's Continue finds it.
    Game().SwitchScreen(MAIN_SCREEN);

    // Three ODIs, each played to its end on Autoplay; "Goto Next Match"
    // from the night's scorecard, the night's scoreboard and the next
    // morning's home page leads each time to the next match's morning.
    ASSERT_NO_FATAL_FAILURE(ToDayEnd(EPage::SCORECARD, false, true));
    ASSERT_NO_FATAL_FAILURE(HolidayFrom("the ODI's scorecard", EEnd::NEXT_MATCH));
    ASSERT_NO_FATAL_FAILURE(ToDayEnd(EPage::SCOREBOARD, false, true));
    ASSERT_NO_FATAL_FAILURE(HolidayFrom("the ODI's night scoreboard", EEnd::NEXT_MATCH));
    ASSERT_NO_FATAL_FAILURE(ToDayEnd(EPage::HOME, false, true));
    ASSERT_NO_FATAL_FAILURE(HolidayFrom("the home page after the ODI", EEnd::NEXT_MATCH));
    // The home page of the same evening, opened from the scorecard (in the
    // afternoon, the match over) and from the night's scoreboard.
    ASSERT_NO_FATAL_FAILURE(ToDayEnd(EPage::SCORECARD, false, true));
    ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_news.get(), "News"));
    ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    ASSERT_NO_FATAL_FAILURE(HolidayFrom("the home page of the ODI's afternoon", EEnd::NEXT_MATCH));
    ASSERT_NO_FATAL_FAILURE(ToDayEnd(EPage::SCOREBOARD, false, true));
    ASSERT_NO_FATAL_FAILURE(Click(g_shellControls.m_news.get(), "News"));
    ASSERT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    ASSERT_NO_FATAL_FAILURE(HolidayFrom("the home page of the ODI's night", EEnd::NEXT_MATCH));
    Step("no career problems", CareerProblems().empty(), ProblemLines());
}

} // namespace

} // namespace holidayruntest
