// The club page's frame on the generated world: the tabs only the club's
// coach may use, the page each coach left and the page the day advance asks
// for, the squad list's rows, bar and kept scroll value, the links to the
// coaches' pages, the application for a vacant post and a club id that
// names no club; and its team selection: the eleven drawn with its roles,
// "Auto Selection" offered only to the club's own coach on the selection
// page, and a pick that the day advance's check of the selection then lets
// through to the match.
#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "career/ShellHooks.h"
#include "screens/office/OfficeScreens.h"
#include "screens/office/TeamPage.h"
#include "screens/shared/TacticsOrders.h"
#include "shell/Game.h"
#include "shell/Program.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/TitleBar.h"
#include "shell/gui/Window.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/Headless.h"
#include "world/Calendar.h"
#include "world/Fixture.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ScrollBar.h"

#include "tests/common/DrawLogQueries.h"
#include "tests/common/HintCheck.h"
#include "tests/common/GeneratedWorld.h"
#include "tests/office/ClubPageKit.h"
#include "tests/office/OfficePageKit.h"
#include "tests/shell/FrameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace teampagetest {

using clubpage::OTHER_CLUB;
using clubpage::Usable;
using clubpage::USER_CLUB;
using clubpage::USER_STAFF_ID;
constexpr const char* INCOMPLETE_TEXT =
    "Team incomplete. Please select 11 fit players, then assign a captain, wicket keeper and two opening bowlers";

using officetest::Shown;

// The club page's kit, with the assistant's button clicked.
class TeamPageTest : public clubpage::CClubPageTest {
protected:
    void ClickAutoSelection()
    {
        // Where the button stands, whether or not it is shown.
        frametest::Click(*m_headless, 782 + 75, 173 + 10);
    }
};

// The day stands at its check of the user's eleven with the page open: an
// empty eleven is refused with the box; "Auto Selection" fills it, and the
// check then lets the day go on to the match without a box.
TEST_F(TeamPageTest, AutoSelectionFillsAnElevenTheDayAdvanceAccepts)
{
    ClearEleven(Club());
    g_userSidesToday = {USER_CLUB};
    m_calendar.mi_dayStep = DAYSTEP_CHECK_SELECTION;
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAM_PAGE_SELECTION));

    m_calendar.AdvanceDay();
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_CHECK_SELECTION);
    ASSERT_EQ(g_messageQueue.size(), 1u);
    EXPECT_STREQ(g_messageQueue.back().ms_text, INCOMPLETE_TEXT);
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    // The user answers the box, then asks his assistant.
    frametest::Tick(*m_headless);
    ASSERT_NE(g_messageBox.m_window, nullptr);
    ASSERT_EQ(g_messageBox.m_window->mb_visible, 1);
    const CWindow& box = *g_messageBox.m_window;
    const CButton& ok = *g_messageBox.m_ok;
    frametest::Click(*m_headless, box.mi_x + ok.mi_x + ok.mi_width / 2,
                     box.mi_y + box.mi_titleHeight + ok.mi_y + ok.mi_height / 2);
    ASSERT_EQ(g_messageBox.m_window->mb_visible, 0);
    ASSERT_TRUE(Shown(g_teamAutoSelectButton));
    ClickAutoSelection();

    const CTeam& club = Club();
    std::vector<int32_t> eleven(std::begin(club.mi_eleven), std::end(club.mi_eleven));
    for (int32_t index : eleven) {
        const CPlayer* p = PlayerByIndex(index);
        ASSERT_NE(p, nullptr) << index;
        EXPECT_FALSE(p->mb_injured || p->mb_onNationalDuty || p->mb_rested) << index;
        EXPECT_NE(std::find(std::begin(club.mi_squad), std::end(club.mi_squad), index), std::end(club.mi_squad))
            << index << " is not in the squad";
    }
    std::vector<int32_t> sorted = eleven;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a player picked twice";
    for (int32_t role : {club.mi_captain, club.mi_wicketKeeper, club.mi_openingBowler1, club.mi_openingBowler2})
        EXPECT_NE(std::find(eleven.begin(), eleven.end(), role), eleven.end()) << role;
    EXPECT_NE(club.mi_openingBowler1, club.mi_openingBowler2);

    const size_t boxes = g_messageQueue.size();
    m_calendar.AdvanceDay();
    EXPECT_NE(m_calendar.mi_dayStep, DAYSTEP_CHECK_SELECTION);
    EXPECT_TRUE(g_userSidesToday.empty());
    for (size_t i = boxes; i < g_messageQueue.size(); ++i)
        EXPECT_STRNE(g_messageQueue[i].ms_text, INCOMPLETE_TEXT);
    EXPECT_TRUE(CareerProblems().empty());
}

