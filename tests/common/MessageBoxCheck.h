#pragma once
// What a player sees of the message box on show, read from the drawing: its
// text drawn whole (every line within the box's width, nothing of the text
// left out) and above the shown buttons, the buttons inside the box and the
// box on the screen.
#include "shell/Game.h"
#include "shell/frontend/MessageBox.h"
#include "shell/gui/Button.h"
#include "shell/gui/Window.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/Font.h"
#include "shell/platform/System.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace messageboxcheck {

// The text without its blanks and line breaks: what a wrap may not change.
inline std::string Letters(std::string text)
{
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
}

// One frame of the game drawn with the box on show, checked as above.
inline void ExpectBoxShowsItsWholeText(CGame& game)
{
    ASSERT_TRUE(MessageBoxVisible());
    ASSERT_NE(g_pSystem, nullptr);
    std::vector<CWidgetDrawCall> log;
    std::vector<CWidgetDrawCall>* saved = g_widgetDrawLog;
    g_widgetDrawLog = &log;
    game.Render();
    g_widgetDrawLog = saved;

    const CWindow& box = *g_messageBox.m_window;
    const auto drawn = std::find_if(log.begin(), log.end(), [&box](const CWidgetDrawCall& c) {
        return c.mi_kind == DRAW_TEXT_RECT && c.mi_x > box.mi_x && c.mi_y > box.mi_y &&
               c.mi_x < box.mi_x + box.mi_width && c.mi_y < box.mi_y + box.mi_height;
    });
    ASSERT_NE(drawn, log.end()) << "no text drawn in the box";
    ASSERT_NE(drawn->m_font, nullptr);
    CFont& font = *drawn->m_font;
    const int width = drawn->mi_x2 - drawn->mi_x;
    // The lines as the rectangle's drawing breaks them.
    const std::vector<std::string> lines = font.WrapLines(drawn->ms_text, width);
    for (const std::string& line : lines)
        EXPECT_LE(font.LineWidth(line), width) << "cut at the box's edge: \"" << line << "\"";
    EXPECT_EQ(Letters(drawn->ms_text), Letters(g_messageBoxText)) << "text left out";

    const int textBottom = drawn->mi_y + static_cast<int>(lines.size()) * font.LineHeight();
    for (CButton* button : {g_messageBox.m_ok, g_messageBox.m_okCancel, g_messageBox.m_cancel, g_messageBox.m_yes,
                            g_messageBox.m_no}) {
        if (!button->mb_visible)
            continue;
        const int top = box.mi_y + box.mi_titleHeight + button->mi_y;
        EXPECT_LE(textBottom, top) << lines.size() << " lines run under the button \"" << button->ms_caption
                                   << "\"";
        EXPECT_LE(top + button->mi_height, box.mi_y + box.mi_height) << "the button below the box";
    }
    EXPECT_GE(box.mi_y, 0);
    EXPECT_LE(box.mi_y + box.mi_height, 768) << "the box runs off the screen";
}

} // namespace messageboxcheck
