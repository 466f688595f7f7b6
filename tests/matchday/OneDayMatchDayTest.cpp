// A one-day international on the match screen as a national coach meets
// it: how the screens name two players of one surname, the powerplay line
// beside the score line, the situation line of the first innings and the
// required rate once the match is over; pictures of the innings' start, of
// the finished match and of its scorecard.
#include "tests/common/FittedText.h"
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"

#include "screens/matchday/MatchScreen.h"
#include "screens/matchday/MatchText.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/matchday/SituationPanel.h"
#include "shell/gui/Widget.h"
#include "world/Player.h"
#include "world/WorldTables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace onedaymatchdaytest {

namespace {

using namespace matchday_fixture;

CPlayer& Record(int index) { return g_Players[static_cast<size_t>(index)]; }

void SetSurname(int index, const char* surname)
{
    std::snprintf(Record(index).ms_surname, sizeof Record(index).ms_surname, "%s", surname);
}

void SetInitials(int index, const char* initials)
{
    std::snprintf(Record(index).ms_initials, sizeof Record(index).ms_initials, "%s", initials);
}

} // namespace

class OneDayMatchDayTest : public MatchDayScreenTest {
protected:
    void TearDown() override
    {
        g_widgetDrawLog = nullptr;
        if (m_headless && g_pGame && g_pGame->mi_currentScreen == SCORECARD_SCREEN)
            Game().SwitchScreen(MAIN_SCREEN);
        MatchDayScreenTest::TearDown();
    }

    // The watched match made a one-day international of 50 overs, its first
    // powerplay in force from the first ball.
    CMatch& MakeOneDayInternational()
    {
        CMatch& m = Watched();
        m.mi_matchType = MATCHTYPE_ODI;
        m.mi_length = 50;
        m.m_innings[0].StartPowerplay();
        m.m_innings[1].StartPowerplay();
        return m;
    }

    // Players of both elevens: slot k of the home side and of the away side.
    int HomePlayer(int k) { return Watched().m_home.m_players[k].mi_player; }
    int AwayPlayer(int k) { return Watched().m_away.m_players[k].mi_player; }

    // Every text drawn in one frame of the current screen.
    std::vector<CWidgetDrawCall> Frame()
    {
        m_log.clear();
        g_widgetDrawLog = &m_log;
        Game().Render();
        g_widgetDrawLog = nullptr;
        return m_log;
    }
    bool Drawn(const std::string& text)
    {
        for (const CWidgetDrawCall& c : Frame())
            if (c.mi_kind == DRAW_TEXT && c.ms_text == text)
                return true;
        return false;
    }
    bool DrawnContaining(const std::string& part)
    {
        for (const CWidgetDrawCall& c : Frame())
            if (c.mi_kind == DRAW_TEXT && c.ms_text.find(part) != std::string::npos)
                return true;
        return false;
    }

    void Shot(const char* name)
    {
        Game().Render();
        ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath(name)));
    }

    std::vector<CWidgetDrawCall> m_log;
};

