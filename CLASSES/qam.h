// One output of a QAM element: an addressable output element of a detection
// line with eight outputs. The line element of type code 65 carries the QAM
// number; each of its eight outputs is one object with its own activation
// criterion.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "elementsystemu.h"
#include "kryteria.h"
#include "rodzajeprzypisan.h"

class MatrycaStref78_64;

class Qam : public ElementSystemu, public FlagiKlasy<Qam, 1, 1> {
public:
    static constexpr int DLUGOSC_BLOKU = 18;
    static constexpr int KOD_TYPU = 65;                        // type code of the carrying line element
    static constexpr int RODZAJ_WLASCICIELA = WLASCICIEL_QAM;  // owner kind of its rows in Stos

    Qam(int numer, int nrWyjscia);
    ~Qam() override;
    Qam(const Qam&) = delete;
    Qam& operator=(const Qam&) = delete;
    // An exact copy of every field, the zone matrix included (an editor's
    // working copy).
    std::unique_ptr<Qam> klonuj() const;

    // Setters: 0 stored, 1 refused (nothing changed).
    int ustalWariant(int v);                                                 // 0..podajMaksWariant()
    int ustalLiczbeStrefK(int k) { return kryterium.ustalLiczbeStrefK(k); }  // k for 8, 9, else 1; 0
    int ustalWartoscZapasowa(int v);                                         // 0..16

    int podajNumer() const { return numer; }
    int podajNrWyjscia() const { return nrWyjscia; }
    // "<name> wyjście <n>": the output as a refusal names it.
    std::string podajOpisWyjscia() const;
    int podajWariant() const { return kryterium.podajWariant(); }
    int podajLiczbeStrefK() const { return kryterium.podajLiczbeStrefK(); }
    int podajWartoscZapasowa() const { return wartoscZapasowa; }
    int czyKryteriumKzN() const { return kryterium.czyKryteriumKzN(); }
    // Zone flags with their 64-zone window on the default model; null on the
    // extended models.
    MatrycaStref78_64* podajStrefy() const { return strefy.get(); }

    // 1 when n is not this object's QAM number / output number.
    int sprawdzNumer(int n) const { return n != numer ? 1 : 0; }
    int sprawdzNrWyjscia(int n) const { return n != nrWyjscia ? 1 : 0; }

    static int podajMaksWariant();
    // 128 for the zone criteria, else 0; also sets the k-of-n flag.
    int podajRodzajZrodla() { return kryterium.podajRodzajZrodla(); }
    // Text of variant v (0: the own variant) into *tekst when given; returns
    // the variant used. A variant outside 0..9 gives the text of variant 0.
    int podajOpisKryterium(std::string* tekst, int v = 0) const { return kryterium.podajOpisKryterium(tekst, v); }

    int podajNrLinii() const;
    int podajNrElementu() const;
    int czyNaLinii() const;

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
    void podajNaglowekWydruku(std::string& tekst) override;
    int czyDoWydruku() const override;
    uint8_t czyDoTransmisji() const override { return doTransmisji.load(); }

private:
    int dekodujPola(const uint8_t* r);

    std::unique_ptr<MatrycaStref78_64> strefy;
    int numer = 0;
    KryteriumKzN kryterium;
    int nrWyjscia = 0;
    int wartoscZapasowa = 0;
    int odrzuconePole = 0;
};
