#pragma once
// The career's part of program start: plugs the career's initialisation of a
// freshly loaded world into the world loader's career step. The game and the
// tools call it once, beside InstallEngineStartup, before loading the world.
// It also gives the match titles and the news the international series.
void InstallCareerStartup();

// The career's initialisation of a freshly loaded world (what the loader's
// career step runs).
void InitialiseCareerWorld();
