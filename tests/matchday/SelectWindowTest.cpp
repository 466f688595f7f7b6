// The Select window's lists, from the recorded draw calls: the bowlers of
// the fielding side (over limit, greyed bowlers, the keeper, fitness bars,
// figures) and the batsmen of the batting side (average column by match
// type, batsmen at the crease, yet to bat and out).
#include "tests/matchday/InfoAreaDrawLog.h"
#include "tests/matchday/MatchDayShots.h"

#include "screens/matchday/MatchControls.h"
#include "screens/matchday/SelectWindow.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <string>

namespace selectwindowtest {

namespace {

constexpr uint32_t DIM_GREY = 0xFF9B9B9Bu;
constexpr uint32_t GREEN = 0xFF00E600u;
constexpr uint32_t AMBER = 0xFFDDA91Bu;
constexpr uint32_t RED = 0xFFFF0000u;

std::string Name(int playerIndex)
{
    const CPlayer& p = PlayerOrBlank(playerIndex);
    return std::string(p.ms_initials) + " " + p.ms_surname;
}

} // namespace

class SelectPanelTest : public InfoDrawTest {
protected:
    void SetUp() override
    {
        InfoDrawTest::SetUp();
        if (HasFatalFailure())
            return;
        EnterMatchScreen();
        ASSERT_NE(g_selectWindow, nullptr);
        wx = g_selectWindow->mi_x;
        wy = g_selectWindow->mi_y;
        CMatch& m = Watched();
        for (CBowlingLine& line : m.CurrentInnings().m_bowling)
            line = CBowlingLine{};
        m.mi_bowler1 = 0;
        m.mi_bowler2 = 1;
        Fielding().SetKeeperPosition(m.CurrentInningsSlot(), 10);
    }

    CMatchSide& Fielding()
    {
        CMatch& m = Watched();
        return m.CurrentInnings().mi_fieldingSide == m.mi_homeId ? m.m_home : m.m_away;
    }
    CMatchSide& Batting()
    {
        CMatch& m = Watched();
        return m.CurrentInnings().mi_battingSide == m.mi_homeId ? m.m_home : m.m_away;
    }

    void DrawBowlers()
    {
        g_selectMode = SELECTMODE_BOWLER;
        Draw([] { SelectBowlerPanel_Draw(); });
    }
    void DrawBatsmen()
    {
        g_selectMode = SELECTMODE_BATSMAN;
        Draw([] { SelectBowlerPanel_Draw(); });
    }

    // The text line of row i, and its icon's top.
    int Y(int row) const { return wy + 92 + 25 * row; }
    int IconY(int row) const { return wy + 93 + 25 * row; }

    uint32_t ColourAt(int x, int y) const
    {
        const CWidgetDrawCall* c = TextCall(x, y);
        return c ? c->mi_colour : 0;
    }
    const CWidgetDrawCall* Fill(int x1, int y1, int x2, int y2) const
    {
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == DRAW_FILL && c.mi_x == x1 && c.mi_y == y1 && c.mi_x2 == x2 && c.mi_y2 == y2)
                return &c;
        return nullptr;
    }

    int wx = 0;
    int wy = 0;
};

