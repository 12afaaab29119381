// Panel outputs PK and LS: setters and their range rules, the 74-byte record
// in both layouts, XML element and printout rows.
#include "wyjscie.h"

#include <algorithm>

#include "bramki.h"
#include "centrala.h"
#include "identyfikator.h"
#include "kryteria.h"
#include "language.h"
#include "listyprzypisan.h"
#include "mapastref.h"
#include "rodzajeprzypisan.h"
#include "tekstjezyka.h"
#include "wydrukxml.h"

Wyjscie::Wyjscie(int rodzaj_, int numer_, int kodPrzypisania_, int idNazwy)
    : rodzaj(rodzaj_), numer(numer_), kodPrzypisania(kodPrzypisania_)
{
    nrFunkcjiZapisu = 'v';
    nrFunkcjiOdczytu = 166;
    nazwa = tekstJezyka(idNazwy) + std::to_string(numer);
    if (!czyModelRozszerzony())
        strefy = std::make_unique<MatrycaStref78>();
}

Wyjscie::~Wyjscie() = default;

int Wyjscie::maksWariant(int typ)
{
    return typ >= 0 && typ < 7 ? maksWariantWyjscia[typ] : 0;
}

int Wyjscie::ustalNumerWariantu(int v)
{
    // A number above the type's highest could carry bit 7, which a PK reads
    // as its continuity flag: only the variant's own range reaches the setter.
    if (v < 1 || v > std::max(maksWariant(typ), 1))
        return 1;
    return ustalWariant((wariant & FLAGI_WARIANTU) | v);
}

int Wyjscie::ustalMinutyOpoznienia(int m)
{
    if (m < 0 || m >= 20)
        return 1;
    if (m >= 10) {
        minuty = 10;
        sekundy = 0;
    } else {
        minuty = m;
    }
    return 0;
}

int Wyjscie::ustalSekundyOpoznienia(int s)
{
    if (s < 0 || s > 59)
        return 1;
    if (minuty == 10 && s > 0)
        return 2;
    sekundy = s;
    return 0;
}

int Wyjscie::ustalNrCentrali(int n)
{
    if (n < 0 || n > liczbaCentral)
        return 1;
    nrCentrali = n;
    return 0;
}

int Wyjscie::ustalWariantTypu(int v)
{
    const int w = v & 0x7F;
    if (w < 1 || w > maksWariant(typ))
        return 1;
    wariant = (wariant & 0x80) | w;
    return 0;
}

int Wyjscie::sprawdzNumer(int b) const
{
    return b >= 1 && b <= liczbaPk && b == numer ? 0 : 1;
}

int Wyjscie::podajRodzajZrodla() const
{
    const TabelaKryteriow* t = kryteriaTypuWyjscia(typ);
    return t ? t->rodzajZrodla(wariant & 0x7F) : ZRODLO_BRAK;
}

int Wyjscie::podajOpisKryterium(std::string* tekst, int v) const
{
    // The text goes by bits 0-6; the value returned keeps bit 7 (the PK
    // continuity flag) of the own variant.
    const int uzyty = v == 0 ? wariant : v;
    opisKryteriumWyjscia(kryteriaTypuWyjscia(typ), tekst, uzyty & 0x7F);
    return uzyty;
}

int Wyjscie::podajOpisTypu(std::string* tekst, int t) const
{
    const int uzyty = t == 0 ? typ : t;
    opisTypuWyjscia(tekst, uzyty);
    return uzyty;
}

uint32_t Wyjscie::podajIdentyfikator() const
{
    return zbudujIdentyfikator(numer, 0, 0, 0xFF, rodzaj);
}

int Wyjscie::kodujZapytanie(uint8_t* bufor, uint8_t)
{
    bufor[0] = 0;
    bufor[1] = uint8_t(rodzaj);
    bufor[2] = uint8_t(numer);
    return 3;
}

// Record: 0 kind, 1 number, 2 type, 3 variant, 4 minutes, 5 seconds, 9 panel
// number, 10-73 zone bitmap on the default model.
int Wyjscie::dekodujPola(const uint8_t* r)
{
    if (sprawdzRodzaj(r[0]))
        return 1;
    if (sprawdzNumer(r[1]))
        return 2;
    if (ustalTyp(r[2]))
        return 3;
    if (ustalWariant(r[3]))
        return 4;
    if (ustalMinutyOpoznienia(r[4]))
        return 5;
    if (ustalSekundyOpoznienia(r[5]))
        return 6;
    if (ustalNrCentrali(r[9]))
        return 8;
    if (!czyModelRozszerzony() && rekord::czytajMapeStref(r + 10, strefy.get()))
        return 9;
    return 0;
}

