#include "shell/gui/TextBox.h"

#include "shell/platform/Input.h"
#include "shell/platform/System.h"

#include <algorithm>
#include <cstring>

// Scan codes and the characters they type. 43 is the backslash key and 53
// the slash key of the main keyboard.
const CTextKey TEXT_KEYS[TEXT_KEY_COUNT] = {
    {DIK_A, 'a', 'A'}, {DIK_B, 'b', 'B'}, {DIK_C, 'c', 'C'}, {DIK_D, 'd', 'D'}, {DIK_E, 'e', 'E'},
    {DIK_F, 'f', 'F'}, {DIK_G, 'g', 'G'}, {DIK_H, 'h', 'H'}, {DIK_I, 'i', 'I'}, {DIK_J, 'j', 'J'},
    {DIK_K, 'k', 'K'}, {DIK_L, 'l', 'L'}, {DIK_M, 'm', 'M'}, {DIK_N, 'n', 'N'}, {DIK_O, 'o', 'O'},
    {DIK_P, 'p', 'P'}, {DIK_Q, 'q', 'Q'}, {DIK_R, 'r', 'R'}, {DIK_S, 's', 'S'}, {DIK_T, 't', 'T'},
    {DIK_U, 'u', 'U'}, {DIK_V, 'v', 'V'}, {DIK_W, 'w', 'W'}, {DIK_X, 'x', 'X'}, {DIK_Y, 'y', 'Y'},
    {DIK_Z, 'z', 'Z'},
    {DIK_1, '1', '!'}, {DIK_2, '2', '"'}, {DIK_3, '3', '$'}, {DIK_4, '4', '$'}, {DIK_5, '5', '5'},
    {DIK_6, '6', '^'}, {DIK_7, '7', '&'}, {DIK_8, '8', '*'}, {DIK_9, '9', '('}, {DIK_0, '0', ')'},
    {DIK_SEMICOLON, ';', ':'}, {DIK_APOSTROPHE, '\'', '@'},
    {DIK_BACKSLASH, '\\', '|'}, {DIK_SLASH, '/', '?'},
    {DIK_COMMA, ',', '<'}, {DIK_PERIOD, '.', '>'},
    {DIK_LBRACKET, '[', '{'}, {DIK_RBRACKET, ']', '}'},
    {DIK_MINUS, '-', '-'}, {DIK_SPACE, ' ', ' '},
    {DIK_ADD, '+', '+'}, {DIK_SUBTRACT, '-', '-'}, {DIK_MULTIPLY, '*', '*'}, {DIK_DIVIDE, '/', '/'},
    {DIK_NUMPAD0, '0', '0'}, {DIK_NUMPAD1, '1', '1'}, {DIK_NUMPAD2, '2', '2'}, {DIK_NUMPAD3, '3', '3'},
    {DIK_NUMPAD4, '4', '4'}, {DIK_NUMPAD5, '5', '5'}, {DIK_NUMPAD6, '6', '6'}, {DIK_NUMPAD7, '7', '7'},
    {DIK_NUMPAD8, '8', '8'}, {DIK_NUMPAD9, '9', '9'},
    {DIK_DECIMAL, '.', '.'}, {DIK_NUMPADEQUALS, '=', '='},
};

const CTextKey* FindTextKey(int scanCode)
{
    for (const CTextKey& key : TEXT_KEYS)
        if (key.mi_scanCode == scanCode)
            return &key;
    return nullptr;
}

namespace {

// The text starts this far inside the box; the caret, two pixels wide right
// after the text, needs this much room at the right: itself and the box's
// two-pixel edge.
constexpr int TEXT_LEFT = 5;
constexpr int CARET_RIGHT_ROOM = 4;

} // namespace

CTextBox::CTextBox()
{
    mi_captionLength = 0;
    mi_captionWidth = 0;
}

int32_t CTextBox::Capacity() const
{
    return std::clamp(mi_maxLength, 0, TEXTBOX_STORED_MAX);
}

int32_t CTextBox::OnMouse(int x, int y, uint8_t left, uint8_t)
{
    if (mb_disabled || mb_visible != 1 || !Contains(x, y))
        return 0;
    if (left && !mb_focus) {
        mi_hoverStart = HOVER_UNSET;
        mb_focus = 1;
        MeasureCaption();
    }
    if (!left)
        mi_state = WIDGET_HOVER;
    return 0;
}

