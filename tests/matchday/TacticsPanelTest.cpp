// The tactics side panel as drawn on the fixture's real match: where every
// text, band and bar of the batting and the fielding layout goes, the level
// names, fitness colours and settling squares at their edges, the striker's
// colour, which side's records the panel reads, the plan counters and names
// (the spin list from bowling type 5, a restricted plan red, an index that
// names no plan), nothing while a replay shows, and the two pictures.
#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/MatchText.h"
#include "tests/common/FittedText.h"
#include "tests/common/DrawLogQueries.h"
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"

#include "screens/matchday/MatchControls.h"
#include "screens/matchday/TacticsPanel.h"
#include "shell/gui/Widget.h"
#include "world/Player.h"
#include "world/PlanRules.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace tacticspaneltest {

namespace {

// The name the match screens give a player of the watched match.
std::string Surname(int playerIndex) { return MatchPlayerName(WatchedMatch(), playerIndex); }

} // namespace

class TacticsPanelTest : public MatchDayScreenTest {
protected:
    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        EnterMatchScreen();
        ASSERT_NE(g_highlightsWindow, nullptr);
        g_highlightsWindow->mb_visible = 0;
        CMatch& m = Watched();
        CInnings& in = m.CurrentInnings();
        ASSERT_TRUE(in.mi_battingSide == m.mi_homeId || in.mi_battingSide == m.mi_awayId);
        // Openers at positions 0 and 1 (the first on strike), bowlers from
        // slots 9 and 10 of the fielding side.
        m.mi_batsmanA = 0;
        m.mi_batsmanB = 1;
        m.mi_striker = 0;
        m.mi_bowler1 = 9;
        m.mi_bowler2 = 10;
        g_widgetDrawLog = &m_log;
    }
    void TearDown() override
    {
        g_widgetDrawLog = nullptr;
        MatchDayScreenTest::TearDown();
    }

    CInnings& In() { return Watched().CurrentInnings(); }
    CMatchSide& BattingSide()
    {
        return In().mi_battingSide == Watched().mi_homeId ? Watched().m_home : Watched().m_away;
    }
    CMatchSide& FieldingSide() { return &BattingSide() == &Watched().m_home ? Watched().m_away : Watched().m_home; }
    // The batting side's record of the batsman at a batting position.
    CMatchPlayer& Batsman(int position) { return BattingSide().m_players[In().LineIndexAtPosition(position)]; }
    CMatchPlayer& Bowler(int slot) { return FieldingSide().m_players[slot]; }

    void Draw()
    {
        m_log.clear();
        MatchScreen_DrawTacticsPanel();
    }

    const CWidgetDrawCall* TextAt(int x, int y) const { return drawlog::TextAt(m_log, x, y); }
    std::string TextStringAt(int x, int y) const { return drawlog::TextStringAt(m_log, x, y); }
    // Fills (not blends) starting at a point, in drawing order.
    std::vector<CWidgetDrawCall> FillsAt(int x, int y) const { return drawlog::FillsAt(m_log, x, y); }
    // The lit settling squares of the aggression row whose top is r.
    int LitSquares(int r) const
    {
        int lit = 0;
        for (int k = 0; k < 5; ++k) {
            const std::vector<CWidgetDrawCall> fills = FillsAt(140 + 10 * k, r + 2);
            EXPECT_EQ(fills.size(), 1u);
            if (!fills.empty()) {
                EXPECT_EQ(fills[0].mi_x2, 145 + 10 * k);
                EXPECT_EQ(fills[0].mi_y2, r + 12);
                lit += fills[0].mi_colour == TACTICS_SETTLED ? 1 : 0;
                EXPECT_TRUE(fills[0].mi_colour == TACTICS_SETTLED || fills[0].mi_colour == TACTICS_UNSETTLED);
            }
        }
        return lit;
    }

    // The user's side fields; the two bowlers bowl types as given and every
    // plan against the two batsmen is given.
    void Fielding(int type1, int type2)
    {
        g_userRole = USERROLE_FIELDING;
        PlayerByIndex(Bowler(9).mi_player)->mi_bowlingType = type1;
        PlayerByIndex(Bowler(10).mi_player)->mi_bowlingType = type2;
        std::memset(g_planAllowed, 1, sizeof g_planAllowed);
    }

    std::vector<CWidgetDrawCall> m_log;
};

