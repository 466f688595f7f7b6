// Pixel tests of the drawing functions and sprites on the canvas.
#include "shell/Game.h"
#include "shell/gui/Widget.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace drawingtest {

namespace {

struct CBox {
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1; // inclusive; x2 < 0 when empty
    int count = 0;
    bool Empty() const { return count == 0; }
};

// Pixels that differ from the background colour.
CBox ChangedBox(const CCanvas& canvas, uint32_t background)
{
    CBox box;
    for (int y = 0; y < CANVAS_HEIGHT; ++y)
        for (int x = 0; x < CANVAS_WIDTH; ++x)
            if (canvas.At(x, y) != background) {
                box.x1 = std::min(box.x1, x);
                box.y1 = std::min(box.y1, y);
                box.x2 = std::max(box.x2, x);
                box.y2 = std::max(box.y2, y);
                ++box.count;
            }
    return box;
}

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_headless.Ok());
        m_sys = &m_headless.System();
        m_font = &m_headless.Game().m_titleFont;
        ASSERT_TRUE(m_font->IsValid());
    }
    void Clear(uint32_t colour) { m_sys->Canvas().Clear(colour); }
    CBox Changed(uint32_t background) { return ChangedBox(m_sys->Canvas(), background); }

    CHeadlessGame m_headless;
    CSystem* m_sys = nullptr;
    CFont* m_font = nullptr;
};

TEST_F(DrawingTest, FillRectCoversHalfOpenRectangleClampedAndNeverEmpty)
{
    struct Case {
        int x1, y1, x2, y2;
        CBox expected; // inclusive pixel box
    } cases[] = {
        {10, 20, 30, 25, {10, 20, 29, 24, 20 * 5}},
        {50, 10, 40, 20, {50, 10, 50, 19, 10}},    // x2 left of x1: one column at x1
        {50, 10, 50, 20, {50, 10, 50, 19, 10}},    // x2 equal to x1: one column
        {5, 30, 9, 30, {5, 30, 8, 30, 4}},         // y2 equal to y1: one row
        {-40, -40, 3000, 3000, {0, 0, 1022, 766, 1023 * 767}},
        {2000, 900, 2100, 1000, {1023, 767, 1023, 767, 1}}, // clamped to the last pixel, widened to one
    };
    for (const Case& c : cases) {
        Clear(0xFF000000);
        m_sys->FillRect(c.x1, c.y1, c.x2, c.y2, 0xFFFF0000);
        CBox box = Changed(0xFF000000);
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2);
        EXPECT_EQ(box.x1, c.expected.x1);
        EXPECT_EQ(box.y1, c.expected.y1);
        EXPECT_EQ(box.x2, c.expected.x2);
        EXPECT_EQ(box.y2, c.expected.y2);
        EXPECT_EQ(box.count, c.expected.count);
    }
    // The plain fill is opaque whatever the colour's alpha says.
    Clear(0xFF000000);
    m_sys->FillRect(0, 0, 4, 4, 0x1000FF00);
    EXPECT_EQ(m_sys->Canvas().At(1, 1), 0xFF00FF00u);
}

TEST_F(DrawingTest, BlendedFillsFollowTheBlendFormula)
{
    struct Case {
        uint32_t background;
        uint32_t colour;
        uint32_t expected;
    } cases[] = {
        {0xFFFFFFFF, 0xFF232323, 0xFFFFFFFF}, // DimRect: white stays white
        {0xFF808080, 0xFF232323, 0xFF5E5E5E}, // mid grey darkens (0x80 -> 0x5E)
        {0xFF000000, 0xFF232323, 0xFF1E1E1E}, // black becomes dark grey
        {0xFF000000, 0xFF808080, 0xFF404040}, // 0x80 x 0x7F
        {0xFF10C0FF, 0xFF000000, 0xFF0191FF}, // a black fill squares the background
    };
    for (const Case& c : cases) {
        Clear(c.background);
        if (c.colour == 0xFF232323)
            m_sys->DimRect(100, 100, 110, 110);
        else
            m_sys->FillRectBlended(100, 100, 110, 110, c.colour);
        EXPECT_EQ(m_sys->Canvas().At(105, 105), c.expected) << std::hex << c.background << " " << c.colour;
        EXPECT_EQ(m_sys->Canvas().At(110, 105), c.background | 0xFF000000u);
        EXPECT_EQ(m_sys->mb_blendFill, 0);
    }
}

