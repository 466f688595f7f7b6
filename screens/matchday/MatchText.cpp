// Text on the match-day screens.
#include "screens/matchday/MatchText.h"

#include "engine/Match.h"
#include "screens/matchday/MatchScreen.h"
#include "shell/Game.h"
#include "shell/gui/Widget.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

// Draws formatted text, player names and "home against away" lines for the match screens,
// shortening what is too wide. The font getters give null while there is no game object, so the
// measuring code here tests the font first and, without a usable one, skips its own width and
// centring sums. The headline routine picks a font, the title routine places the line, and both
// rely on the versus fitting to share the width between the two sides.
CFont* SmallFont() { return g_pGame ? &g_pGame->m_smallFont : nullptr; }
CFont* SecondTextFont() { return g_pGame ? &g_pGame->m_secondTextFont : nullptr; }
CFont* HeavyFont() { return g_pGame ? &g_pGame->m_heavyFont : nullptr; }
CFont* ItalicFont() { return g_pGame ? &g_pGame->m_italicFont : nullptr; }
CFont* LargeFont() { return g_pGame ? &g_pGame->m_largeFont : nullptr; }
CFont* HeadlineFont() { return g_pGame ? &g_pGame->m_headlineFont : nullptr; }
CFont* SmallItalicFont() { return g_pGame ? &g_pGame->m_smallItalicFont : nullptr; }
CFont* TinyFont() { return g_pGame ? &g_pGame->m_tinyFont : nullptr; }

// The text is built printf-style in a fixed buffer, so anything past 511 characters is cut off. A
// name containing a percent sign must come in as an argument, not as the format.
void DrawMatchText(int x, int y, int align, uint32_t colour, CFont* font, const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    DrawWidgetText(x, y, align, colour, font, text);
}

void DrawMatchTextFitted(int x, int y, int align, uint32_t colour, CFont* font, int width, const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    DrawWidgetTextFitted(x, y, align, colour, font, width, text);
}

// Returns the text as drawn, which may be a shortened form of what was passed in.
std::string DrawNames(int x, int y, int align, uint32_t colour, std::initializer_list<CFont*> fonts, int width,
                      const std::string& text, std::vector<screenkit::CNameForms> names, screenkit::EGiveWay order)
{
    const screenkit::CFittedText fitted = screenkit::FitNames(fonts, text, std::move(names), width, order);
    CFont* first = fonts.size() ? *fonts.begin() : nullptr;
    int dy = 0;
    // A smaller font is moved down to stay centred on the first font's line: heights 20 and 14
    // give 3.
    if (!g_fontsFailed && first && first->IsValid() && fitted.m_font && fitted.m_font->IsValid())
        dy = (first->LineHeight() - fitted.m_font->LineHeight()) / 2;
    DrawWidgetText(x, y + dy, align, colour, fitted.m_font, fitted.ms_text.c_str());
    return fitted.ms_text;
}

std::string DrawPlayerName(int x, int y, int align, uint32_t colour, std::initializer_list<CFont*> fonts, int width,
                           int playerIndex)
{
    const screenkit::CNameForms names = screenkit::MatchPlayerNames(WatchedMatch(), playerIndex);
    return DrawNames(x, y, align, colour, fonts, width, names.Whole(), {names});
}

// One answer covers both the innings card title and the situation header: if either lacks room for
// the whole names, the result is true.
bool MatchScreenShortSides(const CMatch& m)
{
    const std::string home = m.GetSideName(m.mi_homeId);
    const std::string away = m.GetSideName(m.mi_awayId);
    // The header names clubs only.
    const char* homeClub = m.mi_homeId >= FIRST_TEAM_ID ? home.c_str() : nullptr;
    const char* awayClub = m.mi_awayId >= FIRST_TEAM_ID ? away.c_str() : nullptr;
    return !screenkit::SidesFitWhole(HeadlineFont(), {home.c_str(), away.c_str()}, INNINGS_CARD_TITLE_WIDTH) ||
           !screenkit::SidesFitWhole(LargeFont(), {homeClub, awayClub}, SituationHeaderNameWidth());
}

std::string FitVersusText(CFont* font, const char* home, const char* between, const char* away, int width)
{
    const std::string whole = std::string(home) + between + away;
    if (g_fontsFailed || !font || !font->IsValid() || font->LineWidth(whole) <= width)
        return whole;
    // The joining text is never shortened; if it alone exceeds the width, the names get no room.
    const int room = std::max(0, width - font->LineWidth(between));
    const int homeWidth = font->LineWidth(home);
    const int awayWidth = font->LineWidth(away);
    // A name shorter than its half gives the rest to the other. With 280 to share and a home name
    // of 100, away gets 180 instead of 140.
    int homeRoom = room / 2;
    int awayRoom = room - homeRoom;
    if (homeWidth < homeRoom)
        awayRoom = room - homeWidth;
    else if (awayWidth < awayRoom)
        homeRoom = room - awayWidth;
    // Each fitted name is copied before the next fitting (the font keeps
    // only so many).
    std::string text = font->FitLine(home, homeRoom);
    text += between;
    text += font->FitLine(away, awayRoom);
    return text;
}

CPlacedTitle PlaceVersusTitle(CFont* font, const char* home, const char* between, const char* away, int centre,
                              int left, int right)
{
    CPlacedTitle title;
    title.ms_text = FitVersusText(font, home, between, away, std::max(0, right - left));
    title.mi_x = centre;
    if (g_fontsFailed || !font || !font->IsValid())
        return title;
    const int width = font->LineWidth(title.ms_text);
    // The line's columns when drawn centred at x: x - width / 2 (as the
    // drawing rounds) to that plus width.
    auto start = [width](int x) { return x - 500 + (1000 - width) / 2; };
    // With width 120, centre 100 and left 50, the line would start at 40, so x becomes 110.
    if (start(title.mi_x) < left)
        title.mi_x += left - start(title.mi_x);
    // Tested last, so the right edge wins if the line is still wider than the span.
    if (start(title.mi_x) + width > right)
        title.mi_x -= start(title.mi_x) + width - right;
    return title;
}

CPlacedTitle PlaceVersusHeadline(const char* home, const char* between, const char* away, int centre, int left,
                                 int right)
{
    CFont* const fonts[] = {HeadlineFont(), LargeFont(), TitleFont()};
    CFont* font = fonts[0];
    if (!g_fontsFailed) {
        const std::string whole = std::string(home) + between + away;
        // Stops at the first font that holds the whole line; if none does, the last valid one
        // stays and the names are shortened in it.
        for (CFont* f : fonts) {
            if (!f || !f->IsValid())
                continue;
            font = f;
            if (f->LineWidth(whole) <= right - left)
                break;
        }
    }
    CPlacedTitle title = PlaceVersusTitle(font, home, between, away, centre, left, right);
    title.m_font = font;
    // A smaller font keeps the line's middle where the headline's would be.
    if (font && font->IsValid() && fonts[0] && fonts[0]->IsValid())
        title.mi_dy = (fonts[0]->LineHeight() - font->LineHeight()) / 2;
    return title;
}

