/*
 * Defines RegisterMenuScreen with an empty body, so calling it changes nothing.
 */
#include "shell/frontend/MenuScreen.h"

void RegisterMenuScreen() {}
