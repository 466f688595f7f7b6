// The field editor on the match screen, driven by real mouse ticks: picking
// a fielder within 8 pixels, dropping him on a held position (a swap),
// between positions (the nearest), outside the field (the drag goes on);
// the leg-side rule on "Done"; saving a database field as a new one and the
// user's own in place; "Create New Field"; which changes mark the plan;
// position ids and ball fields the world does not have; the drawing at rest
// and while dragging, with the screen's pointer picture.
#include "tests/matchday/FieldingUserKit.h"
#include "tests/matchday/MatchDayFixture.h"
#include "tests/matchday/MatchDayShots.h"

#include "screens/matchday/FieldEditor.h"
#include "screens/matchday/PlanEditor.h"
#include "screens/matchday/WidgetClicks.h"
#include "shell/gui/TextBox.h"
#include "shell/gui/Widget.h"
#include "shell/gui/Window.h"
#include "world/WorldTables.h"

#include <cstring>
#include <string>
#include <vector>

namespace fieldeditortest {

namespace {

CFieldingPosition Position(const char* name, int x, int y, uint8_t legBehindSquare = 0)
{
    CFieldingPosition p;
    std::strncpy(p.ms_name, name, sizeof p.ms_name - 1);
    p.mi_x = x;
    p.mi_y = y;
    p.mb_legBehindSquare = legBehindSquare;
    return p;
}

CFieldSetting Field(int id, const char* name, const char* description, std::vector<int> positions,
                    uint8_t userCreated = 0)
{
    CFieldSetting f;
    f.mi_id = id;
    std::strncpy(f.ms_name, name, sizeof f.ms_name - 1);
    std::strncpy(f.ms_description, description, sizeof f.ms_description - 1);
    for (int k = 0; k < CFieldSetting::FIELDERS; ++k)
        f.mi_positions[k] = positions[static_cast<size_t>(k)];
    f.mb_spare = userCreated;
    return f;
}

std::vector<int> Positions(const CFieldSetting& f) { return {std::begin(f.mi_positions), std::end(f.mi_positions)}; }

} // namespace

class FieldEditorTest : public FieldingUserTest {
protected:
    // Positions: a 3 x 3 block 0..8 where field 0 stands, free places 9 and
    // 10 (equally far from (450, 100)), 11 and 12 on one point, three
    // places behind square on the leg side (13..15).
    static constexpr int FREE_A = 9, FREE_B = 10, SAME_A = 11, SAME_B = 12, LEG_1 = 13;

    void SetUp() override
    {
        MatchDayScreenTest::SetUp();
        if (HasFatalFailure())
            return;
        EnterMatchScreen();
        ASSERT_NE(g_fieldEditorWindow, nullptr);
        g_highlightsWindow->Hide();
        g_eventPopup->Hide();
        g_popupEvents.clear();

        g_FieldingPositions.clear();
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                g_FieldingPositions.push_back(Position(("Block " + std::to_string(3 * row + col)).c_str(),
                                                       100 + 100 * col, 100 + 100 * row));
        g_FieldingPositions.push_back(Position("Free A", 400, 100));
        g_FieldingPositions.push_back(Position("Free B", 500, 100));
        g_FieldingPositions.push_back(Position("Same A", 400, 300));
        g_FieldingPositions.push_back(Position("Same B", 400, 300));
        g_FieldingPositions.push_back(Position("Leg 1", 500, 250, 1));
        g_FieldingPositions.push_back(Position("Leg 2", 550, 250, 1));
        g_FieldingPositions.push_back(Position("Leg 3", 600, 250, 1));

        g_FieldSettings.clear();
        g_FieldSettings.push_back(Field(0, "Block", "The database's block", {0, 1, 2, 3, 4, 5, 6, 7, 8}));
        g_FieldSettings.push_back(Field(1, "Leg trap", "Three on the leg side", {0, 1, 2, 3, 4, 5, 13, 14, 15}));
        g_FieldSettings.push_back(Field(2, "Mine", "User created", {0, 1, 2, 3, 4, 5, 6, 7, 9}, 1));
    }

    // The plan editor's ball points at a field and the field editor opens
    // from the plan editor, as its "Field Editor" button does.
    void Open(int ballField)
    {
        g_editBall = CBowlingPlanBall{};
        g_editBall.mi_fieldSetting = ballField;
        g_planChanged = 0;
        g_planEditorWindow->Show(true);
        FieldEditor_Open();
    }

