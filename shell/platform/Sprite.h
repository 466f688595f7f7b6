#pragma once
// One picture loaded from a BMP file. Pixels of the colour key (magenta)
// are fully transparent. A sprite has one owner and is never shared; it is
// released before the display device is reset and loaded again afterwards.
#include <cstdint>
#include <string>
#include <vector>

class CCanvas;

class CSprite {
public:
    // Largest picture side accepted; the game's pictures are far smaller.
    static constexpr int MAX_SIDE = 4096;

    bool LoadFromFile(const std::string& path);
    // Draws the whole picture with its top-left corner at (x, y) into the
    // system object's canvas, through CSystem::DrawSprite (so it is logged).
    void Draw(int x, int y) const;
    // The whole picture scaled to width x height.
    void DrawScaled(int x, int y, int width, int height) const;
    void Draw(CCanvas& canvas, int x, int y) const;
    void DrawScaled(CCanvas& canvas, int x, int y, int width, int height) const;
    void Release();

    bool IsLoaded() const { return !mv_pixels.empty(); }
    const std::string& Path() const { return ms_path; }

    int32_t mi_width = 0;
    int32_t mi_height = 0;
    uint32_t mi_colourKey = 0xFFFF00FF;

private:
    std::vector<uint32_t> mv_pixels; // ARGB, mi_width x mi_height
    std::string ms_path;
};
