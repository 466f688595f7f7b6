// The match screen's event popups. Events the user must see before play goes
// on wait in a queue and are shown newest first in one popup window; each OK
// (the button, Return or the right mouse button) dismisses the shown one.
// While any event waits, the watched match waits for the user's answer.
#include "screens/matchday/EventPopup.h"

#include "engine/Innings.h"
#include "engine/Match.h"
#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchFlow.h"
#include "screens/matchday/MatchText.h"
#include "screens/matchday/SelectWindow.h"
#include "shell/Game.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <string>

CMatchPopupEvent g_shownEvent;

namespace {

// The two layouts: the popup's rectangle and its OK button inside it.
void UseSmallLayout()
{
    if (g_eventPopup)
        g_eventPopup->SetRect(300, 480, 540, 160);
    if (g_eventPopupOkButton)
        g_eventPopupOkButton->SetRect(10, 95, 80, 20);
}

void UseLargeLayout()
{
    if (g_eventPopup)
        g_eventPopup->SetRect(300, 220, 540, 430);
    if (g_eventPopupOkButton)
        g_eventPopupOkButton->SetRect(190, 360, 160, 20);
}

bool ShownEventIsQueued()
{
    return g_shownPopupEvent >= 0 && static_cast<size_t>(g_shownPopupEvent) < g_popupEvents.size();
}

CFont* LargeFont()
{
    return g_pGame ? &g_pGame->m_headlineFont : nullptr;
}

CFont* NormalFont()
{
    return g_pGame ? &g_pGame->m_titleFont : nullptr;
}

CFont* HeavyFont()
{
    return g_pGame ? &g_pGame->m_heavyFont : nullptr;
}

// Text relative to the popup's top-left corner, drawn through the toolkit's
// drawing calls (a test's draw log sees every line).
class CPopupPen {
public:
    explicit CPopupPen(const CWidget& popup)
        : mi_x(popup.mi_x), mi_y(popup.mi_y), mi_w(popup.mi_width), mi_h(popup.mi_height)
    {
    }

    void Text(int x, int y, int align, uint32_t colour, CFont* font, const char* format, ...) const
        __attribute__((format(printf, 7, 8)))
    {
        char text[512];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
        DrawWidgetText(mi_x + x, mi_y + y, align, colour, font, text);
    }

    // White text wrapped in the rectangle (x1, y1) to (x2, y2).
    void Wrapped(int x1, int y1, int x2, int y2, const char* text) const
    {
        if (g_pSystem)
            g_pSystem->DrawTextInRect(mi_x + x1, mi_y + y1, mi_x + x2, mi_y + y2, ALIGN_LEFT, WHITE, NormalFont(),
                                      "%s", text);
    }

    void Picture(const CSprite& sprite, int x, int y) const
    {
        if (g_pSystem)
            g_pSystem->DrawSprite(&sprite, mi_x + x, mi_y + y);
    }

