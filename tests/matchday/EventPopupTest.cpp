// The event popups: the queue shows its newest event first, every OK removes
// the shown one, the last OK closes the popup and opens the Select window a
// step asked for (a new bowler before the next batsman), the layouts and
// the popup's titles.
#include "tests/matchday/FlowWidgets.h"

#include "engine/Match.h"

#include <string>

namespace {

void ExpectRect(const CWidget& w, int x, int y, int width, int height)
{
    EXPECT_EQ(w.mi_x, x);
    EXPECT_EQ(w.mi_y, y);
    EXPECT_EQ(w.mi_width, width);
    EXPECT_EQ(w.mi_height, height);
}

} // namespace

using EventPopupTest = MatchFlowWidgetsTest;

TEST_F(EventPopupTest, QueuedEventsShowNewestFirstAndTheLastOkClosesThePopup)
{
    CMatch& m = Watched();
    m.mi_decision = DECISION_NONE;
    g_playState = PLAY_RUNNING;
    g_pauseAtOverEnd = 1;
    MatchScreen_QueueEvent(POPUP_CLOSE_OF_PLAY, 0, 0, 0);
    MatchScreen_QueueEvent(POPUP_FALL_OF_WICKET, 0, 0, 0);
    EXPECT_EQ(g_shownPopupEvent, 1);
    EXPECT_EQ(m_popup.mb_visible, 1);
    EXPECT_EQ(m_popup.mb_onTop, 1);
    ExpectRect(m_popup, 300, 480, 540, 160);
    ExpectRect(m_ok, 10, 95, 80, 20);
    // Queuing stops play and makes the match wait; a pause asked for at the
    // over's end is kept.
    EXPECT_EQ(m.mi_decision, DECISION_WAIT_USER);
    EXPECT_EQ(g_playState, PLAY_WAITING);
    EXPECT_EQ(g_pauseAtOverEnd, 1);

    EventPopup_Draw();
    EXPECT_STREQ(m_popup.ms_caption, "Fall of Wicket");
    EXPECT_EQ(g_shownEvent.mi_code, POPUP_FALL_OF_WICKET);
    m_ok.mi_state = WIDGET_CLICKED;
    EventPopup_OnOk();
    EXPECT_EQ(m_ok.mi_state, WIDGET_NORMAL);
    EXPECT_EQ(g_shownPopupEvent, 0);
    EXPECT_EQ(m_popup.mb_visible, 1);
    EventPopup_Draw();
    EXPECT_STREQ(m_popup.ms_caption, "Day 1 - Close of Play");

    EventPopup_OnOk();
    EXPECT_TRUE(g_popupEvents.empty());
    EXPECT_EQ(g_shownPopupEvent, -1);
    EXPECT_EQ(m_popup.mb_visible, 0);
    EXPECT_EQ(m_popup.mb_onTop, 0);
    // A further OK with nothing shown changes nothing.
    EventPopup_OnOk();
    EXPECT_EQ(g_shownPopupEvent, -1);
}

TEST_F(EventPopupTest, ANewBowlerIsAskedForBeforeTheNextBatsmanWhoseRequestWaits)
{
    MatchScreen_QueueEvent(POPUP_FALL_OF_WICKET, 0, 0, 0);
    MatchScreen_QueueEvent(POPUP_BOWLER_CHANGE, 0, 1, 0);
    g_selectBatsmanAfterPopups = 1;
    g_selectBowlerAfterPopups = 1;
    EventPopup_OnOk();
    // One popup is left: nothing opens yet.
    EXPECT_EQ(g_selectBowlerAfterPopups, 1);
    EXPECT_EQ(g_selectBatsmanAfterPopups, 1);
    EventPopup_OnOk();
    EXPECT_EQ(g_selectBowlerAfterPopups, 0);
    EXPECT_EQ(g_selectBatsmanAfterPopups, 1);
    // The next time the last popup goes with no bowler change pending, the
    // batsman's turn comes.
    MatchScreen_QueueEvent(POPUP_LUNCH, 0, 0, 0);
    EventPopup_OnOk();
    EXPECT_EQ(g_selectBatsmanAfterPopups, 0);
}

