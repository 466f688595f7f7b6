// The national page's frame on the national page's world: what a first
// visit shows, the coach's stored state (one per coach, the day advance's
// Tactics page kept while it waits), the tabs another side's page and a
// side without central contracts give, the job application, a side id that
// names no side, the row spots once the list is scrolled, and the day
// advance's call that lays the page out while it shows.
#include "tests/squad/CountryPageKit.h"

#include "screens/shared/PlayerOrders.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/TitleBar.h"
#include "shell/gui/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Every tab's caption stands inside its tab with room at both ends, the
// longest ("Available Players Pool") among them, and no tab runs into the
// next.
TEST_F(CountryPageTest, TabCaptionsKeepClearOfTheirTabsEnds)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const CButton* before = nullptr;
    for (CountryTab tab : {COUNTRYTAB_SQUAD, COUNTRYTAB_POOL, COUNTRYTAB_FIXTURES, COUNTRYTAB_SELECTION,
                           COUNTRYTAB_CONTRACTS}) {
        const CButton* b = g_countryTabs[tab];
        ASSERT_NE(b, nullptr);
        SCOPED_TRACE(b->ms_caption);
        EXPECT_LE(MeasureWidgetText(CaptionFont(), b->ms_caption) + 2 * 8, b->mi_width);
        if (before) {
            EXPECT_LE(before->mi_x + before->mi_width, b->mi_x);
        }
        before = b;
    }
    EXPECT_LE(before->mi_x + before->mi_width, 1019);
}

// The page, the view and the column as the coach left them come back on
// his next visit; only while the day advance waits at its check of the
// eleven does the Tactics page it asked for stay.
TEST_F(CountryPageTest, TheCoachFindsThePageAsHeLeftItUnlessTheDayWaitsForItsEleven)
{
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_POOL));
    ASSERT_NO_FATAL_FAILURE(ChooseId(g_countryViewChoice, 21)); // "Availability"
    ASSERT_NO_FATAL_FAILURE(ChooseId(g_countryColumnChoice, 4)); // "Morale"
    Leave();

    struct Case {
        const char* what;
        int32_t dayStep;
        int32_t asked; // the page the caller names
        int32_t expected;
    };
    const Case cases[] = {
        {"a plain visit", DAYSTEP_START, 0, COUNTRYPAGE_POOL},
        {"the Tactics page named, the day not waiting", DAYSTEP_START, COUNTRYPAGE_TACTICS, COUNTRYPAGE_POOL},
        {"the day waiting at its check", DAYSTEP_CHECK_SELECTION, COUNTRYPAGE_TACTICS, COUNTRYPAGE_TACTICS},
        {"a plain visit while the day waits", DAYSTEP_CHECK_SELECTION, 0, COUNTRYPAGE_POOL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_calendar.mi_dayStep = c.dayStep;
        ASSERT_NO_FATAL_FAILURE(Open(USER_NATION, c.asked));
        EXPECT_EQ(CountryPage_Page(), c.expected);
        EXPECT_EQ(g_countryColumnView, LISTVIEW_AVAILABILITY);
        EXPECT_STREQ(g_countryViewChoice->ms_caption, "Availability");
        if (c.expected == COUNTRYPAGE_POOL) {
            EXPECT_STREQ(g_countryColumnChoice->ms_caption, "Morale");
            EXPECT_EQ(g_countryShownList, g_countryPool);
            for (size_t i = 1; i < g_countryShownList.size(); ++i)
                ASSERT_GE(PlayerByIndex(g_countryShownList[i - 1])->mi_morale,
                          PlayerByIndex(g_countryShownList[i])->mi_morale);
        }
        // The state stored now is the one this visit leaves.
        ClickWidget(g_countryTabs[COUNTRYTAB_POOL]);
        Leave();
    }
}

