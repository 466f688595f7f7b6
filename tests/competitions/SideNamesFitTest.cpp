// Side names on the competition centre's pages, with the game's own longest
// club names: a name is drawn whole wherever its column has the room, a
// column too narrow shows the club's short name, and no name is ever cut
// with "..." while either fits.
#include "tests/competitions/CompetitionPageKit.h"
#include "tests/competitions/StandingsWorld.h"

#include "career/StatRows.h"
#include "engine/Match.h"
#include "screens/competitions/CompetitionScreen.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Font.h"
#include "world/Record.h"
#include "world/Team.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace sidenamesfittest {

namespace {

namespace sw = standingsworld;
using Frame = std::vector<CWidgetDrawCall>;

// The six clubs of the game's data, longest name first, with the short
// names the data gives them.
struct CClubName {
    const char* name;
    const char* shortName;
};
constexpr CClubName CLUBS[6] = {
    {"Western Australia Stingrays", "WA"}, {"New South Wales Sentinels", "NSW"}, {"South Australia Kestrels", "SA"},
    {"Queensland Cyclones", "QLD"},        {"Victoria Ironbarks", "VIC"},        {"Tasmania Tempest", "TAS"},
};

class CSideNamesFitTest : public comptest::CCompetitionPageTest {
protected:
    void SetUp() override
    {
        comptest::CCompetitionPageTest::SetUp();
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        m_calendar.m_date = sw::Today();
        g_playerStatView = PLAYERSTAT_HIGHEST_SCORE;
        g_playerStatTeam = -1;
        g_teamStatView = 9001;
        sw::AddLeague();
        for (int k = 0; k < 6; ++k) {
            CTeam* club = FindTeam(sw::Club(k));
            ASSERT_NE(club, nullptr);
            std::snprintf(club->ms_name, sizeof club->ms_name, "%s", CLUBS[k].name);
            std::snprintf(club->ms_shortName, sizeof club->ms_shortName, "%s", CLUBS[k].shortName);
        }
        // Results naming the longest clubs, the longest sentence among them.
        sw::AddFinished(7201, sw::LEAGUE, sw::Club(0), sw::Club(1), sw::Day(2, 5), sw::Club(0), RESULT_WON_INNINGS,
                        123);
        sw::AddFinished(7202, sw::LEAGUE, sw::Club(2), sw::Club(0), sw::Day(9, 5), sw::Club(0), RESULT_WON_WICKETS, 7);
        sw::AddFinished(7203, sw::LEAGUE, sw::Club(1), sw::Club(5), sw::Day(16, 5), sw::Club(5), RESULT_WON_RUNS, 45);
    }

    void TearDown() override
    {
        comptest::CCompetitionPageTest::TearDown();
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        g_competitionStatRows.clear();
        g_competitionTeamTotals.clear();
    }

    void OpenPage(CompetitionButton button)
    {
        Enter(sw::LEAGUE);
        ClickWidget(g_competitionButtons[button]);
        ASSERT_EQ(g_pGame->mi_currentScreen, COMPETITION_SCREEN);
    }

    CFont* Text() { return &Game().m_titleFont; }

    // Whether `shown` is the side's name as the rule allows it: whole, or
    // its short name when the whole name is wider than `room`.
    bool NamedAsRuled(const std::string& shown, const CClubName& club, int room)
    {
        if (Text()->LineWidth(club.name) <= room)
            return shown == club.name;
        return shown == club.shortName;
    }

    static const CClubName* ClubNamed(int32_t clubId)
    {
        for (int k = 0; k < 6; ++k)
            if (sw::Club(k) == clubId)
                return &CLUBS[k];
        return nullptr;
    }

