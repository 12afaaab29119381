// Zone devices of the element type catalogue. Single-mode devices keep a
// mode number from a short list, described by one text per mode; multi-sensor
// devices keep option bits (active sensors, sensitivity, interaction, heat
// class) and print them over several lines. Each family's rules are a table;
// the model variants are the family head under another code.
#pragma once

#include "typelementu.h"

// Mode rules of a single-mode family.
struct TrybyRodziny {
    int najmniejszy;  // lowest mode taken
    int najwiekszy;   // highest mode taken
    int pominiety;    // a mode within that range that is refused; 0 when none
    bool dowolny;     // any byte value is taken (the list only offers some)
    int idListy;      // text of the option characters; 0 when there is no list
    int dlugoscListy;
    int opisy[10];  // description text of mode 1, 2, ...; 0 ends the list
    int idInnego;   // description of a mode without a text of its own
    bool bezOpisu;  // every mode is described by idInnego and reported as 0
};

// Zone device with a mode number.
class TypJednotrybowy : public TypOstrzegacz {
public:
    int ustalTryb(int v) override;
    int podajOpisTrybu(std::string* tekst, int v) const override;
    int podajListeTrybow(std::string* tekst) const override;

protected:
    using TypOstrzegacz::TypOstrzegacz;
    virtual const TrybyRodziny& tryby() const = 0;
};

// A family head of single-mode devices: code, default mode and rules.
template <int KOD, int DOMYSLNY, const TrybyRodziny& R>
class TypTrybowy : public TypJednotrybowy {
public:
    TypTrybowy(const TypElementu* stary, int nrLinii) : TypJednotrybowy(KOD, DOMYSLNY, nrLinii)
    {
        przejmij(stary, true);
    }

protected:
    const TrybyRodziny& tryby() const override { return R; }
};

extern const TrybyRodziny TRYBY_KEB, TRYBY_KAV, TRYBY_RYF, TRYBY_KYL, TRYBY_VOB, TRYBY_KOZ,
    TRYBY_KUW, TRYBY_KEF, TRYBY_KIJ, TRYBY_VUX, TRYBY_NYR_GYT;

class TypKEB : public TypTrybowy<1, 1, TRYBY_KEB> {
public:
    using TypTrybowy::TypTrybowy;
};
class TypKAV : public TypTrybowy<2, 1, TRYBY_KAV> {
public:
    using TypTrybowy::TypTrybowy;
};
class TypRYF : public TypTrybowy<3, 1, TRYBY_RYF> {
public:
    using TypTrybowy::TypTrybowy;
};
class TypKYL : public TypTrybowy<4, 1, TRYBY_KYL> {
public:
    using TypTrybowy::TypTrybowy;
};
class TypVOB : public TypTrybowy<5, 1, TRYBY_VOB> {
public:
    using TypTrybowy::TypTrybowy;
};
class TypKOZ : public TypTrybowy<6, 1, TRYBY_KOZ> {
public:
    using TypTrybowy::TypTrybowy;
};
class TypKUW : public TypTrybowy<7, 1, TRYBY_KUW> {
public:
    using TypTrybowy::TypTrybowy;
};
class TypKEF : public TypTrybowy<8, 1, TRYBY_KEF> {
public:
    using TypTrybowy::TypTrybowy;
};
class TypKIJ : public TypTrybowy<9, 1, TRYBY_KIJ> {
public:
    using TypTrybowy::TypTrybowy;
};
class TypNYR : public TypTrybowy<11, 1, TRYBY_NYR_GYT> {
public:
    using TypTrybowy::TypTrybowy;
};
class TypVUX : public TypTrybowy<16, 1, TRYBY_VUX> {
public:
    using TypTrybowy::TypTrybowy;
};
class TypGYT : public TypTrybowy<48, 0, TRYBY_NYR_GYT> {
public:
    using TypTrybowy::TypTrybowy;
};
class TypGYT_7007 : public TypTrybowy<54, 0, TRYBY_NYR_GYT> {
public:
    using TypTrybowy::TypTrybowy;
};

