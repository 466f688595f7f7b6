/*
 * Supplies the column views of the squad tables: the drop-down rows that name them, the sort rows
 * that go with statistics, and the drawing of headings and cells. A caller resolves a view code
 * with ViewOf, which also yields the statistics block, and passes the view to DrawViewHeadings
 * once and the view and block to DrawViewCells for each row. The column layouts come from the
 * caller's CViewSet, while DrawRowStart draws the icons and name at fixed positions. ViewRows is
 * the one source for both filling the view choice and looking a row up by its id.
 */
#include "screens/shared/PlayerViews.h"

#include "screens/shared/PlayerTable.h"
#include "screens/shared/ScreenKit.h"
#include "shell/gui/DropDown.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/System.h"
#include "world/Player.h"
#include "world/SmallRoutines.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <string>
#include <vector>

// The views' own parts, in a namespace of their own: the shared screen
// code is compiled together in batches.
namespace playerviews_impl {

using namespace playerviews;
using screenkit::TextFont;

// Each row holds its drop-down id, its caption and its view code. The ids do not follow the order
// shown (21 stands third), so a row is found by id and not by position. The statistics codes
// alternate batting and bowling: 5012 lies 7 past 5005, which makes it block 3 (7 / 2), and the
// odd distance makes it bowling.
constexpr CViewRow VIEW_ROWS[] = {
    {1, "Basic", 5001},
    {2, "Contract", 5022},
    {21, "Availability", 5023},
    {3, "Batting skills", 5024},
    {4, "Bowling skills", 5025},
    {5, "Career Batting First Class", 5005},
    {6, "Career Batting List A", 5007},
    {7, "Career Batting Tests", 5009},
    {8, "Career Batting One Day", 5011},
    {9, "Career Bowling First Class", 5006},
    {10, "Career Bowling List A", 5008},
    {11, "Career Bowling Tests", 5010},
    {12, "Career Bowling One Day", 5012},
    {13, "Season Batting First Class", 5013},
    {14, "Season Batting List A", 5015},
    {15, "Season Batting Tests", 5017},
    {16, "Season Batting One Day", 5019},
    {17, "Season Bowling First Class", 5014},
    {18, "Season Bowling List A", 5016},
    {19, "Season Bowling Tests", 5018},
    {20, "Season Bowling One Day", 5020},
};
// Must stay the id of the "Contract" row above, since ViewRows drops that row by this number.
constexpr int32_t CONTRACT_ROW_ID = 2;

constexpr CSortRow BATTING_STAT_SORTS[] = {
    {"Name", 1},    {"Matches", 2}, {"Innings", 3}, {"Not Outs", 4}, {"Runs", 5},       {"Average", 6},
    {"Highest Score", 7}, {"100's", 8}, {"50's", 9}, {"Catches", 10}, {"Stumpings", 11},
};
// The haul counters differ by the kind of cricket: five-wicket innings and
// ten-wicket matches in the long game, four- and five-wicket innings in the
// one-day game.
constexpr CSortRow MULTI_DAY_BOWLING_STAT_SORTS[] = {
    {"Name", 1},         {"Matches", 2},  {"Balls", 3},        {"Runs Conceeded", 4},
    {"Wickets", 5},      {"Average", 6},  {"Best Bowling (Innings)", 7}, {"Best Bowling (Match)", 8},
    {"5wi", 9},          {"10wm", 10},    {"Strike Rate", 11}, {"Economy", 12},
};
// Keeps the length and order of the multi-day table, with the two rates at the end: StatsSortRows
// shortens either table by the same count.
constexpr CSortRow ONE_DAY_BOWLING_STAT_SORTS[] = {
    {"Name", 1},         {"Matches", 2},  {"Balls", 3},        {"Runs Conceeded", 4},
    {"Wickets", 5},      {"Average", 6},  {"Best Bowling (Innings)", 7}, {"Best Bowling (Match)", 8},
    {"4wm", 9},          {"5wm", 10},     {"Strike Rate", 11}, {"Economy", 12},
};
// The bowling rows without the two rates.
constexpr size_t BOWLING_ROWS_WITHOUT_RATES = 10;

// The start of a row, left to right: status icon, selection number, role cell, name cell. The name
// text has 435 - 280 = 155 pixels.
constexpr int STATUS_X = 210;
constexpr int NUMBER_X = 230;
constexpr int ROLE_LEFT = 250;
constexpr int ROLE_RIGHT = 270;
constexpr int ROLE_X = 253;
constexpr int NAME_LEFT = 272;
constexpr int NAME_TEXT_LEFT = 280;
constexpr int NAME_TEXT_RIGHT = 435;

// The text a column shows for the player, and its colour.
std::string CellText(const CViewColumn& column, const CPlayer& p, int32_t clubId, int32_t block, uint32_t& colour)
{
    // The colour comes in as the row's own and is changed by statistics cells alone. The block is
    // read only there as well, and must be a valid index into the player's blocks.
    switch (column.me_cell) {
    case CELL_BATTING_RATING: return p.GetBattingRatingText();
    case CELL_BATTING_ORDER: return p.GetBattingOrderText();
    case CELL_BATTING_HAND: return p.GetBattingHandLetter();
    case CELL_BOWLING_STYLE: return p.GetBowlingStyleText();
    case CELL_BOWLING_RATING: return p.GetBowlingRatingText();
    case CELL_CONTRACT_END: return playertable::ClubContractEnd(p, clubId);
    case CELL_CONTRACT_WAGE: return playertable::ClubContractWage(p, clubId);
    case CELL_CONDITION: return playertable::ConditionText(p);
    case CELL_MORALE: return p.GetMoraleText();
    case CELL_FRONT_FOOT: return std::to_string(p.mi_frontFoot);
    case CELL_BACK_FOOT: return std::to_string(p.mi_backFoot);
    case CELL_OFF_SIDE: return std::to_string(p.mi_offSide);
    case CELL_ON_SIDE: return std::to_string(p.mi_onSide);
    case CELL_AGAINST_PACE: return std::to_string(p.mi_againstPace);
    case CELL_AGAINST_SPIN: return std::to_string(p.mi_againstSpin);
    case CELL_SCORING_SPEED: return std::to_string(p.mi_scoringSpeed);
    case CELL_BOWLING_SKILL: return std::to_string(p.mi_bowlingSkill);
    case CELL_CONSISTENCY: return std::to_string(p.mi_consistency);
    case CELL_VARIATION: return std::to_string(p.mi_variation);
    case CELL_MOVEMENT: return std::to_string(p.mi_movement);
    case CELL_STAT: {
        const CPlayerStats& s = p.m_stats[block];
        // Best innings figures are forced to white whatever the row's colour. For other figures
        // white means "nothing special" and leaves the row's colour, so just the yellow of an
        // average replaces it.
        if (column.me_stat == playertable::STAT_BEST_INNINGS)
            colour = WHITE;
        else if (playertable::StatColour(s, column.me_stat) != WHITE)
            colour = playertable::StatColour(s, column.me_stat);
        return playertable::StatText(s, column.me_stat);
    }
    // The form icons are pictures, which DrawViewCells draws without asking for a text.
    case CELL_NONE:
    case CELL_BATTING_FORM_ICON:
    case CELL_BOWLING_FORM_ICON: break;
    }
    return std::string();
}

} // namespace playerviews_impl