    int Width() const { return mi_w; }
    int Height() const { return mi_h; }

private:
    int mi_x, mi_y, mi_w, mi_h;
};

void DrawFallOfWicket(const CPopupPen& pen, const CMatch& m, const CMatchPopupEvent& e)
{
    if (e.mi_value1 < 0 || e.mi_value1 >= INNINGS_SLOTS)
        return;
    const CInnings& innings = m.m_innings[e.mi_value1];
    const CBattingLine& line = innings.LineAtPosition(e.mi_value2);
    const CPlayer& batsman = PlayerOrBlank(line.mi_player);
    pen.Text(30, 45, ALIGN_LEFT, WHITE, LargeFont(), "%s %s", batsman.ms_initials, batsman.ms_surname);
    pen.Text(400, 45, ALIGN_LEFT, WHITE, LargeFont(), "%d", line.GetRuns());

    const int bowler = innings.m_bowling[ClampIndex(line.mi_bowlerSlot, SIDE_PLAYERS)].mi_player;
    const std::string bowlerText = MatchPlayerName(m, bowler);
    const char* bowlerName = bowlerText.c_str();
    const std::string fielderText = MatchPlayerName(m, line.mi_fielder);
    const char* fielderName = fielderText.c_str();
    switch (line.mi_howOut) {
    case DISMISSAL_NOT_OUT:
        pen.Text(30, 85, ALIGN_LEFT, YELLOW, NormalFont(), "not out");
        break;
    case DISMISSAL_BOWLED:
        pen.Text(30, 85, ALIGN_LEFT, YELLOW, NormalFont(), "b %s", bowlerName);
        break;
    case DISMISSAL_LBW:
        pen.Text(30, 85, ALIGN_LEFT, YELLOW, NormalFont(), "lbw b %s", bowlerName);
        break;
    case DISMISSAL_CAUGHT:
        if (line.mi_fielder == bowler)
            pen.Text(30, 85, ALIGN_LEFT, YELLOW, NormalFont(), "c & b %s", bowlerName);
        else
            pen.Text(30, 85, ALIGN_LEFT, YELLOW, NormalFont(), "c %s b %s", fielderName, bowlerName);
        break;
    case DISMISSAL_RUN_OUT:
        pen.Text(30, 85, ALIGN_LEFT, YELLOW, NormalFont(), "run out");
        break;
    case DISMISSAL_STUMPED:
        pen.Text(30, 85, ALIGN_LEFT, YELLOW, NormalFont(), "st %s b %s", fielderName, bowlerName);
        break;
    default:
        break;
    }
    pen.Text(110, 110, ALIGN_LEFT, WHITE, NormalFont(), "Balls: %d", line.GetBalls());
    pen.Text(220, 110, ALIGN_LEFT, WHITE, NormalFont(), "Mins: %d", line.mi_seconds / 60);
    pen.Text(330, 110, ALIGN_LEFT, WHITE, NormalFont(), "Fours: %d", line.mi_fours);
    pen.Text(440, 110, ALIGN_LEFT, WHITE, NormalFont(), "Sixes: %d", line.mi_sixes);
    pen.Text(110, 130, ALIGN_LEFT, WHITE, NormalFont(), "Strike Rate: %2.1f",
             static_cast<double>(line.GetStrikeRate()));
}

void DrawBowlerChange(const CPopupPen& pen, const CMatch& m, const CMatchPopupEvent& e)
{
    pen.Text(270, 60, ALIGN_CENTRE, WHITE, NormalFont(), "You are required to select a new bowler");
    const int bowler = m.CurrentInnings().m_bowling[ClampIndex(e.mi_value1, SIDE_PLAYERS)].mi_player;
    if (e.mi_value2 == 1)
        pen.Text(270, 95, ALIGN_CENTRE, YELLOW, NormalFont(), "%s has bowled the maximum of %s",
                 MatchPlayerName(m, bowler).c_str(), CountText(m.m_conditions.mi_oversPerBowler, "over", "overs").c_str());
    else if (e.mi_value2 == 2)
        pen.Text(270, 95, ALIGN_CENTRE, YELLOW, NormalFont(), "%s is exhausted, and unable to continue bowling",
                 MatchPlayerName(m, bowler).c_str());
}

void DrawSessionStatistics(const CPopupPen& pen, const CMatch& m)
{
    pen.Text(20, 45, ALIGN_LEFT, YELLOW, HeavyFont(), "Session Statistics");
    if (m.mi_sessionIndex < 0 || m.mi_sessionIndex >= SESSION_ENTRIES)
        return;
    const CSessionStats& s = m.m_sessions[m.mi_sessionIndex];
    if (s.GetBallsInOver() == 0)
        pen.Text(20, 80, ALIGN_LEFT, WHITE, NormalFont(), "Overs: %d", s.GetOvers());
    else
        pen.Text(20, 80, ALIGN_LEFT, WHITE, NormalFont(), "Overs: %d.%d", s.GetOvers(), s.GetBallsInOver());
    pen.Text(140, 80, ALIGN_LEFT, WHITE, NormalFont(), "Runs: %d", s.mi_runs);
    pen.Text(260, 80, ALIGN_LEFT, WHITE, NormalFont(), "Wickets: %d", s.mi_wickets);
    if (s.mi_balls > 0)
        pen.Text(380, 80, ALIGN_LEFT, WHITE, NormalFont(), "Run Rate: %2.2f", static_cast<double>(s.GetRunRate()));
}

void DrawBackOn(const CPopupPen& pen)
{
    pen.Text(20, 45, ALIGN_LEFT, YELLOW, NormalFont(), "The players are back on");
    pen.Text(20, 65, ALIGN_LEFT, YELLOW, NormalFont(), "They were off the field for %s",
             CountText(g_delayMinutes, "minute", "minutes").c_str());
    if (g_delayOversLost > 0)
        pen.Text(20, 85, ALIGN_LEFT, YELLOW, NormalFont(), "%s been lost",
                 CountText(g_delayOversLost, "over has", "overs have").c_str());
    else
        pen.Text(20, 85, ALIGN_LEFT, YELLOW, NormalFont(), "No overs have been lost");
}

// The weather tiles of the shared picture list: light, medium and heavy rain.
constexpr int RAIN_LIGHT_TILE = 111;
constexpr int RAIN_MEDIUM_TILE = 112;
constexpr int RAIN_HEAVY_TILE = 113;

void DrawRainPicture(const CPopupPen& pen, const CMatch& m)
{
    const float rain = m.m_pitch.mf_rain;
    const int tile = rain <= 15.0f ? RAIN_LIGHT_TILE : rain < 60.0f ? RAIN_MEDIUM_TILE : RAIN_HEAVY_TILE;
    if (!g_pGame || tile >= static_cast<int>(g_pGame->mv_loadedSprites.size()))
        return;
    if (const CSprite* picture = g_pGame->mv_loadedSprites[static_cast<size_t>(tile)].get())
        pen.Picture(*picture, 360, 45);
}

// The popup's title for an event.
const char* EventCaption(int code, char* buffer, size_t size, const CMatch* m)
{
    const int day = m ? m->mi_dayIndex + 1 : 1;
    switch (code) {
    case POPUP_FALL_OF_WICKET: return "Fall of Wicket";
    case POPUP_BOWLER_CHANGE: return "Bowling Change Required";
    case POPUP_DECLARED: return "Innings Declared";
    case POPUP_FOLLOW_ON: return "Follow-On Enforced";
    case POPUP_LUNCH: std::snprintf(buffer, size, "Day %d - Lunch", day); return buffer;
    case POPUP_TEA: std::snprintf(buffer, size, "Day %d - Teatime", day); return buffer;
    case POPUP_CLOSE_OF_PLAY: std::snprintf(buffer, size, "Day %d - Close of Play", day); return buffer;
    case POPUP_RAIN_OFF: return "Rain Delay";
    case POPUP_RAIN_INSPECTION: return "Rain Delay - Inspection";
    case POPUP_RAIN_BACK_ON: return "Rain Delay - Back On";
    case POPUP_LIGHT_OFF: return "Bad Light - Off";
    case POPUP_LIGHT_INSPECTION: return "Bad Light - Inspection";
    case POPUP_LIGHT_BACK_ON: return "Bad Light - Back On";
    case POPUP_NEW_BALL_TAKEN: return "New ball has been taken";
    case POPUP_NEW_BALL_DUE: return "New ball now available";
    case POPUP_FIELDING_RESTRICTIONS: return "Fielding Restrictions";
    case POPUP_MATCH_COMPLETED: return "Match Completed";
    case POPUP_HALF_TIME: return "Half Time Break";
    default: return nullptr;
    }
}

// The title of the shown event at once, so the frame drawn before the popup's
// own callback (the window's frame comes first) already carries it.
void CaptionShownEvent()
{
    if (!g_eventPopup || !ShownEventIsQueued())
        return;
    char buffer[CAPTION_SIZE];
    const int code = g_popupEvents[static_cast<size_t>(g_shownPopupEvent)].mi_code;
    if (const char* caption = EventCaption(code, buffer, sizeof buffer, WatchedMatch()))
        g_eventPopup->SetCaption(caption);
}

// The newest queued event in the popup, in its layout; the match and play
// wait for its OK.
void ShowNewestEvent()
{
    const int32_t code = g_popupEvents.back().mi_code;
    if (code == POPUP_FIELDING_RESTRICTIONS) {
        if (g_eventPopup)
            g_eventPopup->SetCaption("Fielding Restrictions");
        UseLargeLayout();
    } else {
        UseSmallLayout();
    }
    g_shownPopupEvent = static_cast<int32_t>(g_popupEvents.size()) - 1;
    CaptionShownEvent();
    if (g_eventPopup)
        g_eventPopup->Show(true);
    if (CMatch* m = WatchedMatch())
        m->mi_decision = DECISION_WAIT_USER;
    // Play waits for the answer; a pause asked for at the over's end stays.
    g_playState = PLAY_WAITING;
    if (g_mainButton)
        g_mainButton->SetCaption(WaitingCaption(MatchSettings().mi_bowlMode));
}

// The next batsman is still the user's to choose: the match goes on, a
// wicket has fallen in the current innings, a batsman who has not batted is
// left to choose, and no ball has been bowled to the new pair since (a
// request that waited behind another window would otherwise ask about a
// wicket long past).
bool NextBatsmanStillOpen(const CMatch& m)
{
    const CInnings& in = m.CurrentInnings();
    if (m.mi_status == MATCHSTATUS_FINISHED || in.CountWickets() < 1 || NextBatsmanPosition(m) < 0)
        return false;
    const CPartnership& pair = in.m_partnerships[ClampIndex(in.CountWickets(), SIDE_PLAYERS)];
    return pair.mi_balls1 + pair.mi_balls2 == 0 && pair.mi_extras == 0;
}

} // namespace

