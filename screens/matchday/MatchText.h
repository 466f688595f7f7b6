#pragma once
// Text on the match-day screens: the shell's fonts by the names the screens
// use, and one formatted line drawn through the toolkit's text call (so a
// test's draw log sees it).
#include "engine/Match.h"     // MatchPlayerName
#include "shell/gui/Widget.h" // TitleFont, HintFont
#include "shell/platform/Font.h"

#include <cstdint>
#include <string>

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
// The same, made to fit `width` pixels: a name longer than the room the
// layout leaves is cut with "..." (DrawWidgetTextFitted); the room is
// [x, x + width) left-aligned, [x - width, x) right-aligned and width centred
// on x.
void DrawMatchTextFitted(int x, int y, int align, uint32_t colour, CFont* font, int width, const char* format, ...)
    __attribute__((format(printf, 7, 8)));

// "<home><between><away>" made to fit `width` pixels in the font: when the
// whole is too wide each name gets half of the room the words between leave
// (a name shorter than its half leaves the rest to the other) and is cut with
// "..." to it, so that both sides stay named.
std::string FitVersusText(CFont* font, const char* home, const char* between, const char* away, int width);

// A screen's title line "<home><between><away>": centred at `centre` when
// it fits there between `left` and `right` (the columns the texts beside it
// leave), else moved only as far as it must to stay within them, and cut
// (FitVersusText) only when wider than the whole room. x is where to draw
// it centred.
struct CPlacedTitle {
    std::string ms_text;
    int mi_x = 0;
    CFont* m_font = nullptr; // PlaceVersusHeadline: the font to draw it in
    int mi_dy = 0;           // PlaceVersusHeadline: how far below the headline's y
};
CPlacedTitle PlaceVersusTitle(CFont* font, const char* home, const char* between, const char* away, int centre,
                              int left, int right);
// The same for a page's headline: in the headline font when the whole line
// fits between `left` and `right`, else in the first smaller font (large,
// then title) that holds it whole, so that long names are not cut while
// the header has room for them; cut only when even the title font cannot
// hold it. m_font and mi_dy say how to draw it.
CPlacedTitle PlaceVersusHeadline(const char* home, const char* between, const char* away, int centre, int left,
                                 int right);
