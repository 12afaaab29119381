// Line element: one address on one detection line of the panel: its line and
// element number, the six data bytes of the factory number of the device
// installed there, and the type object that says which device it is.
// Record (11 bytes, the same on every model): line, element, the six data
// bytes, mode, group in bit 7 with the assignment's high bits, assignment's
// low byte.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "elementsystemu.h"

class TypElementu;

class Element : public ElementSystemu, public FlagiKlasy<Element, 1, 1> {
public:
    static constexpr int DLUGOSC_BLOKU = 11;
    static constexpr int DLUGOSC_NUMERU = 12;  // characters of a factory-number text

    // An undeclared element (type code 0) with all data bytes 0.
    Element(int nrLinii, int nrElementu);
    ~Element() override;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // Type factory: replaces the type object by one of the class of `kod`,
    // made from the current one. 1 (nothing changed) for a code not in the
    // catalogue, above 103, or 33, 34, 35, 38 on panel types 3 and 4.
    int utworzTyp(int kod);
    // The factory, then data byte 0 = kod and bytes 1-5 = 0.
    int ustalTyp(int kod);
    // The factory with dane[0], then the six values copied. Refused (1,
    // nothing changed) when a value does not fit its record byte: below 0,
    // above 255, or dane[2] above 179.
    int ustalDane(const int dane[6]);
    // Copies type, data bytes, mode, group and assignment of `wzor`
    // (an editor's working copy); 1 when `wzor`'s type is refused here.
    int kopiuj(const Element& wzor);
    // An exact copy: position, data bytes and a type object of the same
    // class with the same fields (an editor's working copy).
    std::unique_ptr<Element> klonuj() const;

    // Parses a factory-number text of 12 characters; characters past the end
    // of a shorter text count as 0, as does every character other than
    // '0'-'9' and 'A'-'Z'.
    static void dekodujNumerSeryjny(const char* tekst, int dane[6]);
    static void dekodujNumerSeryjny(const std::string& tekst, int dane[6]);
    // The 12-character text of six data values.
    static std::string formatujNumerSeryjny(const int dane[6]);
    // Writes the 12-character text and a terminator into `tekst` (at least
    // 13 characters) when it is not null; returns the data bytes.
    const int* podajNumerSeryjny(char* tekst) const;
    std::string podajNumerSeryjny() const { return formatujNumerSeryjny(dane); }

    int podajNrLinii() const { return nrLinii; }
    int podajNrElementu() const { return nrElementu; }
    // The element's type object; never null. Invalid after a type change.
    TypElementu* podajTypElementu() const { return typ; }
    TypElementu* podajTyp() const { return typ; }
    int podajKodTypu() const;
    // False while the address holds no device (type code 0).
    bool czyZadeklarowany() const { return podajKodTypu() != 0; }

    // Common slots.
    uint32_t podajIdentyfikator() const override;
    int podajStrefe() const override;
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
    // The factory without the checks of ustalDane.
    int zamienTyp(int kod);

    TypElementu* typ;
    int nrLinii;
    int nrElementu;
    int dane[6] = {0, 0, 0, 0, 0, 0};
};
