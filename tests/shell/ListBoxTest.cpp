// The list box: geometry, row hits, the scroll range and drawing.
#include "WidgetTestKit.h"

#include "shell/gui/ListBox.h"

#include <memory>
#include <string>

namespace listboxtest {

namespace {

class ListBoxTest : public WidgetStage {
protected:
    void SetUp() override
    {
        WidgetStage::SetUp();
        m_list.SetRect(100, 100, 200, 100);
        m_panel.AddWidget(&m_list);
    }
    void SetRows(int count)
    {
        m_rows.clear();
        m_list.mv_rows.clear();
        for (int i = 0; i < count; ++i) {
            m_rows.push_back(std::make_unique<CListRow>());
            m_rows.back()->SetText(("Row " + std::to_string(i)).c_str());
            m_list.mv_rows.push_back(m_rows.back().get());
        }
        m_list.UpdateScrollRange();
    }

    CListBox m_list;
    std::vector<std::unique_ptr<CListRow>> m_rows;
};

TEST_F(ListBoxTest, ScrollBarSitsAlongTheRightEdge)
{
    struct Case {
        int height, barHeight, visibleRows;
    } cases[] = {{100, 98, 5}, {103, 98, 5}, {119, 113, 5}, {120, 118, 6}, {10, 8, 0}};
    for (const Case& c : cases) {
        CListBox list;
        list.SetRect(100, 100, 200, c.height);
        EXPECT_EQ(list.m_scrollBar.mi_x, 282);
        EXPECT_EQ(list.m_scrollBar.mi_y, 101);
        EXPECT_EQ(list.m_scrollBar.mi_width, 17);
        EXPECT_EQ(list.m_scrollBar.mi_height, c.barHeight) << c.height;
        EXPECT_EQ(list.m_scrollBar.mb_horizontal, 0);
        EXPECT_EQ(list.m_scrollBar.mi_value, 0);
        EXPECT_EQ(list.mi_visibleRows, c.visibleRows) << c.height;
    }
}

TEST_F(ListBoxTest, PressSelectsTheRowUnderThePointer)
{
    struct Case {
        int rows, top, x, relY;
        int selected; // after the press; 99: unchanged
    } cases[] = {
        {10, 3, 150, 45, 5},  // 45 pixels below the top with row 3 first
        {10, 3, 150, 0, 3},
        {10, 3, 150, 99, 7},
        {10, 0, 269, 30, 1},  // just left of the no-hit strip
        {10, 0, 270, 30, 99}, // the 30 pixels at the right edge select nothing
        {4, 0, 150, 95, 3},   // below the last row: the last row
        {0, 0, 150, 10, -1},  // an empty list: -1
    };
    for (const Case& c : cases) {
        SetRows(c.rows);
        m_list.m_scrollBar.SetValue(c.top);
        m_list.mi_selected = 99;
        Route(c.x, 100 + c.relY, 1);
        EXPECT_EQ(m_list.mi_top, c.top);
        EXPECT_EQ(m_list.mi_selected, c.selected) << c.rows << " " << c.x << " " << c.relY;
        EXPECT_EQ(m_list.mi_state, WIDGET_CLICKED);
        EXPECT_EQ(m_list.mi_hoverStart, HOVER_UNSET);
        Route(c.x, 100 + c.relY, 0);
        EXPECT_EQ(m_list.mi_state, WIDGET_NORMAL);
    }
}

TEST_F(ListBoxTest, SelectionAndItsText)
{
    SetRows(0);
    EXPECT_STREQ(m_list.GetSelectedText(), "-");
    SetRows(3);
    m_list.SetSelected(2);
    EXPECT_STREQ(m_list.GetSelectedText(), "Row 2");
    m_list.SetSelected(3); // ignored: no such row
    m_list.SetSelected(-1);
    EXPECT_EQ(m_list.GetSelected(), 2);
    m_list.mi_selected = -1;
    EXPECT_STREQ(m_list.GetSelectedText(), "-");
    m_list.FreeRows();
    EXPECT_TRUE(m_list.mv_rows.empty());
}

TEST_F(ListBoxTest, ScrollRangeCoversTheRowsThatDoNotFit)
{
    SetRows(12);
    EXPECT_EQ(m_list.m_scrollBar.mi_maximum, 7);
    m_list.m_scrollBar.SetValue(7);
    // Fewer rows than fit: nothing to scroll, and the list is not left
    // scrolled past its end.
    SetRows(3);
    EXPECT_EQ(m_list.m_scrollBar.mi_maximum, 0);
    EXPECT_EQ(m_list.m_scrollBar.mi_value, 0);
    EXPECT_EQ(m_list.mi_top, 0);
    SetRows(8);
    EXPECT_EQ(m_list.m_scrollBar.mi_maximum, 3);
}

TEST_F(ListBoxTest, DrawsFrameRowsSelectionAndScrollBar)
{
    SetRows(10);
    m_list.m_scrollBar.SetValue(2);
    Route(150, 150, 0); // top follows the bar
    m_list.mi_selected = 3;
    m_list.Draw();
    std::vector<CWidgetDrawCall> fills = Calls(DRAW_FILL);
    ASSERT_GE(fills.size(), 3u);
    EXPECT_EQ(std::vector<int>({fills[0].mi_x, fills[0].mi_y, fills[0].mi_x2, fills[0].mi_y2}),
              std::vector<int>({100, 100, 300, 200}));
    EXPECT_EQ(fills[0].mi_colour, 0xFFDC0000u);
    EXPECT_EQ(fills[1].mi_colour, 0xFF787878u);
    // Row 3 is the second shown: its selection bar.
    EXPECT_EQ(std::vector<int>({fills[2].mi_x, fills[2].mi_y, fills[2].mi_x2, fills[2].mi_y2}),
              std::vector<int>({103, 125, 290, 144}));
    EXPECT_EQ(fills[2].mi_colour, 0xFF000064u);
    // A list 100 pixels high shows four rows.
    std::vector<CWidgetDrawCall> texts = Calls(DRAW_TEXT_RECT);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].ms_text, "Row 2");
    EXPECT_EQ(std::vector<int>({texts[3].mi_x, texts[3].mi_y, texts[3].mi_x2, texts[3].mi_y2}),
              std::vector<int>({105, 165, 299, 184}));
    // The scroll bar's up arrow at its place.
    std::vector<std::vector<int>> images = Images();
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(images.front(), (std::vector<int>{SKIN_VSCROLL_UP_ARROW, 282, 101}));
}

TEST_F(ListBoxTest, ScrollBarFollowsAMovedList)
{
    SetRows(10);
    m_list.mi_x += 300; // as a window moves its children
    m_list.mi_y += 50;
    m_list.Draw();
    std::vector<std::vector<int>> images = Images();
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(images.front(), (std::vector<int>{SKIN_VSCROLL_UP_ARROW, 582, 151}));
}

} // namespace

} // namespace listboxtest
