// Entry point: no command-line arguments; the program's run is in forms/start.
#include <QApplication>

#include "start.h"

int main(int argc, char** argv)
{
    QApplication aplikacja(argc, argv);
    return przebiegProgramu(aplikacja);
}
