// The player detail panel's pages as drawn on the fixture's match: the
// batsman's header, his innings (figures, spider lines and their colours,
// sector totals, the pitch map's colour order and truncated corners) and
// his statistics and skills ("-" and "%d*", skill bars at both ends); the
// bowler's header, his Tactics page (figures, the plan scroll bars, which
// plan list a bowling type reads, plans that cannot be shown) and his
// statistics ("-" for each no-value mark, the yellow average); and the
// four pictures.
#include "tests/common/DrawLogQueries.h"
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"

#include "screens/matchday/MatchControls.h"
#include "screens/matchday/MatchText.h"
#include "screens/matchday/PlayerPanel.h"
#include "screens/matchday/ViewNavigation.h"
#include "world/FieldSettings.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace playerpaneldrawtest {

namespace {

constexpr uint32_t LIGHT_GREY = 0xFFCDCDCDu;
constexpr uint32_t SKILL_BAR = 0xFF7D0000u;

// The panel window as the screen makes it.
constexpr int L = 180, T = 43, W = 816, H = 683;

constexpr int BAT_ICON = 35;
constexpr int BALL_ICON = 34;

// The formats of the figures tables' rows, top to bottom.
constexpr const char* FORMATS[4] = {"First Class", "List A", "Test Match", "ODI"};

std::string Name(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

// A plan of `balls` balls, each with its own effort so plans tell apart.
CBowlingPlan PlanOf(int balls, const char* name)
{
    CBowlingPlan plan;
    std::snprintf(plan.ms_name, sizeof plan.ms_name, "%s", name);
    for (int k = 0; k < balls; ++k) {
        CBowlingPlanBall ball;
        ball.mi_fieldSetting = 0;
        ball.mi_length = 8001;
        ball.mi_movement = 9001;
        ball.mi_effort = k % 11;
        plan.mv_balls.push_back(ball);
    }
    plan.mb_pace = 1;
    return plan;
}

} // namespace

class PlayerPanelDrawTest : public MatchDayScreenTest {
protected:
    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        EnterMatchScreen();
        ASSERT_NE(g_playerPanel, nullptr);
        ASSERT_EQ(g_playerPanel->mi_x, L);
        ASSERT_EQ(g_playerPanel->mi_y, T);
        ASSERT_EQ(g_playerPanel->mi_width, W);
        ASSERT_EQ(g_playerPanel->mi_height, H);
        if (g_highlightsWindow)
            g_highlightsWindow->mb_visible = 0;
        CMatch& m = Watched();
        m.mi_batsmanA = 0;
        m.mi_batsmanB = 1;
        m.mi_striker = 0;
        m.mi_bowler1 = 9;
        m.mi_bowler2 = 10;
        g_shotPoints.clear();
        g_widgetDrawLog = &m_log;
    }
    void TearDown() override
    {
        g_widgetDrawLog = nullptr;
        g_shotPoints.clear();
        MatchDayScreenTest::TearDown();
    }

    CInnings& In() { return Watched().CurrentInnings(); }
    CMatchSide& FieldingSide()
    {
        return In().mi_battingSide == Watched().mi_homeId ? Watched().m_away : Watched().m_home;
    }

    // The batsman's panel on a batting line of the current innings.
    void ShowBatsman(int line, int tab)
    {
        g_playerPanelKind = PANEL_OTHER_BATSMAN;
        g_playerPanelInnings = Watched().CurrentInningsSlot();
        g_playerPanelLine = line;
        g_playerPanelTab = tab;
        g_playerPanelSubview = 1;
    }
    // The bowler's panel on a bowling line (a slot of the fielding side).
    void ShowBowler(int kind, int innings, int line, int tab)
    {
        g_playerPanelKind = kind;
        g_playerPanelInnings = innings;
        g_playerPanelLine = line;
        g_playerPanelTab = tab;
    }

    void Draw()
    {
        m_log.clear();
        PlayerPanel_Draw();
    }

    // The watched match played on by the computer captains, ball by ball
    // with its replays, until its current innings has `balls` balls.
    void PlayComputerBalls(int balls)
    {
        PlayComputerUntil([&] { return Watched().CurrentInnings().mi_balls >= balls; });
    }

    std::vector<CWidgetDrawCall> Calls(int kind) const { return drawlog::Calls(m_log, kind); }
    const CWidgetDrawCall* TextAt(int x, int y) const { return drawlog::TextAt(m_log, x, y); }
    std::string TextStringAt(int x, int y) const { return drawlog::TextStringAt(m_log, x, y); }
    void ExpectText(int x, int y, const std::string& text, int align, uint32_t colour, CFont* font) const
    {
        SCOPED_TRACE(text);
        const CWidgetDrawCall* c = TextAt(x, y);
        ASSERT_NE(c, nullptr) << "no text at " << x << ", " << y;
        EXPECT_EQ(c->ms_text, text);
        EXPECT_EQ(c->mi_align, align);
        EXPECT_EQ(c->mi_colour, colour);
        EXPECT_EQ(c->m_font, font);
    }
    bool HasText(const std::string& text) const
    {
        return std::any_of(m_log.begin(), m_log.end(),
                           [&](const CWidgetDrawCall& c) { return c.mi_kind == DRAW_TEXT && c.ms_text == text; });
    }
    // Fills starting at a corner, in drawing order.
    std::vector<CWidgetDrawCall> FillsAt(int x, int y) const { return drawlog::FillsAt(m_log, x, y); }
    int SpritesWithCode(int code, int x, int y) const
    {
        return static_cast<int>(std::count_if(m_log.begin(), m_log.end(), [&](const CWidgetDrawCall& c) {
            return c.mi_kind == DRAW_SPRITE && c.mi_code == code && c.mi_x == x && c.mi_y == y;
        }));
    }

    // The skills page's two tables of figures: the career table's title at
    // T+100 and the season table's at T+260, the column heads 30 below each
    // title and the formats down the left of the four rows from 50 below.
    struct CHead {
        const char* head;
        int x;
    };
    void ExpectFiguresTables(const char* career, const char* season, const CHead (&heads)[10]) const
    {
        ExpectText(L + 100, T + 100, career, ALIGN_LEFT, WHITE, HeavyFont());
        ExpectText(L + 100, T + 260, season, ALIGN_LEFT, WHITE, HeavyFont());
        for (const CHead& h : heads) {
            ExpectText(L + h.x, T + 130, h.head, ALIGN_CENTRE, YELLOW, HeavyFont());
            ExpectText(L + h.x, T + 290, h.head, ALIGN_CENTRE, YELLOW, HeavyFont());
        }
        for (int row = 0; row < 4; ++row) {
            ExpectText(L + 100, T + 150 + 20 * row, FORMATS[row], ALIGN_LEFT, YELLOW, TitleFont());
            ExpectText(L + 100, T + 310 + 20 * row, FORMATS[row], ALIGN_LEFT, YELLOW, TitleFont());
        }
    }

