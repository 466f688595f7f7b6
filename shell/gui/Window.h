#pragma once
// The framed sub-window: option panels, the match screen's popups and
// editors, the shell's message box. It draws a skinned frame, then calls its
// owner's draw callback for the contents, then its children, whose
// rectangles are relative to the window's body (below the title band), so
// the window and everything in it move as one. A press in the title band
// (outside the close area) drags a movable window. Shown with the on-top
// flag set it is a modal dialog.
#include "shell/gui/Widget.h"

#include <functional>
#include <vector>

constexpr int32_t WINDOW_TITLE_HEIGHT = 25;
constexpr int32_t WINDOW_CLOSE_AREA = 30; // the rightmost pixels of the title band

enum WindowDragState : int32_t {
    DRAG_IDLE = 1,
    DRAG_MOVING = 2,
};

class CWindow : public CWidget {
public:
    CWindow();
    // Frees the children list only; the children belong to the screen.
    ~CWindow() override = default;

    void Draw() override;
    // Always 0.
    int32_t OnMouse(int x, int y, uint8_t left, uint8_t right) override;
    // Every child gets the key (NO_KEY for a key the panels do not pass).
    void OnKey(int key, int shift) override;
    // The pointer is outside the window: the close area is idle; a drag in
    // progress still follows the pointer.
    void Reset(uint8_t left, uint8_t right) override;

    // Appends the child and gives it the window's owner panel. A child added
    // before the window has a panel gets it when the window is next drawn.
    void AddChild(CWidget* widget);
    // Hides the window and puts it and its children back to normal.
    void Hide();
    // Shows the window; on top makes it a modal dialog.
    void Show(bool onTop);

    int32_t mi_dragState = DRAG_IDLE;
    int32_t mi_grabX = 0; // the pointer's place relative to the window's corner when the drag began
    int32_t mi_grabY = 0;
    int32_t mi_titleHeight = WINDOW_TITLE_HEIGHT;
    int32_t mi_fixed = 0; // 1: cannot be dragged
    int32_t mi_closeState = WIDGET_NORMAL;
    uint8_t mb_showTitle = 1;
    uint8_t mb_hasCloseArea = 1;
    uint8_t mb_showBody = 1;
    std::vector<CWidget*> mv_children; // drawing and routing order; not owned
    std::function<void()> m_drawCallback;

private:
    // The drag step: follows the pointer while the left button is held.
    void Drag(int x, int y, uint8_t left);
    // Gives children without a panel the window's.
    void PassOwner();
};

// The frame of windows and the file dialog from the skin's Dialog pictures:
// the grey body and the bottom row when showBody is set, the top row and the
// caption when showTitle is set.
void DrawDialogFrame(const CWidget& widget, bool showTitle, bool showBody);

// Routes one tick's mouse to a widget held inside another, as the panels do:
// its state back to normal, then OnMouse with (x, y) while the point lies in
// its rectangle (edges included), else Reset. OnMouse's result.
int32_t RouteToChild(CWidget& child, int x, int y, uint8_t left, uint8_t right);

// Moves a widget by (dx, dy) for as long as this object lives, with its
// caption anchor recomputed both ways.
class CWidgetShift {
public:
    CWidgetShift(CWidget& widget, int dx, int dy);
    ~CWidgetShift();
    CWidgetShift(const CWidgetShift&) = delete;
    CWidgetShift& operator=(const CWidgetShift&) = delete;

private:
    CWidget& m_widget;
    int mi_dx;
    int mi_dy;
};