    // Every text of the page's rows: none may show a club's name cut.
    static void ExpectNoNameCut(const Frame& frame, int top)
    {
        for (const CWidgetDrawCall& c : frame) {
            if (c.mi_kind != DRAW_TEXT || c.mi_y < top)
                continue;
            const bool dots = c.ms_text.size() >= 3 && c.ms_text.compare(c.ms_text.size() - 3, 3, "...") == 0;
            EXPECT_FALSE(dots) << c.ms_text << " at " << c.mi_x << ", " << c.mi_y;
        }
    }

};

// A table of the pages and their name columns: where each name is read and
// how much room its column has there (up to the next column's values, a
// gap before them).
TEST_F(CSideNamesFitTest, NamesAreWholeWhereTheColumnHasRoomElseShort)
{
    struct Case {
        const char* page;
        std::function<void()> open;
        int x;
        std::vector<int> ys;       // the rows read
        std::vector<int32_t> ids;  // the club of each row; none: the table's, as shown
        int room;                  // the column's room on those rows
        const char* shot;
    };
    CStatRow batting;
    batting.mi_playerId = 1;
    batting.mi_teamId = sw::Club(0);
    batting.mi_value = 1234;
    batting.mi_matches = 14;
    batting.mi_innings = 26;
    batting.mi_balls = 1250;
    CStatRow bowling = batting;
    bowling.mi_teamId = sw::Club(1);
    CTeamTotalRow total;
    total.mi_matchId = 7201;
    total.mi_teamId = sw::Club(0);
    total.mi_runs = 512;
    total.mi_wickets = 9;

    const CCompetition* league = FindCompetition(sw::LEAGUE);
    ASSERT_NE(league, nullptr);
    std::vector<int> tableYs;
    for (size_t j = 0; j < league->mv_table.size(); ++j)
        tableYs.push_back(197 + 40 * static_cast<int>(j));
    const Case cases[] = {
        // The league table's names reach to the played column's figures.
        {"standings", [this] { OpenPage(COMPBUTTON_STANDINGS); }, 300, tableYs, {}, 210,
         "names_standings"},
        // A batting table's team column reaches to the matches (at 600).
        {"batting averages",
         [this, batting] {
             OpenPage(COMPBUTTON_PLAYER_STATS);
             g_playerStatView = 8007;
             g_competitionStatRows = {batting};
             CompetitionScreen_ShowPage();
         },
         380, {220}, {sw::Club(0)}, 600 - 8 - 8 - 380, "names_player_stats_batting"},
        // A bowling table's only to the overs (at 570): too narrow.
        {"bowling averages",
         [this, bowling] {
             OpenPage(COMPBUTTON_PLAYER_STATS);
             g_playerStatView = 8008;
             g_competitionStatRows = {bowling};
             CompetitionScreen_ShowPage();
         },
         380, {220}, {sw::Club(1)}, 570 - 14 - 8 - 380, "names_player_stats_bowling"},
        // The team totals' side column ends at the match's title (370).
        {"team totals",
         [this, total] {
             OpenPage(COMPBUTTON_TEAM_STATS);
             g_teamStatView = 9005;
             g_competitionTeamTotals = {total};
         },
         230, {220}, {sw::Club(0)}, 132, "names_team_totals"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        c.open();
        const Frame frame = DrawPage();
        std::vector<int32_t> ids = c.ids;
        const bool fromTable = ids.empty();
        for (size_t j = 0; fromTable && j < league->mv_table.size(); ++j)
            ids.push_back(league->mv_table[j].mi_teamId);
        for (size_t r = 0; r < c.ys.size(); ++r) {
            ASSERT_LT(r, ids.size());
            const CClubName* club = ClubNamed(ids[r]);
            ASSERT_NE(club, nullptr);
            const std::string shown = comptest::TextAt(frame, c.x, c.ys[r]);
            EXPECT_TRUE(NamedAsRuled(shown, *club, c.room)) << shown << " for " << club->name;
        }
        ExpectNoNameCut(frame, 190);
        Screenshot(c.shot);
        Leave();
    }
}

// The fixtures' pairings and result sentences name both sides in one line:
// whole where the line fits, the wider name in its short form first where
// it does not; never a name cut.
TEST_F(CSideNamesFitTest, PairingsAndResultsKeepTheirNamesWhole)
{
    OpenPage(COMPBUTTON_FIXTURES);
    const Frame frame = DrawPage();
    int pairings = 0;
    for (const CWidgetDrawCall& c : frame) {
        if (c.mi_kind != DRAW_TEXT || c.mi_y < 190 || c.mi_x != 370)
            continue;
        ++pairings;
        // Each side is named whole or by its short name.
        const size_t v = c.ms_text.find(" v ");
        ASSERT_NE(v, std::string::npos) << c.ms_text;
        for (const std::string& side : {c.ms_text.substr(0, v), c.ms_text.substr(v + 3)}) {
            bool known = false;
            for (const CClubName& club : CLUBS)
                known = known || side == club.name || side == club.shortName;
            EXPECT_TRUE(known) << side;
        }
    }
    EXPECT_GE(pairings, 3);
    // The three results, each naming its winner whole or short.
    for (const char* winner : {"Western Australia Stingrays", "Tasmania Tempest"}) {
        const CClubName* club = nullptr;
        for (const CClubName& k : CLUBS)
            if (std::string(k.name) == winner)
                club = &k;
        ASSERT_NE(club, nullptr);
        bool found = false;
        for (const CWidgetDrawCall& c : frame)
            if (c.mi_kind == DRAW_TEXT && c.mi_y >= 190 &&
                (c.ms_text.rfind(std::string(club->name) + " won", 0) == 0 ||
                 c.ms_text.rfind(std::string(club->shortName) + " won", 0) == 0))
                found = true;
        EXPECT_TRUE(found) << winner;
    }
    ExpectNoNameCut(frame, 190);
    Screenshot("names_fixtures");
}

// The highest scores' match column (x 520, up to the dates at 780): a
// match between two of the longest names is named whole where it fits, else
// with the wider side's short name first, never cut.
TEST_F(CSideNamesFitTest, TheMatchColumnNamesBothSidesWholeOrShort)
{
    OpenPage(COMPBUTTON_PLAYER_STATS);
    g_playerStatView = PLAYERSTAT_HIGHEST_SCORE;
    std::vector<CStatRow> rows;
    for (int32_t matchId : {7201, 7202, 7203}) {
        CStatRow row;
        row.mi_playerId = 1;
        row.mi_teamId = FindFinishedMatch(matchId)->mi_homeId;
        row.mi_matchId = matchId;
        row.mi_value = 150;
        rows.push_back(row);
    }
    g_competitionStatRows = rows;
    CompetitionScreen_ShowPage();
    const Frame frame = DrawPage();
    const int room = 780 - 8 - 520;
    for (size_t r = 0; r < rows.size(); ++r) {
        const CMatch& match = *FindFinishedMatch(rows[r].mi_matchId);
        const CClubName* home = ClubNamed(match.mi_homeId);
        const CClubName* away = ClubNamed(match.mi_awayId);
        ASSERT_TRUE(home && away);
        const std::string whole = std::string(home->name) + " v " + away->name;
        const std::string shown = comptest::TextAt(frame, 520, 220 + 20 * static_cast<int>(r));
        SCOPED_TRACE(shown);
        EXPECT_LE(Text()->LineWidth(shown.c_str()), room);
        if (Text()->LineWidth(whole.c_str()) <= room) {
            EXPECT_EQ(shown, whole);
            continue;
        }
        // The wider name goes short first; the other stays whole while the
        // line fits with it.
        const bool homeWider = Text()->LineWidth(home->name) >= Text()->LineWidth(away->name);
        const std::string oneShort = homeWider ? std::string(home->shortName) + " v " + away->name
                                               : std::string(home->name) + " v " + away->shortName;
        const std::string bothShort = std::string(home->shortName) + " v " + away->shortName;
        EXPECT_EQ(shown, Text()->LineWidth(oneShort.c_str()) <= room ? oneShort : bothShort);
    }
    ExpectNoNameCut(frame, 190);
    Screenshot("names_player_stats_match");
}

} // namespace

} // namespace sidenamesfittest
