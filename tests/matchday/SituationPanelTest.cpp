// The situation panel of the match overview, the four condition icons and
// the Pitch Analysis view, as drawn (calls, texts, tiles, fonts and colours
// recorded), and a picture of the Pitch Analysis view during a rain break.
#include "tests/common/FittedText.h"
#include "tests/matchday/InfoAreaDrawLog.h"
#include "tests/matchday/MatchDayShots.h"

#include "engine/Conditions.h"
#include "screens/matchday/SituationPanel.h"
#include "world/Date.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <cstdio>
#include <string>

namespace situationpaneltest {

namespace {

// The panel's origin on the overview.
constexpr int X = 371;
constexpr int Y = 138;

std::string Fmt2(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%2.2f", v);
    return text;
}

} // namespace

class SituationPanelTest : public InfoDrawTest {};

// ------------------------------------------------------------ the icons

// The ball wears a step at 10, 20, 35, 50 and 65 overs; the white ball of
// the limited-overs types stops at "oldish" and carries a yellow number.
TEST_F(SituationPanelTest, BallAgeIconByAgeAndBall)
{
    struct Row {
        int age;
        int redTile;
        int whiteTile;
    };
    const Row rows[] = {{9, 0, 175}, {10, 1, 176}, {20, 2, 177}, {35, 3, 178}, {50, 4, 178}, {65, 5, 178}};
    CMatch& m = Watched();
    for (const int type : {MATCHTYPE_MULTI_DAY, MATCHTYPE_ODI}) {
        const bool red = type == MATCHTYPE_MULTI_DAY;
        m.mi_matchType = type;
        for (const Row& r : rows) {
            SCOPED_TRACE(std::to_string(type) + " " + std::to_string(r.age));
            m.mi_ballAge = r.age;
            Draw([] { DrawBallAgeIcon(100, 200); });
            EXPECT_EQ(TileAt(100, 200), red ? r.redTile : r.whiteTile);
            const CWidgetDrawCall* number = TextCall(114, 205);
            ASSERT_NE(number, nullptr);
            EXPECT_EQ(number->ms_text, std::to_string(r.age));
            EXPECT_EQ(number->mi_align, ALIGN_CENTRE);
            EXPECT_EQ(number->mi_colour, red ? WHITE : YELLOW);
            EXPECT_EQ(number->m_font, Font(&CGame::m_titleFont));
        }
    }
    // Tests and the fifth type use the red ball too; the twenty-over game
    // the white one.
    EXPECT_EQ(BallAgeTile(MATCHTYPE_TEST, 70), 5);
    EXPECT_EQ(BallAgeTile(MATCHTYPE_5, 70), 5);
    EXPECT_EQ(BallAgeTile(MATCHTYPE_20_OVERS, 70), 178);
    EXPECT_EQ(BallAgeTile(MATCHTYPE_ONE_DAY, 0), 175);
}

// While play is stopped the weather icon and the Pitch Analysis line show
// the rain: light below 15, heavy above 60, steady from 15 to 60.
TEST_F(SituationPanelTest, RainBandsInIconAndText)
{
    struct Row {
        float rain;
        int tile;
        const char* text;
    };
    const Row rows[] = {{14.9f, TILE_RAIN_LIGHT, "Light Rain"},
                        {15.0f, TILE_RAIN_MEDIUM, "Raining Steadily"},
                        {60.0f, TILE_RAIN_MEDIUM, "Raining Steadily"},
                        {60.1f, TILE_RAIN_HEAVY, "Raining Hard"}};
    CMatch& m = Watched();
    for (const int state : {SESSION_RAIN, SESSION_BAD_LIGHT_RESUMING}) {
        m.mi_sessionState = state;
        for (const Row& r : rows) {
            SCOPED_TRACE(r.rain);
            m.m_pitch.mf_rain = r.rain;
            Draw(MatchScreen_DrawConditions);
            EXPECT_EQ(TileAt(330, 620), r.tile);
            EXPECT_EQ(TextAt(400, 625), r.text);
            Draw([] { MatchScreen_DrawSituation(X, Y); });
            EXPECT_EQ(TileAt(X + 280, Y + 210), r.tile);
        }
    }
}

// In play the ground's climate chooses the weather icon and its words.
TEST_F(SituationPanelTest, WeatherInPlayFromTheGround)
{
    CMatch& m = Watched();
    const CGround* ground = FindGround(m.mi_groundId);
    ASSERT_NE(ground, nullptr);
    m.mi_sessionState = SESSION_PLAY;
    m.m_pitch.mf_rain = 80.0f; // the rain left over does not show while play is on
    for (const float weather : {0.0f, 35.0f, 70.0f, 100.0f}) {
        SCOPED_TRACE(weather);
        m.m_pitch.mf_weather = weather;
        Draw(MatchScreen_DrawConditions);
        EXPECT_EQ(TileAt(330, 620), ground->GetWeatherIcon(weather, false));
        EXPECT_EQ(TextAt(400, 625), GetWeatherText(ground->GetWeatherCategory(weather)));
    }
    // A ground the world does not know shows no weather at all.
    m.mi_groundId = -77;
    Draw(MatchScreen_DrawConditions);
    EXPECT_EQ(TileAt(330, 620), -1);
    EXPECT_EQ(TextAt(400, 625), "");
    EXPECT_NE(TextAt(400, 505), "");
}

// Bounce and turn in bands of two: pitchsurface_1 to _5 (tiles 123 to
// 127) and turn5 down to turn1 (tiles 128 to 132), from below 2 to 8 and up.
TEST_F(SituationPanelTest, BounceAndTurnBands)
{
    struct Row {
        float value;
        int band;
    };
    const Row rows[] = {{0.0f, 0}, {1.9f, 0}, {2.0f, 1}, {3.9f, 1}, {4.0f, 2},
                        {6.0f, 3}, {7.9f, 3}, {8.0f, 4}, {10.0f, 4}};
    CMatch& m = Watched();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.value);
        m.m_pitch.mf_bounce = r.value;
        m.m_pitch.mf_turn = r.value;
        m.mf_ballCondition = 10.0f * r.value;
        Draw(MatchScreen_DrawConditions);
        EXPECT_EQ(TileAt(330, 500), 123 + r.band);
        EXPECT_EQ(TileAt(330, 540), 128 + r.band);
        EXPECT_EQ(TextAt(400, 505), GetPitchBounceText(r.value));
        EXPECT_EQ(TextAt(400, 545), GetPitchTurnText(r.value));
        EXPECT_EQ(TextAt(400, 585), GetBallConditionText(10.0f * r.value));
        Draw([] { MatchScreen_DrawSituation(X, Y); });
        EXPECT_EQ(TileAt(X + 110, Y + 250), 123 + r.band);
        EXPECT_EQ(TileAt(X + 280, Y + 250), 128 + r.band);
    }
}