// Every text of the batting layout at its place and in its font, the bands,
// and the order of the table: block 1 wholly before block 2.
TEST_F(TacticsPanelTest, BattingLayoutPlaces)
{
    g_userRole = USERROLE_BATTING;
    CInnings& in = In();
    in.LineAtPosition(0).mi_fours = 2;
    in.LineAtPosition(0).mi_ones = 3;
    in.LineAtPosition(1).mi_sixes = 1;
    Draw();
    CFont* small = &Game().m_smallFont;
    CFont* title = &Game().m_titleFont;
    const std::string bowler1 = Surname(Bowler(9).mi_player);
    const std::string bowler2 = Surname(Bowler(10).mi_player);
    struct Expected {
        int x, y, align;
        CFont* font;
        std::string text;
    };
    const Expected texts[] = {
        {10, 113, ALIGN_LEFT, small, "Batsman"},
        {160, 113, ALIGN_CENTRE, small, "Runs"},
        {10, 173, ALIGN_LEFT, small, "Aggression Levels"},
        {10, 278, ALIGN_LEFT, small, "Lock aggression"},
        {10, 128, ALIGN_LEFT, title, Surname(in.LineAtPosition(0).mi_player)},
        {160, 128, ALIGN_CENTRE, title, "11"},
        {10, 158, ALIGN_LEFT, small, "Fitness"},
        {10, 191, ALIGN_LEFT, small, "vs " + bowler1},
        {10, 231, ALIGN_LEFT, small, "vs " + bowler2},
        {10, 317, ALIGN_LEFT, small, "Batsman"},
        {160, 317, ALIGN_CENTRE, small, "Runs"},
        {10, 377, ALIGN_LEFT, small, "Aggression Levels"},
        {10, 482, ALIGN_LEFT, small, "Lock aggression"},
        {10, 332, ALIGN_LEFT, title, Surname(in.LineAtPosition(1).mi_player)},
        {160, 332, ALIGN_CENTRE, title, "6"},
        {10, 360, ALIGN_LEFT, small, "Fitness"},
        {10, 395, ALIGN_LEFT, small, "vs " + bowler1},
        {10, 435, ALIGN_LEFT, small, "vs " + bowler2},
    };
    std::vector<const CWidgetDrawCall*> drawn;
    for (const CWidgetDrawCall& c : m_log)
        if (c.mi_kind == DRAW_TEXT && c.mi_x != 95) // level names are checked below
            drawn.push_back(&c);
    ASSERT_EQ(drawn.size(), std::size(texts));
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(texts[i].text);
        EXPECT_EQ(drawn[i]->mi_x, texts[i].x);
        EXPECT_EQ(drawn[i]->mi_y, texts[i].y);
        EXPECT_EQ(drawn[i]->mi_align, texts[i].align);
        EXPECT_EQ(drawn[i]->m_font, texts[i].font);
        EXPECT_EQ(drawn[i]->ms_text, texts[i].text);
        EXPECT_EQ(drawn[i]->mi_colour, i == 4 ? YELLOW : WHITE);
    }

    struct Band {
        int y1, y2;
        uint32_t colour;
    };
    const Band bands[] = {{153, 173, 0xFF141414u}, {192, 204, 0xFF232323u}, {232, 244, 0xFF232323u},
                          {357, 377, 0xFF141414u}, {396, 408, 0xFF232323u}, {436, 448, 0xFF232323u}};
    std::vector<const CWidgetDrawCall*> blends;
    for (const CWidgetDrawCall& c : m_log)
        if (c.mi_kind == DRAW_BLEND)
            blends.push_back(&c);
    ASSERT_EQ(blends.size(), std::size(bands));
    for (size_t i = 0; i < blends.size(); ++i) {
        EXPECT_EQ(blends[i]->mi_x, 5);
        EXPECT_EQ(blends[i]->mi_x2, 180);
        EXPECT_EQ(blends[i]->mi_y, bands[i].y1);
        EXPECT_EQ(blends[i]->mi_y2, bands[i].y2);
        EXPECT_EQ(blends[i]->mi_colour, bands[i].colour);
    }
    // The fitness tracks, the second 2 pixels nearer its band's top.
    EXPECT_EQ(FillsAt(70, 163).size(), 2u);
    EXPECT_EQ(FillsAt(70, 362).size(), 2u);
    // Every drawing call stays inside the column at the left.
    for (const CWidgetDrawCall& c : m_log) {
        EXPECT_GE(c.mi_x, 5);
        EXPECT_LE(c.mi_x, 185);
        EXPECT_GE(c.mi_y, 113);
        EXPECT_LE(c.mi_y, 490);
    }
}

