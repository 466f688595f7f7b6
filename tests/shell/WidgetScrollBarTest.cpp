// The scroll bar: its mouse table, SetMax and SetValue, and what it draws.
#include "WidgetTestKit.h"

#include "shell/gui/ScrollBar.h"

#include <cstdint>

namespace widgetscrollbartest {

namespace {

class WidgetScrollBarTest : public WidgetStage {
protected:
    // A bar at (100, 100), 134 long and 16 across, 0..9.
    void Place(bool horizontal, int length = 134, int maximum = 9)
    {
        m_bar.mb_horizontal = horizontal ? 1 : 0;
        if (horizontal)
            m_bar.SetRect(100, 100, length, 16);
        else
            m_bar.SetRect(100, 100, 16, length);
        m_bar.SetMax(maximum);
        m_bar.mi_value = 0;
        m_panel.AddWidget(&m_bar);
    }
    // A pointer rel pixels along the bar, in its middle across.
    void At(int rel, uint8_t left, uint8_t right = 0)
    {
        if (m_bar.mb_horizontal)
            Route(100 + rel, 108, left, right);
        else
            Route(108, 100 + rel, left, right);
    }
    int Count(int code) const
    {
        int n = 0;
        for (const auto& image : Images())
            n += image[0] == code;
        return n;
    }

