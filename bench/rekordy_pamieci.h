// The event memory as after a full read, for the benchmarks of the windows
// that show it: the most records it holds, each with the simulated panel's
// text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pamieczdarzen.h"
#include "symulator.h"

inline void wypelnijPamiecZdarzen()
{
    constexpr int N = PamiecZdarzen::MAKS_ZDARZEN;
    const uint8_t liczba[] = {0, 0, 0, uint8_t(N >> 8), uint8_t(N & 0xFF)};
    pamiecZdarzen->ustalLiczbeZdarzen(liczba, 5);
    pamiecZdarzen->ustalTypPamieci(0);
    pamiecZdarzen->ustalPierwsze(1);
    pamiecZdarzen->ustalLiczbeOdczytanych(0);
    for (int nr = 1; nr <= N; ++nr) {
        const std::string t = SymulatorCentrali::tekstZdarzenia(0, nr);
        std::vector<uint8_t> r = {0, uint8_t(nr >> 8), uint8_t(nr), 0, 0};
        r.insert(r.end(), t.begin(), t.end());
        r.push_back(0);
        pamiecZdarzen->dodajZdarzenie(r.data(), int(r.size()));
    }
}
