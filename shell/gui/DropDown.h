#pragma once
// A one-line choice that opens a list of rows below itself. A press on the
// header opens or closes it; a row pressed and released on the list is the
// choice: the drop-down waits in DROPDOWN_CHOSEN until the screen reads
// GetSelectedId, writes the row's text into the caption if it wants, and
// calls Close. While open it is on top: its panel routes input to it alone.
//
// A list too long for the room above the bottom of the screen scrolls: it
// shows fewer rows between an up and a down arrow, and Page Up, Page Down,
// Home, End and the wheel move it (every tick while held).
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"

constexpr int32_t DROPDOWN_CLOSED_HEIGHT = 25;

class CDropDown : public CWidget, public CRowList {
public:
    CDropDown();

    void Draw() override;
    // INPUT_CONSUMED in the tick in which a row is chosen, else 0.
    int32_t OnMouse(int x, int y, uint8_t left, uint8_t right) override;
    // A left press outside closes the list.
    void Reset(uint8_t left, uint8_t right) override;

    void Open();
    // Closes the list. After a choice (DROPDOWN_CHOSEN) the chosen row stays
    // selected; closed any other way (its header, a press outside) the list
    // gives back the row that was selected when it opened, whatever row the
    // pointer last rested on.
    void Close();
    // The id of the selected row; NO_CHOICE when no row is selected (the
    // pointer was on an arrow, a separator or beyond the rows).
    int32_t GetSelectedId() const { return IdOf(mi_selected); }

    int32_t mi_closedHeight = DROPDOWN_CLOSED_HEIGHT;
    int32_t mi_ddState = DROPDOWN_CLOSED;
    int32_t mi_selected = 0;     // under the pointer while open; the choice after one; -1 on an arrow
    int32_t mi_openedSelected = 0; // the row selected when the list opened
    uint8_t mb_clickLatch = 0;   // a press has acted; cleared when the left button is up
    uint8_t mb_scrolling = 0;
    int32_t mi_first = 0;        // the first row shown
    int32_t mi_shown = 0;        // rows shown
    int32_t mi_arrowState = ARROW_NONE;

private:
    // Page Up, Page Down, Home, End and the wheel, read from the key state.
    void ScrollKeys();
    // The list's height below the header as drawn: the shown rows, and the
    // two arrows when it scrolls.
    int32_t ListHeight() const;
};