    CScrollBar m_bar;
};

TEST_F(WidgetScrollBarTest, DefaultsSetMaxAndSetValue)
{
    CScrollBar bar;
    EXPECT_EQ(bar.mi_minimum, 0);
    EXPECT_EQ(bar.mi_maximum, 100);
    EXPECT_EQ(bar.mi_value, 50);
    EXPECT_EQ(bar.mb_horizontal, 1);
    bar.SetMax(0); // equal to the minimum: refused
    EXPECT_EQ(bar.mi_maximum, 100);
    bar.SetValue(101);
    bar.SetValue(-1);
    EXPECT_EQ(bar.mi_value, 50);
    bar.SetValue(100);
    EXPECT_EQ(bar.mi_value, 100);
    bar.SetMax(20); // the value is not clamped to it
    EXPECT_EQ(bar.mi_maximum, 20);
    EXPECT_EQ(bar.mi_value, 100);
}

TEST_F(WidgetScrollBarTest, ClickTable)
{
    // Each step: pointer position along the bar, buttons, and the value after.
    struct Step {
        int rel;
        uint8_t left, right;
        int value;
    };
    struct Case {
        bool horizontal;
        int start;
        std::vector<Step> steps;
        const char* what;
    } cases[] = {
        {true, 0, {{55, 1, 0, 5}}, "track click sets the value"},
        {true, 0, {{55, 1, 0, 5}, {85, 1, 0, 8}, {110, 1, 0, 9}, {25, 1, 0, 2}}, "held on the track drags"},
        {true, 5, {{10, 1, 0, 4}, {10, 1, 0, 4}, {10, 0, 0, 4}, {10, 1, 0, 3}}, "left arrow steps once per press"},
        {true, 5, {{120, 1, 0, 6}, {120, 1, 0, 6}, {120, 0, 0, 6}, {134, 1, 0, 7}}, "right arrow, far edge included"},
        {true, 0, {{120, 0, 1, 5}, {120, 0, 1, 9}, {120, 0, 1, 9}}, "held right button pages to the maximum"},
        {true, 7, {{10, 0, 1, 2}, {10, 0, 1, 0}}, "right button pages down to the minimum"},
        {true, 0, {{19, 1, 0, 0}, {19, 0, 0, 0}, {20, 1, 0, 2}}, "the left zone is 20 pixels"},
        {true, 5, {{115, 1, 0, 6}, {115, 0, 0, 6}, {114, 1, 0, 9}}, "the right zone starts past width - 20"},
        {true, 4, {{60, 0, 1, 4}}, "right button on the track does nothing"},
        {false, 0, {{55, 1, 0, 5}}, "vertical track click"},
        {false, 5, {{16, 1, 0, 4}, {17, 0, 0, 4}, {17, 1, 0, 1}}, "vertical zone is 17 pixels"},
        {false, 5, {{118, 1, 0, 6}, {118, 0, 0, 6}, {117, 1, 0, 9}}, "vertical far arrow past height - 17"},
        {false, 0, {{125, 0, 1, 5}, {125, 0, 1, 9}}, "vertical paging"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Place(c.horizontal);
        m_bar.mi_value = c.start;
        m_bar.mi_clickLatch = 0;
        At(0, 0);
        for (const Step& s : c.steps) {
            bool latched = m_bar.mi_clickLatch != 0;
            At(s.rel, s.left, s.right);
            EXPECT_EQ(m_bar.mi_value, s.value) << "at " << s.rel;
            // A left press acts (and is reported) only while no arrow click
            // waits for the button to come up; the right button acts always.
            if ((s.left && !latched) || s.right) {
                EXPECT_EQ(m_bar.mi_state, WIDGET_CLICKED) << "at " << s.rel;
            }
        }
        m_panel.RemoveAll();
    }
}

TEST_F(WidgetScrollBarTest, EdgesAcrossTheBarAreOutsideTheClickArea)
{
    Place(true);
    m_bar.mi_value = 3;
    Route(155, 100, 1); // top edge: routed (edges count as inside) but not a click
    EXPECT_EQ(m_bar.mi_value, 3);
    EXPECT_NE(m_bar.mi_state, WIDGET_CLICKED);
    Route(155, 116, 1);
    EXPECT_EQ(m_bar.mi_value, 3);
    Route(155, 101, 1);
    EXPECT_EQ(m_bar.mi_value, 5);
}

TEST_F(WidgetScrollBarTest, DisabledOrHiddenBarIgnoresTheMouse)
{
    Place(true);
    m_bar.mi_value = 3;
    m_bar.mb_disabled = 1;
    m_bar.OnMouse(155, 108, 1, 0);
    m_bar.mb_disabled = 0;
    m_bar.mb_visible = 0;
    m_bar.OnMouse(155, 108, 1, 0);
    EXPECT_EQ(m_bar.mi_value, 3);
}

TEST_F(WidgetScrollBarTest, NoDivisionByZeroOnAShortBarOrAnEmptyRange)
{
    // A vertical bar just as long as its arrows: a track click has no track.
    Place(false, 34, 9);
    m_bar.mi_value = 4;
    At(17, 1);
    EXPECT_EQ(m_bar.mi_value, 4);
    m_log.clear();
    m_bar.Draw();
    EXPECT_EQ(Count(SKIN_VSCROLL_TRACK), 1);
    EXPECT_EQ(Count(SKIN_VSCROLL_THUMB), 2); // at least 3 rows long, every second row
    m_panel.RemoveAll();

    // A maximum one above the minimum at -1: no steps to divide by.
    Place(true, 134, 9);
    m_bar.mi_minimum = -2;
    m_bar.mi_maximum = -1;
    m_bar.mi_value = -1;
    At(55, 1);
    EXPECT_EQ(m_bar.mi_value, -1);
    At(55, 0);
    At(10, 1);
    EXPECT_EQ(m_bar.mi_value, -2);
    m_log.clear();
    m_bar.Draw();
    EXPECT_EQ(Count(SKIN_HSCROLL_THUMB), 2);
    EXPECT_EQ(Calls(DRAW_IMAGE).back().mi_x, 117);
    EXPECT_EQ(m_bar.TrackValue(55, 30), -2);
}

TEST_F(WidgetScrollBarTest, StepsStopAtTheLimitsOfAnExtremeRange)
{
    Place(true);
    m_bar.mi_minimum = INT32_MIN;
    m_bar.mi_maximum = INT32_MAX;
    m_bar.mi_value = INT32_MIN + 2;
    At(10, 0, 1);
    EXPECT_EQ(m_bar.mi_value, INT32_MIN);
    m_bar.mi_value = INT32_MAX - 1;
    At(120, 0, 1);
    EXPECT_EQ(m_bar.mi_value, INT32_MAX);
    m_bar.Draw(); // the thumb lands far off the surface, harmlessly
}

TEST_F(WidgetScrollBarTest, HorizontalDrawing)
{
    Place(true);
    m_bar.mi_value = 5;
    m_bar.Draw();
    auto images = Images();
    ASSERT_EQ(images.size(), 2u + 101u + 10u);
    EXPECT_EQ(images[0], (std::vector<int>{SKIN_HSCROLL_LEFT_ARROW, 100, 100}));
    EXPECT_EQ(images[1], (std::vector<int>{SKIN_HSCROLL_RIGHT_ARROW, 218, 100}));
    EXPECT_EQ(images[2], (std::vector<int>{SKIN_HSCROLL_TRACK, 116, 100}));
    EXPECT_EQ(images[102], (std::vector<int>{SKIN_HSCROLL_TRACK, 216, 100}));
    EXPECT_EQ(images[103], (std::vector<int>{SKIN_HSCROLL_THUMB, 166, 100}));
    EXPECT_EQ(images[112], (std::vector<int>{SKIN_HSCROLL_THUMB, 175, 100}));

    // A fractional step places the thumb by its whole part.
    m_bar.SetMax(2);
    m_bar.mi_value = 1;
    m_log.clear();
    m_bar.Draw();
    EXPECT_EQ(Count(SKIN_HSCROLL_THUMB), 33);
    EXPECT_EQ(Images()[103][1], 149);

    // Many steps: at least two columns.
    m_bar.SetMax(500);
    m_bar.mi_value = 0;
    m_log.clear();
    m_bar.Draw();
    EXPECT_EQ(Count(SKIN_HSCROLL_THUMB), 2);

    m_bar.mb_disabled = 1;
    m_log.clear();
    m_bar.Draw();
    EXPECT_EQ(Count(SKIN_HSCROLL_THUMB), 0);
    EXPECT_EQ(Count(SKIN_HSCROLL_TRACK), 101);
}

TEST_F(WidgetScrollBarTest, VerticalDrawing)
{
    Place(false);
    m_bar.mi_value = 5;
    m_bar.Draw();
    auto images = Images();
    ASSERT_EQ(images.size(), 2u + 101u + 5u);
    EXPECT_EQ(images[0], (std::vector<int>{SKIN_VSCROLL_UP_ARROW, 100, 100}));
    EXPECT_EQ(images[1], (std::vector<int>{SKIN_VSCROLL_DOWN_ARROW, 100, 218}));
    EXPECT_EQ(images[2], (std::vector<int>{SKIN_VSCROLL_TRACK, 100, 116}));
    EXPECT_EQ(images[103], (std::vector<int>{SKIN_VSCROLL_THUMB, 100, 166}));
    EXPECT_EQ(images[107], (std::vector<int>{SKIN_VSCROLL_THUMB, 100, 174}));

    // The exact step places it: 1 x 33.3 = 33.
    m_bar.SetMax(2);
    m_bar.mi_value = 1;
    m_log.clear();
    m_bar.Draw();
    EXPECT_EQ(Count(SKIN_VSCROLL_THUMB), 17);
    EXPECT_EQ(Images()[103][2], 149);

    // Maximum 0: the thumb is as long as the whole track.
    m_bar.mi_maximum = 0;
    m_bar.mi_value = 0;
    m_log.clear();
    m_bar.Draw();
    EXPECT_EQ(Count(SKIN_VSCROLL_THUMB), 50);
    EXPECT_EQ(Images().back(), (std::vector<int>{SKIN_VSCROLL_THUMB, 100, 116 + 98}));
}

} // namespace

} // namespace widgetscrollbartest
