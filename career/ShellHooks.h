#pragma once
// What the career asks of the screens. The career never includes the shell:
// the shell fills these hooks when it starts, and tests set them to observe
// the calls. An empty hook does nothing.
#include <functional>

struct CShellHooks {
    // The squad control shows "No team" and is disabled (the user's coach
    // has lost his side).
    std::function<void()> squadControlNoTeam;
    // The home page rebuilds its competition links (the user's side changed).
    std::function<void()> rebuildHomeLinks;
};

// The program's one set of hooks.
CShellHooks& ShellHooks();
// Empties every hook.
void ResetShellHooks();

// The career's calls; each does nothing while its hook is empty.
void ShowSquadControlNoTeam();
void RebuildHomeLinks();
