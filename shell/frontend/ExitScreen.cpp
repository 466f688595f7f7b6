#include "shell/frontend/ExitScreen.h"

uint8_t g_exitFromMenu = 0;

void RegisterExitScreen() {}
