// The info area as drawn: the innings score line, the dispatch to the top
// view and the info views, and the innings scorecard (session lines,
// titles and targets, batting card, total line and bowling box with its
// row table), from innings shaped in the test and from the fixture's real
// match; and pictures of the overview and the scorecard.
#include "screens/matchday/MatchText.h"
#include "tests/common/FittedText.h"
#include "tests/matchday/InfoAreaDrawLog.h"
#include "tests/matchday/MatchDayShots.h"

#include "screens/matchday/MatchControls.h"
#include "screens/matchday/SituationPanel.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace infoareatest {

namespace {

constexpr uint32_t DIM_GREY = 0xFF9B9B9Bu;
constexpr uint32_t NOT_OUT = 0xFFFAFA00u;
constexpr uint32_t DISMISSED = 0xFFDCDCDCu;

std::string InitialsAndSurname(int player)
{
    const CPlayer& p = PlayerOrBlank(player);
    return std::string(p.ms_initials) + " " + p.ms_surname;
}

} // namespace

class InfoAreaTest : public InfoDrawTest {
protected:
    // The scorecard of innings record k on the top view.
    void DrawCard(int k)
    {
        g_topView = TOPVIEW_SCORECARD;
        g_scoreboardInnings = k;
        Draw(MatchScreen_DrawInfoArea);
    }
};

// ------------------------------------------------------------ score line

// Each started innings in its place, yellow while it is being played;
// multi-day matches place both first innings further left to make room for
// the second ones. The declared form belongs to the multi-day types.
TEST_F(InfoAreaTest, ScoreLinePlacesAndTexts)
{
    CMatch& m = Watched();
    ShapeInnings(0, 310, 10);
    ShapeInnings(1, 245, 7);
    m.m_innings[1].mi_state = INNINGS_DECLARED;
    ShapeInnings(2, 96, 3);
    ShapeInnings(3, 0, 0, false);
    m.mi_currentInnings = 2;
    const int first = m.m_innings[0].mi_battingSide;
    const int second = m.m_innings[0].mi_fieldingSide;
    ASSERT_NE(first, second);

    Draw(MatchScreen_DrawInfoArea);
    EXPECT_EQ(TextAt(238, 89), m.GetSideShortName(first));
    EXPECT_EQ(TextAt(482, 89), m.GetSideShortName(second));
    EXPECT_EQ(TextAt(316, 89), "310");
    EXPECT_EQ(TextAt(560, 89), "245/7 dec");
    EXPECT_EQ(TextAt(400, 89), "96/3");
    EXPECT_EQ(TextAt(644, 89), "");
    for (const int x : {316, 560, 400}) {
        const CWidgetDrawCall* c = TextCall(x, 89);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->mi_align, ALIGN_CENTRE);
        EXPECT_EQ(c->m_font, Font(&CGame::m_heavyFont));
        EXPECT_EQ(c->mi_colour, x == 400 ? YELLOW : WHITE) << x;
    }
    EXPECT_EQ(TextCall(238, 89)->m_font, Font(&CGame::m_secondTextFont));

    Game().mb_australianScores = 1;
    Draw(MatchScreen_DrawInfoArea);
    EXPECT_EQ(TextAt(316, 89), "310");
    EXPECT_EQ(TextAt(560, 89), "7 dec/245");
    EXPECT_EQ(TextAt(400, 89), "3/96");

    // A one-day match: two innings, further right, never declared.
    m.mi_matchType = MATCHTYPE_ODI;
    m.mi_currentInnings = 1;
    ShapeInnings(2, 0, 0, false);
    Game().mb_australianScores = 0;
    Draw(MatchScreen_DrawInfoArea);
    EXPECT_EQ(TextAt(358, 89), "310");
    EXPECT_EQ(TextAt(602, 89), "245/7");
    EXPECT_EQ(TextCall(602, 89)->mi_colour, YELLOW);
    EXPECT_EQ(TextAt(316, 89), "");
    EXPECT_EQ(TextAt(400, 89), "");
}

