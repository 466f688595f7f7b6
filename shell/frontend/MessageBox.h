#pragma once
// The in-game message boxes: any code queues a message; the main loop shows
// the queued messages one at a time, once per tick, in a box of the shell
// frame; the shell step turns a click on the box's buttons into an answer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CWindow;
class CButton;
class CFont;

enum MessageBoxKind : int32_t {
    MESSAGE_OK = 201,
    MESSAGE_YES_NO = 202,
    MESSAGE_OK_CANCEL = 203,
};

// g_messageResult: the answer to the last box, kept until the next answer.
enum MessageBoxAnswer : int32_t {
    ANSWER_OK = 301,           // OK of an OK box
    ANSWER_OK_OF_CANCEL = 302, // OK of an OK/Cancel box
    ANSWER_CANCEL = 303,
    ANSWER_YES = 304,
    ANSWER_NO = 305,
};

constexpr size_t MESSAGE_TEXT_SIZE = 256; // 255 characters and the terminating zero

constexpr const char* EXIT_QUESTION_TEXT = "Game saved, are you sure you wish to exit?";

struct CQueuedMessage {
    char ms_text[MESSAGE_TEXT_SIZE] = {};
    int32_t mi_kind = MESSAGE_OK;
    uint8_t mb_shown = 0; // 1 once answered
};

extern std::vector<CQueuedMessage> g_messageQueue;
extern int32_t g_currentMessage; // queue position of the message shown; -1 when none
extern char g_messageBoxText[MESSAGE_TEXT_SIZE];
extern int32_t g_messageBoxKind;
extern int32_t g_messageResult;

// The box and its five buttons (children of the box window).
struct CMessageBoxWidgets {
    CWindow* m_window = nullptr;
    CButton* m_ok = nullptr;       // of the OK box
    CButton* m_okCancel = nullptr; // OK of the OK/Cancel box
    CButton* m_cancel = nullptr;
    CButton* m_yes = nullptr;
    CButton* m_no = nullptr;
};
extern CMessageBoxWidgets g_messageBox;

// Appends a message (texts longer than 255 characters are cut); drops the
// answered entries first.
void QueueMessageBox(const char* text, int32_t kind);
// Once per tick, after the shell step: shows the first unanswered message
// unless a box is shown already.
void ShowNextMessageBox();
// From the shell step while the box is shown: a clicked button answers it.
void HandleMessageBoxButtons();
// Removes the shown message and hides the box; Yes instead goes to the exit
// screen and leaves the box up.
void CloseMessageBox(int32_t answer);
// The box window's drawing callback.
void DrawMessageBoxText();

// Where a box shows a text: the window (grown downwards from its place as
// the text needs), its buttons' row inside its body, and the text's lines
// from its top left corner, one line height apart. Every line is no wider
// than the box's text width and every line lies above the buttons' row:
// a text of up to four lines keeps the box at its first size.
struct CMessageBoxLayout {
    int mi_x = 0, mi_y = 0, mi_width = 0, mi_height = 0;
    int mi_buttonsTop = 0; // from the window's body (below its title band)
    int mi_textLeft = 0, mi_textTop = 0;
    int mi_lineHeight = 0;
    std::vector<std::string> mv_lines;
};
CMessageBoxLayout MessageBoxLayout(std::string_view text);
// The text broken into lines no wider than `width`: at blanks and line
// breaks, and a word wider than a whole line (a folder path) after a '/'
// where one fits, else where the width ends. Every character but the blanks
// at the breaks is kept, in order.
std::vector<std::string> MessageBoxLines(std::string_view text, CFont& font, int width);
bool MessageBoxVisible();
// True while a message of this text and kind waits unanswered in the queue.
bool MessageQueued(const char* text, int32_t kind);

// Made by CGame::CreateResources (the window goes into the shell frame
// panel) and deleted by CGame::FreeAll with the queue.
void CreateMessageBoxWidgets();
void FreeMessageBoxWidgets();