// Another side's page offers neither its pool nor its Tactics page, and a
// saved page of those opens as the squad; a side without central contracts
// greys their tab.
TEST_F(CountryPageTest, AnotherSideOffersNeitherPoolNorTacticsAndItsOwnContractsTabOnly)
{
    struct Case {
        const char* what;
        int32_t saved; // the page the coach left on his own side
        int32_t nation;
        int32_t expected;
        bool pool, selection, contracts;
    };
    const Case cases[] = {
        {"own side, Pool", COUNTRYPAGE_POOL, USER_NATION, COUNTRYPAGE_POOL, true, true, true},
        {"other side, Pool", COUNTRYPAGE_POOL, OTHER_NATION, COUNTRYPAGE_SQUAD, false, false, true},
        {"other side, Tactics", COUNTRYPAGE_TACTICS, OTHER_NATION, COUNTRYPAGE_SQUAD, false, false, true},
        {"other side, Fixtures", COUNTRYPAGE_FIXTURES, OTHER_NATION, COUNTRYPAGE_FIXTURES, false, false, true},
        {"a side without contracts", COUNTRYPAGE_TACTICS, NO_CONTRACTS_NATION, COUNTRYPAGE_SQUAD, false, false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(OpenOn(c.saved));
        Leave();
        ASSERT_NO_FATAL_FAILURE(Open(c.nation));
        EXPECT_EQ(CountryPage_Page(), c.expected);
        EXPECT_TRUE(TabUsable(COUNTRYTAB_SQUAD));
        EXPECT_TRUE(TabUsable(COUNTRYTAB_FIXTURES));
        EXPECT_EQ(TabUsable(COUNTRYTAB_POOL), c.pool);
        EXPECT_EQ(TabUsable(COUNTRYTAB_SELECTION), c.selection);
        EXPECT_EQ(TabUsable(COUNTRYTAB_CONTRACTS), c.contracts);
        Leave();
    }
}

// "Apply" stands only on a side without a coach; one application greys it
// at once and on every later visit.
TEST_F(CountryPageTest, ApplyIsOfferedOnceForAVacantSide)
{
    ASSERT_NO_FATAL_FAILURE(Open(OTHER_NATION));
    EXPECT_EQ(g_countryApplyButton->mb_visible, 0) << "the side has a coach";
    Leave();

    Nation(OTHER_NATION).mi_coachId = -1;
    ASSERT_NO_FATAL_FAILURE(Open(OTHER_NATION));
    ASSERT_TRUE(Usable(g_countryApplyButton));
    ClickWidget(g_countryApplyButton);
    EXPECT_EQ(Game().mi_currentScreen, COUNTRY_SCREEN);
    EXPECT_TRUE(g_countryApplyButton->mb_visible == 1 && g_countryApplyButton->mb_disabled == 1);
    ASSERT_EQ(g_messageQueue.size(), 1u);
    EXPECT_STREQ(g_messageQueue.front().ms_text, "You have applied for this job");
    const auto& applicants = Nation(OTHER_NATION).mv_applicants;
    EXPECT_EQ(std::count(applicants.begin(), applicants.end(), CCoachListEntry{COACHLIST_APPLIED, NATIONAL_COACH_ID}),
              1);
    Leave();

    ASSERT_NO_FATAL_FAILURE(Open(OTHER_NATION));
    EXPECT_TRUE(g_countryApplyButton->mb_visible == 1 && g_countryApplyButton->mb_disabled == 1);
}

// The view list opened, the pointer rested on "Batting skills" and the list
// closed by its header: the page stores the view it shows, so the next
// visit's caption and table are both still Basic.
TEST_F(CountryPageTest, AViewListClosedWithoutAChoiceStoresTheViewShown)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    CDropDown& list = *g_countryViewChoice;
    ASSERT_STREQ(list.ms_caption, "Basic");
    const int32_t batting = list.FindRowIndexById(3); // "Batting skills"
    ASSERT_EQ(list.IdOf(batting), 3);
    const int x = list.mi_x + list.mi_width / 2;
    const int header = list.mi_y + list.mi_closedHeight / 2;
    Click(x, header);
    ASSERT_EQ(list.mi_ddState, DROPDOWN_OPEN);
    Mouse(x, list.mi_y + list.mi_closedHeight + ROW_HEIGHT * batting + ROW_HEIGHT / 2, false);
    ASSERT_EQ(list.mi_selected, batting) << "the pointer rests on it";
    Screenshot("national_view_hover");
    Click(x, header);
    ASSERT_EQ(list.mi_ddState, DROPDOWN_CLOSED);
    EXPECT_STREQ(list.ms_caption, "Basic");
    EXPECT_EQ(g_countryColumnView, LISTVIEW_BASIC);
    Leave();

    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_STREQ(g_countryViewChoice->ms_caption, "Basic");
    EXPECT_EQ(g_countryViewChoice->mi_selected, 0);
    EXPECT_EQ(g_countryColumnView, LISTVIEW_BASIC);
    Screenshot("national_view_next_visit");
}

