// A WUD 9000 control device: a device on a detection line (type code 103) with
// an output PU, a relay output PK, two control inputs LK1 and LK2 and an
// optional BOH module with four outputs LS1..LS4. One 146-byte record.
#pragma once

#include <cstdint>
#include <string>

#include "elementsystemu.h"
#include "komunikat.h"

class Wud : public ElementSystemu, public FlagiKlasy<Wud, 0, 1> {
public:
    static constexpr int DLUGOSC_BLOKU = 146;
    static constexpr int KOD_TYPU = 103;  // line element type and owner kind

    explicit Wud(int numer);

    // slots
    uint32_t podajIdentyfikator() const override;
    int podajStrefe() const override { return 1; }
    // 0, or 1 for another device's record or a short record (nothing stored).
    int dekodujBlok(const uint8_t* rekord, int dlugosc) override;
    void kodujBlok(uint8_t* bufor) override;
    void zapiszXML(std::string& tekst, int przebieg) override;
    int kodujZapytanie(uint8_t* bufor, uint8_t funkcja) override;
    int podajDlugoscBloku() const override { return DLUGOSC_BLOKU; }
    // The devices have no printout table of their own: nothing is printed.
    void podajWydruk(std::string& tekst) override { (void)tekst; }
    void podajNaglowekWydruku(std::string& tekst) override { (void)tekst; }
    int czyDoWydruku() const override;
    uint8_t czyDoTransmisji() const override { return doTransmisji.load(); }

    int podajNumer() const { return int(numer); }
    int sprawdzNumer(int n) const { return n != int(numer) ? 1 : 0; }
    int podajNrLinii() const;
    int podajNrElementu() const;

    // Index arguments: inputs 1..2, LS outputs 1..4; any other index counts as 1.
    void ustalModulBoh(uint8_t f) { modulBoh = f; }
    uint8_t podajModulBoh() const { return modulBoh; }
    void ustalTypPu(uint8_t t) { typPu = t; }
    uint8_t podajTypPu() const { return typPu; }

    int ustalTypPk(int typ);
    int podajTypPk() const { return typPk; }
    int ustalWariantPk(int wariant);
    int podajRodzajZrodlaPk() const;
    int podajOpisTypuPk(std::string* tekst, int typ) const;
    int podajOpisKryteriumPk(std::string* tekst, int wariant) const;

    int ustalTypLs(int i, int typ);
    int podajTypLs(int i) const { return typLs[ls(i)]; }
    int ustalWariantLs(int i, int wariant);
    int podajRodzajZrodlaLs(int i) const;
    int podajOpisTypuLs(int i, std::string* tekst, int typ) const;
    int podajOpisKryteriumLs(int i, std::string* tekst, int wariant) const;

    void ustalWariantLk(int i, uint8_t v) { wariantLk[lk(i)] = v; }
    int podajOpisWariantuLk(int i, std::string* tekst, int wariant) const;
    void ustalStrefeLk(int i, int z) { strefaLk[lk(i)] = uint32_t(z); }
    int podajStrefeLk(int i) const { return int(strefaLk[lk(i)]); }

    // Messages are fixed 32-byte fields: at most 32 bytes are taken and a
    // shorter text is padded with blanks; getters give all 32 bytes.
    int ustalKomUszkLk(int i, const std::string& tekst)
    {
        komUszkLk[lk(i)].ustal(tekst);
        return 0;
    }
    int ustalKomAlmLk(int i, const std::string& tekst)
    {
        komAlmLk[lk(i)].ustal(tekst);
        return 0;
    }
    std::string podajKomUszkLk(int i) const { return komUszkLk[lk(i)].podaj(); }
    std::string podajKomAlmLk(int i) const { return komAlmLk[lk(i)].podaj(); }

private:
    static int lk(int i) { return i == 2 ? 1 : 0; }
    static int ls(int i) { return i >= 1 && i <= 4 ? i - 1 : 0; }
    // Type and variant rules shared by PK and the LS outputs.
    static int ustalWariantWyjscia(uint8_t typ, uint8_t& wariant, int v);
    static int opisKryterium(uint8_t typ, uint8_t wlasny, std::string* tekst, int v);
    static int opisTypu(uint8_t wlasny, std::string* tekst, int t);
    void xmlWyjscia(std::string& t, uint32_t id, int sprzet, int nr, int typ, int wariant,
                    int podindeks, bool zeStrefami) const;

    uint32_t numer;
    uint8_t modulBoh = 0;
    uint8_t typPu = 0;
    uint8_t wariantPu = 0;
    uint8_t typPk = 0;
    uint8_t wariantPk = 0;
    uint8_t typLs[4] = {};
    uint8_t wariantLs[4] = {};
    uint8_t wariantLk[2] = {};
    uint32_t strefaLk[2] = {1, 1};
    Komunikat<32> komUszkLk[2];
    Komunikat<32> komAlmLk[2];
};