    // The skills page's skill rows from T+460, 20 apart: the name, the
    // value, the grey track and the bar of four pixels a point on it.
    struct CSkill {
        const char* label;
        int value;
    };
    void ExpectSkillRows(const std::vector<CSkill>& skills) const
    {
        for (size_t k = 0; k < skills.size(); ++k) {
            SCOPED_TRACE(skills[k].label);
            const int row = T + 460 + 20 * static_cast<int>(k);
            ExpectText(L + 100, row, skills[k].label, ALIGN_LEFT, YELLOW, HeavyFont());
            ExpectText(L + 300, row, std::to_string(skills[k].value), ALIGN_LEFT, WHITE, TitleFont());
            const std::vector<CWidgetDrawCall> track = FillsAt(L + 380, row + 5);
            ASSERT_EQ(track.size(), 1u);
            EXPECT_EQ(track[0].mi_x2, L + 780);
            EXPECT_EQ(track[0].mi_y2, row + 13);
            EXPECT_EQ(track[0].mi_colour, LIGHT_GREY);
            const std::vector<CWidgetDrawCall> bar = FillsAt(L + 380, row + 7);
            ASSERT_EQ(bar.size(), 1u);
            EXPECT_EQ(bar[0].mi_x2, L + 380 + 4 * skills[k].value);
            EXPECT_EQ(bar[0].mi_y2, row + 11);
            EXPECT_EQ(bar[0].mi_colour, SKILL_BAR);
        }
    }

    std::vector<CWidgetDrawCall> m_log;
};

// ------------------------------------------------------------ batsman

// A batsman who has faced nothing: 0 and (0) in the header, the four dark
// boxes, six sector totals of 0, no spider line, no pitch-map point (only
// the six squares of its key), the two pictures in their places.
TEST_F(PlayerPanelDrawTest, BatsmanWithNoBallFaced)
{
    CBattingLine& line = In().m_batting[4];
    const int player = line.mi_player;
    line = CBattingLine{};
    line.mi_player = player;
    const CPlayer* p = PlayerByIndex(line.mi_player);
    ASSERT_NE(p, nullptr);
    ShowBatsman(4, PANELTAB_INNINGS);
    Draw();

    ExpectText(L + 408, T + 5, Name(p->ms_firstName, 20) + " " + Name(p->ms_surname, 20), ALIGN_CENTRE, WHITE,
               HeadlineFont());
    ExpectText(L + 700, T + 5, "0", ALIGN_RIGHT, WHITE, HeadlineFont());
    ExpectText(L + 710, T + 5, "(0)", ALIGN_LEFT, LIGHT_GREY, HeadlineFont());
    EXPECT_EQ(SpritesWithCode(BAT_ICON, L + 15, T + 15), 1);
    EXPECT_EQ(SpritesWithCode(BAT_ICON, L + W - 31, T + 15), 1);

    const std::vector<CWidgetDrawCall> dims = Calls(DRAW_DIM);
    ASSERT_EQ(dims.size(), 4u);
    const int boxes[4][4] = {{L + 10, T + 80, L + W - 10, T + 135},
                             {L + 10, T + 137, L + 407, T + H - 60},
                             {L + 410, T + 137, L + W - 10, T + H - 60},
                             {L + 10, T + H - 58, L + W - 10, T + H - 10}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(dims[k].mi_x, boxes[k][0]);
        EXPECT_EQ(dims[k].mi_y, boxes[k][1]);
        EXPECT_EQ(dims[k].mi_x2, boxes[k][2]);
        EXPECT_EQ(dims[k].mi_y2, boxes[k][3]);
    }

    ExpectText(L + 408, T + 90, "Basic Innings Data", ALIGN_CENTRE, YELLOW, TitleFont());
    ExpectText(L + 65, T + 110, "Runs: 0", ALIGN_LEFT, WHITE, TitleFont());
    ExpectText(L + 205, T + 110, "Ball Faced: 0", ALIGN_LEFT, WHITE, TitleFont());
    ExpectText(L + 345, T + 110, "Minutes: 0", ALIGN_LEFT, WHITE, TitleFont());
    ExpectText(L + 485, T + 110, "4's: 0", ALIGN_LEFT, WHITE, TitleFont());
    ExpectText(L + 625, T + 110, "6's: 0", ALIGN_LEFT, WHITE, TitleFont());
    ExpectText(L + 208, 190, "Spider Diagram", ALIGN_CENTRE, YELLOW, TitleFont());
    ExpectText(L + 609, 190, "Pitch Map", ALIGN_CENTRE, YELLOW, TitleFont());
    const int sectors[6][2] = {{140, 270}, {270, 270}, {100, 360}, {310, 360}, {140, 440}, {270, 440}};
    for (const auto& s : sectors)
        ExpectText(L + s[0], s[1], "0", ALIGN_CENTRE, WHITE, TitleFont());
    EXPECT_TRUE(Calls(DRAW_LINE).empty());

    // The pictures: the field at half scale, the pitch map.
    const std::vector<CWidgetDrawCall> sprites = Calls(DRAW_SPRITE);
    EXPECT_EQ(std::count_if(sprites.begin(), sprites.end(),
                            [](const CWidgetDrawCall& c) { return c.mi_x == L + 13 && c.mi_y == 225; }),
              1);
    EXPECT_EQ(std::count_if(sprites.begin(), sprites.end(),
                            [](const CWidgetDrawCall& c) { return c.mi_x == L + 468 && c.mi_y == 240; }),
              1);
    // Fills: the six spider-legend bars and the six pitch-map key squares.
    EXPECT_EQ(Calls(DRAW_FILL).size(), 12u);
}

// The innings figures and the header from the batting line's counts; whole
// minutes (119 seconds is one); nothing of steps 2 to 6 without the
// batsman subview, while the pitch map stays.
TEST_F(PlayerPanelDrawTest, InningsFiguresAndWholeMinutes)
{
    CBattingLine& line = In().m_batting[2];
    line.mi_dots = 4;
    line.mi_ones = 3;
    line.mi_twos = 1;
    line.mi_fours = 2;
    line.mi_fives = 1;
    line.mi_sixes = 1;
    line.mi_seconds = 119;
    const int sectorRuns[6] = {7, 0, 12, 3, 0, 5};
    std::copy(std::begin(sectorRuns), std::end(sectorRuns), line.mi_sectorRuns);
    ShowBatsman(2, PANELTAB_INNINGS);
    Draw();
    // 3 + 2 + 8 + 5 + 6 runs off 12 balls.
    EXPECT_EQ(TextStringAt(L + 700, T + 5), "24");
    EXPECT_EQ(TextStringAt(L + 710, T + 5), "(12)");
    EXPECT_EQ(TextStringAt(L + 65, T + 110), "Runs: 24");
    EXPECT_EQ(TextStringAt(L + 205, T + 110), "Ball Faced: 12");
    EXPECT_EQ(TextStringAt(L + 345, T + 110), "Minutes: 1");
    EXPECT_EQ(TextStringAt(L + 485, T + 110), "4's: 2");
    EXPECT_EQ(TextStringAt(L + 625, T + 110), "6's: 1");
    const int sectors[6][2] = {{140, 270}, {270, 270}, {100, 360}, {310, 360}, {140, 440}, {270, 440}};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(TextStringAt(L + sectors[k][0], sectors[k][1]), std::to_string(sectorRuns[k])) << k;

    line.mi_seconds = 120;
    Draw();
    EXPECT_EQ(TextStringAt(L + 345, T + 110), "Minutes: 2");

    g_playerPanelSubview = 0;
    Draw();
    EXPECT_EQ(Calls(DRAW_DIM).size(), 4u);
    EXPECT_FALSE(HasText("Basic Innings Data"));
    EXPECT_FALSE(HasText("Spider Diagram"));
    EXPECT_TRUE(HasText("Pitch Map"));
    EXPECT_EQ(TextAt(L + 140, 270), nullptr);
}

