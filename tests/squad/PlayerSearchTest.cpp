// The player search: its first visit, the filter window and "Apply", the
// stored choices of each user coach, the scroll position over a new result,
// the sort and view choices, the availability test, the links out, and the
// result table as it is drawn.
#include "tests/squad/PlayerPageKit.h"

#include "career/ScreenIds.h"
#include "career/Transfers.h"
#include "screens/shared/PlayerFilter.h"
#include "screens/shared/PlayerOrders.h"
#include "screens/squad/PlayerSearchScreen.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TextBox.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/Window.h"
#include "world/Team.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace playersearchtest {

using squadtest::TextAt;

// Rows of an open drop-down are 20 pixels apart below its header.
constexpr int ROW_STEP = 20;
constexpr int32_t ENGLAND = 2;

class CPlayerSearchTest : public squadtest::CPlayerPageTest {
protected:
    void SetUp() override
    {
        squadtest::CPlayerPageTest::SetUp();
        ASSERT_GT(g_Players.size(), 100u);
        ASSERT_FALSE(g_Teams.empty());
    }

    void Enter() { Game().SwitchScreen(PLAYER_SEARCH_SCREEN); }
    // Leaves for the home page, which stores the coach's choices.
    void Leave() { Game().SwitchScreen(MAIN_SCREEN); }

    CUserCoach& Coach() { return g_UserCoaches[static_cast<size_t>(m_calendar.mi_userCoachIndex)]; }

    std::vector<CWidgetDrawCall> DrawScreen()
    {
        std::vector<CWidgetDrawCall> log;
        g_widgetDrawLog = &log;
        PlayerSearchScreen_Draw();
        g_widgetDrawLog = nullptr;
        return log;
    }

    // A widget inside the filter window clicked where it shows.
    void ClickInWindow(CWidget* w)
    {
        ASSERT_NE(w, nullptr);
        const CWindow& win = *g_searchFilterWindow;
        const int x = win.mi_x + w->mi_x + w->mi_width / 2;
        const int y = win.mi_y + win.mi_titleHeight + w->mi_y + w->mi_height / 2;
        frametest::MouseTick(*m_headless, x, y, false);
        frametest::Click(*m_headless, x, y);
    }

    // The drop-down opened with a click and its row at `index` clicked; a
    // choice inside the filter window is placed by the window.
    void ChooseRow(CDropDown* choice, int index)
    {
        ASSERT_NE(choice, nullptr);
        const bool inWindow = choice == g_searchCountryChoice;
        if (inWindow)
            ClickInWindow(choice);
        else
            ClickWidget(choice);
        ASSERT_EQ(choice->mi_ddState, DROPDOWN_OPEN);
        const int dx = inWindow ? g_searchFilterWindow->mi_x : 0;
        const int dy = inWindow ? g_searchFilterWindow->mi_y + g_searchFilterWindow->mi_titleHeight : 0;
        const int x = dx + choice->mi_x + choice->mi_width / 2;
        const int y = dy + choice->mi_y + choice->mi_closedHeight + ROW_STEP * index + ROW_STEP / 2;
        frametest::MouseTick(*m_headless, x, y, false);
        frametest::Click(*m_headless, x, y);
    }

    // The filter window opened, the country at that row chosen, "Apply".
    void ApplyCountry(int row)
    {
        ClickWidget(g_searchEditButton);
        ASSERT_EQ(g_searchFilterWindow->mb_visible, 1);
        ChooseRow(g_searchCountryChoice, row);
        ClickInWindow(g_searchApplyButton);
        ASSERT_EQ(g_searchFilterWindow->mb_visible, 0);
    }

    // Only the first `keep` named, active players keep their surnames; the
    // others drop out of every search.
    std::vector<int32_t> KeepPlayers(size_t keep)
    {
        std::vector<int32_t> kept;
        for (size_t i = 0; i < g_Players.size(); ++i) {
            CPlayer& p = g_Players[i];
            if (p.ms_surname[0] == '\0' || p.mb_retired == 1)
                continue;
            if (kept.size() < keep)
                kept.push_back(static_cast<int32_t>(i));
            else
                std::memset(p.ms_surname, 0, sizeof p.ms_surname);
        }
        return kept;
    }

    // Everyone the filter lets through with these settings.
    static std::vector<int32_t> Expected(const CPlayerListSettings& s)
    {
        std::vector<int32_t> out;
        SearchPlayers(s, out);
        return out;
    }

