// Zone bitmaps and zone windows of the records.
#pragma once

#include <cstdint>
#include <cstring>

#include "rekord.h"

// Zone codecs over a zone matrix (any class with the MatrycaStref operations).

namespace rekord {

constexpr int BAJTY_MAPY_STREF = 64;  // 512 zones, zone 8i + j + 1 in bit j of byte i
constexpr int BAJTY_OKNA_STREF = 10;  // first zone (2 bytes) and 64 window flags

// Zones the bitmap covers on the current model: min(liczbaStref, 512).
int liczbaStrefMapy();

// Unpacks the 512-zone bitmap into 1024 flag bytes (zones above 512 clear).
void rozpakujMapeStref(const uint8_t* b, uint8_t* flagi1024);

// Writes the 64-byte bitmap of zones 1-512 (zeros without a matrix).
template <class M>
void zapiszMapeStref(uint8_t* b, M* m)
{
    std::memset(b, 0, BAJTY_MAPY_STREF);
    if (!m)
        return;
    const int n = liczbaStrefMapy();
    for (int z = 1; z <= n; ++z)
        if (m->czyStrefa(z))
            b[(z - 1) / 8] |= uint8_t(1u << ((z - 1) % 8));
}
// Loads the bitmap into the matrix; returns the matrix's result (0 without one).
template <class M>
int czytajMapeStref(const uint8_t* b, M* m)
{
    if (!m)
        return 0;
    uint8_t flagi[1024];
    rozpakujMapeStref(b, flagi);
    return m->ustalStrefy(flagi);
}

// Writes the window: first zone high and low byte, then bit i of byte 2 + j
// is zone first + 8j + i (zeros without a matrix).
template <class M>
void zapiszOknoStref(uint8_t* b, M* m)
{
    std::memset(b, 0, BAJTY_OKNA_STREF);
    if (!m)
        return;
    zapisz16(b, m->podajPierwszaStrefe());
    for (int k = 0; k < 64; ++k)
        if (m->czyWOknie(k))
            b[2 + k / 8] |= uint8_t(1u << (k % 8));
}
// Loads a window into the matrix; returns its result (1 when it refuses the
// first zone, 0 without a matrix).
template <class M>
int czytajOknoStref(const uint8_t* b, M* m)
{
    if (!m)
        return 0;
    uint8_t okno[64];
    for (int k = 0; k < 64; ++k)
        okno[k] = uint8_t((b[2 + k / 8] >> (k % 8)) & 1u);
    return m->ustalZOkna(okno, b[0], b[1]);
}

}  // namespace rekord
