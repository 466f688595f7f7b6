// A finished domestic match booked into its competition: the table, the
// prize money, the knockout draw's next round, the coaches' records and both
// clubs' job security.
#include "career/CareerProblems.h"
#include "career/ResultCodes.h"
#include "world/Competition.h"
#include "world/Team.h"
#include "world/WorldTables.h"

namespace {

constexpr int MONEY_PRIZE = 21;
constexpr float QUARTER_FINAL_PRIZE = 5000.0f;
constexpr float SEMI_FINAL_PRIZE = 10000.0f;

// Knockout slots, numbered from 1 as the draw numbers them.
constexpr int FIRST_SEMI_FINAL_SLOT = 9;
constexpr int LAST_SEMI_FINAL_SLOT = 12;
constexpr int FIRST_FINALIST_SLOT = 13;
constexpr int LAST_FINALIST_SLOT = 14;
constexpr int CHAMPION_SLOT = 15;

// What a league match pays its winner: the two top divisions pay best.
float MatchPrize(int32_t competitionId)
{
    if (competitionId == 1 || competitionId == 2)
        return 1350.0f;
    if (competitionId == 3 || competitionId == 4)
        return 450.0f;
    return 400.0f;
}

// Limited-overs leagues keep every match's runs and balls for the net run
// rate (match type 7 for show only).
bool KeepsRunsAndBalls(int32_t matchType)
{
    return matchType == 2 || matchType == 4 || matchType == 6 || matchType == 7;
}

// Puts the winner into the first free slot of first..last (numbered from 1);
// false when every one is taken.
bool EnterIntoFirstFreeSlot(int32_t (&slots)[CCompetition::KNOCKOUT_SLOTS], int first, int last, int32_t winner)
{
    for (int slot = first; slot <= last && slot <= CCompetition::KNOCKOUT_SLOTS; ++slot) {
        if (slots[slot - 1] == -1) {
            slots[slot - 1] = winner;
            return true;
        }
    }
    return false;
}

} // namespace

