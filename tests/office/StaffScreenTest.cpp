// The staff page on the generated world: a computer coach's profile (his
// birth date and nationalities, no actions) against the user coach's own
// (his skill, reputation and job security, and the actions his jobs allow);
// the resignation, which gives up the club before the national side and
// names the job kept on the shell's team button; the two holidays behind
// their Yes/No window, which holds the page while it shows; the job history
// and trophy cabinet ten rows at a time; and the ids that name nothing.
#include "screens/office/StaffScreen.h"

#include "career/News.h"
#include "career/ShellHooks.h"
#include "screens/office/AutoSimScreen.h"
#include "shell/Game.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TitleBar.h"
#include "shell/gui/Window.h"
#include "world/Calendar.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include "tests/office/StaffPageKit.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace staffscreentest {

using staffpage::Frame;
using staffworld::EMPLOYED_CLUB;
using staffworld::EMPLOYED_NATION;
using staffworld::SHORT_SPELL_CLUB;
using staffworld::VETERAN_CLUB;

constexpr const char* RESIGNED_TEXT = "You have resigned from your position";
constexpr const char* MIDWAY_TEXT = "You can't resign midway through a game!";

// Shown and taking clicks; shown but greyed; neither.
enum Look { USABLE, GREYED, HIDDEN };
Look LookOf(const CWidget* w)
{
    if (!w || w->mb_visible != 1)
        return HIDDEN;
    return w->mb_disabled ? GREYED : USABLE;
}

std::string Printed(const char* format, int a, int b, int c)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

class StaffScreenTest : public staffpage::CStaffPageTest {
protected:
    // A button inside the Yes/No window clicked where it shows.
    void ClickInWindow(const CButton* button)
    {
        frametest::ClickInWindow(*m_headless, *g_staffConfirmWindow, *button);
    }
    // An action asked about, then answered.
    void Answer(CButton* action, bool yes)
    {
        ASSERT_NO_FATAL_FAILURE(ClickWidget(action));
        ASSERT_EQ(g_staffConfirmWindow->mb_visible, 1);
        ClickInWindow(yes ? g_staffYesButton : g_staffNoButton);
    }
    // The served coach: user coach 0 (club and national side) or 1 (none).
    void Serve(size_t index)
    {
        m_calendar.mi_userCoachIndex = static_cast<int32_t>(index);
        const CStaff& c = User(index).m_coach;
        m_calendar.mi_userTeamId = c.mi_teamId > 0 ? c.mi_teamId : c.mi_countryId;
    }
    static CButton& TeamButton() { return *g_shellControls.m_squad; }
};

