// The player comparison: its 28 rows, the values side by side and the bar
// of each skill's difference.
#include "tests/squad/ContractsKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace comparisontest {

using contractskit::CContractsTest;
using squadtest::TextAt;

constexpr uint32_t TRACK_GREY = 0xFFDCDCDCu;
constexpr uint32_t FILL_GREEN = 0xFF219721u;
constexpr uint32_t BLACK = 0xFF000000u;

// The bar: the grey track, the green fill to 650 + d / 2 (the half cut
// toward zero, so +1 fills as 0 does) and the black centre mark.
TEST_F(CContractsTest, TheBarsFillEndsHalfAPixelAPoint)
{
    struct Case {
        int difference;
        int fillEnd;
    };
    for (const Case c : {Case{0, 650}, Case{1, 650}, Case{2, 651}, Case{-3, 649}, Case{-1, 650}, Case{40, 670}}) {
        SCOPED_TRACE(c.difference);
        const auto log = drawlog::Record([&] { DrawSkillDifferenceBar(c.difference, 330); });
        const auto fills = drawlog::Calls(log, DRAW_FILL);
        ASSERT_EQ(fills.size(), 3u);
        EXPECT_EQ(std::vector<int>({fills[0].mi_x, fills[0].mi_y, fills[0].mi_x2, fills[0].mi_y2}),
                  (std::vector<int>{550, 335, 750, 345}));
        EXPECT_EQ(fills[0].mi_colour, TRACK_GREY);
        EXPECT_EQ(std::vector<int>({fills[1].mi_x, fills[1].mi_y, fills[1].mi_x2, fills[1].mi_y2}),
                  (std::vector<int>{550, 335, c.fillEnd, 345}));
        EXPECT_EQ(fills[1].mi_colour, FILL_GREEN);
        EXPECT_EQ(std::vector<int>({fills[2].mi_x, fills[2].mi_y, fills[2].mi_x2, fills[2].mi_y2}),
                  (std::vector<int>{650, 334, 651, 346}));
        EXPECT_EQ(fills[2].mi_colour, BLACK);
    }
}

// The rows of two players chosen from the menu: labels, both columns, "-"
// for a second nationality he does not have, and a bar on every number row
// from the difference of the two values.
TEST_F(CContractsTest, TheComparisonPagesRows)
{
    CPlayer& shown = Player(m_own);
    CPlayer& other = Player(m_other);
    shown.mi_secondNationality = 0;
    other.mi_secondNationality = 2;
    shown.mi_frontFoot = 60;
    other.mi_frontFoot = 57;
    shown.mi_keepingMovement = 10;
    other.mi_keepingMovement = 14;
    g_comparisonPlayerId = m_other;
    Enter(m_own);
    ASSERT_NO_FATAL_FAILURE(Choose(PLAYERACTION_COMPARE));
    ASSERT_EQ(g_playerPage, PLAYERPAGE_COMPARISON);
    const auto log = DrawPage();
    int bands = 0;
    for (int y = 150; y <= 690; y += 20)
        bands += drawlog::Dimmed(log, 209, y, 1017, y + 19) ? 1 : 0;
    EXPECT_EQ(bands, 28);
    EXPECT_EQ(TextAt(log, 210, 150), "Basic");
    EXPECT_EQ(drawlog::TextAt(log, 210, 150)->mi_colour, YELLOW);
    EXPECT_EQ(TextAt(log, 210, 690), "Keeping Movement");
    EXPECT_EQ(TextAt(log, 500, 170), playertable::FullName(shown));
    EXPECT_EQ(TextAt(log, 800, 170), playertable::FullName(other));
    EXPECT_EQ(TextAt(log, 500, 190), FindCountry(shown.mi_nationality)->ms_name);
    EXPECT_EQ(TextAt(log, 500, 210), "-");
    EXPECT_EQ(TextAt(log, 800, 210), FindCountry(2)->ms_name);
    EXPECT_EQ(TextAt(log, 500, 330), "60");
    EXPECT_EQ(TextAt(log, 800, 330), "57");
    // Front foot +3 ends the fill a pixel past the centre; keeping movement
    // -4 two short of it. The section rows have no bar.
    EXPECT_EQ(drawlog::FillsAt(log, 550, 335).at(1).mi_x2, 651);
    EXPECT_EQ(drawlog::FillsAt(log, 550, 695).at(1).mi_x2, 648);
    EXPECT_TRUE(drawlog::FillsAt(log, 550, 315).empty());
    EXPECT_EQ(drawlog::Calls(log, DRAW_FILL).size(), 3u * 17u);
    Screenshot("player_comparison");

    // A comparison player who names nobody: the page draws nothing of him.
    g_comparisonPlayerId = static_cast<int32_t>(g_Players.size()) + 3;
    EXPECT_EQ(TextAt(DrawPage(), 210, 150), "<none>");
}

} // namespace comparisontest
