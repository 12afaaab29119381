// The event memory of one read.
#include "pamieczdarzen.h"

#include <mutex>

#include "centrala.h"
#include "portrs.h"

PamiecZdarzen::PamiecZdarzen() : zdarzenia(MAKS_ZDARZEN) {}

PamiecZdarzen::~PamiecZdarzen() = default;

int PamiecZdarzen::kodujZapytanie(uint8_t* bufor, uint8_t b) const
{
    const int nr = liczbaOdczytanych.load() + pierwsze.load();
    bufor[0] = b;
    bufor[1] = uint8_t((nr >> 8) & 0xFF);
    bufor[2] = uint8_t(nr & 0xFF);
    bufor[3] = typPamieci.load();
    bufor[4] = 0;
    return 5;
}

int PamiecZdarzen::ustalLiczbeZdarzen(const uint8_t* dane, int dlugosc)
{
    if (dlugosc < 5)
        return 0;
    const int n = dane[3] * 256 + dane[4];
    if (n < 1 || n > MAKS_ZDARZEN)
        return 0;
    liczbaZdarzen.store(n);
    return n;
}

int PamiecZdarzen::ustalPierwsze(int v)
{
    if (v < 0 || v > liczbaZdarzen.load())
        return 1;
    pierwsze.store(v);
    return 0;
}

int PamiecZdarzen::ustalOstatnie(int v)
{
    if (v < pierwsze.load() || v > liczbaZdarzen.load())
        return 1;
    ostatnie.store(v);
    return 0;
}

int PamiecZdarzen::ustalZakres(int pierwszy, int ostatni)
{
    // Nothing past the count: a number beyond it would ask the panel for a
    // record it does not hold.
    const int c = liczbaZdarzen.load();
    if (pierwszy < 1 || pierwszy > c)
        return 1;
    if (ostatni < 1 || ostatni > c)
        return 2;
    if (pierwszy > ostatni)
        return 1;
    const bool alarmy = typPamieci.load() == 2;
    pierwsze.store(alarmy ? pierwszy - 1 : c + 1 - ostatni);
    ostatnie.store(alarmy ? ostatni - 1 : c + 1 - pierwszy);
    return 0;
}

int PamiecZdarzen::ustalLiczbeOdczytanych(int n)
{
    // The slots are freed only while the worker is between events: it may be
    // writing a record or reading the last one for the progress text.
    std::unique_lock<std::mutex> bezczynny;
    if (portRS)
        bezczynny = portRS->wstrzymajObsluge();
    const int stara = liczbaOdczytanych.load();
    if (n < 0)
        n = 0;
    if (n > stara)
        n = stara;
    liczbaOdczytanych.store(n);
    for (int i = n; i < stara; ++i)
        zdarzenia[size_t(i)].reset();
    return 0;
}

int PamiecZdarzen::dodajZdarzenie(const uint8_t* dane, int dlugosc)
{
    const int n = liczbaOdczytanych.load();
    if (n >= MAKS_ZDARZEN)
        return 1;
    // The first record fixes the count the whole read is numbered by.
    const int liczba = n == 0 ? liczbaZdarzen.load() : liczbaOdczytu.load();
    auto z = std::make_unique<Zdarzenie>();
    if (z->dekodujBlok(dane, dlugosc, liczba) != 0)
        return 1;
    if (z->podajNumer() != n + pierwsze.load())
        return 1;
    zdarzenia[size_t(n)] = std::move(z);
    liczbaOdczytu.store(liczba);
    // The record is in place before the count that makes it visible.
    liczbaOdczytanych.store(n + 1);
    return 0;
}

const Zdarzenie* PamiecZdarzen::podajZdarzenie(int i) const
{
    if (i < 0 || i >= liczbaOdczytanych.load())
        return nullptr;
    return zdarzenia[size_t(i)].get();
}

int PamiecZdarzen::podajNumerUzytkownika(int numer) const
{
    const int liczba = liczbaOdczytanych.load() > 0 ? liczbaOdczytu.load() : liczbaZdarzen.load();
    return liczba + 1 - numer;
}
