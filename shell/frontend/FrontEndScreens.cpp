/*
 * Runs the front end's register functions in turn. The game object must exist first:
 * RegisterLoadingScreen, for one, does nothing without it.
 */
#include "shell/frontend/FrontEndScreens.h"

#include "shell/frontend/DataEditorScreen.h"
#include "shell/frontend/ExitScreen.h"
#include "shell/frontend/LoadingScreen.h"
#include "shell/frontend/MenuScreen.h"
#include "shell/frontend/SetupGameScreen.h"

void RegisterFrontEndScreens()
{
    RegisterLoadingScreen();
    RegisterMenuScreen();
    RegisterSetupGameScreen();
    RegisterExitScreen();
    RegisterDataEditorScreen();
}