// One player of a complete eleven injured: the page draws his band red and
// his name grey; the pick leaves him out.
TEST_F(TeamPageTest, TheElevenIsDrawnInBattingOrderWithItsRoles)
{
    TeamScreen_AutoSelection(Club());
    CTeam& club = Club();
    const int32_t hurt = club.mi_eleven[3];
    PlayerByIndex(hurt)->mb_injured = 1;
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAM_PAGE_SELECTION));
    EXPECT_STREQ(g_teamTitleBar->ms_caption, "Tactics");

    const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
    auto text = [&](int x, int y) -> const CWidgetDrawCall* {
        for (const CWidgetDrawCall& call : frame)
            if (call.mi_kind == DRAW_TEXT && call.mi_x == x && call.mi_y == y)
                return &call;
        return nullptr;
    };
    auto fill = [&](int x1, int y1) -> const CWidgetDrawCall* {
        for (const CWidgetDrawCall& call : frame)
            if (call.mi_kind == DRAW_FILL && call.mi_x == x1 && call.mi_y == y1)
                return &call;
        return nullptr;
    };
    ASSERT_NE(text(512, 15), nullptr);
    EXPECT_EQ(text(512, 15)->ms_text, "New South Wales Sentinels");
    ASSERT_NE(text(512, 50), nullptr);
    EXPECT_EQ(text(512, 50)->ms_text, "Ann Lee");
    ASSERT_NE(text(580, 173), nullptr);
    EXPECT_EQ(text(580, 173)->ms_text, "Team Selection");
    for (int k = 0; k < CTeam::ELEVEN; ++k) {
        SCOPED_TRACE(k);
        const CPlayer& p = *PlayerByIndex(club.mi_eleven[k]);
        const int y = 205 + 25 * k;
        ASSERT_NE(text(588, y), nullptr);
        EXPECT_EQ(text(588, y)->ms_text, std::to_string(k + 1));
        const CWidgetDrawCall* name = text(635, y);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->ms_text, std::string(p.ms_initials) + " " + p.ms_surname);
        EXPECT_EQ(name->mi_colour, k == 3 ? 0xFFCDCDCDu : 0xFFFFFFFFu);
        const CWidgetDrawCall* band = fill(582, 202 + 25 * k);
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->mi_colour == 0xFFA00000u, k == 3);
        const int32_t index = club.mi_eleven[k];
        EXPECT_EQ(text(785, y) != nullptr, club.mi_captain == index);
        EXPECT_EQ(text(810, y) != nullptr, club.mi_wicketKeeper == index);
        const CWidgetDrawCall* opener = text(845, y);
        const bool opens = club.mi_wicketKeeper != index
                           && (club.mi_openingBowler1 == index || club.mi_openingBowler2 == index);
        ASSERT_EQ(opener != nullptr, opens);
        if (opener) {
            EXPECT_EQ(opener->ms_text, club.mi_openingBowler1 == index ? "OB1" : "OB2");
        }
    }

    // Asked again, the assistant leaves the injured player out.
    ClickAutoSelection();
    EXPECT_EQ(std::find(std::begin(club.mi_eleven), std::end(club.mi_eleven), hurt), std::end(club.mi_eleven));
}

// The button is the club's coach's alone, and only on the selection page:
// elsewhere it is neither shown nor clickable, and a click where it would
// be leaves the eleven as it was.
TEST_F(TeamPageTest, AutoSelectionIsOfferedOnlyToTheClubsCoachOnTheSelectionPage)
{
    struct Case {
        const char* what;
        int32_t club;
        int32_t page;
        int32_t coachIndex;
        bool offered;
    };
    const Case cases[] = {
        {"the user's club, selection page", USER_CLUB, TEAM_PAGE_SELECTION, 0, true},
        {"a club he does not coach", OTHER_CLUB, TEAM_PAGE_SELECTION, 0, false},
        {"the squad page of his club", USER_CLUB, 5001, 0, false},
        {"no served coach", USER_CLUB, TEAM_PAGE_SELECTION, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearEleven(Club(c.club));
        m_calendar.mi_userCoachIndex = c.coachIndex;
        ASSERT_NO_FATAL_FAILURE(Open(c.club, c.page));
        ASSERT_NE(g_teamAutoSelectButton, nullptr);
        EXPECT_EQ(Shown(g_teamAutoSelectButton), c.offered);
        if (!c.offered) {
            EXPECT_EQ(g_teamAutoSelectButton->mb_disabled, 1);
        }
        EXPECT_STREQ(g_teamAutoSelectButton->ms_hint, "Ask your assistant to select the team");
        ClickAutoSelection();
        EXPECT_EQ(Club(c.club).mi_eleven[0] != -1, c.offered);
        Game().SwitchScreen(MENU_SCREEN);
        EXPECT_EQ(g_teamAutoSelectButton, nullptr);
    }
    // A coach whose club has no coach at all (id 0) is no match for a
    // served coach with id 0 either.
    Club(OTHER_CLUB).mi_coachId = 0;
    g_UserCoaches.front().m_coach.mi_id = 0;
    m_calendar.mi_userCoachIndex = 0;
    EXPECT_FALSE(TeamPage_CoachedByUser(Club(OTHER_CLUB)));
}

// A club with fewer than eleven fit players: the assistant finds no side,
// the eleven is left empty and the day advance goes on refusing it.
TEST_F(TeamPageTest, NoElevenToPickLeavesTheSelectionIncomplete)
{
    CTeam& club = Club();
    int fit = 0;
    for (int32_t index : club.mi_squad) {
        CPlayer* p = index > 0 ? PlayerByIndex(index) : nullptr;
        if (p && !p->mb_injured && !p->mb_onNationalDuty && !p->mb_rested && ++fit > 10)
            p->mb_injured = 1;
    }
    ASSERT_GT(fit, 10) << "the squad had no eleven to begin with";
    g_userSidesToday = {USER_CLUB};
    m_calendar.mi_dayStep = DAYSTEP_CHECK_SELECTION;
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAM_PAGE_SELECTION));
    ClickAutoSelection();
    for (int32_t index : club.mi_eleven)
        EXPECT_EQ(index, -1);
    m_calendar.AdvanceDay();
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_CHECK_SELECTION);
    ASSERT_FALSE(g_messageQueue.empty());
    EXPECT_STREQ(g_messageQueue.back().ms_text, INCOMPLETE_TEXT);
    // Every band is red and holds no name.
    const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
    for (int k = 0; k < CTeam::ELEVEN; ++k) {
        bool red = false;
        for (const CWidgetDrawCall& call : frame) {
            if (call.mi_kind == DRAW_FILL && call.mi_x == 582 && call.mi_y == 202 + 25 * k)
                red = call.mi_colour == 0xFFA00000u;
            EXPECT_FALSE(call.mi_kind == DRAW_TEXT && call.mi_x == 635 && call.mi_y == 205 + 25 * k) << k;
        }
        EXPECT_TRUE(red) << k;
    }
}