void CTextBox::Reset(uint8_t left, uint8_t)
{
    if (left)
        mb_focus = 0;
}

void CTextBox::OnKey(int, int)
{
    if (!mb_focus || mb_visible != 1 || mb_disabled || !g_pSystem)
        return;
    // The keys pressed since the last poll, every one in the order typed and
    // each with its own shift state, however many fell into one tick and
    // however briefly each was down. The panels call this more than once a
    // tick; the presses are taken at the first call.
    const CInput& input = g_pSystem->m_input;
    if (mb_pressesTaken && mi_pollTaken == input.PollNumber())
        return;
    mb_pressesTaken = 1;
    mi_pollTaken = input.PollNumber();
    size_t length = strnlen(ms_caption, CAPTION_SIZE);
    bool changed = false;
    for (int i = 0; i < input.PressCount(); ++i) {
        const CKeyPress& press = input.Press(i);
        if (press.mi_code == DIK_RETURN) {
            // Enter ends editing; what was typed after it is not for the box.
            mb_focus = 0;
            break;
        }
        if (press.mi_code == DIK_BACK) {
            if (length > 0) {
                ms_caption[--length] = '\0';
                changed = true;
            }
            continue;
        }
        const CTextKey* entry = FindTextKey(press.mi_code);
        // The caption holds the text, so it never takes more than it can store.
        if (!entry || static_cast<int32_t>(length) >= Capacity())
            continue;
        ms_caption[length++] = press.mb_shift ? entry->mc_shifted : entry->mc_plain;
        ms_caption[length] = '\0';
        changed = true;
    }
    if (changed)
        MeasureCaption();
}

int32_t CTextBox::TextShift() const
{
    // While editing a text wider than the box, the text moves left so that
    // its end, and the caret after it, stay inside the box.
    if (!mb_focus || mi_alignment != ALIGN_LEFT)
        return 0;
    return std::max(0, mi_captionWidth - (mi_width - TEXT_LEFT - CARET_RIGHT_ROOM));
}

void CTextBox::Draw()
{
    if (mb_visible != 1)
        return;
    uint32_t colour = mi_normalColour;
    const int shift = TextShift();
    if (mb_focus) {
        FillWidgetRect(mi_x + 2, mi_y + 2, mi_x + mi_width - 2, mi_y + mi_height - 2, 0xFF646464u);
        // The caret stands at the end of the text, never past the box's inner
        // edge.
        const int caret = std::min(mi_x + mi_captionWidth - shift + TEXT_LEFT, mi_x + mi_width - CARET_RIGHT_ROOM);
        FillWidgetRect(caret, mi_y + 2, caret + 2, mi_y + 28, 0xFFFF0000u);
    }
    if (mi_state == WIDGET_HOVER && !mb_focus) {
        BlendWidgetRect(mi_x, mi_y, mi_x + mi_width, mi_y + mi_height, 0xFFFF0000u);
        BlendWidgetRect(mi_x + 2, mi_y + 2, mi_x + mi_width - 2, mi_y + mi_height - 2, 0xFFFFFFFFu);
        colour = mi_hoverColour;
    } else {
        BlendWidgetRect(mi_x, mi_y, mi_x + mi_width, mi_y + mi_height, 0xFFFFFFFFu);
    }
    // The text is cut at the box's inner edges: a long text never runs over
    // the widgets beside the box.
    const CClipRect inside{mi_x + 2, -CANVAS_HEIGHT, mi_x + mi_width - 2, 2 * CANVAS_HEIGHT};
    if (mi_alignment == ALIGN_LEFT)
        DrawWidgetTextClipped(mi_x + TEXT_LEFT - shift, mi_y + mi_height / 2 - 8, ALIGN_LEFT, colour, CaptionFont(),
                              ms_caption, inside);
    else if (mi_alignment == ALIGN_CENTRE)
        DrawWidgetTextClipped(mi_x + mi_width / 2 - 8, mi_y, ALIGN_CENTRE, colour, CaptionFont(), ms_caption, inside);
    DrawHint();
}
