#include "shell/gui/Widget.h"

#include "shell/Game.h"
#include "shell/gui/Panel.h"
#include "shell/gui/Skin.h"
#include "shell/platform/Clock.h"
#include "shell/platform/System.h"

#include <cstring>

uint8_t g_mouseConsumed = 0;

namespace {

// Copies a text into a fixed buffer, cut to fit, always terminated.
template <size_t N>
void CopyText(char (&buffer)[N], const char* text)
{
    if (!text)
        text = "";
    size_t length = strnlen(text, N - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

} // namespace

CWidget::CWidget()
{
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
    mi_state = WIDGET_NORMAL;
}

void CWidget::MeasureCaption()
{
    mi_captionLength = static_cast<int32_t>(strnlen(ms_caption, CAPTION_SIZE));
    mi_captionWidth = MeasureWidgetText(CaptionFont(), ms_caption);
}

void CWidget::MeasureHint()
{
    mi_hintWidth = MeasureWidgetText(HintFont(), ms_hint);
}

void CWidget::DrawHint()
{
    if (mb_visible != 1 || mb_disabled || mi_hoverStart == HOVER_UNSET)
        return;
    if (!HintDelayPassed(mi_hoverStart, WidgetClockNow()))
        return;
    if (strnlen(ms_hint, HINT_SIZE) <= 2)
        return;
    int bx = mi_x - 11;
    if (bx + mi_hintWidth + 20 > CANVAS_WIDTH)
        bx = CANVAS_WIDTH - 20 - mi_hintWidth;
    else if (bx < 5)
        bx = 5;
    // The box stands just above the widget, so that it never hides what it
    // describes; below it when there is no room above.
    int top = mi_y - HINT_BOX_HEIGHT - 1;
    if (top < 0)
        top = mi_y + mi_height + 1;
    FillWidgetRect(bx, top, bx + mi_hintWidth + 12, top + HINT_BOX_HEIGHT, 0xFF000000u);
    FillWidgetRect(bx + 1, top + 1, bx + mi_hintWidth + 11, top + HINT_BOX_HEIGHT - 1, 0xFF5D61F7u);
    DrawWidgetText(bx + 6, top + 3, ALIGN_LEFT, 0xFFFFFFFFu, HintFont(), ms_hint);
}

bool CWidget::Contains(int x, int y) const
{
    return x >= mi_x && x <= mi_x + mi_width && y >= mi_y && y <= mi_y + mi_height;
}

CSkin* CWidget::Skin() const
{
    return m_owner ? m_owner->m_skin : nullptr;
}

int32_t MeasureWidgetText(CFont* font, const char* text)
{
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
    if (now <= start)
        return false;
    // The loop reads the counter when there is one, else milliseconds.
    uint64_t frequency = LoopClock().CounterFrequency();
    double perSecond = frequency ? static_cast<double>(frequency) : 1000.0;
    return static_cast<double>(now - start) / perSecond > HINT_DELAY_SECONDS;
}

CFont* CaptionFont()
{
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
    if (font->LineWidth(name) <= width)
        return name;
    if (shortName && *shortName && font->LineWidth(shortName) <= width)
        return shortName;
    return font->FitLine(name, width);
}

void DrawWidgetNameFitted(int x, int y, int align, uint32_t colour, CFont* font, int width, const char* name,
                          const char* shortName)
{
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
    for (int k = 0; k < width - 2 * cap; k += 5)
        DrawSkinImage(skin, middleCode, x + cap + k, y);
    DrawSkinImage(skin, rightCode, x + width - cap, y);
}
