// Module and sounder types of the element type catalogue: the line-side
// appearance of a system object (QEL, QAM, QOV, HUP, HIB/HOF, JAV 7000,
// JAV 9000, WUD). The assignment is the object's logical number (0 = none
// chosen); the mode byte holds the device's own hardware options as bit
// fields where the device has any.
#pragma once

#include <initializer_list>
#include <string>

#include "typelementu.h"

class TypModulu : public TypElementu {
public:
    int ustalPrzypisanie(int n) override;  // 0..the kind's count
    // Only the low part: a logical number fits one byte.
    int ustalPrzypisanieZCzesci(int starsza, int mlodsza) override;
    int ustalTryb(int v) override;  // any byte value
    int podajOpisTrybu(std::string* tekst, int v) const override;
    // One row: line, element, name, factory number, logical number.
    void podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                     const std::string& numerFabryczny) const override;
    int liczbaNumerow() const override = 0;

protected:
    TypModulu(int kodTypu, int domyslnyTryb);
    bool bit(int b) const { return (tryb >> b) & 1; }
    int ustalBit(int b, int v);
    // Fills a multi-line printout format whose first line takes line,
    // element, name, factory number and logical number, and the rest `tekst`s.
    void wydrukWieloliniowy(std::string& tekst, int idFormatu, int nrLinii, int nrElementu,
                            const std::string& numerFabryczny,
                            std::initializer_list<std::string> wartosci) const;
};

// Control module: continuity monitoring, relay delay, monitoring and contact
// of its two inputs.
class TypQEL : public TypModulu {
public:
    explicit TypQEL(const TypElementu* stary);
    ObiektSystemowy podajObiektSystemowy() const override { return ObiektSystemowy::Qel; }
    int liczbaNumerow() const override;
    void podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                     const std::string& numerFabryczny) const override;
    bool czyKontrolaCiaglosci() const override { return bit(7); }
    int podajOpoznieniePrzekaznika() const override { return (tryb >> 5) & 3; }
    int podajKontroleWejscia1() const override { return tryb & 3; }
    bool czyKontrolaWejscia2() const override { return bit(2); }
    bool podajSposobDzialaniaWejscia(int k) const override;  // inputs 1, 2
    int ustalKontroleCiaglosci(int v) override { return ustalBit(7, v); }
    int ustalOpoznieniePrzekaznika(int v) override;
    int ustalKontroleWejscia1(int v) override;
    int ustalKontroleWejscia2(int v) override { return ustalBit(2, v); }
    int ustalSposobDzialaniaWejscia(int k, int v) override;
};

// Output module: the mode byte has no meaning of its own.
class TypQAM : public TypModulu {
public:
    explicit TypQAM(const TypElementu* stary);
    ObiektSystemowy podajObiektSystemowy() const override { return ObiektSystemowy::Qam; }
    int liczbaNumerow() const override;
    void podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                     const std::string& numerFabryczny) const override;
};

// Input module: contact of eight inputs (bit k-1 = input k, 1 NC).
class TypQOV : public TypModulu {
public:
    explicit TypQOV(const TypElementu* stary);
    ObiektSystemowy podajObiektSystemowy() const override { return ObiektSystemowy::Qov; }
    int liczbaNumerow() const override;
    void podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                     const std::string& numerFabryczny) const override;
    bool podajSposobDzialaniaWejscia(int k) const override;
    int ustalSposobDzialaniaWejscia(int k, int v) override;
};

// Sounders: battery (bit 6) and external (bit 7) supply monitoring.
class TypSygnalizatora : public TypModulu {
public:
    int ustalKontroleZasilaniaZewnetrznego(int v) override { return ustalBit(7, v); }
    int ustalKontroleZasilaniaBateryjnego(int v) override { return ustalBit(6, v); }
    bool czyKontrolaZasilaniaZewnetrznego() const override { return bit(7); }
    bool czyKontrolaZasilaniaBateryjnego() const override { return bit(6); }
    int podajOpisKontroliZasilaniaZewnetrznego(std::string* tekst) const override;
    int podajOpisKontroliZasilaniaBateryjnego(std::string* tekst) const override;

protected:
    using TypModulu::TypModulu;
};

// Sounder with a sound pattern 1..3 in bits 0-1.
class TypHUP : public TypSygnalizatora {
public:
    explicit TypHUP(const TypElementu* stary);
    ObiektSystemowy podajObiektSystemowy() const override { return ObiektSystemowy::Hup; }
    int liczbaNumerow() const override;
    void podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                     const std::string& numerFabryczny) const override;
    int ustalWzorDzwieku(int indeks) override;
    int podajWzorDzwieku() const override;
    int podajOpisWzoruDzwieku(std::string* tekst) const override;
};

// Sounder with a sequence (bits 0-3) and a volume level 1..3 (bits 4-5).
class TypHIB : public TypSygnalizatora {
public:
    explicit TypHIB(const TypElementu* stary);
    ObiektSystemowy podajObiektSystemowy() const override { return ObiektSystemowy::Hib; }
    int liczbaNumerow() const override;
    void podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                     const std::string& numerFabryczny) const override;
    int ustalSekwencje(int indeks) override;  // 0..15, else refused
    int ustalGlosnosc(int indeks) override;   // 0..2, else refused
    int podajSekwencje() const override { return tryb & 15; }
    int podajGlosnosc() const override { return ((tryb >> 4) & 3) - 1; }
    int podajOpisSekwencji(std::string* tekst) const override;
    int podajOpisGlosnosci(std::string* tekst) const override;
};

// The HIB sounder without a battery.
class TypHOF : public TypHIB {
public:
    using TypHIB::TypHIB;
    bool czyHof() const override { return true; }
};

using TypHIB_9006 = WariantTypu<82, TypHIB>;
using TypHOF_9001 = WariantTypu<83, TypHOF>;
using TypHOF_9006 = WariantTypu<84, TypHOF>;
using TypHIB_5001 = WariantTypu<85, TypHIB>;
using TypHIB_5006 = WariantTypu<86, TypHIB>;
using TypHOF_5001 = WariantTypu<87, TypHOF>;
using TypHOF_5006 = WariantTypu<88, TypHOF>;

// Control units and the WUD device: no mode of their own; the description
// ignores its argument and reports 0.
class TypJednostki : public TypModulu {
public:
    int podajOpisTrybu(std::string* tekst, int v) const override;

protected:
    using TypModulu::TypModulu;
};

class TypJAV_7000 : public TypJednostki {
public:
    explicit TypJAV_7000(const TypElementu* stary);
    ObiektSystemowy podajObiektSystemowy() const override { return ObiektSystemowy::Jav; }
    int liczbaNumerow() const override;
};

// Its logical number is a JAV 9000 unit's number (liczbaJav90).
class TypJAV_9000 : public TypJednostki {
public:
    explicit TypJAV_9000(const TypElementu* stary);
    ObiektSystemowy podajObiektSystemowy() const override { return ObiektSystemowy::Jav90; }
    int liczbaNumerow() const override;
};

class TypWUD_9000 : public TypJednostki {
public:
    explicit TypWUD_9000(const TypElementu* stary);
    ObiektSystemowy podajObiektSystemowy() const override { return ObiektSystemowy::Wud; }
    int liczbaNumerow() const override;
};
