// Building the national squad on the national page's world: the squad menu
// of the Squad and Pool pages (who may open it, what its rows add and take
// off, the refusals that change nothing and say nothing), the assistant's
// squad for each squad type, the clearing of the squad, and the status
// lines below the tables.
#include "tests/squad/CountryPageKit.h"

#include "screens/shared/ScreenKit.h"
#include "shell/gui/TitleBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace countrysquadtest {

using namespace countrypage;

constexpr int MENU_X = 300;

class CountrySquadTest : public CCountryPageTest {
protected:
    // Whether the player stands in the nation's list of its squad type.
    static bool Listed(int32_t player)
    {
        const std::vector<int32_t>& list = SquadList(Nation());
        return std::find(list.begin(), list.end(), player) != list.end();
    }
    // The first pool player who is not in the squad, and his row (on the
    // page's first lines); -1 when none.
    static int UnlistedPoolRow()
    {
        for (int r = 0; r < 18 && static_cast<size_t>(r) < g_countryShownList.size(); ++r)
            if (!Listed(g_countryShownList[static_cast<size_t>(r)]))
                return r;
        return -1;
    }
};

// The menu has rows for the coach's own side only and opens on a listed
// row only for a human-managed side whose list of the squad type is not
// named yet.
TEST_F(CountrySquadTest, TheMenuOpensOnlyForTheCoachsOwnUnnamedListOfAHumanManagedSide)
{
    struct Case {
        const char* what;
        int32_t nation;
        uint8_t human;
        uint8_t named;
        int row;
        bool opens;
    };
    const Case cases[] = {
        {"own side", USER_NATION, 1, 0, 2, true},
        {"own side, a row past the list", USER_NATION, 1, 0, 13, false},
        {"own side, its list named", USER_NATION, 1, 1, 2, false},
        {"own side, not human-managed", USER_NATION, 0, 0, 2, false},
        {"another side", OTHER_NATION, 1, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCountry& nation = Nation(c.nation);
        nation.mi_squadType = SQUAD_HOME_TEST;
        nation.mv_testSelection = EligiblePlayers(c.nation, SQUAD_SIZE);
        nation.mb_humanManaged = c.human;
        nation.mb_squadNamed[NAMED_HOME_TEST] = c.named;
        ASSERT_NO_FATAL_FAILURE(Open(c.nation));
        EXPECT_EQ(g_countrySquadMenu->RowCount(), c.nation == USER_NATION ? 3 : 0);
        RightClick(MENU_X, RowY(c.row));
        EXPECT_EQ(g_countrySquadMenu->mi_menuState, c.opens ? MENU_OPEN : MENU_CLOSED);
        if (c.opens) {
            EXPECT_EQ(g_countrySquadMenu->mv_rows[0].mb_greyed, 1) << "a listed player cannot be added";
            EXPECT_EQ(g_countrySquadMenu->mv_rows[1].mb_greyed, 0);
            ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(g_countrySquadMenu, 2)); // "Cancel"
            EXPECT_EQ(g_countrySquadMenu->mi_menuState, MENU_CLOSED);
            EXPECT_EQ(nation.mv_testSelection.size(), size_t(SQUAD_SIZE));
        }
        Leave();
    }
}

// On the Pool page the menu adds the row's player, on the Squad page it
// takes him off the list and out of the eleven; the tables follow.
TEST_F(CountrySquadTest, ThePoolAddsAPlayerAndTheSquadTakesHimOffAgain)
{
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_POOL));
    const int row = UnlistedPoolRow();
    ASSERT_GE(row, 0);
    const int32_t player = g_countryShownList[static_cast<size_t>(row)];
    RightClick(MENU_X, RowY(row));
    ASSERT_EQ(g_countrySquadMenu->mi_menuState, MENU_OPEN);
    EXPECT_EQ(g_countrySquadMenu->mv_rows[0].mb_greyed, 0);
    EXPECT_EQ(g_countrySquadMenu->mv_rows[1].mb_greyed, 1) << "an unlisted player cannot be removed";
    ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(g_countrySquadMenu, 0));
    EXPECT_TRUE(Listed(player));
    EXPECT_EQ(g_countrySquadList.size(), size_t(SQUAD_SIZE + 1));
    EXPECT_EQ(drawlog::TextAt(DrawPage(), 280, 180 + 20 * row)->mi_colour, 0xFF00C800u) << "green: in the squad";

    // The eleven's first player, off the list from the Squad page.
    const int32_t picked = Nation().mi_eleven[0];
    ClickWidget(g_countryTabs[COUNTRYTAB_SQUAD]);
    const auto at = std::find(g_countryShownList.begin(), g_countryShownList.end(), picked);
    ASSERT_NE(at, g_countryShownList.end());
    const int squadRow = static_cast<int>(at - g_countryShownList.begin());
    RightClick(MENU_X, RowY(squadRow));
    ASSERT_EQ(g_countrySquadMenu->mi_menuState, MENU_OPEN);
    ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(g_countrySquadMenu, 1));
    EXPECT_FALSE(Listed(picked));
    EXPECT_EQ(Nation().mi_eleven[0], 0) << "his slot is emptied";
    EXPECT_EQ(std::count(g_countryShownList.begin(), g_countryShownList.end(), picked), 0);
    EXPECT_EQ(g_countryShownList.size(), size_t(SQUAD_SIZE));
}