// The level name centred under the bar and the bar's fill, at the bands'
// edges; above 100 the bar is drawn but no name. The marker and the track
// are drawn first.
TEST_F(TacticsPanelTest, AggressionLevelsAtTheirEdges)
{
    g_userRole = USERROLE_BATTING;
    struct Row {
        float aggression;
        const char* name;
        int fillEnd;
    };
    const Row rows[] = {
        {0.0f, "Ultra Defensive", 45},    {19.9f, "Ultra Defensive", 64}, {20.0f, "Defensive", 65},
        {40.0f, "Normal", 85},            {60.0f, "Aggressive", 105},     {80.0f, "All out attack", 125},
        {100.0f, "All out attack", 145},  {100.1f, nullptr, 145},         {-3.0f, "Ultra Defensive", 42},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.aggression);
        EXPECT_EQ(AggressionLevelName(r.aggression) ? std::string(AggressionLevelName(r.aggression)) : "<none>",
                  r.name ? r.name : "<none>");
        // Batsman 2 against bowler 2: the row at 435.
        Batsman(1).mf_aggression[10] = r.aggression;
        Draw();
        EXPECT_EQ(TextStringAt(95, 456), r.name ? r.name : "<none>");
        if (const CWidgetDrawCall* c = TextAt(95, 456)) {
            EXPECT_EQ(c->mi_align, ALIGN_CENTRE);
            EXPECT_EQ(c->mi_colour, WHITE);
            EXPECT_EQ(c->m_font, &Game().m_smallFont);
        }
        const std::vector<CWidgetDrawCall> bar = FillsAt(45, 458);
        ASSERT_EQ(bar.size(), 2u); // the track, then the fill
        EXPECT_EQ(bar[0].mi_x2, 145);
        EXPECT_EQ(bar[0].mi_colour, TACTICS_BAR_TRACK);
        EXPECT_EQ(bar[1].mi_x2, r.fillEnd);
        EXPECT_EQ(bar[1].mi_y2, 468);
        EXPECT_EQ(bar[1].mi_colour, TACTICS_BAR);
        const std::vector<CWidgetDrawCall> marker = FillsAt(43, 458);
        ASSERT_EQ(marker.size(), 1u);
        EXPECT_EQ(marker[0].mi_x2, 45);
        EXPECT_EQ(marker[0].mi_colour, TACTICS_BAR);
    }
}

// Fitness: green above 70, amber above 45, red otherwise; the fill as long
// as the energy truncated (70.9 is green with a fill of 70 pixels). At 0 a one-pixel red column shows at the
// track's left end, and an aggression of 0 a one-pixel blue column right
// of the marker.
TEST_F(TacticsPanelTest, FitnessColoursAndOnePixelColumns)
{
    g_userRole = USERROLE_BATTING;
    struct Row {
        float energy;
        uint32_t colour;
        int fillEnd;
    };
    const Row rows[] = {{100.0f, TACTICS_FIT, 170}, {71.0f, TACTICS_FIT, 141},    {70.9f, TACTICS_FIT, 140},
                        {70.0f, TACTICS_TIRING, 140}, {46.0f, TACTICS_TIRING, 116}, {45.0f, TACTICS_TIRED, 115},
                        {0.5f, TACTICS_TIRED, 70},    {0.0f, TACTICS_TIRED, 70}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.energy);
        EXPECT_EQ(FitnessColour(r.energy), r.colour);
        Batsman(0).mf_energy = r.energy;
        Batsman(1).mf_energy = r.energy;
        Draw();
        for (int y : {163, 362}) {
            const std::vector<CWidgetDrawCall> bar = FillsAt(70, y);
            ASSERT_EQ(bar.size(), 2u);
            EXPECT_EQ(bar[0].mi_x2, 170);
            EXPECT_EQ(bar[0].mi_y2, y + 5);
            EXPECT_EQ(bar[0].mi_colour, TACTICS_TRACK);
            EXPECT_EQ(bar[1].mi_x2, r.fillEnd);
            EXPECT_EQ(bar[1].mi_y2, y + 5);
            EXPECT_EQ(bar[1].mi_colour, r.colour);
        }
    }

    // On the canvas, energy 0 leaves a one-pixel red column.
    Batsman(0).mf_aggression[9] = 0.0f;
    Draw();
    const CCanvas& canvas = System().Canvas();
    auto rgb = [&](int x, int y) { return canvas.At(x, y) & 0x00FFFFFFu; };
    EXPECT_EQ(rgb(70, 165), TACTICS_TIRED & 0x00FFFFFFu);
    EXPECT_EQ(rgb(71, 165), TACTICS_TRACK & 0x00FFFFFFu);
    // The aggression fill of zero width starts right of the marker; the
    // level name is written across the bar there, so the call is checked.
    const std::vector<CWidgetDrawCall> aggressionBar = FillsAt(45, 214);
    ASSERT_EQ(aggressionBar.size(), 2u);
    EXPECT_EQ(aggressionBar[1].mi_x2, 45);
    EXPECT_EQ(aggressionBar[1].mi_colour, TACTICS_BAR);
}

