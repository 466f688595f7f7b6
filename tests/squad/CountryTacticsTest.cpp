// The national page's Tactics page on the national page's world, with the
// mouse: the club page's drags and roles on this page's zones, a click on a
// name that opens the player's page and ends the tick, an empty slot that
// carries nobody, the order choice's captions and its series rows, and the
// assistant's pick (its list, its ground, and the roles it leaves empty).
#include "tests/squad/CountryPageKit.h"

#include "engine/Selection.h"
#include "screens/shared/ElevenPanel.h"
#include "screens/shared/TacticsOrders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace countrytacticstest {

using namespace countrypage;

constexpr int LIST_X = 300;
constexpr int BAND_X = 700;

class CountryTacticsTest : public CCountryPageTest {
protected:
    // The eleven as the assistant picked it at the start, the roles with it.
    struct CSide {
        std::array<int32_t, CCountry::ELEVEN> eleven;
        int32_t captain, keeper, opener1, opener2;
    };
    static CSide Side()
    {
        const CCountry& n = Nation();
        CSide s;
        std::copy(std::begin(n.mi_eleven), std::end(n.mi_eleven), s.eleven.begin());
        s.captain = n.mi_captain;
        s.keeper = n.mi_wicketKeeper;
        s.opener1 = n.mi_openingBowler1;
        s.opener2 = n.mi_openingBowler2;
        return s;
    }
    static int SlotOf(int32_t player)
    {
        const CCountry& n = Nation();
        for (int k = 0; k < CCountry::ELEVEN; ++k)
            if (n.mi_eleven[k] == player)
                return k;
        return -1;
    }
    // The first row of the Tactics list whose player is not in the eleven.
    static int BenchRow()
    {
        for (size_t r = 0; r < g_countryShownList.size(); ++r)
            if (SlotOf(g_countryShownList[r]) < 0)
                return static_cast<int>(r);
        return -1;
    }
    static bool Dragging() { return !drawlog::Record(CountryScreen_DrawDragged).empty(); }
};

// The club page's drags on this page's zones: a bench player dropped on the
// captain's slot takes it and the captaincy, two of the eleven swap slots
// and keep their roles, a player let go on his own slot or outside the
// eleven changes nothing.
TEST_F(CountryTacticsTest, TheClubsDragsRunOnThisPagesZones)
{
    enum Kind { BENCH_TO_CAPTAIN, SLOT_TO_SLOT, OWN_SLOT, OUTSIDE };
    for (Kind kind : {BENCH_TO_CAPTAIN, SLOT_TO_SLOT, OWN_SLOT, OUTSIDE}) {
        SCOPED_TRACE(kind);
        Nation().PickEleven();
        const CSide before = Side();
        ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_TACTICS));
        const int captainSlot = SlotOf(before.captain);
        ASSERT_GE(captainSlot, 0);
        switch (kind) {
        case BENCH_TO_CAPTAIN: {
            const int row = BenchRow();
            ASSERT_GE(row, 0);
            const int32_t bench = g_countryShownList[static_cast<size_t>(row)];
            Drag(LIST_X, RowY(row), BAND_X, SlotY(captainSlot));
            EXPECT_EQ(Nation().mi_eleven[captainSlot], bench);
            EXPECT_EQ(Nation().mi_captain, bench);
            EXPECT_EQ(SlotOf(before.captain), -1) << "the former captain leaves the eleven";
            break;
        }
        case SLOT_TO_SLOT: {
            Drag(BAND_X, SlotY(3), BAND_X, SlotY(7));
            CSide swapped = before;
            std::swap(swapped.eleven[3], swapped.eleven[7]);
            EXPECT_EQ(Side().eleven, swapped.eleven);
            EXPECT_EQ(Side().captain, before.captain);
            EXPECT_EQ(Side().keeper, before.keeper);
            break;
        }
        case OWN_SLOT:
            Drag(BAND_X, SlotY(5), BAND_X + 40, SlotY(5) + 3);
            EXPECT_EQ(Side().eleven, before.eleven);
            break;
        case OUTSIDE:
            Drag(LIST_X, RowY(BenchRow()), 960, 300);
            EXPECT_EQ(Side().eleven, before.eleven);
            break;
        }
        EXPECT_FALSE(Dragging());
        EXPECT_EQ(Game().mi_currentScreen, COUNTRY_SCREEN);
        Leave();
    }
}

