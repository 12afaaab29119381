// Modes of the single-mode zone devices and option bits of the multi-sensor
// zone devices.
#include "typelementu_czujki.h"

#include <initializer_list>
#include <iterator>

#include "language.h"
#include "tekstjezyka.h"

// Text of the devices whose mode has no description.
constexpr int ID_NIE_DOTYCZY = 284;

//                                      modes    skip any   list      texts by mode                                      other  none
const TrybyRodziny TRYBY_KEB = {1, 3, 0, false, 240, 3, {241, 242, 243}, 241, false};
const TrybyRodziny TRYBY_KAV = {1, 3, 0, false, 244, 3, {245, 246, 247}, 245, false};
const TrybyRodziny TRYBY_KOZ = {1, 3, 0, false, 248, 3, {249, 250, 251}, 249, false};
// Mode 4 is refused, so the list offers eight options. The text table still has nine entries,
// because texts are looked up by mode number: without text 256 in the fourth place, modes 5 to 9
// would each show the wrong text.
const TrybyRodziny TRYBY_RYF = {1, 9, 4, false, 252, 8, {253, 254, 255, 256, 257, 258, 259, 260, 261}, 253, false};
const TrybyRodziny TRYBY_KUW = {1, 3, 0, false, 262, 3, {263, 264, 265}, 263, false};
const TrybyRodziny TRYBY_KYL = {1, 9, 0, false, 266, 9, {267, 268, 269, 270, 271, 272, 273, 524, 525}, 267, false};
const TrybyRodziny TRYBY_VOB = {1, 6, 0, false, 274, 6, {275, 276, 277, 278, 279, 280}, 275, false};
// The range 1..6 is not consulted when a mode is set here, since any byte is taken. A mode such as
// 200 is stored as it is and described by text 406.
const TrybyRodziny TRYBY_KEF = {1, 6, 0, true, 405, 6, {406, 407, 408, 409, 467, 468}, 406, false};
const TrybyRodziny TRYBY_KIJ = {1, 3, 0, false, 410, 3, {411, 412, 413}, 411, false};
const TrybyRodziny TRYBY_VUX = {1, 10, 0, false, 281, 10, {282, 283, 416, 417, 418, 419, 420, 421, 422, 423}, 282, false};
const TrybyRodziny TRYBY_NYR_GYT = {0, 1, 0, false, 0, 0, {}, ID_NIE_DOTYCZY, true};

namespace {

// The mode field is one byte of the element's record.
bool czyBajt(int v) { return v >= 0 && v <= 255; }

}  // namespace

// ---------------------------------------------------------------------------
// Single-mode devices

int TypJednotrybowy::ustalTryb(int v)
{
    const TrybyRodziny& r = tryby();
    // The skipped mode counts only when it is not 0. Otherwise a family whose range starts at 0
    // would refuse mode 0 because 0 also means "none skipped". For TRYBY_RYF, 4 and 10 are refused
    // and 9 is taken.
    const bool dozwolony = r.dowolny ? czyBajt(v)
                                     : v >= r.najmniejszy && v <= r.najwiekszy &&
                                           (r.pominiety == 0 || v != r.pominiety);
    if (!dozwolony)
        return 1;
    tryb = v;
    return 0;
}

int TypJednotrybowy::podajOpisTrybu(std::string* tekst, int v) const
{
    const TrybyRodziny& r = tryby();
    // These families report 0 whatever v or the stored mode is, so the result can't be used to
    // read their mode back.
    if (r.bezOpisu) {
        ustalTekstJezyka(tekst, r.idInnego);
        return 0;
    }
    if (v == 0)
        v = tryb;
    int id = r.idInnego;
    // The bounds test protects the table, since a stored mode may be any byte, and an entry of 0
    // means no text. With TRYBY_KEB, mode 3 reads opisy[2] and gives 243, while mode 4 finds 0 and
    // keeps the fallback 241.
    if (v >= 1 && v <= int(std::size(r.opisy)) && r.opisy[v - 1] != 0)
        id = r.opisy[v - 1];
    ustalTekstJezyka(tekst, id);
    return v;
}

int TypJednotrybowy::podajListeTrybow(std::string* tekst) const
{
    const TrybyRodziny& r = tryby();
    if (r.idListy == 0)
        return 0;
    ustalTekstJezyka(tekst, r.idListy);
    return r.dlugoscListy;
}

// ---------------------------------------------------------------------------
// Multi-sensor devices

