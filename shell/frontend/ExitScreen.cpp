#include "shell/frontend/ExitScreen.h"

void RegisterExitScreen() {}
