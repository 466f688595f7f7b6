// The "std" skin: every widget is drawn whole once and cut into the caps
// and middle pieces the widgets tile; and the skin's four frame pictures.
#include "tools/artgen/Pictures.h"

#include "shell/frontend/ResourceList.h"
#include "shell/gui/Skin.h"

#include <cstdio>
#include <string>

namespace art {

namespace {

constexpr uint32_t EDGE = 0xFF0A1A30;
constexpr const char* SKIN = "std";

// Navigation buttons are page tabs 33 pixels high (every style 1 and 2
// button on the screens is), so their pictures are drawn that high.
constexpr int NAV_HEIGHT = 33;

std::string SkinFile(int code) { return std::string(SKIN_ROOT) + "/" + SKIN + "/" + SKIN_IMAGE_FILES[code - 1]; }

int SkinWidth(int code) { return SKIN_IMAGE_SIZES[code - 1].mi_width; }

// A widget drawn as left cap + middle + right cap and cut into the three
// pictures of the given codes.
void AddThreePiece(SheetList& sheets, int leftCode, int middleCode, int rightCode, int height,
                   std::function<void(CPainter&, int w, int h)> draw)
{
    int lw = SkinWidth(leftCode), mw = SkinWidth(middleCode), rw = SkinWidth(rightCode);
    int w = lw + mw + rw;
    CSheet sheet{w, height, true, [draw, w, height](CPainter& p) { draw(p, w, height); }, {}};
    sheet.mv_pieces = {{SkinFile(leftCode), 0, 0, lw, height},
                       {SkinFile(middleCode), lw, 0, mw, height},
                       {SkinFile(rightCode), lw + mw, 0, rw, height}};
    sheets.push_back(std::move(sheet));
}

void Button(CPainter& p, int w, int h, uint32_t top, uint32_t bottom, uint32_t border, bool sunken)
{
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    p.FillRoundRect(0, 0, fw, fh, 4, border);
    p.FillRoundRect(1, 1, fw - 1, fh - 1, 3, top);
    p.GradientV(2, 2, w - 2, h - 2, sunken ? bottom : top, sunken ? top : bottom);
    p.FillRect(3, sunken ? h - 3 : 2, w - 3, sunken ? h - 2 : 3, 0x50FFFFFF);
}

void Tab(CPainter& p, int w, int h, uint32_t top, uint32_t bottom, uint32_t line)
{
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    p.FillRoundRect(0, 0, fw, fh + 6, 6, EDGE);
    p.FillRoundRect(1, 1, fw - 1, fh + 6, 5, top);
    p.GradientV(2, 3, w - 2, h, top, bottom);
    p.FillRect(3, 2, w - 3, 3, 0x40FFFFFF);
    p.FillRect(0, h - 3, w, h, line);
}

void TitleBand(CPainter& p, int w, int h, uint32_t top, uint32_t bottom, uint32_t line)
{
    p.FillRect(0, 0, w, h, EDGE);
    p.GradientV(0, 1, w, h - 2, top, bottom);
    p.FillRect(0, 1, w, 2, 0x40FFFFFF);
    p.FillRect(0, h - 2, w, h, line);
}

void Arrow(CPainter& p, int dir) // 0 left, 1 right, 2 up, 3 down; 16 x 16
{
    Button(p, 16, 16, 0xFF3F77B5, 0xFF1D4778, EDGE, false);
    std::vector<SPoint> tri;
    switch (dir) {
    case 0: tri = {{5, 8}, {10.5f, 4}, {10.5f, 12}}; break;
    case 1: tri = {{11, 8}, {5.5f, 4}, {5.5f, 12}}; break;
    case 2: tri = {{8, 5}, {4, 10.5f}, {12, 10.5f}}; break;
    default: tri = {{8, 11}, {4, 5.5f}, {12, 5.5f}}; break;
    }
    p.FillPolygon(tri, 0xFFFFFFFF);
}

void TickBox(CPainter& p, bool checked, int look) // look 0 normal, 1 hover, 2 pressed, 3 greyed
{
    uint32_t face = look == 3 ? 0xFF5A5E64 : look == 2 ? 0xFF0E2036 : look == 1 ? 0xFF24496E : 0xFF17324F;
    uint32_t rim = look == 1 ? GOLD : look == 3 ? 0xFF3A3E44 : 0xFF8FB4DA;
    p.FillRoundRect(0, 0, 20, 20, 3, EDGE);
    p.FillRoundRect(1, 1, 19, 19, 2.5f, rim);
    p.FillRoundRect(2.5f, 2.5f, 17.5f, 17.5f, 1.5f, face);
    if (checked) {
        uint32_t tick = look == 3 ? 0xFFA0A4A8 : 0xFF52E05A;
        p.ThickLine(5, 10, 8.5f, 14, 2.6f, tick);
        p.ThickLine(8.5f, 14, 15, 5.5f, 2.6f, tick);
    }
}

void Dialog(CPainter& p, int w, int h)
{
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    p.FillRoundRect(0, 0, fw, fh, 8, EDGE);
    p.FillRoundRect(2, 2, fw - 2, fh - 2, 6, 0xFF7B7B7B);
    // The title band, with a gold rule under it.
    p.FillRoundRect(2, 2, fw - 2, 36, 6, 0xFF1E4A7E);
    p.GradientV(2, 8, w - 2, 34, 0xFF2C62A0, 0xFF12335A);
    p.FillRect(6, 3, w - 6, 4, 0x50FFFFFF);
    p.FillRect(2, 34, w - 2, 36, GOLD);
    p.FillRect(2, 36, w - 2, 37, 0xFF3A3A3A);
    // The sides and the foot around the grey body (the body itself is
    // filled by the window: x + 5 to x + width - 4, from y + 45).
    p.FillRect(2, 37, 5, h - 2, 0xFF5A6470);
    p.FillRect(w - 4, 37, w - 2, h - 2, 0xFF5A6470);
    p.GradientV(5, h - 14, w - 4, h - 2, 0xFF7B7B7B, 0xFF4E555C);
}

// A one-pixel slice of a scroll bar's track or thumb: a column 16 high for
// a horizontal bar, a row 16 wide for a vertical one, shaded across the bar
// with `edge` dark pixels at both sides.
void ScrollSlice(SheetList& sheets, int code, bool horizontalBar, uint32_t from, uint32_t to, int edge)
{
    int w = horizontalBar ? 1 : 16, h = horizontalBar ? 16 : 1;
    AddPicture(sheets, SkinFile(code), w, h, false, [=](CPainter& p) {
        if (horizontalBar) {
            p.GradientV(0, 0, w, h, from, to);
            p.FillRect(0, 0, w, edge, EDGE);
            p.FillRect(0, h - edge, w, h, EDGE);
        } else {
            p.GradientH(0, 0, w, h, from, to);
            p.FillRect(0, 0, edge, h, EDGE);
            p.FillRect(w - edge, 0, w, h, EDGE);
        }
    });
}

void Frame(SheetList& sheets, int index, int w, int h, std::function<void(CPainter&)> draw)
{
    char path[128];
    std::snprintf(path, sizeof path, res::FRAME_IMAGE_FORMATS[index], SKIN);
    AddPicture(sheets, path, w, h, false, std::move(draw));
}

} // namespace

void AddSkinSheets(SheetList& sheets)
{
    // Buttons, style 0.
    AddThreePiece(sheets, SKIN_GENERAL_LEFT, SKIN_GENERAL_MIDDLE, SKIN_GENERAL_RIGHT, 20,
                  [](CPainter& p, int w, int h) { Button(p, w, h, 0xFF3F77B5, 0xFF1D4778, EDGE, false); });
    AddThreePiece(sheets, SKIN_GENERAL_OVER_LEFT, SKIN_GENERAL_OVER_MIDDLE, SKIN_GENERAL_OVER_RIGHT, 20,
                  [](CPainter& p, int w, int h) { Button(p, w, h, 0xFF5A98D8, 0xFF2A62A0, 0xFFB08A20, false); });
    AddThreePiece(sheets, SKIN_GENERAL_CLICKED_LEFT, SKIN_GENERAL_CLICKED_MIDDLE, SKIN_GENERAL_CLICKED_RIGHT, 20,
                  [](CPainter& p, int w, int h) { Button(p, w, h, 0xFF173A63, 0xFF2B5E94, EDGE, true); });
    // Navigation buttons (page tabs), styles 1 and 2.
    AddThreePiece(sheets, SKIN_NAV_LEFT, SKIN_NAV_MIDDLE, SKIN_NAV_RIGHT, NAV_HEIGHT,
                  [](CPainter& p, int w, int h) { Tab(p, w, h, 0xFF2C4E78, 0xFF142A44, 0xFF0E1E32); });
    AddThreePiece(sheets, SKIN_NAV_OVER_LEFT, SKIN_NAV_OVER_MIDDLE, SKIN_NAV_OVER_RIGHT, NAV_HEIGHT,
                  [](CPainter& p, int w, int h) { Tab(p, w, h, 0xFF4070A8, 0xFF1E3E64, GOLD); });
    AddThreePiece(sheets, SKIN_NAV_CLICKED_LEFT, SKIN_NAV_CLICKED_MIDDLE, SKIN_NAV_CLICKED_RIGHT, NAV_HEIGHT,
                  [](CPainter& p, int w, int h) { Tab(p, w, h, 0xFF0E1C2E, 0xFF1E3A5A, GOLD); });
    // Title bars: minor (style 0) blue, major (style 1) maroon.
    AddThreePiece(sheets, SKIN_MINOR_LEFT, SKIN_MINOR_MIDDLE, SKIN_MINOR_RIGHT, 25,
                  [](CPainter& p, int w, int h) { TitleBand(p, w, h, 0xFF2C5A8C, 0xFF143252, 0xFF5A8AC0); });
    AddThreePiece(sheets, SKIN_MAJOR_LEFT, SKIN_MAJOR_MIDDLE, SKIN_MAJOR_RIGHT, 25,
                  [](CPainter& p, int w, int h) { TitleBand(p, w, h, 0xFF8A1C2C, 0xFF4A0C14, GOLD); });
    // The drop-down header: a dark field and the arrow button at the right.
    AddThreePiece(sheets, SKIN_DROPDOWN_LEFT, SKIN_DROPDOWN_MIDDLE, SKIN_DROPDOWN_RIGHT, 25, [](CPainter& p, int w, int h) {
        p.FillRect(0, 0, w, h, EDGE);
        p.GradientV(1, 1, w - 1, h - 1, 0xFF1A3352, 0xFF26496F);
        p.FillRect(1, 1, w - 1, 2, 0x30000000);
        int bx = w - 20;
        p.FillRoundRect(static_cast<float>(bx + 1), 2, static_cast<float>(w - 2), static_cast<float>(h - 2), 3, EDGE);
        p.GradientV(bx + 2, 3, w - 3, h - 3, 0xFF4F88C6, 0xFF245287);
        p.FillPolygon({{static_cast<float>(bx) + 5.5f, 10}, {static_cast<float>(bx) + 14.5f, 10},
                       {static_cast<float>(bx) + 10, 16}},
                      0xFFFFFFFF);
    });

    // The dialog frame: drawn whole (left 23, middle 5, right 17; top row
    // 45, middle row 5, bottom row 22) and cut into nine pieces.
    {
        int lw = SkinWidth(SKIN_DIALOG_TOP_LEFT), mw = SkinWidth(SKIN_DIALOG_TOP_MIDDLE), rw = SkinWidth(SKIN_DIALOG_TOP_RIGHT);
        int th = SKIN_IMAGE_SIZES[SKIN_DIALOG_TOP_LEFT - 1].mi_height;
        int mh = SKIN_IMAGE_SIZES[SKIN_DIALOG_MIDDLE_LEFT - 1].mi_height;
        int bh = SKIN_IMAGE_SIZES[SKIN_DIALOG_BOTTOM_LEFT - 1].mi_height;
        int w = lw + mw + rw, h = th + mh + bh;
        CSheet sheet{w, h, true, [w, h](CPainter& p) { Dialog(p, w, h); }, {}};
        const int rows[3][3] = {{SKIN_DIALOG_TOP_LEFT, SKIN_DIALOG_TOP_MIDDLE, SKIN_DIALOG_TOP_RIGHT},
                                {SKIN_DIALOG_MIDDLE_LEFT, SKIN_DIALOG_MIDDLE_MIDDLE, SKIN_DIALOG_MIDDLE_RIGHT},
                                {SKIN_DIALOG_BOTTOM_LEFT, SKIN_DIALOG_BOTTOM_MIDDLE, SKIN_DIALOG_BOTTOM_RIGHT}};
        const int ys[3] = {0, th, th + mh}, hs[3] = {th, mh, bh};
        const int xs[3] = {0, lw, lw + mw}, ws[3] = {lw, mw, rw};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                sheet.mv_pieces.push_back({SkinFile(rows[r][c]), xs[c], ys[r], ws[c], hs[r]});
        sheets.push_back(std::move(sheet));
    }

    // Scroll bars.
    const int arrows[4] = {SKIN_HSCROLL_LEFT_ARROW, SKIN_HSCROLL_RIGHT_ARROW, SKIN_VSCROLL_UP_ARROW, SKIN_VSCROLL_DOWN_ARROW};
    for (int i = 0; i < 4; ++i)
        AddPicture(sheets, SkinFile(arrows[i]), 16, 16, true, [i](CPainter& p) { Arrow(p, i); });
    // The track's end pieces (part of the skin; no widget draws them).
    for (int code : {SKIN_HSCROLL_LEFT, SKIN_HSCROLL_RIGHT})
        AddPicture(sheets, SkinFile(code), 16, 16, false,
                   [](CPainter& p) { p.GradientV(0, 0, 16, 16, 0xFF0C1A2C, 0xFF1A3350); p.Frame(0, 0, 16, 16, EDGE); });
    // One-pixel slices of the tracks and thumbs, shaded across the bar.
    ScrollSlice(sheets, SKIN_HSCROLL_TRACK, true, 0xFF0C1A2C, 0xFF1A3350, 1);
    ScrollSlice(sheets, SKIN_VSCROLL_TRACK, false, 0xFF0C1A2C, 0xFF1A3350, 1);
    ScrollSlice(sheets, SKIN_HSCROLL_THUMB, true, 0xFFA8CCF0, 0xFF4F88C6, 2);
    ScrollSlice(sheets, SKIN_VSCROLL_THUMB, false, 0xFFA8CCF0, 0xFF4F88C6, 2);

    // Tick boxes. A disabled box shows "checked_over" when unchecked and
    // "checked_clicked" when checked, so those two are the greyed looks.
    AddPicture(sheets, SkinFile(SKIN_TICKBOX), 20, 20, true, [](CPainter& p) { TickBox(p, false, 0); });
    AddPicture(sheets, SkinFile(SKIN_TICKBOX_OVER), 20, 20, true, [](CPainter& p) { TickBox(p, false, 1); });
    AddPicture(sheets, SkinFile(SKIN_TICKBOX_CLICKED), 20, 20, true, [](CPainter& p) { TickBox(p, false, 2); });
    AddPicture(sheets, SkinFile(SKIN_TICKBOX_CHECKED), 20, 20, true, [](CPainter& p) { TickBox(p, true, 0); });
    AddPicture(sheets, SkinFile(SKIN_TICKBOX_CHECKED_CLICKED), 20, 20, true, [](CPainter& p) { TickBox(p, true, 3); });
    AddPicture(sheets, SkinFile(SKIN_TICKBOX_CHECKED_OVER), 20, 20, true, [](CPainter& p) { TickBox(p, false, 3); });

    // The frame pictures: header (0, 0), side bar (0, 81), navigation bar
    // (207, 81) and footer (0, 723).
    Frame(sheets, res::FRAME_HEADER, 1024, 81, [](CPainter& p) {
        p.GradientV(0, 0, 1024, 78, 0xFF17396A, 0xFF071628);
        for (int i = 0; i < 40; ++i)
            p.FillPolygon({{static_cast<float>(i * 40 - 80), 78}, {static_cast<float>(i * 40 - 60), 78},
                           {static_cast<float>(i * 40), 0}, {static_cast<float>(i * 40 - 20), 0}},
                          0x08FFFFFF);
        p.FillRect(0, 0, 1024, 1, 0x50FFFFFF);
        p.FillRect(0, 77, 1024, 79, GOLD);
        p.FillRect(0, 79, 1024, 81, EDGE);
    });
    Frame(sheets, res::FRAME_SIDEBAR, 204, 642, [](CPainter& p) {
        p.GradientV(0, 0, 204, 642, 0xFF112C50, 0xFF06121F);
        p.GradientH(0, 0, 204, 642, 0x00000000, 0x30000000);
        // Faint stumps and a ball between the two groups of buttons.
        for (int i = 0; i < 3; ++i)
            p.FillRoundRect(70.0f + 24.0f * static_cast<float>(i), 260, 80.0f + 24.0f * static_cast<float>(i), 470, 4, 0x18FFFFFF);
        p.FillRoundRect(66, 250, 108, 258, 3, 0x18FFFFFF);
        p.FillRoundRect(108, 250, 148, 258, 3, 0x18FFFFFF);
        p.FillEllipse(150, 440, 18, 18, 0x20C41E2A);
        p.FillRect(200, 0, 202, 642, GOLD);
        p.FillRect(202, 0, 204, 642, EDGE);
    });
    Frame(sheets, res::FRAME_NAVBAR, 817, 44, [](CPainter& p) {
        p.GradientV(0, 0, 817, 42, 0xFF0A1A2E, 0xFF17375C);
        p.FillRect(0, 33, 817, 34, 0x30FFFFFF);
        p.FillRect(0, 41, 817, 43, GOLD);
        p.FillRect(0, 43, 817, 44, EDGE);
    });
    Frame(sheets, res::FRAME_FOOTER, 1024, 45, [](CPainter& p) {
        p.FillRect(0, 0, 1024, 1, EDGE);
        p.FillRect(0, 1, 1024, 3, GOLD);
        p.GradientV(0, 3, 1024, 45, 0xFF17375C, 0xFF050D18);
    });
}

} // namespace art
