#pragma once
// The results of international matches for the records that own them: the
// group tournaments, the bilateral series and the triangular tournaments.
// The end of the day hands every finished international match here by its
// competition id. A record that is missing books nothing and leaves a line
// in CareerProblems(); another record is never booked in its place.
#include <cstdint>
#include <vector>

class CMatch;
struct CInternationalSeries;
struct CTriangularTournament;

// How many records one finished match was booked into.
struct CInternationalBooking {
    int32_t mi_tournaments = 0; // group or triangular tournaments
    int32_t mi_series = 0;      // bilateral series
};

// A group tournament's match (competition ids 505 to 549 except 509): the
// tournament's table takes the sides, the winner, the result kind, the four
// bonus values and the four run and ball totals.
CInternationalBooking RecordGroupTournamentResult(const CMatch& match);

// A bilateral series' match (odd competition ids from 600): the series
// takes the winner and the result kind.
CInternationalBooking RecordSeriesResult(const CMatch& match);

// A match of an even competition id from 600: every triangular tournament
// with the id takes it, then the series of the two sides that carries the
// triangular id, or, when none does (a plain one-day series, or a
// tournament that lost its pair series), the series of the two sides with
// that id.
CInternationalBooking RecordTriangularResult(const CMatch& match);

// The series of two sides that book a match of an even competition id from
// 600: those that carry it as their triangular id, or, when none does, those
// with it as their own id. The pointers hold until g_InternationalSeries
// changes.
std::vector<CInternationalSeries*> TriangularPairSeries(int32_t competitionId, int32_t side1, int32_t side2);

// The results of a series' matches that ended today but are not yet booked
// (the end of the day books them): the screens count them at once, so a
// series reads as its played matches say from the moment a match ends.
struct CUnbookedSeriesResults {
    int32_t mi_played = 0;
    int32_t mi_side1Wins = 0;
    int32_t mi_side2Wins = 0;
};
CUnbookedSeriesResults UnbookedSeriesResults(const CInternationalSeries& series);

// A triangular tournament as its pages show it: a copy whose league table
// counts the matches that ended today too, sorted, so that the table reads
// as the schedule's results from the moment a match ends.
CTriangularTournament TriangularWithTodaysResults(const CTriangularTournament& tournament);

// The end of the day marks the span in which today's finished matches are
// booked but still in the live list, so that they are not counted twice.
void SetTodaysResultsBooked(bool booked);
