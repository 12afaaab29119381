// One input of a QOV element: an addressable input element of a detection
// line with eight monitored inputs. The line element of type code 66 carries
// the QOV number; each of its eight inputs is one object.
#pragma once

#include <cstdint>
#include <string>

#include "elementsystemu.h"
#include "komunikat.h"

class Qov : public ElementSystemu, public FlagiKlasy<Qov, 1, 1> {
public:
    static constexpr int DLUGOSC_BLOKU = 74;
    static constexpr int DLUGOSC_BLOKU_STARA = 42;  // old firmware: no fault message
    static constexpr int DLUGOSC_KOMUNIKATU = 32;
    static constexpr int KOD_TYPU = 66;  // type code of the carrying line element

    Qov(int numer, int nrWejscia);

    // Setters: 0 stored, 1 refused (nothing changed).
    int ustalWariant(int v);  // 0..3, 0..2 on old firmware
    // Messages: at most 32 characters of the text, padded with blanks.
    int ustalKomAlm(const std::string& tekst)
    {
        komAlm.ustal(tekst);
        return 0;
    }
    int ustalKomUszk(const std::string& tekst)
    {
        komUszk.ustal(tekst);
        return 0;
    }
    int ustalGrupe(int g)
    {
        grupa = g;
        return 0;
    }
    int ustalStrefe(int n)
    {
        strefa = n;
        return 0;
    }  // no test; consumers check the range

    int podajNumer() const { return numer; }
    int podajNrWejscia() const { return nrWejscia; }
    // "<name> wejście <n>": the input as a refusal names it.
    std::string podajOpisWejscia() const;
    int podajWariant() const { return wariant; }
    int podajTrybWejscia() const { return wariant; }
    int podajGrupe() const { return grupa; }
    std::string podajKomAlm() const { return komAlm.podaj(); }
    std::string podajKomUszk() const { return komUszk.podaj(); }
    // True when the record (the short one of old firmware) leaves out a
    // fault message other than the one a new input starts with.
    bool czyRekordGubiKomUszk() const;

    int sprawdzNumer(int n) const { return n != numer ? 1 : 0; }
    int sprawdzNrWejscia(int n) const { return n != nrWejscia ? 1 : 0; }

    static int podajMaksWariant();
    // True on the old firmware whose record ends after the technical-alarm message.
    static bool czyStaryRekord();
    // Text of variant v (0: the own variant) into *tekst when given; returns
    // the variant used. A variant outside 0..3 gives the text of variant 0.
    int podajOpisWariantu(std::string* tekst, int v = 0) const;

    int podajNrLinii() const;
    int podajNrElementu() const;
    int czyNaLinii() const;

    // Common slots.
    uint32_t podajIdentyfikator() const override;
    int podajStrefe() const override { return strefa; }
    int dekodujBlok(const uint8_t* rekord, int dlugosc) override;
    void kodujBlok(uint8_t* bufor) override;
    void zapiszXML(std::string& tekst, int przebieg) override;
    int kodujZapytanie(uint8_t* bufor, uint8_t funkcja) override;
    int podajDlugoscBloku() const override;
    void podajWydruk(std::string& tekst) override;
    void podajNaglowekWydruku(std::string& tekst) override;
    int czyDoWydruku() const override;
    uint8_t czyDoTransmisji() const override { return doTransmisji.load(); }

private:
    int numer = 0;
    int wariant = 0;
    int grupa = 0;
    int nrWejscia = 0;
    int strefa = 0;
    Komunikat<DLUGOSC_KOMUNIKATU> komAlm;
    Komunikat<DLUGOSC_KOMUNIKATU> komUszk;
};