// What the side's operations refuse leaves the list as it was, with no
// message: a player injured for more than 15 days is not added. (The
// group tournaments' squad types 4 and 5 follow the rules of type 3 in the
// side's operations, so the page adds to them as to any one-day squad.)
TEST_F(CountrySquadTest, ARefusedAddChangesNothingAndSaysNothing)
{
    struct Case {
        const char* what;
        int32_t squadType;
        int injuryDays; // 0: fit
        bool added;
    };
    const Case cases[] = {
        {"a fit player", SQUAD_HOME_TEST, 0, true},
        {"injured for 15 days", SQUAD_HOME_TEST, 15, true},
        {"injured for 16 days", SQUAD_HOME_TEST, 16, false},
        {"a one-day squad, injured for 20 days", SQUAD_ONE_DAY, 20, false},
        {"squad type 5", SQUAD_GROUP_ONE_DAY_507, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Nation().mi_squadType = c.squadType;
        ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_POOL));
        const int row = UnlistedPoolRow();
        ASSERT_GE(row, 0);
        CPlayer& p = *PlayerByIndex(g_countryShownList[static_cast<size_t>(row)]);
        p.mb_injured = c.injuryDays > 0 ? 1 : 0;
        p.mi_injuryDays = c.injuryDays;
        const std::vector<int32_t> before = SquadList(Nation());
        RightClick(MENU_X, RowY(row));
        ASSERT_NO_FATAL_FAILURE(ChooseMenuRow(g_countrySquadMenu, 0));
        EXPECT_EQ(SquadList(Nation()).size(), before.size() + (c.added ? 1 : 0));
        EXPECT_TRUE(g_messageQueue.empty());
        p.mb_injured = 0;
        p.mi_injuryDays = 0;
        SquadList(Nation()) = before;
        Leave();
    }
}

// The assistant's squad holds as many players as the squad type asks for,
// and the list stays open to the coach's changes.
TEST_F(CountrySquadTest, AutoSelectSquadFillsTheTypesSizeAndLeavesTheListOpen)
{
    struct Case {
        int32_t squadType;
        int named;
        size_t size;
    };
    const Case cases[] = {{SQUAD_HOME_TEST, NAMED_HOME_TEST, 12},
                          {SQUAD_TOURING_TEST, NAMED_TOURING_TEST, 16},
                          {SQUAD_ONE_DAY, NAMED_ONE_DAY, 16},
                          {SQUAD_GROUP_ONE_DAY, NAMED_ONE_DAY, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.squadType);
        CCountry& nation = Nation();
        nation.mi_squadType = c.squadType;
        nation.mv_testSelection.clear();
        nation.mv_oneDaySelection.clear();
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_TRUE(Usable(g_countryAutoSquadButton));
        ClickWidget(g_countryAutoSquadButton);
        EXPECT_EQ(SquadList(nation).size(), c.size);
        EXPECT_EQ(nation.mb_squadNamed[c.named], 0);
        EXPECT_EQ(g_countryShownList.size(), c.size);
        EXPECT_TRUE(Usable(g_countryClearSquadButton));
        const auto log = DrawPage();
        EXPECT_EQ(drawlog::TextStringAt(log, 380, 580), "Allowed");
        EXPECT_EQ(drawlog::TextStringAt(log, 800, 580),
                  std::to_string(c.size) + " (" + std::to_string(c.size) + " selected)");
        Leave();
    }
}

// "Clear squad" empties the list, the eleven and the four roles.
TEST_F(CountrySquadTest, ClearSquadEmptiesTheListTheElevenAndTheRoles)
{
    CCountry& nation = Nation();
    ASSERT_GE(nation.mi_captain, 1);
    ASSERT_NO_FATAL_FAILURE(Open());
    ClickWidget(g_countryClearSquadButton);
    EXPECT_TRUE(nation.mv_testSelection.empty());
    EXPECT_TRUE(g_countryShownList.empty());
    for (int32_t slot : nation.mi_eleven)
        EXPECT_EQ(slot, -1);
    for (int32_t role : {nation.mi_captain, nation.mi_wicketKeeper, nation.mi_openingBowler1, nation.mi_openingBowler2})
        EXPECT_EQ(role, -1);
    EXPECT_EQ(drawlog::TextStringAt(DrawPage(), 700, 600), "12 players more to select");
}

