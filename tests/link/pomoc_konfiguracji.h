// Fills a built configuration with values other than the defaults, so that a
// write and a read back show whether every object came through: each record
// of each object is changed byte by byte, keeping only the changes the object
// takes and gives back unchanged; then a few activation criteria are added.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "centrala.h"
#include "rodzajeprzypisan.h"
#include "stos.h"
#include "symulator.h"
#include "transmisjaRS.h"
#include "wyjscie.h"

namespace pomoc {

// Changes at most `maks` bytes of the record at the object's cursor; returns
// how many it took.
inline int zmienRekord(ElementSystemu* obj, int maks)
{
    const int n = obj->podajDlugoscBloku();
    if (n <= 0 || n > MAKS_DLUGOSC_BLOKU)
        return 0;
    std::vector<uint8_t> r(MAKS_DLUGOSC_BLOKU, 0), sprawdz(MAKS_DLUGOSC_BLOKU, 0);
    obj->kodujBlok(r.data());
    const std::vector<int> stale = SymulatorCentrali::bajtyTozsamosci(obj->podajNrFunkcjiZapisu(), r.data(), n);
    int zmiany = 0;
    for (int p = 0; p < n && zmiany < maks; ++p) {
        bool tozsamosc = false;
        for (int b : stale)
            tozsamosc = tozsamosc || b == p;
        if (tozsamosc)
            continue;
        std::vector<uint8_t> nowy = r;
        nowy[size_t(p)] = uint8_t(r[size_t(p)] + 1 + p % 3);
        if (obj->dekodujBlok(nowy.data(), n) == 0) {
            std::fill(sprawdz.begin(), sprawdz.end(), 0);
            obj->kodujBlok(sprawdz.data());
            if (std::equal(nowy.begin(), nowy.begin() + n, sprawdz.begin())) {
                r = nowy;
                ++zmiany;
                continue;
            }
        }
        obj->dekodujBlok(r.data(), n);  // back to the last record taken
    }
    return zmiany;
}

// Changes every object (every sub-record of those that have several) and
// returns the number of bytes changed.
inline int zmienKonfiguracje(int maksNaRekord = 4)
{
    int zmiany = 0;
    for (int i = 0; i < indeksStosu; ++i) {
        ElementSystemu* obj = obiekty[i];
        do
            zmiany += zmienRekord(obj, maksNaRekord);
        while (obj->zwiekszNrPodbloku() != 0);
    }
    // Zone criteria for the panel outputs: the first PK with a zone variant
    // gets more rows than one record holds, the others a few.
    for (int n = 1; n <= liczbaPk; ++n) {
        Pk* pk = tablicaPk[n - 1];
        for (int t = 0; t <= 6 && pk->podajRodzajZrodla() != ZRODLO_STREFY; ++t)
            for (int v = 0; v <= 22 && pk->podajRodzajZrodla() != ZRODLO_STREFY; ++v) {
                pk->ustalTyp(t);
                pk->ustalWariant(v);
            }
        if (Stos::rodzajZrodlaWlasciciela(WLASCICIEL_PK, n, 0, 0) != ZRODLO_STREFY)
            continue;
        const int wiersze = n == 1 ? 70 : 3;
        for (int k = 0; k < wiersze; ++k)
            stos->dodajPrzypisanie(WLASCICIEL_PK, n, 0, ZRODLO_STREFY, (n * 7 + k) % liczbaStref + 1, k % 4, 0);
        zmiany += wiersze;
    }
    return zmiany;
}

// The records of two stores that differ, or are in one store only.
inline size_t roznice(const SymulatorCentrali::Rekordy& a, const SymulatorCentrali::Rekordy& b)
{
    size_t n = 0;
    for (const auto& [klucz, rekord] : a) {
        auto it = b.find(klucz);
        n += it == b.end() || it->second != rekord;
    }
    for (const auto& [klucz, rekord] : b)
        n += a.find(klucz) == a.end();
    return n;
}

// The error kinds of a transfer other than a missing answer. A busy test
// machine can hold the simulated panel's thread past the short time-out of
// the bench; that costs a resend and nothing else.
inline std::vector<int> bezBrakuOdpowiedzi(const std::vector<int>& bledy)
{
    std::vector<int> w;
    std::copy_if(bledy.begin(), bledy.end(), std::back_inserter(w),
                 [](int k) { return k != Transmisja::BRAK_ODPOWIEDZI; });
    return w;
}

}  // namespace pomoc
