#include "start.h"

#include <QApplication>
#include <QMessageBox>

#include <QSocketNotifier>

#include <exception>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "centrala.h"
#include "oknomenu.h"
#include "oprawa.h"
#include "uigui.h"

void pokazWyjatek(const char* tekst)
{
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("vardocfg"),
                          QString::fromUtf8(tekst));
}

bool TAplikacja::notify(QObject* odbiorca, QEvent* zdarzenie)
{
    try {
        return QApplication::notify(odbiorca, zdarzenie);
    } catch (const std::exception& e) {
        pokazWyjatek(e.what());
    } catch (...) {
        pokazWyjatek("Nieznany wyjątek");
    }
    return false;
}

namespace {

// SIGTERM and SIGINT (logout, kill, Ctrl+C in a terminal) end the program as
// closing its window does, so that shutdown runs and the settings are kept.
// The handler only writes a byte to a pipe; the loop reads it.
int potokSygnalow[2] = {-1, -1};

void obsluzSygnal(int)
{
    const char b = 1;
    [[maybe_unused]] const ssize_t n = ::write(potokSygnalow[1], &b, 1);
}

void przechwycSygnaly(QObject* rodzic)
{
    if (potokSygnalow[0] < 0 && ::pipe2(potokSygnalow, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* czujnik = new QSocketNotifier(potokSygnalow[0], QSocketNotifier::Read, rodzic);
    QObject::connect(czujnik, &QSocketNotifier::activated, [] {
        char b;
        while (::read(potokSygnalow[0], &b, 1) > 0) {
        }
        if (MainForm)
            MainForm->close();
        else
            QCoreApplication::quit();
    });
    struct sigaction sa = {};
    sa.sa_handler = obsluzSygnal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

}  // namespace

int przebiegProgramu(QApplication& aplikacja)
{
    QApplication::setApplicationName(QStringLiteral("vardocfg"));
    InterfejsGUI interfejs;
    ustalInterfejsUI(&interfejs);
    // The link's services join start-up and shutdown of the root.
    OprawaQt oprawa;
    zainstalujLacze(&oprawa);
    try {
        centrala = new Vardo7000();
        centrala->uruchomUslugi();
        centrala->ustalLimity();
        centrala->utworzKonfiguracje();
        utworzOknaStartowe();
        przechwycSygnaly(MainForm);
        MainForm->show();
        aplikacja.exec();
    } catch (const std::exception& e) {
        pokazWyjatek(e.what());
    } catch (...) {
        pokazWyjatek("Nieznany wyjątek");
    }
    // Services and a root that were not created are skipped.
    if (centrala) {
        centrala->zakonczUslugi();
        usun(centrala);
    }
    odinstalujLacze();
    usunOknaStartowe();
    ustalInterfejsUI(nullptr);
    return 0;
}
