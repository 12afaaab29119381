// JAV 7000 control unit: record, criteria, XML and printout.
#include "jav.h"

#include <cstring>

#include "centrala.h"
#include "identyfikator.h"
#include "language.h"
#include "listyprzypisan.h"
#include "nosiciel.h"
#include "rekord.h"
#include "tekstjezyka.h"
#include "wydrukxml.h"

namespace {

// Converts one control unit between its 201-byte panel record, its XML outputs and its printout
// rows. The unit holds its number, zone, group and three relays with two messages each; decoding
// fills these and the encoder, XML and printout read them back. The zone list of relay P1 lives
// outside the object, in the assignment table under the unit's kind and number, so it is looked up
// whenever it is written or printed. The line and element are likewise found through the carrier
// on each use.
constexpr int TEKST_NAZWY = 377;
constexpr int TEKST_USZK_P1 = 378;  // 378-380 fault messages P1-P3
constexpr int TEKST_ALM_P1 = 381;   // 381-383 technical-alarm messages P1-P3
constexpr int TEKST_NAGLOWKA = 384;
constexpr int TEKST_WIERSZA = 386;
constexpr int PRZEBIEG_WYJSCIA = 16;
constexpr uint8_t ZAPIS = 139, ODCZYT = 183;

// Record offsets.
constexpr int POZ_WARIANT = 4, POZ_STREFA = 5, POZ_K = 7;
constexpr int POZ_ALM = 9;     // technical-alarm messages P1, P2, P3
// The alarm texts end at 9 + 3 * 32 = 105 and the fault texts at 105 + 96 = 201, the record
// length; the two groups must stay adjacent.
constexpr int POZ_USZK = 105;  // fault messages P1, P2, P3

constexpr int KOMORKI_WIERSZA = 12;
constexpr const char* KONTYNUACJA =
    "|     |     |        |           |      |                                  |%-32s|\n";
constexpr int SZEROKOSC_TABELI = 109;

}  // namespace

// The zone starts out equal to the unit number, and the default messages are taken from the
// language texts at construction: 378 + i for faults, 381 + i for alarms.
Jav::Jav(int n) : numer(uint32_t(n)), strefa(uint32_t(n))
{
    nrFunkcjiZapisu = ZAPIS;
    nrFunkcjiOdczytu = ODCZYT;
    for (int i = 0; i < 3; ++i) {
        przekaznik[i].ustalKomUszk(tekstJezyka(TEKST_USZK_P1 + i));
        przekaznik[i].ustalKomAlm(tekstJezyka(TEKST_ALM_P1 + i));
    }
    nazwa = tekstJezyka(TEKST_NAZWY) + std::to_string(n);
}

int Jav::ustalKomunikat(int nr, bool alm, const char* tekst)
{
    // nr must be 1 to 3; it is not checked before indexing.
    WyjscieModulu& p = przekaznik[nr - 1];
    (alm ? p.komunikatAlm() : p.komunikatUszk()).ustalC(tekst);
    return 0;
}

int Jav::podajNrLinii() const { return polozenieNosiciela(RODZAJ, RODZAJ, int(numer)).linia; }
int Jav::podajNrElementu() const { return polozenieNosiciela(RODZAJ, RODZAJ, int(numer)).element; }

uint32_t Jav::podajIdentyfikator() const
{
    return identyfikatorNaNosicielu(0, RODZAJ, RODZAJ, RODZAJ, int(numer));
}

int Jav::dekodujBlok(const uint8_t* r, int dlugosc)
{
    opisOdrzucenia.clear();
    // Refused before any field is changed. The description was cleared above, so
    // podajOpisOdrzucenia then answers with the unit's name.
    if (r == nullptr || dlugosc < DLUGOSC || r[0] != uint8_t(numer))
        return 1;
    // A refused variant leaves a new unit's criterion; every other field is
    // still read.
    int wynik = 0;
    // The variant goes before k, because k is stored only under variants 7 and 8.
    if (p1().przyjmijWariant(r[POZ_WARIANT]) != 0) {
        opisOdrzucenia = opisWariantu(nazwa, r[POZ_WARIANT]);
        wynik = 2;
    }
    ustalGrupe(r[POZ_STREFA] >> 7);
    ustalLiczbeStrefK(rekord::czytaj16(r + POZ_K));
    // The zone has 15 bits, high byte first, below the group bit: bytes 0x81, 0x2C give group 1
    // and zone 1 * 256 + 44 = 300.
    ustalStrefe((r[POZ_STREFA] & 0x7F) * 256 + r[POZ_STREFA + 1]);
    for (int i = 0; i < 3; ++i) {
        przekaznik[i].komunikatAlm().czytaj(r + POZ_ALM + i * DLUGOSC_KOMUNIKATU);
        przekaznik[i].komunikatUszk().czytaj(r + POZ_USZK + i * DLUGOSC_KOMUNIKATU);
    }
    return wynik;
}