playerviews::CView playerviews::ViewOf(const CViewSet& views, PlayerListKind list, int32_t view, int32_t& block)
{
    bool bowling = false;
    // Drops the block of an earlier view before the lookup.
    block = 0;
    if (StatsView(list, view, block, bowling))
        return bowling ? views.m_bowlingStats : views.m_battingStats;
    // These are the club and national codes. A search view outside the statistics range, such as
    // 8101, matches none of them and gets an empty view.
    switch (view) {
    case LISTVIEW_BASIC: return views.m_basic;
    case LISTVIEW_CONTRACT: return views.m_contract;
    case LISTVIEW_AVAILABILITY: return views.m_availability;
    case LISTVIEW_BATTING_SKILLS: return views.m_battingSkills;
    case LISTVIEW_BOWLING_SKILLS: return views.m_bowlingSkills;
    default: return {};
    }
}

void playerviews::DrawViewHeadings(const CView& view, int y)
{
    // A column without heading text is headed by its icon instead.
    for (const CViewColumn& c : view.m_columns) {
        if (c.ms_heading)
            DrawWidgetText(c.mi_headingX, y, c.mi_headingAlign, YELLOW, screenkit::HeadingFont(), c.ms_heading);
        else
            screenkit::DrawLoadedPicture(c.mi_headingIcon, c.mi_headingX, y);
    }
}

void playerviews::DrawViewCells(const CView& view, int32_t player, const CPlayer& p, int32_t clubId, int32_t block,
                                int y, uint32_t rowColour)
{
    using namespace playerviews_impl;
    // The cell backgrounds go down before any text or icon, which they would otherwise dim.
    for (const CCell& cell : view.m_cells)
        DimWidgetRect(cell.mi_x1, y - 2, cell.mi_x2, y + 17);
    for (const CViewColumn& c : view.m_columns) {
        switch (c.me_cell) {
        // The continues here move on to the next column, while the break below only leaves the
        // switch and goes on to draw text. CELL_NONE thus gives a column with a heading and no
        // content.
        case CELL_NONE: continue;
        case CELL_BATTING_FORM_ICON:
            screenkit::DrawLoadedPicture(GetBattingFormIcon(player), c.mi_x, y - 1);
            continue;
        case CELL_BOWLING_FORM_ICON:
            screenkit::DrawLoadedPicture(GetBowlingFormIcon(player), c.mi_x, y - 1);
            continue;
        default: break;
        }
        // Set afresh for each column, so a yellow average does not colour the cells after it.
        uint32_t colour = rowColour;
        const std::string text = CellText(c, p, clubId, block, colour);
        // A positive right edge confines the text to a rectangle; otherwise it is placed from the
        // single point mi_x.
        if (c.mi_right > 0)
            DrawWidgetTextInRect(c.mi_x, y, c.mi_right, y + 17, c.mi_align, colour, TextFont(), text.c_str());
        else
            DrawWidgetText(c.mi_x, y, c.mi_align, colour, TextFont(), text.c_str());
    }
}

