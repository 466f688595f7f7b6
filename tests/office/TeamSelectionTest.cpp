// The club page's team selection on the generated world's first club (25
// players, some who cannot play). First the page's input and drawing
// functions, called in the order the page's frame calls them in a tick,
// with the page's widgets made here: the order choice (the list sorted,
// its caption and column), the release that ends the tick when it opens a
// player's page or cancels, the presses that start a drag and those that
// must not, the roles menu held back by a message box, the assistant's
// pick for the next fixture's ground, and the page as drawn. Then the same
// through TEAM_SCREEN with the mouse (press, move, release), and the
// page's screenshots.
#include "engine/Selection.h"
#include "screens/office/TeamPage.h"
#include "screens/shared/ElevenPanel.h"
#include "screens/shared/PlayerOrders.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/PopupMenu.h"
#include "shell/gui/ScrollBar.h"
#include "shell/gui/TickBox.h"
#include "shell/gui/Widget.h"
#include "shell/gui/Window.h"
#include "shell/platform/DrawLog.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include "tests/common/DrawLogQueries.h"
#include "tests/office/ClubPageKit.h"
#include "tests/shell/FrameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace teamselectiontest {

using drawlog::PictureAt;
using drawlog::Record;

using clubpage::USER_CLUB;

// Points on the page: a name in the list's shown row, and a band.
constexpr int ListY(int row) { return 180 + 20 * row + 5; }
constexpr int SlotY(int slot) { return 202 + 25 * slot + 12; }
constexpr int LIST_X = 330;
constexpr int BAND_X = 700;

std::string Surname(int32_t index) { return screenkit::FieldText(PlayerByIndex(index)->ms_surname); }

// The selection page's functions with the widgets the frame would make.
class TeamSelectionTest : public clubpage::CClubPageTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CClubPageTest::SetUp());
        // Some framed page other than the club's is current: its frame does
        // not run the functions under test.
        frametest::UsePlainMenuPage(Game());
        Game().SwitchScreen(MENU_SCREEN);
        g_mouseConsumed = 0;
        g_teamPageId = USER_CLUB;
        g_teamPageCode = TEAMPAGE_SELECTION;
        g_teamTacticsOrder = 201;
        g_teamNextFixture = -1;
        g_teamPopupSlot = -1;
        CElevenPanel::FillRolesMenu(m_menu);
        m_choice.SetRect(210, 148, 170, 25);
        g_teamRolesMenu = &m_menu;
        g_teamOrderChoice = &m_choice;
        g_teamSquadList.clear();
        for (int32_t p : Club().mi_squad)
            if (p > 0)
                g_teamSquadList.push_back(p);
        ASSERT_EQ(g_teamSquadList.size(), size_t(clubpage::SQUAD_SIZE));
        m_bar.SetRect(512, 180, 30, 440);
        g_teamList.SetBar(&m_bar);
        g_teamList.SetRows(static_cast<int>(g_teamSquadList.size()));
        m_bar.mi_value = 0;
        TeamScreen_FillOrderChoices();
    }

    void TearDown() override
    {
        TeamScreen_EndSelection();
        g_teamRolesMenu = nullptr;
        g_teamOrderChoice = nullptr;
        g_teamList.SetBar(nullptr);
        g_teamSquadList.clear();
        g_teamTacticsOrder = 201;
        g_teamNextFixture = -1;
        g_teamPopupSlot = -1;
        g_mouseConsumed = 0;
        if (MessageBoxVisible())
            CloseMessageBox(ANSWER_OK);
        CClubPageTest::TearDown();
    }

    // The mouse as the next tick reads it, without a tick.
    void Point(int x, int y, bool left, bool right = false)
    {
        InjectEvent(MouseButtonEvent(x, y, left, SDL_BUTTON_LEFT));
        InjectEvent(MouseButtonEvent(x, y, right, SDL_BUTTON_RIGHT));
        m_headless->HandleEvents();
        m_headless->System().PollMouse();
    }

    // One tick of the page's own input, in the frame's order: the release
    // first (true: the tick ends there), the order choice and the roles
    // menu, then the presses (true: the tick ends there).
    bool Step(int x, int y, bool left, bool right = false)
    {
        Point(x, y, left, right);
        CTeam& club = Club();
        if (TeamScreen_SelectionRelease(club))
            return true;
        TeamScreen_SelectionInput(club);
        return TeamScreen_SelectionPress(club);
    }

    // Whether a drag is running: it draws its box.
    static bool Dragging() { return !Record(TeamScreen_DrawDragged).empty(); }

    // A row of the order choice chosen, as the drop-down leaves it.
    void ChooseOrder(int32_t rowId)
    {
        for (int i = 0; i < m_choice.RowCount(); ++i)
            if (m_choice.mv_rows[static_cast<size_t>(i)].mi_id == rowId)
                m_choice.mi_selected = i;
        m_choice.mi_ddState = DROPDOWN_CHOSEN;
    }

    // The list's players all different in fitness and both forms.
    static void SpreadFigures()
    {
        int i = 0;
        for (int32_t index : g_teamSquadList) {
            CPlayer& p = *PlayerByIndex(index);
            p.mf_fitness = 40.0f + static_cast<float>((i * 37) % 60);
            p.mf_battingForm = static_cast<float>((i * 7) % 40 - 20);
            p.mf_bowlingForm = static_cast<float>((i * 11) % 40 - 20);
            ++i;
        }
    }

    CPopupMenu m_menu;
    CDropDown m_choice;
    CScrollBar m_bar;
};

