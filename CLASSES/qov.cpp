// One QOV input: check variant, group, zone and its two messages, its record
// (74 bytes, 42 on old firmware), XML in the inputs pass and its printout row.
#include "qov.h"

#include "bramki.h"
#include "centrala.h"
#include "kryteria.h"
#include "language.h"
#include "nosiciel.h"
#include "rekord.h"
#include "tekstjezyka.h"
#include "wydrukxml.h"

namespace {

constexpr int WARIANT_ALARM_TECHNICZNY = 1;
constexpr int WARIANT_ALARM_POZAROWY = 2;
constexpr int WARIANT_SPRAWNOSC = 3;

// Record offsets.
constexpr int B_NUMER = 0;
constexpr int B_WEJSCIE = 1;
constexpr int B_WARIANT = 4;
constexpr int B_GRUPA_STREFA = 7;
constexpr int B_STREFA = 8;
constexpr int B_KOM_ALM = 10;
constexpr int B_KOM_USZK = 42;

constexpr const char* WIERSZ =
    "| %-3d |   %d   |  %d  |  %-3d   |     %d     | %s | %s |\n"
    "|----------------------------------------------------------------------------------|\n";
constexpr const char* BEZ_STREFY = "  - ";
constexpr const char* BEZ_KOMUNIKATU = "              ---               ";

std::string komUszkDomyslny(int n, int wejscie)
{
    return formatJezyka(403, n, wejscie);
}

}  // namespace

Qov::Qov(int n, int wejscie) : numer(n), nrWejscia(wejscie), strefa(n)
{
    nrFunkcjiZapisu = 134;
    nrFunkcjiOdczytu = 178;
    // The defaults hold 33 characters; the field keeps the first 32.
    komAlm.ustal(tekstJezyka(161));
    komUszk.ustal(komUszkDomyslny(n, wejscie));
    nazwa = tekstJezyka(328) + std::to_string(n);
}

bool Qov::czyStaryRekord()
{
    return czyStareOprogramowanie(Brama::StareWarianty);
}

bool Qov::czyRekordGubiKomUszk() const
{
    if (!czyStaryRekord())
        return false;
    Komunikat<DLUGOSC_KOMUNIKATU> domyslny;
    domyslny.ustal(komUszkDomyslny(numer, nrWejscia));
    return komUszk.podaj() != domyslny.podaj();
}

int Qov::podajMaksWariant()
{
    return czyStaryRekord() ? WARIANT_ALARM_POZAROWY : WARIANT_SPRAWNOSC;
}

int Qov::ustalWariant(int v)
{
    if (v < 0 || v > podajMaksWariant())
        return 1;
    wariant = v;
    return 0;
}

int Qov::podajOpisWariantu(std::string* tekst, int v) const
{
    return kryteriaWejscia().opisWariantu(tekst, v, wariant);
}

int Qov::podajNrLinii() const { return polozenieNosiciela(KOD_TYPU, KOD_TYPU, numer).linia; }
int Qov::podajNrElementu() const { return polozenieNosiciela(KOD_TYPU, KOD_TYPU, numer).element; }
int Qov::czyNaLinii() const { return znajdzNosiciela(KOD_TYPU, numer) ? 1 : 0; }

uint32_t Qov::podajIdentyfikator() const
{
    return identyfikatorNaNosicielu(nrWejscia, KOD_TYPU, KOD_TYPU, KOD_TYPU, numer);
}

int Qov::kodujZapytanie(uint8_t* bufor, uint8_t funkcja)
{
    bufor[0] = funkcja;
    bufor[1] = uint8_t(numer);
    bufor[2] = uint8_t(nrWejscia);
    return 3;
}

int Qov::podajDlugoscBloku() const
{
    return czyStaryRekord() ? DLUGOSC_BLOKU_STARA : DLUGOSC_BLOKU;
}

int Qov::czyDoWydruku() const
{
    return czyDrukowacWgTrybu(doWydruku.load(), [this] { return podajNrLinii() != 0; });
}

// ---------------------------------------------------------------------------
// Record.

