// The shell's quick-link menus: made empty and closed with the other shell
// controls and gone with them; a chosen row id opens a competition, the
// summary of what a tour created, a group tournament or another menu, and
// an id naming nothing the world holds does nothing; an opened menu's
// chosen row is followed by the shell step.
#include "career/ShellHooks.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/QuickLinks.h"
#include "shell/frontend/ShellSeams.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/PopupMenu.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/Headless.h"
#include "world/Calendar.h"
#include "world/International.h"
#include "world/WorldTables.h"

#include "FrameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace quicklinkstest {

namespace {

constexpr int32_t UNSET = -5;

void AddCompetition(int32_t id)
{
    CCompetition c;
    c.mi_id = id;
    g_Competitions.push_back(c);
}

void AddTour(int32_t kind, bool created, int32_t seriesId, int32_t secondId)
{
    CTour tour;
    tour.mi_id = static_cast<int32_t>(g_Tours.size()) + 1;
    tour.mi_kind = kind;
    tour.mi_state = TOURSTATE_UNDER_WAY;
    tour.mb_created = created ? 1 : 0;
    tour.mi_seriesId = seriesId;
    tour.mi_secondId = secondId;
    g_Tours.push_back(tour);
}

// Every quick-link menu and the record menu that is open.
std::vector<const CPopupMenu*> OpenMenus()
{
    std::vector<const CPopupMenu*> open;
    for (const CPopupMenu* menu : g_shellControls.QuickLinkMenus())
        if (menu->mi_menuState != MENU_CLOSED)
            open.push_back(menu);
    if (g_shellControls.m_recordBooksMenu->mi_menuState != MENU_CLOSED)
        open.push_back(g_shellControls.m_recordBooksMenu.get());
    for (const CPopupMenu* menu : g_shellControls.RecordMenus())
        if (menu->mi_menuState != MENU_CLOSED)
            open.push_back(menu);
    return open;
}

} // namespace

TEST(QuickLinkMenus, MadeEmptyAndClosedWithTheShellControlsAndGoneWithThem)
{
    {
        CHeadlessGame headless;
        ASSERT_TRUE(headless.Ok());
        const std::vector<CPopupMenu*> menus = g_shellControls.QuickLinkMenus();
        ASSERT_EQ(menus.size(), 4u + DOMESTIC_MENU_COUNT);
        const std::vector<CWidget*>& frame = headless.Game().m_shellFramePanel.mv_widgets;
        for (const CPopupMenu* menu : menus) {
            EXPECT_TRUE(menu->mv_rows.empty());
            EXPECT_EQ(menu->mi_menuState, MENU_CLOSED);
            EXPECT_EQ(menu->mb_visible, 0);
            EXPECT_NE(std::find(frame.begin(), frame.end(), menu), frame.end()) << "not on the shell frame";
        }
        EXPECT_EQ(g_shellControls.m_nationsMenu->mi_width, NATIONS_MENU_WIDTH);
        EXPECT_EQ(g_shellControls.m_internationalMenu->mi_width, QUICK_MENU_WIDTH);
    }
    EXPECT_TRUE(g_shellControls.QuickLinkMenus().empty());
    EXPECT_EQ(g_shellControls.DomesticMenu(1), nullptr);
}

TEST(QuickLinkMenus, NationRowsAndCountriesMatchBothWays)
{
    const int32_t countries[] = {1, 10, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 10; ++i) {
        const int32_t row = -101 - i;
        EXPECT_EQ(NationRowCountry(row), countries[i]) << row;
        EXPECT_EQ(NationRowId(countries[i]), row);
    }
    for (int32_t other : {-100, -111, -1, 0, 101})
        EXPECT_EQ(NationRowCountry(other), 0) << other;
    for (int32_t other : {0, 11, -1})
        EXPECT_EQ(NationRowId(other), 0) << other;
}

class QuickLinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_headless.Ok());
        ResetShellHooks();
        ClearWorldTables();
        g_pCalendar = &m_calendar;
        m_calendar.mi_mode = GAMEMODE_CAREER;
        Game().SwitchScreen(STAFF_SCREEN);
    }
    void TearDown() override
    {
        for (CPopupMenu* menu : g_shellControls.QuickLinkMenus()) {
            menu->Close();
            menu->ClearRows();
        }
        g_shellControls.m_recordBooksMenu->Close();
        for (CPopupMenu* menu : g_shellControls.RecordMenus())
            menu->Close();
        ClearWorldTables();
        ResetShellHooks();
        g_pCalendar = nullptr;
    }

    CGame& Game() { return m_headless.Game(); }
    void Click(int x, int y) { frametest::Click(m_headless, x, y); }
    // A row of an open menu without separators.
    void ClickRow(const CPopupMenu& menu, int row) { Click(menu.mi_x + 100, menu.mi_y + ROW_HEIGHT * row + 10); }

    CHeadlessGame m_headless;
    CCalendar m_calendar;
};

// Competitions, tours and group tournaments: each opens its page when the
// world holds what the id names, and nothing otherwise.
TEST_F(QuickLinksTest, ARowIdOpensWhatItNamesOrNothing)
{
    AddCompetition(20);
    AddCompetition(500);
    AddCompetition(505);
    CGroupTournament tournament;
    tournament.mi_id = 505;
    g_GroupTournaments.push_back(tournament);
    CInternationalSeries tests;
    tests.mi_id = 601;
    g_InternationalSeries.push_back(tests);
    CTriangularTournament triangular;
    triangular.mi_id = 602;
    g_TriangularTournaments.push_back(triangular);
    AddTour(TOURKIND_TESTS, true, 601, 0);        // 600
    AddTour(TOURKIND_TRIANGULAR, true, 602, 602); // 601
    AddTour(TOURKIND_TESTS, false, 0, 0);         // 602: not created yet
    AddTour(505, true, 0, 0);                     // 603: a group tournament's tour
    AddTour(TOURKIND_ODIS, true, 604, 604);       // 604: its series is gone

    struct Case {
        int32_t id;
        int32_t screen; // 0: nothing opens
        int32_t* target;
        int32_t value;
    };
    const Case cases[] = {
        {20, COMPETITION_SCREEN, &g_targetCompetitionId, 20},
        {21, 0, &g_targetCompetitionId, UNSET},
        {500, COMPETITION_SCREEN, &g_targetCompetitionId, 500},
        {599, 0, &g_targetCompetitionId, UNSET},
        {600, COMPETITION_SUMMARY_SCREEN, &g_targetTournamentId, 601},
        {601, COMPETITION_SUMMARY_SCREEN, &g_targetTournamentId, 602},
        {602, 0, &g_targetTournamentId, UNSET},
        {603, 0, &g_targetTournamentId, UNSET},
        {604, 0, &g_targetTournamentId, UNSET},
        {605, 0, &g_targetTournamentId, UNSET},
        {3999, 0, &g_targetTournamentId, UNSET},
        {4505, COMPETITION_SCREEN, &g_targetCompetitionId, 505},
        {4506, 0, &g_targetCompetitionId, UNSET},
        {4000, 0, &g_targetCompetitionId, UNSET},
        {8505, 0, &g_targetCompetitionId, UNSET},
        {0, 0, nullptr, 0},
        {-3, 0, nullptr, 0},
        {-100, 0, nullptr, 0},
        {-111, 0, nullptr, 0},
        {SEPARATOR_ID, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Game().SwitchScreen(STAFF_SCREEN);
        g_targetCompetitionId = g_targetTournamentId = UNSET;
        EXPECT_EQ(FollowQuickLink(c.id), c.screen != 0);
        EXPECT_EQ(Game().mi_currentScreen, c.screen != 0 ? c.screen : STAFF_SCREEN);
        if (c.target) {
            EXPECT_EQ(*c.target, c.value);
        }
        EXPECT_TRUE(OpenMenus().empty());
    }
}

// The menu rows: -1 the nations menu right of the side bar, -2 the menu of
// the record books, -201 to -204 a book's record menu and -101 to -110 the
// domestic menus beside the nations menu. None switches the screen.
TEST_F(QuickLinksTest, MenuRowsOpenTheirMenus)
{
    CShellControls& c = g_shellControls;
    struct Case {
        int32_t id;
        const CPopupMenu* menu;
        int x;
        int y;
    };
    const Case cases[] = {
        {-1, c.m_nationsMenu.get(), QUICK_MENU_X, QUICK_MENU_Y},
        {-2, c.m_recordBooksMenu.get(), DOMESTIC_MENU_X, QUICK_MENU_Y},
        {-201, c.RecordMenu(1), DOMESTIC_MENU_X, QUICK_MENU_Y},
        {-202, c.RecordMenu(2), DOMESTIC_MENU_X, QUICK_MENU_Y},
        {-203, c.m_recordMenu.get(), DOMESTIC_MENU_X, QUICK_MENU_Y},
        {-204, c.RecordMenu(4), DOMESTIC_MENU_X, QUICK_MENU_Y},
        {-101, c.DomesticMenu(1), DOMESTIC_MENU_X, QUICK_MENU_Y},
        {-102, c.DomesticMenu(10), DOMESTIC_MENU_X, QUICK_MENU_Y},
        {-103, c.DomesticMenu(2), DOMESTIC_MENU_X, QUICK_MENU_Y},
        {-110, c.DomesticMenu(9), DOMESTIC_MENU_X, QUICK_MENU_Y},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.id);
        EXPECT_FALSE(FollowQuickLink(t.id));
        EXPECT_EQ(Game().mi_currentScreen, STAFF_SCREEN);
        EXPECT_EQ(OpenMenus(), std::vector<const CPopupMenu*>{t.menu});
        EXPECT_EQ(t.menu->mi_x, t.x);
        EXPECT_EQ(t.menu->mi_y, t.y);
        const_cast<CPopupMenu*>(t.menu)->Close();
    }
}

