// The file dialog: confirming by OK and by Enter, cancelling, taking a name
// from the list, refusing names that lead out of the folder, and drawing.
#include "WidgetTestKit.h"

#include "shell/gui/FileDialog.h"

#include <memory>
#include <string>

namespace filedialogtest {

namespace {

// Puts one dialog on the stage's panel and sends it mouse and key ticks through Route. The dialog
// covers (100, 100) to (900, 500), so the point (10, 10) used for key ticks lies outside it and
// presses nothing.
class FileDialogTest : public WidgetStage {
protected:
    void SetUp() override
    {
        // The base goes first, as it prepares the stage that the dialog is added to below.
        WidgetStage::SetUp();
        m_dialog.SetRect(100, 100, 800, 400);
        m_dialog.SetCaption("Save Game");
        m_dialog.m_okButton.SetRect(200, 440, 100, 25);
        m_dialog.m_okButton.SetCaption("OK");
        m_dialog.m_cancelButton.SetRect(400, 440, 100, 25);
        m_dialog.m_cancelButton.SetCaption("Cancel");
        m_dialog.m_list.SetRect(120, 150, 300, 200);
        m_dialog.m_nameBox.SetRect(500, 150, 250, 30);
        m_dialog.m_nameBox.SetCaption("career1");
        // Only records the name and leaves the dialog alone, so when the dialog hides after OK,
        // that is its own doing.
        m_dialog.m_completion = [this] { mv_confirmed.push_back(m_dialog.FileName()); };
        m_panel.AddWidget(&m_dialog);
        // A dialog starts hidden, so it has to be shown before it can be clicked or drawn.
        m_dialog.mb_visible = 1;
    }
    // A click takes two ticks at one point, button down and then up.
    void Click(int x, int y)
    {
        Route(x, y, 1);
        Route(x, y, 0);
    }
    // m_rows owns the rows and the list holds bare pointers to them. Each row is allocated by
    // itself, so its address stays good while m_rows grows. The scroll range is brought up to date
    // once, after the last row is in.
    void AddListRows(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_rows.push_back(std::make_unique<CListRow>());
            m_rows.back()->SetText(("save" + std::to_string(i)).c_str());
            m_dialog.m_list.mv_rows.push_back(m_rows.back().get());
        }
        m_dialog.m_list.UpdateScrollRange();
    }

