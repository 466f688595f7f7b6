// The Standings page: both league layouts with their promotion and
// relegation lines, the cup bracket by the rounds its slots hold, the
// group tournament's views by stage and the stage list's choices, the two
// ranking tables, and the rows and pairs that open another screen.
#include "tests/competitions/CompetitionPageKit.h"
#include "tests/competitions/StandingsWorld.h"
#include "tests/common/FittedText.h"

#include "career/ScreenIds.h"
#include "career/ShellHooks.h"
#include "engine/Match.h"
#include "screens/matchday/ScorecardScreen.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/HotSpot.h"
#include "shell/platform/Font.h"
#include "world/Record.h"
#include "world/SmallRoutines.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace competitionstandingstest {

namespace sw = standingsworld;

constexpr uint32_t GREEN = 0xFF00FF00u;
constexpr uint32_t RED = 0xFFFF0000u;
constexpr uint32_t VENUE_YELLOW = 0xFFCDCD00u;

class CStandingsTest : public comptest::CCompetitionPageTest {
protected:
    void SetUp() override
    {
        comptest::CCompetitionPageTest::SetUp();
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
        g_competitionMatchRows.clear();
        m_calendar.m_date = sw::Today();
    }

    void TearDown() override
    {
        comptest::CCompetitionPageTest::TearDown();
        g_scorecardMatch = nullptr;
        g_competitionMatchRows.clear();
        g_LiveMatches.clear();
        g_FinishedMatches.clear();
    }

    // Enters the competition with its match rows as the lists keep them.
    void EnterWithRows(int32_t id)
    {
        Enter(id);
        sw::CollectRows(id, g_competitionMatchRows);
    }

    // The tops of the row hot spots that show and take clicks, in order.
    static std::vector<int> SpotTops()
    {
        std::vector<int> tops;
        for (const CHotSpot* spot : g_competitionRows)
            if (spot && spot->mb_visible == 1 && spot->mb_disabled == 0)
                tops.push_back(spot->mi_y);
        return tops;
    }

    static uint32_t ColourAt(const std::vector<CWidgetDrawCall>& log, int x, int y)
    {
        const CWidgetDrawCall* c = drawlog::TextAt(log, x, y);
        return c ? c->mi_colour : 0;
    }

    static int TextsAt(const std::vector<CWidgetDrawCall>& log, int x, int y)
    {
        int n = 0;
        for (const CWidgetDrawCall& c : log)
            n += c.mi_kind == DRAW_TEXT && c.mi_x == x && c.mi_y == y ? 1 : 0;
        return n;
    }

    // The fill from (x, y) as "x2,y2,colour", "<none>" without one.
    static std::string FillFrom(const std::vector<CWidgetDrawCall>& log, int x, int y)
    {
        const std::vector<CWidgetDrawCall> fills = drawlog::FillsAt(log, x, y);
        if (fills.empty())
            return "<none>";
        char text[64];
        std::snprintf(text, sizeof text, "%d,%d,%08X", fills.front().mi_x2, fills.front().mi_y2,
                      fills.front().mi_colour);
        return text;
    }

    // The picture drawn at (x, y), -1 when none.
    static int SpriteAt(const std::vector<CWidgetDrawCall>& log, int x, int y)
    {
        for (const CWidgetDrawCall& c : drawlog::Calls(log, DRAW_SPRITE))
            if (c.mi_x == x && c.mi_y == y)
                return c.mi_code;
        return -1;
    }

    // The texts down a column from y, one every 40 pixels while there are
    // any, joined by '|'.
    static std::string Column(const std::vector<CWidgetDrawCall>& log, int x, int y)
    {
        std::string s;
        for (; drawlog::TextAt(log, x, y); y += 40)
            s += (s.empty() ? "" : "|") + comptest::TextAt(log, x, y);
        return s;
    }

    static std::string StageRows()
    {
        std::string s;
        for (const CListRow& row : g_competitionStageList->mv_rows)
            s += (s.empty() ? "" : "|") + std::string(row.ms_text) + "=" + std::to_string(row.mi_id);
        return s;
    }

    // A stage list row chosen, as the drop-down reports it, and one tick.
    void ChooseStage(int row)
    {
        ASSERT_NE(g_competitionStageList, nullptr);
        g_competitionStageList->Open();
        g_competitionStageList->mi_selected = row;
        g_competitionStageList->mi_ddState = DROPDOWN_CHOSEN;
        frametest::Tick(*m_headless);
    }
};

