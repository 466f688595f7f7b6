// Icons, tiles, flags and badges of the shared picture list.
#include "tools/artgen/Pictures.h"

#include "shell/platform/System.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace art {

namespace {

// Angles are in radians, and y grows down the picture, so a rising angle turns clockwise on
// screen: -PI / 2 points straight up, 0 to the right and PI / 2 straight down.
constexpr float PI = 3.14159265f;

// Colours are written 0xAARRGGBB. The solid ones here have FF in the top byte; the sheens and
// paths further down use a lower one, such as 0x90FFFFFF, to let what lies beneath show through.
constexpr uint32_t INK = 0xFF101820;        // outlines
constexpr uint32_t RED_LEATHER = 0xFFC41E2A;
constexpr uint32_t CREAM = 0xFFF4EBD0;
constexpr uint32_t UP_GREEN = 0xFF2FBF3A;
constexpr uint32_t DOWN_RED = 0xFFE0302C;

// The argument may be only the start of a file name, which the caller then finishes:
// Tiles("ball/BALL-") + "new" + ".bmp" gives graphics/tiles/ball/BALL-new.bmp.
std::string Tiles(const std::string& rest) { return "graphics/tiles/" + rest; }

// A disc with a letter or number on it.
void Disc(CPainter& p, float cx, float cy, float r, uint32_t colour, const char* text, int size)
{
    // The ink goes down at full radius and the colour one pixel smaller on top, so the outline is
    // what stays uncovered. The radius has to be more than 1 for the inner disc.
    p.FillEllipse(cx, cy, r, r, INK);
    p.FillEllipse(cx, cy, r - 1.0f, r - 1.0f, colour);
    p.FillEllipse(cx - r * 0.3f, cy - r * 0.35f, r * 0.45f, r * 0.3f, Mix(colour, WHITE, 0.35f));
    // A null text leaves a bare disc, and the size is then not used; the "foreign" icon passes
    // nullptr and 0 and paints its own sign over it. With text, half the text height is taken off
    // cy to centre it vertically.
    if (text)
        p.ShadowText(static_cast<int>(cx), static_cast<int>(cy) - p.TextHeight(size) / 2, ALIGN_CENTRE, WHITE, size, text);
}

// A chevron pointing up (dir -1) or down (dir 1) centred at (cx, cy).
void Chevron(CPainter& p, float cx, float cy, float half, float dir, uint32_t colour)
{
    // dir -1 points up, 1 down: the tip at (cx, cy + dir * h), the arms
    // ending at (cx -/+ half, cy - dir * h); the stroke lies behind the tip.
    float h = half * 0.5f;
    // The stroke's thickness in pixels, which does not scale with half. With half 5, h is 2.5, so
    // a chevron pointing up at cy 8 has its tip at 5.5 and its arm ends at 10.5, and the back edge
    // follows 2.4 lower, at 7.9 and 12.9.
    float t = 2.4f;
    float tipY = cy + dir * h, armY = cy - dir * h;
    // The points run along the front edge from left to right and come back along the rear edge,
    // which makes one closed outline. In another order the shape would cross itself.
    p.FillPolygon({{cx - half, armY}, {cx, tipY}, {cx + half, armY}, {cx + half, armY - dir * t}, {cx, tipY - dir * t},
                   {cx - half, armY - dir * t}},
                  colour);
}

// The size of the level gives the number of stacked chevrons, its sign their direction and which
// of the two colours is used. Level 0 uses neither colour: it draws a grey bar and returns before
// the chevrons.
void FormArrows(CPainter& p, int level, uint32_t upColour, uint32_t downColour)
{
    // level 3..1 up, 0 level, -1..-3 down; 16 x 16
    p.FillRoundRect(0.5f, 0.5f, 15.5f, 15.5f, 3.0f, INK);
    p.FillRoundRect(1.5f, 1.5f, 14.5f, 14.5f, 2.5f, 0xFF2A3440);
    if (level == 0) {
        p.FillRoundRect(3.5f, 6.5f, 12.5f, 9.5f, 1.0f, 0xFFB8C0C8);
        return;
    }
    int n = std::abs(level);
    float dir = level > 0 ? -1.0f : 1.0f;
    uint32_t colour = level > 0 ? upColour : downColour;
    float step = 3.4f;
    // The stack is spread evenly about the middle: one chevron has offset 0, two have -1.7 and
    // 1.7, three have -3.4, 0 and 3.4. The shift of 1.2 is half the stroke of 2.4 that lies behind
    // the tip. A single up chevron is placed at 6.8 and covers 4.3 to 11.7, which is centred on 8
    // again.
    for (int i = 0; i < n; ++i)
        Chevron(p, 8.0f, 8.0f + dir * 1.2f + (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f) * step, 5.0f, dir,
                colour);
}

void Gloves(CPainter& p, float x, float y, float s)
{
    // Two keeping gloves side by side, s the picture size.
    for (int g = 0; g < 2; ++g) {
        // At size 16 the left glove runs from 1.28 to 8 and the right one from 8 to 14.72, so they
        // meet in the middle. The differing gy sets the right one 1.6 pixels higher, which keeps
        // the two shapes apart to the eye.
        float gx = x + s * (g == 0 ? 0.08f : 0.5f);
        float w = s * 0.42f, h = s * 0.78f;
        float gy = y + s * (g == 0 ? 0.16f : 0.06f);
        p.FillRoundRect(gx, gy, gx + w, gy + h, s * 0.16f, INK);
        p.FillRoundRect(gx + 1, gy + 1, gx + w - 1, gy + h - 1, s * 0.13f, 0xFFF0E6CC);
        // The green cuff starts 68 % of the way down the glove. Its height is a fixed 2 pixels and
        // does not grow with s, unlike the rest of the glove.
        p.FillRect(static_cast<int>(gx + 1), static_cast<int>(gy + h * 0.68f), static_cast<int>(gx + w - 1),
                   static_cast<int>(gy + h * 0.68f) + 2, 0xFF2E7D32);
        p.ThickLine(gx + w * 0.5f, gy + 2, gx + w * 0.5f, gy + h * 0.5f, 0.8f, 0xFF8A7C60);
    }
}

void OpenerMark(CPainter& p)
{
    // The opener's mark: a small gold star in the top-left corner.
    std::vector<SPoint> star;
    // Ten points, 36 degrees apart, take the outer radius 4.2 and the inner 1.8 in turn, starting
    // with an outer tip straight up. As the centre is also at 4.2, that tip just touches the top
    // edge of the picture.
    for (int i = 0; i < 10; ++i) {
        float a = -PI / 2 + static_cast<float>(i) * PI / 5;
        float r = i % 2 ? 1.8f : 4.2f;
        star.push_back({4.2f + r * std::cos(a), 4.2f + r * std::sin(a)});
    }
    // The star has no outline of its own, and the role icons call this after their base drawing so
    // that it lies on top.
    p.FillPolygon(star, GOLD);
}

void Globe(CPainter& p, float cx, float cy, float r)
{
    // Works from the back forward: outline, sea, two patches of land, then a meridian and an
    // equator in half-clear white. The lines come last because they have to cross the land as well
    // as the sea.
    p.FillEllipse(cx, cy, r, r, INK);
    p.FillEllipse(cx, cy, r - 1, r - 1, 0xFF2F7FD0);
    p.FillEllipse(cx - r * 0.35f, cy - r * 0.2f, r * 0.35f, r * 0.45f, 0xFF4CAF50);
    p.FillEllipse(cx + r * 0.4f, cy + r * 0.35f, r * 0.3f, r * 0.25f, 0xFF4CAF50);
    // The meridian is a narrow ellipse: with r 7.5 it is 3.375 wide and 6.5 high to each side of
    // the centre, so it reaches the inner edge of the outline at top and bottom.
    p.Ring(cx, cy, r * 0.45f, r - 1, 0.8f, 0x90FFFFFF);
    p.ThickLine(cx - r + 1, cy, cx + r - 1, cy, 0.8f, 0x90FFFFFF);
}

void RedCross(CPainter& p, int s)
{
    // The cross is two rectangles about the centre m, each with half-width a and half-length b. At
    // s 16 the upright covers x 5 to 10 and y 2 to 14, and the crossbar is the same with x and y
    // exchanged.
    float m = static_cast<float>(s) / 2.0f;
    p.FillRoundRect(0.5f, 0.5f, s - 0.5f, s - 0.5f, s * 0.18f, INK);
    p.FillRoundRect(1.5f, 1.5f, s - 1.5f, s - 1.5f, s * 0.15f, WHITE);
    float a = s * 0.14f, b = s * 0.36f;
    // The casts cut off the fraction. Adding 0.5 to the far edges alone rounds those to the
    // nearest pixel, which keeps the arms from coming out a pixel too thin.
    p.FillRect(static_cast<int>(m - a), static_cast<int>(m - b), static_cast<int>(m + a + 0.5f), static_cast<int>(m + b + 0.5f), 0xFFD32020);
    p.FillRect(static_cast<int>(m - b), static_cast<int>(m - a), static_cast<int>(m + b + 0.5f), static_cast<int>(m + a + 0.5f), 0xFFD32020);
}

// ------------------------------------------------------------ weather

void Sun(CPainter& p, float cx, float cy, float r, uint32_t colour, bool rays)
{
    // Rays start at 1.25 and end at 1.75 times the radius, so a caller has to leave that much room
    // around the disc. Their thickness never falls below 1.2 pixels: a sun of radius 4 would
    // otherwise get rays of 0.88, too faint at the small size.
    if (rays)
        for (int i = 0; i < 8; ++i) {
            float a = static_cast<float>(i) * PI / 4;
            p.ThickLine(cx + std::cos(a) * r * 1.25f, cy + std::sin(a) * r * 1.25f, cx + std::cos(a) * r * 1.75f,
                        cy + std::sin(a) * r * 1.75f, std::max(1.2f, r * 0.22f), colour);
        }
    // The darker disc shows as a one-pixel rim, since the next one is drawn a pixel smaller over
    // it.
    p.FillEllipse(cx, cy, r, r, Shade(colour, 0.75f));
    p.FillEllipse(cx, cy, r - 1, r - 1, colour);
    p.FillEllipse(cx - r * 0.3f, cy - r * 0.3f, r * 0.4f, r * 0.35f, Mix(colour, WHITE, 0.5f));
}

void Cloud(CPainter& p, float x, float y, float w, uint32_t colour)
{
    // A cloud whose base runs from (x, y) to (x + w, y).
    uint32_t edge = Shade(colour, 0.55f);
    // The height is tied to the width. The tallest puff rises to 1.02 h above the base, so a cloud
    // takes up a little over half its width in height, which is what a caller must allow for above
    // y.
    float h = w * 0.5f;
    // Draws the whole silhouette, three ellipses and a rounded base, in one colour, with each part
    // enlarged by grow pixels on every side.
    auto puffs = [&](uint32_t c, float grow) {
        p.FillEllipse(x + w * 0.28f, y - h * 0.32f, w * 0.24f + grow, h * 0.34f + grow, c);
        p.FillEllipse(x + w * 0.58f, y - h * 0.52f, w * 0.28f + grow, h * 0.5f + grow, c);
        p.FillEllipse(x + w * 0.8f, y - h * 0.28f, w * 0.2f + grow, h * 0.3f + grow, c);
        p.FillRoundRect(x + w * 0.06f - grow, y - h * 0.36f - grow, x + w * 0.96f + grow, y + grow, h * 0.3f, c);
    };
    // The complete cloud goes down in the edge colour first and then again in its own colour at
    // true size. Outlining puff by puff would leave dark arcs inside the cloud where the puffs
    // overlap. The edge reaches one pixel beyond the given base.
    puffs(edge, 1.0f);
    puffs(colour, 0.0f);
    p.FillEllipse(x + w * 0.5f, y - h * 0.7f, w * 0.14f, h * 0.15f, Mix(colour, WHITE, 0.5f));
}

void Drops(CPainter& p, float x, float y, float w, int count, float size)
{
    // Drops fall three to a row, and i / 3 is a whole-number division that gives the row. In units
    // of w / 3.2 the first row stands at 0.5, 1.5 and 2.5 and the second half a step further on,
    // at 1, 2 and 3, so drops do not line up in columns.
    for (int i = 0; i < count; ++i) {
        float dx = x + w * (static_cast<float>(i % 3) + 0.5f + (i / 3) * 0.5f) / 3.2f;
        float dy = y + static_cast<float>(i / 3) * size * 1.6f;
        // Each drop slants down to the left, and its stroke is held to at least 1.3 pixels so that
        // it still shows on the 20-pixel picture.
        p.ThickLine(dx + size * 0.35f, dy, dx, dy + size, std::max(1.3f, size * 0.32f), 0xFF4FA8FF);
    }
}

// The kind is the position of the file name in the weather table of AddIconSheets, 0 to 8.
// Reordering either the table or these cases alone would put pictures under the wrong names.
void Weather(CPainter& p, int kind, int s)
{
    // Positions and sizes are fractions of this side length, so one set of numbers serves both the
    // 32 and the 20 pixel pictures.
    float f = static_cast<float>(s);
    switch (kind) {
    case 0: // very cloudy
        // The paler cloud behind is drawn first, and the darker one in front then covers its lower
        // part.
        Cloud(p, f * 0.25f, f * 0.5f, f * 0.72f, 0xFFA9B0B8);
        Cloud(p, f * 0.04f, f * 0.86f, f * 0.84f, 0xFF7D858E);
        break;
    case 1: // overcast
        Cloud(p, f * 0.06f, f * 0.8f, f * 0.88f, 0xFFC5CBD2);
        break;
    case 2: // moderate: the sun behind a cloud
        // The sun has to be drawn before the cloud, which hides its lower left part.
        Sun(p, f * 0.62f, f * 0.36f, f * 0.2f, 0xFFFFCC33, true);
        Cloud(p, f * 0.06f, f * 0.86f, f * 0.72f, 0xFFF4F6F8);
        break;
    case 3: // sunny
        Sun(p, f * 0.5f, f * 0.5f, f * 0.25f, 0xFFFFD23A, true);
        break;
    case 4: // hot
        // The largest sun used here: its rays reach 1.75 x 0.28 = 0.49 of the side from the
        // centre, so they end just short of the edge. A larger radius would have them cut off.
        Sun(p, f * 0.5f, f * 0.5f, f * 0.28f, 0xFFFF8A1E, true);
        // The ring lies within the disc, whose radius is 0.28 of the side, and so gives a brighter
        // inner circle that sets the hot sun apart from the sunny one.
        p.Ring(f * 0.5f, f * 0.5f, f * 0.18f, f * 0.18f, std::max(1.0f, f * 0.05f), 0xFFFFE070);
        break;
    case 5: // tropical: sun, heavy cloud and a shower
        Sun(p, f * 0.3f, f * 0.3f, f * 0.2f, 0xFFFFC83A, true);
        Cloud(p, f * 0.3f, f * 0.68f, f * 0.66f, 0xFF8E98A3);
        Drops(p, f * 0.38f, f * 0.72f, f * 0.5f, 2, f * 0.16f);
        break;
    default: { // rain: light, medium, heavy
        // Kinds 6, 7 and 8 become levels 1, 2 and 3. The level picks a darker cloud each time and
        // asks Drops for 3, 6 or 9 drops.
        int level = kind - 5;
        uint32_t colour = level == 1 ? 0xFFB8C0C8 : level == 2 ? 0xFF8C959F : 0xFF5E6670;
        Cloud(p, f * 0.06f, f * 0.58f, f * 0.88f, colour);
        Drops(p, f * 0.12f, f * 0.64f, f * 0.8f, level * 3, f * 0.13f);
        break;
    }
    }
}

// ------------------------------------------------------------ tiles

void RunTile(CPainter& p, uint32_t base, const char* big, const char* small)
{
    // With a small text the big one moves to the top at size 16 and the small one goes below it,
    // as for "W" over "lbw". When small is null, the big text is centred alone at size 20.
    DrawTile(p, 32, 32, base);
    if (small) {
        p.ShadowText(16, 2, ALIGN_CENTRE, WHITE, 16, big, true);
        p.ShadowText(16, 19, ALIGN_CENTRE, 0xFFFFF0B0, 10, small);
    } else {
        p.ShadowText(16, 16 - p.TextHeight(20, true) / 2, ALIGN_CENTRE, WHITE, 20, big, true);
    }
}

// A strip of pitch seen from the side with a label band over it.
void LabelBand(CPainter& p, int w, uint32_t band, const char* label)
{
    // The band covers the top 12 rows, shaded from a lighter tone down to the band colour. It has
    // to come after DrawTile, which would paint over it, and the drawings beneath it keep to the
    // rows below.
    p.GradientV(0, 0, w, 12, Shade(band, 1.25f), band);
    p.FitText(1, 0, w - 1, 12, WHITE, 10, label, true);
}

// The kind indexes pitchX, in the order of the lengths table in AddIconSheets: good, short,
// yorker, bouncer. It must stay within 0 to 3.
void LengthTile(CPainter& p, int kind, const char* label)
{
    const int w = 64, h = 32;
    DrawTile(p, w, h, 0xFF2E6B2E);
    LabelBand(p, w, 0xFF1C3F66, label);
    p.FillRect(2, 19, w - 2, 27, 0xFFC8A86A); // the pitch
    p.FillRect(2, 19, w - 2, 20, 0xFFE0C890);
    p.FillRect(9, 17, 10, 29, WHITE);         // popping crease
    DrawStumps(p, 4, 14, 4, 13, false);
    // Where the ball pitches, and its path from the bowler (right).
    float pitchX[4] = {30.0f, 40.0f, 11.0f, 50.0f}; // good, short, yorker, bouncer
    // A smaller x is nearer to the stumps, which stand at x 4 to 8: the yorker pitches at 11,
    // right by the crease, and the bouncer at 50, near the bowler's end.
    float bx = pitchX[kind];
    // How high the ball climbs after pitching. The second line ends at 22 - rise + 6, so a bouncer
    // arrives at y 15, a short ball at 20, a good one at 23 and a yorker at 26. All four stay
    // below the label band, which ends at 12.
    float rise = kind == 3 ? 13.0f : kind == 1 ? 8.0f : kind == 0 ? 5.0f : 2.0f;
    p.ThickLine(w - 3.0f, 15.0f, bx, 22.0f, 1.0f, 0xA0FFFFFF);
    p.ThickLine(bx, 22.0f, 6.0f, 22.0f - rise + 6.0f, 1.0f, 0xA0FFFFFF);
    // Drawn last, so that the ball covers the corner where the two parts of its path meet.
    DrawCricketBall(p, bx, 22.0f, 3.2f, RED_LEATHER, CREAM, 0.6f);
}

void MovementTile(CPainter& p, int kind, const char* label, bool spin)
{
    const int w = 72, h = 32;
    DrawTile(p, w, h, 0xFF2E6B2E);
    LabelBand(p, w, spin ? 0xFF5A2E78 : 0xFF1C3F66, label);
    p.FillRect(2, 16, w - 2, 30, 0xFFC8A86A);
    p.FillRect(9, 16, 10, 30, WHITE);
    // The ball's path seen from above, bowler on the right: a bend before
    // the bounce (swing) or after it (cut, spin).
    float y0 = 23.0f, bounce = 30.0f;
    // The two shifts are in pixels, positive down the picture. The first moves the place where the
    // ball bounces, the second only where it ends after that. In swing (kind 1) bounces at y 28
    // and goes straight on; off cut (kind 3) bounces at 23 and ends at 18.
    float bend = 0.0f, after = 0.0f;
    switch (kind) {
    case 1: bend = 5.0f; break;   // in swing
    case 2: bend = -5.0f; break;  // out swing
    case 3: after = -5.0f; break; // off cut
    case 4: after = 5.0f; break;  // leg cut
    case 6: after = 6.0f; break;  // off break
    case 7: after = -6.0f; break; // leg break
    case 9: after = -6.0f; break; // wrong'un
    // Kinds 0, 5, 8 and 10 keep both shifts at zero. Of these, 0 and 8 are plain straight lines,
    // while 5 and 10 get their own treatment below.
    default: break;
    }
    uint32_t path = 0xE0FFFFFF;
    float px = w - 4.0f, py = y0;
    // Twelve short segments lead from x 68 to the bounce at 30. The shift grows with the square of
    // t, so the ball bends late: with a bend of 5 it is off its line by only 1.25 half way and by
    // the full 5 at the bounce.
    for (int i = 1; i <= 12; ++i) {
        float t = static_cast<float>(i) / 12.0f;
        float x = w - 4.0f + (bounce - (w - 4.0f)) * t;
        float y = y0 + bend * t * t;
        if (kind == 5 && i % 2)
            p.ThickLine(px, py, x, y, 1.2f, path); // slower ball: a broken line
        else if (kind != 5)
            p.ThickLine(px, py, x, y, 1.2f, path);
        // The start point moves on even when a segment was skipped. This is what leaves the gaps
        // in the slower ball's line; otherwise the next segment would bridge them.
        px = x;
        py = y;
    }
    // After the loop (px, py) is the bounce itself, so the path goes on from there, with the
    // movement off the pitch added to y.
    float ex = 8.0f, ey = py + after;
    if (kind == 10) { // speciality: a zig-zag
        // Three strokes go 4 pixels up, 4 down and back to the line of the ball, ending at py; the
        // shift after the bounce plays no part here.
        p.ThickLine(px, py, 22.0f, py - 4.0f, 1.2f, path);
        p.ThickLine(22.0f, py - 4.0f, 15.0f, py + 4.0f, 1.2f, path);
        p.ThickLine(15.0f, py + 4.0f, ex, py, 1.2f, path);
    } else {
        p.ThickLine(px, py, ex, ey, 1.2f, path);
    }
    DrawCricketBall(p, bounce, py, 2.8f, RED_LEATHER, CREAM, 0.0f);
    // Kinds 7 and 9 follow exactly the same path, so apart from the label this ring is the only
    // thing that tells them apart.
    if (kind == 9) // the wrong'un's mark: the ball spins the other way
        p.Ring(bounce, py, 4.8f, 4.8f, 1.0f, GOLD);
}

// Paints a field diagram in the left third and the shot's name to its right. The angle and length
// place the end of the arrow, special selects a leave (1) or a defence (2) in place of a stroke,
// and left flips the finished diagram.
void ShotTile(CPainter& p, float angleDeg, float length, const char* line1, const char* line2, bool left, int special)
{
    const int w = 90, h = 32;
    DrawTile(p, w, h, 0xFF1E4A7A);
    // A little field: the batsman at the centre, the off side on the left
    // for a right-hander.
    p.FillEllipse(16.0f, 16.0f, 13.5f, 13.5f, 0xFF0E2A12);
    p.FillEllipse(16.0f, 16.0f, 12.5f, 12.5f, 0xFF3E9B3E);
    p.FillRect(15, 9, 17, 23, 0xFFD8C08A);
    float a = angleDeg * PI / 180.0f;
    // The end is measured from the centre (16, 16). The cut, at 180 degrees and length 11, ends at
    // (5, 16); the off drive, at 115, ends near (11.4, 26), down and to the left.
    float ex = 16.0f + std::cos(a) * length, ey = 16.0f + std::sin(a) * length;
    // The leave does not use the computed end point, which is why its table row can give a length
    // of 0.
    if (special == 1) { // leave: the ball goes by, no stroke
        p.ThickLine(16.0f, 24.0f, 16.0f, 5.0f, 1.2f, 0xC0FFFFFF);
        p.ThickLine(11.0f, 11.0f, 21.0f, 21.0f, 2.0f, 0xFFE04040);
        p.ThickLine(21.0f, 11.0f, 11.0f, 21.0f, 2.0f, 0xFFE04040);
    } else if (special == 2) { // defence: a short block in front of the bat
        p.Arrow(16.0f, 16.0f, ex, ey, 2.0f, 4.0f, WHITE);
        p.ThickLine(12.0f, 15.0f, 20.0f, 15.0f, 2.0f, 0xFF6B4A20);
    } else {
        p.Arrow(16.0f, 15.0f, ex, ey, 1.8f, 5.0f, WHITE);
    }
    DrawCricketBall(p, 16.0f, 15.0f, 2.0f, RED_LEATHER, CREAM, 0.0f);
    // Mirroring acts on the picture as painted so far, so it has to follow all the field drawing.
    // Its box ends at x 30 and the text starts at 33, so the words are not reversed.
    if (left)
        p.Mirror(2, 2, 30, 30);
    // A null second line gives the first the full height and a slightly larger size.
    if (line2) {
        p.FitText(33, 3, w - 3, 16, WHITE, 11, line1, true);
        p.FitText(33, 16, w - 3, 29, WHITE, 11, line2, true);
    } else {
        p.FitText(33, 2, w - 3, 30, WHITE, 12, line1, true);
    }
}

void PitchSurface(CPainter& p, int level)
{
    // level 1 (low bounce, soft and green) to 5 (hard, bare and cracked).
    uint32_t colours[5] = {0xFF4E8F3A, 0xFF7E9A48, 0xFFB8A060, 0xFFCDB477, 0xFFE0CDA0};
    // The level is used as an index after taking 1 off, so it must be 1 to 5.
    DrawTile(p, 32, 32, colours[level - 1]);
    p.Grain(2, 2, 30, 30, 0.18f, 100 + level);
    CArtRand rand(level * 31);
    // The number of cracks is three for each level above 2: none at levels 1 and 2 (the count for
    // 1 is negative and the loop does not run), then 3, 6 and 9.
    for (int i = 0; i < (level - 2) * 3; ++i) {
        float x = 4 + rand.Unit() * 24, y = 4 + rand.Unit() * 24;
        p.ThickLine(x, y, x + rand.Unit() * 6 - 3, y + rand.Unit() * 6 - 3, 0.8f, 0xFF6E5A38);
    }
    // The bounce: the ball comes in from the left, pitches and rises.
    float rise = 4.0f + static_cast<float>(level) * 3.6f;
    p.ThickLine(3.0f, 10.0f, 14.0f, 26.0f, 1.2f, 0xD0FFFFFF);
    // The height after the bounce grows by 3.6 pixels a level. At level 1 the ball ends at y 18.4
    // and at level 5 at y 4, where its radius of 2.6 still fits inside the tile.
    p.ThickLine(14.0f, 26.0f, 28.0f, 26.0f - rise, 1.2f, 0xD0FFFFFF);
    DrawCricketBall(p, 28.0f, 26.0f - rise, 2.6f, RED_LEATHER, CREAM, 0.0f);
}

void TurnTile(CPainter& p, int turn)
{
    // turn 1 (none) to 5 (sharp), seen from above: the ball comes down the
    // pitch, bounces and deviates.
    DrawTile(p, 32, 32, 0xFF3E8A3A);
    p.FillRect(9, 2, 23, 30, 0xFFC8AC70);
    p.Grain(9, 2, 23, 30, 0.15f, 200 + turn);
    float bx = 16.0f, by = 17.0f;
    p.ThickLine(16.0f, 3.0f, bx, by, 1.4f, 0xE0FFFFFF);
    // Each step of turn adds 3 pixels sideways: turn 1 runs straight on to x 16 and turn 5 ends at
    // x 28, off the pitch strip but still within the tile.
    float dev = static_cast<float>(turn - 1) * 3.0f;
    p.Arrow(bx, by, bx + dev, 29.0f, 1.4f, 3.5f, 0xE0FFFFFF);
    DrawCricketBall(p, bx, by, 2.4f, RED_LEATHER, CREAM, 0.0f);
    // One gold dot for each step, down the left border at y 5, 10 and so on to 25, so that the
    // value can be counted as well as seen.
    for (int i = 0; i < turn; ++i)
        p.FillEllipse(4.0f, 5.0f + static_cast<float>(i) * 5.0f, 1.6f, 1.6f, GOLD);
}

void BallAgeTile(CPainter& p, uint32_t leather, uint32_t seam, int wear)
{
    DrawCricketBall(p, 14.0f, 14.0f, 13.0f, leather, seam, 0.35f);
    // The generator is started from the wear alone, so a red and a white ball of the same age
    // carry the same scuff marks.
    CArtRand rand(wear * 7 + 3);
    // Five scuffs for each step of wear, hence none on a new ball. They start within 10 pixels of
    // the centre and run at most 1.5 further each way, which keeps them inside the ball's radius
    // of 13.
    for (int i = 0; i < wear * 5; ++i) {
        float a = rand.Unit() * 2 * PI, r = rand.Unit() * 10.0f;
        float x = 14 + std::cos(a) * r, y = 14 + std::sin(a) * r;
        p.ThickLine(x, y, x + rand.Unit() * 3 - 1.5f, y + rand.Unit() * 3 - 1.5f, 1.0f, Shade(leather, 0.7f));
    }
}

// ------------------------------------------------------------ flags

struct SFlag {
    // Becomes the file name, as in 5.bmp and 5s.bmp, so each id may appear only once in the table.
    int mi_id;
    int mi_kind; // 0 horizontal bands, 1 vertical bands, 2 hoist band and field, 3 diagonal, 4 quarters
    uint32_t m_colours[4];
    // Read for the two band kinds only, where it is the number of colours to spread over the flag,
    // 4 at most. The other kinds take exactly the first two colours.
    int mi_count;
};

// Plain band designs of our own in each side's colours.
const SFlag FLAGS[] = {
    {1, 0, {0xFF0A7A3A, 0xFFF5C518, 0xFF0A7A3A}, 3},          // green and gold
    {2, 0, {0xFF1A2A6C, 0xFFFFFFFF, 0xFFC8102E}, 3},          // navy, white and red
    {3, 0, {0xFFFF8F1C, 0xFFFFFFFF, 0xFF138808}, 3},          // saffron, white and green
    {4, 0, {0xFF111111, 0xFFE8E8E8, 0xFF111111}, 3},          // black and silver
    {5, 2, {0xFFFFFFFF, 0xFF0B5D1E}, 2},                      // white hoist, green field
    {6, 1, {0xFF007749, 0xFFFFB81C, 0xFF007749}, 3},          // green and gold
    {7, 1, {0xFF8D153A, 0xFFFFBE29, 0xFFEB7400}, 3},          // maroon, gold and orange
    {8, 3, {0xFF7B1C2E, 0xFFF2C230}, 2},                      // maroon and gold
    {9, 0, {0xFF319B42, 0xFFFFD200, 0xFFD40000, 0xFF000000}, 4}, // green, gold, red, black
    {10, 0, {0xFF006A4E, 0xFFF42A41, 0xFF006A4E}, 3},         // green and red
    {11, 0, {0xFF008080, 0xFFFFFFFF, 0xFF008080}, 3},         // teal and white
    {12, 1, {0xFFFF6F00, 0xFF1B1B1B}, 2},                     // orange and black
    {14, 3, {0xFF5B2C83, 0xFFFFFFFF}, 2},                     // purple and white
    {15, 0, {0xFF6CACE4, 0xFF0A2240, 0xFF6CACE4}, 3},         // sky and navy
    {16, 4, {0xFFD52B1E, 0xFFFFFFFF}, 2},                     // red and white quarters
    {18, 3, {0xFF169B62, 0xFFFF883E}, 2},                     // green and orange
};

// One drawing serves both sizes, 70 x 38 and 24 x 14, because every edge is worked out from w and
// h.
void Flag(CPainter& p, const SFlag& flag, int w, int h)
{
    int n = flag.mi_count;
    switch (flag.mi_kind) {
    case 0:
        // Multiplying before the whole-number division makes each band start exactly where the
        // last one ended and the final one reach the edge. With a height of 38 and three bands the
        // edges are 0, 12, 25 and 38.
        for (int i = 0; i < n; ++i)
            p.FillRect(0, h * i / n, w, h * (i + 1) / n, flag.m_colours[i]);
        break;
    case 1:
        for (int i = 0; i < n; ++i)
            p.FillRect(w * i / n, 0, w * (i + 1) / n, h, flag.m_colours[i]);
        break;
    case 2:
        // The hoist band is a quarter of the width rounded down, 17 of 70 or 6 of 24, and the
        // field starts at that same column.
        p.FillRect(0, 0, w / 4, h, flag.m_colours[0]);
        p.FillRect(w / 4, 0, w, h, flag.m_colours[1]);
        break;
    case 3:
        p.FillRect(0, 0, w, h, flag.m_colours[0]);
        // A slanted stripe a fifth of the width across, from the bottom left of the middle to the
        // top right of it. On the large flag it runs from x 21 to 35 at the bottom and from 38.5
        // to 52.5 at the top.
        p.FillPolygon({{static_cast<float>(w) * 0.3f, static_cast<float>(h)}, {static_cast<float>(w) * 0.55f, 0.0f},
                       {static_cast<float>(w) * 0.75f, 0.0f}, {static_cast<float>(w) * 0.5f, static_cast<float>(h)}},
                      flag.m_colours[1]);
        break;
    default:
        // The quarters need only three rectangles: the whole flag in the second colour, then the
        // top left and bottom right quarters in the first.
        p.FillRect(0, 0, w, h, flag.m_colours[1]);
        p.FillRect(0, 0, w / 2, h / 2, flag.m_colours[0]);
        p.FillRect(w / 2, h / 2, w, h, flag.m_colours[0]);
        break;
    }
    // A light sheen over the top and a dark edge.
    p.GradientV(0, 0, w, h / 2, 0x30FFFFFF, 0x00FFFFFF);
    // The frame comes last so that neither the bands nor the sheen run over the border.
    p.Frame(0, 0, w, h, 0xFF202020);
}

// ------------------------------------------------------------ badges

struct SBadge {
    // Used in the file name, with "180.bmp" added to it, while ms_label is the text painted on the
    // badge.
    const char* ms_name;
    const char* ms_label;
    uint32_t m_field;
    // Fills both the chevron across the shield and the banner behind the name.
    uint32_t m_band;
    // The lettering stands on the banner, so it has to contrast with m_band and not with m_field:
    // "TAS" has a gold band and therefore dark green letters.
    uint32_t m_text;
};

const SBadge BADGES[] = {
    {"nsw", "NSW", 0xFF6CB4E4, 0xFF0A2A5C, 0xFFFFFFFF},
    {"sa", "SA", 0xFFC8102E, 0xFF0A2240, 0xFFFFFFFF},
    {"tas", "TAS", 0xFF006A4E, 0xFFF2C230, 0xFF00402E},
    {"qld", "QLD", 0xFF7A1530, 0xFFF2C230, 0xFF5A0F22},
    {"vic", "VIC", 0xFF0A2240, 0xFF6CACE4, 0xFFFFFFFF},
    {"wa", "WA", 0xFFF2A900, 0xFF0B3D2E, 0xFFF2C230},
};

// Returns the shield as one closed outline for the box at (x, y), going clockwise from the top
// left corner. The top edge dips by 6 % of the height in the middle.
std::vector<SPoint> ShieldOutline(float x, float y, float w, float h)
{
    std::vector<SPoint> pts = {{x, y}, {x + w * 0.5f, y + h * 0.06f}, {x + w, y}};
    // The right side falls straight, then curves to the point.
    for (int i = 0; i <= 12; ++i) {
        // A quarter ellipse: at t 0 the point is on the right edge, 45 % of the way down, and at t
        // 1 it is the tip at the bottom middle.
        float t = static_cast<float>(i) / 12.0f;
        float a = t * PI / 2;
        pts.push_back({x + w * 0.5f + w * 0.5f * std::cos(a), y + h * 0.45f + h * 0.55f * std::sin(a)});
    }
    // The left side is the same curve taken backwards. It starts at 11 because 12 would add the
    // tip a second time, and it ends on the left edge, from where the outline closes to the first
    // point.
    for (int i = 11; i >= 0; --i) {
        float t = static_cast<float>(i) / 12.0f;
        float a = t * PI / 2;
        pts.push_back({x + w * 0.5f - w * 0.5f * std::cos(a), y + h * 0.45f + h * 0.55f * std::sin(a)});
    }
    return pts;
}

void Badge(CPainter& p, const SBadge& badge)
{
    // The badge is laid out for a picture of 180 x 180 only; the positions below are fixed numbers
    // and would not follow another size.
    const float s = 180.0f;
    // Three shields, each inset 6 pixels further than the last, leave a dark rim and a light rim
    // around the field colour. The order matters, as each one covers the middle of the one before.
    p.FillPolygon(ShieldOutline(10, 6, s - 20, s - 12), 0xFF101010);
    p.FillPolygon(ShieldOutline(16, 12, s - 32, s - 24), 0xFFE8E8E8);
    p.FillPolygon(ShieldOutline(22, 18, s - 44, s - 36), badge.m_field);
    // A chevron band across the shield.
    p.FillPolygon({{24, 120}, {90, 78}, {156, 120}, {156, 140}, {90, 98}, {24, 140}}, badge.m_band);
    // A cricket ball in the upper part and the short name on a banner.
    DrawCricketBall(p, 90, 52, 16, RED_LEATHER, CREAM, 0.5f);
    // The banner is drawn over the chevron and hides much of it; the chevron's peak, from y 78,
    // stays visible between the ball and the banner.
    p.FillRoundRect(28, 100, 152, 142, 8, 0xFF101010);
    p.FillRoundRect(31, 103, 149, 139, 6, badge.m_band);
    p.FitText(33, 102, 147, 140, badge.m_text, 36, badge.ms_label, true);
    p.GradientV(22, 18, 158, 60, 0x40FFFFFF, 0x00FFFFFF);
}

} // namespace

