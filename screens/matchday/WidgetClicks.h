#pragma once
// The match-day screens' reading of their controls.
#include "shell/gui/Widget.h"

// Whether a control is on screen.
inline bool Visible(const CWidget* w) { return w && w->mb_visible; }

// A control the user has just clicked: its state goes back to normal, so
// the click acts once. A hidden or disabled control never counts.
inline bool TakeClick(CWidget* w)
{
    if (!w || w->mi_state != WIDGET_CLICKED)
        return false;
    w->mi_state = WIDGET_NORMAL;
    return w->mb_visible && !w->mb_disabled;
}
