/*
 * Tracks left and right clicks on an undrawn area and darkens it while the pointer hovers or
 * presses.
 */
#include "shell/gui/HotSpot.h"

#include "shell/gui/Button.h"

int32_t CHotSpot::OnMouse(int x, int y, uint8_t left, uint8_t right)
{
    bool inside = Contains(x, y);
    if (!inside)
        ButtonReset(*this);
    if (mb_disabled || mb_visible != 1 || !inside)
        return 0;
    if (left || right) {
        mi_hoverStart = HOVER_UNSET;
        mi_state = WIDGET_PRESSED;
        // Remembers which button went down, because on release both are up and only mi_press can
        // tell the two clicks apart. With both held, the left one counts.
        mi_press = left ? PRESS_SPOT_LEFT : PRESS_SPOT_RIGHT;
    } else if (mi_press == PRESS_SPOT_LEFT) {
        mi_state = WIDGET_CLICKED;
        mi_press = PRESS_NONE;
    } else if (mi_press == PRESS_SPOT_RIGHT) {
        mi_state = WIDGET_RIGHT_CLICKED;
        mi_press = PRESS_NONE;
    } else {
        mi_state = WIDGET_HOVER;
    }
    return 0;
}

void CHotSpot::Reset(uint8_t, uint8_t)
{
    ButtonReset(*this);
}

void CHotSpot::Draw()
{
    if (mb_disabled || mb_visible != 1)
        return;
    uint32_t colour;
    switch (mi_state) {
    case WIDGET_HOVER: colour = 0xFF050505u; break;
    case WIDGET_PRESSED: colour = 0xFF020202u; break;
    case WIDGET_CLICKED: colour = 0xFF000000u; break;
    // The normal and right-clicked states leave the picture below untouched.
    default: return;
    }
    BlendWidgetRect(mi_x, mi_y, mi_x + mi_width, mi_y + mi_height, colour);
}
