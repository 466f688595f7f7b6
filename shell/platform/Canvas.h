#pragma once
// The game's one drawing surface: 1024 x 768 pixels of 32-bit ARGB kept in
// memory. Every drawing function writes here; the frame uploads the whole
// surface to the window once. The surface itself is always opaque: drawing
// blends into it and leaves its alpha at 0xFF.
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int CANVAS_WIDTH = 1024;
constexpr int CANVAS_HEIGHT = 768;

// Colours every screen draws its texts in (0xAARRGGBB).
inline constexpr uint32_t WHITE = 0xFFFFFFFFu;
inline constexpr uint32_t YELLOW = 0xFFFFFF00u;
inline constexpr uint32_t GREY = 0xFFCDCDCDu;

// A clip rectangle, half-open: x in [x1, x2), y in [y1, y2).
struct CClipRect {
    int x1 = 0;
    int y1 = 0;
    int x2 = CANVAS_WIDTH;
    int y2 = CANVAS_HEIGHT;
};

class CCanvas {
public:
    CCanvas();

    uint32_t* Pixels() { return mv_pixels.data(); }
    const uint32_t* Pixels() const { return mv_pixels.data(); }
    int Pitch() const { return CANVAS_WIDTH * 4; }
    uint32_t At(int x, int y) const { return mv_pixels[static_cast<size_t>(y) * CANVAS_WIDTH + x]; }

    void Clear(uint32_t colour);

    // Opaque fill of [x1, x2) x [y1, y2), cut to the surface.
    void Fill(int x1, int y1, int x2, int y2, uint32_t colour);

    // The blended fill: per channel, colour x (1 - colour) + background x
    // background, saturated at full intensity.
    void FillBlended(int x1, int y1, int x2, int y2, uint32_t colour);

    // A one-pixel line including both end points; points must lie on the
    // surface.
    void Line(int x1, int y1, int x2, int y2, uint32_t colour);

    // Blends an 8-bit coverage mask (w x h, row stride w) at (x, y) in the
    // colour, the colour's alpha scaling the coverage; cut to the clip.
    void BlendMask(const uint8_t* mask, int w, int h, int x, int y, uint32_t colour, const CClipRect& clip);

    // Blends an ARGB image (w x h, row stride w) scaled to dw x dh with its
    // top-left corner at (x, y); nearest pixel, alpha-blended, cut to the
    // surface.
    void BlendImage(const uint32_t* image, int w, int h, int x, int y, int dw, int dh);

private:
    std::vector<uint32_t> mv_pixels;
};