// A computer coach's page: his birth date known by month and year only, his
// two nationalities, skill and reputation on the right; no actions, and
// links over his nationalities and his club.
TEST_F(StaffScreenTest, AComputerCoachsProfileShowsHisBirthAndNationalitiesAndNoActions)
{
    const CStaff& vet = Staff(m_world.mi_veteranId);
    ASSERT_NO_FATAL_FAILURE(OpenStaff(vet.mi_id));
    ASSERT_EQ(Game().mi_currentScreen, STAFF_SCREEN);
    EXPECT_EQ(g_staffPage, STAFFPAGE_PROFILE);
    EXPECT_STREQ(g_staffTitleBar->ms_caption, "Details");
    const Frame f = Record();
    EXPECT_EQ(TextAt(f, 512, 15), std::string(vet.ms_firstName) + " " + vet.ms_surname);
    EXPECT_EQ(TextAt(f, 512, 50), FindTeam(VETERAN_CLUB)->ms_name);
    EXPECT_EQ(TextAt(f, 230, 220), "Date of Birth (Age)");
    EXPECT_EQ(TextAt(f, 400, 220), Printed("%d.%d (%d)", vet.mi_birthMonth, vet.mi_birthYear, vet.GetAge()));
    EXPECT_EQ(TextAt(f, 400, 240), FindCountry(vet.mi_nationality)->ms_secondName);
    EXPECT_EQ(TextAt(f, 400, 260), FindCountry(staffworld::VETERAN_OTHER_NATION)->ms_secondName);
    EXPECT_EQ(TextAt(f, 630, 220), "Skill");
    EXPECT_EQ(TextAt(f, 800, 220), vet.GetRatingText());
    EXPECT_EQ(TextAt(f, 630, 240), "Reputation");
    EXPECT_EQ(TextAt(f, 800, 240), vet.GetReputationText());
    EXPECT_EQ(TextAt(f, 400, 280), FindTeam(VETERAN_CLUB)->ms_name);
    EXPECT_EQ(TextAt(f, 400, 300), "-");
    // The managerial record and the spells: one day reads in the singular.
    const std::vector<std::pair<int, std::string>> record = {
        {360, "240"}, {380, "120"}, {400, "60"}, {420, "3"}, {440, "57"}, {480, "1 day"},
        {500, std::string("1 day (") + FindTeam(SHORT_SPELL_CLUB)->ms_name + ")"},
        {520, std::string("730 days (") + FindTeam(VETERAN_CLUB)->ms_name + ")"},
    };
    for (const auto& [y, text] : record)
        EXPECT_EQ(TextAt(f, 400, y), text) << y;
    EXPECT_EQ(TextAt(f, 230, 420), "Tied");
    EXPECT_EQ(TextAt(f, 230, 440), "Lost");

    for (CButton* b : {g_staffResignButton, g_staffSeasonHolidayButton, g_staffNextHolidayButton}) {
        EXPECT_EQ(b->mb_visible, 0) << b->ms_caption;
        EXPECT_EQ(b->mb_disabled, 1) << b->ms_caption;
    }
    EXPECT_EQ(LookOf(g_staffNationalityLink), USABLE);
    EXPECT_EQ(LookOf(g_staffSecondNationalityLink), USABLE);
    EXPECT_EQ(LookOf(g_staffClubLink), USABLE);
    EXPECT_EQ(LookOf(g_staffNationLink), HIDDEN) << "he has no national side";
    EXPECT_STREQ(g_staffNationalityLink->ms_hint, "Visit country page");
    EXPECT_STREQ(g_staffClubLink->ms_hint, "Visit team page");

    // The links lead to his second nation's and his club's pages.
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_staffSecondNationalityLink));
    EXPECT_EQ(Game().mi_currentScreen, COUNTRY_SCREEN);
    EXPECT_EQ(g_countryPageId, staffworld::VETERAN_OTHER_NATION);
    ASSERT_NO_FATAL_FAILURE(OpenStaff(vet.mi_id));
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_staffClubLink));
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    EXPECT_EQ(g_teamPageId, VETERAN_CLUB);
}