// Two user coaches each find the page as they themselves left it.
TEST_F(CountryPageTest, TwoCoachesKeepTheirOwnState)
{
    CUserCoach second;
    second.m_coach.mi_id = NATIONAL_COACH_ID + 1;
    second.m_coach.mi_countryId = OTHER_NATION;
    g_UserCoaches.push_back(second);

    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_POOL));
    ASSERT_NO_FATAL_FAILURE(ChooseId(g_countryViewChoice, 4)); // "Bowling skills"
    Leave();

    m_calendar.mi_userCoachIndex = 1;
    ASSERT_NO_FATAL_FAILURE(Open(OTHER_NATION));
    EXPECT_EQ(CountryPage_Page(), COUNTRYPAGE_SQUAD) << "his first visit";
    EXPECT_EQ(g_countryColumnView, LISTVIEW_BASIC);
    EXPECT_STREQ(g_countryColumnChoice->ms_caption, "Bat Position");
    ASSERT_NO_FATAL_FAILURE(ChooseId(g_countryViewChoice, 3)); // "Batting skills"
    Leave();

    m_calendar.mi_userCoachIndex = 0;
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(CountryPage_Page(), COUNTRYPAGE_POOL);
    EXPECT_EQ(g_countryColumnView, LISTVIEW_BOWLING_SKILLS);
    EXPECT_STREQ(g_countryViewChoice->ms_caption, "Bowling skills");
    Leave();

    m_calendar.mi_userCoachIndex = 1;
    ASSERT_NO_FATAL_FAILURE(Open(OTHER_NATION));
    EXPECT_EQ(g_countryColumnView, LISTVIEW_BATTING_SKILLS);
    EXPECT_STREQ(g_countryViewChoice->ms_caption, "Batting skills");
}

// A side id that names no side opens the home page, which Back does not
// lead away from to the page that never showed.
TEST_F(CountryPageTest, ASideIdThatNamesNoSideOpensTheHomePage)
{
    for (int32_t id : {0, 13, 999, -4}) {
        SCOPED_TRACE(id);
        Game().SwitchScreen(MAIN_SCREEN);
        g_countryPageId = id;
        Game().SwitchScreen(COUNTRY_SCREEN);
        EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
        EXPECT_EQ(g_countryTitleBar, nullptr);
        EXPECT_EQ(std::count(Game().mv_backStack.begin(), Game().mv_backStack.end(), COUNTRY_SCREEN), 0);
    }
}

// A row clicked opens the player drawn on its line, on the Squad, Pool and
// Tactics pages alike, also when the bar holds a value past its range (as
// a damaged saved game may leave it): the page reads the entry it checks.
TEST_F(CountryPageTest, ARowClickOpensThePlayerDrawnOnItsLine)
{
    Nation().mv_testSelection = EligiblePlayers(USER_NATION, 24);
    ASSERT_EQ(Nation().mv_testSelection.size(), 24u);
    struct Case {
        int32_t page;
        int barValue;
        int line;
    };
    const Case cases[] = {{COUNTRYPAGE_SQUAD, 0, 17}, {COUNTRYPAGE_SQUAD, 3, 17}, {COUNTRYPAGE_SQUAD, 40, 17},
                          {COUNTRYPAGE_POOL, 40, 17},  {COUNTRYPAGE_TACTICS, 6, 17},
                          {COUNTRYPAGE_TACTICS, 99, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " at " + std::to_string(c.barValue));
        ASSERT_NO_FATAL_FAILURE(OpenOn(c.page));
        g_countryScrollBar->mi_value = c.barValue;
        const auto log = DrawPage();
        const int y = 180 + 20 * c.line;
        const std::string drawn = NameOnLine(log, y);
        ASSERT_NE(drawn, "<none>");
        ClickWidget(g_countryRows[c.line]);
        ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
        EXPECT_TRUE(IsNameOf(drawn, g_targetPlayerId)) << drawn;
        Leave();
    }
}

// A scroll value the coach left on a long pool, back on a pool the Find
// text has made short: the pool's rows are drawn each once, from its first,
// and no line is drawn for a row the pool does not have.
TEST_F(CountryPageTest, AStoredScrollValueOnAShorterPoolDrawsOnlyItsOwnRows)
{
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_POOL));
    ASSERT_GT(g_countryPool.size(), 60u);
    for (int i = 0; i < 40; ++i)
        Wheel(-1);
    ASSERT_EQ(g_countryList.First(), 40);
    const std::string surname = PlayerByIndex(Nation().mv_testSelection.front())->ms_surname;
    Leave();
    g_UserCoaches.front().m_nationalListSettings.ms_searchText = surname;

    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(CountryPage_Page(), COUNTRYPAGE_POOL);
    const size_t found = g_countryPool.size();
    ASSERT_GE(found, 1u);
    ASSERT_LT(found, 18u);
    EXPECT_EQ(g_countryList.First(), 0);
    EXPECT_EQ(g_countryScrollBar->mb_visible, 0);
    const auto log = DrawPage();
    for (size_t r = 0; r < 18; ++r) {
        const std::string drawn = NameOnLine(log, 180 + 20 * static_cast<int>(r));
        if (r < found)
            EXPECT_TRUE(IsNameOf(drawn, g_countryShownList[r])) << r << ": " << drawn;
        else
            EXPECT_EQ(drawn, "<none>") << r;
    }
}