// The common ground of the tiles. It paints the whole w x h area from the top left corner, so it
// has to be called before anything else on the tile. It stands outside the unnamed namespace, as
// do the ball, bat and stumps below, so that other files can use it too.
void DrawTile(CPainter& p, int w, int h, uint32_t base)
{
    p.FillRoundRect(0, 0, static_cast<float>(w), static_cast<float>(h), 3.0f, INK);
    p.FillRoundRect(1, 1, static_cast<float>(w - 1), static_cast<float>(h - 1), 2.5f, base);
    // A gloss over the upper half that fades from about a quarter white to almost nothing.
    p.GradientV(2, 2, w - 2, h / 2, 0x40FFFFFF, 0x08FFFFFF);
    // A single darker row near the bottom, row 29 on a tile of 32, gives the tile a raised look.
    p.FillRect(2, h - 3, w - 2, h - 2, 0x40000000);
}

// Draws a ball at any size and leaves out detail as it shrinks: the shaded side needs a radius of
// 5 and the stitches 8. The role icon's 6.8 therefore gets shading but no stitches, and the balls
// of 2 to 3 pixels on the tiles get neither.
void DrawCricketBall(CPainter& p, float cx, float cy, float r, uint32_t leather, uint32_t seam, float seamAngle)
{
    p.FillEllipse(cx, cy, r, r, Shade(leather, 0.45f));
    // The dark rim is 8 % of the radius but at least 0.6 pixels: 1.04 on the ball of radius 13,
    // and 0.6 on one of radius 2, where 0.16 would not be seen.
    p.FillEllipse(cx, cy, r - std::max(0.6f, r * 0.08f), r - std::max(0.6f, r * 0.08f), leather);
    if (r >= 5.0f) {
        // A darker ellipse set to the lower right and a plain one back over most of it leave a
        // crescent of shade on that side.
        p.FillEllipse(cx + r * 0.15f, cy + r * 0.2f, r * 0.75f, r * 0.7f, Shade(leather, 0.85f));
        p.FillEllipse(cx - r * 0.05f, cy - r * 0.05f, r * 0.7f, r * 0.65f, leather);
    }
    // The seam: two stitched lines across the ball.
    float ca = std::cos(seamAngle), sa = std::sin(seamAngle);
    float len = r * 0.86f;
    float off = std::max(0.5f, r * 0.1f);
    // The two seam lines are moved apart at right angles to the seam, by off to each side. With a
    // radius of 16 and an angle of 0 they lie 1.6 above and 1.6 below the centre.
    for (int side = -1; side <= 1; side += 2) {
        float ox = -sa * off * static_cast<float>(side), oy = ca * off * static_cast<float>(side);
        p.ThickLine(cx - ca * len + ox, cy - sa * len + oy, cx + ca * len + ox, cy + sa * len + oy,
                    std::max(0.7f, r * 0.08f), seam);
    }
    if (r >= 8.0f)
        for (int i = -4; i <= 4; ++i) {
            // Nine stitches, spaced a fifth of len apart, reach 0.8 of the way to each end of the
            // seam. Each one extends 2.2 times off to both sides and so crosses both lines.
            float t = static_cast<float>(i) / 5.0f * len;
            float sx = cx + ca * t, sy = cy + sa * t;
            p.ThickLine(sx - sa * off * 2.2f, sy + ca * off * 2.2f, sx + sa * off * 2.2f, sy - ca * off * 2.2f, 0.7f,
                        Shade(seam, 0.7f));
        }
    // Shine.
    p.FillEllipse(cx - r * 0.38f, cy - r * 0.4f, r * 0.28f, r * 0.2f, 0x90FFFFFF);
}

