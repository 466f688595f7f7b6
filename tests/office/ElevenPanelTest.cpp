// The eleven panel on a small side of made-up players, under the club's
// rules and the national side's: drops from the list and from the eleven
// (swaps, roles handed over, nothing changed by a release elsewhere), the
// zones a press counts in and the box that follows the mouse, the roles
// menu (greyed rows, the choice, the opening bowlers swapping), the
// assistant's pick stored by each page's rule, and the bands as drawn.
#include "screens/shared/ElevenPanel.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/PopupMenu.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include "tests/common/DrawLogQueries.h"
#include "tests/office/OfficePageKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace elevenpaneltest {

using drawlog::PictureAt;
using drawlog::Record;

// Made-up players, by index: an opening batsman, a keeper, a fast bowler,
// an off spinner, an all-rounder, six more batsmen and three reserves.
enum Player : int32_t {
    OPENER = 1,
    KEEPER = 2,
    FAST = 3,
    SPINNER = 4,
    ALL_ROUNDER = 5,
    RESERVE = 12,
    PLAYER_COUNT = 14,
};

// A side's selection as plain values.
struct CSide {
    std::array<int32_t, ELEVEN_SLOTS> eleven;
    int32_t captain, keeper, opener1, opener2;
};

// Ten players in the order of their numbers, the last slot empty; the
// opener captains, the keeper keeps, the two bowlers open the bowling.
constexpr CSide BASE_SIDE = {{OPENER, KEEPER, FAST, SPINNER, ALL_ROUNDER, 6, 7, 8, 9, 10, -1},
                             OPENER, KEEPER, FAST, SPINNER};

// Points on the page: a name in the list's shown row, and a band.
constexpr int ListY(int row) { return 180 + 20 * row + 5; }
constexpr int SlotY(int slot) { return 202 + 25 * slot + 12; }
constexpr int LIST_X = 300;
constexpr int BAND_X = 700;

