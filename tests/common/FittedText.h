#pragma once
// Questions about texts fitted to their place: whether a drawn text is a
// name as a too-narrow place shows it, and where a recorded text's line
// stands on the surface.
#include "shell/platform/DrawLog.h"
#include "shell/platform/Font.h"
#include "shell/platform/System.h"

#include <string>

namespace fitted_text {

// True when `shown` is `full` itself, or a beginning of it (no blank before
// the dots) followed by "...": how a place too narrow for a name shows it.
inline bool FittedFrom(const std::string& shown, const std::string& full)
{
    if (shown == full)
        return true;
    if (shown.size() < 3 || shown.compare(shown.size() - 3, 3, "...") != 0)
        return false;
    const std::string head = shown.substr(0, shown.size() - 3);
    return head.size() < full.size() && full.compare(0, head.size(), head) == 0 &&
           (head.empty() || head.back() != ' ');
}

// True when `shown` is a side's name as a place shows it: the full name, its
// short name (when it has one), or the full name cut.
inline bool NamedFrom(const std::string& shown, const std::string& full, const std::string& shortName)
{
    return (!shortName.empty() && shown == shortName) || FittedFrom(shown, full);
}

// The columns [left, right) a recorded one-line text's line takes, placed as
// the drawing functions place it; its font measures it.
struct CExtent {
    int left = 0;
    int right = 0;
};
inline CExtent Extent(const CWidgetDrawCall& call)
{
    const int width = call.m_font ? call.m_font->LineWidth(call.ms_text) : 0;
    CExtent e;
    e.left = call.mi_x;
    if (call.mi_align == ALIGN_RIGHT)
        e.left = call.mi_x - width;
    else if (call.mi_align == ALIGN_CENTRE)
        e.left = call.mi_x - 500 + (1000 - width) / 2;
    e.right = e.left + width;
    return e;
}

} // namespace fitted_text
