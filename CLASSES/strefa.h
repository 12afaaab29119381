// A detection zone of the panel: its alarm variant and its two-line user
// message. The zone does not store its members; line elements, control units,
// modules and inputs name their zone and the zone counts them on demand.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "elementsystemu.h"
#include "komunikat.h"

// One member of a zone as the editors list it: the line element that carries
// it, the input of a QEL, QOV or WUD device (0 for a whole element), and the
// element's type name with its suffix (" BIW" for a JAV 9000 unit itself,
// " BEK<n>" for its BEK module n).
struct CzlonekStrefy {
    int linia = 0;
    int element = 0;
    int wejscie = 0;
    std::string nazwaTypu;
};

class Strefa : public ElementSystemu, public FlagiKlasy<Strefa, 1, 1> {
public:
    static constexpr int DLUGOSC_BLOKU = 69;
    static constexpr int DLUGOSC_KOMUNIKATU = 64;
    static constexpr int MAKS_WARIANT = 17;

    explicit Strefa(int numer);

    uint32_t podajIdentyfikator() const override { return 0; }
    int podajStrefe() const override { return 0; }
    // 1 when the record's zone number is not this zone's (nothing stored),
    // 2 when the variant is outside 1..17; a short record is refused with 1.
    int dekodujBlok(const uint8_t* rekord, int dlugosc) override;
    void kodujBlok(uint8_t* bufor) override;
    // Pass 1 of the export, only a zone with members.
    void zapiszXML(std::string& tekst, int przebieg) override;
    int kodujZapytanie(uint8_t* bufor, uint8_t funkcja) override;
    int podajDlugoscBloku() const override { return DLUGOSC_BLOKU; }
    void podajWydruk(std::string& tekst) override;
    void podajNaglowekWydruku(std::string& tekst) override;
    int czyDoWydruku() const override;
    uint8_t czyDoTransmisji() const override { return doTransmisji.load(); }
    std::string podajKomunikat(int k) override { return komunikat.czesc(k); }

    int podajNumer() const { return numer; }
    // 0 and stored when 1 <= w <= 17, else 1 and nothing changes.
    int ustalWariant(int w);
    // The message: at most 64 characters of the text, padded with blanks.
    void ustalKomunikat(const char* tekst);
    void ustalKomunikat(const std::string& tekst);
    // Description of variant w (the zone's own when w is 0) into *tekst when
    // tekst is given; empty for a variant outside 1..17. Returns the variant.
    int podajOpisWariantu(std::string* tekst, int w) const;
    // Number of members of the zone; non-zero means the zone is in use.
    int czyUzywana() const;
    // Members as the XML export counts them (adds JAV 9000 units, their BEK
    // modules and the first control input of WUD devices).
    int podajLiczbeXML() const;
    // The members of the zone in line element order. The full list (the zone
    // editor's) has detectors, JAV 7000 units, both inputs of QEL elements,
    // QOV inputs of variant 2, JAV 9000 units with their declared BEK modules
    // and WUD inputs of variant 2; the short list (the zone view's) has only
    // detectors, JAV 7000 units and QOV inputs.
    std::vector<CzlonekStrefy> podajCzlonkow(bool pelna) const;

private:
    void wypiszCzlonkowXML(std::string& t) const;

    int numer;
    int wariant;
    Komunikat<DLUGOSC_KOMUNIKATU> komunikat;
    int bajt3 = 0;
    int bajt4 = 0;
};
