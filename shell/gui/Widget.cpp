/*
 * Holds the common base of the widgets and the helpers through which they measure and draw.
 * Setting a caption or hint copies the text and stores its pixel width, which later drawing relies
 * on instead of measuring again. Fonts, canvas and clock are reached through the global game and
 * system objects, and the helpers check for null so that widgets can exist before these do.
 * DrawHint is the longest path: it waits for the hover delay, lists possible places, gathers what
 * they might cover and draws the box at the best one.
 */
#include "shell/gui/Widget.h"

#include "shell/Game.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/Panel.h"
#include "shell/gui/Skin.h"
#include "shell/platform/Clock.h"
#include "shell/platform/System.h"

#include <algorithm>
#include <cstring>
#include <vector>

uint8_t g_mouseConsumed = 0;

namespace {

// Copies a text into a fixed buffer, cut to fit, always terminated.
template <size_t N>
void CopyText(char (&buffer)[N], const char* text)
{
    if (!text)
        text = "";
    // Measuring at most N - 1 characters leaves room for the terminator.
    size_t length = strnlen(text, N - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

} // namespace

CWidget::CWidget()
{
    // A width measured while the fonts are not ready is UNMEASURED_WIDTH, and stays so until the
    // text is set or measured again.
    MeasureCaption();
    MeasureHint();
}

int32_t CWidget::OnMouse(int, int, uint8_t, uint8_t)
{
    return 0;
}

void CWidget::OnKey(int, int) {}

void CWidget::Reset(uint8_t, uint8_t) {}

void CWidget::SetRect(int x, int y, int width, int height)
{
    mi_x = x;
    mi_y = y;
    mi_width = width;
    mi_height = height;
    UpdateTextAnchor();
}

void CWidget::UpdateTextAnchor()
{
    // The middle of the rectangle, with y raised by 8 pixels: x 100 and width 80 give 140, y 50
    // and height 20 give 52.
    mi_textX = (mi_width + 2 * mi_x) / 2;
    mi_textY = (mi_height + 2 * mi_y) / 2 - 8;
}

void CWidget::SetCaption(const char* text)
{
    CopyText(ms_caption, text);
    MeasureCaption();
}

void CWidget::SetHint(const char* text)
{
    CopyText(ms_hint, text);
    MeasureHint();
}

void CWidget::Disable()
{
    mb_disabled = 1;
    // A disabled widget may ignore the mouse from here on, so a hover state left in place could
    // stay for good.
    mi_state = WIDGET_NORMAL;
}

void CWidget::MeasureCaption()
{
    // Code that writes into ms_caption directly, as the text box does, must call this afterwards
    // or the stored length and width go stale.
    mi_captionLength = static_cast<int32_t>(strnlen(ms_caption, CAPTION_SIZE));
    mi_captionWidth = MeasureWidgetText(CaptionFont(), ms_caption);
}

void CWidget::MeasureHint()
{
    mi_hintWidth = MeasureWidgetText(HintFont(), ms_hint);
}

namespace {

// A hint box's rectangle, corners inclusive (as it is filled).
struct CHintBox {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
};

// How far from its widget a hint may go to find a place that hides nothing,
// and the grid of places tried.
constexpr int HINT_SEARCH_REACH = 160;
constexpr int HINT_SEARCH_STEP_X = 8;
constexpr int HINT_SEARCH_STEP_Y = 6;

bool BoxesMeet(const CHintBox& a, const CHintBox& b)
{
    // Corners are inclusive, so boxes sharing one column or row meet: an x2 of 10 meets an x1 of
    // 10 but not one of 11.
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

bool WidgetHolds(const CWidget& outer, const CWidget& inner)
{
    return inner.mi_x >= outer.mi_x && inner.mi_y >= outer.mi_y &&
           inner.mi_x + inner.mi_width <= outer.mi_x + outer.mi_width &&
           inner.mi_y + inner.mi_height <= outer.mi_y + outer.mi_height;
}

// What a hint should leave in sight: the controls shown on the widget's
// panel and on the panel beside it (the shell frame's and the page's), its
// own window and the invisible hot spots aside; and what the frame has
// drawn so far, texts and small pictures, other than the widget's own.
void HintObstacles(const CWidget& self, std::vector<CHintBox>& controls, std::vector<CHintBox>& marks)
{
    std::vector<const CPanel*> panels;
    if (const CPanel* own = self.m_owner) {
        panels.push_back(own);
        // A page's widget also looks at the frame panel, and a frame's widget at the current root
        // panel; the comparisons with own keep a panel from being listed twice.
        if (own->m_framePanel && own->m_framePanel != own)
            panels.push_back(own->m_framePanel);
        if (own->mb_isFramePanel && g_pSystem && g_pSystem->m_rootPanel && g_pSystem->m_rootPanel != own)
            panels.push_back(g_pSystem->m_rootPanel);
    }
    for (const CPanel* panel : panels)
        for (const CWidget* w : panel->mv_widgets) {
            if (!w || w == &self || w->mb_visible != 1 || w->mi_width <= 0 || w->mi_height <= 0)
                continue;
            // A widget that encloses this one, such as its window, would count as covered at
            // nearly every nearby place and so spoil the choice.
            if (dynamic_cast<const CHotSpot*>(w) || WidgetHolds(*w, self))
                continue;
            controls.push_back({w->mi_x, w->mi_y, w->mi_x + w->mi_width, w->mi_y + w->mi_height});
        }
    if (!g_pSystem || !g_pSystem->MarkingFrame())
        return;
    const CHintBox own{self.mi_x, self.mi_y, self.mi_x + self.mi_width, self.mi_y + self.mi_height};
    for (const CFrameMark& m : g_pSystem->FrameMarks()) {
        const CHintBox box{m.mi_x1, m.mi_y1, m.mi_x2, m.mi_y2};
        // Only marks lying wholly inside the widget are its own; one that sticks out by a pixel
        // counts as an obstacle.
        const bool inOwn = box.x1 >= own.x1 && box.x2 <= own.x2 && box.y1 >= own.y1 && box.y2 <= own.y2;
        if (!inOwn)
            marks.push_back(box);
    }
}

bool MeetsAny(const CHintBox& box, const std::vector<CHintBox>& others)
{
    for (const CHintBox& o : others)
        if (BoxesMeet(box, o))
            return true;
    return false;
}

} // namespace

void CWidget::DrawHint()
{
    if (mb_visible != 1 || mb_disabled || mi_hoverStart == HOVER_UNSET)
        return;
    if (!HintDelayPassed(mi_hoverStart, WidgetClockNow()))
        return;
    // Hints of two characters or fewer are not shown.
    if (strnlen(ms_hint, HINT_SIZE) <= 2)
        return;
    // Six pixels of margin on each side of the text.
    const int boxWidth = mi_hintWidth + 12;
    // Held inside the surface: left from x 5, right to x 1004.
    auto heldX = [boxWidth](int x) {
        // The moved box ends 8 pixels short of the right edge, the same limit as the test, because
        // the 12 taken off boxWidth leaves 8 of the 20.
        if (x + boxWidth + 8 > CANVAS_WIDTH)
            return CANVAS_WIDTH - 20 - (boxWidth - 12);
        return x < 5 ? 5 : x;
    };
    const int bx = heldX(mi_x - 11);
    // The extra pixel here and below keeps the inclusive edges apart; without it the box would
    // meet the widget and add would reject it.
    const int above = mi_y - HINT_BOX_HEIGHT - 1;
    const int below = mi_y + mi_height + 1;
    const CHintBox self{mi_x, mi_y, mi_x + mi_width, mi_y + mi_height};
    // The places tried, nearest first: just above the widget (from its left
    // edge), just below, beside it right and left; then every place of a
    // grid about it, by its distance from the widget.
    struct CPlace {
        CHintBox m_box;
        int mi_distance;
    };
    std::vector<CPlace> places;
    auto add = [&places, &self, boxWidth](int x, int y) {
        if (x < 0 || y < 0 || x + boxWidth >= CANVAS_WIDTH || y + HINT_BOX_HEIGHT >= CANVAS_HEIGHT)
            return;
        const CHintBox box{x, y, x + boxWidth, y + HINT_BOX_HEIGHT};
        if (BoxesMeet(box, self))
            return;
        // The gap along an axis is 0 where the spans overlap. For a widget spanning x 100 to 180
        // and a box spanning 200 to 300, gapX is 20. The larger of the two gaps is the distance.
        const int gapX = std::max({0, box.x1 - self.x2, self.x1 - box.x2});
        const int gapY = std::max({0, box.y1 - self.y2, self.y1 - box.y2});
        places.push_back({box, std::max(gapX, gapY)});
    };
    add(bx, above);
    add(bx, below);
    const int besideY = mi_y + (mi_height - HINT_BOX_HEIGHT) / 2;
    add(mi_x + mi_width + 4, besideY);
    add(mi_x - boxWidth - 4, besideY);
    // Kept as an index because the grid's additions may reallocate the vector. Sorting starts
    // here, so the preferred places stay in front whatever their distance.
    const size_t first = places.size();
    for (int y = mi_y - HINT_SEARCH_REACH; y <= mi_y + mi_height + HINT_SEARCH_REACH; y += HINT_SEARCH_STEP_Y)
        for (int x = mi_x - boxWidth - HINT_SEARCH_REACH; x <= mi_x + mi_width + HINT_SEARCH_REACH;
             x += HINT_SEARCH_STEP_X)
            add(x, y);
    // Stability keeps equally distant places in scan order, top row first and then from the left,
    // so the same layout gives the same choice in every frame.
    std::stable_sort(places.begin() + static_cast<long>(first), places.end(),
                     [](const CPlace& a, const CPlace& b) { return a.mi_distance < b.mi_distance; });
    CHintBox chosen;
    // With no place that both fits the canvas and clears the widget, the box goes above, or below
    // when above would leave the top.
    if (places.empty()) {
        const int top = above < 0 ? below : above;
        chosen = {bx, top, bx + boxWidth, top + HINT_BOX_HEIGHT};
    } else {
        std::vector<CHintBox> controls;
        std::vector<CHintBox> marks;
        HintObstacles(*this, controls, marks);
        // Nothing covered if possible; else no control covered; else the
        // place covering the fewest controls.
        const CPlace* best = nullptr;
        // The list is in order of preference, so the first place that passes is the best one.
        for (const CPlace& p : places)
            if (!MeetsAny(p.m_box, controls) && !MeetsAny(p.m_box, marks)) {
                best = &p;
                break;
            }
        if (!best)
            for (const CPlace& p : places)
                if (!MeetsAny(p.m_box, controls)) {
                    best = &p;
                    break;
                }
        if (!best) {
            // One more than any possible count, so the first place is always taken; the strict
            // comparison then keeps the earlier place on a tie.
            size_t fewest = controls.size() + 1;
            for (const CPlace& p : places) {
                size_t met = 0;
                for (const CHintBox& c : controls)
                    met += BoxesMeet(p.m_box, c) ? 1 : 0;
                if (met < fewest) {
                    fewest = met;
                    best = &p;
                }
            }
        }
        chosen = best ? best->m_box : places.front().m_box;
    }
    FillWidgetRect(chosen.x1, chosen.y1, chosen.x2, chosen.y2, 0xFF000000u);
    // Filling one pixel further in leaves the black beneath as a border.
    FillWidgetRect(chosen.x1 + 1, chosen.y1 + 1, chosen.x2 - 1, chosen.y2 - 1, 0xFF5D61F7u);
    DrawWidgetText(chosen.x1 + 6, chosen.y1 + 3, ALIGN_LEFT, 0xFFFFFFFFu, HintFont(), ms_hint);
}

bool CWidget::Contains(int x, int y) const
{
    // Right and bottom edges count as inside: x 10 with width 20 accepts 10 to 30, which is 21
    // columns.
    return x >= mi_x && x <= mi_x + mi_width && y >= mi_y && y <= mi_y + mi_height;
}

CSkin* CWidget::Skin() const
{
    return m_owner ? m_owner->m_skin : nullptr;
}

int32_t MeasureWidgetText(CFont* font, const char* text)
{
    // The search stops at LONG_TEXT_LENGTH, and a text that reaches it is reported as unmeasured.
    if (!text || strnlen(text, LONG_TEXT_LENGTH) >= static_cast<size_t>(LONG_TEXT_LENGTH))
        return UNMEASURED_WIDTH;
    if (g_fontsFailed || !font || !font->IsValid())
        return UNMEASURED_WIDTH;
    int width = font->LineWidth(text);
    return width < 0 ? UNMEASURED_WIDTH : width;
}

int64_t WidgetClockNow()
{
    int64_t now = g_pSystem ? static_cast<int64_t>(g_pSystem->mi_currentTime) : 0;
    // The unset mark is never a reading; one count later is as good.
    return now == HOVER_UNSET ? HOVER_UNSET + 1 : now;
}

bool HintDelayPassed(int64_t start, int64_t now)
{
    // A clock that stands still or runs backwards counts as no time passed.
    if (now <= start)
        return false;
    // The loop reads the counter when there is one, else milliseconds.
    uint64_t frequency = LoopClock().CounterFrequency();
    // In milliseconds, a start of 5000 and a now of 5400 give 0.4 seconds. The start must come
    // from the same clock as now, or the division means nothing.
    double perSecond = frequency ? static_cast<double>(frequency) : 1000.0;
    return static_cast<double>(now - start) / perSecond > HINT_DELAY_SECONDS;
}

CFont* CaptionFont()
{
    // The pointer refers to a member of the game object, so it must not outlive it; null means
    // there is no game yet.
    return g_pGame ? &g_pGame->m_captionFont : nullptr;
}

CFont* LargeNavFont()
{
    return g_pGame ? &g_pGame->m_largeNavFont : nullptr;
}

CFont* HintFont()
{
    return g_pGame ? &g_pGame->m_hintFont : nullptr;
}

CFont* TitleFont()
{
    return g_pGame ? &g_pGame->m_titleFont : nullptr;
}

CFont* SystemFont()
{
    return g_pSystem ? &g_pSystem->m_systemFont : nullptr;
}

void DrawSkinImage(const CSkin* skin, int code, int x, int y)
{
    if (!skin)
        return;
    CWidgetDrawCall call;
    call.mi_kind = DRAW_IMAGE;
    call.mi_code = code;
    call.mi_x = x;
    call.mi_y = y;
    // Recorded before the picture is looked up, so the call is logged even when the image is not
    // loaded.
    RecordDrawCall(call);
    const CSprite* image = skin->Image(code);
    // Drawn straight into the canvas: the image is logged once, as itself.
    if (image && image->IsLoaded() && g_pSystem)
        image->Draw(g_pSystem->Canvas(), x, y);
}

void DrawWidgetText(int x, int y, int align, uint32_t colour, CFont* font, const char* text)
{
    if (g_pSystem && text)
        g_pSystem->DrawTextf(x, y, align, colour, font, "%s", text);
}

void DrawWidgetTextClipped(int x, int y, int align, uint32_t colour, CFont* font, const char* text,
                           const CClipRect& clip)
{
    if (g_pSystem && text)
        g_pSystem->DrawTextClipped(x, y, align, colour, font, clip, text);
}

void DrawWidgetTextFitted(int x, int y, int align, uint32_t colour, CFont* font, int width, const char* text)
{
    if (g_pSystem && text)
        g_pSystem->DrawTextFitted(x, y, align, colour, font, width, "%s", text);
}

std::string FitWidgetText(CFont* font, const char* text, int width)
{
    if (!text)
        return {};
    // Without a usable font nothing can be measured, so the text comes back uncut.
    if (g_fontsFailed || !font || !font->IsValid())
        return text;
    return font->FitLine(text, width);
}

std::string FitWidgetName(CFont* font, const char* name, const char* shortName, int width)
{
    if (!name)
        return {};
    if (g_fontsFailed || !font || !font->IsValid())
        return name;
    // For a width of 100, a name of 140 with a short form of 60 gives the short form; if that were
    // 110, the full name would be cut instead.
    if (font->LineWidth(name) <= width)
        return name;
    if (shortName && *shortName && font->LineWidth(shortName) <= width)
        return shortName;
    return font->FitLine(name, width);
}

void DrawWidgetNameFitted(int x, int y, int align, uint32_t colour, CFont* font, int width, const char* name,
                          const char* shortName)
{
    // The temporary string lives until the whole call ends, so its c_str stays valid while the
    // text is drawn.
    if (g_pSystem && name)
        g_pSystem->DrawTextf(x, y, align, colour, font, "%s", FitWidgetName(font, name, shortName, width).c_str());
}

void FillWidgetRect(int x1, int y1, int x2, int y2, uint32_t colour)
{
    if (g_pSystem)
        g_pSystem->FillRect(x1, y1, x2, y2, colour);
}

void BlendWidgetRect(int x1, int y1, int x2, int y2, uint32_t colour)
{
    if (g_pSystem)
        g_pSystem->FillRectBlended(x1, y1, x2, y2, colour);
}

void DrawSkinStrip(const CSkin* skin, int leftCode, int middleCode, int rightCode, int x, int y, int width, int cap)
{
    if (!skin)
        return;
    DrawSkinImage(skin, leftCode, x, y);
    // Middles advance by 5, the width of their picture, and the last may run under the right cap,
    // which is therefore drawn after them. With width 32 and cap 10 they start at offsets 10, 15
    // and 20; the last reaches 24 and the cap covers it from 22.
    for (int k = 0; k < width - 2 * cap; k += 5)
        DrawSkinImage(skin, middleCode, x + cap + k, y);
    DrawSkinImage(skin, rightCode, x + width - cap, y);
}
