#pragma once
// Puts the squad screens (the player page, the player search, the
// national page and the contract offer screen) into the game object's screen table in place of their
// placeholders, and points the career's national page layout at the page. The game's start and every headless
// game that shows them call it once the game object has its table.
void RegisterSquadScreens();