    // A fielder's position taken at (rx, ry) and let go at (tx, ty), both in
    // field coordinates, moving between them with the button held.
    void Drag(int rx, int ry, int tx, int ty)
    {
        Mouse(SX(rx), SY(ry), true);
        Move(SX((rx + tx) / 2), SY((ry + ty) / 2));
        Mouse(SX(tx), SY(ty), false);
    }
    void ClickDone() { ClickWidget(g_fieldEditorDoneButton, g_fieldEditorWindow); }
    void ClickNew() { ClickWidget(g_fieldEditorNewButton, g_fieldEditorWindow); }

    void Record()
    {
        m_log.clear();
        g_widgetDrawLog = &m_log;
        FieldEditor_Draw();
        g_widgetDrawLog = nullptr;
    }
    const CWidgetDrawCall* Find(int kind, int x, int y) const
    {
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == kind && c.mi_x == x && c.mi_y == y)
                return &c;
        return nullptr;
    }
    int Count(int kind, uint32_t colour = 0) const
    {
        int n = 0;
        for (const CWidgetDrawCall& c : m_log)
            n += c.mi_kind == kind && (colour == 0 || c.mi_colour == colour);
        return n;
    }
    bool Drawn(const char* file) const
    {
        for (const CWidgetDrawCall& c : m_log)
            if (c.mi_kind == DRAW_SPRITE && c.ms_text.find(file) != std::string::npos)
                return true;
        return false;
    }

    std::vector<CWidgetDrawCall> m_log;
};

TEST_F(FieldEditorTest, OpensOnTheBallsFieldAndAnUnknownFieldOpensOnTheFirst)
{
    g_playState = PLAY_RUNNING;
    Open(1);
    EXPECT_TRUE(Visible(g_fieldEditorWindow));
    EXPECT_EQ(g_fieldEditorWindow->mb_onTop, 1);
    EXPECT_FALSE(Visible(g_planEditorWindow));
    EXPECT_EQ(g_playState, PLAY_WAITING);
    EXPECT_STREQ(g_editField.ms_name, "Leg trap");
    EXPECT_STREQ(g_fieldNameBox->ms_caption, "Leg trap");
    EXPECT_FALSE(g_fieldDragging);

    for (int bad : {3, 999, -1}) {
        SCOPED_TRACE(bad);
        g_fieldEditorWindow->Hide();
        Open(bad);
        EXPECT_TRUE(Visible(g_fieldEditorWindow));
        EXPECT_STREQ(g_editField.ms_name, "Block");
        EXPECT_EQ(Positions(g_editField), Positions(g_FieldSettings[0]));
    }

    // With no fields at all there is nothing to edit: the plan editor stays.
    g_fieldEditorWindow->Hide();
    g_FieldSettings.clear();
    Open(0);
    EXPECT_FALSE(Visible(g_fieldEditorWindow));
    EXPECT_TRUE(Visible(g_planEditorWindow));
}

