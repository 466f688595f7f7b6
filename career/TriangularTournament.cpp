// Triangular one-day tournaments: three nations meet in a league at the
// host's grounds, then the top two play a set number of finals.
#include "career/CareerProblems.h"
#include "career/InternationalResults.h"
#include "career/ResultCodes.h"
#include "world/Calendar.h"
#include "world/Fixture.h"
#include "world/Ground.h"
#include "world/International.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

CTableRow* RowOf(std::vector<CTableRow>& table, int32_t teamId)
{
    for (CTableRow& row : table) {
        if (row.mi_teamId == teamId)
            return &row;
    }
    return nullptr;
}

const char* NationName(int32_t id)
{
    const CCountry* nation = FindCountry(id);
    return nation ? nation->ms_name : "";
}

// The date of a round entry's day in the current season, the season field
// set as every fixture of the season carries it.
CDate RoundDay(const CCompetitionRound& round)
{
    const int32_t season = CurrentDate().mi_seasonId;
    CDate day = DayNumberToDate(round.mi_dayNumber, season);
    day.mi_seasonId = season;
    return day;
}

// A match of the tournament between two sides, scheduled: the series of
// the pair that will book it counts it, so that its matches played stand
// against the pair's own matches.
void AddPairFixture(const CFixture& fixture)
{
    const size_t before = g_Fixtures.size();
    AddFixture(fixture);
    if (g_Fixtures.size() == before)
        return; // not a match between two sides
    for (CInternationalSeries* series :
         TriangularPairSeries(fixture.mi_competitionId, fixture.mi_homeId, fixture.mi_awayId)) {
        if (series->mi_matchesScheduled < std::numeric_limits<int32_t>::max())
            ++series->mi_matchesScheduled;
    }
}

// One side of a finished match as the booking sees it.
struct Side {
    int32_t id = 0;
    CCountry* nation = nullptr;
    float tenSlotRating = 0.0f;    // the first ten of its eleven
    float elevenSlotRating = 0.0f; // all eleven
};

// Job security against the other side's rating; a side that is not in the
// world is left out (it has been reported already).
void MoveSecurity(const Side& side, int code, float opponentRating)
{
    if (side.nation)
        side.nation->UpdateJobSecurity(code, opponentRating);
}

// The coach's record and the second job-security move, against the other
// side's full eleven.
void BookSide(int32_t tournamentId, const Side& side, int coachCode, int securityCode, const Side& opponent)
{
    BookNationResult(side.nation, coachCode, securityCode, opponent.elevenSlotRating, "Triangular tournament",
                     tournamentId);
}

} // namespace

void CTriangularTournament::Reset()
{
    // The tour fills in the ids, the teams, the table and the settings
    // after this.
    mv_teams.clear();
    mv_finalists.clear();
    mv_roundDates.clear();
    mv_table.clear();
    m_created = CDate();
    mi_finalist1Wins = 0;
    mi_finalist2Wins = 0;
    mi_spare = 0;
}