// The roles menu: "Opening Bowler 1" for the second opening bowler swaps
// the two; the keeper's band greys both opening bowler rows; "Cancel"
// changes nothing; a side that is not human-managed opens no menu.
TEST_F(CountryTacticsTest, TheRolesMenuGivesRolesByTheClubsRules)
{
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_TACTICS));
    const CSide before = Side();
    const int opener2Slot = SlotOf(before.opener2);
    ASSERT_GE(opener2Slot, 0);
    RightClick(BAND_X, SlotY(opener2Slot));
    ASSERT_EQ(g_countryRolesMenu->mi_menuState, MENU_OPEN);
    ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(g_countryRolesMenu, ROLEROW_OPENER1));
    EXPECT_EQ(Nation().mi_openingBowler1, before.opener2);
    EXPECT_EQ(Nation().mi_openingBowler2, before.opener1);
    EXPECT_EQ(g_countryRolesMenu->mi_menuState, MENU_CLOSED);

    const int keeperSlot = SlotOf(before.keeper);
    ASSERT_GE(keeperSlot, 0);
    RightClick(BAND_X, SlotY(keeperSlot));
    ASSERT_EQ(g_countryRolesMenu->mi_menuState, MENU_OPEN);
    EXPECT_EQ(g_countryRolesMenu->mv_rows[ROLEROW_OPENER1].mb_greyed, 1);
    EXPECT_EQ(g_countryRolesMenu->mv_rows[ROLEROW_OPENER2].mb_greyed, 1);
    EXPECT_EQ(g_countryRolesMenu->mv_rows[ROLEROW_CAPTAIN].mb_greyed, 0);
    ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(g_countryRolesMenu, ROLEROW_CAPTAIN));
    EXPECT_EQ(Nation().mi_captain, before.keeper);

    // "Cancel", the menu's last row, closes it and gives nobody anything.
    const CSide chosen = Side();
    RightClick(BAND_X, SlotY(keeperSlot));
    ASSERT_EQ(g_countryRolesMenu->mi_menuState, MENU_OPEN);
    ASSERT_EQ(g_countryRolesMenu->RowCount(), ROLEROW_COUNT + 1);
    EXPECT_STREQ(g_countryRolesMenu->mv_rows[ROLEROW_CANCEL].ms_text, "Cancel");
    EXPECT_EQ(g_countryRolesMenu->mv_rows[ROLEROW_CANCEL].mb_greyed, 0);
    Screenshot("after_national_roles_menu");
    ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(g_countryRolesMenu, ROLEROW_CANCEL));
    EXPECT_EQ(g_countryRolesMenu->mi_menuState, MENU_CLOSED);
    EXPECT_EQ(Side().eleven, chosen.eleven);
    EXPECT_EQ(Nation().mi_captain, chosen.captain);
    EXPECT_EQ(Nation().mi_wicketKeeper, chosen.keeper);
    EXPECT_EQ(Nation().mi_openingBowler1, chosen.opener1);
    EXPECT_EQ(Nation().mi_openingBowler2, chosen.opener2);
    Leave();

    Nation().mb_humanManaged = 0;
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_TACTICS));
    RightClick(BAND_X, SlotY(2));
    EXPECT_EQ(g_countryRolesMenu->mi_menuState, MENU_CLOSED);
}

// A press and a release on a list name without moving opens that player's
// page; the page is left at once and nothing of it is touched again in the
// tick (the sanitizer build watches for that). The same on a band opens
// nothing and changes nothing.
TEST_F(CountryTacticsTest, AClickOnANameOpensHisPageAndOnABandNothing)
{
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_TACTICS));
    const CSide before = Side();
    Click(BAND_X, SlotY(4));
    EXPECT_EQ(Game().mi_currentScreen, COUNTRY_SCREEN);
    EXPECT_EQ(Side().eleven, before.eleven);
    EXPECT_FALSE(Dragging());

    const int32_t player = g_countryShownList[2];
    Click(LIST_X, RowY(2));
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, player);
    EXPECT_EQ(g_countryTitleBar, nullptr);
}

