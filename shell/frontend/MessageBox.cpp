#include "shell/frontend/MessageBox.h"

#include "shell/Game.h"
#include "shell/gui/Button.h"
#include "shell/gui/Window.h"
#include "shell/platform/System.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

std::vector<CQueuedMessage> g_messageQueue;
int32_t g_currentMessage = -1;
char g_messageBoxText[MESSAGE_TEXT_SIZE] = "";
int32_t g_messageBoxKind = MESSAGE_OK;
int32_t g_messageResult = 0;
CMessageBoxWidgets g_messageBox;

namespace {

CButton* MakeBoxButton(int x, const char* caption)
{
    CButton* button = new CButton();
    button->SetRect(x, 80, 110, 20);
    button->SetCaption(caption);
    g_messageBox.m_window->AddChild(button);
    return button;
}

// The five buttons in the order in which a click is looked for, with the
// answer each gives.
struct CBoxButton {
    CButton* CMessageBoxWidgets::*m_button;
    int32_t mi_answer;
};
const CBoxButton BOX_BUTTONS[] = {
    {&CMessageBoxWidgets::m_ok, ANSWER_OK},          {&CMessageBoxWidgets::m_okCancel, ANSWER_OK_OF_CANCEL},
    {&CMessageBoxWidgets::m_cancel, ANSWER_CANCEL}, {&CMessageBoxWidgets::m_yes, ANSWER_YES},
    {&CMessageBoxWidgets::m_no, ANSWER_NO},
};

} // namespace

void QueueMessageBox(const char* text, int32_t kind)
{
    CQueuedMessage entry;
    std::snprintf(entry.ms_text, sizeof entry.ms_text, "%s", text ? text : "");
    entry.mi_kind = kind;
    // Answered entries are dropped here. The shown one is never among them
    // (it leaves the queue when answered), so g_currentMessage stays valid.
    std::erase_if(g_messageQueue, [](const CQueuedMessage& m) { return m.mb_shown != 0; });
    g_messageQueue.push_back(entry);
}

bool MessageBoxVisible()
{
    return g_messageBox.m_window && g_messageBox.m_window->mb_visible;
}

bool MessageQueued(const char* text, int32_t kind)
{
    return std::any_of(g_messageQueue.begin(), g_messageQueue.end(), [&](const CQueuedMessage& m) {
        return !m.mb_shown && m.mi_kind == kind && std::strcmp(m.ms_text, text) == 0;
    });
}

void ShowNextMessageBox()
{
    CMessageBoxWidgets& box = g_messageBox;
    if (!box.m_window || box.m_window->mb_visible)
        return;
    g_currentMessage = 0;
    auto next = std::find_if(g_messageQueue.begin(), g_messageQueue.end(),
                             [](const CQueuedMessage& m) { return m.mb_shown == 0; });
    if (next == g_messageQueue.end())
        return;
    std::snprintf(g_messageBoxText, sizeof g_messageBoxText, "%s", next->ms_text);
    g_messageBoxKind = next->mi_kind;
    box.m_window->mb_visible = 1;
    box.m_window->mb_onTop = 1;
    for (const CBoxButton& entry : BOX_BUTTONS) {
        CButton* button = box.*entry.m_button;
        button->mi_state = WIDGET_NORMAL;
        button->mb_visible = 0;
    }
    switch (g_messageBoxKind) {
    case MESSAGE_OK:
        box.m_ok->mb_visible = 1;
        break;
    case MESSAGE_YES_NO:
        box.m_yes->mb_visible = box.m_no->mb_visible = 1;
        break;
    case MESSAGE_OK_CANCEL:
        box.m_okCancel->mb_visible = box.m_cancel->mb_visible = 1;
        break;
    default:
        break; // a kind nobody queues: a box without buttons
    }
    g_currentMessage = static_cast<int32_t>(next - g_messageQueue.begin());
}

void HandleMessageBoxButtons()
{
    if (!g_messageBox.m_window)
        return;
    for (const CBoxButton& entry : BOX_BUTTONS) {
        if ((g_messageBox.*entry.m_button)->mi_state == WIDGET_CLICKED) {
            g_messageResult = entry.mi_answer;
            CloseMessageBox(entry.mi_answer);
            return;
        }
    }
}

void CloseMessageBox(int32_t answer)
{
    if (g_currentMessage >= 0 && g_currentMessage < static_cast<int32_t>(g_messageQueue.size()))
        g_messageQueue.erase(g_messageQueue.begin() + g_currentMessage);
    if (answer == ANSWER_YES) {
        // The shell step ends the program in the next tick.
        if (g_pGame)
            g_pGame->SwitchScreen(EXIT_SCREEN);
        return;
    }
    g_currentMessage = -1;
    g_messageBox.m_window->Hide();
    for (const CBoxButton& entry : BOX_BUTTONS)
        (g_messageBox.*entry.m_button)->mi_state = WIDGET_NORMAL;
}

void DrawMessageBoxText()
{
    const CWindow* window = g_messageBox.m_window;
    if (!window || !g_pSystem)
        return;
    int x = window->mi_x;
    int y = window->mi_y;
    g_pSystem->DrawTextInRect(x + 10, y + 45, x + window->mi_width - 10, y + window->mi_height - 10, ALIGN_LEFT,
                              0xFFFFFFFFu, &g_pSystem->m_systemFont, "%s", g_messageBoxText);
}

void CreateMessageBoxWidgets()
{
    FreeMessageBoxWidgets();
    CWindow* window = new CWindow();
    window->SetRect(292, 324, 440, 150);
    window->SetCaption("Kestrelbay Cup Manager");
    window->mi_fixed = 1;
    window->mb_hasCloseArea = 0;
    window->mb_onTop = 1;
    window->mb_visible = 0;
    window->m_drawCallback = DrawMessageBoxText;
    g_messageBox.m_window = window;
    if (g_pGame)
        g_pGame->m_shellFramePanel.AddWidget(window);
    g_messageBox.m_ok = MakeBoxButton(150, "OK");
    g_messageBox.m_okCancel = MakeBoxButton(60, "OK");
    g_messageBox.m_cancel = MakeBoxButton(240, "Cancel");
    g_messageBox.m_yes = MakeBoxButton(60, "Yes");
    g_messageBox.m_no = MakeBoxButton(240, "No");
}

void FreeMessageBoxWidgets()
{
    g_messageQueue.clear();
    g_messageQueue.shrink_to_fit();
    g_currentMessage = -1;
    g_messageResult = 0;
    g_messageBoxText[0] = '\0';
    if (g_messageBox.m_window && g_pGame)
        g_pGame->m_shellFramePanel.RemoveWidget(g_messageBox.m_window);
    delete g_messageBox.m_window;
    for (const CBoxButton& entry : BOX_BUTTONS)
        delete (g_messageBox.*entry.m_button);
    g_messageBox = CMessageBoxWidgets();
}
