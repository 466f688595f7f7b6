/*
 * Draws a page's fixture lines, lays click spots over them and turns a click into a change of
 * screen. Drawing and spots share one line height and offset, so spot j lies over line j. A click
 * becomes a row by adding the first shown row to the spot's number, so the page has to pass the
 * same rows and first row it drew with. Following a row stores the target id in a global and then
 * switches screen.
 */
#include "screens/shared/FixtureRows.h"

#include "career/ScreenIds.h"
#include "career/ShellHooks.h"
#include "screens/shared/ScreenKit.h"
#include "shell/Game.h"
#include "shell/Screens.h"
#include "shell/frontend/ShellSeams.h"
#include "shell/gui/HotSpot.h"
#include "shell/gui/ListRow.h"
#include "shell/gui/Widget.h"
#include "shell/platform/Canvas.h"
#include "world/Competition.h"
#include "world/International.h"

#include <algorithm>


// The list's own parts, in a namespace of their own: the shared screen
// code is compiled together in batches.
namespace fixturerows {

constexpr int LINE_HEIGHT = 20;
constexpr int RULE_LEFT = 210;
// A cell ends two pixels left of the next one; it is darkened from two
// pixels above the line's text to seventeen below.
constexpr int CELL_GAP = 2;
constexpr int CELL_ABOVE = 2;
constexpr int CELL_BELOW = 17;
// A text keeps this far from its cell's right edge.
constexpr int TEXT_MARGIN = 4;
// Series and triangular tournaments.
constexpr int32_t FIRST_SERIES_ID = 600;

// The page a club or nation is opened on: its first.
constexpr int32_t PLAIN_PAGE = 0;

bool SwitchTo(int32_t screen)
{
    if (!g_pGame)
        return false;
    g_pGame->SwitchScreen(screen);
    return true;
}

// With cells starting at 210 and 300, the first ends at 298; the last cell has no neighbour and
// ends at mi_right.
int CellRight(const CFixtureColumns& c, int cell)
{
    return cell + 1 < CFixtureColumns::CELLS ? c.mi_cellLeft[cell + 1] - CELL_GAP : c.mi_right;
}

void DrawHeadings(const CFixtureColumns& c, int y)
{
    static const char* const HEADINGS[CFixtureColumns::CELLS] = {"Date", "Opposition", "Venue", "Comp", "Result"};
    for (int cell = 0; cell < CFixtureColumns::CELLS; ++cell)
        DrawWidgetText(c.mi_cellLeft[cell] + c.mi_indent, y, ALIGN_LEFT, YELLOW, screenkit::HeadingFont(),
                       HEADINGS[cell]);
}

void DrawLine(const CFixtureColumns& c, int y, const CFixtureLine& line)
{
    const std::string* texts[CFixtureColumns::CELLS] = {&line.ms_date, &line.ms_opposition, &line.ms_venue,
                                                       &line.ms_competition, &line.ms_result};
    for (int cell = 0; cell < CFixtureColumns::CELLS; ++cell) {
        const int left = c.mi_cellLeft[cell];
        const int right = CellRight(c, cell);
        const int x = left + c.mi_indent;
        DimWidgetRect(left, y - CELL_ABOVE, right, y + CELL_BELOW);
        // The room is what is left after indent and margin: a cell from 300 to 398 with indent 5
        // gives 398 - 305 - 4 = 89 pixels.
        DrawWidgetTextFitted(x, y, ALIGN_LEFT, line.mi_colour, screenkit::TextFont(), right - x - TEXT_MARGIN,
                             texts[cell]->c_str());
    }
}

bool OpensCompetitionCentre(int32_t id, bool twentyOverOpensCentre)
{
    if (id >= 1 && id < COMPID_TEST_RANKING)
        return true;
    // Decided by the flag alone, before the group tournaments' range is looked at.
    if (id == COMPID_INT_T20)
        return twentyOverOpensCentre;
    return id >= FIRST_GROUP_TOURNAMENT_ID && id <= LAST_GROUP_TOURNAMENT_ID;
}

bool IsTourMatch(int32_t id) { return id >= COMPID_TOUR_3DAY && id <= COMPID_TOUR_4DAY; }

} // namespace fixturerows