// Both league layouts: headings, the first row's values, the user's club in
// yellow, the net run rate worked out and kept as it is drawn; the green
// line under the one promotion place and the red one above the one
// relegation place of six.
TEST_F(CStandingsTest, LeagueTablesByMatchType)
{
    struct Case {
        const char* what;
        int32_t matchType;
        std::vector<std::pair<int, const char*>> headings;
        // Ridgeway (5 won, 1 drawn, 1 tied, 0 lost, 45 points, bonus 17
        // and 19) at the top.
        std::vector<std::pair<int, const char*>> firstRow;
    };
    const Case cases[] = {
        {"four-day",
         MATCHTYPE_MULTI_DAY,
         {{226, "Pos"}, {300, "Team"}, {530, "P"}, {590, "W"}, {650, "D"}, {710, "T"}, {770, "L"}, {830, "Bat"},
          {890, "Bowl"}, {950, "Pts"}},
         {{230, "1"}, {300, "Ridgeway"}, {530, "7"}, {590, "5"}, {650, "1"}, {710, "1"}, {770, "0"}, {830, "17"},
          {890, "19"}, {950, "45"}}},
        {"one-day",
         MATCHTYPE_ONE_DAY,
         {{227, "Pos"}, {300, "Team"}, {530, "P"}, {590, "W"}, {650, "L"}, {710, "NR"}, {770, "T"}, {830, "Bon"},
          {890, "Pts"}, {950, "NRR"}},
         {{230, "1"}, {300, "Ridgeway"}, {530, "7"}, {590, "5"}, {650, "0"}, {710, "1"}, {770, "1"}, {830, "36"},
          {890, "45"}, {950, "1.447"}}},
        // The table order of a twenty-over league does not work the rate
        // out; the page does.
        {"twenty-over",
         MATCHTYPE_20_OVERS,
         {{227, "Pos"}, {950, "NRR"}},
         {{300, "Ridgeway"}, {890, "45"}, {950, "1.447"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearWorldTables();
        sw::AddLeague(sw::LEAGUE, c.matchType);
        Enter(sw::LEAGUE);
        CCompetition* league = FindCompetition(sw::LEAGUE);
        ASSERT_NE(league, nullptr);
        ASSERT_EQ(league->mv_table.front().mi_teamId, sw::Club(1));
        league->mv_table.front().mf_netRunRate = 99.0f;

        const std::vector<CWidgetDrawCall> log = DrawPage();
        for (const auto& [x, text] : c.headings) {
            EXPECT_EQ(comptest::TextAt(log, x, 166), text) << x;
            EXPECT_EQ(ColourAt(log, x, 166), YELLOW) << x;
        }
        for (const auto& [x, text] : c.firstRow)
            EXPECT_EQ(comptest::TextAt(log, x, 197), text) << x;
        EXPECT_EQ(ColourAt(log, 950, 197), c.matchType == MATCHTYPE_MULTI_DAY ? YELLOW : WHITE);
        if (c.matchType != MATCHTYPE_MULTI_DAY) {
            EXPECT_EQ(ColourAt(log, 890, 197), YELLOW);
            EXPECT_NEAR(league->mv_table.front().mf_netRunRate, 1.44689f, 1e-4f);
        }
        // Six rows in order, the user's club (second) in yellow.
        EXPECT_EQ(Column(log, 300, 197), "Ridgeway|Saltmarsh|Harbour City|Eastbrook|Kingsferry|Westholm");
        EXPECT_EQ(ColourAt(log, 300, 237), YELLOW);
        EXPECT_EQ(ColourAt(log, 300, 197), WHITE);
        EXPECT_EQ(FillFrom(log, 213, 188), "1009,190,FFFFFFFF");
        EXPECT_EQ(FillFrom(log, 213, 228), "1009,230,FF00FF00");
        EXPECT_EQ(FillFrom(log, 213, 388), "1009,390,FFFF0000");
        Leave();
    }
}

// Places up and down: the lines follow the counts, and none is drawn for a
// count of 0 or one that leaves no place above it.
TEST_F(CStandingsTest, PromotionAndRelegationLines)
{
    struct Case {
        int promotion;
        int relegation;
        int greenY; // 0: none
        int redY;
    };
    const Case cases[] = {
        {1, 1, 228, 388}, {2, 0, 268, 0}, {0, 2, 0, 348}, {0, 6, 0, 0}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.promotion) + " up, " + std::to_string(c.relegation) + " down");
        ClearWorldTables();
        CCompetition& league = sw::AddLeague();
        league.mi_promotionPlaces = c.promotion;
        league.mi_relegationPlaces = c.relegation;
        Enter(sw::LEAGUE);
        const std::vector<CWidgetDrawCall> log = DrawPage();
        int green = 0, red = 0;
        for (const CWidgetDrawCall& f : drawlog::Calls(log, DRAW_FILL)) {
            if (f.mi_colour == GREEN)
                green = f.mi_y;
            if (f.mi_colour == RED)
                red = f.mi_y;
        }
        EXPECT_EQ(green, c.greenY);
        EXPECT_EQ(red, c.redY);
        Leave();
    }
}

// A competition that has not started says so, once, and takes no clicks.
TEST_F(CStandingsTest, NotStartedSaysSo)
{
    for (const int32_t id : {sw::LEAGUE, sw::CUP}) {
        SCOPED_TRACE(id);
        ClearWorldTables();
        g_FinishedMatches.clear();
        g_LiveMatches.clear();
        sw::AddLeague();
        CCompetition& cup = sw::AddCup();
        std::fill(std::begin(cup.mi_knockout), std::end(cup.mi_knockout), -1);
        cup.mi_stage = -1;
        FindCompetition(id)->mi_state = 1;
        EnterWithRows(id);
        const std::vector<CWidgetDrawCall> log = DrawPage();
        EXPECT_EQ(comptest::TextAt(log, 230, 200), "There are currently no results or standings for this competition");
        EXPECT_EQ(TextsAt(log, 230, 200), 1);
        EXPECT_TRUE(SpotTops().empty());
        Leave();
    }
}

// The cup bracket by the rounds its slots hold and the knockout stage
// reached: headings, pair hot spots, and the line for a knockout not yet
// reached.
TEST_F(CStandingsTest, BracketByRound)
{
    const int32_t A = sw::Club(0), B = sw::Club(1), C = sw::Club(2), D = sw::Club(3);
    struct Case {
        const char* what;
        int32_t stage;
        std::vector<std::pair<int, int32_t>> slots; // slot index, team; every other slot empty
        const char* headings;                       // "y heading" joined by '|'
        std::vector<int> spots;
        bool notReached;
        bool worldSlots = false; // the world's own slots kept
    };
    const Case cases[] = {
        {"the world's cup: semi-finals under way", 4, {}, "150 Quarter Finals|380 Semi Finals",
         {170, 220, 270, 320, 400, 450}, false, true},
        {"quarter-final teams, knockout not reached", 2, {{0, A}, {1, B}, {2, C}, {3, D}}, "150 Quarter Finals", {},
         true},
        {"semi-finals from the top", 4, {{8, A}, {9, B}, {10, C}, {11, D}}, "150 Semi Finals", {170, 220}, false},
        {"a semi-final pair with one side empty", 4, {{8, A}, {9, B}, {10, C}}, "150 Semi Finals", {170}, false},
        {"only a final", 5, {{12, A}, {13, B}}, "150 Final", {170}, false},
        {"every round", 5, {{0, A}, {1, B}, {2, C}, {3, D}, {8, A}, {9, C}, {12, A}, {13, B}},
         "150 Quarter Finals|380 Semi Finals|510 Final", {170, 220, 400, 530}, false},
        {"no slots", -1, {}, "", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearWorldTables();
        g_FinishedMatches.clear();
        g_LiveMatches.clear();
        CCompetition& cup = sw::AddCup();
        cup.mi_stage = c.stage;
        if (!c.worldSlots) {
            std::fill(std::begin(cup.mi_knockout), std::end(cup.mi_knockout), -1);
            for (const auto& [slot, team] : c.slots)
                cup.mi_knockout[slot] = team;
        }
        EnterWithRows(sw::CUP);
        const std::vector<CWidgetDrawCall> log = DrawPage();
        std::string headings;
        for (const CWidgetDrawCall& t : drawlog::Calls(log, DRAW_TEXT)) {
            const std::string text = t.ms_text;
            if (t.mi_x == 230 && (text == "Quarter Finals" || text == "Semi Finals" || text == "Final"))
                headings += (headings.empty() ? "" : "|") + std::to_string(t.mi_y) + " " + text;
        }
        EXPECT_EQ(headings, c.headings);
        EXPECT_EQ(SpotTops(), c.spots);
        EXPECT_EQ(comptest::TextAt(log, 230, 200) == "Knockout stage hasn't yet been reached for this competition",
                  c.notReached);
        if (c.notReached) {
            EXPECT_EQ(ColourAt(log, 230, 200), YELLOW);
        }
        EXPECT_EQ(drawlog::Calls(log, DRAW_DIM).empty(), false);
        Leave();
    }
}

// Each pair of the world's cup: the two clubs, the word between them, the
// winner line when there is a result, the match's city and dates.
TEST_F(CStandingsTest, BracketPairs)
{
    sw::AddCup();
    EnterWithRows(sw::CUP);
    const std::vector<CWidgetDrawCall> log = DrawPage();
    struct Pair {
        int y;
        const char* first;
        const char* second;
        const char* word;
        const char* winner; // "<none>": no line
        const char* city;
        const char* dates;
    };
    const Pair pairs[] = {
        {170, "Harbour City", "Stonebridge", "beat", "Harbour City won by 6 wkts", "Port Ardent", "04 - 07 Jun"},
        {220, "Ridgeway", "Northgate", "beat", "Ridgeway won by 85 runs", "Ridgeway", "05 - 08 Jun"},
        {270, "Saltmarsh", "Westholm", "beat", "Saltmarsh won by 3 wkts", "Marshby", "06 - 09 Jun"},
        {320, "Kingsferry", "Eastbrook", "beat", "Kingsferry won by an inns and 40 runs", "Kingsferry",
         "07 - 10 Jun"},
        {400, "Harbour City", "Kingsferry", "vs", "In progress", "Port Ardent", "19 - 22 Jun"},
        {450, "Ridgeway", "Saltmarsh", "vs", "<none>", "Ridgeway", "23 - 26 Jun"},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.y);
        EXPECT_EQ(comptest::TextAt(log, 230, p.y), p.first);
        EXPECT_EQ(comptest::TextAt(log, 630, p.y), p.second);
        EXPECT_EQ(comptest::TextAt(log, 430, p.y), p.word);
        EXPECT_EQ(drawlog::TextAt(log, 430, p.y)->m_font, screenkit::StatusFont());
        EXPECT_EQ(comptest::TextAt(log, 230, p.y + 20), p.winner);
        if (drawlog::TextAt(log, 230, p.y + 20)) {
            EXPECT_EQ(ColourAt(log, 230, p.y + 20), YELLOW);
        }
        EXPECT_EQ(comptest::TextAt(log, 880, p.y), p.city);
        EXPECT_EQ(comptest::TextAt(log, 880, p.y + 20), p.dates);
        EXPECT_EQ(ColourAt(log, 880, p.y), VENUE_YELLOW);
        EXPECT_EQ(ColourAt(log, 880, p.y + 20), VENUE_YELLOW);
    }
    // The user's club in yellow wherever it is named.
    EXPECT_EQ(ColourAt(log, 230, 270), YELLOW);
    EXPECT_EQ(ColourAt(log, 630, 450), YELLOW);
    EXPECT_EQ(ColourAt(log, 230, 170), WHITE);
    EXPECT_EQ(comptest::TextAt(log, 230, 200), "<none>");
}

// A first name longer than its column keeps the room up to the second
// name: shown whole when it fits there, the status word following it; a
// name longer still is cut, and nothing runs into the word or the second
// name.
TEST_F(CStandingsTest, ALongFirstNameKeepsTheRoomBeforeTheSecond)
{
    sw::AddCup();
    CTeam* club = FindTeam(sw::Club(0));
    ASSERT_NE(club, nullptr);
    struct Case {
        const char* name;
        bool whole;
    };
    const Case cases[] = {
        {"Western Australia Stingrays", true},
        {"WESTERN AUSTRALIA STINGRAYS AND WOMBATS MEMORIAL", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(std::string(c.name).size(), sizeof club->ms_name);
        std::snprintf(club->ms_name, sizeof club->ms_name, "%s", c.name);
        EnterWithRows(sw::CUP);
        const std::vector<CWidgetDrawCall> log = DrawPage();
        for (const int y : {170, 400}) {
            SCOPED_TRACE(y);
            const CWidgetDrawCall* name = drawlog::TextAt(log, 230, y);
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->ms_text == c.name, c.whole) << name->ms_text;
            EXPECT_TRUE(fitted_text::NamedFrom(name->ms_text, c.name, rec::FieldText(club->ms_shortName))) << name->ms_text;
            const CWidgetDrawCall* word = nullptr;
            for (const CWidgetDrawCall& call : log)
                if (call.mi_kind == DRAW_TEXT && call.mi_y == y && call.m_font == screenkit::StatusFont())
                    word = &call;
            ASSERT_NE(word, nullptr);
            EXPECT_EQ(word->ms_text, y == 170 ? "beat" : "vs");
            EXPECT_GE(word->mi_x, 430);
            EXPECT_LT(fitted_text::Extent(*name).right, fitted_text::Extent(*word).left);
            EXPECT_LT(fitted_text::Extent(*word).right, 630);
            EXPECT_EQ(comptest::TextAt(log, 630, y), y == 170 ? "Stonebridge" : "Kingsferry");
        }
        if (c.whole)
            Screenshot("comp_cup_bracket_long_name");
    }
}

// A pair's click opens its match's scorecard: a finished match from the
// finished list at its own place (found by id), a live one from the live
// list; a fixture still to play opens nothing.
TEST_F(CStandingsTest, PairClicksOpenTheScorecard)
{
    struct Case {
        const char* what;
        int spot;
        int32_t matchId; // 0: the page stays
        bool live;
    };
    const Case cases[] = {
        {"first quarter-final", 0, sw::QUARTER_FINAL_MATCH[0], false},
        {"fourth quarter-final", 3, sw::QUARTER_FINAL_MATCH[3], false},
        {"semi-final under way", 4, sw::SEMI_FINAL_MATCH, true},
        {"semi-final to play", 5, 0, false},
    };
    sw::AddCup();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_scorecardMatch = nullptr;
        EnterWithRows(sw::CUP);
        ClickWidget(g_competitionRows[c.spot]);
        if (c.matchId == 0) {
            EXPECT_EQ(Game().mi_currentScreen, COMPETITION_SCREEN);
            EXPECT_EQ(g_scorecardMatch, nullptr);
        } else {
            EXPECT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
            const CMatch* expected = c.live ? g_LiveMatches.front().get() : FindFinishedMatch(c.matchId);
            EXPECT_EQ(g_scorecardMatch, expected);
        }
        Leave();
    }
}

