// The in-game message boxes: the queue shown one box per tick, the answers
// the buttons give, the exit question, and boxes on full-screen screens.
#include "shell/Game.h"
#include "shell/frontend/MessageBox.h"
#include "shell/frontend/Resources.h"
#include "shell/gui/Button.h"
#include "shell/gui/Window.h"
#include "shell/platform/Headless.h"
#include "shell/platform/System.h"

#include "FrameTestKit.h"
#include "tests/common/MessageBoxCheck.h"
#include "tests/common/ScreenshotPng.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace messageboxtest {

namespace {

// Centres of the box's buttons on the surface: the window's corner, its
// title band, then the button's place inside it.
constexpr int BOX_X = 292, BOX_Y = 324 + 25;
constexpr int LEFT_BUTTON_X = BOX_X + 60 + 55, MIDDLE_BUTTON_X = BOX_X + 150 + 55,
              RIGHT_BUTTON_X = BOX_X + 240 + 55, BUTTON_Y = BOX_Y + 80 + 10;

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_headless.Ok());
        frametest::UsePlainMenuPage(m_headless.Game());
        m_headless.Game().SwitchScreen(MENU_SCREEN);
        Tick(600, 10, false);
    }
    CGame& Game() { return m_headless.Game(); }
    void Tick(int x, int y, bool down) { frametest::MouseTick(m_headless, x, y, down); }
    void Click(int x, int y) { frametest::Click(m_headless, x, y); }
    void Idle(int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
            Tick(600, 10, false);
    }

    CHeadlessGame m_headless;
};

TEST_F(MessageBoxTest, QueuedBoxesAreShownOnePerAnswerInTheTickOfTheAnswer)
{
    QueueMessageBox("first", MESSAGE_OK);
    QueueMessageBox("second", MESSAGE_OK);
    QueueMessageBox("third", MESSAGE_OK);
    EXPECT_FALSE(MessageBoxVisible());
    Idle();
    ASSERT_TRUE(MessageBoxVisible());
    EXPECT_STREQ(g_messageBoxText, "first");
    EXPECT_EQ(g_currentMessage, 0);
    Idle(5);
    EXPECT_STREQ(g_messageBoxText, "first"); // shown until answered

    for (const char* next : {"second", "third"}) {
        Click(MIDDLE_BUTTON_X, BUTTON_Y);
        // The next box comes up in the same tick as the answer.
        ASSERT_TRUE(MessageBoxVisible());
        EXPECT_STREQ(g_messageBoxText, next);
        EXPECT_EQ(g_messageResult, ANSWER_OK);
    }
    Click(MIDDLE_BUTTON_X, BUTTON_Y);
    EXPECT_FALSE(MessageBoxVisible());
    EXPECT_TRUE(g_messageQueue.empty());
    // The answer stays until the next one.
    Idle(3);
    EXPECT_EQ(g_messageResult, ANSWER_OK);
}

TEST_F(MessageBoxTest, TextsAreCutAt255Characters)
{
    std::string exact(255, 'e');
    std::string longer = std::string(255, 'l') + "DROPPED";
    QueueMessageBox(exact.c_str(), MESSAGE_OK);
    QueueMessageBox(longer.c_str(), MESSAGE_OK);
    EXPECT_EQ(std::string(g_messageQueue[1].ms_text), std::string(255, 'l'));
    Idle();
    EXPECT_EQ(std::string(g_messageBoxText), exact);
    // (The box has grown for the long text: its OK stands lower.)
    frametest::ClickInWindow(m_headless, *g_messageBox.m_window, *g_messageBox.m_ok);
    EXPECT_EQ(std::string(g_messageBoxText), std::string(255, 'l'));
}

