// The window: frame drawing, child offsets, dragging, the close area and
// key passing.
#include "WidgetTestKit.h"

#include "shell/gui/Button.h"
#include "shell/gui/Window.h"

#include <string>

namespace windowtest {

namespace {

// These tests drive a real CWindow inside the stage's panel and read the outcome from two places:
// the log of draw calls and the public state fields of the window and its children. SetUp puts the
// window at (300, 200), 400 by 200, and most expected coordinates follow from that rectangle.
// Mouse tests send one routed tick per call, so a press, a move and a release are separate calls
// whose order matters. Drawing tests that draw more than once empty the log in between, because
// their counts cover a single Draw.
class WindowTest : public WidgetStage {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the stage's own has to be called here,
        // before the window joins the panel.
        WidgetStage::SetUp();
        m_window.SetRect(300, 200, 400, 200);
        m_window.SetCaption("Game Options");
        m_window.Show(true);
        m_panel.AddWidget(&m_window);
    }
    // One tick with the system pointer at (x, y) too, as in the game.
    void RouteAt(int x, int y, uint8_t left)
    {
        m_system.m_input.SetMousePosition(x, y);
        Route(x, y, left);
    }
    // Each logged image is {code, x, y}. The log's order is kept, so front() and back() of the
    // result are the first and last pieces drawn.
    std::vector<std::vector<int>> ImagesOf(int code) const
    {
        std::vector<std::vector<int>> out;
        for (const std::vector<int>& image : Images())
            if (image[0] == code)
                out.push_back(image);
        return out;
    }

    CWindow m_window;
};

TEST_F(WindowTest, FrameRowsBodyAndCaption)
{
    m_window.SetRect(100, 100, 800, 300);
    m_window.Draw();
    std::vector<std::vector<int>> middles = ImagesOf(SKIN_DIALOG_TOP_MIDDLE);
    // The pieces stand 5 apart from x = 123 to x = 878: (878 - 123) / 5 + 1 = 152. The right cap
    // follows at 883.
    ASSERT_EQ(middles.size(), 152u);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(middles.front(), (std::vector<int>{SKIN_DIALOG_TOP_MIDDLE, 123, 100}));
    EXPECT_EQ(middles.back(), (std::vector<int>{SKIN_DIALOG_TOP_MIDDLE, 878, 100}));
    EXPECT_EQ(ImagesOf(SKIN_DIALOG_TOP_LEFT), (std::vector<std::vector<int>>{{SKIN_DIALOG_TOP_LEFT, 100, 100}}));
    EXPECT_EQ(ImagesOf(SKIN_DIALOG_TOP_RIGHT), (std::vector<std::vector<int>>{{SKIN_DIALOG_TOP_RIGHT, 883, 100}}));
    EXPECT_EQ(ImagesOf(SKIN_DIALOG_BOTTOM_MIDDLE).size(), 152u);
    EXPECT_EQ(ImagesOf(SKIN_DIALOG_BOTTOM_LEFT),
              (std::vector<std::vector<int>>{{SKIN_DIALOG_BOTTOM_LEFT, 100, 378}}));
    EXPECT_EQ(ImagesOf(SKIN_DIALOG_BOTTOM_RIGHT),
              (std::vector<std::vector<int>>{{SKIN_DIALOG_BOTTOM_RIGHT, 883, 378}}));
    std::vector<CWidgetDrawCall> fills = Calls(DRAW_FILL);
    ASSERT_EQ(fills.size(), 1u);
    // Against the rectangle (100, 100, 800, 300) the fill starts 5 in and 45 down, and its second
    // corner is 4 short of the right edge (900) and 22 short of the bottom (400), level with the
    // bottom row.
    EXPECT_EQ(std::vector<int>({fills[0].mi_x, fills[0].mi_y, fills[0].mi_x2, fills[0].mi_y2}),
              std::vector<int>({105, 145, 896, 378}));
    EXPECT_EQ(fills[0].mi_colour, 0xFF7B7B7Bu);
    std::vector<CWidgetDrawCall> texts = Calls(DRAW_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].ms_text, "Game Options");
    EXPECT_EQ(texts[0].mi_x, 112);
    EXPECT_EQ(texts[0].mi_y, 110);

