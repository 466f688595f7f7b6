#pragma once
// The engine's part of program start: fills the 2D view's tables (the field
// geometry every match uses) and plugs the ball-by-ball text tables into the
// last step of the world loader. The shell and the tools call this once
// before loading the world.
void InstallEngineStartup();
