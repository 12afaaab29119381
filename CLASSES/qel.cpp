// QEL element: criterion, input modes and messages, its 200-byte record in
// the default and the extended layout, XML in the inputs and outputs passes
// and its printout block.
#include "qel.h"

#include "bramki.h"
#include "centrala.h"
#include "identyfikator.h"
#include "language.h"
#include "listyprzypisan.h"
#include "mapastref.h"
#include "matryca.h"
#include "nosiciel.h"
#include "rekord.h"
#include "tekstjezyka.h"
#include "wydrukxml.h"

namespace {

// Besides zones, a list may name QEL inputs (10 to 12) or QOV inputs (13 and 14), so the source
// kind has to be taken from the variant before a list is read or printed. The mark in the last
// column is set for 18 and 19 only.
const Kryterium KRYTERIA[] = {
    {0, 136},
    {1, 137},
    {2, 138, ZRODLO_STREFY},
    {3, 139, ZRODLO_STREFY},
    {4, 140},
    {5, 141, ZRODLO_STREFY},
    {6, 142, ZRODLO_STREFY},
    {7, 143},
    {8, 144},
    {9, 145},
    {10, 146, ZRODLO_QEL},
    {11, 147, ZRODLO_QEL},
    {12, 148, ZRODLO_QEL},
    {13, 149, ZRODLO_QOV},
    {14, 150, ZRODLO_QOV},
    {15, 400},
    {16, 431},
    {17, 432, ZRODLO_STREFY},
    {18, 433, ZRODLO_STREFY, true},
    {19, 434, ZRODLO_STREFY, true},
};
// A variant outside the table is described as "no activation".
constexpr TabelaKryteriow TABELA(KRYTERIA, 136);

// Used for recognising the extension. The writer copies the object's own sygnatura field instead,
// so both must hold the same three bytes, or a written record would read back with the fire option
// off.
constexpr uint8_t SYGNATURA[3] = {0x55, 0xAA, 0x7B};

// Record offsets.
constexpr int B_NUMER = 0;
constexpr int B_WARIANT = 3;
constexpr int B_LICZBA_K = 4;
// From byte 8 the layouts differ: the default one has its zone map there, with 64 bytes of room
// before the messages at 72, while the extended one uses bytes 8 to 14 for the signature and two
// 16-bit zones.
constexpr int B_STREFY = 8;
constexpr int B_SYGNATURA = 8;
constexpr int B_STREFA_WEJ1 = 11;
constexpr int B_STREFA_WEJ2 = 13;
// Four messages of 32 bytes follow each other without gaps, and the last ends at 168 + 32 = 200,
// the record length. A longer message would need every later offset and the length changed.
constexpr int B_KOM_USZK1 = 72;
constexpr int B_KOM_USZK2 = 104;
constexpr int B_KOM_ALM1 = 136;
constexpr int B_KOM_ALM2 = 168;

// Bits of the carrying line element's mode word.
constexpr int TRYB_CIAGLOSC = 0x80;
constexpr int TRYB_MONITOROWANIE = 0x03;
constexpr int TRYB_MONITOROWANIE_WEJ2 = 0x04;
constexpr int TRYB_DZIALANIE_WEJ1 = 0x08;
constexpr int TRYB_DZIALANIE_WEJ2 = 0x10;
// A two-bit number in bits 5 and 6, counted in steps of 30 for the XML: 0x20 gives 30, 0x40 gives
// 60 and 0x60 gives 90.
constexpr int TRYB_OPOZNIENIE = 0x60;

constexpr const char* KONTYNUACJA =
    "|     |     |        |           |                                  |%-32s|\n";
constexpr const char* KRESKA =
    "|----------------------------------------------------------------------------------------------------|\n";

}  // namespace