class ElevenPanelTest : public officetest::COfficePageTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(COfficePageTest::SetUp());
        ClearWorldTables();
        g_Players.resize(PLAYER_COUNT + 1);
        for (int32_t i = 1; i <= PLAYER_COUNT; ++i) {
            CPlayer& p = g_Players[static_cast<size_t>(i)];
            p.mi_id = i;
            std::snprintf(p.ms_firstName, sizeof p.ms_firstName, "Name%d", i);
            std::snprintf(p.ms_initials, sizeof p.ms_initials, "N%d", i);
            std::snprintf(p.ms_surname, sizeof p.ms_surname, "Surname%d", i);
            p.mi_favouritePosition = i <= 11 ? i : 11;
            Skills(p, 70, 10);
        }
        Skills(Get(KEEPER), 60, 10);
        Get(KEEPER).mi_keeperStatus = 1;
        Get(KEEPER).mi_favouritePosition = 5;
        Skills(Get(FAST), 20, 70);
        Get(FAST).mi_bowlingType = 1; // "RF"
        Skills(Get(SPINNER), 20, 70);
        Get(SPINNER).mi_bowlingType = 5; // "OS"
        Skills(Get(ALL_ROUNDER), 50, 50);
        Get(ALL_ROUNDER).mi_bowlingType = 3; // "RMF"
        Set(BASE_SIDE);
        // The squad list: the fourteen players, then again, 25 rows long.
        for (int i = 0; i < 25; ++i)
            m_list.push_back(i % PLAYER_COUNT + 1);
        CElevenPanel::FillRolesMenu(m_menu);
    }

    void TearDown() override
    {
        ClearWorldTables();
        COfficePageTest::TearDown();
    }

    static CPlayer& Get(int32_t index) { return g_Players[static_cast<size_t>(index)]; }

    static void Skills(CPlayer& p, int batting, int bowling)
    {
        p.mi_frontFoot = p.mi_backFoot = p.mi_offSide = p.mi_onSide = p.mi_againstPace = p.mi_againstSpin = batting;
        p.mi_bowlingSkill = p.mi_consistency = p.mi_variation = p.mi_movement = bowling;
    }

    void Set(const CSide& side)
    {
        std::copy(side.eleven.begin(), side.eleven.end(), m_club.mi_eleven);
        m_club.mi_captain = side.captain;
        m_club.mi_wicketKeeper = side.keeper;
        m_club.mi_openingBowler1 = side.opener1;
        m_club.mi_openingBowler2 = side.opener2;
    }

    CSide Side() const
    {
        CSide s{};
        std::copy(std::begin(m_club.mi_eleven), std::end(m_club.mi_eleven), s.eleven.begin());
        s.captain = m_club.mi_captain;
        s.keeper = m_club.mi_wicketKeeper;
        s.opener1 = m_club.mi_openingBowler1;
        s.opener2 = m_club.mi_openingBowler2;
        return s;
    }

    static void ExpectSide(const CSide& actual, const CSide& expected)
    {
        EXPECT_EQ(actual.eleven, expected.eleven);
        EXPECT_EQ(actual.captain, expected.captain);
        EXPECT_EQ(actual.keeper, expected.keeper);
        EXPECT_EQ(actual.opener1, expected.opener1);
        EXPECT_EQ(actual.opener2, expected.opener2);
    }

    // One tick of the roles menu with the mouse at (x, y).
    void MenuTick(CElevenPanel& panel, int x, int y, bool right, bool mayOpen = true)
    {
        CElevenMouse mouse;
        mouse.mi_x = x;
        mouse.mi_y = y;
        mouse.mb_right = right;
        panel.RolesMenuTick(m_menu, ElevenFields(m_club), mouse, mayOpen, m_menuSlot);
    }

    // A row of the open menu chosen, as a left press on it leaves it.
    void Choose(int row)
    {
        ASSERT_EQ(m_menu.mi_menuState, MENU_OPEN);
        m_menu.mi_chosen = row;
        m_menu.mi_menuState = MENU_CHOSEN;
    }

    CTeam m_club;
    std::vector<int32_t> m_list;
    CPopupMenu m_menu;
    int32_t m_menuSlot = -1;
};

// Where the drag starts and where it is let go.
struct CDropCase {
    const char* what;
    CSide start;
    bool fromList;
    int from; // the list's row (shown from its top) or the slot
    int toSlot;
    CSide expected;
};

// Drops on a band: a list player takes the slot and its player's roles; a
// player of the eleven swaps places with the target's, roles following the
// players; his own slot changes nothing.
TEST_F(ElevenPanelTest, DropsOnABand)
{
    const CSide noRoles = {BASE_SIDE.eleven, -1, 0, -1, 0};
    const CDropCase cases[] = {
        {"a list player to the empty slot takes every role nobody holds (-1 or 0)", noRoles, true, RESERVE - 1, 10,
         {{OPENER, KEEPER, FAST, SPINNER, ALL_ROUNDER, 6, 7, 8, 9, 10, RESERVE}, RESERVE, RESERVE, RESERVE, RESERVE}},
        {"a list player to the empty slot of a side with its roles set takes none", BASE_SIDE, true, RESERVE - 1, 10,
         {{OPENER, KEEPER, FAST, SPINNER, ALL_ROUNDER, 6, 7, 8, 9, 10, RESERVE}, OPENER, KEEPER, FAST, SPINNER}},
        {"a list player to the captain's slot captains; the old captain leaves without a role", BASE_SIDE, true,
         RESERVE - 1, 0,
         {{RESERVE, KEEPER, FAST, SPINNER, ALL_ROUNDER, 6, 7, 8, 9, 10, -1}, RESERVE, KEEPER, FAST, SPINNER}},
        {"slot 3 to slot 7 swaps the two; the roles stay with their players", BASE_SIDE, false, 2, 6,
         {{OPENER, KEEPER, 7, SPINNER, ALL_ROUNDER, 6, FAST, 8, 9, 10, -1}, OPENER, KEEPER, FAST, SPINNER}},
        {"a player dropped on his own slot changes nothing", BASE_SIDE, false, 3, 3, BASE_SIDE},
        {"the captain moved to the empty slot keeps the captaincy", BASE_SIDE, false, 0, 10,
         {{-1, KEEPER, FAST, SPINNER, ALL_ROUNDER, 6, 7, 8, 9, 10, OPENER}, OPENER, KEEPER, FAST, SPINNER}},
        {"a list player already in the eleven moves as from his slot", BASE_SIDE, true, ALL_ROUNDER - 1, 0,
         {{ALL_ROUNDER, KEEPER, FAST, SPINNER, OPENER, 6, 7, 8, 9, 10, -1}, OPENER, KEEPER, FAST, SPINNER}},
    };
    for (const CDropCase& c : cases) {
        SCOPED_TRACE(c.what);
        Set(c.start);
        CElevenPanel panel(CLUB_ELEVEN_RULES);
        const bool started = c.fromList ? panel.PressList(m_list, 0, LIST_X, ListY(c.from))
                                        : panel.PressEleven(ElevenFields(std::as_const(m_club)), BAND_X, SlotY(c.from));
        ASSERT_TRUE(started);
        EXPECT_EQ(panel.Release(ElevenFields(m_club), BAND_X + 40, SlotY(c.toSlot), false), RELEASE_DROPPED);
        EXPECT_FALSE(panel.Drag().mb_active);
        ExpectSide(Side(), c.expected);
    }
}

