#pragma once
// The national page's test world: the generated world with the served
// coach in charge of its first nation (Australia), whose squad type is a
// home Test squad with a listed squad of twelve of its players, an eleven
// picked from them by the assistant, and a Test of its own a week ahead at
// one of its grounds. A test changes the squad, opens the page on any side
// and page, drives the mouse and reads the page's drawing call by call. The
// page's program-wide state (views, orders, lists, the row a menu was
// opened for) starts as at the program's start in every test.
#include "career/NationalSquads.h"
#include "career/ShellHooks.h"
#include "screens/squad/CountryScreen.h"
#include "screens/squad/SquadScreens.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/MessageBox.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/Widget.h"
#include "shell/platform/DrawLog.h"
#include "tests/common/DrawLogQueries.h"
#include "tests/common/GeneratedWorld.h"
#include "tests/office/OfficePageKit.h"
#include "tests/shell/FrameTestKit.h"
#include "world/Calendar.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/SeriesState.h"
#include "world/Team.h"
#include "world/UserCoach.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace countrypage {

constexpr int32_t USER_NATION = 1;  // Australia
constexpr int32_t OTHER_NATION = 2; // England
constexpr int32_t NO_CONTRACTS_NATION = 11; // Kenya: no central contracts
constexpr int32_t NATIONAL_COACH_ID = 90002;
constexpr int SQUAD_SIZE = 12;
constexpr int32_t TEST_SERIES = 601;

// Shown and taking clicks.
inline bool Usable(const CWidget* w) { return w && w->mb_visible == 1 && w->mb_disabled == 0; }

inline CCountry& Nation(int32_t id = USER_NATION) { return *FindCountry(id); }

// Players eligible for the nation, neither injured nor retired from
// anything, in table order; `count` of them at the most.
inline std::vector<int32_t> EligiblePlayers(int32_t nation, size_t count)
{
    std::vector<int32_t> players;
    for (int32_t i = 1; i < static_cast<int32_t>(g_Players.size()) && players.size() < count; ++i) {
        const CPlayer& p = g_Players[static_cast<size_t>(i)];
        if (p.IsEligibleFor(nation) && p.ms_surname[0] && !p.mb_injured && !p.mb_retired && !p.mb_retiredTests
            && !p.mb_retiredOdis)
            players.push_back(i);
    }
    return players;
}

// A ground of the nation, 0 when it has none.
inline int32_t NationGround(int32_t nation)
{
    for (const CGround& g : g_Grounds)
        if (g.mi_countryId == nation)
            return g.mi_id;
    return 0;
}

class CCountryPageTest : public officetest::COfficePageTest {
protected:
    void SetUp() override
    {
        // The world first: loading it clears the user coaches the page kit
        // then sets up.
        LoadGeneratedWorld();
        ASSERT_NE(FindCountry(USER_NATION), nullptr);
        ASSERT_NE(FindCountry(OTHER_NATION), nullptr);
        ResetPageState();
        ASSERT_NO_FATAL_FAILURE(COfficePageTest::SetUp());
        RegisterSquadScreens();
        SetDate(11, 4, 2007, 10);
        m_calendar.m_date.mi_seasonId = 364;
        m_calendar.mi_mode = GAMEMODE_CAREER;
        m_calendar.mi_userTeamId = USER_NATION;
        m_calendar.mi_userCoachIndex = 0;
        CStaff& coach = g_UserCoaches.front().m_coach;
        coach.mi_id = NATIONAL_COACH_ID;
        coach.mi_countryId = USER_NATION;
        coach.mi_nationalJob = 1;
        std::strcpy(coach.ms_firstName, "Ann");
        std::strcpy(coach.ms_surname, "Lee");
        coach.mb_humanControlled = 1;
        g_Staff.push_back(coach);
        CCountry& nation = Nation();
        nation.mi_coachId = NATIONAL_COACH_ID;
        nation.mb_humanManaged = 1;
        nation.mi_squadType = SQUAD_HOME_TEST;
        std::fill(std::begin(nation.mb_squadNamed), std::end(nation.mb_squadNamed), uint8_t{0});
        nation.mv_testSelection = EligiblePlayers(USER_NATION, SQUAD_SIZE);
        ASSERT_EQ(nation.mv_testSelection.size(), size_t(SQUAD_SIZE));
        nation.mv_oneDaySelection.clear();
        nation.PickEleven();
        ASSERT_GE(nation.mi_eleven[0], 1);
        g_Fixtures.clear();
        AddFixture(TEST_SERIES, USER_NATION, OTHER_NATION, 7);
        g_userSidesToday.clear();
        g_messageQueue.clear();
    }

    void TearDown() override
    {
        COfficePageTest::TearDown();
        g_userSidesToday.clear();
        g_messageQueue.clear();
        g_Fixtures.clear();
        g_seriesSchedule.clear();
        ResetPageState();
        ClearWorldTables();
    }

    // The page's state that outlives a visit, as the program starts it.
    static void ResetPageState()
    {
        g_countryPageId = 0;
        g_countryPageCode = 0;
        g_countryColumnView = 5001;
        g_countryTacticsView = 201;
        g_countryNextFixture = -1;
        g_countryMenuRow = -1;
        g_countryRolesSlot = -1;
        g_countryListSettings = CPlayerListSettings();
        g_countrySquadList.clear();
        g_countryPool.clear();
        g_countryShownList.clear();
    }

