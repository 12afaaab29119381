// One QAM output: criterion, its 18-byte record in the default layout (a
// 64-zone window) and the extended layout (k of the k-of-n criterion), XML in
// the outputs pass and its printout block.
#include "qam.h"

#include "bramki.h"
#include "centrala.h"
#include "language.h"
#include "listyprzypisan.h"
#include "mapastref.h"
#include "matryca.h"
#include "nosiciel.h"
#include "rekord.h"
#include "tekstjezyka.h"
#include "wydrukxml.h"

namespace {

// A row gives the variant, the id of its text, the kind of source its assignment list draws on and
// the k-of-n mark. Rows without a source kind belong to criteria that keep no list; only 8 and 9
// carry the mark and so use a k other than 1.
const Kryterium KRYTERIA[] = {
    {0, 151},
    {1, 152},
    {2, 153, ZRODLO_STREFY},
    {3, 154, ZRODLO_STREFY},
    {4, 155},
    {5, 156, ZRODLO_STREFY},
    {6, 157, ZRODLO_STREFY},
    {7, 401},
    {8, 435, ZRODLO_STREFY, true},
    {9, 436, ZRODLO_STREFY, true},
};
// A variant outside the table is described as "no activation".
constexpr TabelaKryteriow TABELA(KRYTERIA, 151);

constexpr int MAKS_WARTOSC_ZAPASOWA = 16;

// Record offsets.
constexpr int B_NUMER = 0;
constexpr int B_WYJSCIE = 1;
constexpr int B_WARIANT = 4;
// Byte 7 is shared by the two layouts: the default one keeps the spare value there, the extended
// one starts its 16-bit k there, which runs on into byte 8. The model therefore has to be known
// before either is read.
constexpr int B_ZAPAS = 7;
constexpr int B_LICZBA_K = 7;
constexpr int B_OKNO = 8;

// One digit is enough for the variant because the table ends at 9. The continuation row repeats
// the column widths with blanks, so a change to one format has to be made in the other.
constexpr const char* WIERSZ = "| %-3d |   %d   | %-3d |  %-3d   |     %d     |%-32s|\n";
constexpr const char* KONTYNUACJA = "|     |       |     |        |           |%-32s|\n";
constexpr const char* BRAK_LISTY = "              --- ";
constexpr const char* KRESKA =
    "|-------------------------------------------------------------------------|\n";

}  // namespace

Qam::Qam(int n, int wyjscie) : numer(n), kryterium(TABELA), nrWyjscia(wyjscie)
{
    nrFunkcjiZapisu = 132;
    nrFunkcjiOdczytu = 169;
    // Only the default model gets a zone matrix. The record methods ask for the model again when
    // they run, so an object has to be used under the kind of model it was built for.
    if (!czyModelRozszerzony())
        strefy = std::make_unique<MatrycaStref78_64>();
    nazwa = tekstJezyka(327) + std::to_string(n);
}

Qam::~Qam() = default;

// The lower limit is tested first, so firmware that meets both gates gets 6 and not 7. A limit of
// 7 shuts out exactly the k-of-n variants 8 and 9.
int Qam::podajMaksWariant()
{
    if (czyStareOprogramowanie(Brama::StareWarianty))
        return 6;
    if (czyStareOprogramowanie(Brama::KryteriaKzN))
        return 7;
    return TABELA.najwyzszyWariant();
}

int Qam::ustalWariant(int v) { return kryterium.ustalWariant(v, podajMaksWariant()); }

int Qam::ustalWartoscZapasowa(int v)
{
    if (v < 0 || v > MAKS_WARTOSC_ZAPASOWA)
        return 1;
    wartoscZapasowa = v;
    return 0;
}

int Qam::podajNrLinii() const { return polozenieNosiciela(KOD_TYPU, KOD_TYPU, numer).linia; }
int Qam::podajNrElementu() const { return polozenieNosiciela(KOD_TYPU, KOD_TYPU, numer).element; }
int Qam::czyNaLinii() const { return znajdzNosiciela(KOD_TYPU, numer) ? 1 : 0; }

// The output number goes in as the first part, which tells the outputs on one carrying element
// apart; the remaining arguments are the same for all of them.
uint32_t Qam::podajIdentyfikator() const
{
    return identyfikatorNaNosicielu(nrWyjscia, KOD_TYPU, KOD_TYPU, KOD_TYPU, numer);
}

int Qam::kodujZapytanie(uint8_t* bufor, uint8_t funkcja)
{
    bufor[0] = funkcja;
    bufor[1] = uint8_t(numer);
    bufor[2] = uint8_t(nrWyjscia);
    return 3;
}

