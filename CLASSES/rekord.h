// Helpers for packing panel records: big-endian numbers, masked bit fields and
// fixed-width messages through the panel character set.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "elementsystemu.h"

namespace rekord {

inline void zapisz16(uint8_t* b, int v)
{
    b[0] = uint8_t((v >> 8) & 0xFF);
    b[1] = uint8_t(v & 0xFF);
}
inline int czytaj16(const uint8_t* b) { return (b[0] << 8) | b[1]; }
inline void zapisz32(uint8_t* b, uint32_t v)
{
    b[0] = uint8_t(v >> 24);
    b[1] = uint8_t(v >> 16);
    b[2] = uint8_t(v >> 8);
    b[3] = uint8_t(v);
}
inline uint32_t czytaj32(const uint8_t* b)
{
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
}
// Value v masked to `bity` bits, shifted to `przesuniecie`.
inline uint8_t pole(int v, int bity, int przesuniecie)
{
    return uint8_t((unsigned(v) & ((1u << bity) - 1u)) << przesuniecie);
}
inline int wytnij(uint8_t bajt, int bity, int przesuniecie)
{
    return (bajt >> przesuniecie) & ((1 << bity) - 1);
}

// A fixed-width message kept as `n` characters of Windows text.
// Copies at most n bytes of `zrodlo` (never past its end) and pads with blanks.
inline void ustalTekst(char* cel, int n, const char* zrodlo, size_t dlugoscZrodla)
{
    size_t k = dlugoscZrodla < size_t(n) ? dlugoscZrodla : size_t(n);
    if (k) std::memcpy(cel, zrodlo, k);
    std::memset(cel + k, ' ', size_t(n) - k);
}
inline void ustalTekst(char* cel, int n, const std::string& zrodlo)
{
    ustalTekst(cel, n, zrodlo.data(), zrodlo.size());
}
// Writes n characters of a message into a record through the panel character set.
inline void zapiszTekst(uint8_t* b, const char* tekst, int n) { ElementSystemu::kodujTekst(tekst, b, n); }
inline void czytajTekst(const uint8_t* b, char* tekst, int n) { ElementSystemu::dekodujTekst(b, tekst, n); }

}  // namespace rekord
