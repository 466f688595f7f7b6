#pragma once
// The draw log: while a test installs one, every drawing call of the system
// object (texts, rectangles, lines, pictures) and every skin image of the
// widget toolkit adds one record of what was asked for, so screens and
// widgets can be checked call by call. The game never installs one.
#include "shell/platform/Canvas.h"

#include <cstdint>
#include <string>
#include <vector>

class CFont;

enum WidgetDrawKind : int32_t {
    DRAW_IMAGE = 1,     // a skin image: code, x, y
    DRAW_TEXT = 2,      // x, y, align, colour, font, text
    DRAW_FILL = 3,      // x, y, x2, y2, colour
    DRAW_BLEND = 4,     // blended fill: x, y, x2, y2, colour
    DRAW_DIM = 5,       // DimRect: x, y, x2, y2
    DRAW_LINE = 6,      // one-pixel line: x, y, x2, y2, colour
    DRAW_SPRITE = 7,    // a picture: code, x, y, x2, y2, file in text
    DRAW_TEXT_RECT = 8, // text in a rectangle: x, y, x2, y2, align, colour, font, text
};

// DRAW_SPRITE's code when the picture is not one of the loaded-picture list.
constexpr int32_t DRAW_CODE_NONE = -1;

// One call as it was asked for (coordinates before any clamping).
struct CWidgetDrawCall {
    int32_t mi_kind = 0;
    int32_t mi_code = 0; // skin image code; for a picture its place in the loaded-picture list
    int32_t mi_x = 0;
    int32_t mi_y = 0;
    int32_t mi_x2 = 0; // a picture: the far corner when drawn scaled, else x
    int32_t mi_y2 = 0;
    int32_t mi_align = 0;
    uint32_t mi_colour = 0;
    CFont* m_font = nullptr;
    std::string ms_text;
    // DRAW_TEXT only: the text is cut to this rectangle when clipped is 1.
    uint8_t mb_clipped = 0;
    CClipRect m_clip;
};

// Installed by tests; null in the game.
extern std::vector<CWidgetDrawCall>* g_widgetDrawLog;
// Adds a call to the draw log when one is installed.
void RecordDrawCall(const CWidgetDrawCall& call);
void RecordDrawRect(int32_t kind, int x1, int y1, int x2, int y2, uint32_t colour);
