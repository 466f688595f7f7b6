/*
 * Turns tick-by-tick mouse input into button clicks and draws the skinned button that results.
 * ButtonMouse moves a widget between normal, hover, pressed and clicked and remembers a held press
 * in mi_press; Draw uses that state and the style to look up images, caption offset and colour in
 * BUTTON_LOOKS. The clicked state is there for the owner to read before the next mouse call
 * replaces it.
 */
#include "shell/gui/Button.h"

#include "shell/gui/Skin.h"
#include "shell/platform/System.h"

namespace {

constexpr uint32_t CAPTION_WHITE = 0xFFFFFFFFu;
constexpr uint32_t CAPTION_GREY = 0xFF9B9B9Bu;
constexpr uint32_t CAPTION_YELLOW = 0xFFFFFF00u;
constexpr uint32_t CAPTION_DARK_YELLOW = 0xFF9B9B00u;
constexpr int BUTTON_CAP = 10;

// How one style draws one state: its three images, the caption's offset
// from the anchor and its colour (0: white, or grey when disabled).
struct CButtonLook {
    int32_t mi_left, mi_middle, mi_right;
    // A pressed caption moves two pixels right and down with its image: a general button goes from
    // (0, 1) to (2, 3), a navigation button from (0, -1) to (2, 1).
    int32_t mi_dx, mi_dy;
    uint32_t mi_colour;
};

// [general, navigation][normal, hover, pressed]
constexpr CButtonLook BUTTON_LOOKS[2][3] = {
    {
        {SKIN_GENERAL_LEFT, SKIN_GENERAL_MIDDLE, SKIN_GENERAL_RIGHT, 0, 1, 0},
        {SKIN_GENERAL_OVER_LEFT, SKIN_GENERAL_OVER_MIDDLE, SKIN_GENERAL_OVER_RIGHT, 0, 1, CAPTION_YELLOW},
        {SKIN_GENERAL_CLICKED_LEFT, SKIN_GENERAL_CLICKED_MIDDLE, SKIN_GENERAL_CLICKED_RIGHT, 2, 3, CAPTION_YELLOW},
    },
    {
        {SKIN_NAV_LEFT, SKIN_NAV_MIDDLE, SKIN_NAV_RIGHT, 0, -1, 0},
        {SKIN_NAV_OVER_LEFT, SKIN_NAV_OVER_MIDDLE, SKIN_NAV_OVER_RIGHT, 0, -1, CAPTION_YELLOW},
        {SKIN_NAV_CLICKED_LEFT, SKIN_NAV_CLICKED_MIDDLE, SKIN_NAV_CLICKED_RIGHT, 2, 1, CAPTION_DARK_YELLOW},
    },
};

} // namespace

bool ButtonMouse(CWidget& widget, int x, int y, uint8_t left)
{
    bool inside = widget.Contains(x, y);
    // This runs before the disabled and visible test, so leaving the rectangle clears the press of
    // a disabled or hidden widget too.
    if (!inside)
        ButtonReset(widget);
    if (widget.mb_disabled || widget.mb_visible != 1 || !inside)
        return false;
    if (left) {
        widget.mi_state = WIDGET_PRESSED;
        widget.mi_press = PRESS_LEFT_DOWN;
        return false;
    }
    // The button is up but the last call inside saw it down, so this is the release. Clearing
    // mi_press makes the click last one call: the next one with the button up falls through to
    // hover.
    if (widget.mi_press == PRESS_LEFT_DOWN) {
        widget.mi_hoverStart = HOVER_UNSET;
        widget.mi_state = WIDGET_CLICKED;
        widget.mi_press = PRESS_NONE;
        return true;
    }
    widget.mi_state = WIDGET_HOVER;
    return false;
}

void ButtonReset(CWidget& widget)
{
    widget.mi_state = WIDGET_NORMAL;
    widget.mi_press = PRESS_NONE;
}

int32_t CButton::OnMouse(int x, int y, uint8_t left, uint8_t)
{
    ButtonMouse(*this, x, y, left);
    return 0;
}

void CButton::Reset(uint8_t, uint8_t)
{
    ButtonReset(*this);
}

void CButton::Draw()
{
    const CSkin* skin = Skin();
    if (mb_visible != 1 || !skin)
        return;
    if (mi_style != BUTTON_GENERAL && mi_style != BUTTON_NAV_LARGE && mi_style != BUTTON_NAV)
        return;
    int look;
    switch (mi_state) {
    case WIDGET_NORMAL: look = 0; break;
    case WIDGET_HOVER: look = 1; break;
    case WIDGET_PRESSED: look = 2; break;
    default: return; // the clicked state lasts one tick and draws nothing
    }
    // Both navigation styles share the second row of looks; they differ only in the font chosen
    // below.
    const CButtonLook& l = BUTTON_LOOKS[mi_style == BUTTON_GENERAL ? 0 : 1][look];
    DrawSkinStrip(skin, l.mi_left, l.mi_middle, l.mi_right, mi_x, mi_y, mi_width, BUTTON_CAP);
    uint32_t colour = l.mi_colour ? l.mi_colour : (mb_disabled ? CAPTION_GREY : CAPTION_WHITE);
    CFont* font = mi_style == BUTTON_NAV_LARGE ? LargeNavFont() : CaptionFont();
    DrawWidgetText(mi_textX + l.mi_dx, mi_textY + l.mi_dy, ALIGN_CENTRE, colour, font, ms_caption);
}

CButton* NewButton(int x, int y, int width, int height, const char* caption, const char* hint)
{
    auto* b = new CButton();
    b->SetRect(x, y, width, height);
    b->SetCaption(caption);
    if (hint)
        b->SetHint(hint);
    return b;
}
