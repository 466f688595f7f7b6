#pragma once
// An invisible click area over something the screen draws (a table row, a
// name, a picture): WIDGET_CLICKED after a left click, WIDGET_RIGHT_CLICKED
// after a right click. Hovering and pressing darken it slightly.
#include "shell/gui/Widget.h"

class CHotSpot : public CWidget {
public:
    CHotSpot() = default;

    void Draw() override;
    // Always 0.
    int32_t OnMouse(int x, int y, uint8_t left, uint8_t right) override;
    // As the button's.
    void Reset(uint8_t left, uint8_t right) override;
};