TEST_F(FieldEditorTest, APressWithinEightPixelsPicksAndAtEightMisses)
{
    struct Case {
        int dx, dy;
        bool picks;
    };
    // Fielder 4 stands on (200, 200).
    const Case cases[] = {{0, 0, true},  {7, -7, true},  {-7, 7, true},  {7, 0, true},
                          {8, 0, false}, {0, -8, false}, {-8, 5, false}, {8, 8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        Open(0);
        g_dragFielder = 0;
        Mouse(SX(200 + c.dx), SY(200 + c.dy), true);
        EXPECT_EQ(g_fieldDragging, c.picks);
        EXPECT_EQ(g_dragFielder, c.picks ? 4 : 0);
        Mouse(5, 5, false); // let go outside the window: the drag (if any) goes on
        EXPECT_EQ(g_fieldDragging, c.picks);
        g_fieldEditorWindow->Hide();
    }

    // Two fielders on one point: the first in the field's order is picked.
    Open(0);
    g_editField.mi_positions[2] = SAME_A;
    g_editField.mi_positions[6] = SAME_B;
    Mouse(SX(400), SY(300), true);
    EXPECT_TRUE(g_fieldDragging);
    EXPECT_EQ(g_dragFielder, 2);
    Mouse(5, 5, false);
    g_fieldEditorWindow->Hide();

    // The field area's left and top edges are outside it: a press on the
    // edge next to a fielder picks nothing.
    g_FieldingPositions[0].mi_x = 3;
    g_FieldingPositions[0].mi_y = 3;
    Open(0);
    Mouse(SX(0), SY(3), true);
    EXPECT_FALSE(g_fieldDragging);
    Mouse(SX(3), SY(0), false);
    Mouse(SX(3), SY(0), true);
    EXPECT_FALSE(g_fieldDragging);
    Mouse(SX(1), SY(1), false);
    Mouse(SX(1), SY(1), true);
    EXPECT_TRUE(g_fieldDragging);
    EXPECT_EQ(g_dragFielder, 0);
}

TEST_F(FieldEditorTest, ADropSwapsOnAHeldPositionAndOtherwiseTakesTheNearest)
{
    struct Case {
        const char* what;
        int tx, ty;
        std::vector<int> positions; // fielder 0 is dragged from position 0
    };
    const Case cases[] = {
        {"on fielder 4's point: the two change places", 200, 200, {4, 1, 2, 3, 0, 5, 6, 7, 8}},
        {"near fielder 8: changes places with him", 290, 310, {8, 1, 2, 3, 4, 5, 6, 7, 0}},
        {"between places, nearest the free one", 420, 120, {FREE_A, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"equally far from two: the first", 450, 100, {FREE_A, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"exactly on two places: the last", 400, 300, {SAME_B, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"next to two places on one point: the first", 401, 300, {SAME_A, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"back on his own place: nothing moves", 103, 98, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(0);
        Drag(100, 100, c.tx, c.ty);
        EXPECT_FALSE(g_fieldDragging);
        EXPECT_EQ(g_dragFielder, 0);
        EXPECT_EQ(Positions(g_editField), c.positions);
        EXPECT_EQ(g_planChanged, 1); // every drop marks the plan, even one that moves nothing
        // Only the working copy changes before "Done".
        EXPECT_EQ(Positions(g_FieldSettings[0]), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
        g_fieldEditorWindow->Hide();
    }
}

TEST_F(FieldEditorTest, ReleasedOutsideTheFieldTheDragGoesOnUntilThePointerComesBack)
{
    Open(0);
    Mouse(SX(300), SY(300), true);
    ASSERT_TRUE(g_fieldDragging);
    EXPECT_EQ(g_dragFielder, 8);
    // Let go left of the picture (inside the window) and outside the window.
    Mouse(SX(-10), SY(300), false);
    EXPECT_TRUE(g_fieldDragging);
    Move(5, 5);
    EXPECT_TRUE(g_fieldDragging);
    EXPECT_EQ(g_planChanged, 0);
    // Back inside with the button up: he is dropped where the pointer is.
    Move(SX(505), SY(95));
    EXPECT_FALSE(g_fieldDragging);
    EXPECT_EQ(g_editField.mi_positions[8], FREE_B);
    EXPECT_EQ(g_planChanged, 1);
}

TEST_F(FieldEditorTest, ThreeBehindSquareOnTheLegSideKeepDoneInertUntilOneMoves)
{
    Open(1);
    const size_t fields = g_FieldSettings.size();
    ClickDone();
    EXPECT_TRUE(Visible(g_fieldEditorWindow));
    EXPECT_EQ(g_FieldSettings.size(), fields);
    EXPECT_EQ(g_editBall.mi_fieldSetting, 1);

    // One of the three moves into the free place off the leg side.
    Drag(500, 250, 400, 100);
    ASSERT_EQ(g_editField.mi_positions[6], FREE_A);
    ClickDone();
    EXPECT_FALSE(Visible(g_fieldEditorWindow));
    ASSERT_EQ(g_FieldSettings.size(), fields + 1);
    const CFieldSetting& saved = g_FieldSettings.back();
    EXPECT_EQ(Positions(saved), (std::vector<int>{0, 1, 2, 3, 4, 5, FREE_A, 14, 15}));
    EXPECT_EQ(g_editBall.mi_fieldSetting, static_cast<int>(fields));
}

TEST_F(FieldEditorTest, DoneAppendsADatabaseFieldAndOverwritesTheUsersOwnInPlace)
{
    Open(0);
    Drag(100, 100, 400, 100);
    g_fieldNameBox->SetCaption("Wide open");
    ClickDone();
    ASSERT_EQ(g_FieldSettings.size(), 4u);
    const CFieldSetting& added = g_FieldSettings[3];
    EXPECT_STREQ(added.ms_name, "Wide open");
    EXPECT_STREQ(added.ms_description, "The database's block"); // kept from the edited field
    EXPECT_EQ(added.mi_id, 3);
    EXPECT_EQ(added.mb_spare, 1); // the user-created mark
    EXPECT_EQ(added.mi_positions[0], FREE_A);
    EXPECT_EQ(g_editBall.mi_fieldSetting, 3);
    EXPECT_EQ(g_planChanged, 1);
    // The database's field is as it was.
    EXPECT_STREQ(g_FieldSettings[0].ms_name, "Block");
    EXPECT_EQ(g_FieldSettings[0].mi_positions[0], 0);
    EXPECT_EQ(g_FieldSettings[0].mb_spare, 0);

    // The new field edited again is overwritten where it stands.
    g_editBall.mi_fieldSetting = 3;
    g_planChanged = 0;
    g_planEditorWindow->Show(true);
    FieldEditor_Open();
    Drag(400, 100, 500, 100);
    ClickDone();
    ASSERT_EQ(g_FieldSettings.size(), 4u);
    EXPECT_EQ(g_FieldSettings[3].mi_positions[0], FREE_B);
    EXPECT_STREQ(g_FieldSettings[3].ms_name, "Wide open");
    EXPECT_EQ(g_editBall.mi_fieldSetting, 3);
}

TEST_F(FieldEditorTest, ARenameAloneLeavesThePlanUnchangedAndIsCutToTheRecord)
{
    Open(2); // the user's own field
    const std::string longName(60, 'x');
    g_fieldNameBox->SetCaption(longName.c_str());
    ClickDone();
    EXPECT_FALSE(Visible(g_fieldEditorWindow));
    EXPECT_EQ(g_planChanged, 0);
    ASSERT_EQ(g_FieldSettings.size(), 3u);
    EXPECT_EQ(std::string(g_FieldSettings[2].ms_name), longName.substr(0, sizeof g_FieldSettings[2].ms_name - 1));
    EXPECT_EQ(g_editBall.mi_fieldSetting, 2);
}

TEST_F(FieldEditorTest, AUserFieldWhoseIdIsNotItsPlaceIsSavedAsANewField)
{
    // A damaged save: the user's field at place 2 claims id 0. "Done" must
    // not write over the database's field 0.
    g_FieldSettings[2].mi_id = 0;
    Open(2);
    Drag(300, 100, 500, 100);
    ClickDone();
    ASSERT_EQ(g_FieldSettings.size(), 4u);
    EXPECT_STREQ(g_FieldSettings[0].ms_name, "Block");
    EXPECT_EQ(Positions(g_FieldSettings[0]), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(g_FieldSettings[2].mi_positions[2], 2);
    EXPECT_EQ(g_FieldSettings[3].mi_id, 3);
    EXPECT_EQ(g_FieldSettings[3].mi_positions[2], FREE_B);
    EXPECT_EQ(g_editBall.mi_fieldSetting, 3);
}

TEST_F(FieldEditorTest, ABallOnAnUnknownFieldTakesTheUsersFieldItWasOpenedOn)
{
    // The editor opens a ball naming no field on field 0; when field 0 is
    // the user's own (a saved career can hold that), "Done" writes it in
    // place and the ball must use it rather than keep its bad index.
    g_FieldSettings[0].mb_spare = 1;
    Open(999);
    Drag(300, 100, 500, 100);
    ClickDone();
    ASSERT_EQ(g_FieldSettings.size(), 3u);
    EXPECT_EQ(g_FieldSettings[0].mi_positions[2], FREE_B);
    EXPECT_EQ(g_editBall.mi_fieldSetting, 0);
}

TEST_F(FieldEditorTest, CreateNewFieldThenDoneLeavesExactlyOneNewField)
{
    Open(0);
    ClickNew();
    EXPECT_TRUE(Visible(g_fieldEditorWindow)); // the editor stays open
    ASSERT_EQ(g_FieldSettings.size(), 4u);     // appended at once
    EXPECT_STREQ(g_fieldNameBox->ms_caption, "New field");
    EXPECT_STREQ(g_FieldSettings[3].ms_name, "New field");
    EXPECT_STREQ(g_FieldSettings[3].ms_description, "User created");
    EXPECT_EQ(g_FieldSettings[3].mb_spare, 1);
    EXPECT_EQ(g_FieldSettings[3].mi_id, 3);
    EXPECT_EQ(g_editBall.mi_fieldSetting, 3);
    EXPECT_EQ(g_planChanged, 0);

    Drag(200, 300, 400, 300);
    ClickDone();
    EXPECT_FALSE(Visible(g_fieldEditorWindow));
    ASSERT_EQ(g_FieldSettings.size(), 4u);
    EXPECT_EQ(g_FieldSettings[3].mi_positions[7], SAME_B);
    EXPECT_STREQ(g_FieldSettings[3].ms_name, "New field");
    EXPECT_EQ(g_editBall.mi_fieldSetting, 3);
    EXPECT_EQ(Positions(g_FieldSettings[0]), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(FieldEditorTest, PositionIdsTheWorldDoesNotHaveAreNeitherDrawnPickedNorCounted)
{
    // Fielders 0 and 1 on ids outside the table; fielders 6..8 on the three
    // leg-side places would make the field illegal, but fielder 8's id is
    // also bad, so only two count.
    g_FieldSettings[1].mi_positions[0] = 999;
    g_FieldSettings[1].mi_positions[1] = -1;
    g_FieldSettings[1].mi_positions[8] = 16;
    Open(1);
    Record();
    EXPECT_EQ(Count(DRAW_SPRITE), 1 + 6); // the ground and the six fielders on known places
    EXPECT_EQ(Count(DRAW_TEXT, WHITE), 2 + 6);
    // A press where nothing stands picks nothing; a known fielder is picked.
    Mouse(SX(0 + 1), SY(0 + 1), true);
    EXPECT_FALSE(g_fieldDragging);
    Mouse(SX(1), SY(1), false);
    Drag(300, 100, 400, 100);
    EXPECT_EQ(g_editField.mi_positions[2], FREE_A);
    // Dropped onto a free place, nobody exchanges with the unknown ids.
    EXPECT_EQ(g_editField.mi_positions[0], 999);
    EXPECT_EQ(g_editField.mi_positions[1], -1);
    ClickDone(); // two on the leg side: accepted
    EXPECT_FALSE(Visible(g_fieldEditorWindow));
}

TEST_F(FieldEditorTest, DrawsTheFieldAtRestAndTheFreePlacesWhileAFielderIsHeld)
{
    Open(0);
    const int L = g_fieldEditorWindow->mi_x;
    const int T = g_fieldEditorWindow->mi_y;
    Record();
    const CWidgetDrawCall* ground = Find(DRAW_SPRITE, L + 30, T + 60);
    ASSERT_NE(ground, nullptr);
    EXPECT_NE(ground->ms_text.find("pitchSF.bmp"), std::string::npos);
    struct Text {
        int x, y;
        int align;
        uint32_t colour;
        const char* text;
    };
    const Text texts[] = {
        {L + 408, T + 5, ALIGN_CENTRE, WHITE, "Field Editor"},
        {L + 408, T + 40, ALIGN_CENTRE, WHITE, "Only 2 players are allowed behind square on the legside"},
        {L + 260, T + 640, ALIGN_LEFT, YELLOW, "Field Name"},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.text);
        const CWidgetDrawCall* c = Find(DRAW_TEXT, t.x, t.y);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->ms_text, t.text);
        EXPECT_EQ(c->mi_align, t.align);
        EXPECT_EQ(c->mi_colour, t.colour);
    }
    const CWidgetDrawCall* hint = Find(DRAW_TEXT_RECT, L + 90, T + 525);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->mi_x2, L + 180);
    EXPECT_EQ(hint->mi_y2, T + 590);
    EXPECT_EQ(hint->mi_align, ALIGN_CENTRE);
    EXPECT_EQ(hint->mi_colour, YELLOW);
    EXPECT_EQ(hint->ms_text, "Click and drag fielders to move them into new positions");

    // At rest: the nine fielders and their places' names in white, no free
    // places.
    for (int k = 0; k < 9; ++k) {
        const CFieldingPosition& p = g_FieldingPositions[static_cast<size_t>(k)];
        SCOPED_TRACE(p.ms_name);
        const CWidgetDrawCall* s = Find(DRAW_SPRITE, L + p.mi_x + 22, T + p.mi_y + 52);
        ASSERT_NE(s, nullptr);
        EXPECT_NE(s->ms_text.find("sprites/player.bmp"), std::string::npos);
        const CWidgetDrawCall* name = Find(DRAW_TEXT, L + p.mi_x + 22, T + p.mi_y + 70);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->ms_text, p.ms_name);
        EXPECT_EQ(name->mi_colour, WHITE);
        EXPECT_EQ(name->mi_align, ALIGN_CENTRE);
    }
    EXPECT_FALSE(Drawn("noplayer.bmp"));
    EXPECT_EQ(Count(DRAW_SPRITE), 1 + 9);

    // A fielder held: he still stands on his place in the picture; every
    // place nobody holds shows the free picture and its name in yellow, and
    // the white names are gone.
    Mouse(SX(100), SY(100), true);
    Move(SX(250), SY(250));
    ASSERT_TRUE(g_fieldDragging);
    Record();
    EXPECT_EQ(Count(DRAW_SPRITE), 1 + 9 + 7);
    EXPECT_EQ(Count(DRAW_TEXT, WHITE), 2);
    for (size_t i = 9; i < g_FieldingPositions.size(); ++i) {
        const CFieldingPosition& p = g_FieldingPositions[i];
        SCOPED_TRACE(p.ms_name);
        const CWidgetDrawCall* s = Find(DRAW_SPRITE, L + p.mi_x + 22, T + p.mi_y + 52);
        ASSERT_NE(s, nullptr);
        EXPECT_NE(s->ms_text.find("noplayer.bmp"), std::string::npos);
        // Two places on one point show both names there.
        bool named = false;
        for (const CWidgetDrawCall& c : m_log)
            named = named || (c.mi_kind == DRAW_TEXT && c.mi_x == L + p.mi_x + 22 && c.mi_y == T + p.mi_y + 67 &&
                              c.ms_text == p.ms_name && c.mi_colour == YELLOW && c.mi_align == ALIGN_CENTRE);
        EXPECT_TRUE(named);
    }

    // The screen draws the free picture at the pointer, less 8 each way,
    // only while a fielder is held.
    auto pointerPicture = [&](const std::vector<CWidgetDrawCall>& frame) {
        for (const CWidgetDrawCall& c : frame)
            if (c.mi_kind == DRAW_SPRITE && c.mi_x == SX(250) - 8 && c.mi_y == SY(250) - 8 &&
                c.ms_text.find("noplayer.bmp") != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(pointerPicture(frametest::RecordFrame(Game())));
    Mouse(SX(250), SY(250), false);
    ASSERT_FALSE(g_fieldDragging);
    EXPECT_FALSE(pointerPicture(frametest::RecordFrame(Game())));
}

// The real world's fields on the real ground picture, a fielder held in the
// middle of a drag.
class FieldEditorShotTest : public MatchDayScreenTest {};

TEST_F(FieldEditorShotTest, FieldEditorDrag)
{
    EnterMatchScreen();
    ASSERT_NE(g_fieldEditorWindow, nullptr);
    g_highlightsWindow->Hide();
    g_eventPopup->Hide();
    g_popupEvents.clear();
    ASSERT_FALSE(g_FieldSettings.empty());
    g_editBall = CBowlingPlanBall{};
    g_editBall.mi_fieldSetting = 0;
    FieldEditor_Open();
    ASSERT_TRUE(Visible(g_fieldEditorWindow));
    const CFieldingPosition* held = nullptr;
    for (int32_t id : g_editField.mi_positions)
        if (id >= 0 && static_cast<size_t>(id) < g_FieldingPositions.size()) {
            held = &g_FieldingPositions[static_cast<size_t>(id)];
            break;
        }
    ASSERT_NE(held, nullptr);
    const int ox = g_fieldEditorWindow->mi_x + 30;
    const int oy = g_fieldEditorWindow->mi_y + 60;
    Mouse(ox + held->mi_x, oy + held->mi_y, true);
    ASSERT_TRUE(g_fieldDragging);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = ox + held->mi_x + 60;
    e.motion.y = oy + held->mi_y + 45;
    frametest::Tick(*m_headless, &e);
    ASSERT_TRUE(g_fieldDragging);
    Game().Render();
    ASSERT_TRUE(matchday_shots::SavePng(System().Canvas(), matchday_shots::ShotPath("field_editor_drag")));
}

} // namespace fieldeditortest
