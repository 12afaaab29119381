// JAV 7000 control unit: a line element with three relays P1-P3. Relay P1 has
// an activation variant and, for the zone criteria, a zone list in the
// assignment table (owner kind 96); every relay has a fault message and a
// technical-alarm message.
#pragma once

#include <cstdint>
#include <string>

#include "elementsystemu.h"
#include "moduly.h"

class Jav : public ElementSystemu, public FlagiKlasy<Jav, 1, 1> {
public:
    explicit Jav(int numer);

    static constexpr int RODZAJ = 96;  // identifier class code, owner kind, carrier type code
    static constexpr int DLUGOSC = 201;
    static constexpr int DLUGOSC_KOMUNIKATU = 32;

    int podajNumer() const { return int(numer); }

    // Relay P1's criterion: 0..8 (0..6 on older firmware) stored, result 0;
    // else 1.
    int ustalWariant(int v) { return p1().ustalWariant(v); }
    int podajWariant() const { return p1().podajWariant(); }
    int ustalGrupe(int g)
    {
        grupa = uint32_t(g);
        return 0;
    }
    int podajGrupe() const { return int(grupa); }
    int ustalStrefe(int z)
    {
        strefa = uint32_t(z);
        return 0;
    }
    // k of the k-of-n criterion: stored for variants 7 and 8, else 1.
    int ustalLiczbeStrefK(int k) { return p1().ustalLiczbeStrefK(k); }
    int podajLiczbeStrefK() const { return p1().podajLiczbeStrefK(); }
    int czyKryteriumKzN() const { return p1().czyKryteriumKzN(); }
    // 128 (zones) for the zone variants, else 0; updates the k-of-n flag.
    int podajRodzajZrodla() { return p1().podajRodzajZrodla(); }
    // Criterion text of variant v (0: the own variant) into *tekst when given;
    // returns the variant described.
    int podajOpisKryterium(std::string* tekst, int v) const { return p1().podajOpisKryterium(tekst, v); }

    // Messages: a terminated text, at most 32 characters taken and a shorter
    // one padded with blanks; getters return the terminated 32-character text.
    int ustalKomUszkP1(const char* t) { return ustalKomunikat(1, false, t); }
    int ustalKomUszkP2(const char* t) { return ustalKomunikat(2, false, t); }
    int ustalKomUszkP3(const char* t) { return ustalKomunikat(3, false, t); }
    int ustalKomAlmP1(const char* t) { return ustalKomunikat(1, true, t); }
    int ustalKomAlmP2(const char* t) { return ustalKomunikat(2, true, t); }
    int ustalKomAlmP3(const char* t) { return ustalKomunikat(3, true, t); }
    const char* podajKomUszkP1() const { return przekaznik[0].komunikatUszk().dane(); }
    const char* podajKomUszkP2() const { return przekaznik[1].komunikatUszk().dane(); }
    const char* podajKomUszkP3() const { return przekaznik[2].komunikatUszk().dane(); }
    const char* podajKomAlmP1() const { return przekaznik[0].komunikatAlm().dane(); }
    const char* podajKomAlmP2() const { return przekaznik[1].komunikatAlm().dane(); }
    const char* podajKomAlmP3() const { return przekaznik[2].komunikatAlm().dane(); }

    // Line and element of the first line element carrying the unit; 0 when none.
    int podajNrLinii() const;
    int podajNrElementu() const;

    uint32_t podajIdentyfikator() const override;
    int podajStrefe() const override { return int(strefa); }
    int dekodujBlok(const uint8_t* rekord, int dlugosc) override;
    void kodujBlok(uint8_t* bufor) override;
    void zapiszXML(std::string& tekst, int przebieg) override;
    int kodujZapytanie(uint8_t* bufor, uint8_t funkcja) override;
    int podajDlugoscBloku() const override { return DLUGOSC; }
    void podajWydruk(std::string& tekst) override;
    void podajNaglowekWydruku(std::string& tekst) override;
    int czyDoWydruku() const override;
    uint8_t czyDoTransmisji() const override { return doTransmisji.load(); }

private:
    WyjscieModulu& p1() { return przekaznik[0]; }
    const WyjscieModulu& p1() const { return przekaznik[0]; }
    // Relay nr (1..3), technical-alarm (alm) or fault message.
    int ustalKomunikat(int nr, bool alm, const char* tekst);

    uint32_t numer;
    uint32_t strefa;
    uint32_t grupa = 0;
    // Relays P1-P3 with their messages; only P1 has a criterion.
    WyjscieModulu przekaznik[3];
};
