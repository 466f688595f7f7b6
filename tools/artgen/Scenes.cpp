// The large pictures: the field pictures, the background, the logo, the
// exit pages and the player with no photo.
#include "tools/artgen/Pictures.h"

#include "shell/frontend/ResourceList.h"
#include "shell/gui/Skin.h"
#include "shell/platform/System.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

namespace {

constexpr float PI = 3.14159265f;

// The field's geometry in field units (the match engine's coordinates).
constexpr float FIELD_CX = 394.0f;
constexpr float FIELD_CY = 280.0f;
constexpr float FIELD_RADIUS = 262.0f;
constexpr float STUMPS_X = 392.0f;
constexpr float STRIKER_STUMPS_Y = 248.0f;
constexpr float BOWLER_STUMPS_Y = 307.0f;

constexpr uint32_t GRASS = 0xFF3C8C36;
constexpr uint32_t GRASS_LIGHT = 0xFF46A040;
constexpr uint32_t NAVY = 0xFF0B1E3A;

// Fills the part of the circle between rows y1 and y2 (picture pixels).
void CircleBand(CPainter& p, float cx, float cy, float r, int y1, int y2, uint32_t colour)
{
    for (int y = std::max(y1, 0); y < y2; ++y) {
        float dy = static_cast<float>(y) + 0.5f - cy;
        if (std::fabs(dy) >= r)
            continue;
        float half = std::sqrt(r * r - dy * dy);
        p.FillRect(static_cast<int>(std::lround(cx - half)), y, static_cast<int>(std::lround(cx + half)), y + 1, colour);
    }
}

void Stands(CPainter& p, float cx, float cy, float r, int w, int h, bool boards)
{
    // Tiers of seats in rings around the ground, then the advertising boards
    // just outside the rope.
    p.GradientV(0, 0, w, h, 0xFF252B36, 0xFF1A1F28);
    for (int ring = 0; ring < 14; ++ring) {
        float rr = r + 70.0f + static_cast<float>(13 - ring) * 12.0f;
        p.FillEllipse(cx, cy, rr, rr, ring % 2 ? 0xFF3A4250 : 0xFF323946);
    }
    p.Grain(0, 0, w, h, 0.25f, 77);
    p.FillEllipse(cx, cy, r + 40.0f, r + 40.0f, 0xFF2E6E2A);
    if (boards) {
        const uint32_t colours[6] = {0xFFC8102E, 0xFF1F4FA0, 0xFFF2C230, 0xFF1E8C3A, 0xFFF4F4F4, 0xFFEB7400};
        int segments = 48;
        for (int i = 0; i < segments; ++i) {
            float a1 = static_cast<float>(i) * 2 * PI / segments, a2 = a1 + 2 * PI / segments * 0.92f;
            float r1 = r + 14.0f, r2 = r + 20.0f;
            p.FillPolygon({{cx + std::cos(a1) * r1, cy + std::sin(a1) * r1},
                           {cx + std::cos(a2) * r1, cy + std::sin(a2) * r1},
                           {cx + std::cos(a2) * r2, cy + std::sin(a2) * r2},
                           {cx + std::cos(a1) * r2, cy + std::sin(a1) * r2}},
                          colours[i % 6]);
        }
    }
}

void Background(CPainter& p)
{
    p.GradientV(0, 0, 1024, 768, NAVY, 0xFF173E22);
    // Mown stripes running across, faint, and a great boundary arc.
    for (int i = 0; i < 16; i += 2)
        p.FillPolygon({{static_cast<float>(i * 90 - 300), 768}, {static_cast<float>(i * 90 - 300 + 90), 768},
                       {static_cast<float>(i * 90 + 200 + 90), 0}, {static_cast<float>(i * 90 + 200), 0}},
                      0x0CFFFFFF);
    p.Ring(612, 980, 760, 640, 3, 0x30FFFFFF);
    p.Ring(612, 980, 420, 350, 2, 0x18FFFFFF);
    p.Grain(0, 0, 1024, 768, 0.06f, 5);
    // Darker corners.
    for (int i = 0; i < 60; ++i) {
        uint32_t shade = static_cast<uint32_t>(60 - i) << 24;
        p.Frame(i, i, 1024 - i, 768 - i, shade);
    }
}

void Photo(CPainter& p)
{
    const int w = 120, h = 130;
    p.GradientV(0, 0, w, h, 0xFF5C7A99, 0xFF2A3C52);
    // Head and shoulders in silhouette, with a cap.
    p.FillPolygon({{14, 130}, {20, 100}, {40, 88}, {80, 88}, {100, 100}, {106, 130}}, 0xFF1C2733);
    p.FillEllipse(60, 58, 21, 25, 0xFF1C2733);
    p.FillRect(52, 78, 68, 92, 0xFF1C2733);
    p.FillEllipse(60, 40, 23, 12, 0xFF14365E);
    p.FillPolygon({{60, 44}, {92, 46}, {90, 51}, {60, 50}}, 0xFF14365E);
    p.FillEllipse(60, 36, 3, 2, 0xFFF2C230);
    p.Frame(0, 0, w, h, 0xFF0E1620);
    p.Text(60, 112, ALIGN_CENTRE, 0xB0FFFFFF, 10, "No photo");
}

void Title(CPainter& p, int y, int size, uint32_t colour, const char* text)
{
    p.Text(512 + 3, y + 3, ALIGN_CENTRE, 0xA0000000, size, text, true);
    p.Text(512, y, ALIGN_CENTRE, colour, size, text, true);
}

void Logo(CPainter& p)
{
    p.GradientV(0, 0, 1024, 768, 0xFF081630, 0xFF0F3A1C);
    // A floodlit ground under the title: the pitch, stumps at both ends,
    // and a bat and ball crossing in front.
    p.FillEllipse(512, 430, 440, 190, 0x20FFFFFF);
    p.FillEllipse(512, 430, 380, 150, 0xFF2E7A2E);
    p.Ring(512, 430, 380, 150, 4, 0xFFF4F4F4);
    p.FillRect(490, 340, 534, 520, 0xFFD6BE88);
    DrawStumps(p, 498, 322, 28, 44, false);
    DrawStumps(p, 498, 478, 28, 44, true);
    DrawBat(p, 380, 530, 520, 380, 26);
    DrawCricketBall(p, 640, 400, 34, 0xFFC41E2A, 0xFFF4EBD0, 0.5f);
    Title(p, 90, 84, GOLD, "KESTRELBAY");
    Title(p, 200, 52, 0xFFFFFFFF, "CUP MANAGER");
    p.FillRect(300, 272, 724, 276, GOLD);
    // The slot the loading bar grows in (the screen draws x 350 to 750,
    // y 590 to 600).
    p.FillRoundRect(340, 582, 760, 608, 6, 0xFF000000);
    p.FillRoundRect(342, 584, 758, 606, 5, 0xFF101820);
    p.FillRect(348, 588, 752, 602, 0xFF05080C);
    p.Text(512, 616, ALIGN_CENTRE, 0xFFB0C4DE, 16, "Loading the cricket world...");
    p.Text(512, 730, ALIGN_CENTRE, 0x80FFFFFF, 12, "Kestrelbay Cup Manager");
}

// The exit pages: a picture in the left column (the page's texts are drawn
// by the screen over the right part).
void ExitPage(CPainter& p, int page)
{
    const uint32_t tops[3] = {0xFF0B2A4A, 0xFF2A0B3A, 0xFF0B3A2A};
    p.GradientV(0, 0, 1024, 768, tops[page], 0xFF05080C);
    p.GradientH(0, 0, 370, 768, 0x30FFFFFF, 0x00FFFFFF);
    for (int i = 0; i < 20; ++i)
        p.FillRect(0, 40 * i, 1024, 40 * i + 1, 0x10FFFFFF);
    switch (page) {
    case 0: // bat and ball
        DrawBat(p, 60, 640, 300, 200, 46);
        DrawCricketBall(p, 250, 560, 52, 0xFFC41E2A, 0xFFF4EBD0, 0.4f);
        break;
    case 1: { // the cup
        uint32_t cup = 0xFFE0B030, dark = 0xFF8A6410;
        p.FillRoundRect(120, 620, 260, 660, 6, dark);
        p.FillRoundRect(140, 580, 240, 622, 4, cup);
        p.FillRect(176, 470, 204, 582, cup);
        // The bowl: the lower half of an ellipse under a rim.
        std::vector<SPoint> bowl, inner;
        for (int i = 0; i <= 24; ++i) {
            float a = static_cast<float>(i) * PI / 24.0f;
            bowl.push_back({190 + std::cos(a) * 112, 236 + std::sin(a) * 240});
            inner.push_back({190 + std::cos(a) * 104, 236 + std::sin(a) * 232});
        }
        p.FillPolygon(bowl, dark);
        p.FillPolygon(inner, cup);
        p.FillRoundRect(74, 224, 306, 246, 8, dark);
        p.Ring(76, 320, 38, 56, 10, cup);
        p.Ring(304, 320, 38, 56, 10, cup);
        p.FillEllipse(150, 320, 20, 80, 0x50FFFFFF);
        break;
    }
    default: // the stumps broken, bails flying
        p.FillRect(60, 620, 320, 660, 0xFF2E6E2A);
        DrawStumps(p, 120, 300, 140, 330, true);
        DrawCricketBall(p, 80, 560, 30, 0xFFC41E2A, 0xFFF4EBD0, 0.4f);
        break;
    }
    p.ShadowText(185, 700, ALIGN_CENTRE, GOLD, 30, "Kestrelbay", true);
    p.ShadowText(185, 734, ALIGN_CENTRE, 0xFFFFFFFF, 18, "Cup Manager");
}

} // namespace