// Spider lines: only deliveries (not notes or over ends) faced by this
// batsman, in log order, from the wicket to half the shot's end point,
// truncated toward zero; coloured by the runs, five navy. The list is read
// each frame, so a new delivery shows while the panel is open.
TEST_F(PlayerPanelDrawTest, SpiderLinesColoursAndEnds)
{
    CInnings& in = In();
    const int batsman = in.m_batting[0].mi_player;
    const int other = in.m_batting[1].mi_player;
    ASSERT_NE(batsman, other);
    auto delivery = [](int striker, int runs, int ex, int ey) {
        COverSummary e;
        e.Form() = SUMMARY_BALL;
        e.Striker() = striker;
        e.Runs() = runs;
        e.EndPointX() = ex;
        e.EndPointY() = ey;
        return e;
    };
    struct Case {
        int runs, ex, ey;
        int x, y; // expected end
        uint32_t colour;
    };
    // The wicket is at (L+209, 351); the picture's corner at (L+13, 225).
    const Case cases[] = {
        {0, 392, 252, L + 13 + 196, 225 + 126, 0xFF1CA09Eu},
        {1, 101, -7, L + 13 + 50, 221, 0xFFE6E67Bu},   // 243.5 -> 243, 221.5 -> 221
        {2, 0, 0, L + 13, 225, 0xFF00FF00u},
        {3, 700, 600, L + 13 + 350, 525, 0xFF980A98u},
        {4, -401, -461, -7, -5, 0xFFFF0000u},          // -7.5 -> -7, -5.5 -> -5: toward zero
        {5, 33, 35, L + 13 + 16, 225 + 17, 0xFF000080u}, // five runs: navy, no legend entry
        {6, 780, 10, L + 13 + 390, 230, 0xFF0000FFu},
        {7, 10, 10, L + 18, 230, 0xFF000080u},          // any other value the same navy
    };
    in.mv_overSummaries.clear();
    for (const Case& c : cases) {
        in.mv_overSummaries.push_back(delivery(batsman, c.runs, c.ex, c.ey));
        in.mv_overSummaries.push_back(delivery(other, c.runs, 5, 5)); // his partner's ball
    }
    COverSummary note;
    note.Form() = SUMMARY_MARKER;
    note.WicketBatsman() = batsman;
    in.mv_overSummaries.push_back(note);
    COverSummary overEnd;
    overEnd.Form() = SUMMARY_OVER;
    overEnd.OverBatsman(0) = batsman;
    in.mv_overSummaries.push_back(overEnd);

    ShowBatsman(0, PANELTAB_INNINGS);
    Draw();
    std::vector<CWidgetDrawCall> lines = Calls(DRAW_LINE);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lines[k].mi_x, L + 209);
        EXPECT_EQ(lines[k].mi_y, 351);
        EXPECT_EQ(lines[k].mi_x2, cases[k].x);
        EXPECT_EQ(lines[k].mi_y2, cases[k].y);
        EXPECT_EQ(lines[k].mi_colour, cases[k].colour);
    }
    // The legend: six texts in the italic font, each with its bar; five
    // runs has none.
    const struct {
        const char* text;
        int x, y;
        uint32_t colour;
    } legend[] = {{"0s", 80, 450, 0xFF1CA09Eu},  {"1s", 80, 466, 0xFFE6E67Bu},  {"2s", 80, 482, 0xFF00FF00u},
                  {"3s", 360, 450, 0xFF980A98u}, {"4s", 360, 466, 0xFFFF0000u}, {"6s", 360, 482, 0xFF0000FFu}};
    for (const auto& e : legend) {
        ExpectText(L + e.x, e.y, e.text, ALIGN_LEFT, WHITE, ItalicFont());
        const std::vector<CWidgetDrawCall> bar = FillsAt(L + e.x - 35, e.y + 8);
        ASSERT_EQ(bar.size(), 1u) << e.text;
        EXPECT_EQ(bar[0].mi_x2, L + e.x - 5);
        EXPECT_EQ(bar[0].mi_y2, e.y + 10);
        EXPECT_EQ(bar[0].mi_colour, e.colour);
    }
    EXPECT_FALSE(HasText("5s"));

    in.mv_overSummaries.push_back(delivery(batsman, 4, 20, 40));
    Draw();
    lines = Calls(DRAW_LINE);
    ASSERT_EQ(lines.size(), std::size(cases) + 1);
    EXPECT_EQ(lines.back().mi_x2, L + 23);
    EXPECT_EQ(lines.back().mi_y2, 245);
}

