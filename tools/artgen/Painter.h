#pragma once
// The art generator's brush: draws one picture at a time into the top-left
// corner of the game's canvas, keeping beside it how much of each pixel is
// ink. Saving writes the picture as a 24-bit BMP; a pixel with less than
// half ink becomes the colour key (magenta), so sprites get clean edges.
// Shapes are anti-aliased by sampling each pixel 4 x 4 times.
#include "shell/platform/Canvas.h"
#include "shell/platform/Font.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace art {

constexpr uint32_t KEY_COLOUR = 0xFFFF00FF;

struct SPoint {
    float x;
    float y;
};

// A small generator of our own, so that the pictures never depend on (or
// disturb) the game's generator.
class CArtRand {
public:
    explicit CArtRand(uint32_t seed) : mi_state(seed * 2654435761u + 0x9E3779B9u) {}
    uint32_t Next()
    {
        mi_state ^= mi_state << 13;
        mi_state ^= mi_state >> 17;
        mi_state ^= mi_state << 5;
        return mi_state;
    }
    // 0 <= value < 1
    float Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }

private:
    uint32_t mi_state;
};

// Colour helpers.
uint32_t Mix(uint32_t a, uint32_t b, float t); // t 0: a, 1: b
uint32_t Shade(uint32_t c, float f);           // f < 1 darker, > 1 lighter

class CPainter {
public:
    explicit CPainter(CCanvas& canvas);

    // Starts a picture of w x h: transparent (everything key until drawn) or
    // opaque, the area cleared to `under` (for transparent pictures, the
    // colour that soft edges fade into).
    void Begin(int w, int h, bool transparent, uint32_t under = 0xFF202020);
    int Width() const { return mi_w; }
    int Height() const { return mi_h; }

    // One pixel blended by coverage 0..255 (the colour's own alpha scales it).
    void Blend(int x, int y, uint32_t colour, uint32_t coverage);

    void FillRect(int x1, int y1, int x2, int y2, uint32_t colour); // half-open
    void GradientV(int x1, int y1, int x2, int y2, uint32_t top, uint32_t bottom);
    void GradientH(int x1, int y1, int x2, int y2, uint32_t left, uint32_t right);
    void Frame(int x1, int y1, int x2, int y2, uint32_t colour); // one-pixel border inside the rectangle
    // A raised (or, with `sunken`, lowered) edge: light top-left, dark bottom-right.
    void Bevel(int x1, int y1, int x2, int y2, uint32_t light, uint32_t dark, bool sunken = false);

    void FillEllipse(float cx, float cy, float rx, float ry, uint32_t colour);
    void Ring(float cx, float cy, float rx, float ry, float thickness, uint32_t colour);
    // Ring drawn only where the angle (radians, 0 = east, clockwise on screen)
    // falls in dashes of `dash` radians with equal gaps.
    void DashedRing(float cx, float cy, float r, float thickness, float dash, uint32_t colour);
    void FillPolygon(const std::vector<SPoint>& points, uint32_t colour);
    void ThickLine(float x1, float y1, float x2, float y2, float width, uint32_t colour);
    void FillRoundRect(float x1, float y1, float x2, float y2, float radius, uint32_t colour);
    // An arrow from (x1, y1) to (x2, y2) with a head of the given size.
    void Arrow(float x1, float y1, float x2, float y2, float width, float head, uint32_t colour);

    // Text with its top-left (ALIGN_LEFT), top-centre (ALIGN_CENTRE) or
    // top-right (ALIGN_RIGHT) corner at (x, y). Returns the width.
    int Text(int x, int y, int align, uint32_t colour, int height, const char* text, bool heavy = false);
    // The same with a one-pixel dark shadow below right.
    int ShadowText(int x, int y, int align, uint32_t colour, int height, const char* text, bool heavy = false);
    int TextWidth(int height, const char* text, bool heavy = false);
    int TextHeight(int height, bool heavy = false);
    // Centres one line of text in the rectangle, shrinking the size until it fits.
    void FitText(int x1, int y1, int x2, int y2, uint32_t colour, int height, const char* text, bool shadow);

    // Fine grain: every pixel of the rectangle lightened or darkened a little.
    void Grain(int x1, int y1, int x2, int y2, float amount, uint32_t seed);

    // Mirrors the rectangle left to right in place, ink and all.
    void Mirror(int x1, int y1, int x2, int y2);

    // Writes the picture; false when the file cannot be written.
    bool Save(const std::string& path) const { return SaveRegion(path, 0, 0, mi_w, mi_h); }
    // Writes one piece of the picture (for skin images cut from one drawing).
    bool SaveRegion(const std::string& path, int x, int y, int w, int h) const;

    CCanvas& Canvas() { return m_canvas; }

private:
    // Fills the pixels of the box that the shape covers, sampling each
    // pixel 4 x 4 times. `distance` gives, for a pixel's centre, how far it
    // lies outside the shape (negative inside) where that is cheap to know,
    // so that pixels far from the edge are decided without sampling.
    template <class Inside, class Distance>
    void FillShape(float x1, float y1, float x2, float y2, uint32_t colour, Inside inside, Distance distance);
    template <class Inside>
    void FillShape(float x1, float y1, float x2, float y2, uint32_t colour, Inside inside)
    {
        FillShape(x1, y1, x2, y2, colour, inside, [](float, float) { return 0.0f; });
    }
    CFont* Font(int height, bool heavy);

    CCanvas& m_canvas;
    std::vector<uint8_t> mv_ink; // per canvas pixel, 0..255
    int mi_w = 0;
    int mi_h = 0;
    bool mb_transparent = false;
    std::map<int, std::unique_ptr<CFont>> m_fonts; // by height, heavy fonts negative
};

} // namespace art
