// The club page's squad: the view choice and the columns each view offers
// to sort by, the sorts themselves, and the drawing of every kind of view
// with the row start the team selection shares and the key at the foot.
// Most tests call the squad page's functions on drop-downs and lists they
// set up themselves; the last ones go through the club page itself.
#include "career/ShellHooks.h"
#include "screens/office/TeamPage.h"
#include "screens/shared/PlayerOrders.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/ScrollBar.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/System.h"
#include "world/Date.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include "tests/common/DrawLogQueries.h"
#include "tests/common/FittedText.h"
#include "tests/office/ClubPageKit.h"
#include "tests/shell/FrameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace teamsquadviewstest {

using drawlog::CallAt;
using drawlog::PictureAt;
using drawlog::BoxTextAt;
using drawlog::Dimmed;

using clubpage::USER_CLUB;
using drawlog::TextStringAt;
using Log = std::vector<CWidgetDrawCall>;

constexpr int HEADING_Y = 157;
constexpr int FIRST_ROW_Y = 180;
constexpr int ROW_STEP = 20;

// The drop-down's rows as (text, id).
std::vector<std::pair<std::string, int32_t>> RowsOf(const CDropDown& choice)
{
    std::vector<std::pair<std::string, int32_t>> rows;
    for (const CListRow& row : choice.mv_rows)
        rows.emplace_back(row.ms_text, row.mi_id);
    return rows;
}

// The index of the drop-down's row with the id, -1 when none.
int RowIndex(const CDropDown& choice, int32_t id)
{
    for (size_t i = 0; i < choice.mv_rows.size(); ++i)
        if (choice.mv_rows[i].mi_id == id)
            return static_cast<int>(i);
    return -1;
}

// A row chosen on an open drop-down, as the toolkit leaves it for the
// screen to read.
void Pick(CDropDown& choice, int32_t id)
{
    choice.mi_selected = RowIndex(choice, id);
    ASSERT_GE(choice.mi_selected, 0) << id;
    choice.mi_ddState = DROPDOWN_CHOSEN;
}

// The squad page's functions on their own: the test makes the two choices,
// fills the list from the club's squad slots (the averages brought up to
// date, as the page does when it is entered) and draws into a log.
class CSquadViewsTest : public clubpage::CClubPageTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CClubPageTest::SetUp());
        g_teamPageId = USER_CLUB;
        g_teamPageCode = TEAMPAGE_SQUAD;
        g_teamView = LISTVIEW_BASIC;
        g_teamViewChoice = new CDropDown();
        g_teamViewChoice->SetRect(500, 123, 200, 26);
        g_teamViewChoice->SetCaption("Basic");
        g_teamSortChoice = new CDropDown();
        g_teamSortChoice->SetRect(760, 123, 200, 26);
        TeamScreen_FillViewChoices();
        TeamScreen_FillSortChoices(LISTVIEW_BASIC);
        LoadSquad();
    }

    void TearDown() override
    {
        g_teamList.SetBar(nullptr);
        g_teamList.SetRows(0);
        g_teamSquadList.clear();
        screenkit::DeleteWidget(g_teamViewChoice);
        screenkit::DeleteWidget(g_teamSortChoice);
        g_teamView = LISTVIEW_BASIC;
        g_teamTacticsOrder = 201;
        CClubPageTest::TearDown();
    }

    static void LoadSquad()
    {
        g_teamSquadList.clear();
        for (int32_t player : Club().mi_squad)
            if (player > 0) {
                PlayerByIndex(player)->RecomputeAverages();
                g_teamSquadList.push_back(player);
            }
        g_teamList.SetRows(static_cast<int>(g_teamSquadList.size()));
    }

    // The view chosen on the view choice, as a user's click leaves it.
    static void ChooseView(int32_t rowId)
    {
        ASSERT_NO_FATAL_FAILURE(Pick(*g_teamViewChoice, rowId));
        TeamScreen_SquadInput();
    }
    static void ChooseSort(int32_t rowId)
    {
        ASSERT_NO_FATAL_FAILURE(Pick(*g_teamSortChoice, rowId));
        TeamScreen_SquadInput();
    }

    static Log DrawSquad()
    {
        Log log;
        g_widgetDrawLog = &log;
        TeamScreen_DrawSquad(Club());
        g_widgetDrawLog = nullptr;
        return log;
    }

    // The top line of a player's row, -1 when he is not drawn.
    static int RowY(int32_t player)
    {
        const int first = g_teamList.First();
        for (size_t i = static_cast<size_t>(first); i < g_teamSquadList.size() && i < size_t(first) + 22; ++i)
            if (g_teamSquadList[i] == player)
                return FIRST_ROW_Y + ROW_STEP * static_cast<int>(i - static_cast<size_t>(first));
        return -1;
    }

    static int32_t SquadIndex(int slot) { return Club().mi_squad[slot]; }
};

// ------------------------------------------------------------ the choices

TEST_F(CSquadViewsTest, TheViewChoiceOffersTwentyOneViewsEachWithItsOwnColumns)
{
    const std::vector<std::pair<std::string, int32_t>> expected = {
        {"Basic", 1},
        {"Contract", 2},
        {"Availability", 21},
        {"Batting skills", 3},
        {"Bowling skills", 4},
        {"Career Batting First Class", 5},
        {"Career Batting List A", 6},
        {"Career Batting Tests", 7},
        {"Career Batting One Day", 8},
        {"Career Bowling First Class", 9},
        {"Career Bowling List A", 10},
        {"Career Bowling Tests", 11},
        {"Career Bowling One Day", 12},
        {"Season Batting First Class", 13},
        {"Season Batting List A", 14},
        {"Season Batting Tests", 15},
        {"Season Batting One Day", 16},
        {"Season Bowling First Class", 17},
        {"Season Bowling List A", 18},
        {"Season Bowling Tests", 19},
        {"Season Bowling One Day", 20},
    };
    EXPECT_EQ(RowsOf(*g_teamViewChoice), expected);
    // Filling again starts afresh.
    TeamScreen_FillViewChoices();
    EXPECT_EQ(g_teamViewChoice->RowCount(), 21);

    // Every row leads to a view of its own, which offers columns to sort by
    // and draws headings of its own.
    std::vector<int32_t> views;
    for (const auto& [text, id] : expected) {
        SCOPED_TRACE(text);
        ChooseView(id);
        EXPECT_STREQ(g_teamViewChoice->ms_caption, text.c_str());
        EXPECT_EQ(std::count(views.begin(), views.end(), g_teamView), 0) << g_teamView;
        views.push_back(g_teamView);
        EXPECT_GE(g_teamSortChoice->RowCount(), 3);
        const Log log = DrawSquad();
        int headings = 0;
        for (const CWidgetDrawCall& c : log)
            headings += (c.mi_kind == DRAW_TEXT && c.mi_y == HEADING_Y && c.mi_x > 400) ? 1 : 0;
        EXPECT_GE(headings, 2);
    }
}

