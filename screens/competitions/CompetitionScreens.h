#pragma once
// Puts the competition screens (the competition centre and the
// competition summary) into the game
// object's screen table in place of their placeholders. The game's start
// and every headless game that shows them call it once the game object has
// its table.
void RegisterCompetitionScreens();
