// Line-pack settings BYN-1 and BYN-2: one 4-byte record, no XML, no printout.
#include "byn.h"

#include <cstring>

#include "centrala.h"
#include "tekstjezyka.h"

namespace {

constexpr int TEKST_NAZWY = 320;

// Pack byte: bit 0 declared, bits 4-7 the modes of its four lines.
uint8_t bajtPakietu(uint32_t zadeklarowany, const uint32_t* tryby)
{
    // Line modes of an undeclared pack are left out of the record, though the object still holds
    // them.
    if (zadeklarowany == 0)
        return 0;
    uint8_t b = 1;
    // Modes 1, 0, 1, 0 give 1 + 16 + 64 = 0x51.
    for (int i = 0; i < 4; ++i)
        if (tryby[i] != 0)
            b |= uint8_t(1u << (4 + i));
    return b;
}

}  // namespace

Byn::Byn()
{
    // Biw uses the same two function numbers; the block code, 160 here and 163 there, separates
    // the records.
    nrFunkcjiZapisu = 122;
    nrFunkcjiOdczytu = 170;
    nazwa = tekstJezyka(TEKST_NAZWY);
    // Read once from the root that exists at this moment; without a root the flag is 0. The other
    // two packs start undeclared.
    zadeklarowany[0] = (centrala && centrala->czyByn1Zamontowany()) ? 1 : 0;
}

void Byn::ustalZadeklarowany1(int v) { zadeklarowany[0] = uint32_t(v); }
int Byn::podajZadeklarowany1() const { return int(zadeklarowany[0]); }
void Byn::ustalZadeklarowany2(int v) { zadeklarowany[1] = uint32_t(v); }
int Byn::podajZadeklarowany2() const { return int(zadeklarowany[1]); }
int Byn::podajZadeklarowany3() const { return int(zadeklarowany[2]); }

void Byn::ustalTryb(int pakiet, int i, int tryb)
{
    // Only the line index is checked. The pack index comes from the public setters below, as 0 or
    // 1.
    if (i >= 0 && i < 4)
        tryby[pakiet][i] = uint32_t(tryb);
}

int Byn::podajTryb(int pakiet, int i) const
{
    return (i >= 0 && i < 4) ? int(tryby[pakiet][i]) : 0;
}

void Byn::ustalTrybLinii1(int i, int tryb) { ustalTryb(0, i, tryb); }
int Byn::podajTrybLinii1(int i) const { return podajTryb(0, i); }
void Byn::ustalTrybLinii2(int i, int tryb) { ustalTryb(1, i, tryb); }
int Byn::podajTrybLinii2(int i) const { return podajTryb(1, i); }
int Byn::podajTrybLinii3(int i) const { return podajTryb(2, i); }

int Byn::dekodujBlok(const uint8_t* r, int dlugosc)
{
    if (r == nullptr || dlugosc < DLUGOSC || r[0] != KOD_BLOKU)
        return 1;
    // Pack p sits in byte 1 + p. A byte of 0x51 declares the pack and sets modes 1, 0, 1, 0.
    for (int p = 0; p < PAKIETY; ++p) {
        const uint8_t b = r[1 + p];
        zadeklarowany[p] = b & 1u;
        for (int i = 0; i < 4; ++i)
            tryby[p][i] = (b >> (4 + i)) & 1u;
    }
    return 0;
}

void Byn::kodujBlok(uint8_t* b)
{
    std::memset(b, 0, DLUGOSC);
    b[0] = uint8_t(kodBloku);
    // Byte 3 stays zero from the memset, even when dekodujBlok has filled the third pack.
    b[1] = bajtPakietu(zadeklarowany[0], tryby[0]);
    b[2] = bajtPakietu(zadeklarowany[1], tryby[1]);
}

void Byn::zapiszXML(std::string& tekst, int przebieg)
{
    // The line modes reach the XML through the panel's own module.
    (void)tekst;
    (void)przebieg;
}

int Byn::kodujZapytanie(uint8_t* bufor, uint8_t funkcja)
{
    (void)funkcja;
    bufor[0] = KOD_BLOKU;
    return 1;
}

void Byn::podajWydruk(std::string& tekst) { (void)tekst; }
void Byn::podajNaglowekWydruku(std::string& tekst) { (void)tekst; }
