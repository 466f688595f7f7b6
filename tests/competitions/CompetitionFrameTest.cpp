// The competition centre's frame: which page a visit opens on, the page
// buttons each kind of competition shows, the season buttons of the Future
// Series page, and an id that no record holds.
#include "tests/competitions/CompetitionPageKit.h"

#include "career/ScreenIds.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TitleBar.h"
#include "world/Competition.h"
#include "world/Ground.h"

#include <cstring>
#include <string>

namespace competitionframetest {

constexpr int32_t CURRENT_SEASON = 364;
constexpr int32_t LEAGUE = 10;
constexpr int32_t OLD_LEAGUE = 20;
constexpr int32_t GROUP_TOURNAMENT = 505;

class CCompetitionFrameTest : public comptest::CCompetitionPageTest {
protected:
    void SetUp() override
    {
        comptest::CCompetitionPageTest::SetUp();
        m_calendar.m_date.mi_seasonId = CURRENT_SEASON;
        for (int32_t s = CURRENT_SEASON - 2; s <= CURRENT_SEASON + 2; ++s) {
            CSeason season;
            season.mi_id = s;
            std::snprintf(season.ms_name, sizeof season.ms_name, "S%d", s);
            g_Seasons.push_back(season);
        }
        AddCompetition(LEAGUE, "Harbour League", CURRENT_SEASON);
        AddCompetition(OLD_LEAGUE, "Old League", CURRENT_SEASON - 1);
        AddCompetition(COMPID_TEST_RANKINGS, "Test Rankings", CURRENT_SEASON);
        AddCompetition(COMPID_ODI_RANKINGS, "ODI Rankings", CURRENT_SEASON);
        AddCompetition(GROUP_TOURNAMENT, "Twenty Cup", -1);
        CGroupTournament t;
        t.mi_id = GROUP_TOURNAMENT;
        t.mi_year = 2007;
        g_GroupTournaments.push_back(t);
    }

    static void AddCompetition(int32_t id, const char* name, int32_t season)
    {
        CCompetition c;
        c.mi_id = id;
        std::strncpy(c.ms_name, name, sizeof c.ms_name - 1);
        c.mi_runSeason = season;
        c.mi_state = 2;
        c.mi_format = 1;
        g_Competitions.push_back(c);
    }

    static bool Usable(const CWidget* w) { return w && w->mb_visible == 1 && w->mb_disabled == 0; }

