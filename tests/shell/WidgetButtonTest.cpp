// Buttons, tick boxes, hot spots and title bars: mouse handling and the
// skin images and captions they draw.
#include "WidgetTestKit.h"

#include "shell/gui/Button.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/TitleBar.h"

namespace widgetbuttontest {

namespace {

using ImageList = std::vector<std::vector<int>>;

// Checks the four clickable or captioned widgets by putting them on the fixture's panel and
// watching two things: the state left by mouse input, and the drawing calls they make. Route sends
// a pointer position and the left and right buttons through the panel, so a click takes two calls,
// one with the button down and one with it up. Draw adds its calls to m_log, from which Images and
// Calls pick out the images, captions and fills. The log keeps growing until it is cleared, so the
// table-driven tests clear it before drawing a new row. Drawing tests set state and style directly
// instead of reaching them by mouse.
class WidgetButtonTest : public WidgetStage {};

// The caps are 10 wide, so the right one starts at 100 + 30 - 10 = 120. The middle piece repeats
// in steps of 5 from 110 and stops before 120, giving 110 and 115.
TEST_F(WidgetButtonTest, ThirtyWideButtonDrawsCapsAndTwoMiddles)
{
    CButton button;
    button.SetRect(100, 50, 30, 20);
    button.SetCaption("Go");
    m_panel.AddWidget(&button);
    button.Draw();
    EXPECT_EQ(Images(), (ImageList{{SKIN_GENERAL_LEFT, 100, 50},
                                {SKIN_GENERAL_MIDDLE, 110, 50},
                                {SKIN_GENERAL_MIDDLE, 115, 50},
                                {SKIN_GENERAL_RIGHT, 120, 50}}));
}

TEST_F(WidgetButtonTest, StyleAndStateChooseImagesCaptionPlaceColourAndFont)
{
    CButton button;
    button.SetRect(200, 100, 100, 20); // anchor (250, 102)
    button.SetCaption("Continue");
    m_panel.AddWidget(&button);
    CFont* caption = &m_game.m_captionFont;
    CFont* nav = &m_game.m_largeNavFont;
    // Style 0 puts the caption one row below the anchor (103), styles 1 and 2 one row above it
    // (101), and a press moves it 2 right and 2 down. Styles 1 and 2 share their images and
    // colours and differ in the font alone. The pressed colour is full yellow in style 0 but a
    // darker one in the other two.
    struct Case {
        int style, state;
        uint8_t disabled;
        int left, middle, right;
        int textX, textY;
        uint32_t colour;
        CFont* font;
    } cases[] = {
        {0, WIDGET_NORMAL, 0, 24, 25, 26, 250, 103, 0xFFFFFFFF, caption},
        {0, WIDGET_NORMAL, 1, 24, 25, 26, 250, 103, 0xFF9B9B9B, caption},
        {0, WIDGET_HOVER, 0, 21, 22, 23, 250, 103, 0xFFFFFF00, caption},
        {0, WIDGET_PRESSED, 0, 27, 28, 29, 252, 105, 0xFFFFFF00, caption},
        {1, WIDGET_NORMAL, 0, 33, 34, 35, 250, 101, 0xFFFFFFFF, nav},
        {1, WIDGET_NORMAL, 1, 33, 34, 35, 250, 101, 0xFF9B9B9B, nav},
        {1, WIDGET_HOVER, 0, 30, 31, 32, 250, 101, 0xFFFFFF00, nav},
        {1, WIDGET_PRESSED, 0, 36, 37, 38, 252, 103, 0xFF9B9B00, nav},
        {2, WIDGET_NORMAL, 0, 33, 34, 35, 250, 101, 0xFFFFFFFF, caption},
        {2, WIDGET_HOVER, 0, 30, 31, 32, 250, 101, 0xFFFFFF00, caption},
        {2, WIDGET_PRESSED, 0, 36, 37, 38, 252, 103, 0xFF9B9B00, caption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << " state " << c.state << " disabled "
                                        << int(c.disabled));
        button.mi_style = c.style;
        button.mi_state = c.state;
        button.mb_disabled = c.disabled;
        m_log.clear();
        button.Draw();
        ImageList images = Images();
        // The 80 pixels between the caps hold 16 middles of 5. This has to be an ASSERT, because
        // the lines below index up to images[16], the last middle at 210 + 75 = 285.
        ASSERT_EQ(images.size(), 2u + 16u); // k = 0, 5, ... 75
        EXPECT_EQ(images.front(), (std::vector<int>{c.left, 200, 100}));
        EXPECT_EQ(images[1], (std::vector<int>{c.middle, 210, 100}));
        EXPECT_EQ(images[16], (std::vector<int>{c.middle, 285, 100}));
        EXPECT_EQ(images.back(), (std::vector<int>{c.right, 290, 100}));
        std::vector<CWidgetDrawCall> texts = Calls(DRAW_TEXT);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].mi_x, c.textX);
        EXPECT_EQ(texts[0].mi_y, c.textY);
        EXPECT_EQ(texts[0].mi_align, ALIGN_CENTRE);
        EXPECT_EQ(texts[0].mi_colour, c.colour);
        EXPECT_EQ(texts[0].m_font, c.font);
        EXPECT_EQ(texts[0].ms_text, "Continue");
    }
}