    CFileDialog m_dialog;
    std::vector<std::string> mv_confirmed;
    std::vector<std::unique_ptr<CListRow>> m_rows;
};

TEST_F(FileDialogTest, Defaults)
{
    // A new dialog is used because SetUp has already changed the fixture's one.
    CFileDialog dialog;
    EXPECT_EQ(std::vector<int>({dialog.mi_x, dialog.mi_y, dialog.mi_width, dialog.mi_height}),
              std::vector<int>({0, 0, 800, 400}));
    EXPECT_EQ(dialog.mb_visible, 0);
    EXPECT_EQ(dialog.mb_onTop, 1);
    EXPECT_EQ(dialog.mb_showList, 1);
    EXPECT_EQ(dialog.mb_showNameBox, 1);
}

// Enter counts when it goes down and not while it is held: five ticks give one name. One tick with
// the key up makes the next press count, and holding that for two ticks adds only one more.
TEST_F(FileDialogTest, EnterConfirmsOncePerPressAndLeavesTheDialogOpen)
{
    HoldKeys({DIK_RETURN});
    for (int tick = 0; tick < 5; ++tick)
        Route(10, 10);
    EXPECT_EQ(mv_confirmed, (std::vector<std::string>{"career1"}));
    EXPECT_EQ(m_dialog.mb_visible, 1);
    HoldKeys({});
    Route(10, 10);
    HoldKeys({DIK_RETURN});
    Route(10, 10);
    Route(10, 10);
    EXPECT_EQ(mv_confirmed.size(), 2u);
}

TEST_F(FileDialogTest, OkConfirmsAndHidesCancelAndEscapeOnlyHide)
{
    // Inside OK, which covers 200 to 300 across and 440 to 465 down; Cancel is hit at (450, 450)
    // in the same way.
    Click(250, 450);
    EXPECT_EQ(mv_confirmed, (std::vector<std::string>{"career1"}));
    EXPECT_EQ(m_dialog.mb_visible, 0);
    // The button must not stay pressed when the dialog hides under it, or it would look pressed
    // the next time it is shown.
    EXPECT_EQ(m_dialog.m_okButton.mi_state, WIDGET_NORMAL);

    m_dialog.mb_visible = 1;
    Click(450, 450);
    EXPECT_EQ(m_dialog.mb_visible, 0);
    EXPECT_EQ(m_dialog.m_cancelButton.mi_state, WIDGET_NORMAL);

    m_dialog.mb_visible = 1;
    HoldKeys({DIK_ESCAPE});
    Route(10, 10);
    HoldKeys({});
    EXPECT_EQ(m_dialog.mb_visible, 0);
    // Still the one name from OK: neither Cancel nor Escape may run the completion.
    EXPECT_EQ(mv_confirmed.size(), 1u);
}

TEST_F(FileDialogTest, NamesThatLeadOutOfTheFolderAreRefused)
{
    // A slash of either kind is refused anywhere in the name. Dots are refused only when they are
    // the whole name, so "a..b" passes while ".." and "." do not. An empty name is refused too.
    struct Case {
        const char* name;
        bool accepted;
    } cases[] = {
        {"career1", true}, {"My Save 2", true}, {"a..b", true},
        {"../career", false}, {"saves/career", false}, {"saves\\career", false},
        {"..", false}, {".", false}, {"", false},
    };
    for (const Case& c : cases) {
        mv_confirmed.clear();
        m_dialog.mb_visible = 1;
        m_dialog.m_nameBox.SetCaption(c.name);
        EXPECT_EQ(m_dialog.HasValidName(), c.accepted) << c.name;
        Click(250, 450); // OK
        EXPECT_EQ(mv_confirmed.size(), c.accepted ? 1u : 0u) << c.name;
        // A refused name keeps the dialog open, so the user can correct it.
        EXPECT_EQ(m_dialog.mb_visible, c.accepted ? 0 : 1) << c.name;
        // An accepted OK has hidden the dialog, so it is shown again to try the same name by
        // Enter. An accepted name is then counted twice, a refused one not at all.
        m_dialog.mb_visible = 1;
        HoldKeys({DIK_RETURN});
        Route(10, 10);
        HoldKeys({});
        // This tick lets the dialog see the key up; without it the next case's Enter would look
        // like the same press still held.
        Route(10, 10);
        EXPECT_EQ(mv_confirmed.size(), c.accepted ? 2u : 0u) << c.name;
    }
}

TEST_F(FileDialogTest, ListPressTakesTheRowAsTheNameUnlessFlagged)
{
    AddListRows(3);
    m_rows[1]->mi_flag = 1; // a folder, say
    // Rows are 20 pixels high from y = 150: (175 - 150) / 20 gives row 1, and 195 gives row 2. The
    // flagged row is selected, but the name stays as it was.
    Click(200, 175);        // row 1 of the list (its second 20 pixels)
    EXPECT_EQ(m_dialog.m_list.GetSelected(), 1);
    EXPECT_STREQ(m_dialog.FileName(), "career1");
    Click(200, 195); // row 2
    EXPECT_STREQ(m_dialog.FileName(), "save2");
    // A press on the name box is no press on the list.
    m_dialog.m_nameBox.SetCaption("typed");
    Click(600, 160);
    EXPECT_STREQ(m_dialog.FileName(), "typed");
    EXPECT_EQ(m_dialog.m_nameBox.mb_focus, 1);
    // Keys reach the name box through the dialog; a press elsewhere ends editing.
    HoldKeys({DIK_X});
    Route(10, 10);
    HoldKeys({});
    EXPECT_STREQ(m_dialog.FileName(), "typedx");
    // This lies in the list's rectangle but below its three rows, which end at y = 210.
    Click(300, 300);
    EXPECT_EQ(m_dialog.m_nameBox.mb_focus, 0);
}

TEST_F(FileDialogTest, WheelScrollsTheList)
{
    // The list is 200 pixels high and shows 10 rows of 20 pixels, which leaves 20 - 10 = 10 steps
    // to scroll.
    AddListRows(20); // ten fit: the bar runs 0..10
    ASSERT_EQ(m_dialog.m_list.m_scrollBar.mi_maximum, 10);
    // A notch towards the user (SDL's wheel y below 0) shows later rows, as
    // in the drop-down.
    constexpr int TOWARDS_USER = -1, AWAY = 1;
    // One notch moves one row. The last step turns away from the user at 0 and must stay there.
    struct Step {
        int notches;
        int value;
    } steps[] = {{TOWARDS_USER, 1}, {TOWARDS_USER, 2}, {AWAY, 1}, {AWAY, 0}, {AWAY, 0}};
    for (const Step& s : steps) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = s.notches;
        m_system.m_input.HandleEvent(event);
        m_system.m_input.PollMouse();
        Route(150, 400); // over the dialog, on none of its parts
        EXPECT_EQ(m_dialog.m_list.m_scrollBar.mi_value, s.value);
        EXPECT_EQ(m_dialog.m_list.mi_top, s.value);
    }
    // The other end of the range: at 10 a further notch towards the user changes nothing.
    m_dialog.m_list.m_scrollBar.SetValue(10);
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = TOWARDS_USER;
    m_system.m_input.HandleEvent(event);
    m_system.m_input.PollMouse();
    Route(150, 400);
    EXPECT_EQ(m_dialog.m_list.m_scrollBar.mi_value, 10);
}

TEST_F(FileDialogTest, DrawsTheFrameAndTheShownParts)
{
    m_panel.Draw();
    // The list was never added to the panel by the test; it gets its owner through the dialog.
    EXPECT_EQ(m_dialog.m_list.m_owner, &m_panel);
    std::vector<CWidgetDrawCall> texts = Calls(DRAW_TEXT);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].ms_text, "Save Game");
    // The caption starts 12 pixels in from the dialog's left edge at 100.
    EXPECT_EQ(texts[0].mi_x, 112);
    size_t withList = m_log.size();
    EXPECT_EQ(Calls(DRAW_FILL)[1].mi_colour, 0xFFDC0000u); // the list's frame after the body

    m_dialog.mb_showList = 0;
    // Drawing adds to the log, so it is emptied before each frame that is to be measured by
    // itself.
    m_log.clear();
    m_panel.Draw();
    EXPECT_LT(m_log.size(), withList);
    for (const CWidgetDrawCall& call : Calls(DRAW_FILL))
        EXPECT_NE(call.mi_colour, 0xFFDC0000u);

    m_dialog.mb_visible = 0;
    m_log.clear();
    m_panel.Draw();
    EXPECT_TRUE(m_log.empty());
}

} // namespace

} // namespace filedialogtest
