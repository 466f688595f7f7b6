#pragma once
// g_databaseSet, the database set the world is read from, lives with the readers.
#include "world/Database.h"

// The program entry's work: start, the main loop, and shutdown. Returns the
// exit code: 0 after a normal run (also when the shell resources could not be
// created), 1 when the system set-up failed or the calendar could not be made.
// A start word after the optional "window" names the screen the loading
// screen opens instead of the main menu (StartScreenFromWords).
// With "--idle-bench SECONDS" the loop runs the idle benchmark instead
// (shell/IdleBench.h), whose result is the exit code; a bad value gives 1.
int RunProgram(int argc, char** argv);


// Plugs the engine's and the career's parts of start-up into the world
// loader (the loading screen then runs them step by step) and points the
// career's screen calls at the shell. Once, before the main loop.
void InstallStartupHooks();