    static CPlayerListSettings SearchDefaults()
    {
        CPlayerListSettings s;
        s.mb_filterFlags[FILTER_ALLOW_TEST_RETIRED] = 1;
        s.mb_filterFlags[FILTER_ALLOW_ODI_RETIRED] = 1;
        return s;
    }

    static std::vector<std::string> Surnames(const std::vector<int32_t>& players)
    {
        std::vector<std::string> names;
        for (int32_t p : players)
            names.push_back(g_Players[static_cast<size_t>(p)].ms_surname);
        return names;
    }

    static std::vector<int32_t> Sorted(std::vector<int32_t> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }
};

// A first visit: career Test batting by its average, everything allowed,
// all countries, the date shown.
TEST_F(CPlayerSearchTest, FirstVisitShowsTestBattingByAverage)
{
    Enter();
    ASSERT_EQ(Game().mi_currentScreen, PLAYER_SEARCH_SCREEN);
    EXPECT_EQ(Game().mb_showDate, 1);
    EXPECT_EQ(g_searchPage, SEARCHPAGE_OVERVIEW);
    EXPECT_EQ(g_searchView, 8109);
    EXPECT_EQ(std::string(g_searchViewChoice->ms_caption), "Career Batting Tests");
    EXPECT_EQ(std::string(g_searchSortChoice->ms_caption), "Average");
    EXPECT_EQ(g_searchSortChoice->GetSelectedId(), 6);
    EXPECT_EQ(std::string(g_searchCountryChoice->ms_caption), "Country");
    EXPECT_EQ(g_searchFilterWindow->mb_visible, 0);

    EXPECT_EQ(Sorted(g_searchResults), Expected(SearchDefaults()));
    for (size_t i = 1; i < g_searchResults.size(); ++i)
        ASSERT_GE(g_Players[g_searchResults[i - 1]].m_stats[STATS_TEST].mf_battingAverage,
                  g_Players[g_searchResults[i]].m_stats[STATS_TEST].mf_battingAverage)
            << i;
    const std::string found = "Found: " + std::to_string(g_searchResults.size()) + " players";
    EXPECT_EQ(TextAt(DrawScreen(), 611, 660), found);
}

// The country chosen in the filter window and applied is searched again
// when the coach comes back; the caption names it.
TEST_F(CPlayerSearchTest, AppliedCountryComesBackOnTheNextVisit)
{
    Enter();
    ApplyCountry(3);
    EXPECT_EQ(std::string(g_searchCountryChoice->ms_caption), "England");
    CPlayerListSettings england = SearchDefaults();
    england.mi_nationalityChoice = ENGLAND;
    const std::vector<int32_t> expected = Expected(england);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Sorted(g_searchResults), expected);
    // Applied in the sort order in force.
    EXPECT_EQ(std::string(g_searchSortChoice->ms_caption), "Average");

    Leave();
    EXPECT_EQ(Coach().mb_searchPageSaved, 1);
    EXPECT_EQ(Coach().m_searchListSettings.mi_nationalityChoice, ENGLAND);
    Enter();
    EXPECT_EQ(std::string(g_searchCountryChoice->ms_caption), "England");
    EXPECT_EQ(g_searchCountryChoice->GetSelectedId(), ENGLAND);
    EXPECT_EQ(Sorted(g_searchResults), expected);
    EXPECT_EQ(std::string(g_searchViewChoice->ms_caption), "Career Batting Tests");
    EXPECT_EQ(std::string(g_searchSortChoice->ms_caption), "Average");
}

