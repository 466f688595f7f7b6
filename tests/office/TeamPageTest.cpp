// The club page's team selection on the generated world: the eleven drawn
// with its roles, "Auto Selection" offered only to the club's own coach on
// the selection page, and a pick that the day advance's check of the
// selection then lets through to the match.
#include "career/CareerProblems.h"
#include "career/DayAdvance.h"
#include "career/ShellHooks.h"
#include "screens/office/OfficeScreens.h"
#include "screens/office/TeamPage.h"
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

#include "tests/common/GeneratedWorld.h"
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

namespace {

namespace fs = std::filesystem;

constexpr int32_t USER_CLUB = 1101;
constexpr int32_t OTHER_CLUB = 1102;
constexpr int32_t USER_STAFF_ID = 90001;
constexpr const char* INCOMPLETE_TEXT =
    "Team incomplete. Please select 11 fit players, then assign a captain, wicket keeper and two opening bowlers";

using officetest::Shown;

class TeamPageTest : public officetest::COfficePageTest {
protected:
    void SetUp() override
    {
        // The world first: loading it clears the user coaches the page
        // kit then sets up.
        LoadGeneratedWorld();
        ASSERT_NE(FindTeam(USER_CLUB), nullptr);
        ASSERT_NE(FindTeam(OTHER_CLUB), nullptr);
        ASSERT_NO_FATAL_FAILURE(COfficePageTest::SetUp());
        m_calendar.m_date.mi_day = 11;
        m_calendar.m_date.mi_month = 10;
        m_calendar.m_date.mi_year = 2007;
        m_calendar.m_date.mi_dayNumber = 10;
        m_calendar.mi_userTeamId = USER_CLUB;
        m_calendar.mi_userCoachIndex = 0;
        CStaff& coach = g_UserCoaches.front().m_coach;
        coach.mi_id = USER_STAFF_ID;
        coach.mi_teamId = USER_CLUB;
        std::strcpy(coach.ms_firstName, "Ann");
        std::strcpy(coach.ms_surname, "Lee");
        Club().mi_coachId = USER_STAFF_ID;
        Club().mb_humanManaged = 1;
        g_userSidesToday.clear();
        g_messageQueue.clear();
    }

    void TearDown() override
    {
        COfficePageTest::TearDown();
        g_userSidesToday.clear();
        g_messageQueue.clear();
        g_teamPageId = 0;
        g_teamPageCode = 0;
        ClearWorldTables();
    }

    static CTeam& Club(int32_t id = USER_CLUB) { return *FindTeam(id); }

    void Open(int32_t clubId, int32_t page)
    {
        g_teamPageId = clubId;
        g_teamPageCode = page;
        Game().SwitchScreen(TEAM_SCREEN);
        ASSERT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
        frametest::Tick(*m_headless);
    }

    // The club's eleven emptied, its roles unassigned.
    static void ClearEleven(CTeam& club)
    {
        std::fill(std::begin(club.mi_eleven), std::end(club.mi_eleven), -1);
        club.mi_captain = club.mi_wicketKeeper = club.mi_openingBowler1 = club.mi_openingBowler2 = -1;
    }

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
// club the page showed last.
TEST_F(TeamPageTest, TheSquadButtonShowsTheUsersClub)
{
    ASSERT_NO_FATAL_FAILURE(Open(OTHER_CLUB, TEAM_PAGE_SELECTION));
    EXPECT_FALSE(Shown(g_teamAutoSelectButton));
    const CButton* squad = g_shellControls.m_squad.get();
    ASSERT_NE(squad, nullptr);
    ASSERT_TRUE(Shown(squad));
    frametest::Click(*m_headless, squad->mi_x + squad->mi_width / 2, squad->mi_y + squad->mi_height / 2);
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    ASSERT_NE(TeamPage_Club(), nullptr);
    EXPECT_EQ(TeamPage_Club()->mi_id, USER_CLUB);
    EXPECT_TRUE(Shown(g_teamAutoSelectButton));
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

} // namespace

} // namespace teampagetest
