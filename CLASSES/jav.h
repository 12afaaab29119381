// JAV 7000 control unit: a line element with three relays P1-P3. Relay P1 has
// an activation variant and, for the zone criteria, a zone list in the
// assignment table (owner kind 96); every relay has a fault message and a
// technical-alarm message.
#pragma once

#include <cstdint>

#include "elementsystemu.h"
#include "wspolne.h"

class Jav : public ElementSystemu, public FlagiKlasy<Jav, 1, 1> {
public:
    explicit Jav(int numer);

    static constexpr int RODZAJ = 96;  // identifier class code, owner kind, carrier type code
    static constexpr int DLUGOSC = 201;
    static constexpr int DLUGOSC_KOMUNIKATU = 32;

    int podajNumer() const { return int(numer); }

    // 0..8 (0..6 on older firmware) stored, result 0; else 1.
    int ustalWariant(int v);
    int podajWariant() const { return int(wariant); }
    int ustalGrupe(int g) { grupa = uint32_t(g); return 0; }
    int podajGrupe() const { return int(grupa); }
    int ustalStrefe(int z) { strefa = uint32_t(z); return 0; }
    // k of the k-of-n criterion: stored for variants 7 and 8, else 1.
    int ustalLiczbeStrefK(int k);
    int podajLiczbeStrefK() const { return int(liczbaStrefK); }
    int czyKryteriumKzN() const { return int(kryteriumKzN); }
    // 128 (zones) for the zone variants, else 0; updates the k-of-n flag.
    int podajRodzajZrodla();
    // Criterion text of variant v (0: the own variant) into *tekst when given;
    // returns the variant described.
    int podajOpisKryterium(std::string* tekst, int v);

    // Messages: 32 characters are taken (a shorter text is padded with
    // blanks); getters return the terminated 32-character text.
    int ustalKomUszkP1(const char* t) { return ustalKomunikat(komUszk[0], t); }
    int ustalKomUszkP2(const char* t) { return ustalKomunikat(komUszk[1], t); }
    int ustalKomUszkP3(const char* t) { return ustalKomunikat(komUszk[2], t); }
    int ustalKomAlmP1(const char* t) { return ustalKomunikat(komAlm[0], t); }
    int ustalKomAlmP2(const char* t) { return ustalKomunikat(komAlm[1], t); }
    int ustalKomAlmP3(const char* t) { return ustalKomunikat(komAlm[2], t); }
    const char* podajKomUszkP1() const { return komUszk[0].dane(); }
    const char* podajKomUszkP2() const { return komUszk[1].dane(); }
    const char* podajKomUszkP3() const { return komUszk[2].dane(); }
    const char* podajKomAlmP1() const { return komAlm[0].dane(); }
    const char* podajKomAlmP2() const { return komAlm[1].dane(); }
    const char* podajKomAlmP3() const { return komAlm[2].dane(); }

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
    using Tekst = Komunikat<DLUGOSC_KOMUNIKATU>;
    static int ustalKomunikat(Tekst& cel, const char* tekst);
    void zapiszPrzekaznikXML(std::string& tekst, int przekaznik) const;

    uint32_t numer;
    uint32_t wariant = 0;
    uint32_t strefa;
    uint32_t grupa = 0;
    uint32_t kryteriumKzN = 0;
    uint32_t liczbaStrefK = 1;
    Tekst komUszk[3];
    Tekst komAlm[3];
};
