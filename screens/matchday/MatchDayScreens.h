#pragma once
// Puts the match-day screens into the game object's screen table in place of
// their placeholders, and connects the engine's screen hooks to them. The
// game's start and every headless game that shows these screens call it
// once the game object has its screen table.
void RegisterMatchDayScreens();

// What the saved-game loader calls once a load has replaced the match
// lists: every match-day screen lets go of what it held of the old matches
// (the replay shown and the 2D view's scene, the scorecard's match and
// page, the ball cells' replays, the player panel's innings and line, the
// plan and field editors' copies, the popups and the match screen's
// windows). RegisterMatchDayScreens installs it.
void MatchDayScreens_ForgetOldMatches();