    // With one row hidden, 152 middles and 2 caps make 154 images. With both rows shown, width 30
    // leaves only the 4 caps, and width 46 adds one middle to each row, making 6.
    struct Case {
        int width;
        uint8_t showTitle, showBody;
        size_t images, fills, texts;
        int rightX; // the top or bottom right cap
    } cases[] = {
        {800, 1, 0, 154, 0, 1, 883},
        {800, 0, 1, 154, 1, 0, 883},
        {30, 1, 1, 4, 1, 1, 123}, // no middle pieces
        {46, 1, 1, 6, 1, 1, 128}, // one piece, the right cap 5 further
    };
    for (const Case& c : cases) {
        m_window.SetRect(100, 100, c.width, 300);
        m_window.mb_showTitle = c.showTitle;
        m_window.mb_showBody = c.showBody;
        m_log.clear();
        m_window.Draw();
        EXPECT_EQ(Images().size(), c.images) << c.width;
        EXPECT_EQ(Calls(DRAW_FILL).size(), c.fills);
        EXPECT_EQ(Calls(DRAW_TEXT).size(), c.texts);
        // A hidden title leaves no top row to look at, so the right cap is then taken from the
        // bottom row.
        int code = c.showTitle ? SKIN_DIALOG_TOP_RIGHT : SKIN_DIALOG_BOTTOM_RIGHT;
        ASSERT_EQ(ImagesOf(code).size(), 1u);
        EXPECT_EQ(ImagesOf(code)[0][1], c.rightX) << c.width;
    }
    m_window.mb_visible = 0;
    m_log.clear();
    m_window.Draw();
    EXPECT_TRUE(m_log.empty());
}

TEST_F(WindowTest, ChildrenAreDrawnAndClickedBelowTheTitleBand)
{
    std::vector<std::string> order;
    m_window.m_drawCallback = [&] { order.push_back("contents"); };
    CButton button;
    button.SetRect(10, 5, 80, 25);
    button.SetCaption("Done");
    m_window.AddChild(&button);
    // The window already belongs to the panel, so the child gets the panel as its owner at once.
    EXPECT_EQ(button.m_owner, &m_panel);

    m_panel.Draw();
    // The button's left cap at the window's corner plus (10, 5 + 25).
    std::vector<std::vector<int>> caps = ImagesOf(SKIN_GENERAL_LEFT);
    ASSERT_EQ(caps.size(), 1u);
    EXPECT_EQ(caps[0], (std::vector<int>{SKIN_GENERAL_LEFT, 310, 230}));
    EXPECT_EQ(button.mi_x, 10); // and back in its own place
    EXPECT_EQ(button.mi_y, 5);
    // The text centre is also back in the child's own coordinates: left 10 plus right 90, halved,
    // is 50.
    EXPECT_EQ(button.mi_textX, (80 + 20) / 2);
    EXPECT_EQ(order, (std::vector<std::string>{"contents"}));

    // On the screen the button covers x from 310 and y from 230, so this point is 5 pixels inside
    // it both ways.
    RouteAt(315, 235, 1);
    EXPECT_EQ(button.mi_state, WIDGET_PRESSED);
    EXPECT_NE(button.mi_hoverStart, HOVER_UNSET);
    RouteAt(315, 235, 0);
    EXPECT_EQ(button.mi_state, WIDGET_CLICKED);
    // The same place relative to the screen misses it.
    RouteAt(15, 10, 1);
    RouteAt(15, 10, 0);
    EXPECT_EQ(button.mi_state, WIDGET_CLICKED); // routing never reached it: the window is not under the pointer
    // Relative to the window this is (200, 150), so the window is routed to while the button is
    // missed, and that resets the button's state and hover time.
    RouteAt(500, 350, 1);                       // the body, away from the button
    EXPECT_EQ(button.mi_state, WIDGET_NORMAL);
    EXPECT_EQ(button.mi_hoverStart, HOVER_UNSET);
    EXPECT_EQ(m_window.mi_state, WIDGET_CLICKED); // a press on the body over no child
    RouteAt(500, 350, 0);
    EXPECT_EQ(m_window.mi_state, WIDGET_HOVER);
}

TEST_F(WindowTest, DraggedByTheTitleBandFollowingThePointer)
{
    RouteAt(350, 210, 1); // in the title band
    EXPECT_EQ(m_window.mi_dragState, DRAG_MOVING);
    // The grab point is the pointer's offset from the window's corner: 350 - 300 and 210 - 200.
    // Later positions are the pointer less this offset.
    EXPECT_EQ(m_window.mi_grabX, 50);
    EXPECT_EQ(m_window.mi_grabY, 10);
    RouteAt(400, 260, 1);
    EXPECT_EQ(m_window.mi_x, 350);
    EXPECT_EQ(m_window.mi_y, 250);
    // The text centre moves along with the window: twice the new x (700) plus the width (400),
    // halved, is 550.
    EXPECT_EQ(m_window.mi_textX, (400 + 700) / 2);
    // Faster than the window: the pointer is outside it for that tick.
    RouteAt(900, 700, 1);
    EXPECT_EQ(m_window.mi_x, 850);
    EXPECT_EQ(m_window.mi_y, 690);
    RouteAt(900, 700, 0);
    EXPECT_EQ(m_window.mi_dragState, DRAG_IDLE);
    // The pointer is over the window again, but with the button up it must not pull the window
    // along.
    RouteAt(950, 750, 0);
    EXPECT_EQ(m_window.mi_x, 850);
}