// ------------------------------------------------------------ the panel

// The two batsmen with the striker's bat, runs and balls.
TEST_F(SituationPanelTest, BatsmenRows)
{
    CMatch& m = Watched();
    CInnings& in = m.CurrentInnings();
    m.mi_batsmanA = 2;
    m.mi_batsmanB = 5;
    m.mi_striker = 5;
    CBattingLine& a = in.LineAtPosition(2);
    a.mi_ones = 3;
    a.mi_fours = 2;
    a.mi_dots = 4; // 11 off 9
    CBattingLine& b = in.LineAtPosition(5);
    b.mi_sixes = 1;
    b.mi_dots = 1; // 6 off 2
    Draw([] { MatchScreen_DrawSituation(X, Y); });

    const CWidgetDrawCall* name = TextCall(X + 28, Y + 67);
    ASSERT_NE(name, nullptr);
    // The surname on one line, ending inside its cell (to X + 198).
    EXPECT_EQ(name->mi_kind, DRAW_TEXT);
    EXPECT_TRUE(fitted_text::FittedFrom(name->ms_text, PlayerSurname(a.mi_player))) << name->ms_text;
    EXPECT_LT(fitted_text::Extent(*name).right, X + 198);
    EXPECT_EQ(name->m_font, Font(&CGame::m_largeFont));
    EXPECT_EQ(TextAt(X + 250, Y + 67), "11");
    EXPECT_EQ(TextCall(X + 250, Y + 67)->mi_align, ALIGN_RIGHT);
    EXPECT_EQ(TextAt(X + 295, Y + 72), "9 balls");
    EXPECT_EQ(TextCall(X + 295, Y + 72)->mi_colour, GREY);
    EXPECT_TRUE(fitted_text::FittedFrom(TextAt(X + 28, Y + 97), PlayerSurname(b.mi_player)));
    EXPECT_EQ(TextAt(X + 250, Y + 97), "6");
    EXPECT_EQ(TextAt(X + 295, Y + 102), "2 balls");
    // The bat marks the striker only.
    EXPECT_EQ(TileAt(X + 5, Y + 102), TILE_ICON_BAT);
    EXPECT_EQ(TileAt(X + 5, Y + 72), -1);
    EXPECT_TRUE(HasRect(DRAW_DIM, X + 25, Y + 97, X + 198, Y + 125));
    EXPECT_EQ(TextAt(X + 20, Y + 50), "BATTING");
    EXPECT_EQ(TextAt(X + 20, Y + 127), "BOWLING");
}

