#pragma once
// The tick box: its picture only (screens draw the label beside it); a click
// flips the checked flag and leaves WIDGET_CLICKED for the screen.
#include "shell/gui/Widget.h"
#include "shell/platform/Sprite.h"

class CTickBox : public CWidget {
public:
    CTickBox() = default;
    ~CTickBox() override { m_spare.Release(); }

    void Draw() override;
    int32_t OnMouse(int x, int y, uint8_t left, uint8_t right) override;

    CSprite m_spare; // never loaded or drawn; released with the box
    uint8_t mb_checked = 0;
};