// The over limit is told only in a limited-overs match that sets one; a
// bowler is grey once his completed overs reach a limit of 1 to 14 overs,
// white one ball short of it, and never grey for his overs in a multi-day
// match.
TEST_F(SelectPanelTest, OverLimitLineAndGreyBowlerByMatchType)
{
    CMatch& m = Watched();
    struct Row {
        int type;
        int limit;
        int balls;
        bool line;
        bool grey;
    };
    const Row rows[] = {
        {MATCHTYPE_ONE_DAY, 10, 60, true, true},  {MATCHTYPE_ONE_DAY, 10, 59, true, false},
        {MATCHTYPE_ODI, 10, 61, true, true},      {MATCHTYPE_20_OVERS, 4, 24, true, true},
        {MATCHTYPE_7, 14, 84, true, true},        {MATCHTYPE_6, 15, 89, true, false},
        // Beyond 14 overs, and where no limit is set, the limit itself greys
        // nobody, but a bowler the engine would not take for the over is grey
        // all the same (it counts a limit of 0 as spent from the first over).
        {MATCHTYPE_6, 15, 90, true, true},        {MATCHTYPE_ONE_DAY, 0, 60, false, true},
        {MATCHTYPE_MULTI_DAY, 10, 60, false, false},
        {MATCHTYPE_TEST, 10, 60, false, false},   {MATCHTYPE_5, 4, 60, false, false},
    };
    const int slot = 3;
    const int player = Fielding().m_players[slot].mi_player;
    for (const Row& r : rows) {
        SCOPED_TRACE("type " + std::to_string(r.type) + " limit " + std::to_string(r.limit) + " balls " +
                     std::to_string(r.balls));
        m.mi_matchType = r.type;
        m.m_conditions.mi_oversPerBowler = r.limit;
        m.CurrentInnings().m_bowling[slot].mi_balls = r.balls;
        DrawBowlers();
        EXPECT_EQ(TextAt(wx + 300, wy + 40),
                  r.line ? std::to_string(r.limit) + " overs per bowler maximum in this innings" : "");
        const uint32_t f = r.grey ? GREY : WHITE;
        EXPECT_EQ(TextAt(wx + 35, Y(slot)), Name(player));
        EXPECT_EQ(ColourAt(wx + 35, Y(slot)), f);
        EXPECT_EQ(ColourAt(wx + 300, Y(slot)), f); // his bowling style
        EXPECT_EQ(ColourAt(wx + 380, Y(slot)), f); // his overs
        EXPECT_EQ(ColourAt(wx + 395, Y(slot)), GREY);
        EXPECT_EQ(ColourAt(wx + 560, Y(slot)), f); // his skill
        // A bowler who has not bowled is white whatever the limit it sets.
        if (r.limit > 0) {
            EXPECT_EQ(ColourAt(wx + 35, Y(slot + 1)), WHITE);
        }
    }
    EXPECT_EQ(TextAt(wx + 300, wy + 65), "Type");
    EXPECT_EQ(TextAt(wx + 380, wy + 65), "Figures");
    EXPECT_EQ(TextAt(wx + 650, wy + 65), "Fitness %");
    EXPECT_EQ(TextAt(wx + 560, wy + 65), "Skill");
    EXPECT_EQ(TextCall(wx + 560, wy + 65)->mi_align, ALIGN_CENTRE);
    EXPECT_EQ(TextCall(wx + 560, wy + 65)->m_font, TitleFont());
}

// The keeper's row reads "Cannot bowl" in dim grey, also when he is one of
// the two bowlers in use, with his keeper's icon and nothing else; the two
// bowlers in use are marked.
TEST_F(SelectPanelTest, KeeperCannotBowlAndTheBowlersInUseAreMarked)
{
    CMatch& m = Watched();
    const int keeper = 4;
    Fielding().SetKeeperPosition(m.CurrentInningsSlot(), keeper);
    m.mi_bowler1 = keeper;
    m.mi_bowler2 = 6;
    m.CurrentInnings().m_bowling[keeper].mi_balls = 30;
    DrawBowlers();
    const int keeperPlayer = Fielding().m_players[keeper].mi_player;
    EXPECT_EQ(TextAt(wx + 35, Y(keeper)), Name(keeperPlayer));
    EXPECT_EQ(ColourAt(wx + 35, Y(keeper)), DIM_GREY);
    EXPECT_EQ(TextAt(wx + 300, Y(keeper)), "Cannot bowl");
    EXPECT_EQ(ColourAt(wx + 300, Y(keeper)), DIM_GREY);
    EXPECT_EQ(TileAt(wx + 10, IconY(keeper)), GetPlayerRoleIcon(keeperPlayer));
    EXPECT_EQ(TextAt(wx + 380, Y(keeper)), "");
    EXPECT_EQ(TextAt(wx + 560, Y(keeper)), "");
    EXPECT_EQ(Fill(wx + 650, Y(keeper), wx + 700, Y(keeper) + 21), nullptr);

    const int second = Fielding().m_players[6].mi_player;
    EXPECT_EQ(TextAt(wx + 35, Y(6)), Name(second) + " (B2)");
    EXPECT_EQ(TileAt(wx + 10, IconY(6)), GetPlayerRoleIconNoKeeper(second));
    const CPlayer& p = PlayerOrBlank(second);
    EXPECT_EQ(TextAt(wx + 300, Y(6)), p.GetBowlingStyleAbbrev());
    EXPECT_EQ(TextAt(wx + 560, Y(6)), std::to_string(p.mi_bowlingSkill));
    for (int i = 0; i < SIDE_PLAYERS; ++i) {
        const std::string name = TextAt(wx + 35, Y(i));
        EXPECT_EQ(name.find("(B1)"), std::string::npos) << i;
        if (i != 6) {
            EXPECT_EQ(name.find("(B2)"), std::string::npos) << i;
        }
    }

    m.mi_bowler1 = 2;
    DrawBowlers();
    EXPECT_EQ(TextAt(wx + 35, Y(2)), Name(Fielding().m_players[2].mi_player) + " (B1)");
    EXPECT_EQ(TextAt(wx + 300, Y(keeper)), "Cannot bowl");
}