// A view chosen: its code, its caption and its sort rows (caption "Name"),
// the drop-down closed, and the list in the order the caption names.
TEST_F(CSquadViewsTest, ChoosingAViewRefillsTheSortChoiceAndSortsTheListByName)
{
    using Rows = std::vector<std::pair<std::string, int32_t>>;
    const Rows batting = {{"Name", 1},  {"Matches", 2}, {"Innings", 3}, {"Not Outs", 4},  {"Runs", 5},       {"Average", 6},
                          {"Highest Score", 7}, {"100's", 8}, {"50's", 9}, {"Catches", 10}, {"Stumpings", 11}};
    auto bowling = [](const char* nine, const char* ten) {
        return Rows{{"Name", 1},          {"Matches", 2},  {"Balls", 3},
                    {"Runs Conceeded", 4}, {"Wickets", 5},  {"Average", 6},
                    {"Best Bowling (Innings)", 7}, {"Best Bowling (Match)", 8}, {nine, 9},
                    {ten, 10},            {"Strike Rate", 11}, {"Economy", 12}};
    };
    struct CCase {
        int32_t mi_row;
        int32_t mi_view;
        Rows m_sorts;
    };
    const CCase cases[] = {
        {1, LISTVIEW_BASIC,
         {{"Name", 1}, {"Batting Form", 2}, {"Batting Rating", 3}, {"Batting Position", 4}, {"Batting Hand", 5},
          {"Bowling Form", 6}, {"Bowling Classification", 7}, {"Bowling Rating", 8}}},
        {2, LISTVIEW_CONTRACT, {{"Name", 1}, {"Contract End Date", 2}, {"Salary", 3}}},
        {21, LISTVIEW_AVAILABILITY, {{"Name", 1}, {"International Duty", 2}, {"Condition", 3}, {"Morale", 4}}},
        {3, LISTVIEW_BATTING_SKILLS,
         {{"Name", 1}, {"Batting Rating", 12}, {"Front Foot", 2}, {"Back Foot", 3}, {"Off Side", 4}, {"On Side", 5},
          {"vs Pace", 6}, {"vs Spin", 7}, {"Scoring Speed", 8}}},
        {4, LISTVIEW_BOWLING_SKILLS,
         {{"Name", 1}, {"Bowling Rating", 2}, {"Bowling Classification", 3}, {"Skill", 4}, {"Consistency", 5},
          {"Variation", 6}, {"Movement", 7}}},
        {7, 5009, batting},
        {16, 5019, batting},
        // The long game counts five-wicket innings and ten-wicket matches,
        // the one-day game four- and five-wicket innings.
        {9, 5006, bowling("5wi", "10wm")},
        {11, 5010, bowling("5wi", "10wm")},
        {17, 5014, bowling("5wi", "10wm")},
        {10, 5008, bowling("4wm", "5wm")},
        {12, 5012, bowling("4wm", "5wm")},
        {20, 5020, bowling("4wm", "5wm")},
    };
    // The list in another order before each choice: a box reading "Name"
    // must stand over a list in name order.
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.mi_row);
        SortPlayerList(g_teamSquadList, CPlayerOrder{ORDER_BATTING_RATING, 0});
        std::vector<int32_t> byName = g_teamSquadList;
        SortPlayerList(byName, CPlayerOrder{ORDER_NAME, 0});
        ASSERT_NE(g_teamSquadList, byName);
        g_teamSortChoice->SetCaption("Batting Rating");
        ChooseView(c.mi_row);
        EXPECT_EQ(g_teamView, c.mi_view);
        EXPECT_EQ(RowsOf(*g_teamSortChoice), c.m_sorts);
        EXPECT_STREQ(g_teamSortChoice->ms_caption, "Name");
        EXPECT_EQ(g_teamSortChoice->mi_selected, 0);
        EXPECT_EQ(g_teamViewChoice->mi_ddState, DROPDOWN_CLOSED);
        EXPECT_EQ(g_teamSquadList, byName);
    }
}

TEST_F(CSquadViewsTest, ARowThatNamesNoViewRefillsTheCurrentViewsColumns)
{
    ChooseView(2);
    g_teamViewChoice->AddRow("Stray", 99);
    TeamScreen_FillSortChoices(LISTVIEW_BASIC);
    ChooseView(99);
    EXPECT_EQ(g_teamView, LISTVIEW_CONTRACT);
    EXPECT_STREQ(g_teamViewChoice->ms_caption, "Contract");
    EXPECT_EQ(g_teamSortChoice->RowCount(), 3);
    EXPECT_EQ(g_teamViewChoice->mi_ddState, DROPDOWN_CLOSED);

    // A code that names no view leaves the sort choice empty.
    TeamScreen_FillSortChoices(5002);
    EXPECT_EQ(g_teamSortChoice->RowCount(), 0);
    EXPECT_STREQ(g_teamSortChoice->ms_caption, "Name");
}