// The user coaches' own pages: skill, reputation and the security of the
// job they hold instead of a birth date and nationalities, and no links
// to their nationalities.
TEST_F(StaffScreenTest, AUserCoachsProfileShowsSkillReputationAndSecurity)
{
    struct Case {
        size_t user;
        const char* header;
        const char* security;
        const char* club;
        const char* country;
    };
    const std::string clubName = FindTeam(EMPLOYED_CLUB)->ms_name;
    const std::string nationName = FindCountry(EMPLOYED_NATION)->ms_name;
    FindTeam(EMPLOYED_CLUB)->mf_jobSecurity = 82.0f;
    const Case cases[] = {
        {0, clubName.c_str(), "Insecure", clubName.c_str(), nationName.c_str()},
        {1, "Unemployed", "-", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        Serve(c.user);
        const CStaff& coach = User(c.user).m_coach;
        ASSERT_NO_FATAL_FAILURE(OpenStaff(coach.mi_id));
        const Frame f = Record();
        EXPECT_EQ(TextAt(f, 512, 50), c.header);
        const std::vector<std::pair<std::string, std::string>> rows = {
            {"Skill", "Mediocre"}, {"Reputation", "Mediocre"}, {"Security", c.security},
            {"Club", c.club},      {"Country", c.country},
        };
        for (size_t i = 0; i < rows.size(); ++i) {
            const int y = 220 + 20 * static_cast<int>(i);
            EXPECT_EQ(TextAt(f, 230, y), rows[i].first) << y;
            EXPECT_EQ(TextAt(f, 400, y), rows[i].second) << y;
        }
        EXPECT_EQ(TextAt(f, 630, 220), "<none>");
        EXPECT_EQ(LookOf(g_staffNationalityLink), HIDDEN);
        EXPECT_EQ(LookOf(g_staffSecondNationalityLink), HIDDEN);
        EXPECT_EQ(LookOf(g_staffClubLink), c.user == 0 ? USABLE : HIDDEN);
        EXPECT_EQ(LookOf(g_staffNationLink), c.user == 0 ? USABLE : HIDDEN);
    }
}

// The actions on the served coach's own page follow his jobs; nobody
// else's page offers them, and the achievements view hides them until the
// profile is shown again.
TEST_F(StaffScreenTest, TheActionsFollowTheServedCoachsJobs)
{
    struct Case {
        const char* what;
        size_t served;
        int32_t shown; // 0: user coach 0, 1: user coach 1, 2: the other user coach's page
        Look resign;
        Look season;
        Look next;
    };
    const Case cases[] = {
        {"employed, own page", 0, 0, USABLE, GREYED, USABLE},
        {"unemployed, own page", 1, 1, GREYED, USABLE, USABLE},
        {"another user coach's page", 1, 0, HIDDEN, HIDDEN, HIDDEN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Serve(c.served);
        ASSERT_NO_FATAL_FAILURE(OpenStaff(User(static_cast<size_t>(c.shown)).m_coach.mi_id));
        EXPECT_EQ(LookOf(g_staffResignButton), c.resign);
        EXPECT_EQ(LookOf(g_staffSeasonHolidayButton), c.season);
        EXPECT_EQ(LookOf(g_staffNextHolidayButton), c.next);
        EXPECT_STREQ(g_staffResignButton->ms_caption, "Resign from job");
        EXPECT_STREQ(g_staffSeasonHolidayButton->ms_caption, "Go on holiday for season");
        EXPECT_STREQ(g_staffNextHolidayButton->ms_caption, "Go on holiday until next action/match");

        ASSERT_NO_FATAL_FAILURE(ClickWidget(g_staffAchievementsTab));
        EXPECT_EQ(g_staffPage, STAFFPAGE_ACHIEVEMENTS);
        for (const CWidget* w : std::initializer_list<const CWidget*>{
                 g_staffResignButton, g_staffSeasonHolidayButton, g_staffNextHolidayButton, g_staffClubLink,
                 g_staffNationLink})
            EXPECT_EQ(LookOf(w), HIDDEN);
        ASSERT_NO_FATAL_FAILURE(ClickWidget(g_staffProfileTab));
        EXPECT_EQ(g_staffPage, STAFFPAGE_PROFILE);
        EXPECT_EQ(LookOf(g_staffResignButton), c.resign);
        EXPECT_EQ(LookOf(g_staffSeasonHolidayButton), c.season);
        EXPECT_EQ(LookOf(g_staffNextHolidayButton), c.next);
    }
}

// Resigning with a club and a national side gives up the club, or the
// national side while the club plays today; with both playing nothing
// changes. The team button then names the job he keeps, as the home page
// names it, and reads "No team" only when none is left.
TEST_F(StaffScreenTest, AResignationGivesUpTheClubBeforeTheNationalSide)
{
    struct Case {
        const char* what;
        bool nationalJob;
        bool clubPlays;
        bool nationPlays;
        const char* box;
        bool clubKept;
        bool nationKept;
    };
    const Case cases[] = {
        {"both jobs", true, false, false, RESIGNED_TEXT, false, true},
        {"both jobs, the club plays today", true, true, false, RESIGNED_TEXT, true, false},
        {"both jobs, both play today", true, true, true, MIDWAY_TEXT, true, true},
        {"a club alone", false, false, false, RESIGNED_TEXT, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        ASSERT_NO_FATAL_FAILURE(SetUp());
        const int32_t id = m_world.mi_employedId;
        if (!c.nationalJob)
            Staff(id).LeaveNationalJob();
        CTeam& club = *FindTeam(EMPLOYED_CLUB);
        CCountry& nation = *FindCountry(EMPLOYED_NATION);
        club.mb_playsToday = c.clubPlays ? 1 : 0;
        nation.mb_playsToday = c.nationPlays ? 1 : 0;
        TeamButton().SetCaption("Squad");
        ASSERT_NO_FATAL_FAILURE(OpenStaff(id));
        ASSERT_EQ(LookOf(g_staffResignButton), USABLE);

        ASSERT_NO_FATAL_FAILURE(ClickWidget(g_staffResignButton));
        EXPECT_STREQ(g_staffConfirmWindow->ms_caption, "Are you sure you want to resign?");
        EXPECT_EQ(g_staffAction, STAFFACTION_RESIGN);
        g_messageQueue.clear();
        ClickInWindow(g_staffYesButton);
        EXPECT_EQ(g_staffConfirmWindow->mb_visible, 0);
        ASSERT_EQ(g_messageQueue.size(), 1u);
        EXPECT_STREQ(g_messageQueue[0].ms_text, c.box);
        EXPECT_EQ(g_messageQueue[0].mi_kind, MESSAGE_OK);

        // The world's record and the user's copy alike.
        for (const CStaff* coach : {&Staff(id), &User(0).m_coach}) {
            EXPECT_EQ(coach->mi_teamId, c.clubKept ? EMPLOYED_CLUB : 0);
            EXPECT_EQ(coach->mi_countryId, c.nationKept && c.nationalJob ? EMPLOYED_NATION : 0);
        }
        EXPECT_EQ(club.mi_coachId, c.clubKept ? id : 0);
        const bool resigned = c.box == RESIGNED_TEXT;
        EXPECT_EQ(LookOf(g_staffResignButton), resigned ? GREYED : USABLE);
        EXPECT_EQ(LookOf(g_staffSeasonHolidayButton), resigned ? USABLE : GREYED);
        EXPECT_EQ(LookOf(g_staffClubLink), c.clubKept ? USABLE : HIDDEN);
        const bool nationLeft = c.nationKept && c.nationalJob;
        EXPECT_EQ(LookOf(g_staffNationLink), nationLeft ? USABLE : HIDDEN);
        if (!resigned) {
            EXPECT_STREQ(TeamButton().ms_caption, "Squad") << "nothing changed";
            continue;
        }
        if (nationLeft) {
            EXPECT_STREQ(TeamButton().ms_caption, nation.ms_name);
            EXPECT_EQ(TeamButton().mb_disabled, 0);
        } else if (c.clubKept) {
            // The button names the club, fitted to its width: whole, by its
            // short name, or cut.
            const std::string caption = TeamButton().ms_caption;
            EXPECT_FALSE(caption.empty());
            EXPECT_TRUE(caption == club.ms_shortName ||
                        std::string(club.ms_name).rfind(caption.substr(0, caption.find("...")), 0) == 0)
                << caption;
            EXPECT_EQ(TeamButton().mb_disabled, 0);
        } else {
            EXPECT_STREQ(TeamButton().ms_caption, "No team");
            EXPECT_EQ(TeamButton().mb_disabled, 1);
        }
        // The news of it comes tomorrow.
        const int32_t type = c.clubKept ? NEWS_COACH_NATIONAL_RESIGNED : NEWS_COACH_RESIGNED;
        bool posted = false;
        for (const CNewsEvent& e : User(0).mv_pendingNews)
            posted = posted || (e.mi_newsType == type && e.mi_day == 12 && e.mi_month == 10);
        EXPECT_TRUE(posted) << type;
    }
}

// Each holiday waits behind its Yes/No window: "No" leaves everything as
// it was; "Yes" starts the holiday screen and says so in a box.
TEST_F(StaffScreenTest, EachHolidayStartsTheHolidayScreenOnlyAfterYes)
{
    struct Case {
        const char* what;
        size_t served;
        bool season; // the season's holiday, else the one until the next action
        const char* question;
        const char* box;
    };
    const Case cases[] = {
        {"employed, the next action", 0, false,
         "Are you sure you want to go on holiday until your next required action or match?",
         "You have gone on holiday until your next required action or match"},
        {"unemployed, the season", 1, true, "Are you sure you want to go on holiday for the season?",
         "You have gone on holiday for the season"},
        {"unemployed, the next action", 1, false,
         "Are you sure you want to go on holiday until your next required action or match?",
         "You have gone on holiday until your next required action or match"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Serve(c.served);
        m_calendar.mb_holiday = 0;
        ASSERT_NO_FATAL_FAILURE(OpenStaff(User(c.served).m_coach.mi_id));
        CButton* action = c.season ? g_staffSeasonHolidayButton : g_staffNextHolidayButton;
        g_messageQueue.clear();
        const CDate before = m_calendar.m_date;

        ASSERT_NO_FATAL_FAILURE(Answer(action, false));
        EXPECT_EQ(Game().mi_currentScreen, STAFF_SCREEN);
        EXPECT_EQ(g_staffConfirmWindow->mb_visible, 0);
        EXPECT_EQ(g_staffAction, STAFFACTION_NONE);
        EXPECT_EQ(m_calendar.mb_holiday, 0);
        EXPECT_TRUE(g_messageQueue.empty());

        ASSERT_NO_FATAL_FAILURE(ClickWidget(action));
        EXPECT_STREQ(g_staffConfirmWindow->ms_caption, c.question);
        if (c.served == 0) {
            ASSERT_NO_FATAL_FAILURE(Screenshot("staff_holiday_question"));
        }
        ClickInWindow(g_staffYesButton);
        EXPECT_EQ(Game().mi_currentScreen, AUTOSIM_SCREEN);
        EXPECT_EQ(m_calendar.mb_holiday, 1);
        EXPECT_EQ(g_holidaySeasonId, m_calendar.m_date.mi_seasonId);
        EXPECT_EQ(g_autoSimCode, AUTOSIM_HOLIDAY);
        ASSERT_EQ(g_messageQueue.size(), 1u);
        EXPECT_STREQ(g_messageQueue[0].ms_text, c.box);
        // The box on show holds the days.
        EXPECT_EQ(m_calendar.m_date.mi_day, before.mi_day);
        EXPECT_EQ(g_staffTitleBar, nullptr) << "the page was left";
        CloseMessageBox(ANSWER_OK);
        Game().SwitchScreen(MAIN_SCREEN);
    }
}

// While the window asks, the rest of the page takes no clicks: neither the
// tabs nor another action; "No" gives the page back.
TEST_F(StaffScreenTest, TheWindowHoldsThePageWhileItAsks)
{
    ASSERT_NO_FATAL_FAILURE(OpenStaff(m_world.mi_employedId));
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_staffResignButton));
    ASSERT_EQ(g_staffConfirmWindow->mb_visible, 1);
    EXPECT_EQ(g_staffConfirmWindow->mb_onTop, 1);
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_staffAchievementsTab));
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_staffNextHolidayButton));
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_staffClubLink));
    EXPECT_EQ(Game().mi_currentScreen, STAFF_SCREEN);
    EXPECT_EQ(g_staffPage, STAFFPAGE_PROFILE);
    EXPECT_EQ(g_staffAction, STAFFACTION_RESIGN);
    EXPECT_STREQ(g_staffConfirmWindow->ms_caption, "Are you sure you want to resign?");
    ASSERT_NO_FATAL_FAILURE(Screenshot("staff_resign_question"));

    ClickInWindow(g_staffNoButton);
    EXPECT_EQ(g_staffConfirmWindow->mb_visible, 0);
    EXPECT_EQ(Staff(m_world.mi_employedId).mi_teamId, EMPLOYED_CLUB) << "nothing was given up";
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_staffAchievementsTab));
    EXPECT_EQ(g_staffPage, STAFFPAGE_ACHIEVEMENTS);
}