// Draws a bat from the end of the handle at (x1, y1) to the toe at (x2, y2). The two points must
// differ, because the direction is found by dividing by the distance between them.
void DrawBat(CPainter& p, float x1, float y1, float x2, float y2, float width)
{
    float dx = x2 - x1, dy = y2 - y1;
    float len = std::sqrt(dx * dx + dy * dy);
    float ux = dx / len, uy = dy / len;
    // The handle takes 32 % of the length. For the role icon, from (2.5, 13.5) to (13.5, 2.5), the
    // blade begins at about (6, 10).
    float hx = x1 + ux * len * 0.32f, hy = y1 + uy * len * 0.32f; // where the blade starts
    // Handle and blade are each drawn twice, a wider dark line under a narrower one, which leaves
    // an outline of about half a pixel to each side.
    p.ThickLine(x1, y1, hx, hy, width * 0.55f + 1.0f, INK);
    p.ThickLine(x1, y1, hx, hy, width * 0.55f, 0xFF2A2A2A); // rubber grip
    p.ThickLine(hx, hy, x2, y2, width + 1.4f, 0xFF5A3A14);
    p.ThickLine(hx, hy, x2, y2, width, 0xFFE9D3A0);
    // The light strip down the blade stops 0.3 of the width short at both ends, so it does not run
    // over the outline.
    p.ThickLine(hx + ux * width * 0.3f, hy + uy * width * 0.3f, x2 - ux * width * 0.3f, y2 - uy * width * 0.3f,
                width * 0.25f, 0xFFF8EBC8);
}

