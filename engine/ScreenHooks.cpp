// The engine's calls into the screens.
#include "engine/ScreenHooks.h"

CScreenHooks& ScreenHooks()
{
    // Built on first call, so other static initialisers can already use it.
    static CScreenHooks hooks;
    return hooks;
}

void ResetScreenHooks()
{
    // Assigned in place, so references already handed out stay valid.
    ScreenHooks() = CScreenHooks{};
}

void StartBallReplay(CMatch& match, CBallReplay* replay)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (ScreenHooks().startBallReplay)
        ScreenHooks().startBallReplay(match, replay);
}

void BallReplayStored(const CMatch& match, int index)
{
    if (ScreenHooks().ballReplayStored)
        ScreenHooks().ballReplayStored(match, index);
}