// The score texts of the table: both formats, declared only where asked,
// ten wickets the total alone.
TEST_F(InfoAreaTest, ScoreTextTable)
{
    struct Row {
        int total;
        int wickets;
        bool declared;
        bool australian;
        const char* text;
    };
    const Row rows[] = {
        {230, 5, false, false, "230/5"}, {230, 5, false, true, "5/230"},     {230, 5, true, false, "230/5 dec"},
        {230, 5, true, true, "5 dec/230"}, {187, 10, false, false, "187"},   {187, 10, false, true, "187"},
        {0, 0, false, false, "0/0"},      {0, 0, false, true, "0/0"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(InningsScoreText(r.total, r.wickets, r.declared, r.australian), r.text);
}

// ------------------------------------------------------------ dispatch

// The lower area is dimmed except under the two ball-by-ball views; Pitch
// Analysis is the conditions view; the situation sentence closes the area.
// The top view draws the overview, the scorecard, or nothing for a value it
// does not know.
TEST_F(InfoAreaTest, DispatchByViewAndTopView)
{
    CMatch& m = Watched();
    g_topView = TOPVIEW_OVERVIEW;
    const int views[] = {SCOREVIEW_RECENT_OVERS, SCOREVIEW_RECENT_BALLS, SCOREVIEW_PITCH_ANALYSIS,
                         SCOREVIEW_PARTNERSHIP,  SCOREVIEW_OTHER_SCORES, SCOREVIEW_MANHATTEN, 777};
    for (const int view : views) {
        SCOPED_TRACE(view);
        g_infoView = view;
        Draw(MatchScreen_DrawInfoArea);
        // An unknown view is shown as Recent Overs.
        const bool ballByBall = view == SCOREVIEW_RECENT_OVERS || view == SCOREVIEW_RECENT_BALLS || view == 777;
        EXPECT_EQ(HasRect(DRAW_DIM, 203, 452, 1019, 695), !ballByBall);
        EXPECT_EQ(TextAt(400, 505) != "", view == SCOREVIEW_PITCH_ANALYSIS);
        EXPECT_EQ(TextAt(560, 740), m.GetSituationText());
        EXPECT_EQ(TextAt(391, 188), "BATTING");
    }
    g_infoView = SCOREVIEW_PITCH_ANALYSIS;
    g_topView = TOPVIEW_SCORECARD;
    Draw(MatchScreen_DrawInfoArea);
    EXPECT_EQ(TextAt(391, 188), "");
    EXPECT_TRUE(HasRect(DRAW_BLEND, 203, 135, 685, 193));
    g_topView = 4000;
    Draw(MatchScreen_DrawInfoArea);
    EXPECT_EQ(TextAt(391, 188), "");
    EXPECT_FALSE(HasRect(DRAW_BLEND, 203, 135, 685, 193));
    EXPECT_NE(TextAt(316, 89), "");
    EXPECT_NE(TextAt(400, 505), "");

    // Without a watched match there is nothing to show.
    g_watchedMatch = 9;
    Draw(MatchScreen_DrawInfoArea);
    EXPECT_TRUE(m_log.empty());
}

// ------------------------------------------------------------ scorecard

// The session lines of a multi-day match: finished shows the day alone,
// the close of play its words, the morning only before the lunch hour,
// interval times unpadded and a negative overs count as 0.
TEST_F(InfoAreaTest, SessionLinesOfAMultiDayMatch)
{
    CMatch& m = Watched();
    ASSERT_TRUE(IsMultiDayType(m.mi_matchType));
    m.mi_dayIndex = 1;
    m.mi_length = 4;
    CPlayingConditions& c = m.m_conditions;
    c.m_lunch.mi_hours = 13;
    c.m_lunch.mi_minutes = 0;
    c.m_tea.mi_hours = 15;
    c.m_tea.mi_minutes = 40;
    c.m_closeOfPlay.mi_hours = 18;
    c.m_closeOfPlay.mi_minutes = 5;
    struct Row {
        int status;
        int interval;
        int hour;
        int oversLeft;
        const char* title;
        const char* next;
        const char* overs;
    };
    const Row rows[] = {
        {MATCHSTATUS_FINISHED, 1, 14, 40, "", "", ""},
        {MATCHSTATUS_CLOSE_OF_PLAY, 0, 18, 0, "Close of Play", "", ""},
        {MATCHSTATUS_PLAY, 0, 12, 40, "Morning Session", "Lunch at 13:0", "Min Overs To Go: 40"},
        {MATCHSTATUS_PLAY, 0, 13, 40, "", "", ""},
        {MATCHSTATUS_PLAY, 1, 14, 30, "Afternoon Session", "Tea at 15:40", "Min Overs To Go: 30"},
        {MATCHSTATUS_PLAY, 2, 17, 1, "Evening Session", "Scheduled Close 18:5", "Min Overs To Go: 1"},
        {MATCHSTATUS_PLAY, 2, 18, -3, "Evening Session", "Scheduled Close 18:5", "Min Overs To Go: 0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.title + std::to_string(r.hour));
        m.mi_status = r.status;
        m.mi_intervalState = r.interval;
        m.m_clock.mi_hours = r.hour;
        m.mi_oversLeftToday = r.oversLeft;
        DrawCard(0);
        EXPECT_EQ(TextAt(700, 305), r.title);
        EXPECT_EQ(TextAt(700, 325), r.next);
        EXPECT_EQ(TextAt(860, 325), r.overs);
        EXPECT_EQ(TextAt(860, 305), "Day 2 of 4");
        if (*r.next) {
            EXPECT_EQ(TextCall(700, 325)->m_font, Font(&CGame::m_italicFont));
        }
    }
}

// A limited-overs match shows the run rates; the required one only in the
// second innings, not below 0.00, and dim in the first.
TEST_F(InfoAreaTest, RunRateLinesOfALimitedOversMatch)
{
    CMatch& m = Watched();
    m.mi_matchType = MATCHTYPE_ONE_DAY;
    m.mi_length = 50;
    ShapeInnings(0, 240, 6);
    m.m_innings[0].mi_balls = 240;
    m.mi_currentInnings = 0;
    DrawCard(0);
    EXPECT_EQ(TextAt(700, 305), "Run Rate");
    EXPECT_EQ(TextAt(780, 305), "6.00");
    EXPECT_EQ(TextAt(860, 305), "RR Req:");
    EXPECT_EQ(TextCall(860, 305)->mi_colour, DIM_GREY);
    EXPECT_EQ(TextAt(940, 305), "");
    EXPECT_EQ(TextAt(860, 325), "");

    m.m_innings[0].mi_balls = 300;
    ShapeInnings(1, 100, 2);
    m.m_innings[1].mi_balls = 120;
    m.mi_currentInnings = 1;
    DrawCard(1);
    EXPECT_EQ(TextAt(780, 305), "5.00");
    EXPECT_EQ(TextCall(860, 305)->mi_colour, WHITE);
    EXPECT_EQ(TextAt(940, 305), "4.70"); // 141 from 180 balls
    ShapeInnings(1, 260, 2);
    DrawCard(1);
    EXPECT_EQ(TextAt(940, 305), "0.00");
}

// Titles and targets: a limited-overs chase shows the target from the
// first innings; the fourth innings of a multi-day match shows its target
// on record 3, or on record 2 once a follow-on has changed the order. The
// title names the batting side whole where the name fits before the
// innings label, else by its short name (never cut while that fits).
TEST_F(InfoAreaTest, TitlesAndTargets)
{
    // Whole where both sides' whole names fit the card, else short (the
    // screen names the two sides alike).
    const auto NamedWholeOrShort = [this](const std::string& shown, int side) {
        const CMatch& m = Watched();
        bool whole = true;
        for (const int s : {m.mi_homeId, m.mi_awayId})
            whole = whole && MeasureWidgetText(Font(&CGame::m_headlineFont), m.GetSideName(s)) <= 560 - 8 - 230;
        return shown == (whole ? std::string(m.GetSideName(side)) : m.GetSideShortName(side));
    };
    CMatch& m = Watched();
    ShapeInnings(0, 400, 10);
    ShapeInnings(1, 150, 10);
    ShapeInnings(2, 35, 1);
    ShapeInnings(3, 320, 10);
    m.mi_currentInnings = 2;

    m.mb_followOnOrder = 1; // record 3: the follow-on; record 2: the chase
    DrawCard(2);
    EXPECT_EQ(TextAt(560, 140), "Target: 71"); // 150 + 320 - 400 + 1
    EXPECT_EQ(TextAt(560, 170), "2nd Innings");
    EXPECT_TRUE(NamedWholeOrShort(TextAt(230, 155), m.m_innings[2].mi_battingSide)) << TextAt(230, 155);
    EXPECT_EQ(TextCall(230, 155)->m_font, Font(&CGame::m_headlineFont));
    // The title ends before the innings label, whatever the name's length.
    EXPECT_LT(fitted_text::Extent(*TextCall(230, 155)).right, 560);
    DrawCard(3);
    EXPECT_EQ(TextAt(560, 140), "");

    m.mb_followOnOrder = 0;
    DrawCard(2);
    EXPECT_EQ(TextAt(560, 140), "");
    DrawCard(3);
    EXPECT_EQ(TextAt(560, 140), "Target: 286"); // 400 + 35 - 150 + 1
    DrawCard(1);
    EXPECT_EQ(TextAt(560, 170), "1st Innings");
    EXPECT_EQ(TextAt(560, 140), "");

    m.mi_matchType = MATCHTYPE_ODI;
    DrawCard(0);
    EXPECT_EQ(TextAt(560, 170), "");
    DrawCard(1);
    EXPECT_EQ(TextAt(560, 170), "Target: 401");
    EXPECT_EQ(TextAt(560, 140), "");
    EXPECT_TRUE(NamedWholeOrShort(TextAt(230, 155), m.m_innings[1].mi_battingSide)) << TextAt(230, 155);
    EXPECT_LT(fitted_text::Extent(*TextCall(230, 155)).right, 560);
}

// An innings not yet begun shows the frame, the session lines and the
// conditions only, and its bowler rows cannot be clicked.
TEST_F(InfoAreaTest, UnstartedInningsShowsFrameOnly)
{
    EnterMatchScreen();
    MatchScreen_EnableRowSpots();
    Watched().mi_status = MATCHSTATUS_PLAY;
    Watched().mi_intervalState = 1;
    ShapeInnings(2, 0, 0, false);
    DrawCard(2);
    EXPECT_TRUE(HasRect(DRAW_BLEND, 688, 135, 1019, 297));
    EXPECT_TRUE(HasRect(DRAW_DIM, 688, 300, 1019, 448));
    EXPECT_EQ(TextAt(700, 305), "Afternoon Session");
    EXPECT_EQ(TextAt(700, 375), "Ball State:");
    EXPECT_NE(TileAt(805, 360), -1);
    EXPECT_EQ(TextAt(230, 155), "");
    EXPECT_EQ(TextAt(230, 196), "");
    EXPECT_EQ(TextAt(845, 140), "");
    EXPECT_EQ(TextAt(230, 422), "");
    // No bowler rows to click: their spots are disabled.
    for (const CHotSpot* spot : g_bowlingRowSpots)
        EXPECT_TRUE(spot->mb_disabled);
    // A record the match cannot have shows no more.
    DrawCard(4);
    EXPECT_EQ(TextAt(230, 196), "");
    EXPECT_EQ(TextAt(700, 305), "Afternoon Session");
}

// The batting card: colours by state, the dismissal texts, the captain's
// and keeper's marks and the keeper's icon.
TEST_F(InfoAreaTest, BattingCardColoursAndDismissals)
{
    CMatch& m = Watched();
    const int k = m.CurrentInningsSlot();
    CInnings& in = m.m_innings[k];
    ShapeInnings(k, 0, 0);
    CMatchSide& batting = in.mi_battingSide == m.mi_homeId ? m.m_home : m.m_away;
    batting.SetCaptainPosition(k, 0);
    batting.SetKeeperPosition(k, 8);
    const int bowlerSlot = 4;
    const int bowler = in.m_bowling[bowlerSlot].mi_player;
    const int fielder = in.m_bowling[2].mi_player;
    const std::string b = MatchPlayerName(m, bowler);
    const std::string f = MatchPlayerName(m, fielder);
    ASSERT_NE(b, f);

    struct Row {
        int howOut;
        int fielder;
        std::string text;
    };
    const Row rows[] = {
        {DISMISSAL_NOT_OUT, 0, "Not Out"},
        {DISMISSAL_BOWLED, 0, "b " + b},
        {DISMISSAL_LBW, 0, "lbw b " + b},
        {DISMISSAL_STUMPED, fielder, "st " + f + " b " + b},
        {DISMISSAL_CAUGHT, bowler, "c & b " + b},
        {DISMISSAL_CAUGHT, fielder, "c " + f + " b " + b},
        {DISMISSAL_RUN_OUT, fielder, "run out"},
        {DISMISSAL_HIT_WICKET, fielder, ""},
        {DISMISSAL_DID_NOT_BAT, 0, ""},
        {DISMISSAL_DID_NOT_BAT, 0, ""},
        {DISMISSAL_NOT_OUT, 0, "Not Out"},
    };
    for (int j = 0; j < SIDE_PLAYERS; ++j) {
        CBattingLine& line = in.LineAtPosition(j);
        line.mi_howOut = rows[j].howOut;
        line.mi_fielder = rows[j].fielder;
        line.mi_bowlerSlot = bowlerSlot;
        if (rows[j].howOut != DISMISSAL_DID_NOT_BAT) {
            line.mi_dots = j;
            line.mi_fours = 1;
        }
    }
    DrawCard(k);
    for (int j = 0; j < SIDE_PLAYERS; ++j) {
        SCOPED_TRACE(j);
        const int y = 196 + 20 * j;
        const CBattingLine& line = in.LineAtPosition(j);
        const int howOut = rows[j].howOut;
        const uint32_t c1 = howOut == DISMISSAL_NOT_OUT ? NOT_OUT : howOut > 0 ? DISMISSED : WHITE;
        const uint32_t c2 = howOut == DISMISSAL_NOT_OUT ? NOT_OUT : DIM_GREY;
        const std::string marks = j == 0 ? "*" : j == 8 ? "+" : "";
        const CWidgetDrawCall* name = TextCall(230, y);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->ms_text, marks + InitialsAndSurname(line.mi_player));
        EXPECT_EQ(name->mi_colour, c1);
        EXPECT_EQ(TextAt(380, y), rows[j].text);
        if (!rows[j].text.empty()) {
            EXPECT_EQ(TextCall(380, y)->mi_colour, c1);
            EXPECT_EQ(TextCall(380, y)->m_font, Font(&CGame::m_italicFont));
        }
        if (howOut == DISMISSAL_DID_NOT_BAT) {
            EXPECT_EQ(TextAt(630, y), "");
            EXPECT_EQ(TextAt(677, y), "");
        } else {
            EXPECT_EQ(TextAt(630, y), "4");
            EXPECT_EQ(TextCall(630, y)->mi_colour, c1);
            EXPECT_EQ(TextAt(677, y), "(" + std::to_string(j + 1) + ")");
            EXPECT_EQ(TextCall(677, y)->mi_colour, c2);
            EXPECT_EQ(TextCall(677, y)->mi_align, ALIGN_RIGHT);
        }
        EXPECT_EQ(TileAt(210, y),
                  j == 8 ? GetPlayerRoleIcon(line.mi_player) : GetPlayerRoleIconNoKeeper(line.mi_player));
        EXPECT_TRUE(HasRect(DRAW_BLEND, 360, y - 2, 598, y + 17));
    }
    // Captain and keeper in one.
    batting.SetKeeperPosition(k, 0);
    DrawCard(k);
    EXPECT_EQ(TextAt(230, 196), "*+" + InitialsAndSurname(in.LineAtPosition(0).mi_player));
    EXPECT_EQ(TextAt(230, 356), InitialsAndSurname(in.LineAtPosition(8).mi_player));
}

// The total line in its forms, with the overs and the extras.
TEST_F(InfoAreaTest, TotalLine)
{
    CMatch& m = Watched();
    const int k = m.CurrentInningsSlot();
    CInnings& in = m.m_innings[k];
    struct Row {
        int wickets;
        bool declared;
        bool australian;
        int x;
        const char* text;
    };
    const Row rows[] = {
        {10, false, false, 605, "212"},          {10, false, true, 605, "212"},
        {7, true, false, 575, "212 for 7 dec"},  {7, true, true, 575, "7 dec for 212"},
        {4, false, false, 605, "212 for 4"},     {4, false, true, 605, "4 for 212"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        ShapeInnings(k, 200, r.wickets);
        in.mi_extras[2] = 12; // 200 + 12 extras of two kinds
        in.mi_state = r.declared ? INNINGS_DECLARED : INNINGS_IN_PLAY;
        Game().mb_australianScores = r.australian ? 1 : 0;
        DrawCard(k);
        EXPECT_EQ(TextAt(r.x, 422), r.text);
        EXPECT_EQ(TextAt(r.x == 605 ? 575 : 605, 422), "");
    }
    in.mi_balls = 60;
    DrawCard(k);
    EXPECT_EQ(TextAt(230, 422), "Total (after 10 overs, 212 extras)");
    in.mi_balls = 63;
    DrawCard(k);
    EXPECT_EQ(TextAt(230, 422), "Total (after 10.3 overs, 212 extras)");
}

// The bowling box of the innings in play: the two bowlers in use on rows 1
// and 2, the current one yellow; rows 3 to 5 the others who have bowled, in
// slot order, at most three; the rows' slots stored and the spots of empty
// rows disabled.
TEST_F(InfoAreaTest, BowlingBoxOfTheCurrentInnings)
{
    EnterMatchScreen();
    CMatch& m = Watched();
    const int k = m.CurrentInningsSlot();
    CInnings& in = m.m_innings[k];
    in.mb_started = 1;
    for (CBowlingLine& line : in.m_bowling)
        line.mi_balls = 0;
    m.mi_bowler1 = 6;
    m.mi_bowler2 = 9;
    m.mi_currentBowler = 9;
    in.m_bowling[6].mi_balls = 0; // a bowler in use shows before his first ball
    in.m_bowling[9].mi_balls = 14;
    in.m_bowling[9].mi_maidens = 1;
    in.m_bowling[9].mi_runs = 23;
    in.m_bowling[9].mi_wickets = 2;
    for (const int slot : {1, 3, 4, 7})
        in.m_bowling[slot].mi_balls = slot == 3 ? 1 : 12;
    in.m_bowling[4].mi_runs = 17;
    for (CHotSpot* spot : g_bowlingRowSpots)
        spot->mb_disabled = 1;

    DrawCard(k);
    EXPECT_EQ(TextAt(710, 140), m.GetSideShortName(in.mi_fieldingSide));
    EXPECT_EQ(TextAt(845, 140), "O");
    EXPECT_EQ(TextAt(980, 140), "W");
    const int slots[BOWLING_ROW_COUNT] = {6, 9, 1, 3, 4};
    const int ys[BOWLING_ROW_COUNT] = {163, 188, 218, 243, 268};
    for (int row = 0; row < BOWLING_ROW_COUNT; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(g_bowlingRowSlots[row], slots[row]);
        EXPECT_FALSE(g_bowlingRowSpots[row]->mb_disabled);
        const CWidgetDrawCall* name = TextCall(710, ys[row]);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->ms_text, InitialsAndSurname(in.m_bowling[slots[row]].mi_player));
        EXPECT_EQ(name->mi_colour, row == 1 ? YELLOW : WHITE);
        EXPECT_EQ(TileAt(690, ys[row]), GetPlayerRoleIconNoKeeper(in.m_bowling[slots[row]].mi_player));
    }
    EXPECT_EQ(TextAt(845, 163), "0");
    EXPECT_EQ(TextAt(845, 188), "2.2");
    EXPECT_EQ(TextAt(895, 188), "1");
    EXPECT_EQ(TextAt(940, 188), "23");
    EXPECT_EQ(TextAt(985, 188), "2");
    EXPECT_EQ(TextCall(985, 188)->mi_align, ALIGN_RIGHT);
    EXPECT_EQ(TextAt(845, 243), "0.1");
    EXPECT_EQ(TextAt(935, 268), "17");
    EXPECT_EQ(TextCall(935, 268)->mi_align, ALIGN_CENTRE);
    EXPECT_EQ(TextAt(890, 218), "0");
    // The fourth other bowler (slot 7) is not shown.
    for (const CWidgetDrawCall& c : m_log)
        EXPECT_FALSE(c.mi_kind == DRAW_TEXT &&
                     c.ms_text == InitialsAndSurname(in.m_bowling[7].mi_player) && c.mi_x == 710);

    // Fewer others: the rows left empty lose their spots, in the normal state.
    in.m_bowling[3].mi_balls = 0;
    in.m_bowling[4].mi_balls = 0;
    in.m_bowling[7].mi_balls = 0;
    g_bowlingRowSpots[3]->mi_state = WIDGET_HOVER;
    DrawCard(k);
    EXPECT_EQ(g_bowlingRowSlots[2], 1);
    EXPECT_FALSE(g_bowlingRowSpots[2]->mb_disabled);
    EXPECT_TRUE(g_bowlingRowSpots[3]->mb_disabled);
    EXPECT_EQ(g_bowlingRowSpots[3]->mi_state, WIDGET_NORMAL);
    EXPECT_TRUE(g_bowlingRowSpots[4]->mb_disabled);
    EXPECT_EQ(TextAt(710, 243), "");
    EXPECT_EQ(TextAt(710, 268), "");
}

// A finished innings has no bowlers in use: its rows list everyone who
// bowled a ball, in slot order from row 1, whoever bowls in the innings
// now being played.
TEST_F(InfoAreaTest, BowlingBoxOfAPastInnings)
{
    EnterMatchScreen();
    CMatch& m = Watched();
    CInnings& past = m.m_innings[0];
    past.mb_started = 1;
    m.m_innings[1].mb_started = 1;
    m.mi_currentInnings = 1;
    m.mi_bowler1 = 2;
    m.mi_bowler2 = 5;
    m.mi_currentBowler = 5;
    for (CBowlingLine& line : past.m_bowling)
        line.mi_balls = 0;
    for (const int slot : {1, 3, 4, 6, 7, 9})
        past.m_bowling[slot].mi_balls = 6 * slot;

    DrawCard(0);
    const int slots[BOWLING_ROW_COUNT] = {1, 3, 4, 6, 7};
    const int ys[BOWLING_ROW_COUNT] = {163, 188, 218, 243, 268};
    for (int row = 0; row < BOWLING_ROW_COUNT; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(g_bowlingRowSlots[row], slots[row]);
        EXPECT_FALSE(g_bowlingRowSpots[row]->mb_disabled);
        EXPECT_EQ(TextAt(710, ys[row]), InitialsAndSurname(past.m_bowling[slots[row]].mi_player));
        EXPECT_EQ(TextCall(710, ys[row])->mi_colour, WHITE);
        EXPECT_EQ(TextAt(845, ys[row]), std::to_string(slots[row]));
    }

    // Two bowlers only: rows 3 to 5 stay empty and disabled.
    for (const int slot : {4, 6, 7, 9})
        past.m_bowling[slot].mi_balls = 0;
    DrawCard(0);
    EXPECT_EQ(g_bowlingRowSlots[0], 1);
    EXPECT_EQ(g_bowlingRowSlots[1], 3);
    EXPECT_FALSE(g_bowlingRowSpots[1]->mb_disabled);
    for (int row = 2; row < BOWLING_ROW_COUNT; ++row)
        EXPECT_TRUE(g_bowlingRowSpots[row]->mb_disabled) << row;
}

// ------------------------------------------------------------ real match

// The fixture's match played by the computer captains for a while: the
// scorecard, the score line and the overview agree with the engine's
// records.
TEST_F(InfoAreaTest, RealMatchScorecardAgreesWithTheEngine)
{
    CMatch& m = Watched();
    const uint8_t homeHuman = m.mb_homeHuman;
    m.mb_homeHuman = m.mb_awayHuman = 0;
    for (int slices = 0; (m.CurrentInnings().mi_balls < 180 || m.CurrentInnings().CountWickets() < 2) &&
                         m.mi_status != MATCHSTATUS_FINISHED && m.mi_status != MATCHSTATUS_CLOSE_OF_PLAY &&
                         slices < 5000;
         ++slices)
        m.UpdateTimeSlice();
    m.mb_homeHuman = homeHuman;
    const int k = m.CurrentInningsSlot();
    const CInnings& in = m.m_innings[k];
    ASSERT_GE(in.mi_balls, 180);
    ASSERT_GE(in.CountWickets(), 2);
    EnterMatchScreen();

    DrawCard(k);
    int batted = 0;
    for (int j = 0; j < SIDE_PLAYERS; ++j) {
        const CBattingLine& line = in.LineAtPosition(j);
        const int y = 196 + 20 * j;
        if (line.mi_howOut == DISMISSAL_DID_NOT_BAT) {
            EXPECT_EQ(TextAt(630, y), "") << j;
            continue;
        }
        ++batted;
        EXPECT_EQ(TextAt(630, y), std::to_string(line.GetRuns())) << j;
        EXPECT_EQ(TextAt(677, y), "(" + std::to_string(line.GetBalls()) + ")") << j;
    }
    EXPECT_GE(batted, 2);
    const std::string score = InningsScoreText(in.GetTotal(), in.CountWickets(), false, false);
    EXPECT_EQ(TextAt(m.IsMultiDay() ? 316 : 358, 89), k == 0 ? score : TextAt(316, 89));
    int drawnRows = 0;
    for (int row = 0; row < BOWLING_ROW_COUNT; ++row)
        drawnRows += !g_bowlingRowSpots[row]->mb_disabled;
    int bowled = 0;
    for (const CBowlingLine& line : in.m_bowling)
        bowled += line.mi_balls > 0;
    EXPECT_GE(drawnRows, std::min(bowled, BOWLING_ROW_COUNT));
    EXPECT_EQ(g_bowlingRowSlots[0], m.mi_bowler1);
    EXPECT_EQ(g_bowlingRowSlots[1], m.mi_bowler2);

    g_topView = TOPVIEW_OVERVIEW;
    Draw(MatchScreen_DrawInfoArea);
    EXPECT_EQ(TextAt(371 + 28, 138 + 67), MatchPlayerName(m, in.LineAtPosition(m.mi_batsmanA).mi_player));
    EXPECT_EQ(TextAt(371 + 28, 138 + 97), MatchPlayerName(m, in.LineAtPosition(m.mi_batsmanB).mi_player));
    EXPECT_EQ(TextAt(371 + 310, 138 + 10), score);
}

// The innings cards of the two sides name them alike: whole where both
// whole names fit the card's title (and the situation panel's header),
// else both by their short names: never one side short beside the other
// whole ("QLD" in one card, "Tasmania Tempest" in the other).
TEST_F(InfoAreaTest, TheCardsOfBothSidesNameThemAlike)
{
    CMatch& m = Watched();
    ShapeInnings(0, 312, 10);
    ShapeInnings(1, 95, 3);
    m.mi_currentInnings = 1;
    CTeam* home = FindTeam(m.mi_homeId);
    CTeam* away = FindTeam(m.mi_awayId);
    ASSERT_TRUE(home && away);
    struct Case {
        const char* home;
        const char* homeShort;
        const char* away;
        const char* awayShort;
        bool whole;
    };
    const Case cases[] = {
        {"Tasmania Tempest", "TAS", "Victoria Ironbarks", "VIC", true},
        {"Queensland Cyclones", "QLD", "Tasmania Tempest", "TAS", false},
        {"Tasmania Tempest", "TAS", "Queensland Cyclones", "QLD", false},
        {"Western Australia Stingrays", "WA", "New South Wales Sentinels", "NSW", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.home) + " v " + c.away);
        std::snprintf(home->ms_name, sizeof home->ms_name, "%s", c.home);
        std::snprintf(home->ms_shortName, sizeof home->ms_shortName, "%s", c.homeShort);
        std::snprintf(away->ms_name, sizeof away->ms_name, "%s", c.away);
        std::snprintf(away->ms_shortName, sizeof away->ms_shortName, "%s", c.awayShort);
        for (int k = 0; k < 2; ++k) {
            DrawCard(k);
            const bool homeBats = m.m_innings[k].mi_battingSide == m.mi_homeId;
            const std::string expected =
                c.whole ? (homeBats ? c.home : c.away) : (homeBats ? c.homeShort : c.awayShort);
            EXPECT_EQ(TextAt(230, 155), expected) << "innings " << k;
            ASSERT_NE(TextCall(230, 155), nullptr);
            EXPECT_LT(fitted_text::Extent(*TextCall(230, 155)).right, 560);
        }
    }
}

// ------------------------------------------------------------ pictures

class InfoAreaShotTest : public InfoAreaTest {
protected:
    // The real match some way into its first day, computer captains.
    void PlaySomeOvers(int balls)
    {
        CMatch& m = Watched();
        const uint8_t homeHuman = m.mb_homeHuman;
        m.mb_homeHuman = m.mb_awayHuman = 0;
        for (int slices = 0; m.CurrentInnings().mi_balls < balls && m.mi_status != MATCHSTATUS_FINISHED &&
                             m.mi_status != MATCHSTATUS_CLOSE_OF_PLAY && slices < 5000;
             ++slices)
            m.UpdateTimeSlice();
        m.mb_homeHuman = homeHuman;
        m.mi_decision = DECISION_NONE;
    }
    void Shoot(const char* name)
    {
        g_widgetDrawLog = nullptr;
        Game().Render();
        const std::string path = matchday_shots::ShotPath(name);
        ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), path));
        std::printf("screenshot: %s\n", path.c_str());
    }
    // The match screen entered on the scorecard of the innings being
    // played, Pitch Analysis below it, pictured.
    void ShootScorecard(const char* name)
    {
        g_infoView = SCOREVIEW_PITCH_ANALYSIS;
        EnterMatchScreen();
        g_topView = TOPVIEW_SCORECARD;
        g_scoreboardInnings = Watched().CurrentInningsSlot();
        MatchScreen_EnableRowSpots();
        g_infoViewList->SetCaption("Pitch Analysis");
        g_infoScrollBar->mb_visible = 0;
        Shoot(name);
    }
};