void MatchScreen_QueueEvent(int32_t code, int32_t value1, int32_t value2, int32_t value3)
{
    g_popupEvents.push_back(CMatchPopupEvent{code, value1, value2, value3});
    // While the field view replays the ball that brought the event, the
    // popup waits for the replay to end: opened now it would stand over the
    // ball before it (the old score, the bowler running in). The match and
    // play wait for it all the same.
    const bool popupShown = g_eventPopup && g_eventPopup->mb_visible;
    if (!popupShown && g_highlightsWindow && g_highlightsWindow->mb_visible) {
        if (CMatch* m = WatchedMatch())
            m->mi_decision = DECISION_WAIT_USER;
        g_playState = PLAY_WAITING;
        return;
    }
    ShowNewestEvent();
}

void MatchScreen_ShowHeldPopups()
{
    if (!g_popupEvents.empty() && !(g_eventPopup && g_eventPopup->mb_visible))
        ShowNewestEvent();
}

void EventPopup_OnOk()
{
    if (g_eventPopupOkButton)
        g_eventPopupOkButton->mi_state = WIDGET_NORMAL;
    if (!ShownEventIsQueued())
        return;
    const CMatch* watched = WatchedMatch();
    const bool endedShown = watched && MatchScreen_ShowsEndedInnings(*watched);
    g_popupEvents.erase(g_popupEvents.begin() + g_shownPopupEvent);
    // The wicket that ended the innings seen: the screen moves on to the
    // next one, its tactics with it.
    if (endedShown && !MatchScreen_ShowsEndedInnings(*watched))
        MatchScreen_ShowTacticsControls();
    g_shownPopupEvent = static_cast<int32_t>(g_popupEvents.size()) - 1;
    // With events left the popup stays, in its layout, on the newest.
    if (!g_popupEvents.empty()) {
        CaptionShownEvent();
        return;
    }

    g_shownPopupEvent = -1;
    if (g_eventPopup)
        g_eventPopup->Hide();
    if (g_eventPopupOkButton)
        g_eventPopupOkButton->mi_state = WIDGET_NORMAL;
    if (g_followOnWindow && g_followOnWindow->mb_visible)
        g_followOnWindow->Show(true);
    // A new bowler comes first; the next batsman's request waits for the
    // next time the last popup goes.
    if (g_selectBowlerAfterPopups) {
        g_selectBowlerAfterPopups = 0;
        MatchScreen_OpenSelectBowler();
    } else if (g_selectBatsmanAfterPopups) {
        g_selectBatsmanAfterPopups = 0;
        if (const CMatch* m = WatchedMatch(); m && NextBatsmanStillOpen(*m))
            MatchScreen_OpenSelectBatsman();
    }
}

