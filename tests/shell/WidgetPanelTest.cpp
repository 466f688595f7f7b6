// Input routing, drawing order and hover hints of panels and the base widget.
#include "WidgetTestKit.h"

#include "shell/gui/Button.h"

namespace widgetpaneltest {

namespace {

class WidgetPanelTest : public WidgetStage {
protected:
    CProbeWidget* Probe(int x, int y, int w = 50, int h = 20)
    {
        mv_probes.push_back(std::make_unique<CProbeWidget>());
        CProbeWidget* p = mv_probes.back().get();
        p->SetRect(x, y, w, h);
        m_panel.AddWidget(p);
        return p;
    }
    std::vector<std::unique_ptr<CProbeWidget>> mv_probes;
};

TEST_F(WidgetPanelTest, SetRectAndAddWidgetSetAnchorAndOwner)
{
    CProbeWidget* p = Probe(101, 51, 31, 21);
    EXPECT_EQ(p->m_owner, &m_panel);
    EXPECT_EQ(p->mi_textX, (31 + 202) / 2);
    EXPECT_EQ(p->mi_textY, (21 + 102) / 2 - 8);
    EXPECT_EQ(p->Skin(), &m_skin);
}

TEST_F(WidgetPanelTest, InsideGetsMouseOutsideGetsResetEdgesIncluded)
{
    CProbeWidget* p = Probe(100, 100, 50, 20);
    struct Case {
        int x, y;
        bool inside;
    } cases[] = {{100, 100, true}, {150, 120, true}, {125, 110, true}, {99, 110, false},
                 {151, 110, false}, {125, 121, false}, {125, 99, false}};
    for (const Case& c : cases) {
        int mouse = p->mi_mouseCalls, reset = p->mi_resetCalls;
        Route(c.x, c.y);
        EXPECT_EQ(p->mi_mouseCalls - mouse, c.inside ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(p->mi_resetCalls - reset, c.inside ? 0 : 1) << c.x << "," << c.y;
        EXPECT_EQ(p->mi_hoverStart != HOVER_UNSET, c.inside);
    }
}

TEST_F(WidgetPanelTest, HiddenAndDisabledWidgetsAreNotRouted)
{
    CProbeWidget* hidden = Probe(0, 0);
    CProbeWidget* disabled = Probe(0, 0);
    hidden->mb_visible = 0;
    disabled->Disable();
    hidden->mi_state = WIDGET_CLICKED;
    Route(10, 10, 1);
    EXPECT_EQ(hidden->mi_mouseCalls + hidden->mi_resetCalls + disabled->mi_mouseCalls, 0);
    EXPECT_TRUE(hidden->mv_keys.empty());
    EXPECT_EQ(hidden->mi_state, WIDGET_CLICKED); // left alone
}

TEST_F(WidgetPanelTest, ConsumedClickBlocksLaterWidgetsAndBothPanelsUntilRelease)
{
    CPanel frame;
    frame.mb_isFramePanel = 1;
    m_panel.m_framePanel = &frame;
    CProbeWidget framed;
    framed.SetRect(0, 0, 1024, 768);
    frame.AddWidget(&framed);

    CProbeWidget* menu = Probe(0, 0, 100, 100);
    CProbeWidget* after = Probe(0, 0, 100, 100);
    menu->mb_consumeClicks = true;
    after->mi_state = WIDGET_CLICKED;

    HoldKeys({DIK_A});
    Route(10, 10, 1);
    frame.OnMouse(10, 10, 1, 0);
    EXPECT_EQ(g_mouseConsumed, 1);
    EXPECT_EQ(menu->mi_mouseCalls, 1);
    // The widget after the menu: no key, no state reset, no mouse.
    EXPECT_TRUE(after->mv_keys.empty());
    EXPECT_EQ(after->mi_state, WIDGET_CLICKED);
    EXPECT_EQ(after->mi_mouseCalls, 0);
    EXPECT_EQ(framed.mi_mouseCalls, 0);

    // Still held: nothing routes anywhere.
    Route(10, 10, 1);
    frame.OnMouse(10, 10, 1, 0);
    EXPECT_EQ(menu->mi_mouseCalls, 1);
    EXPECT_EQ(framed.mi_mouseCalls, 0);

    // Released: both panels route again.
    Route(10, 10, 0);
    frame.OnMouse(10, 10, 0, 0);
    EXPECT_EQ(g_mouseConsumed, 0);
    EXPECT_EQ(menu->mi_mouseCalls, 2);
    EXPECT_EQ(after->mi_mouseCalls, 1);
    EXPECT_EQ(framed.mi_mouseCalls, 1);
}

TEST_F(WidgetPanelTest, OpenWidgetOfTheFramePanelHoldsUpTheScreen)
{
    CPanel frame;
    frame.mb_isFramePanel = 1;
    m_panel.m_framePanel = &frame;
    CButton box;
    box.SetRect(300, 300, 100, 20);
    frame.AddWidget(&box);
    CButton screenButton;
    screenButton.SetRect(10, 10, 100, 20);
    m_panel.AddWidget(&screenButton);

    struct Case {
        uint8_t visible, onTop, disabled;
        bool blocked;
    } cases[] = {{1, 1, 0, true}, {0, 1, 0, false}, {1, 0, 0, false}, {1, 1, 1, false}};
    for (const Case& c : cases) {
        box.mb_visible = c.visible;
        box.mb_onTop = c.onTop;
        box.mb_disabled = c.disabled;
        screenButton.mi_press = PRESS_NONE;
        Route(20, 20, 1);
        Route(20, 20, 0);
        EXPECT_EQ(screenButton.mi_state == WIDGET_CLICKED, !c.blocked)
            << int(c.visible) << int(c.onTop) << int(c.disabled);
    }
}

// The widget that takes the input is the one drawn over the others: a
// question asked while another window is open must not hide behind it.
TEST_F(WidgetPanelTest, TwoOnTopWidgetsTheLaterTakesInputAndIsDrawnLast)
{
    CProbeWidget* plain = Probe(0, 0, 100, 100);
    CProbeWidget* first = Probe(0, 0, 100, 100);
    CProbeWidget* second = Probe(0, 0, 100, 100);
    first->mb_onTop = second->mb_onTop = 1;
    HoldKeys({DIK_B});
    Route(10, 10);
    EXPECT_EQ(second->mi_mouseCalls, 1);
    EXPECT_EQ(first->mi_mouseCalls + first->mi_resetCalls + plain->mi_mouseCalls, 0);
    EXPECT_TRUE(first->mv_keys.empty());
    EXPECT_EQ(m_panel.ModalWidget(), second);

    m_panel.Draw();
    EXPECT_GT(second->mi_drawOrder, first->mi_drawOrder);
    EXPECT_GT(second->mi_drawOrder, plain->mi_drawOrder);
    EXPECT_LT(plain->mi_drawOrder, first->mi_drawOrder); // the rest in list order

    // Once the later one closes, the earlier one takes the input and is
    // drawn last; each widget is drawn once.
    second->mb_visible = 0;
    EXPECT_EQ(m_panel.ModalWidget(), first);
    for (CProbeWidget* p : {plain, first, second})
        p->mi_draws = 0;
    m_panel.Draw();
    EXPECT_GT(first->mi_drawOrder, plain->mi_drawOrder);
    EXPECT_EQ(first->mi_draws, 1);
    EXPECT_EQ(plain->mi_draws, 1);
}

TEST_F(WidgetPanelTest, PanelWithoutSkinDrawsNothing)
{
    CProbeWidget* p = Probe(0, 0);
    m_panel.m_skin = nullptr;
    m_panel.Draw();
    EXPECT_EQ(p->mi_draws, 0);
}

TEST_F(WidgetPanelTest, OnlyTheFirstKeyInOrderReachesWidgetsThenMinusOne)
{
    CProbeWidget* p = Probe(500, 500);
    struct Case {
        std::initializer_list<int> held;
        int expected;
    } cases[] = {
        {{DIK_A, DIK_B}, DIK_A},
        {{DIK_B, DIK_RETURN}, DIK_RETURN},
        {{DIK_0, DIK_1}, DIK_1}, // 1 to 9, then 0
        {{DIK_BACK, DIK_DELETE}, DIK_DELETE},
        {{DIK_RBRACKET, DIK_NUMPADEQUALS}, DIK_NUMPADEQUALS},
        {{DIK_UP, DIK_ESCAPE, DIK_NEXT}, NO_KEY}, // not passed by panels
    };
    for (const auto& c : cases) {
        HoldKeys(c.held);
        p->mv_keys.clear();
        Route(0, 0);
        std::vector<int> expected;
        if (c.expected != NO_KEY)
            expected.push_back(c.expected);
        expected.push_back(NO_KEY);
        EXPECT_EQ(p->mv_keys, expected) << c.expected;
    }
}

TEST_F(WidgetPanelTest, ShiftCodeFollowsEitherShiftKey)
{
    CProbeWidget* p = Probe(500, 500);
    for (auto [shiftKey, code] : {std::pair{0, SHIFT_NONE}, {DIK_LSHIFT, SHIFT_DOWN}, {DIK_RSHIFT, SHIFT_DOWN}}) {
        if (shiftKey)
            HoldKeys({DIK_C, shiftKey});
        else
            HoldKeys({DIK_C});
        p->mv_shifts.clear();
        Route(0, 0);
        EXPECT_EQ(p->mv_shifts, (std::vector<int>{code, code}));
    }
}

TEST_F(WidgetPanelTest, ButtonClickedStateLastsOneRouting)
{
    CButton button;
    button.SetRect(100, 100, 80, 20);
    m_panel.AddWidget(&button);
    Route(110, 110, 1);
    EXPECT_EQ(button.mi_state, WIDGET_PRESSED);
    Route(110, 110, 0);
    EXPECT_EQ(button.mi_state, WIDGET_CLICKED);
    // The screen did not reset it: the next routing rewrites it.
    Route(110, 110, 0);
    EXPECT_EQ(button.mi_state, WIDGET_HOVER);
    Route(300, 300, 0);
    EXPECT_EQ(button.mi_state, WIDGET_NORMAL);
}

// A click completed just before an open widget came up is not kept under
// it: it would act only once the widget closes, long after the click. Other
// states under the open widget are left alone.
TEST_F(WidgetPanelTest, AClickUnderAnOpenWidgetIsNotKeptForLater)
{
    CButton button;
    button.SetRect(100, 100, 80, 20);
    m_panel.AddWidget(&button);
    CProbeWidget* dialog = Probe(400, 400, 100, 100);
    dialog->mb_visible = 0;
    dialog->mb_onTop = 1;
    Route(110, 110, 1);
    Route(110, 110, 0);
    ASSERT_EQ(button.mi_state, WIDGET_CLICKED);
    // The screen did not take the click, and a dialog opened.
    dialog->mb_visible = 1;
    Route(110, 110, 0);
    EXPECT_EQ(button.mi_state, WIDGET_NORMAL);
    button.mi_state = WIDGET_HOVER;
    Route(110, 110, 0);
    EXPECT_EQ(button.mi_state, WIDGET_HOVER);
    // Closed again: nothing is left to act.
    dialog->mb_visible = 0;
    Route(300, 300, 0);
    EXPECT_NE(button.mi_state, WIDGET_CLICKED);
}

TEST_F(WidgetPanelTest, ButtonPressMovedOffBeforeReleaseIsNoClick)
{
    CButton button;
    button.SetRect(100, 100, 80, 20);
    m_panel.AddWidget(&button);
    Route(110, 110, 1);
    Route(300, 300, 1);
    Route(300, 300, 0);
    Route(110, 110, 0);
    EXPECT_EQ(button.mi_state, WIDGET_HOVER);
    EXPECT_EQ(button.mi_press, PRESS_NONE);
    // A press begun outside and released on the button is a click.
    Route(300, 300, 1);
    Route(110, 110, 1);
    Route(110, 110, 0);
    EXPECT_EQ(button.mi_state, WIDGET_CLICKED);
}

TEST_F(WidgetPanelTest, CaptionsAreCutAndMeasured)
{
    CButton button;
    std::string longText(150, 'x');
    button.SetCaption(longText.c_str());
    EXPECT_EQ(button.mi_captionLength, CAPTION_SIZE - 1);
    EXPECT_EQ(std::string(button.ms_caption), std::string(99, 'x'));
    EXPECT_GT(button.mi_captionWidth, UNMEASURED_WIDTH);
    button.SetHint(longText.c_str());
    EXPECT_EQ(button.mi_hintWidth, UNMEASURED_WIDTH); // 100 characters or more
    button.SetCaption("Done");
    EXPECT_EQ(button.mi_captionLength, 4);
    EXPECT_EQ(button.mi_captionWidth, m_game.m_captionFont.LineWidth("Done"));
    g_fontsFailed = 1;
    button.SetCaption("Done");
    g_fontsFailed = 0;
    EXPECT_EQ(button.mi_captionWidth, UNMEASURED_WIDTH);
}

// ------------------------------------------------------------------ hints

class WidgetHintTest : public WidgetStage {
protected:
    // The hint box of a widget at (x, 200) with a hint of the given width
    // that has rested long enough; the left edge of its box, or -1.
    int HintLeft(int x, const char* hint, int hintWidth)
    {
        CButton button;
        button.SetRect(x, 200, 60, 20);
        button.SetHint(hint);
        button.mi_hintWidth = hintWidth;
        button.mi_hoverStart = 1000;
        m_system.mi_currentTime = 1000 + 700000; // 0.7 s of a 1 MHz counter
        m_log.clear();
        button.DrawHint();
        std::vector<CWidgetDrawCall> fills = Calls(DRAW_FILL);
        if (fills.empty())
            return -1;
        EXPECT_EQ(fills.size(), 2u);
        const CWidgetDrawCall& outer = fills[0];
        EXPECT_EQ(outer.mi_y, 200 - 23);
        EXPECT_EQ(outer.mi_y2, 200 - 1);
        EXPECT_EQ(outer.mi_x2, outer.mi_x + hintWidth + 12);
        EXPECT_EQ(outer.mi_colour, 0xFF000000u);
        EXPECT_EQ(fills[1].mi_x, outer.mi_x + 1);
        EXPECT_EQ(fills[1].mi_colour, 0xFF5D61F7u);
        std::vector<CWidgetDrawCall> texts = Calls(DRAW_TEXT);
        EXPECT_EQ(texts.size(), 1u);
        if (!texts.empty()) {
            EXPECT_EQ(texts[0].mi_x, outer.mi_x + 6);
            EXPECT_EQ(texts[0].mi_y, 200 - 20);
            EXPECT_EQ(texts[0].ms_text, hint);
            EXPECT_EQ(texts[0].m_font, &m_game.m_hintFont);
        }
        return outer.mi_x;
    }
};

TEST_F(WidgetHintTest, PlacementTable)
{
    struct Case {
        int x;
        const char* hint;
        int width;
        int left;
    } cases[] = {
        {300, "Allow time to pass", 100, 289}, // x - 11
        {3, "Allow time to pass", 100, 5},     // held off the left edge
        {15, "Allow time to pass", 100, 5},
        {16, "Allow time to pass", 100, 5},
        {17, "Allow time to pass", 100, 6},
        {900, "A long hint", 200, 804},        // held off the right edge
        {815, "A long hint", 200, 804},        // 804 + 220 = 1024: still fits
        {816, "A long hint", 200, 804},
        {300, "OK", 20, -1},                   // two characters are never shown
        {300, " ", 20, -1},
        {300, "Yes", 20, 289},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HintLeft(c.x, c.hint, c.width), c.left) << c.x << " " << c.hint;
}

// The box never covers the widget it describes: just above it, or just
// below it when the widget is too near the top for the box to fit above.
TEST_F(WidgetHintTest, TheBoxStandsClearOfItsWidget)
{
    struct Case {
        int y, height;
        int top; // the box's first row
    } cases[] = {
        {200, 20, 177}, {81, 33, 58}, {23, 20, 0}, {22, 20, 43}, {0, 25, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        CButton button;
        button.SetRect(300, c.y, 60, c.height);
        button.SetHint("Allow time to pass");
        button.mi_hoverStart = 1000;
        m_system.mi_currentTime = 1000 + 700000;
        m_log.clear();
        button.DrawHint();
        const std::vector<CWidgetDrawCall> fills = Calls(DRAW_FILL);
        const std::vector<CWidgetDrawCall> texts = Calls(DRAW_TEXT);
        ASSERT_EQ(fills.size(), 2u);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(fills[0].mi_y, c.top);
        EXPECT_EQ(fills[0].mi_y2, c.top + 22);
        EXPECT_EQ(texts[0].mi_y, c.top + 3);
        const bool clear = fills[0].mi_y2 < c.y || fills[0].mi_y > c.y + c.height;
        EXPECT_TRUE(clear) << fills[0].mi_y << ".." << fills[0].mi_y2;
    }
}

TEST_F(WidgetHintTest, HiddenDisabledOrUnhoveredWidgetsShowNoHint)
{
    CButton button;
    button.SetRect(300, 200, 60, 20);
    button.SetHint("Allow time to pass");
    m_system.mi_currentTime = 10'000'000;
    button.DrawHint(); // never hovered
    button.mi_hoverStart = 1000;
    button.mb_visible = 0;
    button.DrawHint();
    button.mb_visible = 1;
    button.mb_disabled = 1;
    button.DrawHint();
    EXPECT_TRUE(m_log.empty());
}

TEST_F(WidgetHintTest, DelayIsAboutSixTenthsOfASecondOnEitherClock)
{
    CButton button;
    button.SetRect(300, 200, 60, 20);
    button.SetHint("Allow time to pass");
    struct Case {
        uint64_t frequency; // 0: the loop runs on milliseconds
        int64_t elapsed;
        bool shown;
    } cases[] = {
        {1'000'000, 590'000, false}, {1'000'000, 610'000, true},
        {10'000'000, 3'000'001, false}, // a fast counter: 0.3 s is not enough
        {10'000'000, 6'100'000, true},
        {0, 590, false}, {0, 610, true},
    };
    for (const Case& c : cases) {
        CManualClock clock(c.frequency);
        SetLoopClock(&clock);
        button.mi_hoverStart = 5000;
        m_system.mi_currentTime = 5000 + c.elapsed;
        m_log.clear();
        button.DrawHint();
        EXPECT_EQ(!m_log.empty(), c.shown) << c.frequency << " " << c.elapsed;
    }
    SetLoopClock(&m_clock);
}

TEST_F(WidgetHintTest, PanelStartsTheDelayOnArrivalAndAClickRestartsIt)
{
    CButton button;
    button.SetRect(300, 200, 60, 20);
    button.SetHint("Allow time to pass");
    m_panel.AddWidget(&button);
    m_system.mi_currentTime = 2000;
    Route(310, 210);
    EXPECT_EQ(button.mi_hoverStart, 2000);
    m_system.mi_currentTime = 2000 + 700000;
    Route(310, 210);
    EXPECT_EQ(button.mi_hoverStart, 2000);
    m_panel.Draw();
    EXPECT_EQ(Calls(DRAW_FILL).size(), 2u);
    // Press and release: the click hides the hint until the next tick.
    Route(310, 210, 1);
    Route(310, 210, 0);
    EXPECT_EQ(button.mi_hoverStart, HOVER_UNSET);
    m_log.clear();
    m_panel.Draw();
    EXPECT_TRUE(Calls(DRAW_FILL).empty());
    Route(310, 210);
    EXPECT_EQ(button.mi_hoverStart, 2000 + 700000);
    // Leaving unsets it.
    Route(10, 10);
    EXPECT_EQ(button.mi_hoverStart, HOVER_UNSET);
}

TEST_F(WidgetHintTest, NoHintWidgetsAreSkippedByThePanel)
{
    CButton button;
    button.SetRect(300, 200, 60, 20);
    button.SetHint("Allow time to pass");
    button.mb_noHint = 1;
    button.mi_hoverStart = 1000;
    m_system.mi_currentTime = 1000 + 700000;
    m_panel.AddWidget(&button);
    m_panel.Draw();
    EXPECT_TRUE(Calls(DRAW_FILL).empty());
}

} // namespace

} // namespace widgetpaneltest