// Each order: how it ranks two neighbours of the list.
using OrderCheck = std::function<bool(const CPlayer&, const CPlayer&)>;

bool InOrder(const OrderCheck& check)
{
    for (size_t i = 1; i < g_teamSquadList.size(); ++i)
        if (!check(*PlayerByIndex(g_teamSquadList[i - 1]), *PlayerByIndex(g_teamSquadList[i])))
            return false;
    return true;
}

struct COrderCase {
    int32_t rowId;
    int32_t code;
    const char* entryCaption; // the row's text
    const char* choiceCaption;
    std::vector<std::pair<int, const char*>> heads; // at y 154
    OrderCheck inOrder;
};

std::vector<COrderCase> OrderCases()
{
    auto batting = [](const CPlayer& p) { return p.GetBattingSkillAverage() + p.mf_battingForm; };
    auto bowling = [](const CPlayer& p) { return static_cast<float>(p.mi_bowlingSkill) + p.mf_bowlingForm; };
    return {
        {1, 201, "Name and Form", "Name and Form", {{452, "Bat"}, {492, "Bowl"}},
         [](const CPlayer& a, const CPlayer& b) {
             return std::strncmp(a.ms_surname, b.ms_surname, sizeof a.ms_surname) <= 0;
         }},
        {2, 202, "Batting Skills Average", "Batting Skill Average", {{470, "Batting"}},
         [batting](const CPlayer& a, const CPlayer& b) { return batting(a) >= batting(b); }},
        {3, 203, "Bowling Skills Average", "Bowling Skill Average", {{470, "Bowling"}},
         [bowling](const CPlayer& a, const CPlayer& b) { return bowling(a) >= bowling(b); }},
        {7, 207, "Fitness", "Fitness", {{470, "Fitness"}},
         [](const CPlayer& a, const CPlayer& b) { return a.mf_fitness <= b.mf_fitness; }},
    };
}

// A row of the order choice: the list sorted by its order (the least fit
// first under "Fitness"), the caption the choice leaves, the column's
// heading, the drop-down closed and a running drag ended.
TEST_F(TeamSelectionTest, TheOrderChoiceSortsTheListAndHeadsItsColumn)
{
    SpreadFigures();
    for (const COrderCase& c : OrderCases()) {
        SCOPED_TRACE(c.choiceCaption);
        std::reverse(g_teamSquadList.begin(), g_teamSquadList.end());
        ASSERT_FALSE(Step(LIST_X, ListY(2), true));
        ASSERT_TRUE(Dragging());
        ChooseOrder(c.rowId);
        TeamScreen_SelectionInput(Club());
        EXPECT_EQ(g_teamTacticsOrder, c.code);
        EXPECT_STREQ(m_choice.ms_caption, c.choiceCaption);
        EXPECT_EQ(m_choice.mi_ddState, DROPDOWN_CLOSED);
        EXPECT_FALSE(Dragging());
        EXPECT_TRUE(InOrder(c.inOrder));
        const auto log = Record([&] { TeamScreen_DrawSelection(Club()); });
        size_t heads = 0;
        for (const CWidgetDrawCall& call : log)
            if (call.mi_kind == DRAW_TEXT && call.mi_y == 154)
                ++heads;
        EXPECT_EQ(heads, c.heads.size());
        for (const auto& [x, text] : c.heads) {
            const CWidgetDrawCall* head = drawlog::TextAt(log, x, 154);
            ASSERT_NE(head, nullptr) << text;
            EXPECT_EQ(head->ms_text, text);
            EXPECT_EQ(head->mi_colour, YELLOW);
            EXPECT_EQ(head->mi_align, ALIGN_CENTRE);
        }
        Step(LIST_X, ListY(2), false);
    }
    // A row the page does not know only closes the choice.
    m_choice.AddRow("Other", 5);
    const std::vector<int32_t> before = g_teamSquadList;
    ChooseOrder(5);
    TeamScreen_SelectionInput(Club());
    EXPECT_EQ(g_teamTacticsOrder, 207);
    EXPECT_STREQ(m_choice.ms_caption, "Fitness");
    EXPECT_EQ(m_choice.mi_ddState, DROPDOWN_CLOSED);
    EXPECT_EQ(g_teamSquadList, before);
}