// The pitch map: each point's square at ten times its offset from (L+468,
// 240), corners truncated toward zero; the tests made one after another, so
// a wicket paints black over its runs' colour and a chance magenta over
// that. The points are those collected at opening, not the live log.
TEST_F(PlayerPanelDrawTest, PitchMapColourOrder)
{
    auto point = [](int runs, bool wicket, bool chance, float x, float y) {
        CShotPoint p;
        p.mi_runs = runs;
        p.mb_wicket = wicket ? 1 : 0;
        p.mb_chance = chance ? 1 : 0;
        p.mf_x = x;
        p.mf_y = y;
        return p;
    };
    constexpr uint32_t DOT = 0xFFFFFFFFu, RUNS = 0xFFF2F200u, FOUR = 0xFFCE0000u, SIX = 0xFF008040u,
                       WICKET = 0xFF000000u, CHANCE = 0xFFFF00FFu;
    struct Case {
        CShotPoint p;
        int x1, y1, x2, y2;
        std::vector<uint32_t> colours;
    };
    // X = 648 + 10x, Y = 240 + 10y.
    const Case cases[] = {
        {point(0, false, false, 1.25f, -0.35f), 658, 234, 662, 238, {DOT}},   // 660.5, 236.5
        {point(1, false, false, 0.0f, 1.0f), 646, 248, 650, 252, {RUNS}},
        {point(5, false, false, 2.0f, 2.0f), 666, 258, 670, 262, {RUNS}},     // five: yellow like 1 to 3
        {point(4, false, false, 3.0f, 0.0f), 676, 238, 680, 242, {FOUR}},
        {point(6, false, false, -1.0f, 0.0f), 636, 238, 640, 242, {SIX}},
        {point(0, true, false, 0.5f, 0.5f), 651, 243, 655, 247, {DOT, WICKET}},
        {point(1, true, true, -0.5f, -0.5f), 641, 233, 645, 237, {RUNS, WICKET, CHANCE}}, // ends magenta
        {point(2, false, true, 0.1f, 0.2f), 647, 240, 651, 244, {RUNS, CHANCE}},           // 649, 242
        {point(-1, false, false, 0.3f, 0.3f), 649, 241, 653, 245, {}},         // no test passes: nothing
        {point(3, false, false, -65.05f, -24.25f), -4, -4, 0, 0, {RUNS}},      // -4.5 -> -4, -0.5 -> 0
    };
    for (const Case& c : cases)
        g_shotPoints.push_back(c.p);
    ShowBatsman(0, PANELTAB_INNINGS);
    Draw();
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(k);
        const Case& c = cases[k];
        const std::vector<CWidgetDrawCall> fills = FillsAt(c.x1, c.y1);
        ASSERT_EQ(fills.size(), c.colours.size());
        for (size_t j = 0; j < fills.size(); ++j) {
            EXPECT_EQ(fills[j].mi_x2, c.x2);
            EXPECT_EQ(fills[j].mi_y2, c.y2);
            EXPECT_EQ(fills[j].mi_colour, c.colours[j]);
        }
    }
    // The key beside the map.
    const struct {
        int y;
        uint32_t colour;
        const char* text;
    } key[] = {{250, DOT, "Dot Ball"}, {280, RUNS, "1,2,3 or 5 runs"}, {310, FOUR, "4 runs"},
               {340, SIX, "6 runs"},   {370, WICKET, "Wicket"},        {400, CHANCE, "Chance"}};
    for (const auto& k : key) {
        const std::vector<CWidgetDrawCall> square = FillsAt(L + 678, k.y);
        ASSERT_EQ(square.size(), 1u) << k.text;
        EXPECT_EQ(square[0].mi_x2, L + 684);
        EXPECT_EQ(square[0].mi_y2, k.y + 6);
        EXPECT_EQ(square[0].mi_colour, k.colour);
        ExpectText(L + 690, k.y - 5, k.text, ALIGN_LEFT, WHITE, TitleFont());
    }

    // A point from a damaged replay that is not a number draws nothing.
    g_shotPoints.assign(1, point(0, false, false, std::numeric_limits<float>::quiet_NaN(), 0.0f));
    Draw();
    EXPECT_EQ(Calls(DRAW_FILL).size(), 12u); // legend bars and key squares only
}

// The pitch map of a real innings: each recorded delivery keeps its runs
// (as the ball-by-ball log has them) and the point where it pitched, so
// every point lands on the pitch picture (200 x 420 from (L+468, 240)) in
// the colour of its runs.
TEST_F(PlayerPanelDrawTest, RealDeliveriesOnThePitchMap)
{
    CMatch& m = Watched();
    PlayComputerBalls(60);
    const int innings = m.CurrentInningsSlot();
    const CInnings& in = m.CurrentInnings();
    int checked = 0, scoring = 0;
    for (const COverSummary& e : in.mv_overSummaries) {
        if (!e.IsBall() || e.ReplayIndex() < 0 || e.ReplayIndex() >= static_cast<int>(m.mv_replays.size()))
            continue;
        const CBallReplay& r = m.mv_replays[static_cast<size_t>(e.ReplayIndex())];
        EXPECT_EQ(r.mi_runs, e.Runs()) << e.ReplayIndex();
        ++checked;
        scoring += e.Runs() > 0;
    }
    EXPECT_GE(checked, 60);
    EXPECT_GT(scoring, 0);

    const int line = in.LineIndexAtPosition(m.mi_batsmanA);
    g_shotPoints = m.CollectShotPoints(innings, -1, in.m_batting[line].mi_player, -1);
    ASSERT_FALSE(g_shotPoints.empty());
    for (const CShotPoint& p : g_shotPoints) {
        EXPECT_GT(p.mf_x, 0.0f);
        EXPECT_LT(p.mf_x, 20.0f);
        EXPECT_GT(p.mf_y, 0.0f);
        EXPECT_LT(p.mf_y, 42.0f);
    }
    ShowBatsman(line, PANELTAB_INNINGS);
    Draw();
    size_t squares = 0;
    for (const CWidgetDrawCall& c : Calls(DRAW_FILL))
        squares += c.mi_x2 - c.mi_x == 4 && c.mi_y2 - c.mi_y == 4 && c.mi_x >= L + 466 && c.mi_x < L + 668;
    EXPECT_GE(squares, g_shotPoints.size());
}

