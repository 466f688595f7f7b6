/*
 * Runs a drop-down from the press on its header to the choice of a row, and draws both. Open
 * decides how many rows fit, and OnMouse then tracks the row or arrow under the pointer. A pressed
 * row passes through DROPDOWN_PICKED to DROPDOWN_CHOSEN on release, where it waits for the screen
 * to read it and call Close. OnMouse and Draw must agree on the list's layout, which depends on
 * mi_first, mi_shown, the arrows and the separators among the shown rows.
 */
#include "shell/gui/DropDown.h"

#include "shell/gui/Skin.h"
#include "shell/platform/Input.h"
#include "shell/platform/System.h"

#include <algorithm>

namespace {

// The list opens without scrolling while its bottom stays at or above this
// line; a scrolling list keeps its rows above LIST_ROOM_BOTTOM.
constexpr int LIST_FIT_BOTTOM = 685;
constexpr int LIST_ROOM_BOTTOM = 645;
constexpr int PAGE_ROWS = 15;
constexpr int WHEEL_ROWS = 1;
constexpr int WHEEL_CTRL_ROWS = 6;

constexpr uint32_t TEXT_WHITE = 0xFFFFFFFFu;
constexpr uint32_t TEXT_GREY = 0xFF9B9B9Bu;
constexpr uint32_t TEXT_YELLOW = 0xFFFFFF00u;
constexpr uint32_t ARROW_FILL = 0xFF577EB1u;
constexpr uint32_t ROW_FILL = 0xFF7797C1u;

} // namespace

CDropDown::CDropDown()
{
    mi_height = mi_closedHeight;
    UpdateTextAnchor();
}

void CDropDown::Open()
{
    const int32_t rows = RowCount();
    mi_ddState = DROPDOWN_OPEN;
    // The rectangle spans every row, including those a scrolling list hides. It can therefore
    // reach below what is drawn, which is why OnMouse tests against ListHeight and not mi_height.
    mi_height = mi_closedHeight + ROW_HEIGHT * rows;
    UpdateTextAnchor();
    mi_first = 0;
    // Each separator counts as a full row here. With the header at y 100 and 25 high, the rows may
    // take up to 560 pixels (685 - 125) before the list has to scroll.
    if (mi_y + mi_closedHeight + ROW_HEIGHT * rows <= LIST_FIT_BOTTOM) {
        mb_scrolling = 0;
        mi_shown = rows;
    } else {
        mb_scrolling = 1;
        // A header at y 620 leaves 645 - 25 - 620 = 0 pixels, so no row would be shown and the
        // fallback below applies.
        mi_shown = (LIST_ROOM_BOTTOM - mi_closedHeight - mi_y) / ROW_HEIGHT;
        // No room at all below the header: the whole list runs down the screen.
        if (mi_shown > rows || mi_shown <= 0)
            mi_shown = rows;
    }
    mi_arrowState = ARROW_NONE;
    // Kept so that Close can undo the highlight's wandering: opened on row 2 and closed by its
    // header with the pointer last on row 5, the list returns to row 2.
    mi_openedSelected = mi_selected;
    mb_open = 1;
    mb_onTop = 1;
}

// The open flag and the state are read before they are cleared. On a list that is already closed
// the selection stays as it is.
void CDropDown::Close()
{
    // The highlight follows the pointer while the list is open; only a
    // choice changes the selected row.
    if (mb_open && mi_ddState != DROPDOWN_CHOSEN)
        mi_selected = mi_openedSelected;
    mi_height = mi_closedHeight;
    UpdateTextAnchor();
    mb_open = 0;
    mb_onTop = 0;
    mi_ddState = DROPDOWN_CLOSED;
}

void CDropDown::Reset(uint8_t left, uint8_t /*right*/)
{
    if (left)
        Close();
}

// Measured from the rows now in view, so the result can change as scrolling brings separators in
// or out.
int32_t CDropDown::ListHeight() const
{
    return ShownHeight(mi_first, mi_shown) + (mb_scrolling ? 2 * LIST_ARROW_HEIGHT : 0);
}

