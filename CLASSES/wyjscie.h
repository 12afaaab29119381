// The panel's own outputs: relay outputs PK and supervised potential outputs
// LS. Wyjscie holds everything the two share: output type, activation
// variant, delay, panel number, the zone matrix of the default model, the
// 74-byte record in its two layouts, the XML element and the printout rows.
// An output whose variant names zones or inputs of QEL/QOV elements keeps that
// list in the assignment table under owner kind 129 (PK) or 130 (LS).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "elementsystemu.h"
#include "matryca.h"

class Wyjscie : public ElementSystemu {
public:
    static constexpr int DLUGOSC_BLOKU = 74;
    static constexpr int RODZAJ_PK = 1;
    static constexpr int RODZAJ_LS = 2;
    // Bits of the variant byte that are no part of the variant number (a PK's
    // continuity flag).
    static constexpr int FLAGI_WARIANTU = 0x80;

    ~Wyjscie() override;
    Wyjscie(const Wyjscie&) = delete;
    Wyjscie& operator=(const Wyjscie&) = delete;

    // slot 16: activation variant (a byte); 0 stored, 1 refused
    virtual int ustalWariant(int v) = 0;
    // slot 17: output type; 0 stored, 1 refused
    virtual int ustalTyp(int t) = 0;
    // The variant number alone, as an editor chooses it: 1..the own type's
    // highest (a type without variants takes 1); a PK keeps its continuity
    // flag. 0 stored, 1 refused (nothing changes).
    int ustalNumerWariantu(int v);
    // The variant number without a PK's continuity flag.
    int podajNumerWariantu() const { return wariant & ~FLAGI_WARIANTU; }

    // 0..10 stored (10 clears the seconds), 11..19 store 10:00; 1 otherwise.
    int ustalMinutyOpoznienia(int m);
    // 1 outside 0..59; 2 for seconds above 0 while the minutes are 10.
    int ustalSekundyOpoznienia(int s);
    // 0..liczbaCentral, else 1.
    int ustalNrCentrali(int n);

    int podajNumer() const { return numer; }
    int podajTyp() const { return typ; }
    int podajWariant() const { return wariant; }  // the whole byte (PK: bit 7 continuity)
    int podajMinutyOpoznienia() const { return minuty; }
    int podajSekundyOpoznienia() const { return sekundy; }
    int podajNrCentrali() const { return nrCentrali; }
    // The highest variant of output type t, 0 for a type without variants.
    static int maksWariant(int t);
    // 1 when the type has an activation delay (3 and 4).
    int czyOpoznienie() const { return typ == 3 || typ == 4 ? 1 : 0; }
    // Zone flags of the default model; null on the extended models.
    MatrycaStref78* podajStrefy() const { return strefy.get(); }

    // Criterion text of variant v (0: the own variant) under the own type into
    // *tekst; returns v, or the whole own variant byte when v is 0. A variant
    // outside its type's range has no text.
    int podajOpisKryterium(std::string* tekst, int v = 0) const;
    // Text of type t (0: the own type), 0..7; returns the type used.
    int podajOpisTypu(std::string* tekst, int t = 0) const;
    // Source kind of the own list: 128 zones, 64 QEL inputs, 66 QOV inputs, 0 none.
    int podajRodzajZrodla() const;
    int podajTypPrzypisania() const { return podajRodzajZrodla(); }

    // 1 when b is not this output's kind / number.
    int sprawdzRodzaj(int b) const { return b != rodzaj ? 1 : 0; }
    int sprawdzNumer(int b) const;

    // Number of the field the last decoding refused (0 when none); slot 5
    // itself always reports 0.
    int podajOdrzuconePole() const { return odrzuconePole; }

    // Common slots.
    uint32_t podajIdentyfikator() const override;
    int podajStrefe() const override { return 0; }
    int dekodujBlok(const uint8_t* rekord, int dlugosc) override;
    void kodujBlok(uint8_t* bufor) override;
    void zapiszXML(std::string& tekst, int przebieg) override;
    int kodujZapytanie(uint8_t* bufor, uint8_t funkcja) override;
    int podajDlugoscBloku() const override { return DLUGOSC_BLOKU; }
    void podajWydruk(std::string& tekst) override;

protected:
    Wyjscie(int rodzaj, int numer, int kodPrzypisania, int idNazwy);
    // Takes the low seven bits of v as the variant when the type allows it.
    int ustalWariantTypu(int v);
    // Every field of `wzor`, the zone matrix included (the copies of klonuj).
    void kopiujPola(const Wyjscie& wzor);

    int rodzaj;
    int numer;
    int wariant = 1;
    int typ = 0;
    int minuty = 0;
    int sekundy = 0;
    int kodPrzypisania;
    int nrCentrali = 0;

private:
    int dekodujPola(const uint8_t* r);
    // PK 1 is the panel's fault relay.
    bool czyPrzekaznikUszkodzenia() const { return rodzaj == RODZAJ_PK && numer == 1; }

    std::unique_ptr<MatrycaStref78> strefy;
    int odrzuconePole = 0;
};

class Pk : public Wyjscie, public FlagiKlasy<Pk, 1, 1> {
public:
    static constexpr int KONTROLA_CIAGLOSCI = FLAGI_WARIANTU;

    explicit Pk(int numer);
    // An exact copy (an editor's working copy).
    std::unique_ptr<Pk> klonuj() const;

    // Bit 7 of v is the line-continuity flag, bits 0-6 the variant. Types 0
    // and 6 take variant 1; otherwise 1..maksWariantWyjscia[typ]. A refused
    // value leaves variant and flag unchanged.
    int ustalWariant(int v) override;
    int ustalTyp(int t) override;  // 0..6
    void ustalKontroleCiaglosci(int flaga);
    int podajKontroleCiaglosci() const { return (wariant & KONTROLA_CIAGLOSCI) ? 1 : 0; }

    void podajNaglowekWydruku(std::string& tekst) override;
    int czyDoWydruku() const override { return doWydruku.load(); }
    uint8_t czyDoTransmisji() const override { return doTransmisji.load(); }
};

class Ls : public Wyjscie, public FlagiKlasy<Ls, 1, 1> {
public:
    explicit Ls(int numer);
    // An exact copy (an editor's working copy).
    std::unique_ptr<Ls> klonuj() const;

    // Type 0 takes variant 1; otherwise 1..maksWariantWyjscia[typ].
    int ustalWariant(int v) override;
    int ustalTyp(int t) override;  // 0..5

    void podajNaglowekWydruku(std::string& tekst) override;
    int czyDoWydruku() const override { return doWydruku.load(); }
    uint8_t czyDoTransmisji() const override { return doTransmisji.load(); }
};