void DrawFixtureList(const std::vector<CMatchListRow>& rows, int first, int lines, int top,
                     const CFixtureColumns& columns, const std::function<CFixtureLine(const CMatchListRow&)>& lineOf)
{
    using namespace fixturerows;
    DrawHeadings(columns, top - LINE_HEIGHT);
    FillWidgetRect(RULE_LEFT, top - 2, columns.mi_right, top, WHITE);
    if (first < 0)
        return;
    for (int j = 0; j < lines; ++j) {
        const size_t r = static_cast<size_t>(first) + static_cast<size_t>(j);
        if (r >= rows.size())
            break;
        DrawLine(columns, top + LINE_HEIGHT * j, lineOf(rows[r]));
    }
}

bool FollowFixtureRow(CMatchListRow row, FixtureTourLink tour, bool twentyOverOpensCentre)
{
    using namespace fixturerows;
    if (!g_pGame)
        return false;
    // The match comes before the competition: a row with a match never falls through to the
    // competition's page, even when its scorecard does not open.
    if (row.mi_matchId != -1) {
        // Success is read from the current screen's id before and after the call.
        const int32_t before = g_pGame->mi_currentScreen;
        OpenMatchScorecard(row.mi_matchId);
        return g_pGame->mi_currentScreen != before;
    }
    const int32_t id = row.mi_competitionId;
    if (OpensCompetitionCentre(id, twentyOverOpensCentre)) {
        // Stored before the switch, so the id is in place when the screen opens.
        g_targetCompetitionId = id;
        return SwitchTo(COMPETITION_SCREEN);
    }
    if (id >= FIRST_SERIES_ID) {
        g_targetTournamentId = id;
        return SwitchTo(COMPETITION_SUMMARY_SCREEN);
    }
    // What is left here is below FIRST_SERIES_ID and has no competition centre; only the tour
    // matches lead on.
    if (!IsTourMatch(id))
        return false;
    if (tour == FIXTURETOUR_HOST_CLUB) {
        g_teamPageId = row.mi_firstTeamId;
        g_teamPageCode = PLAIN_PAGE;
        return SwitchTo(TEAM_SCREEN);
    }
    g_countryPageId = row.mi_secondTeamId;
    g_countryPageCode = PLAIN_PAGE;
    return SwitchTo(COUNTRY_SCREEN);
}

void PlaceFixtureSpots(CHotSpot* const* spots, int lines, size_t rows, int x, int top, int width)
{
    using namespace fixturerows;
    // Line numbers are compared with `rows` directly, with no first row added: 10 lines and 3 rows
    // place spots 0 to 2.
    for (int j = 0; j < lines && static_cast<size_t>(j) < rows; ++j) {
        if (!spots[j])
            continue;
        // One pixel less than the line height keeps neighbouring spots apart: the first ends at
        // top + 17, the next starts at top + 18.
        spots[j]->SetRect(x, top - CELL_ABOVE + LINE_HEIGHT * j, width, LINE_HEIGHT - 1);
        screenkit::ShowWidget(spots[j], true);
    }
}

bool FollowClickedFixtureLine(CHotSpot* const* spots, int lines, const std::vector<CMatchListRow>& rows, int first,
                              FixtureTourLink tour, bool twentyOverOpensCentre)
{
    for (int j = 0; j < lines; ++j) {
        if (!screenkit::Clicked(spots[j]))
            continue;
        const size_t at = static_cast<size_t>(std::max(first, 0)) + static_cast<size_t>(j);
        if (at < rows.size())
            return FollowFixtureRow(rows[at], tour, twentyOverOpensCentre);
    }
    return false;
}
