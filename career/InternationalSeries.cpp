// Bilateral series and the international ranking tables.
//
// Every finished match of a series is booked here: the series' tallies, the
// counters of its ranking table (500 for Tests, 501 for one-day
// internationals), the coaches' records and both nations' job security.
// A nation's rating in a ranking table is its ranking points per ranking
// match. One-day internationals earn points after every match; a Test
// series earns its points once, when the tour ends it. Every New Year's Day
// from 2011 both tables are rebuilt from the finished series of the last
// three years, the older ones weighing less.
#include "career/CareerProblems.h"
#include "career/CareerSeams.h"
#include "career/InternationalResults.h"
#include "career/Internationals.h"
#include "career/ResultCodes.h"
#include "career/News.h"
#include "engine/MatchSetup.h"
#include "world/Calendar.h"
#include "world/Competition.h"
#include "world/International.h"
#include "world/Record.h"
#include "world/SmallRoutines.h"
#include "world/Team.h"
#include "world/WorldTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

// Two sides closer than this in rating are treated as equals.
constexpr int32_t CLOSE_RATINGS = 40;

bool IsOneDaySeries(int32_t id) { return id % 2 == 0; }

int32_t RankingTableId(int32_t seriesId) { return IsOneDaySeries(seriesId) ? COMPID_ODI_RANKING : COMPID_TEST_RANKING; }

// Ranking points per ranking match, whole numbers; 0 before the first match.
int32_t Rating(int32_t points, int32_t matches) { return matches < 1 ? 0 : points / matches; }

int32_t RowRating(const CTableRow* row, bool oneDay)
{
    if (!row)
        return 0;
    return oneDay ? Rating(row->mi_odiRankingPoints, row->mi_odiRankingMatches)
                  : Rating(row->mi_testRankingPoints, row->mi_testRankingMatches);
}

// A single-precision sum cut to a whole number toward zero; a value beyond
// the range of an int (only from a damaged record) stops at its end.
int32_t Truncate(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0f)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// A weighted sum to the nearest whole number, a half to the even one, so
// that the rounding neither lifts nor lowers the ratings year on year; the
// ends of the int range as for Truncate.
int32_t RoundToNearest(float value)
{
    return Truncate(std::nearbyint(value));
}

using rec::FieldText;

std::string NationName(int32_t id)
{
    const CCountry* nation = FindCountry(id);
    return nation ? FieldText(nation->ms_name) : std::string();
}

std::string NationShortName(int32_t id)
{
    const CCountry* nation = FindCountry(id);
    return nation ? FieldText(nation->ms_shortName) : std::string();
}

// The rows of the series' two sides in its ranking table; a side without a
// row gets none (and a problem line), never another side's row. A series
// where neither side has a row is outside the rankings (the associates'
// own series) and is no problem.
struct CRankingRows {
    CTableRow* side1 = nullptr;
    CTableRow* side2 = nullptr;
};

CRankingRows FindRankingRows(const CInternationalSeries& series, CCompetition& table, const char* step)
{
    CRankingRows rows{table.FindRow(series.mi_side1), table.FindRow(series.mi_side2)};
    const int32_t sides[2] = {series.mi_side1, series.mi_side2};
    const CTableRow* found[2] = {rows.side1, rows.side2};
    if (!found[0] && !found[1])
        return rows;
    for (int i = 0; i < 2; ++i) {
        if (!found[i])
            AddCareerProblem("Series %d: nation %d has no row in table %d; its %s is left out", series.mi_id,
                             sides[i], table.mi_id, step);
    }
    return rows;
}

