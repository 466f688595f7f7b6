// The popup menu: opening geometry, the choice rules, scrolling and drawing.
#include "WidgetTestKit.h"

#include "shell/gui/PopupMenu.h"

#include <string>

namespace popupmenutest {

namespace {

// Fixture for menu tests. m_menu is registered with the panel, so presses sent through Route reach
// it in panel order, while tests that call m_menu.OnMouse or Draw directly bypass the panel.
class PopupMenuTest : public WidgetStage {
protected:
    void SetUp() override
    {
        WidgetStage::SetUp();
        m_panel.AddWidget(&m_menu);
    }
    // A, separator, B, C (greyed), D (a sub-menu).
    void AddMixedRows()
    {
        // The separator takes an index of its own in mv_rows, so B is choice 2, not 1. Greying
        // goes through mv_rows.back() and therefore has to follow directly after C is added. The
        // negative id is what marks D as leading to a sub-menu.
        m_menu.AddRow("A", 1);
        m_menu.AddRow("", SEPARATOR_ID);
        m_menu.AddRow("B", 2);
        m_menu.AddRow("C", 3);
        m_menu.mv_rows.back().mb_greyed = 1;
        m_menu.AddRow("D", -5);
    }

    CPopupMenu m_menu;
};

TEST_F(PopupMenuTest, DefaultsAndOpeningGeometry)
{
    // Checked before any Open: the menu starts hidden and closed, and Open replaces this position
    // and height.
    EXPECT_EQ(m_menu.mi_x, 1);
    EXPECT_EQ(m_menu.mi_y, 1);
    EXPECT_EQ(m_menu.mi_width, 200);
    EXPECT_EQ(m_menu.mi_height, 20);
    EXPECT_EQ(m_menu.mb_visible, 0);
    EXPECT_EQ(m_menu.mi_menuState, MENU_CLOSED);

    // Rows are 20 high and the list may reach down to y 685. Once it scrolls, two arrows of 20 are
    // added: listHeight counts all the rows, height only the shown ones. With 40 rows at y 100,
    // (685 - 100) / 20 gives 29 shown, so listHeight is 40 * 20 + 40 = 840 and height is 29 * 20 +
    // 40 = 620.
    struct Case {
        int y, rows;
        uint8_t scrolling;
        int shown, listHeight, height;
    } cases[] = {
        {500, 5, 0, 5, 100, 100},
        {585, 5, 0, 5, 100, 100}, // last row ends at 685
        {586, 5, 1, 4, 140, 120}, // (685 - 586) / 20
        {600, 5, 1, 4, 140, 120},
        {700, 5, 1, 5, 140, 140}, // beyond the room: every row
        {100, 40, 1, 29, 840, 620},
    };
    for (const Case& c : cases) {
        // A fresh menu for each case, so neither rows nor scrolling state carry over from the one
        // before.
        CPopupMenu menu;
        for (int i = 0; i < c.rows; ++i)
            menu.AddRow("r", i);
        menu.Open(300, c.y);
        EXPECT_EQ(menu.mi_x, 300);
        EXPECT_EQ(menu.mi_y, c.y);
        EXPECT_EQ(menu.mb_visible, 1);
        EXPECT_EQ(menu.mb_onTop, 1);
        EXPECT_EQ(menu.mb_open, 1);
        EXPECT_EQ(menu.mi_chosen, -1);
        EXPECT_EQ(menu.mi_menuState, MENU_OPEN);
        EXPECT_EQ(menu.mb_scrolling, c.scrolling) << c.y;
        EXPECT_EQ(menu.mi_shown, c.shown) << c.y;
        EXPECT_EQ(menu.mi_listHeight, c.listHeight) << c.y;
        // The rectangle is the list as drawn, arrows included.
        EXPECT_EQ(menu.mi_height, c.height) << c.y;
    }
}

TEST_F(PopupMenuTest, CloseGoesBackToThePlaceItWasOpenedAndHides)
{
    m_menu.AddRow("A", 1);
    m_menu.Open(400, 300);
    m_menu.mi_x = 10; // moved by someone meanwhile
    // Close takes its position from what Open was given, not from the current mi_x, so 10 becomes
    // 400 again. The height drops to 0, leaving no rectangle behind.
    m_menu.Close();
    EXPECT_EQ(m_menu.mi_x, 400);
    EXPECT_EQ(m_menu.mi_y, 300);
    EXPECT_EQ(m_menu.mi_height, 0);
    EXPECT_EQ(m_menu.mb_visible, 0);
    EXPECT_EQ(m_menu.mb_onTop, 0);
    EXPECT_EQ(m_menu.mb_open, 0);
    EXPECT_EQ(m_menu.mi_menuState, MENU_CLOSED);
}

TEST_F(PopupMenuTest, RowUnderThePointerAndWhatAPressChooses)
{
    AddMixedRows();
    m_menu.Open(100, 100);
    // Rows from the top edge: A 0-19, separator 20-21, B 22-41, C 42-61, D 62-81.
    struct Case {
        int rel;
        int chosen;
        bool chooses;   // a press there chooses the row
        int32_t id;     // GetChosenId after the press
    } cases[] = {
        {1, 0, true, 1},
        {19, 0, true, 1},
        {21, 1, false, NO_CHOICE}, // the separator: never chosen
        {25, 2, true, 2},
        {50, 3, false, NO_CHOICE}, // greyed
        {70, 4, true, -5},         // leads to a sub-menu
        {81, 4, true, -5},
    };
    for (const Case& c : cases) {
        // A choosing case leaves the menu in MENU_CHOSEN, so it is opened again before the next
        // position is tried.
        m_menu.Open(100, 100);
        g_mouseConsumed = 0;
        // Moving with the button up already sets mi_chosen, even over the separator or a greyed
        // row. mi_chosen alone is thus no proof of a choice; mi_state and the press below tell the
        // rows apart.
        Route(150, 100 + c.rel, 0);
        EXPECT_EQ(m_menu.mi_chosen, c.chosen) << c.rel;
        // Hovering a row that can be chosen writes MENU_ROW_HOVER.
        EXPECT_EQ(m_menu.mi_state, c.chooses ? MENU_ROW_HOVER : WIDGET_NORMAL) << c.rel;
        int32_t result = m_menu.OnMouse(150, 100 + c.rel, 1, 0);
        EXPECT_EQ(result, c.chooses ? INPUT_CONSUMED : 0) << c.rel;
        EXPECT_EQ(m_menu.mi_menuState, c.chooses ? MENU_CHOSEN : MENU_OPEN) << c.rel;
        EXPECT_EQ(m_menu.mb_onTop, c.chooses ? 0 : 1) << c.rel;
        if (c.chooses) {
            EXPECT_EQ(m_menu.GetChosenId(), c.id) << c.rel;
        }
        // Let the button up so that the press of the next case counts as a new one.
        m_menu.OnMouse(150, 100 + c.rel, 0, 0);
    }
    // The last case left D chosen; without a row index the id falls back to NO_CHOICE.
    m_menu.mi_chosen = -1;
    EXPECT_EQ(m_menu.GetChosenId(), NO_CHOICE);
}

TEST_F(PopupMenuTest, PressOutsideClosesAndChoiceBlocksLaterWidgetsUntilRelease)
{
    AddMixedRows();
    // The probe covers the whole surface and is added after the menu, so whatever the menu lets
    // through shows up in its counters.
    CProbeWidget later;
    later.SetRect(0, 0, 1024, 768);
    m_panel.AddWidget(&later);

    m_menu.Open(100, 100);
    Route(150, 105, 1); // choose A on the press
    EXPECT_EQ(m_menu.mi_menuState, MENU_CHOSEN);
    EXPECT_EQ(later.mi_mouseCalls + later.mi_resetCalls, 0);
    EXPECT_TRUE(later.mv_keys.empty());
    Route(500, 500, 1); // still held: nothing is routed
    EXPECT_EQ(later.mi_mouseCalls + later.mi_resetCalls, 0);
    EXPECT_EQ(m_menu.GetChosenId(), 1);
    // Closing the menu and releasing the button come before the probe is reached again; its single
    // mouse call is from the release.
    m_menu.Close();
    Route(500, 500, 0);
    EXPECT_EQ(later.mi_mouseCalls, 1);

    m_menu.Open(100, 100);
    // Moving outside with the button up leaves the menu open; only the press that follows closes
    // it.
    Route(500, 500, 0);
    EXPECT_EQ(m_menu.mi_menuState, MENU_OPEN);
    Route(500, 500, 1);
    EXPECT_EQ(m_menu.mi_menuState, MENU_CLOSED);
    EXPECT_EQ(m_menu.mb_visible, 0);
}

TEST_F(PopupMenuTest, ScrollingMenuArrowsStepOncePerPressAndRowsFollow)
{
    for (int i = 0; i < 5; ++i)
        m_menu.AddRow(("Row " + std::to_string(i)).c_str(), 100 + i);
    // From y 600 there is room for (685 - 600) / 20 = 4 of the 5 rows, so mi_first can only be 0
    // or 1.
    m_menu.Open(100, 600);
    ASSERT_EQ(m_menu.mi_shown, 4);
    // The down arrow lies below the four shown rows: 100 < rel < 120.
    Route(150, 600 + 110, 1);
    EXPECT_EQ(m_menu.mi_arrowState, ARROW_DOWN_PRESSED);
    Route(150, 600 + 110, 1); // held: no second step
    EXPECT_EQ(m_menu.mi_first, 1);
    EXPECT_EQ(m_menu.mi_arrowState, ARROW_DOWN_HOVER);
    // An arrow is not a row, so pressing it leaves nothing chosen.
    EXPECT_EQ(m_menu.mi_chosen, -1);
    Route(150, 600 + 110, 0);
    Route(150, 600 + 110, 1); // a second press: already at the last first row
    EXPECT_EQ(m_menu.mi_first, 1);
    Route(150, 600 + 110, 0);
    EXPECT_EQ(m_menu.mi_arrowState, ARROW_DOWN_HOVER);
    // The first shown row is row 1 now.
    Route(150, 600 + 25, 1);
    EXPECT_EQ(m_menu.mi_menuState, MENU_CHOSEN);
    EXPECT_EQ(m_menu.GetChosenId(), 101);
    // The button is still down from the press that chose row 1, so it has to come up before the up
    // arrow can take a new press.
    m_menu.Open(100, 600);
    m_menu.mi_first = 1;
    Route(150, 605, 0); // the button comes up
    Route(150, 605, 1); // the up arrow
    EXPECT_EQ(m_menu.mi_first, 0);
    EXPECT_EQ(m_menu.mi_arrowState, ARROW_UP_PRESSED);
}

TEST_F(PopupMenuTest, DrawsOnlyWhileOpenWithItsParentBeneath)
{
    CPopupMenu parent;
    parent.AddRow("P", 7);
    parent.Open(50, 50);
    // A menu in MENU_CHOSEN draws nothing by itself, as the end of this test shows, yet the parent
    // must still appear beneath its sub-menu. Drawing the child must not leave the parent's state
    // changed.
    parent.mi_menuState = MENU_CHOSEN; // its row led here
    AddMixedRows();
    m_menu.SetParent(&parent);
    // The parent set just before stays in place, which the "P" drawn below confirms.
    m_menu.SetParent(nullptr); // ignored
    m_menu.Open(100, 100);
    m_menu.mi_chosen = 2;
    m_menu.Draw();
    EXPECT_EQ(parent.mi_menuState, MENU_CHOSEN); // restored after drawing

    std::vector<CWidgetDrawCall> fills = Calls(DRAW_FILL);
    // Two fills for the parent (shadow and one row) and five for this menu (shadow and four rows);
    // the separator adds no fill.
    ASSERT_EQ(fills.size(), 2u + 5u);
    EXPECT_EQ(fills[0].mi_x, 48); // the parent's shadow frame first
    // This menu's shadow: four rows and one separator.
    EXPECT_EQ(fills[2].mi_x, 98);
    EXPECT_EQ(fills[2].mi_y, 98);
    EXPECT_EQ(fills[2].mi_x2, 304);
    // Five rows of 20 would make 100; the separator is only 2 high, which takes off 18, and the
    // shadow reaches 4 further, giving 186.
    EXPECT_EQ(fills[2].mi_y2, 100 + 100 - 18 + 4);
    EXPECT_EQ(fills[2].mi_colour, 0xFF051419u);
    std::vector<int> tops;
    // Skips the parent's two fills and this menu's shadow. B starts at 100 + 20 + 2 = 122, after A
    // and the separator.
    for (size_t i = 3; i < fills.size(); ++i)
        tops.push_back(fills[i].mi_y);
    EXPECT_EQ(tops, (std::vector<int>{100, 122, 142, 162}));
    EXPECT_EQ(fills[3].mi_colour, 0xFF578BBBu);
    ASSERT_EQ(Calls(DRAW_DIM).size(), 1u);
    EXPECT_EQ(Calls(DRAW_DIM)[0].mi_y, 122); // B, the chosen row

    struct Text {
        std::string text;
        int x, y;
        uint32_t colour;
    } expected[] = {
        {"P", 53, 52, 0xFFFFFFFFu},  {"A", 103, 102, 0xFFFFFFFFu}, {"B", 103, 124, 0xFFFFFF00u},
        {"C", 103, 144, 0xFF9B9B9Bu}, {"D", 103, 164, 0xFFFFFFFFu}, {">>>", 270, 164, 0xFF9B9B00u},
    };
    // Parent text comes first. The chosen B is yellow, the greyed C grey, and D's negative id adds
    // the ">>>" on its row.
    std::vector<CWidgetDrawCall> texts = Calls(DRAW_TEXT);
    ASSERT_EQ(texts.size(), std::size(expected));
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].ms_text, expected[i].text);
        EXPECT_EQ(texts[i].mi_x, expected[i].x) << expected[i].text;
        EXPECT_EQ(texts[i].mi_y, expected[i].y) << expected[i].text;
        EXPECT_EQ(texts[i].mi_colour, expected[i].colour) << expected[i].text;
    }

    m_menu.mi_menuState = MENU_CHOSEN;
    // Emptied so that only the second Draw is judged: once a row is chosen, neither the menu nor
    // its parent is drawn.
    m_log.clear();
    m_menu.Draw();
    EXPECT_TRUE(m_log.empty());
}

