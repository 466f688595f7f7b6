// Pictures of the shell as it draws itself, saved into the build tree
// (screenshots/*.bmp and *.png beside the game folder) for people to look
// at: a framed screen with the shell frame and its navigation controls, an
// open drop-down, a message box, the Game Options window and the progress
// box at 50 %. Each test
// also checks the few pixels that prove the picture shows what it says.
#include "shell/Game.h"
#include "shell/frontend/FrameDrawing.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/TextBox.h"
#include "shell/gui/Window.h"
#include "shell/gui/Panel.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"
#include "world/Calendar.h"

#include "FrameTestKit.h"
#include "tests/common/ScreenshotPng.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace screenshottest {

namespace fs = std::filesystem;

namespace {

using kb_png::SavePng;

std::string ScreenshotFolder()
{
    fs::path folder = fs::path(KB_GAME_DIR_PATH).parent_path() / "screenshots";
    fs::create_directories(folder);
    return folder.string() + "/";
}

// The page frame every framed screen draws under its content: background,
// the darkened content area, header, side bar, navigation bar and footer,
// and the screen's title.
CPanel* g_shotPanel = nullptr;
const char* g_shotTitle = "";

void DrawFramedPage()
{
    frametest::DrawPlaceholderPage(g_shotTitle, "A placeholder page inside the shell frame");
    if (g_shotPanel)
        g_shotPanel->Draw();
}

class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_headless.Ok());
        g_pCalendar = &m_calendar;
        frametest::UsePlainMenuPage(Game());
        CScreenDesc menu = *Game().FindScreen(MENU_SCREEN);
        menu.m_draw = DrawFramedPage;
        menu.m_rootPanel = &m_panel;
        Game().SetScreen(menu);
        Game().SwitchScreen(MENU_SCREEN);
        g_shotPanel = &m_panel;
    }
    void TearDown() override
    {
        m_panel.RemoveAll();
        g_shotPanel = nullptr;
        g_pCalendar = nullptr;
        frametest::ClearProgressBox();
    }
    CGame& Game() { return m_headless.Game(); }
    const CCanvas& Canvas() { return m_headless.System().Canvas(); }
    void Save(const char* name)
    {
        std::string base = ScreenshotFolder() + name;
        EXPECT_TRUE(SaveCanvas(Canvas(), base + ".bmp")) << base;
        EXPECT_TRUE(SavePng(Canvas(), base + ".png")) << base;
        std::printf("screenshot: %s.bmp / .png\n", base.c_str());
    }

    CHeadlessGame m_headless{true};
    CCalendar m_calendar;
    CPanel m_panel;
};

TEST_F(ScreenshotTest, FramedScreenWithTheShellControls)
{
    g_shotTitle = "Shell Frame";
    Game().Render();
    Save("frame");
    // The frame panel is drawn over the page: the Continue button shows its
    // caption in white.
    int white = 0;
    for (int y = 737; y < 757; ++y)
        for (int x = 895; x < 1005; ++x)
            white += Canvas().At(x, y) == 0xFFFFFFFFu;
    EXPECT_GT(white, 20);
}

TEST_F(ScreenshotTest, OpenDropDown)
{
    g_shotTitle = "Drop-down";
    CDropDown drop;
    drop.SetRect(300, 200, 220, DROPDOWN_CLOSED_HEIGHT);
    drop.SetCaption("Australia");
    for (const char* row : {"Australia", "England", "India", "New Zealand", "Pakistan", "South Africa",
                            "Sri Lanka", "West Indies"})
        drop.AddRow(row, drop.RowCount());
    m_panel.AddWidget(&drop);
    Game().Render();
    std::vector<uint32_t> closed;
    for (int y = 240; y < 380; ++y)
        closed.push_back(Canvas().At(400, y));
    drop.Open();
    Game().Render();
    Save("dropdown_open");
    std::vector<uint32_t> open;
    for (int y = 240; y < 380; ++y)
        open.push_back(Canvas().At(400, y));
    EXPECT_NE(open, closed); // the list is shown below the header
    m_panel.RemoveAll();
}

TEST_F(ScreenshotTest, MessageBox)
{
    g_shotTitle = "Message Box";
    QueueMessageBox("Team incomplete. Please select 11 fit players, then assign a captain, wicket keeper and two "
                    "opening bowlers",
                    MESSAGE_OK);
    Game().Tick();
    ASSERT_TRUE(MessageBoxVisible());
    Game().Render();
    Save("message_box");
    EXPECT_EQ(Canvas().At(650, 415), 0xFF7B7B7Bu); // the box's grey body
}

TEST_F(ScreenshotTest, GameOptionsWindow)
{
    g_shotTitle = "Game Options";
    m_calendar.mb_autosave = 1;
    frametest::Click(m_headless, 90, 660); // Options
    Game().Render();
    ASSERT_TRUE(g_shellControls.m_optionsWindow->mb_visible);
    Save("options_window");
}

