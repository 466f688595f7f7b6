#pragma once
// A light stage for widget tests: a system object (its canvas and input)
// and a game object with the toolkit's fonts, without a window; a panel with
// an empty skin whose draw calls are recorded; keys and buttons set by code.
#include "shell/Game.h"
#include "shell/gui/Panel.h"
#include "shell/gui/Skin.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Headless.h"
#include "shell/platform/Input.h"
#include "shell/platform/System.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

class WidgetStage : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_pSystem = &m_system;
        g_pGame = &m_game;
        for (CFont* font : {&m_game.m_captionFont, &m_game.m_hintFont, &m_game.m_titleFont})
            ASSERT_TRUE(font->Create(FONT_FILE_BOLD, 15, false));
        ASSERT_TRUE(m_game.m_largeNavFont.Create(FONT_FILE_BOLD_OBLIQUE, 17, false));
        m_panel.m_skin = &m_skin;
        g_widgetDrawLog = &m_log;
        g_mouseConsumed = 0;
        m_system.mi_currentTime = 1000;
        SetLoopClock(&m_clock);
    }
    void TearDown() override
    {
        SetLoopClock(nullptr);
        g_widgetDrawLog = nullptr;
        g_mouseConsumed = 0;
        g_pGame = nullptr;
        g_pSystem = nullptr;
    }

    // Exactly these keys are down from the next poll on. The shift keys go
    // down before the others and up after them, as a typist's do.
    void HoldKeys(std::initializer_list<int> codes)
    {
        std::set<int> wanted(codes);
        auto change = [&](int code, bool pressing) {
            bool down = m_system.m_input.IsKeyDown(code);
            bool want = wanted.count(code) != 0;
            if (down != want && want == pressing)
                SendKey(code, want);
        };
        const int shifts[] = {DIK_LSHIFT, DIK_RSHIFT};
        for (int code = 0; code < CInput::KEY_COUNT; ++code)
            if (std::find(std::begin(shifts), std::end(shifts), code) == std::end(shifts))
                change(code, false);
        for (int code : shifts) {
            change(code, true);
            change(code, false);
        }
        for (int code = 0; code < CInput::KEY_COUNT; ++code)
            if (std::find(std::begin(shifts), std::end(shifts), code) == std::end(shifts))
                change(code, true);
        m_system.m_input.PollKeyboard();
    }

    // Key events in this order, all between two polls (inside one tick),
    // then the poll: (scan code, down).
    void KeysInOnePoll(const std::vector<std::pair<int, bool>>& events)
    {
        for (const auto& [code, down] : events)
            SendKey(code, down);
        m_system.m_input.PollKeyboard();
    }

    // One tick of the root panel with the given pointer and buttons.
    void Route(int x, int y, uint8_t left = 0, uint8_t right = 0) { m_panel.OnMouse(x, y, left, right); }

    std::vector<CWidgetDrawCall> Calls(int32_t kind) const
    {
        std::vector<CWidgetDrawCall> out;
        for (const CWidgetDrawCall& call : m_log)
            if (call.mi_kind == kind)
                out.push_back(call);
        return out;
    }
    // The (code, x, y) of every image drawn.
    std::vector<std::vector<int>> Images() const
    {
        std::vector<std::vector<int>> out;
        for (const CWidgetDrawCall& call : Calls(DRAW_IMAGE))
            out.push_back({call.mi_code, call.mi_x, call.mi_y});
        return out;
    }

    CSystem m_system;
    CGame m_game;
    CSkin m_skin;
    CPanel m_panel;
    CManualClock m_clock{1000000};
    std::vector<CWidgetDrawCall> m_log;

private:
    void SendKey(int code, bool down)
    {
        for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
            if (DikFromSdlScancode(static_cast<SDL_Scancode>(s)) != code)
                continue;
            m_system.m_input.HandleEvent(KeyEvent(static_cast<SDL_Scancode>(s), down));
            return;
        }
        ADD_FAILURE() << "no SDL key for scan code " << code;
    }
};

// A widget that notes what the panel asks of it.
struct CProbeWidget : CWidget {
    int32_t OnMouse(int, int, uint8_t left, uint8_t) override
    {
        ++mi_mouseCalls;
        mi_state = left ? WIDGET_PRESSED : WIDGET_HOVER;
        return left && mb_consumeClicks ? INPUT_CONSUMED : 0;
    }
    void OnKey(int key, int shift) override
    {
        mv_keys.push_back(key);
        mv_shifts.push_back(shift);
    }
    void Reset(uint8_t, uint8_t) override { ++mi_resetCalls; }
    void Draw() override { ++mi_draws; mi_drawOrder = ++s_drawCounter; }

    int mi_mouseCalls = 0;
    int mi_resetCalls = 0;
    int mi_draws = 0;
    int mi_drawOrder = 0;
    bool mb_consumeClicks = false;
    std::vector<int> mv_keys;
    std::vector<int> mv_shifts;
    static inline int s_drawCounter = 0;
};