// The shell's Squad button opens the page on the user's own club, whatever
// club the page showed last, on the page he left (the squad: another club's
// selection is not his to see), with his own tabs open to him.
TEST_F(TeamPageTest, TheSquadButtonShowsTheUsersClub)
{
    ASSERT_NO_FATAL_FAILURE(Open(OTHER_CLUB, TEAM_PAGE_SELECTION));
    EXPECT_FALSE(Shown(g_teamAutoSelectButton));
    EXPECT_EQ(g_teamPageCode, TEAMPAGE_SQUAD);
    EXPECT_FALSE(Shown(g_teamTabs[TEAMTAB_SELECTION]));
    const CButton* squad = g_shellControls.m_squad.get();
    ASSERT_NE(squad, nullptr);
    ASSERT_TRUE(Shown(squad));
    frametest::Click(*m_headless, squad->mi_x + squad->mi_width / 2, squad->mi_y + squad->mi_height / 2);
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    ASSERT_NE(TeamPage_Club(), nullptr);
    EXPECT_EQ(TeamPage_Club()->mi_id, USER_CLUB);
    EXPECT_EQ(g_teamPageCode, TEAMPAGE_SQUAD);
    EXPECT_TRUE(Shown(g_teamTabs[TEAMTAB_SELECTION]));
    EXPECT_TRUE(Shown(g_teamTabs[TEAMTAB_FINANCES]));
}

// The pick is made for the ground of the club's next fixture: today's or a
// later one, the earliest in the season, at its own ground or else the home
// club's; none left gives 0.
TEST_F(TeamPageTest, TheNextFixturesGroundIsTheVenueOfThePick)
{
    const int32_t home = Club().mi_homeGroundId;
    const int32_t away = Club(OTHER_CLUB).mi_homeGroundId;
    ASSERT_NE(home, away);
    auto fixture = [](int32_t homeId, int32_t awayId, int32_t ground, int day, int dayNumber) {
        CFixture f;
        f.mi_homeId = homeId;
        f.mi_awayId = awayId;
        f.mi_groundId = ground;
        f.m_date.mi_day = day;
        f.m_date.mi_month = 10;
        f.m_date.mi_year = 2007;
        f.m_date.mi_dayNumber = dayNumber;
        return f;
    };
    g_Fixtures.clear();
    EXPECT_EQ(TeamPage_NextFixtureGround(USER_CLUB), 0);
    g_Fixtures = {fixture(USER_CLUB, OTHER_CLUB, 0, 9, 8)}; // already played
    EXPECT_EQ(TeamPage_NextFixtureGround(USER_CLUB), 0);
    g_Fixtures.push_back(fixture(OTHER_CLUB, USER_CLUB, 0, 20, 19));
    EXPECT_EQ(TeamPage_NextFixtureGround(USER_CLUB), away) << "no ground named: the home club's";
    g_Fixtures.push_back(fixture(1103, USER_CLUB, 4242, 11, 10));
    EXPECT_EQ(TeamPage_NextFixtureGround(USER_CLUB), 4242) << "today's, at its own ground";
    g_Fixtures.push_back(fixture(1103, 1104, 77, 11, 10));
    EXPECT_EQ(TeamPage_NextFixtureGround(USER_CLUB), 4242) << "another clubs' fixture";
}

// ------------------------------------------------------------ the frame

constexpr int32_t SECOND_STAFF_ID = 90002;

class ClubFrameTest : public clubpage::CClubPageTest {
protected:
    static CUserCoach& Coach(size_t index = 0) { return g_UserCoaches.at(index); }

    // A second user coach, in charge of the other club.
    void AddSecondCoach()
    {
        g_UserCoaches.emplace_back();
        CStaff& coach = g_UserCoaches.back().m_coach;
        coach.mi_id = SECOND_STAFF_ID;
        coach.mi_teamId = OTHER_CLUB;
        std::strcpy(coach.ms_firstName, "Bo");
        std::strcpy(coach.ms_surname, "Ng");
        Club(OTHER_CLUB).mi_coachId = SECOND_STAFF_ID;
        Club(OTHER_CLUB).mb_humanManaged = 1;
    }

    // The page left for another screen, as the shell's buttons leave it.
    void LeavePage() { Game().SwitchScreen(MAIN_SCREEN); }

    // The middle of list row i, on the name.
    void ClickRow(int i) { frametest::Click(*m_headless, 350, TEAM_FIRST_ROW_Y + 5 + TEAM_ROW_HEIGHT * i); }

    static const char* Title() { return g_teamTitleBar ? g_teamTitleBar->ms_caption : "<no title bar>"; }
};

// The selection and the finances are the club's coach's: their tabs take
// clicks only from the served coach of the club, and those pages asked for
// by anyone else show the squad. The other four tabs work for every club.
TEST_F(ClubFrameTest, OnlyTheClubsCoachOpensItsSelectionAndFinances)
{
    AddSecondCoach();
    struct Case {
        const char* what;
        int32_t club;
        size_t coachIndex;
        bool own;
    };
    const Case cases[] = {
        {"his own club", USER_CLUB, 0, true},
        {"a club another user coaches", OTHER_CLUB, 0, false},
        {"that club for its own coach", OTHER_CLUB, 1, true},
        {"a club with a computer coach", 1103, 0, false},
        {"no coach served", USER_CLUB, 7, false},
    };
    for (const Case& c : cases) {
        for (const int32_t page : {TEAMPAGE_SELECTION, TEAMPAGE_FINANCES}) {
            SCOPED_TRACE(std::string(c.what) + ", page " + std::to_string(page));
            for (CUserCoach& coach : g_UserCoaches)
                coach.mb_teamPageSaved = 0;
            m_calendar.mi_userCoachIndex = static_cast<int32_t>(c.coachIndex);
            ASSERT_NO_FATAL_FAILURE(Open(c.club, page));
            EXPECT_EQ(g_teamPageCode, c.own ? page : TEAMPAGE_SQUAD);
            EXPECT_STREQ(Title(), c.own ? (page == TEAMPAGE_SELECTION ? "Tactics" : "Finances") : "Squad");
            EXPECT_EQ(Usable(g_teamTabs[TEAMTAB_SELECTION]), c.own);
            EXPECT_EQ(Usable(g_teamTabs[TEAMTAB_FINANCES]), c.own);
            for (TeamTab t : {TEAMTAB_SQUAD, TEAMTAB_FIXTURES, TEAMTAB_TRANSFERS, TEAMTAB_GENERAL})
                EXPECT_TRUE(Usable(g_teamTabs[t])) << t;
            for (CButton* tab : g_teamTabs)
                EXPECT_EQ(tab->mb_visible, 1);
            // A click on a tab he may not use changes nothing.
            ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamTabs[TEAMTAB_SELECTION]));
            EXPECT_EQ(g_teamPageCode == TEAMPAGE_SELECTION, c.own);
            LeavePage();
        }
    }
}