// A sort row chosen orders the list by its column once and names the
// column in the caption; the choice closes.
TEST_F(CSquadViewsTest, ASortRowOrdersTheListByItsColumn)
{
    // Figures that differ from player to player where the world's do not.
    for (size_t i = 0; i < g_teamSquadList.size(); ++i) {
        CPlayer& p = *PlayerByIndex(g_teamSquadList[i]);
        p.mf_fitness = static_cast<float>((i * 37) % 100);
        p.m_stats[STATS_TEST].mi_runs = static_cast<int32_t>((i * 53) % 211);
    }
    using Key = std::function<double(const CPlayer&)>;
    struct CCase {
        int32_t mi_view;
        int32_t mi_sort;
        const char* ms_caption;
        Key m_key;          // non-decreasing along the sorted list
    };
    const CCase cases[] = {
        {LISTVIEW_BASIC, 3, "Batting Rating",
         [](const CPlayer& p) { return -double(p.mi_frontFoot + p.mi_backFoot + p.mi_offSide + p.mi_onSide); }},
        {LISTVIEW_BASIC, 7, "Bowling Classification",
         [](const CPlayer& p) { return p.mi_bowlingType == 0 ? 10.0 : double(p.mi_bowlingType); }},
        {LISTVIEW_AVAILABILITY, 3, "Condition", [](const CPlayer& p) { return -double(p.mf_fitness); }},
        {LISTVIEW_BATTING_SKILLS, 6, "vs Pace", [](const CPlayer& p) { return -double(p.mi_againstPace); }},
        // The row reads "Bowling Rating"; the column's caption is shorter.
        {LISTVIEW_BOWLING_SKILLS, 2, "Rating",
         [](const CPlayer& p) {
             return -double(p.mi_bowlingSkill + p.mi_consistency + p.mi_variation + p.mi_movement);
         }},
        {5009, 5, "Runs", [](const CPlayer& p) { return -double(p.m_stats[STATS_TEST].mi_runs); }},
        {5006, 6, "Average", [](const CPlayer& p) { return double(p.m_stats[STATS_FIRST_CLASS].mf_bowlingAverage); }},
        {5006, 11, "Strike Rate",
         [](const CPlayer& p) { return double(p.m_stats[STATS_FIRST_CLASS].mf_ballsPerWicket); }},
        {5005, 1, "Name", {}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(std::string(c.ms_caption) + " of " + std::to_string(c.mi_view));
        g_teamView = c.mi_view;
        TeamScreen_FillSortChoices(c.mi_view);
        g_teamSortChoice->Open();
        ChooseSort(c.mi_sort);
        EXPECT_STREQ(g_teamSortChoice->ms_caption, c.ms_caption);
        EXPECT_EQ(g_teamSortChoice->mi_ddState, DROPDOWN_CLOSED);
        ASSERT_EQ(g_teamSquadList.size(), size_t(clubpage::SQUAD_SIZE));
        for (size_t i = 1; i < g_teamSquadList.size(); ++i) {
            const CPlayer& a = *PlayerByIndex(g_teamSquadList[i - 1]);
            const CPlayer& b = *PlayerByIndex(g_teamSquadList[i]);
            if (c.m_key)
                EXPECT_LE(c.m_key(a), c.m_key(b)) << i;
            else
                EXPECT_LE(std::strcmp(a.ms_surname, b.ms_surname), 0) << a.ms_surname << " / " << b.ms_surname;
        }
    }
}

TEST_F(CSquadViewsTest, AColumnTheViewDoesNotListChangesNothing)
{
    const std::vector<int32_t> order = g_teamSquadList;
    g_teamSortChoice->SetCaption("Morale");
    // Column 12 is a batting-skills column, not one of the basic view.
    TeamScreen_SortPlayers(LISTVIEW_BASIC, 12);
    EXPECT_EQ(g_teamSquadList, order);
    EXPECT_STREQ(g_teamSortChoice->ms_caption, "Morale");
    TeamScreen_SortPlayers(5002, 2);
    EXPECT_EQ(g_teamSquadList, order);
}

// The contract columns sort by the contracts of the season the club's
// country plays in: the April season's for the one country that plays
// then, the October season's for every other.
TEST_F(CSquadViewsTest, TheContractColumnsFollowTheSeasonOfTheClubsCountry)
{
    const int n = static_cast<int>(g_teamSquadList.size());
    for (int i = 0; i < n; ++i) {
        CPlayer& p = *PlayerByIndex(g_teamSquadList[static_cast<size_t>(i)]);
        p.mi_aprilTeam = p.mi_octoberTeam = USER_CLUB;
        p.m_aprilContract.mi_years = 1 + i % 5;
        p.m_octoberContract.mi_years = 1 + (n - i) % 5;
        p.m_aprilContract.mi_wage = 1000 * (i + 1);
        p.m_octoberContract.mi_wage = 1000 * (n - i);
    }
    struct CCase {
        int32_t mi_country;
        bool mb_april;
    };
    for (const CCase c : {CCase{APRIL_SEASON_COUNTRY, true}, CCase{APRIL_SEASON_COUNTRY + 1, false}}) {
        SCOPED_TRACE(c.mi_country);
        Club().mi_countryId = c.mi_country;
        auto contract = [&](int32_t player) -> const CContract& {
            const CPlayer& p = *PlayerByIndex(player);
            return c.mb_april ? p.m_aprilContract : p.m_octoberContract;
        };
        TeamScreen_SortPlayers(LISTVIEW_CONTRACT, 2);
        EXPECT_STREQ(g_teamSortChoice->ms_caption, "Contract End Date");
        for (size_t i = 1; i < g_teamSquadList.size(); ++i)
            EXPECT_LE(contract(g_teamSquadList[i - 1]).mi_years, contract(g_teamSquadList[i]).mi_years) << i;
        TeamScreen_SortPlayers(LISTVIEW_CONTRACT, 3);
        EXPECT_STREQ(g_teamSortChoice->ms_caption, "Salary");
        for (size_t i = 1; i < g_teamSquadList.size(); ++i)
            EXPECT_GE(contract(g_teamSquadList[i - 1]).mi_wage, contract(g_teamSquadList[i]).mi_wage) << i;
    }
}

// On the team selection the list follows the order chosen there, whatever
// the squad view's column.
TEST_F(CSquadViewsTest, OnTheTeamSelectionTheListFollowsItsOwnOrder)
{
    for (size_t i = 0; i < g_teamSquadList.size(); ++i)
        PlayerByIndex(g_teamSquadList[i])->mf_fitness = static_cast<float>((i * 41) % 100);
    g_teamPageCode = TEAMPAGE_SELECTION;
    g_teamTacticsOrder = 207;
    g_teamSortChoice->SetCaption("Name");
    TeamScreen_SortPlayers(LISTVIEW_BASIC, 3);
    for (size_t i = 1; i < g_teamSquadList.size(); ++i)
        EXPECT_LE(PlayerByIndex(g_teamSquadList[i - 1])->mf_fitness, PlayerByIndex(g_teamSquadList[i])->mf_fitness)
            << "the least fit first";
    EXPECT_STREQ(g_teamSortChoice->ms_caption, "Name");
}

// ------------------------------------------------------------ the drawing

TEST_F(CSquadViewsTest, TheBasicViewShowsFormRatingsAndStyles)
{
    const int32_t player = SquadIndex(0);
    CPlayer& p = *PlayerByIndex(player);
    p.mf_battingForm = 15.0f;
    p.mf_bowlingForm = -15.0f;
    const Log log = DrawSquad();
    EXPECT_EQ(TextStringAt(log, 270, HEADING_Y), "Name");
    EXPECT_EQ(PictureAt(log, 418, HEADING_Y), 35) << "the bat over the batting columns";
    EXPECT_EQ(PictureAt(log, 668, HEADING_Y), 34) << "the ball over the bowling columns";
    const std::pair<int, const char*> headings[] = {{459, "Form"}, {487, "Rating"}, {539, "Position"},
                                                    {644, "L/R"},  {705, "Form"},   {732, "Class"},
                                                    {913, "Rating"}};
    for (const auto& [x, text] : headings)
        EXPECT_EQ(TextStringAt(log, x, HEADING_Y), text) << x;
    const CWidgetDrawCall* rule = CallAt(log, DRAW_FILL, 210, 176);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->mi_colour, WHITE);

    const int y = RowY(player);
    ASSERT_EQ(y, FIRST_ROW_Y);
    EXPECT_EQ(PictureAt(log, 449, y - 1), 87) << "in form with the bat";
    EXPECT_EQ(PictureAt(log, 697, y - 1), 100) << "out of form with the ball";
    EXPECT_EQ(BoxTextAt(log, 487, y), p.GetBattingRatingText());
    EXPECT_EQ(BoxTextAt(log, 539, y), p.GetBattingOrderText());
    EXPECT_EQ(TextStringAt(log, 650, y), p.GetBattingHandLetter());
    EXPECT_EQ(BoxTextAt(log, 732, y), p.GetBowlingStyleText());
    EXPECT_EQ(TextStringAt(log, 913, y), p.GetBowlingRatingText());
    for (const auto& [x1, x2] : {std::pair{438, 477}, {479, 531}, {533, 640}, {642, 683}, {685, 724}, {726, 905},
                                 {907, 968}})
        EXPECT_TRUE(Dimmed(log, x1, y - 2, x2, y + 17)) << x1;
}

