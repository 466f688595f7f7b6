// The game's executable. Run it from the game folder (db/, graphics/ and
// audio/ beside it); "window" as the first argument asks for a window.
#include "shell/Program.h"

int main(int argc, char** argv)
{
    return RunProgram(argc, argv);
}
