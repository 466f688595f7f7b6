/*
 * Reads finished pictures back from the game folder and arranges them on one canvas as sheets to
 * look at, saved as BMP files in a preview folder. SavePreviews runs the sheets one after another:
 * Start wipes the canvas, sprites and painter calls fill it, and Save writes it before the next
 * Start. The painter and the sprites draw on the same canvas, so whatever is drawn later covers
 * what is there. Loaded sprites are kept for the whole run, since skin pieces are drawn many times
 * over.
 */
#include "tools/artgen/Preview.h"

#include "shell/frontend/ResourceList.h"
#include "shell/gui/Skin.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/Headless.h"
#include "shell/platform/Sprite.h"
#include "shell/platform/System.h"
#include "tools/artgen/Painter.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace art {

namespace {

class CPreview {
public:
    CPreview(const std::string& gameDir, CCanvas& canvas) : ms_gameDir(gameDir), m_canvas(canvas), m_painter(canvas) {}

    // Loads a picture on first use and then serves it from the map; entries are not removed, so
    // the reference lasts as long as this object. The folder and path are joined as they stand, so
    // the folder must bring its own trailing separator.
    const CSprite& Sprite(const std::string& path)
    {
        auto it = m_sprites.find(path);
        if (it == m_sprites.end()) {
            auto sprite = std::make_unique<CSprite>();
            sprite->LoadFromFile(ms_gameDir + path);
            it = m_sprites.emplace(path, std::move(sprite)).first;
        }
        return *it->second;
    }
    const CSprite& Skin(int code)
    {
        // Skin codes count from 1 and the file table from 0, so code 1 is entry 0.
        return Sprite(std::string(SKIN_ROOT) + "/" + DEFAULT_SKIN_NAME + "/" + SKIN_IMAGE_FILES[code - 1]);
    }

    void Start(uint32_t colour)
    {
        m_painter.Begin(CANVAS_WIDTH, CANVAS_HEIGHT, false, colour);
    }
    // A chequered field shows where pictures are see-through.
    void Checks(int x1, int y1, int x2, int y2)
    {
        // Moving on by 8 changes x / 8 by exactly one, so the shades alternate wherever the area
        // starts. The min calls trim the last squares to the area.
        for (int y = y1; y < y2; y += 8)
            for (int x = x1; x < x2; x += 8)
                m_painter.FillRect(x, y, std::min(x + 8, x2), std::min(y + 8, y2),
                                   ((x / 8 + y / 8) % 2) ? 0xFF9AA0A6 : 0xFFB8BEC4);
    }
    void Label(int x, int y, const char* text, uint32_t colour = 0xFFFFFFFF, int align = ALIGN_LEFT)
    {
        m_painter.Text(x, y, align, colour, 15, text);
    }

