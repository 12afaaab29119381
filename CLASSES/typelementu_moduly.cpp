// Module and sounder types: logical numbers, option bits and printout rows.
#include "typelementu_moduly.h"

#include <vector>

#include "centrala.h"
#include "language.h"
#include "tekstjezyka.h"

namespace {

constexpr int ID_NIE_DOTYCZY = 284;
constexpr int ID_TAK = 288;
constexpr int ID_NIE = 289;
constexpr int ID_NC = 294;
constexpr int ID_NO = 295;
const char* const SEPARATOR = "|-----------------------------------------------------------------|\n";

std::string takNie(bool b) { return tekstJezyka(b ? ID_TAK : ID_NIE); }
std::string ncNo(bool b) { return tekstJezyka(b ? ID_NC : ID_NO); }

}  // namespace

// ---------------------------------------------------------------------------
// TypModulu

TypModulu::TypModulu(int kodTypu, int domyslnyTryb)
{
    // Only the default mode is stored here. It reaches tryb when ustalDomyslne is called.
    kod = kodTypu;
    trybDomyslny = domyslnyTryb;
    przypisanie = 0;
    przypisanieDomyslne = 0;
}

int TypModulu::ustalPrzypisanie(int n)
{
    // 0 is accepted and is also the default. The limit comes from the concrete class, so przejmij
    // is called in the constructors of those classes: from this class's own constructor their
    // liczbaNumerow would not be reached.
    if (n < 0 || n > liczbaNumerow())
        return 1;
    przypisanie = n;
    return 0;
}

int TypModulu::ustalPrzypisanieZCzesci(int starsza, int mlodsza)
{
    (void)starsza;
    // The high part is dropped, so this body can assign numbers up to 255 at most.
    return ustalPrzypisanie(mlodsza);
}

int TypModulu::ustalTryb(int v)
{
    // The mode is one byte of the element's record.
    if (v < 0 || v > 255)
        return 1;
    tryb = v;
    return 0;
}

int TypModulu::podajOpisTrybu(std::string* tekst, int v) const
{
    ustalTekstJezyka(tekst, ID_NIE_DOTYCZY);
    return v == 0 ? tryb : v;
}

// Any nonzero v sets the bit, so callers may pass a masked value such as v & 2 directly. It
// returns 0 so that setters can return its result as "taken". The bit number is not checked here;
// callers limit it.
int TypModulu::ustalBit(int b, int v)
{
    if (v)
        tryb |= 1 << b;
    else
        tryb &= ~(1 << b);
    return 0;
}

void TypModulu::podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                            const std::string& numerFabryczny) const
{
    std::string nazwa;
    podajNazweTypu(&nazwa);
    tekst += sformatuj("|  %d  |   %-3d  | %-10s | %s |    %-3d   |  -  |  -  |\n", nrLinii,
                       nrElementu, nazwa.c_str(), numerFabryczny.c_str(), przypisanie);
    tekst += SEPARATOR;
}

// Shared by the types whose settings take several values. The order of wartosci must follow the
// order of the conversions in the format text.
void TypModulu::wydrukWieloliniowy(std::string& tekst, int idFormatu, int nrLinii,
                                   int nrElementu, const std::string& numerFabryczny,
                                   std::initializer_list<std::string> wartosci) const
{
    std::string nazwa;
    podajNazweTypu(&nazwa);
    // Up to eight text values; a format takes as many as it has conversions.
    std::vector<std::string> w(wartosci);
    // All eight elements are read below whatever the caller passed. TypHUP gives three values, and
    // the other five become empty strings.
    w.resize(8);
    tekst += formatJezyka(idFormatu, nrLinii, nrElementu, nazwa.c_str(), numerFabryczny.c_str(),
                          przypisanie, w[0].c_str(), w[1].c_str(), w[2].c_str(), w[3].c_str(),
                          w[4].c_str(), w[5].c_str(), w[6].c_str(), w[7].c_str());
}

// ---------------------------------------------------------------------------
// TypQEL: bits 0-1 input 1 monitoring, 2 input 2 monitoring, 3-4 contacts of
// inputs 1 and 2, 5-6 relay delay, 7 continuity monitoring.

TypQEL::TypQEL(const TypElementu* stary) : TypModulu(64, 128) { przejmij(stary, false); }

int TypQEL::liczbaNumerow() const { return liczbaQel; }

bool TypQEL::podajSposobDzialaniaWejscia(int k) const
{
    // Input 1 is bit 3 and input 2 is bit 4. Any other k gives false.
    return (k == 1 || k == 2) && bit(2 + k);
}

