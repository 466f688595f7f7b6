#pragma once
// A caption bar: style 0 minor header, style 1 major header. It takes no
// input (the base OnMouse returns 0), so its state never changes.
#include "shell/gui/Widget.h"

enum TitleBarStyle : int32_t {
    TITLE_MINOR = 0,
    TITLE_MAJOR = 1,
};

class CTitleBar : public CWidget {
public:
    CTitleBar() = default;

    void Draw() override;
};