// A picture drawn at its own size (copied row by row) comes out as the same
// picture drawn through the scaling path at twice its size and then read
// at every second pixel: opaque, clear and half-clear pixels alike, and cut
// at every edge of the surface.
TEST_F(DrawingTest, APictureAtItsOwnSizeBlendsAsTheScaledPathDoes)
{
    const int w = 7, h = 5;
    std::vector<uint32_t> image(static_cast<size_t>(w) * h);
    const uint32_t alphas[] = {0xFF, 0x00, 0x80, 0x01, 0xFE};
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = alphas[i % 5] << 24 | static_cast<uint32_t>(i * 0x0A1B2Cu & 0xFFFFFFu);
    struct Place {
        int x, y;
    } places[] = {{100, 100}, {-3, -2}, {CANVAS_WIDTH - 4, CANVAS_HEIGHT - 2}, {-3, CANVAS_HEIGHT - 3}};
    for (const Place& at : places) {
        SCOPED_TRACE(std::to_string(at.x) + "," + std::to_string(at.y));
        CCanvas& canvas = m_sys->Canvas();
        canvas.Clear(0xFF405060);
        canvas.BlendImage(image.data(), w, h, at.x, at.y, w, h);
        std::vector<uint32_t> own(canvas.Pixels(), canvas.Pixels() + CANVAS_WIDTH * CANVAS_HEIGHT);
        // The scaled path: every picture pixel becomes a 2 x 2 block whose
        // top-left pixel is read back.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int px = at.x + x, py = at.y + y;
                if (px < 0 || py < 0 || px >= CANVAS_WIDTH || py >= CANVAS_HEIGHT)
                    continue;
                canvas.Clear(0xFF405060);
                canvas.BlendImage(image.data(), w, h, px - 2 * x, py - 2 * y, 2 * w, 2 * h);
                ASSERT_EQ(own[static_cast<size_t>(py) * CANVAS_WIDTH + px], canvas.At(px, py)) << x << "," << y;
            }
    }
}

TEST_F(DrawingTest, DrawLineIncludesBothEndsAndClamps)
{
    Clear(0xFF000000);
    m_sys->DrawLine(-10, 5, 2000, 5, 0xFFFFFFFF);
    CBox box = Changed(0xFF000000);
    EXPECT_EQ(box.x1, 0);
    EXPECT_EQ(box.x2, 1023);
    EXPECT_EQ(box.y1, 5);
    EXPECT_EQ(box.y2, 5);
    EXPECT_EQ(box.count, 1024);
    Clear(0xFF000000);
    m_sys->DrawLine(10, 10, 13, 16, 0xFFFFFFFF);
    box = Changed(0xFF000000);
    EXPECT_EQ(box.count, 7);
    EXPECT_EQ(m_sys->Canvas().At(10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(m_sys->Canvas().At(13, 16), 0xFFFFFFFFu);
}

// ------------------------------------------------------------------- text

TEST_F(DrawingTest, TextPositionsAreClampedToTheSurface)
{
    struct Case {
        int x, y, cx, cy;
    } cases[] = {{2000, 100, 1023, 100}, {100, -5, 100, 0}, {-300, 900, 0, 767}};
    for (const Case& c : cases) {
        Clear(0xFF000000);
        m_sys->DrawTextf(c.x, c.y, ALIGN_LEFT, 0xFFFFFFFF, m_font, "Clamp %d", 7);
        std::vector<uint32_t> drawn(m_sys->Canvas().Pixels(), m_sys->Canvas().Pixels() + CANVAS_WIDTH * CANVAS_HEIGHT);
        Clear(0xFF000000);
        m_sys->DrawTextf(c.cx, c.cy, ALIGN_LEFT, 0xFFFFFFFF, m_font, "Clamp %d", 7);
        EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), m_sys->Canvas().Pixels())) << c.x << "," << c.y;
    }
    // Far right, the text starts at the last column: nothing left of it.
    Clear(0xFF000000);
    m_sys->DrawTextf(5000, 200, ALIGN_LEFT, 0xFFFFFFFF, m_font, "Wide text");
    CBox box = Changed(0xFF000000);
    EXPECT_TRUE(box.Empty() || box.x1 >= 1023);
}