int TypQEL::ustalSposobDzialaniaWejscia(int k, int v)
{
    // Any other k leaves the mode as it is and returns 0, like the default in TypElementu.
    return (k == 1 || k == 2) ? ustalBit(2 + k, v) : 0;
}

int TypQEL::ustalOpoznieniePrzekaznika(int v)
{
    // The two low bits of v go to bits 5 and 6, and higher bits of v are ignored. With mode 128, v
    // = 2 clears bit 5 and sets bit 6, giving 192.
    ustalBit(5, v & 1);
    return ustalBit(6, v & 2);
}

int TypQEL::ustalKontroleWejscia1(int v)
{
    // Same split as for the relay delay, but into bits 0 and 1: with mode 128, v = 3 gives 131.
    ustalBit(0, v & 1);
    return ustalBit(1, v & 2);
}

void TypQEL::podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                         const std::string& numerFabryczny) const
{
    static const int OPOZNIENIE[4] = {290, 291, 292, 293};
    static const int KONTROLA[4] = {ID_NIE, 296, 297, 298};
    // Input 2 has only an on/off bit for monitoring, so when it is on its column repeats the text
    // of input 1. If input 1 is not monitored, both columns read NIE.
    const std::string wej1 = tekstJezyka(KONTROLA[podajKontroleWejscia1()]);
    wydrukWieloliniowy(tekst, 287, nrLinii, nrElementu, numerFabryczny,
                       {takNie(czyKontrolaCiaglosci()),
                        tekstJezyka(OPOZNIENIE[podajOpoznieniePrzekaznika()]), wej1,
                        czyKontrolaWejscia2() ? wej1 : tekstJezyka(ID_NIE),
                        ncNo(podajSposobDzialaniaWejscia(1)), ncNo(podajSposobDzialaniaWejscia(2))});
}

// ---------------------------------------------------------------------------
// TypQAM

TypQAM::TypQAM(const TypElementu* stary) : TypModulu(65, 0) { przejmij(stary, false); }

int TypQAM::liczbaNumerow() const { return liczbaQam; }

void TypQAM::podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                         const std::string& numerFabryczny) const
{
    std::string nazwa;
    podajNazweTypu(&nazwa);
    // The number field is one character wider than in TypModulu::podajWydruk, with one space less
    // after it, so the columns still line up.
    tekst += sformatuj("|  %d  |   %-3d  | %-10s | %s |    %-4d  |  -  |  -  |\n", nrLinii,
                       nrElementu, nazwa.c_str(), numerFabryczny.c_str(), przypisanie);
    tekst += SEPARATOR;
}

// ---------------------------------------------------------------------------
// TypQOV

TypQOV::TypQOV(const TypElementu* stary) : TypModulu(66, 0) { przejmij(stary, false); }

int TypQOV::liczbaNumerow() const { return liczbaQov; }

bool TypQOV::podajSposobDzialaniaWejscia(int k) const
{
    // The range test comes first, so k = 0 never asks for bit -1. Inputs 1..8 use the whole mode
    // byte, which leaves no room for other options.
    return k >= 1 && k <= 8 && bit(k - 1);
}

int TypQOV::ustalSposobDzialaniaWejscia(int k, int v)
{
    return (k >= 1 && k <= 8) ? ustalBit(k - 1, v) : 0;
}

void TypQOV::podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                         const std::string& numerFabryczny) const
{
    // Uses all eight slots of wydrukWieloliniowy, so a further value would need changes there too.
    wydrukWieloliniowy(tekst, 303, nrLinii, nrElementu, numerFabryczny,
                       {ncNo(bit(0)), ncNo(bit(1)), ncNo(bit(2)), ncNo(bit(3)), ncNo(bit(4)),
                        ncNo(bit(5)), ncNo(bit(6)), ncNo(bit(7))});
}

// ---------------------------------------------------------------------------
// Sounders

int TypSygnalizatora::podajOpisKontroliZasilaniaZewnetrznego(std::string* tekst) const
{
    ustalTekstJezyka(tekst, bit(7) ? ID_TAK : ID_NIE);
    return bit(7);
}

int TypSygnalizatora::podajOpisKontroliZasilaniaBateryjnego(std::string* tekst) const
{
    ustalTekstJezyka(tekst, bit(6) ? ID_TAK : ID_NIE);
    return bit(6);
}

// The default 129 is bit 7 (external supply check) plus pattern field 1, which is index 0.
TypHUP::TypHUP(const TypElementu* stary) : TypSygnalizatora(80, 129) { przejmij(stary, false); }

int TypHUP::liczbaNumerow() const { return liczbaHup; }

