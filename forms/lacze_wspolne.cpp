#include "lacze_wspolne.h"

#include "napisy.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "centrala.h"
#include "interfejs.h"
#include "kodowanie.h"
#include "language.h"
#include "jav90.h"
#include "portrs.h"
#include "sygnalizator.h"
#include "wud.h"
#include "transmisjaRS.h"

QString napis(int id, const char* polski)
{
    return tekst(id, QString::fromUtf8(polski));
}

void ustalNapisyLacza(QWidget* okno, std::initializer_list<NapisLacza> napisy)
{
    for (const NapisLacza& n : napisy) {
        QObject* k = okno;
        if (n.kontrolka)
            k = okno->findChild<QObject*>(QString::fromLatin1(n.kontrolka));
        if (k)
            ustalNapis(k, napis(n.id, n.polski));
    }
}

void przyBezczynnymWatku(const std::function<void()>& praca)
{
    // Stopping the retry timer returns once the worker is idle; it is
    // restarted only when it ran before and the port is still open.
    const bool wlaczony = transmisja && transmisja->czyTimerWlaczony();
    {
        // Nothing restarts polling while the work runs, even a dialog's loop.
        BlokadaLacza blokada;
        praca();
    }
    if (wlaczony && transmisja)
        transmisja->timerPonowieniaOn();
}

void zatrzymajWymiane()
{
    if (portRS)
        portRS->przerwijWymiane();
}

namespace {

// The first firmware version of each panel type (4, 5, 3, 6) that has the class.
struct Bramka {
    int typ4, typ5, typ3, typ6;
    int prog(int typ) const
    {
        switch (typ) {
        case 4: return typ4;
        case 5: return typ5;
        case 3: return typ3;
        case 6: return typ6;
        default: return 0;
        }
    }
};
constexpr Bramka BRAMKA_HIB{36, 26, 23, 19};
constexpr Bramka BRAMKA_WUD{38, 28, 25, 21};
constexpr Bramka BRAMKA_JAV90{30, 20, 17, 13};

}  // namespace

bool zastosujBramkiOprogramowania()
{
    const int typ = centrala ? centrala->podajTyp() : 0;
    const int wersja = centrala ? centrala->podajWersje() : 0;
    if (wersja < BRAMKA_HIB.prog(typ))
        Hib::ustalDoTransmisji(0);
    if (wersja < BRAMKA_WUD.prog(typ))
        Wud::ustalDoTransmisji(0);
    if (wersja < BRAMKA_JAV90.prog(typ)) {
        Jav90::ustalDoTransmisji(0);
        return false;
    }
    return true;
}

void zmienCentraleBezczynnie(int typ)
{
    if (transmisja)
        transmisja->timerPonowieniaOff();
    zmienCentrale(typ);
}