// Square k lights when the settling value is at least 2k: none below 0,
// one at 0, two at exactly 2, all five from 8.
TEST_F(TacticsPanelTest, SettlingSquares)
{
    g_userRole = USERROLE_BATTING;
    const struct {
        float settling;
        int lit;
    } rows[] = {{-1.0f, 0}, {-0.01f, 0}, {0.0f, 1}, {1.99f, 1}, {2.0f, 2}, {7.9f, 4}, {8.0f, 5}, {10.0f, 5}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.settling);
        Batsman(0).mf_confidence[9] = r.settling;   // row 191
        Batsman(1).mf_confidence[10] = r.settling;  // row 435
        Batsman(0).mf_confidence[10] = 10.0f;       // row 231, all lit
        Draw();
        EXPECT_EQ(LitSquares(191), r.lit);
        EXPECT_EQ(LitSquares(435), r.lit);
        EXPECT_EQ(LitSquares(231), 5);
    }
}

// The striker's name is yellow and his partner's white; after a change of
// strike the colours swap on the next frame. Runs follow each batsman.
TEST_F(TacticsPanelTest, StrikerYellowAndSwapsWithTheStrike)
{
    g_userRole = USERROLE_BATTING;
    Watched().mi_striker = Watched().mi_batsmanA;
    Draw();
    ASSERT_NE(TextAt(10, 128), nullptr);
    ASSERT_NE(TextAt(10, 332), nullptr);
    EXPECT_EQ(TextAt(10, 128)->mi_colour, YELLOW);
    EXPECT_EQ(TextAt(10, 332)->mi_colour, WHITE);
    Watched().mi_striker = Watched().mi_batsmanB;
    Draw();
    EXPECT_EQ(TextAt(10, 128)->mi_colour, WHITE);
    EXPECT_EQ(TextAt(10, 332)->mi_colour, YELLOW);
    // Batsmen at other positions: the names and runs follow the positions.
    Watched().mi_batsmanA = 4;
    Watched().mi_batsmanB = 2;
    Watched().mi_striker = 4;
    In().LineAtPosition(4).mi_threes = 5;
    Draw();
    EXPECT_EQ(TextStringAt(10, 128), Surname(In().LineAtPosition(4).mi_player));
    EXPECT_EQ(TextAt(10, 128)->mi_colour, YELLOW);
    EXPECT_EQ(TextStringAt(160, 128), "15");
    EXPECT_EQ(TextStringAt(10, 332), Surname(In().LineAtPosition(2).mi_player));
    EXPECT_EQ(TextAt(10, 332)->mi_colour, WHITE);
}

