#pragma once
// The column views of the team pages' player tables: the club page's squad
// and the national page's squad and pool. Each page lays its views out as
// tables of columns (a heading, a place, what a row shows) and of darkened
// cells behind the values; the drawing of any such table, the rows of the
// view choice and the statistics views' sort rows are the same on both
// pages, and so is the start of every row (status icon, selection number,
// role icon and name).
#include "screens/shared/PlayerOrders.h"
#include "screens/shared/PlayerTable.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"

#include <cstdint>
#include <span>

class CDropDown;
struct CPlayer;

namespace playerviews {

// What a column shows in a player's row.
enum CellKind : int {
    CELL_NONE,               // a heading only
    CELL_BATTING_FORM_ICON,
    CELL_BATTING_RATING,
    CELL_BATTING_ORDER,
    CELL_BATTING_HAND,
    CELL_BOWLING_FORM_ICON,
    CELL_BOWLING_STYLE,
    CELL_BOWLING_RATING,
    CELL_CONTRACT_END,       // of his contract with the page's club
    CELL_CONTRACT_WAGE,
    CELL_CONDITION,
    CELL_MORALE,
    CELL_FRONT_FOOT,
    CELL_BACK_FOOT,
    CELL_OFF_SIDE,
    CELL_ON_SIDE,
    CELL_AGAINST_PACE,
    CELL_AGAINST_SPIN,
    CELL_SCORING_SPEED,
    CELL_BOWLING_SKILL,
    CELL_CONSISTENCY,
    CELL_VARIATION,
    CELL_MOVEMENT,
    CELL_STAT,               // a figure of the view's statistics block
};

// One column: its heading (a text, or an icon) and what each row shows,
// at x with the alignment, or inside x..right on the row's line when right
// is set (a text that may be long).
struct CViewColumn {
    const char* ms_heading = nullptr; // null: the heading is the icon
    int mi_headingIcon = -1;
    int mi_headingX = 0;
    int mi_headingAlign = ALIGN_LEFT;
    CellKind me_cell = CELL_NONE;
    int mi_x = 0;
    int mi_align = ALIGN_LEFT;
    int mi_right = 0;
    playertable::StatColumn me_stat = playertable::STAT_MATCHES;
};

// An icon over the columns that follow it.
constexpr CViewColumn IconHeading(int icon, int x)
{
    return {.mi_headingIcon = icon, .mi_headingX = x};
}
// A heading at its x and the row's value at its own.
constexpr CViewColumn Column(const char* heading, int headingX, int headingAlign, CellKind cell, int x,
                             int align = ALIGN_LEFT, int right = 0)
{
    return {.ms_heading = heading,
            .mi_headingX = headingX,
            .mi_headingAlign = headingAlign,
            .me_cell = cell,
            .mi_x = x,
            .mi_align = align,
            .mi_right = right};
}
// The heading and the value centred on the same x.
constexpr CViewColumn Centred(const char* heading, int x, CellKind cell)
{
    return Column(heading, x, ALIGN_CENTRE, cell, x, ALIGN_CENTRE);
}
// A figure of the statistics block, centred under its heading.
constexpr CViewColumn Stat(const char* heading, int x, playertable::StatColumn stat)
{
    CViewColumn c = Centred(heading, x, CELL_STAT);
    c.me_stat = stat;
    return c;
}

// A darkened cell behind the values, from x1 to x2 over the row's height.
struct CCell {
    int mi_x1;
    int mi_x2;
};

struct CView {
    std::span<const CViewColumn> m_columns;
    std::span<const CCell> m_cells;
};

// A row of the sort choice: its text and the column it sorts by.
struct CSortRow {
    const char* ms_text;
    int32_t mi_column;
};
// The bat and the ball over the basic view's batting and bowling columns.
constexpr int ICON_SELECTION_FIRST = 142; // eleven slot k shows 142 + k
constexpr int ICON_BAT = 35;
constexpr int ICON_BALL = 34;

// clang-format off
// Three views stand alike on both pages: the basic view, the availability
// (fitness and morale) and the batting skills.
// The basic view gives each text the room its longest value needs: the
// batting order ("Middle Order") and the bowling style ("Right Arm Fast
// Medium") are drawn whole; the two ratings are numbers.
inline constexpr CViewColumn BASIC_COLUMNS[] = {
    IconHeading(ICON_BAT, 418),
    Column("Form",     459, ALIGN_CENTRE, CELL_BATTING_FORM_ICON, 449),
    Column("Rating",   487, ALIGN_LEFT,   CELL_BATTING_RATING,    487, ALIGN_LEFT, 530),
    Column("Position", 539, ALIGN_LEFT,   CELL_BATTING_ORDER,     539, ALIGN_LEFT, 639),
    Column("L/R",      644, ALIGN_LEFT,   CELL_BATTING_HAND,      650),
    IconHeading(ICON_BALL, 668),
    Column("Form",     705, ALIGN_CENTRE, CELL_BOWLING_FORM_ICON, 697),
    Column("Class",    732, ALIGN_LEFT,   CELL_BOWLING_STYLE,     732, ALIGN_LEFT, 904),
    Column("Rating",   913, ALIGN_LEFT,   CELL_BOWLING_RATING,    913),
};
inline constexpr CCell BASIC_CELLS[] = {
    {438, 477}, {479, 531}, {533, 640}, {642, 683}, {685, 724}, {726, 905}, {907, 968}};

inline constexpr CViewColumn AVAILABILITY_COLUMNS[] = {
    Column("Condition", 500, ALIGN_LEFT, CELL_CONDITION, 500),
    Column("Morale",    850, ALIGN_LEFT, CELL_MORALE,    850),
};
inline constexpr CCell AVAILABILITY_CELLS[] = {{438, 846}, {848, 968}};

inline constexpr CViewColumn BATTING_SKILL_COLUMNS[] = {
    Centred("Rating", 500, CELL_BATTING_RATING),
    Centred("Front",  620, CELL_FRONT_FOOT),
    Centred("Back",   670, CELL_BACK_FOOT),
    Centred("Off",    720, CELL_OFF_SIDE),
    Centred("On",     770, CELL_ON_SIDE),
    Centred("Pace",   820, CELL_AGAINST_PACE),
    Centred("Spin",   870, CELL_AGAINST_SPIN),
    Centred("Speed",  920, CELL_SCORING_SPEED),
};
inline constexpr CCell BATTING_SKILL_CELLS[] = {{438, 608}, {610, 968}};
// clang-format on

// The sort rows of the availability view, alike on both pages.
inline constexpr CSortRow AVAILABILITY_SORTS[] = {
    {"Name", 1}, {"International Duty", 2}, {"Condition", 3}, {"Morale", 4}};

// A page's views by kind: the basic view, the contract view (none on the
// national page), the availability, the two skills views, and the batting
// and the bowling statistics views of every block.
struct CViewSet {
    CView m_basic;
    CView m_contract;
    CView m_availability;
    CView m_battingSkills;
    CView m_bowlingSkills;
    CView m_battingStats;
    CView m_bowlingStats;
};
// The view a code names on a list of that kind, and the block a statistics
// view reads; no columns for a code the list does not have.
CView ViewOf(const CViewSet& views, PlayerListKind list, int32_t view, int32_t& block);

// The headings of a view on the line y.
void DrawViewHeadings(const CView& view, int y);
// A player's row of a view on the text line y: the cells darkened from
// y - 2 to y + 17, each value in the row's colour, except a batting or
// bowling average with a value (yellow) and best bowling figures (white).
// `clubId` is the club whose contract the contract columns show; `block`
// the statistics block of a statistics view.
void DrawViewCells(const CView& view, int32_t player, const CPlayer& p, int32_t clubId, int32_t block, int y,
                   uint32_t rowColour);

// A row of the view choice: its id, its text and the view it shows.
struct CViewRow {
    int32_t mi_id;
    const char* ms_text;
    int32_t mi_view;
};
// The views in the choice's order: "Basic", "Contract" (the club page's
// only), "Availability", the two skills views, then the sixteen statistics
// views; ids 1 to 21.
std::span<const CViewRow> ViewRows(bool withContract);
// The row with that id, or null.
const CViewRow* ViewRowById(int32_t id, bool withContract);
// The choice's rows, in order.
void FillViewChoice(CDropDown& choice, bool withContract);

// The sort rows of a statistics view of the block: batting ("Name" to
// "Stumpings", columns 1 to 11) or bowling ("Name" to the two haul
// counters, columns 1 to 10, named "5wi" and "10wm" for the multi-day
// blocks and "4wm" and "5wm" for the one-day ones, then "Strike Rate" and
// "Economy" when `rateRows`).
std::span<const CSortRow> StatsSortRows(int32_t block, bool bowling, bool rateRows);
// The choice's rows, the caption "Name".
void FillSortChoice(CDropDown& choice, std::span<const CSortRow> rows);

// Where a row's start stands: its name cell reaches from x 272 to
// `nameCellRight`; the name is drawn from 280 and cut to end by 435.
struct CRowStart {
    int32_t mi_player = 0;
    int mi_elevenSlot = -1;       // 0 to 10: the selection number beside him
    uint32_t mi_nameColour = WHITE;
    int mi_statusIcon = -1;       // at (210, y + 1); -1 none
    int mi_nameCellRight = 432;
};
// The status icon, the selection number (icon 142 + slot at 230), the role
// icon in its darkened cell (250 to 270, at 253) and the name, "%s %s" of
// first name and surname, in its darkened cell, on the text line y.
void DrawRowStart(const CRowStart& row, int y);

} // namespace playerviews
