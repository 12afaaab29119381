#include "forms/program/start.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>

#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <exception>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "centrala.h"
#include "forms/lacze/laczenie.h"
#include "forms/lacze/oprawa.h"
#include "forms/lacze/otwieranieokien.h"
#include "forms/program/interfejsgui.h"
#include "forms/program/oknoglowne.h"
#include "forms/program/zapiszzmiany.h"
#include "forms/ramka/teksty.h"

void pokazWyjatek(const char* tekst)
{
    oknoKomunikatu(QApplication::activeWindow(), QMessageBox::Critical, QStringLiteral("vardocfg"),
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

// SIGTERM, SIGINT and SIGHUP (logout, kill, Ctrl+C in a terminal, a closed
// terminal) end the program as closing its window does, so that shutdown runs
// and the settings are kept.
// The handler only notes the signal and writes a byte to a pipe; the message
// loop (also the loop of a modal box shown during start-up) reads it.
int potokSygnalow[2] = {-1, -1};
volatile sig_atomic_t sygnalOdebrany = 0;
bool petlaGlowna = false;
// The level of the main message loop (modal windows run nested loops).
int poziomPetliGlownej = 1;

void obsluzSygnal(int)
{
    sygnalOdebrany = 1;
    const char b = 1;
    [[maybe_unused]] const ssize_t n = ::write(potokSygnalow[1], &b, 1);
}

// Closes whatever modal window start-up has open, as its close box would.
void zamknijOknoModalne()
{
    QWidget* m = QApplication::activeModalWidget();
    if (auto* d = qobject_cast<QDialog*>(m))
        d->reject();
    else if (m)
        m->close();
}

// The road a signal takes once the main window is up: the same as the main
// window's close box, from the top window down. Each open window is closed as
// its own close box closes it (a running transfer stops as its "Zakończ"
// stops it), and the questions this raises are the user's to answer: a window
// that stays open ends the road and the program goes on. Back in the main
// loop, the main window's close asks about unsaved changes. A signal while
// the road is on its way (a question open) ends the program at once through
// the normal shutdown, without saving: the user asked twice.
class DrogaKonca : public QObject {
public:
    explicit DrogaKonca(QObject* wlasciciel) : QObject(wlasciciel), krok(new QTimer(this))
    {
        krok->setSingleShot(true);
        krok->setInterval(10);
        QObject::connect(krok, &QTimer::timeout, [this] { dalej(); });
    }

    void sygnal()
    {
        // The save question open on top (the user closed the window) counts
        // as the first request. Under a window it opened (the save's file
        // dialog) it does not: that window is closed first, back to the
        // question.
        if (trwa || (ZapiszForm && QApplication::activeModalWidget() == ZapiszForm)) {
            trwa = false;
            krok->stop();
            QCoreApplication::exit(0);
            return;
        }
        trwa = true;
        // Closing the start-up about box no longer leads on to the connect
        // dialog: the user is leaving.
        if (MainForm)
            MainForm->ustalPierwszaAktywacja(false);
        dalej();
    }
    void zeruj()
    {
        trwa = false;
        krok->stop();
    }

protected:
    // While the road closes a window: the panel choice shown from inside that
    // close is closed as its close box closes it (the default model is
    // taken), once its own loop runs.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o == WyborCentraliForm && trwa)
            QMetaObject::invokeMethod(WyborCentraliForm, "close", Qt::QueuedConnection);
        return false;
    }

private:
    void dalej()
    {
        if (!trwa)
            return;
        if (QWidget* p = QApplication::activePopupWidget()) {
            p->close();
            krok->start();
            return;
        }
        if (QWidget* m = QApplication::activeModalWidget()) {
            QPointer<QWidget> okno(m);
            // The connect dialog closed off-line opens the panel choice from
            // inside its close; the road closes that choice too.
            qApp->installEventFilter(this);
            m->close();
            qApp->removeEventFilter(this);
            if (!trwa)
                return;  // a second signal came while a question was open
            if (okno && okno->isVisible()) {
                trwa = false;  // the user kept it open: the program goes on
                return;
            }
            // What follows the window's close runs first (the end dialog of a
            // transfer, a read put back).
            krok->start();
            return;
        }
        // A window just closed whose nested loop has not returned yet.
        if (QThread::currentThread()->loopLevel() > poziomPetliGlownej) {
            krok->start();
            return;
        }
        if (MainForm && MainForm->isVisible())
            MainForm->close();
        else
            QCoreApplication::quit();
        trwa = false;
    }

    QTimer* krok;
    bool trwa = false;
};

QPointer<DrogaKonca> drogaKonca;

void podlaczSygnaly(QApplication& aplikacja)
{
    // Once per application object: the notifier lives as long as it does.
    static QApplication* podlaczona = nullptr;
    if (potokSygnalow[0] < 0 || podlaczona == &aplikacja)
        return;
    podlaczona = &aplikacja;
    auto* czujnik = new QSocketNotifier(potokSygnalow[0], QSocketNotifier::Read, &aplikacja);
    drogaKonca = new DrogaKonca(&aplikacja);
    // Until the main loop runs, every modal box start-up shows is closed at
    // once, so that start-up ends and goes straight to shutdown.
    auto* zamykacz = new QTimer(&aplikacja);
    zamykacz->setInterval(20);
    QObject::connect(zamykacz, &QTimer::timeout, [zamykacz] {
        if (petlaGlowna)
            zamykacz->stop();
        else
            zamknijOknoModalne();
    });
    QObject::connect(czujnik, &QSocketNotifier::activated, [zamykacz] {
        char b;
        while (::read(potokSygnalow[0], &b, 1) > 0) {
        }
        if (!petlaGlowna) {
            zamknijOknoModalne();
            zamykacz->start();
        } else {
            drogaKonca->sygnal();
        }
    });
}

}  // namespace