int Qam::czyDoWydruku() const
{
    return czyDrukowacWgTrybu(doWydruku.load(), [this] { return podajNrLinii() != 0; });
}

// ---------------------------------------------------------------------------
// Record.

int Qam::dekodujBlok(const uint8_t* r, int dlugosc)
{
    // A short record is refused as a whole; otherwise the number of the
    // first refused field (0 when every field was taken).
    opisOdrzucenia.clear();
    // The length is checked before any byte is read. A null or short record reports 1, the same
    // number as a record of another QAM; a longer one is accepted and its tail ignored.
    odrzuconePole = (r == nullptr || dlugosc < DLUGOSC_BLOKU) ? 1 : dekodujPola(r);
    return odrzuconePole;
}

int Qam::dekodujPola(const uint8_t* r)
{
    if (sprawdzNumer(r[B_NUMER]))
        return 1;
    if (sprawdzNrWyjscia(r[B_WYJSCIE]))
        return 2;
    // A refused variant leaves a new output's criterion; every other field
    // is still read.
    int wynik = 0;
    // The result of the first refusal is kept: with both the variant and the spare value refused,
    // 3 is returned and not 4. Fields taken before a refusal stay changed, since nothing is rolled
    // back.
    if (kryterium.przyjmijWariant(r[B_WARIANT], podajMaksWariant()) != 0) {
        opisOdrzucenia = opisWariantu(podajOpisWyjscia(), r[B_WARIANT]);
        wynik = 3;
    }
    if (!czyModelRozszerzony()) {
        if (ustalWartoscZapasowa(r[B_ZAPAS]) != 0)
            return wynik != 0 ? wynik : 4;
        if (rekord::czytajOknoStref(r + B_OKNO, strefy.get()) != 0)
            return wynik != 0 ? wynik : 5;
    } else {
        ustalLiczbeStrefK(rekord::czytaj16(r + B_LICZBA_K));
    }
    return wynik;
}

std::string Qam::podajOpisWyjscia() const { return formatJezyka(62075, nazwa.c_str(), nrWyjscia); }

void Qam::kodujBlok(uint8_t* b)
{
    // Bytes 2, 3, 5 and 6 belong to no field and go out as zeros, as does everything after k in
    // the extended layout.
    std::memset(b, 0, DLUGOSC_BLOKU);
    b[B_NUMER] = uint8_t(numer);
    b[B_WYJSCIE] = uint8_t(nrWyjscia);
    b[B_WARIANT] = uint8_t(kryterium.podajWariant());
    if (!czyModelRozszerzony()) {
        b[B_ZAPAS] = uint8_t(wartoscZapasowa);
        rekord::zapiszOknoStref(b + B_OKNO, strefy.get());
    } else {
        rekord::zapisz16(b + B_LICZBA_K, kryterium.podajLiczbeStrefK());
        // The assignment table follows the QAM objects: a criterion that
        // keeps no list must not leave rows behind.
        usunListeBezKryterium({RODZAJ_WLASCICIELA, numer, nrWyjscia}, podajRodzajZrodla());
    }
}

// ---------------------------------------------------------------------------
// XML.

void Qam::zapiszXML(std::string& t, int przebieg)
{
    // The pass is a bit mask, and outputs belong to the bit of value 16. A pass of 8 alone adds
    // nothing here.
    if (kryterium.podajWariant() <= 0 || !(przebieg & 16))
        return;
    xmlOtworz(t, "output");
    xmlId(t, podajIdentyfikator());
    xmlLiczba(t, "hardware_type", 1);
    kryterium.xmlWariant(t);
    xmlListaPrzypisan(t, {RODZAJ_WLASCICIELA, numer, nrWyjscia}, kryterium.rodzajZrodlaWariantu());
    xmlZamknij(t, "output");
}

// ---------------------------------------------------------------------------
// Printout.

void Qam::podajNaglowekWydruku(std::string& t)
{
    t += tekstJezyka(313);
}

void Qam::podajWydruk(std::string& t)
{
    // The first cell shares the row with the numbers, and cells from index 1 on go to continuation
    // rows: three cells give one full row and two continuations. Without cells the dashes stand in
    // for the list.
    const std::vector<std::string> komorki =
        komorkiPrzypisan(KluczWlasciciela{RODZAJ_WLASCICIELA, numer, nrWyjscia}, podajRodzajZrodla());
    const std::string pierwsza = komorka(komorki, 0, BRAK_LISTY);
    t += sformatuj(WIERSZ, numer, nrWyjscia, podajNrLinii(), podajNrElementu(),
                   kryterium.podajWariant(), pierwsza.c_str());
    dopiszKontynuacje(t, komorki, 1, KONTYNUACJA);
    t += KRESKA;
}