// The ranking points of one decided or tied one-day international, for the
// series and the table rows that exist.
void AddOdiPoints(CInternationalSeries& series, const CRankingRows& rows, int32_t winnerId, int32_t kind)
{
    enum Score { SIDE1_WINS, TIE, SIDE2_WINS } score;
    if (HasWinner(kind) && winnerId == series.mi_side1)
        score = SIDE1_WINS;
    else if (HasWinner(kind) && winnerId == series.mi_side2)
        score = SIDE2_WINS;
    else if (kind == KIND_TIED)
        score = TIE;
    else
        return; // drawn, abandoned, or a winner who did not play: no points

    // Ratings and points are wide here: a row's points may come from a
    // saved game, and the sums stick at the int range's ends when booked.
    const int64_t r1 = RowRating(rows.side1, true);
    const int64_t r2 = RowRating(rows.side2, true);
    int64_t p1 = 0;
    int64_t p2 = 0;
    if (std::abs(r1 - r2) < CLOSE_RATINGS) {
        // Equals: each side is paid by the other's rating, 50 up for a win
        // and 50 down for a loss.
        switch (score) {
        case SIDE1_WINS: p1 = r2 + 50; p2 = r1 - 50; break;
        case TIE: p1 = r2; p2 = r1; break;
        case SIDE2_WINS: p1 = r2 - 50; p2 = r1 + 50; break;
        }
    } else {
        // A clear favourite: its own rating moves by 10 when the match goes
        // its way and by 90 when it does not; a tie pulls both 40 towards
        // each other.
        const bool side1Stronger = r1 > r2;
        if (score == TIE) {
            p1 = side1Stronger ? r1 - 40 : r1 + 40;
            p2 = side1Stronger ? r2 + 40 : r2 - 40;
        } else {
            const bool side1Won = score == SIDE1_WINS;
            const bool favouriteWon = side1Won == side1Stronger;
            const int64_t swing = favouriteWon ? 10 : 90;
            p1 = side1Won ? r1 + swing : r1 - swing;
            p2 = side1Won ? r2 - swing : r2 + swing;
        }
    }

    // Every match that earned points, a tie too, is a ranking match of the
    // series as it is of the table: a tie's points without its match would
    // lift both sides' ratings when the yearly rebuild reads the series.
    AddSaturating(series.mi_side1RankingPoints, p1);
    AddSaturating(series.mi_side2RankingPoints, p2);
    AddSaturating(series.mi_side1RankingMatches, 1);
    AddSaturating(series.mi_side2RankingMatches, 1);
    if (rows.side1) {
        AddSaturating(rows.side1->mi_odiRankingPoints, p1);
        AddSaturating(rows.side1->mi_odiRankingMatches, 1);
    }
    if (rows.side2) {
        AddSaturating(rows.side2->mi_odiRankingPoints, p2);
        AddSaturating(rows.side2->mi_odiRankingMatches, 1);
    }
}

// One side's line of the result in the ranking table's counters.
enum class Outcome { WIN, LOSS, TIE, DRAW };

void CountInRow(CTableRow* row, Outcome outcome)
{
    if (!row)
        return;
    switch (outcome) {
    case Outcome::WIN: ++row->mi_wins; row->CountRunsAfterWin(); break;
    case Outcome::LOSS: ++row->mi_losses; row->CountRunsAfterLoss(); break;
    case Outcome::TIE: ++row->mi_ties; row->CountRunsAfterNoDecision(); break;
    case Outcome::DRAW: ++row->mi_draws; row->CountRunsAfterNoDecision(); break;
    }
}

void RecordCoach(const CCountry* nation, int code, int32_t seriesId)
{
    if (nation)
        RecordCoachResult(nation->mi_coachId, code, "Series", seriesId, "nation", nation->mi_id);
}

void UpdateSecurity(CCountry* nation, int code, float opponentRating)
{
    if (nation)
        nation->UpdateJobSecurity(code, opponentRating);
}

} // namespace