TEST_F(EventPopupTest, TheLargeLayoutStaysUntilASmallEventIsQueued)
{
    MatchScreen_QueueEvent(POPUP_LUNCH, 0, 0, 0);
    ExpectRect(m_popup, 300, 480, 540, 160);
    MatchScreen_QueueEvent(POPUP_FIELDING_RESTRICTIONS, 0, 0, 0);
    ExpectRect(m_popup, 300, 220, 540, 430);
    ExpectRect(m_ok, 190, 360, 160, 20);
    EXPECT_STREQ(m_popup.ms_caption, "Fielding Restrictions");
    EventPopup_OnOk();
    // The older lunch event is shown again in the large popup.
    ExpectRect(m_popup, 300, 220, 540, 430);
    ExpectRect(m_ok, 190, 360, 160, 20);
    EventPopup_Draw();
    EXPECT_STREQ(m_popup.ms_caption, "Day 1 - Lunch");
    MatchScreen_QueueEvent(POPUP_TEA, 0, 0, 0);
    ExpectRect(m_popup, 300, 480, 540, 160);
    ExpectRect(m_ok, 10, 95, 80, 20);
}

TEST_F(EventPopupTest, AQueueEmptiedFromElsewhereReadsError)
{
    MatchScreen_QueueEvent(POPUP_TEA, 0, 0, 0);
    g_popupEvents.clear();
    EventPopup_Draw();
    EXPECT_STREQ(m_popup.ms_caption, "Error");
    EventPopup_OnOk(); // names no event: nothing more happens
    EXPECT_EQ(m_popup.mb_visible, 1);
    EXPECT_EQ(g_shownPopupEvent, 0);
    // A shown index past the queue's end reads nothing either.
    MatchScreen_QueueEvent(POPUP_TEA, 0, 0, 0);
    g_shownPopupEvent = 5;
    m_popup.SetCaption("untouched");
    EventPopup_Draw();
    EXPECT_STREQ(m_popup.ms_caption, "untouched");
}

TEST_F(EventPopupTest, TheFollowOnQuestionBehindThePopupsBecomesModalAgain)
{
    m_followOn.Show(false);
    MatchScreen_QueueEvent(POPUP_FOLLOW_ON, 0, 0, 0);
    EventPopup_OnOk();
    EXPECT_EQ(m_followOn.mb_visible, 1);
    EXPECT_EQ(m_followOn.mb_onTop, 1);
    // A hidden follow-on window stays hidden.
    m_followOn.Hide();
    MatchScreen_QueueEvent(POPUP_DECLARED, 0, 0, 0);
    EventPopup_OnOk();
    EXPECT_EQ(m_followOn.mb_visible, 0);
}

TEST_F(EventPopupTest, EachEventHasItsTitle)
{
    Watched().mi_dayIndex = 2; // the third day
    struct Case {
        int32_t code;
        const char* caption;
    };
    const Case cases[] = {
        {POPUP_FALL_OF_WICKET, "Fall of Wicket"},
        {POPUP_BOWLER_CHANGE, "Bowling Change Required"},
        {POPUP_DECLARED, "Innings Declared"},
        {POPUP_FOLLOW_ON, "Follow-On Enforced"},
        {POPUP_LUNCH, "Day 3 - Lunch"},
        {POPUP_TEA, "Day 3 - Teatime"},
        {POPUP_CLOSE_OF_PLAY, "Day 3 - Close of Play"},
        {POPUP_RAIN_OFF, "Rain Delay"},
        {POPUP_RAIN_INSPECTION, "Rain Delay - Inspection"},
        {POPUP_RAIN_BACK_ON, "Rain Delay - Back On"},
        {POPUP_LIGHT_OFF, "Bad Light - Off"},
        {POPUP_LIGHT_INSPECTION, "Bad Light - Inspection"},
        {POPUP_LIGHT_BACK_ON, "Bad Light - Back On"},
        {POPUP_NEW_BALL_TAKEN, "New ball has been taken"},
        {POPUP_NEW_BALL_DUE, "New ball now available"},
        {POPUP_FIELDING_RESTRICTIONS, "Fielding Restrictions"},
        {POPUP_MATCH_COMPLETED, "Match Completed"},
        {POPUP_HALF_TIME, "Half Time Break"},
    };
    for (const Case& c : cases) {
        g_popupEvents.clear();
        m_popup.SetCaption("x");
        MatchScreen_QueueEvent(c.code, 0, 0, 0);
        EventPopup_Draw();
        EXPECT_STREQ(m_popup.ms_caption, c.caption) << c.code;
    }
}
