/*
 * Rasterises rectangles, gradients, curved shapes and text into the top-left corner of a shared
 * canvas and writes parts of it out as BMP files. Begin has to come first, as it sets the picture
 * size that later calls clip or check against. Shapes and text end in Blend, which changes a pixel
 * and its ink byte together; the curved and slanted ones get there through FillShape, each
 * bringing its own inside test and distance estimate. Grain and Mirror work on the pixels
 * directly. SaveRegion reads colour and ink side by side, so the two must stay in step.
 */
#include "tools/artgen/Painter.h"

#include "shell/platform/System.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr int SAMPLES = 4; // per axis

uint32_t Channel(uint32_t c, int shift) { return (c >> shift) & 0xFF; }

uint32_t Pack(float r, float g, float b)
{
    auto clamp = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    return 0xFF000000u | (clamp(r) << 16) | (clamp(g) << 8) | clamp(b);
}

float SegmentDistance(float px, float py, float x1, float y1, float x2, float y2)
{
    float dx = x2 - x1, dy = y2 - y1;
    float len2 = dx * dx + dy * dy;
    float t = len2 > 0.0f ? ((px - x1) * dx + (py - y1) * dy) / len2 : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    float ex = x1 + t * dx - px, ey = y1 + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

// Roughly how far a point (relative to the centre) lies outside an
// ellipse, in pixels; negative inside. Exact for circles, and on the safe
// side elsewhere only far from the edge, which is all it is used for.
float EllipseDistance(float dx, float dy, float rx, float ry)
{
    // q is 1 on the edge and grows outwards. With a circle of radius 10, a point 15 from the
    // centre gives q = 1.5 and a result of 5; one 5 from the centre gives q = 0.5 and, halved,
    // -2.5. The size never exceeds the true distance, which FillShape relies on.
    float q = std::sqrt((dx / rx) * (dx / rx) + (dy / ry) * (dy / ry));
    return (q - 1.0f) * std::min(rx, ry) * (q > 1.0f ? 1.0f : 0.5f);
}

} // namespace

uint32_t Mix(uint32_t a, uint32_t b, float t)
{
    float u = 1.0f - t;
    uint32_t alpha = static_cast<uint32_t>(Channel(a, 24) * u + Channel(b, 24) * t + 0.5f);
    return (Pack(Channel(a, 16) * u + Channel(b, 16) * t, Channel(a, 8) * u + Channel(b, 8) * t,
                 Channel(a, 0) * u + Channel(b, 0) * t) &
            0x00FFFFFFu) |
           (std::min(alpha, 255u) << 24);
}

// Up to 1 the channels are scaled and alpha is kept; above 1 the colour moves towards white. A
// channel of 0x80 becomes 0x40 at 0.5 and 0xC0 at 1.5, and from 2 on the result is white.
uint32_t Shade(uint32_t c, float f)
{
    if (f <= 1.0f)
        return (Pack(Channel(c, 16) * f, Channel(c, 8) * f, Channel(c, 0) * f) & 0x00FFFFFFu) | (c & 0xFF000000u);
    return Mix(c, 0xFFFFFFFF, std::min(f - 1.0f, 1.0f));
}

CPainter::CPainter(CCanvas& canvas) : m_canvas(canvas), mv_ink(static_cast<size_t>(CANVAS_WIDTH) * CANVAS_HEIGHT, 0)
{
}

void CPainter::Begin(int w, int h, bool transparent, uint32_t under)
{
    mi_w = std::clamp(w, 1, CANVAS_WIDTH);
    mi_h = std::clamp(h, 1, CANVAS_HEIGHT);
    mb_transparent = transparent;
    m_canvas.Fill(0, 0, mi_w, mi_h, under);
    // Cleared row by row because ink rows lie CANVAS_WIDTH apart, like the canvas pixels, even
    // when the picture is narrower.
    for (int y = 0; y < mi_h; ++y)
        std::fill_n(&mv_ink[static_cast<size_t>(y) * CANVAS_WIDTH], mi_w, transparent ? 0 : 255);
}

