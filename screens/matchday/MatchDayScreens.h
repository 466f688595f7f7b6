#pragma once
// Puts the match-day screens into the game object's screen table in place of
// their placeholders, and connects the engine's screen hooks to them. The
// game's start and every headless game that shows these screens call it
// once the game object has its screen table.
void RegisterMatchDayScreens();