TEST_F(DrawingTest, AlignmentsPlaceTheTextAroundX)
{
    const char* text = "Kestrelbay";
    int w = m_sys->GetTextWidth(m_font, "%s", text);
    ASSERT_GT(w, 40);
    // Black text, so DrawTextf adds no shadow and the ink is the text alone.
    Clear(0xFFFFFFFF);
    m_sys->DrawTextf(600, 100, ALIGN_RIGHT, 0xFF000000, m_font, "%s", text);
    CBox right = Changed(0xFFFFFFFF);
    EXPECT_LE(right.x2, 599);
    EXPECT_GE(right.x2, 600 - 3);
    EXPECT_GE(right.x1, 600 - w);
    EXPECT_GE(right.y1, 100);

    Clear(0xFFFFFFFF);
    m_sys->DrawTextf(600, 100, ALIGN_CENTRE, 0xFF000000, m_font, "%s", text);
    CBox centre = Changed(0xFFFFFFFF);
    EXPECT_NEAR((centre.x1 + centre.x2) / 2.0, 600.0, 3.0);

    Clear(0xFFFFFFFF);
    m_sys->DrawTextf(600, 100, ALIGN_LEFT, 0xFF000000, m_font, "%s", text);
    CBox left = Changed(0xFFFFFFFF);
    EXPECT_GE(left.x1, 600);
    EXPECT_LE(left.x1, 603);
    // Measuring agrees with drawing: the ink spans about the measured width.
    EXPECT_NEAR(left.x2 - left.x1 + 1, w, 4);

    // Any other alignment draws nothing.
    Clear(0xFFFFFFFF);
    m_sys->DrawTextf(600, 100, 4, 0xFF000000, m_font, "%s", text);
    m_sys->DrawTextInRect(10, 10, 300, 300, ALIGN_RIGHT, 0xFF000000, m_font, "%s", text);
    EXPECT_TRUE(Changed(0xFFFFFFFF).Empty());
}

TEST_F(DrawingTest, ShadowsBlackTextOnlyInRectangles)
{
    // A shadowed text covers more pixels than the same text without one.
    auto inkOf = [&](bool inRect, uint32_t colour) {
        Clear(0xFFFFFFFF);
        if (inRect)
            m_sys->DrawTextInRect(100, 100, 600, 200, ALIGN_LEFT, colour, m_font, "Shadow test");
        else
            m_sys->DrawTextf(100, 100, ALIGN_LEFT, colour, m_font, "Shadow test");
        return Changed(0xFFFFFFFF);
    };
    CBox black = inkOf(false, 0xFF000000);
    CBox nearBlack = inkOf(false, 0xFF000001);
    EXPECT_GT(nearBlack.count, black.count);
    EXPECT_EQ(nearBlack.x2, black.x2 + 1);
    EXPECT_EQ(nearBlack.y2, black.y2 + 1);

    CBox rectBlack = inkOf(true, 0xFF000000);
    CBox rectNearBlack = inkOf(true, 0xFF000001);
    EXPECT_EQ(rectBlack.count, rectNearBlack.count);
    EXPECT_EQ(rectBlack.x2, black.x2 + 1);

    // A white text shows its black shadow one pixel right and down.
    Clear(0xFF808080);
    m_sys->DrawTextf(100, 100, ALIGN_LEFT, 0xFFFFFFFF, m_font, "I");
    bool darker = false;
    for (int y = 100; y < 130; ++y)
        for (int x = 100; x < 130; ++x)
            darker |= (m_sys->Canvas().At(x, y) & 0xFF) < 0x80;
    EXPECT_TRUE(darker);
}