// The job history shows ten jobs at a time: with ten no bar, with eleven
// and twelve a bar of the range 0 to 1 and 0 to 2, shown on the
// achievements only. Scrolled to its end the list's last row is the job
// he holds, still without a leaving date; no row is drawn past the list,
// in the trophy cabinet neither.
TEST_F(StaffScreenTest, TheJobHistoryScrollsPastTenJobs)
{
    struct Case {
        int jobs;
        int maximum; // the bar's; -1: no bar
    };
    for (const Case& c : {Case{10, -1}, Case{11, 1}, Case{12, 2}}) {
        SCOPED_TRACE(c.jobs);
        CStaff& vet = Staff(m_world.mi_veteranId);
        staffworld::GiveLongCareer(vet, c.jobs, staffworld::VETERAN_TROPHIES);
        ASSERT_NO_FATAL_FAILURE(OpenStaff(vet.mi_id));
        EXPECT_EQ(g_staffJobBar->mb_visible, 0) << "the profile shows no bar";
        ASSERT_NO_FATAL_FAILURE(ClickWidget(g_staffAchievementsTab));
        EXPECT_EQ(g_staffJobBar->mb_visible, c.maximum > 0 ? 1 : 0);
        EXPECT_EQ(g_staffJobBar->mb_disabled, c.maximum > 0 ? 0 : 1);
        EXPECT_EQ(g_staffJobBar->mi_maximum, c.maximum > 0 ? c.maximum : 0);
        EXPECT_EQ(g_staffTrophyBar->mb_visible, 0) << "three trophies";
        // The bar's lower arrow, pressed more often than the list scrolls.
        for (int i = 0; i < 4; ++i)
            ASSERT_NO_FATAL_FAILURE(frametest::Click(*m_headless, 998, 394));
        const int first = c.maximum > 0 ? c.maximum : 0;
        EXPECT_EQ(g_staffJobList.First(), first);

        const Frame f = Record();
        EXPECT_EQ(TextAt(f, 230, 160), "Achievements");
        EXPECT_EQ(TextAt(f, 350, 180), "Date Left");
        EXPECT_EQ(TextAt(f, 230, 200), Printed("%d.%d.%d", 1, 4, 1990 + first));
        EXPECT_EQ(TextAt(f, 350, 200), Printed("%d.%d.%d", 31, 3, 1991 + first));
        EXPECT_EQ(TextAt(f, 350, 380), "-") << "the job held";
        EXPECT_EQ(TextAt(f, 470, 380), FindTeam(VETERAN_CLUB)->ms_name);
        const CStaffJob& shown = vet.mv_jobHistory[static_cast<size_t>(first)];
        char record[80];
        std::snprintf(record, sizeof record, "P(%d), W(%d), D(%d), T(%d), L(%d)", shown.mi_counters[0],
                      shown.mi_counters[1], shown.mi_counters[2], shown.mi_counters[4], shown.mi_counters[3]);
        EXPECT_EQ(TextAt(f, 700, 200), record);
        // The cabinet: three rows of the featured cup, nothing below them.
        for (int i = 0; i < 3; ++i) {
            const int y = 440 + 20 * i;
            EXPECT_EQ(TextAt(f, 230, y), Printed("%d.%d.%d", 20 + i, 3, 2005 + i)) << y;
            EXPECT_EQ(TextAt(f, 350, y), FindTeam(VETERAN_CLUB)->ms_name) << y;
            EXPECT_EQ(TextAt(f, 570, y), FindCompetition(10)->ms_name) << y;
            EXPECT_EQ(TextAt(f, 740, y), FindSeason(362 + i)->ms_name) << y;
        }
        EXPECT_EQ(TextAt(f, 230, 500), "<none>");
        if (c.jobs == 12) {
            ASSERT_NO_FATAL_FAILURE(Screenshot("staff_achievements"));
        }
    }
}

