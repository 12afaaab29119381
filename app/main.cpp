// Entry point: no command-line arguments; the program's run is in forms/start.
#include "start.h"

int main(int argc, char** argv)
{
    TAplikacja aplikacja(argc, argv);
    return przebiegProgramu(aplikacja);
}