// Every batting order and bowling style the basic view can show fits its
// box on one line (a box shows one line only), and so does every heading
// beside the next; a name too long for its cell is cut short with "...".
TEST_F(CSquadViewsTest, EveryTextOfTheBasicViewFitsItsPlace)
{
    CFont* font = screenkit::TextFont();
    ASSERT_NE(font, nullptr);
    auto width = [](CFont* f, const std::string& text) { return g_pSystem->GetTextWidth(f, "%s", text.c_str()); };
    CPlayer& p = *PlayerByIndex(SquadIndex(0));
    for (int position = 1; position <= 11; ++position)
        for (int keeper = 0; keeper <= 1; ++keeper)
            for (int arm = 0; arm <= 1; ++arm)
                for (int type = 0; type <= 6; ++type) {
                    p.mi_favouritePosition = position;
                    p.mi_keeperStatus = keeper;
                    p.mi_bowlingArm = arm;
                    p.mi_bowlingType = type;
                    const Log log = DrawSquad();
                    for (const CWidgetDrawCall& c : drawlog::Calls(log, DRAW_TEXT_RECT)) {
                        if (c.mi_y == FIRST_ROW_Y) {
                            EXPECT_LE(width(c.m_font, c.ms_text), c.mi_x2 - c.mi_x) << c.ms_text;
                        }
                    }
                }
    // The headings in a row, each ending before the next begins.
    const Log log = DrawSquad();
    std::vector<std::pair<int, int>> spans;
    for (const CWidgetDrawCall& c : log) {
        if (c.mi_y != HEADING_Y)
            continue;
        if (c.mi_kind == DRAW_SPRITE) {
            spans.emplace_back(c.mi_x, c.mi_x + 16);
        } else if (c.mi_kind == DRAW_TEXT) {
            const int w = width(c.m_font, c.ms_text);
            const int left = c.mi_align == ALIGN_CENTRE ? c.mi_x - w / 2 : c.mi_x;
            spans.emplace_back(left, left + w);
        }
    }
    std::sort(spans.begin(), spans.end());
    ASSERT_EQ(spans.size(), 10u);
    for (size_t i = 1; i < spans.size(); ++i)
        EXPECT_LE(spans[i - 1].second, spans[i].first) << spans[i].first;

    std::strcpy(p.ms_firstName, "Christopher");
    std::strcpy(p.ms_surname, "Fotheringhampton");
    const Log longName = DrawSquad();
    const CWidgetDrawCall* name = CallAt(longName, DRAW_TEXT, 280, FIRST_ROW_Y);
    ASSERT_NE(name, nullptr);
    // Too long for the cell whole: his first name gives way to his
    // initials, and they to nothing where even that is too wide; the
    // surname stays whole.
    const std::string initialled = std::string(p.ms_initials) + " Fotheringhampton";
    EXPECT_EQ(name->ms_text, width(font, initialled) <= 435 - 280 ? initialled : std::string("Fotheringhampton"));
    EXPECT_LE(width(font, name->ms_text), 435 - 280);
}

// The contract shown is the one with this club: the April contract of a
// player whose April club it is, else his October contract.
TEST_F(CSquadViewsTest, TheContractViewShowsTheContractWithThisClub)
{
    CPlayer& april = *PlayerByIndex(SquadIndex(0));
    april.mi_aprilTeam = USER_CLUB;
    april.mi_octoberTeam = 1102;
    april.m_aprilContract = {{}, CONTRACT_HOME_QUALIFIED, 15000, 2};
    april.m_octoberContract = {{}, CONTRACT_HOME_QUALIFIED, 9000, 1};
    // Joined from another club's April squad this season.
    CPlayer& october = *PlayerByIndex(SquadIndex(1));
    october.mi_aprilTeam = 1102;
    october.mi_octoberTeam = USER_CLUB;
    october.m_aprilContract = {{}, CONTRACT_HOME_QUALIFIED, 12000, 3};
    october.m_octoberContract = {{}, CONTRACT_HOME_QUALIFIED, 8000, 1};
    ChooseView(2);
    const Log log = DrawSquad();
    EXPECT_EQ(TextStringAt(log, 550, HEADING_Y), "Contract End Date");
    const CWidgetDrawCall* salary = CallAt(log, DRAW_TEXT, 930, HEADING_Y);
    ASSERT_NE(salary, nullptr);
    EXPECT_EQ(salary->ms_text, "Salary");
    EXPECT_EQ(salary->mi_align, ALIGN_RIGHT);

    const int year = m_calendar.m_date.mi_year;
    const int y0 = RowY(SquadIndex(0));
    const int y1 = RowY(SquadIndex(1));
    EXPECT_EQ(TextStringAt(log, 550, y0), "Apr 18 " + std::to_string(year + 2));
    EXPECT_EQ(TextStringAt(log, 930, y0), "15000");
    EXPECT_EQ(TextStringAt(log, 550, y1), "Oct 18 " + std::to_string(year + 1));
    EXPECT_EQ(TextStringAt(log, 930, y1), "8000");
    EXPECT_EQ(CallAt(log, DRAW_TEXT, 930, y1)->mi_align, ALIGN_RIGHT);
    EXPECT_TRUE(Dimmed(log, 438, y0 - 2, 796, y0 + 17));
    EXPECT_TRUE(Dimmed(log, 798, y0 - 2, 968, y0 + 17));
}

TEST_F(CSquadViewsTest, TheAvailabilityViewShowsAnInjuryOrTheCondition)
{
    CPlayer& fit = *PlayerByIndex(SquadIndex(0));
    fit.mf_fitness = 87.9f;
    fit.mi_morale = 72;
    CPlayer& broken = *PlayerByIndex(SquadIndex(1));
    broken.mf_fitness = std::numeric_limits<float>::quiet_NaN();
    // Injured in the kit's world: 12 days out.
    ASSERT_TRUE(Squad(clubpage::INJURED_SLOT).mb_injured);
    ChooseView(21);
    const Log log = DrawSquad();
    EXPECT_EQ(TextStringAt(log, 500, HEADING_Y), "Condition");
    EXPECT_EQ(TextStringAt(log, 850, HEADING_Y), "Morale");
    EXPECT_EQ(TextStringAt(log, 500, RowY(SquadIndex(0))), "87 per cent") << "the fraction dropped";
    EXPECT_EQ(TextStringAt(log, 850, RowY(SquadIndex(0))), "Very good");
    EXPECT_EQ(TextStringAt(log, 500, RowY(SquadIndex(1))), "0 per cent") << "a damaged record";
    EXPECT_EQ(TextStringAt(log, 500, RowY(SquadIndex(clubpage::INJURED_SLOT))), "Out for about two weeks");
}