void CPainter::Blend(int x, int y, uint32_t colour, uint32_t coverage)
{
    if (x < 0 || y < 0 || x >= mi_w || y >= mi_h || coverage == 0)
        return;
    uint32_t a = coverage * (colour >> 24) / 255;
    if (a == 0)
        return;
    size_t i = static_cast<size_t>(y) * CANVAS_WIDTH + x;
    uint32_t& p = m_canvas.Pixels()[i];
    if (a == 255) {
        p = colour | 0xFF000000u;
        mv_ink[i] = 255;
        return;
    }
    // The colour is made opaque here because its alpha is already part of a and must not count
    // twice. With ink 128 and a = 128, the ink below rises by 127 * 128 / 255 = 63 to 191; it
    // cannot pass 255.
    p = Mix(p, colour | 0xFF000000u, static_cast<float>(a) / 255.0f);
    // Ink adds up like paint layers: a + b (1 - a).
    mv_ink[i] = static_cast<uint8_t>(mv_ink[i] + (255 - mv_ink[i]) * a / 255);
}

void CPainter::FillRect(int x1, int y1, int x2, int y2, uint32_t colour)
{
    for (int y = std::max(y1, 0); y < std::min(y2, mi_h); ++y)
        for (int x = std::max(x1, 0); x < std::min(x2, mi_w); ++x)
            Blend(x, y, colour, 255);
}

void CPainter::GradientV(int x1, int y1, int x2, int y2, uint32_t top, uint32_t bottom)
{
    for (int y = y1; y < y2; ++y) {
        // Dividing by the row count minus one makes the last row exactly the bottom colour: five
        // rows get 0, 0.25, 0.5, 0.75 and 1. A single row would divide by zero, so it takes the
        // top colour.
        float t = y2 - y1 > 1 ? static_cast<float>(y - y1) / static_cast<float>(y2 - y1 - 1) : 0.0f;
        FillRect(x1, y, x2, y + 1, Mix(top, bottom, t));
    }
}

void CPainter::GradientH(int x1, int y1, int x2, int y2, uint32_t left, uint32_t right)
{
    for (int x = x1; x < x2; ++x) {
        float t = x2 - x1 > 1 ? static_cast<float>(x - x1) / static_cast<float>(x2 - x1 - 1) : 0.0f;
        FillRect(x, y1, x + 1, y2, Mix(left, right, t));
    }
}

void CPainter::Frame(int x1, int y1, int x2, int y2, uint32_t colour)
{
    FillRect(x1, y1, x2, y1 + 1, colour);
    FillRect(x1, y2 - 1, x2, y2, colour);
    FillRect(x1, y1, x1 + 1, y2, colour);
    FillRect(x2 - 1, y1, x2, y2, colour);
}

void CPainter::Bevel(int x1, int y1, int x2, int y2, uint32_t light, uint32_t dark, bool sunken)
{
    if (sunken)
        std::swap(light, dark);
    FillRect(x1, y1, x2, y1 + 1, light);
    FillRect(x1, y1, x1 + 1, y2, light);
    FillRect(x1, y2 - 1, x2, y2, dark);
    FillRect(x2 - 1, y1, x2, y2, dark);
}

// Each pixel is blended at most once per shape, so a translucent colour comes out even. The
// distance may be rough, but it must not overstate how far away the edge is, or partly covered
// pixels would be skipped or filled solid.
template <class Inside, class Distance>
void CPainter::FillShape(float x1, float y1, float x2, float y2, uint32_t colour, Inside inside, Distance distance)
{
    int px1 = std::max(static_cast<int>(std::floor(x1)), 0);
    int py1 = std::max(static_cast<int>(std::floor(y1)), 0);
    int px2 = std::min(static_cast<int>(std::ceil(x2)) + 1, mi_w);
    int py2 = std::min(static_cast<int>(std::ceil(y2)) + 1, mi_h);
    for (int y = py1; y < py2; ++y)
        for (int x = px1; x < px2; ++x) {
            // A pixel wholly inside or outside needs no samples.
            float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // A pixel's corners are about 0.71 from its centre, so beyond 1 on either side the
            // edge cannot cross it.
            if (d > 1.0f)
                continue;
            if (d < -1.0f) {
                Blend(x, y, colour, 255);
                continue;
            }
            int hits = 0;
            // Samples sit at the centres of a 4 x 4 grid, at offsets 0.125, 0.375, 0.625 and
            // 0.875. Eight hits give a coverage of 8 * 255 / 16 = 127.
            for (int sy = 0; sy < SAMPLES; ++sy)
                for (int sx = 0; sx < SAMPLES; ++sx)
                    hits += inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / SAMPLES,
                                   static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / SAMPLES);
            if (hits)
                Blend(x, y, colour, static_cast<uint32_t>(hits * 255 / (SAMPLES * SAMPLES)));
        }
}

