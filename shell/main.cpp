// The game's executable. Run it from the game folder (db/, graphics/ and
// audio/ beside it); "window" as the first argument asks for a window.
#include "screens/GameScreens.h"
#include "screens/network/NetworkScreens.h"
#include "shell/Program.h"

int main(int argc, char** argv)
{
    // Every screen library puts its screens into the table when it is made.
    AddGameScreenRegistrars();
    const int exitCode = RunProgram(argc, argv);
    // Whatever screen the run ended on, the network game's sockets and log
    // are closed before the program goes.
    CloseNetworkGame();
    return exitCode;
}
