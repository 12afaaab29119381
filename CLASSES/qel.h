// QEL element: an addressable control element of a detection line with two
// monitored inputs and one relay output. The line element of type code 64
// carries the QEL number; this object holds the output's activation
// criterion, the way the two inputs act and their four messages.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "elementsystemu.h"
#include "komunikat.h"
#include "kryteria.h"
#include "rodzajeprzypisan.h"

class MatrycaStref78;

class Qel : public ElementSystemu, public FlagiKlasy<Qel, 1, 1> {
public:
    static constexpr int DLUGOSC_BLOKU = 200;
    static constexpr int DLUGOSC_KOMUNIKATU = 32;
    static constexpr int KOD_TYPU = 64;                        // type code of the carrying line element
    static constexpr int RODZAJ_WLASCICIELA = WLASCICIEL_QEL;  // owner kind of its rows in Stos

    explicit Qel(int numer);
    ~Qel() override;
    Qel(const Qel&) = delete;
    Qel& operator=(const Qel&) = delete;
    // An exact copy of every field, the zone matrix included (an editor's
    // working copy).
    std::unique_ptr<Qel> klonuj() const;

    // While set, the extended record is written without the fire-alarm
    // extension (signature and input zones as zeros).
    static void ustalBezAlarmuPozarowego(uint8_t flaga) { bezAlarmuPozarowego.store(flaga); }
    static uint8_t czyBezAlarmuPozarowego() { return bezAlarmuPozarowego.load(); }

    // Setters: 0 stored, 1 refused (nothing changed).
    int ustalNumer(int n);                                                   // 0..liczbaQel
    int ustalWariant(int v);                                                 // 0..podajMaksWariant()
    int ustalLiczbeStrefK(int k) { return kryterium.ustalLiczbeStrefK(k); }  // k for 18, 19, else 1; 0
    // Messages: at most 32 characters of the text, padded with blanks.
    int ustalKomUszkWej1(const std::string& tekst)
    {
        komUszkWej1.ustal(tekst);
        return 0;
    }
    int ustalKomUszkWej2(const std::string& tekst)
    {
        komUszkWej2.ustal(tekst);
        return 0;
    }
    int ustalKomAlmWej1(const std::string& tekst)
    {
        komAlmWej1.ustal(tekst);
        return 0;
    }
    int ustalKomAlmWej2(const std::string& tekst)
    {
        komAlmWej2.ustal(tekst);
        return 0;
    }
    // 0 technical-alarm input, N fire-alarm input of zone N; stored as given,
    // every consumer that indexes by zone checks the range.
    int ustalStrefeWejscia1(int n)
    {
        strefaWejscia1 = n;
        return 0;
    }
    int ustalStrefeWejscia2(int n)
    {
        strefaWejscia2 = n;
        return 0;
    }
    void ustalOpcjePozarowa(uint8_t opcja) { opcjaPozarowa = opcja; }

    int podajNumer() const { return numer; }
    int podajWariant() const { return kryterium.podajWariant(); }
    int podajLiczbeStrefK() const { return kryterium.podajLiczbeStrefK(); }
    int czyKryteriumKzN() const { return kryterium.czyKryteriumKzN(); }
    std::string podajKomUszkWej1() const { return komUszkWej1.podaj(); }
    std::string podajKomUszkWej2() const { return komUszkWej2.podaj(); }
    std::string podajKomAlmWej1() const { return komAlmWej1.podaj(); }
    std::string podajKomAlmWej2() const { return komAlmWej2.podaj(); }
    int podajStrefeWejscia1() const { return strefaWejscia1; }
    int podajStrefeWejscia2() const { return strefaWejscia2; }
    uint8_t czyOpcjaPozarowa() const { return opcjaPozarowa; }
    // Whether the extended record carries the fire-alarm extension (the
    // signature and the input zones): on firmware 4.0 or later, with the
    // option set, outside the save without it.
    bool czyRekordZAlarmemPozarowym() const;
    // True when the record leaves out what this object holds of the fire
    // alarm: read back, a record without the extension gives option 0 and
    // both inputs technical-alarm inputs (zone 0).
    bool czyRekordGubiAlarmPozarowy() const;
    // Zone flags of the default model; null on the extended models.
    MatrycaStref78* podajStrefy() const { return strefy.get(); }

    // Highest variant the panel's firmware accepts.
    static int podajMaksWariant();
    // 128 zones, 64 QEL inputs, 66 QOV inputs, 0 no list; also sets the k-of-n flag.
    int podajRodzajZrodla() { return kryterium.podajRodzajZrodla(); }
    // Text of variant v (0: the own variant) into *tekst when given; returns
    // the variant used. A variant outside 0..19 gives the text of variant 0.
    int podajOpisKryterium(std::string* tekst, int v = 0) const { return kryterium.podajOpisKryterium(tekst, v); }

    int podajNrLinii() const;
    int podajNrElementu() const;
    int czyNaLinii() const;
    static int czySygnatura(uint8_t b0, uint8_t b1, uint8_t b2);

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

    static inline std::atomic<uint8_t> bezAlarmuPozarowego{0};

    std::unique_ptr<MatrycaStref78> strefy;
    uint8_t opcjaPozarowa = 1;
    int numer = 0;
    KryteriumKzN kryterium;
    int strefaWejscia1 = 0;
    int strefaWejscia2 = 0;
    uint8_t sygnatura[3] = {0x55, 0xAA, 0x7B};
    Komunikat<DLUGOSC_KOMUNIKATU> komUszkWej1;
    Komunikat<DLUGOSC_KOMUNIKATU> komUszkWej2;
    Komunikat<DLUGOSC_KOMUNIKATU> komAlmWej1;
    Komunikat<DLUGOSC_KOMUNIKATU> komAlmWej2;
    int odrzuconePole = 0;
};