// Each tab turns the page to its own title; the widgets of the list pages
// show only on those.
TEST_F(ClubFrameTest, TheTabsTurnThePage)
{
    const struct {
        TeamTab tab;
        int32_t page;
        const char* title;
    } tabs[] = {
        {TEAMTAB_FIXTURES, TEAMPAGE_FIXTURES, "Fixtures"},
        {TEAMTAB_SELECTION, TEAMPAGE_SELECTION, "Tactics"},
        {TEAMTAB_FINANCES, TEAMPAGE_FINANCES, "Finances"},
        {TEAMTAB_TRANSFERS, TEAMPAGE_TRANSFERS, "Transfers"},
        {TEAMTAB_GENERAL, TEAMPAGE_GENERAL, "General Information"},
        {TEAMTAB_SQUAD, TEAMPAGE_SQUAD, "Squad"},
    };
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.title);
        ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamTabs[t.tab]));
        EXPECT_EQ(g_teamPageCode, t.page);
        EXPECT_STREQ(Title(), t.title);
        const bool squad = t.page == TEAMPAGE_SQUAD;
        const bool selection = t.page == TEAMPAGE_SELECTION;
        EXPECT_EQ(Usable(g_teamViewChoice), squad);
        EXPECT_EQ(Usable(g_teamSortChoice), squad);
        EXPECT_EQ(Usable(g_teamOrderChoice), selection);
        EXPECT_EQ(Usable(g_teamAutoSelectButton), selection);
        EXPECT_EQ(Usable(g_teamRows[0]), squad || selection);
        EXPECT_EQ(Usable(g_teamCoachSpot), t.page == TEAMPAGE_GENERAL);
        // The selection page darkens its own boxes; every other page the
        // one content area.
        const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
        bool area = false;
        for (const CWidgetDrawCall& call : frame)
            area = area || (call.mi_kind == DRAW_DIM && call.mi_x == 207 && call.mi_y == 150);
        EXPECT_EQ(area, !selection);
    }
}

// Each coach finds the club page as he left it that day: his page and view,
// not the other coach's. A coach's first visit of the day shows the page
// asked for in the basic view.
TEST_F(ClubFrameTest, TwoCoachesKeepTheirOwnPagesAndViews)
{
    AddSecondCoach();
    // Ann takes the selection page, then looks at her squad's contracts.
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamTabs[TEAMTAB_SELECTION]));
    g_teamView = 5022;
    LeavePage();
    EXPECT_EQ(Coach(0).mb_teamPageSaved, 1);
    EXPECT_EQ(Coach(0).mi_teamPageState[0], TEAMPAGE_SELECTION);
    EXPECT_EQ(Coach(0).mi_teamPageState[3], 5022);

    // Bo's first visit of the day: her club's squad in the basic view (its
    // selection is not his); he goes on to its fixtures.
    m_calendar.mi_userCoachIndex = 1;
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB));
    EXPECT_STREQ(Title(), "Squad");
    EXPECT_EQ(g_teamView, 5001);
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamTabs[TEAMTAB_FIXTURES]));
    g_teamView = 5024;
    LeavePage();
    EXPECT_EQ(Coach(1).mi_teamPageState[0], TEAMPAGE_FIXTURES);
    EXPECT_EQ(Coach(1).mi_teamPageState[3], 5024);

    // Each comes back to his own, whatever club he opens.
    m_calendar.mi_userCoachIndex = 0;
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB));
    EXPECT_EQ(g_teamPageCode, TEAMPAGE_SELECTION);
    EXPECT_STREQ(Title(), "Tactics");
    EXPECT_EQ(g_teamView, 5022);
    LeavePage();
    m_calendar.mi_userCoachIndex = 1;
    ASSERT_NO_FATAL_FAILURE(Open(OTHER_CLUB));
    EXPECT_EQ(g_teamPageCode, TEAMPAGE_FIXTURES);
    EXPECT_EQ(g_teamView, 5024);
    LeavePage();

    // The morning clears what he left: the page asked for, the basic view.
    Coach(1).mb_teamPageSaved = 0;
    ASSERT_NO_FATAL_FAILURE(Open(OTHER_CLUB, TEAMPAGE_SELECTION));
    EXPECT_EQ(g_teamPageCode, TEAMPAGE_SELECTION);
    EXPECT_EQ(g_teamView, 5001);
}

// The rows of the view and sort choices go with the coach too, and the
// list is sorted again by his choice.
TEST_F(ClubFrameTest, TwoCoachesKeepTheirOwnChoices)
{
    AddSecondCoach();
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_GT(g_teamViewChoice->RowCount(), 4);
    // Ann: "Bowling skills" sorted by "Skill".
    g_teamViewChoice->Open();
    g_teamViewChoice->mi_selected = 4;
    g_teamViewChoice->mi_ddState = DROPDOWN_CHOSEN;
    frametest::Tick(*m_headless);
    ASSERT_EQ(g_teamView, 5025);
    ASSERT_GT(g_teamSortChoice->RowCount(), 3);
    g_teamSortChoice->Open();
    g_teamSortChoice->mi_selected = 3;
    g_teamSortChoice->mi_ddState = DROPDOWN_CHOSEN;
    frametest::Tick(*m_headless);
    // Players of equal skill come in no fixed order: the skills' order is
    // what she chose.
    const auto skills = [] {
        std::vector<int32_t> s;
        for (int32_t p : g_teamSquadList)
            s.push_back(PlayerByIndex(p)->mi_bowlingSkill);
        return s;
    };
    const std::vector<int32_t> annsSkills = skills();
    ASSERT_TRUE(std::is_sorted(annsSkills.rbegin(), annsSkills.rend()));
    LeavePage();
    EXPECT_EQ(Coach(0).mi_teamPageState[1], 4);
    EXPECT_EQ(Coach(0).mi_teamPageState[2], 3);

    // Bo: the basic view, by batting position.
    m_calendar.mi_userCoachIndex = 1;
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB));
    EXPECT_EQ(g_teamViewChoice->mi_selected, 0);
    g_teamSortChoice->Open();
    g_teamSortChoice->mi_selected = 3;
    g_teamSortChoice->mi_ddState = DROPDOWN_CHOSEN;
    frametest::Tick(*m_headless);
    LeavePage();

    m_calendar.mi_userCoachIndex = 0;
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB));
    EXPECT_EQ(g_teamView, 5025);
    EXPECT_EQ(g_teamViewChoice->mi_selected, 4);
    EXPECT_STREQ(g_teamViewChoice->ms_caption, "Bowling skills");
    EXPECT_EQ(g_teamSortChoice->mi_selected, 3);
    EXPECT_EQ(skills(), annsSkills);
}

