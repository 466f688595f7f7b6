/*
 * Runs a popup menu from opening to choice: Open places it and decides whether it scrolls, OnMouse
 * tracks the row under the pointer and records a press, and Draw paints what those two left in the
 * shared fields. While open, the menu is visible and on top, so its panel sends input to it alone
 * unless a later widget is on top too. A choice drops the on-top flag and moves the state to
 * MENU_CHOSEN, which ends the drawing but keeps mi_chosen readable until Close. Row positions in
 * Draw and hit tests in OnMouse use the same heights, so a change to one needs the other.
 */
#include "shell/gui/PopupMenu.h"

#include "shell/platform/System.h"

#include <algorithm>

namespace {

// A menu whose last row would reach this line scrolls.
constexpr int MENU_FIT_BOTTOM = 686;
constexpr int MENU_ROOM_BOTTOM = 685;
// How far left of the menu's right edge the ">>>" mark starts.
constexpr int SUBMENU_MARK_INSET = 30;

constexpr uint32_t SHADOW_FRAME = 0xFF051419u;
constexpr uint32_t UP_ARROW_FILL = 0xFF1E1E1Eu;
constexpr uint32_t DOWN_ARROW_FILL = 0xFF235473u;
constexpr uint32_t TEXT_WHITE = 0xFFFFFFFFu;
constexpr uint32_t TEXT_YELLOW = 0xFFFFFF00u;
constexpr uint32_t TEXT_GREY = 0xFF9B9B9Bu;
constexpr uint32_t SUBMENU_MARK = 0xFF9B9B00u;
constexpr uint32_t SUBMENU_MARK_GREY = 0xFF373700u;

} // namespace

CPopupMenu::CPopupMenu()
{
    CWidget::SetRect(1, 1, POPUP_DEFAULT_WIDTH, ROW_HEIGHT);
    // A new menu stays hidden, and so gets no input, until Open.
    mb_visible = 0;
}

void CPopupMenu::SetParent(CPopupMenu* menu)
{
    if (menu)
        m_parent = menu;
}

void CPopupMenu::Open(int x, int y)
{
    const int32_t rows = RowCount();
    mb_open = 1;
    mi_savedX = x;
    mi_savedY = y;
    mi_x = x;
    mi_y = y;
    mi_listHeight = ROW_HEIGHT * rows;
    mb_visible = 1;
    mi_chosen = -1;
    mi_menuState = MENU_OPEN;
    mb_onTop = 1;
    mi_first = 0;
    mi_arrowState = ARROW_NONE;
    // Separators count as full rows here. At y = 100, 29 rows end at 680 and fit; 30 rows would
    // end at 700, so the menu scrolls and shows (685 - 100) / 20 = 29 of them.
    if (y + ROW_HEIGHT * rows < MENU_FIT_BOTTOM) {
        mb_scrolling = 0;
        mi_shown = rows;
    } else {
        mi_listHeight = ROW_HEIGHT * rows + 2 * LIST_ARROW_HEIGHT;
        mb_scrolling = 1;
        mi_shown = (MENU_ROOM_BOTTOM - y) / ROW_HEIGHT;
        // Opened below the room: every row shows.
        if (mi_shown > rows || mi_shown <= 0)
            mi_shown = rows;
    }
    // The menu's rectangle is the list as drawn, arrows included, so that the
    // down arrow can be pressed and a press below the list closes the menu.
    mi_height = ShownHeight(mi_first, mi_shown) + (mb_scrolling ? 2 * LIST_ARROW_HEIGHT : 0);
    UpdateTextAnchor();
}

void CPopupMenu::Close()
{
    // The zero height leaves the closed menu without an area; Open works it out again from the
    // rows.
    mi_x = mi_savedX;
    mi_y = mi_savedY;
    mi_height = 0;
    UpdateTextAnchor();
    mb_open = 0;
    mb_onTop = 0;
    mb_visible = 0;
    mi_menuState = MENU_CLOSED;
}

void CPopupMenu::Reset(uint8_t left, uint8_t /*right*/)
{
    // The panel calls this when the pointer is outside the rectangle, so a held left button there
    // is enough to close the menu.
    if (left)
        Close();
}

int32_t CPopupMenu::OnMouse(int x, int y, uint8_t left, uint8_t /*right*/)
{
    if (!mb_visible)
        return 0;
    // Releasing the button rearms the latch, so one press makes one scroll step or one choice
    // however long it is held.
    if (!left)
        mb_clickLatch = 0;
    // The edges are excluded, so rel below is at least 1.
    if (x <= mi_x || x >= mi_x + mi_width || y <= mi_y || y >= mi_y + mi_height)
        return 0;
    const int rel = y - mi_y;
    const bool press = left && !mb_clickLatch;
    const int rowsTop = mb_scrolling ? LIST_ARROW_HEIGHT : 0;
    const int rowsBottom = rowsTop + ShownHeight(mi_first, mi_shown);

    // The offset exactly at rowsBottom belongs to neither the arrow nor a row: RowAt answers -1
    // for it.
    if (mb_scrolling && (rel < rowsTop || (rel > rowsBottom && rel < rowsBottom + LIST_ARROW_HEIGHT))) {
        mi_chosen = -1;
        PointAtArrow(rel < rowsTop, press, mi_shown, mi_first, mb_clickLatch, mi_arrowState);
        return 0;
    }

    mi_arrowState = ARROW_NONE;
    // This follows the pointer without a press, so GetChosenId gives the hovered row's id until
    // the state is MENU_CHOSEN. A greyed row is recorded too, which lets Draw dim it.
    mi_chosen = RowAt(mi_first, mi_shown, rowsTop, rel);
    // Greyed rows and separators are never chosen and leave the state alone.
    if (!IsChoosable(mi_chosen) || mv_rows[static_cast<size_t>(mi_chosen)].mb_greyed)
        return 0;
    if (press) {
        mi_hoverStart = HOVER_UNSET;
        mi_menuState = MENU_CHOSEN;
        mb_onTop = 0;
        mb_clickLatch = 1;
        return INPUT_CONSUMED;
    }
    // Lasts one tick, as the panel sets mi_state back to normal before each call.
    mi_state = MENU_ROW_HOVER;
    return 0;
}