void CCompetition::RecordResult(int32_t homeId, int32_t awayId, int32_t winnerId, int32_t resultKind,
                                int32_t homeBattingBonus, int32_t awayBattingBonus, int32_t homeBowlingBonus,
                                int32_t awayBowlingBonus, int32_t homeRuns, int32_t homeBalls, int32_t awayRuns,
                                int32_t awayBalls)
{
    if (resultKind < KIND_WON_BY_WICKETS || resultKind > KIND_NO_RESULT) {
        AddCareerProblem("Competition %d: result kind %d of %d v %d is unknown; the result is not recorded", mi_id,
                         resultKind, homeId, awayId);
        return;
    }
    const bool decided = HasWinner(resultKind);
    const bool homeWon = decided && winnerId == homeId;
    if (decided && !homeWon && winnerId != awayId) {
        // A winner who did not play cannot be paid, tabled or credited.
        AddCareerProblem("Competition %d: winner %d of %d v %d is neither side; the result is not recorded", mi_id,
                         winnerId, homeId, awayId);
        return;
    }
    const int32_t loserId = decided ? (homeWon ? awayId : homeId) : 0;

    CTeam* homeClub = FindTeam(homeId);
    CTeam* awayClub = FindTeam(awayId);
    if (!homeClub)
        AddCareerProblem("Competition %d: home club %d is not in the world; its money, coach and job security are "
                         "left out",
                         mi_id, homeId);
    if (!awayClub)
        AddCareerProblem("Competition %d: away club %d is not in the world; its money, coach and job security are "
                         "left out",
                         mi_id, awayId);
    CTeam* winnerClub = decided ? (homeWon ? homeClub : awayClub) : nullptr;

    // 1. Every won match pays its winner.
    if (winnerClub)
        winnerClub->AddMoney(MONEY_PRIZE, MatchPrize(mi_id));

    if (mi_format == 1 && mi_stage == 0) {
        // 2. The league table. A side without a row is left out of it.
        CTableRow* homeRow = FindRow(homeId);
        CTableRow* awayRow = FindRow(awayId);
        if (!homeRow)
            AddCareerProblem("Competition %d: club %d has no table row; the result leaves it out", mi_id, homeId);
        if (!awayRow)
            AddCareerProblem("Competition %d: club %d has no table row; the result leaves it out", mi_id, awayId);
        struct Side {
            CTableRow* row;
            int32_t battingBonus;
            int32_t bowlingBonus;
            bool won;
        };
        const Side sides[] = {{homeRow, homeBattingBonus, homeBowlingBonus, homeWon},
                              {awayRow, awayBattingBonus, awayBowlingBonus, decided && !homeWon}};
        for (const Side& side : sides) {
            if (!side.row)
                continue;
            CTableRow& row = *side.row;
            row.mi_battingBonus += side.battingBonus;
            row.mi_bowlingBonus += side.bowlingBonus;
            const int32_t bonus = side.battingBonus + side.bowlingBonus;
            if (decided) {
                if (side.won) {
                    ++row.mi_wins;
                    row.CountRunsAfterWin();
                    // Competition 9 pays no bonus points to its winners.
                    row.mi_points += mi_winPoints + (mi_id == 9 ? 0 : bonus);
                } else {
                    ++row.mi_losses;
                    row.CountRunsAfterLoss();
                    row.mi_points += mi_lossPoints + bonus;
                }
            } else if (resultKind == KIND_TIED) {
                ++row.mi_ties;
                row.CountRunsAfterNoDecision();
                row.mi_points += mi_tiePoints + bonus;
            } else {
                // Drawn or abandoned: both count as a draw.
                ++row.mi_draws;
                row.CountRunsAfterNoDecision();
                row.mi_points += mi_drawPoints + bonus;
            }
        }
        if (KeepsRunsAndBalls(mi_matchType)) {
            // Every match counts, abandoned ones too.
            AddRunsAndBalls(homeRow, awayRow, homeRuns, homeBalls, awayRuns, awayBalls);
        }
    } else if (decided) {
        // 3. A knockout round: the winner goes through to the next one. The
        // semi-finals pair the quarter-final winners in the order their
        // matches are booked, not by a fixed bracket.
        if (mi_stage == 3) {
            if (EnterIntoFirstFreeSlot(mi_knockout, FIRST_SEMI_FINAL_SLOT, LAST_SEMI_FINAL_SLOT, winnerId) &&
                winnerClub)
                winnerClub->AddMoney(MONEY_PRIZE, QUARTER_FINAL_PRIZE);
        } else if (mi_stage == 4) {
            if (EnterIntoFirstFreeSlot(mi_knockout, FIRST_FINALIST_SLOT, LAST_FINALIST_SLOT, winnerId) && winnerClub)
                winnerClub->AddMoney(MONEY_PRIZE, SEMI_FINAL_PRIZE);
        } else if (mi_stage == 5) {
            EnterIntoFirstFreeSlot(mi_knockout, CHAMPION_SLOT, CHAMPION_SLOT, winnerId);
        }
    }

    // 4. The coaches' records (only a club with a coach has one to keep).
    auto recordCoach = [this](const CTeam* club, int code) {
        if (club)
            RecordCoachResult(club->mi_coachId, code, "Competition", mi_id, "club", club->mi_id);
    };
    int homeSecurityCode = 0;
    int awaySecurityCode = 0;
    if (decided) {
        recordCoach(winnerClub, COACH_WIN);
        recordCoach(FindTeam(loserId), COACH_LOSS);
        homeSecurityCode = homeWon ? SECURITY_WIN : SECURITY_LOSS;
        awaySecurityCode = homeWon ? SECURITY_LOSS : SECURITY_WIN;
    } else if (resultKind == KIND_TIED) {
        recordCoach(homeClub, COACH_TIE);
        recordCoach(awayClub, COACH_TIE);
        homeSecurityCode = awaySecurityCode = SECURITY_TIE;
    } else if (resultKind == KIND_DRAWN) {
        recordCoach(homeClub, COACH_DRAW);
        recordCoach(awayClub, COACH_DRAW);
        homeSecurityCode = awaySecurityCode = SECURITY_DRAW;
    }
    // Job security moves for every club, with or without a coach, the home
    // club first, each measured against the other's squad. A club with no
    // record counts as a squad of rating 0.
    if (homeSecurityCode != 0) {
        const float homeRating = homeClub ? homeClub->GetAverageSkillSum() : 0.0f;
        const float awayRating = awayClub ? awayClub->GetAverageSkillSum() : 0.0f;
        if (homeClub)
            homeClub->UpdateJobSecurity(homeSecurityCode, awayRating);
        if (awayClub)
            awayClub->UpdateJobSecurity(awaySecurityCode, homeRating);
    }

    // 5. The new order and places.
    SortTable();
    UpdatePositions();
}