// Whichever side bats, the aggression, settling and fitness come from the
// batting side's records and the bowlers' names from the other side.
TEST_F(TacticsPanelTest, TheSideBattingIsReadWhicheverItIs)
{
    g_userRole = USERROLE_BATTING;
    CMatch& m = Watched();
    for (CMatchSide* side : {&m.m_home, &m.m_away}) {
        const bool home = side == &m.m_home;
        for (CMatchPlayer& mp : side->m_players) {
            mp.mf_energy = home ? 90.0f : 30.0f;
            for (float& a : mp.mf_aggression)
                a = home ? 85.0f : 25.0f;
            for (float& c : mp.mf_confidence)
                c = home ? 9.0f : -1.0f;
        }
    }
    for (bool awayBats : {false, true}) {
        SCOPED_TRACE(awayBats ? "away side bats" : "home side bats");
        CInnings& in = In();
        in.mi_battingSide = awayBats ? m.mi_awayId : m.mi_homeId;
        in.mi_fieldingSide = awayBats ? m.mi_homeId : m.mi_awayId;
        const CMatchSide& bowlers = awayBats ? m.m_home : m.m_away;
        Draw();
        EXPECT_EQ(FillsAt(70, 163).at(1).mi_x2, awayBats ? 100 : 160);
        EXPECT_EQ(FillsAt(70, 362).at(1).mi_x2, awayBats ? 100 : 160);
        EXPECT_EQ(FillsAt(45, 214).at(1).mi_x2, awayBats ? 70 : 130);
        EXPECT_EQ(TextStringAt(95, 212), awayBats ? "Defensive" : "All out attack");
        EXPECT_EQ(LitSquares(191), awayBats ? 0 : 5);
        EXPECT_EQ(TextStringAt(10, 191), "vs " + Surname(bowlers.m_players[9].mi_player));
        EXPECT_EQ(TextStringAt(10, 435), "vs " + Surname(bowlers.m_players[10].mi_player));
    }
}