// A second wicket-keeper who plays as a batsman (the match's keeper is
// another) is a bowler like any other in Select New Bowler: his row shows
// the type he bowls, by arm and type, not the keeper's "WK"; the match's
// keeper still cannot bowl. A picture of the window.
TEST_F(SelectPanelTest, ASecondKeeperShowsTheTypeHeBowls)
{
    const int keeper = 10; // the match's keeper (SetUp)
    const int second = 5;
    CPlayer& p = g_Players[static_cast<size_t>(Fielding().m_players[second].mi_player)];
    CPlayer& k = g_Players[static_cast<size_t>(Fielding().m_players[keeper].mi_player)];
    k.mi_keeperStatus = 1;
    struct Case {
        int arm, type;
        const char* shown;
    };
    const Case cases[] = {{0, 5, "OS"}, {1, 2, "LFM"}, {1, 5, "SLA"}, {0, 0, "-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        p.mi_keeperStatus = 1;
        p.mi_bowlingArm = c.arm;
        p.mi_bowlingType = c.type;
        DrawBowlers();
        EXPECT_EQ(TextAt(wx + 300, Y(second)), c.shown);
        EXPECT_EQ(TextAt(wx + 300, Y(keeper)), "Cannot bowl");
    }
    p.mi_bowlingArm = 0;
    p.mi_bowlingType = 2;
    MatchScreen_OpenSelectBowler();
    ASSERT_TRUE(g_selectWindow->mb_visible);
    g_widgetDrawLog = nullptr;
    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("select_bowler_second_keeper")));
    g_widgetDrawLog = &m_log;
}

// Select New Bowler at an over's end: the rows of the bowlers the engine
// would refuse (the other end's bowler, the keeper, an exhausted bowler
// while a fresher one may bowl) are grey and take no click; the others are
// white and answer. With nobody fresh left the exhausted bowlers may bowl.
TEST_F(SelectPanelTest, BowlersTheEngineWouldRefuseAreGreyAndTakeNoClick)
{
    CMatch& m = Watched();
    m.CurrentInnings().mi_balls = 66;
    m.mi_extrasThisOver = 0;
    m.mi_currentBowler = 1; // due for the next over; 0 bowled the last
    for (CMatchPlayer& p : Fielding().m_players)
        p.mf_energy = 100.0f;
    const int exhausted = 3;
    Fielding().m_players[exhausted].mf_energy = BOWLER_EXHAUSTED_ENERGY - 10.0f;
    MatchScreen_OpenSelectBowler();
    DrawBowlers();
    for (int i = 0; i < SIDE_PLAYERS; ++i) {
        SCOPED_TRACE(i);
        const bool refused = i == 0 || i == exhausted || i == 10;
        EXPECT_EQ(m.MayChooseBowler(i), !refused);
        EXPECT_EQ(g_selectRowSpots[i]->mb_disabled != 0, refused);
        if (i != 10) {
            EXPECT_EQ(ColourAt(wx + 35, Y(i)), refused ? GREY : WHITE);
        }
    }
    // Everyone but the exhausted man spent: he may bowl again.
    for (CMatchPlayer& p : Fielding().m_players)
        p.mf_energy = BOWLER_EXHAUSTED_ENERGY - 10.0f;
    MatchScreen_OpenSelectBowler();
    DrawBowlers();
    EXPECT_FALSE(g_selectRowSpots[exhausted]->mb_disabled);
    EXPECT_EQ(ColourAt(wx + 35, Y(exhausted)), WHITE);
    g_selectWindow->Hide();
}

