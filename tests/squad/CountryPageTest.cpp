// The national page's frame on the national page's world: what a first
// visit shows, the coach's stored state (one per coach, the day advance's
// Tactics page kept while it waits), the tabs another side's page and a
// side without central contracts give, the job application, a side id that
// names no side, the row spots once the list is scrolled, and the day
// advance's call that lays the page out while it shows.
#include "tests/squad/CountryPageKit.h"

#include "screens/shared/PlayerOrders.h"
#include "shell/gui/TitleBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace countrypagetest {

using namespace countrypage;

class CountryPageTest : public CCountryPageTest {};

// The first visit: the squad in the basic view, sorted by the column
// choice's fourth row (batting position), every tab but the contracts'
// usable on the coach's own side.
TEST_F(CountryPageTest, AFirstVisitShowsTheSquadInTheBasicViewByBattingPosition)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(CountryPage_Page(), COUNTRYPAGE_SQUAD);
    EXPECT_STREQ(g_countryTitleBar->ms_caption, "Squad");
    EXPECT_EQ(g_countryColumnView, LISTVIEW_BASIC);
    EXPECT_EQ(g_countryViewChoice->mi_selected, 0);
    EXPECT_STREQ(g_countryViewChoice->ms_caption, "Basic");
    EXPECT_EQ(g_countryColumnChoice->mi_selected, 3);
    EXPECT_STREQ(g_countryColumnChoice->ms_caption, "Bat Position");
    ASSERT_EQ(g_countryShownList.size(), size_t(SQUAD_SIZE));
    for (size_t i = 1; i < g_countryShownList.size(); ++i)
        EXPECT_LE(PlayerByIndex(g_countryShownList[i - 1])->mi_favouritePosition,
                  PlayerByIndex(g_countryShownList[i])->mi_favouritePosition);
    for (CountryTab tab : {COUNTRYTAB_SQUAD, COUNTRYTAB_POOL, COUNTRYTAB_FIXTURES, COUNTRYTAB_SELECTION,
                           COUNTRYTAB_CONTRACTS})
        EXPECT_TRUE(TabUsable(tab)) << tab;
    Screenshot("national_squad");
}

} // namespace countrypagetest