// Draws three stumps in the box with its top left corner at (x, y). Broken stumps need more room:
// their tops lean and the bails fly out beyond both sides of the box.
void DrawStumps(CPainter& p, float x, float y, float w, float h, bool broken)
{
    uint32_t wood = 0xFFF0DDB0, edge = 0xFF6B4A20, bail = 0xFFFFE080;
    float thick = std::max(1.0f, w * 0.16f); // one stump
    // The distance between stump centres is chosen so that the outer stumps end on the box's
    // sides. With w 4 a stump is 1 thick and the step 1.5, giving centres at 0.5, 2 and 3.5 from
    // x.
    float step = (w - thick) / 2.0f;
    for (int i = 0; i < 3; ++i) {
        float sx = x + thick * 0.5f + step * static_cast<float>(i);
        // When broken, the left stump leans left and the right one right by 0.3 of the width, and
        // the middle one stays upright. Only the top is moved; the foot stays where it was.
        float lean = broken ? (static_cast<float>(i) - 1.0f) * w * 0.3f : 0.0f;
        p.ThickLine(sx, y + h, sx + lean, y + thick + 1.0f, thick + 0.6f, edge);
        p.ThickLine(sx, y + h, sx + lean, y + thick + 1.0f, thick, wood);
    }
    float b = std::max(1.2f, thick * 0.6f);
    if (broken) {
        // Each bail is tilted and sticks out 0.15 of the width past its side, with a gap between
        // the two in the middle.
        p.ThickLine(x - w * 0.15f, y + b * 0.5f, x + w * 0.3f, y - b * 0.5f, b, bail);
        p.ThickLine(x + w * 0.7f, y - b * 0.5f, x + w * 1.15f, y + b, b, bail);
    } else {
        p.ThickLine(x, y + b, x + w, y + b, b, bail);
    }
}

