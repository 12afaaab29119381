// The program's run from start to end: the default root, start-up of the
// services, the configuration, the forms and the message loop, then shutdown
// in order. An exception that leaves start-up or the loop is shown in a message
// box and shutdown still runs.
#pragma once

#include <QApplication>

// The application object: an exception that leaves an event handler is shown
// in a message box and the message loop goes on.
class TAplikacja : public QApplication {
public:
    TAplikacja(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* odbiorca, QEvent* zdarzenie) override;
};

// Shows an exception's text in the program's error box.
void pokazWyjatek(const char* tekst);

// SIGTERM, SIGINT and SIGHUP (unless started ignored) from here on end the
// program through its shutdown; the entry point calls it first, before the
// application object exists. During start-up a signal goes straight to
// shutdown; once the main window is up it takes the main window's close road
// (windows closed from the top down as their close boxes close them, every
// question asked and honoured), and a second signal while a question is open
// ends the program at once, without saving. SIGXFSZ is ignored: a file that
// would pass the file-size limit fails to save with the reason. SIGPIPE is
// ignored: a write to a pipe or socket whose reader left fails with EPIPE.
void przechwycSygnaly();

// Runs the program on an existing application object; returns the exit code.
int przebiegProgramu(QApplication& aplikacja);
