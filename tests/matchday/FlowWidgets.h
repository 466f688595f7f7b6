#pragma once
// The few match-screen widgets the step and the popups touch, owned by the
// test instead of the screen's Enter, so the flow can be driven on the bare
// match day. Each pointer is put back to null when the test ends.
#include "tests/matchday/MatchDayFixture.h"

#include "screens/matchday/EventPopup.h"
#include "screens/matchday/MatchFlow.h"

class MatchFlowWidgetsTest : public MatchDayWorldTest {
protected:
    void SetUp() override
    {
        MatchDayWorldTest::SetUp();
        if (HasFatalFailure())
            return;
        m_popup.SetRect(300, 480, 540, 160);
        m_popup.mb_visible = 0;
        m_ok.SetRect(10, 95, 80, 20);
        m_popup.AddChild(&m_ok);
        m_followOn.mb_visible = 0;
        m_newBall.mb_visible = 0;
        g_eventPopup = &m_popup;
        g_eventPopupOkButton = &m_ok;
        g_followOnWindow = &m_followOn;
        g_newBallButton = &m_newBall;
        g_mainButton = &m_main;
        g_bowlerButton = &m_bowler;
        m_select.mb_visible = 0;
        g_selectWindow = &m_select;
    }

    void TearDown() override
    {
        g_eventPopup = nullptr;
        g_eventPopupOkButton = nullptr;
        g_followOnWindow = nullptr;
        g_newBallButton = nullptr;
        g_mainButton = nullptr;
        g_bowlerButton = nullptr;
        g_selectWindow = nullptr;
        MatchDayWorldTest::TearDown();
    }

    // The codes queued so far, oldest first.
    static std::vector<int32_t> QueuedCodes()
    {
        std::vector<int32_t> codes;
        for (const CMatchPopupEvent& e : g_popupEvents)
            codes.push_back(e.mi_code);
        return codes;
    }

    CWindow m_popup;
    CButton m_ok;
    CWindow m_followOn;
    CButton m_newBall;
    CButton m_main;
    CButton m_bowler;
    CWindow m_select;
};
