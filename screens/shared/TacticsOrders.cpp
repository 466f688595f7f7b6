/*
 * Ties a selection page's sort order, its drop-down and its figure column together through one
 * tactics code. A constant table maps drop-down row ids to codes and captions; filling the
 * drop-down and taking a choice from it both look rows up there. The page holds the code: a choice
 * writes it, and the page then passes it to the sorting and drawing routines. Those drawing
 * routines switch on the code directly, so a new order needs a table row, a heading case and a
 * column case as well as a sort order.
 */
#include "screens/shared/TacticsOrders.h"

#include "screens/shared/PlayerOrders.h"
#include "screens/shared/PlayerTable.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Canvas.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"

#include <iterator>
#include <string>

// The orders' own parts, in a namespace of their own: the shared screen
// code is compiled together in batches.
namespace tacticsorders {

using screenkit::DrawLoadedPicture;
using screenkit::HeadingFont;
using screenkit::Printed;
using screenkit::TextFont;

// In the drop-down's order: the four of every page, then the series rows.
constexpr CTacticsOrderRow ROWS[] = {
    {1, "Name and Form", TACTICS_NAME_AND_FORM, "Name and Form"},
    {2, "Batting Skills Average", TACTICS_BATTING, "Batting Skill Average"},
    {3, "Bowling Skills Average", TACTICS_BOWLING, "Bowling Skill Average"},
    {7, "Fitness", TACTICS_FITNESS, "Fitness"},
    {230, "Series Bat Ave", TACTICS_SERIES_BATTING_AVERAGE, "Series Bat Ave"},
    {232, "Series Bat Runs", TACTICS_SERIES_RUNS, "Series Most Runs"},
    {231, "Series Bowl Ave", TACTICS_SERIES_BOWLING_AVERAGE, "Series Bowl Ave"},
    {233, "Series Bowl Wkts", TACTICS_SERIES_WICKETS, "Series Most Wickets"},
};
// How many entries at the front of ROWS are offered without a series. Rows are taken from the
// front, so an order meant for every page must stand before the series rows and raise this count.
constexpr int EVERY_PAGE_ROWS = 4;

constexpr int HEADING_Y = 154;
constexpr int COLUMN_CENTRE = 470;
constexpr int FIGURE_RIGHT = 475; // the series counts stand right-aligned here
constexpr uint32_t FORM_GOOD = 0xFF00FF00u;
constexpr uint32_t FORM_BAD = 0xFFFF0000u;
constexpr int ICON_INJURED = 104;

// A figure coloured by the form that went into it.
uint32_t FormColour(float form)
{
    // Both bounds are strict: a form of exactly 6.0 or -6.0 stays white.
    if (form > 6.0f)
        return FORM_GOOD;
    if (form < -6.0f)
        return FORM_BAD;
    return WHITE;
}

void Heading(int x, const char* text) { DrawWidgetText(x, HEADING_Y, ALIGN_CENTRE, YELLOW, HeadingFont(), text); }

// Darkens from 2 pixels above the text line to 17 below it, so a caller passes the same y as for
// its text.
void Cell(int left, int right, int y) { DimWidgetRect(left, y - 2, right, y + 17); }

// The series block of the player, or null while no series names one.
const CPlayerStats* SeriesBlock(const CPlayer& p)
{
    const int32_t block = SeriesStatsBlock();
    // The block number indexes the player's stats array, so both ends are checked before it is
    // used.
    return block >= 0 && block < STATS_BLOCK_COUNT ? &p.m_stats[block] : nullptr;
}

void SeriesFigure(int32_t code, const CPlayer& p, int y)
{
    // Without a series the figure is left out, though the caller has already darkened its cell.
    const CPlayerStats* s = SeriesBlock(p);
    if (!s)
        return;
    switch (code) {
    case TACTICS_SERIES_BATTING_AVERAGE:
        DrawWidgetText(COLUMN_CENTRE, y, ALIGN_CENTRE, WHITE, TextFont(),
                       playertable::Average(s->mf_battingAverage, NO_BATTING_AVERAGE).c_str());
        break;
    case TACTICS_SERIES_BOWLING_AVERAGE:
        DrawWidgetText(COLUMN_CENTRE, y, ALIGN_CENTRE, WHITE, TextFont(),
                       playertable::Average(s->mf_bowlingAverage, NO_BOWLING_AVERAGE).c_str());
        break;
    case TACTICS_SERIES_RUNS:
        DrawWidgetText(FIGURE_RIGHT, y, ALIGN_RIGHT, WHITE, TextFont(), std::to_string(s->mi_runs).c_str());
        break;
    case TACTICS_SERIES_WICKETS:
        DrawWidgetText(FIGURE_RIGHT, y, ALIGN_RIGHT, WHITE, TextFont(), std::to_string(s->mi_wickets).c_str());
        break;
    default:
        break;
    }
}

} // namespace tacticsorders

// The result points into the constant table: it stays valid for the whole run and is not the
// caller's to free.
const CTacticsOrderRow* TacticsOrderRowOf(int32_t code)
{
    for (const CTacticsOrderRow& row : tacticsorders::ROWS)
        if (row.mi_code == code)
            return &row;
    return nullptr;
}

// A row id need not equal its code: id 2 finds code 202, while the series rows use one number for
// both, such as 232.
const CTacticsOrderRow* TacticsOrderRowById(int32_t rowId)
{
    for (const CTacticsOrderRow& row : tacticsorders::ROWS)
        if (row.mi_rowId == rowId)
            return &row;
    return nullptr;
}