void CInternationalSeries::RecordResult(int32_t winnerId, int32_t resultKind)
{
    if (resultKind < KIND_WON_BY_WICKETS || resultKind > KIND_NO_RESULT) {
        AddCareerProblem("Series %d: result kind %d is unknown; the result is not booked", mi_id, resultKind);
        return;
    }
    const bool decided = HasWinner(resultKind);
    if (decided && winnerId != mi_side1 && winnerId != mi_side2) {
        AddCareerProblem("Series %d: winner %d is neither %d nor %d; the result is not booked", mi_id, winnerId,
                         mi_side1, mi_side2);
        return;
    }
    const bool oneDay = IsOneDaySeries(mi_id);
    CCompetition* table = FindCompetition(RankingTableId(mi_id));
    if (!table) {
        AddCareerProblem("Series %d: no ranking table %d; the result is not booked", mi_id, RankingTableId(mi_id));
        return;
    }
    const CRankingRows rows = FindRankingRows(*this, *table, "result");

    CCountry* nation1 = FindCountry(mi_side1);
    CCountry* nation2 = FindCountry(mi_side2);
    if (!nation1)
        AddCareerProblem("Series %d: nation %d is not in the world; its coach and job security are left out", mi_id,
                         mi_side1);
    if (!nation2)
        AddCareerProblem("Series %d: nation %d is not in the world; its coach and job security are left out", mi_id,
                         mi_side2);
    // Job security weighs the result against the other side's eleven:
    // first its top ten, then all eleven. A missing nation rates 0.
    const float tenRating1 = nation1 ? nation1->GetAverageRating() : 0.0f;
    const float tenRating2 = nation2 ? nation2->GetAverageRating() : 0.0f;
    const float elevenRating1 = nation1 ? nation1->GetElevenRating() : 0.0f;
    const float elevenRating2 = nation2 ? nation2->GetElevenRating() : 0.0f;
    const bool side1Won = decided && winnerId == mi_side1;

    // The tallies and the table's counters (no points here: one-day
    // internationals earn theirs next, Test series at their end).
    const bool tied = resultKind == KIND_TIED;
    const bool drawn = resultKind == KIND_DRAWN;
    if (decided) {
        if (side1Won)
            ++mi_side1Wins;
        else
            ++mi_side2Wins;
        CountInRow(side1Won ? rows.side1 : rows.side2, Outcome::WIN);
        CountInRow(side1Won ? rows.side2 : rows.side1, Outcome::LOSS);
    } else if (tied || drawn) {
        if (tied)
            ++mi_ties;
        else
            ++mi_draws;
        CountInRow(rows.side1, tied ? Outcome::TIE : Outcome::DRAW);
        CountInRow(rows.side2, tied ? Outcome::TIE : Outcome::DRAW);
    }
    if (oneDay)
        AddOdiPoints(*this, rows, winnerId, resultKind);

    // The first job-security move, against the other side's top ten.
    if (decided) {
        UpdateSecurity(side1Won ? nation1 : nation2, SECURITY_WIN, side1Won ? tenRating2 : tenRating1);
        UpdateSecurity(side1Won ? nation2 : nation1, SECURITY_LOSS, side1Won ? tenRating1 : tenRating2);
    } else if (tied || drawn) {
        UpdateSecurity(nation1, tied ? SECURITY_TIE : SECURITY_DRAW, tenRating2);
        UpdateSecurity(nation2, tied ? SECURITY_TIE : SECURITY_DRAW, tenRating1);
    }
    ++mi_matchesPlayed;

    // The coaches' records and the second job-security move. A sacking in
    // the first move has already cleared the nation's coach.
    if (decided) {
        CCountry* winner = side1Won ? nation1 : nation2;
        CCountry* loser = side1Won ? nation2 : nation1;
        BookNationResult(winner, COACH_WIN, SECURITY_WIN, side1Won ? elevenRating2 : elevenRating1, "Series", mi_id);
        BookNationResult(loser, COACH_LOSS, SECURITY_LOSS, side1Won ? elevenRating1 : elevenRating2, "Series", mi_id);
    } else if (tied || drawn) {
        // Both coaches keep their record before either nation's job
        // security moves.
        const int coachCode = tied ? COACH_TIE : COACH_DRAW;
        const int securityCode = tied ? SECURITY_TIE : SECURITY_DRAW;
        RecordCoach(nation1, coachCode, mi_id);
        RecordCoach(nation2, coachCode, mi_id);
        UpdateSecurity(nation1, securityCode, elevenRating2);
        UpdateSecurity(nation2, securityCode, elevenRating1);
    }
}

