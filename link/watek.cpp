// The worker thread: waits on the port's events, sends a request when asked
// and hands each answer to the engine.
#include "watek.h"

#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>

#include "centrala.h"
#include "portrs.h"
#include "transmisjaRS.h"

namespace {

// A failed wait is retried after a pause instead of at once.
constexpr auto PRZERWA_PO_BLEDZIE = std::chrono::milliseconds(50);

void odebrano(PortRS& port, Transmisja& t)
{
    port.zerujZdarzenie(0);
    // While the transfer is stopped (an error dialog is open, or it has ended)
    // nothing that arrives is judged, so no object is stepped over meanwhile.
    if (t.czyStop()) {
        port.zerujBuforOdbioru();
        return;
    }
    if (port.czyBladOdczytu()) {
        // A port that has gone (an adapter pulled out) comes back no more by
        // resending: it is a missing port, which ends the transfer.
        if (port.czyUtracony())
            t.zwiekszLicznikBrakuPortu();
        else
            t.zwiekszLicznikBledowTransmisji();
        port.zerujBuforOdbioru();
        return;
    }
    // Nothing is judged while the configuration is being replaced.
    if (t.czyZablokowana()) {
        port.zerujBuforOdbioru();
        return;
    }
    // A late answer to a request abandoned earlier (a link-test poll) is not
    // the answer to this one: it is dropped and the read goes on.
    if (port.sprawdzOdbior(0) == 0 &&
        t.czyObcaOdpowiedz(port.podajBuforOdbioru(), port.podajLiczbeOdebranych()) &&
        port.pominRamke() == 0)
        return;
    if (port.sprawdzOdbior(0) == 0) {
        t.zerujLicznikBleduKomunikacji();
        t.zerujLicznikPonowienia();
        t.odbierzDane(port.podajBuforOdbioru(), port.podajLiczbeOdebranych());
        port.zerujBuforOdbioru();
    } else {
        t.zwiekszLicznikBrakuOdpowiedzi();
    }
}

void wyslano(PortRS& port, Transmisja& t)
{
    t.zwiekszLiczbeZapytan();
    port.zerujZdarzenie(3);
    if (t.czyStop() || t.czyZablokowana())
        return;
    uint8_t ramka[Transmisja::MAKS_RAMKI] = {};
    const int n = t.wyslijDane(ramka);
    if (n <= 0)
        return;
    if (port.ustalBlokDoWyslania(ramka, n) != 0)
        return;
    port.wyslij();
    port.odbierz(255);
}

}  // namespace

void watekTransmisji()
{
    PortRS* port = portRS;
    Transmisja* t = transmisja;
    if (!port || !t)
        return;
    port->rejestrujWatek();
    for (bool dalej = true; dalej;) {
        const int r = port->czekajNaZdarzenie();
        // Held while the event is handled: see PortRS::wstrzymajObsluge.
        const std::lock_guard<std::mutex> obsluga(port->mutexObslugi());
        switch (r) {
        case PortRS::CZEKANIE_NIEUDANE:
            t->ustalBladTransmisji(static_cast<unsigned long>(errno));
            std::this_thread::sleep_for(PRZERWA_PO_BLEDZIE);
            break;
        case 0: odebrano(*port, *t); break;
        case 1: port->zerujZdarzenie(1); break;
        case 2: port->zerujZdarzenie(2); break;
        case 3: wyslano(*port, *t); break;
        case 4:
            port->zerujZdarzenie(4);
            dalej = false;
            break;
        default: break;
        }
    }
    port->wyrejestrujWatek();
}