// Two matches between a pair: the one the list holds last (the earlier) is
// the pair's.
TEST_F(CStandingsTest, APairTakesTheLastMatchListed)
{
    sw::AddCup();
    sw::AddFinished(7190, sw::CUP, sw::Club(7), sw::Club(0), sw::Day(15, 6), sw::Club(7), RESULT_WON_RUNS, 2);
    EnterWithRows(sw::CUP);
    // Latest first: the later match is listed before the quarter-final.
    std::vector<int32_t> listed;
    for (const CMatchListRow& row : g_competitionMatchRows)
        if (row.mi_matchId == 7190 || row.mi_matchId == sw::QUARTER_FINAL_MATCH[0])
            listed.push_back(row.mi_matchId);
    ASSERT_EQ(listed, (std::vector<int32_t>{7190, sw::QUARTER_FINAL_MATCH[0]}));
    const std::vector<CWidgetDrawCall> log = DrawPage();
    EXPECT_EQ(comptest::TextAt(log, 230, 190), "Harbour City won by 6 wkts");
    ClickWidget(g_competitionRows[0]);
    ASSERT_EQ(Game().mi_currentScreen, SCORECARD_SCREEN);
    EXPECT_EQ(g_scorecardMatch, FindFinishedMatch(sw::QUARTER_FINAL_MATCH[0]));
}

