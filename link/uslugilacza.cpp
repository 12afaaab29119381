// Start-up and shutdown of the link's services, in the program's order:
// port object, engine, worker thread, event memory; at the end the worker
// quits and is joined before the engine, the event memory and the port go.
#include "uslugilacza.h"

#include <thread>

#include "centrala.h"
#include "interfejs.h"
#include "pamieczdarzen.h"
#include "portrs.h"
#include "transmisjaRS.h"
#include "watek.h"

namespace {

// The port the program starts with: the first serial port.
constexpr char PORT_STARTOWY[] = "ttyS0";

OprawaLacza domyslnaOprawa;

class UslugiLaczaRS : public UslugiLacza {
public:
    explicit UslugiLaczaRS(OprawaLacza* o) : oprawa(o ? o : &domyslnaOprawa) {}
    // A process that ends without shutdown (exit() inside a library, as the
    // toolkit's on a lost display) destroys the services as a global: the
    // worker is stopped and joined there, never left running under the exit.
    ~UslugiLaczaRS() override { zakonczWatek(); }

    void uruchom() override
    {
        portRS = new PortRS(PORT_STARTOWY);
        transmisja = new Transmisja(0, 1, oprawa->utworzZegar([] {
            if (transmisja)
                transmisja->zgloszenieTimerPonowienia();
        }),
                                    oprawa->utworzDzwiek());
        portRS->zerujZdarzenie(4);
        watek = std::thread(watekTransmisji);
        transmisja->dopalLicznikPonowienia();
        pamiecZdarzen = new PamiecZdarzen();
        uruchomione = true;
    }

    void zakonczWatek() override
    {
        if (!watek.joinable())
            return;
        if (portRS)
            portRS->zakonczWatek();
        watek.join();
    }

    std::string poleUrzadzenia() const override
    {
        const std::string nazwa = portRS ? portRS->podajNazweUrzadzenia() : std::string("/dev");
        std::string pole(size_t(PortRS::podajDlugoscNazwyPortu()), '\0');
        pole.replace(0, std::min(pole.size(), nazwa.size()), nazwa, 0, pole.size());
        return pole;
    }

    void zniszcz() override
    {
        // The worker uses the engine and the port until it has ended.
        zakonczWatek();
        if (!uruchomione)
            return;
        uruchomione = false;
        if (transmisja) {
            transmisja->Destruktor();
            usun(transmisja);
        }
        if (pamiecZdarzen)
            usun(pamiecZdarzen);
        if (portRS)
            usun(portRS);
    }

    void timerPonowieniaOff() override
    {
        if (transmisja)
            transmisja->timerPonowieniaOff();
    }

    void timerPonowieniaOn() override
    {
        if (transmisja)
            transmisja->timerPonowieniaOn();
    }

    void zablokuj() override
    {
        if (transmisja)
            transmisja->zablokuj();
    }

    void odblokuj() override
    {
        if (transmisja)
            transmisja->odblokuj();
    }

    bool czyWatekDziala() const { return watek.joinable(); }

private:
    OprawaLacza* oprawa;
    std::thread watek;
    bool uruchomione = false;
};

std::unique_ptr<UslugiLaczaRS> uslugi;

}  // namespace

std::unique_ptr<ZegarPonowienia> OprawaLacza::utworzZegar(std::function<void()>)
{
    return std::make_unique<ZegarReczny>();
}

std::unique_ptr<DzwiekKonca> OprawaLacza::utworzDzwiek() { return std::make_unique<DzwiekKonca>(); }

void zainstalujLacze(OprawaLacza* oprawa)
{
    ustalUslugiLacza(nullptr);
    if (uslugi)
        uslugi->zniszcz();
    uslugi = std::make_unique<UslugiLaczaRS>(oprawa);
    ustalUslugiLacza(uslugi.get());
}

void odinstalujLacze()
{
    ustalUslugiLacza(nullptr);
    if (uslugi)
        uslugi->zniszcz();
    uslugi.reset();
}

bool czyWatekTransmisjiDziala() { return uslugi && uslugi->czyWatekDziala(); }
