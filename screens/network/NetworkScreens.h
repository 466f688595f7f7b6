#pragma once
// Puts the network game's set-up page (NETWORK_SCREEN) into the game
// object's screen table in place of its placeholder. The game's start and
// every headless game that shows it call it once the game object has its
// table.
void RegisterNetworkScreens();

// Stops the network game for good: the server's connections and listening
// socket closed, the client's socket closed and the network log closed.
// The screen's Leave runs it; the program's end runs it once more, so that
// no socket outlives the program whatever screen it ended on.
void CloseNetworkGame();