void CPainter::FillEllipse(float cx, float cy, float rx, float ry, uint32_t colour)
{
    if (rx <= 0.0f || ry <= 0.0f)
        return;
    FillShape(
        cx - rx, cy - ry, cx + rx, cy + ry, colour,
        [=](float x, float y) {
            float dx = (x - cx) / rx, dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1.0f;
        },
        [=](float x, float y) { return EllipseDistance(x - cx, y - cy, rx, ry); });
}

void CPainter::Ring(float cx, float cy, float rx, float ry, float thickness, uint32_t colour)
{
    float irx = rx - thickness, iry = ry - thickness;
    FillShape(
        cx - rx, cy - ry, cx + rx, cy + ry, colour,
        [=](float x, float y) {
            float dx = (x - cx) / rx, dy = (y - cy) / ry;
            if (dx * dx + dy * dy > 1.0f)
                return false;
            if (irx <= 0.0f || iry <= 0.0f)
                return true;
            float ix = (x - cx) / irx, iy = (y - cy) / iry;
            return ix * ix + iy * iy > 1.0f;
        },
        [=](float x, float y) {
            float outer = EllipseDistance(x - cx, y - cy, rx, ry);
            if (irx <= 0.0f || iry <= 0.0f)
                return outer;
            // Inside the hole the inner distance is negative, so negating it makes it win. At the
            // centre of a circular ring of radius 20 and thickness 4, outer is -10 and the other
            // term 8, so the pixel is skipped.
            return std::max(outer, -EllipseDistance(x - cx, y - cy, irx, iry));
        });
}

void CPainter::DashedRing(float cx, float cy, float r, float thickness, float dash, uint32_t colour)
{
    float inner = r - thickness;
    auto distance = [=](float x, float y) {
        float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
        return std::max(d - r, inner - d);
    };
    // The distance handed over is never negative. It knows nothing of the gaps between dashes, and
    // a value below -1 would make FillShape paint straight across them, so the pixels of the band
    // are all sampled.
    FillShape(cx - r, cy - r, cx + r, cy + r, colour, [=](float x, float y) {
        float dx = x - cx, dy = y - cy;
        float d2 = dx * dx + dy * dy;
        if (d2 > r * r || d2 < inner * inner)
            return false;
        // Adding pi gives 0 to 2 pi, counted clockwise on screen from the left-hand side. With
        // dash 0.5, an angle of 0.7 falls in step 1, a gap, and 1.2 in step 2, which is drawn.
        // dash must be above zero.
        float a = std::atan2(dy, dx) + 3.14159265f;
        return static_cast<int>(a / dash) % 2 == 0;
    }, [=](float x, float y) { return distance(x, y) > 1.0f ? distance(x, y) : 0.0f; });
}

void CPainter::FillPolygon(const std::vector<SPoint>& points, uint32_t colour)
{
    if (points.size() < 3)
        return;
    float x1 = points[0].x, x2 = x1, y1 = points[0].y, y2 = y1;
    for (const SPoint& p : points) {
        x1 = std::min(x1, p.x);
        x2 = std::max(x2, p.x);
        y1 = std::min(y1, p.y);
        y2 = std::max(y2, p.y);
    }
    auto inside = [&points](float x, float y) {
        bool in = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const SPoint& a = points[i];
            const SPoint& b = points[j];
            // Counts edges to the right of the point; an odd count means inside. Testing both ends
            // the same way rejects level edges, so the division never sees b.y - a.y = 0.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                in = !in;
        }
        return in;
    };
    auto distance = [&points, inside](float x, float y) {
        float nearest = 1e9f;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++)
            nearest = std::min(nearest, SegmentDistance(x, y, points[i].x, points[i].y, points[j].x, points[j].y));
        return inside(x, y) ? -nearest : nearest;
    };
    FillShape(x1, y1, x2, y2, colour, inside, distance);
}