// The bowler of the over: figures in the large font up to 99 runs, the
// smaller one lower down from 100; no row when he is neither bowler in use.
TEST_F(SituationPanelTest, BowlerRow)
{
    CMatch& m = Watched();
    CInnings& in = m.CurrentInnings();
    m.mi_bowler1 = 3;
    m.mi_bowler2 = 5;
    m.mi_currentBowler = 5;
    CBowlingLine& line = in.m_bowling[5];
    line.mi_balls = 27;
    line.mi_wickets = 2;
    line.mi_runs = 99;
    Draw([] { MatchScreen_DrawSituation(X, Y); });
    EXPECT_EQ(TileAt(X + 5, Y + 149), TILE_ICON_BALL);
    EXPECT_TRUE(fitted_text::FittedFrom(TextAt(X + 28, Y + 144), PlayerSurname(line.mi_player)));
    ASSERT_NE(TextCall(X + 250, Y + 144), nullptr);
    EXPECT_EQ(TextAt(X + 250, Y + 144), "2/99");
    EXPECT_EQ(TextCall(X + 250, Y + 144)->m_font, Font(&CGame::m_largeFont));
    EXPECT_EQ(TextAt(X + 250, Y + 149), "");
    EXPECT_EQ(TextAt(X + 295, Y + 149), "4.3 overs");

    line.mi_runs = 100;
    Draw([] { MatchScreen_DrawSituation(X, Y); });
    EXPECT_EQ(TextAt(X + 250, Y + 144), "");
    ASSERT_NE(TextCall(X + 250, Y + 149), nullptr);
    EXPECT_EQ(TextAt(X + 250, Y + 149), "2/100");
    EXPECT_EQ(TextCall(X + 250, Y + 149)->m_font, Font(&CGame::m_titleFont));

    // Bowler 1 of the pair bowls this over.
    m.mi_currentBowler = 3;
    in.m_bowling[3].mi_runs = 12;
    in.m_bowling[3].mi_balls = 6;
    Draw([] { MatchScreen_DrawSituation(X, Y); });
    EXPECT_EQ(TextAt(X + 250, Y + 144), "0/12");
    EXPECT_EQ(TextAt(X + 295, Y + 149), "1.0 overs");

    m.mi_currentBowler = 7;
    Draw([] { MatchScreen_DrawSituation(X, Y); });
    EXPECT_EQ(TileAt(X + 5, Y + 149), TILE_ICON_BALL);
    EXPECT_EQ(TextAt(X + 28, Y + 144), "");
    EXPECT_EQ(TextAt(X + 250, Y + 144), "");
    EXPECT_EQ(TextAt(X + 250, Y + 149), "");
    EXPECT_EQ(TextAt(X + 295, Y + 149), "");
}

