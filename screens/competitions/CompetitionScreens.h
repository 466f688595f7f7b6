#pragma once
// Puts the competition screens (the competition centre, the competition
// summary, the records and top-rated screens, the custom game menu, the
// custom league's set-up and league, the international series and the
// match player) into the game object's screen table in place of their
// placeholders. The game's start and every headless game that shows them
// call it once the game object has its table.
void RegisterCompetitionScreens();
