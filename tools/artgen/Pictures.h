#pragma once
// The pictures the generator makes. Each sheet is drawn once and saved as
// one or more files: a plain picture is one file covering the sheet; a skin
// widget is drawn whole and cut into its caps and middle pieces, so that the
// pieces always join.
#include "tools/artgen/Painter.h"

#include <functional>
#include <string>
#include <vector>

namespace art {

// The gold of the logo, the loading bar and the frame's lines.
inline constexpr uint32_t GOLD = 0xFFF2C230;

struct CPiece {
    std::string ms_path; // relative to the game folder
    int mi_x;
    int mi_y;
    int mi_width;
    int mi_height;
};

struct CSheet {
    int mi_width;
    int mi_height;
    bool mb_transparent;
    std::function<void(CPainter&)> m_draw;
    std::vector<CPiece> mv_pieces;
};

using SheetList = std::vector<CSheet>;

// A sheet saved whole as one file.
void AddPicture(SheetList& sheets, std::string path, int w, int h, bool transparent,
                std::function<void(CPainter&)> draw);

// Common drawings.
void DrawTile(CPainter& p, int w, int h, uint32_t base);         // opaque rounded tile with a bevel
void DrawCricketBall(CPainter& p, float cx, float cy, float r, uint32_t leather, uint32_t seam, float seamAngle);
void DrawBat(CPainter& p, float x1, float y1, float x2, float y2, float width); // handle end to toe
void DrawStumps(CPainter& p, float x, float y, float w, float h, bool broken);
// The ground seen from above in the match's field units (boundary centre
// (394, 280), radius 262): mown stripes, the rope, the fielding circle, the
// square, the pitch and its creases. A field point (x, y) lands on
// (ox + x * scale, oy + y * scale); `details` adds creases and the circle;
// without `pitch` the square and the pitch are left as grass.
void DrawGround(CPainter& p, float ox, float oy, float scale, bool details, bool pitch = true);

// The tables of the generator, by group.
void AddIconSheets(SheetList& sheets);   // icons, tiles, flags, badges
void AddSpriteSheets(SheetList& sheets); // the 2D view's sprites, pointers
void AddSceneSheets(SheetList& sheets);  // field pictures, backgrounds, logo, exit pages, photo
void AddSkinSheets(SheetList& sheets);   // the "std" skin and its frame images

} // namespace art
