#pragma once
// Connects the career to the shell: every hook the career calls the screens
// through is pointed at the game object, the message boxes and the shell
// controls. The program entry calls it once before the main loop; tests that
// want the real screen switches call it after making their game object.
void InstallShellHooks();
