/*
 * Draws the tick box picture for the current flags and flips the checked flag on each call where
 * the shared ButtonMouse returns true.
 */
#include "shell/gui/TickBox.h"

#include "shell/gui/Button.h"
#include "shell/gui/Skin.h"

int32_t CTickBox::OnMouse(int x, int y, uint8_t left, uint8_t)
{
    if (ButtonMouse(*this, x, y, left))
        mb_checked = !mb_checked;
    return 0;
}

void CTickBox::Draw()
{
    // The skin comes from the owner panel; a box without one draws nothing.
    const CSkin* skin = Skin();
    if (mb_visible != 1 || !skin)
        return;
    int code;
    if (mb_disabled)
        code = mb_checked ? SKIN_TICKBOX_CHECKED_CLICKED : SKIN_TICKBOX_CHECKED_OVER;
    else if (mi_state == WIDGET_NORMAL || mi_state == WIDGET_HOVER || mi_state == WIDGET_PRESSED)
        code = mb_checked ? SKIN_TICKBOX_CHECKED : SKIN_TICKBOX;
    else
        return;
    DrawSkinImage(skin, code, mi_x, mi_y);
}