// The trophy cabinet scrolls alike: twelve titles, a bar of 0 to 2.
TEST_F(StaffScreenTest, TheTrophyCabinetScrollsPastTenTitles)
{
    CStaff& vet = Staff(m_world.mi_veteranId);
    staffworld::GiveLongCareer(vet, 3, 12);
    ASSERT_NO_FATAL_FAILURE(OpenStaff(vet.mi_id));
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_staffAchievementsTab));
    EXPECT_EQ(g_staffJobBar->mb_visible, 0);
    ASSERT_EQ(g_staffTrophyBar->mb_visible, 1);
    EXPECT_EQ(g_staffTrophyBar->mi_maximum, 2);
    for (int i = 0; i < 4; ++i)
        ASSERT_NO_FATAL_FAILURE(frametest::Click(*m_headless, 998, 634));
    EXPECT_EQ(g_staffTrophyList.First(), 2);
    const Frame f = Record();
    EXPECT_EQ(TextAt(f, 230, 440), Printed("%d.%d.%d", 22, 3, 2007));
    EXPECT_EQ(TextAt(f, 230, 620), Printed("%d.%d.%d", 31, 3, 2016));
    EXPECT_EQ(TextAt(f, 230, 260), "<none>") << "three jobs";
}

// A staff id that names no coach opens the home page, which Back does not
// lead away from to the staff page; a club, nation, competition or season
// the record names but the world does not have reads "-", and no link
// stands over it.
TEST_F(StaffScreenTest, WhatTheWorldDoesNotHaveReadsAsADash)
{
    for (const int32_t id : {0, -1, 99999}) {
        SCOPED_TRACE(id);
        Game().SwitchScreen(MAIN_SCREEN);
        ASSERT_NO_FATAL_FAILURE(OpenStaff(id));
        EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
        for (int32_t screen : Game().mv_backStack)
            EXPECT_NE(screen, STAFF_SCREEN);
        EXPECT_EQ(g_staffTitleBar, nullptr);
    }

    CStaff& vet = Staff(m_world.mi_veteranId);
    vet.mi_teamId = 1999;
    vet.mi_countryId = 888;
    vet.mi_nationality = 77;
    vet.mi_otherNationality = 0;
    vet.mi_careerCounters[STAFFCOUNT_SHORTEST_TENURE_CLUB] = 0;
    vet.mv_trophies.front().mi_teamId = 5555;
    vet.mv_trophies.front().mi_competitionId = 9999;
    vet.mv_trophies.front().m_date.mi_seasonId = 1;
    vet.mv_jobHistory.front().mi_teamId = 0;
    ASSERT_NO_FATAL_FAILURE(OpenStaff(vet.mi_id));
    Frame f = Record();
    EXPECT_EQ(TextAt(f, 512, 50), "-");
    for (int y : {240, 260, 280, 300})
        EXPECT_EQ(TextAt(f, 400, y), "-") << y;
    EXPECT_EQ(TextAt(f, 400, 500), "-") << "no shortest spell";
    for (const CHotSpot* link : {g_staffNationalityLink, g_staffSecondNationalityLink, g_staffClubLink,
                                 g_staffNationLink})
        EXPECT_EQ(LookOf(link), HIDDEN);
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_staffAchievementsTab));
    f = Record();
    EXPECT_EQ(TextAt(f, 470, 200), "-");
    for (int x : {350, 570, 740})
        EXPECT_EQ(TextAt(f, x, 440), "-") << x;
}

