/*
 * Shows a column of text rows with a scroll bar and selects the row that is pressed. The bar's
 * value is the source of the scroll position: mi_top is copied from it after mouse input and range
 * changes, and Draw and the hit test both count rows from mi_top. After the rows change,
 * UpdateScrollRange has to run to fit the bar to the new count.
 */
#include "shell/gui/ListBox.h"

#include "shell/platform/System.h"

#include <algorithm>

namespace {

constexpr uint32_t LIST_BORDER = 0xFFDC0000u;
constexpr uint32_t LIST_FILL = 0xFF787878u;
constexpr uint32_t LIST_SELECTION = 0xFF000064u;
constexpr int SCROLL_BAR_WIDTH = 17;
constexpr int SCROLL_BAR_INSET = 18; // from the list box's right edge
constexpr int NO_HIT_RIGHT = 30;     // presses this close to the right edge select nothing

} // namespace

CListBox::CListBox()
{
    m_scrollBar.mb_horizontal = 0;
    m_scrollBar.mi_minimum = 0;
    m_scrollBar.mi_maximum = 100;
}

// Draw and OnMouse call this first, so the bar follows a box whose position or owner was changed
// without SetRect.
void CListBox::PlaceScrollBar()
{
    m_scrollBar.mi_x = mi_x + mi_width - SCROLL_BAR_INSET;
    m_scrollBar.mi_y = mi_y + 1;
    m_scrollBar.UpdateTextAnchor();
    m_scrollBar.m_owner = m_owner;
}

void CListBox::SetRect(int x, int y, int width, int height)
{
    CWidget::SetRect(x, y, width, height);
    // The bar's height is rounded down to a multiple of 5, less 2: a box 203 high gets a bar of
    // 198.
    m_scrollBar.SetRect(x + width - SCROLL_BAR_INSET, y + 1, SCROLL_BAR_WIDTH, height - height % 5 - 2);
    mi_visibleRows = std::max(height, 0) / ROW_HEIGHT;
    m_scrollBar.SetValue(0);
}

void CListBox::UpdateScrollRange()
{
    // With 30 rows and 12 visible, 18 are hidden, so the top row can go up to 18. With 10 rows the
    // result is -2 and the other branch applies, which also keeps the clamp's bounds in order.
    int32_t hidden = static_cast<int32_t>(mv_rows.size()) - mi_visibleRows;
    if (m_scrollBar.mi_minimum < hidden) {
        m_scrollBar.SetMax(hidden);
    } else {
        // Every row fits: nothing to scroll (the bar shows a full-length thumb).
        m_scrollBar.mi_maximum = m_scrollBar.mi_minimum;
    }
    // A list that shrank must not stay scrolled past its end.
    m_scrollBar.mi_value = std::clamp(m_scrollBar.mi_value, m_scrollBar.mi_minimum, m_scrollBar.mi_maximum);
    mi_top = m_scrollBar.mi_value;
}

void CListBox::SetSelected(int32_t index)
{
    if (index >= 0 && index < static_cast<int32_t>(mv_rows.size()))
        mi_selected = index;
}

// The range test also covers a selection left over after FreeRows, which does not reset
// mi_selected.
const char* CListBox::GetSelectedText() const
{
    if (mi_selected < 0 || mi_selected >= static_cast<int32_t>(mv_rows.size()) || !mv_rows[mi_selected])
        return "-";
    return mv_rows[static_cast<size_t>(mi_selected)]->ms_text;
}

void CListBox::FreeRows()
{
    mv_rows.clear();
    mv_rows.shrink_to_fit();
}

void CListBox::Draw()
{
    PlaceScrollBar();
    FillWidgetRect(mi_x, mi_y, mi_x + mi_width, mi_y + mi_height, LIST_BORDER);
    FillWidgetRect(mi_x + 1, mi_y + 1, mi_x + mi_width - 1, mi_y + mi_height - 1, LIST_FILL);
    const int32_t count = static_cast<int32_t>(mv_rows.size());
    // Stops before a row that would reach the box's bottom edge. An empty entry keeps its slot
    // blank.
    for (int32_t i = 0; mi_top + i < count && ROW_HEIGHT * i + ROW_HEIGHT < mi_height; ++i) {
        const int32_t index = mi_top + i;
        if (index < 0 || !mv_rows[static_cast<size_t>(index)])
            continue;
        const int top = mi_y + ROW_HEIGHT * i + 5;
        if (index == mi_selected)
            FillWidgetRect(mi_x + 3, top, mi_x + mi_width - 10, top + 19, LIST_SELECTION);
        const CListRow& row = *mv_rows[static_cast<size_t>(index)];
        DrawWidgetTextInRect(mi_x + 5, top, mi_x + mi_width - 1, top + 19, ALIGN_LEFT, row.mi_textColour,
                             CaptionFont(), row.ms_text);
    }
    m_scrollBar.Draw();
}

int32_t CListBox::OnMouse(int x, int y, uint8_t left, uint8_t right)
{
    if (mb_disabled)
        return 0;
    PlaceScrollBar();
    // The bar goes first, so the hit test below uses the scroll position of this tick.
    m_scrollBar.OnMouse(x, y, left, right);
    mi_top = m_scrollBar.mi_value;
    if (!left) {
        mi_state = WIDGET_NORMAL;
        return 0;
    }
    // Set on each call with the left button down, not on release, and also when the press is on
    // the scroll bar.
    mi_state = WIDGET_CLICKED;
    mi_hoverStart = HOVER_UNSET;
    const int relX = x - mi_x;
    const int relY = y - mi_y;
    if (relX >= 0 && relX < mi_width - NO_HIT_RIGHT && relY >= 0 && relY < mi_height) {
        const int32_t count = static_cast<int32_t>(mv_rows.size());
        mi_selected = mi_top + relY / ROW_HEIGHT;
        // A press below the last row selects the last row; in an empty list this gives -1, no
        // selection.
        if (mi_selected >= count)
            mi_selected = count - 1;
    }
    return 0;
}
