// Element types: which device sits at an address of a detection line, and the
// settings that depend on the device: its mode or option bits, its detector
// group A/B and its assignment (the zone of a zone device, the logical number
// of the system object a module element is). Every line element owns one type
// object. A type change makes a new object of the new class from the old one,
// which takes over whatever of the old settings the new class accepts.
//
// Text operations follow the model's convention: they take a std::string*
// that they replace (a null pointer asks only for the value) and return the
// value described. The printout row (podajWydruk) is appended instead.
// Texts are bytes in the code page of the UI language.
#pragma once

#include <string>

// The kind of system object whose logical number a module type holds.
enum class ObiektSystemowy {
    Brak,
    Qel,
    Qam,
    Qov,
    Hup,
    Hib,
    Jav,
    Jav90,
    Wud
};

class TypElementu {
public:
    virtual ~TypElementu() = default;
    TypElementu(const TypElementu&) = delete;
    TypElementu& operator=(const TypElementu&) = delete;
    // A new object of the same class with every field of this one, for an
    // element on line nrLinii; null only for a code outside the catalogue.
    TypElementu* klonuj(int nrLinii) const;

    // Type codes 0..103 of the catalogue.
    static constexpr int KOD_MAKS = 103;

    // --- common operations ----------------------------------------------
    virtual int podajKod() const { return kod; }
    // True for zone devices (detectors and the other devices of a zone).
    virtual bool czyOstrzegacz() const { return false; }
    // The device name; returns the type code.
    virtual int podajNazweTypu(std::string* tekst) const;
    // Setters return 0 when the value was taken, 1 when it was refused (the
    // field keeps its value).
    virtual int ustalPrzypisanie(int n);
    // The assignment from the record's parts: `starsza` is record byte 9
    // without bit 7, times 256; `mlodsza` is record byte 10.
    virtual int ustalPrzypisanieZCzesci(int starsza, int mlodsza);
    virtual int ustalTryb(int v);
    // Describes mode v, or the current mode when v is 0; returns the mode
    // described.
    virtual int podajOpisTrybu(std::string* tekst, int v) const;
    // The option characters of the modes the editor offers ('1'..'9', 'A'
    // for 10); returns their count, 0 when the type offers no list.
    virtual int podajListeTrybow(std::string* tekst) const;
    // Appends the element's rows of the line-element printout (each line
    // ended by LF); nothing for an undeclared element.
    virtual void podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                             const std::string& numerFabryczny) const = 0;

    // --- module types (logical numbers) ------------------------------------
    // The kind of object the assignment numbers; Brak for a zone device and
    // an undeclared element.
    virtual ObiektSystemowy podajObiektSystemowy() const { return ObiektSystemowy::Brak; }
    // Highest logical number of that kind on the current model; 0 for Brak.
    virtual int liczbaNumerow() const { return 0; }

    // --- QEL control module and QOV input module (mode bits) --------------
    virtual bool czyKontrolaCiaglosci() const { return false; }
    virtual int podajOpoznieniePrzekaznika() const { return 0; }
    virtual int podajKontroleWejscia1() const { return 0; }
    virtual bool czyKontrolaWejscia2() const { return false; }
    // Contact of input k (1..8): true = NC.
    virtual bool podajSposobDzialaniaWejscia(int k) const
    {
        (void)k;
        return false;
    }
    virtual int ustalKontroleCiaglosci(int v)
    {
        (void)v;
        return 0;
    }
    virtual int ustalOpoznieniePrzekaznika(int v)
    {
        (void)v;
        return 0;
    }
    virtual int ustalKontroleWejscia1(int v)
    {
        (void)v;
        return 0;
    }
    virtual int ustalKontroleWejscia2(int v)
    {
        (void)v;
        return 0;
    }
    virtual int ustalSposobDzialaniaWejscia(int k, int v)
    {
        (void)k;
        (void)v;
        return 0;
    }

    // --- sounders HUP and HIB/HOF -----------------------------------------
    // A HOF sounder has no battery and always checks its external supply.
    virtual bool czyHof() const { return false; }
    virtual int ustalWzorDzwieku(int indeks)
    {
        (void)indeks;
        return 0;
    }
    virtual int ustalKontroleZasilaniaZewnetrznego(int v)
    {
        (void)v;
        return 0;
    }
    virtual int ustalKontroleZasilaniaBateryjnego(int v)
    {
        (void)v;
        return 0;
    }
    virtual int podajOpisWzoruDzwieku(std::string* tekst) const
    {
        (void)tekst;
        return 0;
    }
    virtual int podajOpisKontroliZasilaniaZewnetrznego(std::string* tekst) const
    {
        (void)tekst;
        return 0;
    }
    virtual int podajOpisKontroliZasilaniaBateryjnego(std::string* tekst) const
    {
        (void)tekst;
        return 0;
    }
    virtual int podajWzorDzwieku() const { return 0; }
    virtual bool czyKontrolaZasilaniaZewnetrznego() const { return false; }
    virtual bool czyKontrolaZasilaniaBateryjnego() const { return false; }
    // Sequence index 0..15 and volume index 0..2; other values are refused (1).
    virtual int ustalSekwencje(int indeks)
    {
        (void)indeks;
        return 0;
    }
    virtual int ustalGlosnosc(int indeks)
    {
        (void)indeks;
        return 0;
    }
    virtual int podajOpisSekwencji(std::string* tekst) const
    {
        (void)tekst;
        return 0;
    }
    virtual int podajOpisGlosnosci(std::string* tekst) const
    {
        (void)tekst;
        return 0;
    }
    virtual int podajSekwencje() const { return 0; }
    // Volume index; -1 when the volume bits hold 0.
    virtual int podajGlosnosc() const { return 0; }

    // --- multi-sensor detectors (option bits) ------------------------------
    // Mode bits of the sensors the device has (bit 0 UV smoke, 1 IR smoke,
    // 2 heat, 3 CO); 0 for a device without option bits.
    virtual int podajSensory() const { return 0; }
    // True when the option bits hold a heat class (bits 2-4) and a one-bit
    // sensitivity instead of heat and CO sensors.
    virtual bool czyKlasaCiepla() const { return false; }
    // The "podajOpisSensora" operations write "TAK" or "NIE" and return 1 or 0.
    virtual bool czySensorIr() const { return false; }
    virtual int podajOpisSensoraIr(std::string* tekst) const
    {
        (void)tekst;
        return 0;
    }
    virtual bool czySensorUv() const { return false; }
    virtual int podajOpisSensoraUv(std::string* tekst) const
    {
        (void)tekst;
        return 0;
    }
    virtual bool czySensorCo() const { return false; }
    virtual int podajOpisSensoraCo(std::string* tekst) const
    {
        (void)tekst;
        return 0;
    }
    virtual bool czySensorCiepla() const { return false; }
    virtual int podajOpisSensoraCiepla(std::string* tekst) const
    {
        (void)tekst;
        return 0;
    }
    virtual int podajInterakcje() const { return 0; }
    virtual int podajCzulosc() const { return 0; }
    virtual int podajOpisCzulosci(std::string* tekst) const
    {
        (void)tekst;
        return 0;
    }
    // Heat sensor class 0..7 of the single detectors with a heat class.
    virtual int podajKlaseSensoraCiepla() const { return 0; }
    virtual int podajOpisKlasySensoraCiepla(std::string* tekst) const
    {
        (void)tekst;
        return 0;
    }

    // --- plain members ------------------------------------------------------
    int podajTryb() const { return tryb; }
    int ustalGrupe(int g)
    {
        grupa = g;
        return 0;
    }  // 0 = A, 1 = B
    int podajGrupe() const { return grupa; }
    int podajPrzypisanie() const { return przypisanie; }
    // Back to the class defaults (the editor calls it after a type choice).
    void ustalDomyslne()
    {
        tryb = trybDomyslny;
        przypisanie = przypisanieDomyslne;
    }

    // --- the names the editors use for the mode-bit fields -------------------
    int podajZadzialaniePk() const { return podajOpoznieniePrzekaznika(); }
    int ustalZadzialaniePk(int v) { return ustalOpoznieniePrzekaznika(v); }
    int podajKontroleWej1() const { return podajKontroleWejscia1(); }
    int ustalKontroleWej1(int v) { return ustalKontroleWejscia1(v); }
    int podajKontroleWej2() const { return czyKontrolaWejscia2() ? 1 : 0; }
    int ustalKontroleWej2(int v) { return ustalKontroleWejscia2(v); }
    int podajDzialanieWej(int k) const { return podajSposobDzialaniaWejscia(k) ? 1 : 0; }
    int ustalDzialanieWej(int k, int v) { return ustalSposobDzialaniaWejscia(k, v); }
    bool czyKontrolaZasZewn() const { return czyKontrolaZasilaniaZewnetrznego(); }
    int ustalKontroleZasZewn(int v) { return ustalKontroleZasilaniaZewnetrznego(v); }
    bool czyKontrolaZasBat() const { return czyKontrolaZasilaniaBateryjnego(); }
    int ustalKontroleZasBat(int v) { return ustalKontroleZasilaniaBateryjnego(v); }

