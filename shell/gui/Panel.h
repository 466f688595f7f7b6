#pragma once
// A screen's widgets: the panel draws them once per frame and routes one
// tick's keyboard and mouse input to them. Each screen has its root panel;
// the game object has one more, the shell frame panel, whose open widgets
// (the shell's message box, an open shell drop-down) hold up the screen's
// input. A panel lists its widgets and never deletes them.
#include "shell/gui/Widget.h"

#include <cstdint>
#include <vector>

class CInput;
class CSkin;

// The keys a panel hands to its widgets, in the order in which the first
// one that is down wins: Enter; A to Z; 1 to 9 and 0; Space; Delete;
// Backspace; ; ' \ , . /; pad +; -; pad -, *, /; pad 0 to 9 and .; pad =;
// [ and ]. Arrows, Home, End, Page Up, Page Down and Escape are not passed.
constexpr int PANEL_KEY_COUNT = 65;
extern const int PANEL_KEY_ORDER[PANEL_KEY_COUNT];

// The first key of PANEL_KEY_ORDER that is down, or NO_KEY.
int FirstPanelKey(const CInput& input);
// SHIFT_DOWN while either shift key is down, else SHIFT_NONE.
int ShiftCode(const CInput& input);

class CPanel {
public:
    // Appends the widget and makes this panel its owner; always true.
    bool AddWidget(CWidget* widget);
    // Takes one widget off the list (the widget keeps living).
    void RemoveWidget(CWidget* widget);
    // Empties the list; the screen deletes the widgets itself.
    void RemoveAll() { mv_widgets.clear(); }

    // Draws the widgets and then their hints; nothing without a skin.
    void Draw();
    // Routes one tick's input: the keyboard state of the system object and
    // the given pointer position and buttons.
    void OnMouse(int x, int y, uint8_t left, uint8_t right);

    // The last widget that is visible, on top and enabled: it alone takes
    // input, and it is drawn over the others, so that what takes the input
    // is what the user sees (an exit question asked while the Game Options
    // window is open is drawn over it). Null when there is none.
    CWidget* ModalWidget() const;

    // Fields.
    std::vector<CWidget*> mv_widgets; // insertion order; not owned
    uint8_t mb_isFramePanel = 0;      // 1 only for the shell frame panel
    CPanel* m_framePanel = nullptr;   // the shell frame panel; null for itself
    CSkin* m_skin = nullptr;          // null: the panel draws nothing
};
