// The national page's squad and pool tables on the national page's world:
// the filter window and Find narrowing the pool, the squad type's
// retirement leaving players out, the rows' colours on each page, the
// columns of the views, and the choices (a view keeps the order, a column
// sorts it).
#include "tests/squad/CountryPageKit.h"

#include "screens/shared/PlayerOrders.h"
#include "shell/gui/TextBox.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace countrytablestest {

using namespace countrypage;

constexpr uint32_t GREEN = 0xFF00C800u;
constexpr uint32_t INJURED_GREY = 0xFFCDCDCDu;
constexpr int ALLOW_INJURIES_BOX = 13;

class CountryTablesTest : public CCountryPageTest {
protected:
    // The pool players who are not in the squad, `count` of them.
    static std::vector<int32_t> Outsiders(size_t count)
    {
        std::vector<int32_t> players;
        const std::vector<int32_t>& squad = SquadList(Nation());
        for (int32_t p : EligiblePlayers(USER_NATION, 200))
            if (players.size() < count && std::find(squad.begin(), squad.end(), p) == squad.end())
                players.push_back(p);
        return players;
    }
    static bool InPool(int32_t player)
    {
        return std::find(g_countryPool.begin(), g_countryPool.end(), player) != g_countryPool.end();
    }
    // The colour of the name drawn for a player of the shown list.
    static uint32_t RowColour(const std::vector<CWidgetDrawCall>& log, int32_t player)
    {
        const auto at = std::find(g_countryShownList.begin(), g_countryShownList.end(), player);
        const int row = static_cast<int>(at - g_countryShownList.begin()) - g_countryList.First();
        const CWidgetDrawCall* name = drawlog::TextAt(log, 280, 180 + 20 * row);
        return name ? name->mi_colour : 0;
    }
};

// The filter window: unticking "Allow injuries" and pressing "Ok" takes the
// injured out of the pool, and the layout follows the shorter pool.
TEST_F(CountryTablesTest, UntickingAllowInjuriesAndOkDropsTheInjured)
{
    const std::vector<int32_t> injured = Outsiders(3);
    for (int32_t p : injured) {
        PlayerByIndex(p)->mb_injured = 1;
        PlayerByIndex(p)->mi_injuryDays = 30;
    }
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_POOL));
    for (int32_t p : injured)
        EXPECT_TRUE(InPool(p));
    const size_t before = g_countryPool.size();
    ClickWidget(g_countryFiltersButton);
    CWindow& window = *g_countryFilterWindow;
    ASSERT_EQ(window.mb_visible, 1);
    frametest::ClickInWindow(*m_headless, window, *g_countryFilterTicks[ALLOW_INJURIES_BOX]);
    EXPECT_EQ(g_countryFilterTicks[ALLOW_INJURIES_BOX]->mb_checked, 0);
    EXPECT_EQ(g_countryPool.size(), before) << "nothing changes before Ok";
    const auto labels = drawlog::Record([] { CountryScreen_DrawFilterLabels(); });
    EXPECT_EQ(drawlog::TextStringAt(labels, window.mi_x + 30, window.mi_y + 195), "Allow injuries");
    EXPECT_EQ(drawlog::TextStringAt(labels, window.mi_x + 30, window.mi_y + 75), "Specialists");
    // A tick box is drawn again from the tick after its click.
    frametest::Tick(*m_headless);
    Screenshot("national_pool_filter");

    frametest::ClickInWindow(*m_headless, window, *g_countryFilterOk);
    EXPECT_EQ(window.mb_visible, 0);
    for (int32_t p : injured)
        EXPECT_FALSE(InPool(p));
    EXPECT_EQ(g_countryPool.size(), before - injured.size());
    EXPECT_EQ(g_countryShownList, g_countryPool);
    EXPECT_EQ(g_countryListSettings.mb_filterFlags[FILTER_ALLOW_INJURIES], 0);
}

// "Openers", "Specialists" and "All rounders" stand for the first three
// batting bands: unticked, each takes its band's players out.
TEST_F(CountryTablesTest, TheBattingBandBoxesTakeTheirBandsOut)
{
    struct Case {
        int box;
        int order; // a batting order of the band
    };
    for (const Case& c : {Case{0, 1}, Case{1, 4}, Case{2, 7}, Case{3, 9}, Case{4, 11}}) {
        SCOPED_TRACE(c.box);
        ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_POOL));
        ClickWidget(g_countryFiltersButton);
        frametest::ClickInWindow(*m_headless, *g_countryFilterWindow, *g_countryFilterTicks[c.box]);
        frametest::ClickInWindow(*m_headless, *g_countryFilterWindow, *g_countryFilterOk);
        ASSERT_FALSE(g_countryPool.empty());
        for (int32_t p : g_countryPool)
            ASSERT_NE(PlayerByIndex(p)->mi_favouritePosition, c.order) << p;
        // The box stays as the coach left it: ticked again for the next.
        ClickWidget(g_countryFiltersButton);
        frametest::ClickInWindow(*m_headless, *g_countryFilterWindow, *g_countryFilterTicks[c.box]);
        frametest::ClickInWindow(*m_headless, *g_countryFilterWindow, *g_countryFilterOk);
        Leave();
    }
}