// The country list opened over England, the pointer rested on the next
// row and the list closed by its header: the caption still says England and
// Apply searches England.
TEST_F(CPlayerSearchTest, CountryListClosedWithoutAChoiceKeepsTheCountry)
{
    Enter();
    ApplyCountry(3);
    ASSERT_EQ(g_searchCountryChoice->GetSelectedId(), ENGLAND);
    CPlayerListSettings england = SearchDefaults();
    england.mi_nationalityChoice = ENGLAND;
    const std::vector<int32_t> expected = Expected(england);

    ClickWidget(g_searchEditButton);
    ASSERT_EQ(g_searchFilterWindow->mb_visible, 1);
    ClickInWindow(g_searchCountryChoice);
    ASSERT_EQ(g_searchCountryChoice->mi_ddState, DROPDOWN_OPEN);
    const CWindow& win = *g_searchFilterWindow;
    const CDropDown& list = *g_searchCountryChoice;
    const int x = win.mi_x + list.mi_x + list.mi_width / 2;
    const int header = win.mi_y + win.mi_titleHeight + list.mi_y;
    frametest::MouseTick(*m_headless, x, header + list.mi_closedHeight + ROW_STEP * 4 + ROW_STEP / 2, false);
    ASSERT_EQ(list.mi_selected, 4) << "the pointer rests on the row after England";
    Screenshot("search_country_hover");
    frametest::Click(*m_headless, x, header + list.mi_closedHeight / 2); // the header closes the list
    ASSERT_EQ(g_searchCountryChoice->mi_ddState, DROPDOWN_CLOSED);
    EXPECT_EQ(std::string(g_searchCountryChoice->ms_caption), "England");
    EXPECT_EQ(g_searchCountryChoice->GetSelectedId(), ENGLAND);
    Screenshot("search_country_closed");

    ClickInWindow(g_searchApplyButton);
    ASSERT_EQ(g_searchFilterWindow->mb_visible, 0);
    EXPECT_EQ(Sorted(g_searchResults), expected);
    Leave();
    EXPECT_EQ(Coach().m_searchListSettings.mi_nationalityChoice, ENGLAND);
}

// Twenty results fill the lines without scrolling; the twenty-first makes
// the bar scroll by one. Rows take clicks only over entries.
TEST_F(CPlayerSearchTest, TwentyResultsFitAndTwentyOneScroll)
{
    struct Case {
        size_t players;
        bool scrolls;
        int maximum;
    };
    // Each case keeps fewer players than the one before.
    for (const Case& c : {Case{21, true, 1}, Case{20, false, 0}, Case{7, false, 0}}) {
        SCOPED_TRACE(c.players);
        const std::vector<int32_t> kept = KeepPlayers(c.players);
        Enter();
        ASSERT_EQ(g_searchResults.size(), c.players);
        EXPECT_EQ(g_searchScrollBar->mb_disabled, c.scrolls ? 0 : 1);
        EXPECT_EQ(g_searchScrollBar->mi_maximum, c.maximum);
        for (int i = 0; i < SEARCH_ROWS; ++i)
            EXPECT_EQ(g_searchRows[i]->mb_disabled, static_cast<size_t>(i) < c.players ? 0 : 1) << i;
        Leave();
    }
}

// A scroll position stored over a long result is kept when it still lies
// inside the new one, and the list starts at the top when it does not.
TEST_F(CPlayerSearchTest, StoredScrollAppliesOnlyInsideTheNewResult)
{
    Enter();
    ASSERT_GT(g_searchResults.size(), 100u);
    g_searchScrollBar->mi_value = 60;
    Leave();
    EXPECT_EQ(Coach().mi_searchPageState[3], 60);
    Enter();
    EXPECT_EQ(g_searchList.First(), 60);
    Leave();

    KeepPlayers(30);
    Enter();
    ASSERT_EQ(g_searchResults.size(), 30u);
    EXPECT_EQ(g_searchList.First(), 0);
    EXPECT_EQ(g_searchScrollBar->mi_maximum, 10);
    // Twenty rows drawn from the first entry.
    const std::vector<CWidgetDrawCall> log = DrawScreen();
    EXPECT_NE(TextAt(log, 265, 240 + 20 * 19), "<none>");
}

// "Find" runs the search again in table order; a new view keeps the order
// and its sort choice reads "Name"; a column the view lacks sorts nothing
// but still closes the choice and goes back to the top.
TEST_F(CPlayerSearchTest, FindViewChangeAndUnknownColumn)
{
    Enter();
    ChooseRow(g_searchSortChoice, 0);
    EXPECT_EQ(std::string(g_searchSortChoice->ms_caption), "Name");
    const std::vector<int32_t> byName = g_searchResults;
    EXPECT_NE(byName, Sorted(byName));

    ChooseRow(g_searchViewChoice, 0);
    EXPECT_EQ(g_searchView, SEARCHVIEW_BASIC);
    EXPECT_EQ(std::string(g_searchViewChoice->ms_caption), "Basic");
    EXPECT_EQ(std::string(g_searchSortChoice->ms_caption), "Name");
    EXPECT_EQ(g_searchResults, byName);
    ASSERT_EQ(g_searchSortChoice->RowCount(), 7);
    EXPECT_EQ(std::string(g_searchSortChoice->mv_rows[6].ms_text), "Bowl Classification");

    g_searchScrollBar->mi_value = 5;
    g_searchSortChoice->Open();
    PlayerSearchScreen_SortResults(11);
    EXPECT_EQ(g_searchResults, byName);
    EXPECT_EQ(std::string(g_searchSortChoice->ms_caption), "Name");
    EXPECT_EQ(g_searchSortChoice->mi_ddState, DROPDOWN_CLOSED);
    EXPECT_EQ(g_searchList.First(), 0);

    ClickWidget(g_searchFindButton);
    EXPECT_EQ(g_searchResults, Sorted(byName));
}

