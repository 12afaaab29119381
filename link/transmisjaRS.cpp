// Transmission engine: set-up, the step to the next block, progress, error
// counters and the retry timer.
#include "transmisjaRS.h"

#include "centrala.h"
#include "pamieczdarzen.h"
#include "portrs.h"
#include "stos.h"

// Keeps the state of a transfer: the current block, the work done, the errors counted and whether
// polling may run. ustalTypTransmisji resets that state and comes before the range set-up, because
// the progress text depends on the type. Timer ticks then raise the retry counter until it reaches
// its threshold and event 3 asks the port's worker for a request, while zwiekszNrBloku moves
// through the shared object table. The barrier of zablokuj and odblokuj holds all this still while
// the table is replaced.
Transmisja::Transmisja(int pierwszyBlok, int ostatniBlokArg, std::unique_ptr<ZegarPonowienia> z,
                       std::unique_ptr<DzwiekKonca> d)
    : zegar(z ? std::move(z) : std::make_unique<ZegarReczny>()),
      dzwiek(d ? std::move(d) : std::make_unique<DzwiekKonca>())
{
    biezacyBlok.store(pierwszyBlok);
    ostatniBlok.store(ostatniBlokArg);
    liczbaBlokow.store(ostatniBlokArg);
    zegar->ustalInterwal(1000);
    zegar->ustalWlaczony(true);
}

Transmisja::~Transmisja() { Destruktor(); }

void Transmisja::Destruktor()
{
    // A second call finds the pointer empty and does nothing, so the destructor may follow an
    // explicit call. The other methods test the pointer for the same reason.
    if (zegar) {
        zegar->ustalWlaczony(false);
        zegar.reset();
    }
}

// --- retry timer -------------------------------------------------------------

void Transmisja::timerPonowieniaOn()
{
    // Under the barrier the wish is only remembered; the odblokuj that brings the count to 0
    // carries it out.
    if (blokady.load() > 0) {
        wlaczPoBlokadzie.store(true);
        return;
    }
    if (portRS && portRS->czyOtwarty()) {
        offLine.store(0);
        if (zegar)
            zegar->ustalWlaczony(true);
    }
}

void Transmisja::timerPonowieniaOff()
{
    // Forgets a start remembered during the barrier as well, so the later of the two calls wins.
    wlaczPoBlokadzie.store(false);
    rekordPotwierdzony.store(false);
    odpowiedzTestu.store(false);
    offLine.store(1);
    if (zegar)
        zegar->ustalWlaczony(false);
    if (portRS)
        portRS->przerwijWymiane();
}

void Transmisja::zablokuj()
{
    // Raised before the worker is made idle: every event it takes after that
    // sees the barrier.
    const bool pierwsza = blokady.fetch_add(1) == 0;
    offLine.store(1);
    rekordPotwierdzony.store(false);
    odpowiedzTestu.store(false);
    if (zegar)
        zegar->ustalWlaczony(false);
    if (portRS)
        portRS->przerwijWymiane();
    // Only the outermost call drops an old wish. A nested one must keep a start asked for since
    // the barrier went up.
    if (pierwsza)
        wlaczPoBlokadzie.store(false);
}

void Transmisja::odblokuj()
{
    // The count is lowered only while positive, so a surplus call changes nothing. b keeps the
    // value from before the step: after two zablokuj calls the first odblokuj sees 2 and just
    // counts down, the second sees 1 and may restart polling.
    int b = blokady.load();
    while (b > 0 && !blokady.compare_exchange_weak(b, b - 1)) {
    }
    if (b == 1 && wlaczPoBlokadzie.exchange(false))
        timerPonowieniaOn();
}

void Transmisja::ustalTimerPonowienia(int ms)
{
    if (zegar)
        zegar->ustalInterwal(ms);
}

bool Transmisja::czyTimerWlaczony() const { return zegar && zegar->czyWlaczony(); }