Qel::Qel(int n) : numer(n), kryterium(TABELA)
{
    nrFunkcjiZapisu = 117;
    nrFunkcjiOdczytu = 165;
    // The matrix exists only for an object built under the default model, and the record methods
    // choose the layout by the model current at their call. Both have to agree.
    if (!czyModelRozszerzony())
        strefy = std::make_unique<MatrycaStref78>();
    // The formatted defaults hold 33 characters; the field keeps the first 32.
    komUszkWej1.ustal(formatJezyka(132, n));
    komUszkWej2.ustal(formatJezyka(133, n));
    komAlmWej1.ustal(formatJezyka(134, n));
    komAlmWej2.ustal(formatJezyka(135, n));
    nazwa = tekstJezyka(326) + std::to_string(n);
}

Qel::~Qel() = default;

int Qel::ustalNumer(int n)
{
    // Zero is accepted as well as the upper bound itself. Only the number changes: the name and
    // the default messages keep the one given to the constructor.
    if (n < 0 || n > liczbaQel)
        return 1;
    numer = n;
    return 0;
}

int Qel::podajMaksWariant()
{
    // The stricter gate comes first, since firmware that meets both must get the lower limit. With
    // a maksKryteriumQel of 19 the results would be 16, 17 and 19, the middle one leaving out the
    // k-of-n variants 18 and 19.
    if (czyStareOprogramowanie(Brama::StareWarianty))
        return maksKryteriumQel - 3;
    if (czyStareOprogramowanie(Brama::KryteriaKzN))
        return maksKryteriumQel - 2;
    return maksKryteriumQel;
}

int Qel::ustalWariant(int v) { return kryterium.ustalWariant(v, podajMaksWariant()); }

int Qel::podajNrLinii() const { return polozenieNosiciela(KOD_TYPU, KOD_TYPU, numer).linia; }
int Qel::podajNrElementu() const { return polozenieNosiciela(KOD_TYPU, KOD_TYPU, numer).element; }
int Qel::czyNaLinii() const { return znajdzNosiciela(KOD_TYPU, numer) ? 1 : 0; }

bool Qel::czyRekordZAlarmemPozarowym() const
{
    // All three conditions are needed: the panel supports the extension, this object has the
    // option on, and no save without it is under way. The last one is a flag shared by all QEL
    // objects, so it affects every record encoded while it is set.
    return czyAlarmPozarowyQel() && opcjaPozarowa == 1 && czyBezAlarmuPozarowego() == 0;
}

bool Qel::czyRekordGubiAlarmPozarowy() const
{
    // In the default layout the answer is false whatever the object holds. In the extended one,
    // option 0 with zone 5 on an input counts as a loss, while option 0 with both zones 0 does
    // not, because reading the record back gives the same state.
    return czyModelRozszerzony() && !czyRekordZAlarmemPozarowym() &&
           (opcjaPozarowa != 0 || strefaWejscia1 != 0 || strefaWejscia2 != 0);
}

int Qel::czySygnatura(uint8_t b0, uint8_t b1, uint8_t b2)
{
    return b0 == SYGNATURA[0] && b1 == SYGNATURA[1] && b2 == SYGNATURA[2] ? 1 : 0;
}

uint32_t Qel::podajIdentyfikator() const
{
    // The first part is left at 0 here; the XML fills it in with the number of the input or
    // output.
    return identyfikatorNaNosicielu(0, KOD_TYPU, KOD_TYPU, KOD_TYPU, numer);
}

int Qel::kodujZapytanie(uint8_t* bufor, uint8_t funkcja)
{
    bufor[0] = funkcja;
    bufor[1] = uint8_t(numer);
    return 2;
}

int Qel::czyDoWydruku() const
{
    return czyDrukowacWgTrybu(doWydruku.load(), [this] { return podajNrLinii() != 0; });
}

// ---------------------------------------------------------------------------
// Record.

int Qel::dekodujBlok(const uint8_t* r, int dlugosc)
{
    // A short record is refused as a whole; otherwise the number of the
    // first refused field (0 when every field was taken).
    opisOdrzucenia.clear();
    // Null and short records stop here with 1, before any byte is read, and leave the fields
    // untouched. The same number reports a record of another QEL.
    odrzuconePole = (r == nullptr || dlugosc < DLUGOSC_BLOKU) ? 1 : dekodujPola(r);
    return odrzuconePole;
}

