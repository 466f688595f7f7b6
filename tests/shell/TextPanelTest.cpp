// The text panel: word layout and wrapping, tags turned into links, link
// hovering, drawing and clicks.
#include "WidgetTestKit.h"

#include "shell/gui/ListRow.h"
#include "shell/gui/TextPanel.h"

#include <string>
#include <utility>

namespace textpaneltest {

namespace {

// Puts one text panel on the widget stage with a stand-alone tag source and click handler. Both
// record what they are given, so tests can compare the tags asked for and the link values clicked.
class TextPanelTest : public WidgetStage {
protected:
    void SetUp() override
    {
        WidgetStage::SetUp();
        ASSERT_TRUE(m_system.m_systemFont.Create(FONT_FILE_BOLD, 15, false));
        // The panel reaches from x = 100 to 1100, wide enough to keep the short texts on one line.
        // Tests of wrapping set a narrower rectangle.
        m_text.SetRect(100, 200, 1000, 100);
        // "<p12>" is player 12, "<t5>..." team 5; any other tag is no link.
        m_text.m_textSource = [this](const std::string& tag, int32_t& value1, int32_t& value2) {
            // The tag arrives with whatever is attached to it up to the next space, so only its
            // beginning is compared. The rest is put back after the name: "<t5>." becomes "Hobart"
            // and ".".
            mv_tags.push_back(tag);
            if (tag.rfind("<p12>", 0) == 0) {
                value1 = 1;
                value2 = 12;
                return std::string("Smith") + tag.substr(5);
            }
            if (tag.rfind("<t5>", 0) == 0) {
                value1 = 2;
                value2 = 5;
                return std::string("Hobart") + tag.substr(4);
            }
            // The pair -1, -1 marks the tag as plain text, for which the panel makes no link.
            value1 = -1;
            value2 = -1;
            return std::string("plain");
        };
        m_text.m_linkHandler = [this](int32_t value1, int32_t value2) { mv_clicks.emplace_back(value1, value2); };
        m_panel.AddWidget(&m_text);
    }
    int Width(const char* word) { return m_system.m_systemFont.LineWidth(word); }
    // The panel's lines are 2 pixels taller than the font's own line height.
    int LineHeight() { return m_system.m_systemFont.LineHeight() + 2; }
    // (text, x, y) of every word.
    struct CPlaced {
        std::string text;
        int x, y;
        bool operator==(const CPlaced& o) const { return text == o.text && x == o.x && y == o.y; }
    };
    // Reduces the laid-out words to text and position, so that a whole layout can be compared in
    // one go.
    std::vector<CPlaced> Placed() const
    {
        std::vector<CPlaced> out;
        for (const CTextWord& word : m_text.mv_words)
            out.push_back({word.ms_text, word.mi_x, word.mi_y});
        return out;
    }

