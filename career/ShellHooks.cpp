// The career's hooks into the screens.
#include "career/ShellHooks.h"

CShellHooks& ShellHooks()
{
    static CShellHooks hooks;
    return hooks;
}

void ResetShellHooks() { ShellHooks() = CShellHooks(); }

void ShowSquadControlNoTeam()
{
    if (ShellHooks().squadControlNoTeam)
        ShellHooks().squadControlNoTeam();
}

void RebuildHomeLinks()
{
    if (ShellHooks().rebuildHomeLinks)
        ShellHooks().rebuildHomeLinks();
}