// A page or view a damaged saved game left in the coach's record shows the
// squad in the basic view; a stored selection or finances page of a club
// nobody human manages shows its squad.
TEST_F(ClubFrameTest, AStoredPageTheClubDoesNotOfferShowsTheSquad)
{
    struct Case {
        const char* what;
        int32_t club;
        int32_t stored[4];
        const char* title;
        int32_t view;
    };
    const Case cases[] = {
        {"his club's selection", USER_CLUB, {TEAMPAGE_SELECTION, 0, 0, 5001}, "Tactics", 5001},
        {"his club's finances", USER_CLUB, {TEAMPAGE_FINANCES, 0, 0, 5001}, "Finances", 5001},
        {"an unmanaged club's selection", 1103, {TEAMPAGE_SELECTION, 0, 0, 5001}, "Squad", 5001},
        {"an unmanaged club's finances", 1103, {TEAMPAGE_FINANCES, 0, 0, 5001}, "Squad", 5001},
        {"its fixtures", 1103, {TEAMPAGE_FIXTURES, 0, 0, 5009}, "Fixtures", 5009},
        {"no page at all", USER_CLUB, {0, 0, 0, 5001}, "Squad", 5001},
        {"a code no page has", USER_CLUB, {-77, 99, -5, 5001}, "Squad", 5001},
        {"a view no list has", USER_CLUB, {TEAMPAGE_SQUAD, 3, 0, 5021}, "Squad", 5001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Coach().mb_teamPageSaved = 1;
        std::copy(std::begin(c.stored), std::end(c.stored), Coach().mi_teamPageState);
        ASSERT_NO_FATAL_FAILURE(Open(c.club));
        EXPECT_STREQ(Title(), c.title);
        EXPECT_EQ(Usable(g_teamViewChoice), std::string(c.title) == "Squad");
        EXPECT_EQ(g_teamView, c.view);
        EXPECT_GE(g_teamViewChoice->mi_selected, 0);
        EXPECT_LE(g_teamViewChoice->mi_selected, std::max(0, g_teamViewChoice->RowCount() - 1));
        LeavePage();
    }
}

// The selection page the coach left on his own club gives way to the squad
// of a club he does not coach, and that squad comes in the order he chose
// for it, not in the selection's order.
TEST_F(ClubFrameTest, ASquadShownInsteadOfTheSelectionKeepsItsOwnOrder)
{
    Coach().mb_teamPageSaved = 1;
    const int32_t stored[4] = {TEAMPAGE_SELECTION, 4, 3, 5025}; // "Bowling skills" by "Skill"
    std::copy(std::begin(stored), std::end(stored), Coach().mi_teamPageState);
    g_teamTacticsOrder = 207; // the selection by fitness
    ASSERT_NO_FATAL_FAILURE(Open(1103));
    EXPECT_STREQ(Title(), "Squad");
    EXPECT_EQ(g_teamView, 5025);
    EXPECT_STREQ(g_teamSortChoice->ms_caption, "Skill");
    std::vector<int32_t> skills;
    for (int32_t p : g_teamSquadList)
        skills.push_back(PlayerByIndex(p)->mi_bowlingSkill);
    ASSERT_GT(skills.size(), 1u);
    EXPECT_TRUE(std::is_sorted(skills.rbegin(), skills.rend()));
}

// The coach looked at his squad in the morning; when the day stops for his
// eleven it opens the selection page, not the page he left, and keeps it
// there while it waits. Asked for on any other day, the selection gives way
// to the page he left.
TEST_F(ClubFrameTest, TheDaysPromptOpensTheElevenAfterAMorningVisit)
{
    ClearEleven(Club());
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_SQUAD));
    LeavePage();
    ASSERT_EQ(Coach().mi_teamPageState[0], TEAMPAGE_SQUAD);

    g_userSidesToday = {USER_CLUB};
    m_calendar.mi_dayStep = DAYSTEP_CHECK_SELECTION;
    m_calendar.AdvanceDay();
    ASSERT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    EXPECT_EQ(g_teamPageCode, TEAMPAGE_SELECTION);
    EXPECT_STREQ(Title(), "Tactics");
    EXPECT_TRUE(Usable(g_teamAutoSelectButton));
    // Continue again: the eleven is refused and the page opened once more.
    frametest::Tick(*m_headless);
    m_calendar.AdvanceDay();
    ASSERT_FALSE(g_messageQueue.empty());
    EXPECT_EQ(m_calendar.mi_dayStep, DAYSTEP_CHECK_SELECTION);
    EXPECT_EQ(g_teamPageCode, TEAMPAGE_SELECTION);

    // Another club's check, or none: the page he left comes back.
    for (const bool otherSide : {true, false}) {
        SCOPED_TRACE(otherSide ? "the day waits for another side" : "the day does not wait");
        LeavePage();
        Coach().mi_teamPageState[0] = TEAMPAGE_FIXTURES;
        g_userSidesToday = {OTHER_CLUB};
        if (!otherSide)
            m_calendar.mi_dayStep = DAYSTEP_USER_MATCH;
        ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_SELECTION));
        EXPECT_EQ(g_teamPageCode, TEAMPAGE_FIXTURES);
    }
}