// The header: a club's own name cut short of the total and its badge; a
// national side neither; the total in both score formats.
TEST_F(SituationPanelTest, HeaderNameBadgeAndTotal)
{
    CMatch& m = Watched();
    const int record = m.CurrentInningsSlot();
    CInnings& in = m.m_innings[record];
    ShapeInnings(record, 231, 4);
    const int club = in.mi_battingSide;
    ASSERT_GE(club, FIRST_TEAM_ID);
    ASSERT_GE(GetTeamBadgeSprite(club), 0);

    struct Row {
        int wickets;
        bool australian;
        const char* total;
    };
    const Row rows[] = {{4, false, "231/4"}, {4, true, "4/231"}, {9, true, "9/231"}, {10, false, "231"},
                        {10, true, "231"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.total);
        ShapeInnings(record, 231, r.wickets);
        Game().mb_australianScores = r.australian ? 1 : 0;
        Draw([] { MatchScreen_DrawSituation(X, Y); });
        EXPECT_EQ(TextAt(X + 310, Y + 10), r.total);
    }

    const CWidgetDrawCall* name = TextCall(X + 58, Y + 10);
    ASSERT_NE(name, nullptr);
    // The club's name, its short name or the name cut when it would reach
    // the total.
    EXPECT_TRUE(fitted_text::NamedFrom(name->ms_text, m.GetSideName(club), m.GetSideShortName(club))) << name->ms_text;
    ASSERT_NE(TextCall(X + 310, Y + 10), nullptr);
    EXPECT_LT(fitted_text::Extent(*name).right, fitted_text::Extent(*TextCall(X + 310, Y + 10)).left);
    EXPECT_EQ(name->m_font, Font(&CGame::m_largeFont));
    EXPECT_EQ(TileAt(X + 18, Y + 10), GetTeamBadgeSprite(club));

    in.mi_battingSide = 7; // a national side
    Draw([] { MatchScreen_DrawSituation(X, Y); });
    EXPECT_EQ(TextCall(X + 58, Y + 10), nullptr);
    EXPECT_EQ(TileAt(X + 18, Y + 10), -1);
    EXPECT_EQ(TextAt(X + 310, Y + 10), "231");
}

// The game's own club names in the header: each whole where it fits before
// the room the widest total keeps at the header's end, the total following
// it; a longer one shows the club's short name, the total at its place.
// The screen names both sides alike: where the other side's whole name has
// no room in the screen's places (the header, the innings card's title),
// both go by their short names.
TEST_F(SituationPanelTest, HeaderClubNamesAreWholeWhereTheyFit)
{
    CMatch& m = Watched();
    const int record = m.CurrentInningsSlot();
    ShapeInnings(record, 231, 4);
    const int side = m.m_innings[record].mi_battingSide;
    CTeam* club = FindTeam(side);
    CTeam* other = FindTeam(m.m_innings[record].mi_fieldingSide);
    ASSERT_NE(club, nullptr);
    ASSERT_NE(other, nullptr);
    struct Case {
        const char* name;
        const char* shortName;
        const char* otherName;
        bool whole;
    };
    const Case cases[] = {
        {"Tasmania Tempest", "tas", "Victoria Ironbarks", true},
        {"Victoria Ironbarks", "vic", "Tasmania Tempest", true},
        {"Queensland Cyclones", "qld", "Tasmania Tempest", false},
        {"South Australia Kestrels", "sa", "Tasmania Tempest", false},
        {"Western Australia Stingrays", "wa", "Tasmania Tempest", false},
        {"Tasmania Tempest", "tas", "Queensland Cyclones", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " v " + c.otherName);
        std::snprintf(club->ms_name, sizeof club->ms_name, "%s", c.name);
        std::snprintf(club->ms_shortName, sizeof club->ms_shortName, "%s", c.shortName);
        std::snprintf(other->ms_name, sizeof other->ms_name, "%s", c.otherName);
        Draw([] { MatchScreen_DrawSituation(X, Y); });
        const CWidgetDrawCall* name = TextCall(X + 58, Y + 10);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->ms_text, c.whole ? c.name : c.shortName);
        const CWidgetDrawCall* total = nullptr;
        for (const CWidgetDrawCall& call : m_log)
            if (call.mi_kind == DRAW_TEXT && call.mi_y == Y + 10 && call.ms_text == "231/4")
                total = &call;
        ASSERT_NE(total, nullptr);
        EXPECT_GE(total->mi_x, X + 310);
        EXPECT_LT(fitted_text::Extent(*name).right, fitted_text::Extent(*total).left);
        EXPECT_LE(fitted_text::Extent(*total).right, X + 409);
    }
    std::snprintf(other->ms_name, sizeof other->ms_name, "%s", cases[0].otherName);
    std::snprintf(club->ms_name, sizeof club->ms_name, "%s", cases[0].name);
    std::snprintf(club->ms_shortName, sizeof club->ms_shortName, "%s", cases[0].shortName);
    EnterMatchScreen();
    g_topView = TOPVIEW_OVERVIEW;
    g_widgetDrawLog = nullptr;
    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("match_overview_club_name")));
}

