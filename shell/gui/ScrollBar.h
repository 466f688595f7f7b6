#pragma once
// The scroll bar, horizontal or vertical, also embedded in every list box.
// Screens read mi_value directly and change it through SetValue.
//
// Arrow zones: 20 pixels at each end of a horizontal bar, 17 of a vertical
// one (the arrow pictures are 16); a left click on an arrow steps by 1 once
// per press, a held right button steps by 5 every tick, and a held left
// button on the track drags the value with the pointer.
#include "shell/gui/Widget.h"

// Sizes of the bar's pictures: arrows ARROW x ARROW, the track and thumb
// built from one-pixel pieces between them.
constexpr int SCROLL_ARROW = 16;
constexpr int SCROLL_ENDS = 34;        // both arrows and a pixel beside each
constexpr int SCROLL_H_ZONE = 20;      // horizontal arrow zone
constexpr int SCROLL_V_ZONE = 17;      // vertical arrow zone
constexpr int SCROLL_PAGE_STEP = 5;    // the right button's step

class CScrollBar : public CWidget {
public:
    CScrollBar() = default;

    void Draw() override;
    // Always 0.
    int32_t OnMouse(int x, int y, uint8_t left, uint8_t right) override;

    // Stored only when above the minimum; the value is not clamped to it.
    void SetMax(int32_t maximum);
    // Stored only when minimum <= value <= maximum.
    void SetValue(int32_t value);

    // The value under a track position rel pixels from the bar's own edge
    // along a bar `length` pixels long, limited to the maximum and then the
    // minimum.
    int32_t TrackValue(int rel, int length) const;

    int32_t mi_minimum = 0;
    int32_t mi_maximum = 100;
    int32_t mi_value = 50;
    uint8_t mb_horizontal = 1; // 0: vertical
};
