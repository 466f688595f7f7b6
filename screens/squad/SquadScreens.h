#pragma once
// Puts the squad screens (the player page and the player search) into the game object's screen
// table in place of their placeholders. The game's start and every headless
// game that shows them call it once the game object has its table.
void RegisterSquadScreens();
