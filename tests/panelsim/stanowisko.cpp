#include "stanowisko.h"

#include <chrono>
#include <thread>

#include <unistd.h>

#include "centrala.h"
#include "jav90.h"
#include "language.h"
#include "pamieczdarzen.h"
#include "portrs.h"
#include "stos.h"
#include "transmisjaRS.h"
#include "uslugilacza.h"

using Zegar = std::chrono::steady_clock;

Stanowisko::Stanowisko(int typModelu, int typPanelu, int wersja)
    : sym(typPanelu, wersja), srodowisko(typModelu, true, &okna)
{
    zainstalujLacze();
    lacze().uruchom();
    // Short time-outs: the pseudo-terminal has no line delay.
    ustalCzasy(20, 150);
}

Stanowisko::~Stanowisko()
{
    lacze().zakonczWatek();
    lacze().zniszcz();
    odinstalujLacze();
}

void Stanowisko::ustalCzasy(int interwalMs, int calkowityMs)
{
    portRS->ustalReadIntervalTimeout(unsigned(interwalMs));
    portRS->ustalTimeoutCalkowity(0, unsigned(calkowityMs));
    if (portRS->czyOtwarty())
        portRS->ustalTimeouty();
}

bool Stanowisko::otworzPort(unsigned long baud)
{
    transmisja->timerPonowieniaOff();
    portRS->zamknij();
    portRS->ustalNazwePortu(sym.nazwaPortu().c_str());
    portRS->ustalPredkosc(baud);
    if (portRS->otworz() != 0 || !portRS->ustalKonfiguracje() || !portRS->ustalTimeouty())
        return false;
    transmisja->zerujLicznikiBledow();
    transmisja->ustalBlad(1);
    transmisja->timerPonowieniaOn();
    return true;
}

bool Stanowisko::tik()
{
    if (!transmisja->czyTimerWlaczony())
        return false;
    transmisja->zgloszenieTimerPonowienia();
    // The tick asked for a resend when it brought the retry count back to 0
    // (a stopped or blocked engine counts nothing and sends nothing).
    return transmisja->podajLicznikPonowienia() == 0 && !transmisja->czyStop() &&
           !transmisja->czyZablokowana();
}

int Stanowisko::bledyCalkowite()
{
    return transmisja->podajLicznikBledowDanych(1) + transmisja->podajLicznikBrakuOdpowiedzi(1) +
           transmisja->podajLicznikBledowTransmisji(1) + transmisja->podajLicznikBledowDostepu(1) +
           transmisja->podajLicznikBledowZakresu(1) + transmisja->podajLicznikBledowTypuCentrali(1) +
           transmisja->podajLicznikBrakuPortu(1);
}

long Stanowisko::zbadaneOdpowiedzi()
{
    return long(bledyCalkowite()) + transmisja->podajWykonaneBloki() + transmisja->podajElement();
}

bool Stanowisko::czekajAz(const std::function<bool()>& warunek, int limitMs, bool tykac)
{
    const auto koniec = Zegar::now() + std::chrono::milliseconds(limitMs);
    auto nastepnyTik = Zegar::now() + std::chrono::milliseconds(tikMs);
    // The program's retry timer ticks once a second, far apart compared with
    // an exchange, so a resend is never asked for while the one before is
    // still on the line. The bench ticks faster; during a transfer it holds
    // its ticks after a resend until the engine has judged that exchange (an
    // error counted or a block done), however long a busy machine takes, so
    // that the error counts grow by one per resend as they do in the program.
    // The hold ends too when the transfer stops, and after a while (a request
    // the engine chose not to send).
    bool wstrzymany = false;
    long zbadanePrzed = 0;
    auto wstrzymanyOd = Zegar::now();
    while (!warunek()) {
        const auto teraz = Zegar::now();
        if (teraz >= koniec)
            return false;
        if (tykac && teraz >= nastepnyTik) {
            if (wstrzymany &&
                (zbadaneOdpowiedzi() != zbadanePrzed || transmisja->czyStop() || transmisja->czyZablokowana() ||
                 teraz - wstrzymanyOd > std::chrono::milliseconds(MAKS_WSTRZYMANIA_MS)))
                wstrzymany = false;
            if (!wstrzymany) {
                const long przed = zbadaneOdpowiedzi();
                if (tik() && transmisja->podajTypTransmisji() != Transmisja::TEST) {
                    wstrzymany = true;
                    zbadanePrzed = przed;
                    wstrzymanyOd = teraz;
                }
            }
            nastepnyTik = teraz + std::chrono::milliseconds(tikMs);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(odpytanieMs));
    }
    return true;
}

bool Stanowisko::polacz(int limitMs)
{
    if (!portRS->czyOtwarty() && !otworzPort())
        return false;
    pamiecZdarzen->ustalZnanaLiczba(0);
    return czekajAz(
        [] {
            return centrala->podajTypWykryty() != 0 && pamiecZdarzen->czyZnanaLiczba() &&
                   transmisja->podajKrokTestu() == 3 && !transmisja->czyBlad();
        },
        limitMs);
}

void Stanowisko::rozpocznijZapis()
{
    for (int i = 0; i < liczbaJav90; ++i)
        tablicaJav90[i]->zerujNrPodblokuZapisu();
    stos->zerujPolozenieZapisu();
    transmisja->ustalTypTransmisji(Transmisja::ZAPIS);
    transmisja->ustalBlokDanych(0, liczbaObiektow);
    portRS->ustalReadIntervalTimeout(30);
    portRS->ustalTimeouty();
    portRS->ustalZdarzenie(3);
}

