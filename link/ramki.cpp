// Block protocol frames: building requests and checking answers.
#include <algorithm>
#include <cstring>

#include "centrala.h"
#include "transmisjaRS.h"

namespace {

// Lays out a request in the caller's buffer and checks answers by their fixed byte positions, with
// the detected panel type in the root as the one thing it stores. sprawdzDlugosc has to pass
// before an answer's other bytes are read; sprawdzCRC and ustalDane call it themselves, the
// remaining checks do not.
constexpr uint8_t STX = 0x02;
constexpr uint8_t NAGLOWEK[7] = {0x00, 0x00, 0x30, 0x10, 0x30, 0x10, 0x00};
constexpr int MIN_LEN = 12;  // LEN of a frame without data

}  // namespace

int Transmisja::ustalBlokRS(uint8_t komenda, uint8_t funkcja, int n, const uint8_t* dane,
                            uint8_t* ramka)
{
    // Longer data is cut, so that LEN still fits its byte: 243 + 12 = 255.
    n = std::clamp(n, 0, MAKS_DANYCH);
    ramka[1] = uint8_t(n + MIN_LEN);
    std::memcpy(ramka + 2, NAGLOWEK, sizeof NAGLOWEK);
    ramka[9] = komenda;
    ramka[10] = funkcja;
    if (n > 0)
        std::memcpy(ramka + 11, dane, size_t(n));
    // With n = 2, LEN is 14, the sum covers bytes 1 to 12, it is stored in bytes 13 and 14, and 15
    // is returned.
    const uint32_t s = podajCRC(ramka + 1, n + 10);
    ramka[11 + n] = uint8_t(s & 0xFF);
    ramka[12 + n] = uint8_t((s >> 8) & 0xFF);
    ramka[0] = STX;
    return n + 13;
}

uint32_t Transmisja::podajCRC(const uint8_t* p, int n)
{
    uint32_t s = 0;
    for (int i = 0; i < n; ++i)
        s += p[i];
    return s;
}

int Transmisja::sprawdzSTX(const uint8_t* ramka) { return ramka[0] != STX ? 1 : 0; }

int Transmisja::sprawdzDlugosc(const uint8_t* ramka, int dlugosc)
{
    if (dlugosc < 2)
        return 1;
    const int len = ramka[1];
    return len >= MIN_LEN && dlugosc >= len + 1 ? 0 : 1;
}

int Transmisja::sprawdzCRC(const uint8_t* ramka, int dlugosc)
{
    if (sprawdzDlugosc(ramka, dlugosc))
        return 1;
    const int len = ramka[1];
    const uint32_t zapisana = uint32_t(ramka[len]) * 256u + ramka[len - 1];
    // No mask is needed: at most 253 bytes of 255 add up to 64515, which fits in 16 bits.
    return zapisana != podajCRC(ramka + 1, len - 2) ? 1 : 0;
}

int Transmisja::podajTypCentrali(uint8_t bajt)
{
    const OpisModelu* m = opisModeluZKodu(bajt >> 5);
    return m ? m->typ : 0;
}

int Transmisja::sprawdzTypCentrali(const uint8_t* ramka)
{
    const int t = podajTypCentrali(ramka[8]);
    if (t == 0)
        return 1;
    if (centrala)
        centrala->ustalTypWykryty(t);
    return 0;
}

int Transmisja::sprawdzACK(const uint8_t* ramka)
{
    switch (ramka[11]) {
    case 0: return 0;
    case 1: return 1;
    case 3: return 3;
    default: return 2;
    }
}

int Transmisja::ustalDane(const uint8_t* ramka, int dlugosc, uint8_t* dane, int rozmiar)
{
    // Zeroed before the check, so a refused frame leaves no old data behind.
    if (rozmiar > 0)
        std::memset(dane, 0, size_t(rozmiar));
    if (sprawdzDlugosc(ramka, dlugosc))
        return 0;
    const int n = std::min(int(ramka[1]) - MIN_LEN, rozmiar);
    if (n > 0)
        std::memcpy(dane, ramka + 11, size_t(n));
    return std::max(n, 0);
}