// The status lines by squad type, list length and lock.
TEST_F(CountrySquadTest, TheStatusLinesTellTheTypeTheSizeAndWhatIsMissing)
{
    constexpr uint32_t RED = 0xFFFF0000u;
    struct Case {
        int32_t squadType;
        size_t length;
        bool named;
        const char* changes;
        uint32_t changesColour;
        const char* type;
        const char* size;
        bool smallSize;
        const char* missing; // centred at (700, 600); "<none>" for nothing
    };
    const Case cases[] = {
        {SQUAD_HOME_TEST, 12, false, "Allowed", WHITE, "Home Test", "12 (12 selected)", false, "<none>"},
        {SQUAD_HOME_TEST, 10, false, "Allowed", WHITE, "Home Test", "12 (10 selected)", false,
         "2 players more to select"},
        {SQUAD_TOURING_TEST, 16, true, "Not allowed", RED, "Tour Test", "16 (16 selected)", true, "<none>"},
        {SQUAD_ONE_DAY, 5, false, "Allowed", WHITE, "One day", "16 (5 selected)", false, "11 players more to select"},
        {SQUAD_GROUP_ONE_DAY, 15, false, "Allowed", WHITE, "One day", "15 (15 selected)", false, "<none>"},
        {SQUAD_GROUP_ONE_DAY, 16, false, "Allowed", WHITE, "One day", "15 (16 selected)", false,
         "1 player too many"},
        {SQUAD_GROUP_ONE_DAY_507, 0, false, "Allowed", WHITE, "One day", "15 (0 selected)", false,
         "15 players more to select"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.squadType) + ", " + std::to_string(c.length));
        CCountry& nation = Nation();
        nation.mi_squadType = c.squadType;
        SquadList(nation) = EligiblePlayers(USER_NATION, c.length);
        std::fill(std::begin(nation.mb_squadNamed), std::end(nation.mb_squadNamed), uint8_t{c.named});
        ASSERT_NO_FATAL_FAILURE(Open());
        const auto log = DrawPage();
        for (const auto& [x, y, text] : {std::tuple{230, 580, "Squad Changes:"}, std::tuple{230, 600, "Squad Type:"},
                                         std::tuple{630, 580, "Required Squad Size:"}})
            EXPECT_EQ(drawlog::TextStringAt(log, x, y), text);
        const CWidgetDrawCall* changes = drawlog::TextAt(log, 380, 580);
        ASSERT_NE(changes, nullptr);
        EXPECT_EQ(changes->ms_text, c.changes);
        EXPECT_EQ(changes->mi_colour, c.changesColour);
        EXPECT_EQ(drawlog::TextStringAt(log, 380, 600), c.type);
        const CWidgetDrawCall* size = drawlog::TextAt(log, 800, 580);
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(size->ms_text, c.size);
        EXPECT_EQ(size->m_font == screenkit::SmallFont(), c.smallSize);
        EXPECT_EQ(drawlog::TextStringAt(log, 700, 600), c.missing);
        // The assistant and the clearing wait while the list is named.
        EXPECT_EQ(Usable(g_countryAutoSquadButton), !c.named);
        EXPECT_EQ(Usable(g_countryClearSquadButton), !c.named);
        Leave();
    }
}

// The status lines belong to the coach's own side; in the series mode a
// single note takes their place.
TEST_F(CountrySquadTest, TheStatusIsTheOwnSidesAndANoteInTheSeriesMode)
{
    ASSERT_NO_FATAL_FAILURE(Open(OTHER_NATION));
    auto log = DrawPage();
    EXPECT_EQ(drawlog::TextStringAt(log, 230, 580), "<none>");
    EXPECT_FALSE(drawlog::Dimmed(log, 212, 578, 968, 700));
    Leave();

    m_calendar.mi_mode = GAMEMODE_SERIES;
    ASSERT_NO_FATAL_FAILURE(Open());
    log = DrawPage();
    EXPECT_TRUE(drawlog::Dimmed(log, 212, 578, 968, 700));
    EXPECT_EQ(drawlog::BoxTextAt(log, 225, 580),
              "You are free to choose from all players. To include a player from the pool in your team you need "
              "to transfer them into the squad first");
    EXPECT_EQ(drawlog::TextStringAt(log, 230, 580), "<none>");
    EXPECT_EQ(drawlog::TextStringAt(log, 512, 55), "One Off Match");
}

} // namespace countrysquadtest