// "Only available players": out of reach for a coach without a club (and
// cleared when he has lost the club he ticked it for); for a coach with one
// the result holds only players his club may approach now.
TEST_F(CPlayerSearchTest, OnlyAvailablePlayersFollowsTheCoachsClub)
{
    Enter();
    EXPECT_EQ(g_searchTicks[SEARCHTICK_ONLY_AVAILABLE]->mb_disabled, 1);
    Leave();

    const int32_t club = g_Teams.front().mi_id;
    Coach().m_coach.mi_teamId = club;
    Enter();
    CTickBox* available = g_searchTicks[SEARCHTICK_ONLY_AVAILABLE];
    EXPECT_EQ(available->mb_disabled, 0);
    const size_t everyone = g_searchResults.size();
    ClickWidget(g_searchEditButton);
    ClickInWindow(available);
    ASSERT_EQ(available->mb_checked, 1);
    ClickInWindow(g_searchApplyButton);
    EXPECT_LT(g_searchResults.size(), everyone);
    for (int32_t p : g_searchResults)
        ASSERT_EQ(GetTransferBlockReason(p, club, true), 0) << p;
    Leave();
    EXPECT_EQ(Coach().m_searchListSettings.mb_filterFlags[FILTER_ONLY_AVAILABLE], 1);

    Coach().m_coach.mi_teamId = 0;
    Enter();
    EXPECT_EQ(g_searchTicks[SEARCHTICK_ONLY_AVAILABLE]->mb_disabled, 1);
    EXPECT_EQ(g_searchTicks[SEARCHTICK_ONLY_AVAILABLE]->mb_checked, 0);
    EXPECT_EQ(g_searchResults.size(), everyone);
}

// The coach's name links to his own staff page; a row to the player's page.
TEST_F(CPlayerSearchTest, CoachLinkAndRowsLeadOut)
{
    Coach().m_coach.mi_id = 4321;
    // His record among the world's coaches, which his page shows.
    g_Staff.push_back(Coach().m_coach);
    Enter();
    ClickWidget(g_searchCoachLink);
    EXPECT_EQ(Game().mi_currentScreen, STAFF_SCREEN);
    EXPECT_EQ(g_targetStaffId, 4321);

    Enter();
    g_searchScrollBar->mi_value = 3;
    const int32_t shown = g_searchResults[3 + 2];
    ClickWidget(g_searchRows[2]);
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, shown);
}

// Rows under the open filter window are out of reach: a click on the
// window never opens a player's page.
TEST_F(CPlayerSearchTest, RowsUnderTheFilterWindowTakeNoClicks)
{
    Enter();
    ClickWidget(g_searchEditButton);
    ASSERT_EQ(g_searchFilterWindow->mb_visible, 1);
    // A bare part of the window over row 5.
    const int x = 700;
    const int y = g_searchRows[5]->mi_y + 9;
    ASSERT_TRUE(g_searchFilterWindow->Contains(x, y));
    frametest::MouseTick(*m_headless, x, y, false);
    frametest::Click(*m_headless, x, y);
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SEARCH_SCREEN);
    // Beside the window the row still opens the player.
    const int32_t shown = g_searchResults[5];
    frametest::MouseTick(*m_headless, 250, y, false);
    frametest::Click(*m_headless, 250, y);
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, shown);
}

// The row under the pointer is lit only where the pointer reaches it: under
// the open filter window no row is lit through the window (not while the
// button is held either), beside the window the row is lit as before.
TEST_F(CPlayerSearchTest, RowsUnderTheFilterWindowAreNotLit)
{
    Enter();
    ClickWidget(g_searchEditButton);
    ASSERT_EQ(g_searchFilterWindow->mb_visible, 1);
    const CHotSpot& row = *g_searchRows[5];
    const int y = row.mi_y + 9;
    auto lit = [&](const std::vector<CWidgetDrawCall>& log) {
        for (const CWidgetDrawCall& c : drawlog::Calls(log, DRAW_BLEND))
            if (c.mi_x == row.mi_x && c.mi_y == row.mi_y)
                return true;
        return false;
    };
    struct Case {
        int x;
        bool down;
        bool lit;
    };
    const Case cases[] = {{700, false, false}, {700, true, false}, {250, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + (c.down ? " held" : ""));
        ASSERT_EQ(g_searchFilterWindow->Contains(c.x, y), c.x == 700);
        frametest::MouseTick(*m_headless, c.x, y, false);
        if (c.down)
            frametest::MouseTick(*m_headless, c.x, y, true);
        EXPECT_EQ(lit(DrawScreen()), c.lit);
        if (c.down)
            frametest::MouseTick(*m_headless, c.x, y, false);
    }
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SEARCH_SCREEN);
    frametest::MouseTick(*m_headless, 700, y, false);
    Screenshot("search_filter_window_pointer");
}