std::span<const playerviews::CViewRow> playerviews::ViewRows(bool withContract)
{
    using namespace playerviews_impl;
    // Built on the first call and kept, because the returned span and the row pointers of
    // ViewRowById point into it.
    static const std::vector<CViewRow> withoutContract = [] {
        std::vector<CViewRow> rows;
        for (const CViewRow& row : VIEW_ROWS)
            if (row.mi_id != CONTRACT_ROW_ID)
                rows.push_back(row);
        return rows;
    }();
    if (withContract)
        return VIEW_ROWS;
    return withoutContract;
}

// Pass the same withContract as when the choice was filled: without the contract row, id 2 finds
// nothing and gives null.
const playerviews::CViewRow* playerviews::ViewRowById(int32_t id, bool withContract)
{
    for (const CViewRow& row : ViewRows(withContract))
        if (row.mi_id == id)
            return &row;
    return nullptr;
}

void playerviews::FillViewChoice(CDropDown& choice, bool withContract)
{
    choice.ClearRows();
    int widest = 0;
    for (const CViewRow& row : ViewRows(withContract)) {
        // The row carries its id and not its view code, so a choice is turned into a view through
        // ViewRowById.
        choice.AddRow(row.ms_text, row.mi_id);
        widest = std::max(widest, MeasureWidgetText(CaptionFont(), row.ms_text));
    }
    // The box grows to its longest view: the caption stays clear of the
    // arrow (it starts 7 pixels in, the arrow takes the last 22) and the
    // open list's rows clear of its edge.
    constexpr int CAPTION_ROOM = 7 + 22 + 8;
    // Only ever widens: a longest caption of 200 pixels asks for 237, and a box already wider
    // keeps its width.
    choice.mi_width = std::max(choice.mi_width, widest + CAPTION_ROOM);
}

std::span<const playerviews::CSortRow> playerviews::StatsSortRows(int32_t block, bool bowling, bool rateRows)
{
    using namespace playerviews_impl;
    if (!bowling)
        return BATTING_STAT_SORTS;
    // Odd blocks are the one-day kinds: block 1 is List A and block 3 one-day internationals,
    // while 0 and 2 are first-class and Tests.
    const std::span<const CSortRow> rows =
        block % 2 == 1 ? std::span<const CSortRow>(ONE_DAY_BOWLING_STAT_SORTS) : MULTI_DAY_BOWLING_STAT_SORTS;
    // Cuts strike rate and economy, the last two of twelve rows. Batting has no rates, so the flag
    // does not matter there.
    return rateRows ? rows : rows.first(BOWLING_ROWS_WITHOUT_RATES);
}

void playerviews::FillSortChoice(CDropDown& choice, std::span<const CSortRow> rows)
{
    choice.ClearRows();
    for (const CSortRow& row : rows)
        choice.AddRow(row.ms_text, row.mi_column);
    // Sets the caption without sorting anything, so it is true only while the list stands in name
    // order.
    choice.SetCaption("Name");
}

void playerviews::DrawRowStart(const CRowStart& row, int y)
{
    using namespace playerviews_impl;
    // An index below 1 or one without a record leaves the row's start undrawn.
    const CPlayer* p = row.mi_player >= 1 ? PlayerByIndex(row.mi_player) : nullptr;
    if (!p)
        return;
    // Slots count from 0 and a negative one means no number. Slot 3 draws the third picture after
    // ICON_SELECTION_FIRST, so those icons must be numbered in sequence.
    if (row.mi_elevenSlot >= 0)
        screenkit::DrawLoadedPicture(ICON_SELECTION_FIRST + row.mi_elevenSlot, NUMBER_X, y);
    DimWidgetRect(ROLE_LEFT, y - 2, ROLE_RIGHT, y + 17);
    playertable::DrawRoleIcon(row.mi_player, ROLE_X, y);
    // The caller sets the cell's right edge, but the name is still fitted to the fixed text width.
    DimWidgetRect(NAME_LEFT, y - 2, row.mi_nameCellRight, y + 17);
    // A name too long for its cell gives way to his initials, then to his
    // surname alone.
    DrawWidgetText(NAME_TEXT_LEFT, y, ALIGN_LEFT, row.mi_nameColour, TextFont(),
                   screenkit::FitName(TextFont(), screenkit::FullPlayerNames(row.mi_player), NAME_TEXT_RIGHT - NAME_TEXT_LEFT)
                       .c_str());
    screenkit::DrawLoadedPicture(row.mi_statusIcon, STATUS_X, y + 1);
}
