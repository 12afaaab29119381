#include "forms/lacze/wspolnelacza.h"

#include "forms/ramka/napisy.h"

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
#include "portrs.h"
#include "transmisjaRS.h"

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

void ustalDomyslny(QPushButton* domyslny, bool fokus)
{
    domyslny->setDefault(true);
    if (fokus)
        domyslny->setFocus();
}

void zmienCentraleBezczynnie(int typ)
{
    if (transmisja)
        transmisja->timerPonowieniaOff();
    zmienCentrale(typ);
}
