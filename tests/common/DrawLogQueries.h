#pragma once
// Questions the drawing tests put to a recorded draw log: the
// calls of one kind, the text drawn at a point, the fills from a corner.
#include "shell/platform/DrawLog.h"

#include <functional>
#include <string>
#include <vector>

namespace drawlog {

// The calls of one kind, in drawing order.
inline std::vector<CWidgetDrawCall> Calls(const std::vector<CWidgetDrawCall>& log, int kind)
{
    std::vector<CWidgetDrawCall> calls;
    for (const CWidgetDrawCall& c : log)
        if (c.mi_kind == kind)
            calls.push_back(c);
    return calls;
}

// The first text drawn at exactly (x, y), or null.
inline const CWidgetDrawCall* TextAt(const std::vector<CWidgetDrawCall>& log, int x, int y)
{
    for (const CWidgetDrawCall& c : log)
        if (c.mi_kind == DRAW_TEXT && c.mi_x == x && c.mi_y == y)
            return &c;
    return nullptr;
}

// That text's string, or "<none>".
inline std::string TextStringAt(const std::vector<CWidgetDrawCall>& log, int x, int y)
{
    const CWidgetDrawCall* c = TextAt(log, x, y);
    return c ? c->ms_text : std::string("<none>");
}

// The fills (not blends) from the corner (x, y), in drawing order.
inline std::vector<CWidgetDrawCall> FillsAt(const std::vector<CWidgetDrawCall>& log, int x, int y)
{
    std::vector<CWidgetDrawCall> fills;
    for (const CWidgetDrawCall& c : log)
        if (c.mi_kind == DRAW_FILL && c.mi_x == x && c.mi_y == y)
            fills.push_back(c);
    return fills;
}

// The draw calls a piece of drawing makes.
inline std::vector<CWidgetDrawCall> Record(const std::function<void()>& draw)
{
    std::vector<CWidgetDrawCall> log;
    std::vector<CWidgetDrawCall>* saved = g_widgetDrawLog;
    g_widgetDrawLog = &log;
    draw();
    g_widgetDrawLog = saved;
    return log;
}

// The first call of a kind whose corner is (x, y), or null.
inline const CWidgetDrawCall* CallAt(const std::vector<CWidgetDrawCall>& log, int kind, int x, int y)
{
    for (const CWidgetDrawCall& c : log)
        if (c.mi_kind == kind && c.mi_x == x && c.mi_y == y)
            return &c;
    return nullptr;
}

// The number of the first picture drawn at (x, y), -1 when none.
inline int PictureAt(const std::vector<CWidgetDrawCall>& log, int x, int y)
{
    const CWidgetDrawCall* c = CallAt(log, DRAW_SPRITE, x, y);
    return c ? c->mi_code : -1;
}

// The text drawn in a box whose corner is (x, y), "<none>" when none.
inline std::string BoxTextAt(const std::vector<CWidgetDrawCall>& log, int x, int y)
{
    const CWidgetDrawCall* c = CallAt(log, DRAW_TEXT_RECT, x, y);
    return c ? c->ms_text : std::string("<none>");
}

// Whether the rectangle (x1, y1)-(x2, y2) was darkened.
inline bool Dimmed(const std::vector<CWidgetDrawCall>& log, int x1, int y1, int x2, int y2)
{
    for (const CWidgetDrawCall& c : log)
        if (c.mi_kind == DRAW_DIM && c.mi_x == x1 && c.mi_y == y1 && c.mi_x2 == x2 && c.mi_y2 == y2)
            return true;
    return false;
}

} // namespace drawlog
