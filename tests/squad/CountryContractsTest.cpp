// The national page's Central Contracts page: the list with the XI's
// numbers and each player's status, the notes, the right-click menu (rest,
// allow, cancel) and the stored order of the sides above id 10.
#include "tests/squad/CountryPageKit.h"

#include "career/NationalSquads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace countrycontractstest {

using countrypage::CCountryPageTest;
using countrypage::EligiblePlayers;
using countrypage::Nation;
using countrypage::USER_NATION;
using drawlog::TextStringAt;

constexpr int NAME_X = 285;
constexpr int STATUS_X = 655;
constexpr int32_t CONTRACT_REST = 0;
constexpr int32_t CONTRACT_ALLOW = 1;
constexpr int32_t CONTRACT_CANCEL = 2;
constexpr int32_t CONTRACT_CANCEL_CONTRACT = 3;

class CountryContractsTest : public CCountryPageTest {
protected:
    // The nation's contract list of the first `count` eligible players.
    std::vector<int32_t> Contract(size_t count)
    {
        CCountry& nation = Nation();
        nation.mb_centralContractsNamed = 0;
        nation.mv_nationalSquad.clear();
        for (int32_t p : EligiblePlayers(USER_NATION, count)) {
            nation.mv_nationalSquad.push_back(p);
            PlayerByIndex(p)->mb_centralContract = 1;
            PlayerByIndex(p)->mb_rested = 0;
        }
        return nation.mv_nationalSquad;
    }
    // The menu opened on row r with a right click, a row chosen by id.
    void ChooseOnRow(int r, int32_t id)
    {
        RightClick(400, countrypage::RowY(r));
        ASSERT_EQ(g_countryContractMenu->mi_menuState, MENU_OPEN);
        ChooseMenuRow(g_countryContractMenu, g_countryContractMenu->FindRowIndexById(id));
        ASSERT_EQ(g_countryContractMenu->mi_menuState, MENU_CLOSED);
    }
    static std::vector<std::string> MenuTexts()
    {
        std::vector<std::string> texts;
        for (const CListRow& row : g_countryContractMenu->mv_rows)
            texts.emplace_back(row.ms_text);
        return texts;
    }
};

// Eighteen players fit without a bar; a nineteenth brings the bar, which
// moves the list by one row. Each row shows the name and status, and the
// XI's selection number for a player who stands in it.
TEST_F(CountryContractsTest, TheListAndItsBar)
{
    for (size_t count : {size_t{18}, size_t{19}}) {
        SCOPED_TRACE(count);
        const std::vector<int32_t> players = Contract(count);
        Nation().ClearEleven();
        Nation().mi_eleven[4] = players[0];
        PlayerByIndex(players[1])->mb_rested = 1;
        ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_CONTRACTS));
        const std::vector<int32_t>& list = Nation().mv_nationalSquad; // in batting order now
        EXPECT_EQ(g_countryScrollBar->mb_visible, count > 18 ? 1 : 0);
        auto log = DrawPage();
        const int32_t xiRow = static_cast<int32_t>(std::find(list.begin(), list.end(), players[0]) - list.begin());
        EXPECT_EQ(drawlog::PictureAt(log, 232, 180 + 20 * xiRow), 142 + 4);
        const int32_t restedRow = static_cast<int32_t>(std::find(list.begin(), list.end(), players[1]) - list.begin());
        EXPECT_EQ(TextStringAt(log, STATUS_X, 180 + 20 * restedRow), "Being rested");
        for (int r = 0; r < 18; ++r) {
            EXPECT_TRUE(countrypage::IsNameOf(TextStringAt(log, NAME_X, 180 + 20 * r), list[static_cast<size_t>(r)]));
            if (list[static_cast<size_t>(r)] != players[1]) {
                EXPECT_EQ(TextStringAt(log, STATUS_X, 180 + 20 * r), "Available for domestic selection");
            }
        }
        EXPECT_EQ(TextStringAt(log, NAME_X, 540), "<none>");
        EXPECT_EQ(TextStringAt(log, 230, 650),
                  "Australia have allocated funds for 25 players to be centrally contracted (" +
                      std::to_string(count) + " currently contracted)");
        EXPECT_EQ(drawlog::BoxTextAt(log, 230, 668), "Changes are currently permitted to central contracts. You can "
                                               "add/remove a player from the actions menu in their profile.");
        if (count == 19) {
            Screenshot("national_contracts");
            Wheel(-1);
            log = DrawPage();
            EXPECT_TRUE(countrypage::IsNameOf(TextStringAt(log, NAME_X, 180), list[1]));
            EXPECT_TRUE(countrypage::IsNameOf(TextStringAt(log, NAME_X, 520), list[18]));
        }
        Leave();
    }
}