// On entry the choice holds its four rows, shows the current order's row
// text (which for the two skill averages differs from a choice's caption)
// and the list is sorted by it.
TEST_F(TeamSelectionTest, TheOrderChoiceOnEntry)
{
    SpreadFigures();
    for (const COrderCase& c : OrderCases()) {
        SCOPED_TRACE(c.entryCaption);
        g_teamTacticsOrder = c.code;
        std::reverse(g_teamSquadList.begin(), g_teamSquadList.end());
        TeamScreen_FillOrderChoices();
        ASSERT_EQ(m_choice.RowCount(), 4);
        const std::pair<int32_t, const char*> rows[] = {
            {1, "Name and Form"}, {2, "Batting Skills Average"}, {3, "Bowling Skills Average"}, {7, "Fitness"}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(m_choice.mv_rows[static_cast<size_t>(i)].mi_id, rows[i].first);
            EXPECT_STREQ(m_choice.mv_rows[static_cast<size_t>(i)].ms_text, rows[i].second);
        }
        EXPECT_STREQ(m_choice.ms_caption, c.entryCaption);
        EXPECT_EQ(m_choice.GetSelectedId(), c.rowId);
        EXPECT_TRUE(InOrder(c.inOrder));
    }
}

// The order's column for one player on the list's first row: the form
// icons; the batting or bowling figure coloured by its form; the fitness,
// or the injury icon for an injured player.
TEST_F(TeamSelectionTest, TheOrdersColumn)
{
    const int32_t index = g_teamSquadList[0];
    CPlayer& p = *PlayerByIndex(index);
    p.mb_injured = 0;
    p.mi_bowlingArm = 0;
    p.mi_bowlingType = 2; // "RFM"
    p.mi_bowlingSkill = 60;
    p.mf_fitness = 87.4f;
    g_teamSquadList = {index};
    struct Case {
        const char* what;
        int32_t code;
        float battingForm, bowlingForm;
        bool injured;
        std::vector<std::tuple<int, std::string, uint32_t>> texts; // x, text, colour at y 180
        std::vector<std::pair<int, int>> pictures;                 // x, picture at y 180
        std::vector<std::pair<int, int>> cells;                    // darkened x ranges
    };
    const float average = p.GetBattingSkillAverage();
    const Case cases[] = {
        {"the form icons", 201, 15.0f, -15.0f, false, {},
         {{444, BattingFormIcon(15.0f)}, {484, BowlingFormIcon(-15.0f)}}, {{433, 471}, {473, 511}}},
        {"batting in form", 202, 7.0f, 0.0f, false,
         {{470, screenkit::Printed("%2.1f", average + 7.0f), 0xFF00FF00u}}, {}, {{433, 511}}},
        {"batting out of form", 202, -7.0f, 0.0f, false,
         {{470, screenkit::Printed("%2.1f", average - 7.0f), 0xFFFF0000u}}, {}, {{433, 511}}},
        {"batting between", 202, 6.0f, 0.0f, false,
         {{470, screenkit::Printed("%2.1f", average + 6.0f), WHITE}}, {}, {{433, 511}}},
        {"bowling in form", 203, 0.0f, 8.0f, false, {{450, "RFM", 0xFF00FF00u}, {490, "68.0", 0xFF00FF00u}}, {},
         {{433, 511}}},
        {"bowling out of form", 203, 0.0f, -6.5f, false, {{450, "RFM", 0xFF00FF00u}, {490, "53.5", 0xFFFF0000u}}, {},
         {{433, 511}}},
        {"fit", 207, 0.0f, 0.0f, false, {{470, "87%", WHITE}}, {}, {{433, 511}}},
        {"injured", 207, 0.0f, 0.0f, true, {}, {{462, 104}}, {{433, 511}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_teamTacticsOrder = c.code;
        p.mf_battingForm = c.battingForm;
        p.mf_bowlingForm = c.bowlingForm;
        p.mb_injured = c.injured ? 1 : 0;
        const auto log = Record([&] { TeamScreen_DrawSelection(Club()); });
        size_t columnTexts = 0;
        for (const CWidgetDrawCall& call : log)
            if (call.mi_kind == DRAW_TEXT && call.mi_y == 180 && call.mi_x >= 433 && call.mi_x <= 511)
                ++columnTexts;
        EXPECT_EQ(columnTexts, c.texts.size());
        for (const auto& [x, text, colour] : c.texts) {
            const CWidgetDrawCall* call = drawlog::TextAt(log, x, 180);
            ASSERT_NE(call, nullptr) << x;
            EXPECT_EQ(call->ms_text, text);
            EXPECT_EQ(call->mi_colour, colour);
        }
        for (const auto& [x, picture] : c.pictures)
            EXPECT_EQ(PictureAt(log, x, 180), picture) << x;
        for (const auto& [left, right] : c.cells) {
            bool dimmed = false;
            for (const CWidgetDrawCall& call : drawlog::Calls(log, DRAW_DIM))
                dimmed |= call.mi_x == left && call.mi_x2 == right && call.mi_y == 178 && call.mi_y2 == 197;
            EXPECT_TRUE(dimmed) << left;
        }
    }
}

// A press on a name and its release without moving opens the player's
// page; the release ends the tick, the club's eleven is as it was.
TEST_F(TeamSelectionTest, AClickOnANameOpensHisPageAndEndsTheTick)
{
    const std::vector<int32_t> eleven(std::begin(Club().mi_eleven), std::end(Club().mi_eleven));
    m_bar.mi_value = 2;
    EXPECT_FALSE(Step(LIST_X, ListY(3), false));
    EXPECT_FALSE(Step(LIST_X, ListY(3), true)) << "a press on the list lets the tick go on";
    ASSERT_TRUE(Dragging());
    g_targetPlayerId = 0;
    EXPECT_TRUE(Step(LIST_X, ListY(3), false));
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, g_teamSquadList[5]);
    EXPECT_FALSE(Dragging());
    EXPECT_EQ(std::vector<int32_t>(std::begin(Club().mi_eleven), std::end(Club().mi_eleven)), eleven);
}

// What each release leaves for the rest of the tick, and what it stores.
TEST_F(TeamSelectionTest, WhatAReleaseLeavesForTheRestOfTheTick)
{
    struct Case {
        const char* what;
        int pressX, pressY, releaseX, releaseY;
        bool pressEndsTick, releaseEndsTick;
        bool changed;
    };
    const Case cases[] = {
        {"a list name dropped on a band", LIST_X, ListY(0), BAND_X, SlotY(4), false, false, true},
        {"a band dropped on another band", BAND_X, SlotY(2), BAND_X, SlotY(7), true, false, true},
        {"a list name let go away from the eleven", LIST_X, ListY(0), 500, 300, false, true, false},
        {"a band let go away from the eleven", BAND_X, SlotY(2), 500, 300, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearEleven(Club());
        for (int k = 0; k < CTeam::ELEVEN; ++k)
            Club().mi_eleven[k] = g_teamSquadList[static_cast<size_t>(k + 5)];
        const std::vector<int32_t> before(std::begin(Club().mi_eleven), std::end(Club().mi_eleven));
        Step(c.pressX, c.pressY, false);
        EXPECT_EQ(Step(c.pressX, c.pressY, true), c.pressEndsTick);
        // Held and moved: the drag goes on.
        EXPECT_FALSE(Step(c.releaseX, c.releaseY, true));
        EXPECT_TRUE(Dragging());
        EXPECT_EQ(Step(c.releaseX, c.releaseY, false), c.releaseEndsTick);
        EXPECT_FALSE(Dragging());
        const std::vector<int32_t> after(std::begin(Club().mi_eleven), std::end(Club().mi_eleven));
        EXPECT_EQ(after != before, c.changed);
        EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
    }
}

// A press starts a drag only on the page itself: not on the order choice
// (whose header reaches into the band above the first row), not while the
// choice is open, a message box shows, a widget took the press or, on the
// eleven, the roles menu is open. The band above the first row takes the
// entry above it once the list is scrolled.
TEST_F(TeamSelectionTest, PressesThatStartADragAndPressesThatDoNot)
{
    struct Case {
        const char* what;
        int scroll;
        int x, y;
        std::function<void()> setUp;
        int32_t listEntry; // the entry taken; -1 none
    };
    auto none = [] {};
    const Case cases[] = {
        {"the band above the first row, scrolled", 2, 400, 170, none, 1},
        {"the same at the list's top", 0, 400, 170, none, -1},
        {"the order choice's header over that band", 2, 300, 165, none, -1},
        {"a row with the order choice open", 0, LIST_X, ListY(3),
         [this] { m_choice.Open(); }, -1},
        {"a row while a message box shows", 0, LIST_X, ListY(3),
         [] {
             QueueMessageBox("A question", MESSAGE_OK);
             ShowNextMessageBox();
             ASSERT_TRUE(MessageBoxVisible());
         },
         -1},
        {"a row pressed where a widget took the press", 0, LIST_X, ListY(3),
         [] { g_mouseConsumed = 1; }, -1},
        {"a band with the roles menu open", 0, BAND_X, SlotY(4),
         [this] { m_menu.Open(900, 600); }, -1},
        {"a band", 0, BAND_X, SlotY(4), none, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_bar.mi_value = c.scroll;
        Step(c.x, c.y, false);
        c.setUp();
        Step(c.x, c.y, true);
        const bool expected = c.listEntry != -1;
        EXPECT_EQ(Dragging(), expected);
        if (expected) {
            // Dropped on the empty last slot, he shows who was carried.
            const int32_t carried = c.listEntry >= 0 ? g_teamSquadList[static_cast<size_t>(c.listEntry)]
                                                     : Club().mi_eleven[4];
            Club().mi_eleven[10] = -1;
            Step(BAND_X, SlotY(10), true);
            Step(BAND_X, SlotY(10), false);
            EXPECT_EQ(Club().mi_eleven[10], carried);
        }
        TeamScreen_EndSelection();
        m_choice.Close();
        if (MessageBoxVisible())
            CloseMessageBox(ANSWER_OK);
        g_messageQueue.clear();
        g_mouseConsumed = 0;
    }
}

// No roles menu while a message box shows; once it is answered, a right
// press on a band opens it.
TEST_F(TeamSelectionTest, TheRolesMenuWaitsForAMessageBox)
{
    QueueMessageBox("Team incomplete", MESSAGE_OK);
    ShowNextMessageBox();
    ASSERT_TRUE(MessageBoxVisible());
    Step(BAND_X, SlotY(3), false);
    Step(BAND_X, SlotY(3), false, true);
    EXPECT_EQ(m_menu.mi_menuState, MENU_CLOSED);
    CloseMessageBox(ANSWER_OK);
    Step(BAND_X, SlotY(3), false);
    Step(BAND_X, SlotY(3), false, true);
    ASSERT_EQ(m_menu.mi_menuState, MENU_OPEN);
    EXPECT_EQ(g_teamPopupSlot, 3);
    // "Captain" chosen.
    m_menu.mi_chosen = 0;
    m_menu.mi_menuState = MENU_CHOSEN;
    Step(BAND_X, SlotY(3), false);
    EXPECT_EQ(m_menu.mi_menuState, MENU_CLOSED);
    EXPECT_EQ(Club().mi_captain, Club().mi_eleven[3]);
}

// "Auto Selection" picks for the ground of the club's next fixture (the
// home club's ground when the fixture names none), for ground 0 without
// one; a role the pick places outside the eleven is left empty.
TEST_F(TeamSelectionTest, TheAssistantPicksForTheNextFixturesGround)
{
    // Every squad player fit, and a home ground that turns: there the pick
    // takes a second spinner.
    for (int32_t index : g_teamSquadList) {
        CPlayer& p = *PlayerByIndex(index);
        p.mb_injured = p.mb_onNationalDuty = p.mb_rested = 0;
    }
    const int32_t ground = Club().mi_homeGroundId;
    ASSERT_NE(FindGround(ground), nullptr);
    FindGround(ground)->mf_turn = 1.0f;
    const TeamSelection turning = PickTeamSelection(USER_CLUB, 0, 0, ground);
    const TeamSelection plain = PickTeamSelection(USER_CLUB, 0, 0, 0);
    ASSERT_NE(turning, plain) << "the ground makes no difference to this squad's pick";

    auto fixture = [](int32_t groundId) {
        CFixture f;
        f.mi_homeId = USER_CLUB;
        f.mi_awayId = clubpage::OTHER_CLUB;
        f.mi_groundId = groundId;
        f.m_date.mi_day = 20;
        f.m_date.mi_month = 10;
        f.m_date.mi_year = 2007;
        f.m_date.mi_dayNumber = 19;
        return f;
    };
    struct Case {
        const char* what;
        int32_t nextFixture;
        const TeamSelection* expected;
    };
    g_Fixtures = {fixture(0), fixture(ground)};
    const Case cases[] = {
        {"no next fixture", -1, &plain},
        {"a fixture at the turning ground", 1, &turning},
        {"a fixture naming no ground: the home club's", 0, &turning},
        {"an index past the fixtures", 7, &plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearEleven(Club());
        g_teamNextFixture = c.nextFixture;
        TeamScreen_AutoSelection(Club());
        const TeamSelection& pick = *c.expected;
        for (int k = 0; k < CTeam::ELEVEN; ++k)
            EXPECT_EQ(Club().mi_eleven[k], pick[static_cast<size_t>(k)]) << k;
        EXPECT_EQ(Club().mi_captain, pick[static_cast<size_t>(pick[SELECTION_CAPTAIN])]);
        EXPECT_EQ(Club().mi_wicketKeeper, pick[static_cast<size_t>(pick[SELECTION_KEEPER])]);
    }
}

// The page as drawn: its three boxes and the rule, the list from its
// first shown entry (22 rows at most, each with the order's column), the
// eleven and the next match below it.
TEST_F(TeamSelectionTest, ThePageAsDrawn)
{
    SpreadFigures();
    g_teamTacticsOrder = 207;
    m_bar.mi_value = 3;
    const auto log = Record([&] { TeamScreen_DrawSelection(Club()); });
    const std::array<int, 4> boxes[] = {{207, 133, 558, 715}, {560, 133, 1019, 498}, {560, 500, 1019, 715}};
    for (const auto& b : boxes) {
        bool found = false;
        for (const CWidgetDrawCall& c : drawlog::Calls(log, DRAW_DIM))
            found |= c.mi_x == b[0] && c.mi_y == b[1] && c.mi_x2 == b[2] && c.mi_y2 == b[3];
        EXPECT_TRUE(found) << b[0] << "," << b[1];
    }
    const auto rule = drawlog::FillsAt(log, 210, 176);
    ASSERT_EQ(rule.size(), 1u);
    EXPECT_EQ(rule[0].mi_x2, 511);
    EXPECT_EQ(rule[0].mi_y2, 178);
    EXPECT_EQ(rule[0].mi_colour, WHITE);
    for (int r = 0; r < 22; ++r) {
        const CPlayer& p = *PlayerByIndex(g_teamSquadList[static_cast<size_t>(3 + r)]);
        const std::string fitness =
            p.mb_injured ? "<none>" : screenkit::Printed("%2.0f%%", static_cast<double>(p.mf_fitness));
        EXPECT_EQ(drawlog::TextStringAt(log, 470, 180 + 20 * r), fitness) << r;
    }
    EXPECT_EQ(drawlog::TextStringAt(log, 470, 180 + 20 * 22), "<none>") << "a 23rd row";
    EXPECT_EQ(drawlog::TextStringAt(log, 580, 173), "Team Selection");
    EXPECT_EQ(drawlog::TextStringAt(log, 580, 505), "Next Match:");
    EXPECT_EQ(drawlog::TextStringAt(log, 588, 205), "1");
}

// Leaving the page (or another tab) ends a drag and closes the menu.
TEST_F(TeamSelectionTest, EndingTheSelectionDropsTheDragAndClosesTheMenu)
{
    Step(LIST_X, ListY(1), true);
    ASSERT_TRUE(Dragging());
    m_menu.Open(700, 300);
    TeamScreen_EndSelection();
    EXPECT_FALSE(Dragging());
    EXPECT_EQ(m_menu.mi_menuState, MENU_CLOSED);
    // The button let go afterwards drops nothing.
    const std::vector<int32_t> before(std::begin(Club().mi_eleven), std::end(Club().mi_eleven));
    Step(BAND_X, SlotY(1), false);
    EXPECT_EQ(std::vector<int32_t>(std::begin(Club().mi_eleven), std::end(Club().mi_eleven)), before);
}

// ------------------------------------------------------ through the page

// The selection page through TEAM_SCREEN, the mouse pressed, moved and
// let go in ticks of the game, through the page's frame.
class ClubSelectionPageTest : public clubpage::CClubPageTest {
protected:
    // The club's selection page opened with its roles menu, order choice
    // and scroll bar.
    void OpenSelection()
    {
        ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_SELECTION));
        ASSERT_TRUE(g_teamRolesMenu && g_teamOrderChoice && g_teamScrollBar);
        // The frame takes no click in the first tick after a switch.
        Mouse(100, 700, false);
    }

    // Where a player's name stands in the shown list; -1 when not shown.
    static int RowOf(int32_t player)
    {
        const auto it = std::find(g_teamSquadList.begin(), g_teamSquadList.end(), player);
        if (it == g_teamSquadList.end())
            return -1;
        const int row = static_cast<int>(it - g_teamSquadList.begin()) - g_teamList.First();
        return row >= 0 && row < TEAM_LIST_ROWS ? row : -1;
    }

    // A squad player outside the eleven who can play, shown in the list.
    static int32_t Reserve()
    {
        for (int32_t p : g_teamSquadList) {
            const CPlayer& r = *PlayerByIndex(p);
            if (std::find(std::begin(Club().mi_eleven), std::end(Club().mi_eleven), p) == std::end(Club().mi_eleven)
                && !r.mb_injured && !r.mb_onNationalDuty && !r.mb_rested && RowOf(p) >= 0)
                return p;
        }
        return -1;
    }

    std::vector<CWidgetDrawCall> Frame() { return frametest::RecordFrame(Game()); }
};

// The selection through the page: a squad player dropped on an empty slot
// takes every role nobody holds; on the captain's slot the captaincy, the
// old captain leaving without a role; slot 3 dropped on slot 7 swaps them
// with their roles; a band dropped on itself or let go outside changes
// nothing.
TEST_F(ClubSelectionPageTest, DragAndDropOnThePage)
{
    ASSERT_NO_FATAL_FAILURE(OpenSelection());
    CTeam& club = Club();
    const int32_t reserve = Reserve();
    ASSERT_GE(reserve, 1);

    // An empty slot of a side without roles.
    club.mi_eleven[10] = -1;
    club.mi_captain = club.mi_wicketKeeper = club.mi_openingBowler1 = club.mi_openingBowler2 = -1;
    Drag(LIST_X, ListY(RowOf(reserve)), BAND_X, SlotY(10));
    EXPECT_EQ(club.mi_eleven[10], reserve);
    for (int32_t role : {club.mi_captain, club.mi_wicketKeeper, club.mi_openingBowler1, club.mi_openingBowler2})
        EXPECT_EQ(role, reserve);
    auto frame = Frame();
    EXPECT_EQ(drawlog::TextStringAt(frame, 785, 205 + 25 * 10), "C");
    EXPECT_EQ(drawlog::TextStringAt(frame, 810, 205 + 25 * 10), "WK");

    // Slot 3 onto slot 7 (the fourth and eighth bands): a swap, roles stay.
    club.mi_captain = club.mi_eleven[3];
    const int32_t third = club.mi_eleven[3];
    const int32_t seventh = club.mi_eleven[7];
    Drag(BAND_X, SlotY(3), BAND_X + 20, SlotY(7));
    EXPECT_EQ(club.mi_eleven[3], seventh);
    EXPECT_EQ(club.mi_eleven[7], third);
    EXPECT_EQ(club.mi_captain, third);
    frame = Frame();
    EXPECT_EQ(drawlog::TextStringAt(frame, 785, 205 + 25 * 7), "C");
    EXPECT_EQ(drawlog::TextStringAt(frame, 785, 205 + 25 * 3), "<none>");

    // A squad player onto the captain's slot.
    const int32_t other = Reserve();
    ASSERT_GE(other, 1);
    Drag(LIST_X, ListY(RowOf(other)), BAND_X, SlotY(7));
    EXPECT_EQ(club.mi_eleven[7], other);
    EXPECT_EQ(club.mi_captain, other);
    EXPECT_EQ(std::find(std::begin(club.mi_eleven), std::end(club.mi_eleven), third), std::end(club.mi_eleven));
    for (int32_t role : {club.mi_wicketKeeper, club.mi_openingBowler1, club.mi_openingBowler2})
        EXPECT_NE(role, third);

    // Its own slot, and outside: nothing changes.
    const std::vector<int32_t> before(std::begin(club.mi_eleven), std::end(club.mi_eleven));
    Drag(BAND_X, SlotY(5), BAND_X + 30, SlotY(5) + 3);
    Drag(BAND_X, SlotY(5), 450, 650);
    Drag(LIST_X, ListY(RowOf(Reserve())), 560, SlotY(2));
    EXPECT_EQ(std::vector<int32_t>(std::begin(club.mi_eleven), std::end(club.mi_eleven)), before);
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
}

// Scrolled down, a press in the band above the first row takes the player
// one row above it.
TEST_F(ClubSelectionPageTest, TheBandAboveTheFirstRowWhenScrolled)
{
    ASSERT_NO_FATAL_FAILURE(OpenSelection());
    ASSERT_GT(g_teamList.Maximum(), 1);
    g_teamScrollBar->mi_value = 2;
    Club().mi_eleven[10] = -1;
    const int32_t above = g_teamSquadList[1];
    Drag(400, 170, BAND_X, SlotY(10));
    EXPECT_EQ(Club().mi_eleven[10], above);
}

// A click on a name opens his page; the tick ends there (the page's
// widgets are gone with the switch).
TEST_F(ClubSelectionPageTest, AClickOnANameOpensThePlayersPage)
{
    ASSERT_NO_FATAL_FAILURE(OpenSelection());
    const int32_t player = g_teamSquadList[static_cast<size_t>(g_teamList.First() + 4)];
    Mouse(LIST_X, ListY(4), true);
    Mouse(LIST_X, ListY(4), false);
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
    EXPECT_EQ(g_targetPlayerId, player);
    EXPECT_EQ(g_teamRolesMenu, nullptr);
}

// The game options opened over the page take the clicks inside their
// window: the tick box that lies over a squad row toggles, the row beneath
// stays where it was and no player's page opens; "Done" closes the window
// and the rows answer again.
TEST_F(ClubSelectionPageTest, AWindowOverThePageTakesTheClicksInsideIt)
{
    ASSERT_NO_FATAL_FAILURE(OpenSelection());
    CShellControls& c = g_shellControls;
    ASSERT_TRUE(c.m_options && c.m_optionsWindow && c.m_autosaveTick);
    frametest::Click(*m_headless, c.m_options->mi_x + 20, c.m_options->mi_y + 10);
    Mouse(100, 700, false);
    ASSERT_EQ(c.m_optionsWindow->mb_visible, 1);

    const CWindow& window = *c.m_optionsWindow;
    const int tickX = window.mi_x + c.m_autosaveTick->mi_x + 4;
    const int tickY = window.mi_y + window.mi_titleHeight + c.m_autosaveTick->mi_y + 4;
    // The tick box lies over a row of the squad list.
    ASSERT_GE(tickX, CLUB_ELEVEN_RULES.mi_listLeft);
    ASSERT_LE(tickX, CLUB_ELEVEN_RULES.mi_listRight);
    const int row = (tickY - CLUB_ELEVEN_RULES.mi_firstRowY) / 20;
    ASSERT_GE(row, 0);
    ASSERT_LT(row, TEAM_LIST_ROWS);
    const uint8_t ticked = c.m_autosaveTick->mb_checked;
    const std::vector<int32_t> eleven(std::begin(Club().mi_eleven), std::end(Club().mi_eleven));

    Mouse(tickX, tickY, true);
    Mouse(tickX, tickY, false);
    EXPECT_NE(c.m_autosaveTick->mb_checked, ticked);
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    // A press inside the window carried by the pointer out over the eleven
    // drops nobody there.
    Mouse(tickX, tickY, true);
    Mouse(BAND_X, SlotY(2), true);
    Mouse(BAND_X, SlotY(2), false);
    EXPECT_EQ(std::vector<int32_t>(std::begin(Club().mi_eleven), std::end(Club().mi_eleven)), eleven);
    EXPECT_EQ(Game().mi_currentScreen, TEAM_SCREEN);
    Screenshot("club_selection_options");

    const CButton& done = *c.m_optionsDone;
    frametest::Click(*m_headless, window.mi_x + done.mi_x + 20, window.mi_y + window.mi_titleHeight + done.mi_y + 10);
    Mouse(100, 700, false);
    EXPECT_EQ(c.m_optionsWindow->mb_visible, 0);
    Mouse(LIST_X, ListY(4), true);
    Mouse(LIST_X, ListY(4), false);
    EXPECT_EQ(Game().mi_currentScreen, PLAYER_SCREEN);
}

// The roles menu through the page: the keeper's band greys both opening
// bowler rows; "Captain" chosen makes him captain; "Opening Bowler 1" for
// the second opening bowler swaps the two.
TEST_F(ClubSelectionPageTest, TheRolesMenuOnThePage)
{
    ASSERT_NO_FATAL_FAILURE(OpenSelection());
    CTeam& club = Club();
    club.mi_wicketKeeper = club.mi_eleven[1];
    club.mi_openingBowler1 = club.mi_eleven[8];
    club.mi_openingBowler2 = club.mi_eleven[9];
    club.mi_captain = club.mi_eleven[0];

    auto openOn = [&](int slot) {
        Mouse(BAND_X, SlotY(slot), false);
        RightClick(BAND_X, SlotY(slot));
        ASSERT_EQ(g_teamRolesMenu->mi_menuState, MENU_OPEN);
    };
    auto choose = [&](int row) {
        const CPopupMenu& menu = *g_teamRolesMenu;
        frametest::Click(*m_headless, menu.mi_x + 40, menu.mi_y + 20 * row + 10);
        Mouse(100, 700, false);
    };
    ASSERT_NO_FATAL_FAILURE(openOn(1));
    EXPECT_EQ(g_teamRolesMenu->mv_rows[2].mb_greyed, 1);
    EXPECT_EQ(g_teamRolesMenu->mv_rows[3].mb_greyed, 1);
    choose(0);
    EXPECT_EQ(g_teamRolesMenu->mi_menuState, MENU_CLOSED);
    EXPECT_EQ(club.mi_captain, club.mi_eleven[1]);

    ASSERT_NO_FATAL_FAILURE(openOn(9));
    EXPECT_EQ(g_teamRolesMenu->mv_rows[1].mb_greyed, 1);
    choose(2);
    EXPECT_EQ(club.mi_openingBowler1, club.mi_eleven[9]);
    EXPECT_EQ(club.mi_openingBowler2, club.mi_eleven[8]);
    const auto frame = Frame();
    EXPECT_EQ(drawlog::TextStringAt(frame, 845, 205 + 25 * 9), "OB1");
    EXPECT_EQ(drawlog::TextStringAt(frame, 845, 205 + 25 * 8), "OB2");
}

// The page with its eleven, roles and list; then a drag from the list held
// over the eleven.
TEST_F(ClubSelectionPageTest, Screenshots)
{
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_SELECTION));
    Mouse(100, 700, false);
    Screenshot("club_selection");
    // Without the frame the page shows no list: the press then carries
    // nobody.
    const int32_t reserve = Reserve();
    Mouse(LIST_X, ListY(reserve >= 1 ? RowOf(reserve) : 3), true);
    // Held over the seventh band, the box lies on it.
    Mouse(BAND_X - 40, 202 + 25 * 6 + 6, true);
    Screenshot("club_selection_drag");
    Mouse(BAND_X - 40, 202 + 25 * 6 + 6, false);
}