// The batsman's statistics: the career and season tables (the average "-"
// for exactly -1 and yellow either way, "%d*" for a not-out best), the
// favourite position, the seven skills with their bars (0 a one-pixel
// column, 100 ending at L+780) and the form icon.
TEST_F(PlayerPanelDrawTest, BatsmanStatisticsAndSkills)
{
    const int index = In().m_batting[0].mi_player;
    CPlayer& p = *PlayerByIndex(index);
    for (CPlayerStats& s : p.m_stats)
        s = CPlayerStats{};
    CPlayerStats& fc = p.m_stats[STATS_FIRST_CLASS];
    fc.mi_matches = 31;
    fc.mi_innings = 52;
    fc.mi_notOuts = 6;
    fc.mi_runs = 2101;
    fc.mi_highScore = 57;
    fc.mb_highScoreNotOut = 1;
    fc.mf_battingAverage = 45.678f;
    fc.mi_hundreds = 4;
    fc.mi_fifties = 11;
    fc.mi_catches = 19;
    fc.mi_stumpings = 2;
    p.m_stats[STATS_LIST_A].mi_highScore = 88;
    p.m_stats[STATS_LIST_A].mf_battingAverage = NO_BATTING_AVERAGE;
    p.m_stats[STATS_TEST].mf_battingAverage = -1.5f; // not the mark: printed
    p.m_stats[STATS_SEASON_ODI].mi_highScore = 12;
    p.m_stats[STATS_SEASON_ODI].mb_highScoreNotOut = 1;
    p.m_stats[STATS_SEASON_ODI].mf_battingAverage = NO_BATTING_AVERAGE;
    p.mi_frontFoot = 0;
    p.mi_backFoot = 100;
    p.mi_offSide = 55;
    p.mi_onSide = 1;
    p.mi_againstPace = 99;
    p.mi_againstSpin = 37;
    p.mi_scoringSpeed = 64;
    p.mi_favouritePosition = 3;
    p.mf_battingForm = 9.0f;
    g_playerPanelKind = PANEL_OTHER_BATSMAN;
    PlayerPanel_Open(PLAYERPANEL_BATSMAN);
    ShowBatsman(0, PANELTAB_SKILLS);
    Draw();

    ExpectFiguresTables("Career Batting & Fielding", "Season Batting & Fielding",
                        {{"Mat", 210}, {"Inn", 260}, {"NO's", 310}, {"Runs", 360}, {"HS", 460},
                         {"Ave", 510}, {"100's", 560}, {"50's", 610}, {"Ca", 660}, {"St", 710}});
    const int r = T + 150;
    const struct {
        int x;
        const char* text;
    } values[] = {{210, "31"}, {260, "52"}, {310, "6"},  {360, "2101"}, {460, "57*"},
                  {560, "4"},  {610, "11"}, {660, "19"}, {710, "2"}};
    for (const auto& v : values)
        ExpectText(L + v.x, r, v.text, ALIGN_CENTRE, WHITE, TitleFont());
    ExpectText(L + 510, r, "45.68", ALIGN_CENTRE, YELLOW, TitleFont());
    ExpectText(L + 460, r + 20, "88", ALIGN_CENTRE, WHITE, TitleFont());
    ExpectText(L + 510, r + 20, "-", ALIGN_CENTRE, WHITE, TitleFont());
    ExpectText(L + 510, r + 40, "-1.50", ALIGN_CENTRE, YELLOW, TitleFont());
    ExpectText(L + 510, r + 60, "0.00", ALIGN_CENTRE, YELLOW, TitleFont());
    // The season table reads the season blocks.
    ExpectText(L + 460, T + 370, "12*", ALIGN_CENTRE, WHITE, TitleFont());
    ExpectText(L + 510, T + 370, "-", ALIGN_CENTRE, WHITE, TitleFont());
    ExpectText(L + 360, T + 310, "0", ALIGN_CENTRE, WHITE, TitleFont());

    ExpectText(L + 100, T + 410, "Batting Skills", ALIGN_LEFT, WHITE, HeavyFont());
    ExpectText(L + 100, T + 440, "Favourite position", ALIGN_LEFT, YELLOW, HeavyFont());
    ExpectText(L + 300, T + 440, "Top Order", ALIGN_LEFT, WHITE, TitleFont());
    ASSERT_NO_FATAL_FAILURE(ExpectSkillRows({{"Front foot", 0},
                                             {"Back foot", 100},
                                             {"Offside shots", 55},
                                             {"Onside shots", 1},
                                             {"Playing pace", 99},
                                             {"Playing spin", 37},
                                             {"Scoring speed", 64}}));
    ExpectText(L + 100, T + 605, "Batting Form", ALIGN_LEFT, YELLOW, HeavyFont());
    EXPECT_EQ(SpritesWithCode(GetBattingFormIcon(index), L + 300, T + 603), 1);
    EXPECT_EQ(GetBattingFormIcon(index), 88);

    // On the surface: a skill of 0 leaves a one-pixel dark-red column at the
    // track's left end; 100 fills the track to its last pixel.
    g_widgetDrawLog = nullptr;
    Game().Render();
    const CCanvas& canvas = System().Canvas();
    const int zeroRow = T + 460 + 9;
    EXPECT_EQ(canvas.At(L + 380, zeroRow), SKILL_BAR);
    EXPECT_EQ(canvas.At(L + 381, zeroRow), LIGHT_GREY);
    const int fullRow = T + 480 + 9;
    EXPECT_EQ(canvas.At(L + 779, fullRow), SKILL_BAR);
    EXPECT_NE(canvas.At(L + 780, fullRow), SKILL_BAR);
}

// The batsman's tabs 1 and 3 draw nothing below the header; a line or
// innings outside the match, or a kind that is no panel's, nothing at all.
TEST_F(PlayerPanelDrawTest, NothingForPagesAndLinesItDoesNotHave)
{
    for (int tab : {PANELTAB_TACTICS, PANELTAB_BALL_BY_BALL}) {
        ShowBatsman(0, tab);
        Draw();
        EXPECT_EQ(m_log.size(), 5u) << tab; // name, two icons, runs and balls
    }
    ShowBatsman(11, PANELTAB_INNINGS);
    Draw();
    EXPECT_TRUE(m_log.empty());
    ShowBatsman(-1, PANELTAB_INNINGS);
    Draw();
    EXPECT_TRUE(m_log.empty());
    ShowBowler(PANEL_OTHER_BOWLER, 4, 0, PANELTAB_SKILLS);
    Draw();
    EXPECT_TRUE(m_log.empty());
    ShowBatsman(0, PANELTAB_INNINGS);
    g_playerPanelKind = 507;
    Draw();
    EXPECT_TRUE(m_log.empty());
    g_playerPanelKind = 500;
    Draw();
    EXPECT_TRUE(m_log.empty());
}

// ------------------------------------------------------------- bowler

class PlayerPanelBowlerTest : public PlayerPanelDrawTest {
protected:
    void SetUp() override
    {
        PlayerPanelDrawTest::SetUp();
        if (HasFatalFailure())
            return;
        // Plans of 4, 5 and 10 balls in the pace list; the spin list the
        // other way round, so which list was read shows.
        g_PaceBowlingPlans = {PlanOf(4, "Pace four"), PlanOf(5, "Pace five"), PlanOf(10, "Pace ten")};
        g_SpinBowlingPlans = {PlanOf(10, "Spin ten"), PlanOf(5, "Spin five"), PlanOf(4, "Spin four")};
        for (CScrollBar* bar : g_playerPanelScrollBars) {
            bar->mi_value = 0;
            bar->mi_maximum = 100;
            bar->mb_disabled = 0;
        }
        Bowler(9).mi_bowlingType = 2;
    }

    CMatchPlayer& FieldingPlayer(int slot) { return FieldingSide().m_players[slot]; }
    CPlayer& Bowler(int slot) { return *PlayerByIndex(FieldingPlayer(slot).mi_player); }

    struct CBarState {
        bool disabled;
        int maximum;
    };
    static CBarState Bar(int k)
    {
        return {g_playerPanelScrollBars[k]->mb_disabled != 0, g_playerPanelScrollBars[k]->mi_maximum};
    }

    // The first ball a plan diagram shows ("Ball n of m" over its first
    // column): the first diagram at (208, 226), the second at (208, 467).
    std::string DiagramStart(int diagram) const { return TextStringAt(213, (diagram == 0 ? 226 : 467) + 30); }
    // Texts of any diagram's ball columns.
    int DiagramBallTexts() const
    {
        return static_cast<int>(std::count_if(m_log.begin(), m_log.end(), [](const CWidgetDrawCall& c) {
            return c.mi_kind == DRAW_TEXT && c.ms_text.rfind("Ball ", 0) == 0;
        }));
    }
};