// A player is named by his surname alone while no other player of either
// eleven shares it; two of a surname, on one side or on opposite sides, are
// named with their initials; a player listed in two slots is not his own
// namesake; an index outside the table names nobody.
TEST_F(OneDayMatchDayTest, PlayersOfOneSurnameAreNamedWithTheirInitials)
{
    CMatch& m = MakeOneDayInternational();
    const int a = HomePlayer(0);
    const int b = HomePlayer(1);
    const int c = AwayPlayer(3);
    for (int k = 0; k < SIDE_PLAYERS; ++k) {
        SetSurname(HomePlayer(k), ("Home" + std::to_string(k)).c_str());
        SetSurname(AwayPlayer(k), ("Away" + std::to_string(k)).c_str());
    }
    SetInitials(a, "AB");
    SetInitials(b, "CD");
    SetInitials(c, "EF");

    struct Case {
        const char* what;
        const char* surnameA;
        const char* surnameB;
        const char* surnameC;
        int player;
        std::string name;
    };
    const Case cases[] = {
        {"all different", "Narayan", "Ormsby", "Quell", a, "Narayan"},
        {"two of a side", "Narayan", "Narayan", "Quell", a, "AB Narayan"},
        {"two of a side, the other", "Narayan", "Narayan", "Quell", b, "CD Narayan"},
        {"one each side", "Ormsby", "Narayan", "Ormsby", c, "EF Ormsby"},
        {"one each side, home", "Ormsby", "Narayan", "Ormsby", a, "AB Ormsby"},
        {"three of a name", "Ormsby", "Ormsby", "Ormsby", b, "CD Ormsby"},
        {"the others alone", "Ormsby", "Ormsby", "Quell", c, "Quell"},
        {"no player", "Ormsby", "Ormsby", "Quell", -1, ""},
        {"beyond the table", "Ormsby", "Ormsby", "Quell", static_cast<int>(g_Players.size()), ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        SetSurname(a, k.surnameA);
        SetSurname(b, k.surnameB);
        SetSurname(c, k.surnameC);
        EXPECT_EQ(MatchPlayerName(m, k.player), k.name);
    }

    // One player in two slots (a damaged eleven) has no namesake in himself.
    SetSurname(a, "Narayan");
    SetSurname(b, "Ormsby");
    const int saved = m.m_home.m_players[5].mi_player;
    m.m_home.m_players[5].mi_player = a;
    EXPECT_EQ(MatchPlayerName(m, a), "Narayan");
    m.m_home.m_players[5].mi_player = saved;
    // A shared surname without initials stays the surname alone.
    SetSurname(b, "Narayan");
    SetInitials(a, "");
    EXPECT_EQ(MatchPlayerName(m, a), "Narayan");
    // Without a match there is nobody to share it with.
    EXPECT_EQ(MatchPlayerName(nullptr, b), "Narayan");
}

// The match screen and its scorecard name two Narayans apart wherever they
// name a player: the batsmen, the aggression rows against the bowler, the
// bowling plans against the batsmen, the recent balls, the scorecard's
// summary. Pictures: the innings under way with its powerplay line and its
// situation line; the finished match, where no rate is required any more;
// its scorecard.
TEST_F(OneDayMatchDayTest, ScreenshotsOfAOneDayInternational)
{
    CMatch& m = MakeOneDayInternational();
    std::printf("figure: the match: %s v %s\n", m.GetSideName(m.mi_homeId), m.GetSideName(m.mi_awayId));

    // Both sides get a Narayan: the batting side's two openers and the
    // fielding side's opening bowler.
    CInnings& first = m.m_innings[0];
    const CMatchSide& fielding = first.mi_battingSide == m.mi_homeId ? m.m_away : m.m_home;
    const int batsman = first.LineAtPosition(0).mi_player;
    const int bowler = fielding.m_players[fielding.mi_openingBowler1].mi_player;
    SetSurname(batsman, "Narayan");
    SetSurname(bowler, "Narayan");
    const std::string batsmanName = MatchPlayerName(m, batsman);
    const std::string bowlerName = MatchPlayerName(m, bowler);
    ASSERT_NE(batsmanName, bowlerName);
    EXPECT_NE(batsmanName, "Narayan");

    // Six overs of the first innings, the user's side batting.
    PlayComputerUntil([&] { return first.mi_balls >= 36; });
    m.mb_homeHuman = first.mi_battingSide == m.mi_homeId;
    m.mb_awayHuman = !m.mb_homeHuman;
    EnterMatchScreen();
    ASSERT_EQ(Game().mi_currentScreen, MATCH_SCREEN);
    g_topView = TOPVIEW_OVERVIEW;
    ASSERT_EQ(m.CurrentInningsSlot(), 0);
    ASSERT_TRUE(first.IsPowerplayActive());
    EXPECT_TRUE(Drawn("POWERPLAY 1"));
    EXPECT_TRUE(Drawn("(until 10.0 overs)"));
    // The recent overs name the bowler, the panels the batsman (while he is
    // in).
    EXPECT_TRUE(Drawn(bowlerName));
    EXPECT_FALSE(Drawn("Narayan"));
    EXPECT_TRUE(Drawn(batsmanName) || first.LineAtPosition(0).mi_howOut > 0);
    EXPECT_FALSE(DrawnContaining("lead by 0 runs"));
    EXPECT_FALSE(Drawn("R.R. Req"));
    ASSERT_NO_FATAL_FAILURE(Shot("odi_innings_start"));

    // The fielding side's view: the bowling plans name the batsmen.
    Game().SwitchScreen(MAIN_SCREEN);
    m.mb_homeHuman = !m.mb_homeHuman;
    m.mb_awayHuman = !m.mb_awayHuman;
    EnterMatchScreen();
    g_topView = TOPVIEW_OVERVIEW;
    // The plan rows name him whole, initials and all: where the row has no
    // room for its words and his name, the words give way to "vs".
    bool planRow = false;
    for (const CWidgetDrawCall& c : Frame())
        planRow = planRow || (c.mi_kind == DRAW_TEXT &&
                              (c.ms_text == "Bowl plan to " + batsmanName || c.ms_text == "vs " + batsmanName) &&
                              c.mi_x == 10);
    EXPECT_TRUE(planRow || first.LineAtPosition(0).mi_howOut > 0);
    ASSERT_NO_FATAL_FAILURE(Shot("odi_innings_start_fielding"));
    m.mb_homeHuman = !m.mb_homeHuman;
    m.mb_awayHuman = !m.mb_awayHuman;

    // To the end of the match: the chase over, no rate is required.
    Game().SwitchScreen(MAIN_SCREEN);
    PlayComputerUntil([&] { return m.mi_status == MATCHSTATUS_FINISHED; });
    ASSERT_EQ(m.mi_status, MATCHSTATUS_FINISHED);
    ASSERT_EQ(m.CurrentInningsSlot(), 1);
    std::printf("figure: %s\n", m.GetSituationText());
    EnterMatchScreen();
    g_topView = TOPVIEW_OVERVIEW;
    EXPECT_FALSE(Drawn("R.R. Req"));
    ASSERT_NO_FATAL_FAILURE(Shot("odi_finished_overview"));
    g_topView = TOPVIEW_SCORECARD;
    g_scoreboardInnings = 1;
    bool dimmed = false;
    bool value = false;
    for (const CWidgetDrawCall& c : Frame()) {
        dimmed = dimmed || (c.mi_kind == DRAW_TEXT && c.ms_text == "RR Req:" && c.mi_colour == 0xFF9B9B9Bu);
        value = value || (c.mi_kind == DRAW_TEXT && c.mi_x == 940 && c.mi_y == 305);
    }
    EXPECT_TRUE(dimmed);
    EXPECT_FALSE(value);
    ASSERT_NO_FATAL_FAILURE(Shot("odi_finished_scorecard_view"));

    // The scorecard screen's summary.
    Game().SwitchScreen(MAIN_SCREEN);
    ScorecardScreen_OpenMatch(m.mi_matchId);
    ASSERT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    EXPECT_FALSE(Drawn("Narayan"));
    ASSERT_NO_FATAL_FAILURE(Shot("odi_scorecard"));
}

} // namespace onedaymatchdaytest