int Qov::dekodujBlok(const uint8_t* r, int dlugosc)
{
    // The record of old firmware ends after the technical-alarm message; both
    // layouts are taken on any firmware, since a file keeps the records of
    // the panel it was written for. A record shorter than the firmware's that
    // is not the old layout is refused and changes nothing.
    opisOdrzucenia.clear();
    const bool rekordStary = dlugosc == DLUGOSC_BLOKU_STARA;
    if (r == nullptr || (dlugosc < podajDlugoscBloku() && !rekordStary))
        return 1;
    if (sprawdzNumer(r[B_NUMER]) || sprawdzNrWejscia(r[B_WEJSCIE]))
        return 1;
    // A refused variant leaves a new input's one (no check); every other
    // field is still read.
    int wynik = 0;
    if (ustalWariant(r[B_WARIANT]) != 0) {
        wariant = 0;
        opisOdrzucenia = opisWariantu(podajOpisWejscia(), r[B_WARIANT]);
        wynik = 2;
    }
    grupa = r[B_GRUPA_STREFA] > 127 ? 1 : 0;
    const int z = (r[B_GRUPA_STREFA] & 0x7F) << 8 | r[B_STREFA];
    if (!czyNumerStrefy(z))
        return wynik != 0 ? wynik : 1;
    strefa = z;
    komAlm.czytaj(r + B_KOM_ALM);
    // The fault message travels only in the long record; a 42-byte record
    // leaves it as it is. A long record keeps it also on old firmware, so a
    // file read there and saved again loses nothing.
    if (dlugosc >= DLUGOSC_BLOKU)
        komUszk.czytaj(r + B_KOM_USZK);
    return wynik;
}

std::string Qov::podajOpisWejscia() const { return formatJezyka(62074, nazwa.c_str(), nrWejscia); }

void Qov::kodujBlok(uint8_t* b)
{
    const int dlugosc = podajDlugoscBloku();
    std::memset(b, 0, size_t(dlugosc));
    b[B_NUMER] = uint8_t(numer);
    b[B_WEJSCIE] = uint8_t(nrWejscia);
    b[B_WARIANT] = uint8_t(wariant);
    b[B_GRUPA_STREFA] = uint8_t(rekord::pole(grupa, 1, 7) | rekord::pole(strefa >> 8, 7, 0));
    b[B_STREFA] = uint8_t(strefa & 0xFF);
    komAlm.zapisz(b + B_KOM_ALM);
    if (dlugosc >= DLUGOSC_BLOKU)
        komUszk.zapisz(b + B_KOM_USZK);
}

// ---------------------------------------------------------------------------
// XML.

void Qov::zapiszXML(std::string& t, int przebieg)
{
    if (wariant <= 0 || !(przebieg & 8))
        return;
    const unsigned m = unsigned(trybNosiciela(KOD_TYPU, KOD_TYPU, numer));
    const int bit = nrWejscia - 1;
    const int dzialanie = (bit >= 0 && bit < 8) ? int((m >> bit) & 1u) : 0;
    xmlOtworz(t, "input");
    xmlId(t, podajIdentyfikator());
    xmlLiczba(t, "input_mode", dzialanie);
    xmlLiczba(t, "variant", wariant);
    if (wariant == WARIANT_ALARM_TECHNICZNY)
        xmlKomunikat(t, "tech_alarm_message", komAlm);
    else if (wariant == WARIANT_ALARM_POZAROWY)
        xmlLiczba(t, "zone", strefa);
    else if (wariant == WARIANT_SPRAWNOSC)
        xmlKomunikat(t, "fault_message", komUszk);
    xmlZamknij(t, "input");
}

// ---------------------------------------------------------------------------
// Printout.

void Qov::podajNaglowekWydruku(std::string& t)
{
    t += tekstJezyka(314);
}

void Qov::podajWydruk(std::string& t)
{
    const std::string strefaTekst =
        wariant == WARIANT_ALARM_POZAROWY ? sformatuj("%4d", strefa) : std::string(BEZ_STREFY);
    std::string komunikat = BEZ_KOMUNIKATU;
    if (wariant == WARIANT_ALARM_TECHNICZNY)
        komunikat = komAlm.doWydruku();
    else if (wariant == WARIANT_SPRAWNOSC)
        komunikat = komUszk.doWydruku();
    t += sformatuj(WIERSZ, numer, nrWejscia, podajNrLinii(), podajNrElementu(), wariant,
                   strefaTekst.c_str(), komunikat.c_str());
}
