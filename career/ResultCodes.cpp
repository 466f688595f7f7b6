// The coach's record and the job security of one side after a result, and
// the runs and balls of a match in the two table rows.
#include "career/ResultCodes.h"

#include "career/CareerProblems.h"
#include "world/Competition.h"
#include "world/Team.h"
#include "world/WorldTables.h"

// Adds a finished match to running records: coach, nation and table row. BookNationResult reaches
// the coach through RecordCoachResult, while AddRunsAndBalls works on the rows alone.
void RecordCoachResult(int32_t coachId, int code, const char* owner, int32_t ownerId, const char* sideWord,
                       int32_t sideId)
{
    if (coachId <= 0)
        return;
    if (CStaff* coach = FindStaff(coachId))
        coach->RecordResult(code);
    else
        AddCareerProblem("%s %d: coach %d of %s %d is not in the world; his record is left alone", owner, ownerId,
                         coachId, sideWord, sideId);
}

// The two codes are not interchangeable: a tie is coachCode 4 but securityCode 3, a draw 3 and 4.
void BookNationResult(CCountry* nation, int coachCode, int securityCode, float opponentRating, const char* owner,
                      int32_t ownerId)
{
    if (!nation)
        return;
    RecordCoachResult(nation->mi_coachId, coachCode, owner, ownerId, "nation", nation->mi_id);
    // Runs even when no coach was found above.
    nation->UpdateJobSecurity(securityCode, opponentRating);
}

// Totals accumulate, so call it once per match. With home 250 off 300 and away 240 off 290, the
// away row gains 240 for, 290 faced, 250 against and 300 bowled.
void AddRunsAndBalls(CTableRow* homeRow, CTableRow* awayRow, int32_t homeRuns, int32_t homeBalls, int32_t awayRuns,
                     int32_t awayBalls)
{
    if (homeRow) {
        homeRow->mi_runsFor += homeRuns;
        homeRow->mi_ballsFaced += homeBalls;
        homeRow->mi_runsAgainst += awayRuns;
        homeRow->mi_ballsBowled += awayBalls;
    }
    if (awayRow) {
        awayRow->mi_runsFor += awayRuns;
        awayRow->mi_ballsFaced += awayBalls;
        awayRow->mi_runsAgainst += homeRuns;
        awayRow->mi_ballsBowled += homeBalls;
    }
}