// The status line: day and time in a multi-day match; the over and, in the
// second innings only, the required rate (never below 0.00) otherwise.
TEST_F(SituationPanelTest, StatusLineByMatchKind)
{
    CMatch& m = Watched();
    m.mi_dayIndex = 2;
    m.m_clock.mi_hours = 14;
    m.m_clock.mi_minutes = 5;
    ShapeInnings(0, 200, 1);
    m.m_innings[0].mi_balls = 90;
    m.mi_currentInnings = 0;
    Draw([] { MatchScreen_DrawSituation(X, Y); });
    EXPECT_EQ(TextAt(X + 28, Y + 180), "Day");
    EXPECT_EQ(TextAt(X + 58, Y + 180), "3 of " + std::to_string(m.mi_length));
    EXPECT_EQ(TextAt(X + 118, Y + 180), "Time");
    EXPECT_EQ(TextAt(X + 158, Y + 180), FormatClockTime(m.m_clock));
    EXPECT_EQ(TextAt(X + 243, Y + 180), "Run Rate");
    EXPECT_EQ(TextAt(X + 313, Y + 180), "13.33");
    EXPECT_EQ(TextAt(X + 18, Y + 180), "");

    m.mi_matchType = MATCHTYPE_ODI;
    m.mi_length = 50;
    m.m_innings[0].mi_balls = 61;
    Draw([] { MatchScreen_DrawSituation(X, Y); });
    EXPECT_EQ(TextAt(X + 18, Y + 180), "Over 11/50");
    EXPECT_EQ(TextAt(X + 28, Y + 180), "");
    EXPECT_EQ(TextAt(X + 118, Y + 180), "");
    EXPECT_EQ(TextAt(X + 188, Y + 180), "");

    // The chase: 51 wanted from 60 balls, then the target passed.
    m.m_innings[0].mi_balls = 300;
    ShapeInnings(1, 150, 3);
    m.m_innings[1].mi_balls = 240;
    m.mi_currentInnings = 1;
    Draw([] { MatchScreen_DrawSituation(X, Y); });
    EXPECT_EQ(TextAt(X + 18, Y + 180), "Over 41/50");
    EXPECT_EQ(TextAt(X + 118, Y + 180), "R.R. Req");
    EXPECT_EQ(TextAt(X + 188, Y + 180), Fmt2(m.GetRequiredRunRate()));
    EXPECT_EQ(TextAt(X + 188, Y + 180), "5.10");
    ShapeInnings(1, 125, 3);
    m.m_innings[0].mi_extras[0] = 100;
    ASSERT_LT(m.GetRequiredRunRate(), 0.0f);
    Draw([] { MatchScreen_DrawSituation(X, Y); });
    EXPECT_EQ(TextAt(X + 188, Y + 180), "0.00");
    // Once the match is over nothing is required: neither label nor rate.
    m.mi_status = MATCHSTATUS_FINISHED;
    Draw([] { MatchScreen_DrawSituation(X, Y); });
    EXPECT_EQ(TextAt(X + 118, Y + 180), "");
    EXPECT_EQ(TextAt(X + 188, Y + 180), "");
    EXPECT_EQ(TextAt(X + 18, Y + 180), "Over 41/50");

    // An innings ended on its last over's last ball stays on that over, in
    // a twenty-over match as in a fifty-over one.
    for (const int overs : {20, 50}) {
        m.mi_length = overs;
        m.m_innings[1].mi_balls = overs * 6;
        Draw([] { MatchScreen_DrawSituation(X, Y); });
        EXPECT_EQ(TextAt(X + 18, Y + 180), "Over " + std::to_string(overs) + "/" + std::to_string(overs));
        m.m_innings[1].mi_balls = overs * 6 - 1;
        Draw([] { MatchScreen_DrawSituation(X, Y); });
        EXPECT_EQ(TextAt(X + 18, Y + 180), "Over " + std::to_string(overs) + "/" + std::to_string(overs));
    }
}