int Qel::dekodujPola(const uint8_t* r)
{
    // A record of another QEL is not taken.
    if (r[B_NUMER] != numer)
        return 1;
    // A refused variant leaves a new QEL's criterion; every other field is
    // still read.
    int wynik = 0;
    // The refusal is remembered while reading goes on, and it takes precedence: if the zone map is
    // refused too, the result is 2 and not 3.
    if (kryterium.przyjmijWariant(r[B_WARIANT], podajMaksWariant()) != 0) {
        opisOdrzucenia = opisWariantu(nazwa, r[B_WARIANT]);
        wynik = 2;
    }
    if (!czyModelRozszerzony()) {
        if (rekord::czytajMapeStref(r + B_STREFY, strefy.get()) != 0)
            return wynik != 0 ? wynik : 3;
    } else {
        ustalLiczbeStrefK(rekord::czytaj16(r + B_LICZBA_K));
        opcjaPozarowa = uint8_t(czySygnatura(r[B_SYGNATURA], r[B_SYGNATURA + 1], r[B_SYGNATURA + 2]));
        // Zones are kept as they come so that a file round-trips.
        strefaWejscia1 = opcjaPozarowa ? rekord::czytaj16(r + B_STREFA_WEJ1) : 0;
        strefaWejscia2 = opcjaPozarowa ? rekord::czytaj16(r + B_STREFA_WEJ2) : 0;
    }
    // The messages lie at the same offsets in both layouts. A refused zone map returns earlier, so
    // in that case the old messages remain.
    komUszkWej1.czytaj(r + B_KOM_USZK1);
    komUszkWej2.czytaj(r + B_KOM_USZK2);
    komAlmWej1.czytaj(r + B_KOM_ALM1);
    komAlmWej2.czytaj(r + B_KOM_ALM2);
    return wynik;
}

void Qel::kodujBlok(uint8_t* b)
{
    std::memset(b, 0, DLUGOSC_BLOKU);
    b[B_NUMER] = uint8_t(numer);
    b[B_WARIANT] = uint8_t(kryterium.podajWariant());
    const bool rozszerzona = czyModelRozszerzony();
    if (!rozszerzona) {
        rekord::zapiszMapeStref(b + B_STREFY, strefy.get());
    } else {
        rekord::zapisz16(b + B_LICZBA_K, kryterium.podajLiczbeStrefK());
        // When the extension is left out, bytes 8 to 14 keep the zeros set at the start. The
        // signature then does not match, and a later decoding gives option 0 and both zones 0.
        if (czyRekordZAlarmemPozarowym()) {
            std::memcpy(b + B_SYGNATURA, sygnatura, 3);
            rekord::zapisz16(b + B_STREFA_WEJ1, strefaWejscia1);
            rekord::zapisz16(b + B_STREFA_WEJ2, strefaWejscia2);
        }
    }
    komUszkWej1.zapisz(b + B_KOM_USZK1);
    komUszkWej2.zapisz(b + B_KOM_USZK2);
    komAlmWej1.zapisz(b + B_KOM_ALM1);
    komAlmWej2.zapisz(b + B_KOM_ALM2);
    // The assignment table follows the QEL objects: a criterion that keeps no
    // list must not leave rows behind.
    if (rozszerzona)
        usunListeBezKryterium({RODZAJ_WLASCICIELA, numer}, podajRodzajZrodla());
}

// ---------------------------------------------------------------------------
// XML.

