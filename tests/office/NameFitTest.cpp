// The pages' one rule for fitting texts that name players and sides, with
// the game's own fonts: a text whole in the place's font, else whole in its
// smaller one, else its names giving way one at a time (the widest first,
// or in the order a place gives), each form tried in the larger font first;
// cut with "..." only when nothing else fits. Rooms are measured from the
// texts themselves, so the cases hold whatever the fonts' metrics.
#include "screens/shared/NameFit.h"
#include "screens/shared/ScreenKit.h"
#include "shell/platform/Font.h"

#include "tests/office/OfficePageKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace namefittest {

using screenkit::CNameForms;
using screenkit::EGiveWay;

class NameFitTest : public officetest::COfficePageTest {
protected:
    // The shell's 15-pixel text font and its 14-pixel small font.
    CFont* Big() { return screenkit::TextFont(); }
    CFont* Small() { return screenkit::SmallFont(); }
    int W(CFont* font, const std::string& text) { return font->LineWidth(text); }
};

// One text through the rule in rooms cut to each of its steps: the first
// step the room holds is what shows, in the first font that holds it.
TEST_F(NameFitTest, ATextGivesWayStepByStep)
{
    const CNameForms player{{"Zvikomborero Sooriyaarachchi", "FK Sooriyaarachchi", "Sooriyaarachchi"}};
    const CNameForms side{{"Western Australia Stingrays", "WA"}};
    const CNameForms label{{"Bowl plan to", "vs"}};
    struct Case {
        const char* name;
        std::string text;
        std::vector<CNameForms> names;
        EGiveWay order;
        // The room: the width of this text in the big (true) or small font.
        std::string roomOf;
        bool roomInBig;
        std::string shown;
        bool inBig;
    };
    const Case cases[] = {
        {"whole where it fits", player.Whole(), {player}, EGiveWay::WIDEST_FIRST, player.Whole(), true,
         player.Whole(), true},
        {"whole in the smaller font before a name gives way", player.Whole(), {player}, EGiveWay::WIDEST_FIRST,
         player.Whole(), false, player.Whole(), false},
        {"the first name gives way to the initials", player.Whole(), {player}, EGiveWay::WIDEST_FIRST,
         "FK Sooriyaarachchi", true, "FK Sooriyaarachchi", true},
        {"the initials give way to the surname", player.Whole(), {player}, EGiveWay::WIDEST_FIRST,
         "Sooriyaarachchi", true, "Sooriyaarachchi", true},
        {"a side gives way to its short name in a line", "Western Australia Stingrays (H), Harbourside Oval",
         {side}, EGiveWay::WIDEST_FIRST, "WA (H), Harbourside Oval", true, "WA (H), Harbourside Oval", true},
        {"the widest name gives way first", "c Zvikomborero Sooriyaarachchi b Western Australia Stingrays",
         {side, player}, EGiveWay::WIDEST_FIRST, "c FK Sooriyaarachchi b Western Australia Stingrays", true,
         "c FK Sooriyaarachchi b Western Australia Stingrays", true},
        {"a place's order: its words give way before the name", "Bowl plan to FK Sooriyaarachchi",
         {label, CNameForms{{"FK Sooriyaarachchi", "Sooriyaarachchi"}}}, EGiveWay::IN_ORDER,
         "vs FK Sooriyaarachchi", true, "vs FK Sooriyaarachchi", true},
        {"a name inside a longer word stays", "Smithson v Smith", {CNameForms{{"Smith", "S"}}},
         EGiveWay::WIDEST_FIRST, "Smithson v S", true, "Smithson v S", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int room = W(c.roomInBig ? Big() : Small(), c.roomOf);
        const screenkit::CFittedText fitted = screenkit::FitNames({Big(), Small()}, c.text, c.names, room, c.order);
        EXPECT_EQ(fitted.ms_text, c.shown);
        EXPECT_EQ(fitted.m_font, c.inBig ? Big() : Small());
        EXPECT_LE(W(fitted.m_font, fitted.ms_text), room);
    }
}

// Only a room too narrow for every form cuts, with "..." after the longest
// beginning of the last form; the one-font line and the single name take
// the same steps.
TEST_F(NameFitTest, OnlyARoomTooNarrowForEveryFormCuts)
{
    const CNameForms player{{"FK Sooriyaarachchi", "Sooriyaarachchi"}};
    const int room = W(Small(), "Sooriyaarachchi") - 1;
    const screenkit::CFittedText cut = screenkit::FitNames({Big(), Small()}, player.Whole(), {player}, room);
    ASSERT_GE(cut.ms_text.size(), 4u);
    EXPECT_EQ(cut.ms_text.substr(cut.ms_text.size() - 3), "...");
    EXPECT_EQ(cut.ms_text.rfind("Soor", 0), 0u) << cut.ms_text;
    EXPECT_EQ(cut.m_font, Small());

    EXPECT_EQ(screenkit::FitName(Big(), player, W(Big(), "Sooriyaarachchi")), "Sooriyaarachchi");
    EXPECT_EQ(screenkit::FitNamingLine(Big(), "to FK Sooriyaarachchi", {player}, W(Big(), "to Sooriyaarachchi")),
              "to Sooriyaarachchi");
}

// A page takes the sides' whole names only where every one of them fits.
TEST_F(NameFitTest, SidesFitWholeOnlyWhenEveryNameDoes)
{
    const char* longName = "Western Australia Stingrays";
    const char* shortName = "Tasmania Tempest";
    EXPECT_TRUE(screenkit::SidesFitWhole(Big(), {longName, shortName}, W(Big(), longName)));
    EXPECT_FALSE(screenkit::SidesFitWhole(Big(), {longName, shortName}, W(Big(), longName) - 1));
    EXPECT_FALSE(screenkit::SidesFitWhole(Big(), {shortName, longName}, W(Big(), shortName)));
}

} // namespace namefittest