// Each user coach keeps his own choices; a damaged stored page or view
// gives the first visit's.
TEST_F(CPlayerSearchTest, EachCoachKeepsHisOwnChoices)
{
    g_UserCoaches.emplace_back();
    Enter();
    ApplyCountry(3);
    ChooseRow(g_searchViewChoice, 1);
    ASSERT_EQ(g_searchView, SEARCHVIEW_CONTRACT);
    Leave();

    m_calendar.mi_userCoachIndex = 1;
    Enter();
    EXPECT_EQ(g_searchView, 8109);
    EXPECT_EQ(std::string(g_searchCountryChoice->ms_caption), "Country");
    Leave();

    m_calendar.mi_userCoachIndex = 0;
    Enter();
    EXPECT_EQ(g_searchView, SEARCHVIEW_CONTRACT);
    EXPECT_EQ(std::string(g_searchViewChoice->ms_caption), "Contract");
    EXPECT_EQ(std::string(g_searchCountryChoice->ms_caption), "England");
    Leave();

    for (const int32_t bad : {0, 8121, 5005}) {
        SCOPED_TRACE(bad);
        Coach().mi_searchPageState[2] = bad;
        Enter();
        EXPECT_EQ(g_searchView, 8105);
        EXPECT_EQ(std::string(g_searchViewChoice->ms_caption), "Career Batting First Class");
        Leave();
    }
}

// The road from the shell: "Player Search", a filter applied, a row to the
// player's page and Back to the search as it was left.
TEST_F(CPlayerSearchTest, ShellButtonRowAndBack)
{
    Game().SwitchScreen(MAIN_SCREEN);
    ClickWidget(g_shellControls.m_playerSearch.get());
    ASSERT_EQ(Game().mi_currentScreen, PLAYER_SEARCH_SCREEN);
    ApplyCountry(3);
    ChooseRow(g_searchSortChoice, 0);
    const std::vector<int32_t> shown = g_searchResults;
    ClickWidget(g_searchRows[0]);
    ASSERT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, shown[0]);
    Game().NavigateHistory(HISTORY_BACK);
    ASSERT_EQ(Game().mi_currentScreen, PLAYER_SEARCH_SCREEN);
    EXPECT_EQ(std::string(g_searchCountryChoice->ms_caption), "England");
    EXPECT_EQ(std::string(g_searchSortChoice->ms_caption), "Name");
    // Sorted again: players of one surname may change places.
    EXPECT_EQ(Surnames(g_searchResults), Surnames(shown));
}

// The table as drawn: one row per result, the team, the batting and
// bowling figures with their markers, the contract's last season in
// yellow, the one-day bowling headings and the count line.
class CSearchTableTest : public CPlayerSearchTest {
protected:
    void SetUp() override
    {
        CPlayerSearchTest::SetUp();
        m_kept = KeepPlayers(7);
        for (int32_t i : m_kept) {
            CPlayer& p = g_Players[static_cast<size_t>(i)];
            for (CPlayerStats& s : p.m_stats)
                s = CPlayerStats();
            p.mi_favouritePosition = 3;
        }
    }

    CPlayer& Kept(int n) { return g_Players[static_cast<size_t>(m_kept[static_cast<size_t>(n)])]; }

    // The line of a player in the drawn table (the result is in table order
    // after "Find").
    int LineY(int n) const
    {
        const auto it = std::find(g_searchResults.begin(), g_searchResults.end(), m_kept[static_cast<size_t>(n)]);
        return 240 + 20 * static_cast<int>(it - g_searchResults.begin());
    }

    void ShowView(int row)
    {
        ChooseRow(g_searchViewChoice, row);
        ClickWidget(g_searchFindButton);
    }

    std::vector<int32_t> m_kept;
};