void CDropDown::ScrollKeys()
{
    if (!g_pSystem)
        return;
    const CInput& input = g_pSystem->m_input;
    const int32_t last = LastFirstRow(RowCount(), mi_shown);
    // Each move is clamped to the range 0 to last: Page Up from row 10 gives max(-5, 0) = 0, so a
    // short step at either end stops at the edge.
    if (input.IsKeyDown(DIK_PRIOR))
        mi_first = std::max(mi_first - PAGE_ROWS, 0);
    if (input.IsKeyDown(DIK_NEXT))
        mi_first = std::min(mi_first + PAGE_ROWS, last);
    if (input.IsKeyDown(DIK_HOME))
        mi_first = 0;
    if (input.IsKeyDown(DIK_END))
        mi_first = last;
    // The wheel moves the rows the way it moves every other list: towards
    // the user brings later rows up.
    const int step = input.IsKeyDown(DIK_LCONTROL) ? WHEEL_CTRL_ROWS : WHEEL_ROWS;
    const int wheel = input.WheelRowStep();
    if (wheel < 0)
        mi_first = std::max(mi_first - step, 0);
    else if (wheel > 0)
        mi_first = std::min(mi_first + step, last);
}

int32_t CDropDown::OnMouse(int x, int y, uint8_t left, uint8_t /*right*/)
{
    if (mb_visible != 1 || mb_disabled)
        return 0;
    // The latch lets one press act once, however many ticks it is held. Without it a press on the
    // header would open and close the list on alternate ticks.
    if (!left)
        mb_clickLatch = 0;
    // Scrolling comes before the hit test, so the row found under the pointer below matches the
    // new mi_first.
    if (mb_scrolling)
        ScrollKeys();
    const bool press = left && !mb_clickLatch;

    if (x >= mi_x && x < mi_x + mi_width) {
        if (y >= mi_y && y < mi_y + mi_closedHeight) {
            if (press) {
                mb_clickLatch = 1;
                if (mi_ddState == DROPDOWN_CLOSED) {
                    mi_hoverStart = HOVER_UNSET;
                    Open();
                } else {
                    Close();
                }
            }
        } else if (mi_ddState != DROPDOWN_CLOSED && y > mi_y + mi_closedHeight) {
            // Measured from the bottom of the header, the same origin that ListHeight, rowsTop and
            // rowsBottom use.
            const int rel = y - mi_y - mi_closedHeight;
            const int rowsTop = mb_scrolling ? LIST_ARROW_HEIGHT : 0;
            const int rowsBottom = rowsTop + ShownHeight(mi_first, mi_shown);
            if (rel >= ListHeight()) {
                // Below the drawn list: as good as a press outside.
                if (press) {
                    mb_clickLatch = 1;
                    Close();
                }
            } else if (mb_scrolling && (rel < rowsTop || rel > rowsBottom)) {
                // No row is selected while the pointer is on an arrow, so GetSelectedId gives
                // NO_CHOICE there.
                mi_selected = -1;
                PointAtArrow(rel < rowsTop, press, mi_shown, mi_first, mb_clickLatch, mi_arrowState);
            } else {
                mi_arrowState = ARROW_NONE;
                mi_selected = RowAt(mi_first, mi_shown, rowsTop, rel);
                // Separators are never picked.
                if (press && IsChoosable(mi_selected)) {
                    // Only marks the press. The latch set here keeps the test at the end from
                    // taking the choice in this same tick; it passes once a later call sees the
                    // button up.
                    mi_ddState = DROPDOWN_PICKED;
                    mb_clickLatch = 1;
                }
            }
        }
    }

    if (mi_ddState == DROPDOWN_PICKED && !mb_clickLatch) {
        // The choice is the row under the pointer as the button comes up;
        // released over nothing that can be chosen, the list stays open.
        if (IsChoosable(mi_selected)) {
            mi_ddState = DROPDOWN_CHOSEN;
            return INPUT_CONSUMED;
        }
        mi_ddState = DROPDOWN_OPEN;
    }
    return 0;
}