// A Test squad's pool leaves out players retired from Tests, a one-day
// squad's those retired from one-day internationals.
TEST_F(CountryTablesTest, TheSquadTypeLeavesOutThePlayersRetiredFromItsForm)
{
    const std::vector<int32_t> two = Outsiders(2);
    const int32_t testRetired = two[0];
    const int32_t oneDayRetired = two[1];
    PlayerByIndex(testRetired)->mb_retiredTests = 1;
    PlayerByIndex(oneDayRetired)->mb_retiredOdis = 1;
    for (int32_t type : {SQUAD_HOME_TEST, SQUAD_TOURING_TEST, SQUAD_ONE_DAY, SQUAD_GROUP_ONE_DAY}) {
        SCOPED_TRACE(type);
        const bool test = type == SQUAD_HOME_TEST || type == SQUAD_TOURING_TEST;
        Nation().mi_squadType = type;
        ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_POOL));
        EXPECT_EQ(InPool(testRetired), !test);
        EXPECT_EQ(InPool(oneDayRetired), test);
        Leave();
    }
}

// "Find" keeps the players whose surname holds the text, in any case.
TEST_F(CountryTablesTest, FindKeepsThePlayersWhoseSurnameHoldsTheText)
{
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_POOL));
    const size_t all = g_countryPool.size();
    std::string surname = PlayerByIndex(Nation().mv_testSelection[3])->ms_surname;
    const std::string fragment = surname.substr(1, 3);
    std::string typed = fragment;
    for (char& ch : typed)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    g_countryFindText->SetCaption(typed.c_str());
    ClickWidget(g_countryFindButton);
    ASSERT_FALSE(g_countryPool.empty());
    EXPECT_LT(g_countryPool.size(), all);
    auto lowered = [](std::string text) {
        for (char& ch : text)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return text;
    };
    for (int32_t p : g_countryPool)
        EXPECT_NE(lowered(PlayerByIndex(p)->ms_surname).find(lowered(fragment)), std::string::npos);
    EXPECT_TRUE(InPool(Nation().mv_testSelection[3]));
    EXPECT_EQ(g_countryListSettings.ms_searchText, typed);
}

// The rows' colours: on the Pool page a squad player green while fit and
// grey while injured, every other player white; on the Squad page grey for
// an injured player who still plays both forms.
TEST_F(CountryTablesTest, TheRowsAreColouredBySquadAndFitness)
{
    CCountry& nation = Nation();
    const int32_t fitListed = nation.mv_testSelection[0];
    const int32_t injuredListed = nation.mv_testSelection[1];
    const int32_t injuredRetired = nation.mv_testSelection[2];
    const int32_t outsider = Outsiders(1).front();
    for (int32_t p : {injuredListed, injuredRetired}) {
        PlayerByIndex(p)->mb_injured = 1;
        PlayerByIndex(p)->mi_injuryDays = 3;
    }
    PlayerByIndex(injuredRetired)->mb_retiredOdis = 1;
    // By name, so that all four stand on the first lines.
    g_UserCoaches.front().m_nationalListSettings.ms_searchText.clear();
    struct Case {
        int32_t page;
        int32_t player;
        uint32_t colour;
    };
    const Case cases[] = {
        {COUNTRYPAGE_POOL, fitListed, GREEN},         {COUNTRYPAGE_POOL, injuredListed, INJURED_GREY},
        {COUNTRYPAGE_POOL, outsider, WHITE},          {COUNTRYPAGE_SQUAD, fitListed, WHITE},
        {COUNTRYPAGE_SQUAD, injuredListed, INJURED_GREY}, {COUNTRYPAGE_SQUAD, injuredRetired, WHITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " " + std::to_string(c.player));
        ASSERT_NO_FATAL_FAILURE(OpenOn(c.page));
        if (c.page == COUNTRYPAGE_POOL) {
            g_countryFindText->SetCaption(PlayerByIndex(c.player)->ms_surname);
            ClickWidget(g_countryFindButton);
        }
        const auto log = DrawPage();
        EXPECT_EQ(RowColour(log, c.player), c.colour);
        Leave();
    }
}