TEST_F(DrawingTest, TextInRectangleWrapsAndIsClipped)
{
    const char* text = "one two three four five six seven eight nine ten eleven twelve";
    Clear(0xFF000000);
    m_sys->DrawTextInRect(100, 100, 220, 400, ALIGN_LEFT, 0xFFFFFFFF, m_font, "%s", text);
    CBox wrapped = Changed(0xFF000000);
    EXPECT_LE(wrapped.x2, 220);
    EXPECT_GT(wrapped.y2 - wrapped.y1, 3 * m_font->LineHeight());

    Clear(0xFF000000);
    m_sys->DrawTextInRect(100, 100, 160, 108, ALIGN_LEFT, 0xFFFFFFFF, m_font, "%s", text);
    CBox clipped = Changed(0xFF000000);
    EXPECT_GE(clipped.x1, 100);
    EXPECT_LE(clipped.x2, 160);
    EXPECT_LE(clipped.y2, 108);

    // Explicit line breaks start new lines in both text functions.
    Clear(0xFF000000);
    m_sys->DrawTextf(100, 100, ALIGN_LEFT, 0xFFFFFFFF, m_font, "A\nB\nC");
    EXPECT_GE(Changed(0xFF000000).y2, 100 + 2 * m_font->LineHeight());
    EXPECT_EQ(m_sys->GetTextWidth(m_font, "Wide line here\nx"), m_sys->GetTextWidth(m_font, "Wide line here"));
}

TEST_F(DrawingTest, LatinOneTextAndTheCache)
{
    // 0xE9 is e-acute in Latin-1: it is drawn, and wider than nothing.
    EXPECT_GT(m_sys->GetTextWidth(m_font, "\xE9"), 0);
    Clear(0xFF000000);
    m_sys->DrawTextf(10, 10, ALIGN_LEFT, 0xFFFFFFFF, m_font, "Caf\xE9");
    EXPECT_FALSE(Changed(0xFF000000).Empty());

    size_t before = m_font->CachedLines();
    for (int i = 0; i < 10; ++i)
        m_sys->DrawTextf(10, 10, ALIGN_LEFT, 0xFFFFFFFF, m_font, "Caf\xE9");
    EXPECT_EQ(m_font->CachedLines(), before);
}

TEST_F(DrawingTest, FontsFailedStopsAllText)
{
    g_fontsFailed = 1;
    Clear(0xFF000000);
    m_sys->DrawTextf(10, 10, ALIGN_LEFT, 0xFFFFFFFF, m_font, "Hidden");
    m_sys->DrawTextInRect(10, 50, 300, 100, ALIGN_LEFT, 0xFFFFFFFF, m_font, "Hidden");
    EXPECT_EQ(m_sys->GetTextWidth(m_font, "Hidden"), 0);
    m_sys->FillRect(500, 500, 501, 501, 0xFFFFFFFF);
    g_fontsFailed = 0;
    EXPECT_EQ(Changed(0xFF000000).count, 1);
}

// ------------------------------------------------------- fitting a line

// Every room from nothing to the whole line's width: what comes back fits
// the room, is the line itself when the line fits, else its longest
// beginning (no blank before the dots) with "..." after it; nothing when
// not even the dots fit.
TEST_F(DrawingTest, FitLineCutsWithDotsToTheLongestBeginningThatFits)
{
    const std::string line = "Western Australia Stingrays v New South Wales";
    const int full = m_font->LineWidth(line);
    const int dots = m_font->LineWidth("...");
    ASSERT_GT(dots, 0);
    for (int room = 0; room <= full + 2; ++room) {
        SCOPED_TRACE(room);
        const std::string fitted = m_font->FitLine(line, room);
        if (room >= full) {
            EXPECT_EQ(fitted, line);
            continue;
        }
        if (room < dots) {
            EXPECT_EQ(fitted, "");
            continue;
        }
        EXPECT_LE(m_font->LineWidth(fitted), room);
        ASSERT_GE(fitted.size(), 3u);
        ASSERT_EQ(fitted.substr(fitted.size() - 3), "...");
        const std::string head = fitted.substr(0, fitted.size() - 3);
        EXPECT_EQ(line.compare(0, head.size(), head), 0) << fitted;
        EXPECT_TRUE(head.empty() || head.back() != ' ') << fitted;
        // One more letter of the line (blanks skipped) no longer fits.
        size_t next = head.size();
        while (next < line.size() && line[next] == ' ')
            ++next;
        EXPECT_GT(m_font->LineWidth(line.substr(0, next + 1) + "..."), room) << fitted;
    }
    // Asked again, the same text comes back (from the font's keeping).
    EXPECT_EQ(m_font->FitLine(line, full / 2), m_font->FitLine(line, full / 2));
}