    CTextPanel m_text;
    std::vector<std::string> mv_tags;
    std::vector<std::pair<int32_t, int32_t>> mv_clicks;
};

// Words are 4 pixels apart. A space after the last word adds nothing, but a lone space gives one
// empty word, and a double space puts an empty word of width 0 between its neighbours: "b" then
// stands at 100 + a + 4 + 0 + 4.
TEST_F(TextPanelTest, WordsAreSpacedOnOneLine)
{
    const int hello = Width("Hello");
    const int a = Width("a");
    struct Case {
        const char* text;
        std::vector<CPlaced> words;
    } cases[] = {
        {"Hello world", {{"Hello", 100, 200}, {"world", 100 + hello + 4, 200}}},
        {"Hello world ", {{"Hello", 100, 200}, {"world", 100 + hello + 4, 200}}},
        {" ", {{"", 100, 200}}},
        {"", {}},
        {"a  b", {{"a", 100, 200}, {"", 100 + a + 4, 200}, {"b", 100 + a + 8, 200}}},
    };
    for (const Case& c : cases) {
        m_text.SetText(c.text);
        EXPECT_EQ(Placed(), c.words) << '"' << c.text << '"';
        for (const CTextWord& word : m_text.mv_words) {
            EXPECT_EQ(word.mi_width, Width(word.ms_text.c_str()));
            EXPECT_EQ(word.mi_height, LineHeight());
            EXPECT_EQ(word.mi_link, NO_LINK);
        }
    }
    EXPECT_TRUE(m_text.mv_links.empty());
}

TEST_F(TextPanelTest, WrappedLinesStartFourPixelsIn)
{
    const int hello = Width("Hello");
    // After "Hello" and the gap of 4, just 6 pixels are left, so "world" moves to the next line.
    // Wrapped lines start at 104, the first one at 100.
    m_text.SetRect(100, 200, hello + 10, 20);
    m_text.SetText("Hello world again");
    const int lh = LineHeight();
    EXPECT_EQ(Placed(), (std::vector<CPlaced>{{"Hello", 100, 200}, {"world", 104, 200 + lh}, {"again", 104, 200 + 2 * lh}}));
    // A word wider than the panel stands alone on a new line, and lines run
    // on below the panel's height.
    m_text.SetRect(100, 200, 10, 20);
    // At 10 pixels even the first word does not fit, so the first line stays empty and the word
    // goes to the second.
    m_text.SetText("Hello");
    EXPECT_EQ(Placed(), (std::vector<CPlaced>{{"Hello", 104, 200 + lh}}));
}

TEST_F(TextPanelTest, TagsBecomeTextAndLinks)
{
    m_text.SetText("Well bowled <p12> of <t5>. <x7> now");
    EXPECT_EQ(mv_tags, (std::vector<std::string>{"<p12>", "<t5>.", "<x7>"}));
    std::vector<std::string> texts;
    for (const CTextWord& word : m_text.mv_words)
        texts.push_back(word.ms_text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Well", "bowled", "Smith", "of", "Hobart.", "plain", "now"}));
    ASSERT_EQ(m_text.mv_links.size(), 2u);
    // Words and links point at each other by index: link 0 names word 2, and word 2 names link 0.
    // The two counts differ, as words without a link take no entry in mv_links.
    EXPECT_EQ(m_text.mv_links[0].mi_word, 2);
    EXPECT_EQ(m_text.mv_links[0].mi_value1, 1);
    EXPECT_EQ(m_text.mv_links[0].mi_value2, 12);
    EXPECT_EQ(m_text.mv_links[1].mi_word, 4);
    EXPECT_EQ(m_text.mv_words[2].mi_link, 0);
    EXPECT_EQ(m_text.mv_words[4].mi_link, 1);
    EXPECT_EQ(m_text.mv_words[5].mi_link, NO_LINK); // the source said no link
    EXPECT_EQ(m_text.mv_words[4].mi_width, Width("Hobart."));
    // A new layout starts from nothing.
    m_text.SetText("<p12>");
    EXPECT_EQ(m_text.mv_words.size(), 1u);
    EXPECT_EQ(m_text.mv_links.size(), 1u);
    EXPECT_EQ(m_text.mv_links[0].mi_word, 0);
}

TEST_F(TextPanelTest, LinksLightUpUnderThePointerAndClickOnce)
{
    // Covers the whole stage and is added after the text panel, so its call count shows whether a
    // mouse event was passed on or used up.
    CProbeWidget later;
    later.SetRect(0, 0, 1024, 768);
    m_panel.AddWidget(&later);
    m_text.SetText("Out <p12> again");
    // A reference into the panel's word list. It holds because the text is not set again in this
    // test.
    const CTextWord& smith = m_text.mv_words[1];
    const int x = smith.mi_x + 2;
    const int y = smith.mi_y + 3;

    Route(x, y, 0);
    EXPECT_EQ(m_text.mv_links[0].mi_state, LINK_HOVER);
    m_text.Draw();
    std::vector<CWidgetDrawCall> texts = Calls(DRAW_TEXT);
    ASSERT_EQ(texts.size(), 3u);
    // Ordinary words are drawn in white, and the link under the pointer in a light grey.
    EXPECT_EQ(texts[0].mi_colour, 0xFFFFFFFFu);
    EXPECT_EQ(texts[1].ms_text, "Smith");
    EXPECT_EQ(texts[1].mi_colour, 0xFFCDCDCDu);
    EXPECT_EQ(texts[1].mi_x, smith.mi_x);
    std::vector<CWidgetDrawCall> lines = Calls(DRAW_LINE);
    ASSERT_EQ(lines.size(), 1u);
    // The underline runs along the last pixel row of the word's box, from its left edge over its
    // full width.
    const int underline = smith.mi_y + smith.mi_height - 1;
    EXPECT_EQ(std::vector<int>({lines[0].mi_x, lines[0].mi_y, lines[0].mi_x2, lines[0].mi_y2}),
              std::vector<int>({smith.mi_x, underline, smith.mi_x + smith.mi_width, underline}));

    // Edges count as inside.
    Route(smith.mi_x + smith.mi_width, smith.mi_y + smith.mi_height, 0);
    EXPECT_EQ(m_text.mv_links[0].mi_state, LINK_HOVER);
    // One pixel past the right edge is outside, and moving there must undo the hover.
    Route(smith.mi_x + smith.mi_width + 1, y, 0);
    EXPECT_EQ(m_text.mv_links[0].mi_state, LINK_NORMAL);

    const int before = later.mi_mouseCalls;
    Route(x, y, 1);
    EXPECT_EQ(mv_clicks, (std::vector<std::pair<int32_t, int32_t>>{{1, 12}}));
    EXPECT_EQ(later.mi_mouseCalls, before); // the click was used up
    Route(x, y, 1);                          // held: nothing is routed
    EXPECT_EQ(mv_clicks.size(), 1u);
    Route(x, y, 0);
    // After the release, events reach the later widget again: exactly one more call than before
    // the click.
    EXPECT_EQ(later.mi_mouseCalls, before + 1);
    // Away from the panel every link goes back to normal.
    m_text.SetRect(100, 200, 500, 30);
    // Set by hand, so the reset is tested whatever state the routing above left behind.
    m_text.mv_links[0].mi_state = LINK_HOVER;
    Route(900, 700, 0);
    EXPECT_EQ(m_text.mv_links[0].mi_state, LINK_NORMAL);
}

TEST_F(TextPanelTest, LongWordsAreCutAndMissingFontsMeasureNothing)
{
    std::string longWord(400, 'w');
    m_text.SetText(longWord.c_str());
    ASSERT_EQ(m_text.mv_words.size(), 1u);
    // A single word keeps its first 255 characters. The other 145 are dropped, not carried over
    // into a second word.
    EXPECT_EQ(m_text.mv_words[0].ms_text.size(), 255u);

    // A global switch, so it must be turned off again before other tests run. That happens ahead
    // of the ASSERT below, which could otherwise leave the test with fonts still failing.
    g_fontsFailed = 1;
    m_text.SetText("Hello world");
    g_fontsFailed = 0;
    ASSERT_EQ(m_text.mv_words.size(), 2u);
    EXPECT_EQ(m_text.mv_words[0].mi_width, 0);
    // With a first word of width 0, the second one stands at 100 + 0 + 4.
    EXPECT_EQ(m_text.mv_words[1].mi_x, 104);
}

} // namespace

} // namespace textpaneltest
