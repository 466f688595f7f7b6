#pragma once
// Text on the match-day screens: the shell's fonts by the names the screens
// use, and one formatted line drawn through the toolkit's text call (so a
// test's draw log sees it).
#include "engine/Match.h"     // MatchPlayerName
#include "screens/shared/NameFit.h"
#include "shell/gui/Widget.h" // TitleFont, HintFont
#include "shell/platform/Font.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Null without a game object (tests that draw nothing).
CFont* SmallFont();      // 14, bold
CFont* SecondTextFont(); // 15, bold
CFont* HeavyFont();      // 15, heavy
CFont* ItalicFont();     // 15, bold italic
CFont* LargeFont();      // 28, bold
CFont* HeadlineFont();   // 34, bold
CFont* SmallItalicFont(); // 12, bold italic: the italic font's smaller step
CFont* TinyFont();        // 12, bold: the small font's smaller step

// One line of printf-formatted text; longer than 511 bytes is cut.
void DrawMatchText(int x, int y, int align, uint32_t colour, CFont* font, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
// The same, made to fit `width` pixels: a name longer than the room the
// layout leaves is cut with "..." (DrawWidgetTextFitted); the room is
// [x, x + width) left-aligned, [x - width, x) right-aligned and width centred
// on x.
void DrawMatchTextFitted(int x, int y, int align, uint32_t colour, CFont* font, int width, const char* format, ...)
    __attribute__((format(printf, 7, 8)));

// A text naming players or sides, drawn as the pages' one rule fits it to
// `width` pixels (screens/shared/NameFit.h): whole in the first of `fonts`
// that holds it, else with its names shortened in the last. A smaller font
// keeps the middle of the first font's line at y. The room is placed as
// DrawMatchTextFitted places it. The text as drawn.
std::string DrawNames(int x, int y, int align, uint32_t colour, std::initializer_list<CFont*> fonts, int width,
                      const std::string& text, std::vector<screenkit::CNameForms> names,
                      screenkit::EGiveWay order = screenkit::EGiveWay::WIDEST_FIRST);
// One player as the watched match names him, alone in his place.
std::string DrawPlayerName(int x, int y, int align, uint32_t colour, std::initializer_list<CFont*> fonts, int width,
                           int playerIndex);

// Whether the match screen names the watched match's sides by their short
// names: every place of the screen that names a side in full (the innings
// card's title, the situation panel's header) takes the short names of both
// as soon as one of them cannot hold a side's whole name there.
bool MatchScreenShortSides(const CMatch& m);
// The widths those places give a side's name.
constexpr int INNINGS_CARD_TITLE_WIDTH = 322;
int SituationHeaderNameWidth();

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
