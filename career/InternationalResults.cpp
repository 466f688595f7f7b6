// International results booked at the end of the day into the group
// tournaments, the bilateral series and the triangular tournaments.
#include "career/InternationalResults.h"

#include "career/CareerProblems.h"
#include "career/Internationals.h"
#include "career/ResultCodes.h"
#include "engine/Match.h"
#include "world/Competition.h"
#include "world/International.h"
#include "world/WorldTables.h"

#include <memory>

namespace {

// While this is false, TriangularWithTodaysResults and UnbookedSeriesResults add the finished
// matches of g_LiveMatches on top of the stored records. While it is true the records already hold
// those matches, so both leave the live list alone.
bool g_todaysResultsBooked = false;

// The series of the two sides, in either order.
bool PlaysIn(const CInternationalSeries& series, int32_t side1, int32_t side2)
{
    return (series.mi_side1 == side1 && series.mi_side2 == side2) ||
           (series.mi_side1 == side2 && series.mi_side2 == side1);
}

// Books a match in a bilateral series or a triangular tournament's pair;
// a bilateral series' last match brings its result news at once.
void BookSeriesMatch(CInternationalSeries& series, const CMatch& m)
{
    // Must be read before RecordResult, which raises the count of matches played. Comparing before
    // and after lets the news go out only on the match that completes the series: with the last
    // match it turns from false to true, while a result booked after that finds it true already
    // and brings no second news.
    const bool allPlayedBefore = SeriesAllPlayed(series);
    series.RecordResult(m.mi_winnerId, m.mi_resultKind);
    if (series.mi_triangularId <= 0 && !allPlayedBefore && SeriesAllPlayed(series))
        DeliverSeriesResultNews(series);
}

} // namespace

std::vector<CInternationalSeries*> TriangularPairSeries(int32_t competitionId, int32_t side1, int32_t side2)
{
    std::vector<CInternationalSeries*> found;
    // The second pass runs only if the first found nothing, so a series that merely has the id as
    // its own is never mixed with the pair series of a triangular tournament. For competition 602,
    // pass 0 looks for mi_triangularId 602 and pass 1 for mi_id 602.
    for (int pass = 0; pass < 2 && found.empty(); ++pass) {
        for (CInternationalSeries& series : g_InternationalSeries) {
            const int32_t key = pass == 0 ? series.mi_triangularId : series.mi_id;
            if (key == competitionId && PlaysIn(series, side1, side2))
                found.push_back(&series);
        }
    }
    return found;
}

CInternationalBooking RecordGroupTournamentResult(const CMatch& m)
{
    CInternationalBooking booked;
    CGroupTournament* tournament = FindGroupTournament(m.mi_competitionId);
    if (!tournament) {
        AddCareerProblem("Match %d: no group tournament %d records its result", m.mi_matchId, m.mi_competitionId);
        // Both counts are still 0 here, which tells the caller that no record took the match.
        return booked;
    }
    tournament->RecordResult(m.mi_homeId, m.mi_awayId, m.mi_winnerId, m.mi_resultKind, m.mi_battingBonus[0],
                             m.mi_battingBonus[1], m.mi_bowlingBonus[0], m.mi_bowlingBonus[1], m.mi_finalTotals[0],
                             m.mi_finalTotals[1], m.mi_finalTotals[2], m.mi_finalTotals[3]);
    ++booked.mi_tournaments;
    return booked;
}

CInternationalBooking RecordSeriesResult(const CMatch& m)
{
    CInternationalBooking booked;
    CInternationalSeries* series = FindInternationalSeries(m.mi_competitionId);
    if (!series) {
        AddCareerProblem("Match %d: no series %d records its result", m.mi_matchId, m.mi_competitionId);
        return booked;
    }
    BookSeriesMatch(*series, m);
    ++booked.mi_series;
    return booked;
}