// A slot below 1 (empty, or the empty record 0) carries nobody.
TEST_F(CountryTacticsTest, AnEmptySlotStartsNoDrag)
{
    Nation().mi_eleven[4] = 0;
    Nation().mi_eleven[5] = -1;
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_TACTICS));
    for (int slot : {4, 5}) {
        SCOPED_TRACE(slot);
        Mouse(BAND_X, SlotY(slot), false);
        Mouse(BAND_X, SlotY(slot), true);
        Mouse(BAND_X + 60, SlotY(slot) + 5, true);
        EXPECT_FALSE(Dragging());
        Mouse(BAND_X + 60, SlotY(slot) + 5, false);
    }
    EXPECT_EQ(Nation().mi_eleven[4], 0);
    EXPECT_EQ(Nation().mi_eleven[5], -1);
}

// The order choice: its row's text on entry, the caption a choice leaves
// (the two skill averages read differently), the column's heading and the
// list sorted by the order.
TEST_F(CountryTacticsTest, TheOrderCaptionsOnEntryAndAfterAChoice)
{
    struct Case {
        int32_t rowId;
        int32_t code;
        const char* entry;
        const char* chosen;
        int headingX;
        const char* heading;
    };
    const Case cases[] = {
        {1, 201, "Name and Form", "Name and Form", 452, "Bat"},
        {2, 202, "Batting Skills Average", "Batting Skill Average", 470, "Batting"},
        {3, 203, "Bowling Skills Average", "Bowling Skill Average", 470, "Bowling"},
        {7, 207, "Fitness", "Fitness", 470, "Fitness"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        g_countryTacticsView = c.code;
        ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_TACTICS));
        EXPECT_STREQ(g_countryTacticsChoice->ms_caption, c.entry);
        ASSERT_EQ(g_countryTacticsChoice->RowCount(), 4) << "no series rows in a career";
        g_countryTacticsView = 201;
        ASSERT_NO_FATAL_FAILURE(ChooseId(g_countryTacticsChoice, c.rowId));
        EXPECT_EQ(g_countryTacticsView, c.code);
        EXPECT_STREQ(g_countryTacticsChoice->ms_caption, c.chosen);
        EXPECT_EQ(drawlog::TextStringAt(DrawPage(), c.headingX, 154), c.heading);
        std::vector<int32_t> sorted = g_countrySquadList;
        SortByTacticsCode(sorted, c.code);
        EXPECT_EQ(g_countryShownList, sorted);
        Leave();
    }
}

// The series rows are offered in the international-series mode only, after
// the four, and read the series' block: this season's Test figures for a
// series that starts with a Test.
TEST_F(CountryTacticsTest, TheSeriesOrdersAreOfferedInTheSeriesModeOnly)
{
    m_calendar.mi_mode = GAMEMODE_SERIES;
    CSeriesMatch first;
    first.mi_kind = SERIESMATCH_TEST;
    g_seriesSchedule = {first};
    int runs = 10;
    for (int32_t p : Nation().mv_testSelection) {
        CPlayerStats& s = PlayerByIndex(p)->m_stats[6]; // this season's Tests
        s.mi_runs = runs;
        runs += 7;
    }
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_TACTICS));
    std::vector<int32_t> ids;
    for (const CListRow& row : g_countryTacticsChoice->mv_rows)
        ids.push_back(row.mi_id);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 7, 230, 232, 231, 233}));
    EXPECT_STREQ(g_countryTacticsChoice->mv_rows[5].ms_text, "Series Bat Runs");
    ASSERT_NO_FATAL_FAILURE(ChooseId(g_countryTacticsChoice, 232));
    EXPECT_STREQ(g_countryTacticsChoice->ms_caption, "Series Most Runs");
    const auto log = DrawPage();
    EXPECT_EQ(drawlog::TextStringAt(log, 470, 154), "Series Most Runs");
    const int32_t top = g_countryShownList.front();
    EXPECT_EQ(PlayerByIndex(top)->m_stats[6].mi_runs, runs - 7) << "most runs first";
    const CWidgetDrawCall* figure = drawlog::TextAt(log, 475, 180);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->ms_text, std::to_string(runs - 7));
    EXPECT_EQ(figure->mi_align, ALIGN_RIGHT);
}

