// The drop-down: opening geometry, the choice rules, scrolling and drawing.
#include "WidgetTestKit.h"

#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"

#include <string>

namespace dropdowntest {

namespace {

class DropDownTest : public WidgetStage {
protected:
    void SetUp() override
    {
        WidgetStage::SetUp();
        m_drop.SetRect(100, 100, 200, DROPDOWN_CLOSED_HEIGHT);
        m_panel.AddWidget(&m_drop);
    }
    void AddRows(int count)
    {
        for (int i = 0; i < count; ++i)
            m_drop.AddRow(("Row " + std::to_string(i)).c_str(), 10 * i);
    }
    // A press and a release at one point, each one routed tick.
    void Click(int x, int y)
    {
        Route(x, y, 1);
        Route(x, y, 0);
    }
    void Wheel(int notches)
    {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = notches;
        m_system.m_input.HandleEvent(event);
        m_system.m_input.PollMouse();
    }
    // The top of the list below the header.
    int ListTop() const { return m_drop.mi_y + m_drop.mi_closedHeight; }

    CDropDown m_drop;
};

TEST_F(DropDownTest, OpeningGeometryByPlaceOnTheScreen)
{
    struct Case {
        int y, rows;
        uint8_t scrolling;
        int shown;
    } cases[] = {
        {100, 10, 0, 10}, // 225 high, fits
        {460, 10, 0, 10}, // bottom exactly at 685
        {461, 10, 1, 7},  // (645 - 25 - 461) / 20
        {600, 10, 1, 1},  // one row between the arrows
        {650, 10, 1, 10}, // the computed count is negative: every row
        {610, 10, 1, 10}, // no room for a single row: every row
        {600, 0, 0, 0},   // an empty list never scrolls
    };
    for (const Case& c : cases) {
        CDropDown drop;
        drop.SetRect(100, c.y, 200, DROPDOWN_CLOSED_HEIGHT);
        for (int i = 0; i < c.rows; ++i)
            drop.AddRow("r", i);
        drop.Open();
        EXPECT_EQ(drop.mi_ddState, DROPDOWN_OPEN);
        EXPECT_EQ(drop.mi_height, 25 + 20 * c.rows) << c.y;
        EXPECT_EQ(drop.mi_textY, (drop.mi_height + 2 * c.y) / 2 - 8);
        EXPECT_EQ(drop.mb_scrolling, c.scrolling) << c.y;
        EXPECT_EQ(drop.mi_shown, c.shown) << c.y;
        EXPECT_EQ(drop.mb_open, 1);
        EXPECT_EQ(drop.mb_onTop, 1);
        drop.mi_selected = 3; // the pointer on row 3
        drop.Close();
        EXPECT_EQ(drop.mi_height, 25);
        EXPECT_EQ(drop.mb_open, 0);
        EXPECT_EQ(drop.mb_onTop, 0);
        EXPECT_EQ(drop.mi_ddState, DROPDOWN_CLOSED);
        EXPECT_EQ(drop.mi_selected, 0); // closed without a choice: the row it opened with
    }
}

TEST_F(DropDownTest, ChoiceIsTheRowUnderThePointerWhenTheButtonComesUp)
{
    AddRows(4);
    Click(150, 110); // the header
    ASSERT_EQ(m_drop.mi_ddState, DROPDOWN_OPEN);
    Route(150, ListTop() + 5, 1); // press row 0
    EXPECT_EQ(m_drop.mi_ddState, DROPDOWN_PICKED);
    Route(150, ListTop() + 45, 1); // held, moved to row 2
    EXPECT_EQ(m_drop.mi_ddState, DROPDOWN_PICKED);
    EXPECT_EQ(m_drop.OnMouse(150, ListTop() + 45, 0, 0), INPUT_CONSUMED);
    EXPECT_EQ(m_drop.mi_ddState, DROPDOWN_CHOSEN);
    EXPECT_EQ(m_drop.mi_selected, 2);
    EXPECT_EQ(m_drop.GetSelectedId(), 20);
    // The screen reads the choice and closes the list.
    m_drop.Close();
    EXPECT_EQ(m_drop.mi_ddState, DROPDOWN_CLOSED);
    EXPECT_EQ(m_drop.GetSelectedId(), 20);
}

// The highlight follows the pointer over the open list, but only a choice
// changes the selected row: every way of closing the list without one gives
// back the row it opened with, and the screen's caption stays as it was.
TEST_F(DropDownTest, HoverThenCloseKeepsTheChoice)
{
    const int rowTwo = 100 + 25 + 45;
    struct Way {
        const char* what;
        int x, y;
        bool held; // the press starts on row 2 and is dragged there
    } ways[] = {
        {"header press", 150, 110, false},
        {"press outside", 600, 600, false},
        {"press beside the list", 350, rowTwo, false},
        {"press below the drawn list", 150, 100 + 25 + 80 + 5, false},
        {"row pressed, dragged outside", 600, 600, true},
    };
    AddRows(4);
    for (const Way& w : ways) {
        SCOPED_TRACE(w.what);
        m_drop.mi_selected = 1;
        m_drop.SetCaption("Row 1");
        Click(150, 110);
        ASSERT_EQ(m_drop.mi_ddState, DROPDOWN_OPEN);
        Route(150, rowTwo, 0); // the pointer rests on row 2
        EXPECT_EQ(m_drop.mi_selected, 2) << "the highlight follows the pointer";
        if (w.held) {
            Route(150, rowTwo, 1);
            ASSERT_EQ(m_drop.mi_ddState, DROPDOWN_PICKED);
            Route(w.x, w.y, 1);
        } else {
            Click(w.x, w.y);
        }
        Route(w.x, w.y, 0);
        EXPECT_EQ(m_drop.mi_ddState, DROPDOWN_CLOSED);
        EXPECT_EQ(m_drop.mi_selected, 1);
        EXPECT_EQ(m_drop.GetSelectedId(), 10);
        EXPECT_STREQ(m_drop.ms_caption, "Row 1");
    }
    // A choice is kept once the screen closes the list, and the next list
    // opened and closed without one gives back that choice.
    Route(150, 110, 0);
    Click(150, 110);
    Click(150, rowTwo);
    ASSERT_EQ(m_drop.mi_ddState, DROPDOWN_CHOSEN);
    m_drop.Close();
    EXPECT_EQ(m_drop.GetSelectedId(), 20);
    Route(150, 110, 0);
    Click(150, 110);
    ASSERT_EQ(m_drop.mi_ddState, DROPDOWN_OPEN);
    Route(150, 100 + 25 + 5, 0); // row 0
    Click(150, 110);
    ASSERT_EQ(m_drop.mi_ddState, DROPDOWN_CLOSED);
    EXPECT_EQ(m_drop.GetSelectedId(), 20);
    // A row the screen selects while the list is shut stays selected.
    m_drop.mi_selected = 3;
    m_drop.Close();
    EXPECT_EQ(m_drop.mi_selected, 3);
}

TEST_F(DropDownTest, RowZeroIsAChoiceButNothingMatchingIsNoChoice)
{
    AddRows(3); // row 0 has id 0
    Click(150, 110);
    Click(150, ListTop() + 5);
    EXPECT_EQ(m_drop.mi_ddState, DROPDOWN_CHOSEN);
    EXPECT_EQ(m_drop.GetSelectedId(), 0);

    for (int selected : {-1, 3, 99}) {
        m_drop.mi_selected = selected;
        EXPECT_EQ(m_drop.GetSelectedId(), NO_CHOICE) << selected;
    }
    CDropDown empty;
    EXPECT_EQ(empty.GetSelectedId(), NO_CHOICE);
}

// A row found by its id: the first row that has it, 0 for an id no row has
// (the first row stands in, as for every lookup by id).
TEST_F(DropDownTest, ARowIsFoundByItsIdAndAMissingIdGivesTheFirstRow)
{
    AddRows(4); // ids 0, 10, 20, 30
    m_drop.AddRow("Again", 20);
    const struct {
        int32_t id;
        int32_t index;
    } cases[] = {{0, 0}, {10, 1}, {20, 2}, {30, 3}, {25, 0}, {NO_CHOICE, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(m_drop.FindRowIndexById(c.id), c.index) << c.id;
    CDropDown empty;
    EXPECT_EQ(empty.FindRowIndexById(10), 0);
}

TEST_F(DropDownTest, ReleaseOverAnArrowChoosesNothingAndKeepsTheListOpen)
{
    m_drop.SetRect(100, 600, 200, DROPDOWN_CLOSED_HEIGHT);
    AddRows(10);
    Click(150, 610);
    ASSERT_EQ(m_drop.mb_scrolling, 1);
    ASSERT_EQ(m_drop.mi_shown, 1);
    const int row = ListTop() + 25;
    Route(150, row, 1); // press the one shown row
    EXPECT_EQ(m_drop.mi_ddState, DROPDOWN_PICKED);
    Route(150, ListTop() + 5, 1); // held onto the up arrow
    EXPECT_EQ(m_drop.mi_selected, -1);
    Route(150, ListTop() + 5, 0); // released there
    EXPECT_EQ(m_drop.mi_ddState, DROPDOWN_OPEN);
    EXPECT_EQ(m_drop.GetSelectedId(), NO_CHOICE);
}

TEST_F(DropDownTest, SeparatorsAreThinAndNeverChosen)
{
    m_drop.AddRow("A", 1);
    m_drop.AddRow("", SEPARATOR_ID);
    m_drop.AddRow("B", 2);
    Click(150, 110);
    // Pressed on the separator's two pixels: nothing is picked.
    Click(150, ListTop() + 21);
    EXPECT_EQ(m_drop.mi_ddState, DROPDOWN_OPEN);
    EXPECT_EQ(m_drop.GetSelectedId(), NO_CHOICE);
    // B starts 22 pixels below the list's top, as drawn.
    Click(150, ListTop() + 25);
    EXPECT_EQ(m_drop.mi_ddState, DROPDOWN_CHOSEN);
    EXPECT_EQ(m_drop.GetSelectedId(), 2);
    m_log.clear();
    m_drop.Draw();
    std::vector<int> rowTops;
    for (const CWidgetDrawCall& call : Calls(DRAW_FILL))
        rowTops.push_back(call.mi_y);
    EXPECT_EQ(rowTops, (std::vector<int>{ListTop(), ListTop() + 22}));
}

TEST_F(DropDownTest, HeaderPressWhileOpenOrPressOutsideCloses)
{
    AddRows(3);
    Click(150, 110);
    Click(150, 110);
    EXPECT_EQ(m_drop.mi_ddState, DROPDOWN_CLOSED);
    Click(150, 110);
    Route(600, 600, 0); // moving outside does nothing
    EXPECT_EQ(m_drop.mi_ddState, DROPDOWN_OPEN);
    Route(600, 600, 1); // pressing outside closes
    EXPECT_EQ(m_drop.mi_ddState, DROPDOWN_CLOSED);
    EXPECT_EQ(m_drop.mi_height, 25);
}

TEST_F(DropDownTest, OpenListTakesTheInputOfItsPanelAlone)
{
    CProbeWidget under;
    under.SetRect(100, 130, 200, 40); // beneath the open list
    m_panel.AddWidget(&under);
    AddRows(3);
    Click(150, 110);
    const int calls = under.mi_mouseCalls + under.mi_resetCalls;
    Route(150, ListTop() + 5, 1);
    EXPECT_EQ(under.mi_mouseCalls + under.mi_resetCalls, calls);
    Route(150, ListTop() + 5, 0);
    EXPECT_EQ(m_drop.mi_ddState, DROPDOWN_CHOSEN);
    // The list stays open and on top until the screen closes it.
    EXPECT_EQ(m_drop.mb_onTop, 1);
}

TEST_F(DropDownTest, ScrollingListMovesByArrowsKeysAndWheel)
{
    m_drop.SetRect(100, 461, 200, DROPDOWN_CLOSED_HEIGHT);
    AddRows(40);
    Click(150, 470);
    ASSERT_EQ(m_drop.mi_shown, 7);
    const int down = ListTop() + 20 + 7 * 20 + 10;
    Route(150, down, 1);
    EXPECT_EQ(m_drop.mi_arrowState, ARROW_DOWN_PRESSED);
    Route(150, down, 1); // held: one step per press
    EXPECT_EQ(m_drop.mi_first, 1);
    EXPECT_EQ(m_drop.mi_arrowState, ARROW_DOWN_HOVER);
    Route(150, down, 0);
    Route(150, ListTop() + 5, 1); // up arrow
    EXPECT_EQ(m_drop.mi_first, 0);
    Route(150, ListTop() + 5, 0);

    // The wheel moves the rows as in every other list: a notch towards the
    // user (SDL's wheel y below 0) brings later rows up.
    constexpr int TOWARDS_USER = -1, AWAY = 1;
    struct Step {
        std::initializer_list<int> keys;
        int wheel;
        int first;
    } steps[] = {
        {{DIK_NEXT}, 0, 15}, {{DIK_NEXT}, 0, 30}, {{DIK_NEXT}, 0, 33}, // not past rows - shown
        {{DIK_PRIOR}, 0, 18}, {{DIK_HOME}, 0, 0},   {{}, AWAY, 0},      // not above the first row
        {{}, TOWARDS_USER, 1}, {{}, TOWARDS_USER, 2}, {{DIK_LCONTROL}, TOWARDS_USER, 8},
        {{}, AWAY, 7},        {{DIK_END}, 0, 33},  {{}, TOWARDS_USER, 33}, // not past rows - shown
        {{}, AWAY, 32},       {{DIK_LCONTROL}, AWAY, 26}, {{DIK_LCONTROL}, TOWARDS_USER, 32},
        {{}, TOWARDS_USER, 33},
    };
    for (const Step& s : steps) {
        HoldKeys(s.keys);
        Wheel(s.wheel);
        Route(150, ListTop() + 60, 0);
        EXPECT_EQ(m_drop.mi_first, s.first);
    }
    HoldKeys({});
    // A press on a shown row picks that row of the whole list.
    Click(150, ListTop() + 20 + 45);
    EXPECT_EQ(m_drop.mi_ddState, DROPDOWN_CHOSEN);
    EXPECT_EQ(m_drop.mi_selected, 35);
}

TEST_F(DropDownTest, DrawsHeaderAndOnlyAnOpenOrChosenList)
{
    AddRows(2);
    m_drop.SetCaption("Pick");
    m_drop.Draw();
    std::vector<std::vector<int>> images = Images();
    ASSERT_EQ(images.size(), 2u + 180u);
    EXPECT_EQ(images.front(), (std::vector<int>{SKIN_DROPDOWN_LEFT, 100, 100}));
    EXPECT_EQ(images[1], (std::vector<int>{SKIN_DROPDOWN_MIDDLE, 105, 100}));
    EXPECT_EQ(images[180], (std::vector<int>{SKIN_DROPDOWN_MIDDLE, 284, 100}));
    EXPECT_EQ(images.back(), (std::vector<int>{SKIN_DROPDOWN_RIGHT, 280, 100}));
    ASSERT_EQ(Calls(DRAW_TEXT).size(), 1u);
    EXPECT_EQ(Calls(DRAW_TEXT)[0].mi_x, 107);
    EXPECT_EQ(Calls(DRAW_TEXT)[0].mi_y, 105);
    EXPECT_EQ(Calls(DRAW_TEXT)[0].mi_colour, 0xFFFFFFFFu);
    EXPECT_TRUE(Calls(DRAW_FILL).empty()); // closed: no list

    m_drop.Open();
    m_drop.mi_selected = 1;
    m_log.clear();
    m_drop.Draw();
    std::vector<CWidgetDrawCall> fills = Calls(DRAW_FILL);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[1].mi_x, 101);
    EXPECT_EQ(fills[1].mi_y, 145);
    EXPECT_EQ(fills[1].mi_x2, 299);
    EXPECT_EQ(fills[1].mi_y2, 165);
    EXPECT_EQ(fills[1].mi_colour, 0xFF7797C1u);
    ASSERT_EQ(Calls(DRAW_DIM).size(), 1u); // the selected row
    EXPECT_EQ(Calls(DRAW_DIM)[0].mi_y, 145);
    std::vector<CWidgetDrawCall> texts = Calls(DRAW_TEXT);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].ms_text, "Row 0");
    EXPECT_EQ(texts[1].mi_x, 106);
    EXPECT_EQ(texts[1].mi_y, 126);
    EXPECT_EQ(texts[2].mi_colour, 0xFFFFFF00u);