    // Widgets tiled from the skin as the toolkit tiles them.
    void Button(int x, int y, int w, int first, const char* caption, int shift = 0)
    {
        Skin(first).Draw(m_canvas, x, y);
        // first is the code of the left cap, and the middle and right pieces must follow it
        // directly. A width of 165 takes 29 middle pieces, from x + 10 to x + 150, and puts the
        // right cap at x + 155. Drawn last, that cap covers the end of the row.
        for (int k = 0; k < w - 20; k += 5)
            Skin(first + 1).Draw(m_canvas, x + 10 + k, y);
        Skin(first + 2).Draw(m_canvas, x + w - 10, y);
        Label(x + w / 2 + shift, y + 2 + shift, caption, shift ? 0xFFFFFF00 : 0xFFFFFFFF, ALIGN_CENTRE);
    }
    void TitleBar(int x, int y, int w, int first, const char* caption, uint32_t colour)
    {
        Skin(first).Draw(m_canvas, x, y);
        for (int k = 0; k < w - 10; k += 5)
            Skin(first + 1).Draw(m_canvas, x + 5 + k, y);
        Skin(first + 2).Draw(m_canvas, x + w - 5, y);
        Label(x + 3, y + 3, caption, colour);
    }
    void Window(int x, int y, int w, int h, const char* caption)
    {
        // Rounds the middle part up to whole steps of 5, so that the right corners start where the
        // last piece's step ends. For w = 500, 459 becomes 460 and the corners go to x + 483.
        int big = std::max(0, ((w - 41) + 4) / 5 * 5);
        m_painter.FillRect(x + 5, y + 45, x + w - 4, y + h - 22, 0xFF7B7B7B);
        Skin(SKIN_DIALOG_BOTTOM_LEFT).Draw(m_canvas, x, y + h - 22);
        for (int k = 0; k < w - 41; k += 5)
            Skin(SKIN_DIALOG_BOTTOM_MIDDLE).Draw(m_canvas, x + 23 + k, y + h - 22);
        Skin(SKIN_DIALOG_BOTTOM_RIGHT).Draw(m_canvas, x + 23 + big, y + h - 22);
        Skin(SKIN_DIALOG_TOP_LEFT).Draw(m_canvas, x, y);
        for (int k = 0; k < w - 41; k += 5)
            Skin(SKIN_DIALOG_TOP_MIDDLE).Draw(m_canvas, x + 23 + k, y);
        Skin(SKIN_DIALOG_TOP_RIGHT).Draw(m_canvas, x + 23 + big, y);
        Label(x + 12, y + 10, caption);
    }
    void DropDown(int x, int y, int w, const char* caption)
    {
        Skin(SKIN_DROPDOWN_LEFT).Draw(m_canvas, x, y);
        for (int i = 0; i < w - 20; ++i)
            Skin(SKIN_DROPDOWN_MIDDLE).Draw(m_canvas, x + 5 + i, y);
        Skin(SKIN_DROPDOWN_RIGHT).Draw(m_canvas, x + w - 20, y);
        Label(x + 7, y + 5, caption);
    }
    void VScroll(int x, int y, int h, int value, int maximum)
    {
        Skin(SKIN_VSCROLL_UP_ARROW).Draw(m_canvas, x, y);
        Skin(SKIN_VSCROLL_DOWN_ARROW).Draw(m_canvas, x, y + h - 16);
        for (int i = 0; i <= h - 34; ++i)
            Skin(SKIN_VSCROLL_TRACK).Draw(m_canvas, x, y + 16 + i);
        // Kept as a float so that rounding does not add up over many values. With h = 400, maximum
        // 100 and value 20, the step is 366 / 101 = 3.62 and the thumb starts 72 below the track's
        // top.
        float step = static_cast<float>(h - 34) / static_cast<float>(maximum + 1);
        int n = std::max(3, static_cast<int>(step));
        int top = y + 16 + static_cast<int>(static_cast<float>(value) * step);
        for (int j = 0; j < n; j += 2)
            Skin(SKIN_VSCROLL_THUMB).Draw(m_canvas, x, top + j);
    }
    void HScroll(int x, int y, int w, int value, int maximum)
    {
        Skin(SKIN_HSCROLL_LEFT_ARROW).Draw(m_canvas, x, y);
        Skin(SKIN_HSCROLL_RIGHT_ARROW).Draw(m_canvas, x + w - 16, y);
        for (int i = 0; i <= w - 34; ++i)
            Skin(SKIN_HSCROLL_TRACK).Draw(m_canvas, x + 16 + i, y);
        // Whole numbers here, unlike VScroll: w = 300 with maximum 9 gives 266 / 10 = 26, and
        // value 3 puts the thumb 78 along the track. The thumb is at least 2 wide.
        int step = std::max(2, (w - 34) / (maximum + 1));
        int left = x + 16 + (w - 34) / (maximum + 1) * value;
        for (int i = 0; i < step; ++i)
            Skin(SKIN_HSCROLL_THUMB).Draw(m_canvas, left + i, y);
    }

    // Pictures laid out left to right in rows, each scaled by `scale`.
    void Flow(const std::vector<std::string>& paths, int scale, int gap)
    {
        int x = gap, y = gap, rowHeight = 0;
        for (const std::string& path : paths) {
            const CSprite& s = Sprite(path);
            int w = s.mi_width * scale, h = s.mi_height * scale;
            if (x + w + gap > CANVAS_WIDTH) {
                x = gap;
                y += rowHeight + gap;
                rowHeight = 0;
            }
            // The checks go down first, so they show through wherever the sprite leaves pixels
            // undrawn.
            Checks(x, y, x + w, y + h);
            s.DrawScaled(m_canvas, x, y, w, h);
            x += w + gap;
            rowHeight = std::max(rowHeight, h);
        }
    }

    bool Save(const std::string& path) { return SaveCanvas(m_canvas, path); }
    CPainter& Painter() { return m_painter; }
    CCanvas& Canvas() { return m_canvas; }

private:
    std::string ms_gameDir;
    CCanvas& m_canvas;
    CPainter m_painter;
    std::map<std::string, std::unique_ptr<CSprite>> m_sprites;
};

} // namespace

