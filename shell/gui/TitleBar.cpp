/*
 * Draws a strip of skin pictures across the widget's width with the caption over it, yellow for
 * the major style and white for the minor.
 */
#include "shell/gui/TitleBar.h"

#include "shell/gui/Skin.h"
#include "shell/platform/System.h"

void CTitleBar::Draw()
{
    const CSkin* skin = Skin();
    if (mb_visible != 1 || !skin)
        return;
    // Must match the cap pictures' width, since the right cap starts this far from the end.
    constexpr int CAP = 5;
    if (mi_style == TITLE_MAJOR) {
        DrawSkinStrip(skin, SKIN_MAJOR_LEFT, SKIN_MAJOR_MIDDLE, SKIN_MAJOR_RIGHT, mi_x, mi_y, mi_width, CAP);
        DrawWidgetText(mi_x + 3, mi_y + 3, ALIGN_LEFT, 0xFFFFFF00u, TitleFont(), ms_caption);
    } else if (mi_style == TITLE_MINOR) {
        DrawSkinStrip(skin, SKIN_MINOR_LEFT, SKIN_MINOR_MIDDLE, SKIN_MINOR_RIGHT, mi_x, mi_y, mi_width, CAP);
        DrawWidgetText(mi_x + 3, mi_y + 3, ALIGN_LEFT, 0xFFFFFFFFu, TitleFont(), ms_caption);
    }
}