void CInternationalSeries::ApplyOdiRankingPoints(int32_t winnerId, int32_t resultKind)
{
    CCompetition* table = FindCompetition(COMPID_ODI_RANKING);
    if (!table) {
        AddCareerProblem("Series %d: no ranking table %d; the match earns no ranking points", mi_id,
                         COMPID_ODI_RANKING);
        return;
    }
    AddOdiPoints(*this, FindRankingRows(*this, *table, "ranking points"), winnerId, resultKind);
}

void CInternationalSeries::ApplyTestRankingPoints()
{
    const CCompetition* table = FindCompetition(COMPID_TEST_RANKING);
    if (!table) {
        AddCareerProblem("Series %d: no ranking table %d; the series earns no ranking points", mi_id,
                         COMPID_TEST_RANKING);
        return;
    }
    // Only the ratings are read here; a side without a row rates 0.
    const CTableRow* row1 = nullptr;
    const CTableRow* row2 = nullptr;
    for (const CTableRow& row : table->mv_table) {
        if (!row1 && row.mi_teamId == mi_side1)
            row1 = &row;
        if (!row2 && row.mi_teamId == mi_side2)
            row2 = &row;
    }
    if (!row1)
        AddCareerProblem("Series %d: nation %d has no row in table %d; it counts as unrated", mi_id, mi_side1,
                         table->mi_id);
    if (!row2)
        AddCareerProblem("Series %d: nation %d has no row in table %d; it counts as unrated", mi_id, mi_side2,
                         table->mi_id);

    // Series points: a win is worth one, a draw or tie half to each side;
    // a series of more than one match gives its winner one more (half each
    // when it is level) and counts as one more ranking match.
    const float shared = 0.5f * static_cast<float>(int64_t{mi_draws} + mi_ties);
    float s1 = static_cast<float>(mi_side1Wins) + shared;
    float s2 = static_cast<float>(mi_side2Wins) + shared;
    int32_t matches = mi_matchesScheduled;
    if (mi_matchesScheduled > 1) {
        if (mi_side1Wins > mi_side2Wins) {
            s1 += 1.0f;
        } else if (mi_side2Wins > mi_side1Wins) {
            s2 += 1.0f;
        } else {
            s1 += 0.5f;
            s2 += 0.5f;
        }
        matches = SaturateToInt32(int64_t{mi_matchesScheduled} + 1);
    }

    const int64_t r1 = RowRating(row1, false);
    const int64_t r2 = RowRating(row2, false);
    float p1 = 0.0f;
    float p2 = 0.0f;
    if (std::abs(r1 - r2) < CLOSE_RATINGS) {
        p1 = static_cast<float>(r2 + 50) * s1 + static_cast<float>(r2 - 50) * s2;
        p2 = static_cast<float>(r1 + 50) * s2 + static_cast<float>(r1 - 50) * s1;
    } else {
        const bool side1Stronger = r1 > r2;
        const int64_t rx = side1Stronger ? r1 : r2;
        const int64_t ry = side1Stronger ? r2 : r1;
        const float sx = side1Stronger ? s1 : s2;
        const float sy = side1Stronger ? s2 : s1;
        const float px = static_cast<float>(rx + 10) * sx + static_cast<float>(rx - 90) * sy;
        const float py = static_cast<float>(ry + 90) * sy + static_cast<float>(ry - 10) * sx;
        p1 = side1Stronger ? px : py;
        p2 = side1Stronger ? py : px;
    }
    mi_side1RankingPoints = Truncate(p1);
    mi_side2RankingPoints = Truncate(p2);
    mi_side1RankingMatches = matches;
    mi_side2RankingMatches = matches;
}

void CInternationalSeries::ClearTail()
{
    const int32_t id = mi_id;
    const int32_t tourValue = mi_tourValue;
    const int32_t state = mi_state;
    const int32_t side1 = mi_side1;
    const int32_t side2 = mi_side2;
    *this = CInternationalSeries();
    mi_id = id;
    mi_tourValue = tourValue;
    mi_state = state;
    mi_side1 = side1;
    mi_side2 = side2;
}

