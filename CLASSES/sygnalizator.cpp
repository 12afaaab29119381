// HUP and HIB/HOF sounders: one implementation, the differences in their traits.
#include "sygnalizator.h"

#include <cstring>

#include "bramki.h"
#include "centrala.h"
#include "identyfikator.h"
#include "kryteria.h"
#include "language.h"
#include "listyprzypisan.h"
#include "mapastref.h"
#include "matryca.h"
#include "nosiciel.h"
#include "rodzajeprzypisan.h"
#include "tekstjezyka.h"
#include "wydrukxml.h"

namespace {

constexpr uint8_t ZAPIS = 133, ODCZYT = 177;
constexpr int PRZEBIEG_WYJSCIA = 16;

constexpr int TYP_NIEAKTYWNY = 0;
constexpr int TYP_URZADZENIA_ALARMOWE = 1;
constexpr int TYP_PROGRAMOWANY = 3;

constexpr int MAKS_ZAPASU = 16;  // record byte 7

// Record offsets.
constexpr int POZ_LITERA = 1, POZ_TYP = 4, POZ_WARIANT = 5, POZ_ZACHOWANY = 6, POZ_ZAPAS = 7;
constexpr int POZ_OKNO = 8;

constexpr const char* PIERWSZY_WIERSZ = "| %-3d |  %d  |  %-3d   |  %d  |     %-2d    |%-32s|\n";
constexpr const char* KONTYNUACJA = "|     |     |        |     |           |%-32s|\n";
constexpr const char* BEZ_LISTY = "              --- ";
// Matches both row formats: 40 characters of number columns with their bars, 32 of text and a
// closing bar. A change to a column must be made in both formats and here.
constexpr int SZEROKOSC_TABELI = 73;

}  // namespace

const CechySygnalizatora Hup::CECHY = {WLASCICIEL_HUP, 80, 80, 'P', 329, 315, "3", false};
const CechySygnalizatora Hib::CECHY = {WLASCICIEL_HIB, 81, 88, 'Q', 502, 501, "4", true};

Hup::Hup(int n) : Sygnalizator(CECHY, n) {}
Hib::Hib(int n) : Sygnalizator(CECHY, n) {}

// Only the address of the traits is kept, so they must outlive the object, as the static CECHY do.
Sygnalizator::Sygnalizator(const CechySygnalizatora& c, int n) : cechy(&c), numer(uint32_t(n))
{
    nrFunkcjiZapisu = ZAPIS;
    nrFunkcjiOdczytu = ODCZYT;
    // The matrix is made for the model in force now. dekoduj and kodujBlok ask for the model again
    // and pass the matrix on, so the object has to be used under the model it was built for.
    if (!czyModelRozszerzony())
        strefy = std::make_unique<MatrycaStref78_64>();
    nazwa = tekstJezyka(c.idNazwy) + std::to_string(n);
}

// Defined here because the header only declares MatrycaStref78_64, and unique_ptr needs the full
// type to delete it.
Sygnalizator::~Sygnalizator() = default;

// The matrix is owned, so a copy gets its own; an object without one gives a copy without one.
Sygnalizator::Sygnalizator(const Sygnalizator& inny)
    : ElementSystemu(inny),
      cechy(inny.cechy),
      strefy(inny.strefy ? std::make_unique<MatrycaStref78_64>(*inny.strefy) : nullptr),
      numer(inny.numer),
      wariant(inny.wariant),
      typ(inny.typ),
      zapas(inny.zapas),
      zachowany(inny.zachowany),
      odrzuconePole(inny.odrzuconePole)
{
}

Sygnalizator& Sygnalizator::operator=(const Sygnalizator& inny)
{
    if (this != &inny) {
        ElementSystemu::operator=(inny);
        cechy = inny.cechy;
        strefy = inny.strefy ? std::make_unique<MatrycaStref78_64>(*inny.strefy) : nullptr;
        numer = inny.numer;
        wariant = inny.wariant;
        typ = inny.typ;
        zapas = inny.zapas;
        zachowany = inny.zachowany;
        odrzuconePole = inny.odrzuconePole;
    }
    return *this;
}

// Only typ changes, and a refused value leaves it alone. The type has to be set before the
// variant, since ustalWariant checks its argument against typ.
int Sygnalizator::ustalTyp(int t)
{
    if (!wyjscieAlarmowe::czyTyp(t))
        return 1;
    typ = uint32_t(t);
    return 0;
}

int Sygnalizator::ustalWariant(int v)
{
    if (typ == TYP_NIEAKTYWNY)
        return 0;  // an inactive output has no variant: nothing to store
    if (!wyjscieAlarmowe::czyWariant(int(typ), v))
        return 1;
    wariant = uint32_t(v);
    return 0;
}

int Sygnalizator::podajRodzajZrodla() const
{
    return wyjscieAlarmowe::rodzajZrodla(int(typ), int(wariant));
}

int Sygnalizator::podajOpisKryterium(std::string* tekst, int v) const
{
    return wyjscieAlarmowe::opisKryterium(int(typ), tekst, v != 0 ? v : int(wariant));
}

int Sygnalizator::podajOpisTypu(std::string* tekst, int t) const
{
    if (t == 0)
        t = int(typ);
    // Types 1 and 3 have texts of their own; any other shows the inactive one.
    const bool znany = t == TYP_URZADZENIA_ALARMOWE || t == TYP_PROGRAMOWANY;
    // Type 2 shows the inactive text but still returns 2, as the result is the value asked for.
    opisTypuWyjscia(tekst, znany ? t : TYP_NIEAKTYWNY);
    return t;
}

int Sygnalizator::podajNrLinii() const
{
    return polozenieNosiciela(cechy->kodOd, cechy->kodDo, int(numer)).linia;
}