void CDropDown::Draw()
{
    if (mb_visible != 1)
        return;
    const CSkin* skin = Skin();
    DrawSkinImage(skin, SKIN_DROPDOWN_LEFT, mi_x, mi_y);
    // The middle image is stepped one pixel at a time. At width 200 it is placed from x + 5 to x +
    // 184, and the right image, drawn afterwards at x + 180, covers the overlap.
    for (int i = 0; i < mi_width - 20; ++i)
        DrawSkinImage(skin, SKIN_DROPDOWN_MIDDLE, mi_x + 5 + i, mi_y);
    DrawSkinImage(skin, SKIN_DROPDOWN_RIGHT, mi_x + mi_width - 20, mi_y);
    // A caption longer than the box ends before the arrow.
    DrawWidgetTextFitted(mi_x + 7, mi_y + 5, ALIGN_LEFT, mb_disabled ? TEXT_GREY : TEXT_WHITE, CaptionFont(),
                         mi_width - 7 - 22, ms_caption);

    if (mi_ddState != DROPDOWN_OPEN && mi_ddState != DROPDOWN_CHOSEN)
        return;
    const int listTop = mi_y + mi_closedHeight;
    int a = 0;
    if (mb_scrolling) {
        FillWidgetRect(mi_x, listTop, mi_x + mi_width, listTop + 21, ARROW_FILL);
        if (mi_arrowState == ARROW_UP_HOVER || mi_arrowState == ARROW_UP_PRESSED)
            DimWidgetRect(mi_x, listTop, mi_x + mi_width, listTop + 20);
        DrawWidgetText(mi_x + mi_width / 2, listTop + 3, ALIGN_CENTRE, TEXT_YELLOW, CaptionFont(), "^");
        a = LIST_ARROW_HEIGHT;
    }
    // Counts the separators passed so far, since each moves the rows after it up by ROW_HEIGHT -
    // SEPARATOR_HEIGHT. With one separator above it, the third shown row starts ROW_HEIGHT +
    // SEPARATOR_HEIGHT below the first.
    int separators = 0;
    for (int j = 0; j < mi_shown && mi_first + j < RowCount(); ++j) {
        const int32_t index = mi_first + j;
        const CListRow& row = mv_rows[static_cast<size_t>(index)];
        if (row.IsSeparator()) {
            // A separator paints nothing; it only leaves its gap.
            ++separators;
            continue;
        }
        const int top = listTop + a + ROW_HEIGHT * j - (ROW_HEIGHT - SEPARATOR_HEIGHT) * separators;
        const int bottom = top + ROW_HEIGHT;
        FillWidgetRect(mi_x + 1, top, mi_x + mi_width - 1, bottom, ROW_FILL);
        int shift = 0;
        if (row.mb_hasIcon) {
            DrawWidgetSprite(row.m_icon, mi_x + 1, top + 1);
            shift = ROW_ICON_SHIFT;
        }
        uint32_t colour = TEXT_WHITE;
        if (index == mi_selected) {
            DimWidgetRect(mi_x, top, mi_x + mi_width, bottom);
            colour = TEXT_YELLOW;
        }
        DrawWidgetText(mi_x + 6 + shift, top + 1, ALIGN_LEFT, colour, CaptionFont(), row.ms_text);
    }
    if (mb_scrolling) {
        // The row formula with j = mi_shown, so the down arrow follows directly after the last
        // row, separators allowed for.
        const int b = listTop + a + ROW_HEIGHT * mi_shown - (ROW_HEIGHT - SEPARATOR_HEIGHT) * separators;
        FillWidgetRect(mi_x, b - 1, mi_x + mi_width, b + 20, ARROW_FILL);
        if (mi_arrowState == ARROW_DOWN_HOVER || mi_arrowState == ARROW_DOWN_PRESSED)
            DimWidgetRect(mi_x, b, mi_x + mi_width, b + 20);
        DrawWidgetText(mi_x + mi_width / 2, b + 3, ALIGN_CENTRE, TEXT_YELLOW, CaptionFont(), "v");
    }
}