TEST_F(CSquadViewsTest, TheSkillViewsShowEachSkill)
{
    CPlayer& p = *PlayerByIndex(SquadIndex(0));
    const int32_t batting[] = {61, 62, 63, 64, 65, 66, 67};
    int32_t* skills[] = {&p.mi_frontFoot,    &p.mi_backFoot,     &p.mi_offSide,     &p.mi_onSide,
                         &p.mi_againstPace, &p.mi_againstSpin, &p.mi_scoringSpeed};
    for (size_t i = 0; i < std::size(skills); ++i)
        *skills[i] = batting[i];
    p.mi_bowlingSkill = 71;
    p.mi_consistency = 72;
    p.mi_variation = 73;
    p.mi_movement = 74;

    // A view sorts the list by name: his row is where that puts him.
    ChooseView(3);
    int y = RowY(SquadIndex(0));
    ASSERT_GE(y, 0);
    Log log = DrawSquad();
    const int battingX[] = {620, 670, 720, 770, 820, 870, 920};
    const char* battingHeads[] = {"Front", "Back", "Off", "On", "Pace", "Spin", "Speed"};
    for (size_t i = 0; i < std::size(battingX); ++i) {
        EXPECT_EQ(TextStringAt(log, battingX[i], HEADING_Y), battingHeads[i]);
        EXPECT_EQ(TextStringAt(log, battingX[i], y), std::to_string(batting[i])) << battingHeads[i];
    }
    EXPECT_EQ(TextStringAt(log, 500, y), p.GetBattingRatingText());

    ChooseView(4);
    y = RowY(SquadIndex(0));
    log = DrawSquad();
    EXPECT_EQ(TextStringAt(log, 490, y), p.GetBowlingRatingText());
    EXPECT_EQ(TextStringAt(log, 650, y), p.GetBowlingStyleText());
    EXPECT_EQ(TextStringAt(log, 650, HEADING_Y), "Classification");
    const std::pair<int, const char*> bowling[] = {{770, "71"}, {820, "72"}, {870, "73"}, {920, "74"}};
    for (const auto& [x, text] : bowling)
        EXPECT_EQ(TextStringAt(log, x, y), text) << x;
}

// Batting: an average with a value stands out in yellow, "-" (no completed
// innings) does not; a not-out highest score carries its star.
TEST_F(CSquadViewsTest, BattingFiguresMarkWhatHasNoValue)
{
    CPlayerStats& with = PlayerByIndex(SquadIndex(0))->m_stats[STATS_TEST];
    with = CPlayerStats{};
    with.mi_matches = 4;
    with.mi_innings = 7;
    with.mi_notOuts = 1;
    with.mi_runs = 301;
    with.mi_highScore = 122;
    with.mb_highScoreNotOut = 1;
    with.mi_hundreds = 1;
    with.mi_fifties = 2;
    with.mi_catches = 3;
    with.mi_stumpings = 0;
    with.RecomputeDerived();
    CPlayerStats& without = PlayerByIndex(SquadIndex(1))->m_stats[STATS_TEST];
    without = CPlayerStats{};
    without.mi_matches = 1;
    without.mi_innings = 1;
    without.mi_notOuts = 1;
    without.mi_runs = 12;
    without.mi_highScore = 12;
    without.RecomputeDerived();

    ChooseView(7);
    const Log log = DrawSquad();
    const std::pair<int, const char*> heads[] = {{460, "Mat"}, {500, "Inns"}, {540, "NO"},  {600, "Runs"},
                                                 {665, "Ave"}, {730, "HS"},   {780, "100s"}, {830, "50s"},
                                                 {880, "Ct"},  {930, "St"}};
    for (const auto& [x, text] : heads)
        EXPECT_EQ(TextStringAt(log, x, HEADING_Y), text) << x;
    const int y = RowY(SquadIndex(0));
    const std::pair<int, const char*> cells[] = {{460, "4"},      {500, "7"},    {540, "1"}, {600, "301"},
                                                 {665, "50.17"},  {730, "122*"}, {780, "1"}, {830, "2"},
                                                 {880, "3"},      {930, "0"}};
    for (const auto& [x, text] : cells)
        EXPECT_EQ(TextStringAt(log, x, y), text) << x;
    EXPECT_EQ(CallAt(log, DRAW_TEXT, 665, y)->mi_colour, YELLOW);
    EXPECT_EQ(CallAt(log, DRAW_TEXT, 600, y)->mi_colour, WHITE);

    const int y1 = RowY(SquadIndex(1));
    EXPECT_EQ(TextStringAt(log, 665, y1), "-");
    EXPECT_EQ(CallAt(log, DRAW_TEXT, 665, y1)->mi_colour, WHITE);
    EXPECT_EQ(TextStringAt(log, 730, y1), "12");
    EXPECT_TRUE(Dimmed(log, 438, y - 2, 968, y + 17));
}