void Qel::zapiszXML(std::string& t, int przebieg)
{
    if (kryterium.podajWariant() == 0)
        return;
    // The input modes and the delay are not held by this object but come from the carrying line
    // element. For a mode word of 0x4B, continuity is 0, input 1 has monitoring 3 and mode 1,
    // input 2 has 0 for both, and the delay is 60.
    const int m = trybNosiciela(KOD_TYPU, KOD_TYPU, numer);
    const uint32_t id = podajIdentyfikator();
    const int ciaglosc = (m & TRYB_CIAGLOSC) ? 1 : 0;

    if (przebieg & 8) {
        struct Wejscie {
            int nr;
            int monitorowanie;
            int dzialanie;
            const Komunikat<DLUGOSC_KOMUNIKATU>* uszk;
            const Komunikat<DLUGOSC_KOMUNIKATU>* alm;
        };
        // Both inputs share one two-bit monitoring value, but input 2 uses it only when its own
        // bit is set: 0x06 gives 2 for both inputs, 0x02 gives 2 for the first and 0 for the
        // second.
        const Wejscie wejscia[2] = {
            {1, m & TRYB_MONITOROWANIE, (m & TRYB_DZIALANIE_WEJ1) ? 1 : 0, &komUszkWej1, &komAlmWej1},
            {2, (m & TRYB_MONITOROWANIE_WEJ2) ? (m & TRYB_MONITOROWANIE) : 0,
             (m & TRYB_DZIALANIE_WEJ2) ? 1 : 0, &komUszkWej2, &komAlmWej2},
        };
        for (const Wejscie& w : wejscia) {
            xmlOtworz(t, "input");
            xmlId(t, zGora(id, w.nr));
            xmlLiczba(t, "continuity_monitoring", ciaglosc);
            xmlLiczba(t, "output_monitoring", w.monitorowanie);
            xmlLiczba(t, "input_mode", w.dzialanie);
            xmlKomunikat(t, "fault_message", *w.uszk);
            xmlKomunikat(t, "tech_alarm_message", *w.alm);
            xmlZamknij(t, "input");
        }
    }

    // Tested separately from the inputs, so a pass of 24 writes both. The output takes number 1,
    // the same identifier as input 1; the enclosing tag tells them apart.
    if (przebieg & 16) {
        xmlOtworz(t, "output");
        xmlId(t, zGora(id, 1));
        xmlLiczba(t, "continuity_monitoring", ciaglosc);
        xmlLiczba(t, "hardware_type", 1);
        kryterium.xmlWariant(t);
        xmlListaPrzypisan(t, {RODZAJ_WLASCICIELA, numer}, kryterium.rodzajZrodlaWariantu());
        if (m & TRYB_OPOZNIENIE)
            xmlLiczba(t, "delay", 30 * ((m & TRYB_OPOZNIENIE) >> 5));
        xmlZamknij(t, "output");
    }
}

// ---------------------------------------------------------------------------
// Printout.

void Qel::podajNaglowekWydruku(std::string& t)
{
    t += tekstJezyka(311);
}

void Qel::podajWydruk(std::string& t)
{
    // Finding the source kind also refreshes the k-of-n flag, which is why printing is not a const
    // operation.
    const std::vector<std::string> komorki =
        komorkiPrzypisan(KluczWlasciciela{RODZAJ_WLASCICIELA, numer}, podajRodzajZrodla());
    std::string k[8];
    for (size_t i = 0; i < 8; ++i)
        k[i] = komorka(komorki, i);
    const std::string u1 = komUszkWej1.doWydruku(), u2 = komUszkWej2.doWydruku();
    const std::string a1 = komAlmWej1.doWydruku(), a2 = komAlmWej2.doWydruku();
    // The format is a language text, so its placeholders must match these four numbers and twelve
    // strings in order. All eight cells are passed even when the list is shorter.
    t += formatJezyka(312, numer, podajNrLinii(), podajNrElementu(), kryterium.podajWariant(), k[0].c_str(),
                      u1.c_str(), k[1].c_str(), k[2].c_str(), u2.c_str(), k[3].c_str(),
                      k[4].c_str(), a1.c_str(), k[5].c_str(), k[6].c_str(), a2.c_str(),
                      k[7].c_str());
    // The block has room for cells 0 to 7 and the rest start at index 8: a list of twelve cells
    // adds four continuation rows.
    dopiszKontynuacje(t, komorki, 8, KONTYNUACJA);
    t += KRESKA;
}
