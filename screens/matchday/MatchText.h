#pragma once
// Text on the match-day screens: the shell's fonts by the names the screens
// use, and one formatted line drawn through the toolkit's text call (so a
// test's draw log sees it).
#include "shell/gui/Widget.h" // TitleFont, HintFont
#include "shell/platform/Font.h"

#include <cstdint>

// Null without a game object (tests that draw nothing).
CFont* SmallFont();      // 14, bold
CFont* SecondTextFont(); // 15, bold
CFont* HeavyFont();      // 15, heavy
CFont* ItalicFont();     // 15, bold italic
CFont* LargeFont();      // 28, bold
CFont* HeadlineFont();   // 34, bold

// One line of printf-formatted text; longer than 511 bytes is cut.
void DrawMatchText(int x, int y, int align, uint32_t colour, CFont* font, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
// The same, cut to the columns [clipLeft, clipRight): a name longer than
// the room the layout leaves stops short of what stands beside it (centred
// text too wide for the room starts at its left edge instead).
void DrawMatchTextClipped(int x, int y, int align, uint32_t colour, CFont* font, int clipLeft, int clipRight,
                          const char* format, ...) __attribute__((format(printf, 8, 9)));