// The user coach's own profile as he sees it, with his actions.
TEST_F(StaffScreenTest, TheUserCoachsProfilePicture)
{
    User(0).m_coach.mi_careerCounters[STAFFCOUNT_CURRENT_TENURE] = 214;
    Staff(m_world.mi_employedId).mi_careerCounters[STAFFCOUNT_CURRENT_TENURE] = 214;
    ASSERT_NO_FATAL_FAILURE(OpenStaff(m_world.mi_employedId));
    EXPECT_EQ(TextAt(Record(), 400, 480), "214 days");
    ASSERT_NO_FATAL_FAILURE(Screenshot("staff_profile"));
}

// Leaving frees every widget; entering twice leaves one set.
TEST_F(StaffScreenTest, LeaveFreesTheWidgets)
{
    ASSERT_NO_FATAL_FAILURE(OpenStaff(m_world.mi_employedId));
    StaffScreen_Enter();
    EXPECT_EQ(g_staffPanel.mv_widgets.size(), 13u);
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_staffResignButton));
    Game().SwitchScreen(MAIN_SCREEN);
    EXPECT_TRUE(g_staffPanel.mv_widgets.empty());
    EXPECT_EQ(g_staffAction, STAFFACTION_NONE);
    for (const CWidget* w : std::initializer_list<const CWidget*>{
             g_staffTitleBar, g_staffConfirmWindow, g_staffYesButton, g_staffNoButton, g_staffResignButton,
             g_staffSeasonHolidayButton, g_staffNextHolidayButton, g_staffNationalityLink,
             g_staffSecondNationalityLink, g_staffClubLink, g_staffNationLink, g_staffProfileTab,
             g_staffAchievementsTab, g_staffJobBar, g_staffTrophyBar})
        EXPECT_EQ(w, nullptr);
    EXPECT_EQ(g_staffJobList.Bar(), nullptr);
    EXPECT_EQ(g_staffTrophyList.Bar(), nullptr);
}

} // namespace staffscreentest