// Bowling: a bowler without a wicket shows "-" for his average, strike
// rate and best figures, and one who never bowled "-" for his economy;
// both kinds of cricket head their haul counters "5w" and "10w".
TEST_F(CSquadViewsTest, BowlingFiguresMarkWhatHasNoValue)
{
    struct CCase {
        int32_t mi_row;
        StatsBlock me_block;
    };
    for (const CCase c : {CCase{9, STATS_FIRST_CLASS}, CCase{18, STATS_SEASON_LIST_A}}) {
        SCOPED_TRACE(c.mi_row);
        CPlayerStats& taker = PlayerByIndex(SquadIndex(0))->m_stats[c.me_block];
        taker = CPlayerStats{};
        taker.mi_ballsBowled = 125;
        taker.mi_runsConceded = 80;
        taker.mi_wickets = 6;
        taker.mi_bestInningsWickets = 5;
        taker.mi_bestInningsRuns = 31;
        taker.mi_haulsFirst = 1;
        taker.mi_haulsSecond = 0;
        taker.RecomputeDerived();
        CPlayerStats& wicketless = PlayerByIndex(SquadIndex(1))->m_stats[c.me_block];
        wicketless = CPlayerStats{};
        wicketless.mi_ballsBowled = 30;
        wicketless.mi_runsConceded = 41;
        wicketless.RecomputeDerived();
        CPlayerStats& never = PlayerByIndex(SquadIndex(3))->m_stats[c.me_block];
        never = CPlayerStats{};
        never.RecomputeDerived();

        ChooseView(c.mi_row);
        const Log log = DrawSquad();
        const std::pair<int, const char*> heads[] = {{480, "Overs"}, {560, "Runs"}, {620, "W"},
                                                     {680, "Ave"},   {740, "BB"},   {790, "5w"},
                                                     {830, "10w"},   {870, "SR"},   {930, "Eco"}};
        for (const auto& [x, text] : heads)
            EXPECT_EQ(TextStringAt(log, x, HEADING_Y), text) << x;
        const int y = RowY(SquadIndex(0));
        const std::pair<int, const char*> cells[] = {{480, "20.5"},  {560, "80"},    {620, "6"},
                                                     {680, "13.33"}, {740, "5-31"},  {790, "1"},
                                                     {830, "0"},     {870, "20.83"}, {930, "3.84"}};
        for (const auto& [x, text] : cells)
            EXPECT_EQ(TextStringAt(log, x, y), text) << x;
        EXPECT_EQ(CallAt(log, DRAW_TEXT, 680, y)->mi_colour, YELLOW);
        EXPECT_EQ(CallAt(log, DRAW_TEXT, 870, y)->mi_colour, WHITE);

        const int y1 = RowY(SquadIndex(1));
        for (int x : {680, 740, 870})
            EXPECT_EQ(TextStringAt(log, x, y1), "-") << x;
        EXPECT_EQ(CallAt(log, DRAW_TEXT, 680, y1)->mi_colour, WHITE);
        EXPECT_EQ(TextStringAt(log, 930, y1), "8.20");
        EXPECT_EQ(TextStringAt(log, 930, RowY(SquadIndex(3))), "-");
        EXPECT_EQ(TextStringAt(log, 480, RowY(SquadIndex(3))), "0.0");
    }
}

TEST_F(CSquadViewsTest, TheKeyExplainsTheStatusIcons)
{
    const Log log = DrawSquad();
    const CWidgetDrawCall* key = CallAt(log, DRAW_TEXT, 240, 640);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->ms_text, "Key");
    struct CEntry {
        int mi_icon;
        int mi_x;
        int mi_y;
        const char* ms_label;
    };
    const CEntry entries[] = {
        {153, 240, 660, "Centrally Contracted"}, {154, 240, 680, "On International Duty"},
        {155, 240, 700, "Contract Running out"}, {156, 460, 660, "Overseas player"},
        {157, 460, 680, "Injured"},              {158, 460, 700, "Transferred"},
    };
    for (const CEntry& e : entries) {
        EXPECT_EQ(PictureAt(log, e.mi_x, e.mi_y), e.mi_icon) << e.ms_label;
        const CWidgetDrawCall* label = CallAt(log, DRAW_TEXT, e.mi_x + 20, e.mi_y);
        ASSERT_NE(label, nullptr) << e.ms_label;
        EXPECT_EQ(label->ms_text, e.ms_label);
        EXPECT_EQ(label->mi_colour, WHITE);
    }
}

// The row start both pages share: the eleven's number, the role icon, the
// name in grey for one who cannot play (and, on the team selection, for one
// already picked) and the icon of his status.
TEST_F(CSquadViewsTest, TheRowStartMarksTheElevenAndWhoCannotPlay)
{
    CTeam& club = Club();
    clubpage::CClubPageTest::ClearEleven(club);
    // Every contract runs a season more: the icon of one that runs out has
    // its own test below.
    for (int32_t player : club.mi_squad)
        if (player > 0)
            PlayerByIndex(player)->ContractFor(club.mi_id).mi_years = 1;
    // Slot 9 holds a player who may not play for the club's country.
    CPlayer& overseas = Squad(9);
    overseas.mi_nationality = overseas.mi_secondNationality = 0;
    overseas.mb_overseasRegistration = 0;
    ASSERT_FALSE(overseas.CanRepresent(club.mi_countryId));
    // Of two states at once the first in the order injured, overseas, on
    // duty, rested shows.
    Squad(11).mb_injured = 1;
    Squad(11).mb_rested = 1;
    CPlayer& awayOverseas = Squad(12);
    awayOverseas.mi_nationality = awayOverseas.mi_secondNationality = 0;
    awayOverseas.mb_overseasRegistration = 0;
    awayOverseas.mb_onNationalDuty = 1;
    ASSERT_FALSE(awayOverseas.CanRepresent(club.mi_countryId));
    Squad(13).mb_onNationalDuty = 1;
    Squad(13).mb_rested = 1;
    club.mi_eleven[0] = SquadIndex(0);
    club.mi_eleven[6] = SquadIndex(clubpage::DUTY_SLOT);
    club.mi_eleven[10] = SquadIndex(7);
    struct CCase {
        int mi_slot;
        int mi_number;  // the eleven's number icon, -1 none
        int mi_status;  // the status icon, -1 none
        bool mb_grey;   // on the squad page
    };
    const CCase cases[] = {
        {0, 142, -1, false},
        {7, 152, -1, false},
        {1, -1, -1, false},
        {clubpage::INJURED_SLOT, -1, 157, true},
        {clubpage::DUTY_SLOT, 148, 154, true},
        {clubpage::RESTED_SLOT, -1, 153, true},
        {9, -1, 156, false},
        {11, -1, 157, true},
        {12, -1, 156, true},
        {13, -1, 154, true},
    };
    for (const bool selectionPage : {false, true}) {
        for (const CCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.mi_slot) + (selectionPage ? " on the selection" : " on the squad"));
            const int32_t player = SquadIndex(c.mi_slot);
            const int y = 300;
            Log log;
            g_widgetDrawLog = &log;
            TeamScreen_DrawRowStart(club, player, y, selectionPage);
            g_widgetDrawLog = nullptr;
            EXPECT_EQ(PictureAt(log, 230, y), c.mi_number);
            EXPECT_EQ(PictureAt(log, 253, y), GetPlayerRoleIcon(player));
            EXPECT_EQ(PictureAt(log, 210, y + 1), c.mi_status);
            EXPECT_TRUE(Dimmed(log, 250, y - 2, 270, y + 17));
            EXPECT_TRUE(Dimmed(log, 272, y - 2, 432, y + 17));
            const CWidgetDrawCall* name = CallAt(log, DRAW_TEXT, 280, y);
            ASSERT_NE(name, nullptr);
            const CPlayer& p = *PlayerByIndex(player);
            EXPECT_EQ(name->ms_text, std::string(p.ms_firstName) + " " + p.ms_surname);
            const bool grey = c.mb_grey || (selectionPage && c.mi_number >= 0);
            EXPECT_EQ(name->mi_colour, grey ? GREY : WHITE);
        }
    }
    // A number that names no player draws nothing.
    Log log;
    g_widgetDrawLog = &log;
    TeamScreen_DrawRowStart(club, 0, 300, false);
    TeamScreen_DrawRowStart(club, static_cast<int32_t>(g_Players.size()), 300, false);
    g_widgetDrawLog = nullptr;
    EXPECT_TRUE(log.empty());
}