// Releases that drop nothing: a click on a list name without moving asks
// for his page (unless the roles menu is open); the same on a band, a
// release away from the panel or below its last band change nothing. Every
// release ends the drag.
TEST_F(ElevenPanelTest, ReleasesThatDropNothing)
{
    struct Case {
        const char* what;
        bool fromList;
        int pressX, pressY, releaseX, releaseY;
        bool menuOpen;
        ElevenRelease result;
    };
    const Case cases[] = {
        {"a click on a list name", true, LIST_X, ListY(4), LIST_X, ListY(4), false, RELEASE_OPEN_PLAYER},
        {"the same with the roles menu open", true, LIST_X, ListY(4), LIST_X, ListY(4), true, RELEASE_CANCELLED},
        {"a list name let go a pixel away", true, LIST_X, ListY(4), LIST_X + 1, ListY(4), false, RELEASE_CANCELLED},
        {"a click on a band", false, BAND_X, SlotY(2), BAND_X, SlotY(2), false, RELEASE_DROPPED},
        {"a band let go left of the panel", false, BAND_X, SlotY(2), 582, SlotY(2), false, RELEASE_CANCELLED},
        {"a band let go below the last band", false, BAND_X, SlotY(2), BAND_X, 490, false, RELEASE_DROPPED},
        {"a list name let go under the panel", true, LIST_X, ListY(4), BAND_X, 501, false, RELEASE_CANCELLED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(BASE_SIDE);
        CElevenPanel panel(CLUB_ELEVEN_RULES);
        ASSERT_TRUE(c.fromList ? panel.PressList(m_list, 0, c.pressX, c.pressY)
                               : panel.PressEleven(ElevenFields(std::as_const(m_club)), c.pressX, c.pressY));
        const int32_t carried = panel.Drag().mi_player;
        EXPECT_EQ(panel.Release(ElevenFields(m_club), c.releaseX, c.releaseY, c.menuOpen), c.result);
        EXPECT_FALSE(panel.Drag().mb_active);
        EXPECT_EQ(panel.Drag().mi_player, carried) << "the release still names whom it carried";
        ExpectSide(Side(), BASE_SIDE);
        EXPECT_EQ(panel.Release(ElevenFields(m_club), c.releaseX, c.releaseY, false), RELEASE_NONE);
    }
}

// Where a press on the list counts on each page, which entry it takes
// (counted from the list's first shown entry) and where the carried box
// then stands: over the row's name cell, following the mouse.
TEST_F(ElevenPanelTest, PressesOnTheListByEachPagesZone)
{
    struct Case {
        const char* what;
        const CElevenRules* rules;
        int first, x, y;
        int row; // the shown row taken; INT32_MIN for none
    };
    constexpr int NONE = INT32_MIN;
    const Case cases[] = {
        {"club: the zone's left edge", &CLUB_ELEVEN_RULES, 0, 279, 181, 0},
        {"club: left of it", &CLUB_ELEVEN_RULES, 0, 278, 181, NONE},
        {"club: the last row's bottom corner", &CLUB_ELEVEN_RULES, 0, 429, 619, 21},
        {"club: right of the zone", &CLUB_ELEVEN_RULES, 0, 430, 300, NONE},
        {"club: below the zone", &CLUB_ELEVEN_RULES, 0, 300, 620, NONE},
        {"club: the band above row 0, list at its top", &CLUB_ELEVEN_RULES, 0, 400, 170, NONE},
        {"club: the band above row 0, scrolled by 3", &CLUB_ELEVEN_RULES, 3, 400, 170, -1},
        {"club: the band's top line, scrolled", &CLUB_ELEVEN_RULES, 3, 400, 161, -1},
        {"club: above the band", &CLUB_ELEVEN_RULES, 3, 400, 160, NONE},
        {"club: past the list's end", &CLUB_ELEVEN_RULES, 20, 300, ListY(5), NONE},
        {"national: no band above row 0", &NATIONAL_ELEVEN_RULES, 3, 400, 170, NONE},
        {"national: row 0's first line", &NATIONAL_ELEVEN_RULES, 3, 209, 181, 0},
        {"national: left of its zone", &NATIONAL_ELEVEN_RULES, 3, 208, 181, NONE},
        {"national: its last line", &NATIONAL_ELEVEN_RULES, 3, 429, 559, 18},
        {"national: below its zone", &NATIONAL_ELEVEN_RULES, 3, 300, 560, NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CElevenPanel panel(*c.rules);
        const bool started = panel.PressList(m_list, c.first, c.x, c.y);
        ASSERT_EQ(started, c.row != NONE);
        if (!started)
            continue;
        EXPECT_EQ(panel.Drag().mi_player, m_list[static_cast<size_t>(c.first + c.row)]);
        EXPECT_FALSE(panel.Drag().mb_fromEleven);
        EXPECT_FALSE(panel.PressList(m_list, c.first, c.x, c.y + 20)) << "a running drag is not taken over";
        // The box stands over the name cell of the row pressed, and moves
        // with the mouse.
        for (int dx : {0, 200}) {
            const auto log = Record([&] { panel.DrawDragged(c.x + dx, c.y + 40); });
            const auto box = drawlog::Calls(log, DRAW_FILL);
            ASSERT_EQ(box.size(), 1u);
            EXPECT_EQ(box[0].mi_colour, 0xFF232323u) << "a solid box";
            EXPECT_EQ(box[0].mi_x, 277 + dx);
            EXPECT_EQ(box[0].mi_y, 179 + 20 * c.row + 40);
            EXPECT_EQ(box[0].mi_x2 - box[0].mi_x, 152);
            EXPECT_EQ(box[0].mi_y2 - box[0].mi_y, 19);
            const int32_t player = panel.Drag().mi_player;
            EXPECT_EQ(drawlog::TextStringAt(log, box[0].mi_x + 3, box[0].mi_y + 1),
                      "Name" + std::to_string(player) + " Surname" + std::to_string(player));
        }
    }
}

// A press on a band takes its player; an empty slot, the empty record 0
// and the edges outside the bands take nobody. His box is a band's width.
TEST_F(ElevenPanelTest, PressesOnTheEleven)
{
    CSide side = BASE_SIDE;
    side.eleven[5] = 0;
    Set(side);
    struct Case {
        const char* what;
        int x, y;
        int32_t player; // -1: none
        int slot;
    };
    const Case cases[] = {
        {"a band's player", BAND_X, SlotY(3), SPINNER, 3},
        {"the first band's top line", 583, 203, OPENER, 0},
        {"the edge above it", BAND_X, 202, -1, 0},
        {"left of the bands", 582, SlotY(3), -1, 0},
        {"the empty record 0", BAND_X, SlotY(5), -1, 0},
        {"an empty slot", BAND_X, SlotY(10), -1, 0},
        {"below the last band", BAND_X, 490, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CElevenPanel panel(CLUB_ELEVEN_RULES);
        ASSERT_EQ(panel.PressEleven(ElevenFields(std::as_const(m_club)), c.x, c.y), c.player != -1);
        if (c.player == -1)
            continue;
        EXPECT_EQ(panel.Drag().mi_player, c.player);
        EXPECT_TRUE(panel.Drag().mb_fromEleven);
        const auto log = Record([&] { panel.DrawDragged(c.x + 10, c.y + 50); });
        const auto box = drawlog::Calls(log, DRAW_FILL);
        ASSERT_EQ(box.size(), 1u);
        EXPECT_EQ(box[0].mi_colour, 0xFF232323u) << "a solid box";
        EXPECT_EQ(box[0].mi_x, 581 + 10);
        EXPECT_EQ(box[0].mi_y, 202 + 25 * c.slot + 50);
        EXPECT_EQ(box[0].mi_x2 - box[0].mi_x, 347);
        EXPECT_EQ(box[0].mi_y2 - box[0].mi_y, 24);
        EXPECT_EQ(drawlog::TextStringAt(log, box[0].mi_x + 54, box[0].mi_y + 1),
                  "N" + std::to_string(c.player) + " Surname" + std::to_string(c.player));
    }
    CElevenPanel idle(CLUB_ELEVEN_RULES);
    EXPECT_TRUE(Record([&] { idle.DrawDragged(700, 300); }).empty());
}

// The roles menu: opened by a right press on a band with the rows a player
// may not take greyed; a choice gives the role to the band's player (an
// empty slot's value too) and closes it.
TEST_F(ElevenPanelTest, TheRolesMenuGreysAndGivesRoles)
{
    struct Case {
        const char* what;
        int slot;
        std::array<uint8_t, ROLEROW_COUNT> greyed;
        int row;
        CSide expected;
    };
    const Case cases[] = {
        {"the keeper may not open the bowling", 1, {0, 0, 1, 1}, ROLEROW_CAPTAIN,
         {BASE_SIDE.eleven, KEEPER, KEEPER, FAST, SPINNER}},
        {"an opening bowler may not keep wicket", 2, {0, 1, 0, 0}, ROLEROW_CAPTAIN,
         {BASE_SIDE.eleven, FAST, KEEPER, FAST, SPINNER}},
        {"the first opening bowler made the second: the two swap", 2, {0, 1, 0, 0}, ROLEROW_OPENER2,
         {BASE_SIDE.eleven, OPENER, KEEPER, SPINNER, FAST}},
        {"the second opening bowler made the first: the two swap", 3, {0, 1, 0, 0}, ROLEROW_OPENER1,
         {BASE_SIDE.eleven, OPENER, KEEPER, SPINNER, FAST}},
        {"a batsman made keeper", 6, {0, 0, 0, 0}, ROLEROW_KEEPER, {BASE_SIDE.eleven, OPENER, 7, FAST, SPINNER}},
        {"an empty slot given the captaincy", 10, {0, 0, 0, 0}, ROLEROW_CAPTAIN,
         {BASE_SIDE.eleven, -1, KEEPER, FAST, SPINNER}},
        {"Cancel on an opening bowler's band leaves every role", 2, {0, 1, 0, 0}, ROLEROW_CANCEL, BASE_SIDE},
        {"Cancel on the keeper's band leaves every role", 1, {0, 0, 1, 1}, ROLEROW_CANCEL, BASE_SIDE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(BASE_SIDE);
        m_menuSlot = -1;
        CElevenPanel panel(CLUB_ELEVEN_RULES);
        const int y = 200 + 25 * c.slot + 3;
        MenuTick(panel, 750, y, false);
        EXPECT_EQ(m_menuSlot, c.slot);
        EXPECT_EQ(m_menu.mi_menuState, MENU_CLOSED);
        MenuTick(panel, 750, y, true);
        ASSERT_EQ(m_menu.mi_menuState, MENU_OPEN);
        EXPECT_EQ(m_menu.mi_x, 750);
        EXPECT_EQ(m_menu.mi_y, y);
        for (int row = 0; row < ROLEROW_COUNT; ++row)
            EXPECT_EQ(m_menu.mv_rows[static_cast<size_t>(row)].mb_greyed, c.greyed[static_cast<size_t>(row)]) << row;
        // The way out of the menu is always open.
        ASSERT_EQ(m_menu.RowCount(), ROLEROW_COUNT + 1);
        EXPECT_EQ(m_menu.mv_rows[ROLEROW_CANCEL].ms_text, std::string("Cancel"));
        EXPECT_EQ(m_menu.mv_rows[ROLEROW_CANCEL].mb_greyed, 0);
        // The mouse moving over another band while the menu is open leaves
        // the menu's slot alone.
        const int elsewhere = c.slot < 5 ? 430 : 210;
        MenuTick(panel, 760, elsewhere, true);
        EXPECT_EQ(m_menuSlot, c.slot);
        ASSERT_NO_FATAL_FAILURE(Choose(c.row));
        MenuTick(panel, 760, elsewhere, true);
        EXPECT_EQ(m_menu.mi_menuState, MENU_CLOSED);
        ExpectSide(Side(), c.expected);
        // The right button still held opens nothing; a new press does.
        MenuTick(panel, 760, elsewhere, true);
        EXPECT_EQ(m_menu.mi_menuState, MENU_CLOSED);
        MenuTick(panel, 760, elsewhere, false);
        MenuTick(panel, 760, elsewhere, true);
        EXPECT_EQ(m_menu.mi_menuState, MENU_OPEN);
        m_menu.Close();
    }
}

// The menu's own zone and the page's leave to open it.
TEST_F(ElevenPanelTest, TheRolesMenuOpensOnlyOnTheBandsWhenThePageAllows)
{
    CElevenPanel panel(CLUB_ELEVEN_RULES);
    MenuTick(panel, 580, 260, false);
    MenuTick(panel, 580, 260, true);
    EXPECT_EQ(m_menu.mi_menuState, MENU_CLOSED) << "left of the bands";
    EXPECT_EQ(m_menuSlot, -1);
    MenuTick(panel, 700, 475, false);
    MenuTick(panel, 700, 475, true);
    EXPECT_EQ(m_menu.mi_menuState, MENU_CLOSED) << "below the last band";
    MenuTick(panel, 929, 474, false);
    EXPECT_EQ(m_menuSlot, 10) << "the last band's bottom corner";
    MenuTick(panel, 929, 474, true, false);
    EXPECT_EQ(m_menu.mi_menuState, MENU_CLOSED) << "a page that does not allow it";
    MenuTick(panel, 929, 474, false);
    MenuTick(panel, 929, 474, true);
    EXPECT_EQ(m_menu.mi_menuState, MENU_OPEN);
}

// The assistant's pick names each role by a batting position: both pages
// leave a role whose position is outside the eleven empty (the national
// side's roles used to keep their old players, whom the pick may have left
// out). A failed pick (all -1) empties the eleven and every role.
TEST_F(ElevenPanelTest, TheAssistantsPickStoredByEachPagesRule)
{
    TeamSelection pick = {RESERVE, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 0, 1, 11, -1};
    TeamSelection failed;
    failed.fill(-1);
    const std::array<int32_t, ELEVEN_SLOTS> picked = {RESERVE, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    std::array<int32_t, ELEVEN_SLOTS> empty;
    empty.fill(-1);
    struct Case {
        const char* what;
        const CElevenRules* rules;
        const TeamSelection* pick;
        CSide expected;
    };
    const Case cases[] = {
        {"club", &CLUB_ELEVEN_RULES, &pick, {picked, RESERVE, 11, -1, -1}},
        {"national side", &NATIONAL_ELEVEN_RULES, &pick, {picked, RESERVE, 11, -1, -1}},
        {"club, failed pick", &CLUB_ELEVEN_RULES, &failed, {empty, -1, -1, -1, -1}},
        {"national side, failed pick", &NATIONAL_ELEVEN_RULES, &failed, {empty, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set(BASE_SIDE);
        CElevenPanel(*c.rules).StorePick(ElevenFields(m_club), *c.pick);
        ExpectSide(Side(), c.expected);
    }
    // The same fields of a country, its opening bowlers set before.
    CCountry nation;
    nation.mi_openingBowler1 = FAST;
    nation.mi_openingBowler2 = SPINNER;
    CElevenPanel(NATIONAL_ELEVEN_RULES).StorePick(ElevenFields(nation), pick);
    EXPECT_EQ(nation.mi_eleven[0], RESERVE);
    EXPECT_EQ(nation.mi_captain, RESERVE);
    EXPECT_EQ(nation.mi_wicketKeeper, 11);
    EXPECT_EQ(nation.mi_openingBowler1, -1) << "a position past the eleven names nobody";
    EXPECT_EQ(nation.mi_openingBowler2, -1) << "a position of -1 names nobody";
}

// The bands as drawn on each page: the colour by who can play and by
// batting order, the number, the name, the marks of the roles, the status
// icon, and the ball with the style for bowlers and all-rounders.
TEST_F(ElevenPanelTest, TheBandsAsEachPageDrawsThem)
{
    CSide side = BASE_SIDE;
    side.eleven[9] = 0; // the empty record
    Set(side);
    Get(FAST).mb_injured = 1;
    Get(SPINNER).mb_onNationalDuty = 1;
    Get(6).mb_rested = 1;

    constexpr uint32_t RED = 0xFFA00000u;
    struct Slot {
        int slot;
        uint32_t clubBand, nationalBand;
        int clubIcon, nationalIcon; // at x 900; -1 none
        bool clubBall, nationalBall; // the ball at 908 and the style at 890
        const char* mark;            // at its own x; null for none
        int markX;
    };
    const Slot slots[] = {
        {0, 0xFF008200u, 0xFF008200u, -1, -1, false, false, "C", 785},
        {1, 0xFF005A00u, 0xFF005A00u, -1, -1, false, false, "WK", 810},
        {2, RED, RED, 104, 104, false, false, "OB1", 845},
        {3, RED, 0xFF006E00u, 102, -1, false, true, "OB2", 845},
        {4, 0xFF005A00u, 0xFF005A00u, -1, -1, true, true, nullptr, 0},
        {5, RED, 0xFF005A00u, 102, -1, false, false, nullptr, 0},
        {8, 0xFF004600u, 0xFF004600u, -1, -1, false, false, nullptr, 0},
    };
    for (const CElevenRules* rules : {&CLUB_ELEVEN_RULES, &NATIONAL_ELEVEN_RULES}) {
        const bool club = rules == &CLUB_ELEVEN_RULES;
        SCOPED_TRACE(club ? "club" : "national side");
        CElevenPanel panel(*rules);
        const auto log = Record([&] { panel.Draw(ElevenFields(std::as_const(m_club))); });
        EXPECT_EQ(drawlog::TextStringAt(log, 580, 173), "Team Selection");
        EXPECT_EQ(drawlog::TextStringAt(log, 600, 150),
                  "Right click on player name to set captain, bowlers and keeper");
        for (const Slot& s : slots) {
            SCOPED_TRACE(s.slot);
            const int32_t index = m_club.mi_eleven[s.slot];
            const int y = 205 + 25 * s.slot;
            const auto bands = drawlog::FillsAt(log, 582, 202 + 25 * s.slot);
            ASSERT_EQ(bands.size(), 1u);
            EXPECT_EQ(bands[0].mi_colour, club ? s.clubBand : s.nationalBand);
            EXPECT_EQ(bands[0].mi_x2, 928);
            EXPECT_EQ(bands[0].mi_y2, 226 + 25 * s.slot);
            EXPECT_EQ(drawlog::TextStringAt(log, rules->mi_slotNumberX, y), std::to_string(s.slot + 1));
            const CWidgetDrawCall* name = drawlog::TextAt(log, 635, y);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->ms_text, "N" + std::to_string(index) + " Surname" + std::to_string(index));
            const bool red = (club ? s.clubBand : s.nationalBand) == RED;
            EXPECT_EQ(name->mi_colour, red ? GREY : WHITE);
            EXPECT_EQ(PictureAt(log, 615, y), GetPlayerRoleIcon(index));
            EXPECT_EQ(PictureAt(log, 900, y), club ? s.clubIcon : s.nationalIcon);
            const bool ball = club ? s.clubBall : s.nationalBall;
            EXPECT_EQ(PictureAt(log, 908, y), ball ? 34 : -1);
            const CWidgetDrawCall* style = drawlog::TextAt(log, 890, y);
            ASSERT_EQ(style != nullptr, ball);
            if (style) {
                EXPECT_EQ(style->ms_text, Get(index).GetBowlingStyleAbbrev());
                EXPECT_EQ(style->mi_colour, 0xFFA0A000u);
            }
            for (int x : {785, 810, 845}) {
                const bool marked = s.mark && x == s.markX;
                EXPECT_EQ(drawlog::TextStringAt(log, x, y), marked ? s.mark : "<none>") << x;
            }
        }
        // The empty record and the empty slot: red bands without a word.
        for (int slot : {9, 10}) {
            const auto bands = drawlog::FillsAt(log, 582, 202 + 25 * slot);
            ASSERT_EQ(bands.size(), 1u);
            EXPECT_EQ(bands[0].mi_colour, RED) << slot;
            for (const CWidgetDrawCall& c : log)
                EXPECT_FALSE(c.mi_kind == DRAW_TEXT && c.mi_y == 205 + 25 * slot) << slot << " " << c.ms_text;
        }
    }
}

// A band is narrow on its right: "OB1" or "OB2", the style and the ball
// stand side by side a few pixels apart, whatever the style.
TEST_F(ElevenPanelTest, TheMarksTheStyleAndTheBallDoNotOverlap)
{
    CSide side = BASE_SIDE;
    side.opener1 = ALL_ROUNDER;
    side.opener2 = FAST;
    Set(side);
    for (int arm : {0, 1})
        for (int type = 1; type <= 6; ++type) {
            for (int32_t index : {ALL_ROUNDER, FAST}) {
                Get(index).mi_bowlingArm = arm;
                Get(index).mi_bowlingType = type;
            }
            SCOPED_TRACE(Get(FAST).GetBowlingStyleAbbrev());
            CElevenPanel panel(CLUB_ELEVEN_RULES);
            const auto log = Record([&] { panel.Draw(ElevenFields(std::as_const(m_club))); });
            for (int slot : {2, 4}) {
                const int y = 205 + 25 * slot;
                const CWidgetDrawCall* mark = drawlog::TextAt(log, 845, y);
                const CWidgetDrawCall* style = drawlog::TextAt(log, 890, y);
                ASSERT_NE(mark, nullptr);
                ASSERT_NE(style, nullptr);
                ASSERT_EQ(PictureAt(log, 908, y), 34);
                const int markRight = 845 + g_pSystem->GetTextWidth(mark->m_font, "%s", mark->ms_text.c_str());
                const int styleWidth = g_pSystem->GetTextWidth(style->m_font, "%s", style->ms_text.c_str());
                const int styleLeft = 890 - styleWidth / 2;
                // A few pixels apart, so that "OB1" and "RFM" do not read
                // as one word.
                EXPECT_GE(styleLeft - markRight, 3) << mark->ms_text;
                EXPECT_GE(908 - (styleLeft + styleWidth), 3);
            }
        }
}

} // namespace elevenpaneltest