// The club's match today at its own ground: the panel below the eleven
// gives the opponents, the competition, the forecast and the pitch.
TEST_F(ClubSelectionPageTest, TheNextMatchBelowTheEleven)
{
    ASSERT_FALSE(g_Competitions.empty());
    CFixture today;
    today.mi_homeId = USER_CLUB;
    today.mi_awayId = clubpage::OTHER_CLUB;
    today.mi_competitionId = g_Competitions.front().mi_id;
    today.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
    today.m_date = m_calendar.m_date;
    g_Fixtures.push_back(today);
    ASSERT_NO_FATAL_FAILURE(Open(USER_CLUB, TEAMPAGE_SELECTION));
    Mouse(100, 300, false); // over no button
    ASSERT_EQ(g_teamNextFixture, static_cast<int>(g_Fixtures.size()) - 1);
    const auto frame = Frame();
    EXPECT_EQ(drawlog::TextStringAt(frame, 700, 507), "11.10.2007  (today)");
    const std::string opponents = drawlog::TextStringAt(frame, 580, 530);
    EXPECT_NE(opponents.find(" (H), "), std::string::npos) << opponents;
    EXPECT_NE(drawlog::PictureAt(frame, 600, 620), -1) << "the pitch on the day";
    Screenshot("club_next_match");
}

} // namespace teamselectiontest