// A fitted text keeps its ink inside its room whichever way it is aligned,
// and the draw log records it as drawn.
TEST_F(DrawingTest, DrawTextFittedKeepsTheInkInsideTheRoom)
{
    const char* text = "Queensland Cyclones Queensland Cyclones";
    const int room = m_sys->GetTextWidth(m_font, "%s", text) / 2;
    struct Case {
        int align;
        int left;  // the room's first column
        int right; // one past its last
    };
    const Case cases[] = {{ALIGN_LEFT, 300, 300 + room}, {ALIGN_RIGHT, 700 - room, 700},
                          {ALIGN_CENTRE, 500 - room / 2, 500 - room / 2 + room}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.align);
        const int x = c.align == ALIGN_LEFT ? 300 : c.align == ALIGN_RIGHT ? 700 : 500;
        std::vector<CWidgetDrawCall> log;
        g_widgetDrawLog = &log;
        // Black on white: no shadow, the ink is the text alone.
        Clear(0xFFFFFFFF);
        m_sys->DrawTextFitted(x, 100, c.align, 0xFF000000, m_font, room, "%s", text);
        g_widgetDrawLog = nullptr;
        const CBox ink = Changed(0xFFFFFFFF);
        ASSERT_FALSE(ink.Empty());
        EXPECT_GE(ink.x1, c.left - 1);
        EXPECT_LT(ink.x2, c.right + 1);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].ms_text, m_font->FitLine(text, room));
        EXPECT_EQ(log[0].ms_text.substr(log[0].ms_text.size() - 3), "...");
    }
    // A text that fits is drawn as it is.
    std::vector<CWidgetDrawCall> log;
    g_widgetDrawLog = &log;
    m_sys->DrawTextFitted(300, 100, ALIGN_LEFT, 0xFF000000, m_font, 1000, "%s", text);
    g_widgetDrawLog = nullptr;
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].ms_text, text);
}

// A side's name in a room: whole while it fits, else the short name when
// the side has one that fits, else the whole name cut; never the short name
// where the whole one fits.
TEST_F(DrawingTest, FitWidgetNameTakesTheWholeNameThenTheShortThenCuts)
{
    const char* name = "Western Australia Stingrays";
    const int whole = m_font->LineWidth(name);
    const int shortWidth = m_font->LineWidth("wa");
    struct Case {
        const char* shortName;
        int room;
        std::string shown;
    };
    const Case cases[] = {
        {"wa", whole, name},
        {"wa", 1000, name},
        {"wa", whole - 1, "wa"},
        {"wa", shortWidth, "wa"},
        {"", whole - 1, m_font->FitLine(name, whole - 1)},
        {nullptr, whole - 1, m_font->FitLine(name, whole - 1)},
        {"wa", shortWidth - 1, m_font->FitLine(name, shortWidth - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(FitWidgetName(m_font, name, c.shortName, c.room), c.shown);
    }
    EXPECT_EQ(FitWidgetName(m_font, nullptr, "wa", 100), "");
    EXPECT_EQ(FitWidgetName(nullptr, name, "wa", 10), name) << "without a font the name stands";
    // Drawn as fitted.
    std::vector<CWidgetDrawCall> log;
    g_widgetDrawLog = &log;
    DrawWidgetNameFitted(300, 100, ALIGN_LEFT, 0xFF000000, m_font, whole - 1, name, "wa");
    g_widgetDrawLog = nullptr;
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].ms_text, "wa");
}

// ----------------------------------------------------------------- sprites

class SpriteTest : public DrawingTest {
protected:
    std::string TempPath(const char* name)
    {
        auto dir = std::filesystem::temp_directory_path() / ("kb_sprite_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }
    // A w x h 24-bit BMP from ARGB pixels.
    std::string WriteBmp(const char* name, int w, int h, const std::vector<uint32_t>& pixels)
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
        SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), w, h, 32, w * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
        SDL_BlitSurface(src, nullptr, s, nullptr);
        std::string path = TempPath(name);
        SDL_SaveBMP(s, path.c_str());
        SDL_FreeSurface(src);
        SDL_FreeSurface(s);
        return path;
    }
    void TearDown() override
    {
        std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("kb_sprite_" + std::to_string(getpid())));
    }
};