TEST_F(WidgetButtonTest, ClickedStateOtherStylesHiddenOrSkinlessDrawNothing)
{
    CButton button;
    button.SetRect(200, 100, 100, 20);
    m_panel.AddWidget(&button);
    // The log is not cleared between the four draws, so the single check at the end covers them
    // all. Each step puts back the value changed before it, leaving one cause at a time for
    // drawing nothing.
    button.mi_state = WIDGET_CLICKED;
    button.Draw();
    button.mi_state = WIDGET_NORMAL;
    button.mi_style = 3;
    button.Draw();
    button.mi_style = 0;
    button.mb_visible = 0;
    button.Draw();
    button.mb_visible = 1;
    m_panel.m_skin = nullptr;
    button.Draw();
    EXPECT_TRUE(m_log.empty());
}

TEST_F(WidgetButtonTest, RightButtonAndDisabledButtonsNeverClick)
{
    CButton button;
    button.SetRect(100, 100, 80, 20);
    m_panel.AddWidget(&button);
    // The last two arguments are the left and right buttons. A full right press and release over
    // the button leaves it merely hovered.
    Route(110, 110, 0, 1);
    Route(110, 110, 0, 0);
    EXPECT_EQ(button.mi_state, WIDGET_HOVER);
    // Called directly (as the file dialog does): a disabled button ignores it.
    button.mb_disabled = 1;
    // The panel does not route input to disabled widgets, so only a direct call reaches the
    // button's own check.
    button.OnMouse(110, 110, 1, 0);
    EXPECT_EQ(button.mi_press, PRESS_NONE);
    // A pointer outside drops the press even when called directly.
    button.mb_disabled = 0;
    button.OnMouse(110, 110, 1, 0);
    EXPECT_EQ(button.mi_press, PRESS_LEFT_DOWN);
    button.OnMouse(500, 500, 0, 0);
    EXPECT_EQ(button.mi_press, PRESS_NONE);
    EXPECT_EQ(button.mi_state, WIDGET_NORMAL);
}

// ---------------------------------------------------------------- tick box

TEST_F(WidgetButtonTest, TickBoxClickedTwiceEndsUncheckedReportingEachClick)
{
    CTickBox box;
    box.SetRect(20, 50, 20, 20);
    m_panel.AddWidget(&box);
    // The box toggles on release, not on press. While the button is down it still holds the
    // previous value, which is 1 - expected: 0 in the first round, 1 in the second.
    for (int expected : {1, 0}) {
        Route(25, 55, 1);
        EXPECT_EQ(box.mb_checked, 1 - expected); // not yet
        Route(25, 55, 0);
        EXPECT_EQ(box.mi_state, WIDGET_CLICKED);
        EXPECT_EQ(box.mb_checked, expected);
        box.mi_state = WIDGET_NORMAL; // the screen reads it
    }
    // A press dragged off is no click.
    Route(25, 55, 1);
    // The pointer leaves with the button still down, which drops the press, so the release outside
    // finds nothing to complete. The box keeps the 0 left by the second click.
    Route(100, 100, 1);
    Route(100, 100, 0);
    EXPECT_EQ(box.mb_checked, 0);
}