    // A fixture of two sides `days` after today, at the home nation's ground.
    CFixture& AddFixture(int32_t competition, int32_t home, int32_t away, int days)
    {
        CFixture f;
        f.mi_homeId = home;
        f.mi_awayId = away;
        f.mi_competitionId = competition;
        f.mi_groundId = NationGround(home);
        f.m_date = m_calendar.m_date;
        for (int d = 0; d < days; ++d)
            f.m_date.NextDay();
        f.m_date.mi_dayNumber = m_calendar.m_date.mi_dayNumber + days;
        f.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
        g_Fixtures.push_back(f);
        return g_Fixtures.back();
    }

    // The page of a side opened as a plain visit (page 0) or on a page,
    // and one tick run.
    void Open(int32_t nationId = USER_NATION, int32_t page = 0)
    {
        g_countryPageId = nationId;
        g_countryPageCode = page;
        Game().SwitchScreen(COUNTRY_SCREEN);
        ASSERT_EQ(Game().mi_currentScreen, COUNTRY_SCREEN);
        frametest::Tick(*m_headless);
    }
    // The side's page opened and turned to a page with its tab, as the
    // coach turns it.
    void OpenOn(int32_t page, int32_t nationId = USER_NATION)
    {
        ASSERT_NO_FATAL_FAILURE(Open(nationId));
        const CountryTab tab = page == COUNTRYPAGE_POOL        ? COUNTRYTAB_POOL
                               : page == COUNTRYPAGE_FIXTURES  ? COUNTRYTAB_FIXTURES
                               : page == COUNTRYPAGE_TACTICS   ? COUNTRYTAB_SELECTION
                               : page == COUNTRYPAGE_CONTRACTS ? COUNTRYTAB_CONTRACTS
                                                               : COUNTRYTAB_SQUAD;
        ASSERT_TRUE(Usable(g_countryTabs[tab]));
        ClickWidget(g_countryTabs[tab]);
        ASSERT_EQ(CountryPage_Page(), page);
    }
    // The page left for the home page, as a link leaves it.
    void Leave() { Game().SwitchScreen(MAIN_SCREEN); }

    // The mouse: a tick with the left button as given at (x, y).
    void Mouse(int x, int y, bool down) { frametest::MouseTick(*m_headless, x, y, down); }
    void Click(int x, int y)
    {
        Mouse(x, y, false);
        frametest::Click(*m_headless, x, y);
    }
    void RightClick(int x, int y)
    {
        Mouse(x, y, false);
        frametest::RightClick(*m_headless, x, y);
    }
    void ChooseRow(CDropDown* choice, int row)
    {
        ASSERT_TRUE(Usable(choice));
        ASSERT_TRUE(frametest::ChooseRow(*m_headless, *choice, row));
        ASSERT_EQ(choice->mi_ddState, DROPDOWN_CLOSED);
    }
    // The row of a drop-down whose id is given chosen.
    void ChooseId(CDropDown* choice, int32_t id)
    {
        ASSERT_NE(choice, nullptr);
        const int32_t row = choice->FindRowIndexById(id);
        ASSERT_EQ(choice->IdOf(row), id);
        ChooseRow(choice, row);
    }
    void Drag(int fromX, int fromY, int toX, int toY) { frametest::Drag(*m_headless, fromX, fromY, toX, toY); }
    // The row of an open popup menu clicked.
    void ChooseMenuRow(const CPopupMenu* menu, int row)
    {
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->mi_menuState, MENU_OPEN);
        Click(menu->mi_x + 20, menu->mi_y + ROW_HEIGHT * row + ROW_HEIGHT / 2);
    }

    // The page's own drawing (its callback alone), recorded.
    static std::vector<CWidgetDrawCall> DrawPage() { return drawlog::Record(CountryScreen_Draw); }

    // The tab of the page shown and usable.
    static bool TabUsable(CountryTab tab) { return Usable(g_countryTabs[tab]); }
};

// The list of the nation's current squad type.
inline std::vector<int32_t>& SquadList(CCountry& nation)
{
    return CountryPage_SelectionList(nation, nation.mi_squadType);
}

// The surnames of players, in order.
inline std::vector<std::string> Surnames(const std::vector<int32_t>& players)
{
    std::vector<std::string> names;
    for (int32_t p : players)
        names.emplace_back(PlayerByIndex(p)->ms_surname);
    return names;
}

// The name drawn in a table's row on the text line y (cut short with "..."
// when it does not fit its cell), "<none>" when none.
inline std::string NameOnLine(const std::vector<CWidgetDrawCall>& log, int y)
{
    return drawlog::TextStringAt(log, 280, y);
}
// Whether a name drawn is the player's full name, whole or cut short.
inline bool IsNameOf(const std::string& drawn, int32_t player)
{
    const CPlayer* p = PlayerByIndex(player);
    if (!p)
        return false;
    const std::string full = std::string(p->ms_firstName) + " " + p->ms_surname;
    if (drawn == full)
        return true;
    const std::string cut = drawn.size() > 3 ? drawn.substr(0, drawn.size() - 3) : std::string();
    return drawn.size() > 3 && drawn.substr(drawn.size() - 3) == "..." && full.rfind(cut, 0) == 0;
}

// The centre of the row spot r of a player page and of the eleven's slot.
constexpr int RowY(int r) { return 180 + 20 * r + 8; }
constexpr int SlotY(int slot) { return 202 + 25 * slot + 12; }

} // namespace countrypage
