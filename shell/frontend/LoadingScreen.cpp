#include "shell/frontend/LoadingScreen.h"

void RegisterLoadingScreen() {}
