#pragma once
// One row of a list box, drop-down or popup menu, and the row list that
// drop-downs and popup menus keep by value.
//
// A row's id is what a drop-down or menu reports when the row is chosen;
// SEPARATOR_ID marks a separator (a thin gap, never chosen) and any other
// negative id a popup-menu row that leads to a sub-menu.
#include "shell/gui/Widget.h"

#include <cstdint>
#include <vector>

class CSprite;

constexpr int32_t SEPARATOR_ID = -9999;
// What a drop-down or menu reports when no row is chosen: the pointer was on
// an arrow, on a separator or below the list. No row can carry this id.
constexpr int32_t NO_CHOICE = INT32_MIN;

constexpr int ROW_TEXT_SIZE = 256; // 255 characters and the terminating zero
constexpr int ROW_HEIGHT = 20;
constexpr int SEPARATOR_HEIGHT = 2;  // the gap a separator leaves in a list
constexpr int ROW_ICON_SHIFT = 32;   // the text of a row with an icon moves right by this
constexpr int LIST_ARROW_HEIGHT = 20; // the scroll arrows of drop-downs and menus

// Arrow states of a scrolling drop-down or popup menu.
enum ListArrowState : int32_t {
    ARROW_NONE = 0,
    ARROW_UP_HOVER = 1,
    ARROW_UP_PRESSED = 2,
    ARROW_DOWN_HOVER = 3,
    ARROW_DOWN_PRESSED = 4,
};

// The first row a scrolling list may show: the last `shown` rows fill it.
int32_t LastFirstRow(int32_t rows, int32_t shown);

struct CListRow {
    CListRow() = default;
    // Copies the text, cut at 255 characters.
    void SetText(const char* text);
    // With a sprite: the row shows it. Without: the row shows none.
    void SetIcon(CSprite* icon);
    void ClearIcon();
    bool IsSeparator() const { return mi_id == SEPARATOR_ID; }

    char ms_text[ROW_TEXT_SIZE] = {};
    int32_t mi_id = 0;
    uint32_t mi_textColour = 0xFFFFFFFFu; // a list box's text colour
    int32_t mi_flag = 0;                  // non-zero: a file dialog does not take it as a name
    uint32_t mi_background = 0xFF578BBBu; // a popup menu's fill
    uint8_t mb_greyed = 0;                // popup menu: drawn grey, never chosen
    CSprite* m_icon = nullptr;            // not owned
    uint8_t mb_hasIcon = 0;
};

// The rows of a drop-down or popup menu, kept by value.
class CRowList {
public:
    // Appends a row with the text (cut at 255 characters) and the id.
    void AddRow(const char* text, int32_t id);
    // The same, with an icon when the sprite is given.
    void AddRowWithIcon(const char* text, int32_t id, CSprite* icon);
    void ClearRows();

    int32_t RowCount() const { return static_cast<int32_t>(mv_rows.size()); }
    // A row that exists and is no separator.
    bool IsChoosable(int32_t index) const;
    // The row's id when IsChoosable, else NO_CHOICE.
    int32_t IdOf(int32_t index) const;
    // The index of the first row with this id; 0 when no row has it.
    int32_t FindRowIndexById(int32_t id) const;

    // Separators among the `shown` rows from `first`.
    int32_t SeparatorsShown(int32_t first, int32_t shown) const;
    // Height of the `shown` rows from `first`: 20 a row, 2 a separator.
    int32_t ShownHeight(int32_t first, int32_t shown) const;
    // The shown row under a point `rel` pixels below the list's top when the
    // first shown row starts `start` pixels below it; -1 above the first row
    // or at or below the last one.
    int32_t RowAt(int32_t first, int32_t shown, int32_t start, int32_t rel) const;

    // The pointer on the up or down arrow of a scrolling list of these rows
    // for one tick: a press steps the first shown row once (the latch keeps
    // a held button from repeating it) and marks the arrow pressed; without
    // a press the arrow is marked hovered.
    void PointAtArrow(bool up, bool press, int32_t shown, int32_t& first, uint8_t& clickLatch,
                      int32_t& arrowState) const;

    std::vector<CListRow> mv_rows;
};

// Drawing calls the list widgets add to the toolkit's set: each draws on the
// system object's canvas and, while a draw log is installed, records itself.

void DimWidgetRect(int x1, int y1, int x2, int y2);
void DrawWidgetLine(int x1, int y1, int x2, int y2, uint32_t colour);
void DrawWidgetSprite(const CSprite* sprite, int x, int y);
void DrawWidgetTextInRect(int x1, int y1, int x2, int y2, int align, uint32_t colour, CFont* font,
                          const char* text);
// The height DrawWidgetTextInRect's text takes when wrapped to `width`
// pixels: its lines times the font's line height; 0 without a usable font.
int WrappedWidgetTextHeight(CFont* font, const char* text, int width);