TEST_F(WidgetButtonTest, TickBoxSkinImages)
{
    CTickBox box;
    box.SetRect(20, 50, 20, 20);
    m_panel.AddWidget(&box);
    // A clicked box draws nothing while enabled, but a disabled one still draws in that state,
    // since its image depends on the tick alone.
    struct Case {
        uint8_t disabled, checked;
        int state, code; // code 0: nothing drawn
    } cases[] = {
        {0, 0, WIDGET_NORMAL, SKIN_TICKBOX},          {0, 0, WIDGET_HOVER, SKIN_TICKBOX},
        {0, 0, WIDGET_PRESSED, SKIN_TICKBOX},         {0, 1, WIDGET_NORMAL, SKIN_TICKBOX_CHECKED},
        {0, 1, WIDGET_HOVER, SKIN_TICKBOX_CHECKED},   {0, 1, WIDGET_PRESSED, SKIN_TICKBOX_CHECKED},
        {0, 0, WIDGET_CLICKED, 0},                    {0, 1, WIDGET_CLICKED, 0},
        {1, 0, WIDGET_NORMAL, SKIN_TICKBOX_CHECKED_OVER},
        {1, 1, WIDGET_NORMAL, SKIN_TICKBOX_CHECKED_CLICKED},
        {1, 1, WIDGET_CLICKED, SKIN_TICKBOX_CHECKED_CLICKED},
    };
    for (const Case& c : cases) {
        box.mb_disabled = c.disabled;
        box.mb_checked = c.checked;
        box.mi_state = c.state;
        m_log.clear();
        box.Draw();
        ImageList expected;
        // With code 0 the expected list stays empty, so the comparison demands that no image at
        // all is drawn.
        if (c.code)
            expected.push_back({c.code, 20, 50});
        EXPECT_EQ(Images(), expected) << int(c.disabled) << int(c.checked) << " " << c.state;
    }
}

// ---------------------------------------------------------------- hot spot

TEST_F(WidgetButtonTest, HotSpotReportsLeftAndRightClicksApart)
{
    CHotSpot spot;
    spot.SetRect(300, 300, 100, 15);
    m_panel.AddWidget(&spot);
    // With both buttons down the left one wins, so the release reports WIDGET_CLICKED and not a
    // right click.
    struct Case {
        uint8_t left, right;
        int result;
    } cases[] = {{1, 0, WIDGET_CLICKED}, {0, 1, WIDGET_RIGHT_CLICKED}, {1, 1, WIDGET_CLICKED}};
    for (const Case& c : cases) {
        Route(310, 305, c.left, c.right);
        EXPECT_EQ(spot.mi_state, WIDGET_PRESSED);
        // The pointer is inside, yet the press clears the hover start, so the hint delay has to
        // begin again.
        EXPECT_EQ(spot.mi_hoverStart, HOVER_UNSET);
        Route(310, 305, 0, 0);
        EXPECT_EQ(spot.mi_state, c.result) << int(c.left) << int(c.right);
        EXPECT_EQ(spot.mi_press, PRESS_NONE);
    }
    // One more routing with no button down replaces the click result with hover, so a result must
    // be read before the next routing.
    Route(310, 305);
    EXPECT_EQ(spot.mi_state, WIDGET_HOVER);
    // Leaving drops a press.
    Route(310, 305, 0, 1);
    // The right button is still held outside the spot. Coming back with it released therefore
    // gives hover, not a right click.
    Route(10, 10, 0, 1);
    Route(310, 305, 0, 0);
    EXPECT_EQ(spot.mi_state, WIDGET_HOVER);
}

