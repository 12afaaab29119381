// Extinguishing-control packs BIW 1..4: the pack declarations (Biw) and, per
// pack, its 16 relays (BiwPk), 11 control lines (BiwLk) and time parameters
// (BiwPar).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "elementsystemu.h"
#include "komunikat.h"

// Slots shared by the four classes: no zone, no printout, fixed record length.
class ObiektBiw : public ElementSystemu {
public:
    int podajStrefe() const override { return 0; }
    void podajWydruk(std::string& tekst) override { (void)tekst; }
    void podajNaglowekWydruku(std::string& tekst) override { (void)tekst; }

protected:
    ObiektBiw(uint8_t zapis, uint8_t odczyt);
};

// A BIW class T with its class-wide flags (never printed; transferred as the
// panel model says) and its record length N.
template <class T, int N>
class ObiektBiwKlasy : public ObiektBiw, public FlagiKlasy<T, 0, 0> {
public:
    static constexpr int DLUGOSC = N;
    int podajDlugoscBloku() const override { return N; }
    int czyDoWydruku() const override { return FlagiKlasy<T, 0, 0>::doWydruku.load() != 0; }
    uint8_t czyDoTransmisji() const override { return FlagiKlasy<T, 0, 0>::doTransmisji.load(); }

protected:
    using ObiektBiw::ObiektBiw;
};

class Biw : public ObiektBiwKlasy<Biw, 43> {
public:
    Biw();

    // Declared flag of pack nr (1..4); another nr is ignored / gives 0.
    void ustalZadeklarowany(int nr, int v);
    int podajZadeklarowany(int nr) const;

    uint32_t podajIdentyfikator() const override { return 0; }
    int dekodujBlok(const uint8_t* rekord, int dlugosc) override;
    void kodujBlok(uint8_t* bufor) override;
    void zapiszXML(std::string& tekst, int przebieg) override;
    int kodujZapytanie(uint8_t* bufor, uint8_t funkcja) override;

    static constexpr uint8_t KOD_BLOKU = 163;

private:
    uint32_t zadeklarowany[4] = {};
    uint32_t kodBloku = KOD_BLOKU;
};

// True when pack nr is declared in the configuration's Biw object.
bool czyPakietBiwZadeklarowany(int nrPakietu);

class BiwPk : public ObiektBiwKlasy<BiwPk, 4> {
public:
    static constexpr int PRZEKAZNIKOW = 16;         // relays of a pack
    static constexpr int OSTATNI_POTENCJALOWY = 7;  // relays 1-7 powered, 8-16 potential-free

    BiwPk(int nrPakietu, int nrPrzekaznika);

    // The function codes relay nr (1..16) may take, in list order: relay 1
    // drives valve 1 or 2, relay 2 either valve or the common one, relay 3
    // the reserve or the common valve, the last relay any function, the
    // others the signalling functions 4..15; 0 (inactive) for all but relay 1.
    static std::vector<int> dozwoloneFunkcje(int nr);
    // True for a powered relay; the others are potential-free contacts.
    static bool czyPotencjalowy(int nr) { return nr >= 1 && nr <= OSTATNI_POTENCJALOWY; }

    void ustalFunkcje(int kod) { funkcja = uint32_t(kod); }
    int podajFunkcje() const { return int(funkcja); }
    void ustalKontroleCiaglosci(uint8_t v) { ciaglosc = v; }
    uint8_t podajKontroleCiaglosci() const { return ciaglosc; }
    int podajNrPakietu() const { return int(nrPakietu); }
    int podajNrPrzekaznika() const { return int(nrPrzekaznika); }

    uint32_t podajIdentyfikator() const override;
    int dekodujBlok(const uint8_t* rekord, int dlugosc) override;
    void kodujBlok(uint8_t* bufor) override;
    void zapiszXML(std::string& tekst, int przebieg) override;
    int kodujZapytanie(uint8_t* bufor, uint8_t funkcja) override;

    static constexpr uint8_t KOD_BLOKU = 1;

private:
    uint32_t nrPakietu;
    uint32_t kodBloku = KOD_BLOKU;
    uint32_t nrPrzekaznika;
    uint32_t funkcja;
    uint8_t ciaglosc = 0;
};

class BiwLk : public ObiektBiwKlasy<BiwLk, 68> {
public:
    BiwLk(int nrPakietu, int nrLinii);

    // Stores the code and replaces the message by the code's standard text,
    // padded with blanks to 64 characters.
    void ustalFunkcje(int kod);
    int podajFunkcje() const { return int(funkcja); }
    // Copies a terminated text (at most 64 characters are taken) and pads the
    // message with blanks.
    void ustalKomAlm(const char* tekst);
    void ustalKomAlm(const std::string& tekst);
    // The whole 64-character message.
    const char* podajKomAlm() const { return komunikat.dane(); }
    int podajNrPakietu() const { return int(nrPakietu); }
    int podajNrLinii() const { return int(nrLinii); }

    uint32_t podajIdentyfikator() const override;
    int dekodujBlok(const uint8_t* rekord, int dlugosc) override;
    void kodujBlok(uint8_t* bufor) override;
    void zapiszXML(std::string& tekst, int przebieg) override;
    int kodujZapytanie(uint8_t* bufor, uint8_t funkcja) override;
    // Line k (1 or 2) of the message as 32 characters; any other k the whole message.
    std::string podajKomunikat(int k) override;

    static constexpr uint8_t KOD_BLOKU = 2;
    static constexpr int DLUGOSC_KOMUNIKATU = 64;

private:
    uint32_t nrPakietu;
    uint32_t kodBloku = KOD_BLOKU;
    uint32_t nrLinii;
    uint32_t funkcja;
    Komunikat<DLUGOSC_KOMUNIKATU> komunikat;
};

class BiwPar : public ObiektBiwKlasy<BiwPar, 18> {
public:
    explicit BiwPar(int nrPakietu);

    static constexpr int LICZBA_CZASOW = 7;

    // Time nr (1..7). Minutes: up to the maximum M stored (M also zeroes the
    // seconds); M+1..M+9 store M:00; from M+10 refused (1). Seconds: above 59
    // refused (1); non-zero while the minutes are at M refused (2). An nr
    // outside 1..7 is refused (1); its getters give 0.
    int ustalMinutyCzasu(int nr, int minuty);
    int ustalSekundyCzasu(int nr, int sekundy);
    int podajMinutyCzasu(int nr) const;
    int podajSekundyCzasu(int nr) const;
    void ustalAlgorytmWstrzymania(int v) { algorytm = uint32_t(v); }
    int podajAlgorytmWstrzymania() const { return int(algorytm); }
    void ustalSygnalizacjeWyladowania(int v) { sygnalizacja = uint32_t(v); }
    int podajSygnalizacjeWyladowania() const { return int(sygnalizacja); }
    int podajNrPakietu() const { return int(nrPakietu); }

    uint32_t podajIdentyfikator() const override;
    int dekodujBlok(const uint8_t* rekord, int dlugosc) override;
    void kodujBlok(uint8_t* bufor) override;
    void zapiszXML(std::string& tekst, int przebieg) override;
    int kodujZapytanie(uint8_t* bufor, uint8_t funkcja) override;

    static constexpr uint8_t KOD_BLOKU = 3;

private:
    uint32_t nrPakietu;
    uint32_t kodBloku = KOD_BLOKU;
    uint32_t algorytm = 0;
    uint32_t sygnalizacja = 0;
    uint8_t minuty[LICZBA_CZASOW];
    uint8_t sekundy[LICZBA_CZASOW];
};
