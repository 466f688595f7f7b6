#pragma once
// The results of international matches for the records that own them: the
// group tournaments, the bilateral series and the triangular tournaments.
// The end of the day hands every finished international match here by its
// competition id.
class CMatch;

// A group tournament's match (competition ids 505 to 549 except 509): the
// tournament's table takes the sides, the winner, the result kind, the four
// bonus values and the four run and ball totals.
void RecordGroupTournamentResult(const CMatch& match);

// A bilateral series' match (odd competition ids from 600): the series
// takes the winner and the result kind.
void RecordSeriesResult(const CMatch& match);

// A triangular tournament's match (even competition ids from 600): every
// tournament with the id, then the pair's series that carries the
// triangular id (or, when none does, the series with that id).
void RecordTriangularResult(const CMatch& match);