// The overview draws the panel at (371, 138) under the dark blend, and
// nothing while a window covers the area.
TEST_F(SituationPanelTest, OverviewGivesWayToWindows)
{
    EnterMatchScreen();
    Draw(MatchScreen_DrawOverview);
    EXPECT_EQ(TextAt(X + 20, Y + 50), "BATTING");
    ASSERT_FALSE(m_log.empty());
    EXPECT_TRUE(HasRect(DRAW_BLEND, 203, 123, 1019, 448));
    EXPECT_EQ(m_log.back().mi_kind, DRAW_BLEND);
    for (CWindow* w : {g_highlightsWindow, g_playerPanel, g_planEditorWindow, g_fieldEditorWindow}) {
        ASSERT_NE(w, nullptr);
        w->mb_visible = 1;
        Draw(MatchScreen_DrawOverview);
        EXPECT_TRUE(m_log.empty());
        w->mb_visible = 0;
    }
}

// The over counts of a bowling line and an innings: completed overs.
TEST_F(SituationPanelTest, OverCounts)
{
    CBowlingLine line;
    CInnings in;
    for (const int balls : {0, 5, 6, 59, 60}) {
        line.mi_balls = balls;
        in.mi_balls = balls;
        EXPECT_EQ(line.GetOvers(), balls / 6);
        EXPECT_EQ(in.GetOvers(), balls / 6);
    }
}

// ------------------------------------------------------------ picture

// The Pitch Analysis view on the overview while rain has stopped play, with
// a few overs of the real match behind it.
TEST_F(SituationPanelTest, ScreenshotPitchAnalysis)
{
    CMatch& m = Watched();
    const uint8_t homeHuman = m.mb_homeHuman;
    m.mb_homeHuman = m.mb_awayHuman = 0;
    for (int slices = 0; m.CurrentInnings().mi_balls < 100 && slices < 5000; ++slices)
        m.UpdateTimeSlice();
    m.mb_homeHuman = homeHuman;
    m.mi_decision = DECISION_NONE;
    m.mi_sessionState = SESSION_RAIN;
    m.m_pitch.mf_rain = 40.0f;
    m.mi_ballAge = 17;
    m.m_inspectionTime = m.m_clock;
    m.m_inspectionTime.AddMinutes(20);
    g_infoView = SCOREVIEW_PITCH_ANALYSIS;
    EnterMatchScreen();
    g_topView = TOPVIEW_OVERVIEW;
    // As the info list leaves them when Pitch Analysis is chosen.
    g_infoViewList->SetCaption("Pitch Analysis");
    g_infoScrollBar->mb_visible = 0;
    g_widgetDrawLog = nullptr;
    Game().Render();
    const std::string path = matchday_shots::ShotPath("pitch_analysis");
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), path));
    std::printf("screenshot: %s\n", path.c_str());
    // The description lines are white text right of the icons.
    bool white = false;
    for (int x = 400; x < 700 && !white; ++x)
        for (int y = 505; y < 520 && !white; ++y)
            white = (System().Canvas().At(x, y) & 0x00FFFFFFu) == 0x00FFFFFFu;
    EXPECT_TRUE(white);
}

} // namespace situationpaneltest