// The window's close button while the Game Options window is open: the exit
// question takes all input, so it must be the one on top, not hidden under
// the options (which looked like a frozen game).
TEST_F(ScreenshotTest, ExitQuestionOverTheOptionsWindow)
{
    g_shotTitle = "Exit Question";
    const CWindow& box = *g_messageBox.m_window;
    // The box's body with its text and buttons: everything the options
    // window would cover.
    const int x1 = box.mi_x + 5, y1 = box.mi_y + 45, x2 = box.mi_x + box.mi_width - 4,
              y2 = box.mi_y + box.mi_height - 22;
    auto bodyPixels = [&] {
        std::vector<uint32_t> out;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                out.push_back(Canvas().At(x, y));
        return out;
    };

    Game().mb_running = 1;
    // The question alone (asked as on the way out of a career).
    Game().SaveAndAskExit();
    frametest::MouseTick(m_headless, 600, 10, false);
    ASSERT_TRUE(MessageBoxVisible());
    Game().Render();
    const std::vector<uint32_t> alone = bodyPixels();
    frametest::Click(m_headless, 292 + 240 + 55, 324 + 25 + 90); // No
    ASSERT_FALSE(MessageBoxVisible());

    // The same question asked while the options are open.
    frametest::Click(m_headless, 90, 660); // Options
    ASSERT_TRUE(g_shellControls.m_optionsWindow->mb_visible);
    Game().SaveAndAskExit();
    frametest::MouseTick(m_headless, 600, 10, false);
    ASSERT_TRUE(MessageBoxVisible());
    EXPECT_EQ(Game().m_shellFramePanel.ModalWidget(), g_messageBox.m_window);
    Game().Render();
    Save("exit_question_over_options");
    EXPECT_TRUE(bodyPixels() == alone) << "the exit question is drawn under another window";

    // And the question drawn on top is the one that answers.
    frametest::Click(m_headless, 292 + 60 + 55, 324 + 25 + 90); // Yes
    frametest::MouseTick(m_headless, 600, 10, false);
    EXPECT_FALSE(Game().mb_running);
}

// Text boxes holding more than they can show, with a button beside them:
// the text stops at each box's edge (while editing, its end shows with the
// caret) and leaves the button alone.
TEST_F(ScreenshotTest, TextBoxesWithLongTexts)
{
    g_shotTitle = "Text Boxes";
    CTextBox boxes[2];
    CButton buttons[2];
    for (int i = 0; i < 2; ++i) {
        boxes[i].SetRect(240, 200 + 60 * i, 200, 30);
        buttons[i].SetRect(445, 205 + 60 * i, 110, 20);
        buttons[i].SetCaption("Search");
        m_panel.AddWidget(&boxes[i]);
        m_panel.AddWidget(&buttons[i]);
    }
    boxes[1].mb_focus = 1;
    auto besideTheBoxes = [&] {
        std::vector<uint32_t> out;
        for (int y = 195; y < 300; ++y)
            for (int x = 440; x < 700; ++x)
                out.push_back(Canvas().At(x, y));
        return out;
    };
    Game().Render();
    const std::vector<uint32_t> empty = besideTheBoxes();
    for (CTextBox& box : boxes)
        box.SetCaption("Kestrelbay Cup Manager saved game of the 2007 season, second attempt");
    Game().Render();
    Save("textbox_long_text");
    EXPECT_TRUE(besideTheBoxes() == empty) << "text ran past its box";
    // The caret stands just inside the edited box's right edge.
    EXPECT_EQ(Canvas().At(240 + 200 - 3, 260 + 15), 0xFFFF0000u);
    m_panel.RemoveAll();
}

TEST_F(ScreenshotTest, ProgressBoxAtHalfWay)
{
    g_shotTitle = "Progress";
    g_progressOverlayOn = 1;
    g_progressPercent = 50.0f;
    std::snprintf(g_progressText, sizeof g_progressText, "Simulation in progress...");
    Game().mb_busy = 1;
    Game().Render();
    Save("progress_50");
    EXPECT_EQ(Canvas().At(849, 55), 0xFFFFFF00u);
    EXPECT_EQ(Canvas().At(850, 55), 0xFF787878u);
}

// A button's hint once the pointer has rested on it: drawn beside the
// button (above it), so every pixel of the button stays as it was.
TEST_F(ScreenshotTest, HintBesideItsButton)
{
    g_shotTitle = "Hint";
    CButton button;
    button.SetRect(400, 300, 160, 23);
    button.SetCaption("Continue");
    button.SetHint("Allow time to pass");
    m_panel.AddWidget(&button);
    auto buttonPixels = [&] {
        std::vector<uint32_t> pixels;
        for (int y = button.mi_y; y <= button.mi_y + button.mi_height; ++y)
            for (int x = button.mi_x; x <= button.mi_x + button.mi_width; ++x)
                pixels.push_back(Canvas().At(x, y));
        return pixels;
    };
    Game().Render();
    const std::vector<uint32_t> plain = buttonPixels();
    const std::vector<uint32_t> aboveBefore = [&] {
        std::vector<uint32_t> row;
        for (int x = button.mi_x; x < button.mi_x + 100; ++x)
            row.push_back(Canvas().At(x, button.mi_y - 10));
        return row;
    }();
    button.mi_hoverStart = WidgetClockNow() - 1'000'000'000'000LL;
    Game().Render();
    Save("hint_beside_button");
    EXPECT_TRUE(buttonPixels() == plain) << "the hint covers part of the button";
    std::vector<uint32_t> aboveAfter;
    for (int x = button.mi_x; x < button.mi_x + 100; ++x)
        aboveAfter.push_back(Canvas().At(x, button.mi_y - 10));
    EXPECT_TRUE(aboveAfter != aboveBefore) << "the hint is shown";
    m_panel.RemoveAll();
}

} // namespace

} // namespace screenshottest