void Transmisja::zgloszenieTimerPonowienia()
{
    // Handled before the stop and barrier tests, so a blocked port is closed even then. Polling
    // goes off first, which abandons the exchange in flight before the port is closed.
    if (portRS && portRS->czyZablokowany()) {
        zwiekszLicznikBrakuPortu();
        timerPonowieniaOff();
        portRS->zamknij();
        return;
    }
    // The retry counter stands still here, so waiting resumes from the same count.
    if (stop.load() || blokady.load() > 0)
        return;
    // A refused write is no fault of the link: the panel answered.
    if (const int k = sprawdzLicznikiBledow(); k != BRAK_BLEDU && k != ODMOWA_ZAPISU)
        blad.store(1);
    // Counted first and compared afterwards: from 0, a link test sends its request on the third
    // tick. A counter set to 10 by dopalLicznikPonowienia passes every threshold, so the next tick
    // sends.
    zwiekszLicznikPonowienia();
    if (sprawdzLicznikPonowienia() == 1) {
        zerujLicznikPonowienia();
        if (portRS)
            portRS->ustalZdarzenie(3);
    }
}

int Transmisja::sprawdzLicznikPonowienia() const
{
    const int l = licznikPonowienia.load();
    if (typ.load() == TEST)
        return l >= 3 ? 1 : 0;
    // A transfer without current errors waits 7 ticks for its answer, one with an error repeats
    // after 2. Range errors do not shorten the wait.
    const bool bledy = bDane.podaj(0) || bBrakOdpowiedzi.podaj(0) || bTransmisja.podaj(0) ||
                       bDostep.podaj(0) || bTypCentrali.podaj(0) || bBrakPortu.podaj(0);
    return l >= (bledy ? 2 : 7) ? 1 : 0;
}

// --- set-up --------------------------------------------------------------------

void Transmisja::ustalTypTransmisji(int t)
{
    // A poll still on its way belongs to the old type: its answer must not be
    // judged as the first answer of the new transfer.
    if (portRS)
        portRS->przerwijWymiane();
    typ.store(t);
    // Clears the totals too, whereas zerujLicznikiBledow leaves them standing.
    for (Licznik* l : {&bDane, &bBrakOdpowiedzi, &bTransmisja, &bDostep, &bZakres, &bTypCentrali,
                       &bBrakPortu})
        l->zeruj();
    licznikPonowienia.store(0);
    krokTestu.store(3);
    // Only a write begins with the identification; pominBlok refuses to move on while this is set.
    identyfikacjaZapisu.store(t == ZAPIS);
    typZapisu.store(0);
    rekordPotwierdzony.store(false);
    odpowiedzTestu.store(false);
    {
        // The reason and its flag change under one lock, as in odmowZapisu, so the two are not
        // mixed between an old and a new refusal.
        std::lock_guard<std::mutex> l(mOdmowa);
        odmowaZapisu = {};
        odmowa.store(false);
    }
    koniec.store(0);
    stop.store(0);
    zapis.store(0);
}

void Transmisja::ustalBlokDanych(int pierwszy, int ostatni)
{
    if (ostatni > ROZMIAR_TABLICY_OBIEKTOW)
        ostatni = ROZMIAR_TABLICY_OBIEKTOW;
    // The last block is exclusive, as sprawdzNrBloku compares with less-than.
    biezacyBlok.store(pierwszy < 0 ? 0 : pierwszy);
    ostatniBlok.store(ostatni);
    wykonaneBloki.store(0);
    // Weighted count: objects of several records count for their records.
    struct Grupa {
        int baza, liczba, waga;
    };
    // clang-format off
    const Grupa grupy[] = {
        {bazaByn, liczbaByn, 1},   {bazaStref, liczbaStref, 1}, {bazaElementow, liczbaElementow, 1},
        {bazaPk, liczbaPk, 2},     {bazaLs, liczbaLs, 2},       {bazaLk, liczbaLk, 1},
        {bazaQel, liczbaQel, 2},   {bazaQam, liczbaQam, 16},    {bazaHup, liczbaHup, 2},
        {bazaHib, liczbaHib, 2},   {bazaQov, liczbaQov, 8},     {bazaBiw, liczbaBiw, 1},
        {bazaJav, liczbaJav, 2},   {bazaJav90, liczbaJav90, 32}, {bazaWud, liczbaWud, 5},
    };
    // clang-format on
    int suma = 0;
    // The first object of a group decides for the whole group. With 3 objects at bazaPk and 1 at
    // bazaQam, both marked, the sum is 3 x 2 + 1 x 16 = 22. A missing base object leaves its group
    // out.
    for (const Grupa& g : grupy) {
        if (g.liczba <= 0 || g.baza < 0 || g.baza >= ROZMIAR_TABLICY_OBIEKTOW || !obiekty[g.baza])
            continue;
        if (obiekty[g.baza]->czyDoTransmisji())
            suma += g.liczba * g.waga;
    }
    liczbaBlokow.store(suma);
    odswiezPostep();
}

