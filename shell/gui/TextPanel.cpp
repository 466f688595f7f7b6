/*
 * Splits a string at spaces into words with fixed screen positions, and serves drawing and the
 * mouse from that stored layout. SetText rebuilds both lists; a word holds the index of its link
 * and the link holds the index of its word, so the two lists must change together. OnMouse and
 * Reset write only the link states, which Draw turns into colours and an underline. Positions are
 * absolute, so the panel's rectangle must be set before SetText, and moving the panel later calls
 * for another SetText.
 */
#include "shell/gui/TextPanel.h"

#include "shell/gui/ListRow.h"
#include "shell/platform/Font.h"
#include "shell/platform/System.h"

namespace {

// The system font's height, for the layout while the fonts are missing.
constexpr int SYSTEM_FONT_HEIGHT = 15;
constexpr int LINE_SPACING = 2;

constexpr uint32_t WORD_COLOUR = 0xFFFFFFFFu;
constexpr uint32_t LINK_HOVER_COLOUR = 0xFFCDCDCDu;
constexpr uint32_t LINK_MARKED_COLOUR = 0xFFFF0000u;
constexpr uint32_t UNDERLINE_COLOUR = 0xFFFFFFFFu;

} // namespace

int32_t CTextPanel::MeasureWord(const std::string& word) const
{
    CFont* font = SystemFont();
    if (g_fontsFailed || !font || !font->IsValid() || word.empty())
        return 0;
    return font->LineWidth(word);
}

int32_t CTextPanel::LineHeight() const
{
    CFont* font = SystemFont();
    const int height = (!g_fontsFailed && font && font->IsValid()) ? font->LineHeight() : SYSTEM_FONT_HEIGHT;
    return height + LINE_SPACING;
}

void CTextPanel::SetText(const char* text)
{
    mv_words.clear();
    mv_links.clear();
    if (!text)
        return;
    const int32_t lineHeight = LineHeight();
    int32_t penX = mi_x;
    int32_t penY = mi_y;
    std::string word;
    bool tag = false;
    for (const char* p = text; *p; ++p) {
        if (*p != ' ') {
            // Characters past the limit are dropped, but a '<' among them still makes the word a
            // tag.
            if (word.size() < static_cast<size_t>(TEXT_WORD_MAX))
                word += *p;
            if (*p == '<')
                tag = true;
        }
        // A space ends the word, even an empty one; so does the text's end.
        if (*p != ' ' && p[1] != '\0')
            continue;
        // Two spaces in a row give an empty word of width 0, which still moves the pen by the gap:
        // "a  b" becomes three words.
        CTextWord item;
        if (tag && m_textSource) {
            int32_t value1 = -1;
            int32_t value2 = -1;
            word = m_textSource(word, value1, value2);
            if (word.size() > static_cast<size_t>(TEXT_WORD_MAX))
                word.resize(TEXT_WORD_MAX);
            // One value other than -1 is enough for a link. Both indices are the list sizes before
            // the push, which are the places the two items are about to take.
            if (value1 != -1 || value2 != -1) {
                CTextLink link;
                link.mi_value1 = value1;
                link.mi_value2 = value2;
                link.mi_word = static_cast<int32_t>(mv_words.size());
                item.mi_link = static_cast<int32_t>(mv_links.size());
                mv_links.push_back(link);
            }
        }
        const int32_t width = MeasureWord(word);
        // With the panel at x 10 and 200 wide, a 40-pixel word at pen 180 would end at 220, past
        // 210, so it starts the next line at 14. Words are not split, so one wider than the panel
        // still sticks out.
        if (penX + width > mi_x + mi_width) {
            penX = mi_x + TEXT_WORD_GAP;
            penY += lineHeight;
        }
        item.ms_text = std::move(word);
        item.mi_x = penX;
        item.mi_y = penY;
        item.mi_width = width;
        item.mi_height = lineHeight;
        mv_words.push_back(std::move(item));
        penX += width + TEXT_WORD_GAP;
        word.clear();
        tag = false;
    }
}

void CTextPanel::Draw()
{
    CFont* font = SystemFont();
    for (const CTextWord& word : mv_words) {
        int32_t state = LINK_NORMAL;
        if (word.mi_link >= 0 && word.mi_link < static_cast<int32_t>(mv_links.size()))
            state = mv_links[static_cast<size_t>(word.mi_link)].mi_state;
        uint32_t colour = WORD_COLOUR;
        if (state == LINK_HOVER)
            colour = LINK_HOVER_COLOUR;
        else if (state == LINK_MARKED)
            colour = LINK_MARKED_COLOUR;
        if (!word.ms_text.empty())
            DrawWidgetText(word.mi_x, word.mi_y, ALIGN_LEFT, colour, font, word.ms_text.c_str());
        if (state == LINK_HOVER) {
            const int lineY = word.mi_y + word.mi_height - 1;
            DrawWidgetLine(word.mi_x, lineY, word.mi_x + word.mi_width, lineY, UNDERLINE_COLOUR);
        }
    }
}

int32_t CTextPanel::OnMouse(int x, int y, uint8_t left, uint8_t /*right*/)
{
    for (CTextLink& link : mv_links) {
        if (link.mi_word < 0 || link.mi_word >= static_cast<int32_t>(mv_words.size()))
            continue;
        const CTextWord& word = mv_words[static_cast<size_t>(link.mi_word)];
        // The edges are inclusive, so links on neighbouring lines share a pixel row; a click there
        // goes to the earlier link in the list.
        const bool inside = x >= word.mi_x && x <= word.mi_x + word.mi_width && y >= word.mi_y
                            && y <= word.mi_y + word.mi_height;
        if (!inside) {
            link.mi_state = LINK_NORMAL;
            continue;
        }
        if (left) {
            // The handler may lay the panel out anew: nothing of it is read
            // after the call.
            const int32_t value1 = link.mi_value1;
            const int32_t value2 = link.mi_value2;
            if (m_linkHandler)
                m_linkHandler(value1, value2);
            return INPUT_CONSUMED;
        }
        link.mi_state = LINK_HOVER;
    }
    return 0;
}

void CTextPanel::Reset(uint8_t /*left*/, uint8_t /*right*/)
{
    for (CTextLink& link : mv_links)
        link.mi_state = LINK_NORMAL;
}