TEST_F(WindowTest, FixedWindowsAndTheCloseAreaStartNoDrag)
{
    // The window's right edge is 300 + 400 = 700, so the close area begins at x = 670. The fixed
    // row still enters DRAG_MOVING; only its position stays put.
    struct Case {
        int32_t fixed;
        uint8_t closeArea;
        int pressX;
        int32_t dragState;
        int32_t closeState;
        int endX;
    } cases[] = {
        {0, 1, 669, DRAG_MOVING, WIDGET_NORMAL, 320}, // just left of the close area
        {0, 1, 670, DRAG_IDLE, WIDGET_PRESSED, 300},  // the rightmost 30 pixels
        {0, 0, 670, DRAG_MOVING, WIDGET_NORMAL, 320},
        {1, 1, 400, DRAG_MOVING, WIDGET_NORMAL, 300}, // fixed: never moves
    };
    for (const Case& c : cases) {
        // An earlier row may have dragged the window to 320, which would shift the close area for
        // the next one.
        m_window.SetRect(300, 200, 400, 200);
        m_window.mi_fixed = c.fixed;
        m_window.mb_hasCloseArea = c.closeArea;
        RouteAt(c.pressX, 205, 1);
        EXPECT_EQ(m_window.mi_dragState, c.dragState) << c.pressX;
        EXPECT_EQ(m_window.mi_closeState, c.closeState) << c.pressX;
        // For the close area row this is x = 690, still inside the area, so the release that
        // follows ends in hover.
        RouteAt(c.pressX + 20, 210, 1);
        EXPECT_EQ(m_window.mi_x, c.endX) << c.pressX;
        RouteAt(c.pressX + 20, 210, 0);
        if (c.closeArea && c.pressX >= 670) {
            EXPECT_EQ(m_window.mi_closeState, WIDGET_HOVER);
        }
        // Taking the pointer off the window clears the close state, so the next row starts from
        // normal.
        RouteAt(0, 0, 0);
        EXPECT_EQ(m_window.mi_closeState, WIDGET_NORMAL);
    }
}

TEST_F(WindowTest, HideSetsEverythingBackAndKeysReachTheChildren)
{
    CProbeWidget probe;
    probe.SetRect(0, 0, 50, 20);
    m_window.AddChild(&probe);
    probe.mi_state = WIDGET_CLICKED;
    // The states are set by hand, so Hide has a drag, a pressed close area and a clicked child to
    // undo without any mouse routing.
    m_window.mi_dragState = DRAG_MOVING;
    m_window.mi_closeState = WIDGET_PRESSED;
    m_window.Hide();
    EXPECT_EQ(probe.mi_state, WIDGET_NORMAL);
    EXPECT_EQ(m_window.mi_closeState, WIDGET_NORMAL);
    EXPECT_EQ(m_window.mi_dragState, DRAG_IDLE);
    EXPECT_EQ(m_window.mb_visible, 0);
    EXPECT_EQ(m_window.mb_onTop, 0);

    HoldKeys({DIK_LSHIFT});
    // The window is hidden by now, yet a direct OnKey still reaches the child. The shift argument
    // here and below is the opposite of the keys held.
    m_window.OnKey(DIK_A, SHIFT_NONE);
    m_window.OnKey(DIK_UP, SHIFT_NONE); // the panels never pass arrows
    HoldKeys({});
    m_window.OnKey(NO_KEY, SHIFT_DOWN);
    // The arrow still causes a call to the child, but with NO_KEY in its place, so three calls are
    // recorded.
    EXPECT_EQ(probe.mv_keys, (std::vector<int>{DIK_A, NO_KEY, NO_KEY}));
    // The shift code is read from the keys, not taken from the caller.
    EXPECT_EQ(probe.mv_shifts, (std::vector<int>{SHIFT_DOWN, SHIFT_DOWN, SHIFT_NONE}));
}

TEST_F(WindowTest, ChildAddedBeforeTheWindowHasAPanelGetsItWhenDrawn)
{
    // A separate window is needed because SetUp has already put m_window in the panel.
    CWindow window;
    CProbeWidget probe;
    window.AddChild(&probe);
    EXPECT_EQ(probe.m_owner, nullptr);
    m_panel.AddWidget(&window);
    // The owner is checked only after this Draw, which must hand the panel on to a child that was
    // added while there was none.
    window.Draw();
    EXPECT_EQ(probe.m_owner, &m_panel);
}

} // namespace

} // namespace windowtest