CInternationalBooking RecordTriangularResult(const CMatch& m)
{
    CInternationalBooking booked;
    const int32_t id = m.mi_competitionId;
    for (CTriangularTournament& tournament : g_TriangularTournaments) {
        if (tournament.mi_id != id)
            continue;
        tournament.RecordResult(m.mi_homeId, m.mi_awayId, m.mi_winnerId, m.mi_resultKind, m.mi_battingBonus[0],
                                m.mi_battingBonus[1], m.mi_finalTotals[0], m.mi_finalTotals[1], m.mi_finalTotals[2],
                                m.mi_finalTotals[3]);
        ++booked.mi_tournaments;
    }
    // The pair's series earns the one-day ranking points.
    for (CInternationalSeries* series : TriangularPairSeries(id, m.mi_homeId, m.mi_awayId)) {
        BookSeriesMatch(*series, m);
        ++booked.mi_series;
    }
    // Only a missing series is reported. A missing tournament is normal, because an even id may
    // belong to a plain one-day series.
    if (booked.mi_series == 0)
        AddCareerProblem("Match %d: no series %d of %d v %d records its result", m.mi_matchId, id, m.mi_homeId,
                         m.mi_awayId);
    return booked;
}

void SetTodaysResultsBooked(bool booked) { g_todaysResultsBooked = booked; }

CTriangularTournament TriangularWithTodaysResults(const CTriangularTournament& tournament)
{
    // Today's matches go into a copy, so showing the table repeatedly never adds them twice, and
    // the evening's booking still finds the stored tournament without them.
    CTriangularTournament shown = tournament;
    // Once the finalists are known, today's matches no longer count towards the league table.
    if (!g_todaysResultsBooked && shown.mv_finalists.empty()) {
        for (const std::unique_ptr<CMatch>& m : g_LiveMatches) {
            // Empty slots in the live list are skipped, and the accepted result kinds are the same
            // range that CInternationalSeries::RecordResult books.
            if (!m || m->mi_status != MATCHSTATUS_FINISHED || m->mi_competitionId != shown.mi_id ||
                m->mi_resultKind < KIND_WON_BY_WICKETS || m->mi_resultKind > KIND_NO_RESULT)
                continue;
            shown.BookLeagueTable(m->mi_homeId, m->mi_awayId, m->mi_winnerId, m->mi_resultKind, m->mi_battingBonus[0],
                                  m->mi_battingBonus[1], m->mi_finalTotals[0], m->mi_finalTotals[1],
                                  m->mi_finalTotals[2], m->mi_finalTotals[3]);
        }
    }
    shown.SortTable();
    return shown;
}

CUnbookedSeriesResults UnbookedSeriesResults(const CInternationalSeries& series)
{
    CUnbookedSeriesResults found;
    if (g_todaysResultsBooked)
        return found;
    for (const std::unique_ptr<CMatch>& m : g_LiveMatches) {
        if (!m || m->mi_status != MATCHSTATUS_FINISHED || !IsSeriesCompetition(m->mi_competitionId))
            continue;
        const int32_t id = m->mi_competitionId;
        bool books = false;
        // An odd id names its series directly. An even one goes through TriangularPairSeries, the
        // same choice that RecordTriangularResult makes, so the screens credit the series that the
        // evening will book.
        if (id % 2 != 0) {
            books = id == series.mi_id;
        } else {
            // The match is by address, not by id: the caller must pass the element of
            // g_InternationalSeries itself, since a copy would find no match with an even id.
            for (const CInternationalSeries* s : TriangularPairSeries(id, m->mi_homeId, m->mi_awayId))
                books = books || s == &series;
        }
        if (!books || m->mi_resultKind < KIND_WON_BY_WICKETS || m->mi_resultKind > KIND_NO_RESULT)
            continue;
        // Ties, draws and matches without a result count as played but give neither side a win.
        // For a three-match series standing at 1-1, a win today for side 1 gives 1 played and 1
        // win, which GetStatusText adds up to 3 played and 2-1.
        ++found.mi_played;
        if (HasWinner(m->mi_resultKind) && m->mi_winnerId == series.mi_side1)
            ++found.mi_side1Wins;
        else if (HasWinner(m->mi_resultKind) && m->mi_winnerId == series.mi_side2)
            ++found.mi_side2Wins;
    }
    return found;
}
