/*
 * Keeps the one set of seams and the chosen record book, and passes open requests on to a seam or
 * the game object.
 */
#include "shell/frontend/ShellSeams.h"

#include "career/ScreenIds.h"
#include "shell/Game.h"

int32_t g_recordsClass = 0;
int32_t g_recordsCategory = 0;

CShellSeams& ShellSeams()
{
    static CShellSeams seams;
    return seams;
}

void ResetShellSeams() { ShellSeams() = CShellSeams{}; }

void OpenMatchScorecard(int32_t matchId)
{
    const CShellSeams& seams = ShellSeams();
    if (seams.openMatchScorecard)
        seams.openMatchScorecard(matchId);
}

void OpenRecordsScreen(int32_t recordClass, int32_t category)
{
    // Stored before the switch, so the new screen finds them set.
    g_recordsClass = recordClass;
    g_recordsCategory = category;
    if (g_pGame)
        g_pGame->SwitchScreen(RECORDS_SCREEN);
}
