/*
 * Holds the text, icon and id of list rows and does the row arithmetic that drop-downs and popup
 * menus share. A list appends rows by value, then measures the shown range and turns a pointer
 * offset into a row index, giving separators their own smaller height throughout. The scroll
 * position, click latch and arrow state belong to the caller, which passes them in by reference.
 * The free functions at the end forward drawing to the system object and do nothing while there is
 * none.
 */
#include "shell/gui/ListRow.h"

#include "shell/platform/Sprite.h"
#include "shell/platform/System.h"

#include <algorithm>
#include <cstring>

void CListRow::SetText(const char* text)
{
    if (!text)
        text = "";
    // strncpy writes no terminator when the text has 255 characters or more, so the last byte is
    // set by hand.
    std::strncpy(ms_text, text, ROW_TEXT_SIZE - 1);
    ms_text[ROW_TEXT_SIZE - 1] = '\0';
}

void CListRow::SetIcon(CSprite* icon)
{
    if (icon) {
        m_icon = icon;
        mb_hasIcon = 1;
    } else {
        // Only the flag is cleared: m_icon keeps its old sprite, so drawing code must test
        // mb_hasIcon and not the pointer.
        mb_hasIcon = 0;
    }
}

void CListRow::ClearIcon()
{
    m_icon = nullptr;
    mb_hasIcon = 0;
}

void CRowList::AddRow(const char* text, int32_t id)
{
    CListRow row;
    row.SetText(text);
    row.mi_id = id;
    mv_rows.push_back(row);
}

void CRowList::AddRowWithIcon(const char* text, int32_t id, CSprite* icon)
{
    AddRow(text, id);
    if (icon)
        mv_rows.back().SetIcon(icon);
}

void CRowList::ClearRows()
{
    mv_rows.clear();
    // clear() alone keeps the capacity; this asks for the storage back as well.
    mv_rows.shrink_to_fit();
}

bool CRowList::IsChoosable(int32_t index) const
{
    // The range checks must come first, because callers pass -1 for "no row" and the index is cast
    // to an unsigned type.
    return index >= 0 && index < RowCount() && !mv_rows[static_cast<size_t>(index)].IsSeparator();
}

int32_t CRowList::IdOf(int32_t index) const
{
    return IsChoosable(index) ? mv_rows[static_cast<size_t>(index)].mi_id : NO_CHOICE;
}

int32_t CRowList::FindRowIndexById(int32_t id) const
{
    for (int32_t i = 0; i < RowCount(); ++i)
        if (mv_rows[static_cast<size_t>(i)].mi_id == id)
            return i;
    return 0;
}

int32_t CRowList::SeparatorsShown(int32_t first, int32_t shown) const
{
    int32_t count = 0;
    for (int32_t i = std::max(first, 0); i < first + shown && i < RowCount(); ++i)
        if (mv_rows[static_cast<size_t>(i)].IsSeparator())
            ++count;
    return count;
}

int32_t CRowList::ShownHeight(int32_t first, int32_t shown) const
{
    // Every row is counted as 20 and each separator then gives back 18: five rows with one
    // separator take 100 - 18 = 82 pixels.
    return ROW_HEIGHT * shown - (ROW_HEIGHT - SEPARATOR_HEIGHT) * SeparatorsShown(first, shown);
}

int32_t CRowList::RowAt(int32_t first, int32_t shown, int32_t start, int32_t rel) const
{
    int32_t row = -1;
    int32_t height = start;
    for (int32_t i = std::max(first, 0); i < first + shown && i < RowCount(); ++i) {
        // The row is returned one step late, once the next row's top lies past the point. With
        // start 20 and rel 45, tops 20 and 40 are passed and top 60 returns row 1; rel 10 stops at
        // once with -1.
        if (height > rel)
            return row;
        row = i;
        height += mv_rows[static_cast<size_t>(i)].IsSeparator() ? SEPARATOR_HEIGHT : ROW_HEIGHT;
    }
    // Below the last shown row: nothing is drawn there.
    return height > rel ? row : -1;
}

void CRowList::PointAtArrow(bool up, bool press, int32_t shown, int32_t& first, uint8_t& clickLatch,
                            int32_t& arrowState) const
{
    if (!press) {
        arrowState = up ? ARROW_UP_HOVER : ARROW_DOWN_HOVER;
        return;
    }
    // Ten rows with four shown stop at first row 6. The latch is set even when the list is already
    // at its end.
    first = up ? std::max(first - 1, 0) : std::min(first + 1, LastFirstRow(RowCount(), shown));
    clickLatch = 1;
    arrowState = up ? ARROW_UP_PRESSED : ARROW_DOWN_PRESSED;
}

int32_t LastFirstRow(int32_t rows, int32_t shown)
{
    return std::max(rows - shown, 0);
}

void DimWidgetRect(int x1, int y1, int x2, int y2)
{
    if (g_pSystem)
        g_pSystem->DimRect(x1, y1, x2, y2);
}

void DrawWidgetLine(int x1, int y1, int x2, int y2, uint32_t colour)
{
    if (g_pSystem)
        g_pSystem->DrawLine(x1, y1, x2, y2, colour);
}

void DrawWidgetSprite(const CSprite* sprite, int x, int y)
{
    if (!sprite)
        return;
    if (g_pSystem)
        g_pSystem->DrawSprite(sprite, x, y);
}

int WrappedWidgetTextHeight(CFont* font, const char* text, int width)
{
    if (g_fontsFailed || !font || !font->IsValid() || !text)
        return 0;
    return static_cast<int>(font->WrapLines(text, width).size()) * font->LineHeight();
}

void DrawWidgetTextInRect(int x1, int y1, int x2, int y2, int align, uint32_t colour, CFont* font,
                          const char* text)
{
    // The text goes in as an argument, so a percent sign in it is not read as a format.
    if (g_pSystem && text)
        g_pSystem->DrawTextInRect(x1, y1, x2, y2, align, colour, font, "%s", text);
}
