// The player page's form page: his innings and spells read from scorecards
// made by hand in the finished matches (the score and how out, the overs,
// the match and competition texts, the ten most recent of each kind, the
// notes without any), a row whose match has gone, and the page on the
// matches a career really played, kept as a picture.
#include "tests/squad/PlayerPageKit.h"
#include "tests/squad/PlayerPageWorld.h"

#include "career/MatchList.h"
#include "engine/Innings.h"
#include "engine/Match.h"
#include "shell/Game.h"
#include "shell/gui/Button.h"
#include "shell/gui/TitleBar.h"
#include "world/Team.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace playerformtest {

using squadtest::TextAt;

constexpr uint32_t GREY = 0xFF9B9B9Bu;

// The shown player: the first of club 1101's squad in the generated world.
constexpr int32_t PLAYER = 1;
constexpr int32_t OTHER_PLAYER = 2;

// The scoring of one innings: dot balls, ones, twos, threes, fours, fives,
// sixes.
struct CStrokes {
    int32_t dots, ones, twos, threes, fours, fives, sixes;
};

// The page on scorecards made by hand: the finished matches are the test's
// own.
class PlayerFormTest : public squadtest::CPlayerPageTest {
protected:
    void SetUp() override
    {
        squadtest::CPlayerPageTest::SetUp();
        g_FinishedMatches.clear();
    }
    void TearDown() override
    {
        g_FinishedMatches.clear();
        squadtest::CPlayerPageTest::TearDown();
    }

    // A finished match between two clubs of the cup, dated by its id.
    static CMatch& AddMatch(int32_t id, int32_t competition = 10, int32_t home = 1101, int32_t away = 1102,
                            int32_t sideKinds = SIDEKINDS_CLUBS)
    {
        auto m = std::make_unique<CMatch>();
        m->mi_matchId = id;
        m->mi_competitionId = competition;
        m->mi_homeId = home;
        m->mi_awayId = away;
        m->mi_sideKinds = sideKinds;
        m->m_startDate.mi_day = 1 + id % 28;
        m->m_startDate.mi_month = 11;
        m->m_startDate.mi_year = 2007;
        g_FinishedMatches.push_back(std::move(m));
        return *g_FinishedMatches.back();
    }

    static void Bat(CMatch& m, int innings, int line, int32_t player, int32_t howOut, const CStrokes& s)
    {
        m.m_innings[innings].mb_started = 1;
        CBattingLine& b = m.m_innings[innings].m_batting[line];
        b.mi_player = player;
        b.mi_howOut = howOut;
        b.mi_dots = s.dots;
        b.mi_ones = s.ones;
        b.mi_twos = s.twos;
        b.mi_threes = s.threes;
        b.mi_fours = s.fours;
        b.mi_fives = s.fives;
        b.mi_sixes = s.sixes;
    }

    static void Bowl(CMatch& m, int innings, int line, int32_t player, int32_t balls, int32_t maidens,
                     int32_t runs, int32_t wickets)
    {
        m.m_innings[innings].mb_started = 1;
        CBowlingLine& b = m.m_innings[innings].m_bowling[line];
        b.mi_player = player;
        b.mi_balls = balls;
        b.mi_maidens = maidens;
        b.mi_runs = runs;
        b.mi_wickets = wickets;
    }

    // The page entered on the player and turned to the form.
    std::vector<CWidgetDrawCall> FormPage(int32_t player = PLAYER)
    {
        Enter(player);
        g_playerPage = PLAYERPAGE_FORM;
        return DrawPage();
    }
};

// The texts drawn in a row at y, from the date to the last column.
std::vector<std::string> Row(const std::vector<CWidgetDrawCall>& log, int y, std::initializer_list<int> columns)
{
    std::vector<std::string> texts;
    for (int x : columns)
        texts.push_back(TextAt(log, x, y));
    return texts;
}
const std::initializer_list<int> BATTING_COLUMNS = {245, 350, 530, 650, 750, 850, 900};
const std::initializer_list<int> BOWLING_COLUMNS = {245, 350, 530, 650, 700, 750, 800};

