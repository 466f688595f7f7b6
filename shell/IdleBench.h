#pragma once
// "kestrelbay [window] --idle-bench SECONDS": the game's own main loop left
// alone, first on the main menu and then on the home page of a new career
// (New Game, the first club, Continue, clicked as a user would), for SECONDS
// each. Prints the share of a core the whole process used on each screen,
// with the ticks and frames the loop ran meanwhile. The saves, output and
// options folders are a temporary folder of the run's own, removed at the
// end, so the user's documents are never touched.

// The seconds asked for with "--idle-bench SECONDS" anywhere on the command
// line; 0 when the option is not there, -1 when its value is missing or not
// a number of seconds from 1 to 3600.
double IdleBenchSeconds(int argc, char** argv);

// Points the saves, output and options folders at a new temporary folder.
// False when it cannot be made.
bool UseIdleBenchFolders();
// Removes that folder again.
void RemoveIdleBenchFolders();

// Runs the loop through both screens (in place of CGame::Run) and prints
// the figures. The exit code: 0 when both screens were measured, 1 when the
// loop ended early or a screen was never reached.
int RunIdleBench(double seconds);