void DrawGround(CPainter& p, float ox, float oy, float scale, bool details, bool pitch)
{
    auto X = [=](float fx) { return ox + fx * scale; };
    auto Y = [=](float fy) { return oy + fy * scale; };
    float cx = X(FIELD_CX), cy = Y(FIELD_CY), r = FIELD_RADIUS * scale;
    // Grass in mown stripes across the ground.
    float stripe = 26.0f * scale;
    for (int i = 0; Y(0) + stripe * static_cast<float>(i) < cy + r + stripe; ++i) {
        int y1 = static_cast<int>(std::lround(cy - r + stripe * static_cast<float>(i)));
        int y2 = static_cast<int>(std::lround(cy - r + stripe * static_cast<float>(i + 1)));
        CircleBand(p, cx, cy, r, y1, y2, i % 2 ? GRASS_LIGHT : GRASS);
    }
    // The rope.
    p.Ring(cx, cy, r + std::max(1.5f, 2.0f * scale), r + std::max(1.5f, 2.0f * scale), std::max(1.5f, 3.0f * scale),
           0xFFF4F4F4);
    // The fielding circle, dashed.
    if (details)
        p.DashedRing(cx, cy, 110.0f * scale, std::max(1.0f, 1.5f * scale), 0.06f, 0xB0FFFFFF);
    if (!pitch)
        return;
    // The square and the pitch.
    float sx = X(STUMPS_X + 1.0f);
    p.FillRect(static_cast<int>(sx - 26 * scale), static_cast<int>(Y(222)), static_cast<int>(sx + 26 * scale),
               static_cast<int>(Y(334)), 0xFF5AA84C);
    p.FillRect(static_cast<int>(sx - 9 * scale), static_cast<int>(Y(232)), static_cast<int>(sx + 9 * scale + 0.5f),
               static_cast<int>(Y(324)), 0xFFCDB27A);
    if (scale >= 0.8f)
        p.Grain(static_cast<int>(sx - 9 * scale), static_cast<int>(Y(232)), static_cast<int>(sx + 9 * scale),
                static_cast<int>(Y(324)), 0.12f, 9);
    if (!details)
        return;
    // Creases: bowling creases through the stumps, popping creases in front
    // of them, return creases at the sides.
    uint32_t white = 0xFFFFFFFF;
    float t = std::max(1.0f, scale);
    for (float stumpsY : {STRIKER_STUMPS_Y, BOWLER_STUMPS_Y}) {
        float toward = stumpsY < FIELD_CY ? 1.0f : -1.0f;
        float popping = stumpsY + toward * 5.0f;
        p.ThickLine(X(STUMPS_X - 5), Y(stumpsY), X(STUMPS_X + 5), Y(stumpsY), t, white);
        p.ThickLine(X(STUMPS_X - 13), Y(popping), X(STUMPS_X + 13), Y(popping), t, white);
        for (float side : {-5.0f, 5.0f})
            p.ThickLine(X(STUMPS_X + side), Y(stumpsY - toward * 4.0f), X(STUMPS_X + side), Y(popping), t, white);
    }
}