// How many darkened bands start at (x, y).
int BandsAt(const std::vector<CWidgetDrawCall>& log, int x, int y)
{
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const CWidgetDrawCall& c) {
        return c.mi_kind == DRAW_DIM && c.mi_x == x && c.mi_y == y;
    }));
}

// The icons of the rows (bat 35, ball 34), in drawing order.
std::vector<int32_t> RowIcons(const std::vector<CWidgetDrawCall>& log)
{
    std::vector<int32_t> icons;
    for (const CWidgetDrawCall& c : drawlog::Calls(log, DRAW_SPRITE))
        if (c.mi_x == 220)
            icons.push_back(c.mi_code);
    return icons;
}

const CWidgetDrawCall* Call(const std::vector<CWidgetDrawCall>& log, int x, int y)
{
    return drawlog::TextAt(log, x, y);
}

// An innings: runs and balls from the strokes (fives count too), "*" for
// not out with "Not Out" as how out, the boundaries; an innings in which
// he did not bat takes no row.
TEST_F(PlayerFormTest, AnInningsShowsScoreBallsAndHowOutAndDidNotBatTakesNoRow)
{
    struct Case {
        int32_t howOut;
        CStrokes strokes;
        const char* score;
        const char* howOutText;
        const char* fours;
        const char* sixes;
    };
    const Case cases[] = {
        {DISMISSAL_NOT_OUT, {4, 3, 1, 0, 2, 0, 1}, "19* (11)", "Not Out", "2", "1"},
        {DISMISSAL_CAUGHT, {4, 3, 1, 0, 2, 0, 1}, "19 (11)", "Caught", "2", "1"},
        {DISMISSAL_LBW, {0, 0, 0, 1, 0, 1, 0}, "8 (2)", "LBW", "0", "0"},
        {DISMISSAL_BOWLED, {1, 0, 0, 0, 0, 0, 0}, "0 (1)", "Bowled", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        g_FinishedMatches.clear();
        CMatch& m = AddMatch(41);
        Bat(m, 0, 3, PLAYER, c.howOut, c.strokes);
        // A team-mate's line beside his is not his.
        Bat(m, 0, 4, OTHER_PLAYER, DISMISSAL_CAUGHT, {0, 9, 0, 0, 0, 0, 0});
        const auto log = FormPage();
        EXPECT_EQ(Row(log, 200, BATTING_COLUMNS),
                  (std::vector<std::string>{"14/11/2007", "NSW v QLD", "KCup", c.score, c.howOutText, c.fours,
                                            c.sixes}));
        ASSERT_NE(Call(log, 650, 200), nullptr);
        EXPECT_EQ(Call(log, 650, 200)->mi_colour, YELLOW);
        EXPECT_EQ(Call(log, 750, 200)->mi_colour, WHITE);
        EXPECT_EQ(TextAt(log, 650, 220), "<none>");
        EXPECT_EQ(RowIcons(log), std::vector<int32_t>{35});
    }

    // Did not bat: no row, and the note says so.
    g_FinishedMatches.clear();
    Bat(AddMatch(41), 0, 3, PLAYER, DISMISSAL_DID_NOT_BAT, {0, 0, 0, 0, 0, 0, 0});
    const auto log = FormPage();
    EXPECT_EQ(TextAt(log, 650, 200), "<none>");
    EXPECT_EQ(TextAt(log, 612, 260), "Player hasn't batted yet this season");
    EXPECT_TRUE(g_playerFormEntries.empty());
}

// A spell: overs as whole overs alone or with the odd balls, maidens,
// runs, wickets in yellow; a line without a ball takes no row.
TEST_F(PlayerFormTest, ASpellShowsItsOversAndFigures)
{
    struct Case {
        int32_t balls;
        const char* overs;
    };
    for (const Case& c : {Case{13, "2.1"}, Case{12, "2"}, Case{5, "0.5"}, Case{60, "10"}}) {
        SCOPED_TRACE(c.balls);
        g_FinishedMatches.clear();
        Bowl(AddMatch(41), 1, 6, PLAYER, c.balls, 1, 23, 3);
        const auto log = FormPage();
        EXPECT_EQ(Row(log, 470, BOWLING_COLUMNS),
                  (std::vector<std::string>{"14/11/2007", "NSW v QLD", "KCup", c.overs, "1", "23", "3"}));
        ASSERT_NE(Call(log, 800, 470), nullptr);
        EXPECT_EQ(Call(log, 800, 470)->mi_colour, YELLOW);
        EXPECT_EQ(Call(log, 650, 470)->mi_colour, WHITE);
        EXPECT_EQ(RowIcons(log), std::vector<int32_t>{34});
        // He bowled but did not bat.
        EXPECT_EQ(TextAt(log, 612, 260), "Player hasn't batted yet this season");
        EXPECT_EQ(TextAt(log, 612, 540), "<none>");
    }

    g_FinishedMatches.clear();
    Bowl(AddMatch(41), 1, 6, PLAYER, 0, 0, 0, 0);
    const auto log = FormPage();
    EXPECT_EQ(TextAt(log, 650, 470), "<none>");
    EXPECT_EQ(TextAt(log, 612, 540), "Player hasn't bowled yet this season");
}

// Eleven innings, found in no order: the ten of the highest match ids are
// drawn, highest first; the eleventh is not.
TEST_F(PlayerFormTest, ElevenInningsShowTheTenOfTheHighestMatchIds)
{
    const int32_t ids[] = {105, 111, 101, 108, 103, 110, 102, 107, 104, 109, 106};
    for (int32_t id : ids)
        Bat(AddMatch(id), 0, 0, PLAYER, DISMISSAL_CAUGHT, {0, id - 100, 0, 0, 0, 0, 0});
    const auto log = FormPage();
    for (int k = 0; k < 10; ++k) {
        const int32_t id = 111 - k;
        const std::string runs = std::to_string(id - 100);
        EXPECT_EQ(TextAt(log, 650, 200 + 20 * k), runs + " (" + runs + ")") << "row " << k;
    }
    EXPECT_EQ(TextAt(log, 245, 400), "<none>");
    EXPECT_EQ(BandsAt(log, 215, 198), 1);
    EXPECT_EQ(BandsAt(log, 215, 378), 1);
    EXPECT_EQ(BandsAt(log, 215, 398), 0);
    EXPECT_EQ(RowIcons(log), std::vector<int32_t>(10, 35));
    EXPECT_EQ(g_playerFormEntries.size(), 11u);
}

// Spells in both of one match's bowling innings are two rows with the
// same date and match, in the order of the innings, among the other
// matches by id.
TEST_F(PlayerFormTest, TwoSpellsInOneMatchAreTwoRows)
{
    CMatch& both = AddMatch(50);
    Bowl(both, 1, 2, PLAYER, 66, 2, 40, 1);
    Bowl(both, 3, 5, PLAYER, 30, 0, 25, 4);
    Bowl(AddMatch(70), 0, 1, PLAYER, 24, 0, 30, 0);
    Bowl(AddMatch(60, 10, 1103, 1101), 1, 1, PLAYER, 18, 1, 9, 2);
    const auto log = FormPage();
    EXPECT_EQ(Row(log, 470, BOWLING_COLUMNS),
              (std::vector<std::string>{"15/11/2007", "NSW v QLD", "KCup", "4", "0", "30", "0"}));
    EXPECT_EQ(Row(log, 490, BOWLING_COLUMNS),
              (std::vector<std::string>{"5/11/2007", "SA v NSW", "KCup", "3", "1", "9", "2"}));
    EXPECT_EQ(Row(log, 510, BOWLING_COLUMNS),
              (std::vector<std::string>{"23/11/2007", "NSW v QLD", "KCup", "11", "2", "40", "1"}));
    EXPECT_EQ(Row(log, 530, BOWLING_COLUMNS),
              (std::vector<std::string>{"23/11/2007", "NSW v QLD", "KCup", "5", "0", "25", "4"}));
    EXPECT_EQ(TextAt(log, 650, 550), "<none>");
}

// Many matches with two innings and two spells each: within a match the
// rows keep the scorecard's order (first innings first), the matches go by
// id, highest first.
TEST_F(PlayerFormTest, OneMatchsRowsKeepTheScorecardsOrder)
{
    for (int32_t id = 201; id <= 212; ++id) {
        CMatch& m = AddMatch(id);
        // Runs tell the rows apart: the match's last two digits, then the
        // innings.
        Bat(m, 0, 0, PLAYER, DISMISSAL_CAUGHT, {0, (id - 200) * 10, 0, 0, 0, 0, 0});
        Bowl(m, 1, 0, PLAYER, 6, 0, (id - 200) * 10 + 1, 0);
        Bat(m, 2, 0, PLAYER, DISMISSAL_BOWLED, {0, (id - 200) * 10 + 2, 0, 0, 0, 0, 0});
        Bowl(m, 3, 0, PLAYER, 6, 0, (id - 200) * 10 + 3, 0);
    }
    const auto log = FormPage();
    for (int k = 0; k < 10; ++k) {
        const int match = 12 - k / 2;
        const int innings = k % 2 == 0 ? 0 : 2;
        const std::string runs = std::to_string(match * 10 + innings);
        EXPECT_EQ(TextAt(log, 650, 200 + 20 * k), runs + " (" + runs + ")") << "batting row " << k;
        EXPECT_EQ(TextAt(log, 750, 470 + 20 * k), std::to_string(match * 10 + innings + 1)) << "bowling row " << k;
    }
}

// The match and competition columns by the kinds of the sides and the
// competition's id; a side or competition that names nothing is "-", never
// the table's first record.
TEST_F(PlayerFormTest, TheMatchAndCompetitionColumnsFollowTheSidesAndTheCompetition)
{
    struct Case {
        int32_t sideKinds;
        int32_t home;
        int32_t away;
        int32_t competition;
        const char* match;
        const char* competitionText;
    };
    const Case cases[] = {
        {SIDEKINDS_CLUBS, 1101, 1102, 10, "NSW v QLD", "KCup"},
        {SIDEKINDS_TOUR, 1101, 2, 502, "NSW v ENG", "Tour"},
        {SIDEKINDS_TOUR, 1104, 8, 503, "TAS v WI", "Tour"},
        {SIDEKINDS_TOUR, 1106, 3, 504, "WA v IND", "Tour"},
        {SIDEKINDS_NATIONS, 1, 2, 601, "AUS v ENG", "Test"},
        {SIDEKINDS_NATIONS, 3, 4, 602, "IND v NZ", "ODI"},
        {SIDEKINDS_NATIONS, 5, 6, 1215, "PAK v SA", "Test"},
        {SIDEKINDS_NATIONS, 7, 1, 505, "SL v AUS", "WCup"},
        {SIDEKINDS_NATIONS, 1, 9, 500, "AUS v ZIM", "<none>"},
        {SIDEKINDS_NATIONS, 1, 9, 550, "AUS v ZIM", "<none>"},
        {SIDEKINDS_CLUBS, 1199, 0, 77, "- v -", "-"},
        {SIDEKINDS_NATIONS, 13, 0, 0, "- v -", "-"},
        {SIDEKINDS_TOUR, 1, 1101, 540, "- v -", "-"},
        {9, 1101, 1102, 10, "<none>", "KCup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.match) + " / " + std::to_string(c.competition));
        g_FinishedMatches.clear();
        Bat(AddMatch(3, c.competition, c.home, c.away, c.sideKinds), 1, 0, PLAYER, DISMISSAL_RUN_OUT,
            {2, 0, 0, 0, 0, 0, 0});
        const auto log = FormPage();
        EXPECT_EQ(TextAt(log, 245, 200), "4/11/2007");
        EXPECT_EQ(TextAt(log, 350, 200), c.match);
        EXPECT_EQ(TextAt(log, 530, 200), c.competitionText);
        EXPECT_EQ(TextAt(log, 750, 200), "Run Out");
    }

    // A short name that fills its field has no zero after it: the text
    // stops at the field's end.
    CTeam* club = FindTeam(1101);
    ASSERT_NE(club, nullptr);
    std::memcpy(club->ms_shortName, "NSWSEN", sizeof club->ms_shortName);
    g_FinishedMatches.clear();
    Bat(AddMatch(3), 1, 0, PLAYER, DISMISSAL_RUN_OUT, {2, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(TextAt(FormPage(), 350, 200), "NSWSEN v QLD");
}

// Without a finished match, or with none of his: the headings, both
// titles and both grey notes on their bands. The tab opens the page.
TEST_F(PlayerFormTest, NoPerformanceShowsBothGreyNotes)
{
    for (const bool othersPlayed : {false, true}) {
        SCOPED_TRACE(othersPlayed ? "other players' matches" : "no match at all");
        g_FinishedMatches.clear();
        if (othersPlayed) {
            CMatch& m = AddMatch(8);
            Bat(m, 0, 0, OTHER_PLAYER, DISMISSAL_CAUGHT, {1, 1, 1, 1, 1, 1, 1});
            Bowl(m, 1, 0, OTHER_PLAYER, 36, 1, 20, 2);
        }
        Enter(PLAYER);
        ASSERT_NO_FATAL_FAILURE(ClickWidget(g_playerTabs[PLAYERTAB_FORM]));
        EXPECT_EQ(g_playerPage, PLAYERPAGE_FORM);
        EXPECT_STREQ(g_playerTitleBar->ms_caption, "Form");
        const auto log = DrawPage();
        EXPECT_EQ(TextAt(log, 612, 150), "Most Recent Batting Performances");
        EXPECT_EQ(TextAt(log, 612, 420), "Most Recent Bowling Performances");
        EXPECT_EQ(Row(log, 180, BATTING_COLUMNS),
                  (std::vector<std::string>{"Date", "Match", "Competition", "Score", "Howout", "4's", "6's"}));
        EXPECT_EQ(Row(log, 450, BOWLING_COLUMNS),
                  (std::vector<std::string>{"Date", "Match", "Competition", "O", "M", "R", "W"}));
        for (const auto& [y, note] : {std::pair{260, "Player hasn't batted yet this season"},
                                      std::pair{540, "Player hasn't bowled yet this season"}}) {
            const CWidgetDrawCall* text = Call(log, 612, y);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->ms_text, note);
            EXPECT_EQ(text->mi_colour, GREY);
            EXPECT_EQ(text->mi_align, ALIGN_CENTRE);
            EXPECT_EQ(BandsAt(log, 228, y - 2), 1);
        }
        EXPECT_TRUE(RowIcons(log).empty());
    }
}

// The list is made when the page is entered; a match that has since gone
// from the finished matches takes no row (the next one moves up), and with
// none left the notes show.
TEST_F(PlayerFormTest, ARowWhoseMatchHasGoneIsLeftOut)
{
    Bat(AddMatch(10), 0, 0, PLAYER, DISMISSAL_CAUGHT, {0, 10, 0, 0, 0, 0, 0});
    CMatch& later = AddMatch(20);
    Bat(later, 0, 0, PLAYER, DISMISSAL_CAUGHT, {0, 20, 0, 0, 0, 0, 0});
    Bowl(later, 1, 0, PLAYER, 12, 0, 7, 1);
    auto log = FormPage();
    EXPECT_EQ(TextAt(log, 650, 200), "20 (20)");
    EXPECT_EQ(TextAt(log, 650, 220), "10 (10)");
    EXPECT_EQ(TextAt(log, 650, 470), "2");

    g_FinishedMatches.erase(g_FinishedMatches.begin() + 1);
    log = DrawPage();
    EXPECT_EQ(TextAt(log, 650, 200), "10 (10)");
    EXPECT_EQ(TextAt(log, 650, 220), "<none>");
    EXPECT_EQ(BandsAt(log, 215, 218), 0);
    EXPECT_EQ(TextAt(log, 650, 470), "<none>");
    EXPECT_EQ(TextAt(log, 612, 540), "Player hasn't bowled yet this season");

    g_FinishedMatches.clear();
    log = DrawPage();
    EXPECT_EQ(TextAt(log, 612, 260), "Player hasn't batted yet this season");
    EXPECT_TRUE(RowIcons(log).empty());
}

// A club's real matches played by the engine: the form list holds the
// performer's innings and spells of the club's finished matches, and they
// add up to his current first-class season (the cup is first-class): as
// many innings, the same runs, balls and wickets. The page is kept as a
// picture.
TEST(PlayerFormRealTest, TheFormAddsUpToTheSeasonsFigures)
{
    playerworld::CPlayerPageWorld world;
    std::string why;
    const int32_t performer = world.PlayForPerformer(2, why);
    ASSERT_GE(performer, 1) << why;
    world.ShowPlayer(performer);
    ASSERT_EQ(world.Game().mi_currentScreen, PLAYER_SCREEN);
    const CButton* tab = g_playerTabs[PLAYERTAB_FORM];
    ASSERT_NE(tab, nullptr);
    frametest::MouseTick(world.Career().Headless(), tab->mi_x + 50, tab->mi_y + 16, false);
    frametest::Click(world.Career().Headless(), tab->mi_x + 50, tab->mi_y + 16);
    ASSERT_EQ(g_playerPage, PLAYERPAGE_FORM);

    int innings = 0;
    int64_t runs = 0;
    int64_t balls = 0;
    int64_t wickets = 0;
    int32_t previousId = INT32_MAX;
    for (const CFormEntry& e : g_playerFormEntries) {
        EXPECT_LE(e.mi_matchId, previousId);
        previousId = e.mi_matchId;
        const CMatch* m = FindFinishedMatch(e.mi_matchId);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->mi_homeId == playerworld::CAREER_CLUB || m->mi_awayId == playerworld::CAREER_CLUB);
        const CInnings& in = m->m_innings[e.mi_innings];
        if (e.mi_kind == FORM_BATTING) {
            ASSERT_EQ(in.m_batting[e.mi_line].mi_player, performer);
            ++innings;
            runs += in.m_batting[e.mi_line].GetRuns();
        } else {
            ASSERT_EQ(in.m_bowling[e.mi_line].mi_player, performer);
            balls += in.m_bowling[e.mi_line].mi_balls;
            wickets += in.m_bowling[e.mi_line].mi_wickets;
        }
    }
    const CPlayerStats& season = PlayerByIndex(performer)->m_stats[STATS_SEASON_FIRST_CLASS];
    EXPECT_EQ(innings, season.mi_innings);
    EXPECT_EQ(runs, season.mi_runs);
    EXPECT_EQ(balls, season.mi_ballsBowled);
    EXPECT_EQ(wickets, season.mi_wickets);

    std::vector<CWidgetDrawCall> log;
    g_widgetDrawLog = &log;
    PlayerScreen_Draw();
    g_widgetDrawLog = nullptr;
    ASSERT_GE(innings, 1);
    EXPECT_NE(TextAt(log, 650, 200), "<none>");
    EXPECT_NE(TextAt(log, 650, 470), "<none>");
    EXPECT_EQ(TextAt(log, 530, 200), "KCup");
    EXPECT_NE(TextAt(log, 350, 200).find("NSW"), std::string::npos);

    world.Game().Render();
    std::filesystem::create_directories(KB_SCREENSHOT_DIR);
    EXPECT_TRUE(kb_png::SavePng(g_pSystem->Canvas(), std::string(KB_SCREENSHOT_DIR) + "/player_form.png"));
}

} // namespace playerformtest
