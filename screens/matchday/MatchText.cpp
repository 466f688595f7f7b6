// Text on the match-day screens.
#include "screens/matchday/MatchText.h"

#include "shell/Game.h"
#include "shell/gui/Widget.h"

#include <cstdarg>
#include <cstdio>

CFont* SmallFont() { return g_pGame ? &g_pGame->m_smallFont : nullptr; }
CFont* SecondTextFont() { return g_pGame ? &g_pGame->m_secondTextFont : nullptr; }
CFont* HeavyFont() { return g_pGame ? &g_pGame->m_heavyFont : nullptr; }
CFont* ItalicFont() { return g_pGame ? &g_pGame->m_italicFont : nullptr; }
CFont* LargeFont() { return g_pGame ? &g_pGame->m_largeFont : nullptr; }
CFont* HeadlineFont() { return g_pGame ? &g_pGame->m_headlineFont : nullptr; }

void DrawMatchText(int x, int y, int align, uint32_t colour, CFont* font, const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    DrawWidgetText(x, y, align, colour, font, text);
}

void DrawMatchTextClipped(int x, int y, int align, uint32_t colour, CFont* font, int clipLeft, int clipRight,
                          const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // Centred text wider than its room starts at the room's left edge, so
    // that it is the end of the text that is cut.
    if (align == ALIGN_CENTRE && font) {
        const int width = MeasureWidgetText(font, text);
        if (width > clipRight - clipLeft) {
            x = clipLeft;
            align = ALIGN_LEFT;
        }
    }
    CClipRect clip;
    clip.x1 = clipLeft;
    clip.y1 = y - 8;
    clip.x2 = clipRight;
    clip.y2 = y + 40;
    DrawWidgetTextClipped(x, y, align, colour, font, text, clip);
}
