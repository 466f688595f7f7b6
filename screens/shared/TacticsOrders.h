#pragma once
// The orders of a selection page's list: the club's team selection and the
// national side's Tactics page show the squad beside the eleven in the
// order their drop-down names, with one column right of the names that
// shows the figure the order goes by. The drop-down's rows read one way on
// entry and leave another caption once chosen ("Batting Skills Average",
// then "Batting Skill Average"). The series rows (230 to 233) are offered
// only in the international-series mode; their figures come from the
// current series' block (SeriesStatsBlock of screens/shared/PlayerOrders.h).
#include <cstdint>
#include <vector>

class CDropDown;
struct CPlayer;

// The tactics codes.
enum TacticsCode : int32_t {
    TACTICS_NAME_AND_FORM = 201,
    TACTICS_BATTING = 202,
    TACTICS_BOWLING = 203,
    TACTICS_FITNESS = 207,
    TACTICS_SERIES_BATTING_AVERAGE = 230,
    TACTICS_SERIES_BOWLING_AVERAGE = 231,
    TACTICS_SERIES_RUNS = 232,
    TACTICS_SERIES_WICKETS = 233,
};

// One row of the drop-down: its id, its text (the caption on entry), the
// code it chooses and the caption a choice leaves.
struct CTacticsOrderRow {
    int32_t mi_rowId;
    const char* ms_text;
    int32_t mi_code;
    const char* ms_caption;
};

// The row of a code, or of a row id; null when there is none.
const CTacticsOrderRow* TacticsOrderRowOf(int32_t code);
const CTacticsOrderRow* TacticsOrderRowById(int32_t rowId);

// The drop-down's rows in their order (1, 2, 3, 7, then 230, 232, 231, 233
// when `seriesRows`), the row of the code selected and its text as the
// caption; a code without a row leaves the selection and the caption as
// they were.
void FillTacticsOrderChoice(CDropDown& choice, int32_t code, bool seriesRows);
// A row chosen in the drop-down: the code it names into `code` and the
// choice's caption set; false (nothing changed) for a row that names no
// order. The drop-down is closed either way.
bool TakeTacticsOrderChoice(CDropDown& choice, int32_t& code);

// The list sorted by the code's order; false for a code without one.
bool SortByTacticsCode(std::vector<int32_t>& list, int32_t code);

// Where the column stands: its left and right edges, and the x of the
// injury icon the fitness order shows for an injured player.
struct CTacticsColumn {
    int mi_left;
    int mi_right;
    int mi_injuryIconX;
};
// The column's heading at y 154 in the heading font, yellow.
void DrawTacticsHeading(int32_t code);
// The player's figure on the row whose text line is y, in its darkened
// cells.
void DrawTacticsColumn(const CTacticsColumn& column, int32_t code, int32_t player, const CPlayer& p, int y);