void CTriangularTournament::BuildLeagueSchedule()
{
    // The circle method: slot 1 stays put and the others turn one place to
    // the right every round. An odd number of teams gets a bye slot, and
    // whoever meets it rests that round. With more than one meeting the
    // rotation simply carries on, so the pairings come round again in the
    // same order and with the same home sides.
    const int teams = static_cast<int>(mv_teams.size());
    const bool withBye = teams % 2 == 1;
    const int slots = withBye ? teams + 1 : teams;
    const int64_t rounds = static_cast<int64_t>(std::max(0, slots - 1)) * std::max(0, mi_meetings);
    if (rounds == 0)
        return;
    // Only rounds with a date are played. The grounds go round in a fixed
    // cycle, so the played rounds' grounds are the same however many are
    // asked for.
    int played = static_cast<int>(rounds);
    if (static_cast<int64_t>(mv_roundDates.size()) < rounds) {
        played = static_cast<int>(mv_roundDates.size());
        AddCareerProblem("Triangular tournament %d: %d round dates for %lld league rounds; the league stops at the "
                         "last round date",
                         mi_id, played, static_cast<long long>(rounds));
    }

    const std::vector<int32_t> grounds = PickGroundsForCountry(mi_host, {}, played);
    std::vector<int> round(static_cast<size_t>(slots));
    for (int i = 0; i < slots; ++i)
        round[static_cast<size_t>(i)] = i + 1;
    for (int r = 0; r < played; ++r) {
        if (r > 0)
            std::rotate(round.begin() + 1, round.end() - 1, round.end());
        const CDate matchDay = RoundDay(mv_roundDates[static_cast<size_t>(r)]);
        for (int k = 0; k < slots / 2; ++k) {
            const int a = round[static_cast<size_t>(k)];
            const int b = round[static_cast<size_t>(slots - 1 - k)];
            if (withBye && (a == slots || b == slots))
                continue;
            const int32_t teamA = mv_teams[static_cast<size_t>(a - 1)];
            const int32_t teamB = mv_teams[static_cast<size_t>(b - 1)];
            // The host is always at home; between the two visitors the
            // first of the pair is.
            const bool bAtHome = teamA != mi_host && teamB == mi_host;
            CFixture fixture;
            fixture.mi_homeId = bAtHome ? teamB : teamA;
            fixture.mi_awayId = bAtHome ? teamA : teamB;
            fixture.mi_competitionId = mi_id;
            fixture.mi_stage = FIXTURE_LEAGUE;
            fixture.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
            fixture.mi_status = FIXTURE_SCHEDULED;
            fixture.mi_groundId = grounds[static_cast<size_t>(r)];
            fixture.m_date = matchDay;
            fixture.mi_matchId = 0;
            AddPairFixture(fixture);
        }
    }
}

void CTriangularTournament::MakeFinals()
{
    // The finals are made once: a second call would wipe the finals won and
    // schedule every final again.
    if (!mv_finalists.empty()) {
        AddCareerProblem("Triangular tournament %d: the finals are already made; nothing is changed", mi_id);
        return;
    }
    mi_finalist1Wins = 0;
    mi_finalist2Wins = 0;
    SortTable();
    if (mv_table.size() < 2) {
        AddCareerProblem("Triangular tournament %d: %zu table rows; no finalists and no finals", mi_id,
                         mv_table.size());
        return;
    }
    mv_finalists.push_back(mv_table[0].mi_teamId);
    mv_finalists.push_back(mv_table[1].mi_teamId);

    // The finals take the round dates after the league's.
    // A final without a round date is not made, and neither are those
    // after it.
    const int finals = std::max(0, mi_finals);
    const size_t firstFinalDate = mv_table.size() * static_cast<size_t>(std::max(0, mi_meetings));
    const size_t datesLeft = mv_roundDates.size() > firstFinalDate ? mv_roundDates.size() - firstFinalDate : 0;
    const int scheduled = static_cast<int>(std::min(static_cast<size_t>(finals), datesLeft));
    if (scheduled < finals)
        AddCareerProblem("Triangular tournament %d: final %d has no round date (%zu round dates); it and any later "
                         "final are not scheduled",
                         mi_id, scheduled + 1, mv_roundDates.size());
    const std::vector<int32_t> grounds = PickGroundsForCountry(mi_host, {}, scheduled);
    for (int i = 0; i < scheduled; ++i) {
        const size_t entry = firstFinalDate + static_cast<size_t>(i);
        CFixture fixture;
        fixture.mi_homeId = mv_finalists[0];
        fixture.mi_awayId = mv_finalists[1];
        fixture.mi_competitionId = mi_id;
        // Finals carry no stage code of their own: the finalists list tells
        // the booking that the league is over.
        fixture.mi_stage = FIXTURE_LEAGUE;
        fixture.mi_fixtureNumber = static_cast<int32_t>(g_Fixtures.size()) + 1;
        fixture.mi_status = FIXTURE_SCHEDULED;
        fixture.mi_groundId = grounds[static_cast<size_t>(i)];
        fixture.m_date = RoundDay(mv_roundDates[entry]);
        fixture.mi_matchId = 0;
        AddPairFixture(fixture);
    }
}

