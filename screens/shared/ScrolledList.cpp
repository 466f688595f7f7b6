/*
 * Turns a row count into the range and visibility of a scroll bar that the list points to but does
 * not delete. Setting the bar or the rows ends in Apply, which brings the bar into line. The
 * scroll position is held only in the bar's value: First reads it, Follow and Wheel move it.
 */
#include "screens/shared/ScrolledList.h"

#include "shell/gui/ScrollBar.h"

#include <algorithm>

CScrollBar* NewListBar(int x, int y, int width, int height)
{
    auto* bar = new CScrollBar();
    bar->mb_horizontal = 0;
    bar->SetRect(x, y, width, height);
    bar->mi_minimum = 0;
    bar->mi_maximum = 0;
    bar->mi_value = 0;
    return bar;
}

void CScrolledList::SetBar(CScrollBar* bar)
{
    m_bar = bar;
    Apply();
}

void CScrolledList::SetRows(int rows)
{
    mi_rows = std::max(rows, 0);
    Apply();
}

void CScrolledList::SetRows(int rows, int showFrom, int lessRows)
{
    mi_showFrom = showFrom;
    mi_lessRows = lessRows;
    SetRows(rows);
}

// With showFrom 11 and lessRows 10, 10 rows do not scroll and 11 give a maximum of 1. The second
// test keeps Maximum from going negative.
bool CScrolledList::Scrolls() const { return mi_rows >= mi_showFrom && mi_rows - mi_lessRows >= 0; }

int CScrolledList::Maximum() const { return Scrolls() ? mi_rows - mi_lessRows : 0; }

int CScrolledList::First() const
{
    if (!m_bar || !Scrolls())
        return 0;
    return std::clamp(m_bar->mi_value, 0, Maximum());
}

bool CScrolledList::Follow(int first)
{
    if (first < 0 || first > Maximum())
        return false;
    if (m_bar)
        m_bar->mi_value = first;
    return true;
}

void CScrolledList::Wheel(int32_t wheel)
{
    if (!m_bar || !Scrolls() || wheel == 0)
        return;
    // Follow refuses a row outside the range, so a turn at either end changes nothing.
    Follow(First() + (wheel < 0 ? 1 : -1));
}

void CScrolledList::Apply()
{
    if (!m_bar)
        return;
    m_bar->mi_minimum = 0;
    if (Scrolls()) {
        m_bar->mi_maximum = Maximum();
        m_bar->mi_value = std::clamp(m_bar->mi_value, 0, m_bar->mi_maximum);
        m_bar->mb_visible = 1;
        m_bar->mb_disabled = 0;
    } else {
        m_bar->mi_maximum = 0;
        m_bar->mi_value = 0;
        m_bar->mb_visible = 0;
        m_bar->mb_disabled = 1;
        m_bar->mi_state = WIDGET_NORMAL;
    }
}