void CPainter::ThickLine(float x1, float y1, float x2, float y2, float width, uint32_t colour)
{
    float h = width * 0.5f;
    FillShape(
        std::min(x1, x2) - h, std::min(y1, y2) - h, std::max(x1, x2) + h, std::max(y1, y2) + h, colour,
        [=](float x, float y) { return SegmentDistance(x, y, x1, y1, x2, y2) <= h; },
        [=](float x, float y) { return SegmentDistance(x, y, x1, y1, x2, y2) - h; });
}

void CPainter::FillRoundRect(float x1, float y1, float x2, float y2, float radius, uint32_t colour)
{
    // Clamping the point into the rectangle shrunk by radius finds the corner centre or straight
    // part it belongs to. std::clamp needs ordered bounds, so radius may be at most half the
    // shorter side.
    auto distance = [=](float x, float y) {
        float cx = std::clamp(x, x1 + radius, x2 - radius);
        float cy = std::clamp(y, y1 + radius, y2 - radius);
        float dx = x - cx, dy = y - cy;
        float outside = std::sqrt(dx * dx + dy * dy) - radius;
        // Inside the straight part: the distance to the nearest side.
        if (dx == 0.0f && dy == 0.0f)
            return -std::min({x - x1, x2 - x, y - y1, y2 - y});
        return outside;
    };
    FillShape(
        x1, y1, x2, y2, colour,
        [=](float x, float y) {
            if (x < x1 || x > x2 || y < y1 || y > y2)
                return false;
            float cx = std::clamp(x, x1 + radius, x2 - radius);
            float cy = std::clamp(y, y1 + radius, y2 - radius);
            float dx = x - cx, dy = y - cy;
            return dx * dx + dy * dy <= radius * radius;
        },
        distance);
}

void CPainter::Arrow(float x1, float y1, float x2, float y2, float width, float head, uint32_t colour)
{
    float dx = x2 - x1, dy = y2 - y1;
    float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0.0f)
        return;
    float ux = dx / len, uy = dy / len;
    float bx = x2 - ux * head, by = y2 - uy * head;
    ThickLine(x1, y1, bx, by, width, colour);
    // (-uy, ux) is the direction turned by a right angle. From (0, 0) to (20, 0) with head 10, the
    // base is at (10, 0) and the corners at (10, 6) and (10, -6).
    FillPolygon({{x2, y2}, {bx - uy * head * 0.6f, by + ux * head * 0.6f}, {bx + uy * head * 0.6f, by - ux * head * 0.6f}},
                colour);
}

CFont* CPainter::Font(int height, bool heavy)
{
    int key = heavy ? -height : height;
    auto it = m_fonts.find(key);
    if (it == m_fonts.end()) {
        auto font = std::make_unique<CFont>();
        font->Create(FONT_FILE_BOLD, height, heavy);
        it = m_fonts.emplace(key, std::move(font)).first;
    }
    // A font that did not become valid stays in the map, so later calls get null without another
    // Create. The map keeps ownership; callers must not delete the pointer.
    return it->second->IsValid() ? it->second.get() : nullptr;
}

int CPainter::TextWidth(int height, const char* text, bool heavy)
{
    CFont* font = Font(height, heavy);
    return font ? font->LineWidth(text) : 0;
}

int CPainter::TextHeight(int height, bool heavy)
{
    CFont* font = Font(height, heavy);
    return font ? font->LineHeight() : height;
}

int CPainter::Text(int x, int y, int align, uint32_t colour, int height, const char* text, bool heavy)
{
    CFont* font = Font(height, heavy);
    const CTextImage* image = font ? font->Line(text) : nullptr;
    if (!image)
        return 0;
    int left = align == ALIGN_CENTRE ? x - image->mi_width / 2 : align == ALIGN_RIGHT ? x - image->mi_width : x;
    for (int my = 0; my < image->mi_maskHeight; ++my)
        for (int mx = 0; mx < image->mi_maskWidth; ++mx)
            Blend(left + image->mi_maskX + mx, y + image->mi_maskY + my, colour,
                  image->mv_coverage[static_cast<size_t>(my) * image->mi_maskWidth + mx]);
    return image->mi_width;
}

