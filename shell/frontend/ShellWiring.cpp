#include "shell/frontend/ShellWiring.h"

void InstallShellHooks() {}