namespace {

// A triangular tournament's title names its three sides in its order; a
// tournament without three sides has none.
std::string TriangularTitle(const CTriangularTournament* tournament)
{
    if (!tournament || tournament->mv_teams.size() < 3)
        return std::string();
    const std::string a = NationShortName(tournament->mv_teams[0]);
    const std::string b = NationShortName(tournament->mv_teams[1]);
    const std::string c = NationShortName(tournament->mv_teams[2]);
    char text[64];
    std::snprintf(text, sizeof text, "Triangular Tournament (%s, %s, %s)", a.c_str(), b.c_str(), c.c_str());
    return text;
}

} // namespace

std::string CInternationalSeries::GetMatchTitle() const
{
    if (IsOneDaySeries(mi_id) && mi_triangularId > 0) {
        const std::string title = TriangularTitle(FindTriangularTournament(mi_triangularId));
        if (!title.empty())
            return title;
        // Without its tournament the pair's matches are numbered as a
        // series of their own.
    }
    static const char* const ONE_DAY_TITLES[] = {
        "1st One Day International", "2nd One Day International", "3rd One Day International",
        "4th One Day International", "5th One Day International", "6th One Day International",
        "7th One Day International", "8th One Day International",
    };
    static const char* const TEST_TITLES[] = {
        "1st Test Match", "2nd Test Match", "3rd Test Match", "4th Test Match", "5th Test Match", "6th Test Match",
    };
    const bool oneDay = IsOneDaySeries(mi_id);
    const int32_t count = oneDay ? static_cast<int32_t>(std::size(ONE_DAY_TITLES))
                                 : static_cast<int32_t>(std::size(TEST_TITLES));
    if (mi_matchesPlayed < 0 || mi_matchesPlayed >= count)
        return "";
    return oneDay ? ONE_DAY_TITLES[mi_matchesPlayed] : TEST_TITLES[mi_matchesPlayed];
}

std::string CInternationalSeries::GetStatusText() const
{
    // A match that ended today counts from the moment it ended, not from the
    // evening's booking; and a series whose every match is played has been
    // decided, though its tour closes it days later.
    const CUnbookedSeriesResults today = UnbookedSeriesResults(*this);
    const int32_t side1Wins = mi_side1Wins + today.mi_side1Wins;
    const int32_t side2Wins = mi_side2Wins + today.mi_side2Wins;
    const bool allPlayed =
        mi_triangularId <= 0 && mi_matchesScheduled > 0 && mi_matchesPlayed + today.mi_played >= mi_matchesScheduled;
    const bool finished = mi_state == SERIESSTATE_FINISHED || allPlayed;
    char text[96];
    if (side1Wins == side2Wins) {
        std::snprintf(text, sizeof text, finished ? "Series drawn %d-%d" : "Series is level at %d-%d", side1Wins,
                      side2Wins);
        return text;
    }
    const bool side1Leads = side1Wins > side2Wins;
    const std::string leader = NationName(side1Leads ? mi_side1 : mi_side2);
    const int32_t leaderWins = side1Leads ? side1Wins : side2Wins;
    const int32_t otherWins = side1Leads ? side2Wins : side1Wins;
    std::snprintf(text, sizeof text, finished ? "%s won the series %d-%d" : "%s lead the series %d-%d",
                  leader.c_str(), leaderWins, otherWins);
    return text;
}

