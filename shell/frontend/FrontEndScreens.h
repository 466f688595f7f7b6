#pragma once
// The shell's own screens: loading, main menu, new career and exit.

// Puts all of them into the game object's screen table in place of their
// placeholders.
void RegisterFrontEndScreens();