// "Contract Running out" (155) marks a player whose contract with the club
// has no season left: it ends at the club's coming transfer window ("Oct 18"
// of this year on the contract view). Only his contract with this club
// counts, the April one when the club is his April club; the icons of the
// other states come first. Both pages of the row start show it.
TEST_F(CSquadViewsTest, TheContractRunningOutIconMarksAContractWithNoSeasonLeft)
{
    CTeam& club = Club();
    ASSERT_FALSE(PlaysAprilSeason(club.mi_countryId));
    struct CCase {
        const char* ms_what;
        int mi_slot;
        int32_t mi_octoberYears;
        bool mb_aprilClub;       // the club is his April club (his October one else)
        int32_t mi_aprilYears;
        int mi_status;           // the icon at (210, y + 1), -1 none
    };
    const CCase cases[] = {
        {"no season left", 1, 0, false, 2, 155},
        {"one season left", 3, 1, false, 0, -1},
        {"three seasons left", 5, 3, false, 0, -1},
        {"his April contract runs out, not this one", 8, 2, false, 0, -1},
        {"the club is his April club, that contract runs out", 10, 2, true, 0, 155},
        {"the club is his April club, that contract runs on", 12, 0, true, 1, -1},
        {"injured", clubpage::INJURED_SLOT, 0, false, 0, 157},
        {"away on duty", clubpage::DUTY_SLOT, 0, false, 0, 154},
        {"rested", clubpage::RESTED_SLOT, 0, false, 0, 153},
    };
    for (const CCase& c : cases) {
        CPlayer& p = Squad(c.mi_slot);
        p.mi_octoberTeam = c.mb_aprilClub ? 0 : club.mi_id;
        p.mi_aprilTeam = c.mb_aprilClub ? club.mi_id : 0;
        p.m_octoberContract.mi_years = c.mi_octoberYears;
        p.m_aprilContract.mi_years = c.mi_aprilYears;
        ASSERT_TRUE(p.CanRepresent(club.mi_countryId)) << c.ms_what;
    }
    for (const bool selectionPage : {false, true}) {
        for (const CCase& c : cases) {
            SCOPED_TRACE(std::string(c.ms_what) + (selectionPage ? " on the selection" : " on the squad"));
            Log log;
            g_widgetDrawLog = &log;
            TeamScreen_DrawRowStart(club, SquadIndex(c.mi_slot), 300, selectionPage);
            g_widgetDrawLog = nullptr;
            EXPECT_EQ(PictureAt(log, 210, 301), c.mi_status);
        }
    }
    // An overseas player shows his overseas icon, whatever his contract.
    CPlayer& overseas = Squad(9);
    overseas.mi_nationality = overseas.mi_secondNationality = 0;
    overseas.mb_overseasRegistration = 0;
    overseas.ContractFor(club.mi_id).mi_years = 0;
    Log log;
    g_widgetDrawLog = &log;
    TeamScreen_DrawRowStart(club, SquadIndex(9), 300, false);
    g_widgetDrawLog = nullptr;
    EXPECT_EQ(PictureAt(log, 210, 301), 156);
}

// At most 22 rows from the list's first shown row; entries that name no
// player leave their line empty.
TEST_F(CSquadViewsTest, TheRowsFollowTheScrollAndStopAtTwentyTwo)
{
    CScrollBar bar;
    g_teamList.SetBar(&bar);
    g_teamList.SetRows(static_cast<int>(g_teamSquadList.size()));
    ASSERT_TRUE(g_teamList.Follow(3));
    Log log = DrawSquad();
    auto names = [](const Log& l) { return drawlog::Calls(l, DRAW_TEXT); };
    auto rowNames = [&](const Log& l) {
        std::vector<CWidgetDrawCall> rows;
        for (const CWidgetDrawCall& c : names(l))
            if (c.mi_x == 280)
                rows.push_back(c);
        return rows;
    };
    std::vector<CWidgetDrawCall> rows = rowNames(log);
    ASSERT_EQ(rows.size(), 22u);
    for (size_t n = 0; n < rows.size(); ++n) {
        const CPlayer& p = *PlayerByIndex(g_teamSquadList[n + 3]);
        EXPECT_EQ(rows[n].ms_text, std::string(p.ms_firstName) + " " + p.ms_surname) << n;
        EXPECT_EQ(rows[n].mi_y, FIRST_ROW_Y + ROW_STEP * static_cast<int>(n));
    }
    // The name's cell reaches to the columns.
    EXPECT_TRUE(Dimmed(log, 433, FIRST_ROW_Y - 2, 436, FIRST_ROW_Y + 17));

    g_teamList.SetBar(nullptr);
    g_teamSquadList = {SquadIndex(0), 0, -4, static_cast<int32_t>(g_Players.size()), SquadIndex(1)};
    g_teamList.SetRows(static_cast<int>(g_teamSquadList.size()));
    rows = rowNames(DrawSquad());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mi_y, FIRST_ROW_Y);
    EXPECT_EQ(rows[1].mi_y, FIRST_ROW_Y + 4 * ROW_STEP);
}

// ------------------------------------------------------ on the club page

// The club page itself: what the frame builds and hands to the squad page.
class CSquadPageTest : public clubpage::CClubPageTest {
protected:
    // The view and the scroll live for the whole run: a first visit of the
    // day starts on the basic view at the top.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CClubPageTest::SetUp());
        g_teamView = LISTVIEW_BASIC;
        g_teamSavedScroll = -1;
    }
    void TearDown() override
    {
        CClubPageTest::TearDown();
        g_teamView = LISTVIEW_BASIC;
        g_teamSavedScroll = -1;
    }

    // The squad page opened; false (the test is skipped) while the page
    // has no view choice to offer.
    void OpenSquad()
    {
        ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_SQUAD));
        ASSERT_TRUE(g_teamViewChoice && g_teamSortChoice);
    }

    // A row of an open drop-down clicked as the user does: the header
    // pressed to open it, then the row.
    void ClickRow(CDropDown* choice, int32_t id)
    {
        ASSERT_NE(choice, nullptr);
        const int index = RowIndex(*choice, id);
        ASSERT_GE(index, 0) << id;
        const int x = choice->mi_x + choice->mi_width / 2;
        const int top = choice->mi_y + 5;
        Mouse(x, top, false);
        Mouse(x, top, true);
        Mouse(x, top, false);
        ASSERT_EQ(choice->mi_ddState, DROPDOWN_OPEN);
        const int y = choice->mi_y + choice->mi_closedHeight + ROW_HEIGHT * index + ROW_HEIGHT / 2;
        Mouse(x, y, false);
        Mouse(x, y, true);
        Mouse(x, y, false);
        frametest::Tick(*m_headless);
    }

    // The squad page drawn alone over the page's backdrop, for a
    // screenshot while the club page draws no squad of its own.
};