void RecomputeRankingTables(CCompetition& competition, int32_t kind)
{
    NoteCareerStep("RecomputeRankingTables", kind);
    if (kind != 0 && kind != 1) {
        AddCareerProblem("Ranking table %d: kind %d is neither Tests (0) nor one-day (1); not rebuilt",
                         competition.mi_id, kind);
        return;
    }
    if (!g_pCalendar) {
        AddCareerProblem("Ranking table %d: no calendar to age the series by; not rebuilt", competition.mi_id);
        return;
    }
    const bool oneDay = kind == 1;
    const int32_t year = g_pCalendar->m_date.mi_year;

    // Sums in single precision, one per row, each added to in list order of
    // the series.
    struct CSums {
        float points = 0.0f;
        float matches = 0.0f;
    };
    std::vector<CSums> sums(competition.mv_table.size());
    for (CInternationalSeries& series : g_InternationalSeries) {
        if (IsOneDaySeries(series.mi_id) != oneDay || series.mi_state != SERIESSTATE_FINISHED)
            continue;
        const int64_t age = static_cast<int64_t>(year) - series.mi_startYear;
        if (age > 3) {
            // Too old for the tables, now and in every later year.
            series.mi_state = SERIESSTATE_EXPIRED;
            continue;
        }
        float weight = 1.0f;
        if (oneDay) {
            if (age == 3)
                weight = 0.33f;
            else if (age == 2)
                weight = 0.66f;
        } else if (age == 3) {
            weight = 0.5f;
        }
        for (size_t i = 0; i < competition.mv_table.size(); ++i) {
            const int32_t nation = competition.mv_table[i].mi_teamId;
            int32_t points = 0;
            int32_t matches = 0;
            if (series.mi_side1 == nation) {
                points = series.mi_side1RankingPoints;
                matches = series.mi_side1RankingMatches;
            } else if (series.mi_side2 == nation) {
                points = series.mi_side2RankingPoints;
                matches = series.mi_side2RankingMatches;
            } else {
                continue;
            }
            sums[i].points += weight * static_cast<float>(points);
            sums[i].matches += weight * static_cast<float>(matches);
        }
    }
    // The weighted sums are rounded, not cut: cutting 1.98 matches to 1 would
    // nearly double a rating that no match had earned.
    for (size_t i = 0; i < competition.mv_table.size(); ++i) {
        CTableRow& row = competition.mv_table[i];
        if (oneDay) {
            row.mi_odiRankingPoints = RoundToNearest(sums[i].points);
            row.mi_odiRankingMatches = RoundToNearest(sums[i].matches);
        } else {
            row.mi_testRankingPoints = RoundToNearest(sums[i].points);
            row.mi_testRankingMatches = RoundToNearest(sums[i].matches);
        }
    }
    competition.SortTable();
    competition.UpdatePositions();
}

void InstallInternationalLookups()
{
    // A match title names the tour's visitors and hosts: a Test or one-day
    // series' sides, or a triangular tournament's touring side and host.
    // Without a record the match's own sides stay.
    SetSeriesNationsLookup([](int competitionId, int& touringId, int& hostId) {
        if (IsOneDaySeries(competitionId)) {
            if (const CTriangularTournament* tournament = FindTriangularTournament(competitionId)) {
                if (tournament->mv_teams.size() >= 2) {
                    touringId = tournament->mv_teams[1];
                    hostId = tournament->mi_host;
                    return;
                }
            }
        }
        if (const CInternationalSeries* series = FindInternationalSeries(competitionId)) {
            touringId = series->mi_side2;
            hostId = series->mi_side1;
        }
    });
    // A triangular tournament is no tour of one nation by another: its
    // matches carry the tournament's title, whichever two of its sides play.
    SetTournamentTitleLookup([](int competitionId) {
        return IsOneDaySeries(competitionId) ? TriangularTitle(FindTriangularTournament(competitionId)) : std::string();
    });
    // The series news gives the score of the series, the larger number
    // first ("3-1", "2-2"); an unknown series gives nothing.
    SetSeriesResultLookup([](int32_t seriesId) -> std::string {
        const CInternationalSeries* series = FindInternationalSeries(seriesId);
        if (!series)
            return "";
        const int32_t high = std::max(series->mi_side1Wins, series->mi_side2Wins);
        const int32_t low = std::min(series->mi_side1Wins, series->mi_side2Wins);
        char text[32];
        std::snprintf(text, sizeof text, "%d-%d", high, low);
        return text;
    });
}