TEST_F(WidgetButtonTest, HotSpotDarkensByState)
{
    CHotSpot spot;
    spot.SetRect(300, 300, 100, 15);
    m_panel.AddWidget(&spot);
    struct Case {
        int state;
        uint32_t colour; // 0: nothing
    } cases[] = {{WIDGET_HOVER, 0xFF050505}, {WIDGET_PRESSED, 0xFF020202}, {WIDGET_CLICKED, 0xFF000000},
                 {WIDGET_NORMAL, 0}, {WIDGET_RIGHT_CLICKED, 0}};
    for (const Case& c : cases) {
        spot.mi_state = c.state;
        m_log.clear();
        spot.Draw();
        std::vector<CWidgetDrawCall> fills = Calls(DRAW_BLEND);
        // Colour 0 can mean "no fill" because even the black of the clicked state, 0xFF000000, is
        // non-zero through its top byte. The ASSERT guards the fills[0] reads below.
        ASSERT_EQ(fills.size(), c.colour ? 1u : 0u) << c.state;
        if (c.colour) {
            EXPECT_EQ(fills[0].mi_colour, c.colour);
            EXPECT_EQ(std::vector<int>({fills[0].mi_x, fills[0].mi_y, fills[0].mi_x2, fills[0].mi_y2}),
                      std::vector<int>({300, 300, 400, 315}));
        }
    }
    // The hover state does draw when enabled, as the table shows, so an empty log here is due to
    // the disabled flag.
    spot.mi_state = WIDGET_HOVER;
    spot.mb_disabled = 1;
    m_log.clear();
    spot.Draw();
    EXPECT_TRUE(m_log.empty());
}

// --------------------------------------------------------------- title bar

TEST_F(WidgetButtonTest, TitleBarStylesAndNoInput)
{
    CTitleBar bar;
    bar.SetRect(205, 125, 20, 25);
    bar.SetCaption("Squad");
    m_panel.AddWidget(&bar);
    // The caps are 5 wide here, not 10 as on a button: the right one sits at 205 + 20 - 5 = 220,
    // with middles at 210 and 215. The caption is left-aligned, 3 pixels in and 3 down from the
    // corner, giving (208, 128).
    struct Case {
        int style;
        int left, middle, right;
        uint32_t colour;
    } cases[] = {{1, SKIN_MAJOR_LEFT, SKIN_MAJOR_MIDDLE, SKIN_MAJOR_RIGHT, 0xFFFFFF00},
                 {0, SKIN_MINOR_LEFT, SKIN_MINOR_MIDDLE, SKIN_MINOR_RIGHT, 0xFFFFFFFF}};
    for (const Case& c : cases) {
        bar.mi_style = c.style;
        m_log.clear();
        bar.Draw();
        EXPECT_EQ(Images(), (ImageList{{c.left, 205, 125}, {c.middle, 210, 125}, {c.middle, 215, 125},
                                    {c.right, 220, 125}}));
        std::vector<CWidgetDrawCall> texts = Calls(DRAW_TEXT);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(std::vector<int>({texts[0].mi_x, texts[0].mi_y, texts[0].mi_align}),
                  std::vector<int>({208, 128, ALIGN_LEFT}));
        EXPECT_EQ(texts[0].mi_colour, c.colour);
        EXPECT_EQ(texts[0].m_font, &m_game.m_titleFont);
    }
    // A style other than 0 and 1 draws neither images nor caption.
    bar.mi_style = 2;
    m_log.clear();
    bar.Draw();
    EXPECT_TRUE(m_log.empty());
    // A press and release inside the bar leaves it in the normal state, without even a hover.
    Route(210, 130, 1);
    Route(210, 130, 0);
    EXPECT_EQ(bar.mi_state, WIDGET_NORMAL);
}

} // namespace

} // namespace widgetbuttontest
