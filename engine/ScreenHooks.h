#pragma once
// What the engine asks of the screens. The engine never includes the shell:
// the match screen fills these hooks when it starts, and tests set them to
// observe the calls. An empty hook does nothing. Sound cues are not here:
// the engine plays them with PlayEventSound (world/SmallRoutines.h), whose
// hooks the shell fills.
#include <functional>

class CMatch;
class CBallReplay;

struct CScreenHooks {
    // Offers the last recorded ball of a match with a human side to the
    // match screen's replay player (replay may be null: no replay). The
    // screen may set the match's decision to wait for the user.
    std::function<void(CMatch& match, CBallReplay* replay)> startBallReplay;
    // Told of every replay the watched match stores (`index` in its list),
    // as soon as it is stored and still holds its events. Nothing in the
    // game fills it; tools and tests look at the replays with it.
    std::function<void(const CMatch& match, int index)> ballReplayStored;
};

// The program's one set of hooks.
CScreenHooks& ScreenHooks();
// Empties every hook (tests restore the quiet default with it).
void ResetScreenHooks();

// The engine's call; it does nothing while its hook is empty.
void StartBallReplay(CMatch& match, CBallReplay* replay);
void BallReplayStored(const CMatch& match, int index);