TEST_F(CSquadPageTest, TheSquadPageOffersItsViewsAndSortsThroughItsChoices)
{
    ASSERT_NO_FATAL_FAILURE(OpenSquad());
    EXPECT_EQ(g_teamViewChoice->RowCount(), 21);
    EXPECT_STREQ(g_teamSortChoice->ms_caption, "Name");
    EXPECT_EQ(g_teamSortChoice->RowCount(), 8);

    ASSERT_NO_FATAL_FAILURE(ClickRow(g_teamViewChoice, 10));
    EXPECT_EQ(g_teamView, 5008);
    EXPECT_STREQ(g_teamViewChoice->ms_caption, "Career Bowling List A");
    EXPECT_EQ(RowIndex(*g_teamSortChoice, 9), 8);
    EXPECT_STREQ(g_teamSortChoice->mv_rows[8].ms_text, "4wm");
    Log frame = frametest::RecordFrame(Game());
    EXPECT_EQ(TextStringAt(frame, 790, HEADING_Y), "5w");

    ASSERT_NO_FATAL_FAILURE(ClickRow(g_teamSortChoice, 5));
    EXPECT_STREQ(g_teamSortChoice->ms_caption, "Wickets");
    for (size_t i = 1; i < g_teamSquadList.size(); ++i)
        EXPECT_GE(PlayerByIndex(g_teamSquadList[i - 1])->m_stats[STATS_LIST_A].mi_wickets,
                  PlayerByIndex(g_teamSquadList[i])->m_stats[STATS_LIST_A].mi_wickets);
    frame = frametest::RecordFrame(Game());
    const CPlayer& top = *PlayerByIndex(g_teamSquadList.front());
    EXPECT_EQ(TextStringAt(frame, 620, FIRST_ROW_Y), std::to_string(top.m_stats[STATS_LIST_A].mi_wickets));
}

TEST_F(CSquadPageTest, Screenshots)
{
    ASSERT_NO_FATAL_FAILURE(OpenSquad());
    // Some form either way, so that the arrows differ.
    for (size_t i = 0; i < g_teamSquadList.size(); ++i) {
        CPlayer& p = *PlayerByIndex(g_teamSquadList[i]);
        p.mf_battingForm = static_cast<float>(static_cast<int>(i * 7) % 41 - 20);
        p.mf_bowlingForm = static_cast<float>(static_cast<int>(i * 11) % 41 - 20);
    }
    Club().mi_eleven[0] = g_teamSquadList[1];
    Club().mi_eleven[1] = g_teamSquadList[3];
    Screenshot("club_squad_basic");

    ASSERT_NO_FATAL_FAILURE(ClickRow(g_teamViewChoice, 9));
    ASSERT_NO_FATAL_FAILURE(ClickRow(g_teamSortChoice, 5));
    EXPECT_EQ(g_teamView, 5006);
    Screenshot("club_squad_bowling");
}

// The view choice holds its longest view: "Season Bowling First Class"
// stands whole in the closed box, short of the arrow, and every row of the
// open list stays inside the list's edges.
TEST_F(CSquadPageTest, TheViewChoiceHoldsItsLongestViewWithinItsEdges)
{
    ASSERT_NO_FATAL_FAILURE(OpenSquad());
    CDropDown& choice = *g_teamViewChoice;
    ASSERT_NO_FATAL_FAILURE(Pick(choice, 17));
    TeamScreen_SquadInput();
    ASSERT_STREQ(choice.ms_caption, "Season Bowling First Class");
    Log frame = frametest::RecordFrame(Game());
    const CWidgetDrawCall* caption = drawlog::TextAt(frame, choice.mi_x + 7, choice.mi_y + 5);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->ms_text, "Season Bowling First Class");
    EXPECT_LE(fitted_text::Extent(*caption).right + 8, choice.mi_x + choice.mi_width - 22) << "reaches the arrow";
    EXPECT_LT(choice.mi_x + choice.mi_width, g_teamSortChoice->mi_x) << "onto the sort choice";

    const int x = choice.mi_x + choice.mi_width / 2;
    Mouse(x, choice.mi_y + 5, false);
    Mouse(x, choice.mi_y + 5, true);
    Mouse(x, choice.mi_y + 5, false);
    ASSERT_EQ(choice.mi_ddState, DROPDOWN_OPEN);
    frame = frametest::RecordFrame(Game());
    int rows = 0;
    for (const CWidgetDrawCall& c : frame) {
        if (c.mi_kind != DRAW_TEXT || c.mi_y <= choice.mi_y + 5 || c.mi_x != choice.mi_x + 6)
            continue;
        ++rows;
        EXPECT_LE(fitted_text::Extent(c).right + 8, choice.mi_x + choice.mi_width) << c.ms_text;
    }
    EXPECT_GE(rows, 10);
    Screenshot("club_view_choice_open");
}

// "Transferred" (158), which the key lists, marks a player who has signed
// for another club and leaves at the season's change; an injury or the
// overseas mark still comes first, and he is marked before his running-out
// contract.
TEST_F(CSquadPageTest, TheTransferredIconMarksAPlayerWhoHasSignedElsewhere)
{
    ASSERT_NO_FATAL_FAILURE(OpenSquad());
    CTeam& club = Club();
    for (int32_t player : club.mi_squad)
        if (player > 0) {
            PlayerByIndex(player)->ContractFor(club.mi_id).mi_years = 1;
            PlayerByIndex(player)->mb_signedForOtherClub = 0;
            PlayerByIndex(player)->mb_injured = 0;
        }
    std::vector<int32_t> home;
    for (int32_t player : g_teamSquadList)
        if (PlayerByIndex(player)->CanRepresent(club.mi_countryId) && !PlayerByIndex(player)->mb_onNationalDuty &&
            !PlayerByIndex(player)->mb_rested)
            home.push_back(player);
    ASSERT_GE(home.size(), 3u);
    const int32_t leaving = home[0];
    const int32_t injured = home[1];
    for (int32_t player : {leaving, injured}) {
        PlayerByIndex(player)->mb_signedForOtherClub = 1;
        PlayerByIndex(player)->ContractFor(club.mi_id).mi_years = 0;
    }
    PlayerByIndex(injured)->mb_injured = 1;
    struct CCase {
        int32_t player;
        int icon;
    };
    for (const CCase c : {CCase{leaving, 158}, CCase{injured, 157}, CCase{home[2], -1}}) {
        Log log;
        g_widgetDrawLog = &log;
        TeamScreen_DrawRowStart(club, c.player, 300, false);
        g_widgetDrawLog = nullptr;
        EXPECT_EQ(PictureAt(log, 210, 301), c.icon) << c.player;
    }
    Screenshot("club_squad_transferred");
}

} // namespace teamsquadviewstest
