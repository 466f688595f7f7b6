#pragma once
// Where the hints of a drawn page stand: each control of the shell frame and
// of the page that has a hint is made to have rested under the pointer, the
// frame is drawn, and the hint's box is checked against the other controls
// (buttons, drop-downs, tick boxes, text boxes, windows: not the invisible
// hot spots) and against the page's texts.
#include "shell/Game.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/Panel.h"
#include "shell/gui/Widget.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/System.h"

#include "tests/common/TextOverlap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace hintcheck {

constexpr uint32_t HINT_FILL = 0xFF5D61F7u;

struct CHintPlace {
    const CWidget* widget = nullptr;
    bool shown = false;
    textoverlap::CInkBox box;                // the whole box, black edge included
    std::vector<std::string> coveredControls; // the captions (or places) of controls under it
    std::vector<std::string> coveredTexts;    // the page's texts under it
};

inline bool Shows(const CWidget* w)
{
    return w && w->mb_visible == 1 && w->mi_width > 0 && w->mi_height > 0;
}

inline bool IsControl(const CWidget* w) { return Shows(w) && !dynamic_cast<const CHotSpot*>(w); }

inline bool Inside(const CWidget& inner, const CWidget& outer)
{
    return inner.mi_x >= outer.mi_x && inner.mi_y >= outer.mi_y &&
           inner.mi_x + inner.mi_width <= outer.mi_x + outer.mi_width &&
           inner.mi_y + inner.mi_height <= outer.mi_y + outer.mi_height;
}

inline std::string Name(const CWidget& w)
{
    std::string caption(w.ms_caption, strnlen(w.ms_caption, CAPTION_SIZE));
    return caption + " (" + std::to_string(w.mi_x) + ", " + std::to_string(w.mi_y) + ")";
}

// The controls of both panels that show a hint.
inline std::vector<CWidget*> HintedWidgets(CGame& game)
{
    std::vector<CWidget*> widgets;
    for (CPanel* panel : {&game.m_shellFramePanel, g_pSystem ? g_pSystem->m_rootPanel : nullptr}) {
        if (!panel)
            continue;
        for (CWidget* w : panel->mv_widgets)
            if (Shows(w) && !w->mb_disabled && !w->mb_noHint && strnlen(w->ms_hint, HINT_SIZE) > 2)
                widgets.push_back(w);
    }
    return widgets;
}

// The hint of one control, drawn in a whole frame, and what it covers.
inline CHintPlace PlaceOf(CGame& game, CWidget& widget)
{
    std::vector<CPanel*> panels = {&game.m_shellFramePanel};
    if (g_pSystem && g_pSystem->m_rootPanel && g_pSystem->m_rootPanel != &game.m_shellFramePanel)
        panels.push_back(g_pSystem->m_rootPanel);
    for (CPanel* panel : panels)
        for (CWidget* w : panel->mv_widgets)
            w->mi_hoverStart = HOVER_UNSET;
    widget.mi_hoverStart = WidgetClockNow() - 1'000'000'000'000LL;
    std::vector<CWidgetDrawCall> log;
    std::vector<CWidgetDrawCall>* saved = g_widgetDrawLog;
    g_widgetDrawLog = &log;
    game.Render();
    g_widgetDrawLog = saved;
    widget.mi_hoverStart = HOVER_UNSET;

    CHintPlace place;
    place.widget = &widget;
    size_t hintCall = log.size();
    for (size_t k = 1; k < log.size(); ++k)
        if (log[k].mi_kind == DRAW_FILL && log[k].mi_colour == HINT_FILL && log[k - 1].mi_kind == DRAW_FILL) {
            place.shown = true;
            place.box.x1 = log[k - 1].mi_x;
            place.box.y1 = log[k - 1].mi_y;
            place.box.x2 = log[k - 1].mi_x2;
            place.box.y2 = log[k - 1].mi_y2;
            hintCall = k + 1; // the hint's text follows its box
        }
    if (!place.shown)
        return place;
    for (CPanel* panel : panels)
        for (CWidget* w : panel->mv_widgets) {
            if (w == &widget || !IsControl(w) || Inside(widget, *w))
                continue;
            const bool meets = place.box.x1 <= w->mi_x + w->mi_width && w->mi_x <= place.box.x2 &&
                               place.box.y1 <= w->mi_y + w->mi_height && w->mi_y <= place.box.y2;
            if (meets)
                place.coveredControls.push_back(Name(*w));
        }
    std::vector<CWidgetDrawCall> before(log.begin(), log.begin() + static_cast<long>(std::min(hintCall, log.size())));
    for (const textoverlap::CInkBox& ink : textoverlap::InkBoxes(before))
        if (ink.call + 1 != hintCall && textoverlap::Meet(ink, place.box))
            place.coveredTexts.push_back(ink.text);
    return place;
}

// Every hint of the drawn page checked: shown, over no other control and
// none of the page's texts (each failure names the hinted control). The
// number shown.
inline int ExpectEveryHintClear(CGame& game)
{
    int shown = 0;
    for (CWidget* w : HintedWidgets(game)) {
        const CHintPlace place = PlaceOf(game, *w);
        SCOPED_TRACE(Name(*w) + " \"" + w->ms_hint + "\"");
        EXPECT_TRUE(place.shown);
        shown += place.shown ? 1 : 0;
        EXPECT_EQ(place.coveredControls, std::vector<std::string>{});
        EXPECT_EQ(place.coveredTexts, std::vector<std::string>{});
    }
    return shown;
}

} // namespace hintcheck
