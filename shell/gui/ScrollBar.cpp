#include "shell/gui/ScrollBar.h"

#include "shell/gui/Skin.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A coordinate worked out in 64 bits, brought back into int range (far off
// the surface either way).
int ToCoordinate(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN / 2, INT_MAX / 2));
}

// value + step held within [low, high], without overflow at the int limits.
int32_t Stepped(int32_t value, int32_t step, int32_t low, int32_t high)
{
    int64_t moved = int64_t{value} + step;
    return static_cast<int32_t>(step < 0 ? std::max<int64_t>(moved, low) : std::min<int64_t>(moved, high));
}

} // namespace

void CScrollBar::SetMax(int32_t maximum)
{
    if (maximum > mi_minimum)
        mi_maximum = maximum;
}

void CScrollBar::SetValue(int32_t value)
{
    if (value >= mi_minimum && value <= mi_maximum)
        mi_value = value;
}

int32_t CScrollBar::TrackValue(int rel, int length) const
{
    // Pixels per value step along the track. A bar no longer than its two
    // arrows has no track, and a maximum of -1 has no steps: either would
    // divide by zero, so the value stays where it is.
    double slots = static_cast<double>(mi_maximum) + 1.0;
    double track = static_cast<double>(length) - SCROLL_ENDS;
    if (track <= 0.0 || slots <= 0.0)
        return mi_value;
    double value = std::floor(rel / (track / slots));
    value = std::min(value, static_cast<double>(mi_maximum));
    value = std::max(value, static_cast<double>(mi_minimum));
    return static_cast<int32_t>(value);
}

void CScrollBar::Draw()
{
    const CSkin* skin = Skin();
    if (mb_visible != 1 || !skin)
        return;
    if (mb_horizontal) {
        DrawSkinImage(skin, SKIN_HSCROLL_LEFT_ARROW, mi_x, mi_y);
        DrawSkinImage(skin, SKIN_HSCROLL_RIGHT_ARROW, mi_x + mi_width - SCROLL_ARROW, mi_y);
        for (int i = 0; i <= mi_width - SCROLL_ENDS; ++i)
            DrawSkinImage(skin, SKIN_HSCROLL_TRACK, mi_x + SCROLL_ARROW + i, mi_y);
        if (mb_disabled)
            return;
        // A maximum of -1 leaves no steps: the thumb sits at the start.
        double slots = static_cast<double>(mi_maximum) + 1.0;
        double step = slots > 0.0 ? (mi_width - SCROLL_ENDS) / slots : 0.0;
        int whole = step > 0.0 ? static_cast<int>(step) : 0;
        int n = std::max(whole, 2);
        int left = ToCoordinate(int64_t{mi_x} + SCROLL_ARROW + int64_t{whole} * mi_value);
        for (int j = 0; j < n; ++j)
            DrawSkinImage(skin, SKIN_HSCROLL_THUMB, left + j, mi_y);
    } else {
        DrawSkinImage(skin, SKIN_VSCROLL_UP_ARROW, mi_x, mi_y);
        DrawSkinImage(skin, SKIN_VSCROLL_DOWN_ARROW, mi_x, mi_y + mi_height - SCROLL_ARROW);
        for (int i = 0; i <= mi_height - SCROLL_ENDS; ++i)
            DrawSkinImage(skin, SKIN_VSCROLL_TRACK, mi_x, mi_y + SCROLL_ARROW + i);
        if (mb_disabled)
            return;
        double step = mi_height - SCROLL_ENDS;
        if (mi_maximum > 0)
            step /= static_cast<double>(mi_maximum) + 1.0;
        int n = std::max(step > 0.0 ? static_cast<int>(step) : 0, 3);
        double offset = std::clamp(mi_value * step, -1e9, 1e9);
        int top = ToCoordinate(int64_t{mi_y} + SCROLL_ARROW + static_cast<int64_t>(offset));
        for (int j = 0; j < n; j += 2)
            DrawSkinImage(skin, SKIN_VSCROLL_THUMB, mi_x, top + j);
    }
}

int32_t CScrollBar::OnMouse(int x, int y, uint8_t left, uint8_t right)
{
    if (mb_disabled || mb_visible != 1)
        return 0;
    if (!left && !right) {
        mi_state = WIDGET_NORMAL;
        mi_clickLatch = 0;
        return 0;
    }
    // Along the bar: the pointer's position, the bar's start and length, the
    // arrow zone; across it: whether the pointer is strictly inside.
    bool across;
    int pos, start, length, zone;
    bool highEnd; // on the far arrow
    if (mb_horizontal) {
        across = y > mi_y && y < mi_y + mi_height;
        pos = x;
        start = mi_x;
        length = mi_width;
        zone = SCROLL_H_ZONE;
        highEnd = mi_x + mi_width - SCROLL_H_ZONE < x && x <= mi_x + mi_width;
    } else {
        across = x > mi_x && x < mi_x + mi_width && y > mi_y && y < mi_y + mi_height;
        pos = y;
        start = mi_y;
        length = mi_height;
        zone = SCROLL_V_ZONE;
        highEnd = y > mi_y + mi_height - SCROLL_V_ZONE;
    }
    int rel = pos - start;
    // The right button pages by 5 every tick while it is held.
    if (right && across) {
        mi_state = WIDGET_CLICKED;
        if (rel < zone)
            mi_value = Stepped(mi_value, -SCROLL_PAGE_STEP, mi_minimum, mi_maximum);
        else if (highEnd)
            mi_value = Stepped(mi_value, SCROLL_PAGE_STEP, mi_minimum, mi_maximum);
    }
    // The left button steps once per press on an arrow and drags on the track.
    if (left && mi_clickLatch == 0) {
        mi_hoverStart = HOVER_UNSET;
        if (across) {
            mi_state = WIDGET_CLICKED;
            if (rel < zone) {
                mi_value = Stepped(mi_value, -1, mi_minimum, mi_maximum);
                mi_clickLatch = 1;
            } else if (highEnd) {
                mi_value = Stepped(mi_value, 1, mi_minimum, mi_maximum);
                mi_clickLatch = 1;
            } else {
                mi_value = TrackValue(rel, length);
            }
        }
    }
    return 0;
}
