#pragma once
// A text of words wrapped to the widget's width in the system font, some of
// them links. The panel knows nothing of what the words mean: a word with a
// "<" in it is a tag, which the owner's text source turns into the text to
// show and two link values; a click on a link hands those values to the
// owner's link handler. The home page shows news items in one.
#include "shell/gui/Widget.h"

#include <functional>
#include <string>
#include <vector>

constexpr int TEXT_WORD_MAX = 255; // longer words are cut
constexpr int TEXT_WORD_GAP = 4;   // between words, and the indent of wrapped lines
constexpr int32_t NO_LINK = -1;

// Link states: normal, and the pointer resting on the link. State 1 (drawn
// red) is known to the drawing but nothing sets it.
enum LinkState : int32_t {
    LINK_NORMAL = 0,
    LINK_MARKED = 1,
    LINK_HOVER = 2,
};

struct CTextWord {
    std::string ms_text;
    int32_t mi_link = NO_LINK; // index into the links
    int32_t mi_x = 0;          // top-left corner, screen coordinates
    int32_t mi_y = 0;
    int32_t mi_width = 0;
    int32_t mi_height = 0;     // the line height
};

struct CTextLink {
    int32_t mi_value1 = 0;
    int32_t mi_value2 = 0;
    int32_t mi_state = LINK_NORMAL;
    int32_t mi_word = 0; // the word that carries the link
};

// Turns a tag into the text to show; sets both values to -1 for no link.
using TextSource = std::function<std::string(const std::string& tag, int32_t& value1, int32_t& value2)>;
// Receives the values of a clicked link.
using LinkHandler = std::function<void(int32_t value1, int32_t value2)>;

class CTextPanel : public CWidget {
public:
    CTextPanel() = default;

    // Drawn whether or not the visible flag is set.
    void Draw() override;
    // INPUT_CONSUMED when a link was clicked, else 0.
    int32_t OnMouse(int x, int y, uint8_t left, uint8_t right) override;
    // Every link back to normal.
    void Reset(uint8_t left, uint8_t right) override;

    // Lays the text out anew from the panel's top-left corner.
    void SetText(const char* text);
    // Pixel width of a word in the system font; 0 while there are no fonts.
    int32_t MeasureWord(const std::string& word) const;

    std::vector<CTextWord> mv_words;
    std::vector<CTextLink> mv_links;
    LinkHandler m_linkHandler;
    TextSource m_textSource;

private:
    // The height of a line of the system font's text, and 2 pixels between.
    int32_t LineHeight() const;
};
