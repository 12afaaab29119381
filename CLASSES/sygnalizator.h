// Addressable sounders as alarm outputs: HUP (carried by line elements of type
// 80) and HIB/HOF (types 81 to 88). Both are one implementation, Sygnalizator,
// told apart by their traits; each keeps its own class-wide flags.
#pragma once

#include <cstdint>
#include <memory>

#include "elementsystemu.h"

class MatrycaStref78_64;

// What tells the twins apart.
struct CechySygnalizatora {
    int rodzaj;              // identifier class code and assignment owner kind
    int kodOd, kodDo;        // type codes of the carrying line elements
    char litera;             // read request letter; record byte 1 on extended models
    int idNazwy;             // "HUP nr " / "HIB/HOF nr "
    int idNaglowka;          // printout header
    const char* typSprzetu;  // XML hardware type
    bool opcjeHib;           // XML options: sequence and volume instead of a sound pattern
};

class Sygnalizator : public ElementSystemu {
public:
    ~Sygnalizator() override;
    Sygnalizator(const Sygnalizator& inny);
    Sygnalizator& operator=(const Sygnalizator& inny);

    static constexpr int DLUGOSC = 18;

    int podajNumer() const { return int(numer); }

    // Output type: 0, 1 or 3 stored (0); anything else refused (1).
    int ustalTyp(int t);
    int podajTyp() const { return int(typ); }
    // Under type 0 nothing is stored and the result is 0; type 1 takes 1..2,
    // type 3 takes 1..8; otherwise refused (1).
    int ustalWariant(int v);
    int podajWariant() const { return int(wariant); }
    // 128 (zones) for type 1 variant 2 and type 3 variants 5..8, else 0.
    int podajRodzajZrodla() const;
    // Texts into *tekst when given; the value described is returned (0: the
    // own value).
    int podajOpisKryterium(std::string* tekst, int v) const;
    int podajOpisTypu(std::string* tekst, int t) const;

    // Line and element of the first carrying line element; 0 when none.
    int podajNrLinii() const;
    int podajNrElementu() const;
    // Mode of the last carrying line element; 0 when none.
    int podajTrybNosiciela() const;

    // The zone window of the default model (null on extended models).
    MatrycaStref78_64* podajStrefy() const { return strefy.get(); }
    int podajWartoscZapasowa() const { return int(zapas); }
    int podajBajtZachowany() const { return int(zachowany); }
    // The field the last decoded record was refused at (0: none); slot 5
    // itself always reports 0.
    int podajOdrzuconePole() const { return odrzuconePole; }

    uint32_t podajIdentyfikator() const override;
    int podajStrefe() const override { return 0; }
    int dekodujBlok(const uint8_t* rekord, int dlugosc) override;
    void kodujBlok(uint8_t* bufor) override;
    void zapiszXML(std::string& tekst, int przebieg) override;
    int kodujZapytanie(uint8_t* bufor, uint8_t funkcja) override;
    int podajDlugoscBloku() const override { return DLUGOSC; }
    void podajWydruk(std::string& tekst) override;
    void podajNaglowekWydruku(std::string& tekst) override;

protected:
    Sygnalizator(const CechySygnalizatora& cechy, int numer);
    // Print mode rule shared by both classes: 0 no, 2 yes, 1 when carried.
    int czyDrukowac(int tryb) const;

private:
    int dekoduj(const uint8_t* r);

    const CechySygnalizatora* cechy;
    std::unique_ptr<MatrycaStref78_64> strefy;
    uint32_t numer;
    uint32_t wariant = 0;
    uint32_t typ = 0;
    uint32_t zapas = 0;
    uint32_t zachowany = 0;
    int odrzuconePole = 0;
};

class Hup : public Sygnalizator, public FlagiKlasy<Hup, 1, 1> {
public:
    explicit Hup(int numer);
    static const CechySygnalizatora CECHY;
    int czyDoWydruku() const override { return czyDrukowac(doWydruku.load()); }
    uint8_t czyDoTransmisji() const override { return doTransmisji.load(); }
};

class Hib : public Sygnalizator, public FlagiKlasy<Hib, 1, 1> {
public:
    explicit Hib(int numer);
    static const CechySygnalizatora CECHY;
    int czyDoWydruku() const override { return czyDrukowac(doWydruku.load()); }
    uint8_t czyDoTransmisji() const override { return doTransmisji.load(); }
};