namespace {

const OpisSensorow SENSORY_KAG = {3, 2, false, 522};
const OpisSensorow SENSORY_KOQ = {OpisSensorow::BRAK, OpisSensorow::BRAK, false, 523};
const OpisSensorow SENSORY_KEF_AD = {OpisSensorow::BRAK, 2, false, 528};
// Bits 2-4 hold the heat class here, so no bit is left for a separate heat or CO sensor. BAZA
// makes both sensor queries false and leaves their text alone.
const OpisSensorow SENSORY_KYL_90 = {OpisSensorow::BAZA, OpisSensorow::BAZA, true, 528};

// Fixed words, the same in every UI language.
const char* const CZULOSC[4] = {"Normal", "+20%", "-20%", "-40%"};
const char* const CZULOSC_KYL[2] = {"Normal", "-20%"};
// One entry for each value of the three class bits. 6 and 7 read as "Off" like 0, so a stored byte
// can't index past the end.
const char* const KLASA_CIEPLA[8] = {"Off", "A1R", "A2R", "BR", "A2S", "BS", "Off", "Off"};

}  // namespace

// Bits are not checked against the family's sensors, so a bit the family does not use is stored
// and kept.
template <class Baza>
int ZSensorami<Baza>::ustalTryb(int v)
{
    if (!czyBajt(v))
        return 1;
    this->tryb = v;
    return 0;
}

template <class Baza>
int ZSensorami<Baza>::podajOpisTrybu(std::string* tekst, int v) const
{
    ustalTekstJezyka(tekst, ID_NIE_DOTYCZY);
    // Returns the raw option byte even though the text says there is no description.
    return v == 0 ? this->tryb : v;
}

template <class Baza>
int ZSensorami<Baza>::podajListeTrybow(std::string* tekst) const
{
    (void)tekst;
    return 0;
}

template <class Baza>
int ZSensorami<Baza>::opisSensora(std::string* tekst, int b) const
{
    // BRAK passes this test and ends as "NIE", because bit() is false for a negative number. BAZA
    // must leave before the text is written.
    if (b == OpisSensorow::BAZA)
        return 0;
    const int w = bit(b) ? 1 : 0;
    ustalTekstJezyka(tekst, w ? 288 : 289);
    return w;
}

template <class Baza>
int ZSensorami<Baza>::podajSensory() const
{
    const OpisSensorow& s = sensory();
    int bity = 0b0011;  // UV and IR smoke
    // Tells which sensors the device has, not which are switched on, so tryb is not read. The test
    // skips BRAK and BAZA, which can't be shifted by. SENSORY_KAG gives 15, SENSORY_KEF_AD 7 and
    // the other two 3.
    for (int b : {s.bitCiepla, s.bitCo})
        if (b >= 0)
            bity |= 1 << b;
    return bity;
}
template <class Baza>
bool ZSensorami<Baza>::czySensorIr() const { return bit(1); }
template <class Baza>
int ZSensorami<Baza>::podajOpisSensoraIr(std::string* tekst) const { return opisSensora(tekst, 1); }
template <class Baza>
bool ZSensorami<Baza>::czySensorUv() const { return bit(0); }
template <class Baza>
int ZSensorami<Baza>::podajOpisSensoraUv(std::string* tekst) const { return opisSensora(tekst, 0); }
template <class Baza>
bool ZSensorami<Baza>::czySensorCo() const { return bit(sensory().bitCo); }
template <class Baza>
int ZSensorami<Baza>::podajOpisSensoraCo(std::string* tekst) const
{
    return opisSensora(tekst, sensory().bitCo);
}
template <class Baza>
bool ZSensorami<Baza>::czySensorCiepla() const { return bit(sensory().bitCiepla); }
template <class Baza>
int ZSensorami<Baza>::podajOpisSensoraCiepla(std::string* tekst) const
{
    return opisSensora(tekst, sensory().bitCiepla);
}

template <class Baza>
int ZSensorami<Baza>::podajInterakcje() const
{
    return (this->tryb >> 6) & 3;
}

template <class Baza>
int ZSensorami<Baza>::podajCzulosc() const
{
    // With a heat class, bit 4 belongs to the class, so only bit 5 is left for sensitivity. Mode
    // 44 (binary 00101100) then gives sensitivity 1 and class 3, "BR"; without a heat class the
    // same byte gives sensitivity 2. Both sensitivities read "-20%", so an index has meaning only
    // with its own table.
    return sensory().klasaCiepla ? (this->tryb >> 5) & 1 : (this->tryb >> 4) & 3;
}