// The match screen's pictures (the small pitch of the field dots is made
// above). Field points map to picture pixels as each comment says.
static void AddMatchScreenPictures(SheetList& sheets)
{
    using res::MATCH_SCREEN_PICTURES;
    // The scoreboard panel of the info area, in the skin's colours.
    char scoreboard[256];
    std::snprintf(scoreboard, sizeof scoreboard, MATCH_SCREEN_PICTURES[0], DEFAULT_SKIN_NAME);
    AddPicture(sheets, scoreboard, 331, 162, false, [](CPainter& p) {
        p.GradientV(0, 0, 331, 162, 0xFF18345A, 0xFF0B1E3A);
        p.Frame(0, 0, 331, 162, GOLD);
        p.Frame(3, 3, 328, 159, 0xFF3A5E8C);
        for (int row = 1; row < 4; ++row)
            p.FillRect(8, 8 + 36 * row, 323, 9 + 36 * row, 0x60FFFFFF);
    });
    // The pitch seen from overhead: the strip between the creases.
    AddPicture(sheets, MATCH_SCREEN_PICTURES[1], 400, 288, false, [](CPainter& p) {
        p.FillRect(0, 0, 400, 288, GRASS);
        p.FillRect(130, 0, 270, 288, 0xFF5AA84C);
        p.FillRect(160, 0, 240, 288, 0xFFCDB27A);
        p.Grain(160, 0, 240, 288, 0.12f, 9);
        // Popping creases, and the bowling creases behind them.
        for (float y : {40.0f, 248.0f}) {
            const float behind = y < 144.0f ? y - 25.0f : y + 25.0f;
            p.ThickLine(130, y, 270, y, 3.0f, 0xFFFFFFFF);
            p.ThickLine(180, behind, 220, behind, 3.0f, 0xFFFFFFFF);
        }
    });
    // The ground at half scale: field point (x, y) at (x / 2, y / 2).
    AddPicture(sheets, MATCH_SCREEN_PICTURES[3], 394, 280, false, [](CPainter& p) {
        Stands(p, FIELD_CX * 0.5f, FIELD_CY * 0.5f, FIELD_RADIUS * 0.5f, 394, 280, false);
        DrawGround(p, 0, 0, 0.5f, true);
    });
    // The same ground without the pitch.
    AddPicture(sheets, MATCH_SCREEN_PICTURES[4], 394, 280, false, [](CPainter& p) {
        Stands(p, FIELD_CX * 0.5f, FIELD_CY * 0.5f, FIELD_RADIUS * 0.5f, 394, 280, false);
        DrawGround(p, 0, 0, 0.5f, true, false);
    });
    // The pitch at ten times scale, its top-left corner at field point
    // (385, 244): field point (x, y) at ((x - 385) * 10, (y - 244) * 10).
    AddPicture(sheets, MATCH_SCREEN_PICTURES[5], 200, 420, false,
               [](CPainter& p) { DrawGround(p, -385.0f * 10.0f, -244.0f * 10.0f, 10.0f, true); });
    // The bar under the info area.
    AddPicture(sheets, MATCH_SCREEN_PICTURES[6], 816, 30, false, [](CPainter& p) {
        p.GradientV(0, 0, 816, 30, 0xFF2A4E7E, 0xFF0B1E3A);
        p.FillRect(0, 0, 816, 1, GOLD);
    });
    // The ground with the fielding-restriction circle marked: field point
    // (x, y) at ((x - 394) * 0.45 + 195, (y - 280) * 0.45 + 127).
    AddPicture(sheets, MATCH_SCREEN_PICTURES[7], 390, 255, false, [](CPainter& p) {
        const float scale = 0.45f;
        const float ox = 195.0f - FIELD_CX * scale, oy = 127.0f - FIELD_CY * scale;
        p.FillRect(0, 0, 390, 255, 0xFF1A3C20);
        DrawGround(p, ox, oy, scale, false);
        p.Ring(195.0f, 127.0f, 110.0f * scale, 110.0f * scale, 2.5f, 0xFFFFE040);
    });
}

