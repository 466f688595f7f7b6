#include "shell/frontend/SetupGameScreen.h"

void RegisterSetupGameScreen() {}