// The fielding layout: the four counters and plan names come first, then
// each bowler's block, whose bands blend over the counters; texts, bands
// and bars at their places.
TEST_F(TacticsPanelTest, FieldingLayoutPlacesAndOrder)
{
    Fielding(4, 4);
    const int planCount = static_cast<int>(g_PaceBowlingPlans.size());
    ASSERT_GE(planCount, 4);
    for (CMatchPlayer* bowler : {&Bowler(9), &Bowler(10)})
        for (int& plan : bowler->mi_bowlingPlans)
            plan = 0;
    Bowler(9).SetPlanAgainst(0, 1);
    Bowler(9).SetPlanAgainst(1, 2);
    Bowler(10).SetPlanAgainst(0, 3);
    for (CBowlingPlan& plan : g_PaceBowlingPlans)
        plan.mb_edited = 0;
    Bowler(9).mf_energy = 80.0f;
    Bowler(10).mf_energy = 50.0f;
    Draw();

    auto planName = [](int k) {
        const CBowlingPlan& p = g_PaceBowlingPlans[static_cast<size_t>(k)];
        return std::string(p.ms_name, strnlen(p.ms_name, sizeof p.ms_name));
    };
    const std::string count = "/" + std::to_string(planCount);
    const std::string batsman1 = Surname(In().LineAtPosition(0).mi_player);
    const std::string batsman2 = Surname(In().LineAtPosition(1).mi_player);
    CFont* small = &Game().m_smallFont;
    CFont* title = &Game().m_titleFont;
    struct Expected {
        int kind, x, y;
        std::string text; // or the second corner "x2,y2" of a band
        uint32_t colour;
        CFont* font;
    };
    const Expected calls[] = {
        {DRAW_TEXT, 175, 191, "2" + count, WHITE, small},
        {DRAW_TEXT, 95, 211, planName(1), WHITE, small},
        {DRAW_TEXT, 175, 231, "3" + count, WHITE, small},
        {DRAW_TEXT, 95, 251, planName(2), WHITE, small},
        {DRAW_TEXT, 175, 395, "4" + count, WHITE, small},
        {DRAW_TEXT, 95, 415, planName(3), WHITE, small},
        {DRAW_TEXT, 175, 435, "1" + count, WHITE, small},
        {DRAW_TEXT, 95, 455, planName(0), WHITE, small},
        {DRAW_BLEND, 5, 127, "180,149", 0xFF000000u, nullptr},
        {DRAW_TEXT, 10, 128, Surname(In().m_bowling[9].mi_player), WHITE, title},
        {DRAW_BLEND, 5, 192, "180,204", 0xFF1E1E1Eu, nullptr},
        {DRAW_TEXT, 10, 191, "Bowl plan to " + batsman1, WHITE, small},
        {DRAW_BLEND, 5, 232, "180,244", 0xFF1E1E1Eu, nullptr},
        {DRAW_TEXT, 10, 231, "Bowl plan to " + batsman2, WHITE, small},
        {DRAW_BLEND, 5, 158, "180,178", 0xFF141414u, nullptr},
        {DRAW_TEXT, 10, 163, "Fitness", WHITE, small},
        {DRAW_FILL, 70, 168, "170,173", TACTICS_TRACK, nullptr},
        {DRAW_FILL, 70, 168, "150,173", TACTICS_FIT, nullptr},
        {DRAW_BLEND, 5, 331, "180,353", 0xFF000000u, nullptr},
        {DRAW_TEXT, 10, 332, Surname(In().m_bowling[10].mi_player), WHITE, title},
        {DRAW_BLEND, 5, 396, "180,408", 0xFF1E1E1Eu, nullptr},
        {DRAW_TEXT, 10, 395, "Bowl plan to " + batsman1, WHITE, small},
        {DRAW_BLEND, 5, 436, "180,448", 0xFF1E1E1Eu, nullptr},
        {DRAW_TEXT, 10, 435, "Bowl plan to " + batsman2, WHITE, small},
        {DRAW_BLEND, 5, 362, "180,382", 0xFF141414u, nullptr},
        {DRAW_TEXT, 10, 367, "Fitness", WHITE, small},
        {DRAW_FILL, 70, 372, "170,377", TACTICS_TRACK, nullptr},
        {DRAW_FILL, 70, 372, "120,377", TACTICS_TIRING, nullptr},
    };
    ASSERT_EQ(m_log.size(), std::size(calls));
    for (size_t i = 0; i < m_log.size(); ++i) {
        const CWidgetDrawCall& c = m_log[i];
        const Expected& e = calls[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(c.mi_kind, e.kind);
        EXPECT_EQ(c.mi_x, e.x);
        EXPECT_EQ(c.mi_y, e.y);
        EXPECT_EQ(c.mi_colour, e.colour);
        if (e.kind == DRAW_TEXT) {
            // A text too long for its row is shortened by the pages' rule
            // (checked for the room it leaves in the fitting tests): the
            // plan row's words give way to "vs" first.
            const std::string label = "Bowl plan to ";
            const bool planRowShort = e.text.rfind(label, 0) == 0 && c.ms_text == "vs " + e.text.substr(label.size());
            EXPECT_TRUE(c.ms_text == e.text || planRowShort) << c.ms_text << " from " << e.text;
            EXPECT_EQ(c.m_font, e.font);
            EXPECT_EQ(c.mi_align, e.x == 10 ? ALIGN_LEFT : ALIGN_CENTRE);
        } else {
            EXPECT_EQ(std::to_string(c.mi_x2) + "," + std::to_string(c.mi_y2), e.text);
        }
    }
}

// A plan that breaks the fielding restrictions is red even when the user
// made it; otherwise a user's plan is yellow and any other white. A plan
// index that names no plan of his list keeps its counter as it stands and
// shows no name: -1 on an empty list gives "0/0", a damaged 7 of three
// plans "8/3".
TEST_F(TacticsPanelTest, PlanNameColoursAndIndicesThatNameNoPlan)
{
    Fielding(4, 5);
    g_PaceBowlingPlans.resize(3);
    g_SpinBowlingPlans.clear();
    for (CBowlingPlan& plan : g_PaceBowlingPlans)
        plan.mb_edited = 0;
    g_PaceBowlingPlans[1].mb_edited = 1;
    g_PaceBowlingPlans[2].mb_edited = 1;
    Bowler(9).SetPlanAgainst(0, 0);
    Bowler(9).SetPlanAgainst(1, 1);
    g_planAllowed[0] = 0; // an ordinary plan, restricted
    g_planAllowed[1] = 1; // a user's plan, allowed
    Draw();
    EXPECT_EQ(TextAt(95, 211)->mi_colour, TACTICS_RESTRICTED_PLAN);
    EXPECT_EQ(TextAt(95, 251)->mi_colour, TACTICS_USER_PLAN);
    g_planAllowed[1] = 0; // the user's plan, restricted
    Bowler(9).SetPlanAgainst(0, 2);
    g_planAllowed[0] = 1;
    Draw();
    EXPECT_EQ(TextAt(95, 211)->mi_colour, TACTICS_USER_PLAN);
    EXPECT_EQ(TextAt(95, 251)->mi_colour, TACTICS_RESTRICTED_PLAN);

    // The spinner (type 5) on the empty spin list: stepping on makes -1.
    Bowler(10).SetPlanAgainst(0, 0);
    Bowler(10).NextPlanAgainst(0);
    Bowler(9).SetPlanAgainst(1, 7);
    Draw();
    EXPECT_EQ(TextStringAt(175, 395), "0/0");
    EXPECT_EQ(TextAt(95, 415), nullptr);
    EXPECT_EQ(TextStringAt(175, 231), "8/3");
    EXPECT_EQ(TextAt(95, 251), nullptr);
    // Stepping back makes 0, which on the empty list still names nothing.
    Bowler(10).PreviousPlanAgainst(0);
    Draw();
    EXPECT_EQ(TextStringAt(175, 395), "1/0");
    EXPECT_EQ(TextAt(95, 415), nullptr);
}

// A bowler of type 4 (medium) counts and names from the pace list, type 5
// (finger spin) from the spin list; the list follows his type, not his
// record's spinner byte.
TEST_F(TacticsPanelTest, BowlingTypeChoosesThePlanList)
{
    ASSERT_GE(g_SpinBowlingPlans.size(), 2u);
    ASSERT_NE(g_SpinBowlingPlans.size(), g_PaceBowlingPlans.size());
    struct Row {
        int type;
        const std::vector<CBowlingPlan>* list;
    };
    for (const Row& r : {Row{4, &g_PaceBowlingPlans}, Row{5, &g_SpinBowlingPlans}, Row{6, &g_SpinBowlingPlans},
                         Row{1, &g_PaceBowlingPlans}}) {
        SCOPED_TRACE(r.type);
        Fielding(r.type, r.type);
        EXPECT_EQ(&PlansForBowlingType(r.type), r.list);
        Bowler(9).mb_spinner = r.list == &g_PaceBowlingPlans ? 1 : 0;
        Bowler(9).SetPlanAgainst(0, 1);
        Draw();
        const CBowlingPlan& plan = (*r.list)[1];
        EXPECT_EQ(TextStringAt(175, 191), "2/" + std::to_string(r.list->size()));
        EXPECT_EQ(TextStringAt(95, 211), std::string(plan.ms_name, strnlen(plan.ms_name, sizeof plan.ms_name)));
    }
}

// Every plan the game's data offers is named whole between the arrows, in
// the pace list and in the spin list: only a name the user types may be
// longer than the panel's room and be cut.
TEST_F(TacticsPanelTest, EveryPlanOfTheDataIsNamedWhole)
{
    for (const int type : {4, 5}) {
        Fielding(type, type);
        const std::vector<CBowlingPlan>& list = PlansForBowlingType(type);
        ASSERT_GE(list.size(), 2u);
        for (size_t k = 0; k < list.size(); ++k) {
            const std::string name(list[k].ms_name, strnlen(list[k].ms_name, sizeof list[k].ms_name));
            SCOPED_TRACE(name);
            Bowler(9).SetPlanAgainst(0, static_cast<int>(k));
            Draw();
            EXPECT_EQ(TextStringAt(95, 211), name);
        }
    }
}

// While the Highlights window shows a replay nothing of the panel is drawn,
// in either layout; a role the panel does not know draws nothing either.
TEST_F(TacticsPanelTest, NothingWhileAReplayShows)
{
    for (int32_t role : {USERROLE_BATTING, USERROLE_FIELDING}) {
        SCOPED_TRACE(role);
        g_userRole = role;
        Draw();
        EXPECT_GT(m_log.size(), 20u);
        g_highlightsWindow->mb_visible = 1;
        Draw();
        EXPECT_TRUE(m_log.empty());
        // Not even through the screen's whole frame.
        m_log.clear();
        MatchScreen_Draw();
        EXPECT_EQ(std::count_if(m_log.begin(), m_log.end(),
                                [](const CWidgetDrawCall& c) {
                                    return c.mi_kind == DRAW_TEXT && (c.ms_text == "Fitness" ||
                                                                      c.ms_text.rfind("Bowl plan to", 0) == 0);
                                }),
                  0);
        g_highlightsWindow->mb_visible = 0;
    }
    g_userRole = 0;
    Draw();
    EXPECT_TRUE(m_log.empty());
}

// Values a damaged save could hold: bowler slots outside the eleven leave
// out their rows and blocks, a batsman position outside the eleven is held
// to it, and energy, aggression and settling that do not compare or are
// huge draw bars within reach.
TEST_F(TacticsPanelTest, DamagedValuesStayInBounds)
{
    CMatch& m = Watched();
    m.mi_bowler1 = -1;
    m.mi_bowler2 = 11;
    m.mi_batsmanA = 40;
    g_userRole = USERROLE_BATTING;
    Draw();
    EXPECT_EQ(TextAt(10, 191), nullptr);
    EXPECT_EQ(TextAt(10, 231), nullptr);
    EXPECT_EQ(TextStringAt(10, 128), Surname(In().LineAtPosition(10).mi_player));
    g_userRole = USERROLE_FIELDING;
    Draw();
    EXPECT_TRUE(m_log.empty());

    m.mi_bowler1 = 9;
    m.mi_bowler2 = 10;
    g_userRole = USERROLE_BATTING;
    CMatchPlayer& b = Batsman(40);
    b.mf_energy = std::numeric_limits<float>::quiet_NaN();
    b.mf_aggression[9] = 1e30f;
    b.mf_confidence[9] = std::numeric_limits<float>::quiet_NaN();
    Draw();
    EXPECT_EQ(FillsAt(70, 163).at(1).mi_x2, 70);
    EXPECT_EQ(FillsAt(70, 163).at(1).mi_colour, TACTICS_TIRED);
    EXPECT_EQ(FillsAt(45, 214).at(1).mi_x2, 45 + 10000);
    EXPECT_EQ(TextAt(95, 212), nullptr);
    EXPECT_EQ(LitSquares(191), 0);
}

// ------------------------------------------------------------ pictures

// The whole screen with the panel in each layout, values spread so every
// colour shows.
TEST_F(TacticsPanelTest, Screenshots)
{
    g_widgetDrawLog = nullptr;
    const float aggression[2][2] = {{15.0f, 55.0f}, {85.0f, 100.0f}};
    const float settling[2][2] = {{-1.0f, 2.0f}, {5.0f, 10.0f}};
    for (int k = 0; k < 2; ++k) {
        CMatchPlayer& bat = Batsman(k);
        bat.mf_energy = k == 0 ? 88.0f : 52.0f;
        bat.mf_aggression[9] = aggression[k][0];
        bat.mf_aggression[10] = aggression[k][1];
        bat.mf_confidence[9] = settling[k][0];
        bat.mf_confidence[10] = settling[k][1];
    }
    In().LineAtPosition(0).mi_fours = 4;
    In().LineAtPosition(0).mi_ones = 7;
    In().LineAtPosition(1).mi_twos = 3;
    // The screen's own controls for the role: the user's side bats.
    CMatch& m = Watched();
    m.mb_homeHuman = In().mi_battingSide == m.mi_homeId;
    m.mb_awayHuman = In().mi_battingSide == m.mi_awayId;
    MatchScreen_RefreshControls(true);
    ASSERT_EQ(g_userRole, USERROLE_BATTING);
    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("tactics_batting")));

    // The user's side fields: a pace bowler and a finger spinner, one plan
    // restricted, one of the user's own.
    m.mb_homeHuman = In().mi_fieldingSide == m.mi_homeId;
    m.mb_awayHuman = In().mi_fieldingSide == m.mi_awayId;
    MatchScreen_RefreshControls(true);
    ASSERT_EQ(g_userRole, USERROLE_FIELDING);
    Fielding(3, 5);
    Bowler(9).mf_energy = 74.0f;
    Bowler(10).mf_energy = 30.0f;
    Bowler(9).SetPlanAgainst(0, 0);
    Bowler(9).SetPlanAgainst(1, 1);
    Bowler(10).SetPlanAgainst(0, 0);
    Bowler(10).SetPlanAgainst(1, 1);
    g_PaceBowlingPlans[1].mb_edited = 1;
    g_planAllowed[2] = 0;
    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("tactics_fielding")));
    // The red plan name is on the canvas, under the second bowler.
    bool red = false;
    for (int x = 20; x < 170 && !red; ++x)
        for (int y = 395; y < 432 && !red; ++y)
            red = (System().Canvas().At(x, y) & 0x00FFFFFFu) == 0x00FF0000u;
    EXPECT_TRUE(red);
}

} // namespace tacticspaneltest
