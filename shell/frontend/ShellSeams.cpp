#include "shell/frontend/ShellSeams.h"

#include "career/CareerProblems.h"
#include "career/ScreenIds.h"
#include "shell/Game.h"
#include "world/SeriesState.h"

int32_t g_recordsClass = 0;
int32_t g_recordsCategory = 0;

CShellSeams& ShellSeams()
{
    static CShellSeams seams;
    return seams;
}

void ResetShellSeams() { ShellSeams() = CShellSeams{}; }

bool IsSeriesSquadReady()
{
    const CShellSeams& seams = ShellSeams();
    return seams.isSeriesSquadReady && seams.isSeriesSquadReady();
}

void StartSeriesMatch(int32_t scheduleIndex)
{
    // A loaded series file may carry any index; only an entry of the
    // schedule can be played.
    if (scheduleIndex < 0 || static_cast<size_t>(scheduleIndex) >= g_seriesSchedule.size()) {
        AddCareerProblem("Series match %d is not in the schedule of %zu: not started", scheduleIndex,
                         g_seriesSchedule.size());
        return;
    }
    const CShellSeams& seams = ShellSeams();
    if (seams.startSeriesMatch)
        seams.startSeriesMatch(scheduleIndex);
}

void OpenMatchScorecard(int32_t matchId)
{
    const CShellSeams& seams = ShellSeams();
    if (seams.openMatchScorecard)
        seams.openMatchScorecard(matchId);
}

void OpenRecordsScreen(int32_t recordClass, int32_t category)
{
    g_recordsClass = recordClass;
    g_recordsCategory = category;
    if (g_pGame)
        g_pGame->SwitchScreen(RECORDS_SCREEN);
}