// The squad page and the selection page share one list, each in its own
// order: the squad tab taken from the selection the day's prompt opened
// lists the squad in the order its sort choice names ("Name"), not in the
// selection's; back on the selection the list takes its order again.
TEST_F(ClubFrameTest, EachTabOfTheSharedListShowsItInItsOwnOrder)
{
    // Fitter by squad slot: the selection's fitness order is not the
    // order of the names.
    for (int slot = 0; slot < clubpage::SQUAD_SIZE; ++slot)
        Squad(slot).mf_fitness = 60.0f + static_cast<float>(slot);
    g_teamTacticsOrder = TACTICS_FITNESS;
    ClearEleven(Club());
    g_userSidesToday = {USER_CLUB};
    m_calendar.mi_dayStep = DAYSTEP_CHECK_SELECTION;
    m_calendar.AdvanceDay();
    ASSERT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    ASSERT_EQ(g_teamPageCode, TEAMPAGE_SELECTION);
    std::vector<int32_t> byFitness = g_teamSquadList;
    SortByTacticsCode(byFitness, TACTICS_FITNESS);
    ASSERT_EQ(g_teamSquadList, byFitness);

    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamTabs[TEAMTAB_SQUAD]));
    ASSERT_EQ(g_teamPageCode, TEAMPAGE_SQUAD);
    EXPECT_STREQ(g_teamSortChoice->ms_caption, "Name");
    const std::vector<int32_t> shown = g_teamSquadList;
    ASSERT_NO_FATAL_FAILURE(ChooseRow(g_teamSortChoice, 0)); // "Name", chosen
    ASSERT_NE(g_teamSquadList, byFitness);
    EXPECT_EQ(shown, g_teamSquadList) << "the squad tab lists the squad by name";

    // A column chosen on the squad page comes back with the page.
    ASSERT_NO_FATAL_FAILURE(ChooseRow(g_teamSortChoice, 2));
    const std::string column = g_teamSortChoice->ms_caption;
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamTabs[TEAMTAB_SELECTION]));
    EXPECT_EQ(g_teamSquadList, byFitness) << "the selection in its own order";
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamTabs[TEAMTAB_SQUAD]));
    EXPECT_EQ(g_teamSortChoice->ms_caption, column);
    const std::vector<int32_t> back = g_teamSquadList;
    ASSERT_NO_FATAL_FAILURE(ChooseRow(g_teamSortChoice, 2));
    EXPECT_EQ(back, g_teamSquadList) << "by " << column;
}

// The day advance names the selection page while the club page shows: the
// career's call lays the page out through the shell's hook. With another
// screen current the call changes nothing.
TEST_F(ClubFrameTest, TheCareersCallLaysOutThePageItNames)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_STREQ(Title(), "Squad");
    g_teamPageCode = TEAMPAGE_SELECTION;
    TeamScreen_ShowPage();
    EXPECT_STREQ(Title(), "Tactics");
    EXPECT_TRUE(Usable(g_teamOrderChoice));
    EXPECT_FALSE(Usable(g_teamViewChoice));
    EXPECT_EQ(g_teamRows[0]->mi_width, 303);

    LeavePage();
    g_teamPageCode = 4711;
    TeamScreen_ShowPage();
    EXPECT_EQ(g_teamPageCode, 4711);
}

// The list scrolls only when more than 22 players would be shown: its bar
// stands beside the list of each page with the range 0 to the players
// past 22; one row spot per player shown, as wide as the page's list.
TEST_F(ClubFrameTest, TheListScrollsFromTwentyThreePlayers)
{
    const struct {
        int players;
        bool bar;
        int maximum;
    } squads[] = {{12, false, 0}, {22, false, 0}, {23, true, 1}, {30, true, 8}};
    for (const auto& squad : squads) {
        ASSERT_NO_FATAL_FAILURE(SetSquadSize(squad.players));
        for (const int32_t page : {TEAMPAGE_SQUAD, TEAMPAGE_SELECTION}) {
            SCOPED_TRACE(std::to_string(squad.players) + " players, page " + std::to_string(page));
            Coach().mb_teamPageSaved = 0;
            ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, page));
            ASSERT_EQ(g_teamSquadList.size(), size_t(squad.players));
            const bool selection = page == TEAMPAGE_SELECTION;
            EXPECT_EQ(Usable(g_teamScrollBar), squad.bar);
            EXPECT_EQ(g_teamScrollBar->mi_x, selection ? 512 : 980);
            EXPECT_EQ(g_teamScrollBar->mi_y, 180);
            if (squad.bar) {
                EXPECT_EQ(g_teamScrollBar->mi_minimum, 0);
                EXPECT_EQ(g_teamScrollBar->mi_maximum, squad.maximum);
            }
            for (int i = 0; i < TEAM_ROW_SPOTS; ++i) {
                SCOPED_TRACE(i);
                const bool shown = i < std::min(squad.players, TEAM_LIST_ROWS);
                ASSERT_EQ(Usable(g_teamRows[i]), shown);
                if (shown) {
                    EXPECT_EQ(g_teamRows[i]->mi_x, 208);
                    EXPECT_EQ(g_teamRows[i]->mi_y, 178 + 20 * i);
                    EXPECT_EQ(g_teamRows[i]->mi_width, selection ? 303 : 760);
                    EXPECT_EQ(g_teamRows[i]->mi_height, 19);
                }
            }
            LeavePage();
        }
    }
}