int Sygnalizator::podajNrElementu() const
{
    return polozenieNosiciela(cechy->kodOd, cechy->kodDo, int(numer)).element;
}

int Sygnalizator::podajTrybNosiciela() const
{
    return trybNosiciela(cechy->kodOd, cechy->kodDo, int(numer));
}

uint32_t Sygnalizator::podajIdentyfikator() const
{
    return identyfikatorNaNosicielu(0, cechy->kodOd, cechy->kodDo, cechy->rodzaj, int(numer));
}

// Fields are stored as they are accepted and not rolled back: a byte 7 of 17 returns 4 with the
// earlier fields already taken. A wrong number returns 1 like a refused type; neither changes the
// object's fields.
int Sygnalizator::dekoduj(const uint8_t* r)
{
    if (r[0] != uint8_t(numer))
        return 1;
    if (ustalTyp(r[POZ_TYP]) != 0)
        return 1;
    if (ustalWariant(r[POZ_WARIANT]) != 0)
        return 2;
    zachowany = r[POZ_ZACHOWANY];
    if (r[POZ_ZAPAS] > MAKS_ZAPASU)
        return 4;
    zapas = r[POZ_ZAPAS];
    if (!czyModelRozszerzony() && rekord::czytajOknoStref(r + POZ_OKNO, strefy.get()) != 0)
        return 6;
    return 0;
}

// Null and short records stop here, since dekoduj reads fixed offsets without knowing the length.
int Sygnalizator::dekodujBlok(const uint8_t* r, int dlugosc)
{
    // The number of the first refused field (1 for a short record), 0 when
    // every field was taken.
    odrzuconePole = (r == nullptr || dlugosc < DLUGOSC) ? 1 : dekoduj(r);
    return odrzuconePole;
}

void Sygnalizator::kodujBlok(uint8_t* b)
{
    // The buffer needs 18 bytes. Clearing it first gives zeros in the bytes not set below, such as
    // 2 and 3.
    std::memset(b, 0, DLUGOSC);
    b[0] = uint8_t(numer);
    b[POZ_TYP] = uint8_t(typ);
    b[POZ_WARIANT] = uint8_t(wariant);
    b[POZ_ZACHOWANY] = uint8_t(zachowany);
    b[POZ_ZAPAS] = uint8_t(zapas);
    // On an extended model the window stays zero, and encoding may also alter the assignment
    // lists, so it is more than a read of this object.
    if (czyModelRozszerzony()) {
        b[POZ_LITERA] = uint8_t(cechy->litera);
        // Zones travel with the assignment table; a criterion without zones keeps none.
        usunListeBezKryterium({cechy->rodzaj, int(numer)}, podajRodzajZrodla());
    } else {
        rekord::zapiszOknoStref(b + POZ_OKNO, strefy.get());
    }
}

void Sygnalizator::zapiszXML(std::string& t, int przebieg)
{
    if (!(przebieg & PRZEBIEG_WYJSCIA) || wariant == 0)
        return;
    // The mode packs the options into bits. For 0x65 a HIB gets sequence 5 + 1 = 6 and volume 2,
    // while a HUP gets sound pattern 1; for both, bit 6 gives battery monitoring 1 and bit 7 power
    // supply monitoring 0.
    const int m = podajTrybNosiciela();
    xmlOtworz(t, "output");
    xmlId(t, zGora(podajIdentyfikator(), 1));
    xmlOtworz(t, "hardware_type");
    t += cechy->typSprzetu;
    xmlZamknij(t, "hardware_type");
    xmlLiczba(t, "type", typ);
    xmlLiczba(t, "variant", wariant);
    if (podajRodzajZrodla() == ZRODLO_STREFY)
        xmlListaStref(t, podajListe({cechy->rodzaj, int(numer)}));
    if (cechy->opcjeHib) {
        xmlLiczba(t, "sequence", (m & 15) + 1);
        xmlLiczba(t, "volume", (m >> 4) & 3);
    } else {
        xmlLiczba(t, "sound_pattern", m & 3);
    }
    xmlLiczba(t, "battery_monitoring", (m >> 6) & 1);
    xmlLiczba(t, "power_suply_monitoring", (m >> 7) & 1);
    xmlZamknij(t, "output");
}

// The buffer needs three bytes; the result is the number of bytes written.
int Sygnalizator::kodujZapytanie(uint8_t* bufor, uint8_t funkcja)
{
    bufor[0] = funkcja;
    bufor[1] = uint8_t(numer);
    bufor[2] = uint8_t(cechy->litera);
    return 3;
}

void Sygnalizator::podajWydruk(std::string& t)
{
    // Cell 0 shares the first row with the numbers; cells from 1 on go to the continuation rows.
    const std::vector<std::string> komorki = komorkiPrzypisan({cechy->rodzaj, int(numer)}, podajRodzajZrodla());
    const Polozenie p = polozenieNosiciela(cechy->kodOd, cechy->kodDo, int(numer));
    t += sformatuj(PIERWSZY_WIERSZ, int(numer), p.linia, p.element, int(typ),
                   podajOpisKryterium(nullptr, 0), komorka(komorki, 0, BEZ_LISTY).c_str());
    dopiszKontynuacje(t, komorki, 1, KONTYNUACJA);
    t += '|';
    // Two bars and 71 dashes make up the 73 columns.
    t.append(SZEROKOSC_TABELI - 2, '-');
    t += "|\n";
}

void Sygnalizator::podajNaglowekWydruku(std::string& t) { t += tekstJezyka(cechy->idNaglowka); }

// An output counts as carried when its line number is not 0.
int Sygnalizator::czyDrukowac(int tryb) const
{
    return czyDrukowacWgTrybu(tryb, [this] { return podajNrLinii() != 0; });
}