// Rest, allow and cancel from the menu; a cancelled contract leaves the
// list, the player's bytes and his contract's status as the side's
// operation sets them, and the list one shorter with the bar gone. A click
// on a row opens its player.
TEST_F(CountryContractsTest, RestAllowAndCancel)
{
    const std::vector<int32_t> players = Contract(19);
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_CONTRACTS));
    EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Set to rest", "Allow to play domestically",
                                                      "Cancel central contract", "Cancel"}));
    const std::vector<int32_t> list = Nation().mv_nationalSquad;
    const int32_t first = list[0];
    ASSERT_NO_FATAL_FAILURE(ChooseOnRow(0, CONTRACT_REST));
    EXPECT_EQ(PlayerByIndex(first)->mb_rested, 1);
    EXPECT_EQ(TextStringAt(DrawPage(), STATUS_X, 180), "Being rested");
    ASSERT_NO_FATAL_FAILURE(ChooseOnRow(0, CONTRACT_ALLOW));
    EXPECT_EQ(PlayerByIndex(first)->mb_rested, 0);
    ASSERT_NO_FATAL_FAILURE(ChooseOnRow(0, CONTRACT_CANCEL));
    EXPECT_EQ(Nation().mv_nationalSquad, list);

    // The last row, scrolled to, cancelled.
    Wheel(-1);
    const int32_t last = list.back();
    CPlayer& p = *PlayerByIndex(last);
    p.mb_rested = 1;
    ASSERT_NO_FATAL_FAILURE(ChooseOnRow(17, CONTRACT_CANCEL_CONTRACT));
    EXPECT_EQ(Nation().mv_nationalSquad.size(), 18u);
    EXPECT_EQ(std::count(Nation().mv_nationalSquad.begin(), Nation().mv_nationalSquad.end(), last), 0);
    EXPECT_EQ(p.mb_centralContract, 0);
    EXPECT_EQ(p.mb_rested, 0);
    EXPECT_EQ(p.m_octoberContract.mi_type, p.mi_octoberTeam > 0 ? 1 : 0);
    EXPECT_EQ(g_countryScrollBar->mb_visible, 0);
    EXPECT_EQ(g_countryList.First(), 0);
    const auto log = DrawPage();
    EXPECT_TRUE(countrypage::IsNameOf(TextStringAt(log, NAME_X, 180), list[0]));
    EXPECT_EQ(TextStringAt(log, NAME_X, 540), "<none>");
    // Past the list's end the menu does not open.
    Nation().mv_nationalSquad.resize(3);
    CountryPage_LayoutContracts(Nation());
    RightClick(400, countrypage::RowY(5));
    EXPECT_EQ(g_countryContractMenu->mi_menuState, MENU_CLOSED);

    Click(400, countrypage::RowY(1));
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, list[1]);
}

// Contracts named (frozen) at entry: no cancel row, and the note says so; a
// side of another coach has no menu; a side above id 10 keeps its order.
TEST_F(CountryContractsTest, FrozenOtherSidesAndTheStoredOrder)
{
    Contract(5);
    Nation().mb_centralContractsNamed = 1; // submitted through the inbox
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_CONTRACTS));
    EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Set to rest", "Allow to play domestically", "Cancel"}));
    EXPECT_EQ(drawlog::BoxTextAt(DrawPage(), 230, 668), "Changes to central contracts are not currently permitted");
    Leave();

    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_CONTRACTS, countrypage::OTHER_NATION));
    EXPECT_TRUE(MenuTexts().empty());
    EXPECT_EQ(drawlog::BoxTextAt(DrawPage(), 230, 668), "<none>");
    EXPECT_EQ(TextStringAt(DrawPage(), 230, 700), "<none>");
    Leave();

    // A side above id 10 with central contracts: its list as stored.
    CCountry& side = Nation(12);
    side.mb_centralContracts = 1;
    std::vector<int32_t> stored = EligiblePlayers(USER_NATION, 4);
    std::reverse(stored.begin(), stored.end());
    side.mv_nationalSquad = stored;
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_CONTRACTS, 12));
    EXPECT_EQ(side.mv_nationalSquad, stored);
    const auto log = DrawPage();
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(countrypage::IsNameOf(TextStringAt(log, NAME_X, 180 + 20 * r), stored[static_cast<size_t>(r)]));
}

} // namespace countrycontractstest