// The bar fills half a pixel a point of energy from wx + 651: a fresh
// bowler reaches wx + 699. Its colour goes by the energy itself: above 70
// green, above 45 amber, else red.
TEST_F(SelectPanelTest, FitnessBarLengthAndColour)
{
    struct Row {
        float energy;
        int right; // the bar's right edge, less wx
        uint32_t colour;
    };
    const Row rows[] = {
        {100.0f, 699, GREEN}, {71.0f, 684, GREEN}, {70.0f, 684, AMBER}, {45.9f, 671, AMBER},
        {45.0f, 671, RED},    {1.0f, 649, RED},    {0.0f, 649, RED},    {250.0f, 699, GREEN},
    };
    const int slot = 2;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.energy);
        Fielding().m_players[slot].mf_energy = r.energy;
        DrawBowlers();
        const int y = Y(slot);
        const CWidgetDrawCall* box = Fill(wx + 650, y, wx + 700, y + 21);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->mi_colour, 0xFF000000u);
        const CWidgetDrawCall* bar = Fill(wx + 651, y + 1, wx + r.right, y + 20);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->mi_colour, r.colour);
    }
}

// Figures only for a bowler who has bowled a ball: overs (whole or with
// the balls of the unfinished one), maidens, runs, wickets, parted by grey
// dashes; the wickets stand further right as the runs grow a digit.
TEST_F(SelectPanelTest, FiguresAfterTheFirstBallOnly)
{
    CInnings& in = Watched().CurrentInnings();
    struct Row {
        int balls;
        int runs;
        const char* overs;
        int dash; // the last dash, less wx; the wickets 15 further
    };
    const Row rows[] = {{13, 9, "2.1", 455}, {12, 45, "2", 458}, {61, 123, "10.1", 462}, {6, 10, "1", 458},
                        {48, 100, "8", 462}};
    const int slot = 5;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.overs);
        CBowlingLine& line = in.m_bowling[slot];
        line.mi_balls = r.balls;
        line.mi_runs = r.runs;
        line.mi_maidens = 1;
        line.mi_wickets = 3;
        DrawBowlers();
        const int y = Y(slot);
        EXPECT_EQ(TextAt(wx + 380, y), r.overs);
        EXPECT_EQ(TextAt(wx + 395, y), "-");
        EXPECT_EQ(TextAt(wx + 410, y), "1");
        EXPECT_EQ(TextAt(wx + 425, y), "-");
        EXPECT_EQ(TextAt(wx + 440, y), std::to_string(r.runs));
        EXPECT_EQ(TextAt(wx + r.dash, y), "-");
        EXPECT_EQ(ColourAt(wx + r.dash, y), GREY);
        EXPECT_EQ(TextAt(wx + r.dash + 15, y), "3");
        EXPECT_EQ(TextCall(wx + 380, y)->mi_align, ALIGN_CENTRE);
    }
    // No ball yet (wides and no balls are no balls bowled): nothing under
    // "Figures".
    in.m_bowling[slot] = CBowlingLine{};
    in.m_bowling[slot].mi_runs = 4;
    in.m_bowling[slot].mi_wides = 4;
    DrawBowlers();
    for (int x : {380, 395, 410, 425, 440, 455, 470})
        EXPECT_EQ(TextAt(wx + x, Y(slot)), "") << x;
    EXPECT_NE(TextAt(wx + 560, Y(slot)), "");
}