    m_drop.mi_ddState = DROPDOWN_PICKED; // a row held down: the list is not drawn
    m_log.clear();
    m_drop.Draw();
    EXPECT_TRUE(Calls(DRAW_FILL).empty());
}

// A caption longer than the header ends with "..." before the arrow.
TEST_F(DropDownTest, ALongCaptionStopsBeforeTheArrow)
{
    const char* caption = "Career Bowling First Class and a good deal more";
    m_drop.SetCaption(caption);
    m_drop.Draw();
    ASSERT_EQ(Calls(DRAW_TEXT).size(), 1u);
    const std::string drawn = Calls(DRAW_TEXT)[0].ms_text;
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_EQ(drawn.substr(drawn.size() - 3), "...");
    EXPECT_LE(107 + m_game.m_captionFont.LineWidth(drawn), 100 + 200 - 20) << drawn;

    m_log.clear();
    m_drop.SetCaption("Basic");
    m_drop.Draw();
    EXPECT_EQ(Calls(DRAW_TEXT)[0].ms_text, "Basic");
}

TEST_F(DropDownTest, ScrollingListDrawsArrowsAroundTheShownRows)
{
    m_drop.SetRect(100, 560, 200, DROPDOWN_CLOSED_HEIGHT);
    AddRows(10);
    m_drop.Open();
    ASSERT_EQ(m_drop.mi_shown, 3);
    m_drop.mi_arrowState = ARROW_DOWN_HOVER;
    m_drop.mi_selected = -1;
    m_drop.Draw();
    std::vector<CWidgetDrawCall> fills = Calls(DRAW_FILL);
    ASSERT_EQ(fills.size(), 5u);
    EXPECT_EQ(fills[0].mi_y, 585); // up arrow
    EXPECT_EQ(fills[0].mi_y2, 606);
    EXPECT_EQ(fills[1].mi_y, 605); // first row
    EXPECT_EQ(fills[4].mi_y, 664); // down arrow: B - 1, B = 585 + 20 + 60
    EXPECT_EQ(fills[4].mi_y2, 685);
    ASSERT_EQ(Calls(DRAW_DIM).size(), 1u);
    EXPECT_EQ(Calls(DRAW_DIM)[0].mi_y, 665);
    std::vector<CWidgetDrawCall> texts = Calls(DRAW_TEXT);
    EXPECT_EQ(texts[1].ms_text, "^");
    EXPECT_EQ(texts[1].mi_align, ALIGN_CENTRE);
    EXPECT_EQ(texts.back().ms_text, "v");
    EXPECT_EQ(texts.back().mi_y, 668);
}

} // namespace

} // namespace dropdowntest