    // Which page buttons show and take clicks, as a string of letters
    // S F R P T H U (standings ... rules) or '.' for each one that does not.
    static std::string Buttons()
    {
        std::string s;
        const char letters[COMPBUTTON_COUNT + 1] = "SFRPTHU";
        for (int b = 0; b < COMPBUTTON_COUNT; ++b)
            s += Usable(g_competitionButtons[b]) ? letters[b] : '.';
        return s;
    }
};

// Which page a visit opens on: the first visit and another competition on
// Standings; a return keeps only the pages the kind of competition keeps.
TEST_F(CCompetitionFrameTest, PagesKeptOnAReturn)
{
    struct Case {
        const char* what;
        int32_t id;
        int32_t leftOn;
        int32_t expected;
    };
    const Case cases[] = {
        {"domestic fixtures", LEAGUE, COMPPAGE_FIXTURES, COMPPAGE_FIXTURES},
        {"domestic history", LEAGUE, COMPPAGE_HISTORY, COMPPAGE_HISTORY},
        {"domestic player stats", LEAGUE, COMPPAGE_PLAYER_STATS, COMPPAGE_STANDINGS},
        {"domestic team stats", LEAGUE, COMPPAGE_TEAM_STATS, COMPPAGE_STANDINGS},
        {"domestic rules", LEAGUE, COMPPAGE_RULES, COMPPAGE_STANDINGS},
        {"group player stats", GROUP_TOURNAMENT, COMPPAGE_PLAYER_STATS, COMPPAGE_PLAYER_STATS},
        {"group team stats", GROUP_TOURNAMENT, COMPPAGE_TEAM_STATS, COMPPAGE_TEAM_STATS},
        {"group history", GROUP_TOURNAMENT, COMPPAGE_HISTORY, COMPPAGE_HISTORY},
        {"rankings future series", COMPID_TEST_RANKINGS, COMPPAGE_FUTURE_TOURS, COMPPAGE_FUTURE_TOURS},
        {"rankings past series", COMPID_ODI_RANKINGS, COMPPAGE_PAST_TOURS, COMPPAGE_PAST_TOURS},
        {"rankings history", COMPID_TEST_RANKINGS, COMPPAGE_HISTORY, COMPPAGE_STANDINGS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.id);
        EXPECT_EQ(g_competitionPage, COMPPAGE_STANDINGS);
        g_competitionPage = c.leftOn;
        Leave();
        Enter(c.id);
        EXPECT_EQ(g_competitionPage, c.expected);
        // Another competition opens on Standings.
        Leave();
        Enter(c.id == LEAGUE ? OLD_LEAGUE : LEAGUE);
        EXPECT_EQ(g_competitionPage, COMPPAGE_STANDINGS);
        Leave();
    }
}

// The page buttons by kind of competition and season; the ranking tables'
// three wide buttons and their captions.
TEST_F(CCompetitionFrameTest, PageButtonsByKind)
{
    struct Case {
        const char* what;
        int32_t id;
        const char* buttons;
    };
    const Case cases[] = {
        {"domestic, current season", LEAGUE, "SF.PTHU"},
        {"domestic, an earlier season", OLD_LEAGUE, "S....HU"},
        {"group tournament", GROUP_TOURNAMENT, "SF.PTH."},
        {"Test rankings", COMPID_TEST_RANKINGS, "SFR...."},
        {"one-day rankings", COMPID_ODI_RANKINGS, "SFR...."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.id);
        EXPECT_EQ(Buttons(), c.buttons);
        EXPECT_EQ(std::string(g_competitionTitleBar->ms_caption), "Standings");
        Leave();
    }
    Enter(COMPID_ODI_RANKINGS);
    const struct {
        CompetitionButton button;
        int x;
        const char* caption;
    } wide[] = {{COMPBUTTON_STANDINGS, 220, "Rankings"},
                {COMPBUTTON_RESULTS, 471, "Current/Past Series"},
                {COMPBUTTON_FIXTURES, 722, "Future Series"}};
    for (const auto& w : wide) {
        EXPECT_EQ(g_competitionButtons[w.button]->mi_x, w.x);
        EXPECT_EQ(g_competitionButtons[w.button]->mi_width, 250);
        EXPECT_EQ(std::string(g_competitionButtons[w.button]->ms_caption), w.caption);
    }
}

// Each page button opens its page under its title.
TEST_F(CCompetitionFrameTest, PageButtonsOpenTheirPages)
{
    struct Case {
        int32_t id;
        CompetitionButton button;
        int32_t page;
        const char* title;
    };
    const Case cases[] = {
        {LEAGUE, COMPBUTTON_FIXTURES, COMPPAGE_FIXTURES, "Fixtures"},
        {LEAGUE, COMPBUTTON_PLAYER_STATS, COMPPAGE_PLAYER_STATS, "Player Stats"},
        {LEAGUE, COMPBUTTON_TEAM_STATS, COMPPAGE_TEAM_STATS, "Team Stats"},
        {LEAGUE, COMPBUTTON_HISTORY, COMPPAGE_HISTORY, "History"},
        {LEAGUE, COMPBUTTON_RULES, COMPPAGE_RULES, "Rules"},
        {LEAGUE, COMPBUTTON_STANDINGS, COMPPAGE_STANDINGS, "Standings"},
        {COMPID_TEST_RANKINGS, COMPBUTTON_FIXTURES, COMPPAGE_FUTURE_TOURS, "Future Tours"},
        {COMPID_TEST_RANKINGS, COMPBUTTON_RESULTS, COMPPAGE_PAST_TOURS, "Current/Past Tours"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Enter(c.id);
        ClickWidget(g_competitionButtons[c.button]);
        EXPECT_EQ(g_competitionPage, c.page);
        EXPECT_EQ(std::string(g_competitionTitleBar->ms_caption), c.title);
        Leave();
    }
    // The team statistics open on the view of the kind of competition.
    Enter(GROUP_TOURNAMENT);
    ClickWidget(g_competitionButtons[COMPBUTTON_TEAM_STATS]);
    EXPECT_EQ(g_teamStatView, 9005);
}

// The Future Series page's season buttons: Previous out of reach in the
// current season, Next at the last season, and back again.
TEST_F(CCompetitionFrameTest, SeasonButtonsStopAtTheirEnds)
{
    Enter(COMPID_TEST_RANKINGS);
    ClickWidget(g_competitionButtons[COMPBUTTON_FIXTURES]);
    ASSERT_EQ(g_competitionPage, COMPPAGE_FUTURE_TOURS);
    CButton* const* s = g_competitionSeasonButtons;
    EXPECT_EQ(g_tourSeason, CURRENT_SEASON);
    EXPECT_FALSE(Usable(s[SEASONBUTTON_PREVIOUS]));
    EXPECT_TRUE(Usable(s[SEASONBUTTON_NEXT]));
    EXPECT_TRUE(Usable(s[SEASONBUTTON_CURRENT]));
    ClickWidget(s[SEASONBUTTON_NEXT]);
    ClickWidget(s[SEASONBUTTON_NEXT]);
    EXPECT_EQ(g_tourSeason, CURRENT_SEASON + 2);
    EXPECT_FALSE(Usable(s[SEASONBUTTON_NEXT]));
    EXPECT_TRUE(Usable(s[SEASONBUTTON_PREVIOUS]));
    ClickWidget(s[SEASONBUTTON_PREVIOUS]);
    EXPECT_EQ(g_tourSeason, CURRENT_SEASON + 1);
    EXPECT_TRUE(Usable(s[SEASONBUTTON_NEXT]));
    ClickWidget(s[SEASONBUTTON_CURRENT]);
    EXPECT_EQ(g_tourSeason, CURRENT_SEASON);
    EXPECT_FALSE(Usable(s[SEASONBUTTON_PREVIOUS]));
}

// An id no record holds: "-" as the title, no hot spot, nothing indexed.
TEST_F(CCompetitionFrameTest, AnUnknownIdShowsNothing)
{
    for (const int32_t id : {77, 503, 530}) {
        SCOPED_TRACE(id);
        Enter(id);
        ASSERT_EQ(Game().mi_currentScreen, COMPETITION_SCREEN);
        const std::vector<CWidgetDrawCall> log = DrawPage();
        EXPECT_EQ(comptest::TextAt(log, 512, 15), "-");
        for (CHotSpot* row : g_competitionRows)
            EXPECT_EQ(row->mb_visible, 0);
        for (CompetitionButton b : {COMPBUTTON_STANDINGS, COMPBUTTON_FIXTURES, COMPBUTTON_HISTORY})
            ClickWidget(g_competitionButtons[b]);
        EXPECT_EQ(Game().mi_currentScreen, COMPETITION_SCREEN);
        Leave();
    }
}

} // namespace competitionframetest
