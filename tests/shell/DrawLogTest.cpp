// The draw log: every drawing call of the system object leaves exactly one
// record of what was asked for, whoever made the call (a screen, a widget
// helper, a picture drawing itself), and a skin image is recorded once, as
// an image.
#include "shell/Game.h"
#include "shell/gui/Skin.h"
#include "shell/gui/Widget.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/SmallRoutines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace drawlogtest {

namespace {

// Checks the draw log by running real drawing calls on a headless game and reading back what they
// recorded. The fixture points the global g_widgetDrawLog at its own vector before each test and
// sets it back to null afterwards, so a record reaches m_log only while that pointer is set. Tests
// that draw more than once clear the vector in between, so that record 0 belongs to the latest
// call.
class DrawLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here leaves SetUp before the log is connected, and gtest then skips
        // the test body but still runs TearDown.
        ASSERT_TRUE(m_headless.Ok());
        g_widgetDrawLog = &m_log;
    }
    // The pointer is global while m_log dies with the fixture, so leaving it set would let later
    // drawing write into a destroyed vector.
    void TearDown() override { g_widgetDrawLog = nullptr; }

    CHeadlessGame m_headless;
    std::vector<CWidgetDrawCall> m_log;
};

TEST_F(DrawLogTest, EachCallIsRecordedOnceAsAskedFor)
{
    CSystem& sys = m_headless.System();
    CGame& game = m_headless.Game();
    CFont* font = &game.m_titleFont;
    const CSprite& picture = game.m_background;
    // A picture that is not loaded draws nothing, which would make the picture cases below fail
    // for the wrong reason.
    ASSERT_TRUE(picture.IsLoaded());
    const CClipRect clip{10, 10, 50, 30};
    struct Case {
        const char* name;
        std::function<void()> draw;
        CWidgetDrawCall want;
    };
    // Builds the expected record. Font, picture code and clip stay out of it, so the checks on
    // those are written separately.
    auto call = [](int32_t kind, int x, int y, int x2, int y2, uint32_t colour, const std::string& text = "",
                   int align = 0) {
        CWidgetDrawCall c;
        c.mi_kind = kind;
        c.mi_x = x;
        c.mi_y = y;
        c.mi_x2 = x2;
        c.mi_y2 = y2;
        c.mi_colour = colour;
        c.ms_text = text;
        c.mi_align = align;
        return c;
    };
    // The lambdas capture by reference and run only in the loop below, while the locals are still
    // alive. Sprite records hold corners, not sizes: 64 x 32 at (30, 40) ends at (94, 72), whereas
    // a plain Draw repeats its start point as the end.
    const Case cases[] = {
        // Coordinates as the caller gave them, before clamping.
        {"text", [&] { sys.DrawTextf(2000, -5, ALIGN_RIGHT, 0xFFFFFFFFu, font, "%d runs", 12); },
         call(DRAW_TEXT, 2000, -5, 0, 0, 0xFFFFFFFFu, "12 runs", ALIGN_RIGHT)},
        {"text in rectangle", [&] { sys.DrawTextInRect(1, 2, 300, 40, ALIGN_CENTRE, 0xFF000000u, font, "%s", "Out"); },
         call(DRAW_TEXT_RECT, 1, 2, 300, 40, 0xFF000000u, "Out", ALIGN_CENTRE)},
        {"clipped text", [&] { sys.DrawTextClipped(12, 14, ALIGN_LEFT, 0xFF00FF00u, font, clip, "Long name"); },
         call(DRAW_TEXT, 12, 14, 0, 0, 0xFF00FF00u, "Long name", ALIGN_LEFT)},
        {"fill", [&] { sys.FillRect(5, 6, 7, 8, 0xFF112233u); }, call(DRAW_FILL, 5, 6, 7, 8, 0xFF112233u)},
        {"blend", [&] { sys.FillRectBlended(5, 6, 7, 8, 0x80112233u); }, call(DRAW_BLEND, 5, 6, 7, 8, 0x80112233u)},
        // A dimming is a blended fill underneath, but logged as itself only.
        {"dim", [&] { sys.DimRect(5, 6, 7, 8); }, call(DRAW_DIM, 5, 6, 7, 8, 0)},
        {"line", [&] { sys.DrawLine(0, 1, 100, 1, 0xFFFF0000u); }, call(DRAW_LINE, 0, 1, 100, 1, 0xFFFF0000u)},
        {"picture", [&] { picture.Draw(30, 40); }, call(DRAW_SPRITE, 30, 40, 30, 40, 0, picture.Path())},
        {"scaled picture", [&] { picture.DrawScaled(30, 40, 64, 32); },
         call(DRAW_SPRITE, 30, 40, 94, 72, 0, picture.Path())},
        // The widget helpers draw through the system object and add nothing.
        {"widget text", [&] { DrawWidgetText(3, 4, ALIGN_LEFT, 0xFFFFFFFFu, font, "Bat"); },
         call(DRAW_TEXT, 3, 4, 0, 0, 0xFFFFFFFFu, "Bat", ALIGN_LEFT)},
        {"widget fill", [&] { FillWidgetRect(1, 1, 9, 9, 0xFF000000u); }, call(DRAW_FILL, 1, 1, 9, 9, 0xFF000000u)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.clear();
        c.draw();
        // Must stop the test on failure, since an empty log has no record 0 to read.
        ASSERT_EQ(m_log.size(), 1u);
        const CWidgetDrawCall& got = m_log[0];
        EXPECT_EQ(got.mi_kind, c.want.mi_kind);
        EXPECT_EQ(got.mi_x, c.want.mi_x);
        EXPECT_EQ(got.mi_y, c.want.mi_y);
        EXPECT_EQ(got.mi_x2, c.want.mi_x2);
        EXPECT_EQ(got.mi_y2, c.want.mi_y2);
        EXPECT_EQ(got.mi_colour, c.want.mi_colour);
        EXPECT_EQ(got.ms_text, c.want.ms_text);
        // Only text records are held to an alignment and a font; for the other kinds the expected
        // alignment is just the helper's default.
        if (c.want.mi_kind == DRAW_TEXT || c.want.mi_kind == DRAW_TEXT_RECT) {
            EXPECT_EQ(got.mi_align, c.want.mi_align);
            EXPECT_EQ(got.m_font, font);
        }
        // The background is drawn directly, not by a list number, so its record carries no code.
        if (c.want.mi_kind == DRAW_SPRITE) {
            EXPECT_EQ(got.mi_code, DRAW_CODE_NONE);
        }
    }
    // The table does not compare clip fields, so the clipped call is repeated here; 50 is the
    // right edge of clip.
    m_log.clear();
    sys.DrawTextClipped(12, 14, ALIGN_LEFT, 0xFF00FF00u, font, clip, "x");
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_EQ(m_log[0].mb_clipped, 1);
    EXPECT_EQ(m_log[0].m_clip.x2, 50);
}

TEST_F(DrawLogTest, ListPicturesCarryTheirNumberAndSkinImagesStayImages)
{
    // A club badge is picture 202 of the loaded list, drawn scaled.
    DrawTeamBadge(1101, 0, 10, 20, 30, 40);
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_EQ(m_log[0].mi_kind, DRAW_SPRITE);
    EXPECT_EQ(m_log[0].mi_code, 202);
    // The far corner is start plus size: 10 + 30 = 40 across and 20 + 40 = 60 down.
    EXPECT_EQ(m_log[0].mi_x2, 40);
    EXPECT_EQ(m_log[0].mi_y2, 60);

    m_log.clear();
    CSkin& skin = m_headless.Game().m_skin;
    // The null check has to come first because the next line dereferences the image.
    ASSERT_NE(skin.Image(SKIN_DIALOG_TOP_LEFT), nullptr);
    ASSERT_TRUE(skin.Image(SKIN_DIALOG_TOP_LEFT)->IsLoaded());
    DrawSkinImage(&skin, SKIN_DIALOG_TOP_LEFT, 50, 60);
    ASSERT_EQ(m_log.size(), 1u);
    // With the size check above, this shows that no separate sprite record is left beside the
    // image; the code is the skin's own image index.
    EXPECT_EQ(m_log[0].mi_kind, DRAW_IMAGE);
    EXPECT_EQ(m_log[0].mi_code, SKIN_DIALOG_TOP_LEFT);
}

TEST_F(DrawLogTest, NothingIsRecordedWithoutALog)
{
    // Undoes what SetUp connected. Both a system call and a picture drawing itself must then cope
    // with a null log.
    g_widgetDrawLog = nullptr;
    m_headless.System().FillRect(0, 0, 10, 10, 0xFF000000u);
    m_headless.Game().m_background.Draw(0, 0);
    EXPECT_TRUE(m_log.empty());
}

} // namespace

} // namespace drawlogtest
