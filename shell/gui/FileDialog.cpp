#include "shell/gui/FileDialog.h"

#include "shell/gui/Skin.h"
#include "shell/gui/Window.h"
#include "shell/platform/Input.h"
#include "shell/platform/System.h"

namespace {

constexpr int DIALOG_WIDTH = 800;
constexpr int DIALOG_HEIGHT = 400;

} // namespace

CFileDialog::CFileDialog()
{
    CWidget::SetRect(0, 0, DIALOG_WIDTH, DIALOG_HEIGHT);
    mb_visible = 0;
    mb_onTop = 1;
}

bool CFileDialog::HasValidName() const
{
    // The same test as a skin's folder name: one plain name, no separators,
    // not "." or "..", printable characters only.
    return IsPlainSkinName(FileName());
}

bool CFileDialog::Confirm()
{
    if (!HasValidName())
        return false;
    if (m_completion)
        m_completion();
    return true;
}

void CFileDialog::PassOwner()
{
    for (CWidget* part : {static_cast<CWidget*>(&m_okButton), static_cast<CWidget*>(&m_cancelButton),
                          static_cast<CWidget*>(&m_list), static_cast<CWidget*>(&m_nameBox)})
        if (!part->m_owner)
            part->m_owner = m_owner;
}

void CFileDialog::Draw()
{
    if (mb_visible != 1)
        return;
    PassOwner();
    DrawDialogFrame(*this, true, true);
    if (mb_showList)
        m_list.Draw();
    m_okButton.Draw();
    m_cancelButton.Draw();
    if (mb_showNameBox)
        m_nameBox.Draw();
}

int32_t CFileDialog::OnMouse(int x, int y, uint8_t left, uint8_t right)
{
    if (mb_visible != 1)
        return 0;
    // Each part takes the pointer only inside its own rectangle, so a press
    // on the name box or a button is not also a press on the list.
    RouteToChild(m_okButton, x, y, left, right);
    RouteToChild(m_cancelButton, x, y, left, right);
    if (mb_showList)
        RouteToChild(m_list, x, y, left, right);
    if (mb_showNameBox)
        RouteToChild(m_nameBox, x, y, left, right);

    if (m_okButton.mi_state == WIDGET_CLICKED) {
        m_okButton.mi_state = WIDGET_NORMAL;
        if (Confirm())
            Hide();
    } else if (m_cancelButton.mi_state == WIDGET_CLICKED) {
        m_cancelButton.mi_state = WIDGET_NORMAL;
        Hide();
    } else if (mb_showList) {
        const int32_t selected = m_list.GetSelected();
        if (m_list.mi_state == WIDGET_CLICKED && selected >= 0
            && selected < static_cast<int32_t>(m_list.mv_rows.size()) && m_list.mv_rows[selected]
            && m_list.mv_rows[selected]->mi_flag == 0)
            m_nameBox.SetCaption(m_list.mv_rows[selected]->ms_text);
        CScrollBar& bar = m_list.m_scrollBar;
        const int wheel = g_pSystem ? g_pSystem->m_input.WheelRowStep() : 0;
        if (wheel > 0 && bar.mi_value < bar.mi_maximum)
            bar.SetValue(bar.mi_value + 1);
        else if (wheel < 0 && bar.mi_value > 0)
            bar.SetValue(bar.mi_value - 1);
        m_list.mi_top = bar.mi_value;
    }
    return 0;
}

void CFileDialog::OnKey(int key, int shift)
{
    if (mb_visible != 1)
        return;
    const CInput* input = g_pSystem ? &g_pSystem->m_input : nullptr;
    // The panels never pass Escape on, so it is read from the key state.
    if (key == DIK_ESCAPE || (input && input->IsKeyDown(DIK_ESCAPE))) {
        Hide();
        return;
    }
    // Enter confirms once per press, however many ticks it is held.
    const bool enterDown = input ? input->IsKeyDown(DIK_RETURN) : key == DIK_RETURN;
    if (!enterDown)
        mb_enterLatch = 0;
    if (key == DIK_RETURN && !mb_enterLatch) {
        mb_enterLatch = 1;
        Confirm();
    }
    m_okButton.OnKey(key, shift);
    m_cancelButton.OnKey(key, shift);
    m_list.OnKey(key, shift);
    m_nameBox.OnKey(key, shift);
}