// The hot spots of table rows: one per row while the competition runs, the
// team count never read past the rows the table holds, none below the
// content area (and no row drawn there either).
TEST_F(CStandingsTest, RowSpotsStayOnTheRowsAndThePage)
{
    struct Case {
        const char* what;
        int32_t id;
        int rows;     // the table's rows (extra ones name clubs no record holds)
        int numTeams; // the team count
        int32_t state;
        int spots;
    };
    const Case cases[] = {
        {"league", sw::LEAGUE, 6, 6, 2, 6},
        {"team count above the rows", sw::LEAGUE, 6, 8, 2, 6},
        {"rows above the team count", sw::LEAGUE, 6, 4, 2, 4},
        {"twenty clubs", sw::LEAGUE, 20, 20, 2, 13},
        {"not started", sw::LEAGUE, 6, 6, 1, 0},
        {"Test rankings", COMPID_TEST_RANKINGS, 10, 10, 2, 10},
        // The Test table's rows stop above its explanation.
        {"twelve Test nations", COMPID_TEST_RANKINGS, 12, 12, 2, 10},
        {"twelve one-day nations", COMPID_ODI_RANKINGS, 12, 12, 2, 12},
        {"one-day rankings, team count above the rows", COMPID_ODI_RANKINGS, 10, 25, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearWorldTables();
        sw::AddLeague();
        sw::AddRankings();
        CCompetition* comp = FindCompetition(c.id);
        ASSERT_NE(comp, nullptr);
        for (int k = static_cast<int>(comp->mv_table.size()); k < c.rows; ++k)
            comp->mv_table.emplace_back(1900 + k, c.id);
        comp->mi_numTeams = c.numTeams;
        comp->mi_state = c.state;
        Enter(c.id);
        const std::vector<int> tops = SpotTops();
        ASSERT_EQ(static_cast<int>(tops.size()), c.spots);
        for (int i = 0; i < c.spots; ++i) {
            const CHotSpot* spot = g_competitionRows[i];
            EXPECT_EQ(spot->mi_x, 213);
            EXPECT_EQ(spot->mi_y, 190 + 40 * i);
            EXPECT_EQ(spot->mi_width, 796);
            EXPECT_EQ(spot->mi_height, 39);
            EXPECT_LE(spot->mi_y + spot->mi_height, 715);
        }
        const std::vector<CWidgetDrawCall> log = DrawPage();
        // No row's band runs past the page's foot, nor into the Test
        // table's explanation.
        const int bottom = c.id == COMPID_TEST_RANKINGS ? 598 : 715;
        for (const CWidgetDrawCall& dim : drawlog::Calls(log, DRAW_DIM)) {
            if (dim.mi_x == 212 && dim.mi_y > 190 && dim.mi_y < bottom) {
                EXPECT_LE(dim.mi_y2, bottom) << dim.mi_y;
            }
        }
        if (c.rows == 20) {
            EXPECT_EQ(comptest::TextAt(log, 300, 197 + 40 * 12), "-");
            EXPECT_EQ(comptest::TextAt(log, 300, 197 + 40 * 13), "<none>");
        }
        Leave();
    }
}

// A league row opens its club's page, a ranking row its nation's page; a
// row whose side no record holds opens nothing.
TEST_F(CStandingsTest, RowClicksOpenTheSidesPage)
{
    struct Case {
        const char* what;
        int32_t id;
        int spot;
        int32_t screen;
        int32_t side;
    };
    const Case cases[] = {
        {"league top", sw::LEAGUE, 0, TEAM_SCREEN, sw::Club(1)},
        {"league, the user's club", sw::LEAGUE, 1, TEAM_SCREEN, sw::USER_CLUB},
        {"Test rankings second", COMPID_TEST_RANKINGS, 1, COUNTRY_SCREEN, 2},
        {"one-day rankings top", COMPID_ODI_RANKINGS, 0, COUNTRY_SCREEN, 5},
        {"a club gone from the world", sw::LEAGUE, 5, COMPETITION_SCREEN, 0},
    };
    sw::AddLeague();
    sw::AddRankings();
    // Westholm (last) is no longer in the world.
    g_Teams.erase(g_Teams.begin() + 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_teamPageId = 0;
        g_countryPageId = 0;
        g_teamPageCode = 7;
        g_countryPageCode = 7;
        Enter(c.id);
        ClickWidget(g_competitionRows[c.spot]);
        EXPECT_EQ(Game().mi_currentScreen, c.screen);
        if (c.screen == TEAM_SCREEN) {
            EXPECT_EQ(g_teamPageId, c.side);
            EXPECT_EQ(g_teamPageCode, 0);
        } else if (c.screen == COUNTRY_SCREEN) {
            EXPECT_EQ(g_countryPageId, c.side);
            EXPECT_EQ(g_countryPageCode, 0);
        } else {
            EXPECT_EQ(g_teamPageId, 0);
        }
        Leave();
    }
}

// The group tournament by stage: the stage list's rows and caption, the
// view it opens on, the table or knockout drawn, the qualification line.
TEST_F(CStandingsTest, GroupTournamentByStage)
{
    struct Case {
        const char* what;
        int32_t stage;
        bool superEight;
        const char* rows;
        const char* caption;
        const char* title; // at (230, 170)
        const char* top;   // the first row's nation, or the first semi-finalist
        std::string line;  // the qualification line's corner, "" none
    };
    const Case cases[] = {
        {"not begun", 0, true, "Group 1=10|Group 2=11", "Stage", "<none>", "<none>", ""},
        {"groups", 1, true, "Group 1=10|Group 2=11", "Group 1", "Group Stage", "Calder", "212,290"},
        {"Super Eight", 2, true, "Group 1=10|Group 2=11|Super Eight=2", "Super Eight", "Super Eight Stage",
         "Fallowmere", "212,369"},
        {"semi-finals", 3, true, "Group 1=10|Group 2=11|Super Eight=2|Knockout=3", "Knockout", "Knockout Stage",
         "Fallowmere", ""},
        {"semi-finals straight from the groups", 3, false, "Group 1=10|Group 2=11|Knockout=3", "Knockout",
         "Knockout Stage", "Fallowmere", ""},
        {"final played", 4, true, "Group 1=10|Group 2=11|Super Eight=2|Knockout=3", "Knockout", "Knockout Stage",
         "Fallowmere", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearWorldTables();
        sw::AddTournament(c.stage, c.superEight);
        g_selectedGroup = 1;
        Enter(sw::TOURNAMENT);
        EXPECT_EQ(g_selectedGroup, 0);
        ASSERT_NE(g_competitionStageList, nullptr);
        EXPECT_EQ(g_competitionStageList->mb_visible, 1);
        EXPECT_EQ(g_competitionStageList->mb_disabled, 0);
        EXPECT_EQ(StageRows(), c.rows);
        EXPECT_EQ(std::string(g_competitionStageList->ms_caption), c.caption);
        EXPECT_TRUE(SpotTops().empty());

        const std::vector<CWidgetDrawCall> log = DrawPage();
        EXPECT_EQ(comptest::TextAt(log, 230, 170), c.title);
        const bool table = c.stage == 1 || c.stage == 2;
        EXPECT_EQ(comptest::TextAt(log, table ? 320 : 230, table ? 220 : 210), c.top);
        int lineCorners = 0;
        for (const std::string corner : {"212,290", "212,369"}) {
            const int y = std::stoi(corner.substr(4));
            const bool drawn = !drawlog::FillsAt(log, 212, y).empty();
            EXPECT_EQ(drawn, corner == c.line) << corner;
            lineCorners += drawn ? 1 : 0;
        }
        EXPECT_LE(lineCorners, 1);
        Leave();
    }
}

// The tables' rows: the small flag, the user's nation in yellow, the rate
// to two places in a group and three in the Super Eight.
TEST_F(CStandingsTest, GroupAndSuperEightRows)
{
    struct Case {
        int32_t stage;
        const char* names;
        const char* rate; // the top row's
        int firstNation;
        int bandTop;
    };
    const Case cases[] = {
        {1, "Calder|Arden|Dunmore|Brightwater", "1.26", 3, 208},
        {2, "Fallowmere|Calder|Arden|Glenhaven", "0.950", 6, 210},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ClearWorldTables();
        sw::AddTournament(c.stage);
        Enter(sw::TOURNAMENT);
        const std::vector<CWidgetDrawCall> log = DrawPage();
        EXPECT_EQ(Column(log, 320, 220), c.names);
        EXPECT_EQ(comptest::TextAt(log, 830, 220), c.rate);
        EXPECT_EQ(comptest::TextAt(log, 780, 220), "6");
        EXPECT_EQ(ColourAt(log, 780, 220), YELLOW);
        EXPECT_EQ(SpriteAt(log, 260, 220), GetCountryFlagSprite(c.firstNation, 1));
        EXPECT_EQ(ColourAt(log, 320, c.stage == 1 ? 220 : 260), YELLOW); // Calder, the user's
        bool band = false;
        for (const CWidgetDrawCall& dim : drawlog::Calls(log, DRAW_DIM))
            band = band || (dim.mi_x == 212 && dim.mi_y == c.bandTop && dim.mi_x2 == 1014);
        EXPECT_TRUE(band);
        for (const auto& [x, heading] : std::vector<std::pair<int, const char*>>{
                 {230, "Pos"}, {280, "Team"}, {480, "P"}, {530, "W"}, {580, "L"}, {630, "NR"}, {680, "T"},
                 {730, "Bon"}, {780, "Pts"}, {830, "NRR"}})
            EXPECT_EQ(comptest::TextAt(log, x, 190), heading) << x;
        Leave();
    }
}

// The knockout view: both semi-finals and the final, "-" for an empty
// slot, and the winner once there is one.
TEST_F(CStandingsTest, TournamentKnockoutView)
{
    struct Case {
        int32_t stage;
        const char* finalFirst;
        const char* finalSecond;
        const char* winner;
    };
    const Case cases[] = {{3, "-", "-", "<none>"}, {4, "Fallowmere", "Calder", "Winner: Calder"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        ClearWorldTables();
        sw::AddTournament(c.stage);
        Enter(sw::TOURNAMENT);
        const std::vector<CWidgetDrawCall> log = DrawPage();
        const std::vector<std::vector<const char*>> lines = {
            {"Fallowmere", "vs", "Arden"}, {"Calder", "vs", "Glenhaven"}, {c.finalFirst, "vs", c.finalSecond}};
        const int ys[3] = {210, 230, 270};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(comptest::TextAt(log, 230, ys[k]), lines[k][0]) << ys[k];
            EXPECT_EQ(comptest::TextAt(log, 400, ys[k]), lines[k][1]) << ys[k];
            EXPECT_EQ(comptest::TextAt(log, 500, ys[k]), lines[k][2]) << ys[k];
        }
        EXPECT_EQ(comptest::TextAt(log, 230, 530), c.winner);
        Leave();
    }
}

// Choosing in the stage list: the view, the group and the caption follow,
// the list closes and stays on the page; a group index the tournament
// does not hold draws no rows; before the tournament begins nothing shows.
TEST_F(CStandingsTest, ChoosingAStage)
{
    struct Case {
        int row;
        int32_t view;
        int32_t group;
        const char* caption;
        const char* title;
    };
    const Case cases[] = {
        {1, GROUPVIEW_GROUP, 1, "Group 2", "Group Stage"},
        {0, GROUPVIEW_GROUP, 0, "Group 1", "Group Stage"},
        {2, GROUPVIEW_SUPER_EIGHT, 0, "Super Eight", "Super Eight Stage"},
        {3, GROUPVIEW_KNOCKOUT, 0, "Knockout", "Knockout Stage"},
    };
    sw::AddTournament(3);
    Enter(sw::TOURNAMENT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ChooseStage(c.row);
        EXPECT_EQ(g_groupStageView, c.view);
        EXPECT_EQ(g_selectedGroup, c.group);
        EXPECT_EQ(std::string(g_competitionStageList->ms_caption), c.caption);
        EXPECT_EQ(g_competitionStageList->mi_ddState, DROPDOWN_CLOSED);
        EXPECT_EQ(g_competitionStageList->mb_visible, 1);
        EXPECT_EQ(comptest::TextAt(DrawPage(), 230, 170), c.title);
    }
    ChooseStage(1);
    EXPECT_EQ(comptest::TextAt(DrawPage(), 320, 220), "Fallowmere");

    // A group the tournament does not hold: the heading, no rows.
    g_selectedGroup = 2;
    std::vector<CWidgetDrawCall> log = DrawPage();
    EXPECT_EQ(comptest::TextAt(log, 230, 170), "Group Stage");
    EXPECT_EQ(comptest::TextAt(log, 320, 220), "<none>");
    g_selectedGroup = -1;
    EXPECT_EQ(comptest::TextAt(DrawPage(), 320, 220), "<none>");
    Leave();

    ClearWorldTables();
    sw::AddTournament(0);
    Enter(sw::TOURNAMENT);
    ChooseStage(1);
    EXPECT_EQ(g_selectedGroup, 1);
    log = DrawPage();
    EXPECT_EQ(comptest::TextAt(log, 230, 170), "<none>");
    EXPECT_EQ(comptest::TextAt(log, 320, 220), "<none>");
}

// A tournament id whose competition is known but whose tournament record is
// gone: no stage list, nothing drawn, whatever view was left stored.
TEST_F(CStandingsTest, AnUnheldTournamentShowsNoStages)
{
    sw::AddTournament(2);
    g_GroupTournaments.clear();
    for (const int32_t view : {GROUPVIEW_GROUP, GROUPVIEW_SUPER_EIGHT, GROUPVIEW_KNOCKOUT}) {
        SCOPED_TRACE(view);
        g_groupStageView = view;
        Enter(sw::TOURNAMENT);
        ASSERT_NE(g_competitionStageList, nullptr);
        EXPECT_EQ(g_competitionStageList->mb_visible, 0);
        EXPECT_EQ(g_competitionStageList->RowCount(), 0);
        const std::vector<CWidgetDrawCall> log = DrawPage();
        EXPECT_EQ(comptest::TextAt(log, 230, 170), "<none>");
        EXPECT_EQ(comptest::TextAt(log, 320, 220), "<none>");
        EXPECT_EQ(comptest::TextAt(log, 230, 210), "<none>");
        Leave();
    }
}

const std::string EXPLANATION =
    "A rating for each team is obtained by dividing their total points by their match total. "
    "The number of points earned by a team for any given Test or series depends on two factors: the result and the "
    "rating of the opponent. "
    "A team that wins as often as it loses while playing a mixture of oppositions will typically have a rating close "
    "to 100.";

// The ranking tables: rows by rating, equal ratings with the lower id
// first, a side without matches rated 0, the large flags, the user's
// nation in yellow; the explanation under the Test table only.
TEST_F(CStandingsTest, RankingTables)
{
    struct Case {
        int32_t id;
        const char* names;
        const char* ratings;
        const char* matches;
        int userRow; // where Calder, the user's nation, stands
        bool explained;
    };
    const Case cases[] = {
        {COMPID_TEST_RANKINGS,
         "Arden|Brightwater|Calder|Dunmore|Elmsworth|Fallowmere|Glenhaven|Highcliff|Ironvale|Juniper",
         "120|110|110|100|95|90|80|70|45|0", "20|18|22|15|16|14|12|11|10|0", 2, true},
        {COMPID_ODI_RANKINGS,
         "Elmsworth|Fallowmere|Glenhaven|Arden|Brightwater|Calder|Dunmore|Highcliff|Juniper|Ironvale",
         "120|100|100|95|95|90|80|65|50|0", "30|25|20|26|28|32|24|18|14|0", 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ClearWorldTables();
        sw::AddRankings();
        Enter(c.id);
        const std::vector<CWidgetDrawCall> log = DrawPage();
        EXPECT_EQ(comptest::TextAt(log, 512, 50), "Rankings");
        EXPECT_EQ(Column(log, 320, 195), c.names);
        EXPECT_EQ(Column(log, 800, 195), c.ratings);
        EXPECT_EQ(Column(log, 600, 195), c.matches);
        EXPECT_EQ(ColourAt(log, 800, 195), YELLOW);
        EXPECT_EQ(ColourAt(log, 320, 195 + 40 * c.userRow), YELLOW);
        EXPECT_EQ(ColourAt(log, 320, 195), WHITE);
        const std::vector<std::pair<int, const char*>> headings = {
            {320, "Team"}, {600, "Matches"}, {700, "Points"}, {800, "Rating"}};
        for (const auto& [x, heading] : headings)
            EXPECT_EQ(comptest::TextAt(log, x, 166), heading);
        const int32_t first = c.id == COMPID_TEST_RANKINGS ? 1 : 5;
        EXPECT_EQ(SpriteAt(log, 230, 190), GetCountryFlagSprite(first, 0));
        EXPECT_EQ(comptest::TextAt(log, 230, 600) == "Explanation", c.explained);
        // The three sentences, whole and in order, in lines that stay inside
        // the box and above the page's foot.
        std::string explanation;
        int lastY = 0;
        for (int y = 620; drawlog::TextAt(log, 230, y); y += 20) {
            const std::string line = comptest::TextAt(log, 230, y);
            explanation += (explanation.empty() ? "" : " ") + line;
            EXPECT_LE(230 + screenkit::TextFont()->LineWidth(line), 1009) << line;
            lastY = y;
        }
        EXPECT_EQ(explanation, c.explained ? EXPLANATION : "");
        EXPECT_LE(lastY + 15, 715);
        Leave();
    }
}

// The pages as pictures.
TEST_F(CStandingsTest, Screenshots)
{
    sw::AddAll();
    Enter(sw::LEAGUE);
    Screenshot("comp_standings_league");
    Enter(sw::ONE_DAY_LEAGUE);
    Screenshot("comp_standings_oneday");
    EnterWithRows(sw::CUP);
    Screenshot("comp_cup_bracket");
    sw::AddTournament(1);
    Enter(sw::TOURNAMENT);
    Screenshot("comp_group_table");
    sw::AddTournament(2);
    Enter(sw::TOURNAMENT);
    Screenshot("comp_super_eight");
    sw::AddTournament(4);
    Enter(sw::TOURNAMENT);
    Screenshot("comp_group_knockout");
    Enter(COMPID_TEST_RANKINGS);
    Screenshot("comp_rankings_test");
    Enter(COMPID_ODI_RANKINGS);
    Screenshot("comp_rankings_odi");
}

} // namespace competitionstandingstest