TEST_F(PopupMenuTest, ScrollingMenuDrawsArrowsAroundTheShownRows)
{
    for (int i = 0; i < 5; ++i)
        m_menu.AddRow("r", i);
    m_menu.Open(100, 600);
    m_menu.mi_arrowState = ARROW_UP_HOVER;
    m_menu.Draw();
    std::vector<CWidgetDrawCall> fills = Calls(DRAW_FILL);
    // Shadow, up arrow, four rows, down arrow, in that order; the indices below rely on it.
    ASSERT_EQ(fills.size(), 1u + 1u + 4u + 1u);
    EXPECT_EQ(fills[0].mi_y2, 600 + 80 + 40 + 4);
    EXPECT_EQ(fills[1].mi_colour, 0xFF1E1E1Eu);
    // The first row starts below the 20 high up arrow, and four rows later the down arrow starts
    // at 620 + 80 = 700.
    EXPECT_EQ(fills[2].mi_y, 620);
    EXPECT_EQ(fills[6].mi_y, 700);
    EXPECT_EQ(fills[6].mi_colour, 0xFF235473u);
    // Only the hovered up arrow is dimmed; no row is chosen after Open.
    ASSERT_EQ(Calls(DRAW_DIM).size(), 1u);
    EXPECT_EQ(Calls(DRAW_DIM)[0].mi_y, 600);
    std::vector<CWidgetDrawCall> texts = Calls(DRAW_TEXT);
    EXPECT_EQ(texts.front().ms_text, "^");
    EXPECT_EQ(texts.front().mi_x, 200);
    EXPECT_EQ(texts.front().mi_y, 604);
    EXPECT_EQ(texts.back().ms_text, "v");
    EXPECT_EQ(texts.back().mi_y, 700);
}

} // namespace

} // namespace popupmenutest