// Hands every picture to AddPicture as a path, a size, a transparency flag and a function that
// paints it. The painting functions hold copies of what they use and no references to loop
// variables or local tables, so they stay valid however late they are called. A new one must keep
// to this.
void AddIconSheets(SheetList& sheets)
{
    // Short form of AddPicture with the sheet list filled in. The path and the function are taken
    // by value and moved on, so callers can pass temporaries.
    auto add = [&sheets](std::string path, int w, int h, bool transparent, std::function<void(CPainter&)> draw) {
        AddPicture(sheets, std::move(path), w, h, transparent, std::move(draw));
    };

    // The placeholder: a plain grey tile.
    add("graphics/bad.bmp", 32, 32, false, [](CPainter& p) {
        DrawTile(p, 32, 32, 0xFF6E747A);
        p.Frame(6, 6, 26, 26, 0xFF8A9096);
    });

    // Ball condition, red and white balls.
    const char* ages[6] = {"new", "newish", "ave", "oldish", "old", "dead"};
    const uint32_t red[6] = {0xFFD6202C, 0xFFB82228, 0xFF9C2A26, 0xFF823226, 0xFF6C3A2A, 0xFF5C4638};
    // White balls have only four ages, new to oldish, against six for the red.
    const uint32_t whiteBall[4] = {0xFFBDBDB5, 0xFFAEAB9F, 0xFF9D988A, 0xFF8A8374};
    for (int i = 0; i < 6; ++i) {
        // The index also serves as the wear, so the new ball gets no scuffs and the dead one 25.
        add(Tiles("ball/BALL-") + ages[i] + ".bmp", 28, 28, true,
            [=](CPainter& p) { BallAgeTile(p, red[i], CREAM, i); });
        // Keeps i within the four white colours; the last two ages have no white picture.
        if (i < 4)
            add(Tiles("ball/WBALL-") + ages[i] + ".bmp", 28, 28, true,
                [=](CPainter& p) { BallAgeTile(p, whiteBall[i], 0xFF505050, i); });
    }

    // Player role icons.
    auto ballIcon = [](CPainter& p) { DrawCricketBall(p, 8, 8, 6.8f, RED_LEATHER, CREAM, 0.8f); };
    auto batIcon = [](CPainter& p) { DrawBat(p, 2.5f, 13.5f, 13.5f, 2.5f, 4.2f); };
    auto allRounder = [](CPainter& p) {
        // The bat goes first so that the ball lies over its lower right part.
        DrawBat(p, 1.5f, 12.5f, 12.5f, 1.5f, 3.8f);
        DrawCricketBall(p, 11.0f, 11.5f, 4.2f, RED_LEATHER, CREAM, 0.8f);
    };
    auto keeper = [](CPainter& p) { Gloves(p, 0, 0, 16); };
    add("graphics/sprites/icon_ball.bmp", 16, 16, true, ballIcon);
    add("graphics/sprites/icon_bat.bmp", 16, 16, true, batIcon);
    add("graphics/sprites/icon_ar.bmp", 16, 16, true, allRounder);
    add("graphics/sprites/icon_wk.bmp", 16, 16, true, keeper);
    // The opener variants capture a copy of the base icon's function, run it, and then put the
    // star on top. A change to a base icon thus shows in its opener variant too.
    add("graphics/sprites/icon_bat_o.bmp", 16, 16, true, [=](CPainter& p) { batIcon(p); OpenerMark(p); });
    add("graphics/sprites/icon_arop.bmp", 16, 16, true, [=](CPainter& p) { allRounder(p); OpenerMark(p); });
    add("graphics/sprites/icon_wkop.bmp", 16, 16, true, [=](CPainter& p) { keeper(p); OpenerMark(p); });
    add("graphics/sprites/icon_ballop.bmp", 16, 16, true, [=](CPainter& p) { ballIcon(p); OpenerMark(p); });
    add("graphics/sprites/icon_int.bmp", 16, 16, true, [](CPainter& p) {
        // An international cap.
        p.FillEllipse(8, 9, 7, 6, INK);
        p.FillEllipse(8, 9, 6, 5, 0xFF1F4FA0);
        p.FillRect(1, 9, 16, 16, 0);
        // The peak is drawn after the crown because both use the rows from 9 down.
        p.FillRoundRect(1, 9, 15, 12, 1.5f, INK);
        p.FillRoundRect(2, 9.5f, 15, 11.5f, 1.0f, 0xFF1F4FA0);
        p.FillEllipse(8, 5.5f, 2, 1.6f, GOLD);
    });
    add("graphics/sprites/icon_world.bmp", 16, 16, true, [](CPainter& p) { Globe(p, 8, 8, 7.5f); });
    add("graphics/sprites/icon_inj.bmp", 16, 16, true, [](CPainter& p) { RedCross(p, 16); });
    add("graphics/sprites/noplayer.bmp", 16, 16, true, [](CPainter& p) {
        p.Ring(8, 8, 7.5f, 7.5f, 2.6f, INK);
        p.Ring(8, 8, 6.8f, 6.8f, 1.3f, 0xFFF0F0F0);
        p.FillEllipse(8, 8, 1.4f, 1.4f, 0xFFF0F0F0);
    });

    // Selection numbers 1 to 11.
    for (int i = 1; i <= 11; ++i) {
        char text[4];
        std::snprintf(text, sizeof text, "%d", i);
        // The text array ends with each pass of the loop, so the number is copied into a string,
        // which the painting function then holds as its own copy.
        std::string label = text;
        // Numbers are not padded in the file name (1.bmp, 11.bmp). The two-digit ones are lettered
        // at size 9 and not 11, to fit the same disc.
        add("graphics/sprites/Selection/" + label + ".bmp", 18, 18, true,
            [label](CPainter& p) { Disc(p, 9, 9, 8.6f, 0xFF1E7D34, label.c_str(), label.size() > 1 ? 9 : 11); });
    }

    // Player status icons.
    add("graphics/sprites/Icons/central.bmp", 16, 16, true, [](CPainter& p) { Disc(p, 8, 8, 7.6f, 0xFFC79A16, "C", 10); });
    add("graphics/sprites/Icons/international.bmp", 16, 16, true, [](CPainter& p) { Globe(p, 8, 8, 7.5f); });
    add("graphics/sprites/Icons/contract.bmp", 16, 16, true, [](CPainter& p) {
        // A sheet of paper with its top right corner cut off, drawn in ink and then again a pixel
        // smaller in off-white.
        p.FillPolygon({{2, 0.5f}, {11, 0.5f}, {14.5f, 4}, {14.5f, 15.5f}, {2, 15.5f}}, INK);
        p.FillPolygon({{3, 1.5f}, {10.5f, 1.5f}, {13.5f, 4.5f}, {13.5f, 14.5f}, {3, 14.5f}}, 0xFFF8F8F0);
        for (int i = 0; i < 3; ++i)
            p.FillRect(5, 5 + 3 * i, 12, 6 + 3 * i, 0xFF9098A0);
        // The red seal is drawn after the lines of writing because it overlaps the end of the
        // lowest one.
        p.FillEllipse(12, 12, 3.6f, 3.6f, 0xFFD32020);
        p.FillRect(11, 10, 13, 13, WHITE);
    });
    add("graphics/sprites/Icons/foreign.bmp", 16, 16, true, [](CPainter& p) {
        // An aeroplane over a disc: a player from abroad.
        Disc(p, 8, 8, 7.6f, 0xFF6A3FA0, nullptr, 0);
        p.ThickLine(3, 8, 13, 8, 2.0f, WHITE);                          // fuselage
        p.FillPolygon({{7, 8}, {6, 2.8f}, {8, 2.8f}, {10.5f, 8}}, WHITE); // wings
        p.FillPolygon({{7, 8}, {6, 13.2f}, {8, 13.2f}, {10.5f, 8}}, WHITE);
        p.FillPolygon({{3, 8}, {2.5f, 5}, {4, 5}, {5, 8}}, WHITE);        // tail
        p.FillPolygon({{3, 8}, {2.5f, 11}, {4, 11}, {5, 8}}, WHITE);
    });
    add("graphics/sprites/Icons/injured.bmp", 16, 16, true, [](CPainter& p) { RedCross(p, 16); });
    add("graphics/sprites/Icons/transferred.bmp", 16, 16, true, [](CPainter& p) {
        p.FillRoundRect(0.5f, 0.5f, 15.5f, 15.5f, 3, INK);
        p.FillRoundRect(1.5f, 1.5f, 14.5f, 14.5f, 2.5f, 0xFF2A3440);
        p.Arrow(3, 5.5f, 13.5f, 5.5f, 1.8f, 3.5f, UP_GREEN);
        p.Arrow(13, 10.5f, 2.5f, 10.5f, 1.8f, 3.5f, 0xFFFF9A30);
    });

    // Form arrows for batting and bowling, up3 to down3.
    const char* forms[7] = {"up3", "up2", "up1", "norm", "down1", "down2", "down3"};
    for (int i = 0; i < 7; ++i) {
        // Turns the position in the name list into the level: 0 ("up3") gives 3, 3 ("norm") gives
        // 0 and 6 ("down3") gives -3.
        int level = 3 - i;
        add(Tiles("form/bat_") + forms[i] + ".bmp", 16, 16, false,
            [=](CPainter& p) { FormArrows(p, level, UP_GREEN, DOWN_RED); });
        // Bowling has its own pair of colours, so the two sets can be told apart although their
        // shapes are the same.
        add(Tiles("form/bowl_") + forms[i] + ".bmp", 16, 16, false,
            [=](CPainter& p) { FormArrows(p, level, 0xFF22C4B0, 0xFFFF8A20); });
    }
    // Ranking movement.
    add("graphics/pics/flags/up.bmp", 16, 16, true,
        [](CPainter& p) { p.FillPolygon({{8, 2}, {15, 13}, {1, 13}}, INK); p.FillPolygon({{8, 4}, {13.4f, 12}, {2.6f, 12}}, UP_GREEN); });
    // The up arrow turned over: every y is 16 minus the one used there.
    add("graphics/pics/flags/down.bmp", 16, 16, true,
        [](CPainter& p) { p.FillPolygon({{8, 14}, {15, 3}, {1, 3}}, INK); p.FillPolygon({{8, 12}, {13.4f, 4}, {2.6f, 4}}, DOWN_RED); });
    add("graphics/pics/flags/same.bmp", 16, 16, true, [](CPainter& p) {
        p.FillRoundRect(2, 5.5f, 14, 10.5f, 1.5f, INK);
        p.FillRoundRect(3, 6.5f, 13, 9.5f, 1.0f, 0xFFB0B8C0);
    });

    // Delivery outcomes.
    const uint32_t runColours[7] = {0xFF4A525A, 0xFF2F6FB5, 0xFF285FA0, 0xFF214F8A, 0xFF1E8C3A, 0xFF168A80, 0xFF7A2FA8};
    // Runs from 0 to 6 inclusive, one pass for each of the seven colours; the number is both the
    // label and the end of the file name.
    for (int r = 0; r <= 6; ++r) {
        char big[4];
        std::snprintf(big, sizeof big, "%d", r);
        std::string label = big;
        add(Tiles("outcomes/RUN") + label + ".bmp", 32, 32, false, [=](CPainter& p) {
            // No run is shown as a white dot, not as the figure 0.
            if (r == 0) { // a dot ball
                DrawTile(p, 32, 32, runColours[0]);
                p.FillEllipse(16, 16, 4.5f, 4.5f, WHITE);
            } else {
                RunTile(p, runColours[r], label.c_str(), nullptr);
                if (r == 6)
                    p.Frame(2, 2, 30, 30, GOLD);
            }
        });
    }
    struct SOutcome {
        const char* ms_file;
        uint32_t m_colour;
        const char* ms_big;
        // The way of getting out, shown under the "W". Null for the other outcomes, which makes
        // the big text fill the tile.
        const char* ms_small;
    };
    const SOutcome outcomes[] = {
        {"runnb", 0xFFD07A12, "NB", nullptr}, {"runwlbw", 0xFFB81C1C, "W", "lbw"},
        {"runwb", 0xFFB81C1C, "W", "b"},      {"runwct", 0xFFB81C1C, "W", "ct"},
        {"runwide", 0xFFC8A010, "WD", nullptr}, {"runbye", 0xFF5A6E82, "BYE", nullptr},
        {"runst", 0xFFB81C1C, "W", "st"},     {"runruno", 0xFFB81C1C, "W", "ro"},
    };
    for (const SOutcome& o : outcomes)
        add(Tiles("outcomes/") + o.ms_file + ".bmp", 32, 32, false, [o](CPainter& p) {
            // A label of three letters, "BYE", would be too wide at the large size RunTile uses,
            // so it is fitted into the tile's box. "NB" and "WD" have two and take the other
            // branch.
            if (!o.ms_small && std::string(o.ms_big).size() > 2) {
                DrawTile(p, 32, 32, o.m_colour);
                p.FitText(2, 2, 30, 30, WHITE, 13, o.ms_big, true);
            } else {
                RunTile(p, o.m_colour, o.ms_big, o.ms_small);
            }
        });
    // Only a border of 3 pixels is painted and the middle is left bare, unlike the outcome tiles,
    // which fill their picture.
    add(Tiles("outcomes/outline1.bmp"), 32, 32, true, [](CPainter& p) {
        p.FillRect(0, 0, 32, 3, 0xFFFFE040);
        p.FillRect(0, 29, 32, 32, 0xFFFFE040);
        p.FillRect(0, 0, 3, 32, 0xFFFFE040);
        p.FillRect(29, 0, 32, 32, 0xFFFFE040);
    });
    add(Tiles("outcomes/outline2.bmp"), 32, 32, true, [](CPainter& p) {
        p.FillRect(0, 0, 32, 2, WHITE);
        p.FillRect(0, 30, 32, 32, WHITE);
        p.FillRect(0, 0, 2, 32, WHITE);
        p.FillRect(30, 0, 32, 32, WHITE);
        p.Frame(2, 2, 30, 30, 0xFFE03030);
    });
    add(Tiles("outcomes/CEL.bmp"), 32, 32, true, [](CPainter& p) {
        // A celebration: a gold star at the corner.
        std::vector<SPoint> star, edge;
        // The outline uses the same angles with 1.3 added to each radius. Its widest points come
        // to about 31.9 across, just inside the picture of 32.
        for (int i = 0; i < 10; ++i) {
            float a = -PI / 2 + static_cast<float>(i) * PI / 5;
            float r = i % 2 ? 3.0f : 7.0f;
            star.push_back({24 + r * std::cos(a), 24 + r * std::sin(a)});
            edge.push_back({24 + (r + 1.3f) * std::cos(a), 24 + (r + 1.3f) * std::sin(a)});
        }
        p.FillPolygon(edge, INK);
        p.FillPolygon(star, GOLD);
    });
    // Stays in the lower right corner like the star above, leaving the rest of the picture
    // unpainted.
    add(Tiles("outcomes/CHA.bmp"), 32, 32, true, [](CPainter& p) {
        // A chance: an orange warning mark at the corner.
        p.FillPolygon({{24, 15}, {31.5f, 30}, {16.5f, 30}}, INK);
        p.FillPolygon({{24, 17.5f}, {29.8f, 29}, {18.2f, 29}}, 0xFFFF9020);
        p.FillRect(23, 20, 25, 26, INK);
        p.FillRect(23, 27, 25, 28, INK);
    });

    // Lengths, movements, shots.
    const char* lengths[4][2] = {{"gl", "GOOD"}, {"sh", "SHORT"}, {"yo", "YORKER"}, {"bo", "BOUNCER"}};
    // The row number is passed to LengthTile as the kind, so the order of the rows is fixed by the
    // tables there.
    for (int i = 0; i < 4; ++i) {
        const char* label = lengths[i][1];
        add(Tiles("balltypesl/btlen_") + lengths[i][0] + ".bmp", 64, 32, false,
            [=](CPainter& p) { LengthTile(p, i, label); });
    }
    struct SMove {
        const char* ms_file;
        const char* ms_label;
        // Selects the path in MovementTile. It is given explicitly, so these rows can be reordered
        // freely.
        int mi_kind;
        // Changes only the colour of the label band. It is what separates the spinner's "STRAIGHT"
        // (kind 8) from the other one (kind 0), whose path is the same.
        bool mb_spin;
    };
    const SMove moves[] = {
        {"st", "STRAIGHT", 0, false}, {"in", "IN SWING", 1, false},   {"out", "OUT SWING", 2, false},
        {"offcut", "OFF CUT", 3, false}, {"legcut", "LEG CUT", 4, false}, {"slow", "SLOWER", 5, false},
        {"offb", "OFF BREAK", 6, true}, {"legb", "LEG BREAK", 7, true}, {"stra", "STRAIGHT", 8, true},
        {"wro", "WRONG'UN", 9, true},  {"spe", "SPECIAL", 10, true},
    };
    for (const SMove& m : moves)
        add(Tiles("balltypesm/btmov_") + m.ms_file + ".bmp", 72, 32, false,
            [m](CPainter& p) { MovementTile(p, m.mi_kind, m.ms_label, m.mb_spin); });

    struct SShot {
        const char* ms_file;
        const char* ms_line1;
        const char* ms_line2;
        float mf_angle; // screen degrees: 90 straight back past the bowler, 180 square on the off side
        float mf_length;
        // 0 for a stroke with an arrow, 1 for a leave, 2 for a defence, as ShotTile reads it.
        int mi_special;
        // Whether a second, mirrored picture is added for left-handers under the same name with
        // "_L" at the end.
        bool mb_hasLeft;
    };
    const SShot shots[] = {
        {"DRIVE", "OFF DRIVE", nullptr, 115, 11, 0, true},
        {"HOOK", "HOOK", nullptr, -35, 11, 0, true},
        {"PULL", "PULL", nullptr, 10, 11, 0, true},
        {"CUT", "CUT", nullptr, 180, 11, 0, true},
        {"SWEEP", "SWEEP", nullptr, -10, 11, 0, true},
        {"LEGGLANCE", "LEG", "GLANCE", -60, 11, 0, true},
        {"ONDRIVE", "ON DRIVE", nullptr, 65, 11, 0, true},
        {"FRDEF", "FORWARD", "DEFENCE", 90, 6, 2, false},
        {"BDEF", "BACK", "DEFENCE", 90, 4, 2, false},
        {"LEAVE", "LEAVE", nullptr, 90, 0, 1, true},
        {"STRDRV", "STRAIGHT", "DRIVE", 90, 12, 0, false},
        {"CDRIVE", "COVER", "DRIVE", 140, 11, 0, true},
    };
    for (const SShot& s : shots) {
        add(Tiles("shots/SHOT_") + s.ms_file + ".bmp", 90, 32, false,
            [s](CPainter& p) { ShotTile(p, s.mf_angle, s.mf_length, s.ms_line1, s.ms_line2, false, s.mi_special); });
        if (s.mb_hasLeft)
            add(Tiles("shots/SHOT_") + s.ms_file + "_L.bmp", 90, 32, false,
                [s](CPainter& p) { ShotTile(p, s.mf_angle, s.mf_length, s.ms_line1, s.ms_line2, true, s.mi_special); });
    }

    // Weather, normal and small.
    const char* weather[9] = {"1-VCLOUDY", "2-OVERCAST", "3-MODERATE", "4-SUNNY", "5-HOT", "6-TROPICAL",
                              "RAIN_LIGHT", "RAIN_MID", "RAIN_HEAVY"};
    // The index goes to Weather as the kind, so the order of the names has to match the cases
    // there.
    for (int i = 0; i < 9; ++i) {
        add(Tiles("weather/norm/") + weather[i] + ".bmp", 32, 32, true, [i](CPainter& p) { Weather(p, i, 32); });
        add(Tiles("weather/small/") + weather[i] + ".bmp", 20, 20, true, [i](CPainter& p) { Weather(p, i, 20); });
    }

    // Pitch bounce and turn.
    for (int i = 1; i <= 5; ++i) {
        // The number in the file name is also the level, which has to be 1 to 5 for the colour
        // table in PitchSurface.
        add(Tiles("bounce/pitchsurface_") + std::to_string(i) + ".bmp", 32, 32, false, [i](CPainter& p) { PitchSurface(p, i); });
        add(Tiles("turn/turn") + std::to_string(i) + ".bmp", 32, 32, false, [i](CPainter& p) { TurnTile(p, i); });
    }

    // Flags, large and small.
    for (const SFlag& flag : FLAGS) {
        std::string id = std::to_string(flag.mi_id);
        // The large flag is named by the id alone and the small one has an "s" after it. Both
        // functions hold a copy of the table row.
        add("graphics/pics/flags/" + id + ".bmp", 70, 38, false, [flag](CPainter& p) { Flag(p, flag, 70, 38); });
        add("graphics/pics/flags/" + id + "s.bmp", 24, 14, false, [flag](CPainter& p) { Flag(p, flag, 24, 14); });
    }

    // State badges.
    for (const SBadge& badge : BADGES)
        add(std::string("graphics/logos/states/") + badge.ms_name + "180.bmp", 180, 180, true,
            [badge](CPainter& p) { Badge(p, badge); });
}

} // namespace art
