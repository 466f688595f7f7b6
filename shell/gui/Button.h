#pragma once
// The skinned push button. Styles: 0 general button, 1 navigation button in
// the large navigation font, 2 navigation button in the caption font.
#include "shell/gui/Widget.h"

enum ButtonStyle : int32_t {
    BUTTON_GENERAL = 0,
    BUTTON_NAV_LARGE = 1,
    BUTTON_NAV = 2,
};

class CButton : public CWidget {
public:
    CButton() = default;

    void Draw() override;
    // A press on the button followed by a release on it is a click
    // (WIDGET_CLICKED); the right button is ignored. Always 0.
    int32_t OnMouse(int x, int y, uint8_t left, uint8_t right) override;
    // The pointer left: the press is dropped, so no click follows.
    void Reset(uint8_t left, uint8_t right) override;
};

// A new general button at (x, y) of the given size, with its caption and,
// when one is given, its hint. The caller owns it.
CButton* NewButton(int x, int y, int width, int height, const char* caption, const char* hint = nullptr);

// The button's mouse steps, shared with the tick box and the hot spot's
// Reset: true when the call completed a click.
bool ButtonMouse(CWidget& widget, int x, int y, uint8_t left);
// Drops the hover and press state.
void ButtonReset(CWidget& widget);