TEST_F(SpriteTest, MagentaIsTransparentAndScalingStretches)
{
    const uint32_t M = 0xFFFF00FF, R = 0xFFFF0000, B = 0xFF0000FF;
    std::string path = WriteBmp("pic.bmp", 3, 2, {R, M, B, M, R, M});
    CSprite sprite;
    ASSERT_TRUE(sprite.LoadFromFile(path));
    EXPECT_EQ(sprite.mi_width, 3);
    EXPECT_EQ(sprite.mi_height, 2);

    const uint32_t G = 0xFF00FF00;
    Clear(G);
    sprite.Draw(10, 20);
    const CCanvas& c = m_sys->Canvas();
    EXPECT_EQ(c.At(10, 20), R);
    EXPECT_EQ(c.At(11, 20), G); // magenta: the background shows
    EXPECT_EQ(c.At(12, 20), B);
    EXPECT_EQ(c.At(10, 21), G);
    EXPECT_EQ(c.At(11, 21), R);
    EXPECT_EQ(c.At(12, 21), G);
    EXPECT_EQ(Changed(G).count, 3);

    Clear(G);
    sprite.DrawScaled(100, 100, 6, 4);
    EXPECT_EQ(c.At(100, 100), R);
    EXPECT_EQ(c.At(101, 101), R);
    EXPECT_EQ(c.At(102, 100), G);
    EXPECT_EQ(c.At(105, 101), B);
    EXPECT_EQ(Changed(G).count, 12);

    // A plain Draw after a scaled one draws at the picture's own size.
    Clear(G);
    sprite.Draw(10, 20);
    EXPECT_EQ(Changed(G).count, 3);

    // Partly off the surface: the visible part is drawn.
    Clear(G);
    sprite.Draw(1022, 767);
    EXPECT_EQ(c.At(1022, 767), R);
}

TEST_F(SpriteTest, BadFilesFailAndDrawNothing)
{
    CSprite sprite;
    EXPECT_FALSE(sprite.LoadFromFile(TempPath("missing.bmp")));

    // A header claiming a huge picture in a tiny file.
    std::vector<uint8_t> bmp(60, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    bmp[10] = 54;
    bmp[14] = 40;
    bmp[18] = 0xFF; bmp[19] = 0xFF; bmp[20] = 0x00; // width 65535
    bmp[22] = 0xFF; bmp[23] = 0xFF;                 // height 65535
    bmp[26] = 1;
    bmp[28] = 24;
    std::string huge = TempPath("huge.bmp");
    std::ofstream(huge, std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()), bmp.size());
    EXPECT_FALSE(sprite.LoadFromFile(huge));

    // Rows missing from the file.
    bmp[18] = 64; bmp[19] = 0;
    bmp[22] = 64; bmp[23] = 0;
    std::ofstream(huge, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bmp.data()), bmp.size());
    EXPECT_FALSE(sprite.LoadFromFile(huge));

    std::string text = TempPath("text.bmp");
    std::ofstream(text) << "not a picture at all";
    EXPECT_FALSE(sprite.LoadFromFile(text));

    EXPECT_FALSE(sprite.IsLoaded());
    Clear(0xFF000000);
    sprite.Draw(0, 0);
    sprite.DrawScaled(0, 0, 100, 100);
    EXPECT_TRUE(Changed(0xFF000000).Empty());

    // Released and loaded again, as around a device reset.
    std::string good = WriteBmp("good.bmp", 1, 1, {0xFFFFFFFF});
    ASSERT_TRUE(sprite.LoadFromFile(good));
    sprite.Release();
    EXPECT_FALSE(sprite.IsLoaded());
    EXPECT_TRUE(sprite.LoadFromFile(good));
}

TEST_F(DrawingTest, SavesTheCanvasAsAPicture)
{
    Clear(0xFF000000);
    m_sys->FillRect(0, 0, 10, 10, 0xFF00FF00);
    std::string path = (std::filesystem::temp_directory_path() / "kb_canvas_test.bmp").string();
    ASSERT_TRUE(SaveCanvas(m_sys->Canvas(), path));
    SDL_Surface* back = SDL_LoadBMP(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 1024);
    EXPECT_EQ(back->h, 768);
    SDL_FreeSurface(back);
    std::filesystem::remove(path);
}

} // namespace

} // namespace drawingtest
