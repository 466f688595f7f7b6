#pragma once
// Questions the drawing tests put to a recorded draw log: the
// calls of one kind, the text drawn at a point, the fills from a corner.
#include "shell/platform/DrawLog.h"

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

} // namespace drawlog