void CTriangularTournament::BookLeagueTable(int32_t homeId, int32_t awayId, int32_t winnerId, int32_t resultKind,
                                            int32_t homeBonus, int32_t awayBonus, int32_t homeRuns, int32_t homeBalls,
                                            int32_t awayRuns, int32_t awayBalls)
{
    const bool decided = HasWinner(resultKind);
    const bool homeWon = decided && winnerId == homeId;
    // A side without a row is left out of the table, never booked into
    // another side's row.
    CTableRow* homeRow = RowOf(mv_table, homeId);
    CTableRow* awayRow = RowOf(mv_table, awayId);
    struct Booking {
        CTableRow* row;
        int32_t bonus;
        bool won;
    };
    const Booking bookings[] = {{homeRow, homeBonus, homeWon}, {awayRow, awayBonus, decided && !homeWon}};
    const int32_t winnerBonus = homeWon ? homeBonus : awayBonus;
    for (const Booking& b : bookings) {
        if (!b.row)
            continue;
        CTableRow& row = *b.row;
        if (decided) {
            row.mi_battingBonus += b.bonus;
            if (b.won) {
                ++row.mi_wins;
                row.CountRunsAfterWin();
                row.mi_points += mi_winPoints + b.bonus;
            } else {
                ++row.mi_losses;
                row.CountRunsAfterLoss();
                // A winner that earned a bonus point leaves the loser
                // with nothing.
                if (winnerBonus == 0)
                    row.mi_points += mi_lossPoints + b.bonus;
            }
        } else if (resultKind == KIND_TIED) {
            row.mi_battingBonus += b.bonus;
            ++row.mi_ties;
            row.CountRunsAfterNoDecision();
            row.mi_points += mi_tiePoints + b.bonus;
        } else if (resultKind == KIND_DRAWN) {
            row.mi_battingBonus += b.bonus;
            ++row.mi_draws;
            row.CountRunsAfterNoDecision();
            row.mi_points += mi_drawPoints + b.bonus;
        }
        // No result: neither counters nor points.
    }
    // Runs and balls count whatever the result, an abandoned match too.
    AddRunsAndBalls(homeRow, awayRow, homeRuns, homeBalls, awayRuns, awayBalls);
}