int TypHUP::ustalWzorDzwieku(int indeks)
{
    // The old pattern is cleared before the index is tested, so an index outside 0..2 leaves the
    // field at 0. The field holds the index plus one: index 1 turns mode 129 into 130.
    tryb &= ~3;
    if (indeks >= 0 && indeks <= 2)
        tryb |= indeks + 1;
    return 0;
}

int TypHUP::podajWzorDzwieku() const
{
    const int w = tryb & 3;
    // Fields 0 and 1 both return index 0, so the index alone does not tell whether a pattern is
    // stored.
    return w == 0 ? 0 : w - 1;
}

int TypHUP::podajOpisWzoruDzwieku(std::string* tekst) const
{
    // Indexed by the raw field and not by the pattern index, so an empty field asks for id -1 and
    // not for the text of index 0.
    static const int WZORY[4] = {-1, 299, 300, 301};
    ustalTekstJezyka(tekst, WZORY[tryb & 3]);
    return podajWzorDzwieku();
}

void TypHUP::podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                         const std::string& numerFabryczny) const
{
    std::string wzor;
    podajOpisWzoruDzwieku(&wzor);
    // Battery check (bit 6) comes before external supply check (bit 7), as format 302 is filled by
    // position.
    wydrukWieloliniowy(tekst, 302, nrLinii, nrElementu, numerFabryczny,
                       {wzor, takNie(bit(6)), takNie(bit(7))});
}

// The default 176 is bit 7 (external supply check) plus 3 in bits 4-5 (volume index 2), with
// sequence index 0.
TypHIB::TypHIB(const TypElementu* stary) : TypSygnalizatora(81, 176) { przejmij(stary, false); }

int TypHIB::liczbaNumerow() const { return liczbaHib; }

int TypHIB::ustalSekwencje(int indeks)
{
    if (indeks < 0 || indeks > 15)
        return 1;
    // The range test above keeps indeks within the four low bits; a larger value would spill into
    // the volume. Index 5 turns mode 176 into 181.
    tryb = (tryb & ~15) | indeks;
    return 0;
}

int TypHIB::ustalGlosnosc(int indeks)
{
    if (indeks < 0 || indeks > 2)
        return 1;
    // Stored as index plus one, so this setter never writes 0 to the field, though a mode set as a
    // whole byte can hold it. Index 1 turns mode 176 into 160.
    tryb = (tryb & ~(3 << 4)) | ((indeks + 1) << 4);
    return 0;
}

int TypHIB::podajOpisSekwencji(std::string* tekst) const
{
    // The text counts from 1 and the returned index from 0, so index 15 is shown as "16".
    if (tekst)
        *tekst = std::to_string(podajSekwencje() + 1);
    return podajSekwencje();
}

int TypHIB::podajOpisGlosnosci(std::string* tekst) const
{
    // The raw field is already the index plus one, so nothing is added. An empty volume field
    // shows "0" while the returned index is -1.
    if (tekst)
        *tekst = std::to_string((tryb >> 4) & 3);
    return podajGlosnosc();
}

void TypHIB::podajWydruk(std::string& tekst, int nrLinii, int nrElementu,
                         const std::string& numerFabryczny) const
{
    std::string sekwencja, glosnosc;
    podajOpisSekwencji(&sekwencja);
    podajOpisGlosnosci(&glosnosc);
    wydrukWieloliniowy(tekst, 503, nrLinii, nrElementu, numerFabryczny,
                       {sekwencja, glosnosc, takNie(bit(6)), takNie(bit(7))});
}

// ---------------------------------------------------------------------------
// Control units and WUD

int TypJednostki::podajOpisTrybu(std::string* tekst, int v) const
{
    (void)v;
    ustalTekstJezyka(tekst, ID_NIE_DOTYCZY);
    // Returns 0 whatever the mode byte holds, unlike TypModulu::podajOpisTrybu, which returns the
    // mode.
    return 0;
}

// While this body runs, liczbaNumerow is already the one of this class, so a number taken from the
// old object is checked against liczbaJav.
TypJAV_7000::TypJAV_7000(const TypElementu* stary) : TypJednostki(96, 0) { przejmij(stary, false); }
int TypJAV_7000::liczbaNumerow() const { return liczbaJav; }

TypJAV_9000::TypJAV_9000(const TypElementu* stary) : TypJednostki(97, 0) { przejmij(stary, false); }
int TypJAV_9000::liczbaNumerow() const { return liczbaJav90; }

// Code 103 equals KOD_MAKS, so a type with a higher code also needs that limit raised.
TypWUD_9000::TypWUD_9000(const TypElementu* stary) : TypJednostki(103, 0) { przejmij(stary, false); }
int TypWUD_9000::liczbaNumerow() const { return liczbaWud; }