int Wyjscie::dekodujBlok(const uint8_t* rekord, int dlugosc)
{
    // A short record is refused whole; otherwise the number of the first
    // refused field, so that a transfer asks again and a file reports it.
    odrzuconePole = (!rekord || dlugosc < DLUGOSC_BLOKU) ? 1 : dekodujPola(rekord);
    return odrzuconePole;
}

void Wyjscie::kodujBlok(uint8_t* b)
{
    std::memset(b, 0, DLUGOSC_BLOKU);
    b[0] = uint8_t(rodzaj);
    b[1] = uint8_t(numer);
    b[2] = uint8_t(typ);
    b[3] = uint8_t(wariant);
    b[4] = uint8_t(minuty);
    b[5] = uint8_t(sekundy);
    b[9] = uint8_t(nrCentrali);
    if (!czyModelRozszerzony()) {
        rekord::zapiszMapeStref(b + 10, strefy.get());
    } else {
        // The assignment table follows the outputs in every transfer and
        // file: it no longer carries a list this output stopped needing.
        usunListeBezKryterium({kodPrzypisania, numer}, podajRodzajZrodla());
    }
}

void Wyjscie::zapiszXML(std::string& t, int przebieg)
{
    if (!(przebieg & 16) || (typ < 1 && !czyPrzekaznikUszkodzenia()))
        return;
    xmlOtworz(t, "output");
    xmlId(t, podajIdentyfikator());
    xmlLiczba(t, "hardware_type", rodzaj);
    xmlLiczba(t, "type", typ);
    xmlLiczba(t, "variant", wariant);
    if (czyOpoznienie())
        xmlLiczba(t, "delay", minuty * 60 + sekundy);
    xmlListaPrzypisan(t, {kodPrzypisania, numer}, podajRodzajZrodla());
    xmlZamknij(t, "output");
}

void Wyjscie::podajWydruk(std::string& t)
{
    static const char* const WIERSZ =
        "|  %-2d   |    %d    |     %s     |    %.2d:%.2d   |%-32s|\n";
    static const char* const KONTYNUACJA =
        "|       |         |             |            |%-32s|\n";
    static const char* const SEPARATOR =
        "|-----------------------------------------------------------------------------|\n";

    if (czyPrzekaznikUszkodzenia()) {
        t += formatJezyka(305, numer, minuty, sekundy);
    } else {
        const std::string wariantKomorka = wariant == 0 ? std::string("---") : sformatuj("%-3d", wariant & 0x7F);
        const int zrodlo = podajRodzajZrodla();
        std::vector<std::string> komorki;
        if (zrodlo == ZRODLO_BRAK)
            komorki.push_back("             ---");
        else
            komorki = komorkiPrzypisan(KluczWlasciciela{kodPrzypisania, numer}, zrodlo);
        t += sformatuj(WIERSZ, numer, typ, wariantKomorka.c_str(), minuty, sekundy,
                       komorka(komorki, 0).c_str());
        dopiszKontynuacje(t, komorki, 1, KONTYNUACJA);
    }
    t += SEPARATOR;
}

// ---------------------------------------------------------------------------

Pk::Pk(int numer_) : Wyjscie(RODZAJ_PK, numer_, WLASCICIEL_PK, 317) {}

int Pk::ustalTyp(int t)
{
    if (t < 0 || t > 6)
        return 1;
    typ = t;
    return 0;
}

int Pk::ustalWariant(int v)
{
    // Only bits 0-7 of the value count: bit 7 is the flag, bits 0-6 the variant.
    if (typ == 0 || typ == 6) {
        wariant = 1;
    } else if (ustalWariantTypu(v)) {
        return 1;
    }
    ustalKontroleCiaglosci(v & KONTROLA_CIAGLOSCI);
    return 0;
}

void Pk::ustalKontroleCiaglosci(int flaga)
{
    wariant = flaga ? (wariant | KONTROLA_CIAGLOSCI) : (wariant & ~KONTROLA_CIAGLOSCI);
}

void Pk::podajNaglowekWydruku(std::string& t)
{
    t += tekstJezyka(306);
}

// ---------------------------------------------------------------------------

Ls::Ls(int numer_) : Wyjscie(RODZAJ_LS, numer_, WLASCICIEL_LS, 318) {}

int Ls::ustalTyp(int t)
{
    if (t < 0 || t > 5)
        return 1;
    typ = t;
    return 0;
}

int Ls::ustalWariant(int v)
{
    if (typ == 0) {
        wariant = 1;
        return 0;
    }
    // An LS has no continuity flag: the whole value is the variant.
    if (v < 1 || v > maksWariant(typ))
        return 1;
    wariant = v;
    return 0;
}

void Ls::podajNaglowekWydruku(std::string& t)
{
    t += tekstJezyka(307);
}
