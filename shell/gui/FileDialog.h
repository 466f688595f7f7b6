#pragma once
// A dialog for entering a file name: a frame with an OK and a Cancel button,
// an optional list of entries and a name box. The owner places and captions
// the parts, gives each its owner panel, fills the list, and shows the
// dialog by setting its visible flag; the dialog reads no folder itself.
//
// OK, or Enter once per press, confirms: the completion callback runs with
// the name box's text as the file name. A name that is not one plain file
// name (empty, with a path separator, "." or "..") is refused: the callback
// does not run and the dialog stays open. Cancel and Escape hide the dialog.
#include "shell/gui/Button.h"
#include "shell/gui/ListBox.h"
#include "shell/gui/TextBox.h"
#include "shell/gui/Widget.h"

#include <functional>

constexpr int FILE_NAME_SIZE = 256;

class CFileDialog : public CWidget {
public:
    CFileDialog();

    void Draw() override;
    // Always 0.
    int32_t OnMouse(int x, int y, uint8_t left, uint8_t right) override;
    void OnKey(int key, int shift) override;

    // The name box's text: the file name the user chose.
    const char* FileName() const { return m_nameBox.ms_caption; }
    // True when the name box holds one plain file name that cannot lead
    // outside the folder it is put in.
    bool HasValidName() const;
    void Hide() { mb_visible = 0; }
    // Frees the list's row storage (the owner frees the rows).
    void FreeListRows() { m_list.FreeRows(); }

    char ms_defaultName[FILE_NAME_SIZE] = {}; // kept for the owner
    uint8_t mb_showList = 1;
    uint8_t mb_showNameBox = 1;
    CButton m_okButton;
    CButton m_cancelButton;
    CListBox m_list;
    CTextBox m_nameBox;
    std::function<void()> m_completion;
    // Kept for the owner; the dialog does not read them.
    char ms_drive[8] = "c:";
    char mc_separator = '/';
    char ms_pattern[16] = "*";

private:
    // Runs the completion callback for a valid name; false when refused.
    bool Confirm();
    // Parts without a panel get the dialog's.
    void PassOwner();

    uint8_t mb_enterLatch = 0; // Enter has acted and is still down
};
