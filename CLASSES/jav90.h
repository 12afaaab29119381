// A JAV 9000 control unit: a device on a detection line (type code 97) that
// carries up to eight BEK, one BUV and four BOJ modules. Towards the panel, the
// configuration file and the XML export it is one object of fourteen records:
// the unit 'p', BEK 1..8 'q', BOJ 1..4 and the BUV 'r', walked by a cursor.
#pragma once

#include <cstdint>
#include <string>

#include "elementsystemu.h"
#include "moduly.h"

class Jav90 : public ElementSystemu, public FlagiKlasy<Jav90, 1, 1> {
public:
    static constexpr int DLUGOSC_BLOKU = 146;
    static constexpr int KOD_TYPU = 97;  // line element type of the unit

    explicit Jav90(int numer);

    // slots
    uint32_t podajIdentyfikator() const override;
    int podajStrefe() const override { return int(strefa); }
    // 0, 1 another unit's record, 2 module index out of range (every module
    // unchanged), 3 BEK zone refused (the module unchanged), 4 BEK variant
    // refused, 5 a relay variant of a BOJ or the BUV refused; a short record
    // is refused with 1. A refused variant leaves that output's criterion (its
    // variant and k) as it was; the messages and the other relay are taken.
    int dekodujBlok(const uint8_t* rekord, int dlugosc) override;
    // The outputs whose variants the last refused record held, one line each
    // as "JAV 9000 nr 1, moduł BOJ 2, PK1: wariant 7"; the module alone for a
    // refused zone; the unit's name otherwise.
    void kodujBlok(uint8_t* bufor) override;
    void zapiszXML(std::string& tekst, int przebieg) override;
    int kodujZapytanie(uint8_t* bufor, uint8_t funkcja) override;
    int podajDlugoscBloku() const override { return DLUGOSC_BLOKU; }
    void podajWydruk(std::string& tekst) override;
    void podajNaglowekWydruku(std::string& tekst) override;
    int czyDoWydruku() const override;
    uint8_t czyDoTransmisji() const override { return doTransmisji.load(); }
    int zwiekszNrPodbloku() override;

    int podajNumer() const { return int(numer); }
    int sprawdzNumer(int n) const { return n != int(numer) ? 1 : 0; }
    int ustalStrefe(int z)
    {
        strefa = uint32_t(z);
        return 0;
    }
    // Line and element of the first line element of type 97 that carries
    // this unit's number; 0 when none.
    int podajNrLinii() const;
    int podajNrElementu() const;

    void zerujNrPodblokuZapisu()
    {
        podblok = 'p';
        nrPodbloku = 1;
    }
    void zerujNrPodblokuOdczytu()
    {
        podblok = 'p';
        nrPodbloku = 1;
    }
    char podajPodblok() const { return podblok; }
    int podajNrPodbloku() const { return nrPodbloku; }

    uint8_t podajMaskeBek() const { return maskaBek; }
    uint8_t podajMaskeBoj() const { return maskaBoj; }
    uint8_t podajMaskeBuv() const { return maskaBuv; }
    int ustalMaskeBek(uint8_t m)
    {
        maskaBek = m;
        return 0;
    }
    int ustalMaskeBoj(uint8_t m)
    {
        maskaBoj = m;
        return 0;
    }
    int ustalMaskeBuv(uint8_t m)
    {
        maskaBuv = m;
        return 0;
    }

    // "JAV 9000 nr 1, moduł BEK 2" ('q', 2), "..., moduł BUV, PK1" ('r', 5, 1)
    // or "..., moduł BOJ 3, PK2" ('r', 3, 2): one output of a sub-record.
    std::string opisWyjscia(char litera, int indeks, int pk) const;

    // Module n (BEK 1..8, BOJ 1..4, BUV only 1); null for any other n.
    ModulBek* podajModulBek(int n);
    ModulBoj* podajModulBoj(int n);
    ModulBuv* podajModulBuv(int n);
    const ModulBek* podajModulBek(int n) const;
    const ModulBoj* podajModulBoj(int n) const;
    const ModulBuv* podajModulBuv(int n) const;

private:
    // The relay module of an 'r' sub-record: BOJ 1..4, the BUV at 5; else null.
    ModulPk* modulPk(int indeks);
    uint32_t identyfikator(char litera, int indeks) const;

    uint32_t numer;
    uint32_t strefa;
    char podblok = 'p';
    uint8_t nrPodbloku = 1;
    uint8_t maskaBek = 0;
    uint8_t maskaBoj = 0;
    uint8_t maskaBuv = 0;
    ModulBek modulyBek[8];
    ModulBuv modulBuv;
    ModulBoj modulyBoj[4];
};