TEST_F(MessageBoxTest, EachKindShowsItsButtonsAndGivesItsAnswers)
{
    struct Case {
        int32_t kind;
        int x;
        int32_t answer;
    } cases[] = {
        {MESSAGE_OK, MIDDLE_BUTTON_X, ANSWER_OK},
        {MESSAGE_OK_CANCEL, LEFT_BUTTON_X, ANSWER_OK_OF_CANCEL},
        {MESSAGE_OK_CANCEL, RIGHT_BUTTON_X, ANSWER_CANCEL},
        {MESSAGE_YES_NO, RIGHT_BUTTON_X, ANSWER_NO},
    };
    for (const Case& c : cases) {
        QueueMessageBox("question", c.kind);
        Idle();
        const CMessageBoxWidgets& box = g_messageBox;
        EXPECT_EQ(box.m_ok->mb_visible, c.kind == MESSAGE_OK);
        EXPECT_EQ(box.m_okCancel->mb_visible && box.m_cancel->mb_visible, c.kind == MESSAGE_OK_CANCEL);
        EXPECT_EQ(box.m_yes->mb_visible && box.m_no->mb_visible, c.kind == MESSAGE_YES_NO);
        // A press on the middle of the box where no button is shown does
        // nothing.
        if (c.kind != MESSAGE_OK) {
            Click(MIDDLE_BUTTON_X, BUTTON_Y);
            EXPECT_TRUE(MessageBoxVisible());
        }
        Click(c.x, BUTTON_Y);
        EXPECT_EQ(g_messageResult, c.answer) << c.kind;
        EXPECT_FALSE(MessageBoxVisible());
        EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
    }
}

TEST_F(MessageBoxTest, WhileABoxIsShownNeitherTheScreenNorTheShellActs)
{
    QueueMessageBox("wait", MESSAGE_OK);
    Idle();
    Click(90, 100); // News
    Click(700, 747); // Back
    EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
    EXPECT_TRUE(MessageBoxVisible());
    Click(MIDDLE_BUTTON_X, BUTTON_Y);
    Click(90, 100);
    EXPECT_EQ(Game().mi_currentScreen, MAIN_SCREEN);
}

TEST_F(MessageBoxTest, ExitQuestionYesEndsTheGameEvenAfterAnEarlierNo)
{
    Game().mb_running = 1;
    Game().SaveAndAskExit();
    Idle();
    ASSERT_TRUE(MessageBoxVisible());
    EXPECT_STREQ(g_messageBoxText, EXIT_QUESTION_TEXT);
    Click(RIGHT_BUTTON_X, BUTTON_Y); // No
    Idle();
    EXPECT_EQ(g_pendingQuestion, 0);
    EXPECT_EQ(Game().mb_running, 1);

    // Asked again: the "No" of the first time must not answer it.
    Game().SaveAndAskExit();
    Idle(3);
    EXPECT_EQ(g_pendingQuestion, QUESTION_EXIT);
    ASSERT_TRUE(MessageBoxVisible());
    Click(LEFT_BUTTON_X, BUTTON_Y); // Yes
    EXPECT_EQ(g_messageResult, ANSWER_YES);
    EXPECT_EQ(Game().mi_currentScreen, EXIT_SCREEN);
    EXPECT_TRUE(MessageBoxVisible());
    EXPECT_EQ(Game().mb_running, 1);
    Idle();
    EXPECT_EQ(Game().mb_running, 0);
    EXPECT_EQ(Game().mi_currentScreen, MENU_SCREEN);
}

TEST_F(MessageBoxTest, ExitQuestionWaitsBehindAShownBoxAndIsNeverAskedTwice)
{
    QueueMessageBox("news first", MESSAGE_OK);
    Idle();
    Game().SaveAndAskExit();
    Game().SaveAndAskExit();
    EXPECT_EQ(g_messageQueue.size(), 2u);
    Click(MIDDLE_BUTTON_X, BUTTON_Y);
    EXPECT_STREQ(g_messageBoxText, EXIT_QUESTION_TEXT);
    Click(RIGHT_BUTTON_X, BUTTON_Y); // No
    EXPECT_FALSE(MessageBoxVisible());
}

