// The text box: focus, the key table, latches, Backspace, its limits and
// its drawing.
#include "WidgetTestKit.h"

#include "shell/gui/TextBox.h"

#include <cstring>
#include <utility>
#include <vector>

namespace widgettextboxtest {

namespace {

class WidgetTextBoxTest : public WidgetStage {
protected:
    void SetUp() override
    {
        WidgetStage::SetUp();
        m_box.SetRect(100, 100, 200, 30);
        m_box.SetCaption("");
        m_panel.AddWidget(&m_box);
        // A click inside gives it the focus.
        Route(150, 110, 1);
        Route(150, 110, 0);
        ASSERT_EQ(m_box.mb_focus, 1);
    }
    // One tick with these keys held and the pointer resting on the box.
    void Tick(std::initializer_list<int> keys)
    {
        HoldKeys(keys);
        Route(150, 110);
    }
    std::string Text() const { return m_box.ms_caption; }

    CTextBox m_box;
};

TEST_F(WidgetTextBoxTest, KeyTable)
{
    struct Case {
        int key;
        bool shift;
        const char* typed;
    } cases[] = {
        {DIK_A, false, "a"}, {DIK_A, true, "A"}, {DIK_Q, false, "q"}, {DIK_Z, true, "Z"},
        {DIK_M, false, "m"}, {DIK_1, true, "!"}, {DIK_2, true, "\""}, {DIK_3, true, "$"},
        {DIK_4, true, "$"}, {DIK_5, true, "5"}, {DIK_6, true, "^"}, {DIK_7, true, "&"},
        {DIK_8, true, "*"}, {DIK_9, true, "("}, {DIK_0, true, ")"}, {DIK_0, false, "0"},
        {DIK_SEMICOLON, false, ";"}, {DIK_SEMICOLON, true, ":"}, {DIK_APOSTROPHE, false, "'"},
        {DIK_APOSTROPHE, true, "@"},
        // The backslash key types a backslash and the slash key a slash.
        {DIK_BACKSLASH, false, "\\"}, {DIK_BACKSLASH, true, "|"}, {DIK_SLASH, false, "/"},
        {DIK_SLASH, true, "?"},
        {DIK_COMMA, true, "<"}, {DIK_PERIOD, true, ">"}, {DIK_LBRACKET, true, "{"}, {DIK_RBRACKET, false, "]"},
        {DIK_MINUS, true, "-"}, {DIK_SPACE, true, " "}, {DIK_ADD, false, "+"}, {DIK_SUBTRACT, false, "-"},
        {DIK_MULTIPLY, true, "*"}, {DIK_DIVIDE, false, "/"}, {DIK_NUMPAD0, false, "0"},
        {DIK_NUMPAD7, true, "7"}, {DIK_DECIMAL, false, "."}, {DIK_NUMPADEQUALS, false, "="},
        {DIK_EQUALS, false, ""}, {DIK_DELETE, false, ""}, {DIK_TAB, false, ""},
    };
    for (const Case& c : cases) {
        m_box.SetCaption("");
        if (c.shift)
            Tick({c.key, DIK_LSHIFT});
        else
            Tick({c.key});
        Tick({});
        EXPECT_EQ(Text(), c.typed) << "scan code " << c.key << (c.shift ? " shifted" : "");
    }
}

TEST_F(WidgetTextBoxTest, HeldKeyTypesOnceAndAgainAfterRelease)
{
    for (int i = 0; i < 100; ++i)
        Tick({DIK_A, DIK_RSHIFT});
    EXPECT_EQ(Text(), "A");
    Tick({DIK_RSHIFT});
    Tick({DIK_A, DIK_RSHIFT});
    EXPECT_EQ(Text(), "AA");
    EXPECT_EQ(m_box.mi_captionLength, 2);
    EXPECT_EQ(m_box.mi_captionWidth, m_game.m_captionFont.LineWidth("AA"));
}

TEST_F(WidgetTextBoxTest, EnterEndsEditingAndAClickStartsItAgain)
{
    Tick({DIK_B});
    Tick({DIK_RETURN});
    EXPECT_EQ(m_box.mb_focus, 0);
    EXPECT_EQ(Text(), "b");
    Tick({});
    Tick({DIK_C});
    EXPECT_EQ(Text(), "b");
    Tick({});
    Route(150, 110, 1);
    Route(150, 110, 0);
    Tick({});
    Tick({DIK_C});
    EXPECT_EQ(Text(), "bc");
    EXPECT_NE(m_box.mi_state, WIDGET_CLICKED);
}

TEST_F(WidgetTextBoxTest, LeftPressElsewhereEndsEditing)
{
    Route(500, 500, 0);
    EXPECT_EQ(m_box.mb_focus, 1);
    Route(500, 500, 1);
    EXPECT_EQ(m_box.mb_focus, 0);
    m_box.mb_focus = 1;
    m_box.KillFocus();
    EXPECT_EQ(m_box.mb_focus, 0);
}

TEST_F(WidgetTextBoxTest, DisabledOrHiddenBoxIgnoresKeysEvenWithFocus)
{
    m_box.mb_disabled = 1;
    m_box.OnKey(DIK_D, SHIFT_NONE);
    m_box.mb_disabled = 0;
    m_box.mb_visible = 0;
    m_box.OnKey(DIK_D, SHIFT_NONE);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(m_box.mb_focus, 1);
}

TEST_F(WidgetTextBoxTest, FullTextTakesOnlyBackspace)
{
    m_box.mi_maxLength = 3;
    for (int key : {DIK_A, DIK_B, DIK_C, DIK_D}) {
        Tick({key});
        Tick({});
    }
    EXPECT_EQ(Text(), "abc");
    Tick({DIK_BACK});
    EXPECT_EQ(Text(), "ab");
}

TEST_F(WidgetTextBoxTest, NeverStoresMoreThanTheCaptionHolds)
{
    EXPECT_EQ(m_box.mi_maxLength, 254);
    EXPECT_EQ(m_box.Capacity(), 99);
    m_box.SetCaption(std::string(98, 'x').c_str());
    Tick({DIK_Y});
    Tick({});
    Tick({DIK_Z});
    Tick({});
    EXPECT_EQ(Text(), std::string(98, 'x') + "y");
    EXPECT_EQ(m_box.mi_captionLength, 99);
    EXPECT_EQ(std::strlen(m_box.ms_caption), 99u);
}

// Every press of Backspace deletes one character at once, however briefly
// it is down; held, it deletes once.
TEST_F(WidgetTextBoxTest, EveryBackspacePressDeletesOneCharacter)
{
    m_box.SetCaption("abcdefghijklmnopqrst");
    Tick({DIK_BACK}); // held for three ticks: one character
    Tick({DIK_BACK});
    Tick({DIK_BACK});
    EXPECT_EQ(Text(), "abcdefghijklmnopqrs");
    Tick({});
    // Fourteen taps, each down and up inside one tick, four ticks apart.
    for (int tap = 0; tap < 14; ++tap) {
        KeysInOnePoll({{DIK_BACK, true}, {DIK_BACK, false}});
        Route(150, 110);
        for (int idle = 0; idle < 4; ++idle)
            Tick({});
    }
    EXPECT_EQ(Text(), "abcde");
    EXPECT_EQ(m_box.mi_captionLength, 5);
    // Three taps inside one tick delete three; an empty text stays empty.
    KeysInOnePoll({{DIK_BACK, true}, {DIK_BACK, false}, {DIK_BACK, true}, {DIK_BACK, false}, {DIK_BACK, true},
                   {DIK_BACK, false}});
    Route(150, 110);
    EXPECT_EQ(Text(), "ab");
    for (int tap = 0; tap < 4; ++tap) {
        Tick({DIK_BACK});
        Tick({});
    }
    EXPECT_EQ(Text(), "");
}

// Keys that fall into one tick are all typed, in the order they went down,
// each with the shift state it was typed with; a key typed after Enter is
// not the box's.
TEST_F(WidgetTextBoxTest, EveryKeyOfATickIsTypedInOrderWithItsOwnShift)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, bool>> events;
        const char* typed;
        uint8_t focus;
    } cases[] = {
        {"two taps", {{DIK_B, true}, {DIK_B, false}, {DIK_A, true}, {DIK_A, false}}, "ba", 1},
        {"rolled over: the second down before the first up",
         {{DIK_O, true}, {DIK_K, true}, {DIK_O, false}, {DIK_K, false}}, "ok", 1},
        {"a capital then a small letter",
         {{DIK_LSHIFT, true}, {DIK_L, true}, {DIK_L, false}, {DIK_LSHIFT, false}, {DIK_E, true}, {DIK_E, false}},
         "Le", 1},
        {"the same key twice", {{DIK_E, true}, {DIK_E, false}, {DIK_E, true}, {DIK_E, false}}, "ee", 1},
        {"a letter, Backspace, a letter", {{DIK_X, true}, {DIK_X, false}, {DIK_BACK, true}, {DIK_BACK, false},
                                            {DIK_Y, true}, {DIK_Y, false}}, "y", 1},
        {"Enter ends it", {{DIK_I, true}, {DIK_I, false}, {DIK_RETURN, true}, {DIK_RETURN, false}, {DIK_J, true},
                           {DIK_J, false}}, "i", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_box.SetCaption("");
        m_box.mb_focus = 1;
        KeysInOnePoll(c.events);
        Route(150, 110);
        EXPECT_EQ(Text(), c.typed);
        EXPECT_EQ(m_box.mb_focus, c.focus);
        // The panels route keys again in the same tick and the next ticks
        // bring no new press: nothing more is typed.
        Route(150, 110);
        Tick({});
        EXPECT_EQ(Text(), c.typed);
    }
}

TEST_F(WidgetTextBoxTest, Drawing)
{
    m_box.SetCaption("Smith");
    int width = m_box.mi_captionWidth;
    ASSERT_GT(width, 0);
    struct Call {
        int kind, x1, y1, x2, y2;
        uint32_t colour;
    };
    auto rects = [&] {
        std::vector<std::vector<int64_t>> out;
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == DRAW_FILL || c.mi_kind == DRAW_BLEND)
                out.push_back({c.mi_kind, c.mi_x, c.mi_y, c.mi_x2, c.mi_y2, c.mi_colour});
        return out;
    };
    // Focused: the grey field and the caret, then the white wash.
    m_box.mi_normalColour = 0xFF112233;
    m_box.mi_hoverColour = 0xFF445566;
    m_box.Draw();
    EXPECT_EQ(rects(), (std::vector<std::vector<int64_t>>{
                           {DRAW_FILL, 102, 102, 298, 128, 0xFF646464},
                           {DRAW_FILL, 100 + width + 5, 102, 100 + width + 7, 128, 0xFFFF0000},
                           {DRAW_BLEND, 100, 100, 300, 130, 0xFFFFFFFF}}));
    std::vector<CWidgetDrawCall> texts = Calls(DRAW_TEXT);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(std::vector<int64_t>({texts[0].mi_x, texts[0].mi_y, texts[0].mi_align, texts[0].mi_colour}),
              std::vector<int64_t>({105, 107, ALIGN_LEFT, 0xFF112233}));
    EXPECT_EQ(texts[0].ms_text, "Smith");