// The wheel scrolls the list and the page keeps the value for the next
// list it shows, of this club or another, when that list reaches so far; a
// shorter list starts at its top and leaves the kept value as it was.
TEST_F(ClubFrameTest, TheKeptScrollValueReturnsOnlyWithinTheList)
{
    ASSERT_NO_FATAL_FAILURE(SetSquadSize(30));
    ASSERT_NO_FATAL_FAILURE(Open());
    for (int k = 0; k < 5; ++k)
        Wheel(-1);
    EXPECT_EQ(g_teamList.First(), 5);
    EXPECT_EQ(g_teamSavedScroll, 5);
    Wheel(1);
    EXPECT_EQ(g_teamSavedScroll, 4);
    // The bar's own arrow moves it too.
    const CScrollBar& bar = *g_teamScrollBar;
    frametest::Click(*m_headless, bar.mi_x + 5, bar.mi_y + bar.mi_height - 5);
    EXPECT_EQ(g_teamList.First(), 5);
    EXPECT_EQ(g_teamSavedScroll, 5);
    const std::vector<int32_t> thirty = g_teamSquadList;
    LeavePage();

    ASSERT_NO_FATAL_FAILURE(SetSquadSize(25));
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(g_teamScrollBar->mi_maximum, 3);
    EXPECT_EQ(g_teamScrollBar->mi_value, 0);
    EXPECT_EQ(g_teamList.First(), 0);
    EXPECT_EQ(g_teamSavedScroll, 5);
    const int32_t top = g_teamSquadList.at(0);
    ClickRow(0);
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, top);

    ASSERT_NO_FATAL_FAILURE(SetSquadSize(30));
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_SELECTION));
    EXPECT_EQ(g_teamList.First(), 5);
    ClickRow(2);
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, thirty.at(7));
}

// A click on a row opens that player's page; a row below the last player
// has nothing to open.
TEST_F(ClubFrameTest, ARowOpensItsPlayer)
{
    ASSERT_NO_FATAL_FAILURE(SetSquadSize(20));
    ASSERT_NO_FATAL_FAILURE(Open());
    ClickRow(21);
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    const int32_t last = g_teamSquadList.at(19);
    ClickRow(19);
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, last);
}

// A click without a move on a name of the selection list opens the
// player's page in the middle of the tick's input; the page's widgets are
// gone by then and nothing after the switch may touch them (the sanitizer
// build watches).
TEST_F(ClubFrameTest, AClickOnANameOfTheSelectionListEndsTheTick)
{
    for (const int32_t page : {TEAMPAGE_SELECTION, TEAMPAGE_SQUAD}) {
        SCOPED_TRACE(page);
        Coach().mb_teamPageSaved = 0;
        ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, page));
        ASSERT_EQ(g_teamPageCode, page);
        const int32_t first = g_teamSquadList.at(0);
        const int y = TEAM_FIRST_ROW_Y + 5;
        Mouse(300, y, false);
        Mouse(300, y, true);
        Mouse(300, y, false);
        EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
        EXPECT_EQ(g_targetPlayerId, first);
        EXPECT_EQ(g_teamTitleBar, nullptr);
        EXPECT_EQ(g_teamRows[0], nullptr);
        EXPECT_TRUE(g_teamPagePanel.mv_widgets.empty());
        // A few more ticks on the next screen.
        Mouse(300, y, false);
    }
}

// The coach's name on the general information page opens his page; a club
// without a coach has nobody to open.
TEST_F(ClubFrameTest, TheCoachsNameOpensHisPage)
{
    const int32_t computerCoach = Club(1103).mi_coachId;
    ASSERT_GE(computerCoach, 1);
    ASSERT_NE(FindStaff(computerCoach), nullptr);
    ASSERT_NO_FATAL_FAILURE(Open(1103, TEAMPAGE_GENERAL));
    ASSERT_TRUE(Usable(g_teamCoachSpot));
    EXPECT_EQ(g_teamCoachSpot->mi_x, 300);
    EXPECT_EQ(g_teamCoachSpot->mi_y, 220);
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamCoachSpot));
    EXPECT_EQ(Game().mi_currentScreen, STAFF_SCREEN);
    EXPECT_EQ(g_targetStaffId, computerCoach);

    g_targetStaffId = -1;
    Club(1103).mi_coachId = 0;
    ASSERT_NO_FATAL_FAILURE(Open(1103, TEAMPAGE_GENERAL));
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamCoachSpot));
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    EXPECT_EQ(g_targetStaffId, -1);
}

// The coach's name under the club's on his own club's page opens his
// profile; other clubs' pages show no name and no link.
TEST_F(ClubFrameTest, OnlyTheUsersClubLinksToHisProfile)
{
    for (const int32_t club : {OTHER_CLUB, USER_CLUB}) {
        SCOPED_TRACE(club);
        const bool own = club == USER_CLUB;
        ASSERT_NO_FATAL_FAILURE(Open(club));
        const std::vector<CWidgetDrawCall> frame = frametest::RecordFrame(Game());
        EXPECT_EQ(drawlog::TextStringAt(frame, 512, 15), FindTeam(club)->ms_name);
        EXPECT_EQ(drawlog::TextStringAt(frame, 512, 50), own ? "Ann Lee" : "<none>");
        EXPECT_EQ(Usable(g_teamProfileSpot), own);
        EXPECT_STREQ(g_teamProfileSpot->ms_hint, "Visit profile page");
        frametest::Click(*m_headless, 512, 60);
        EXPECT_EQ(Game().mi_currentScreen, own ? STAFF_SCREEN : TEAM_SCREEN);
        if (own) {
            EXPECT_EQ(g_targetStaffId, USER_STAFF_ID);
        }
    }
}