void EventPopup_Draw()
{
    if (!g_eventPopup)
        return;
    if (g_popupEvents.empty())
        g_eventPopup->SetCaption("Error");
    if (!ShownEventIsQueued())
        return;
    g_shownEvent = g_popupEvents[static_cast<size_t>(g_shownPopupEvent)];
    const CMatchPopupEvent& e = g_shownEvent;
    const CMatch* m = WatchedMatch();

    char captionBuffer[CAPTION_SIZE];
    if (const char* caption = EventCaption(e.mi_code, captionBuffer, sizeof captionBuffer, m))
        g_eventPopup->SetCaption(caption);

    const CPopupPen pen(*g_eventPopup);
    // Every body but the plain notices reads the watched match.
    switch (e.mi_code) {
    case POPUP_DECLARED:
        pen.Text(270, 40, ALIGN_CENTRE, WHITE, NormalFont(), "The innings has been declared");
        return;
    case POPUP_FOLLOW_ON:
        pen.Text(20, 40, ALIGN_LEFT, WHITE, NormalFont(), "The follow on has been enforced");
        return;
    case POPUP_RAIN_OFF:
        pen.Text(20, 45, ALIGN_LEFT, YELLOW, NormalFont(), "The players have gone off for rain");
        if (m)
            DrawRainPicture(pen, *m);
        return;
    case POPUP_RAIN_INSPECTION:
        pen.Text(20, 45, ALIGN_LEFT, YELLOW, NormalFont(), "The umpires are inspecting the pitch");
        return;
    case POPUP_RAIN_BACK_ON:
    case POPUP_LIGHT_BACK_ON:
        DrawBackOn(pen);
        return;
    case POPUP_LIGHT_OFF:
        pen.Text(20, 45, ALIGN_LEFT, YELLOW, NormalFont(), "The players have gone off bad light");
        return;
    case POPUP_LIGHT_INSPECTION:
        pen.Text(20, 45, ALIGN_LEFT, YELLOW, NormalFont(), "The umpires are inspecting the light conditions");
        return;
    case POPUP_NEW_BALL_TAKEN:
        pen.Text(20, 45, ALIGN_LEFT, WHITE, NormalFont(), "The fielding side has taken the new ball.");
        return;
    case POPUP_NEW_BALL_DUE:
        pen.Text(20, 45, ALIGN_LEFT, WHITE, NormalFont(), "A new ball is now available.");
        return;
    case POPUP_FIELDING_RESTRICTIONS:
        if (g_picFieldRestriction)
            pen.Picture(*g_picFieldRestriction, 75, 95);
        pen.Wrapped(20, 45, 500, 85,
                    "Current field setting does not comply with the rules for this match. Please choose a "
                    "different bowling plan for this bowler.");
        return;
    default:
        break;
    }
    if (!m)
        return;
    switch (e.mi_code) {
    case POPUP_FALL_OF_WICKET:
        DrawFallOfWicket(pen, *m, e);
        break;
    case POPUP_BOWLER_CHANGE:
        DrawBowlerChange(pen, *m, e);
        break;
    case POPUP_LUNCH:
    case POPUP_TEA:
    case POPUP_CLOSE_OF_PLAY:
        DrawSessionStatistics(pen, *m);
        break;
    case POPUP_MATCH_COMPLETED:
        pen.Wrapped(20, 45, pen.Width() - 20, pen.Height() - 30, m->GetSituationText());
        break;
    case POPUP_HALF_TIME: {
        pen.Wrapped(20, 45, pen.Width() - 20, pen.Height() - 30, m->GetSituationText());
        char rate[64];
        std::snprintf(rate, sizeof rate, "At %2.1f runs per over", static_cast<double>(m->GetRequiredRunRate()));
        pen.Wrapped(20, 75, pen.Width() - 20, pen.Height() - 30, rate);
        break;
    }
    default:
        break;
    }
}