bool SavePreviews(const std::string& gameDir, const std::string& previewDir, CCanvas& canvas)
{
    // With an error code the call reports failure without throwing. The code is not looked at; a
    // folder that cannot be used shows up as a failed save.
    std::error_code error;
    std::filesystem::create_directories(previewDir, error);
    CPreview v(gameDir, canvas);

    // Every picture of the shared list and the 2D view, once, by size.
    std::vector<std::string> small, medium;
    std::set<std::string> seen;
    // Lists may share a path, so only its first appearance counts. The longer side decides: 20 x
    // 12 is small, 21 x 12 medium, and anything over 100 is left off these two sheets.
    auto sort = [&](const char* path) {
        if (!seen.insert(path).second)
            return;
        const CSprite& s = v.Sprite(path);
        int side = std::max(s.mi_width, s.mi_height);
        if (side <= 20)
            small.push_back(path);
        else if (side <= 100)
            medium.push_back(path);
    };
    for (const char* p : res::VIEW2D_SPRITES)
        sort(p);
    for (const char* p : res::LOADED_PICTURES)
        sort(p);
    sort(res::POINTER_PICTURE);
    sort(res::BUSY_POINTER_PICTURE);

    v.Start(0xFF30363C);
    v.Flow(small, 3, 8);
    bool ok = v.Save(previewDir + "icons_3x.bmp");

    v.Start(0xFF30363C);
    v.Flow(medium, 1, 6);
    // Because of the short circuit, one failed save stops the later ones from being written,
    // though their sheets are still drawn.
    ok = ok && v.Save(previewDir + "tiles.bmp");

    // The six badges and the two small pitches.
    v.Start(0xFF30363C);
    std::vector<std::string> big;
    // A position in the shared list, like the other fixed indices below: inserting entries before
    // it changes what the sheet shows.
    for (size_t i = 202; i < res::LOADED_PICTURE_COUNT; ++i)
        big.push_back(res::LOADED_PICTURES[i]);
    big.push_back(res::SMALL_PITCH_PICTURE);
    big.push_back(res::FIELD_DOTS_PICTURE);
    big.push_back(res::DEFAULT_PLAYER_PICTURE);
    v.Flow(big, 1, 10);
    ok = ok && v.Save(previewDir + "badges.bmp");

    // A framed screen assembled from the skin as the toolkit draws it.
    v.Start(0xFF000000);
    v.Sprite(res::BACKGROUND_PICTURE).Draw(canvas, 0, 0);
    // Black with alpha 0x90, a little over half, so the background still shows through behind the
    // widgets.
    v.Painter().FillRect(207, 150, 1019, 715, 0x90000000);
    char frame[128];
    const int framePos[4][2] = {{0, 81}, {207, 81}, {0, 723}, {0, 0}};
    for (size_t i = 0; i < res::FRAME_IMAGE_COUNT; ++i) {
        std::snprintf(frame, sizeof frame, res::FRAME_IMAGE_FORMATS[i], DEFAULT_SKIN_NAME);
        v.Sprite(frame).Draw(canvas, framePos[i][0], framePos[i][1]);
    }
    v.Painter().Text(512, 15, ALIGN_CENTRE, 0xFFFFFFFF, 34, "Kestrelbay Cup Manager");
    v.Label(10, 10, "Sat 15 Apr 2006");
    v.Label(10, 30, "07:00");
    const char* side[6] = {"News", "Squad", "Kestrelbay Cup", "Player Search", "Records", "Jobs"};
    for (int i = 0; i < 6; ++i)
        v.Button(10, i < 5 ? 90 + 35 * i : 615, 165, i == 1 ? SKIN_GENERAL_OVER_LEFT : SKIN_GENERAL_LEFT, side[i]);
    v.Button(10, 650, 165, SKIN_GENERAL_CLICKED_LEFT, "Options", 2);
    v.Button(10, 685, 165, SKIN_GENERAL_LEFT, "Exit");
    v.Button(895, 737, 110, SKIN_GENERAL_LEFT, "Continue");
    v.Button(654, 737, 60, SKIN_GENERAL_LEFT, "<");
    v.Button(724, 737, 60, SKIN_GENERAL_LEFT, ">");
    const char* tabs[4] = {"Squad", "Fixtures", "Finances", "Transfers"};
    const int tabStyle[4] = {SKIN_NAV_CLICKED_LEFT, SKIN_NAV_LEFT, SKIN_NAV_OVER_LEFT, SKIN_NAV_LEFT};
    for (int i = 0; i < 4; ++i)
        v.Button(220 + 120 * i, 81, 120, tabStyle[i], tabs[i]);
    v.TitleBar(205, 125, 816, SKIN_MINOR_LEFT, "Squad", 0xFFFFFFFF);
    v.TitleBar(205, 160, 400, SKIN_MAJOR_LEFT, "Major heading", 0xFFFFFF00);
    v.DropDown(800, 160, 150, "Batting Card");
    v.VScroll(1000, 152, 400, 20, 100);
    v.HScroll(220, 200, 300, 3, 9);
    v.Window(262, 259, 500, 250, "Game Options");
    // The tick boxes, labels and button of the dialog come after Window, whose grey body would
    // otherwise cover them.
    v.Skin(SKIN_TICKBOX_CHECKED).Draw(canvas, 282, 334);
    v.Skin(SKIN_TICKBOX).Draw(canvas, 282, 374);
    v.Skin(SKIN_TICKBOX_CHECKED_OVER).Draw(canvas, 432, 334);
    v.Skin(SKIN_TICKBOX_CHECKED_CLICKED).Draw(canvas, 432, 374);
    v.Label(327, 334, "Autosave");
    v.Label(327, 374, "Play Match View Sounds");
    v.Button(452, 474, 120, SKIN_GENERAL_LEFT, "Done");
    for (int i = 0; i < 6; ++i) {
        v.Sprite(res::LOADED_PICTURES[142 + i]).Draw(canvas, 230, 560 + 20 * i);
        v.Sprite(res::LOADED_PICTURES[35]).Draw(canvas, 253, 560 + 20 * i);
        v.Sprite(res::LOADED_PICTURES[87 + i]).Draw(canvas, 444, 560 + 20 * i);
        v.Sprite(res::LOADED_PICTURES[179 + i]).Draw(canvas, 470, 561 + 20 * i);
        v.Label(280, 560 + 20 * i, "A. Player");
    }
    ok = ok && v.Save(previewDir + "screen.bmp");

    // The match view: the ground with stumps, players, umpires and the ball.
    v.Start(0xFF000000);
    v.Sprite(res::PITCH_PICTURE).Draw(canvas, 0, 0);
    v.Sprite(res::VIEW2D_SPRITES[15]).Draw(canvas, 389, 242);
    v.Sprite(res::VIEW2D_SPRITES[16]).Draw(canvas, 389, 302);
    const int markers[][3] = {{1, 394, 257}, {2, 400, 310}, {0, 392, 340}, {3, 392, 208}, {14, 395, 330},
                              {17, 520, 265}, {4, 330, 200}, {4, 470, 150}, {4, 250, 330}, {4, 560, 420},
                              {4, 200, 120}, {4, 394, 480}, {4, 300, 60}, {4, 600, 250}, {4, 440, 520}};
    // Each marker holds a sprite index and a point; taking 8 off both coordinates centres a
    // 16-pixel sprite there. The first one, {1, 394, 257}, draws sprite 1 at (386, 249).
    for (const auto& m : markers)
        v.Sprite(res::VIEW2D_SPRITES[m[0]]).Draw(canvas, m[1] - 8, m[2] - 8);
    v.Sprite(res::VIEW2D_SPRITES[13]).Draw(canvas, 460 - 4, 380 - 4);
    v.Sprite(res::VIEW2D_SPRITES[5]).Draw(canvas, 452 - 4, 372 - 4);
    v.Sprite(res::FIELD_DOTS_PICTURE).Draw(canvas, 830, 20);
    v.Sprite(res::SMALL_PITCH_PICTURE).DrawScaled(canvas, 810, 160, 200, 156);
    v.Sprite(res::FIELD_EDITOR_PICTURE).DrawScaled(canvas, 0, 580, 262, 182);
    v.Sprite(res::POINTER_PICTURE).Draw(canvas, 600, 620);
    v.Sprite(res::BUSY_POINTER_PICTURE).Draw(canvas, 660, 620);
    ok = ok && v.Save(previewDir + "pitch.bmp");

    // The large pictures, a third of their size.
    v.Start(0xFF000000);
    const char* large[6] = {res::LOGO_PICTURE, res::BACKGROUND_PICTURE, res::EXIT_PAGE_PICTURES[0],
                            res::EXIT_PAGE_PICTURES[1], res::EXIT_PAGE_PICTURES[2], res::FIELD_EDITOR_PICTURE};
    // Three columns and two rows: picture 4 goes to column 1, row 1, at (341, 256). Cells are one
    // pixel larger than the pictures, which leaves a thin black line between them.
    for (int i = 0; i < 6; ++i)
        v.Sprite(large[i]).DrawScaled(canvas, (i % 3) * 341, (i / 3) * 256, 340, 255);
    ok = ok && v.Save(previewDir + "large.bmp");
    return ok;
}

} // namespace art