using TypKEB_7043 = WariantTypu<33, TypKEB>;
using TypKAV_7043 = WariantTypu<34, TypKAV>;
using TypRYF_7043 = WariantTypu<35, TypRYF>;
using TypRYF_9046 = WariantTypu<19, TypRYF>;
using TypRYF_9043 = WariantTypu<37, TypRYF>;
using TypKOZ_7043 = WariantTypu<38, TypKOZ>;
using TypKOZ_7047 = WariantTypu<22, TypKOZ>;

// Which sensors a multi-sensor family has and how it prints them.
struct OpisSensorow {
    static constexpr int BRAK = -1;  // the family has no such sensor: false, "NIE", 0
    static constexpr int BAZA = -2;  // the operation is not the family's: false, no text, 0
    int bitCo;                       // bit of the CO sensor, or BRAK / BAZA
    int bitCiepla;                   // bit of the heat sensor, or BRAK / BAZA
    bool klasaCiepla;                // heat class in bits 2-4 and a one-bit sensitivity in bit 5
    int idWydruku;                   // printout format (522 all four sensors, 523 smoke only, 528 smoke and heat)
};

// Option-bit bodies of the multi-sensor devices over a zone-device class:
// bit 0 UV smoke, bit 1 IR smoke, bits 6-7 interaction, the rest by family.
template <class Baza>
class ZSensorami : public Baza {
public:
    int ustalTryb(int v) override;  // any byte value
    int podajOpisTrybu(std::string* tekst, int v) const override;
    int podajListeTrybow(std::string* tekst) const override;
    void podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                     const std::string& numerFabryczny) const override;

    int podajSensory() const override;
    bool czyKlasaCiepla() const override { return sensory().klasaCiepla; }
    bool czySensorIr() const override;
    int podajOpisSensoraIr(std::string* tekst) const override;
    bool czySensorUv() const override;
    int podajOpisSensoraUv(std::string* tekst) const override;
    bool czySensorCo() const override;
    int podajOpisSensoraCo(std::string* tekst) const override;
    bool czySensorCiepla() const override;
    int podajOpisSensoraCiepla(std::string* tekst) const override;
    int podajInterakcje() const override;
    int podajCzulosc() const override;
    int podajOpisCzulosci(std::string* tekst) const override;
    int podajKlaseSensoraCiepla() const override;
    int podajOpisKlasySensoraCiepla(std::string* tekst) const override;

protected:
    using Baza::Baza;
    virtual const OpisSensorow& sensory() const = 0;

private:
    bool bit(int b) const { return b >= 0 && ((this->tryb >> b) & 1); }
    int opisSensora(std::string* tekst, int b) const;
};

class TypKAG : public ZSensorami<TypOstrzegacz> {
public:
    TypKAG(const TypElementu* stary, int nrLinii);
protected:
    const OpisSensorow& sensory() const override;
};

class TypKOQ : public ZSensorami<TypOstrzegacz> {
public:
    TypKOQ(const TypElementu* stary, int nrLinii);
protected:
    const OpisSensorow& sensory() const override;
};

class TypKYL_90 : public ZSensorami<TypOstrzegacz> {
public:
    TypKYL_90(const TypElementu* stary, int nrLinii);
protected:
    const OpisSensorow& sensory() const override;
};

// Made as a KEF-9046 but with the multi-sensor bodies.
class TypKEF_9046AD : public ZSensorami<TypKEF> {
public:
    TypKEF_9046AD(const TypElementu* stary, int nrLinii);
protected:
    const OpisSensorow& sensory() const override;
};

using TypKOQ_9043 = WariantTypu<39, TypKOQ>;
using TypKOQ_9646 = WariantTypu<23, TypKOQ>;
using TypKOQ_9046AD = WariantTypu<18, TypKOQ>;
using TypKYL_9043 = WariantTypu<44, TypKYL_90>;
