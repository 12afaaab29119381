// The program's run from start to end: the default root, start-up of the
// services, the configuration, the forms and the message loop, then shutdown
// in order. An exception that leaves start-up or the loop is shown in a message
// box and shutdown still runs.
#pragma once

class QApplication;

// Runs the program on an existing application object; returns the exit code.
int przebiegProgramu(QApplication& aplikacja);
