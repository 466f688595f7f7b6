#pragma once
// A list of rows opened at a point: the shell's navigation menus and their
// sub-menus. A press on a row that can be chosen chooses it at once: the menu
// waits in MENU_CHOSEN until the screen reads GetChosenId and calls Close. A
// left press anywhere else closes it. Greyed rows and separators are never
// chosen; a row with a negative id shows ">>>" (it leads to a sub-menu).
//
// A menu that would run below the bottom of the screen scrolls: it shows
// the rows that fit between an up and a down arrow.
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"

constexpr int32_t POPUP_DEFAULT_WIDTH = 200;

class CPopupMenu : public CWidget, public CRowList {
public:
    CPopupMenu();

    // Drawn only while the menu is open (its parent first, beneath it).
    void Draw() override;
    // INPUT_CONSUMED in the tick in which a row is chosen, else 0.
    int32_t OnMouse(int x, int y, uint8_t left, uint8_t right) override;
    // A left press outside closes the menu.
    void Reset(uint8_t left, uint8_t right) override;

    // Opens the menu with its top-left corner at (x, y).
    void Open(int x, int y);
    // Hides the menu and puts it back where it was opened.
    void Close();
    // Sets the menu drawn beneath this one; a null menu is ignored.
    void SetParent(CPopupMenu* menu);
    // The id of the chosen row; NO_CHOICE when no row is chosen.
    int32_t GetChosenId() const { return IdOf(mi_chosen); }

    int32_t mi_savedX = 0;
    int32_t mi_savedY = 0;
    int32_t mi_listHeight = 0;        // 20 a row, and 40 more when scrolling
    CPopupMenu* m_parent = nullptr;   // not owned
    int32_t mi_menuState = MENU_CLOSED;
    int32_t mi_chosen = 0;            // the row under the pointer, or the chosen row; -1 for none
    uint8_t mb_scrolling = 0;
    int32_t mi_first = 0;
    int32_t mi_shown = 0;
    int32_t mi_arrowState = ARROW_NONE;
    uint8_t mb_clickLatch = 0;

private:
    uint8_t mb_drawing = 0; // drawing now: a parent chain that loops back stops here
};