void Transmisja::ustalBlokPamieci(int pierwszy, int ostatni)
{
    biezacyBlok.store(pierwszy);
    ostatniBlok.store(ostatni);
    wykonaneBloki.store(0);
    // The range 0 to 100 gives 100 blocks, numbered 0 to 99.
    liczbaBlokow.store(ostatni - pierwszy);
    odswiezPostep();
}

int Transmisja::podajPostep() const
{
    const long long calosc = liczbaBlokow.load();
    if (calosc <= 0)
        return 0;
    // The long long factor keeps the product from overflowing; the division rounds down, so 3 of 8
    // gives 37.
    return int(wykonaneBloki.load() * 100LL / calosc);
}

ElementSystemu* Transmisja::biezacyObiekt() const
{
    // Null also covers an empty table slot or a block already past the end, so callers test the
    // result.
    const int b = biezacyBlok.load();
    if (b < 0 || b >= ROZMIAR_TABLICY_OBIEKTOW || b >= liczbaObiektow)
        return nullptr;
    return obiekty[b];
}

void Transmisja::pominBlok()
{
    // The identification a write starts with is no record to pass over: it
    // is asked again.
    if (identyfikacjaZapisu.load()) {
        dopalLicznikPonowienia();
        return;
    }
    // The step comes first, since sprawdzNrBloku must judge the new block: past the last one the
    // transfer ends instead of asking again.
    zwiekszNrBloku();
    if (sprawdzNrBloku())
        dopalLicznikPonowienia();
    else
        ustalKoniec(1);
}

void Transmisja::zwiekszNrBloku()
{
    if (typ.load() == PAMIEC) {
        biezacyBlok.fetch_add(1);
        wykonaneBloki.fetch_add(1);
        odswiezPostep();
        return;
    }
    // The tries run from the innermost part outwards: sub-record, position in the stack, sub-block
    // of the stack, next object. The first that still has something to send returns, and the block
    // number stays.
    const int b = biezacyBlok.load();
    ElementSystemu* obj = biezacyObiekt();
    // Objects of several records stay current while a sub-record follows.
    if (obj && b >= bazaJav90 && b < indeksStosu && obj->zwiekszNrPodbloku() != 0) {
        wykonaneBloki.fetch_add(1);
        odswiezPostep();
        return;
    }
    if (obj && b == indeksStosu && stos) {
        // A new position within the same sub-block refreshes the text but does not count as a
        // finished block.
        if (stos->zwiekszPolozenie() != 0) {
            odswiezPostep();
            return;
        }
        if (stos->zwiekszNrPodbloku() != 0) {
            wykonaneBloki.fetch_add(1);
            odswiezPostep();
            return;
        }
    }
    int nowy = b + 1;
    wykonaneBloki.fetch_add(1);
    const int ostatni = ostatniBlok.load();
    // Unmarked objects are passed over without being counted as done. If 6 and 7 are unmarked,
    // block 5 is followed by 8 and the done count grows by 1. An empty slot ends the search, and
    // reaching the last block makes sprawdzNrBloku return 0.
    while (nowy < ostatni && nowy < ROZMIAR_TABLICY_OBIEKTOW && obiekty[nowy] &&
           !obiekty[nowy]->czyDoTransmisji())
        ++nowy;
    biezacyBlok.store(nowy);
    odswiezPostep();
}

void Transmisja::odswiezPostep()
{
    std::string opis;
    bool jest = false;
    if (typ.load() == PAMIEC) {
        if (pamiecZdarzen) {
            const int n = pamiecZdarzen->podajLiczbeOdczytanych();
            if (const Zdarzenie* z = pamiecZdarzen->podajZdarzenie(n - 1)) {
                opis = z->podajNazwe();
                jest = true;
            }
        }
    } else if (ElementSystemu* obj = biezacyObiekt()) {
        opis = obj->podajOpis();
        jest = true;
    }
    // With nothing to describe, the previous text stays on show.
    if (!jest)
        return;
    // The text is built before the lock is taken, so the reader in podajStanPostepu waits only for
    // the move.
    std::lock_guard<std::mutex> l(mPostep);
    opisPostepu = std::move(opis);
}