// Through the shell step with the pointer: "Domestic Cricket" opens the
// nations menu, a nation its domestic menu, a competition its page.
TEST_F(QuickLinksTest, AChosenRowIsFollowedByTheShellStep)
{
    CShellControls& c = g_shellControls;
    AddCompetition(20);
    c.m_internationalMenu->AddRow("Test Championship", 500);
    c.m_internationalMenu->AddRow("Domestic Cricket", QUICK_LINK_NATIONS);
    for (int32_t country : {1, 10, 2})
        c.m_nationsMenu->AddRow("nation", NationRowId(country));
    c.DomesticMenu(2)->AddRow("Westmark League", 20);

    c.m_internationalMenu->Open(QUICK_MENU_X + 300, QUICK_MENU_Y + 200);
    ClickRow(*c.m_internationalMenu, 1);
    EXPECT_EQ(OpenMenus(), std::vector<const CPopupMenu*>{c.m_nationsMenu.get()});
    ClickRow(*c.m_nationsMenu, 2);
    EXPECT_EQ(OpenMenus(), std::vector<const CPopupMenu*>{c.DomesticMenu(2)});
    EXPECT_EQ(Game().mi_currentScreen, STAFF_SCREEN);
    g_targetCompetitionId = UNSET;
    ClickRow(*c.DomesticMenu(2), 0);
    EXPECT_EQ(Game().mi_currentScreen, COMPETITION_SCREEN);
    EXPECT_EQ(g_targetCompetitionId, 20);
    EXPECT_TRUE(OpenMenus().empty());
}

