// Helpers of the link tests: answer frames as a panel builds them, and the
// engine with its port object and event memory over a built configuration,
// without a worker thread (the test plays it).
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "pamieczdarzen.h"
#include "portrs.h"
#include "srodowisko.h"
#include "transmisjaRS.h"

inline std::vector<uint8_t> ramkaOdpowiedzi(uint8_t funkcja, std::vector<uint8_t> dane,
                                            uint8_t bajtTypu = 0x20)
{
    const uint8_t naglowek[] = {0x02, uint8_t(dane.size() + 12), 0, 0, 0x30, 0x10, 0x30, 0x10,
                                bajtTypu, 0xA0, funkcja};
    std::vector<uint8_t> r(sizeof naglowek + dane.size());
    std::copy(std::begin(naglowek), std::end(naglowek), r.begin());
    std::copy(dane.begin(), dane.end(), r.begin() + sizeof naglowek);
    unsigned s = 0;
    for (size_t i = 1; i < r.size(); ++i)
        s += r[i];
    r.push_back(uint8_t(s));
    r.push_back(uint8_t(s >> 8));
    return r;
}

// The header byte that names panel type 3 to 6 (bits 7-5).
inline uint8_t bajtTypu(int typ)
{
    switch (typ) {
    case 3: return 0x60;
    case 5: return 0xA0;
    case 6: return 0xC0;
    default: return 0x20;
    }
}

// A panel's answers: its identification with firmware `wersja` (tens and
// units) and its event count.
inline std::vector<uint8_t> identyfikacja(int typ, int wersja)
{
    return ramkaOdpowiedzi(0x9E, {'K', 'R', 'X', '0', '0', '0', '0', 'V', uint8_t('0' + wersja / 10), '.', uint8_t('0' + wersja % 10)},
                           bajtTypu(typ));
}
inline std::vector<uint8_t> liczbaZdarzen(int typ)
{
    return ramkaOdpowiedzi(0x36, {0, 0, 0, 0, 100}, bajtTypu(typ));
}

// The firmware the answering panel reported, whatever its model: what a root
// of the panel's model takes over from the current one (the model switch).
inline int wersjaZgloszona()
{
    const std::unique_ptr<Centrala> c(utworzCentrale(centrala->podajTypWykryty()));
    if (!c)
        return 0;
    c->przejmijPanel(*centrala);
    return c->podajWersjePanelu();
}

class SilnikBezWatku : public Srodowisko {
public:
    explicit SilnikBezWatku(int typ = 4) : Srodowisko(typ)
    {
        portRS = new PortRS("ttyS0");
        transmisja = new Transmisja(0, 1);
        pamiecZdarzen = new PamiecZdarzen();
    }
    ~SilnikBezWatku()
    {
        usun(transmisja);
        usun(pamiecZdarzen);
        usun(portRS);
    }
    // Hands an answer to the engine as the worker does.
    static void odbierz(const std::vector<uint8_t>& r) { transmisja->odbierzDane(r.data(), int(r.size())); }
    // The write's first step passed: the panel of the root's model identifies
    // itself with firmware 4.0, so the next request is the first record.
    static void identyfikacjaZapisu()
    {
        odbierz(identyfikacja(centrala->podajTyp(), 40));
        (void)zadanie();
    }
    // True (and the request consumed) when a request has been signalled.
    static bool zadanie()
    {
        if (portRS->czekajNaZdarzenie(0) != 3)
            return false;
        portRS->zerujZdarzenie(3);
        return true;
    }
};