void CPopupMenu::Draw()
{
    if (mi_menuState != MENU_OPEN || mb_drawing)
        return;
    // A chain of parents that leads back here is drawn once.
    mb_drawing = 1;
    if (m_parent) {
        // A parent that is closed or already chosen would refuse to draw, so it is marked open for
        // this one call and then gets its own state back.
        const int32_t parentState = m_parent->mi_menuState;
        m_parent->mi_menuState = MENU_OPEN;
        m_parent->Draw();
        m_parent->mi_menuState = parentState;
    }

    const int separators = SeparatorsShown(mi_first, mi_shown);
    const int e = mb_scrolling ? 2 * LIST_ARROW_HEIGHT : 0;
    const int gap = ROW_HEIGHT - SEPARATOR_HEIGHT;
    FillWidgetRect(mi_x - 2, mi_y - 2, mi_x + mi_width + 4, mi_y + ROW_HEIGHT * mi_shown + e - gap * separators + 4,
                   SHADOW_FRAME);
    int a = 0;
    if (mb_scrolling) {
        FillWidgetRect(mi_x, mi_y, mi_x + mi_width, mi_y + LIST_ARROW_HEIGHT, UP_ARROW_FILL);
        if (mi_arrowState == ARROW_UP_HOVER || mi_arrowState == ARROW_UP_PRESSED)
            DimWidgetRect(mi_x, mi_y, mi_x + mi_width, mi_y + LIST_ARROW_HEIGHT);
        DrawWidgetText(mi_x + mi_width / 2, mi_y + 4, ALIGN_LEFT, TEXT_YELLOW, CaptionFont(), "^");
        a = LIST_ARROW_HEIGHT;
    }
    int passed = 0; // separators met so far
    for (int j = 0; j < mi_shown && mi_first + j < RowCount(); ++j) {
        const int32_t index = mi_first + j;
        const CListRow& row = mv_rows[static_cast<size_t>(index)];
        if (row.IsSeparator()) {
            ++passed;
            continue;
        }
        // Each separator already passed pulls the row up by 18. With one separator among the three
        // rows before it, row j = 3 starts at 60 - 18 = 42, that is 20 + 20 + 2.
        const int top = mi_y + a + ROW_HEIGHT * j - gap * passed;
        const int bottom = top + ROW_HEIGHT;
        FillWidgetRect(mi_x, top, mi_x + mi_width, bottom, row.mi_background);
        int shift = 0;
        if (row.mb_hasIcon) {
            DrawWidgetSprite(row.m_icon, mi_x + 2, top);
            shift = ROW_ICON_SHIFT;
        }
        uint32_t colour = TEXT_WHITE;
        if (index == mi_chosen) {
            DimWidgetRect(mi_x, top, mi_x + mi_width, bottom);
            colour = TEXT_YELLOW;
        }
        // Tested after the highlight, so a greyed row under the pointer is dimmed but keeps its
        // grey text.
        if (row.mb_greyed)
            colour = TEXT_GREY;
        DrawWidgetText(mi_x + 3 + shift, top + 2, ALIGN_LEFT, colour, CaptionFont(), row.ms_text);
        // Separators have a negative id as well, but the loop has skipped them by now.
        if (row.mi_id < 0)
            DrawWidgetText(mi_x + mi_width - SUBMENU_MARK_INSET, top + 2, ALIGN_LEFT,
                           row.mb_greyed ? SUBMENU_MARK_GREY : SUBMENU_MARK, CaptionFont(), ">>>");
    }
    if (mb_scrolling) {
        // The same offset as rowsBottom in OnMouse, so the arrow is drawn where it is pressed.
        const int b = mi_y + a + ROW_HEIGHT * mi_shown - gap * separators;
        FillWidgetRect(mi_x, b, mi_x + mi_width, b + LIST_ARROW_HEIGHT, DOWN_ARROW_FILL);
        if (mi_arrowState == ARROW_DOWN_HOVER || mi_arrowState == ARROW_DOWN_PRESSED)
            DimWidgetRect(mi_x, b, mi_x + mi_width, b + LIST_ARROW_HEIGHT);
        DrawWidgetText(mi_x + mi_width / 2, b, ALIGN_LEFT, TEXT_YELLOW, CaptionFont(), "v");
    }
    mb_drawing = 0;
}