// The average column by match type: Test, ODI, first-class or List A
// career average, "-" without a completed innings; none for the other
// types, the twenty-over match among them.
TEST_F(SelectPanelTest, BatsmanAverageColumnByMatchType)
{
    CMatch& m = Watched();
    CInnings& in = m.CurrentInnings();
    for (int i = 0; i < SIDE_PLAYERS; ++i)
        in.LineAtPosition(i).mi_howOut = DISMISSAL_DID_NOT_BAT;
    CPlayer* withAverage = PlayerByIndex(in.LineAtPosition(3).mi_player);
    CPlayer* without = PlayerByIndex(in.LineAtPosition(4).mi_player);
    ASSERT_NE(withAverage, nullptr);
    ASSERT_NE(without, nullptr);
    struct Row {
        int type;
        int block;
        const char* heading;
    };
    const Row rows[] = {
        {MATCHTYPE_TEST, STATS_TEST, "Test Ave"},      {MATCHTYPE_ODI, STATS_ODI, "ODI Ave"},
        {MATCHTYPE_MULTI_DAY, STATS_FIRST_CLASS, "FC Ave"}, {MATCHTYPE_5, STATS_FIRST_CLASS, "FC Ave"},
        {MATCHTYPE_ONE_DAY, STATS_LIST_A, "List-A Ave"}, {MATCHTYPE_6, STATS_LIST_A, "List-A Ave"},
        {MATCHTYPE_7, -1, ""},                          {MATCHTYPE_20_OVERS, -1, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        for (int b = 0; b < STATS_BLOCK_COUNT; ++b) {
            withAverage->m_stats[b].mf_battingAverage = b == r.block ? 34.567f : 11.0f;
            without->m_stats[b].mf_battingAverage = b == r.block ? NO_BATTING_AVERAGE : 12.0f;
        }
        m.mi_matchType = r.type;
        DrawBatsmen();
        EXPECT_EQ(TextAt(wx + 650, wy + 60), r.heading);
        EXPECT_EQ(TextAt(wx + 650, Y(3)), r.block >= 0 ? "34.57" : "");
        EXPECT_EQ(TextAt(wx + 650, Y(4)), r.block >= 0 ? "-" : "");
        EXPECT_EQ(TextAt(wx + 250, wy + 60), "Position");
        EXPECT_EQ(TextAt(wx + 450, wy + 60), "Skill");
    }
}

// A batsman at the crease shows his name in yellow alone; one yet to bat
// his order, hand and rating in white; one out his dismissal in grey. The
// keeper's row has the keeper's icon.
TEST_F(SelectPanelTest, BatsmanRowsByHowOut)
{
    CMatch& m = Watched();
    m.mi_matchType = MATCHTYPE_MULTI_DAY;
    CInnings& in = m.CurrentInnings();
    const int keeper = 7;
    Batting().SetKeeperPosition(m.CurrentInningsSlot(), keeper);
    const int bowlerSlot = 8;
    const int bowler = in.m_bowling[bowlerSlot].mi_player = Fielding().m_players[bowlerSlot].mi_player;
    const int fielder = Fielding().m_players[9].mi_player;
    const std::string b = PlayerSurname(bowler);
    const std::string f = PlayerSurname(fielder);
    struct Row {
        int howOut;
        std::string text; // at wx + 250
        uint32_t colour;
    };
    const Row rows[] = {
        {DISMISSAL_BOWLED, "b " + b, GREY},
        {DISMISSAL_LBW, "lbw b " + b, GREY},
        {DISMISSAL_CAUGHT, "c " + f + " b " + b, GREY},
        {DISMISSAL_STUMPED, "st " + f + " b " + b, GREY},
        {DISMISSAL_RUN_OUT, "run out", GREY},
        {DISMISSAL_HIT_WICKET, "", GREY},
        {DISMISSAL_NOT_OUT, "", YELLOW},
    };
    for (int i = 0; i < SIDE_PLAYERS; ++i) {
        CBattingLine& line = in.LineAtPosition(i);
        line.mi_howOut = i < 7 ? rows[i].howOut : DISMISSAL_DID_NOT_BAT;
        line.mi_bowlerSlot = bowlerSlot;
        line.mi_fielder = fielder;
    }
    DrawBatsmen();
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const int player = in.LineAtPosition(i).mi_player;
        EXPECT_EQ(TextAt(wx + 30, Y(i)), Name(player));
        EXPECT_EQ(ColourAt(wx + 30, Y(i)), rows[i].colour);
        EXPECT_EQ(TextAt(wx + 250, Y(i)), rows[i].text);
        if (!rows[i].text.empty()) {
            EXPECT_EQ(ColourAt(wx + 250, Y(i)), GREY);
        }
        EXPECT_EQ(TextAt(wx + 450, Y(i)), "");
        EXPECT_EQ(TextAt(wx + 650, Y(i)), "");
        EXPECT_EQ(TileAt(wx + 10, IconY(i)), GetPlayerRoleIconNoKeeper(player));
    }
    for (int i = 7; i < SIDE_PLAYERS; ++i) {
        SCOPED_TRACE(i);
        const int player = in.LineAtPosition(i).mi_player;
        const CPlayer& p = PlayerOrBlank(player);
        EXPECT_EQ(TextAt(wx + 30, Y(i)), Name(player));
        EXPECT_EQ(ColourAt(wx + 30, Y(i)), WHITE);
        const std::string order = p.GetBattingOrderText();
        EXPECT_EQ(TextAt(wx + 250, Y(i)), order + " (" + p.GetBattingHandText() + ")");
        EXPECT_EQ(TextAt(wx + 450, Y(i)), p.GetBattingRatingText());
        EXPECT_EQ(ColourAt(wx + 450, Y(i)), WHITE);
        EXPECT_NE(TextAt(wx + 650, Y(i)), "");
        EXPECT_EQ(TileAt(wx + 10, IconY(i)),
                  i == keeper ? GetPlayerRoleIcon(player) : GetPlayerRoleIconNoKeeper(player));
    }
}

} // namespace selectwindowtest
