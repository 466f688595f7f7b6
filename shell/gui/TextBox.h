#pragma once
// The one-line text entry. The text is the widget's caption, so it holds at
// most 99 characters whatever maxLength says. A left click inside gives the
// box the focus; Enter or a left press elsewhere takes it away. Each press
// of a key of the key table types one character and each press of Backspace
// deletes one, in the order the keys were pressed, however many presses fall
// into one tick; a held key acts once.
#include "shell/gui/Widget.h"

// The longest text a box accepts by default; the caption's size caps it.
constexpr int32_t TEXTBOX_DEFAULT_MAX = 254;
constexpr int32_t TEXTBOX_STORED_MAX = CAPTION_SIZE - 1;

// One key of the text box's table.
struct CTextKey {
    int32_t mi_scanCode;
    char mc_plain;   // typed without shift
    char mc_shifted; // typed with shift
};

constexpr int TEXT_KEY_COUNT = 62;
extern const CTextKey TEXT_KEYS[TEXT_KEY_COUNT];
// The key's entry, or null for a key that types nothing.
const CTextKey* FindTextKey(int scanCode);

class CTextBox : public CWidget {
public:
    CTextBox();

    void Draw() override;
    // A left press inside takes the focus; always 0.
    int32_t OnMouse(int x, int y, uint8_t left, uint8_t right) override;
    void OnKey(int key, int shift) override;
    // A left press outside ends editing.
    void Reset(uint8_t left, uint8_t right) override;

    void KillFocus() { mb_focus = 0; }

    // The number of characters the box can take: maxLength, but never more
    // than the caption holds.
    int32_t Capacity() const;
    // How far left the text is drawn so that the end of a long text and the
    // caret stay in view while editing; 0 when it fits or the box is not
    // being edited.
    int32_t TextShift() const;

    uint32_t mi_normalColour = 0xFFFFFFFFu;
    uint32_t mi_hoverColour = 0xFFFFFFFFu;
    int32_t mi_alignment = 1; // 1 left-aligned, 3 centred
    int32_t mi_maxLength = TEXTBOX_DEFAULT_MAX;
    uint8_t mb_focus = 0;

private:
    // The keyboard poll whose presses the box has taken.
    uint8_t mb_pressesTaken = 0;
    uint32_t mi_pollTaken = 0;
};
