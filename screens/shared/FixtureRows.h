#pragma once
// A side's fixtures list, as the club page and the national side's page
// show one season of their matches: a line per match with five cells (date,
// opposition, venue, competition, result), each darkened under its text,
// and a click on a line that leads on. A match, live or finished, opens its
// scorecard, looked for by its id when the click comes (the day's end moves
// live matches on, a change of season lets finished ones go): a match gone
// since the list was built opens nothing. A fixture opens its
// competition's page, the summary of its series or tournament, or for a
// tour match the page its list names; the ranking tables' ids and the
// unused ids between the group tournaments and the series lead nowhere.
// Each page gives its own columns, its line texts and colours, and where a
// tour match leads.
#include "career/MatchList.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CHotSpot;

// Where a page puts its five cells: each cell's left edge (it ends two
// pixels left of the next one), the last cell's right edge (also the end of
// the rule under the headings) and how far right of its cell's edge each
// text and heading starts.
struct CFixtureColumns {
    static constexpr int CELLS = 5;
    int mi_cellLeft[CELLS] = {};
    int mi_right = 0;
    int mi_indent = 0;
};

// The texts of one line and the colour they are drawn in.
struct CFixtureLine {
    std::string ms_date;
    std::string ms_opposition;
    std::string ms_venue;
    std::string ms_competition;
    std::string ms_result;
    uint32_t mi_colour = 0xFFFFFFFFu;
};

// The rows of a list, `lines` at most from `first`, line j at y = top +
// 20 j; lines are drawn only while rows last. Row texts come from `lineOf`.
// Headings ("Date", "Opposition", "Venue", "Comp", "Result") stand at
// y = top - 20 in the heading font, yellow, over a white rule from x 210 to
// the columns' right edge at top - 2.
void DrawFixtureList(const std::vector<CMatchListRow>& rows, int first, int lines, int top,
                     const CFixtureColumns& columns, const std::function<CFixtureLine(const CMatchListRow&)>& lineOf);

// What a tour match's fixture (competition 502 to 504) leads to.
enum FixtureTourLink : int32_t {
    FIXTURETOUR_TOURING_NATION = 0, // the touring nation's page (the away side)
    FIXTURETOUR_HOST_CLUB = 1,      // the host club's page (the home side)
};

// A click on a row of a fixtures list: a row with a match opens that
// match's scorecard (nothing when no live or finished match has its id any
// more); a row without one goes by its competition: below 500 and 505 to
// 549 (509 only when `twentyOverOpensCentre`) the competition centre on it, 600 and
// above the series or tournament summary, 502 to 504 as `tour` says, any
// other id nowhere. True when the screen switched. The row is a copy: the
// page that owns the list empties it when it is left.
bool FollowFixtureRow(CMatchListRow row, FixtureTourLink tour, bool twentyOverOpensCentre);

// The click spots over a list's lines: one per line that has a row, the
// first `lines` at most, placed at (x, top - 2 + 20 j), `width` wide and 19
// high, and shown; the rest left as they are.
void PlaceFixtureSpots(CHotSpot* const* spots, int lines, size_t rows, int x, int top, int width);
// A spot clicked: the row drawn on its line (first + line) followed as
// FollowFixtureRow follows it; a line without a row does nothing. True when
// the screen switched.
bool FollowClickedFixtureLine(CHotSpot* const* spots, int lines, const std::vector<CMatchListRow>& rows, int first,
                              FixtureTourLink tour, bool twentyOverOpensCentre);