// A club without a coach takes the served coach's application once: the
// box says so, and the button stays off on every later visit of his, while
// another coach may still apply.
TEST_F(ClubFrameTest, ApplyingForAVacantPostIsDoneOnce)
{
    ASSERT_NO_FATAL_FAILURE(Open(1103));
    EXPECT_FALSE(Usable(g_teamApplyButton)) << "the club has a coach";
    EXPECT_EQ(g_teamApplyButton->mb_visible, 0);
    LeavePage();

    AddSecondCoach();
    CTeam& club = Club(1103);
    club.mi_coachId = 0;
    club.mv_coachMarket.clear();
    ASSERT_NO_FATAL_FAILURE(Open(1103));
    ASSERT_TRUE(Usable(g_teamApplyButton));
    ASSERT_NO_FATAL_FAILURE(Screenshot("club_frame_vacant_post"));
    EXPECT_LT(g_teamApplyButton->mi_x + g_teamApplyButton->mi_width, 924) << "over the club's badge";
    EXPECT_STREQ(g_teamApplyButton->ms_caption, "Apply");
    EXPECT_STREQ(g_teamApplyButton->ms_hint, "Apply for the job of coach");
    g_messageQueue.clear();
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamApplyButton));
    ASSERT_EQ(g_messageQueue.size(), 1u);
    EXPECT_STREQ(g_messageQueue[0].ms_text, "You have applied for this job");
    EXPECT_EQ(g_messageQueue[0].mi_kind, 201);
    const CCoachListEntry applied{COACHLIST_APPLIED, USER_STAFF_ID};
    ASSERT_EQ(club.mv_coachMarket.size(), 1u);
    EXPECT_EQ(club.mv_coachMarket[0], applied);
    EXPECT_EQ(g_teamApplyButton->mb_visible, 1);
    EXPECT_EQ(g_teamApplyButton->mb_disabled, 1);
    ASSERT_NO_FATAL_FAILURE(ClickWidget(g_teamApplyButton));
    EXPECT_EQ(club.mv_coachMarket.size(), 1u);
    LeavePage();

    ASSERT_NO_FATAL_FAILURE(Open(1103));
    EXPECT_EQ(g_teamApplyButton->mb_visible, 1);
    EXPECT_EQ(g_teamApplyButton->mb_disabled, 1);
    LeavePage();
    m_calendar.mi_userCoachIndex = 1;
    ASSERT_NO_FATAL_FAILURE(Open(1103));
    EXPECT_TRUE(Usable(g_teamApplyButton));
}

// A club id that names no club opens the home page, which Back does not
// lead away from to the club page.
TEST_F(ClubFrameTest, AnIdThatNamesNoClubOpensTheHomePage)
{
    for (const int32_t id : {0, -1101, 5, 99999}) {
        SCOPED_TRACE(id);
        Game().SwitchScreen(MENU_SCREEN);
        Game().mv_backStack.clear();
        g_teamPageId = id;
        g_teamPageCode = 0;
        Game().SwitchScreen(TEAM_SCREEN);
        EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
        EXPECT_EQ(std::count(Game().mv_backStack.begin(), Game().mv_backStack.end(), TEAM_SCREEN), 0);
        EXPECT_EQ(g_teamTitleBar, nullptr);
        frametest::Tick(*m_headless);
        EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
    }
}

// Enter takes the club's wage bill, lists the squad in slot order with
// every player's averages worked out afresh, and finds the served coach's
// next fixture; Leave frees the list and every widget.
TEST_F(ClubFrameTest, EnterBuildsTheListAndLeaveFreesIt)
{
    CPlayer& p = Squad(0);
    CPlayerStats& block = p.m_stats[4];
    block.mi_innings = 5;
    block.mi_notOuts = 1;
    block.mi_runs = 120;
    block.mf_battingAverage = 7.0f; // stale
    block.mi_wickets = 0;
    block.mf_bowlingAverage = 12.0f;
    g_Fixtures.clear();
    CFixture later;
    later.mi_homeId = OTHER_CLUB;
    later.mi_awayId = USER_CLUB;
    later.m_date = m_calendar.m_date;
    later.m_date.mi_day += 3;
    later.m_date.mi_dayNumber += 3;
    g_Fixtures.push_back(CFixture{});
    g_Fixtures.push_back(later);

    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_FLOAT_EQ(block.mf_battingAverage, 30.0f);
    EXPECT_NEAR(block.mf_bowlingAverage, 9999.16f, 0.01f);
    std::vector<int32_t> slots;
    for (int32_t index : Club().mi_squad)
        if (index >= 1)
            slots.push_back(index);
    std::vector<int32_t> listed = g_teamSquadList;
    std::sort(listed.begin(), listed.end());
    std::sort(slots.begin(), slots.end());
    EXPECT_EQ(listed, slots);
    EXPECT_EQ(g_teamWageBudget.mi_left, Club().GetWageBudgetLeft());
    EXPECT_EQ(g_teamNextFixture, 1);

    LeavePage();
    EXPECT_TRUE(g_teamSquadList.empty());
    EXPECT_TRUE(g_teamPagePanel.mv_widgets.empty());
    const void* widgets[] = {g_teamTitleBar,     g_teamRolesMenu,       g_teamOrderChoice,
                             g_teamProfileSpot,  g_teamCoachSpot,       g_teamViewChoice,
                             g_teamSortChoice,   g_teamAutoSelectButton, g_teamApplyButton,
                             g_teamScrollBar};
    for (const void* w : widgets)
        EXPECT_EQ(w, nullptr);
    for (const CHotSpot* row : g_teamRows)
        EXPECT_EQ(row, nullptr);
    for (const CButton* tab : g_teamTabs)
        EXPECT_EQ(tab, nullptr);
    EXPECT_EQ(g_teamList.Bar(), nullptr);
}

// The tabs' hints and the side bar's stand where they cover no other
// control and none of the page's texts: not the coach's name, not the
// season line, not the club's badge.
TEST_F(ClubFrameTest, HintsCoverNoControlAndNoTextOfThePage)
{
    Game().mb_showDate = 1;
    ASSERT_NO_FATAL_FAILURE(Open());
    const int shown = hintcheck::ExpectEveryHintClear(Game());
    EXPECT_GE(shown, 6) << "the tabs at least";
    g_teamTabs[TEAMTAB_FIXTURES]->mi_hoverStart = WidgetClockNow() - 1'000'000'000'000LL;
    Screenshot("hint_club_tab");
    g_teamTabs[TEAMTAB_FIXTURES]->mi_hoverStart = HOVER_UNSET;
    // A side bar button's hint, between its neighbours.
    for (CWidget* w : hintcheck::HintedWidgets(Game()))
        if (std::string(w->ms_caption) == "Player Search") {
            w->mi_hoverStart = WidgetClockNow() - 1'000'000'000'000LL;
            Screenshot("hint_side_bar");
            w->mi_hoverStart = HOVER_UNSET;
        }
}

} // namespace teampagetest
