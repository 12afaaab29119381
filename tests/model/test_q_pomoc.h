// Helpers of the QEL / QAM / QOV tests: firmware version, carrying line
// elements and assignment rows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "centrala.h"
#include "element.h"
#include "stos.h"
#include "typelementu.h"

namespace qtest {

// The root reports firmware version w (10..99), as after a panel's answer.
inline void ustawWersje(int w)
{
    std::string o = "KRX0000V0.0";
    o[8] = char('0' + w / 10);
    o[10] = char('0' + w % 10);
    ASSERT_EQ(centrala->ustalWersje(reinterpret_cast<const uint8_t*>(o.data()), int(o.size())), w);
}

// Puts a device of type `kod` carrying number `numer` at line/element, with
// the mode word `tryb`.
inline void postawNosiciela(int linia, int element, int kod, int numer, int tryb = -1)
{
    Element* e = tablicaElementow[(linia - 1) * liczbaElementowLinii + element - 1];
    ASSERT_EQ(e->ustalTyp(kod), 0);
    ASSERT_EQ(e->podajTypElementu()->ustalPrzypisanie(numer), 0);
    if (tryb >= 0) {
        ASSERT_EQ(e->podajTypElementu()->ustalTryb(tryb), 0);
    }
}

inline std::string bajty(const uint8_t* b, int n) { return std::string(reinterpret_cast<const char*>(b), size_t(n)); }

}  // namespace qtest

namespace qtest {

// Records of every length 0..MAKS_DLUGOSC_BLOKU with pseudo-random bytes; in
// every other one the leading bytes are set to `naglowek` so that decoding
// gets past the number checks.
template <class F>
void dlaLosowychRekordow(const std::vector<uint8_t>& naglowek, F f)
{
    uint32_t x = 0x12345678u;
    for (int dlugosc = 0; dlugosc <= MAKS_DLUGOSC_BLOKU; ++dlugosc) {
        for (int wariant = 0; wariant < 2; ++wariant) {
            std::vector<uint8_t> r(size_t(dlugosc) + 1);
            for (uint8_t& b : r) {
                x = x * 1664525u + 1013904223u;
                b = uint8_t(x >> 24);
            }
            if (wariant == 1)
                for (size_t i = 0; i < naglowek.size() && i < r.size(); ++i)
                    r[i] = naglowek[i];
            f(r.data(), dlugosc);
        }
    }
}

}  // namespace qtest
