// The game's executable. Run it from the game folder (db/, graphics/ and
// audio/ beside it); "window" as the first argument asks for a window.
#include "screens/competitions/CompetitionScreens.h"
#include "screens/matchday/MatchDayScreens.h"
#include "screens/network/NetworkScreens.h"
#include "screens/office/OfficeScreens.h"
#include "screens/squad/SquadScreens.h"
#include "shell/Program.h"
#include "shell/Screens.h"

int main(int argc, char** argv)
{
    // The built screens replace their placeholders when the screen table is made.
    AddScreenRegistrar(RegisterMatchDayScreens);
    AddScreenRegistrar(RegisterOfficeScreens);
    AddScreenRegistrar(RegisterSquadScreens);
    AddScreenRegistrar(RegisterCompetitionScreens);
    AddScreenRegistrar(RegisterNetworkScreens);
    const int exitCode = RunProgram(argc, argv);
    // Whatever screen the run ended on, the network game's sockets and log
    // are closed before the program goes.
    CloseNetworkGame();
    return exitCode;
}