void CTriangularTournament::RecordResult(int32_t homeId, int32_t awayId, int32_t winnerId, int32_t resultKind,
                                         int32_t homeBonus, int32_t awayBonus, int32_t homeRuns, int32_t homeBalls,
                                         int32_t awayRuns, int32_t awayBalls)
{
    const bool decided = HasWinner(resultKind);
    if (homeId == awayId || (decided && winnerId != homeId && winnerId != awayId)) {
        AddCareerProblem("Triangular tournament %d: %d v %d won by %d is not a match between two sides; the result is "
                         "not recorded",
                         mi_id, homeId, awayId, winnerId);
        return;
    }

    Side home;
    Side away;
    home.id = homeId;
    away.id = awayId;
    for (Side* side : {&home, &away}) {
        side->nation = FindCountry(side->id);
        if (!side->nation) {
            AddCareerProblem("Triangular tournament %d: nation %d is not in the world; its coach and job security "
                             "are left out",
                             mi_id, side->id);
            continue;
        }
        side->tenSlotRating = side->nation->GetAverageRating();
        side->elevenSlotRating = side->nation->GetElevenRating();
    }
    const bool homeWon = decided && winnerId == homeId;
    const Side& winner = homeWon ? home : away;
    const Side& loser = homeWon ? away : home;

    if (!mv_finalists.empty()) {
        // 1. A final: the finals won; one without a winner is one final
        // fewer. The table is left alone.
        if (decided) {
            if (winnerId == mv_finalists[0])
                ++mi_finalist1Wins;
            else if (mv_finalists.size() > 1 && winnerId == mv_finalists[1])
                ++mi_finalist2Wins;
            else
                AddCareerProblem("Triangular tournament %d: final winner %d is not a finalist; no final is counted",
                                 mi_id, winnerId);
            MoveSecurity(winner, SECURITY_WIN, loser.tenSlotRating);
            MoveSecurity(loser, SECURITY_LOSS, winner.tenSlotRating);
        } else {
            --mi_finals;
        }
    } else {
        // 2. The league table, then the job security.
        for (const int32_t side : {homeId, awayId}) {
            if (!RowOf(mv_table, side))
                AddCareerProblem("Triangular tournament %d: nation %d has no table row; the result leaves it out",
                                 mi_id, side);
        }
        BookLeagueTable(homeId, awayId, winnerId, resultKind, homeBonus, awayBonus, homeRuns, homeBalls, awayRuns,
                        awayBalls);

        if (decided) {
            MoveSecurity(winner, SECURITY_WIN, loser.tenSlotRating);
            MoveSecurity(loser, SECURITY_LOSS, winner.tenSlotRating);
        } else if (resultKind == KIND_TIED || resultKind == KIND_DRAWN) {
            const int code = resultKind == KIND_TIED ? SECURITY_TIE : SECURITY_DRAW;
            MoveSecurity(home, code, away.tenSlotRating);
            MoveSecurity(away, code, home.tenSlotRating);
        }
    }

    // 3. League and finals alike: the coaches' records and once more the
    // job security, this time against the other side's full eleven. A
    // coach sacked by the first update keeps no record of the match.
    if (decided) {
        BookSide(mi_id, winner, COACH_WIN, SECURITY_WIN, loser);
        BookSide(mi_id, loser, COACH_LOSS, SECURITY_LOSS, winner);
    } else if (resultKind == KIND_TIED || resultKind == KIND_DRAWN) {
        const bool tied = resultKind == KIND_TIED;
        BookSide(mi_id, home, tied ? COACH_TIE : COACH_DRAW, tied ? SECURITY_TIE : SECURITY_DRAW, away);
        BookSide(mi_id, away, tied ? COACH_TIE : COACH_DRAW, tied ? SECURITY_TIE : SECURITY_DRAW, home);
    }
}

void CTriangularTournament::SortTable()
{
    // Points, then wins, then the lower team id; the net run rate plays no
    // part.
    std::stable_sort(mv_table.begin(), mv_table.end(), [](const CTableRow& a, const CTableRow& b) {
        if (a.mi_points != b.mi_points)
            return a.mi_points > b.mi_points;
        if (a.mi_wins != b.mi_wins)
            return a.mi_wins > b.mi_wins;
        return a.mi_teamId < b.mi_teamId;
    });
}

int CTriangularTournament::FindRowIndex(int32_t teamId) const
{
    for (size_t i = 0; i < mv_table.size(); ++i) {
        if (mv_table[i].mi_teamId == teamId)
            return static_cast<int>(i);
    }
    return 0;
}

std::string CTriangularTournament::GetStatusText() const
{
    if (mv_finalists.empty())
        return "-";
    const char* first = NationName(mv_finalists[0]);
    const char* second = mv_finalists.size() > 1 ? NationName(mv_finalists[1]) : "";
    const int32_t w1 = mi_finalist1Wins;
    const int32_t w2 = mi_finalist2Wins;
    char text[128];
    if (w1 + w2 >= mi_finals) {
        if (w1 > w2)
            std::snprintf(text, sizeof text, "%s won the tournament", first);
        else if (w2 > w1)
            std::snprintf(text, sizeof text, "%s won the tournament", second);
        else
            std::snprintf(text, sizeof text, "%s and %s shared the tournament", first, second);
    } else if (w1 > w2) {
        std::snprintf(text, sizeof text, "%s are leading %s (%d-%d)", first, second, w1, w2);
    } else if (w2 > w1) {
        std::snprintf(text, sizeof text, "%s are leading %s (%d-%d)", second, first, w2, w1);
    } else {
        std::snprintf(text, sizeof text, "%s are level with %s (%d-%d)", first, second, w1, w2);
    }
    return text;
}