// The header and the figures of the Tactics page: 13 balls are 2.1 overs,
// the spell's 7 balls 1.1; "Bowling to" lines only for a bowler in use.
TEST_F(PlayerPanelBowlerTest, HeaderAndFigures)
{
    CBowlingLine& line = In().m_bowling[9];
    line.mi_player = FieldingPlayer(9).mi_player;
    line.mi_balls = 13;
    line.mi_maidens = 1;
    line.mi_runs = 17;
    line.mi_wickets = 2;
    line.mi_spellBalls = 7;
    line.mi_spellMaidens = 0;
    line.mi_spellRuns = 9;
    line.mi_spellWickets = 1;
    CPlayer& p = Bowler(9);
    p.mi_bowlingArm = 0;
    p.mi_bowlingType = 2;
    p.mi_keeperStatus = 0;
    ShowBowler(PANEL_BOWLER1, Watched().CurrentInningsSlot(), 9, PANELTAB_TACTICS);
    Draw();

    ExpectText(L + 408, T + 5, Name(p.ms_firstName, 20) + " " + Name(p.ms_surname, 20), ALIGN_CENTRE, WHITE,
               HeadlineFont());
    EXPECT_EQ(SpritesWithCode(BALL_ICON, L + 15, T + 15), 1);
    EXPECT_EQ(SpritesWithCode(BALL_ICON, L + W - 31, T + 15), 1);
    ExpectText(L + 700, T + 15, "Right Arm Fast Medium", ALIGN_CENTRE, WHITE, TitleFont());

    ExpectText(211, 138, "Innings Figures:", ALIGN_LEFT, YELLOW, HeavyFont());
    ExpectText(371, 138, "Overs: 2.1", ALIGN_LEFT, WHITE, TitleFont());
    ExpectText(480, 138, "Maidens: 1", ALIGN_LEFT, WHITE, TitleFont());
    ExpectText(609, 138, "Runs: 17", ALIGN_LEFT, WHITE, TitleFont());
    ExpectText(808, 138, "Wickets: 2", ALIGN_LEFT, WHITE, TitleFont());
    ExpectText(211, 158, "This Spell Figures:", ALIGN_LEFT, YELLOW, HeavyFont());
    ExpectText(371, 158, "Overs: 1.1", ALIGN_LEFT, WHITE, TitleFont());
    ExpectText(480, 158, "Maidens: 0", ALIGN_LEFT, WHITE, TitleFont());
    ExpectText(609, 158, "Runs: 9", ALIGN_LEFT, WHITE, TitleFont());
    ExpectText(808, 158, "Wickets: 1", ALIGN_LEFT, WHITE, TitleFont());

    const CPlayer* first = PlayerByIndex(In().LineAtPosition(0).mi_player);
    const CPlayer* second = PlayerByIndex(In().LineAtPosition(1).mi_player);
    ASSERT_TRUE(first && second);
    ExpectText(205, 200, "Bowling to " + Name(first->ms_surname, 20), ALIGN_LEFT, WHITE, TitleFont());
    ExpectText(205, 441, "Bowling to " + Name(second->ms_surname, 20), ALIGN_LEFT, WHITE, TitleFont());

    // Another bowler: the same figures, no "Bowling to".
    g_playerPanelKind = PANEL_OTHER_BOWLER;
    Draw();
    EXPECT_EQ(TextStringAt(371, 138), "Overs: 2.1");
    EXPECT_EQ(TextAt(205, 200), nullptr);
    EXPECT_EQ(TextAt(205, 441), nullptr);

    // Tabs 2 and 3 draw the header only.
    for (int tab : {PANELTAB_INNINGS, PANELTAB_BALL_BY_BALL}) {
        g_playerPanelTab = tab;
        Draw();
        EXPECT_EQ(m_log.size(), 4u) << tab;
    }
}

// Each diagram's scroll bar by the balls of its plan: 4 disables it, 5
// allows starts 0 and 1, 10 starts 0 to 6; an index outside the list
// (past its end, or -1) is no plan and disables it. The bar's value is
// left as it stands.
TEST_F(PlayerPanelBowlerTest, PlanScrollBarsFollowTheBalls)
{
    // With the bars standing on ball 3: the diagram starts there, or as
    // late as its plan lets it (the last four balls).
    const struct {
        int plan;
        bool disabled;
        int maximum;
        const char* start;
        int ballTexts;
    } cases[] = {{0, true, 100, "Ball 1 of 4", 8},
                 {1, false, 1, "Ball 2 of 5", 8},
                 {2, false, 6, "Ball 4 of 10", 8},
                 {3, true, 100, "<none>", 0},
                 {-1, true, 100, "<none>", 0}};
    const int innings = Watched().CurrentInningsSlot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan);
        for (CScrollBar* bar : g_playerPanelScrollBars) {
            bar->mi_maximum = 100;
            bar->mb_disabled = c.disabled ? 0 : 1;
            bar->mi_value = 3;
        }
        FieldingPlayer(9).SetPlanAgainst(0, c.plan);
        FieldingPlayer(9).SetPlanAgainst(1, c.plan);
        ShowBowler(PANEL_BOWLER1, innings, 9, PANELTAB_TACTICS);
        Draw();
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(Bar(k).disabled, c.disabled) << k;
            EXPECT_EQ(Bar(k).maximum, c.maximum) << k;
            EXPECT_EQ(g_playerPanelScrollBars[k]->mi_value, 3);
            EXPECT_EQ(DiagramStart(k), c.start) << k;
        }
        EXPECT_EQ(DiagramBallTexts(), c.ballTexts);
    }
    // Each diagram from its own bar's value.
    FieldingPlayer(9).SetPlanAgainst(0, 2);
    FieldingPlayer(9).SetPlanAgainst(1, 2);
    g_playerPanelScrollBars[0]->mi_value = 0;
    g_playerPanelScrollBars[1]->mi_value = 6;
    Draw();
    EXPECT_EQ(DiagramStart(0), "Ball 1 of 10");
    EXPECT_EQ(DiagramStart(1), "Ball 7 of 10");
    g_playerPanelScrollBars[1]->mi_value = 3;
    // The two bars are set apart: the first batsman's plan has 10 balls,
    // the second's 4.
    FieldingPlayer(9).SetPlanAgainst(0, 2);
    FieldingPlayer(9).SetPlanAgainst(1, 0);
    Draw();
    EXPECT_FALSE(Bar(0).disabled);
    EXPECT_EQ(Bar(0).maximum, 6);
    EXPECT_TRUE(Bar(1).disabled);
}

