#pragma once
// Whether the texts of a drawn page run into each other: every text call of
// a recorded draw log is turned into the boxes its lines ink (placed as the
// drawing functions place them, cut to the clip or the text's rectangle),
// and any two boxes of different calls that share a pixel are reported.
// Optional: only the texts whose first box lies in a region are looked at.
#include "shell/platform/DrawLog.h"
#include "shell/platform/Font.h"
#include "shell/platform/System.h"

#include <algorithm>
#include <string>
#include <vector>

namespace textoverlap {

struct CInkBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // inclusive
    size_t call = 0;                    // its call's place in the log
    std::string text;
};

// Whether two boxes share a pixel, or come closer than `gap` pixels side
// by side.
inline bool Meet(const CInkBox& a, const CInkBox& b, int gap = 0)
{
    return a.x1 <= b.x2 + gap && b.x1 <= a.x2 + gap && a.y1 <= b.y2 && b.y1 <= a.y2;
}

inline std::vector<std::string> SplitAtBreaks(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// One line's ink at (x, y) (the line's left edge and top), cut to the clip.
inline void AddLine(std::vector<CInkBox>& boxes, CFont* font, const std::string& line, int x, int y,
                    const CClipRect& clip, size_t call)
{
    const CTextImage* image = line.empty() ? nullptr : font->Line(line);
    if (!image || image->mi_maskWidth <= 0 || image->mi_maskHeight <= 0)
        return;
    CInkBox box;
    box.x1 = std::max(x + image->mi_maskX, clip.x1);
    box.y1 = std::max(y + image->mi_maskY, clip.y1);
    box.x2 = std::min(x + image->mi_maskX + image->mi_maskWidth, clip.x2) - 1;
    box.y2 = std::min(y + image->mi_maskY + image->mi_maskHeight, clip.y2) - 1;
    box.call = call;
    box.text = line;
    if (box.x1 <= box.x2 && box.y1 <= box.y2)
        boxes.push_back(box);
}

// The ink boxes of every text of the log (texts without a usable font are
// left out).
inline std::vector<CInkBox> InkBoxes(const std::vector<CWidgetDrawCall>& log)
{
    std::vector<CInkBox> boxes;
    for (size_t k = 0; k < log.size(); ++k) {
        const CWidgetDrawCall& c = log[k];
        CFont* font = c.m_font;
        if (!font || !font->IsValid())
            continue;
        if (c.mi_kind == DRAW_TEXT) {
            const std::vector<std::string> lines = SplitAtBreaks(c.ms_text);
            int widest = 0;
            for (const std::string& line : lines)
                widest = std::max(widest, font->LineWidth(line));
            const CClipRect clip = c.mb_clipped ? c.m_clip : CClipRect{};
            for (size_t i = 0; i < lines.size(); ++i) {
                const int width = font->LineWidth(lines[i]);
                int x = c.mi_x;
                if (c.mi_align == ALIGN_RIGHT)
                    x = c.mi_x - widest;
                else if (c.mi_align == ALIGN_CENTRE)
                    x = c.mi_x - 500 + (1000 - width) / 2;
                AddLine(boxes, font, lines[i], x, c.mi_y + static_cast<int>(i) * font->LineHeight(), clip, k);
            }
        } else if (c.mi_kind == DRAW_TEXT_RECT) {
            const std::vector<std::string> lines = font->WrapLines(c.ms_text, c.mi_x2 - c.mi_x);
            const CClipRect clip{c.mi_x, c.mi_y, c.mi_x2, c.mi_y2};
            for (size_t i = 0; i < lines.size(); ++i) {
                const int y = c.mi_y + static_cast<int>(i) * font->LineHeight();
                if (y > c.mi_y2)
                    break;
                int x = c.mi_x;
                if (c.mi_align == ALIGN_CENTRE)
                    x += (c.mi_x2 - c.mi_x - font->LineWidth(lines[i])) / 2;
                AddLine(boxes, font, lines[i], x, y, clip, k);
            }
        }
    }
    return boxes;
}

// "a" over "b" for each pair of texts of different calls whose ink meets
// (or, with a gap, whose ink comes closer than that side by side); empty
// when no text runs into another.
inline std::vector<std::string> Overlaps(const std::vector<CWidgetDrawCall>& log, int gap = 0)
{
    const std::vector<CInkBox> boxes = InkBoxes(log);
    std::vector<std::string> found;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].call != boxes[j].call && Meet(boxes[i], boxes[j], gap))
                found.push_back("\"" + boxes[i].text + "\" meets \"" + boxes[j].text + "\" at (" +
                                std::to_string(std::max(boxes[i].x1, boxes[j].x1)) + ", " +
                                std::to_string(std::max(boxes[i].y1, boxes[j].y1)) + ")");
    return found;
}

// The inked box of the first text drawn that reads `text` exactly; a box
// with x1 > x2 when there is none.
inline CInkBox BoxOf(const std::vector<CWidgetDrawCall>& log, const std::string& text)
{
    for (const CInkBox& b : InkBoxes(log))
        if (b.text == text)
            return b;
    CInkBox none;
    none.x1 = 1;
    none.x2 = 0;
    return none;
}

} // namespace textoverlap
