// Entry point: no command-line arguments; the program's run is in forms/program/start.
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "forms/program/start.h"

namespace {

// While the application object connects to the display, Qt's messages are
// held back: when no display can be opened the user gets one line saying so
// and exit code 1 instead of Qt's report and an abort.
std::vector<std::string> wstrzymane;

void bezEkranu(QtMsgType typ, const QMessageLogContext&, const QString& tekst)
{
    if (typ == QtFatalMsg) {
        std::fputs("vardocfg: program potrzebuje ekranu graficznego (X11 lub Wayland), "
                   "a żadnego nie można otworzyć\n",
                   stderr);
        std::fflush(stderr);
        ::_exit(1);
    }
    wstrzymane.push_back(tekst.toLocal8Bit().toStdString());
}

// The soft limit of open files is raised to the hard one, the most room the
// system allows: with no descriptor free, the toolkit aborts when it opens a
// file dialog.
void podniesLimitPlikow()
{
    struct rlimit limit = {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    podniesLimitPlikow();
    przechwycSygnaly();
    const QtMessageHandler poprzedni = qInstallMessageHandler(bezEkranu);
    TAplikacja aplikacja(argc, argv);
    qInstallMessageHandler(poprzedni);
    for (const std::string& w : wstrzymane)
        std::fprintf(stderr, "%s\n", w.c_str());
    wstrzymane.clear();
    return przebiegProgramu(aplikacja);
}