void AddSceneSheets(SheetList& sheets)
{
    // The match view's ground: the whole field with the stands around it,
    // as large as the Highlights window allows.
    AddPicture(sheets, res::PITCH_PICTURE, 800, 576, false, [](CPainter& p) {
        Stands(p, FIELD_CX, FIELD_CY, FIELD_RADIUS, 800, 576, true);
        DrawGround(p, 0, 0, 1.0f, true);
    });
    // The field editor's picture: the same field units, a plain surround.
    AddPicture(sheets, res::FIELD_EDITOR_PICTURE, 786, 545, false, [](CPainter& p) {
        p.GradientV(0, 0, 786, 545, 0xFF24502A, 0xFF1A3C20);
        p.FillEllipse(FIELD_CX, FIELD_CY, FIELD_RADIUS + 12, FIELD_RADIUS + 12, 0xFF2E6E2A);
        DrawGround(p, 0, 0, 1.0f, true);
        p.Text(12, 8, ALIGN_LEFT, 0xC0FFFFFF, 14, "OFF SIDE");
        p.Text(774, 8, ALIGN_RIGHT, 0xC0FFFFFF, 14, "LEG SIDE");
    });
    // The scorecard's pitch: the six scoring sectors are numbered around it.
    AddPicture(sheets, res::SMALL_PITCH_PICTURE, 320, 250, true, [](CPainter& p) {
        float scale = 118.0f / FIELD_RADIUS;
        float ox = 160.0f - FIELD_CX * scale, oy = 125.0f - FIELD_CY * scale;
        DrawGround(p, ox, oy, scale, false);
        // Faint lines between the sectors.
        for (int i = 0; i < 6; ++i) {
            float a = (static_cast<float>(i) * 60.0f + 30.0f) * PI / 180.0f;
            p.ThickLine(160, 125, 160 + std::cos(a) * 116, 125 + std::sin(a) * 116, 1.0f, 0x50FFFFFF);
        }
    });
    // The plan editor's small pitch: field units x 25/121, shifted 15 left.
    AddPicture(sheets, res::FIELD_DOTS_PICTURE, 128, 116, true, [](CPainter& p) {
        float scale = 25.0f / 121.0f;
        DrawGround(p, -15.0f, 0.0f, scale, false);
    });
    AddMatchScreenPictures(sheets);
    AddPicture(sheets, res::BACKGROUND_PICTURE, 1024, 768, false, Background);
    AddPicture(sheets, res::LOGO_PICTURE, 1024, 768, false, Logo);
    AddPicture(sheets, res::DEFAULT_PLAYER_PICTURE, 120, 130, false, Photo);
    for (int page = 0; page < static_cast<int>(res::EXIT_PAGE_COUNT); ++page)
        AddPicture(sheets, res::EXIT_PAGE_PICTURES[page], 1024, 768, false, [page](CPainter& p) { ExitPage(p, page); });
}

} // namespace art
