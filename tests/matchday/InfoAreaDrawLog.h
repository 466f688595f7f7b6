#pragma once
// The match day with the info area's drawing recorded: each Draw() call
// clears the log, runs the drawing and leaves its calls for the checks by
// kind and position. Helpers shape the watched match's innings (totals,
// wickets, started flags) without playing it.
#include "tests/matchday/MatchDayFixture.h"

#include "shell/gui/Widget.h"

#include <string>
#include <vector>

class InfoDrawTest : public MatchDayScreenTest {
protected:
    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        g_widgetDrawLog = &m_log;
    }
    void TearDown() override
    {
        g_widgetDrawLog = nullptr;
        MatchDayScreenTest::TearDown();
    }

    template <class F>
    void Draw(F draw)
    {
        m_log.clear();
        draw();
    }

    // The first call of a kind at a point; null when there is none.
    const CWidgetDrawCall* Find(int kind, int x, int y) const
    {
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == kind && c.mi_x == x && c.mi_y == y)
                return &c;
        return nullptr;
    }
    // The text drawn at a point (a line or a text in a rectangle); "" for
    // none.
    std::string TextAt(int x, int y) const
    {
        for (const CWidgetDrawCall& c : m_log)
            if ((c.mi_kind == DRAW_TEXT || c.mi_kind == DRAW_TEXT_RECT) && c.mi_x == x && c.mi_y == y)
                return c.ms_text;
        return "";
    }
    const CWidgetDrawCall* TextCall(int x, int y) const
    {
        for (const CWidgetDrawCall& c : m_log)
            if ((c.mi_kind == DRAW_TEXT || c.mi_kind == DRAW_TEXT_RECT) && c.mi_x == x && c.mi_y == y)
                return &c;
        return nullptr;
    }
    // The tile drawn at a point; -1 for none.
    int TileAt(int x, int y) const
    {
        const CWidgetDrawCall* c = Find(DRAW_SPRITE, x, y);
        return c ? c->mi_code : -1;
    }
    int Count(int kind) const
    {
        int n = 0;
        for (const CWidgetDrawCall& c : m_log)
            n += c.mi_kind == kind;
        return n;
    }
    bool HasRect(int kind, int x1, int y1, int x2, int y2) const
    {
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == kind && c.mi_x == x1 && c.mi_y == y1 && c.mi_x2 == x2 && c.mi_y2 == y2)
                return true;
        return false;
    }

    // Innings record k: started, with a total and a number of wickets down
    // (the first lines out bowled, the rest not out). The runs go to the
    // extras so the batting lines keep no runs of their own.
    void ShapeInnings(int k, int total, int wickets, bool started = true)
    {
        CInnings& in = Watched().m_innings[k];
        in.mb_started = started ? 1 : 0;
        for (int i = 0; i < SIDE_PLAYERS; ++i) {
            CBattingLine& line = in.m_batting[i];
            line.mi_dots = line.mi_ones = line.mi_twos = line.mi_threes = 0;
            line.mi_fours = line.mi_fives = line.mi_sixes = 0;
            line.mi_howOut = i < wickets ? DISMISSAL_BOWLED : DISMISSAL_NOT_OUT;
        }
        in.mi_extras[0] = total;
        in.mi_extras[1] = in.mi_extras[2] = in.mi_extras[3] = 0;
    }

    CFont* Font(CFont CGame::*member) { return &(Game().*member); }

    std::vector<CWidgetDrawCall> m_log;
};