// A view choice changes the columns and starts the column choice again at
// "Name", and the rows follow it on either page: the squad's batting-position
// order does not stay under a box reading "Name". A column choice sorts the
// rows and names its column.
TEST_F(CountryTablesTest, AViewSortsByNameAndAColumnSortsByItself)
{
    for (const int32_t page : {COUNTRYPAGE_SQUAD, COUNTRYPAGE_POOL}) {
        SCOPED_TRACE(page);
        ASSERT_NO_FATAL_FAILURE(OpenOn(page));
        ASSERT_NO_FATAL_FAILURE(ChooseId(g_countryColumnChoice, 4)); // "Bat Position"
        ASSERT_NO_FATAL_FAILURE(ChooseId(g_countryViewChoice, 21)); // "Availability"
        EXPECT_EQ(g_countryColumnView, LISTVIEW_AVAILABILITY);
        EXPECT_STREQ(g_countryColumnChoice->ms_caption, "Name");
        EXPECT_EQ(g_countryColumnChoice->mi_selected, 0);
        ASSERT_GT(g_countryShownList.size(), 2u);
        for (size_t i = 1; i < g_countryShownList.size(); ++i)
            ASSERT_LE(std::string(PlayerByIndex(g_countryShownList[i - 1])->ms_surname),
                      std::string(PlayerByIndex(g_countryShownList[i])->ms_surname));
        if (page == COUNTRYPAGE_SQUAD)
            Screenshot("national_squad_availability");
        Leave();
    }

    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_POOL));
    ASSERT_NO_FATAL_FAILURE(ChooseId(g_countryViewChoice, 4)); // "Bowling skills"
    EXPECT_EQ(g_countryColumnView, LISTVIEW_BOWLING_SKILLS);
    EXPECT_STREQ(g_countryViewChoice->ms_caption, "Bowling skills");
    EXPECT_STREQ(g_countryColumnChoice->ms_caption, "Name");
    std::vector<std::string> rows;
    for (const CListRow& row : g_countryColumnChoice->mv_rows)
        rows.emplace_back(row.ms_text);
    EXPECT_EQ(rows, (std::vector<std::string>{"Name", "Rating", "Class", "Skill", "Consistency", "Variation",
                                              "Movement"}));
    auto log = DrawPage();
    EXPECT_EQ(drawlog::TextStringAt(log, 650, 157), "Class");
    EXPECT_EQ(drawlog::TextStringAt(log, 820, 157), "Cons");

    ASSERT_NO_FATAL_FAILURE(ChooseId(g_countryColumnChoice, 4)); // "Skill"
    EXPECT_STREQ(g_countryColumnChoice->ms_caption, "Skill");
    EXPECT_EQ(g_countryShownList, g_countryPool);
    for (size_t i = 1; i < g_countryShownList.size(); ++i)
        ASSERT_GE(PlayerByIndex(g_countryShownList[i - 1])->mi_bowlingSkill,
                  PlayerByIndex(g_countryShownList[i])->mi_bowlingSkill);
}

// The bowling statistics views offer no rate columns, and name the haul
// counters by the block's kind of cricket on the Pool page and by both
// kinds on the Squad page.
TEST_F(CountryTablesTest, TheBowlingStatisticsColumnsNameTheirHaulsByPage)
{
    struct Case {
        int32_t page;
        int32_t viewRow; // the view choice's row id
        int32_t column;
        const char* caption;
    };
    const Case cases[] = {
        {COUNTRYPAGE_POOL, 9, 9, "5wi"},      // career first-class
        {COUNTRYPAGE_POOL, 12, 10, "5wm"},    // career one-day internationals
        {COUNTRYPAGE_SQUAD, 11, 9, "4 wicket innings/5wi"},
        {COUNTRYPAGE_SQUAD, 18, 10, "5wm/10wm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ASSERT_NO_FATAL_FAILURE(OpenOn(c.page));
        ASSERT_NO_FATAL_FAILURE(ChooseId(g_countryViewChoice, c.viewRow));
        EXPECT_EQ(g_countryColumnChoice->RowCount(), 10) << "no strike rate or economy";
        ASSERT_NO_FATAL_FAILURE(ChooseId(g_countryColumnChoice, c.column));
        EXPECT_STREQ(g_countryColumnChoice->ms_caption, c.caption);
        Leave();
    }
}

} // namespace countrytablestest
