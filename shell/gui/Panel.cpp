#include "shell/gui/Panel.h"

#include "shell/platform/Input.h"
#include "shell/platform/System.h"

#include <algorithm>

const int PANEL_KEY_ORDER[PANEL_KEY_COUNT] = {
    DIK_RETURN,
    // A to Z
    DIK_A, DIK_B, DIK_C, DIK_D, DIK_E, DIK_F, DIK_G, DIK_H, DIK_I, DIK_J, DIK_K, DIK_L, DIK_M,
    DIK_N, DIK_O, DIK_P, DIK_Q, DIK_R, DIK_S, DIK_T, DIK_U, DIK_V, DIK_W, DIK_X, DIK_Y, DIK_Z,
    // 1 to 9 and 0
    DIK_1, DIK_2, DIK_3, DIK_4, DIK_5, DIK_6, DIK_7, DIK_8, DIK_9, DIK_0,
    DIK_SPACE, DIK_DELETE, DIK_BACK,
    DIK_SEMICOLON, DIK_APOSTROPHE, DIK_BACKSLASH, DIK_COMMA, DIK_PERIOD, DIK_SLASH,
    DIK_ADD, DIK_MINUS, DIK_SUBTRACT, DIK_MULTIPLY, DIK_DIVIDE,
    DIK_NUMPAD0, DIK_NUMPAD1, DIK_NUMPAD2, DIK_NUMPAD3, DIK_NUMPAD4,
    DIK_NUMPAD5, DIK_NUMPAD6, DIK_NUMPAD7, DIK_NUMPAD8, DIK_NUMPAD9, DIK_DECIMAL,
    DIK_NUMPADEQUALS, DIK_LBRACKET, DIK_RBRACKET,
};

int FirstPanelKey(const CInput& input)
{
    for (int key : PANEL_KEY_ORDER)
        if (input.IsKeyDown(key))
            return key;
    return NO_KEY;
}

int ShiftCode(const CInput& input)
{
    return input.IsKeyDown(DIK_LSHIFT) || input.IsKeyDown(DIK_RSHIFT) ? SHIFT_DOWN : SHIFT_NONE;
}

namespace {

bool IsOpenOnTop(const CWidget* widget)
{
    return widget->mb_visible == 1 && widget->mb_onTop && !widget->mb_disabled;
}

} // namespace

bool CPanel::AddWidget(CWidget* widget)
{
    if (!widget)
        return true;
    mv_widgets.push_back(widget);
    widget->m_owner = this;
    return true;
}

void CPanel::RemoveWidget(CWidget* widget)
{
    mv_widgets.erase(std::remove(mv_widgets.begin(), mv_widgets.end(), widget), mv_widgets.end());
}

CWidget* CPanel::ModalWidget() const
{
    for (auto it = mv_widgets.rbegin(); it != mv_widgets.rend(); ++it)
        if (IsOpenOnTop(*it))
            return *it;
    return nullptr;
}

void CPanel::Draw()
{
    if (!m_skin)
        return;
    CWidget* top = ModalWidget();
    for (CWidget* widget : mv_widgets)
        if (widget != top)
            widget->Draw();
    if (top)
        top->Draw();
    for (CWidget* widget : mv_widgets)
        if (!widget->mb_noHint)
            widget->DrawHint();
}

void CPanel::OnMouse(int x, int y, uint8_t left, uint8_t right)
{
    if (!g_pSystem)
        return;
    // The screen gets no input while the shell frame holds an open widget.
    if (!mb_isFramePanel && m_framePanel && m_framePanel->ModalWidget())
        return;
    CWidget* modal = ModalWidget();
    if (!left)
        g_mouseConsumed = 0;
    if (g_mouseConsumed)
        return;

    const CInput& input = g_pSystem->m_input;
    int shift = SHIFT_NONE;
    for (size_t i = 0; i < mv_widgets.size() && !g_mouseConsumed; ++i) {
        CWidget* widget = mv_widgets[i];
        if (modal && widget != modal) {
            // A click it completed before the open widget came up is not
            // kept for later either: it would act when the widget closes,
            // overs after the click.
            if (widget->mi_state == WIDGET_CLICKED)
                widget->mi_state = WIDGET_NORMAL;
            continue;
        }
        if (widget->mb_visible != 1 || widget->mb_disabled)
            continue;
        // Once a shift key has been seen it stays seen for this call.
        if (ShiftCode(input) == SHIFT_DOWN)
            shift = SHIFT_DOWN;
        int key = FirstPanelKey(input);
        if (key != NO_KEY)
            widget->OnKey(key, shift);
        widget->OnKey(NO_KEY, shift);
        // A clicked state the screen did not reset lasts one tick.
        widget->mi_state = WIDGET_NORMAL;
        if (!widget->Contains(x, y)) {
            widget->mi_hoverStart = HOVER_UNSET;
            widget->Reset(left, right);
            continue;
        }
        if (widget->mi_hoverStart == HOVER_UNSET)
            widget->mi_hoverStart = WidgetClockNow();
        if (widget->OnMouse(x, y, left, right) == INPUT_CONSUMED)
            g_mouseConsumed = 1;
    }
}