void FillTacticsOrderChoice(CDropDown& choice, int32_t code, bool seriesRows)
{
    using namespace tacticsorders;
    choice.ClearRows();
    const int rows = seriesRows ? static_cast<int>(std::size(ROWS)) : EVERY_PAGE_ROWS;
    for (int i = 0; i < rows; ++i)
        choice.AddRow(ROWS[i].ms_text, ROWS[i].mi_rowId);
    // The lookup covers the whole table, even when the series rows were not added. Code 232 with
    // seriesRows false finds its row here, but the loop below matches nothing, so selection and
    // caption are not set.
    const CTacticsOrderRow* current = TacticsOrderRowOf(code);
    if (!current)
        return;
    // Matched by id rather than by position in ROWS, so the selection is the index the drop-down
    // itself uses.
    for (int i = 0; i < choice.RowCount(); ++i)
        if (choice.IdOf(i) == current->mi_rowId) {
            choice.mi_selected = i;
            choice.SetCaption(current->ms_text);
        }
}

bool TakeTacticsOrderChoice(CDropDown& choice, int32_t& code)
{
    // The chosen id is read before the drop-down is closed, and the close comes before the null
    // check so that an unknown row closes it too.
    const CTacticsOrderRow* row = TacticsOrderRowById(choice.GetSelectedId());
    choice.Close();
    if (!row)
        return false;
    code = row->mi_code;
    // Choosing id 2 sets code 202 and the caption "Batting Skill Average", not the row's own
    // "Batting Skills Average".
    choice.SetCaption(row->ms_caption);
    return true;
}

bool SortByTacticsCode(std::vector<int32_t>& list, int32_t code)
{
    // Filled in by the lookup; when that fails the list keeps its order.
    CPlayerOrder order;
    if (!FindTacticsOrder(code, order))
        return false;
    SortPlayerList(list, order);
    return true;
}

void DrawTacticsHeading(int32_t code)
{
    using namespace tacticsorders;
    switch (code) {
    // The one order with two figures: each heading is centred 8 pixels right of the x where its
    // form icon is drawn.
    case TACTICS_NAME_AND_FORM:
        Heading(452, "Bat");
        Heading(492, "Bowl");
        break;
    case TACTICS_BATTING: Heading(COLUMN_CENTRE, "Batting"); break;
    case TACTICS_BOWLING: Heading(COLUMN_CENTRE, "Bowling"); break;
    case TACTICS_FITNESS: Heading(COLUMN_CENTRE, "Fitness"); break;
    case TACTICS_SERIES_BATTING_AVERAGE: Heading(COLUMN_CENTRE, "Series Batting Av."); break;
    case TACTICS_SERIES_BOWLING_AVERAGE: Heading(COLUMN_CENTRE, "Series Bowling Av."); break;
    case TACTICS_SERIES_RUNS: Heading(COLUMN_CENTRE, "Series Most Runs"); break;
    case TACTICS_SERIES_WICKETS: Heading(COLUMN_CENTRE, "Series Most Wickets"); break;
    default: break;
    }
}

// The form icons are fetched by the index `player` and the other figures are read from `p`, so
// both must name the same player. A code without a case draws nothing, not even a cell.
void DrawTacticsColumn(const CTacticsColumn& column, int32_t code, int32_t player, const CPlayer& p, int y)
{
    using namespace tacticsorders;
    switch (code) {
    case TACTICS_NAME_AND_FORM:
        // Two cells, split around x 472 so that a thin gap parts the batting icon from the bowling
        // one.
        Cell(column.mi_left, 471, y);
        Cell(473, column.mi_right, y);
        DrawLoadedPicture(GetBattingFormIcon(player), 444, y);
        DrawLoadedPicture(GetBowlingFormIcon(player), 484, y);
        return;
    case TACTICS_BATTING:
        Cell(column.mi_left, column.mi_right, y);
        // Form is added to the skill average and also picks the colour: an average of 60 with form
        // 7.5 shows "67.5" in green.
        DrawWidgetText(COLUMN_CENTRE, y, ALIGN_CENTRE, FormColour(p.mf_battingForm), TextFont(),
                       Printed("%2.1f", p.GetBattingSkillAverage() + p.mf_battingForm).c_str());
        return;
    case TACTICS_BOWLING:
        Cell(column.mi_left, column.mi_right, y);
        // The style is drawn in green whatever the form; only the figure beside it changes colour,
        // so skill 70 with form -6.5 reads "63.5" in red.
        DrawWidgetText(450, y, ALIGN_CENTRE, FORM_GOOD, TextFont(), p.GetBowlingStyleAbbrev());
        DrawWidgetText(490, y, ALIGN_CENTRE, FormColour(p.mf_bowlingForm), TextFont(),
                       Printed("%2.1f", static_cast<float>(p.mi_bowlingSkill) + p.mf_bowlingForm).c_str());
        return;
    case TACTICS_FITNESS:
        Cell(column.mi_left, column.mi_right, y);
        // The injury icon takes the place of the percentage, so an injured player's fitness is not
        // shown. Otherwise it is rounded to a whole number: 87.6 reads "88%".
        if (p.mb_injured)
            DrawLoadedPicture(ICON_INJURED, column.mi_injuryIconX, y);
        else
            DrawWidgetText(COLUMN_CENTRE, y, ALIGN_CENTRE, WHITE, TextFont(), Printed("%2.0f%%", p.mf_fitness).c_str());
        return;
    case TACTICS_SERIES_BATTING_AVERAGE:
    case TACTICS_SERIES_BOWLING_AVERAGE:
    case TACTICS_SERIES_RUNS:
    case TACTICS_SERIES_WICKETS:
        Cell(column.mi_left, column.mi_right, y);
        SeriesFigure(code, p, y);
        return;
    default:
        return;
    }
}