int CPainter::ShadowText(int x, int y, int align, uint32_t colour, int height, const char* text, bool heavy)
{
    Text(x + 1, y + 1, align, 0xC0000000, height, text, heavy);
    return Text(x, y, align, colour, height, text, heavy);
}

void CPainter::FitText(int x1, int y1, int x2, int y2, uint32_t colour, int height, const char* text, bool shadow)
{
    int size = height;
    // Stops at 7 even if the text is still too wide; it then overhangs both sides alike. Each size
    // tried stays in the font cache.
    while (size > 7 && TextWidth(size, text) > x2 - x1)
        --size;
    int y = (y1 + y2) / 2 - TextHeight(size) / 2;
    if (shadow)
        ShadowText((x1 + x2) / 2, y, ALIGN_CENTRE, colour, size, text);
    else
        Text((x1 + x2) / 2, y, ALIGN_CENTRE, colour, size, text);
}

void CPainter::Grain(int x1, int y1, int x2, int y2, float amount, uint32_t seed)
{
    CArtRand rand(seed);
    for (int y = std::max(y1, 0); y < std::min(y2, mi_h); ++y)
        for (int x = std::max(x1, 0); x < std::min(x2, mi_w); ++x) {
            uint32_t& p = m_canvas.Pixels()[static_cast<size_t>(y) * CANVAS_WIDTH + x];
            // With amount 0.2 the factor runs from 0.9 to just under 1.1. Ink is left alone, so
            // undrawn pixels of a transparent picture still save as the key.
            p = Shade(p, 1.0f + (rand.Unit() - 0.5f) * amount);
        }
}

void CPainter::Mirror(int x1, int y1, int x2, int y2)
{
    for (int y = std::max(y1, 0); y < std::min(y2, mi_h); ++y) {
        size_t row = static_cast<size_t>(y) * CANVAS_WIDTH;
        // Only the rows are clipped above; x1 and x2 must already lie within the picture, with x1
        // not above x2.
        std::reverse(m_canvas.Pixels() + row + x1, m_canvas.Pixels() + row + x2);
        std::reverse(mv_ink.begin() + static_cast<std::ptrdiff_t>(row + x1),
                     mv_ink.begin() + static_cast<std::ptrdiff_t>(row + x2));
    }
}

bool CPainter::SaveRegion(const std::string& path, int rx, int ry, int w, int h) const
{
    if (rx < 0 || ry < 0 || w < 1 || h < 1 || rx + w > mi_w || ry + h > mi_h)
        return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24);
    if (!surface)
        return false;
    SDL_LockSurface(surface);
    for (int y = 0; y < h; ++y) {
        uint8_t* out = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < w; ++x) {
            size_t i = static_cast<size_t>(y + ry) * CANVAS_WIDTH + x + rx;
            // Ink of 127 becomes the key and 128 stays. On a fresh pixel an opaque colour with
            // eight of sixteen samples is therefore dropped, while nine, at 143, keep it. The
            // nudge below applies to opaque pictures as well.
            uint32_t p = mb_transparent && mv_ink[i] < 128 ? KEY_COLOUR : m_canvas.Pixels()[i];
            // A drawn pixel that happens to be the key colour would vanish:
            // nudge it off the key.
            if (!(mb_transparent && mv_ink[i] < 128) && (p & 0xFFFFFF) == (KEY_COLOUR & 0xFFFFFF))
                p = 0xFFFE00FF;
            out[3 * x] = static_cast<uint8_t>(p);           // blue
            out[3 * x + 1] = static_cast<uint8_t>(p >> 8);  // green
            out[3 * x + 2] = static_cast<uint8_t>(p >> 16); // red
        }
    }
    SDL_UnlockSurface(surface);
    bool ok = SDL_SaveBMP(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace art