template <class Baza>
int ZSensorami<Baza>::podajOpisCzulosci(std::string* tekst) const
{
    const int c = podajCzulosc();
    if (tekst)
        *tekst = sensory().klasaCiepla ? CZULOSC_KYL[c] : CZULOSC[c];
    return c;
}

template <class Baza>
int ZSensorami<Baza>::podajKlaseSensoraCiepla() const
{
    return sensory().klasaCiepla ? (this->tryb >> 2) & 7 : 0;
}

template <class Baza>
int ZSensorami<Baza>::podajOpisKlasySensoraCiepla(std::string* tekst) const
{
    if (!sensory().klasaCiepla)
        return 0;
    const int k = podajKlaseSensoraCiepla();
    if (tekst)
        *tekst = KLASA_CIEPLA[k];
    return k;
}

template <class Baza>
void ZSensorami<Baza>::podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                                   const std::string& numerFabryczny) const
{
    const OpisSensorow& s = sensory();
    std::string nazwa, ir, uv, cieplo, co, czulosc;
    this->podajNazweTypu(&nazwa);
    podajOpisSensoraIr(&ir);
    podajOpisSensoraUv(&uv);
    // The heat column shows either the class name or TAK/NIE; both fit the same text slot of
    // format 528.
    if (s.klasaCiepla)
        podajOpisKlasySensoraCiepla(&cieplo);
    else
        podajOpisSensoraCiepla(&cieplo);
    podajOpisSensoraCo(&co);
    podajOpisCzulosci(&czulosc);
    const std::string grupa = this->literaGrupy();
    const int p = this->przypisanie;
    const int i = podajInterakcje();
    // Each format takes its own list of arguments, which must match its conversions in number and
    // order. 523 leaves out heat and CO, and 528 leaves out only CO. A new format id needs its own
    // case, or it is printed as 528.
    switch (s.idWydruku) {
    case 522:
        tekst += formatJezyka(522, nrLinii, nrElementu, nazwa.c_str(), numerFabryczny.c_str(), p,
                              grupa.c_str(), ir.c_str(), uv.c_str(), cieplo.c_str(), co.c_str(), i,
                              czulosc.c_str());
        break;
    case 523:
        tekst += formatJezyka(523, nrLinii, nrElementu, nazwa.c_str(), numerFabryczny.c_str(), p,
                              grupa.c_str(), ir.c_str(), uv.c_str(), i, czulosc.c_str());
        break;
    default:
        tekst += formatJezyka(528, nrLinii, nrElementu, nazwa.c_str(), numerFabryczny.c_str(), p,
                              grupa.c_str(), ir.c_str(), uv.c_str(), cieplo.c_str(), i,
                              czulosc.c_str());
        break;
    }
}

// The template bodies are in this source file, so each base class used with ZSensorami must be
// instantiated here. A device over another base needs another line, or linking fails.
template class ZSensorami<TypOstrzegacz>;
template class ZSensorami<TypKEF>;

TypKAG::TypKAG(const TypElementu* stary, int nrLinii) : ZSensorami(20, 1, nrLinii)
{
    // Called from the body of the concrete class, where virtual calls already reach the ZSensorami
    // setters, so the old mode is tested as an option byte.
    przejmij(stary, true);
}
const OpisSensorow& TypKAG::sensory() const { return SENSORY_KAG; }

TypKOQ::TypKOQ(const TypElementu* stary, int nrLinii) : ZSensorami(17, 1, nrLinii)
{
    przejmij(stary, true);
}
const OpisSensorow& TypKOQ::sensory() const { return SENSORY_KOQ; }

TypKYL_90::TypKYL_90(const TypElementu* stary, int nrLinii) : ZSensorami(12, 1, nrLinii)
{
    przejmij(stary, true);
}
const OpisSensorow& TypKYL_90::sensory() const { return SENSORY_KYL_90; }

// The old settings are taken over inside the TypKEF constructor, before the ZSensorami part
// exists, so the mode passes through TypJednotrybowy::ustalTryb with TRYBY_KEF. The option bits
// survive only because that table takes any byte.
TypKEF_9046AD::TypKEF_9046AD(const TypElementu* stary, int nrLinii) : ZSensorami(stary, nrLinii)
{
    // The base constructor has set code 8, so this has to come after it.
    kod = 24;
}
const OpisSensorow& TypKEF_9046AD::sensory() const { return SENSORY_KEF_AD; }
