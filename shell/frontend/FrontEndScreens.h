#pragma once
// The shell's own screens: loading, main menu, new career, exit and the
// player-name editor.

// Puts all of them into the game object's screen table in place of their
// placeholders.
void RegisterFrontEndScreens();