void Stanowisko::rozpocznijOdczyt()
{
    for (int i = 0; i < liczbaJav90; ++i)
        tablicaJav90[i]->zerujNrPodblokuOdczytu();
    stos->zeruj();
    transmisja->ustalTypTransmisji(Transmisja::ODCZYT);
    transmisja->ustalBlokDanych(0, liczbaObiektow);
    portRS->ustalReadIntervalTimeout(35);
    portRS->ustalTimeouty();
    portRS->ustalZdarzenie(3);
}

bool Stanowisko::czekajNaZaleglePytania(int limitMs)
{
    // A read of PK 1: no request of the link's polls.
    sym.ustalUsterke(SymulatorCentrali::Usterka::Cisza, 1, 0, 0, {166, 0, 1, 1});
    const long przed = sym.podajStatystyke().usterki;
    uint8_t znacznik[Transmisja::MAKS_RAMKI] = {};
    const uint8_t pk1[] = {0, 1, 1};
    const int n = Transmisja::ustalBlokRS(0, 166, 3, pk1, znacznik);
    if (::write(sym.deskryptorTerminala(), znacznik, size_t(n)) != n)
        return false;
    const bool doszlo = czekajAz([&] { return sym.podajStatystyke().usterki > przed; }, limitMs, false);
    sym.ustalUsterke(SymulatorCentrali::Usterka::Brak);
    return doszlo;
}

bool Stanowisko::czekajNaLiczbeZdarzen(int typPamieci)
{
    pamiecZdarzen->ustalTypPamieci(uint8_t(typPamieci));
    pamiecZdarzen->ustalZnanaLiczba(0);
    return czekajAz([] { return pamiecZdarzen->czyZnanaLiczba() != 0; });
}

bool Stanowisko::rozpocznijOdczytPamieci(int pierwsze, int ostatnie)
{
    if (pamiecZdarzen->ustalPierwsze(pierwsze) || pamiecZdarzen->ustalOstatnie(ostatnie))
        return false;
    pamiecZdarzen->ustalLiczbeOdczytanych(0);
    transmisja->ustalTypTransmisji(Transmisja::PAMIEC);
    transmisja->ustalBlokPamieci(pamiecZdarzen->podajPierwsze(), pamiecZdarzen->podajOstatnie() + 1);
    portRS->ustalReadIntervalTimeout(35);
    portRS->ustalTimeouty();
    portRS->ustalZdarzenie(3);
    return true;
}

int Stanowisko::przeprowadz(int limitMs)
{
    int rodzaj = -1;
    czekajAz(
        [&] {
            if (transmisja->czyKoniec()) {
                transmisja->ustalStop(1);
                rodzaj = 0;
                return true;
            }
            if (const int k = transmisja->sprawdzLicznikiBledow()) {
                transmisja->ustalStop(1);
                transmisja->ustalBlad(1);
                rodzaj = k;
                return true;
            }
            return false;
        },
        limitMs);
    return rodzaj;
}

void Stanowisko::wznow()
{
    transmisja->ustalStop(0);
    transmisja->dopalLicznikPonowienia();
    transmisja->zerujLicznikiBledow();
}

void Stanowisko::pomin()
{
    transmisja->zerujLicznikiBledow();
    transmisja->pominBlok();
    transmisja->ustalStop(0);
}

void Stanowisko::zakonczTransfer()
{
    transmisja->ustalTypTransmisji(Transmisja::TEST);
    transmisja->ustalBlokDanych(bazaPk, bazaPk + 1);
}

bool Stanowisko::doKonca(std::vector<int>* bledy, int limitMs)
{
    const auto koniec = Zegar::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
        const int zostalo = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    koniec - Zegar::now())
                                    .count());
        const int k = przeprowadz(zostalo > 0 ? zostalo : 0);
        bledyTransferu = bledyCalkowite();
        bledyPozaBrakiem = bledyTransferu - transmisja->podajLicznikBrakuOdpowiedzi(1);
        if (k == 0) {
            zakonczTransfer();
            return true;
        }
        if (k < 0)
            return false;
        if (bledy)
            bledy->push_back(k);
        // A missing port ends the transfer, and so does a write the panel's
        // identification refused.
        if (k == Transmisja::BRAK_PORTU || k == Transmisja::ODMOWA_ZAPISU)
            return false;
        if (pomijaj && (k == Transmisja::BLAD_ZAKRESU || k == Transmisja::BLAD_TYPU_CENTRALI))
            pomin();
        else
            wznow();
    }
}

bool Stanowisko::zapisz(std::vector<int>* bledy, int limitMs)
{
    rozpocznijZapis();
    return doKonca(bledy, limitMs);
}

bool Stanowisko::odczytaj(std::vector<int>* bledy, int limitMs)
{
    rozpocznijOdczyt();
    return doKonca(bledy, limitMs);
}

void Stanowisko::nowaKonfiguracja(int typModelu)
{
    // As a model switch: polling stops and the worker is idle until the new
    // configuration is complete.
    BlokadaLacza blokada;
    usun(centrala);
    centrala = utworzCentrale(typModelu);
    centrala->ustalLimity();
    centrala->utworzKonfiguracje();
    transmisja->timerPonowieniaOn();
}
