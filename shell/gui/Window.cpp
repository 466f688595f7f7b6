/*
 * Draws framed windows and passes the mouse and keys on to the widgets inside them. Child
 * rectangles are stored relative to the body, so drawing shifts each child to surface coordinates
 * for the length of a call, while the pointer is made relative before it is routed. The drag state
 * carries over from tick to tick and is advanced by both OnMouse and Reset, so a drag goes on
 * whether or not the pointer is inside.
 */
#include "shell/gui/Window.h"

#include "shell/gui/Panel.h"
#include "shell/gui/Skin.h"
#include "shell/platform/System.h"

#include <algorithm>

namespace {

constexpr uint32_t BODY_FILL = 0xFF7B7B7Bu;
constexpr uint32_t CAPTION_COLOUR = 0xFFFFFFFFu;
// The frame rows: a 23-pixel left cap, middle pieces every 5 pixels, the
// right cap after them; the bottom row is 22 pixels high.
constexpr int FRAME_CAP = 23;
constexpr int FRAME_STEP = 5;
constexpr int FRAME_SPARE = 41;
constexpr int BOTTOM_ROW = 22;

bool IsPanelKey(int key)
{
    return std::find(PANEL_KEY_ORDER, PANEL_KEY_ORDER + PANEL_KEY_COUNT, key) != PANEL_KEY_ORDER + PANEL_KEY_COUNT;
}

// One frame row: the left cap, the middle pieces, the right cap.
void DrawFrameRow(const CSkin* skin, int left, int middle, int right, int x, int y, int width)
{
    const int span = width - FRAME_SPARE;
    // Rounded up to whole middle pieces, so the right cap starts where the last piece ends. Width
    // 300 gives span 259 and last 260: 52 pieces, then the cap at x + 283. At width 41 or less
    // there is no middle and the right cap sits at x + 23.
    const int last = span <= 0 ? 0 : (span + FRAME_STEP - 1) / FRAME_STEP * FRAME_STEP;
    DrawSkinImage(skin, left, x, y);
    for (int k = 0; k < span; k += FRAME_STEP)
        DrawSkinImage(skin, middle, x + FRAME_CAP + k, y);
    DrawSkinImage(skin, right, x + FRAME_CAP + last, y);
}

} // namespace

void DrawDialogFrame(const CWidget& widget, bool showTitle, bool showBody)
{
    const CSkin* skin = widget.Skin();
    const int x = widget.mi_x;
    const int y = widget.mi_y;
    const int w = widget.mi_width;
    const int h = widget.mi_height;
    if (showBody) {
        FillWidgetRect(x + 5, y + 45, x + w - 4, y + h - BOTTOM_ROW, BODY_FILL);
        DrawFrameRow(skin, SKIN_DIALOG_BOTTOM_LEFT, SKIN_DIALOG_BOTTOM_MIDDLE, SKIN_DIALOG_BOTTOM_RIGHT, x,
                     y + h - BOTTOM_ROW, w);
    }
    if (showTitle) {
        DrawFrameRow(skin, SKIN_DIALOG_TOP_LEFT, SKIN_DIALOG_TOP_MIDDLE, SKIN_DIALOG_TOP_RIGHT, x, y, w);
        DrawWidgetText(x + 12, y + 10, ALIGN_LEFT, CAPTION_COLOUR, CaptionFont(), widget.ms_caption);
    }
}

int32_t RouteToChild(CWidget& child, int x, int y, uint8_t left, uint8_t right)
{
    // Cleared on every routed tick, so a click has to be read before the next one.
    child.mi_state = WIDGET_NORMAL;
    if (!child.Contains(x, y)) {
        child.mi_hoverStart = HOVER_UNSET;
        child.Reset(left, right);
        return 0;
    }
    // Stamped only on the first tick inside, so the hint delay runs from the pointer's arrival,
    // not from its latest move.
    if (child.mi_hoverStart == HOVER_UNSET)
        child.mi_hoverStart = WidgetClockNow();
    return child.OnMouse(x, y, left, right);
}

CWidgetShift::CWidgetShift(CWidget& widget, int dx, int dy) : m_widget(widget), mi_dx(dx), mi_dy(dy)
{
    m_widget.mi_x += mi_dx;
    m_widget.mi_y += mi_dy;
    m_widget.UpdateTextAnchor();
}