TEST_F(CSearchTableTest, RowsFiguresAndMarkers)
{
    Kept(0).mi_aprilTeam = 0;
    Kept(0).mi_octoberTeam = 0;
    CPlayerStats& test = Kept(1).m_stats[STATS_TEST];
    test.mi_innings = 3;
    test.mi_notOuts = 1;
    test.mi_runs = 120;
    test.mi_highScore = 57;
    test.mb_highScoreNotOut = 1;
    Kept(2).m_stats[STATS_TEST].mi_innings = 1;
    Kept(2).m_stats[STATS_TEST].mi_notOuts = 1;
    Enter();
    ClickWidget(g_searchFindButton);
    std::vector<CWidgetDrawCall> log = DrawScreen();
    // Seven rows and nothing below.
    for (int i = 0; i < 7; ++i)
        EXPECT_NE(TextAt(log, 265, 240 + 20 * i), "<none>") << i;
    EXPECT_EQ(TextAt(log, 265, 240 + 20 * 7), "<none>");
    EXPECT_EQ(TextAt(log, 430, LineY(0)), "-");
    EXPECT_EQ(TextAt(log, 755, LineY(1)), "57*");
    EXPECT_EQ(TextAt(log, 690, LineY(1)), "60.00");
    EXPECT_EQ(TextAt(log, 690, LineY(2)), "-");
    EXPECT_EQ(TextAt(DrawScreen(), 611, 660), "Found: 7 players");

    // One-day bowling: the headings say 5w and 10w, the sort rows 4wm and 5wm.
    Kept(3).m_stats[STATS_ODI].mi_ballsBowled = 13;
    ChooseRow(g_searchViewChoice, 11); // "Career Bowling One Day"
    ASSERT_EQ(g_searchView, 8112);
    log = DrawScreen();
    EXPECT_EQ(TextAt(log, 815, 215), "5w");
    EXPECT_EQ(TextAt(log, 855, 215), "10w");
    EXPECT_EQ(TextAt(log, 505, LineY(3)), "2.1");
    ASSERT_EQ(g_searchSortChoice->RowCount(), 10);
    EXPECT_EQ(std::string(g_searchSortChoice->mv_rows[8].ms_text), "4wm");
    EXPECT_EQ(std::string(g_searchSortChoice->mv_rows[9].ms_text), "5wm");

    // The contract view: one season left is yellow; no team and no contract "-".
    Kept(4).m_aprilContract.mi_years = 1;
    Kept(4).mi_aprilTeam = g_Teams.front().mi_id;
    Kept(0).m_aprilContract.mi_years = 0;
    ChooseRow(g_searchViewChoice, 1);
    log = DrawScreen();
    const CWidgetDrawCall* end = drawlog::TextAt(log, 560, LineY(4) + 2);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->mi_colour, YELLOW);
    EXPECT_EQ(TextAt(log, 560, LineY(0)), "-");

    // A missing birth day reads day-less; a nation not in the tables "-".
    Kept(5).mi_birthDay = -1;
    Kept(5).mi_birthMonth = 5;
    Kept(5).mi_birthYear = 1980;
    Kept(6).mi_nationality = 77;
    ChooseRow(g_searchViewChoice, 0);
    log = DrawScreen();
    EXPECT_EQ(TextAt(log, 650, LineY(5)), "5.1980");
    EXPECT_EQ(TextAt(log, 580, LineY(6)), "-");

    // A single result.
    std::strcpy(Kept(6).ms_surname, "Quillfeather");
    g_searchNameBox->SetCaption("QUILLF");
    ClickWidget(g_searchFindButton);
    EXPECT_EQ(TextAt(DrawScreen(), 611, 660), "Found: 1 player");
}

// Pictures for people to look at.
TEST_F(CPlayerSearchTest, Screenshots)
{
    Coach().m_coach.mi_teamId = g_Teams.front().mi_id;
    std::strcpy(Coach().m_coach.ms_firstName, "Rowan");
    std::strcpy(Coach().m_coach.ms_surname, "Ashgrove");
    Enter();
    ChooseRow(g_searchViewChoice, 0);
    Screenshot("search_basic");
    ChooseRow(g_searchViewChoice, 1);
    Screenshot("search_contract");
    ChooseRow(g_searchViewChoice, 8); // "Career Bowling First Class"
    ChooseRow(g_searchSortChoice, 4);  // "Wickets"
    Screenshot("search_bowling_stats");
    ClickWidget(g_searchEditButton);
    Screenshot("search_filter_window");
}

} // namespace playersearchtest