void Jav::kodujBlok(uint8_t* b)
{
    // Bytes 1 to 3 carry no field and go out as zero.
    std::memset(b, 0, DLUGOSC);
    b[0] = uint8_t(numer);
    b[POZ_WARIANT] = uint8_t(podajWariant());
    b[POZ_STREFA] = uint8_t((grupa & 1u) << 7 | ((strefa >> 8) & 0x7Fu));
    b[POZ_STREFA + 1] = uint8_t(strefa & 0xFFu);
    rekord::zapisz16(b + POZ_K, podajLiczbeStrefK());
    for (int i = 0; i < 3; ++i) {
        przekaznik[i].komunikatAlm().zapisz(b + POZ_ALM + i * DLUGOSC_KOMUNIKATU);
        przekaznik[i].komunikatUszk().zapisz(b + POZ_USZK + i * DLUGOSC_KOMUNIKATU);
    }
    // A variant without a zone criterion keeps no zone list.
    usunListeBezKryterium({RODZAJ, int(numer)}, podajRodzajZrodla());
}

void Jav::zapiszXML(std::string& t, int przebieg)
{
    if (!(przebieg & PRZEBIEG_WYJSCIA))
        return;
    const Polozenie p = polozenieNosiciela(RODZAJ, RODZAJ, int(numer));
    // A unit that no line element carries writes no XML.
    if (p.linia <= 0 || p.element <= 0)
        return;
    const uint32_t id = podajIdentyfikator();
    const int wariant = podajWariant();
    // P1 is written only with a variant set; P2 and P3 have no criterion and are written
    // regardless.
    if (wariant != 0) {
        xmlOtworz(t, "output");
        // Bits 28-31 take the relay number, which keeps the identifiers of the three outputs
        // apart.
        xmlId(t, zGora(id, 1));
        xmlLiczba(t, "hardware_type", 1);
        p1().podajKryterium().xmlWariant(t);
        xmlListaStref(t, podajListe({RODZAJ, int(numer)}));
        xmlKomunikaty(t, przekaznik[0]);
        xmlZamknij(t, "output");
    }
    for (int nr = 2; nr <= 3; ++nr) {
        xmlOtworz(t, "output");
        xmlId(t, zGora(id, nr));
        xmlLiczba(t, "hardware_type", 1);
        xmlKomunikaty(t, przekaznik[nr - 1]);
        xmlZamknij(t, "output");
    }
}

int Jav::kodujZapytanie(uint8_t* bufor, uint8_t funkcja)
{
    bufor[0] = funkcja;
    bufor[1] = uint8_t(numer);
    return 2;
}

void Jav::podajWydruk(std::string& t)
{
    // Zone runs fill the cells; a variant without zones shows none.
    const std::vector<std::string> komorki = komorkiPrzypisan({RODZAJ, int(numer)}, podajRodzajZrodla());
    std::string k[KOMORKI_WIERSZA];
    for (int i = 0; i < KOMORKI_WIERSZA; ++i)
        k[i] = komorka(komorki, size_t(i));
    std::string uszk[3], alm[3];
    for (int i = 0; i < 3; ++i) {
        uszk[i] = przekaznik[i].komunikatUszk().doWydruku();
        alm[i] = przekaznik[i].komunikatAlm().doWydruku();
    }
    const Polozenie p = polozenieNosiciela(RODZAJ, RODZAJ, int(numer));
    // The arguments must match the placeholders of text 386 in order: fault and alarm messages
    // alternate relay by relay, with two zone cells between neighbouring messages.
    t += formatJezyka(TEKST_WIERSZA, int(numer), p.linia, p.element, podajOpisKryterium(nullptr, 0),
                      int(strefa), k[0].c_str(), uszk[0].c_str(), k[1].c_str(), k[2].c_str(),
                      alm[0].c_str(), k[3].c_str(), k[4].c_str(), uszk[1].c_str(), k[5].c_str(),
                      k[6].c_str(), alm[1].c_str(), k[7].c_str(), k[8].c_str(), uszk[2].c_str(),
                      k[9].c_str(), k[10].c_str(), alm[2].c_str(), k[11].c_str());
    dopiszKontynuacje(t, komorki, KOMORKI_WIERSZA, KONTYNUACJA);
    t += '|';
    // Two borders and 107 dashes make the table's 109 columns.
    t.append(SZEROKOSC_TABELI - 2, '-');
    t += "|\n";
}

void Jav::podajNaglowekWydruku(std::string& t) { t += tekstJezyka(TEKST_NAGLOWKA); }

int Jav::czyDoWydruku() const
{
    // Being in use means, for this class, being carried by a line element.
    return czyDrukowacWgTrybu(doWydruku.load(), [this] { return podajNrLinii() != 0; });
}
