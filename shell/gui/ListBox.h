#pragma once
// A framed list of rows, 20 pixels each, with its own vertical scroll bar at
// the right edge. The screen owns the rows; the list box keeps pointers to
// them. While the left button is held on it the list box reports
// WIDGET_CLICKED, and a press on a row selects that row.
#include "shell/gui/ListRow.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/Widget.h"

#include <vector>

class CListBox : public CWidget {
public:
    CListBox();

    // Drawn whether or not the visible flag is set.
    void Draw() override;
    // Always 0.
    int32_t OnMouse(int x, int y, uint8_t left, uint8_t right) override;

    // The list box's rectangle, the scroll bar's along its right edge, and
    // the number of whole rows that fit.
    void SetRect(int x, int y, int width, int height);
    // After the rows changed: the scroll bar's range becomes the rows that
    // do not fit.
    void UpdateScrollRange();

    int32_t GetSelected() const { return mi_selected; }
    // Ignored unless the index is a row.
    void SetSelected(int32_t index);
    // The selected row's text; "-" when no row is selected.
    const char* GetSelectedText() const;
    // Frees the storage of the row pointers (not the rows).
    void FreeRows();

    CScrollBar m_scrollBar;          // vertical, 0..100; drawn with the list box's skin
    std::vector<CListRow*> mv_rows;  // not owned
    int32_t mi_selected = 0;
    int32_t mi_top = 0;              // the first row shown: the scroll bar's value
    int32_t mi_visibleRows = 0;

private:
    // The scroll bar follows the list box (a window moves its children) and
    // draws with its skin.
    void PlaceScrollBar();
};
