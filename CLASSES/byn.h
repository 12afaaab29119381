// Line-pack settings: whether the panel's packs BYN-1 (lines 1-4) and BYN-2
// (lines 5-8) are fitted and whether each of their lines is a loop or a
// radial line.
#pragma once

#include <cstdint>

#include "elementsystemu.h"

class Byn : public ElementSystemu, public FlagiKlasy<Byn, 0, 1> {
public:
    Byn();

    // Declared flags, stored as given.
    void ustalZadeklarowany1(int v);
    int podajZadeklarowany1() const;
    void ustalZadeklarowany2(int v);
    int podajZadeklarowany2() const;
    // Mode of line i (0..3) of a pack: 0 loop, 1 radial. An index outside
    // 0..3 is ignored by the setters and gives 0 from the getters.
    void ustalTrybLinii1(int i, int tryb);
    int podajTrybLinii1(int i) const;
    void ustalTrybLinii2(int i, int tryb);
    int podajTrybLinii2(int i) const;
    // The third pack exists only in decoded records; it is never written.
    int podajZadeklarowany3() const;
    int podajTrybLinii3(int i) const;

    uint32_t podajIdentyfikator() const override { return 0; }
    int podajStrefe() const override { return 0; }
    int dekodujBlok(const uint8_t* rekord, int dlugosc) override;
    void kodujBlok(uint8_t* bufor) override;
    void zapiszXML(std::string& tekst, int przebieg) override;
    int kodujZapytanie(uint8_t* bufor, uint8_t funkcja) override;
    int podajDlugoscBloku() const override { return DLUGOSC; }
    void podajWydruk(std::string& tekst) override;
    void podajNaglowekWydruku(std::string& tekst) override;
    int czyDoWydruku() const override { return doWydruku.load() != 0; }
    uint8_t czyDoTransmisji() const override { return doTransmisji.load(); }

    static constexpr int DLUGOSC = 4;
    static constexpr uint8_t KOD_BLOKU = 160;

private:
    static constexpr int PAKIETY = 3;
    int podajTryb(int pakiet, int i) const;
    void ustalTryb(int pakiet, int i, int tryb);

    uint32_t kodBloku = KOD_BLOKU;
    uint32_t zadeklarowany[PAKIETY] = {};
    uint32_t tryby[PAKIETY][4] = {};
};
