// The info area beside the 2D view: the innings score line across the top,
// the top view (the match overview or one innings' scorecard), the view
// chosen in the info list below it, and the match's situation sentence at
// the foot. Drawn each frame from the watched match.
#include "engine/Match.h"
#include "screens/matchday/MatchText.h"
#include "screens/matchday/InfoViews.h"
#include "screens/matchday/MatchFlow.h"
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/SituationPanel.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"
#include "world/CountText.h"

#include <cstdarg>
#include <cstdio>
#include <string>

int32_t g_bowlingRowSlots[BOWLING_ROW_COUNT] = {};

namespace {

constexpr uint32_t DIM_GREY = 0xFF9B9B9Bu;
constexpr uint32_t NOT_OUT_YELLOW = 0xFFFAFA00u;
constexpr uint32_t DISMISSED_GREY = 0xFFDCDCDCu;
constexpr uint32_t SHADE = 0xFF0F0F0Fu;
constexpr uint32_t ROW_EVEN = 0xFF131313u;
constexpr uint32_t ROW_ODD = 0xFF0A0A0Au;
// Names are fitted to their columns by the pages' rule, each font stepping
// down to its smaller one before a name gives way: the batting side's name
// in the scorecard's title ends short of the innings label and target at
// x 560 (the sides' short names where a whole name does not fit, as the
// match screen names them everywhere then), a batsman's name in the first
// column (to x 358), his dismissal in the second (x 380 to short of the
// widest runs right-aligned at 630), a bowler's name short of his overs
// centred at x 845.
constexpr int BATSMAN_NAME_WIDTH = 125;
constexpr int DISMISSAL_X = 380;
constexpr int DISMISSAL_WIDTH = 220;
constexpr int BOWLER_NAME_WIDTH = 112;

// A frame of one-pixel grey lines along the four sides of a rectangle.
void Border(int x1, int y1, int x2, int y2)
{
    FillWidgetRect(x1, y1, x2, y1, GREY);
    FillWidgetRect(x1, y2, x2, y2, GREY);
    FillWidgetRect(x1, y1, x1, y2, GREY);
    FillWidgetRect(x2, y1, x2, y2, GREY);
}

using screenkit::OversText;

// ------------------------------------------------------------ score line

void DrawScoreLine(const CMatch& m)
{
    const bool multiDay = IsMultiDayType(m.mi_matchType);
    const bool australian = AustralianScores();
    // While an innings that has ended is still shown, the one begun after
    // it is not told yet.
    const int current = MatchScreen_ShownCrease(m).mi_innings;
    const int begunAfter = current != m.CurrentInningsSlot() ? m.CurrentInningsSlot() : -1;
    // Records 0 and 2 belong to the side that batted first, 1 and 3 to the
    // other; a one-innings match draws its single innings further right.
    const int first = m.m_innings[0].mi_battingSide;
    const int second = m.m_innings[0].mi_fieldingSide;
    DrawWidgetText(238, 89, ALIGN_CENTRE, WHITE, SecondTextFont(), m.GetSideShortName(first));
    DrawWidgetText(482, 89, ALIGN_CENTRE, WHITE, SecondTextFont(), m.GetSideShortName(second));
    const int xs[INNINGS_SLOTS] = {multiDay ? 316 : 358, multiDay ? 560 : 602, 400, 644};
    for (int k = 0; k < INNINGS_SLOTS; ++k) {
        const CInnings& in = m.m_innings[k];
        if (!in.mb_started || k == begunAfter)
            continue;
        const bool declared = multiDay && in.mi_state == INNINGS_DECLARED;
        const std::string score = InningsScoreText(in.GetTotal(), in.CountWickets(), declared, australian);
        DrawWidgetText(xs[k], 89, ALIGN_CENTRE, k == current ? YELLOW : WHITE, HeavyFont(), score.c_str());
    }
}

// ------------------------------------------------------------ scorecard

void DrawScorecardFrame()
{
    BlendWidgetRect(203, 135, 685, 193, SHADE);
    BlendWidgetRect(203, 414, 685, 448, SHADE);
    Border(203, 135, 685, 448);
    BlendWidgetRect(688, 135, 1019, 297, ROW_EVEN);
    Border(688, 135, 1019, 297);
    DimWidgetRect(688, 300, 1019, 448);
    Border(688, 300, 1019, 448);
}

// The session lines of a multi-day match: where the day stands and the
// next break, with the overs still owed today.
void DrawDaySessionLines(const CMatch& m)
{
    if (m.mi_status == MATCHSTATUS_CLOSE_OF_PLAY) {
        DrawMatchText(700, 305, ALIGN_LEFT, WHITE, HintFont(), "Close of Play");
    } else if (m.mi_status != MATCHSTATUS_FINISHED) {
        const CPlayingConditions& c = m.m_conditions;
        bool shown = true;
        // The session of the day follows the intervals taken today.
        switch (m.mi_intervalState) {
        case 0:
            // Between the lunch hour and the break itself the morning's
            // lines no longer apply.
            shown = m.m_clock.mi_hours < c.m_lunch.mi_hours;
            if (shown) {
                DrawMatchText(700, 305, ALIGN_LEFT, WHITE, HintFont(), "Morning Session");
                DrawMatchText(700, 325, ALIGN_LEFT, WHITE, ItalicFont(), "Lunch at %d:%d", c.m_lunch.mi_hours,
                     c.m_lunch.mi_minutes);
            }
            break;
        case 1:
            DrawMatchText(700, 305, ALIGN_LEFT, WHITE, HintFont(), "Afternoon Session");
            DrawMatchText(700, 325, ALIGN_LEFT, WHITE, ItalicFont(), "Tea at %d:%d", c.m_tea.mi_hours, c.m_tea.mi_minutes);
            break;
        case 2:
            DrawMatchText(700, 305, ALIGN_LEFT, WHITE, HintFont(), "Evening Session");
            DrawMatchText(700, 325, ALIGN_LEFT, WHITE, ItalicFont(), "Scheduled Close %d:%d", c.m_closeOfPlay.mi_hours,
                 c.m_closeOfPlay.mi_minutes);
            break;
        default:
            shown = false;
            break;
        }
        if (shown)
            DrawMatchText(860, 325, ALIGN_LEFT, WHITE, ItalicFont(), "Min Overs To Go: %d",
                 m.mi_oversLeftToday > 0 ? m.mi_oversLeftToday : 0);
    }
    DrawMatchText(860, 305, ALIGN_LEFT, WHITE, HintFont(), "Day %d of %d", m.mi_dayIndex + 1, m.mi_length);
}

// The run rates of a limited-overs match; the required rate belongs to the
// second innings only, and only while the match goes on.
void DrawOverSessionLines(const CMatch& m)
{
    DrawMatchText(700, 305, ALIGN_LEFT, WHITE, SmallFont(), "Run Rate");
    const int innings = ClampIndex(MatchScreen_ShownCrease(m).mi_innings, INNINGS_SLOTS);
    DrawMatchText(780, 305, ALIGN_LEFT, WHITE, HintFont(), "%2.2f", static_cast<double>(m.m_innings[innings].GetRunRate()));
    if (innings == 1 && m.mi_status != MATCHSTATUS_FINISHED) {
        const float rate = m.GetRequiredRunRate();
        DrawMatchText(860, 305, ALIGN_LEFT, WHITE, SmallFont(), "RR Req:");
        DrawMatchText(940, 305, ALIGN_LEFT, WHITE, HintFont(), "%2.2f", rate > 0.0f ? static_cast<double>(rate) : 0.0);
    } else {
        DrawMatchText(860, 305, ALIGN_LEFT, DIM_GREY, SmallFont(), "RR Req:");
    }
}

void DrawConditionsBox()
{
    DrawBallAgeIcon(805, 360);
    DrawMatchText(700, 375, ALIGN_LEFT, WHITE, SmallFont(), "Ball State:");
    DrawWeatherIcon(965, 360);
    DrawMatchText(860, 375, ALIGN_LEFT, WHITE, SmallFont(), "Weather:");
    DrawPitchBounceIcon(965, 400);
    DrawMatchText(860, 415, ALIGN_LEFT, WHITE, SmallFont(), "Ball Bounce:");
    DrawPitchTurnIcon(805, 400);
    DrawMatchText(700, 415, ALIGN_LEFT, WHITE, SmallFont(), "Ball Turn:");
}

void DrawTitle(const CMatch& m, int record)
{
    const CInnings& in = m.m_innings[record];
    if (IsMultiDayType(m.mi_matchType)) {
        DrawMatchText(560, 170, ALIGN_LEFT, GREY, HintFont(), record < 2 ? "1st Innings" : "2nd Innings");
        // The fourth innings played chases a target; after an enforced
        // follow-on it is held in record 2, else in record 3.
        const int t0 = m.m_innings[0].GetTotal();
        const int t1 = m.m_innings[1].GetTotal();
        const int t2 = m.m_innings[2].GetTotal();
        const int t3 = m.m_innings[3].GetTotal();
        if (record == 3 && !m.mb_followOnOrder)
            DrawMatchText(560, 140, ALIGN_LEFT, GREY, HintFont(), "Target: %d", t0 + t2 - t1 + 1);
        else if (record == 2 && m.mb_followOnOrder)
            DrawMatchText(560, 140, ALIGN_LEFT, GREY, HintFont(), "Target: %d", t1 + t3 - t0 + 1);
    } else if (record != 0) {
        DrawMatchText(560, 170, ALIGN_LEFT, GREY, HintFont(), "Target: %d", m.m_innings[0].GetTotal() + 1);
    }
    const std::string title = FitWidgetText(
        HeadlineFont(), screenkit::SideNameIn(m, in.mi_battingSide, MatchScreenShortSides(m)).c_str(),
        INNINGS_CARD_TITLE_WIDTH);
    DrawWidgetText(230, 155, ALIGN_LEFT, WHITE, HeadlineFont(), title.c_str());
}

// "b Smith", "c Jones b Smith", ... for a batting line with the names in
// it; "" for none.
struct CDismissal {
    std::string ms_text;
    std::vector<screenkit::CNameForms> mv_names;
};
CDismissal DismissalText(const CInnings& in, const CBattingLine& line)
{
    const CMatch* m = WatchedMatch();
    const int bowler = in.m_bowling[ClampIndex(line.mi_bowlerSlot, SIDE_PLAYERS)].mi_player;
    const screenkit::CNameForms bowlerNames = screenkit::MatchPlayerNames(m, bowler);
    const screenkit::CNameForms fielderNames = screenkit::MatchPlayerNames(m, line.mi_fielder);
    const std::string& b = bowlerNames.Whole();
    const std::string& f = fielderNames.Whole();
    CDismissal d;
    switch (line.mi_howOut) {
    case DISMISSAL_NOT_OUT:
        d.ms_text = GetDismissalShortName(DISMISSAL_NOT_OUT);
        return d;
    case DISMISSAL_BOWLED:
        d.ms_text = "b " + b;
        break;
    case DISMISSAL_LBW:
        d.ms_text = "lbw b " + b;
        break;
    case DISMISSAL_STUMPED:
        d.ms_text = "st " + f + " b " + b;
        d.mv_names.push_back(fielderNames);
        break;
    case DISMISSAL_CAUGHT:
        if (line.mi_fielder == bowler) {
            d.ms_text = "c & b " + b;
        } else {
            d.ms_text = "c " + f + " b " + b;
            d.mv_names.push_back(fielderNames);
        }
        break;
    case DISMISSAL_RUN_OUT:
        d.ms_text = "run out";
        return d;
    default:
        return d;
    }
    d.mv_names.push_back(bowlerNames);
    return d;
}

void DrawBattingCard(const CMatch& m, int record)
{
    const CInnings& in = m.m_innings[record];
    const CMatchSide& side = in.mi_battingSide == m.mi_homeId ? m.m_home : m.m_away;
    const int keeper = side.GetKeeperPosition(record);
    const int captain = side.GetCaptainPosition(record);
    for (int j = 0; j < SIDE_PLAYERS; ++j) {
        const int y = 196 + 20 * j;
        const uint32_t shade = j % 2 == 0 ? ROW_EVEN : ROW_ODD;
        BlendWidgetRect(203, y - 2, 358, y + 17, shade);
        BlendWidgetRect(360, y - 2, 598, y + 17, shade);
        BlendWidgetRect(600, y - 2, 685, y + 17, shade);

        const CBattingLine& line = in.LineAtPosition(j);
        DrawTile(j == keeper ? GetPlayerRoleIcon(line.mi_player) : GetPlayerRoleIconNoKeeper(line.mi_player), 210,
                 y);
        const bool notOut = line.mi_howOut == DISMISSAL_NOT_OUT;
        const uint32_t c1 = notOut ? NOT_OUT_YELLOW : line.mi_howOut > 0 ? DISMISSED_GREY : WHITE;
        const uint32_t c2 = notOut ? NOT_OUT_YELLOW : DIM_GREY;
        const char* marks = j == captain ? (j == keeper ? "*+" : "*") : (j == keeper ? "+" : "");
        const screenkit::CNameForms name = screenkit::InitialledPlayerNames(line.mi_player);
        DrawNames(230, y, ALIGN_LEFT, c1, {HintFont(), SmallFont()}, BATSMAN_NAME_WIDTH, marks + name.Whole(), {name});
        const CDismissal how = DismissalText(in, line);
        if (!how.ms_text.empty())
            DrawNames(DISMISSAL_X, y, ALIGN_LEFT, c1, {ItalicFont(), SmallItalicFont()}, DISMISSAL_WIDTH, how.ms_text,
                      how.mv_names);
        if (line.mi_howOut != DISMISSAL_DID_NOT_BAT) {
            DrawMatchText(630, y, ALIGN_RIGHT, c1, HintFont(), "%d", line.GetRuns());
            DrawMatchText(677, y, ALIGN_RIGHT, c2, SmallFont(), "(%d)", line.GetBalls());
        }
    }
}

void DrawTotalLine(const CInnings& in)
{
    const int total = in.GetTotal();
    const int wickets = in.CountWickets();
    const bool australian = AustralianScores();
    if (wickets >= 10)
        DrawMatchText(605, 422, ALIGN_LEFT, WHITE, HintFont(), "%d", total);
    else if (in.mi_state == INNINGS_DECLARED && australian)
        DrawMatchText(575, 422, ALIGN_LEFT, WHITE, HintFont(), "%d dec for %d", wickets, total);
    else if (in.mi_state == INNINGS_DECLARED)
        DrawMatchText(575, 422, ALIGN_LEFT, WHITE, HintFont(), "%d for %d dec", total, wickets);
    else if (australian)
        DrawMatchText(605, 422, ALIGN_LEFT, WHITE, HintFont(), "%d for %d", wickets, total);
    else
        DrawMatchText(605, 422, ALIGN_LEFT, WHITE, HintFont(), "%d for %d", total, wickets);
    const int extras = in.mi_extras[0] + in.mi_extras[1] + in.mi_extras[2] + in.mi_extras[3];
    if (in.mi_balls % 6 == 0)
        DrawMatchText(230, 422, ALIGN_LEFT, WHITE, HintFont(), "Total (after %s, %s)",
                      CountText(in.mi_balls / 6, "over", "overs").c_str(), CountText(extras, "extra", "extras").c_str());
    else
        DrawMatchText(230, 422, ALIGN_LEFT, WHITE, HintFont(), "Total (after %d.%d overs, %s)", in.mi_balls / 6,
             in.mi_balls % 6, CountText(extras, "extra", "extras").c_str());
}

// A bowler row with nobody on it cannot be clicked.
void DisableRowSpot(int row)
{
    if (CHotSpot* spot = g_bowlingRowSpots[row]) {
        spot->mb_disabled = 1;
        spot->mi_state = WIDGET_NORMAL;
    }
}

// One bowler row of the bowling box; rows 1 and 2 (index 0, 1) write their
// figures right-aligned, the others centred.
void DrawBowlerRow(const CInnings& in, int row, int slot, bool current)
{
    static const int ROW_Y[BOWLING_ROW_COUNT] = {163, 188, 218, 243, 268};
    const int y = ROW_Y[row];
    const CBowlingLine& line = in.m_bowling[slot];
    const uint32_t colour = current ? YELLOW : WHITE;
    g_bowlingRowSlots[row] = slot;
    if (CHotSpot* spot = g_bowlingRowSpots[row]) {
        if (row >= 2)
            spot->mb_visible = 1;
        spot->mb_disabled = 0;
    }
    DrawTile(GetPlayerRoleIconNoKeeper(line.mi_player), 690, y);
    const screenkit::CNameForms name = screenkit::InitialledPlayerNames(line.mi_player);
    DrawNames(710, y, ALIGN_LEFT, colour, {HintFont(), SmallFont()}, BOWLER_NAME_WIDTH, name.Whole(), {name});
    DrawWidgetText(845, y, ALIGN_CENTRE, colour, HintFont(), OversText(line.mi_balls).c_str());
    if (row < 2) {
        DrawMatchText(895, y, ALIGN_RIGHT, colour, HintFont(), "%d", line.mi_maidens);
        DrawMatchText(940, y, ALIGN_RIGHT, colour, HintFont(), "%d", line.mi_runs);
        DrawMatchText(985, y, ALIGN_RIGHT, colour, HintFont(), "%d", line.mi_wickets);
    } else {
        DrawMatchText(890, y, ALIGN_CENTRE, colour, HintFont(), "%d", line.mi_maidens);
        DrawMatchText(935, y, ALIGN_CENTRE, colour, HintFont(), "%d", line.mi_runs);
        DrawMatchText(980, y, ALIGN_CENTRE, colour, HintFont(), "%d", line.mi_wickets);
    }
}

// The bowling box. In the innings being played rows 1 and 2 hold the two
// bowlers in use and rows 3 to 5 the others who have bowled; a finished
// innings has no bowlers in use, so its rows list everyone who bowled, in
// slot order. Rows left empty lose their hot spot.
void DrawBowlingBox(const CMatch& m, int record)
{
    const CInnings& in = m.m_innings[record];
    DrawMatchText(710, 140, ALIGN_LEFT, WHITE, SmallFont(), "%s", m.GetSideShortName(in.mi_fieldingSide));
    DrawMatchText(845, 140, ALIGN_CENTRE, WHITE, SmallFont(), "O");
    DrawMatchText(890, 140, ALIGN_CENTRE, WHITE, SmallFont(), "M");
    DrawMatchText(935, 140, ALIGN_CENTRE, WHITE, SmallFont(), "R");
    DrawMatchText(980, 140, ALIGN_CENTRE, WHITE, SmallFont(), "W");

    const bool live = record == m.CurrentInningsSlot();
    const int b1 = live && IsSideIndex(m.mi_bowler1) ? m.mi_bowler1 : -1;
    const int b2 = live && IsSideIndex(m.mi_bowler2) ? m.mi_bowler2 : -1;
    int row = 0;
    if (live) {
        if (b1 >= 0)
            DrawBowlerRow(in, 0, b1, b1 == m.mi_currentBowler);
        else
            DisableRowSpot(0);
        if (b2 >= 0)
            DrawBowlerRow(in, 1, b2, b2 == m.mi_currentBowler);
        else
            DisableRowSpot(1);
        row = 2;
    }
    for (int slot = 0; slot < SIDE_PLAYERS && row < BOWLING_ROW_COUNT; ++slot) {
        if (slot == b1 || slot == b2 || in.m_bowling[slot].mi_balls < 1)
            continue;
        DrawBowlerRow(in, row, slot, false);
        ++row;
    }
    for (; row < BOWLING_ROW_COUNT; ++row)
        DisableRowSpot(row);
}

void DrawScorecard(const CMatch& m)
{
    DrawScorecardFrame();
    if (IsMultiDayType(m.mi_matchType))
        DrawDaySessionLines(m);
    else
        DrawOverSessionLines(m);
    DrawConditionsBox();

    const int record = g_scoreboardInnings;
    if (record < 0 || record >= INNINGS_SLOTS || !m.m_innings[record].mb_started) {
        // No bowler rows are drawn, so none can be clicked (their slots may
        // be left from another innings).
        for (int row = 0; row < BOWLING_ROW_COUNT; ++row)
            DisableRowSpot(row);
        return;
    }
    DrawTitle(m, record);
    DrawBattingCard(m, record);
    DrawTotalLine(m.m_innings[record]);
    DrawBowlingBox(m, record);
}

void DrawInfoView(int view)
{
    switch (view) {
    case SCOREVIEW_RECENT_OVERS: MatchScreen_DrawRecentOvers(); break;
    case SCOREVIEW_RECENT_BALLS: MatchScreen_DrawRecentBalls(); break;
    case SCOREVIEW_PITCH_ANALYSIS: MatchScreen_DrawConditions(); break;
    case SCOREVIEW_PARTNERSHIP: MatchScreen_DrawPartnership(); break;
    case SCOREVIEW_OTHER_SCORES: MatchScreen_DrawOtherScores(); break;
    case SCOREVIEW_MANHATTEN: MatchScreen_DrawManhatten(); break;
    default: break;
    }
}

} // namespace

void MatchScreen_DrawInfoArea()
{
    const CMatch* m = WatchedMatch();
    if (!m)
        return;
    const int view = MatchSettings().mi_infoView;
    if (view != SCOREVIEW_RECENT_OVERS && view != SCOREVIEW_RECENT_BALLS)
        DimWidgetRect(203, 452, 1019, 695);
    DrawScoreLine(*m);
    if (g_topView == TOPVIEW_OVERVIEW)
        MatchScreen_DrawOverview();
    else if (g_topView == TOPVIEW_SCORECARD)
        DrawScorecard(*m);
    DrawInfoView(view);
    DrawWidgetText(560, 740, ALIGN_CENTRE, WHITE, TitleFont(), m->GetSituationText());
}