CWidgetShift::~CWidgetShift()
{
    // Subtracts the shift instead of restoring a saved position, so a move made to the widget
    // meanwhile is kept.
    m_widget.mi_x -= mi_dx;
    m_widget.mi_y -= mi_dy;
    m_widget.UpdateTextAnchor();
}

CWindow::CWindow()
{
    mb_noHint = 1;
}

void CWindow::AddChild(CWidget* widget)
{
    if (!widget)
        return;
    mv_children.push_back(widget);
    widget->m_owner = m_owner;
}

void CWindow::PassOwner()
{
    for (CWidget* child : mv_children)
        if (!child->m_owner)
            child->m_owner = m_owner;
}

void CWindow::Hide()
{
    for (CWidget* child : mv_children)
        child->mi_state = WIDGET_NORMAL;
    mi_state = WIDGET_NORMAL;
    mi_closeState = WIDGET_NORMAL;
    mb_visible = 0;
    mb_onTop = 0;
    // Without this, a window hidden in mid-drag would still be moving when shown again and would
    // jump to the pointer if the button were held.
    mi_dragState = DRAG_IDLE;
}

void CWindow::Show(bool onTop)
{
    mb_visible = 1;
    mb_onTop = onTop ? 1 : 0;
}

void CWindow::Draw()
{
    if (mb_visible != 1)
        return;
    // Must come before the drawing, because a child finds its skin through its owner panel.
    PassOwner();
    DrawDialogFrame(*this, mb_showTitle != 0, mb_showBody != 0);
    if (m_drawCallback)
        m_drawCallback();
    for (CWidget* child : mv_children) {
        CWidgetShift shift(*child, mi_x, mi_y + mi_titleHeight);
        child->Draw();
    }
    // Hints get a pass of their own after all the children, so no later sibling is painted over
    // one.
    for (CWidget* child : mv_children) {
        if (child->mb_noHint)
            continue;
        CWidgetShift shift(*child, mi_x, mi_y + mi_titleHeight);
        child->DrawHint();
    }
}

void CWindow::Drag(int x, int y, uint8_t left)
{
    if (mi_dragState != DRAG_MOVING)
        return;
    if (!left) {
        mi_dragState = DRAG_IDLE;
    } else if (mi_fixed == 0) {
        // With the window at 100 and a press at 130 the grab is 30; a pointer at 150 then puts the
        // window at 120.
        mi_x = x - mi_grabX;
        mi_y = y - mi_grabY;
        UpdateTextAnchor();
    }
}

int32_t CWindow::OnMouse(int x, int y, uint8_t left, uint8_t right)
{
    mi_state = WIDGET_NORMAL;
    mi_closeState = WIDGET_NORMAL;
    if (mb_visible != 1)
        return 0;
    // Runs before the hit test, so the test uses the moved rectangle. While a movable window is
    // dragged, relX and relY equal the grab point, which keeps the pointer in the title band and
    // away from the children.
    Drag(x, y, left);
    if (!Contains(x, y))
        return 0;
    const int relX = x - mi_x;
    const int relY = y - mi_y;
    if (relY < mi_titleHeight) {
        if (mb_hasCloseArea && relX >= mi_width - WINDOW_CLOSE_AREA) {
            mi_closeState = left ? WIDGET_PRESSED : WIDGET_HOVER;
        } else if (left && mi_dragState == DRAG_IDLE) {
            // A fixed window enters this state too; Drag then leaves its position alone and only
            // waits for the release.
            mi_dragState = DRAG_MOVING;
            mi_grabX = relX;
            mi_grabY = relY;
        }
        return 0;
    }
    mi_state = left ? WIDGET_CLICKED : WIDGET_HOVER;
    for (CWidget* child : mv_children)
        RouteToChild(*child, relX, relY - mi_titleHeight, left, right);
    return 0;
}

void CWindow::Reset(uint8_t left, uint8_t /*right*/)
{
    mi_closeState = WIDGET_NORMAL;
    // A pointer that outran the window in one tick still drags it: the
    // window is placed from the grab point wherever the pointer is.
    if (g_pSystem && mb_visible == 1)
        Drag(g_pSystem->MouseX(), g_pSystem->MouseY(), left);
}

void CWindow::OnKey(int key, int /*shift*/)
{
    // Shift is read from the input object, not taken from the caller; without a system object it
    // counts as up.
    const int shift = g_pSystem ? ShiftCode(g_pSystem->m_input) : SHIFT_NONE;
    const int passed = IsPanelKey(key) ? key : NO_KEY;
    for (CWidget* child : mv_children)
        child->OnKey(passed, shift);
}