TEST_F(InfoAreaShotTest, ScreenshotOverview)
{
    PlaySomeOvers(160);
    g_infoView = SCOREVIEW_PITCH_ANALYSIS;
    EnterMatchScreen();
    g_topView = TOPVIEW_OVERVIEW;
    g_infoViewList->SetCaption("Pitch Analysis");
    g_infoScrollBar->mb_visible = 0;
    Shoot("match_overview");
}

// The card of a match between Queensland and Tasmania: both sides short,
// as the score line above names them.
TEST_F(InfoAreaShotTest, ScreenshotScorecardOfSidesNamedAlike)
{
    CMatch& m = Watched();
    CTeam* home = FindTeam(m.mi_homeId);
    CTeam* away = FindTeam(m.mi_awayId);
    ASSERT_TRUE(home && away);
    std::snprintf(home->ms_name, sizeof home->ms_name, "Queensland Cyclones");
    std::snprintf(home->ms_shortName, sizeof home->ms_shortName, "QLD");
    std::snprintf(away->ms_name, sizeof away->ms_name, "Tasmania Tempest");
    std::snprintf(away->ms_shortName, sizeof away->ms_shortName, "TAS");
    PlaySomeOvers(250);
    ShootScorecard("match_scorecard_sides_alike");
}

// Names the world holds, in the places of the match screen that once cut
// them: a bowler one of two Sutcliffes (his initials tell them apart) with
// 1/61 beside his name, a batsman Amarasinghe, a keeper Panditharatne with
// his mark on the scorecard. Each shows whole (the situation panel's names
// in the title font where the large one has no room), and pictures of the
// overview and the scorecard.
TEST_F(InfoAreaShotTest, NamesOnceCutShowWhole)
{
    PlaySomeOvers(250);
    CMatch& m = Watched();
    CInnings& in = m.CurrentInnings();
    ASSERT_TRUE(IsSideIndex(m.mi_currentBowler));
    ASSERT_TRUE(m.mi_currentBowler == m.mi_bowler1 || m.mi_currentBowler == m.mi_bowler2);
    CBowlingLine& bowling = in.m_bowling[m.mi_currentBowler];
    bowling.mi_wickets = 1;
    bowling.mi_runs = 61;
    const CMatchSide& batting = m.SideById(in.mi_battingSide);
    const int keeper = batting.GetKeeperPosition(m.CurrentInningsSlot());
    ASSERT_TRUE(IsSideIndex(keeper));
    const int keeperPlayer = in.LineAtPosition(keeper).mi_player;
    const int batsman = in.LineAtPosition(m.mi_batsmanA).mi_player;
    ASSERT_NE(keeperPlayer, batsman);
    struct Name {
        int player;
        const char* initials;
        const char* surname;
    };
    // The match's own Sutcliffes out of the way: the two named here are
    // the only ones.
    for (const CMatchSide* side : {&m.m_home, &m.m_away})
        for (const CMatchPlayer& mp : side->m_players)
            if (std::string(PlayerOrBlank(mp.mi_player).ms_surname) == "Sutcliffe")
                std::snprintf(g_Players[static_cast<size_t>(mp.mi_player)].ms_surname, sizeof(CPlayer::ms_surname),
                              "Suttle");
    const Name names[] = {{bowling.mi_player, "WD", "Sutcliffe"},
                          {batting.m_players[(keeper + 1) % SIDE_PLAYERS].mi_player, "TR", "Sutcliffe"},
                          {keeperPlayer, "N", "Panditharatne"},
                          {batsman, "KD", "Amarasinghe"}};
    for (const Name& n : names) {
        CPlayer& p = g_Players[static_cast<size_t>(n.player)];
        std::snprintf(p.ms_initials, sizeof p.ms_initials, "%s", n.initials);
        std::snprintf(p.ms_surname, sizeof p.ms_surname, "%s", n.surname);
    }
    g_infoView = SCOREVIEW_PITCH_ANALYSIS;
    EnterMatchScreen();
    g_topView = TOPVIEW_OVERVIEW;
    Draw(MatchScreen_DrawInfoArea);
    bool bowler = false, amarasinghe = false;
    for (const CWidgetDrawCall& c : m_log) {
        if (c.mi_kind != DRAW_TEXT)
            continue;
        EXPECT_EQ(c.ms_text.find("..."), std::string::npos) << c.ms_text;
        bowler = bowler || (c.ms_text == "WD Sutcliffe" && c.mi_x == 371 + 28);
        amarasinghe = amarasinghe || (c.ms_text == "Amarasinghe" && c.mi_x == 371 + 28);
    }
    EXPECT_TRUE(bowler);
    EXPECT_TRUE(amarasinghe);
    EXPECT_EQ(TextAt(371 + 250, 138 + 144), "1/61");
    g_infoViewList->SetCaption("Pitch Analysis");
    g_infoScrollBar->mb_visible = 0;
    Shoot("match_overview_names_whole");

    g_widgetDrawLog = &m_log;
    g_topView = TOPVIEW_SCORECARD;
    g_scoreboardInnings = m.CurrentInningsSlot();
    MatchScreen_EnableRowSpots();
    Draw(MatchScreen_DrawInfoArea);
    const std::string marked = std::string(keeper == batting.GetCaptainPosition(m.CurrentInningsSlot()) ? "*+" : "+") +
                               "N Panditharatne";
    bool keeperRow = false;
    for (const CWidgetDrawCall& c : m_log) {
        if (c.mi_kind != DRAW_TEXT)
            continue;
        EXPECT_EQ(c.ms_text.find("..."), std::string::npos) << c.ms_text;
        keeperRow = keeperRow || (c.ms_text == marked && c.mi_x == 230);
    }
    EXPECT_TRUE(keeperRow) << marked;
    Shoot("match_scorecard_names_whole");
}

TEST_F(InfoAreaShotTest, ScreenshotScorecard)
{
    PlaySomeOvers(250);
    ShootScorecard("match_scorecard");
}

} // namespace infoareatest