void przechwycSygnaly()
{
    if (potokSygnalow[0] < 0 && ::pipe2(potokSygnalow, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    struct sigaction sa = {};
    sa.sa_handler = obsluzSygnal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    // A hangup the program was started to ignore (nohup) stays ignored.
    struct sigaction hup = {};
    if (sigaction(SIGHUP, nullptr, &hup) == 0 && hup.sa_handler != SIG_IGN)
        sigaction(SIGHUP, &sa, nullptr);
    // A write past the file-size limit fails with EFBIG, which the save
    // reports, instead of ending the program with the work unsaved; a write
    // to a pipe or socket whose reader has gone (the display's connection
    // among them) fails with EPIPE, and the toolkit ends the program its
    // own way when the display is lost.
    struct sigaction ignoruj = {};
    ignoruj.sa_handler = SIG_IGN;
    sigemptyset(&ignoruj.sa_mask);
    sigaction(SIGXFSZ, &ignoruj, nullptr);
    sigaction(SIGPIPE, &ignoruj, nullptr);
}

int przebiegProgramu(QApplication& aplikacja)
{
    QApplication::setApplicationName(QStringLiteral("vardocfg"));
    przechwycSygnaly();
    podlaczSygnaly(aplikacja);
    sygnalOdebrany = 0;
    petlaGlowna = false;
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
        podlaczOknaLacza();
        ustalZapisKonfiguracji([](QWidget*) { return MainForm->Zapisdopliku2Click(); });
        // A signal that came during start-up goes straight to shutdown.
        if (!sygnalOdebrany) {
            MainForm->show();
            petlaGlowna = true;
            poziomPetliGlownej = QThread::currentThread()->loopLevel() + 1;
            aplikacja.exec();
        }
    } catch (const std::exception& e) {
        pokazWyjatek(e.what());
    } catch (...) {
        pokazWyjatek("Nieznany wyjątek");
    }
    petlaGlowna = false;
    if (drogaKonca)
        drogaKonca->zeruj();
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
