#pragma once
// A list that shows some of its rows at a time, with a scroll bar beside
// it. The bar's range follows the list: each time the rows are counted
// (a build, a change of view) the bar is shown with a range of 0 to the
// last first row when the list scrolls, and hidden at 0 when it does not,
// and the value is held inside the range, so a shorter list never starts
// past its end. The toolkit's bar keeps an old maximum when given one at
// its minimum; the list sets the range itself.
#include <cstdint>

class CScrollBar;

// A new vertical bar at (x, y) of the size given, at 0 with a range of 0
// to 0: the bar a page makes for its list to drive. The caller owns it.
CScrollBar* NewListBar(int x, int y, int width, int height);

class CScrolledList {
public:
    // The bar shows from `showFrom` rows on, with the maximum rows - `lessRows`
    // (a range of 0 to 0 when the rows are exactly `lessRows`).
    CScrolledList(int showFrom, int lessRows) : mi_showFrom(showFrom), mi_lessRows(lessRows) {}

    // The bar the list drives; null while the page has none (after Leave).
    void SetBar(CScrollBar* bar);
    CScrollBar* Bar() const { return m_bar; }
    // The list now holds `rows` rows.
    void SetRows(int rows);
    // The same under a new rule for the range (a page whose views show
    // different numbers of lines): rule and count change together, so the
    // old count is never measured by the new rule on the way.
    void SetRows(int rows, int showFrom, int lessRows);
    int Rows() const { return mi_rows; }
    // Whether the list scrolls, and its last first row (0 when it does not).
    bool Scrolls() const;
    int Maximum() const;
    // The first row shown: the bar's value held to the range; 0 without a bar.
    int First() const;
    // Makes `first` the first row when it lies within the range; false
    // (nothing changes) otherwise.
    bool Follow(int first);
    // The mouse wheel: a turn towards the user (negative) moves one row on,
    // a turn away one row back, each only within the range and only while
    // the bar is shown.
    void Wheel(int32_t wheel);

private:
    void Apply();

    CScrollBar* m_bar = nullptr;
    int mi_showFrom;
    int mi_lessRows;
    int mi_rows = 0;
};