    // Hovered, not focused: red frame, white inside, the hover colour.
    m_box.mb_focus = 0;
    m_box.mi_state = WIDGET_HOVER;
    m_log.clear();
    m_box.Draw();
    EXPECT_EQ(rects(), (std::vector<std::vector<int64_t>>{{DRAW_BLEND, 100, 100, 300, 130, 0xFFFF0000},
                                                          {DRAW_BLEND, 102, 102, 298, 128, 0xFFFFFFFF}}));
    EXPECT_EQ(Calls(DRAW_TEXT)[0].mi_colour, 0xFF445566u);

    // Centred.
    m_box.mi_alignment = ALIGN_CENTRE;
    m_log.clear();
    m_box.Draw();
    texts = Calls(DRAW_TEXT);
    EXPECT_EQ(std::vector<int>({texts[0].mi_x, texts[0].mi_y, texts[0].mi_align}),
              std::vector<int>({100 + 100 - 8, 100, ALIGN_CENTRE}));

    m_box.mb_visible = 0;
    m_log.clear();
    m_box.Draw();
    EXPECT_TRUE(m_log.empty());
}

// A text wider than the box is cut at the box's inner edges instead of
// running over the widgets beside it; while it is being edited its end and
// the caret stay in view.
TEST_F(WidgetTextBoxTest, LongTextIsCutAtTheBoxAndKeepsItsEndInViewWhileEditing)
{
    const char* longText = "Wolverhampton Wanderers Cricket Club Second Eleven Averages";
    m_box.SetCaption(longText);
    const int width = m_box.mi_captionWidth;
    ASSERT_GT(width, 200 + 50); // well past the box
    CCanvas& canvas = m_system.Canvas();
    const uint32_t background = 0xFF204060u;
    const uint32_t green = 0xFF00FF00u; // the text, told apart from the box by its colour
    m_box.mi_normalColour = green;
    struct Case {
        uint8_t focus;
        int textX;   // where the text starts
        int caretX;  // -1: no caret
    } cases[] = {
        {0, 105, -1},                        // the start shows
        {1, 105 - (width - 191), 296},        // the end shows, the caret just inside the edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.focus));
        m_box.mb_focus = c.focus;
        m_box.mi_state = WIDGET_NORMAL;
        canvas.Clear(background);
        m_log.clear();
        m_box.Draw();

        std::vector<CWidgetDrawCall> texts = Calls(DRAW_TEXT);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].mi_x, c.textX);
        ASSERT_EQ(texts[0].mb_clipped, 1);
        EXPECT_EQ(texts[0].m_clip.x1, 102);
        EXPECT_EQ(texts[0].m_clip.x2, 298);
        if (c.caretX >= 0) {
            std::vector<CWidgetDrawCall> fills = Calls(DRAW_FILL);
            ASSERT_EQ(fills.size(), 2u);
            EXPECT_EQ(fills[1].mi_x, c.caretX);
            EXPECT_EQ(fills[1].mi_x2, c.caretX + 2);
        }

        // On the surface: nothing left or right of the box, text ink inside
        // it right up to its inner edges, and the caret inside.
        int outside = 0, inkNearLeft = 0, inkNearRight = 0, red = 0;
        for (int y = 95; y < 140; ++y)
            for (int x = 0; x < CANVAS_WIDTH; ++x) {
                const uint32_t p = canvas.At(x, y);
                if (x < 100 || x >= 300 || y < 100 || y >= 130) {
                    outside += p != background;
                    continue;
                }
                const bool ink = p == green;
                if (p == 0xFFFF0000u)
                    ++red;
                else if (ink && x >= 102 && x < 130)
                    ++inkNearLeft;
                else if (ink && x >= 260 && x < 294)
                    ++inkNearRight;
            }
        EXPECT_EQ(outside, 0);
        EXPECT_GT(inkNearLeft, 10);
        EXPECT_GT(inkNearRight, 10);
        EXPECT_EQ(red > 0, c.caretX >= 0);
    }

    // A text that fits is drawn where it always was, the caret after it.
    m_box.SetCaption("Smith");
    m_log.clear();
    m_box.Draw();
    EXPECT_EQ(Calls(DRAW_TEXT)[0].mi_x, 105);
    EXPECT_EQ(Calls(DRAW_FILL)[1].mi_x, 105 + m_box.mi_captionWidth);
}

} // namespace

} // namespace widgettextboxtest
