#include "shell/frontend/MessageBox.h"

#include "shell/Game.h"
#include "shell/gui/Button.h"
#include "shell/gui/Window.h"
#include "shell/platform/Font.h"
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

// The box as it opens for a text of up to four lines: its buttons 80
// pixels into the body, below the text that starts 45 pixels into the
// window (20 into the body).
constexpr int BOX_X = 292, BOX_Y = 324, BOX_WIDTH = 440, BOX_HEIGHT = 150;
constexpr int TEXT_TOP = 45;       // from the window's top
constexpr int TEXT_MARGIN = 10;    // left, right and under the buttons' row
constexpr int BUTTONS_TOP = 80;    // from the body's top
constexpr int BUTTON_HEIGHT = 20;
constexpr int TEXT_GAP = 4;        // between the text's last line and the buttons
// The window below its buttons' row.
constexpr int BOTTOM_MARGIN = BOX_HEIGHT - WINDOW_TITLE_HEIGHT - BUTTONS_TOP - BUTTON_HEIGHT;

CButton* MakeBoxButton(int x, const char* caption)
{
    CButton* button = new CButton();
    button->SetRect(x, BUTTONS_TOP, 110, BUTTON_HEIGHT);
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

// The font the box's text is drawn in; null when none can measure it.
CFont* BoxFont()
{
    if (!g_pSystem || g_fontsFailed || !g_pSystem->m_systemFont.IsValid())
        return nullptr;
    return &g_pSystem->m_systemFont;
}

// How much of a word wider than a whole line goes on the line after
// `lead` (the line's words and a blank, or nothing): up to and with the
// last '/' that fits (a path breaks between its folders); on a line of its
// own, else the most letters that fit, one at least. 0 when nothing goes.
size_t BrokenPart(CFont& font, const std::string& lead, std::string_view word, int width)
{
    size_t fits = 0;
    while (fits < word.size() && font.LineWidth(lead + std::string(word.substr(0, fits + 1))) <= width)
        ++fits;
    const size_t slash = word.substr(0, fits).rfind('/');
    if (slash != std::string_view::npos && slash > 0)
        return slash + 1;
    return lead.empty() ? std::max<size_t>(fits, 1) : 0;
}

} // namespace

std::vector<std::string> MessageBoxLines(std::string_view text, CFont& font, int width)
{
    std::vector<std::string> lines;
    std::string line;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = std::min(text.find_first_of(" \n", pos), text.size());
        std::string_view word = text.substr(pos, end - pos);
        const bool lineBreak = end < text.size() && text[end] == '\n';
        pos = end + 1;
        while (!word.empty()) {
            const std::string joined = line.empty() ? std::string(word) : line + " " + std::string(word);
            if (font.LineWidth(joined) <= width) {
                line = joined;
                break;
            }
            // A word no line holds whole (a folder path) is broken: its part
            // that fits ends this line, the rest goes on.
            if (font.LineWidth(word) > width) {
                const std::string lead = line.empty() ? std::string() : line + " ";
                if (const size_t part = BrokenPart(font, lead, word, width); part > 0) {
                    lines.push_back(lead + std::string(word.substr(0, part)));
                    line.clear();
                    word.remove_prefix(part);
                    continue;
                }
            }
            lines.push_back(std::move(line));
            line.clear();
        }
        if (lineBreak || pos > text.size()) {
            lines.push_back(std::move(line));
            line.clear();
        }
    }
    while (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    return lines;
}

CMessageBoxLayout MessageBoxLayout(std::string_view text)
{
    CMessageBoxLayout layout;
    layout.mi_x = BOX_X;
    layout.mi_y = BOX_Y;
    layout.mi_width = BOX_WIDTH;
    layout.mi_height = BOX_HEIGHT;
    layout.mi_buttonsTop = BUTTONS_TOP;
    layout.mi_textLeft = BOX_X + TEXT_MARGIN;
    layout.mi_textTop = BOX_Y + TEXT_TOP;
    CFont* font = BoxFont();
    if (!font) {
        layout.mv_lines.emplace_back(text);
        return layout;
    }
    layout.mi_lineHeight = font->LineHeight();
    layout.mv_lines = MessageBoxLines(text, *font, BOX_WIDTH - 2 * TEXT_MARGIN);
    // The buttons go below the last line; the window grows down with them.
    const int textBottom = TEXT_TOP + static_cast<int>(layout.mv_lines.size()) * layout.mi_lineHeight + TEXT_GAP;
    layout.mi_buttonsTop = std::max(BUTTONS_TOP, textBottom - WINDOW_TITLE_HEIGHT);
    layout.mi_height = WINDOW_TITLE_HEIGHT + layout.mi_buttonsTop + BUTTON_HEIGHT + BOTTOM_MARGIN;
    return layout;
}

namespace {

// The shown text's layout, worked out once for each text shown.
const CMessageBoxLayout& ShownLayout()
{
    static std::string laidOut;
    static CMessageBoxLayout layout;
    static bool made = false;
    static const CFont* measuredWith = nullptr;
    if (!made || laidOut != g_messageBoxText || measuredWith != BoxFont()) {
        laidOut = g_messageBoxText;
        layout = MessageBoxLayout(laidOut);
        measuredWith = BoxFont();
        made = true;
    }
    return layout;
}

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
    // The box fits its text: as many lines as it takes, the buttons below.
    const CMessageBoxLayout& layout = ShownLayout();
    box.m_window->SetRect(layout.mi_x, layout.mi_y, layout.mi_width, layout.mi_height);
    for (const CBoxButton& entry : BOX_BUTTONS) {
        CButton* button = box.*entry.m_button;
        button->SetRect(button->mi_x, layout.mi_buttonsTop, button->mi_width, button->mi_height);
    }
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
    // The lines as the box was laid out for them, one to a row of the text.
    const CMessageBoxLayout& layout = ShownLayout();
    std::string text;
    for (const std::string& line : layout.mv_lines)
        text += (text.empty() ? "" : "\n") + line;
    const int x = window->mi_x;
    const int y = window->mi_y;
    g_pSystem->DrawTextInRect(x + TEXT_MARGIN, y + TEXT_TOP, x + window->mi_width - TEXT_MARGIN,
                              y + window->mi_height - TEXT_MARGIN, ALIGN_LEFT, 0xFFFFFFFFu,
                              &g_pSystem->m_systemFont, "%s", text.c_str());
}

void CreateMessageBoxWidgets()
{
    FreeMessageBoxWidgets();
    CWindow* window = new CWindow();
    window->SetRect(BOX_X, BOX_Y, BOX_WIDTH, BOX_HEIGHT);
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
