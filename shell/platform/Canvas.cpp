#include "shell/platform/Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// One channel of the blended fill, both in 0..255, rounded to nearest.
uint8_t BlendChannel(uint32_t c, uint32_t b)
{
    uint32_t v = (c * (255 - c) + b * b + 127) / 255;
    return static_cast<uint8_t>(std::min<uint32_t>(v, 255));
}

// dst blended towards src by a (0..255), rounded to nearest; result opaque.
// Red and blue go through together in one word, green in another; each
// 16-bit lane holds at most 255 x 255 + 128, so lanes never carry into each
// other, and (t + (t >> 8)) >> 8 with t = v + 128 is v / 255 rounded.
inline uint32_t Over(uint32_t dst, uint32_t src, uint32_t a)
{
    if (a == 0)
        return dst;
    if (a == 255)
        return src | 0xFF000000u;
    uint32_t ia = 255 - a;
    uint32_t rb = (src & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * ia + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t g = ((src >> 8) & 0xFFu) * a + ((dst >> 8) & 0xFFu) * ia + 0x80u;
    g = ((g + (g >> 8)) >> 8) & 0xFFu;
    return 0xFF000000u | rb | (g << 8);
}

} // namespace

CCanvas::CCanvas() : mv_pixels(static_cast<size_t>(CANVAS_WIDTH) * CANVAS_HEIGHT, 0xFF000000u) {}

void CCanvas::Clear(uint32_t colour)
{
    std::fill(mv_pixels.begin(), mv_pixels.end(), colour | 0xFF000000u);
}

void CCanvas::Fill(int x1, int y1, int x2, int y2, uint32_t colour)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, CANVAS_WIDTH);
    y2 = std::min(y2, CANVAS_HEIGHT);
    colour |= 0xFF000000u;
    for (int y = y1; y < y2; ++y) {
        uint32_t* row = &mv_pixels[static_cast<size_t>(y) * CANVAS_WIDTH];
        std::fill(row + x1, row + std::max(x1, x2), colour);
    }
}

void CCanvas::FillBlended(int x1, int y1, int x2, int y2, uint32_t colour)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, CANVAS_WIDTH);
    y2 = std::min(y2, CANVAS_HEIGHT);
    // The result of a channel depends only on the background's channel, so
    // one table per channel, already in place, covers every pixel.
    uint32_t table[3][256];
    const uint32_t c[3] = {(colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF};
    for (int ch = 0; ch < 3; ++ch)
        for (uint32_t b = 0; b < 256; ++b)
            table[ch][b] = uint32_t(BlendChannel(c[ch], b)) << (16 - 8 * ch);
    for (int y = y1; y < y2; ++y) {
        uint32_t* row = &mv_pixels[static_cast<size_t>(y) * CANVAS_WIDTH];
        for (int x = x1; x < x2; ++x) {
            uint32_t p = row[x];
            row[x] = 0xFF000000u | table[0][(p >> 16) & 0xFF] | table[1][(p >> 8) & 0xFF] | table[2][p & 0xFF];
        }
    }
}

void CCanvas::Line(int x1, int y1, int x2, int y2, uint32_t colour)
{
    // Bresenham; both ends drawn. The caller clamps the points to the surface.
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    uint32_t a = colour >> 24;
    for (;;) {
        if (x1 >= 0 && x1 < CANVAS_WIDTH && y1 >= 0 && y1 < CANVAS_HEIGHT) {
            uint32_t& p = mv_pixels[static_cast<size_t>(y1) * CANVAS_WIDTH + x1];
            p = Over(p, colour, a);
        }
        if (x1 == x2 && y1 == y2)
            break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void CCanvas::BlendMask(const uint8_t* mask, int w, int h, int x, int y, uint32_t colour, const CClipRect& clip)
{
    int cx1 = std::max({clip.x1, 0, x});
    int cy1 = std::max({clip.y1, 0, y});
    int cx2 = std::min({clip.x2, CANVAS_WIDTH, x + w});
    int cy2 = std::min({clip.y2, CANVAS_HEIGHT, y + h});
    uint32_t alpha = colour >> 24;
    for (int py = cy1; py < cy2; ++py) {
        const uint8_t* m = mask + static_cast<size_t>(py - y) * w + (cx1 - x);
        uint32_t* row = &mv_pixels[static_cast<size_t>(py) * CANVAS_WIDTH];
        if (alpha == 255) {
            int px = cx1;
            // Text is mostly blank between strokes: skip blank stretches
            // eight pixels at a time.
            for (; px + 8 <= cx2; px += 8, m += 8) {
                uint64_t eight;
                std::memcpy(&eight, m, 8);
                if (eight == 0)
                    continue;
                for (int k = 0; k < 8; ++k)
                    if (m[k])
                        row[px + k] = Over(row[px + k], colour, m[k]);
            }
            for (; px < cx2; ++px, ++m)
                if (*m)
                    row[px] = Over(row[px], colour, *m);
        } else {
            for (int px = cx1; px < cx2; ++px, ++m)
                if (*m)
                    row[px] = Over(row[px], colour, (*m * alpha + 127) / 255);
        }
    }
}

void CCanvas::BlendImage(const uint32_t* image, int w, int h, int x, int y, int dw, int dh)
{
    if (w <= 0 || h <= 0 || dw <= 0 || dh <= 0)
        return;
    int cx1 = std::max(0, x), cy1 = std::max(0, y);
    int cx2 = static_cast<int>(std::min<long long>(CANVAS_WIDTH, static_cast<long long>(x) + dw));
    int cy2 = static_cast<int>(std::min<long long>(CANVAS_HEIGHT, static_cast<long long>(y) + dh));
    if (cx1 >= cx2 || cy1 >= cy2)
        return;
    if (dw == w && dh == h) {
        // Drawn at its own size (most pictures): the source rows run along
        // the canvas rows, and opaque pixels are copied.
        for (int py = cy1; py < cy2; ++py) {
            const uint32_t* src = image + static_cast<size_t>(py - y) * w + (cx1 - x);
            uint32_t* row = &mv_pixels[static_cast<size_t>(py) * CANVAS_WIDTH + cx1];
            for (int i = 0; i < cx2 - cx1; ++i) {
                const uint32_t s = src[i];
                const uint32_t a = s >> 24;
                if (a == 255)
                    row[i] = s;
                else if (a != 0)
                    row[i] = Over(row[i], s, a);
            }
        }
        return;
    }
    // The source column of every visible destination column (nearest pixel).
    int column[CANVAS_WIDTH];
    for (int px = cx1; px < cx2; ++px)
        column[px - cx1] = static_cast<int>(static_cast<long long>(px - x) * w / dw);
    for (int py = cy1; py < cy2; ++py) {
        int sy = static_cast<int>(static_cast<long long>(py - y) * h / dh);
        const uint32_t* src = image + static_cast<size_t>(sy) * w;
        uint32_t* row = &mv_pixels[static_cast<size_t>(py) * CANVAS_WIDTH];
        for (int px = cx1; px < cx2; ++px) {
            uint32_t s = src[column[px - cx1]];
            row[px] = Over(row[px], s, s >> 24);
        }
    }
}
