/*
 * Appends drawing calls to a vector that whoever installs it owns, and does nothing while the
 * pointer is null, so callers can report without checking first.
 */
#include "shell/platform/DrawLog.h"

std::vector<CWidgetDrawCall>* g_widgetDrawLog = nullptr;

void RecordDrawCall(const CWidgetDrawCall& call)
{
    if (g_widgetDrawLog)
        g_widgetDrawLog->push_back(call);
}

void RecordDrawRect(int32_t kind, int x1, int y1, int x2, int y2, uint32_t colour)
{
    if (!g_widgetDrawLog)
        return;
    CWidgetDrawCall call;
    call.mi_kind = kind;
    call.mi_x = x1;
    call.mi_y = y1;
    call.mi_x2 = x2;
    call.mi_y2 = y2;
    call.mi_colour = colour;
    g_widgetDrawLog->push_back(call);
}
