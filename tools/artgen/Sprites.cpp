// The 2D match view's sprites and the two mouse pointers.
#include "tools/artgen/Pictures.h"

#include <cmath>

namespace art {

namespace {

constexpr uint32_t INK = 0xFF101820;

// A player seen from above, 16 x 16: head on shoulders in the shirt colour,
// with a cap (or helmet) in the cap colour.
void Player(CPainter& p, uint32_t shirt, uint32_t cap)
{
    p.FillEllipse(8, 8.5f, 7.2f, 5.6f, INK);
    p.FillEllipse(8, 8.5f, 6.2f, 4.6f, shirt);
    p.FillEllipse(8, 8, 3.6f, 3.6f, INK);
    p.FillEllipse(8, 8, 2.8f, 2.8f, cap);
    p.FillEllipse(7.2f, 7.2f, 1.0f, 0.8f, 0x80FFFFFF);
}

void Ball(CPainter& p, uint32_t leather, uint32_t seam, int frame)
{
    float a = static_cast<float>(frame) * 3.14159265f / 4.0f;
    p.FillEllipse(4, 4, 3.6f, 3.6f, Shade(leather, 0.45f));
    p.FillEllipse(4, 4, 2.9f, 2.9f, leather);
    p.ThickLine(4 - std::cos(a) * 2.6f, 4 - std::sin(a) * 2.6f, 4 + std::cos(a) * 2.6f, 4 + std::sin(a) * 2.6f, 0.9f, seam);
}

void Pointer(CPainter& p)
{
    std::vector<SPoint> arrow = {{1, 1}, {1, 22}, {6.5f, 17}, {10.5f, 26}, {14, 24.5f}, {10, 16}, {17, 16}};
    p.FillPolygon({{0, 0}, {0, 24.5f}, {6.2f, 19}, {10, 27.8f}, {15.6f, 25.2f}, {11.8f, 17.2f}, {19.5f, 17.2f}}, INK);
    p.FillPolygon(arrow, 0xFFFFFFFF);
    p.FillPolygon({{2.2f, 3.5f}, {2.2f, 12}, {8, 8.5f}}, 0xFFDDE6F0);
}

} // namespace

void AddSpriteSheets(SheetList& sheets)
{
    const char* S = "graphics/sprites/";
    auto add = [&](const char* name, int w, int h, std::function<void(CPainter&)> draw) {
        AddPicture(sheets, std::string(S) + name, w, h, true, std::move(draw));
    };
    // Batsmen in blue helmets; the striker carries a bat. The bowler and
    // the fielders wear the fielding side's white, the keeper his gloves.
    add("playerb1.bmp", 16, 16, [](CPainter& p) {
        Player(p, 0xFFF4F4F4, 0xFF1E4FA8);
        p.ThickLine(11.5f, 10, 15, 14.5f, 2.2f, 0xFF5A3A14);
        p.ThickLine(11.5f, 10, 15, 14.5f, 1.4f, 0xFFE9D3A0);
    });
    add("playerb2.bmp", 16, 16, [](CPainter& p) { Player(p, 0xFFF4F4F4, 0xFF1E4FA8); });
    add("playerbowler.bmp", 16, 16, [](CPainter& p) {
        Player(p, 0xFFF4F4F4, 0xFF1B6E2A);
        p.FillEllipse(13, 4, 2.2f, 2.2f, 0xFFC41E2A);
    });
    add("playerwk.bmp", 16, 16, [](CPainter& p) {
        Player(p, 0xFFF4F4F4, 0xFF1B6E2A);
        p.FillEllipse(3, 12, 2.4f, 2.0f, 0xFFE8A030);
        p.FillEllipse(13, 12, 2.4f, 2.0f, 0xFFE8A030);
    });
    add("player.bmp", 16, 16, [](CPainter& p) { Player(p, 0xFFF4F4F4, 0xFF1B6E2A); });
    add("umpwi.bmp", 16, 16, [](CPainter& p) { Player(p, 0xFFFFFFFF, 0xFF202020); });
    add("umpsl.bmp", 16, 16, [](CPainter& p) { Player(p, 0xFFE8EEF8, 0xFF202020); });
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i + 1);
        AddPicture(sheets, std::string(S) + "ball" + n + ".bmp", 8, 8, true,
                   [i](CPainter& p) { Ball(p, 0xFFC41E2A, 0xFFF4EBD0, i); });
        AddPicture(sheets, std::string(S) + "wball" + n + ".bmp", 8, 8, true,
                   [i](CPainter& p) { Ball(p, 0xFFF2F2EA, 0xFF6A6A6A, i); });
    }
    add("ballshadow.bmp", 8, 8, [](CPainter& p) { p.FillEllipse(4, 4.5f, 3.4f, 2.4f, 0xFF1E3A1E); });
    add("stumps_intact.bmp", 8, 12, [](CPainter& p) { DrawStumps(p, 1, 1, 6, 10.5f, false); });
    add("stumps_broken.bmp", 8, 12, [](CPainter& p) { DrawStumps(p, 1, 1, 6, 10.5f, true); });

    AddPicture(sheets, "graphics/mouse/mousepointer.bmp", 32, 32, true, Pointer);
    AddPicture(sheets, "graphics/mouse/mousepointerld.bmp", 32, 32, true, [](CPainter& p) {
        // The pointer with a cricket ball beside it: busy.
        Pointer(p);
        DrawCricketBall(p, 23, 23, 7.5f, 0xFFC41E2A, 0xFFF4EBD0, 0.7f);
    });
}

} // namespace art
