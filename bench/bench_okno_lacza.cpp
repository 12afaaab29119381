// The link's windows under load. Part 1: a write and a read of the
// configuration (the first N objects of a model, all of them by default)
// against the simulated panel paced at the line speed, once through the
// engine alone and once through the send dialog, the transfer window and its
// end dialog; it prints both times, their ratio and the longest stall of the
// GUI event loop during the windows' run (a 10 ms timer that records its own
// lateness). Part 2: the event listing and its XML for 10,000 records.
//
//   bench_okno_lacza [model [baud [objects]]]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "centrala.h"
#include "modele.h"
#include "interfejs.h"
#include "jav90.h"
#include "forms/lacze/otwieranieokien.h"
#include "language.h"
#include "forms/lacze/oprawa.h"
#include "pamieczdarzen.h"
#include "plikkonfiguracji.h"
#include "pomoc_gui.h"
#include "rekordy_pamieci.h"
#include "portrs.h"
#include "stos.h"
#include "symulator.h"
#include "transmisjaRS.h"
#include "uslugilacza.h"
#include "forms/lacze/wydrukpamieci.h"

namespace {


// The longest lateness of a 10 ms timer while it runs.
class MiernikZastoju {
public:
    MiernikZastoju()
    {
        zegar.setInterval(10);
        zegar.setTimerType(Qt::PreciseTimer);
        QObject::connect(&zegar, &QTimer::timeout, [this] {
            const qint64 t = czas.restart();
            najdluzszy = std::max(najdluzszy, t - 10);
        });
    }
    void start()
    {
        najdluzszy = 0;
        czas.start();
        zegar.start();
    }
    qint64 stop()
    {
        zegar.stop();
        return najdluzszy;
    }

private:
    QTimer zegar;
    QElapsedTimer czas;
    qint64 najdluzszy = 0;
};

// The set-up the windows make, then the first request; returns when the end
// flag is raised, the GUI loop running meanwhile.
// What the send dialog and the read command set before a transfer.
void przygotuj(int typ)
{
    ustawFlagiZapisu();
    if (typ == Transmisja::ZAPIS) {
        for (int i = 0; i < liczbaJav90; ++i)
            tablicaJav90[i]->zerujNrPodblokuZapisu();
        stos->zerujPolozenieZapisu();
    } else {
        stos->zeruj();
        for (int i = 0; i < liczbaJav90; ++i)
            tablicaJav90[i]->zerujNrPodblokuOdczytu();
    }
}

double silnik(int typ, int ostatni)
{
    QElapsedTimer t;
    t.start();
    przygotuj(typ);
    transmisja->ustalTypTransmisji(typ);
    transmisja->ustalBlokDanych(0, ostatni);
    portRS->ustalReadIntervalTimeout(typ == Transmisja::ZAPIS ? 30 : 35);
    portRS->ustalTimeouty();
    portRS->ustalZdarzenie(3);
    // The end flag polled every millisecond, the GUI loop running meanwhile.
    QEventLoop petla;
    QTimer odpytanie;
    odpytanie.setTimerType(Qt::PreciseTimer);
    QObject::connect(&odpytanie, &QTimer::timeout, [&] {
        if (transmisja->czyKoniec())
            petla.quit();
    });
    odpytanie.start(1);
    petla.exec();
    const double s = t.elapsed() / 1000.0;
    transmisja->ustalTypTransmisji(Transmisja::TEST);
    transmisja->ustalBlokDanych(bazaPk, bazaPk + 1);
    return s;
}

// The same through the windows, the end dialog answered at once.
double okna(int typ, int ostatni)
{
    pomoc_gui::Odpowiedzi o;
    o.zawsze(QStringLiteral("TransKoniecForm"), [](QWidget* w) {
        pomoc_gui::Odpowiedzi::klik(w,
                                    w->findChild<QWidget*>(QStringLiteral("OkButton"))->isVisible()
                                        ? QStringLiteral("OkButton")
                                        : QStringLiteral("ZakonczButton"));
    });
    QElapsedTimer t;
    t.start();
    przygotuj(typ);
    transmisja->ustalTypTransmisji(typ);
    transmisja->ustalBlokDanych(0, ostatni);
    const bool ok = pokazTransmisje(nullptr, typ == Transmisja::ZAPIS ? 2002 : 2001);
    if (!ok)
        std::printf("  (the transfer did not complete)\n");
    return t.elapsed() / 1000.0;
}

void pamiec()
{
    wypelnijPamiecZdarzen();
    TWydrukPamieciForm okno(nullptr);
    QElapsedTimer t;
    t.start();
    okno.show();  // the listing is built as the window shows
    QCoreApplication::processEvents();
    const qint64 listing = t.elapsed();
    okno.hide();
    t.restart();
    const std::string x = xmlPamieci();
    const qint64 xml = t.elapsed();
    std::printf("event listing: %d records, %d lines shown in %lld ms; XML (%zu bytes) in %lld ms\n",
                pamiecZdarzen->podajLiczbeOdczytanych(), int(okno.podajWiersze().size()),
                static_cast<long long>(listing), x.size(), static_cast<long long>(xml));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as soon as it is known
    language = new Language();
    const int model = argc > 1 ? std::atoi(argv[1]) : najwiekszyModel();
    const int baud = argc > 2 ? std::atoi(argv[2]) : 19200;
    SymulatorCentrali sym(4, 40);
    sym.ustalTempo(baud, 5);
    centrala = utworzCentrale(model);
    centrala->ustalLimity();
    centrala->utworzKonfiguracje();
    OprawaQt oprawa;
    zainstalujLacze(&oprawa);
    lacze().uruchom();
    const int obiektow = argc > 3 ? std::min(std::atoi(argv[3]), liczbaObiektow) : liczbaObiektow;
    portRS->ustalNazwePortu(sym.nazwaPortu().c_str());
    portRS->ustalPredkosc(static_cast<unsigned long>(baud));
    if (portRS->otworz() != 0 || !portRS->ustalKonfiguracje() || !portRS->ustalTimeouty()) {
        std::printf("cannot open the simulator's port\n");
        return 1;
    }
    transmisja->timerPonowieniaOn();
    std::printf("model %d, %d of %d objects, %d baud\n", model, obiektow, liczbaObiektow, baud);
    MiernikZastoju miernik;
    for (int typ : {int(Transmisja::ZAPIS), int(Transmisja::ODCZYT)}) {
        const double s = silnik(typ, obiektow);
        miernik.start();
        const double w = okna(typ, obiektow);
        const qint64 zastoj = miernik.stop();
        std::printf("%s: engine alone %.2f s, through the windows %.2f s, ratio %.3f, longest GUI stall %lld ms\n",
                    typ == Transmisja::ZAPIS ? "write" : "read", s, w, s > 0 ? w / s : 0.0,
                    static_cast<long long>(zastoj));
    }
    pamiec();
    lacze().zakonczWatek();
    lacze().zniszcz();
    odinstalujLacze();
    usun(centrala);
    usun(language);
    return 0;
}