protected:
    // kod 0, tryb 1, grupa 0; the derived constructors set the rest.
    TypElementu() = default;

    // Takes over from the previous type object what this class accepts:
    // the group (zone devices only), then the assignment and the mode through
    // this class's own setters. A refused value leaves the current one.
    void przejmij(const TypElementu* stary, bool zGrupa);

    // Group letter of the printouts: text 285 for group A, 286 otherwise.
    std::string literaGrupy() const;

    int kod = 0;
    int tryb = 1;
    int trybDomyslny = 0;
    int grupa = 0;
    int przypisanie = 0;
    int przypisanieDomyslne = 0;
};

// Zone device: assigned to a zone 1..liczbaStref; its default zone is the
// line number of its element.
class TypOstrzegacz : public TypElementu {
public:
    bool czyOstrzegacz() const override { return true; }
    int ustalPrzypisanie(int n) override;
    int ustalPrzypisanieZCzesci(int starsza, int mlodsza) override;
    // One row: line, element, name, factory number, zone, group, mode.
    void podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                     const std::string& numerFabryczny) const override;

protected:
    TypOstrzegacz(int kodTypu, int domyslnyTryb, int strefaDomyslna);
};

// No device at the address (type code 0). Its mode always stays 0 once set.
class TypBRAK : public TypElementu {
public:
    explicit TypBRAK(int nrLinii);
    int ustalPrzypisanie(int n) override;  // 0..liczbaStref
    int ustalPrzypisanieZCzesci(int starsza, int mlodsza) override;
    void podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                     const std::string& numerFabryczny) const override;
    // The mode byte of an undeclared element's record, kept as it came so
    // that files and panel reads round-trip byte for byte (the setter the
    // editors use still stores 0).
    void zachowajTrybZRekordu(int v) { tryb = v & 0xFF; }
};

// A model variant of a family: the family head's behaviour under its own
// code (its name follows from the code).
template <int KOD, class Glowa>
class WariantTypu : public Glowa {
public:
    template <class... Argumenty>
    explicit WariantTypu(Argumenty... a) : Glowa(a...) { this->kod = KOD; }
};

// Type factory: a new object of the class of `kod` made from `stary` (may be
// null) with the element's line number; null for a code not in the catalogue.
TypElementu* utworzTypElementu(int kod, const TypElementu* stary, int nrLinii);

// The name text id of a catalogue code; 0 for a code not in the catalogue.
int idNazwyTypu(int kod);

// Type codes of the system elements (QEL, QAM, QOV, HUP, HIB/HOF, JAV 7000,
// JAV 9000, WUD): their assignment is a logical number.
bool czyTypSystemowy(int kod);