// The day advance names the Tactics page while the page shows and asks the
// page to lay itself out: the Tactics page's controls stand at once.
TEST_F(CountryPageTest, TheDayAdvanceLaysOutTheTacticsPageWhileItShows)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(CountryPage_Page(), COUNTRYPAGE_SQUAD);
    g_countryPageCode = COUNTRY_PAGE_SELECTION;
    CountryScreen_ShowPage();
    EXPECT_STREQ(g_countryTitleBar->ms_caption, "Tactics");
    EXPECT_TRUE(Usable(g_countryTacticsChoice));
    EXPECT_TRUE(Usable(g_countryAutoSelectButton));
    EXPECT_FALSE(Usable(g_countryViewChoice));
    EXPECT_FALSE(Usable(g_countryAutoSquadButton));
    EXPECT_EQ(g_countryScrollBar->mi_x, 530);
}

// The Central Contracts page stands with its title and a row spot per
// contracted player (18 at the most); it draws nothing more yet.
TEST_F(CountryPageTest, TheCentralContractsPageShowsItsTitle)
{
    CCountry& nation = Nation();
    nation.mv_nationalSquad = EligiblePlayers(USER_NATION, 20);
    ASSERT_EQ(nation.mv_nationalSquad.size(), 20u);
    ASSERT_NO_FATAL_FAILURE(OpenOn(COUNTRYPAGE_CONTRACTS));
    EXPECT_STREQ(g_countryTitleBar->ms_caption,
                 ("Central Contracts - up to " + std::to_string(nation.mi_squadSizeLimit) +
                  " players may be contracted directly to Australia")
                     .c_str());
    int spots = 0;
    for (const CHotSpot* spot : g_countryRows)
        spots += spot->mb_visible;
    EXPECT_EQ(spots, 18);
    EXPECT_TRUE(Usable(g_countryScrollBar));
    EXPECT_EQ(NameOnLine(DrawPage(), 180), "<none>");
}

// In the international-series mode the page heads itself with the match of
// the series, lays out the three tabs the mode has, wider, and leaves the
// shell only its Continue.
TEST_F(CountryPageTest, TheSeriesModeHeadsThePageWithItsMatchAndThreeTabs)
{
    m_calendar.mi_mode = GAMEMODE_SERIES;
    struct Case {
        int32_t matches;
        int32_t homeWins, draws;
        const char* heading;
    };
    const Case cases[] = {{1, 0, 0, "One Off Match"}, {3, 0, 0, "Match 1 of 3"}, {5, 1, 2, "Match 4 of 5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        g_seriesMatchCount = c.matches;
        g_seriesHomeWins = c.homeWins;
        g_seriesDraws = c.draws;
        ASSERT_NO_FATAL_FAILURE(Open());
        const auto log = DrawPage();
        EXPECT_EQ(drawlog::TextStringAt(log, 512, 55), c.heading);
        EXPECT_EQ(drawlog::TextStringAt(log, 10, 10), "<none>") << "no date in the series mode";
        Leave();
    }
    g_seriesMatchCount = 0;
    g_seriesHomeWins = 0;
    g_seriesDraws = 0;

    ASSERT_NO_FATAL_FAILURE(Open());
    const struct {
        CountryTab tab;
        int x;
    } shown[] = {{COUNTRYTAB_SELECTION, 220}, {COUNTRYTAB_SQUAD, 451}, {COUNTRYTAB_POOL, 682}};
    for (const auto& t : shown) {
        SCOPED_TRACE(t.tab);
        EXPECT_TRUE(TabUsable(t.tab));
        EXPECT_EQ(g_countryTabs[t.tab]->mi_x, t.x);
        EXPECT_EQ(g_countryTabs[t.tab]->mi_width, 230);
    }
    EXPECT_EQ(g_countryTabs[COUNTRYTAB_FIXTURES]->mb_visible, 0);
    EXPECT_EQ(g_countryTabs[COUNTRYTAB_CONTRACTS]->mb_visible, 0);
    EXPECT_EQ(g_shellControls.m_continue->mb_visible, 1);
    EXPECT_EQ(g_shellControls.m_news->mb_visible, 0);
}

} // namespace countrypagetest
