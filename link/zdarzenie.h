// One record of the panel's event or alarm memory: its number in the panel's
// memory and its text, lines separated by CR.
#pragma once

#include <cstdint>
#include <string>

#include "elementsystemu.h"

class Zdarzenie : public ElementSystemu, public FlagiKlasy<Zdarzenie, 1, 0> {
public:
    static constexpr int DLUGOSC_TEKSTU = 256;

    Zdarzenie() = default;

    uint32_t podajIdentyfikator() const override { return 0; }
    int podajStrefe() const override { return 0; }
    // A record answer: byte 0 unused, 1-2 the number (high byte first), 3-4
    // unused, from 5 the text in the panel's character set up to its NUL.
    // Records shorter than the five header bytes are refused (1).
    int dekodujBlok(const uint8_t* rekord, int dlugosc) override;
    // The same, naming the record against a given count of the panel's records.
    int dekodujBlok(const uint8_t* rekord, int dlugosc, int liczbaZdarzen);
    void kodujBlok(uint8_t*) override {}
    // Appends line `przebieg` of the text in UTF-8 (what slot 7 gives for an event).
    void zapiszXML(std::string& tekst, int przebieg) override { tekst += podajLinie(przebieg); }
    int kodujZapytanie(uint8_t*, uint8_t) override { return 0; }
    int podajDlugoscBloku() const override { return 0; }
    // The text with LF for CR, then forty dashes and two LF.
    void podajWydruk(std::string& tekst) override;
    void podajNaglowekWydruku(std::string&) override {}
    int czyDoWydruku() const override { return 1; }
    uint8_t czyDoTransmisji() const override { return 0; }

    int podajNumer() const { return numer; }
    // Index of the text's NUL plus 1, or 256 when the field holds none.
    int podajDlugoscTekstu() const;
    // The text up to its NUL (at most 256 bytes), in the UI language's code page.
    std::string podajTekst() const;
    // Line k (from 1) of the text in UTF-8; empty beyond the last line.
    std::string podajLinie(int k) const;
    // The conversion of the event texts to UTF-8 by the UI language: the
    // program's own tables for the central European and Cyrillic languages,
    // the language's code page for every other byte, so that the result is
    // always valid UTF-8. Reads up to a NUL or `n` bytes.
    static std::string zamienNaUTF8(const char* tekst, int n);

private:
    char tekst[DLUGOSC_TEKSTU] = {};
    int numer = 0;
};