// A finger spinner (5) and a wrist spinner (6) read the spin list, every
// other type the pace list: index 0 names ten balls of spin, four of pace.
TEST_F(PlayerPanelBowlerTest, SpinTypesReadTheSpinList)
{
    const struct {
        int type;
        bool disabled;
        int maximum;
        const char* start;
    } cases[] = {{0, true, 100, "Ball 1 of 4"},
                 {1, true, 100, "Ball 1 of 4"},
                 {4, true, 100, "Ball 1 of 4"},
                 {5, false, 6, "Ball 1 of 10"},
                 {6, false, 6, "Ball 1 of 10"}};
    const int innings = Watched().CurrentInningsSlot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Bowler(10).mi_bowlingType = c.type;
        FieldingPlayer(10).SetPlanAgainst(0, 0);
        g_playerPanelScrollBars[0]->mi_maximum = 100;
        ShowBowler(PANEL_BOWLER2, innings, 10, PANELTAB_TACTICS);
        Draw();
        EXPECT_EQ(Bar(0).disabled, c.disabled);
        EXPECT_EQ(Bar(0).maximum, c.maximum);
        EXPECT_EQ(DiagramStart(0), c.start);
    }
}

// A bowler of an earlier innings whose side now bats: the slot he bowled
// from belongs to a man of the other side, whose plans are not his. His
// page shows his figures but no diagrams, and no scroll bars, arrows or
// Edit, whether just opened or after the tabs were clicked round; a
// bowler of the side fielding now keeps them.
TEST_F(PlayerPanelBowlerTest, BowlerOfTheSideBattingNowHasNoPlans)
{
    CMatch& m = Watched();
    // The second innings is under way, the sides swapped; the user fields.
    CInnings& first = m.m_innings[0];
    CInnings& second = m.m_innings[1];
    second.mi_battingSide = first.mi_fieldingSide;
    second.mi_fieldingSide = first.mi_battingSide;
    second.mb_started = 1;
    for (int k = 0; k < SIDE_PLAYERS; ++k)
        second.mi_battingOrder[k] = k;
    m.mi_currentInnings = 1;
    first.m_bowling[3].mi_player = (first.mi_battingSide == m.mi_homeId ? m.m_away : m.m_home).m_players[3].mi_player;
    first.m_bowling[3].mi_balls = 13;
    m.mb_homeHuman = second.mi_fieldingSide == m.mi_homeId;
    m.mb_awayHuman = second.mi_fieldingSide == m.mi_awayId;
    MatchScreen_RefreshControls(true);
    ASSERT_TRUE(g_bowlerButton->mb_visible);
    // The fielder in slot 3 now, a pace bowler, has a plan of 10 balls
    // against both.
    Bowler(3).mi_bowlingType = 2;
    FieldingSide().m_players[3].SetPlanAgainst(0, 2);
    FieldingSide().m_players[3].SetPlanAgainst(1, 2);

    auto controlsShown = [] {
        int shown = 0;
        for (CScrollBar* bar : g_playerPanelScrollBars)
            shown += bar->mb_visible;
        for (CButton* b : g_playerPanelArrowButtons)
            shown += b->mb_visible;
        for (CButton* b : g_playerPanelEditButtons)
            shown += b->mb_visible;
        return shown;
    };

    g_playerPanelKind = PANEL_OTHER_BOWLER;
    g_playerPanelInnings = 0;
    g_playerPanelLine = 3;
    PlayerPanel_Open(PLAYERPANEL_BOWLER);
    ASSERT_EQ(g_playerPanelTab, PANELTAB_TACTICS);
    EXPECT_EQ(controlsShown(), 0);
    g_playerPanelScrollBars[0]->mi_maximum = 100;
    Draw();
    EXPECT_EQ(TextStringAt(371, 138), "Overs: 2.1");
    EXPECT_EQ(controlsShown(), 0);
    EXPECT_EQ(DiagramBallTexts(), 0);
    EXPECT_EQ(Bar(0).maximum, 100); // no plan looked at
    // Round the tabs: the Tactics tab's layout shows the controls, its
    // drawing takes them away again.
    PlayerPanel_LayoutStatsTab(PANELTAB_SKILLS);
    PlayerPanel_LayoutStatsTab(PANELTAB_TACTICS);
    g_playerPanelTab = PANELTAB_TACTICS;
    Draw();
    EXPECT_EQ(controlsShown(), 0);

    // The same slot's bowler of the innings in play: his own plans.
    g_playerPanelInnings = 1;
    PlayerPanel_Open(PLAYERPANEL_BOWLER);
    EXPECT_EQ(controlsShown(), 8);
    Draw();
    EXPECT_EQ(controlsShown(), 8);
    EXPECT_EQ(DiagramStart(0), "Ball 1 of 10");
    EXPECT_EQ(DiagramStart(1), "Ball 1 of 10");
    EXPECT_FALSE(Bar(0).disabled);
    EXPECT_EQ(Bar(0).maximum, 6);
}