// "Records" chosen in the international menu opens the menu of the record
// books beside it at the same height, on its right, or on its left when the
// page has no room there; never at the Records button's place.
TEST_F(QuickLinksTest, RecordsOpensBesideTheMenuItCameFrom)
{
    CShellControls& c = g_shellControls;
    c.m_internationalMenu->AddRow("Test Championship", 500);
    c.m_internationalMenu->AddRow("Records", QUICK_LINK_RECORDS);
    const CPopupMenu& records = *c.m_recordBooksMenu;
    struct Case {
        int x, y;
        int expectedX;
    } cases[] = {
        {QUICK_MENU_X, QUICK_MENU_Y, QUICK_MENU_X + QUICK_MENU_WIDTH + QUICK_MENU_GAP},
        {200, 150, 200 + QUICK_MENU_WIDTH + QUICK_MENU_GAP},
        {640, 150, 640 - QUICK_MENU_GAP - records.mi_width}, // no room on the right
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.x);
        OpenQuickLinkMenu(c.m_internationalMenu.get(), t.x, t.y);
        ClickRow(*c.m_internationalMenu, 1);
        ASSERT_EQ(OpenMenus(), std::vector<const CPopupMenu*>{&records});
        EXPECT_EQ(records.mi_x, t.expectedX);
        EXPECT_EQ(records.mi_y, t.y);
        EXPECT_LE(records.mi_x + records.mi_width, CANVAS_WIDTH);
        const bool overlaps = records.mi_x < t.x + QUICK_MENU_WIDTH && t.x < records.mi_x + records.mi_width;
        EXPECT_FALSE(overlaps) << "beside the international menu, not over it";
        EXPECT_EQ(Game().mi_currentScreen, STAFF_SCREEN);
        c.m_recordBooksMenu->Close();
    }
}

// Every record book is reached from the international menu: Records, then
// the book, then its table opens the records screen on that book and table
// (the Test book's fourth-innings chases, the one-day internationals'
// highest totals, the first-class innings bowling).
TEST_F(QuickLinksTest, EveryRecordBookIsReachedFromTheInternationalMenu)
{
    CShellControls& c = g_shellControls;
    c.m_internationalMenu->AddRow("Records", QUICK_LINK_RECORDS);
    struct Case {
        int bookRow;
        int32_t recordClass;
        int32_t page;
    } cases[] = {{1, 2, 105}, {3, 4, 104}, {0, 1, 110}, {2, 3, 111}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.recordClass);
        Game().SwitchScreen(STAFF_SCREEN);
        OpenQuickLinkMenu(c.m_internationalMenu.get(), QUICK_MENU_X, QUICK_MENU_Y);
        ClickRow(*c.m_internationalMenu, 0);
        ASSERT_EQ(OpenMenus(), std::vector<const CPopupMenu*>{c.m_recordBooksMenu.get()});
        ClickRow(*c.m_recordBooksMenu, t.bookRow);
        const CPopupMenu* book = c.RecordMenu(t.recordClass);
        ASSERT_EQ(OpenMenus(), std::vector<const CPopupMenu*>{book});
        // Beside the menu of the books (on its left here: no room on its right).
        const CPopupMenu& books = *c.m_recordBooksMenu;
        EXPECT_EQ(book->mi_x, books.mi_x - QUICK_MENU_GAP - book->mi_width);
        EXPECT_EQ(book->mi_y, books.mi_y);
        int row = -1;
        for (size_t k = 0; k < book->mv_rows.size(); ++k)
            if (book->mv_rows[k].mi_id == t.page)
                row = static_cast<int>(k);
        ASSERT_GE(row, 0);
        ClickRow(*book, row);
        EXPECT_EQ(Game().mi_currentScreen, RECORDS_SCREEN);
        EXPECT_EQ(g_recordsClass, t.recordClass);
        EXPECT_EQ(g_recordsCategory, t.page);
        EXPECT_TRUE(OpenMenus().empty());
    }
}

} // namespace quicklinkstest