TEST_F(MessageBoxTest, BoxesOnFullScreenScreensAreDrawnAndAnswered)
{
    Game().SwitchScreen(CUSTOM_GAME_SCREEN);
    ASSERT_EQ(Game().mi_currentKind, SCREEN_FULL);
    Game().mb_running = 1;
    Game().SaveAndAskExit();
    Idle();
    ASSERT_TRUE(MessageBoxVisible());
    Game().Render();
    // The box's grey body is on the surface, with its text.
    const CCanvas& canvas = m_headless.System().Canvas();
    EXPECT_EQ(canvas.At(BOX_X + 100, BOX_Y + 60 - 25 + 30), 0xFF7B7B7Bu);
    EXPECT_NE(canvas.At(BOX_X + 100, BOX_Y + 60 - 25 + 30), canvas.At(100, 100));
    // The navigation controls of the frame are not shown there.
    EXPECT_EQ(canvas.At(20, 100), canvas.At(100, 100));

    Click(LEFT_BUTTON_X, BUTTON_Y); // Yes
    EXPECT_EQ(Game().mi_currentScreen, EXIT_SCREEN);
    Idle();
    EXPECT_EQ(Game().mb_running, 0);
}

TEST_F(MessageBoxTest, ClosedBoxLeavesNoShellWindowHoldingTheScreen)
{
    Game().SwitchScreen(CUSTOM_GAME_SCREEN);
    QueueMessageBox("ok", MESSAGE_OK);
    Idle();
    EXPECT_EQ(Game().m_shellFramePanel.ModalWidget(), g_messageBox.m_window);
    Click(MIDDLE_BUTTON_X, BUTTON_Y);
    EXPECT_EQ(Game().m_shellFramePanel.ModalWidget(), nullptr);
    EXPECT_EQ(g_messageResult, ANSWER_OK);
}

// The longest texts a box shows (255 characters) whatever they are made of:
// words of wide letters, one folder path without a blank, one word of wide
// letters without even a '/': the box grows down until its text stands
// whole above its buttons, a word wider than the box broken where a line
// ends (a path after a folder's '/'). A short text keeps the box at its
// first size. The buttons answer where they stand.
TEST_F(MessageBoxTest, ABoxGrowsToShowItsLongestTextWholeAboveItsButtons)
{
    auto longest = [](const std::string& piece) {
        std::string text;
        while (text.size() < 255)
            text += piece;
        return text.substr(0, 255);
    };
    const struct {
        const char* what;
        std::string text;
        int32_t kind;
        const char* screenshot;
    } cases[] = {
        {"words of wide letters", longest("WMW MWWM WWM "), MESSAGE_OK, "message_box_longest_words"},
        {"a folder path", longest("/home/WWWWWWWW"), MESSAGE_OK, "message_box_longest_path"},
        {"one word", std::string(255, 'W'), MESSAGE_YES_NO, nullptr},
        {"a short text", "Short.", MESSAGE_OK_CANCEL, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QueueMessageBox(c.text.c_str(), c.kind);
        Idle();
        ASSERT_TRUE(MessageBoxVisible());
        ASSERT_NO_FATAL_FAILURE(messageboxcheck::ExpectBoxShowsItsWholeText(Game()));
        const CWindow& box = *g_messageBox.m_window;
        if (c.text.size() < 10) {
            EXPECT_EQ(box.mi_height, 150);
            EXPECT_EQ(g_messageBox.m_okCancel->mi_y, 80);
        } else {
            EXPECT_GT(box.mi_height, 150);
            EXPECT_EQ(box.mi_y, 324) << "the box grows downwards";
        }
        if (c.screenshot) {
            const std::filesystem::path folder = std::filesystem::path(KB_GAME_DIR_PATH).parent_path() / "screenshots";
            std::filesystem::create_directories(folder);
            EXPECT_TRUE(kb_png::SavePng(m_headless.System().Canvas(),
                                        (folder / (std::string(c.screenshot) + ".png")).string()));
        }
        CButton* answer = c.kind == MESSAGE_OK ? g_messageBox.m_ok
                          : c.kind == MESSAGE_YES_NO ? g_messageBox.m_no
                                                     : g_messageBox.m_cancel;
        frametest::ClickInWindow(m_headless, box, *answer);
        EXPECT_FALSE(MessageBoxVisible());
        EXPECT_EQ(g_messageResult,
                  c.kind == MESSAGE_OK ? ANSWER_OK : c.kind == MESSAGE_YES_NO ? ANSWER_NO : ANSWER_CANCEL);
    }
}

} // namespace

} // namespace messageboxtest