Transmisja::Postep Transmisja::podajStanPostepu() const
{
    Postep p;
    p.procent = podajPostep();
    std::lock_guard<std::mutex> l(mPostep);
    p.opis = opisPostepu;
    return p;
}

uint8_t Transmisja::czyKoniec()
{
    // The flag is left set, so each further call plays the sound again until ustalKoniec(0) or a
    // new transfer type clears it.
    if (!koniec.load())
        return 0;
    if (dzwiek)
        dzwiek->graj();
    return 1;
}

// --- error counters ------------------------------------------------------------

void Transmisja::zwiekszLicznikBledowDanych() { bDane.zwieksz(); }

void Transmisja::zwiekszLicznikBledowDanych(int typBledu)
{
    typBleduDanych.store(typBledu);
    bDane.zwieksz();
}

void Transmisja::zerujLicznikiBledow()
{
    for (Licznik* l : {&bDane, &bBrakOdpowiedzi, &bTransmisja, &bDostep, &bZakres, &bTypCentrali,
                       &bBrakPortu})
        l->biezacy.store(0);
    blad.store(0);
}

namespace {

// The error kind of the first count above its threshold; a refused write
// before every count.
int rodzajBledu(bool odmowa, int typCentrali, int dane, int brakOdpowiedzi, int zakres, int transmisja,
                int dostep, int brakPortu, bool min)
{
    // The order sets the priority: 6 data errors together with 4 missing answers are reported as
    // BLAD_DANYCH. Without min, 3 type errors, 6 data errors or 4 of the other kinds are needed;
    // with min one is enough. A missing port counts from the first in both cases.
    if (odmowa) return Transmisja::ODMOWA_ZAPISU;
    if (typCentrali > (min ? 0 : 2)) return Transmisja::BLAD_TYPU_CENTRALI;
    if (dane > (min ? 0 : 5)) return Transmisja::BLAD_DANYCH;
    if (brakOdpowiedzi > (min ? 0 : 3)) return Transmisja::BRAK_ODPOWIEDZI;
    if (zakres > (min ? 0 : 3)) return Transmisja::BLAD_ZAKRESU;
    if (transmisja > (min ? 0 : 3)) return Transmisja::BLAD_TRANSMISJI;
    if (dostep > (min ? 0 : 3)) return Transmisja::BRAK_DOSTEPU;
    if (brakPortu > 0) return Transmisja::BRAK_PORTU;
    return Transmisja::BRAK_BLEDU;
}

}  // namespace

int Transmisja::sprawdzLicznikiBledow() const
{
    return rodzajBledu(odmowa.load(), bTypCentrali.podaj(0), bDane.podaj(0), bBrakOdpowiedzi.podaj(0),
                       bZakres.podaj(0), bTransmisja.podaj(0), bDostep.podaj(0),
                       bBrakPortu.podaj(0), false);
}

int Transmisja::sprawdzLicznikiBledowMin() const
{
    return rodzajBledu(odmowa.load(), bTypCentrali.podaj(0), bDane.podaj(0), bBrakOdpowiedzi.podaj(0),
                       bZakres.podaj(0), bTransmisja.podaj(0), bDostep.podaj(0),
                       bBrakPortu.podaj(0), true);
}

OdmowaZapisu Transmisja::podajOdmoweZapisu() const
{
    std::lock_guard<std::mutex> l(mOdmowa);
    return odmowaZapisu;
}

void Transmisja::odmowZapisu(OdmowaZapisu o)
{
    std::lock_guard<std::mutex> l(mOdmowa);
    odmowaZapisu = std::move(o);
    // Set after the reason is stored, so a thread that sees the flag finds the reason complete.
    odmowa.store(true);
}

bool Transmisja::czyStanPaneluBiezacy() const
{
    // With no link open nothing can be written: what was reported stands.
    if (!portRS || !portRS->czyOtwarty())
        return true;
    // A single counted error already makes this false, because the Min variant has zero
    // thresholds; it takes a cleared count and a good poll answer to become true again.
    return typ.load() == TEST && !offLine.load() && czyTimerWlaczony() && blokady.load() == 0 &&
           odpowiedzTestu.load() && sprawdzLicznikiBledowMin() == BRAK_BLEDU;
}