// "Auto Selection" picks from the list of the squad type (the one-day list
// for types 1 and 3) for the next fixture's ground, or for ground 0 without
// one, and stores the eleven and the roles the pick names.
TEST_F(CountryTacticsTest, AutoSelectionPicksFromTheTypesListForTheNextGround)
{
    CCountry& nation = Nation();
    const std::vector<int32_t> players = EligiblePlayers(USER_NATION, 2 * SQUAD_SIZE);
    ASSERT_EQ(players.size(), size_t(2 * SQUAD_SIZE));
    const std::vector<int32_t> testList(players.begin(), players.begin() + SQUAD_SIZE);
    const std::vector<int32_t> oneDayList(players.begin() + SQUAD_SIZE, players.end());
    const int32_t ground = g_Fixtures.front().mi_groundId;
    struct Case {
        int32_t squadType;
        bool withFixture;
        bool oneDay;
    };
    const Case cases[] = {{SQUAD_HOME_TEST, true, false},
                          {SQUAD_ONE_DAY, true, true},
                          {SQUAD_TOURING_TEST, false, false},
                          {SQUAD_GROUP_ONE_DAY, false, true},
                          {SQUAD_GROUP_ONE_DAY_506, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.squadType);
        nation.mi_squadType = c.squadType;
        nation.mv_testSelection = testList;
        nation.mv_oneDaySelection = oneDayList;
        nation.ClearEleven();
        if (!c.withFixture)
            g_Fixtures.clear();
        ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_TACTICS));
        ClickWidget(g_countryAutoSelectButton);
        const TeamSelection pick = PickTeamSelection(USER_NATION, 1, c.oneDay ? 1 : 0, c.withFixture ? ground : 0);
        const std::vector<int32_t>& from = c.oneDay ? oneDayList : testList;
        for (int k = 0; k < CCountry::ELEVEN; ++k) {
            EXPECT_EQ(nation.mi_eleven[k], pick[static_cast<size_t>(k)]) << k;
            EXPECT_NE(std::find(from.begin(), from.end(), nation.mi_eleven[k]), from.end()) << k;
        }
        EXPECT_EQ(nation.mi_captain, pick[static_cast<size_t>(pick[SELECTION_CAPTAIN])]);
        EXPECT_EQ(nation.mi_wicketKeeper, pick[static_cast<size_t>(pick[SELECTION_KEEPER])]);
        Leave();
    }
}

// A pick that names no eleven (fewer than eleven players to pick from)
// leaves every role empty, as on the club page: no role keeps a player the
// eleven no longer holds.
TEST_F(CountryTacticsTest, AutoSelectionWithoutAnElevenLeavesTheRolesEmpty)
{
    CCountry& nation = Nation();
    ASSERT_GE(nation.mi_openingBowler1, 1);
    nation.mv_testSelection.resize(8);
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_TACTICS));
    ClickWidget(g_countryAutoSelectButton);
    for (int32_t slot : nation.mi_eleven)
        EXPECT_EQ(slot, -1);
    for (int32_t role : {nation.mi_captain, nation.mi_wicketKeeper, nation.mi_openingBowler1, nation.mi_openingBowler2})
        EXPECT_EQ(role, -1);
}

// The page while a player from the list is carried over the eleven.
TEST_F(CountryTacticsTest, ThePageWhileAPlayerIsCarried)
{
    g_Fixtures.front().m_date = m_calendar.m_date; // a match today: pitch and forecast shown
    g_Fixtures.front().m_date.mi_dayNumber = m_calendar.m_date.mi_dayNumber;
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_TACTICS));
    const int row = BenchRow();
    ASSERT_GE(row, 0);
    Mouse(LIST_X, RowY(row), false);
    Mouse(LIST_X, RowY(row), true);
    Mouse(BAND_X - 40, SlotY(6) + 4, true);
    ASSERT_TRUE(Dragging());
    Screenshot("national_tactics_drag");
    Mouse(BAND_X - 40, SlotY(6) + 4, false);
    EXPECT_EQ(Nation().mi_eleven[6], g_countryShownList[static_cast<size_t>(row)]);
}

} // namespace countrytacticstest