// The bowler's statistics: "%d.%d" overs (13 balls 2.1), the yellow
// average with its yellow "-", "-" for best figures without a wicket, for
// the strike rate's mark and for the economy's widened mark (a double of
// 9999.16 itself is a figure), the haul counters as stored, the four
// skills and the form icon.
TEST_F(PlayerPanelBowlerTest, BowlerStatisticsAndSkills)
{
    CBowlingLine& line = In().m_bowling[9];
    line.mi_player = FieldingPlayer(9).mi_player;
    CPlayer& p = Bowler(9);
    for (CPlayerStats& s : p.m_stats)
        s = CPlayerStats{};
    CPlayerStats& fc = p.m_stats[STATS_FIRST_CLASS];
    fc.mi_ballsBowled = 13;
    fc.mi_runsConceded = 240;
    fc.mi_wickets = 9;
    fc.mf_bowlingAverage = 26.666f;
    fc.mi_bestInningsWickets = 5;
    fc.mi_bestInningsRuns = 37;
    fc.mi_bestMatchWickets = 7;
    fc.mi_bestMatchRuns = 81;
    fc.mi_haulsFirst = 1;
    fc.mi_haulsSecond = 3;
    fc.mf_ballsPerWicket = 1.44f;
    fc.md_economy = 110.77;
    // No wicket, no ball: every mark.
    CPlayerStats& la = p.m_stats[STATS_LIST_A];
    la.mf_bowlingAverage = NO_BOWLING_AVERAGE;
    la.mf_ballsPerWicket = NO_BOWLING_AVERAGE;
    la.md_economy = NO_ECONOMY;
    // The economy as the double 9999.16 is not the mark.
    CPlayerStats& test = p.m_stats[STATS_TEST];
    test.mi_ballsBowled = 600;
    test.mf_bowlingAverage = NO_BOWLING_AVERAGE;
    test.mf_ballsPerWicket = NO_BOWLING_AVERAGE;
    test.md_economy = 9999.16;
    test.mi_bestInningsWickets = 0;
    test.mi_bestInningsRuns = 50;
    CPlayerStats& seasonOdi = p.m_stats[STATS_SEASON_ODI];
    seasonOdi.mi_ballsBowled = 61;
    seasonOdi.mf_bowlingAverage = NO_BOWLING_AVERAGE;
    p.mi_bowlingSkill = 0;
    p.mi_consistency = 100;
    p.mi_variation = 42;
    p.mi_movement = 7;
    p.mf_bowlingForm = -15.0f;
    ShowBowler(PANEL_OTHER_BOWLER, Watched().CurrentInningsSlot(), 9, PANELTAB_SKILLS);
    Draw();

    ExpectFiguresTables("Career Bowling", "Season Bowling",
                        {{"Ov", 210}, {"Ru", 280}, {"Wi", 330}, {"Ave", 385}, {"BBI", 450},
                         {"BBM", 500}, {"5wi/4wm", 560}, {"10wm/5wm", 620}, {"SR", 670}, {"Econ", 720}});
    struct Cell {
        int row, x;
        const char* text;
        uint32_t colour;
    };
    const Cell cells[] = {
        {0, 210, "2.1", WHITE},   {0, 280, "240", WHITE},  {0, 330, "9", WHITE},    {0, 385, "26.67", YELLOW},
        {0, 450, "5-37", WHITE},  {0, 500, "7-81", WHITE}, {0, 560, "1", WHITE},    {0, 620, "3", WHITE},
        {0, 670, "1.44", WHITE},  {0, 720, "110.77", WHITE},
        {1, 210, "0.0", WHITE},   {1, 385, "-", WHITE},   {1, 450, "-", WHITE},    {1, 500, "-", WHITE},
        {1, 670, "-", WHITE},     {1, 720, "-", WHITE},
        {2, 210, "100.0", WHITE}, {2, 385, "-", WHITE},   {2, 450, "-", WHITE},    {2, 670, "-", WHITE},
        {2, 720, "9999.16", WHITE},
        {3, 385, "0.00", YELLOW}, {3, 720, "0.00", WHITE},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(std::string(FORMATS[c.row]) + " " + c.text);
        ExpectText(L + c.x, T + 150 + 20 * c.row, c.text, ALIGN_CENTRE, c.colour, TitleFont());
    }
    // The season table from the season blocks.
    ExpectText(L + 210, T + 370, "10.1", ALIGN_CENTRE, WHITE, TitleFont());
    ExpectText(L + 385, T + 370, "-", ALIGN_CENTRE, WHITE, TitleFont());
    ExpectText(L + 210, T + 310, "0.0", ALIGN_CENTRE, WHITE, TitleFont());

    ExpectText(L + 100, T + 410, "Bowling Skills", ALIGN_LEFT, WHITE, HeavyFont());
    ASSERT_NO_FATAL_FAILURE(
        ExpectSkillRows({{"Skill", 0}, {"Consistency", 100}, {"Variation", 42}, {"Movement", 7}}));
    ExpectText(L + 100, T + 540, "Bowling Form", ALIGN_LEFT, YELLOW, HeavyFont());
    EXPECT_EQ(SpritesWithCode(GetBowlingFormIcon(line.mi_player), L + 300, T + 540), 1);
    EXPECT_EQ(GetBowlingFormIcon(line.mi_player), 100);
    // The Tactics page's figures are not on this one.
    EXPECT_FALSE(HasText("Innings Figures:"));
}

// ------------------------------------------------------------ pictures

// The four pages on the whole screen, from a match the computer captains
// played for a while: a batsman with shots all round the field, then a
// bowler of the user's fielding side.
TEST_F(PlayerPanelDrawTest, Screenshots)
{
    g_widgetDrawLog = nullptr;
    CMatch& m = Watched();
    PlayComputerBalls(150);
    ASSERT_GE(m.CurrentInnings().mi_balls, 150);

    // The batsman at the crease with most balls faced, seen from the side
    // that bats.
    m.mb_homeHuman = m.CurrentInnings().mi_battingSide == m.mi_homeId;
    m.mb_awayHuman = !m.mb_homeHuman;
    MatchScreen_RefreshControls(true);
    const int position = m.CurrentInnings().LineAtPosition(m.mi_batsmanA).GetBalls() >=
                                 m.CurrentInnings().LineAtPosition(m.mi_batsmanB).GetBalls()
                             ? 0
                             : 1;
    MatchScreen_OpenTacticsPlayer(position);
    ASSERT_TRUE(g_playerPanel->mb_visible);
    ASSERT_EQ(g_playerPanelTab, PANELTAB_INNINGS);
    std::printf("batsman: %zu shot points\n", g_shotPoints.size());
    EXPECT_FALSE(g_shotPoints.empty());
    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("panel_batsman_innings")));
    // The pitch map's points are on the surface.
    int marked = 0;
    for (int x = L + 470; x < L + 660; ++x)
        for (int y = 240; y < 600; ++y) {
            const uint32_t c = System().Canvas().At(x, y);
            marked += c == 0xFFF2F200u || c == 0xFFCE0000u || c == 0xFF008040u;
        }
    EXPECT_GT(marked, 0);
    g_playerPanelTab = PANELTAB_SKILLS;
    PlayerPanel_LayoutStatsTab(PANELTAB_SKILLS);
    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("panel_batsman_skills")));
    g_playerPanel->Hide();

    // The bowler of the over, the user's side fielding, with the longest
    // plan of his list against the first batsman, scrolled on by one ball,
    // and the shortest (the last of the shortest) against the second.
    m.mb_homeHuman = m.CurrentInnings().mi_fieldingSide == m.mi_homeId;
    m.mb_awayHuman = !m.mb_homeHuman;
    MatchScreen_RefreshControls(true);
    ASSERT_EQ(g_userRole, USERROLE_FIELDING);
    CMatchPlayer& bowler = FieldingSide().m_players[m.mi_bowler1];
    const std::vector<CBowlingPlan>& plans = bowler.PlanList();
    ASSERT_FALSE(plans.empty());
    const auto byBalls = [](const CBowlingPlan& a, const CBowlingPlan& b) {
        return a.mv_balls.size() < b.mv_balls.size();
    };
    const auto longest = std::max_element(plans.begin(), plans.end(), byBalls);
    const auto shortest = std::min_element(plans.rbegin(), plans.rend(), byBalls).base() - 1;
    std::printf("bowler's plans: %zu to %zu balls\n", shortest->mv_balls.size(), longest->mv_balls.size());
    bowler.SetPlanAgainst(m.mi_batsmanA, static_cast<int>(longest - plans.begin()));
    bowler.SetPlanAgainst(m.mi_batsmanB, static_cast<int>(shortest - plans.begin()));
    MatchScreen_OpenTacticsPlayer(0);
    g_playerPanelScrollBars[0]->mi_value = 1;
    ASSERT_EQ(g_playerPanelTab, PANELTAB_TACTICS);
    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("panel_bowler_tactics")));
    g_playerPanelTab = PANELTAB_SKILLS;
    PlayerPanel_LayoutStatsTab(PANELTAB_SKILLS);
    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("panel_bowler_skills")));
}

} // namespace playerpaneldrawtest
